// Opening an acquisition database: creation and upgrade of the schema, the
// read-only and integrity refusals with their exact messages, and the rule that
// the database is closed and destroyed on the thread that opened it.

#include "AcquisitionDbTestSupport.h"

#include "core/db/AcquisitionDatabase.h"
#include "core/records/Event.h"
#include "core/records/SessionInfo.h"

#include <QEventLoop>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace AcquisitionDbTest;

namespace {

// Opens database files through AcquisitionDatabase::create and judges the result by isReady and
// lastError and by what sqlite3 finds in the file. newPath gives a test its own path and remembers
// it, and cleanup checks that file once the test is over. The thread that calls create owns the
// connection, and the last tests write, close and drop the pointer from other threads to check
// that rule. The names here are sorted because tablesOf returns them sorted.
const QStringList SixTables = {"AcquisitionMeta", "ChainOfCustody", "Domain", "Evidence", "EvidenceMeta", "History"};

// A thread with an event loop that runs functions on it and waits for them.
class OwnerThread : public QThread
{
public:
    OwnerThread()
    {
        start();
        // Functions run on the thread the context lives on, and it starts out on the thread that
        // constructed it.
        m_context.moveToThread(this);
    }
    // Ends the event loop and waits for the thread, since destroying a running QThread aborts the
    // program. The context is destroyed only after that.
    ~OwnerThread() override
    {
        quit();
        wait();
    }
    // The caller is blocked until the function returns, so the function may capture the caller's
    // locals by reference. Called from this very thread it would deadlock.
    template <typename Function> void runAndWait(Function function)
    {
        QMetaObject::invokeMethod(&m_context, function, Qt::BlockingQueuedConnection);
    }

private:
    QObject m_context;
};

} // namespace

class TestAcquisitionDatabase : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    // Raised by each newPath call, so paths never repeat: case1/, case2/ and so on.
    int m_counter = 0;

    // The path given out last, which cleanup checks after the test.
    QString m_current;

    // Only names the file: neither it nor its folder is made. A test that fills the file with
    // sqlite3 first has to make the folder.
    QString newPath(const QString& name = QStringLiteral("A-DB.sqlite"))
    {
        m_current = m_folder.filePath(QStringLiteral("case%1/").arg(++m_counter) + name);
        return m_current;
    }

    // Leaves out indexes and sorts by name, so the result can be compared with SixTables directly.
    // No output gives an empty list.
    QStringList tablesOf(const QString& path)
    {
        return sqlite(path, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;")
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase() { QVERIFY(m_folder.isValid()); }

    // Every database a test leaves behind passes the integrity and key checks,
    // except the one damaged on purpose.
    void cleanup()
    {
        // A test may rightly leave no file, as missingFileReadOnly does. The exception goes by
        // function name, so renaming that test means changing the text here.
        if (QFileInfo::exists(m_current) && qstrcmp(QTest::currentTestFunction(), "damagedPageIsRefused") != 0)
            QVERIFY(checksPass(m_current));
        // Keeps a test that calls newPath not at all from checking the previous file again.
        m_current.clear();
    }

    void newFileGetsSixTables()
    {
        const QString path = newPath();
        {
            // Held in a block of its own, so the database is closed before sqlite3 reads the file.
            auto database = AcquisitionDatabase::create(path, "A-1", 0, false);
            QVERIFY2(database->isReady(), qPrintable(database->lastError()));
            QVERIFY(database->connectionName().startsWith(QLatin1String("AcquisitionDatabase_A-1_")));
        }
        QCOMPARE(tablesOf(path), SixTables);
        QCOMPARE(columnsOf(path, "ChainOfCustody"),
                 QStringList({"ID", "TimeStamp_UTC", "Event_Type", "Event_Description", "Source_IP", "Remote_IP", "URL",
                              "Evidence_Filename", "Evidence_Hash_SHA2_256"}));
        QCOMPARE(columnsOf(path, "Evidence"),
                 QStringList({"ID",       "Evidence_ID", "Case_ID",    "Acquisition_ID", "Event_ID", "TimeStamp_UTC",
                              "Type",     "Description", "FileName",   "FilePath",       "MD5",      "SHA2_256",
                              "SHA3_256", "URL",         "Image",      "Parent_Type",    "URL2",     "UA",
                              "UA2",      "Page_Title",  "Page_Title2"}));
        QCOMPARE(columnsOf(path, "History"),
                 QStringList({"ID", "User_Request_Url", "Domain_ID", "URL_ErrorCode", "URL_ErrorCode_Descrption"}));
        const QStringList meta = columnsOf(path, "AcquisitionMeta");
        // Indexes 0 to 65 and the seven names compared below from index 66 make 73 columns.
        QCOMPARE(meta.size(), 73);
        QCOMPARE(meta.at(46), QStringLiteral("Corrupted"));
        QCOMPARE(meta.at(65), QStringLiteral("ProxyRoute"));
        QCOMPARE(meta.mid(66),
                 QStringList({"PCAPFailureTime", "PCAPFailureReason", "TrafficStoreStopTime", "TrafficStoreStopReason",
                              "HarResponsesCutAtClose", "HarTabsNotCaptured", "ScreenCaptureRegion"}));
        QCOMPARE(sqlite(path, "SELECT dflt_value FROM pragma_table_info('AcquisitionMeta') "
                              "WHERE name = 'doRealtimeEvidenceTimestamp';"),
                 QStringLiteral("1"));
        // Each key is written as table, column and referenced column. The quotes are needed
        // because table, from and to are SQL keywords. One entry for each table means that neither
        // has a further key.
        QCOMPARE(sqlite(path, "SELECT group_concat(\"table\" || '.' || \"from\" || '>' || \"to\") FROM "
                              "(SELECT 'Evidence' AS \"table\", * FROM pragma_foreign_key_list('Evidence') UNION ALL "
                              "SELECT 'History', * FROM pragma_foreign_key_list('History'));"),
                 QStringLiteral("Evidence.Event_ID>ID,History.Domain_ID>ID"));
        // Only the start of the name is looked for, since the rest differs from object to object.
        QVERIFY(!QSqlDatabase::connectionNames().join(' ').contains("AcquisitionDatabase_A-1_"));
        QVERIFY(checksPass(path));

        // Opening again changes nothing.
        const QString schema = sqlite(path, ".schema");
        auto again = AcquisitionDatabase::create(path, "A-1", 0, false);
        QVERIFY(again->isReady());
        again.reset();
        QCOMPARE(sqlite(path, ".schema"), schema);
    }

    void missingFileReadOnly()
    {
        const QString path = newPath();
        auto database = AcquisitionDatabase::create(path, "A-1", 0, true);
        QVERIFY(!database->isReady());
        QCOMPARE(database->lastError(),
                 QStringLiteral("read-only acquisition database does not exist or is not a file: ") + path);
        // A read-only opening must create nothing, not even the folder that newPath merely named.
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));
        // A failed opening still answers the operations without touching a file.
        QCOMPARE(database->flushRequestResponseBodies().errorText, AcquisitionDatabase::UnavailableStoreMessage);
    }

    void damagedPageIsRefused()
    {
        const QString path = newPath();
        // Makes a complete database and closes it at once, so that sqlite3 can add to it.
        AcquisitionDatabase::create(path, "A-1", 0, false).reset();
        bool ok = false;
        // 400 rows of 300 random bytes, about 120000 bytes in all, so the file gets many pages
        // that hold nothing but filler.
        sqlite(path,
               "CREATE TABLE Filler (x); WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 400) "
               "INSERT INTO Filler SELECT randomblob(300) FROM c;",
               &ok);
        QVERIFY(ok);
        const int pageSize = sqlite(path, "PRAGMA page_size;").toInt();
        const int pages = sqlite(path, "PRAGMA page_count;").toInt();
        // Makes sure that the page overwritten below lies far from the start of the file, where
        // the schema is.
        QVERIFY(pages > 10);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Page n starts at (n - 1) times the page size, so this is the third page from the end.
        // With 40 pages of 4096 bytes the offset is 4096 * 37, the start of page 38.
        QVERIFY(file.seek(qint64(pageSize) * (pages - 3)));
        // 0xff is no valid type for a b-tree page, so SQLite cannot read this one.
        file.write(QByteArray(pageSize, char(0xff)));
        file.close();

        // The check has to refuse the file in both modes, not only before writing.
        for (const bool readOnly : {false, true}) {
            auto database = AcquisitionDatabase::create(path, "A-1", 0, readOnly);
            QVERIFY(!database->isReady());
            // Only the start is fixed; the rest is SQLite's own wording of the damage.
            QVERIFY2(database->lastError().startsWith(QLatin1String("SQLite quick_check reported: ")),
                     qPrintable(database->lastError()));
        }
    }

    // An Evidence table of the earlier layout gains the five later columns, in
    // order, when opened writable; read-only it is left as it is.
    void olderLayoutUpgrade()
    {
        const QString path = newPath();
        // sqlite3 creates the file but not its folder.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(makeFromFixture("older-layout.sql", path));
        const QStringList before = columnsOf(path, "Evidence");

        // The read-only opening comes first, while the file still has the older layout; after the
        // writable one there would be nothing left to show.
        auto readOnly = AcquisitionDatabase::create(path, "A-1", 0, true);
        QVERIFY2(readOnly->isReady(), qPrintable(readOnly->lastError()));
        readOnly.reset();
        QCOMPARE(columnsOf(path, "Evidence"), before);
        QVERIFY(!tablesOf(path).contains("EvidenceMeta"));

        auto writable = AcquisitionDatabase::create(path, "A-1", 0, false);
        QVERIFY2(writable->isReady(), qPrintable(writable->lastError()));
        writable.reset();
        // The new columns come after the old ones: 16 and 5 make the 21 counted at the end.
        QCOMPARE(columnsOf(path, "Evidence"), before + QStringList({"URL2", "UA", "UA2", "Page_Title", "Page_Title2"}));
        const QString evidenceSql = sqlite(path, "SELECT sql FROM sqlite_master WHERE name = 'Evidence';");
        // SQLite keeps the column definition as it was written in ALTER TABLE, so the quoting and
        // the type can be checked in the stored text.
        for (const char* column : {"URL2", "UA", "UA2", "Page_Title", "Page_Title2"})
            QVERIFY(evidenceSql.contains(QStringLiteral("`%1` text").arg(QLatin1String(column))));
        // The row that was there before the upgrade is still there with its file name.
        QCOMPARE(sqlite(path, "SELECT count(*) || ':' || FileName FROM Evidence;"), QStringLiteral("1:page-1.png"));
        QCOMPARE(tablesOf(path), SixTables);
        // The optional meta columns are not added to an older table.
        QCOMPARE(columnsOf(path, "AcquisitionMeta").size(), 47);
        QVERIFY(checksPass(path));

        // Opening again adds nothing more.
        AcquisitionDatabase::create(path, "A-1", 0, false).reset();
        QCOMPARE(columnsOf(path, "Evidence").size(), 21);
    }

    // The sql column holds either the name of a fixture file or statements to run on the older
    // layout. An empty expected text means that the database must open.
    void requiredColumns_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("expected");
        QTest::newRow("meta without Corrupted, writable")
            << "meta-without-corrupted.sql" << false << "table AcquisitionMeta is missing required columns: Corrupted";
        // The same file as in the row above: the missing column stops a writable opening but not a
        // read-only one.
        QTest::newRow("meta without Corrupted, read-only") << "meta-without-corrupted.sql" << true << "";
        // Two tables are gone, but the message names only the one.
        QTest::newRow("no chain of custody, read-only") << "DROP TABLE Evidence; DROP TABLE ChainOfCustody;" << true
                                                        << "required table is missing or unreadable: ChainOfCustody";
        // Changes nothing but letter case, which SQLite ignores in column names, so the opening
        // must accept it.
        QTest::newRow("column names in other letter case")
            << "ALTER TABLE ChainOfCustody RENAME COLUMN TimeStamp_UTC TO timestamp_utc;" << false << "";
        QTest::newRow("evidence without Type, read-only")
            << "ALTER TABLE Evidence DROP COLUMN Type;" << true << "table Evidence is missing required columns: Type";
    }

    void requiredColumns()
    {
        QFETCH(QString, sql);
        QFETCH(bool, readOnly);
        QFETCH(QString, expected);
        const QString path = newPath();
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        if (sql.endsWith(QLatin1String(".sql"))) {
            QVERIFY(makeFromFixture(sql, path));
        } else {
            QVERIFY(makeFromFixture("older-layout.sql", path));
            bool ok = false;
            sqlite(path, sql, &ok);
            QVERIFY(ok);
        }
        // Taken after the statements have run, so it is the state the opening finds.
        const QString schema = sqlite(path, ".schema");
        auto database = AcquisitionDatabase::create(path, "A-1", 0, readOnly);
        QCOMPARE(database->lastError(), expected);
        QCOMPARE(database->isReady(), expected.isEmpty());
        // An accepted writable opening may add tables and columns, so the schema is compared only
        // after a refusal.
        if (!expected.isEmpty()) {
            // Closed before the comparison, so anything that closing might write would be seen
            // too.
            database.reset();
            // A refused opening leaves the file as it was.
            QCOMPARE(sqlite(path, ".schema"), schema);
        }
    }

    void twoObjectsOnOneFile()
    {
        const QString path = newPath();
        auto first = AcquisitionDatabase::create(path, "A-1", 0, false);
        auto second = AcquisitionDatabase::create(path, "A-1", 0, false);
        QVERIFY(first->isReady() && second->isReady());
        // Path and id are the same, yet the names must differ; with a shared name, closing one
        // object would take the connection from the other.
        QVERIFY(first->connectionName() != second->connectionName());
        first.reset();
        QVERIFY(second->isReady());
        // The query also shows that the second connection still works. A new file has no events,
        // hence the null time.
        QVERIFY(second->GetLastEventTimeStamp().isNull());
    }

    // Closing from another thread is refused and changes nothing; the owner can
    // still use and close the database.
    void closeFromWorkerIsRefused()
    {
        const QString path = newPath();
        auto database = AcquisitionDatabase::create(path, "A-1", 0, false);
        QVERIFY(database->isReady());
        QSharedPointer<SessionInfo> session(new SessionInfo("6.4", "2026-01-01"));
        // Starts as true, so the false checked below can only come from the refused call.
        bool recordedOnWorker = true;
        QString writeError;
        QThread* worker = QThread::create([&]() {
            Event event(Enums::EventType::System, "from a worker", Enums::EvidenceType::Unknown);
            recordedOnWorker = database->AddEvent(&event, session, "x");
            // Copied before Close, which replaces it with a message of its own.
            writeError = database->lastError();
            database->Close();
        });
        worker->start();
        // The lambda uses the test's locals by reference, so nothing is checked before the worker
        // has ended.
        QVERIFY(worker->wait(30000));
        delete worker;
        QVERIFY(!recordedOnWorker);
        QCOMPARE(writeError, QStringLiteral("database connection used from a non-owner thread"));
        QCOMPARE(database->lastError(), QStringLiteral("acquisition database closed from a non-owner thread"));
        Event event(Enums::EventType::System, "on the owner", Enums::EvidenceType::Unknown);
        QVERIFY(database->AddEvent(&event, session, "x"));
        // The first id of the table, so the refused write from the worker left no row behind.
        QCOMPARE(event.id, 1);
        QVERIFY(database->isReady());
        QVERIFY(QSqlDatabase::contains(database->connectionName()));

        database->Close();
        QVERIFY(!database->isReady());
        // The name can still be asked for after closing, while the connection itself is no longer
        // registered.
        QVERIFY(!QSqlDatabase::contains(database->connectionName()));
        database->Close(); // once only
    }

    // The last reference dropped on another thread: the object is destroyed on
    // its owner thread, which unregisters the connection there.
    void lastReferenceDroppedOnWorker()
    {
        const QString path = newPath();
        auto database = AcquisitionDatabase::create(path, "A-1", 0, false);
        // Taken now because the pointer is null after the move below.
        const QString name = database->connectionName();
        // The move leaves the test without a reference, so the reset on the worker drops the last
        // one. The lambda is mutable because it changes its captured pointer.
        QThread* worker = QThread::create([moved = std::move(database)]() mutable { moved.reset(); });
        worker->start();
        QVERIFY(worker->wait(30000));
        delete worker;
        // The worker has ended but the event loop of this thread has not run yet, so the
        // destruction is still waiting.
        QVERIFY(QSqlDatabase::contains(name));
        // QTRY_VERIFY keeps processing events while it waits, which lets the pending destruction
        // run on this thread.
        QTRY_VERIFY(!QSqlDatabase::contains(name));
    }

    // A database opened on a worker thread closes itself when that thread finishes,
    // and the pointer can then be dropped anywhere.
    void ownerThreadFinishing()
    {
        const QString path = newPath();
        // Declared outside the block, so the pointer outlives the thread that opened the database.
        QSharedPointer<AcquisitionDatabase> database;
        QString name;
        {
            // Its destructor at the end of the block ends the thread, which is the event under
            // test.
            OwnerThread owner;
            owner.runAndWait([&]() {
                database = AcquisitionDatabase::create(path, "A-1", 0, false);
                name = database->connectionName();
            });
            QVERIFY(database->isReady());
            QVERIFY(QSqlDatabase::contains(name));
        }
        // The pointer is still held here, so the closing came from the end of the thread and not
        // from a dropped reference.
        QVERIFY(!database->isReady());
        QVERIFY(!QSqlDatabase::contains(name));
        // The owner thread is gone by now, so this must not depend on its event loop.
        database.reset();
        QVERIFY(checksPass(path));
    }
};

QTEST_GUILESS_MAIN(TestAcquisitionDatabase)
#include "tst_acquisition_database.moc"
