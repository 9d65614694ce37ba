/*
 * Builds the inputs that body store tests share: keys, repeatable bytes, whole bodies cut into
 * chunks, and rows written past the store. A test makes a key, lets the bytes go through begin,
 * append and finish of its own store, and reads them back. The two helpers that take a database
 * path work beside the store, one by running a tool and one over a connection opened and closed
 * within the call.
 */
#pragma once

#include "core/traffic/RequestResponseBodyStore.h"
#include "tests/core/firebird/FirebirdTestSupport.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QVariant>

namespace BodyStoreTestSupport {

using Store = RequestResponseBodyStore;
using Code = Store::Result::Code;

// The defaults name the first attempt of a response without redirects, so most callers pass a
// capture id alone.
inline Store::BodyKey key(const QString& captureId, Store::Direction direction = Store::Direction::Response,
                          qint64 redirectIndex = 0, qint64 attempt = 0)
{
    Store::BodyKey k;
    k.captureId = captureId;
    k.direction = direction;
    k.redirectIndex = redirectIndex;
    k.attempt = attempt;
    return k;
}

// The same seed and size give the same bytes again, so a failing comparison can be repeated.
inline QByteArray randomBytes(qsizetype size, quint32 seed = 7)
{
    // Left uninitialized because the loop writes each byte.
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(generator.bounded(256));
    return bytes;
}

// Begins a body and appends the bytes in chunks of the given sizes, in order.
inline Store::Result storeBody(Store& store, const Store::BodyKey& k, const QByteArray& bytes, qint64 chunkSize,
                               bool finish = true)
{
    // The full size is announced here, so a finish can compare it with what arrived.
    Store::Result result = store.beginBody(k, bytes.size(), QString());
    if (!result.ok())
        return result;
    qint64 sequence = 0;
    // chunkSize must be positive, since the loop advances by it. 25 bytes in chunks of 10 give
    // offsets 0, 10, 20 and a last piece of 5. Empty input appends nothing.
    for (qint64 offset = 0; offset < bytes.size(); offset += chunkSize, ++sequence) {
        result = store.appendChunk(k, sequence, offset, bytes.mid(offset, chunkSize));
        if (!result.ok())
            return result;
    }
    if (finish)
        result = store.finishBody(k, Store::State::Complete, bytes.size(), QByteArray(), QString());
    return result;
}

// Switches the database to asynchronous writes, as the traffic seed has them.
inline bool setAsyncWrites(const QString& path)
{
    // Held until the function returns, so it outlives the gfix run.
    std::unique_ptr<TemporaryRunFolder> toolLock;
    QProcess gfix;
    gfix.setProcessEnvironment(FirebirdTestSupport::toolEnvironment(&toolLock));
    gfix.start(QStringLiteral("gfix"), {QStringLiteral("-user"), FirebirdEmbedded::user(), QStringLiteral("-write"),
                                        QStringLiteral("async"), path});
    return gfix.waitForFinished(60000) && gfix.exitCode() == 0;
}

// Inserts an exchange row through a short-lived connection of the test.
inline bool insertRow(const QString& path, int id, const QVariant& captureId, const QVariant& redirectIndex,
                      const QVariant& responseData = QVariant(), const QVariant& responseLength = QVariant())
{
    QSqlDatabase db = FirebirdTestSupport::openConnection(path);
    bool ok = db.isOpen();
    {
        // The inner block ends the query before its connection is closed.
        QSqlQuery query(db);
        ok = ok &&
             query.prepare(QStringLiteral(R"(INSERT INTO "RequestResponse" ("ID", "Capture_Id", "Redirect_Index", )"
                                          R"("Response_Data", "Response_Data_Length") VALUES (?, ?, ?, ?, ?))"));
        // Values bind by position, in the order of the column list.
        query.addBindValue(id);
        query.addBindValue(captureId);
        query.addBindValue(redirectIndex);
        query.addBindValue(responseData);
        query.addBindValue(responseLength);
        ok = ok && query.exec();
    }
    FirebirdTestSupport::closeConnection(db);
    return ok;
}

} // namespace BodyStoreTestSupport
