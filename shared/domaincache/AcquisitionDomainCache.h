#pragma once

#include "core/util/CheckedSaveFile.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QUrl>

#include <exception>
#include <functional>

// The per-acquisition cache of domain artifacts (WHOIS text, robots file,
// sitemap): one copy per domain (or site origin) in <acquisition>/temp/domain,
// fetched once and copied into every evidence that needs it, with the time of
// its answer. The browser fills it; the case manager removes it before the
// acquisition is archived.
class AcquisitionDomainCache
{
public:
    AcquisitionDomainCache() = delete;

    // <acquisition folder>/temp/domain; nothing is checked.
    static QString cacheRoot(const QString& acquisitionDirectory);
    // Removes the cache of the acquisition folder, then "temp" when it is left
    // empty. Refuses (false, nothing removed) when a link lies anywhere in the
    // cache or the cache or "temp" is not a plain folder inside the acquisition
    // folder. True when no cache is left. Any thread; serialised by the cache lock.
    static bool remove(const QString& acquisitionDirectory, QString* error);
    // Whether the path, relative to a case folder, lies in the domain cache of an
    // acquisition folder whose name starts with the prefix (and is longer).
    static bool isCaseArchiveDomainCachePath(QString path, const QString& folderPrefix);

    // What a fetch found: the artifact's bytes; or that the site has none, with
    // the site's answer in `absence` ("HTTP status 404"), which the cache keeps
    // as it keeps bytes; or that it could not be had, with the reason in
    // `failure`, which the cache does not keep (the next evidence asks again).
    struct Fetched
    {
        QByteArray bytes;
        QString absence;
        QString failure;
    };

    // Materialized: the artifact was copied to the evidence path. Otherwise
    // `absence` or `failure` says why the evidence has none (what the fetch
    // found, or the cache kept of it), or `error` what went wrong here.
    // `answeredAt` (UTC) is when the answer that the artifact or its absence
    // rests on came: at this fetch, or at the earlier one when `reused`.
    struct MaterializeResult
    {
        bool materialized = false;
        bool reused = false;
        QString cachePath;
        QString absence;
        QString failure;
        QString error;
        QDateTime answeredAt;
    };

    // The cache's record that the site has no such artifact, beside its name.
    static QString absencePath(const QString& cachePath) { return cachePath + QStringLiteral(".absent"); }
    // The cache's record of when the site answered, beside its name.
    static QString answeredPath(const QString& cachePath) { return cachePath + QStringLiteral(".answered"); }

    struct detail
    {
        static QMutex& mutex()
        {
            static QMutex cacheMutex;
            return cacheMutex;
        }

        static QString normalizedAbsolutePath(const QString& path)
        {
            if (path.trimmed().isEmpty())
                return QString();
            return QDir::cleanPath(QDir::fromNativeSeparators(QFileInfo(path).absoluteFilePath()));
        }

        static bool validateDirectory(const QString& path, bool create, QString* error = nullptr)
        {
            const QFileInfo info(path);
            if (!info.exists() && !info.isSymLink() && create && !QDir().mkpath(path)) {
                if (error)
                    *error = QStringLiteral("Could not create directory: %1").arg(path);
                return false;
            }
            const QFileInfo now(path);
            if (!now.exists() || !now.isDir() || now.isSymLink()) {
                if (error)
                    *error = QStringLiteral("Unsafe or invalid directory: %1").arg(path);
                return false;
            }
            return true;
        }

        static bool isStrictlyWithinDirectory(const QString& path, const QString& directory)
        {
            if (path.isEmpty() || directory.isEmpty())
                return false;
            const QString prefix = directory.endsWith(QLatin1Char('/')) ? directory : directory + QLatin1Char('/');
            return path.startsWith(prefix, Qt::CaseSensitive) && path.size() > prefix.size();
        }

        static bool isReadableCacheDirectoryName(const QString& name)
        {
            if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.size() > 253 ||
                QDir::isAbsolutePath(name))
                return false;
            for (const QChar c : name) {
                const bool allowed = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                                     (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') ||
                                     c == QLatin1Char('.');
                if (!allowed)
                    return false;
            }
            if (name.startsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char('.')))
                return false;
            const auto alnum = [](QChar c) {
                return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                       (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
            };
            for (const QString& part : name.split(QLatin1Char('.'))) {
                if (part.isEmpty() || part.size() > 63 || !alnum(part.front()) || !alnum(part.back()))
                    return false;
            }
            return true;
        }

        static bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr)
        {
            CheckedSaveFile file(path);
            if (!file.open()) {
                if (error)
                    *error = QStringLiteral("Could not open %1: %2").arg(path, file.errorString());
                return false;
            }
            if (!file.write(bytes)) {
                if (error)
                    *error = QStringLiteral("Could not write %1: %2").arg(path, file.errorString());
                return false;
            }
            if (!file.commit()) {
                if (error)
                    *error = QStringLiteral("Could not commit %1: %2").arg(path, file.errorString());
                return false;
            }
            return true;
        }

        // The time that an answer record holds; invalid when there is none.
        static QDateTime answeredAt(const QString& path)
        {
            QFile record(path);
            if (!record.open(QIODevice::ReadOnly))
                return QDateTime();
            return QDateTime::fromString(QString::fromLatin1(record.read(64)).trimmed(), Qt::ISODateWithMs);
        }

        static bool copyAtomically(const QString& source, const QString& target, QString* error = nullptr)
        {
            QFile input(source);
            if (!input.open(QIODevice::ReadOnly)) {
                if (error)
                    *error = QStringLiteral("Could not open cached file %1: %2").arg(source, input.errorString());
                return false;
            }
            CheckedSaveFile output(target, CheckedSaveFile::Content::Evidence);
            if (!output.open()) {
                if (error)
                    *error = QStringLiteral("Could not open evidence file %1: %2").arg(target, output.errorString());
                return false;
            }
            QByteArray buffer(65536, Qt::Uninitialized);
            while (!input.atEnd()) {
                const qint64 got = input.read(buffer.data(), buffer.size());
                if (got < 0) {
                    if (error)
                        *error = QStringLiteral("Could not read cached file %1: %2").arg(source, input.errorString());
                    output.cancel();
                    return false;
                }
                if (got == 0)
                    continue;
                if (!output.write(QByteArrayView(buffer.constData(), got))) {
                    if (error)
                        *error =
                            QStringLiteral("Could not write evidence file %1: %2").arg(target, output.errorString());
                    return false;
                }
            }
            if (!output.commit()) {
                if (error)
                    *error = QStringLiteral("Could not commit evidence file %1: %2").arg(target, output.errorString());
                return false;
            }
            return true;
        }
    };

    static QString normalizedDomain(QString domain)
    {
        domain = domain.trimmed().toLower();
        while (domain.endsWith(QLatin1Char('.')))
            domain.chop(1);
        const QString ace = QString::fromLatin1(QUrl::toAce(domain));
        return ace.isEmpty() ? domain : ace.toLower();
    }

    static QString domainFromUrl(QString url)
    {
        if (url.startsWith(QLatin1String("blob:"), Qt::CaseInsensitive))
            url = url.mid(5);
        return normalizedDomain(QUrl(url, QUrl::TolerantMode).host(QUrl::FullyDecoded));
    }

    static QString cacheIdentityFromUrl(const QString& url)
    {
        const QString host = domainFromUrl(url);
        if (!host.isEmpty())
            return host;
        return QStringLiteral("no-domain-") +
               QString::fromLatin1(
                   QCryptographicHash::hash(url.trimmed().toUtf8(), QCryptographicHash::Sha256).toHex());
    }

    // The site's own origin: scheme, host (an IPv6 address in brackets) and the
    // port when it is not the scheme's default; empty for a URL without host.
    static QString originFromUrl(QString url)
    {
        if (url.startsWith(QLatin1String("blob:"), Qt::CaseInsensitive))
            url = url.mid(5);
        const QUrl parsed(url, QUrl::TolerantMode);
        const QString host = normalizedDomain(parsed.host(QUrl::FullyDecoded));
        if (host.isEmpty() || parsed.scheme().isEmpty())
            return QString();
        const QString scheme = parsed.scheme().toLower();
        const int defaultPort = scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1;
        QString origin = scheme + QStringLiteral("://") +
                         (host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host);
        if (parsed.port() >= 0 && parsed.port() != defaultPort)
            origin += QLatin1Char(':') + QString::number(parsed.port());
        return origin;
    }

    static QString cacheDirectoryName(const QString& identity)
    {
        const QString normalized = normalizedDomain(identity);
        if (detail::isReadableCacheDirectoryName(normalized))
            return normalized;
        const QString source = normalized.isEmpty() ? identity.trimmed() : normalized;
        return QStringLiteral("_domain-") +
               QString::fromLatin1(QCryptographicHash::hash(source.toUtf8(), QCryptographicHash::Sha256).toHex());
    }

    static QString artifactPath(const QString& acquisitionDirectory, const QString& identity,
                                const QString& artifactName)
    {
        return QDir(QDir(acquisitionDirectory).filePath(QStringLiteral("temp/domain")))
            .filePath(cacheDirectoryName(identity) + QLatin1Char('/') + artifactName);
    }

    // A fetch that always finds the artifact (the WHOIS record).
    static MaterializeResult materialize(const QString& acquisitionDirectory, const QString& domain,
                                         const QString& artifactName, const QString& evidencePath,
                                         const std::function<QByteArray()>& fetch)
    {
        std::function<Fetched()> found;
        if (fetch)
            found = [fetch] { return Fetched{fetch(), QString(), QString()}; };
        return materialize(acquisitionDirectory, domain, artifactName, evidencePath, found);
    }

    // Copies the cached artifact of the domain to the evidence path, fetching
    // it first when the cache has none; a site that has none is kept as such.
    // What the cache holds without the time of its answer is fetched again.
    // The fetch reports an error of its own by throwing.
    static MaterializeResult materialize(const QString& acquisitionDirectory, const QString& domain,
                                         const QString& artifactName, const QString& evidencePath,
                                         const std::function<Fetched()>& fetch)
    {
        MaterializeResult result;
        const QString root = detail::normalizedAbsolutePath(acquisitionDirectory);
        const QString target = detail::normalizedAbsolutePath(evidencePath);
        const QString host = normalizedDomain(domain);
        if (root.isEmpty() || host.isEmpty()) {
            result.error = QStringLiteral("Acquisition directory or domain is empty");
            return result;
        }
        if (artifactName.isEmpty() || artifactName == QLatin1String(".") || artifactName == QLatin1String("..") ||
            QFileInfo(artifactName).fileName() != artifactName) {
            result.error = QStringLiteral("Invalid domain artifact name: %1").arg(artifactName);
            return result;
        }
        if (target.isEmpty() || !detail::isStrictlyWithinDirectory(target, root)) {
            result.error = QStringLiteral("Evidence path is outside the acquisition: %1").arg(evidencePath);
            return result;
        }
        if (!fetch) {
            result.error = QStringLiteral("Domain artifact fetch callback is missing");
            return result;
        }
        QMutexLocker lock(&detail::mutex());
        const QString temp = QDir(root).filePath(QStringLiteral("temp"));
        const QString domainRoot = QDir(temp).filePath(QStringLiteral("domain"));
        if (!detail::validateDirectory(root, false, &result.error) ||
            !detail::validateDirectory(temp, true, &result.error) ||
            !detail::validateDirectory(domainRoot, true, &result.error))
            return result;
        const QString cachePath = artifactPath(root, host, artifactName);
        const QString cacheFolder = QFileInfo(cachePath).path();
        if (!detail::validateDirectory(cacheFolder, true, &result.error))
            return result;
        if (!detail::isStrictlyWithinDirectory(detail::normalizedAbsolutePath(cachePath),
                                               detail::normalizedAbsolutePath(domainRoot))) {
            result.error = QStringLiteral("Invalid domain artifact name: %1").arg(artifactName);
            return result;
        }
        result.cachePath = cachePath;
        const QFileInfo cached(cachePath);
        const QFileInfo absent(absencePath(cachePath));
        const QFileInfo answered(answeredPath(cachePath));
        for (const QFileInfo& entry : {cached, absent, answered}) {
            if (entry.isSymLink() || (entry.exists() && !entry.isFile())) {
                result.error = QStringLiteral("Unsafe or invalid cached artifact: %1").arg(entry.filePath());
                return result;
            }
        }
        const QDateTime answeredAt = detail::answeredAt(answered.filePath());
        if (absent.exists() && answeredAt.isValid()) {
            QFile record(absent.filePath());
            if (!record.open(QIODevice::ReadOnly)) {
                result.error = QStringLiteral("Could not open %1: %2").arg(absent.filePath(), record.errorString());
                return result;
            }
            result.reused = true;
            result.absence = QString::fromUtf8(record.readAll());
            result.answeredAt = answeredAt;
            return result;
        }
        if (cached.exists() && answeredAt.isValid()) {
            result.reused = true;
            result.answeredAt = answeredAt;
        } else {
            Fetched fetched;
            try {
                fetched = fetch();
            } catch (const std::exception& failure) {
                result.error =
                    QStringLiteral("Domain artifact fetch failed: %1").arg(QString::fromUtf8(failure.what()));
                return result;
            } catch (...) {
                result.error = QStringLiteral("Domain artifact fetch failed");
                return result;
            }
            const QDateTime now = QDateTime::currentDateTimeUtc();
            if (!fetched.failure.isEmpty()) {
                result.failure = fetched.failure;
                return result;
            }
            // What the cache held without its time goes, then the time comes
            // before the entry: an entry is never taken with another's time.
            for (const QString& stale : {cachePath, absencePath(cachePath)}) {
                if (QFileInfo::exists(stale) && !QFile::remove(stale)) {
                    result.error = QStringLiteral("Could not remove %1").arg(stale);
                    return result;
                }
            }
            if (!detail::writeAtomically(answered.filePath(), now.toString(Qt::ISODateWithMs).toLatin1(),
                                         &result.error))
                return result;
            result.answeredAt = now;
            if (!fetched.absence.isEmpty()) {
                if (detail::writeAtomically(absencePath(cachePath), fetched.absence.toUtf8(), &result.error))
                    result.absence = fetched.absence;
                return result;
            }
            if (!detail::writeAtomically(cachePath, fetched.bytes, &result.error))
                return result;
        }
        if (!detail::validateDirectory(QFileInfo(target).path(), false, &result.error) ||
            !detail::copyAtomically(cachePath, target, &result.error))
            return result;
        result.materialized = true;
        return result;
    }
};
