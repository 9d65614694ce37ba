#pragma once

#include "velmo_lib_export.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// Addresses of the maker's online services and other settings. Most have a
// built-in value (builtIns, which says what the programs do with it); the JSON
// object in the file named by QUORVEX_SERVICES_FILE overrides any of them (the
// offline profile points every contacted service at the local stand-in). Child
// processes inherit the variable and so see the same addresses.
class VELMO_LIB_EXPORT ServiceSettings
{
public:
    ServiceSettings() = delete;

    static constexpr const char* EnvironmentVariable = "QUORVEX_SERVICES_FILE";

    // Keys.
    static constexpr const char* DefaultDomain = "defaultDomain";        // service domain without config.json
    static constexpr const char* ContentServerPattern = "contentServer"; // "%1" is the service domain
    static constexpr const char* ConnectivityCheckUrl = "connectivityCheck";
    static constexpr const char* I2pOutproxy = "i2pOutproxy"; // default I2P outproxy (http, .i2p host)
    static constexpr const char* ImapServer = "imapServer";   // default IMAP host of mail acquisitions
    static constexpr const char* Pop3Server = "pop3Server";   // default POP3 host of mail acquisitions
    static constexpr const char* StartupDocumentTimeoutMs = "startupDocumentTimeoutMs";   // overall download bound
    static constexpr const char* DevToolsStallTimeoutMs = "devToolsStallTimeoutMs";       // engine's DevTools endpoint
    static constexpr const char* TimeStampAuthority = "timeStampAuthority";               // RFC 3161 authority URL
    static constexpr const char* OpensslProgram = "opensslProgram";                       // absolute path of openssl
    static constexpr const char* TimeStampRuntimeDirectory = "timeStampRuntimeDirectory"; // openssl.cfg, CA files
    static constexpr const char* BlockchainApiKey = "blockchainApiKey";                   // Quorvex (no built-in value)
    static constexpr const char* BlockchainApiKeyOther = "blockchainApiKeyOther"; // other app types (none built in)
    static constexpr const char* TelemetryApiKey = "telemetryApiKey";             // no built-in value
    static constexpr const char* ExtractionFreeSpaceMarginBytes = "extractionFreeSpaceMarginBytes"; // kept free
    static constexpr const char* GfixProgram = "gfixProgram";         // absolute path of Firebird's gfix
    static constexpr const char* BashProgram = "bashProgram";         // absolute path of bash (device audio script)
    static constexpr const char* AdbProgram = "adbProgram";           // absolute path of adb (mobile acquisitions)
    static constexpr const char* ExifToolProgram = "exifToolProgram"; // absolute path of exiftool (metadata)
    static constexpr const char* PythonProgram = "pythonProgram";     // absolute path of the interpreter of Generic.py
    // Absolute path of a mirrored device's audio-forwarding script; empty (the
    // built-in value) is "sndcpy.sh" in the program folder.
    static constexpr const char* AudioForwardingScript = "audioForwardingScript";
    // Folder (absolute) of the browser programs that the instance launcher starts.
    static constexpr const char* BrowserInstanceFolder = "browserInstanceFolder";
    static constexpr const char* TrafficMinimumFreeBytes = "trafficMinimumFreeBytes"; // free space the store keeps
    // Overall bound of each download from the content service at start-up.
    static constexpr const char* ContentDownloadTimeoutMs = "contentDownloadTimeoutMs";
    // Overall bound of the case viewer's version and archive downloads at case closure.
    static constexpr const char* CaseViewerDownloadTimeoutMs = "caseViewerDownloadTimeoutMs";
    // Shortest time the case manager's splash window stays, from the start of the
    // controller's construction (8,000 ms unless set).
    static constexpr const char* SplashMinimumMs = "splashMinimumMs";
    // A PEM file of certificate authorities trusted, besides the system's, for
    // service addresses on a loopback host only (the local stand-in); none built in.
    static constexpr const char* LoopbackCaFile = "loopbackCaFile";
    static constexpr const char* WiresharkSite = "wiresharkSite"; // the Wireshark project's web site
    // Web domains of the three social platforms (a host is the domain or one of its subdomains).
    static constexpr const char* SocialFacebookDomain = "socialFacebookDomain";
    static constexpr const char* SocialInstagramDomain = "socialInstagramDomain";
    static constexpr const char* SocialTiktokDomain = "socialTiktokDomain";
    static constexpr const char* SocialTelegramDomain = "socialTelegramDomain"; // its web client is a subdomain
    // Bound of one post thumbnail download of the social scraper.
    static constexpr const char* SocialThumbnailTimeoutMs = "socialThumbnailTimeoutMs";
    // Each pause of the browser's capture engine (a page settling, growing or
    // answering before the next step) divided by this whole number, 1 to 100
    // (1 unless set: the product's pauses).
    static constexpr const char* CapturePauseDivisor = "capturePauseDivisor";
    // Milliseconds that one minute of the browser's acquisition time limit lasts,
    // a whole number from 1,000 to 60,000 (60,000 unless set: real minutes).
    static constexpr const char* AcquisitionTimeMinuteMs = "acquisitionTimeMinuteMs";
    // Longest wait, in milliseconds, at the close of a web acquisition for the
    // response bodies that the engine has received but not yet handed to the
    // traffic recorder (5,000 unless set); bodies still loading are not waited for.
    static constexpr const char* CloseBodyWaitMs = "closeBodyWaitMs";
    // Longest wait, in milliseconds, for what became of the request that the
    // web engine sends by itself to take a download again after its transfer
    // ended (10,000 unless set); then that request is stopped.
    static constexpr const char* DownloadRestartWaitMs = "downloadRestartWaitMs";
    // Longest time, in milliseconds, that an attended browser window stays, once
    // its session has ended because its case manager ended, for the notice of
    // it to be read (20,000 unless set); closing the notice ends it sooner.
    static constexpr const char* ManagerEndedNoticeMs = "managerEndedNoticeMs";
    // Scheme and host of the cloud workspace's acquisition status endpoint.
    static constexpr const char* CloudStatusService = "cloudStatusService";
    // Longest wait, in milliseconds, for that endpoint's answer to a status report.
    static constexpr const char* CloudStatusTimeoutMs = "cloudStatusTimeoutMs";
    // Milliseconds that the message of an unattended run ("AUTOMATE=") which did
    // not close its case stays on screen before the case manager ends with a
    // non-zero exit code (60,000 unless set).
    static constexpr const char* AutomatedRunEndWaitMs = "automatedRunEndWaitMs";
    // Web archives searched from a web acquisition: scheme, host and optional
    // port of the Wayback Machine and of the Portuguese web archive, with the
    // latter's display name and its domain-form provider id.
    static constexpr const char* WebArchiveWayback = "webArchiveWayback";
    static constexpr const char* WebArchiveArquivo = "webArchiveArquivo";
    static constexpr const char* WebArchiveArquivoName = "webArchiveArquivoName";
    static constexpr const char* WebArchiveArquivoId = "webArchiveArquivoId";
    // Host of the messaging web client whose "K" edition (https://<host>/k/) the
    // acquisition browser refuses to open.
    static constexpr const char* UnsupportedWebClientHost = "unsupportedWebClientHost";
    // The page that the settings' expander tester opens first.
    static constexpr const char* ExpanderTestPage = "expanderTestPage";
    // HTTPS base addresses (scheme, host, optional port, no trailing slash) of the
    // outside tools' releases: the code-hosting service's release API and web site,
    // the Tor project's download page and distribution site.
    static constexpr const char* ReleaseApi = "releaseApi";
    static constexpr const char* ReleaseDownloadSite = "releaseDownloadSite";
    static constexpr const char* TorDownloadPage = "torDownloadPage";
    static constexpr const char* TorDistributionSite = "torDistributionSite";

    // Web hosts (a host name and an optional port) of the public services that
    // the text security tools build search links for: "https://", the host,
    // then the service's path.
    static constexpr const char* SecurityVirusTotalHost = "securityVirusTotalHost";
    static constexpr const char* SecurityGoogleHost = "securityGoogleHost";
    static constexpr const char* SecurityAbuseIpDbHost = "securityAbuseIpDbHost";
    static constexpr const char* SecurityUrlScanHost = "securityUrlScanHost";
    static constexpr const char* SecurityGreyNoiseHost = "securityGreyNoiseHost";
    static constexpr const char* SecurityShodanHost = "securityShodanHost";
    static constexpr const char* SecurityAlienVaultOtxHost = "securityAlienVaultOtxHost";
    static constexpr const char* SecurityHybridAnalysisHost = "securityHybridAnalysisHost";
    static constexpr const char* SecurityBrowserlingHost = "securityBrowserlingHost";

    // What the programs do with a setting's value.
    enum class Reach {
        Local,     // a number, a name or a program of this machine
        Contacted, // an outside service that the programs reach by themselves
        OnRequest, // a public site that the user opens or follows a link to, or the exit of a network the user chooses
        Compared,  // a host or domain compared with the pages the user visits, never contacted
    };
    struct BuiltIn
    {
        const char* key;
        QString value;
        Reach reach;
    };
    // Every setting that has a built-in value (the others have none).
    static const QList<BuiltIn>& builtIns();

    static QString value(const char* key);
    // The overrides read from the settings file (empty without one).
    static QJsonObject overrides();
};
