#pragma once

#include "forensics/capture/WebViewExtension.h"

// The capture engine's extended view calls over the browser's web-engine layer:
// HTML snapshots of a registered view come from its DevTools target.
class WebEngineViewExtension : public WebViewExtension
{
public:
    // Installs the process's adapter for the capture engine (interface thread).
    static void install();

    quint64 fetchHtmlSnapshot(QQuickWebEngineView* view, HtmlSnapshotCallback callback) override;
    void cancelHtmlSnapshot(quint64 request) override;
};
