/*
 * Serves HTML snapshots and viewer documents of a view through the running web-engine layer. A
 * snapshot asks the layer first and starts a timer that falls back to a script in the page; both
 * ways share one atomic flag, so the callback runs at most once. Cancelling sets the same flag,
 * which silences both.
 */
#include "browser/webengine/WebEngineViewExtension.h"

#include "browser/webengine/WebEngineLayer.h"
#include "forensics/capture/PageScript.h"
#include "forensics/capture/WebEngineView.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

namespace {

int s_devToolsAnswerLimitMs = 10000;

const QString SnapshotScript = QStringLiteral("document.documentElement ? document.documentElement.outerHTML : ''");

} // namespace

void WebEngineViewExtension::install()
{
    // WebViewExtension gets the address of this object, so it has to outlive the call; a
    // function-local static is built once and stays until the process ends.
    static WebEngineViewExtension extension;
    WebViewExtension::install(&extension);
}

void WebEngineViewExtension::setDevToolsAnswerLimitMs(int milliseconds)
{
    s_devToolsAnswerLimitMs = qMax(0, milliseconds);
}

quint64 WebEngineViewExtension::fetchHtmlSnapshot(QQuickWebEngineView* view, HtmlSnapshotCallback callback)
{
    WebEngineLayer* layer = WebEngineLayer::existing();
    if (!layer) {
        callback(QString(), QStringLiteral("the web-engine layer does not run"));
        // The callback has already run when 0 is returned, so a caller must be ready for an answer
        // before it has a request number.
        return 0;
    }
    // The first answer counts, from either way (possibly on another thread).
    auto answered = std::make_shared<std::atomic_bool>(false);
    // exchange returns the old value and sets the flag in one step, so of two threads that answer
    // together only one sees false and calls back.
    const HtmlSnapshotCallback once = [answered, callback](const QString& html, const QString& error) {
        if (!answered->exchange(true))
            callback(html, error);
    };
    const quint64 request = layer->fetchHtmlSnapshot(view, once);
    // A view the layer does not know gets its answer at once instead of waiting.
    if (!request) {
        once(QString(), QStringLiteral("the view is not attached to the web-engine layer"));
        return 0;
    }
    m_open.insert(request, answered);
    const QPointer<QQuickWebEngineView> target(view);
    const int limit = s_devToolsAnswerLimitMs;
    // The view is the timer's context object: the fallback runs in the view's thread and is
    // dropped if the view is destroyed first.
    QTimer::singleShot(limit, view, [target, answered, once, limit] {
        if (!target || answered->load())
            return;
        qWarning() << "HTML snapshot: no DevTools answer within" << limit << "ms; asking the page's main world";
        const bool asked = PageScript::run(target, 0, SnapshotScript, target, [once](const QVariant& value) {
            if (value.typeId() == QMetaType::QString)
                once(value.toString(), QString());
            else
                once(QString(), QStringLiteral("the page's main world gave no document text"));
        });
        if (!asked)
            once(QString(), QStringLiteral("the page's main world cannot be asked"));
    });
    return request;
}

void WebEngineViewExtension::cancelHtmlSnapshot(quint64 request)
{
    // The flag is set before the layer is told, so an answer or timer that comes in between finds
    // the request closed. An unknown number gives a null pointer and is skipped.
    if (const std::shared_ptr<std::atomic_bool> answered = m_open.take(request))
        answered->store(true);
    if (WebEngineLayer* layer = WebEngineLayer::existing())
        layer->cancelHtmlSnapshot(request);
}

bool WebEngineViewExtension::viewerDocument(QQuickWebEngineView* view, ViewerDocument* document)
{
    WebEngineLayer* layer = WebEngineLayer::existing();
    return layer && view && layer->viewerDocument(view, view->url(), document);
}
