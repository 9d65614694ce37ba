#pragma once

#include "velmo_forensics_export.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

class QQuickWebEngineView;

// Runs a script in a script world of a Qt Quick web view's main frame and hands
// its result to a C++ callable. The view reports results through the JavaScript
// engine of the QML engine it belongs to; a view outside any QML engine cannot.
namespace PageScript {

// False (and nothing runs) when the view is missing or belongs to no QML engine.
// The callback comes at most once, on the interface thread, and never once
// `context` is gone.
VELMO_FORENSICS_EXPORT bool run(QQuickWebEngineView* view, quint32 worldId, const QString& script, QObject* context,
                                std::function<void(const QVariant& result)> callback);

// Wraps `call` (a statement using `channel`) so that it runs through the page's
// channel connection, making one first when the page has none.
VELMO_FORENSICS_EXPORT QString throughChannel(const QString& call);

} // namespace PageScript
