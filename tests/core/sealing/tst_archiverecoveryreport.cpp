// The packaging problem report: issues, document and local copy.

#include "core/archive/ArchiveRecoveryReport.h"
#include "tests/core/archive/ArchiveTestUtil.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace ArchiveTest;

namespace {

// Collects the text of each warning that capture() sees while a test runs. A Qt message handler is
// a plain function without a context argument, so the list lives at file scope. init() empties it,
// which makes warnings.first() the first warning of the running test.
QStringList warnings;

// Keeps warnings only; messages of other types are dropped here and not passed on to an earlier
// handler.
void capture(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        warnings << message;
}

} // namespace

class TestArchiveRecoveryReport : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        warnings.clear();
        qInstallMessageHandler(capture);
    }
    // Runs after a failed test too, and a null handler gives message output back to Qt's default
    // handler.
    void cleanup() { qInstallMessageHandler(nullptr); }

    void emptyReportDocument()
    {
        QTemporaryDir dir;
        ArchiveRecoveryReport report;
        report.root = dir.path();
        QVERIFY(report.saveCopy());
        // A report without issues counts as saved, but no file is created for it.
        QVERIFY(QDir(dir.path()).isEmpty());
        const QByteArray json = report.toJson();
        const QJsonObject document = QJsonDocument::fromJson(json).object();
        // QJsonObject keeps its keys sorted, so the expected names are in alphabetical order and
        // not in the order of insertion.
        QCOMPARE(document.keys(), QStringList({"description", "issues", "previousAttempts", "schemaVersion"}));
        // Pins the length of the description, so a rewording that changes its length has to change
        // this number too.
        QCOMPARE(document.value("description").toString().size(), 263);
        QCOMPARE(document.value("schemaVersion").toInt(), 1);
        QVERIFY(document.value("issues").toArray().isEmpty());
        QVERIFY(json.startsWith("{\n    \"description\": "));
    }

    void issuesKeepOrderAndFields()
    {
        ArchiveRecoveryReport report;
        report.root = QStringLiteral("/data/case/A-1");
        report.add("hashing", "/data/case/A-1/Evidences/x.png", "Permission denied", "hash-unavailable");
        report.add("enumeration", "/data/case/other/y", "gone", "omitted");
        // The same issue twice gives two entries: nothing is merged, hence the size of 3.
        report.add("enumeration", "/data/case/other/y", "gone", "omitted");
        QCOMPARE(report.issues.size(), 3);
        const QJsonObject first = report.issues.at(0).toObject();
        QCOMPARE(first.keys(), QStringList({"action", "archivePath", "reason", "sourcePath", "stage", "timeUtc"}));
        QCOMPARE(first.value("archivePath").toString(), QStringLiteral("Evidences/x.png"));
        QCOMPARE(first.value("action").toString(), QStringLiteral("hash-unavailable"));
        // UTC with exactly three digits of milliseconds and a closing Z, such as
        // 2024-05-01T09:30:00.125Z.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$"))
                    .match(first.value("timeUtc").toString())
                    .hasMatch());
        // A source outside the root keeps a relative path: from /data/case/A-1 to
        // /data/case/other/y it is ../other/y.
        QCOMPARE(report.issues.at(1).toObject().value("archivePath").toString(), QStringLiteral("../other/y"));
        QCOMPARE(report.issues.at(2).toObject().value("stage"), report.issues.at(1).toObject().value("stage"));
        QCOMPARE(warnings.first(), QStringLiteral("Acquisition packaging issue: hashing path: "
                                                  "/data/case/A-1/Evidences/x.png action: hash-unavailable reason: "
                                                  "Permission denied"));

        // Without a root no archive path can be derived, so it reads as empty, and saveCopy()
        // still reports success although an issue is held.
        ArchiveRecoveryReport rootless;
        rootless.add("hashing", "/x/y", "r", "omitted");
        QCOMPARE(rootless.issues.at(0).toObject().value("archivePath").toString(), QString());
        QVERIFY(rootless.saveCopy());
    }

    void saveCopyReplacesAndRefusesLinks()
    {
        QTemporaryDir dir;
        const QString copy = dir.filePath(ArchiveRecoveryReport::FileName);
        ArchiveRecoveryReport report;
        report.root = dir.path();
        report.add("source-open", dir.filePath("a"), "r", "omitted");
        QVERIFY(report.saveCopy());
        QCOMPARE(readFile(copy), report.toJson());
        report.add("source-open", dir.filePath("b"), "r", "omitted");
        QVERIFY(report.saveCopy());
        QCOMPARE(readFile(copy), report.toJson());

        // A link at the place of the copy must make saveCopy() fail, whether its target exists or
        // not. The link has to stay a link, and nothing may be written through it.
        for (const bool dangling : {false, true}) {
            QTemporaryDir linked;
            const QString target = linked.filePath(dangling ? "missing" : "target");
            if (!dangling)
                QVERIFY(writeFile(target, "target"));
            QVERIFY(QFile::link(target, linked.filePath(ArchiveRecoveryReport::FileName)));
            report.root = linked.path();
            QVERIFY(!report.saveCopy());
            QVERIFY(QFileInfo(linked.filePath(ArchiveRecoveryReport::FileName)).isSymLink());
            // In the dangling case this shows that saving did not create the target by following
            // the link.
            QCOMPARE(QFileInfo::exists(target), !dangling);
            if (!dangling)
                QCOMPARE(readFile(target), QByteArray("target"));
        }
    }
};

QTEST_GUILESS_MAIN(TestArchiveRecoveryReport)
#include "tst_archiverecoveryreport.moc"
