// Case closure through the controller against the stand-in's time-stamp
// authority, blockchain service, cloud case report and content service: the
// package is checked with 7zz, unzip, sqlite3, sha256sum and openssl; failures
// put the previous state back; commands are refused while a closure runs; an
// acquisition deleted before the closure leaves nothing in the package. The
// pure parts (counts, exclusions, case-file entries, end page) are tables.

#include "tests/core/sealing/SealingTestSupport.h"
#include "tests/manager/cases/CaseFolderFixture.h"
#include "tests/manager/common/ManagerTestHost.h"

#include "core/archive/Bit7zWrapper.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/logging/MessageLog.h"
#include "core/records/Acquisition.h"
#include "core/records/Case.h"
#include "core/records/Evidence.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SessionInfo.h"
#include "core/records/SystemVars.h"
#include "core/sealing/Telemetry.h"
#include "core/util/DisplayText.h"
#include "manager/casefiles/CaseFileStore.h"
#include "manager/cases/CaseClosure.h"
#include "manager/cases/CasePackage.h"
#include "manager/control/KalventController.h"
#include "manager/integrity/IntegrityVerifier.h"
#include "manager/settings/Configuration.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

#include <memory>

namespace {

const QString Domain = QStringLiteral("closure.test");
const QString Email = QStringLiteral("investigator@example.test");
const QString CasePassword = QStringLiteral("pw");
// Passed as the creation time of each case that makeFixtureCase builds, whatever stamp the case id
// carries.
const qint64 CreatedMs = 1793692800000;

// What runTool hands back. The code starts at -1, so a value that was not filled in cannot pass
// for the exit code 0 that the tests read as success.
struct ToolRun
{
    int code = -1;
    QByteArray output;
};

ToolRun runTool(const QString& program, const QStringList& arguments, const QString& folder = QString())
{
    QProcess process;
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    // Standard error is folded into the output, so a tool's complaint shows up in the failure
    // messages that print it. Whoever parses the output gets those lines as well.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Blocks for up to three minutes without running the event loop, so nothing in this process
    // handles its events while a tool is at work.
    process.waitForFinished(180000);
    // A tool that crashed has no meaningful exit code; it is reported as -1, so that a comparison
    // with 0 fails.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAll()};
}

// Every file below the folder (hidden ones too), relative, sorted.
QStringList filesOf(const QString& folder)
{
    // Folders themselves are not listed, so an empty directory left behind does not show in a
    // comparison of two listings. Hidden files need their own flag; without it the fixture's
    // .hidden would drop out unnoticed.
    QStringList entries;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(QDir(folder).relativeFilePath(it.next()));
    // QDirIterator promises no order. Sorting lets the tests compare a listing with an earlier one
    // or with a literal list.
    entries.sort();
    return entries;
}

// Asks the sqlite3 program and not the controller's own connection, so the value is what another
// process can read from the file. The trailing newline is trimmed; if the query fails, the error
// text comes back as the value and the comparison fails with it.
QString sqliteValue(const QString& database, const QString& sql)
{
    return QString::fromUtf8(runTool(QStringLiteral("sqlite3"), {database, sql}).output.trimmed());
}

} // namespace

class TestCaseClosure : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // Serves the addresses put into SystemVars: blockchain stamp, telemetry, case report, content
    // and pages. Its behaviour is changed during a run through small files in standinData() and in
    // the content folder.
    StandinServer m_standin;
    // Used for the time-stamp address only. It runs on the same data folder as m_standin, which is
    // where the CA and authority certificates for the openssl check are read.
    StandinServer m_authority;
    // Holds the session, the configuration and the controller: the dot reaches those parts, the
    // arrow reaches the controller's commands. Session and configuration have to be filled in
    // before build().
    ManagerTestHost::Controller m_host;
    // Parent of the case folders. The packages, the summaries and the case lock files lie here
    // too, beside the case folder and not in it.
    QString m_userFolder;
    // Served by m_standin as the content service. Files written here while the tests run change
    // what the next request gets.
    QString m_contentFolder;

    QString dataFolder() const { return m_home.filePath(QStringLiteral("data")); }
    QString standinData() const { return m_home.filePath(QStringLiteral("standin")); }
    QString caseFolder(const QString& id) const { return m_userFolder + QLatin1Char('/') + id; }
    QString database(const QString& id) const { return CaseFolderFixture::databasePath(m_userFolder, id); }
    // The package is a sibling of the case folder, so listing the case folder does not show it.
    QString package(const QString& id) const { return caseFolder(id) + QStringLiteral(".zip"); }

    // Used in pairs: take logSize() before the action, then give it to logText(), which seeks to
    // that offset. With 4000 bytes logged before, reading starts at byte 4000, so lines written by
    // earlier tests cannot satisfy a check of this one.
    static qint64 logSize() { return QFileInfo(MessageLog::path()).size(); }
    static QString logText(qint64 from)
    {
        QFile log(MessageLog::path());
        if (!log.open(QIODevice::ReadOnly) || !log.seek(from))
            return {};
        return QString::fromUtf8(log.readAll());
    }

    // A case of two acquisitions with one evidence each, case files, a note, a
    // hidden file and the files a sealed acquisition leaves in the case folder.
    void makeFixtureCase(const QString& caseId)
    {
        // The same two acquisition ids are used in every fixture case, and several tests spell
        // them out, so a change here must be followed there. A failed QVERIFY in this helper
        // returns from the helper only: the calling test is marked as failed but continues.
        const QStringList acquisitions{QStringLiteral("A-20261103-081000000UTC"),
                                       QStringLiteral("A-20261103-082000000UTC")};
        QVERIFY(CaseFolderFixture::makeCase(m_userFolder, caseId, QStringLiteral("Open"), CreatedMs, acquisitions));
        const QString folder = caseFolder(caseId);
        int evidence = 0;
        for (const QString& acquisitionId : acquisitions) {
            // The counter runs across both acquisitions, which gives E-20261103-081100001UTC for
            // the first and E-20261103-081100002UTC for the second. The evidence ids are therefore
            // distinct within the case.
            const QString evidenceId = QStringLiteral("E-20261103-08110000%1UTC").arg(++evidence);
            const QString path = folder + QLatin1Char('/') + acquisitionId + QLatin1Char('/') + acquisitionId +
                                 QStringLiteral("-DB.sqlite");
            {
                // The application's own class creates the schema. The database is closed and the
                // object destroyed at the end of this block, before SqliteProgram writes to the
                // same file.
                auto acquisitionDatabase = AcquisitionDatabase::create(path, acquisitionId, 0, false);
                QVERIFY(acquisitionDatabase->isReady());
                acquisitionDatabase->Close();
            }
            bool ok = false;
            // A page shot and its evidence package.
            const QString row = QStringLiteral(
                "INSERT INTO Evidence VALUES (%1, '%2', '%3', '%4', 1, 1795248660000, '%5', 'Page shot', "
                "'%6', 'Evidences/%2/%6', 'm', 's2', 's3', 'https://example.org/page', '', '%5', '', "
                "'UA', '', 'Example', '');");
            // Both rows carry the same evidence id, one for the picture and one for its zip. The
            // case thus has four rows but two pieces of evidence, which is the count expected in
            // the package comment. The six arguments are passed to arg() together, so they are put
            // in by one pass and a repeated marker such as %2 is replaced at each place.
            SqliteProgram::run(path,
                               row.arg(QStringLiteral("1"), evidenceId, caseId, acquisitionId,
                                       QStringLiteral("Pageshot"), QStringLiteral("page-1.png")) +
                                   row.arg(QStringLiteral("2"), evidenceId, caseId, acquisitionId,
                                           QStringLiteral("Archive"), evidenceId + QStringLiteral(".zip")),
                               &ok);
            QVERIFY(ok);
            const QString evidenceFolder =
                folder + QLatin1Char('/') + acquisitionId + QStringLiteral("/Evidences/") + evidenceId;
            // The picture is packed into the inner archive and is gone from the case folder once
            // the case is closed.
            QVERIFY(ManagerTestHost::writeFile(evidenceFolder + QStringLiteral("/page-1.png"), QByteArray(3000, 'p')));
            // Takes the opposite way to the picture beside it: the inner archive leaves it out,
            // and the closed case folder keeps it.
            QVERIFY(ManagerTestHost::writeFile(
                evidenceFolder + QLatin1Char('/') + evidenceId + QStringLiteral("-summary.json"), "{}"));
            // The acquisition's own package. A closure packs it and then removes it from the case
            // folder, which the audit record of the archived acquisition cleanup reports.
            QVERIFY(ManagerTestHost::writeFile(folder + QLatin1Char('/') + acquisitionId + QStringLiteral(".zip"),
                                               QByteArray(5000, 'z')));
            // The summary beside the acquisition folder marks the acquisition as sealed;
            // runRecordsStayOutOfThePackage shows a closure refused for want of one. The fixture
            // writes no archive with the -archive.zip suffix, and the contents of its acquisition
            // folders are packed.
            QVERIFY(ManagerTestHost::writeFile(
                folder + QLatin1Char('/') + acquisitionId + QStringLiteral("-summary.json"), "{}"));
        }
        // The next two files bear the endings of an acquisition package and of a summary but lie
        // in files/. Both have to survive the closure, so a cleanup that went by the ending alone
        // would be caught.
        QVERIFY(ManagerTestHost::writeFile(folder + QStringLiteral("/files/contract.zip"), QByteArray(2000, 'f')));
        QVERIFY(ManagerTestHost::writeFile(folder + QStringLiteral("/files/contract-summary.json"), "{}"));
        QVERIFY(ManagerTestHost::writeFile(folder + QStringLiteral("/notes.txt"), "notes"));
        QVERIFY(ManagerTestHost::writeFile(folder + QStringLiteral("/.hidden"), "hidden"));
    }

    // Finds the row by the text in the first column. An id that is not in the model gives -1, and
    // selectCase then fails on its check of the selected case.
    int rowOf(const QString& id) const
    {
        TableViewModel* model = m_host->caseModel();
        for (int row = 0; row < model->rowCountReal(); ++row)
            if (model->data(model->index(row, 0), Qt::DisplayRole).toString() == id)
                return row;
        return -1;
    }

    void selectCase(const QString& id)
    {
        // The fixture writes its case straight to disk, so the model has to be refreshed before
        // the row is looked up. The checks that follow make sure that the commands of the test act
        // on this case and not on one selected earlier.
        m_host->updateStorage();
        m_host->caseChanged(rowOf(id));
        QVERIFY(m_host->selectedCase());
        QCOMPARE(m_host->selectedCase()->internalId(), id);
    }

    // The last message the main window showed (title, text); closes them all.
    QStringList takeMessage() { return ManagerTestHost::takeMessage(m_host->mainWindowObject()); }

    // Unpacks the case's package (its password) into a folder of its own;
    // the case archive in it, empty when 7zz failed.
    QString unpackedCaseArchive(const QString& id)
    {
        // The folder carries the case id and stays until the end of the run. Callers reach the
        // other unpacked entries (reports, summary, time-stamp files) through the folder of the
        // returned path. 7zz wants the values of -p and -o attached to the switch, without a
        // space.
        const QString unpacked = m_home.filePath(QStringLiteral("unpacked-") + id);
        const int code = runTool(QStringLiteral("7zz"), {QStringLiteral("x"), QStringLiteral("-p") + CasePassword,
                                                         QStringLiteral("-o") + unpacked, package(id)})
                             .code;
        // Only the exit code is judged here; that the archive really is among the entries shows
        // when a caller uses the path.
        return code == 0 ? unpacked + QLatin1Char('/') + id + QStringLiteral("-archive.zip") : QString();
    }

    QStringList packageEntries(const QString& id)
    {
        // Needs no password even for a protected package, since zip encryption covers the contents
        // of the entries and leaves their names readable. -Z1 prints one name per line.
        const ToolRun listed = runTool(QStringLiteral("unzip"), {QStringLiteral("-Z1"), package(id)});
        QStringList names = QString::fromUtf8(listed.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        names.sort();
        return names;
    }

private slots:
    // The order matters: the test environment and the log first, then the services, then the
    // addresses, then session and configuration, and the controller last, because it is built from
    // all of them.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(ManagerTestHost::prepare(m_home.path(), Domain));
        QVERIFY(ManagerTestHost::openMainLog(m_home.filePath(QStringLiteral("main-log.txt"))));

        // The authority runs as a stand-in of its own, so that it can go down
        // while the other services stay.
        QString error;
        // Started first, because its address is one of the settings handed to startServices below.
        QVERIFY2(m_authority.start(standinData(), &error), qPrintable(error));
        m_contentFolder = m_home.filePath(QStringLiteral("content"));
        QVERIFY(QDir().mkpath(m_contentFolder));
        // The 4000 ms set here is the bound that the held version request in
        // viewerIsAddedFromTheContentService runs into. Without a short bound that test would wait
        // as long as the request is held.
        QVERIFY2(SealingTest::startServices(
                     m_home.path(), m_standin, &error,
                     {{QStringLiteral("timeStampAuthority"), m_authority.url(QStringLiteral("tsa")).toString()},
                      {QStringLiteral("caseViewerDownloadTimeoutMs"), QStringLiteral("4000")}}),
                 qPrintable(error));
        // Restarted so that it gets the content folder as an argument. The addresses for
        // SystemVars are read only after this, so that they belong to the server that is running.
        m_standin.stop();
        QVERIFY2(m_standin.start(standinData(), &error, 30000, {QStringLiteral("--content-dir"), m_contentFolder}),
                 qPrintable(error));
        SystemVars* vars = SystemVars::GetInstance();
        vars->domain = Domain;
        vars->timestampService = m_standin.url(QStringLiteral("timestamp/")).toString();
        vars->telemetryEndpoint = m_standin.url(QStringLiteral("telemetry")).toString();
        vars->caseReportEndpoint = m_standin.url(QStringLiteral("reports/case")).toString();
        vars->contentServer = m_standin.url(QStringLiteral("content/")).toString();
        vars->loadingPage = m_standin.url(QStringLiteral("loading/")).toString();
        vars->portalPage = m_standin.url(QStringLiteral("portal/")).toString();
        vars->appLogo = {QStringLiteral("data:image/png;base64,"), QStringLiteral("AAAA")};

        // The session comes before the user folder, because the folder's name is derived from the
        // session's e-mail address.
        m_host.session = ManagerTestHost::newSession(Email);
        m_host.session->setUserName(QStringLiteral("Anna"));
        m_host.session->setUserSurname(QStringLiteral("Rossi"));
        m_host.session->setToken(QStringLiteral("closure-token"));
        m_host.configuration = std::make_unique<Configuration>();
        m_host.configuration->setDataFolder(dataFolder());
        m_userFolder = dataFolder() + QLatin1Char('/') + m_host.session->userEmailForFile();
        // The user folder exists before the controller is built, and makeFixtureCase later puts
        // its cases into it.
        QVERIFY(QDir().mkpath(m_userFolder));

        QVERIFY(m_host.build());
    }

    void cleanupTestCase()
    {
        // The controller goes first, while the services and the log it works with are still there.
        m_host.reset();
        m_standin.stop();
        // missingStampsCloseWithWarning has already stopped this one in a full run, so here stop()
        // meets a server that is not running.
        m_authority.stop();
        ManagerTestHost::closeMainLog();
    }

    // Runs before every test function and before every row of a data-driven one. It switches
    // logging on, which the log checks depend on, and removes the file that makes the blockchain
    // service fail. Normally there is no such file, and the result of the removal is ignored.
    void init()
    {
        MessageLog::setLogging(true);
        QFile::remove(standinData() + QStringLiteral("/blockchain-mode"));
    }

    void closingWithPasswordSealsTheCase()
    {
        const QString id = QStringLiteral("C-20261103-080000000UTC");
        makeFixtureCase(id);
        selectCase(id);
        QVERIFY(m_host->canCloseCase());

        QStringList statuses;
        // closeCase returns only when the closure has ended, so the texts in between have to be
        // collected from the signal.
        connect(m_host.controller.get(), &KalventController::statusChanged, this,
                [&] { statuses.append(m_host->status()); });
        int ticks = 0;
        QTimer timer;
        // A one-millisecond timer fires only if the event loop turns while closeCase is running.
        // The count of ticks therefore tells whether the window could still react during the
        // closure.
        timer.setInterval(1);
        connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
        timer.start();
        const qint64 from = logSize();
        m_host->closeCase(CasePassword, false);
        timer.stop();
        // The lambda holds a reference to the local list, and the controller lives on after this
        // test. Left connected, the next status change would write to a list that no longer
        // exists.
        disconnect(m_host.controller.get(), &KalventController::statusChanged, this, nullptr);
        QVERIFY2(ticks > 0, "the interface thread's timer never fired during the closure");
        QVERIFY(statuses.contains(QStringLiteral("Timestamping...")));
        QCOMPARE(statuses.last(), QStringLiteral("Cleaning up..."));
        // A closure without problems shows no message; a warning about the stamps or an error
        // would appear here.
        QCOMPARE(takeMessage(), QStringList());

        // State in memory and in the database.
        Case* closed = m_host->selectedCase();
        QCOMPARE(closed->state(), QStringLiteral("Closed"));
        QVERIFY(!m_host->canCloseCase());
        QCOMPARE(sqliteValue(database(id), QStringLiteral("SELECT Status FROM Cases;")), QStringLiteral("Closed"));
        // The date in memory and the one in the database have to agree to the millisecond, so they
        // must come from one reading of the clock and not from two.
        QCOMPARE(sqliteValue(database(id), QStringLiteral("SELECT ClosureDate FROM Cases;")),
                 QString::number(closed->closureDate().toMSecsSinceEpoch()));

        // The package: tested with the password, its entries and its comment.
        QCOMPARE(runTool(QStringLiteral("7zz"), {QStringLiteral("t"), QStringLiteral("-p") + CasePassword, package(id)})
                     .code,
                 0);
        // Checks that the password really protects the package: if the entries were stored without
        // encryption, the test with a wrong password would succeed too.
        QCOMPARE(runTool(QStringLiteral("7zz"), {QStringLiteral("t"), QStringLiteral("-pwrong"), package(id)}).code ==
                     0,
                 false);
        const QString summary = id + QStringLiteral("-summary.json");
        // The outer package holds eight entries: the case archive, two reports, the summary, three
        // time-stamp files and the blockchain receipt. The comparison is exact, so an extra entry
        // fails as well.
        QStringList expectedEntries{
            id + QStringLiteral("-archive.zip"), id + QStringLiteral("-report.json"),
            id + QStringLiteral("-report.pdf"),  summary,
            summary + QStringLiteral(".tsq"),    summary + QStringLiteral(".tsq_text"),
            summary + QStringLiteral(".tsr"),    id + QStringLiteral("-summary-json-timestamp.json")};
        expectedEntries.sort();
        QCOMPARE(packageEntries(id), expectedEntries);
        const QString inner = unpackedCaseArchive(id);
        QVERIFY(!inner.isEmpty());
        // sha256sum prints 64 hexadecimal digits and then the file name; only the digits are kept.
        const QString innerSha = QString::fromLatin1(runTool(QStringLiteral("sha256sum"), {inner}).output.left(64));
        // unzip -z prints the archive's name, then the comment.
        QStringList comment =
            QString::fromUtf8(runTool(QStringLiteral("unzip"), {QStringLiteral("-z"), package(id)}).output)
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(!comment.isEmpty() && comment.first().startsWith(QStringLiteral("Archive:")));
        comment.removeFirst();
        // Blank lines were dropped by the split, and the line with the archive's name was removed,
        // so the indexes below count the comment's non-empty lines from 0.
        QCOMPARE(comment.size(), 11);
        QCOMPARE(comment.at(1), QStringLiteral("Case id: ") + id);
        QCOMPARE(comment.at(4), QStringLiteral("Payload name: ") + id + QStringLiteral("-archive.zip"));
        // Size and hash in the comment describe the inner archive as it is unpacked, not the outer
        // package that carries the comment.
        QCOMPARE(comment.at(5), QStringLiteral("Payload size: %1").arg(QFileInfo(inner).size()));
        QCOMPARE(comment.at(8), QStringLiteral("Payload sha256: ") + innerSha);
        QCOMPARE(comment.at(9), QStringLiteral("Acquisitions count: 2"));
        QCOMPARE(comment.at(10), QStringLiteral("Evidence count: 2"));

        // The inner archive holds the case folder without evidence summaries; the
        // hash list is in it.
        const QStringList innerEntries =
            QString::fromUtf8(runTool(QStringLiteral("unzip"), {QStringLiteral("-Z1"), inner}).output)
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(innerEntries.contains(id + QStringLiteral("-hashlist.txt")));
        QVERIFY(innerEntries.contains(QStringLiteral("notes.txt")));
        QVERIFY(innerEntries.contains(QStringLiteral(".hidden")));
        QVERIFY(innerEntries.contains(QStringLiteral("files/contract.zip")));
        QVERIFY(innerEntries.contains(
            QStringLiteral("A-20261103-081000000UTC/Evidences/E-20261103-081100001UTC/page-1.png")));
        // The two filters are applied one after the other, so what remains must lie in an evidence
        // folder and be a summary. The acquisition summaries at the root of the archive are not
        // affected.
        QVERIFY(innerEntries.filter(QStringLiteral("Evidences/")).filter(QStringLiteral("-summary.json")).isEmpty());
        QCOMPARE(runTool(QStringLiteral("7zz"), {QStringLiteral("t"), inner}).code, 0);

        // The time stamp of the summary verifies against the authority's CA.
        const QString extractedSummary = QFileInfo(inner).path() + QLatin1Char('/') + summary;
        // The reply is checked against the stored query, and its signature up to the CA
        // certificate. The authority's own certificate is passed as untrusted: it helps to build
        // the chain and is no trust anchor by itself.
        const ToolRun verified = runTool(QStringLiteral("openssl"),
                                         {QStringLiteral("ts"), QStringLiteral("-verify"), QStringLiteral("-queryfile"),
                                          extractedSummary + QStringLiteral(".tsq"), QStringLiteral("-in"),
                                          extractedSummary + QStringLiteral(".tsr"), QStringLiteral("-CAfile"),
                                          standinData() + QStringLiteral("/ca.pem"), QStringLiteral("-untrusted"),
                                          standinData() + QStringLiteral("/tsa.pem")});
        QVERIFY2(verified.code == 0, verified.output.constData());

        // The case folder keeps databases, summaries, receipts, case files and
        // hidden files; the reports and time-stamp files live only in the package.
        QCOMPARE(filesOf(caseFolder(id)),
                 (QStringList{QStringLiteral(".hidden"), QStringLiteral("A-20261103-081000000UTC-summary.json"),
                              QStringLiteral("A-20261103-081000000UTC/A-20261103-081000000UTC-DB.sqlite"),
                              QStringLiteral("A-20261103-081000000UTC/Evidences/E-20261103-081100001UTC/"
                                             "E-20261103-081100001UTC-summary.json"),
                              QStringLiteral("A-20261103-082000000UTC-summary.json"),
                              QStringLiteral("A-20261103-082000000UTC/A-20261103-082000000UTC-DB.sqlite"),
                              QStringLiteral("A-20261103-082000000UTC/Evidences/E-20261103-081100002UTC/"
                                             "E-20261103-081100002UTC-summary.json"),
                              id + QStringLiteral("-DB.sqlite"), QStringLiteral("files/contract-summary.json"),
                              QStringLiteral("files/contract.zip")}));
        // The pattern also covers the case lock file and half-made packages named after the case,
        // so this list shows that none of them stayed. The case folder matches the name too, but
        // only files are listed.
        const QStringList beside = QDir(m_userFolder).entryList({id + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
        QCOMPARE(beside, (QStringList{id + QStringLiteral("-summary-json-timestamp.json"),
                                      id + QStringLiteral("-summary.json"), id + QStringLiteral(".zip")}));
        QCOMPARE(QDir(dataFolder() + QStringLiteral("/Temp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());

        // The archived acquisition packages were removed with an audit record.
        const QString log = logText(from);
        QVERIFY(log.contains(QStringLiteral("case_close_archived_acquisition_cleanup")));
    }

    // The case report lists the case's files and the files removed from it,
    // in its data and in the stand-in's PDF, and the sealed case database
    // holds the removal.
    void caseReportListsCaseFiles()
    {
        const QString id = QStringLiteral("C-20261103-090000000UTC");
        makeFixtureCase(id);
        const QString folder = caseFolder(id);
        // The fixture puts these two files on disk without the store. They are removed so that the
        // report can list exactly what goes through CaseFileStore below: one file kept and one
        // removed.
        QVERIFY(QDir(folder + QStringLiteral("/files")).removeRecursively());
        CaseFileStore::Context context;
        context.caseDirectory = folder;
        context.caseId = id;
        // The same context serves for adding and removing, so this name is the one expected later
        // as the person who removed the draft.
        context.addedBy = QStringLiteral("Anna Rossi");
        const QByteArray kept = "the signed contract";
        const QByteArray draft = "a draft";
        const QString sources = m_home.filePath(QStringLiteral("sources"));
        QVERIFY(ManagerTestHost::writeFile(sources + QStringLiteral("/contract.pdf"), kept));
        QVERIFY(ManagerTestHost::writeFile(sources + QStringLiteral("/draft.txt"), draft));
        for (const QString& name : {QStringLiteral("contract.pdf"), QStringLiteral("draft.txt")})
            QVERIFY(CaseFileStore::addFile(context, QUrl::fromLocalFile(sources + QLatin1Char('/') + name),
                                           QStringLiteral("seized"), false, {})
                        .success);
        // Both files were added first, so the draft has an entry with its hash that the removal
        // can carry over. The report must still be able to give that hash although the file is
        // gone.
        QVERIFY(CaseFileStore::removeFile(context, QStringLiteral("draft.txt")).success);
        selectCase(id);
        m_host->closeCase(CasePassword, false);
        QCOMPARE(takeMessage(), QStringList());
        QCOMPARE(m_host->selectedCase()->state(), QStringLiteral("Closed"));

        const QString inner = unpackedCaseArchive(id);
        QVERIFY(!inner.isEmpty());
        const QString unpacked = QFileInfo(inner).path();
        // Lower-case hexadecimal, the form in which the report, the PDF and the database give the
        // hash. It is computed here from the source bytes, independently of the store.
        const auto sha256 = [](const QByteArray& bytes) {
            return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
        };
        QFile data(unpacked + QLatin1Char('/') + id + QStringLiteral("-report.json"));
        QVERIFY(data.open(QIODevice::ReadOnly));
        const QJsonObject report = QJsonDocument::fromJson(data.readAll()).object();
        const QJsonArray attached = report.value(QStringLiteral("caseFiles")).toArray();
        QCOMPARE(attached.size(), 1);
        const QJsonObject contract = attached.first().toObject();
        QCOMPARE(contract.value(QStringLiteral("fileName")).toString(), QStringLiteral("contract.pdf"));
        QCOMPARE(contract.value(QStringLiteral("sha2_256Hash")).toString(), sha256(kept));
        // The size is a string in the report. Read as a string, a JSON number would give an empty
        // text, so this pins the type as well as the value.
        QCOMPARE(contract.value(QStringLiteral("fileSizeBytes")).toString(), QString::number(kept.size()));
        QCOMPARE(contract.value(QStringLiteral("available")).toBool(), true);
        const QJsonArray removed = report.value(QStringLiteral("removedCaseFiles")).toArray();
        QCOMPARE(removed.size(), 1);
        const QJsonObject gone = removed.first().toObject();
        QCOMPARE(gone.value(QStringLiteral("fileName")).toString(), QStringLiteral("draft.txt"));
        QCOMPARE(gone.value(QStringLiteral("sha2_256Hash")).toString(), sha256(draft));
        QCOMPARE(gone.value(QStringLiteral("removedBy")).toString(), QStringLiteral("Anna Rossi"));
        QCOMPARE(gone.value(QStringLiteral("complete")).toBool(), true);
        QVERIFY(gone.value(QStringLiteral("removedAt")).toString().endsWith(QStringLiteral(" UTC")));

        // The dash as output name makes pdftotext write to standard output, where runTool collects
        // it. Searching for the two hashes also shows that the layout does not break them across
        // lines.
        const ToolRun text =
            runTool(QStringLiteral("pdftotext"),
                    {unpacked + QLatin1Char('/') + id + QStringLiteral("-report.pdf"), QStringLiteral("-")});
        QCOMPARE(text.code, 0);
        for (const QString& expected : {QStringLiteral("Case file 1"), QStringLiteral("contract.pdf"), sha256(kept),
                                        QStringLiteral("Removed case file 1"), QStringLiteral("draft.txt"),
                                        sha256(draft), QStringLiteral("Anna Rossi")})
            QVERIFY2(QString::fromUtf8(text.output).contains(expected), qPrintable(expected));

        // Only the database is taken out of the inner archive. -o overwrites without asking,
        // because a question from unzip would have nobody to answer it.
        const QString sealed = unpacked + QStringLiteral("/inner");
        QCOMPARE(runTool(QStringLiteral("unzip"),
                         {QStringLiteral("-o"), inner, id + QStringLiteral("-DB.sqlite"), QStringLiteral("-d"), sealed})
                     .code,
                 0);
        // Joining the two columns gives one value to compare. A second removal would add a line to
        // the output, so the comparison also proves that there is exactly one.
        QCOMPARE(sqliteValue(sealed + QLatin1Char('/') + id + QStringLiteral("-DB.sqlite"),
                             QStringLiteral("SELECT File_Name || ' ' || SHA2_256 FROM CaseFileRemovals;")),
                 QStringLiteral("draft.txt ") + sha256(draft));
    }

    void folderAtThePackagePathRollsBack()
    {
        const QString id = QStringLiteral("C-20261104-080000000UTC");
        makeFixtureCase(id);
        // A directory of that name stands where the finished package should go, so the closure
        // fails late, after the state has been changed and the archive built, which is the
        // situation that needs a rollback.
        QVERIFY(QDir().mkpath(package(id)));
        selectCase(id);
        // Status and closure date are read as one value, so a rollback that restored just one of
        // them would be noticed.
        const QString statusBefore =
            sqliteValue(database(id), QStringLiteral("SELECT Status || '|' || ClosureDate FROM Cases;"));
        const QStringList before = filesOf(caseFolder(id));

        m_host->closeCase(CasePassword, false);
        QCOMPARE(m_host->status(), QStringLiteral("Case package creation failed. Source files were preserved."));
        QCOMPARE(sqliteValue(database(id), QStringLiteral("SELECT Status || '|' || ClosureDate FROM Cases;")),
                 statusBefore);
        QCOMPARE(m_host->selectedCase()->state(), QStringLiteral("Open"));
        QVERIFY(QFileInfo(package(id)).isDir());
        // Only the hash list was added to the case folder; no candidate is left.
        QStringList after = filesOf(caseFolder(id));
        // removeOne returns false when the entry is not there, so this line asserts that the hash
        // list exists and takes it out for the comparison that follows.
        QVERIFY(after.removeOne(id + QStringLiteral("-hashlist.txt")));
        QCOMPARE(after, before);
        // Packages in the making carry this marker in their name. The search covers files and
        // folders, since a failed closure must leave neither beside the case.
        QVERIFY(QDir(m_userFolder).entryList({QStringLiteral("*.creating-*")}, QDir::AllEntries).isEmpty());
        QCOMPARE(QDir(dataFolder() + QStringLiteral("/Temp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
        // The person who asked is told why the case stayed open.
        QCOMPARE(takeMessage(), (QStringList{QStringLiteral("ERROR"), m_host->status()}));

        // With the folder gone the same case closes, and the configured copy
        // folder receives the same package.
        QVERIFY(QDir(package(id)).removeRecursively());
        const QString copies = m_home.filePath(QStringLiteral("copies"));
        QVERIFY(QDir().mkpath(copies));
        m_host.configuration->caseCopyFolder = copies;
        const qint64 from = logSize();
        // An empty password gives a package without encryption, which unzip can test below without
        // being given one. This is the second attempt on the same case, so the hash list left over
        // from the first does not stand in its way.
        m_host->closeCase(QString(), false);
        // The configuration is shared with the later tests. It is cleared before the checks,
        // because a failing check returns at once and would leave the copy folder set.
        m_host.configuration->caseCopyFolder.clear();
        QCOMPARE(m_host->selectedCase()->state(), QStringLiteral("Closed"));
        QCOMPARE(runTool(QStringLiteral("unzip"), {QStringLiteral("-tq"), package(id)}).code, 0);
        // Byte for byte, so the copy is the package itself and not one packed a second time.
        QCOMPARE(
            runTool(QStringLiteral("cmp"), {package(id), copies + QLatin1Char('/') + id + QStringLiteral(".zip")}).code,
            0);
        const QString copyLog = logText(from);
        QVERIFY(copyLog.contains(QStringLiteral("\"event\":\"case_archive_copy_finished\"")));
        QVERIFY(copyLog.contains(QStringLiteral("\"result\":\"copied\"")));
    }

    // The commands are issued from inside a running closure: its status signal calls the lambda
    // while closeCase is still on the stack. That is the situation of a user who clicks while the
    // progress text is shown.
    void commandsAreRefusedWhileAClosureRuns()
    {
        const QString id = QStringLiteral("C-20261105-080000000UTC");
        makeFixtureCase(id);
        selectCase(id);
        bool tried = false;
        // Starts as true, so that only a refusal returned by the controller can make the check
        // below pass.
        bool verifyAccepted = true;
        QString selectedDuring;
        connect(m_host.controller.get(), &KalventController::statusChanged, this, [&] {
            // Waits for the compression step, when the closure is certainly under way. Only the
            // beginning of the text is compared, so whatever follows it does not matter.
            if (tried || !m_host->status().startsWith(QStringLiteral("Compressing Case\nArchive")))
                return;
            // Set before the commands are issued. They may change the status themselves, and the
            // lambda would then be entered again and issue them a second time.
            tried = true;
            verifyAccepted = m_host->verifyIntegrity(true, QString());
            m_host->closeCase(CasePassword, false);
            // Asks to drop the selection. The closure still works with the selected case, so the
            // request must have no effect, and the id read next shows whether it had.
            m_host->caseChanged(-1);
            selectedDuring = m_host->selectedCase() ? m_host->selectedCase()->internalId() : QString();
        });
        const qint64 from = logSize();
        m_host->closeCase(CasePassword, false);
        disconnect(m_host.controller.get(), &KalventController::statusChanged, this, nullptr);
        QVERIFY(tried);
        QVERIFY(!verifyAccepted);
        QCOMPARE(selectedDuring, id);
        const QString log = logText(from);
        QVERIFY(log.contains(QStringLiteral("Case operation still running; request rejected verifyIntegrity")));
        QVERIFY(log.contains(QStringLiteral("Case operation still running; request rejected closeCase")));
        QCOMPARE(m_host->selectedCase()->state(), QStringLiteral("Closed"));
        QCOMPARE(runTool(QStringLiteral("7zz"), {QStringLiteral("t"), QStringLiteral("-p") + CasePassword, package(id)})
                     .code,
                 0);
        // Once it has ended, the commands run again.
        QVERIFY(!m_host->rejectIfCaseFileBusy(QStringLiteral("probe")));
    }

    void lockHeldOrIdNotPlainTouchesNothing()
    {
        const QString id = QStringLiteral("C-20261106-080000000UTC");
        makeFixtureCase(id);
        selectCase(id);
        const QStringList before = filesOf(m_userFolder);
        {
            // The lock file lies beside the case folder and is named after it. Holding it here
            // plays the part of another case file operation; the closure has to find it taken
            // although the holder is the same process.
            QLockFile lock(caseFolder(id) + QStringLiteral(".case-files.lock"));
            QVERIFY(lock.tryLock(0));
            // The attempt has to be made inside this block, because the lock is released when the
            // QLockFile goes out of scope.
            m_host->closeCase(CasePassword, false);
            QCOMPARE(takeMessage(),
                     (QStringList{
                         QStringLiteral("PLEASE WAIT"),
                         QStringLiteral("Another case file operation is in progress. The case has not been closed.")}));
        }
        QStringList after = filesOf(m_userFolder);
        // The listing before was taken without a lock file. Whether one remains is not what is
        // tested here, so it is taken out of both later listings.
        after.removeAll(id + QStringLiteral(".case-files.lock"));
        QCOMPARE(after, before);
        QCOMPARE(m_host->selectedCase()->state(), QStringLiteral("Open"));

        // With this id the case folder would become the user folder's parent. The closure has to
        // refuse before it builds a path from it, and the unchanged listing shows that it wrote
        // nothing in the user folder.
        m_host->selectedCase()->setInternalId(QStringLiteral(".."));
        m_host->closeCase(CasePassword, false);
        // value(0) gives an empty string when no message was shown, so the comparison fails in an
        // orderly way where first() on an empty list would not.
        QCOMPARE(takeMessage().value(0), QStringLiteral("ERROR"));
        after = filesOf(m_userFolder);
        after.removeAll(id + QStringLiteral(".case-files.lock"));
        QCOMPARE(after, before);
        // The database is still addressed by the real id; only the object in memory was changed.
        QCOMPARE(sqliteValue(database(id), QStringLiteral("SELECT Status FROM Cases;")), QStringLiteral("Open"));
    }

    // A viewer from the content service joins the package and is cached by its
    // version; a version request that does not end within the bound adds none.
    void viewerIsAddedFromTheContentService()
    {
        const QString source = m_home.filePath(QStringLiteral("viewer-src"));
        QVERIFY(ManagerTestHost::writeFile(source + QStringLiteral("/viewer/index.html"), "<html>viewer</html>"));
        QVERIFY(QDir().mkpath(m_contentFolder + QStringLiteral("/installers")));
        // zip runs inside the source folder, so the entry is named viewer/index.html and not after
        // the path on this machine. That is the name looked for in the package later.
        QCOMPARE(runTool(QStringLiteral("zip"),
                         {QStringLiteral("-qr"), m_contentFolder + QStringLiteral("/installers/case-viewer.zip"),
                          QStringLiteral("viewer")},
                         source)
                     .code,
                 0);
        // The content of this file becomes the name of the cache folder: 7.1 leads to
        // installers/7.1/case-viewer.zip, which is checked after the closure.
        QVERIFY(ManagerTestHost::writeFile(m_contentFolder + QStringLiteral("/installers/case-viewer.version"), "7.1"));

        const QString id = QStringLiteral("C-20261107-080000000UTC");
        makeFixtureCase(id);
        selectCase(id);
        // The second argument asks for the viewer; the other tests pass false and so do not depend
        // on the content folder.
        m_host->closeCase(CasePassword, true);
        QCOMPARE(m_host->selectedCase()->state(), QStringLiteral("Closed"));
        QVERIFY(packageEntries(id).contains(QStringLiteral("viewer/index.html")));
        QVERIFY(QFileInfo(FileSystemUtil::AppDataDir + QStringLiteral("/installers/7.1/case-viewer.zip")).isFile());

        // Keeps the version request open, so that it ends only through the 4000 ms bound set in
        // initTestCase.
        QVERIFY(ManagerTestHost::writeFile(m_contentFolder + QStringLiteral("/standin-behaviour.json"),
                                           R"({"installers/case-viewer.version": {"hold": true}})"));
        const QString held = QStringLiteral("C-20261108-080000000UTC");
        makeFixtureCase(held);
        selectCase(held);
        m_host->closeCase(QString(), true);
        // Removed as soon as the closure is over and before any check, so a failure here does not
        // hold up the requests of later tests.
        QFile::remove(m_contentFolder + QStringLiteral("/standin-behaviour.json"));
        QCOMPARE(m_host->selectedCase()->state(), QStringLiteral("Closed"));
        // The copy cached by the first closure is not used in place of an answer: without a
        // version the package gets no viewer, and the case closes all the same.
        QVERIFY(packageEntries(held).filter(QStringLiteral("viewer/")).isEmpty());
    }

    // A case report service that answers with an error, or refuses the
    // connection, gives no report: the case is not closed, nothing of it is
    // summarised or packed, and the log names the report's own cause.
    void failedCaseReportKeepsTheCaseOpen_data()
    {
        // Each row brings its own case id, since both rows run against the same user folder and
        // expect to start with an open case that has no package.
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("id");
        QTest::newRow("the service answers 500") << "500"
                                                 << "500"
                                                 << "C-20261110-080000000UTC";
        QTest::newRow("the service refuses the connection") << "refused"
                                                            << "the server refused the connection"
                                                            << "C-20261110-080000001UTC";
    }

    void failedCaseReportKeepsTheCaseOpen()
    {
        QFETCH(QString, failure);
        QFETCH(QString, cause);
        QFETCH(QString, id);
        const QString mode = standinData() + QStringLiteral("/report-service-mode");
        SystemVars* vars = SystemVars::GetInstance();
        const QString endpoint = vars->caseReportEndpoint;
        if (failure == QLatin1String("refused")) {
            // Listening reserves a free port and gives its number. The server is destroyed at the
            // end of this branch, so nothing listens there any more and a connection is refused at
            // once, with no waiting for a timeout.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            vars->caseReportEndpoint = QStringLiteral("http://127.0.0.1:%1/reports/case").arg(closed.serverPort());
        } else {
            QVERIFY(ManagerTestHost::writeFile(mode, failure.toUtf8()));
        }
        const auto normal = qScopeGuard([&mode, vars, endpoint] {
            QFile::remove(mode);
            vars->caseReportEndpoint = endpoint;
        });
        makeFixtureCase(id);
        selectCase(id);
        const QString statusBefore =
            sqliteValue(database(id), QStringLiteral("SELECT Status || '|' || ClosureDate FROM Cases;"));
        const qint64 from = logSize();
        m_host->closeCase(CasePassword, false);
        QCOMPARE(m_host->selectedCase()->state(), QStringLiteral("Open"));
        // The closure must leave the database as it was, or have put it back; the comparison does
        // not tell which.
        QCOMPARE(sqliteValue(database(id), QStringLiteral("SELECT Status || '|' || ClosureDate FROM Cases;")),
                 statusBefore);
        // From here on, no trace of a later step may exist: no package, no report in the user
        // folder or below it, and no summary beside the case.
        QVERIFY(!QFileInfo::exists(package(id)));
        QVERIFY(!QFileInfo::exists(caseFolder(id) + QStringLiteral("-report.pdf")));
        QVERIFY(filesOf(m_userFolder).filter(QStringLiteral("-report.pdf")).isEmpty());
        QVERIFY(!QFileInfo::exists(caseFolder(id) + QStringLiteral("-summary.json")));
        const QStringList logged = logText(from).split(QLatin1Char('\n'));
        QVERIFY(!logged.filter(QStringLiteral("Report: cloud report not kept:")).isEmpty());
        const QStringList stopped =
            logged.filter(QStringLiteral("Case closure stopped because the case report could not be made:"));
        // Exactly one line at Critical, and it contains the cause from the row. The joined log is
        // printed on failure, as the count alone would not show what was written.
        QVERIFY2(stopped.size() == 1 && stopped.first().startsWith(QLatin1String("Critical: ")) &&
                     stopped.first().contains(cause),
                 qPrintable(logged.join(QLatin1Char('\n'))));
        // If the closure went on without the report, the packing would complain about the absent
        // file, and the real cause would be buried under that follow-up error.
        QVERIFY(logged.filter(QStringLiteral("required file is missing")).isEmpty());
        // Told to the person who asked, once: the report is the reason.
        const QStringList told = takeMessage();
        QCOMPARE(told.value(0), QStringLiteral("ERROR"));
        QVERIFY2(told.value(1).startsWith(QStringLiteral("The case report could not be made:")) &&
                     told.value(1).contains(QStringLiteral("The case was not closed")),
                 qPrintable(told.join(QLatin1Char('|'))));
        QCOMPARE(takeMessage(), QStringList());
    }

    // A check of the closed case without its password, or with a wrong one,
    // finds nothing of the package: one line at Info says what it asks for or
    // refused, and no warning of the check is written.
    void checkWithoutTheRightPasswordWarnsOfNothing_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("told");
        QTest::newRow("no password") << ""
                                     << "Integrity verification asks for the password of ";
        QTest::newRow("a wrong password") << "not the password"
                                          << "Integrity verification refused the password given for ";
    }

    void checkWithoutTheRightPasswordWarnsOfNothing()
    {
        QFETCH(QString, password);
        QFETCH(QString, told);
        const QString id = QStringLiteral("C-20261113-080000000UTC");
        // Both rows check the same closed case. Whichever row runs first makes it, so a row also
        // works when it is started alone.
        if (!QFileInfo::exists(package(id))) {
            makeFixtureCase(id);
            selectCase(id);
            m_host->closeCase(CasePassword, false);
            QCOMPARE(takeMessage(), QStringList());
        }
        selectCase(id);
        QCOMPARE(m_host->selectedCase()->state(), QStringLiteral("Closed"));
        // The spy is set up before the check is started, so that the signal cannot be emitted
        // unobserved. verifyIntegrity only tells whether the request was accepted; the outcome
        // comes with finished.
        QSignalSpy finished(m_host->integrity(), &IntegrityVerifier::finished);
        const qint64 from = logSize();
        QVERIFY(m_host->verifyIntegrity(true, password));
        QVERIFY(finished.wait(120000));
        const QStringList logged = logText(from).split(QLatin1Char('\n'));
        const QStringList lines = logged.filter(told);
        // One line and no more, at Info level, naming the package.
        QVERIFY2(lines.size() == 1 && lines.first().startsWith(QLatin1String("Info: ")) &&
                     lines.first().contains(id + QStringLiteral(".zip")),
                 qPrintable(logged.join(QLatin1Char('\n'))));
        // The pattern is tied to the start of the line, where the log writes the level, so it
        // finds warnings of the check and passes over warnings from elsewhere.
        QVERIFY2(logged.filter(QRegularExpression(QStringLiteral("^Warning: .*Integrity verification"))).isEmpty(),
                 qPrintable(logged.join(QLatin1Char('\n'))));
    }

    // One of two acquisitions deleted, then the case closed: neither the package
    // nor its inner archive holds anything of the deleted one (what its sealing
    // left in the case folder included), and the deletion's audit records stay.
    void deletedAcquisitionLeavesNothingInThePackage()
    {
        const QString id = QStringLiteral("C-20261111-080000000UTC");
        const QString kept = QStringLiteral("A-20261103-081000000UTC");
        const QString gone = QStringLiteral("A-20261103-082000000UTC");
        makeFixtureCase(id);
        const QString folder = caseFolder(id);
        // The fixture writes only the zip and the summary beside an acquisition folder. These
        // seven complete the set that sealing leaves there, so that the deletion has to clear
        // files with each of these endings.
        for (const char* suffix : {"-archive.zip", "-report.pdf", "-report.json", "-summary.json.tsq",
                                   "-summary.json.tsq_text", "-summary.json.tsr", "-summary-json-timestamp.json"})
            QVERIFY(ManagerTestHost::writeFile(folder + QLatin1Char('/') + gone + QLatin1String(suffix), "sealed"));
        selectCase(id);
        TableViewModel* acquisitions = m_host->acquisitionTable();
        int row = -1;
        for (int index = 0; index < acquisitions->rowCountReal(); ++index) {
            if (acquisitions->data(acquisitions->index(index, 0), Qt::DisplayRole).toString() == gone)
                row = index;
        }
        // The deletion acts on the selected acquisition, which is why the session is asked for its
        // id before anything is deleted. If no row matched, the index is still -1 and that check
        // stops the test.
        m_host->acquisitionChanged(row);
        QCOMPARE(m_host.session->acquisitionId(), gone);
        const qint64 from = logSize();
        m_host->deleteAcquistition(QStringLiteral("user"));
        m_host->acquisitionChanged(-1);

        m_host->closeCase(CasePassword, false);
        QCOMPARE(m_host->selectedCase()->state(), QStringLiteral("Closed"));
        QCOMPARE(takeMessage(), QStringList());
        const QStringList entries = packageEntries(id);
        QVERIFY2(entries.filter(gone).isEmpty(), qPrintable(entries.join(QLatin1Char(' '))));
        const QString inner = unpackedCaseArchive(id);
        QVERIFY(!inner.isEmpty());
        const QStringList innerEntries =
            QString::fromUtf8(runTool(QStringLiteral("unzip"), {QStringLiteral("-Z1"), inner}).output)
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Shows that the listing was read and holds the other acquisition; the check for the
        // deleted one would also pass on an empty list.
        QVERIFY(!innerEntries.filter(kept).isEmpty());
        QVERIFY2(innerEntries.filter(gone).isEmpty(), qPrintable(innerEntries.filter(gone).join(QLatin1Char(' '))));
        const QString comment =
            QString::fromUtf8(runTool(QStringLiteral("unzip"), {QStringLiteral("-z"), package(id)}).output);
        // The newline belongs to the text searched for, as otherwise a count of 10 would match
        // too.
        QVERIFY2(comment.contains(QStringLiteral("Acquisitions count: 1\n")), qPrintable(comment));
        // The deletion stays on record after the closure.
        QCOMPARE(ManagerTestHost::commands(from, QStringLiteral("delete_")),
                 (QStringList{QStringLiteral("delete_acquisition requested"),
                              QStringLiteral("delete_acquisition completed")}));
    }

    // The case manager's run records lie in the case folder. One of an
    // acquisition that is not sealed (its folder without the summary beside
    // it) stops the closure before it changes anything; one of a sealed
    // acquisition (the warnings its next start shows) is neither packed nor
    // listed, and the closed case folder keeps it.
    void runRecordsStayOutOfThePackage()
    {
        const QString id = QStringLiteral("C-20261112-080000000UTC");
        makeFixtureCase(id);
        const QString folder = caseFolder(id);
        const QString sealedRecord = folder + QStringLiteral("/A-20261103-081000000UTC-run.json");
        const QString unsealed = QStringLiteral("A-20261103-083000000UTC");
        const QString unsealedRecord = folder + QLatin1Char('/') + unsealed + QStringLiteral("-run.json");
        QVERIFY(ManagerTestHost::writeFile(sealedRecord, R"({"stage": "sealed"})"));
        // This acquisition gets a folder and a run record but no summary beside them, which is
        // what makes it count as not sealed.
        QVERIFY(ManagerTestHost::writeFile(unsealedRecord, R"({"stage": "running"})"));
        QVERIFY(ManagerTestHost::writeFile(folder + QLatin1Char('/') + unsealed + QStringLiteral("/page.html"), "p"));
        selectCase(id);
        const QStringList before = filesOf(folder);
        // Taken after the selection, so the commands read from the log below are those of the
        // refused closure alone.
        const qint64 from = logSize();
        m_host->closeCase(CasePassword, false);
        const QStringList refused = takeMessage();
        QCOMPARE(refused.value(0), QStringLiteral("ACQUISITION NOT SEALED"));
        // The path in the message is enclosed in direction isolates for display. They are stripped
        // before the comparison with the plain path.
        QVERIFY2(DisplayText::withoutIsolates(refused.value(1)).contains(unsealedRecord), qPrintable(refused.value(1)));
        QVERIFY2(!refused.value(1).contains(sealedRecord), qPrintable(refused.value(1)));
        QCOMPARE(m_host->selectedCase()->state(), QStringLiteral("Open"));
        QCOMPARE(sqliteValue(database(id), QStringLiteral("SELECT Status FROM Cases;")), QStringLiteral("Open"));
        // Unlike the late failure in folderAtThePackagePathRollsBack, which leaves a hash list,
        // this refusal comes before anything is written, so the listing must be identical.
        QCOMPARE(filesOf(folder), before);
        QVERIFY(!QFileInfo::exists(package(id)));
        QCOMPARE(ManagerTestHost::commands(from, QStringLiteral("closeCase")),
                 (QStringList{QStringLiteral("closeCase requested"),
                              QStringLiteral("closeCase blocked_unsealed_acquisition")}));

        // Sealed since: the closure goes on and leaves both records where they are.
        QVERIFY(
            ManagerTestHost::writeFile(folder + QLatin1Char('/') + unsealed + QStringLiteral("-summary.json"), "{}"));
        // The run record still says running, yet the closure now goes ahead: the summary decides
        // whether the acquisition is sealed, not the stage in the record.
        m_host->closeCase(CasePassword, false);
        QCOMPARE(m_host->selectedCase()->state(), QStringLiteral("Closed"));
        QCOMPARE(takeMessage(), QStringList());
        const QString inner = unpackedCaseArchive(id);
        QVERIFY(!inner.isEmpty());
        const QStringList innerEntries =
            QString::fromUtf8(runTool(QStringLiteral("unzip"), {QStringLiteral("-Z1"), inner}).output)
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(innerEntries.contains(unsealed + QStringLiteral("/page.html")));
        QVERIFY2(innerEntries.filter(QStringLiteral("-run.json")).isEmpty(), qPrintable(innerEntries.join(' ')));
        // -p writes the entry to standard output, so the hash list is read without unpacking it.
        // It must name the page and must not name a run record, which keeps the list in step with
        // what was packed.
        QVERIFY(runTool(QStringLiteral("unzip"), {QStringLiteral("-p"), inner, id + QStringLiteral("-hashlist.txt")})
                    .output.contains("page.html"));
        QVERIFY(!runTool(QStringLiteral("unzip"), {QStringLiteral("-p"), inner, id + QStringLiteral("-hashlist.txt")})
                     .output.contains("-run.json"));
        QVERIFY(QFileInfo(sealedRecord).isFile());
        QVERIFY(QFileInfo(unsealedRecord).isFile());
    }

    // Runs last: the authority goes down and the blockchain service fails; the
    // case closes with a warning that names both stamps.
    void missingStampsCloseWithWarning()
    {
        m_authority.stop();
        // init() removes this file before the next test, but the authority stays down. The tests
        // after this one are the tables, which need no service.
        QVERIFY(ManagerTestHost::writeFile(standinData() + QStringLiteral("/blockchain-mode"), "error"));
        const QString id = QStringLiteral("C-20261109-080000000UTC");
        makeFixtureCase(id);
        selectCase(id);
        m_host->closeCase(CasePassword, false);
        QCOMPARE(m_host->selectedCase()->state(), QStringLiteral("Closed"));
        const QStringList message = takeMessage();
        // The stamps are not a condition for closing: without them the case is closed and packed,
        // and the person is told. A failed case report, by contrast, keeps the case open.
        QCOMPARE(message.value(0), QStringLiteral("CASE CLOSED WITH WARNING"));
        QVERIFY2(message.value(1).contains(QStringLiteral("RFC 3161 time stamp")), qPrintable(message.value(1)));
        QVERIFY(message.value(1).contains(QStringLiteral("blockchain time stamp")));
        QVERIFY(message.value(1).contains(package(id)));
        const QStringList entries = packageEntries(id);
        // Matches names ending in .tsq, .tsr or either with _text, the three time-stamp files that
        // a closure with a working authority adds. The summary they would have covered is still
        // required below.
        QVERIFY(entries.filter(QRegularExpression(QStringLiteral("\\.ts[qr](_text)?$"))).isEmpty());
        QVERIFY(entries.contains(id + QStringLiteral("-summary.json")));
        QCOMPARE(runTool(QStringLiteral("7zz"), {QStringLiteral("t"), QStringLiteral("-p") + CasePassword, package(id)})
                     .code,
                 0);
    }

    // --- The pure parts ---

    void payloadCounts_data()
    {
        QTest::addColumn<QStringList>("acquisitions"); // "uid:evidence,evidence" ("!" marks corrupted)
        QTest::addColumn<qint64>("acquisitionsCount");
        QTest::addColumn<qint64>("evidenceCount");
        // A count of -1 stands for a number that cannot be told. It is used where an entry has no
        // uid, so that the package comment does not state a number that may be wrong.
        QTest::newRow("two acquisitions") << QStringList{"A-1:E-1,E-2", "A-2:E-3"} << qint64(2) << qint64(3);
        // The second A-1 is taken for the same acquisition, and its E-9 is not counted either:
        // acquisitions are A-1 and A-2, evidence is E-1 alone.
        QTest::newRow("a uid twice counts once") << QStringList{"A-1:E-1", "A-1:E-9", "A-2:"} << qint64(2) << qint64(1);
        QTest::newRow("repeated evidence") << QStringList{"A-1:E-1,E-1"} << qint64(1) << qint64(1);
        QTest::newRow("acquisition without uid") << QStringList{"A-1:E-1", ":E-2"} << qint64(-1) << qint64(-1);
        // The trailing comma gives a second evidence with an empty uid, which spoils the evidence
        // count but not that of the acquisitions. In the row above, an acquisition without uid
        // spoils both.
        QTest::newRow("evidence without uid") << QStringList{"A-1:E-1,"} << qint64(1) << qint64(-1);
        // A corrupted acquisition that shows no evidence may have had some, so the total is
        // unknown. In the next row the corrupted one does show its evidence, and the count stands.
        QTest::newRow("corrupted without evidence") << QStringList{"A-1:E-1", "!A-2:"} << qint64(2) << qint64(-1);
        QTest::newRow("corrupted with evidence") << QStringList{"!A-1:E-1"} << qint64(1) << qint64(1);
        QTest::newRow("none") << QStringList{} << qint64(0) << qint64(0);
    }

    void payloadCounts()
    {
        QFETCH(QStringList, acquisitions);
        QFETCH(qint64, acquisitionsCount);
        QFETCH(qint64, evidenceCount);
        Case record;
        for (QString text : acquisitions) {
            // The acquisition is parented to the record on the stack and each evidence to its
            // acquisition, so nothing is deleted by hand.
            auto* acquisition = new Acquisition(&record);
            if (text.startsWith(QLatin1Char('!'))) {
                acquisition->setCorrupted(true);
                text.remove(0, 1);
            }
            acquisition->setUid(text.section(QLatin1Char(':'), 0, 0));
            QList<QObject*> evidence;
            const QString list = text.section(QLatin1Char(':'), 1);
            // Nothing after the colon has to mean no evidence at all, so empty parts are skipped
            // for "A-2:". Otherwise they are kept, because "E-1," is meant to give one evidence
            // with an empty uid.
            for (const QString& uid :
                 list.split(QLatin1Char(','), list.isEmpty() ? Qt::SkipEmptyParts : Qt::KeepEmptyParts)) {
                auto* item = new Evidence(acquisition);
                item->setUid(uid);
                evidence.append(item);
            }
            acquisition->setEvidencesArchives(evidence);
            record.acquisitions().append(acquisition);
        }
        CaseZipComment::Metadata metadata;
        CaseClosure::countPayload(&record, &metadata);
        QCOMPARE(metadata.acquisitionsCount, acquisitionsCount);
        QCOMPARE(metadata.evidenceCount, evidenceCount);
    }

    void innerArchiveExclusions_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("excluded");
        // Summaries, receipts and time-stamp files are left out only below an Evidences folder.
        // The same endings beside an acquisition folder or in files/ are packed, as the later rows
        // show.
        QTest::newRow("evidence summary") << "A-1/Evidences/E-1/E-1-summary.json" << true;
        // The ending is compared without regard to letter case, but the folder name is not: the
        // row with a lower-case evidences folder is packed.
        QTest::newRow("evidence summary, other case") << "A-1/Evidences/E-1/E-1-SUMMARY.JSON" << true;
        QTest::newRow("evidence receipt") << "A-1/Evidences/E-1/E-1-summary-json-timestamp.json" << true;
        QTest::newRow("evidence query") << "A-1/Evidences/E-1/x.tsq" << true;
        // A backslash is part of a name: these are files of the acquisition folder, packed.
        QTest::newRow("backslash names") << "A-1/Evidences\\E-1\\x.tsr" << false;
        QTest::newRow("backslash cache name") << "A-1/temp\\domain" << false;
        QTest::newRow("backslash folder over the cache") << "A-1\\temp/domain/x" << false;
        QTest::newRow("evidence folder at the root") << "Evidences/x-summary.json" << true;
        QTest::newRow("evidence picture") << "A-1/Evidences/E-1/page.png" << false;
        QTest::newRow("acquisition summary") << "A-1-summary.json" << false;
        QTest::newRow("lower-case folder") << "A-1/evidences/x-summary.json" << false;
        QTest::newRow("case files") << "files/doc-summary.json" << false;
        // A run record is recognised by three things together: it lies at the root, its name
        // begins with a full acquisition id, and it has the suffix. The two rows that follow each
        // lack one of them.
        QTest::newRow("run record") << "A-20261103-081000000UTC-run.json" << true;
        QTest::newRow("run record's name in a folder") << "A-1/A-20261103-081000000UTC-run.json" << false;
        QTest::newRow("run record's suffix without an id") << "A-copy-run.json" << false;
    }

    void innerArchiveExclusions()
    {
        QFETCH(QString, path);
        QFETCH(bool, excluded);
        QCOMPARE(CaseClosure::excludedFromInnerArchive(path), excluded);
    }

    // A sealed acquisition's folder holds copies of its archive (what the
    // finished acquisition and a review of it kept or unpacked): left out of the
    // inner archive and its hash list. One whose packaging recorded problems, or
    // that is not sealed beside it, keeps its own sources: packed.
    void sealedAcquisitionFoldersAreLeftOut_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("leftOut");
        // Leaving a folder out takes all of these: a name in the form of an acquisition id, a real
        // folder and no link, a summary beside it, an archive that lists entries, and no packaging
        // report in either place. Each other row breaks one condition and has to be packed.
        QTest::newRow("sealed") << "sealed" << true;
        QTest::newRow("packaging report in the folder") << "report in folder" << false;
        QTest::newRow("packaging report in the archive, other letter case") << "report in archive" << false;
        QTest::newRow("archive that lists nothing") << "unreadable archive" << false;
        QTest::newRow("no summary beside the folder") << "no summary" << false;
        QTest::newRow("name not in the acquisition id form") << "not an id" << false;
        QTest::newRow("folder that is a link") << "link" << false;
    }

    void sealedAcquisitionFoldersAreLeftOut()
    {
        QFETCH(QString, layout);
        QFETCH(bool, leftOut);
        QTemporaryDir root;
        const QString caseFolder = root.filePath(QStringLiteral("C-20261103-090000000UTC"));
        const QString id =
            layout == QLatin1String("not an id") ? QStringLiteral("A-copy") : QStringLiteral("A-20261103-091000000UTC");
        const QString folder = caseFolder + QLatin1Char('/') + id;
        const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
        // This summary lies inside the folder, or in the link's target, and is one of the copies
        // that may be left out. The one that shows the sealing lies beside the folder and is
        // written further down.
        QVERIFY(ManagerTestHost::writeFile((layout == QLatin1String("link") ? elsewhere : folder) + QLatin1Char('/') +
                                               id + QStringLiteral("-summary.json"),
                                           "{}"));
        if (layout == QLatin1String("link"))
            QVERIFY(QDir().mkpath(caseFolder) && QFile::link(elsewhere, folder));
        if (layout == QLatin1String("report in folder"))
            QVERIFY(ManagerTestHost::writeFile(folder + QStringLiteral("/acquisition-packaging-errors.json"), "{}"));
        const QString page = root.filePath(QStringLiteral("page.txt"));
        // Written in capitals, while the report in the folder is in small letters, so the search
        // in the archive has to ignore letter case.
        const QString report = root.filePath(QStringLiteral("ACQUISITION-PACKAGING-ERRORS.JSON"));
        QVERIFY(ManagerTestHost::writeFile(page, "page") && ManagerTestHost::writeFile(report, "{}"));
        const QString archive = caseFolder + QLatin1Char('/') + id + QStringLiteral("-archive.zip");
        if (layout == QLatin1String("unreadable archive")) {
            QVERIFY(ManagerTestHost::writeFile(archive, "no archive"));
        } else {
            Bit7zWrapper archives;
            QVERIFY(archives.compressFiles(
                archive, layout == QLatin1String("report in archive") ? QStringList{page, report} : QStringList{page},
                QString(), {}));
        }
        if (layout != QLatin1String("no summary"))
            QVERIFY(
                ManagerTestHost::writeFile(caseFolder + QLatin1Char('/') + id + QStringLiteral("-summary.json"), "{}"));

        QCOMPARE(CaseClosure::sealedAcquisitionFolders(caseFolder).contains(id), leftOut);
        // Returns a test bound to this case folder, to be asked with paths relative to it. The
        // picture asked for below does not exist on disk, so the answer for it rests on the path
        // and the state of its folder. excludedFromInnerArchive alone lets a picture through.
        const auto excluded = CaseClosure::innerArchiveExclusion(caseFolder);
        for (const QString& path : {id + QStringLiteral("/") + id + QStringLiteral("-summary.json"),
                                    id + QStringLiteral("/Evidences/page.png")})
            QCOMPARE(excluded(path), leftOut);
        // The folder with the acquisition's own database, and what lies beside
        // it, are packed whatever the folder holds.
        for (const QString& path : {id, id + QStringLiteral("/") + id + QStringLiteral("-DB.sqlite"),
                                    id + QStringLiteral("-archive.zip"), id + QStringLiteral("-summary.json")})
            QVERIFY2(!excluded(path), qPrintable(path));
    }

    // The closure checks its inner archive with the import's own entry rule
    // before it seals it.
    void innerArchiveThatAnImportRefusesIsNoCaseArchive_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("refusal");
        // The acquisition id rule is applied to entries at the root and in acquisition folders. A
        // case file in files/ may be named like a summary and is still accepted.
        const QString id = QStringLiteral("A-20261103-091000000UTC");
        const QStringList sealed{id + "-archive.zip", id + "-summary.json"};
        QTest::newRow("sealed acquisition with copies in its folder")
            << sealed + QStringList{id + "/" + id + "-summary-json-timestamp.json"} << QString();
        QTest::newRow("case file named like an acquisition's summary")
            << QStringList{"files/" + id + "-summary.json"} << QString();
        QTest::newRow("acquisition folder without its archive beside it")
            << QStringList{id + "-summary.json", id + "/" + id + "-summary.json"}
            << "an acquisition entry without an acquisition id or not at the root: " + id + "/" + id + "-summary.json";
        QTest::newRow("archive named by no acquisition id")
            << QStringList{"A-copy-archive.zip"}
            << QStringLiteral("an acquisition entry without an acquisition id or not at the root: A-copy-archive.zip");
    }

    void innerArchiveThatAnImportRefusesIsNoCaseArchive()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, refusal);
        QTemporaryDir root;
        const QString caseFolder = root.filePath(QStringLiteral("C-20261103-090000000UTC"));
        for (const QString& file : std::as_const(files))
            QVERIFY(ManagerTestHost::writeFile(caseFolder + QLatin1Char('/') + file, "x"));
        const QString inner = root.filePath(QStringLiteral("inner.zip"));
        Bit7zWrapper archives;
        // Entries are stored relative to the case folder, so the names in the archive are those of
        // the row, and the refusal can quote them exactly.
        QVERIFY(archives.compressDirectory(caseFolder, inner, QString(), {}));
        QString why;
        // An empty refusal in the row means that the archive is accepted. The reason must then
        // stay empty too, which the next line checks.
        QCOMPARE(CaseClosure::innerArchiveImportable(inner, &why), refusal.isEmpty());
        QCOMPARE(why, refusal);
    }

    void caseFilesEntries_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("entry");
        // Spellings that count as the files folder: with leading dots, with a drive prefix, with
        // backslashes, in capitals, or with a trailing space or dot. This is wider than the
        // exclusion rule above, where a backslash is an ordinary character in a name.
        for (const char* yes : {"files/a.zip", "./files/a.zip", "../files/a.zip", "C:files/a.zip", "\\files\\a.zip",
                                "FILES /a.zip", "files./a.zip", "files"})
            QTest::newRow(yes) << QString::fromLatin1(yes) << true;
        // The name has to be the first real part of the path: files below another folder, or a
        // longer name that begins like it, do not count. The empty path gets a row name of its
        // own, so that the row can be told apart in the output.
        for (const char* no : {"other/files/a.zip", "filesx/a.zip", "", "..", "a/../files2/x"})
            QTest::newRow(*no ? no : "empty") << QString::fromLatin1(no) << false;
    }

    void caseFilesEntries()
    {
        QFETCH(QString, path);
        QFETCH(bool, entry);
        QCOMPARE(CasePackage::isCaseFilesEntry(path), entry);
    }

    void freeSpaceNeed()
    {
        // The need is 1000 MB plus the size in whole units of 1048576 bytes, rounded down: 1048575
        // bytes are still 0 units and give 1000, one byte more gives 1001.
        QCOMPARE(CaseClosure::requiredMegabytes(0), qint64(1000));
        QCOMPARE(CaseClosure::requiredMegabytes(1048575), qint64(1000));
        QCOMPARE(CaseClosure::requiredMegabytes(1048576), qint64(1001));
    }

    void endPageQueryIsEncoded()
    {
        // Holds characters that would break an address if put in as they are: & and = separate
        // parameters, # begins the fragment, + may be read as a space, and é is not ASCII.
        const QString token = QStringLiteral("a&b=c #+d/é");
        const QString address = CaseClosure::endPageAddress(QStringLiteral("https://guide.test/acqend/"),
                                                            QStringLiteral("s 1&x=2"), token, QString());
        const QUrl url(address);
        QVERIFY(url.isValid());
        QCOMPARE(url.path(), QStringLiteral("/acqend/"));
        QVERIFY(!address.contains(QLatin1Char(' ')));
        const QUrlQuery query(url);
        // Exactly three parameters show that neither the & in the token nor the one in the session
        // id split a value in two. The third is counted although its value is empty.
        QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 3);
        QCOMPARE(query.queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded), token);
        QCOMPARE(query.queryItemValue(QStringLiteral("sessionId"), QUrl::FullyDecoded), QStringLiteral("s 1&x=2"));
        QCOMPARE(query.queryItemValue(QStringLiteral("duVuruzEnv"), QUrl::FullyDecoded), QString());
    }
};

QTEST_MAIN(TestCaseClosure)
#include "tst_case_closure.moc"
