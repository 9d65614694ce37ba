/*
 * Chooses the loopback port of the engine's DevTools endpoint and observes the traffic of attached
 * pages through it. WebEngineLayer keeps the page table and emits the page signals;
 * DevToolsSession does the network work on a second thread. Calls are posted to the session and
 * its signals come back queued, both naming pages by number, since a page may be gone when they
 * arrive. prepareEngineStart() has to run before the engine starts and before the first page is
 * attached. A page's target is found by a marker address the page loads, or through its opener
 * when it takes over a new window.
 */
#include "browser/webengine/WebEngineLayer.h"

#include "browser/webengine/DevToolsNewWindows.h"
#include "browser/webengine/DevToolsTarget.h"
#include "browser/webengine/DevToolsTargetList.h"
#include "browser/webengine/WebEngineUrlRequestInterceptor.h"
#include "core/library/SessionVariables.h"
#include "core/records/SessionEnvironment.h"
#include "core/services/ServiceSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QSet>
#include <QTcpServer>
#include <QTimer>
#include <QWebEnginePage>

#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcWebEngineLayer, "quorvex.browser.webengine")

namespace {

// Read from the capture thread without a lock, so prepareEngineStart() has to have set it before a
// page is attached. 0 means that no port was found.
quint16 g_debuggingPort = 0;
WebEngineLayer* g_layer = nullptr;

constexpr int kTargetPollIntervalMs = 50;
// Counts the pauses between requests only; the time the requests themselves take comes on top.
constexpr int kTargetPollAttempts = 400; // 20 s
constexpr int DefaultCloseBodyWaitMs = 5000;

// markerUrl() builds with this prefix and withoutMarker() recognises it. As a fragment of
// about:blank it gives each page its own address while the page stays empty.
const QLatin1String LayerMarkerPrefix("about:blank#quorvex-target-");

// Page keys count from 1 in every process: the token keeps a marker of this
// process from matching a page of another engine answering on the same port.
const QString& processMarkerToken()
{
    // Made on first use and then fixed: the layer's thread sets the marker and the capture thread
    // searches for it, and both must build the same text. Token 1f and key 7 give an address that
    // ends in "1f-7".
    static const QString token = QString::number(QRandomGenerator::system()->generate64(), 16);
    return token;
}

QString markerUrl(quint64 pageKey)
{
    return LayerMarkerPrefix + processMarkerToken() + QLatin1Char('-') + QString::number(pageKey);
}

// Holds the port for this process's life, machine-wide, against every other
// program of this kind choosing it before the engine has bound it: an abstract
// local socket named after the port goes with the process.
bool reservePort(quint16 port)
{
    // Close-on-exec keeps the socket out of programs started from here; one that inherited it
    // would hold the reservation after this process has ended.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = "quorvex-devtools-port-" + QByteArray::number(port);
    // The first byte of sun_path stays zero, which puts the name in Linux's abstract namespace: no
    // file is made, and none is left behind. The name has 22 characters and at most 5 digits, well
    // within sun_path.
    std::memcpy(address.sun_path + 1, name.constData(), size_t(name.size()));
    // In an abstract name every byte within the length counts, so the length ends with the last
    // digit. Port 21000 gives 27 characters, and with the leading zero byte 28 after the offset.
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    // Fails when another process, or an earlier attempt of this one, still holds the name; the
    // caller then tries another port.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        ::close(fd);
        return false;
    }
    // One reservation is kept at a time. The earlier socket is closed only once the new one is
    // bound, as when a reserved port turned out to be in use and the search went on.
    static int held = -1;
    if (held >= 0)
        ::close(held);
    held = fd;
    return true;
}

} // namespace

// The capture thread's side: finds targets over http://127.0.0.1:<port>/json
// and keeps one DevToolsTarget and NetworkCapture per page.
class DevToolsSession : public QObject
{
    Q_OBJECT
public:
    // The layer is kept as a plain pointer and not made the parent, because an object with a
    // parent cannot be moved to another thread.
    explicit DevToolsSession(WebEngineLayer* layer) : m_layer(layer) {}

    void attach(quint64 pageKey, const QString& profileStorageName, std::shared_ptr<InterceptorSlot> slot,
                std::shared_ptr<CaptureIds> ids)
    {
        startNetwork();
        poll(pageKey, profileStorageName, std::move(slot), std::move(ids), kTargetPollAttempts);
    }

    // The page of `pageKey` took over a window that the page of `openerKey`
    // asked for: its target is the engine's new page of that opener, held
    // before its first request. A marker target found for the key before is
    // not the page's any more.
    void attachNewWindow(quint64 pageKey, quint64 openerKey, const QString& profile,
                         std::shared_ptr<InterceptorSlot> slot, std::shared_ptr<CaptureIds> ids)
    {
        startNetwork();
        // A view may take the window over itself: its opener's id first.
        const DevToolsTarget* opener = m_targets.value(openerKey);
        const QString openerId = opener ? opener->targetId() : QString();
        // From here on a marker search under way for this key ends at its next check, so it cannot
        // put the marker's target in place of the window's.
        m_newWindowKeys.insert(pageKey);
        dropTarget(pageKey);
        if (openerId.isEmpty()) {
            emit attachFailed(pageKey, QStringLiteral("the page that opened the window is not observed"));
            return;
        }
        m_windows->claim(openerId, [=, this](const DevToolsTargetList::Attached& window, const QString& error) {
            if (!m_network)
                return; // stopped
            const QUrl socket = DevToolsTargetList::pageSocketUrl(WebEngineLayer::debuggingPort(), window.targetId);
            if (!error.isEmpty() || socket.isEmpty()) {
                // A window the engine holds has to be let go even though it will not be observed;
                // otherwise it would stay held.
                if (window.waiting)
                    m_windows->resume(window.sessionId);
                emit attachFailed(pageKey, error.isEmpty() ? QStringLiteral("no page socket") : error);
                return;
            }
            // Filled in like a match from the target list, so that open() serves both ways of
            // finding a page.
            DevToolsTargetList::Found found;
            found.present = true;
            found.id = window.targetId;
            found.socketUrl = socket;
            open(pageKey, profile, found, slot, ids, window.waiting ? window.sessionId : QString());
        });
    }

    void stopAll()
    {
        // Captures are stopped while their targets still exist. m_network set to null at the end
        // is the sign by which pending polls and claims see that the session has stopped.
        for (NetworkCapture* capture : std::as_const(m_captures))
            capture->stop();
        qDeleteAll(m_targets);
        m_targets.clear();
        m_captures.clear();
        // Deleted before m_network, which it was started with.
        delete m_windows;
        m_windows = nullptr;
        delete m_network;
        m_network = nullptr;
    }

    // `allRead` comes once every capture has no body being read any more.
    void whenBodiesRead(const std::function<void()>& allRead)
    {
        // Starts at 1 for this method itself. A capture with nothing to read may answer at once,
        // and without that extra count the first such answer would reach 0 while others are still
        // to be asked.
        auto left = std::make_shared<int>(1);
        const auto one = [left, allRead] {
            if (--*left == 0)
                allRead();
        };
        for (NetworkCapture* capture : std::as_const(m_captures)) {
            ++*left;
            capture->whenBodiesRead(one);
        }
        // Takes off the starting 1: `allRead` runs here when there are no captures or when all of
        // them have answered already.
        one();
    }

    // `cut` comes once every capture has cut what it was loading, with their sum.
    void cutLoading(int readWaitMs, const std::function<void(int cut)>& cut)
    {
        struct Sum
        {
            // Starts at 1 for the same reason as in whenBodiesRead(): the sum must not be reported
            // before the last capture was asked.
            int left = 1;
            int count = 0;
        };
        auto sum = std::make_shared<Sum>();
        const auto one = [sum, cut](int count) {
            sum->count += count;
            if (--sum->left == 0)
                cut(sum->count);
        };
        for (NetworkCapture* capture : std::as_const(m_captures)) {
            ++sum->left;
            capture->cutLoading(readWaitMs, one);
        }
        // Takes off the starting 1 and adds nothing, so `cut` gets 0 at once when there are no
        // captures. Two captures that cut 2 and 3 loads give 5.
        one(0);
    }

    // Null for a key without a target: not found yet, dropped, or closed.
    DevToolsTarget* targetOf(quint64 pageKey) const { return m_targets.value(pageKey); }

    // Any open target of the profile will do, because its pages share one set of cookies. The
    // tables are hashes, so which target is taken is not fixed.
    DevToolsTarget* targetOfProfile(const QString& profileStorageName) const
    {
        for (auto it = m_targets.begin(); it != m_targets.end(); ++it) {
            if (m_profiles.value(it.key()) == profileStorageName && it.value()->isOpen())
                return it.value();
        }
        return nullptr;
    }

    // Touched on the capture thread only, hence no lock; cancelHtmlSnapshot() posts its insertion
    // here. A number is taken out again by the request that finds itself cancelled.
    QSet<quint64> cancelledSnapshots;

signals:
    // Emitted on the capture thread and received on the layer's, so a page may be destroyed in
    // between; the receivers look its key up again.
    void attached(quint64 pageKey);
    void attachFailed(quint64 pageKey, const QString& error);
    void documentTls(quint64 pageKey, const QUrl& url, const QVariantMap& tlsInfo);
    void documentStarted(quint64 pageKey, const QUrl& url, bool byScript);
    void viewerDocument(quint64 pageKey, const QUrl& url, const QByteArray& body, const QString& error);
    void captureLost(quint64 pageKey);

private:
    // Called by both ways of attaching and does its work once. The objects are made here and not
    // in the constructor, which runs before the session has moved to the capture thread where they
    // have to live.
    void startNetwork()
    {
        if (m_network)
            return;
        m_network = new QNetworkAccessManager(this);
        // The endpoint is on this machine's loopback; a proxy set for the whole application must
        // not get these requests.
        m_network->setProxy(QNetworkProxy::NoProxy);
        m_windows = new DevToolsNewWindows(
            WebEngineLayer::debuggingPort(),
            [this](const QString& targetId) {
                // Tells the window watcher whether a target is one of the observed pages.
                for (const DevToolsTarget* target : std::as_const(m_targets)) {
                    if (target->targetId() == targetId)
                        return true;
                }
                return false;
            },
            // The session lives as long as the layer, on whose thread the turn runs.
            [this](std::function<void()> then) {
                // Goes over to the layer's thread and back, so that calls posted to the layer
                // earlier are done before `then` runs on the capture thread.
                QMetaObject::invokeMethod(
                    m_layer, [session = this, then = std::move(then)] { QMetaObject::invokeMethod(session, then); });
            },
            this);
        m_windows->start(m_network);
    }

    // Leaves the page's target without a word: it is not the page's any more.
    void dropTarget(quint64 pageKey)
    {
        m_profiles.remove(pageKey);
        if (NetworkCapture* capture = m_captures.take(pageKey)) {
            capture->disconnect(this);
            capture->stop();
        }
        if (DevToolsTarget* target = m_targets.take(pageKey)) {
            // Disconnected before it goes, or its end would be reported as a failed attach or a
            // lost capture for a key that is about to get another target.
            target->disconnect(this);
            target->deleteLater();
        }
    }

    // A page target shows up in the list once its marker address has committed.
    // Targets are matched by that marker only: DevTools ids and list order say
    // nothing about which Qt page a target belongs to.
    void poll(quint64 pageKey, const QString& profile, std::shared_ptr<InterceptorSlot> slot,
              std::shared_ptr<CaptureIds> ids, int attemptsLeft)
    {
        if (!m_network || m_newWindowKeys.contains(pageKey))
            return; // stopped, or the page took over a window
        QNetworkRequest request(
            QUrl(QStringLiteral("http://127.0.0.1:%1/json/list").arg(WebEngineLayer::debuggingPort())));
        QNetworkReply* reply = m_network->get(request);
        connect(reply, &QNetworkReply::finished, this, [=, this] {
            reply->deleteLater();
            // Checked again because the page may have taken over a window while the request was
            // under way.
            if (m_newWindowKeys.contains(pageKey))
                return;
            // A failed request, for instance while the engine does not listen yet, normally holds
            // no match and so just uses up one attempt.
            const DevToolsTargetList::Found found = DevToolsTargetList::find(reply->readAll(), markerUrl(pageKey));
            if (found.present) {
                // A target that is listed but cannot be used ends the search; further attempts are
                // made only while it is absent.
                if (!found.error.isEmpty())
                    emit attachFailed(pageKey, found.error);
                else
                    open(pageKey, profile, found, slot, ids);
                return;
            }
            // The last attempt runs with 1 left. Its own network error is reported if there is
            // one, which tells an endpoint that does not answer from a page that is not listed.
            if (attemptsLeft <= 1) {
                emit attachFailed(pageKey, reply->error() != QNetworkReply::NoError
                                               ? reply->errorString()
                                               : QStringLiteral("the page's DevTools target did not appear"));
                return;
            }
            QTimer::singleShot(kTargetPollIntervalMs, this,
                               [=, this] { poll(pageKey, profile, slot, ids, attemptsLeft - 1); });
        });
    }

    // A held target (`heldSession`) goes on once its traffic is observed, or
    // once its connection failed.
    void open(quint64 pageKey, const QString& profile, const DevToolsTargetList::Found& target,
              std::shared_ptr<InterceptorSlot> slot, std::shared_ptr<CaptureIds> ids, const QString& heldSession = {})
    {
        auto* devTools = new DevToolsTarget(target.id, target.socketUrl, this);
        // Nothing in this class deletes a capture: it is created with devTools as its parent and
        // goes when the target is deleted.
        auto* capture =
            new NetworkCapture(devTools, profile, qint64(pageKey), std::move(slot), std::move(ids), devTools);
        m_targets.insert(pageKey, devTools);
        m_captures.insert(pageKey, capture);
        m_profiles.insert(pageKey, profile);
        // The capture is told whether the engine holds the page, since a held page runs on only
        // after release() below.
        connect(devTools, &DevToolsTarget::opened, capture,
                [capture, held = !heldSession.isEmpty()] { capture->start(held); });
        // Both handlers below have their own copy of this function, and a connection may become
        // ready and close later. The shared flag lets the window go on once only. For a page found
        // by its marker heldSession is empty and nothing happens.
        const auto release = [this, heldSession, released = std::make_shared<bool>(false)] {
            if (!heldSession.isEmpty() && !std::exchange(*released, true) && m_windows)
                m_windows->resume(heldSession);
        };
        // A connection that ends before the capture is ready fails the attach:
        // the page waits for the attach's end before it navigates.
        auto ready = std::make_shared<bool>(false);
        // Exactly one report follows from a close: captureLost if the traffic was being observed,
        // attachFailed if not. The held window is let go first in either case.
        connect(devTools, &DevToolsTarget::closed, this, [this, pageKey, release, ready] {
            release();
            if (*ready)
                emit captureLost(pageKey);
            else
                emit attachFailed(pageKey, QStringLiteral("the connection to the page's DevTools target closed "
                                                          "before its traffic was observed"));
            m_profiles.remove(pageKey);
            if (NetworkCapture* closed = m_captures.take(pageKey))
                closed->stop();
            // Deleted later and not here, because this runs inside the target's own `closed`
            // signal.
            if (DevToolsTarget* target = m_targets.take(pageKey))
                target->deleteLater();
        });
        // Once attached, a page may open windows: the engine holds them by then.
        connect(capture, &NetworkCapture::ready, this, [this, pageKey, release, ready] {
            *ready = true;
            release();
            if (!m_windows)
                return; // stopped
            // `attached` needs two things: the capture is ready and new windows are being watched.
            // The second may come later, when the session may be gone, hence the guard.
            m_windows->whenWatching([this, pageKey, guard = QPointer<DevToolsSession>(this)] {
                if (guard)
                    emit attached(pageKey);
            });
        });
        connect(capture, &NetworkCapture::documentTls, this,
                [this, pageKey](const QUrl& url, const QVariantMap& tls) { emit documentTls(pageKey, url, tls); });
        connect(capture, &NetworkCapture::documentStarted, this,
                [this, pageKey](const QUrl& url, bool byScript) { emit documentStarted(pageKey, url, byScript); });
        connect(capture, &NetworkCapture::viewerDocument, this,
                [this, pageKey](const QUrl& url, const QByteArray& body, const QString& error) {
                    emit viewerDocument(pageKey, url, body, error);
                });
        connect(capture, &NetworkCapture::setCookieLines, this, [this, profile](const QUrl&, const QStringList& lines) {
            // Runs on the capture thread but writes into a table of the layer, which
            // sawSetCookieHeader() reads from other threads.
            QMutexLocker locker(&m_layer->m_mutex);
            QSet<QByteArray>& names = m_layer->m_setCookieNames[profile];
            // Keeps the text before the first "=": "sid=a=b; Path=/" gives "sid".
            for (const QString& line : lines)
                names.insert(line.section(QLatin1Char('='), 0, 0).trimmed().toUtf8());
        });
        // Comes last, so that the handlers above are in place before the connection can report
        // anything.
        devTools->open();
    }

    // Outlives the session's work: the layer's destructor waits for the capture thread to end.
    WebEngineLayer* m_layer;
    QNetworkAccessManager* m_network = nullptr;
    // Targets, captures and profiles share the page key. open() fills the three together, and a
    // dropped or closed target leaves all three, which targetOfProfile() relies on.
    QHash<quint64, DevToolsTarget*> m_targets;
    QHash<quint64, NetworkCapture*> m_captures;
    QHash<quint64, QString> m_profiles;
    DevToolsNewWindows* m_windows = nullptr;
    // Pages that took over a window: their targets are not found by marker.
    QSet<quint64> m_newWindowKeys;
};

// The engine binds the port seconds after it was chosen. A port of the
// ephemeral range may meanwhile become the source port of any outgoing
// connection of the machine, so the port is chosen below that range; another
// engine starting meanwhile skips it by its reservation.
static quint16 freeLoopbackPortBelowEphemeralRange()
{
    // Used when the system's range cannot be read or starts too low to leave room beneath it.
    int ephemeralStart = 32768;
    QFile range(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
    if (range.open(QIODevice::ReadOnly)) {
        // The file holds two numbers parted by white space; simplified() turns that into one
        // space, so "32768 60999" gives 32768. Unreadable text gives 0 and keeps the default.
        const int first = QString::fromLatin1(range.readAll()).simplified().section(QLatin1Char(' '), 0, 0).toInt();
        if (first > 2048)
            ephemeralStart = first;
    }
    // With a start of 32768 candidates run from 20768 to 32767. A start of 10000 would give a
    // negative lower end, so ports from 1024 to 9999 are tried; ports below 1024 are left out as
    // privileged.
    const int lowest = qMax(1024, ephemeralStart - 12000);
    for (int attempt = 0; attempt < 64; ++attempt) {
        const quint16 candidate = quint16(lowest + QRandomGenerator::global()->bounded(ephemeralStart - lowest));
        if (!reservePort(candidate))
            continue;
        // The reservation only keeps out programs that make one too, so a trial listen finds any
        // other user of the port. The probe closes on return and leaves the port free for the
        // engine.
        QTcpServer probe;
        if (probe.listen(QHostAddress::LocalHost, candidate))
            return candidate;
    }
    // Last resort after 64 failed attempts: the system picks a free port itself. 0 is returned if
    // even that fails.
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

// The engine passes a large response body through several buffers of its size,
// each new memory; with the C library's large blocks on transparent huge pages
// these take one page fault per 2 MiB instead of per 4 KiB, which on virtual
// machines is most of the time a body of 100 MB takes. Processes read this at
// their start (whoever starts the browser sets it for the browser's own
// process); a choice already made in the environment is kept.
static void preferHugePagesInNewProcesses()
{
    const QString name = QLatin1String(EngineVariables::MemoryTunables);
    // Holds just this one variable. A value already set goes in first, so that
    // addEngineMemoryTunable() sees it, and the result is written back for processes started
    // later.
    QProcessEnvironment environment;
    if (qEnvironmentVariableIsSet(EngineVariables::MemoryTunables))
        environment.insert(name, qEnvironmentVariable(EngineVariables::MemoryTunables));
    SessionEnvironment::addEngineMemoryTunable(environment);
    qputenv(EngineVariables::MemoryTunables, environment.value(name).toLocal8Bit());
}

quint16 WebEngineLayer::prepareEngineStart()
{
    // Both this and the port reach the engine through environment variables, so they have to be
    // set before its processes start.
    preferHugePagesInNewProcesses();
    g_debuggingPort = freeLoopbackPortBelowEphemeralRange();
    // Without a port the variable is left alone, and the caller learns of it by the 0.
    if (g_debuggingPort == 0) {
        qCWarning(lcWebEngineLayer) << "No free loopback port for the web engine's DevTools endpoint";
        return 0;
    }
    qputenv(EngineVariables::RemoteDebugging, QByteArray("127.0.0.1:") + QByteArray::number(g_debuggingPort));
    return g_debuggingPort;
}

quint16 WebEngineLayer::debuggingPort()
{
    return g_debuggingPort;
}

WebEngineLayer* WebEngineLayer::instance()
{
    if (!g_layer) {
        g_layer = new WebEngineLayer();
        // Registered together with the creation, so that the capture thread is stopped when the
        // application object goes.
        qAddPostRoutine(&WebEngineLayer::shutdown);
    }
    return g_layer;
}

WebEngineLayer* WebEngineLayer::existing()
{
    return g_layer;
}

void WebEngineLayer::shutdown()
{
    // The pointer is cleared before the deletion, so existing() gives null while the layer is
    // being taken down.
    delete std::exchange(g_layer, nullptr);
}

WebEngineLayer::WebEngineLayer(QObject* parent) : QObject(parent), m_ids(std::make_shared<CaptureIds>())
{
    m_thread.setObjectName(QStringLiteral("quorvex-webengine-capture"));
    m_session = new DevToolsSession(this);
    m_session->moveToThread(&m_thread);
    // The session belongs to the capture thread, so it is deleted there, as the thread finishes.
    connect(&m_thread, &QThread::finished, m_session, &QObject::deleteLater);
    connect(m_session, &DevToolsSession::attached, this, [this](quint64 key) {
        QObject* page = nullptr;
        {
            // The lock ends before the signal is emitted, so a receiver may call methods that take
            // it, such as isAttached() or tlsInfo(). The handlers below keep to the same order.
            QMutexLocker locker(&m_mutex);
            auto it = m_pages.find(key);
            if (it == m_pages.end())
                return;
            it->attached = true;
            page = it->object;
        }
        if (page)
            emit pageAttached(page);
    });
    connect(m_session, &DevToolsSession::attachFailed, this, [this](quint64 key, const QString& error) {
        QObject* page = nullptr;
        {
            QMutexLocker locker(&m_mutex);
            page = m_pages.value(key).object;
        }
        // Logged even if the page is gone by now; only the signal needs the page.
        qCWarning(lcWebEngineLayer) << "Page could not be attached for capture:" << error;
        if (page)
            emit pageAttachFailed(page, error);
    });
    connect(m_session, &DevToolsSession::documentTls, this,
            [this](quint64 key, const QUrl& url, const QVariantMap& tls) {
                QObject* page = nullptr;
                {
                    QMutexLocker locker(&m_mutex);
                    auto it = m_pages.find(key);
                    if (it == m_pages.end())
                        return;
                    // Stored without the fragment, since "/x#top" and "/x" are the same document;
                    // the readers strip it as well.
                    it->tls.insert(url.adjusted(QUrl::RemoveFragment), tls);
                    page = it->object;
                }
                if (page)
                    emit documentTls(page, url, tls);
            });
    connect(m_session, &DevToolsSession::captureLost, this,
            [this](quint64 key) {
                QObject* page = nullptr;
                {
                    QMutexLocker locker(&m_mutex);
                    auto it = m_pages.find(key);
                    if (it == m_pages.end())
                        return;
                    // The entry stays, so the page keeps its key and the TLS data already
                    // gathered; only hasAttachedPage() and isAttached() change their answer.
                    it->attached = false;
                    page = it->object;
                }
                if (page) {
                    qCWarning(lcWebEngineLayer)
                        << "The DevTools connection of a page closed: its traffic is no longer captured";
                    emit pageCaptureLost(page);
                }
            });
    connect(m_session, &DevToolsSession::documentStarted, this, [this](quint64 key, const QUrl& url, bool byScript) {
        QObject* page = nullptr;
        {
            QMutexLocker locker(&m_mutex);
            auto it = m_pages.find(key);
            if (it == m_pages.end())
                return;
            const QUrl document = url.adjusted(QUrl::RemoveFragment);
            // A new load of the same address must not be answered with the certificate data or the
            // body of the load before it. Data of other addresses is left as it is.
            it->tls.remove(document);
            if (it->viewerDocument && it->viewerDocument->url == document)
                it->viewerDocument.reset();
            page = it->object;
        }
        if (page)
            emit documentStarted(page, url, byScript);
    });
    connect(m_session, &DevToolsSession::viewerDocument, this,
            [this](quint64 key, const QUrl& url, const QByteArray& body, const QString& error) {
                QMutexLocker locker(&m_mutex);
                auto it = m_pages.find(key);
                // Keeps the latest document only and emits nothing; it is fetched by
                // viewerDocument().
                if (it != m_pages.end())
                    it->viewerDocument = ViewerDocument{url.adjusted(QUrl::RemoveFragment), body, error};
            });
    m_thread.start();
}

WebEngineLayer::~WebEngineLayer()
{
    // Blocks until the session has deleted its network objects on the thread they live on; only
    // then is the event loop ended. The destructor must therefore not run on the capture thread,
    // which would wait for itself.
    QMetaObject::invokeMethod(
        m_session, [this] { m_session->stopAll(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

std::shared_ptr<InterceptorSlot> WebEngineLayer::slotFor(const QString& profileStorageName)
{
    QMutexLocker locker(&m_mutex);
    // Creates the slot on first request, whoever asks. The session gets the same shared slot, so
    // an interceptor set before or after a page is attached ends up in one place.
    std::shared_ptr<InterceptorSlot>& slot = m_slots[profileStorageName];
    if (!slot)
        slot = std::make_shared<InterceptorSlot>();
    return slot;
}

void WebEngineLayer::setUrlRequestInterceptor(const QString& profileStorageName,
                                              WebEngineUrlRequestInterceptor* interceptor)
{
    std::shared_ptr<InterceptorSlot> slot = slotFor(profileStorageName);
    // Waits until every holder of the slot's lock has let go, so the interceptor is not exchanged
    // while one of them is using it.
    QWriteLocker locker(&slot->lock);
    slot->interceptor = interceptor;
}

quint64 WebEngineLayer::registerPage(QObject* page, const QString& profileStorageName)
{
    quint64 key = 0;
    {
        QMutexLocker locker(&m_mutex);
        // Keys are not used again, so a late signal for a destroyed page finds no entry instead of
        // another page's.
        key = m_nextPageKey++;
        Page entry;
        entry.object = page;
        entry.profileStorageName = profileStorageName;
        m_pages.insert(key, entry);
    }
    connect(page, &QObject::destroyed, this, [this, key] {
        QMutexLocker locker(&m_mutex);
        m_pages.remove(key);
    });
    return key;
}

void WebEngineLayer::attachPage(QObject* page, const QString& profileStorageName)
{
    if (!page)
        return;
    const quint64 key = registerPage(page, profileStorageName);
    const QUrl marker(markerUrl(key));
    // A page that is not a QWebEnginePage takes the marker through its `url` property, set by
    // name.
    if (auto* webPage = qobject_cast<QWebEnginePage*>(page))
        webPage->setUrl(marker);
    else
        page->setProperty("url", marker);
    std::shared_ptr<InterceptorSlot> slot = slotFor(profileStorageName);
    // Everything is captured by value, and the page goes along as its key only: the session must
    // not touch an object of another thread.
    QMetaObject::invokeMethod(m_session, [this, key, profileStorageName, slot, ids = m_ids] {
        m_session->attach(key, profileStorageName, slot, ids);
    });
}

void WebEngineLayer::attachNewWindow(QObject* page, QObject* opener, const QString& profileStorageName)
{
    if (!page)
        return;
    // A page already known keeps its key. Registering it again would give it two entries, and
    // keyOf() could return either.
    quint64 key = keyOf(page);
    if (key) {
        QMutexLocker locker(&m_mutex);
        Page& entry = m_pages[key];
        // What was recorded belongs to the target the page had before; the page counts as
        // unattached until the new one reports.
        entry.attached = false;
        entry.profileStorageName = profileStorageName;
        entry.tls.clear();
        entry.viewerDocument.reset();
    } else {
        key = registerPage(page, profileStorageName);
    }
    // An opener that is not registered gives 0, for which the session has no target; the attach
    // then ends in pageAttachFailed.
    const quint64 openerKey = keyOf(opener);
    std::shared_ptr<InterceptorSlot> slot = slotFor(profileStorageName);
    QMetaObject::invokeMethod(m_session, [this, key, openerKey, profileStorageName, slot, ids = m_ids] {
        m_session->attachNewWindow(key, openerKey, profileStorageName, slot, ids);
    });
}

QString WebEngineLayer::withoutMarker(const QString& text)
{
    if (!text.startsWith(LayerMarkerPrefix))
        return text;
    // "<token>-<key>", or "<key>" as markers were before they had a token.
    const QString rest = text.mid(LayerMarkerPrefix.size());
    const qsizetype dash = rest.indexOf(QLatin1Char('-'));
    // Both parts have to parse: "1f-7" is hexadecimal 1f and decimal 7, while "7" alone has no
    // token to check. "-7" or "xyz-7" is no marker, and the text comes back unchanged.
    bool token = dash < 0;
    if (dash > 0)
        rest.left(dash).toULongLong(&token, 16);
    bool key = false;
    // Without a dash indexOf() gave -1, so this starts at 0 and reads the whole rest.
    rest.mid(dash + 1).toULongLong(&key);
    return token && key ? QStringLiteral("about:blank") : text;
}

// Searches the table by address without using the object, and gives 0 for an unregistered page.
quint64 WebEngineLayer::keyOf(QObject* page) const
{
    QMutexLocker locker(&m_mutex);
    for (auto it = m_pages.begin(); it != m_pages.end(); ++it) {
        if (it->object == page)
            return it.key();
    }
    return 0;
}

bool WebEngineLayer::isAttached(QObject* page) const
{
    // keyOf() takes m_mutex itself, so it is called before the lock here; the methods below do the
    // same. The page may be removed in between, and then the lookup gives a default entry.
    const quint64 key = keyOf(page);
    QMutexLocker locker(&m_mutex);
    return key && m_pages.value(key).attached;
}

bool WebEngineLayer::hasAttachedPage(const QString& profileStorageName) const
{
    QMutexLocker locker(&m_mutex);
    for (const Page& page : m_pages) {
        if (page.attached && page.object && page.profileStorageName == profileStorageName)
            return true;
    }
    return false;
}

QVariantMap WebEngineLayer::tlsInfo(QObject* page, const QUrl& url) const
{
    const quint64 key = keyOf(page);
    QMutexLocker locker(&m_mutex);
    // An unknown page and an address without recorded data both give an empty map.
    return m_pages.value(key).tls.value(url.adjusted(QUrl::RemoveFragment));
}

void WebEngineLayer::whenTlsInfo(QObject* page, const QUrl& url, int timeoutMs,
                                 std::function<void(const QVariantMap&)> callback)
{
    // Data already there is handed over at once, before this method returns; otherwise the
    // callback comes later.
    const QVariantMap known = tlsInfo(page, url);
    if (!known.isEmpty()) {
        callback(known);
        return;
    }
    // Carries the connection and the timer together: deleting it ends both. As a child of the
    // layer it also goes with the layer, and the callback is then not called.
    auto* waiter = new QObject(this);
    auto done = std::make_shared<bool>(false);
    auto finish = [waiter, done, callback](const QVariantMap& tls) {
        // deleteLater() leaves the waiter alive until the event loop runs again, so a second
        // signal or the timer could still get here; the flag lets the first one through only.
        if (std::exchange(*done, true))
            return;
        waiter->deleteLater();
        callback(tls);
    };
    const QUrl wanted = url.adjusted(QUrl::RemoveFragment);
    connect(this, &WebEngineLayer::documentTls, waiter,
            [page, wanted, finish](QObject* from, const QUrl& loaded, const QVariantMap& tls) {
                if (from == page && loaded.adjusted(QUrl::RemoveFragment) == wanted)
                    finish(tls);
            });
    // An empty map tells the callback that the time ran out.
    QTimer::singleShot(timeoutMs, waiter, [finish] { finish({}); });
}

bool WebEngineLayer::viewerDocument(QObject* page, const QUrl& url, ViewerDocument* document) const
{
    const quint64 key = keyOf(page);
    QMutexLocker locker(&m_mutex);
    const auto it = m_pages.constFind(key);
    // Another address than the stored one counts as no document, and *document is then left
    // untouched.
    if (it == m_pages.cend() || !it->viewerDocument || it->viewerDocument->url != url.adjusted(QUrl::RemoveFragment))
        return false;
    *document = *it->viewerDocument;
    return true;
}

void WebEngineLayer::getAllCookies(const QString& profileStorageName, CookieListCallback callback)
{
    QMetaObject::invokeMethod(m_session, [this, profileStorageName, callback = std::move(callback)] {
        // Runs on the capture thread, so `callback` is called there and not on the caller's
        // thread.
        DevToolsTarget* target = m_session->targetOfProfile(profileStorageName);
        if (!target) {
            callback({}, false);
            return;
        }
        target->send(QStringLiteral("Network.getAllCookies"), {},
                     [callback](const QJsonObject& result, const QString& error) {
                         callback(result.value(QStringLiteral("cookies")).toArray(), error.isEmpty());
                     });
    });
}

quint64 WebEngineLayer::fetchHtmlSnapshot(QObject* page, HtmlSnapshotCallback callback)
{
    const quint64 key = keyOf(page);
    if (!key || !callback)
        return 0;
    // Starts at 1 because 0 is the answer for "no request made"; being atomic, it gives distinct
    // numbers whichever thread asks.
    static std::atomic<quint64> nextRequest{1};
    const quint64 requestNumber = nextRequest.fetch_add(1);
    QMetaObject::invokeMethod(m_session, [this, key, requestNumber, callback = std::move(callback)] {
        DevToolsTarget* target = m_session->targetOf(key);
        if (m_session->cancelledSnapshots.remove(requestNumber))
            return;
        if (!target) {
            callback({}, QStringLiteral("the page is not attached"));
            return;
        }
        // A document without a root element gives an empty text instead of a script exception.
        const QJsonObject params{{QStringLiteral("expression"), QStringLiteral("document.documentElement ? "
                                                                               "document.documentElement.outerHTML : "
                                                                               "''")},
                                 {QStringLiteral("returnByValue"), true}};
        // The answer may come after the session has gone; the callback is then left out.
        QPointer<DevToolsSession> session(m_session);
        target->send(
            QStringLiteral("Runtime.evaluate"), params,
            [session, requestNumber, callback](const QJsonObject& result, const QString& error) {
                // A snapshot cancelled while the page was answering ends here without a callback,
                // and its number is taken out of the set.
                if (!session || session->cancelledSnapshots.remove(requestNumber))
                    return;
                const QJsonObject exception = result.value(QStringLiteral("exceptionDetails")).toObject();
                // The request itself may fail, or the script may throw within a request that
                // succeeded; both end in an error text and no snapshot.
                if (!error.isEmpty() || !exception.isEmpty()) {
                    callback({}, error.isEmpty() ? exception.value(QStringLiteral("text")).toString() : error);
                    return;
                }
                callback(result.value(QStringLiteral("result")).toObject().value(QStringLiteral("value")).toString(),
                         QString());
            });
    });
    return requestNumber;
}

void WebEngineLayer::cancelHtmlSnapshot(quint64 requestNumber)
{
    // Posted, so it lands behind the request it cancels; the number is looked at again when the
    // page's answer comes.
    QMetaObject::invokeMethod(m_session,
                              [this, requestNumber] { m_session->cancelledSnapshots.insert(requestNumber); });
}

void WebEngineLayer::whenBodiesRead(int timeoutMs, QObject* context, std::function<void(bool allRead)> done)
{
    // Both ends run on this thread: the first one calls `done`.
    auto finished = std::make_shared<bool>(false);
    QPointer<QObject> receiver(context);
    const auto finish = [finished, receiver, done = std::move(done)](bool allRead) {
        // A receiver that is gone is not called, and neither is one that was already answered.
        if (receiver && !std::exchange(*finished, true))
            done(allRead);
    };
    // Bound to `context`, so the timer goes with it. `context` has to live on the layer's thread,
    // as the shared flag has no lock.
    QTimer::singleShot(timeoutMs, context, [finish] { finish(false); });
    QMetaObject::invokeMethod(m_session, [this, finish] {
        // The session answers on the capture thread; this brings the answer back to the layer's
        // thread.
        m_session->whenBodiesRead([this, finish] { QMetaObject::invokeMethod(this, [finish] { finish(true); }); });
    });
}

void WebEngineLayer::cutLoading(int readWaitMs, QObject* context, std::function<void(int cut)> done)
{
    // Each capture answers within its bound; this one holds should a page go
    // meanwhile without its answer.
    auto finished = std::make_shared<bool>(false);
    QPointer<QObject> receiver(context);
    const auto finish = [finished, receiver, done = std::move(done)](int cut) {
        if (receiver && !std::exchange(*finished, true))
            done(cut);
    };
    // -1 tells a missing answer from 0, which means that nothing had to be cut. The margin leaves
    // captures that use their full wait the time to report.
    QTimer::singleShot(readWaitMs + CutAnswerMarginMs, context, [finish] { finish(-1); });
    QMetaObject::invokeMethod(m_session, [this, readWaitMs, finish] {
        m_session->cutLoading(
            readWaitMs, [this, finish](int cut) { QMetaObject::invokeMethod(this, [finish, cut] { finish(cut); }); });
    });
}

int WebEngineLayer::closeBodyWaitMs()
{
    bool ok = false;
    const int value = ServiceSettings::value(ServiceSettings::CloseBodyWaitMs).toInt(&ok);
    // 0 is valid and means no waiting; text that is no number, or a negative one such as -1, gives
    // the default of 5000 ms.
    return ok && value >= 0 ? value : DefaultCloseBodyWaitMs;
}

bool WebEngineLayer::sawSetCookieHeader(const QString& profileStorageName, const QByteArray& cookieName) const
{
    QMutexLocker locker(&m_mutex);
    // Names are kept without value or time, so true says that some response of the profile named
    // this cookie, not that its latest change came from one.
    return m_setCookieNames.value(profileStorageName).contains(cookieName);
}

QString WebEngineLayer::profileOf(QObject* page) const
{
    const quint64 key = keyOf(page);
    QMutexLocker locker(&m_mutex);
    // Empty for a page that is not registered.
    return m_pages.value(key).profileStorageName;
}

#include "WebEngineLayer.moc"
