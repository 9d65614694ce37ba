// The element capture: a scrollable element of the page, chosen among the
// discovered ones, is scrolled step by step; at every new position it is
// expanded, the domain's before-shot script runs and an image of just the
// element's on-screen region is taken, until the element stops moving.

#include "forensics/capture/AutoscrollGuard.h"
#include "forensics/capture/CaptureLog.h"
#include "forensics/capture/Forensics.h"
#include "forensics/capture/Image.h"
#include "forensics/capture/JsWaiter.h"
#include "forensics/capture/PageScript.h"
#include "forensics/capture/Workflow.h"

#include <QDebug>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

namespace {

// Upper limit for one step's answer from the page, five minutes; after it scrollDiv ends the
// capture as unresponsive.
constexpr int ElementStepWaitMs = 300000;
constexpr int ElementShotMs = 100;
constexpr int ElementGrabAttempts = 3;

// Selects element %1 of the discovered ones (%2, its class name as the views
// saw it, is not used further) and reports its metrics; the script's value is
// whether there was such an element. The width reported is the scroll width
// only when the element really scrolls sideways.
const char ElementSelectScript[] = R"JS((function (index, className) {
    var divs = Array.isArray(window.collectedDivs) ? window.collectedDivs : [];
    var element = divs[index];
    window.scrolledDiv = element;
    window.velmoExpanderRoot = element;
    window.velmoClassName = element ? element.className : undefined;
    if (!element || !element.isConnected)
        return false;
    var scrollWidth = element.clientWidth;
    var overflowX = String(getComputedStyle(element).overflowX || '');
    if (element.scrollWidth > element.clientWidth + 1 && !/hidden|clip/.test(overflowX) &&
        /auto|scroll|overlay/.test(overflowX)) {
        var left = element.scrollLeft;
        element.scrollLeft = left + 1;
        var moved = element.scrollLeft !== left;
        if (!moved) {
            element.scrollLeft = left - 1;
            moved = element.scrollLeft !== left;
        }
        element.scrollLeft = left;
        if (moved)
            scrollWidth = element.scrollWidth;
    }
    var report = [element.scrollTop, element.scrollHeight, element.clientHeight, scrollWidth, element.clientWidth];
    %3
    return true;
})(%1, %2))JS";

// The smart direction: upwards when the element is nearer its end at the top.
// Reverse layouts (column-reverse) count from 0 at the bottom, negative upwards.
const char ElementDirectionScript[] = R"JS(var isScrollNegative = false;
function getDirection() {
    var element = window.scrolledDiv;
    var scrollTop = element.scrollTop;
    var range = Math.max(0, element.scrollHeight - element.clientHeight);
    var style = getComputedStyle(element);
    isScrollNegative = scrollTop < 0 ||
        ((style.display === 'flex' || style.display === 'inline-flex') && style.flexDirection === 'column-reverse');
    var toTop = Math.max(0, Math.min(range, isScrollNegative ? range + scrollTop : scrollTop));
    var toBottom = range - toTop;
    var upwards = toTop > toBottom;
    console.log('Smart scroll recommendation ' + JSON.stringify({ scrollTop: scrollTop, range: range,
        isScrollNegative: isScrollNegative, distanceToTop: toTop, distanceToBottom: toBottom,
        direction: upwards ? -1 : 1 }));
    return upwards;
}
(function () {
    var upwards = getDirection();
    var element = window.scrolledDiv;
    var report = [upwards, element.scrollTop, element.scrollHeight, element.clientHeight];
    %1
})();)JS";

// One step of the element in direction %1, the view's height less an overlap.
const char ElementStepDefinition[] = R"JS(var directon = %1;
var scrollOverlap = 10;
function doScrollDiv() {
    var element = window.scrolledDiv;
    var step = element.clientHeight > 0 ? Math.max(1, element.clientHeight - scrollOverlap) : 90;
    element.scrollTop = element.scrollTop + step * directon;
    return [element.scrollTop, element.scrollHeight, element.clientHeight, ''];
})JS";

// The device pixel ratio of the window (a window or an item in one).
double elementWindowRatio(const QVariant& window)
{
    // An item stands for the window it is in; without a window the ratio is 1. A window ratio that
    // is not positive falls back to the screen's, then to 1.
    QObject* object = window.value<QObject*>();
    QWindow* shown = qobject_cast<QWindow*>(object);
    if (!shown) {
        if (auto* item = qobject_cast<QQuickItem*>(object))
            shown = item->window();
    }
    if (!shown)
        return 1.0;
    if (shown->devicePixelRatio() > 0)
        return shown->devicePixelRatio();
    if (shown->screen() && shown->screen()->devicePixelRatio() > 0)
        return shown->screen()->devicePixelRatio();
    return 1.0;
}

} // namespace

// Resets the counters for a new element. The cancelled flag is not touched; scrollDiv clears it
// right after this call. The retry maximum starts from divScrollRetriesMax again, as scrollDiv
// raises it for elements that keep growing.
void Forensics::initDivScroll()
{
    qDebug() << "initDivScroll";
    _pageShotFinalizing = false;
    finalizeSent = false;
    m_endStatus = CompletedScroll;
    setImagesTaken(0);
    setPageShotRetries(0);
    setPageShotRetriesMax(divScrollRetriesMax);
    setPageShotContentLength(0);
    setPageShotSourceLength(0);
    qDebug() << "initDivScroll end";
}

// Has to run before goScrollDiv, which relies on the views and the grid stored here.
// shotDivScrollInfo starts out equal to _divScrollInfo, since finishDivCapture compares the two to
// decide on a last image.
void Forensics::setDivScrollInfo(QVariant webLeft, QVariant webRight, QVariant grid, QVariant window, int x, int y,
                                 int w, int h)
{
    // Nothing of an earlier element counts for this one.
    _divScrollInfo = DivScrollInfo();
    _divScrollInfo.grid = grid;
    setWebViews(webLeft, webRight);
    isFacebook = _webViewLeft && onSocialHost(_webViewLeft->url());
    const double ratio = elementWindowRatio(window);
    // The rectangle is kept in device pixels, rounded towards zero: at ratio 1.5, x 10 and width
    // 301 become 15 and 451.
    _divScrollInfo.rect = QRect(int(x * ratio), int(y * ratio), int(w * ratio), int(h * ratio));
    shotDivScrollInfo = _divScrollInfo;
}

// Starts the capture of the element with this index. As with the page capture, a scroll-only run
// skips the preparation; otherwise the item to prepare is the grid from setDivScrollInfo.
void Forensics::goScrollDiv(int index, QString clsName)
{
    const quint64 generation = captureGeneration;
    _pageShotFinalizing = false;
    finalizeSent = false;
    setPageShotCancelled(false);
    CurrentSide = Enums::SideTypes::Left;
    if (m_justScroll) {
        goScrollDivPrepared(index, clsName);
        return;
    }
    prepareCapture(generation, qobject_cast<QQuickItem*>(_divScrollInfo.grid.value<QObject*>()),
                   [this, index, clsName] { goScrollDivPrepared(index, clsName); });
}

// Selects the element in the page. Its metrics come back through the web channel as a call of
// initScrollDiv, which carries the capture on, while the script's return value serves to detect an
// element that is gone.
void Forensics::goScrollDivPrepared(int index, QString clsName)
{
    const quint64 generation = captureGeneration;
    QPointer<Forensics> self(this);
    // The channel is requested before the selection script runs, because that script reports
    // through it.
    addWebChannel();
    addScripts();
    if (m_doDownload) {
        download(true);
        if (!self || captureGeneration != generation)
            return;
    }
    clsName.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    qDebug() << "goScrollDiv selected index" << index;
    QQuickWebEngineView* view = _autoScrollWebView;
    // The three values go into one arg call, so percent signs in the class name are not taken for
    // placeholders.
    const QString script =
        QString::fromLatin1(ElementSelectScript)
            .arg(QString::number(index), AutoscrollGuardScript::stringLiteral(clsName),
                 PageScript::throughChannel(QStringLiteral(
                     "channel.objects.forensics.initScrollDiv(report[0], report[1], report[2], report[3], "
                     "report[4], '');")));
    // An element that is gone by now gives no report; the capture ends at once.
    const bool started =
        PageScript::run(view, quint32(scriptWorldId), script, this, [self, generation](const QVariant& found) {
            if (!self || self->captureGeneration != generation || found.toBool())
                return;
            qWarning() << "goScrollDiv no element to capture";
            // The guard has not begun yet, so the start URL and title are recorded here before the
            // stop.
            self->rememberCaptureStart();
            self->stopChangedCapture(QStringLiteral("selected-region-detached"));
        });
    if (!started) {
        rememberCaptureStart();
        stopChangedCapture(QStringLiteral("view-unavailable"));
    }
}

// Called from the page by the selection script. It asks for the scroll direction, whose answer
// arrives in gotDirectionScrollDiv, and widens the view when the element overflows sideways. A
// report arriving after a stop or the finalize call is ignored.
void Forensics::initScrollDiv(int scrollTop, int scrollHeight, int clientHeight, int scrollWidth, int clientWidth,
                              QString innerHTML)
{
    Q_UNUSED(innerHTML)
    if (finalizeSent || !stopReason.isEmpty())
        return;
    qDebug() << "Forensics::initScrollDiv" << scrollTop << scrollHeight << clientHeight << scrollWidth << clientWidth;
    CurrentSide = Enums::SideTypes::Left;
    QQuickWebEngineView* view = _autoScrollWebView;
    if (!view)
        return;
    qDebug() << "initScrollDiv js";
    view->runJavaScript(QString::fromLatin1(ElementDirectionScript)
                            .arg(PageScript::throughChannel(QStringLiteral(
                                "channel.objects.forensics.gotDirectionScrollDiv(report[0], report[1], report[2], "
                                "report[3], '');"))),
                        quint32(scriptWorldId));
    // The width must be read before the view is widened, because finishDivCapture and
    // stopChangedCapture restore it.
    _divScrollInfo.viewWidth = view->width();
    // One pixel of difference is taken for rounding. A client width of 600 and a scroll width of
    // 900 widen the view by 300 pixels and, at ratio 2, move the rectangle's right edge by 600.
    if (clientWidth + 1 < scrollWidth) {
        // The element's sideways overflow is shown by a wider view.
        const int extra = scrollWidth - clientWidth;
        const double ratio = WebEngineViewGeometry::devicePixelRatio(view);
        _divScrollInfo.rect.setRight(_divScrollInfo.rect.right() + int(extra * ratio));
        view->setWidth(view->width() + extra);
    }
}

// The first argument carries the script's verdict that the way up is the longer one, not the sign
// of scrollTop; true gives direction -1. With 1000 pixels above and 200 below, the element is
// scrolled upwards.
void Forensics::gotDirectionScrollDiv(bool isNegative, int scrollTop, int scrollHeight, int clientHeight, QString text)
{
    Q_UNUSED(text)
    if (finalizeSent || !stopReason.isEmpty())
        return;
    qDebug() << "gotDirectionScrollDiv";
    // Zero means undecided; a direction that is already set overrules the page's recommendation.
    if (scrollDirection == 0)
        scrollDirection = isNegative ? -1 : 1;
    // doScrollDiv has to be defined in the script world before scrollDiv asks the page for its
    // first step.
    if (_autoScrollWebView)
        _autoScrollWebView->runJavaScript(QString::fromLatin1(ElementStepDefinition).arg(scrollDirection),
                                          quint32(scriptWorldId));
    qDebug() << "div scroll direction " << scrollDirection << "manual scrollDiv";
    scrollDiv(true, false, scrollTop, scrollHeight, clientHeight, QString());
}

// Handles one reported position of the element. It updates the metrics, counts steps that did not
// move, takes the HTML and downloads, then finalises, asks for the next step or goes on to the
// expander and the image. A recursive report refreshes the metrics without counting a retry.
void Forensics::scrollDiv(bool first, bool recursive, int scrollTop, int scrollHeight, int clientHeight,
                          QString innerHTML)
{
    Q_UNUSED(innerHTML)
    if (finalizeSent || !stopReason.isEmpty())
        return;
    const quint64 generation = captureGeneration;
    QPointer<Forensics> self(this);
    // Waits for the page or a download can end the capture underneath this call, so it is tested
    // for destruction, a new generation, a finalize call and a stop.
    auto current = [self, generation] {
        return self && self->captureGeneration == generation && !self->finalizeSent && self->stopReason.isEmpty();
    };
    bool ended = false;
    if (first) {
        _divScrollInfo.scrollTop = scrollTop;
        _divScrollInfo.scrollHeight = scrollHeight;
        _divScrollInfo.clientHeight = clientHeight;
        _divScrollInfo.first = true;
        if (!recursive) {
            // No position is recorded yet: with -1 a start at scrollTop 0 counts as new and is
            // captured.
            _divScrollInfo.lastScrollTop = -1;
            initDivScroll();
            setPageShotCancelled(false);
            pageSource.clear();
            if (!beginCaptureGuard(true))
                return;
            lastScrollHeight = scrollHeight;
            setPageShotContentLength(scrollHeight);
        }
    } else {
        if (!captureContextValid() || !current())
            return;
        _divScrollInfo.scrollTop = scrollTop;
        _divScrollInfo.scrollHeight = scrollHeight;
        _divScrollInfo.clientHeight = clientHeight;
        _divScrollInfo.first = false;
        ended = m_pageShotCancelled;
        if (!recursive) {
            // An unmoved element is at its end or still loading. With a maximum of 3, the fourth
            // such step in a row ends the capture; a step that moves sets the count to 0.
            if (scrollTop == _divScrollInfo.lastScrollTop) {
                setPageShotRetries(m_pageShotRetries + 1);
                if (m_pageShotRetries > m_pageShotRetriesMax)
                    ended = true;
            } else {
                // Content added while scrolling earns one more retry, up to the limit.
                if (lastScrollHeight != 0 && lastScrollHeight != scrollHeight)
                    setPageShotRetriesMax(m_pageShotRetriesMax < divScrollRetriesLimit ? m_pageShotRetriesMax + 1
                                                                                       : divScrollRetriesLimit);
                lastScrollHeight = scrollHeight;
                setPageShotRetries(0);
            }
            setPageShotContentLength(scrollHeight);
        }
    }

    if (!m_pageShotCancelled) {
        QString html;
        const bool taken = takeNativeHtml(html);
        if (!self || captureGeneration != generation)
            return;
        // Without HTML the page counts as unresponsive and the capture is finalised. If it was
        // stopped meanwhile, nothing is done, as the stop sends its own finalize call.
        if (!taken) {
            if (!current())
                return;
            if (!m_pageShotCancelled)
                setPageShotCancelled(true);
            m_endStatus = JavaScriptUnresponsive;
            _pageShotFinalizing = true;
            expanderFinished();
            return;
        }
        // The latest HTML is kept because finishDivCapture passes it to the finalize callback.
        _divScrollInfo.html = html;
        if (m_doSource && !recursive)
            setPageShotSourceLength(int(html.length()));
    }
    if (m_doDownload) {
        download(false);
        if (!current())
            return;
    }
    if (ended) {
        qDebug() << " _pageShotFinalizing = true;  if (ended)";
        _pageShotFinalizing = true;
        if (m_doExpand)
            expand();
        else
            expanderFinished();
        return;
    }
    if (m_doSource) {
        savePageSource(_divScrollInfo.html, true, true, false);
        if (!current())
            return;
    }
    qDebug() << "clientHeight" << clientHeight << "imagesTaken" << m_imagesTaken << "scrollHeight" << scrollHeight
             << "scrollTop" << scrollTop;
    // This position has been dealt with already, so the next step follows at once.
    if (scrollTop == _divScrollInfo.lastScrollTop) {
        scrollDiv();
        return;
    }
    _divScrollInfo.lastScrollTop = scrollTop;
    if (m_doExpand)
        expand();
    else
        expanderFinished();
}

// Asks the page for one step and waits for the answer. doScrollDiv moves the element by its
// visible height less 10 pixels, 590 for a height of 600, and the new metrics come back as a call
// of the longer scrollDiv.
void Forensics::scrollDiv()
{
    if (finalizeSent || !stopReason.isEmpty())
        return;
    if (m_pageShotCancelled) {
        _pageShotFinalizing = true;
        expanderFinished();
        return;
    }
    const quint64 generation = captureGeneration;
    QPointer<Forensics> self(this);
    if (!captureContextValid() || !self || captureGeneration != generation)
        return;
    qDebug() << "scrollDiv";
    const bool answered = waitForPage(
        ElementStepWaitMs,
        QStringLiteral("var result = doScrollDiv(); ") +
            PageScript::throughChannel(QStringLiteral(
                "channel.objects.forensics.scrollDiv(false, false, result[0], result[1], result[2], result[3]);")));
    // The report may have been handled during the wait and have ended the capture, so its state is
    // tested again before anything is finalised.
    if (!self || captureGeneration != generation || finalizeSent || !stopReason.isEmpty())
        return;
    qDebug() << "Forensics::scrolldiv waiter passtrough";
    // The cancel is tested first, so that a wait broken off by it is not recorded as an
    // unresponsive page.
    if (m_pageShotCancelled) {
        _pageShotFinalizing = true;
        expanderFinished();
    } else if (!answered) {
        qCritical() << "JS FAIL on scrolldiv finisheing";
        _pageShotFinalizing = true;
        m_endStatus = JavaScriptUnresponsive;
        expanderFinished();
    }
    qInfo() << "scrollDiv exit";
}

// Whether the element capture stops here: its context is gone, or a cancel finalises it.
bool Forensics::elementStepEnded()
{
    // Nothing is finalised here: a stop through stopChangedCapture queues the finalize call
    // itself.
    if (!captureContextValid())
        return true;
    if (!m_pageShotCancelled)
        return false;
    _pageShotFinalizing = true;
    expanderFinished();
    return true;
}

// Works in two deferred stages: after a first pause the workflow runs, and 100 milliseconds later
// the image is taken and the next step requested. The capture can end during either pause, so both
// stages begin with elementStepEnded.
void Forensics::divCaptureStep()
{
    qInfo() << "expanderFinished _isDiv";
    qInfo() << "expanderFinished _isDiv !_pageShotFinalizing";
    scheduleCapture(m_pauses.elementBeforeShotMs, [this] {
        if (elementStepEnded())
            return;
        qInfo() << "expanderFinished in timer";
        workflow->execute(url().toString(), _autoScrollWebView);
        scheduleCapture(ElementShotMs, [this] {
            if (elementStepEnded())
                return;
            const quint64 generation = captureGeneration;
            QPointer<Forensics> self(this);
            if (m_doScreenshots) {
                // Remembers the scroll position of this image, so that finishDivCapture can tell
                // whether the element has moved since.
                shotDivScrollInfo = _divScrollInfo;
                qInfo() << "taking div Pageshot _divScrollInfo.rect  " << _divScrollInfo.rect << m_imagesTaken;
                QImage image = getElementScreenShot();
                if (!self || captureGeneration != generation || image.isNull())
                    return;
                QImage captioned = Image::addImageMeta(image, false, m_imagesTaken, session, url().toString());
                deliverImage(captioned, m_imagesTaken, false);
                if (!self || captureGeneration != generation || finalizeSent || !stopReason.isEmpty())
                    return;
            }
            setImagesTaken(m_imagesTaken + 1);
            scrollDiv();
        });
    });
}

// Adds a last image if the element moved since the previous one, say from 1180 to 1350; an equal
// position would give a duplicate. Then it restores the view's width and sends the finalize call,
// in that order, with the element's HTML instead of the page source.
void Forensics::finishDivCapture()
{
    const quint64 generation = captureGeneration;
    QPointer<Forensics> self(this);
    if (!m_pageShotCancelled && m_doScreenshots && shotDivScrollInfo.scrollTop != _divScrollInfo.scrollTop) {
        QImage image = getElementScreenShot();
        if (!self || captureGeneration != generation || image.isNull() || m_rendererCrashed || finalizeSent)
            return;
        QImage captioned = Image::addImageMeta(image, true, m_imagesTaken, session, url().toString());
        qInfo() << "taking div Pageshot _divScrollInfo.rect _pageShotFinalizing " << m_imagesTaken;
        deliverImage(captioned, m_imagesTaken, false);
        if (!self || captureGeneration != generation || finalizeSent)
            return;
    }
    if (_autoScrollWebView && _divScrollInfo.viewWidth > 0)
        _autoScrollWebView->setWidth(_divScrollInfo.viewWidth);
    sendFinalizeCallback(_divScrollInfo.html);
}

// Grabs the whole view and cuts out the element. The element's geometry is read before and after
// the frame, and the cut is made only if nothing changed between the two, since otherwise the
// region might not match the picture. A null image means that there is nothing to deliver.
QImage Forensics::getElementScreenShot()
{
    const quint64 generation = captureGeneration;
    QPointer<Forensics> self(this);
    QPointer<QQuickWebEngineView> view = _autoScrollWebView;
    for (int attempt = 1; attempt <= ElementGrabAttempts; ++attempt) {
        if (!captureContextValid() || !self || !view || captureGeneration != generation || !guard || !guard->isActive())
            return QImage();
        const QVariantMap before = guard->selectedGeometry();
        if (before.isEmpty()) {
            stopChangedCapture(QStringLiteral("selected-region-geometry-unavailable"));
            return QImage();
        }
        const QSizeF size = view->size();
        const double zoom = view->zoomFactor();
        const double ratio = WebEngineViewGeometry::devicePixelRatio(view);
        const QImage frame = getScreenShot(view, false);
        if (!self || !view || !acceptScreenshot(frame, generation))
            return QImage();
        const QVariantMap after = guard ? guard->selectedGeometry() : QVariantMap();
        // Size, zoom and pixel ratio count as well, because each affects how page coordinates map
        // onto the frame.
        if (after != before || !qFuzzyCompare(view->width(), size.width()) ||
            !qFuzzyCompare(view->height(), size.height()) || view->zoomFactor() != zoom ||
            WebEngineViewGeometry::devicePixelRatio(view) != ratio) {
            qInfo() << "Element capture geometry changed during frame; retry" << attempt << "page=" << m_imagesTaken;
            continue;
        }
        const double viewportWidth = after.value(QStringLiteral("viewportWidth")).toDouble();
        const double viewportHeight = after.value(QStringLiteral("viewportHeight")).toDouble();
        if (viewportWidth <= 0 || viewportHeight <= 0)
            break;
        // A frame 2400 wide for a viewport of 1200 gives a factor of 2, so an element at 100 with
        // width 500 covers 200 to 1200. toAlignedRect rounds outwards to whole pixels, and the
        // intersection cuts off what lies outside the view.
        const double sx = frame.width() / viewportWidth;
        const double sy = frame.height() / viewportHeight;
        const QRect region =
            QRectF(after.value(QStringLiteral("x")).toDouble() * sx, after.value(QStringLiteral("y")).toDouble() * sy,
                   after.value(QStringLiteral("width")).toDouble() * sx,
                   after.value(QStringLiteral("height")).toDouble() * sy)
                .toAlignedRect() &
            frame.rect();
        if (region.isEmpty())
            break;
        if (region != _divScrollInfo.rect)
            qInfo() << "Element capture geometry refreshed"
                    << "page=" << m_imagesTaken << "previous=" << _divScrollInfo.rect << "current=" << region
                    << "frame=" << frame.size() << "zoom=" << zoom << "dpr=" << ratio;
        _divScrollInfo.rect = region;
        return frame.copy(region);
    }
    // Reached when the attempts are used up or the geometry cannot give a region; the stop applies
    // only while the capture is still the same one.
    if (self && captureGeneration == generation)
        stopChangedCapture(QStringLiteral("selected-region-geometry-unstable"));
    return QImage();
}
