/*
 * Turns the texts that the records store into the texts that windows and reports show. Two
 * constant arrays list the stored texts with their translation contexts, and bit masks in the rows
 * tell which %n places hold a nested stored text, a moment, a switch's state or an acquisition's
 * name. table() joins the large array with the three functions that read the last three kinds of
 * place; shown(), shownWithValues() and acquisitionName() work through it, while eventType() has a
 * small table of its own. The order of the rows in the large array matters.
 */
#include "core/records/RecordTextTable.h"

#include "core/records/RecordTexts.h"
#include "core/records/TimeStamp.h"
#include "core/records/WebArchiveTexts.h"
#include "core/util/DisplayText.h"
#include "core/util/StoredReasons.h"

#include <QLocale>

#include <iterator>

namespace {

using StoredTextTable::Row;

// The bit of a row's %n that holds a stored text of its own.
constexpr unsigned value(int number)
{
    // The number is that of the place itself, so %1 is bit 1 and bit 0 stays unused: value(1) is
    // 2, value(3) is 8, and a row with value(1) | value(3) carries 10. The eight places of
    // AutoscrollOptions together give 510. The rows are constant expressions, so a number too
    // large for the shift stops the build. A place without a bit in any mask is a plain value,
    // such as %1 of MirroringEnded, where only %2 is marked.
    return 1u << number;
}

// The bit of a row's %n that holds a stored moment.
constexpr unsigned moment(int number)
{
    // The same bit as value() gives; what makes it a moment is its position in the row. After
    // context and text a row lists its masks in the order values, moments, switch states, names,
    // so Snapshot with 0, moment(3) has no nested text and a moment in %3. The masks are all plain
    // numbers: moment(1) written in the first mask would compile and mark %1 as a nested text. The
    // name of the helper is there to make such a slip visible.
    return value(number);
}

// The bit of a row's %n that holds a switch's state.
constexpr unsigned switchState(int number)
{
    // Belongs in the third mask, after those of the values and the moments, hence the two zeros
    // before it in rows such as VideoRecording. The text in a place marked so goes through
    // switchWord(), which table() hands over for it.
    return value(number);
}

// The bit of a row's %n that holds an acquisition's stored name.
constexpr unsigned name(int number)
{
    // Belongs in the fourth mask, so a row needs three zeros before it, as AcquisitionName has.
    // The mask is apart from value() because a name may come from the user: it goes through
    // acquisitionName(), which leaves such a name as stored, where a nested text would be looked
    // up among all rows.
    return value(number);
}

// A switch's state as earlier sessions stored it ("true", "false") read as the
// words that sessions store for it now.
QString switchWord(const QString& stored)
{
    // The comparison is exact, letter case included, and covers the whole text, so only a state
    // stored as precisely this word is replaced. The result is again a stored word, not yet a
    // translated one; both Enabled and Disabled have rows of their own in RecordTextRows by which
    // they can be translated.
    if (stored == QLatin1String(StoredWord::True))
        return QString::fromLatin1(StoredWord::Enabled);
    // The counterpart for a switch that was off; without it, one chain of custody could show two
    // different words for the same state.
    if (stored == QLatin1String(StoredWord::False))
        return QString::fromLatin1(StoredWord::Disabled);
    // Whatever is neither of the two earlier words passes unchanged. That holds for Enabled and
    // Disabled themselves, so reading a state twice gives the same result as reading it once, and
    // for an empty text, which stays empty.
    return stored;
}

// The session's start as earlier sessions recorded it, "30 Dec 2026 - 22:10:03":
// in the display time zone of its day, which the record does not name.
QString shownEarlierStart(const QString& recorded)
{
    // Date and time apart: read as one in the local zone, a time in a gap of
    // its daylight saving rule would not be valid.
    const QString separator = QStringLiteral(" - ");
    // For "30 Dec 2026 - 22:10:03" the separator stands at 11: the date is the 11 characters
    // before it, and the time starts at 14, after the three characters of the separator. The
    // blanks are part of the separator, so a date written with bare hyphens, such as "2026-12-30",
    // is not split.
    const qsizetype at = recorded.indexOf(separator);
    // This function is the last one tried for a stored moment, so texts of unknown form arrive
    // here too. An empty result stands for a text that is no session start, and
    // shownStoredMoment() hands it on as its own result.
    if (at < 0)
        return {};
    // The C locale reads English month names whatever the language of the system or the interface,
    // as the records hold them: "Dec" must be understood also where the month is written
    // otherwise. With the user's own locale the same record could be readable on one machine and
    // not on another.
    const QDate date = QLocale::c().toDate(recorded.left(at), QStringLiteral("dd MMM yyyy"));
    // A QTime by itself knows neither day nor zone, so each time of day from 00:00:00 to 23:59:59
    // is accepted. Nothing may follow the seconds: the format has to match all that is left after
    // the separator.
    const QTime time = QTime::fromString(recorded.mid(at + separator.size()), QStringLiteral("HH:mm:ss"));
    // Both halves must name something real. "31 Feb 2026 - 10:00:00" has the right form but no
    // such day, and "30 Dec 2026 - 22:10" lacks its seconds, so either gives an empty text and not
    // half a moment. When both are valid, "30 Dec 2026 - 22:10:03" becomes "2026-12-30 22:10:03",
    // with no conversion between zones: the clock time shown is the one recorded.
    if (!date.isValid() || !time.isValid())
        return {};
    // The pattern of every shown moment, without the zone that nothing tells.
    return DisplayText::leftToRight(
        DisplayText::unbroken(date.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') + time.toString()));
}

// A moment the records store (in the chain of custody's form, "2026-12-30
// 22:30:15.980 UTC", or as earlier sessions stored it, ISO 8601 with its zone,
// "2026-12-30T22:30:15.980Z") in the form the notices show it, one stored to
// the second (a web archive's capture) to the second; a session's start of the
// earlier form in that pattern.
QString shownStoredMoment(const QString& stored)
{
    // The three forms are tried one after another, and the first that gives a valid time decides.
    // A text in the custody form is done here and does not reach the test for a fraction below, so
    // it is shown in the whole form. The parsed time lives only in this if statement, so the steps
    // after it cannot use an invalid one by mistake.
    if (const QDateTime named = TimeStamp::FromCustody(stored); named.isValid())
        return RecordTexts::shownMoment(named);
    // Reached only by texts that are not in the custody form. The parsed time is kept apart from
    // the stored text because both are needed further down: the time for what is shown, the text
    // for how precisely it was stored.
    const QDateTime time = TimeStamp::FromStored(stored);
    // Must stand before the test for a fraction: a session start such as "30 Dec 2026 - 22:10:03"
    // has no dot either and would otherwise be formatted from an invalid time. If that form does
    // not fit as well, the result is empty.
    if (!time.isValid())
        return shownEarlierStart(stored);
    // The precision is read from the text because the parsed time no longer tells it: "22:30:15Z"
    // and "22:30:15.000Z" both have zero milliseconds. Without a dot, as in
    // "2026-12-30T22:30:15Z", the moment is shown to the second, so that no milliseconds appear
    // that the record never held. With one, as in "2026-12-30T22:30:15.980Z", it goes on to the
    // whole form.
    if (!stored.contains(QLatin1Char('.')))
        return DisplayText::leftToRight(
            DisplayText::unbroken(TimeStamp::ForWindow(time, TimeStamp::MomentForm::Seconds)));
    // The fraction was stored, so it is shown. Using the same function as for the custody form
    // makes one moment look alike whichever of the two forms a record holds it in.
    return RecordTexts::shownMoment(time);
}

// Every stored text of RecordTexts.h, the rows with few constant pieces last.
constexpr Row RecordTextRows[] = {
    {StoredWord::Context, StoredWord::True, 0},
    {StoredWord::Context, StoredWord::False, 0},
    {StoredWord::Context, StoredWord::Yes, 0},
    {StoredWord::Context, StoredWord::No, 0},
    {StoredWord::Context, StoredWord::Enabled, 0},
    {StoredWord::Context, StoredWord::Disabled, 0},
    {StoredWord::Context, StoredWord::Default, 0},
    {StoredWord::Context, StoredWord::Unknown, 0},
    {AcquisitionTypeText::Context, AcquisitionTypeText::Web, 0},
    {AcquisitionTypeText::Context, AcquisitionTypeText::Mobile, 0},
    {AcquisitionTypeText::Context, AcquisitionTypeText::Mail, 0},
    {AcquisitionTypeText::Context, AcquisitionTypeText::Screen, 0},
    {AcquisitionTypeText::Context, AcquisitionTypeText::FullScreen, 0},
    {AcquisitionTypeText::Context, AcquisitionTypeText::RegionScreen, 0},
    {AcquisitionTypeText::Context, AcquisitionTypeText::AppWindow, 0},
    {AcquisitionNameText::Context, AcquisitionNameText::Batch, 0},
    {CustodyText::Context, CustodyText::Welcome, 0},
    {CustodyText::Context, CustodyText::Version, 0},
    {CustodyText::Context, CustodyText::MirroringEnded, value(2)},
    {CustodyText::Context, CustodyText::CookieConsent, value(1)},
    {CustodyText::Context, CustodyText::AcceptAll, 0},
    {CustodyText::Context, CustodyText::RejectAll, 0},
    {CustodyText::Context, CustodyText::RecordingStarted, 0},
    {CustodyText::Context, CustodyText::RecordingEnded, 0},
    {CustodyText::Context, CustodyText::RecordingStartFailed, 0},
    {CustodyText::Context, CustodyText::DeviceConnected, 0},
    {CustodyText::Context, CustodyText::AcquisitionId, 0},
    {CustodyText::Context, CustodyText::AcquisitionName, 0, 0, 0, name(1)},
    {CustodyText::Context, CustodyText::AcquisitionType, value(1)},
    {CustodyText::Context, CustodyText::ScreenWindow, 0},
    {CustodyText::Context, CustodyText::ScreenRegion, 0},
    {CustodyText::Context, CustodyText::ScreenMonitor, 0},
    {CustodyText::Context, CustodyText::Investigator, 0},
    {CustodyText::Context, CustodyText::Tor, value(1)},
    {CustodyText::Context, CustodyText::Proxy, value(1)},
    {CustodyText::Context, CustodyText::StartedAt, 0, moment(1)},
    {CustodyText::Context, CustodyText::UserAgent, value(1)},
    {CustodyText::Context, CustodyText::ContentLanguage, value(1)},
    {CustodyText::Context, CustodyText::SecureDownload, value(1)},
    {CustodyText::Context, CustodyText::VideoRecording, 0, 0, switchState(1)},
    {CustodyText::Context, CustodyText::SystemTraffic, 0, 0, switchState(1)},
    {CustodyText::Context, CustodyText::ApplicationTraffic, 0, 0, switchState(1)},
    {CustodyText::Context, CustodyText::NetLog, 0, 0, switchState(1)},
    {CustodyText::Context, CustodyText::RealtimeTimestamp, 0, 0, switchState(1)},
    {CustodyText::Context, CustodyText::ReportsOnline, 0, 0, switchState(1)},
    {CustodyText::Context, CustodyText::AutomaticTests, 0, 0, switchState(1)},
    {CustodyText::Context, CustodyText::FetchWhois, 0, 0, switchState(1)},
    {CustodyText::Context, CustodyText::SaveSystemInfo, 0, 0, switchState(1)},
    {CustodyText::Context, CustodyText::SaveCertificates, 0, 0, switchState(1)},
    {CustodyText::Context, CustodyText::CertificateTimeline, 0, 0, switchState(1)},
    {CustodyText::Context, CustodyText::AdvancedResources, 0, 0, switchState(1)},
    {CustodyText::Context, CustodyText::AdvancedCookies, 0, 0, switchState(1)},
    {CustodyText::Context, CustodyText::BatchDumpImages, 0, 0, switchState(1)},
    {CustodyText::Context, CustodyText::BatchDownloadVideo, 0, 0, switchState(1)},
    {CustodyText::Context, CustodyText::SaveSystemInfoUncoloned, 0, 0, switchState(1)},
    {CustodyText::Context, CustodyText::SaveCertificatesUncoloned, 0, 0, switchState(1)},
    {CustodyText::Context, CustodyText::CertificateTimelineUncoloned, 0, 0, switchState(1)},
    {CustodyText::Context, CustodyText::AdvancedResourcesUncoloned, 0, 0, switchState(1)},
    {CustodyText::Context, CustodyText::AdvancedCookiesUncoloned, 0, 0, switchState(1)},
    {CustodyText::Context, CustodyText::ReportsOnlineEarlier, 0, 0, switchState(1)},
    {CustodyText::Context, CustodyText::DnsOverHttps, value(1)},
    {CustodyText::Context, CustodyText::DnsSystem, 0},
    {CustodyText::Context, CustodyText::DnsSecureWithFallback, 0},
    {CustodyText::Context, CustodyText::DnsSecureOnly, 0},
    {CustodyText::Context, CustodyText::DnsSecureWithFallbackServers, 0},
    {CustodyText::Context, CustodyText::DnsSecureOnlyServers, 0},
    {CustodyText::Context, CustodyText::ExitCountry, 0},
    {CustodyText::Context, CustodyText::UserNavigated, 0},
    {CustodyText::Context, CustodyText::BrowserNavigation, 0},
    {CustodyText::Context, CustodyText::PageLoadSucceeded, 0},
    {CustodyText::Context, CustodyText::PageLoadRefused, 0},
    {CustodyText::Context, CustodyText::PageLoadFailed, value(1)},
    {CustodyText::Context, CustodyText::HttpStatus, 0},
    {CustodyText::Context, CustodyText::TabOpenedByLink, value(1)},
    {CustodyText::Context, CustodyText::TabOpenedByScript, value(1)},
    {CustodyText::Context, CustodyText::TabOpenedByPage, value(1)},
    {CustodyText::Context, CustodyText::TabOpenedFromLinkMenu, value(1)},
    {CustodyText::Context, CustodyText::TabOpenedByUser, 0},
    {CustodyText::Context, CustodyText::TabClosedItself, value(1)},
    {CustodyText::Context, CustodyText::NoOpener, 0},
    {CustodyText::Context, CustodyText::AgentChanged, 0},
    {CustodyText::Context, CustodyText::AgentChangedSplit, 0},
    {CustodyText::Context, CustodyText::CookieConsentClick, 0},
    {CustodyText::Context, CustodyText::AutoscrollOptions,
     value(1) | value(2) | value(3) | value(4) | value(5) | value(6) | value(7) | value(8)},
    {CustodyText::Context, CustodyText::ScrollElement, 0},
    {CustodyText::Context, CustodyText::ScrollPage, 0},
    {CustodyText::Context, CustodyText::ScrollSmart, 0},
    {CustodyText::Context, CustodyText::ScrollDown, 0},
    {CustodyText::Context, CustodyText::ScrollUp, 0},
    {CustodyText::Context, CustodyText::ScrollUnknown, 0},
    {CustodyText::Context, CustodyText::PressedScreenshot, 0},
    {CustodyText::Context, CustodyText::PressedManualScreenshot, 0},
    {CustodyText::Context, CustodyText::PressedPageshot, 0},
    {CustodyText::Context, CustodyText::PressedDownload, 0},
    {CustodyText::Context, CustodyText::PressedPageAutoscroll, 0},
    {CustodyText::Context, CustodyText::PressedFrameAutoscroll, 0},
    {CustodyText::Context, CustodyText::PressedCrawler, 0},
    {CustodyText::Context, CustodyText::PressedGoToUrl, 0},
    {CustodyText::Context, CustodyText::PressedChangeAgent, 0},
    {CustodyText::Context, CustodyText::PressedBack, 0},
    {CustodyText::Context, CustodyText::PressedForward, 0},
    {CustodyText::Context, CustodyText::PressedSupport, 0},
    {CustodyText::Context, CustodyText::PressedStop, 0},
    {CustodyText::Context, CustodyText::PressedDownloadVideo, 0},
    {CustodyText::Context, CustodyText::PressedCheckVideo, 0},
    {CustodyText::Context, CustodyText::PressedMailSearchPeriod, 0},
    {CustodyText::Context, CustodyText::PressedMailSearch, 0},
    {CustodyText::Context, CustodyText::AutoscrollInterrupted, 0},
    {CustodyText::Context, CustodyText::CrawlerInterrupted, 0},
    {CustodyText::Context, CustodyText::MailLoadingCanceled, 0},
    {CustodyText::Context, CustodyText::MailDownloadInterrupted, 0},
    {CustodyText::Context, CustodyText::OpenedWebArchive, 0},
    {CustodyText::Context, CustodyText::OpenedInformation, 0},
    {CustodyText::Context, CustodyText::OpenedSnapshot, value(1)},
    {CustodyText::Context, CustodyText::ComparedSnapshot, value(1)},
    {CustodyText::Context, CustodyText::Snapshot, 0, moment(3)},
    {CustodyText::Context, CustodyText::SnapshotEarlier, 0},
    {CustodyText::Context, CustodyText::SearchedArchive, value(2)},
    {CustodyText::Context, CustodyText::ArchiveSearch, 0},
    {CustodyText::Context, CustodyText::ArchiveSearchAnswered, 0},
    {CustodyText::Context, CustodyText::ArchiveSearchFailed, value(3)},
    {CustodyText::Context, CustodyText::CrawlStopped, value(2)},
    {CustodyText::Context, CustodyText::CrawlModeLinks, 0},
    {CustodyText::Context, CustodyText::CrawlModeMultipage, 0},
    {CustodyText::Context, CustodyText::CrawlModeProducts, 0},
    {CustodyText::Context, CustodyText::CrawlStarted, value(1)},
    {CustodyText::Context, CustodyText::CrawlStartedClicking, value(1)},
    {CustodyText::Context, CustodyText::CrawlNotStarted, value(1)},
    {CustodyText::Context, CustodyText::CrawlNothingPicked, 0},
    {CustodyText::Context, CustodyText::CrawlOptionsCancelled, 0},
    {CustodyText::Context, CustodyText::CrawlOptionsUnavailable, 0},
    {CustodyText::Context, CustodyText::CrawlCommentCancelled, 0},
    {CustodyText::Context, CustodyText::CrawlNoPage, 0},
    {CustodyText::Context, CustodyText::CrawlOtherCapture, 0},
    {CustodyText::Context, CustodyText::CrawlPageTaken, value(2)},
    {CustodyText::Context, CustodyText::CrawlEnded, value(1) | value(3)},
    {CustodyText::Context, CustodyText::CrawlNothingLeft, 0},
    {CustodyText::Context, CustodyText::CrawlNoNextPage, 0},
    {CustodyText::Context, CustodyText::CrawlPageDidNotLoad, 0},
    {CustodyText::Context, CustodyText::CrawlStoppedByUser, 0},
    {CustodyText::Context, CustodyText::CrawlPageNotCaptured, 0},
    {CustodyText::Context, CustodyText::CrawlSessionEnded, 0},
    {CustodyText::Context, CustodyText::CrawlerSkippedDownload, 0},
    {CustodyText::Context, CustodyText::ZoomReset, 0},
    {CustodyText::Context, CustodyText::ScreenshotTaken, 0},
    {CustodyText::Context, CustodyText::PageshotTaken, 0},
    {CustodyText::Context, CustodyText::ErrorPageTaken, value(1) | value(3)},
    {CustodyText::Context, CustodyText::ErrorPageSourceSaved, value(2)},
    {CustodyText::Context, CustodyText::ErrorPageArchiveSaved, value(2)},
    {CustodyText::Context, CustodyText::PageSourceSaved, 0},
    {CustodyText::Context, CustodyText::PageSourceMhtml, 0},
    {CustodyText::Context, CustodyText::PageSourceServed, 0},
    {CustodyText::Context, CustodyText::SummarySaved, 0},
    {CustodyText::Context, CustodyText::NoDiskSpace, 0},
    {CustodyText::Context, CustodyText::VideoDownloaded, 0},
    {CustodyText::Context, CustodyText::NoVideo, 0},
    {CustodyText::Context, CustodyText::DownloadAsEvidence, 0},
    {CustodyText::Context, CustodyText::FileDownload, 0},
    {CustodyText::Context, CustodyText::DownloadWithoutPage, 0},
    {CustodyText::Context, CustodyText::DownloadUnobserved, 0},
    {CustodyText::Context, CustodyText::MailDownloaded, 0},
    {CustodyText::Context, CustodyText::MailNotAcquired, value(3)},
    {CustodyText::Context, CustodyText::MailDownloadEnded, 0},
    {CustodyText::Context, CustodyText::MailLoginRefused, value(2)},
    {CustodyText::Context, CustodyText::MailConnectionFailed, value(2)},
    {CustodyText::Context, CustodyText::MailSearchFailed, value(2)},
    // The earlier words first: the later row's %4 would take their constant text.
    {CustodyText::Context, CustodyText::MailDownloadRefusedEarlier, value(4)},
    {CustodyText::Context, CustodyText::MailDownloadRefused, value(4)},
    {CustodyText::Context, CustodyText::MailAcquiredLater, 0, moment(2)},
    {CustodyText::Context, CustodyText::MailAcquiredLaterEarlier, 0, moment(2)},
    {CustodyText::Context, CustodyText::MailDownloadLost, value(4)},
    {CustodyText::Context, CustodyText::MailNotAskedStopped, 0},
    {CustodyText::Context, CustodyText::MailNotAskedEnded, 0},
    {CustodyText::Context, CustodyText::MailSessionEnded, 0},
    {CustodyText::Context, CustodyText::MailSessionEndedBy, value(1)},
    {CustodyText::Context, CustodyText::MailDownloadSessionEnded, 0},
    {CustodyText::Context, CustodyText::MailDownloadSessionEndedBy, value(1)},
    {CustodyText::Context, CustodyText::MailLoggedIn, 0},
    {CustodyText::Context, CustodyText::HashListSaved, 0},
    {CustodyText::Context, CustodyText::ArchiveSaved, 0},
    {CustodyText::Context, CustodyText::LocalReportPdf, 0},
    {CustodyText::Context, CustodyText::LocalReportJson, 0},
    {CustodyText::Context, CustodyText::ReportPdf, 0},
    {CustodyText::Context, CustodyText::ReportJson, 0},
    {CustodyText::Context, CustodyText::ReportMissing, value(1)},
    {CustodyText::Context, CustodyText::NoReportFile, 0},
    {CustodyText::Context, CustodyText::ArchiveSummarySaved, 0},
    {CustodyText::Context, CustodyText::Timestamped, 0},
    {CustodyText::Context, CustodyText::PackageSaved, 0},
    {CustodyText::Context, CustodyText::WhoisSaved, 0},
    {CustodyText::Context, CustodyText::RobotsSaved, 0},
    {CustodyText::Context, CustodyText::SitemapSaved, 0},
    {CustodyText::Context, CustodyText::WhoisSavedEarlier, 0, moment(1)},
    {CustodyText::Context, CustodyText::RobotsSavedEarlier, 0, moment(1)},
    {CustodyText::Context, CustodyText::SitemapSavedEarlier, 0, moment(1)},
    {CustodyText::Context, CustodyText::RobotsNoneEarlier, value(1), moment(2)},
    {CustodyText::Context, CustodyText::SitemapNoneEarlier, value(1), moment(2)},
    {CustodyText::Context, CustodyText::RobotsNone, value(1)},
    {CustodyText::Context, CustodyText::RobotsNotFetched, value(1)},
    {CustodyText::Context, CustodyText::SitemapNone, value(1)},
    {CustodyText::Context, CustodyText::SitemapNotFetched, value(1)},
    {CustodyText::Context, CustodyText::RobotsNoneEarlierFileWorded, value(1), moment(2)},
    {CustodyText::Context, CustodyText::RobotsNoneFileWorded, value(1)},
    {CustodyText::Context, CustodyText::RobotsNotFetchedFileWorded, value(1)},
    {CustodyText::Context, CustodyText::NoAnswerWithin, 0},
    {CustodyText::Context, CustodyText::NetworkError, 0},
    {CustodyText::Context, CustodyText::NoWebSite, 0},
    {CustodyText::Context, CustodyText::ImageResourceSaved, 0},
    {CustodyText::Context, CustodyText::SocialMetadataSaved, 0},
    {CustodyText::Context, CustodyText::CompletedScroll, 0},
    {CustodyText::Context, CustodyText::ScriptUnresponsive, 0},
    {CustodyText::Context, CustodyText::RendererCrash, 0},
    {CustodyText::Context, CustodyText::UserCancellation, 0},
    {CustodyText::Context, CustodyText::LackOfSpace, 0},
    {CustodyText::Context, CustodyText::CaptureStopped, value(1)},
    {CustodyText::Context, CustodyText::CaptureNotSaved, value(1) | value(3)},
    {CustodyText::Context, CustodyText::CaptureNotTaken, value(1) | value(3)},
    {CustodyText::Context, CustodyText::VideoNotDownloaded, value(2)},
    {CustodyText::Context, CustodyText::EvidenceFileRemoved, value(2)},
    {CustodyText::Context, CustodyText::NotRecorded, 0},
    {CustodyText::Context, CustodyText::FileMissingOrEmpty, 0},
    {CustodyText::Context, CustodyText::PageArchiveNotWritten, 0},
    // The folder's words before the file's, which would take them.
    {StoredReason::Context, StoredReason::CannotCreateFolder, value(2)},
    {StoredReason::Context, StoredReason::FolderTakesNoFile, value(2)},
    {StoredReason::Context, StoredReason::CannotCreate, value(2)},
    {StoredReason::Context, StoredReason::CannotWrite, value(2)},
    {StoredReason::Context, StoredReason::CannotSave, value(2)},
    {StoredReason::Context, StoredReason::CannotSyncFolder, value(2)},
    {StoredReason::Context, StoredReason::CannotSync, value(2)},
    {StoredReason::Context, StoredReason::CannotReadBack, value(2)},
    {StoredReason::Context, StoredReason::CannotRename, value(2)},
    {StoredReason::Context, StoredReason::TransferEnded, value(1)},
    {StoredReason::Context, StoredReason::BeyondMemoryLimit, 0},
    {StoredReason::Context, StoredReason::PageLeft, 0},
    {StoredReason::Context, StoredReason::ArchiveNotMadeBecause, 0},
    {StoredReason::Context, StoredReason::ArchiveNotMade, 0},
    {StoredReason::Context, StoredReason::SessionEnded, 0},
    {StoredReason::Context, StoredReason::SessionEndedBy, value(1)},
    {StoredReason::Context, StoredReason::CaptureCutBySessionEnd, 0},
    {StoredReason::Context, StoredReason::CaptureCutBySessionEndBy, value(1)},
    {StoredReason::Context, StoredReason::CaptureIncomplete, 0},
    {StoredReason::Context, StoredReason::InterruptReasonNamed, 0},
    {StoredReason::Context, StoredReason::InterruptReasonNumber, 0},
    {CustodyText::Context, CustodyText::ScreenshotCapture, 0},
    {CustodyText::Context, CustodyText::RegionCapture, 0},
    {CustodyText::Context, CustodyText::PageshotCapture, 0},
    {CustodyText::Context, CustodyText::PageSourceCapture, 0},
    {CustodyText::Context, CustodyText::AutoscrollCapture, 0},
    {CustodyText::Context, CustodyText::VideoCapture, 0},
    {CustodyText::Context, CustodyText::DownloadCapture, 0},
    {CustodyText::Context, CustodyText::DownloadedFileCapture, 0},
    {CustodyText::Context, CustodyText::DownloadRequestedAgain, value(1)},
    {CustodyText::Context, CustodyText::DownloadRequestedAgainUnanswered, value(1) | value(3)},
    {CustodyText::Context, CustodyText::RequestFailedUnanswered, 0},
    {CustodyText::Context, CustodyText::RequestStoppedUnanswered, 0},
    {CustodyText::Context, CustodyText::LeftSideCapture, value(1)},
    {CustodyText::Context, CustodyText::RightSideCapture, value(1)},
    {CustodyText::Context, CustodyText::UserTermination, 0},
    {CustodyText::Context, CustodyText::UserTerminationBy, value(1)},
    {CustodyText::Context, CustodyText::LowDiskClose, 0},
    {CustodyText::Context, CustodyText::AutoClose, 0},
    {CustodyText::Context, CustodyText::AutoCloseAfterFailure, 0},
    {CustodyText::Context, CustodyText::RecordedWindowClosed, 0, moment(3)},
    {CustodyText::Context, CustodyText::RecordedScreenGone, 0, moment(2)},
    {CustodyText::Context, CustodyText::OutsideTermination, value(1)},
    {CustodyText::Context, CustodyText::WindowDestroyed, 0},
    {CustodyText::Context, CustodyText::SessionEndOverdue, 0},
    {CustodyText::Context, CustodyText::CaseManagerGone, 0},
    {CustodyText::Context, CustodyText::CaseManagerAskedToEnd, value(1)},
    {CustodyText::Context, CustodyText::ManagerWindowClosed, 0},
    {CustodyText::Context, CustodyText::AcquisitionWindowClosed, 0},
    {CustodyText::Context, CustodyText::CaseManagerEnded, 0, moment(1)},
    {CustodyText::Context, CustodyText::AcquisitionInterrupted, value(1), moment(2)},
    {CustodyText::Context, CustodyText::InterruptedSessionEnded, 0},
    {CustodyText::Context, CustodyText::InterruptedSessionCut, 0},
    {CustodyText::Context, CustodyText::InterruptedSealing, 0},
    {CustodyText::Context, CustodyText::VideoWithoutSound, value(1)},
    {CustodyText::Context, CustodyText::VideoWithoutSoundUnstopped, value(1)},
    {CustodyText::Context, CustodyText::VideoWithoutPicture, 0},
    {CustodyText::Context, CustodyText::DeviceRecordingFailed, 0},
    {CustodyText::Context, CustodyText::ResponsesCut, value(1)},
    {CustodyText::Context, CustodyText::UnknownNumber, 0},
    {CustodyText::Context, CustodyText::HarFinalized, 0},
    {CustodyText::Context, CustodyText::HarFailed, value(1)},
    {CustodyText::Context, CustodyText::SystemTrafficFinalized, 0},
    {CustodyText::Context, CustodyText::VideoFinalized, 0},
    {CustodyText::Context, CustodyText::TlsKeyLogFinalized, 0},
    {CustodyText::Context, CustodyText::NetLogFinalized, 0},
    {CustodyText::Context, CustodyText::CookieDatabaseFinalized, 0},
    {CustodyText::Context, CustodyText::CookieDatabaseFailed, value(1) | value(2)},
    {CustodyText::Context, CustodyText::CertificateDatabaseFinalized, 0},
    {CustodyText::Context, CustodyText::CertificateDatabaseFailed, value(1) | value(2)},
    {CustodyText::Context, CustodyText::Database, 0},
    {CustodyText::Context, CustodyText::OutputMissing, 0},
    {CustodyText::Context, CustodyText::SessionClosed, 0},
    {CustodyText::Context, CustodyText::StoreStopped, value(2), moment(1)},
    {CustodyText::Context, CustodyText::TabNotCaptured, value(3), moment(1)},
    {CustodyText::Context, CustodyText::CaptureLate, 0, moment(1)},
    {CustodyText::Context, CustodyText::CaptureNotConfirmed, 0, moment(2)},
    {CustodyText::Context, CustodyText::CaptureEndedEarlyReason, value(2), moment(1)},
    {CustodyText::Context, CustodyText::CaptureFailedReason, value(2), moment(1)},
    {CustodyText::Context, CustodyText::CaptureEndedEarly, value(2), moment(1)},
    {CustodyText::Context, CustodyText::CaptureFailed, value(2), moment(1)},
    {CaptureFailureText::Context, CaptureFailureText::SignalSilent, 0},
    {CaptureFailureText::Context, CaptureFailureText::SignalSaid, 0},
    {CaptureFailureText::Context, CaptureFailureText::UnnamedSignalSilent, 0},
    {CaptureFailureText::Context, CaptureFailureText::UnnamedSignalSaid, 0},
    {CaptureFailureText::Context, CaptureFailureText::ExitSilent, 0},
    {CaptureFailureText::Context, CaptureFailureText::ExitSaid, 0},
    {CaptureFailureText::Context, CaptureFailureText::NotStarted, 0},
    {CaptureFailureText::Context, CaptureFailureText::NotAbsolute, 0},
    {CaptureFailureText::Context, CaptureFailureText::EmptyFile, 0},
    {CaptureFailureText::Context, CaptureFailureText::EndedWithCaseManager, 0},
    {CaptureFailureText::Context, CaptureFailureText::EmptyFileSaid, 0},
    {RecordingSoundText::Context, RecordingSoundText::NoRecorderProgram, 0},
    {RecordingSoundText::Context, RecordingSoundText::NoSoundServer, 0},
    {RecordingSoundText::Context, RecordingSoundText::WindowNotRouted, 0},
    {RecordingSoundText::Context, RecordingSoundText::NoRawSound, 0},
    {RecordingSoundText::Context, RecordingSoundText::NotStarted, 0},
    {RecordingSoundText::Context, RecordingSoundText::NotEncoded, 0},
    {CookieRecordText::Context, CookieRecordText::SecondOverwrite, 0},
    {CookieRecordText::Context, CookieRecordText::Updated, 0},
    {CookieRecordText::Context, CookieRecordText::AddedOvertaken, 0},
    {CookieRecordText::Context, CookieRecordText::AddedNew, 0},
    {CookieRecordText::Context, CookieRecordText::Unchanged, 0},
    {CookieRecordText::Context, CookieRecordText::Removed, value(1)},
    {CookieRecordText::Context, CookieRecordText::UnpairedAtFinalization, 0},
    {CookieRecordText::Context, CookieRecordText::SnapshotOverlap, 0},
    {CookieRecordText::Context, CookieRecordText::SnapshotItem, 0},
    {CookieRecordText::Context, CookieRecordText::SnapshotFailed, 0},
    {CookieRecordText::Context, CookieRecordText::OrderingNote, 0},
    {CookieRecordText::Context, CookieRecordText::CauseInserted, 0},
    {CookieRecordText::Context, CookieRecordText::CauseExplicit, 0},
    {CookieRecordText::Context, CookieRecordText::CauseUnknownDeletion, 0},
    {CookieRecordText::Context, CookieRecordText::CauseOverwrite, 0},
    {CookieRecordText::Context, CookieRecordText::CauseExpired, 0},
    {CookieRecordText::Context, CookieRecordText::CauseEvicted, 0},
    {CookieRecordText::Context, CookieRecordText::CauseExpiredOverwrite, 0},
    {CookieRecordText::Context, CookieRecordText::CauseInsertedNoChange, 0},
    {CookieRecordText::Context, CookieRecordText::FidelityCanonical, 0},
    {CookieRecordText::Context, CookieRecordText::FidelityReduced, 0},
    {CookieRecordText::Context, CookieRecordText::PathBytesOriginal, 0},
    {CookieRecordText::Context, CookieRecordText::PathBytesReencoded, 0},
    {CookieRecordText::Context, CookieRecordText::LayerSnapshot, 0},
    {CookieRecordText::Context, CookieRecordText::LayerCanonical, 0},
    {CookieRecordText::Context, CookieRecordText::LayerPublic, 0},
    {CookieRecordText::Context, CookieRecordText::DerivationSnapshot, 0},
    {CookieRecordText::Context, CookieRecordText::DerivationExact, 0},
    {CookieRecordText::Context, CookieRecordText::DerivationBestEffort, 0},
    {CertificateRecordText::Context, CertificateRecordText::Observation, 0},
    {CertificateRecordText::Context, CertificateRecordText::PublicKey, 0},
    {CertificateRecordText::Context, CertificateRecordText::PrivateKey, 0},
    {CertificateRecordText::Context, CertificateRecordText::OpaqueKey, 0},
    {MailRefusalText::Context, MailRefusalText::Credentials, 0},
    {MailRefusalText::Context, MailRefusalText::Authorization, 0},
    {MailRefusalText::Context, MailRefusalText::Expired, 0},
    {MailRefusalText::Context, MailRefusalText::ContactAdmin, 0},
    {MailRefusalText::Context, MailRefusalText::Unavailable, 0},
    {MailRefusalText::Context, MailRefusalText::InUse, 0},
    {MailRefusalText::Context, MailRefusalText::LoginDelay, 0},
    {MailRefusalText::Context, MailRefusalText::PrivacyRequired, 0},
    {MailRefusalText::Context, MailRefusalText::Permanent, 0},
    {MailRefusalText::Context, MailRefusalText::Unspecified, 0},
    {MailFailureText::Context, MailFailureText::SecureConnection, value(1)},
    {MailFailureText::Context, MailFailureText::ConnectionLost, value(1)},
    {MailFailureText::Context, MailFailureText::NotSent, value(1)},
    {MailFailureText::Context, MailFailureText::NoAnswer, 0},
    {MailFailureText::Context, MailFailureText::Stopped, 0},
    {MailFailureText::Context, MailFailureText::AnswerTooLong, 0},
    {MailFailureText::Context, MailFailureText::InvalidAddress, 0},
    {MailFailureText::Context, MailFailureText::LineBreak, 0},
    {MailFailureText::Context, MailFailureText::GreetingRefused, 0},
    {MailFailureText::Context, MailFailureText::Refused, 0},
    {MailFailureText::Context, MailFailureText::HostNotFound, 0},
    {MailFailureText::Context, MailFailureText::Closed, 0},
    {MailFailureText::Context, MailFailureText::TimedOut, 0},
    {MailFailureText::Context, MailFailureText::Unreachable, 0},
    {MailFailureText::Context, MailFailureText::Handshake, 0},
    {MailFailureText::Context, MailFailureText::NoReason, 0},
    {MailFailureText::Context, MailFailureText::NoCertificate, 0},
    {MailFailureText::Context, MailFailureText::SelfSigned, 0},
    {MailFailureText::Context, MailFailureText::UntrustedIssuer, 0},
    {MailFailureText::Context, MailFailureText::Expired, 0},
    {MailFailureText::Context, MailFailureText::NotYetValid, 0},
    {MailFailureText::Context, MailFailureText::Revoked, 0},
    {MailFailureText::Context, MailFailureText::OtherName, 0},
    {MailFailureText::Context, MailFailureText::CertificateRefused, 0},
    // Before the web archive's rows, whose "%1 refused the connection." would
    // take a failed stamp's sentence that ends on such words.
    {SealingStampText::Context, SealingStampText::Rfc3161Failed, 0},
    {SealingStampText::Context, SealingStampText::BlockchainFailed, value(1)},
    {WebArchiveText::Context, WebArchiveText::WaybackInvalidJson, value(1)},
    {WebArchiveText::Context, WebArchiveText::HttpStatusWords, 0},
    {WebArchiveText::Context, WebArchiveText::HttpStatus, 0},
    {WebArchiveText::Context, WebArchiveText::Refused, 0},
    {WebArchiveText::Context, WebArchiveText::Closed, 0},
    {WebArchiveText::Context, WebArchiveText::HostNotFound, 0},
    {WebArchiveText::Context, WebArchiveText::NoAnswer, 0},
    {WebArchiveText::Context, WebArchiveText::Cancelled, 0},
    {WebArchiveText::Context, WebArchiveText::Handshake, 0},
    {WebArchiveText::Context, WebArchiveText::NoNetwork, 0},
    {WebArchiveText::Context, WebArchiveText::Proxy, 0},
    {WebArchiveText::Context, WebArchiveText::Redirects, 0},
    {WebArchiveText::Context, WebArchiveText::Failed, 0},
    {WebArchiveText::Context, WebArchiveText::TimedOut, 0},
    {WebArchiveText::Context, WebArchiveText::TooLarge, 0},
    {WebArchiveText::Context, WebArchiveText::NotSuccess, 0},
    {WebArchiveText::Context, WebArchiveText::NotStarted, 0},
    {WebArchiveText::Context, WebArchiveText::EmptyPages, 0},
    {WebArchiveText::Context, WebArchiveText::NotConstructed, 0},
    {WebArchiveText::Context, WebArchiveText::NoCdxHeader, 0},
    {WebArchiveText::Context, WebArchiveText::NoCdxFields, 0},
    {WebArchiveText::Context, WebArchiveText::NoItems, 0},
    {WebArchiveText::Context, WebArchiveText::InvalidJson, value(2)},
    {JsonReaderText::Context, JsonReaderText::UnterminatedObject, 0},
    {JsonReaderText::Context, JsonReaderText::MissingNameSeparator, 0},
    {JsonReaderText::Context, JsonReaderText::UnterminatedArray, 0},
    {JsonReaderText::Context, JsonReaderText::MissingValueSeparator, 0},
    {JsonReaderText::Context, JsonReaderText::IllegalValue, 0},
    {JsonReaderText::Context, JsonReaderText::TerminationByNumber, 0},
    {JsonReaderText::Context, JsonReaderText::IllegalNumber, 0},
    {JsonReaderText::Context, JsonReaderText::IllegalEscapeSequence, 0},
    {JsonReaderText::Context, JsonReaderText::IllegalUtf8String, 0},
    {JsonReaderText::Context, JsonReaderText::UnterminatedString, 0},
    {JsonReaderText::Context, JsonReaderText::MissingObject, 0},
    {JsonReaderText::Context, JsonReaderText::DeepNesting, 0},
    {JsonReaderText::Context, JsonReaderText::DocumentTooLarge, 0},
    {JsonReaderText::Context, JsonReaderText::GarbageAtEnd, 0},
    {NetworkFailureText::Context, NetworkFailureText::Closed, 0},
    {NetworkFailureText::Context, NetworkFailureText::HostNotFound, 0},
    {NetworkFailureText::Context, NetworkFailureText::TimedOut, 0},
    {NetworkFailureText::Context, NetworkFailureText::NoAnswerWithin, 0},
    {NetworkFailureText::Context, NetworkFailureText::Cancelled, 0},
    {NetworkFailureText::Context, NetworkFailureText::Handshake, 0},
    {NetworkFailureText::Context, NetworkFailureText::NoNetwork, 0},
    {NetworkFailureText::Context, NetworkFailureText::Proxy, 0},
    {NetworkFailureText::Context, NetworkFailureText::Redirects, 0},
    {NetworkFailureText::Context, NetworkFailureText::HttpStatus, 0},
    {NetworkFailureText::Context, NetworkFailureText::Other, 0},
    {NetworkFailureText::Context, NetworkFailureText::NotPdf, 0},
    {CustodyText::Context, CustodyText::FileSaved, 0},
    {CustodyText::Context, CustodyText::FileSummarySaved, 0},
    {MailFailureText::Context, MailFailureText::DownloadFailed, value(2)},
    {MailFailureText::Context, MailFailureText::FolderNotOpened, value(1)},
    {MailFailureText::Context, MailFailureText::FolderReplaced, 0},
    {MailFailureText::Context, MailFailureText::MailGone, 0},
    {MailFailureText::Context, MailFailureText::IdNamedTwice, 0},
    {MailFailureText::Context, MailFailureText::EmptyMail, 0},
    {MailFailureText::Context, MailFailureText::FileNotWritten, 0},
    {MailFailureText::Context, MailFailureText::NotRegistered, 0},
    {MailFailureText::Context, MailFailureText::FolderLineBreak, 0},
    {MailFailureText::Context, MailFailureText::NotConnected, 0},
    {MailFailureText::Context, MailFailureText::CommandRefused, 0},
    {MailRefusalText::Context, MailRefusalText::Answered, value(1)},
    {BlockchainText::Context, BlockchainText::DisabledMail, 0},
    {BlockchainText::Context, BlockchainText::DisabledBulk, 0},
    {BlockchainText::Context, BlockchainText::DisabledMailEarlier, 0},
    {BlockchainText::Context, BlockchainText::DisabledBulkEarlier, 0},
    {BlockchainText::Context, BlockchainText::NoAnswer, 0},
    {BlockchainText::Context, BlockchainText::Unavailable, value(1)},
    {BlockchainText::Context, BlockchainText::InvalidAnswer, 0},
    {BlockchainText::Context, BlockchainText::InvalidAnswerReason, 0},
    {BlockchainText::Context, BlockchainText::ReceiptNotWritten, 0},
    {BlockchainText::Context, BlockchainText::EarlierReceiptKept, 0},
};

// The key names of Enums::EventType, as the chain of custody stores them.
constexpr Row EventTypeRows[] = {
    {"CustodyEventType", QT_TRANSLATE_NOOP("CustodyEventType", "System")},
    {"CustodyEventType", QT_TRANSLATE_NOOP("CustodyEventType", "User")},
    {"CustodyEventType", QT_TRANSLATE_NOOP("CustodyEventType", "Timestamp")},
    {"CustodyEventType", QT_TRANSLATE_NOOP("CustodyEventType", "Enviromental")},
    {"CustodyEventType", QT_TRANSLATE_NOOP("CustodyEventType", "Exception")},
    {"CustodyEventType", QT_TRANSLATE_NOOP("CustodyEventType", "Browser")},
    {"CustodyEventType", QT_TRANSLATE_NOOP("CustodyEventType", "Hash")},
};

} // namespace

namespace RecordTexts {

// The table behind the shown texts. Where two rows fit one stored text, the earlier must be the
// more specific: CannotCreateFolder stands before CannotCreate, MailDownloadRefusedEarlier before
// MailDownloadRefused, and the failed stamps before the web archive's Refused. A new row therefore
// goes above each row whose places could swallow its constant words, and a row that is little more
// than places goes near the end. A stored text with no row here is shown as stored, so a text
// added to the records needs its row as well.
const StoredTextTable::Table& table()
{
    // Built at the first call and kept until the program ends; threads that call at the same time
    // wait for that one initialization. The span only points into the constant array. The three
    // functions go by position, for moments, switch states and names; all have the same signature,
    // so two of them exchanged would still compile. acquisitionName() itself calls table(), which
    // does no harm to the initialization, as only its address is taken here and it runs later,
    // when a text is read.
    static const StoredTextTable::Table rows{std::span<const Row>(RecordTextRows, std::size(RecordTextRows)),
                                             &shownStoredMoment, &switchWord, &acquisitionName};
    // A reference to the one shared table, so callers may keep it, and rows found by separate
    // calls can be compared with each other, as acquisitionName() does.
    return rows;
}

// Kept apart from table() because event types are single common words. With a row for "User" or
// "System" in the large table, any stored value that happens to be that word would be translated
// as an event type; here they are found only by a caller who knows that the text is one. The rows
// match by the stored key names, so their spelling has to stay letter for letter that of the
// records, whatever wording a translation uses.
const StoredTextTable::Table& eventTypeTable()
{
    // No functions are passed, since no row here marks a place for one to read. QT_TRANSLATE_NOOP
    // leaves the plain word in the row and only marks it for Qt's translation tools; the context
    // in its argument has to equal the row's first field, or the word would be collected under one
    // context and looked up under another.
    static const StoredTextTable::Table rows{std::span<const Row>(EventTypeRows, std::size(EventTypeRows))};
    // Like table(), one object for the whole program, built when first asked for.
    return rows;
}

// The one form in which this code shows a moment that has its milliseconds. shownStoredMoment()
// uses it for the moments found inside stored texts, and other code can call it for a time it
// holds itself, so that both look the same in a window or report.
QString shownMoment(const QDateTime& time)
{
    // The steps work from the inside out: the time is first written as text in the whole form,
    // then kept on one line, and last given its direction, so that the direction covers the
    // finished text, zone name included. Within a right-to-left sentence the date, time and zone
    // then keep their order.
    return DisplayText::leftToRight(DisplayText::unbroken(TimeStamp::ForWindow(time, TimeStamp::MomentForm::Whole)));
}

// The usual way from a record to the screen. The text should be passed exactly as stored: one that
// is already translated or cut short no longer fits its row. acquisitionName() ends here too,
// after it has made sure that the name is a batch's, so this function must not call
// acquisitionName() for the whole text itself, or the two would call each other without end.
QString shown(const QString& stored)
{
    // The table finds the row and calls the functions given to it for the marked places, so one
    // call here can pass through shownStoredMoment(), switchWord() or acquisitionName().
    return table().shown(stored);
}

// Uses the same rows and the same reading of places as shown(), so the two differ only in the
// marks around the values. In English the result can hold isolate characters that the stored text
// lacks, so it is meant for display and should not be compared with a stored text or written back
// to a record.
QString shownWithValues(const QString& stored)
{
    return table().shownWithValues(stored);
}

// For the type column of a chain-of-custody entry, not for its description: a description given
// here would find no row among the seven types, and a type given to shown() is not looked up in
// this table.
QString eventType(const QString& stored)
{
    return eventTypeTable().shown(stored);
}

// Also called by the table itself, for the place marked name(1) in the AcquisitionName row.
// Without the first test, an acquisition that a user named with the very word of StoredWord::Yes
// would be translated, and the window would show a name that nobody gave. The prefix alone is not
// enough either: a name can begin with it and still be taken by another row, so the row found for
// the name must be the one found for the bare prefix.
QString acquisitionName(const QString& stored)
{
    // A name the user gave is no stored text of the program: only a batch's
    // prefix is read through its row.
    if (!stored.startsWith(QLatin1String(AcquisitionNameText::BatchPrefix)) ||
        table().rowOf(stored) != table().rowOf(QLatin1String(AcquisitionNameText::BatchPrefix)))
        return stored;
    // The Batch row has no bits in its masks, so reading it does not lead back into this function:
    // the calls from shown() to acquisitionName() and back to shown() end after this one round.
    // The name given within the batch's name is a plain value of that row and is therefore not
    // translated, even if it equals a stored word.
    return shown(stored);
}

} // namespace RecordTexts
