// The case manager starts, opens its log under {home}/{service domain}/log and
// writes the start-up record first.

#include "tests/support/StandinServer.h"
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
        // The start-up document comes from the stand-in.
        StandinServer standin;
        QString standinError;
        QVERIFY2(standin.start(home.filePath("standin"), &standinError), qPrintable(standinError));
        QFile services(home.filePath("services.json"));
        QVERIFY(services.open(QIODevice::WriteOnly));
        services.write(QStringLiteral(R"({"defaultDomain": "standin.test", "contentServer": "%1%2/"})")
                           .arg(standin.url().toString(), "%1")
                           .toUtf8());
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
                                    "releaseDate=2026\\.11\\.21 qtVersion=" +
                                    QRegularExpression::escape(qVersion()) + " \\(")
                     .match(first)
                     .hasMatch(),
                 qPrintable(first));

        // Still running: the main window is up and the event loop turns.
        QTest::qWait(500);
        QCOMPARE(program.state(), QProcess::Running);
        // The start-up document was fetched and cached in the home folder.
        QVERIFY(QFile::exists(home.filePath("domain_info.json")));
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
    }

    // With the content service holding its answers, the start goes on after the
    // download bound and the log names each failed download.
    void heldContentDownloadsEndAtTheBound()
    {
        QTemporaryDir home;
        const QString content = home.filePath("content");
        QVERIFY(QDir().mkpath(content));
        QFile behaviour(content + "/standin-behaviour.json");
        QVERIFY(behaviour.open(QIODevice::WriteOnly));
        behaviour.write(R"({"desktop_config_browser.json": {"hold": true}, "desktop_config_video.json": {"hold": true},
            "desktop_config_auto_test.json": {"hold": true}, "desktop_domains_settings.json": {"hold": true}})");
        behaviour.close();
        StandinServer standin;
        QString standinError;
        QVERIFY2(standin.start(home.filePath("standin"), &standinError, 30000, {"--content-dir", content}),
                 qPrintable(standinError));
        QFile services(home.filePath("services.json"));
        QVERIFY(services.open(QIODevice::WriteOnly));
        services.write(QStringLiteral(R"({"defaultDomain": "standin.test", "contentServer": "%1%2/",
            "contentDownloadTimeoutMs": "2000"})")
                           .arg(standin.url().toString(), "%1")
                           .toUtf8());
        services.close();

        QProcessEnvironment environment = TestSupport::programEnvironment(home.path());
        environment.insert("QUORVEX_SERVICES_FILE", services.fileName());
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(TestSupport::binDir() + "/quorvex");
        QVERIFY(program.waitForStarted());

        const QDir logDir(home.filePath("standin.test/log"));
        QTRY_VERIFY_WITH_TIMEOUT(!logDir.entryList({"*-main-log.txt"}).isEmpty(), 30000);
        QFile log(logDir.filePath(logDir.entryList({"*-main-log.txt"}).first()));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QByteArray written;
        QTRY_VERIFY_WITH_TIMEOUT((written += log.readAll()).contains("desktop_config_auto_test.json"), 60000);
        for (const char* name : {"desktop_domains_settings.json", "desktop_config_browser.json",
                                 "desktop_config_video.json", "desktop_config_auto_test.json"})
            QVERIFY2(written.contains(QByteArray("Configuration download failed: ") + name), written.constData());
        QTest::qWait(500);
        QCOMPARE(program.state(), QProcess::Running);
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
    }
};

QTEST_GUILESS_MAIN(TestManagerStart)
#include "tst_manager_start.moc"
