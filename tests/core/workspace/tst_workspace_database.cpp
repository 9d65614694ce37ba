/*
 * Opens workspace databases on real files in a temporary folder and checks what they leave behind,
 * mostly by reading the closed file with isql. The tests share that folder and the environment
 * variable that names the seed, so a test that changes the variable has to put it back. The
 * program has two roles: started normally it runs the tests, and started with the writer argument
 * and a path it is the child process that one test kills in the middle of its writes.
 */
#include "core/firebird/FirebirdValidation.h"
#include "core/traffic/TableRequestResponse.h"
#include "core/workspace/TableDiary.h"
#include "core/workspace/TableDocumentsFTS.h"
#include "core/workspace/TableRegex.h"
#include "core/workspace/WorkspaceDatabase.h"
#include "tests/core/workspace/WorkspaceTestSupport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>

using namespace WorkspaceTestSupport;

namespace {

const QString WriterArgument = QStringLiteral("--writer");

// The child: writes diary entries until it is killed, saying "writing" after
// the first one was committed.
int runWriter(const QString& path)
{
    WorkspaceDatabase database(path, nullptr, nullptr);
    // Ending without a line of output lets the parent stop waiting through its NotRunning check,
    // before its 60 seconds are over.
    if (!database.isValid())
        return 2;
    for (int i = 0;; ++i) {
        database.diary()->add(QStringLiteral("entry %1 ").arg(i) + QString(2000, QLatin1Char('x')));
        if (i == 0) {
            std::printf("writing\n");
            // Standard output is a pipe here and so buffered in blocks; without the flush the line
            // would stay in the child while the parent waits for it.
            std::fflush(stdout);
        }
    }
}

} // namespace

class TestWorkspaceDatabase : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    // The name has no extension: the main file adds ".FDB" to it and the downloads file
    // "_downloads.FDB". Tests use different names, because a repeated one would open an existing
    // file instead of creating it.
    QString workspacePath(const QString& name) const { return dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(useBuiltSeed());
    }

    void newPathCreatesTheRegistryAndTables()
    {
        const QString path = workspacePath(QStringLiteral("new"));
        {
            // The inner block closes the workspace before isql opens the same file.
            WorkspaceDatabase database(path, nullptr, nullptr);
            QVERIFY(database.isValid());
            QVERIFY(database.evidences() && database.diary() && database.notes() && database.profile());
            QVERIFY(database.todo() && database.history() && database.specPages() && database.downloads());
            QVERIFY(database.requestResponse() && !database.requestResponse()->isStopping());
            QVERIFY(database.documents() && database.regexMatches());
            // value<T>() gives null when the property has another type, and the getters were found
            // non-null above, so equality also checks the type of the property.
            QCOMPARE(database.property("documents").value<TableDocumentsFTS*>(), database.documents());
            QCOMPARE(database.property("regexMatches").value<TableRegex*>(), database.regexMatches());
            QCOMPARE(database.property("diary").value<QObject*>(), database.diary());
        }
        QVERIFY(QFile::exists(path + QStringLiteral(".FDB")));
        QVERIFY(QFile::exists(path + QStringLiteral("_downloads.FDB")));
        // System tables pad their names with blanks, hence TRIM; the flag 0 leaves out Firebird's
        // own tables.
        const QStringList tables =
            isqlRows(path + QStringLiteral(".FDB"), QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                                                                   "WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1"));
        // Without a settings database the expression tables are not made; the
        // full-text plug-in's tables come with the seed.
        QCOMPARE(tables, QStringList({"Diary",
                                      "DomainSpecPages",
                                      "Domains",
                                      "Evidence",
                                      "FTI",
                                      "FTS$ANALYZERS",
                                      "FTS$INDEX_SEGMENTS",
                                      "FTS$INDICES",
                                      "FTS$LOG",
                                      "FTS$STOP_WORDS",
                                      "History",
                                      "Notes",
                                      "Profile",
                                      "RRBody",
                                      "RRBodyChunk",
                                      "RRBodyLink",
                                      "RRBodySchema",
                                      "RequestResponse",
                                      "Resource",
                                      "SpecPages",
                                      "Tab",
                                      "ToDo"}));
        const QStringList sequences = isqlRows(path + QStringLiteral(".FDB"),
                                               QStringLiteral("SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS "
                                                              "WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1"));
        // Names created without quotes are folded to upper case, so "RRBody_seq" shows a sequence
        // that was created with a quoted name.
        QCOMPARE(sequences,
                 QStringList({"DIARY_SEQ", "DOMAINSPECPAGES_SEQ", "DOMAINS_SEQ", "EVIDENCE_SEQ", "FTI_SEQ",
                              "FTS$LOG_SEQ", "HISTORY_SEQ", "NOTES_SEQ", "PROFILE_SEQ", "REQUESTRESPONSE_SEQ",
                              "RESOURCE_SEQ", "RRBody_seq", "SPECPAGES_SEQ", "TAB_SEQ", "TODO_SEQ"}));
        // The tabs of a resource go with it.
        isqlRun(path + QStringLiteral(".FDB"), QStringLiteral("INSERT INTO \"Resource\" VALUES (100, 'r');\n"
                                                              "INSERT INTO \"Tab\" VALUES (200, 't', 100);\n"
                                                              "DELETE FROM \"Resource\" WHERE \"ID\" = 100;"));
        QCOMPARE(isqlRows(path + QStringLiteral(".FDB"), QStringLiteral("SELECT COUNT(*) FROM \"Tab\"")),
                 QStringList({"0"}));
    }

    // Keys: one row per UID whatever the number of threads asking at once,
    // the same keys after reopening, and tabs only under a known resource.
    void keysAreRegisteredOnce()
    {
        const QString path = workspacePath(QStringLiteral("keys"));
        const QString uid = QStringLiteral("{6f1c1c3e-1b7a-4c55-9d43-7e0c2d5a9f10}");
        int key = -1;
        int tab = -1;
        {
            WorkspaceDatabase database(path, nullptr, nullptr);
            // Filled to its full size before the threads start: each lambda writes one element of
            // its own, so nothing is moved or resized while they run.
            QList<int> keys(8, -1);
            QList<QThread*> threads;
            for (int i = 0; i < keys.size(); ++i)
                threads.append(
                    QThread::create([&database, &keys, &uid, i]() { keys[i] = database.getResourceId(uid); }));
            // Started in a loop of their own, after all were created, so that the calls overlap as
            // much as possible.
            for (QThread* thread : threads)
                thread->start();
            for (QThread* thread : threads) {
                // The keys may be read only after the threads have ended.
                QVERIFY(thread->wait(60000));
                delete thread;
            }
            key = keys.first();
            QVERIFY(key > 0);
            QCOMPARE(keys, QList<int>(8, key));

            // An unknown tab without a resource gets no row and the answer -1; with a known
            // resource it is registered.
            QCOMPARE(database.getTabId(QStringLiteral("tab-unknown"), -1), -1);
            tab = database.getTabId(QStringLiteral("tab-1"), key);
            QVERIFY(tab > 0);
            // A registered tab is found by its UID alone. The resource passed along is ignored, be
            // it -1 or key + 7, which belongs to no row; the query below shows that the stored
            // Resource_ID is still key.
            QCOMPARE(database.getTabId(QStringLiteral("tab-1"), -1), tab);
            QCOMPARE(database.getTabId(QStringLiteral("tab-1"), key + 7), tab);
        }
        const QString file = path + QStringLiteral(".FDB");
        QCOMPARE(isqlRows(file, QStringLiteral("SELECT COUNT(*) FROM \"Resource\"")), QStringList({"1"}));
        QCOMPARE(isqlRows(file, QStringLiteral("SELECT \"UID\", \"Resource_ID\" FROM \"Tab\"")),
                 QStringList({QStringLiteral("tab-1 %1").arg(key)}));
        // A new object on the same file can take its answers only from the stored rows.
        WorkspaceDatabase reopened(path, nullptr, nullptr);
        QCOMPARE(reopened.getResourceId(uid), key);
        QCOMPARE(reopened.getTabId(QStringLiteral("tab-1"), -1), tab);
    }

    void stopRefusesWrites()
    {
        const QString path = workspacePath(QStringLiteral("stopped"));
        {
            WorkspaceDatabase database(path, nullptr, nullptr);
            const int known = database.getResourceId(QStringLiteral("known"));
            QVERIFY(known > 0);
            database.stop();
            // The expected message has to be announced before the call that logs it, once per
            // call; an announced message that does not come fails the test.
            QTest::ignoreMessage(QtCriticalMsg, "transaction on quiting");
            QVERIFY(!database.transaction(QStringLiteral("test")));
            QTest::ignoreMessage(QtCriticalMsg, "transaction on quiting");
            QCOMPARE(database.getResourceId(QStringLiteral("new")), -1);
            // A key registered before the stop is still answered; only a new UID needs the write
            // that is refused.
            QCOMPARE(database.getResourceId(QStringLiteral("known")), known);
            // A second stop, followed by the one at destruction, has to be harmless.
            database.stop();
        }
        QCOMPARE(isqlRows(path + QStringLiteral(".FDB"), QStringLiteral("SELECT \"UID\" FROM \"Resource\"")),
                 QStringList({"known"}));
    }

    void missingSeedFails()
    {
        qputenv(FirebirdEmbedded::SeedVariable, QFile::encodeName(dir.filePath(QStringLiteral("no-seed.FDB"))));
        const QString path = workspacePath(QStringLiteral("unseeded"));
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("Unable to create workspace database ") + path +
                                                       QStringLiteral(".FDB")));
        QTest::ignoreMessage(QtCriticalMsg,
                             qPrintable(QStringLiteral("WorkspaceDatabase initialization failed ") + path));
        WorkspaceDatabase database(path, nullptr, nullptr);
        // Restored directly after the constructor and before the checks: a failing check returns
        // at once and would leave the later tests without a seed.
        QVERIFY(useBuiltSeed());
        QVERIFY(!database.isValid());
        QVERIFY(!database.diary() && !database.downloads() && !database.specPages());
        QTest::ignoreMessage(QtCriticalMsg, "transaction on quiting");
        QCOMPARE(database.getResourceId(QStringLiteral("x")), -1);
    }

    // A process killed while it writes leaves a file that the next open checks
    // with gfix, and that gfix finds sound.
    void killedWriterLeavesASoundFile()
    {
        const QString path = workspacePath(QStringLiteral("killed"));
        const QString file = path + QStringLiteral(".FDB");
        QProcess writer;
        // Errors of the child appear in the output of the test, while its standard output stays
        // readable for the "writing" line.
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start(QCoreApplication::applicationFilePath(), {WriterArgument, path});
        QVERIFY(writer.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(writer.canReadLine() || writer.state() == QProcess::NotRunning, 60000);
        QCOMPARE(writer.readLine().trimmed(), QByteArray("writing"));
        // On Unix this is SIGKILL, so no destructor runs in the child and the database is not
        // closed.
        writer.kill();
        QVERIFY(writer.waitForFinished(30000));
        QVERIFY(FirebirdValidation::leftOpen(file));

        // Starts at -1 so that a 0 can only come from the validation. It runs before the
        // reopening, which does a check of its own.
        int exitCode = -1;
        const QString report = FirebirdTestSupport::validate(file, &exitCode);
        QCOMPARE(exitCode, 0);
        QVERIFY2(report.isEmpty(), qPrintable(report));
        {
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable(QStringLiteral("Workspace database was not closed cleanly; gfix -v -full "
                                                           "found nothing ") +
                                            file));
            WorkspaceDatabase reopened(path, nullptr, nullptr);
            QVERIFY(reopened.isValid());
            // The child reported its first entry only after add() had returned, so at least that
            // one has to be there.
            QVERIFY(!reopened.diary()->entries().isEmpty());
        }
        // An orderly close clears the mark that the killed process left.
        QVERIFY(!FirebirdValidation::leftOpen(file));
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Decided before qExec, which would take the argument for one of its own options. The count of
    // 3 is the program, the flag and the path.
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == WriterArgument)
        return runWriter(QString::fromLocal8Bit(argv[2]));
    TestWorkspaceDatabase test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_workspace_database.moc"
