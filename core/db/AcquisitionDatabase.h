#pragma once

#include "core/db/TableAcquisitionMeta.h"
#include "core/db/TableChainOfCustody.h"
#include "core/db/TableDomain.h"
#include "core/db/TableEvidence.h"
#include "core/db/TableEvidenceMeta.h"
#include "core/db/TableHistory.h"
#include "core/db/VelmoQSqlDatabase.h"
#include "core/records/Enums.h"
#include "core/traffic/RequestResponseBodyStore.h"
#include "velmo_lib_export.h"

#include <QAtomicInteger>
#include <QDateTime>
#include <QEnableSharedFromThis>
#include <QList>
#include <QMetaObject>
#include <QMutex>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariantList>

#include <functional>
#include <memory>

class Acquisition;
class Event;
class EvidenceFile;
class RequestResponse;
class SessionInfo;
class Storage;
class TableRequestResponse;

// The acquisition's SQLite database file (and, beside it, its HTTP traffic
// store). It belongs to the thread that created it: its connection is used,
// closed and destroyed there. Always held by the QSharedPointer of create().
class VELMO_LIB_EXPORT AcquisitionDatabase : public QEnableSharedFromThis<AcquisitionDatabase>
{
public:
    using BodyKey = RequestResponseBodyStore::BodyKey;
    using BodyResult = RequestResponseBodyStore::Result;
    using BodyInfoResult = RequestResponseBodyStore::BodyInfoResult;
    using ReadChunkResult = RequestResponseBodyStore::ReadChunkResult;
    using PreviewResult = RequestResponseBodyStore::PreviewResult;
    using ChunkConsumer = RequestResponseBodyStore::ChunkConsumer;

    // Constructs and opens; an object is returned also when the opening failed
    // (isReady() false, lastError() tells why). Mode 0: no traffic store; 1:
    // connect to an existing store; 2: create the store when it is missing.
    static QSharedPointer<AcquisitionDatabase> create(const QString& path, const QString& label, int mode,
                                                      bool readOnly);
    // The deleter of create(): destroys the object on its owner thread, or keeps it
    // (with its connection) when that is impossible.
    static void destroyOnOwnerThread(AcquisitionDatabase* database);

    AcquisitionDatabase(const QString& path, const QString& label, int mode, bool readOnly);
    ~AcquisitionDatabase();
    AcquisitionDatabase(const AcquisitionDatabase&) = delete;
    AcquisitionDatabase& operator=(const AcquisitionDatabase&) = delete;

    bool isReady() const { return m_ready.loadAcquire(); }
    QString lastError() const { return m_lastError; }
    QString filePath() const { return m_filePath; }
    QString label() const { return m_label; }
    QString connectionName() const { return m_connectionName; }
    QThread* ownerThread() const { return m_ownerThread.data(); }
    // Closes the connection once, on the owner thread only.
    void Close();

    // --- Recording and reading, on the owner thread ---

    // The event's chain-of-custody row and, when it carries a file, its evidence
    // row, in one transaction. On failure neither row remains, the event keeps
    // the id it had, and lastError() tells why.
    bool AddEvent(Event* event, const QSharedPointer<SessionInfo>& session, const QString& sourceAddress);
    // Each in a transaction of its own; true when the row was committed.
    bool AddChainOfCustody(Event* event, const QString& sourceAddress);
    bool AddEvidence(Event* event, const QSharedPointer<SessionInfo>& session);
    void AddHistory(Event* event);
    bool DiscardFailedVideoEvidence(const QString& evidenceId);
    bool DiscardFailedDownloadEvidence(const QString& evidenceId);
    bool discardFailedTransferBaseline(const QString& evidenceId, Enums::EvidenceType type);
    // The index rows of a capture of that type whose files could not all be
    // stored, so that it is not listed as evidence; its chain of custody and
    // its files stay. Refused once an archive sealed the evidence.
    bool DiscardUnsavedCaptureEvidence(const QString& evidenceId, Enums::EvidenceType type);
    // Through a short-lived connection of its own: any thread, committed data only.
    bool TryGetEvidenceComment(const QString& evidenceId, QString* comment, QString* error) const;
    QString GetEvidenceComment(const QString& evidenceId) const;
    // The distinct descriptions of the evidence's pictures of the engine's
    // error page (CustodyText::ErrorPageTaken), in their order; the same
    // connection as the comment's. Empty when there are none or they cannot
    // be read (logged).
    QStringList GetEvidenceErrorPages(const QString& evidenceId) const;
    // The descriptions of the chain of custody's rows that begin with the
    // prefix, in their order; the same connection as the comment's. Empty
    // when there are none or they cannot be read (logged).
    QStringList GetCustodyDescriptions(const QString& prefix) const;
    void GetEvidences(Acquisition* acquisition, const QSharedPointer<Storage>& storage);
    bool TryGetEvidences4Manager(Acquisition* acquisition, const QSharedPointer<Storage>& storage);
    void GetEvidences4Manager(Acquisition* acquisition, const QSharedPointer<Storage>& storage);
    QDateTime GetEventTimeStamp(const QString& eventId);
    QDateTime GetLastEventTimeStamp();
    // Whether the chain of custody holds an event of that type and exact
    // description; false when it cannot be read (lastError() tells why).
    bool HasEvent(Enums::EventType type, const QString& description, bool* found);
    // Every row of the chain of custody that names a file, oldest first; false
    // when it cannot be read (lastError() tells why).
    bool CustodyNamedFiles(QList<TableChainOfCustody::NamedFile>* files);
    bool EvidenceExist(EvidenceFile* evidenceFile);
    // What the database holds of the evidence file at the path relative to the
    // acquisition folder: its digests and the time of its recording event. The
    // file itself is not read.
    struct StoredEvidence
    {
        bool found = false;
        QString md5;
        QString sha3_256;
        QString sha2_256;
        QDateTime eventTime;
    };
    StoredEvidence FindStoredEvidence(const QString& relativePath);

    // --- Traffic operations, any thread (the body store serialises them) ---

    // The traffic table's body store while the database is open; null otherwise.
    // Whole bodies go to it without waiting (storeWholeBody).
    std::shared_ptr<RequestResponseBodyStore> trafficBodyStore() const;

    BodyResult beginRequestResponseBody(const BodyKey& key, qint64 expectedSize, const QString& delivery);
    BodyResult appendRequestResponseBodyChunk(const BodyKey& key, qint64 sequence, qint64 offset,
                                              const QByteArray& bytes);
    BodyResult finishRequestResponseBody(const BodyKey& key, RequestResponseBodyStore::State finalState, qint64 size,
                                         const QByteArray& sha256, const QString& errorText);
    BodyResult flushRequestResponseBodies();
    BodyResult linkRequestResponseBody(qint64 requestResponseId, const BodyKey& key);
    BodyResult linkLatestRequestResponseBodies(qint64 requestResponseId, const QString& captureId,
                                               qint64 redirectIndex);
    BodyInfoResult requestResponseBodyInfo(const BodyKey& key);
    ReadChunkResult readRequestResponseBodyChunk(const BodyKey& key, qint64 offset, qint64 maxBytes);
    PreviewResult previewRequestResponseBody(const BodyKey& key, qint64 limit);
    BodyResult exportRequestResponseBody(const BodyKey& key, const QString& targetPath);
    BodyResult streamLinkedRequestResponseBody(qint64 requestResponseId, RequestResponseBodyStore::Direction direction,
                                               const ChunkConsumer& consumer);
    PreviewResult previewLinkedRequestResponseBody(qint64 requestResponseId,
                                                   RequestResponseBodyStore::Direction direction, qint64 limit);
    BodyResult exportLinkedRequestResponseBody(qint64 requestResponseId, RequestResponseBodyStore::Direction direction,
                                               const QString& targetPath);

    // Takes the record over: it must have no Qt parent and live on the calling
    // thread (or on the traffic table's thread).
    void AddRequestResponse(RequestResponse* record);
    // A body that arrives apart from its exchange, keyed by the exchange id and
    // its request and response times.
    void AddRequestData(qint64 id, qint64 requestTime, qint64 responseTime, const QByteArray& body);
    void AddResponseBody(qint64 id, qint64 requestTime, qint64 responseTime, const QByteArray& body);
    void LoadRR(QList<QObject*>& records);
    void LoadRRData(RequestResponse* record);

    static const QString UnavailableStoreMessage; // "acquisition RR body store is unavailable"

private:
    bool discardEvidenceIndex(const QString& evidenceId, Enums::EvidenceType type, bool capture);
    bool open(const QString& path, bool readOnly);
    bool initializeSchema(QString* error);
    bool validateReadOnlySchema(QString* error);
    void failOpening(const QString& path, const QString& message);
    void onOwnerThreadFinishing();
    // The traffic table of the mode; its thread; its release (traffic lock held).
    void attachTrafficTable();
    QThread* trafficTableThread() const;
    void releaseTrafficTable();
    // The call on the body store, or the unavailable answer without one.
    template <typename Answer, typename Call> Answer withTrafficStore(Call&& call) const;
    // The first column of the rows that the statement selects with the values
    // bound, through the comment's connection; empty, logged with the caller's
    // name and subject, when they cannot be read.
    QStringList readTexts(const char* caller, const QString& statement, const QVariantList& values,
                          const QString& subject) const;

    QString m_filePath;
    VelmoQSqlDatabase m_database;
    QString m_label;
    int m_mode = 0;
    TableChainOfCustody m_chainOfCustody;
    TableDomain m_domain;
    TableHistory m_history;
    TableAcquisitionMeta m_acquisitionMeta;
    TableEvidence m_evidence;
    TableEvidenceMeta m_evidenceMeta;
    QSharedPointer<TableRequestResponse> m_trafficTable;
    mutable QMutex m_trafficLock;
    QString m_connectionName;
    QString m_lastError;
    QPointer<QThread> m_ownerThread;
    QMetaObject::Connection m_ownerFinishConnection;
    QAtomicInteger<bool> m_ready = false;
    QAtomicInteger<bool> m_closed = false;
};
