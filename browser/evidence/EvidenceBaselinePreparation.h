#pragma once

#include "browser/evidence/EvidenceBaseline.h"

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSharedPointer>
#include <QSize>

#include <functional>

class QQuickItem;
class QQuickItemGrabResult;
class QTimer;
template <typename T> class QFutureWatcher;

// Prepares the baseline of one capture: checks that the recorded views still
// show their pages, waits for the page to settle (in batch mode for automatic
// cookie-consent handling to go quiet), grabs the picture and hands it over,
// evaluates the social pages on a worker, and completes exactly once, with the
// finished baseline or a reason code, then deletes itself. Lives on the
// interface thread.
class EvidenceBaselinePreparation : public QObject
{
    Q_OBJECT

public:
    using ResponseReaderFactory = std::function<SocialPostCapture::ResponseReader()>;
    using CurrentCheck = std::function<bool()>;
    using ImagePersistence = std::function<bool(QImage&, const EvidenceBaseline&)>;
    using Completion = std::function<void(QSharedPointer<const EvidenceBaseline>, const QString&)>;
    using ConsentCheck = std::function<bool()>;

    static constexpr int ConsentPollMs = 100;
    static constexpr int ImageTimeoutMs = 5000;
    static constexpr int SocialTimeoutMs = 60000;
    static constexpr int SnapshotTimeoutMs = 2500;
    // The longest wait for a view's load to end where the baseline awaits it.
    static constexpr int LoadEndWaitMs = 30000;

    // The picture is of the capture items alone, each grabbed in device pixels
    // and placed where the window shows it, on white between them: nothing that
    // the window draws over or around them is in it. A lone item is grabbed at
    // the target size unless its width or height is negative. A null region
    // takes the whole picture; a region is in the window's device pixels and
    // must lie within the items. With a settling time below 1 ms and no consent
    // check the capture step runs before this returns.
    static EvidenceBaselinePreparation* start(QObject* parent, EvidenceBaseline baseline,
                                              const QList<QQuickItem*>& captureItems, const QRect& region,
                                              const QSize& targetSize, ResponseReaderFactory readerFactory,
                                              CurrentCheck isCurrent, ImagePersistence persistImage,
                                              Completion completion, int settlingMs, ConsentCheck consentReady,
                                              int consentDeadlineMs);

    // Ends the preparation with the reason unless it has already ended.
    void cancel(const QString& reason);
    // The reason of an end whose picture could not be stored, which the
    // persistence has told as the capture's error.
    static constexpr char ImageNotStored[] = "image_persistence_failed";

    ~EvidenceBaselinePreparation() override;

private:
    using Evaluations = QList<SocialPostCapture::Evaluation>;

    explicit EvidenceBaselinePreparation(QObject* parent);

    // One item's grab and where its picture lies in the window, in device pixels.
    struct Grab
    {
        QSharedPointer<QQuickItemGrabResult> result;
        QPoint origin;
        bool ready = false;
    };
    using Items = QList<QPointer<QQuickItem>>;

    void capture(const Items& captureItems, const QRect& region, const QSize& targetSize,
                 const ResponseReaderFactory& readerFactory);
    // The recorded views still show their pages; a view still loading its
    // page, where the baseline awaits that, leaves `waiting` set.
    bool pagesShown(bool* waiting) const;
    void loadEnded();
    void advance();
    void unavailableSocial(const QString& reason);
    void documentChanged(const QString& reason);
    void pollConsent(const Items& captureItems, const QRect& region, const QSize& targetSize,
                     const ResponseReaderFactory& readerFactory);
    void consentDeadlinePassed(const Items& captureItems, const QRect& region, const QSize& targetSize,
                               const ResponseReaderFactory& readerFactory);
    void grabCompleted(const QRect& region);
    // The grabs as one picture, and where its corner lies in the window; null
    // when a grab gave none.
    QImage picture(QPoint* origin) const;
    void evaluationCompleted();
    void end(const QSharedPointer<const EvidenceBaseline>& result, const QString& reason);
    QString snapshotFile(const QString& side) const;

    EvidenceBaseline baseline;
    bool imageReady = false;
    bool socialReady = false;
    bool cancelled = false;
    bool completed = false;
    bool socialStored = false;
    Evaluations storedSocial;
    CurrentCheck isCurrent;
    ImagePersistence persistImage;
    Completion completion;
    QList<Grab> grabs;
    QList<QMetaObject::Connection> connections;
    bool finished = false;
    bool captureStarted = false;
    bool navigatedDuringCapture = false;
    QElapsedTimer settleTimer;
    // The capture step, taken again once a view's awaited load has ended.
    std::function<void()> captureAgain;
    QTimer* loadEndBound = nullptr;

    ConsentCheck consentReady;
    int settlingMs = 0;
    QTimer* consentPollTimer = nullptr;
    QFutureWatcher<Evaluations>* socialWatcher = nullptr;
};
