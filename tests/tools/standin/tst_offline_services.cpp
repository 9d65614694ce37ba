// The offline profile's services file as scripts/run-offline.sh writes it, and
// the stand-in's web archives as the web archive panel's search model asks
// them. The script runs on a build folder of this test whose case manager is a
// small script: it copies the services file that it was given and waits, so
// that the profile's stand-in keeps serving. Every service that the programs
// contact by themselves (ServiceSettings::builtIns) points at this machine; the
// search model, given that file, finds the stand-in's captures of any address
// in both archives, page by page and within the dates, each capture replays,
// and the stand-in's failures reach the model's error. A second run of the
// script while the first runs leaves the first's profile and stand-in as they
// are; the case manager gets the user's umask, the script's own files their
// owner-only modes.

#include "browser/information/WebArchiveModel.h"
#include "core/services/ServiceSettings.h"
#include "tests/support/StandinServer.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

using TestSupport::readBytes;

const QString PageUrl = QStringLiteral("https://example.com/news/item?id=7");
// The umask the script is started with: none the script would set itself.
constexpr mode_t UserUmask = 027;

// The host of an address or of a bare host name is this machine.
bool onThisMachine(const QString& value)
{
    const QUrl url(value.contains(QLatin1String("://")) ? value : QStringLiteral("tcp://") + value);
    const QString host = url.host();
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

bool settled(const WebArchiveModel& model)
{
    return QTest::qWaitFor([&model] { return !model.busy(); }, 30000);
}

QStringList column(const WebArchiveModel& model, int role)
{
    QStringList values;
    for (int row = 0; row < model.resultCount(); ++row)
        values.append(model.data(model.index(row), role).toString());
    return values;
}

} // namespace

class TestOfflineServices : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QProcess m_script;
    QJsonObject m_services;

    QString build() const { return m_dir.filePath(QStringLiteral("build")); }
    QString standinData() const { return build() + QStringLiteral("/offline-profile/standin"); }
    QString profile() const { return build() + QStringLiteral("/offline-profile"); }
    QString copy() const { return m_dir.filePath(QStringLiteral("services-seen.json")); }

    // The script on the test's build folder, its case manager given `seen`.
    void startScript(QProcess& script, const QString& seen)
    {
        script.setChildProcessModifier([] { umask(UserUmask); });
        script.start(QStringLiteral("/bin/bash"),
                     {TestSupport::sourceDir() + QStringLiteral("/scripts/run-offline.sh"), build(), seen});
    }

    void setArchiveMode(const QByteArray& mode)
    {
        QFile file(standinData() + QStringLiteral("/web-archive-mode"));
        if (mode.isEmpty()) {
            file.remove();
            return;
        }
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(mode + '\n');
    }

private slots:
    void initTestCase()
    {
        // The stand-in's keys from an earlier test, when one kept them.
        TestSupport::takeKeptFiles(
            StandinServer::AuthoritySet, standinData(),
            {QStringLiteral("ca.key"), QStringLiteral("ca.pem"), QStringLiteral("tsa.key"), QStringLiteral("tsa.pem")});
        TestSupport::takeKeptFiles(QStringLiteral("standin-tls"), standinData(),
                                   {QStringLiteral("tls-ca.key"), QStringLiteral("tls-ca.pem"),
                                    QStringLiteral("tls-server.key"), QStringLiteral("tls-server.pem")});
        QVERIFY(QDir().mkpath(build() + QStringLiteral("/bin")));
        QFile manager(build() + QStringLiteral("/bin/quorvex"));
        QVERIFY(manager.open(QIODevice::WriteOnly));
        manager.write("#!/bin/sh\numask >\"$1.umask\"\n"
                      "cp \"$QUORVEX_SERVICES_FILE\" \"$1.part\" && mv \"$1.part\" \"$1\" && exec cat\n");
        manager.close();
        QVERIFY(manager.setPermissions(manager.permissions() | QFileDevice::ExeOwner));

        m_script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        startScript(m_script, copy());
        QVERIFY(QTest::qWaitFor([this] { return QFile::exists(copy()) || m_script.state() == QProcess::NotRunning; },
                                120000));
        QVERIFY2(QFile::exists(copy()), m_script.readAllStandardOutput().constData());
        m_services = QJsonDocument::fromJson(readBytes(copy())).object();
        QVERIFY(!m_services.isEmpty());
        // The archives' addresses are read at their first use, after this.
        qputenv(ServiceSettings::EnvironmentVariable, QFile::encodeName(copy()));
    }

    void cleanupTestCase()
    {
        // The script ends once its case manager has, and stops its stand-in.
        m_script.closeWriteChannel();
        if (!m_script.waitForFinished(20000))
            m_script.kill();
    }

    // The case manager keeps the umask it was started with; what the script
    // writes for the profile is the user's alone by its modes.
    void managerGetsTheUsersUmask()
    {
        QCOMPARE(readBytes(copy() + QStringLiteral(".umask")).trimmed(),
                 QByteArray::number(UserUmask, 8).rightJustified(4, '0'));
        const QList<std::pair<QString, mode_t>> modes{
            {profile(), 0700},
            {profile() + QStringLiteral("/home"), 0700},
            {profile() + QStringLiteral("/home/Downloads"), 0700},
            {profile() + QStringLiteral("/standin"), 0700},
            {profile() + QStringLiteral("/ts"), 0700},
            {profile() + QStringLiteral("/run.lock"), 0600},
            {profile() + QStringLiteral("/services.json"), 0600},
            {profile() + QStringLiteral("/standin.log"), 0600},
            {profile() + QStringLiteral("/standin/ca.key"), 0600},
        };
        for (const auto& [path, mode] : modes) {
            struct stat status = {};
            QVERIFY2(stat(QFile::encodeName(path).constData(), &status) == 0, qPrintable(path));
            QVERIFY2((status.st_mode & 0777) == mode,
                     qPrintable(path + QStringLiteral(": ") + QString::number(status.st_mode & 0777, 8)));
        }
    }

    // A second run says that the profile is in use and ends without touching
    // it: the services file, the port and the log stay, the stand-in serves.
    void secondRunLeavesTheRunningProfileAsItIs()
    {
        const QStringList kept{QStringLiteral("/services.json"), QStringLiteral("/standin.port"),
                               QStringLiteral("/standin.log"), QStringLiteral("/ts/cacert.pem")};
        QList<QByteArray> before;
        for (const QString& name : kept)
            before.append(readBytes(profile() + name));
        QVERIFY(!before.constFirst().isEmpty() && !before.at(1).isEmpty());

        const QString second = m_dir.filePath(QStringLiteral("services-second.json"));
        QProcess script;
        startScript(script, second);
        // A case manager that it did start would end at once.
        script.closeWriteChannel();
        QVERIFY(script.waitForFinished(60000));
        const QString errors = QString::fromLocal8Bit(script.readAllStandardError());
        QCOMPARE(script.exitStatus(), QProcess::NormalExit);
        QVERIFY2(script.exitCode() != 0, qPrintable(errors));
        QVERIFY2(errors.contains(QLatin1String("is in use")), qPrintable(errors));
        QVERIFY(!QFile::exists(second));

        for (qsizetype i = 0; i < kept.size(); ++i) {
            const QByteArray after = readBytes(profile() + kept.at(i));
            // The stand-in adds a line for each request to its log.
            QVERIFY2(kept.at(i).endsWith(QLatin1String(".log")) ? after.startsWith(before.at(i))
                                                                : after == before.at(i),
                     qPrintable(kept.at(i)));
        }
        QCOMPARE(m_script.state(), QProcess::Running);
        QNetworkAccessManager network;
        QNetworkReply* reply =
            network.get(QNetworkRequest(QUrl(m_services.value(QStringLiteral("connectivityCheck")).toString())));
        QVERIFY(QTest::qWaitFor([reply] { return reply->isFinished(); }, 20000));
        reply->deleteLater();
        QCOMPARE(reply->error(), QNetworkReply::NoError);
    }

    // No public default of a service that the programs reach by themselves stands.
    void everyContactedServiceIsOnThisMachine()
    {
        for (const ServiceSettings::BuiltIn& setting : ServiceSettings::builtIns()) {
            if (setting.reach != ServiceSettings::Reach::Contacted)
                continue;
            const QString key = QLatin1String(setting.key);
            QVERIFY2(m_services.value(key).isString(), qPrintable(key + QStringLiteral(" is not named")));
            QVERIFY2(onThisMachine(m_services.value(key).toString()),
                     qPrintable(key + QStringLiteral(": ") + m_services.value(key).toString()));
        }
    }

    void searchesFindTheStandInsCaptures_data()
    {
        QTest::addColumn<QString>("provider");
        QTest::newRow("Wayback Machine") << QStringLiteral("wayback");
        QTest::newRow("Portuguese archive") << WebArchiveModel::arquivoProviderId();
    }

    // Two pages of two captures, in order; a date range keeps those within it.
    void searchesFindTheStandInsCaptures()
    {
        QFETCH(QString, provider);
        WebArchiveModel model;
        model.searchProvider(provider, PageUrl);
        QVERIFY(settled(model));
        QCOMPARE(model.lastError(), QString());
        QCOMPARE(model.resultCount(), 2);
        QVERIFY(model.hasMore());
        model.loadMore();
        QVERIFY(settled(model));
        QCOMPARE(model.lastError(), QString());
        QVERIFY(!model.hasMore());
        const QStringList times = column(model, WebArchiveModel::CaptureTimestampUtcRole);
        // The last one ten days ago, within the panel's first search over the last three months.
        const QString recent =
            QDateTime::currentDateTimeUtc().date().addDays(-10).toString(Qt::ISODate) + QStringLiteral("T18:33:44Z");
        QCOMPARE(times, QStringList({QStringLiteral("2019-03-14T09:26:53Z"), QStringLiteral("2021-07-02T15:42:10Z"),
                                     QStringLiteral("2023-09-11T07:15:02Z"), recent}));
        QCOMPARE(column(model, WebArchiveModel::OriginalUrlRole), QStringList(4, PageUrl));
        QCOMPARE(column(model, WebArchiveModel::StatusCodeRole), QStringList(4, QStringLiteral("200")));

        // Each capture replays from the stand-in: a page that names the address and the time.
        QNetworkAccessManager network;
        const QStringList replays = column(model, WebArchiveModel::ReplayUrlRole);
        for (qsizetype row = 0; row < replays.size(); ++row) {
            QVERIFY2(onThisMachine(replays.at(row)), qPrintable(replays.at(row)));
            QNetworkReply* reply = network.get(QNetworkRequest(QUrl(replays.at(row))));
            QVERIFY(QTest::qWaitFor([reply] { return reply->isFinished(); }, 20000));
            reply->deleteLater();
            QCOMPARE(reply->error(), QNetworkReply::NoError);
            const QByteArray page = reply->readAll();
            const QString taken = times.at(row).left(10) + QLatin1Char(' ') + times.at(row).mid(11, 8);
            QVERIFY2(page.contains(QByteArray(PageUrl.toUtf8()).replace("&", "&amp;")), page.constData());
            QVERIFY2(page.contains(taken.toUtf8() + " UTC"), page.constData());
        }

        model.searchProvider(provider, PageUrl, QStringLiteral("2021-07-02"), QStringLiteral("2023-09-11"));
        QVERIFY(settled(model));
        QCOMPARE(model.lastError(), QString());
        QCOMPARE(column(model, WebArchiveModel::CaptureTimestampUtcRole),
                 QStringList({QStringLiteral("2021-07-02T15:42:10Z"), QStringLiteral("2023-09-11T07:15:02Z")}));
        QVERIFY(!model.hasMore());
    }

    void failuresReachTheError_data()
    {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QString>("error");
        const QString arquivo = WebArchiveModel::arquivoProviderName();
        QTest::newRow("Wayback Machine, 500") << QStringLiteral("wayback") << QByteArray("500")
                                              << QStringLiteral("Wayback Machine answered with HTTP status 500: ");
        QTest::newRow("Wayback Machine, not JSON") << QStringLiteral("wayback") << QByteArray("invalid")
                                                   << QStringLiteral("The Wayback Machine returned invalid JSON: ");
        QTest::newRow("Portuguese archive, 500") << QStringLiteral("arquivo") << QByteArray("500")
                                                 << arquivo + QStringLiteral(" answered with HTTP status 500: ");
        QTest::newRow("Portuguese archive, not JSON") << QStringLiteral("arquivo") << QByteArray("invalid")
                                                      << arquivo + QStringLiteral(" returned invalid JSON: ");
    }

    void failuresReachTheError()
    {
        QFETCH(QString, provider);
        QFETCH(QByteArray, mode);
        QFETCH(QString, error);
        setArchiveMode(mode);
        const auto normal = qScopeGuard([this] { setArchiveMode({}); });
        WebArchiveModel model;
        model.searchProvider(provider, PageUrl);
        QVERIFY(settled(model));
        QVERIFY2(model.lastError().startsWith(error), qPrintable(model.lastError()));
        QCOMPARE(model.resultCount(), 0);
    }

    // A CA certificate that the user added to the profile's time-stamp bundle, as
    // the import of another authority's case says, is still there after the next
    // run, and the stand-in's own CA is in it once: every run adds it only when
    // the bundle lacks it (a bundle without a last line end included).
    void trustedCertificatesStayForTheNextRun()
    {
        const QString bundle = profile() + QStringLiteral("/ts/cacert.pem");
        const QByteArray own = readBytes(standinData() + QStringLiteral("/ca.pem"));
        QCOMPARE(certificatesOf(readBytes(bundle)), certificatesOf(own));
        QCOMPARE(certificatesOf(own).size(), 1);

        m_script.closeWriteChannel();
        QVERIFY(m_script.waitForFinished(20000));
        const QString added = m_dir.filePath(QStringLiteral("other-ca.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("/usr/bin/openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                       m_dir.filePath(QStringLiteral("other-ca.key")), QStringLiteral("-out"), added,
                       QStringLiteral("-days"), QStringLiteral("30"), QStringLiteral("-subj"),
                       QStringLiteral("/O=Elsewhere/CN=Another Root CA")});
        QVERIFY(openssl.waitForFinished(60000) && openssl.exitCode() == 0);
        QFile file(bundle);
        QVERIFY(file.open(QIODevice::Append));
        QVERIFY(file.write(readBytes(added).trimmed()) > 0);
        file.close();

        for (const QString& run : {QStringLiteral("next"), QStringLiteral("after")}) {
            const QString seen = m_dir.filePath(QStringLiteral("services-%1.json").arg(run));
            startScript(m_script, seen);
            QVERIFY2(QTest::qWaitFor([&] { return QFile::exists(seen) || m_script.state() == QProcess::NotRunning; },
                                     120000),
                     qPrintable(run));
            QVERIFY(QFile::exists(seen));
            QCOMPARE(certificatesOf(readBytes(bundle)), certificatesOf(own) + certificatesOf(readBytes(added)));
            struct stat status = {};
            QVERIFY(stat(QFile::encodeName(bundle).constData(), &status) == 0 && (status.st_mode & 0777) == 0600);
            m_script.closeWriteChannel();
            QVERIFY(m_script.waitForFinished(20000));
        }
        // The profile is as cleanupTestCase ends it.
        startScript(m_script, m_dir.filePath(QStringLiteral("services-last.json")));
    }

private:
    // The Base64 bodies of the PEM certificates of a bundle, in order.
    static QList<QByteArray> certificatesOf(const QByteArray& pem)
    {
        QList<QByteArray> bodies;
        const QByteArray begin("-----BEGIN CERTIFICATE-----");
        const QByteArray end("-----END CERTIFICATE-----");
        for (qsizetype at = pem.indexOf(begin); at >= 0; at = pem.indexOf(begin, at + 1)) {
            const qsizetype stop = pem.indexOf(end, at);
            if (stop < 0)
                break;
            QByteArray body = pem.mid(at + begin.size(), stop - at - begin.size());
            body.replace('\n', "").replace('\r', "");
            bodies.append(body);
        }
        return bodies;
    }
};

QTEST_GUILESS_MAIN(TestOfflineServices)
#include "tst_offline_services.moc"
