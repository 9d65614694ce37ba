/*
 * Drives the exchange table from incoming records to the Firebird file and back, including how it
 * behaves without a store, without a seed and after an unclean end. Mode 2 acquires: the table
 * creates a file from the seed database if needed, takes exchanges and bodies, and emits
 * exchangeReported for each exchange. Mode 1 opens an existing file for review, and mode 0 has no
 * store at all. The Firebird file lies beside the SQLite file under the same base name, which is
 * how a later table finds what an earlier one wrote. The seed path is an environment variable
 * shared by the whole process, so a test that changes it must put it back.
 */
#include "core/firebird/FirebirdValidation.h"
#include "core/records/RequestResponse.h"
#include "core/traffic/TableRequestResponse.h"
#include "tests/core/traffic/BodyStoreTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace BodyStoreTestSupport;
using namespace FirebirdTestSupport;

class TestTableRequestResponse : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    // Connection names are global to the process, and adding one that is in use replaces the old
    // connection. The counter keeps them distinct: sqlite-1, sqlite-2 and so on.
    int counter = 0;

    // The file name decides where the table keeps its Firebird data: "live" gives live-DB.sqlite
    // here and live-DB.FDB beside it. Each test therefore needs a name of its own.
    QSqlDatabase acquisitionDb(const QString& name)
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sqlite-%1").arg(++counter));
        db.setDatabaseName(dir.filePath(name + QStringLiteral("-DB.sqlite")));
        db.open();
        return db;
    }

    // Returns a raw pointer that the receiver must take over: AddQuorvex does so, while
    // dataFileNames() wraps it in a unique_ptr. The times follow from the ID, so exchange 7 has
    // request time 1007 and response time 2007, which later checks use.
    static RequestResponse* exchange(quint32 id, const QString& captureId, qint64 redirectIndex = 0)
    {
        qint64 requestTime = 1000 + id;
        qint64 responseTime = 2000 + id;
        auto* record = new RequestResponse(id, QStringLiteral("GET / HTTP/1.1"), 0, 1, QStringLiteral("GET"),
                                           QUrl(QStringLiteral("https://example.org/a")),
                                           QUrl(QStringLiteral("https://example.org/")), QUrl(), requestTime,
                                           responseTime, QString(), QString());
        record->setCaptureId(captureId);
        record->setRedirectIndex(redirectIndex);
        record->setResponseMimeType(QStringLiteral("text/html"));
        // The zero character separates header lines in the incoming form. After loading, the same
        // headers are expected with a newline in its place.
        record->setResponseRawHeaders(QStringLiteral("HTTP/1.1 200 OK") + QChar(0) + QStringLiteral("a: b"));
        return record;
    }

    // Keeps the order in which the table delivers the records, because callers pick them by
    // position.
    static QList<RequestResponse*> load(TableRequestResponse& table)
    {
        QList<QObject*> objects;
        table.loadQuorvex(nullptr, objects);
        QList<RequestResponse*> records;
        for (QObject* object : objects)
            records << qobject_cast<RequestResponse*>(object);
        return records;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // Must be set before any table in mode 2 is constructed, since a new Firebird file starts
        // from this seed.
        qputenv(FirebirdEmbedded::SeedVariable, QFile::encodeName(TestSupport::binDir() + "/DATABASE.FDB"));
        QVERIFY(QFile::exists(FirebirdEmbedded::seedDatabase()));
    }

    void withoutStoreEverythingIsUnavailable()
    {
        int mode = 0;
        TableRequestResponse table(acquisitionDb(QStringLiteral("none")), mode);
        QVERIFY(!table.hasBodyStore());
        // Having no store also means leaving no trace on disk.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("none-DB.FDB"))));
        const Store::PreviewResult preview = table.previewLinkedRequestResponseBody(1, Store::Direction::Response, -1);
        QCOMPARE(preview.result.code, Code::Unavailable);
        QCOMPARE(preview.result.errorText, QStringLiteral("RR body store is unavailable"));
        // -1 marks both values as unknown. Zero would look like a known, empty body.
        QCOMPARE(preview.body.id, -1);
        QCOMPARE(preview.body.expectedSize, -1);
        QCOMPARE(table.flushRequestResponseBodies().code, Code::Unavailable);
        QCOMPARE(table.requestResponseBodyInfo(key(QStringLiteral("x"))).result.code, Code::Unavailable);
    }

    void reviewOfMissingFileConnectsNothing()
    {
        int mode = 1;
        QSqlDatabase sqlite = acquisitionDb(QStringLiteral("review"));
        TableRequestResponse table(sqlite, mode);
        QVERIFY(!table.hasBodyStore());
        // Having nothing to review is not a failure, so the table does not enter the stopping
        // state as it does when acquisition cannot create its file.
        QVERIFY(!table.isStopping());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("review-DB.FDB"))));
        QList<QObject*> records;
        // The expectation must be set before the call that logs. It also fails the test if the
        // message never appears.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("TableRequestResponse::loadQuorvex.*")));
        table.loadQuorvex(&sqlite, records);
        QVERIFY(records.isEmpty());
    }

    void missingSeedEndsInFailedState()
    {
        qputenv(FirebirdEmbedded::SeedVariable, QFile::encodeName(dir.filePath(QStringLiteral("no-seed.FDB"))));
        int mode = 2;
        TableRequestResponse table(acquisitionDb(QStringLiteral("noseed")), mode);
        // The seed is needed only while the table is constructed. It is restored before the first
        // check, because a failing QVERIFY leaves the function at once and would leave later tests
        // without a seed.
        qputenv(FirebirdEmbedded::SeedVariable, QFile::encodeName(TestSupport::binDir() + "/DATABASE.FDB"));
        QVERIFY(table.isStopping());
        QVERIFY(!table.hasBodyStore());
        // The exchange it is given is lost, and the caller is told.
        QSignalSpy reported(&table, &TableRequestResponse::exchangeReported);
        // The table takes the record over even in the failed state and deletes it. The QPointer
        // turns null at that moment, and QTRY_VERIFY runs the event loop until it does.
        QPointer<RequestResponse> record = exchange(1, QStringLiteral("c"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("RR exchange lost.*")));
        table.AddQuorvex(nullptr, record.data());
        QTRY_VERIFY(record.isNull());
        QCOMPARE(reported.size(), 1);
        const auto outcome = reported.at(0).at(0).value<Store::ExchangeOutcome>();
        QCOMPARE(outcome.exchangeId, 1u);
        QVERIFY(!outcome.result.ok());
        // No row was written, so there is no row ID to give.
        QCOMPARE(outcome.rowId, -1);
    }

    void liveAcquisitionStoresLinksAndLoads()
    {
        int mode = 2;
        QSqlDatabase sqlite = acquisitionDb(QStringLiteral("live"));
        const QString fdb = dir.filePath(QStringLiteral("live-DB.FDB"));
        // Large enough to need several chunks and to exceed the default preview of 262144 bytes,
        // so a preview and the whole body can be told apart.
        const QByteArray body = randomBytes(300000, 5);
        {
            TableRequestResponse table(sqlite, mode);
            QVERIFY(table.hasBodyStore());
            QVERIFY(QFile::exists(fdb));
            const Store::BodyKey k = key(QStringLiteral("cap-1"));
            QVERIFY(table.beginRequestResponseBody(k, -1, QString()).ok());
            // Runs five times, with sequences 0 to 4 at offsets 0 to 262144. mid() stops at the
            // end of the data, so the last chunk holds 37856 bytes.
            for (qint64 offset = 0, sequence = 0; offset < body.size(); offset += 65536, ++sequence)
                QVERIFY(table.appendRequestResponseBodyChunk(k, sequence, offset, body.mid(offset, 65536)).ok());
            QVERIFY(
                table.finishRequestResponseBody(k, Store::State::Complete, body.size(), QByteArray(), QString()).ok());

            // With a capture id: stored without inline body and linked at once.
            table.AddQuorvex(nullptr, exchange(7, QStringLiteral("cap-1")));
            // Without capture id: waits for its body; the body may come first or later.
            table.AddQuorvex(nullptr, exchange(8, QString(), -1));
            // The same times that exchange() gives to ID 8.
            qint64 requestTime = 1008;
            qint64 responseTime = 2008;
            table.AddRequestData(8, requestTime, responseTime, QByteArray("posted"));
            table.AddResponseBody(nullptr, 8, requestTime, responseTime, std::string("inline body"));
            // Never gets a body: stored all the same when the table stops.
            QSignalSpy reported(&table, &TableRequestResponse::exchangeReported);
            table.AddQuorvex(nullptr, exchange(9, QString(), -1));
            // Stopping releases exchange 9, which would otherwise go on waiting for a body. Three
            // reports are expected although the spy was attached after 7 and 8 were added, so none
            // of them has been emitted before this point.
            table.stop();
            // Each exchange is reported on disk, with its row.
            QTRY_COMPARE(reported.size(), 3);
            for (const QList<QVariant>& signal : std::as_const(reported)) {
                const auto outcome = signal.at(0).value<Store::ExchangeOutcome>();
                QVERIFY2(outcome.result.ok() && outcome.result.committed, qPrintable(outcome.result.errorText));
                // A stored exchange carries the ID of its row, in contrast to the -1 of a lost
                // one.
                QVERIFY(outcome.rowId > 0);
            }
        }
        // The acquiring table is gone by now, so everything checked below has been read back from
        // the file.
        mode = 1;
        TableRequestResponse review(sqlite, mode);
        QVERIFY(review.hasBodyStore());
        const QList<RequestResponse*> records = load(review);
        QCOMPARE(records.size(), 3);
        // Records come back in the order they were added: 7, 8, 9.
        RequestResponse* captured = records.at(0);
        QCOMPARE(captured->id(), 7u);
        QCOMPARE(captured->captureId(), QStringLiteral("cap-1"));
        QCOMPARE(captured->redirectIndex(), 0);
        // The full size is known right after loading, before any of the body has been read.
        QCOMPARE(captured->responseBodySize(), body.size());
        QCOMPARE(captured->responseRawHeaders(), QStringLiteral("HTTP/1.1 200 OK\na: b"));
        QCOMPARE(captured->requestUrl(), QUrl(QStringLiteral("https://example.org/a")));
        QCOMPARE(captured->requestTime, 1007);

        // Display reads a bounded preview; the size keeps the whole body's.
        review.loadResponseData(sqlite, captured);
        // The preview leaves out the last 37856 of the 300000 bytes.
        QCOMPARE(captured->responseBody(), body.first(262144));
        QCOMPARE(captured->responseBodySize(), body.size());
        // The data read is never a preview.
        QCOMPARE(review.getResponseData(sqlite, captured), body);
        const QString file = review.getDataFile(captured, dir.path());
        // The file is named after the exchange key, and the suffix comes from the MIME type
        // text/html set in exchange().
        QCOMPARE(file, dir.path() + QLatin1Char('/') + captured->exchangeKey + QStringLiteral(".html"));
        QFile exported(file);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        QCOMPARE(exported.readAll(), body);

        RequestResponse* inlined = records.at(1);
        QCOMPARE(inlined->id(), 8u);
        QVERIFY(inlined->captureId().isEmpty());
        QCOMPARE(inlined->redirectIndex(), -1);
        QCOMPARE(inlined->requestBodySize(), 6);
        QCOMPARE(review.getResponseData(sqlite, inlined), QByteArray("inline body"));
        // Bodies are looked up by the ID of the stored row, not by the exchange ID 8. The request
        // body is found by the same call with the other direction.
        QCOMPARE(review.previewLinkedRequestResponseBody(inlined->storedRowId, Store::Direction::Request, -1).data,
                 QByteArray("posted"));

        RequestResponse* waited = records.at(2);
        QCOMPARE(waited->id(), 9u);
        QCOMPARE(waited->responseBodySize(), 0);
        // With no response body there is nothing to write, and the empty path tells the caller so.
        QCOMPARE(review.getDataFile(waited, dir.path()), QString());
    }

    void olderTableGainsTheAddedColumns()
    {
        const QString fdb = dir.filePath(QStringLiteral("old-DB.FDB"));
        // This table has the basic columns but neither inline bodies, their lengths and times, nor
        // the two capture columns. Opening it for acquisition must add those without replacing the
        // table.
        QVERIFY(createDatabase(
            fdb,
            QStringLiteral("CREATE SEQUENCE RequestResponse_seq;\n"
                           "CREATE TABLE \"RequestResponse\" (\"ID\" INTEGER PRIMARY KEY, \"TimeStamp_UTC\" bigint, "
                           "\"Request_Id\" bigint, \"Request_Raw_Headers\" BLOB SUB_TYPE 1, "
                           "\"Request_Resource_Type_id\" INTEGER, \"Request_Navigation_Type_id\" INTEGER, "
                           "\"Request_Request_Method\" BLOB SUB_TYPE 1, \"Request_Url\" BLOB SUB_TYPE 1, "
                           "\"Request_First_Party_Url\" BLOB SUB_TYPE 1, \"Request_Initiator\" BLOB SUB_TYPE 1, "
                           "\"Response_Raw_Headers\" BLOB SUB_TYPE 1, \"Response_Mime_Type\" BLOB SUB_TYPE 1, "
                           "\"Response_Remote_Endpoint\" BLOB SUB_TYPE 1);\n")));
        {
            int mode = 2;
            TableRequestResponse table(acquisitionDb(QStringLiteral("old")), mode);
            QVERIFY(table.hasBodyStore());
        }
        const QString columns =
            runIsql(QStringLiteral("SET HEADING OFF;\nSELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE "
                                   "RDB$RELATION_NAME = 'RequestResponse' ORDER BY "
                                   "RDB$FIELD_POSITION;\n"),
                    fdb);
        // isql pads its output and adds blank lines. The names are trimmed first, because a line
        // of spaces becomes empty only then and can be removed below.
        QStringList names = columns.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (QString& name : names)
            name = name.trimmed();
        names.removeAll(QString());
        // The query sorts by field position, so the last eight names are the added columns in the
        // order they were appended.
        QCOMPARE(names.mid(names.size() - 8),
                 (QStringList{"Response_Data", "Response_Data_Length", "Request_Data", "Request_Data_Length",
                              "Request_Time", "Response_Time", "Capture_Id", "Redirect_Index"}));
        // A column that was already there must not be added a second time.
        QCOMPARE(names.count(QStringLiteral("Request_Resource_Type_id")), 1);
    }

    void insertFromAnotherThreadIsQueuedAndKeptAtStop()
    {
        int mode = 2;
        QSqlDatabase sqlite = acquisitionDb(QStringLiteral("threads"));
        TableRequestResponse table(sqlite, mode);
        QThread producer;
        producer.start();
        QObject context;
        // Moving this object makes the call below run in the producer thread, whose event loop
        // starts with the thread.
        context.moveToThread(&producer);
        QThread* tableThread = table.thread();
        QMetaObject::invokeMethod(
            &context,
            [&table, tableThread] {
                RequestResponse* record = exchange(3, QStringLiteral("from-thread"));
                // An object can only be moved by the thread it currently belongs to, so the
                // producer must do this itself before handing the record over.
                record->moveToThread(tableThread);
                table.AddQuorvex(nullptr, record);
            },
            Qt::BlockingQueuedConnection);
        // The blocking call has returned, so the producer is idle. It has to finish before its
        // QThread object is destroyed at the end of the test.
        producer.quit();
        producer.wait();
        // The insert is still queued to this thread when the table stops.
        table.stop();
        // No event loop has run in this thread since the record was handed over, so stopping must
        // itself take in the queued insert. The stopped table can still load what it stored.
        QCOMPARE(load(table).size(), 1);
    }

    // A live table marks its file open until it closes; a mark left by a
    // process that ended without closing makes the next open validate the
    // file with gfix first and log what it found.
    void uncleanEndIsValidatedAtNextOpen()
    {
        QSqlDatabase sqlite = acquisitionDb(QStringLiteral("unclean"));
        const QString fdb = dir.filePath(QStringLiteral("unclean-DB.FDB"));
        {
            int mode = 2;
            TableRequestResponse table(sqlite, mode);
            QVERIFY(table.hasBodyStore());
            QVERIFY(FirebirdValidation::leftOpen(fdb));
        }
        // Destroying the table removes the mark, which is what distinguishes a normal end from a
        // crash.
        QVERIFY(!FirebirdValidation::leftOpen(fdb));
        QVERIFY(FirebirdValidation::markOpen(fdb)); // what a crash leaves behind
        // Registered before the table is constructed, because the validation and its message are
        // part of opening the file.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("RR Firebird database was not closed cleanly; gfix "
                                                               "-v -full found nothing.*")));
        {
            int mode = 2;
            TableRequestResponse table(sqlite, mode);
            QVERIFY(table.hasBodyStore());
        }
        QVERIFY(!FirebirdValidation::leftOpen(fdb));
        // The validation itself, on a file that is not open.
        const FirebirdValidation::Outcome outcome = FirebirdValidation::validate(fdb, false);
        QVERIFY2(outcome.clean(), qPrintable(outcome.errorText + outcome.output));
        // A file that cannot be validated must not count as a clean result.
        QVERIFY(!FirebirdValidation::validate(dir.filePath(QStringLiteral("missing.FDB")), true).clean());
    }

    void dataFileNames_data()
    {
        QTest::addColumn<QString>("mime");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("svg") << "image/svg+xml"
                             << ".svg";
        // The suffix is the part after the slash, with a leading "x-" dropped. The case above also
        // cuts at the plus sign, so svg+xml gives .svg, and a type without a slash leaves just the
        // dot.
        QTest::newRow("javascript") << "application/x-javascript"
                                    << ".javascript";
        QTest::newRow("no slash") << "text"
                                  << ".";
        QTest::newRow("plain") << "image/png"
                               << ".png";
    }

    void dataFileNames()
    {
        QFETCH(QString, mime);
        QFETCH(QString, suffix);
        int mode = 0;
        // Building a name needs neither a database connection nor a store, so an invalid
        // connection and mode 0 are enough.
        TableRequestResponse table(QSqlDatabase(), mode);
        // getDataFileName() only reads the record, so the test keeps ownership and frees it.
        std::unique_ptr<RequestResponse> record(exchange(1, QString()));
        record->setResponseMimeType(mime);
        QCOMPARE(table.getDataFileName(QStringLiteral("/root"), record.get()),
                 QStringLiteral("/root/") + record->exchangeKey + suffix);
        // Without a folder the result is a null string, not a name that would begin at the root
        // directory.
        QVERIFY(table.getDataFileName(QString(), record.get()).isNull());
    }
};

QTEST_GUILESS_MAIN(TestTableRequestResponse)
#include "tst_table_request_response.moc"
