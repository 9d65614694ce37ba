#include "core/services/ServiceSettings.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QLoggingCategory>

namespace {

QJsonObject readOverrides()
{
    const QString path = qEnvironmentVariable(ServiceSettings::EnvironmentVariable);
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "service settings file cannot be read:" << path;
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject()) {
        qWarning() << "service settings file is not a JSON object:" << path << error.errorString();
        return {};
    }
    return document.object();
}

QString builtIn(const QString& key)
{
    const QString domain = QStringLiteral(QUORVEX_DEFAULT_SERVICE_DOMAIN);
    if (key == QLatin1String(ServiceSettings::DefaultDomain))
        return domain;
    if (key == QLatin1String(ServiceSettings::ContentServerPattern))
        return QStringLiteral("https://content.%1/");
    if (key == QLatin1String(ServiceSettings::StartupDocumentTimeoutMs))
        return QStringLiteral("30000");
    if (key == QLatin1String(ServiceSettings::ContentDownloadTimeoutMs))
        return QStringLiteral("30000");
    if (key == QLatin1String(ServiceSettings::CaseViewerDownloadTimeoutMs))
        return QStringLiteral("300000");
    if (key == QLatin1String(ServiceSettings::WiresharkSite))
        return QStringLiteral("https://www.wireshark.org");
    if (key == QLatin1String(ServiceSettings::DevToolsStallTimeoutMs))
        return QStringLiteral("10000");
    if (key == QLatin1String(ServiceSettings::CapturePauseDivisor))
        return QStringLiteral("1");
    if (key == QLatin1String(ServiceSettings::AcquisitionTimeMinuteMs))
        return QStringLiteral("60000");
    if (key == QLatin1String(ServiceSettings::TimeStampAuthority))
        return QStringLiteral("https://timestamp.%1/tsr").arg(domain);
    if (key == QLatin1String(ServiceSettings::ExtractionFreeSpaceMarginBytes))
        return QStringLiteral("268435456");
    if (key == QLatin1String(ServiceSettings::OpensslProgram))
        return QStringLiteral("/usr/bin/openssl");
    if (key == QLatin1String(ServiceSettings::GfixProgram))
        return QStringLiteral("/usr/bin/gfix");
    if (key == QLatin1String(ServiceSettings::BashProgram))
        return QStringLiteral("/bin/bash");
    if (key == QLatin1String(ServiceSettings::AdbProgram))
        return QStringLiteral("/usr/bin/adb");
    if (key == QLatin1String(ServiceSettings::ExifToolProgram))
        return QStringLiteral("/usr/bin/exiftool");
    if (key == QLatin1String(ServiceSettings::PythonProgram))
        return QStringLiteral("/usr/bin/python3");
    if (key == QLatin1String(ServiceSettings::TrafficMinimumFreeBytes))
        return QStringLiteral("268435456");
    if (key == QLatin1String(ServiceSettings::ConnectivityCheckUrl))
        return QStringLiteral("https://connectivity.%1/").arg(domain);
    if (key == QLatin1String(ServiceSettings::CloseBodyWaitMs))
        return QStringLiteral("5000");
    if (key == QLatin1String(ServiceSettings::CloudStatusService))
        return QStringLiteral("https://cloud.%1").arg(domain);
    if (key == QLatin1String(ServiceSettings::CloudStatusTimeoutMs))
        return QStringLiteral("15000");
    if (key == QLatin1String(ServiceSettings::AutomatedRunEndWaitMs))
        return QStringLiteral("60000");
    if (key == QLatin1String(ServiceSettings::I2pOutproxy))
        return QStringLiteral("http://exit.stormycloud.i2p");
    if (key == QLatin1String(ServiceSettings::ImapServer))
        return QStringLiteral("imap.%1").arg(domain);
    if (key == QLatin1String(ServiceSettings::Pop3Server))
        return QStringLiteral("pop3.%1").arg(domain);
    if (key == QLatin1String(ServiceSettings::SocialFacebookDomain))
        return QStringLiteral("facebook.com");
    if (key == QLatin1String(ServiceSettings::SocialInstagramDomain))
        return QStringLiteral("instagram.com");
    if (key == QLatin1String(ServiceSettings::SocialTiktokDomain))
        return QStringLiteral("tiktok.com");
    if (key == QLatin1String(ServiceSettings::SocialTelegramDomain))
        return QStringLiteral("telegram.org");
    if (key == QLatin1String(ServiceSettings::SocialThumbnailTimeoutMs))
        return QStringLiteral("15000");
    if (key == QLatin1String(ServiceSettings::WebArchiveWayback))
        return QStringLiteral("https://web.archive.org");
    if (key == QLatin1String(ServiceSettings::WebArchiveArquivo))
        return QStringLiteral("https://arquivo.pt");
    if (key == QLatin1String(ServiceSettings::ReleaseApi))
        return QStringLiteral("https://api.github.com");
    if (key == QLatin1String(ServiceSettings::ReleaseDownloadSite))
        return QStringLiteral("https://github.com");
    if (key == QLatin1String(ServiceSettings::TorDownloadPage))
        return QStringLiteral("https://www.torproject.org/download");
    if (key == QLatin1String(ServiceSettings::TorDistributionSite))
        return QStringLiteral("https://dist.torproject.org");
    if (key == QLatin1String(ServiceSettings::WebArchiveArquivoName))
        return QStringLiteral("Arquivo.pt");
    if (key == QLatin1String(ServiceSettings::WebArchiveArquivoId))
        return QStringLiteral("arquivo.pt");
    if (key == QLatin1String(ServiceSettings::UnsupportedWebClientHost))
        return QStringLiteral("web.telegram.org");
    if (key == QLatin1String(ServiceSettings::ExpanderTestPage))
        return QStringLiteral("https://www.example.com/");
    // The public services of the text security search links.
    static const QHash<QString, QString> securitySearchHosts{
        {QLatin1String(ServiceSettings::SecurityVirusTotalHost), QStringLiteral("www.virustotal.com")},
        {QLatin1String(ServiceSettings::SecurityGoogleHost), QStringLiteral("www.google.com")},
        {QLatin1String(ServiceSettings::SecurityAbuseIpDbHost), QStringLiteral("www.abuseipdb.com")},
        {QLatin1String(ServiceSettings::SecurityUrlScanHost), QStringLiteral("urlscan.io")},
        {QLatin1String(ServiceSettings::SecurityGreyNoiseHost), QStringLiteral("viz.greynoise.io")},
        {QLatin1String(ServiceSettings::SecurityShodanHost), QStringLiteral("www.shodan.io")},
        {QLatin1String(ServiceSettings::SecurityAlienVaultOtxHost), QStringLiteral("otx.alienvault.com")},
        {QLatin1String(ServiceSettings::SecurityHybridAnalysisHost), QStringLiteral("www.hybrid-analysis.com")},
        {QLatin1String(ServiceSettings::SecurityBrowserlingHost), QStringLiteral("www.browserling.com")}};
    if (const auto host = securitySearchHosts.constFind(key); host != securitySearchHosts.cend())
        return host.value();
    return {};
}

} // namespace

QJsonObject ServiceSettings::overrides()
{
    static const QJsonObject values = readOverrides();
    return values;
}

QString ServiceSettings::value(const char* key)
{
    const QString name = QString::fromLatin1(key);
    const QJsonValue overridden = overrides().value(name);
    return overridden.isString() ? overridden.toString() : builtIn(name);
}
