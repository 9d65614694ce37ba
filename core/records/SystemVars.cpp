#include "core/records/SystemVars.h"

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
