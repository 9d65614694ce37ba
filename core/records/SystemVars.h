#pragma once

#include "core/library/SessionVariables.h"
#include "core/records/Enums.h"
#include "velmo_lib_export.h"

#include <QLocale>
#include <QString>
#include <QStringList>

class QPixmap;

// Process-wide start-up configuration and the names of the environment variables
// that carry a session from the case manager to the browser program.
class VELMO_LIB_EXPORT SystemVars
{
public:
    // One logo: the data URL head up to and including the comma, and the Base64 text.
    struct LogosEntryStruct
    {
        QString prefix;
        QString data;
    };

    // Names of the session variables, each field holding its own name (from
    // SessionVariables, where every name is spelled).
    struct KeysStruct
    {
        QString VELMO_AUTOMATE = QLatin1String(SessionVariables::Automate);
        QString VELMO_CASEID = QLatin1String(SessionVariables::CaseId);
        QString VELMO_ACQID = QLatin1String(SessionVariables::AcquisitionId);
        QString VELMO_ACQNAME = QLatin1String(SessionVariables::AcquisitionName);
        QString VELMO_ACQSTARTEDAT = QLatin1String(SessionVariables::AcquisitionStartedAt);
        QString VELMO_ACQTYPE = QLatin1String(SessionVariables::AcquisitionType);
        QString VELMO_USERNAME = QLatin1String(SessionVariables::UserName);
        QString VELMO_USEREMAIL = QLatin1String(SessionVariables::UserEmail);
        QString VELMO_TOKEN = QLatin1String(SessionVariables::Token);
        QString VELMO_TELEMETRY_SESSIONID = QLatin1String(SessionVariables::TelemetrySessionId);
        QString VELMO_USERSURNAME = QLatin1String(SessionVariables::UserSurname);
        QString VELMO_DOVIDEO = QLatin1String(SessionVariables::DoVideo);
        QString VELMO_DOWHOIS = QLatin1String(SessionVariables::DoWhois);
        QString VELMO_SCREEN = QLatin1String(SessionVariables::Screen);
        QString VELMO_MOBILE = QLatin1String(SessionVariables::Mobile);
        QString VELMO_WEBARCH = QLatin1String(SessionVariables::WebArchive);
        QString VELMO_MAIL_TYPE = QLatin1String(SessionVariables::MailType);
        QString VELMO_MAIL_SERVER = QLatin1String(SessionVariables::MailServer);
        QString VELMO_MAIL_PORT = QLatin1String(SessionVariables::MailPort);
        QString VELMO_MAIL_USER = QLatin1String(SessionVariables::MailUser);
        QString VELMO_MAIL_PASSWORD = QLatin1String(SessionVariables::MailPassword);
        QString VELMO_DOONLINEREPORT = QLatin1String(SessionVariables::DoOnlineReport);
        QString VELMO_TORENABLED = QLatin1String(SessionVariables::TorEnabled);
        QString VELMO_DO_SYSINFO = QLatin1String(SessionVariables::DoSysInfo);
        QString VELMO_DO_CERTIFICATES = QLatin1String(SessionVariables::DoCertificates);
        QString VELMO_DO_RR = QLatin1String(SessionVariables::DoRequestResponse);
        QString VELMO_CONTENT_LANGUAGE = QLatin1String(SessionVariables::ContentLanguage);
        QString VELMO_DO_SENDREPORTBYMAIL = QLatin1String(SessionVariables::DoSendReportByMail);
        QString VELMO_DOH_SERVERS = QLatin1String(SessionVariables::DohServers);
        QString VELMO_DOH_TYPE = QLatin1String(SessionVariables::DohType);
        QString VELMO_DOAUTOTEST = QLatin1String(SessionVariables::DoAutoTest);
        QString VELMO_DONETWORK = QLatin1String(SessionVariables::DoNetwork);
        QString VELMO_DO_APPLICATION_NETWORK_HAR = QLatin1String(SessionVariables::DoApplicationNetworkHar);
        QString VELMO_DO_CHROMIUM_NETLOG = QLatin1String(SessionVariables::DoChromiumNetLog);
        QString VELMO_DO_REALTIME_EVIDENCE_TIMESTAMP = QLatin1String(SessionVariables::DoRealtimeEvidenceTimestamp);
        QString VELMO_ISREVIEW = QLatin1String(SessionVariables::IsReview);
        QString VELMO_RESOLUTION = QLatin1String(SessionVariables::Resolution);
        QString VELMO_FOOTEXPANDED = QLatin1String(SessionVariables::FootExpanded);
        QString VELMO_ISRESTORED = QLatin1String(SessionVariables::IsRestored);
        QString VELMO_HEIGHT = QLatin1String(SessionVariables::Height);
        QString VELMO_X = QLatin1String(SessionVariables::X);
        QString VELMO_Y = QLatin1String(SessionVariables::Y);
        QString VELMO_WIDTH = QLatin1String(SessionVariables::Width);
        QString VELMO_WINDOW_NAME = QLatin1String(SessionVariables::WindowName);
        QString VELMO_WORKSPACE_ID = QLatin1String(SessionVariables::WorkspaceId);
        QString VELMO_RESOURCE_ID = QLatin1String(SessionVariables::ResourceId);
        QString VELMO_APPDATA = QLatin1String(SessionVariables::AppData);
        QString VELMO_USAER_AGENT = QLatin1String(SessionVariables::UserAgent);
        QString VELMO_DOMAIN_NAME = QLatin1String(SessionVariables::DomainName);
        QString VELMO_TOR_PORT = QLatin1String(SessionVariables::TorPort);
        QString VELMO_BATCH_URL = QLatin1String(SessionVariables::BatchUrl);
        QString VELMO_DUMP_IMAGES = QLatin1String(SessionVariables::DumpImages);
        QString VELMO_DUMP_VIDEO = QLatin1String(SessionVariables::DumpVideo);
    };

    static SystemVars* systemVars;
    static SystemVars* GetInstance();

    // Loads "domain_info.json" of the domain, from the cached file or by download.
    // Download: an overall bound (a service setting, 30 s by default) ends a stalled
    // transfer with the network-failure message.
    bool Load(const QString& domainName, Enums::AppTypes applicationType, bool fromFile);
    void setLocale(const QString& code);
    static void readIcon(LogosEntryStruct& entry, const QString& value);
    // The application logo as a pixmap. Paints: needs a QGuiApplication, and
    // returns a null pixmap without one.
    QPixmap getQIcon() const;

    int appType = 0;
    QString appTitle;
    QLocale locale;
    QString language = QStringLiteral("en");
    QStringList ipLookupServices; // document key "ip"
    QString loadError;
    bool isCloudSession = false;
    QString cloudSessionId;
    LogosEntryStruct appLogo;
    QString domain;
    KeysStruct keys;
    QString tempDirName = QStringLiteral("temp");
    QString wwwPage;                // "www_page"
    QString portalPage;             // "myportal_page"
    QString contentServer;          // "content"
    QString telemetryEndpoint;      // "telemetry"
    QString supportPage;            // "support_page"
    QString reportService;          // "reports"
    QString timestampService;       // "timestamp"
    QString caseReportEndpoint;     // "casereportcreation"
    QString whoisPage;              // "whois_page"
    QString loadingPage;            // "loadingintro"
    QString acquisitionEndPage;     // "guide_acqend_page"
    QString evidenceReportEndpoint; // "evidencereportcreation"

private:
    SystemVars() = default;
};
