// Recoverable folder compression: omitted sources, the packaging problem report
// inside the ZIP and beside the sources, earlier reports, refusals and retries.

#include "core/archive/ArchiveRecoveryReport.h"
#include "core/archive/Bit7zWrapper.h"
#include "tests/core/archive/ArchiveTestUtil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace ArchiveTest;

namespace {

const QString ReportName = QStringLiteral("acquisition-packaging-errors.json");

QStringList zipNames(const QString& archive)
{
    return QString::fromUtf8(run(QStringLiteral("/usr/bin/zipinfo"), {QStringLiteral("-1"), archive}).output)
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QByteArray zipEntry(const QString& archive, const QString& name)
{
    return run(QStringLiteral("/usr/bin/unzip"), {QStringLiteral("-p"), archive, name}).output;
}

QStringList stagesAndActions(const ArchiveRecoveryReport& report)
{
    QStringList result;
    for (const QJsonValue& issue : report.issues)
        result << issue[QLatin1String("stage")].toString() + "/" + issue[QLatin1String("action")].toString();
    return result;
}

} // namespace

class TestArchiveRecoverable : public QObject
{
    Q_OBJECT

private slots:
    void unreadableFileIsOmittedAndReported()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath("A-acq");
        QVERIFY(writeFile(root + "/a.txt", "alpha"));
        QVERIFY(writeFile(root + "/.hidden", "hidden"));
        QVERIFY(writeFile(root + "/sub/b.bin", randomBytes(200000, 7)));
        QVERIFY(writeFile(root + "/sub/" + ReportName, "not the top-level report"));
        QVERIFY(writeFile(root + "/locked.txt", "locked"));
        QVERIFY(QDir().mkpath(root + "/empty"));
        QVERIFY(QFile::link(root + "/sub", root + "/linkdir"));
        QVERIFY(QFile::setPermissions(root + "/locked.txt", {}));
        const QString archive = dir.filePath("A-acq-archive.zip");

        ArchiveRecoveryReport report;
        Bit7zWrapper wrapper;
        QList<quint64> seen;
        bool result = false;
        {
            UnreadableScope unreadable;
            QVERIFY(!canOpen(root + "/locked.txt"));
            result = wrapper.compressDirectoryRecoverable(root, archive, &report, QString(),
                                                          [&](quint64 p) {
                                                              seen << p;
                                                              return true;
                                                          },
                                                          {});
        }
        QVERIFY(result);
        QCOMPARE(report.root, QDir(root).absolutePath());
        QStringList names = zipNames(archive);
        names.sort();
        QCOMPARE(names, QStringList({".hidden", "a.txt", ReportName, "sub/" + ReportName, "sub/b.bin"}));
        QStringList issues = stagesAndActions(report);
        issues.sort();
        QCOMPARE(issues, QStringList({"enumeration/omitted", "source-open/omitted"}));
        QJsonObject openIssue;
        for (const QJsonValue& issue : report.issues)
            if (issue[QLatin1String("stage")] == QLatin1String("source-open"))
                openIssue = issue.toObject();
        QCOMPARE(openIssue.value("sourcePath").toString(), root + "/locked.txt");
        QCOMPARE(openIssue.value("archivePath").toString(), QStringLiteral("locked.txt"));

        // The local copy equals the entry byte for byte.
        const QByteArray entry = zipEntry(archive, ReportName);
        QVERIFY(!entry.isEmpty());
        QCOMPARE(readFile(root + "/" + ReportName), entry);
        QCOMPARE(QJsonDocument::fromJson(entry).object().value("issues").toArray().size(), 2);
        QCOMPARE(run(QStringLiteral("/usr/bin/unzip"), {QStringLiteral("-tq"), archive}).exitCode, 0);
        QVERIFY(std::is_sorted(seen.cbegin(), seen.cend()));
        QCOMPARE(seen.last(), quint64(100));
    }

    void cleanFolderHasNoReport()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("src/a.txt"), "a"));
        ArchiveRecoveryReport report;
        Bit7zWrapper wrapper;
        QVERIFY(wrapper.compressDirectoryRecoverable(dir.filePath("src"), dir.filePath("out.zip"), &report, QString(),
                                                     {}, {}));
        QCOMPARE(zipNames(dir.filePath("out.zip")), QStringList({"a.txt"}));
        QVERIFY(report.issues.isEmpty());
        QVERIFY(!QFileInfo::exists(dir.filePath("src/" + ReportName)));
    }

    // A backslash is part of a source's name: "..\\out.zip" in the folder is a file
    // to pack, not the archive written beside the folder.
    void backslashNameIsNotTheArchive()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("src/a.txt"), "a"));
        QVERIFY(writeFile(dir.filePath("src/..\\out.zip"), "not the archive"));
        ArchiveRecoveryReport report;
        Bit7zWrapper wrapper;
        QVERIFY(wrapper.compressDirectoryRecoverable(dir.filePath("src"), dir.filePath("out.zip"), &report, QString(),
                                                     {}, {}));
        QStringList names = zipNames(dir.filePath("out.zip"));
        names.sort();
        QCOMPARE(names, QStringList({"..\\out.zip", "a.txt"}));
        QCOMPARE(run(sevenZip(), {"e", "-so", dir.filePath("out.zip"), "..\\out.zip"}).output,
                 QByteArray("not the archive"));
        QVERIFY(report.issues.isEmpty());
    }

    void earlierReportIsEmbedded()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath("src");
        const QByteArray earlier = "{\"earlier\": true}\n";
        QVERIFY(writeFile(root + "/" + ReportName, earlier));
        QVERIFY(writeFile(root + "/a.txt", "a"));
        ArchiveRecoveryReport report;
        Bit7zWrapper wrapper;
        QVERIFY(wrapper.compressDirectoryRecoverable(root, dir.filePath("out.zip"), &report, QString(), {}, {}));
        QCOMPARE(zipNames(dir.filePath("out.zip")).count(ReportName), 1);
        const QJsonObject document = QJsonDocument::fromJson(zipEntry(dir.filePath("out.zip"), ReportName)).object();
        const QJsonArray attempts = document.value("previousAttempts").toArray();
        QCOMPARE(attempts.size(), 1);
        QCOMPARE(QByteArray::fromBase64(attempts.at(0)["contentBase64"].toString().toLatin1()), earlier);
        QCOMPARE(readFile(root + "/" + ReportName), zipEntry(dir.filePath("out.zip"), ReportName));
    }

    void linkedEarlierReportIsNotFollowed()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath("src");
        QVERIFY(writeFile(root + "/a.txt", "a"));
        QVERIFY(writeFile(dir.filePath("target.json"), "outside"));
        QVERIFY(QFile::link(dir.filePath("target.json"), root + "/" + ReportName));
        ArchiveRecoveryReport report;
        Bit7zWrapper wrapper;
        QVERIFY(wrapper.compressDirectoryRecoverable(root, dir.filePath("out.zip"), &report, QString(), {}, {}));
        QCOMPARE(stagesAndActions(report), QStringList({"previous-report/omitted", "report-copy/warning"}));
        QVERIFY(zipNames(dir.filePath("out.zip")).contains(ReportName));
        QVERIFY(QFileInfo(root + "/" + ReportName).isSymLink());
        QCOMPARE(readFile(dir.filePath("target.json")), QByteArray("outside"));
    }

    void nothingReadableIsFatal_data()
    {
        QTest::addColumn<bool>("onlyEarlierReport");
        QTest::newRow("empty folder") << false;
        QTest::newRow("only an earlier report") << true;
    }

    void nothingReadableIsFatal()
    {
        QFETCH(bool, onlyEarlierReport);
        QTemporaryDir dir;
        const QString root = dir.filePath("src");
        QVERIFY(QDir().mkpath(root));
        if (onlyEarlierReport)
            QVERIFY(writeFile(root + "/" + ReportName, "{}"));
        ArchiveRecoveryReport report;
        Bit7zWrapper wrapper;
        QVERIFY(!wrapper.compressDirectoryRecoverable(root, dir.filePath("out.zip"), &report, QString(), {}, {}));
        QVERIFY(!QFileInfo::exists(dir.filePath("out.zip")));
        QCOMPARE(stagesAndActions(report), QStringList({"archive/fatal"}));
        QCOMPARE(report.issues.at(0)["reason"].toString(),
                 QStringLiteral("No readable source files remain; refusing a report-only archive."));
        QCOMPARE(report.previousAttempts.size(), onlyEarlierReport ? 1 : 0);
        QVERIFY(QFileInfo::exists(root + "/" + ReportName));
    }

    void refusedInputLeavesReportUntouched_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("existing archive") << "file";
        QTest::newRow("dangling link at archive path") << "link";
        QTest::newRow("no report") << "noreport";
        QTest::newRow("declined at the start") << "decline";
    }

    void refusedInputLeavesReportUntouched()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("src/a.txt"), "a"));
        const QString archive = dir.filePath("out.zip");
        if (kind == "file")
            QVERIFY(writeFile(archive, "existing"));
        if (kind == "link")
            QVERIFY(QFile::link(dir.filePath("nowhere"), archive));
        ArchiveRecoveryReport report;
        Bit7zWrapper wrapper;
        QVERIFY(!wrapper.compressDirectoryRecoverable(dir.filePath("src"), archive,
                                                      kind == "noreport" ? nullptr : &report, QString(),
                                                      [](quint64) { return false; }, {}));
        QVERIFY(report.issues.isEmpty() && report.previousAttempts.isEmpty());
        if (kind == "file")
            QCOMPARE(readFile(archive), QByteArray("existing"));
        if (kind == "link")
            QVERIFY(QFileInfo(archive).isSymLink());
        if (kind == "decline")
            QVERIFY(!QFileInfo::exists(archive));
        QVERIFY(!QFileInfo::exists(dir.filePath("src/" + ReportName)));
    }

    void fileShrinkingWhileReadIsOmittedOnRetry()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath("src");
        QVERIFY(writeFile(root + "/big.bin", randomBytes(3 << 20, 8)));
        QVERIFY(writeFile(root + "/small.txt", "small"));
        ArchiveRecoveryReport report;
        Bit7zWrapper wrapper;
        QList<quint64> seen;
        bool truncated = false;
        // Once big.bin is partly read, it is cut short: its read fails, the attempt is
        // discarded and the next one goes on without it.
        QVERIFY(wrapper.compressDirectoryRecoverable(root, dir.filePath("out.zip"), &report, QString(),
                                                     [&](quint64 p) {
                                                         seen << p;
                                                         if (p >= 10 && !truncated)
                                                             truncated = QFile::resize(root + "/big.bin", 0);
                                                         return true;
                                                     },
                                                     {}));
        QVERIFY(truncated);
        QCOMPARE(stagesAndActions(report), QStringList({"source-read/omitted"}));
        QCOMPARE(report.issues.at(0)["sourcePath"].toString(), root + "/big.bin");
        QStringList names = zipNames(dir.filePath("out.zip"));
        names.sort();
        QCOMPARE(names, QStringList({ReportName, "small.txt"}));
        QVERIFY(std::is_sorted(seen.cbegin(), seen.cend()));
    }

    void cancelWhileWritingLeavesNoArchive()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("src/big.bin"), randomBytes(4 << 20, 9)));
        ArchiveRecoveryReport report;
        Bit7zWrapper wrapper;
        QVERIFY(!wrapper.compressDirectoryRecoverable(dir.filePath("src"), dir.filePath("out.zip"), &report, QString(),
                                                      [](quint64 p) { return p < 40; }, {}));
        QVERIFY(!QFileInfo::exists(dir.filePath("out.zip")));
        QCOMPARE(stagesAndActions(report), QStringList({"archive/fatal"}));
    }
};

QTEST_GUILESS_MAIN(TestArchiveRecoverable)
#include "tst_archive_recoverable.moc"
