#include "core/sealing/AcquisitionFinalizer.h"
#include "core/sealing/SealingPaths.h"

#include "core/archive/Bit7zWrapper.h"
#include "core/records/Acquisition.h"
#include "core/records/Evidence.h"
#include "core/records/FileInfo.h"
#include "core/records/HashInfo.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/reports/Report.h"
#include "core/sealing/AcquisitionCleanup.h"
#include "core/sealing/ArchiveRecoveryReport.h"
#include "core/sealing/BlockChain.h"
#include "core/sealing/FilePublication.h"
#include "core/sealing/TS.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// Extracts the evidence packages into the evidence root; restores the session's
// evidence id whatever happens.
bool extractEvidencePackages(Acquisition* acquisition, SessionInfo* session, Storage* storage)
{
    const QString previousEvidence = session->evidenceId();
    bool ok = true;
    for (QObject* object : acquisition->evidences()) {
        auto* evidence = qobject_cast<Evidence*>(object);
        if (!evidence) {
            qCritical().noquote() << "Acquisition::Finalize stopped on an invalid evidence object";
            ok = false;
            break;
        }
        session->setEvidenceId(evidence->uid());
        const QString package = QDir(storage->AcquisitionDirecotry()).filePath(Storage::evidencesDir) +
                                QLatin1Char('/') + session->evidenceId() + QStringLiteral(".zip");
        if (!SealingPaths::isNonEmptyRegularFile(package)) {
            qCritical().noquote() << "Acquisition::Finalize stopped on a missing evidence package" << package;
            ok = false;
            break;
        }
        Bit7zWrapper wrapper(QString(), acquisition);
        if (!wrapper.extractDirectory(package, storage->EvidenceRootDirectory(), QString(), {})) {
            qCritical().noquote()
                << "Acquisition::Finalize preserved the acquisition because an evidence package could not be extracted"
                << package;
            ok = false;
            break;
        }
    }
    session->setEvidenceId(previousEvidence);
    return ok;
}

// Validates the archive here, as the archive creation does, into a working token.
bool validateArchive(const QString& archive, ArchiveValidationToken* working)
{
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
    if (!archiveFileIdentityMatches(QFileInfo(archive), first) || !second.valid || hashes.md5.isEmpty() ||
        hashes.sha3_256.isEmpty() || hashes.sha256.isEmpty()) {
        qCritical().noquote()
            << "Acquisition::Finalize preserved source files because the acquisition archive changed during validation"
            << archive;
        return false;
    }
    *working = ArchiveValidationToken();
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
    if (problems.isEmpty())
        return;
    ArchiveRecoveryReport report;
    report.root = acquisitionFolder;
    QFile existing(QDir(acquisitionFolder).filePath(ArchiveRecoveryReport::FileName));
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

} // namespace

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
                                    Outcome* outcome)
{
    Outcome local;
    Outcome& result = outcome ? *outcome : local;
    result = Outcome();
    if (!acquisition || !session || !storage)
        return false;

    // 1. Evidence packages.
    if ((!token || !token->hasPackagingReport) && !extractEvidencePackages(acquisition, session, storage))
        return false;

    // 2, 3. The archive and its validation.
    const QString archive = storage->AcquisitionArchive();
    const QString archiveAbsolute = QFileInfo(archive).absoluteFilePath();
    if (!SealingPaths::isNonEmptyRegularFile(archive)) {
        qCritical().noquote() << "Acquisition::Finalize stopped because the acquisition archive is missing"
                              << archiveAbsolute;
        return false;
    }
    ArchiveValidationToken working;
    if (!token) {
        if (!validateArchive(archive, &working))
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

    // 4. Record the archive.
    auto* archiveInfo = new FileInfo(QFileInfo(archive), acquisition, true);
    archiveInfo->hashInfo()->setMd5(working.md5);
    archiveInfo->hashInfo()->setSha3_256(working.sha3_256);
    archiveInfo->hashInfo()->setSha2_256(working.sha256);
    acquisition->setArchive(archiveInfo);

    // 5, 6. Staging.
    const QString acquisitionFolder = storage->AcquisitionDirecotry();
    const QString reportPath = storage->CaseDirecotry() + QLatin1Char('/') + QFileInfo(acquisitionFolder).fileName() +
                               Storage::reportSuffix + QStringLiteral("pdf");
    const QString summaryPath = acquisitionFolder + FileInfo::SummarySuffix;
    const QString stagingTemplate =
        QFileInfo(reportPath).absolutePath() + QStringLiteral("/.acquisition-finalize-XXXXXX");
    QTemporaryDir staging(stagingTemplate);
    if (!staging.isValid()) {
        qCritical().noquote() << "Acquisition::Finalize could not create fresh-output staging directory"
                              << stagingTemplate;
        return false;
    }
    const QString stagedReport = staging.filePath(QFileInfo(reportPath).fileName());
    const QString stagedSummaryBase = staging.filePath(QFileInfo(acquisitionFolder).fileName());

    // 7, 8, 9. Report and summary.
    Report report(storage, session);
    acquisition->Meta.insert(QStringLiteral("PackagingWarning"), working.packagingWarning);
    report.CreateAcquisitionReport(stagedReport, acquisition, reportLogo, reportTitle, reportSubtitle);
    const QString stagedSummary =
        archiveInfo->saveSummaryJson(stagedSummaryBase, stagedReport, session, false, {}, {}, {}, {}, false);
    if (!SealingPaths::isNonEmptyRegularFile(stagedReport) || !SealingPaths::isNonEmptyRegularFile(stagedSummary)) {
        qCritical().noquote()
            << "Acquisition::Finalize preserved source files because report or summary creation failed" << stagedReport
            << stagedSummary;
        return false;
    }

    // 10. Additional copy.
    if (!copyFolder.isEmpty())
        QFile::copy(archive, copyFolder + QLatin1Char('/') + QFileInfo(archive).fileName());

    // 11, 12. Publication.
    if (!archiveMatchesToken(archive, working)) {
        qCritical().noquote() << "Acquisition::Finalize preserved source files because the acquisition archive "
                                 "changed or failed validation before publication and cleanup"
                              << archiveAbsolute;
        return false;
    }
    const QString label = QStringLiteral("Acquisition report and summary");
    FilePublicationBatch batch;
    if (!beginFilePublications({{stagedReport, reportPath}, {stagedSummary, summaryPath}}, label, &batch, false)) {
        qCritical().noquote() << "Acquisition::Finalize preserved source files and previous outputs because fresh "
                                 "outputs could not be published"
                              << reportPath << summaryPath;
        return false;
    }
    commitFilePublications(batch, label);

    // 13. Confirmation.
    if (!archiveMatchesToken(archive, working)) {
        qCritical().noquote() << "Acquisition::Finalize preserved source files because the acquisition archive "
                                 "changed after report publication"
                              << archiveAbsolute;
        return false;
    }

    // 14. Sources.
    if (working.packagingWarning.isEmpty()) {
        AcquisitionCleanup::eraseAcquisitionDir(storage);
        result.sourcesRemoved = true;
    } else {
        qWarning().noquote() << "Acquisition completed with packaging issues; preserving all original source files"
                             << acquisitionFolder;
    }

    // 15. RFC 3161.
    if (timeStamps) {
        result.timeStampRequested = true;
        result.timeStampOk =
            TS::doTS(summaryPath, summaryPath + QStringLiteral(".tsq"), summaryPath + QStringLiteral(".tsr"));
        if (!result.timeStampOk)
            result.timeStampProblems << QStringLiteral("The RFC 3161 time stamp of the summary could not be obtained "
                                                       "or verified.");
    }

    // 16, 17. Summary record and blockchain time stamp.
    auto* summaryInfo = new FileInfo(QFileInfo(summaryPath), acquisition);
    acquisition->setSummary(summaryInfo);
    summaryInfo->hashInfo()->load(QFileInfo(summaryPath));
    const BlockchainTiming blockchain = archiveInfo->blockChain()->submitBlockchainWithTiming(
        acquisition->uid(), summaryInfo->hashInfo()->sha2_256(), acquisitionFolder, QFileInfo(summaryPath), telemetry,
        QStringLiteral("caseID %1 acquisitionID %2").arg(session->caseId(), session->acquisitionId()), timeStamps,
        disabledText);
    result.blockchainResult = blockchain.resultCode;
    if (timeStamps && blockchain.resultCode != QLatin1String("success"))
        result.timeStampProblems
            << QStringLiteral("The blockchain time stamp of the summary failed: %1.").arg(blockchain.resultCode);

    recordTimeStampProblems(acquisitionFolder, summaryPath, result.timeStampProblems);
    for (const QString& problem : std::as_const(result.timeStampProblems))
        qWarning().noquote() << "Acquisition::Finalize" << problem << summaryPath;
    return true;
}
