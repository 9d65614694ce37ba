// Opening a finished acquisition for review: its sealed packages are unpacked
// into the acquisition folder on a worker, then the browser starts in the
// review role.

#include "manager/control/KalventController.h"

#include "core/archive/ArchiveRecoveryReport.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/sealing/ActionAudit.h"
#include "manager/cases/CaseTableModel.h"
#include "manager/control/FutureWait.h"
#include "manager/review/ReviewExtraction.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QJsonObject>
#include <QtConcurrentRun>

// Runs in one of two ways. While an earlier review's cleanup is running, or has to be retried, the
// request is queued and resumeQueuedReviewOpen calls this method again once the cleanup ends.
// Otherwise it unpacks on a worker, waits for it, and starts the browser only if the extraction
// succeeded and was not cancelled. Each path that ends without a browser or a queued request
// closes the spinner.
void KalventController::openAcuisition(const QString& pass)
{
    auditAction(QStringLiteral("openAcuisition"), QStringLiteral("requested"));
    if (m_integrity->busy()) {
        callView("closeSpinner");
        return;
    }
    bool queue = m_reviewCleanupInProgress;
    // A failed cleanup without a job had no valid paths to work on, so there is nothing to retry
    // and the failure is reported again. With a job, it is started once more and this request
    // waits behind it.
    if (m_reviewCleanupFailed && !m_reviewCleanupInProgress) {
        if (!m_reviewCleanupJob) {
            callView("closeSpinner");
            reportReviewCleanupFailure();
            return;
        }
        qInfo() << "Retrying previous acquisition review cleanup";
        startReviewCleanup();
        queue = true;
    }
    if (queue) {
        // The first queued request stands; a second one, with its password, is dropped.
        if (m_reviewOpenQueued)
            return;
        setStatus(tr("Cleaning Up Previous Acquisition Review"));
        m_reviewOpenCancelled = false;
        m_reviewOpenQueued = true;
        const quint64 generation = ++m_reviewOpenGeneration;
        // The records may be deleted during the wait. The guarded pointers then turn null, and the
        // request is given up on resuming.
        const QPointer<Case> caseRecord = m_selectedCase.data();
        const QPointer<Acquisition> acquisition = m_selectedAcquisition.data();
        auto* watcher = new QFutureWatcher<bool>(this);
        connect(watcher, &QFutureWatcher<bool>::finished, this,
                [this, watcher, generation, caseRecord, acquisition, pass] {
                    resumeQueuedReviewOpen(watcher, generation, caseRecord, acquisition, pass);
                });
        watcher->setFuture(m_reviewCleanupFuture);
        return;
    }

    // The new generation makes any watcher of an earlier queued request stale, and clearing the
    // flag keeps an old cancel from stopping this run.
    m_reviewOpenQueued = false;
    ++m_reviewOpenGeneration;
    m_reviewOpenCancelled = false;
    Acquisition* acquisition = m_selectedAcquisition;
    if (!acquisition || !m_selectedCase || !m_storage) {
        qWarning() << "Acquisition review requires a selected case and acquisition";
        callView("closeSpinner");
        return;
    }
    // The case list reads acquisitions without their evidence; the review needs it.
    if (acquisition->evidences().isEmpty() && acquisition->mails().isEmpty() &&
        QFileInfo(m_storage->AcquisitionDbFile()).isFile()) {
        const QSharedPointer<AcquisitionDatabase> database =
            AcquisitionDatabase::create(m_storage->AcquisitionDbFile(), acquisition->uid(), 0, true);
        if (database->isReady())
            database->GetEvidences4Manager(acquisition, m_storage);
    }

    const auto uids = [](const QList<QObject*>& records) {
        QStringList ids;
        for (QObject* object : records) {
            if (auto* evidence = qobject_cast<Evidence*>(object))
                ids.append(evidence->uid());
        }
        return ids;
    };
    // The hooks are called from the worker. Status and evidence id are handed to the controller's
    // thread and block the worker until handled, so that thread must keep processing events while
    // it waits. The cancel flag is read directly from the worker.
    ReviewExtraction::Hooks hooks;
    hooks.cancelled = [this] { return m_reviewOpenCancelled.load(); };
    hooks.status = [this](const QString& text) {
        QMetaObject::invokeMethod(
            this, [this, text] { setStatus(text); }, Qt::BlockingQueuedConnection);
    };
    hooks.setEvidenceId = [this](const QString& id) {
        QMetaObject::invokeMethod(
            this, [this, id] { m_session->setEvidenceId(id); }, Qt::BlockingQueuedConnection);
    };
    // The worker writes into this local object, so the method must not return before the
    // extraction has finished.
    ReviewExtraction::Result result;
    QFuture<void> extraction =
        QtConcurrent::run(ReviewExtraction::run, m_storage.data(), acquisition->uid(), uids(acquisition->evidences()),
                          uids(acquisition->mails()), pass, hooks, &result);
    waitWithEvents(extraction);
    const bool reviewOk = result.reviewOk;
    const bool packagingWarnings = result.packagingWarnings;
    const QStringList& issues = result.issues;

    // Checked before the outcome: a cancel that comes after the last file was unpacked still
    // removes the copy instead of opening it.
    if (m_reviewOpenCancelled) {
        cleanUpAfterReview();
        callView("closeSpinner");
        return;
    }
    // A refusal goes before a password question. The view is told whether a password was already
    // refused, as opposed to none having been given.
    if (!reviewOk) {
        callView("closeSpinner");
        if (!result.refusal.isEmpty())
            callView("showMessage", tr("REVIEW REFUSED"), result.refusal);
        else if (result.password != ReviewExtraction::PasswordRequest::None)
            callView("askOpenPassword", result.password == ReviewExtraction::PasswordRequest::Refused);
        return;
    }
    // The cancel flag is not looked at again below, so the button goes before the browser starts.
    callView("disableSpinnerCancel");
    setStatus(tr("Browsing Acquisition"));
    if (packagingWarnings) {
        QString text = tr("This acquisition was packaged with warnings. Only available evidence and retained files "
                          "can be shown; the review may be incomplete. Original source files and packages have been "
                          "preserved. See %1 inside the acquisition ZIP for packaging details.")
                           .arg(ArchiveRecoveryReport::FileName);
        if (!issues.isEmpty())
            text += tr("\n\n%1 package extraction issue(s) occurred. Exact paths and reasons are recorded in the "
                       "application log.")
                        .arg(issues.size());
        callView("showMessage", tr("INCOMPLETE ACQUISITION REVIEW"), text);
    }
    startBrowser(QVariant::fromValue(acquisition), true);
}

// Continues a queued open after the cleanup. It goes on only if the request is still the latest
// one, the cleanup succeeded, and the same case and acquisition are still selected.
void KalventController::resumeQueuedReviewOpen(QFutureWatcher<bool>* watcher, quint64 generation,
                                               const QPointer<Case>& caseRecord,
                                               const QPointer<Acquisition>& acquisition, const QString& password)
{
    bool result = false;
    try {
        // Rethrows an exception that left the cleanup job.
        result = watcher->result();
    } catch (...) {
        qCritical() << "Acquisition review cleanup failed unexpectedly";
        watcher->deleteLater();
        if (generation == m_reviewOpenGeneration) {
            m_reviewOpenQueued = false;
            callView("closeSpinner");
        }
        return;
    }
    watcher->deleteLater();
    // A cancel or a newer open has raised the number, for example from 5 to 6, and has dealt with
    // the spinner itself.
    if (generation != m_reviewOpenGeneration)
        return;
    // The message about a failed cleanup comes from the cleanup's own watcher; here only the open
    // is dropped.
    if (!result || !m_reviewOpenQueued) {
        m_reviewOpenQueued = false;
        callView("closeSpinner");
        return;
    }
    // Must be cleared before the call below. If the cleanup's own handler has not run yet, that
    // call queues again, and a flag still set would make it return without doing so.
    m_reviewOpenQueued = false;
    if (m_reviewOpenCancelled || !caseRecord || !acquisition || caseRecord != m_selectedCase ||
        acquisition != m_selectedAcquisition) {
        callView("closeSpinner");
        return;
    }
    openAcuisition(password);
}

// Finds the acquisition by its ids, selects it in both tables as a user would, and opens it
// without a password. Every miss leaves the loop for the common warning at the end.
void KalventController::openAcquisitionById(const QString& caseId, const QString& acquisitionId)
{
    auditAction(QStringLiteral("openAcquisitionById"), QStringLiteral("requested"));
    QJsonObject details;
    details.insert(QStringLiteral("caseId"), caseId);
    details.insert(QStringLiteral("acquisitionId"), acquisitionId);
    ActionAudit::write(QStringLiteral("review_requested"), details);
    if (m_integrity->busy() || m_caseFiles->busy()) {
        callView("closeSpinner");
        return;
    }
    if (m_caseTable && m_acquisitionTable && !caseId.isEmpty() && !acquisitionId.isEmpty()) {
        const QList<QObject*> cases = m_caseTable->GetTableModel()->rows;
        for (int caseRow = 0; caseRow < cases.size(); ++caseRow) {
            auto* caseRecord = qobject_cast<Case*>(cases.at(caseRow));
            if (!caseRecord || caseRecord->internalId() != caseId)
                continue;
            if (!CaseTableModel::LoadAcquisitions(caseRecord, m_storage, m_session))
                break;
            Acquisition* target = nullptr;
            for (QObject* object : std::as_const(caseRecord->acquisitions())) {
                auto* acquisition = qobject_cast<Acquisition*>(object);
                if (acquisition && acquisition->uid() == acquisitionId && !acquisition->corrupted()) {
                    target = acquisition;
                    break;
                }
            }
            if (!target)
                break;
            selectCaseRow(caseRow);
            // Looked up only after the case row was selected. A target that is not listed gives
            // -1, which the selection check below has to catch.
            const int acquisitionRow = int(m_acquisitionTable->GetTableModel()->rows.indexOf(target));
            // Going through -1 makes the next value differ from the current one, even when that
            // row was already selected.
            setSelectedAcqRow(-1);
            setSelectedAcqRow(acquisitionRow);
            acquisitionChanged(acquisitionRow);
            // Opening works on the selection, not on the ids, so the selection must really be the
            // one asked for.
            if (m_selectedCase == caseRecord && m_selectedAcquisition == target) {
                qInfo().noquote() << "Opening acquisition review by ID" << caseId << acquisitionId;
                openAcuisition(QString());
                return;
            }
            break;
        }
    }
    qWarning().noquote() << "Acquisition review target is no longer available" << caseId << acquisitionId;
    callView("closeSpinner");
}

// A running extraction sees the flag through its hook, and openAcuisition then cleans up and
// closes the spinner. A queued open has no one waiting for it, so it is made stale and its spinner
// closed here.
void KalventController::cancelOpenAcquisition()
{
    auditAction(QStringLiteral("cancelOpenAcquisition"), QStringLiteral("requested"));
    m_reviewOpenCancelled = true;
    setStatus(tr("Cancelling Acquisition Review"));
    if (m_reviewOpenQueued) {
        ++m_reviewOpenGeneration;
        m_reviewOpenQueued = false;
        callView("closeSpinner");
    }
}
