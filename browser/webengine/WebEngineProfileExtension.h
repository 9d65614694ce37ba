#pragma once

#include <QHash>
#include <QMap>
#include <QMutex>
#include <QNetworkProxy>
#include <QObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>

class QWebEngineDownloadRequest;
class QWebEngineProfile;
class QQuickWebEngineProfile;
class UserAgentPolicyInterceptor;

// The profile operations of the extended web engine, for a QWebEngineProfile or
// a QQuickWebEngineProfile. One extension per profile, a child of it.
class WebEngineProfileExtension : public QObject
{
    Q_OBJECT
public:
    static WebEngineProfileExtension* of(QWebEngineProfile* profile);
    static WebEngineProfileExtension* of(QQuickWebEngineProfile* profile);
    ~WebEngineProfileExtension() override;

    // The engine has one proxy for the whole process: the first proxy given to
    // any profile becomes it (the application proxy, which the engine follows);
    // a later, different proxy is refused (false), the same one accepted.
    bool setIsolatedProxy(const QNetworkProxy& proxy);

    // The profile sends `hostAgents[host key]` to a mapped host and the default
    // agent to every other host. A host key is the host's ACE form, lower-cased.
    void setHttpUserAgentPolicy(const QString& defaultAgent, const QMap<QString, QString>& hostAgents);
    static QString hostKey(const QUrl& url);

    // Headers set on every request of the profile before it is sent (such as
    // Accept-Language); an empty map sets none.
    void setExtraRequestHeaders(const QMap<QByteArray, QByteArray>& headers);

    // Requests whose URL the predicate refuses are blocked before they are sent
    // (null: every request passes). The layer's interceptRequest sees requests
    // only once they are on the wire, so a route filter belongs here.
    void setRequestFilter(std::function<bool(const QUrl&)> allowed);

    // Downloads whose URL the predicate accepts are kept in memory, up to
    // `byteLimit` bytes: the engine writes them into a private folder (mode 0700,
    // on a RAM file system where there is one) from which the layer reads them
    // back and removes them as soon as they end.
    void setMemoryDownloadFilter(std::function<bool(const QUrl&)> predicate, qint64 byteLimit);
    // Handles a download request of the profile. Connected by itself for a
    // QWebEngineProfile; a QQuickWebEngineProfile's handler hands its requests
    // here first. A memory download is accepted here and must not be redirected.
    void handleDownloadRequest(QWebEngineDownloadRequest* download);
    bool isMemoryDownload(const QWebEngineDownloadRequest* download) const;
    // The complete bytes once the download has ended; once only.
    bool takeMemoryDownloadData(const QWebEngineDownloadRequest* download, QByteArray& data);
    QString memoryDownloadError(const QWebEngineDownloadRequest* download) const;
    // The private folder, empty until the first memory download. Removed with
    // everything in it by discardMemoryDownloads and by the destructor.
    QString memoryDownloadFolder() const;
    void discardMemoryDownloads();

private:
    explicit WebEngineProfileExtension(QObject* profile);
    void installPolicyInterceptor();
    void finishMemoryDownload(QWebEngineDownloadRequest* download);

    struct MemoryDownload
    {
        QString path;
        QByteArray data;
        bool ended = false;
        bool taken = false;
        QString error;
    };

    QObject* m_profile;
    UserAgentPolicyInterceptor* m_policyInterceptor = nullptr;
    std::function<bool(const QUrl&)> m_memoryPredicate;
    qint64 m_memoryByteLimit = 0;
    std::unique_ptr<QTemporaryDir> m_memoryFolder;
    QHash<const QWebEngineDownloadRequest*, MemoryDownload> m_memoryDownloads;
    quint64 m_nextDownload = 1;
};
