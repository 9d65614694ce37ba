#pragma once

// Names of downloaded artifacts: a time stamp of the download's UTC instant to
// the millisecond ("yyyyMMdd-HHmmsszzz'UTC'", 21 characters), optionally followed
// by the extension of the original name; the original name goes into the
// artifact's "-summary.json", from which the views read it back.
//
// The functions are inline and compiled into every program and library that
// includes this header; their process-wide state (last reserved instant, locks,
// patterns, display-name cache) is defined once, in the core library, so that
// every copy of the functions shares it.

#include "core/records/CheckedFile.h"
#include "velmo_lib_export.h"

#include <QByteArray>
#include <QCache>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTime>

#include <algorithm>
#include <optional>

namespace DownloadedFileNaming {
namespace Detail {

struct CacheEntry
{
    qint64 size = -1;
    QDateTime modified;
    QDateTime metadataChanged;
    QString payloadName;
    QString originalName; // empty when the summary does not confirm the payload
    bool secureArchive = false;
};

// The shared state, defined in the core library.
VELMO_LIB_EXPORT QMutex& reservationMutex();
// Milliseconds since the epoch of the last stamp handed out; guarded by reservationMutex.
VELMO_LIB_EXPORT qint64& lastReserved();
VELMO_LIB_EXPORT const QRegularExpression& timestampPattern();
VELMO_LIB_EXPORT const QRegularExpression& suffixPattern();
VELMO_LIB_EXPORT QMutex& cacheMutex();
// At most 256 entries, keyed by the absolute path of a summary; guarded by cacheMutex.
VELMO_LIB_EXPORT QCache<QString, CacheEntry>& cache();

inline constexpr qsizetype TimestampLength = 21;

inline QString summarySuffix()
{
    return QStringLiteral("-summary.json");
}

inline QString formatTimestamp(qint64 millisecondsSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(millisecondsSinceEpoch, Qt::UTC)
        .toString(QStringLiteral("yyyyMMdd-HHmmsszzz'UTC'"));
}

inline bool validTimestamp(const QString& text)
{
    if (!timestampPattern().match(text).hasMatch())
        return false;
    return QDate::fromString(text.left(8), QStringLiteral("yyyyMMdd")).isValid() &&
           QTime::fromString(text.mid(9, 9), QStringLiteral("HHmmsszzz")).isValid();
}

inline bool validSuffix(const QString& text)
{
    return suffixPattern().match(text).hasMatch();
}

// The stamp of a stored download name (S or S.<suffix>); empty for any other name.
inline QString timestampForName(const QString& fileName)
{
    const QString stamp = fileName.left(TimestampLength);
    if (!validTimestamp(stamp))
        return QString();
    if (fileName.size() == TimestampLength)
        return stamp;
    if (fileName.at(TimestampLength) == QLatin1Char('.') && validSuffix(fileName.mid(TimestampLength + 1)))
        return stamp;
    return QString();
}

// Pulls one object out of a JSON document without parsing the rest: the reader
// checks the grammar of everything it passes over and stops right after the
// wanted object. Malformed, truncated or oversized input gives an empty object.
struct FileInformationReader
{
    static constexpr qsizetype ReadBytes = 65536;
    static constexpr qsizetype MaximumKeyBytes = 65536;
    static constexpr qsizetype MaximumCaptureBytes = 4194304;
    static constexpr qsizetype MaximumScalarBytes = 128;
    static constexpr int MaximumDepth = 256;

    QIODevice* device = nullptr;
    QByteArray buffer;
    qsizetype position = 0;
    std::optional<QByteArray> capture;
    bool failed = false;

    int peek()
    {
        if (position >= buffer.size()) {
            buffer = device ? device->read(ReadBytes) : QByteArray();
            position = 0;
            if (buffer.isEmpty())
                return -1;
        }
        return static_cast<unsigned char>(buffer.at(position));
    }

    int take()
    {
        if (failed)
            return -1;
        const int next = peek();
        if (next < 0)
            return -1;
        if (capture) {
            if (capture->size() + 1 > MaximumCaptureBytes) {
                failed = true;
                return -1;
            }
            capture->append(char(next));
        }
        ++position;
        return next;
    }

    void whitespace()
    {
        for (int next = peek(); next == ' ' || next == '\t' || next == '\n' || next == '\r'; next = peek())
            take();
    }

    static bool isHexDigit(int c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

    // One JSON string; its raw bytes (quotes and escapes included) go to raw when given.
    bool string(QByteArray* raw = nullptr)
    {
        const auto consume = [&]() {
            const int c = take();
            if (c >= 0 && raw) {
                raw->append(char(c));
                if (raw->size() > MaximumKeyBytes)
                    return -1;
            }
            return c;
        };
        if (failed || peek() != '"' || consume() != '"')
            return false;
        for (;;) {
            const int c = consume();
            if (c < 0 || c < 0x20)
                return false;
            if (c == '"')
                return true;
            if (c != '\\')
                continue;
            const int escape = consume();
            switch (escape) {
            case '"':
            case '\\':
            case '/':
            case 'b':
            case 'f':
            case 'n':
            case 'r':
            case 't':
                break;
            case 'u':
                for (int digit = 0; digit < 4; ++digit) {
                    if (!isHexDigit(consume()))
                        return false;
                }
                break;
            default:
                return false;
            }
        }
    }

    static bool isTokenEnd(int c)
    {
        return c < 0 || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',' || c == '}' || c == ']';
    }

    // One JSON value at the given nesting depth, checked and consumed.
    bool value(int depth)
    {
        if (depth > MaximumDepth || failed)
            return false;
        whitespace();
        const int next = peek();
        if (next == '"')
            return string();
        if (next == '{' || next == '[') {
            const bool object = next == '{';
            const int close = object ? '}' : ']';
            take();
            whitespace();
            if (peek() == close)
                return take() == close;
            for (;;) {
                if (object) {
                    if (!string())
                        return false;
                    whitespace();
                    if (take() != ':')
                        return false;
                }
                if (!value(depth + 1))
                    return false;
                whitespace();
                const int separator = take();
                if (separator == close)
                    return true;
                if (separator != ',')
                    return false;
                whitespace();
            }
        }
        QByteArray token;
        while (!isTokenEnd(peek())) {
            if (token.size() == MaximumScalarBytes)
                return false;
            const int c = take();
            if (c < 0)
                return false;
            token.append(char(c));
        }
        if (token.isEmpty() || failed)
            return false;
        return QJsonDocument::fromJson('[' + token + ']').isArray();
    }

    // The object at the key path (outermost key first), read from the start of a document.
    QJsonObject read(const QStringList& keyPath)
    {
        if (keyPath.isEmpty())
            return QJsonObject();
        return readMember(keyPath, 0);
    }

private:
    QJsonObject readMember(const QStringList& keyPath, qsizetype level)
    {
        whitespace();
        if (take() != '{')
            return QJsonObject();
        whitespace();
        for (;;) {
            const int next = peek();
            if (next == '}' || next < 0)
                return QJsonObject();
            QByteArray raw;
            if (!string(&raw))
                return QJsonObject();
            const QJsonDocument wrapped = QJsonDocument::fromJson('[' + raw + ']');
            if (!wrapped.isArray())
                return QJsonObject();
            const QString key = wrapped.array().at(0).toString();
            whitespace();
            if (take() != ':')
                return QJsonObject();
            whitespace();
            if (key == keyPath.at(level)) {
                if (peek() != '{')
                    return QJsonObject();
                if (level + 1 < keyPath.size())
                    return readMember(keyPath, level + 1);
                capture = QByteArray();
                const bool complete = value(0);
                const QByteArray text = *capture;
                capture.reset();
                if (!complete)
                    return QJsonObject();
                whitespace();
                const int after = take();
                if (after != ',' && after != '}')
                    return QJsonObject();
                const QJsonDocument found = QJsonDocument::fromJson(text);
                return found.isObject() ? found.object() : QJsonObject();
            }
            if (!value(0))
                return QJsonObject();
            whitespace();
            const int separator = take();
            if (separator != ',')
                return QJsonObject();
            whitespace();
        }
    }
};

} // namespace Detail

// The next free download time stamp for the folder: strictly after every stamp
// handed out before in this process, and no entry of the folder began with it
// when it was checked. Reserved in memory only; never empty.
inline QString nextTimestamp(const QString& folder)
{
    QMutexLocker lock(&Detail::reservationMutex());
    qint64& last = Detail::lastReserved();
    qint64 candidate = std::max(QDateTime::currentMSecsSinceEpoch(), last + 1);
    for (;;) {
        const QString stamp = Detail::formatTimestamp(candidate);
        const QDir listing(folder, stamp + QLatin1Char('*'), QDir::NoSort,
                           QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        if (listing.entryList().isEmpty()) {
            last = candidate;
            return stamp;
        }
        ++candidate;
    }
}

// The stored name for a file whose original name (bare or a path with "/" or
// "\" separators) is given: the stamp, with ".<extension>" when the original
// name has a usable one; empty when the stamp is not valid.
inline QString shortFileName(const QString& stamp, const QString& originalName)
{
    if (!Detail::validTimestamp(stamp))
        return QString();
    QString name = originalName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot > 0 ? name.mid(dot + 1) : QString();
    return Detail::validSuffix(suffix) ? stamp + QLatin1Char('.') + suffix : stamp;
}

// Records the original name and the stamp (and, for a secure download, the name
// and password of its 7z archive) in the "File information" of the payload's
// summary, after checking that the summary belongs to the payload. The summary
// is replaced whole or not at all. On failure *error (when given) says why.
inline bool enrichSummary(const QString& summaryPath, const QString& originalName, const QString& stamp,
                          QString* error = nullptr, const QString& password = QString())
{
    const auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    if (error)
        error->clear();
    const QString fileName = QFileInfo(summaryPath).fileName();
    if (!fileName.endsWith(Detail::summarySuffix()))
        return fail(QStringLiteral("Not a download summary: %1").arg(summaryPath));
    const QString payloadName = fileName.chopped(Detail::summarySuffix().size());
    if (!Detail::validTimestamp(stamp) || Detail::timestampForName(payloadName) != stamp)
        return fail(QStringLiteral("Download timestamp does not match summary payload: %1").arg(summaryPath));
    if (originalName.isEmpty())
        return fail(QStringLiteral("Original download filename is empty: %1").arg(summaryPath));

    QByteArray content;
    {
        QFile file(summaryPath);
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("Cannot read download summary %1: %2").arg(summaryPath, file.errorString()));
        content = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return fail(QStringLiteral("Cannot read download summary %1: %2").arg(summaryPath, file.errorString()));
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(content, &parseError);
    const QString informationKey = QStringLiteral("File information");
    QJsonObject root = document.object();
    if (!document.isObject() || !root.value(informationKey).isObject())
        return fail(QStringLiteral("Invalid File information in download summary %1: %2")
                        .arg(summaryPath, parseError.errorString()));
    QJsonObject information = root.value(informationKey).toObject();
    if (information.value(QStringLiteral("File Name")).toString() != payloadName)
        return fail(QStringLiteral("File Name does not match download summary payload: %1").arg(summaryPath));
    information.insert(QStringLiteral("Original File Name"), originalName);
    information.insert(QStringLiteral("Download Timestamp"), stamp);
    if (!password.isEmpty()) {
        const qsizetype dot = payloadName.lastIndexOf(QLatin1Char('.'));
        const QString extension = dot < 0 ? QString() : payloadName.mid(dot + 1);
        if (extension.compare(QLatin1String("7z"), Qt::CaseInsensitive) != 0)
            return fail(QStringLiteral("Secure download payload must be a 7z archive"));
        information.insert(QStringLiteral("Secure Archive Name"), payloadName);
        information.insert(QStringLiteral("Archive Password"), password);
    }
    root.insert(informationKey, information);

    const QByteArray updated = QJsonDocument(root).toJson(QJsonDocument::Indented);
    CheckedFileWriter writer(summaryPath);
    if (!writer.open())
        return fail(QStringLiteral("Cannot update download summary %1: %2").arg(summaryPath, writer.errorString()));
    if (!writer.write(updated) || !writer.commit()) {
        writer.discard();
        return fail(QStringLiteral("Cannot save download summary %1: %2").arg(summaryPath, writer.errorString()));
    }
    QMutexLocker lock(&Detail::cacheMutex());
    Detail::cache().remove(QFileInfo(summaryPath).absoluteFilePath());
    return true;
}

namespace Detail {

// What the summary beside a stored download (or the summary itself, when the
// path names it) confirms: the stamp, the original name and whether the payload
// is a secure download's archive. Empty names when it confirms nothing.
struct ConfirmedDownload
{
    bool isSummary = false;
    QString stamp;
    QString payloadName;
    QString originalName;
    bool secureArchive = false;
};

inline ConfirmedDownload confirmedDownload(const QString& path)
{
    ConfirmedDownload found;
    const QFileInfo pathInfo(path);
    const QString name = pathInfo.fileName();
    found.isSummary = name.endsWith(summarySuffix());
    const QString payloadName = found.isSummary ? name.chopped(summarySuffix().size()) : name;
    const QString stamp = timestampForName(payloadName);
    if (stamp.isEmpty())
        return found;
    const QString summaryPath =
        found.isSummary ? pathInfo.absoluteFilePath() : pathInfo.absoluteFilePath() + summarySuffix();
    const QFileInfo summary(summaryPath);
    if (!summary.isFile() || summary.isSymLink())
        return found;

    QMutexLocker lock(&cacheMutex());
    const qint64 size = summary.size();
    const QDateTime modified = summary.lastModified();
    const QDateTime metadataChanged = summary.metadataChangeTime();
    CacheEntry* entry = cache().object(summaryPath);
    if (!entry || entry->payloadName != payloadName || entry->size != size || entry->modified != modified ||
        entry->metadataChanged != metadataChanged) {
        entry = new CacheEntry{size, modified, metadataChanged, payloadName, QString(), false};
        QFile file(summaryPath);
        if (file.open(QIODevice::ReadOnly)) {
            FileInformationReader reader;
            reader.device = &file;
            const QJsonObject information = reader.read({QStringLiteral("File information")});
            const QString originalName = information.value(QStringLiteral("Original File Name")).toString();
            if (information.value(QStringLiteral("File Name")).toString() == payloadName &&
                information.value(QStringLiteral("Download Timestamp")).toString() == stamp &&
                !originalName.isEmpty()) {
                entry->originalName = originalName;
                entry->secureArchive =
                    information.value(QStringLiteral("Secure Archive Name")).toString() == payloadName;
            }
        }
        cache().insert(summaryPath, entry, 1);
    }
    if (entry->originalName.isEmpty())
        return found;
    found.stamp = stamp;
    found.payloadName = payloadName;
    found.originalName = entry->originalName;
    found.secureArchive = entry->secureArchive;
    return found;
}

} // namespace Detail

// A name that tells a downloaded file (or its summary) by when and under which
// name it was downloaded: the stamp, "-" and the original name its summary
// records (a secure download's archive keeps its own name); the fallback (or the
// file name) when the summary is missing or does not match. What the acquisition
// window's chain of custody shows and a saved copy is offered as; the review
// shows the stored name, with originalNameForPath beside it.
inline QString displayNameForPath(const QString& path, const QString& fallback = QString())
{
    const Detail::ConfirmedDownload download = Detail::confirmedDownload(path);
    if (download.originalName.isEmpty())
        return fallback.isEmpty() ? QFileInfo(path).fileName() : fallback;
    const QString shown =
        download.secureArchive ? download.payloadName : download.stamp + QLatin1Char('-') + download.originalName;
    return download.isSummary ? shown + Detail::summarySuffix() : shown;
}

// The name a stored download was offered under (the page's name, or the name of
// the file inside a secure download's archive), as its summary records and
// confirms it, where it differs from the stored name; empty for its summary and
// for any other file.
inline QString originalNameForPath(const QString& path)
{
    const Detail::ConfirmedDownload download = Detail::confirmedDownload(path);
    return download.isSummary || download.originalName == download.payloadName ? QString() : download.originalName;
}

} // namespace DownloadedFileNaming
