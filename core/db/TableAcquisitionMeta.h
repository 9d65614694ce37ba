#pragma once

#include "velmo_lib_export.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class TableAcquisition;

// The table "AcquisitionMeta": one row of facts of the acquisition as a whole.
// Every name is also the key of that fact in the acquisition's meta map.
class VELMO_LIB_EXPORT TableAcquisitionMeta
{
public:
    TableAcquisitionMeta();

    // Creates the table when it does not exist; an existing table is left as it is.
    bool Create(QSqlDatabase& database, TableAcquisition* unused = nullptr) const;

    // The columns every writable opening requires (ID and columns up to Corrupted).
    QStringList requiredColumns() const;

    // Keys shared with the meta map of the acquisition record.
    static const QString cookieConsentAction;
    static const QString secureDownload;
    static const QString ScreenCaptureMode;
    static const QString ScreenCaptureProcessName;
    static const QString ScreenCaptureWindowTitle;
    static const QString ScreenCaptureMonitorName;
    static const QString ScreenCaptureMonitorResolution;
    static const QString ProxyRoute;

    const QString TableName;
    const QString ID;
    const QString AppVersion;
    const QString AppName;
    const QString Operator;
    const QString CreationTime;
    const QString ClosureTime;
    const QString Duration;
    const QString VideoFolder;
    const QString VideoDuration;
    const QString VideoLog;
    const QString PublicIP;
    const QString Country;
    const QString ProxyIP;
    const QString DNSServer1;
    const QString DNSServer2;
    const QString PCAPFilename;
    const QString PCAPFilesize;
    const QString PCAPSha2_256;
    const QString ApplicationNetworkHarFilename;
    const QString ApplicationNetworkHarFilesize;
    const QString ApplicationNetworkHarSha2_256;
    const QString ChromiumNetLogFilename;
    const QString ChromiumNetLogFilesize;
    const QString ChromiumNetLogSha2_256;
    const QString ChromiumNetLogIncomplete;
    const QString TsharkVersion;
    const QString TsharkExeSha2_256;
    const QString SSLKeysFile;
    const QString SSLKeysFileFolder;
    const QString SSLKeysFileSha2_256;
    const QString AcquisitionID;
    const QString Name;
    const QString Comment;
    const QString UserAgent;
    const QString Type;
    const QString MailType;
    const QString MailUser;
    const QString MailPassword;
    const QString MailServer;
    const QString MailPort;
    const QString DnsOverHttps;
    const QString ContentLanguage;
    const QString DnsOverHttpsServers;
    const QString Device;
    const QString doSysInfo;
    const QString doCertificates;
    const QString doRR;
    const QString doDeepCookiesCollection;
    const QString sendReportViaMail;
    const QString doVideoRecording;
    const QString doNetworkTraffic;
    const QString doApplicationNetworkHar;
    const QString doChromiumNetLog;
    const QString doRealtimeEvidenceTimestamp;
    const QString doWhois;
    const QString Corrupted;
    const QString doOnlineReports;
    const QString doAutomaticTests;
    const QString doExtractObjects;
    const QString doAutomaticScreenshots;
};
