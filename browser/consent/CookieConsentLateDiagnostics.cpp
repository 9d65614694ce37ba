// The late consent diagnostics of the controller: after an empty search on the
// video platform the page's main frame is sampled three times by a read-only
// counting script and one verdict per sample is logged. Nothing here clicks,
// changes consent state or reaches the chain of custody.

#include "browser/consent/CookieConsentController.h"

#include "core/logging/LogCategories.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtWebEngineQuick/private/qquickwebengineview_p.h>

#include <cmath>

namespace {

// Starts each line this code logs, so that a counted button or banner in the log cannot be taken
// for a consent action.
const QString LateLogPrefix = QStringLiteral("CookieConsentLateDiagnostic diagnostic-only; no action");

// Counts TikTok's known banner structures and their exact English button labels
// in the main frame; returns one plain object of booleans and counters.
const QString LateConsentSnapshotScript = QStringLiteral(R"JS((() => {
  const MAX_QUEUED = 6000, MAX_DEPTH = 48, MAX_SHADOW = 8, MAX_CANDIDATES = 64, MAX_LABEL_NODES = 2000,
        MAX_LABEL_DEPTH = 8, MAX_LABEL_NODES_EACH = 32, MAX_LABEL_CHARS = 80;
  const r = {available: false, truncated: false, depthLimited: false, shadowDepthLimited: false, textLimited: false,
             snapshotError: false};
  for (const name of ["bannerHostCount", "bannerHostVisibleCount", "bannerOpenShadowRootCount", "openShadowRootCount",
                      "openShadowHostVisibleCount", "innerBannerCount", "innerVisibleCount", "candidateCount",
                      "recognizedBannerCount", "recognizedVisibleBannerCount", "allowLabelCount", "declineLabelCount",
                      "allowVisibleCount", "declineVisibleCount", "iframeCount", "nodesVisited", "labelNodesVisited"])
    r[name] = 0;
  try {
    const root = document.documentElement;
    if (!root) return r;
    const visible = (e) => {
      if (!e.isConnected || e.getClientRects().length === 0) return false;
      const s = getComputedStyle(e);
      if (s.display === "none" || s.visibility === "hidden" || s.visibility === "collapse" ||
          parseFloat(s.opacity) === 0) return false;
      if (typeof e.checkVisibility === "function" &&
          !e.checkVisibility({checkOpacity: true, checkVisibilityCSS: true})) return false;
      return true;
    };
    const hasClass = (e, c) => e.classList && e.classList.contains(c);
    const attr = (e, n) => e.getAttribute ? e.getAttribute(n) : null;
    const label = (e) => {
      let text = "", nodes = 0;
      const stack = [[e, 0]];
      while (stack.length) {
        const [node, depth] = stack.pop();
        if (++nodes > MAX_LABEL_NODES_EACH || r.labelNodesVisited >= MAX_LABEL_NODES || depth > MAX_LABEL_DEPTH) {
          r.textLimited = true; return null;
        }
        r.labelNodesVisited++;
        if (node.nodeType === Node.TEXT_NODE || node.nodeType === Node.CDATA_SECTION_NODE) {
          text += node.nodeValue;
          if (text.replace(/\s+/g, " ").trim().length > MAX_LABEL_CHARS) { r.textLimited = true; return null; }
          continue;
        }
        const children = node.childNodes;
        for (let i = children.length - 1; i >= 0; i--) stack.push([children[i], depth + 1]);
      }
      return text.replace(/\s+/g, " ").trim();
    };
    const candidates = [];
    let queued = 1;
    const stack = [{e: root, depth: 0, shadows: 0, candidate: null, ignore: false}];
    const push = (children, entry) => {
      const list = Array.from(children).filter((c) => c.nodeType === Node.ELEMENT_NODE);
      for (let i = list.length - 1; i >= 0; i--) {
        if (queued >= MAX_QUEUED) { r.truncated = true; return; }
        queued++;
        stack.push(Object.assign({}, entry, {e: list[i]}));
      }
    };
    while (stack.length) {
      const item = stack.pop();
      const e = item.e;
      r.nodesVisited++;
      const tag = e.localName;
      if (tag === "iframe" || tag === "frame") { r.iframeCount++; continue; }
      let candidate = item.candidate, ignore = item.ignore;
      if (tag === "cookie-setting-modal") { candidate = null; ignore = true; }
      const host = tag === "tiktok-cookie-banner";
      const inner = hasClass(e, "tiktok-cookie-banner");
      const shown = (host || inner) ? visible(e) : false;
      if (host) { r.bannerHostCount++; if (shown) r.bannerHostVisibleCount++; }
      if (inner) { r.innerBannerCount++; if (shown) r.innerVisibleCount++; }
      const variant = tag !== "html" && tag !== "body" &&
        (hasClass(e, "cookie-banner") || hasClass(e, "cookie-consent-banner") || e.id === "tiktok-cookie-banner" ||
         e.id === "cookie-banner" || attr(e, "data-testid") === "cookie-banner" ||
         attr(e, "data-e2e") === "cookie-banner" || attr(e, "role") === "dialog");
      if ((host || inner || variant) && !ignore) {
        if (candidates.length >= MAX_CANDIDATES) { r.truncated = true; candidate = null; }
        else { candidate = {allow: 0, decline: 0, allowVisible: 0, declineVisible: 0}; candidates.push(candidate); }
      }
      if (candidate && !ignore && (tag === "button" || attr(e, "role") === "button")) {
        const text = label(e);
        if (text === "Allow all" || text === "Decline optional cookies") {
          const allow = text === "Allow all";
          const seen = visible(e);
          if (allow) { r.allowLabelCount++; candidate.allow++; if (seen) { r.allowVisibleCount++; candidate.allowVisible++; } }
          else { r.declineLabelCount++; candidate.decline++; if (seen) { r.declineVisibleCount++; candidate.declineVisible++; } }
        }
      }
      const entry = {depth: item.depth + 1, shadows: item.shadows, candidate: candidate, ignore: ignore};
      if (item.depth >= MAX_DEPTH) {
        if (e.children.length > 0) r.depthLimited = true;
      } else {
        push(e.children, entry);
      }
      if (e.shadowRoot) {
        r.openShadowRootCount++;
        if (host) r.bannerOpenShadowRootCount++;
        if (visible(e)) r.openShadowHostVisibleCount++;
        if (item.shadows >= MAX_SHADOW) r.shadowDepthLimited = true;
        else push(e.shadowRoot.children, Object.assign({}, entry, {shadows: item.shadows + 1}));
      }
    }
    r.candidateCount = candidates.length;
    for (const c of candidates) {
      if (c.allow >= 1 && c.decline >= 1) r.recognizedBannerCount++;
      if (c.allowVisible >= 1 && c.declineVisible >= 1) r.recognizedVisibleBannerCount++;
    }
    r.available = true;
  } catch (error) {
    r.available = false;
    r.snapshotError = true;
  }
  return r;
})())JS");

// The names must equal the keys of the script's result object. A flag that is missing from the
// answer or is not a boolean is left out of the logged sample, not logged as false.
const QStringList LateFlags{QStringLiteral("truncated"), QStringLiteral("depthLimited"),
                            QStringLiteral("shadowDepthLimited"), QStringLiteral("textLimited"),
                            QStringLiteral("snapshotError")};
// These repeat the counter names the script sets to 0. A counter added in one place only never
// reaches the log, and lateVerdict reads five of them by name, so a renamed one would count as 0
// there.
const QStringList LateCounters{
    QStringLiteral("bannerHostCount"),
    QStringLiteral("bannerHostVisibleCount"),
    QStringLiteral("bannerOpenShadowRootCount"),
    QStringLiteral("openShadowRootCount"),
    QStringLiteral("openShadowHostVisibleCount"),
    QStringLiteral("innerBannerCount"),
    QStringLiteral("innerVisibleCount"),
    QStringLiteral("candidateCount"),
    QStringLiteral("recognizedBannerCount"),
    QStringLiteral("recognizedVisibleBannerCount"),
    QStringLiteral("allowLabelCount"),
    QStringLiteral("declineLabelCount"),
    QStringLiteral("allowVisibleCount"),
    QStringLiteral("declineVisibleCount"),
    QStringLiteral("iframeCount"),
    QStringLiteral("nodesVisited"),
    QStringLiteral("labelNodesVisited"),
};
// Equals MAX_QUEUED in the script. At most 6000 elements are visited and an element raises a
// counter at most once, while label nodes stop at 2000, so a larger number cannot be a count of
// that script.
constexpr double LateCounterMaximum = 6000;

// A boolean of the answer, only when it is one.
bool lateBool(const QVariant& value, bool* out)
{
    // The type is tested because toBool would also convert numbers and strings. On false, out
    // keeps the caller's value.
    if (value.typeId() != QMetaType::Bool)
        return false;
    *out = value.toBool();
    return true;
}

// A whole number from 0 to 6000 of the answer, only when it is one.
bool lateCounter(const QVariant& value, double* out)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || value.typeId() == QMetaType::Bool || value.typeId() == QMetaType::QString || !std::isfinite(number) ||
        number < 0 || number > LateCounterMaximum || std::floor(number) != number)
        return false;
    *out = number;
    return true;
}

// Tests the strongest finding first and returns at the first match. A visible element of the inner
// banner class that holds only "Allow all" has allow 1 and decline 0, so neither recognized
// counter rises and the innerVisibleCount test decides the verdict.
QString lateVerdict(const QJsonObject& sample)
{
    // A counter that was refused or is absent reads as 0 here.
    const auto count = [&](const char* name) { return sample.value(QLatin1String(name)).toDouble(); };
    // Has to come before the counters: when the script throws midway it sets available to false
    // but keeps what it had counted so far.
    if (!sample.value(QLatin1String("available")).toBool())
        return QStringLiteral("SNAPSHOT UNAVAILABLE");
    if (count("recognizedVisibleBannerCount") >= 1)
        return QStringLiteral("VISIBLE BANNER FOUND AT SAMPLE");
    if (count("recognizedBannerCount") >= 1)
        return QStringLiteral("BANNER FOUND BUT NOT VISIBLE AT SAMPLE");
    if (count("innerVisibleCount") >= 1)
        return QStringLiteral("KNOWN VISIBLE BANNER STRUCTURE AT SAMPLE; exact label pair not found");
    if (count("innerBannerCount") >= 1)
        return QStringLiteral("KNOWN BANNER STRUCTURE AT SAMPLE; exact label pair not found");
    // Reached when the host element was counted but no inner banner was, for instance because its
    // shadow root is closed and the script cannot walk into it.
    if (count("bannerHostCount") >= 1)
        return QStringLiteral("KNOWN BANNER HOST AT SAMPLE; exact label pair not found");
    // Other candidates do not influence the verdict by themselves: an element with role "dialog"
    // that has only one of the two labels raises candidateCount, yet ends here if nothing above
    // matched.
    return QStringLiteral("NOT FOUND AT SAMPLE (does not mean never appeared)");
}

} // namespace

// Creates the timers for both the samples and their watchdogs. Each is entered in the record's
// list, which is how cancelLateDiagnostic finds and stops it; the caller connects and starts it.
QTimer* CookieConsentController::lateTimer(const LateDiagnosticPointer& diagnostic, int ms)
{
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    // Qt's default coarse timer may be off by 5 percent, which would be up to 750 ms at the 15000
    // ms offset.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(ms);
    diagnostic->timers.append(timer);
    return timer;
}

// Copies what identifies the searched page out of the attempt, so that the samples do not need the
// attempt to live on, and starts one timer per offset. A view has at most one such record at a
// time.
void CookieConsentController::scheduleLateDiagnostic(const AttemptPointer& attempt)
{
    QQuickWebEngineView* view = attempt->view;
    // A generation that differs from the attempt's means the view has moved on since the search,
    // and samples would then describe another page.
    if (!view || shuttingDown || !attachedViews.contains(view) || viewGenerations.value(view) != attempt->generation)
        return;
    // Comes before the capacity test so that a view's own earlier record frees its place: with
    // eight records running, a view that holds one of them can still start anew.
    cancelLateDiagnostic(view, QStringLiteral("superseded"));
    const QString version = package ? package->version : QString();
    // At the limit the request is logged and dropped, not queued. An attempt that is 10050 ms old
    // with a search deadline of 10000 ms logs 50 as the time since the deadline.
    if (lateDiagnostics.size() >= LateDiagnosticCapacity) {
        const qint64 elapsedMs = attempt->elapsed.elapsed();
        qCInfo(applicationStartupLog).noquote()
            << LateLogPrefix << attempt->host << "unavailable: native diagnostic capacity limit"
            << "elapsedSinceAttemptMs" << elapsedMs << "elapsedSinceSearchDeadlineMs"
            << elapsedMs - attempt->searchDeadlineMs << "packageVersion" << version;
        return;
    }
    auto diagnostic = std::make_shared<LateDiagnostic>();
    diagnostic->view = view;
    diagnostic->host = attempt->host;
    diagnostic->packageVersion = version;
    diagnostic->url = attempt->url;
    // The copy keeps the attempt's starting point, so the times logged later count from the start
    // of the attempt and not from this call.
    diagnostic->elapsed = attempt->elapsed;
    diagnostic->generation = attempt->generation;
    diagnostic->searchDeadlineMs = attempt->searchDeadlineMs;
    lateDiagnostics.insert(view, diagnostic);
    qCInfo(applicationStartupLog).noquote()
        << LateLogPrefix << diagnostic->host
        << "scheduled at timeout, +5000ms, +15000ms; samples are not continuous; closed "
           "shadow roots and iframe documents excluded"
        << "packageVersion" << version;
    // The timers hold the record weakly, so lateDiagnostics stays its owner. Once the record is
    // taken out there and released, lock gives null and a timeout does nothing.
    const std::weak_ptr<LateDiagnostic> weak = diagnostic;
    // The offsets all count from this call, not from one another. Offset 0 fires from the event
    // loop, not within this call; after a 10000 ms search the default samples fall at about 10, 15
    // and 25 seconds of the attempt.
    for (const int offset : std::as_const(m_deadlines.lateSampleOffsetsMs)) {
        QTimer* timer = lateTimer(diagnostic, offset);
        connect(timer, &QTimer::timeout, this, [this, weak, offset] {
            if (const LateDiagnosticPointer record = weak.lock())
                sampleLateDiagnostic(record, offset);
        });
        timer->start();
    }
}

// Takes one sample. The page's answer and the watchdog both lead to reportLateDiagnostic, and
// whichever comes first is the one logged for this offset.
void CookieConsentController::sampleLateDiagnostic(const LateDiagnosticPointer& diagnostic, int offset)
{
    QQuickWebEngineView* view = diagnostic->view;
    if (!view || shuttingDown || diagnostic->cancelled)
        return;
    // A changed address ends the whole series even when the generation is the same, because counts
    // from another page state must not be logged as those of the searched page.
    if (viewGenerations.value(view) != diagnostic->generation || view->url() != diagnostic->url) {
        cancelLateDiagnostic(view, QStringLiteral("document-changed"));
        return;
    }
    const qint64 requestedMs = diagnostic->elapsed.elapsed();
    // Has to precede every path to the report, including the one for an invalid frame just below,
    // because reportLateDiagnostic ignores an offset that is not pending.
    diagnostic->pendingOffsets.insert(offset);
    const ConsentFrame main = ConsentFrame::mainFrame(view);
    if (!main.isValid()) {
        // The empty answer has no "available" value, so this is logged as an unavailable snapshot
        // and still counts as a completed sample.
        reportLateDiagnostic(diagnostic, offset, requestedMs, {});
        return;
    }
    const std::weak_ptr<LateDiagnostic> weak = diagnostic;
    QTimer* watchdog = lateTimer(diagnostic, LateSampleWatchdogMs);
    // Covers a page that does not answer within 2000 ms. The offset is reported as unavailable,
    // and an answer arriving afterwards is dropped because the offset is no longer pending.
    connect(watchdog, &QTimer::timeout, this, [this, weak, offset, requestedMs] {
        if (const LateDiagnosticPointer record = weak.lock())
            reportLateDiagnostic(record, offset, requestedMs, {});
    });
    watchdog->start();
    const QPointer<QTimer> guard = watchdog;
    // This callback holds the record strongly, unlike the timers, so the record can outlive its
    // cancellation until the answer arrives.
    main.runJavaScript(ScriptWorld, LateConsentSnapshotScript, this,
                       [this, diagnostic, offset, requestedMs, guard](const QVariant& result, const QUrl&) {
                           QQuickWebEngineView* current = diagnostic->view;
                           // Since the record is kept alive here, its existence proves nothing;
                           // the cancelled flag and the generation tell whether the answer is
                           // still wanted.
                           if (!current || diagnostic->cancelled || shuttingDown ||
                               viewGenerations.value(current) != diagnostic->generation)
                               return;
                           if (guard)
                               guard->stop();
                           // A result that is not an object becomes an empty map and is therefore
                           // reported as unavailable.
                           reportLateDiagnostic(diagnostic, offset, requestedMs, result.toMap());
                       });
}

// Logs one verdict with a sample built anew from checked values. Only the listed names with the
// right type and range are taken over, so nothing else in the page's answer gets into the log.
void CookieConsentController::reportLateDiagnostic(const LateDiagnosticPointer& diagnostic, int offset,
                                                   qint64 requestedMs, const QVariantMap& answer)
{
    QQuickWebEngineView* view = diagnostic->view;
    // The page may have moved between request and answer, so address and generation are compared
    // again. The pending test lets only the first report for an offset through.
    if (shuttingDown || diagnostic->cancelled || !view || viewGenerations.value(view) != diagnostic->generation ||
        view->url() != diagnostic->url || !diagnostic->pendingOffsets.contains(offset))
        return;
    diagnostic->pendingOffsets.remove(offset);
    diagnostic->completedOffsets.insert(offset);

    QJsonObject sample;
    bool available = false;
    // The return value is not needed: if the check fails, available stays false.
    lateBool(answer.value(QStringLiteral("available")), &available);
    sample.insert(QStringLiteral("available"), available);
    for (const QString& name : LateFlags) {
        bool flag = false;
        if (lateBool(answer.value(name), &flag))
            sample.insert(name, flag);
    }
    for (const QString& name : LateCounters) {
        double number = 0;
        if (answer.contains(name) && lateCounter(answer.value(name), &number))
            sample.insert(name, number);
    }
    const qint64 elapsedMs = diagnostic->elapsed.elapsed();
    // This and the next five entries are the same in each sample. They state the limits of the
    // method, so that a logged line can be read correctly without the script.
    sample.insert(QStringLiteral("diagnosticOnly"), true);
    sample.insert(QStringLiteral("continuousObservation"), false);
    sample.insert(QStringLiteral("closedShadowRootsExcluded"), true);
    sample.insert(QStringLiteral("iframeDocumentsExcluded"), true);
    sample.insert(QStringLiteral("knownStructuresAndExactEnglishLabelsOnly"), true);
    // The script tests layout boxes, display, visibility and opacity, not the position on screen
    // or what covers an element. A banner scrolled out of view still counts as visible.
    sample.insert(QStringLiteral("visibilityIsLayoutAndCssOnly"), true);
    // The planned offset, the time of the request and the time of the report are logged
    // separately, so delays show. With a deadline of 10000 ms, a sample planned at 5000, requested
    // at 15010 and reported at 15050 logs 5050 since the deadline.
    sample.insert(QStringLiteral("plannedOffsetAfterTimeoutMs"), offset);
    sample.insert(QStringLiteral("requestedElapsedSinceAttemptMs"), double(requestedMs));
    sample.insert(QStringLiteral("elapsedSinceAttemptMs"), double(elapsedMs));
    sample.insert(QStringLiteral("elapsedSinceSearchDeadlineMs"), double(elapsedMs - diagnostic->searchDeadlineMs));
    sample.insert(QStringLiteral("searchDeadlineMs"), diagnostic->searchDeadlineMs);
    sample.insert(QStringLiteral("packageVersion"), diagnostic->packageVersion);
    qCInfo(applicationStartupLog).noquote() << LateLogPrefix << diagnostic->host << lateVerdict(sample)
                                            << QString::fromUtf8(QJsonDocument(sample).toJson(QJsonDocument::Compact));
    // Unavailable samples count too, so a page that never answers also reaches the end. Cancelling
    // removes the record and frees its place under the capacity limit.
    if (diagnostic->completedOffsets.size() >= 3)
        cancelLateDiagnostic(view, QStringLiteral("sampling-complete"));
}

// The common end of a series, whether complete, superseded or stopped by a changed document.
// Calling it for a view without a record does nothing.
void CookieConsentController::cancelLateDiagnostic(QQuickWebEngineView* view, const QString& reason)
{
    // Taking the record out first means that a second call finds none, so the end is logged once.
    const LateDiagnosticPointer diagnostic = lateDiagnostics.take(view);
    if (!diagnostic)
        return;
    // Needed beside stopping the timers: a script answer still under way holds the record and
    // checks this flag.
    diagnostic->cancelled = true;
    for (const QPointer<QTimer>& timer : std::as_const(diagnostic->timers)) {
        if (timer) {
            timer->stop();
            // Deferred because this can run inside the timeout of one of these very timers, for
            // example when a watchdog reports the third sample.
            timer->deleteLater();
        }
    }
    diagnostic->timers.clear();
    qCInfo(applicationStartupLog).noquote()
        << LateLogPrefix << diagnostic->host << "sampling ended" << reason << "packageVersion"
        << diagnostic->packageVersion << "completedSamples" << diagnostic->completedOffsets.size()
        << "elapsedSinceAttemptMs" << diagnostic->elapsed.elapsed();
}
