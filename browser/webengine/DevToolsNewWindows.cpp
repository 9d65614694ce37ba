/*
 * Has the engine pause new windows at their start and hands those of observed pages to the views
 * that claim them. start() asks the local endpoint for the browser's socket address, connects
 * there and turns on auto-attach; from then on onEvent() sorts the targets that appear. Windows
 * and claims meet under the id of the opening page, and whichever comes first waits in a list with
 * a time limit. The first failure ends this for good: waiting and later claims get the error, and
 * the whenWatching() callbacks still run.
 */
#include "browser/webengine/DevToolsNewWindows.h"

#include "browser/webengine/DevToolsTarget.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <optional>
#include <utility>

Q_LOGGING_CATEGORY(lcNewWindows, "quorvex.browser.webengine.windows")

namespace {

// The engine binds its endpoint a while after start: the same bound as the
// search for a page's target.
constexpr int VersionPollIntervalMs = 50;
// The count includes the first request, so there are 399 pauses of 50 ms, just under 20 s plus the
// time of the requests.
constexpr int VersionPollAttempts = 400;

QString notHeldText(const QString& error)
{
    return QStringLiteral("the engine does not hold new windows for the capture: ") + error;
}

// Takes the entry of that number out of the list, where it still is.
template <typename Entry> std::optional<Entry> takeNumbered(QList<Entry>& entries, quint64 number)
{
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries.at(i).number == number)
            return entries.takeAt(i);
    }
    return std::nullopt;
}

} // namespace

DevToolsNewWindows::DevToolsNewWindows(quint16 port, IsObserved observed, InterfaceTurn interfaceTurn, QObject* parent)
    : QObject(parent), m_port(port), m_observed(std::move(observed)), m_interfaceTurn(std::move(interfaceTurn))
{}

DevToolsNewWindows::~DevToolsNewWindows()
{
    // Deleted here, while the members still exist; QObject would delete the child only after they
    // are gone, too late for a callback that reaches fail().
    delete m_browser;
}

void DevToolsNewWindows::start(QNetworkAccessManager* network)
{
    if (std::exchange(m_started, true))
        return;
    m_network = network;
    askVersion(VersionPollAttempts);
}

void DevToolsNewWindows::askVersion(int attemptsLeft)
{
    if (!m_network)
        return fail(QStringLiteral("the capture stopped"));
    QNetworkReply* reply =
        m_network->get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/json/version").arg(m_port))));
    connect(reply, &QNetworkReply::finished, this, [this, reply, attemptsLeft] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            // Only a failed request is repeated; an answer that cannot be used fails at once
            // below.
            if (attemptsLeft > 1)
                QTimer::singleShot(VersionPollIntervalMs, this, [this, attemptsLeft] { askVersion(attemptsLeft - 1); });
            else
                fail(reply->errorString());
            return;
        }
        const DevToolsTargetList::Browser browser = DevToolsTargetList::browser(reply->readAll());
        if (!browser.error.isEmpty())
            return fail(browser.error);
        attachBrowser(browser.socketUrl);
    });
}

void DevToolsNewWindows::attachBrowser(const QUrl& socketUrl)
{
    m_browser = new DevToolsTarget(QStringLiteral("browser"), socketUrl, this);
    connect(m_browser, &DevToolsTarget::event, this, &DevToolsNewWindows::onEvent);
    connect(m_browser, &DevToolsTarget::closed, this,
            [this] { fail(QStringLiteral("the browser's DevTools connection closed")); });
    connect(m_browser, &DevToolsTarget::opened, this, [this] {
        // waitForDebuggerOnStart pauses new targets until Runtime.runIfWaitingForDebugger is sent,
        // and flatten lets this one connection address each of them by its session id.
        const QJsonObject params{{QStringLiteral("autoAttach"), true},
                                 {QStringLiteral("waitForDebuggerOnStart"), true},
                                 {QStringLiteral("flatten"), true}};
        m_browser->send(QStringLiteral("Target.setAutoAttach"), params,
                        [this](const QJsonObject&, const QString& error) {
                            if (error.isEmpty())
                                watching();
                            else
                                fail(error);
                        });
    });
    // Opened last, so that no signal is missed.
    m_browser->open();
}

void DevToolsNewWindows::whenWatching(std::function<void()> done)
{
    if (m_settled)
        done();
    else
        m_waiters.append(std::move(done));
}

void DevToolsNewWindows::watching()
{
    // Set before the callbacks run, so a whenWatching() call from inside one is answered at once.
    // The list is emptied first, so a fail() after a success calls nobody twice.
    m_settled = true;
    for (const auto& done : std::exchange(m_waiters, {}))
        done();
}

void DevToolsNewWindows::fail(const QString& error)
{
    if (!m_error.isEmpty())
        return;
    // Set before any callback, so a claim() made from inside one is refused instead of queued.
    m_error = error;
    qCWarning(lcNewWindows).noquote() << "New windows of the pages are not held for the capture:" << error;
    m_held.clear();
    const auto claims = std::exchange(m_claims, {});
    for (const QList<Claim>& waiting : claims) {
        for (const Claim& claim : waiting)
            claim.claimed({}, notHeldText(error));
    }
    watching();
}

void DevToolsNewWindows::onEvent(const QString& method, const QJsonObject& params)
{
    if (method == QLatin1String("Target.detachedFromTarget")) {
        forget(params.value(QStringLiteral("sessionId")).toString());
        return;
    }
    if (method != QLatin1String("Target.attachedToTarget"))
        return;
    const DevToolsTargetList::Attached target = DevToolsTargetList::attached(params);
    if (!target.valid())
        return;
    // A window that was open before the engine held new ones is taken late
    // rather than never.
    const bool page = target.type == QLatin1String("page");
    const bool claimed = !m_claims.value(target.openerId).isEmpty();
    if (page && !target.openerId.isEmpty() && (claimed || (m_observed && m_observed(target.openerId)))) {
        hold(target);
    } else if (page && target.openerId.isEmpty() && target.waiting && m_interfaceTurn) {
        // A view's own first page: the one into which the engine opens a link
        // that a menu or a modifier key sends to a new tab, once the view has
        // taken that window over; any other goes on after the turn.
        const QPointer<DevToolsNewWindows> self(this);
        // If the turn comes after this object is gone, self is null and nothing is touched.
        m_interfaceTurn([self, target] {
            if (self && !self->takeOldestClaim(target))
                self->resume(target.sessionId);
        });
    } else if (target.waiting) {
        // Nobody will claim this one, and left alone it would stay paused.
        resume(target.sessionId);
    }
}

bool DevToolsNewWindows::takeOldestClaim(const DevToolsTargetList::Attached& target)
{
    // The target names no opener, so the claims of all openers compete. Each list is in number
    // order, so comparing the first entries is enough: with 4 and 7 under one opener and 5 under
    // another, 4 wins.
    QList<Claim>* oldest = nullptr;
    for (QList<Claim>& claims : m_claims) {
        if (!claims.isEmpty() && (!oldest || claims.first().number < oldest->first().number))
            oldest = &claims;
    }
    if (!oldest)
        return false;
    // Removed before the callback, so its timer finds nothing and the callback may claim again.
    const Claim claim = oldest->takeFirst();
    claim.claimed(target, {});
    return true;
}

void DevToolsNewWindows::hold(const DevToolsTargetList::Attached& target)
{
    QList<Claim>& claims = m_claims[target.openerId];
    if (!claims.isEmpty()) {
        const Claim claim = claims.takeFirst();
        claim.claimed(target, {});
        return;
    }
    // Windows and claims draw from one counter. The timer looks the number up instead of keeping a
    // position, because earlier entries may have left the list by then.
    const quint64 number = m_nextNumber++;
    m_held[target.openerId].append({target, number});
    QTimer::singleShot(HoldMs, this, [this, opener = target.openerId, number] {
        const std::optional<Held> left = takeNumbered(m_held[opener], number);
        if (!left)
            return;
        qCWarning(lcNewWindows) << "A new window of an observed page was taken over by no view in time; it goes "
                                   "on unobserved";
        if (left->target.waiting)
            resume(left->target.sessionId);
    });
}

void DevToolsNewWindows::claim(const QString& openerId, Claimed claimed)
{
    if (!m_error.isEmpty()) {
        claimed({}, notHeldText(m_error));
        return;
    }
    QList<Held>& held = m_held[openerId];
    if (!held.isEmpty()) {
        // A waiting window is handed over still paused. No resume is sent from here, so that falls
        // to the claimer.
        claimed(held.takeFirst().target, {});
        return;
    }
    const quint64 number = m_nextNumber++;
    m_claims[openerId].append({std::move(claimed), number});
    QTimer::singleShot(ClaimWaitMs, this, [this, openerId, number] {
        if (const std::optional<Claim> late = takeNumbered(m_claims[openerId], number))
            late->claimed({}, QStringLiteral("the new window's DevTools target did not appear"));
    });
}

void DevToolsNewWindows::resume(const QString& sessionId)
{
    if (m_browser && m_browser->isOpen())
        m_browser->sendToSession(sessionId, QStringLiteral("Runtime.runIfWaitingForDebugger"));
}

void DevToolsNewWindows::forget(const QString& sessionId)
{
    // The session is gone, so a later claim must not get it. All openers are searched because only
    // the session id is passed in.
    for (QList<Held>& held : m_held) {
        held.removeIf([&sessionId](const Held& entry) { return entry.target.sessionId == sessionId; });
    }
}
