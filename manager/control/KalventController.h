#pragma once

#include "core/objects/Proxy.h"
#include "core/process/SecretHandover.h"
#include "core/records/Acquisition.h"
#include "core/records/BlockChain.h"
#include "core/records/Case.h"
#include "core/records/Evidence.h"
#include "forensics/capture/OsintEdit.h"
#include "manager/casefiles/CaseFilesModel.h"
#include "manager/cases/CaseImport.h"
#include "manager/control/ExpanderTestRun.h"
#include "manager/control/ReviewWindowControl.h"
#include "manager/control/SessionProcesses.h"
#include "manager/devices/DeviceManager.h"
#include "manager/integrity/IntegrityVerifier.h"
#include "manager/integrity/ShownFiles.h"
#include "shared/systemguard/AcquisitionSystemGuard.h"
#include "shared/tables/TableViewModel.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QRectF>
#include <QSharedPointer>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <QFuture>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class Configuration;
struct CaseClosurePaths;
class DravoDatabase;
class NetworkDump;
class QLocalServer;
class QLocalSocket;
class QQmlApplicationEngine;
class QQmlContext;
class QTimer;
class QTemporaryDir;
template <typename T> class QFutureWatcher;
class QWindow;
class SessionInfo;
class Storage;
class SystemVars;
class Telemetry;
class TemporaryRunFolder;
class WindowDestroyWatch;
class YtDlpUpdater;
namespace ScreenCapture {
class StartupArtifacts;
}
namespace AcquisitionRunRecord {
struct Completion;
}
namespace CaseClosureRecovery {
struct Outcome;
}

// The case manager's one controller, published to the views as "controller": it
// owns the browser process, the case, acquisition and evidence tables and the
// selection, and the objects the views bind to. Lives on the interface thread.
class KalventController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList proxies READ proxies WRITE setProxies NOTIFY proxiesChanged)
    Q_PROPERTY(QString defaultI2pOutproxy READ defaultI2pOutproxy CONSTANT)
    Q_PROPERTY(QString expanderTestPage READ expanderTestPage CONSTANT)
    Q_PROPERTY(bool wiresharkExist READ wiresharkExist CONSTANT)
    Q_PROPERTY(OsintEdit* osintEdit READ osintEdit CONSTANT)
    Q_PROPERTY(Proxy* noproxy READ noproxy CONSTANT)
    Q_PROPERTY(Proxy* proxy READ proxy CONSTANT)
    Q_PROPERTY(bool useAllProxies READ useAllProxies WRITE setUseAllProxies NOTIFY useAllProxiesChanged)
    Q_PROPERTY(bool canCloseCase READ canCloseCase WRITE setCanCloseCase NOTIFY canCloseCaseChanged)
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(QString importError READ importError WRITE setImportError NOTIFY importErrorChanged)
    Q_PROPERTY(QString importErrorTitle READ importErrorTitle WRITE setImportErrorTitle NOTIFY importErrorTitleChanged)
    Q_PROPERTY(
        bool importNeedPassword READ importNeedPassword WRITE setImportNeedPassword NOTIFY importNeedPasswordChanged)
    // The password is asked again because the one given did not open the package.
    Q_PROPERTY(bool importPasswordRefused READ importPasswordRefused NOTIFY importNeedPasswordChanged)
    Q_PROPERTY(int connectionStatus READ connectionStatus WRITE setConnectionStatus NOTIFY connectionStatusChanged)
    // Whether the last mail account check reached the server, which refused the login.
    Q_PROPERTY(bool mailCheckLoginRefused READ mailCheckLoginRefused NOTIFY mailCheckLoginRefusedChanged)
    Q_PROPERTY(QString myportal READ myportal CONSTANT)
    Q_PROPERTY(QString loadingIntro READ loadingIntro CONSTANT)
    Q_PROPERTY(QString guideAcqendPage READ guideAcqendPage WRITE setGuideAcqendPage NOTIFY guideAcqendPageChanged)
    Q_PROPERTY(DeviceManager* deviceManager READ deviceManager CONSTANT)
    Q_PROPERTY(QString support READ support CONSTANT)
    Q_PROPERTY(QString cache READ cache CONSTANT)
    Q_PROPERTY(QString timeNow READ timeNow NOTIFY timeNowChanged)
    Q_PROPERTY(QString machineUniqueId READ machineUniqueId CONSTANT)
    Q_PROPERTY(QString operatingSystem READ operatingSystem CONSTANT)
    Q_PROPERTY(int acquisitionCount READ acquisitionCount CONSTANT)
    Q_PROPERTY(int evidenceCount READ evidenceCount CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString logo READ logo CONSTANT)
    Q_PROPERTY(int caseCount READ caseCount CONSTANT)
    Q_PROPERTY(QString resolution READ resolution CONSTANT)
    Q_PROPERTY(int selectedCaseRow READ selectedCaseRow WRITE setSelectedCaseRow NOTIFY selectedCaseRowChanged)
    Q_PROPERTY(int selectedAcqRow READ selectedAcqRow WRITE setSelectedAcqRow NOTIFY selectedAcqRowChanged)
    Q_PROPERTY(Case* selectedCase READ selectedCase NOTIFY selectedCaseChanged)
    Q_PROPERTY(Acquisition* selectedAcquisition READ selectedAcquisition NOTIFY selectedAcquisitionChanged)
    Q_PROPERTY(Evidence* selectedEvidence READ selectedEvidence NOTIFY selectedEvidenceChanged)
    Q_PROPERTY(QString selectedEvidenceComment READ selectedEvidenceComment NOTIFY selectedEvidenceCommentChanged)
    Q_PROPERTY(
        QString selectedEvidenceCommentError READ selectedEvidenceCommentError NOTIFY selectedEvidenceCommentChanged)
    // What the details of the selected case, acquisition and evidence say of the
    // copies of theirs that differ from what is sealed; empty when none does.
    Q_PROPERTY(QString selectedCaseIntegrityNote READ selectedCaseIntegrityNote NOTIFY integrityNotesChanged)
    Q_PROPERTY(
        QString selectedAcquisitionIntegrityNote READ selectedAcquisitionIntegrityNote NOTIFY integrityNotesChanged)
    Q_PROPERTY(QString selectedEvidenceIntegrityNote READ selectedEvidenceIntegrityNote NOTIFY integrityNotesChanged)
    Q_PROPERTY(bool reviewCleanupInProgress READ reviewCleanupInProgress NOTIFY reviewCleanupInProgressChanged)
    Q_PROPERTY(bool evidenceExportInProgress READ evidenceExportInProgress NOTIFY evidenceExportInProgressChanged)
    Q_PROPERTY(QObject* reviewWindowControl READ reviewWindowControl CONSTANT)
    Q_PROPERTY(CaseFilesModel* caseFiles READ caseFiles CONSTANT)
    Q_PROPERTY(IntegrityVerifier* integrity READ integrity CONSTANT)
    Q_PROPERTY(TableViewModel* caseModel READ caseModel NOTIFY caseModelChanged)
    // The browser of an acquisition (not of a review) runs and has not let its
    // session connection go, as it does when its windows go: its full-screen
    // window covers the main window, which hands it the activation.
    Q_PROPERTY(bool acquisitionBrowserShown READ acquisitionBrowserShown NOTIFY acquisitionBrowserShownChanged)

public:
    // The splash window stays at least this long from the start of construction
    // (the setting "splashMinimumMs" may change it).
    static constexpr int SplashMinimumMs = 8000;
    // Time the review window is given to close before its browser is ended.
    static constexpr int ReviewCloseTimeoutMs = 10000;
    // The property that marks the user-interface audit as installed.
    static constexpr const char* ActionAuditInstalledProperty = "_actionAuditInstalled";

    // Returns once the main window is loaded and the splash window closed.
    KalventController(Telemetry* telemetry, QQmlApplicationEngine* engine, QSharedPointer<SessionInfo> session,
                      Configuration* configuration, const QString& automationFile, QObject* parent = nullptr);
    ~KalventController() override;

    // --- Properties ---
    QVariantList proxies() const { return m_proxies; }
    void setProxies(const QVariantList& proxies);
    QString defaultI2pOutproxy() const;
    QString expanderTestPage() const;
    bool wiresharkExist() const { return m_wiresharkExist; }
    OsintEdit* osintEdit() const { return m_osintEdit; }
    Proxy* noproxy() const { return m_noproxy; }
    Proxy* proxy() const { return m_proxy; }
    bool useAllProxies() const { return m_useAllProxies; }
    void setUseAllProxies(bool value);
    bool canCloseCase() const { return m_canCloseCase; }
    void setCanCloseCase(bool value);
    QString status() const { return m_status; }
    void setStatus(const QString& value);
    // Sets the status from any thread, on the interface thread, while this controller lives.
    std::function<void(const QString&)> statusFromAnyThread();
    QString importError() const { return m_importError; }
    void setImportError(const QString& value);
    QString importErrorTitle() const { return m_importErrorTitle; }
    void setImportErrorTitle(const QString& value);
    bool importNeedPassword() const { return m_importNeedPassword; }
    void setImportNeedPassword(bool value);
    bool importPasswordRefused() const { return m_importPasswordRefused; }
    bool mailCheckLoginRefused() const { return m_mailCheckLoginRefused; }
    // The import needs a password; refused: the one given was wrong.
    void setImportPassword(bool need, bool refused);
    int connectionStatus() const { return m_connectionStatus; }
    void setConnectionStatus(int value);
    QString myportal() const;
    QString loadingIntro() const;
    QString guideAcqendPage() const { return m_guideAcqendPage; }
    // Always notifies, also for the same text.
    void setGuideAcqendPage(const QString& value);
    DeviceManager* deviceManager() const { return m_deviceManager; }
    QString support() const;
    QString cache() const { return m_cache; }
    QString timeNow() const;
    QString machineUniqueId() const;
    QString operatingSystem() const;
    int acquisitionCount() const;
    int evidenceCount() const;
    QString version() const;
    QString logo() const;
    int caseCount() const;
    QString resolution() const;
    int selectedCaseRow() const { return m_selectedCaseRow; }
    void setSelectedCaseRow(int value);
    int selectedAcqRow() const { return m_selectedAcqRow; }
    void setSelectedAcqRow(int value);
    Case* selectedCase() const { return m_selectedCase; }
    Acquisition* selectedAcquisition() const { return m_selectedAcquisition; }
    Evidence* selectedEvidence() const { return m_selectedEvidence; }
    QString selectedEvidenceComment() const { return m_selectedEvidenceComment; }
    QString selectedEvidenceCommentError() const { return m_selectedEvidenceCommentError; }
    QString selectedCaseIntegrityNote() const;
    QString selectedAcquisitionIntegrityNote() const;
    QString selectedEvidenceIntegrityNote() const;
    bool reviewCleanupInProgress() const { return m_reviewCleanupInProgress; }
    bool evidenceExportInProgress() const { return m_evidenceExportInProgress; }
    QObject* reviewWindowControl() { return &m_reviewWindowControl; }
    CaseFilesModel* caseFiles() const { return m_caseFiles; }
    IntegrityVerifier* integrity() const { return m_integrity; }
    // What the tables and the details show of the files on disk.
    ShownFiles* shownFiles() const { return m_shownFiles; }
    TableViewModel* caseModel() const { return m_caseTable.data(); }
    bool acquisitionBrowserShown() const { return m_acquisitionBrowserShown; }

    // --- Used by start-up and other controller operations ---
    QObject* mainWindowObject() const { return m_mainWindowObject; }
    QWindow* mainWindow() const { return m_window; }
    QSharedPointer<Storage> storage() const { return m_storage; }
    TableViewModel* acquisitionTable() const { return m_acquisitionTable.data(); }
    TableViewModel* evidenceTable() const { return m_evidenceTable.data(); }
    // The world of the next expander test run.
    quint32 nextExpanderWorld() const { return m_expanderTestRun.nextWorld(); }

    // Reloads the case list of the data folder; the initial load (at
    // construction) reads no case.
    void LoadDataFolder(const bool& initial);
    // Hands the selected case to the case files panel, writable only while the
    // case is open and nothing else runs.
    void updateCaseFilesContext();
    // The blockchain receipt of a case file (request id, hash, stamped file,
    // receipt base); empty when none was saved. Runs on the store's worker.
    static QByteArray requestCaseFileReceipt(const QString& requestId, const QString& hash, const QString& filePath,
                                             const QString& receiptBase);
    // True (refused, logged) while an operation runs that the command would disturb.
    bool rejectIfCaseFileBusy(const QString& command);
    void setSelectedEvidenceComment(const QString& comment, const QString& error);

    // --- Browser runs: launch, start-up channel, screen start-up ---
    QProcess* browserProcess() { return &m_browserProcess; }
    Acquisition* launchedAcquisition() const { return m_launchedAcquisition; }
    bool readyAccepted() const { return m_readyAccepted; }
    // The start-up server of the current launch; empty when none listens.
    QString startupServerName() const;
    NetworkDump* networkDump() const { return m_networkDump.data(); }
    // Time the browser of a screen acquisition has to confirm its recording:
    // 90 s unless set otherwise for the next launch.
    static constexpr int RecordingConfirmationTimeoutMs = 90000;
    int recordingConfirmationTimeout() const { return m_recordingConfirmationTimeoutMs; }
    void setRecordingConfirmationTimeout(int milliseconds) { m_recordingConfirmationTimeoutMs = milliseconds; }
    // Longest life of one start-up connection.
    static constexpr int StartupConnectionTimeoutMs = 10000;
    // Opens the start-up server and names it in the environment.
    bool prepareAcquisitionStartup(QProcessEnvironment& environment);
    void closeAcquisitionStartupServer();
    void cancelAcquisitionStartup();
    void finishScreenAcquisitionStartup(bool started, const QString& error);
    void finishCancelledScreenAcquisition(int attempt);
    void restoreScreenCaptureManager();
    // Ends a route held by the case manager and gives back the application proxy
    // that was in place before the run.
    void endTor();
    // True (refused) while an operation runs that a browser launch would disturb.
    bool rejectIfReviewCleanupRunning(const QString& command);
    // The configured proxy into "configuration" > "proxy" of the configuration
    // file; false when the file is unreadable, not a JSON object or not written.
    bool writeConfiguredProxy();

signals:
    void screenAcquisitionStartupFinished(Acquisition* acquisition, bool started, const QString& message);
    void guideAcqendPageChanged();
    void useAllProxiesChanged();
    void canCloseCaseChanged();
    void connectionStatusChanged();
    void mailCheckLoginRefusedChanged();
    void importErrorChanged();
    void importErrorTitleChanged();
    void importNeedPasswordChanged();
    void proxiesChanged();
    void selectedAcqRowChanged();
    void statusChanged();
    void selectedAcquisitionChanged();
    void selectedEvidenceChanged();
    void selectedEvidenceCommentChanged();
    void integrityNotesChanged();
    void reviewCleanupInProgressChanged();
    void evidenceExportInProgressChanged();
    void caseModelChanged();
    void selectedCaseChanged();
    void selectedCaseRowChanged();
    void timeNowChanged();
    void acquisitionBrowserShownChanged();
    // What a run of the expander rule did (ExpanderTestRun::outcome).
    void expanderRan(const QString& outcome);
    // Emitted once the investigator's identity, which names the user folder, is
    // known: reloads the case list (and resolves interrupted closures).
    void forceReinit();

public slots:
    void refreshIntegrityStates();

public:
    // Ends the program as the main window's close asks (its Close button, the
    // desktop's close): at once when nothing runs; else the running browser's
    // session is ended from outside and sealed, what else runs finishes, and
    // then the program ends. Refused (and told) while a case-file operation or
    // an evidence export runs. True when the program ends at once.
    Q_INVOKABLE bool endSession();
    // The program was asked to end from outside (a signal's name, the loss of
    // its window): as endSession, but what runs is waited for, never refused.
    void endFromOutside(const QString& cause);
    // Seals, as interrupted, every acquisition that a case manager which ended
    // first left unsealed (its run record, AcquisitionRunRecord), waiting for
    // its browser's session to end. Called once the cases are listed.
    void sealInterruptedAcquisitions();
    Q_INVOKABLE void auditAction(const QString& action, const QString& result);
    Q_INVOKABLE void auditAction(const QString& action);
    Q_INVOKABLE bool hasDuplicate(const QString& name, const QVariantList& objects);
    Q_INVOKABLE void addProxy(const QString& name, const QString& ip, const QString& port, const QString& userName,
                              const QString& password, const QString& type, const QString& country,
                              const QString& publicIp);
    Q_INVOKABLE void updateProxy(const QVariant& object);
    Q_INVOKABLE void deleteProxy(const QVariant& object);
    Q_INVOKABLE QString checkMail(const QString& server, const QString& user, const QString& password,
                                  const QString& type, int port);
    Q_INVOKABLE void exitNodeAcquired(bool success);
    Q_INVOKABLE void deleteCase(const QString& origin);
    Q_INVOKABLE void deleteCase();
    Q_INVOKABLE bool check();
    Q_INVOKABLE void clearProxy();
    Q_INVOKABLE void deleteAcquistition(const QString& origin);
    Q_INVOKABLE void deleteAcquistition();
    Q_INVOKABLE void checkConnection();
    Q_INVOKABLE void checkConnectionWithParams(const QString& proxyIp, const QString& proxyPort,
                                               const QString& proxyUserName, const QString& proxyPassword,
                                               const QString& proxyType);
    Q_INVOKABLE void continueBatch(const QVariant& acquisition);
    Q_INVOKABLE void continueBatchNext();
    // True when the case was imported and listed (importError then holds
    // what the import warned of, if anything) or a password is to be asked
    // for (importNeedPassword); false when nothing was imported.
    Q_INVOKABLE bool importCase(const QString& password);
    Q_INVOKABLE bool selectImportCase(const QString& file);
    Q_INVOKABLE bool checkDoH(const QString& servers);
    Q_INVOKABLE void openLogsFolder();
    // Main window shell: the notices folder and the cloud workspace's guide window.
    Q_INVOKABLE void openLicenseFolder();
    void openGuideWindow();
    Q_INVOKABLE void saveProxy();
    Q_INVOKABLE void getIP();
    Q_INVOKABLE void runExpander(const QVariant& view, const QString& tag, const QString& classes);
    Q_INVOKABLE void sampleReport();
    Q_INVOKABLE QUrl reportPreview(int category, const QVariantMap& values);
    Q_INVOKABLE QString saveReportPreview(int category, const QUrl& file);
    Q_INVOKABLE QString openReportPreview(int category, const QUrl& file);
    Q_INVOKABLE QString reportLogoFromFile(const QUrl& file);
    Q_INVOKABLE void clearReportPreviews();
    Q_INVOKABLE void openDataFolder();
    Q_INVOKABLE QString selectFile();
    Q_INVOKABLE bool canDumpVideo();
    Q_INVOKABLE void openOsintJson();
    Q_INVOKABLE void changeDataFolder();
    Q_INVOKABLE void updateStorage();
    Q_INVOKABLE void openCaseDir();
    Q_INVOKABLE void updateCase();
    Q_INVOKABLE void downloadCase();
    Q_INVOKABLE void downloadAcquisition(const QString& toDir, const QString& password);
    Q_INVOKABLE void downloadEvidence(const QString& destination, const QString& password,
                                      const QString& expectedEvidenceId);
    Q_INVOKABLE void downloadEvidence(const QString& destination, const QString& password);
    Q_INVOKABLE void downloadEvidence(const QString& destination);
    Q_INVOKABLE void downloadEvidence();
    Q_INVOKABLE QString setBatch(const QString& batch);
    Q_INVOKABLE void clearBatch();
    Q_INVOKABLE void closeCase(const QString& password, bool addViewer);
    // Moves the unreadable record of an interrupted closure of the case aside
    // (audited), so that the case can be closed again.
    Q_INVOKABLE void setAsideClosureRecord(const QString& caseId);
    Q_INVOKABLE void update();
    Q_INVOKABLE QString checkUpdate();
    Q_INVOKABLE void addCase(const QVariant& object);
    Q_INVOKABLE void setWindow(const QVariant& window);
    Q_INVOKABLE void activateBrowserWindowIfAcquisitionRunning();
    Q_INVOKABLE void copyToClipboard(const QString& data);
    Q_INVOKABLE QString clipboardText();
    Q_INVOKABLE void openBchain(BlockChainInfo* item);
    Q_INVOKABLE void openAcuisition(const QString& pass);
    Q_INVOKABLE void openAcquisitionById(const QString& caseId, const QString& acquisitionId);
    Q_INVOKABLE void cancelOpenAcquisition();
    Q_INVOKABLE bool verifyIntegrity(bool wholeCase, const QString& password);
    Q_INVOKABLE QString getSysVar(const QString& name);
    Q_INVOKABLE bool isWin();
    Q_INVOKABLE void sort(const QVariant& model, int column);
    Q_INVOKABLE void startBrowser(const QVariant& acquisition, bool review);
    Q_INVOKABLE void startBrowser(const QVariant& acquisition);
    Q_INVOKABLE void startScreenAcquisition(const QVariant& acquisition);
    Q_INVOKABLE QVariantList screenCaptureSources(bool applications);
    // Whether this desktop can be recorded: video recording and screen
    // acquisitions are offered only then (the capture unit's rule).
    Q_INVOKABLE bool screenRecordingSupported();
    Q_INVOKABLE bool configureScreenCapture(const QVariant& acquisition, int mode, const QVariantMap& source,
                                            const QRectF& region);
    Q_INVOKABLE void BrowserFinished(int exitCode, QProcess::ExitStatus exitStatus);
    Q_INVOKABLE void BrowserError(QProcess::ProcessError error);
    Q_INVOKABLE void caseChanged(const int& row);
    Q_INVOKABLE void acquisitionChanged(const int& row);
    Q_INVOKABLE void evidenceChanged(const int& row);

private:
    // The controller's second set-up phase: QML types, tables, initial data
    // folder load and the browser process wiring.
    void setUpModels();
    // A folder of its own in the storage's Temp for an operation's working
    // copies (an import's, an integrity check's, an acquisition export's), which
    // must not outlive it: removed when the operation ends and, after a kill,
    // by the next start.
    std::unique_ptr<TemporaryRunFolder> operationFolder() const;
    // Selects the case of that row as a click on it does, the view's table
    // following the forced row.
    void selectCaseRow(int row);
    // Marks the case, its listed acquisitions and their loaded evidence by what
    // the last check of each found and by their copies that differ from what is
    // sealed, as last read from the disk (the acquisition: true when one of its
    // copies differs now); the tables and the details show the marks once told.
    void markCaseIntegrity(Case* record);
    bool markAcquisitionIntegrity(const QString& caseFolder, Acquisition* acquisition);
    void showIntegrityMarks();
    // Marks every listed case and shows the marks.
    void markListedCases();
    // Reads the disk again on a worker: the copies that the marks of the listed
    // cases compare, and the files of the selected case, of its listed
    // acquisitions and of their loaded evidence, whose values the details show;
    // the marks follow once read.
    void readShownFiles();
    // Whether the shown records' values may be replaced now: nothing else
    // changes or reads them.
    bool shownValuesMayChange() const;
    // Keeps the splash window up until the minimum has passed, then closes it.
    void closeSplash(const QElapsedTimer& since);
    void onDisplayTimeZoneChanged();
    void onBrowserStarted();
    // Follows the browser process and its session connection into
    // acquisitionBrowserShown; the clock that only the main window shows rests
    // meanwhile.
    void updateAcquisitionBrowserShown();
    // Writes the session of a launch into the browser's environment (without the
    // screen target and the channels); gives the secrets to hand over with it.
    SecretHandover::Secrets writeLaunchEnvironment(Acquisition* acquisition, bool review,
                                                   QProcessEnvironment& environment);
    void acceptStartupConnections(const QPointer<QLocalServer>& server, quint64 generation);
    void readStartupLine(QLocalSocket* socket, const QSharedPointer<QByteArray>& buffer,
                         const QSharedPointer<bool>& handled, const QPointer<QLocalServer>& server, quint64 generation);
    void acceptReadyLine(QLocalSocket* socket, const QByteArray& line, quint64 generation);
    // Tells the browser, once, over the kept start-up connection that the
    // capture failed; nothing while there is no connection or no failure.
    void tellCaptureFailure();
    // Tells the running browser what asked the case manager to end, before it
    // is asked to end its session: its chain of custody names that cause.
    void tellBrowserEnding(const QString& cause);
    // Writes one line to the browser's session channel; false, with the
    // channel's error logged after `what`, when it could not be written whole.
    bool writeSessionLine(const QByteArray& line, const char* what);
    // Sends "CONTINUE\n" to an accepted READY line once the network dump has
    // stopped waiting for tshark to capture.
    void answerReadyLine(const QPointer<QLocalSocket>& connection, const QPointer<Acquisition>& acquisition,
                         quint64 generation);
    bool screenAcquisitionPending() const { return !m_pendingScreenAcquisition.isNull(); }
    // Starts the automated run of the automation file or cloud workspace.
    void startAutomation();

    // --- End of a browser run, batches, reviews and their clean-up ---
    // Releases what a run left in the case manager: route, network dump, and
    // the processes of the browser's session that still run.
    void cleanUpAfterAcq();
    // Ends what still runs of the ended browser's session (once per run); the
    // interface keeps processing events while it waits.
    void endBrowserSession();
    // Packages the launched acquisition after its browser ended.
    void finishAcquisition(int exitCode, QProcess::ExitStatus exitStatus, quint64 generation);
    // Lists the launched acquisition in its case as corrupted, sources kept.
    void recoverAcquisition();
    // The record of the launched acquisition's run at the stage, written
    // durably; its failure is logged (the run goes on).
    void writeRunRecord(int stage);
    void removeRunRecord();
    // Seals the acquisition of one run record as interrupted; false when the
    // record named nothing to seal.
    bool sealInterruptedAcquisition(const QString& recordPath);
    // Waits, with events, for the processes of an ended case manager's browser
    // session to end; ends them after the bound.
    void waitForEndedSession(qint64 browserPid, quint64 browserStartTicks);
    // Ends the program once nothing runs that it would cut (endFromOutside).
    void endWhenIdle();
    // Follows the main window's X window: one that another client destroys is
    // made again and closed as the desktop's close closes it.
    void watchMainWindow();
    // Whether a browser runs, an acquisition is sealed or an operation runs
    // that the program's end would cut.
    bool busyForEnd() const;
    void completeAcquisition();
    // The log's line of an acquisition sealed with warnings, as it is sealed.
    static void logCompletion(const QString& acquisitionId, const AcquisitionRunRecord::Completion& completion);
    // The completion box of an acquisition sealed with warnings (nothing
    // without them); the review prompt's reasons, one a line, in the window's
    // language.
    QString showCompletion(const QString& acquisitionId, const AcquisitionRunRecord::Completion& completion);
    // The completion and review prompt of an acquisition that was sealed as
    // the case manager ended, which nobody saw.
    void showUnseenCompletion(const QString& caseId, const QString& acquisitionId,
                              const AcquisitionRunRecord::Completion& completion);
    void reportCloudAcquisitionCorrupted();
    // After a packaged batch run: marks the URL done or runs it through the next proxy.
    void nextBatch();
    // After an automated run was packaged: closes its case.
    void endAutomation();
    // An unattended run that could not close its case ends by itself: the
    // reason is logged, and once the message shown has stood for the setting's
    // time the program ends with AutomationOptions::FailedRunExitCode.
    void endFailedAutomatedRun(const QString& reason);
    // Ends the program after the wait unless a browser or a case operation is
    // running then; otherwise waits as long again.
    void endAutomatedRunWhenIdle(int waitMs);
    // The options of the automated run (automation file or cloud launch document).
    QJsonObject automationOptions() const;
    // Schedules the removal of the reviewed acquisition's unpacked copy.
    void cleanUpAfterReview();
    void startReviewCleanup();
    void reportReviewCleanupFailure();
    void setReviewCleanupInProgress(bool value);
    void resumeQueuedReviewOpen(QFutureWatcher<bool>* watcher, quint64 generation, const QPointer<Case>& caseRecord,
                                const QPointer<Acquisition>& acquisition, const QString& password);
    // Raises the running browser's window.
    void activateUnixBrowserWindow(qint64 processId, bool review);
    // The context of each user-interface audit record.
    QJsonObject userInterfaceContext() const;
    // Tells the user which cases an interrupted closure left for a person to look
    // at, and offers to set aside a record that cannot be read.
    void showUnresolvedClosures(const QList<CaseClosureRecovery::Outcome>& outcomes);
    // A closure that stopped before its package was committed: the reason in the
    // status and in a message box, the spinner closed.
    void tellClosureFailure(const QString& reason);
    // Stops a closure whose acquisitions differ from their seals: audited,
    // each altered one marked as its check would mark it, and told with its
    // files and their digests.
    void refuseClosureOfAltered(const CaseClosurePaths& paths, const QList<IntegrityCheck::Record>& differing);
    // Calls a function of the main window by name.
    void callView(const char* function, const QVariant& first = QVariant(), const QVariant& second = QVariant(),
                  const QVariant& third = QVariant());
    // Tells that an export ended and where its file went.
    void reportExported(const QString& text, const QString& file);
    // Logs that an operation of a later version was asked for.
    static void notAvailable(const char* operation);
    void refuse(const char* operation);
    // A progress receiver for a pool task: each percentage, put into the text,
    // becomes the status on the interface thread.
    std::function<void(int)> queuedPercentStatus(const QString& text);

    // Construction order matters: the review control observes the process.
    QProcess m_browserProcess;
    // The session the running (or last) browser leads, until it is ended.
    SessionProcesses::Leader m_browserSession;
    ReviewWindowControl m_reviewWindowControl;
    AcquisitionSystemGuard m_systemGuard;
    QPointer<QWindow> m_window;
    int m_savedWindowVisibility = -1;
    QQmlContext* m_rootContext = nullptr;
    QQmlApplicationEngine* m_engine = nullptr;
    QSharedPointer<SessionInfo> m_session;
    Configuration* m_configuration = nullptr;
    Telemetry* m_telemetry = nullptr;
    SystemVars* m_systemVars = nullptr;
    QPointer<QObject> m_splash;
    QPointer<QObject> m_mainWindowObject;
    IntegrityVerifier* m_integrity = nullptr;
    ShownFiles* m_shownFiles = nullptr;
    CaseFilesModel* m_caseFiles = nullptr;
    QSharedPointer<TableViewModel> m_caseTable;
    QSharedPointer<TableViewModel> m_acquisitionTable;
    QSharedPointer<TableViewModel> m_evidenceTable;
    QSharedPointer<Storage> m_storage;
    // The working folder of the integrity check that runs.
    std::unique_ptr<TemporaryRunFolder> m_integrityFolder;
    QPointer<Acquisition> m_launchedAcquisition;
    // Browser runs.
    QLocalServer* m_startupServer = nullptr;
    // The accepted start-up connection, kept for the session: the capture's
    // failure goes to the browser over it.
    QPointer<QLocalSocket> m_sessionChannel;
    bool m_captureFailureTold = false;
    quint64 m_startupGeneration = 0;
    int m_recordingConfirmationTimeoutMs = RecordingConfirmationTimeoutMs;
    bool m_readyAccepted = false;
    bool m_startupCancelled = false;
    bool m_startupCompleting = false;
    bool m_browserFinishedDuringStartup = false;
    int m_deferredExitCode = 0;
    int m_deferredExitStatus = 0;
    bool m_captureRestoring = false;
    QPointer<Acquisition> m_pendingScreenAcquisition;
    QPointer<QObject> m_pendingScreenPreviousParent;
    QSharedPointer<ScreenCapture::StartupArtifacts> m_startupArtifacts;
    QSharedPointer<NetworkDump> m_networkDump;
    // The ended run's capture, for its chain of custody: the notes of a late
    // start, its failure, the file and when it was finished, and the session's
    // public address that its records carry.
    struct CaptureStartRecord
    {
        QString publicAddress;
        QStringList notes;
        QString captureFile;
        QDateTime finishedAt;
        // A capture that failed: its custody note, when and why, and whether
        // its file held traffic then.
        QString failureNote;
        QDateTime failureTime;
        QString failureReason;
        bool failureCaptured = false;
    } m_captureStart;
    // The application proxy before a run installed the configured proxy.
    std::optional<QNetworkProxy> m_proxyBeforeRun;
    int m_selectedCaseRow = -1;
    int m_selectedAcqRow = -1;
    QPointer<Case> m_selectedCase;
    QPointer<Acquisition> m_selectedAcquisition;
    QPointer<Evidence> m_selectedEvidence;
    QString m_selectedEvidenceComment;
    QString m_selectedEvidenceCommentError;
    QString m_cache;
    bool m_reviewMode = false;
    bool m_acquisitionBrowserShown = false;
    // The browser of this run let its session connection go.
    bool m_browserSessionLeft = false;
    // Why the review prompt of the acquisition just packaged asks for a review:
    // what was noted of it, one line each, in the window's language.
    QString m_reviewReasons;
    bool m_reviewCleanupInProgress = false;
    bool m_evidenceExportInProgress = false;
    // Set while a case closure, deletion or import runs.
    bool m_caseOperationInProgress = false;
    QString m_status;
    // Case import: the chosen package, and whether an import runs.
    QString m_importFilePath;
    bool m_caseImportInProgress = false;
    DeviceManager* m_deviceManager = nullptr;
    YtDlpUpdater* m_ytDlpUpdater = nullptr;
    QString m_importError;
    QString m_importErrorTitle;
    bool m_importNeedPassword = false;
    bool m_importPasswordRefused = false;
    bool m_mailCheckLoginRefused = false;
    bool m_canCloseCase = false;
    Proxy* m_noproxy = nullptr;
    Proxy* m_proxy = nullptr;
    bool m_wiresharkExist = false;
    OsintEdit* m_osintEdit = nullptr;
    QString m_guideAcqendPage;
    QString m_automationFile;
    // The program's exit code once it ends (endSession included).
    int m_exitCode = 0;
    // The run record of the launched acquisition; empty when none is kept.
    QString m_runRecordPath;
    // While an acquisition that an ended case manager left is sealed: the
    // chain of custody's words of its interruption.
    QString m_interruptionNote;
    bool m_sealingInterrupted = false;
    // An acquisition's end is being handled (BrowserFinished to its end).
    bool m_finishingAcquisition = false;
    // The program ends once nothing runs (endFromOutside, endSession).
    bool m_endRequested = false;
    QTimer* m_endWhenIdleTimer = nullptr;
    WindowDestroyWatch* m_windowDestroyWatch = nullptr;
    QVariantList m_proxies;
    bool m_useAllProxies = false;
    int m_connectionStatus = -1;
    DravoDatabase* m_settingsDatabase = nullptr;
    QTimer* m_clock = nullptr;
    ExpanderTestRun m_expanderTestRun;

    // Report previews of the settings.
public:
    // Asks for the file a preview is saved to (title, proposed path, filter);
    // empty when the user cancels. Tests replace it.
    static std::function<QString(const QString&, const QString&, const QString&)> reportPreviewSaveChooser;

private:
    // The canonical path of the latest preview of the category that the URL names; else empty.
    QString managedReportPreviewPath(int category, const QUrl& fileUrl) const;
    void cleanupReportPreviewDirectory(QSharedPointer<QTemporaryDir> folder, int attemptsLeft);
    QSharedPointer<QTemporaryDir> m_reportPreviewFolder;
    QString m_reportPreviewPaths[2];
    // Batches: every line of the batch (done ones marked "+") and the URLs still
    // to acquire with the number of stored proxies each went through.
    QStringList m_batchLines;
    QList<QPair<QString, int>> m_batchQueue;
    // Reviews.
    std::atomic_bool m_reviewOpenCancelled{false};
    bool m_reviewOpenQueued = false;
    quint64 m_reviewOpenGeneration = 0;
    bool m_reviewCleanupFailed = false;
    std::function<bool()> m_reviewCleanupJob;
    QFuture<bool> m_reviewCleanupFuture;
    quint64 m_reviewCleanupGeneration = 0;
};
