// scripts/longest-tests.sh, as the test cost script ends with it: over the output
// of a large run, read from a file and from standard input, it prints the ten
// longest tests with their results and exits 0, so that the cost script's exit
// code stays the verdict of its build and tests.

#include "tests/support/TestSupport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// ctest's output of a run of `count` tests: the test numbered n took n / 100
// seconds; every 7th failed, every 11th timed out, every 13th crashed.
QByteArray ctestOutput(int count)
{
    QByteArray output = "Test project /build\n";
    for (int n = 1; n <= count; ++n) {
        const QByteArray result = n % 13 == 0   ? "***Exception: SegFault"
                                  : n % 11 == 0 ? "***Timeout"
                                  : n % 7 == 0  ? "***Failed"
                                                : "  Passed";
        output += QByteArray::number(n).rightJustified(5) + "/" + QByteArray::number(count) + " Test  #" +
                  QByteArray::number(n) + ": tst_case_" + QByteArray::number(n) + " ......" + result + "   " +
                  QByteArray::number(n / 100.0, 'f', 2) + " sec\n";
    }
    return output + "\n90% tests passed, 10 tests failed out of " + QByteArray::number(count) + "\n";
}

} // namespace

class TestLongestTests : public QObject
{
    Q_OBJECT

private slots:
    void tenLongestOfALargeRun_data()
    {
        QTest::addColumn<bool>("fromStandardInput");
        QTest::newRow("file") << false;
        QTest::newRow("standard input") << true;
    }

    // Many more result lines than a pipe holds: a stage that stopped reading
    // after ten lines would end the one before it with SIGPIPE.
    void tenLongestOfALargeRun()
    {
        QFETCH(bool, fromStandardInput);
        QTemporaryDir folder;
        const QString results = folder.filePath(QStringLiteral("ctest.log"));
        const int count = 20000;
        QVERIFY(TestSupport::writeBytes(results, ctestOutput(count)));
        QProcess script;
        QStringList arguments{TestSupport::sourceDir() + QStringLiteral("/scripts/longest-tests.sh")};
        if (fromStandardInput)
            script.setStandardInputFile(results);
        else
            arguments.append(results);
        script.start(QStringLiteral("/bin/bash"), arguments);
        QVERIFY(script.waitForFinished(60000));
        const QString output = QString::fromUtf8(script.readAllStandardOutput());
        const QString errors = QString::fromUtf8(script.readAllStandardError());
        QCOMPARE(script.exitStatus(), QProcess::NormalExit);
        QVERIFY2(script.exitCode() == 0,
                 qPrintable(QStringLiteral("exit %1\n%2%3").arg(script.exitCode()).arg(output, errors)));
        const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 11);
        QCOMPARE(lines.first(), QStringLiteral("ten longest tests:"));
        // Longest first; the result as ctest names it, without its stars.
        QCOMPARE(lines.at(1), QStringLiteral("   200.0 s  tst_case_20000  Passed"));
        QCOMPARE(lines.at(2), QStringLiteral("   200.0 s  tst_case_19999  Failed"));
        QCOMPARE(lines.at(3), QStringLiteral("   200.0 s  tst_case_19998  Timeout"));
        QCOMPARE(lines.at(7), QStringLiteral("   199.9 s  tst_case_19994  Exception: SegFault"));
        QCOMPARE(lines.at(10), QStringLiteral("   199.9 s  tst_case_19991  Passed"));
    }
};

QTEST_GUILESS_MAIN(TestLongestTests)
#include "tst_longest_tests.moc"
