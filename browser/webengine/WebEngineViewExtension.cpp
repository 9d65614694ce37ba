#include "browser/webengine/WebEngineViewExtension.h"

#include "browser/webengine/WebEngineLayer.h"
#include "forensics/capture/WebEngineView.h"

void WebEngineViewExtension::install()
{
    static WebEngineViewExtension extension;
    WebViewExtension::install(&extension);
}

quint64 WebEngineViewExtension::fetchHtmlSnapshot(QQuickWebEngineView* view, HtmlSnapshotCallback callback)
{
    WebEngineLayer* layer = WebEngineLayer::existing();
    if (!layer) {
        callback(QString(), QStringLiteral("the web-engine layer does not run"));
        return 0;
    }
    const quint64 request = layer->fetchHtmlSnapshot(view, callback);
    // A view the layer does not know gets its answer at once instead of waiting.
    if (!request)
        callback(QString(), QStringLiteral("the view is not attached to the web-engine layer"));
    return request;
}

void WebEngineViewExtension::cancelHtmlSnapshot(quint64 request)
{
    if (WebEngineLayer* layer = WebEngineLayer::existing())
        layer->cancelHtmlSnapshot(request);
}
