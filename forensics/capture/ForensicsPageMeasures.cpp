// Page measures, moves, deferred capture steps, the screenshot grab with its
// loading wait, the acceptance of a grabbed image and the end step of a capture.

#include "forensics/capture/AutoscrollGuard.h"
#include "forensics/capture/DomainSettings.h"
#include "forensics/capture/Forensics.h"
#include "forensics/capture/JsWaiter.h"
#include "forensics/capture/PageScript.h"

#include <QDebug>
#include <QEventLoop>
#include <QLocale>
#include <QPointer>
#include <QQuickItemGrabResult>
#include <QScopeGuard>
#include <QTimer>

#include <memory>

namespace {

constexpr int MeasureAnswerWaitMs = 60000;
// The retry test is "<=", so a count of 5 still retries and a count of 6 ends the capture. With a
// full MeasureAnswerWaitMs for each attempt, that is about six minutes.
constexpr int MeasureFailuresRetried = 5;
constexpr int LoadingWaitMs = 300000;
constexpr int GrabWaitMs = 10000;

// Reports the scroll offset and the height of the page's content. The document
// element's scroll height is never less than the view's height, so a page
// shorter than the view is measured by the boxes it lays out instead.
const char MeasureCall[] = R"JS(channel.objects.forensics.setScrollAndHeight(window.scrollY, (function () {
    var root = document.documentElement;
    var height = root.scrollHeight;
    if (height <= root.clientHeight) {
        var content = root.getBoundingClientRect().height;
        var body = document.body;
        if (body)
            content = Math.max(content, body.getBoundingClientRect().top + window.scrollY + body.scrollHeight);
        if (content > 0)
            height = Math.min(height, Math.ceil(content));
    }
    return height;
})());)JS";

} // namespace

// Asks the page for its scroll offset and content height and blocks in a nested event loop until
// scriptWaiter is done; callers then read scrollY and scrollHeight. Other events run meanwhile, so
// callers must not rely on state they read before the call. After false they must stop: the
// capture was cancelled, replaced or ended, or there is no view to measure.
bool Forensics::getScrollAndHeight()
{
    const QString script = PageScript::throughChannel(QString::fromLatin1(MeasureCall));
    for (;;) {
        // Taken afresh for each attempt and compared after the wait, so an answer that arrives
        // once another capture has begun is not used for it.
        const quint64 generation = captureGeneration;
        if (!captureContextValid())
            return false;
        QQuickWebEngineView* view = _autoScrollWebView;
        if (!view)
            return false;
        qDebug() << "Forensics::getScrollAndHeight";
        // The object can be destroyed while the loop runs. Its destroyed signal quits the loop,
        // and no member may be touched before this pointer has been tested.
        QPointer<Forensics> self(this);
        QEventLoop loop;
        connect(scriptWaiter, &JsWaiter::done, &loop, &QEventLoop::quit);
        connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
        // The wait starts before the script is sent, so the answer cannot arrive ahead of it.
        scriptWaiter->startWait(MeasureAnswerWaitMs);
        view->runJavaScript(script, quint32(scriptWorldId));
        loop.exec();
        if (!self)
            return false;
        disconnect(scriptWaiter, &JsWaiter::done, &loop, &QEventLoop::quit);
        qDebug() << "Forensics::getscrollandheiight waiter passtrough";
        if (captureGeneration != generation || m_pageShotCancelled)
            return false;
        if (scriptWaiter->ok)
            return true;
        if (scriptWaiter->consecutiveFailures() <= MeasureFailuresRetried)
            continue;
        qCritical() << "JS FAIL on scroll";
        // Both branches end the capture. An active guard gets a stop reason; otherwise the end
        // status is set, the page is reloaded and restoreAfterPageShot leads to the finalize
        // callback.
        if (guard && guard->isActive()) {
            stopChangedCapture(QStringLiteral("scroll-state-unavailable"));
        } else {
            m_endStatus = JavaScriptUnresponsive;
            if (_autoScrollWebView)
                _autoScrollWebView->reload();
            restoreAfterPageShot();
        }
        return false;
    }
}

// Sends the page to y, given in content pixels and multiplied by the zoom factor here. Nothing is
// waited for, so callers leave time before they measure or grab. A target beyond the end is
// allowed: the browser stops at the bottom, which multiPageShot uses for its last page.
void Forensics::scroll(const double& y)
{
    if (!captureContextValid() || !_autoScrollWebView)
        return;
    // The shortest text that reads back as the same number: every target exactly.
    const QString target = QString::number(y * zoomFactor, 'g', QLocale::FloatingPointShortest);
    _autoScrollWebView->runJavaScript(QStringLiteral("window.scrollTo(0,%1);").arg(target), quint32(scriptWorldId));
}

// Runs a step later, unless the capture has been replaced or finalized by then. Cancellation alone
// does not drop the step, unlike in scheduleShotLoading.
void Forensics::scheduleCapture(int milliseconds, std::function<void()> step)
{
    const quint64 generation = captureGeneration;
    ++m_pendingSteps;
    QTimer::singleShot(milliseconds, this, [this, generation, step = std::move(step)] {
        // Counted down before the test, so that a dropped step does not stay in the count of
        // pending ones.
        --m_pendingSteps;
        if (captureGeneration != generation || finalizeSent)
            return;
        step();
    });
}

// Schedules a step that belongs to the current loading wait. The timer is bound to waitContext, so
// it disappears with that wait, and without a wait nothing is scheduled.
void Forensics::scheduleShotLoading(int milliseconds, std::function<void()> step)
{
    QObject* context = waitContext;
    if (!context)
        return;
    const quint64 generation = captureGeneration;
    QPointer<Forensics> self(this);
    QPointer<QObject> weakContext(context);
    QTimer::singleShot(milliseconds, context, [self, weakContext, generation, step = std::move(step)] {
        // The context is compared as well as the generation, because one capture can go through
        // several loading waits and a step must not act on a later one.
        if (!self || !weakContext || self->waitContext != weakContext || self->captureGeneration != generation ||
            self->finalizeSent || self->m_pageShotCancelled)
            return;
        step();
    });
}

// Grabs an item and returns a null image on failure, so callers need only one test. With
// waitForLoading, a page that is scrolled away from the top first gets time to finish loading.
// Both waits run nested event loops, hence the repeated holds() checks after them.
QImage Forensics::getScreenShot(QQuickItem* item, const bool& waitForLoading)
{
    QPointer<Forensics> self(this);
    const quint64 generation = captureGeneration;
    // Cancellation counts only until the finalize call went out.
    auto holds = [&] {
        return self && self->captureGeneration == generation && (self->finalizeSent || !self->m_pageShotCancelled);
    };
    if (!captureContextValid() || !holds() || !item)
        return QImage();

    if (waitForLoading) {
        qInfo() << "getScreenShot getScrollAndHeight";
        if (!getScrollAndHeight() || !holds())
            return QImage();
        _positionBeforeShot = scaledContentSize(scrollY);
        if (_positionBeforeShot != 0) {
            // The context lives exactly as long as the wait and carries its connections and
            // timers. It is also a child of this object, so if the engine is destroyed it goes
            // too, and its destroyed signal quits the loop.
            std::unique_ptr<QObject> context(new QObject(this));
            QEventLoop loop;
            connect(context.get(), &QObject::destroyed, &loop, &QEventLoop::quit);
            connect(shotWaiter, &JsWaiter::done, context.get(), [this, &loop] {
                // Cleared first, so that a late loading answer finds no wait and returns early in
                // isLoading.
                waitContext = nullptr;
                loop.quit();
            });
            waitContext = context.get();
            shotWaiter->startWait(LoadingWaitMs);
            scheduleShotLoading(m_pauses.loadingStepMs, [this] { isLoading(); });
            qDebug() << "waiting ISLOADING waiter";
            loop.exec();
            if (!self) {
                (void)context.release(); // went with the engine
                return QImage();
            }
            // Drops the connection that refers to the local loop, along with loading timers that
            // have not fired, before the grab begins.
            context.reset();
            if (!holds())
                return QImage();
            qDebug() << "Forensics::getscreenshot ISLOADING waiter passtrough";
        }
    }

    // At the window's device pixel ratio, as the full page shot keeps its images.
    QSharedPointer<QQuickItemGrabResult> result = item->grabToImage(WebEngineViewGeometry::grabSize(item));
    if (!result) {
        if (guard && guard->isActive())
            stopChangedCapture(QStringLiteral("frame-unavailable"));
        return QImage();
    }
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    bool grabbed = false;
    connect(result.data(), &QQuickItemGrabResult::ready, &loop, [&grabbed, &loop] {
        grabbed = true;
        loop.quit();
    });
    // Returning before the grab is ready leaves the result to its rendering.
    const auto keep = qScopeGuard([&grabbed, result] {
        if (!grabbed)
            ItemGrab::keepUntilReady(result);
    });
    // Follows the same rule as holds(): once the finalize call has gone out, a cancellation no
    // longer interrupts the grab.
    connect(this, &Forensics::pageShotCancelledChanged, &loop, [this, &loop] {
        if (m_pageShotCancelled && !finalizeSent)
            loop.quit();
    });
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    limit.start(GrabWaitMs);
    loop.exec();
    if (!self)
        return QImage();
    disconnect(this, &Forensics::pageShotCancelledChanged, &loop, nullptr);
    if (!holds() || !captureContextValid())
        return QImage();
    // After a timeout the result still holds a null image, so a grab that took too long is handled
    // like one that failed.
    const QImage image = result->image();
    if (image.isNull() && guard && guard->isActive())
        stopChangedCapture(QStringLiteral("frame-unavailable"));
    return image;
}

// Decides whether an image still belongs to the running capture; generation is the value from when
// the shot was requested. A cancelled capture is passed on to expanderFinished, while an outdated,
// stopped or null shot just gives false.
bool Forensics::acceptScreenshot(QImage image, unsigned long long generation)
{
    if (generation != captureGeneration || finalizeSent || !stopReason.isEmpty())
        return false;
    if (m_pageShotCancelled) {
        expanderFinished();
        return false;
    }
    if (image.isNull())
        return false;
    QPointer<Forensics> self(this);
    const bool valid = captureContextValid();
    // The conditions are tested again so that whatever changed during captureContextValid is
    // noticed before the image is accepted.
    if (!self || captureGeneration != generation || finalizeSent || !stopReason.isEmpty())
        return false;
    if (m_pageShotCancelled) {
        expanderFinished();
        return false;
    }
    return valid;
}

// Asks the page whether it is still loading; the answer arrives in the overload that takes a
// count. Without a loading script for the domain, or after a cancellation, restoreShotPosition is
// emitted at once.
void Forensics::isLoading()
{
    if (!waitContext)
        return;
    if (m_pageShotCancelled) {
        qInfo() << "Forensics::isLoading canceled restoreShotPosition";
        emit restoreShotPosition();
        return;
    }
    QQuickWebEngineView* view = _autoScrollWebView;
    auto* settings = view ? qobject_cast<DomainSettings*>(getDomainSettings(view->url().toString())) : nullptr;
    if (settings && !settings->isPageLoadingScript.isEmpty()) {
        qInfo() << "Forensics::isLoading runJavaScript";
        view->runJavaScript(
            PageScript::throughChannel(QStringLiteral("channel.objects.forensics.isLoading(isLoading());")),
            quint32(scriptWorldId));
        return;
    }
    qInfo() << "Forensics::isLoading restoreShotPosition";
    emit restoreShotPosition();
}

void Forensics::isLoading(const int& count)
{
    if (!waitContext)
        return;
    qInfo() << "isLoading " << count;
    setContentLoadingSpinners(count);
    // A positive count keeps the wait open and asks for another check through checkLoading; zero
    // or less counts as loaded.
    if (count > 0) {
        emit checkLoading();
        return;
    }
    qInfo() << "Forensics::isLoading(res) restoreShotPosition";
    emit restoreShotPosition();
}

// Ends a capture: takes the source if wanted, gives the view its size back and sends the finalize
// callback. It does nothing once finalizeSent or a stop reason is set.
void Forensics::restoreAfterPageShot()
{
    const quint64 generation = captureGeneration;
    qDebug() << "restoreAfterPageShot";
    if (finalizeSent || !stopReason.isEmpty())
        return;
    if (m_doSource && !m_rendererCrashed && !m_noEvidence && !m_pageShotCancelled)
        takeSource(QVariant::fromValue<QObject*>(_autoScrollWebView), QVariant(), true, true);
    // takeSource runs an event loop in which a new capture can begin. Without this test, the old
    // one would resize the view and finalize in its place.
    if (captureGeneration != generation)
        return;
    qInfo() << "restoreAfterPageShot " << pageSource.length();
    if (_autoScrollWebView && savedViewSize.isValid())
        _autoScrollWebView->setSize(savedViewSize);
    sendFinalizeCallback(pageSource);
}

void Forensics::endWait()
{
    qInfo() << "Forensics::endWait endWait ";
    scriptWaiter->endWait();
}
