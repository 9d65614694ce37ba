#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QQuickWebEngineView;

// Brings the views of a page capture to zoom 1 before the capture: every view
// whose zoom factor is not 1 is set to 1, each such page must lay itself out
// again at its window's pixel ratio and hold that layout for three animation
// frames (probes in an isolated script world), and every window showing one of
// the views must present one more frame. Reports once, on a later event-loop
// turn, then deletes itself. The previous zoom is never restored.
namespace CaptureZoomPreparation {

constexpr double ZoomTolerance = 0.000001;
constexpr double RatioTolerance = 0.0001;
constexpr quint32 ScriptWorld = 43;
constexpr int DeadlineMs = 5000;
constexpr int PollMs = 40;
constexpr int StableRun = 3;

using Callback = std::function<void(bool ok, const QString& reason)>;

// A factor counts as 1 when it is finite and closer to 1 than ZoomTolerance.
bool countsAsOne(double factor);
// True as soon as a non-null view's zoom factor does not count as 1.
bool needsReset(const QList<QQuickWebEngineView*>& views);
// Starts a preparation owned by `owner` (destroying the owner destroys it and
// no callback follows). Null, and the callback dropped, when the owner is
// null. The callback comes at most once, from the event loop, after every
// probe was removed and every connection dropped. `deadlineMs` bounds the
// whole preparation.
QObject* start(QObject* owner, const QList<QQuickWebEngineView*>& views, Callback callback,
               int deadlineMs = DeadlineMs);

} // namespace CaptureZoomPreparation

// The page scripts of the preparation, all run in CaptureZoomPreparation::ScriptWorld.
namespace CaptureZoomPreparationScripts {

// The text as a JavaScript string literal (JSON escapes, enclosing quotes).
QString literal(const QString& text);
// Stores a fresh probe state under the window global `key` and samples the
// viewport, root size and pixel ratio once per animation frame until three
// valid samples in a row agree; gives true.
QString begin(const QString& key, double targetRatio);
// {exists, ready, frames, stable, dpr} of the probe under `key`, or {exists: false}.
QString status(const QString& key);
// Cancels the probe's pending animation frame and deletes its global.
QString removal(const QString& key);

} // namespace CaptureZoomPreparationScripts
