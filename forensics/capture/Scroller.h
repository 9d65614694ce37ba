#pragma once

#include "core/records/Enums.h"
#include "velmo_forensics_export.h"

#include <QElapsedTimer>
#include <QFuture>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QWaitCondition>

#include <atomic>

class QQuickItemGrabResult;
class QQuickWebEngineView;
class SessionInfo;
class Storage;

// Drives one web view through a full-page shot: measures the page's content
// height, resizes and scrolls the view, grabs each position, captions the image
// and hands it to a job of the global thread pool that lays every image, in the
// order taken, into "<capture folder>/PDF/<evidence id>-Pageshots-A4.pdf" (of a
// side of the split window: "-Pageshots-Left-A4.pdf", "-Pageshots-Right-A4.pdf").
// Interface thread only (but for the PDF job); every wait is a nested event loop
// that `cancel` ends at once.
class VELMO_FORENSICS_EXPORT Scroller : public QObject
{
    Q_OBJECT
public:
    // `folder`: the capture folder, the current evidence's folder when empty (its
    // "PDF" folder is made, one level). Without a view the scroller is stopped
    // from the start and writes nothing.
    Scroller(Storage* storage, SessionInfo* session, QQuickWebEngineView* view, QObject* parent, QString folder,
             bool initialise, Enums::SideTypes side = Enums::SideTypes::NoSide);
    // The view is the parent; the evidence folder; measured at once.
    Scroller(Storage* storage, SessionInfo* session, QObject* view);
    // Waits for the PDF job.
    ~Scroller() override;

    // First measurement: the larger of the view's height and contents height,
    // then the page's own report.
    void initialize();
    // Re-measures the content height from the page after `delayMs`.
    void getContentSize(int delayMs);
    // Scrolls the page to `y` and waits until the page reports where it stands
    // once it has drawn that position (a page at its end that cannot reach `y`
    // reports where it stopped).
    void scroll(const int& y);
    // Resizes the view, re-measures and scrolls to the top.
    void setHeight(const int& h);
    // One captioned grab, queued for the PDF: `index + 2` is the page number in
    // the caption; `stable` waits for a settled page; `remainder` keeps only the
    // bottom rows (-1: the whole image). Null when the grab failed.
    QImage take(const int& index, const bool& stable, const QString& url, const bool& last, const int& remainder);
    // A single grab, without caption or queue.
    QImage take();
    void startTakeSequence(quint64 token, bool stable);
    void requestNextGrab(quint64 token);
    void finishTakeSequence(quint64 token, const QImage& img);
    // Ends every wait at once; nothing more is grabbed.
    void cancel();
    // No more images come; waits until the PDF job has ended.
    void waitForFinished();

    QString pdfFilePath() const { return pdfPath; }

    int contentHeight = 0; // last measured content height, view pixels
    // The page's own vertical scroll offset in CSS pixels, from its last report
    // (every measurement and scroll asks for one); -1 before the first. The
    // view's scroll position is not used: under GPU compositing the engine
    // never updates it.
    int pageScrollY = -1;
    bool stopped = false;                // cancelled, a deadline passed, or no view
    bool aborted = false;                // cancelled: no more grabs
    std::atomic<bool> pdfWritten{false}; // valid once waitForFinished returned

signals:
    void javaScriptConsoleMessage();
    void scrolled();
    void imageAdded();
    void takeSequenceFinished(quint64 token, QImage img);

private:
    void runPdfJob(const QString& path);
    // Takes the page's position report ("<marker>@<y>"); false for any other message.
    bool readPosition(const QString& message);
    // Moves the page to y and waits for its report (or the deadline).
    void waitForScroll(int y);
    QString evidenceId() const;

    QElapsedTimer sequenceClock;
    QImage lastImage;
    bool stableMode = false;
    quint64 sequenceToken = 0;
    quint64 grabToken = 0;
    SessionInfo* captureSession = nullptr; // not owned
    QPointer<QQuickWebEngineView> captureView;
    QFuture<void> pdfJob;
    QMutex queueMutex;
    QWaitCondition imagesQueued;
    QList<QImage> pendingImages; // append-only; under queueMutex
    bool noMoreImages = false;   // under queueMutex
    QString consoleMarker = QStringLiteral("qxv");
    QString pdfPath;
    QList<QSharedPointer<QQuickItemGrabResult>> grabsInFlight;
};
