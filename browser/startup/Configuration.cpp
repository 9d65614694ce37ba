#include "browser/startup/Configuration.h"

#include "core/records/FileSystemUtil.h"
#include "core/records/SessionInfo.h"
#include "core/records/SystemVars.h"
#include "core/records/TimeStamp.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSaveFile>

namespace {

bool present(const char* name)
{
    return qEnvironmentVariableIsSet(name);
}

QString value(const char* name)
{
    return qEnvironmentVariable(name);
}

bool flag(const char* name)
{
    return value(name) == QLatin1String("1");
}

int number(const QString& text)
{
    bool ok = false;
    const int result = text.toInt(&ok, 10);
    return ok ? result : 0;
}

int validCookieConsentAction(int action)
{
    return action >= 0 && action <= 2 ? action : 0;
}

QJsonObject readJsonObject(const QByteArray& bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

} // namespace

Configuration::Configuration(QObject* parent) : QObject(parent)
{
    m_secureDownload = flag("VELMO_SECURE_DOWNLOAD");
    if (m_secureDownload)
        m_secureDownloadPassword = value("VELMO_SECURE_DOWNLOAD_PASSWORD");
    // No child process (renderers, recorder, tools) may inherit the password.
    qunsetenv("VELMO_SECURE_DOWNLOAD_PASSWORD");

    const QString batchUrl = value("VELMO_BATCH_URL");
    m_dumpImages = flag("VELMO_DUMP_IMAGES");
    m_dumpVideo = flag("VELMO_DUMP_VIDEO");
    if (!batchUrl.isEmpty()) {
        m_isBatch = true;
        m_initialPage = batchUrl;
    }
    m_screenIndex = 0;
    m_width = 1000;
    m_height = 800;

    m_configFolder = FileSystemUtil::AppDataDir + QLatin1Char('/') + FileSystemUtil::ConfigDirName;
    QDir().mkpath(m_configFolder);
    m_configFile = m_configFolder + QLatin1Char('/') + FileSystemUtil::ConfigFileName;
    if (!QFile::exists(m_configFile))
        QFile::copy(QDir::currentPath() + QLatin1Char('/') + FileSystemUtil::ConfigFileName, m_configFile);

    readFile();
    if (!m_fileRead)
        return;
    ReadEnvironment();
}

void Configuration::readFile()
{
    QFile file(m_configFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCritical() << "Error config.json not found.";
        return;
    }
    m_fileRead = true;
    const QJsonObject root = readJsonObject(file.readAll());
    file.close();

    const QJsonObject configuration = root.value(QStringLiteral("configuration")).toObject();
    const QJsonObject general = configuration.value(QStringLiteral("general")).toObject();
    const QJsonObject browserGeneral = configuration.value(QStringLiteral("browser.general")).toObject();

    m_reportCustomization =
        ReportCustomization::fromJson(general.value(QStringLiteral("evidenceReportCustomization")).toObject());
    m_torEnabled = false;
    m_logEnabled = general.value(QStringLiteral("logEnabled")).toBool(false);
    m_ask4Comment = general.value(QStringLiteral("ask4comment")).toBool(true);
    SystemVars::GetInstance()->setLocale(general.value(QStringLiteral("language")).toString(QStringLiteral("en")));
    TimeStamp::SetDisplayTimeZone(general.value(QStringLiteral("displayTimeZone")).toString(QStringLiteral("UTC")));
    m_isFullScreen = false;
    m_dataFolder = general.value(QStringLiteral("datafolder")).toString();
    if (m_dataFolder.isEmpty())
        m_dataFolder = FileSystemUtil::AppDataDir;
    if (!m_isBatch)
        m_initialPage = browserGeneral.value(QStringLiteral("initialpage")).toString();
    m_defaultAgent = browserGeneral.value(QStringLiteral("defaultagent")).toString();
    m_splitAgent = m_defaultAgent;
    qDebug() << "default user agent:" << m_defaultAgent;
    m_isVideoEnabled =
        configuration.value(QStringLiteral("video")).toObject().value(QStringLiteral("enabled")).toBool(false);
    m_captureCommand = QStringLiteral("qt-window-capture");
    if (m_isBatch) {
        m_isAutoTestEnabled = true;
        m_autoTestUrls = {m_initialPage};
    } else {
        const QJsonObject autoTest = configuration.value(QStringLiteral("auto.test")).toObject();
        m_isAutoTestEnabled = autoTest.value(QStringLiteral("enabled")).toBool(false);
        m_autoTestUrls = autoTest.value(QStringLiteral("urls")).toArray().toVariantList();
    }
    m_networkTrafficEnabled =
        configuration.value(QStringLiteral("network.tshark")).toObject().value(QStringLiteral("enabled")).toBool(false);
}

void Configuration::ReadEnvironment()
{
    if (present("VELMO_AUTOMATE")) {
        m_automationFile = value("VELMO_AUTOMATE");
        qDebug() << "VELMO_AUTOMATE" << m_automationFile;
    }
    m_automated = !m_automationFile.isEmpty();

    const bool cloud = SystemVars::GetInstance()->isCloudSession;
    if (!cloud && !m_automated) {
        readEnvironmentVariables();
        return;
    }
    const QJsonObject options =
        m_automated ? readJsonObject(FileSystemUtil::readFile(m_automationFile)) : SessionInfo::getKasmConfig();
    applyOptionsDocument(options);
}

void Configuration::readEnvironmentVariables()
{
    const auto found = [](const char* name) {
        if (!present(name))
            return false;
        qDebug() << name << value(name);
        return true;
    };
    if (present("VELMO_RESOLUTION")) {
        const QString resolution = value("VELMO_RESOLUTION");
        const QStringList parts = resolution.split(QLatin1Char('x'));
        m_width = number(parts.value(0));
        m_height = number(parts.value(1));
        m_isFullScreen = false;
        qDebug().noquote() << "Environament VELMO_RESOLUTION variable found" << resolution;
    }
    if (found("VELMO_CONTENT_LANGUAGE"))
        m_contentLanguage = value("VELMO_CONTENT_LANGUAGE");
    if (found("VELMO_DOAUTOTEST") && !m_isBatch)
        m_isAutoTestEnabled = flag("VELMO_DOAUTOTEST");
    if (found("VELMO_DOONLINEREPORT"))
        m_saveEachEvidenceReportOnline = flag("VELMO_DOONLINEREPORT");
    if (found("VELMO_TORENABLED"))
        m_torEnabled = flag("VELMO_TORENABLED");
    if (found("VELMO_DOWHOIS"))
        m_fetchWhois = flag("VELMO_DOWHOIS");
    if (found("VELMO_DOVIDEO"))
        m_isVideoEnabled = flag("VELMO_DOVIDEO");
    if (found("VELMO_DONETWORK"))
        m_networkTrafficEnabled = flag("VELMO_DONETWORK");
    if (found("VELMO_SCREEN"))
        m_screenIndex = number(value("VELMO_SCREEN"));
    if (present("VELMO_SCREEN_CAPTURE_MODE"))
        m_isScreenCapture = true;
    if (found("VELMO_MOBILE")) {
        m_isMobile = true;
        m_mobileDevice = value("VELMO_MOBILE");
    }
    if (found("VELMO_MAIL_SERVER")) {
        m_isMail = true;
        m_mailServer = value("VELMO_MAIL_SERVER");
    }
    if (found("VELMO_MAIL_PORT"))
        m_mailPort = number(value("VELMO_MAIL_PORT"));
    if (found("VELMO_MAIL_TYPE"))
        m_mailType = value("VELMO_MAIL_TYPE");
    if (present("VELMO_MAIL_PASSWORD")) {
        m_mailPassword = value("VELMO_MAIL_PASSWORD");
        qDebug() << "VELMO_MAIL_PASSWORD";
        qunsetenv("VELMO_MAIL_PASSWORD");
    }
    if (found("VELMO_MAIL_USER"))
        m_mailUser = value("VELMO_MAIL_USER");
    if (found("VELMO_DO_SYSINFO"))
        m_saveSystemInfo = flag("VELMO_DO_SYSINFO");
    if (found("VELMO_DO_CERTIFICATES"))
        m_certificatesCollectionEnabled = flag("VELMO_DO_CERTIFICATES");
    if (found("VELMO_DO_RR"))
        m_advancedResourcesCollection = flag("VELMO_DO_RR");
    if (found("VELMO_DO_APPLICATION_NETWORK_HAR"))
        m_applicationNetworkHar = flag("VELMO_DO_APPLICATION_NETWORK_HAR");
    if (found("VELMO_DO_REALTIME_EVIDENCE_TIMESTAMP"))
        m_realtimeEvidenceTimestamp = flag("VELMO_DO_REALTIME_EVIDENCE_TIMESTAMP");
    if (found("VELMO_DO_CHROMIUM_NETLOG"))
        m_chromiumNetLog = flag("VELMO_DO_CHROMIUM_NETLOG");
    if (present("VELMO_COOKIE_CONSENT_ACTION"))
        m_cookieConsentAction = validCookieConsentAction(number(value("VELMO_COOKIE_CONSENT_ACTION")));
    if (found("VELMO_DO_DEEP_COOKIES_COLLECTION"))
        m_deepCookiesCollectionEnabled = flag("VELMO_DO_DEEP_COOKIES_COLLECTION");
}

void Configuration::applyOptionsDocument(const QJsonObject& options)
{
    const auto boolean = [&](const char* key, bool fallback) {
        return options.value(QLatin1String(key)).toBool(fallback);
    };
    const auto text = [&](const char* key) { return options.value(QLatin1String(key)).toString(); };
    // An environment flag, when present, wins over the document.
    const auto flagOr = [&](const char* variable, const char* key, bool fallback) {
        return present(variable) ? flag(variable) : boolean(key, fallback);
    };

    if (value("VELMO_ISREVIEW") != QLatin1String("1"))
        m_ask4Comment = boolean("ask4comment", m_ask4Comment);
    m_saveEachEvidenceReportOnline = boolean("saveEachEvidenceReportOnline", false);
    m_isVideoEnabled = boolean("videoRecording", false);
    m_networkTrafficEnabled = boolean("networkTraffic", false);
    m_defaultAgent = text("browserUserAgent");
    m_splitAgent = m_defaultAgent;
    SystemVars::GetInstance()->setLocale(text("language"));
    m_dumpImages = boolean("dumpImages", false);
    m_isBatch = boolean("autoAcquisition", false);
    if (m_isBatch) {
        m_initialPage = text("autoAcquisitionURL");
        m_isAutoTestEnabled = true;
        m_autoTestUrls = {m_initialPage};
    } else {
        m_isAutoTestEnabled = boolean("automaticTests", false);
    }
    m_fetchWhois = boolean("fetch_whois", false);
    m_advancedResourcesCollection = boolean("deep_collection", false);
    m_applicationNetworkHar = flagOr("VELMO_DO_APPLICATION_NETWORK_HAR", "applicationNetworkHar", false);
    m_chromiumNetLog = flagOr("VELMO_DO_CHROMIUM_NETLOG", "chromiumNetLog", false);
    m_realtimeEvidenceTimestamp = flagOr("VELMO_DO_REALTIME_EVIDENCE_TIMESTAMP", "realtimeEvidenceTimestamp", true);
    m_deepCookiesCollectionEnabled = boolean("deep_cookies_collection", false);
    m_cookieConsentAction = validCookieConsentAction(options.value(QStringLiteral("cookie_consent_action")).toInt(0));
    m_saveSystemInfo = boolean("save_sysinfo", false);
    m_certificatesCollectionEnabled = boolean("save_certificates", false);
    m_contentLanguage = text("content_language");
}

void Configuration::save()
{
    QFile file(m_configFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCritical() << "Error config.json not found.";
        return;
    }
    QJsonObject root = readJsonObject(file.readAll());
    file.close();
    QJsonObject configuration = root.value(QStringLiteral("configuration")).toObject();
    QJsonObject general = configuration.value(QStringLiteral("general")).toObject();
    general.insert(QStringLiteral("ask4comment"), m_ask4Comment);
    configuration.insert(QStringLiteral("general"), general);
    root.insert(QStringLiteral("configuration"), configuration);

    // The case manager reads the same file: replace it only when complete.
    QSaveFile output(m_configFile);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qCritical() << "Error config.json not writable.";
        return;
    }
    output.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    if (!output.commit())
        qCritical() << "Error config.json not writable.";
}

QString Configuration::formatDisplayTime(const QDateTime& dateTime) const
{
    return TimeStamp::ForGUIClock(dateTime);
}

void Configuration::setAsk4Comment(bool value)
{
    if (m_ask4Comment == value)
        return;
    m_ask4Comment = value;
    save();
    emit ask4CommentChanged();
}

void Configuration::setDefaultAgent(const QString& value)
{
    if (m_defaultAgent == value)
        return;
    m_defaultAgent = value;
    emit defaultAgentChanged();
}

void Configuration::setSplitAgent(const QString& value)
{
    if (m_splitAgent == value)
        return;
    m_splitAgent = value;
    emit splitAgentChanged();
}

void Configuration::setLastDefaultAgent(const QString& value)
{
    if (m_lastDefaultAgent == value)
        return;
    m_lastDefaultAgent = value;
    emit lastDefaultAgentChanged();
}

void Configuration::setLastSplitAgent(const QString& value)
{
    if (m_lastSplitAgent == value)
        return;
    m_lastSplitAgent = value;
    emit lastSplitAgentChanged();
}

void Configuration::setMail(const QString& type, const QString& server, int port, const QString& user,
                            const QString& password)
{
    m_isMail = true;
    m_isMobile = false;
    m_mailType = type;
    m_mailServer = server;
    m_mailPort = port;
    m_mailUser = user;
    m_mailPassword = password;
}

void Configuration::setMobile(const QString& device)
{
    m_isMobile = true;
    m_isMail = false;
    m_mobileDevice = device;
}
