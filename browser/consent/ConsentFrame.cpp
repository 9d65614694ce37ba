/*
 * Sends scripts to a web view's main frame and brings back the result together with the address of
 * the document that produced it. Without a callback the script goes straight to the view; with
 * one, runJavaScript() wraps it and passes the view a relay object, whose deliver() unpacks the
 * answer and calls the callback while its context still lives.
 */
#include "browser/consent/ConsentFrame.h"

#include <QJSEngine>
#include <QJSValue>
#include <QQmlEngine>
#include <QTimer>
#include <QtWebEngineQuick/private/qquickwebengineview_p.h>

#include <utility>

namespace {

// The function object the view calls with a script's result. It lives with the
// view, not with the caller: the view may answer after the caller is gone.
class ConsentScriptRelay : public QObject
{
    Q_OBJECT
public:
    ConsentScriptRelay(QObject* view, QObject* context, ConsentFrame::Callback callback)
        : QObject(view), m_context(context), m_callback(std::move(callback))
    {}

    Q_INVOKABLE void deliver(const QJSValue& value)
    {
        // Taking the callback out first turns a second delivery into a no-op, and nothing of the
        // relay is touched after the callback, which may destroy the view that owns it.
        auto callback = std::exchange(m_callback, nullptr);
        deleteLater();
        if (!callback || !m_context)
            return;
        const QJSValue href = value.property(QStringLiteral("href"));
        callback(value.property(QStringLiteral("value")).toVariant(), href.isString() ? QUrl(href.toString()) : QUrl());
    }

private:
    QPointer<QObject> m_context;
    ConsentFrame::Callback m_callback;
};

} // namespace

ConsentFrame ConsentFrame::mainFrame(QQuickWebEngineView* view)
{
    ConsentFrame frame;
    frame.m_view = view;
    return frame;
}

bool ConsentFrame::operator==(const ConsentFrame& other) const
{
    return m_view == other.m_view;
}

bool ConsentFrame::isValid() const
{
    return !m_view.isNull();
}

QUrl ConsentFrame::url() const
{
    return m_view ? m_view->url() : QUrl();
}

QList<ConsentFrame> ConsentFrame::children() const
{
    return {};
}

void ConsentFrame::runJavaScript(quint32 worldId, const QString& script, QObject* context, Callback callback) const
{
    if (!m_view)
        return;
    if (!callback) {
        m_view->runJavaScript(script, worldId);
        return;
    }
    QQmlEngine* engine = qmlEngine(m_view);
    if (!engine) {
        if (context)
            QTimer::singleShot(0, context, [callback] { callback(QVariant(), QUrl()); });
        return;
    }
    auto* relay = new ConsentScriptRelay(m_view, context, std::move(callback));
    QJSEngine::setObjectOwnership(relay, QJSEngine::CppOwnership);
    // Value and address are read in the same run, so both belong to one document. The script lands
    // inside parentheses: "1+1" gives value 2, while a statement would be a syntax error.
    const QString reported =
        QStringLiteral("(() => { const value = (%1); return {value: value, href: String(location.href)}; })()")
            .arg(script);
    m_view->runJavaScript(reported, worldId, engine->newQObject(relay).property(QStringLiteral("deliver")));
}

#include "ConsentFrame.moc"
