/*
 * Holds the settings of the chosen domain in one shared object: service addresses, titles, logo
 * and language. GetInstance() creates the object on first use and notes whether this is a cloud
 * session. Load() then fills it from a JSON document, taken either from the local copy or from the
 * content server, whose answer also refreshes that copy. getQIcon() depends on the logo that
 * Load() stored, while setLocale() works independently and also sets how DisplayText formats
 * numbers.
 */
#include "core/records/SystemVars.h"

#include "core/network/NetworkUtil.h"
#include "core/records/FileSystemUtil.h"
#include "core/services/ServiceSettings.h"
#include "core/util/DisplayText.h"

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
    // toInt() also returns 0 for text that is no number, so the flag is needed to tell that from a
    // real 0, which is accepted. "abc" and "-5" both give 30000.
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
    instance->isCloudSession = qEnvironmentVariableIsSet("QZ_CLOUD_SESSION_ID");
    if (instance->isCloudSession)
        instance->cloudSessionId = qEnvironmentVariable("QZ_CLOUD_SESSION_ID");
    // Published only after the cloud fields are filled in, so later calls return the same finished
    // object.
    systemVars = instance;
    return systemVars;
}

bool SystemVars::Load(const QString& domainName, Enums::AppTypes applicationType, bool fromFile)
{
    qDebug() << "loading appdata for domain" << domainName;
    // Set before the document is read, so it names the requested domain even when loading fails.
    // The fields taken from the document keep their earlier values in that case, as both failures
    // return before them.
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
        // The file name follows the pattern directly, so the pattern itself must supply any slash
        // between them.
        const QString url = ServiceSettings::value(ServiceSettings::ContentServerPattern).arg(domainName) +
                            FileSystemUtil::DomainInfoFileName;
        qDebug() << "loading appdata from cloud" << url;
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        const QByteArray body = NetworkUtil::GetResponse(url, error, startupDocumentTimeoutMs());
        QJsonParseError parseError;
        const QJsonDocument parsed = QJsonDocument::fromJson(body, &parseError);
        // A body that is no JSON object (an error page of a portal, a cut transfer)
        // never replaces the cached document.
        if (error == QNetworkReply::NoError && (parseError.error != QJsonParseError::NoError || !parsed.isObject()))
            error = QNetworkReply::UnknownContentError;
        // A transfer error is kept as it is, although its body usually fails to parse too; only a
        // successful transfer with unusable content is turned into UnknownContentError. Both end
        // here, and the enum key, such as "HostNotFoundError", goes into the message.
        if (error != QNetworkReply::NoError) {
            loadError =
                QCoreApplication::translate("SystemVars",
                                            "Domain %1 not found, please check internet connection! (error: %2)")
                    .arg(domainName,
                         QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error)));
            return false;
        }
        document = parsed.object();
        // The target folder may not exist yet on a first start, and writing the file needs it.
        QDir().mkpath(QFileInfo(path).absolutePath());
        FileSystemUtil::writeToFile(path, QString::fromUtf8(parsed.toJson(QJsonDocument::Indented)), false);
    }

    readIcon(appLogo, document.value(QLatin1String("app_logo")).toString());
    // A key that is missing or holds no string yields an empty string, so a field absent from the
    // new document is cleared and does not keep its old value.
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
    // Codes are compared exactly, so "de" is found but "DE" or "de_AT" is not.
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
            DisplayText::setNumberLocale(locale);
            return;
        }
    }
    // Reached for a code outside the table, such as "en": the code is still stored as the
    // language, while numbers take the plain C format.
    DisplayText::setNumberLocale(QLocale::c());
}

void SystemVars::readIcon(LogosEntryStruct& entry, const QString& value)
{
    // A comma marks a complete data URI: "data:image/png;base64,AAAA" is split into the prefix
    // "data:image/png;base64," and the data "AAAA". A value without one is taken as bare base64 of
    // an SVG image. Either way, prefix and data joined form a URI again.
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
    // The prefix is not needed, since Qt detects the image format from the bytes. If they are
    // empty or cannot be read, the pixmap stays null, so callers should check isNull().
    pixmap.loadFromData(QByteArray::fromBase64(appLogo.data.toLatin1()));
    return pixmap;
}
