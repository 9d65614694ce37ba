#include "shared/rulepackages/RulePackageSupport.h"

#include "core/records/CheckedFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QVersionNumber>

#include <archive.h>
#include <archive_entry.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// The reader's messages are written for the cookie-consent kind and relabelled
// for the policy's kind.
const QString RulePackageDirectoryMessage = QStringLiteral("Unsafe or unsupported consent ZIP directory");
const QString RulePackageBoundsMessage = QStringLiteral("Cookie-consent extraction bounds exceeded");

struct RulePackageArchiveFree
{
    void operator()(archive* handle) const { archive_read_free(handle); }
};

bool rulePackageValidUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

QString rulePackageMessage(const QString& message, const RulePackageSupport::ZipPolicy& policy)
{
    if (message == RulePackageDirectoryMessage)
        return policy.directoryError;
    QString label = policy.label;
    QString capitalised = label;
    if (!capitalised.isEmpty())
        capitalised[0] = capitalised.at(0).toUpper();
    QString result = message;
    result.replace(QLatin1String("Cookie-consent"), capitalised);
    result.replace(QLatin1String("cookie-consent"), label);
    return result;
}

// The last path section, at most 128 characters, "rules/" kept in front, every
// character outside A-Z, a-z, 0-9, ".", "_", "/" and "-" shown as "?".
QString rulePackageDisplayName(const QString& path)
{
    QString name = path.section(QLatin1Char('/'), -1).left(128);
    if (path.startsWith(QLatin1String("rules/")))
        name.prepend(QLatin1String("rules/"));
    for (QChar& character : name) {
        const char16_t code = character.unicode();
        const bool plain = (code >= u'A' && code <= u'Z') || (code >= u'a' && code <= u'z') ||
                           (code >= u'0' && code <= u'9') || code == u'.' || code == u'_' || code == u'/' ||
                           code == u'-';
        if (!plain)
            character = QLatin1Char('?');
    }
    return name;
}

} // namespace

namespace RulePackageSupport {

bool linked(const QFileInfo& info)
{
    return info.isSymLink();
}

bool safeDirectory(const QString& folder)
{
    QString current = QDir::cleanPath(QDir(folder).absolutePath());
    for (;;) {
        const QFileInfo info(current);
        if (linked(info))
            return false;
        if (info.exists() && !info.isDir())
            return false;
        const qsizetype slash = current.lastIndexOf(QLatin1Char('/'));
        if (slash < 0 || current == QLatin1String("/"))
            return true;
        current = slash == 0 ? QStringLiteral("/") : current.left(slash);
    }
}

QString runtimeLibrary(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("7z.so"));
}

QByteArray readBounded(const QString& path, qint64 limit)
{
    const QFileInfo info(path);
    if (linked(info) || !info.isFile() || !safeDirectory(info.absolutePath()) || info.size() > limit)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.read(limit + 1);
    if (bytes.size() > limit || !file.atEnd())
        return {};
    if (bytes.isNull())
        bytes = QByteArray("");
    return bytes;
}

bool writeAtomic(const QString& path, const QByteArray& bytes)
{
    if (linked(QFileInfo(path)))
        return false;
    return CheckedFileWriter::writeFile(path, bytes);
}

std::optional<QJsonObject> object(const QByteArray& bytes, qint64 limit)
{
    if (bytes.isEmpty() || bytes.size() > limit || !rulePackageValidUtf8(bytes))
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

bool sizeValue(const QJsonValue& value, qint64 maximum)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    return std::isfinite(number) && number >= 0 && number <= double(maximum) && std::floor(number) == number;
}

bool validVersion(const QString& version)
{
    static const QRegularExpression pattern(
        QStringLiteral("\\A(?:0|[1-9][0-9]{0,4})(?:\\.(?:0|[1-9][0-9]{0,4})){3}\\z"));
    if (!pattern.match(version).hasMatch())
        return false;
    for (const QString& part : version.split(QLatin1Char('.'))) {
        if (part.toUInt() > 65535)
            return false;
    }
    return true;
}

int compareVersions(const QString& a, const QString& b)
{
    return QVersionNumber::compare(QVersionNumber::fromString(a), QVersionNumber::fromString(b));
}

QString hash(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

bool hex(const QString& text, int length)
{
    if (text.size() != length)
        return false;
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (!((code >= u'0' && code <= u'9') || (code >= u'a' && code <= u'f')))
            return false;
    }
    return true;
}

std::optional<QMap<QString, QByteArray>> readArchive(const QByteArray& bytes, const QString& library,
                                                     const ZipPolicy& policy, QString* error)
{
    // The archive is read with libarchive; the path of the 7-Zip library is not used.
    Q_UNUSED(library);
    const auto refuse = [&](const QString& message) -> std::optional<QMap<QString, QByteArray>> {
        if (error)
            *error = rulePackageMessage(message, policy);
        return std::nullopt;
    };
    if (bytes.size() > policy.maxArchiveBytes)
        return refuse(RulePackageBoundsMessage);

    const std::unique_ptr<archive, RulePackageArchiveFree> handle(archive_read_new());
    if (!handle)
        return refuse(QStringLiteral("Cannot read cookie-consent ZIP: out of memory"));
    archive_read_support_format_zip_seekable(handle.get());
    if (archive_read_open_memory(handle.get(), bytes.constData(), size_t(bytes.size())) != ARCHIVE_OK)
        return refuse(RulePackageDirectoryMessage);

    QMap<QString, QByteArray> entries;
    QSet<QString> folded;
    quint64 total = 0;
    quint32 count = 0;
    for (;;) {
        archive_entry* entry = nullptr;
        const int status = archive_read_next_header(handle.get(), &entry);
        if (status == ARCHIVE_EOF)
            break;
        if (status != ARCHIVE_OK) {
            if (count == 0)
                return refuse(RulePackageDirectoryMessage);
            return refuse(QStringLiteral("Cannot read cookie-consent ZIP: ") +
                          QString::fromUtf8(archive_error_string(handle.get())));
        }
        if (++count > policy.maxEntries)
            return refuse(QStringLiteral("Encrypted or oversized cookie-consent archive"));

        const char* rawName = archive_entry_pathname(entry);
        const QByteArray name = rawName ? QByteArray(rawName) : QByteArray();
        if (name.isEmpty() || !rulePackageValidUtf8(name))
            return refuse(RulePackageDirectoryMessage);
        QString path = QString::fromUtf8(name);
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const unsigned mode = unsigned(archive_entry_mode(entry));

        QStringList issues;
        if (!policy.allowed(path))
            issues << QStringLiteral("unlisted-path");
        if (archive_entry_filetype(entry) == AE_IFDIR)
            issues << QStringLiteral("directory");
        if (archive_entry_filetype(entry) == AE_IFLNK)
            issues << QStringLiteral("symbolic-link");
        if (archive_entry_is_encrypted(entry))
            issues << QStringLiteral("encrypted");
        if (archive_entry_hardlink(entry))
            issues << QStringLiteral("hard-link");
        if (folded.contains(path.toCaseFolded()))
            issues << QStringLiteral("duplicate");
        if (mode != 0 && (mode & 0170111) != 0100000)
            issues << QStringLiteral("invalid-mode");
        if (!issues.isEmpty()) {
            return refuse(
                QStringLiteral("Unsafe cookie-consent archive entry '%1': flags=%2 mode=0%3")
                    .arg(rulePackageDisplayName(path), issues.join(QLatin1Char(',')), QString::number(mode, 8)));
        }

        const quint64 entryLimit = quint64(std::max<qint64>(0, policy.maxEntryBytes(path)));
        const quint64 limit = std::min(entryLimit, policy.maxTotalBytes - total);
        if (archive_entry_size_is_set(entry) && quint64(archive_entry_size(entry)) > limit)
            return refuse(RulePackageBoundsMessage);
        QByteArray content("");
        char buffer[65536];
        la_ssize_t read = 0;
        while ((read = archive_read_data(handle.get(), buffer, sizeof buffer)) > 0) {
            content.append(buffer, qsizetype(read));
            if (quint64(content.size()) > limit)
                return refuse(RulePackageBoundsMessage);
        }
        if (read < 0) {
            return refuse(QStringLiteral("Cannot read cookie-consent ZIP: ") +
                          QString::fromUtf8(archive_error_string(handle.get())));
        }
        if (archive_entry_size_is_set(entry) && archive_entry_size(entry) != content.size()) {
            return refuse(QStringLiteral(
                "Cookie-consent ZIP metadata disagreement: entry name or size differs from central directory"));
        }
        total += quint64(content.size());
        folded.insert(path.toCaseFolded());
        entries.insert(path, content);
    }
    if (count == 0)
        return refuse(RulePackageDirectoryMessage);
    return entries;
}

} // namespace RulePackageSupport
