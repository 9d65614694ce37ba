// The offline profile's content service as the stand-in serves it: the folder
// that tools/standin/offline-content.py lays out from tools/standin/content is
// the same bytes at every run; the case manager's configuration loads every
// document from it, offering several user agents with the configuration's
// default first; the domain settings carry the library's generic expander; the
// rule-package updaters install both packages over HTTPS, which the package
// checks accept.

#include "core/records/FileSystemUtil.h"
#include "core/records/SystemVars.h"
#include "forensics/tools/UnixToolRuntime.h"
#include "manager/settings/Configuration.h"
#include "manager/settings/CookieConsentUpdater.h"
#include "manager/settings/DomainSettingsUpdate.h"
#include "manager/settings/SocialMetadataUpdater.h"
#include "shared/rulepackages/ConsentRulePackage.h"
#include "shared/rulepackages/SocialMetadataPackage.h"
#include "tests/support/StandinServer.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

namespace {

using TestSupport::readBytes;

// Every file below the folder with its bytes, by relative path.
QMap<QString, QByteArray> offlineContentFiles(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator walk(folder, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        files.insert(QDir(folder).relativeFilePath(path), readBytes(path));
    }
    return files;
}

// The layout tool run as scripts/run-offline.sh runs it; its exit code.
int layOut(const QString& output)
{
    const QString source = TestSupport::sourceDir();
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    tool.start(QStringLiteral("python3"),
               {source + QStringLiteral("/tools/standin/offline-content.py"), QStringLiteral("--source"),
                source + QStringLiteral("/tools/standin/content"), QStringLiteral("--expander-script"),
                source + QStringLiteral("/forensics/library/resources/expand.txt"), QStringLiteral("--output"),
                output});
    if (!tool.waitForFinished(60000))
        return -1;
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

} // namespace

class TestOfflineContent : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    StandinServer m_standin;
    QString m_content;

    QString appData() const { return m_dir.filePath(QStringLiteral("app")); }

private slots:
    void initTestCase()
    {
        m_content = m_dir.filePath(QStringLiteral("content"));
        QCOMPARE(layOut(m_content), 0);
        QString error;
        QVERIFY2(m_standin.start(m_dir.filePath(QStringLiteral("standin")), &error, 60000,
                                 {QStringLiteral("--https"), QStringLiteral("--content-dir"), m_content}),
                 qPrintable(error));
        QFile services(m_dir.filePath(QStringLiteral("services.json")));
        QVERIFY(services.open(QIODevice::WriteOnly));
        services.write(
            QJsonDocument(QJsonObject{{QStringLiteral("loopbackCaFile"), m_standin.tlsAuthorityFile()}}).toJson());
        services.close();
        qputenv("QUORVEX_SERVICES_FILE", QFile::encodeName(services.fileName()));
        FileSystemUtil::AppDataDir = appData();
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("program"))));
        QVERIFY(QDir::setCurrent(m_dir.filePath(QStringLiteral("program"))));
    }

    // A package installed by one run stays the current one at the next: the
    // archives are the same bytes.
    void sameBytesAtEveryRun()
    {
        const QString again = m_dir.filePath(QStringLiteral("again"));
        QCOMPARE(layOut(again), 0);
        const QMap<QString, QByteArray> first = offlineContentFiles(m_content);
        QCOMPARE(first.keys(), offlineContentFiles(again).keys());
        QCOMPARE(first, offlineContentFiles(again));
        QVERIFY(first.contains(QStringLiteral("cookie-consent/latest.json")));
        QVERIFY(first.contains(QStringLiteral("social-metadata/latest.json")));
    }

    void configurationFromTheContentService()
    {
        SystemVars::GetInstance()->contentServer = m_standin.url(QStringLiteral("content/")).toString();
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Configuration download failed|section not taken")));
        Configuration configuration;

        // The web acquisition form lists these, the default first.
        const QVariantList agents = configuration.agents();
        QVERIFY2(agents.size() >= 3, qPrintable(QString::number(agents.size())));
        QVERIFY(!configuration.defaultAgent().isEmpty());
        QCOMPARE(agents.first().toString(), configuration.defaultAgent());
        QSet<QString> distinct;
        for (const QVariant& agent : agents) {
            QVERIFY2(agent.toString().startsWith(QLatin1String("Mozilla/5.0 (")), qPrintable(agent.toString()));
            distinct.insert(agent.toString());
        }
        QCOMPARE(distinct.size(), agents.size());

        // The domain settings are taken, with the library's generic expander.
        const QString domains = Configuration::getConfigDir() + QLatin1Char('/') + FileSystemUtil::QXVDomainFileName;
        const DomainSettingsUpdate::Document document = DomainSettingsUpdate::read(domains);
        QVERIFY2(document.valid, qPrintable(document.reason));
        QCOMPARE(readBytes(domains), readBytes(m_content + "/desktop_domains_settings.json"));
        QCOMPARE(document.object.value("generic.expander").toObject().value("script").toString().toUtf8(),
                 readBytes(TestSupport::sourceDir() + "/forensics/library/resources/expand.txt"));
    }

    // Both updaters fetch their package over HTTPS and install it; the checks
    // of the browser side accept what was installed.
    void rulePackagesInstalled()
    {
        const QUrl base = m_standin.httpsUrl(QStringLiteral("content/"));
        const QString consentCache = appData() + QStringLiteral("/cookie-consent");
        const QString socialCache = appData() + QStringLiteral("/social-metadata");
        const QString library = ConsentRulePackage::runtimeLibrary(m_dir.path());
        CookieConsentUpdater consent({consentCache, m_dir.filePath(QStringLiteral("none")), library}, base);
        SocialMetadataUpdater social({socialCache, m_dir.filePath(QStringLiteral("none")), library}, base);
        QSignalSpy consentDone(&consent, &RulePackageUpdater::finished);
        QSignalSpy socialDone(&social, &RulePackageUpdater::finished);
        consent.start();
        social.start();
        QTRY_COMPARE_WITH_TIMEOUT(consentDone.size() + socialDone.size(), 2, 60000);
        QVERIFY2(consentDone.first().first().toString().startsWith(QLatin1String("Installed")),
                 qPrintable(consentDone.first().first().toString()));
        QVERIFY2(socialDone.first().first().toString().startsWith(QLatin1String("Installed")),
                 qPrintable(socialDone.first().first().toString()));

        const ConsentRulePackage::Result consentPackage = ConsentRulePackage::loadDirectory(consentCache, library);
        QVERIFY2(consentPackage.snapshot, qPrintable(consentPackage.error));
        QVERIFY(consentPackage.snapshot->rules.size() >= 3);
        const SocialMetadataPackage::Result socialPackage = SocialMetadataPackage::loadDirectory(socialCache, library);
        QVERIFY2(socialPackage.snapshot, qPrintable(socialPackage.error));
        QCOMPARE(QJsonDocument::fromJson(socialPackage.snapshot->rulesBytes).object().value("version").toString(),
                 socialPackage.snapshot->version);
    }

    // The video downloader's release check is answered on the machine: the
    // release records and checksum lists of yt-dlp and Deno, whose assets are
    // served (notes, not programs: an update is refused when they are checked).
    void videoDownloaderReleaseAnswered()
    {
        UnixToolRuntime::Sources sources;
        sources.releaseApi = m_standin.httpsUrl(QStringLiteral("content/api")).toString();
        sources.releaseSite = m_standin.httpsUrl(QStringLiteral("content/site")).toString();
        sources.transferTimeoutMs = 10000;
        sources.timeoutMs = 30000;
        for (const QString& platform : {QStringLiteral("linux-x64"), QStringLiteral("linux-arm64")}) {
            UnixToolRuntime::Release release;
            try {
                release = UnixToolRuntime::latest(UnixToolRuntime::Group::video, platform, sources);
            } catch (const std::runtime_error& error) {
                QFAIL(error.what());
            }
            QCOMPARE(release.versions.value("yt-dlp").toString(), QStringLiteral("2026.12.01"));
            QCOMPARE(release.versions.value("deno").toString(), QStringLiteral("2.1.4"));
            QCOMPARE(release.assets.size(), 2);
            for (const UnixToolRuntime::Asset& asset : release.assets) {
                const QString served = m_content + asset.url.path().mid(QStringLiteral("/content").size());
                QCOMPARE(asset.sha256,
                         QString::fromLatin1(
                             QCryptographicHash::hash(readBytes(served), QCryptographicHash::Sha256).toHex()));
            }
        }
        QVERIFY(readBytes(m_content + QStringLiteral("/expander-test.html")).contains("<html"));
    }
};

QTEST_MAIN(TestOfflineContent)
#include "tst_offline_content.moc"
