#include "forensics/library/WebViewExtension.h"

namespace {
WebViewExtension* installedWebViewExtension = nullptr;
} // namespace

WebViewExtension::~WebViewExtension()
{
    if (installedWebViewExtension == this)
        installedWebViewExtension = nullptr;
}

void WebViewExtension::install(WebViewExtension* extension)
{
    installedWebViewExtension = extension;
}

WebViewExtension* WebViewExtension::installed()
{
    return installedWebViewExtension;
}
