#pragma once

#include <QString>

// Members of the shared "config.json" that the case manager reads or writes.
// Names without a path are members of "configuration" > "general".
namespace ConfigurationKeys {

inline const QString UpdateFromCloud = QStringLiteral("update.from.cloud");         // root
inline const QString FullUserAgent = QStringLiteral("qtwebengine_full_user_agent"); // root
inline const QString Configuration = QStringLiteral("configuration");               // root
inline const QString General = QStringLiteral("general");
inline const QString BrowserGeneral = QStringLiteral("browser.general");
inline const QString Video = QStringLiteral("video");
inline const QString AutoTest = QStringLiteral("auto.test");
inline const QString NetworkTshark = QStringLiteral("network.tshark");
inline const QString Proxy = QStringLiteral("proxy");

inline const QString DataFolder = QStringLiteral("datafolder");
inline const QString Doh = QStringLiteral("doh");
inline const QString CustomReportLogo = QStringLiteral("customReportLogo");
inline const QString CustomReportLogoEnabled = QStringLiteral("customReportLogoEnabled");
inline const QString CustomReportSubtitle = QStringLiteral("customReportSubtitle");
inline const QString CustomReportTitle = QStringLiteral("customReportTitle");
inline const QString EvidenceReportCustomization = QStringLiteral("evidenceReportCustomization");
inline const QString LogEnabled = QStringLiteral("logEnabled");
inline const QString Ask4Comment = QStringLiteral("ask4comment");
inline const QString DisplayTimeZone = QStringLiteral("displayTimeZone");
inline const QString Language = QStringLiteral("language");
inline const QString CopyCase = QStringLiteral("copy.case");
inline const QString CopyAcquisition = QStringLiteral("copy.acquisition");
inline const QString Ytdlp = QStringLiteral("ytdlp");

inline const QString DefaultAgent = QStringLiteral("defaultagent"); // "browser.general"
inline const QString Agents = QStringLiteral("agents");             // "browser.general"
inline const QString Agent = QStringLiteral("agent");               // "browser.general"

inline const QString TsharkEnabled = QStringLiteral("enabled"); // "network.tshark"
inline const QString TsharkProgram = QStringLiteral("unix");    // "network.tshark"

// Remote sections, fetched from the content base URL.
inline const QString RemoteDomainSettings = QStringLiteral("desktop_domains_settings.json");
inline const QString RemoteBrowser = QStringLiteral("desktop_config_browser.json");
inline const QString RemoteVideo = QStringLiteral("desktop_config_video.json");
inline const QString RemoteAutoTest = QStringLiteral("desktop_config_auto_test.json");

// Flag file in the configuration folder: the Wireshark prompt is not shown again.
inline const QString WiresharkDontShow = QStringLiteral("wireshark_dontshow");

} // namespace ConfigurationKeys
