/*
 * Looks for a cookie dialog on the pages of the attached views and has an injected reactor script
 * answer it, with one running attempt per host. View signals and the callers' polls lead to
 * ensure(), which starts an attempt; its timer drives tick(), which sends scripts, and answer()
 * moves the attempt from searching to handling. Every end goes through finish(), which settles the
 * per-host records and emits hostFinished for wait(). Clicks arrive separately over the page's
 * console and are matched by the attempt's token. The host sets and counters outlive an attempt
 * and decide whether a host gets another one.
 */
#include "browser/consent/CookieConsentController.h"

#include "browser/consent/ConsentReport.h"

#include "core/logging/LogCategories.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWebEngineProfile>
#include <QUuid>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QtWebEngineQuick/private/qquickwebenginescriptcollection_p.h>
#include <QtWebEngineQuick/private/qquickwebengineview_p.h>

#include <algorithm>

namespace {

const QString ConsentUpstreamFolder = QStringLiteral(":/consent/upstream/");
const QString ConsentReactorResource = QStringLiteral(":/consent/Reactor.js");
const QString ConsentPackageFolder = QStringLiteral("cookie-consent");

const QLoggingCategory& consentControllerLog()
{
    return applicationStartupLog();
}

// Id128 gives 32 hexadecimal digits without braces or hyphens, so an id fits into a quoted script
// string and holds no colon that would cut a report's token short.
QString consentRandomId()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

// The lower-case, decoded host of an http or https address; empty for others.
QString consentHostKey(const QUrl& url)
{
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        return {};
    return url.host(QUrl::FullyDecoded).toLower();
}

bool consentHostOf(const QString& host, QLatin1String domain)
{
    return host == domain || host.endsWith(QLatin1Char('.') + domain);
}

bool isFacebookHost(const QString& host)
{
    return consentHostOf(host, QLatin1String("facebook.com"));
}

bool isTikTokHost(const QString& host)
{
    return consentHostOf(host, QLatin1String("tiktok.com"));
}

// The frame, then depth first the subtree of each child in order.
QList<ConsentFrame> consentFrames(const ConsentFrame& frame)
{
    QList<ConsentFrame> all{frame};
    for (const ConsentFrame& child : frame.children())
        all.append(consentFrames(child));
    return all;
}

QString consentJson(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString consentRead(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// An upstream module as plain script: import lines emptied, export keywords
// dropped, line numbers kept.
QString consentHelperSource(const QString& name)
{
    // "export default " is tested before "export ", otherwise the word "default" would stay in the
    // script. The counts 15 and 7 are the lengths of these prefixes, trailing space included.
    QStringList lines = consentRead(ConsentUpstreamFolder + name).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.startsWith(QLatin1String("import ")))
            line.clear();
        else if (line.startsWith(QLatin1String("export default ")))
            line.remove(0, 15);
        else if (line.startsWith(QLatin1String("export ")))
            line.remove(0, 7);
    }
    return lines.join(QLatin1Char('\n'));
}

const char* consentFlag(bool value)
{
    return value ? "true" : "false";
}

} // namespace

// The result is a function body, not a complete script: it uses a config that creationScript()
// declares in front of it and ends in a return. The helpers share one scope and come before the
// reactor. The line feeds between the parts keep a closing line comment in one from swallowing the
// start of the next. The reactor is stored under config.key, where later scripts find it.
QString CookieConsentController::assembleReactorScript(const QJsonObject& rules, const QJsonObject& overrides)
{
    const QChar lineFeed(QLatin1Char('\n'));
    return QStringLiteral("const chrome = {}; const ConsentEngine = {debugValues:{},topFrameUrl:config.host};") +
           lineFeed + consentHelperSource(QStringLiteral("Tools.js")) + lineFeed +
           consentHelperSource(QStringLiteral("Matcher.js")) + lineFeed +
           consentHelperSource(QStringLiteral("Detector.js")) + lineFeed + consentRead(ConsentReactorResource) +
           lineFeed + QStringLiteral("globalThis[config.key] = createConsentReactor(config,") + consentJson(rules) +
           QLatin1Char(',') + consentJson(overrides) + QStringLiteral("); return globalThis[config.key].status();");
}

// Actions other than 1 and 2 become 0, which switches the controller off before a package is
// looked for. The package is loaded once here, so every attempt of this controller runs the same
// rules.
CookieConsentController::CookieConsentController(int action, QObject* parent,
                                                 ConsentRulePackage::Directories directories, HostAttemptLimits limits)
    : QObject(parent)
{
    readyToken = consentRandomId();
    this->action = (action == 1 || action == 2) ? action : 0;
    hostAttemptLimitsEnabled = limits == Enabled;
    if (this->action == 0)
        return;

    const QString programFolder = QCoreApplication::applicationDirPath();
    if (directories.seed.isEmpty())
        directories.seed = QDir(programFolder).filePath(ConsentPackageFolder);
    if (directories.runtimeLibrary.isEmpty())
        directories.runtimeLibrary = ConsentRulePackage::runtimeLibrary(programFolder);
    const ConsentRulePackage::Result result = ConsentRulePackage::loadBest(directories);
    package = result.snapshot;
    if (!result.error.isEmpty())
        qCWarning(consentControllerLog).noquote() << result.error;
    // Without a package reactorScript stays empty, and ensure() takes that as the sign that no
    // attempt can run.
    if (!package)
        return;
    reactorScript = assembleReactorScript(package->rules, package->overrides);
    qCInfo(consentControllerLog) << "Cookie consent: selected external package" << package->directory << "version"
                                 << package->version << "SHA256" << package->sha256 << "upstream" << package->commit
                                 << "rules" << package->rules.size() << "action" << this->action
                                 << "policy=direct-single-click; frozen for acquisition"
                                 << "hostAttemptLimitsEnabled" << consentFlag(hostAttemptLimitsEnabled);
}

// shutdown() finishes running attempts and would emit hostFinished for them; with signals blocked,
// no listener is called back into a half-destroyed controller.
CookieConsentController::~CookieConsentController()
{
    blockSignals(true);
    shutdown();
}

// Attaching a view twice has no effect, so its signals are not connected a second time and its
// generation is not reset.
void CookieConsentController::attach(QQuickWebEngineView* view)
{
    if (action == 0 || shuttingDown || !view || attachedViews.contains(view))
        return;
    attachedViews.insert(view);
    viewGenerations.insert(view, 0);
    // A changed URL does not end an attempt here. tick() compares hosts, so a search goes on while
    // the page changes its address within the same host.
    connect(view, &QQuickWebEngineView::urlChanged, this, [this, view] {
        ++viewGenerations[view];
        cancelLateDiagnostic(view, QStringLiteral("url-changed"));
    });

    // The script announces that the main document is ready, which can be well before the load has
    // finished, so the search need not wait for slow resources. The random token ties the message
    // to this controller; the bare prefix printed by a page is not enough.
    QWebEngineScript ready;
    ready.setName(QStringLiteral("quorvex-cookie-consent-ready"));
    ready.setWorldId(ScriptWorld);
    ready.setInjectionPoint(QWebEngineScript::DocumentReady);
    ready.setRunsOnSubFrames(false);
    ready.setSourceCode(QStringLiteral("console.info('%1%2');").arg(ConsentReport::ReadyPrefix, readyToken));
    view->userScripts()->insert(ready);

    connect(view, &QQuickWebEngineView::javaScriptConsoleMessage, this,
            [this, view](QQuickWebEngineView::JavaScriptConsoleMessageLevel, const QString& message, int,
                         const QString&) { consoleMessage(view, message); });
    connect(view, &QQuickWebEngineView::loadingChanged, this,
            [this, view](const QWebEngineLoadingInfo& info) { loadingChanged(view, info); });
    connect(view, &QQuickWebEngineView::renderProcessTerminated, this, [this, view] {
        ++viewGenerations[view];
        cancelLateDiagnostic(view, QStringLiteral("renderer-terminated"));
        finishViewAttempts(view, QStringLiteral("renderer-terminated"), true);
    });
    connect(view, &QObject::destroyed, this, [this, view] { viewDestroyed(view); });
}

// Handles two kinds of message: the ready signal, which starts a search, and a click report, which
// has to carry a known token, come from that token's view and follow the detection of a dialog.
void CookieConsentController::consoleMessage(QQuickWebEngineView* view, const QString& message)
{
    if (message == ConsentReport::ReadyPrefix + readyToken) {
        loadingViews.remove(view);
        ensure(view);
        return;
    }
    ConsentReport::Click click;
    if (!ConsentReport::read(message, &click))
        return;
    // Reports are looked up by token and not by running attempt, so a click whose message arrives
    // after its attempt has finished is still recorded.
    const auto found = clickReports.find(click.token);
    if (found == clickReports.end() || !found->detected || found->view.data() != view)
        return;
    const QJsonObject& detail = click.detail;
    if (found->clicks != 0 || !ConsentReport::acceptedClick(detail))
        return;
    const QString& token = click.token;
    const QString selector = detail.value(QLatin1String("selector")).toString();

    // The count is set before anything else, so a repeated report for the token is dropped above.
    // The copy keeps host, URL and user agent usable whatever finish() or a listener of clicked
    // does to the table.
    found->clicks = 1;
    const ClickReport report = *found;
    const bool facebook = isFacebookHost(report.host);
    if (hostAttemptLimitsEnabled && !facebook)
        disabledHosts.insert(report.host);
    if (const AttemptPointer running = attempts.value(report.host)) {
        if (running->id != token) {
            if (hostAttemptLimitsEnabled && !facebook)
                finish(running, false, QStringLiteral("previous-page-consent-clicked"), true);
        } else {
            // The count also comes in through the reactor's status in answer(); taking the larger
            // value on both sides keeps whichever arrives later from lowering it.
            running->clicks = std::max(running->clicks, 1);
        }
    }
    qInfo().noquote() << "Cookie consent click" << report.host << consentJson(detail);
    emit clicked(report.url, detail.value(QLatin1String("rule")).toString(),
                 action == 1 ? QStringLiteral("Accept all") : QStringLiteral("Reject all"), selector, report.userAgent);
}

// Starts an attempt for the view's host if one is due. Signals and polls call it again and again,
// so each refusal has to be cheap and repeatable. Attempts are keyed by host: a second view on the
// same host starts none of its own while the first one runs.
void CookieConsentController::ensure(QQuickWebEngineView* view)
{
    if (action == 0 || shuttingDown || !view)
        return;
    const QString host = consentHostKey(view->url());
    if (host.isEmpty() || disabledHosts.contains(host) || attempts.contains(host))
        return;
    const ConsentFrame main = ConsentFrame::mainFrame(view);
    if (!main.isValid() || main.url() != view->url())
        return;
    // Hosts that may be tried repeatedly are not held back by disabledHosts alone. For them a view
    // gets one attempt per host until its next load starts, and none while it is still loading;
    // without this, each poll would start a new search as soon as the last one ended.
    const bool facebook = isFacebookHost(host);
    if ((!hostAttemptLimitsEnabled || facebook) &&
        (loadingViews.contains(view) || viewHosts.value(view).contains(host)))
        return;
    // The failure is stored as well as signalled, because wait() calls this before it connects to
    // hostFinished and would otherwise miss it.
    if (reactorScript.isEmpty()) {
        disabledHosts.insert(host);
        failedHosts.insert(host);
        qCWarning(consentControllerLog)
            << "Cookie consent cannot run for" << host
            << ": no valid external rule package. Restore cookie-consent/latest.json and its ZIP; review consent "
               "manually.";
        emit hostFinished(host, false);
        return;
    }

    auto attempt = std::make_shared<Attempt>();
    attempt->host = host;
    attempt->id = consentRandomId();
    attempt->searchDeadlineMs = isTikTokHost(host) ? m_deadlines.tikTokSearchMs : m_deadlines.searchMs;
    // A search cut short by a navigation continues with the time that finish() stored instead of a
    // full deadline, so reloading cannot extend the search without end.
    if (hostAttemptLimitsEnabled && remainingSearchMs.contains(host)) {
        attempt->searchDeadlineMs = remainingSearchMs.value(host);
        // A spent budget closes the host without a failure or a signal. A Facebook host goes on
        // even then: its first tick ends as an empty search, and finish() drops the stored zero,
        // so the next load gets the full time.
        if (attempt->searchDeadlineMs <= 0 && !facebook) {
            disabledHosts.insert(host);
            qInfo() << "Cookie consent: domain search budget exhausted; all watchers disabled" << host;
            return;
        }
    }
    if (!hostAttemptLimitsEnabled || facebook) {
        viewHosts[view].insert(host);
        // A new attempt replaces the earlier verdict, so pending() and wait() do not report a
        // failure that is being retried.
        if (!hostAttemptLimitsEnabled || terminalAttemptCounts.value(host) == 1)
            failedHosts.remove(host);
    }
    attempt->key = QStringLiteral("__qxvConsent_") + attempt->id;
    attempt->view = view;
    attempt->url = view->url();
    attempt->generation = viewGenerations.value(view, 0);
    attempt->elapsed.start();
    // The timer has no parent; finish() stops and deletes it.
    attempt->timer = new QTimer;
    attempt->timer->setInterval(PollMs);
    // The timer's connection holds the attempt weakly, so it does not keep it alive; the attempts
    // table and the script callbacks in flight do.
    const std::weak_ptr<Attempt> weak = attempt;
    connect(attempt->timer, &QTimer::timeout, this, [this, weak] {
        if (const AttemptPointer polled = weak.lock())
            tick(polled);
    });
    // Attempt and click report are entered before the first tick, because that tick can already
    // finish the attempt and finish() removes it from the table. The direct call saves waiting one
    // poll interval.
    attempts.insert(host, attempt);
    QQuickWebEngineProfile* profile = view->profile();
    clickReports.insert(
        attempt->id, ClickReport{host, attempt->url, view, false, 0, profile ? profile->httpUserAgent() : QString()});
    qInfo() << "Cookie consent: searching" << host << "remainingSearchMs" << attempt->searchDeadlineMs;
    attempt->timer->start();
    tick(attempt);
}

// Builds the script that creates the reactor in a document and returns its first status. Without a
// body it answers "not-ready" and creates nothing, so the same script can be sent again. A reactor
// already stored under the key is stopped before it is replaced.
QString CookieConsentController::creationScript(const Attempt& attempt, qint64 elapsedMs) const
{
    const QJsonObject config{
        {QStringLiteral("action"), action},
        {QStringLiteral("handlingMs"), m_deadlines.handlingMs},
        {QStringLiteral("host"), attempt.host},
        {QStringLiteral("key"), attempt.key},
        {QStringLiteral("searchMs"), qMax<qint64>(1, attempt.searchDeadlineMs - elapsedMs)},
        {QStringLiteral("token"), attempt.id},
    };
    return QStringLiteral("(() => {if (!document.body) return {phase:'not-ready'}; const config=") +
           consentJson(config) + QStringLiteral("; globalThis[config.key]?.stop('frame-reinitialized');") +
           reactorScript + QStringLiteral("})()");
}

// One poll: checks that the page is still on the attempt's host, applies the deadline of the
// current phase, updates the frame list while searching, then sends a script to each frame that
// owes no answer. Once a dialog is detected, the chosen frame alone is polled.
void CookieConsentController::tick(const AttemptPointer& attempt)
{
    if (attempt->finished)
        return;
    QQuickWebEngineView* view = attempt->view;
    if (!view || consentHostKey(view->url()) != attempt->host) {
        // Leaving the host uses up the try only if a dialog had been detected; a mere search keeps
        // its remaining time for later.
        finish(attempt, false, QStringLiteral("page-changed"), attempt->detectedFrame >= 0);
        return;
    }
    const qint64 elapsedMs = attempt->elapsed.elapsed();
    if (attempt->detectedFrame < 0) {
        // Finding no dialog in time counts as success, since a page without one must not make
        // wait() report a failure.
        if (elapsedMs >= attempt->searchDeadlineMs) {
            finish(attempt, true, QStringLiteral("no-recognized-dialog-within-search-deadline"), true);
            return;
        }
        const ConsentFrame main = ConsentFrame::mainFrame(view);
        if (consentHostKey(main.url()) == attempt->host) {
            for (const ConsentFrame& frame : consentFrames(main)) {
                // Entries are appended or updated in place and not removed, so the index captured
                // by a script callback keeps naming the same frame. A new URL raises the entry's
                // generation, which voids answers still under way, and clears its flags so that a
                // reactor is created in the new document.
                const auto known = std::find_if(attempt->frames.begin(), attempt->frames.end(),
                                                [&frame](const Attempt::Frame& entry) { return entry.frame == frame; });
                if (known == attempt->frames.end()) {
                    attempt->frames.append(Attempt::Frame{frame, frame.url(), false, false, false, 0});
                } else if (known->url != frame.url()) {
                    known->url = frame.url();
                    ++known->generation;
                    known->initialized = known->inFlight = known->unavailable = false;
                }
            }
        }
    } else if (elapsedMs - attempt->handlingStartedMs >= m_deadlines.handlingDeadlineMs) {
        finish(attempt, false, QStringLiteral("handling-timeout"), true);
        return;
    }

    const QPointer<CookieConsentController> self(this);
    for (int index = 0; index < attempt->frames.size(); ++index) {
        if (attempt->detectedFrame >= 0 && index != attempt->detectedFrame)
            continue;
        Attempt::Frame& entry = attempt->frames[index];
        if (entry.inFlight || entry.unavailable)
            continue;
        if (entry.frame.isValid() && entry.frame.url() == entry.url) {
            // The first script creates the reactor, later ones ask for its status. If the document
            // has lost the reactor, "?." yields undefined, which answer() sees as a missing phase.
            const QString script = entry.initialized ? QStringLiteral("globalThis['%1']?.status()").arg(attempt->key)
                                                     : creationScript(*attempt, elapsedMs);
            // At most one script per frame entry awaits its answer, so a slow page does not pile
            // up polls.
            entry.inFlight = true;
            const qint64 generation = entry.generation;
            entry.frame.runJavaScript(
                ScriptWorld, script, this,
                [self, attempt, index, generation](const QVariant& result, const QUrl& documentUrl) {
                    if (self)
                        self->answer(attempt, index, generation, result, documentUrl);
                });
        } else if (index == attempt->detectedFrame) {
            finish(attempt, false, QStringLiteral("consent-frame-changed"), true);
            return;
        }
    }
}

void CookieConsentController::answer(const AttemptPointer& attempt, int index, qint64 generation,
                                     const QVariant& result, const QUrl& documentUrl)
{
    // An outdated generation returns before the entry is touched: tick() has already reset
    // inFlight and may have sent a script to the new document, whose pending state must not be
    // cleared here.
    if (attempt->finished || index >= attempt->frames.size() || attempt->frames.at(index).generation != generation)
        return;
    Attempt::Frame& entry = attempt->frames[index];
    // Cleared before the checks below, so that an answer they discard is simply asked for again on
    // the next tick.
    entry.inFlight = false;
    const bool selected = index == attempt->detectedFrame;
    // An answer of another document than the entry's (the old page of a
    // navigation not yet committed when the script was sent) is no answer.
    if (!entry.frame.isValid() || entry.frame.url() != entry.url ||
        (!documentUrl.isEmpty() && documentUrl != entry.url)) {
        if (selected)
            finish(attempt, false, QStringLiteral("consent-frame-changed"), true);
        return;
    }
    const bool isObject = result.typeId() == QMetaType::QVariantMap;
    const QVariantMap state = result.toMap();
    // Matcher errors come with every status, so a text is logged once per attempt. They do not end
    // the attempt.
    for (const QVariant& error : state.value(QStringLiteral("matchErrors")).toList()) {
        const QString text = error.toString();
        if (attempt->reportedMatchErrors.contains(text))
            continue;
        attempt->reportedMatchErrors.insert(text);
        qWarning() << "Cookie consent: rule matcher failed" << attempt->host << entry.url.toString() << text;
    }
    if (attempt->detectedFrame >= 0 && !selected)
        return;
    const QString phase = isObject && state.contains(QStringLiteral("phase"))
                              ? state.value(QStringLiteral("phase")).toString()
                              : QString();
    // The entry stays uninitialized, so the next tick sends the creation script again.
    if (phase == QLatin1String("not-ready"))
        return;
    // No phase means that the script failed or the reactor is gone. For the main or the selected
    // frame this ends the attempt. Another frame is skipped until its URL changes if it never had
    // a reactor, or gets a new one if it had.
    if (phase.isEmpty()) {
        const bool mainFrame = attempt->view && entry.frame == ConsentFrame::mainFrame(attempt->view);
        if (mainFrame || selected) {
            finish(attempt, false, QStringLiteral("reactor-unavailable"), true);
        } else if (!entry.initialized) {
            entry.unavailable = true;
            qWarning() << "Cookie consent: skipping unavailable child frame" << entry.url.toString();
        } else {
            entry.initialized = false;
        }
        return;
    }
    entry.initialized = true;
    if (selected)
        attempt->clicks = std::max(attempt->clicks, state.value(QStringLiteral("clicks")).toInt());
    const qint64 elapsedMs = attempt->elapsed.elapsed();
    if (phase == QLatin1String("candidate") && attempt->detectedFrame < 0) {
        // An answer can arrive after the deadline but before the next tick. With 10000 ms allowed,
        // a candidate reported at 10050 ms is a failure, not an empty search, because a dialog was
        // there.
        if (elapsedMs >= attempt->searchDeadlineMs) {
            finish(attempt, false, QStringLiteral("dialog-detected-after-search-deadline"), true);
            return;
        }
        // The detection is recorded before run() is sent, because consoleMessage() drops click
        // reports of a token not marked as detected.
        attempt->detectedFrame = index;
        clickReports[attempt->id].detected = true;
        attempt->handlingStartedMs = elapsedMs;
        qInfo() << "Cookie consent: detected" << attempt->host << state.value(QStringLiteral("rule")).toString()
                << "frame" << entry.url.toString();
        const ConsentFrame chosen = entry.frame;
        // The reactors in other frames are stopped first, so that one frame alone goes on to
        // handle a dialog.
        for (const Attempt::Frame& other : std::as_const(attempt->frames)) {
            if (other.frame != chosen && other.frame.isValid())
                other.frame.runJavaScript(
                    ScriptWorld, QStringLiteral("globalThis['%1']?.stop('another-frame-selected')").arg(attempt->key),
                    this);
        }
        // The result of run() is not awaited; the following ticks read the progress through
        // status().
        chosen.runJavaScript(ScriptWorld, QStringLiteral("globalThis['%1']?.run()").arg(attempt->key), this);
        return;
    }
    if (!selected)
        return;
    // A phase other than these leaves the attempt running until a later poll or the handling
    // deadline ends it.
    if (phase == QLatin1String("handled"))
        finish(attempt, true, QStringLiteral("dialog-closed"), true);
    else if (phase == QLatin1String("failed") || phase == QLatin1String("stopped") || phase == QLatin1String("timeout"))
        finish(attempt, false, state.value(QStringLiteral("reason")).toString(), true);
}

// The single end of an attempt; the first call wins and later ones return at once. With terminal
// set, the end counts against the host and a failure is remembered; otherwise, as after a
// navigation during the search, the host can be tried again.
void CookieConsentController::finish(const AttemptPointer& attempt, bool success, const QString& reason, bool terminal)
{
    if (attempt->finished)
        return;
    attempt->finished = true;
    // Deleted later and not at once, because tick() can get here from within this timer's own
    // timeout signal.
    if (attempt->timer) {
        attempt->timer->stop();
        attempt->timer->deleteLater();
        attempt->timer = nullptr;
    }
    const QString& host = attempt->host;
    const bool facebook = isFacebookHost(host);
    const bool selected = attempt->detectedFrame >= 0;
    const qint64 elapsedMs = attempt->elapsed.elapsed();
    // The unused search time is kept for the next attempt: a search with 10000 ms that is cut off
    // after 4000 leaves 6000.
    if (hostAttemptLimitsEnabled && !terminal && !selected)
        remainingSearchMs.insert(host, int(qMax<qint64>(0, attempt->searchDeadlineMs - elapsedMs)));
    for (const Attempt::Frame& entry : std::as_const(attempt->frames)) {
        if (entry.frame.isValid())
            entry.frame.runJavaScript(
                ScriptWorld,
                QStringLiteral("globalThis['%1']?.stop('native-cleanup'); delete globalThis['%1'];").arg(attempt->key),
                this);
    }
    // With limits on, a host is closed after one terminal end. Facebook gets two, and an empty
    // search there does not count: the first counted end gives 1 and leaves the host open, the
    // second gives 2 and closes it. While it is open, its stored budget is dropped so that the
    // next search has the full time.
    bool emptySearchNotCounted = false;
    if (terminal) {
        if (!facebook) {
            ++terminalAttemptCounts[host];
            if (hostAttemptLimitsEnabled)
                disabledHosts.insert(host);
        } else {
            emptySearchNotCounted = !selected && reason == QLatin1String("no-recognized-dialog-within-search-deadline");
            if (!emptySearchNotCounted) {
                const int count = ++terminalAttemptCounts[host];
                if (hostAttemptLimitsEnabled && count > 1)
                    disabledHosts.insert(host);
            }
            if (!disabledHosts.contains(host))
                remainingSearchMs.remove(host);
        }
        if (!success)
            failedHosts.insert(host);
    }
    // Removed before hostFinished goes out, so a listener no longer finds the attempt running. The
    // caller still holds the pointer, which keeps the host reference above valid.
    if (attempts.value(host) == attempt)
        attempts.remove(host);
    qInfo() << "Cookie consent: finished" << host << "result" << reason << "success" << consentFlag(success) << "clicks"
            << attempt->clicks << "elapsedMs" << elapsedMs << "searchDeadlineMs" << attempt->searchDeadlineMs
            << "terminalAttemptCount" << terminalAttemptCounts.value(host) << "hostAttemptLimitsEnabled"
            << consentFlag(hostAttemptLimitsEnabled) << "terminalAttemptLimit"
            << (hostAttemptLimitsEnabled ? (facebook ? 2 : 1) : 0) << "emptySearchDidNotConsumeAttempt"
            << consentFlag(emptySearchNotCounted) << "all consent observers/timers disconnected; host disabled"
            << consentFlag(disabledHosts.contains(host));
    if (reason == QLatin1String("no-recognized-dialog-within-search-deadline") && !selected && isTikTokHost(host))
        scheduleLateDiagnostic(attempt);
    emit hostFinished(host, success);
}

// A starting load clears the view's tried hosts, which allows repeatable hosts a new attempt, and
// ends its running search without using up the try unless a dialog was already detected.
void CookieConsentController::loadingChanged(QQuickWebEngineView* view, const QWebEngineLoadingInfo& info)
{
    if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
        loadingViews.insert(view);
        viewHosts.remove(view);
        ++viewGenerations[view];
        cancelLateDiagnostic(view, QStringLiteral("navigation-or-reload"));
        finishViewAttempts(view, QStringLiteral("navigation"), false);
    } else if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
        loadingViews.remove(view);
        ensure(view);
    }
}

// The view is already being destroyed, so the pointer serves here as a key and must not be
// dereferenced.
void CookieConsentController::viewDestroyed(QQuickWebEngineView* view)
{
    loadingViews.remove(view);
    viewHosts.remove(view);
    viewGenerations.remove(view);
    attachedViews.remove(view);
    cancelLateDiagnostic(view, QStringLiteral("view-destroyed"));
    // QPointers to the view are cleared before destroyed is emitted, so its attempts no longer
    // compare equal to it and have to be found by their null view.
    finishViewAttempts(view, QStringLiteral("view-destroyed"), false, true);
}

void CookieConsentController::finishViewAttempts(QQuickWebEngineView* view, const QString& reason, bool alwaysTerminal,
                                                 bool includeGone)
{
    // Works on a copy, since finish() removes entries from the table and its listeners may start
    // new attempts.
    const QList<AttemptPointer> running = attempts.values();
    for (const AttemptPointer& attempt : running) {
        if (attempt->view.data() == view || (includeGone && attempt->view.isNull()))
            finish(attempt, false, reason, alwaysTerminal || attempt->detectedFrame >= 0);
    }
}

bool CookieConsentController::pending(const QList<QQuickWebEngineView*>& views)
{
    if (action == 0 || shuttingDown)
        return false;
    // A separate loop, because any_of stops at the first hit and the views behind it would not get
    // their attempts started.
    for (QQuickWebEngineView* view : views)
        ensure(view);
    return std::any_of(views.cbegin(), views.cend(), [this](QQuickWebEngineView* view) {
        if (!view)
            return false;
        const QString host = consentHostKey(view->url());
        // A stored failure counts as pending too, so that the caller goes on to wait(), which
        // reports and clears it.
        return attemptRuns(host) || failedHosts.contains(host);
    });
}

// Calls done with true when the hosts of all views ended well, and with false on a failure, a
// changed URL or a destroyed view. It can call done before it returns: with true when the
// controller is off or nothing is pending, with false when it is shutting down or a failure was
// stored.
void CookieConsentController::wait(const QList<QQuickWebEngineView*>& views, std::function<void(bool)> done)
{
    if (!done)
        done = [](bool) {};
    if (action == 0 || shuttingDown) {
        done(action == 0);
        return;
    }
    // Every connection of this wait hangs on this object, so deleting it ends them together.
    auto* context = new QObject(this);
    const auto pendingHosts = std::make_shared<QSet<QString>>();
    bool failureConsumed = false;
    for (QQuickWebEngineView* view : views) {
        ensure(view);
        if (!view)
            continue;
        const QString host = consentHostKey(view->url());
        if (attemptRuns(host))
            pendingHosts->insert(host);
        // Removing the entry consumes the failure: it is reported to one wait and does not fail
        // the next.
        if (failedHosts.remove(host))
            failureConsumed = true;
    }
    if (failureConsumed || pendingHosts->isEmpty()) {
        context->deleteLater();
        done(!failureConsumed);
        return;
    }

    // Shared flags, because each connected lambda holds its own copy of complete. The context is
    // deleted on a later turn, and until then another signal could arrive; the flag keeps done
    // from being called twice.
    const auto completed = std::make_shared<bool>(false);
    const auto allSucceeded = std::make_shared<bool>(true);
    const auto complete = [completed, context, done](bool ok) {
        if (*completed)
            return;
        *completed = true;
        context->deleteLater();
        done(ok);
    };
    // With two hosts, a failure of the first is noted but done(false) comes when the second has
    // ended as well. The failure is taken out of failedHosts, since this wait reports it.
    connect(this, &CookieConsentController::hostFinished, context,
            [this, pendingHosts, allSucceeded, complete](const QString& host, bool success) {
                if (!pendingHosts->remove(host))
                    return;
                failedHosts.remove(host);
                if (!success)
                    *allSucceeded = false;
                if (pendingHosts->isEmpty())
                    complete(*allSucceeded);
            });
    for (QQuickWebEngineView* view : views) {
        if (!view)
            continue;
        // The waited-for page is fixed by its URL at this moment; once the view shows another one,
        // the outcome no longer applies to it and the wait ends with false.
        const QUrl url = view->url();
        const QPointer<QQuickWebEngineView> guarded(view);
        connect(view, &QQuickWebEngineView::urlChanged, context, [guarded, url, complete] {
            if (guarded && guarded->url() != url)
                complete(false);
        });
        connect(view, &QObject::destroyed, context, [complete] { complete(false); });
    }
}

// Tells whether a view is still loading or has an attempt running. Unlike pending(), it ignores
// stored failures, so a failed host does not hold up the batch. The loop has no early exit, so
// every loaded view gets its attempt started.
bool CookieConsentController::batchCapturePending(const QList<QQuickWebEngineView*>& views)
{
    if (action == 0 || shuttingDown)
        return false;
    bool busy = false;
    for (QQuickWebEngineView* view : views) {
        if (!view)
            continue;
        if (view->isLoading()) {
            busy = true;
            continue;
        }
        // loadingChanged() clears this mark on success alone; after a failed or stopped load it
        // would remain and keep ensure() from trying repeatable hosts.
        loadingViews.remove(view);
        ensure(view);
        if (attemptRuns(consentHostKey(view->url())))
            busy = true;
    }
    return busy;
}

void CookieConsentController::shutdown()
{
    if (shuttingDown)
        return;
    // Set before the attempts are finished, so that a listener of hostFinished calling ensure() or
    // pending() starts nothing new.
    shuttingDown = true;
    const QList<AttemptPointer> running = attempts.values();
    for (const AttemptPointer& attempt : running)
        finish(attempt, false, QStringLiteral("acquisition-ended"), true);
    const QList<QQuickWebEngineView*> sampled = lateDiagnostics.keys();
    for (QQuickWebEngineView* view : sampled)
        cancelLateDiagnostic(view, QStringLiteral("shutdown"));
    // The set holds living views only, because viewDestroyed() takes out those that go;
    // disconnecting is therefore possible without a check.
    for (QQuickWebEngineView* view : std::as_const(attachedViews))
        disconnect(view, nullptr, this, nullptr);
    attachedViews.clear();
    viewHosts.clear();
    loadingViews.clear();
    viewGenerations.clear();
}
