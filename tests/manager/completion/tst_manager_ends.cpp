// The real case manager and browser when the case manager ends during an
// acquisition, and when its window is closed by the desktop. Killed while its
// browser works, the case manager leaves nothing unsealed without a word: the
// browser notices at once, records it, ends its session in order, and the
// case manager's next start seals the acquisition as interrupted, with its
// real name, start, end and size, its chain of custody, completion and report
// saying so and why. Asked to end (SIGTERM, or its window destroyed by another
// client) while the browser works, it ends the session from outside, seals the
// acquisition and exits 0; idle, it exits 0 on SIGTERM and on every close of
// its window by the window manager (a task bar's close, Alt+F4, xdotool
// windowclose), never running on without a window.

#include "core/records/Acquisition.h"
#include "manager/control/SessionProcesses.h"
#include "manager/launch/AcquisitionRunRecord.h"
#include "shared/startupchannel/AcquisitionStartupProtocol.h"
#include "tests/core/sealing/SealingTestSupport.h"
#include "tests/support/CustodyRows.h"
#include "tests/support/LoopbackSite.h"
#include "tests/support/PolledWait.h"
#include "tests/support/SoftwareSceneGraph.h"
#include "tests/support/SqliteProgram.h"
#include "tests/support/StandinServer.h"
#include "tests/support/TestSupport.h"
#include "tests/support/X11TestSupport.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <csignal>
#include <unistd.h>

namespace {

const QString EndsDomain = QStringLiteral("standin.test");
// Beyond the start of both programs on two busy cores.
constexpr int SessionRunsWithinMs = 240000;
constexpr int DownloadBeginsWithinMs = 60000;
constexpr int SealedWithinMs = 240000;
constexpr int EndsWithinMs = 120000;

// The rows of the chain of custody, oldest first: "<milliseconds>|<description>".
QStringList custodyRows(const QString& database)
{
    return SqliteProgram::run(database,
                              QStringLiteral("SELECT TimeStamp_UTC || '|' || Event_Description FROM ChainOfCustody "
                                             "ORDER BY ID;"))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList rowsStartingWith(const QStringList& rows, const QString& start)
{
    QStringList found;
    for (const QString& row : rows) {
        if (row.section(QLatin1Char('|'), 1).startsWith(start))
            found.append(row);
    }
    return found;
}

qint64 rowTime(const QString& row)
{
    return row.section(QLatin1Char('|'), 0, 0).toLongLong();
}

// One home folder with its stand-in; the case manager started there, as often
// as a case asks, unattended (an automated web acquisition) or not.
struct EndsRun
{
    QTemporaryDir home;
    StandinServer standin;
    QProcess manager;
    QString automation;

    // With `capture` the acquisition records the system's traffic and its HAR,
    // through Debian's tshark or, with `refused`, a stand-in that refuses as
    // tshark refuses a user without capture rights (as root too); it opens
    // `page` first, else the stand-in's start page.
    bool prepare(QString* error, bool capture = false, bool refused = false, const QString& page = QString())
    {
        if (!SealingTest::startServices(home.path(), standin, error) ||
            !SealingTest::addManagerServices(home.path(), standin, EndsDomain))
            return false;
        QString tshark = QStringLiteral("/usr/bin/tshark");
        if (refused) {
            tshark = home.filePath(QStringLiteral("refusing-tshark"));
            // It answers the version query of the acquisition's meta at once.
            if (!TestSupport::writeBytes(tshark,
                                         "#!/bin/sh\n[ \"$1\" = -v ] && { echo 'TShark (Wireshark) 4.0'; exit 0; }\n"
                                         "echo \"Capturing on 'any'\" >&2\n"
                                         "echo 'tshark: You do not have permission to capture on device "
                                         "\"any\".' >&2\necho '(socket: Operation not permitted)' >&2\nexit 2\n") ||
                !QFile(tshark).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
                return false;
        }
        const QString config = home.filePath(EndsDomain + QStringLiteral("/config"));
        QDir().mkpath(config);
        QFile marker(config + QStringLiteral("/wireshark_dontshow"));
        automation = home.filePath(QStringLiteral("automation.json"));
        return SealingTest::writeJson(
                   config + QStringLiteral("/config.json"),
                   {{QStringLiteral("configuration"),
                     QJsonObject{
                         {QStringLiteral("general"), QJsonObject{{QStringLiteral("logEnabled"), true},
                                                                 {QStringLiteral("max_acquisition_time_minutes"), 10}}},
                         {QStringLiteral("network.tshark"),
                          QJsonObject{{QStringLiteral("enabled"), true}, {QStringLiteral("unix"), tshark}}},
                         {QStringLiteral("browser.general"),
                          QJsonObject{
                              {QStringLiteral("initialpage"), page.isEmpty() ? standin.url().toString() : page}}}}}}) &&
               marker.open(QIODevice::WriteOnly) &&
               SealingTest::writeJson(automation, {{QStringLiteral("acquisitionName"), QStringLiteral("Automated")},
                                                   {QStringLiteral("autoAcquisition"), false},
                                                   {QStringLiteral("networkTraffic"), capture},
                                                   {QStringLiteral("applicationNetworkHar"), capture},
                                                   {QStringLiteral("autoAcquisitionURL"), standin.url().toString()}});
    }

    bool start(bool automated)
    {
        QProcessEnvironment environment = TestSupport::programEnvironment(home.path());
        TestSupport::useSoftwareSceneGraph(environment);
        QDir().mkpath(home.filePath(QStringLiteral("tmp")));
        environment.insert(QStringLiteral("TMPDIR"), home.filePath(QStringLiteral("tmp")));
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.insert(QStringLiteral("QUORVEX_SERVICES_FILE"), home.filePath(QStringLiteral("services.json")));
        TestSupport::signInInvestigator(environment);
        manager.setProcessEnvironment(environment);
        manager.setProcessChannelMode(QProcess::ForwardedChannels);
        QStringList arguments{QStringLiteral("SKIP_HDD_CHECK")};
        if (automated)
            arguments.append(QStringLiteral("AUTOMATE=") + automation);
        manager.start(TestSupport::binDir() + QStringLiteral("/quorvex"), arguments);
        return manager.waitForStarted();
    }

    ~EndsRun()
    {
        if (manager.state() != QProcess::NotRunning) {
            manager.kill();
            manager.waitForFinished();
        }
        // A browser that outlived a failed case.
        for (const QString& path : runRecords()) {
            const AcquisitionRunRecord::Entry entry = record(path);
            if (entry.browserPid > 0)
                SessionProcesses::end({entry.browserPid, entry.browserStartTicks}, 2000, 2000);
        }
        TestSupport::failOnViewWarnings(home.path());
    }

    QString data() const { return home.filePath(EndsDomain); }
    QStringList runRecords() const { return TestSupport::filesBelow(data(), QStringLiteral("A-*-run.json")); }
    // The acquisition of the folder is sealed and no run record is left.
    bool waitForSealed(const QString& acquisitionFolder) const
    {
        return TestSupport::pollUntil(
            [&] {
                return QFileInfo::exists(acquisitionFolder + QStringLiteral("-summary.json")) && runRecords().isEmpty();
            },
            SealedWithinMs, 500);
    }

    static AcquisitionRunRecord::Entry record(const QString& path)
    {
        const QString name = QFileInfo(path).fileName();
        return AcquisitionRunRecord::read(path, QFileInfo(QFileInfo(path).path()).fileName(),
                                          name.chopped(int(qstrlen(AcquisitionRunRecord::Suffix))));
    }

    // The lines of the main log (or of the logs of the pattern) that hold the text.
    QStringList logLines(const QString& text, const char* pattern = "*-main-log.txt") const
    {
        QStringList found;
        for (const QString& line : log(pattern).split(QLatin1Char('\n'))) {
            if (line.contains(text))
                found.append(line);
        }
        return found;
    }

    QString log(const char* pattern = "*-main-log.txt") const
    {
        QString text;
        for (const QString& file : TestSupport::filesBelow(data() + QStringLiteral("/log"), pattern))
            text += QString::fromUtf8(TestSupport::readBytes(file));
        return text;
    }

    QString browserLog() const
    {
        QString text;
        for (const QString& file : TestSupport::filesBelow(data() + QStringLiteral("/log"), "*-browser-log.txt"))
            text += QString::fromUtf8(TestSupport::readBytes(file));
        return text;
    }

    // The record of the running acquisition, once its browser's session runs:
    // its chain of custody has the rows of the session's start.
    AcquisitionRunRecord::Entry waitForSession()
    {
        AcquisitionRunRecord::Entry running;
        TestSupport::pollUntil(
            [&] {
                const QStringList records = runRecords();
                if (records.size() != 1)
                    return false;
                running = record(records.first());
                const QStringList databases =
                    TestSupport::filesBelow(data(), running.acquisitionId + QStringLiteral("-DB.sqlite"));
                return running.state == AcquisitionRunRecord::Entry::State::Present && running.browserPid > 0 &&
                       databases.size() == 1 && custodyRows(databases.first()).size() >= 5;
            },
            SessionRunsWithinMs, 500);
        return running;
    }

    QString caseFolder(const QString& caseId) const
    {
        const QStringList folders = TestSupport::filesBelow(data(), caseId + QStringLiteral("-DB.sqlite"));
        return folders.size() == 1 ? QFileInfo(folders.first()).path() : QString();
    }
};

bool sessionEnded(const AcquisitionRunRecord::Entry& entry)
{
    return SessionProcesses::members({entry.browserPid, entry.browserStartTicks}).isEmpty();
}

// The sealed acquisition: its archive unpacked, its chain of custody and meta.
struct Sealed
{
    QString archive;
    QString unpacked;
    QString database;
    QString report;
};

Sealed unpackSealed(const QString& home, const QString& caseFolder, const QString& acquisitionId)
{
    Sealed sealed;
    sealed.archive = caseFolder + QLatin1Char('/') + acquisitionId + QStringLiteral("-archive.zip");
    sealed.report = caseFolder + QLatin1Char('/') + acquisitionId + QStringLiteral("-report.pdf");
    sealed.unpacked = home + QStringLiteral("/unpacked-") + acquisitionId;
    int code = -1;
    TestSupport::runMerged(
        QStringLiteral("7zz"),
        {QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-o") + sealed.unpacked, sealed.archive}, &code);
    if (code == 0)
        sealed.database =
            TestSupport::filesBelow(sealed.unpacked, acquisitionId + QStringLiteral("-DB.sqlite")).value(0);
    return sealed;
}

} // namespace

class TestManagerEnds : public QObject
{
    Q_OBJECT

    TestSupport::WindowManager m_windowManager;

private slots:
    void initTestCase() { QUORVEX_START_WINDOW_MANAGER(m_windowManager); }

    void cleanupTestCase() { m_windowManager.stop(); }

    // The record holds what the sealing needs of a running acquisition and gives
    // it back whole; a secret never goes into it, and an option that the
    // acquisition does not record stays unrecorded.
    void runRecordGivesBackTheAcquisition()
    {
        QTemporaryDir folder;
        Acquisition running;
        running.setUid(QStringLiteral("A-20270102-101010101UTC"));
        running.setName(QStringLiteral("Shop \u00e4 \u0645\u062a\u062c\u0631"));
        running.setComment(QStringLiteral("line one\nline two"));
        running.setType(2);
        running.setMailServer(QStringLiteral("imap.example.test"));
        running.setMailPort(993);
        running.setDoVideoRecording(true);
        running.setDoNetworkTraffic(true);
        running.setCookieConsentAction(2);
        running.setSecureDownloadPassword(QStringLiteral("secret-of-the-download"));
        running.setSecureDownloadRecorded(false);
        running.setStartedAt(QDateTime::fromMSecsSinceEpoch(1798903260533, QTimeZone::utc()));
        running.Meta.insert(QStringLiteral("ProxyRoute"), QStringLiteral("Disabled"));
        const QString path = AcquisitionRunRecord::path(folder.path(), running.uid());
        AcquisitionRunRecord::Entry written =
            AcquisitionRunRecord::describe(running, QStringLiteral("C-1"), AcquisitionRunRecord::Stage::Running, 4242,
                                           981234, QStringLiteral("127.0.0.1"));
        // What the case manager knew of the capture.
        written.captureNotes = {QStringLiteral("PCAP Warning: late"), QStringLiteral("PCAP Warning: \u0645")};
        written.captureFailure = {QDateTime::fromMSecsSinceEpoch(1798903261789, QTimeZone::utc()),
                                  QStringLiteral("tshark ended with exit code 2: \"any\""), true};
        QString error;
        QVERIFY2(AcquisitionRunRecord::write(path, written, &error), qPrintable(error));
        QVERIFY(!TestSupport::readBytes(path).contains("secret-of-the-download"));
        const AcquisitionRunRecord::Entry read = AcquisitionRunRecord::read(path, QStringLiteral("C-1"), running.uid());
        QCOMPARE(read.state, AcquisitionRunRecord::Entry::State::Present);
        QCOMPARE(read.browserPid, 4242);
        QCOMPARE(read.browserStartTicks, quint64(981234));
        QCOMPARE(read.publicAddress, QStringLiteral("127.0.0.1"));
        QCOMPARE(read.captureNotes, written.captureNotes);
        QCOMPARE(read.captureFailure.time, written.captureFailure.time);
        QCOMPARE(read.captureFailure.reason, written.captureFailure.reason);
        QVERIFY(read.captureFailure.captured);
        // A sealed one gives back what its completion showed.
        written.stage = AcquisitionRunRecord::Stage::Sealed;
        written.completion = {QStringLiteral("/cases/C-1/A-1-archive.zip"), QStringLiteral("A-1.errors.txt"), true,
                              QStringLiteral("first\nsecond\n")};
        QVERIFY2(AcquisitionRunRecord::write(path, written, &error), qPrintable(error));
        const AcquisitionRunRecord::Entry sealedRead =
            AcquisitionRunRecord::read(path, QStringLiteral("C-1"), running.uid());
        QCOMPARE(sealedRead.stage, AcquisitionRunRecord::Stage::Sealed);
        QVERIFY(sealedRead.completion == written.completion);
        Acquisition sealed;
        AcquisitionRunRecord::applyTo(read, &sealed);
        for (const QString& name : AcquisitionRunRecord::recordedProperties()) {
            if (name != QLatin1String("secureDownload"))
                QCOMPARE(sealed.property(name.toLatin1().constData()), running.property(name.toLatin1().constData()));
        }
        QCOMPARE(sealed.startedAt(), running.startedAt());
        QCOMPARE(sealed.Meta, running.Meta);
        QVERIFY(!sealed.secureDownloadRecorded());
        QVERIFY(sealed.secureDownloadPassword().isEmpty());
    }

    // What is not the record of that acquisition is never taken for one.
    void runRecordRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("kind"); // "file", "link" or "folder"
        QTest::addColumn<int>("state");
        const QByteArray good =
            R"({"format":"1","caseId":"C-1","acquisitionId":"A-1","stage":"running","browserPid":"11",)"
            R"("browserStartTicks":"2","startedAtMs":"3","publicAddress":"","acquisition":{"name":"x"},"meta":{}})";
        const int invalid = int(AcquisitionRunRecord::Entry::State::Invalid);
        const int unreadable = int(AcquisitionRunRecord::Entry::State::Unreadable);
        QTest::newRow("the record") << good << "file" << int(AcquisitionRunRecord::Entry::State::Present);
        QTest::newRow("another case") << QByteArray(good).replace("C-1", "C-2") << "file" << invalid;
        QTest::newRow("another acquisition") << QByteArray(good).replace("\"A-1\"", "\"A-2\"") << "file" << invalid;
        QTest::newRow("unknown stage") << QByteArray(good).replace("running", "paused") << "file" << invalid;
        QTest::newRow("option of another type") << QByteArray(good).replace("\"x\"", "7") << "file" << invalid;
        QTest::newRow("unknown option") << QByteArray(good).replace("\"name\"", "\"objectName\"") << "file" << invalid;
        QTest::newRow("an option's name with a NUL")
            << QByteArray(good).replace("\"name\"", "\"name\\u0000x\"") << "file" << invalid;
        QTest::newRow("the download's secret")
            << QByteArray(good).replace("\"name\"", "\"secureDownloadPassword\"") << "file" << invalid;
        QTest::newRow("a negative process") << QByteArray(good).replace("\"11\"", "\"-11\"") << "file" << invalid;
        QTest::newRow("a capture failure without its time")
            << QByteArray(good).replace("\"meta\":{}", "\"meta\":{},\"capture\":{\"failure\":{\"reason\":\"r\","
                                                       "\"captured\":false}}")
            << "file" << invalid;
        QTest::newRow("a capture note not a text")
            << QByteArray(good).replace("\"meta\":{}", "\"meta\":{},\"capture\":{\"notes\":[1]}") << "file" << invalid;
        QTest::newRow("sealed without its completion")
            << QByteArray(good).replace("running", "sealed") << "file" << invalid;
        QTest::newRow("not JSON") << QByteArray("{") << "file" << invalid;
        QTest::newRow("larger than any record") << QByteArray(300 * 1024, ' ') << "file" << invalid;
        QTest::newRow("a link to the record") << good << "link" << unreadable;
        QTest::newRow("a folder") << QByteArray() << "folder" << unreadable;
    }

    void runRecordRefused()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, kind);
        QFETCH(int, state);
        QTemporaryDir folder;
        const QString path = AcquisitionRunRecord::path(folder.path(), QStringLiteral("A-1"));
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == QLatin1String("link")) {
            QVERIFY(TestSupport::writeBytes(folder.filePath(QStringLiteral("elsewhere.json")), content));
            QVERIFY(QFile::link(folder.filePath(QStringLiteral("elsewhere.json")), path));
        } else {
            QVERIFY(TestSupport::writeBytes(path, content));
        }
        const AcquisitionRunRecord::Entry read =
            AcquisitionRunRecord::read(path, QStringLiteral("C-1"), QStringLiteral("A-1"));
        QCOMPARE(int(read.state), state);
        QCOMPARE(read.problem.isEmpty(), state == int(AcquisitionRunRecord::Entry::State::Present));
    }

    // Killed 12 s into its browser's session, then started again; its packet
    // capture by Debian's tshark (which captures as root) or refused at the
    // start. What the killed case manager knew of the capture (a refusal: when
    // and why) was written where the next start reads it, which says it as a
    // normal sealing does: in the chain of custody, the meta that the details
    // show, the errors file, the completion's warnings and the report.
    void killedWhileTheBrowserWorksSealedAtTheNextStart_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("tshark of the system") << false;
        QTest::newRow("tshark refuses") << true;
    }

    void killedWhileTheBrowserWorksSealedAtTheNextStart()
    {
        QFETCH(bool, refused);
        EndsRun run;
        QString error;
        QVERIFY2(run.prepare(&error, true, refused), qPrintable(error));
        QVERIFY(run.start(true));
        const AcquisitionRunRecord::Entry running = run.waitForSession();
        QVERIFY2(running.state == AcquisitionRunRecord::Entry::State::Present, "the browser's session did not start");
        QCOMPARE(running.properties.value(QStringLiteral("name")).toString(), QStringLiteral("Automated"));
        QVERIFY(running.properties.value(QStringLiteral("doNetworkTraffic")).toBool());
        const QString folder = run.caseFolder(running.caseId);
        QVERIFY(!folder.isEmpty());
        const QString acquisitionFolder = folder + QLatin1Char('/') + running.acquisitionId;
        const QString capture = acquisitionFolder + QStringLiteral("/Artifacts-Network/Local-TShark/") +
                                running.acquisitionId + QStringLiteral(".PCAPNG");
        // As root tshark captures; an ordinary user's capture fails, as the browser is told.
        if (::geteuid() == 0 && !refused)
            QVERIFY2(!TestSupport::processesNaming(capture).isEmpty(), "tshark does not capture");
        QTest::qWait(12000);
        const qint64 killedAt = QDateTime::currentMSecsSinceEpoch();
        ::kill(pid_t(run.manager.processId()), SIGKILL);
        QVERIFY(run.manager.waitForFinished(30000));

        // The browser notices at once, says so in its chain of custody and its
        // errors file, and ends its session in order.
        QVERIFY2(TestSupport::pollUntil([&] { return sessionEnded(running); }, EndsWithinMs, 250),
                 "the browser went on after its case manager ended");
        const QString database =
            acquisitionFolder + QLatin1Char('/') + running.acquisitionId + QStringLiteral("-DB.sqlite");
        const QStringList live = custodyRows(database);
        const QStringList told =
            rowsStartingWith(live, QStringLiteral("Case Manager Ended: the case manager ended at "));
        QCOMPARE(told.size(), 1);
        QVERIFY2(rowTime(told.first()) - killedAt < 10000, qPrintable(told.first()));
        // Handled in order: a warning of the browser's log.
        const QStringList noticed =
            run.logLines(QStringLiteral("Case Manager Ended: the case manager ended at "), "*-browser-log.txt");
        QVERIFY2(!noticed.isEmpty() && noticed.first().startsWith(QLatin1String("Warning: ")),
                 qPrintable(noticed.join('\n')));
        QCOMPARE(rowsStartingWith(live, QStringLiteral("Termination from Outside: The acquisition process was ended "
                                                       "from outside; cause: the case manager ended."))
                     .size(),
                 1);
        const QStringList closed = rowsStartingWith(live, QStringLiteral("Session Closed"));
        QCOMPARE(closed.size(), 1);
        const QByteArray errors = TestSupport::readBytes(acquisitionFolder + QLatin1Char('/') + running.acquisitionId +
                                                         QStringLiteral(".errors.txt"));
        QVERIFY2(errors.contains(told.first().section(QLatin1Char('|'), 1).toUtf8()), errors.constData());
        // No traffic capture runs on: tshark was asked to end as its case manager ended.
        QVERIFY2(
            TestSupport::pollUntil([&] { return TestSupport::processesNaming(capture).isEmpty(); }, EndsWithinMs, 250),
            "the traffic capture went on after its case manager ended");
        // Nothing is sealed yet; the record waits for the next start, with the
        // capture's failure, whose note the errors file holds.
        QVERIFY(!QFileInfo::exists(acquisitionFolder + QStringLiteral("-summary.json")));
        QCOMPARE(run.runRecords().size(), 1);
        const AcquisitionStartupProtocol::CaptureFailure failure = run.record(run.runRecords().first()).captureFailure;
        if (refused)
            QVERIFY2(failure.reason.startsWith(QLatin1String("tshark ended with exit code 2: You do not have "
                                                             "permission to capture on device")),
                     qPrintable(failure.reason));
        const bool failed = failure.time.isValid();
        const QString failureNote = failed ? AcquisitionStartupProtocol::captureFailureNote(failure) : QString();
        if (failed)
            QVERIFY2(errors.contains(failureNote.toUtf8()), errors.constData());

        // The next start seals it as interrupted, before anything else.
        QVERIFY(run.start(false));
        QVERIFY2(run.waitForSealed(acquisitionFolder), "the interrupted acquisition was not sealed at the next start");
        const Sealed sealed = unpackSealed(run.home.path(), folder, running.acquisitionId);
        QVERIFY(!sealed.database.isEmpty());
        const QStringList rows = custodyRows(sealed.database);
        // Two programs wrote it, the browser until its session's end and the
        // case manager at its next start: its rows keep the order of time (the
        // packet capture, which ended with the killed case manager, included).
        for (qsizetype row = 1; row < rows.size(); ++row)
            QVERIFY2(rowTime(rows.at(row)) >= rowTime(rows.at(row - 1)),
                     qPrintable(rows.at(row - 1) + QLatin1Char('\n') + rows.at(row)));
        const QString why = QStringLiteral("Interrupted Acquisition: the case manager ended before it sealed the "
                                           "acquisition: it ended while the browser ran, and the browser ended the "
                                           "session in order. The acquisition was sealed as interrupted when the "
                                           "case manager started again, at ");
        QVERIFY2(!rows.isEmpty() && rows.last().section(QLatin1Char('|'), 1).startsWith(why),
                 qPrintable(rows.join('\n')));
        QCOMPARE(rowsStartingWith(rows, QStringLiteral("Case Manager Ended:")).size(), 1);
        // Listed with its name, start, end (its browser's last row, not the
        // sealing) and size.
        const QStringList meta =
            SqliteProgram::run(sealed.database,
                               QStringLiteral("SELECT Name || '|' || CreationTime || '|' || ClosureTime FROM "
                                              "AcquisitionMeta;"))
                .split(QLatin1Char('|'));
        QCOMPARE(meta.value(0), QStringLiteral("Automated"));
        QCOMPARE(meta.value(1).toLongLong(), running.startedAtMs);
        QVERIFY(running.startedAtMs > 0);
        QCOMPARE(meta.value(2).toLongLong(), rowTime(closed.first()));
        QVERIFY(QFileInfo(sealed.archive).size() > 0);
        int code = -1;
        const QString report =
            TestSupport::runMerged(QStringLiteral("pdftotext"), {sealed.report, QStringLiteral("-")}, &code);
        QCOMPARE(code, 0);
        QVERIFY2(report.simplified().contains(why.simplified()), qPrintable(report));
        const QStringList completed =
            run.logLines(QLatin1String("Acquisition completed with warnings: ") + running.acquisitionId);
        QCOMPARE(completed.size(), 1);
        if (failed) {
            QCOMPARE(rowsStartingWith(rows, QStringLiteral("PCAP Error:")).size(), 1);
            QCOMPARE(rowsStartingWith(rows, QStringLiteral("PCAP Error:")).first().section(QLatin1Char('|'), 1),
                     failureNote);
            QCOMPARE(SqliteProgram::run(sealed.database, QStringLiteral("SELECT PCAPFailureTime || '|' || "
                                                                        "PCAPFailureReason FROM AcquisitionMeta;")),
                     QString::number(failure.time.toMSecsSinceEpoch()) + QLatin1Char('|') + failure.reason);
            QVERIFY2(TestSupport::readBytes(sealed.unpacked + QLatin1Char('/') + running.acquisitionId +
                                            QStringLiteral(".errors.txt"))
                         .contains(failureNote.toUtf8()),
                     "the sealed errors file lacks the capture's failure");
            QVERIFY2(completed.first().contains(QLatin1String("PCAP Error: the system network traffic was not "
                                                              "captured; the capture failed at ")),
                     qPrintable(completed.first()));
            // The report's packet capture section says when and why; its
            // warnings name the failure again, beside the interruption.
            const QString simplified = report.simplified();
            QVERIFY2(simplified.contains(QLatin1String("was not captured: the capture failed at ")) &&
                         simplified.contains(QLatin1String("ACQUISITION WARNINGS")) &&
                         simplified.count(QLatin1String("PCAP Error: the system network traffic was not captured; "
                                                        "the capture failed at ")) == 1,
                     qPrintable(simplified));
        } else if (::geteuid() == 0) {
            // tshark ended with its case manager, while the session went on:
            // the capture ended early, never "the entire session".
            const QStringList early = rowsStartingWith(
                rows, QStringLiteral("PCAP Error: the system network traffic capture ended early, at "));
            QCOMPARE(early.size(), 1);
            QVERIFY2(early.first().contains(QLatin1String(": the capture ended as the case manager ended. The network "
                                                          "traffic dump holds only the traffic until then.")),
                     qPrintable(early.first()));
            QVERIFY2(report.simplified().contains(
                         QLatin1String("The network traffic capture of the acquisition session ended early, at")),
                     qPrintable(report));
        }

        // Idle, a signal ends it as its window's close does.
        ::kill(pid_t(run.manager.processId()), SIGTERM);
        QVERIFY(TestSupport::waitForExit(run.manager, EndsWithinMs));
        QCOMPARE(run.manager.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.manager.exitCode(), 0);
    }

    // Killed while its browser downloads a file that is still arriving, then
    // started again: the download's failure, naming what ended the session,
    // is in the sealed chain of custody and errors file, and the sealed
    // records agree with the archive: every file that a row names, and no
    // later row names as removed, is in it with that SHA-256; the files of
    // the download's evidence (its page's picture and summary) are not, and
    // each has its row of removal.
    void killedDuringADownloadSealsItsFailure()
    {
        LoopbackSite site;
        QVERIFY(site.start(QStringLiteral("capture/capture-site.py")));
        // 8 MiB at 160 KiB a second: still arriving when the case manager ends.
        const QString link = site.url(QStringLiteral("/slow-file?name=report.bin&size=8388608")).toString();
        EndsRun run;
        QString error;
        QVERIFY2(run.prepare(&error, false, false,
                             site.url(QStringLiteral("/offer?name=report.bin&size=8388608")).toString()),
                 qPrintable(error));
        QVERIFY(run.start(true));
        const AcquisitionRunRecord::Entry running = run.waitForSession();
        QVERIFY2(running.state == AcquisitionRunRecord::Entry::State::Present, "the browser's session did not start");
        const QString folder = run.caseFolder(running.caseId);
        const QString acquisitionFolder = folder + QLatin1Char('/') + running.acquisitionId;
        const QString database =
            acquisitionFolder + QLatin1Char('/') + running.acquisitionId + QStringLiteral("-DB.sqlite");
        // Once the page's picture and its summary are recorded.
        QString evidenceId;
        QVERIFY2(TestSupport::pollUntil(
                     [&] {
                         for (const QStringList& row : TestSupport::custodyDatabaseRows(database)) {
                             if (row.value(2) == QLatin1String("Evidence summary saved (JSON)") &&
                                 row.value(4).contains(QLatin1String("-Screenshot"))) {
                                 evidenceId = QRegularExpression(QStringLiteral("E-[0-9]{8}-[0-9]{9}UTC"))
                                                  .match(row.value(4))
                                                  .captured();
                                 return true;
                             }
                         }
                         return false;
                     },
                     DownloadBeginsWithinMs, 250),
                 qPrintable(QStringLiteral("the download's evidence did not begin: ") + run.browserLog().right(6000)));
        ::kill(pid_t(run.manager.processId()), SIGKILL);
        QVERIFY(run.manager.waitForFinished(30000));
        QVERIFY2(TestSupport::pollUntil([&] { return sessionEnded(running); }, EndsWithinMs, 250),
                 "the browser went on after its case manager ended");
        QVERIFY(run.start(false));
        QVERIFY2(run.waitForSealed(acquisitionFolder), "the interrupted acquisition was not sealed at the next start");

        const Sealed sealed = unpackSealed(run.home.path(), folder, running.acquisitionId);
        QVERIFY(!sealed.database.isEmpty());
        const QString root = QFileInfo(sealed.database).path();
        const QList<QStringList> rows = TestSupport::custodyDatabaseRows(sealed.database);
        const QString told = QStringLiteral("Capture Error: the downloaded file report.bin (%1) of evidence %2 could "
                                            "not be saved: the session ended before the whole file arrived; cause: "
                                            "the case manager ended.")
                                 .arg(link, evidenceId);
        QStringList errors;
        for (const QStringList& row : rows) {
            if (row.value(2).startsWith(QLatin1String("Capture Error:")))
                errors.append(row.value(2) + QLatin1Char('|') + row.value(3));
        }
        QCOMPARE(errors, QStringList{told + QLatin1Char('|') + link});
        const QByteArray errorsFile =
            TestSupport::readBytes(root + QLatin1Char('/') + running.acquisitionId + QStringLiteral(".errors.txt"));
        QVERIFY2(errorsFile.split('\n').contains(told.toUtf8()), errorsFile.constData());
        const TestSupport::NamedFiles files = TestSupport::namedFiles(rows);
        QVERIFY2(files.unmatched.isEmpty(), qPrintable(files.unmatched.join(QLatin1Char('\n'))));
        for (const QString& file : files.kept) {
            QFile packed(root + file.section(QLatin1Char(' '), 0, -2));
            QVERIFY2(packed.open(QIODevice::ReadOnly), qPrintable(file + QStringLiteral(" is not in the archive")));
            QCryptographicHash digest(QCryptographicHash::Sha256);
            QVERIFY(digest.addData(&packed));
            QCOMPARE(QString::fromLatin1(digest.result().toHex()), file.section(QLatin1Char(' '), -1));
            QVERIFY2(!file.contains(evidenceId), qPrintable(file));
        }
        const QStringList removed = TestSupport::namedFiles(rows, evidenceId).removed;
        QVERIFY2(removed.size() >= 2 && removed == files.removed, qPrintable(files.removed.join(QLatin1Char('\n'))));
        for (const QString& file : removed)
            QVERIFY2(!QFileInfo::exists(root + file.section(QLatin1Char(' '), 0, -2)), qPrintable(file));
        QCOMPARE(SqliteProgram::run(
                     sealed.database,
                     QStringLiteral("SELECT COUNT(*) FROM Evidence WHERE Evidence_ID = '%1';").arg(evidenceId)),
                 QStringLiteral("0"));
    }

    // Asked to end while its browser works: the session is ended from outside,
    // the acquisition sealed, and the program ends with 0. Warnings of that
    // sealing (a refused capture), which nobody saw, are shown at the next
    // start, and logged only at the sealing.
    void askedToEndWhileTheBrowserWorks_data()
    {
        // The signal sent to the case manager; 0: its window destroyed by another client.
        QTest::addColumn<int>("signal");
        // What asked the case manager to end, as the browser's chain of custody names it.
        QTest::addColumn<QString>("cause");
        QTest::addColumn<bool>("refusedCapture");
        const QString asked = QString::fromLatin1(CustodyText::CaseManagerAskedToEnd);
        QTest::newRow("SIGTERM, capture refused") << int(SIGTERM) << asked.arg(QStringLiteral("SIGTERM")) << true;
        QTest::newRow("SIGINT") << int(SIGINT) << asked.arg(QStringLiteral("SIGINT")) << false;
        QTest::newRow("window destroyed by another client")
            << 0 << asked.arg(QLatin1String(CustodyText::ManagerWindowClosed)) << false;
    }

    void askedToEndWhileTheBrowserWorks()
    {
        QFETCH(int, signal);
        QFETCH(QString, cause);
        QFETCH(bool, refusedCapture);
        const bool destroyWindow = signal == 0;
        EndsRun run;
        QString error;
        QVERIFY2(run.prepare(&error, refusedCapture, refusedCapture), qPrintable(error));
        QVERIFY(run.start(true));
        const AcquisitionRunRecord::Entry running = run.waitForSession();
        QVERIFY2(running.state == AcquisitionRunRecord::Entry::State::Present, "the browser's session did not start");
        if (destroyWindow) {
            QString window;
            QVERIFY(TestSupport::pollUntil(
                [&] {
                    window = TestSupport::visibleWindowOf(run.manager.processId(), QStringLiteral("^QUORVEX"));
                    return !window.isEmpty();
                },
                30000, 250));
            TestSupport::toolOutput(QStringLiteral("xdotool"), {QStringLiteral("windowclose"), window});
        } else {
            ::kill(pid_t(run.manager.processId()), signal);
        }
        QVERIFY2(TestSupport::waitForExit(run.manager, SealedWithinMs), "the case manager did not end");
        QCOMPARE(run.manager.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.manager.exitCode(), 0);
        QVERIFY(sessionEnded(running));
        // An ordinary end: information.
        const QStringList asked = run.logLines(QStringLiteral("The case manager was asked to end: "));
        QVERIFY2(asked.size() == 1 && asked.first().startsWith(QLatin1String("Info: ")), qPrintable(asked.join('\n')));
        const QString folder = run.caseFolder(running.caseId);
        QVERIFY(QFileInfo::exists(folder + QLatin1Char('/') + running.acquisitionId + QStringLiteral("-summary.json")));
        // Sealed with warnings: its record stays, sealed, with what its
        // completion said.
        const QStringList kept = run.runRecords();
        QCOMPARE(kept.size(), refusedCapture ? 1 : 0);
        if (refusedCapture) {
            const AcquisitionRunRecord::Entry sealedRecord = run.record(kept.first());
            QCOMPARE(sealedRecord.stage, AcquisitionRunRecord::Stage::Sealed);
            QVERIFY2(sealedRecord.completion.warnings.contains(
                         QLatin1String("PCAP Error: the system network traffic was not captured")),
                     qPrintable(sealedRecord.completion.warnings));
        }
        const Sealed sealed = unpackSealed(run.home.path(), folder, running.acquisitionId);
        QVERIFY(!sealed.database.isEmpty());
        const QStringList rows = custodyRows(sealed.database);
        QCOMPARE(rowsStartingWith(rows, QStringLiteral("Termination from Outside: The acquisition process was ended "
                                                       "from outside; cause: %1.")
                                            .arg(cause))
                     .size(),
                 1);
        QCOMPARE(rowsStartingWith(rows, QStringLiteral("Session Closed")).size(), 1);
        QCOMPARE(rowsStartingWith(rows, QStringLiteral("Interrupted Acquisition:")), QStringList());
        // The automated run's case stays open: nothing more was started.
        QCOMPARE(SqliteProgram::run(TestSupport::filesBelow(run.data(), QStringLiteral("C-*-DB.sqlite")).value(0),
                                    QStringLiteral("SELECT Status FROM Cases;")),
                 QStringLiteral("Open"));
        if (!refusedCapture)
            return;

        // The next start shows them, once.
        const QString completed = QLatin1String("Acquisition completed with warnings: ") + running.acquisitionId;
        QCOMPARE(run.logLines(completed).size(), 1);
        QVERIFY(run.start(false));
        QVERIFY2(TestSupport::pollUntil([&] { return run.runRecords().isEmpty(); }, SessionRunsWithinMs, 250),
                 "the next start left the record of the unseen warnings");
        QVERIFY(TestSupport::pollUntil(
            [&] {
                return run.logLines(QLatin1String("The warnings of an acquisition sealed as the case manager ended "
                                                  "are shown now ") +
                                    running.acquisitionId)
                           .size() == 1;
            },
            EndsWithinMs, 250));
        // Shown again, logged once: the line of its sealing stays the only one.
        const QStringList logged = run.logLines(completed);
        QCOMPARE(logged.size(), 1);
        QVERIFY2(logged.first().startsWith(QLatin1String("Warning: ")) &&
                     logged.first().contains(QLatin1String("PCAP Error: the system network traffic was not captured")),
                 qPrintable(logged.first()));
        ::kill(pid_t(run.manager.processId()), SIGTERM);
        QVERIFY(TestSupport::waitForExit(run.manager, EndsWithinMs));
        QCOMPARE(run.manager.exitCode(), 0);
    }

    // Idle, every close of its window by the desktop ends the program as the
    // window's own close does.
    void windowClosedByTheWindowManager_data()
    {
        QTest::addColumn<QString>("close");
        QTest::newRow("task bar's close") << "taskbar";
        QTest::newRow("Alt+F4") << "keys";
        QTest::newRow("xdotool windowclose") << "destroy";
    }

    void windowClosedByTheWindowManager()
    {
        QFETCH(QString, close);
        EndsRun run;
        QString error;
        QVERIFY2(run.prepare(&error), qPrintable(error));
        QVERIFY(run.start(false));
        // The main window, once its cases are listed.
        QString window;
        QVERIFY(TestSupport::pollUntil(
            [&] {
                window = TestSupport::visibleWindowOf(run.manager.processId(), QStringLiteral("^QUORVEX"));
                return !window.isEmpty() && run.log().contains(QLatin1String("\"action\":\"LoadDataFolder\""));
            },
            SessionRunsWithinMs, 250));
        int code = -1;
        if (close == QLatin1String("taskbar")) {
            code = TestSupport::closeWindowUntilExit(window.toULongLong(), run.manager);
        } else {
            if (close == QLatin1String("keys")) {
                // Keys that come before the window manager took the window are
                // dropped: pressed again until the program ends.
                TestSupport::pollUntil(
                    [&] {
                        TestSupport::toolOutput(QStringLiteral("xdotool"),
                                                {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
                        TestSupport::toolOutput(QStringLiteral("xdotool"),
                                                {QStringLiteral("key"), QStringLiteral("alt+F4")});
                        return run.manager.waitForFinished(2000) || run.manager.state() == QProcess::NotRunning;
                    },
                    EndsWithinMs, 0);
            } else {
                TestSupport::toolOutput(QStringLiteral("xdotool"), {QStringLiteral("windowclose"), window});
            }
            QVERIFY2(TestSupport::waitForExit(run.manager, EndsWithinMs), "the case manager ran on without a window");
            code = run.manager.exitStatus() == QProcess::NormalExit ? run.manager.exitCode() : -1;
        }
        QCOMPARE(code, 0);
    }
};

QTEST_MAIN(TestManagerEnds)
#include "tst_manager_ends.moc"
