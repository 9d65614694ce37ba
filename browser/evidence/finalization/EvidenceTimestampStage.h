#pragma once

#include "browser/evidence/EvidenceTiming.h"
#include "core/records/BlockChain.h"
#include "core/records/Enums.h"
#include "core/sealing/TS.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

class Telemetry;

struct FreeTsaRunResult
{
    TimestampTiming timing;
    qint64 elapsedNs = 0;
    qint64 validationNs = 0;
    qint64 startOffsetNs = 0;
    qint64 completionOffsetNs = 0;
    bool queryArtifactPresent = false;
    bool replyArtifactPresent = false;
    bool validationAttempted = false;
    bool timestampValid = false;
    bool completed = false;
    bool exception = false;
};

struct BlockchainRunResult
{
    BlockchainTiming timing;
    qint64 setupNs = 0;
    qint64 elapsedNs = 0;
    qint64 startOffsetNs = 0;
    qint64 completionOffsetNs = 0;
};

// Runs the RFC 3161 task on a private pool of one thread while the calling
// thread runs the blockchain task; returns both results.
struct TimestampParallelRunner
{
    template <typename FreeTsaTask, typename BlockchainTask>
    static std::pair<FreeTsaRunResult, BlockchainRunResult> run(FreeTsaTask freeTsa, BlockchainTask blockchain)
    {
        QThreadPool pool;
        pool.setMaxThreadCount(1);
        QFuture<FreeTsaRunResult> future = QtConcurrent::run(&pool, freeTsa);
        BlockchainRunResult chained = blockchain();
        pool.waitForDone();
        return {future.result(), chained};
    }
};

// The time-stamp stage of one evidence: both services stamp the archive
// summary in parallel, an invalid RFC 3161 reply is discarded, the artifacts
// that qualify go into the final package, and "Evidence timestamped" is
// recorded once the package holds the reply.
class EvidenceTimestampStage
{
public:
    struct Inputs
    {
        bool enabled = true;
        bool bulk = false;
        Enums::EvidenceType evidenceType = Enums::EvidenceType::Unknown;
        QString summaryPath;
        QString evidenceFolder; // the blockchain artifact is this path + "-summary-json-timestamp.json"
        QString evidenceId;
        QString caseId;
        QString acquisitionId;
        BlockChain* blockChain = nullptr;
        Telemetry* telemetry = nullptr;
    };

    explicit EvidenceTimestampStage(Inputs inputs);

    // Runs the stage; returns the optional package artifacts in package order.
    // busy shows the stage's progress text.
    QStringList run(const std::function<void(const QString&)>& busy);

    // After the final package step: records the event through recordEvent
    // (true when persisted) when the package holds a valid reply, then
    // completes the records.
    void afterPackage(const QStringList& packageContents, bool packageCreated, bool fallbackAttempted,
                      bool fallbackUsed, const std::function<bool(const QString& replyPath)>& recordEvent);

    void logRecords() const;

    bool enabled() const { return m_in.enabled; }
    QString queryPath() const { return m_query; }
    QString replyPath() const { return m_reply; }
    QString textPath() const { return m_query + QStringLiteral("_text"); }
    QString blockchainArtifact() const { return m_blockchainArtifact; }
    const EvidenceTimingArtifacts& freeTsaBook() const { return m_freeTsaBook; }
    const EvidenceTimingArtifacts& blockchainBook() const { return m_blockchainBook; }
    bool freeTsaPackaged() const { return m_freeTsaPackaged; }
    bool textPackaged() const { return m_textPackaged; }
    bool blockchainPackaged() const { return m_blockchainPackaged; }
    qint64 stageNs() const { return m_stageNs; }
    qint64 cocNs() const { return m_cocNs; }
    const QJsonObject& freeTsaRecord() const { return m_freeTsaRecord; }
    const QJsonObject& blockchainRecord() const { return m_blockchainRecord; }
    QString freeTsaStatus() const { return m_freeTsaRecord.value(QStringLiteral("status")).toString(); }

private:
    FreeTsaRunResult runFreeTsa(qint64 stageStart) const;
    BlockchainRunResult runBlockchain(qint64 stageStart) const;
    QString blockchainStatus() const;
    void buildRecords();

    Inputs m_in;
    QString m_query;
    QString m_reply;
    QString m_blockchainArtifact;
    FreeTsaRunResult m_freeTsa;
    BlockchainRunResult m_blockchain;
    EvidenceTimingArtifacts m_freeTsaBook;
    EvidenceTimingArtifacts m_blockchainBook;
    qint64 m_freeTsaPreflightNs = 0;
    qint64 m_blockchainPreflightNs = 0;
    qint64 m_parallelWindowNs = 0;
    qint64 m_cleanupNs = 0;
    bool m_cleanupSucceeded = true;
    qint64 m_blockchainBookkeepingNs = 0;
    qint64 m_freeTsaBookkeepingNs = 0;
    qint64 m_stageNs = 0;
    qint64 m_cocNs = 0;
    bool m_cocAttempted = false;
    bool m_cocPersisted = false;
    bool m_freeTsaPackaged = false;
    bool m_textPackaged = false;
    bool m_blockchainPackaged = false;
    QJsonObject m_freeTsaRecord;
    QJsonObject m_blockchainRecord;
    QJsonObject m_stageRecord;
};
