// The controller's import of a closed case's package as the main view drives it:
// the password asked for, a wrong one refused, the integrity check refused while
// the import runs, the case listed as closed, a second import refused.

#include "tests/manager/cases/CaseFolderFixture.h"
#include "tests/manager/cases/CasePackageFixture.h"

#include "core/logging/MessageLog.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SessionInfo.h"
#include "core/records/SystemVars.h"
#include "core/sealing/Telemetry.h"
#include "manager/control/KalventController.h"
#include "manager/controls/ButtonHoverGuard.h"
#include "manager/settings/Configuration.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString Email = QStringLiteral("investigator@example.test");
const QString Imported = QStringLiteral("C-20261218-100000000UTC");
const QString Listed = QStringLiteral("C-20261101-080000000UTC");

void controllerImportMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    MessageLog::handle(type, context, message);
}

QString logSince(qint64 from)
{
    QFile log(MessageLog::path());
    return log.open(QIODevice::ReadOnly) && log.seek(from) ? QString::fromUtf8(log.readAll()) : QString();
}

} // namespace

class TestControllerImport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QSharedPointer<SessionInfo> m_session;
    std::unique_ptr<Configuration> m_configuration;
    std::unique_ptr<Telemetry> m_telemetry;
    std::unique_ptr<KalventController> m_controller;
    QString m_userFolder;

    QString caseState(const QString& id) const
    {
        TableViewModel* model = m_controller->caseModel();
        for (int row = 0; row < model->rowCountReal(); ++row) {
            if (model->data(model->index(row, 0), Qt::DisplayRole).toString() == id)
                return model->data(model->index(row, 2), Qt::DisplayRole).toString();
        }
        return QString();
    }

private slots:
    void initTestCase()
    {
        const QString program = m_home.filePath(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(program));
        QDir::setCurrent(program);
        FileSystemUtil::UserDataDir = m_home.path();
        FileSystemUtil::AppDataDir = m_home.filePath(QStringLiteral("import.test"));
        SystemVars::GetInstance()->domain = QStringLiteral("import.test");
        SystemVars::GetInstance()->appLogo = {QStringLiteral("data:image/png;base64,"), QStringLiteral("AAAA")};
        MessageLog::setPolicy(MessageLog::Policy{});
        QVERIFY(MessageLog::open(m_home.filePath(QStringLiteral("main-log.txt"))));
        qInstallMessageHandler(controllerImportMessageHandler);
        QVERIFY(QDir().mkpath(Configuration::getConfigDir()));
        QFile dontShow(Configuration::getConfigDir() + QStringLiteral("/wireshark_dontshow"));
        QVERIFY(dontShow.open(QIODevice::WriteOnly));

        m_session = QSharedPointer<SessionInfo>::create(QStringLiteral("D6.4.6110.4"), QStringLiteral("2026.11.21"));
        m_session->setUserEmail(Email);
        m_configuration = std::make_unique<Configuration>();
        m_configuration->setDataFolder(m_home.filePath(QStringLiteral("data")));
        m_userFolder = m_home.filePath(QStringLiteral("data/")) + m_session->userEmailForFile();
        QVERIFY(CaseFolderFixture::makeCase(m_userFolder, Listed, QStringLiteral("Open"), 1793520000000));

        m_telemetry = std::make_unique<Telemetry>(false, QString(), QString(), QString(), m_session->version(),
                                                  QString(), QString());
        qmlRegisterType<ButtonHoverGuard>("Quorvex.Ui", 1, 0, "ButtonHoverGuard");
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->rootContext()->setContextProperty(QStringLiteral("loader"), QString());
        m_engine->rootContext()->setContextProperty(QStringLiteral("splash"), QString());
        m_engine->load(QUrl(QStringLiteral("qrc:/SpinnerWindow.qml")));
        QCOMPARE(m_engine->rootObjects().size(), 1);
        m_controller = std::make_unique<KalventController>(m_telemetry.get(), m_engine.get(), m_session,
                                                           m_configuration.get(), QString());
        m_controller->updateStorage();
    }

    void cleanupTestCase()
    {
        m_controller.reset();
        m_engine.reset();
        qInstallMessageHandler(nullptr);
    }

    void importAsTheMainViewDrivesIt()
    {
        const QString packages = m_home.filePath(QStringLiteral("packages"));
        QVERIFY(QDir().mkpath(packages));
        QVERIFY(CasePackageFixture::make(packages, Imported, QStringLiteral("pw")));
        const QString package = packages + QLatin1Char('/') + Imported + QStringLiteral(".zip");
        m_controller->caseChanged(0);
        QCOMPARE(m_controller->selectedCase()->internalId(), Listed);

        QVERIFY(m_controller->selectImportCase(QUrl::fromLocalFile(package).toString()));
        QVERIFY(m_controller->importNeedPassword());
        QVERIFY(!m_controller->importCase(QStringLiteral("wrong")));
        QCOMPARE(m_controller->importErrorTitle(), QStringLiteral("Import Error"));
        QCOMPARE(m_controller->importError(), QStringLiteral("Invalid Case Archive"));

        // The integrity check asked for while the package is extracted is refused.
        int refused = 0;
        connect(m_controller.get(), &KalventController::statusChanged, this, [&] {
            if (m_controller->status().startsWith(QLatin1String("Extracting")) && refused == 0)
                refused = m_controller->verifyIntegrity(true, QString()) ? -1 : 1;
        });
        const qint64 from = QFileInfo(MessageLog::path()).size();
        QVERIFY(m_controller->importCase(QStringLiteral("pw")));
        disconnect(m_controller.get(), &KalventController::statusChanged, this, nullptr);
        QVERIFY(!m_controller->importNeedPassword());
        QCOMPARE(m_controller->importError(), QString());
        QCOMPARE(refused, 1);
        QVERIFY(logSince(from).contains(QLatin1String("Case import still running; request rejected verifyIntegrity")));
        QCOMPARE(caseState(Imported), QStringLiteral("Closed"));
        QCOMPARE(caseState(Listed), QStringLiteral("Open"));

        QVERIFY(!m_controller->selectImportCase(package));
        QCOMPARE(m_controller->importError(),
                 QStringLiteral("The case you are trying to import, already exists in your case manager.\nPlease "
                                "remove the actual one before try again."));
    }
};

QTEST_MAIN(TestControllerImport)
#include "tst_controller_import.moc"
