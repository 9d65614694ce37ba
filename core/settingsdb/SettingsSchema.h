#pragma once

// Names of the tables and columns of the settings database, shared by the
// statements of DravoDatabase.

#include <QLatin1StringView>
#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(settingsDbLog)

namespace SettingsSchema {

inline const QString RegexTable = QStringLiteral("regex");
inline const QString ProxyTable = QStringLiteral("proxy");
inline const QString WorkspaceTable = QStringLiteral("workspace");
inline const QString TargetTable = QStringLiteral("target");
inline const QString ResourceTable = QStringLiteral("resource");
inline const QString HeaderTable = QStringLiteral("header");
inline const QString ScreenTable = QStringLiteral("screen");

inline const QString Uid = QStringLiteral("uid");
inline const QString Name = QStringLiteral("name");
inline const QString Value = QStringLiteral("value");
inline const QString BuildIn = QStringLiteral("buildin");
inline const QString Enabled = QStringLiteral("enabled");
inline const QString Port = QStringLiteral("port");
inline const QString Ip = QStringLiteral("ip");
inline const QString User = QStringLiteral("user");
inline const QString PasswordColumn = QStringLiteral("password");
inline const QString Type = QStringLiteral("type");
inline const QString PublicIp = QStringLiteral("public_ip");
inline const QString Country = QStringLiteral("country");
inline const QString Path = QStringLiteral("path");
inline const QString Suffix = QStringLiteral("suffix");
inline const QString ResourceId = QStringLiteral("resource_id");
inline const QString HeaderValue = QStringLiteral("header");
inline const QString Rating = QStringLiteral("rating");
inline const QString Crc = QStringLiteral("crc");
inline const QString Logo = QStringLiteral("logo");
inline const QString LogoType = QStringLiteral("logo_type");

inline const QString ProxyId = QStringLiteral("proxy_id");
inline const QString ProxyEnabled = QStringLiteral("proxy_enabled");
inline const QString Dns = QStringLiteral("dns");
inline const QString DnsType = QStringLiteral("dns_type");
inline const QString AddLocationFingerprint = QStringLiteral("add_location_fingerprint");
inline const QString OverrideFingerprint = QStringLiteral("override_fingerprint");
inline const QString OverrideFingerprintSeed = QStringLiteral("override_fingerprint_seed");
inline const QString OverrideLat = QStringLiteral("override_lat");
inline const QString OverrideLon = QStringLiteral("override_lon");
inline const QString OverrideLocation = QStringLiteral("override_location");
inline const QString AutoRegex = QStringLiteral("autoRegex");
inline const QString SingleProfile = QStringLiteral("singleProfile");
inline const QString AutoDumpResources = QStringLiteral("autoDumpResources");
inline const QString SaveRR = QStringLiteral("saveRR");
inline const QString CaseIdField = QStringLiteral("caseIdField");
inline const QString UserAgent = QStringLiteral("user_agent");
inline const QString IsLocalPasswordManager = QStringLiteral("is_local_password_manager");
inline const QString PasswordManager = QStringLiteral("password_manager");
inline const QString CanCopy = QStringLiteral("can_copy");
inline const QString CanPaste = QStringLiteral("can_paste");
inline const QString CanCapture = QStringLiteral("can_capture");
inline const QString AvDownloadEnabled = QStringLiteral("av_download_enabled");
inline const QString ZipDownloadEnabled = QStringLiteral("zip_download_enabled");
inline const QString ZipDownloadDomains = QStringLiteral("zip_download_domains");
inline const QString ZipDownloadPassword = QStringLiteral("zip_download_password");
inline const QString DownloadType = QStringLiteral("download_type");
inline const QString BlockedDomains = QStringLiteral("blocked_domains");

inline const QString WorkspaceId = QStringLiteral("workspace_id");
inline const QString Url = QStringLiteral("url");
inline const QString IsGroup = QStringLiteral("is_group");
inline const QString InitialScript = QStringLiteral("initial_script");
inline const QString ExecInitialScript = QStringLiteral("exec_initial_script");
inline const QString Sequence = QStringLiteral("sequence");
inline const QString AddLocationHeads = QStringLiteral("add_location_heads");
inline const QString TargetId = QStringLiteral("target_id");
inline const QString BulkWebUrls = QStringLiteral("bulk_web_urls");
inline const QString BulkWebUrlList = QStringLiteral("bulk_web_url_list");
inline const QString I2pOutproxy = QStringLiteral("i2p_outproxy");

// An identifier in double quotes, inner quotes doubled: a table name given by a
// caller never changes what a statement does.
inline QString quoted(const QString& identifier)
{
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

} // namespace SettingsSchema
