// The real case manager and browser run automated acquisitions of a loopback
// page with nobody at the screen, three at once on their own folders: each
// creates its case and acquisition, the browser ends at its time limit or after
// the page shot of its automatic test, and the acquisition is sealed. With an
// investigator signed in the case is closed and the program exits 0; the
// packages and reports are checked with the standard tools, and the report and
// the acquisition's meta name the document's user agent. Without one the report
// service refuses every report: the page shot's evidence is sealed without the
// service's report, which its chain of custody names as missing, the case stays
// open with nothing published, the failed closure is audited, the busy pop-up
// closed and the reason shown (a screenshot is kept with the test's output) and
// logged, and the program ends by itself with a failure once the message has
// stood for its setting's time. No run leaves a warning or script error of the
// views in its logs, and the sealed chain of custody of each begins with its
// page, with no blank page that nobody asked for. The signed-in page-shot run
// opens a page of coloured bands at a fragment below its top: its sealed page
// shot shows the page from its top to its end, judged by its pixels. Run under
// umask 022, the programs leave nothing in the data folder that another user
// could read: folders 0700, files 0600. Read back from the sealed archive, every
// file of the page shot's evidence has its record and every record its file.
// The run that waits out its time limit takes the automatic test of a page
// and of two addresses that do not load (a certificate nobody trusts, a port
// where nothing listens): neither is sealed as evidence, and each is told as
// a capture not taken in every form.

#include "core/records/TimeStamp.h"
#include "core/sealing/AcquisitionHashList.h"
#include "core/services/ServiceSettings.h"
#include "manager/batch/AutomationOptions.h"
#include "tests/core/sealing/SealingTestSupport.h"
#include "tests/support/BandedPage.h"
#include "tests/support/ClosedFolder.h"
#include "tests/support/CustodyRows.h"
#include "tests/support/LoopbackSite.h"
#include "tests/support/PolledWait.h"
#include "tests/support/SealedEvidence.h"
#include "tests/support/SealedRecords.h"
#include "tests/support/SoftwareSceneGraph.h"
#include "tests/support/SqliteProgram.h"
#include "tests/support/StandinServer.h"
#include "tests/support/TestSupport.h"
#include "tests/support/X11TestSupport.h"

#include "WebEngineTestSupport.h"

#include <QDateTime>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include <sys/stat.h>

namespace {

const QString Domain = QStringLiteral("standin.test");
// The user agent of the automation document.
const QString AutomationAgent = QStringLiteral("QuorvexAutomation/1.0");
// How long the message of the anonymous run stands before its program ends: time
// enough for a still screenshot of it.
constexpr int EndWaitMs = 40000;

using TestSupport::filesBelow;

// What below the folder (itself included) its group or others may use, but for
// the paths given; links are left out.
QStringList openToOthers(const QString& folder, const QStringList& leftOut)
{
    QStringList open;
    QStringList paths{folder};
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        paths.append(entries.next());
    for (const QString& path : paths) {
        struct stat info
        {
        };
        if (!leftOut.contains(path) && ::lstat(QFile::encodeName(path).constData(), &info) == 0 &&
            !S_ISLNK(info.st_mode) && (info.st_mode & 077) != 0)
            open.append(QStringLiteral("%1 %2").arg(info.st_mode & 07777, 4, 8, QLatin1Char('0')).arg(path));
    }
    return open;
}

// The text of the run's main logs.
QString mainLog(const QString& home)
{
    QString text;
    for (const QString& log : filesBelow(home + QLatin1Char('/') + Domain + QStringLiteral("/log"), "*-main-log.txt")) {
        QFile file(log);
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

// The lines of the run's logs (the case manager's and the browser's) that the
// script engine of the views wrote, its warnings and errors: each names the
// view's file and line first.
QStringList viewLogLines(const QString& home)
{
    static const QRegularExpression viewLine(
        QStringLiteral("^(Warning|Critical|Fatal): \\S+ (qrc|file):\\S+\\.(qml|js):[0-9]+"));
    QStringList lines;
    for (const QString& log : filesBelow(home, QStringLiteral("*-log.txt"))) {
        for (const QString& line : QString::fromUtf8(TestSupport::readBytes(log)).split(QLatin1Char('\n'))) {
            if (viewLine.match(line).hasMatch())
                lines.append(QFileInfo(log).fileName() + QStringLiteral(": ") + line);
        }
    }
    return lines;
}

// The sealed chain of custody of an unattended run holds no navigation nor
// load of a blank page: nobody asked for one (a tab with nothing to open and
// the split side's first tab open one of their own). The run of a page begins
// with that page.
void checkNoUnaskedBlankPage(const QString& database, const QString& page)
{
    const QString blank = SqliteProgram::run(
        database, QStringLiteral("SELECT id || ' ' || Event_Description || ' ' || URL FROM ChainOfCustody WHERE "
                                 "Event_Description IN ('Browser Navigation Requested', 'Page load succeeded') AND "
                                 "(URL = '' OR URL LIKE 'about:blank%');"));
    QVERIFY2(blank.isEmpty(), qPrintable(blank));
    if (page.isEmpty())
        return;
    const QString first = SqliteProgram::run(database, QStringLiteral("SELECT URL FROM ChainOfCustody WHERE "
                                                                      "Event_Description = 'Browser Navigation "
                                                                      "Requested' ORDER BY id LIMIT 1;"));
    QVERIFY2(first.startsWith(page), qPrintable(first + QStringLiteral(" is not ") + page));
}

// The audit records of the manager's commands of that action, in their order.
QList<QJsonObject> commandRecords(const QString& log, const QString& action)
{
    QList<QJsonObject> records;
    static const QRegularExpression record(QStringLiteral("ActionAudit (\\{.*\"event\":\"manager_command\".*\\}) \\("));
    for (const QString& line : log.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = record.match(line);
        const QJsonObject object = QJsonDocument::fromJson(match.captured(1).toUtf8()).object();
        if (match.hasMatch() && object.value(QStringLiteral("action")).toString() == action)
            records.append(object);
    }
    return records;
}

// One automated run of the real programs in a home folder of its own, with its
// own stand-in and single-instance lock.
struct AutomatedRun
{
    QTemporaryDir home;
    StandinServer standin;
    QProcess manager;
    QDateTime started;
    // The page of the run, the stand-in's own when empty; with `bands` bands
    // (of tests/support/BandedPage.h) the sealed page shot is judged by its
    // pixels. The browser's engine composites on the GPU here, as for a user:
    // the case manager hands it no engine switches.
    QString page;
    int bands = 0;
    // The addresses of the run's automatic test, none when empty; the
    // configuration then keeps its own sections (no update from the content
    // service, whose test has no addresses).
    QStringList testPages;

    QString pageUrl() const { return page.isEmpty() ? standin.url().toString() : page; }

    // With `pageShot` the run is the automatic test run of its page, which ends
    // the browser session once the page shot is taken, long before its time limit.
    bool start(bool investigator, QString* error, bool pageShot = false)
    {
        if (!SealingTest::startServices(home.path(), standin, error))
            return false;
        // The addresses of the start-up document and the connectivity check join the services file.
        const QString services = home.filePath(QStringLiteral("services.json"));
        const QJsonObject endWait{{QLatin1String(ServiceSettings::AutomatedRunEndWaitMs), QString::number(EndWaitMs)}};
        const QString config = home.filePath(Domain + QStringLiteral("/config"));
        QDir().mkpath(config);
        QFile marker(config + QStringLiteral("/wireshark_dontshow"));
        const QString automation = home.filePath(QStringLiteral("automation.json"));
        QJsonObject configuration{{QStringLiteral("general"),
                                   QJsonObject{{QStringLiteral("logEnabled"), true},
                                               {QStringLiteral("max_acquisition_time_minutes"), pageShot ? 10 : 1}}}};
        QJsonObject settings;
        if (!testPages.isEmpty()) {
            configuration.insert(QStringLiteral("auto.test"),
                                 QJsonObject{{QStringLiteral("enabled"), true},
                                             {QStringLiteral("urls"), QJsonArray::fromStringList(testPages)}});
            settings.insert(QStringLiteral("update.from.cloud"), false);
        }
        settings.insert(QStringLiteral("configuration"), configuration);
        if (!SealingTest::addManagerServices(home.path(), standin, Domain, endWait) ||
            !SealingTest::writeJson(config + QStringLiteral("/config.json"), settings) ||
            !marker.open(QIODevice::WriteOnly) ||
            !SealingTest::writeJson(automation, {{QStringLiteral("acquisitionName"), QStringLiteral("Automated")},
                                                 {QStringLiteral("autoAcquisition"), pageShot},
                                                 {QStringLiteral("autoAcquisitionURL"), pageUrl()},
                                                 {QStringLiteral("automaticTests"), !testPages.isEmpty()},
                                                 {QStringLiteral("browserUserAgent"), AutomationAgent}}))
            return false;

        QProcessEnvironment environment = TestSupport::programEnvironment(home.path());
        // The run that waits out the time limit behind the busy pop-up is drawn
        // by the software scene graph; the page-shot runs keep OpenGL.
        if (!pageShot)
            TestSupport::useSoftwareSceneGraph(environment);
        // Its own temporary files, and its single-instance lock in its own
        // application data folder, not in the runner's runtime folder.
        QDir().mkpath(home.filePath(QStringLiteral("tmp")));
        environment.insert(QStringLiteral("TMPDIR"), home.filePath(QStringLiteral("tmp")));
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.insert(QStringLiteral("QUORVEX_SERVICES_FILE"), services);
        // The signed-in investigator, whose token the cloud case report needs.
        if (investigator)
            TestSupport::signInInvestigator(environment);
        manager.setProcessEnvironment(environment);
        manager.setProcessChannelMode(QProcess::ForwardedChannels);
        started = QDateTime::currentDateTimeUtc();
        manager.start(TestSupport::binDir() + QStringLiteral("/quorvex"),
                      {QStringLiteral("SKIP_HDD_CHECK"), QStringLiteral("AUTOMATE=") + automation});
        return manager.waitForStarted();
    }

    ~AutomatedRun()
    {
        if (manager.state() != QProcess::NotRunning) {
            manager.kill();
            manager.waitForFinished();
        }
        TestSupport::failOnViewWarnings(home.path());
    }

    QString log() const { return mainLog(home.path()); }

    // The status column of the run's one case in its case database.
    QString caseStatus() const
    {
        const QStringList databases = filesBelow(home.path(), QStringLiteral("C-*-DB.sqlite"));
        return databases.size() == 1
                   ? SqliteProgram::run(databases.first(), QStringLiteral("SELECT Status FROM Cases;"))
                   : QStringLiteral("%1 case databases").arg(databases.size());
    }
};

} // namespace

class TestAutomatedRun : public QObject
{
    Q_OBJECT

    TestSupport::WindowManager m_windowManager;
    LoopbackSite m_site;                     // the banded page
    WebEngineTest::FixtureSite m_secureSite; // its certificate is of a CA that nobody trusts

    // The signed-in run: exit code 0, the case closed into a package whose
    // archives, hash list, time stamp and report pass the standard tools.
    // A page-shot run also holds the one evidence of its page, whose picture is
    // in the sealed acquisition archive, and its browser ended by itself.
    void checkClosedRun(AutomatedRun& run, bool pageShot = false)
    {
        int code = -1;
        // The run ends with the closure of its case, which ends the program.
        QVERIFY2(TestSupport::waitForExit(run.manager, 420000), "the automated run did not end by itself");
        QCOMPARE(run.manager.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.manager.exitCode(), 0);
        QCOMPARE(run.caseStatus(), QStringLiteral("Closed"));
        // The configuration that the test wrote before the start, as an earlier
        // version would have, lies in the data folder that the program made its
        // owner's alone; all the programs wrote is.
        const QString config = run.home.filePath(Domain + QStringLiteral("/config"));
        const QStringList open =
            openToOthers(run.home.filePath(Domain), {config, config + QStringLiteral("/config.json"),
                                                     config + QStringLiteral("/wireshark_dontshow")});
        QVERIFY2(open.isEmpty(), qPrintable(open.join(QLatin1Char('\n'))));
        const QString log = run.log();
        QCOMPARE(commandRecords(log, QStringLiteral("closeCase")).last().value("result").toString(),
                 QStringLiteral("completed"));
        QVERIFY2(!log.contains(QLatin1String("TypeError")), qPrintable(log.right(4000)));

        // One case, closed into its sealed package, holding the one acquisition.
        const QStringList packages = filesBelow(run.home.path(), QStringLiteral("C-*.zip"));
        QCOMPARE(packages.size(), 1);
        QVERIFY(QRegularExpression(QStringLiteral("^C-[0-9]{8}-[0-9]{9}UTC\\.zip$"))
                    .match(QFileInfo(packages.first()).fileName())
                    .hasMatch());
        TestSupport::runMerged(QStringLiteral("7zz"), {QStringLiteral("t"), packages.first()}, &code);
        QCOMPARE(code, 0);

        // The closure keeps the acquisition's package inside the case archive of
        // the sealed package.
        const QString sealed = run.home.filePath(QStringLiteral("sealed"));
        TestSupport::runMerged(QStringLiteral("7zz"),
                               {QStringLiteral("x"), QStringLiteral("-o") + sealed, packages.first()}, &code);
        QCOMPARE(code, 0);
        const QStringList caseArchives = filesBelow(sealed, QStringLiteral("C-*-archive.zip"));
        QCOMPARE(caseArchives.size(), 1);
        const QString caseCopy = run.home.filePath(QStringLiteral("case"));
        TestSupport::runMerged(QStringLiteral("7zz"),
                               {QStringLiteral("x"), QStringLiteral("-o") + caseCopy, caseArchives.first()}, &code);
        QCOMPARE(code, 0);
        const QStringList archives = filesBelow(caseCopy, QStringLiteral("A-*-archive.zip"));
        QCOMPARE(archives.size(), 1);
        // The record of the run went with its sealing, before the closure packed
        // the case: neither the package nor the data folder holds it.
        QCOMPARE(filesBelow(caseCopy, QStringLiteral("*-run.json")), QStringList());
        QCOMPARE(filesBelow(run.home.filePath(Domain), QStringLiteral("*-run.json")), QStringList());
        const QString archive = archives.first();
        const QString uid = QFileInfo(archive).fileName().chopped(QStringLiteral("-archive.zip").size());
        const QString caseFolder = QFileInfo(archive).path();
        TestSupport::runMerged(QStringLiteral("7zz"), {QStringLiteral("t"), archive}, &code);
        QCOMPARE(code, 0);

        // Every line of the hash list matches sha256sum of the archived file.
        const QString unpacked = run.home.filePath(QStringLiteral("unpacked"));
        TestSupport::runMerged(QStringLiteral("7zz"), {QStringLiteral("x"), QStringLiteral("-o") + unpacked, archive},
                               &code);
        QCOMPARE(code, 0);
        QFile list(unpacked + QLatin1Char('/') + uid + QStringLiteral("-hashlist.txt"));
        QVERIFY(list.open(QIODevice::ReadOnly));
        QList<AcquisitionHashList::Line> lines;
        QVERIFY(AcquisitionHashList::parse(list.readAll(), &lines));
        QVERIFY(!lines.isEmpty());
        for (const AcquisitionHashList::Line& line : lines) {
            const QString digest = TestSupport::runMerged(QStringLiteral("sha256sum"), {unpacked + line.name})
                                       .section(QLatin1Char(' '), 0, 0);
            QCOMPARE(digest, line.sha256);
        }

        // Every file of each evidence has its record, every record its file,
        // read back from the sealed archive; and the check verifies.
        const QStringList disagree =
            SealedRecords::disagreements(archive, run.home.filePath(QStringLiteral("records")));
        QVERIFY2(disagree.isEmpty(), qPrintable(disagree.join(QLatin1Char('\n'))));
        const QStringList issues = SealedRecords::integrityIssues(archive, run.home.filePath(QStringLiteral("check")));
        QVERIFY2(issues.isEmpty(), qPrintable(issues.join(QLatin1Char('\n'))));

        const QStringList sealedDatabases = filesBelow(unpacked, uid + QStringLiteral("-DB.sqlite"));
        QCOMPARE(sealedDatabases.size(), 1);
        checkNoUnaskedBlankPage(sealedDatabases.first(), pageShot ? run.pageUrl() : QString());
        if (QTest::currentTestFailed())
            return;
        // Nothing of the session's views went wrong, at its end or before it.
        QCOMPARE(viewLogLines(run.home.path()), QStringList());

        const QString summary = caseFolder + QLatin1Char('/') + uid + QStringLiteral("-summary.json");
        const QString verified =
            TestSupport::runMerged(QStringLiteral("openssl"),
                                   {QStringLiteral("ts"), QStringLiteral("-verify"), QStringLiteral("-data"), summary,
                                    QStringLiteral("-in"), summary + QStringLiteral(".tsr"), QStringLiteral("-CAfile"),
                                    run.standin.dataDir() + QStringLiteral("/ca.pem"), QStringLiteral("-untrusted"),
                                    run.standin.dataDir() + QStringLiteral("/tsa.pem")});
        QVERIFY2(verified.contains(QLatin1String("Verification: OK")), qPrintable(verified));
        const QString acquisitionReport = caseFolder + QLatin1Char('/') + uid + QStringLiteral("-report.pdf");
        TestSupport::runMerged(QStringLiteral("pdfinfo"), {acquisitionReport}, &code);
        QCOMPARE(code, 0);
        // The report names the agent the session used, the document's.
        const QString report =
            TestSupport::runMerged(QStringLiteral("pdftotext"), {acquisitionReport, QStringLiteral("-")}, &code);
        QCOMPARE(code, 0);
        QVERIFY2(report.contains(AutomationAgent), qPrintable(report));

        // The case report that the stand-in laid out from the closure's report
        // data is one a person can read: the case, its package and acquisition.
        const QStringList caseReports = filesBelow(sealed, QStringLiteral("C-*-report.pdf"));
        QCOMPARE(caseReports.size(), 1);
        const QString caseId = QFileInfo(caseReports.first()).fileName().chopped(QStringLiteral("-report.pdf").size());
        const QString caseReport = TestSupport::runMerged(
            QStringLiteral("pdftotext"), {QStringLiteral("-layout"), caseReports.first(), QStringLiteral("-")});
        QVERIFY2(caseReport.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size() > 10, qPrintable(caseReport));
        for (const QString& shown : {QStringLiteral("Case Report"), caseId, QStringLiteral("investigator@example.test"),
                                     uid + QStringLiteral("-archive.zip")})
            QVERIFY2(caseReport.contains(shown), qPrintable(shown + QStringLiteral(" in:\n") + caseReport));

        int finished = 0;
        const QRegularExpression record(QStringLiteral("ActionAudit (\\{.*\"event\":\"browser_finished\".*\\}) \\("));
        for (const QString& line : log.split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch match = record.match(line);
            if (!match.hasMatch())
                continue;
            ++finished;
            // Exit code 0: the handshake was answered (else 1) and the time
            // limit or the end of the test run, not a failure, ended the session;
            // the test run well before its limit of ten minutes.
            const QJsonObject browserFinished = QJsonDocument::fromJson(match.captured(1).toUtf8()).object();
            QCOMPARE(browserFinished.value("exitCode").toInt(-1), 0);
            const qint64 seconds =
                run.started.secsTo(QDateTime::fromString(browserFinished.value("utc").toString(), Qt::ISODateWithMs));
            QVERIFY2(pageShot ? seconds < 300 : seconds >= 60, qPrintable(QString::number(seconds)));
        }
        QCOMPARE(finished, 1);
        if (!pageShot)
            return;
        // The acquisition database in the program's data folder (the unpacked copies lie beside it).
        const QStringList databases = filesBelow(run.home.filePath(Domain), QStringLiteral("A-*-DB.sqlite"));
        QCOMPARE(databases.size(), 1);
        QCOMPARE(SqliteProgram::run(databases.first(), QStringLiteral("SELECT UserAgent FROM AcquisitionMeta;")),
                 AutomationAgent);
        // One evidence (its rows are the evidence and its files), the page shot of
        // the page; the session's own files (the engine's key log) are the
        // acquisition's.
        const QString evidences = SqliteProgram::run(databases.first(), QStringLiteral("SELECT * FROM Evidence;"));
        const QString evidenceId = SqliteProgram::run(
            databases.first(),
            QStringLiteral("SELECT DISTINCT Evidence_ID FROM Evidence WHERE Evidence_ID LIKE 'E-%';"));
        QVERIFY2(!evidenceId.contains(QLatin1Char('\n')), qPrintable(evidences));
        QVERIFY2(evidences.contains(QLatin1String("|Pageshot|")), qPrintable(evidences));
        QVERIFY(evidenceId.startsWith(QLatin1String("E-")));
        const QString listed = TestSupport::runMerged(QStringLiteral("7zz"), {QStringLiteral("l"), archive}, &code);
        QCOMPARE(code, 0);
        QVERIFY2(listed.contains(evidenceId), qPrintable(listed));

        // Both reports name the evidence once, by its sealed package in the
        // acquisition archive and that file's SHA-256.
        const QStringList evidencePackages = filesBelow(unpacked, evidenceId + QStringLiteral(".zip"));
        QCOMPARE(evidencePackages.size(), 1);
        if (run.bands > 0) {
            // The page, opened at a fragment below its top, is in the sealed
            // page shot from its top to its end.
            const QString shot = SealedEvidence::unpackOrWarn(QFileInfo(evidencePackages.first()).path(), evidenceId,
                                                              run.home.filePath(QStringLiteral("evidence")));
            QVERIFY(!shot.isEmpty());
            const QString wrong =
                BandedPage::judge(BandedPage::images(shot, evidenceId, QStringLiteral("-Pageshot-")), run.bands, 1.0);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
        const QString digest = TestSupport::runMerged(QStringLiteral("sha256sum"), {evidencePackages.first()})
                                   .section(QLatin1Char(' '), 0, 0);
        const QString reportText = TestSupport::runMerged(
            QStringLiteral("pdftotext"), {QStringLiteral("-layout"), acquisitionReport, QStringLiteral("-")});

        // The batch run's option rows say what it did, as its report does (its
        // form offers no automatic tests), and its start row names the moment
        // in the custody's form, alike in every sealed form of the custody.
        const QList<QStringList> custody = TestSupport::custodyDatabaseRows(sealedDatabases.first());
        const QString custodyFolder = QFileInfo(sealedDatabases.first()).path() + QStringLiteral("/Chain of Custody");
        QCOMPARE(TestSupport::custodyTextRows(custodyFolder + QStringLiteral("/User-Activity")), custody);
        QCOMPARE(TestSupport::custodyPageRows(custodyFolder + QStringLiteral("/User-Activity.html")), custody);
        const auto described = [&custody](const QString& prefix) {
            QStringList found;
            for (const QStringList& row : custody)
                if (row.value(2).startsWith(prefix))
                    found << row.value(2);
            return found;
        };
        QCOMPARE(described(QStringLiteral("Automatic Tests:")),
                 QStringList{QStringLiteral("Automatic Tests: Disabled")});
        QVERIFY2(reportText.contains(QRegularExpression(QStringLiteral("Automatic Tests:\\s+Disabled"))),
                 qPrintable(reportText));
        const QStringList started = described(QStringLiteral("Started At:"));
        QCOMPARE(started.size(), 1);
        QVERIFY2(
            QRegularExpression(QStringLiteral("^Started At: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} UTC$"))
                .match(started.first())
                .hasMatch(),
            qPrintable(started.first()));
        const QString evidenceList =
            reportText.mid(reportText.indexOf(QLatin1String("LIST OF EVIDENCE PART OF THIS ACQUISITION SESSION:")));
        QCOMPARE(evidenceList.count(evidenceId), 1);
        QVERIFY2(evidenceList.contains(evidenceId + QStringLiteral(".zip")), qPrintable(evidenceList));
        QVERIFY2(evidenceList.contains(digest), qPrintable(digest + QLatin1Char('\n') + evidenceList));
        const QStringList caseData = filesBelow(sealed, QStringLiteral("C-*-report.json"));
        QCOMPARE(caseData.size(), 1);
        QCOMPARE(TestSupport::runMerged(QStringLiteral("jq"),
                                        {QStringLiteral("-c"),
                                         QStringLiteral("[.acquisitions[].evidences[] | [.name, .sha256Hash]]"),
                                         caseData.first()})
                     .trimmed(),
                 QStringLiteral("[[\"%1.zip\",\"%2\"]]").arg(evidenceId, digest));
        QVERIFY2(caseReport.contains(QRegularExpression(
                     QStringLiteral("1\\.1\\s+%1\\.zip\\s+%2").arg(QRegularExpression::escape(evidenceId), digest))),
                 qPrintable(caseReport.right(1000)));
    }

    // The automatic test of the signed-in run over a page that loads, one whose
    // certificate nobody trusts and a loopback port where nothing listens,
    // read back from its sealed archive: the one evidence is the page's and no
    // row of the Evidence table names another address; each address that did
    // not load is one capture error in the chain of custody (its row naming
    // the address and the address it resolves to), the errors file, the
    // completion and the report's warnings page, and its failed load one row,
    // none after the session's end.
    void checkPagesNotLoaded(AutomatedRun& run)
    {
        const QString unpacked = run.home.filePath(QStringLiteral("unpacked"));
        const QStringList databases = filesBelow(unpacked, QStringLiteral("A-*-DB.sqlite"));
        QCOMPARE(databases.size(), 1);
        const QString database = databases.first();
        const QStringList& pages = run.testPages;
        QCOMPARE(SqliteProgram::run(database, QStringLiteral("SELECT DISTINCT URL FROM Evidence WHERE Evidence_ID "
                                                             "LIKE 'E-%';")),
                 pages.at(0));
        const QStringList told{
            QStringLiteral("Capture Error: the screenshot of %1 could not be taken: the page did not load: "
                           "net::ERR_CERT_AUTHORITY_INVALID (-202).")
                .arg(pages.at(1)),
            QStringLiteral("Capture Error: the screenshot of %1 could not be taken: the page did not load: "
                           "net::ERR_CONNECTION_REFUSED (-102).")
                .arg(pages.at(2))};
        QCOMPARE(SqliteProgram::run(database, QStringLiteral("SELECT Event_Description || '|' || URL || '|' || "
                                                             "Remote_IP FROM ChainOfCustody WHERE Event_Description "
                                                             "LIKE 'Capture Error:%' ORDER BY id;"))
                     .split(QLatin1Char('\n')),
                 QStringList({told.at(0) + QLatin1Char('|') + pages.at(1) + QStringLiteral("|127.0.0.1"),
                              told.at(1) + QLatin1Char('|') + pages.at(2) + QStringLiteral("|127.0.0.1")}));
        const QString end = SqliteProgram::run(
            database, QStringLiteral("SELECT min(id) FROM ChainOfCustody WHERE Event_Description LIKE 'Auto-Close%';"));
        QCOMPARE(SqliteProgram::run(database, QStringLiteral("SELECT Event_Description || '|' || URL || '|' || (id < "
                                                             "%1) FROM ChainOfCustody WHERE Event_Description LIKE "
                                                             "'Page load refused%' OR Event_Description LIKE 'Page "
                                                             "load failed%' ORDER BY id;")
                                                  .arg(end)),
                 QStringLiteral("Page load refused for its certificate: net::ERR_CERT_AUTHORITY_INVALID (-202)|%1|1\n"
                                "Page load failed: net::ERR_CONNECTION_REFUSED (-102)|%2|1")
                     .arg(pages.at(1), pages.at(2)));
        const QStringList errors = filesBelow(unpacked, QStringLiteral("A-*.errors.txt"));
        QCOMPARE(errors.size(), 1);
        const QString errorLines = QString::fromUtf8(TestSupport::readBytes(errors.first()));
        const QString log = run.log();
        const qsizetype completion = log.indexOf(QLatin1String("Acquisition completed with warnings:"));
        // The report's lines wrap where they meet the margin.
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        const QString report =
            TestSupport::runMerged(
                QStringLiteral("pdftotext"),
                {filesBelow(run.home.filePath(QStringLiteral("case")), QStringLiteral("A-*-report.pdf")).value(0),
                 QStringLiteral("-")})
                .remove(blanks);
        const qsizetype warnings = report.indexOf(QLatin1String("ACQUISITIONWARNINGS"));
        QVERIFY2(completion >= 0 && warnings >= 0, qPrintable(log.right(4000) + report.right(2000)));
        for (const QString& line : told) {
            QCOMPARE(errorLines.count(line), 1);
            QVERIFY2(log.indexOf(line, completion) > completion, qPrintable(line));
            QVERIFY2(report.indexOf(QString(line).remove(blanks), warnings) > warnings,
                     qPrintable(line + QLatin1Char('\n') + report));
        }
    }

    // The anonymous page-shot run: its acquisition sealed with the evidence
    // package, its closure failed, shown and logged, and the program ended by
    // itself with a failure once the message had stood for its time.
    void checkFailedClosure(AutomatedRun& run)
    {
        // The failure is shown and the busy pop-up closed last: none was opened after it.
        const auto shown = [&run] {
            const QString log = run.log();
            return log.contains(QLatin1String("Automated run: the case was not closed")) &&
                   log.lastIndexOf(QLatin1String("Busy pop-up closed")) >
                       log.lastIndexOf(QLatin1String("Busy pop-up opened"));
        };
        QTRY_VERIFY2_WITH_TIMEOUT(shown() || run.manager.state() == QProcess::NotRunning,
                                  "the failed closure was not shown", 300000);
        QCOMPARE(run.manager.state(), QProcess::Running);

        // What a person who comes to the screen sees, kept with the test's output,
        // once the window has drawn it (below its ticking clock).
        // The other runs' windows share the screen: this run's is raised first.
        // On a loaded machine the window manager may map it again a moment
        // after the message was logged.
        QString window;
        QVERIFY(TestSupport::pollUntil(
            [&] {
                window = TestSupport::visibleWindowOf(run.manager.processId(), QStringLiteral("^QUORVEX"));
                return !window.isEmpty();
            },
            30000, 250));
        TestSupport::toolOutput(QStringLiteral("xdotool"), {QStringLiteral("windowraise"), window});
        const QImage shot = TestSupport::stillWindowImage(window, 60);
        QVERIFY(!shot.isNull());
        const QString path = QDir::home().filePath(QStringLiteral("automated-run-case-not-closed.png"));
        QVERIFY(shot.save(path));
        qInfo().noquote() << "screenshot of the failed closure:" << path;

        // It ends by itself, with the failure's exit code, once the message stood.
        QVERIFY2(TestSupport::waitForExit(run.manager, EndWaitMs + 60000),
                 "the failed automated run did not end by itself");
        QCOMPARE(run.manager.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.manager.exitCode(), AutomationOptions::FailedRunExitCode);
        const QString log = run.log();
        QVERIFY(log.contains(QLatin1String("\"action\":\"endAutomation\"")));
        const QList<QJsonObject> closures = commandRecords(log, QStringLiteral("closeCase"));
        QCOMPARE(closures.size(), 2);
        QCOMPARE(closures.last().value("result").toString(), QStringLiteral("failed"));
        // The reason names the refused case report, at the end of the run as well.
        QVERIFY2(log.contains(QRegularExpression(QStringLiteral(
                     "Automated run: the case was not closed C-\\S+ The case report could not be made: .*401"))),
                 qPrintable(log.right(4000)));
        const QRegularExpression failed(
            QStringLiteral("Warning: (\\S+) Automated run failed, the program ends in %1 ms with exit code %2: the "
                           "case C-\\S+ was not closed: The case report could not be made: .*401")
                .arg(EndWaitMs)
                .arg(AutomationOptions::FailedRunExitCode));
        const QRegularExpression ended(QStringLiteral("Warning: (\\S+) Automated run ended with exit code %1 ")
                                           .arg(AutomationOptions::FailedRunExitCode));
        const QRegularExpressionMatch failure = failed.match(log);
        const QRegularExpressionMatch end = ended.match(log);
        QVERIFY2(failure.hasMatch() && end.hasMatch(), qPrintable(log.right(4000)));
        const qint64 stood = TimeStamp::FromRawUTC(failure.captured(1)).msecsTo(TimeStamp::FromRawUTC(end.captured(1)));
        QVERIFY2(stood >= EndWaitMs && stood < EndWaitMs + 30000, qPrintable(QString::number(stood)));
        QCOMPARE(run.caseStatus(), QStringLiteral("Open"));
        QCOMPARE(filesBelow(run.home.path(), QStringLiteral("C-*.zip")), QStringList());
        QVERIFY2(!log.contains(QLatin1String("TypeError")), qPrintable(log.right(4000)));

        // The sealed acquisition holds the evidence package, and its hash list
        // names every other file of it with the digest of sha256sum.
        const QStringList archives = filesBelow(run.home.path(), QStringLiteral("A-*-archive.zip"));
        QCOMPARE(archives.size(), 1);
        int code = -1;
        TestSupport::runMerged(QStringLiteral("7zz"), {QStringLiteral("t"), archives.first()}, &code);
        QCOMPARE(code, 0);
        const QString uid = QFileInfo(archives.first()).fileName().chopped(QStringLiteral("-archive.zip").size());
        const QString unpacked = run.home.filePath(QStringLiteral("unpacked"));
        TestSupport::runMerged(QStringLiteral("7zz"),
                               {QStringLiteral("x"), QStringLiteral("-o") + unpacked, archives.first()}, &code);
        QCOMPARE(code, 0);
        QVERIFY(!QFileInfo::exists(unpacked + QStringLiteral("/acquisition-packaging-errors.json")));
        const QString listName = QLatin1Char('/') + uid + QStringLiteral("-hashlist.txt");
        QList<AcquisitionHashList::Line> lines;
        QVERIFY(AcquisitionHashList::parse(TestSupport::readBytes(unpacked + listName), &lines));
        QStringList listed;
        for (const AcquisitionHashList::Line& line : std::as_const(lines)) {
            listed.append(line.name);
            QCOMPARE(TestSupport::runMerged(QStringLiteral("sha256sum"), {unpacked + line.name})
                         .section(QLatin1Char(' '), 0, 0),
                     line.sha256);
        }
        QStringList files;
        for (QDirIterator it(unpacked, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
            files.append(it.next().mid(unpacked.size()));
        files.removeAll(listName);
        listed.sort();
        files.sort();
        QCOMPARE(listed, files);
        const QStringList packages = filesBelow(unpacked + QStringLiteral("/Evidences"), QStringLiteral("E-*.zip"));
        QStringList evidencePackages;
        static const QRegularExpression packageName(QStringLiteral("^E-[0-9]{8}-[0-9]{9}UTC\\.zip$"));
        for (const QString& package : packages)
            if (packageName.match(QFileInfo(package).fileName()).hasMatch())
                evidencePackages.append(package);
        QCOMPARE(evidencePackages.size(), 1);
        const QString evidenceId = QFileInfo(evidencePackages.first()).completeBaseName();

        // The package holds the archive, the local report, the report data and the
        // summary, not the report that the service refused to make; the summary
        // holds the archive's digest and names no report.
        TestSupport::runMerged(QStringLiteral("7zz"), {QStringLiteral("t"), evidencePackages.first()}, &code);
        QCOMPARE(code, 0);
        const QString evidence = run.home.filePath(QStringLiteral("evidence"));
        TestSupport::runMerged(QStringLiteral("7zz"),
                               {QStringLiteral("x"), QStringLiteral("-o") + evidence, evidencePackages.first()}, &code);
        QCOMPARE(code, 0);
        for (const QString& suffix :
             {QStringLiteral("-archive.zip"), QStringLiteral("-Evidence-Report.pdf"),
              QStringLiteral("-Evidence-Report.json"), QStringLiteral("-Evidence-Report-Redacted.json"),
              QStringLiteral("-summary.json")})
            QVERIFY2(filesBelow(evidence, evidenceId + suffix).size() == 1, qPrintable(suffix));
        QCOMPARE(filesBelow(evidence, evidenceId + QStringLiteral("-Evidence-Report-Redacted.pdf")), QStringList());
        const QString summary = filesBelow(evidence, evidenceId + QStringLiteral("-summary.json")).value(0);
        const QString archive = filesBelow(evidence, evidenceId + QStringLiteral("-archive.zip")).value(0);
        QCOMPARE(TestSupport::runMerged(
                     QStringLiteral("jq"),
                     {QStringLiteral("-r"), QStringLiteral(".\"File information\".\"SHA2_256 HASH\""), summary})
                     .trimmed(),
                 TestSupport::runMerged(QStringLiteral("sha256sum"), {archive}).section(QLatin1Char(' '), 0, 0));
        QCOMPARE(TestSupport::runMerged(QStringLiteral("jq"), {QStringLiteral("has(\"Report information\")"), summary})
                     .trimmed(),
                 QStringLiteral("false"));

        // The chain of custody sealed with the acquisition names the missing report and why.
        const QStringList databases = filesBelow(unpacked, uid + QStringLiteral("-DB.sqlite"));
        QCOMPARE(databases.size(), 1);
        const QString missing = SqliteProgram::run(
            databases.first(), QStringLiteral("SELECT Event_Description FROM ChainOfCustody WHERE Event_Description "
                                              "LIKE 'Evidence report missing (PDF)%';"));
        QVERIFY2(missing.contains(QLatin1String("401")), qPrintable(missing));
        checkNoUnaskedBlankPage(databases.first(), run.standin.url().toString());
        QCOMPARE(viewLogLines(run.home.path()), QStringList());
    }

    // The run whose page shot cannot be stored (its evidence folder takes no
    // file from the moment it appears until the run's errors file names the
    // failure): the browser ends at once, not at its time limit; the chain of
    // custody names the failed capture, its page and its reason and closes the
    // session as incomplete, no evidence is listed, the completion says it
    // finished with warnings, and the case is still closed: exit code 0.
    void checkUnsavedCaptureRun(AutomatedRun& run, const QDateTime& closedAt)
    {
        QVERIFY2(TestSupport::waitForExit(run.manager, 420000), "the automated run did not end by itself");
        QCOMPARE(run.manager.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.manager.exitCode(), 0);
        QCOMPARE(run.caseStatus(), QStringLiteral("Closed"));
        QVERIFY(closedAt.isValid());
        const QString log = run.log();
        const QRegularExpression finishedRecord(
            QStringLiteral("ActionAudit (\\{.*\"event\":\"browser_finished\".*\\}) \\("));
        const QJsonObject finished = QJsonDocument::fromJson(finishedRecord.match(log).captured(1).toUtf8()).object();
        QCOMPARE(finished.value("exitCode").toInt(-1), 0);
        const qint64 seconds =
            closedAt.secsTo(QDateTime::fromString(finished.value("utc").toString(), Qt::ISODateWithMs));
        QVERIFY2(seconds >= 0 && seconds < 120, qPrintable(QString::number(seconds)));

        const QStringList databases = filesBelow(run.home.filePath(Domain), QStringLiteral("A-*-DB.sqlite"));
        QCOMPARE(databases.size(), 1);
        const auto rows = [&databases](const char* like) {
            return SqliteProgram::run(databases.first(),
                                      QStringLiteral("SELECT Event_Description FROM ChainOfCustody WHERE "
                                                     "Event_Description LIKE '%1%';")
                                          .arg(QLatin1String(like)))
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        };
        const QStringList failed = rows("Capture Error:");
        QCOMPARE(failed.size(), 1);
        const QRegularExpression failure(
            QStringLiteral("^Capture Error: the page shot of evidence E-[0-9]{8}-[0-9]{9}UTC could not be saved: "
                           "cannot create \\S+: cannot create the folder \\S+/Evidences/E-[0-9]{8}-[0-9]{9}UTC: "
                           "(Permission denied|Operation not permitted)\\.$"));
        QVERIFY2(failure.match(failed.first()).hasMatch(), qPrintable(failed.first()));
        // Its row names the page it was taking and the address of its host.
        QCOMPARE(SqliteProgram::run(databases.first(), QStringLiteral("SELECT URL || '|' || Remote_IP FROM "
                                                                      "ChainOfCustody WHERE Event_Description LIKE "
                                                                      "'Capture Error:%';")),
                 run.page + QStringLiteral("|127.0.0.1"));
        QCOMPARE(rows("Auto-Close After Failed Capture:").size(), 1);
        QCOMPARE(rows("Auto-Close Post-Acquisition").size(), 0);
        QCOMPARE(SqliteProgram::run(databases.first(),
                                    QStringLiteral("SELECT COUNT(*) FROM Evidence WHERE Evidence_ID LIKE 'E-%';")),
                 QStringLiteral("0"));
        QVERIFY2(log.contains(QLatin1String("Acquisition completed with warnings:")) && log.contains(failed.first()),
                 qPrintable(log.right(4000)));
    }

private slots:
    void initTestCase()
    {
        // Debian's default, which made every case readable by every user.
        ::umask(022);
        QUORVEX_START_WINDOW_MANAGER(m_windowManager);
        QVERIFY(m_site.start(QStringLiteral("capture/capture-site.py")));
        QString error;
        QVERIFY2(m_secureSite.start(&error), qPrintable(error));
    }

    void cleanupTestCase()
    {
        m_secureSite.stop();
        m_site.stop();
        m_windowManager.stop();
    }

    // The four runs at once: one waits out the browser's time limit, the
    // automatic test runs of their page end first; the anonymous one is checked
    // first, while its message stands.
    void signedInRunClosesItsCaseAnonymousRunShowsWhyNot()
    {
        AutomatedRun signedIn;
        AutomatedRun anonymous;
        AutomatedRun pageShot;
        AutomatedRun unsaved;
        pageShot.bands = 12;
        pageShot.page = m_site.url(BandedPage::bandsPage(pageShot.bands, QStringLiteral("#band7"))).toString();
        unsaved.page = m_site.url(BandedPage::bandsPage(4)).toString();
        // Nothing listens any more at a loopback port that was free.
        quint16 closedPort = 0;
        {
            QTcpServer free;
            QVERIFY(free.listen(QHostAddress::LocalHost));
            closedPort = free.serverPort();
        }
        signedIn.testPages = {m_site.url(BandedPage::bandsPage(3)).toString(),
                              m_secureSite.url(QStringLiteral("/page.html")).toString(),
                              QStringLiteral("http://127.0.0.1:%1/closed").arg(closedPort)};
        // The unsaved run's evidence folder is made, closed, as soon as its
        // acquisition's folder appears.
        std::unique_ptr<ClosedFolder> closed;
        QDateTime closedAt;
        QTimer watch;
        watch.setInterval(10);
        connect(&watch, &QTimer::timeout, this, [&unsaved, &closed, &closedAt, &watch] {
            const QString data = unsaved.home.filePath(Domain);
            if (!closedAt.isValid()) {
                QDirIterator folders(data, {QStringLiteral("A-*UTC")}, QDir::Dirs, QDirIterator::Subdirectories);
                if (!folders.hasNext())
                    return;
                closed = std::make_unique<ClosedFolder>(folders.next() + QStringLiteral("/Evidences"));
                closedAt = QDateTime::currentDateTimeUtc();
                return;
            }
            for (const QString& errors : filesBelow(data, QStringLiteral("A-*.errors.txt"))) {
                if (TestSupport::readBytes(errors).contains("Capture Error:")) {
                    closed.reset();
                    watch.stop();
                }
            }
        });
        watch.start();
        QString error;
        QVERIFY2(signedIn.start(true, &error), qPrintable(error));
        QVERIFY2(anonymous.start(false, &error, true), qPrintable(error));
        QVERIFY2(pageShot.start(true, &error, true), qPrintable(error));
        QVERIFY2(unsaved.start(true, &error, true), qPrintable(error));
        checkFailedClosure(anonymous);
        if (QTest::currentTestFailed())
            return;
        checkClosedRun(pageShot, true);
        if (QTest::currentTestFailed())
            return;
        if (closed && !closed->unavailable().isEmpty())
            QSKIP(qPrintable(closed->unavailable()));
        checkUnsavedCaptureRun(unsaved, closedAt);
        if (QTest::currentTestFailed())
            return;
        checkClosedRun(signedIn);
        if (QTest::currentTestFailed())
            return;
        checkPagesNotLoaded(signedIn);
    }
};

QTEST_MAIN(TestAutomatedRun)
#include "tst_automated_run.moc"
