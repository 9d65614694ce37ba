#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QQuickWebEngineView;
class QTimer;

// Brings the views of a capture to 100% zoom and waits until each page has
// laid itself out again: three consecutive samples of its viewport and
// document metrics agree, at the window's pixel ratio. Reports once, on a later
// event-loop turn, with true or false and a reason, then deletes itself. The
// zoom is not restored afterwards.
class CaptureZoomPreparation : public QObject
{
    Q_OBJECT

public:
    static constexpr int PollMs = 40;
    static constexpr int TimeoutMs = 5000;
    static constexpr int StableSamples = 3;

    using Done = std::function<void(bool ok, const QString& reason)>;

    // True when a view's zoom factor is not finite or differs from 1 by 0.000001 or more.
    static bool needsReset(const QList<QQuickWebEngineView*>& views);
    // Null when the owner is null.
    static CaptureZoomPreparation* start(QObject* owner, const QList<QQuickWebEngineView*>& views, Done done);

private:
    struct Watched
    {
        QPointer<QQuickWebEngineView> view;
        QUrl url;
        QString lastMetrics;
        int stable = 0;
        bool pending = false;
    };

    explicit CaptureZoomPreparation(QObject* owner);
    void begin();
    void poll();
    void finish(bool ok, const QString& reason);

    QList<Watched> m_views;
    Done m_done;
    QTimer* m_poll = nullptr;
    bool m_finished = false;
};
