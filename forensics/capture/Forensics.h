#pragma once

#include "core/records/Enums.h"
#include "forensics/capture/CapturePauses.h"
#include "forensics/capture/DivScrollInfo.h"
#include "forensics/capture/WebEngineView.h"
#include "forensics/library/WebViewExtension.h"
#include "velmo_forensics_export.h"

#include <QImage>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <functional>

class AutoscrollGuard;
class CookieExporter;
class DomainSettings;
class JSInterface;
class JsWaiter;
class QQmlWebChannel;
class QQuickItem;
class Scrapper;
class SessionInfo;
class Storage;
class Workflow;

// The capture engine of a browser session. It drives the two web views of the
// acquisition window (full-page shots, page sources and MHTML, page measures and
// grabs, the page guard of a capture) and hands every image, source and the end
// of each capture to the controller through five plain callbacks, each called
// with the engine's Qt parent as its last argument. Everything runs on the
// interface thread; long waits are nested event loops, and every continuation
// re-checks the capture generation it was scheduled with.
class VELMO_FORENSICS_EXPORT Forensics : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList webApps READ webApps CONSTANT)
    Q_PROPERTY(bool doSource READ doSource WRITE setDoSource NOTIFY doSourceChanged)
    Q_PROPERTY(bool noEvidence READ noEvidence WRITE setNoEvidence NOTIFY noEvidenceChanged)
    Q_PROPERTY(bool doScreenshots READ doScreenshots WRITE setDoScreenshots NOTIFY doScreenshotsChanged)
    Q_PROPERTY(bool doExpand READ doExpand WRITE setDoExpand NOTIFY doExpandChanged)
    Q_PROPERTY(bool justScroll READ justScroll WRITE setJustScroll NOTIFY justScrollChanged)
    Q_PROPERTY(int expanderRetries READ expanderRetries WRITE setExpanderRetries NOTIFY expanderRetriesChanged)
    Q_PROPERTY(
        int expanderRetriesMax READ expanderRetriesMax WRITE setExpanderRetriesMax NOTIFY expanderRetriesMaxChanged)
    Q_PROPERTY(bool pageShotCancelled READ pageShotCancelled WRITE setPageShotCancelled NOTIFY pageShotCancelledChanged)
    Q_PROPERTY(int pageShotSourceLength READ pageShotSourceLength WRITE setPageShotSourceLength NOTIFY
                   pageShotSourceLengthChanged)
    Q_PROPERTY(int pageShotContentLength READ pageShotContentLength WRITE setPageShotContentLength NOTIFY
                   pageShotContentLengthChanged)
    Q_PROPERTY(int imagesTaken READ imagesTaken WRITE setImagesTaken NOTIFY imagesTakenChanged)
    Q_PROPERTY(int pageShotRetries READ pageShotRetries WRITE setPageShotRetries NOTIFY pageShotRetriesChanged)
    Q_PROPERTY(
        int pageShotRetriesMax READ pageShotRetriesMax WRITE setPageShotRetriesMax NOTIFY pageShotRetriesMaxChanged)
    Q_PROPERTY(int contentLoadingSpinners READ contentLoadingSpinners WRITE setContentLoadingSpinners NOTIFY
                   contentLoadingSpinnersChanged)
    Q_PROPERTY(bool rendererCrashed READ rendererCrashed WRITE setRendererCrashed NOTIFY rendererCrashedChanged)

public:
    // How the last capture ended (a plain int for the evidence).
    enum EndStatus {
        CompletedScroll = 0,
        JavaScriptUnresponsive = 1,
        RendererCrash = 2,
        UserCancellation = 3,
        LackOfSpace = 4,
        CaptureStopped = 5,
    };

    // The five callbacks; each gets the engine's Qt parent (the controller) last.
    using FinalizeCallback = void (*)(const QString& pageSource, QObject* context);
    using SavePageSourceCallback = void (*)(const QString& html, const bool& isPageShot, const bool& isEvidence,
                                            const bool& isFullSource, QObject* context);
    using AddScreenshotCallback = void (*)(QImage& image, const Enums::EvidenceType& type, const int& index,
                                           const bool& isLast, QObject* context);
    using StartCallback = void (*)(QObject* context);
    using ScrapCallback = void (*)(const QString& source, QObject* context);
    // The controller's preparation of a page or element capture: the item to
    // prepare and the continuation that says whether the capture may start.
    using CapturePreparation = std::function<void(QQuickItem*, std::function<void(bool)>)>;
    // The controller's store of the awaited archive of a view that shows its
    // document in the engine's viewer: the document as served stands for the
    // page's MHTML. The archive's wait ends when it returns.
    using ViewerDocumentArchive = std::function<void(QQuickWebEngineView*, const WebViewExtension::ViewerDocument&)>;

    // `configDir`: the browser's configuration folder (of its "config.json"),
    // without a trailing separator.
    Forensics(QString configDir, FinalizeCallback finalize, SavePageSourceCallback savePageSource,
              AddScreenshotCallback addScreenshot, StartCallback start, ScrapCallback scrap, SessionInfo* session,
              QObject* parent);
    ~Forensics() override;

    // --- Members the controller reads or writes directly. ---
    QStringList fullUserAgentHosts; // "qtwebengine_full_user_agent" of "config.json"
    Enums::MSHTMLRequestTypes mshtmlRequestType = Enums::MSHTMLRequestTypes::None; // the awaited MHTML save
    bool mhtmlDownloadSeen = false; // set by the controller's download handler
    Enums::SideTypes CurrentSide = Enums::SideTypes::NoSide;
    QString stopReason; // why the guard stopped the capture; empty while its context is valid
    // The view being captured and the two views of the window (null once destroyed).
    QPointer<QQuickWebEngineView> _autoScrollWebView;
    QPointer<QQuickWebEngineView> _webViewLeft;
    QPointer<QQuickWebEngineView> _webViewRight;
    CapturePreparation capturePreparation;
    ViewerDocumentArchive viewerDocumentArchive;
    // The User-Agent that the view's requests to the address's host carry, set
    // by the controller: the video downloader of a page shot sends it.
    std::function<QString(QQuickWebEngineView*, const QUrl&)> siteAgent;

    // --- Properties. ---
    QStringList webApps() const;
    bool doSource() const { return m_doSource; }
    void setDoSource(const bool& value);
    bool noEvidence() const { return m_noEvidence; }
    void setNoEvidence(const bool& value);
    bool doScreenshots() const { return m_doScreenshots; }
    void setDoScreenshots(const bool& value);
    bool doExpand() const { return m_doExpand; }
    void setDoExpand(const bool& value);
    bool justScroll() const { return m_justScroll; }
    void setJustScroll(const int& value);
    int expanderRetries() const { return m_expanderRetries; }
    void setExpanderRetries(const int& value);
    int expanderRetriesMax() const { return m_expanderRetriesMax; }
    void setExpanderRetriesMax(const int& value);
    bool pageShotCancelled() const { return m_pageShotCancelled; }
    // Sets or clears the cancel flag that every capture of the engine obeys.
    void setPageShotCancelled(const bool& value);
    int pageShotSourceLength() const { return m_pageShotSourceLength; }
    void setPageShotSourceLength(const int& value);
    int pageShotContentLength() const { return m_pageShotContentLength; }
    void setPageShotContentLength(const int& value);
    int imagesTaken() const { return m_imagesTaken; }
    void setImagesTaken(const int& value);
    int pageShotRetries() const { return m_pageShotRetries; }
    void setPageShotRetries(const int& value);
    int pageShotRetriesMax() const { return m_pageShotRetriesMax; }
    void setPageShotRetriesMax(const int& value);
    int contentLoadingSpinners() const { return m_contentLoadingSpinners; }
    void setContentLoadingSpinners(const int& value);
    bool rendererCrashed() const { return m_rendererCrashed; }
    void setRendererCrashed(const bool& value);

    // --- Invokable by the views. ---
    Q_INVOKABLE void saveWebPage(QQuickWebEngineView* view);
    Q_INVOKABLE QString getWebAppUrlByIndex(int index, QString fallbeckurl);
    Q_INVOKABLE QString getWebAppUAByDomain(QString domain);
    // Page scripts (world 42) that find the page's scrollable elements, keep
    // those the user can see, and tell whether a post dialog is open.
    Q_INVOKABLE QString getDivsScript();
    Q_INVOKABLE QString getScrollableDivFilterScript();
    Q_INVOKABLE QString getFacebookModalContextScript();
    Q_INVOKABLE bool canDownload(QString url);
    Q_INVOKABLE bool canExpandComment(QString url);
    Q_INVOKABLE QObject* getDomainSettings(QString url);
    Q_INVOKABLE void fullPageshot(QVariant webLeft, QVariant webRight, QVariant window);
    Q_INVOKABLE void expanderFinished();
    Q_INVOKABLE void setAutoScrollParameters(bool doScreenshots, bool doSource, bool doExpand, bool isDiv,
                                             bool doDownload, int scrollDirection);
    Q_INVOKABLE void takeSource(QVariant webLeft, QVariant webRight, bool pageShot, bool isEvidence);
    // The element chosen for an element capture: the views, the grid item the
    // preparation works on, the window, and the element's box in view coordinates.
    Q_INVOKABLE void setDivScrollInfo(QVariant webLeft, QVariant webRight, QVariant grid, QVariant window, int x, int y,
                                      int w, int h);
    // Starts the capture of element `index` of the page's discovered elements.
    Q_INVOKABLE void goScrollDiv(int index, QString clsName);
    // One scroll step's report of the element.
    Q_INVOKABLE void scrollDiv(bool first, bool recursive, int scrollTop, int scrollHeight, int clientHeight,
                               QString innerHTML);
    Q_INVOKABLE void savePageSource(QString html, bool isPageShot, bool isEvidence, bool isFullSource);

    // --- Views, addresses and titles. ---
    void setWebViews(const QVariant& left, const QVariant& right);
    void switchtWebView();
    QUrl urlLeft() const;
    QUrl urlRight() const;
    QUrl url() const;
    QString pageTitleLeft() const;
    QString pageTitleRight() const;

    // --- Capture context. ---
    bool beginCaptureGuard(bool elementMode);
    bool captureContextValid();
    void resetCaptureContext();
    void completeCaptureContext();
    void stopChangedCapture(const QString& reason);
    void sendFinalizeCallback(const QString& pageSource);
    void renderProcessTerminated(QQuickWebEngineView::RenderProcessTerminationStatus status, int exitCode);
    void setEndStatus(const EndStatus& status) { m_endStatus = status; }
    // The pauses between the steps of a capture; the defaults are the product's.
    const CapturePauses& pauses() const { return m_pauses; }
    void setPauses(const CapturePauses& pauses) { m_pauses = pauses; }
    // The capture's steps that wait on a timer: scheduled and not yet run. Once
    // it is 0 after a capture ended, nothing of that capture is left to run.
    int pendingSteps() const { return m_pendingSteps; }
    EndStatus endStatus() const { return m_endStatus; }
    // How the capture ended, as the chain of custody records it: the same
    // (English) text whatever the interface language.
    QString endStatusAsString() const;
    // The page guard of the capture; null until the first guarded capture.
    AutoscrollGuard* captureGuard() const { return guard; }

    // --- Scripts of a capture. ---
    void addWebChannel();
    void addScripts();
    bool autoScrollIsOnlyPageSource() const;
    double scaledContentSize(const double& x) const { return x / zoomFactor; }
    bool isDiv() const { return m_isDiv; }
    bool doDownload() const { return m_doDownload; }
    int LeftDownloads() const { return m_leftDownloads; }
    bool IsWaitingForDownload() const { return m_isWaitingForDownload; }

    // --- Page source and MHTML. ---
    void justTakeSource(const bool& pageShot, const bool& isEvidence);
    bool takeNativeHtml(QString& html);
    void takeMSHTML(QQuickWebEngineView* view, const Enums::MSHTMLRequestTypes& type);

    // --- Full page and multi-page shots. ---
    void pageshot_v2(Storage* const& storage, CookieExporter* const& exporter, Scrapper* const& scrapper,
                     const double& ratio, const bool& downloadVideo, const bool& settle);
    void pageshot_v2(Storage* const& storage, CookieExporter* const& exporter, Scrapper* const& scrapper,
                     const double& ratio, const bool& downloadVideo, const bool& settle, QString folder);
    void multiPageShot(const int& number, const int& total);
    void waitForResponsiveness(const int& number, const int& total, const int& y);

    // --- Page measures, grabs and the loading wait. ---
    bool getScrollAndHeight();
    void scroll(const double& y);
    void scheduleCapture(int milliseconds, std::function<void()> step);
    void scheduleShotLoading(int milliseconds, std::function<void()> step);
    QImage getScreenShot(QQuickItem* item, const bool& waitForLoading);
    bool acceptScreenshot(QImage image, unsigned long long generation);
    void isLoading();
    void isLoading(const int& count);
    void restoreAfterPageShot();

    // --- Autoscroll page shot. ---
    // The start after the controller's preparation.
    void fullPageshotPrepared(QVariant window);
    // Announces the capture's start and runs `prepared` once the preparation hook answers
    // ready for the same capture generation; without a hook the capture is cancelled.
    void prepareCapture(quint64 generation, QQuickItem* item, std::function<void()> prepared);
    // One scroll step with its two checks.
    void scroll2End();
    // Decides after a scroll step whether an image band is due.
    void doImageDuringScrollIfNeeded();
    // Takes the image of the next band (or counts it when no images are taken).
    void autoScrollPageshot();
    // Enters the final images.
    void finalizeScrollAndShot();

    // --- Expander. ---
    // One expansion pass over the current page.
    void expand();
    // Runs one guarded page script of a pass, then the continuation.
    void runExpanderPhase(const QString& phase, const QString& script, std::function<void()> next);

    // --- Downloads that the page's script starts. ---
    // `prepare`: injects the domain's download script and waits for its
    // report; otherwise collects the page's downloads and takes them one after
    // the other, each until the browser finished it.
    void download(const bool& prepare);

    // --- Page answers relayed by the bridge object. ---
    void endWait();
    void downlaoded(int remaining, bool clicked);
    void expand(int count);
    void initScrollDiv(int scrollTop, int scrollHeight, int clientHeight, int scrollWidth, int clientWidth,
                       QString innerHTML);
    void gotDirectionScrollDiv(bool isNegative, int scrollTop, int scrollHeight, int clientHeight, QString text);

    // The engine's capture generation (raised by the autoscroll options, and by
    // the reset and completion of a capture context).
    quint64 generation() const { return captureGeneration; }
    // The longest page source of the current capture.
    QString currentPageSource() const { return pageSource; }
    // The scroll offset and height the page last reported.
    double reportedScrollY() const { return scrollY; }
    double reportedScrollHeight() const { return scrollHeight; }

signals:
    void noEvidenceChanged();
    void expanderRetriesMaxChanged();
    void expanderRetriesChanged();
    void checkLoading();
    void restoreShotPosition();
    void mhtmlSourceSaved();
    void contentLoadingSpinnersChanged();
    void pageShotCancelledChanged();
    void pageShotSourceLengthChanged();
    void pageShotContentLengthChanged();
    void pageShotRetriesChanged();
    void pageShotRetriesMaxChanged();
    void imagesTakenChanged();
    void rendererCrashedChanged();
    void doSourceChanged();
    void doScreenshotsChanged();
    void doExpandChanged();
    void justScrollChanged();

private:
    friend class JSInterface; // stores the reported scroll values, reads the generation, counts its deferred steps

    // The pages' addresses and titles that a stopped capture reports.
    void rememberCaptureStart();
    // Steps of the content-loading loop (handlers of checkLoading and restoreShotPosition).
    void onCheckLoading();
    void onRestoreShotPosition();
    // Element scroll state at the start of an element capture.
    void initDivScroll();
    // The element capture after the controller's preparation.
    void goScrollDivPrepared(int index, QString clsName);
    // Scrolls the element once more and waits for the page to take the step.
    void scrollDiv();
    // The next image of the element, then the next step.
    void divCaptureStep();
    bool elementStepEnded();
    // The last image (when the element moved since the one before) and the end.
    void finishDivCapture();
    // The element's on-screen region of a grab of the view; null when the
    // region cannot be had, in which case the capture has been stopped.
    QImage getElementScreenShot();
    // Whether the host is the first social platform's domain or one of its subdomains.
    static bool onSocialHost(const QUrl& url);
    void multiPageImage(int number, int total);
    // Hands a captured page image to the controller.
    void deliverImage(QImage& image, int index, bool isLast);
    void loadDomainSettings(const QString& configDir);
    // Autoscroll steps after a scroll with the step's content height.
    void scrollFirstCheck(double stepHeight);
    void scrollSecondCheck(double stepHeight);
    void autoScrollBandImage();
    // Measures the page; a failed measure of a cancelled capture finalizes it.
    bool measureOrFinalize();
    // The page's answer to a pass, after its two preparation phases.
    void dispatchExpander(const QString& script);
    // Arms `scriptWaiter`, runs the script (if any) in the capture view and
    // waits; false when the wait ran out or was ended as failed.
    bool waitForPage(int milliseconds, const QString& script);

    double scrollY = 0;
    double scrollHeight = 0;
    QPointer<QObject> waitContext; // the running loading wait
    AutoscrollGuard* guard = nullptr;
    quint64 captureGeneration = 0;
    bool cancelFinishPending = false;
    QUrl startUrlLeft;
    QUrl startUrlRight;
    QString startTitleLeft;
    QString startTitleRight;
    int scrollDirection = 0;
    double initialContenSize = 0;
    double lastContentHeight = 0;
    double zoomFactor = 1.0;
    bool _pageShotFinalizing = false;
    bool m_pageShotCancelled = false;
    int m_imagesTaken = 0;
    int m_pageShotRetries = 0;
    bool m_justScroll = false;
    int m_pageShotSourceLength = 0;
    int m_pageShotRetriesMax = 0;
    int m_pageShotContentLength = 0;
    bool m_doScreenshots = false;
    bool m_doSource = false;
    bool m_doExpand = false;
    bool m_noEvidence = false;
    bool m_isDiv = false;
    bool finalizeSent = false;
    QString pageSource;
    QSizeF savedViewSize{-1, -1};
    bool m_rendererCrashed = false;
    int divScrollRetriesMax = 5;
    int divScrollRetriesLimit = 60;
    bool _contentChanged = false;
    bool isFacebook = false;
    int lastScrollHeight = 0;
    DivScrollInfo _divScrollInfo;
    DivScrollInfo shotDivScrollInfo;
    int m_contentLoadingSpinners = 0;
    double lastCheckScrollY = 0;
    int stuckCount = 0;
    double _positionBeforeShot = 0;
    QString webChannelScript;
    int lastClickCount = 0;
    int m_expanderRetries = 0;
    int m_expanderRetriesMax = 0;
    int scriptWorldId = 42;
    int _maxPageShotHeigth = 3000;
    int _pageShotHeigthMargin = 200;
    int pageShotRetriesLimit = 60;
    CapturePauses m_pauses;
    int m_pendingSteps = 0;
    int defaultPageShotRetriesMax = 15;
    SessionInfo* session = nullptr; // not owned
    QQmlWebChannel* webChannel = nullptr;
    JSInterface* jsInterface = nullptr;
    QString genericExpanderScript;
    QMap<QString, DomainSettings*> domainSettings;
    Workflow* workflow = nullptr;
    StartCallback startCallback = nullptr;
    FinalizeCallback finalizeCallback = nullptr;
    SavePageSourceCallback savePageSourceCallback = nullptr;
    ScrapCallback scrapCallback = nullptr;
    AddScreenshotCallback addScreenshotCallback = nullptr;
    bool bottomReached = false;
    JsWaiter* scriptWaiter = nullptr;
    JsWaiter* shotWaiter = nullptr;
    int m_leftDownloads = 0;
    bool m_isWaitingForDownload = false;
    bool downloadClicked = false;
    bool m_doDownload = false;
    EndStatus m_endStatus = CompletedScroll;
};
