// The transactional connection handle and the scoped read-only connection:
// commit and rollback with the exact error texts, the owner-thread rule with
// real threads, and read-only connections that leave nothing registered.

#include "AcquisitionDbTestSupport.h"

#include "core/db/ScopedReadOnlyDatabase.h"
#include "core/db/VelmoQSqlDatabase.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <stdexcept>

using namespace AcquisitionDbTest;

namespace {

// Runs the function on a new thread and waits for it.
template <typename Function> void runOnWorker(Function function)
{
    // QThread::create only builds the thread. The function runs after start(), so whatever it
    // captures must stay alive until the wait below returns.
    QThread* worker = QThread::create(function);
    worker->start();
    // The wait is bounded at 30 seconds, so a worker that blocks on a lock fails the test instead
    // of hanging it.
    QVERIFY(worker->wait(30000));
    delete worker;
}

} // namespace

// Each test opens its own handle on its own file through openHandle, works on it, and ends with
// closeHandle. Results are mostly read back from the file after the close, so they show what was
// committed, not what the connection believed.
class TestVelmoDatabase : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    // Incremented before use, so files are db1.sqlite, db2.sqlite and so on. The counter is never
    // reset, so no two tests of a run share a file or a connection name.
    int m_counter = 0;

    // A handle on a new file with one table "t" (a single integer column v).
    void openHandle(VelmoQSqlDatabase& handle, QString* path = nullptr)
    {
        const QString file = m_folder.filePath(QStringLiteral("db%1.sqlite").arg(++m_counter));
        // The file path doubles as the connection name. closeDetaches relies on this when it
        // compares the name it gets back with the path.
        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), file);
        connection.setDatabaseName(file);
        QVERIFY(connection.open());
        QVERIFY(QSqlQuery(connection).exec(QStringLiteral("CREATE TABLE t (v INTEGER)")));
        handle.setConnection(connection);
        if (path)
            *path = file;
    }

    // Runs on the connection it is given, so the insert joins whatever transaction is open there.
    // Used as the last step of an operation, its result decides the outcome: true commits, false
    // rolls back.
    static bool insertValue(QSqlDatabase& database, int value)
    {
        QSqlQuery query(database);
        query.prepare(QStringLiteral("INSERT INTO t (v) VALUES (?)"));
        query.addBindValue(value);
        return query.exec();
    }

    void closeHandle(VelmoQSqlDatabase& handle)
    {
        // Read before the close, because close() detaches the handle and the database name is gone
        // afterwards.
        const QString path = handle.databaseName();
        QString name;
        QVERIFY(handle.close(&name, nullptr));
        // close() leaves the connection registered under its name, so the removal is done here,
        // once the handle no longer refers to it.
        QSqlDatabase::removeDatabase(name);
        QVERIFY(checksPass(path));
    }

private slots:
    void initTestCase() { QVERIFY(m_folder.isValid()); }

    void commitClearsError()
    {
        VelmoQSqlDatabase handle;
        QString path;
        openHandle(handle, &path);
        // Starts with text so that the null check below proves that success resets the caller's
        // string.
        QString error = QStringLiteral("previous failure");
        QVERIFY(handle.executeTransaction(
            "test", [](QSqlDatabase& database, QString*) { return insertValue(database, 7); }, &error));
        // Null is stricter than empty: a string set to "" would not pass.
        QVERIFY(error.isNull());
        closeHandle(handle);
        QCOMPARE(sqlite(path, "SELECT v FROM t;"), QStringLiteral("7"));
    }

    // The number selects the branch taken inside the operation: 0 and 1 return false with a text,
    // 2 and 3 throw. The first two rows together show that blankness is judged without the spaces,
    // while a text that has content keeps them.
    void failureRollsBack_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blank text uses the fallback") << 0 << "transaction operation failed";
        QTest::newRow("padded text is kept as given") << 1 << "  broken row  ";
        QTest::newRow("standard exception") << 2 << "disk went away";
        QTest::newRow("other exception") << 3 << "transaction operation threw an unknown exception";
    }

    void failureRollsBack()
    {
        QFETCH(int, kind);
        QFETCH(QString, expected);
        VelmoQSqlDatabase handle;
        QString path;
        openHandle(handle, &path);
        QString error;
        const bool ok = handle.executeTransaction(
            "test",
            [kind](QSqlDatabase& database, QString* operationError) -> bool {
                // Inserted before the failure so that there is something to undo. Had the row
                // survived, the final read would give "1,2" instead of "2".
                insertValue(database, 1);
                switch (kind) {
                case 0:
                    *operationError = QStringLiteral("   ");
                    return false;
                case 1:
                    *operationError = QStringLiteral("  broken row  ");
                    return false;
                case 2:
                    throw std::runtime_error("disk went away");
                default:
                    // An int is not a std::exception, so it has no text to pass on and must be
                    // caught separately.
                    throw 42;
                }
            },
            &error);
        QVERIFY(!ok);
        QCOMPARE(error, expected);
        // The handle stays usable and the failed insert left no row.
        QVERIFY(handle.executeTransaction(
            "after", [](QSqlDatabase& database, QString*) { return insertValue(database, 2); }, nullptr));
        closeHandle(handle);
        QCOMPARE(sqlite(path, "SELECT group_concat(v) FROM t;"), QStringLiteral("2"));
    }

    void refusedBeforeBegin()
    {
        // Default-constructed and never given a connection, which is a different refusal from a
        // connection that is present but closed.
        VelmoQSqlDatabase invalid;
        QString error;
        QVERIFY(!invalid.executeTransaction(
            "test", [](QSqlDatabase&, QString*) { return true; }, &error));
        QCOMPARE(error, QStringLiteral("database connection is invalid"));

        VelmoQSqlDatabase handle;
        openHandle(handle);
        QVERIFY(!handle.executeTransaction("test", VelmoQSqlDatabase::Operation(), &error));
        QCOMPARE(error, QStringLiteral("transaction operation is empty"));
        // No transaction was left open by the refusal.
        QVERIFY(handle.transaction());
        // Ends the probe transaction. Its begin succeeded, which SQLite would have refused inside
        // a transaction that was still open.
        QVERIFY(handle.rollback());

        // The qualified call skips the handle's own close(), which would detach it. The connection
        // is closed but still attached, so the refusal is "not open" and not "invalid".
        handle.QSqlDatabase::close();
        QVERIFY(!handle.executeTransaction(
            "test", [](QSqlDatabase&, QString*) { return true; }, &error));
        QCOMPARE(error, QStringLiteral("database connection is not open"));
        closeHandle(handle);
    }

    // Guards against a connection being used or closed from a thread that does
    // not own it: SQLite connections of Qt are not safe across threads.
    void ownerThreadRule()
    {
        VelmoQSqlDatabase handle;
        QString path;
        openHandle(handle, &path);

        QString transactionError;
        QString closeError;
        // The three results start as true, so a false afterwards can only have been written by the
        // worker.
        bool transactionResult = true;
        bool closeResult = true;
        bool mutexedResult = true;
        // Capturing by reference works because runOnWorker returns after the thread has ended, and
        // the results are checked only then, on the test's thread.
        runOnWorker([&]() {
            transactionResult = handle.executeTransaction(
                "worker", [](QSqlDatabase& database, QString*) { return insertValue(database, 9); }, &transactionError);
            closeResult = handle.close(nullptr, &closeError);
            mutexedResult = handle.mutexedTransaction(QStringLiteral("worker"));
        });
        QVERIFY(!transactionResult);
        QCOMPARE(transactionError, QStringLiteral("database connection used from a non-owner thread"));
        QVERIFY(!closeResult);
        QCOMPARE(closeError, QStringLiteral("database connection closed from a non-owner thread"));
        QVERIFY(!mutexedResult);

        // Still open and usable on the owner thread, lock released.
        QVERIFY(handle.isOpen());
        QVERIFY(handle.executeTransaction(
            "owner", [](QSqlDatabase& database, QString*) { return insertValue(database, 3); }, nullptr));
        closeHandle(handle);
        // A lone 3 shows that the worker's 9 never reached the table.
        QCOMPARE(sqlite(path, "SELECT group_concat(v) FROM t;"), QStringLiteral("3"));
    }

    void closeDetaches()
    {
        VelmoQSqlDatabase never;
        // Filled beforehand so that the empty name below shows close() clearing it when there was
        // no connection.
        QString name = QStringLiteral("x");
        QVERIFY(never.close(&name, nullptr));
        QVERIFY(name.isEmpty());

        VelmoQSqlDatabase handle;
        QString path;
        openHandle(handle, &path);
        QVERIFY(handle.close(&name, nullptr));
        QCOMPARE(name, path);
        QVERIFY(!handle.isValid());
        // Closing does not unregister: the name is handed out so that the caller can remove the
        // connection.
        QVERIFY(QSqlDatabase::contains(name));
        QSqlDatabase::removeDatabase(name);
        // Closing again after the detach succeeds as well and reports no name.
        QVERIFY(handle.close(&name, nullptr));
        QVERIFY(name.isEmpty());
    }

    // The transaction here spans separate calls: the begin takes the lock, the insert runs
    // directly on the handle, and the commit gives the lock back. A begin that succeeds must
    // therefore be followed by its end.
    void mutexedPair()
    {
        VelmoQSqlDatabase handle;
        QString path;
        openHandle(handle, &path);
        QVERIFY(handle.mutexedTransaction(QStringLiteral("pair")));
        QVERIFY(insertValue(handle, 5));
        QVERIFY(handle.mutexedTransactionCommit());
        // The lock is free again.
        QVERIFY(handle.executeTransaction(
            "after", [](QSqlDatabase& database, QString*) { return insertValue(database, 6); }, nullptr));
        closeHandle(handle);
        QCOMPARE(sqlite(path, "SELECT group_concat(v) FROM t;"), QStringLiteral("5,6"));

        VelmoQSqlDatabase invalid;
        QVERIFY(!invalid.mutexedTransaction(QStringLiteral("invalid")));
    }

    // The first three rows are refused for the form of the path, the last two after a look at the
    // disk. The capitals show that the URI prefix is matched without regard to case, and an
    // existing folder counts as a missing file.
    void scopedRefusesPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        const QString persistent = QStringLiteral("A persistent SQLite database file is required");
        const QString missing = QStringLiteral("The SQLite database file does not exist");
        QTest::newRow("blank") << " " << persistent;
        QTest::newRow("memory") << ":memory:" << persistent;
        QTest::newRow("uri in capitals") << "FILE:/tmp/x.sqlite" << persistent;
        QTest::newRow("folder") << QDir::tempPath() << missing;
        QTest::newRow("missing file") << QDir::tempPath() + "/no-such-acquisition-DB.sqlite" << missing;
    }

    void scopedRefusesPaths()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        // Taken before the attempt and compared after the inner block, when the scoped object is
        // destroyed, so a refused path must leave no connection name behind.
        const QStringList before = QSqlDatabase::connectionNames();
        {
            const ScopedReadOnlyDatabase scoped(path);
            QCOMPARE(scoped.errorText, expected);
            QVERIFY(scoped.connectionName.isEmpty());
            QVERIFY(!scoped.database.isOpen());
        }
        QCOMPARE(QSqlDatabase::connectionNames(), before);
        // SQLite normally creates a missing file when it opens it. This shows that the refusal
        // created none; the folder row is the one path that may exist.
        QVERIFY(!QFileInfo::exists(path) || QFileInfo(path).isDir());
    }

    // A read on a worker while the writable connection is open on this thread:
    // committed data only, nothing written, nothing left registered.
    void scopedReadsOnAnyThread()
    {
        VelmoQSqlDatabase handle;
        QString path;
        openHandle(handle, &path);
        QVERIFY(handle.executeTransaction(
            "seed", [](QSqlDatabase& database, QString*) { return insertValue(database, 11); }, nullptr));
        QVERIFY(handle.transaction());
        QVERIFY(insertValue(handle, 12)); // not committed while the worker reads

        QString values;
        QString name;
        bool writeRefused = false;
        QStringList namesAfter;
        runOnWorker([&]() {
            {
                const ScopedReadOnlyDatabase scoped(path);
                // Copied out because the scoped object is gone when the name is looked up among
                // the registered ones.
                name = scoped.connectionName;
                QSqlQuery query(scoped.database);
                if (query.exec(QStringLiteral("SELECT group_concat(v) FROM t")) && query.next())
                    values = query.value(0).toString();
                // Both queries are declared after the scoped connection, so they are destroyed
                // before it and hold nothing when it is removed.
                QSqlQuery write(scoped.database);
                writeRefused = !write.exec(QStringLiteral("INSERT INTO t (v) VALUES (1)"));
            }
            namesAfter = QSqlDatabase::connectionNames();
        });
        QVERIFY(handle.rollback());
        // Had the worker seen the open transaction, the text would be "11,12".
        QCOMPARE(values, QStringLiteral("11"));
        QVERIFY(name.startsWith(QLatin1String("evidence-read-")));
        QVERIFY(!name.contains(QLatin1Char('{')));
        QVERIFY(writeRefused);
        QVERIFY(!namesAfter.contains(name));
        closeHandle(handle);
    }
};

QTEST_GUILESS_MAIN(TestVelmoDatabase)
#include "tst_velmo_database.moc"
