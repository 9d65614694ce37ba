#pragma once

#include "forensics/library/WebViewExtension.h"

#include <QHash>

#include <atomic>
#include <memory>

// The capture engine's extended view calls over the browser's web-engine layer:
// HTML snapshots of a registered view come from its DevTools target, or from
// the page's main world when the target has not answered within a limit (the
// engine's DevTools session has been seen to leave a command unanswered for
// good after a navigation that did not commit).
class WebEngineViewExtension : public WebViewExtension
{
public:
    // Installs the process's adapter for the capture engine (interface thread).
    static void install();
    // How long a snapshot waits for the DevTools answer before it asks the
    // page's main world (10 s; tests lower it).
    static void setDevToolsAnswerLimitMs(int milliseconds);

    quint64 fetchHtmlSnapshot(QQuickWebEngineView* view, HtmlSnapshotCallback callback) override;
    void cancelHtmlSnapshot(quint64 request) override;
    // The layer's record of the view's current document, when the view's
    // main frame shows it in a viewer.
    bool viewerDocument(QQuickWebEngineView* view, ViewerDocument* document) override;

private:
    // Per open request: set once it was answered or withdrawn.
    QHash<quint64, std::shared_ptr<std::atomic_bool>> m_open;
};
