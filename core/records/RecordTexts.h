#pragma once

#include <QString>

// The English texts that the system stores in its records whatever the
// interface language: chain-of-custody descriptions and event types, the
// packet capture's failure reasons, the words and explanations of the cookie
// and TLS certificate timelines. Each is defined here once, marked for
// translation in the context of its kind, and is a row of the table through
// which the windows and the reports show a stored text (RecordTextTable.h): a
// new stored text needs its constant here (the words of why a file could not
// be stored: core/util/StoredReasons.h) and its row in RecordTexts.cpp. The
// records, the sealed files and the copies of values keep the English. Only
// constants and the one rule below: also for units that do not link the
// library. The reasons of a web archive's failed search are in WebArchiveTexts.h.

// The form of a moment that a stored text names (QDateTime::toString of the
// moment in UTC): "2027-01-02 07:34:28.827 UTC" (TimeStamp::ForCustody).
inline constexpr char StoredMomentFormat[] = "yyyy-MM-dd HH:mm:ss.zzz 'UTC'";

// A reason (a program's own words) as the end of a stored sentence: with one
// full stop, its own or an added one.
inline QString endedSentence(const QString& reason)
{
    const bool ended =
        reason.endsWith(QLatin1Char('.')) || reason.endsWith(QLatin1Char('!')) || reason.endsWith(QLatin1Char('?'));
    return ended ? reason : reason + QLatin1Char('.');
}

// Words that stand in stored texts of several kinds.
namespace StoredWord {
inline constexpr char Context[] = "StoredWord";
inline constexpr const char* True = QT_TRANSLATE_NOOP("StoredWord", "true");
inline constexpr const char* False = QT_TRANSLATE_NOOP("StoredWord", "false");
inline constexpr const char* Yes = QT_TRANSLATE_NOOP("StoredWord", "Yes");
inline constexpr const char* No = QT_TRANSLATE_NOOP("StoredWord", "No");
inline constexpr const char* Enabled = QT_TRANSLATE_NOOP("StoredWord", "Enabled");
inline constexpr const char* Disabled = QT_TRANSLATE_NOOP("StoredWord", "Disabled");
inline constexpr const char* Default = QT_TRANSLATE_NOOP("StoredWord", "Default");
inline constexpr const char* Unknown = QT_TRANSLATE_NOOP("StoredWord", "UNKNOWN");
} // namespace StoredWord

// The stored names of the acquisition types (Acquisition::typeName).
namespace AcquisitionTypeText {
inline constexpr char Context[] = "Acquisition";
inline constexpr const char* Web = QT_TRANSLATE_NOOP("Acquisition", "Web Acquisition");
inline constexpr const char* Mobile = QT_TRANSLATE_NOOP("Acquisition", "Mobile Acquisition");
inline constexpr const char* Mail = QT_TRANSLATE_NOOP("Acquisition", "Mail Acquisition");
inline constexpr const char* Screen = QT_TRANSLATE_NOOP("Acquisition", "Screen Acquisition");
inline constexpr const char* FullScreen = QT_TRANSLATE_NOOP("Acquisition", "Full Screen Acquisition");
inline constexpr const char* RegionScreen = QT_TRANSLATE_NOOP("Acquisition", "Region Screen Acquisition");
inline constexpr const char* AppWindow = QT_TRANSLATE_NOOP("Acquisition", "App Window Acquisition");
} // namespace AcquisitionTypeText

// The stored name of an acquisition of a batch of addresses: the web form puts
// its prefix before the name it was given ("[bulk] Shop").
namespace AcquisitionNameText {
inline constexpr char Context[] = "AcquisitionName";
inline constexpr char BatchPrefix[] = "[bulk] ";
//: A batch acquisition's name: "bulk" marks an acquisition of a batch of addresses; %1 is the name it was given.
inline constexpr const char* Batch = QT_TRANSLATE_NOOP("AcquisitionName", "[bulk] %1");
} // namespace AcquisitionNameText

// Chain-of-custody descriptions. %n stand for stored values; where a value is
// a stored text of its own, its row says so.
namespace CustodyText {
inline constexpr char Context[] = "CustodyEvent";

// The session's start and its header.
//: %1 is the investigator's first name and surname.
inline constexpr const char* Welcome = QT_TRANSLATE_NOOP("CustodyEvent", "Welcome %1!");
inline constexpr const char* Version = QT_TRANSLATE_NOOP("CustodyEvent", "Quorvex Version: %1");
//: %1 is the device's serial number, %2 the reason.
inline constexpr const char* MirroringEnded =
    QT_TRANSLATE_NOOP("CustodyEvent", "Device mirroring of %1 ended: the device sent no valid control message (%2)");
//: %1 is the chosen action ("Accept all", "Reject all" or "Disabled").
inline constexpr const char* CookieConsent = QT_TRANSLATE_NOOP(
    "CustodyEvent", "Automatic cookie consent: %1; search timeout: 5 seconds; scope: acquisition domain");
inline constexpr const char* AcceptAll = QT_TRANSLATE_NOOP("CustodyEvent", "Accept all");
inline constexpr const char* RejectAll = QT_TRANSLATE_NOOP("CustodyEvent", "Reject all");
inline constexpr const char* RecordingStarted = QT_TRANSLATE_NOOP("CustodyEvent", "Recording Started");
inline constexpr const char* RecordingEnded = QT_TRANSLATE_NOOP("CustodyEvent", "Recording Ended");
inline constexpr const char* RecordingStartFailed = QT_TRANSLATE_NOOP("CustodyEvent", "Recording Start failed");
//: %1 is the device's serial number.
inline constexpr const char* DeviceConnected = QT_TRANSLATE_NOOP("CustodyEvent", "Device %1 connected");
inline constexpr const char* AcquisitionId = QT_TRANSLATE_NOOP("CustodyEvent", "Acquisition ID: %1");
inline constexpr const char* AcquisitionName = QT_TRANSLATE_NOOP("CustodyEvent", "Acquisition Name: %1");
inline constexpr const char* AcquisitionType = QT_TRANSLATE_NOOP("CustodyEvent", "Acquisition Type: %1");
//: %1 is a program's name, %2 its window's title.
inline constexpr const char* ScreenWindow = QT_TRANSLATE_NOOP("CustodyEvent", "Process: %1; Window title: %2");
//: %1 is the monitor's name, %2 its resolution ("1920x1080").
inline constexpr const char* ScreenMonitor = QT_TRANSLATE_NOOP("CustodyEvent", "Monitor: %1; Resolution: %2 px");
//: %1 is the monitor's name, %2 its resolution ("1920 x 1080"); %3 and %4 are
//: the recorded region's width and height, %5 and %6 the place of its top-left
//: corner, in pixels from the monitor's top-left corner.
inline constexpr const char* ScreenRegion = QT_TRANSLATE_NOOP(
    "CustodyEvent", "Monitor: %1; Resolution: %2 px; Region: %3 x %4 px, its top-left corner at %5, %6 px");
//: %1 is the investigator's first name and surname.
inline constexpr const char* Investigator = QT_TRANSLATE_NOOP("CustodyEvent", "Investigator: %1");
inline constexpr const char* Tor = QT_TRANSLATE_NOOP("CustodyEvent", "TOR: %1");
//: %1 is "Tor", "I2P", the proxy's address or "Disabled".
inline constexpr const char* Proxy = QT_TRANSLATE_NOOP("CustodyEvent", "Proxy: %1");
inline constexpr const char* StartedAt = QT_TRANSLATE_NOOP("CustodyEvent", "Started At: %1");
inline constexpr const char* UserAgent = QT_TRANSLATE_NOOP("CustodyEvent", "User Agent: %1");
inline constexpr const char* ContentLanguage = QT_TRANSLATE_NOOP("CustodyEvent", "Content Language: %1");
inline constexpr const char* SecureDownload =
    QT_TRANSLATE_NOOP("CustodyEvent", "Secure download (manual downloads only): %1");
inline constexpr const char* VideoRecording = QT_TRANSLATE_NOOP("CustodyEvent", "Video Recording: %1");
inline constexpr const char* SystemTraffic =
    QT_TRANSLATE_NOOP("CustodyEvent", "System Network Traffic Dump (PCAP): %1");
inline constexpr const char* ApplicationTraffic =
    QT_TRANSLATE_NOOP("CustodyEvent", "Application Network Traffic Dump (HAR): %1");
inline constexpr const char* NetLog = QT_TRANSLATE_NOOP("CustodyEvent", "Chromium Network Audit (NetLog): %1");
inline constexpr const char* RealtimeTimestamp = QT_TRANSLATE_NOOP("CustodyEvent", "Realtime Evidence Timestamp: %1");
inline constexpr const char* ReportsOnline = QT_TRANSLATE_NOOP("CustodyEvent", "Save each Evidence Report Online: %1");
inline constexpr const char* AutomaticTests = QT_TRANSLATE_NOOP("CustodyEvent", "Automatic Tests: %1");
inline constexpr const char* FetchWhois = QT_TRANSLATE_NOOP("CustodyEvent", "Fetch WHOIS Data: %1");
inline constexpr const char* SaveSystemInfo = QT_TRANSLATE_NOOP("CustodyEvent", "Save System Info: %1");
inline constexpr const char* SaveCertificates = QT_TRANSLATE_NOOP("CustodyEvent", "Save Certificates: %1");
inline constexpr const char* CertificateTimeline = QT_TRANSLATE_NOOP("CustodyEvent", "TLS certificate timeline: %1");
inline constexpr const char* AdvancedResources = QT_TRANSLATE_NOOP("CustodyEvent", "Advanced Resources Collection: %1");
inline constexpr const char* AdvancedCookies = QT_TRANSLATE_NOOP("CustodyEvent", "Advanced Cookies Collection: %1");
// The options of a batch run, as its case names them.
inline constexpr const char* BatchDumpImages = QT_TRANSLATE_NOOP("CustodyEvent", "Dump Images: %1");
inline constexpr const char* BatchDownloadVideo = QT_TRANSLATE_NOOP("CustodyEvent", "Download Video: %1");
// The five above as earlier sessions wrote them, without the colon: the
// chains of custody of their acquisitions hold them.
inline constexpr const char* SaveSystemInfoUncoloned = QT_TRANSLATE_NOOP("CustodyEvent", "Save System Info %1");
inline constexpr const char* SaveCertificatesUncoloned = QT_TRANSLATE_NOOP("CustodyEvent", "Save Certificates %1");
inline constexpr const char* CertificateTimelineUncoloned =
    QT_TRANSLATE_NOOP("CustodyEvent", "TLS certificate timeline %1");
inline constexpr const char* AdvancedResourcesUncoloned =
    QT_TRANSLATE_NOOP("CustodyEvent", "Advanced Resources Collection %1");
inline constexpr const char* AdvancedCookiesUncoloned =
    QT_TRANSLATE_NOOP("CustodyEvent", "Advanced Cookies Collection %1");
// The online reports' row as earlier sessions wrote it, with the option's name
// in other letter case.
inline constexpr const char* ReportsOnlineEarlier =
    QT_TRANSLATE_NOOP("CustodyEvent", "Save Each Evidence Report Online: %1");
//: %1 is the mode ("System", "Secure With Fallback" or "Secure Only") and its servers, one a line.
inline constexpr const char* DnsOverHttps = QT_TRANSLATE_NOOP("CustodyEvent", "DNS Over HTTPS: %1");
inline constexpr const char* DnsSystem = QT_TRANSLATE_NOOP("CustodyEvent", "System");
inline constexpr const char* DnsSecureWithFallback = QT_TRANSLATE_NOOP("CustodyEvent", "Secure With Fallback");
inline constexpr const char* DnsSecureOnly = QT_TRANSLATE_NOOP("CustodyEvent", "Secure Only");
//: A secure DNS mode followed by its servers; %1 is the line break and the servers.
inline constexpr const char* DnsSecureWithFallbackServers =
    QT_TRANSLATE_NOOP("CustodyEvent", "Secure With Fallback\n%1");
//: A secure DNS mode followed by its servers; %1 is the line break and the servers.
inline constexpr const char* DnsSecureOnlyServers = QT_TRANSLATE_NOOP("CustodyEvent", "Secure Only\n%1");
//: %1 is the country, %2 the public IP address.
inline constexpr const char* ExitCountry = QT_TRANSLATE_NOOP("CustodyEvent", "Exit Country: %1: %2");

// Navigation and the user's actions.
inline constexpr const char* UserNavigated = QT_TRANSLATE_NOOP("CustodyEvent", "User navigated to page");
inline constexpr const char* BrowserNavigation = QT_TRANSLATE_NOOP("CustodyEvent", "Browser Navigation Requested");
inline constexpr const char* PageLoadSucceeded = QT_TRANSLATE_NOOP("CustodyEvent", "Page load succeeded");
//: %1 is the engine's error ("net::ERR_CERT_AUTHORITY_INVALID (-202)").
inline constexpr const char* PageLoadRefused =
    QT_TRANSLATE_NOOP("CustodyEvent", "Page load refused for its certificate: %1");
//: %1 is the engine's error, or "HTTP status 404".
inline constexpr const char* PageLoadFailed = QT_TRANSLATE_NOOP("CustodyEvent", "Page load failed: %1");
//: %1 is the HTTP status code.
inline constexpr const char* HttpStatus = QT_TRANSLATE_NOOP("CustodyEvent", "HTTP status %1");

// The opening of a tab. %1 is the address of the page that opened it, or "none".
inline constexpr const char* TabOpenedByLink = QT_TRANSLATE_NOOP("CustodyEvent", "Tab opened by a link; opener: %1");
inline constexpr const char* TabOpenedByScript =
    QT_TRANSLATE_NOOP("CustodyEvent", "Tab opened by the page's script; opener: %1");
inline constexpr const char* TabOpenedByPage =
    QT_TRANSLATE_NOOP("CustodyEvent", "Tab opened by the page, by a link or its script; opener: %1");
inline constexpr const char* TabOpenedFromLinkMenu =
    QT_TRANSLATE_NOOP("CustodyEvent", "Tab opened by the user from a link's menu; opener: %1");
inline constexpr const char* TabOpenedByUser = QT_TRANSLATE_NOOP("CustodyEvent", "Tab opened by the user");
inline constexpr const char* TabClosedItself =
    QT_TRANSLATE_NOOP("CustodyEvent", "Tab closed by itself: it only carried a download; opener: %1");
//: Stands for the opener of a tab that no page opened.
inline constexpr const char* NoOpener = QT_TRANSLATE_NOOP("CustodyEvent", "none");
inline constexpr const char* AgentChanged = QT_TRANSLATE_NOOP("CustodyEvent", "User agent changed");
inline constexpr const char* AgentChangedSplit = QT_TRANSLATE_NOOP("CustodyEvent", "User agent changed (Split)");
//: %1 is the requested action, %2 the rule, %3 the page's control.
inline constexpr const char* CookieConsentClick =
    QT_TRANSLATE_NOOP("CustodyEvent", "Automatic cookie consent click; requested action: %1; rule: %2; control: %3");
//: %1 is "Element" or "Page"; %2 to %6 and %8 are "Yes" or "No"; %7 is the direction.
inline constexpr const char* AutoscrollOptions = QT_TRANSLATE_NOOP(
    "CustodyEvent", "Autoscroll options selected: Mode: %1; Scroll only: %2; Page shots: %3; Source code: %4; "
                    "Expand comments/replies: %5; Download documents: %6; Scroll direction: %7; Close acquisition "
                    "when done: %8");
inline constexpr const char* ScrollElement = QT_TRANSLATE_NOOP("CustodyEvent", "Element");
inline constexpr const char* ScrollPage = QT_TRANSLATE_NOOP("CustodyEvent", "Page");
inline constexpr const char* ScrollSmart = QT_TRANSLATE_NOOP("CustodyEvent", "Smart");
inline constexpr const char* ScrollDown = QT_TRANSLATE_NOOP("CustodyEvent", "Down");
inline constexpr const char* ScrollUp = QT_TRANSLATE_NOOP("CustodyEvent", "Up");
//: A scroll direction of no known kind; %1 is its number.
inline constexpr const char* ScrollUnknown = QT_TRANSLATE_NOOP("CustodyEvent", "Unknown (%1)");
inline constexpr const char* PressedScreenshot = QT_TRANSLATE_NOOP("CustodyEvent", "User pressed Screenshot");
inline constexpr const char* PressedManualScreenshot =
    QT_TRANSLATE_NOOP("CustodyEvent", "User pressed Manual Screenshot");
inline constexpr const char* PressedPageshot = QT_TRANSLATE_NOOP("CustodyEvent", "User pressed Pageshot");
inline constexpr const char* PressedDownload = QT_TRANSLATE_NOOP("CustodyEvent", "User pressed Download");
inline constexpr const char* PressedPageAutoscroll = QT_TRANSLATE_NOOP("CustodyEvent", "User pressed Page Auto-scroll");
inline constexpr const char* PressedFrameAutoscroll =
    QT_TRANSLATE_NOOP("CustodyEvent", "User pressed Frame Auto-scroll");
inline constexpr const char* PressedCrawler = QT_TRANSLATE_NOOP("CustodyEvent", "User pressed Web Crawler");
inline constexpr const char* PressedGoToUrl = QT_TRANSLATE_NOOP("CustodyEvent", "User pressed Go To URL");
inline constexpr const char* PressedChangeAgent = QT_TRANSLATE_NOOP("CustodyEvent", "User pressed Change UA");
inline constexpr const char* PressedBack = QT_TRANSLATE_NOOP("CustodyEvent", "User pressed Back");
inline constexpr const char* PressedForward = QT_TRANSLATE_NOOP("CustodyEvent", "User pressed Forward");
//: %1 is the support request's title.
inline constexpr const char* PressedSupport = QT_TRANSLATE_NOOP("CustodyEvent", "User pressed Support %1");
inline constexpr const char* PressedStop = QT_TRANSLATE_NOOP("CustodyEvent", "User pressed Stop Acquisition");
//: Stored with a blank at its end.
inline constexpr const char* PressedDownloadVideo = QT_TRANSLATE_NOOP("CustodyEvent", "User pressed download video ");
//: Stored with a blank at its end.
inline constexpr const char* PressedCheckVideo = QT_TRANSLATE_NOOP("CustodyEvent", "User pressed check video ");
//: %1 and %2 are the ends of the searched period.
inline constexpr const char* PressedMailSearch = QT_TRANSLATE_NOOP("CustodyEvent", "User pressed Search %1 - %2");
inline constexpr const char* AutoscrollInterrupted =
    QT_TRANSLATE_NOOP("CustodyEvent", "Autoscroll interrupted by the user");
inline constexpr const char* CrawlerInterrupted = QT_TRANSLATE_NOOP("CustodyEvent", "Crawler interrupted by the user");
inline constexpr const char* MailLoadingCanceled =
    QT_TRANSLATE_NOOP("CustodyEvent", "Mail loading canceled by the user");
inline constexpr const char* MailDownloadInterrupted =
    QT_TRANSLATE_NOOP("CustodyEvent", "Mail download interrupted by the user");
inline constexpr const char* OpenedWebArchive = QT_TRANSLATE_NOOP("CustodyEvent", "User opened Web Archive");
inline constexpr const char* OpenedInformation =
    QT_TRANSLATE_NOOP("CustodyEvent", "User opened Acquisition Information");
//: %1 describes the snapshot.
inline constexpr const char* OpenedSnapshot =
    QT_TRANSLATE_NOOP("CustodyEvent", "User opened an archived snapshot | %1");
//: %1 describes the snapshot.
inline constexpr const char* ComparedSnapshot =
    QT_TRANSLATE_NOOP("CustodyEvent", "User compared the current page with an archived snapshot | %1");
//: %1 is the web archive, %2 the address, %3 the capture's time with its zone, %4 the replay's address.
inline constexpr const char* Snapshot =
    QT_TRANSLATE_NOOP("CustodyEvent", "Provider: %1 | Original URL: %2 | Capture: %3 | Replay URL: %4");
// The snapshot as earlier sessions wrote it, the zone in the label.
//: %1 is the web archive, %2 the address, %3 the capture's time, %4 the replay's address.
inline constexpr const char* SnapshotEarlier =
    QT_TRANSLATE_NOOP("CustodyEvent", "Provider: %1 | Original URL: %2 | Capture UTC: %3 | Replay URL: %4");
//: %1 is the web archive; %2 describes the search.
inline constexpr const char* SearchedArchive = QT_TRANSLATE_NOOP("CustodyEvent", "User searched %1 | %2");
//: %1 is the web archive, %2 the address, %3 and %4 the ends of the period.
inline constexpr const char* ArchiveSearch =
    QT_TRANSLATE_NOOP("CustodyEvent", "Provider: %1 | Original URL: %2 | From UTC: %3 | To UTC: %4");
// What the web archive answered to a search (or to the next page of its
// captures): how many captures are listed, or why it failed (a text of
// WebArchiveTexts.h).
//: %1 is the web archive, %2 the address, %3 the number of captures listed.
inline constexpr const char* ArchiveSearchAnswered = QT_TRANSLATE_NOOP(
    "CustodyEvent", "Web archive search answered | Provider: %1 | Original URL: %2 | Captures listed: %3");
//: %1 is the web archive, %2 the address, %3 the reason.
inline constexpr const char* ArchiveSearchFailed =
    QT_TRANSLATE_NOOP("CustodyEvent", "Web archive search failed | Provider: %1 | Original URL: %2 | Reason: %3");
// The course of a web crawl: its start with its mode, each page it captured
// as an evidence of its own, its end with the pages it captured and why it
// ended.
inline constexpr const char* CrawlModeLinks = QT_TRANSLATE_NOOP("CustodyEvent", "Crawler");
inline constexpr const char* CrawlModeMultipage = QT_TRANSLATE_NOOP("CustodyEvent", "Multipage Sites Crawler");
inline constexpr const char* CrawlModeProducts = QT_TRANSLATE_NOOP("CustodyEvent", "Multipage Products Sites Crawler");
//: %1 is the crawl's mode ("Crawler"), %2 the start page, %3 the number of the
//: start page's links of the same site that the crawl is to visit.
inline constexpr const char* CrawlStarted = QT_TRANSLATE_NOOP(
    "CustodyEvent", "Web crawl started: mode: %1; start page: %2; links of the same site to visit: %3");
//: %1 is the crawl's mode, %2 the start page, %3 the class list and %4 the
//: text of the page's element that leads to the next page.
inline constexpr const char* CrawlStartedClicking = QT_TRANSLATE_NOOP(
    "CustodyEvent", "Web crawl started: mode: %1; start page: %2; next-page element: class \"%3\", text \"%4\"");
// After "User pressed Web Crawler", a crawl that did not begin, and why.
//: %1 is why (one of the texts that follow).
inline constexpr const char* CrawlNotStarted = QT_TRANSLATE_NOOP("CustodyEvent", "Web crawl not started: %1");
//: Stands for %1 of "Web crawl not started: ...".
inline constexpr const char* CrawlNothingPicked =
    QT_TRANSLATE_NOOP("CustodyEvent", "no element with a class to click was found under the mouse pointer.");
//: Stands for %1 of "Web crawl not started: ...".
inline constexpr const char* CrawlOptionsCancelled =
    QT_TRANSLATE_NOOP("CustodyEvent", "the crawler options were cancelled.");
//: Stands for %1 of "Web crawl not started: ...".
inline constexpr const char* CrawlOptionsUnavailable =
    QT_TRANSLATE_NOOP("CustodyEvent", "the crawler options could not be opened.");
//: Stands for %1 of "Web crawl not started: ...".
inline constexpr const char* CrawlCommentCancelled =
    QT_TRANSLATE_NOOP("CustodyEvent", "the evidence comment was cancelled.");
//: Stands for %1 of "Web crawl not started: ...".
inline constexpr const char* CrawlNoPage = QT_TRANSLATE_NOOP("CustodyEvent", "no page was open.");
//: Stands for %1 of "Web crawl not started: ...".
inline constexpr const char* CrawlOtherCapture = QT_TRANSLATE_NOOP("CustodyEvent", "another capture began meanwhile.");
//: %1 is the page's number in the crawl, %2 the crawl's mode, %3 the evidence's id.
inline constexpr const char* CrawlPageTaken =
    QT_TRANSLATE_NOOP("CustodyEvent", "Web crawl page %1 (%2) captured as evidence %3");
//: %1 is the crawl's mode, %2 the number of pages it captured, %3 how it ended
//: (one of the texts that follow).
inline constexpr const char* CrawlEnded =
    QT_TRANSLATE_NOOP("CustodyEvent", "Web crawl ended: mode: %1; pages captured: %2; %3");
//: Stands for %3 of "Web crawl ended: ...".
inline constexpr const char* CrawlNothingLeft = QT_TRANSLATE_NOOP("CustodyEvent", "no page was left to visit.");
//: Stands for %3 of "Web crawl ended: ...".
inline constexpr const char* CrawlNoNextPage = QT_TRANSLATE_NOOP("CustodyEvent", "no further page was found.");
//: Stands for %3 of "Web crawl ended: ...". %1 is the page's address, %2 a number of seconds.
inline constexpr const char* CrawlPageDidNotLoad = QT_TRANSLATE_NOOP(
    "CustodyEvent", "it ended early: the page %1 did not load within %2 seconds; the pages after it were not visited.");
//: Stands for %3 of "Web crawl ended: ...".
inline constexpr const char* CrawlStoppedByUser =
    QT_TRANSLATE_NOOP("CustodyEvent", "it was stopped by the user; the pages after it were not visited.");
//: Stands for %3 of "Web crawl ended: ...". %1 is the page's address, %2 the reason.
inline constexpr const char* CrawlPageNotCaptured = QT_TRANSLATE_NOOP(
    "CustodyEvent", "it ended early: the page %1 could not be captured (%2); the pages after it were not visited.");
//: Stands for %3 of "Web crawl ended: ...".
inline constexpr const char* CrawlSessionEnded =
    QT_TRANSLATE_NOOP("CustodyEvent", "it ended early: the session ended; the pages after it were not visited.");
// The stop of a crawl on a page it could not capture, as earlier sessions
// recorded it.
//: %1 is the address of the page, %2 the reason.
inline constexpr const char* CrawlStopped =
    QT_TRANSLATE_NOOP("CustodyEvent", "Crawl stopped: the page %1 could not be captured (%2)");
//: %1 is the file's address.
inline constexpr const char* CrawlerSkippedDownload =
    QT_TRANSLATE_NOOP("CustodyEvent", "Crawler skipped file download: %1");
inline constexpr const char* ZoomReset =
    QT_TRANSLATE_NOOP("CustodyEvent", "Browser zoom reset to 100% before page capture");

// Evidence.
inline constexpr const char* ScreenshotTaken = QT_TRANSLATE_NOOP("CustodyEvent", "ScreenShot taken (PNG)");
inline constexpr const char* PageshotTaken = QT_TRANSLATE_NOOP("CustodyEvent", "PageShot taken (PNG)");
// A picture that the investigator took of the engine's error page, shown for
// an address whose load failed: it keeps the picture, and its row says so.
//: %1 is what was taken ("ScreenShot taken (PNG)", "PageShot taken (PNG)"), %2
//: the page's address, %3 the engine's reason with its full stop
//: ("net::ERR_CERT_AUTHORITY_INVALID (-202).").
inline constexpr const char* ErrorPageTaken =
    QT_TRANSLATE_NOOP("CustodyEvent", "%1 of the engine's error page for %2: the page did not load: %3");
// Whether a stored description is a row of ErrorPageTaken.
inline bool isErrorPageTaken(const QString& description)
{
    return description.contains(QLatin1String(" of the engine's error page for ")) &&
           description.contains(QLatin1String(": the page did not load: "));
}
// The page source and the MHTML archive of a capture of the engine's error
// page: their files hold that page, and their rows say so.
//: %1 is the page's address, %2 the engine's reason with its full stop.
inline constexpr const char* ErrorPageSourceSaved = QT_TRANSLATE_NOOP(
    "CustodyEvent", "Page source saved: its file holds the engine's error page for %1: the page did not load: %2");
//: %1 is the page's address, %2 the engine's reason with its full stop.
inline constexpr const char* ErrorPageArchiveSaved =
    QT_TRANSLATE_NOOP("CustodyEvent", "Page source saved as MHTML: its file holds the engine's error page for %1: the "
                                      "page did not load: %2");
inline constexpr const char* PageSourceSaved = QT_TRANSLATE_NOOP("CustodyEvent", "Page source saved");
inline constexpr const char* PageSourceMhtml = QT_TRANSLATE_NOOP("CustodyEvent", "Page source saved as MHTML");
inline constexpr const char* PageSourceServed =
    QT_TRANSLATE_NOOP("CustodyEvent", "Page source saved as the served document");
inline constexpr const char* SummarySaved = QT_TRANSLATE_NOOP("CustodyEvent", "Evidence summary saved (JSON)");
inline constexpr const char* NoDiskSpace =
    QT_TRANSLATE_NOOP("CustodyEvent", "Evidence cancelled - Error not enough Disk Space");
inline constexpr const char* VideoDownloaded = QT_TRANSLATE_NOOP("CustodyEvent", "Video downloaded");
inline constexpr const char* NoVideo =
    QT_TRANSLATE_NOOP("CustodyEvent", "Video evidence failed: no video was downloaded.");
inline constexpr const char* DownloadAsEvidence = QT_TRANSLATE_NOOP("CustodyEvent", "Download as part of evidence");
inline constexpr const char* FileDownload = QT_TRANSLATE_NOOP("CustodyEvent", "File Download");
inline constexpr const char* DownloadWithoutPage = QT_TRANSLATE_NOOP(
    "CustodyEvent", "No page was shown with the download: it came in a new tab that showed none and was opened by no "
                    "page still shown; the picture is of that tab");
//: %1 is the address of the download's window.
inline constexpr const char* DownloadUnobserved = QT_TRANSLATE_NOOP(
    "CustodyEvent",
    "Page archive and source not saved: the window of the download (%1) is not observed by the capture");
inline constexpr const char* MailDownloaded = QT_TRANSLATE_NOOP("CustodyEvent", "Mail downloaded");
//: %1 is the mail's number on the server, %2 its subject, %3 the reason.
inline constexpr const char* MailNotAcquired =
    QT_TRANSLATE_NOOP("CustodyEvent", "Mail not acquired: Email Server ID: %1 Email Subject: %2 Reason: %3");
//: %1 of %2 marked mails.
inline constexpr const char* MailDownloadEnded =
    QT_TRANSLATE_NOOP("CustodyEvent", "Mail download ended: %1 of %2 marked mails not acquired");
//: %1 is the protocol ("IMAP", "POP3"), %2 the server's address and port ("127.0.0.1:993").
inline constexpr const char* MailLoggedIn = QT_TRANSLATE_NOOP("CustodyEvent", "Logged in to %1 %2");
//: %1 is the protocol and the server's address ("IMAP 127.0.0.1:993"), %2 why the server refused the login, %3
//: the server's answer as sent.
inline constexpr const char* MailLoginRefused =
    QT_TRANSLATE_NOOP("CustodyEvent", "Mail login to %1 refused: %2 The server answered: %3");
//: %1 is the protocol and the server's address ("IMAP 127.0.0.1:993"), %2 the reason.
inline constexpr const char* MailConnectionFailed =
    QT_TRANSLATE_NOOP("CustodyEvent", "Mail connection to %1 failed: %2");
//: %1 is the protocol and the server's address ("IMAP 127.0.0.1:993"), %2 the reason.
inline constexpr const char* MailSearchFailed = QT_TRANSLATE_NOOP("CustodyEvent", "Mail search on %1 failed: %2");
// A download that lost its server: told once, with how many of the marked
// mails were not acquired; the mails after it are not asked for.
//: %1 is the protocol and the server's address ("IMAP 127.0.0.1:993"), %2 of %3 marked mails, %4 why the
//: connection ended.
inline constexpr const char* MailDownloadLost =
    QT_TRANSLATE_NOOP("CustodyEvent", "Mail download from %1 ended early, %2 of %3 marked mails not acquired: %4");
//: %1 is the protocol and the server's address ("IMAP 127.0.0.1:993"), %2 of %3 marked mails, %4 the sentence
//: of why the server refused the login, %5 the server's answer as sent.
inline constexpr const char* MailDownloadRefused = QT_TRANSLATE_NOOP(
    "CustodyEvent",
    "Mail download from %1 ended early, %2 of %3 marked mails not acquired: %4 The server answered: %5");
// The same in the words of earlier sessions, whose records keep them.
inline constexpr const char* MailDownloadRefusedEarlier =
    QT_TRANSLATE_NOOP("CustodyEvent", "Mail download from %1 ended early, %2 of %3 marked mails not acquired: the "
                                      "server refused the login: %4 The server answered: %5");
// A download that acquired mails which earlier downloads of the acquisition
// had not: the earlier notes stay as they were, this one tells what changed.
//: %1 is the protocol and the server's address ("IMAP 127.0.0.1:993"), %2 the moment of the download's end,
//: %3 of the %4 mails, %5 the number of those still not acquired.
inline constexpr const char* MailAcquiredLater =
    QT_TRANSLATE_NOOP("CustodyEvent", "Mail download from %1 at %2 acquired %3 of the %4 mails that earlier downloads "
                                      "had not acquired; %5 still not acquired.");
// The same as earlier sessions wrote it, without its full stop.
//: %1 is the protocol and the server's address ("IMAP 127.0.0.1:993"), %2 the moment of the download's end,
//: %3 of the %4 mails, %5 the number of those still not acquired.
inline constexpr const char* MailAcquiredLaterEarlier =
    QT_TRANSLATE_NOOP("CustodyEvent", "Mail download from %1 at %2 acquired %3 of the %4 mails that earlier downloads "
                                      "had not acquired; %5 still not acquired");
// Why a marked mail was not asked for (the reason of "Mail not acquired").
inline constexpr const char* MailNotAskedStopped =
    QT_TRANSLATE_NOOP("CustodyEvent", "The download was stopped before it.");
inline constexpr const char* MailNotAskedEnded = QT_TRANSLATE_NOOP("CustodyEvent", "The download ended early.");
// A marked mail that the session's end left without its evidence: the one
// under way (its fetch stopped) and those after it; and the same as the end
// of the download ("Mail download from %1 ended early, ...: %4"), with what
// ended the session where that came from outside or was the window's close.
inline constexpr const char* MailSessionEnded =
    QT_TRANSLATE_NOOP("CustodyEvent", "The session ended before the mail was downloaded.");
//: %1 is what ended the session, in the words listed for "the session ended before the whole file arrived; cause: %1".
inline constexpr const char* MailSessionEndedBy =
    QT_TRANSLATE_NOOP("CustodyEvent", "The session ended before the mail was downloaded; cause: %1.");
inline constexpr const char* MailDownloadSessionEnded =
    QT_TRANSLATE_NOOP("CustodyEvent", "The session ended before the mails were downloaded.");
//: %1 is what ended the session, in the words listed for "the session ended before the whole file arrived; cause: %1".
inline constexpr const char* MailDownloadSessionEndedBy =
    QT_TRANSLATE_NOOP("CustodyEvent", "The session ended before the mails were downloaded; cause: %1.");
//: %1 is the end of the searched period, %2 its start.
inline constexpr const char* PressedMailSearchPeriod =
    QT_TRANSLATE_NOOP("CustodyEvent", "User pressed Search End Date: %1 - Start Date: %2");
inline constexpr const char* HashListSaved = QT_TRANSLATE_NOOP("CustodyEvent", "Evidence hash list saved");
inline constexpr const char* ArchiveSaved = QT_TRANSLATE_NOOP("CustodyEvent", "Evidence archive saved");
inline constexpr const char* LocalReportPdf = QT_TRANSLATE_NOOP("CustodyEvent", "Local evidence report saved (PDF)");
inline constexpr const char* LocalReportJson = QT_TRANSLATE_NOOP("CustodyEvent", "Local evidence report saved (JSON)");
inline constexpr const char* ReportPdf = QT_TRANSLATE_NOOP("CustodyEvent", "Evidence report saved (PDF)");
inline constexpr const char* ReportJson = QT_TRANSLATE_NOOP("CustodyEvent", "Evidence report saved (JSON)");
//: %1 is the report service's reason.
inline constexpr const char* ReportMissing =
    QT_TRANSLATE_NOOP("CustodyEvent", "Evidence report missing (PDF): the report service could not make it: %1");
inline constexpr const char* NoReportFile = QT_TRANSLATE_NOOP("CustodyEvent", "no report file");
inline constexpr const char* ArchiveSummarySaved =
    QT_TRANSLATE_NOOP("CustodyEvent", "Evidence archive summary saved (JSON)");
inline constexpr const char* Timestamped = QT_TRANSLATE_NOOP("CustodyEvent", "Evidence timestamped");
inline constexpr const char* PackageSaved = QT_TRANSLATE_NOOP("CustodyEvent", "Evidence package saved");
inline constexpr const char* WhoisSaved = QT_TRANSLATE_NOOP("CustodyEvent", "WhoIs saved");
inline constexpr const char* RobotsSaved = QT_TRANSLATE_NOOP("CustodyEvent", "Robots saved");
inline constexpr const char* SitemapSaved = QT_TRANSLATE_NOOP("CustodyEvent", "SiteMap saved");
// A later evidence of a site takes what an earlier one was answered, and says
// when that answer came.
//: %1 is the time of the answer.
inline constexpr const char* WhoisSavedEarlier = QT_TRANSLATE_NOOP("CustodyEvent", "WhoIs saved (answered at %1)");
//: %1 is the time of the answer.
inline constexpr const char* RobotsSavedEarlier = QT_TRANSLATE_NOOP("CustodyEvent", "Robots saved (answered at %1)");
//: %1 is the time of the answer.
inline constexpr const char* SitemapSavedEarlier = QT_TRANSLATE_NOOP("CustodyEvent", "SiteMap saved (answered at %1)");
//: %1 is the site's answer ("HTTP status 404"), %2 its time.
inline constexpr const char* RobotsNoneEarlier =
    QT_TRANSLATE_NOOP("CustodyEvent", "Robots not saved: the site has none (%1, answered at %2)");
//: %1 is the site's answer ("HTTP status 404"), %2 its time.
inline constexpr const char* SitemapNoneEarlier =
    QT_TRANSLATE_NOOP("CustodyEvent", "SiteMap not saved: the site has none (%1, answered at %2)");
// A site without a robots file or sitemap, and one whose file could not be had.
//: %1 is the site's answer ("HTTP status 404").
inline constexpr const char* RobotsNone = QT_TRANSLATE_NOOP("CustodyEvent", "Robots not saved: the site has none (%1)");
//: %1 is why: "HTTP status 503", no answer in time, a network error.
inline constexpr const char* RobotsNotFetched = QT_TRANSLATE_NOOP("CustodyEvent", "Robots not saved: %1");
//: %1 is the site's answer ("HTTP status 404").
inline constexpr const char* SitemapNone =
    QT_TRANSLATE_NOOP("CustodyEvent", "SiteMap not saved: the site has none (%1)");
//: %1 is why: "HTTP status 503", no answer in time, a network error.
inline constexpr const char* SitemapNotFetched = QT_TRANSLATE_NOOP("CustodyEvent", "SiteMap not saved: %1");
// The three robots rows above as earlier sessions wrote them, naming the
// robots file otherwise than its saved row: their chains of custody hold them.
//: %1 is the site's answer ("HTTP status 404"), %2 its time.
inline constexpr const char* RobotsNoneEarlierFileWorded =
    QT_TRANSLATE_NOOP("CustodyEvent", "Robots file not saved: the site has none (%1, answered at %2)");
//: %1 is the site's answer ("HTTP status 404").
inline constexpr const char* RobotsNoneFileWorded =
    QT_TRANSLATE_NOOP("CustodyEvent", "Robots file not saved: the site has none (%1)");
//: %1 is why: "HTTP status 503", no answer in time, a network error.
inline constexpr const char* RobotsNotFetchedFileWorded =
    QT_TRANSLATE_NOOP("CustodyEvent", "Robots file not saved: %1");
//: %1 is a number of milliseconds.
inline constexpr const char* NoAnswerWithin = QT_TRANSLATE_NOOP("CustodyEvent", "the site did not answer within %1 ms");
// Why a robots file or sitemap could not be had, as earlier sessions named a
// network failure (now in the words of NetworkFailureText).
//: %1 is Qt's name of the network error ("ConnectionRefusedError").
inline constexpr const char* NetworkError = QT_TRANSLATE_NOOP("CustodyEvent", "network error %1");
inline constexpr const char* NoWebSite = QT_TRANSLATE_NOOP("CustodyEvent", "the page's address names no web site");
inline constexpr const char* ImageResourceSaved = QT_TRANSLATE_NOOP("CustodyEvent", "Image Resource Saved");
inline constexpr const char* SocialMetadataSaved = QT_TRANSLATE_NOOP("CustodyEvent", "Social post metadata saved");
//: %1 is a file's name.
inline constexpr const char* FileSaved = QT_TRANSLATE_NOOP("CustodyEvent", "%1 saved");
//: %1 is a file's name.
inline constexpr const char* FileSummarySaved = QT_TRANSLATE_NOOP("CustodyEvent", "%1 summary saved (JSON)");

// How a page capture ended.
inline constexpr const char* CompletedScroll = QT_TRANSLATE_NOOP(
    "CustodyEvent",
    "Completed Scroll: The evidence collection concluded successfully after scrolling to the end of the page.");
inline constexpr const char* ScriptUnresponsive = QT_TRANSLATE_NOOP(
    "CustodyEvent", "JavaScript Unresponsive: The JavaScript execution became unresponsive, leading to termination.");
inline constexpr const char* RendererCrash = QT_TRANSLATE_NOOP(
    "CustodyEvent", "Renderer Crash: The rendering engine encountered an unexpected error and crashed.");
inline constexpr const char* UserCancellation =
    QT_TRANSLATE_NOOP("CustodyEvent", "User Cancellation: The user manually stopped the evidence collection process.");
inline constexpr const char* LackOfSpace = QT_TRANSLATE_NOOP(
    "CustodyEvent",
    "Lack of space: Quorvex, to preserve the evidence, stopped the acquisition due to limited disk space available");
//: %1 is the reason.
inline constexpr const char* CaptureStopped =
    QT_TRANSLATE_NOOP("CustodyEvent", "Capture stopped: the original page or selected content changed or could not be "
                                      "verified. Only previously captured data was preserved. [%1]");

// A capture whose files could not be stored: what it was, its evidence's id
// and the system's reason. The evidence is not sealed.
//: %1 is what was captured ("screenshot", "page shot (right side)"), %2 the
//: evidence's id, %3 the system's reason with its full stop.
inline constexpr const char* CaptureNotSaved =
    QT_TRANSLATE_NOOP("CustodyEvent", "Capture Error: the %1 of evidence %2 could not be saved: %3");
// A video evidence whose video was not downloaded: its evidence's id and why
// (what the video downloader said). Its recorded files are removed.
//: %1 is the evidence's id, %2 why, with its full stop ("yt-dlp: Unable to
//: download webpage: HTTP Error 404: Not Found.").
inline constexpr const char* VideoNotDownloaded =
    QT_TRANSLATE_NOOP("CustodyEvent", "Capture Error: the video of evidence %1 could not be downloaded: %2");
// A capture that an unattended run (a batch, the automatic test) takes of each
// of its addresses, not taken as the address did not load: no evidence exists.
//: %1 is what would have been captured ("screenshot", "page shot"), %2 the
//: page's address, %3 the engine's reason with its full stop
//: ("net::ERR_CERT_AUTHORITY_INVALID (-202).").
inline constexpr const char* CaptureNotTaken =
    QT_TRANSLATE_NOOP("CustodyEvent", "Capture Error: the %1 of %2 could not be taken: the page did not load: %3");
// A file that a row of the chain of custody recorded and that was then taken
// away with its evidence, which was not completed: the row names the file as
// the row that recorded it did (its path and SHA-256) and why it went. A
// sealed package holds every file that a row names, except those a later row
// of this kind names.
//: %1 is the evidence's id, %2 why the evidence was not completed, with its
//: full stop.
inline constexpr const char* EvidenceFileRemoved =
    QT_TRANSLATE_NOOP("CustodyEvent", "Evidence File Removed: this file of evidence %1 was removed, because the "
                                      "evidence could not be completed: %2");
// Whether a stored description is a row of EvidenceFileRemoved.
inline bool isEvidenceFileRemoval(const QString& description)
{
    return description.startsWith(QLatin1String("Evidence File Removed: "));
}
// Why a captured file is no evidence, as the capture error names it (besides
// the words of StoredReasons.h, which name the system's own reason).
//: %1 is a file's path.
inline constexpr const char* NotRecorded =
    QT_TRANSLATE_NOOP("CustodyEvent", "the chain of custody could not record %1");
//: %1 is a file's path.
inline constexpr const char* FileMissingOrEmpty = QT_TRANSLATE_NOOP("CustodyEvent", "the file %1 is missing or empty");
inline constexpr const char* PageArchiveNotWritten =
    QT_TRANSLATE_NOOP("CustodyEvent", "the page archive could not be written");
// What was captured, as the capture error names it.
inline constexpr const char* ScreenshotCapture = QT_TRANSLATE_NOOP("CustodyEvent", "screenshot");
inline constexpr const char* RegionCapture = QT_TRANSLATE_NOOP("CustodyEvent", "region shot");
inline constexpr const char* PageshotCapture = QT_TRANSLATE_NOOP("CustodyEvent", "page shot");
inline constexpr const char* PageSourceCapture = QT_TRANSLATE_NOOP("CustodyEvent", "page source");
inline constexpr const char* AutoscrollCapture = QT_TRANSLATE_NOOP("CustodyEvent", "autoscroll capture");
inline constexpr const char* VideoCapture = QT_TRANSLATE_NOOP("CustodyEvent", "video");
inline constexpr const char* DownloadCapture = QT_TRANSLATE_NOOP("CustodyEvent", "downloaded file");
//: %1 is the file's name as the page offered it, %2 the address it came from.
inline constexpr const char* DownloadedFileCapture = QT_TRANSLATE_NOOP("CustodyEvent", "downloaded file %1 (%2)");
// The engine's download manager takes a file again by itself once its transfer
// ended (a body cut short): the request leaves before the browser is told, so it
// is recorded and the download given up.
//: %1 is what was downloaded ("downloaded file cut.bin (https://…)"), %2 the web
//: engine's reason (its own words).
inline constexpr const char* DownloadRequestedAgain = QT_TRANSLATE_NOOP(
    "CustodyEvent", "Download Requested Again: after the transfer of the %1 ended (%2), the web engine sent a request "
                    "for the file again by itself; the download was given up, and the answer to that request is not "
                    "part of the evidence.");
// The same request when no answer to it was seen: it failed before one came,
// or it was stopped first (the bound of the wait, the session's end, the
// download given up); whether its server received it is not known.
//: %1 is what was downloaded ("downloaded file cut.bin (https://…)"), %2 the web
//: engine's reason for the end of the transfer (its own words), %3 what became
//: of the request ("it failed before any answer came (…)", "it was stopped
//: before any answer came").
inline constexpr const char* DownloadRequestedAgainUnanswered = QT_TRANSLATE_NOOP(
    "CustodyEvent", "Download Requested Again: after the transfer of the %1 ended (%2), the web engine began a request "
                    "for the file again by itself; %3, so whether that request reached the server is not known; the "
                    "download was given up.");
//: %1 is the web engine's reason (its own words).
inline constexpr const char* RequestFailedUnanswered =
    QT_TRANSLATE_NOOP("CustodyEvent", "it failed before any answer came (%1)");
inline constexpr const char* RequestStoppedUnanswered =
    QT_TRANSLATE_NOOP("CustodyEvent", "it was stopped before any answer came");
// The sides of the split window: the main view (its files "-Left") and the
// split view ("-Right"), named as a window of left-to-right writing shows them.
//: %1 is what was captured ("page shot"). The main view of the split window,
//: which a mirrored (right-to-left) window shows on the right: a right-to-left
//: language names it the right side, as the investigator saw it.
inline constexpr const char* LeftSideCapture = QT_TRANSLATE_NOOP("CustodyEvent", "%1 (left side)");
//: %1 is what was captured ("page shot"). The split view, which a mirrored
//: (right-to-left) window shows on the left: a right-to-left language names it
//: the left side, as the investigator saw it.
inline constexpr const char* RightSideCapture = QT_TRANSLATE_NOOP("CustodyEvent", "%1 (right side)");

// The session's end.
inline constexpr const char* UserTermination =
    QT_TRANSLATE_NOOP("CustodyEvent", "User-Initiated Termination: The user manually ended the acquisition process.");
//: %1 is how the person ended it: "the acquisition window was closed".
inline constexpr const char* UserTerminationBy = QT_TRANSLATE_NOOP(
    "CustodyEvent", "User-Initiated Termination: The user manually ended the acquisition process; cause: %1.");
inline constexpr const char* LowDiskClose =
    QT_TRANSLATE_NOOP("CustodyEvent", "Acquisition closed by user after a low disk space warning.");
inline constexpr const char* AutoClose =
    QT_TRANSLATE_NOOP("CustodyEvent", "Auto-Close Post-Acquisition: The system automatically closed the session "
                                      "after completing the acquisition.");
inline constexpr const char* AutoCloseAfterFailure = QT_TRANSLATE_NOOP(
    "CustodyEvent", "Auto-Close After Failed Capture: The system automatically closed the session; the acquisition "
                    "is incomplete, as a capture could not be saved.");
// The target of a screen acquisition went while it was recorded: that, not
// the person, ended the recording and the session.
//: %1 is the recorded window's program, %2 its title, %3 the time.
inline constexpr const char* RecordedWindowClosed = QT_TRANSLATE_NOOP(
    "CustodyEvent", "Recorded Window Closed: the recorded window (process: %1; window title: %2) was closed at %3; "
                    "its close ended the recording and the acquisition.");
//: %1 is the recorded monitor's name, %2 the time.
inline constexpr const char* RecordedScreenGone = QT_TRANSLATE_NOOP(
    "CustodyEvent", "Recorded Screen Gone: the recorded monitor %1 could no longer be recorded at %2; this ended the "
                    "recording and the acquisition.");
//: %1 is what ended it: a signal's name (SIGTERM, SIGHUP, SIGINT) or "another
//: program destroyed the acquisition window".
inline constexpr const char* OutsideTermination = QT_TRANSLATE_NOOP(
    "CustodyEvent", "Termination from Outside: The acquisition process was ended from outside; cause: %1.");
//: Stands for %1 of "Termination from Outside: ...; cause: %1.".
inline constexpr const char* WindowDestroyed =
    QT_TRANSLATE_NOOP("CustodyEvent", "another program destroyed the acquisition window");
//: %1 is a number of seconds.
inline constexpr const char* SessionEndOverdue = QT_TRANSLATE_NOOP(
    "CustodyEvent", "Session end incomplete: the browser did not finish ending the session within "
                    "%1 seconds of the request to end it; what it had not written by then is missing");
//: Stands for %1 of "Termination from Outside: ...; cause: %1.".
inline constexpr const char* CaseManagerGone = QT_TRANSLATE_NOOP("CustodyEvent", "the case manager ended");
//: Stands for %1 of "Termination from Outside: ...; cause: %1.". %1 is what
//: asked the case manager to end: a signal's name (SIGINT, SIGTERM, SIGHUP) or
//: "its main window was closed".
inline constexpr const char* CaseManagerAskedToEnd =
    QT_TRANSLATE_NOOP("CustodyEvent", "the case manager was asked to end: %1");
//: Stands for %1 of "the case manager was asked to end: %1".
inline constexpr const char* ManagerWindowClosed = QT_TRANSLATE_NOOP("CustodyEvent", "its main window was closed");
//: What ended a session whose window the person closed (the window manager's
//: close, Alt+F4): the cause of the session's end and of a download it cut
//: off.
inline constexpr const char* AcquisitionWindowClosed =
    QT_TRANSLATE_NOOP("CustodyEvent", "the acquisition window was closed");
//: %1 is the time.
inline constexpr const char* CaseManagerEnded = QT_TRANSLATE_NOOP(
    "CustodyEvent", "Case Manager Ended: the case manager ended at %1, while the acquisition ran; what was captured "
                    "is kept, and the case manager seals the acquisition as interrupted at its next start.");
//: %1 is why (one of the three texts that follow), %2 the time of the sealing.
inline constexpr const char* AcquisitionInterrupted = QT_TRANSLATE_NOOP(
    "CustodyEvent", "Interrupted Acquisition: the case manager ended before it sealed the acquisition: %1. The "
                    "acquisition was sealed as interrupted when the case manager started again, at %2.");
//: Stands for %1 of "Interrupted Acquisition: ...".
inline constexpr const char* InterruptedSessionEnded =
    QT_TRANSLATE_NOOP("CustodyEvent", "it ended while the browser ran, and the browser ended the session in order");
//: Stands for %1 of "Interrupted Acquisition: ...".
inline constexpr const char* InterruptedSessionCut =
    QT_TRANSLATE_NOOP("CustodyEvent", "it ended while the browser ran, and the browser did not end the session in "
                                      "order: what it had not written by then is missing");
//: Stands for %1 of "Interrupted Acquisition: ...".
inline constexpr const char* InterruptedSealing = QT_TRANSLATE_NOOP(
    "CustodyEvent", "it ended after the browser had ended the session, while it sealed the acquisition");
//: %1 is why (a text of RecordingSoundText).
inline constexpr const char* VideoWithoutSound = QT_TRANSLATE_NOOP("CustodyEvent", "Video recorded without sound: %1.");
// The same as the sessions before the sentence had its full stop stored it.
inline constexpr const char* VideoWithoutSoundUnstopped =
    QT_TRANSLATE_NOOP("CustodyEvent", "Video recorded without sound: %1");
inline constexpr const char* VideoWithoutPicture = QT_TRANSLATE_NOOP(
    "CustodyEvent", "Video recorded without a picture: the recording ended before its first frame was taken.");
//: %1 is the device's file.
inline constexpr const char* DeviceRecordingFailed =
    QT_TRANSLATE_NOOP("CustodyEvent", "Device screen recording failed: %1 could not be written completely");
//: %1 is a number of responses, or "an unknown number of".
inline constexpr const char* ResponsesCut = QT_TRANSLATE_NOOP(
    "CustodyEvent", "The acquisition was closed while %1 response(s) were still loading: each is recorded as cut by "
                    "the close, with the bytes received until then");
inline constexpr const char* UnknownNumber = QT_TRANSLATE_NOOP("CustodyEvent", "an unknown number of");
//: %1 is the number of entries.
inline constexpr const char* HarFinalized =
    QT_TRANSLATE_NOOP("CustodyEvent", "Application network acquisition finalized (HAR 1.2): %1 entries");
//: %1 is the packet capture's file name.
inline constexpr const char* SystemTrafficFinalized =
    QT_TRANSLATE_NOOP("CustodyEvent", "System network traffic dump finalized (PCAPNG): %1");
//: %1 is the video file's name.
inline constexpr const char* VideoFinalized =
    QT_TRANSLATE_NOOP("CustodyEvent", "Session video recording finalized: %1");
//: %1 is the file name of the browser's TLS key log (the keys that decrypt the captured traffic).
inline constexpr const char* TlsKeyLogFinalized =
    QT_TRANSLATE_NOOP("CustodyEvent", "Browser TLS key log finalized: %1");
//: %1 is the file name of the browser engine's network log.
inline constexpr const char* NetLogFinalized =
    QT_TRANSLATE_NOOP("CustodyEvent", "Chromium NetLog finalized (JSON): %1");
//: %1 is the reason.
inline constexpr const char* HarFailed =
    QT_TRANSLATE_NOOP("CustodyEvent", "Application network acquisition (HAR) finalization failed: %1");
inline constexpr const char* CookieDatabaseFinalized =
    QT_TRANSLATE_NOOP("CustodyEvent", "Browser cookie database finalized (SQLite)");
//: %1 is "database (SQLite)", %2 the reason.
inline constexpr const char* CookieDatabaseFailed =
    QT_TRANSLATE_NOOP("CustodyEvent", "Browser cookie %1 finalization failed: %2");
inline constexpr const char* CertificateDatabaseFinalized =
    QT_TRANSLATE_NOOP("CustodyEvent", "Browser TLS certificate database finalized (SQLite)");
//: %1 is "database (SQLite)", %2 the reason.
inline constexpr const char* CertificateDatabaseFailed =
    QT_TRANSLATE_NOOP("CustodyEvent", "Browser TLS certificate %1 finalization failed: %2");
inline constexpr const char* Database = QT_TRANSLATE_NOOP("CustodyEvent", "database (SQLite)");
inline constexpr const char* OutputMissing = QT_TRANSLATE_NOOP("CustodyEvent", "finalized output file is missing");
inline constexpr const char* SessionClosed = QT_TRANSLATE_NOOP("CustodyEvent", "Session Closed");

// Problems of the traffic capture while the session runs.
//: %1 is the time, %2 the reason.
inline constexpr const char* StoreStopped = QT_TRANSLATE_NOOP(
    "CustodyEvent",
    "Traffic store stopped writing at %1: %2. Request and response bodies from then on are not stored.");
//: %1 is the time, %2 the tab's address, %3 the reason.
inline constexpr const char* TabNotCaptured = QT_TRANSLATE_NOOP(
    "CustodyEvent", "Tab not captured from %1 (%2): %3. Its requests and responses are not in the HAR.");
//: %1 is the time.
inline constexpr const char* CaptureLate = QT_TRANSLATE_NOOP(
    "CustodyEvent",
    "PCAP Warning: tshark reported at %1 that it captures; the network traffic dump holds no traffic from before "
    "that time.");
//: %1 is a number of milliseconds, %2 the time.
inline constexpr const char* CaptureNotConfirmed = QT_TRANSLATE_NOOP(
    "CustodyEvent",
    "PCAP Warning: tshark did not report within %1 ms that it captures; the browser session started at %2 without "
    "waiting longer, so the network traffic dump may lack the first requests of the session.");
//: %1 is the time, %2 the reason with its full stop.
inline constexpr const char* CaptureEndedEarly = QT_TRANSLATE_NOOP(
    "CustodyEvent", "PCAP Error: the system network traffic capture ended early, at %1: %2 The network traffic dump "
                    "holds only the traffic until then.");
//: %1 is the time, %2 the reason with its full stop.
inline constexpr const char* CaptureFailed = QT_TRANSLATE_NOOP(
    "CustodyEvent", "PCAP Error: the system network traffic was not captured; the capture failed at %1: %2");
//: %1 is the time, %2 the reason.
inline constexpr const char* CaptureEndedEarlyReason = QT_TRANSLATE_NOOP(
    "CustodyEvent", "PCAP Error: the system network traffic capture ended early, at %1: %2. The network traffic "
                    "dump holds only the traffic until then.");
//: %1 is the time, %2 the reason.
inline constexpr const char* CaptureFailedReason = QT_TRANSLATE_NOOP(
    "CustodyEvent", "PCAP Error: the system network traffic was not captured; the capture failed at %1: %2.");
} // namespace CustodyText

// Why the system's packet capture failed: the program's own sentences; what
// tshark wrote stands after them as it came.
namespace CaptureFailureText {
inline constexpr char Context[] = "CaptureFailure";
//: %1 is the signal's number, %2 its name ("SIGKILL").
inline constexpr const char* SignalSilent =
    QT_TRANSLATE_NOOP("CaptureFailure", "tshark was ended by signal %1 (%2) and wrote no error message");
//: %1 is the signal's number, %2 its name ("SIGKILL"), %3 tshark's own message.
inline constexpr const char* SignalSaid = QT_TRANSLATE_NOOP("CaptureFailure", "tshark was ended by signal %1 (%2): %3");
//: %1 is the signal's number.
inline constexpr const char* UnnamedSignalSilent =
    QT_TRANSLATE_NOOP("CaptureFailure", "tshark was ended by signal %1 and wrote no error message");
//: %1 is the signal's number, %2 tshark's own message.
inline constexpr const char* UnnamedSignalSaid =
    QT_TRANSLATE_NOOP("CaptureFailure", "tshark was ended by signal %1: %2");
//: %1 is the exit code.
inline constexpr const char* ExitSilent =
    QT_TRANSLATE_NOOP("CaptureFailure", "tshark ended with exit code %1 and wrote no error message");
//: %1 is the exit code, %2 tshark's own message.
inline constexpr const char* ExitSaid = QT_TRANSLATE_NOOP("CaptureFailure", "tshark ended with exit code %1: %2");
//: %1 is the system's reason.
inline constexpr const char* NotStarted =
    QT_TRANSLATE_NOOP("CaptureFailure", "The tshark program could not be started: %1");
//: %1 is the configured program.
inline constexpr const char* NotAbsolute =
    QT_TRANSLATE_NOOP("CaptureFailure", "The tshark program must be set by its absolute path: %1");
inline constexpr const char* EmptyFile = QT_TRANSLATE_NOOP("CaptureFailure", "the capture file is empty");
// A capture whose case manager ended while the session ran: tshark ends with
// it, and the session goes on until its browser has ended it.
inline constexpr const char* EndedWithCaseManager =
    QT_TRANSLATE_NOOP("CaptureFailure", "the capture ended as the case manager ended");
//: %1 is tshark's own message.
inline constexpr const char* EmptyFileSaid = QT_TRANSLATE_NOOP("CaptureFailure", "the capture file is empty: %1");
} // namespace CaptureFailureText

// Why the desktop recording has no sound, as the recorder tells it.
namespace RecordingSoundText {
inline constexpr char Context[] = "RecordingSound";
inline constexpr const char* NoRecorderProgram = QT_TRANSLATE_NOOP(
    "RecordingSound", "no sound recording program was found (parec, parecord, pacat, pw-record or pw-cat)");
inline constexpr const char* NoSoundServer =
    QT_TRANSLATE_NOOP("RecordingSound", "no sound server (PulseAudio or PipeWire) gave a source to record");
inline constexpr const char* WindowNotRouted =
    QT_TRANSLATE_NOOP("RecordingSound", "the recorded window's sound could not be routed to the recording");
inline constexpr const char* NoRawSound =
    QT_TRANSLATE_NOOP("RecordingSound", "the PipeWire recording program cannot hand over raw sound");
inline constexpr const char* NotStarted =
    QT_TRANSLATE_NOOP("RecordingSound", "the sound recording program did not start");
inline constexpr const char* NotEncoded = QT_TRANSLATE_NOOP("RecordingSound", "the sound could not be encoded");
// Every reason above, as the recorder's channel accepts them.
inline constexpr const char* const All[] = {NoRecorderProgram, NoSoundServer, WindowNotRouted,
                                            NoRawSound,        NotStarted,    NotEncoded};
} // namespace RecordingSoundText

// The cookie timeline's stored explanations and identifiers.
namespace CookieRecordText {
inline constexpr char Context[] = "CookieRecord";
inline constexpr const char* SecondOverwrite =
    QT_TRANSLATE_NOOP("CookieRecord", "A second OVERWRITE removal arrived before an INSERTED replacement for the first "
                                      "one. The first removal is retained as an unpaired removal.");
inline constexpr const char* Updated =
    QT_TRANSLATE_NOOP("CookieRecord", "Best-effort update: the cookie signals showed an OVERWRITE removal of the "
                                      "previous cookie followed by the INSERTED replacement for the same cookie "
                                      "identity.");
inline constexpr const char* AddedOvertaken =
    QT_TRANSLATE_NOOP("CookieRecord", "The cookie signals reported the INSERTED cause. The cookie identity was "
                                      "already present only because the snapshot reply overtook this live change; the "
                                      "change remains ADDED.");
inline constexpr const char* AddedNew =
    QT_TRANSLATE_NOOP("CookieRecord", "The cookie signals reported the INSERTED cause for a new cookie identity.");
inline constexpr const char* Unchanged =
    QT_TRANSLATE_NOOP("CookieRecord", "The cookie signals reported INSERTED_NO_CHANGE_OVERWRITE; the stored cookie did "
                                      "not change and is not classified as removed.");
//: %1 is the removal's cause.
inline constexpr const char* Removed =
    QT_TRANSLATE_NOOP("CookieRecord", "The cookie signals reported a cookie removal classified as %1.");
inline constexpr const char* UnpairedAtFinalization =
    QT_TRANSLATE_NOOP("CookieRecord", "An OVERWRITE removal had no INSERTED replacement before recorder finalization "
                                      "and was retained as an unpaired removal.");
inline constexpr const char* SnapshotOverlap =
    QT_TRANSLATE_NOOP("CookieRecord", "Cookie was present in the startup snapshot, but an overlapping live change for "
                                      "the same cookie identity was already observed. The snapshot item is retained "
                                      "without rolling back the live recorder state.");
inline constexpr const char* SnapshotItem =
    QT_TRANSLATE_NOOP("CookieRecord", "Cookie was returned by the completed startup snapshot.");
inline constexpr const char* SnapshotFailed = QT_TRANSLATE_NOOP(
    "CookieRecord", "The startup cookie snapshot callback reported failure; live change capture remains active.");
inline constexpr const char* OrderingNote =
    QT_TRANSLATE_NOOP("CookieRecord", "The live listener is registered before snapshot retrieval, so there is no "
                                      "capture gap. Snapshot replies and live changes may overlap; overlapping "
                                      "snapshot rows never replace live state.");

// Chromium's causes of a change, as the recorder names them; a change of two
// signals joins them with "+".
inline constexpr const char* CauseInserted = QT_TRANSLATE_NOOP("CookieRecord", "INSERTED");
inline constexpr const char* CauseExplicit = QT_TRANSLATE_NOOP("CookieRecord", "EXPLICIT");
inline constexpr const char* CauseUnknownDeletion = QT_TRANSLATE_NOOP("CookieRecord", "UNKNOWN_DELETION");
inline constexpr const char* CauseOverwrite = QT_TRANSLATE_NOOP("CookieRecord", "OVERWRITE");
inline constexpr const char* CauseExpired = QT_TRANSLATE_NOOP("CookieRecord", "EXPIRED");
inline constexpr const char* CauseEvicted = QT_TRANSLATE_NOOP("CookieRecord", "EVICTED");
inline constexpr const char* CauseExpiredOverwrite = QT_TRANSLATE_NOOP("CookieRecord", "EXPIRED_OVERWRITE");
inline constexpr const char* CauseInsertedNoChange = QT_TRANSLATE_NOOP("CookieRecord", "INSERTED_NO_CHANGE_OVERWRITE");

// Where a record's values come from and how faithful they are.
inline constexpr const char* FidelityCanonical = QT_TRANSLATE_NOOP("CookieRecord", "chromium-canonical-cookie");
inline constexpr const char* FidelityReduced = QT_TRANSLATE_NOOP("CookieRecord", "reduced-qt-qnetworkcookie");
inline constexpr const char* PathBytesOriginal = QT_TRANSLATE_NOOP("CookieRecord", "chromium-original-bytes");
inline constexpr const char* PathBytesReencoded = QT_TRANSLATE_NOOP("CookieRecord", "qt-string-reencoded-utf8");
inline constexpr const char* LayerSnapshot =
    QT_TRANSLATE_NOOP("CookieRecord", "QWebEngineCookieStore-canonical-snapshot");
inline constexpr const char* LayerCanonical = QT_TRANSLATE_NOOP("CookieRecord", "QWebEngineCookieStore-canonical-api");
inline constexpr const char* LayerPublic = QT_TRANSLATE_NOOP("CookieRecord", "QWebEngineCookieStore-public-api");
inline constexpr const char* DerivationSnapshot = QT_TRANSLATE_NOOP("CookieRecord", "canonical-cookie-snapshot");
inline constexpr const char* DerivationExact = QT_TRANSLATE_NOOP("CookieRecord", "exact-chromium-change-cause");
inline constexpr const char* DerivationBestEffort = QT_TRANSLATE_NOOP("CookieRecord", "best-effort-qt-cookie-signals");
} // namespace CookieRecordText

// The TLS certificate timeline's stored words.
namespace CertificateRecordText {
inline constexpr char Context[] = "CertificateRecord";
inline constexpr const char* Observation = QT_TRANSLATE_NOOP("CertificateRecord", "TLS_CERTIFICATE_OBSERVATION");
inline constexpr const char* PublicKey = QT_TRANSLATE_NOOP("CertificateRecord", "PUBLIC");
inline constexpr const char* PrivateKey = QT_TRANSLATE_NOOP("CertificateRecord", "PRIVATE");
inline constexpr const char* OpaqueKey = QT_TRANSLATE_NOOP("CertificateRecord", "OPAQUE");
} // namespace CertificateRecordText

// Why an evidence has no blockchain time stamp, in the stored document that
// stands in for it (BlockChain::disabledDocument): its transaction's id.
namespace BlockchainText {
inline constexpr char Context[] = "BlockchainRecord";
inline constexpr const char* DisabledMail = QT_TRANSLATE_NOOP(
    "BlockchainRecord",
    "Blockchain Timestamp of Evidence is disabled for Mail acquisitions. Refer to Acquisition Timestamp.");
inline constexpr const char* DisabledBulk = QT_TRANSLATE_NOOP(
    "BlockchainRecord",
    "Blockchain Timestamp of Evidence is disabled for Bulk acquisitions. Refer to Acquisition Timestamp.");
// The same in the words of earlier sessions, whose documents keep them.
inline constexpr const char* DisabledMailEarlier = QT_TRANSLATE_NOOP(
    "BlockchainRecord",
    "Blockchain Timestamp of Evidence is disable for Mail acquisitions. Refer to Acquisition Timestamp.");
inline constexpr const char* DisabledBulkEarlier = QT_TRANSLATE_NOOP(
    "BlockchainRecord",
    "Blockchain Timestamp of Evidence is disable for Bulk acquisitions. Refer to Acquisition Timestamp.");
// Why the service gave no time stamp, as its receipt stores it in place of a
// transaction: the unavailable service's with a network failure's words (a
// receipt of earlier sessions has the network layer's name of the error).
//: %1 is a number of milliseconds.
inline constexpr const char* NoAnswer =
    QT_TRANSLATE_NOOP("BlockchainRecord", "Blockchain timestamp API did not respond within %1 ms");
//: %1 is why, in the words of a network failure ("the server refused the connection").
inline constexpr const char* Unavailable =
    QT_TRANSLATE_NOOP("BlockchainRecord", "Blockchain timestamp API is unavailable: %1");
inline constexpr const char* InvalidAnswer =
    QT_TRANSLATE_NOOP("BlockchainRecord", "Blockchain timestamp API returned an invalid or mismatched response");
// The same reasons for the completion's warning that names the failed stamp.
inline constexpr const char* InvalidAnswerReason =
    QT_TRANSLATE_NOOP("BlockchainRecord", "the service's answer was invalid or did not concern the request");
inline constexpr const char* ReceiptNotWritten =
    QT_TRANSLATE_NOOP("BlockchainRecord", "its receipt could not be written");
inline constexpr const char* EarlierReceiptKept =
    QT_TRANSLATE_NOOP("BlockchainRecord", "the receipt of an earlier submission could not be removed");
} // namespace BlockchainText

// Why the summary of a sealed acquisition has no time stamp of one kind, in
// the completion's warnings and the packaging report's issues.
namespace SealingStampText {
inline constexpr char Context[] = "SealingStamp";
inline constexpr const char* Rfc3161Failed =
    QT_TRANSLATE_NOOP("SealingStamp", "The RFC 3161 time stamp of the summary could not be obtained or verified.");
//: %1 is why, in the words of a network failure ("the server refused the connection") or of the blockchain
//: service's answer.
inline constexpr const char* BlockchainFailed =
    QT_TRANSLATE_NOOP("SealingStamp", "The blockchain time stamp of the summary failed: %1.");
} // namespace SealingStampText

// Why a mail server refused a login (MailRefusal), read from the response code
// of its answer.
namespace MailRefusalText {
inline constexpr char Context[] = "MailRefusal";
inline constexpr const char* Credentials =
    QT_TRANSLATE_NOOP("MailRefusal", "The server refused the user name or password.");
inline constexpr const char* Authorization = QT_TRANSLATE_NOOP(
    "MailRefusal", "The server accepted the user name and password but does not let this user open the mailbox.");
inline constexpr const char* Expired =
    QT_TRANSLATE_NOOP("MailRefusal", "The server refused the login: the account's password has expired.");
inline constexpr const char* ContactAdmin = QT_TRANSLATE_NOOP(
    "MailRefusal", "The server refused the login: the account is locked or disabled by its administrator.");
inline constexpr const char* Unavailable =
    QT_TRANSLATE_NOOP("MailRefusal", "The server cannot open the account at present.");
inline constexpr const char* InUse = QT_TRANSLATE_NOOP("MailRefusal", "The mailbox is locked by another session.");
inline constexpr const char* LoginDelay =
    QT_TRANSLATE_NOOP("MailRefusal", "The server allows no new login yet: the last one was too recent.");
inline constexpr const char* PrivacyRequired =
    QT_TRANSLATE_NOOP("MailRefusal", "The server refuses the login over this connection.");
inline constexpr const char* Permanent =
    QT_TRANSLATE_NOOP("MailRefusal", "The server cannot open the mailbox: it is disabled or has a lasting fault.");
inline constexpr const char* Unspecified = QT_TRANSLATE_NOOP("MailRefusal", "The server refused the login.");
//: %1 is the sentence of why the login failed, %2 the server's answer as sent.
inline constexpr const char* Answered = QT_TRANSLATE_NOOP("MailRefusal", "%1 The server answered: %2");
} // namespace MailRefusalText

// Why a mail session could not be opened or broke off: a sentence of what
// failed, most with the reason of the socket or of the TLS check as its %1.
namespace MailFailureText {
inline constexpr char Context[] = "MailFailure";
//: %1 is the reason, a text of its own.
inline constexpr const char* SecureConnection =
    QT_TRANSLATE_NOOP("MailFailure", "The secure connection could not be made: %1.");
//: %1 is the reason, a text of its own.
inline constexpr const char* ConnectionLost =
    QT_TRANSLATE_NOOP("MailFailure", "The connection to the server failed: %1.");
//: %1 is the reason, a text of its own.
inline constexpr const char* NotSent = QT_TRANSLATE_NOOP("MailFailure", "The command could not be sent: %1.");
inline constexpr const char* NoAnswer = QT_TRANSLATE_NOOP("MailFailure", "The server did not answer in time.");
inline constexpr const char* Stopped =
    QT_TRANSLATE_NOOP("MailFailure", "The session with the server was stopped before its answer came.");
inline constexpr const char* AnswerTooLong = QT_TRANSLATE_NOOP("MailFailure", "The server's answer is too long.");
inline constexpr const char* InvalidAddress = QT_TRANSLATE_NOOP("MailFailure", "The server or port is not valid.");
inline constexpr const char* LineBreak =
    QT_TRANSLATE_NOOP("MailFailure", "The server, user name or password holds a line break.");
//: %1 is the server's first line as sent.
inline constexpr const char* GreetingRefused =
    QT_TRANSLATE_NOOP("MailFailure", "The server did not open the session; it answered: %1");
// The reasons.
inline constexpr const char* Refused = QT_TRANSLATE_NOOP("MailFailure", "the server refused the connection");
inline constexpr const char* HostNotFound = QT_TRANSLATE_NOOP("MailFailure", "the server's name was not found");
inline constexpr const char* Closed = QT_TRANSLATE_NOOP("MailFailure", "the server closed the connection");
inline constexpr const char* TimedOut = QT_TRANSLATE_NOOP("MailFailure", "no answer came in time");
inline constexpr const char* Unreachable = QT_TRANSLATE_NOOP("MailFailure", "the network cannot be reached");
inline constexpr const char* Handshake = QT_TRANSLATE_NOOP("MailFailure", "the TLS handshake failed");
inline constexpr const char* NoReason = QT_TRANSLATE_NOOP("MailFailure", "the system gave no reason");
inline constexpr const char* NoCertificate = QT_TRANSLATE_NOOP("MailFailure", "the server sent no certificate");
inline constexpr const char* SelfSigned =
    QT_TRANSLATE_NOOP("MailFailure", "the server's certificate is self-signed and not trusted");
inline constexpr const char* UntrustedIssuer =
    QT_TRANSLATE_NOOP("MailFailure", "the server's certificate is not issued by a trusted authority");
inline constexpr const char* Expired = QT_TRANSLATE_NOOP("MailFailure", "the server's certificate has expired");
inline constexpr const char* NotYetValid =
    QT_TRANSLATE_NOOP("MailFailure", "the server's certificate is not valid yet");
inline constexpr const char* Revoked = QT_TRANSLATE_NOOP("MailFailure", "the server's certificate has been revoked");
//: %1 is the server's name as the account names it.
inline constexpr const char* OtherName =
    QT_TRANSLATE_NOOP("MailFailure", "the server's certificate is issued for another name than %1");
//: %1 is the TLS library's own words.
inline constexpr const char* CertificateRefused =
    QT_TRANSLATE_NOOP("MailFailure", "the server's certificate was refused: %1");
// Why a listed mail was not acquired (the reason of "Mail not acquired").
//: %1 is the protocol ("IMAP", "POP3"), %2 why the server gave no mail.
inline constexpr const char* DownloadFailed = QT_TRANSLATE_NOOP("MailFailure", "%1 message download failed: %2");
//: %1 is why the server did not open the folder.
inline constexpr const char* FolderNotOpened =
    QT_TRANSLATE_NOOP("MailFailure", "IMAP mailbox selection failed during download: %1");
//: %1 is the folder's UIDVALIDITY at the listing, %2 the one it has now.
inline constexpr const char* FolderReplaced = QT_TRANSLATE_NOOP(
    "MailFailure", "The folder was replaced on the server since the listing (UIDVALIDITY %1, now %2)");
inline constexpr const char* MailGone = QT_TRANSLATE_NOOP("MailFailure", "The mail is no longer on the server");
//: %1 is the mail's id on the server.
inline constexpr const char* IdNamedTwice =
    QT_TRANSLATE_NOOP("MailFailure", "The server names more than one mail by the id %1");
inline constexpr const char* EmptyMail = QT_TRANSLATE_NOOP("MailFailure", "The server gave an empty mail");
inline constexpr const char* FileNotWritten = QT_TRANSLATE_NOOP("MailFailure", "The mail file could not be written");
inline constexpr const char* NotRegistered = QT_TRANSLATE_NOOP("MailFailure", "The evidence could not be registered");
inline constexpr const char* FolderLineBreak = QT_TRANSLATE_NOOP("MailFailure", "The folder name holds a line break");
inline constexpr const char* NotConnected = QT_TRANSLATE_NOOP("MailFailure", "Not connected");
//: %1 is the command ("IMAP LIST", "POP3 UIDL"), %2 the server's answer as sent.
inline constexpr const char* CommandRefused = QT_TRANSLATE_NOOP("MailFailure", "%1 refused: %2");
} // namespace MailFailureText

// Why a request of the program's own (a site's robots file or sitemap, a
// blockchain time stamp, a report of the report service) got no answer it
// could use, in words: NetworkFailure.h gives the one of a network error.
namespace NetworkFailureText {
inline constexpr char Context[] = "NetworkFailure";
// A mail server's refusal in the same words.
inline constexpr const char* Refused = MailFailureText::Refused;
inline constexpr const char* Closed =
    QT_TRANSLATE_NOOP("NetworkFailure", "the server closed the connection before it answered");
inline constexpr const char* HostNotFound =
    QT_TRANSLATE_NOOP("NetworkFailure", "the server's address could not be found");
inline constexpr const char* TimedOut = QT_TRANSLATE_NOOP("NetworkFailure", "the server did not answer in time");
//: %1 is a number of milliseconds.
inline constexpr const char* NoAnswerWithin =
    QT_TRANSLATE_NOOP("NetworkFailure", "the server did not answer within %1 ms");
inline constexpr const char* Cancelled = QT_TRANSLATE_NOOP("NetworkFailure", "the request was cancelled");
inline constexpr const char* Handshake =
    QT_TRANSLATE_NOOP("NetworkFailure", "the secure connection to the server could not be established");
inline constexpr const char* NoNetwork = QT_TRANSLATE_NOOP("NetworkFailure", "the network is not available");
inline constexpr const char* Proxy = QT_TRANSLATE_NOOP("NetworkFailure", "the proxy could not carry the request");
inline constexpr const char* Redirects =
    QT_TRANSLATE_NOOP("NetworkFailure", "the server redirected the request too often or to an insecure address");
//: %1 is the HTTP status code.
inline constexpr const char* HttpStatus =
    QT_TRANSLATE_NOOP("NetworkFailure", "the server answered with HTTP status %1");
//: %1 is the network layer's name of an error that has no words of its own ("UnknownNetworkError").
inline constexpr const char* Other = QT_TRANSLATE_NOOP("NetworkFailure", "the request failed (%1)");
inline constexpr const char* NotPdf = QT_TRANSLATE_NOOP("NetworkFailure", "the answer is not a PDF document");
} // namespace NetworkFailureText
