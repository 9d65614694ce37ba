/*
 * Seals a packed acquisition: records the archive, publishes report and summary, removes the
 * sources and obtains the time stamps. One set of archive hashes, the working token, runs through
 * the whole call, and the archive is compared with it again before publication and before the
 * sources go. A journal written ahead of publication lets a later call tell an interrupted sealing
 * from a finished one. Failures up to the last comparison return false and leave the sources in
 * place; later ones are logged or added to the outcome, and the call still returns true.
 */
#include "core/sealing/AcquisitionFinalizer.h"
#include "core/sealing/SealingPaths.h"

#include "core/archive/ArchiveRecoveryReport.h"
#include "core/archive/Bit7zWrapper.h"
#include "core/process/PrivateFiles.h"
#include "core/records/Acquisition.h"
#include "core/records/BlockChain.h"
#include "core/records/Evidence.h"
#include "core/records/FileDigests.h"
#include "core/records/FileInfo.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/HashInfo.h"
#include "core/records/NamespaceStep.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/reports/Report.h"
#include "core/sealing/AcquisitionCleanup.h"
#include "core/sealing/FilePublication.h"
#include "core/sealing/SealingState.h"
#include "core/sealing/TS.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Extracts the evidence packages into the evidence root.
bool extractEvidencePackages(const Acquisition* acquisition, const Storage* storage)
{
    // The first bad package ends the loop; packages extracted before it stay in the evidence root.
    for (QObject* object : acquisition->evidences()) {
        const auto* evidence = qobject_cast<const Evidence*>(object);
        if (!evidence) {
            qCritical().noquote() << "Acquisition::Finalize stopped on an invalid evidence object";
            return false;
        }
        const QString package = QDir(storage->AcquisitionDirecotry()).filePath(Storage::evidencesDir) +
                                QLatin1Char('/') + evidence->uid() + QStringLiteral(".zip");
        if (!SealingPaths::isNonEmptyRegularFile(package)) {
            qCritical().noquote() << "Acquisition::Finalize stopped on a missing evidence package" << package;
            return false;
        }
        Bit7zWrapper wrapper;
        if (!wrapper.extractDirectory(package, storage->EvidenceRootDirectory(), QString(), {})) {
            qCritical().noquote()
                << "Acquisition::Finalize preserved the acquisition because an evidence package could not be extracted"
                << package;
            return false;
        }
    }
    return true;
}

// Validates the archive here, as the archive creation does, into a working token.
bool validateArchive(const QString& archive, ArchiveValidationToken* working)
{
    // Captured before the test and the hashing and compared after both, so that the hashes belong
    // to the same file that passed the test.
    const ArchiveFileIdentity first = captureArchiveFileIdentity(QFileInfo(archive));
    Bit7zWrapper wrapper;
    if (!first.valid || !wrapper.testArchive(archive, QString())) {
        qCritical().noquote() << "Acquisition::Finalize preserved source files because the acquisition archive "
                                 "failed validation before publication and cleanup"
                              << archive;
        return false;
    }
    ArchiveFileHashes hashes;
    if (!calculateArchiveFileHashes(archive, &hashes)) {
        qCritical().noquote() << "Acquisition::Finalize preserved source files because the acquisition archive "
                                 "hashes could not be calculated"
                              << archive;
        return false;
    }
    const ArchiveFileIdentity second = captureArchiveFileIdentity(QFileInfo(archive));
    // The archive must still match the first identity, the second capture must have worked, and no
    // digest may be empty, since later comparisons of summary and archive rest on these values.
    if (!archiveFileIdentityMatches(QFileInfo(archive), first) || !second.valid || hashes.md5.isEmpty() ||
        hashes.sha3_256.isEmpty() || hashes.sha256.isEmpty()) {
        qCritical().noquote()
            << "Acquisition::Finalize preserved source files because the acquisition archive changed during validation"
            << archive;
        return false;
    }
    *working = ArchiveValidationToken();
    // Filled only after every check has passed, so a failed validation leaves the caller's token
    // as it was. Nothing here sets a packaging warning.
    working->valid = true;
    working->setIdentity(second);
    working->md5 = hashes.md5;
    working->sha3_256 = hashes.sha3_256;
    working->sha256 = hashes.sha256;
    return true;
}

// Adds the failed time stamps to the packaging problem report beside the sources,
// keeping what an earlier packaging run recorded there.
void recordTimeStampProblems(const QString& acquisitionFolder, const QString& summary, const QStringList& problems)
{
    // No problems, no file: the mere presence of this report makes
    // AcquisitionCleanup::eraseAcquisitionDir keep all sources.
    if (problems.isEmpty())
        return;
    ArchiveRecoveryReport report;
    report.root = acquisitionFolder;
    QFile existing(QDir(acquisitionFolder).filePath(ArchiveRecoveryReport::FileName));
    // A missing or unparsable report yields empty arrays, and the new one then holds just the time
    // stamp entries.
    if (existing.open(QIODevice::ReadOnly)) {
        const QJsonObject document = QJsonDocument::fromJson(existing.readAll()).object();
        report.issues = document.value(QLatin1String("issues")).toArray();
        report.previousAttempts = document.value(QLatin1String("previousAttempts")).toArray();
    }
    for (const QString& problem : problems)
        report.add(QStringLiteral("timestamp"), summary, problem, QStringLiteral("warning"));
    if (!report.saveCopy())
        qWarning().noquote() << "Acquisition::Finalize could not record the failed time stamps"
                             << QDir(acquisitionFolder).filePath(ArchiveRecoveryReport::FileName);
}

// A summary read back from disk: a JSON object that records exactly this archive.
bool summaryRecordsArchive(const QString& path, const QString& archiveName, const ArchiveValidationToken& token)
{
    QFile file(path);
    // A link is refused even when its target would match; the summary has to be a file of its own
    // at this path.
    if (QFileInfo(path).isSymLink() || !file.open(QIODevice::ReadOnly))
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject information = document.object().value(QLatin1String("File information")).toObject();
    // A missing key, or a missing "File information" object, reads as an empty string and so
    // cannot equal a filled digest.
    const auto text = [&information](const char* key) { return information.value(QLatin1String(key)).toString(); };
    // All four values must agree. The comparison respects case, so the digests have to be written
    // in the same letter case as in the token.
    return text("File Name") == archiveName && text("SHA2_256 HASH") == token.sha256 &&
           text("SHA3_256 HASH") == token.sha3_256 && text("MD5 HASH") == token.md5;
}

// The staging folder of the acquisition in its case folder; it goes, with what is
// still in it, when the call ends.
class StagingFolder
{
public:
    explicit StagingFolder(const QString& path) : m_path(path) {}
    ~StagingFolder()
    {
        // A folder this object did not make is left alone, for instance one that already existed
        // when create was called.
        if (!m_created)
            return;
        const QDir folder(m_path);
        // Only files directly inside are deleted; rmdir then takes the folder if nothing else lies
        // in it.
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
            QFile::remove(folder.filePath(name));
        NamespaceStep::reached(NamespaceStep::Moment::Before, "remove", m_path);
        QDir().rmdir(m_path);
        NamespaceStep::reached(NamespaceStep::Moment::After, "remove", m_path);
    }
    bool create()
    {
        // mkdir fails when the folder exists, so a true result means the folder is new and holds
        // nothing from another run.
        m_created = QDir().mkdir(m_path);
        return m_created;
    }
    QString filePath(const QString& name) const { return m_path + QLatin1Char('/') + name; }

private:
    QString m_path;
    bool m_created = false;
};

// The record of the published summary, a child of the acquisition, its digests
// taken by a step.
template <typename Run> FileInfo* summaryRecord(Acquisition* acquisition, const QString& path, const Run& run)
{
    FileDigests::Triple digests;
    // Only the reading and hashing happen inside the step, which fills digests by reference; the
    // record is created afterwards by the caller, because a child object has to live in the thread
    // of its parent.
    run([&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) && FileDigests::digestFile(file, digests);
    });
    auto* record = new FileInfo(QFileInfo(path), acquisition, true);
    record->hashInfo()->setMd5(digests.md5);
    record->hashInfo()->setSha3_256(digests.sha3_256);
    record->hashInfo()->setSha2_256(digests.sha2_256);
    return record;
}

// Gives the log a fixed text and the outcome a translated one. The result is false in every case,
// so callers can return it directly.
bool refused(AcquisitionFinalizer::Outcome& result, const char* logText, const QString& path, const QString& problem)
{
    qCritical().noquote() << logText << path;
    result.problem = problem;
    return false;
}

} // namespace

// Passes no token, so the archive is tested and hashed within the call instead of being compared
// with an earlier validation.
bool AcquisitionFinalizer::Finalize(Acquisition* acquisition, SessionInfo* session, Storage* storage,
                                    Telemetry* telemetry, const QString& copyFolder, const bool& timeStamps,
                                    const QString& disabledText, const QString& reportLogo, const QString& reportTitle,
                                    const QString& reportSubtitle)
{
    return Finalize(acquisition, session, storage, telemetry, copyFolder, timeStamps, disabledText, reportLogo,
                    reportTitle, reportSubtitle, nullptr);
}

bool AcquisitionFinalizer::Finalize(Acquisition* acquisition, SessionInfo* session, Storage* storage,
                                    Telemetry* telemetry, const QString& copyFolder, const bool& timeStamps,
                                    const QString& disabledText, const QString& reportLogo, const QString& reportTitle,
                                    const QString& reportSubtitle, const ArchiveValidationToken* token,
                                    Outcome* outcome, const StepRunner& runner, KnownDigests* known)
{
    Outcome local;
    // Refers to a usable object whether or not the caller passed one, so the code below needs no
    // null checks. The reset comes before the argument check, so even that failure leaves no
    // values from an earlier call.
    Outcome& result = outcome ? *outcome : local;
    result = Outcome();
    if (!acquisition || !session || !storage)
        return false;
    // The steps capture local variables by reference and their results are used at once, so a
    // runner must finish the step before it returns and must hand back the step's own result.
    // Without a runner the step runs right here.
    const auto run = [&runner](const Step& step) { return runner ? runner(step) : step(); };

    // What earlier attempts left decides the path: a recorded, interrupted sealing
    // is finished; a summary without such a record means sealed before.
    const QString acquisitionFolder = storage->AcquisitionDirecotry();
    const QString summaryPath = acquisitionFolder + FileInfo::SummarySuffix;
    const QString journalPath = SealingState::journalPath(storage);
    SealingState::Journal journal;
    // Runs before the summary is looked for, so leftovers are out of the way when the state is
    // judged. The constant true only satisfies the step's signature.
    run([&] {
        SealingState::removeSealingLeftovers(storage);
        journal = SealingState::readJournal(journalPath);
        return true;
    });
    // Not treated as a missing journal: with a summary present the acquisition would then pass for
    // sealed, and without one for never sealed.
    if (journal.state == SealingState::Journal::State::Unreadable)
        return refused(result,
                       "Acquisition::Finalize stopped because the record of an interrupted sealing is unreadable",
                       journalPath,
                       QCoreApplication::translate("Acquisition",
                                                   "The record of an interrupted sealing, %1, cannot be read. Nothing "
                                                   "was changed.")
                           .arg(QDir::toNativeSeparators(journalPath)));
    // The journal outranks the summary. With a journal the sealing counts as interrupted even if a
    // summary is there; a summary alone means sealed before; neither means a first attempt.
    const bool interrupted = journal.state == SealingState::Journal::State::Present;
    const bool sealedBefore = !interrupted && SealingPaths::present(summaryPath);

    // 1. Evidence packages (a first finalisation only: later ones may have removed them).
    const bool firstFinalisation = !interrupted && !sealedBefore && !(token && token->resumed);
    // A known packaging report skips the extraction as well. Without a token no such report is
    // known, so the packages are extracted.
    if (firstFinalisation && (!token || !token->hasPackagingReport) &&
        !run([&] { return extractEvidencePackages(acquisition, storage); }))
        return false;

    // 2, 3. The archive and its validation.
    const QString archive = storage->AcquisitionArchive();
    const QString archiveAbsolute = QFileInfo(archive).absoluteFilePath();
    const QString archiveName = QFileInfo(archive).fileName();
    if (!SealingPaths::isNonEmptyRegularFile(archive)) {
        qCritical().noquote() << "Acquisition::Finalize stopped because the acquisition archive is missing"
                              << archiveAbsolute;
        return false;
    }
    ArchiveValidationToken working;
    // Three cases: no token means the archive is fully validated here, an invalid token is
    // refused, and a valid one is trusted only if the archive still matches it. Both accepted
    // cases continue with the same working copy.
    if (!token) {
        if (!run([&] { return validateArchive(archive, &working); }))
            return false;
    } else if (!token->valid) {
        qCritical().noquote() << "Acquisition::Finalize rejected an invalid archive validation token"
                              << archiveAbsolute;
        return false;
    } else {
        working = *token;
        if (!archiveMatchesToken(archive, working)) {
            qCritical().noquote() << "Acquisition::Finalize preserved source files because the acquisition archive "
                                     "changed after worker validation"
                                  << archiveAbsolute;
            return false;
        }
    }

    // Comes after the archive check, so the summary is compared with hashes that belong to the
    // archive now on disk. This branch only attaches records to the acquisition; it publishes,
    // deletes and stamps nothing.
    if (sealedBefore) {
        if (!summaryRecordsArchive(summaryPath, archiveName, working))
            return refused(
                result, "Acquisition::Finalize refused because a summary of another archive is already published",
                summaryPath,
                QCoreApplication::translate("Acquisition", "The acquisition already has a summary, %1, that does not "
                                                           "record its archive %2. Nothing was changed.")
                    .arg(QDir::toNativeSeparators(summaryPath), QDir::toNativeSeparators(archive)));
        auto* archiveInfo = new FileInfo(QFileInfo(archive), acquisition, true);
        archiveInfo->hashInfo()->setMd5(working.md5);
        archiveInfo->hashInfo()->setSha3_256(working.sha3_256);
        archiveInfo->hashInfo()->setSha2_256(working.sha256);
        acquisition->setArchive(archiveInfo);
        acquisition->setSummary(summaryRecord(acquisition, summaryPath, run));
        result.alreadySealed = true;
        qWarning().noquote() << "Acquisition::Finalize found the acquisition sealed already; nothing was changed"
                             << summaryPath;
        return true;
    }
    // Finishing that sealing with this archive would mix the outputs of two archives, so the call
    // ends before anything is recorded.
    if (interrupted && journal.archiveSha256 != working.sha256)
        return refused(
            result, "Acquisition::Finalize refused because the interrupted sealing was sealing another archive",
            journalPath,
            QCoreApplication::translate("Acquisition", "An interrupted sealing of this acquisition was sealing another "
                                                       "archive than %1. Nothing was changed; see %2.")
                .arg(QDir::toNativeSeparators(archive), QDir::toNativeSeparators(journalPath)));
    result.resumed = interrupted;

    // 4. Record the archive.
    auto* archiveInfo = new FileInfo(QFileInfo(archive), acquisition, true);
    // Taken from the working token instead of being calculated again. They must be set before the
    // staging below, because the report is built from the acquisition and the summary is saved by
    // this very record.
    archiveInfo->hashInfo()->setMd5(working.md5);
    archiveInfo->hashInfo()->setSha3_256(working.sha3_256);
    archiveInfo->hashInfo()->setSha2_256(working.sha256);
    acquisition->setArchive(archiveInfo);

    const QString reportPath = storage->CaseDirecotry() + QLatin1Char('/') + QFileInfo(acquisitionFolder).fileName() +
                               Storage::reportSuffix + QStringLiteral("pdf");
    // The journal's stage alone is not enough: the report must still be there and the summary must
    // record this archive. If one of these fails, both outputs are made and published again.
    const bool publishedBefore = interrupted && journal.stage == QLatin1String(SealingState::StagePublished) &&
                                 SealingPaths::isNonEmptyRegularFile(reportPath) &&
                                 summaryRecordsArchive(summaryPath, archiveName, working);
    // The report reads it.
    if (!publishedBefore)
        acquisition->Meta.insert(QStringLiteral("PackagingWarning"), working.packagingWarning);
    // When the outputs are already published the step is not run at all. Otherwise staging, checks
    // and publication form a single step, and every false from it leaves the sources untouched.
    const bool published =
        publishedBefore || run([&] {
            // 5, 6. Staging.
            const QString stagingPath = QFileInfo(reportPath).absolutePath() + QLatin1Char('/') +
                                        SealingState::stagingFolderName(QFileInfo(acquisitionFolder).fileName());
            // Destroyed on each way out of the step, so failed attempts leave no staged files
            // behind; on success this happens after the publications were committed.
            StagingFolder staging(stagingPath);
            if (!staging.create()) {
                qCritical().noquote() << "Acquisition::Finalize could not create fresh-output staging directory"
                                      << stagingPath;
                return false;
            }
            const QString stagedReport = staging.filePath(QFileInfo(reportPath).fileName());
            const QString stagedSummaryBase = staging.filePath(QFileInfo(acquisitionFolder).fileName());

            // 7, 8, 9. Report and summary; the summary is read back before anything relies on it.
            Report report(storage, session);
            report.setKnownDigests(known);
            // Has to come before the summary, which is given the path of the staged report.
            report.CreateAcquisitionReport(stagedReport, acquisition, reportLogo, reportTitle, reportSubtitle);
            const QString stagedSummary =
                archiveInfo->saveSummaryJson(stagedSummaryBase, stagedReport, session, false, {}, {}, {}, {}, false);
            // The report call hands back nothing that is checked here, so a non-empty file on disk
            // is the proof that it worked.
            if (!SealingPaths::isNonEmptyRegularFile(stagedReport) ||
                !SealingPaths::isNonEmptyRegularFile(stagedSummary)) {
                qCritical().noquote() << "Acquisition::Finalize preserved source files because report or summary "
                                         "creation failed"
                                      << stagedReport << stagedSummary;
                return false;
            }
            if (!summaryRecordsArchive(stagedSummary, archiveName, working)) {
                qCritical().noquote()
                    << "Acquisition::Finalize preserved source files because the summary did not read back as written"
                    << stagedSummary;
                return false;
            }

            // 10. Additional copy.
            // The copy lies where the user chose: with the modes of the user's own umask.
            if (!copyFolder.isEmpty()) {
                const QString copy = copyFolder + QLatin1Char('/') + QFileInfo(archive).fileName();
                // QFile::copy does not overwrite: if a file of that name exists, it stays as it is
                // and its modes are not touched. The sealing goes on whether or not a copy was
                // made.
                if (QFile::copy(archive, copy))
                    PrivateFiles::publish(copy);
            }

            // 11, 12. Publication, recorded first.
            if (!archiveMatchesToken(archive, working)) {
                qCritical().noquote() << "Acquisition::Finalize preserved source files because the acquisition archive "
                                         "changed or failed validation before publication and cleanup"
                                      << archiveAbsolute;
                return false;
            }
            QString error;
            // Must be on disk before the first output is. If the run stops in the middle of
            // publishing, the journal marks it as interrupted; without it, a summary already in
            // place would be taken for a finished sealing.
            if (!SealingState::writeJournal(journalPath, archiveName, working.sha256, SealingState::StagePublishing,
                                            &error)) {
                qCritical().noquote()
                    << "Acquisition::Finalize preserved source files because the sealing could not be "
                       "recorded"
                    << journalPath << error;
                return false;
            }
            const QString label = QStringLiteral("Acquisition report and summary");
            FilePublicationBatch batch;
            // Report and summary go through one batch, and the journal moves to the published
            // stage only after the commit.
            if (!beginFilePublications({{stagedReport, reportPath}, {stagedSummary, summaryPath}}, label, &batch,
                                       false)) {
                qCritical().noquote() << "Acquisition::Finalize preserved source files and previous outputs because "
                                         "fresh outputs could not be published"
                                      << reportPath << summaryPath;
                return false;
            }
            commitFilePublications(batch, label);
            // A failure here does not undo the publication. The journal then still names the
            // earlier stage, so publishedBefore is false in the next run.
            if (!SealingState::writeJournal(journalPath, archiveName, working.sha256, SealingState::StagePublished,
                                            &error))
                qWarning().noquote()
                    << "Acquisition::Finalize could not record the publication; a rerun publishes again" << journalPath
                    << error;
            return true;
        });
    if (!published)
        return false;

    // 13. Confirmation.
    if (!archiveMatchesToken(archive, working)) {
        qCritical().noquote() << "Acquisition::Finalize preserved source files because the acquisition archive "
                                 "changed after report publication"
                              << archiveAbsolute;
        return false;
    }

    // 14. Sources.
    if (working.packagingWarning.isEmpty()) {
        run([&] {
            AcquisitionCleanup::eraseAcquisitionDir(storage);
            return true;
        });
        // Says that the cleanup ran. Files it could not delete show up only in its own log lines
        // and audit record.
        result.sourcesRemoved = true;
    } else {
        qWarning().noquote() << "Acquisition completed with packaging issues; preserving all original source files"
                             << acquisitionFolder;
    }

    // 15. RFC 3161; a stamp that an interrupted run obtained and that verifies is kept.
    const QString query = summaryPath + QStringLiteral(".tsq");
    const QString reply = summaryPath + QStringLiteral(".tsr");
    if (timeStamps) {
        result.timeStampRequested = true;
        // An existing pair is reused only in an interrupted run, with the expected pair state and
        // a successful validation against the published summary; if any of these fails, a new
        // stamp is requested. A failed stamp becomes a problem in the outcome and does not stop
        // the sealing.
        result.timeStampOk = run([&] {
            return (interrupted && TS::timestampArtifactPairState(query, reply) == 1 &&
                    TS::validateTS(summaryPath, query, reply)) ||
                   TS::doTS(summaryPath, query, reply);
        });
        if (!result.timeStampOk)
            result.timeStampProblems << QString::fromLatin1(SealingStampText::Rfc3161Failed);
    }

    // 16, 17. Summary record and blockchain time stamp (kept when an interrupted run got it).
    FileInfo* summaryInfo = summaryRecord(acquisition, summaryPath, run);
    acquisition->setSummary(summaryInfo);
    const QString summarySha256 = summaryInfo->hashInfo()->sha2_256();
    const QString blockchainFile = acquisitionFolder + BlockChain::RawFileSuffix;
    BlockChain* chain = archiveInfo->blockChain();
    QString blockchainReason;
    // The stored response is judged against this acquisition's uid and the hash of the present
    // summary, so having some response on disk is not enough to skip the submission.
    const bool kept =
        interrupted && timeStamps && run([&] {
            return BlockChain::isAcceptedResponse(QString::fromUtf8(FileSystemUtil::readFile(blockchainFile)),
                                                  acquisition->uid(), summarySha256);
        });
    if (kept) {
        result.blockchainResult = QStringLiteral("success");
    } else {
        // Submitted by a client of the step's thread; the record takes what it kept.
        const QString requestId = acquisition->uid();
        // For case C1 and acquisition A2 the subject reads "caseID C1 acquisitionID A2".
        const QString subject =
            QStringLiteral("caseID %1 acquisitionID %2").arg(session->caseId(), session->acquisitionId());
        QJsonObject submitted;
        // The client lives only inside the step; result code, reason and raw reply are copied out
        // by reference before it is destroyed. The call is made with time stamps switched off too,
        // and then carries that flag and the text for it.
        run([&] {
            BlockChain client;
            const BlockchainTiming timing =
                client.submitBlockchainWithTiming(requestId, summarySha256, acquisitionFolder, QFileInfo(summaryPath),
                                                  telemetry, subject, timeStamps, disabledText);
            result.blockchainResult = timing.resultCode;
            blockchainReason = timing.reason;
            submitted = client.rawResult();
            return true;
        });
        // As the client's own record took it, unless its earlier receipt could not go.
        if (result.blockchainResult != QLatin1String("output_cleanup_failed")) {
            // Done after the step and outside it, so the acquisition's own chain object is changed
            // by the caller alone and its signal is emitted from there.
            chain->requestId = requestId;
            chain->hash = summarySha256;
            chain->setIsTransactionDone(true);
            // An empty reply is not loaded; request id and hash are then the only data the record
            // gets from this submission.
            if (!submitted.isEmpty())
                chain->fromRaw(QString::fromUtf8(QJsonDocument(submitted).toJson(QJsonDocument::Compact)));
            emit chain->transactionsChanged();
        }
    }
    // Said in words; a result that has none keeps its code.
    if (timeStamps && result.blockchainResult != QLatin1String("success"))
        result.timeStampProblems << QString::fromLatin1(SealingStampText::BlockchainFailed)
                                        .arg(blockchainReason.isEmpty() ? result.blockchainResult : blockchainReason);

    // Has to follow the cleanup: a report written earlier would make eraseAcquisitionDir keep
    // every source file.
    run([&] {
        recordTimeStampProblems(acquisitionFolder, summaryPath, result.timeStampProblems);
        return true;
    });
    for (const QString& problem : std::as_const(result.timeStampProblems))
        qWarning().noquote() << "Acquisition::Finalize" << problem << summaryPath;

    // The sealing has ended; a record that stays makes a rerun finish it again.
    if (!run([&] { return SealingState::removeJournal(journalPath); }))
        qWarning().noquote() << "Acquisition::Finalize could not remove the record of the finished sealing"
                             << journalPath;
    // Also reached with time stamp problems, which the caller finds in the outcome. Since the
    // journal is removed last, a call cut short after the recorded publication is picked up as
    // interrupted and, if the outputs still match, goes straight on to the confirmation, the
    // cleanup and the stamps.
    return true;
}
