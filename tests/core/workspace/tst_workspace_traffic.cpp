/*
 * Checks how a workspace's traffic table joins a record with the bodies that arrive apart from it,
 * stores the result as one row, and then loads, queries and erases it. Tests build records with
 * exchange(), feed the pieces in through handOver() and run the event loop until the table reports
 * or the record is gone. Results are read through the table, or with isqlRows on the database file
 * after the block holding the workspace has closed. Tests that store rows take a fresh path from
 * newWorkspace(), so they share the temporary folder but no rows. A handed-over record is the
 * table's to delete, so its key or a QPointer is taken first.
 */
#include "core/records/RequestResponse.h"
#include "core/traffic/TableRequestResponse.h"
#include "core/workspace/TableDownloads.h"
#include "core/workspace/WorkspaceDatabase.h"
#include "tests/core/workspace/WorkspaceTestSupport.h"

#include <QSignalSpy>
#include <QSqlError>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <functional>

using namespace WorkspaceTestSupport;

namespace {

using Store = RequestResponseBodyStore;

// An exchange of a workspace tab: key (id, 1000 + id, 2000 + id).
RequestResponse* exchange(quint32 id, const QString& tab, const QString& url = QString())
{
    // The id feeds the URL, both times and the target, so a row can be traced back to its
    // exchange: id 3 gives key (3, 1003, 2003), page-3 and target-3. The caller owns the record
    // until it is handed over.
    auto* record = new RequestResponse(id, QStringLiteral("GET / HTTP/1.1"), 0, 1, QStringLiteral("GET"),
                                       QUrl(url.isEmpty() ? QStringLiteral("http://127.0.0.1/page-%1").arg(id) : url),
                                       QUrl(QStringLiteral("http://127.0.0.1/")), QUrl(), 1000 + id, 2000 + id,
                                       QStringLiteral("target-%1").arg(id), QString());
    record->tabUid = tab;
    record->resourceUid = QStringLiteral("resource-of-") + tab;
    // The timestamp rises with the id, which lets a test store exchanges in one order and expect
    // another by time.
    record->setRequestTimeStamp(1700000000000 + id);
    record->setResponseMimeType(QStringLiteral("text/css"));
    // A zero character, not a line break, separates the status line from the header.
    record->setResponseRawHeaders(QStringLiteral("HTTP/1.1 200 OK") + QChar(0) + QStringLiteral("server: x"));
    return record;
}

// The text is 9 characters plus the digits of the id, which is where the expected lengths come
// from: 10 for id 3, 12 for id 100.
QByteArray responseOf(quint32 id)
{
    return QByteArray("response ") + QByteArray::number(id);
}

QByteArray requestOf(quint32 id)
{
    return QByteArray("request ") + QByteArray::number(id);
}

// The pointers are only borrowed from the table's list, so callers must not delete them.
QList<RequestResponse*> recordsOf(const QVariantList& list)
{
    QList<RequestResponse*> records;
    for (const QVariant& entry : list)
        records << entry.value<RequestResponse*>();
    return records;
}

} // namespace

class TestWorkspaceTraffic : public QObject
{
    Q_OBJECT

private:
    // Removed with its contents when the test object is destroyed, so the databases must lie below
    // it.
    QTemporaryDir dir;
    int counter = 0;
    QString root;
    bool noDump = false;

    // Returns a base path without an extension; the tests add ".FDB" when they open the database
    // file directly. The counter is raised first, so the first path ends in ws-1.
    QString newWorkspace() { return dir.filePath(QStringLiteral("ws-%1").arg(++counter)); }

    // Hands an exchange over as record, request body and response body, in
    // the order of `order` ("q" request body, "r" record, "b" response body).
    void handOver(TableRequestResponse& table, RequestResponse* record, const QString& order)
    {
        // Read before the loop because the table may delete the record once it has it, possibly on
        // another thread. The later pieces then need only the id and the two times.
        const quint32 id = record->id();
        qint64 requestTime = 1000 + id;
        qint64 responseTime = 2000 + id;
        // A letter may be left out or repeated: "rb" sends no request body and "bbr" sends two
        // response bodies. Any letter other than q and r counts as b.
        for (const QChar piece : order) {
            if (piece == QLatin1Char('q'))
                table.AddRequestData(id, requestTime, responseTime, requestOf(id));
            else if (piece == QLatin1Char('r'))
                table.AddKavlent(record, QString(), QString(), root, noDump, nullptr, nullptr);
            else
                table.AddResponseBody(id, requestTime, responseTime, responseOf(id), root, noDump, nullptr, nullptr,
                                      QString(), QString());
        }
    }

private slots:
    // Qt Test runs this before the other slots and skips them if it fails. The dump folder is only
    // named here, not created.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(useBuiltSeed());
        root = dir.filePath(QStringLiteral("dump"));
    }

    // Covers two unsuitable parents: an object that is no workspace at all, and a workspace whose
    // database could not be opened. In both cases the table must exist in the stopping state
    // rather than crash.
    void parentMustBeAnOpenWorkspace()
    {
        // Declared before the table so that it is destroyed after it. In the reverse order the
        // parent would delete a child that lives on the stack.
        QObject notAWorkspace;
        // Has to be set before the constructor runs. It also makes the test fail if the message
        // never comes.
        QTest::ignoreMessage(QtCriticalMsg, "TableRequestResponse requires a valid WorkspaceDatabase parent");
        TableRequestResponse table(nullptr, &notAWorkspace);
        QVERIFY(table.isStopping());
        QVERIFY(!table.hasBodyStore());
        QCOMPARE(table.parseText("<p>x</p>"), QStringLiteral(""));
        // Nothing is taken in; the record is released.
        QPointer<RequestResponse> record = exchange(1, QStringLiteral("tab"));
        handOver(table, record, QStringLiteral("rb"));
        // QTRY_VERIFY runs the event loop while it waits, so a deferred delete is carried out; a
        // plain QVERIFY could look too early.
        QTRY_VERIFY(record.isNull());
        table.erase(QString());

        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression(QStringLiteral("Unable to create workspace database.*")));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("WorkspaceDatabase initialization.*")));
        // The folders "missing/folder" are never created, so the database file cannot be created
        // either.
        WorkspaceDatabase closed(dir.filePath(QStringLiteral("missing/folder/ws")), nullptr, nullptr);
        QVERIFY(!closed.isValid());
        QVERIFY(!closed.requestResponse());
        QTest::ignoreMessage(QtCriticalMsg, "TableRequestResponse requires a valid WorkspaceDatabase parent");
        TableRequestResponse onClosed(nullptr, &closed);
        QVERIFY(onClosed.isStopping());
    }

    // Every order of the three pieces, from this thread and from another,
    // gives one row with its tab, target, UID and bodies.
    void piecesInEveryOrderAreStoredOnce()
    {
        // The six strings are all the orders of three pieces. Run once on this thread and once on
        // a worker, they give 12 exchanges with ids 10 to 21.
        const QString path = newWorkspace();
        const QStringList orders = {"qrb", "qbr", "rqb", "bqr", "rbq", "brq"};
        QList<QPair<quint32, QString>> expected; // id, uid
        {
            // The inner block closes the workspace before isqlRows opens the same file.
            WorkspaceDatabase workspace(path, nullptr, nullptr);
            TableRequestResponse* table = workspace.requestResponse();
            QVERIFY(table && !table->isStopping() && table->hasBodyStore());
            QSignalSpy reported(table, &TableRequestResponse::exchangeReported);
            quint32 id = 10;
            for (const bool worker : {false, true}) {
                for (const QString& order : orders) {
                    RequestResponse* record = exchange(id, QStringLiteral("tab-%1").arg(worker ? "w" : "m"));
                    // The key must be copied now, since the record may be deleted during the
                    // handover.
                    expected.append({id, record->exchangeKey});
                    QPointer<RequestResponse> guarded(record);
                    if (worker)
                        onWorker([&] { handOver(*table, record, order); });
                    else
                        handOver(*table, record, order);
                    // Waiting for each record to go keeps the exchanges from overlapping, so a
                    // failure names the order that caused it.
                    QTRY_VERIFY2(guarded.isNull(), qPrintable(order));
                    ++id;
                }
            }
            QCOMPARE(reported.size(), expected.size());
            for (const QList<QVariant>& signal : std::as_const(reported)) {
                const auto outcome = signal.at(0).value<Store::ExchangeOutcome>();
                QVERIFY(outcome.result.ok() && outcome.result.committed && outcome.rowId > 0);
            }
        }
        // The inner join drops a row that has no tab, so the row count below also checks the tab
        // link. Ids were given out in rising order, so sorting by Request_Id matches the order of
        // the expected list.
        const QStringList rows = isqlRows(
            path + QStringLiteral(".FDB"),
            QStringLiteral("SELECT r.\"Request_Id\", t.\"UID\", CAST(r.\"Target\" AS VARCHAR(40)), r.\"UID\", "
                           "CAST(r.\"Request_Data\" AS VARCHAR(40)), CAST(r.\"Response_Data\" AS VARCHAR(40)), "
                           "r.\"Response_Data_Length\" FROM \"RequestResponse\" r JOIN \"Tab\" t ON "
                           "t.\"ID\" = r.\"Tab_ID\" ORDER BY r.\"Request_Id\""));
        QCOMPARE(rows.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            const auto [id, uid] = expected.at(i);
            // The list of orders repeats for the worker half: i = 7 is order 1, "qbr", sent from
            // the worker.
            const QString order = orders.at(i % orders.size());
            // A request body that comes after the pair is complete is not the
            // row's, unless it came before the row was stored on the table's thread.
            const bool onWorker = i >= orders.size();
            // A position of 0 or 1 means the request body came before the last of record and
            // response body. For "rbq" the position is 2, so this thread's row has no request
            // body, while the worker's row has one.
            const bool requestFirst = order.indexOf(QLatin1Char('q')) < 2 || onWorker;
            // For i = 4 (id 14, "rbq", this thread) the row is "14 tab-m target-14", the UID,
            // "<null>", "response 14" and 11. The first arg() fills both places marked %1.
            QCOMPARE(rows.at(i), QStringLiteral("%1 tab-%2 target-%1 %3 %4 %5 %6")
                                     .arg(id)
                                     .arg(onWorker ? "w" : "m", uid,
                                          requestFirst ? QString::fromLatin1(requestOf(id)) : QStringLiteral("<null>"),
                                          QString::fromLatin1(responseOf(id)))
                                     .arg(responseOf(id).size()));
        }
    }

    // The steps share one table and one running count of reports, so their order matters: a new
    // step that stores something shifts the counts after it.
    void pairingEdgeCases()
    {
        const QString path = newWorkspace();
        {
            WorkspaceDatabase workspace(path, nullptr, nullptr);
            TableRequestResponse* table = workspace.requestResponse();
            QSignalSpy reported(table, &TableRequestResponse::exchangeReported);

            // A cancelled key drops what waits and every later piece.
            QPointer<RequestResponse> waiting = exchange(1, QStringLiteral("tab"));
            handOver(*table, waiting, QStringLiteral("qr"));
            // The times must equal those exchange(1) was built with, because the cancellation
            // matches on the whole key.
            qint64 requestTime = 1001;
            qint64 responseTime = 2001;
            table->cancelPendingRequest(1, requestTime, responseTime);
            QTRY_VERIFY(waiting.isNull());
            QPointer<RequestResponse> late = exchange(1, QStringLiteral("tab"));
            handOver(*table, late, QStringLiteral("bqr"));
            QTRY_VERIFY(late.isNull());

            // Two bodies before the record: both dropped; the record then waits.
            QPointer<RequestResponse> afterTwoBodies = exchange(2, QStringLiteral("tab"));
            handOver(*table, afterTwoBodies, QStringLiteral("bbr"));
            // Lets queued events run, so that a record marked for deletion would be gone before
            // the next check.
            QTest::qWait(0);
            QVERIFY(afterTwoBodies);

            // A second record under a key that holds one: the first is stored
            // without a body, the second waits for it.
            handOver(*table, exchange(3, QStringLiteral("tab"), QStringLiteral("http://127.0.0.1/first")),
                     QStringLiteral("r"));
            handOver(*table, exchange(3, QStringLiteral("tab"), QStringLiteral("http://127.0.0.1/second")),
                     QStringLiteral("rb"));
            // Both records of id 3 are reported: the first with no body, the second with its 10
            // bytes.
            QTRY_COMPARE(reported.size(), 2);

            // The oldest of 8193 cancellations is forgotten, the others kept.
            for (quint32 id = 100; id < 100 + 8193; ++id) {
                qint64 request = 1000 + id;
                qint64 response = 2000 + id;
                table->cancelPendingRequest(id, request, response);
            }
            handOver(*table, exchange(100, QStringLiteral("tab")), QStringLiteral("rb"));
            handOver(*table, exchange(101, QStringLiteral("tab")), QStringLiteral("rb"));
            QTRY_COMPARE(reported.size(), 3);

            // At stop the waiting record is dropped and reported lost; later
            // pieces have no effect.
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("RR exchange lost.*")));
            // The record still waiting is id 2. Its loss is reported before stop() returns, which
            // is why the count is compared without waiting.
            workspace.stop();
            QCOMPARE(reported.size(), 4);
            QVERIFY(!reported.last().at(0).value<Store::ExchangeOutcome>().result.ok());
            QTRY_VERIFY(afterTwoBodies.isNull());
            QPointer<RequestResponse> afterStop = exchange(4, QStringLiteral("tab"));
            handOver(*table, afterStop, QStringLiteral("rb"));
            QTRY_VERIFY(afterStop.isNull());
            QCOMPARE(reported.size(), 4);
        }
        // Ids 1, 2, 4 and 101 must leave no row. COALESCE turns a null length into -1, so the 0 of
        // the first row shows a stored length of zero.
        QCOMPARE(isqlRows(path + QStringLiteral(".FDB"),
                          QStringLiteral("SELECT \"Request_Id\", CAST(\"Request_Url\" AS VARCHAR(80)), "
                                         "COALESCE(\"Response_Data_Length\", -1) "
                                         "FROM \"RequestResponse\" ORDER BY \"ID\"")),
                 QStringList({"3 http://127.0.0.1/first 0", "3 http://127.0.0.1/second 10",
                              "100 http://127.0.0.1/page-100 12"}));
    }

    void captureIdsAndRedirectsAreStoredAsTheyCome()
    {
        const QString path = newWorkspace();
        {
            WorkspaceDatabase workspace(path, nullptr, nullptr);
            TableRequestResponse* table = workspace.requestResponse();
            QSignalSpy reported(table, &TableRequestResponse::exchangeReported);
            RequestResponse* captured = exchange(1, QStringLiteral("tab"));
            // With a capture id, both length columns are expected to be null (-1 below) although
            // both bodies are handed over. The plain record gets 0 for its absent request body and
            // 10 for its response.
            captured->setCaptureId(QStringLiteral("cap-1"));
            captured->setRedirectIndex(2);
            handOver(*table, captured, QStringLiteral("qrb"));
            RequestResponse* plain = exchange(2, QStringLiteral("tab"));
            plain->setRedirectIndex(-1);
            handOver(*table, plain, QStringLiteral("rb"));
            QTRY_COMPARE(reported.size(), 2);
        }
        QCOMPARE(
            isqlRows(path + QStringLiteral(".FDB"),
                     QStringLiteral("SELECT COALESCE(\"Capture_Id\", '-'), COALESCE(\"Redirect_Index\", -1), "
                                    "COALESCE(\"Request_Data_Length\", -1), COALESCE(\"Response_Data_Length\", -1) "
                                    "FROM \"RequestResponse\" ORDER BY \"ID\"")),
            QStringList({"cap-1 2 -1 -1", "- -1 0 10"}));
        // TRIM is needed because Firebird pads the names in its system tables with blanks. Sorting
        // by position makes the check cover the order of the columns as well as their names.
        const QStringList columns =
            isqlRows(path + QStringLiteral(".FDB"),
                     QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE "
                                    "RDB$RELATION_NAME = 'RequestResponse' ORDER BY RDB$FIELD_POSITION"));
        // The creation columns with the tab, the added ones, then target and UID.
        QCOMPARE(columns.join(QLatin1Char(' ')),
                 QStringLiteral("ID TimeStamp_UTC Request_Id Request_Raw_Headers Request_Resource_Type_id "
                                "Request_Navigation_Type_id Request_Request_Method Request_Url Request_First_Party_Url "
                                "Request_Initiator Response_Raw_Headers Response_Mime_Type Response_Remote_Endpoint "
                                "Tab_ID Response_Data Response_Data_Length Request_Data Request_Data_Length "
                                "Request_Time Response_Time Capture_Id Redirect_Index Target UID"));
    }

    void loadAndEraseByTab()
    {
        const QString path = newWorkspace();
        WorkspaceDatabase workspace(path, nullptr, nullptr);
        TableRequestResponse* table = workspace.requestResponse();
        QSignalSpy reported(table, &TableRequestResponse::exchangeReported);
        QStringList uidsOfA;
        for (quint32 id = 1; id <= 5; ++id) {
            // Odd ids go to tab-a (1, 3, 5) and even ids to tab-b (2, 4).
            RequestResponse* record = exchange(id, id % 2 ? QStringLiteral("tab-a") : QStringLiteral("tab-b"));
            if (id % 2)
                uidsOfA << record->exchangeKey;
            handOver(*table, record, QStringLiteral("rb"));
        }
        // All five must be stored before load(), which reads what is in the database at that
        // moment.
        QTRY_COMPARE(reported.size(), 5);

        // The checks follow load() without a wait, so it has to fill the list and emit its signal
        // before it returns.
        QSignalSpy entries(table, &TableRequestResponse::entriesChanged);
        table->load(QStringLiteral("tab-a"));
        QCOMPARE(entries.size(), 1);
        QVERIFY(!table->isLoading());
        QStringList loaded;
        for (RequestResponse* record : recordsOf(table->entries())) {
            loaded << record->exchangeKey;
            QCOMPARE(record->target, QStringLiteral("target-%1").arg(record->id()));
            QCOMPARE(record->responseBodySize(), responseOf(record->id()).size());
            // Loaded records are children of the table, which therefore owns them. Naming QObject
            // picks its parent() even if the record class has a member of that name.
            QCOMPARE(record->QObject::parent(), table);
        }
        // Both lists are sorted because only the set of records matters here, not the order load()
        // gives.
        std::sort(loaded.begin(), loaded.end());
        std::sort(uidsOfA.begin(), uidsOfA.end());
        QCOMPARE(loaded, uidsOfA);
        // A tab the workspace does not know has no rows.
        table->load(QStringLiteral("tab-unknown"));
        // Also shows that a load replaces the entries of the tab loaded before.
        QVERIFY(table->entries().isEmpty());

        table->erase(QStringLiteral("tab-a"));
        table->load(QStringLiteral("tab-a"));
        QVERIFY(table->entries().isEmpty());
        table->load(QStringLiteral("tab-b"));
        QCOMPARE(table->entries().size(), 2);
        // An empty tab name erases every tab. The list is empty at once, and the load that follows
        // shows that the rows are gone too, not just the list.
        table->erase(QString());
        QVERIFY(table->entries().isEmpty());
        table->load(QStringLiteral("tab-b"));
        QVERIFY(table->entries().isEmpty());
    }

    void workspaceQueries()
    {
        const QString path = newWorkspace();
        WorkspaceDatabase workspace(path, nullptr, nullptr);
        TableRequestResponse* table = workspace.requestResponse();
        QSignalSpy reported(table, &TableRequestResponse::exchangeReported);
        // The quote would end a string literal if the URL were pasted into the SQL text, so the
        // queries must cope with it.
        const QString url = QStringLiteral("http://127.0.0.1/same?q='1");
        // Stored newest first; the URL query answers oldest first.
        QString uidOfFirst;
        // Counting down with an unsigned id is fine here: the loop ends at 0 and never goes below
        // it.
        for (quint32 id = 3; id >= 1; --id) {
            RequestResponse* record = exchange(id, QStringLiteral("tab"), url);
            // The key kept is that of id 2, the middle one, so a query that just took the first or
            // last row would fail.
            if (id == 2)
                uidOfFirst = record->exchangeKey;
            handOver(*table, record, QStringLiteral("rb"));
        }
        QTRY_COMPARE(reported.size(), 3);

        // This query comes back unexecuted and needs the UID bound first, whereas getUrlQuery()
        // below can be stepped through straight away.
        SqlQueryWrapper byUid = table->getQuery();
        byUid.addBindValue(uidOfFirst);
        QVERIFY2(byUid.exec(), qPrintable(byUid.lastError().text()));
        QVERIFY(byUid.next());
        QCOMPARE(byUid.value(TableRequestResponse::Request_Url).toString(), url);
        QCOMPARE(byUid.value(TableRequestResponse::Response_Mime_Type).toString(), QStringLiteral("text/css"));
        QCOMPARE(byUid.value(TableRequestResponse::TimeStamp_UTC).toLongLong(), 1700000000002);
        QCOMPARE(byUid.value(TableRequestResponse::Response_Data).toByteArray(), responseOf(2));
        QVERIFY(!byUid.next());

        SqlQueryWrapper byUrl = table->getUrlQuery(url);
        QList<qint64> times;
        while (byUrl.next())
            times << byUrl.value(TableRequestResponse::TimeStamp_UTC).toLongLong();
        QCOMPARE(times, QList<qint64>({1700000000001, 1700000000002, 1700000000003}));
        QVERIFY(!table->getUrlQuery(QStringLiteral("http://127.0.0.1/none")).next());

        // The downloads store reads the body of the latest exchange by time,
        // not the last one stored.
        QVERIFY(workspace.downloads());
        // Id 3 has the latest time but was stored first; choosing by storage order would give
        // "response 1".
        QCOMPARE(workspace.downloads()->getTraffic(url), responseOf(3));
        QVERIFY(workspace.downloads()->getTraffic(QStringLiteral("http://127.0.0.1/none")).isEmpty());
    }

    void liveModeCollectsStoredExchanges()
    {
        WorkspaceDatabase workspace(newWorkspace(), nullptr, nullptr);
        TableRequestResponse* table = workspace.requestResponse();
        QSignalSpy live(table, &TableRequestResponse::entriesLiveChanged);
        // Outside live mode the record is released once stored, and the live list does not change.
        QPointer<RequestResponse> notLive = exchange(1, QStringLiteral("tab"));
        handOver(*table, notLive, QStringLiteral("rb"));
        QTRY_VERIFY(notLive.isNull());
        QCOMPARE(live.size(), 0);

        table->setIsLive(true);
        RequestResponse* kept = exchange(2, QStringLiteral("tab"));
        // The record is created on this thread and only handed over from the worker, so the table
        // can become its parent: Qt requires parent and child to live in the same thread.
        onWorker([&] { handOver(*table, kept, QStringLiteral("rb")); });
        QTRY_COMPARE(live.size(), 1);
        QCOMPARE(recordsOf(table->entriesLive()), QList<RequestResponse*>({kept}));
        QCOMPARE(kept->QObject::parent(), table);

        QPointer<RequestResponse> guarded(kept);
        table->clearLive();
        // The signal comes before clearLive() returns, but the record may be deleted later, hence
        // the wait at the end.
        QCOMPARE(live.size(), 2);
        QVERIFY(table->entriesLive().isEmpty());
        QTRY_VERIFY(guarded.isNull());
    }
};

// Uses a QCoreApplication, so the event loop the waits depend on is there without a display. The
// moc include has to follow the class because the class is defined in this source file.
QTEST_GUILESS_MAIN(TestWorkspaceTraffic)
#include "tst_workspace_traffic.moc"
