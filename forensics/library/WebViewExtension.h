#pragma once

#include "velmo_forensics_export.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

class QQuickWebEngineView;

// The calls of the extended web engine that the capture engine relies on beyond
// the public Qt API. The browser program installs its implementation once, at
// start-up, over its web-engine layer; a process without one takes no HTML
// snapshots.
class VELMO_FORENSICS_EXPORT WebViewExtension
{
public:
    using HtmlSnapshotCallback = std::function<void(const QString& html, const QString& error)>;

    virtual ~WebViewExtension();

    // A serialised snapshot of the view's live document. The callback comes at
    // most once, possibly on another thread, with the HTML and an empty error or
    // with an error text; after a cancellation it may still come. Returns the
    // request number for `cancelHtmlSnapshot`.
    virtual quint64 fetchHtmlSnapshot(QQuickWebEngineView* view, HtmlSnapshotCallback callback) = 0;
    virtual void cancelHtmlSnapshot(quint64 request) = 0;

    // A document that the view shows in the engine's viewer (a PDF) rather
    // than as a page: the bytes the server sent for it, or why they were not
    // read (the body is then empty).
    struct ViewerDocument
    {
        QUrl url;
        QByteArray body;
        QString error;
    };
    // Whether the view's current document is one; interface thread. The
    // engine's own save of such a page downloads its address anew, outside the
    // recorded traffic. Without an implementation no document is one.
    virtual bool viewerDocument(QQuickWebEngineView* view, ViewerDocument* document);

    // The process's extension (not owned; null removes it). Interface thread only.
    static void install(WebViewExtension* extension);
    static WebViewExtension* installed();
};
