/*
 * Checks how a store creates, verifies and refuses its database schema and options when it is
 * constructed. The tests open a store on a fresh Firebird file, inspect or alter the schema
 * through isql once that store is closed, and then open another store to see whether it becomes
 * ready. A refused store remains a usable object: isReady() is false, lastError() holds the
 * reason, and later calls return that same text with the code Unavailable. The last tests cover
 * option limits, a missing file, and the names and defaults that callers depend on.
 */
#include "tests/core/traffic/BodyStoreTestSupport.h"

#include <QTemporaryDir>
#include <QTest>

using namespace BodyStoreTestSupport;
using namespace FirebirdTestSupport;

class TestBodyStoreSchema : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    // Numbers the database files so that schema changes made by one test cannot reach another.
    int counter = 0;

    // Without the flag the script is empty, which gives a database that has no RequestResponse
    // table. An empty return value means that creation failed.
    QString newDatabase(bool withRequestResponse)
    {
        const QString path = dir.filePath(QStringLiteral("schema-%1.fdb").arg(++counter));
        if (!createDatabase(path, withRequestResponse ? requestResponseTableScript() : QString()))
            return {};
        return path;
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void newStoreGetsTheWholeSchema()
    {
        const QString path = newDatabase(true);
        QVERIFY(!path.isEmpty());
        {
            // The constructor builds the schema, so the store has nothing else to do here. The
            // scope closes it before isql reads the system tables.
            Store store(path, FirebirdEmbedded::user(), FirebirdEmbedded::password());
            QVERIFY2(store.isReady(), qPrintable(store.lastError()));
        }
        // Each row is printed as a labelled string such as "version=1", so that one substring
        // search per item is enough. Names starting with INTEG_ are those Firebird gives to
        // unnamed constraints, and they are left out because their numbering is not fixed.
        const QString constraints = runIsql(
            QStringLiteral("SELECT TRIM(RDB$CONSTRAINT_NAME) || ':' || TRIM(RDB$CONSTRAINT_TYPE) FROM "
                           "RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME NOT STARTING WITH 'INTEG_' "
                           "AND RDB$CONSTRAINT_NAME NOT STARTING WITH 'RDB$';\n"
                           "SELECT 'version=' || \"Version\" FROM \"RRBodySchema\";\n"
                           "SELECT 'trigger=' || TRIM(RDB$TRIGGER_NAME) FROM RDB$TRIGGERS WHERE "
                           "RDB$TRIGGER_NAME = 'TR_RRBody_Cleanup';\n"
                           "SELECT 'sequence=' || TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE "
                           "RDB$GENERATOR_NAME = 'RRBody_seq';\n"
                           "SELECT 'column=' || TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE "
                           "RDB$RELATION_NAME = 'RequestResponse' AND RDB$FIELD_NAME IN ('Capture_Id', "
                           "'Redirect_Index');\n"),
            path);
        // This is a substring search, so additional constraints do not fail the test. The missing
        // name serves as the failure message.
        for (const char* expected :
             {"PK_RRBody:PRIMARY KEY", "UQ_RRBody_Capture:UNIQUE", "CK_RRBody_Direction:CHECK", "CK_RRBody_Segment:CHECK",
              "CK_RRBody_Sizes:CHECK", "CK_RRBody_State:CHECK", "PK_RRBodyChunk:PRIMARY KEY",
              "UQ_RRBodyChunk_Offset:UNIQUE", "FK_RRBodyChunk_Body:FOREIGN KEY", "CK_RRBodyChunk_Values:CHECK",
              "PK_RRBodyLink:PRIMARY KEY", "UQ_RRBodyLink_Body:UNIQUE", "FK_RRBodyLink_RR:FOREIGN KEY",
              "FK_RRBodyLink_Body:FOREIGN KEY", "CK_RRBodyLink_Direction:CHECK", "PK_RRBodySchema:PRIMARY KEY",
              "CK_RRBodySchema_ID:CHECK", "version=1", "trigger=TR_RRBody_Cleanup", "sequence=RRBody_seq",
              "column=Capture_Id", "column=Redirect_Index"})
            QVERIFY2(constraints.contains(QLatin1String(expected)), expected);

        // The chunk table refuses empty and oversized chunks itself.
        int exitCode = 0;
        // The parent row with ID 1 goes in first, so the foreign key is satisfied and only the
        // check constraint can refuse the chunks. Sizes 0 and 65537 lie just outside the range 1
        // to 65536, and the rollback leaves the tables empty for the next store.
        const QString refused = runIsql(
            QStringLiteral("INSERT INTO \"RRBody\" (\"ID\", \"CaptureId\", \"Direction\", \"RedirectIndex\", "
                           "\"Attempt\", \"State\", \"CreatedUtc\", \"UpdatedUtc\") VALUES (1, 'c', 0, 0, 0, 'open', 0, 0);\n"
                           "INSERT INTO \"RRBodyChunk\" VALUES (1, 0, 0, 0, 'x', 'a');\n"
                           "INSERT INTO \"RRBodyChunk\" VALUES (1, 1, 0, 65537, 'x', 'a');\n"
                           "ROLLBACK;\n"),
            path, &exitCode);
        // Both inserts must be refused, each naming the constraint once.
        QCOMPARE(refused.count(QStringLiteral("CK_RRBodyChunk_Values")), 2);

        // A second store finds everything in place.
        Store again(path, FirebirdEmbedded::user(), FirebirdEmbedded::password());
        QVERIFY2(again.isReady(), qPrintable(again.lastError()));
        QVERIFY(again.lastError().isEmpty());
    }

    void databaseWithoutExchangeTable()
    {
        const QString path = newDatabase(false);
        {
            Store store(path, FirebirdEmbedded::user(), FirebirdEmbedded::password());
            QVERIFY2(store.isReady(), qPrintable(store.lastError()));
            const Store::BodyKey k = key(QStringLiteral("solo"));
            // Storing a body does not need the exchange table. With a chunk size of 2, "abc" is
            // split into 2 bytes and 1 byte.
            QVERIFY(storeBody(store, k, QByteArray("abc"), 2).ok());
            QCOMPARE(store.linkRequestResponse(1, k).code, Code::NotFound);
            QCOMPARE(store.previewLinkedBody(1, Store::Direction::Response, 10).result.errorText,
                     QStringLiteral("RequestResponse table is unavailable"));
        }
        const QString tables = runIsql(QStringLiteral("SHOW TABLES;\n"), path);
        QVERIFY(tables.contains(QLatin1String("RRBodyChunk")));
        // The link table has a foreign key to RequestResponse and so cannot exist without it. The
        // check for RRBodyChunk above shows that the listing itself worked.
        QVERIFY(!tables.contains(QLatin1String("RRBodyLink")));
    }

    void unsupportedVersionOrMissingConstraint()
    {
        const QString path = newDatabase(true);
        { Store store(path, FirebirdEmbedded::user(), FirebirdEmbedded::password()); }
        // The store above has already created the schema and closed, so this changes a finished
        // version 1 database.
        runIsql(QStringLiteral("UPDATE \"RRBodySchema\" SET \"Version\" = 2;\n COMMIT;\n"), path);
        {
            Store store(path, FirebirdEmbedded::user(), FirebirdEmbedded::password());
            QVERIFY(!store.isReady());
            QCOMPARE(store.lastError(), QStringLiteral("unsupported RR body schema version 2 (expected 1)"));
            // Work on a refused store must fail with the reason found at opening, not with a
            // database error from deeper down.
            const Store::Result refused = store.beginBody(key(QStringLiteral("x")), -1, QString());
            QCOMPARE(refused.code, Code::Unavailable);
            QCOMPARE(refused.errorText, store.lastError());
        }
        // The version goes back to 1 first. Otherwise the next store would stop at the version and
        // never get as far as the dropped constraint.
        runIsql(QStringLiteral("UPDATE \"RRBodySchema\" SET \"Version\" = 1;\n COMMIT;\n"
                               "ALTER TABLE \"RRBodyLink\" DROP CONSTRAINT \"FK_RRBodyLink_Body\";\n COMMIT;\n"),
                path);
        {
            Store store(path, FirebirdEmbedded::user(), FirebirdEmbedded::password());
            QVERIFY(!store.isReady());
            QCOMPARE(store.lastError(),
                     QStringLiteral("normalized RR body schema is incomplete or has invalid constraints"));
        }
        // With migration off, the incomplete schema no longer keeps the store from becoming ready.
        // The missing constraint shows only when a call needs the normalized tables, so isReady()
        // alone does not promise that bodies can be stored.
        Store::Options noMigration;
        noMigration.migrateSchema = false;
        Store reviewing(path, FirebirdEmbedded::user(), FirebirdEmbedded::password(), noMigration);
        QVERIFY(reviewing.isReady());
        QCOMPARE(reviewing.beginBody(key(QStringLiteral("x")), -1, QString()).errorText,
                 QStringLiteral("normalized RR body schema is unavailable"));
    }

    // The field number selects the case in the switch of invalidOptions(), so the two must change
    // together. The values lie one step beyond what is allowed, for example 65537 against a chunk
    // limit of 65536.
    void invalidOptions_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<qint64>("value");
        QTest::newRow("chunk 0") << 0 << qint64(0);
        QTest::newRow("chunk 65537") << 0 << qint64(65537);
        QTest::newRow("batch bytes 0") << 1 << qint64(0);
        QTest::newRow("batch chunks 0") << 2 << qint64(0);
        QTest::newRow("interval -1") << 3 << qint64(-1);
        QTest::newRow("preview -1") << 4 << qint64(-1);
    }

    void invalidOptions()
    {
        QFETCH(int, field);
        QFETCH(qint64, value);
        Store::Options options;
        switch (field) {
        case 0: options.maxChunkBytes = value; break;
        case 1: options.maxBatchBytes = value; break;
        case 2: options.maxBatchChunks = value; break;
        case 3: options.flushIntervalMs = int(value); break;
        // Field 4, the preview limit, ends up here. A new field needs its own case above, or its
        // value would be written to this option.
        default: options.defaultPreviewBytes = value; break;
        }
        // The options are judged before the file is touched, so neither the missing file nor the
        // empty password matters, and no database is created.
        Store store(dir.filePath(QStringLiteral("never.fdb")), FirebirdEmbedded::user(), QString(), options);
        QVERIFY(!store.isReady());
        QCOMPARE(store.lastError(), QStringLiteral("invalid request-response body-store options"));
        const Store::Result flushed = store.flush();
        QCOMPARE(flushed.code, Code::Unavailable);
        QCOMPARE(flushed.errorText, QStringLiteral("invalid request-response body-store options"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("never.fdb"))));
    }

    void missingFileIsNotReady()
    {
        Store store(dir.filePath(QStringLiteral("missing.fdb")), FirebirdEmbedded::user(), QString());
        QVERIFY(!store.isReady());
        // Opening does not create a missing database. Only the start of the message is compared,
        // since the rest gives the cause of the failure.
        QVERIFY(store.lastError().startsWith(QLatin1String("unable to open RR Firebird database: ")));
    }

    void namesAndDefaults()
    {
        QCOMPARE(Store::stateName(Store::State::Open), QStringLiteral("open"));
        QCOMPARE(Store::stateName(Store::State::Complete), QStringLiteral("complete"));
        QCOMPARE(Store::stateName(Store::State::Incomplete), QStringLiteral("incomplete"));
        QCOMPARE(Store::stateName(Store::State::StorageError), QStringLiteral("storage-error"));
        // 7 matches none of the four states. It must not read as "complete", so unknown values
        // fall back to the error name.
        QCOMPARE(Store::stateName(static_cast<Store::State>(7)), QStringLiteral("storage-error"));
        const QString path = newDatabase(false);
        Store store(path, FirebirdEmbedded::user(), FirebirdEmbedded::password());
        const Store::Options options = store.options();
        QCOMPARE(options.maxChunkBytes, 65536);
        // The batch limits meet at full chunks: 128 chunks of 65536 bytes are exactly 8388608
        // bytes. Smaller chunks reach the count first. The default preview of 262144 bytes equals
        // four full chunks.
        QCOMPARE(options.maxBatchBytes, 8388608);
        QCOMPARE(options.maxBatchChunks, 128);
        QCOMPARE(options.flushIntervalMs, 500);
        QCOMPARE(options.defaultPreviewBytes, 262144);
        QVERIFY(options.migrateSchema);
    }
};

QTEST_GUILESS_MAIN(TestBodyStoreSchema)
#include "tst_bodystore_schema.moc"
