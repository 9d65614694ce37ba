/*
 * Ties stored bodies to rows of the RequestResponse table, by a link row per direction and by a
 * body length kept in the row itself. The two link methods check their arguments, run flush, check
 * the schema and then make their changes in a transaction of their own. updateLinkedLengths
 * instead starts from a body and brings the rows of its capture up to date, without beginning or
 * committing anything. The three share upsertLink for the link row, and selectLatestBody decides
 * which body may be linked.
 */
#include "core/traffic/BodyStoreLinker.h"

#include "core/traffic/BodyStoreDatabase.h"
#include "core/traffic/BodyStoreReader.h"
#include "core/traffic/BodyStoreSchema.h"
#include "core/traffic/BodyStoreSql.h"

#include <QSqlQuery>
#include <QVariant>

BodyStoreLinker::BodyStoreLinker(BodyStoreDatabase& database, const BodyStoreSchema& schema, BodyStoreReader& reader,
                                 std::function<Result()> flush)
    : database(database), schema(schema), reader(reader), flush(std::move(flush))
{}

// Links one given body to one row. The checks up to beginWrite run outside the write transaction
// and return directly; from there on, a failure has to pass through rolledBack so that no
// transaction stays open.
BodyStoreLinker::Result BodyStoreLinker::linkRequestResponse(qint64 requestResponseId, const BodyKey& key)
{
    if (!BodyStoreSql::validRowId(requestResponseId))
        return BodyStoreDatabase::failure(Code::InvalidArgument,
                                          QStringLiteral("request-response ID is outside the legacy INTEGER range"));
    // flush comes before the lookups, so they see whatever it stored, and before beginWrite, so
    // the two do not share a transaction. If it fails, nothing is linked.
    Result result = flush();
    if (!result.ok())
        return result;
    RequestResponseBodyStore::BodyInfo info;
    result = reader.selectBody(key, info);
    if (!result.ok())
        return result;
    if (!schema.requestResponseTableExists())
        return BodyStoreDatabase::failure(Code::NotFound, QStringLiteral("RequestResponse table is unavailable"));
    if (!schema.linkTableExists())
        return BodyStoreDatabase::failure(Code::DatabaseError, QStringLiteral("RR body link table is unavailable"));
    BodyStoreReader::LatestBody latest;
    result = reader.selectLatestBody(key.captureId, key.redirectIndex, key.direction, latest);
    if (!result.ok())
        return result;
    // The key may name an older attempt. If it finds body 7 while the latest body for the same
    // capture, redirect and direction is 9, the call ends in a Conflict and the row is left alone.
    if (!latest.found || latest.id != info.id)
        return BodyStoreDatabase::failure(Code::Conflict,
                                          QStringLiteral("only the highest body attempt may be linked"));
    result = database.beginWrite(QStringLiteral("begin body link"));
    if (!result.ok())
        return result;

    {
        // The inner block ends this query before the updates and the commit run on the same
        // connection. For the same reason the early returns call finish() before they roll back.
        QSqlQuery query(database.connection());
        query.setForwardOnly(true);
        // Without the capture columns only the existence of the row can be checked, so the query
        // selects a constant and the comparison below is skipped.
        query.prepare(
            schema.captureColumnsExist()
                ? QStringLiteral(R"(SELECT "Capture_Id", "Redirect_Index" FROM "RequestResponse" WHERE "ID" = ?)")
                : QStringLiteral(R"(SELECT 1 FROM "RequestResponse" WHERE "ID" = ?)"));
        query.addBindValue(requestResponseId);
        if (!query.exec() || !query.next()) {
            query.finish();
            return database.rolledBack(
                BodyStoreDatabase::failure(Code::NotFound, QStringLiteral("RequestResponse row was not found")));
        }
        // A row whose Capture_Id is NULL is accepted, as it has nothing to contradict the key.
        // Once it is set, both values must match: a row with redirect index 2 refuses a key with
        // index 1, and so does a row with a NULL index.
        if (schema.captureColumnsExist() && !query.isNull(0)) {
            const bool matches = query.value(0).toString() == key.captureId && !query.isNull(1) &&
                                 query.value(1).toLongLong() == key.redirectIndex;
            if (!matches) {
                query.finish();
                return database.rolledBack(BodyStoreDatabase::failure(
                    Code::Conflict, QStringLiteral("body and RequestResponse capture metadata do not match")));
            }
        }
    }
    // If the body is already linked to another row, UQ_RRBodyLink_Body makes this statement fail
    // and the transaction is rolled back. The other two paths ask bodyLinkedElsewhere first and
    // skip the link instead.
    result = upsertLink(requestResponseId, key.direction, info.id);
    if (result.ok())
        result = updateRequestResponseLength(requestResponseId, key.direction, info.capturedSize);
    if (!result.ok())
        return database.rolledBack(result);
    // commitTransaction rolls back by itself when the commit fails, so its error is returned as it
    // is.
    result = database.commitTransaction(QStringLiteral("commit body link"));
    if (!result.ok())
        return result;
    Result done = BodyStoreDatabase::bodyResult(info);
    // Set only after both the commit and the sync have succeeded.
    done.committed = true;
    return done;
}

BodyStoreLinker::Result BodyStoreLinker::linkLatestRequestResponseBodies(qint64 requestResponseId,
                                                                         const QString& captureId, qint64 redirectIndex)
{
    if (!BodyStoreSql::validRowId(requestResponseId) || captureId.isEmpty() || captureId.size() > 128 ||
        redirectIndex < 0)
        return BodyStoreDatabase::failure(Code::InvalidArgument,
                                          QStringLiteral("invalid RequestResponse body-link metadata"));
    Result result = flush();
    if (!result.ok())
        return result;
    // This path compares capture metadata and writes links, so it needs all of these parts. It
    // answers Unavailable when one is absent, whereas linkRequestResponse can work without the
    // capture columns.
    if (!schema.normalizedSchemaValid() || !schema.requestResponseTableExists() || !schema.captureColumnsExist() ||
        !schema.linkTableExists())
        return BodyStoreDatabase::failure(Code::Unavailable,
                                          QStringLiteral("normalized RR body linking is unavailable"));
    result = database.beginWrite(QStringLiteral("begin latest body link"));
    if (!result.ok())
        return result;
    // linkLatestBodies neither begins nor ends a transaction. The links of both directions are
    // therefore committed together here, or undone together if either direction fails.
    Result done = linkLatestBodies(requestResponseId, captureId, redirectIndex);
    if (!done.ok())
        return database.rolledBack(done);
    result = database.commitTransaction(QStringLiteral("commit latest body links"));
    if (!result.ok())
        return result;
    done.committed = true;
    return done;
}

BodyStoreLinker::Result BodyStoreLinker::linkLatestBodies(qint64 requestResponseId, const QString& captureId,
                                                          qint64 redirectIndex)
{
    {
        QSqlQuery query(database.connection());
        query.setForwardOnly(true);
        query.prepare(QStringLiteral(R"(SELECT "Capture_Id", "Redirect_Index" FROM "RequestResponse" WHERE "ID" = ?)"));
        query.addBindValue(requestResponseId);
        if (!query.exec())
            return database.databaseError(QStringLiteral("select RequestResponse metadata"), query);
        if (!query.next())
            return BodyStoreDatabase::failure(Code::NotFound, QStringLiteral("RequestResponse row was not found"));
        // Stricter than linkRequestResponse: a NULL in either column counts as a mismatch, because
        // here the metadata is the only thing that connects the row with the bodies.
        const bool matches = !query.isNull(0) && !query.isNull(1) && query.value(0).toString() == captureId &&
                             query.value(1).toLongLong() == redirectIndex;
        query.finish();
        if (!matches)
            return BodyStoreDatabase::failure(Code::Conflict,
                                              QStringLiteral("RequestResponse capture metadata does not match"));
    }
    // Only the response body fills this result. If the capture has just a request body, the call
    // still succeeds and the identity and sizes keep their defaults.
    Result done;
    for (Direction direction : {Direction::Request, Direction::Response}) {
        BodyStoreReader::LatestBody latest;
        Result result = reader.selectLatestBody(captureId, redirectIndex, direction, latest);
        if (!result.ok())
            return result;
        // With no body for this direction, a link left from before is removed. Deleting nothing is
        // also a success, and the length in the row is not touched.
        if (!latest.found) {
            QSqlQuery query(database.connection());
            query.prepare(
                QStringLiteral(R"(DELETE FROM "RRBodyLink" WHERE "RequestResponseId" = ? AND "Direction" = ?)"));
            query.addBindValue(requestResponseId);
            query.addBindValue(static_cast<int>(direction));
            if (!query.exec())
                return database.databaseError(QStringLiteral("remove stale RR body link"), query);
            continue;
        }
        bool elsewhere = false;
        result = bodyLinkedElsewhere(latest.id, requestResponseId, elsewhere);
        if (result.ok() && !elsewhere)
            result = upsertLink(requestResponseId, direction, latest.id);
        // The length is written even when the link was skipped because another row holds the body.
        if (result.ok())
            result = updateRequestResponseLength(requestResponseId, direction, latest.capturedSize);
        if (!result.ok())
            return result;
        if (direction == Direction::Response) {
            done.bodyId = latest.id;
            done.capturedSize = latest.capturedSize;
            done.committedSize = latest.capturedSize;
        }
    }
    return done;
}

// MATCHING on row and direction keeps one link for each such pair. If row 12 already has body 7 as
// its response, linking body 9 replaces 7 and adds no second link.
BodyStoreLinker::Result BodyStoreLinker::upsertLink(qint64 requestResponseId, Direction direction, qint64 bodyId)
{
    QSqlQuery query(database.connection());
    query.prepare(QStringLiteral(R"(UPDATE OR INSERT INTO "RRBodyLink" ("RequestResponseId", "Direction", "BodyId") )"
                                 R"(VALUES (?, ?, ?) MATCHING ("RequestResponseId", "Direction"))"));
    // The narrowing to int relies on the row ID range; both link methods check it with validRowId
    // before they start. updateLinkedLengths passes IDs read from the table itself.
    query.addBindValue(static_cast<int>(requestResponseId));
    query.addBindValue(static_cast<int>(direction));
    query.addBindValue(bodyId);
    if (!query.exec())
        return database.databaseError(QStringLiteral("link latest RR body"), query);
    return Result();
}

BodyStoreLinker::Result BodyStoreLinker::updateRequestResponseLength(qint64 requestResponseId, Direction direction,
                                                                     qint64 length)
{
    QSqlQuery query(database.connection());
    // Table and column names cannot be bound as parameters, so they are quoted into the text,
    // while the values are bound. An update that matches no row still counts as a success.
    query.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE \"ID\" = ?")
                      .arg(BodyStoreDatabase::quoted(BodyStoreSql::RequestResponseTable),
                           BodyStoreDatabase::quoted(BodyStoreSql::lengthColumn(direction))));
    query.addBindValue(length);
    query.addBindValue(requestResponseId);
    if (!query.exec())
        return database.databaseError(QStringLiteral("update linked RR body length"), query);
    return Result();
}

// Rolls nothing back on failure: earlier statements may already have run, so undoing them is left
// to the caller's transaction.
BodyStoreLinker::Result BodyStoreLinker::updateLinkedLengths(qint64 bodyId, const BodyKey& key, qint64 length)
{
    // Without these tables and columns there is nothing to update, which is a success and not an
    // error.
    if (!schema.requestResponseTableExists() || !schema.captureColumnsExist() || !schema.linkTableExists())
        return Result();
    BodyStoreReader::LatestBody latest;
    Result result = reader.selectLatestBody(key.captureId, key.redirectIndex, key.direction, latest);
    if (!result.ok())
        return result;
    // A body that is no longer the latest must not overwrite the length of a newer attempt, so the
    // call succeeds without a change.
    if (!latest.found || latest.id != bodyId || latest.attempt != key.attempt)
        return Result();

    QSqlQuery query(database.connection());
    // One statement sets the length in all rows of the capture and redirect index, whether or not
    // they end up with a link.
    query.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ? AND %4 = ?")
                      .arg(BodyStoreDatabase::quoted(BodyStoreSql::RequestResponseTable),
                           BodyStoreDatabase::quoted(BodyStoreSql::lengthColumn(key.direction)),
                           BodyStoreDatabase::quoted(QStringLiteral("Capture_Id")),
                           BodyStoreDatabase::quoted(QStringLiteral("Redirect_Index"))));
    query.addBindValue(length);
    query.addBindValue(key.captureId);
    query.addBindValue(key.redirectIndex);
    if (!query.exec())
        return database.databaseError(QStringLiteral("update RR capture-metadata body length"), query);

    // The IDs are collected and the query is finished before the loop, which runs further
    // statements on the same connection.
    QList<qint64> rows;
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral(R"(SELECT "ID" FROM "RequestResponse" WHERE "Capture_Id" = ? AND "Redirect_Index" = ?)"));
    query.addBindValue(key.captureId);
    query.addBindValue(key.redirectIndex);
    if (!query.exec())
        return database.databaseError(QStringLiteral("select RR rows for body link"), query);
    while (query.next())
        rows << query.value(0).toLongLong();
    query.finish();
    for (qint64 row : std::as_const(rows)) {
        bool elsewhere = false;
        // Checked anew for each row, because an earlier pass may have made the link. If rows 4 and
        // 9 share the capture and 4 comes first with body 7 still unlinked, row 4 gets the link,
        // and for row 9 the check finds it and skips.
        result = bodyLinkedElsewhere(bodyId, row, elsewhere);
        if (result.ok() && !elsewhere)
            result = upsertLink(row, key.direction, bodyId);
        if (!result.ok())
            return result;
    }
    return Result();
}

// A body is linked to one row at most (UQ_RRBodyLink_Body): further rows of the
// same capture keep their lengths and are read through their capture metadata.
BodyStoreLinker::Result BodyStoreLinker::bodyLinkedElsewhere(qint64 bodyId, qint64 requestResponseId, bool& elsewhere)
{
    elsewhere = false;
    QSqlQuery query(database.connection());
    query.setForwardOnly(true);
    // Leaving out the row itself lets a body that is already linked to it be linked again, so
    // repeating a call does no harm.
    query.prepare(QStringLiteral(R"(SELECT 1 FROM "RRBodyLink" WHERE "BodyId" = ? AND "RequestResponseId" <> ?)"));
    query.addBindValue(bodyId);
    query.addBindValue(requestResponseId);
    if (!query.exec())
        return database.databaseError(QStringLiteral("link latest RR body"), query);
    elsewhere = query.next();
    return Result();
}
