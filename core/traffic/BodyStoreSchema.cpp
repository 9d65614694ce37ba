#include "core/traffic/BodyStoreSchema.h"

#include "core/traffic/BodyStoreDatabase.h"
#include "core/traffic/BodyStoreSql.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

const QString PrimaryKeyConstraint = QStringLiteral("PRIMARY KEY");
const QString UniqueConstraint = QStringLiteral("UNIQUE");
const QString ForeignKeyConstraint = QStringLiteral("FOREIGN KEY");
const QString CheckConstraint = QStringLiteral("CHECK");

const char* const CreateSequence = R"(CREATE SEQUENCE "RRBody_seq")";

const char* const CreateBody =
    R"(CREATE TABLE "RRBody" ("ID" BIGINT NOT NULL, "CaptureId" VARCHAR(128) CHARACTER SET UTF8 NOT NULL, )"
    R"("Direction" SMALLINT NOT NULL, "RedirectIndex" BIGINT NOT NULL, "Attempt" BIGINT NOT NULL, )"
    R"("Delivery" VARCHAR(64) CHARACTER SET UTF8, "State" VARCHAR(24) NOT NULL, "ExpectedSize" BIGINT, )"
    R"("CapturedSize" BIGINT DEFAULT 0 NOT NULL, "NextSequence" BIGINT DEFAULT 0 NOT NULL, "SHA256" VARCHAR(64), )"
    R"("ErrorText" BLOB SUB_TYPE TEXT CHARACTER SET UTF8, "CreatedUtc" BIGINT NOT NULL, )"
    R"("UpdatedUtc" BIGINT NOT NULL, "CompletedUtc" BIGINT, )"
    R"(CONSTRAINT "PK_RRBody" PRIMARY KEY ("ID"), )"
    R"(CONSTRAINT "UQ_RRBody_Capture" UNIQUE ("CaptureId", "Direction", "RedirectIndex", "Attempt"), )"
    R"(CONSTRAINT "CK_RRBody_Direction" CHECK ("Direction" IN (0, 1)), )"
    R"(CONSTRAINT "CK_RRBody_Segment" CHECK ("RedirectIndex" >= 0 AND "Attempt" >= 0), )"
    R"(CONSTRAINT "CK_RRBody_Sizes" CHECK (("ExpectedSize" IS NULL OR "ExpectedSize" >= 0) AND )"
    R"("CapturedSize" >= 0 AND "NextSequence" >= 0), )"
    R"(CONSTRAINT "CK_RRBody_State" CHECK ("State" IN ('open', 'complete', 'incomplete', 'storage-error'))))";

const char* const CreateChunk =
    R"(CREATE TABLE "RRBodyChunk" ("BodyId" BIGINT NOT NULL, "SequenceNo" BIGINT NOT NULL, )"
    R"("ByteOffset" BIGINT NOT NULL, "ByteLength" BIGINT NOT NULL, "ChunkSHA256" VARCHAR(64) NOT NULL, )"
    R"("Data" BLOB SUB_TYPE 0 NOT NULL, )"
    R"(CONSTRAINT "PK_RRBodyChunk" PRIMARY KEY ("BodyId", "SequenceNo"), )"
    R"(CONSTRAINT "UQ_RRBodyChunk_Offset" UNIQUE ("BodyId", "ByteOffset"), )"
    R"(CONSTRAINT "FK_RRBodyChunk_Body" FOREIGN KEY ("BodyId") REFERENCES "RRBody" ("ID") ON DELETE CASCADE, )"
    R"(CONSTRAINT "CK_RRBodyChunk_Values" CHECK ("SequenceNo" >= 0 AND "ByteOffset" >= 0 AND "ByteLength" > 0 )"
    R"(AND "ByteLength" <= 65536)))";

const char* const CreateLink =
    R"(CREATE TABLE "RRBodyLink" ("RequestResponseId" INTEGER NOT NULL, "Direction" SMALLINT NOT NULL, )"
    R"("BodyId" BIGINT NOT NULL, )"
    R"(CONSTRAINT "PK_RRBodyLink" PRIMARY KEY ("RequestResponseId", "Direction"), )"
    R"(CONSTRAINT "UQ_RRBodyLink_Body" UNIQUE ("BodyId"), )"
    R"(CONSTRAINT "FK_RRBodyLink_RR" FOREIGN KEY ("RequestResponseId") REFERENCES "RequestResponse" ("ID") )"
    R"(ON DELETE CASCADE, )"
    R"(CONSTRAINT "FK_RRBodyLink_Body" FOREIGN KEY ("BodyId") REFERENCES "RRBody" ("ID") ON DELETE CASCADE, )"
    R"(CONSTRAINT "CK_RRBodyLink_Direction" CHECK ("Direction" IN (0, 1))))";

const char* const CreateTrigger =
    R"(CREATE TRIGGER "TR_RRBody_Cleanup" FOR "RequestResponse" ACTIVE AFTER DELETE POSITION 0 AS BEGIN IF )"
    R"((OLD."Capture_Id" IS NOT NULL AND OLD."Redirect_Index" IS NOT NULL AND NOT EXISTS (SELECT 1 FROM )"
    R"("RequestResponse" rr WHERE rr."Capture_Id" = OLD."Capture_Id" AND rr."Redirect_Index" = )"
    R"(OLD."Redirect_Index")) THEN DELETE FROM "RRBody" b WHERE b."CaptureId" = OLD."Capture_Id" AND )"
    R"(b."RedirectIndex" = OLD."Redirect_Index"; END)";

const char* const CreateSchema =
    R"(CREATE TABLE "RRBodySchema" ("ID" SMALLINT NOT NULL, "Version" INTEGER NOT NULL, )"
    R"(CONSTRAINT "PK_RRBodySchema" PRIMARY KEY ("ID"), CONSTRAINT "CK_RRBodySchema_ID" CHECK ("ID" = 1)))";

const char* const SelectVersion = R"(SELECT "Version" FROM "RRBodySchema" WHERE "ID" = 1)";
const char* const InsertVersion = R"(INSERT INTO "RRBodySchema" ("ID", "Version") VALUES (1, 1))";

} // namespace

BodyStoreSchema::BodyStoreSchema(BodyStoreDatabase& database) : database(database) {}

bool BodyStoreSchema::probe(const QString& statement, const QStringList& values)
{
    QSqlQuery query(database.connection());
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        return false;
    for (const QString& value : values)
        query.addBindValue(value);
    return query.exec() && query.next();
}

bool BodyStoreSchema::relationExists(const QString& table)
{
    return probe(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE TRIM(RDB$RELATION_NAME) = ?"), {table});
}

bool BodyStoreSchema::fieldExists(const QString& table, const QString& column)
{
    return probe(QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS WHERE TRIM(RDB$RELATION_NAME) = ? AND "
                                "TRIM(RDB$FIELD_NAME) = ?"),
                 {table, column});
}

bool BodyStoreSchema::triggerExists(const QString& trigger)
{
    return probe(QStringLiteral("SELECT 1 FROM RDB$TRIGGERS WHERE TRIM(RDB$TRIGGER_NAME) = ? "), {trigger});
}

bool BodyStoreSchema::constraintExists(const QString& table, const QString& constraint, const QString& type)
{
    return probe(QStringLiteral("SELECT 1 FROM RDB$RELATION_CONSTRAINTS WHERE TRIM(RDB$RELATION_NAME) = ? AND "
                                "TRIM(RDB$CONSTRAINT_NAME) = ? AND TRIM(RDB$CONSTRAINT_TYPE) = ?"),
                 {table, constraint, type});
}

bool BodyStoreSchema::sequenceExists(const QString& sequence)
{
    return probe(QStringLiteral("SELECT 1 FROM RDB$GENERATORS WHERE TRIM(RDB$GENERATOR_NAME) = ?"), {sequence});
}

bool BodyStoreSchema::executeSchemaStatement(const QString& statement)
{
    QSqlQuery query(database.connection());
    if (query.exec(statement))
        return true;
    database.setLastError(
        QStringLiteral("RR body schema statement failed: %1; SQL: %2").arg(query.lastError().text(), statement));
    return false;
}

bool BodyStoreSchema::validateNormalizedSchema()
{
    const QString body = QStringLiteral("RRBody");
    const QString chunk = QStringLiteral("RRBodyChunk");
    const QString schema = QStringLiteral("RRBodySchema");
    const QString link = QStringLiteral("RRBodyLink");

    if (!relationExists(schema))
        return false;
    {
        QSqlQuery query(database.connection());
        query.setForwardOnly(true);
        if (!query.exec(QString::fromLatin1(SelectVersion)) || !query.next())
            return false;
        if (query.value(0).toLongLong() != 1 || query.next())
            return false;
    }
    if (!sequenceExists(QStringLiteral("RRBody_seq")))
        return false;
    if (!relationExists(body) || !relationExists(chunk))
        return false;
    for (const char* column :
         {"ID", "CaptureId", "Direction", "RedirectIndex", "Attempt", "Delivery", "State", "ExpectedSize",
          "CapturedSize", "NextSequence", "SHA256", "ErrorText", "CreatedUtc", "UpdatedUtc", "CompletedUtc"}) {
        if (!fieldExists(body, QString::fromLatin1(column)))
            return false;
    }
    for (const char* column : {"BodyId", "SequenceNo", "ByteOffset", "ByteLength", "ChunkSHA256", "Data"}) {
        if (!fieldExists(chunk, QString::fromLatin1(column)))
            return false;
    }
    if (!constraintExists(body, QStringLiteral("PK_RRBody"), PrimaryKeyConstraint) ||
        !constraintExists(body, QStringLiteral("UQ_RRBody_Capture"), UniqueConstraint) ||
        !constraintExists(chunk, QStringLiteral("PK_RRBodyChunk"), PrimaryKeyConstraint) ||
        !constraintExists(chunk, QStringLiteral("UQ_RRBodyChunk_Offset"), UniqueConstraint) ||
        !constraintExists(chunk, QStringLiteral("FK_RRBodyChunk_Body"), ForeignKeyConstraint) ||
        !constraintExists(chunk, QStringLiteral("CK_RRBodyChunk_Values"), CheckConstraint) ||
        !constraintExists(schema, QStringLiteral("PK_RRBodySchema"), PrimaryKeyConstraint))
        return false;
    if (!relationExists(BodyStoreSql::RequestResponseTable))
        return true;
    if (!fieldExists(BodyStoreSql::RequestResponseTable, QStringLiteral("Capture_Id")) ||
        !fieldExists(BodyStoreSql::RequestResponseTable, QStringLiteral("Redirect_Index")))
        return false;
    if (!relationExists(link))
        return false;
    for (const char* column : {"RequestResponseId", "Direction", "BodyId"}) {
        if (!fieldExists(link, QString::fromLatin1(column)))
            return false;
    }
    return constraintExists(link, QStringLiteral("PK_RRBodyLink"), PrimaryKeyConstraint) &&
           constraintExists(link, QStringLiteral("FK_RRBodyLink_RR"), ForeignKeyConstraint) &&
           constraintExists(link, QStringLiteral("FK_RRBodyLink_Body"), ForeignKeyConstraint) &&
           triggerExists(QStringLiteral("TR_RRBody_Cleanup"));
}

bool BodyStoreSchema::validOptions() const
{
    const BodyStoreDatabase::Options& options = database.options();
    return options.maxChunkBytes >= 1 && options.maxChunkBytes <= 65536 && options.maxBatchBytes >= 1 &&
           options.maxBatchChunks >= 1 && options.flushIntervalMs >= 0 && options.defaultPreviewBytes >= 0 &&
           options.minimumFreeBytes >= 0;
}

void BodyStoreSchema::initialize()
{
    if (!validOptions()) {
        database.setLastError(QStringLiteral("invalid request-response body-store options"));
        return;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QIBASE"))) {
        database.setLastError(QStringLiteral("QIBASE driver is unavailable"));
        return;
    }
    if (!database.open())
        return;
    const bool migrated = !database.options().migrateSchema || (migrate() && writeVersion());
    if (!migrated) {
        database.connection().close();
        return;
    }

    m_normalizedSchemaValid = validateNormalizedSchema();
    m_requestResponseTableExists = relationExists(BodyStoreSql::RequestResponseTable);
    m_captureColumnsExist = m_requestResponseTableExists &&
                            fieldExists(BodyStoreSql::RequestResponseTable, QStringLiteral("Capture_Id")) &&
                            fieldExists(BodyStoreSql::RequestResponseTable, QStringLiteral("Redirect_Index"));
    m_linkTableExists = m_requestResponseTableExists && relationExists(QStringLiteral("RRBodyLink"));

    if (database.options().migrateSchema && !m_normalizedSchemaValid) {
        database.setLastError(QStringLiteral("normalized RR body schema is incomplete or has invalid constraints"));
        database.connection().close();
        return;
    }
    database.setReady(true);
}

// Creates what is missing, in one transaction; what exists is never altered.
bool BodyStoreSchema::migrate()
{
    QSqlDatabase& db = database.connection();
    if (!db.transaction()) {
        database.setLastError(BodyStoreDatabase::sqlError(QStringLiteral("begin RR body schema migration"), db));
        return false;
    }
    QStringList statements;
    if (!sequenceExists(QStringLiteral("RRBody_seq")))
        statements << QString::fromLatin1(CreateSequence);
    if (!relationExists(QStringLiteral("RRBody")))
        statements << QString::fromLatin1(CreateBody);
    if (!relationExists(QStringLiteral("RRBodyChunk")))
        statements << QString::fromLatin1(CreateChunk);
    if (relationExists(BodyStoreSql::RequestResponseTable)) {
        if (!fieldExists(BodyStoreSql::RequestResponseTable, QStringLiteral("Capture_Id")))
            statements << QStringLiteral(R"(ALTER TABLE "RequestResponse" ADD "Capture_Id" VARCHAR(128))");
        if (!fieldExists(BodyStoreSql::RequestResponseTable, QStringLiteral("Redirect_Index")))
            statements << QStringLiteral(R"(ALTER TABLE "RequestResponse" ADD "Redirect_Index" BIGINT)");
        if (!relationExists(QStringLiteral("RRBodyLink")))
            statements << QString::fromLatin1(CreateLink);
        if (!triggerExists(QStringLiteral("TR_RRBody_Cleanup")))
            statements << QString::fromLatin1(CreateTrigger);
    }
    if (!relationExists(QStringLiteral("RRBodySchema")))
        statements << QString::fromLatin1(CreateSchema);
    for (const QString& statement : std::as_const(statements)) {
        if (!executeSchemaStatement(statement)) {
            database.rollback();
            return false;
        }
    }
    return database.commitTransaction(QStringLiteral("commit RR body schema migration")).ok();
}

// Writes the version row of a new schema, or refuses another version.
bool BodyStoreSchema::writeVersion()
{
    QSqlDatabase& db = database.connection();
    if (!db.transaction()) {
        database.setLastError(BodyStoreDatabase::sqlError(QStringLiteral("begin RR body schema version"), db));
        return false;
    }
    bool versionOk = true;
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.exec(QString::fromLatin1(SelectVersion))) {
            database.setLastError(BodyStoreDatabase::sqlError(QStringLiteral("read RR body schema version"), query));
            versionOk = false;
        } else if (query.next()) {
            const qint64 version = query.value(0).toLongLong();
            if (version != 1) {
                database.setLastError(
                    QStringLiteral("unsupported RR body schema version %1 (expected %2)").arg(version).arg(1));
                versionOk = false;
            }
        } else {
            query.finish();
            versionOk = executeSchemaStatement(QString::fromLatin1(InsertVersion));
        }
    }
    if (!versionOk) {
        database.rollback();
        return false;
    }
    return database.commitTransaction(QStringLiteral("commit RR body schema version")).ok();
}
