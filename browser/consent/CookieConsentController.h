#pragma once

#include "browser/consent/ConsentFrame.h"
#include "shared/rulepackages/ConsentRulePackage.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>

class QQuickWebEngineView;
class QWebEngineLoadingInfo;

// Answers cookie-consent dialogs in the acquisition's web views in the one
// direction chosen for the session (1 accept all, 2 reject all; anything else
// disables it). Per host one bounded attempt at a time injects the consent
// reactor into the page's frames (script world 103), polls them until one
// recognises a dialog of the rule package, lets that frame click one explicit
// control and waits until the dialog is gone. Every accepted click report is
// signalled for the chain of custody. Lives on the interface thread.
class CookieConsentController : public QObject
{
    Q_OBJECT

public:
    enum HostAttemptLimits { Disabled = 0, Enabled = 1 };

    static constexpr quint32 ScriptWorld = 103;
    static constexpr int PollMs = 200;
    static constexpr int SearchDeadlineMs = 5000;
    static constexpr int TikTokSearchDeadlineMs = 10000;
    static constexpr int HandlingMs = 10000;
    static constexpr int HandlingDeadlineMs = 11000;
    // Late diagnostics of an empty search on the video platform: three read-only
    // samples after the attempt, at most this many at once over all views.
    static constexpr int LateDiagnosticCapacity = 8;
    static constexpr int LateSampleWatchdogMs = 2000;

    // The time limits of an attempt: how long it searches for a dialog (longer
    // on the video platform), how long the page's reactor handles one, and when
    // the controller gives the handling up. The defaults are the product's.
    struct Deadlines
    {
        int searchMs = SearchDeadlineMs;
        int tikTokSearchMs = TikTokSearchDeadlineMs;
        int handlingMs = HandlingMs;
        int handlingDeadlineMs = HandlingDeadlineMs;
        QList<int> lateSampleOffsetsMs{0, 5000, 15000};
    };

    // Selects the package (once for the acquisition) and builds the reactor
    // script; an empty seed or runtime library is taken from the program folder.
    CookieConsentController(int action, QObject* parent, ConsentRulePackage::Directories directories,
                            HostAttemptLimits limits);
    // Emits nothing.
    ~CookieConsentController() override;

    // For the attempts started after the call.
    const Deadlines& deadlines() const { return m_deadlines; }
    void setDeadlines(const Deadlines& deadlines) { m_deadlines = deadlines; }

    void attach(QQuickWebEngineView* view);
    // Starts attempts where due; true when an attempt runs, or an unconsumed
    // failure waits, for the host of any view.
    bool pending(const QList<QQuickWebEngineView*>& views);
    // Calls done once: true when handling for the views' hosts completed, false
    // when it gave up, a page moved away, or the controller shut down.
    void wait(const QList<QQuickWebEngineView*>& views, std::function<void(bool)> done);
    // True while a view loads or an attempt runs for its host.
    bool batchCapturePending(const QList<QQuickWebEngineView*>& views);
    // Ends every attempt ("acquisition-ended") and detaches the views.
    void shutdown();

    // The reactor with its rule engine as one function body creating the
    // reactor of `config` for the given rules and overrides.
    static QString assembleReactorScript(const QJsonObject& rules, const QJsonObject& overrides);

signals:
    void clicked(const QUrl& url, const QString& rule, const QString& action, const QString& selector,
                 const QString& userAgent);
    void hostFinished(const QString& host, bool success);

private:
    struct ClickReport
    {
        QString host;
        QUrl url;
        QPointer<QQuickWebEngineView> view;
        bool detected = false;
        int clicks = 0;
        QString userAgent;
    };

    struct Attempt
    {
        struct Frame
        {
            ConsentFrame frame;
            QUrl url;
            bool initialized = false;
            bool inFlight = false;
            bool unavailable = false;
            qint64 generation = 0;
        };

        QString host;
        QString id;
        QString key;
        QPointer<QQuickWebEngineView> view;
        QUrl url;
        QList<Frame> frames;
        QPointer<QTimer> timer; // repeating poll, parentless; deleted later once finished
        QElapsedTimer elapsed;
        int detectedFrame = -1;
        int searchDeadlineMs = SearchDeadlineMs;
        int clicks = 0;
        QSet<QString> reportedMatchErrors;
        bool finished = false;
        qint64 handlingStartedMs = 0;
        quint64 generation = 0;

        ~Attempt()
        {
            if (timer)
                timer->deleteLater();
        }
    };
    using AttemptPointer = std::shared_ptr<Attempt>;

    // The samples of a page after an empty search; never acts on the page.
    struct LateDiagnostic
    {
        QPointer<QQuickWebEngineView> view;
        QString host;
        QString packageVersion;
        QUrl url;
        QElapsedTimer elapsed;
        quint64 generation = 0;
        int searchDeadlineMs = 0;
        bool cancelled = false;
        QList<QPointer<QTimer>> timers;
        QSet<int> pendingOffsets;
        QSet<int> completedOffsets;
    };
    using LateDiagnosticPointer = std::shared_ptr<LateDiagnostic>;

    void scheduleLateDiagnostic(const AttemptPointer& attempt);
    void sampleLateDiagnostic(const LateDiagnosticPointer& diagnostic, int offset);
    void reportLateDiagnostic(const LateDiagnosticPointer& diagnostic, int offset, qint64 requestedMs,
                              const QVariantMap& answer);
    void cancelLateDiagnostic(QQuickWebEngineView* view, const QString& reason);
    QTimer* lateTimer(const LateDiagnosticPointer& diagnostic, int ms);

    void ensure(QQuickWebEngineView* view);
    void tick(const AttemptPointer& attempt);
    void answer(const AttemptPointer& attempt, int index, qint64 generation, const QVariant& result,
                const QUrl& documentUrl);
    void finish(const AttemptPointer& attempt, bool success, const QString& reason, bool terminal);
    void consoleMessage(QQuickWebEngineView* view, const QString& message);
    void loadingChanged(QQuickWebEngineView* view, const QWebEngineLoadingInfo& info);
    void viewDestroyed(QQuickWebEngineView* view);
    // Finishes every attempt of the view (terminal: always, or only after a dialog was selected).
    void finishViewAttempts(QQuickWebEngineView* view, const QString& reason, bool alwaysTerminal,
                            bool includeGone = false);
    QString creationScript(const Attempt& attempt, qint64 elapsedMs) const;
    bool attemptRuns(const QString& host) const { return !host.isEmpty() && attempts.contains(host); }

    QString reactorScript;
    std::shared_ptr<const ConsentRulePackage::Snapshot> package;
    QString readyToken;
    int action = 0;
    bool hostAttemptLimitsEnabled = false;
    Deadlines m_deadlines;
    bool shuttingDown = false;
    QSet<QString> disabledHosts;
    QHash<QString, int> terminalAttemptCounts;
    QHash<QQuickWebEngineView*, QSet<QString>> viewHosts;
    QSet<QQuickWebEngineView*> loadingViews;
    QSet<QString> failedHosts;
    QHash<QString, int> remainingSearchMs;
    QSet<QQuickWebEngineView*> attachedViews;
    QHash<QString, AttemptPointer> attempts;
    QHash<QString, ClickReport> clickReports;
    QHash<QQuickWebEngineView*, quint64> viewGenerations;
    QHash<QQuickWebEngineView*, LateDiagnosticPointer> lateDiagnostics;
};
