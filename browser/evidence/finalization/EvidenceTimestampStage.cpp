/*
 * Obtains two independent time stamps for an evidence summary, one from FreeTSA and one from the
 * blockchain service, and reports what each cost. The run method starts both side by side,
 * discards an invalid FreeTSA result and returns the files that may go into the final package.
 * Once the package has been tried, afterPackage corrects the timing records by what it really
 * contains, and logRecords writes them out. A failed stamp never stops the sealing: it shows as a
 * status and a warning.
 */
#include "browser/evidence/finalization/EvidenceTimestampStage.h"

#include "core/records/RecordTexts.h"

#include "core/records/HashInfo.h"
#include "core/sealing/Telemetry.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <tuple>

namespace {

// A steady clock keeps the offsets of both workers comparable and unaffected by changes of the
// system time. Only differences between two readings mean anything.
qint64 stampNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool stampIsNonEmptyFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() >= 1;
}

// The four keys that the service records and the stage record share, so that log entries can be
// matched by evidence and feature.
QJsonObject stampRecord(const QString& evidenceId, const QString& feature, const QString& phase,
                        const QString& measurement)
{
    return {{QStringLiteral("evidenceId"), evidenceId},
            {QStringLiteral("feature"), feature},
            {QStringLiteral("phase"), phase},
            {QStringLiteral("measurement"), measurement}};
}

// The terminal record of one of the two stamp services that run side by side.
QJsonObject stampServiceRecord(const QString& evidenceId, const QString& feature, bool enabled, const QString& nesting)
{
    QJsonObject record =
        stampRecord(evidenceId, feature, QStringLiteral("terminal"), QStringLiteral("direct_feature_work"));
    record.insert(QStringLiteral("executionMode"), enabled ? QStringLiteral("parallel") : QStringLiteral("skipped"));
    record.insert(QStringLiteral("parallelGroup"), QStringLiteral("timestamp_services"));
    record.insert(QStringLiteral("durationNesting"), nesting);
    // Durations in these records contain one another, as the nesting text explains, so adding them
    // up would count the same time twice.
    record.insert(QStringLiteral("componentsAdditive"), false);
    record.insert(QStringLiteral("packageCostIncluded"), false);
    return record;
}

} // namespace

// The query and reply names are the summary path with a suffix, so sum.json gives sum.json.tsq and
// sum.json.tsr. The blockchain suffix is joined to the evidence folder without a separator.
EvidenceTimestampStage::EvidenceTimestampStage(Inputs inputs) : m_in(std::move(inputs))
{
    m_query = m_in.summaryPath + QStringLiteral(".tsq");
    m_reply = m_in.summaryPath + QStringLiteral(".tsr");
    m_blockchainArtifact = m_in.evidenceFolder + BlockChain::RawFileSuffix;
}

// Requests the stamp and then validates it, putting everything into its own result. It changes no
// member, which is what allows it to run beside runBlockchain.
FreeTsaRunResult EvidenceTimestampStage::runFreeTsa(qint64 stageStart) const
{
    FreeTsaRunResult result;
    QElapsedTimer timer;
    timer.start();
    result.startOffsetNs = stampNow() - stageStart;
    // Exceptions are turned into a result here, so a failure of this service does not cost the
    // stage the other one's outcome.
    try {
        result.timing = TS::doTSWithTiming(m_in.summaryPath, m_query, m_reply);
        result.completed = true;
        result.queryArtifactPresent = result.timing.queryCreated && stampIsNonEmptyFile(m_query);
        if (result.timing.responseWritten) {
            result.replyArtifactPresent = stampIsNonEmptyFile(m_reply);
            // Validation needs query, reply and a good HTTP answer. When one is missing,
            // validationAttempted stays false, which later separates a stamp that was never
            // checked from one that was refused.
            if (result.replyArtifactPresent && result.queryArtifactPresent && result.timing.httpOk) {
                result.validationAttempted = true;
                QElapsedTimer validation;
                validation.start();
                result.timestampValid = TS::validateTS(m_in.summaryPath, m_query, m_reply);
                result.validationNs = validation.nsecsElapsed();
            }
        }
    } catch (const std::exception& failure) {
        qCritical() << "FreeTSA timestamp worker failed with an exception:" << failure.what();
        result.exception = true;
    } catch (...) {
        qCritical() << "FreeTSA timestamp worker failed with an unknown exception";
        result.exception = true;
    }
    if (result.exception) {
        result.timing.resultCode = QStringLiteral("exception");
        result.timestampValid = false;
        // If the request itself threw, it is unknown which files it left, so the cleanup is marked
        // as not ok and run then books none of its query and reply files as produced. An exception
        // from the validation comes after completed was set and leaves that flag alone.
        if (!result.completed)
            result.timing.cleanupOk = false;
    }
    if (!result.timestampValid)
        qWarning().noquote() << QStringLiteral("Evidence timestamp could not be validated; continuing final package "
                                               "creation without invalid timestamp artifacts: %1")
                                    .arg(m_in.summaryPath);
    result.elapsedNs = timer.nsecsElapsed();
    result.completionOffsetNs = stampNow() - stageStart;
    return result;
}

// Submits the SHA2-256 of the summary. The hashing and the telemetry message happen for mail and
// bulk evidence too; only the submission is told that it is not allowed.
BlockchainRunResult EvidenceTimestampStage::runBlockchain(qint64 stageStart) const
{
    BlockchainRunResult result;
    QElapsedTimer timer;
    timer.start();
    result.startOffsetNs = stampNow() - stageStart;
    try {
        const bool allowed = !m_in.bulk && m_in.evidenceType != Enums::EvidenceType::Mail;
        // Mail takes precedence, so a mail in a bulk acquisition gets the mail text. For evidence
        // that is allowed the text is still passed, together with allowed set to true.
        const QString disabled =
            QString::fromLatin1(m_in.evidenceType == Enums::EvidenceType::Mail ? BlockchainText::DisabledMail
                                                                               : BlockchainText::DisabledBulk);
        HashInfo hashes;
        hashes.load(QFileInfo(m_in.summaryPath));
        if (m_in.telemetry)
            m_in.telemetry->send(Enums::TelemetryActionTypes::NewEvidence,
                                 QStringLiteral("caseID %1 acquisitionID %2 evidenceId %3 hashtotimestamp %4")
                                     .arg(m_in.caseId, m_in.acquisitionId, m_in.evidenceId, hashes.sha2_256()),
                                 QString(), true);
        // Taken before the null check below, so the setup time is reported even if the submission
        // cannot start.
        result.setupNs = timer.nsecsElapsed();
        // The throw is caught a few lines down and becomes the result code exception, like a
        // failure inside the submission.
        if (!m_in.blockChain)
            throw std::runtime_error("the archive record has no blockchain object");
        result.timing = m_in.blockChain->submitBlockchainWithTiming(
            m_in.evidenceId, hashes.sha2_256(), m_in.evidenceFolder, QFileInfo(m_in.summaryPath), m_in.telemetry,
            QStringLiteral("caseID %1 acquisitionID %2 evidenceId %3")
                .arg(m_in.caseId, m_in.acquisitionId, m_in.evidenceId),
            allowed, disabled);
    } catch (const std::exception& failure) {
        qCritical() << "Blockchain timestamp worker failed with an exception:" << failure.what();
        result.timing.resultCode = QStringLiteral("exception");
    } catch (...) {
        qCritical() << "Blockchain timestamp worker failed with an unknown exception";
        result.timing.resultCode = QStringLiteral("exception");
    }
    result.elapsedNs = timer.nsecsElapsed();
    result.completionOffsetNs = stampNow() - stageStart;
    return result;
}

// Returns the artifacts that may be packaged, and an empty list is a normal outcome. The busy
// callback is called without a check when stamping is enabled, so it has to be set in that case.
QStringList EvidenceTimestampStage::run(const std::function<void(const QString&)>& busy)
{
    QElapsedTimer stageTimer;
    if (m_in.enabled) {
        stageTimer.start();
        busy(QCoreApplication::translate("AcquisitionEvidence", "Timestamp..."));
    }
    QElapsedTimer step;
    step.start();
    m_query = m_in.summaryPath + QStringLiteral(".tsq");
    m_reply = m_in.summaryPath + QStringLiteral(".tsr");
    m_freeTsaPreflightNs = m_in.enabled ? step.nsecsElapsed() : 0;
    step.restart();
    m_blockchainArtifact = m_in.evidenceFolder + BlockChain::RawFileSuffix;
    if (m_in.enabled) {
        m_blockchainPreflightNs = step.nsecsElapsed();
    } else {
        // With stamping switched off, artifacts of an earlier run are removed so that they do not
        // stay beside an evidence that was not stamped this time. A file that cannot be removed
        // only causes a warning.
        if (!TS::discardTimestampArtifacts(m_query, m_reply))
            qWarning() << "Realtime evidence timestamping is disabled, but stale FreeTSA artifacts could not be removed"
                       << m_query << m_reply;
        const QFileInfo stale(m_blockchainArtifact);
        // For a link, exists() reports on its target, so a dangling link looks absent; the
        // separate link test gets it removed as well.
        if ((stale.exists() || stale.isSymLink()) && !QFile::remove(m_blockchainArtifact))
            qWarning() << "Realtime evidence timestamping is disabled, but a stale blockchain artifact could not be "
                          "removed"
                       << m_blockchainArtifact;
    }
    // Zero point of the start and completion offsets. It is read after the preparation, so that
    // time is not part of them.
    const qint64 stageStart = stampNow();

    if (m_in.enabled) {
        // Both results are assigned before the next line runs, so the code from here on works on
        // one thread and may change members freely.
        std::tie(m_freeTsa, m_blockchain) =
            TimestampParallelRunner::run([this, stageStart] { return runFreeTsa(stageStart); },
                                         [this, stageStart] { return runBlockchain(stageStart); });
        m_parallelWindowNs = stampNow() - stageStart;
    } else {
        m_freeTsa.timing.resultCode = QStringLiteral("disabled_by_acquisition_option");
        m_blockchain.timing.resultCode = QStringLiteral("disabled_by_acquisition_option");
    }

    // Everything short of a validated stamp is discarded, whether it failed, was refused or never
    // arrived. This has to come before the bookkeeping below, which looks at the disk and would
    // otherwise count the discarded files as produced.
    if (m_in.enabled && !m_freeTsa.timestampValid) {
        QElapsedTimer cleanup;
        cleanup.start();
        m_cleanupSucceeded = TS::discardTimestampArtifacts(m_query, m_reply);
        m_cleanupNs = cleanup.nsecsElapsed();
        if (!m_cleanupSucceeded)
            qWarning() << "Invalid FreeTSA timestamp artifacts could not be discarded" << m_query << m_reply;
    }

    QStringList optional;
    step.restart();
    // Being on disk is not enough: the file must have been written by this run and hold data, so a
    // leftover of the same name is not packaged.
    if (m_blockchain.timing.artifactWritten && stampIsNonEmptyFile(m_blockchainArtifact)) {
        optional.append(m_blockchainArtifact);
        m_blockchainPackaged = true;
    } else if (m_in.enabled) {
        qWarning() << "Blockchain timestamp artifact is unavailable; continuing final package creation"
                   << m_blockchainArtifact;
    }
    m_blockchainBookkeepingNs = step.nsecsElapsed();
    step.restart();
    // Query and reply go into the package together or not at all.
    m_freeTsaPackaged = m_freeTsa.queryArtifactPresent && m_freeTsa.replyArtifactPresent && m_freeTsa.timestampValid;
    if (m_freeTsaPackaged) {
        optional.append(m_query);
        // The text form of the query is an extra; without it the stamp is still packaged.
        if (m_freeTsa.timing.queryTextCreated && stampIsNonEmptyFile(textPath())) {
            optional.append(textPath());
            m_textPackaged = true;
        }
        optional.append(m_reply);
    }
    m_freeTsaBookkeepingNs = step.nsecsElapsed();
    // The stage time ends here and does not include the books and records below.
    m_stageNs = m_in.enabled ? stageTimer.nsecsElapsed() : 0;

    // When the service's cleanup was not ok, files found on disk cannot be ascribed to this run
    // and are booked as not produced.
    const bool consistent = m_in.enabled && m_freeTsa.timing.cleanupOk;
    m_freeTsaBook.add(m_query, consistent && QFileInfo(m_query).isFile(), m_freeTsaPackaged);
    m_freeTsaBook.add(textPath(), consistent && QFileInfo(textPath()).isFile(), m_textPackaged);
    m_freeTsaBook.add(m_reply, consistent && QFileInfo(m_reply).isFile(), m_freeTsaPackaged);
    const QString validate = m_query + QStringLiteral("_validate");
    // The validation's side file may be counted as produced, but it is never offered to the
    // package.
    m_freeTsaBook.add(validate, m_in.enabled && m_freeTsa.validationAttempted && QFileInfo(validate).isFile(), false);
    m_blockchainBook.add(m_blockchainArtifact, m_blockchain.timing.artifactPresent, m_blockchainPackaged);
    // Comes last because the records copy the counts of the books and the packaged flags set
    // above.
    buildRecords();
    return optional;
}

// Refines the service's result code. If the service reports success but the raw file is empty,
// m_blockchainPackaged is false and the status is artifact_missing. An empty code becomes unknown.
QString EvidenceTimestampStage::blockchainStatus() const
{
    if (!m_in.enabled)
        return QStringLiteral("disabled_by_acquisition_option");
    QString status = m_blockchain.timing.resultCode;
    if (status == QLatin1String("disabled"))
        return m_in.evidenceType == Enums::EvidenceType::Mail ? QStringLiteral("disabled_mail")
                                                              : QStringLiteral("disabled_batch");
    if (status == QLatin1String("success") && !m_blockchainPackaged)
        return QStringLiteral("artifact_missing");
    return status.isEmpty() ? QStringLiteral("unknown") : status;
}

// Fills the three records with what is known before packaging. Values that depend on the package
// are provisional and replaced in afterPackage.
void EvidenceTimestampStage::buildRecords()
{
    const bool enabled = m_in.enabled;
    const TimestampTiming& tsa = m_freeTsa.timing;
    QJsonObject f = stampServiceRecord(
        m_in.evidenceId, QStringLiteral("freetsa"), enabled,
        QStringLiteral("elapsed/direct includes preflight, service, validation, invalid artifact cleanup, COC, "
                       "and artifact bookkeeping; service includes query, text query, HTTP, and response write"));
    for (const char* key : {"enabled", "requested", "attempted", "featureInvoked"})
        f.insert(QLatin1String(key), enabled);
    f.insert(QStringLiteral("completed"), true);
    f.insert(QStringLiteral("skipped"), !enabled);
    f.insert(QStringLiteral("httpAttempted"), tsa.requestSent);
    f.insert(QStringLiteral("httpSucceeded"), tsa.httpOk);
    // Success is not claimed until the stamp is known to be in the package and its event stored.
    f.insert(QStringLiteral("success"), false);
    QString preliminary;
    // The exception is tested before the validation: if the validation itself threw,
    // validationAttempted is already true and the status would otherwise read validation_failed.
    if (!enabled)
        preliminary = QStringLiteral("disabled_by_acquisition_option");
    else if (m_freeTsa.exception)
        preliminary = QStringLiteral("exception");
    else if (m_freeTsa.timestampValid)
        preliminary = QStringLiteral("pending_final_package");
    else if (m_freeTsa.validationAttempted)
        preliminary = QStringLiteral("validation_failed");
    else
        preliminary = tsa.resultCode;
    f.insert(QStringLiteral("status"), preliminary.isEmpty() ? QStringLiteral("invalid") : preliminary);
    setEvidenceTimingNs(f, QStringLiteral("preflight"), m_freeTsaPreflightNs);
    setEvidenceTimingNs(f, QStringLiteral("parallelTask"), m_freeTsa.elapsedNs);
    f.insert(QStringLiteral("startOffsetNs"), m_freeTsa.startOffsetNs);
    f.insert(QStringLiteral("completionOffsetNs"), m_freeTsa.completionOffsetNs);
    setEvidenceTimingNs(f, QStringLiteral("service"), tsa.totalNs);
    setEvidenceTimingNs(f, QStringLiteral("query"), tsa.queryNs);
    setEvidenceTimingNs(f, QStringLiteral("textQuery"), tsa.queryTextNs);
    setEvidenceTimingNs(f, QStringLiteral("responseWrite"), tsa.writeNs);
    setEvidenceTimingNs(f, QStringLiteral("http"), tsa.httpNs);
    setEvidenceTimingNs(f, QStringLiteral("validation"), m_freeTsa.validationNs);
    f.insert(QStringLiteral("validationAttempted"), m_freeTsa.validationAttempted);
    f.insert(QStringLiteral("timestampValid"), m_freeTsa.timestampValid);
    // Repeats the condition under which run discards the files, so both have to change together.
    f.insert(QStringLiteral("invalidArtifactCleanupAttempted"), enabled && !m_freeTsa.timestampValid);
    f.insert(QStringLiteral("invalidArtifactCleanupSucceeded"), m_cleanupSucceeded);
    setEvidenceTimingNs(f, QStringLiteral("invalidArtifactCleanup"), m_cleanupNs);
    f.insert(QStringLiteral("artifactBookkeepingNs"), m_freeTsaBookkeepingNs);
    f.insert(QStringLiteral("artifactCount"), m_freeTsaBook.producedCount);
    f.insert(QStringLiteral("artifactBytes"), m_freeTsaBook.producedBytes);
    m_freeTsaRecord = f;

    const BlockchainTiming& chain = m_blockchain.timing;
    QJsonObject b = stampServiceRecord(
        m_in.evidenceId, QStringLiteral("blockchain"), enabled,
        QStringLiteral("elapsed/direct includes preflight, setup, service, and artifact bookkeeping; service "
                       "includes HTTP and response processing"));
    const bool allowed = !m_in.bulk && m_in.evidenceType != Enums::EvidenceType::Mail;
    b.insert(QStringLiteral("enabled"), chain.enabled);
    b.insert(QStringLiteral("requested"), allowed && enabled);
    b.insert(QStringLiteral("attempted"), enabled);
    b.insert(QStringLiteral("featureInvoked"), enabled);
    b.insert(QStringLiteral("skipped"), !(chain.enabled && enabled));
    b.insert(QStringLiteral("httpAttempted"), chain.requestSent);
    b.insert(QStringLiteral("httpSucceeded"), chain.httpOk);
    b.insert(QStringLiteral("responseAccepted"), chain.responseAccepted);
    b.insert(QStringLiteral("artifactCreatedThisRun"), chain.artifactPresent);
    b.insert(QStringLiteral("artifactWritten"), chain.artifactWritten);
    // With 1 ms of preflight, 40 ms in the worker and 2 ms of bookkeeping, the direct time is 43
    // ms, however much of it ran beside FreeTSA.
    const qint64 direct = m_blockchainPreflightNs + m_blockchain.elapsedNs + m_blockchainBookkeepingNs;
    setEvidenceTimingNs(b, QStringLiteral("elapsed"), direct);
    setEvidenceTimingNs(b, QStringLiteral("direct"), direct);
    setEvidenceTimingNs(b, QStringLiteral("preflight"), m_blockchainPreflightNs);
    setEvidenceTimingNs(b, QStringLiteral("parallelTask"), m_blockchain.elapsedNs);
    b.insert(QStringLiteral("startOffsetNs"), m_blockchain.startOffsetNs);
    b.insert(QStringLiteral("completionOffsetNs"), m_blockchain.completionOffsetNs);
    // Estimates how much shorter the stage would be without this service. If it completes at 900
    // ms and FreeTSA at 600 ms, 300 ms count plus its own preflight and bookkeeping; if it
    // completes first, only those two remain.
    setEvidenceTimingNs(b, QStringLiteral("criticalPathSavings"),
                        m_blockchainPreflightNs +
                            std::max<qint64>(0, m_blockchain.completionOffsetNs - m_freeTsa.completionOffsetNs) +
                            m_blockchainBookkeepingNs);
    setEvidenceTimingNs(b, QStringLiteral("setup"), m_blockchainPreflightNs + m_blockchain.setupNs);
    setEvidenceTimingNs(b, QStringLiteral("service"), chain.totalNs);
    setEvidenceTimingNs(b, QStringLiteral("http"), chain.httpNs);
    b.insert(QStringLiteral("artifactBookkeepingNs"), m_blockchainBookkeepingNs);
    b.insert(QStringLiteral("artifactCount"), m_blockchainBook.producedCount);
    b.insert(QStringLiteral("artifactBytes"), m_blockchainBook.producedBytes);
    b.insert(QStringLiteral("status"), blockchainStatus());
    m_blockchainRecord = b;

    QJsonObject s = stampRecord(m_in.evidenceId, QStringLiteral("timestamp_stage"), QStringLiteral("terminal"),
                                QStringLiteral("combined_timestamp_stage"));
    // An enabled stage starts as not successful and is corrected after packaging. A disabled one
    // is final here and counts as a success, since nothing was asked of it.
    s.insert(QStringLiteral("status"),
             enabled ? QStringLiteral("complete_with_failures") : QStringLiteral("disabled_by_acquisition_option"));
    s.insert(QStringLiteral("success"), !enabled);
    s.insert(QStringLiteral("completed"), true);
    s.insert(QStringLiteral("skipped"), !enabled);
    s.insert(QStringLiteral("executionMode"), enabled ? QStringLiteral("parallel") : QStringLiteral("skipped"));
    s.insert(QStringLiteral("parallelExecution"), enabled);
    setEvidenceTimingNs(s, QStringLiteral("freeTsaPreflight"), m_freeTsaPreflightNs);
    setEvidenceTimingNs(s, QStringLiteral("blockchainPreflight"), m_blockchainPreflightNs);
    // Later start subtracted from earlier end: FreeTSA from 0 to 600 ms and blockchain from 50 to
    // 900 ms overlap by 600 - 50 = 550 ms. A negative value means that they ran one after the
    // other and is stored as 0.
    const qint64 overlap = std::min(m_freeTsa.completionOffsetNs, m_blockchain.completionOffsetNs) -
                           std::max(m_freeTsa.startOffsetNs, m_blockchain.startOffsetNs);
    s.insert(QStringLiteral("parallelOverlapObserved"), overlap > 0);
    setEvidenceTimingNs(s, QStringLiteral("parallelOverlap"), std::max<qint64>(0, overlap));
    setEvidenceTimingNs(s, QStringLiteral("parallelWindow"), m_parallelWindowNs);
    setEvidenceTimingNs(s, QStringLiteral("parallelCriticalPathCompletion"),
                        std::max(m_freeTsa.completionOffsetNs, m_blockchain.completionOffsetNs));
    s.insert(QStringLiteral("freeTsaCompletionOffsetNs"), m_freeTsa.completionOffsetNs);
    s.insert(QStringLiteral("freeTsaStartOffsetNs"), m_freeTsa.startOffsetNs);
    s.insert(QStringLiteral("blockchainCompletionOffsetNs"), m_blockchain.completionOffsetNs);
    s.insert(QStringLiteral("blockchainStartOffsetNs"), m_blockchain.startOffsetNs);
    setEvidenceTimingNs(s, QStringLiteral("elapsed"), m_stageNs);
    m_stageRecord = s;
    // The times that include the event are filled in after the package.
    const qint64 freeTsaDirect = m_freeTsa.elapsedNs + m_freeTsaPreflightNs + m_cleanupNs + m_freeTsaBookkeepingNs;
    // Written to the member, because the local object was already copied into it above and later
    // changes to the local one would be lost.
    setEvidenceTimingNs(m_freeTsaRecord, QStringLiteral("elapsed"), freeTsaDirect);
    setEvidenceTimingNs(m_freeTsaRecord, QStringLiteral("direct"), freeTsaDirect);
    // The cleanup of invalid files belongs to FreeTSA alone and runs after the parallel part, so
    // it counts in full.
    setEvidenceTimingNs(m_freeTsaRecord, QStringLiteral("criticalPathSavings"),
                        m_freeTsaPreflightNs + m_cleanupNs + m_freeTsaBookkeepingNs +
                            std::max<qint64>(0, m_freeTsa.completionOffsetNs - m_blockchain.completionOffsetNs));
    setEvidenceTimingNs(m_freeTsaRecord, QStringLiteral("coc"), 0);
    m_freeTsaRecord.insert(QStringLiteral("cocAttempted"), false);
    m_freeTsaRecord.insert(QStringLiteral("cocPersisted"), false);
}

// Has to follow run, whose results, books and records it completes. The fallback flags and the
// contents describe the package as it was really built, which can hold less than run offered.
void EvidenceTimestampStage::afterPackage(const QStringList& packageContents, bool packageCreated,
                                          bool fallbackAttempted, bool fallbackUsed,
                                          const std::function<bool(const QString&)>& recordEvent)
{
    // A failed package contains nothing, so neither book may count an artifact as packaged.
    const QStringList contents = packageCreated ? packageContents : QStringList();
    m_freeTsaBook.setFinalPackageContents(contents);
    m_blockchainBook.setFinalPackageContents(contents);
    const bool inPackage = !m_query.isEmpty() && !m_reply.isEmpty() && m_query != m_reply &&
                           contents.contains(m_query, Qt::CaseSensitive) &&
                           contents.contains(m_reply, Qt::CaseSensitive);
    // The custody event is stored only for a validated stamp whose query and reply are both in the
    // finished archive. If the required files were packed alone, both are absent and no event is
    // made.
    if (packageCreated && inPackage && m_freeTsa.timestampValid) {
        QElapsedTimer timer;
        timer.start();
        m_cocAttempted = true;
        // A missing callback counts as an event that was not stored.
        m_cocPersisted = recordEvent && recordEvent(m_reply);
        m_cocNs = timer.nsecsElapsed();
        if (!m_cocPersisted)
            qCritical() << "Evidence timestamp was packaged, but its event could not be persisted; continuing "
                           "finalization";
    }

    // The first matching case wins, so a valid stamp names the step that lost it. When the package
    // was built from the required files alone, inPackage is false and the status is
    // omitted_from_final_package, not a failure of the service.
    QString status;
    if (!m_in.enabled)
        status = QStringLiteral("disabled_by_acquisition_option");
    else if (m_freeTsa.exception)
        status = QStringLiteral("exception");
    else if (m_freeTsa.timestampValid && !packageCreated)
        status = QStringLiteral("final_package_failed");
    else if (m_freeTsa.timestampValid && !inPackage)
        status = QStringLiteral("omitted_from_final_package");
    else if (m_cocAttempted && !m_cocPersisted)
        status = QStringLiteral("coc_persistence_failed");
    else if (m_cocPersisted)
        status = QStringLiteral("success");
    else if (m_freeTsa.validationAttempted)
        status = QStringLiteral("validation_failed");
    else
        status = m_freeTsa.timing.resultCode;
    if (status.isEmpty())
        status = QStringLiteral("invalid");

    // The same sum as in buildRecords with the event's time added: 43 ms before and 5 ms for the
    // event give 48 ms. The earlier values are overwritten under the same keys.
    const qint64 freeTsaDirect =
        m_freeTsa.elapsedNs + m_freeTsaPreflightNs + m_cleanupNs + m_freeTsaBookkeepingNs + m_cocNs;
    setEvidenceTimingNs(m_freeTsaRecord, QStringLiteral("elapsed"), freeTsaDirect);
    setEvidenceTimingNs(m_freeTsaRecord, QStringLiteral("direct"), freeTsaDirect);
    setEvidenceTimingNs(m_freeTsaRecord, QStringLiteral("criticalPathSavings"),
                        m_freeTsaPreflightNs + m_cleanupNs + m_freeTsaBookkeepingNs + m_cocNs +
                            std::max<qint64>(0, m_freeTsa.completionOffsetNs - m_blockchain.completionOffsetNs));
    setEvidenceTimingNs(m_freeTsaRecord, QStringLiteral("coc"), m_cocNs);
    m_freeTsaRecord.insert(QStringLiteral("cocAttempted"), m_cocAttempted);
    m_freeTsaRecord.insert(QStringLiteral("cocPersisted"), m_cocPersisted);
    m_freeTsaRecord.insert(QStringLiteral("status"), status);
    m_freeTsaRecord.insert(QStringLiteral("success"), status == QLatin1String("success"));

    const BlockchainTiming& chain = m_blockchain.timing;
    // Relies on the contents handed to the book at the top of this method.
    const bool chainPackaged = m_blockchainBook.packagedCount > 0;
    const bool chainRequested = chain.enabled && m_in.enabled;
    const bool chainSuccess = chainRequested && chain.httpOk && chain.responseAccepted && chainPackaged;
    // A requested stamp is complete only when it fully succeeded. If the service was disabled for
    // this evidence, it is enough that it wrote its artifact, and with the whole stage off there
    // was nothing to do.
    m_blockchainRecord.insert(QStringLiteral("completed"),
                              chainRequested ? chainSuccess : (m_in.enabled ? chain.artifactWritten : true));
    m_blockchainRecord.insert(QStringLiteral("success"), chainSuccess);

    // The pairs hold pointers, so the inserts reach the member records and not copies.
    for (auto [record, book] :
         {std::pair{&m_freeTsaRecord, &m_freeTsaBook}, std::pair{&m_blockchainRecord, &m_blockchainBook}}) {
        record->insert(QStringLiteral("packagedArtifactCount"), book->packagedCount);
        record->insert(QStringLiteral("packagedArtifactBytes"), book->packagedBytes);
        record->insert(QStringLiteral("artifacts"), book->artifacts);
        record->insert(QStringLiteral("finalPackageSucceeded"), packageCreated);
        record->insert(QStringLiteral("requiredOnlyFallbackAttempted"), fallbackAttempted);
        // True only if the fallback produced the package and this service had made files that
        // could have been in it.
        record->insert(QStringLiteral("excludedByRequiredOnlyFallback"), fallbackUsed && book->producedCount > 0);
    }
    if (m_in.enabled) {
        // Uses the blockchain's completed value and not its success. A mail, for which no
        // blockchain stamp is allowed, can thus still give a successful stage if the artifact was
        // written and the FreeTSA stamp succeeded.
        const bool success =
            status == QLatin1String("success") && m_blockchainRecord.value(QStringLiteral("completed")).toBool();
        m_stageRecord.insert(QStringLiteral("success"), success);
        m_stageRecord.insert(QStringLiteral("status"),
                             success ? QStringLiteral("success") : QStringLiteral("complete_with_failures"));
    }
}

// Meant to be called after afterPackage; earlier, the FreeTSA record of a valid stamp would still
// say pending_final_package.
void EvidenceTimestampStage::logRecords() const
{
    logEvidenceTiming(m_freeTsaRecord);
    logEvidenceTiming(m_blockchainRecord);
    logEvidenceTiming(m_stageRecord);
}
