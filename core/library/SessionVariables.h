#pragma once

// Names of the environment variables that carry a browser session from the case
// manager to the browser program, and of the web engine's variables. Each name is
// spelled here only; every program, library, test and tool that reads or writes
// one uses these constants. No includes: any layer may use this header.

namespace SessionVariables {

// Session identity.
inline constexpr char CaseId[] = "VELMO_CASEID";
inline constexpr char AcquisitionId[] = "VELMO_ACQID";
inline constexpr char AcquisitionName[] = "VELMO_ACQNAME";
inline constexpr char AcquisitionStartedAt[] = "VELMO_ACQSTARTEDAT";
inline constexpr char AcquisitionType[] = "VELMO_ACQTYPE";
inline constexpr char UserName[] = "VELMO_USERNAME";
inline constexpr char UserSurname[] = "VELMO_USERSURNAME";
inline constexpr char UserEmail[] = "VELMO_USEREMAIL";
inline constexpr char Token[] = "VELMO_TOKEN";
inline constexpr char TelemetrySessionId[] = "VELMO_TELEMETRY_SESSIONID";
inline constexpr char IsReview[] = "VELMO_ISREVIEW";
inline constexpr char CaptureInfoMode[] = "VELMO_CAPTURE_INFO_MODE";
inline constexpr char CaptureInfoProcessName[] = "VELMO_CAPTURE_INFO_PROCESS_NAME";
inline constexpr char CaptureInfoWindowTitle[] = "VELMO_CAPTURE_INFO_WINDOW_TITLE";
inline constexpr char CaptureInfoMonitorName[] = "VELMO_CAPTURE_INFO_MONITOR_NAME";
inline constexpr char CaptureInfoMonitorResolution[] = "VELMO_CAPTURE_INFO_MONITOR_RESOLUTION";
// A recorded region of a monitor: "left,top,width,height" in the monitor's pixels.
inline constexpr char CaptureInfoRegion[] = "VELMO_CAPTURE_INFO_REGION";
inline constexpr char DomainName[] = "VELMO_DOMAIN_NAME";

// Acquisition options.
inline constexpr char Automate[] = "VELMO_AUTOMATE";
inline constexpr char DoVideo[] = "VELMO_DOVIDEO";
inline constexpr char DoWhois[] = "VELMO_DOWHOIS";
inline constexpr char DoNetwork[] = "VELMO_DONETWORK";
inline constexpr char DoAutoTest[] = "VELMO_DOAUTOTEST";
inline constexpr char DoOnlineReport[] = "VELMO_DOONLINEREPORT";
inline constexpr char TorEnabled[] = "VELMO_TORENABLED";
inline constexpr char TorPort[] = "VELMO_TOR_PORT";
inline constexpr char DoSysInfo[] = "VELMO_DO_SYSINFO";
inline constexpr char DoCertificates[] = "VELMO_DO_CERTIFICATES";
inline constexpr char DoRequestResponse[] = "VELMO_DO_RR";
inline constexpr char DoApplicationNetworkHar[] = "VELMO_DO_APPLICATION_NETWORK_HAR";
inline constexpr char DoChromiumNetLog[] = "VELMO_DO_CHROMIUM_NETLOG";
inline constexpr char DoRealtimeEvidenceTimestamp[] = "VELMO_DO_REALTIME_EVIDENCE_TIMESTAMP";
inline constexpr char DoSendReportByMail[] = "VELMO_DO_SENDREPORTBYMAIL";
inline constexpr char DoDeepCookiesCollection[] = "VELMO_DO_DEEP_COOKIES_COLLECTION";
inline constexpr char CookieConsentAction[] = "VELMO_COOKIE_CONSENT_ACTION";
inline constexpr char ContentLanguage[] = "VELMO_CONTENT_LANGUAGE";
inline constexpr char SecureDownload[] = "VELMO_SECURE_DOWNLOAD";
inline constexpr char SecureDownloadPassword[] = "VELMO_SECURE_DOWNLOAD_PASSWORD";
inline constexpr char Screen[] = "VELMO_SCREEN";
inline constexpr char Mobile[] = "VELMO_MOBILE";
inline constexpr char MailType[] = "VELMO_MAIL_TYPE";
inline constexpr char MailServer[] = "VELMO_MAIL_SERVER";
inline constexpr char MailPort[] = "VELMO_MAIL_PORT";
inline constexpr char MailUser[] = "VELMO_MAIL_USER";
inline constexpr char MailPassword[] = "VELMO_MAIL_PASSWORD";
inline constexpr char DohServers[] = "VELMO_DOH_SERVERS";
inline constexpr char DohType[] = "VELMO_DOH_TYPE";
inline constexpr char BatchUrl[] = "VELMO_BATCH_URL";
inline constexpr char DumpImages[] = "VELMO_DUMP_IMAGES";
inline constexpr char DumpVideo[] = "VELMO_DUMP_VIDEO";
inline constexpr char Resolution[] = "VELMO_RESOLUTION";

// Routes and channels.
inline constexpr char I2p[] = "QUORVEX_I2P";
inline constexpr char I2pOutproxy[] = "QUORVEX_I2P_OUTPROXY";
inline constexpr char AcquisitionStartupServer[] = "QUORVEX_ACQUISITION_STARTUP_SERVER";
inline constexpr char ReviewCloseServer[] = "QUORVEX_REVIEW_CLOSE_SERVER";
// Set for the review of an acquisition that its last integrity check found
// altered, and only then: the files that the check named, one per line.
inline constexpr char ReviewAlteredFiles[] = "QUORVEX_REVIEW_ALTERED_FILES";
inline constexpr char ScreenCaptureMode[] = "VELMO_SCREEN_CAPTURE_MODE";
inline constexpr char ScreenCaptureTarget[] = "VELMO_SCREEN_CAPTURE_TARGET";
inline constexpr char ScreenCaptureProcess[] = "VELMO_SCREEN_CAPTURE_PROCESS";
inline constexpr char ScreenCaptureTitle[] = "VELMO_SCREEN_CAPTURE_TITLE";
inline constexpr char ScreenCaptureRegion[] = "VELMO_SCREEN_CAPTURE_REGION";

// The descriptor of the secret hand-over (SecretHandover) that a child inherits
// from the process that starts it: the browser from the case manager, the
// recorder from the browser. Read once by the child; no grandchild receives it.
inline constexpr char SecretsDescriptor[] = "QUORVEX_SECRETS_FD";

// The recorder's control channel: the browser sets the local server's name in
// the recorder's environment and hands it the per-run secret under the second
// name over the secret hand-over; the recorder removes the first at start.
inline constexpr char RecorderIpcServer[] = "QUORVEX_RECORDER_IPC_SERVER";
inline constexpr char RecorderIpcSecret[] = "QUORVEX_RECORDER_IPC_SECRET";

// Set by a person who starts the browser with a "MAIL=" word, never by the case
// manager; each wins over its session counterpart.
inline constexpr char CommandLineMailServer[] = "MAIL_SERVER";
inline constexpr char CommandLineMailPort[] = "MAIL_PORT";
inline constexpr char CommandLineMailUser[] = "MAIL_USER";
inline constexpr char CommandLineMailPassword[] = "MAIL_PASSWORD";
inline constexpr char CommandLineMailType[] = "MAIL_TYPE";

// Read by the case manager at start: the size of its window, "<width>x<height>".
inline constexpr char ManagerResolution[] = "RESOLUTION";

// Named in SystemVars::KeysStruct, carried by no program.
inline constexpr char WebArchive[] = "VELMO_WEBARCH";
inline constexpr char FootExpanded[] = "VELMO_FOOTEXPANDED";
inline constexpr char IsRestored[] = "VELMO_ISRESTORED";
inline constexpr char Height[] = "VELMO_HEIGHT";
inline constexpr char X[] = "VELMO_X";
inline constexpr char Y[] = "VELMO_Y";
inline constexpr char Width[] = "VELMO_WIDTH";
inline constexpr char WindowName[] = "VELMO_WINDOW_NAME";
inline constexpr char WorkspaceId[] = "VELMO_WORKSPACE_ID";
inline constexpr char ResourceId[] = "VELMO_RESOURCE_ID";
inline constexpr char AppData[] = "VELMO_APPDATA";
inline constexpr char UserAgent[] = "VELMO_USAER_AGENT";

// The secrets of a session. The case manager reads its own from the environment
// it is started with; the browser receives the token and the two passwords over
// the secret hand-over, never in its environment (MAIL_PASSWORD only from a
// person who starts it by hand). Whoever finds one in its environment zeroes it
// there once read; no child process inherits one.
inline constexpr const char* Secrets[] = {Token, MailPassword, CommandLineMailPassword, SecureDownloadPassword};
// Those the case manager hands to the browser.
inline constexpr const char* HandedSecrets[] = {Token, MailPassword, SecureDownloadPassword};

} // namespace SessionVariables

// Variables of the browser's web engine: the browser sets them for the engine's
// own processes, and no other child process (archivers, openssl, routers,
// downloaders, the recorder) receives them.
namespace EngineVariables {

inline constexpr char TlsKeyLog[] = "SSLKEYLOGFILE";
inline constexpr char MemoryTunables[] = "GLIBC_TUNABLES";
inline constexpr char RemoteDebugging[] = "QTWEBENGINE_REMOTE_DEBUGGING";
inline constexpr char ChromiumFlags[] = "QTWEBENGINE_CHROMIUM_FLAGS";

inline constexpr const char* All[] = {TlsKeyLog, MemoryTunables, RemoteDebugging, ChromiumFlags};

// "1" turns the engine's sandbox off, which the engine needs when it runs as
// root (its sandbox cannot). Whoever starts the case manager sets it for root
// only: the case manager hosts an engine itself and hands it on to the browser
// (it is not among All); the tests and the benchmarks that host an engine set it
// themselves. The scripts and the build files read this name from here.
inline constexpr char DisableSandbox[] = "QTWEBENGINE_DISABLE_SANDBOX";

// What whoever starts the browser puts in MemoryTunables: the C library takes its
// large blocks from transparent huge pages, read only at process start (the
// browser's own process hosts the engine's browser side). The build files and
// scripts read this name and value from here.
inline constexpr char HugePageTunable[] = "glibc.malloc.hugetlb=1";

} // namespace EngineVariables
