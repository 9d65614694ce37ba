/*
 * Scrolls a web view, grabs its picture and writes the grabs to a PDF on a worker thread.
 * Scrolling and measuring run scripts and block in nested event loops until the page answers with
 * marked console messages or a deadline passes. A take grabs the view and queues the captioned
 * image; the worker, started by the constructor, appends the images in order until waitForFinished
 * marks the end. The queue and its end flag are guarded by queueMutex. A deadline sets stopped,
 * which ends scrolling but not takes, while cancel sets aborted as well and ends both.
 */
#include "forensics/capture/Scroller.h"

#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/util/CheckedSaveFile.h"
#include "core/util/PageshotPdfFlow.h"
#include "forensics/capture/Image.h"
#include "forensics/capture/WebEngineView.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QMutexLocker>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <limits>

namespace {

// The limits nest: a stable take stops comparing after 2999 ms, within its 5000 ms limit, and the
// 1500 ms watchdog of a grab lies within the 2000 ms of a plain take.
constexpr int ScrollerDeadlineMs = 300000;
constexpr int ScrollerStableTakeMs = 5000;
constexpr int ScrollerTakeMs = 2000;
constexpr int ScrollerSettleMs = 2999;
constexpr int ScrollerGrabRetryMs = 16;
constexpr int ScrollerGrabWatchdogMs = 1500;
constexpr int ScrollerSingleGrabMs = 5000;
// Marker of the page's report of its vertical scroll offset, after the content marker.
const char ScrollerPositionMark = '@';
// A page that draws no frames (hidden, throttled) still reports its position after this long.
constexpr int ScrollerReportFallbackMs = 1000;

} // namespace

Scroller::Scroller(Storage* storage, SessionInfo* session, QQuickWebEngineView* view, QObject* parent, QString folder,
                   bool initialise, Enums::SideTypes side)
    : QObject(parent), captureSession(session), captureView(view)
{
    const QString captureFolder = folder.isEmpty() && storage ? storage->EvidenceDirectory() : folder;
    const QString pdfFolder = captureFolder + QLatin1String("/PDF");
    QDir().mkdir(pdfFolder);
    // Each side of the split window has its own: the other's shot never writes over it.
    pdfPath = Storage::PageshotDocument(captureFolder, evidenceId(), side);

    // Without a view no worker starts; the ready future lets waitForFinished return at once.
    if (!view) {
        stopped = true;
        pdfJob = QtFuture::makeReadyFuture();
        return;
    }
    connect(view, &QObject::destroyed, this, &Scroller::cancel);
    const QString path = pdfPath;
    // The job uses this object's members until it ends, so the object must outlive it; the
    // destructor waits for that reason.
    pdfJob = QtConcurrent::run(QThreadPool::globalInstance(), [this, path] { runPdfJob(path); });
    if (initialise)
        initialize();
}

Scroller::Scroller(Storage* storage, SessionInfo* session, QObject* view)
    : Scroller(storage, session, qobject_cast<QQuickWebEngineView*>(view), view, QString(), true)
{}

Scroller::~Scroller()
{
    waitForFinished();
    for (const QSharedPointer<QQuickItemGrabResult>& grab : std::as_const(grabsInFlight))
        ItemGrab::keepUntilReady(grab);
}

// Tells whether the message is a position report, not whether it was usable. With a marker M,
// "M@250" sets pageScrollY to 250, while "M@x" changes nothing and still returns true, so that it
// is not read as a height.
bool Scroller::readPosition(const QString& message)
{
    if (!message.startsWith(consoleMarker + QLatin1Char(ScrollerPositionMark)))
        return false;
    bool ok = false;
    const int y = message.mid(consoleMarker.size() + 1).toInt(&ok);
    if (ok && y >= 0)
        pageScrollY = y;
    return true;
}

QString Scroller::evidenceId() const
{
    return captureSession ? captureSession->evidenceId() : QString();
}

void Scroller::initialize()
{
    if (stopped || !captureView)
        return;
    contentHeight = qMax(int(captureView->height()), int(WebEngineViewGeometry::contentsHeight(captureView)));
    getContentSize(10);
}

// Other events, a cancel included, are handled while this call blocks, so stopped and the view
// have to be checked again afterwards.
void Scroller::getContentSize(int delayMs)
{
    if (stopped || !captureView)
        return;
    QObject scope; // ends the connections and the delayed step of this wait
    QEventLoop loop;
    QTimer deadline;
    deadline.setObjectName(QStringLiteral("pageshotContentSizeDeadline"));
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    connect(&deadline, &QTimer::timeout, &scope, [this, &loop] {
        // Turns later scrolls and measurements into no-ops, so that a page that has gone silent
        // costs one deadline and not one per step.
        stopped = true;
        qWarning() << "Scroller content-size timeout after" << ScrollerDeadlineMs << "ms; treating as end of pageshot"
                   << evidenceId() << "content" << contentHeight;
        loop.quit();
    });
    connect(captureView, &QQuickWebEngineView::javaScriptConsoleMessage, &scope,
            [this](QQuickWebEngineView::JavaScriptConsoleMessageLevel, const QString& message, int, const QString&) {
                qInfo() << "Scroller javaScriptConsoleMessage " << message;
                // The script logs the position first and the height second. Only the height
                // message ends the wait, so the position has been read by then. A height that is
                // not a positive int keeps the old contentHeight but ends the wait too.
                if (readPosition(message) || !message.startsWith(consoleMarker))
                    return;
                QString rest = message;
                rest.remove(consoleMarker);
                bool ok = false;
                const qlonglong height = rest.toLongLong(&ok);
                if (ok && height > 0 && height <= std::numeric_limits<int>::max())
                    contentHeight = int(height);
                emit javaScriptConsoleMessage();
            });
    connect(this, &Scroller::javaScriptConsoleMessage, &loop, &QEventLoop::quit);
    qDebug() << "timut" << delayMs;
    QTimer::singleShot(delayMs, &scope, [this, &loop] {
        if (captureView && !stopped)
            captureView->runJavaScript(
                QStringLiteral("console.log('%1%2' + Math.round(window.scrollY));"
                               "console.log('%1' + document.documentElement?.scrollHeight ?? -1)")
                    .arg(consoleMarker)
                    .arg(QLatin1Char(ScrollerPositionMark)));
        else
            loop.quit();
    });
    deadline.start(ScrollerDeadlineMs);
    loop.exec();
}

void Scroller::scroll(const int& y)
{
    if (stopped || !captureView || pageScrollY == y)
        return;
    qInfo() << "Scroller scroll to " << y << "scroll y" << pageScrollY << "content" << captureView->contentsSize()
            << "web heigth" << captureView->height();
    // The page may stop short of y, so pageScrollY holds the position reached. The height is
    // measured again because pages can grow while they are scrolled.
    waitForScroll(y);
    if (!stopped)
        getContentSize(10);
}

void Scroller::waitForScroll(int y)
{
    QObject scope;
    QEventLoop loop;
    QTimer deadline;
    deadline.setObjectName(QStringLiteral("pageshotScrollDeadline"));
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    connect(&deadline, &QTimer::timeout, &scope, [this, &loop, y] {
        stopped = true;
        qWarning() << "Scroller scroll timeout after" << ScrollerDeadlineMs << "ms; treating as end of pageshot"
                   << evidenceId() << "requested" << y << "actual" << pageScrollY << "content" << contentHeight;
        loop.quit();
    });
    // The page answers where it stands once it has drawn the move: two animation
    // frames later, or after the fallback when it draws none.
    connect(captureView, &QQuickWebEngineView::javaScriptConsoleMessage, &scope,
            [this](QQuickWebEngineView::JavaScriptConsoleMessageLevel, const QString& message, int, const QString&) {
                // Any position report ends the wait, even one that differs from y: on a page that
                // scrolls no further than 4200, a request for 5000 is answered with 4200.
                if (!readPosition(message))
                    return;
                qInfo() << "Scroller scrollPositionChanged " << pageScrollY;
                emit scrolled();
            });
    connect(this, &Scroller::scrolled, &loop, &QEventLoop::quit);
    QTimer::singleShot(10, &scope, [this, &loop, y] {
        if (!captureView || stopped) {
            loop.quit();
            return;
        }
        // Both the animation frames and the timeout lead to a report, and the flag lets only the
        // first through. A late second one could otherwise be taken for the answer to the next
        // scroll.
        captureView->runJavaScript(
            QStringLiteral("(function () { window.scrollTo({ left: 0, top: %1, behavior: 'instant' });"
                           " var reported = false;"
                           " function report() { if (reported) return; reported = true;"
                           " console.log('%2%3' + Math.round(window.scrollY)); }"
                           " requestAnimationFrame(function () { requestAnimationFrame(report); });"
                           " setTimeout(report, %4); })();")
                .arg(y)
                .arg(consoleMarker)
                .arg(QLatin1Char(ScrollerPositionMark))
                .arg(ScrollerReportFallbackMs));
    });
    deadline.start(ScrollerDeadlineMs);
    loop.exec();
}

void Scroller::setHeight(const int& h)
{
    if (stopped || !captureView)
        return;
    qInfo() << "Scroller setHeight to " << h << "web heigth" << captureView->height();
    captureView->setHeight(h);
    // The new height makes the page lay itself out again, so it gets 1000 ms before it is
    // measured.
    getContentSize(1000);
    scroll(0);
}

// Blocks until a grab sequence delivers a picture, then captions and queues it for the PDF. A null
// image means that nothing was queued.
QImage Scroller::take(const int& index, const bool& stable, const QString& url, const bool& last, const int& remainder)
{
    if (aborted || !captureView)
        return QImage();
    qInfo() << "Scroller take #" << index << "@" << pageScrollY;
    if (QThread::currentThread() != thread()) {
        qWarning() << "Scroller::take() called outside GUI thread";
        return QImage();
    }
    // A new token outdates earlier sequences: while 5 is current, grabs and timers started under 4
    // give up when they compare it.
    const quint64 token = ++sequenceToken;
    QImage result;
    bool finished = false;
    QEventLoop loop;
    QTimer outer;
    outer.setSingleShot(true);
    const QMetaObject::Connection finishedConnection =
        connect(this, &Scroller::takeSequenceFinished, &loop, [&](quint64 finishedToken, const QImage& img) {
            if (finishedToken != token)
                return;
            result = img;
            finished = true;
            loop.quit();
        });
    const QMetaObject::Connection outerConnection = connect(&outer, &QTimer::timeout, &loop, [&loop] {
        qWarning() << "Scroller::take() outer timeout";
        loop.quit();
    });
    startTakeSequence(token, stable);
    outer.start(stable ? ScrollerStableTakeMs : ScrollerTakeMs);
    // A sequence that cannot grab reports its result inside startTakeSequence. A quit sent before
    // the loop runs has no effect, so the loop is entered only while no result is there.
    if (!finished)
        loop.exec();
    disconnect(finishedConnection);
    disconnect(outerConnection);

    if (!finished || result.isNull() || aborted || !captureView) {
        qWarning() << "Scroller::take() failed or timed out";
        return QImage();
    }
    // Keeps the bottom rows: with 800 rows and a remainder of 150, rows 650 to 799 stay. The value
    // -1 keeps the whole image, as does a value out of range, with a warning.
    if (remainder != -1) {
        if (remainder >= 1 && remainder <= result.height())
            result = result.copy(0, result.height() - remainder, result.width(), remainder);
        else
            qWarning() << "Scroller::take(): invalid remainder =" << remainder
                       << "for image height =" << result.height();
    }
    QImage captioned = Image::addImageMeta(result, last, index + 1, captureSession, url);
    {
        QMutexLocker locker(&queueMutex);
        pendingImages.append(captioned);
        imagesQueued.wakeOne();
    }
    emit imageAdded();
    return captioned;
}

// A single grab that is neither captioned nor queued for the PDF.
QImage Scroller::take()
{
    if (!captureView || !captureView->window() || captureView->width() <= 0 || captureView->height() <= 0)
        return QImage();
    const QSharedPointer<QQuickItemGrabResult> grab =
        captureView->grabToImage(WebEngineViewGeometry::grabSize(captureView));
    if (!grab) {
        qWarning() << "grabToImage() could not be initiated";
        return QImage();
    }
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    bool ready = false;
    connect(grab.data(), &QQuickItemGrabResult::ready, &loop, [&] {
        ready = true;
        loop.quit();
    });
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(ScrollerSingleGrabMs);
    loop.exec();
    if (!ready) {
        qWarning() << "grabToImage() timed out";
        return QImage();
    }
    return grab->image();
}

void Scroller::startTakeSequence(quint64 token, bool stable)
{
    if (token != sequenceToken || aborted)
        return;
    stableMode = stable;
    lastImage = QImage();
    sequenceClock.restart();
    requestNextGrab(token);
}

// One round of a sequence. A plain take ends with the first picture; a stable one repeats until
// two grabs in a row are equal, so pictures A, B, B end it at the third.
void Scroller::requestNextGrab(quint64 token)
{
    if (token != sequenceToken)
        return;
    if (aborted || !captureView || !captureView->window() || captureView->width() <= 0 || captureView->height() <= 0) {
        qWarning() << "takeSequence: invalid item/window/size";
        finishTakeSequence(token, QImage());
        return;
    }
    const QSharedPointer<QQuickItemGrabResult> grab =
        captureView->grabToImage(WebEngineViewGeometry::grabSize(captureView));
    if (!grab) {
        qWarning() << "takeSequence: grabToImage() could not be initiated";
        finishTakeSequence(token, lastImage);
        return;
    }
    const quint64 grabNumber = ++grabToken;
    // Shared by the answer and the watchdog. After an answer in stable mode this grab stays the
    // newest until the retry starts the next one, and the flag keeps the watchdog from ending the
    // take in that gap.
    auto answered = std::make_shared<bool>(false);
    // Keeps the result object alive until its ready signal, since the local pointer ends with this
    // method.
    grabsInFlight.append(grab);
    QQuickItemGrabResult* raw = grab.data();
    connect(raw, &QQuickItemGrabResult::ready, this, [this, raw, token, grabNumber, answered] {
        QImage image;
        // Found by address, because a shared pointer captured in a connection of the very object
        // it owns would keep that object alive.
        for (qsizetype i = 0; i < grabsInFlight.size(); ++i) {
            if (grabsInFlight.at(i).data() == raw) {
                image = raw->image();
                // Released after its own signal has been delivered.
                QTimer::singleShot(0, this, [finished = grabsInFlight.takeAt(i)] {});
                break;
            }
        }
        // Comes after the removal above, so that outdated grabs leave the list too.
        if (token != sequenceToken || grabNumber != grabToken)
            return;
        *answered = true;
        if (!stableMode) {
            finishTakeSequence(token, image);
            return;
        }
        if (lastImage.isNull()) {
            lastImage = image;
        } else if (image == lastImage) {
            finishTakeSequence(token, image);
            return;
        } else {
            lastImage = image;
        }
        // A page with a running animation may never give two equal grabs, so the latest one is
        // accepted once the settling time is over.
        if (sequenceClock.elapsed() > ScrollerSettleMs)
            finishTakeSequence(token, lastImage);
        else
            QTimer::singleShot(ScrollerGrabRetryMs, this, [this, token] { requestNextGrab(token); });
    });
    QTimer::singleShot(ScrollerGrabWatchdogMs, Qt::PreciseTimer, this, [this, token, grabNumber, answered] {
        if (token != sequenceToken || grabNumber != grabToken || *answered)
            return;
        // Nothing grabbed yet: a slow renderer still gets its answer in, within
        // the take's own limit, instead of the take ending without an image.
        if (lastImage.isNull()) {
            qWarning() << "takeSequence: watchdog timeout, waiting on for the first grab";
            return;
        }
        qWarning() << "takeSequence: watchdog timeout";
        finishTakeSequence(token, lastImage);
    });
}

void Scroller::finishTakeSequence(quint64 token, const QImage& img)
{
    if (token == sequenceToken)
        emit takeSequenceFinished(token, img);
}

// The flags and tokens change before the signals, so whatever these wake sees the cancelled state.
// The null result carries the old token, the one a blocked take waits for; the other two signals
// release the loops of getContentSize and waitForScroll.
void Scroller::cancel()
{
    stopped = true;
    aborted = true;
    const quint64 token = sequenceToken;
    ++sequenceToken;
    ++grabToken;
    emit takeSequenceFinished(token, QImage());
    emit javaScriptConsoleMessage();
    emit scrolled();
}

void Scroller::waitForFinished()
{
    {
        // Set under the lock, so that the worker cannot test the flag, miss the wake-up and then
        // wait for good. Images already queued are still processed before the job ends.
        QMutexLocker locker(&queueMutex);
        noMoreImages = true;
        imagesQueued.wakeAll();
    }
    emit imageAdded();
    pdfJob.waitForFinished();
}

void Scroller::runPdfJob(const QString& path)
{
    // Published only whole: a PDF that the file system takes in part is no page shot.
    CheckedSaveFile file(path, CheckedSaveFile::Content::Evidence);
    if (!file.open()) {
        qWarning() << "Cannot create the scroller PDF:" << path << file.errorString();
        return;
    }
    QPdfWriter writer(&file.device());
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Point, QMarginsF(0, 0, 0, 0)));
    QPainter painter(&writer);
    PageshotPdfFlow flow;
    flow.writer = &writer;
    flow.painter = &painter;
    flow.offsetY = 0;
    for (qsizetype i = 0;; ++i) {
        QImage image;
        {
            QMutexLocker locker(&queueMutex);
            // Tested again after each wake-up, as a wait can end without a new image. The end flag
            // counts only when the queue is used up: with three images queued, it is looked at
            // when i is 3.
            while (pendingImages.size() <= i) {
                if (noMoreImages)
                    goto allAppended;
                imagesQueued.wait(&queueMutex);
            }
            // Copied under the lock, which is then released: a QImage shares its pixels, so the
            // copy is cheap and the slow drawing does not hold up a take.
            image = pendingImages.at(i);
        }
        if (!flow.append(image)) {
            qWarning() << "Cannot append scroller image to PDF:" << path;
            return;
        }
    }
allAppended:
    // Ending the painter completes the PDF document, so it has to come before the commit.
    if (!painter.end()) {
        qWarning() << "Cannot finish the scroller PDF:" << path;
        return;
    }
    if (!file.commit()) {
        qWarning() << "Cannot save the scroller PDF:" << path << file.errorString();
        return;
    }
    // Set by the worker as its last step, so it is settled only once waitForFinished has returned.
    pdfWritten = true;
}
