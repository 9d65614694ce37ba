/*
 * Turns the DevTools events of one page into reports on each of its requests: what was sent, what
 * came back, the bodies, and how each one ended. Events come in through onEvent, and the handlers
 * file what they carry under the engine's request id in m_requests. They then call advance, which
 * reports whatever is complete in hop order and drops the entry when nothing is left to tell.
 * Reports go to the interceptor, which is used under its slot's lock, and to the request's own
 * body sink. start turns the engine's events on, and stop or the destructor releases whoever still
 * waits for bodies or for a cut.
 */
#include "browser/webengine/NetworkCapture.h"

#include "browser/webengine/DevToolsTarget.h"
#include "browser/webengine/NetworkCaptureMessages.h"
#include "browser/webengine/WebEngineUrlRequestInterceptor.h"
#include "core/records/Event.h"
#include "core/records/Sha256.h"

#include <QLoggingCategory>
#include <QTimer>

#include <cmath>
#include <utility>

Q_LOGGING_CATEGORY(lcNetworkCapture, "quorvex.browser.webengine.network")

using namespace NetworkCaptureMessages;

namespace {

// The key of the engine's request id. Handlers read it from the events, and it is also written
// into the parameters that this code makes up itself when it calls onLoadingFinished for a
// document whose end the page did not report.
const QString kNetId = QStringLiteral("requestId");

} // namespace

// The interceptor slot and the id counters are shared objects. Captures given the same CaptureIds
// therefore draw different capture and request ids. The event connection is made here, before
// start sends the first command, so no event that follows a command can be missed.
NetworkCapture::NetworkCapture(DevToolsTarget* target, const QString& profileStorageName, qint64 browserTabId,
                               std::shared_ptr<InterceptorSlot> interceptor, std::shared_ptr<CaptureIds> ids,
                               QObject* parent)
    : QObject(parent), m_target(target), m_profileStorageName(profileStorageName), m_browserTabId(browserTabId),
      m_interceptor(std::move(interceptor)), m_ids(std::move(ids))
{
    connect(target, &DevToolsTarget::event, this, &NetworkCapture::onEvent);
    m_viewerBodies = new ViewerDocumentBodies(
        target, [this] { return capturing(); }, this);
    connect(m_viewerBodies, &ViewerDocumentBodies::documentRead, this,
            [this](const QString& frameId, const QUrl& url, const QByteArray& body, const QString& error) {
                // Until the main frame's id is known the document of whichever frame was read is
                // passed on; afterwards only the main frame's is.
                if (m_mainFrameId.isEmpty() || frameId == m_mainFrameId)
                    emit viewerDocument(url, body, error);
            });
}

// Callers of whenBodiesRead and of a cut hold callbacks that must still run when the capture goes
// away, so both are answered here even though bodies may be unread.
NetworkCapture::~NetworkCapture()
{
    releaseBodyWaiters(true);
    if (m_cut) {
        // m_cut is emptied before its callback runs, so code called from there finds no cut under
        // way.
        const Cut cut = std::move(*std::exchange(m_cut, std::nullopt));
        cut.done(cut.count);
    }
}

// Sizes in bytes: 1 GiB for all kept bodies together, 512 MiB for one of them and 64 MiB for a
// posted body. The first product is 1073741824, which still fits a 32-bit int; twice that would
// overflow before it is converted to JSON.
QJsonObject NetworkCapture::networkEnableParams()
{
    return {{QStringLiteral("maxTotalBufferSize"), 1024 * 1024 * 1024},
            {QStringLiteral("maxResourceBufferSize"), 512 * 1024 * 1024},
            {QStringLiteral("maxPostDataSize"), 64 * 1024 * 1024}};
}

// With `held` the page waits before its first request. The viewer bodies are then told to read the
// next document and to ask beforeFirstDocumentGoesOn before letting it go on. This must be set up
// before enable, whose confirmation emits ready.
void NetworkCapture::start(bool held)
{
    m_held = held;
    m_viewerBodies->setReadsNextDocument(held);
    if (held) {
        // The callback can outlive the capture. If the capture is gone the document is let go on
        // directly, since nobody else would release it.
        m_viewerBodies->setBeforeNextGoesOn([self = QPointer<NetworkCapture>(this)](std::function<void()> goOn) {
            if (self)
                self->beforeFirstDocumentGoesOn(std::move(goOn));
            else
                goOn();
        });
    }
    enable(held, [this] { emit ready(); });
}

// Runs once from start and again on each renewed connection, because enabled domains belong to a
// connection. `confirmed` comes from the reply to Network.enable for a running page and from the
// reply to Target.getTargetInfo for a held one, whose page cannot answer yet.
void NetworkCapture::enable(bool held, std::function<void()> confirmed)
{
    QPointer<NetworkCapture> self(this);
    // Replies that come on a connection since renewed are the earlier one's.
    const auto current = [self, connection = m_target->connection()] {
        return self && self->m_target && self->m_target->connection() == connection;
    };
    // Page events are needed for Page.frameNavigated, which keeps the main frame's id current. The
    // frame tree asked for next gives the id that holds until the first such event.
    m_target->send(QStringLiteral("Page.enable"));
    m_target->send(QStringLiteral("Page.getFrameTree"), {}, [self, current](const QJsonObject& result, const QString&) {
        if (current())
            self->m_mainFrameId = result.value(QStringLiteral("frameTree"))
                                      .toObject()
                                      .value(QStringLiteral("frame"))
                                      .toObject()
                                      .value(QStringLiteral("id"))
                                      .toString();
    });
    m_viewerBodies->start();
    m_target->send(
        QStringLiteral("Network.enable"), networkEnableParams(),
        [self, current, held, confirmed](const QJsonObject&, const QString& error) {
            if (!current())
                return;
            // Set whether or not the reply is an error: it records that the page's agent answers
            // on this connection. beforeFirstDocumentGoesOn reads it to decide whether a renewal
            // is needed.
            self->m_agentAnswered = true;
            // A page that closes while the command is under way answers with an error too; that is
            // an ordinary end and is not logged.
            if (!error.isEmpty() && !DevToolsTarget::closedWithItsPage(error))
                qCWarning(lcNetworkCapture) << "Network capture could not be enabled:" << error;
            // A failed Network.enable is confirmed as well, so whoever waits for ready is not left
            // waiting by an engine error.
            if (!held) {
                confirmed();
                return;
            }
            // The page's agent, which reports the ends of loads, is
            // there now; the first document may have ended before.
            self->m_target->send(
                QStringLiteral("Runtime.evaluate"),
                {{QStringLiteral("expression"), QStringLiteral("document.readyState")},
                 {QStringLiteral("returnByValue"), true}},
                [self, current](const QJsonObject& result, const QString& error) {
                    const QString state =
                        result.value(QStringLiteral("result")).toObject().value(QStringLiteral("value")).toString();
                    // "interactive" and "complete" mean that the document itself has been
                    // received, so its missing end is made up for. With "loading" the agent is
                    // there in time and will report the end itself.
                    if (current() && error.isEmpty() && !state.isEmpty() && state != QLatin1String("loading"))
                        self->finishUnreportedDocuments({});
                });
        });
    // The engine answers this without the page once it has taken the commands
    // before it: the held page's requests are observed when it goes on.
    if (held)
        m_target->send(QStringLiteral("Target.getTargetInfo"), {},
                       [current, confirmed](const QJsonObject&, const QString& error) {
                           if (!current())
                               return;
                           if (!error.isEmpty() && !DevToolsTarget::closedWithItsPage(error))
                               qCWarning(lcNetworkCapture) << "A held page's capture was not confirmed:" << error;
                           confirmed();
                       });
}

// Called while the first document's response is held. When the page's agent has already answered,
// this connection receives the page's events and the document goes on at once. Otherwise the
// connection is renewed first and `goOn` is passed along, to be called when the new one is
// listening.
void NetworkCapture::beforeFirstDocumentGoesOn(std::function<void()> goOn)
{
    if (m_agentAnswered || m_stopped || !m_target) {
        goOn();
        return;
    }
    renewConnection(std::move(goOn));
}

void NetworkCapture::renewConnection(std::function<void()> goOn)
{
    // A connection opened while a new window was held before its first
    // request gets the page's own domains (Network, Page, Runtime) only once
    // the window's first document has committed in the new page: what that
    // document loads at once (its scripts, fetches, images) would be missed.
    // A connection opened while the document's response is held gets them in
    // time: the capture goes on there.
    QPointer<NetworkCapture> self(this);
    // Kept before the renewal, which changes what connection() returns; the last step below still
    // has to address the earlier connection.
    const int earlier = m_target->connection();
    m_target->renew([self, earlier, goOn = std::move(goOn)](const QString& error) {
        // A failed renewal costs some of the first requests but must not leave the window stuck,
        // so the document goes on with a warning.
        if (!self || !error.isEmpty()) {
            if (self)
                qCWarning(lcNetworkCapture).noquote()
                    << "The first requests of a new window's document may be missed:" << error;
            goOn();
            return;
        }
        // The document is released only after the new connection has confirmed its commands. In
        // the other order its first scripts and images could start before Network.enable took
        // effect. `self` is tested again after goOn, because the code that runs there may delete
        // the capture.
        self->enable(true, [self, earlier, goOn] {
            goOn();
            // The earlier connection holds nothing more.
            if (self && self->m_target)
                self->m_target->sendOn(earlier, QStringLiteral("Fetch.disable"));
        });
    });
}

void NetworkCapture::reportWhatStands()
{
    // A copy of the keys is walked, since advance may erase entries. Each id is looked up afresh
    // for the same reason, and entries with capture id 0 are passed over because they have no
    // request to report.
    const QStringList networkIds = m_requests.keys();
    for (const QString& networkId : networkIds) {
        const auto it = m_requests.find(networkId);
        if (it == m_requests.end() || it->captureId == 0)
            continue;
        // Makes requestReady and responseReady true for all hops of the request, so advance
        // reports them with the headers at hand instead of waiting for raw ones.
        it->waitedOut = true;
        advance(networkId);
    }
}

// A second call does nothing. The order matters: standing reports go out first, while entries are
// still tracked, then m_stopped shuts out further events, then the sinks still open are ended, and
// last the waiters and the cut are called back, when nothing more will be delivered.
void NetworkCapture::stop()
{
    if (m_stopped)
        return;
    // What the engine has told of each request is reported with the headers
    // there are; bodies already read go on whole.
    reportWhatStands();
    m_stopped = true;
    m_viewerBodies->stop();
    // A cut under way ends with the rest, which is stopped below.
    std::optional<Cut> cut = std::exchange(m_cut, std::nullopt);
    // Requests still under way end with their body marked as stopped, so that
    // none of them looks complete.
    const QHash<QString, Tracked> open = std::exchange(m_requests, {});
    // The requests were moved out of m_requests beforehand, so a sink that calls back into the
    // capture finds no open entry and cannot disturb this loop.
    for (const Tracked& tracked : open) {
        if (tracked.captureId == 0 || !tracked.sink)
            continue;
        const WebEngineBodyCaptureSink::Event event = bodyEvent(tracked, tracked.hop, true);
        // A sink is told of an end only when captureStarted has accepted the event; the other
        // deliveries below keep the same pairing.
        if (tracked.sink->captureStarted(event))
            tracked.sink->captureFinished(event, WebEngineBodyCaptureSink::CaptureStopped, 0, 0, false,
                                          QStringLiteral("body capture stopped before the response ended"));
    }
    releaseBodyWaiters(true);
    if (cut)
        cut->done(cut->count);
}

// `done` runs at once when there is nothing to wait for any more: after the stop or without a
// target. Otherwise it waits for the agent's reply and then until bodiesBeingRead is false.
// Requests that start in the meantime count too, so a page that keeps loading prolongs the wait.
void NetworkCapture::whenBodiesRead(std::function<void()> done)
{
    if (m_stopped || !m_target) {
        done();
        return;
    }
    // The page's agent answers after the events it sent before: a request the
    // engine finished before this call has its body asked for by the reply.
    QPointer<NetworkCapture> self(this);
    m_target->send(QStringLiteral("Page.getFrameTree"), {},
                   [self, done = std::move(done)](const QJsonObject&, const QString&) mutable {
                       // With the capture gone no body will be read for it, so the caller is
                       // answered rather than forgotten.
                       if (!self) {
                           done();
                           return;
                       }
                       self->m_bodyWaiters.append(std::move(done));
                       // Tried at once, because the last body may already be in and no further
                       // event may come to release the waiter. After a stop it is released
                       // whatever the state.
                       self->releaseBodyWaiters(self->m_stopped);
                   });
}

// Two kinds of request count: one that has finished and whose wanted body has not been returned,
// and one still loading that has a sink. Failed requests, placeholders, cut requests and open ones
// without a sink do not hold anyone up.
bool NetworkCapture::bodiesBeingRead() const
{
    for (const Tracked& tracked : m_requests) {
        if (tracked.captureId == 0 || tracked.cut)
            continue;
        if (tracked.end == End::Finished && tracked.bodyWanted && !tracked.bodyRead)
            return true;
        // Still loading, with a body to capture.
        if (tracked.end == End::Open && tracked.sink)
            return true;
    }
    return false;
}

void NetworkCapture::releaseBodyWaiters(bool always)
{
    if (m_bodyWaiters.isEmpty() || (!always && bodiesBeingRead()))
        return;
    // The list is taken out before the calls, so a waiter that registers a new one appends to a
    // fresh list and not to the one being walked.
    const QList<std::function<void()>> waiters = std::exchange(m_bodyWaiters, {});
    for (const std::function<void()>& waiter : waiters)
        waiter();
}

// The interceptor can be absent, so the slot's pointer is tested and used under one hold of the
// read lock wherever this code needs it. The answer is only good for the moment it was asked.
bool NetworkCapture::capturing() const
{
    QReadLocker locker(&m_interceptor->lock);
    return m_interceptor->interceptor != nullptr;
}

void NetworkCapture::onEvent(const QString& method, const QJsonObject& params)
{
    // A held response goes on also after the stop.
    if (method == QLatin1String("Fetch.requestPaused")) {
        if (isFrameDownloadHold(params))
            recordFrameDownload(params);
        m_viewerBodies->onRequestPaused(params);
        return;
    }
    // From here on the requests have been handed over by stop; a later event would create entries
    // that nobody ends.
    if (m_stopped)
        return;
    if (method == QLatin1String("Network.requestWillBeSent"))
        onRequestWillBeSent(params);
    else if (method == QLatin1String("Network.requestWillBeSentExtraInfo"))
        onRequestExtraInfo(params);
    else if (method == QLatin1String("Network.responseReceived"))
        onResponseReceived(params);
    else if (method == QLatin1String("Network.responseReceivedExtraInfo"))
        onResponseExtraInfo(params);
    else if (method == QLatin1String("Network.dataReceived"))
        onDataReceived(params);
    else if (method == QLatin1String("Network.loadingFinished"))
        onLoadingFinished(params);
    else if (method == QLatin1String("Network.loadingFailed"))
        onLoadingFailed(params);
    else if (method == QLatin1String("Page.frameNavigated")) {
        const QJsonObject frame = params.value(QStringLiteral("frame")).toObject();
        // A frame without a parent is the main frame. Its id is taken anew at each of its
        // navigations, so later documents are compared with the frame that is there now.
        if (!frame.contains(QStringLiteral("parentId")))
            m_mainFrameId = frame.value(QStringLiteral("id")).toString();
    }
    // A request replaced under its id ends its body read too.
    releaseBodyWaiters(false);
    // An event may have ended the last thing the cut waited for. Bodies arrive as replies and not
    // as events, so onBodyRead makes the same test.
    if (m_cut && !cutPending())
        finishCut();
}

// Extra-info events may come before the request they belong to: a tracked entry
// with capture id 0 only holds them until requestWillBeSent.
NetworkCapture::Tracked& NetworkCapture::trackedFor(const QString& networkId)
{
    // Extra information whose request never comes (or that came after its
    // request ended) must not pile up.
    constexpr qsizetype kPlaceholderPurgeSize = 2000;
    // Only a new id triggers the purge, so an existing placeholder is not lost just as its request
    // arrives. With 2001 entries of which 1900 are placeholders, a new id leaves 101 requests and
    // then adds its own entry.
    if (m_requests.size() > kPlaceholderPurgeSize && !m_requests.contains(networkId))
        m_requests.removeIf([](const auto& entry) { return entry.value().captureId == 0; });
    // Creates the entry when there is none. The reference is good only until the table changes, so
    // it must not be kept across calls that add or remove entries.
    return m_requests[networkId];
}

// The engine sends this event in three situations, told apart in this order: a redirect of a
// request still open, an id used again for a new request, and a first request, for which a
// placeholder with early extra information may already exist.
void NetworkCapture::onRequestWillBeSent(const QJsonObject& params)
{
    const QString networkId = params.value(kNetId).toString();
    auto existing = m_requests.find(networkId);
    if (existing != m_requests.end() && existing->cut)
        return;
    if (existing != m_requests.end() && existing->captureId != 0 && existing->end == End::Open &&
        params.contains(QStringLiteral("redirectResponse"))) {
        Tracked& tracked = *existing;
        // A redirect keeps the request's capture id and sink and only closes its hop. The first
        // redirect closes hop 0 with the redirect's response and opens hop 1; a second closes hop
        // 1 and opens hop 2.
        Hop closed = std::exchange(tracked.hop, Hop());
        closed.response = params.value(QStringLiteral("redirectResponse")).toObject();
        closed.hasResponse = true;
        closed.responseTimestamp = params.value(QStringLiteral("timestamp")).toDouble();
        // Decides whether this closed hop waits for raw headers in requestReady and responseReady,
        // or is reported without them.
        closed.extraInfoExpected = params.value(QStringLiteral("redirectHasExtraInfo")).toBool();
        // The raw response headers can arrive before the event that closes the hop; they were then
        // queued and are picked out here by comparison with the redirect's response.
        if (closed.responseExtra.isEmpty())
            closed.responseExtra = takeResponseExtraFor(tracked.earlyResponseExtras, closed.response);
        tracked.hop.redirectIndex = closed.redirectIndex + 1;
        tracked.hop.request = params.value(QStringLiteral("request")).toObject();
        // Moved from only now: the next hop's index was computed from `closed` above.
        tracked.closedHops.append(std::move(closed));
        // An extra that arrived while the earlier hop already had its own was queued, and it
        // belongs to the hop just opened. For example, the extras of hops 0 and 1 both arrive
        // before the redirect event: the first fills hop 0, the second waits until here.
        if (!tracked.earlyRequestExtras.isEmpty())
            tracked.hop.requestExtra = tracked.earlyRequestExtras.takeFirst();
        advance(networkId);
        return;
    }

    if (existing != m_requests.end() && existing->captureId != 0) {
        // A new request under an id still tracked: the engine reused it. The
        // earlier one is reported as it stands and its body ends.
        existing->waitedOut = true;
        advance(networkId);
        // Looked up again, because advance removes the entry when the earlier request was
        // complete. Only one that is still there has its body ended, as aborted, and is erased so
        // that the new request starts from a fresh entry.
        const auto left = m_requests.find(networkId);
        if (left != m_requests.end() && left->captureId != 0) {
            deliverFailure(*left,
                           left->end == End::Open ? QStringLiteral("request replaced before it finished")
                                                  : QStringLiteral("request replaced before its body was read"),
                           true);
            m_requests.erase(left);
        }
    }
    Tracked& tracked = trackedFor(networkId);
    // A capture id other than 0 turns a placeholder into a real request, so the counter must never
    // hand out 0. Extras queued in the placeholder stay in the entry and are used below.
    tracked.captureId = m_ids->nextCaptureId.fetch_add(1);
    tracked.requestId = m_ids->nextRequestId.fetch_add(1);
    tracked.type = params.value(QStringLiteral("type")).toString();
    tracked.frameId = params.value(QStringLiteral("frameId")).toString();
    tracked.documentUrl = params.value(QStringLiteral("documentURL")).toString();
    tracked.initiator = params.value(QStringLiteral("initiator")).toObject();
    // wallTime and timestamp describe the same moment on two clocks; wallTimeUs needs them as a
    // pair to place every later time of the request.
    tracked.wallTime = params.value(QStringLiteral("wallTime")).toDouble();
    tracked.timestamp = params.value(QStringLiteral("timestamp")).toDouble();
    tracked.hop.request = params.value(QStringLiteral("request")).toObject();

    const QUrl url(tracked.hop.request.value(QStringLiteral("url")).toString());
    // Type and frame id must be set before this test, which reads both.
    if (isMainFrameDocument(tracked)) {
        // The document before it has ended, whether or not the page said so.
        if (m_held)
            finishUnreportedDocuments(networkId);
        emit documentStarted(url,
                             tracked.initiator.value(QStringLiteral("type")).toString() == QLatin1String("script"));
    }
    {
        // One sink serves the whole redirect chain. Without an interceptor it stays null and the
        // deliveries to it are skipped.
        QReadLocker locker(&m_interceptor->lock);
        if (m_interceptor->interceptor)
            tracked.sink = m_interceptor->interceptor->createBodyCaptureSink(
                tracked.captureId, tracked.requestId, url,
                tracked.hop.request.value(QStringLiteral("method")).toString().toLatin1());
    }
    if (!tracked.earlyRequestExtras.isEmpty())
        tracked.hop.requestExtra = tracked.earlyRequestExtras.takeFirst();
    advance(networkId);
}

// The information goes to the first place that fits: a closed hop still without it, the current
// hop, or the queue for a request or redirect not yet announced.
void NetworkCapture::onRequestExtraInfo(const QJsonObject& params)
{
    const QString networkId = params.value(kNetId).toString();
    Tracked& tracked = trackedFor(networkId);
    if (tracked.captureId != 0) {
        // The extra information of a chain comes in the order of its hops: it
        // belongs to the oldest hop still without one.
        for (Hop& hop : tracked.closedHops) {
            // A hop that expects none is passed over. If hop 0 was redirected from the cache and
            // hop 1 went to the network, the event is given to hop 1 and not to hop 0.
            if (!hop.requestReported && hop.requestExtra.isEmpty() && hop.extraInfoExpected) {
                hop.requestExtra = params;
                advance(networkId);
                return;
            }
        }
        // The current hop takes it without regard to extraInfoExpected, which is only learned from
        // its response and may still be unknown.
        if (!tracked.hop.requestReported && tracked.hop.requestExtra.isEmpty()) {
            tracked.hop.requestExtra = params;
            advance(networkId);
            return;
        }
        // If it were queued instead, the next redirect would take it for the headers of the wrong
        // hop.
        if (tracked.hop.requestReported && tracked.hop.hasResponse)
            return; // too late for its hop, which was reported with the headers it had
    }
    tracked.earlyRequestExtras.append(params);
}

void NetworkCapture::onResponseReceived(const QJsonObject& params)
{
    const QString networkId = params.value(kNetId).toString();
    auto it = m_requests.find(networkId);
    if (it == m_requests.end() || it->captureId == 0 || it->end != End::Open || it->cut)
        return;
    Tracked& tracked = *it;
    // The type given with the response replaces the one of the request, and the earlier one stays
    // when the event names none.
    tracked.type = params.value(QStringLiteral("type")).toString(tracked.type);
    tracked.hop.response = params.value(QStringLiteral("response")).toObject();
    tracked.hop.hasResponse = true;
    tracked.hop.responseTimestamp = params.value(QStringLiteral("timestamp")).toDouble();
    tracked.hop.extraInfoExpected = params.value(QStringLiteral("hasExtraInfo")).toBool();
    if (tracked.hop.responseExtra.isEmpty())
        tracked.hop.responseExtra = takeResponseExtraFor(tracked.earlyResponseExtras, tracked.hop.response);
    // A document that the engine plays in its own player never ends loading
    // in the page; the body the server sent was read as it was held.
    const bool played =
        ViewerDocumentBodies::playedByEngine(tracked.hop.response.value(QStringLiteral("mimeType")).toString());
    if (played && tracked.type == QLatin1String("Document") && m_viewerBodies->has(networkId)) {
        onLoadingFinished({{kNetId, networkId}});
        return;
    }
    advance(networkId);
}

// Responses are paired by comparing the event with each hop's response rather than by arrival
// order alone. One that fits no waiting hop is queued, and takeResponseExtraFor looks for it when
// a response or an end comes.
void NetworkCapture::onResponseExtraInfo(const QJsonObject& params)
{
    const QString networkId = params.value(kNetId).toString();
    Tracked& tracked = trackedFor(networkId);
    if (tracked.captureId != 0) {
        for (Hop& hop : tracked.closedHops) {
            if (!hop.responseReported && hop.responseExtra.isEmpty() && responseExtraMatches(params, hop.response)) {
                hop.responseExtra = params;
                advance(networkId);
                return;
            }
        }
        Hop& hop = tracked.hop;
        if (hop.hasResponse && !hop.responseReported && hop.responseExtra.isEmpty() &&
            responseExtraMatches(params, hop.response)) {
            hop.responseExtra = params;
            advance(networkId);
            return;
        }
    }
    tracked.earlyResponseExtras.append(params);
}

void NetworkCapture::onLoadingFinished(const QJsonObject& params)
{
    const QString networkId = params.value(kNetId).toString();
    auto it = m_requests.find(networkId);
    if (it == m_requests.end() || it->captureId == 0 || it->end != End::Open || it->cut)
        return;
    // Set before the body is asked for: the reply may come within that call, and advance lets go
    // of the body only for a request marked as finished.
    it->end = End::Finished;
    if (it->hop.responseExtra.isEmpty())
        it->hop.responseExtra = takeResponseExtraFor(it->earlyResponseExtras, it->hop.response);
    // Asked at once: the engine drops the bodies of a page once the next one
    // commits. A body that fails to come back at once is read already here.
    readResponseBody(networkId, *it);
    // Works from the id and not from `it`, because an immediate reply may already have delivered
    // and erased the entry; advance then finds nothing to do.
    advance(networkId);
}

// Ends main-frame documents whose end event did not reach this connection. Only those with a
// response and a body already read by the viewer bodies qualify, so a document that is truly still
// loading stays open. `except` is the document that has just begun.
void NetworkCapture::finishUnreportedDocuments(const QString& except)
{
    if (m_stopped)
        return;
    const QStringList networkIds = m_requests.keys();
    for (const QString& networkId : networkIds) {
        const auto it = m_requests.constFind(networkId);
        if (networkId == except || it == m_requests.cend() || it->captureId == 0 || it->end != End::Open || it->cut ||
            !it->hop.hasResponse || !isMainFrameDocument(*it) || !m_viewerBodies->has(networkId))
            continue;
        onLoadingFinished({{kNetId, networkId}});
    }
}

void NetworkCapture::onLoadingFailed(const QJsonObject& params)
{
    const QString networkId = params.value(kNetId).toString();
    auto it = m_requests.find(networkId);
    if (it == m_requests.end() || it->captureId == 0 || it->end != End::Open || it->cut)
        return;
    // Given up by the page once the whole answer had come (the engine's player
    // drops an error answer): the body the server sent was read as it was held.
    if (it->hop.hasResponse && m_viewerBodies->has(networkId)) {
        onLoadingFinished(params);
        return;
    }
    // A failed request needs no body, so advance closes it as soon as its headers are reported.
    // The canceled flag later chooses between an aborted body and a network error.
    it->end = End::Failed;
    it->failureText = params.value(QStringLiteral("errorText")).toString();
    it->failureCanceled = params.value(QStringLiteral("canceled")).toBool();
    if (it->hop.hasResponse && it->hop.responseExtra.isEmpty())
        it->hop.responseExtra = takeResponseExtraFor(it->earlyResponseExtras, it->hop.response);
    advance(networkId);
}

// The served body of a document that a viewer shows, else the page's.
void NetworkCapture::readResponseBody(const QString& networkId, Tracked& tracked)
{
    // A body is also wanted without a sink, as long as there is an interceptor to inspect it. When
    // it is not wanted, advance drops the finished request after reporting its headers.
    tracked.bodyWanted = bool(tracked.sink) || capturing();
    if (!tracked.bodyWanted)
        return;
    QByteArray served;
    QString servedError;
    // The served body is in hand, so no command is sent and the advance that follows in
    // onLoadingFinished can deliver it right away.
    if (m_viewerBodies->take(networkId, &served, &servedError)) {
        tracked.bodyRead = true;
        tracked.body = std::move(served);
        tracked.bodyError = servedError;
        return;
    }
    if (!m_target) {
        // Counted as read, with an error, so that the request still ends and nobody waits for a
        // reply that cannot come.
        tracked.bodyRead = true;
        tracked.bodyError = QStringLiteral("DevTools target is gone");
        return;
    }
    // The reply may come at once (the connection is closed): nothing of
    // `tracked` is used after the call.
    QPointer<NetworkCapture> self(this);
    // Goes with the reply to tell requests under a reused id apart. If the body was asked for
    // capture 7 and the id now belongs to capture 8, onBodyRead drops the reply.
    const quint64 captureId = tracked.captureId;
    m_target->sendForBody(QStringLiteral("Network.getResponseBody"), {{kNetId, networkId}},
                          [self, networkId, captureId](const QJsonObject&, QByteArray body, const QString& error) {
                              if (self)
                                  self->onBodyRead(networkId, captureId, std::move(body), error);
                          });
}

void NetworkCapture::onBodyRead(const QString& networkId, quint64 captureId, QByteArray body, const QString& error)
{
    const auto it = m_requests.find(networkId);
    if (it == m_requests.end() || it->captureId != captureId)
        return; // stopped or replaced, and its body ended then
    it->bodyRead = true;
    it->body = std::move(body);
    it->bodyError = error;
    advance(networkId);
    // Comes after advance, so the body has been delivered before the waiters run, unless the
    // request is still waiting for its raw headers.
    releaseBodyWaiters(false);
    if (m_cut && !cutPending())
        finishCut();
}

// A request is reported once its final headers are known: the extra information is there, none is
// coming, or the wait is over. While a hop is open and unanswered it cannot be known whether any
// will come, so the report is held back.
bool NetworkCapture::requestReady(const Tracked& tracked, const Hop& hop) const
{
    if (hop.requestReported || !hop.requestExtra.isEmpty() || tracked.waitedOut)
        return true;
    // The current hop learns from its response (or its end) whether extra
    // information comes.
    const bool known = hop.hasResponse || tracked.end != End::Open;
    return known && !hop.extraInfoExpected;
}

bool NetworkCapture::responseReady(const Tracked& tracked, const Hop& hop) const
{
    // A response that brings its own headersText already has its raw headers and needs no extra
    // information.
    if (hop.responseReported || !hop.responseExtra.isEmpty() || tracked.waitedOut ||
        !hop.response.value(QStringLiteral("headersText")).isUndefined())
        return true;
    // Without its raw header text a response is reported once its hop ended.
    const bool hopEnded = &hop != &tracked.hop || tracked.end != End::Open;
    return hopEnded && !hop.extraInfoExpected;
}

// Tells whether the wait timer should run. A current hop without a response does not count, so a
// server that takes a minute to answer does not use up the time allowed for raw headers.
bool NetworkCapture::waitsForExtraInfo(const Tracked& tracked) const
{
    for (const Hop& hop : tracked.closedHops) {
        if (!requestReady(tracked, hop) || !responseReady(tracked, hop))
            return true;
    }
    const Hop& hop = tracked.hop;
    if (!hop.hasResponse)
        return false;
    return !requestReady(tracked, hop) || (tracked.end != End::Open && !responseReady(tracked, hop));
}

// The one place that reports. It may be called after any change, since each report is made once
// and whatever is not ready is left for a later call. It may erase the entry, so callers that need
// it afterwards look it up again.
void NetworkCapture::advance(const QString& networkId)
{
    const auto it = m_requests.find(networkId);
    if (it == m_requests.end() || it->captureId == 0)
        return;
    Tracked& tracked = *it;
    // Hops are reported oldest first, and the first one not ready stops the loop. If hop 0 lacks
    // its raw headers, hop 1 waits behind it even when its own are complete.
    while (!tracked.closedHops.isEmpty()) {
        Hop& hop = tracked.closedHops.first();
        if (!requestReady(tracked, hop) || !responseReady(tracked, hop))
            break;
        reportRequest(tracked, hop);
        reportResponse(tracked, hop);
        closeRedirectHop(tracked, hop);
        tracked.closedHops.removeFirst();
    }
    if (tracked.closedHops.isEmpty() && requestReady(tracked, tracked.hop)) {
        Hop& hop = tracked.hop;
        reportRequest(tracked, hop);
        if (hop.hasResponse && responseReady(tracked, hop))
            reportResponse(tracked, hop);
        const bool reported = hop.requestReported && (!hop.hasResponse || hop.responseReported);
        if (reported && tracked.end == End::Failed) {
            // The entry is moved out and erased before the delivery, so code called from the sink
            // no longer finds the request among the open ones.
            const Tracked done = std::move(tracked);
            m_requests.erase(it);
            deliverFailure(done, done.failureText, done.failureCanceled);
            return;
        }
        // A finished request stays tracked until its wanted body has been read; onBodyRead calls
        // advance again then.
        if (reported && tracked.end == End::Finished && (!tracked.bodyWanted || tracked.bodyRead)) {
            const Tracked done = std::move(tracked);
            m_requests.erase(it);
            if (done.bodyWanted)
                deliverBody(done, done.body, done.bodyError);
            return;
        }
    }
    if (!tracked.waitStarted && !tracked.waitedOut && waitsForExtraInfo(tracked)) {
        // Keeps one timer per wait, however often advance is called meanwhile.
        tracked.waitStarted = true;
        qCDebug(lcNetworkCapture).noquote() << QStringLiteral("Waiting for the engine's raw headers of %1")
                                                   .arg(tracked.hop.request.value(QStringLiteral("url")).toString());
        // Bound to this object, so it does not fire after the capture is destroyed; the capture id
        // guards against an id reused while it ran.
        QTimer::singleShot(m_extraInfoWaitMs, this,
                           [this, networkId, captureId = tracked.captureId] { onWaitOver(networkId, captureId); });
    }
}

void NetworkCapture::onWaitOver(const QString& networkId, quint64 captureId)
{
    const auto it = m_requests.find(networkId);
    if (it == m_requests.end() || it->captureId != captureId)
        return;
    // The timer is not cancelled when the headers arrive, so it is checked whether anything is
    // still missing before warning.
    if (waitsForExtraInfo(*it))
        qCWarning(lcNetworkCapture).noquote()
            << QStringLiteral("The engine's raw headers of %1 did not come within %2 ms; the page's view of them is "
                              "recorded")
                   .arg(it->hop.request.value(QStringLiteral("url")).toString())
                   .arg(m_extraInfoWaitMs);
    it->waitedOut = true;
    advance(networkId);
    // A later hop of the request waits again.
    const auto left = m_requests.find(networkId);
    if (left != m_requests.end() && left->captureId == captureId) {
        // Both flags are cleared together. If hop 0 timed out and the request is redirected again,
        // the next hop gets the full m_extraInfoWaitMs, and advance may start a timer for it.
        left->waitedOut = false;
        left->waitStarted = false;
    }
}

void NetworkCapture::reportRequest(Tracked& tracked, Hop& hop)
{
    if (hop.requestReported)
        return;
    hop.requestReported = true;

    WebEngineUrlRequestInfo info;
    info.m_requestUrl = QUrl(hop.request.value(QStringLiteral("url")).toString());
    info.m_requestMethod = hop.request.value(QStringLiteral("method")).toString().toLatin1();
    info.m_firstPartyUrl = QUrl(tracked.documentUrl);
    info.m_initiator = QUrl(tracked.initiator.value(QStringLiteral("url")).toString());
    // Cut down to the origin: the path, the query and the fragment of the initiating script are
    // dropped, while scheme, host and port stay.
    if (info.m_initiator.isValid())
        info.m_initiator = info.m_initiator.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    info.m_resourceType = resourceTypeOf(tracked.type, isMainFrameDocument(tracked));
    info.m_navigationType = hop.redirectIndex > 0 ? QWebEngineUrlRequestInfo::NavigationTypeRedirect
                                                  : QWebEngineUrlRequestInfo::NavigationTypeOther;
    info.m_profileStorageName = m_profileStorageName;
    info.m_requestId = tracked.requestId;
    info.m_captureId = tracked.captureId;
    info.m_redirectIndex = hop.redirectIndex;
    info.m_headersRaw = requestHeadersRaw(hop.request, hop.requestExtra);
    // Without the extra information the headers are the page's view of them,
    // unless the engine said that none comes (an answer from its cache).
    info.m_headersAsSent = !hop.requestExtra.isEmpty() || (hop.hasResponse && !hop.extraInfoExpected);
    info.m_browserTabId = m_browserTabId;
    {
        QReadLocker locker(&m_interceptor->lock);
        if (m_interceptor->interceptor)
            m_interceptor->interceptor->interceptRequest(info);
    }
    // Follows interceptRequest, so the interceptor has heard of the capture id before it is
    // offered the body.
    deliverRequestBody(tracked, hop);
}

void NetworkCapture::reportResponse(Tracked& tracked, Hop& hop)
{
    if (hop.responseReported || !hop.hasResponse)
        return;
    hop.responseReported = true;
    const QString headersRaw = responseHeadersRaw(hop.response, hop.responseExtra);
    const QJsonObject timing = hop.response.value(QStringLiteral("timing")).toObject();
    // Without timing data, as for some answers from a cache, the start of the request stands in
    // for the time it was sent.
    const double requestTime = timing.value(QStringLiteral("requestTime")).toDouble(tracked.timestamp);
    const bool cached = hop.response.value(QStringLiteral("fromDiskCache")).toBool() ||
                        hop.response.value(QStringLiteral("fromPrefetchCache")).toBool();
    {
        QReadLocker locker(&m_interceptor->lock);
        if (m_interceptor->interceptor)
            m_interceptor->interceptor->interceptResponseWithCaptureId(
                tracked.captureId, quint64(hop.redirectIndex), tracked.requestId,
                hop.response.value(QStringLiteral("mimeType")).toString(), headersRaw, remoteAddressOf(hop.response),
                wallTimeUs(tracked, requestTime), wallTimeUs(tracked, hop.responseTimestamp), cached);
    }
    // The rows that name the host name the address the engine reached it at.
    Event::noteReachedAddress(QUrl(hop.response.value(QStringLiteral("url")).toString()),
                              hop.response.value(QStringLiteral("remoteIPAddress")).toString());
    // Taken from the same header text that was reported, which includes the extra information when
    // it came.
    const QStringList cookies = setCookieLinesOf(headersRaw);
    if (!cookies.isEmpty())
        emit setCookieLines(QUrl(hop.request.value(QStringLiteral("url")).toString()), cookies);
    // Redirects of the main document pass here too, so the connection of each hop is observed and
    // not only that of the last.
    if (isMainFrameDocument(tracked))
        observeTls(tracked, hop);
}

// The engine follows redirects without handing their bodies to the page.
void NetworkCapture::closeRedirectHop(Tracked& tracked, Hop& hop)
{
    if (!tracked.sink)
        return;
    WebEngineBodyCaptureSink::Event event = bodyEvent(tracked, hop, true);
    event.delivery = WebEngineBodyCaptureSink::DeliveryReadAndDiscard;
    // A redirect that announces a length of 0 has a known, complete, empty body. With "154", or no
    // length at all, the body existed or may have existed but was not seen, so its end is marked
    // as unqualified with the reason.
    const bool empty = headerValue(hop.response.value(QStringLiteral("headers")).toObject(),
                                   QStringLiteral("Content-Length")) == QLatin1String("0");
    if (!tracked.sink->captureStarted(event))
        return;
    if (empty)
        tracked.sink->captureFinished(event, WebEngineBodyCaptureSink::Completed, 0, 0, true, QString());
    else
        tracked.sink->captureFinished(event, WebEngineBodyCaptureSink::CompletedUnqualified, 0, 0, false,
                                      QStringLiteral("the engine discards the bodies of redirects"));
}

void NetworkCapture::deliverRequestBody(Tracked& tracked, const Hop& hop)
{
    const QJsonObject& request = hop.request;
    if (!request.value(QStringLiteral("hasPostData")).toBool())
        return;
    QByteArray body;
    const QJsonArray entries = request.value(QStringLiteral("postDataEntries")).toArray();
    // The entries carry the exact bytes in base64, possibly in several parts that are joined in
    // order. The postData text is used only without them, since text encoded as UTF-8 cannot
    // reproduce arbitrary binary content.
    if (!entries.isEmpty()) {
        for (const QJsonValue& entry : entries)
            body += QByteArray::fromBase64(entry.toObject().value(QStringLiteral("bytes")).toString().toLatin1());
    } else {
        body = request.value(QStringLiteral("postData")).toString().toUtf8();
    }
    {
        QReadLocker locker(&m_interceptor->lock);
        if (WebEngineUrlRequestInterceptor* interceptor = m_interceptor->interceptor) {
            const QUrl url(request.value(QStringLiteral("url")).toString());
            // The interceptor may decline the inspection; the finish call is made only for one
            // that was begun. The sink below gets the body in either case.
            if (interceptor->beginRequestBodyInspection(tracked.captureId, tracked.requestId, url)) {
                interceptor->interceptRequestBody(tracked.captureId, tracked.requestId, body);
                interceptor->finishRequestBodyInspection(tracked.captureId, tracked.requestId);
            }
        }
    }
    if (!tracked.sink)
        return;
    WebEngineBodyCaptureSink::Event event = bodyEvent(tracked, hop, false);
    event.delivery = WebEngineBodyCaptureSink::DeliveryUpload;
    if (tracked.sink->captureStarted(event))
        tracked.sink->captureWholeBody(event, body, Sha256::hex(body));
}

// A read error goes to the signal and the sink but never to the interceptor, which sees only
// bodies that were read. An empty body without an error is a valid body of 0 bytes and is
// delivered as such.
void NetworkCapture::deliverBody(const Tracked& tracked, const QByteArray& body, const QString& error)
{
    const QUrl url(tracked.hop.request.value(QStringLiteral("url")).toString());
    const WebEngineBodyCaptureSink::Event event = bodyEvent(tracked, tracked.hop, true);
    if (!error.isEmpty()) {
        emit bodyUnavailable(url, error);
        if (tracked.sink && tracked.sink->captureStarted(event))
            tracked.sink->captureFinished(event, WebEngineBodyCaptureSink::SourceError, 0, 0, false, error);
        return;
    }
    {
        QReadLocker locker(&m_interceptor->lock);
        if (m_interceptor->interceptor)
            m_interceptor->interceptor->interceptResponseBody(tracked.captureId, tracked.requestId, body);
    }
    // The body goes on whole; its digest is taken once, here, where the
    // decoded bytes arrive.
    if (tracked.sink && tracked.sink->captureStarted(event))
        tracked.sink->captureWholeBody(event, body, Sha256::hex(body));
}

void NetworkCapture::deliverFailure(const Tracked& tracked, const QString& errorText, bool canceled)
{
    if (!tracked.sink)
        return;
    const WebEngineBodyCaptureSink::Event event = bodyEvent(tracked, tracked.hop, true);
    if (!tracked.sink->captureStarted(event))
        return;
    // A cancelled load is recorded as aborted and another failure as a network error, both with
    // the code that netErrorCode derives from the text. The body is marked as incomplete.
    tracked.sink->captureFinished(event,
                                  canceled ? WebEngineBodyCaptureSink::Aborted : WebEngineBodyCaptureSink::NetworkError,
                                  netErrorCode(errorText), 0, false, errorText);
}

WebEngineBodyCaptureSink::Event NetworkCapture::bodyEvent(const Tracked& tracked, const Hop& hop, bool response) const
{
    WebEngineBodyCaptureSink::Event event;
    event.captureId = tracked.captureId;
    event.requestId = tracked.requestId;
    // True for a response's body and false for a request's; the sink receives both under the same
    // capture id.
    event.direction = response;
    event.delivery = WebEngineBodyCaptureSink::DeliveryClient;
    event.redirectIndex = hop.redirectIndex;
    event.url = QUrl(hop.request.value(QStringLiteral("url")).toString());
    const QJsonObject timing = hop.response.value(QStringLiteral("timing")).toObject();
    event.requestTimeUs = wallTimeUs(tracked, timing.value(QStringLiteral("requestTime")).toDouble(tracked.timestamp));
    event.responseTimeUs = wallTimeUs(tracked, hop.responseTimestamp);
    return event;
}

// DevTools gives one wall-clock time per request and monotonic seconds for the
// rest; later times are placed relative to the request's start. A time that
// does not fit (huge, not finite, before the epoch) is unknown: 0.
qint64 NetworkCapture::wallTimeUs(const Tracked& tracked, double timestamp) const
{
    // Written as a negated comparison so that a NaN, for which every comparison is false, is
    // rejected along with zero and negative times.
    if (!(timestamp > 0) || !(tracked.wallTime > 0))
        return 0;
    // With a wall time of 1700000000 s at timestamp 5000, an event at 5000.25 lies a quarter of a
    // second later and gives 1700000000250000 microseconds.
    const double microseconds = (tracked.wallTime + (timestamp - tracked.timestamp)) * 1000000.0;
    // 2^63 is exactly representable; every double below it converts.
    if (!std::isfinite(microseconds) || microseconds <= 0 || microseconds >= 9223372036854775808.0)
        return 0;
    return qint64(microseconds);
}

bool NetworkCapture::isMainFrameDocument(const Tracked& tracked) const
{
    // Before the main frame's id is known, a document of any frame counts as the main one, so the
    // first navigation is not missed while the reply with the frame tree is under way.
    return tracked.type == QLatin1String("Document") && (m_mainFrameId.isEmpty() || tracked.frameId == m_mainFrameId);
}
