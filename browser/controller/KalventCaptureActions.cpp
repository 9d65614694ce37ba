// The capture actions of the acquisition window: page shots, screenshots,
// region shots and the page source. Each opens its own evidence, switches the
// window into capture mode and lets the baseline preparation grab the first
// image before its continuation takes the rest.

#include "browser/controller/Kalvent.h"

#include "browser/evidence/AcquisitionEvidence.h"
#include "browser/startup/Configuration.h"
#include "core/records/Evidence.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/records/TimeStamp.h"

#include <QtWebEngineQuick/private/qquickwebengineview_p.h>

#include <QFile>
#include <QQuickItem>
#include <QQuickWebEngineProfile>
#include <QQuickWindow>

namespace {

// Opens evidence for each capture a person or a crawl asks for, locks the window and passes the
// views to the baseline preparation. The evidence id must be in the session before the preparation
// starts, since the baseline copies it and later ownership tests compare against it. Whatever
// follows the first image runs in a callback, which holds guarded pointers because the controller
// or a view may be gone by then. Page shots go on here, after a zoom check, while the other
// actions hand over to a continuation. Region shots first turn window coordinates into device
// pixels.
QQuickWebEngineView* actionView(const QVariant& value)
{
    return qobject_cast<QQuickWebEngineView*>(value.value<QObject*>());
}

QQuickItem* actionItem(const QVariant& value)
{
    return qobject_cast<QQuickItem*>(value.value<QObject*>());
}

// An absent view is passed on as the integer 0, not as a null object pointer.
QVariant actionViewVariant(QQuickWebEngineView* view)
{
    return view ? QVariant::fromValue(static_cast<QObject*>(view)) : QVariant::fromValue(0);
}

// The region in device pixels of a window with ratio r: each product truncated.
QRect actionDeviceRegion(int x, int y, int w, int h, qreal ratio)
{
    // With a ratio of 1.5, a region at x 11 and width 25 becomes x 16 and width 37, from 16.5 and
    // 37.5.
    return QRect(int(x * ratio), int(y * ratio), int(w * ratio), int(h * ratio));
}

// The window grabbed in device pixels, so that the region lies where the user
// saw it; -1 by -1 without a window.
QSize actionDeviceSize(const QWindow* window, qreal ratio)
{
    if (!window)
        return QSize(-1, -1);
    // The size is rounded where the region is truncated: a window 1001 wide at ratio 1.5 gives
    // 1501.5 and so 1502.
    return QSize(qRound(window->geometry().width() * ratio), qRound(window->geometry().height() * ratio));
}

} // namespace

// Takes whole pages: type 1 prints each view to a PDF, type 2 runs the engine's page shot, and
// other values are ignored. A busy window refuses the call unless a crawl is running, because a
// crawl starts its captures while the window is already busy.
void Kalvent::pageshot(const QVariant& webLeft, const QVariant& webRight, const QVariant& window, int type,
                       bool doSleep)
{
    if (m_closing || !m_forensics || (m_isBusy && !(m_crawler && m_crawler->isCrawling())))
        return;
    if (type != 1 && type != 2)
        return;
    // The old context is cleared before the views and the side are set, so that nothing from the
    // previous capture carries over.
    m_forensics->resetCaptureContext();
    m_forensics->setWebViews(webLeft, webRight);
    // Left is chosen only for type 2 with a real right view. pageshotAtNormalZoom later reads it
    // as the sign that a second side has to follow.
    m_forensics->CurrentSide = type == 2 && actionView(webRight) ? Enums::SideTypes::Left : Enums::SideTypes::NoSide;
    m_session->setEvidenceId(TimeStamp::ForFileName(Evidence::Prefix));
    m_session->setEvidenceType(Enums::EvidenceType::Pageshot);
    setIsBusy(true);
    setIsScreenshot(true);
    setCanNavigate(false);
    setBusyText(tr("Taking\nPageshot"));

    QPointer<Kalvent> self(this);
    const QVariant left = webLeft;
    const QVariant right = webRight;
    const QVariant item = window;
    // The wait asked for by doSleep is spent here as settle time, ahead of the first image. That
    // is why the later call to pageshotAtNormalZoom passes false.
    prepareEvidenceBaseline(
        actionItem(window), actionView(webLeft), actionView(webRight),
        [self, left, right, item, type](bool ready) {
            // Nothing is cleaned up when ready is false: the preparation was asked to reset on
            // failure and has already returned the window to idle.
            if (!self || !ready)
                return;
            const QSharedPointer<const EvidenceBaseline> baseline =
                self->m_evidence->baseline(self->m_session->evidenceId());
            if (!baseline)
                return;
            // The rest of the page shot waits for the capture zoom, as the name of the next step
            // says. Waiting gives the page time to move on, so ownership and views are both tested
            // again when it ends.
            self->withCaptureZoomReady(
                left, right,
                [self, baseline, left, right, item, type](bool zoomReady) {
                    if (!self || !self->baselineOwns(baseline->evidenceId, baseline->sequence))
                        return;
                    if (zoomReady && self->baselineViewsUnchanged(baseline->evidenceId, baseline->sequence)) {
                        self->pageshotAtNormalZoom(left, right, item, type, false);
                        return;
                    }
                    // The page changed or the zoom did not get ready, so the first image no longer
                    // matches what would follow. The baseline is dropped and the window unlocked
                    // without finalising.
                    self->m_evidence->retireBaseline(baseline->evidenceId);
                    self->returnToIdle();
                },
                0, 0);
        },
        QRect(), QSize(-1, -1), false, true, false, doSleep ? m_forensics->pauses().pageShotSettleMs : 0);
}

// Does the actual page shot once baseline and zoom are ready. It has to leave through
// returnToIdle() on each path where it still owns the capture; where it does not, it returns
// without touching the window.
void Kalvent::pageshotAtNormalZoom(const QVariant& webLeft, const QVariant& webRight, const QVariant& window, int type,
                                   bool doSleep)
{
    Q_UNUSED(window)
    const QSharedPointer<const EvidenceBaseline> baseline =
        m_evidence ? m_evidence->baseline(m_session->evidenceId()) : nullptr;
    if (!baseline || !baselineOwns(baseline->evidenceId, baseline->sequence))
        return;
    // Id and generation are copied so that the ownership test does not reach into the baseline,
    // and the test looks at self first because the controller can be destroyed during one of the
    // calls below.
    const QString evidenceId = baseline->evidenceId;
    const quint64 generation = baseline->sequence;
    QPointer<Kalvent> self(this);
    const auto owned = [self, evidenceId, generation] { return self && self->baselineOwns(evidenceId, generation); };

    if (type == 2) {
        const bool dumpVideo = m_config->dumpVideo();
        m_forensics->pageshot_v2(m_storage.get(), m_cookieExporter, m_scrapper, devicePixelRatioForWindow(m_window),
                                 dumpVideo, doSleep);
        if (!owned())
            return;
        if (dumpVideo)
            QFile::remove(m_storage->VideoDirectory() + QStringLiteral("/cks.txt"));
        // A split capture shoots the left side first and then the right into the same evidence.
        // Side and view are switched together before the second pass, and a cancellation during
        // the first one skips it.
        if (m_forensics->CurrentSide == Enums::SideTypes::Left && !m_forensics->pageShotCancelled()) {
            m_forensics->CurrentSide = Enums::SideTypes::Right;
            m_forensics->switchtWebView();
            m_forensics->pageshot_v2(m_storage.get(), m_cookieExporter, m_scrapper, devicePixelRatioForWindow(m_window),
                                     dumpVideo, false);
            if (!owned())
                return;
        }
        // Sealed, its baseline is gone; one still kept names a side not taken.
        pageshotNotCompleted(evidenceId);
        m_evidence->retireBaseline(evidenceId);
        returnToIdle();
        return;
    }

    // Type 1: each view printed to a PDF.
    QList<QPointer<QQuickWebEngineView>> views{actionView(webLeft)};
    QQuickWebEngineView* right = actionView(webRight);
    // The same view given for both sides is printed once. A missing left view stays in the list as
    // null, which the loop turns into a failure rather than printing the right side alone.
    if (right && right != views.first())
        views.append(right);
    bool ok = true;
    // The views are held by guarded pointers and tested after each call, since a view can be
    // destroyed while one of them runs. The first failure ends the loop, so a second view is not
    // printed after the first one failed.
    for (qsizetype i = 0; i < views.size() && ok; ++i) {
        const QPointer<QQuickWebEngineView> view = views.at(i);
        if (!view) {
            ok = false;
            break;
        }
        // One view has no side. With two, index 0 is Left and index 1 is Right; the side must be
        // set before the file path is built, because it is part of what EvidencePath receives.
        m_forensics->CurrentSide = views.size() == 1 ? Enums::SideTypes::NoSide
                                   : i == 0          ? Enums::SideTypes::Left
                                                     : Enums::SideTypes::Right;
        m_forensics->takeMSHTML(view, Enums::MSHTMLRequestTypes::Start);
        if (!owned())
            return;
        if (!view) {
            ok = false;
            break;
        }
        m_forensics->takeSource(actionViewVariant(view), actionViewVariant(nullptr), false, true);
        if (!owned())
            return;
        if (!view || m_forensics->pageShotCancelled()) {
            ok = false;
            break;
        }
        m_scrapper->initScrap(QStringLiteral("%1/%2").arg(m_storage->EvidenceDirectory(), evidenceId), view);
        if (!owned())
            return;
        if (!view) {
            ok = false;
            break;
        }
        const QString pdf =
            m_storage->EvidencePath(0, Enums::EvidenceType::Pageshot, QString(), m_forensics->CurrentSide, true,
                                    Enums::AppTypes(SystemVars::GetInstance()->appType)) +
            QStringLiteral(".pdf");
        ok = printViewToPdf(view, pdf);
        if (!owned())
            return;
        // Reported only after the ownership test, so a print that failed because a newer capture
        // took over does not raise an error in that capture's window.
        if (!ok)
            captureNotStored(evidenceId, QStringLiteral("the page could not be printed to %1").arg(pdf));
    }
    m_forensics->setWebViews(actionViewVariant(views.first()),
                             actionViewVariant(views.size() > 1 ? views.at(1).data() : nullptr));
    // The loop leaves the side of the last printed view behind. It is cleared here because the
    // evidence being finalised covers all the views.
    m_forensics->CurrentSide = Enums::SideTypes::NoSide;
    // Finalised only when each view was printed. A failed or cancelled run goes straight on to
    // retiring the baseline and unlocking the window.
    if (ok && finalizePreparedEvidence())
        addEvidenceMetaIfNeeded();
    if (!owned())
        return;
    m_evidence->retireBaseline(evidenceId);
    returnToIdle();
}

// Takes the visible page, with one or two views. testIndex is -1 for an ordinary screenshot and a
// position in the test sequence otherwise; it travels through the callback so that the
// continuation can ask for the next test.
void Kalvent::screenshot(const QVariant& window, const QVariant& web, const QVariant& web2, int testIndex)
{
    if (m_closing || !m_forensics || (m_isBusy && !(m_crawler && m_crawler->isCrawling())))
        return;
    m_forensics->resetCaptureContext();
    m_forensics->setWebViews(web, web2);
    m_forensics->CurrentSide = Enums::SideTypes::NoSide;
    m_session->setEvidenceId(TimeStamp::ForFileName(Evidence::Prefix));
    m_session->setEvidenceType(Enums::EvidenceType::Screenshot);
    // Remembers which evidence belongs to a test. An ordinary screenshot clears it, so a later
    // capture is not mistaken for the test's.
    m_testCaptureEvidenceId = testIndex != -1 ? m_session->evidenceId() : QString();
    setIsScreenshot(true);
    setIsBusy(true);
    setCanNavigate(false);
    setBusyText(tr("Taking\nScreenshot"));
    QPointer<Kalvent> self(this);
    QPointer<QQuickWebEngineView> first(actionView(web));
    QPointer<QQuickWebEngineView> second(actionView(web2));
    // A test gives the page 3000 ms to settle before the grab, an ordinary screenshot 100 ms.
    prepareEvidenceBaseline(
        actionItem(window), first, second,
        [self, first, second, testIndex](bool ok) {
            if (self)
                self->screenshotContinuation(ok, first, second, testIndex);
        },
        QRect(), QSize(-1, -1), false, true, false, testIndex == -1 ? 100 : 3000);
}

// Captures the page source. The preparation still stores a picture first, with image type
// Screenshot because no region is given, while the session keeps PageSource as the type of the
// evidence.
void Kalvent::source(const QVariant& window, const QVariant& web, const QVariant& web2, const QString& url)
{
    Q_UNUSED(url)
    if (m_closing || !m_forensics || (m_isBusy && !(m_crawler && m_crawler->isCrawling())))
        return;
    m_forensics->resetCaptureContext();
    m_forensics->setWebViews(web, web2);
    m_forensics->CurrentSide = Enums::SideTypes::NoSide;
    m_session->setEvidenceType(Enums::EvidenceType::PageSource);
    m_session->setEvidenceId(TimeStamp::ForFileName(Evidence::Prefix));
    setIsScreenshot(true);
    setIsBusy(true);
    setCanNavigate(false);
    setBusyText(tr("Taking\nSource Code"));
    QPointer<Kalvent> self(this);
    QPointer<QQuickWebEngineView> first(actionView(web));
    QPointer<QQuickWebEngineView> second(actionView(web2));
    prepareEvidenceBaseline(
        actionItem(window), first, second,
        [self, first, second](bool ok) {
            if (self)
                self->sourceContinuation(ok, first, second);
        },
        QRect(), QSize(-1, -1), false, true, false, 0);
}

// Captures a region of the window without naming a view. Unlike the page captures it is refused
// whenever the window is busy, a running crawl included, and it leaves navigation unlocked.
void Kalvent::manualScreenshot(const QVariant& control, int x, int y, int w, int h)
{
    Q_UNUSED(control)
    if (m_closing || w <= 0 || h <= 0 || m_isBusy)
        return;
    m_session->setEvidenceId(TimeStamp::ForFileName(Evidence::Prefix));
    m_session->setEvidenceType(Enums::EvidenceType::Regionshot);
    if (m_forensics)
        m_forensics->CurrentSide = Enums::SideTypes::NoSide;
    setIsScreenshot(true);
    setIsBusy(true);
    setBusyText(tr("Taking\nScreenshot"));
    // The cast gives null when m_window is not a Quick window; the item is then null as well and
    // the size is -1 by -1.
    auto* window = qobject_cast<QQuickWindow*>(m_window.data());
    const qreal ratio = devicePixelRatioForWindow(window);
    const QSize size = actionDeviceSize(window, ratio);
    QPointer<Kalvent> self(this);
    // No view is passed, so the preparation pictures the window's content item, and the region is
    // given in device pixels to fit that picture.
    prepareEvidenceBaseline(
        window ? window->contentItem() : nullptr, nullptr, nullptr,
        [self](bool ok) {
            if (self)
                self->manualScreenshotContinuation(ok);
        },
        actionDeviceRegion(x, y, w, h, ratio), size, false, true, false, 0);
}

// Captures a region over a web view, so that the page's source and files can be stored with the
// picture.
void Kalvent::manualScreenshotWeb(const QVariant& control, const QVariant& web, int x, int y, int w, int h)
{
    Q_UNUSED(control)
    if (m_closing || !m_forensics || w <= 0 || h <= 0 || m_isBusy)
        return;
    m_forensics->resetCaptureContext();
    QQuickWebEngineView* view = actionView(web);
    // A view counts as the right side of a split when its profile carries this property. It is
    // then registered in the second place, and the same flag tells the baseline to record the page
    // as right.
    const bool split = view && view->profile() && view->profile()->property("quorvexSplitProfile").toBool();
    if (split) {
        m_forensics->setWebViews(actionViewVariant(nullptr), web);
        m_forensics->CurrentSide = Enums::SideTypes::Right;
    } else {
        m_forensics->setWebViews(web, actionViewVariant(nullptr));
        m_forensics->CurrentSide = Enums::SideTypes::NoSide;
    }
    m_session->setEvidenceId(TimeStamp::ForFileName(Evidence::Prefix));
    m_session->setEvidenceType(Enums::EvidenceType::Regionshot);
    setIsScreenshot(true);
    setIsBusy(true);
    setCanNavigate(false);
    setBusyText(tr("Taking\nScreenshot"));
    auto* window = qobject_cast<QQuickWindow*>(m_window.data());
    const qreal ratio = devicePixelRatioForWindow(window);
    const QSize size = actionDeviceSize(window, ratio);
    QPointer<Kalvent> self(this);
    // The view is guarded because preparation takes time; if it is destroyed meanwhile, the
    // continuation receives null and stops.
    QPointer<QQuickWebEngineView> guarded(view);
    prepareEvidenceBaseline(
        window ? window->contentItem() : nullptr, view, nullptr,
        [self, guarded, split](bool ok) {
            if (self)
                self->manualScreenshotWebContinuation(ok, guarded, split);
        },
        actionDeviceRegion(x, y, w, h, ratio), size, split, true, false, 0);
}
