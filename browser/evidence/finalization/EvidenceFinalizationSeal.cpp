// The second half of the sealing worker: integrity list, evidence archive,
// reports, archive summary, time stamps and the final package.

#include "browser/custody/EventModel.h"
#include "browser/evidence/AcquisitionEvidence.h"
#include "browser/evidence/EvidenceController.h"
#include "browser/evidence/EvidenceTiming.h"
#include "browser/evidence/finalization/EvidenceFinalizationWorker.h"
#include "browser/evidence/finalization/EvidencePackage.h"
#include "browser/evidence/finalization/EvidenceTimestampStage.h"
#include "core/archive/Bit7zWrapper.h"
#include "core/records/Event.h"
#include "core/records/EvidenceFile.h"
#include "core/records/FileInfo.h"
#include "core/records/RecordTexts.h"
#include "core/records/Storage.h"
#include "core/reports/Report.h"
#include "core/util/StoredReasons.h"
#include "core/util/SystemReason.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace {

// The test of isNonEmptyArtifact without its critical log line, for places where a missing file is
// a foreseen case or the caller reports the failure itself.
bool sealNonEmpty(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() >= 1;
}

// What the final package step hands on to the records.
struct SealPackageOutcome
{
    EvidencePackageCompression::Result compression;
    // Stricter than compression.succeeded: the final archive must also be there with at least one
    // byte.
    bool created = false;
    qint64 elapsedNs = 0;
    qint64 inputBytes = 0;
};

} // namespace

// Packs the files under a staging name, tests the result and then publishes it under the final
// name, so an unfinished or damaged archive never stands there. package() passes this as the
// packing step of a scheme that can call it a second time with fewer files; each failure therefore
// removes the staging file and leaves a free name for the next attempt.
bool EvidenceFinalizationWorker::compressPackage(const QStringList& files)
{
    const QString staging = archiveStagingPath(m_job.finalArchivePath);
    Bit7zWrapper wrapper;
    // Translated once, outside the callback; a percent of 40 gives "Compressing", a line break and
    // "40%".
    const QString progressText = QCoreApplication::translate("AcquisitionEvidence", "Compressing\n%1%");
    const bool compressed = wrapper.compressFiles(staging, files, QString(), [this, progressText](quint64 percent) {
        busy(progressText.arg(percent));
        return true;
    });
    if (compressed && sealNonEmpty(staging) && wrapper.testArchive(staging, QString())) {
        if (publishArchiveCandidate(staging, m_job.finalArchivePath))
            return true;
        // The archive itself was good and only the move to the final name failed, which the caller
        // cannot tell from the plain false; hence the log line here.
        qCritical() << "Could not publish newly compressed evidence package; existing output was preserved"
                    << m_job.finalArchivePath;
    }
    QFile::remove(staging);
    return false;
}

// Runs the steps whose output the next one needs: the integrity list is written into the evidence
// folder, the folder is archived, the archive's data go into the reports, and the summary closes
// the row. The first failing step ends the run with false and leaves the evidence folder in place.
// m_archive, m_summaryPath and m_remoteReportKept are set here and read by package(), which must
// therefore run after a successful seal().
bool EvidenceFinalizationWorker::seal()
{
    QElapsedTimer watch;
    watch.start();
    busy(QCoreApplication::translate("AcquisitionEvidence", "Hashing..."));
    // Why, in the system's words where it refused the list.
    QString hashListError;
    // Must come before the compression, since the list lies in the evidence folder and has to be
    // inside the archive. An empty error text means the system gave no cause, and the general
    // sentence is used instead.
    if (!m_job.evidence->CreateHashList(&hashListError))
        return fail(hashListError.isEmpty()
                        ? QStringLiteral("Evidence finalization stopped because the integrity list could not be "
                                         "written. Existing evidence artifacts were preserved.")
                        : hashListError,
                    QCoreApplication::translate("AcquisitionEvidence",
                                                "Integrity list failed. Existing evidence artifacts were preserved."));
    // restart() returns the time so far and starts anew, so each of these lines gives the time
    // since the one before, not since the start of the sealing.
    qDebug() << "CreateHashList Time " << watch.restart() << "milliseconds";
    const QString hashList = m_job.evidenceFolder + QLatin1Char('/') + m_job.evidenceId + Storage::hashListSuffix;
    if (!record(hashList, Enums::EvidenceType::Hash, QLatin1String(CustodyText::HashListSaved),
                m_job.sessionEvidenceType, QStringLiteral("evidence hash list")))
        return false;

    busy(QCoreApplication::translate("AcquisitionEvidence", "Compressing"));
    {
        Bit7zWrapper wrapper;
        const QString progressText = QCoreApplication::translate("AcquisitionEvidence", "Compressing\n%1%");
        const QString staging = archiveStagingPath(m_job.archivePath);
        const bool compressed =
            wrapper.compressDirectory(m_job.evidenceFolder, staging, QString(), [this, progressText](quint64 percent) {
                busy(progressText.arg(percent));
                return true;
            });
        // The order matters: the cheap size check comes before the archive test, and publishing
        // comes last, so that nothing untested gets the evidence archive's name.
        const bool accepted = compressed && sealNonEmpty(staging) && wrapper.testArchive(staging, QString()) &&
                              publishArchiveCandidate(staging, m_job.archivePath);
        if (!accepted) {
            // Of the attempt only the staging file goes; the evidence folder stays, as the message
            // to the user says.
            QFile::remove(staging);
            // Why, in the writer's or the system's words.
            QString cause = wrapper.lastCompressionError();
            // The folder is examined only when the writer named no cause, so the writer's own
            // words win. With neither, the stored reason without a cause is used.
            if (cause.isEmpty())
                cause = SystemReason::closedFolderCause(QFileInfo(staging).absolutePath());
            return fail(cause.isEmpty()
                            ? QString::fromLatin1(StoredReason::ArchiveNotMade).arg(m_job.evidenceFolder)
                            : QString::fromLatin1(StoredReason::ArchiveNotMadeBecause).arg(m_job.evidenceFolder, cause),
                        QCoreApplication::translate("AcquisitionEvidence",
                                                    "Compression failed. Original evidence was preserved."));
        }
    }
    qDebug() << "Compress Time " << watch.restart() << "milliseconds";

    busy(QCoreApplication::translate("AcquisitionEvidence", "Creating\nReport..."));
    // Handed to record() together with the archive and afterwards read by the reports, the summary
    // and package(), so it must exist before the first of them and outlive this method.
    m_archive = std::make_unique<FileInfo>();
    if (!record(m_job.archivePath, Enums::EvidenceType::Archive, QLatin1String(CustodyText::ArchiveSaved),
                m_job.sessionEvidenceType, QStringLiteral("evidence archive"), m_archive.get()))
        return false;

    Report report(m_job.storage, m_job.session);
    // The local report tells "no comment" from a text, so an empty comment becomes nullopt; the
    // report of the service takes the string as it is.
    const std::optional<QString> comment =
        m_job.comment.isEmpty() ? std::nullopt : std::optional<QString>(m_job.comment);
    const bool local = report.CreateLocalEvidenceReport(m_job.localReportPdf, m_job.localReportJson, m_job.evidenceType,
                                                        m_job.url, m_archive.get(), m_job.onlineReport, m_socialRecords,
                                                        comment, m_job.reportCustomization, m_job.investigator);
    // Both files are examined before the decision, so that a missing PDF does not keep a missing
    // JSON file out of the log.
    const bool localPdf = isNonEmptyArtifact(m_job.localReportPdf, QStringLiteral("local evidence PDF report"));
    const bool localJson = isNonEmptyArtifact(m_job.localReportJson, QStringLiteral("local evidence JSON report"));
    if (!local || !localPdf || !localJson)
        return failEvent(QStringLiteral("local evidence report files"));
    if (!record(m_job.localReportPdf, Enums::EvidenceType::Summary, QLatin1String(CustodyText::LocalReportPdf),
                m_job.sessionEvidenceType, QStringLiteral("local PDF report")) ||
        !record(m_job.localReportJson, Enums::EvidenceType::Summary, QLatin1String(CustodyText::LocalReportJson),
                m_job.sessionEvidenceType, QStringLiteral("local JSON report")))
        return false;

    // The service's report is kept only when the service made one; the report
    // data beside it is written here in any case. An evidence is never left
    // unsealed for want of the remote report: its absence is recorded instead.
    const QString remoteFailure =
        report.CreateCloudEvidenceReport(m_job.reportPdf, m_job.reportJson, m_job.evidenceType, m_job.url,
                                         m_archive.get(), m_job.onlineReport, m_job.comment);
    qDebug() << "CreateLocal/CloudEvidenceReport Time " << watch.restart() << "milliseconds";
    // Unlike the service's PDF, this file is required: without it the sealing stops.
    if (!isNonEmptyArtifact(m_job.reportJson, QStringLiteral("evidence JSON report")))
        return failEvent(QStringLiteral("evidence report files"));
    // Needs both: no failure text and a file with content. An empty file left by a call that
    // reported no failure does not count as a report.
    m_remoteReportKept = remoteFailure.isEmpty() && sealNonEmpty(m_job.reportPdf);
    if (m_remoteReportKept) {
        if (!record(m_job.reportPdf, Enums::EvidenceType::Summary, QLatin1String(CustodyText::ReportPdf),
                    m_job.sessionEvidenceType, QStringLiteral("PDF report")))
            return false;
    } else {
        // With an empty failure text the file itself was missing or empty, and the fixed text says
        // so; the custody entry thus has a reason in either case.
        const QString reason = remoteFailure.isEmpty() ? QLatin1String(CustodyText::NoReportFile) : remoteFailure;
        qWarning().noquote() << "Evidence report of the report service is missing; the evidence is sealed without it:"
                             << m_job.evidenceId << reason;
        // The gap becomes part of the record as an exception event. If even this entry cannot be
        // made, the sealing ends, since the evidence would otherwise lack its report without a
        // trace.
        if (!recordEvent(new Event(Enums::EventType::Exception,
                                   QString::fromLatin1(CustodyText::ReportMissing).arg(reason), m_job.url,
                                   m_job.urlRight, m_job.userAgent, m_job.userAgentRight, m_job.title, m_job.titleRight,
                                   m_job.sessionEvidenceType),
                         QStringLiteral("missing PDF report")))
            return false;
    }
    if (!record(m_job.reportJson, Enums::EvidenceType::Summary, QLatin1String(CustodyText::ReportJson),
                m_job.sessionEvidenceType, QStringLiteral("JSON report")))
        return false;

    // Without a kept service report the summary gets an empty path and so does not refer to a PDF
    // that is not in the package.
    m_summaryPath = m_archive->saveSummaryJson(m_job.evidenceFolder, m_remoteReportKept ? m_job.reportPdf : QString(),
                                               m_job.session, false, QString(), QString(), QString(), QString(), false);
    const QString summary = m_job.evidenceFolder + FileInfo::SummarySuffix;
    if (!isNonEmptyArtifact(summary, QStringLiteral("evidence archive summary")))
        return failEvent(QStringLiteral("evidence archive summary"));
    // From here on the path is the one just checked; package() gives it to the time-stamp stage
    // and packs the file.
    m_summaryPath = summary;
    return record(summary, Enums::EvidenceType::Summary, QLatin1String(CustodyText::ArchiveSummarySaved),
                  m_job.sessionEvidenceType, QStringLiteral("evidence archive summary"));
}

// Has the summary time-stamped, packs archive, reports, summary and time-stamp files into the
// final package, verifies and records it, and then removes the evidence folder. The package record
// is logged exactly once on each way out, either here or at the end of measureCounterfactual().
// Failures before the removal leave the folder and the component files in place.
bool EvidenceFinalizationWorker::package()
{
    EvidenceTimestampStage::Inputs inputs;
    inputs.enabled = m_job.realtimeTimestamps;
    inputs.bulk = m_job.bulk;
    inputs.evidenceType = m_job.evidenceType;
    inputs.summaryPath = m_summaryPath;
    inputs.evidenceFolder = m_job.evidenceFolder;
    inputs.evidenceId = m_job.evidenceId;
    inputs.caseId = m_job.caseId;
    inputs.acquisitionId = m_job.acquisitionId;
    inputs.blockChain = m_archive->blockChain();
    inputs.telemetry = m_job.telemetry;
    EvidenceTimestampStage stage(inputs);
    // The files returned are optional: the package is wanted with them, but they must not be the
    // reason that it fails.
    const QStringList optional = stage.run([this](const QString& text) { busy(text); });

    QElapsedTimer watch;
    watch.start();
    busy(QCoreApplication::translate("AcquisitionEvidence", "Compressing"));
    QStringList required{m_job.archivePath,    m_job.reportPdf,       m_job.reportJson,
                         m_job.localReportPdf, m_job.localReportJson, m_summaryPath};
    // A listed file that does not exist would make the packing fail, also in the retry that has
    // the required files alone.
    if (!m_remoteReportKept)
        required.removeAll(m_job.reportPdf);
    SealPackageOutcome outcome;
    QElapsedTimer packageTimer;
    packageTimer.start();
    // Tries required and optional files together first; when that fails, the required ones are
    // tried by themselves. The outcome tells what was really packed, and everything below goes by
    // packagedFiles and not by the two lists.
    outcome.compression = EvidencePackageCompression::compressWithRequiredOnlyFallback(
        required, optional, [this](const QStringList& files) { return compressPackage(files); });
    if (outcome.compression.requiredOnlyFallbackAttempted)
        qWarning() << "Final evidence package with optional timestamp artifacts failed; retried with required "
                      "evidence files only"
                   << "success" << outcome.compression.requiredOnlyFallbackUsed;
    outcome.created = outcome.compression.succeeded && sealNonEmpty(m_job.finalArchivePath);
    for (const QString& path : std::as_const(outcome.compression.packagedFiles))
        outcome.inputBytes += QFileInfo(path).size();
    // Includes a failed first attempt and its retry, as well as the reading of the file sizes, so
    // it is not the time of one compression.
    outcome.elapsedNs = packageTimer.nsecsElapsed();

    // Has to follow the packing, because only now is it known which time-stamp files went in. The
    // callback records the service's reply as a custody event and answers false when there is no
    // event model, no event came back from it or the chain of custody refused the entry.
    stage.afterPackage(outcome.compression.packagedFiles, outcome.created,
                       outcome.compression.requiredOnlyFallbackAttempted, outcome.compression.requiredOnlyFallbackUsed,
                       [this](const QString& reply) {
                           auto* file = new EvidenceFile(reply, m_job.acquisitionFolder, Enums::EvidenceType::Summary,
                                                         m_job.evidenceId);
                           auto* event = new Event(Enums::EventType::System, QLatin1String(CustodyText::Timestamped),
                                                   m_job.url, m_job.urlRight, m_job.userAgent, m_job.userAgentRight,
                                                   m_job.title, m_job.titleRight, file, m_job.sessionEvidenceType);
                           if (!m_job.custodyAddress.isEmpty())
                               event->setCustodyAddress(m_job.custodyAddress);
                           EventModel* model = m_job.evidence->controller()->evidenceEventModel();
                           Event* shown = model ? model->CreateNew(event) : nullptr;
                           // Without a model nobody has received the event, so it is deleted here.
                           if (!model)
                               delete event;
                           return shown && m_job.evidence->addToChainOfCustody(shown, false);
                       });

    QJsonObject packageRecord{
        {QStringLiteral("evidenceId"), m_job.evidenceId},
        {QStringLiteral("feature"), QStringLiteral("final_package")},
        {QStringLiteral("phase"), QStringLiteral("terminal")},
        {QStringLiteral("measurement"), QStringLiteral("actual_package")},
        {QStringLiteral("success"), outcome.created},
        {QStringLiteral("status"), outcome.created ? QStringLiteral("success") : QStringLiteral("compression_failed")},
        {QStringLiteral("finalArchivePath"), m_job.finalArchivePath},
        {QStringLiteral("inputFileCount"), int(outcome.compression.packagedFiles.size())},
        {QStringLiteral("inputBytes"), outcome.inputBytes},
        {QStringLiteral("outputBytes"),
         QFileInfo(m_job.finalArchivePath).isFile() ? QFileInfo(m_job.finalArchivePath).size() : 0},
        {QStringLiteral("counterfactualPackageMeasured"), false},
        {QStringLiteral("compressionAttemptCount"), outcome.compression.compressionAttemptCount},
        {QStringLiteral("requiredOnlyFallbackAttempted"), outcome.compression.requiredOnlyFallbackAttempted},
        {QStringLiteral("requiredOnlyFallbackUsed"), outcome.compression.requiredOnlyFallbackUsed}};
    setEvidenceTimingNs(packageRecord, QStringLiteral("elapsed"), outcome.elapsedNs);
    // After a retry the time-stamp files are not part of the package, so their counts and bytes
    // are logged as 0 even if the stage did produce them.
    const bool counted = outcome.created && !outcome.compression.requiredOnlyFallbackAttempted;
    packageRecord.insert(QStringLiteral("freeTsaArtifactCount"), counted ? stage.freeTsaBook().packagedCount : 0);
    packageRecord.insert(QStringLiteral("freeTsaArtifactBytes"), counted ? stage.freeTsaBook().packagedBytes : 0);
    packageRecord.insert(QStringLiteral("blockchainArtifactCount"), counted ? stage.blockchainBook().packagedCount : 0);
    packageRecord.insert(QStringLiteral("blockchainArtifactBytes"), counted ? stage.blockchainBook().packagedBytes : 0);
    // Comes after afterPackage(), so the stage's records are written with the package outcome
    // known, and before the exits below, so they are logged for a failed package too.
    stage.logRecords();

    if (!outcome.created) {
        logEvidenceTiming(packageRecord);
        return fail(QStringLiteral("Final evidence package compression failed; component files were preserved: %1")
                        .arg(m_job.finalArchivePath),
                    QCoreApplication::translate("AcquisitionEvidence",
                                                "Final package compression failed. Component files were preserved."));
    }
    // The inner evidence archive is tested again along with the package, because the folder it was
    // made from is deleted further down.
    Bit7zWrapper verifier;
    const bool verified = sealNonEmpty(m_job.finalArchivePath) && verifier.testArchive(m_job.archivePath, QString()) &&
                          verifier.testArchive(m_job.finalArchivePath, QString());
    if (!verified) {
        logEvidenceTiming(packageRecord);
        return fail(QStringLiteral("Evidence package validation failed; original evidence files were preserved: %1")
                        .arg(m_job.evidenceFolder),
                    QCoreApplication::translate("AcquisitionEvidence",
                                                "Package validation failed. Original evidence was preserved."));
    }
    // The custody entry precedes the removal: if it fails, the method returns false while the
    // original files still exist.
    if (!record(m_job.finalArchivePath, Enums::EvidenceType::Archive, QLatin1String(CustodyText::PackageSaved),
                m_job.sessionEvidenceType, QStringLiteral("evidence package"))) {
        logEvidenceTiming(packageRecord);
        return false;
    }
    // A folder that cannot be removed is only warned about, as the package is already verified and
    // recorded; the method still returns true.
    if (QFileInfo(m_job.evidenceFolder).isDir() && !QDir(m_job.evidenceFolder).removeRecursively())
        qWarning() << "The final evidence package was created, but the now-redundant source directory could not be "
                      "removed"
                   << m_job.evidenceFolder;
    // The comparison needs a package that could hold time-stamp files. With the time stamps off,
    // or after a retry that left the files out, there is nothing to compare, and the record names
    // the cause in counterfactualStatus.
    if (!m_job.realtimeTimestamps) {
        packageRecord.insert(QStringLiteral("counterfactualStatus"), QStringLiteral("skipped_timestamp_disabled"));
        logEvidenceTiming(packageRecord);
    } else if (outcome.compression.requiredOnlyFallbackUsed) {
        packageRecord.insert(QStringLiteral("counterfactualStatus"), QStringLiteral("skipped_required_only_fallback"));
        logEvidenceTiming(packageRecord);
    } else {
        // Packs the contents four more times, which delays the return but can no longer change the
        // outcome.
        measureCounterfactual(stage, outcome.compression.packagedFiles, packageRecord);
    }
    qDebug() << "Finalize Time " << watch.elapsed() << "milliseconds";
    return true;
}
