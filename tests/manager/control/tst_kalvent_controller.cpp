// The case manager's controller, built once as start-up builds it (engine with
// the splash window, session, configuration, telemetry): the splash held for
// the minimum, the QML surface published, the case list and selection, the
// audit records of commands and clicks in the main log (only while logging is
// on), and the helpers of the views.

#include "manager/control/KalventController.h"

#include "core/logging/MessageLog.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/sealing/Telemetry.h"
#include "manager/settings/Configuration.h"
#include "shared/uiaudit/UiActionAudit.h"
#include "tests/manager/common/ManagerTestHost.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Also the name of the folder below the temporary home that holds the application data.
const QString Domain = QStringLiteral("controller.test");
const QString Email = QStringLiteral("investigator@example.test");
// Two cases: the newer with two acquisition folders, the older with none.
const QString OlderCase = QStringLiteral("C-20261101-080000000UTC");
// The ids begin with their date and time, so their text order is their time order.
const QString NewerCase = QStringLiteral("C-20261102-090000000UTC");
// Kept in ascending order, because commandRecords sorts the ids it finds before comparing them
// with this list.
const QStringList Acquisitions = {QStringLiteral("A-20261102-091000000UTC"), QStringLiteral("A-20261102-092000000UTC")};

} // namespace

using ManagerTestHost::auditRecords;
using ManagerTestHost::logSize;

// One controller serves nearly all tests, so the selection and the sort order pass from one test
// to the next. Tests that depend on a selection make it themselves, and a test that changes the
// sort order has to put it back, since row 0 is taken to be NewerCase.
class TestKalventController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QString m_programFolder;
    // Holds the controller together with the engine, session, configuration and splash it was
    // built with. It is declared after m_home and so never outlives the folder it works in.
    ManagerTestHost::Controller m_host;

    QString appData() const { return m_home.filePath(Domain); }

private slots:
    // The order matters: the folders, the main log and both cases have to exist before the
    // controller is built, because its construction already lists the cases.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        ManagerTestHost::Setup setup;
        // Needed for the lower limit on the construction time in constructionPublishesTheSurface.
        setup.splashMinimum = true;
        QVERIFY(ManagerTestHost::prepare(m_home.path(), Domain, setup));
        m_programFolder = m_home.filePath(QStringLiteral("program"));
        QVERIFY(ManagerTestHost::openMainLog(m_home.filePath(QStringLiteral("main-log.txt"))));
        // An empty result means that the case could not be created. This one gets no acquisitions,
        // and its second text is the id with "EXT " in front, which the case table shows in column
        // 1.
        QVERIFY(!ManagerTestHost::createCase(appData(), OlderCase, {}, QStringLiteral("EXT ") + OlderCase).isEmpty());
        QVERIFY(!ManagerTestHost::createCase(appData(), NewerCase, Acquisitions, QStringLiteral("EXT ") + NewerCase)
                     .isEmpty());

        // The session has to be set before build.
        m_host.session = ManagerTestHost::newSession(Email);
        QVERIFY(m_host.build(ManagerTestHost::Controller::Splash::Shown));
    }

    // The controller is destroyed before the log is closed, since it writes its audit records
    // there.
    void cleanupTestCase()
    {
        m_host.reset();
        ManagerTestHost::closeMainLog();
    }

    // Runs before each test and each data row, so auditedWithLoggingOff cannot leave logging off
    // for its successors, even when it fails halfway.
    void init() { MessageLog::setLogging(true); }

    // Checks the state right after construction, so it has to stay ahead of the tests that change
    // the status, the guide page or the selection.
    void constructionPublishesTheSurface()
    {
        // The splash stays for the minimum and is closed before the main window shows.
        QVERIFY2(m_host.constructionMs >= KalventController::SplashMinimumMs,
                 qPrintable(QString::number(m_host.constructionMs)));
        // The splash object still exists after construction; it is hidden, not deleted.
        QVERIFY(m_host.splash);
        QCOMPARE(m_host.splash->property("visible").toBool(), false);
        QObject* main = m_host->mainWindowObject();
        QVERIFY(main);
        QCOMPARE(main->objectName(), QStringLiteral("mainWindow"));
        // The main window handed itself to the controller.
        QCOMPARE(static_cast<QObject*>(m_host->mainWindow()), main);

        // QML finds these objects by name at run time. A name changed on one side alone would
        // still compile and would fail first in the views.
        QQmlContext* context = m_host.engine->rootContext();
        QCOMPARE(context->contextProperty("controller").value<QObject*>(), m_host.controller.get());
        QCOMPARE(context->contextProperty("configuration").value<QObject*>(), m_host.configuration.get());
        QCOMPARE(context->contextProperty("proxy").value<QObject*>(), m_host.configuration->proxy.data());
        // The comparison above would also hold for two null pointers.
        QVERIFY(m_host.configuration->proxy.data());
        QCOMPARE(context->contextProperty("session").value<QObject*>(), m_host.session.data());
        QVERIFY(context->contextProperty("ytDlpUpdater").value<QObject*>());
        QCOMPARE(context->contextProperty("acquisitionModel").value<QObject*>(), m_host->acquisitionTable());
        QCOMPARE(context->contextProperty("evidenceModel").value<QObject*>(), m_host->evidenceTable());
        QCOMPARE(context->contextProperty("QXV_VIEWER").toBool(), false);

        QCOMPARE(m_host->guideAcqendPage(), QStringLiteral("https://content.test/loading"));
        QCOMPARE(m_host->myportal(), QStringLiteral("https://content.test/portal"));
        QCOMPARE(m_host->logo(), QStringLiteral("data:image/png;base64,AAAA"));
        QCOMPARE(m_host->version(), QStringLiteral("D6.4.6110.4"));
        QCOMPARE(m_host->cache(), appData() + QStringLiteral("/cache"));
        // The folder has to exist, not just be named.
        QVERIFY(QFileInfo(m_host->cache()).isDir());
        QVERIFY(!m_host->wiresharkExist());

        // The view binds to the controller: the busy pop-up's status follows the status.
        QVERIFY(QMetaObject::invokeMethod(main, "openSpinner"));
        // The pop-up is read from the main window's property after openSpinner; a status set from
        // C++ then has to reach its text through the binding.
        auto* spinner = main->property("spinner").value<QObject*>();
        QVERIFY(spinner);
        m_host->setStatus(QStringLiteral("Loading data"));
        QCOMPARE(spinner->property("statusText").toString(), QStringLiteral("Loading data"));
        QVERIFY(QMetaObject::invokeMethod(main, "closeSpinner"));
        // The pop-up may go away a little after the call, so its absence is polled.
        QTRY_VERIFY(!main->property("spinner").value<QObject*>());
    }

    void settersNotifyOnChange()
    {
        // The status is set twice to the same text and announced once, so views bound to it are
        // not updated without a change.
        QSignalSpy status(m_host.controller.get(), &KalventController::statusChanged);
        m_host->setStatus(QStringLiteral("first"));
        m_host->setStatus(QStringLiteral("first"));
        QCOMPARE(status.count(), 1);
        // The guide page notifies also when it stays the same.
        QSignalSpy guide(m_host.controller.get(), &KalventController::guideAcqendPageChanged);
        m_host->setGuideAcqendPage(QStringLiteral("https://content.test/end"));
        // Two equal calls give two signals, unlike the status above.
        m_host->setGuideAcqendPage(QStringLiteral("https://content.test/end"));
        QCOMPARE(guide.count(), 2);

        // A new display time zone re-reads the tables and re-announces the
        // selection, even with nothing selected.
        QSignalSpy selectedCase(m_host.controller.get(), &KalventController::selectedCaseChanged);
        QSignalSpy selectedAcquisition(m_host.controller.get(), &KalventController::selectedAcquisitionChanged);
        QSignalSpy selectedEvidence(m_host.controller.get(), &KalventController::selectedEvidenceChanged);
        // The signal is emitted by hand and the zone stays as it was, so the count of one each
        // comes from the controller's reaction to the signal alone.
        emit m_host.configuration->displayTimeZoneChanged();
        QCOMPARE(selectedCase.count(), 1);
        QCOMPARE(selectedAcquisition.count(), 1);
        QCOMPARE(selectedEvidence.count(), 1);

        QSignalSpy ticks(m_host.controller.get(), &KalventController::timeNowChanged);
        // Two ticks show that the clock keeps running; one could come from a single update.
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 2, 10000);
        // As the main window's clock shows it, to the second with its zone.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2} UTC$"))
                    .match(m_host->timeNow())
                    .hasMatch());
    }

    // Covers the listing, the order, the sorting and the selection of a case, in this sequence
    // because the selection by row at the end relies on the order the sorting leaves behind.
    void caseListAndSelection()
    {
        // The construction lists the cases, with their texts, once the identity
        // is known: the initial load reads none, the reload that follows does.
        TableViewModel* cases = m_host->caseModel();
        // Counts cases, not table rows, which are padded further below.
        QCOMPARE(m_host->caseCount(), 2);
        QCOMPARE(cases->data(cases->index(0, 0), Qt::DisplayRole).toString(), NewerCase);
        QCOMPARE(cases->data(cases->index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("EXT ") + OlderCase);
        QSignalSpy caseModel(m_host.controller.get(), &KalventController::caseModelChanged);
        // Reads the cases again into the same table object, so the pointer "cases" stays usable
        // and views need not bind anew.
        m_host->updateStorage();
        QCOMPARE(caseModel.count(), 0); // the table is reused
        QCOMPARE(m_host->caseCount(), 2);
        // Newest first.
        QCOMPARE(cases->data(cases->index(0, 0), Qt::DisplayRole).toString(), NewerCase);
        QCOMPARE(cases->data(cases->index(1, 0), Qt::DisplayRole).toString(), OlderCase);
        // Column 4 shows the number of acquisitions, here the two folders of the newer case.
        QCOMPARE(cases->data(cases->index(0, 4), Qt::DisplayRole).toString(), QStringLiteral("2"));
        // The table is filled up with empty rows: two cases still give MinimumRows rows, so
        // rowCount must not be used as the number of cases.
        QCOMPARE(cases->rowCount(), TableViewModel::MinimumRows);

        // A header click sorts through the controller.
        m_host->sort(QVariant::fromValue<QObject*>(cases), 0);
        QCOMPARE(cases->data(cases->index(0, 0), Qt::DisplayRole).toString(), OlderCase);
        // A second sort by the same column turns the order round again. This restores newest
        // first, which caseChanged(0) here and in the later tests needs in order to select
        // NewerCase.
        m_host->sort(QVariant::fromValue<QObject*>(cases), 0);
        QCOMPARE(cases->data(cases->index(0, 0), Qt::DisplayRole).toString(), NewerCase);

        // Marks the current end of the log, so that auditRecords looks just at what is written
        // from here on.
        const qint64 from = logSize();
        // Selecting a row updates the controller and the session and also writes its own audit
        // record, with the row number as the result.
        m_host->caseChanged(0);
        QCOMPARE(m_host->selectedCase()->internalId(), NewerCase);
        QCOMPARE(m_host.session->caseId(), NewerCase);
        QCOMPARE(m_host->acquisitionCount(), 2);
        QVERIFY(m_host->canCloseCase());
        const QList<QJsonObject> records = auditRecords(from, QStringLiteral("manager_command"));
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().value("action").toString(), QStringLiteral("select_case"));
        QCOMPARE(records.first().value("result").toString(), QStringLiteral("0"));
        QCOMPARE(records.first().value("listedAcquisitions").toArray().size(), 2);
    }

    void commandRecords_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("result");
        // Whether the record has to list the acquisitions of the selected case. Of the actions
        // here, select_case, closeCase and delete_case do.
        QTest::addColumn<bool>("listed");
        // The result is passed on as text: "3" does not have to be an existing row.
        QTest::newRow("select_case") << "select_case"
                                     << "3" << true;
        QTest::newRow("closeCase") << "closeCase"
                                   << "requested" << true;
        QTest::newRow("delete_case") << "delete_case"
                                     << "requested" << true;
        QTest::newRow("select_acquisition") << "select_acquisition"
                                            << "0" << false;
        QTest::newRow("a prompt") << "delete_case_prompt"
                                  << "opened" << false;
        // The same word in other letter case is an unknown action to the list rule, so it is
        // recorded without acquisitions.
        QTest::newRow("case-sensitive action") << "Select_Case"
                                               << "3" << false;
        // An empty result stands for a call without the second argument, which has to be recorded
        // as "requested".
        QTest::newRow("result left out") << "endSession"
                                         << "" << false;
    }

    // Writes one record per row and checks its action, result, ids and process id.
    void commandRecords()
    {
        QFETCH(QString, action);
        QFETCH(QString, result);
        QFETCH(bool, listed);
        // In a full run the case is still selected from the test before; this serves a run of this
        // test alone.
        if (!m_host->selectedCase())
            m_host->caseChanged(0);
        QVERIFY(m_host->selectedCase());
        const qint64 from = logSize();
        if (result.isEmpty())
            m_host->auditAction(action);
        else
            m_host->auditAction(action, result);
        const QList<QJsonObject> records = auditRecords(from, QStringLiteral("manager_command"));
        QCOMPARE(records.size(), 1);
        const QJsonObject record = records.first();
        QCOMPARE(record.value("action").toString(), action);
        QCOMPARE(record.value("result").toString(), result.isEmpty() ? QStringLiteral("requested") : result);
        QCOMPARE(record.value("caseId").toString(), NewerCase);
        const QJsonArray ids = record.value("listedAcquisitions").toArray();
        if (listed) {
            QStringList found;
            for (const QJsonValue& id : ids)
                found.append(id.toString());
            // The order of the ids in a record is not part of the check.
            found.sort();
            QCOMPARE(found, Acquisitions);
        } else {
            // Holds for an empty list as well as for a record without the field.
            QVERIFY(ids.isEmpty());
        }
        QCOMPARE(record.value("pid").toInteger(), QCoreApplication::applicationPid());
    }

    // Follows the ids from the selection into the records: with a case and an acquisition
    // selected, then with nothing selected.
    void selectionIdsInRecords()
    {
        m_host->caseChanged(0);
        const int row = 0;
        // The id is read from the table, so the test does not depend on the order in which the
        // acquisitions are listed.
        const QString expected =
            m_host->acquisitionTable()->data(m_host->acquisitionTable()->index(row, 0), Qt::DisplayRole).toString();
        QVERIFY(Acquisitions.contains(expected));
        const qint64 from = logSize();
        m_host->acquisitionChanged(row);
        // The second of two records: acquisitionChanged has already written one itself, and both
        // have to carry the same ids.
        m_host->auditAction(QStringLiteral("openAcuisition"));
        const QList<QJsonObject> records = auditRecords(from, QStringLiteral("manager_command"));
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.at(0).value("action").toString(), QStringLiteral("select_acquisition"));
        for (const QJsonObject& record : records) {
            QCOMPARE(record.value("caseId").toString(), NewerCase);
            QCOMPARE(record.value("acquisitionId").toString(), expected);
            // The session has to follow the controller's selection, so both fields name the same
            // acquisition.
            QCOMPARE(record.value("sessionAcquisitionId").toString(), expected);
            QCOMPARE(record.value("evidenceId").toString(), QString());
        }

        // Selecting nothing clears the ids.
        m_host->caseChanged(-1);
        // The mark is set after the selection was cleared, so that whatever the clearing itself
        // logged is not read.
        const qint64 cleared = logSize();
        m_host->auditAction(QStringLiteral("updateCase"));
        const QJsonObject record = auditRecords(cleared, QStringLiteral("manager_command")).value(0);
        QCOMPARE(record.value("caseId").toString(), QString());
        QCOMPARE(record.value("acquisitionId").toString(), QString());
        // Closing a case is possible only while one is selected.
        QVERIFY(!m_host->canCloseCase());
    }

    // Two filters on one window would record each click twice, so both the number of filters and
    // the number of records are checked.
    void clicksAreAuditedOnce()
    {
        // The main window called setWindow once; a second call installs no second filter.
        m_host->setWindow(QVariant::fromValue<QObject*>(m_host->mainWindowObject()));
        // The filter is a descendant of the controller, which is how it can be counted here.
        QCOMPARE(m_host->findChildren<UiActionAudit*>().size(), 1);
        // Gives the click's record a case id to carry.
        m_host->caseChanged(0);

        auto* window = qobject_cast<QQuickWindow*>(m_host->mainWindowObject());
        QVERIFY(window);
        const qint64 from = logSize();
        const QPointF position(15, 15);
        // The events are built by hand and sent directly, so they have been handled when sendEvent
        // returns and the log can be read without waiting.
        QMouseEvent press(QEvent::MouseButtonPress, position, position, window->mapToGlobal(position), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        // On release no button is held any more, hence NoButton as the second button value. The
        // release adds no record: one click counts once, as its press.
        QMouseEvent release(QEvent::MouseButtonRelease, position, position, window->mapToGlobal(position),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &release);
        const QList<QJsonObject> records = auditRecords(from, QStringLiteral("ui_action"));
        QCOMPARE(records.size(), 1);
        const QJsonObject record = records.first();
        QCOMPARE(record.value("application").toString(), QStringLiteral("manager"));
        QCOMPARE(record.value("origin").toString(), QStringLiteral("user_input"));
        QCOMPARE(record.value("action").toString(), QStringLiteral("mouse_press"));
        QCOMPARE(record.value("caseId").toString(), NewerCase);
        // The record names the QML file of the component found at the clicked position, so a
        // change of layout at (15, 15) changes this value.
        QCOMPARE(record.value("component").toString(), QStringLiteral("Welcome.qml"));
    }

    // The audit trail is the log's record of what was done: the log switch,
    // which drops the other debug and info lines, keeps it.
    void auditedWithLoggingOff()
    {
        // Stays off for this test; init turns it on again before the next.
        MessageLog::setLogging(false);
        const qint64 from = logSize();
        m_host->auditAction(QStringLiteral("select_case"), QStringLiteral("0"));
        auto* window = qobject_cast<QQuickWindow*>(m_host->mainWindowObject());
        QVERIFY(window);
        // A key press goes through the same filter as the clicks and is recorded as a ui_action
        // too.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &key);
        QCOMPARE(auditRecords(from, QStringLiteral("manager_command")).size(), 1);
        QCOMPARE(auditRecords(from, QStringLiteral("ui_action")).size(), 1);
    }

    // Checks the helpers for environment variables, platform and video tool; the tool is looked
    // for at each question, not once at construction.
    void desktopHelpers()
    {
        // Removed first, in case the surrounding environment defines it. An unset variable reads
        // as an empty string.
        qunsetenv("QUORVEX_TEST_UNSET_VARIABLE");
        QCOMPARE(m_host->getSysVar(QStringLiteral("QUORVEX_TEST_UNSET_VARIABLE")), QString());
        // The umlaut shows that the value is decoded as UTF-8.
        qputenv("QUORVEX_TEST_VARIABLE", QStringLiteral("wert-ü").toUtf8());
        QCOMPARE(m_host->getSysVar(QStringLiteral("QUORVEX_TEST_VARIABLE")), QStringLiteral("wert-ü"));
        QVERIFY(!m_host->isWin());

        // The video tool lives at YT-DLP/yt-dlp of the program folder.
        QVERIFY(!m_host->canDumpVideo());
        QVERIFY(QDir().mkpath(m_programFolder + QStringLiteral("/YT-DLP")));
        // An empty file without execute permission is enough: the check asks whether the tool is
        // there and does not start it.
        QFile tool(m_programFolder + QStringLiteral("/YT-DLP/yt-dlp"));
        QVERIFY(tool.open(QIODevice::WriteOnly));
        tool.close();
        QVERIFY(m_host->canDumpVideo());
    }

    // Puts a small shell script in the place of the maintenance tool. It writes its arguments, one
    // per line, to a file beside itself and prints an update list, from which checkUpdate has to
    // take the version.
    void updateCheckAsksTheToolBesideTheProgram()
    {
        // The maintenance tool is looked up beside the program, not in the
        // working folder.
        const QString stubPath = QCoreApplication::applicationDirPath() + QStringLiteral("/maintenancetool");
        QFile stub(stubPath);
        QVERIFY(stub.open(QIODevice::WriteOnly));
        stub.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/maintenancetool.arguments\"\n"
                   "printf '<updates><update version=\"6.5.0.1\"/></updates>'\n");
        // Closed before it is started, as Linux refuses to execute a file that is still open for
        // writing.
        stub.close();
        QVERIFY(stub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString version = m_host->checkUpdate();
        // Removed before the comparison, because a failing QCOMPARE leaves the function and would
        // leave the script beside the program.
        QFile::remove(stubPath);
        QCOMPARE(version, QStringLiteral("6.5.0.1"));
        QFile arguments(QCoreApplication::applicationDirPath() + QStringLiteral("/maintenancetool.arguments"));
        QVERIFY(arguments.open(QIODevice::ReadOnly));
        // Fixes the arguments and their order. TargetDir names the program folder, which differs
        // here from the folder the tool lies in.
        QCOMPARE(arguments.readAll(),
                 "--checkupdates\nCheckUpdatesOnly=true\nTargetDir=" + m_programFolder.toUtf8() + "\n");
        arguments.remove();
    }

    // Without a splash window there is no minimum to hold.
    void constructionWithoutSplashHoldsNothing()
    {
        // A second, independent controller beside the shared one, destroyed at the end of this
        // test.
        ManagerTestHost::Controller bare;
        bare.session = ManagerTestHost::newSession(Email);
        QVERIFY(bare.build(ManagerTestHost::Controller::Splash::None));
        // Half the minimum leaves time for the construction itself, yet a construction that held
        // the full minimum would exceed it.
        QVERIFY2(bare.constructionMs < KalventController::SplashMinimumMs / 2,
                 qPrintable(QString::number(bare.constructionMs)));
    }
};

QTEST_MAIN(TestKalventController)
#include "tst_kalvent_controller.moc"
