/*
 * Holds the checks under package loading: file access that refuses symbolic links, strict JSON
 * reading, version and digest tests, and the match between an archive and its index. JSON text is
 * read twice: QJsonDocument judges the syntax and supplies the values, then UniqueKeys walks the
 * same raw bytes for repeated names, which QJsonDocument does not report. The scan relies on that
 * earlier parse, so it is loose about how numbers and literals are spelled.
 */
#include "shared/rulepackages/RulePackageSupport.h"

#include "core/records/CheckedFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QVersionNumber>

#include <cmath>
#include <limits>

namespace RulePackageSupport {

bool linked(const QFileInfo& info)
{
    return info.isSymLink();
}

bool safeDirectory(const QString& folder)
{
    // Walks from the folder up to the root: "/a/b" is followed by "/a" and then "/", where the
    // loop ends. A path that runs out of slashes, such as a drive name, ends it too.
    QString current = QDir::cleanPath(QDir(folder).absolutePath());
    for (;;) {
        const QFileInfo info(current);
        // Tested before exists(), which follows links and would report a dangling link as a
        // missing component, and those are allowed.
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
    // Asks for one byte more than the limit, so a file that grew after the size test is noticed:
    // with a limit of 65536, reading 65537 bytes means refusal.
    QByteArray bytes = file.read(limit + 1);
    if (bytes.size() > limit || !file.atEnd())
        return {};
    // An empty file gives an empty but non-null array, which keeps it distinct from a failed read.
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

bool validUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() returns a lazy object, and the conversion to QString is what runs the decoder.
    // Without this variable hasError() would have nothing to report. The stateless flag makes a
    // sequence cut off at the end count as an error.
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

bool UniqueKeys::value(int depth)
{
    // The top value has depth 0 and each container passes depth + 1 to its elements, so this also
    // bounds the recursion.
    if (depth > MaxDepth)
        return false;
    skipSpace();
    if (position >= bytes.size())
        return false;
    const char first = bytes.at(position);
    if (first == '"')
        return string();
    if (first == '{' || first == '[')
        return container(first == '{', depth);
    // A number or literal is taken as the run of bytes up to a delimiter. An empty run is refused,
    // as in "[,1]", where the comma comes at once.
    const qint64 start = position;
    while (position < bytes.size()) {
        const char c = bytes.at(position);
        if (c == ',' || c == ']' || c == '}' || c == ' ' || c == '\t' || c == '\r' || c == '\n')
            break;
        ++position;
    }
    return position > start;
}

void UniqueKeys::skipSpace()
{
    while (position < bytes.size()) {
        const char c = bytes.at(position);
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return;
        ++position;
    }
}

bool UniqueKeys::string()
{
    for (++position; position < bytes.size(); ++position) {
        const char c = bytes.at(position);
        if (c == '\\')
            ++position;
        else if (c == '"') {
            ++position;
            return true;
        }
    }
    return false;
}

bool UniqueKeys::container(bool isObject, int depth)
{
    const char closing = isObject ? '}' : ']';
    ++position;
    skipSpace();
    // The empty container is settled here, so the loop can demand an element after every comma and
    // "[1,]" fails.
    if (position < bytes.size() && bytes.at(position) == closing) {
        ++position;
        return true;
    }
    QSet<QString> names;
    for (;;) {
        skipSpace();
        if (isObject) {
            if (position >= bytes.size() || bytes.at(position) != '"')
                return false;
            const qint64 start = position;
            if (!string())
                return false;
            // The name with its escapes resolved, read as the one element of an array.
            const QByteArray quoted = '[' + bytes.mid(start, position - start) + ']';
            const QJsonArray decoded = QJsonDocument::fromJson(quoted).array();
            if (decoded.size() != 1 || !decoded.first().isString())
                return false;
            const QString name = decoded.first().toString();
            if (names.contains(name))
                return false;
            names.insert(name);
            skipSpace();
            if (position >= bytes.size() || bytes.at(position) != ':')
                return false;
            ++position;
        }
        if (!value(depth + 1))
            return false;
        skipSpace();
        if (position >= bytes.size())
            return false;
        const char next = bytes.at(position++);
        if (next == closing)
            return true;
        if (next != ',')
            return false;
    }
}

std::optional<QJsonObject> object(const QByteArray& bytes, qint64 limit)
{
    if (bytes.isEmpty() || bytes.size() > limit || !validUtf8(bytes))
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    UniqueKeys scanner{bytes};
    if (!scanner.value(0))
        return std::nullopt;
    scanner.skipSpace();
    if (scanner.position != bytes.size())
        return std::nullopt;
    return document.object();
}

bool sizeValue(const QJsonValue& value, qint64 maximum)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    // Judged by value and not by spelling, so 1e3 passes as 1000 while 2.5 fails the floor
    // comparison.
    return std::isfinite(number) && number >= 0 && number <= double(maximum) && std::floor(number) == number;
}

bool validVersion(const QString& version)
{
    static const QRegularExpression pattern(
        QStringLiteral("\\A(?:0|[1-9][0-9]{0,4})(?:\\.(?:0|[1-9][0-9]{0,4})){3}\\z"));
    if (!pattern.match(version).hasMatch())
        return false;
    // The pattern lets five digits through up to 99999, so the range needs its own test:
    // "1.0.0.70000" matches and is refused here.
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
        // Upper-case digits are refused because digests are compared as text with the lower-case
        // output of hash().
        if (!((code >= u'0' && code <= u'9') || (code >= u'a' && code <= u'f')))
            return false;
    }
    return true;
}

RulePackageIndex indexFields(const QJsonObject& index, const QJsonObject& archive, qint64 maximum)
{
    // Does not fail by itself: a missing or wrongly typed member becomes an empty string or size
    // 0, which indexArchiveValid then refuses.
    RulePackageIndex fields;
    fields.version = index.value(QLatin1String("version")).toString();
    fields.filename = archive.value(QLatin1String("filename")).toString();
    fields.sha256 = archive.value(QLatin1String("sha256")).toString();
    const QJsonValue size = archive.value(QLatin1String("size"));
    // Converted only once it is known to fit.
    fields.size = sizeValue(size, maximum) ? qint64(size.toDouble()) : 0;
    return fields;
}

bool indexArchiveValid(const RulePackageIndex& index, const QJsonValue& size, const QString& prefix, qint64 maximum)
{
    return index.filename == prefix + index.version + QStringLiteral(".zip") && hex(index.sha256, 64) &&
           sizeValue(size, maximum) && index.size != 0;
}

std::optional<QMap<QString, QByteArray>> readIndexedArchive(const RulePackageIndex& index, const QByteArray& archive,
                                                            const QString& library, const ZipPolicy& policy,
                                                            const QString& mismatch, QString* error)
{
    // The cheap size comparisons come before the digest, and the archive is not opened until all
    // three agree.
    if (archive.size() != index.size || archive.size() > policy.maxArchiveBytes || hash(archive) != index.sha256) {
        if (error)
            *error = mismatch;
        return std::nullopt;
    }
    return readArchive(archive, library, policy, error);
}

void fillSnapshot(RulePackageSnapshot& snapshot, const RulePackageIndex& index, const QByteArray& indexBytes,
                  const QByteArray& archiveBytes)
{
    snapshot.version = index.version;
    snapshot.sha256 = index.sha256;
    snapshot.indexBytes = indexBytes;
    snapshot.archiveBytes = archiveBytes;
}

} // namespace RulePackageSupport
