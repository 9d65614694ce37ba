// Audit records: format, identifiers and the audited removal.

#include "core/logging/MessageLog.h"
#include "core/sealing/ActionAudit.h"
#include "tests/core/archive/ArchiveTestUtil.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace ArchiveTest;

namespace {

// Runs the audit writer and the audited removal and reads back what they log through Qt's message
// handler. capture keeps the matching messages in a list shared by the tests, records() turns them
// into JSON objects, and the tests compare those with the state left on disk. init() empties the
// list and installs capture before a test, and cleanup() takes the handler away again. The test of
// the log switch swaps in a second handler for a moment, one that passes the message through
// MessageLog as a program would.
QStringList captured;

void capture(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Type and prefix must both match, so other messages logged during a test do not disturb the
    // record counts checked later.
    if (type == QtInfoMsg && message.startsWith(QLatin1String("ActionAudit ")))
        captured << message;
}

// The lines that a program's message handler writes, with the log switch off.
QList<QByteArray> handled;

void handleAsAProgram(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // An empty line means that MessageLog dropped the message, so the list ends up with just what
    // would have been written.
    const QByteArray line = MessageLog::line(type, context, message);
    if (!line.isEmpty())
        handled << line;
}

QList<QJsonObject> records()
{
    // The prefix "ActionAudit " is 12 characters long, 11 letters and a space, so mid(12) starts
    // at the opening brace. Text that is not valid JSON becomes an empty object, and the field
    // comparisons then fail.
    QList<QJsonObject> result;
    for (const QString& line : captured)
        result << QJsonDocument::fromJson(line.mid(12).toUtf8()).object();
    return result;
}

// The three ids share one shape and differ in the leading letter, which decides the key that ids()
// files them under.
const QString CaseId = QStringLiteral("C-20240501-093000125UTC");
const QString AcqId = QStringLiteral("A-20240501-093500000UTC");
const QString EvId = QStringLiteral("E-20240501-094000999UTC");

} // namespace

class TestActionAudit : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The list outlives a single test; without this, the checks for exactly one or two records
        // would also count those of the test before.
        captured.clear();
        qInstallMessageHandler(capture);
    }
    // Passing null restores Qt's default handler, and QtTest calls cleanup() after a failed test
    // too.
    void cleanup() { qInstallMessageHandler(nullptr); }

    void writeFormatsOneCompactLine()
    {
        // The caller's own event, utc and pid are passed in on purpose as wrong values: the
        // writer's must replace them, while zeta and alpha pass through.
        ActionAudit::write(QStringLiteral("storage_remove_requested"),
                           QJsonObject{{"zeta", 1}, {"event", "old"}, {"utc", "old"}, {"pid", -1}, {"alpha", "a b"}});
        QCOMPARE(captured.size(), 1);
        const QString line = captured.first();
        QVERIFY(!line.contains(QLatin1Char('\n')));
        const QString json = line.mid(12);
        // Indented JSON puts a space after the colon; the value "a b" has a space but no colon, so
        // it cannot trip this check.
        QVERIFY(!json.contains(QLatin1String(": ")));
        const QJsonObject record = QJsonDocument::fromJson(json.toUtf8()).object();
        QCOMPARE(record.value("event").toString(), QStringLiteral("storage_remove_requested"));
        QCOMPARE(record.value("pid").toInteger(), QCoreApplication::applicationPid());
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$"))
                    .match(record.value("utc").toString())
                    .hasMatch());
        // Keys in ascending order.
        QVERIFY(json.indexOf("\"alpha\"") < json.indexOf("\"event\""));
        // Together with the line above this fixes the order alpha, event, pid, utc, zeta, although
        // the object was given with zeta first.
        QVERIFY(json.indexOf("\"pid\"") < json.indexOf("\"utc\"") &&
                json.indexOf("\"utc\"") < json.indexOf("\"zeta\""));
    }

    // The log switch drops information of the program's other categories; a
    // removal's or a command's audit line is its only trace, so it is written
    // whatever the switch says.
    void writtenWithTheLogSwitchOff()
    {
        // The switch stays off for the tests that follow, which does not matter to them because
        // capture never asks MessageLog.
        MessageLog::setPolicy(MessageLog::Policy{});
        MessageLog::setLogging(false);
        handled.clear();
        qInstallMessageHandler(handleAsAProgram);
        // This message has to vanish: a count of one below then proves both that the switch works
        // and that the audit line gets past it.
        qInfo() << "dropped with the switch off";
        ActionAudit::write(QStringLiteral("case_file_removed"), QJsonObject{{"fileName", "a.pdf"}});
        // Put back before the checks, so that nothing logged from here on is added to the handled
        // lines.
        qInstallMessageHandler(capture);
        QCOMPARE(handled.size(), 1);
        QVERIFY2(handled.first().startsWith("Info: ") && handled.first().contains(" ActionAudit {") &&
                     handled.first().contains("\"event\":\"case_file_removed\""),
                 handled.first().constData());
    }

    void ids_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("expected");
        QTest::newRow("case, acquisition, evidence")
            << "/home/u/" + CaseId + "/" + AcqId + "/Evidences/" + EvId + "/x.png"
            << QJsonObject{{"caseId", CaseId}, {"acquisitionId", AcqId}, {"evidenceId", EvId}};
        QTest::newRow("no ids") << "/home/u/data/file.txt" << QJsonObject{};
        QTest::newRow("other letter") << "/x/B-20240501-093000125UTC" << QJsonObject{};
        QTest::newRow("seven digits") << "/x/A-2024050-093000125UTC" << QJsonObject{};
        // An id need not fill its path component: text may follow it, as "-DB.sqlite" does here.
        QTest::newRow("database name") << "/x/" + AcqId + "-DB.sqlite" << QJsonObject{{"acquisitionId", AcqId}};
        // The start of the text and a backslash both count as a boundary before an id, just like a
        // slash.
        QTest::newRow("at the start, backslashes")
            << AcqId + "\\" + EvId << QJsonObject{{"acquisitionId", AcqId}, {"evidenceId", EvId}};
        QTest::newRow("not after a separator") << "/x/xA-20240501-093500000UTC" << QJsonObject{};
        // Both components are acquisition ids, and a key holds one value, so the one deeper in the
        // path is reported.
        QTest::newRow("later id wins") << "/" + AcqId + "/A-20991231-000000000UTC"
                                       << QJsonObject{{"acquisitionId", "A-20991231-000000000UTC"}};
    }

    void ids()
    {
        QFETCH(QString, path);
        QFETCH(QJsonObject, expected);
        QCOMPARE(ActionAudit::ids(path), expected);
    }

    // existed and result are separate facts. A missing path gives false and "absent" in a plain
    // removal, but true and "removed" in a recursive one, with existed false in both. The case
    // where something remains is left to entryThatCannotBeRemoved.
    void removalRecords_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("recursive");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("existed");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<bool>("remaining");
        QTest::newRow("missing file") << "missing" << false << false << false << "absent" << false;
        QTest::newRow("missing folder") << "missing" << true << true << false << "removed" << false;
        QTest::newRow("file") << "file" << false << true << true << "removed" << false;
        // The link's target does not exist, yet existed must be true: the entry itself counts, not
        // what it points to.
        QTest::newRow("dangling link") << "dangling" << false << true << true << "removed" << false;
        QTest::newRow("folder") << "folder" << true << true << true << "removed" << false;
        QTest::newRow("file met by a recursive removal") << "file" << true << true << true << "removed" << false;
        QTest::newRow("link to a folder, recursive") << "dirlink" << true << true << true << "removed" << false;
    }

    void removalRecords()
    {
        QFETCH(QString, kind);
        QFETCH(bool, recursive);
        QFETCH(bool, result);
        QFETCH(bool, existed);
        QFETCH(QString, outcome);
        QFETCH(bool, remaining);
        QTemporaryDir dir;
        // The path carries a case id and an acquisition id, so the records must show both, and its
        // last component doubles as the expected artifact name.
        const QString path = dir.filePath(CaseId + "/" + AcqId);
        QVERIFY(QDir().mkpath(dir.filePath(CaseId)));
        QVERIFY(writeFile(dir.filePath("keep/inside.txt"), "keep"));
        if (kind == "file")
            QVERIFY(writeFile(path, "x"));
        if (kind == "dangling")
            QVERIFY(QFile::link(dir.filePath("nowhere"), path));
        if (kind == "folder")
            QVERIFY(writeFile(path + "/sub/f.txt", "x"));
        if (kind == "dirlink")
            QVERIFY(QFile::link(dir.filePath("keep"), path));

        QCOMPARE(ActionAudit::remove(path, QStringLiteral("test_reason"), recursive, QStringLiteral("program")),
                 result);
        // One record is written before the removal and one after it, so an interrupted removal
        // would still leave its request in the log.
        const QList<QJsonObject> written = records();
        QCOMPARE(written.size(), 2);
        const QJsonObject requested = written.at(0);
        const QJsonObject finished = written.at(1);
        QCOMPARE(requested.value("event").toString(), QStringLiteral("storage_remove_requested"));
        QCOMPARE(finished.value("event").toString(), QStringLiteral("storage_remove_finished"));
        for (const QJsonObject& record : written) {
            QCOMPARE(record.value("caseId").toString(), CaseId);
            QCOMPARE(record.value("acquisitionId").toString(), AcqId);
            QCOMPARE(record.value("origin").toString(), QStringLiteral("program"));
            QCOMPARE(record.value("reason").toString(), QStringLiteral("test_reason"));
            QCOMPARE(record.value("artifact").toString(), AcqId);
            QCOMPARE(record.value("recursive").toBool(), recursive);
            QCOMPARE(record.value("existed").toBool(), existed);
            // The field depends on the two flags and not on the kind of entry: a plain file
            // removed recursively has it too, a folder that was missing does not.
            QCOMPARE(record.contains("containedAcquisitions"), existed && recursive);
        }
        QVERIFY(!requested.contains("result") && !requested.contains("remaining"));
        QCOMPARE(finished.value("result").toString(), outcome);
        QCOMPARE(finished.value("remaining").toBool(), remaining);
        // What a link pointed to is never touched.
        QCOMPARE(readFile(dir.filePath("keep/inside.txt")), QByteArray("keep"));
    }

    void containedAcquisitionsOncePerId()
    {
        QTemporaryDir dir;
        const QString caseFolder = dir.filePath(CaseId);
        QVERIFY(QDir().mkpath(caseFolder + "/" + AcqId));
        // The folder and this archive carry the same id and must yield one entry. "A-notanid" has
        // the letter but not the digits, and the database is named after the case.
        QVERIFY(writeFile(caseFolder + "/" + AcqId + "-archive.zip", "zip"));
        QVERIFY(writeFile(caseFolder + "/A-notanid", "x"));
        QVERIFY(writeFile(caseFolder + "/" + CaseId + "-DB.sqlite", "db"));
        QVERIFY(ActionAudit::remove(caseFolder, QStringLiteral("case_delete"), true, QStringLiteral("program")));
        const QList<QJsonObject> written = records();
        QCOMPARE(written.size(), 2);
        // The list is checked in the first record, written while the folder could still be read.
        QCOMPARE(written.at(0).value("containedAcquisitions").toArray(), QJsonArray({AcqId}));
        QVERIFY(!QFileInfo::exists(caseFolder));
    }

    void entryThatCannotBeRemoved()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("victim");
        QVERIFY(writeFile(folder + "/a.txt", "a"));
        QVERIFY(writeFile(folder + "/locked/b.txt", "b"));
        // Deleting a file needs write permission on its folder, so b.txt is protected by the mode
        // of "locked" and not by its own.
        QVERIFY(QFile::setPermissions(folder + "/locked", QFile::ReadOwner | QFile::ExeOwner));
        bool result = true;
        {
            UnreadableScope noOverride;
            // A plain removal has to fail first. If this process could ignore the mode, as root
            // normally can, the audited removal would succeed and the test would prove nothing.
            QVERIFY(!QFile::remove(folder + "/locked/b.txt"));
            result = ActionAudit::remove(folder, QStringLiteral("cleanup"), true, QStringLiteral("program"));
        }
        // Restored before the checks, since a failing QVERIFY returns at once and the temporary
        // folder could then not be deleted.
        QFile::setPermissions(folder + "/locked", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!result);
        const QJsonObject finished = records().last();
        QCOMPARE(finished.value("result").toString(), QStringLiteral("failed"));
        QVERIFY(finished.value("remaining").toBool());
        // One entry that resists does not spare the others: a "failed" removal may already have
        // deleted part of the folder.
        QVERIFY(!QFileInfo::exists(folder + "/a.txt"));
        QVERIFY(QFileInfo::exists(folder + "/locked/b.txt"));
    }
};

QTEST_GUILESS_MAIN(TestActionAudit)
#include "tst_actionaudit.moc"
