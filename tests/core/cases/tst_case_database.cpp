// The case database: its file and table, a case written and read back, updates
// that keep what the insert wrote, closed cases, and a read on a worker followed
// by a write on the main thread, each on a connection of its own thread.

#include "tests/support/SqliteProgram.h"

#include "core/db/CaseDatabase.h"
#include "core/records/Case.h"
#include "core/records/FileInfo.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"

#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimeZone>

#include <memory>

namespace {

// Writes a Case through CreateDatabase and addToDb, then checks the outcome from two sides: the
// raw table as the sqlite3 program prints it, and the Case objects that GetCases builds from it.
// fixtureFor comes before both calls, because it supplies the storage for the first and the
// session for the second. The tests share one temporary folder and the application title in the
// SystemVars singleton, so a test that changes the title has to put it back.
struct Fixture
{
    // Declared before storage and therefore destroyed after it, since storage is built from the
    // raw pointer to this session.
    QSharedPointer<SessionInfo> session;
    QSharedPointer<Storage> storage;
};

// The zone is given explicitly because QDateTime would otherwise take local time, and the
// millisecond numbers expected from the table would then depend on the machine.
QDateTime utc(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, millisecond), QTimeZone::utc());
}

} // namespace

class TestCaseDatabase : public QObject
{
    Q_OBJECT

private:
    // Removed with its contents when the test object is destroyed.
    QTemporaryDir m_folder;

    // Uses only the internal id of the record, so the other fields can be filled before or after
    // this call.
    Fixture fixtureFor(const Case& record)
    {
        Fixture fixture;
        fixture.session = QSharedPointer<SessionInfo>::create(QStringLiteral("6.4.1"), QStringLiteral("2026.11.21"));
        fixture.session->setUserEmail(QStringLiteral("investigator@example.org"));
        // The id names both the folder and the file, as the path check in
        // tableMatchesTheFileFormat shows.
        fixture.session->setCaseId(record.internalId());
        fixture.storage = QSharedPointer<Storage>::create(fixture.session.data(), m_folder.path(), false);
        // SQLite creates a missing file but not a missing folder.
        fixture.storage->CreateCaseFolder();
        return fixture;
    }

    // Leaves the state and the closure date alone, so the record stays open.
    static void fill(Case& record)
    {
        record.setExternalId(QStringLiteral("EXT-42"));
        // The quotes here and the semicolon in the next value come back unchanged only if the text
        // is bound or escaped, not pasted into the SQL.
        record.setInternalName(QStringLiteral("Internal 'name'"));
        record.setExternalName(QStringLiteral("External; DROP TABLE Cases"));
        record.setDescription(QStringLiteral("Fraud\nsecond line"));
        record.setOwner(QStringLiteral("Anna Rossi"));
        record.setBatch(true);
        // One line with a plus and one without, which makes canContinueBatch true.
        record.setBatchUrls(QStringLiteral("+https://a.example\nhttps://b.example"));
        // The two dump flags differ, so swapped columns would show.
        record.setDumpImages(true);
        record.setDumpVideo(false);
        // Two seconds before midnight on a leap day: a zone shift or lost milliseconds would
        // change the stored 1709251198123.
        record.setCreationDate(utc(2024, 2, 29, 23, 59, 58, 123));
        record.setLastEdit(utc(2024, 3, 1, 0, 0, 1, 7));
    }

    // A failing QCOMPARE returns from this helper only; the failure is recorded and the calling
    // test goes on.
    static void compareRecords(const Case& read, const Case& written)
    {
        QCOMPARE(read.internalId(), written.internalId());
        QCOMPARE(read.externalId(), written.externalId());
        QCOMPARE(read.internalName(), written.internalName());
        QCOMPARE(read.externalName(), written.externalName());
        QCOMPARE(read.description(), written.description());
        QCOMPARE(read.owner(), written.owner());
        QCOMPARE(read.state(), written.state());
        QCOMPARE(read.batch(), written.batch());
        QCOMPARE(read.batchUrls(), written.batchUrls());
        // The table has no column for this flag, so the value read has to be derived again from
        // the batch text.
        QCOMPARE(read.canContinueBatch(), written.canContinueBatch());
        QCOMPARE(read.dumpImages(), written.dumpImages());
        QCOMPARE(read.dumpVideo(), written.dumpVideo());
        QCOMPARE(read.creationDate(), written.creationDate());
        // QDateTime compares instants, so a local time could equal the written one; the offset
        // must be zero as well.
        QCOMPARE(read.creationDate().offsetFromUtc(), 0);
        QCOMPARE(read.lastEdit().offsetFromUtc(), 0);
        QCOMPARE(read.lastEdit(), written.lastEdit());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // addToDb stores this title in the AppName column.
        SystemVars::GetInstance()->appTitle = QStringLiteral("Quorvex");
    }

    void tableMatchesTheFileFormat()
    {
        Case record;
        const Fixture fixture = fixtureFor(record);
        record.CreateDatabase(fixture.storage);
        const QString path = fixture.storage->CaseDbFile();
        QVERIFY(path.endsWith(record.internalId() + QStringLiteral("/") + record.internalId() + "-DB.sqlite"));
        // The whole text is compared, so column order, types and quoting all count.
        QCOMPARE(SqliteProgram::run(path, QStringLiteral(".schema")),
                 QStringLiteral("CREATE TABLE `Cases` (`ID` INTEGER PRIMARY KEY, `Case_ID` text UNIQUE, `InternalName` "
                                "text, `ExternalName` text, `ExternalId` text, `CreationDate` INTEGER, `ClosureDate` "
                                "INTEGER, `Status` text, `LastUpdate` INTEGER, `Owner` text, `Description` text, "
                                "`AppVersion` text, `AppName` text, `Batch` INTEGER, `BatchURLs` text, `DumpImages` "
                                "INTEGER, `DumpVideo` INTEGER);"));
        // The second entry is the index SQLite makes for the UNIQUE column; INTEGER PRIMARY KEY
        // needs none.
        QCOMPARE(SqliteProgram::run(path, QStringLiteral("SELECT count(*) FROM sqlite_master;")), QStringLiteral("2"));
    }

    void caseRoundTrips()
    {
        Case written;
        fill(written);
        const Fixture fixture = fixtureFor(written);
        written.CreateDatabase(fixture.storage);
        written.addToDb(fixture.session.data());
        const QString path = fixture.storage->CaseDbFile();
        // The version comes from the session, the title from SystemVars, and the date is the one
        // from fill in milliseconds since 1970.
        QCOMPARE(SqliteProgram::run(path, QStringLiteral("SELECT AppVersion, AppName, CreationDate FROM Cases;")),
                 QStringLiteral("6.4.1|Quorvex|1709251198123"));

        auto database = QSharedPointer<CaseDatabase>::create(fixture.storage, QStringLiteral("reader"));
        QObject owner;
        const QList<QObject*> cases = database->GetCases(fixture.storage, &owner);
        QCOMPARE(cases.size(), 1);
        // Declared after owner and so destroyed first: a child deleted before its parent leaves
        // the parent's list, while the other order would delete it twice.
        std::unique_ptr<Case> read(qobject_cast<Case*>(cases.first()));
        compareRecords(*read, written);
        // The case carries the database it was read through, which lets updateInDb work on it
        // without further setup.
        QCOMPARE(read->database(), database);
        // The closure date of an open case stays unset.
        QVERIFY(!read->closureDate().isValid());
        // quote() tells NULL from empty text, which sqlite3 would otherwise print alike.
        QCOMPARE(SqliteProgram::run(path, QStringLiteral("SELECT quote(ClosureDate) FROM Cases;")),
                 QStringLiteral("NULL"));
        QVERIFY(!read->archive());
        QVERIFY(read->acquisitions().isEmpty());
    }

    void secondInsertIsRefused()
    {
        Case record;
        const Fixture fixture = fixtureFor(record);
        record.CreateDatabase(fixture.storage);
        record.addToDb(fixture.session.data());
        // Has to stand before the insert that logs it; an announced message that never comes fails
        // the test.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^ Case::Add .*UNIQUE")));
        record.setDescription(QStringLiteral("changed"));
        record.addToDb(fixture.session.data());
        // The row still has the empty description of the first insert, so nothing follows the bar.
        QCOMPARE(SqliteProgram::run(fixture.storage->CaseDbFile(),
                                    QStringLiteral("SELECT count(*), Description FROM Cases;")),
                 QStringLiteral("1|"));
    }

    void updateKeepsWhatTheInsertWrote()
    {
        Case record;
        fill(record);
        const Fixture fixture = fixtureFor(record);
        record.CreateDatabase(fixture.storage);
        record.addToDb(fixture.session.data());
        // Changed between insert and update, so an update that rewrote AppName would be seen.
        SystemVars::GetInstance()->appTitle = QStringLiteral("Other title");
        record.setOwner(QStringLiteral("Someone else"));
        record.setDescription(QStringLiteral("Closed after review"));
        record.setState(QStringLiteral("Closed"));
        record.setClosureDate(utc(2024, 5, 1, 8, 30, 0, 0));
        record.setCreationDate(utc(2020, 1, 1, 0, 0, 0, 0));
        record.updateInDb();
        // Restored before the check, because a failing QCOMPARE leaves the function and later
        // tests would see the wrong title.
        SystemVars::GetInstance()->appTitle = QStringLiteral("Quorvex");
        // Owner, creation date, version and title keep the inserted values; description, status
        // and closure date are new. 1714552200000 is 2024-05-01 08:30 UTC.
        QCOMPARE(SqliteProgram::run(fixture.storage->CaseDbFile(),
                                    QStringLiteral("SELECT Owner, CreationDate, AppVersion, AppName, Description, "
                                                   "Status, ClosureDate FROM Cases;")),
                 QStringLiteral("Anna Rossi|1709251198123|6.4.1|Quorvex|Closed after review|Closed|1714552200000"));
    }

    // Letter case does not matter but the whole word does: "CLOSED" counts as closed, "closing"
    // does not.
    void closedStates_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("closed");
        QTest::newRow("Closed") << "Closed" << true;
        QTest::newRow("CLOSED") << "CLOSED" << true;
        QTest::newRow("closing") << "closing" << false;
        QTest::newRow("Open") << "Open" << false;
    }

    void closedStates()
    {
        QFETCH(QString, state);
        QFETCH(bool, closed);
        Case record;
        record.setState(state);
        const Fixture fixture = fixtureFor(record);
        record.CreateDatabase(fixture.storage);
        record.addToDb(fixture.session.data());
        // Nothing was archived here, so reading a closed case logs a missing file. For open cases
        // no message may be announced, since none would come.
        if (closed)
            QTest::ignoreMessage(QtCriticalMsg,
                                 QRegularExpression(QStringLiteral("file not found|Couldn't find file")));
        QObject owner;
        const QList<QObject*> cases = record.database()->GetCases(fixture.storage, &owner);
        QCOMPARE(cases.size(), 1);
        std::unique_ptr<QObject> read(cases.first());
        auto* readCase = qobject_cast<Case*>(read.get());
        // Both objects exist for a closed case even though their files do not.
        QCOMPARE(readCase->archive() != nullptr, closed);
        QCOMPARE(readCase->summary() != nullptr, closed);
        if (closed)
            QCOMPARE(readCase->archive()->parent(), readCase);
    }

    void emptyTableAndClosing()
    {
        Case record;
        const Fixture fixture = fixtureFor(record);
        record.CreateDatabase(fixture.storage);
        QObject owner;
        // A table without rows gives an empty list.
        QVERIFY(record.database()->GetCases(fixture.storage, &owner).isEmpty());
        // A second opening leaves the table and its row untouched.
        record.addToDb(fixture.session.data());
        record.CreateDatabase(fixture.storage);
        QCOMPARE(record.database()->GetCases(fixture.storage, &owner).size(), 1);
        qDeleteAll(owner.children());
        // Taken before Close, as it is needed afterwards to look for the connection.
        const QString name = record.database()->connectionName();
        record.database()->Close();
        // Closing twice must do no harm.
        record.database()->Close();
        QVERIFY(!QSqlDatabase::contains(name));
        record.setDatabase({});
    }

    // The case list is read on a worker and the case is written afterwards from
    // the main thread; each uses a connection opened on its own thread.
    void readOnWorkerWriteOnMainThread()
    {
        Case record;
        fill(record);
        const Fixture fixture = fixtureFor(record);
        record.CreateDatabase(fixture.storage);
        record.addToDb(fixture.session.data());
        // Lets go of the record's own database, so the steps below go through the object created
        // next.
        record.setDatabase({});

        auto database = QSharedPointer<CaseDatabase>::create(fixture.storage, record.internalId());
        QObject owner;
        QList<QObject*> cases;
        QThread* worker = QThread::create([&]() { cases = database->GetCases(fixture.storage, &owner); });
        worker->start();
        // The lambda writes to locals by reference, so cases is read only once the worker has
        // ended.
        QVERIFY(worker->wait(30000));
        delete worker;
        QCOMPARE(cases.size(), 1);
        std::unique_ptr<Case> read(qobject_cast<Case*>(cases.first()));
        // A QObject belongs to the thread that made it; the cases made on the worker must have
        // been moved here.
        QCOMPARE(read->thread(), QThread::currentThread());

        // Qt SQL warns when a connection is used from a thread other than its own. From here on
        // such a warning fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("thread")));
        read->setDescription(QStringLiteral("written from the main thread"));
        read->updateInDb();
        QCOMPARE(SqliteProgram::run(fixture.storage->CaseDbFile(), QStringLiteral("SELECT Description FROM Cases;")),
                 QStringLiteral("written from the main thread"));
        database->Close();
    }
};

QTEST_GUILESS_MAIN(TestCaseDatabase)
#include "tst_case_database.moc"
