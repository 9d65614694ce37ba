// File records and their "-summary.json" documents.

#include "core/records/BlockChain.h"
#include "core/records/FileInfo.h"
#include "core/records/HashInfo.h"
#include "core/records/SessionInfo.h"
#include "core/records/SystemVars.h"
#include "tests/core/records/DigestTools.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

QJsonObject readJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

class TestFileInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SystemVars::GetInstance(); }

    // The digests are those the standard tools print; the size texts are decimal MB.
    void summaryOfFile_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("megabytes");
        QTest::newRow("0 B") << qint64(0) << "0.00MB";
        QTest::newRow("1 B") << qint64(1) << "0.00MB";
        QTest::newRow("999,999 B rounds up") << qint64(999999) << "1.00MB";
        QTest::newRow("1 MiB") << qint64(1024 * 1024) << "1.05MB";
        QTest::newRow("1,234,567 B") << qint64(1234567) << "1.23MB";
        QTest::newRow("50 MB") << qint64(50000000) << "50.00MB";
    }

    void summaryOfFile()
    {
        QFETCH(qint64, size);
        QFETCH(QString, megabytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("E-20240131-235959123UTC-Screenshot.png");
        QVERIFY(DigestTools::writeRandomFile(path, size));

        const FileInfo info{QFileInfo(path), nullptr};
        QCOMPARE(info.size(), size);
        const QString summary = info.saveSummaryJson(dir.filePath("E-20240131-235959123UTC"), QString(), nullptr, false,
                                                     QString(), QString(), "image/png", QString(), false);
        QCOMPARE(summary, dir.filePath("E-20240131-235959123UTC-summary.json"));

        const QJsonObject document = readJson(summary);
        QCOMPARE(document.keys(), QStringList({"Contains", "File information"}));
        QVERIFY(document.value("Contains").toObject().isEmpty());
        const QJsonObject file = document.value("File information").toObject();
        QCOMPARE(file.value("File Name").toString(), "E-20240131-235959123UTC-Screenshot.png");
        QCOMPARE(file.value("File Size (in bytes)").toString(), QString::number(size));
        QCOMPARE(file.value("File Size (in MB)").toString(), megabytes);
        QCOMPARE(file.value("File Mime Type").toString(), "image/png");
        QCOMPARE(file.value("MD5 HASH").toString(), DigestTools::md5sum(path));
        QCOMPARE(file.value("SHA2_256 HASH").toString(), DigestTools::sha256sum(path));
        QCOMPARE(file.value("SHA3_256 HASH").toString(), DigestTools::sha3sum(path));
    }

    // Members are written indented, in ascending key order, every leaf a string.
    void documentForm()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("file.txt");
        QVERIFY(DigestTools::writeRandomFile(path, 10));
        FileInfo info{QFileInfo(path), nullptr};
        info.setBirthTimeUTC(QDateTime(QDate(2024, 1, 31), QTime(23, 59, 59, 123), Qt::UTC));
        const QString summary =
            info.saveSummaryJson(dir.filePath("base"), QString(), nullptr, false, {}, {}, {}, {}, false);
        QFile file(summary);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        const QStringList order = {"File Creation Date UTC",
                                   "File Creation TimeStamp",
                                   "File Name",
                                   "File Size (in MB)",
                                   "File Size (in bytes)",
                                   "MD5 HASH",
                                   "SHA2_256 HASH",
                                   "SHA3_256 HASH"};
        qsizetype last = -1;
        for (const QString& key : order) {
            const qsizetype at = text.indexOf('"' + key + '"');
            QVERIFY2(at > last, qPrintable(key));
            last = at;
        }
        QVERIFY(!text.contains("File Mime Type")); // empty MIME type: no member
        QVERIFY(text.contains("\n        \"File Name\": \"file.txt\",\n"));
        QVERIFY(text.endsWith("}\n"));
        QVERIFY(text.contains("\"File Creation Date UTC\": \"2024-01-31 23:59:59.123 UTC\""));
        QVERIFY(text.contains("\"File Creation TimeStamp\": \"1706745599123\""));
    }

    void sessionGroups_data()
    {
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("baseName");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QStringList>("screenKeys");
        const QStringList web = {"Case Information", "File information", "Screen Information", "Web Information"};
        QTest::newRow("web, window capture") << false << "window"
                                             << "E-1" << web << QStringList({"Process Name", "Window Title"});
        QTest::newRow("web, monitor capture") << false << "screen"
                                              << "E-1" << web << QStringList({"Monitor Name", "Monitor Resolution"});
        QTest::newRow("web, region capture")
            << false << "region"
            << "E-1" << web << QStringList({"Monitor Name", "Monitor Resolution", "Region"});
        QTest::newRow("mobile, no capture")
            << true << ""
            << "E-1" << QStringList({"Case Information", "File information", "Mobile Information"}) << QStringList();
        // The case-level summary never carries the capture, even with a trailing separator.
        QTest::newRow("case base path") << false << "window"
                                        << "C-20240101-000000000UTC/"
                                        << QStringList({"Case Information", "File information", "Web Information"})
                                        << QStringList();
    }

    void sessionGroups()
    {
        QFETCH(bool, mobile);
        QFETCH(QString, mode);
        QFETCH(QString, baseName);
        QFETCH(QStringList, groups);
        QFETCH(QStringList, screenKeys);
        QTemporaryDir dir;
        if (baseName.endsWith('/'))
            QVERIFY(QDir().mkpath(dir.filePath(baseName)));
        SessionInfo session("D6.4.6110.4", "2026.11.21");
        session.setCaseId("C-20240101-000000000UTC");
        session.setAcquisitionType("Web Acquisition");
        session.setEvidenceId("E-20240101-000000001UTC");
        // Both a window and a monitor: the window wins.
        session.setScreenCaptureDetails(mode, "proc", "title", "HDMI-1", "1920x1080", "10,20,300,200");
        if (mode == "window")
            session.setProperty("screenCaptureMonitorName", "HDMI-1");

        const FileInfo info;
        const QString summary = info.saveSummaryJson(dir.filePath(baseName), QString(), &session, true,
                                                     "https://example.test/", "example.test", {}, {}, mobile);
        QCOMPARE(summary, dir.filePath(baseName) + "-summary.json");
        const QJsonObject document = readJson(summary);
        QCOMPARE(document.keys(), groups);
        QCOMPARE(document.value("Screen Information").toObject().keys(), screenKeys);
        if (screenKeys.contains("Region"))
            QCOMPARE(document.value("Screen Information").toObject().value("Region").toObject(),
                     QJsonObject({{"Left", 10}, {"Top", 20}, {"Width", 300}, {"Height", 200}}));
        const QJsonObject caseInformation = document.value("Case Information").toObject();
        QCOMPARE(caseInformation.value("Evidence made by").toString(), " "); // empty name and surname
        QCOMPARE(caseInformation.value("Case ID").toString(), "C-20240101-000000000UTC");
        QCOMPARE(caseInformation.value("Acquisition type").toString(), "Web Acquisition");
        if (mobile)
            QCOMPARE(document.value("Mobile Information").toObject(),
                     QJsonObject({{"Device ID", "https://example.test/"}}));
        else
            QCOMPARE(document.value("Web Information").toObject(),
                     QJsonObject({{"Domain", "example.test"}, {"URL", "https://example.test/"}, {"Video URL", ""}}));
    }

    // A report is hashed when the summary is written; a missing one gives empty facts.
    void reportInformation()
    {
        QTemporaryDir dir;
        const QString report = dir.filePath("report.pdf");
        QVERIFY(DigestTools::writeRandomFile(report, 4096));
        const FileInfo info;
        QJsonObject document =
            readJson(info.saveSummaryJson(dir.filePath("a"), report, nullptr, false, {}, {}, {}, {}, false));
        QJsonObject reportInformation = document.value("Report information").toObject();
        QCOMPARE(reportInformation.value("SHA2_256 HASH").toString(), DigestTools::sha256sum(report));
        QCOMPARE(reportInformation.value("File Size (in bytes)").toString(), "4096");
        QVERIFY(!reportInformation.contains("File Mime Type"));

        document = readJson(
            info.saveSummaryJson(dir.filePath("a"), dir.filePath("none.pdf"), nullptr, false, {}, {}, {}, {}, false));
        reportInformation = document.value("Report information").toObject();
        QCOMPARE(reportInformation.value("File Size (in bytes)").toString(), "0");
        QCOMPARE(reportInformation.value("File Size (in MB)").toString(), "0.00MB");
        QCOMPARE(reportInformation.value("MD5 HASH").toString(), QString());
    }

    void readBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("file.bin");
        QVERIFY(DigestTools::writeRandomFile(path, 2000));
        FileInfo written{QFileInfo(path), nullptr};
        written.setBirthTimeUTC(QDateTime(QDate(2024, 1, 31), QTime(23, 59, 59, 123), Qt::UTC));
        written.saveSummaryJson(dir.filePath("base"), QString(), nullptr, false, {}, {}, {}, {}, false);

        const FileInfo read(dir.filePath("base"), nullptr);
        QCOMPARE(read.fileName(), "file.bin");
        QCOMPARE(read.filePath(), QString());
        QCOMPARE(read.size(), qint64(2000));
        QCOMPARE(read.birthTimeUTC(), written.birthTimeUTC());
        QCOMPARE(read.hashInfo()->md5(), written.hashInfo()->md5());
        QCOMPARE(read.hashInfo()->sha2_256(), written.hashInfo()->sha2_256());
        QCOMPARE(read.hashInfo()->sha3_256(), written.hashInfo()->sha3_256());
        QVERIFY(read.blockChain()->rawResult().isEmpty());
    }

    void readBackDamaged()
    {
        QTemporaryDir dir;
        QFile damaged(dir.filePath("base-summary.json"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(R"json({"File information": {"File Size (in bytes)": "12x", "MD5 HASH": 5}})json");
        damaged.close();
        QFile stamp(dir.filePath("base") + BlockChain::RawFileSuffix);
        QVERIFY(stamp.open(QIODevice::WriteOnly));
        stamp.write(R"({"transaction": "t1"})");
        stamp.close();

        const FileInfo read(dir.filePath("base"), nullptr);
        QCOMPARE(read.size(), qint64(0));
        QCOMPARE(read.hashInfo()->md5(), QString());
        QCOMPARE(read.birthTimeUTC(), QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
        QCOMPARE(read.blockChain()->rawResult().value("transaction").toString(), "t1");

        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^FileInfo::FileInfo COnstructor file not found "));
        const FileInfo missing(dir.filePath("other"), nullptr);
        QCOMPARE(missing.fileName(), QString());
    }

    void setters()
    {
        FileInfo info;
        QSignalSpy nameSpy(&info, &FileInfo::fileNameChanged);
        QSignalSpy sizeSpy(&info, &FileInfo::sizeChanged);
        info.setFilePath("/a/b/c.txt");
        info.setFilePath("/a/b/c.txt");
        QCOMPARE(info.fileName(), "c.txt");
        QCOMPARE(nameSpy.count(), 1);
        info.setSize(5);
        info.setSize(5);
        QCOMPARE(sizeSpy.count(), 2); // always signalled
        QTest::ignoreMessage(QtCriticalMsg, "FileInfo::setHashInfo is implemented");
        QVERIFY(info.setProperty("hashInfo", QVariant::fromValue<HashInfo*>(nullptr)));
        QVERIFY(info.hashInfo() != nullptr);
    }
};

QTEST_GUILESS_MAIN(TestFileInfo)
#include "tst_fileinfo.moc"
