// A cloud workspace run whose acquisition meta cannot be stored: the case
// manager reports the acquisition as corrupted to the cloud status service of
// the stand-in, with the workspace session and the investigator's token, and
// still packages it, also when the service never answers.

#include "manager/control/KalventController.h"

#include "core/db/AcquisitionDatabase.h"
#include "core/db/AcquisitionMetaOperations.h"
#include "core/records/Event.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/sealing/Telemetry.h"
#include "core/services/ServiceSettings.h"
#include "manager/settings/Configuration.h"
#include "tests/core/sealing/SealingTestSupport.h"
#include "tests/manager/common/ManagerTestHost.h"
#include "tests/support/StandinServer.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlApplicationEngine>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Domain = QStringLiteral("cloud.test");
const QString Placeholder = QStringLiteral("A-20000101-000000000UTC");
const QString Token = QStringLiteral("cloud-token-1");
// The wait for the status service's answer, lowered from the product's 15 s.
const int StatusTimeoutMs = 3000;

// The status reports the stand-in received.
QJsonArray statuses(const StandinServer& standin)
{
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest(standin.url(QStringLiteral("functions/v1/duvuruz/statuses"))));
    QEventLoop waiting;
    QObject::connect(reply, &QNetworkReply::finished, &waiting, &QEventLoop::quit);
    waiting.exec();
    const QJsonArray received = QJsonDocument::fromJson(reply->readAll()).array();
    reply->deleteLater();
    return received;
}

// The workspace's launch document, private to the user, in the temporary folder.
bool cloudWriteLaunchDocument(const QString& acquisitionId)
{
    const QString path = QDir::tempPath() + QStringLiteral("/qz");
    return SealingTest::writeJson(path, {{QStringLiteral("acquisitionId"), acquisitionId},
                                         {QStringLiteral("acquisitionName"), QStringLiteral("Cloud run")},
                                         {QStringLiteral("investigator"), QStringLiteral("Ada")},
                                         {QStringLiteral("token"), Token}}) &&
           QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

class TestCloudCompletion : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    StandinServer m_standin;
    ManagerTestHost::Controller m_host;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QString error;
        QVERIFY2(SealingTest::startServices(m_home.path(), m_standin, &error), qPrintable(error));
        // The cloud status service is the stand-in's, which listens now.
        const QString services = m_home.filePath(QStringLiteral("services.json"));
        QFile read(services);
        QVERIFY(read.open(QIODevice::ReadOnly));
        QJsonObject values = QJsonDocument::fromJson(read.readAll()).object();
        read.close();
        values.insert(QStringLiteral("cloudStatusService"), m_standin.url().toString());
        values.insert(QLatin1String(ServiceSettings::CloudStatusTimeoutMs), QString::number(StatusTimeoutMs));
        // No splash is shown here: each controller's construction need not last its 8 s.
        values.insert(QLatin1String(ServiceSettings::SplashMinimumMs), QStringLiteral("0"));
        QVERIFY(SealingTest::writeJson(services, values));
        const QString stub = QCoreApplication::applicationDirPath() + QStringLiteral("/quorvex-browser");
        QFile::remove(stub);
        QVERIFY(QFile::copy(qEnvironmentVariable("QUORVEX_TEST_STUB_BROWSER"), stub));
        QVERIFY(QFile(stub).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        ManagerTestHost::Setup setup;
        setup.programFolder = false;
        setup.startupPages = false;
        setup.settings = R"({"update.from.cloud": false, "configuration": {}})";
        QVERIFY(ManagerTestHost::prepare(m_home.path(), Domain, setup));
        SystemVars::GetInstance()->appTitle = QStringLiteral("Quorvex");

        const QString temporary = m_home.filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(temporary));
        qputenv("TMPDIR", QFile::encodeName(temporary));
        QVERIFY(cloudWriteLaunchDocument(Placeholder));
        SystemVars::GetInstance()->isCloudSession = true;
        SystemVars::GetInstance()->cloudSessionId = QStringLiteral("workspace-session-1");
        m_host.session = QSharedPointer<SessionInfo>::create(ManagerTestHost::Version, ManagerTestHost::ReleaseDate);
        QVERIFY(m_host.session->isKasm());

        // The acquisition the stub browser leaves, with a database whose meta
        // table is then dropped.
        Storage storage(m_host.session.data(), FileSystemUtil::AppDataDir, false);
        const QString fixture = m_home.filePath(QStringLiteral("fixture/") + Placeholder);
        QVERIFY(QDir().mkpath(fixture));
        {
            const QString database = fixture + QLatin1Char('/') + Placeholder + QStringLiteral("-DB.sqlite");
            auto created = AcquisitionDatabase::create(database, Placeholder, 0, false);
            QVERIFY2(created->isReady(), qPrintable(created->lastError()));
            Event event(Enums::EventType::Browser, QStringLiteral("Browser started"), Enums::EvidenceType::Log);
            QVERIFY(created->AddChainOfCustody(&event, QStringLiteral("127.0.0.1")));
        }
        QFile page(fixture + QStringLiteral("/page.txt"));
        QVERIFY(page.open(QIODevice::WriteOnly) && page.write("captured page") > 0);
        page.close();
        qputenv("QUORVEX_TEST_STUB_USER_FOLDER", QFile::encodeName(storage.UserDirecotry()));
        qputenv("QUORVEX_TEST_STUB_FIXTURE", QFile::encodeName(fixture));
        qputenv("QUORVEX_TEST_STUB_RUNS", QFile::encodeName(m_home.filePath(QStringLiteral("runs.jsonl"))));
        qputenv("QUORVEX_TEST_STUB_EXIT", "0");
        qputenv("QUORVEX_TEST_STUB_SQL", "DROP TABLE AcquisitionMeta;");
    }

    void cleanup()
    {
        if (m_host.controller) {
            QProcess* browser = m_host->browserProcess();
            if (browser->state() != QProcess::NotRunning)
                browser->kill();
            browser->waitForFinished(10000);
        }
        m_host.reset();
        QFile::remove(m_standin.dataDir() + QStringLiteral("/cloud-status-mode"));
    }

    void cleanupTestCase() { SystemVars::GetInstance()->isCloudSession = false; }

    void corruptedRunIsReportedToTheWorkspace_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QString>("acquisitionId");
        QTest::newRow("answered") << QByteArray() << QStringLiteral("A-20261201-120000000UTC");
        // The report is held without an answer: the bounded wait ends, the
        // failure is logged, and the run goes on. The stand-in drops a held
        // report after 60 s, so a wait without a bound fails here (the client
        // sends the report again) rather than hanging.
        QTest::newRow("never answered") << QByteArray("silent") << QStringLiteral("A-20261201-130000000UTC");
    }

    // The controller starts the workspace's acquisition at once.
    void corruptedRunIsReportedToTheWorkspace()
    {
        QFETCH(QByteArray, mode);
        QFETCH(QString, acquisitionId);
        if (!mode.isEmpty()) {
            QFile marker(m_standin.dataDir() + QStringLiteral("/cloud-status-mode"));
            QVERIFY(marker.open(QIODevice::WriteOnly) && marker.write(mode) == mode.size());
            QTest::ignoreMessage(
                QtWarningMsg,
                QRegularExpression(
                    QStringLiteral("^Cloud status report failed: no answer within %1 ms$").arg(StatusTimeoutMs)));
        } else {
            QTest::failOnWarning(QRegularExpression(QStringLiteral("^Cloud status report failed")));
        }
        QVERIFY(cloudWriteLaunchDocument(acquisitionId));
        m_host.session = QSharedPointer<SessionInfo>::create(ManagerTestHost::Version, ManagerTestHost::ReleaseDate);
        const qsizetype before = statuses(m_standin).size();

        QVERIFY(m_host.build(ManagerTestHost::Controller::Splash::None, QStringLiteral("telemetry-session")));
        QTRY_VERIFY_WITH_TIMEOUT(statuses(m_standin).size() > before, 120000);
        const QJsonArray received = statuses(m_standin);
        QCOMPARE(received.size(), before + 1);
        QCOMPARE(received.last(), QJsonObject({{QStringLiteral("sessionId"), QStringLiteral("workspace-session-1")},
                                               {QStringLiteral("status"), QStringLiteral("Corrupted")},
                                               {QStringLiteral("authorization"), QStringLiteral("Bearer ") + Token}}));
        // Packaged all the same, under its corrupted name; an unanswered report
        // holds the run for the bounded wait only.
        Acquisition* acquisition = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((acquisition = listedAcquisition(acquisitionId)), 60000);
        QVERIFY(acquisition->corrupted());
        QCOMPARE(acquisition->name(), QStringLiteral("Corrupted Cloud run"));
        // Finalisation records the published archive.
        QTRY_VERIFY_WITH_TIMEOUT(acquisition->archive(), 60000);
    }

private:
    Acquisition* listedAcquisition(const QString& uid) const
    {
        if (!m_host.controller || !m_host->selectedCase())
            return nullptr;
        for (QObject* object : m_host->selectedCase()->acquisitions()) {
            auto* acquisition = qobject_cast<Acquisition*>(object);
            if (acquisition && acquisition->uid() == uid)
                return acquisition;
        }
        return nullptr;
    }
};

QTEST_MAIN(TestCloudCompletion)
#include "tst_cloud_completion.moc"
