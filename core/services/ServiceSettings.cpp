/*
 * Looks settings up by key in two layers: a string in the JSON file named by an environment
 * variable wins over the built-in table. Both layers are filled on first use and then kept in
 * function-local statics, so a later change to the variable or the file does not reach a process
 * that has already read them. A lookup consults the overrides first and then a hash made from the
 * built-in list; a key found in neither gives an empty text.
 */
#include "core/services/ServiceSettings.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QLoggingCategory>

namespace {

// Every failure ends in an empty object, so lookups then fall back to the built-in values. An
// unset or empty variable stays silent; an unreadable or unsuitable file leaves a warning.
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
    // Also taken for valid JSON whose top level is an array; the parse error logged then reports
    // no error.
    if (!document.isObject()) {
        qWarning() << "service settings file is not a JSON object:" << path << error.errorString();
        return {};
    }
    return document.object();
}

QList<ServiceSettings::BuiltIn> makeBuiltIns()
{
    using S = ServiceSettings;
    using R = ServiceSettings::Reach;
    // The domain is fixed at build time. Entries filled with arg(domain) below keep it even when
    // the file overrides defaultDomain, so each of them needs an override of its own;
    // contentServer keeps its %1 for the reader of the setting to fill.
    const QString domain = QStringLiteral(QUORVEX_DEFAULT_SERVICE_DOMAIN);
    // Numbers are held as text like all other values, and the reader of a setting has to parse
    // them: 268435456 bytes are 256 MiB, 300000 ms are five minutes.
    return {
        {S::DefaultDomain, domain, R::Local},
        {S::ContentServerPattern, QStringLiteral("https://content.%1/"), R::Contacted},
        {S::StartupDocumentTimeoutMs, QStringLiteral("30000"), R::Local},
        {S::ContentDownloadTimeoutMs, QStringLiteral("30000"), R::Local},
        {S::CaseViewerDownloadTimeoutMs, QStringLiteral("300000"), R::Local},
        {S::WiresharkSite, QStringLiteral("https://www.wireshark.org"), R::OnRequest},
        {S::DevToolsStallTimeoutMs, QStringLiteral("10000"), R::Local},
        {S::CapturePauseDivisor, QStringLiteral("1"), R::Local},
        {S::AcquisitionTimeMinuteMs, QStringLiteral("60000"), R::Local},
        {S::TimeStampAuthority, QStringLiteral("https://timestamp.%1/tsr").arg(domain), R::Contacted},
        {S::ExtractionFreeSpaceMarginBytes, QStringLiteral("268435456"), R::Local},
        {S::OpensslProgram, QStringLiteral("/usr/bin/openssl"), R::Local},
        {S::GfixProgram, QStringLiteral("/usr/bin/gfix"), R::Local},
        {S::BashProgram, QStringLiteral("/bin/bash"), R::Local},
        {S::AdbProgram, QStringLiteral("/usr/bin/adb"), R::Local},
        {S::ExifToolProgram, QStringLiteral("/usr/bin/exiftool"), R::Local},
        {S::PythonProgram, QStringLiteral("/usr/bin/python3"), R::Local},
        {S::TrafficMinimumFreeBytes, QStringLiteral("268435456"), R::Local},
        {S::ConnectivityCheckUrl, QStringLiteral("https://connectivity.%1/").arg(domain), R::Contacted},
        {S::CloseBodyWaitMs, QStringLiteral("5000"), R::Local},
        {S::DownloadRestartWaitMs, QStringLiteral("10000"), R::Local},
        {S::ManagerEndedNoticeMs, QStringLiteral("20000"), R::Local},
        {S::CloudStatusService, QStringLiteral("https://cloud.%1").arg(domain), R::Contacted},
        {S::CloudStatusTimeoutMs, QStringLiteral("15000"), R::Local},
        {S::AutomatedRunEndWaitMs, QStringLiteral("60000"), R::Local},
        // Inside the I2P network, which the user chooses for an acquisition.
        {S::I2pOutproxy, QStringLiteral("http://exit.stormycloud.i2p"), R::OnRequest},
        // A mail acquisition that names no server connects here.
        {S::ImapServer, QStringLiteral("imap.%1").arg(domain), R::Contacted},
        {S::Pop3Server, QStringLiteral("pop3.%1").arg(domain), R::Contacted},
        {S::SocialFacebookDomain, QStringLiteral("facebook.com"), R::Compared},
        {S::SocialInstagramDomain, QStringLiteral("instagram.com"), R::Compared},
        {S::SocialTiktokDomain, QStringLiteral("tiktok.com"), R::Compared},
        {S::SocialTelegramDomain, QStringLiteral("telegram.org"), R::Compared},
        {S::SocialThumbnailTimeoutMs, QStringLiteral("15000"), R::Local},
        // The web archive panel searches as soon as it opens.
        {S::WebArchiveWayback, QStringLiteral("https://web.archive.org"), R::Contacted},
        {S::WebArchiveArquivo, QStringLiteral("https://arquivo.pt"), R::Contacted},
        {S::WebArchiveArquivoName, QStringLiteral("Arquivo.pt"), R::Local},
        {S::WebArchiveArquivoId, QStringLiteral("arquivo.pt"), R::Local},
        {S::ReleaseApi, QStringLiteral("https://api.github.com"), R::Contacted},
        {S::ReleaseDownloadSite, QStringLiteral("https://github.com"), R::Contacted},
        {S::TorDownloadPage, QStringLiteral("https://www.torproject.org/download"), R::Contacted},
        {S::TorDistributionSite, QStringLiteral("https://dist.torproject.org"), R::Contacted},
        {S::UnsupportedWebClientHost, QStringLiteral("web.telegram.org"), R::Compared},
        // The settings' expander tester opens it at once.
        {S::ExpanderTestPage, QStringLiteral("https://www.example.com/"), R::Contacted},
        // The public services of the text security search links, which the user follows.
        {S::SecurityVirusTotalHost, QStringLiteral("www.virustotal.com"), R::OnRequest},
        {S::SecurityGoogleHost, QStringLiteral("www.google.com"), R::OnRequest},
        {S::SecurityAbuseIpDbHost, QStringLiteral("www.abuseipdb.com"), R::OnRequest},
        {S::SecurityUrlScanHost, QStringLiteral("urlscan.io"), R::OnRequest},
        {S::SecurityGreyNoiseHost, QStringLiteral("viz.greynoise.io"), R::OnRequest},
        {S::SecurityShodanHost, QStringLiteral("www.shodan.io"), R::OnRequest},
        {S::SecurityAlienVaultOtxHost, QStringLiteral("otx.alienvault.com"), R::OnRequest},
        {S::SecurityHybridAnalysisHost, QStringLiteral("www.hybrid-analysis.com"), R::OnRequest},
        {S::SecurityBrowserlingHost, QStringLiteral("www.browserling.com"), R::OnRequest},
    };
}

QString builtIn(const QString& key)
{
    // The lambda runs once, on the first lookup. Keys are compared by text, not by pointer, and a
    // key listed twice would keep its later value.
    static const QHash<QString, QString> values = [] {
        QHash<QString, QString> table;
        for (const ServiceSettings::BuiltIn& entry : ServiceSettings::builtIns())
            table.insert(QLatin1String(entry.key), entry.value);
        return table;
    }();
    return values.value(key);
}

} // namespace

const QList<ServiceSettings::BuiltIn>& ServiceSettings::builtIns()
{
    // The list lives until the program ends, so callers may keep the returned reference.
    static const QList<BuiltIn> entries = makeBuiltIns();
    return entries;
}

QJsonObject ServiceSettings::overrides()
{
    static const QJsonObject values = readOverrides();
    // Returned by value, which is cheap because QJsonObject shares its data until a copy is
    // changed.
    return values;
}

QString ServiceSettings::value(const char* key)
{
    const QString name = QString::fromLatin1(key);
    const QJsonValue overridden = overrides().value(name);
    // Only a JSON string overrides: 8000 as a number for closeBodyWaitMs is ignored and the
    // built-in 5000 applies, while "8000" in quotes takes effect. An empty string is a string too
    // and replaces the built-in value.
    return overridden.isString() ? overridden.toString() : builtIn(name);
}
