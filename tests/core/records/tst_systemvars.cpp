// Start-up configuration document, language, logo and environment of SystemVars;
// the translators and the layout direction of the interface language.

#include "core/library/Catalogues.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/InterfaceTranslators.h"
#include "core/records/SystemVars.h"
#include "tests/support/StandinServer.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Answers every request with a fixed raw HTTP response, or never when it is empty.
class FixedServer : public QTcpServer
{
public:
    explicit FixedServer(QByteArray response) : m_response(std::move(response))
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    socket->readAll();
                    if (m_response.isEmpty())
                        return;
                    socket->write(m_response);
                    socket->disconnectFromHost();
                });
            }
        });
        listen(QHostAddress::LocalHost);
    }
    QString domain() const { return QStringLiteral("127.0.0.1:%1").arg(serverPort()); }

private:
    QByteArray m_response;
};

// The document fields as one list, to compare loads.
QStringList fields(const SystemVars* vars)
{
    return {vars->appTitle,
            vars->wwwPage,
            vars->portalPage,
            vars->contentServer,
            vars->telemetryEndpoint,
            vars->supportPage,
            vars->reportService,
            vars->timestampService,
            vars->caseReportEndpoint,
            vars->whoisPage,
            vars->loadingPage,
            vars->acquisitionEndPage,
            vars->evidenceReportEndpoint,
            vars->appLogo.prefix,
            vars->appLogo.data};
}

} // namespace

class TestSystemVars : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    StandinServer m_standin;
    QString m_domain;
    SystemVars* m_vars = nullptr;

    QString documentPath() const { return m_dir.filePath("home/domain_info.json"); }

private slots:
    void initTestCase()
    {
        // Before the first use of the settings and of the singleton.
        QFile services(m_dir.filePath("services.json"));
        QVERIFY(services.open(QIODevice::WriteOnly));
        services.write("{\"contentServer\": \"http://%1/\", \"startupDocumentTimeoutMs\": \"1500\"}");
        services.close();
        qputenv("QUORVEX_SERVICES_FILE", services.fileName().toUtf8());
        qputenv("QZ_CLOUD_SESSION_ID", "");
        m_vars = SystemVars::GetInstance();
        QVERIFY(QDir().mkpath(m_dir.filePath("home")));
        FileSystemUtil::UserDataDir = m_dir.filePath("home");

        QString error;
        QVERIFY2(m_standin.start(m_dir.filePath("standin"), &error), qPrintable(error));
        m_domain = QStringLiteral("127.0.0.1:%1").arg(m_standin.port());
    }

    void singleton()
    {
        QCOMPARE(SystemVars::GetInstance(), m_vars);
        QCOMPARE(SystemVars::systemVars, m_vars);
        // Present with an empty value: a cloud session without an id.
        QVERIFY(m_vars->isCloudSession);
        QCOMPARE(m_vars->cloudSessionId, QString());
        QCOMPARE(m_vars->keys.VELMO_AUTOMATE, "VELMO_AUTOMATE");
        QCOMPARE(m_vars->keys.VELMO_USAER_AGENT, "VELMO_USAER_AGENT");
        QCOMPARE(m_vars->keys.VELMO_DUMP_VIDEO, "VELMO_DUMP_VIDEO");
        QCOMPARE(m_vars->tempDirName, "temp");
    }

    // Download, cache, then load from the cache with the server stopped.
    void loadDownloadsThenFromFile()
    {
        QVERIFY2(m_vars->Load(m_domain, Enums::AppTypes::Quorvex, false), qPrintable(m_vars->loadError));
        QCOMPARE(m_vars->domain, m_domain);
        QCOMPARE(m_vars->appType, int(Enums::AppTypes::Quorvex));
        QCOMPARE(m_vars->appTitle, "Quorvex");
        QCOMPARE(m_vars->contentServer, m_standin.url("content/").toString());
        QCOMPARE(m_vars->ipLookupServices, QStringList({m_standin.url("ip").toString()}));
        QCOMPARE(m_vars->appLogo.prefix, "data:image/svg+xml;base64,");
        const QStringList downloaded = fields(m_vars);
        for (const QString& field : downloaded)
            QVERIFY(!field.isEmpty());

        QFile file(documentPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        QVERIFY(written.contains("{\n    \"app_logo\": ")); // indented
        file.close();

        m_standin.stop();
        for (QString* field : {&m_vars->appTitle, &m_vars->contentServer, &m_vars->appLogo.data})
            field->clear();
        QVERIFY2(m_vars->Load(m_domain, Enums::AppTypes::Quorvex, true), qPrintable(m_vars->loadError));
        QCOMPARE(fields(m_vars), downloaded);
        // Loading again without clearing doubles the look-up services.
        QCOMPARE(m_vars->ipLookupServices.size(), 2);
        m_vars->ipLookupServices.clear();

        QVERIFY(QFile::remove(documentPath()));
        QVERIFY(!m_vars->Load(m_domain, Enums::AppTypes::Quorvex, true));
        QCOMPARE(m_vars->loadError, "Domain " + m_domain + " not found!");
    }

    // A failed download writes nothing and keeps the earlier values.
    void networkFailures_data()
    {
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<QString>("pathSuffix");
        QTest::addColumn<QString>("errorName");
        QTest::newRow("connection refused") << QByteArray("-") << ""
                                            << "ConnectionRefusedError";
        QTest::newRow("HTTP 404") << QByteArray("HTTP/1.0 404 Not Found\r\nContent-Length: 2\r\n\r\n{}") << ""
                                  << "ContentNotFoundError";
        // A server that accepts and never answers ends at the overall bound.
        QTest::newRow("stalled server") << QByteArray() << ""
                                        << "OperationCanceledError";
    }

    void networkFailures()
    {
        QFETCH(QByteArray, response);
        QFETCH(QString, errorName);
        QString domain;
        std::unique_ptr<FixedServer> server;
        if (response == "-") {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            domain = QStringLiteral("127.0.0.1:%1").arg(closed.serverPort());
        } else {
            server = std::make_unique<FixedServer>(response);
            domain = server->domain();
        }
        FileSystemUtil::writeToFile(documentPath(), "cached", false);
        m_vars->appTitle = "earlier";
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!m_vars->Load(domain, Enums::AppTypes::Quorvex, false));
        QVERIFY(timer.elapsed() < 10000);
        QCOMPARE(m_vars->loadError,
                 "Domain " + domain + " not found, please check internet connection! (error: " + errorName + ")");
        QCOMPARE(m_vars->appTitle, "earlier");
        QCOMPARE(FileSystemUtil::readFile(documentPath()), "cached");
    }

    // A body that is not a JSON object fails as the network does: the good cached
    // document stays byte for byte and the fields keep their values.
    void notJsonObjectKeepsTheCache_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("portal page") << QByteArray("<html><body>Log in to the hotel network</body></html>");
        QTest::newRow("JSON array") << QByteArray("[{\"app_title\": \"X\"}]");
        QTest::newRow("cut document") << QByteArray("{\"app_title\": \"Quor");
        QTest::newRow("empty body") << QByteArray();
    }

    void notJsonObjectKeepsTheCache()
    {
        QFETCH(QByteArray, body);
        const QByteArray cached = "{\n    \"app_title\": \"Cached\"\n}\n";
        FileSystemUtil::writeToFile(documentPath(), QString::fromUtf8(cached), false);
        QTemporaryDir standinFolder;
        QFile served(standinFolder.filePath("domain_info.json"));
        QVERIFY(served.open(QIODevice::WriteOnly));
        served.write(body);
        served.close();
        StandinServer standin;
        QString error;
        QVERIFY2(
            standin.start(standinFolder.filePath("data"), &error, 30000, {"--domain-info-file", served.fileName()}),
            qPrintable(error));
        const QString domain = QStringLiteral("127.0.0.1:%1").arg(standin.port());
        m_vars->appTitle = "earlier";

        QVERIFY(!m_vars->Load(domain, Enums::AppTypes::Quorvex, false));
        QCOMPARE(m_vars->loadError,
                 "Domain " + domain + " not found, please check internet connection! (error: UnknownContentError)");
        QCOMPARE(m_vars->appTitle, "earlier");
        QCOMPARE(FileSystemUtil::readFile(documentPath()), cached);
    }

    // Other application families keep the document in the domain's user folder.
    void otherApplicationFolder()
    {
        FixedServer server("HTTP/1.0 200 OK\r\nContent-Length: 19\r\n\r\n{\"app_title\": \"K\"}\n");
        QVERIFY(m_vars->Load(server.domain(), Enums::AppTypes::Kalvent, false));
        QCOMPARE(m_vars->appTitle, "K");
        QCOMPARE(m_vars->appType, int(Enums::AppTypes::Kalvent));
        QVERIFY(QFile::exists(m_dir.filePath("home/" + server.domain() + "/domain_info.json")));
    }

    void setLocale()
    {
        m_vars->setLocale("de");
        QCOMPARE(m_vars->locale.language(), QLocale::German);
        m_vars->setLocale("en");
        QCOMPARE(m_vars->language, "en");
        QCOMPARE(m_vars->locale.language(), QLocale::German); // "en" leaves the locale
        m_vars->setLocale("FR");
        QCOMPARE(m_vars->language, "FR");
        QCOMPARE(m_vars->locale.language(), QLocale::German); // compared case-sensitively
        m_vars->setLocale("zh");
        QCOMPARE(m_vars->locale.language(), QLocale::Chinese);
    }

    // The library's catalogues are in its resources for every language; one that
    // is not there is named, and nothing is installed for it.
    void interfaceTranslators_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("qtCatalogue");
        QTest::newRow("German") << "de" << QStringList() << int(Qt::LeftToRight) << true;
        QTest::newRow("Arabic") << "ar" << QStringList() << int(Qt::RightToLeft) << true;
        // Qt's catalogue is zh_CN: the language's default territory finds it.
        QTest::newRow("Chinese") << "zh" << QStringList() << int(Qt::LeftToRight) << true;
        // The system has no Qt catalogue in Hindi: Qt's texts stay in English.
        QTest::newRow("Hindi") << "hi" << QStringList() << int(Qt::LeftToRight) << false;
        QTest::newRow("English") << "en" << QStringList() << int(Qt::LeftToRight) << false;
        QTest::newRow("unknown") << "xx" << QStringList{"lib_xx"} << int(Qt::LeftToRight) << false;
        QTest::newRow("none") << "" << QStringList{"lib_"} << int(Qt::LeftToRight) << false;
    }

    void interfaceTranslators()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, missing);
        QFETCH(int, direction);
        QFETCH(bool, qtCatalogue);
        {
            const InterfaceTranslators translators(language, {QLatin1String(Catalogues::Library)});
            QCOMPARE(translators.missing(), missing);
            QCOMPARE(translators.hasQtCatalogue(), qtCatalogue);
            QCOMPARE(int(InterfaceTranslators::layoutDirection(language)), direction);
            if (qtCatalogue)
                QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));
        }
        // Removed with the object: the texts are English again.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    void readIcon_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("data");
        QTest::newRow("PNG data URL") << "data:image/png;base64,iVBORw0K"
                                      << "data:image/png;base64,"
                                      << "iVBORw0K";
        QTest::newRow("bare Base64") << "PHN2Zz4="
                                     << "data:image/svg+xml;base64,"
                                     << "PHN2Zz4=";
        QTest::newRow("empty") << ""
                               << "data:image/svg+xml;base64,"
                               << "";
        QTest::newRow("further commas ignored") << "a,b,c"
                                                << "a,"
                                                << "b";
    }

    void readIcon()
    {
        QFETCH(QString, value);
        QFETCH(QString, prefix);
        QFETCH(QString, data);
        SystemVars::LogosEntryStruct entry;
        SystemVars::readIcon(entry, value);
        QCOMPARE(entry.prefix, prefix);
        QCOMPARE(entry.data, data);
    }

    void icon()
    {
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        QVERIFY(image.save(&png, "PNG"));
        SystemVars::readIcon(m_vars->appLogo, "data:image/png;base64," + QString::fromLatin1(png.data().toBase64()));
        QCOMPARE(m_vars->getQIcon().size(), QSize(3, 2));
        SystemVars::readIcon(m_vars->appLogo, "@@not base64@@");
        QVERIFY(m_vars->getQIcon().isNull());
    }
};

QTEST_MAIN(TestSystemVars)
#include "tst_systemvars.moc"
