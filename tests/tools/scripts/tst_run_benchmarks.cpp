// scripts/run-benchmarks.sh, as "make bench" runs it, over benchmarks of its
// own: without a display each runs under a virtual X server, and one that fails
// is reported while the ones after it still run; the script then exits non-zero.

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestRunBenchmarks : public QObject
{
    Q_OBJECT

    QTemporaryDir m_build;

    void bench(const QString& name, const QByteArray& body)
    {
        const QString path = m_build.filePath(QStringLiteral("bench/") + name);
        QVERIFY(TestSupport::writeBytes(path, "#!/bin/sh\n" + body));
        QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner));
    }

private slots:
    void failingBenchmarkDoesNotStopTheOthers()
    {
        QVERIFY(QDir().mkpath(m_build.filePath(QStringLiteral("bench"))));
        // Run in name order: the failing one first.
        bench(QStringLiteral("bench-a-fails"), "echo \"display [$DISPLAY]\"\nexit 3\n");
        bench(QStringLiteral("bench-b-runs"), "echo \"display [$DISPLAY]\"\necho 'ratio: 1.25'\n");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("XAUTHORITY"));
        QProcess script;
        script.setProcessEnvironment(environment);
        script.setProcessChannelMode(QProcess::MergedChannels);
        script.start(QStringLiteral("/bin/bash"),
                     {TestSupport::sourceDir() + QStringLiteral("/scripts/run-benchmarks.sh"), m_build.path()});
        QVERIFY(script.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(script.readAll());
        QCOMPARE(script.exitStatus(), QProcess::NormalExit);
        QVERIFY2(script.exitCode() != 0, qPrintable(output));
        QVERIFY2(output.contains(QLatin1String("== bench-a-fails failed with exit status 3")), qPrintable(output));
        QVERIFY2(output.contains(QLatin1String("ratio: 1.25")), qPrintable(output));
        QVERIFY2(output.contains(QLatin1String("failed benchmarks: bench-a-fails")), qPrintable(output));
        // Both saw the virtual server's display.
        QCOMPARE(output.count(QRegularExpression(QStringLiteral("display \\[:[0-9]+\\]"))), 2);
    }
};

QTEST_GUILESS_MAIN(TestRunBenchmarks)
#include "tst_run_benchmarks.moc"
