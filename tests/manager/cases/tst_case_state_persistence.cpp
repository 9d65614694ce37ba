// The case status writer against databases made by sqlite3, and the publication
// of a staged archive over an existing one, with the previous archive kept until
// the new one is in place.

#include "tests/manager/cases/CaseFolderFixture.h"

#include "core/records/NamespaceStep.h"
#include "manager/cases/CaseStatePersistence.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The database tests look for this id, and the publication test builds its archive names from it,
// so it has to stay usable as a file name.
const QString CaseId = QStringLiteral("C-20261201-080000000UTC");

// True needs both the open and the full length written. An empty array makes a file of 0 bytes and
// still gives true, since write returns 0 and the size is 0; the "empty candidate" case relies on
// that.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened gives the text "<missing>", so a comparison tells a lost file from
// an empty one.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Removes the candidate just before it would be renamed onto the destination.
QString publicationFaultCandidate;
// The observer is passed as a plain function pointer and can carry no state, so both paths reach
// it through these globals. They have to be set before the observer is installed.
QString publicationFaultDestination;
// Acts just before a rename that is reported for the destination; other operations, moments and
// paths pass untouched. The exists check makes it work once: a later rename reported for the same
// destination finds no candidate and goes through, so bringing the previous archive back is not
// disturbed.
void publicationFault(NamespaceStep::Moment moment, const char* operation, const QString& path)
{
    if (moment == NamespaceStep::Moment::Before && qstrcmp(operation, "rename") == 0 &&
        path == publicationFaultDestination && QFile::exists(publicationFaultCandidate))
        QFile::remove(publicationFaultCandidate);
}

} // namespace

// The database tests share m_dir, so each database in it needs a file name of its own. The
// publication tests make their own folder instead, because they check what is left behind in it.
class TestCaseStatePersistence : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Reads the table without a Qt connection, so the checks on connectionNames() still speak for
    // the code under test alone. Columns come back joined by "|" and rows by a line break, in the
    // order of ID.
    QString rows(const QString& database) const
    {
        return SqliteProgram::run(database,
                                  QStringLiteral("SELECT Case_ID, Status, ClosureDate FROM Cases ORDER BY ID;"));
    }

private slots:
    // ClosureDate starts at 0 in these tables, which is why an untouched row is expected as
    // "Open|0". The 1000 and 2000 given to caseRow belong to another column and do not show in the
    // rows read back.
    void writeTouchesExactlyOneRow_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("withDate");
        QTest::addColumn<qint64>("date");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("after");

        const QString one = CaseFolderFixture::casesTable() +
                            CaseFolderFixture::caseRow(CaseId, QStringLiteral("Open"), 1000, QString());
        // casesTable(false) gives the table that accepts the same Case_ID twice, which the case
        // with two matching rows needs.
        const QString two = CaseFolderFixture::casesTable(false) +
                            CaseFolderFixture::caseRow(CaseId, QStringLiteral("Open"), 1000, QString()) +
                            CaseFolderFixture::caseRow(CaseId, QStringLiteral("Open"), 2000, QString());
        const QString other =
            CaseFolderFixture::casesTable() +
            CaseFolderFixture::caseRow(QStringLiteral("C-other"), QStringLiteral("Open"), 1000, QString());
        QTest::newRow("one row, with a date")
            << one << true << qint64(1767225600123) << true << QString() << (CaseId + "|Closed|1767225600123");
        QTest::newRow("one row, date 0 is written")
            << one << true << qint64(0) << true << QString() << (CaseId + "|Closed|0");
        // The closure date is set to 77 first, so that a write without a date can be seen to leave
        // it alone: the status becomes Closed and 77 stays.
        QTest::newRow("one row, no date") << (one + "UPDATE Cases SET ClosureDate = 77;") << false << qint64(0) << true
                                          << QString() << (CaseId + "|Closed|77");
        QTest::newRow("no matching row") << other << true << qint64(5) << false << "Expected exactly one case row"
                                         << "C-other|Open|0";
        // With two matches neither row may change. An update that had reached both would show as
        // "Closed|5" twice.
        QTest::newRow("two matching rows") << two << true << qint64(5) << false << "Expected exactly one case row"
                                           << (CaseId + "|Open|0\n" + CaseId + "|Open|0");
    }

    void writeTouchesExactlyOneRow()
    {
        QFETCH(QString, setup);
        QFETCH(bool, withDate);
        QFETCH(qint64, date);
        QFETCH(bool, written);
        QFETCH(QString, error);
        QFETCH(QString, after);

        // The tag of the data row names the file, so each case starts from a new database and the
        // tags have to differ.
        const QString database = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".sqlite");
        bool ok = false;
        SqliteProgram::run(database, setup, &ok);
        QVERIFY(ok);
        QString message;
        // No date and date 0 are different requests: nullopt keeps the stored closure date, while
        // 0 is a value to store.
        QCOMPARE(CaseStatePersistence::write(database, CaseId, QStringLiteral("Closed"),
                                             withDate ? std::optional<qint64>(date) : std::nullopt, &message),
                 written);
        QCOMPARE(message, error);
        QCOMPARE(rows(database), after);
        // Qt keeps named connections for the whole process. An empty list shows that write removed
        // its own, on the failing cases as well.
        QVERIFY(QSqlDatabase::connectionNames().isEmpty());
    }

    void writeWithoutDatabaseMakesNoConnection()
    {
        QString message;
        const QString missing = m_dir.filePath(QStringLiteral("missing.sqlite"));
        QVERIFY(!CaseStatePersistence::write(missing, CaseId, QStringLiteral("Closed"), 1, &message));
        QCOMPARE(message, QStringLiteral("Case database does not exist"));
        // SQLite creates a missing file when it opens one for writing, so the refusal has to come
        // before any connection is opened.
        QVERIFY(!QFile::exists(missing));
        QVERIFY(QSqlDatabase::connectionNames().isEmpty());
        // A folder is no database either.
        QVERIFY(!CaseStatePersistence::write(m_dir.path(), CaseId, QStringLiteral("Closed"), 1, &message));
        QCOMPARE(message, QStringLiteral("Case database does not exist"));
    }

    // A writer killed while its changes were in the file left its journal: the
    // read gives the last committed state (a read-only connection could not
    // roll the journal back) and leaves no connection.
    void readAfterAKilledWriterGivesTheCommittedState()
    {
        const QString database = m_dir.filePath(QStringLiteral("killed.sqlite"));
        bool made = false;
        // Filler gets 2000 rows of 500 characters, about 1 MB, so that rewriting them changes far
        // more pages than the writer's small cache can hold. The closure date is committed here
        // and is the value the read has to find again.
        SqliteProgram::run(database,
                           CaseFolderFixture::casesTable() +
                               CaseFolderFixture::caseRow(CaseId, QStringLiteral("Closed"), 1000, QString()) +
                               QStringLiteral("UPDATE Cases SET ClosureDate = 1767225600123; CREATE TABLE Filler "
                                              "(Text text); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                              "FROM n WHERE i < 2000) INSERT INTO Filler SELECT printf('%.500c', "
                                              "'x') FROM n;"),
                           &made);
        QVERIFY(made);
        // More changed pages than its cache holds: they reach the file before the commit.
        const QString writer = QStringLiteral("import os, sqlite3, sys\n"
                                              "c = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                                              "c.execute('PRAGMA cache_size=2')\n"
                                              "c.execute('BEGIN')\n"
                                              "c.execute(\"UPDATE Cases SET Status = 'Open', ClosureDate = 0\")\n"
                                              "c.execute(\"UPDATE Filler SET Text = 'y'\")\n"
                                              "os.kill(os.getpid(), 9)\n");
        QProcess killed;
        killed.start(QStringLiteral("python3"), {QStringLiteral("-c"), writer, database});
        QVERIFY(killed.waitForFinished(30000));
        // A Python error would end the process with a normal exit. CrashExit shows that the kill
        // was reached, with the transaction still open.
        QCOMPARE(killed.exitStatus(), QProcess::CrashExit);
        // Without a journal there would be nothing to roll back, and the read below would prove
        // nothing about recovery.
        QVERIFY(QFile::exists(database + QStringLiteral("-journal")));

        QString status;
        qint64 closure = 0;
        QString message;
        QVERIFY2(CaseStatePersistence::read(database, CaseId, &status, &closure, &message), qPrintable(message));
        // The killed writer had set Open and 0, so Closed and 1767225600123 can only come from the
        // state before its transaction.
        QCOMPARE(status, QStringLiteral("Closed"));
        QCOMPARE(closure, qint64(1767225600123));
        QVERIFY(QSqlDatabase::connectionNames().isEmpty());
    }

    void publicationKeepsOrRestoresThePreviousArchive_data()
    {
        QTest::addColumn<QByteArray>("candidateBytes");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("failFinalRename");
        QTest::addColumn<bool>("published");
        QTest::addColumn<QByteArray>("destinationAfter");
        QTest::addColumn<bool>("candidateLeft");

        QTest::newRow("onto nothing") << QByteArray("new") << false << false << true << QByteArray("new") << false;
        QTest::newRow("onto an archive") << QByteArray("new") << true << false << true << QByteArray("new") << false;
        // The candidate is gone here because the fault itself removes it; the old archive has to
        // be back at the destination.
        QTest::newRow("final rename fails") << QByteArray("new") << true << true << false << QByteArray("old") << false;
        // An empty candidate is refused: the old archive keeps its bytes and the candidate stays
        // where it was.
        QTest::newRow("empty candidate") << QByteArray() << true << false << false << QByteArray("old") << true;
    }

    void publicationKeepsOrRestoresThePreviousArchive()
    {
        QFETCH(QByteArray, candidateBytes);
        QFETCH(bool, previous);
        QFETCH(bool, failFinalRename);
        QFETCH(bool, published);
        QFETCH(QByteArray, destinationAfter);
        QFETCH(bool, candidateLeft);

        QTemporaryDir dir;
        const QString candidate = dir.filePath(CaseId + ".zip.creating-1");
        const QString destination = dir.filePath(CaseId + ".zip");
        // Neither Temp nor backups is created by the test, so a publication that needs the folder
        // has to make both levels.
        const QString backups = dir.filePath(QStringLiteral("Temp/backups"));
        QVERIFY(writeBytes(candidate, candidateBytes));
        if (previous)
            QVERIFY(writeBytes(destination, "old"));
        publicationFaultCandidate = candidate;
        publicationFaultDestination = destination;
        if (failFinalRename) {
            NamespaceStep::setObserver(&publicationFault);
            // QTest fails the test if an announced message never comes, so this also checks that
            // the restoring was reported as true.
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Could not publish the replacement archive .* "
                                                                   "previousArchiveRestored true$"));
        }
        const bool result = publishArchiveCandidate(candidate, destination, backups);
        // The observer is removed before the first comparison, because a failing QCOMPARE leaves
        // the method at once and the fault would stay installed for the next cases.
        NamespaceStep::setObserver(nullptr);
        QCOMPARE(result, published);
        QCOMPARE(readBytes(destination), destinationAfter);
        QCOMPARE(QFile::exists(candidate), candidateLeft);
        // No backup may be left after success or after failure. A folder that was never created
        // lists as empty too.
        const QStringList left = QDir(backups).entryList(QDir::Files);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));
    }

    void publicationRefusesAFolderDestination()
    {
        QTemporaryDir dir;
        const QString candidate = dir.filePath(QStringLiteral("c.zip.creating-1"));
        const QString destination = dir.filePath(QStringLiteral("c.zip"));
        QVERIFY(writeBytes(candidate, "new"));
        // The inner folder gives the destination content, so the check below can tell whether the
        // folder was left as it was.
        QVERIFY(QDir().mkpath(destination + "/inner"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Archive publication refused a non-file destination "));
        QVERIFY(!publishArchiveCandidate(candidate, destination, dir.filePath(QStringLiteral("backups"))));
        QCOMPARE(readBytes(candidate), QByteArray("new"));
        QVERIFY(QFileInfo(destination + "/inner").isDir());
        // The refusal comes before anything is prepared: not even the backups folder is made.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("backups"))));
    }
};

// Files, processes and SQL need an application object but no display, so the guiless main is
// enough.
QTEST_GUILESS_MAIN(TestCaseStatePersistence)
#include "tst_case_state_persistence.moc"
