#pragma once

#include "core/traffic/RequestResponseBodyStore.h"
#include "core/util/SqlQueryWrapper.h"
#include "velmo_lib_export.h"

#include <QAtomicInteger>
#include <QFutureSynchronizer>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QRecursiveMutex>
#include <QSqlDatabase>
#include <QVariantList>

#include <functional>
#include <memory>
#include <tuple>

class Alerts;
class HtmlTextPage;
class QSqlQuery;
class RequestResponse;
class TableDocumentsFTS;
class TableRegex;
class WorkspaceDatabase;

// The Firebird table "RequestResponse" of captured exchanges with the body
// store of its file: in the ".FDB" file beside an acquisition's SQLite
// database, or in a workspace's database (the workspace variant, a child of its
// WorkspaceDatabase, which also dumps responses and extracts the text of HTML).
// Lives on the thread that creates it.
class VELMO_LIB_EXPORT TableRequestResponse : public QObject
{
    Q_OBJECT
    Q_PROPERTY(RequestResponse* current READ current WRITE setCurrent NOTIFY currentChanged)
    Q_PROPERTY(bool isLoading READ isLoading WRITE setIsLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(QVariantList entries READ entries WRITE setEntries NOTIFY entriesChanged)
    Q_PROPERTY(QVariantList entriesLive READ entriesLive WRITE setEntriesLive NOTIFY entriesLiveChanged)
    Q_PROPERTY(bool isLive READ isLive WRITE setIsLive NOTIFY isLiveChanged)

public:
    using Store = RequestResponseBodyStore;
    // (exchange id, request time, response time)
    using ExchangeKey = std::tuple<qint32, qint64, qint64>;

    static const QString Response_Data;
    static const QString Request_Data;
    static const QString TimeStamp_UTC;
    static const QString Request_Url;
    static const QString Response_Mime_Type;
    static const QString Response_Data_Length;

    // Mode 0: no traffic store; 1: connect to an existing file only (review);
    // 2: create or open and migrate (live acquisition); other values act as 1
    // but seed a missing file. Only the file name of the SQLite connection is used.
    TableRequestResponse(const QSqlDatabase& acquisitionDb, int& mode, QObject* parent = nullptr);
    // The same with the SQLite database's file name.
    TableRequestResponse(const QString& acquisitionDbFile, int mode, QObject* parent = nullptr);
    // The workspace variant: `parent` must be an open WorkspaceDatabase, else
    // the table starts stopped. On the application's main thread.
    TableRequestResponse(Alerts* alerts, QObject* parent);
    ~TableRequestResponse() override;

    // The traffic file beside an acquisition's SQLite database file.
    static QString trafficFile(const QString& acquisitionDbFile);

    // Ends the intake: stores what waits, sets the stopping flag. Any thread, more than once.
    void stop();
    bool isStopping() const { return stopping.loadAcquire(); }
    bool hasBodyStore() const { return bodyStore != nullptr; }
    // The body store, shared with whoever hands it bodies; null without one.
    std::shared_ptr<RequestResponseBodyStore> sharedBodyStore() const { return bodyStore; }
    QString tableName() const { return m_tableName; }

    // Acquisition insert path; the table takes the records over. The database
    // pointers are not used.
    void AddQuorvex(QSqlDatabase* db, RequestResponse* record);
    void AddResponseBody(QSqlDatabase* db, qint64 id, qint64& requestTime, qint64& responseTime,
                         const std::string& body);
    void AddRequestData(qint64 id, qint64& requestTime, qint64& responseTime, const QByteArray& data);
    void AddRequestData(qint64 id, qint64& requestTime, qint64& responseTime, const std::string& data);
    void dispatchAddQuorvex(RequestResponse* record, const QByteArray& responseBody);
    void AddQuorvex(QSqlDatabase* db, RequestResponse* record, const QByteArray& responseBody);

    // Workspace intake: an exchange comes as its record, its response body and
    // optionally its request body (AddRequestData), in any order and from any
    // thread, paired by (id, request time, response time). The table takes the
    // records over. `dump` asks for the response dump into `root`; the two
    // tables may be null.
    void AddKavlent(RequestResponse* rr, const QString& toolVersion, const QString& caseId, const QString& root,
                    bool& dump, TableRegex* regexTable, TableDocumentsFTS* ftsTable);
    void AddResponseBody(qint64 id, qint64& requestTime, qint64& responseTime, const QByteArray& body,
                         const QString& root, bool& dump, TableRegex* regexTable, TableDocumentsFTS* ftsTable,
                         const QString& toolVersion, const QString& caseId);
    // Drops what waits under the key and every piece that comes for it later
    // (the latest 8192 cancelled keys are remembered).
    void cancelPendingRequest(qint64 id, qint64& requestTime, qint64& responseTime);
    void dispatchAddAndDump(RequestResponse* rr, const QByteArray& body, const QString& toolVersion,
                            const QString& caseId, const QString& root, bool dump, TableRegex* regexTable,
                            TableDocumentsFTS* ftsTable);
    // Stores the exchange, then dumps it or passes it on. On the table's thread.
    void AddAndDump(RequestResponse* rr, const QByteArray& body, const QString& toolVersion, const QString& caseId,
                    const QString& root, bool& dump, TableRegex* regexTable, TableDocumentsFTS* ftsTable);
    // Appends the exchange to the live list in live mode, else deletes it.
    void collectOrClear(RequestResponse* rr);
    // Writes the body, its metadata and findings into `root`, runs the user's
    // script and queues HTML to the document index, on the global thread pool;
    // takes `rr` over. On the table's thread.
    void dumpResponse(const QString& root, const QByteArray& body, TableRegex* regexTable, TableDocumentsFTS* ftsTable,
                      const QString& toolVersion, const QString& caseId, RequestResponse* rr);
    // The visible text of an HTML document, by the hidden page; empty without
    // one. Blocks up to 30 s; never on the main thread, which runs the page.
    QString parseText(const QByteArray& document);
    // The document as the page script's string literal. Its value is the
    // document without backslash-quote pairs and line breaks (what the page
    // has always been given); a JSON writer writes it, so that no document can
    // end the literal and run script of its own in the page.
    static QString documentLiteral(const QByteArray& document);

    // The workspace's queries: by "UID" (prepared, to be bound and run) and by
    // "Request_Url", oldest first (run).
    SqlQueryWrapper getQuery();
    SqlQueryWrapper getUrlQuery(const QString& url);

    // Reading. The fallback connection is used when the table's own is not open.
    // Every stored exchange, children of this table, in the order stored.
    void loadQuorvex(QSqlDatabase* fallback, QList<QObject*>& records);
    // Answers false to stop the reading; the batch's records are its own.
    using ExchangeBatchConsumer = std::function<bool(QList<RequestResponse*>& batch)>;
    enum class ExchangeOrder { Stored, NewestFirst };
    // The stored exchanges in the order stored, or newest first (by time
    // stamp, then row), made on the calling thread without a parent and handed
    // over in batches of at most `batchSize`. False with the reason when the
    // table cannot be read; true also when the consumer stopped the reading.
    bool readExchanges(QSqlDatabase* fallback, ExchangeOrder order, int batchSize,
                       const ExchangeBatchConsumer& consumer, QString* error = nullptr);
    Q_INVOKABLE void loadResponseData(QSqlDatabase& Database, RequestResponse* rr);
    QByteArray getResponseData(QSqlDatabase& fallback, const RequestResponse* record);
    QString getDataFileName(const QString& root, const RequestResponse* record) const;
    Q_INVOKABLE QString getDataFile(const RequestResponse* record, const QString& root);

    // Body-store forwarding.
    Store::Result beginRequestResponseBody(const Store::BodyKey& key, qint64 expectedSize, const QString& delivery);
    Store::Result appendRequestResponseBodyChunk(const Store::BodyKey& key, qint64 sequence, qint64 offset,
                                                 const QByteArray& bytes);
    Store::Result finishRequestResponseBody(const Store::BodyKey& key, Store::State state, qint64 size,
                                            const QByteArray& sha256, const QString& errorText);
    Store::Result flushRequestResponseBodies();
    Store::Result linkRequestResponseBody(qint64 rowId, const Store::BodyKey& key);
    Store::Result linkLatestRequestResponseBodies(qint64 rowId, const QString& captureId, qint64 redirectIndex);
    Store::BodyInfoResult requestResponseBodyInfo(const Store::BodyKey& key);
    Store::ReadChunkResult readRequestResponseBodyChunk(const Store::BodyKey& key, qint64 offset, qint64 maxBytes);
    Store::PreviewResult previewRequestResponseBody(const Store::BodyKey& key, qint64 limit);
    Store::Result exportRequestResponseBody(const Store::BodyKey& key, const QString& path);
    Store::PreviewResult previewLinkedRequestResponseBody(qint64 rowId, Store::Direction direction, qint64 limit);
    Store::Result streamLinkedRequestResponseBody(qint64 rowId, Store::Direction direction,
                                                  const Store::ChunkConsumer& consumer);
    Store::Result exportLinkedRequestResponseBody(qint64 rowId, Store::Direction direction, const QString& path);

    RequestResponse* current() const { return m_current; }
    void setCurrent(RequestResponse* value);
    bool isLoading() const { return m_isLoading; }
    void setIsLoading(bool value);
    QVariantList entries() const { return m_entries; }
    void setEntries(const QVariantList&) { emit entriesChanged(); }
    QVariantList entriesLive() const { return m_entriesLive; }
    void setEntriesLive(const QVariantList&) { emit entriesLiveChanged(); }
    bool isLive() const { return m_isLive; }
    void setIsLive(bool value);

public slots:
    // The exchanges of one tab into `entries`.
    void load(const QString& ruid);
    // Removes the rows of one tab, or of every tab when `ruid` is empty.
    void erase(const QString& ruid);
    void clearLive();

signals:
    void currentChanged();
    void isLoadingChanged();
    void entriesChanged();
    void entriesLiveChanged();
    void isLiveChanged();
    void htmlParsed();
    // What became of each exchange handed to the insert: on disk, or lost with
    // the reason (refused here, or its batch failed in the store).
    void exchangeReported(const RequestResponseBodyStore::ExchangeOutcome& outcome);

private:
    struct PendingExchange
    {
        QPointer<RequestResponse> record;
        QByteArray body;
    };

    // A record paired with the response body that waited under its key.
    struct Pairing
    {
        bool dropped = false; // stopping or a cancelled key: the record is deleted
        bool ready = false;   // the body was waiting: it is `body`
        QByteArray body;
        // An earlier record that waited under the key, taken out.
        QPointer<RequestResponse> replaced;
    };

    static ExchangeKey keyOf(const RequestResponse* record);
    // Waits the record under its key unless its body is there.
    Pairing pairRecord(RequestResponse* record);
    // The record that waited for this body, taken out; null when the body now
    // waits or is dropped.
    QPointer<RequestResponse> pairBody(const ExchangeKey& key, const QByteArray& body);
    // Schedules the deletion of every record of the list and empties it.
    static void releaseRecords(QVariantList& records);
    static Store::Options storeOptions(bool migrateSchema);
    void openAcquisitionStore(const QString& acquisitionDbFile, int mode);
    void openWorkspaceStore();
    RequestResponse* exchangeFrom(const QSqlQuery& query, bool hasCapture, bool hasRedirect,
                                  const QString& target = QString(), const QString& uid = QString());
    // Creates the table on `db` when missing (`tail` ends its column list) and
    // adds the missing columns, `extra` after the common ones.
    void createTable(QSqlDatabase& db, const QString& tail = QString(),
                     const QList<QPair<QString, QString>>& extra = {});
    void createWorkspaceTable();
    void reportLost(const RequestResponse* record, const QString& why);
    void reportStored(const RequestResponse* record);
    void waitForDumps();
    void logConnectionFailure(const QString& target);
    void storePendingExchanges();
    // Hands the exchange's row to the store's batch; the record is released.
    // Answers the outcome so far: handed over (Ok, not yet committed) or lost.
    Store::ExchangeOutcome insertExchange(RequestResponse* record, const QByteArray& responseBody, bool whileStopping);
    Store::ExchangeRow exchangeRow(const RequestResponse* record, const QByteArray& responseBody);

    QString m_tableName = QStringLiteral("RequestResponse");
    bool m_isLive = false;
    bool m_isLoading = false;
    QVariantList m_entries;
    QVariantList m_entriesLive;
    RequestResponse* m_current = nullptr;
    WorkspaceDatabase* workspace = nullptr;
    QPointer<Alerts> alerts;
    // The hidden page of the workspace variant and its last console message.
    std::unique_ptr<HtmlTextPage> textView;
    QString consoleText;

    QMap<ExchangeKey, PendingExchange> pendingExchanges;
    QMap<ExchangeKey, QByteArray> pendingRequestBodies;
    QMap<ExchangeKey, bool> cancelledKeys;
    QList<ExchangeKey> cancellationOrder;

    QMutex databaseLock;
    QMutex mapLock;
    QMutex liveLock;
    QMutex parseLock;
    QMutex dumpTaskLock;
    QRecursiveMutex insertLock;
    QFutureSynchronizer<void> dumpTasks;

    QSqlDatabase connection;
    // The traffic file while this table has it open.
    QString openedFile;
    std::shared_ptr<RequestResponseBodyStore> bodyStore;
    QAtomicInteger<quint64> nextTicket{1};
    QAtomicInteger<bool> stopping{false};
};
