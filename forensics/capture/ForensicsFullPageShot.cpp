// The full page shot: the page's whole height as 3000-pixel tiles that advance
// by 2950 pixels and a cropped remainder, each image captioned, handed to the
// controller and laid into the A4 PDF of page shots; the page is then put back
// where the person left it. And the engine's cancel.

#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "forensics/capture/AutoscrollGuard.h"
#include "forensics/capture/Forensics.h"
#include "forensics/capture/JsWaiter.h"
#include "forensics/capture/Scroller.h"
#include "forensics/capture/Workflow.h"
#include "forensics/scraper/Scrapper.h"
#include "forensics/tools/Video.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QPointer>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNavigationRequest>

#include <memory>

namespace {

// The overlap must stay equal to the window height less the step, 3000 - 2950 = 50, because the
// remainder is computed from it. Tiles start at 0, 2950, 5900 and so on.
constexpr int FullShotWindowHeight = 3000;
constexpr int FullShotStep = 2950;
constexpr int FullShotOverlap = 50;
// Upper limit for one round of event processing while the page settles, so the elapsed time is
// looked at again regularly.
constexpr int FullShotSettlePassMs = 100;

// Clears the caller's pointer, so a second call for the same video does nothing.
void fullShotFinishVideo(Video*& video)
{
    if (!video)
        return;
    video->ytdFinish();
    delete video;
    video = nullptr;
}

constexpr int FullShotReturnAttempts = 3;
constexpr int FullShotReturnSettleMs = 100;

// Moves the page of the view, still at the address it was shot at, back to the
// scroll offset y once its view has its own height again. A move made before
// the page has taken the new height stops at the bottom of the tall view: it
// is made again after a round trip to the page.
void fullShotReturnTo(Scroller& scroller, const QPointer<QQuickWebEngineView>& view, const QUrl& address, int y)
{
    // A negative offset means that the starting position was never read, so there is nothing to go
    // back to.
    if (y < 0)
        return;
    for (int attempt = 0; attempt < FullShotReturnAttempts; ++attempt) {
        // Asked anew on every attempt, as the scroll and the round trip can end with the view
        // gone, the scroller stopped or another address loaded.
        if (!view || scroller.stopped || view->url() != address)
            return;
        // One pixel of difference counts as arrived.
        if (qAbs(scroller.pageScrollY - y) <= 1)
            return;
        scroller.scroll(y);
        if (!view || qAbs(scroller.pageScrollY - y) <= 1)
            return;
        scroller.getContentSize(FullShotReturnSettleMs);
    }
}

} // namespace

// Indexes start at 0 and isLast marks the closing image of the shot. Without a callback the image
// goes nowhere.
void Forensics::deliverImage(QImage& image, int index, bool isLast)
{
    if (addScreenshotCallback)
        addScreenshotCallback(image, Enums::EvidenceType::Pageshot, index, isLast, parent());
}

// The lenient form: it delivers a closing image even when the scroller stops early or the view
// goes away, and does not touch the cancel state. The form with a folder argument gives up in
// those cases.
void Forensics::pageshot_v2(Storage* const& storage, CookieExporter* const& exporter, Scrapper* const& scrapper,
                            const double& ratio, const bool& downloadVideo, const bool& settle)
{
    // Held weakly because the event processing below can destroy the view, hence the repeated
    // checks.
    QPointer<QQuickWebEngineView> view = _autoScrollWebView;
    if (!view) {
        qWarning() << "Pageshot without a view to capture";
        return;
    }
    const QString caption = (CurrentSide == Enums::SideTypes::Right ? urlRight() : urlLeft()).toString();
    const QString evidenceFolder = storage ? storage->EvidenceDirectory() : QString();
    const QString evidenceId = session ? session->evidenceId() : QString();
    const QUrl address = view->url();

    Video* video = nullptr;
    if (downloadVideo) {
        video = new Video(this);
        if (siteAgent)
            video->setUserAgent(siteAgent(view, view->url()));
        video->ytdDownload(exporter, view->url().toString(), QStringLiteral("%1/video").arg(evidenceFolder));
    }
    if (settle) {
        QElapsedTimer settled;
        settled.start();
        // Keeps handling events instead of sleeping, so the page can go on loading and drawing
        // while the time passes.
        while (settled.elapsed() < m_pauses.fullShotSettleMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, FullShotSettlePassMs);
    }
    if (view)
        workflow->execute(view->url().toString(), view);
    if (view)
        takeMSHTML(view, Enums::MSHTMLRequestTypes::Start);
    justTakeSource(false, true);
    if (scrapper && view)
        scrapper->initScrap(QStringLiteral("%1/%2").arg(evidenceFolder, evidenceId), view);

    // The engine owns the scroller: a view that goes away cancels it, it does not take it along.
    std::unique_ptr<Scroller> scroller(new Scroller(storage, session, view, this, QString(), true, CurrentSide));
    // Where the page stood when the shot began, wherever the view showed it.
    const int leftAt = scroller->pageScrollY;
    // The tile arithmetic counts from offset 0, so the page has to be at its top before the first
    // image is taken.
    scroller->scroll(0);
    const int contentHeight = scroller->contentHeight;
    qDebug() << "contentsSize" << contentHeight << "web.height" << (view ? view->height() : 0.0) << "ratio" << ratio;

    // The page already fits the view, or can no longer be scrolled: one image is taken at the
    // current height.
    if (scroller->stopped || !view || view->height() >= contentHeight) {
        QImage image = scroller->take(-1, false, caption, true, -1);
        scroller->waitForFinished();
        fullShotFinishVideo(video);
        // A page taller than the view but below 3000 pixels, say 2000 in a view of 900, gets a
        // view of its own height and fits into one image.
        deliverImage(image, 0, true);
    } else if (contentHeight < FullShotWindowHeight) {
        const double rememberedHeight = view->height();
        scroller->setHeight(contentHeight);
        QImage image = scroller->take(-1, true, caption, true, -1);
        if (view)
            view->setHeight(rememberedHeight);
        scroller->waitForFinished();
        fullShotFinishVideo(video);
        deliverImage(image, 0, true);
    } else {
        QElapsedTimer elapsed;
        elapsed.start();
        const double rememberedHeight = view->height();
        scroller->setHeight(FullShotWindowHeight);
        int index = -1;
        QImage finalImage;
        bool stoppedEarly = false;
        // Each round takes a tile and then tries to move on by one step. A page of 7000 pixels
        // moves to 2950, but the next target of 5900 lies beyond its last offset of 4000, so the
        // loop ends with two tiles delivered.
        for (;;) {
            QImage tile = scroller->take(index, true, caption, false, -1);
            const int target = scroller->pageScrollY + FullShotStep;
            scroller->scroll(target);
            if (scroller->stopped) {
                // The tile just taken has not been delivered yet, so it becomes the closing image
                // and no remainder is taken.
                finalImage = tile;
                stoppedEarly = true;
                break;
            }
            ++index;
            deliverImage(tile, index, false);
            // With the view gone, -1 can never equal the target, and the loop ends.
            const int position = view ? scroller->pageScrollY : -1;
            if (position != target) {
                qDebug() << "Finisheng pageshot scroll ended at " << position << "instead of" << target << "content"
                         << contentHeight;
                break;
            }
        }
        if (!stoppedEarly) {
            const int tiles = index + 1;
            // For 7000 pixels and two tiles this is 7000 - 5900 + 50 = 1150. Multiplied by a ratio
            // of 2, the last image is cropped to 2300.
            const int remainder = contentHeight - tiles * FullShotStep + FullShotOverlap;
            qDebug() << "remainder" << remainder << contentHeight << FullShotStep << index
                     << double(FullShotWindowHeight);
            finalImage = scroller->take(index, true, caption, true, int(remainder * ratio));
        }
        scroller->waitForFinished();
        qDebug() << "Pageshot Scrolling Time " << elapsed.elapsed() << "milliseconds";
        fullShotFinishVideo(video);
        // Goes on from the last delivered tile. If the scroller stopped in the first round, index
        // is still -1 and the closing image gets 0.
        ++index;
        deliverImage(finalImage, index, true);
        if (view)
            view->setHeight(rememberedHeight);
    }
    // Comes after the height is restored, because the largest reachable offset depends on the
    // height of the view.
    fullShotReturnTo(*scroller, view, address, leftAt);
    scroller.reset();
}

// The strict form: if the view navigates, reloads, crashes or disappears, or a step fails, the
// shot ends as cancelled with a status giving the cause. The work sits in the capture lambda, so
// that each early return in it still reaches the cleanup at the end.
void Forensics::pageshot_v2(Storage* const& storage, CookieExporter* const& exporter, Scrapper* const& scrapper,
                            const double& ratio, const bool& downloadVideo, const bool& settle, QString folder)
{
    QPointer<QQuickWebEngineView> view = _autoScrollWebView;
    if (!view) {
        setPageShotCancelled(true);
        return;
    }
    QPointer<Forensics> self(this);
    const quint64 generation = captureGeneration;
    const QUrl address = view->url();
    const QSizeF viewSize = view->size();
    int leftAt = -1;
    // The condition covers both tests: storage is asked only when no folder was given, and with
    // neither the folder stays empty.
    const QString captureFolder = folder.isEmpty() && storage ? storage->EvidenceDirectory() : folder;
    const QString caption = address.toString();
    const QString evidenceId = session ? session->evidenceId() : QString();

    QPointer<Scroller> scroller;
    Video* video = nullptr;

    // The watchers of the view live as long as this call.
    QObject watchers;
    // The status has to be set after setPageShotCancelled(), which itself writes UserCancellation.
    auto stopAsChanged = [this, self, generation] {
        if (!self || captureGeneration != generation)
            return;
        setPageShotCancelled(true);
        m_endStatus = CaptureStopped;
    };
    connect(view, &QObject::destroyed, &watchers, stopAsChanged);
    connect(view, &QQuickWebEngineView::urlChanged, &watchers, stopAsChanged);
    connect(view, &QQuickWebEngineView::renderProcessTerminated, &watchers, stopAsChanged);
    connect(view, &QQuickWebEngineView::loadingChanged, &watchers, [stopAsChanged](const QWebEngineLoadingInfo& info) {
        if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
            stopAsChanged();
    });
    // A main frame navigation is rejected so the page being shot stays in place, and the shot is
    // stopped as well. Navigations in subframes are left alone.
    connect(view, &QQuickWebEngineView::navigationRequested, &watchers,
            [stopAsChanged](QWebEngineNavigationRequest* request) {
                if (!request || !request->isMainFrame())
                    return;
                request->reject();
                stopAsChanged();
            });
    // Holds a reference to the local scroller pointer. The watchers object is declared after that
    // pointer and so destroyed before it, which ends the connection in time.
    connect(this, &Forensics::pageShotCancelledChanged, &watchers, [this, &scroller] {
        if (m_pageShotCancelled && scroller)
            scroller->cancel();
    });

    auto valid = [&] {
        return self && view && captureGeneration == generation && !m_pageShotCancelled && view->url() == address;
    };
    // Like stopAsChanged, it overwrites the status after the cancel, here with
    // JavaScriptUnresponsive.
    auto fail = [&] {
        if (!self || captureGeneration != generation)
            return;
        setPageShotCancelled(true);
        m_endStatus = JavaScriptUnresponsive;
    };
    // valid() comes first on purpose: a cancellation also cancels the scroller, and testing the
    // scroller first would report it as an unresponsive page.
    auto strict = [&] {
        if (!valid())
            return false;
        if (scroller && scroller->stopped) {
            fail();
            return false;
        }
        return true;
    };

    auto capture = [&] {
        if (downloadVideo) {
            video = new Video(this);
            if (siteAgent)
                video->setUserAgent(siteAgent(view, address));
            video->ytdDownload(exporter, address.toString(), captureFolder + QLatin1String("/video"));
        }
        if (settle) {
            QElapsedTimer settled;
            settled.start();
            while (settled.elapsed() < m_pauses.fullShotSettleMs && valid())
                QCoreApplication::processEvents(QEventLoop::AllEvents, FullShotSettlePassMs);
        }
        // The check is repeated after each preparing step, so that a change of the view or a
        // cancellation during one keeps the next from starting.
        if (!valid())
            return;
        workflow->execute(address.toString(), view);
        if (!valid())
            return;
        takeMSHTML(view, Enums::MSHTMLRequestTypes::Start);
        if (!valid())
            return;
        justTakeSource(false, true);
        if (!valid())
            return;
        if (scrapper)
            scrapper->initScrap(captureFolder + QLatin1Char('/') + evidenceId, view);
        if (!valid())
            return;

        scroller = new Scroller(storage, session, view, this, captureFolder, false, CurrentSide);
        scroller->initialize();
        if (!strict())
            return;
        // Where the page stood when the shot began, wherever the view showed it.
        leftAt = scroller->pageScrollY;
        scroller->scroll(0);
        if (!strict())
            return;

        const int contentHeight = scroller->contentHeight;
        // Counts the tiles handed over and so is also the index of the next one. take() gets the
        // number before it, -1 for the first.
        int delivered = 0;
        QImage finalImage;
        // Tiling starts at a content height of exactly 3000. A view already as tall as its content
        // takes the single image below.
        if (view->height() < contentHeight && contentHeight > FullShotWindowHeight - 1) {
            scroller->setHeight(FullShotWindowHeight);
            if (!strict())
                return;
            for (;;) {
                if (!strict())
                    return;
                QImage tile = scroller->take(delivered - 1, true, caption, false, -1);
                if (!strict())
                    return;
                // An empty tile ends the whole shot, as the images would otherwise have a gap.
                if (tile.isNull()) {
                    fail();
                    return;
                }
                const int target = scroller->pageScrollY + FullShotStep;
                scroller->scroll(target);
                if (!strict())
                    return;
                deliverImage(tile, delivered, false);
                ++delivered;
                if (!strict())
                    return;
                // A miss of more than one pixel means the bottom is reached. At 9000 pixels the
                // targets 2950 and 5900 are met, while 8850 stops at 6000. Three tiles are out by
                // then, and the remainder is 9000 - 8850 + 50 = 200.
                if (qAbs(scroller->pageScrollY - target) > 1)
                    break;
            }
            const int remainder = contentHeight - delivered * FullShotStep + FullShotOverlap;
            finalImage = scroller->take(delivered - 1, true, caption, true, qRound(remainder * ratio));
        } else {
            const bool resized = view->height() < contentHeight;
            if (resized)
                scroller->setHeight(contentHeight);
            finalImage = scroller->take(-1, resized, caption, true, -1);
        }
        if (finalImage.isNull()) {
            fail();
            return;
        }
        fullShotFinishVideo(video);
        scroller->waitForFinished();
        // Read only after waitForFinished(). The closing image is delivered once the PDF is known
        // to be written, so a receiver that gets isLast has a complete shot.
        if (!scroller->pdfWritten) {
            fail();
            return;
        }
        if (!strict())
            return;
        deliverImage(finalImage, delivered, true);
    };
    capture();

    // Reached on success and failure alike. The size goes back first, then the scroll offset,
    // which is still -1 and ignored if the shot ended before it was read.
    if (view)
        view->setSize(viewSize);
    if (scroller && self && captureGeneration == generation)
        fullShotReturnTo(*scroller, view, address, leftAt);
    // The QPointer is null if no scroller was made or it is already destroyed, and deleting null
    // does nothing.
    delete scroller.data();
    fullShotFinishVideo(video);
}

// Records the cancel state, wakes the nested waits and tells the listeners. Callers that want a
// status other than UserCancellation set it afterwards.
void Forensics::setPageShotCancelled(const bool& value)
{
    m_pageShotCancelled = value;
    if (value) {
        qDebug() << "setPageShotCancelled";
        m_endStatus = UserCancellation;
        // While the guard has a request pending, the finish is scheduled from here, and the flag
        // keeps other calls of expanderFinished() from finishing first.
        if (stopReason.isEmpty() && !finalizeSent && !cancelFinishPending && guard && guard->isActive() &&
            guard->requestPending()) {
            cancelFinishPending = true;
            guard->stop();
            scheduleCapture(0, [this] {
                if (finalizeSent || !stopReason.isEmpty() || !m_pageShotCancelled)
                    return;
                // Must be cleared before the call, since expanderFinished() returns at once while
                // it is set.
                cancelFinishPending = false;
                expanderFinished();
            });
        }
        // Every nested wait of the engine returns at once.
        scriptWaiter->ok = false;
        // ok is set to false before the wait is ended, so the code that wakes up finds the failure
        // already recorded.
        scriptWaiter->endWait();
        shotWaiter->ok = false;
        shotWaiter->endWait();
    } else {
        cancelFinishPending = false;
    }
    // Emitted last, so listeners see cancelFinishPending already settled. It is sent on every
    // call, even if the value is unchanged, so they have to read the flag themselves.
    emit pageShotCancelledChanged();
}
