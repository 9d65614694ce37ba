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
#include "manager/controls/ButtonHoverGuard.h"
#include "manager/settings/Configuration.h"
#include "shared/uiaudit/UiActionAudit.h"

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

const QString Domain = QStringLiteral("controller.test");
const QString Email = QStringLiteral("investigator@example.test");
// Two cases: the newer with two acquisition folders, the older with none.
const QString OlderCase = QStringLiteral("C-20261101-080000000UTC");
const QString NewerCase = QStringLiteral("C-20261102-090000000UTC");
const QStringList Acquisitions = {QStringLiteral("A-20261102-091000000UTC"), QStringLiteral("A-20261102-092000000UTC")};

void controllerTestMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    MessageLog::handle(type, context, message);
}

} // namespace

class TestKalventController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QString m_programFolder;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QSharedPointer<SessionInfo> m_session;
    std::unique_ptr<Configuration> m_configuration;
    std::unique_ptr<Telemetry> m_telemetry;
    std::unique_ptr<KalventController> m_controller;
    qint64 m_constructionMs = 0;
    QPointer<QObject> m_splash;

    QString appData() const { return m_home.filePath(Domain); }

    // The audit records that the main log holds after the given offset.
    static QList<QJsonObject> auditRecords(qint64 from, const QString& event)
    {
        QFile log(MessageLog::path());
        if (!log.open(QIODevice::ReadOnly) || !log.seek(from))
            return {};
        QList<QJsonObject> records;
        const QRegularExpression line(QStringLiteral("^Info: \\d{8}-\\d{9} ActionAudit (\\{.*\\}) \\("));
        for (const QByteArray& text : log.readAll().split('\n')) {
            const QRegularExpressionMatch match = line.match(QString::fromUtf8(text));
            if (!match.hasMatch())
                continue;
            const QJsonObject record = QJsonDocument::fromJson(match.captured(1).toUtf8()).object();
            if (record.value("event").toString() == event)
                records.append(record);
        }
        return records;
    }

    static qint64 logSize() { return QFileInfo(MessageLog::path()).size(); }

    void createCase(const QString& id, const QStringList& acquisitionFolders)
    {
        auto session = QSharedPointer<SessionInfo>::create(QStringLiteral("D6.4.6110.4"), QStringLiteral("2026.11.21"));
        session->setUserEmail(Email);
        session->setCaseId(id);
        auto storage = QSharedPointer<Storage>::create(session.data(), appData(), false);
        Case record;
        record.setInternalId(id);
        record.setExternalId(QStringLiteral("EXT ") + id);
        storage->CreateCaseFolder();
        record.CreateDatabase(storage);
        record.addToDb(session.data());
        for (const QString& folder : acquisitionFolders)
            QVERIFY(QDir().mkpath(storage->CaseDirecotry() + QLatin1Char('/') + folder));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        m_programFolder = m_home.filePath(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(m_programFolder));
        QDir::setCurrent(m_programFolder);
        FileSystemUtil::UserDataDir = m_home.path();
        FileSystemUtil::AppDataDir = appData();
        SystemVars::GetInstance()->domain = Domain;
        SystemVars::GetInstance()->loadingPage = QStringLiteral("https://content.test/loading");
        SystemVars::GetInstance()->portalPage = QStringLiteral("https://content.test/portal");
        SystemVars::GetInstance()->appLogo = {QStringLiteral("data:image/png;base64,"), QStringLiteral("AAAA")};

        MessageLog::setPolicy(MessageLog::Policy{});
        QVERIFY(MessageLog::open(m_home.filePath(QStringLiteral("main-log.txt"))));
        qInstallMessageHandler(controllerTestMessageHandler);

        // No Wireshark prompt: the marker is there.
        QVERIFY(QDir().mkpath(Configuration::getConfigDir()));
        QFile marker(Configuration::getConfigDir() + QStringLiteral("/wireshark_dontshow"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        createCase(OlderCase, {});
        createCase(NewerCase, Acquisitions);

        m_session = QSharedPointer<SessionInfo>::create(QStringLiteral("D6.4.6110.4"), QStringLiteral("2026.11.21"));
        m_session->setUserEmail(Email);
        m_configuration = std::make_unique<Configuration>();
        m_telemetry = std::make_unique<Telemetry>(false, QString(), QString(), QString(), m_session->version(),
                                                  QString(), QString());
        qmlRegisterType<ButtonHoverGuard>("Quorvex.Ui", 1, 0, "ButtonHoverGuard");
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->rootContext()->setContextProperty(QStringLiteral("loader"), QString());
        m_engine->rootContext()->setContextProperty(QStringLiteral("splash"), QString());
        m_engine->load(QUrl(QStringLiteral("qrc:/SpinnerWindow.qml")));
        QCOMPARE(m_engine->rootObjects().size(), 1);
        m_splash = m_engine->rootObjects().first();
        m_splash->setProperty("visible", true);

        QElapsedTimer construction;
        construction.start();
        m_controller = std::make_unique<KalventController>(m_telemetry.get(), m_engine.get(), m_session,
                                                           m_configuration.get(), QString());
        m_constructionMs = construction.elapsed();
    }

    void cleanupTestCase()
    {
        m_controller.reset();
        m_engine.reset();
        qInstallMessageHandler(nullptr);
    }

    void init() { MessageLog::setLogging(true); }

    void constructionPublishesTheSurface()
    {
        // The splash stays for the minimum and is closed before the main window shows.
        QVERIFY2(m_constructionMs >= KalventController::SplashMinimumMs, qPrintable(QString::number(m_constructionMs)));
        QVERIFY(m_splash);
        QCOMPARE(m_splash->property("visible").toBool(), false);
        QObject* main = m_controller->mainWindowObject();
        QVERIFY(main);
        QCOMPARE(main->objectName(), QStringLiteral("mainWindow"));
        // The main window handed itself to the controller.
        QCOMPARE(static_cast<QObject*>(m_controller->mainWindow()), main);

        QQmlContext* context = m_engine->rootContext();
        QCOMPARE(context->contextProperty("controller").value<QObject*>(), m_controller.get());
        QCOMPARE(context->contextProperty("configuration").value<QObject*>(), m_configuration.get());
        QCOMPARE(context->contextProperty("proxy").value<QObject*>(), m_configuration->proxy.data());
        QVERIFY(m_configuration->proxy.data());
        QCOMPARE(context->contextProperty("session").value<QObject*>(), m_session.data());
        QVERIFY(context->contextProperty("ytDlpUpdater").value<QObject*>());
        QCOMPARE(context->contextProperty("acquisitionModel").value<QObject*>(), m_controller->acquisitionTable());
        QCOMPARE(context->contextProperty("evidenceModel").value<QObject*>(), m_controller->evidenceTable());
        QCOMPARE(context->contextProperty("QXV_VIEWER").toBool(), false);

        QCOMPARE(m_controller->guideAcqendPage(), QStringLiteral("https://content.test/loading"));
        QCOMPARE(m_controller->myportal(), QStringLiteral("https://content.test/portal"));
        QCOMPARE(m_controller->logo(), QStringLiteral("data:image/png;base64,AAAA"));
        QCOMPARE(m_controller->version(), QStringLiteral("D6.4.6110.4"));
        QCOMPARE(m_controller->cache(), appData() + QStringLiteral("/cache"));
        QVERIFY(QFileInfo(m_controller->cache()).isDir());
        QVERIFY(!m_controller->wiresharkExist());

        // The view binds to the controller: the busy pop-up's status follows the status.
        QVERIFY(QMetaObject::invokeMethod(main, "openSpinner"));
        auto* spinner = main->property("spinner").value<QObject*>();
        QVERIFY(spinner);
        m_controller->setStatus(QStringLiteral("Loading data"));
        QCOMPARE(spinner->property("statusText").toString(), QStringLiteral("Loading data"));
        QVERIFY(QMetaObject::invokeMethod(main, "closeSpinner"));
        QTRY_VERIFY(!main->property("spinner").value<QObject*>());
    }

    void settersNotifyOnChange()
    {
        QSignalSpy status(m_controller.get(), &KalventController::statusChanged);
        m_controller->setStatus(QStringLiteral("first"));
        m_controller->setStatus(QStringLiteral("first"));
        QCOMPARE(status.count(), 1);
        // The guide page notifies also when it stays the same.
        QSignalSpy guide(m_controller.get(), &KalventController::guideAcqendPageChanged);
        m_controller->setGuideAcqendPage(QStringLiteral("https://content.test/end"));
        m_controller->setGuideAcqendPage(QStringLiteral("https://content.test/end"));
        QCOMPARE(guide.count(), 2);

        // A new display time zone re-reads the tables and re-announces the
        // selection, even with nothing selected.
        QSignalSpy selectedCase(m_controller.get(), &KalventController::selectedCaseChanged);
        QSignalSpy selectedAcquisition(m_controller.get(), &KalventController::selectedAcquisitionChanged);
        QSignalSpy selectedEvidence(m_controller.get(), &KalventController::selectedEvidenceChanged);
        emit m_configuration->displayTimeZoneChanged();
        QCOMPARE(selectedCase.count(), 1);
        QCOMPARE(selectedAcquisition.count(), 1);
        QCOMPARE(selectedEvidence.count(), 1);

        QSignalSpy ticks(m_controller.get(), &KalventController::timeNowChanged);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 2, 10000);
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}\\.\\d{2}\\.\\d{2} \\d{2}:\\d{2}:\\d{2}$"))
                    .match(m_controller->timeNow())
                    .hasMatch());
    }

    void caseListAndSelection()
    {
        // The initial load at construction reads no case.
        QCOMPARE(m_controller->caseCount(), 0);
        QSignalSpy caseModel(m_controller.get(), &KalventController::caseModelChanged);
        m_controller->updateStorage();
        QCOMPARE(caseModel.count(), 0); // the table is reused
        QCOMPARE(m_controller->caseCount(), 2);
        TableViewModel* cases = m_controller->caseModel();
        // Newest first.
        QCOMPARE(cases->data(cases->index(0, 0), Qt::DisplayRole).toString(), NewerCase);
        QCOMPARE(cases->data(cases->index(1, 0), Qt::DisplayRole).toString(), OlderCase);
        QCOMPARE(cases->data(cases->index(0, 4), Qt::DisplayRole).toString(), QStringLiteral("2"));
        QCOMPARE(cases->rowCount(), TableViewModel::MinimumRows);

        // A header click sorts through the controller.
        m_controller->sort(QVariant::fromValue<QObject*>(cases), 0);
        QCOMPARE(cases->data(cases->index(0, 0), Qt::DisplayRole).toString(), OlderCase);
        m_controller->sort(QVariant::fromValue<QObject*>(cases), 0);
        QCOMPARE(cases->data(cases->index(0, 0), Qt::DisplayRole).toString(), NewerCase);

        const qint64 from = logSize();
        m_controller->caseChanged(0);
        QCOMPARE(m_controller->selectedCase()->internalId(), NewerCase);
        QCOMPARE(m_session->caseId(), NewerCase);
        QCOMPARE(m_controller->acquisitionCount(), 2);
        QVERIFY(m_controller->canCloseCase());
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
        QTest::addColumn<bool>("listed");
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
        QTest::newRow("case-sensitive action") << "Select_Case"
                                               << "3" << false;
        QTest::newRow("result left out") << "endSession"
                                         << "" << false;
    }

    void commandRecords()
    {
        QFETCH(QString, action);
        QFETCH(QString, result);
        QFETCH(bool, listed);
        if (!m_controller->selectedCase())
            m_controller->caseChanged(0);
        QVERIFY(m_controller->selectedCase());
        const qint64 from = logSize();
        if (result.isEmpty())
            m_controller->auditAction(action);
        else
            m_controller->auditAction(action, result);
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
            found.sort();
            QCOMPARE(found, Acquisitions);
        } else {
            QVERIFY(ids.isEmpty());
        }
        QCOMPARE(record.value("pid").toInteger(), QCoreApplication::applicationPid());
    }

    void selectionIdsInRecords()
    {
        m_controller->caseChanged(0);
        const int row = 0;
        const QString expected = m_controller->acquisitionTable()
                                     ->data(m_controller->acquisitionTable()->index(row, 0), Qt::DisplayRole)
                                     .toString();
        QVERIFY(Acquisitions.contains(expected));
        const qint64 from = logSize();
        m_controller->acquisitionChanged(row);
        m_controller->auditAction(QStringLiteral("openAcuisition"));
        const QList<QJsonObject> records = auditRecords(from, QStringLiteral("manager_command"));
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.at(0).value("action").toString(), QStringLiteral("select_acquisition"));
        for (const QJsonObject& record : records) {
            QCOMPARE(record.value("caseId").toString(), NewerCase);
            QCOMPARE(record.value("acquisitionId").toString(), expected);
            QCOMPARE(record.value("sessionAcquisitionId").toString(), expected);
            QCOMPARE(record.value("evidenceId").toString(), QString());
        }

        // Selecting nothing clears the ids.
        m_controller->caseChanged(-1);
        const qint64 cleared = logSize();
        m_controller->auditAction(QStringLiteral("updateCase"));
        const QJsonObject record = auditRecords(cleared, QStringLiteral("manager_command")).value(0);
        QCOMPARE(record.value("caseId").toString(), QString());
        QCOMPARE(record.value("acquisitionId").toString(), QString());
        QVERIFY(!m_controller->canCloseCase());
    }

    void clicksAreAuditedOnce()
    {
        // The main window called setWindow once; a second call installs no second filter.
        m_controller->setWindow(QVariant::fromValue<QObject*>(m_controller->mainWindowObject()));
        QCOMPARE(m_controller->findChildren<UiActionAudit*>().size(), 1);
        m_controller->caseChanged(0);

        auto* window = qobject_cast<QQuickWindow*>(m_controller->mainWindowObject());
        QVERIFY(window);
        const qint64 from = logSize();
        const QPointF position(15, 15);
        QMouseEvent press(QEvent::MouseButtonPress, position, position, window->mapToGlobal(position), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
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
        QCOMPARE(record.value("component").toString(), QStringLiteral("Welcome.qml"));
    }

    void nothingIsAuditedWithLoggingOff()
    {
        MessageLog::setLogging(false);
        const qint64 from = logSize();
        m_controller->auditAction(QStringLiteral("select_case"), QStringLiteral("0"));
        auto* window = qobject_cast<QQuickWindow*>(m_controller->mainWindowObject());
        QVERIFY(window);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &key);
        QVERIFY(auditRecords(from, QStringLiteral("manager_command")).isEmpty());
        QVERIFY(auditRecords(from, QStringLiteral("ui_action")).isEmpty());
    }

    void desktopHelpers()
    {
        qunsetenv("QUORVEX_TEST_UNSET_VARIABLE");
        QCOMPARE(m_controller->getSysVar(QStringLiteral("QUORVEX_TEST_UNSET_VARIABLE")), QString());
        qputenv("QUORVEX_TEST_VARIABLE", QStringLiteral("wert-ü").toUtf8());
        QCOMPARE(m_controller->getSysVar(QStringLiteral("QUORVEX_TEST_VARIABLE")), QStringLiteral("wert-ü"));
        QVERIFY(!m_controller->isWin());

        // The video tool lives at YT-DLP/yt-dlp of the program folder.
        QVERIFY(!m_controller->canDumpVideo());
        QVERIFY(QDir().mkpath(m_programFolder + QStringLiteral("/YT-DLP")));
        QFile tool(m_programFolder + QStringLiteral("/YT-DLP/yt-dlp"));
        QVERIFY(tool.open(QIODevice::WriteOnly));
        tool.close();
        QVERIFY(m_controller->canDumpVideo());
    }

    void updateCheckAsksTheToolBesideTheProgram()
    {
        // The maintenance tool is looked up beside the program, not in the
        // working folder.
        const QString stubPath = QCoreApplication::applicationDirPath() + QStringLiteral("/maintenancetool");
        QFile stub(stubPath);
        QVERIFY(stub.open(QIODevice::WriteOnly));
        stub.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/maintenancetool.arguments\"\n"
                   "printf '<updates><update version=\"6.5.0.1\"/></updates>'\n");
        stub.close();
        QVERIFY(stub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString version = m_controller->checkUpdate();
        QFile::remove(stubPath);
        QCOMPARE(version, QStringLiteral("6.5.0.1"));
        QFile arguments(QCoreApplication::applicationDirPath() + QStringLiteral("/maintenancetool.arguments"));
        QVERIFY(arguments.open(QIODevice::ReadOnly));
        QCOMPARE(arguments.readAll(),
                 "--checkupdates\nCheckUpdatesOnly=true\nTargetDir=" + m_programFolder.toUtf8() + "\n");
        arguments.remove();
    }
};

QTEST_MAIN(TestKalventController)
#include "tst_kalvent_controller.moc"
