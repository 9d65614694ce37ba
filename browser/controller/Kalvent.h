#pragma once

#include "browser/controller/BrowserStartupTrace.h"
#include "browser/controller/CaptureDiskSpace.h"
#include "browser/controller/SocialCollectionDiagnostics.h"
#include "browser/evidence/EvidenceController.h"
#include "browser/webengine/WebEngineGlobalSettings.h"
#include "core/objects/Proxy.h"
#include "core/records/Acquisition.h"
#include "core/records/Enums.h"
#include "forensics/capture/Crawler.h"
#include "forensics/capture/Forensics.h"
#include "forensics/scraper/Scrapper.h"
#include "shared/systemguard/AcquisitionSystemGuard.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QRect>
#include <QSharedPointer>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QWindow>

#include <functional>
#include <memory>

class AcquisitionDatabase;
class AcquisitionEvidence;
class ChainOfCustody;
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
class QQuickWebEngineView;
class SessionInfo;
class SessionRunner;
class Storage;
class Telemetry;
class WebUrlRequestInterceptor;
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
class Kalvent : public QObject, public EvidenceController
{
    Q_OBJECT
    Q_PROPERTY(bool debug READ debug CONSTANT)
    Q_PROPERTY(QList<QObject*> videos READ videos CONSTANT)
    Q_PROPERTY(QString support READ support CONSTANT)
    Q_PROPERTY(QString loader READ loader CONSTANT)
    Q_PROPERTY(int screen READ screen CONSTANT)
    Q_PROPERTY(QObject* rrModel READ rrModel WRITE setRRModel NOTIFY rrModelChanged)
    Q_PROPERTY(Crawler* crawler READ crawler CONSTANT)
    Q_PROPERTY(Forensics* forensics READ forensics CONSTANT)
    Q_PROPERTY(Scrapper* scrapper READ scrapper CONSTANT)
    Q_PROPERTY(Proxy* proxy READ proxy CONSTANT)
    Q_PROPERTY(bool canNavigate READ canNavigate WRITE setCanNavigate NOTIFY canNavigateChanged)
    Q_PROPERTY(bool videoDownloadActive READ videoDownloadActive NOTIFY videoDownloadStateChanged)
    Q_PROPERTY(bool videoDownloadCancelling READ videoDownloadCancelling NOTIFY videoDownloadStateChanged)
    Q_PROPERTY(QString report READ report WRITE setReport NOTIFY reportChanged)
    Q_PROPERTY(bool isURLShown READ isURLShown WRITE setIsURLShown NOTIFY isURLShownChanged)
    Q_PROPERTY(bool isUAShown READ isUAShown WRITE setIsUAShown NOTIFY isUAShownChanged)
    Q_PROPERTY(bool isDualShown READ isDualShown WRITE setIsDualShown NOTIFY isDualShownChanged)
    Q_PROPERTY(Acquisition* reviewAcquisition READ reviewAcquisition CONSTANT)
    Q_PROPERTY(bool isBusy READ isBusy WRITE setIsBusy NOTIFY isBusyChanged)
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

    // Publishes the controller to the views and starts the session; false, with
    // the reason logged, when the session could not start.
    bool newSession(const bool& logging);

    // --- Properties ---
    bool debug() const { return m_debug; }
    QList<QObject*> videos() const { return m_videos; }
    QString support() const;
    QString loader() const;
    int screen() const;
    QObject* rrModel() const { return m_rrModel; }
    void setRRModel(QObject* model);
    Crawler* crawler() const { return m_crawler; }
    Forensics* forensics() const { return m_forensics; }
    Scrapper* scrapper() const { return m_scrapper; }
    Proxy* proxy() const { return m_route; }
    bool canNavigate() const { return m_canNavigate; }
    void setCanNavigate(bool value);
    bool videoDownloadActive() const { return false; }
    bool videoDownloadCancelling() const { return false; }
    QString report() const { return m_report; }
    void setReport(const QString& value);
    bool isURLShown() const { return m_isURLShown; }
    void setIsURLShown(bool value);
    bool isUAShown() const { return m_isUAShown; }
    void setIsUAShown(bool value);
    bool isDualShown() const { return m_isDualShown; }
    void setIsDualShown(bool value);
    Acquisition* reviewAcquisition() const { return nullptr; }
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
    // The window's own device pixel ratio, else its screen's, else 1.
    static qreal devicePixelRatioForWindow(const QWindow* window);

    // --- Start-up trace of the web views ---
    Q_INVOKABLE void logBrowserStartup(const QVariant& view, const QString& stage);
    Q_INVOKABLE void logBrowserStartup(const QVariant& view, const QString& stage, const QString& requestedUrl);
    QSharedPointer<BrowserStartupTrace> browserStartupTrace(QQuickWebEngineView* view);

    // --- User actions, navigations and loads ---
    Q_INVOKABLE void userAction(const QString& controlName, const QVariant& web, const QVariant& web2);
    Q_INVOKABLE void recordAutoscrollOptions(const QVariant& webLeft, const QVariant& webRight, bool elementScroll,
                                             bool scrollOnly, bool pageshot, bool source, bool expand, bool download,
                                             int scrollDir);
    Q_INVOKABLE void navigationChanged(const QString& url, bool isSplit, const QString& pt, bool user);
    Q_INVOKABLE void loadSucceeded(const QString& url, bool isSplit, const QString& pt);
    Q_INVOKABLE void exitNodeAcquired(bool success);
    // Records an automatic cookie-consent click of the cookie consent controller.
    void cookieConsentClicked(const QString& url, const QString& rule, const QString& action, const QString& selector,
                              const QString& userAgent);
    // Adopts the event into the event model and stores it; false (the event gone
    // again) when it could not be stored or the session keeps no chain of custody.
    bool recordEvent(Event* event, bool history);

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
    bool finalizePreparedEvidence();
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
    bool pageshotAtNormalZoom(QQuickWebEngineView* view, const QString& pdfPath);
    // The capture engine's start callback: a new evidence for an autoscroll,
    // unless a prepared baseline is armed for it.
    void start();
    // Finalises the evidence of an engine capture.
    void finalize(const QString& evidenceId);
    // Abandons the capture of the evidence: baseline retired, engine cancelled, idle.
    void abandonCapture(const QString& evidenceId);
    void returnToIdle();

    // True when the path names a regular file of at least one byte; otherwise
    // logs "Kalvent failed to create <label>: <path>" and answers false.
    static bool isNonEmptyArtifact(const QString& path, const QString& label);

    // --- Renderer crash notice ---
    void queueRendererCrashNotice();
    int rendererCrashOutcome() const { return m_rendererCrashOutcome; }

    // --- End of session ---
    Q_INVOKABLE void endSession(int reason);
    bool isClosing() const { return m_closing; }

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
    Telemetry* evidenceTelemetry() const override { return m_telemetry; }
    AcquisitionDatabase* evidenceDatabase() const override { return acquisitionDatabase().data(); }
    QString evidenceUserComment() const override { return m_evidenceComment; }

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
    EvidenceBaselinePreparation* baselinePreparation() const;
    void setBaselinePreparation(EvidenceBaselinePreparation* preparation);
    void setPendingSecureDownloadCancel(std::function<void()> cancel);
    bool autoscrollBaselineArmed() const { return m_autoscrollBaselineArmed; }
    void setAutoscrollBaselineArmed(bool armed) { m_autoscrollBaselineArmed = armed; }

signals:
    void screenSnapshotReady(const QUrl& url);
    void screenSnapshotCapturing(bool active);
    void screenSnapshotFailed();
    void canNavigateChanged();
    void videoDownloadStateChanged();
    void pageCapturePreparationFailed(const QString& message);
    void rendererCrashMessageRequested(const QString& message);
    void videoEvidenceFailed(const QString& message);
    void secureDownloadExportFailed(const QString& message);
    void isURLShownChanged();
    void isUAShownChanged();
    void isDualShownChanged();
    void isScreenshotChanged();
    void isBusyChanged();
    void reportChanged();
    void rrModelChanged();
    void busyTextChanged();
    void autocloseChanged();
    void downloadProgressChanged();
    void evidenceCommentChanged();
    void reviewVideoDurationProbed(const QString& sourceUrl, qint64 durationMs);

private:
    void connectCaptureObjects();
    void connectReviewRole();
    void listRecordedVideos();
    void captureCancelledByEngine();
    void socialMetadataUnavailable(const QString& evidenceId, const QString& reason);
    void crawlingChanged();
    void callView(const char* function, const QVariantList& arguments = {});
    // The trace record of a view's renderer termination has been written: the
    // crash notice follows unless it was a normal end.
    void rendererTerminated(QQuickWebEngineView* view, const QSharedPointer<BrowserStartupTrace>& trace,
                            int terminationStatus);
    void showRendererCrashNotice();
    QString userActionUrlWithoutView() const;
    void closeSession();
    void endReviewSession();

    QHash<QObject*, QSharedPointer<BrowserStartupTrace>> m_startupTraces;
    qint32 m_viewCounter = 0;
    QPointer<EvidenceBaselinePreparation> m_baselinePreparation;
    quint64 m_captureGeneration = 0;
    bool m_autoscrollBaselineArmed = false;
    int m_rendererCrashOutcome = 0;
    QString m_rendererCrashEvidenceId;
    int m_finalizationsInFlight = 0;
    SocialCollectionDiagnostics m_socialDiagnostics;
    bool m_rendererCrashNoticeQueued = false;
    std::function<void()> m_pendingSecureDownloadCancel;
    Forensics* m_forensics = nullptr;
    Scrapper* m_scrapper = nullptr;
    Crawler* m_crawler = nullptr;
    QPointer<QWindow> m_window;
    // The main web profile of the session; none until the session's profiles exist.
    QPointer<QQuickWebEngineProfile> m_mainProfile;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::shared_ptr<Storage> m_storage;
    QSharedPointer<SessionInfo> m_session;
    std::shared_ptr<Configuration> m_config;
    std::unique_ptr<SessionRunner> m_runner;
    AcquisitionSystemGuard m_systemGuard;
    QSharedPointer<AcquisitionEvidence> m_evidence;
    GstRecorder* m_recorder = nullptr;
    Telemetry* m_telemetry = nullptr;
    Proxy* m_route = nullptr;
    WebEngineGlobalSettings::DnsMode m_dnsMode;
    WebUrlRequestInterceptor* m_interceptor = nullptr;
    bool m_isBusy = false;
    bool m_closing = false;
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
    bool m_isScreenshot = false;
    QGuiApplication* m_application = nullptr;
    QList<QObject*> m_videos;
    QObject* m_rrModel = nullptr;
    bool m_debug = false;
};

// Closes the page-shot progress of the views, when the views are loaded.
void closePageShotProgressIfAvailable(QQmlApplicationEngine& engine);
