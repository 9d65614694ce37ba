/*
 * Runs the store against one temporary Firebird database and checks which stored body belongs to
 * which exchange row. Rows are inserted, altered and deleted through separate SQL connections,
 * while bodies and links go through the store, so each check sees what was really committed. Qt
 * Test runs the slots in declaration order: initTestCase creates the database and store that the
 * later slots share, and the last slot gives the store up to validate the file they leave behind.
 */
#include "tests/core/traffic/BodyStoreTestSupport.h"

#include <QTemporaryDir>
#include <QTest>

using namespace BodyStoreTestSupport;
using namespace FirebirdTestSupport;

// The tests share one database without cleaning up, so each keeps to its own row IDs (10, 20 and
// 21, 30, 40 and 41) and capture ids. A new test needs unused ones, or its counts and links mix
// with earlier data.
class TestBodyStoreLink : public QObject
{
    Q_OBJECT

private:
    // Declared before the store, so it is destroyed after it: the database is closed before its
    // directory is removed.
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<Store> store;

    // Counts rows with a connection of the test's own.
    int count(const QString& sql)
    {
        // Returns -1 when the query fails, so an SQL error cannot pass for an expected count of 0.
        // The inner block destroys the query before its connection is closed, as Qt SQL requires;
        // the other helpers do the same.
        QSqlDatabase db = openConnection(path);
        int value = -1;
        {
            QSqlQuery query(db);
            if (query.exec(sql) && query.next())
                value = query.value(0).toInt();
        }
        closeConnection(db);
        return value;
    }

    // Reads the length from the exchange row itself, not from the store. A missing row gives an
    // invalid QVariant, which toLongLong() turns into 0, just as it does SQL NULL.
    QVariant responseLength(int row)
    {
        QSqlDatabase db = openConnection(path);
        QVariant value;
        {
            QSqlQuery query(db);
            query.exec(
                QStringLiteral(R"(SELECT "Response_Data_Length" FROM "RequestResponse" WHERE "ID" = %1)").arg(row));
            if (query.next())
                value = query.value(0);
        }
        closeConnection(db);
        return value;
    }

    // True means the statement ran, even if no row matched. The store is not called, so whatever
    // else disappears does so without its help.
    bool deleteRow(int row)
    {
        QSqlDatabase db = openConnection(path);
        bool ok = false;
        {
            QSqlQuery query(db);
            ok = query.exec(QStringLiteral(R"(DELETE FROM "RequestResponse" WHERE "ID" = %1)").arg(row));
        }
        closeConnection(db);
        return ok;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        path = dir.filePath(QStringLiteral("link.fdb"));
        // The script supplies the exchange table before the store first opens the file.
        QVERIFY(createDatabase(path, requestResponseTableScript()));
        store = std::make_unique<Store>(path, FirebirdEmbedded::user(), FirebirdEmbedded::password());
        QVERIFY(store->isReady());
    }

    void newestAttemptIsLinked()
    {
        const Store::BodyKey first = key(QStringLiteral("cap"), Store::Direction::Response, 0, 0);
        const Store::BodyKey second = key(QStringLiteral("cap"), Store::Direction::Response, 0, 1);
        QVERIFY(storeBody(*store, first, "first attempt", 5).ok());
        QVERIFY(insertRow(path, 10, QStringLiteral("cap"), 0));
        Store::Result linked = store->linkLatestRequestResponseBodies(10, QStringLiteral("cap"), 0);
        QVERIFY2(linked.ok(), qPrintable(linked.errorText));
        // "first attempt" is 13 bytes, stored in pieces of 5, 5 and 3; the link reports the total.
        QCOMPARE(linked.capturedSize, 13);
        QCOMPARE(responseLength(10).toLongLong(), 13);

        // A new attempt takes the link over as soon as it begins, and its size when finished.
        QVERIFY(store->beginBody(second, -1, QString()).ok());
        QCOMPARE(responseLength(10).toLongLong(), 0);
        QVERIFY(store->appendChunk(second, 0, 0, "second").ok());
        QVERIFY(store->finishBody(second, Store::State::Complete, -1, QByteArray(), QString()).ok());
        QCOMPARE(responseLength(10).toLongLong(), 6);
        QCOMPARE(store->previewLinkedBody(10, Store::Direction::Response, -1).data, QByteArray("second"));

        // The older attempt has the right capture and redirect index, yet is refused because
        // attempt 1 exists. Linking the current attempt again succeeds.
        const Store::Result older = store->linkRequestResponse(10, first);
        QCOMPARE(older.code, Code::Conflict);
        QCOMPARE(older.errorText, QStringLiteral("only the highest body attempt may be linked"));
        QVERIFY(store->linkRequestResponse(10, second).ok());

        QCOMPARE(store->linkLatestRequestResponseBodies(10, QStringLiteral("other"), 0).errorText,
                 QStringLiteral("RequestResponse capture metadata does not match"));
        // 2147483648 is one above the largest 32-bit INTEGER. This ID and -1 get their own errors
        // rather than "not found", which is left for 77, an ID in range with no row.
        QCOMPARE(store->linkLatestRequestResponseBodies(2147483648LL, QStringLiteral("cap"), 0).errorText,
                 QStringLiteral("invalid RequestResponse body-link metadata"));
        QCOMPARE(store->linkRequestResponse(-1, second).errorText,
                 QStringLiteral("request-response ID is outside the legacy INTEGER range"));
        QCOMPARE(store->linkRequestResponse(77, second).errorText, QStringLiteral("RequestResponse row was not found"));
    }

    void rowsWithoutCaptureMetadata()
    {
        const Store::BodyKey a = key(QStringLiteral("free-a"));
        const Store::BodyKey b = key(QStringLiteral("free-b"));
        QVERIFY(storeBody(*store, a, "aaaa", 4).ok());
        QVERIFY(storeBody(*store, b, "bbbbbbb", 4).ok());
        // With both metadata columns NULL there is nothing to compare, so a body of any capture
        // may be linked explicitly.
        QVERIFY(insertRow(path, 20, QVariant(), QVariant()));
        QVERIFY(store->linkRequestResponse(20, a).ok());
        QVERIFY(store->linkRequestResponse(20, b).ok());
        // The second link replaced the first instead of adding a row, and the length followed from
        // 4 to 7.
        QCOMPARE(count(QStringLiteral(R"(SELECT COUNT(*) FROM "RRBodyLink" WHERE "RequestResponseId" = 20)")), 1);
        QCOMPARE(responseLength(20).toLongLong(), 7);
        QCOMPARE(store->previewLinkedBody(20, Store::Direction::Response, -1).data, QByteArray("bbbbbbb"));
        // Looking up by capture fails even for the body now linked, because the row still holds no
        // capture id to match.
        QCOMPARE(store->linkLatestRequestResponseBodies(20, QStringLiteral("free-b"), 0).code, Code::Conflict);

        // Right capture id but no redirect index.
        QVERIFY(insertRow(path, 21, QStringLiteral("free-a"), QVariant()));
        QCOMPARE(store->linkRequestResponse(21, a).errorText,
                 QStringLiteral("body and RequestResponse capture metadata do not match"));
    }

    void linkOfAnotherCaptureIsInconsistent()
    {
        const Store::BodyKey other = key(QStringLiteral("foreign"));
        QVERIFY(storeBody(*store, other, "xyz", 3).ok());
        QVERIFY(insertRow(path, 30, QVariant(), QVariant()));
        // The link has to be made while the metadata is NULL; with 'nothing' in place the store
        // would refuse it. The direct UPDATE then creates the mismatch, which the preview detects
        // on reading.
        QVERIFY(store->linkRequestResponse(30, other).ok());
        QSqlDatabase db = openConnection(path);
        {
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral(R"(UPDATE "RequestResponse" SET "Capture_Id" = 'nothing', )"
                                              R"("Redirect_Index" = 0 WHERE "ID" = 30)")));
        }
        closeConnection(db);
        QCOMPARE(store->previewLinkedBody(30, Store::Direction::Response, -1).result.errorText,
                 QStringLiteral("RR body link metadata is inconsistent"));
    }

    void deletingLastExchangeRemovesItsBodies()
    {
        const Store::BodyKey request = key(QStringLiteral("gone"), Store::Direction::Request);
        const Store::BodyKey response = key(QStringLiteral("gone"), Store::Direction::Response);
        QVERIFY(storeBody(*store, request, randomBytes(70000), 65536).ok());
        // Left unfinished here and finished only after both rows are linked, so the final length
        // has to reach row 41 as well.
        QVERIFY(storeBody(*store, response, "done", 4, false).ok());
        QVERIFY(insertRow(path, 40, QStringLiteral("gone"), 0));
        QVERIFY(insertRow(path, 41, QStringLiteral("gone"), 0));
        QVERIFY(store->linkLatestRequestResponseBodies(40, QStringLiteral("gone"), 0).ok());
        // Two exchange rows of one capture: the body is linked once, both rows get its size.
        QVERIFY(store->linkLatestRequestResponseBodies(41, QStringLiteral("gone"), 0).ok());
        const Store::Result finished = store->finishBody(response, Store::State::Complete, 4, QByteArray(), QString());
        QVERIFY2(finished.ok(), qPrintable(finished.errorText));
        QCOMPARE(responseLength(41).toLongLong(), 4);
        QCOMPARE(store->previewLinkedBody(41, Store::Direction::Response, -1).data, QByteArray("done"));
        const QString bodies = QStringLiteral(R"(SELECT COUNT(*) FROM "RRBody" WHERE "CaptureId" = 'gone')");
        const QString chunks = QStringLiteral(R"(SELECT COUNT(*) FROM "RRBodyChunk" c JOIN "RRBody" b ON b."ID" = )"
                                              R"(c."BodyId" WHERE b."CaptureId" = 'gone')");
        QCOMPARE(count(bodies), 2);
        // 70000 bytes in pieces of 65536 make two chunks (65536 + 4464), and "done" makes the
        // third.
        QCOMPARE(count(chunks), 3);
        QVERIFY(deleteRow(40));
        // Row 41 still belongs to the capture, so both bodies must survive the first delete.
        QCOMPARE(count(bodies), 2);
        QVERIFY(deleteRow(41));
        QCOMPARE(count(bodies), 0);
        // The earlier chunk query joins through the body row and would show 0 once that is gone,
        // even with chunks left over. This one looks for chunks without a body.
        QCOMPARE(count(QStringLiteral(R"(SELECT COUNT(*) FROM "RRBodyChunk" c WHERE NOT EXISTS (SELECT 1 FROM )"
                                      R"("RRBody" b WHERE b."ID" = c."BodyId"))")),
                 0);
        QCOMPARE(count(QStringLiteral(R"(SELECT COUNT(*) FROM "RRBodyLink" WHERE "RequestResponseId" IN (40, 41))")),
                 0);
    }

    void databaseValidatesClean()
    {
        // Closes the store so that validation has the file to itself. The pointer is null from
        // here on, so this slot must stay last.
        store.reset();
        int exitCode = -1;
        const QString report = validate(path, &exitCode);
        QCOMPARE(exitCode, 0);
        QVERIFY2(report.isEmpty(), qPrintable(report));
    }
};

// Provides a QCoreApplication without needing a display. The moc include below it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestBodyStoreLink)
#include "tst_bodystore_link.moc"
