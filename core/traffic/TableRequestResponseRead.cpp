// Reading of the traffic table: stored exchanges, response bodies, body files,
// and the forwarding of the body store's operations.
#include "core/traffic/TableRequestResponse.h"

#include "core/records/RequestResponse.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace {

using Store = RequestResponseBodyStore;

Store::Result storeUnavailable()
{
    Store::Result result;
    result.code = Store::Result::Code::Unavailable;
    result.errorText = QStringLiteral("RR body store is unavailable");
    return result;
}

template <typename T> T storeUnavailableWith()
{
    T answer;
    answer.result = storeUnavailable();
    return answer;
}

} // namespace

void TableRequestResponse::loadQuorvex(QSqlDatabase* fallback, QList<QObject*>& records)
{
    QString error;
    const bool read = readExchanges(
        fallback, ExchangeOrder::Stored, 4096,
        [this, &records](QList<RequestResponse*>& batch) {
            for (RequestResponse* record : std::as_const(batch)) {
                record->QObject::setParent(this);
                records.append(record);
            }
            batch.clear();
            return true;
        },
        &error);
    if (!read)
        qCritical() << "TableRequestResponse::loadQuorvex" << error;
}

bool TableRequestResponse::readExchanges(QSqlDatabase* fallback, ExchangeOrder order, int batchSize,
                                         const ExchangeBatchConsumer& consumer, QString* error)
{
    const auto failed = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    QSqlDatabase db = connection.isOpen() ? connection : (fallback ? *fallback : QSqlDatabase());
    QSqlQuery query(db);
    // The columns of the table, without the stored bodies: the list needs only
    // their lengths.
    const QString probe = QStringLiteral("SELECT * FROM \"%1\" WHERE 1 = 0").arg(m_tableName);
    if (!query.exec(probe))
        return failed(query.lastError().text());
    const QSqlRecord columns = query.record();
    QStringList names;
    for (int column = 0; column < columns.count(); ++column) {
        const QString name = columns.fieldName(column);
        if (name != Response_Data && name != Request_Data)
            names.append(QLatin1Char('"') + name + QLatin1Char('"'));
    }
    query.finish();
    query.setForwardOnly(true);
    const QString sorted = order == ExchangeOrder::NewestFirst
                               ? QStringLiteral("\"%1\" DESC, \"ID\" DESC").arg(TimeStamp_UTC)
                               : QStringLiteral("\"ID\"");
    const QString statement =
        QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY %3").arg(names.join(QStringLiteral(", ")), m_tableName, sorted);
    if (!query.exec(statement))
        return failed(query.lastError().text());
    const bool hasCapture = columns.indexOf(QStringLiteral("Capture_Id")) >= 0;
    const bool hasRedirect = columns.indexOf(QStringLiteral("Redirect_Index")) >= 0;
    QList<RequestResponse*> batch;
    const int size = std::max(1, batchSize);
    bool wanted = true;
    while (wanted && query.next()) {
        batch.append(exchangeFrom(query, hasCapture, hasRedirect));
        if (batch.size() >= size) {
            wanted = consumer(batch);
            qDeleteAll(batch);
            batch.clear();
        }
    }
    if (wanted && query.lastError().isValid())
        return failed(query.lastError().text());
    if (wanted && !batch.isEmpty())
        consumer(batch);
    qDeleteAll(batch);
    return true;
}

RequestResponse* TableRequestResponse::exchangeFrom(const QSqlQuery& query, bool hasCapture, bool hasRedirect,
                                                    const QString& target, const QString& uid)
{
    auto value = [&query](const char* name) { return query.value(QString::fromLatin1(name)); };
    const qint64 requestTime = value("Request_Time").toLongLong();
    const qint64 responseTime = value("Response_Time").toLongLong();
    // The exchange id is read from its own column.
    auto* record = new RequestResponse(
        quint32(value("Request_Id").toLongLong()), value("Request_Raw_Headers").toString(),
        value("Request_Resource_Type_id").toInt(), value("Request_Navigation_Type_id").toInt(),
        value("Request_Request_Method").toString(), QUrl(value("Request_Url").toString()),
        QUrl(value("Request_First_Party_Url").toString()), QUrl(value("Request_Initiator").toString()), requestTime,
        responseTime, target, uid, nullptr);
    record->setRequestTimeStamp(value("TimeStamp_UTC").toLongLong());
    record->setResponseMimeType(value("Response_Mime_Type").toString());
    record->setResponseRawHeaders(value("Response_Raw_Headers").toString());
    record->setRemoteAddress(QUrl(value("Response_Remote_Endpoint").toString()));
    if (hasCapture)
        record->setCaptureId(value("Capture_Id").toString());
    if (hasRedirect && !value("Redirect_Index").isNull())
        record->setRedirectIndex(value("Redirect_Index").toLongLong());
    record->setRequestBodySize(value("Request_Data_Length").toLongLong());
    record->setResponseBodySize(value("Response_Data_Length").toLongLong());
    record->storedRowId = value("ID").toLongLong();
    if (bodyStore && !record->captureId().isEmpty()) {
        const Store::PreviewResult request =
            bodyStore->previewLinkedBody(record->storedRowId, Store::Direction::Request, 0);
        if (request.result.ok() && !request.legacy)
            record->setRequestBodySize(request.body.capturedSize);
        const Store::PreviewResult response =
            bodyStore->previewLinkedBody(record->storedRowId, Store::Direction::Response, 0);
        if (response.result.ok() && !response.legacy)
            record->setResponseBodySize(response.body.capturedSize);
    }
    return record;
}

QByteArray TableRequestResponse::getResponseData(QSqlDatabase& fallback, const RequestResponse* record)
{
    if (!record) {
        qWarning() << "TableRequestResponse::getResponseData called without a request";
        return {};
    }
    if (bodyStore) {
        const Store::PreviewResult preview =
            bodyStore->previewLinkedBody(record->storedRowId, Store::Direction::Response, -1);
        if (preview.result.ok() && !preview.legacy) {
            if (!preview.truncated)
                return preview.data;
            // A preview is not the whole body: read it all.
            QByteArray whole;
            const Store::Result streamed = bodyStore->streamLinkedBody(record->storedRowId, Store::Direction::Response,
                                                                       [&whole](qint64, qint64, QByteArrayView bytes) {
                                                                           whole.append(bytes);
                                                                           return true;
                                                                       });
            if (streamed.ok())
                return whole;
            qWarning() << "RR streaming body read failed" << streamed.errorText;
            return {};
        }
    }
    QSqlDatabase db = connection.isOpen() ? connection : fallback;
    QSqlQuery query(db);
    const QString statement = QStringLiteral("SELECT \"%3\" FROM \"%1\" WHERE \"%2\" = ?")
                                  .arg(m_tableName, QStringLiteral("ID"), Response_Data);
    query.prepare(statement);
    query.addBindValue(record->storedRowId);
    if (!query.exec()) {
        qCritical() << "TableRequestResponse::getDataFile" << query.lastError().text() << statement;
        return {};
    }
    return query.next() ? query.value(0).toByteArray() : QByteArray();
}

void TableRequestResponse::loadResponseData(QSqlDatabase& Database, RequestResponse* rr)
{
    if (stopping.loadAcquire() || !rr || rr->responseBody().size() == rr->responseBodySize())
        return;
    if (bodyStore) {
        const Store::PreviewResult preview =
            bodyStore->previewLinkedBody(rr->storedRowId, Store::Direction::Response, -1);
        if (preview.result.ok() && !preview.legacy) {
            // A truncated preview stays marked: the size keeps the whole body's.
            rr->setResponseBody(preview.data);
            rr->setResponseBodySize(preview.body.capturedSize);
            return;
        }
    }
    rr->setResponseBody(getResponseData(Database, rr));
}

QString TableRequestResponse::getDataFileName(const QString& root, const RequestResponse* record) const
{
    if (!record || root.isEmpty())
        return {};
    const QStringList parts = record->responseMimeType().split(QLatin1Char('/'));
    QString extension = parts.size() >= 2 ? parts.at(1) : QString();
    if (!extension.isEmpty()) {
        if (extension.contains(QLatin1Char('+')))
            extension = extension.section(QLatin1Char('+'), 0, 0);
        else if (extension.contains(QLatin1Char('-')))
            extension = extension.section(QLatin1Char('-'), 1, 1);
    }
    return QStringLiteral("%1/%2.%4").arg(root, record->exchangeKey, extension);
}

QString TableRequestResponse::getDataFile(const RequestResponse* record, const QString& root)
{
    if (stopping.loadAcquire() || !record || root.isEmpty() || record->responseBodySize() <= 0)
        return QStringLiteral("");
    const QString name = getDataFileName(root, record);
    if (name.isEmpty())
        return {};
    const QFileInfo existing(name);
    if (existing.exists() && existing.size() == record->responseBodySize())
        return name;
    if (bodyStore) {
        const Store::Result exported =
            bodyStore->exportLinkedBody(record->storedRowId, Store::Direction::Response, name);
        if (!exported.ok()) {
            qWarning() << "RR streaming body export failed" << exported.errorText;
            return {};
        }
        return name;
    }
    const QByteArray bytes = getResponseData(connection, record);
    if (bytes.size() != record->responseBodySize()) {
        qWarning() << "RR legacy body export length mismatch" << bytes.size() << record->responseBodySize();
        return {};
    }
    QFile file(name);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes);
        file.close();
    }
    return QFileInfo(name).size() == record->responseBodySize() ? name : QString();
}

Store::Result TableRequestResponse::beginRequestResponseBody(const Store::BodyKey& key, qint64 expectedSize,
                                                             const QString& delivery)
{
    return bodyStore ? bodyStore->beginBody(key, expectedSize, delivery) : storeUnavailable();
}

Store::Result TableRequestResponse::appendRequestResponseBodyChunk(const Store::BodyKey& key, qint64 sequence,
                                                                   qint64 offset, const QByteArray& bytes)
{
    return bodyStore ? bodyStore->appendChunk(key, sequence, offset, bytes) : storeUnavailable();
}

Store::Result TableRequestResponse::finishRequestResponseBody(const Store::BodyKey& key, Store::State state,
                                                              qint64 size, const QByteArray& sha256,
                                                              const QString& errorText)
{
    return bodyStore ? bodyStore->finishBody(key, state, size, sha256, errorText) : storeUnavailable();
}

Store::Result TableRequestResponse::flushRequestResponseBodies()
{
    return bodyStore ? bodyStore->flush() : storeUnavailable();
}

Store::Result TableRequestResponse::linkRequestResponseBody(qint64 rowId, const Store::BodyKey& key)
{
    return bodyStore ? bodyStore->linkRequestResponse(rowId, key) : storeUnavailable();
}

Store::Result TableRequestResponse::linkLatestRequestResponseBodies(qint64 rowId, const QString& captureId,
                                                                    qint64 redirectIndex)
{
    return bodyStore ? bodyStore->linkLatestRequestResponseBodies(rowId, captureId, redirectIndex) : storeUnavailable();
}

Store::BodyInfoResult TableRequestResponse::requestResponseBodyInfo(const Store::BodyKey& key)
{
    return bodyStore ? bodyStore->bodyInfo(key) : storeUnavailableWith<Store::BodyInfoResult>();
}

Store::ReadChunkResult TableRequestResponse::readRequestResponseBodyChunk(const Store::BodyKey& key, qint64 offset,
                                                                          qint64 maxBytes)
{
    if (!bodyStore) {
        Store::ReadChunkResult answer = storeUnavailableWith<Store::ReadChunkResult>();
        answer.offset = 0;
        return answer;
    }
    return bodyStore->readChunk(key, offset, maxBytes);
}

Store::PreviewResult TableRequestResponse::previewRequestResponseBody(const Store::BodyKey& key, qint64 limit)
{
    return bodyStore ? bodyStore->previewBody(key, limit) : storeUnavailableWith<Store::PreviewResult>();
}

Store::Result TableRequestResponse::exportRequestResponseBody(const Store::BodyKey& key, const QString& path)
{
    return bodyStore ? bodyStore->exportBody(key, path) : storeUnavailable();
}

Store::PreviewResult TableRequestResponse::previewLinkedRequestResponseBody(qint64 rowId, Store::Direction direction,
                                                                            qint64 limit)
{
    return bodyStore ? bodyStore->previewLinkedBody(rowId, direction, limit)
                     : storeUnavailableWith<Store::PreviewResult>();
}

Store::Result TableRequestResponse::streamLinkedRequestResponseBody(qint64 rowId, Store::Direction direction,
                                                                    const Store::ChunkConsumer& consumer)
{
    return bodyStore ? bodyStore->streamLinkedBody(rowId, direction, consumer) : storeUnavailable();
}

Store::Result TableRequestResponse::exportLinkedRequestResponseBody(qint64 rowId, Store::Direction direction,
                                                                    const QString& path)
{
    return bodyStore ? bodyStore->exportLinkedBody(rowId, direction, path) : storeUnavailable();
}
