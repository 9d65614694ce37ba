// The case manager starts, opens its log under {home}/{service domain}/log and
// writes the start-up record first.

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestManagerStart : public QObject
{
    Q_OBJECT

private slots:
    void startsAndLogs()
    {
        QTemporaryDir home;
        QFile services(home.filePath("services.json"));
        QVERIFY(services.open(QIODevice::WriteOnly));
        services.write(R"({"defaultDomain": "standin.test"})");
        services.close();

        QProcessEnvironment environment = TestSupport::programEnvironment(home.path());
        environment.insert("QUORVEX_SERVICES_FILE", services.fileName());
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(TestSupport::binDir() + "/quorvex");
        QVERIFY(program.waitForStarted());

        const QDir logDir(home.filePath("standin.test/log"));
        QStringList logs;
        QTRY_VERIFY_WITH_TIMEOUT(!(logs = logDir.entryList({"*-main-log.txt"})).isEmpty(), 30000);
        QCOMPARE(logs.size(), 1);
        QVERIFY(QRegularExpression("^\\d{8}-\\d{9}-main-log\\.txt$").match(logs.first()).hasMatch());

        QFile log(logDir.filePath(logs.first()));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QByteArray content;
        QTRY_VERIFY_WITH_TIMEOUT((content += log.readAll()).contains('\n'), 10000);
        const QString first = QString::fromLocal8Bit(content.left(content.indexOf('\n')));
        QVERIFY2(QRegularExpression("^Info: \\d{8}-\\d{9} Application startup: role=quorvex version=6\\.4\\.6110\\.4 "
                                    "releaseDate=2026\\.11\\.21 qtVersion=" + QRegularExpression::escape(qVersion()) + " \\(")
                     .match(first)
                     .hasMatch(),
                 qPrintable(first));

        // Still running: the main window is up and the event loop turns.
        QTest::qWait(500);
        QCOMPARE(program.state(), QProcess::Running);
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
    }
};

QTEST_GUILESS_MAIN(TestManagerStart)
#include "tst_manager_start.moc"
