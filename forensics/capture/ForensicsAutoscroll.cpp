// The autoscroll page shot: the page is scrolled down step by step while it
// grows, its source is taken as it grows, and an image is taken of every
// 3000-pixel band once that band has loaded (the view is 3200 pixels high, so
// consecutive images repeat 200 pixels). Every step is a deferred step of the
// capture's generation.

#include "core/services/ServiceSettings.h"
#include "forensics/capture/Forensics.h"
#include "forensics/capture/Image.h"
#include "forensics/capture/Workflow.h"

#include <QDebug>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

constexpr double AutoscrollStepFraction = 10.0;  // a step moves a tenth of the view
constexpr double AutoscrollBottomOffset = 100.0; // odd retries stop this far above the bottom
constexpr double AutoscrollSourceOnlyBand = 50000.0;
constexpr int AutoscrollBeforeShotMs = 100;
constexpr int AutoscrollSocialCountMs = 100;

} // namespace

// The host must equal the configured domain or end in a dot and that domain: with example.com set,
// m.example.com matches and notexample.com does not. An empty setting matches nothing; without
// that check a page without a host would match it.
bool Forensics::onSocialHost(const QUrl& url)
{
    const QString host = url.host().toLower();
    const QString domain = ServiceSettings::value(ServiceSettings::SocialFacebookDomain).toLower();
    return !domain.isEmpty() && (host == domain || host.endsWith(QLatin1Char('.') + domain));
}

// Resets what an earlier capture left behind, then continues in fullPageshotPrepared, either
// directly for a scroll-only run or once prepareCapture reports ready. The retry maximum goes back
// to its default because scroll2End raises it on long pages, and finalizeSent is cleared because
// finalizeScrollAndShot does nothing while it is set.
void Forensics::fullPageshot(QVariant webLeft, QVariant webRight, QVariant window)
{
    const quint64 generation = captureGeneration;
    m_endStatus = CompletedScroll;
    setWebViews(webLeft, webRight);
    CurrentSide = Enums::SideTypes::NoSide;
    _pageShotFinalizing = false;
    finalizeSent = false;
    setPageShotCancelled(false);
    setPageShotRetriesMax(defaultPageShotRetriesMax);
    if (m_justScroll) {
        fullPageshotPrepared(window);
        return;
    }
    prepareCapture(generation, qobject_cast<QQuickItem*>(window.value<QObject*>()),
                   [this, window] { fullPageshotPrepared(window); });
}

// Runs the start callback, then hands the continuation to capturePreparation. The continuation is
// dropped when preparation is not ready, the object is gone, the generation has moved on or a
// cancel came in meanwhile. Without a preparation function the capture is marked cancelled and the
// continuation does not run.
void Forensics::prepareCapture(quint64 generation, QQuickItem* item, std::function<void()> prepared)
{
    if (startCallback)
        startCallback(parent());
    if (!capturePreparation) {
        setPageShotCancelled(true);
        return;
    }
    QPointer<Forensics> self(this);
    capturePreparation(item, [self, generation, prepared = std::move(prepared)](bool ready) {
        if (!ready || !self || self->captureGeneration != generation || self->m_pageShotCancelled)
            return;
        prepared();
    });
}

void Forensics::fullPageshotPrepared(QVariant window)
{
    Q_UNUSED(window)
    const quint64 generation = captureGeneration;
    QPointer<Forensics> self(this);
    // Downloads wait in a nested event loop, in which this object can be destroyed or another
    // capture begun, so the longer steps below are followed by this check.
    auto current = [self, generation] { return self && self->captureGeneration == generation; };
    if (m_doDownload) {
        download(true);
        if (!current())
            return;
    }
    setPageShotRetries(0);
    setPageShotContentLength(0);
    setPageShotSourceLength(0);
    setImagesTaken(0);
    setPageShotCancelled(false);
    setRendererCrashed(false);
    _contentChanged = false;
    qDebug() << "CurrentSide" << int(CurrentSide);
    QQuickWebEngineView* view = _autoScrollWebView;
    if (!view)
        return;
    isFacebook = onSocialHost(view->url());
    addWebChannel();
    addScripts();
    // The size must be saved before the view is made taller below, since stopChangedCapture puts
    // it back.
    savedViewSize = view->size();
    pageSource.clear();
    if (!beginCaptureGuard(false))
        return;

    qInfo() << "pageshot getScrollAndHeight";
    if (!measureOrFinalize())
        return;
    // Measured while the view still has its original height; autoScrollPageshot later uses this
    // value to size the view for a page whose height did not change.
    initialContenSize = scaledContentSize(scrollHeight);
    lastContentHeight = initialContenSize;
    setPageShotContentLength(int(initialContenSize));
    if (_autoScrollWebView)
        _autoScrollWebView->setHeight(_maxPageShotHeigth + _pageShotHeigthMargin);

    if (!m_justScroll) {
        const QVariant left = QVariant::fromValue<QObject*>(_webViewLeft.data());
        const QVariant right = QVariant::fromValue<QObject*>(_webViewRight.data());
        takeMSHTML(_webViewLeft, Enums::MSHTMLRequestTypes::Start);
        if (!current())
            return;
        takeSource(left, right, false, true);
        if (!current())
            return;
        if (m_doSource) {
            takeSource(left, right, true, true);
            if (!current())
                return;
        }
    }
    scheduleCapture(m_pauses.autoscrollStepMs, [this] {
        if (!captureContextValid())
            return;
        if (m_pageShotCancelled) {
            finalizeScrollAndShot();
            return;
        }
        if (m_doScreenshots)
            workflow->execute(url().toString(), _autoScrollWebView);
        scheduleCapture(AutoscrollBeforeShotMs, [this] {
            if (!captureContextValid())
                return;
            if (m_pageShotCancelled)
                finalizeScrollAndShot();
            else
                scroll2End();
        });
    });
}

// Callers must return at once on false. A failed measurement finalises the capture if it was
// cancelled and is still the current one; otherwise the chain of steps just ends here.
bool Forensics::measureOrFinalize()
{
    const quint64 generation = captureGeneration;
    QPointer<Forensics> self(this);
    if (getScrollAndHeight())
        return true;
    if (self && captureGeneration == generation && m_pageShotCancelled)
        finalizeScrollAndShot();
    return false;
}

// One turn of the scroll loop: it measures, updates the retry count, scrolls and leaves
// scrollFirstCheck to judge the result against the height measured here. The loop comes back from
// doImageDuringScrollIfNeeded or after a band's image.
void Forensics::scroll2End()
{
    qInfo() << "scroll2End getScrollAndHeight";
    if (m_pageShotCancelled) {
        finalizeScrollAndShot();
        return;
    }
    if (!measureOrFinalize())
        return;
    const double height = scrollHeight;
    if (height != lastContentHeight)
        _contentChanged = true;
    if (_contentChanged) {
        if (height >= m_pageShotContentLength) {
            setPageShotContentLength(int(height));
            // Long pages are given more retries before they count as finished.
            const int bands =
                m_doScreenshots ? int(height / _maxPageShotHeigth) : int(height / AutoscrollSourceOnlyBand);
            // With images, a height of 90000 gives 90000 / 3000 = 30 bands, while a source-only
            // run gives 90000 / 50000 = 1. A count above the default raises the maximum, capped at
            // pageShotRetriesLimit; a lower one leaves it as it is.
            if (bands > defaultPageShotRetriesMax)
                setPageShotRetriesMax(qMin(bands, pageShotRetriesLimit));
        }
        if (height > lastContentHeight)
            setPageShotRetries(0);
    }
    lastContentHeight = height;

    qInfo() << "scroll2End-1 getScrollAndHeight";
    // The second measurement refreshes scrollY for the target, while height keeps the first value
    // for the comparisons that follow.
    if (!measureOrFinalize())
        return;
    QQuickWebEngineView* view = _autoScrollWebView;
    if (!view)
        return;
    int target = int(scrollY) + int(scaledContentSize(view->height() / AutoscrollStepFraction));
    if (target > height || m_pageShotRetries > 0) {
        // The page's bottom is where its end meets the view's: a move to 100
        // pixels above the content's end would stay at the bottom of any view
        // taller than that, and the page would never move between retries.
        const double bottom = qMax(0.0, height - scaledContentSize(view->height()));
        // With height 6500 and a 3200-pixel view at scale 1, bottom is 3300: even retries ask for
        // 6500, odd ones for 3200. The clamp to 0 covers pages shorter than the view.
        target = m_pageShotRetries % 2 == 0 ? int(height)
                                            : int(qMax(0.0, bottom - scaledContentSize(AutoscrollBottomOffset)));
    }
    scroll(target);
    scheduleCapture(m_pauses.autoscrollStepMs, [this, height] { scrollFirstCheck(height); });
}

// Judges the step made by scroll2End. A height that changed since then means new content, so the
// source is taken straight away; an unchanged height, or a retry in progress, sends the page to
// its end and leaves the verdict to scrollSecondCheck.
void Forensics::scrollFirstCheck(double stepHeight)
{
    const quint64 generation = captureGeneration;
    QPointer<Forensics> self(this);
    qInfo() << "scroll2End-3 getScrollAndHeight";
    if (!measureOrFinalize())
        return;
    if (m_pageShotCancelled) {
        qInfo() << " finalizeScrollAndShot --> _pageShotCancelled";
        finalizeScrollAndShot();
        return;
    }
    // The ordinary end of scrolling: with a maximum of 5, a retry count of 6 gets here. The
    // cancelled flag stays clear, so finalizeScrollAndShot can still expand the page.
    if (m_pageShotRetries > m_pageShotRetriesMax) {
        qInfo() << "finalizeScrollAndShot --> _pageShotRetries > _pageShotRetriesMax) --> _pageShotCancelled"
                << m_pageShotRetries << m_pageShotRetriesMax;
        finalizeScrollAndShot();
        return;
    }
    if (m_doDownload) {
        download(false);
        if (!self || captureGeneration != generation)
            return;
    }
    if (scrollHeight == stepHeight || m_pageShotRetries > 0) {
        scroll(scaledContentSize(scrollHeight));
        scheduleCapture(m_pauses.autoscrollBottomCheckMs, [this, stepHeight] { scrollSecondCheck(stepHeight); });
        return;
    }
    takeSource(QVariant::fromValue<QObject*>(_webViewLeft.data()), QVariant::fromValue<QObject*>(_webViewRight.data()),
               true, true);
    if (!self || captureGeneration != generation)
        return;
    setPageShotRetries(_contentChanged ? 0 : 1);
    doImageDuringScrollIfNeeded();
}

// Second look after the jump to the end and a further pause. Growth takes the source again; an
// equal height adds one retry, as from 2 to 3, and any other height, even a smaller one, sets the
// count to 0.
void Forensics::scrollSecondCheck(double stepHeight)
{
    const quint64 generation = captureGeneration;
    QPointer<Forensics> self(this);
    qInfo() << "scroll2End-4 getScrollAndHeight";
    if (m_pageShotCancelled) {
        finalizeScrollAndShot();
        return;
    }
    if (!measureOrFinalize())
        return;
    const double content = scaledContentSize(scrollHeight);
    if (content > stepHeight) {
        takeSource(QVariant::fromValue<QObject*>(_webViewLeft.data()),
                   QVariant::fromValue<QObject*>(_webViewRight.data()), true, true);
        if (!self || captureGeneration != generation)
            return;
    }
    setPageShotRetries(content == stepHeight ? m_pageShotRetries + 1 : 0);
    doImageDuringScrollIfNeeded();
}

// Decides between another scroll turn and an image. An image is due when the count of finished
// bands is at least one and differs from the images taken so far; otherwise scrolling goes on.
void Forensics::doImageDuringScrollIfNeeded()
{
    qInfo() << "doImageDuringScrollIfNeeded getScrollAndHeight";
    if (m_pageShotCancelled) {
        finalizeScrollAndShot();
        return;
    }
    if (!measureOrFinalize())
        return;
    if (m_rendererCrashed)
        return;
    // A band counts once content exists below it: 3000 pixels give 2999 / 3000 = 0, 3001 give 1
    // and 6001 give 2. The unfinished last band is left to the finalising pass.
    const int bands = (int(scaledContentSize(scrollHeight)) - 1) / _maxPageShotHeigth;
    if (bands < 1 || bands == m_imagesTaken) {
        scroll2End();
        return;
    }
    if (m_doExpand)
        expand();
    else
        expanderFinished();
}

// Puts the view on the band numbered by m_imagesTaken and schedules its image. Unlike in the
// scroll steps, a cancel here goes straight to restoreAfterPageShot, with _pageShotFinalizing set
// first, instead of through finalizeScrollAndShot.
void Forensics::autoScrollPageshot()
{
    qInfo() << "autoScrollPageshot getScrollAndHeight";
    if (m_pageShotCancelled) {
        _pageShotFinalizing = true;
        restoreAfterPageShot();
        return;
    }
    {
        const quint64 generation = captureGeneration;
        QPointer<Forensics> self(this);
        if (!getScrollAndHeight()) {
            if (self && captureGeneration == generation && m_pageShotCancelled) {
                _pageShotFinalizing = true;
                restoreAfterPageShot();
            }
            return;
        }
    }
    QQuickWebEngineView* view = _autoScrollWebView;
    if (!view)
        return;
    const int position = int(scaledContentSize(double(m_imagesTaken) * _maxPageShotHeigth));
    const double content = scaledContentSize(scrollHeight);

    if (!m_doScreenshots) {
        // The band is only counted.
        scheduleCapture(isFacebook ? AutoscrollSocialCountMs : m_pauses.autoscrollStepMs, [this] {
            if (m_pageShotCancelled) {
                _pageShotFinalizing = true;
                restoreAfterPageShot();
                return;
            }
            // Counting the band without an image lets doImageDuringScrollIfNeeded see it as done;
            // otherwise the loop would return to the same band.
            setImagesTaken(m_imagesTaken + 1);
            if (!_pageShotFinalizing) {
                scroll2End();
                return;
            }
            qDebug() << "autoScrollPageshot !_doScreenshots & _pageShotFinalizing --> restoreAfterPageShot " << true;
            restoreAfterPageShot();
        });
        return;
    }

    const int limit = _maxPageShotHeigth + _pageShotHeigthMargin;
    const int viewHeight = int(view->height());
    qInfo() << "autoScrollPageshot position" << position << "imagesTaken" << m_imagesTaken << "content" << content
            << "scroll" << scaledContentSize(scrollY);
    qInfo() << "viewHeight" << viewHeight << "_contentChanged" << _contentChanged;
    qInfo() << "viewHeight > _maxPageShotHeigth + _pageShotHeigthMargin" << viewHeight << " > " << limit;
    // A page that kept its first height gets a view to match: one of 1800 pixels is shown in a
    // view 1800 high, so no blank space is captured below it, while one above 3000 uses the full
    // 3200.
    if (!_contentChanged) {
        if (initialContenSize > _maxPageShotHeigth) {
            qInfo() << "initialContenSize > maxPageShotHeigth"
                    << "autoScrollWebView setHeight maxPageShotHeigth + pageShotHeigthMargin";
            view->setHeight(limit);
        } else {
            qInfo() << "initialContenSize <= maxPageShotHeigth"
                    << "autoScrollWebView setHeight initialContenSize";
            view->setHeight(initialContenSize);
        }
    } else if (viewHeight > limit) {
        qInfo() << "viewHeight > maxPageShotHeigth+ pageShotHeigthMargin"
                << "autoScrollWebView setHeight maxPageShotHeigth+pageShotHeigthMargin";
        view->setHeight(limit);
    }
    const double shown = view->height();
    // For the last band the view shrinks to the rest of the content plus the overlap: content
    // 10000 and position 9000 give 200 + 1000 = 1200, so the image runs from 8800 to the end. The
    // last condition rules out a height of zero or less.
    if (bottomReached && content < position + shown && _pageShotHeigthMargin + content - position > 0) {
        qInfo() << "scroll + viewHeight > contentHeight"
                << "autoScrollWebView setHeight contentHeight - scroll + pageShotHeigthMargin";
        view->setHeight(_pageShotHeigthMargin + content - position);
    }
    scroll(position);
    scheduleCapture(m_pauses.autoscrollStepMs, [this] {
        if (!captureContextValid())
            return;
        if (m_pageShotCancelled) {
            _pageShotFinalizing = true;
            restoreAfterPageShot();
            return;
        }
        workflow->execute(url().toString(), _autoScrollWebView);
        scheduleCapture(AutoscrollBeforeShotMs, [this] { autoScrollBandImage(); });
    });
}

// Takes the image for the position set by autoScrollPageshot and chooses the next step: back to
// scroll2End while the page is still being scrolled, or, when finalising, either another band or
// restoreAfterPageShot.
void Forensics::autoScrollBandImage()
{
    if (!captureContextValid())
        return;
    qInfo() << "autoScrollPageshot-1 getScrollAndHeight";
    auto end = [this] {
        _pageShotFinalizing = true;
        restoreAfterPageShot();
    };
    if (m_pageShotCancelled) {
        end();
        return;
    }
    const quint64 generation = captureGeneration;
    QPointer<Forensics> self(this);
    if (!getScrollAndHeight()) {
        if (self && captureGeneration == generation && m_pageShotCancelled)
            end();
        return;
    }
    QQuickWebEngineView* view = _autoScrollWebView;
    if (!view)
        return;
    qInfo() << "autoScrollWebView heigth during screenshot  " << view->height() << _pageShotFinalizing << bottomReached;
    QImage image = getScreenShot(view, true);
    if (!self || !acceptScreenshot(image, generation) || m_rendererCrashed || !_autoScrollWebView)
        return;

    // When finalising after an image that already ran past the content's end, this image is not
    // delivered, as the page's bottom is in the earlier one.
    if (!(_pageShotFinalizing && bottomReached)) {
        bottomReached = false;
        qInfo() << "AutoScrollPageshot AddScreenshot pageShotFinalizing Pageshot imagesTaken false";
        qInfo() << "screenshot heigth " << image.height() << "scroll pos" << scaledContentSize(scrollY)
                << "content height" << scaledContentSize(scrollHeight);
        qInfo() << "taking Pageshot in autoScrollPageshot " << m_imagesTaken;
        QImage captioned = Image::addImageMeta(image, _pageShotFinalizing, m_imagesTaken, session, url().toString());
        const double ratio = view->window() ? view->window()->effectiveDevicePixelRatio() : 1.0;
        // Image heights are in device pixels: at ratio 2, 6400 become 3200, which can be compared
        // with the scroll position.
        const double delivered = captioned.height() / ratio;
        deliverImage(captioned, m_imagesTaken, false);
        if (!self || captureGeneration != generation)
            return;
        if (scaledContentSize(scrollY) + delivered > scaledContentSize(scrollHeight))
            bottomReached = true;
        setImagesTaken(m_imagesTaken + 1);
        if (!_pageShotFinalizing) {
            scroll2End();
            return;
        }
    } else {
        bottomReached = false;
    }
    // Finalising repeats until the images cover the content: with four taken, 10000 pixels are
    // within 12000 and the capture ends, while a page that has expanded to 13000 needs a fifth.
    if (scaledContentSize(scrollHeight) <= double(m_imagesTaken) * _maxPageShotHeigth || m_pageShotCancelled) {
        qDebug() << "restoreAfterPageShot --> imagesTaken * _maxPageShotHeigth >= "
                    "scaledContentSize(_autoScrollWebView->contentsSize; restoreAfterPageShot";
        restoreAfterPageShot();
    } else {
        qDebug() << "finalizeScrollAndShot --> _imagesTaken * _maxPageShotHeigth >= scaledContentSize(ScrollHeight) ";
        finalizeScrollAndShot();
    }
}

// Starts the finalising pass and can be called again for each remaining band, since finalizeSent
// is set by sendFinalizeCallback and not here. A cancelled capture skips the expansion.
void Forensics::finalizeScrollAndShot()
{
    qInfo() << "_pageShotFinalizing = true --> finalizeScrollAndShot";
    if (finalizeSent)
        return;
    _pageShotFinalizing = true;
    if (m_doExpand && !m_pageShotCancelled)
        expand();
    else
        expanderFinished();
}
