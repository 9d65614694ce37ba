#pragma once

#include "browser/controller/BrowserStartupTrace.h"
#include "browser/controller/CaptureDiskSpace.h"
#include "browser/controller/CaptureProblemNotices.h"
#include "browser/controller/DownloadTransfers.h"
#include "browser/controller/SessionRecordExports.h"
#include "browser/controller/SocialCollectionDiagnostics.h"
#include "browser/evidence/EvidenceController.h"
#include "browser/mail/MailController.h"
#include "browser/mail/MailHost.h"
#include "browser/network/BrowserUserAgentPolicy.h"
#include "browser/webengine/WebEngineGlobalSettings.h"
#include "core/objects/Proxy.h"
#include "core/records/Acquisition.h"
#include "core/records/Enums.h"
#include "forensics/capture/Crawler.h"
#include "forensics/capture/Forensics.h"
#include "forensics/scraper/Scrapper.h"
#include "forensics/tools/CookieExporter.h"
#include "shared/systemguard/AcquisitionSystemGuard.h"
#include "shared/tables/TableViewModel.h"

#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QHash>
#include <QJSValue>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QRect>
#include <QRectF>
#include <QSet>
#include <QSharedPointer>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <QWindow>

#include <atomic>
#include <functional>
#include <memory>

class AcquisitionDatabase;
class TabOpenings;
class TemporaryRunFolder;
class Case;
class CookieTimelineRecorder;
class MobileController;
class RRExchangeLoader;
class RRTableModel;
class TlsCertificateTimelineRecorder;
class AcquisitionEvidence;
class ChainOfCustody;
class CookieConsentController;
class Configuration;
class Event;
class EventModel;
class EvidenceBaselinePreparation;
class GstRecorder;
class QGuiApplication;
class QImage;
class QQmlContext;
class QQuickItem;
class QQuickWebEngineProfile;
class QQuickWebEngineDownloadRequest;
class QWebEngineLoadingInfo;
class QQuickWebEngineView;
class WebEngineRefusedCertificate;
class SessionInfo;
class Storage;
class Telemetry;
class WebUrlRequestInterceptor;
class WindowDestroyWatch;
struct EvidenceBaseline;

// The one controller of a browser process, published to the views as "kalvent":
// it keeps the window state of the session, turns user actions, navigations and
// page loads into chain-of-custody events, continues the captures once their
// evidence baseline is ready (each step stops as soon as a newer capture, a
// cancellation or the end of the session took the capture over), traces how
// every web view starts, tells the user once about a crashed page renderer and
// ends the session.
//
// Everything runs on the interface thread.
class Kalvent : public QObject, public EvidenceController, public MailHost
{
    Q_OBJECT
    Q_PROPERTY(bool debug READ debug CONSTANT)
    // The notices of a failed traffic capture or traffic store; null in a review.
    Q_PROPERTY(QObject* captureProblems READ captureProblemNotices CONSTANT)
    Q_PROPERTY(QList<QObject*> videos READ videos CONSTANT)
    Q_PROPERTY(QString support READ support CONSTANT)
    Q_PROPERTY(QString loader READ loader CONSTANT)
    Q_PROPERTY(QString unsupportedWebClient READ unsupportedWebClient CONSTANT)
    Q_PROPERTY(int screen READ screen CONSTANT)
    Q_PROPERTY(TableViewModel* rrModel READ rrModel WRITE setRRModel NOTIFY rrModelChanged)
    Q_PROPERTY(Crawler* crawler READ crawler CONSTANT)
    Q_PROPERTY(Forensics* forensics READ forensics CONSTANT)
    Q_PROPERTY(Scrapper* scrapper READ scrapper CONSTANT)
    Q_PROPERTY(Proxy* proxy READ proxy CONSTANT)
    Q_PROPERTY(CookieExporter* cookieExporter READ cookieExporter CONSTANT)
    Q_PROPERTY(MailController* mailController READ mailController CONSTANT)
    Q_PROPERTY(bool canNavigate READ canNavigate WRITE setCanNavigate NOTIFY canNavigateChanged)
    Q_PROPERTY(bool videoDownloadActive READ videoDownloadActive NOTIFY videoDownloadStateChanged)
    Q_PROPERTY(bool videoDownloadCancelling READ videoDownloadCancelling NOTIFY videoDownloadStateChanged)
    Q_PROPERTY(QString report READ report WRITE setReport NOTIFY reportChanged)
    Q_PROPERTY(bool isURLShown READ isURLShown WRITE setIsURLShown NOTIFY isURLShownChanged)
    Q_PROPERTY(bool isUAShown READ isUAShown WRITE setIsUAShown NOTIFY isUAShownChanged)
    Q_PROPERTY(bool isDualShown READ isDualShown WRITE setIsDualShown NOTIFY isDualShownChanged)
    Q_PROPERTY(Acquisition* reviewAcquisition READ reviewAcquisition CONSTANT)
    Q_PROPERTY(QObject* acquisitionInformationModel READ acquisitionInformationModel CONSTANT)
    Q_PROPERTY(QObject* acquisitionTimelineModel READ acquisitionTimelineModel CONSTANT)
    Q_PROPERTY(QObject* cookieReviewModel READ cookieReviewModel CONSTANT)
    Q_PROPERTY(QObject* tlsCertificateReviewModel READ tlsCertificateReviewModel CONSTANT)
    Q_PROPERTY(QObject* harReviewModel READ harReviewModel CONSTANT)
    Q_PROPERTY(QObject* evidenceReviewModel READ evidenceReviewModel CONSTANT)
    Q_PROPERTY(QObject* summaryTextPreviewModel READ summaryTextPreviewModel CONSTANT)
    // The DOWNLOADS tab's text preview of the selected download.
    Q_PROPERTY(QObject* downloadTextPreviewModel READ downloadTextPreviewModel CONSTANT)
    // The EMAILS tab's text of the selected plain-text mail.
    Q_PROPERTY(QObject* mailTextPreviewModel READ mailTextPreviewModel CONSTANT)
    // The source of the mail that the review's EMAILS page shows.
    Q_PROPERTY(QObject* mailSourcePreviewModel READ mailSourcePreviewModel CONSTANT)
    Q_PROPERTY(QObject* socialInfoModel READ socialInfoModel CONSTANT)
    Q_PROPERTY(QString applicationNetworkHarPath READ applicationNetworkHarPath CONSTANT)
    Q_PROPERTY(bool applicationNetworkHarAvailable READ applicationNetworkHarAvailable CONSTANT)
    Q_PROPERTY(bool isBusy READ isBusy WRITE setIsBusy NOTIFY isBusyChanged)
    // Set once the session ends: what stops with it (a review's playing video)
    // has not failed.
    Q_PROPERTY(bool closing READ isClosing NOTIFY closingChanged)
    Q_PROPERTY(bool isScreenshot READ isScreenshot WRITE setIsScreenshot NOTIFY isScreenshotChanged)
    Q_PROPERTY(bool autoclose READ autoclose WRITE setAutoclose NOTIFY autocloseChanged)
    Q_PROPERTY(QString busyText READ busyText WRITE setBusyText NOTIFY busyTextChanged)
    Q_PROPERTY(int isWin READ isWin CONSTANT)
    Q_PROPERTY(QString reviewAcquisitionPath READ reviewAcquisitionPath CONSTANT)
    Q_PROPERTY(int downloadProgress READ downloadProgress WRITE setDownloadProgress NOTIFY downloadProgressChanged)
    Q_PROPERTY(QString evidenceComment READ evidenceComment WRITE setEvidenceComment NOTIFY evidenceCommentChanged)
    Q_PROPERTY(QString EvidenceId READ EvidenceId CONSTANT)
    Q_PROPERTY(QString logo READ logo CONSTANT)

public:
    // The session, its folders and configuration; the telemetry client, route,
    // application and request interceptor stay owned by the caller; the QML
    // engine is taken over (a new one is made when none is given).
    Kalvent(QSharedPointer<SessionInfo> session, std::shared_ptr<Storage> storage,
            std::shared_ptr<Configuration> config, Telemetry* telemetry, Proxy* route, QGuiApplication* application,
            WebUrlRequestInterceptor* interceptor, const WebEngineGlobalSettings::DnsMode& dnsMode,
            std::unique_ptr<QQmlApplicationEngine> engine, QObject* parent = nullptr);
    ~Kalvent() override;

    // Publishes the controller to the views and starts the session of the role
    // and acquisition kind; throws std::runtime_error when it cannot start.
    void newSession(const bool& logging);

    // --- Properties ---
    bool debug() const { return m_debug; }
    QList<QObject*> videos() const { return m_videos; }
    QString support() const;
    QString loader() const;
    // The address prefix of the messaging web client that the tabs refuse to open.
    QString unsupportedWebClient() const;
    int screen() const;
    TableViewModel* rrModel() const { return m_rrModel; }
    void setRRModel(TableViewModel* model);
    Crawler* crawler() const { return m_crawler; }
    Forensics* forensics() const { return m_forensics; }
    Scrapper* scrapper() const { return m_scrapper; }
    Proxy* proxy() const { return m_route; }
    CookieExporter* cookieExporter() const { return m_cookieExporter; }
    MailController* mailController() const { return m_mailController; }
    bool canNavigate() const { return m_canNavigate; }
    void setCanNavigate(bool value);
    bool videoDownloadActive() const { return m_videoDownloadActive; }
    bool videoDownloadCancelling() const { return m_videoCancelFlag && m_videoCancelFlag->load(); }
    QString report() const { return m_report; }
    void setReport(const QString& value);
    bool isURLShown() const { return m_isURLShown; }
    void setIsURLShown(bool value);
    bool isUAShown() const { return m_isUAShown; }
    void setIsUAShown(bool value);
    bool isDualShown() const { return m_isDualShown; }
    void setIsDualShown(bool value);
    Acquisition* reviewAcquisition() const { return m_reviewAcquisition; }
    QObject* acquisitionInformationModel() const { return m_acquisitionInformationModel; }
    QObject* acquisitionTimelineModel() const { return m_acquisitionTimelineModel; }
    QObject* cookieReviewModel() const { return m_cookieReviewModel; }
    QObject* tlsCertificateReviewModel() const { return m_tlsCertificateReviewModel; }
    QObject* harReviewModel() const { return m_harReviewModel; }
    QObject* evidenceReviewModel() const { return m_evidenceReviewModel; }
    QObject* summaryTextPreviewModel() const { return m_summaryTextPreviewModel; }
    QObject* downloadTextPreviewModel() const { return m_downloadTextPreviewModel; }
    QObject* mailTextPreviewModel() const { return m_mailTextPreviewModel; }
    QObject* mailSourcePreviewModel() const { return m_mailSourcePreviewModel; }
    QObject* socialInfoModel() const { return m_socialInfoModel; }
    bool isBusy() const { return m_isBusy; }
    void setIsBusy(bool value);
    bool isScreenshot() const { return m_isScreenshot; }
    void setIsScreenshot(bool value);
    bool autoclose() const { return m_autoclose; }
    void setAutoclose(bool value);
    QString busyText() const { return m_busyText; }
    void setBusyText(const QString& value);
    int isWin() const { return 0; }
    QString reviewAcquisitionPath() const { return m_reviewAcquisitionPath; }
    int downloadProgress() const { return m_downloadProgress; }
    void setDownloadProgress(int value);
    QString evidenceComment() const { return m_evidenceComment; }
    // Line breaks become blanks and the text is cut to 200 characters.
    void setEvidenceComment(const QString& value);
    QString EvidenceId() const;
    QString logo() const;

    // --- Window helpers ---
    Q_INVOKABLE void setWindow(const QVariant& window);
    Q_INVOKABLE void hideWindowFromTaskbar();
    Q_INVOKABLE void requestWindowUpdate();
    Q_INVOKABLE void pauseRecording();
    Q_INVOKABLE void resumeRecording();
    QWindow* window() const { return m_window; }
    // The user agent recorded for the view: the main profile's last agent when
    // the view uses that profile, else the fallback.
    QString userAgentForWebView(QQuickWebEngineView* view, const QString& fallback) const;
    // The user agent last applied to a side, as its rows name it.
    QString sideUserAgent(bool isSplit) const;
    // Whether the view has the split side's profile.
    bool isSplitView(QQuickWebEngineView* view) const;
    // The User-Agent that a request of the main (or split) view to the
    // address's host carries, as its profile's policy gives it; where no
    // policy names one, the agent that the side's rows name.
    QString requestAgent(bool splitView, const QUrl& url) const;
    // The same for a web view of the window (the view's side), for the
    // program's own requests to the view's site (the video downloader's).
    Q_INVOKABLE QString siteUserAgent(const QVariant& view, const QString& url) const;
    // The window's own device pixel ratio, else its screen's, else 1.
    static qreal devicePixelRatioForWindow(const QWindow* window);

    // A page's console message, as one bounded line of the log.
    Q_INVOKABLE void logPageConsoleMessage(const QString& message);

    // --- Start-up trace of the web views ---
    Q_INVOKABLE void logBrowserStartup(const QVariant& view, const QString& stage);
    Q_INVOKABLE void logBrowserStartup(const QVariant& view, const QString& stage, const QString& requestedUrl);
    QSharedPointer<BrowserStartupTrace> browserStartupTrace(QQuickWebEngineView* view);

    // --- User actions, navigations and loads ---
    Q_INVOKABLE void userAction(const QString& controlName, const QVariant& web, const QVariant& web2);
    Q_INVOKABLE void recordAutoscrollOptions(const QVariant& webLeft, const QVariant& webRight, bool elementScroll,
                                             bool scrollOnly, bool pageshot, bool source, bool expand, bool download,
                                             int scrollDir);
    // After the web crawler's button, a crawl that did not begin: why, by its
    // key ("nothing-picked", "options-cancelled", "options-unavailable",
    // "comment-cancelled", "no-page", "other-capture"), and the page it was
    // asked on (the current tab, or nothing).
    Q_INVOKABLE void crawlNotStarted(const QString& reason, const QVariant& web);
    // A navigation and a load of a tab's view (`view`, when given, writes its
    // rows after the row of the tab's opening). Neither is recorded for an
    // empty address or the capture layer's marker page: no page of the
    // investigator's.
    Q_INVOKABLE void navigationChanged(const QString& url, bool isSplit, const QString& pt, bool user,
                                       const QVariant& view = QVariant());
    Q_INVOKABLE void loadSucceeded(const QString& url, bool isSplit, const QString& pt,
                                   const QVariant& view = QVariant());
    // The investigator opened a new tab of a side on `url` (its new-tab or
    // address dialog).
    Q_INVOKABLE void userOpenedTab(const QString& url, bool isSplit);
    // The page source after a finished load, unless a capture runs. Taken on
    // the next turn of the event loop, outside the view's load handler (its
    // snapshot waits in a nested event loop, in which the tab may close), and
    // once the engine's own task has ended when the load arrives inside one.
    Q_INVOKABLE void takeLoadedPageSource(const QVariant& view);
    Q_INVOKABLE void exitNodeAcquired(bool success);
    // Records an automatic cookie-consent click of the cookie consent controller.
    void cookieConsentClicked(const QString& url, const QString& rule, const QString& action, const QString& selector,
                              const QString& userAgent);
    // Adopts the event into the event model and stores it; false (the event gone
    // again) when it could not be stored or the session keeps no chain of custody.
    bool recordEvent(Event* event, bool history);
    CaptureProblemNotices* captureProblemNotices() const { return m_captureProblems; }

    // --- Evidence comment, review files, scrap hand-off ---
    void addEvidenceMetaIfNeeded();
    Q_INVOKABLE bool isTreeNodeVisible(const QString& path) const;
    Q_INVOKABLE bool needExpandTree(const QString& path) const;
    Q_INVOKABLE QString mailForWebEngine(const QString& path, bool html) const;
    Q_INVOKABLE QString reviewFileUrl(const QString& file) const;
    Q_INVOKABLE void openFile(const QString& path);
    Q_INVOKABLE bool fileExist(const QString& file) const;
    static void scrapCallback(const QString& source, QObject* context);

    // --- Captures ---
    // The controller owns the capture of that evidence id and generation: the
    // session is not closing, the evidence is the current one and no newer
    // capture started.
    bool baselineOwns(const QString& evidenceId, quint64 generation) const;
    // Owned, retained, and every recorded view still there (and, unless the
    // baseline waited for consent, still showing its URL and not loading).
    bool baselineViewsUnchanged(const QString& evidenceId, quint64 generation) const;
    // Seals the current evidence of its baseline; a downloaded file's names
    // the file's address.
    bool finalizePreparedEvidence(const QString& downloadUrl = QString());
    // Stores the first image of a baseline as the evidence's first screenshot.
    bool persistBaselineImage(QImage& image, const EvidenceBaseline& baseline);
    // The continuations of the captures, run once their baseline preparation (or
    // capture zoom) has ended with `ok`.
    void screenshotContinuation(bool ok, QQuickWebEngineView* first, QQuickWebEngineView* second, int testIndex);
    void sourceContinuation(bool ok, QQuickWebEngineView* first, QQuickWebEngineView* second);
    void manualScreenshotContinuation(bool ok);
    void manualScreenshotWebContinuation(bool ok, QQuickWebEngineView* view, bool split);
    void autoscrollCaptureCheck(bool zoomReady, const QSharedPointer<const EvidenceBaseline>& baseline,
                                const std::function<void(bool)>& callback);
    void autoscrollBaselineStep(const QSharedPointer<const EvidenceBaseline>& baseline,
                                const std::function<void(bool)>& completion);
    void justScrollContinuation(bool ok, QQuickWebEngineView* view, bool expand);
    // The disk-space probe of long page shots.
    bool captureDiskSpaceStillValid(const QSharedPointer<const EvidenceBaseline>& baseline) const;
    CaptureDiskSpace::Snapshot captureDiskSpaceSnapshot() const;
    // Prints the view to a PDF file and waits until the engine reports the end.
    bool printViewToPdf(QQuickWebEngineView* view, const QString& pdfPath);
    // The capture engine's start callback: a new evidence for an autoscroll,
    // unless a prepared baseline is armed for it.
    void start();
    // Ends the engine's capture of the current evidence: stores its longest
    // page source, finalises the evidence and releases the window.
    void finalize(const QString& pageSource);
    // Abandons the capture of the evidence: baseline retired, engine cancelled, idle.
    void abandonCapture(const QString& evidenceId);
    void returnToIdle();
    // The capture of the evidence could not be stored, for the reason in the
    // system's words: told once (notice, chain of custody, errors file), taken
    // out of the evidence list, and an unattended run goes on without it. The
    // side of the split view it was taking is named unless `whole` is set.
    // Its row names the pages of `shown`, the capture's baseline (the kept one
    // of the evidence when null).
    void captureNotStored(const QString& evidenceId, const QString& reason, bool whole = false,
                          const EvidenceBaseline* shown = nullptr);
    // The same for a downloaded file of the evidence, offered as `name` from
    // `url`: its notice and row name both, the row carrying the address.
    void downloadNotStored(const QString& evidenceId, const QString& name, const QString& url, const QString& reason,
                           CaptureProblemNotices::Advice advice);
    // Removes the files of the evidence (of that type) that could not be
    // completed from the evidence root, and records the removal of each file
    // that a row of the chain of custody named, with that row's name and
    // SHA-256 of it and why: the reason its capture error told, else `why`
    // (in the records' words). False when a file stayed (it keeps its rows).
    bool removeUncompletedEvidence(const QString& evidenceRoot, const QString& evidenceId, Enums::EvidenceType type,
                                   const QString& why);
    // Why a download (or a capture still taking its evidence) that the
    // session's end cut off could not be stored, in the records' words: what
    // ended the session where that came from outside.
    enum class SessionEndCut { Download, Capture };
    QString sessionEndedReason(SessionEndCut cut = SessionEndCut::Download) const;
    // A file that the waiting capture still receives is cut off for that
    // reason: told as a file of its evidence that could not be stored, and
    // the capture ends at once, its waits with it. Nothing when none arrives.
    void cutEvidenceDownloads(const QString& reason);
    // The same for the evidence pipeline's last failure, when it named its cause.
    void evidenceNotStored(const QString& evidenceId, bool whole = false, const EvidenceBaseline* shown = nullptr);
    // A page shot of the evidence that ended without its evidence sealed and
    // without a told failure: says which side and why.
    void pageshotNotCompleted(const QString& evidenceId);
    // The load of the view's page ended (`url`): it shows the engine's error
    // page for the failure's reason, or, without one, the page.
    void notePageShown(QQuickWebEngineView* view, const QUrl& url, const QString& failure);
    // Why the view shows the engine's error page for its address (the
    // engine's reason); empty when it shows a page.
    QString errorPageShown(const QQuickWebEngineView* view) const;
    // The row of a file of the current evidence that its capture took of the
    // side (a page source, an MHTML archive): the row `errorPageRow` (with
    // the page's address and the engine's reason) where the evidence shows
    // the engine's error page on that side, else `row`.
    QString evidenceFileRow(const char* row, const char* errorPageRow, Enums::SideTypes side) const;
    // The address of an unattended capture (a batch's, an automatic test's)
    // did not load in the view: its capture is told as not taken, no evidence
    // is made, and the run goes on (a batch ends, the test takes its next address).
    Q_INVOKABLE void testPageNotLoaded(const QVariant& view);

    // True when the path names a regular file of at least one byte; otherwise
    // logs "Kalvent failed to create <label>: <path>" and answers false.
    static bool isNonEmptyArtifact(const QString& path, const QString& label);

    // --- Renderer crash notice ---
    void queueRendererCrashNotice();
    int rendererCrashOutcome() const { return m_rendererCrashOutcome; }

    // --- Session lifecycle: start, recording start and header, screen target,
    // device screenshots, end ---
    // Starts the desktop recording of the window when video is on, then writes
    // the session header; once per window.
    Q_INVOKABLE void startRecording(const QVariant& window, int left, int top);
    Q_INVOKABLE void probeReviewVideoDuration(const QString& sourceUrl);
    Q_INVOKABLE QString screenCaptureTitle() const;
    Q_INVOKABLE bool screenCaptureAvailable() const;
    Q_INVOKABLE QRectF screenRecordingRegion() const;
    Q_INVOKABLE QRectF screenScreenshotRegion() const;
    Q_INVOKABLE QSize screenRecordingRegionPixelSize() const;
    Q_INVOKABLE int screenRecordingRegionScreen() const;
    Q_INVOKABLE bool excludeCaptureWindow(const QVariant& window);
    Q_INVOKABLE void screenshotScreen(bool region, const QRect& selectedRegion = QRect(0, 0, 0, 0));
    // Stores the pending screen snapshot, in region mode cropped to the region
    // (a null one drops it); a region outside the snapshot stores nothing and
    // fails. Nothing happens when no snapshot is pending.
    Q_INVOKABLE void finishScreenScreenshot(const QRect& region = QRect(0, 0, 0, 0));
    // Ends a screen acquisition with the end reason of endSession, once a
    // snapshot being stored is stored. An end that is not the person's (reason
    // other than 0) while the target cannot be recorded any longer is told as
    // the target's going: the recorded window was closed, or the monitor went.
    Q_INVOKABLE void endScreenAcquisition(int reason = 0);
    Q_INVOKABLE void screenshotMail(const QVariant& window);
    Q_INVOKABLE void screenshotMobile(const QVariant& window);
    // A modal message box; without a title it carries the product's name.
    Q_INVOKABLE void showMessage(const QString& message, const QString& title = QString());
    Q_INVOKABLE void endSession(int reason);
    // The window's own close (its close button, the window manager's close,
    // Alt+F4) ends the session as endSession(0), named as its cause where it
    // cuts something off; a close that an end from outside asked keeps that
    // end's cause.
    Q_INVOKABLE void endSessionByWindowClose();
    // Ends the session as its window's close does, asked from outside, within
    // BrowserShutdown's bound; a request while the session ends changes nothing.
    // cause names what asked, in the log and in the chain of custody's end
    // reason: a signal's name ("SIGTERM") or CustodyText::WindowDestroyed.
    void endSessionFromOutside(const QString& cause);
    // The case manager ended while the session ran: recorded in the chain of
    // custody and the errors file, told in the window, and the session ends
    // from outside. An attended window stays, once the session has ended, until
    // its notice is closed (BrowserShutdown::ManagerEndedNoticeMs at most).
    void caseManagerEnded();
    // The acquisition's time limit has passed: the session ends, once a
    // capture under way is finalised.
    void acquisitionTimeLimitReached();
    bool isClosing() const { return m_closing; }
    bool screenshotRegionMode() const { return m_screenshotRegionMode; }
    // The text of the session header's DNS row for the mode.
    static QString dnsModeText(const WebEngineGlobalSettings::DnsMode& mode);
    MobileController* mobileController() const { return m_mobileController; }

    // --- What the evidence pipeline uses of the controller ---
    QObject* evidenceControllerObject() const override { return const_cast<Kalvent*>(this); }
    Storage* evidenceStorage() const override { return m_storage.get(); }
    SessionInfo* evidenceSession() const override { return m_session.get(); }
    Configuration* evidenceConfiguration() const override { return m_config.get(); }
    ChainOfCustody* evidenceChainOfCustody() const override;
    EventModel* evidenceEventModel() const override { return eventModel(); }
    Enums::SideTypes evidenceCaptureSide() const override;
    void setEvidenceBusyText(const QString& text) override { setBusyText(text); }
    Forensics* evidenceForensics() const override { return m_forensics; }
    WebUrlRequestInterceptor* evidenceInterceptor() const override { return m_interceptor; }
    QString evidenceRequestAgent(bool splitView, const QUrl& url) const override
    {
        return requestAgent(splitView, url);
    }
    Telemetry* evidenceTelemetry() const override { return m_telemetry; }
    AcquisitionDatabase* evidenceDatabase() const override { return acquisitionDatabase().data(); }
    QString evidenceUserComment() const override { return m_evidenceComment; }
    bool processEvidenceVideos() override { return processDownloadedVideos(false, nullptr); }
    void showEvidenceMessage(const QString& text) override { showMessage(text); }
    void evidenceSealEnded() override;

    // --- What the mail acquisition uses of the controller ---
    QObject* mailHostObject() override { return this; }
    void setMailBusyText(const QString& text) override { setBusyText(text); }
    void setMailBusy(bool busy) override { setIsBusy(busy); }
    void mailUserAction(const QString& controlName, const QVariant& web, const QVariant& web2) override
    {
        userAction(controlName, web, web2);
    }
    bool recordMailEvent(Event* event, bool history) override { return recordEvent(event, history); }
    void mailSessionFailed(const QString& note) override;
    void mailDownloadEndedEarly(const QString& note) override;
    void mailDownloadEndedWithSession(const QString& note) override;
    void mailNoted(const QString& note, bool errorsFile) override;
    void tellMail(const QString& message) override;
    void mailErrorsFileLine(const QString& line) override { appendAcquisitionError(line); }
    void mailEvidenceNotStored(const QString& evidenceId, const QString& why) override;

    // --- Members for the session start and the evidence pipeline ---
    QSharedPointer<SessionInfo> session() const { return m_session; }
    std::shared_ptr<Storage> storage() const { return m_storage; }
    std::shared_ptr<Configuration> configuration() const { return m_config; }
    QQmlApplicationEngine* engine() const { return m_engine.get(); }
    EventModel* eventModel() const;
    QSharedPointer<AcquisitionDatabase> acquisitionDatabase() const;
    QSharedPointer<AcquisitionEvidence> evidence() const { return m_evidence; }
    const SocialCollectionDiagnostics& socialDiagnostics() const { return m_socialDiagnostics; }
    quint64 captureGeneration() const { return m_captureGeneration; }
    // Raises the capture generation: every older capture loses ownership.
    quint64 nextCaptureGeneration() { return ++m_captureGeneration; }
    // A mail or device screenshot's own evidence id, busy state and capture generation.
    quint64 beginDeviceScreenshot(QString* evidenceId);
    QString deviceScreenshotBasePath() const;
    EvidenceBaselinePreparation* baselinePreparation() const;
    void setBaselinePreparation(EvidenceBaselinePreparation* preparation);
    void setPendingSecureDownloadCancel(std::function<void(const QString& told)> cancel);
    bool autoscrollBaselineArmed() const { return m_autoscrollBaselineArmed; }
    void setAutoscrollBaselineArmed(bool armed) { m_autoscrollBaselineArmed = armed; }

    // ===================== Capture actions =====================
    // The operations that start captures, the baseline and page preparation
    // before them, the images and page sources the engine hands back, video
    // downloads and the review HAR hand-off.

public:
    // Records what the views show and grabs the first image of the current
    // evidence: the picture of the views alone, or of `item` (at `size`) when
    // there is no view; a region is in the window's device pixels. `done` gets
    // whether the baseline is ready (not called once the capture lost
    // ownership).
    void prepareEvidenceBaseline(QQuickItem* item, QQuickWebEngineView* view, QQuickWebEngineView* otherView,
                                 std::function<void(bool)> done, const QRect& region, const QSize& size,
                                 bool viewIsRight, bool resetOnFailure, bool downloadCapture, int settleMs);

    Q_INVOKABLE void pageshot(const QVariant& webLeft, const QVariant& webRight, const QVariant& window, int type,
                              bool doSleep);
    void pageshotAtNormalZoom(const QVariant& webLeft, const QVariant& webRight, const QVariant& window, int type,
                              bool doSleep);
    Q_INVOKABLE void screenshot(const QVariant& window, const QVariant& web, const QVariant& web2, int testIndex);
    Q_INVOKABLE void manualScreenshot(const QVariant& control, int x, int y, int w, int h);
    Q_INVOKABLE void manualScreenshotWeb(const QVariant& control, const QVariant& web, int x, int y, int w, int h);
    Q_INVOKABLE void source(const QVariant& window, const QVariant& web, const QVariant& web2, const QString& url);

    // Page preparation: cookie consent settled and every view at 100% zoom.
    void withCaptureZoomReady(const QVariant& webLeft, const QVariant& webRight, std::function<void(bool)> done,
                              qint64 preparation, qint64 diagnosticAttempt);
    Q_INVOKABLE void preparePageCapture(const QVariant& webLeft, const QVariant& webRight, const QJSValue& callback,
                                        qlonglong diagnosticAttempt = 0);
    Q_INVOKABLE void prepareAutoscrollCapture(const QVariant& webLeft, const QVariant& webRight,
                                              const QVariant& control, const QJSValue& callback,
                                              qlonglong diagnosticAttempt = 0);
    // The engine's preparation hook: an owned baseline for the autoscroll that starts.
    void prepareAutoscrollBaseline(QQuickItem* item, std::function<void(bool)> done);
    Q_INVOKABLE void justScroll(const QVariant& web, bool expand);
    // Hands back an autoscroll capture that was prepared but will not start:
    // its baseline is retired and the window idle again. Nothing otherwise.
    Q_INVOKABLE void abandonCapture();
    void endJustScroll();
    Q_INVOKABLE void traceElementAutoscroll(const QString& stage, qlonglong attempt, const QVariantMap& state);

    // What the engine hands back: images, page sources.
    static void addScreenshotCallback(QImage& image, const Enums::EvidenceType& type, const int& index,
                                      const bool& isLast, QObject* context);
    bool addScreenshot(QImage& image, const Enums::EvidenceType& type, const int& index, const bool& isLast);
    static void savePageSourceCallback(const QString& html, const bool& isPageShot, const bool& isEvidence,
                                       const bool& isFullSource, QObject* context);
    bool savePageSource(const QString& html, const bool& isPageShot, const bool& isEvidence, const bool& isFullSource,
                        QString* error = nullptr);
    // The disk-space prompt of long captures; replaceable for tests of the check.
    std::function<CaptureDiskSpace::Choice(const CaptureDiskSpace::Snapshot&)> diskSpacePrompt;

    // Video download of the open page.
    Q_INVOKABLE void downloadVideo(const QVariant& control, const QVariant& web, const QVariant& web2);
    Q_INVOKABLE void cancelVideoDownload();
    // The downloaded videos into the evidence; `failure` names why one could
    // not be recorded (the system's words where it refused a file).
    bool processDownloadedVideos(bool required, bool* noVideo, QString* failure = nullptr);
    // The end of a session asked while a video evidence runs: kept, the
    // download cancelled; the clean-up ends the session. False when none runs.
    bool deferSessionEndForVideo(int reason);
    QString videoEvidenceId() const { return m_videoEvidenceId; }

    // The application HAR of a reviewed acquisition.
    QString applicationNetworkHarPath() const;
    bool applicationNetworkHarAvailable() const;
    Q_INVOKABLE void loadApplicationNetworkHarForReview();
    void setHarReviewModel(QObject* model) { m_harReviewModel = model; }

private:
    CaptureDiskSpace::Choice showDiskSpacePrompt(const CaptureDiskSpace::Snapshot& snapshot);
    void runDiskSpaceCheck(const QSharedPointer<const EvidenceBaseline>& baseline);
    void zoomPrepared(bool ok, const QString& reason, const QVariant& webLeft, const QVariant& webRight,
                      const std::function<void(bool)>& done, qint64 preparation, qint64 diagnosticAttempt);
    // The capture's preparation failed for the reason: the window is idle
    // again, a crawl ends.
    void resetAfterFailedPreparation(const QString& reason);
    void finalizeFailureReset(qint64 attempt);
    void videoContinuation(bool ready, const QVariant& web, const QVariant& web2, const QString& evidenceId,
                           const QString& evidenceRoot, const std::shared_ptr<std::atomic_bool>& cancelFlag);
    void videoCleanup(const QString& evidenceId, const QString& evidenceRoot,
                      const std::shared_ptr<std::atomic_bool>& cancelFlag);
    // The video evidence taken away: its social records and scrap forgotten,
    // its files removed (each that a row named with a row of its removal and
    // why), its index rows dropped, its comment cleared.
    void abandonVideoEvidence(const QString& evidenceRoot, const QString& evidenceId, const QString& why);

    struct SavedWindowState
    {
        bool isBusy = false;
        bool canNavigate = true;
        bool crawling = false;
        QString busyText;
    };
    qint64 m_preparationCounter = 0;
    QPointer<QObject> m_zoomPreparation;
    bool m_consentWaitPending = false;
    // Web acquisitions only; a child of the controller.
    CookieConsentController* m_cookieConsent = nullptr;
    SavedWindowState m_zoomSavedState;
    qint64 m_runningElementAttempt = 0;
    QElapsedTimer m_traceWindow;
    qint32 m_traceCount = 0;
    QString m_diskSpaceCloseEvidenceId;
    bool m_videoDownloadActive = false;
    std::shared_ptr<std::atomic_bool> m_videoCancelFlag;
    QString m_videoEvidenceId;
    int m_pendingVideoEndReason = -1;
    QPointer<QObject> m_harReviewModel;
    // =================== end of capture actions ===================

    // ============ Web profiles, downloads and review file operations ============
public:
    // Binds a web view to the session's main or split profile (made on first
    // use), observes the TLS state of its loads and registers it with the
    // capture layer; webViewReady follows once the layer attached it (or could
    // not), and only then should the view navigate.
    Q_INVOKABLE void initBrowser(const QVariant& view, const QVariant& window, bool isSplit);
    // A view given to initBrowser is about to take over a window that the page
    // of `opener` asked for to open `requestedUrl` (`fromLinkMenu`: by the
    // investigator's "Open Link in New Tab"): the tab's opening has its row,
    // before any row of the tab.
    Q_INVOKABLE void windowOpening(const QVariant& view, const QVariant& opener, const QString& requestedUrl,
                                   bool fromLinkMenu);
    // A view given to initBrowser has just taken over a window that the page
    // of `opener` asked for (acceptAsNewWindow): the capture layer observes it
    // from its first request.
    Q_INVOKABLE void windowAdopted(const QVariant& view, const QVariant& opener);
    // The view that took over a window which shows no page of its own (a link
    // to a download in a new tab); null for any other view.
    QQuickWebEngineView* downloadCarrier(QQuickWebEngineView* view) const;
    // The page that offered the download of such a window: its opener, while
    // it shows a page; null when none is shown.
    QQuickWebEngineView* offeringPage(QQuickWebEngineView* carrier) const;
    // A new profile of the kind, or null when it must not be used (the route
    // needs an isolated proxy that the engine refused).
    QQuickWebEngineProfile* createProfile(const QVariant& view, const QVariant& window, bool isSplit);
    QQuickWebEngineProfile* webProfile(bool split) const;
    // Whether a download of the URL is kept in memory (secure-download sessions).
    bool memoryDownloadFilter(const QUrl& url) const;
    // Accepts a download of a page as a file of the waiting capture, or as a
    // standalone evidence, or cancels it.
    void doDownload(QQuickWebEngineDownloadRequest* request, QQuickWebEngineProfile* profile, QQuickItem* item,
                    const bool& partOfEvidence, const bool& rightSide);
    // Its evidence pictures the view that offered the file, not the window's
    // capture area (`item`), whose notices show the download.
    void doStandaloneDownload(QQuickWebEngineDownloadRequest* request, QQuickWebEngineProfile* profile,
                              QQuickItem* item, bool rightSide);
    // The evidence id of the standalone download in progress; empty when none.
    QString standaloneDownloadEvidenceId() const { return m_standaloneDownloadId; }
    // The most of one download that a secure-download session keeps in memory;
    // a larger one is cancelled. For the profiles made after the change.
    static constexpr qint64 DefaultMemoryDownloadLimit = 536870912; // 512 MiB
    qint64 memoryDownloadLimit() const { return m_memoryDownloadLimit; }
    void setMemoryDownloadLimit(qint64 bytes) { m_memoryDownloadLimit = bytes; }

    // Review: names, previews and copies of the acquisition's files. A file is
    // shown under its own name; a download also with the name it was offered
    // under, where that differs (else empty).
    Q_INVOKABLE QString reviewFileOriginalName(const QString& filePath) const;
    Q_INVOKABLE QString fixFileForWebEngine(const QString& file);
    Q_INVOKABLE void saveFileAs(QString path);
    Q_INVOKABLE void saveRR(const int& index);
    Q_INVOKABLE void saveHarRawResponse(const int& visibleRow);
    Q_INVOKABLE bool canDownloadUnencrypted(const QString& path) const;
    // An unencrypted download takes its place first: chosen and checked here,
    // then its password is asked (secureDownloadPasswordRequested), which
    // saveUnencryptedFileAs takes to write the file there.
    Q_INVOKABLE void chooseUnencryptedDestination(const QString& path);
    Q_INVOKABLE void saveUnencryptedFileAs(const QString& path, const QString& password);
    bool secureExportRunning() const { return m_secureExportRunning; }
    // The request/response records that the review's table shows (saveRR).
    QList<QObject*>& requestResponses() { return m_requestResponses; }

private:
    void handleDownloadRequest(QQuickWebEngineDownloadRequest* request, QQuickWebEngineProfile* profile,
                               QQuickItem* item, bool isSplit);
    void applyProfileUserAgentPolicy(QQuickWebEngineProfile* profile, bool isSplit, const QString& engineAgent,
                                     const QStringList& fullAgentHosts, const QMap<QString, QString>& webAppAgents);
    // `refused` holds the certificate the engine refused during the load, if any.
    void observeTls(QQuickWebEngineView* view, bool isSplit, const QWebEngineLoadingInfo& info,
                    WebEngineRefusedCertificate* refused);
    void recordTlsObservation(const QVariantMap& tls, bool isSplit, const QUrl& url, const QString& status,
                              int errorCode, bool errorPage);
    void mhtmlSaveStateChanged(int state, const QString& videoEvidenceId,
                               const std::shared_ptr<std::atomic_bool>& videoCancelled, const QString& target,
                               const QPointer<QQuickWebEngineDownloadRequest>& request, bool isSplit);
    // The evidence path of the awaited page archive: the page source's path,
    // "-", the kind, "-Final" for an archive of the evidence's end, then the
    // file type ("-MHTML.mhtml", "-Document-Final.pdf").
    QString pageArchivePath(const QString& kind, const QString& fileType) const;
    // A stored page archive into the evidence, with its summary; a failure
    // (also one to write the archive, `failure` naming why) is told and
    // cancels the capture.
    void recordPageArchive(const QString& target, const QString& url, bool isSplit, const QString& description,
                           const QString& failure = QString());
    // The awaited archive of a view that shows its document in the engine's
    // viewer: the bytes the server sent, written as they are.
    void storeViewerDocument(QQuickWebEngineView* view, const WebViewExtension::ViewerDocument& document);
    void resumeCrawlAfterSkippedDownload(const QString& url);
    void exportSecureDownload(const QString& archive, const QString& originalName, const QString& destination,
                              const QString& password);

    QPointer<QQuickWebEngineProfile> m_splitProfile;
    // Evidence downloads of the waiting capture: key -> (URL, recorded).
    QMap<QString, QPair<QString, bool>> m_pendingDownloads;
    // By the same key, what cuts a file of the waiting capture off as it
    // arrives; `told` is why, in the records' words (the session's end).
    QMap<QString, std::function<void(const QString& told)>> m_evidenceDownloadCuts;
    // Page-source saves started while a video download ran.
    QList<QPointer<QQuickWebEngineDownloadRequest>> m_downloadRequests;
    QString m_standaloneDownloadId;
    // Its file's name as the page offered it, and its address.
    QString m_standaloneDownloadName;
    QString m_standaloneDownloadUrl;
    qint64 m_memoryDownloadLimit = DefaultMemoryDownloadLimit;
    quint64 m_standaloneDownloadGeneration = 0;
    // The engine's id of the standalone transfer.
    quint32 m_standaloneRequestId = 0;
    // How the owner of each running transfer (by downloadTransferKey) gives it
    // up when the engine takes it again by itself; `engineReason` is the
    // engine's words for the end of the first transfer.
    QHash<quint64, std::function<void(const QString& engineReason)>> m_downloadGiveUps;
    // Every transfer the engine offered, by the same key.
    DownloadTransfers* m_transfers = nullptr;
    // A standalone download whose file has arrived is being made its
    // evidence (its page's archive, its seal): a session end asked meanwhile
    // waits for it, as its file is whole, and is asked again once it is done.
    bool m_downloadCompleting = false;
    int m_pendingDownloadEndReason = -1;
    // A session end asked while an evidence is being sealed waits for the
    // seal, whose worker still records on this thread, and is asked again
    // once it has ended.
    int m_pendingSealEndReason = -1;
    // The same for the mail controller's work.
    int m_pendingMailEndReason = -1;
    bool m_secureExportRunning = false;
    // The secure download archive whose checked place waits for its password.
    QString m_secureDownloadArchive;
    QString m_secureDownloadDestination;
    QList<QObject*> m_requestResponses;
    // ========== end of web profiles, downloads and review file operations ==========

public:
signals:
    void screenSnapshotReady(const QUrl& url);
    void screenSnapshotCapturing(bool active);
    void screenSnapshotFailed();
    void canNavigateChanged();
    void videoDownloadStateChanged();
    void pageCapturePreparationFailed(const QString& message);
    // A view given to initBrowser is set up: the capture layer observes it, or
    // it could not (its profile refused, the layer failed), which is logged.
    void webViewReady(QObject* view);
    // A window that only carried a download is done: its tab closes and the
    // page that opened it (`opener`, when it is still there) is shown.
    void downloadWindowDone(QObject* view, QObject* opener);
    void rendererCrashMessageRequested(const QString& message);
    void videoEvidenceFailed(const QString& message);
    void secureDownloadExportFailed(const QString& message);
    // The decrypted file of a secure download was written: the message names it.
    void secureDownloadWritten(const QString& message);
    // The place of the unencrypted download of the secure download at path was
    // chosen and takes a file: the view asks for its password.
    void secureDownloadPasswordRequested(const QString& path);
    // The password given for the secure download at path did not open it: the
    // view asks for it again.
    void secureDownloadPasswordRefused(const QString& path);
    void isURLShownChanged();
    void isUAShownChanged();
    void isDualShownChanged();
    void isScreenshotChanged();
    void isBusyChanged();
    void closingChanged();
    void reportChanged();
    void rrModelChanged();
    void busyTextChanged();
    void autocloseChanged();
    void downloadProgressChanged();
    void evidenceCommentChanged();
    void reviewVideoDurationProbed(const QString& sourceUrl, qint64 durationMs);
    // Another client destroyed the session's window: nothing of the session is
    // seen from now on, while its end still runs.
    void windowDestroyedFromOutside();

private:
    // A transfer's key: the engine numbers the downloads of each profile.
    static quint64 downloadTransferKey(const QQuickWebEngineDownloadRequest* request, bool isSplit);
    // What became of the request that the engine sent by itself to take a
    // transfer again (DownloadTransfers): recorded in the HAR file and the
    // chain of custody as it was seen, then the download is given up, as its
    // transfer ended.
    void downloadRestartResolved(const DownloadTransfers::Restart& restart);
    // A session end asked while a standalone download's evidence is made
    // waits for it; false when none is made.
    bool deferSessionEndForDownload(int reason);
    // That evidence is done, made or given up: a session end that waited is
    // asked again.
    void downloadCompletionEnded();
    // A session end asked while an evidence is being sealed waits for it;
    // false when none is being sealed.
    bool deferSessionEndForSeal(int reason);
    // A session end asked while the mail controller works with its server (a
    // login, a search, a download) ends that work at once and waits for it:
    // the download records every marked mail's fate first. False when none runs.
    bool deferSessionEndForMail(int reason);
    // The mail controller's work has ended: a session end that waited is asked again.
    void mailWorkEnded();
    // What ended the session, in the stored words of a cause ("the case
    // manager ended", "the acquisition window was closed"); empty where the
    // session ended of itself or by Stop.
    QString sessionEndCause() const;
    void connectCaptureObjects();
    void connectReviewRole();
    void listRecordedVideos();
    void captureCancelledByEngine();
    void socialMetadataUnavailable(const QString& evidenceId, const QString& reason);
    // What a web archive answered to a search of the panel (WebArchiveModel).
    void webArchiveAnswered(const QString& provider, const QString& originalUrl, int resultCount,
                            const QString& failureNote);
    // --- The web crawl's course (KalventCrawl.cpp) ---
    void crawlingChanged();
    void recordCrawlStart();
    void recordCrawlEnd();
    // A page shot of the crawl was stored as the evidence.
    void recordCrawlPage(const QString& evidenceId, const QString& url);
    // Ends a running crawl that cannot go on past the page, for the reason.
    void stopCrawl(const QString& pageUrl, const QString& reason);
    void callView(const char* function, const QVariantList& arguments = {});
    // The trace record of a view's renderer termination has been written: the
    // crash notice follows unless it was a normal end.
    void rendererTerminated(QQuickWebEngineView* view, const QSharedPointer<BrowserStartupTrace>& trace,
                            int terminationStatus);
    void showRendererCrashNotice();
    QString userActionUrlWithoutView() const;
    // Whether a navigation or load of that address has its row.
    static bool isRecordedAddress(const QString& url);
    // Records the event that `made` makes now, or after the row of the opening of
    // the tab of `view`; either way with the time of this call.
    void afterTabOpening(const QVariant& view, std::function<Event*()> made, bool history);
    // The row of a failed load of a view (one refused for its certificate
    // names it so), after the row of its tab's opening.
    void recordLoadFailure(QQuickWebEngineView* view, bool isSplit, const QWebEngineLoadingInfo& info);
    // The window of `carrier` only carried the download from `downloadUrl`: its
    // closing has its row, and its tab closes (`offering` shown again).
    void closeDownloadWindow(QQuickWebEngineView* carrier, QQuickWebEngineView* offering, const QString& downloadUrl);
    // Session start per role and acquisition kind.
    void startBrowser();
    void startReview();
    void startReviewExchanges();
    QHash<QString, QString> reviewEvidenceComments(const QList<QObject*>& evidences) const;
    // The rows of each evidence's pictures of the engine's error page.
    QHash<QString, QStringList> reviewEvidenceErrorPages(const QList<QObject*>& evidences) const;
    void startAcquisition();
    void startWebAcquisition();
    void startAcquisitionTimeLimit();
    // Recording start and the session header.
    void finishRecordingStart(bool started);
    void writeSessionHeader(const QVariant& window);
    void addHeaderEntry(const QString& text);
    // End of session.
    void closeSession();
    // The rest of the closing sequence once the network capture has ended;
    // `cutResponses` were still loading (-1: unknown how many).
    void closeSessionCapture(int cutResponses);
    void closeSessionRecords();
    // Tells a capture that could not be stored (captureNotStored).
    void tellNotStored(const QString& evidenceId, const QString& what, const QString& reason, const QString& url,
                       CaptureProblemNotices::Advice advice, const QString& url2 = QString());
    // Appends the line, on a line of its own, to the acquisition's errors file,
    // which the case manager reads when it packages the acquisition.
    void appendAcquisitionError(const QString& line);
    void endReviewSession();
    // The last step of an acquisition's end: the window goes (held for the
    // notice of the case manager's end, see caseManagerEnded).
    void finishAcquisitionShutdown();
    void finalizeTimeline(bool finalized, const QString& path, const QString& error, const QString& successText,
                          const QString& failureText);

    QHash<QObject*, QSharedPointer<BrowserStartupTrace>> m_startupTraces;
    // The views that took over a window, with the view that asked for it and
    // the address that view showed then.
    struct WindowOpener
    {
        QPointer<QQuickWebEngineView> view;
        QString address;
    };
    QHash<QObject*, WindowOpener> m_windowOpeners;
    TabOpenings* m_tabOpenings = nullptr;
    qint32 m_viewCounter = 0;
    QPointer<EvidenceBaselinePreparation> m_baselinePreparation;
    quint64 m_captureGeneration = 0;
    // The evidence of the screenshot of an automatic test while it runs.
    QString m_testCaptureEvidenceId;
    // The views that show the engine's error page: the address and why.
    struct ErrorPage
    {
        QPointer<const QObject> view;
        QUrl url;
        QString failure;
    };
    QHash<const QObject*, ErrorPage> m_errorPages;
    bool m_autoscrollBaselineArmed = false;
    int m_rendererCrashOutcome = 0;
    QString m_rendererCrashEvidenceId;
    int m_finalizationsInFlight = 0;
    SocialCollectionDiagnostics m_socialDiagnostics;
    SessionRecordExports m_recordExports;
    bool m_rendererCrashNoticeQueued = false;
    CaptureProblemNotices* m_captureProblems = nullptr;
    // Cancels the standalone download that runs; `told` is why, in the records'
    // words, where that is a failure to be told (the session's end), else empty.
    std::function<void(const QString& told)> m_pendingSecureDownloadCancel;
    Forensics* m_forensics = nullptr;
    Scrapper* m_scrapper = nullptr;
    Crawler* m_crawler = nullptr;
    QPointer<QWindow> m_window;
    WindowDestroyWatch* m_windowDestroyWatch = nullptr;
    // The main web profile of the session; none until the session's profiles exist.
    QPointer<QQuickWebEngineProfile> m_mainProfile;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::shared_ptr<Storage> m_storage;
    QSharedPointer<SessionInfo> m_session;
    std::shared_ptr<Configuration> m_config;
    // Session lifecycle: records, controllers, timelines and models of the role.
    QSharedPointer<ChainOfCustody> m_chainOfCustody;
    QSharedPointer<AcquisitionDatabase> m_database;
    EventModel* m_eventModel = nullptr;
    AcquisitionSystemGuard m_systemGuard;
    MailController* m_mailController = nullptr;
    MobileController* m_mobileController = nullptr;
    QFileSystemModel m_fileModel;
    QSharedPointer<AcquisitionEvidence> m_evidence;
    GstRecorder* m_recorder = nullptr;
    CookieExporter* m_cookieExporter = nullptr;
    CookieTimelineRecorder* m_cookieTimeline = nullptr;
    TlsCertificateTimelineRecorder* m_tlsCertificateTimeline = nullptr;
    QObject* m_webArchiveModel = nullptr;
    QObject* m_acquisitionInformationModel = nullptr;
    QObject* m_acquisitionTimelineModel = nullptr;
    QObject* m_cookieReviewModel = nullptr;
    QObject* m_tlsCertificateReviewModel = nullptr;
    QObject* m_evidenceReviewModel = nullptr;
    QObject* m_summaryTextPreviewModel = nullptr;
    QObject* m_downloadTextPreviewModel = nullptr;
    QObject* m_mailTextPreviewModel = nullptr;
    QObject* m_mailSourcePreviewModel = nullptr;
    QObject* m_socialInfoModel = nullptr;
    Case* m_reviewCase = nullptr;
    Acquisition* m_reviewAcquisition = nullptr;
    QSet<QString> m_videoProbesInFlight;
    bool m_screenshotRegionMode = false;
    QString m_pendingScreenSnapshotPath;
    bool m_screenSnapshotStoring = false;
    int m_pendingScreenEndReason = -1;
    // The running crawl: its mode's stored name, the pages it captured, and
    // why the controller stopped it.
    QString m_crawlMode;
    int m_crawlPages = 0;
    QString m_crawlStopReason;
    // The chain of custody's words of the screen acquisition's target (the
    // recorded window or monitor) found gone, which ended the recording;
    // empty while it is there.
    QString m_screenTargetGoneNote;
    QPointer<QTimer> m_recorderStartTimer;
    bool m_recorderStartDone = false;
    Telemetry* m_telemetry = nullptr;
    Proxy* m_route = nullptr;
    WebEngineGlobalSettings::DnsMode m_dnsMode;
    WebUrlRequestInterceptor* m_interceptor = nullptr;
    // The agent policies applied to the main and the split view's profiles.
    BrowserUserAgentPolicy m_mainAgentPolicy;
    BrowserUserAgentPolicy m_splitAgentPolicy;
    bool m_isBusy = false;
    bool m_closing = false;
    // What ended the session from outside (endSessionFromOutside); empty for
    // an end asked inside the program.
    QString m_outsideEndCause;
    // The person closed the session's window (endSessionByWindowClose).
    bool m_windowClosedEnd = false;
    // The window stays after the session's end until the notice of the case
    // manager's end is closed, up to the setting's bound from when that end
    // was noticed.
    bool m_holdEndForNotice = false;
    QElapsedTimer m_managerEndNoticed;
    // The session's last rows are written and its chain of custody closed.
    bool m_sessionRecordsClosed = false;
    bool m_autoclose = false;
    bool m_canNavigate = true;
    bool m_isURLShown = false;
    bool m_isUAShown = false;
    bool m_isDualShown = false;
    QString m_busyText;
    QQmlContext* m_rootContext = nullptr;
    int m_downloadProgress = 0;
    QString m_evidenceComment;
    QString m_report;
    QString m_reviewAcquisitionPath;
    // The review's copies for its previews, removed when its window closes.
    std::unique_ptr<TemporaryRunFolder> m_reviewCopies;
    bool m_isScreenshot = false;
    QGuiApplication* m_application = nullptr;
    QList<QObject*> m_videos;
    TableViewModel* m_rrModel = nullptr;
    RRTableModel* m_rrTable = nullptr;
    RRExchangeLoader* m_rrLoader = nullptr;
    bool m_debug = false;
};

// Closes the page-shot progress of the views, when the views are loaded.
void closePageShotProgressIfAvailable(QQmlApplicationEngine& engine);
