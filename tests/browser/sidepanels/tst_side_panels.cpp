// Qt Quick Test cases of the side panels of the web acquisition view (the
// tst_*.qml files beside this one): the web archive panel and its results with
// the real search model against two loopback archives, the snapshot comparison
// with a real web view, the acquisition information panel with the real model
// over an acquisition folder made here, the social info dialog, and the host
// that keeps the panels exclusive, against the recording controller.

#include "browser/custody/EventModel.h"
#include "browser/information/AcquisitionInformationModel.h"
#include "browser/information/WebArchiveModel.h"
#include "browser/timelines/CookieTimelineRecorder.h"
#include "browser/timelines/TimelineFilterModel.h"
#include "browser/timelines/TlsCertificateTimelineRecorder.h"
#include "core/services/ServiceSettings.h"
#include "tests/browser/acquisition/StandInBases.h"
#include "tests/browser/timelines/TestCertificates.h"
#include "tests/browser/timelines/TimelineTestSupport.h"
#include "tests/support/ArchiveServer.h"
#include "tests/support/LoopbackSite.h"
#include "tests/support/SqliteProgram.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtQuickTest/quicktest.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// One archive as the QML cases drive it: each request takes the next queued
// answer, or waits while none is queued until release() or a new answer.
class ArchiveFake : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString origin READ origin CONSTANT)
    Q_PROPERTY(int requestCount READ requestCount NOTIFY requested)

public:
    ArchiveFake() : m_server(QHostAddress(QStringLiteral("127.0.0.1")))
    {
        m_server.handler = [this](const QByteArray&) -> ArchiveServer::Answer {
            emit requested();
            if (m_answers.isEmpty())
                return {200, QByteArray()};
            return m_answers.takeFirst();
        };
    }

    QString origin() const { return m_server.origin(); }
    int requestCount() const { return int(m_server.targets.size()); }

    // The path of request n and the value of one of its query keys.
    Q_INVOKABLE QString path(int n) const { return QUrl::fromEncoded(m_server.targets.value(n)).path(); }
    Q_INVOKABLE QString query(int n, const QString& key) const
    {
        return QUrlQuery(QUrl::fromEncoded(m_server.targets.value(n)).query(QUrl::FullyEncoded))
            .queryItemValue(key, QUrl::FullyDecoded);
    }
    Q_INVOKABLE void answer(const QString& body, int status = 200, const QString& contentType = QString())
    {
        m_answers.append(
            {status, body.toUtf8(), contentType.isEmpty() ? QByteArray("application/json") : contentType.toUtf8()});
    }
    Q_INVOKABLE void reset()
    {
        m_answers.clear();
        m_server.targets.clear();
    }

signals:
    void requested();

private:
    ArchiveServer m_server;
    QList<ArchiveServer::Answer> m_answers;
};

// An acquisition folder with its database and evidence files, the real model
// over it, and the chain-of-custody model whose rows the panel follows.
class InformationFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* model READ model NOTIFY modelChanged)
    Q_PROPERTY(QObject* events READ events CONSTANT)
    Q_PROPERTY(QString site READ site CONSTANT)

public:
    InformationFixture()
    {
        m_site.start(QStringLiteral("acquisition/acquisition-site.py"), {m_dir.filePath(QStringLiteral("log"))});
    }

    QObject* model() const { return m_model.get(); }
    QObject* events() { return &m_events; }
    QString site() const
    {
        return m_site.port() ? QStringLiteral("http://127.0.0.1:%1").arg(m_site.port()) : QString();
    }

    // A new, empty acquisition; false when its database cannot be made.
    Q_INVOKABLE bool reset()
    {
        ++m_generation;
        m_folder = m_dir.filePath(QStringLiteral("A-%1").arg(m_generation));
        m_database = m_folder + QStringLiteral("/A-%1-DB.sqlite").arg(m_generation);
        bool ok = QDir().mkpath(m_folder + QStringLiteral("/Evidences"));
        SqliteProgram::run(m_database,
                           QStringLiteral("CREATE TABLE Evidence (ID INTEGER PRIMARY KEY, Acquisition_ID TEXT,"
                                          " Evidence_ID TEXT, Parent_Type TEXT, Type TEXT, TimeStamp_UTC INTEGER);"),
                           &ok);
        m_model =
            std::make_unique<AcquisitionInformationModel>(QStringLiteral("A-%1").arg(m_generation), m_folder,
                                                          m_folder + QStringLiteral("/Evidences"), m_database, nullptr);
        emit modelChanged();
        return ok;
    }

    // One recorded evidence file of the given size.
    Q_INVOKABLE bool addEvidence(const QString& evidenceId, const QString& type, int bytes, qint64 stamp)
    {
        QFile file(m_folder + QStringLiteral("/Evidences/") + evidenceId + QStringLiteral(".png"));
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(bytes, 'x')) != bytes)
            return false;
        bool ok = false;
        SqliteProgram::run(m_database,
                           QStringLiteral("INSERT INTO Evidence (Acquisition_ID, Evidence_ID, Parent_Type, Type,"
                                          " TimeStamp_UTC) VALUES ('A-%1', '%2', '', '%3', %4);")
                               .arg(m_generation)
                               .arg(evidenceId, type)
                               .arg(stamp),
                           &ok);
        return ok;
    }

    // The evidence ids as sqlite3 lists them, newest first.
    Q_INVOKABLE QStringList evidenceIds() const
    {
        const QString out = SqliteProgram::run(
            m_database, QStringLiteral("SELECT DISTINCT Evidence_ID FROM Evidence ORDER BY TimeStamp_UTC DESC;"));
        return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    Q_INVOKABLE void addEvent(const QString& description)
    {
        m_events.CreateNew(Enums::EventType::User, description, {}, {}, {}, {}, {}, {}, nullptr,
                           Enums::EvidenceType::Unknown);
    }

signals:
    void modelChanged();

private:
    QTemporaryDir m_dir;
    LoopbackSite m_site;
    QString m_folder;
    QString m_database;
    int m_generation = 0;
    std::unique_ptr<AcquisitionInformationModel> m_model;
    EventModel m_events;
};

// The cookie and TLS certificate recorders that the panels show, each with one
// row: a cookie of a scripted source and an observation of a certificate made
// by openssl.
class TimelineFixture
{
public:
    bool start()
    {
        m_cookies = std::make_unique<CookieTimelineRecorder>(m_dir.filePath(QStringLiteral("A-1-Cookies.sqlite")));
        if (!m_cookies->attachCookieSource(&m_source, QStringLiteral("main"), QStringLiteral("/profiles/main"), false))
            return false;
        m_source.answer({});
        m_source.change(TimelineTest::cookie("session", "value"), 0);
        m_certificates =
            std::make_unique<TlsCertificateTimelineRecorder>(m_dir.filePath(QStringLiteral("A-1-Certificates.sqlite")));
        if (!m_files.make())
            return false;
        TlsCertificateObservation observation;
        observation.profileId = QStringLiteral("main");
        observation.url = QUrl(QStringLiteral("https://site.test/"));
        observation.terminalStatus = QStringLiteral("SUCCEEDED");
        observation.observedAt = QDateTime::currentDateTimeUtc();
        observation.verifiedChain = {m_files.certificate(QStringLiteral("leaf.pem"))};
        return m_certificates->recordObservation(observation);
    }

    QObject* cookies() const { return m_cookies.get(); }
    QObject* certificates() const { return m_certificates.get(); }

private:
    QTemporaryDir m_dir;
    TimelineTest::ScriptedCookieSource m_source;
    TestCertificates m_files;
    std::unique_ptr<CookieTimelineRecorder> m_cookies;
    std::unique_ptr<TlsCertificateTimelineRecorder> m_certificates;
};

class SidePanelsSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        if (!m_information)
            startFakes();
        QQmlContext* context = engine->rootContext();
        context->setContextProperty(QStringLiteral("kalvent"), standIn(engine, "RecordingController.qml"));
        context->setContextProperty(QStringLiteral("config"), standIn(engine, "ConfigurationStandIn.qml"));
        context->setContextProperty(QStringLiteral("session"), createSessionStandIn(engine));
        context->setContextProperty(QStringLiteral("information"), m_information.get());
        context->setContextProperty(QStringLiteral("eventModel"), m_information->events());
        context->setContextProperty(QStringLiteral("wayback"), m_wayback.get());
        context->setContextProperty(QStringLiteral("arquivo"), m_arquivo.get());
        m_archiveModel = std::make_unique<WebArchiveModel>();
        context->setContextProperty(QStringLiteral("webArchiveModel"), m_archiveModel.get());
        if (!m_timelines.cookies() && !m_timelines.start())
            qFatal("cannot record the timelines' rows");
        context->setContextProperty(QStringLiteral("cookieTimeline"), m_timelines.cookies());
        context->setContextProperty(QStringLiteral("tlsCertificateTimeline"), m_timelines.certificates());
    }

private:
    // The archives' addresses are read once, at the first search: the
    // services file naming the two fakes comes before any model.
    void startFakes()
    {
        m_wayback = std::make_unique<ArchiveFake>();
        m_arquivo = std::make_unique<ArchiveFake>();
        QFile file(m_dir.filePath(QStringLiteral("services.json")));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the services file");
        file.write(QJsonDocument(QJsonObject{{ServiceSettings::WebArchiveWayback, m_wayback->origin()},
                                             {ServiceSettings::WebArchiveArquivo, m_arquivo->origin()},
                                             {ServiceSettings::WebArchiveArquivoName, QStringLiteral("arquivo.test")},
                                             {ServiceSettings::WebArchiveArquivoId, QStringLiteral("arquivo.test")}})
                       .toJson());
        file.close();
        qputenv(ServiceSettings::EnvironmentVariable, file.fileName().toUtf8());
        m_information = std::make_unique<InformationFixture>();
    }

    QObject* standIn(QQmlEngine* engine, const char* file)
    {
        QQmlComponent component(engine, QUrl::fromLocalFile(QStringLiteral(STAND_IN_DIR "/") + QLatin1String(file)));
        QObject* object = component.create();
        if (!object)
            qFatal("%s: %s", file, qPrintable(component.errorString()));
        object->setParent(engine);
        return object;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<ArchiveFake> m_wayback;
    std::unique_ptr<ArchiveFake> m_arquivo;
    std::unique_ptr<InformationFixture> m_information;
    std::unique_ptr<WebArchiveModel> m_archiveModel;
    TimelineFixture m_timelines;
};

int main(int argc, char** argv)
{
    QtWebEngineQuick::initialize();
    registerStandInBases();
    TimelineFilterModel::registerQmlType();
    QLocale::setDefault(QLocale::c());
    QTEST_SET_MAIN_SOURCE_PATH
    SidePanelsSetup setup;
    return quick_test_main_with_setup(argc, argv, "side_panels", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_side_panels.moc"
