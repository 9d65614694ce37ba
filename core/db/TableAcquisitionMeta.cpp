#include "core/db/TableAcquisitionMeta.h"

#include "core/db/DbLog.h"
#include "core/records/AcquisitionMetaKeys.h"

#include <QSqlError>
#include <QSqlQuery>

const QString TableAcquisitionMeta::cookieConsentAction = AcquisitionMetaKeys::cookieConsentAction;
const QString TableAcquisitionMeta::secureDownload = AcquisitionMetaKeys::secureDownload;
const QString TableAcquisitionMeta::ScreenCaptureMode = AcquisitionMetaKeys::ScreenCaptureMode;
const QString TableAcquisitionMeta::ScreenCaptureProcessName = AcquisitionMetaKeys::ScreenCaptureProcessName;
const QString TableAcquisitionMeta::ScreenCaptureWindowTitle = AcquisitionMetaKeys::ScreenCaptureWindowTitle;
const QString TableAcquisitionMeta::ScreenCaptureMonitorName = AcquisitionMetaKeys::ScreenCaptureMonitorName;
const QString TableAcquisitionMeta::ScreenCaptureMonitorResolution =
    AcquisitionMetaKeys::ScreenCaptureMonitorResolution;
const QString TableAcquisitionMeta::ProxyRoute = AcquisitionMetaKeys::ProxyRoute;

namespace {

// Columns in table order with their declared types.
struct ColumnDefinition
{
    const char* name;
    const char* type;
};

const ColumnDefinition Columns[] = {
    {"ID", "INTEGER PRIMARY KEY"},
    {"AcquisitionID", "text"},
    {"AppVersion", "text"},
    {"AppName", "text"},
    {"Operator", "text"},
    {"CreationTime", "INTEGER"},
    {"ClosureTime", "INTEGER"},
    {"VideoDuration", "INTEGER"},
    {"VideoLog", "text"},
    {"PublicIP", "text"},
    {"Country", "text"},
    {"ProxyIP", "text"},
    {"DNSServer1", "text"},
    {"DNSServer2", "text"},
    {"PCAPFilename", "text"},
    {"PCAPFilesize", "text"},
    {"PCAPSha2_256", "text"},
    {"TsharkVersion", "text"},
    {"TsharkExeSha2_256", "text"},
    {"SSLKeysFile", "text"},
    {"SSLKeysFileFolder", "text"},
    {"SSLKeysFileSha2_256", "text"},
    {"Name", "text"},
    {"Comment", "text"},
    {"UserAgent", "text"},
    {"Type", "INTEGER"},
    {"MailType", "text"},
    {"MailServer", "text"},
    {"MailUser", "text"},
    {"MailPassword", "text"},
    {"MailPort", "INTEGER"},
    {"DnsOverHttps", "INTEGER"},
    {"DnsOverHttpsServers", "text"},
    {"Device", "text"},
    {"doSysInfo", "INTEGER"},
    {"doCertificates", "INTEGER"},
    {"sendReportViaMail", "INTEGER"},
    {"doVideoRecording", "INTEGER"},
    {"doNetworkTraffic", "INTEGER"},
    {"doWhois", "INTEGER"},
    {"doOnlineReports", "INTEGER"},
    {"doAutomaticTests", "INTEGER"},
    {"doExtractObjects", "INTEGER"},
    {"doAutomaticScreenshots", "INTEGER"},
    {"doRR", "INTEGER"},
    {"ContentLanguage", "text"},
    {"Corrupted", "INTEGER"},
    {"doDeepCookiesCollection", "INTEGER NOT NULL DEFAULT 0"},
    {"doApplicationNetworkHar", "INTEGER NOT NULL DEFAULT 0"},
    {"ApplicationNetworkHarFilename", "text"},
    {"ApplicationNetworkHarFilesize", "text"},
    {"ApplicationNetworkHarSha2_256", "text"},
    {"doRealtimeEvidenceTimestamp", "INTEGER NOT NULL DEFAULT 1"},
    {"cookieConsentAction", "INTEGER NOT NULL DEFAULT 0"},
    {"doChromiumNetLog", "INTEGER NOT NULL DEFAULT 0"},
    {"ChromiumNetLogFilename", "text"},
    {"ChromiumNetLogFilesize", "text"},
    {"ChromiumNetLogSha2_256", "text"},
    {"ChromiumNetLogIncomplete", "INTEGER NOT NULL DEFAULT 0"},
    {"secureDownload", "INTEGER"},
    {"ScreenCaptureMode", "text"},
    {"ScreenCaptureProcessName", "text"},
    {"ScreenCaptureWindowTitle", "text"},
    {"ScreenCaptureMonitorName", "text"},
    {"ScreenCaptureMonitorResolution", "text"},
    {"ProxyRoute", "text"},
    {"PCAPFailureTime", "text"},
    {"PCAPFailureReason", "text"},
    {"TrafficStoreStopTime", "text"},
    {"TrafficStoreStopReason", "text"},
    {"HarResponsesCutAtClose", "text"},
    {"HarTabsNotCaptured", "text"},
    {"ScreenCaptureRegion", "text"},
};

// Columns after Corrupted were added by later versions and are optional.
constexpr int RequiredColumnCount = 47;

} // namespace

TableAcquisitionMeta::TableAcquisitionMeta()
    : TableName(QStringLiteral("AcquisitionMeta")), ID(QStringLiteral("ID")), AppVersion(QStringLiteral("AppVersion")),
      AppName(QStringLiteral("AppName")), Operator(QStringLiteral("Operator")),
      CreationTime(QStringLiteral("CreationTime")), ClosureTime(QStringLiteral("ClosureTime")),
      Duration(QStringLiteral("Duration")), VideoFolder(QStringLiteral("VideoFolder")),
      VideoDuration(QStringLiteral("VideoDuration")), VideoLog(QStringLiteral("VideoLog")),
      PublicIP(QStringLiteral("PublicIP")), Country(QStringLiteral("Country")), ProxyIP(QStringLiteral("ProxyIP")),
      DNSServer1(QStringLiteral("DNSServer1")), DNSServer2(QStringLiteral("DNSServer2")),
      PCAPFilename(QStringLiteral("PCAPFilename")), PCAPFilesize(QStringLiteral("PCAPFilesize")),
      PCAPSha2_256(QStringLiteral("PCAPSha2_256")),
      ApplicationNetworkHarFilename(QStringLiteral("ApplicationNetworkHarFilename")),
      ApplicationNetworkHarFilesize(QStringLiteral("ApplicationNetworkHarFilesize")),
      ApplicationNetworkHarSha2_256(QStringLiteral("ApplicationNetworkHarSha2_256")),
      ChromiumNetLogFilename(QStringLiteral("ChromiumNetLogFilename")),
      ChromiumNetLogFilesize(QStringLiteral("ChromiumNetLogFilesize")),
      ChromiumNetLogSha2_256(QStringLiteral("ChromiumNetLogSha2_256")),
      ChromiumNetLogIncomplete(QStringLiteral("ChromiumNetLogIncomplete")),
      TsharkVersion(QStringLiteral("TsharkVersion")), TsharkExeSha2_256(QStringLiteral("TsharkExeSha2_256")),
      SSLKeysFile(QStringLiteral("SSLKeysFile")), SSLKeysFileFolder(QStringLiteral("SSLKeysFileFolder")),
      SSLKeysFileSha2_256(QStringLiteral("SSLKeysFileSha2_256")), AcquisitionID(QStringLiteral("AcquisitionID")),
      Name(QStringLiteral("Name")), Comment(QStringLiteral("Comment")), UserAgent(QStringLiteral("UserAgent")),
      Type(QStringLiteral("Type")), MailType(QStringLiteral("MailType")), MailUser(QStringLiteral("MailUser")),
      MailPassword(QStringLiteral("MailPassword")), MailServer(QStringLiteral("MailServer")),
      MailPort(QStringLiteral("MailPort")), DnsOverHttps(QStringLiteral("DnsOverHttps")),
      ContentLanguage(QStringLiteral("ContentLanguage")), DnsOverHttpsServers(QStringLiteral("DnsOverHttpsServers")),
      Device(QStringLiteral("Device")), doSysInfo(QStringLiteral("doSysInfo")),
      doCertificates(QStringLiteral("doCertificates")), doRR(QStringLiteral("doRR")),
      doDeepCookiesCollection(QStringLiteral("doDeepCookiesCollection")),
      sendReportViaMail(QStringLiteral("sendReportViaMail")), doVideoRecording(QStringLiteral("doVideoRecording")),
      doNetworkTraffic(QStringLiteral("doNetworkTraffic")),
      doApplicationNetworkHar(QStringLiteral("doApplicationNetworkHar")),
      doChromiumNetLog(QStringLiteral("doChromiumNetLog")),
      doRealtimeEvidenceTimestamp(QStringLiteral("doRealtimeEvidenceTimestamp")), doWhois(QStringLiteral("doWhois")),
      Corrupted(QStringLiteral("Corrupted")), doOnlineReports(QStringLiteral("doOnlineReports")),
      doAutomaticTests(QStringLiteral("doAutomaticTests")), doExtractObjects(QStringLiteral("doExtractObjects")),
      doAutomaticScreenshots(QStringLiteral("doAutomaticScreenshots"))
{}

QStringList TableAcquisitionMeta::requiredColumns() const
{
    QStringList names;
    for (int index = 0; index < RequiredColumnCount; ++index)
        names << QString::fromLatin1(Columns[index].name);
    return names;
}

bool TableAcquisitionMeta::Create(QSqlDatabase& database, TableAcquisition* unused) const
{
    Q_UNUSED(unused)
    QStringList definitions;
    for (const ColumnDefinition& column : Columns)
        definitions << QStringLiteral("`%1` %2").arg(QString::fromLatin1(column.name),
                                                     QString::fromLatin1(column.type));
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS `%1` (%2)")
                        .arg(TableName, definitions.join(QStringLiteral(", "))))) {
        qCCritical(acquisitionDbLog).noquote() << "Meta::Create " + query.lastError().text();
        return false;
    }
    return true;
}
