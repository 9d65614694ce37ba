#include "core/traffic/TableRequestResponse.h"

#include "core/firebird/DBUtil.h"
#include "core/firebird/FirebirdEmbedded.h"
#include "core/firebird/FirebirdValidation.h"
#include "core/records/RequestResponse.h"
#include "core/services/ServiceSettings.h"
#include "core/traffic/HtmlTextPage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QException>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>

const QString TableRequestResponse::Response_Data = QStringLiteral("Response_Data");
const QString TableRequestResponse::Request_Data = QStringLiteral("Request_Data");
const QString TableRequestResponse::TimeStamp_UTC = QStringLiteral("TimeStamp_UTC");
const QString TableRequestResponse::Request_Url = QStringLiteral("Request_Url");
const QString TableRequestResponse::Response_Mime_Type = QStringLiteral("Response_Mime_Type");
const QString TableRequestResponse::Response_Data_Length = QStringLiteral("Response_Data_Length");

namespace {

using Store = RequestResponseBodyStore;

} // namespace

TableRequestResponse::TableRequestResponse(const QSqlDatabase& acquisitionDb, int& mode, QObject* parent)
    : TableRequestResponse(acquisitionDb.databaseName(), mode, parent)
{}

TableRequestResponse::TableRequestResponse(const QString& acquisitionDbFile, int mode, QObject* parent)
    : QObject(parent)
{
    if (mode == 0)
        return;
    openAcquisitionStore(acquisitionDbFile, mode);
}

QString TableRequestResponse::trafficFile(const QString& acquisitionDbFile)
{
    const QFileInfo acquisitionFile(acquisitionDbFile);
    return acquisitionFile.dir().path() + QLatin1Char('/') + acquisitionFile.completeBaseName() +
           QStringLiteral(".FDB");
}

void TableRequestResponse::openAcquisitionStore(const QString& acquisitionDbFile, int mode)
{
    const QString target = trafficFile(acquisitionDbFile);
    qDebug() << "RR Firebird database target" << target;
    QFileInfo targetInfo(target);
    if (targetInfo.exists()) {
        qDebug() << "RR Firebird database already exists"
                 << "target" << targetInfo.absoluteFilePath() << "targetSize" << targetInfo.size() << "targetReadable"
                 << targetInfo.isReadable() << "targetWritable" << targetInfo.isWritable();
    } else if (mode == 1) {
        qWarning() << "RR Firebird database missing in connect-only mode"
                   << "target" << targetInfo.absoluteFilePath();
        return;
    } else {
        const QString source = FirebirdEmbedded::seedDatabase();
        QFile seed(source);
        const QFileInfo sourceInfo(source);
        const QFileInfo targetDir(targetInfo.absolutePath());
        qDebug() << "RR Firebird seed copy start"
                 << "cwd" << QDir::currentPath() << "source" << source << "sourceExists" << sourceInfo.exists()
                 << "sourceReadable" << sourceInfo.isReadable() << "sourceSize" << sourceInfo.size() << "target"
                 << target << "targetDir" << targetDir.absoluteFilePath() << "targetDirExists" << targetDir.exists()
                 << "targetDirReadable" << targetDir.isReadable() << "targetDirWritable" << targetDir.isWritable();
        const bool copied = seed.copy(target);
        targetInfo.refresh();
        qDebug() << "RR Firebird seed copy result"
                 << "copied" << copied << "targetExists" << targetInfo.exists() << "targetSize" << targetInfo.size()
                 << "sourceError" << seed.error() << "sourceErrorString" << seed.errorString();
        if (!copied) {
            qCritical() << "RR Firebird seed copy failed"
                        << "cwd" << QDir::currentPath() << "source" << source << "sourceExists" << sourceInfo.exists()
                        << "sourceReadable" << sourceInfo.isReadable() << "target" << target << "targetDirExists"
                        << targetDir.exists() << "targetDirWritable" << targetDir.isWritable() << "reason"
                        << seed.errorString();
        } else {
            // The copy is ours: writable whatever the seed's permissions were.
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        }
    }

    FirebirdEmbedded::prepare();
    if (FirebirdValidation::leftOpen(target)) {
        // A process ended with the file open: check it before it is used again.
        const FirebirdValidation::Outcome validation = FirebirdValidation::validate(target, mode == 1);
        if (validation.clean())
            qWarning() << "RR Firebird database was not closed cleanly; gfix -v -full found nothing"
                       << "target" << target;
        else
            qCritical() << "RR Firebird database was not closed cleanly; gfix -v -full reported"
                        << "target" << target << "exitCode" << validation.exitCode << "output" << validation.output
                        << "error" << validation.errorText;
        if (mode != 1)
            FirebirdValidation::markClosed(target);
    }
    connection = QSqlDatabase::addDatabase(
        QStringLiteral("QIBASE"), QStringLiteral("WorkspaceDatabaseRequestResponse_%1").arg(quintptr(this), 0, 16));
    connection.setDatabaseName(target);
    connection.setUserName(FirebirdEmbedded::user());
    connection.setPassword(FirebirdEmbedded::password());
    if (!connection.open()) {
        logConnectionFailure(target);
        stopping.storeRelease(true);
        return;
    }
    if (mode != 1) {
        openedFile = target;
        if (!FirebirdValidation::markOpen(target))
            qWarning() << "RR Firebird database cannot be marked open" << target;
    }

    if (mode == 2)
        createTable(connection);
    const Store::Options options = storeOptions(mode == 2);
    bodyStore = std::make_shared<RequestResponseBodyStore>(connection.databaseName(), connection.userName(),
                                                           connection.password(), options);
    connect(bodyStore.get(), &RequestResponseBodyStore::exchangeStored, this, &TableRequestResponse::exchangeReported);
    if (mode == 2 && !bodyStore->isReady())
        qCritical() << "RR normalized body store initialization failed" << bodyStore->lastError();
}

TableRequestResponse::Store::Options TableRequestResponse::storeOptions(bool migrateSchema)
{
    Store::Options options;
    options.migrateSchema = migrateSchema;
    bool minimumOk = false;
    const qint64 minimumFree = ServiceSettings::value(ServiceSettings::TrafficMinimumFreeBytes).toLongLong(&minimumOk);
    if (minimumOk && minimumFree >= 0)
        options.minimumFreeBytes = minimumFree;
    return options;
}

void TableRequestResponse::createTable(QSqlDatabase& db, const QString& tail,
                                       const QList<QPair<QString, QString>>& extra)
{
    const QStringList created = {QStringLiteral("ID"),
                                 TimeStamp_UTC,
                                 QStringLiteral("Request_Id"),
                                 QStringLiteral("Request_Raw_Headers"),
                                 QStringLiteral("Request_Resource_Type_id"),
                                 QStringLiteral("Request_Navigation_Type_id"),
                                 QStringLiteral("Request_Request_Method"),
                                 Request_Url,
                                 QStringLiteral("Request_First_Party_Url"),
                                 QStringLiteral("Request_Initiator"),
                                 QStringLiteral("Response_Raw_Headers"),
                                 Response_Mime_Type,
                                 QStringLiteral("Response_Remote_Endpoint")};
    QString statement = QStringLiteral(
        "CREATE TABLE \"%1\" (\"%2\" INTEGER PRIMARY KEY, \"%3\" bigint, \"%4\" bigint, \"%5\" BLOB SUB_TYPE 1, "
        "\"%6\" INTEGER, \"%7\" INTEGER, \"%8\" BLOB SUB_TYPE 1, \"%9\" BLOB SUB_TYPE 1, \"%10\" BLOB SUB_TYPE 1, "
        "\"%11\" BLOB SUB_TYPE 1, \"%12\" BLOB SUB_TYPE 1, \"%13\" BLOB SUB_TYPE 1, \"%14\" BLOB SUB_TYPE 1");
    statement = statement.arg(m_tableName);
    for (const QString& column : created)
        statement = statement.arg(column);
    statement += tail + QLatin1Char(')');
    DBUtil::createTable(db, m_tableName, statement);

    QList<QPair<QString, QString>> added = {
        {QStringLiteral("Request_Navigation_Type_id"), QStringLiteral("INTEGER")},
        {QStringLiteral("Request_Resource_Type_id"), QStringLiteral("INTEGER")},
        {Response_Data, QStringLiteral("BLOB SUB_TYPE 0")},
        {Response_Data_Length, QStringLiteral("bigint")},
        {Request_Data, QStringLiteral("BLOB SUB_TYPE 0")},
        {QStringLiteral("Request_Data_Length"), QStringLiteral("bigint")},
        {QStringLiteral("Request_Time"), QStringLiteral("bigint")},
        {QStringLiteral("Response_Time"), QStringLiteral("bigint")},
        {QStringLiteral("Capture_Id"), QStringLiteral("VARCHAR(128)")},
        {QStringLiteral("Redirect_Index"), QStringLiteral("BIGINT")},
    };
    added << extra;
    for (const auto& [column, type] : std::as_const(added))
        DBUtil::alterTable(db, m_tableName, column,
                           QStringLiteral("ALTER TABLE \"%1\" ADD \"%2\" %3").arg(m_tableName, column, type));
}

void TableRequestResponse::logConnectionFailure(const QString& target)
{
    {
        QDebug diagnostics = qCritical();
        diagnostics << "RR Firebird SQL diagnostics"
                    << "database" << target << "qtDrivers" << QSqlDatabase::drivers() << "qtLibraryPaths"
                    << QCoreApplication::libraryPaths() << "appDir" << QCoreApplication::applicationDirPath() << "cwd"
                    << QDir::currentPath() << "FIREBIRD" << qEnvironmentVariable("FIREBIRD") << "FIREBIRD_LOCK"
                    << qEnvironmentVariable("FIREBIRD_LOCK") << "FIREBIRD_TMP" << qEnvironmentVariable("FIREBIRD_TMP")
                    << "Linux"
                    << "LD_LIBRARY_PATH" << qEnvironmentVariable("LD_LIBRARY_PATH");
        for (const QString& libraryPath : QCoreApplication::libraryPaths()) {
            const QFileInfo candidate(libraryPath + QStringLiteral("/sqldrivers/libqsqlibase.so"));
            diagnostics << "qsqlibaseCandidate" << candidate.absoluteFilePath() << "isFile" << candidate.isFile();
        }
        const QString firebird = qEnvironmentVariable(FirebirdEmbedded::RootVariable);
        if (!firebird.isEmpty()) {
            const QFileInfo engine(firebird + QStringLiteral("/plugins/libEngine12.so"));
            diagnostics << "engine" << engine.absoluteFilePath() << "engineReadable" << engine.isReadable();
        }
    }
    const QFileInfo file(target);
    qCritical() << "RR Firebird connection failed"
                << "database" << file.absoluteFilePath() << "exists" << file.exists() << "size" << file.size()
                << "readable" << file.isReadable() << "writable" << file.isWritable() << "error"
                << connection.lastError().text();
}

TableRequestResponse::~TableRequestResponse()
{
    stop();
    QMutexLocker lock(&databaseLock);
    // A store that lost its connection leaves the file for the next open to check.
    const bool closedCleanly = !bodyStore || bodyStore->isReady() || !bodyStore->options().migrateSchema;
    bodyStore.reset();
    const QString name = connection.connectionName();
    if (connection.isOpen())
        connection.close();
    connection = QSqlDatabase();
    if (!name.isEmpty())
        QSqlDatabase::removeDatabase(name);
    textView.reset();
    if (!openedFile.isEmpty() && closedCleanly)
        FirebirdValidation::markClosed(openedFile);
}

TableRequestResponse::ExchangeKey TableRequestResponse::keyOf(const RequestResponse* record)
{
    return {qint32(record->id()), record->requestTime, record->responseTime};
}

void TableRequestResponse::stop()
{
    // Exchanges handed over before the stop are stored, not dropped: first
    // those already queued to this thread, then those that wait for a body
    // that never came (stored without one).
    // A workspace drops what waits (and reports it lost).
    if (!stopping.loadAcquire() && QThread::currentThread() == thread() && !workspace)
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    if (!workspace)
        storePendingExchanges();
    {
        QMutexLocker lock(&insertLock);
        stopping.storeRelease(true);
    }
    QList<QPointer<RequestResponse>> dropped;
    {
        QMutexLocker lock(&mapLock);
        for (const PendingExchange& entry : std::as_const(pendingExchanges))
            dropped << entry.record;
        pendingExchanges.clear();
        pendingRequestBodies.clear();
        cancelledKeys.clear();
        cancellationOrder.clear();
    }
    for (const QPointer<RequestResponse>& record : std::as_const(dropped)) {
        if (!record)
            continue;
        reportLost(record, QStringLiteral("the traffic table stopped before its response body came"));
        record->deleteLater();
    }
    qDebug() << "TableRequestResponse::stop";
    waitForDumps();
    if (QThread::currentThread() == thread())
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // What was handed to the store is on disk, or reported lost, before stop returns.
    if (bodyStore) {
        const Store::Result flushed = bodyStore->flush();
        if (!flushed.ok() && flushed.code != Store::Result::Code::Unavailable)
            qCritical() << "RR exchanges could not be committed at stop" << flushed.errorText;
    }
    databaseLock.lock();
    databaseLock.unlock();
    qDebug() << "TableRequestResponse::stopped";
}

void TableRequestResponse::waitForDumps()
{
    QList<QFuture<void>> running;
    {
        QMutexLocker lock(&dumpTaskLock);
        running = dumpTasks.futures();
        dumpTasks.clearFutures();
    }
    for (QFuture<void>& task : running) {
        try {
            task.waitForFinished();
        } catch (const QException&) {
            qWarning() << "A response dump ended with a Qt exception during shutdown";
        } catch (const std::exception& error) {
            qWarning() << "A response dump ended with an exception during shutdown:" << error.what();
        } catch (...) {
            qWarning() << "A response dump ended with an unknown exception during shutdown";
        }
    }
}

void TableRequestResponse::reportLost(const RequestResponse* record, const QString& why)
{
    Store::ExchangeOutcome outcome;
    outcome.exchangeId = record->id();
    outcome.captureId = record->captureId();
    outcome.redirectIndex = record->redirectIndex();
    outcome.url = record->requestUrl().toString();
    outcome.result.code = Store::Result::Code::Unavailable;
    outcome.result.errorText = why;
    qCritical() << "RR exchange lost" << outcome.exchangeId << outcome.url << why;
    emit exchangeReported(outcome);
}

void TableRequestResponse::reportStored(const RequestResponse* record)
{
    Store::ExchangeOutcome outcome;
    outcome.exchangeId = record->id();
    outcome.captureId = record->captureId();
    outcome.redirectIndex = record->redirectIndex();
    outcome.url = record->requestUrl().toString();
    outcome.rowId = record->storedRowId;
    outcome.result.committed = true;
    emit exchangeReported(outcome);
}

void TableRequestResponse::storePendingExchanges()
{
    if (stopping.loadAcquire())
        return;
    QList<QPointer<RequestResponse>> waiting;
    {
        QMutexLocker lock(&mapLock);
        for (auto it = pendingExchanges.begin(); it != pendingExchanges.end();) {
            if (it->record) {
                waiting << it->record;
                it = pendingExchanges.erase(it);
            } else {
                ++it;
            }
        }
    }
    if (waiting.isEmpty())
        return;
    auto storeAll = [this, waiting] {
        for (const QPointer<RequestResponse>& record : waiting) {
            if (record)
                insertExchange(record, QByteArray(), true);
        }
    };
    if (QThread::currentThread() == thread())
        storeAll();
    else if (!QMetaObject::invokeMethod(this, storeAll, Qt::QueuedConnection))
        qWarning() << "TableRequestResponse::stop could not store" << waiting.size() << "waiting exchanges";
}

TableRequestResponse::Pairing TableRequestResponse::pairRecord(RequestResponse* record)
{
    const ExchangeKey key = keyOf(record);
    Pairing pairing;
    QMutexLocker lock(&mapLock);
    if (stopping.loadAcquire() || cancelledKeys.contains(key)) {
        record->deleteLater();
        pairing.dropped = true;
        return pairing;
    }
    auto it = pendingExchanges.find(key);
    if (it != pendingExchanges.end() && !it->record) {
        pairing.body = it->body;
        pendingExchanges.erase(it);
        pairing.ready = true;
    } else {
        if (it != pendingExchanges.end())
            pairing.replaced = it->record;
        pendingExchanges[key] = PendingExchange{record, QByteArray()};
    }
    return pairing;
}

QPointer<RequestResponse> TableRequestResponse::pairBody(const ExchangeKey& key, const QByteArray& body)
{
    QMutexLocker lock(&mapLock);
    if (stopping.loadAcquire() || cancelledKeys.contains(key))
        return nullptr;
    auto it = pendingExchanges.find(key);
    if (it == pendingExchanges.end()) {
        pendingExchanges.insert(key, PendingExchange{nullptr, body});
        return nullptr;
    }
    // A second body for a key that holds one is dropped with the first.
    const QPointer<RequestResponse> record = it->record;
    pendingExchanges.erase(it);
    return record;
}

void TableRequestResponse::AddQuorvex(QSqlDatabase*, RequestResponse* record)
{
    if (!record)
        return;
    if (!record->captureId().isEmpty()) {
        dispatchAddQuorvex(record, QByteArray());
        return;
    }
    const Pairing pairing = pairRecord(record);
    // An earlier exchange under the same key is stored without a body, not lost.
    if (pairing.replaced)
        dispatchAddQuorvex(pairing.replaced, QByteArray());
    if (pairing.ready)
        dispatchAddQuorvex(record, pairing.body);
}

void TableRequestResponse::AddResponseBody(QSqlDatabase*, qint64 id, qint64& requestTime, qint64& responseTime,
                                           const std::string& body)
{
    const QByteArray bytes = QByteArray::fromStdString(body);
    if (const QPointer<RequestResponse> record = pairBody({qint32(id), requestTime, responseTime}, bytes))
        dispatchAddQuorvex(record, bytes);
}

void TableRequestResponse::AddRequestData(qint64 id, qint64& requestTime, qint64& responseTime, const QByteArray& data)
{
    const ExchangeKey key{qint32(id), requestTime, responseTime};
    QMutexLocker lock(&mapLock);
    if (stopping.loadAcquire() || cancelledKeys.contains(key))
        return;
    pendingRequestBodies.insert(key, data);
}

void TableRequestResponse::AddRequestData(qint64 id, qint64& requestTime, qint64& responseTime, const std::string& data)
{
    AddRequestData(id, requestTime, responseTime, QByteArray::fromStdString(data));
}

void TableRequestResponse::dispatchAddQuorvex(RequestResponse* record, const QByteArray& responseBody)
{
    if (!record)
        return;
    if (QThread::currentThread() == thread()) {
        AddQuorvex(nullptr, record, responseBody);
        return;
    }
    QPointer<RequestResponse> guarded(record);
    const bool queued = QMetaObject::invokeMethod(
        this,
        [this, guarded, responseBody] {
            if (guarded)
                AddQuorvex(nullptr, guarded, responseBody);
        },
        Qt::QueuedConnection);
    if (!queued)
        record->deleteLater();
}

void TableRequestResponse::AddQuorvex(QSqlDatabase*, RequestResponse* record, const QByteArray& responseBody)
{
    insertExchange(record, responseBody, false);
}

TableRequestResponse::Store::ExchangeOutcome
TableRequestResponse::insertExchange(RequestResponse* record, const QByteArray& responseBody, bool whileStopping)
{
    QMutexLocker insertGuard(&insertLock);
    Store::ExchangeOutcome outcome;
    if (!record)
        return outcome;
    QPointer<RequestResponse> guarded(record);
    auto release = qScopeGuard([guarded] {
        if (guarded)
            guarded->deleteLater();
    });
    const Store::ExchangeRow row = exchangeRow(record, responseBody);
    outcome.ticket = row.ticket;
    outcome.exchangeId = row.exchangeId;
    outcome.captureId = row.captureId;
    outcome.redirectIndex = row.redirectIndex;
    outcome.url = row.url;
    auto lost = [&](Store::Result::Code code, const QString& why) {
        outcome.result.code = code;
        outcome.result.errorText = why;
        qCritical() << "RR exchange lost" << outcome.exchangeId << outcome.url << why;
        emit exchangeReported(outcome);
        return outcome;
    };
    if (!whileStopping && stopping.loadAcquire())
        return lost(Store::Result::Code::Unavailable, QStringLiteral("the traffic table has stopped"));
    {
        // A cancelled exchange is dropped as asked, not lost.
        QMutexLocker lock(&mapLock);
        if (cancelledKeys.contains(keyOf(record))) {
            outcome.result.code = Store::Result::Code::Cancelled;
            outcome.result.errorText = QStringLiteral("the exchange was cancelled");
            return outcome;
        }
    }
    if (!bodyStore)
        return lost(Store::Result::Code::Unavailable, QStringLiteral("RR body store is unavailable"));
    bodyStore->storeExchange(row);
    return outcome;
}

TableRequestResponse::Store::ExchangeRow TableRequestResponse::exchangeRow(const RequestResponse* record,
                                                                           const QByteArray& responseBody)
{
    Store::ExchangeRow row;
    row.ticket = nextTicket.fetchAndAddRelaxed(1);
    row.timeStampUtc = record->requestTimeStamp();
    row.exchangeId = record->id();
    row.requestRawHeaders = record->requestRawHeaders();
    row.resourceTypeId = record->requestResourceTypeId();
    row.navigationTypeId = record->requestNavigationTypeId();
    row.method = record->requestMethod();
    row.url = record->requestUrl().toString();
    row.firstPartyUrl = record->firstPartyUrl.toString();
    row.initiator = record->initiator.toString();
    row.responseRawHeaders = record->responseRawHeaders().toLatin1().split('\0').join('\n');
    row.mimeType = record->responseMimeType();
    row.remoteEndpoint = record->remoteAddress().toString();
    {
        QMutexLocker lock(&mapLock);
        row.requestData = pendingRequestBodies.take(keyOf(record));
    }
    row.responseData = responseBody;
    row.requestTime = record->requestTime;
    row.responseTime = record->responseTime;
    row.captureId = record->captureId();
    row.redirectIndex = record->redirectIndex();
    return row;
}

void TableRequestResponse::setCurrent(RequestResponse* value)
{
    if (m_current == value)
        return;
    m_current = value;
    emit currentChanged();
}

void TableRequestResponse::setIsLoading(bool value)
{
    if (m_isLoading == value)
        return;
    m_isLoading = value;
    emit isLoadingChanged();
}

void TableRequestResponse::setIsLive(bool value)
{
    if (m_isLive == value)
        return;
    m_isLive = value;
    emit isLiveChanged();
}
