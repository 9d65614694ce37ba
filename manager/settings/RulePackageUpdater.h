#pragma once

#include "shared/rulepackages/RulePackageFolders.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QLoggingCategory;
class QNetworkAccessManager;
class QNetworkReply;

// True for a plain HTTPS address: valid, scheme "https", a host, no user
// information, no query or fragment, and a path without backslash, percent sign,
// "." or ".." segment.
bool safeHttps(const QUrl& url);

// One update run of a rule package at start-up: select the best local package
// (pool task), fetch the remote index, and when the remote package is newer fetch
// its archive and have it validated and installed (pool task). Ends with exactly
// one status, logged and emitted by finished. Never removes or downgrades the
// local package. The kinds differ only in their package class and their words.
class RulePackageUpdater : public QObject
{
    Q_OBJECT

public:
    ~RulePackageUpdater() override;

    // Begins the single run; later calls do nothing.
    void start();
    // The per-request bound, within 1 to 15,000 ms.
    int timeoutMs() const { return m_timeoutMs; }

signals:
    void finished(const QString& status);

protected:
    // What the updater reads of a package.
    struct Package
    {
        QString version;
        QString sha256;
        QString directory;
    };
    // The result of a pool task: the package (none on failure) and a message.
    // firstStart: the cache held no index and nothing failed to install, so the
    // message tells of a normal first start (the seed taken, or nothing local
    // yet), no fault.
    struct Selection
    {
        std::optional<Package> package;
        QString message;
        bool firstStart = false;
    };
    struct RemoteIndex
    {
        QString version;
        QString filename;
        QString sha256;
        qint64 size = 0;
    };
    // The package class's operations; select and install run on pool threads
    // and work on copies of the package folders.
    struct Operations
    {
        std::function<Selection()> select;
        std::function<std::optional<RemoteIndex>(const QByteArray&, QString*)> parseIndex;
        std::function<int(const QString&, const QString&)> compareVersions;
        std::function<Selection(const QByteArray& index, const QByteArray& archive)> install;
    };
    struct Words
    {
        const char* indexReference; // "cookie-consent/latest.json"
        const char* statusPrefix;   // "Cookie consent: "
        const char* selected;       // start-up selection log line
        const char* current;        // remote package not newer
        const char* installed;      // + version + " SHA256=" + digest
        const char* refusedUrl;     // download messages
        const char* timedOut;
        const char* announcedLength;
        const char* bodySize;
        const char* failure; // "(HTTP %1): %2"
        const QLoggingCategory& (*category)();
    };

    RulePackageUpdater(const Words& words, Operations operations, const QUrl& baseUrl, QObject* parent,
                       QNetworkAccessManager* manager, int timeoutMs);

    // The operations of a package kind, built from its free functions. A package
    // that cannot be installed into the cache at selection keeps being used, with
    // the reason added to its message.
    template <typename Directories, typename Result, typename Index, typename Snapshot>
    static Operations packageOperations(const Directories& directories, Result (*loadBest)(const Directories&),
                                        bool (*install)(const std::shared_ptr<const Snapshot>&, const Directories&,
                                                        QString*),
                                        std::optional<Index> (*parseIndex)(const QByteArray&, QString*),
                                        Result (*validate)(const QByteArray&, const QByteArray&, const QString&),
                                        int (*compareVersions)(const QString&, const QString&))
    {
        const auto selection = [](const Result& result) {
            Selection value;
            if (result.snapshot)
                value.package = Package{result.snapshot->version, result.snapshot->sha256, result.snapshot->directory};
            value.message = result.error;
            return value;
        };
        Operations operations;
        operations.select = [directories, selection, loadBest, install] {
            const QFileInfo cachedIndex(QDir(directories.cache).filePath(RulePackageIndexFileName));
            const bool emptyCache = !directories.cache.isEmpty() && !cachedIndex.exists() && !cachedIndex.isSymLink();
            Result result = loadBest(directories);
            QString reason;
            const bool installed = !result.snapshot || install(result.snapshot, directories, &reason);
            if (!installed)
                result.error = result.error.isEmpty() ? reason : result.error + QLatin1Char(' ') + reason;
            Selection value = selection(result);
            value.firstStart = emptyCache && installed;
            return value;
        };
        operations.parseIndex = [parseIndex](const QByteArray& body, QString* error) -> std::optional<RemoteIndex> {
            const std::optional<Index> index = parseIndex(body, error);
            if (!index)
                return std::nullopt;
            return RemoteIndex{index->version, index->filename, index->sha256, index->size};
        };
        operations.compareVersions = compareVersions;
        operations.install = [directories, selection, install, validate](const QByteArray& index,
                                                                         const QByteArray& archive) {
            Result result = validate(index, archive, directories.runtimeLibrary);
            if (result.snapshot && !install(result.snapshot, directories, &result.error))
                result.snapshot = nullptr;
            return selection(result);
        };
        return operations;
    }

private:
    void selected(const Selection& selection);
    void fetchIndex();
    void indexFetched(const QByteArray& body, const QString& error);
    void archiveFetched(const QByteArray& indexBody, const QByteArray& body, const QString& error);
    void installed(const Selection& selection);
    // One bounded HTTPS GET; completion gets the body, or an empty body and an error.
    void fetch(const QUrl& url, qint64 limit, std::function<void(const QByteArray&, const QString&)> completion);
    void complete(const QString& status, bool warning);

    const Words m_words;
    const Operations m_operations;
    QUrl m_indexUrl;
    QNetworkAccessManager* m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    std::optional<Package> m_current;
    int m_timeoutMs = 1;
    // The selection's message at a first start without a local package: a
    // warning when the run ends without one, else not logged.
    QString m_firstStartNote;
    bool m_started = false;
    bool m_stopping = false;
};
