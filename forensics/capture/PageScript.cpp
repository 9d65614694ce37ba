/*
 * Runs a script in a web view and passes its result to a C++ callable. The run function wraps a
 * relay object for the JavaScript engine and gives its deliver method to the view as the result
 * function; the relay serves one result and then deletes itself. The other function only builds
 * script text.
 */
#include "forensics/capture/PageScript.h"

#include "forensics/capture/WebEngineView.h"

#include <QJSEngine>
#include <QJSValue>
#include <QQmlEngine>

namespace {

// The function object the view calls with the script's result.
class PageScriptResultRelay : public QObject
{
    Q_OBJECT
public:
    // The context becomes the parent, so destroying it before the result arrives destroys the
    // relay and its callback too.
    PageScriptResultRelay(QObject* context, std::function<void(const QVariant&)> callback)
        : QObject(context), m_callback(std::move(callback))
    {}

    Q_INVOKABLE void deliver(const QJSValue& value)
    {
        // Emptied before the call, so that a second delivery, even from inside the callback, finds
        // nothing to run.
        auto callback = std::exchange(m_callback, nullptr);
        deleteLater();
        if (callback)
            callback(value.toVariant());
    }

private:
    std::function<void(const QVariant&)> m_callback;
};

} // namespace

namespace PageScript {

bool run(QQuickWebEngineView* view, quint32 worldId, const QString& script, QObject* context,
         std::function<void(const QVariant& result)> callback)
{
    if (!view || !context)
        return false;
    QQmlEngine* engine = qmlEngine(view);
    if (!engine)
        return false;
    auto* relay = new PageScriptResultRelay(context, std::move(callback));
    // The relay's life is governed by its parent and deleteLater, not by the JavaScript garbage
    // collector.
    QJSEngine::setObjectOwnership(relay, QJSEngine::CppOwnership);
    const QJSValue function = engine->newQObject(relay).property(QStringLiteral("deliver"));
    view->runJavaScript(script, worldId, function);
    return true;
}

QString throughChannel(const QString& call)
{
    return QStringLiteral("(function () {"
                          " function send(channel) { %1 }"
                          " if (window.webChannel) { send(window.webChannel); return; }"
                          " new QWebChannel(qt.webChannelTransport, function (channel) {"
                          " window.webChannel = channel; send(channel); });"
                          "})();")
        .arg(call);
}

} // namespace PageScript

#include "PageScript.moc"
