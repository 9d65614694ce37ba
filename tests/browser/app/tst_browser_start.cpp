// The browser program starts, logs under {home}/{VELMO_DOMAIN_NAME}/log and ends
// with its own code (not 0) when its configuration file is missing.

#include "core/library/Version.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Each test starts the built program as a child process in a fresh temporary home and judges it
// from outside, by its exit code and by what it leaves on disk. The tests share nothing, since
// home and environment are made anew in each.
class TestBrowserStart : public QObject
{
    Q_OBJECT

private slots:
    void missingConfigurationEndsWithDistinctCode()
    {
        QTemporaryDir home;
        QProcessEnvironment environment = TestSupport::programEnvironment(home.path());
        environment.insert("VELMO_DOMAIN_NAME", "standin.test");
        environment.insert("VELMO_CASEID", "C-20261217-100000000UTC");
        environment.insert("VELMO_ACQID", "A-20261217-100000000UTC");
        QCOMPARE(TestSupport::runProgram(TestSupport::binDir() + "/quorvex-browser", {}, environment, 60000), 66);

        const QDir logDir(home.filePath("standin.test/log"));
        const QStringList logs = logDir.entryList({"*-browser-log.txt"});
        // One start must leave exactly one log; the check also gives first() below an element to
        // return.
        QCOMPARE(logs.size(), 1);
        QFile log(logDir.filePath(logs.first()));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = log.readAll().split('\n');
        QVERIFY2(lines.first().contains(QByteArray("Application startup: role=quorvex-browser version=") +
                                        QuorvexVersion::Number),
                 lines.first());
        // The size is tested first because at(1) on a one-line log would be out of range.
        QVERIFY(lines.size() > 1 && lines.at(1).startsWith("Critical: ") &&
                lines.at(1).contains("Error config.json not found."));
    }

    // Started as the crash monitor, the program ends at once: no log, no window.
    void crashMonitorEndsAtOnce()
    {
        QTemporaryDir home;
        QProcessEnvironment environment = TestSupport::programEnvironment(home.path());
        environment.insert("VELMO_DOMAIN_NAME", "standin.test");
        // The switch comes second, after a plain argument, so it has to be found beyond the first
        // position.
        QCOMPARE(TestSupport::runProgram(TestSupport::binDir() + "/quorvex-browser", {"x", "--velmo-crash-monitor"},
                                         environment, 60000),
                 0);
        QVERIFY(!QFileInfo::exists(home.filePath("standin.test")));
    }
};

QTEST_GUILESS_MAIN(TestBrowserStart)
#include "tst_browser_start.moc"
