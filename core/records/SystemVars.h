#pragma once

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

    // Names of the session variables, each field holding its own name.
    struct KeysStruct
    {
        QString VELMO_AUTOMATE;
        QString VELMO_CASEID;
        QString VELMO_ACQID;
        QString VELMO_ACQNAME;
        QString VELMO_ACQSTARTEDAT;
        QString VELMO_ACQTYPE;
        QString VELMO_USERNAME;
        QString VELMO_USEREMAIL;
        QString VELMO_TOKEN;
        QString VELMO_TELEMETRY_SESSIONID;
        QString VELMO_USERSURNAME;
        QString VELMO_DOVIDEO;
        QString VELMO_DOWHOIS;
        QString VELMO_SCREEN;
        QString VELMO_MOBILE;
        QString VELMO_WEBARCH;
        QString VELMO_MAIL_TYPE;
        QString VELMO_MAIL_SERVER;
        QString VELMO_MAIL_PORT;
        QString VELMO_MAIL_USER;
        QString VELMO_MAIL_PASSWORD;
        QString VELMO_DOONLINEREPORT;
        QString VELMO_TORENABLED;
        QString VELMO_DO_SYSINFO;
        QString VELMO_DO_CERTIFICATES;
        QString VELMO_DO_RR;
        QString VELMO_CONTENT_LANGUAGE;
        QString VELMO_DO_SENDREPORTBYMAIL;
        QString VELMO_DOH_SERVERS;
        QString VELMO_DOH_TYPE;
        QString VELMO_DOAUTOTEST;
        QString VELMO_DONETWORK;
        QString VELMO_DO_APPLICATION_NETWORK_HAR;
        QString VELMO_DO_CHROMIUM_NETLOG;
        QString VELMO_DO_REALTIME_EVIDENCE_TIMESTAMP;
        QString VELMO_ISREVIEW;
        QString VELMO_RESOLUTION;
        QString VELMO_FOOTEXPANDED;
        QString VELMO_ISRESTORED;
        QString VELMO_HEIGHT;
        QString VELMO_X;
        QString VELMO_Y;
        QString VELMO_WIDTH;
        QString VELMO_WINDOW_NAME;
        QString VELMO_WORKSPACE_ID;
        QString VELMO_RESOURCE_ID;
        QString VELMO_APPDATA;
        QString VELMO_USAER_AGENT;
        QString VELMO_DOMAIN_NAME;
        QString VELMO_TOR_PORT;
        QString VELMO_BATCH_URL;
        QString VELMO_DUMP_IMAGES;
        QString VELMO_DUMP_VIDEO;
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
