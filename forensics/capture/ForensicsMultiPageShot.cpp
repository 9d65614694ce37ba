// The multi-page shot: 3000-pixel pages advancing by 2900 pixels, the last one
// shrunk to end at the bottom of the content, after a wait that makes sure the
// page follows scroll commands at all.

#include "forensics/capture/Forensics.h"
#include "forensics/capture/Image.h"

#include <QDebug>
#include <QTimer>

namespace {

constexpr int MultiPageHeight = 3000;
constexpr int MultiPageAdvance = 2900;
// Each page repeats the last 100 pixels of the page before it. The position formula in
// multiPageShot takes this off once per page, so page 2 starts at 2 * 3000 - 2 * 100 = 5800, which
// is twice the advance.
constexpr int MultiPageOverlap = MultiPageHeight - MultiPageAdvance;
constexpr int MultiPageFirstImageMs = 300;

} // namespace

// Sets up one page and leaves the grab to multiPageImage, which calls back here with the next
// number, so the pages follow each other through timers. Numbers count from 0, and number == total
// marks the last page. The content is measured again for each page, so a document that grows or
// shrinks on the way moves the point where the shot ends. If getScrollAndHeight returns false,
// nothing more is scheduled.
void Forensics::multiPageShot(const int& number, const int& total)
{
    qInfo() << "multiPageShot " << number << total;
    if (!getScrollAndHeight()) {
        qInfo() << "multiPageShot return !getScrollAndHeight()";
        return;
    }
    QQuickWebEngineView* view = _autoScrollWebView;
    if (!view)
        return;
    // The parameters are references and may point into a caller that has returned by the time a
    // timer fires, so the lambdas must capture these copies.
    const int pageNumber = number;
    const int lastPage = total;
    // A view that is not yet at page height goes to waitForResponsiveness, which resizes it and
    // comes back here. The total != number part lets the shrunk last page through: without it, its
    // smaller height would send it back to be enlarged again.
    if (view->height() != _maxPageShotHeigth && total != number) {
        qInfo() << "multiPageShot going to waitForResponsiveness if (webView->height() != maxPageShotHeigth && "
                   "totalPages != number"
                << view->height() << _maxPageShotHeigth << total << number;
        QTimer::singleShot(m_pauses.multiPageMoveWaitMs, this,
                           [this, pageNumber, lastPage] { waitForResponsiveness(pageNumber, lastPage, 2); });
        return;
    }
    qInfo() << "real scroll " << scaledContentSize(scrollY);
    if (number > 0) {
        const double contentHeight = scaledContentSize(scrollHeight);
        // With a scale and zoom of 1 and content 7000 high, page 1 covers 2900 to 5900 and fits.
        // Page 2 starts at 5800 and would end at 8800, so only 1200 remain: the view shrinks to
        // 1200, and the scroll to 7000 is clamped by the browser to 5800, with no gap and no
        // repeated bottom.
        const int position =
            int(scaledContentSize(double(number) * MultiPageHeight - double(number) * MultiPageOverlap));
        if (position + MultiPageHeight <= contentHeight) {
            qInfo() << "setting scroll " << position;
            scroll(position);
        } else {
            const int remaining = int(contentHeight - position);
            qInfo() << "setting scroll " << contentHeight;
            qInfo() << "checking if last and need to resize ScrollHeight == _maxPageShotHeigth && ScrollHeight != "
                       "newHeigth"
                    << view->height() << _maxPageShotHeigth << remaining;
            if (view->height() == _maxPageShotHeigth && remaining != view->height()) {
                qInfo() << "ScrollHeight != newHeigth ebView->setHeight(newHeigth); "
                        << "contentSizeHeight" << contentHeight << "scrollheight"
                        << "newScroll" << position << "newHeigth" << remaining;
                if (remaining >= 1)
                    view->setHeight(remaining * zoomFactor);
                else
                    qInfo() << "NOT setting control heigth " << remaining;
                scroll(int(contentHeight));
                qInfo() << "call multiPageShot tot num " << total << " " << number << " replacing total tu number";
                // Passing the page number twice turns this page into the last one. Once the view
                // has shrunk it no longer has the full height, so the second pass skips this
                // branch and reaches the grab.
                QTimer::singleShot(m_pauses.multiPageMoveWaitMs, this,
                                   [this, pageNumber] { multiPageShot(pageNumber, pageNumber); });
                return;
            }
            scroll(int(contentHeight));
        }
    }
    // scroll only sends a script to the page, so the grab is delayed to let the page move and draw
    // first.
    QTimer::singleShot(m_pauses.multiPageMoveWaitMs, this,
                       [this, pageNumber, lastPage] { multiPageImage(pageNumber, lastPage); });
}

void Forensics::multiPageImage(int number, int total)
{
    QImage image = getScreenShot(_autoScrollWebView, false);
    const QString address = url().toString();
    // Read after the grab, because getScreenShot runs a nested event loop in which the view can
    // change.
    QQuickWebEngineView* view = _autoScrollWebView;
    if (total == number) {
        qInfo() << "totalPages == number";
        qInfo() << "finished setting control heigth to intial " << savedViewSize.height();
        // The size is valid only if waitForResponsiveness stored one. Otherwise the view was not
        // enlarged for pages, and there is nothing to give back.
        if (view && savedViewSize.isValid()) {
            view->setHeight(savedViewSize.height());
            view->setWidth(savedViewSize.width());
        }
        scroll(0);
        qDebug() << "takeSource(QVariant::fromValue(_webViewLeft),QVariant::fromValue(_webViewRight), true, true); 5";
        // The source is taken once, with the last page. takeSource blocks until the engine answers
        // or the wait ends, so on success pageSource is filled before the image with the final
        // flag goes out.
        takeSource(QVariant::fromValue<QObject*>(_webViewLeft.data()),
                   QVariant::fromValue<QObject*>(_webViewRight.data()), true, true);
        QImage captioned = Image::addImageMeta(image, true, number, session, address);
        qInfo() << "taking Pageshot totalPages == number " << number;
        qInfo() << "real scroll " << scaledContentSize(scrollY)
                << (view ? scaledContentSize(view->scrollPosition().y()) : 0.0);
        deliverImage(captioned, number, true);
        return;
    }
    qInfo() << "taking Pageshot totalPages != number " << number;
    qInfo() << "real scroll " << scaledContentSize(scrollY)
            << (view ? scaledContentSize(view->scrollPosition().y()) : 0.0);
    QImage captioned = Image::addImageMeta(image, false, number, session, address);
    deliverImage(captioned, number, false);
    // Goes on only after this page was delivered, so images leave in page order.
    multiPageShot(number + 1, total);
}

// Probes whether the page obeys scroll commands by moving it to y and comparing the measured
// offset. The first pass enlarges the view and scrolls to 2; later passes step down to 0, where
// page shooting starts. It reschedules itself until 0 is confirmed or getScrollAndHeight returns
// false.
void Forensics::waitForResponsiveness(const int& number, const int& total, const int& y)
{
    qInfo() << "WaitForResponsiveness";
    if (!getScrollAndHeight()) {
        qInfo() << "WaitForResponsiveness !getScrollAndHeight()";
        return;
    }
    QQuickWebEngineView* view = _autoScrollWebView;
    if (!view)
        return;
    const int pageNumber = number;
    const int lastPage = total;
    if (view->height() != _maxPageShotHeigth) {
        // The size the shot gives back at its end.
        savedViewSize = view->size();
        view->setHeight(_maxPageShotHeigth);
        scroll(2);
        qInfo() << "WaitForResponsiveness repeat scroll(2);";
        QTimer::singleShot(m_pauses.multiPageMoveWaitMs, this,
                           [this, pageNumber, lastPage] { waitForResponsiveness(pageNumber, lastPage, 2); });
        return;
    }
    // Both sides are scaled and rounded, since a browser can report fractional offsets that would
    // never compare equal to a whole target.
    const int wanted = qRound(scaledContentSize(y));
    const int position = qRound(scaledContentSize(scrollY));
    if (wanted == position && wanted == 0) {
        qInfo() << "y == scaledContentSize(ScrollY) && y == 0 startting page shotting";
        QTimer::singleShot(MultiPageFirstImageMs, this,
                           [this, pageNumber, lastPage] { multiPageShot(pageNumber, lastPage); });
    } else if (position == wanted) {
        // The page followed, so the target moves one closer to the top: 2, then 1, then 0.
        // Reaching 0 this way proves that the page really moved and did not merely rest at the
        // top.
        const int next = y - 1;
        scroll(next);
        qInfo() << "WaitForResponsiveness repeat scroll(y-1);";
        QTimer::singleShot(m_pauses.multiPageResponsivenessStepMs, this,
                           [this, pageNumber, lastPage, next] { waitForResponsiveness(pageNumber, lastPage, next); });
    } else {
        // The page is not where it was sent, so a different target is tried. If it still reports 0
        // for a target of 2, the next target is 3, and the descent begins once the two agree.
        const int next = y + 1;
        scroll(next);
        qInfo() << "WaitForResponsiveness repeat scroll(y+1);";
        QTimer::singleShot(m_pauses.multiPageResponsivenessStepMs, this,
                           [this, pageNumber, lastPage, next] { waitForResponsiveness(pageNumber, lastPage, next); });
    }
}
