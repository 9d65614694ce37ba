// Case closure: the selected case is marked closed, archived, reported, time-
// stamped and packed into its final package, with every long step on the pool
// behind the busy pop-up and the case state rolled back on any failure.

#include "manager/control/KalventController.h"

#include "core/logging/LogName.h"
#include "core/records/FileInfo.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/HashInfo.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/sealing/ActionAudit.h"
#include "core/sealing/SealingPaths.h"
#include "core/services/ServiceSettings.h"
#include "core/util/DisplayText.h"
#include "manager/casefiles/CaseFolders.h"
#include "manager/cases/CaseClosure.h"
#include "manager/cases/CaseClosureJournal.h"
#include "manager/cases/CaseClosureRecovery.h"
#include "manager/cases/CasePackage.h"
#include "manager/cases/CaseStatePersistence.h"
#include "manager/cases/CaseTableModel.h"
#include "manager/control/FutureWait.h"
#include "manager/integrity/IntegrityFindings.h"
#include "manager/integrity/IntegrityVerifier.h"
#include "manager/settings/Configuration.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QTimeZone>
#include <QtConcurrentRun>

#include <algorithm>
#include <memory>

namespace {

// The cloud workspace's environment name, read for its end page.
const char* const closureCloudEnvironmentVariable = "QZ_CLOUD_ENV";

// The closed case as a finished interrupted closure left it: state, date and the
// archive and summary records read from the files beside the case folder.
void closureTakeRecoveredState(Case* closed, const CaseClosurePaths& paths)
{
    // If the database cannot be read, state and date stay as they were, but both file records are
    // still replaced. The case is their parent and deletes them.
    QString status;
    qint64 closureMs = 0;
    if (CaseStatePersistence::read(paths.caseDatabase, paths.caseId, &status, &closureMs)) {
        closed->setState(status);
        closed->setClosureDate(QDateTime::fromMSecsSinceEpoch(closureMs, QTimeZone::utc()));
    }
    closed->setArchive(new FileInfo(paths.caseFolder, closed));
    closed->setSummary(new FileInfo(QFileInfo(paths.summary), closed, false));
}

// The download limit for the viewer in milliseconds. A missing, non-numeric, zero or negative
// setting falls back to 300000, which is five minutes: "60000" gives 60000, while "abc" and "-5"
// both give 300000.
int closureViewerTimeoutMs()
{
    bool ok = false;
    const int value = ServiceSettings::value(ServiceSettings::CaseViewerDownloadTimeoutMs).toInt(&ok);
    return ok && value > 0 ? value : 300000;
}

// What stopped a closure on the pool, read once the closure's steps have ended.
struct ClosureStop
{
    // Guards reason, which pool threads write and the closing thread reads.
    QMutex lock;
    // The first reason reported; it stays empty when no step named one.
    QString reason;
};

} // namespace

// Runs one closure from its checks to its end. It first resolves any earlier interrupted closure,
// then refuses a case that is not open, not sealed or altered. Then it writes a journal, marks the
// case closed, archives, seals and packs it. Until the package is committed, each way out passes
// the scope guards, which put the previous state back. The long steps let events through, so
// anything that the user can change meanwhile must be checked again after them.
void KalventController::closeCase(const QString& password, bool addViewer)
{
    auditAction(QStringLiteral("closeCase"), QStringLiteral("requested"));
    if (rejectIfReviewCleanupRunning(QStringLiteral("closeCase")))
        return;
    // A closure that ends without its package committed is audited as failed.
    auto failed = qScopeGuard([this] { auditAction(QStringLiteral("closeCase"), QStringLiteral("failed")); });
    // Events are served during the long steps, so the record could be deleted meanwhile. The
    // QPointer then turns null, which the checks after the early steps look for.
    QPointer<Case> closing = m_selectedCase;
    if (!closing || !m_storage || !m_session) {
        qWarning() << "Case closing stopped because no case is selected";
        callView("closeSpinner");
        return;
    }
    const QString caseId = closing->internalId();
    // The id becomes part of the paths that are later written and removed, so it is checked before
    // any path is built from it.
    if (!CaseFolders::isPlainName(caseId)) {
        qWarning().noquote() << "Case closing refused for an id that is not one plain folder name" << caseId;
        callView("closeSpinner");
        callView("showMessage", tr("ERROR"),
                 tr("The case id is not a valid folder name. The case has not been closed."));
        return;
    }
    // All evidence is loaded first, not only that of the selected acquisition, because the counts
    // in the package metadata are taken from this record.
    if (!CaseTableModel::LoadCaseEvidence(closing, m_storage, m_session)) {
        qWarning() << "Case closing stopped because evidence metadata could not be loaded" << caseId;
        callView("closeSpinner");
        return;
    }

    const CaseClosurePaths paths = CaseClosurePaths::of(m_storage->UserDirecotry(), m_storage->TempDirectory(), caseId);
    // Held until the function returns, so it covers recovery, packaging and roll-back alike.
    // Releasing it earlier would let another case file operation change the folder while it is
    // being archived.
    const std::unique_ptr<QLockFile> lock = CaseFolders::tryLock(paths.caseFolder);
    if (!lock) {
        callView("closeSpinner");
        callView("showMessage", tr("PLEASE WAIT"),
                 tr("Another case file operation is in progress. The case has not been closed."));
        return;
    }

    // An earlier closure of this case that did not end is finished or undone first.
    const QString copyFolder = m_configuration ? m_configuration->caseCopyFolder : QString();
    CaseClosureRecovery::Outcome recovered;
    // The task fills recovered by reference, and its value is used only after the call has
    // returned.
    runWithEvents([&recovered, paths, copyFolder] {
        recovered = CaseClosureRecovery::recover(paths, copyFolder);
        return true;
    });
    if (!closing)
        return;
    // This and the following refusals replace the general "failed" audit entry with a more exact
    // one. That is why the guard is dismissed first; the action would otherwise be audited twice
    // with different results.
    if (recovered.kind == CaseClosureRecovery::Outcome::Kind::Failed) {
        failed.dismiss();
        auditAction(QStringLiteral("closeCase"), QStringLiteral("blocked_interrupted_closure"));
        callView("closeSpinner");
        callView("showMessage", tr("CASE CLOSURE INTERRUPTED"),
                 tr("An earlier closure of this case was interrupted and could not be finished or undone. Nothing "
                    "was changed.\n%1")
                     .arg(recovered.error));
        return;
    }
    // A record that the case does not bear out was set aside, or cannot be read:
    // the case is left as it is for a person to look at first.
    if (recovered.kind == CaseClosureRecovery::Outcome::Kind::SetAside ||
        recovered.kind == CaseClosureRecovery::Outcome::Kind::Unreadable) {
        failed.dismiss();
        auditAction(QStringLiteral("closeCase"), QStringLiteral("blocked_unproven_closure_record"));
        callView("closeSpinner");
        showUnresolvedClosures({recovered});
        return;
    }
    // The earlier closure has already produced the package, so no second one is made. The record
    // in memory only catches up with the files and the database.
    if (recovered.kind == CaseClosureRecovery::Outcome::Kind::Finished) {
        failed.dismiss();
        closureTakeRecoveredState(closing, paths);
        if (m_caseTable)
            m_caseTable->UpdateRow(m_caseTable->selectedRow);
        setCanCloseCase(false);
        callView("closeSpinner");
        callView("showMessage", tr("CASE CLOSED"),
                 tr("An interrupted closure of this case was finished; its package is complete.\nFile: %1")
                     .arg(paths.finalPackage));
        return;
    }

    // Only an open case is closed, whatever the view shows: a second closure would
    // replace the sealed package with one made from the trimmed case folder.
    QString storedStatus;
    qint64 storedClosureMs = 0;
    // The database decides over the record in memory, which may be out of date. After a roll-back
    // the values are taken over even when the status is the same, because the closure date may
    // differ. If the read fails, the state in memory is used.
    const bool stored = CaseStatePersistence::read(paths.caseDatabase, caseId, &storedStatus, &storedClosureMs);
    if (stored &&
        (storedStatus != closing->state() || recovered.kind == CaseClosureRecovery::Outcome::Kind::RolledBack)) {
        closing->setState(storedStatus);
        closing->setClosureDate(QDateTime::fromMSecsSinceEpoch(storedClosureMs, QTimeZone::utc()));
    }
    if (!CaseClosure::isOpenState(closing->state())) {
        qWarning().noquote() << "Case closing refused for a case that is not open" << caseId << closing->state();
        failed.dismiss();
        auditAction(QStringLiteral("closeCase"), QStringLiteral("blocked_not_open"));
        setCanCloseCase(false);
        callView("closeSpinner");
        callView(
            "showMessage", tr("CASE NOT OPEN"),
            tr("Only an open case can be closed. This case is \"%1\"; nothing was changed.").arg(closing->state()));
        return;
    }
    // An acquisition that is not sealed yet would be packed as its sources are,
    // which the closed case then no longer keeps.
    const QStringList unsealed = CaseClosure::unsealedRunRecords(paths.caseFolder);
    if (!unsealed.isEmpty()) {
        qWarning().noquote() << "Case closing refused while acquisitions of the case are not sealed" << caseId
                             << unsealed.join(QLatin1Char(' '));
        failed.dismiss();
        auditAction(QStringLiteral("closeCase"), QStringLiteral("blocked_unsealed_acquisition"));
        callView("closeSpinner");
        QStringList records;
        for (const QString& record : unsealed)
            records.append(DisplayText::leftToRight(QDir::toNativeSeparators(record)));
        callView("showMessage", tr("ACQUISITION NOT SEALED"),
                 tr("An acquisition of this case is not sealed yet: its browser or its sealing still runs, or the "
                    "case manager ended before it was sealed and seals it at its next start. The case has not been "
                    "closed.\n%1")
                     .arg(records.join(QLatin1Char('\n'))));
        return;
    }

    // These three outlive the block below. The final messages and the end of the session come only
    // after its guards have run, when the journal has been dealt with and the case operation is no
    // longer marked as running.
    bool committed = false;
    QString commentWarning;
    QStringList missingStamps;
    {
        // The earlier value is kept and put back instead of false, so an operation that already
        // held the flag does not lose it here. The case files context is refreshed both times,
        // since its write permission depends on the flag.
        const bool previousOperation = m_caseOperationInProgress;
        m_caseOperationInProgress = true;
        updateCaseFilesContext();
        const auto operationEnd = qScopeGuard([this, previousOperation] {
            m_caseOperationInProgress = previousOperation;
            updateCaseFilesContext();
        });

        QPointer<KalventController> self(this);
        // The callbacks for steps on the pool. They must not touch the view directly, so closing
        // the spinner is queued to the controller's thread.
        CaseClosureView view;
        view.status = statusFromAnyThread();
        view.closeSpinner = [self] {
            QMetaObject::invokeMethod(
                self,
                [self] {
                    if (self)
                        self->callView("closeSpinner");
                },
                Qt::QueuedConnection);
        };
        // A step on the pool that stops the closure names why; it is told once
        // the closure has ended (after the roll-back), below.
        const auto stop = std::make_shared<ClosureStop>();
        view.failed = [stop](const QString& reason) {
            // Only the first reason is kept: a later step that fails as a consequence would
            // otherwise hide the cause. The state is shared by pointer because the view, and this
            // callback with it, is copied into the pool tasks.
            const QMutexLocker locker(&stop->lock);
            if (stop->reason.isEmpty())
                stop->reason = reason;
        };

        // What the package would seal of each acquisition is what its sealing
        // recorded: a file changed since then stops the closure before anything
        // of the case is written.
        QList<IntegrityCheck::Record> differing;
        QMap<QString, QStringList> matching;
        const QString comparing = tr("Comparing %1 with its seal\n%2%");
        // Both results are filled by reference: the acquisitions that differ and, by acquisition,
        // the files that match. The status text is translated beforehand on this thread, and the
        // task only fills in file and percentage.
        runWithEvents([&differing, &matching, caseFolder = paths.caseFolder, status = view.status, comparing] {
            differing = CaseClosure::differingAcquisitions(
                caseFolder,
                [status, comparing](const QString&, const QString& file, int percent) {
                    status(comparing.arg(file, QString::number(percent)));
                },
                &matching);
            return true;
        });
        if (!closing)
            return;
        // An acquisition found altered before whose files match again (put
        // back) is shown as what they hold now.
        if (m_integrity && !matching.isEmpty()) {
            // Recorded before the check for differences, so acquisitions that match are brought up
            // to date even when another one stops the closure.
            m_integrity->recordMatching(paths.caseFolder, matching);
            refreshIntegrityStates();
        }
        if (!differing.isEmpty()) {
            // refuseClosureOfAltered writes its own audit entry and tells the user, so the general
            // failure entry is dropped. No journal exists yet and the case state is unchanged, so
            // there is nothing to roll back.
            failed.dismiss();
            refuseClosureOfAltered(paths, differing);
            return;
        }

        // The folder walk of a large case runs on the pool too, with the removal of
        // what earlier attempts of this open case left.
        qint64 caseBytes = 0;
        runWithEvents([&caseBytes, paths] {
            // The leftovers go before the free space is read, so the room they took counts as
            // available.
            CaseClosureRecovery::removeLeftovers(paths);
            caseBytes = FileSystemUtil::getDirSize(paths.caseFolder);
            return true;
        });
        const qint64 need = CaseClosure::requiredMegabytes(caseBytes);
        // Whole MiB, rounded down: 5000000000 bytes become 4768. Both sides of the comparison are
        // in this unit, and exactly the needed amount is enough.
        const qint64 available = QStorageInfo(paths.userFolder).bytesAvailable() / 1048576;
        if (available < need) {
            qDebug() << "availableSize:" << available << "MiB";
            qDebug() << "need" << need;
            callView("closeSpinner");
            callView("showMessage", tr("NOT ENOUGH SPACE"),
                     tr("You need at least %1 MiB free space on your drive").arg(need));
            return;
        }

        // Remembers what the case held before anything changes. The roll-back and the failure
        // branches restore from these values, so they must be read before the state, archive or
        // summary is set below.
        CaseClosureRecord record;
        record.previousStatus = closing->state();
        record.previousClosureDate = closing->closureDate();
        record.previousArchive = closing->archive();
        record.previousSummary = closing->summary();
        record.metadata.applicationVersion = m_session->version();
        record.metadata.caseId = caseId;
        record.metadata.creationDate = closing->creationDate();
        CaseClosure::countPayload(closing, &record.metadata);
        // The missing report is the reason, not the package it left incomplete.
        const auto toldStop = qScopeGuard([this, stop, &record] {
            if (record.committed)
                return;
            QString reason;
            if (!record.reportFailure.isEmpty()) {
                reason = tr("The case report could not be made: %1. The case was not closed; original files were "
                            "preserved.")
                             .arg(record.reportFailure);
            } else {
                const QMutexLocker locker(&stop->lock);
                reason = stop->reason;
            }
            if (!reason.isEmpty())
                tellClosureFailure(reason);
        });

        // The first of the failures that tell the user themselves. They name no reason in the
        // shared stop, so the guard above stays silent and no second message appears.
        if (!QDir().mkpath(paths.tempFolder)) {
            qCritical().noquote() << "Case archive temporary root could not be created" << paths.tempFolder;
            tellClosureFailure(tr("Case archive creation failed. Original files were preserved."));
            return;
        }

        // The closure is recorded durably before it changes anything.
        const QDateTime closedAt = QDateTime::currentDateTimeUtc();
        CaseClosureJournal::Entry journal;
        journal.caseId = caseId;
        journal.previousStatus = record.previousStatus;
        // Stored as milliseconds since the epoch, so a date 1.5 seconds after it becomes 1500. A
        // case that never had a closure date is stored as 0.
        journal.previousClosureMs =
            record.previousClosureDate.isValid() ? record.previousClosureDate.toMSecsSinceEpoch() : 0;
        journal.closureMs = closedAt.toMSecsSinceEpoch();
        QString journalError;
        // If the journal cannot be written, the closure stops here. Going on would leave a later
        // start without a record from which to finish or undo an interruption.
        if (!CaseClosureJournal::write(paths.journal, journal, &journalError)) {
            qCritical().noquote() << "Case closure could not be recorded before it started" << journalError;
            tellClosureFailure(tr("Case archive creation failed. Original files were preserved."));
            return;
        }
        // Set by the roll-back alone, when the database could not be restored. The guards for
        // journal and staging folder read it; they are created before the roll-back guard and so
        // run after it, which makes the value final by then.
        bool journalKept = false;
        // Removes the journal after success and after a clean roll-back alike, since neither
        // leaves anything to recover. A failed removal is only logged.
        const auto journalEnd = qScopeGuard([&paths, &journalKept] {
            if (!journalKept && !CaseClosureJournal::remove(paths.journal))
                qCritical().noquote() << "Case closure record could not be removed" << paths.journal;
        });
        if (!CaseClosure::makeStagingFolder(paths)) {
            qCritical().noquote() << "Case archive working directory could not be created" << paths.tempFolder;
            tellClosureFailure(tr("Case archive creation failed. Original files were preserved."));
            return;
        }
        // Kept with a journal that stays: the folder tells the next start that the
        // closed state in the case database is this unfinished closure's.
        const auto stagingEnd = qScopeGuard([&paths, &journalKept] {
            if (!journalKept)
                CaseClosure::removeStagingFolder(paths);
        });

        // Puts the previous state back unless the package was committed; the
        // record stays for the next start when the database cannot be rolled back.
        const auto rollBack = qScopeGuard([&record, &paths, &journalKept, closing] {
            if (record.committed)
                return;
            if (closing) {
                closing->setState(record.previousStatus);
                closing->setClosureDate(record.previousClosureDate);
            }
            if (!record.persisted)
                return;
            QString error;
            const qint64 previousMs =
                record.previousClosureDate.isValid() ? record.previousClosureDate.toMSecsSinceEpoch() : 0;
            if (!CaseStatePersistence::write(paths.caseDatabase, paths.caseId, record.previousStatus, previousMs,
                                             &error)) {
                // The database still says "Closed" although no package was committed. Keeping the
                // journal lets the next start resolve this instead of taking the case for closed.
                qCritical().noquote() << "Case closure rollback failed" << paths.caseDatabase << error;
                journalKept = true;
            }
        });
        closing->setState(QStringLiteral("Closed"));
        closing->setClosureDate(closedAt);

        QString error;
        // The closed state is stored before archiving, so the archive is made from a case that is
        // already marked as closed. If the write fails, persisted stays false and the roll-back
        // leaves the database alone.
        record.persisted = CaseStatePersistence::write(paths.caseDatabase, caseId, QStringLiteral("Closed"),
                                                       closedAt.toMSecsSinceEpoch(), &error);
        if (!record.persisted) {
            qCritical().noquote() << "Case closure could not be persisted before packaging" << error;
            tellClosureFailure(tr("Case archive creation failed. Original files were preserved."));
            return;
        }

        record.metadata.closureDate = closedAt;
        // On failure nothing is told here: the step names its reason through view.failed, and the
        // guards roll back and then show it.
        record.archived = runWithEvents([paths, view] { return CaseClosure::archiveCase(paths, view); });
        if (!record.archived)
            return;

        // The case is the parent of this record. It describes the inner archive while the package
        // is being made, and each way out below either replaces it or puts the previous one back.
        auto* archiveRecord = new FileInfo(QFileInfo(paths.innerArchive), closing, true);
        closing->setArchive(archiveRecord);
        Storage* storage = m_storage.data();
        SessionInfo* session = m_session.data();
        // Captures by reference, which is sound because the call returns only when the task has
        // ended. The task fills the record with the summary file and its digest, the time stamp
        // result and any report failure, all of which are read below.
        runWithEvents([&] {
            CaseClosure::sealCase(paths, closing, archiveRecord, storage, session, &record, view);
            return true;
        });
        // No report, no closure: told with its cause once the closure has rolled back.
        if (!record.reportFailure.isEmpty()) {
            // The roll-back does not restore the archive, so it happens here. The summary has not
            // been replaced yet. The message itself comes from the guard, which reads
            // reportFailure.
            closing->setArchive(record.previousArchive);
            archiveRecord->deleteLater();
            callView("closeSpinner");
            return;
        }
        auto* summaryRecord = new FileInfo(record.summaryFile, closing, false);
        closing->setSummary(summaryRecord);

        // The blockchain client of the pool task writes the receipt beside the case folder.
        const QString summaryHash = record.summarySha256;
        const QFileInfo summaryFile = record.summaryFile;
        const QString label = QStringLiteral("caseID %1").arg(m_session->caseId());
        // A missing blockchain or RFC 3161 time stamp does not stop the closure. Each is only
        // collected in missingStamps and named in the final warning.
        const bool chained = runWithEvents([caseId, summaryHash, paths, summaryFile, label] {
            BlockChain client;
            return client
                .submitBlockchainWithTiming(caseId, summaryHash, paths.caseFolder, summaryFile, nullptr, label, true,
                                            QString())
                .responseAccepted;
        });
        archiveRecord->blockChain()->fromRawFile(paths.caseFolder);
        if (!record.timestamped)
            missingStamps.append(tr("RFC 3161 time stamp"));
        if (!chained)
            missingStamps.append(tr("blockchain time stamp"));

        static const QRegularExpression sha256Pattern(QStringLiteral("^[0-9a-fA-F]{64}$"));
        record.metadata.payloadName = archiveRecord->fileName();
        record.metadata.payloadSize = archiveRecord->size();
        record.metadata.payloadSha256 = archiveRecord->hashInfo() ? archiveRecord->hashInfo()->sha2_256() : QString();
        // The comment describes the payload by name, size and digest, so all three must be
        // present; a digest of 63 characters is refused. A missing comment is a warning and not a
        // failure, and the package is made without it.
        if (!record.metadata.payloadName.isEmpty() && record.metadata.payloadSize > 0 &&
            sha256Pattern.match(record.metadata.payloadSha256).hasMatch()) {
            record.comment = CaseZipComment::format(record.metadata);
        } else {
            record.commentWarning = tr("The inner payload metadata was unavailable; the ZIP comment was omitted.");
            qWarning().noquote() << record.commentWarning << paths.innerArchive;
        }

        CasePackageInput input;
        input.paths = paths;
        input.timestamped = record.timestamped;
        input.password = password;
        input.addViewer = addViewer;
        input.comment = record.comment;
        // Settings and the working folder are read here and passed by value, so the pool task does
        // not have to ask for them while this thread goes on serving events.
        input.workingFolder = QDir::currentPath();
        input.contentBase = SystemVars::GetInstance()->contentServer;
        input.viewerCacheFolder = FileSystemUtil::AppDataDir + QStringLiteral("/installers");
        input.viewerTimeoutMs = closureViewerTimeoutMs();
        input.copyFolder = copyFolder;
        // Before publication the journal names, by SHA-256, every product that a
        // later start may remove or publish, the candidate and the package it
        // replaces; the published package is the tested candidate itself.
        const QString innerDigest = sha256Pattern.match(record.metadata.payloadSha256).hasMatch()
                                        ? record.metadata.payloadSha256.toLower()
                                        : QString();
        // Called by the packaging at its stages, and returns whether the stage is now on disk. The
        // lambda is mutable and keeps its own copy of the entry, so the digests collected at
        // Publishing are still there when Verified is written.
        input.journal = [journal, paths, innerDigest](CaseClosureJournal::Stage stage, const QString& file) mutable {
            journal.stage = stage;
            if (stage == CaseClosureJournal::Stage::Publishing) {
                journal.products.clear();
                for (const CaseClosureJournal::Product product : CaseClosureJournal::Products) {
                    const QString path = CaseClosureJournal::productPath(paths, product);
                    // A product that is not there is left out of the entry. One that is there but
                    // cannot be hashed gets an empty digest, which the check below refuses.
                    if (!SealingPaths::present(path))
                        continue;
                    journal.products.insert(product, product == CaseClosureJournal::Product::InnerArchive &&
                                                             !innerDigest.isEmpty()
                                                         ? innerDigest
                                                         : CaseClosureJournal::fileDigest(path));
                }
                journal.package = CaseClosureJournal::fileDigest(file);
                journal.previousPackage = SealingPaths::present(paths.finalPackage)
                                              ? CaseClosureJournal::fileDigest(paths.finalPackage)
                                              : QString();
            }
            // An entry is written only if it can name everything. With an old package present, its
            // digest must not be empty; without one, it must be. At Verified this comparison is
            // skipped, because the final package may by then be the new one while the entry still
            // describes the one before. An empty digest of the candidate or of a product also
            // refuses the stage.
            const bool named = !journal.package.isEmpty() &&
                               (journal.previousPackage.isEmpty() == !SealingPaths::present(paths.finalPackage) ||
                                stage == CaseClosureJournal::Stage::Verified) &&
                               std::none_of(journal.products.cbegin(), journal.products.cend(),
                                            [](const QString& digest) { return digest.isEmpty(); });
            QString error;
            if (named && CaseClosureJournal::write(paths.journal, journal, &error))
                return true;
            qCritical().noquote() << "Case closure stage could not be recorded" << paths.journal << error;
            return false;
        };
        CasePackageResult packaged;
        runWithEvents([&input, &packaged, view] {
            packaged = CasePackage::run(input, view);
            return packaged.committed;
        });
        if (!packaged.commentWarning.isEmpty())
            record.commentWarning = packaged.commentWarning;
        // The turning point of the closure: once this is true, the guards neither roll back nor
        // tell a failure, and they only clean up. It must be set before the block is left.
        record.committed = packaged.committed;

        if (record.committed) {
            // The record of the inner archive is exchanged for one built from the case folder. It
            // is deleted through the event loop, so handlers that still hold it in the current
            // event do not lose it at once.
            closing->setArchive(new FileInfo(paths.caseFolder, closing));
            if (archiveRecord->parent() == closing)
                archiveRecord->deleteLater();
            // The earlier records are no longer needed for a roll-back. They are deleted only if
            // they still exist and belong to this case, and never when one of them is the summary
            // just set.
            for (FileInfo* previous : {record.previousArchive.data(), record.previousSummary.data()}) {
                if (previous && previous->parent() == closing && previous != summaryRecord)
                    previous->deleteLater();
            }
            if (m_caseTable)
                m_caseTable->UpdateRow(m_caseTable->selectedRow);
            setCanCloseCase(false);
            callView("closeSpinner");
            if (m_session->isKasm())
                setGuideAcqendPage(CaseClosure::endPageAddress(
                    SystemVars::GetInstance()->acquisitionEndPage, SystemVars::GetInstance()->cloudSessionId,
                    m_session->token(), qEnvironmentVariable(closureCloudEnvironmentVariable)));
            committed = true;
            commentWarning = record.commentWarning;
        } else {
            // Without a commit the case gets both earlier records back before the new ones are
            // deleted, so it does not point to deleted objects. State and date follow in the
            // roll-back guard.
            closing->setArchive(record.previousArchive);
            closing->setSummary(record.previousSummary);
            archiveRecord->deleteLater();
            summaryRecord->deleteLater();
        }
    }

    // The failure has been told and rolled back by the guards of the block, and the audit entry
    // "failed" is written as the function returns.
    if (!committed)
        return;
    failed.dismiss();
    auditAction(QStringLiteral("closeCase"), QStringLiteral("completed"));
    if (!commentWarning.isEmpty() || !missingStamps.isEmpty()) {
        QStringList reasons = missingStamps.isEmpty()
                                  ? QStringList()
                                  : QStringList{tr("Missing: %1.").arg(missingStamps.join(QStringLiteral(", ")))};
        QString text;
        // When both a comment warning and missing stamps exist, the comment decides the main
        // sentence and the stamps are still named in the line added below.
        if (!commentWarning.isEmpty())
            text = tr("The case was saved successfully, but its ZIP comment could not be added.\nFile: %1\n%2")
                       .arg(paths.finalPackage, commentWarning);
        else
            text = tr("The case was saved successfully, but a time stamp could not be obtained.\nFile: %1")
                       .arg(paths.finalPackage);
        if (!reasons.isEmpty())
            text += QLatin1Char('\n') + reasons.join(QLatin1Char('\n'));
        callView("showMessage", tr("CASE CLOSED WITH WARNING"), text);
    }
    // An automated run ends its session only after a successful closure. After a refusal or a
    // failure the session stays open.
    if (!m_automationFile.isEmpty())
        endSession();
}

// Reports what recovery could not settle, for all cases after a load and for a single one from
// closeCase. Failed and set-aside outcomes are gathered into one message for each kind. Unreadable
// records are offered one by one, as each needs its own decision, which setAsideClosureRecord then
// carries out. The other kinds are passed over in silence.
void KalventController::showUnresolvedClosures(const QList<CaseClosureRecovery::Outcome>& outcomes)
{
    using Kind = CaseClosureRecovery::Outcome::Kind;
    QStringList failed;
    QStringList setAside;
    for (const CaseClosureRecovery::Outcome& outcome : outcomes) {
        if (outcome.kind == Kind::Failed)
            failed.append(outcome.caseId + QStringLiteral(": ") + outcome.error);
        if (outcome.kind == Kind::SetAside)
            setAside.append(tr("\nCase %1: %2.\nThe record is kept as %3.")
                                .arg(outcome.caseId, outcome.error, QFileInfo(outcome.asidePath).fileName()));
    }
    // Long texts that name files: shown where they can be read whole and copied.
    if (!failed.isEmpty())
        callView("showAcquisitionWarnings", tr("CASE CLOSURE INTERRUPTED"),
                 tr("An interrupted closure could not be finished or undone; its files were left as they are.\n%1")
                     .arg(failed.join(QLatin1Char('\n'))));
    if (!setAside.isEmpty())
        callView("showAcquisitionWarnings", tr("CASE NEEDS ATTENTION"),
                 tr("The record of an interrupted closure did not match its case, so nothing of the case was "
                    "changed and the record was set aside. Check the case before you close it.\n%1")
                     .arg(setAside.join(QLatin1Char('\n'))));
    for (const CaseClosureRecovery::Outcome& outcome : outcomes)
        if (outcome.kind == Kind::Unreadable)
            callView("offerClosureRecordSetAside", outcome.caseId,
                     tr("The record of an interrupted closure of case %1 cannot be read, so the case cannot be "
                        "closed; nothing was changed.\n%2\nSet the record aside to close the case again: it is "
                        "kept under another name.")
                         .arg(outcome.caseId, outcome.error));
}

// Carries out the user's consent to set an unreadable closure record aside, so that the case can
// be closed again. The case state itself is not touched here.
void KalventController::setAsideClosureRecord(const QString& caseId)
{
    auditAction(QStringLiteral("setAsideClosureRecord"), QStringLiteral("requested"));
    if (rejectIfCaseFileBusy(QStringLiteral("setAsideClosureRecord")))
        return;
    // The id comes in as text and is used to build paths, so it must carry the prefix of a case id
    // and be one plain name before anything is looked up.
    if (!m_storage || !caseId.startsWith(Case::Prefix) || !CaseFolders::isPlainName(caseId)) {
        qWarning() << "Closure record set-aside refused for an id that is not a case's" << caseId;
        return;
    }
    const CaseClosurePaths paths = CaseClosurePaths::of(m_storage->UserDirecotry(), m_storage->TempDirectory(), caseId);
    // Taken before the journal is read, so no closure that respects the lock can write or resolve
    // the record between the check and the set-aside.
    const std::unique_ptr<QLockFile> lock = CaseFolders::tryLock(paths.caseFolder);
    if (!lock) {
        callView("showMessage", tr("PLEASE WAIT"),
                 tr("Another case file operation is in progress. The record was not set aside."));
        return;
    }
    // Only what cannot be read is set aside here; a readable record is resolved
    // (or set aside when the case does not bear it out) by the next closure.
    const CaseClosureJournal::Entry entry = CaseClosureJournal::read(paths.journal, caseId);
    if (entry.state != CaseClosureJournal::Entry::State::Unreadable) {
        auditAction(QStringLiteral("setAsideClosureRecord"), QStringLiteral("blocked_not_unreadable"));
        callView("showMessage", tr("NOTHING SET ASIDE"),
                 entry.state == CaseClosureJournal::Entry::State::Absent
                     ? tr("Case %1 has no record of an interrupted closure.").arg(caseId)
                     : tr("The record of an interrupted closure of case %1 can be read now; the next closure of "
                          "the case resolves it.")
                           .arg(caseId));
        return;
    }
    const CaseClosureRecovery::Outcome outcome = CaseClosureRecovery::setAside(
        paths, QStringLiteral("Set aside by the user: the record cannot be read (%1)").arg(entry.problem),
        QStringLiteral("user"));
    if (outcome.kind != CaseClosureRecovery::Outcome::Kind::SetAside) {
        auditAction(QStringLiteral("setAsideClosureRecord"), QStringLiteral("failed"));
        callView("showMessage", tr("CASE CLOSURE INTERRUPTED"), outcome.error);
        return;
    }
    auditAction(QStringLiteral("setAsideClosureRecord"), QStringLiteral("completed"));
    callView("showMessage", tr("RECORD SET ASIDE"),
             tr("The record of the interrupted closure of case %1 is kept as %2; nothing else was changed. Check "
                "the case before you close it.")
                 .arg(caseId, QFileInfo(outcome.asidePath).fileName()));
}

// Turns the comparison results into four accounts: the log, the audit, the integrity marks and the
// message to the user. It changes nothing of the case. The caller must have dismissed its own
// failure entry, because the refusal is audited here.
void KalventController::refuseClosureOfAltered(const CaseClosurePaths& paths,
                                               const QList<IntegrityCheck::Record>& differing)
{
    auditAction(QStringLiteral("closeCase"), QStringLiteral("blocked_altered_acquisition"));
    QStringList told;
    QJsonArray audited;
    QMap<QString, IntegrityCheck::Status> verdicts;
    QMap<QString, QStringList> files;
    for (const IntegrityCheck::Record& record : differing) {
        for (const IntegrityCheck::Issue& issue : record.issues)
            qWarning().noquote() << "Case closing refused: acquisition" << record.name
                                 << "differs from its summary or cannot be compared with it:" << issue.code
                                 << logName(issue.path) << logName(issue.detail);
        told.append(tr("Acquisition %1:").arg(record.name) + QLatin1Char('\n') + IntegrityFindings::details(record));
        // The same list of altered paths goes into the audit and into the integrity verdict, so
        // both name the same files.
        const QStringList named = record.alteredPaths();
        audited.append(QJsonObject{{QStringLiteral("acquisitionId"), record.name},
                                   {QStringLiteral("result"), record.status == IntegrityCheck::Status::Altered
                                                                  ? QStringLiteral("altered")
                                                                  : QStringLiteral("incomplete")},
                                   {QStringLiteral("files"), QJsonArray::fromStringList(named)}});
        // Found altered as a check of it would find it: its rows say so, and
        // its review names the files.
        if (record.status == IntegrityCheck::Status::Altered) {
            verdicts.insert(record.name, IntegrityCheck::Status::Altered);
            files.insert(record.name, named);
        }
    }
    ActionAudit::write(QStringLiteral("case_closure_refused"),
                       QJsonObject{{QStringLiteral("caseId"), paths.caseId},
                                   {QStringLiteral("reason"), QStringLiteral("acquisition_differs_from_its_seal")},
                                   {QStringLiteral("acquisitions"), audited}});
    // Recorded and refreshed before the message is shown, so the rows already carry the marks when
    // the user reads it.
    if (m_integrity && !verdicts.isEmpty()) {
        m_integrity->recordVerdicts(paths.caseFolder, verdicts, files);
        refreshIntegrityStates();
    }
    callView("closeSpinner");
    // Long texts that name files and digests: shown where they can be read
    // whole and copied.
    callView("showAcquisitionWarnings", tr("CASE NOT CLOSED"),
             tr("Files of an acquisition of this case differ from what its sealing recorded, or cannot be "
                "compared with it. The case has not been closed and nothing of it was changed.\n%1")
                 .arg(told.join(QLatin1Char('\n'))));
}

void KalventController::openBchain(BlockChainInfo* item)
{
    if (item)
        qDebug().noquote() << item->url() + item->id();
}

// Shows one failure in both places, as the status and as a message. The spinner is closed before
// the message opens, so it does not stay behind as if the closure were still running.
void KalventController::tellClosureFailure(const QString& reason)
{
    setStatus(reason);
    callView("closeSpinner");
    callView("showMessage", tr("ERROR"), reason);
}
