#include "core/records/SystemVars.h"

#include "core/network/NetworkUtil.h"
#include "core/records/FileSystemUtil.h"
#include "core/services/ServiceSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QPixmap>

namespace {

// The overall bound of the start-up document download; a non-number setting
// falls back to the built-in 30 s.
int startupDocumentTimeoutMs()
{
    bool ok = false;
    const int value = ServiceSettings::value(ServiceSettings::StartupDocumentTimeoutMs).toInt(&ok);
    return ok && value >= 0 ? value : 30000;
}

} // namespace

SystemVars* SystemVars::systemVars = nullptr;

SystemVars* SystemVars::GetInstance()
{
    if (systemVars)
        return systemVars;
    auto* instance = new SystemVars;
    instance->keys.VELMO_AUTOMATE = QStringLiteral("VELMO_AUTOMATE");
    instance->keys.VELMO_CASEID = QStringLiteral("VELMO_CASEID");
    instance->keys.VELMO_ACQID = QStringLiteral("VELMO_ACQID");
    instance->keys.VELMO_ACQNAME = QStringLiteral("VELMO_ACQNAME");
    instance->keys.VELMO_ACQSTARTEDAT = QStringLiteral("VELMO_ACQSTARTEDAT");
    instance->keys.VELMO_ACQTYPE = QStringLiteral("VELMO_ACQTYPE");
    instance->keys.VELMO_USERNAME = QStringLiteral("VELMO_USERNAME");
    instance->keys.VELMO_USEREMAIL = QStringLiteral("VELMO_USEREMAIL");
    instance->keys.VELMO_TOKEN = QStringLiteral("VELMO_TOKEN");
    instance->keys.VELMO_TELEMETRY_SESSIONID = QStringLiteral("VELMO_TELEMETRY_SESSIONID");
    instance->keys.VELMO_USERSURNAME = QStringLiteral("VELMO_USERSURNAME");
    instance->keys.VELMO_DOVIDEO = QStringLiteral("VELMO_DOVIDEO");
    instance->keys.VELMO_DOWHOIS = QStringLiteral("VELMO_DOWHOIS");
    instance->keys.VELMO_SCREEN = QStringLiteral("VELMO_SCREEN");
    instance->keys.VELMO_MOBILE = QStringLiteral("VELMO_MOBILE");
    instance->keys.VELMO_WEBARCH = QStringLiteral("VELMO_WEBARCH");
    instance->keys.VELMO_MAIL_TYPE = QStringLiteral("VELMO_MAIL_TYPE");
    instance->keys.VELMO_MAIL_SERVER = QStringLiteral("VELMO_MAIL_SERVER");
    instance->keys.VELMO_MAIL_PORT = QStringLiteral("VELMO_MAIL_PORT");
    instance->keys.VELMO_MAIL_USER = QStringLiteral("VELMO_MAIL_USER");
    instance->keys.VELMO_MAIL_PASSWORD = QStringLiteral("VELMO_MAIL_PASSWORD");
    instance->keys.VELMO_DOONLINEREPORT = QStringLiteral("VELMO_DOONLINEREPORT");
    instance->keys.VELMO_TORENABLED = QStringLiteral("VELMO_TORENABLED");
    instance->keys.VELMO_DO_SYSINFO = QStringLiteral("VELMO_DO_SYSINFO");
    instance->keys.VELMO_DO_CERTIFICATES = QStringLiteral("VELMO_DO_CERTIFICATES");
    instance->keys.VELMO_DO_RR = QStringLiteral("VELMO_DO_RR");
    instance->keys.VELMO_CONTENT_LANGUAGE = QStringLiteral("VELMO_CONTENT_LANGUAGE");
    instance->keys.VELMO_DO_SENDREPORTBYMAIL = QStringLiteral("VELMO_DO_SENDREPORTBYMAIL");
    instance->keys.VELMO_DOH_SERVERS = QStringLiteral("VELMO_DOH_SERVERS");
    instance->keys.VELMO_DOH_TYPE = QStringLiteral("VELMO_DOH_TYPE");
    instance->keys.VELMO_DOAUTOTEST = QStringLiteral("VELMO_DOAUTOTEST");
    instance->keys.VELMO_DONETWORK = QStringLiteral("VELMO_DONETWORK");
    instance->keys.VELMO_DO_APPLICATION_NETWORK_HAR = QStringLiteral("VELMO_DO_APPLICATION_NETWORK_HAR");
    instance->keys.VELMO_DO_CHROMIUM_NETLOG = QStringLiteral("VELMO_DO_CHROMIUM_NETLOG");
    instance->keys.VELMO_DO_REALTIME_EVIDENCE_TIMESTAMP = QStringLiteral("VELMO_DO_REALTIME_EVIDENCE_TIMESTAMP");
    instance->keys.VELMO_ISREVIEW = QStringLiteral("VELMO_ISREVIEW");
    instance->keys.VELMO_RESOLUTION = QStringLiteral("VELMO_RESOLUTION");
    instance->keys.VELMO_FOOTEXPANDED = QStringLiteral("VELMO_FOOTEXPANDED");
    instance->keys.VELMO_ISRESTORED = QStringLiteral("VELMO_ISRESTORED");
    instance->keys.VELMO_HEIGHT = QStringLiteral("VELMO_HEIGHT");
    instance->keys.VELMO_X = QStringLiteral("VELMO_X");
    instance->keys.VELMO_Y = QStringLiteral("VELMO_Y");
    instance->keys.VELMO_WIDTH = QStringLiteral("VELMO_WIDTH");
    instance->keys.VELMO_WINDOW_NAME = QStringLiteral("VELMO_WINDOW_NAME");
    instance->keys.VELMO_WORKSPACE_ID = QStringLiteral("VELMO_WORKSPACE_ID");
    instance->keys.VELMO_RESOURCE_ID = QStringLiteral("VELMO_RESOURCE_ID");
    instance->keys.VELMO_APPDATA = QStringLiteral("VELMO_APPDATA");
    instance->keys.VELMO_USAER_AGENT = QStringLiteral("VELMO_USAER_AGENT");
    instance->keys.VELMO_DOMAIN_NAME = QStringLiteral("VELMO_DOMAIN_NAME");
    instance->keys.VELMO_TOR_PORT = QStringLiteral("VELMO_TOR_PORT");
    instance->keys.VELMO_BATCH_URL = QStringLiteral("VELMO_BATCH_URL");
    instance->keys.VELMO_DUMP_IMAGES = QStringLiteral("VELMO_DUMP_IMAGES");
    instance->keys.VELMO_DUMP_VIDEO = QStringLiteral("VELMO_DUMP_VIDEO");
    instance->isCloudSession = qEnvironmentVariableIsSet("QZ_CLOUD_SESSION_ID");
    if (instance->isCloudSession)
        instance->cloudSessionId = qEnvironmentVariable("QZ_CLOUD_SESSION_ID");
    systemVars = instance;
    return systemVars;
}

bool SystemVars::Load(const QString& domainName, Enums::AppTypes applicationType, bool fromFile)
{
    qDebug() << "loading appdata for domain" << domainName;
    domain = domainName;
    const QString path = applicationType == Enums::AppTypes::Quorvex
                             ? FileSystemUtil::UserDataDir + QLatin1Char('/') + FileSystemUtil::DomainInfoFileName
                             : FileSystemUtil::getUserFileName(FileSystemUtil::DomainInfoFileName);

    QJsonObject document;
    if (fromFile) {
        if (!QFileInfo::exists(path)) {
            loadError = QCoreApplication::translate("SystemVars", "Domain %1 not found!").arg(domainName);
            return false;
        }
        qDebug() << "loading appdata from file" << path;
        document = QJsonDocument::fromJson(FileSystemUtil::readFile(path)).object();
    } else {
        const QString url = ServiceSettings::value(ServiceSettings::ContentServerPattern).arg(domainName) +
                            FileSystemUtil::DomainInfoFileName;
        qDebug() << "loading appdata from cloud" << url;
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        const QByteArray body = NetworkUtil::GetResponse(url, error, startupDocumentTimeoutMs());
        if (error != QNetworkReply::NoError) {
            loadError =
                QCoreApplication::translate("SystemVars",
                                            "Domain %1 not found, please check internet connection! (error: %2)")
                    .arg(domainName,
                         QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error)));
            return false;
        }
        const QJsonDocument parsed = QJsonDocument::fromJson(body);
        document = parsed.object();
        QDir().mkpath(QFileInfo(path).absolutePath());
        FileSystemUtil::writeToFile(path, QString::fromUtf8(parsed.toJson(QJsonDocument::Indented)), false);
    }

    readIcon(appLogo, document.value(QLatin1String("app_logo")).toString());
    const auto text = [&document](const char* key) { return document.value(QLatin1String(key)).toString(); };
    wwwPage = text("www_page");
    appTitle = text("app_title");
    portalPage = text("myportal_page");
    contentServer = text("content");
    telemetryEndpoint = text("telemetry");
    supportPage = text("support_page");
    reportService = text("reports");
    timestampService = text("timestamp");
    caseReportEndpoint = text("casereportcreation");
    whoisPage = text("whois_page");
    loadingPage = text("loadingintro");
    acquisitionEndPage = text("guide_acqend_page");
    evidenceReportEndpoint = text("evidencereportcreation");
    const QJsonArray services = document.value(QLatin1String("ip")).toArray();
    for (const QJsonValue& service : services)
        ipLookupServices.append(service.toString());

    appType = int(applicationType);
    return true;
}

void SystemVars::setLocale(const QString& code)
{
    language = code;
    static const QList<QPair<QString, QLocale::Language>> languages = {
        {QStringLiteral("es"), QLocale::Spanish}, {QStringLiteral("ar"), QLocale::Arabic},
        {QStringLiteral("hi"), QLocale::Hindi},   {QStringLiteral("it"), QLocale::Italian},
        {QStringLiteral("de"), QLocale::German},  {QStringLiteral("ro"), QLocale::Romanian},
        {QStringLiteral("fr"), QLocale::French},  {QStringLiteral("pt"), QLocale::Portuguese},
        {QStringLiteral("zh"), QLocale::Chinese}, {QStringLiteral("lt"), QLocale::Lithuanian},
    };
    for (const auto& [name, value] : languages) {
        if (name == code) {
            locale = QLocale(value, QLocale::AnyScript, QLocale::AnyTerritory);
            return;
        }
    }
}

void SystemVars::readIcon(LogosEntryStruct& entry, const QString& value)
{
    if (value.contains(QLatin1Char(','))) {
        const QStringList pieces = value.split(QLatin1Char(','));
        entry.prefix = pieces.at(0) + QLatin1Char(',');
        entry.data = pieces.at(1);
    } else {
        entry.prefix = QStringLiteral("data:image/svg+xml;base64,");
        entry.data = value;
    }
}

QPixmap SystemVars::getQIcon() const
{
    // A pixmap made under a plain QCoreApplication aborts the process.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        qWarning() << "SystemVars::getQIcon needs a GUI application";
        return {};
    }
    QPixmap pixmap;
    pixmap.loadFromData(QByteArray::fromBase64(appLogo.data.toLatin1()));
    return pixmap;
}
