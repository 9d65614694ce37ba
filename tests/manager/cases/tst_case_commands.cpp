// The controller's case commands over a data folder whose case databases sqlite3
// wrote: the case list load with its progress and skipped folders, the interface
// thread running meanwhile, the selection down to an evidence comment, creating
// and editing a case, audited deletions with their refusals, and the blockchain
// receipts of attached files requested through the controller.

#include "tests/manager/cases/CaseFolderFixture.h"
#include "tests/manager/common/ManagerTestHost.h"

#include "tests/core/sealing/SealingTestSupport.h"
#include "tests/manager/casefiles/CaseFileTestSupport.h"
#include "tests/support/ClosedFolder.h"

#include "core/db/AcquisitionDatabase.h"
#include "core/db/AcquisitionMetaOperations.h"
#include "core/logging/MessageLog.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/sealing/Telemetry.h"
#include "core/util/DisplayText.h"
#include "manager/casefiles/CaseFolders.h"
#include "manager/control/KalventController.h"
#include "manager/settings/Configuration.h"

#include <QApplication>
#include <QDirIterator>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtQuickTest/quicktest.h>

#include <cerrno>
#include <memory>

namespace {

// The three case ids carry dates one day apart, so tests can tell newest first from any other
// order. Both acquisitions belong to NewCase, and both databases hold evidence under this same
// EvidenceId.
const QString Domain = QStringLiteral("cases.test");
const QString Email = QStringLiteral("investigator@example.test");
const QString OldCase = QStringLiteral("C-20261101-080000000UTC");
const QString MiddleCase = QStringLiteral("C-20261102-080000000UTC");
const QString NewCase = QStringLiteral("C-20261103-080000000UTC");
const QString Acquisition1 = QStringLiteral("A-20261103-081000000UTC");
const QString Acquisition2 = QStringLiteral("A-20261103-082000000UTC");
const QString EvidenceId = QStringLiteral("E-20261103-081100000UTC");

// Makes or truncates the file and writes one byte. It gives false when the file cannot be opened,
// so callers wrap it in QVERIFY.
bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

} // namespace

using ManagerTestHost::commands;
using ManagerTestHost::logSize;
using ManagerTestHost::logText;

// Qt Test runs the slots in declaration order, and all of them share one controller and one data
// folder, so what a test leaves on disk is input to the next. The load tests count three cases, so
// they must come before the test that adds one. The deletions come late because MiddleCase and
// Acquisition2 do not come back.
class TestCaseCommands : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    ManagerTestHost::Controller m_host;
    QString m_userFolder;
    QTemporaryDir m_services;
    StandinServer m_standin;

    QString appData() const { return m_home.filePath(Domain); }
    QString dataFolder() const { return m_home.filePath(QStringLiteral("data")); }
    TableViewModel* cases() const { return m_host->caseModel(); }

    // Scans column 0 for the id and returns the first matching row, or -1 when the list does not
    // hold it. Tests also use the -1 as proof that a deleted case has left the list.
    int rowOf(TableViewModel* model, const QString& id) const
    {
        for (int row = 0; row < model->rowCountReal(); ++row)
            if (model->data(model->index(row, 0), Qt::DisplayRole).toString() == id)
                return row;
        return -1;
    }

    // Keeps the model's row order, so comparing the result checks sorting as well as content.
    QStringList firstColumn(TableViewModel* model) const
    {
        QStringList ids;
        for (int row = 0; row < model->rowCountReal(); ++row)
            ids.append(model->data(model->index(row, 0), Qt::DisplayRole).toString());
        return ids;
    }

    // An id missing from the list is passed on as row -1 without failing here, so a test that
    // depends on the selection has to check it itself.
    void selectCase(const QString& id) { m_host->caseChanged(rowOf(cases(), id)); }

    // An acquisition database with its meta row and one evidence with a comment.
    void makeAcquisition(const QString& caseId, const QString& acquisitionId)
    {
        const QString folder = m_userFolder + QLatin1Char('/') + caseId + QLatin1Char('/') + acquisitionId;
        // A failed QVERIFY in this helper records the failure but returns only from the helper,
        // not from the slot that called it.
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QLatin1Char('/') + acquisitionId + QStringLiteral("-DB.sqlite");
        QVERIFY(ManagerTestHost::createAcquisitionDatabase(path, acquisitionId));
        bool ok = false;
        // The evidence id fills several %1 places, among them the key of the EvidenceMeta row,
        // which ties the comment text to the evidence. The selection test later expects exactly
        // "seen on the page".
        SqliteProgram::run(
            path,
            QStringLiteral(
                "INSERT INTO ChainOfCustody VALUES (1, 1795248660000, 'Browser', 'Page shot', '203.0.113.7', '', "
                "'https://example.org/page', '', '');"
                "INSERT INTO Evidence VALUES (1, '%1', '%2', '%3', 1, 1795248660000, 'Pageshot', 'Page shot', "
                "'page-1.png', 'Evidences/%1/page-1.png', 'm', 's2', 's3', 'https://example.org/page', '', "
                "'Pageshot', '', 'UA', '', 'Example', '');"
                "INSERT INTO EvidenceMeta VALUES ('%1', 'seen on the page');")
                .arg(EvidenceId, caseId, acquisitionId),
            &ok);
        QVERIFY(ok);
    }

    // A case row whose id "../x" leads out of the user folder, beside a folder it names.
    void makeEscapingCase()
    {
        const QString evil = QStringLiteral("C-20261104-080000000UTC");
        const QString victim = dataFolder() + QStringLiteral("/x");
        // Two tests and every data row of one of them call this, so it must be repeatable. The
        // folder from an earlier call means the database is there too, and creating its Cases
        // table again would fail.
        if (QFileInfo::exists(victim))
            return;
        QVERIFY(QDir().mkpath(victim));
        QVERIFY(touch(victim + "/keep.txt"));
        QVERIFY(QDir().mkpath(m_userFolder + "/" + evil));
        bool ok = false;
        // The folder has a normal case name; only the id inside its database is hostile to paths.
        // Joined to the user folder, "../x" resolves to the "x" folder made above, where keep.txt
        // shows whether anything was touched.
        SqliteProgram::run(CaseFolderFixture::databasePath(m_userFolder, evil),
                           CaseFolderFixture::casesTable() +
                               CaseFolderFixture::caseRow("../x", QStringLiteral("Open"), 1793779200000, QString()),
                           &ok);
        QVERIFY(ok);
    }

    // Answers a forced case row as the page does.
    void followForcedRows()
    {
        // When the controller sets the row itself, as after addCase, something has to answer with
        // caseChanged for the selection to follow. The value -1 means no row and is not answered.
        connect(m_host.controller.get(), &KalventController::selectedCaseRowChanged, this, [this] {
            if (m_host->selectedCaseRow() != -1)
                m_host->caseChanged(m_host->selectedCaseRow());
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QString error;
        // The services start before the controller is built, since the receipt tests reach them
        // through it.
        QVERIFY2(SealingTest::startServices(m_services.path(), m_standin, &error), qPrintable(error));
        QVERIFY(ManagerTestHost::prepare(m_home.path(), Domain));
        QVERIFY(ManagerTestHost::openMainLog(m_home.filePath(QStringLiteral("main-log.txt"))));

        m_host.session = ManagerTestHost::newSession(Email);
        // The two name parts return later, joined with a space, as the addedBy value of the
        // attachment context.
        m_host.session->setUserName(QStringLiteral("Anna"));
        m_host.session->setUserSurname(QStringLiteral("Rossi"));
        m_host.configuration = std::make_unique<Configuration>();
        m_host.configuration->setDataFolder(dataFolder());
        // The user's folder name is derived from the session's email, so the session must exist
        // first. The same rule is what leads the controller to these cases.
        m_userFolder = dataFolder() + QLatin1Char('/') + m_host.session->userEmailForFile();

        // The cases are made as old, new, middle, so a newest-first list cannot come from creation
        // order. The times match the ids: 1793520000000 is 1 November 2026, 08:00 UTC, and each
        // later case adds 86400000 ms, one day.
        QVERIFY(CaseFolderFixture::makeCase(m_userFolder, OldCase, QStringLiteral("Closed"), 1793520000000));
        // The status is stored as "Aperto" on purpose: the list must show it as "Open". The two
        // acquisition ids give this case its count of 2.
        QVERIFY(CaseFolderFixture::makeCase(m_userFolder, NewCase, QStringLiteral("Aperto"), 1793692800000,
                                            {Acquisition1, Acquisition2}));
        QVERIFY(CaseFolderFixture::makeCase(m_userFolder, MiddleCase, QStringLiteral("Open"), 1793606400000));
        // Neither this folder nor "notes" may become a row or count towards the progress. This one
        // has the name of a case but no database, which the load must report in the log.
        QVERIFY(QDir().mkpath(m_userFolder + QStringLiteral("/C-without-database")));
        QVERIFY(QDir().mkpath(m_userFolder + QStringLiteral("/notes")));
        makeAcquisition(NewCase, Acquisition1);
        makeAcquisition(NewCase, Acquisition2);

        // Session, configuration and data are in place before the controller is built, and the row
        // handler can only be connected once the controller exists.
        QVERIFY(m_host.build());
        followForcedRows();
    }

    void cleanupTestCase()
    {
        // The controller goes first, while the main log is still open for whatever it writes on
        // the way out.
        m_host.reset();
        ManagerTestHost::closeMainLog();
    }

    // Runs before each test and each data row. The export test switches logging off, and this
    // turns it on again for those that follow.
    void init() { MessageLog::setLogging(true); }

    void loadingReportsProgressAndSkipsFoldersWithoutDatabase()
    {
        QStringList statuses;
        connect(m_host.controller.get(), &KalventController::statusChanged, this,
                [&] { statuses.append(m_host->status()); });
        const QString missing = CaseFolderFixture::databasePath(m_userFolder, QStringLiteral("C-without-database"));
        // The log size is taken before the action, and logText(from) then reads only what was
        // added, so lines from earlier steps cannot satisfy the check. The other tests use the
        // same pattern.
        const qint64 from = logSize();
        m_host->updateStorage();
        // The path is escaped because its dots would otherwise match any character. The leading
        // newline ties "Critical" to the start of a log line.
        QVERIFY(QRegularExpression("\\nCritical: \\d{8}-\\d{9} " + QRegularExpression::escape(missing) + " \\(")
                    .match(logText(from))
                    .hasMatch());
        // The lambda writes to a local list, so this connection must not outlive the test. Naming
        // the signal leaves the selectedCaseRowChanged connection from followForcedRows in place.
        disconnect(m_host.controller.get(), &KalventController::statusChanged, this, nullptr);
        // Three readable cases give 1/3, 2/3 and 3/3, with the fraction cut off rather than
        // rounded: 66.67 becomes 66. Had the folder without a database counted, the first step
        // would be 25%.
        QCOMPARE(statuses,
                 (QStringList{"Loading data", "Reading Cases\n33%", "Reading Cases\n66%", "Reading Cases\n100%"}));
        QCOMPARE(firstColumn(cases()), (QStringList{NewCase, MiddleCase, OldCase}));
        QCOMPARE(cases()->data(cases()->index(0, 2), Qt::DisplayRole).toString(), QStringLiteral("Open"));
        QCOMPARE(cases()->data(cases()->index(0, 4), Qt::DisplayRole).toString(), QStringLiteral("2"));
        // Loading the list must not select a case by itself.
        QCOMPARE(m_host.session->caseId(), QString());
    }

    void interfaceRunsWhileManyCasesLoad()
    {
        const QString folder = m_home.filePath(QStringLiteral("many"));
        // A second session with the same email serves only to work out the user folder name under
        // the other data folder. The controller keeps its own session and arrives at the same
        // name.
        auto session = QSharedPointer<SessionInfo>::create(QStringLiteral("6.4.1"), QStringLiteral("2026.11.21"));
        session->setUserEmail(Email);
        const QString user = folder + QLatin1Char('/') + session->userEmailForFile();
        QString script;
        for (int i = 0; i < 1000; ++i) {
            // The number is padded to nine digits, so 42 gives C-20260101-000000042UTC. It also
            // matches the creation time below, which is midnight UTC of that day plus i
            // milliseconds.
            const QString id = QStringLiteral("C-20260101-%1UTC").arg(i, 9, 10, QLatin1Char('0'));
            QVERIFY(QDir().mkpath(user + QLatin1Char('/') + id));
            // No waits on the disk for each of the thousand files.
            script += QStringLiteral("ATTACH '%1' AS c; PRAGMA c.synchronous = OFF; ")
                          .arg(CaseFolderFixture::databasePath(user, id));
            // Without the "c." prefix the table would be created in the scratch database, and the
            // second round would fail because it already exists.
            script += CaseFolderFixture::casesTable().replace("CREATE TABLE Cases", "CREATE TABLE c.Cases");
            script += CaseFolderFixture::caseRow(id, QStringLiteral("Open"), 1767225600000 + i, QString())
                          .replace("INSERT INTO Cases", "INSERT INTO c.Cases");
            // SQLite limits how many databases may be attached at once, and the name "c" is used
            // again in the next round, so each file is released before the next one.
            script += QStringLiteral("DETACH c;\n");
        }
        bool ok = false;
        // One sqlite3 run writes all thousand databases, which spares starting the program once
        // per case.
        SqliteProgram::run(m_home.filePath(QStringLiteral("scratch.sqlite")), script, &ok);
        QVERIFY(ok);

        int ticks = 0;
        QTimer timer;
        // Timer events reach this thread only while it handles events. A tick counted between
        // start and stop therefore shows that updateStorage let the interface run before it
        // returned.
        timer.setInterval(1);
        connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
        timer.start();
        m_host.configuration->setDataFolder(folder);
        m_host->updateStorage();
        timer.stop();
        // The usual folder is put back before the checks, so a failed one does not leave later
        // tests on the thousand cases.
        m_host.configuration->setDataFolder(dataFolder());
        QCOMPARE(cases()->rowCountReal(), 1000);
        QVERIFY2(ticks > 0, "the interface thread's timer never fired during the load");
        // The second load must replace the list and not add to it: 1000 rows go back to 3.
        m_host->updateStorage();
        QCOMPARE(cases()->rowCountReal(), 3);
    }

    void selectingDownToAnEvidenceComment()
    {
        m_host->updateStorage();
        const qint64 from = logSize();
        selectCase(NewCase);
        QVERIFY(m_host->selectedCase());
        QVERIFY(m_host->canCloseCase());
        TableViewModel* acquisitions = m_host->acquisitionTable();
        // Acquisitions are listed newest first as well, so row 1 below is Acquisition1.
        QCOMPARE(firstColumn(acquisitions), (QStringList{Acquisition2, Acquisition1}));
        // The time column has one heading, before an acquisition is selected too.
        QCOMPARE(m_host->evidenceTable()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Date"));
        m_host->acquisitionChanged(1);
        QCOMPARE(m_host->selectedAcquisition()->uid(), Acquisition1);
        QCOMPARE(m_host.session->acquisitionId(), Acquisition1);
        TableViewModel* evidence = m_host->evidenceTable();
        QCOMPARE(firstColumn(evidence), QStringList{EvidenceId});
        QCOMPARE(evidence->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Date"));
        QCOMPARE(evidence->headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("URL"));
        // A mobile acquisition's evidence keeps its time under "Date"; its
        // address column is the device.
        m_host->selectedAcquisition()->setType(1);
        // The type was changed only on the object in memory, so the same row is selected again to
        // make the headings follow it. The evidence model obtained earlier stays in use
        // throughout. Each repeat adds one more "select_acquisition 1" to the commands checked
        // below.
        m_host->acquisitionChanged(1);
        QCOMPARE(evidence->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Date"));
        QCOMPARE(evidence->headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Device ID"));
        m_host->selectedAcquisition()->setType(0);
        m_host->acquisitionChanged(1);
        QCOMPARE(evidence->headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("URL"));

        // The spy starts after the acquisition was selected, so the count of 1 belongs to choosing
        // the evidence alone.
        QSignalSpy comments(m_host.controller.get(), &KalventController::selectedEvidenceCommentChanged);
        m_host->evidenceChanged(0);
        QCOMPARE(m_host->selectedEvidence()->uid(), EvidenceId);
        QCOMPARE(m_host->selectedEvidenceComment(), QStringLiteral("seen on the page"));
        QCOMPARE(m_host->selectedEvidenceCommentError(), QString());
        QCOMPARE(comments.size(), 1);

        // A comment table that cannot be read shows the retry text; a repair clears it.
        const QString database = m_userFolder + "/" + NewCase + "/" + Acquisition1 + "/" + Acquisition1 + "-DB.sqlite";
        bool ok = false;
        // The real table is set aside as Kept and replaced by one with other columns, so the read
        // fails although a table of that name exists. The comment survives in Kept for the repair.
        SqliteProgram::run(database, "ALTER TABLE EvidenceMeta RENAME TO Kept; CREATE TABLE EvidenceMeta (x text);",
                           &ok);
        QVERIFY(ok);
        const qint64 beforeFailure = logSize();
        // Choosing the row that is already selected must read the comment again, which is the
        // retry the error text promises.
        m_host->evidenceChanged(0);
        QVERIFY(logText(beforeFailure).contains("Case Manager could not read evidence comment \"" + EvidenceId));
        QCOMPARE(m_host->selectedEvidenceComment(), QString());
        QCOMPARE(m_host->selectedEvidenceCommentError(),
                 QStringLiteral("Unable to load comment. Select the evidence again to retry."));
        SqliteProgram::run(database, "DROP TABLE EvidenceMeta; ALTER TABLE Kept RENAME TO EvidenceMeta;", &ok);
        QVERIFY(ok);
        m_host->evidenceChanged(0);
        QCOMPARE(m_host->selectedEvidenceComment(), QStringLiteral("seen on the page"));
        QCOMPARE(m_host->selectedEvidenceCommentError(), QString());

        // Row 5 lies past the single evidence row, so it clears the selection and the comment. The
        // command is still logged with the row it was given.
        m_host->evidenceChanged(5);
        QVERIFY(!m_host->selectedEvidence());
        QCOMPARE(m_host->selectedEvidenceComment(), QString());
        // One case, three selections of acquisition row 1 (the first and one after each type
        // change) and four of evidence: the read, the failure, the retry and the row out of range.
        QCOMPARE(commands(from, "select_"),
                 (QStringList{"select_case 0", "select_acquisition 1", "select_acquisition 1", "select_acquisition 1",
                              "select_evidence 0", "select_evidence 0", "select_evidence 0", "select_evidence 5"}));

        // A closed case cannot be closed again.
        selectCase(OldCase);
        // This case was stored as "Closed". Moving to it must also drop the acquisition selected
        // in the previous case.
        QVERIFY(!m_host->canCloseCase());
        QVERIFY(!m_host->selectedAcquisition());
    }

    void creatingAndEditingACase()
    {
        m_host->updateStorage();
        // MiddleCase is at row 1, so the forced row 0 after addCase is a real change of selection
        // and has to be followed.
        selectCase(MiddleCase);
        auto* record = new Case;
        record->setExternalId(QStringLiteral("EXT-9"));
        record->setDescription(QStringLiteral("new one"));
        const QString id = record->internalId();
        QVERIFY(id.startsWith("C-"));
        m_host->addCase(QVariant::fromValue<QObject*>(record));
        // The record was created without a parent. The controller becomes its parent and with that
        // its owner, so the test must not delete it.
        QCOMPARE(record->parent(), m_host.controller.get());
        QCOMPARE(m_host->selectedCaseRow(), 0);
        QCOMPARE(m_host->selectedCase(), record);
        QCOMPARE(m_host->acquisitionTable()->rowCountReal(), 0);
        QVERIFY(m_host->canCloseCase());
        const QString database = CaseFolderFixture::databasePath(m_userFolder, id);
        // A separate sqlite3 run reads the file, which proves the values reached the disk and not
        // just the model. It prints the columns joined by "|".
        QCOMPARE(SqliteProgram::run(database, "SELECT Case_ID, ExternalId, Description FROM Cases;"),
                 id + "|EXT-9|new one");

        record->setExternalId(QStringLiteral("EXT-10"));
        record->setInternalName(QStringLiteral("renamed"));
        // The spy is created after the setters, so the five signals are those of updateCase for
        // the one edited row.
        QSignalSpy changed(cases(), &QAbstractItemModel::dataChanged);
        m_host->updateCase();
        QCOMPARE(changed.size(), 5);
        QCOMPARE(SqliteProgram::run(database, "SELECT ExternalId, InternalName FROM Cases;"), "EXT-10|renamed");
        QCOMPARE(cases()->data(cases()->index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("EXT-10"));
    }

    void deletingACaseRemovesItsPaths()
    {
        m_host->updateStorage();
        const QString folder = m_userFolder + QLatin1Char('/') + MiddleCase;
        // These files lie beside the case folder and share its id as the start of their names, so
        // removing the folder alone would leave them behind.
        for (const char* suffix : {".zip", "-summary.json", "-summary-json-timestamp.json"})
            QVERIFY(touch(folder + QLatin1String(suffix)));
        QVERIFY(touch(folder + "/attached.txt"));
        selectCase(MiddleCase);
        const qint64 from = logSize();
        m_host->deleteCase(QStringLiteral("user"));
        QCOMPARE(commands(from, "delete_"), (QStringList{"delete_case requested", "delete_case completed"}));
        // The filter keeps each name that contains the id, so a leftover of any kind fails the
        // test and is named in the message.
        const QStringList left = ManagerTestHost::listing(m_userFolder).filter(MiddleCase);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));
        QCOMPARE(rowOf(cases(), MiddleCase), -1);
        QVERIFY(!QFile::exists(CaseFolders::lockPath(folder)));
        // Loading from disk again tells a case that is really gone from a row that was merely
        // taken out of the model.
        m_host->updateStorage();
        QCOMPARE(rowOf(cases(), MiddleCase), -1);
    }

    void refusedCaseDeletionsChangeNothing_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("records");
        // Each refusal still logs the request first and then the reason. A held lock has a reason
        // of its own; the other three setups share the one for an invalid selection.
        QTest::newRow("no selection") << "none"
                                      << QStringList{"delete_case requested", "delete_case blocked_invalid_selection"};
        QTest::newRow("lock held") << "lock"
                                   << QStringList{"delete_case requested", "delete_case blocked_case_file_operation"};
        QTest::newRow("id leading out") << "escape"
                                        << QStringList{"delete_case requested",
                                                       "delete_case blocked_invalid_selection"};
        QTest::newRow("session names another case")
            << "session" << QStringList{"delete_case requested", "delete_case blocked_invalid_selection"};
    }

    void refusedCaseDeletionsChangeNothing()
    {
        QFETCH(QString, setup);
        QFETCH(QStringList, records);
        // This comes before the load so that the "../x" row is in the list. The setup "none" has
        // no branch below, because nothing is selected at that point.
        makeEscapingCase();
        m_host->updateStorage();
        // The lock as the attachment store takes it, held by another process.
        std::unique_ptr<CaseFileTest::LockHolder> lock;
        if (setup == QLatin1String("lock")) {
            selectCase(NewCase);
            // The holder lives until the function ends, also when a check fails. Being set, it
            // further tells the end of the test that a message should be showing.
            lock = std::make_unique<CaseFileTest::LockHolder>();
            QVERIFY(lock->start(CaseFileStore::lockPath(m_userFolder + "/" + NewCase)));
        } else if (setup == QLatin1String("escape")) {
            selectCase(QStringLiteral("../x"));
            // Shows that the id was accepted as a selection, so the refusal that follows comes
            // from the deletion and not from an empty selection.
            QCOMPARE(m_host.session->caseId(), QStringLiteral("../x"));
        } else if (setup == QLatin1String("session")) {
            selectCase(NewCase);
            // The selected row and the session now name different cases. Deletion must refuse
            // rather than pick one of them.
            m_host.session->setCaseId(OldCase);
        }
        // The listing starts at the data folder, not the user folder, because "../x" would strike
        // one level higher.
        const QStringList before = ManagerTestHost::listing(dataFolder());
        const int rows = cases()->rowCountReal();
        const qint64 from = logSize();
        m_host->deleteCase(QStringLiteral("user"));
        QCOMPARE(commands(from, "delete_"), records);
        QCOMPARE(ManagerTestHost::listing(dataFolder()), before);
        QCOMPARE(cases()->rowCountReal(), rows);
        if (lock) {
            QObject* message = m_host->mainWindowObject()->findChild<QObject*>(QStringLiteral("confirmation"));
            QVERIFY(message);
            QCOMPARE(message->property("errorTitle").toString(), QStringLiteral("PLEASE WAIT"));
            QCOMPARE(message->property("errorDescription").toString(),
                     QStringLiteral("Another case file operation is in progress. The case has not been deleted."));
            // Closed here so that the message does not stay open into the tests that follow.
            QMetaObject::invokeMethod(message, "close");
        }
    }

    // An export of an acquisition ends naming the file it wrote, or why it
    // wrote nothing; the log names it too, whatever the log switch says.
    void acquisitionExportNamesTheWrittenFile()
    {
        MessageLog::setLogging(false);
        m_host->updateStorage();
        selectCase(NewCase);
        m_host->acquisitionChanged(rowOf(m_host->acquisitionTable(), Acquisition1));
        QCOMPARE(m_host.session->acquisitionId(), Acquisition1);
        const QString caseFolder = m_userFolder + "/" + NewCase;
        // The export needs both this archive and the report beside it. Taking the report away
        // further down is what makes the second export fail.
        QVERIFY(ManagerTestHost::writeFile(caseFolder + "/" + Acquisition1 + "-archive.zip", "sealed acquisition"));
        QVERIFY(ManagerTestHost::writeFile(caseFolder + "/" + Acquisition1 + "-report.pdf", "report"));
        QTemporaryDir out;
        const qint64 from = logSize();
        m_host->downloadAcquisition(out.path(), QString());
        const QString written = out.filePath(Acquisition1 + "/" + Acquisition1 + ".zip");
        // The wanted line may be the first one after the mark, so the start of the text counts as
        // well as a newline.
        QVERIFY2(QRegularExpression("(^|\\n)Info: \\d{8}-\\d{9} Export written " + QRegularExpression::escape(written) +
                                    " \\(")
                     .match(logText(from))
                     .hasMatch(),
                 qPrintable(logText(from)));
        // As the window shows it: the path whole on one line, never parted
        // before its file name.
        QObject* message = ManagerTestHost::shownPopup(m_host->mainWindowObject(), QStringLiteral("confirmation"));
        QVERIFY(message);
        QQuickItem* text = ManagerTestHost::findItem(message, QStringLiteral("confirmationText"));
        // Qt Quick lays text out in the polish step, so the lines can be examined only after it
        // has run.
        QVERIFY(text && QQuickTest::qWaitForPolish(text->window()));
        QVERIFY(text->property("text").toString().contains(DisplayText::unbroken(written)));
        QCOMPARE(ManagerTestHost::partedValues(text), QStringList());
        // U+2066 and U+2069 are Unicode's left-to-right isolate and its end. They keep the path in
        // its own order whatever the direction of the text around it.
        QCOMPARE(ManagerTestHost::takeMessage(m_host->mainWindowObject()),
                 (QStringList{QStringLiteral("EXPORT FINISHED"),
                              QStringLiteral("The acquisition package was written to:\n") + QChar(0x2066) + written +
                                  QChar(0x2069)}));
        QVERIFY(QFileInfo(written).size() > 0);

        QVERIFY(QFile::remove(caseFolder + "/" + Acquisition1 + "-report.pdf"));
        // A fresh target folder, so the package of the first export cannot be mistaken for a
        // result of this one.
        QTemporaryDir again;
        m_host->downloadAcquisition(again.path(), QString());
        QCOMPARE(ManagerTestHost::takeMessage(m_host->mainWindowObject()).value(0),
                 QStringLiteral("ACQUISITION EXPORT FAILED"));
        QVERIFY(!QFileInfo::exists(again.filePath(Acquisition1 + "/" + Acquisition1 + ".zip")));

        // Into a folder that takes no file: the place and the reason, logged
        // once at warning level.
        const ClosedFolder closed(again.filePath(QStringLiteral("closed")));
        // Where the system cannot provide a closed folder, unavailable() gives a reason and this
        // part is skipped rather than failed.
        if (closed.unavailable().isEmpty()) {
            const qint64 from = logSize();
            m_host->downloadAcquisition(closed.path(), QString());
            const QString place = closed.path() + "/" + Acquisition1;
            // The report is still missing here, yet the message names the folder, so an unusable
            // target is reported ahead of a missing source. The expected reason depends on the
            // error number with which the system refuses: EACCES reads "Permission denied", any
            // other "Operation not permitted".
            QCOMPARE(ManagerTestHost::takeMessage(m_host->mainWindowObject()),
                     (QStringList{QStringLiteral("ACQUISITION EXPORT FAILED"),
                                  QStringLiteral("Nothing can be written to the export folder ") + QChar(0x2066) +
                                      place + QChar(0x2069) + QStringLiteral(".\nReason: ") +
                                      (closed.errorNumber() == EACCES ? QStringLiteral("Permission denied")
                                                                      : QStringLiteral("Operation not permitted"))}));
            const QStringList lines = logText(from).split('\n', Qt::SkipEmptyParts);
            QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^Critical: "))), QStringList());
            QCOMPARE(
                lines.filter(QRegularExpression(QStringLiteral("^Warning: .*") + QRegularExpression::escape(place)))
                    .size(),
                1);
        }
        QVERIFY(QFile::remove(caseFolder + "/" + Acquisition1 + "-archive.zip"));
    }

    void deletingAnAcquisitionLowersTheCount()
    {
        m_host->updateStorage();
        selectCase(NewCase);
        QCOMPARE(cases()->data(cases()->index(rowOf(cases(), NewCase), 4), Qt::DisplayRole).toString(), "2");
        m_host->acquisitionChanged(rowOf(m_host->acquisitionTable(), Acquisition2));
        QCOMPARE(m_host.session->acquisitionId(), Acquisition2);
        const QString caseFolder = m_userFolder + "/" + NewCase;
        // What a sealed acquisition leaves in the case folder, the time stamps of
        // its summary and its JSON report among them.
        for (const char* suffix :
             {".zip", "-archive.zip", "-report.pdf", "-report.json", "-summary.json", "-summary.json.tsq",
              "-summary.json.tsq_text", "-summary.json.tsr", "-summary-json-timestamp.json"})
            QVERIFY(touch(caseFolder + "/" + Acquisition2 + QLatin1String(suffix)));
        // The nested folder makes the removal deal with a directory that is not empty.
        QVERIFY(QDir().mkpath(caseFolder + "/" + Acquisition2 + ".staging/inner"));
        // A link named by the acquisition goes, what it points to stays.
        const QString outside = m_home.filePath(QStringLiteral("outside"));
        QVERIFY(QDir().mkpath(outside));
        QVERIFY(touch(outside + "/kept.txt"));
        QVERIFY(QFile::link(outside, caseFolder + "/" + Acquisition2 + "-link"));
        // Names that only begin with the same characters belong to something else.
        const QStringList siblings{Acquisition2 + "0-summary.json", Acquisition2 + "_notes.txt",
                                   "notes-" + Acquisition2 + ".txt"};
        for (const QString& name : siblings)
            QVERIFY(touch(caseFolder + "/" + name));
        const qint64 from = logSize();
        m_host->deleteAcquistition();
        QCOMPARE(commands(from, "delete_"),
                 (QStringList{"delete_acquisition requested", "delete_acquisition completed"}));
        // All three siblings contain the id and so pass the filter. They are declared in the order
        // the listing returns them, since the lists are compared item by item.
        QCOMPARE(ManagerTestHost::listing(caseFolder).filter(Acquisition2), siblings);
        QVERIFY(QFileInfo::exists(outside + "/kept.txt"));
        // Every removal is audited.
        QCOMPARE(logText(from).count(QStringLiteral("storage_remove_finished")), 12);
        for (const QString& name : siblings)
            QVERIFY(QFile::remove(caseFolder + "/" + name));
        QCOMPARE(firstColumn(m_host->acquisitionTable()), QStringList{Acquisition1});
        QCOMPARE(cases()->data(cases()->index(rowOf(cases(), NewCase), 4), Qt::DisplayRole).toString(), "1");

        // Without a selected acquisition nothing is removed.
        m_host->acquisitionChanged(-1);
        const QStringList before = ManagerTestHost::listing(caseFolder);
        const qint64 later = logSize();
        m_host->deleteAcquistition(QStringLiteral("user"));
        QCOMPARE(commands(later, "delete_"),
                 (QStringList{"delete_acquisition requested", "delete_acquisition blocked_invalid_selection"}));
        QCOMPARE(ManagerTestHost::listing(caseFolder), before);
    }

    // The receipt of an attached file: the controller's context asks the
    // blockchain service through the client and hands back the saved receipt.
    void caseFileReceiptThroughTheController_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("emptyReceipt");
        QTest::addColumn<QString>("warning");
        // An empty mode writes no mode file, and an empty warning means that the log is not
        // checked for one.
        QTest::newRow("valid") << ""
                               << "timestamped" << false << "";
        QTest::newRow("Error") << "error"
                               << "unavailable" << false << "Case file blockchain timestamp failed";
        QTest::newRow("over 4 MiB") << "oversize"
                                    << "unavailable" << true << "";
    }

    void caseFileReceiptThroughTheController()
    {
        QFETCH(QString, mode);
        QFETCH(QString, status);
        QFETCH(bool, emptyReceipt);
        QFETCH(QString, warning);
        m_host->updateStorage();
        selectCase(NewCase);
        CaseFilesModel* model = m_host->caseFiles();
        QCOMPARE(model->context().caseDirectory, m_userFolder + "/" + NewCase);
        // The name set on the session at the start arrives here as a single string.
        QCOMPARE(model->context().addedBy, QStringLiteral("Anna Rossi"));
        QVERIFY(model->canWrite());

        const QString modeFile = m_standin.dataDir() + QStringLiteral("/blockchain-mode");
        if (!mode.isEmpty()) {
            QFile file(modeFile);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(mode.toUtf8()) == mode.size());
        }
        // Runs on every way out from here, failed checks included, so the mode does not carry over
        // to the next row. The guard needs a name: an unnamed one would remove the file at once.
        const auto noMode = qScopeGuard([&] { QFile::remove(modeFile); });
        const QString source = m_home.filePath(QStringLiteral("attached.txt"));
        QVERIFY(touch(source));
        const qint64 from = logSize();
        // The spy is in place before the operation starts, which then finishes in the background.
        // The wait gives up after 60 seconds.
        QSignalSpy finished(model, &CaseFilesModel::operationFinished);
        QVERIFY(model->addFile(QUrl::fromLocalFile(source), QString(), false));
        QVERIFY(finished.wait(60000));
        // Attaching succeeds in all three rows. A failed blockchain request shows only in the
        // file's blockchain status.
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(model->files().size(), 1);
        const QVariantMap blockchain = model->files().first().toMap().value(QStringLiteral("blockchain")).toMap();
        QCOMPARE(blockchain.value(QStringLiteral("status")).toString(), status);
        const QFileInfo receipt(m_userFolder + "/" + NewCase + "/files/attached.txt.bchain.json");
        // A receipt file is expected even when the status is "unavailable". Only the oversized
        // answer leaves it empty.
        QVERIFY(receipt.isFile());
        QCOMPARE(receipt.size() == 0, emptyReceipt);
        if (status == QLatin1String("timestamped")) {
            const QVariantMap transaction = blockchain.value(QStringLiteral("transactions")).toList().value(0).toMap();
            QCOMPARE(transaction.value(QStringLiteral("url")).toString(),
                     m_standin.url(QStringLiteral("timestamp/tx/")).toString() +
                         transaction.value(QStringLiteral("id")).toString());
        }
        if (!warning.isEmpty())
            QVERIFY(logText(from).contains(warning));

        finished.clear();
        // Removing the attachment lets the next row start with none, which its check for exactly
        // one file relies on.
        QVERIFY(model->removeFile(QStringLiteral("attached.txt")));
        QVERIFY(finished.wait(60000));
        QCOMPARE(model->files(), QVariantList());
    }

    // The attachment panel gets a case only by an id that names one folder: an
    // imported database's "../x" would put files beside the user folder.
    void caseFilesContextOnlyForPlainCaseIds()
    {
        makeEscapingCase();
        m_host->updateStorage();
        selectCase(QStringLiteral("../x"));
        // Such a case can still be selected and viewed. Only the attachment panel is denied a
        // folder, so it cannot write.
        QVERIFY(m_host->selectedCase());
        QCOMPARE(m_host->caseFiles()->context().caseDirectory, QString());
        QCOMPARE(m_host->caseFiles()->canWrite(), false);
        QVERIFY(!m_host->caseFiles()->addFile(QUrl::fromLocalFile(m_home.filePath("attached.txt")), QString(), false));
        // The folder outside holds just the file it was made with, so the refused attachment left
        // nothing there.
        QCOMPARE(ManagerTestHost::listing(dataFolder() + "/x"), QStringList{"keep.txt"});
        // The denial belongs to that one case: an ordinary id gives the panel its folder back.
        selectCase(NewCase);
        QCOMPARE(m_host->caseFiles()->context().caseDirectory, m_userFolder + "/" + NewCase);
    }

    // A receipt that the client could not save gives no bytes and a warning.
    void unsavedCaseFileReceiptGivesNothing()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("a-summary.json"));
        QVERIFY(touch(file));
        const qint64 from = logSize();
        // The folder "missing" is not created, so the client has nowhere to save the receipt.
        const QString missing = dir.filePath(QStringLiteral("missing/blockchain"));
        // The function is static, so the controller and its selected case play no part in this
        // test.
        QCOMPARE(KalventController::requestCaseFileReceipt(QStringLiteral("CF-1"), QString(64, QLatin1Char('a')), file,
                                                           missing),
                 QByteArray());
        QVERIFY(logText(from).contains(QStringLiteral("Case file blockchain receipt was not saved CF-1")));
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included below; without
// it the Q_OBJECT members would be undefined at link time.
QTEST_MAIN(TestCaseCommands)
#include "tst_case_commands.moc"
