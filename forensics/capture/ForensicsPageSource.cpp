// Page sources (the live document's HTML) and MHTML archives of a view.

#include "forensics/capture/EngineTaskProbe.h"
#include "forensics/capture/Forensics.h"
#include "forensics/capture/JsWaiter.h"
#include "forensics/library/WebViewExtension.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

constexpr int NativeHtmlWaitMs = 300000;

// What a snapshot request hands back, shared by the waiting call and the callback.
struct NativeHtmlSnapshot
{
    QString html;
    // Empty means success, so an empty html with no error is still a valid answer.
    QString error;
    // Tells an answer from a wait that ended without one, where both strings are empty too.
    bool done = false;
};

} // namespace

// Selects the views and then takes the source of the current one, blocking until that is done.
// With m_noEvidence set, nothing happens and the views stay as they were.
void Forensics::takeSource(QVariant webLeft, QVariant webRight, bool pageShot, bool isEvidence)
{
    if (m_noEvidence)
        return;
    // Only a source that is not evidence may start from a fresh context after a stopped capture.
    // An evidence source stays tied to the capture it belongs to.
    if (!isEvidence && finalizeSent && !_pageShotFinalizing && !stopReason.isEmpty())
        resetCaptureContext();
    qDebug() << "takeSource setWebViews";
    setWebViews(webLeft, webRight);
    justTakeSource(pageShot, isEvidence);
}

void Forensics::justTakeSource(const bool& pageShot, const bool& isEvidence)
{
    QPointer<Forensics> self(this);
    QString html;
    const bool ok = takeNativeHtml(html);
    if (ok) {
        savePageSource(html, pageShot, isEvidence, false);
        return;
    }
    // The capture that wanted the source ends.
    if (self && (pageShot || isEvidence) && !m_pageShotCancelled) {
        setPageShotCancelled(true);
        m_endStatus = JavaScriptUnresponsive;
    }
}

// Turns the asynchronous snapshot into a blocking call. The wait ends with the answer, the time
// limit, a cancellation, or the destruction of the view or the engine. html is written only when
// the result is true.
bool Forensics::takeNativeHtml(QString& html)
{
    if (!captureContextValid())
        return false;
    QQuickWebEngineView* webView = _autoScrollWebView;
    if (!webView)
        return false;
    WebViewExtension* extension = WebViewExtension::installed();
    const quint64 epoch = captureGeneration;
    // Called from inside one of the engine's own tasks, the engine could not
    // answer before that task ends, which waits for this call.
    if (EngineTaskProbe::inside()) {
        qWarning() << "Native HTML snapshot failed epoch" << epoch << "reason"
                   << "engine-task-running";
        return false;
    }

    QPointer<Forensics> self(this);
    QPointer<QQuickWebEngineView> view(webView);
    auto snapshot = std::make_shared<NativeHtmlSnapshot>();
    // Shared with the callback, which can outlive this call. Once it is false, a late answer is
    // ignored and does not reach a wait that is over.
    auto live = std::make_shared<bool>(true);
    // A waiter of its own keeps this wait apart from scriptWaiter, which endWait and
    // savePageSource release for other steps.
    QPointer<JsWaiter> waiter(new JsWaiter(this));
    std::unique_ptr<JsWaiter> waiterOwner(waiter.data());
    QEventLoop loop;

    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    connect(this, &Forensics::pageShotCancelledChanged, waiter, [this, waiter] {
        if (m_pageShotCancelled && waiter) {
            waiter->ok = false;
            waiter->endWait();
        }
    });
    connect(webView, &QObject::destroyed, waiter, [waiter] {
        if (waiter) {
            waiter->ok = false;
            waiter->endWait();
        }
    });
    const QMetaObject::Connection doneConnection = connect(waiter, &JsWaiter::done, &loop, [live, &loop] {
        *live = false;
        loop.quit();
    });
    waiter->startWait(NativeHtmlWaitMs);
    qInfo() << "Native HTML snapshot started epoch" << epoch;

    quint64 request = 0;
    // Possibly called on another thread: it only posts the handling to the
    // interface thread, which alone looks at the engine, the waiter and the flag.
    auto callback = [self, waiter, live, epoch, snapshot](const QString& text, const QString& error) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, waiter, live, epoch, snapshot, text, error] {
                // The waiter and the engine may be gone, the wait over or the capture replaced by
                // the time this queued call runs; each of these makes the answer worthless.
                if (!self || !waiter || !*live || self->captureGeneration != epoch)
                    return;
                snapshot->html = text;
                snapshot->error = error;
                snapshot->done = true;
                waiter->ok = error.isEmpty();
                waiter->endWait();
            },
            Qt::QueuedConnection);
    };
    // Without the extension the callback is called directly with an error. Its handling is queued,
    // so it runs inside the loop below and the failure takes the same path as an answer from the
    // engine.
    if (extension)
        request = extension->fetchHtmlSnapshot(webView, callback);
    else
        callback(QString(), QStringLiteral("no HTML snapshot support in this program"));

    loop.exec();
    if (!self) {
        (void)waiterOwner.release(); // went with the engine
        return false;
    }
    disconnect(doneConnection);
    *live = false;
    // A request of 0 means that none was made, so there is nothing to cancel.
    if (view && extension && request)
        extension->cancelHtmlSnapshot(request);
    // Read before the reset below, which deletes the waiter and clears the guarded pointer.
    const bool answered = waiter && waiter->ok;
    waiterOwner.reset();

    if (captureGeneration != epoch)
        return false;
    if (snapshot->done && snapshot->error.isEmpty() && answered) {
        html = snapshot->html;
        qInfo() << "Native HTML snapshot verified epoch" << epoch << "codeUnits" << html.length();
        return true;
    }
    qWarning() << "Native HTML snapshot failed epoch" << epoch << "reason"
               << (snapshot->done ? snapshot->error : QStringLiteral("wait-interrupted-or-timeout"));
    return false;
}

// Stores a source and releases the step waiting on scriptWaiter. A page shot keeps pageSource for
// restoreAfterPageShot to hand over; any other request passes it to its callback and clears it. If
// the object is gone or the capture was replaced, nothing is released, as the waiter may serve a
// newer capture.
void Forensics::savePageSource(QString html, bool isPageShot, bool isEvidence, bool isFullSource)
{
    QPointer<Forensics> self(this);
    const quint64 generation = captureGeneration;
    const bool valid = captureContextValid();
    if (!self || captureGeneration != generation)
        return;
    if (!valid) {
        scriptWaiter->endWait(); // the step that waits for the source goes on
        return;
    }
    // The longest source of a capture wins: after one of 1000 characters, a later one of 800 is
    // ignored and the callbacks still get the 1000.
    if (html.length() > pageSource.length())
        pageSource = html;
    if (isEvidence && scrapCallback)
        scrapCallback(pageSource, parent());
    if (!isPageShot) {
        qDebug() << "Forensics::savePageSource " << (isFullSource ? "true" : "false");
        if (savePageSourceCallback)
            savePageSourceCallback(pageSource, isPageShot, isEvidence, isFullSource, parent());
        qDebug() << "Forensics::savePageSource end";
        pageSource.clear();
        qInfo() << "Forensics::savepagesoyrce-1 endWait ";
        scriptWaiter->endWait();
        return;
    }
    qDebug() << "setPageShotSourceLength " << pageSource.length();
    setPageShotSourceLength(int(pageSource.length()));
    qInfo() << "Forensics::savepagesoyrce endWait ";
    scriptWaiter->endWait();
    qDebug() << "savePageSource return";
}

// Saves an MHTML archive and blocks until mhtmlSourceSaved, a cancellation or the time limit.
// mshtmlRequestType holds the type only during this wait and returns to None afterwards.
void Forensics::takeMSHTML(QQuickWebEngineView* view, const Enums::MSHTMLRequestTypes& type)
{
    if (!captureContextValid())
        return;
    qDebug() << "Forensics::takeMSHTML";
    if (m_noEvidence)
        return;
    mhtmlDownloadSeen = false;
    mshtmlRequestType = type;

    QPointer<Forensics> self(this);
    QEventLoop loop;
    connect(this, &Forensics::mhtmlSourceSaved, &loop, &QEventLoop::quit);
    connect(this, &Forensics::pageShotCancelledChanged, &loop, [this, &loop] {
        if (m_pageShotCancelled)
            loop.quit();
    });
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);

    qDebug() << "trigger save" << view;
    const quint64 epoch = captureGeneration;
    QPointer<QQuickWebEngineView> target(view);
    // Started from a timer so that it runs inside the loop. saveWebPage can emit mhtmlSourceSaved
    // before it returns, and a quit that comes before exec() has no effect, so a direct call could
    // leave the loop waiting for the full limit.
    QTimer::singleShot(0, this, [this, epoch, target] {
        if (captureGeneration == epoch && target && captureContextValid())
            saveWebPage(target);
        else
            emit mhtmlSourceSaved();
    });

    qDebug() << "trigger save lloop wait";
    // A child of this object, so it is destroyed along with it; the early return after the loop
    // therefore leaves it alone.
    auto* limit = new QTimer(this);
    limit->setSingleShot(true);
    // A coarse timer may end the wait up to 5 % early.
    limit->setTimerType(Qt::PreciseTimer);
    connect(limit, &QTimer::timeout, this, [this, &loop] {
        if (loop.isRunning() && !mhtmlDownloadSeen)
            qDebug() << "mshtml save faled no downlaod requested";
        emit mhtmlSourceSaved();
    });
    limit->start(m_pauses.mhtmlWaitMs);

    loop.exec();
    if (!self)
        return;
    // Stopped before returning, because its handler refers to the local loop.
    limit->stop();
    limit->deleteLater();
    qDebug() << "trigger save lloop wait pass";
    mshtmlRequestType = Enums::MSHTMLRequestTypes::None;
    qDebug() << "Forensics::takeMSHTML done";
}

// Starts the save and reports its end through mhtmlSourceSaved. An invalid context and a document
// in the viewer are reported before it returns; for an ordinary page it only triggers the save.
void Forensics::saveWebPage(QQuickWebEngineView* view)
{
    if (!captureContextValid()) {
        emit mhtmlSourceSaved();
        return;
    }
    if (!view)
        return;
    // The engine saves a document that its viewer shows (a PDF) by downloading
    // the address again, a request outside the recorded traffic: its archive is
    // the document as the server sent it when it was shown.
    WebViewExtension::ViewerDocument document;
    WebViewExtension* extension = WebViewExtension::installed();
    if (extension && extension->viewerDocument(view, &document)) {
        qInfo() << "The archive of a document shown in the viewer is the served document" << document.url;
        // No download follows for a viewer document, so it is marked as seen here.
        mhtmlDownloadSeen = true;
        // The archive is handed over only while takeMSHTML waits for one; outside that wait the
        // type is None.
        if (viewerDocumentArchive && mshtmlRequestType != Enums::MSHTMLRequestTypes::None)
            viewerDocumentArchive(view, document);
        emit mhtmlSourceSaved();
        return;
    }
    // Qt 6.4's Quick view cannot save to a path of its own: the archive always
    // comes as the profile's save-page download.
    const QString path = property("kalventMhtmlPath").toString();
    if (!path.isEmpty())
        qWarning() << "kalventMhtmlPath is not supported by this web engine; saving through the download of the page"
                   << path;
    view->triggerWebAction(QQuickWebEngineView::SavePage);
}
