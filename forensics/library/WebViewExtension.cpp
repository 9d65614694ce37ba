#include "forensics/library/WebViewExtension.h"

namespace {
WebViewExtension* installedWebViewExtension = nullptr;
} // namespace

WebViewExtension::~WebViewExtension()
{
    if (installedWebViewExtension == this)
        installedWebViewExtension = nullptr;
}

bool WebViewExtension::viewerDocument(QQuickWebEngineView* view, ViewerDocument* document)
{
    Q_UNUSED(view)
    Q_UNUSED(document)
    return false;
}

void WebViewExtension::install(WebViewExtension* extension)
{
    installedWebViewExtension = extension;
}

WebViewExtension* WebViewExtension::installed()
{
    return installedWebViewExtension;
}
