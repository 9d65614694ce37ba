/*
 * Gives a web engine profile a User-Agent policy, extra headers, a request filter, a process-wide
 * proxy and downloads held in memory. The extension is a child object of its profile, found again
 * on later calls. Its header, agent and filter setters install one interceptor on first use and
 * store their values there, where it reads them for each request. A download accepted by the
 * memory predicate goes through a private folder: it is registered, written by the engine, read
 * back when it finishes, then handed over once by takeMemoryDownloadData.
 */
#include "browser/webengine/WebEngineProfileExtension.h"

#include "browser/webengine/DownloadInterruptReason.h"
#include "core/util/StoredReasons.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QQuickWebEngineProfile>
#include <QReadWriteLock>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>

Q_LOGGING_CATEGORY(lcProfileExtension, "quorvex.browser.webengine.profile")

// Runs before each request of the profile is sent: refuses what the request
// filter refuses and sets the User-Agent header from the profile's policy.
class UserAgentPolicyInterceptor : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void setExtraHeaders(const QMap<QByteArray, QByteArray>& headers)
    {
        QWriteLocker locker(&m_lock);
        m_extraHeaders = headers;
    }

    void setRequestFilter(std::function<bool(const QUrl&)> allowed)
    {
        QWriteLocker locker(&m_lock);
        m_allowed = std::move(allowed);
    }

    // The keys of `hostAgents` are stored as given, so they must already have the form that
    // hostKey returns, or the lookup in interceptRequest misses them. The previous mapping is
    // replaced as a whole.
    void setPolicy(const QString& defaultAgent, const QMap<QString, QString>& hostAgents)
    {
        QWriteLocker locker(&m_lock);
        m_defaultAgent = defaultAgent.toUtf8();
        m_hostAgents.clear();
        for (auto it = hostAgents.begin(); it != hostAgents.end(); ++it)
            m_hostAgents.insert(it.key(), it.value().toUtf8());
    }

    // The read lock is held while the filter runs, so the filter must not call a setter of this
    // interceptor: the write lock would wait for this very call.
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        QReadLocker locker(&m_lock);
        if (m_allowed && !m_allowed(info.requestUrl())) {
            info.block(true);
            return;
        }
        // A mapped host with an empty agent yields the empty value, not the default, so no header
        // is set for it below.
        const QByteArray agent =
            m_hostAgents.value(WebEngineProfileExtension::hostKey(info.requestUrl()), m_defaultAgent);
        if (!agent.isEmpty())
            info.setHttpHeader(QByteArrayLiteral("User-Agent"), agent);
        // These come after the agent, so an entry named "User-Agent" here replaces the one chosen
        // by the policy.
        for (auto it = m_extraHeaders.begin(); it != m_extraHeaders.end(); ++it)
            info.setHttpHeader(it.key(), it.value());
    }

private:
    // Guards the four members below.
    QReadWriteLock m_lock;
    QByteArray m_defaultAgent;
    QHash<QString, QByteArray> m_hostAgents;
    std::function<bool(const QUrl&)> m_allowed;
    QMap<QByteArray, QByteArray> m_extraHeaders;
};

namespace {

// Guards the two variables below, which all profiles of the process share.
QMutex g_proxyMutex;
bool g_proxySet = false;
QNetworkProxy g_isolatedProxy;

// Credentials count too: the same host and port with another password is a different proxy, which
// setIsolatedProxy refuses.
bool sameProxy(const QNetworkProxy& a, const QNetworkProxy& b)
{
    return a.type() == b.type() && a.hostName() == b.hostName() && a.port() == b.port() && a.user() == b.user() &&
           a.password() == b.password();
}

// A RAM file system keeps in-memory downloads off the disk where there is one.
QString memoryFolderBase()
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    if (shm.isDir() && shm.isWritable())
        return shm.absoluteFilePath();
    // Without a writable /dev/shm the user's runtime folder is tried, and last the ordinary
    // temporary folder, which may lie on disk.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

} // namespace

// The signal is connected only when the extension is created, so repeated calls do not make a
// download arrive twice. `profile` must not be null.
WebEngineProfileExtension* WebEngineProfileExtension::of(QWebEngineProfile* profile)
{
    if (auto* existing = profile->findChild<WebEngineProfileExtension*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    auto* extension = new WebEngineProfileExtension(profile);
    connect(profile, &QWebEngineProfile::downloadRequested, extension,
            &WebEngineProfileExtension::handleDownloadRequest);
    return extension;
}

WebEngineProfileExtension* WebEngineProfileExtension::of(QQuickWebEngineProfile* profile)
{
    if (auto* existing = profile->findChild<WebEngineProfileExtension*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new WebEngineProfileExtension(profile);
}

WebEngineProfileExtension::WebEngineProfileExtension(QObject* profile) : QObject(profile), m_profile(profile) {}

WebEngineProfileExtension::~WebEngineProfileExtension()
{
    discardMemoryDownloads();
}

bool WebEngineProfileExtension::setIsolatedProxy(const QNetworkProxy& proxy)
{
    QMutexLocker locker(&g_proxyMutex);
    if (g_proxySet)
        return sameProxy(g_isolatedProxy, proxy);
    g_proxySet = true;
    g_isolatedProxy = proxy;
    QNetworkProxy::setApplicationProxy(proxy);
    return true;
}

QString WebEngineProfileExtension::hostKey(const QUrl& url)
{
    const QByteArray ace = QUrl::toAce(url.host());
    return QString::fromLatin1(ace).toLower();
}

// Does nothing after the first call, so each setter can call it first and then rely on
// m_policyInterceptor being set.
void WebEngineProfileExtension::installPolicyInterceptor()
{
    if (m_policyInterceptor)
        return;
    m_policyInterceptor = new UserAgentPolicyInterceptor(this);
    if (auto* profile = qobject_cast<QWebEngineProfile*>(m_profile))
        profile->setUrlRequestInterceptor(m_policyInterceptor);
    else if (auto* quickProfile = qobject_cast<QQuickWebEngineProfile*>(m_profile))
        quickProfile->setUrlRequestInterceptor(m_policyInterceptor);
}

// An empty default agent leaves the profile's own agent as it is, including one set by an earlier
// call; the host mapping still takes effect.
void WebEngineProfileExtension::setHttpUserAgentPolicy(const QString& defaultAgent,
                                                       const QMap<QString, QString>& hostAgents)
{
    installPolicyInterceptor();
    m_policyInterceptor->setPolicy(defaultAgent, hostAgents);
    // The default agent is also what scripts of the page read.
    if (defaultAgent.isEmpty())
        return;
    if (auto* profile = qobject_cast<QWebEngineProfile*>(m_profile))
        profile->setHttpUserAgent(defaultAgent);
    else if (auto* quickProfile = qobject_cast<QQuickWebEngineProfile*>(m_profile))
        quickProfile->setHttpUserAgent(defaultAgent);
}

void WebEngineProfileExtension::setExtraRequestHeaders(const QMap<QByteArray, QByteArray>& headers)
{
    installPolicyInterceptor();
    m_policyInterceptor->setExtraHeaders(headers);
}

void WebEngineProfileExtension::setRequestFilter(std::function<bool(const QUrl&)> allowed)
{
    installPolicyInterceptor();
    m_policyInterceptor->setRequestFilter(std::move(allowed));
}

// A limit of zero or less means no limit. Running downloads read the limit at each progress
// signal, so a new value applies to them as well.
void WebEngineProfileExtension::setMemoryDownloadFilter(std::function<bool(const QUrl&)> predicate, qint64 byteLimit)
{
    m_memoryPredicate = std::move(predicate);
    m_memoryByteLimit = byteLimit;
}

void WebEngineProfileExtension::handleDownloadRequest(QWebEngineDownloadRequest* download)
{
    // Anything turned away here stays unaccepted and is left to the profile's other handlers. The
    // state check matters because the folder and file name can only be set before a download is
    // accepted.
    if (!download || m_memoryDownloads.contains(download) || !m_memoryPredicate ||
        download->state() != QWebEngineDownloadRequest::DownloadRequested || !m_memoryPredicate(download->url()))
        return;
    if (!m_memoryFolder) {
        m_memoryFolder =
            std::make_unique<QTemporaryDir>(memoryFolderBase() + QLatin1String("/quorvex-downloads-XXXXXX"));
        // Dropping the invalid folder lets the next download try again; this one is not
        // registered, so isMemoryDownload returns false for it.
        if (!m_memoryFolder->isValid()) {
            qCWarning(lcProfileExtension)
                << "No private folder for in-memory downloads:" << m_memoryFolder->errorString();
            m_memoryFolder.reset();
            return;
        }
        QFile::setPermissions(m_memoryFolder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    MemoryDownload entry;
    // A running number instead of the suggested name keeps downloads apart in the shared folder
    // and keeps names chosen by a server out of the path. The first file is "download-1".
    const QString name = QStringLiteral("download-%1").arg(m_nextDownload++);
    entry.path = m_memoryFolder->path() + QLatin1Char('/') + name;
    m_memoryDownloads.insert(download, entry);
    download->setDownloadDirectory(m_memoryFolder->path());
    download->setDownloadFileName(name);
    connect(download, &QWebEngineDownloadRequest::receivedBytesChanged, this, [this, download] {
        if (m_memoryByteLimit > 0 && download->receivedBytes() > m_memoryByteLimit) {
            // The reason is stored before cancel(), so that finishMemoryDownload finds it and does
            // not put the cancellation in its place.
            m_memoryDownloads[download].error =
                QString::fromLatin1(StoredReason::BeyondMemoryLimit).arg(m_memoryByteLimit);
            download->cancel();
        }
    });
    connect(download, &QWebEngineDownloadRequest::isFinishedChanged, this, [this, download] {
        if (download->isFinished())
            finishMemoryDownload(download);
    });
    // The map is keyed by address. An entry that outlived its download could be mistaken for a
    // later one allocated at the same place, which would then be ignored as already handled. Bytes
    // not yet taken are lost with the entry.
    connect(download, &QObject::destroyed, this, [this, download] {
        const MemoryDownload gone = m_memoryDownloads.take(download);
        QFile::remove(gone.path);
    });
    download->accept();
}

// Settles an entry once, with either data or an error, and removes the file in both cases. `ended`
// makes a repeated signal harmless.
void WebEngineProfileExtension::finishMemoryDownload(QWebEngineDownloadRequest* download)
{
    auto it = m_memoryDownloads.find(download);
    if (it == m_memoryDownloads.end() || it->ended)
        return;
    it->ended = true;
    QFile file(it->path);
    if (download->state() == QWebEngineDownloadRequest::DownloadCompleted && it->error.isEmpty()) {
        // The size is checked again on the file itself, since the last bytes may arrive without a
        // progress signal that shows them. With a limit of 1000, a file of 1000 bytes is kept and
        // one of 1001 is refused.
        if (!file.open(QIODevice::ReadOnly))
            it->error = QStringLiteral("in-memory download could not be read back: %1").arg(file.errorString());
        else if (m_memoryByteLimit > 0 && file.size() > m_memoryByteLimit)
            it->error = QString::fromLatin1(StoredReason::BeyondMemoryLimit).arg(m_memoryByteLimit);
        else
            it->data = file.readAll();
        file.close();
    } else if (it->error.isEmpty()) {
        it->error = DownloadInterruptReason::text(*download);
        if (it->error.isEmpty())
            it->error = QStringLiteral("download cancelled");
    }
    file.remove();
}

bool WebEngineProfileExtension::isMemoryDownload(const QWebEngineDownloadRequest* download) const
{
    return m_memoryDownloads.contains(download);
}

// Returns false and leaves `data` untouched while the download runs, after it failed, when it is
// unknown or when its bytes were already taken. `taken` is needed because an empty file is a valid
// result: it gives true with no bytes the first time and false after that.
bool WebEngineProfileExtension::takeMemoryDownloadData(const QWebEngineDownloadRequest* download, QByteArray& data)
{
    auto it = m_memoryDownloads.find(download);
    if (it == m_memoryDownloads.end() || !it->ended || it->taken || !it->error.isEmpty())
        return false;
    it->taken = true;
    data = std::exchange(it->data, {});
    return true;
}

// Empty for an unknown, a running and a successful download alike, so an empty text alone does not
// prove success.
QString WebEngineProfileExtension::memoryDownloadError(const QWebEngineDownloadRequest* download) const
{
    return m_memoryDownloads.value(download).error;
}

QString WebEngineProfileExtension::memoryDownloadFolder() const
{
    return m_memoryFolder ? m_memoryFolder->path() : QString();
}

// Forgets every memory download, including finished ones whose bytes were not taken. The number
// for file names goes on counting.
void WebEngineProfileExtension::discardMemoryDownloads()
{
    for (auto it = m_memoryDownloads.begin(); it != m_memoryDownloads.end(); ++it) {
        auto* download = const_cast<QWebEngineDownloadRequest*>(it.key());
        if (!it->ended) {
            // Disconnected first, because cancel() can signal the end of the download and so run
            // finishMemoryDownload on this entry in the middle of the loop.
            disconnect(download, nullptr, this, nullptr);
            download->cancel();
        }
        QFile::remove(it->path);
    }
    m_memoryDownloads.clear();
    m_memoryFolder.reset(); // removes the folder with anything the engine left in it
}
