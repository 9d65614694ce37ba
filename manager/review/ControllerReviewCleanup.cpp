// The removal of a reviewed acquisition's unpacked copy, and the refusal of
// commands while it runs.

#include "manager/control/KalventController.h"

#include "core/records/Storage.h"
#include "manager/review/ReviewCleanup.h"

#include <QDebug>
#include <QFutureWatcher>
#include <QtConcurrentRun>

void KalventController::setReviewCleanupInProgress(bool value)
{
    if (value == m_reviewCleanupInProgress)
        return;
    m_reviewCleanupInProgress = value;
    emit reviewCleanupInProgressChanged();
}

void KalventController::reportReviewCleanupFailure()
{
    setStatus(tr("Acquisition Review Cleanup Failed"));
    callView("showMessage", tr("CLEANUP ERROR"),
             tr("Acquisition review files could not be cleaned up. Please close the application and try again."));
}

// True tells the caller to stop; the user has then already been informed about a running cleanup.
bool KalventController::rejectIfReviewCleanupRunning(const QString& command)
{
    if (rejectIfCaseFileBusy(command))
        return true;
    if (!m_reviewCleanupInProgress)
        return false;
    qWarning().noquote() << "Blocked operation while acquisition review cleanup is running" << command;
    setStatus(tr("Finishing Acquisition Review"));
    callView("closeSpinner");
    callView("showMessage", tr("PLEASE WAIT"),
             tr("Acquisition review cleanup is still in progress. Please try again shortly."));
    return true;
}

// Captures the paths now, on the calling thread, and leaves the removal to a worker.
void KalventController::cleanUpAfterReview()
{
    if (m_reviewCleanupInProgress) {
        qWarning() << "Acquisition review cleanup is already running";
        return;
    }
    const ReviewCleanupPaths paths = ReviewCleanupPaths::capture(m_storage.data());
    // Dropped first, so that after invalid paths no older job is left for a retry. openAcuisition
    // then reports the failure instead of starting one.
    m_reviewCleanupJob = nullptr;
    if (!paths.valid) {
        m_reviewCleanupFailed = true;
        reportReviewCleanupFailure();
        return;
    }
    qInfo().noquote() << "Acquisition review cleanup scheduled"
                      << "directory" << paths.acquisitionDirectory;
    const QSharedPointer<Storage> storage = m_storage;
    // The plan is made inside the job, so a retry lists afresh what is still there, against the
    // same captured paths. The shared pointer keeps the storage alive until then.
    m_reviewCleanupJob = [paths, storage] {
        // The copies of a review that ended without removing them (killed) go
        // with its end; a review that still runs keeps its own.
        for (const QString& path : storage->RemoveEndedRuns())
            qWarning().noquote() << "A temporary copy of an ended run could not be removed:" << path;
        const ReviewCleanupPlan plan = ReviewCleanup::createPlan(paths);
        return plan.valid && ReviewCleanup::executePlan(plan);
    };
    startReviewCleanup();
}

// Starts the stored job, for the first time or as a retry, and does nothing while one is running
// or when none is stored.
void KalventController::startReviewCleanup()
{
    if (m_reviewCleanupInProgress || !m_reviewCleanupJob)
        return;
    m_reviewCleanupFailed = false;
    const quint64 generation = ++m_reviewCleanupGeneration;
    const std::function<bool()> job = m_reviewCleanupJob;
    m_reviewCleanupFuture = QtConcurrent::run(job);
    setReviewCleanupInProgress(true);
    auto* watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher, generation] {
        bool result = false;
        try {
            result = watcher->result();
        } catch (...) {
            qCritical() << "Acquisition review cleanup failed unexpectedly";
            watcher->deleteLater();
            if (generation == m_reviewCleanupGeneration) {
                m_reviewCleanupFailed = true;
                setReviewCleanupInProgress(false);
                reportReviewCleanupFailure();
            }
            return;
        }
        watcher->deleteLater();
        // Only the most recent start may change the shared state.
        if (generation != m_reviewCleanupGeneration)
            return;
        // Set before the progress signal goes out, so its receivers see the outcome. After a
        // success the job is dropped; after a failure it stays for the retry in openAcuisition.
        m_reviewCleanupFailed = !result;
        if (result) {
            m_reviewCleanupJob = nullptr;
            setReviewCleanupInProgress(false);
        } else {
            setReviewCleanupInProgress(false);
            reportReviewCleanupFailure();
        }
    });
    // Attached after connecting, as the job may already be done and its finished signal would
    // otherwise be missed.
    watcher->setFuture(m_reviewCleanupFuture);
}
