// The in-memory ZIP reader of the rule packages: the central directory is
// walked over the raw bytes before libarchive opens the archive, every item that
// libarchive lists is checked against that walk before anything is extracted.

#include "shared/rulepackages/RulePackageSupport.h"

#include <QSet>
#include <QStringList>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using RulePackageSupport::ZipPolicy;

// The reader's messages are written for the cookie-consent kind and relabelled
// for the policy's kind.
const QString ZipDirectoryMessage = QStringLiteral("Unsafe or unsupported consent ZIP directory");
const QString ZipBoundsMessage = QStringLiteral("Cookie-consent extraction bounds exceeded");
const QString ZipReadMessage = QStringLiteral("Cannot read cookie-consent ZIP: ");

// The fixed parts of the two ZIP records. The end record's comment, and a central header's name,
// extra field and comment, come on top of these sizes.
constexpr qint64 ZipEndRecordBytes = 22;
constexpr qint64 ZipCentralHeaderBytes = 46;
// Keeps the file-type bits and the three execute bits. A mode of 0100644 masks to 0100000 and
// passes as regular; 0100755 gives 0100111 and a symbolic link's 0120777 gives 0120111, so both
// fail.
constexpr unsigned ZipModeMask = 0170111;
constexpr unsigned ZipRegularMode = 0100000;

// Reads a little-endian number from its highest byte down: the bytes 16 01 (hex) give 0x0116, or
// 278. The offset is not checked here, so callers first establish that the record fits; width may
// be at most 4.
quint32 zipLittle(const QByteArray& bytes, qint64 offset, int width)
{
    quint32 value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(offset + i));
    return value;
}

bool zipSignature(const QByteArray& bytes, qint64 offset, char third, char fourth)
{
    return offset >= 0 && offset + 4 <= bytes.size() && bytes.at(offset) == 'P' && bytes.at(offset + 1) == 'K' &&
           bytes.at(offset + 2) == third && bytes.at(offset + 3) == fourth;
}

// The central directory walk: a single-disk archive whose directory lies just
// before the end record, and whose entries are all plain, permitted, bounded
// regular files with distinct names. Fills sizes with each name's size.
bool safeZipDirectory(const QByteArray& bytes, QMap<QString, quint64>& sizes, const ZipPolicy& policy)
{
    // The first local header must open the data, which rules out archives with anything put in
    // front.
    if (!zipSignature(bytes, 0, '\x03', '\x04'))
        return false;
    const qint64 end = bytes.lastIndexOf(QByteArrayView("PK\x05\x06", 4));
    if (end < 0 || bytes.size() - end < ZipEndRecordBytes)
        return false;
    const quint32 total = zipLittle(bytes, end + 10, 2);
    // Both disk numbers must be 0, the two entry counts must agree, and the archive comment must
    // end exactly at the last byte: with a 10-byte comment, end + 32 has to equal the size.
    if (zipLittle(bytes, end + 4, 2) != 0 || zipLittle(bytes, end + 6, 2) != 0 || total < 1 ||
        total > policy.maxEntries || zipLittle(bytes, end + 8, 2) != total ||
        end + ZipEndRecordBytes + qint64(zipLittle(bytes, end + 20, 2)) != bytes.size())
        return false;
    const qint64 directory = zipLittle(bytes, end + 16, 4);
    // The directory must run right up to the end record. The second test leaves room for one whole
    // fixed header, so the field reads in the loop stay inside the data. The sums are done in 64
    // bits so that two large 32-bit fields cannot wrap.
    if (directory + qint64(zipLittle(bytes, end + 12, 4)) != end || directory >= end - (ZipCentralHeaderBytes - 1))
        return false;

    QSet<QString> folded;
    quint64 sum = 0;
    quint32 walked = 0;
    // Each round either returns or moves on by at least 46 bytes, so the walk ends even when the
    // recorded count is wrong.
    for (qint64 header = directory;;) {
        if (!zipSignature(bytes, header, '\x01', '\x02'))
            return false;
        const qint64 nameLength = zipLittle(bytes, header + 28, 2);
        const qint64 headerEnd = header + ZipCentralHeaderBytes + nameLength + zipLittle(bytes, header + 30, 2) +
                                 zipLittle(bytes, header + 32, 2);
        if (headerEnd > end)
            return false;
        const quint32 method = zipLittle(bytes, header + 10, 2);
        // Bit 0 of the flags marks encryption, the entry must start on disk 0 with its local
        // header ahead of the directory, and only stored (0) and deflated (8) data are accepted.
        if ((zipLittle(bytes, header + 8, 2) & 1) != 0 || zipLittle(bytes, header + 34, 2) != 0 ||
            zipLittle(bytes, header + 42, 4) >= quint64(directory) || (method != 0 && method != 8))
            return false;
        const QByteArray rawName = bytes.mid(header + ZipCentralHeaderBytes, nameLength);
        if (!RulePackageSupport::validUtf8(rawName))
            return false;
        const QString name = QString::fromUtf8(rawName);
        // Names are compared case-folded, so "rules/A.json" and "rules/a.json" count as the same
        // entry and refuse the archive.
        if (!policy.allowed(name) || folded.contains(name.toCaseFolded()))
            return false;
        folded.insert(name.toCaseFolded());
        const quint32 attributes = zipLittle(bytes, header + 38, 4);
        // The upper half holds the Unix mode, the lower the DOS attributes, where 0x10 marks a
        // directory: 0x81A40000 gives mode 0100644. Mode 0 is accepted because an archive need not
        // record Unix modes.
        const unsigned mode = attributes >> 16;
        if ((attributes & 0x10) != 0 || (mode != 0 && (mode & ZipModeMask) != ZipRegularMode))
            return false;
        const quint64 size = zipLittle(bytes, header + 24, 4);
        const qint64 entryLimit = policy.maxEntryBytes(name);
        // A negative limit refuses the name. Comparing with the remainder avoids overflow, and
        // since sum never passes the total, the subtraction cannot wrap: with a total of 100 and
        // 70 used, 30 fits and 31 does not.
        if (entryLimit < 0 || size > quint64(entryLimit) || size > policy.maxTotalBytes - sum)
            return false;
        sum += size;
        sizes.insert(name, size);
        // After the last counted entry the header must end where the end record begins, so no
        // uncounted directory data can follow.
        if (++walked == total)
            return headerEnd == end;
        header = headerEnd;
        if (header >= end - (ZipCentralHeaderBytes - 1))
            return false;
    }
}

struct ZipHandleFree
{
    void operator()(archive* handle) const { archive_read_free(handle); }
};
using ZipHandle = std::unique_ptr<archive, ZipHandleFree>;

// A libarchive reader over the bytes, or a null handle with the reason.
ZipHandle zipOpen(const QByteArray& bytes, QString* reason)
{
    // The owning handle frees the reader on every early return. libarchive reads straight from the
    // given memory without copying it, so bytes must stay alive and unchanged as long as the
    // handle.
    ZipHandle handle(archive_read_new());
    if (!handle) {
        *reason = QStringLiteral("out of memory");
        return nullptr;
    }
    // Names are UTF-8 whatever the entry's flag says; the walk has checked them.
    if (archive_read_support_format_zip_seekable(handle.get()) != ARCHIVE_OK ||
        archive_read_set_format_option(handle.get(), "zip", "hdrcharset", "UTF-8") != ARCHIVE_OK ||
        archive_read_open_memory(handle.get(), bytes.constData(), size_t(bytes.size())) != ARCHIVE_OK) {
        *reason = QString::fromUtf8(archive_error_string(handle.get()));
        return nullptr;
    }
    return handle;
}

// What the reader tells of one item.
struct ZipItem
{
    QString path;
    qint64 size = 0;
    // Needed because libarchive reports 0 for an unset size, which would look like an empty entry.
    bool sizeKnown = false;
    unsigned mode = 0;
    bool directory = false;
    bool link = false;
    bool encrypted = false;
    bool hardLink = false;
};

// The last path section, at most 128 characters, "rules/" kept in front, every
// character outside A-Z, a-z, 0-9, ".", "_", "/" and "-" shown as "?".
QString zipDisplayName(const QString& path)
{
    // The cut comes before the prefix, so a name under "rules/" can reach 134 characters.
    // Replacement works per UTF-16 unit, so a surrogate pair shows as two "?".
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

// The issues of one item, in the order of the message.
QStringList zipIssues(const ZipItem& item, const ZipPolicy& policy, const QSet<QString>& accepted)
{
    // All issues are gathered instead of stopping at the first, so one message can read
    // "directory,invalid-mode".
    QStringList issues;
    if (!policy.allowed(item.path))
        issues << QStringLiteral("unlisted-path");
    if (item.directory)
        issues << QStringLiteral("directory");
    if (item.link)
        issues << QStringLiteral("symbolic-link");
    if (item.encrypted)
        issues << QStringLiteral("encrypted");
    if (item.hardLink)
        issues << QStringLiteral("hard-link");
    // The set holds the case-folded paths of the items already passed, so the later of two equal
    // names is the one reported.
    if (accepted.contains(item.path.toCaseFolded()))
        issues << QStringLiteral("duplicate");
    if (item.mode != 0 && (item.mode & ZipModeMask) != ZipRegularMode)
        issues << QStringLiteral("invalid-mode");
    return issues;
}

QString zipMessage(const QString& message, const ZipPolicy& policy)
{
    // Replaced whole, since its text has "consent" without "cookie-" and the replacements below
    // would leave it as it is. For other messages a label "social-metadata" gives "Social-metadata
    // extraction bounds exceeded".
    if (message == ZipDirectoryMessage)
        return policy.directoryError;
    QString capitalised = policy.label;
    if (!capitalised.isEmpty())
        capitalised[0] = capitalised.at(0).toUpper();
    QString result = message;
    result.replace(QLatin1String("Cookie-consent"), capitalised);
    result.replace(QLatin1String("cookie-consent"), policy.label);
    return result;
}

} // namespace

namespace RulePackageSupport {

std::optional<QMap<QString, QByteArray>> readArchive(const QByteArray& bytes, const QString& library,
                                                     const ZipPolicy& policy, QString* error)
{
    Q_UNUSED(library);
    const auto refuse = [&](const QString& message) -> std::optional<QMap<QString, QByteArray>> {
        if (error)
            *error = zipMessage(message, policy);
        return std::nullopt;
    };
    if (bytes.size() > policy.maxArchiveBytes)
        return refuse(ZipBoundsMessage);
    QMap<QString, quint64> walked;
    if (!safeZipDirectory(bytes, walked, policy))
        return refuse(ZipDirectoryMessage);

    // Listing: every item the reader finds, nothing extracted.
    QString reason;
    ZipHandle listing = zipOpen(bytes, &reason);
    if (!listing)
        return refuse(ZipReadMessage + reason);
    std::vector<ZipItem> items;
    bool encrypted = false;
    for (;;) {
        archive_entry* entry = nullptr;
        const int status = archive_read_next_header(listing.get(), &entry);
        if (status == ARCHIVE_EOF)
            break;
        // Anything but a clean header refuses the archive, including libarchive's warnings, after
        // which reading could have gone on.
        if (status != ARCHIVE_OK)
            return refuse(ZipReadMessage + QString::fromUtf8(archive_error_string(listing.get())));
        ZipItem item;
        const char* name = archive_entry_pathname_utf8(entry);
        item.path = QString::fromUtf8(name ? name : "");
        // The walk keeps names as stored, so an entry written with a backslash no longer equals
        // its walked name and is refused in the checking pass.
        item.path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        item.sizeKnown = archive_entry_size_is_set(entry) != 0;
        item.size = archive_entry_size(entry);
        item.mode = unsigned(archive_entry_mode(entry));
        item.directory = archive_entry_filetype(entry) == AE_IFDIR;
        item.link = archive_entry_filetype(entry) == AE_IFLNK;
        item.encrypted = archive_entry_is_encrypted(entry) != 0;
        item.hardLink = archive_entry_hardlink(entry) != nullptr;
        encrypted = encrypted || item.encrypted;
        items.push_back(item);
        // One item over the limit is enough to refuse, so the list never grows beyond maxEntries +
        // 1.
        if (items.size() > policy.maxEntries)
            break;
    }
    if (encrypted || items.size() > policy.maxEntries)
        return refuse(QStringLiteral("Encrypted or oversized cookie-consent archive"));
    // With equal counts, distinct paths and each path found in the walk, the two views must name
    // the same set of entries.
    if (items.size() != size_t(walked.size()))
        return refuse(
            QStringLiteral("Cookie-consent ZIP metadata disagreement: entry count differs from central directory"));

    // Checking pass, in the reader's order.
    QSet<QString> accepted;
    quint64 sum = 0;
    for (const ZipItem& item : items) {
        const QStringList issues = zipIssues(item, policy, accepted);
        if (!issues.isEmpty()) {
            return refuse(
                QStringLiteral("Unsafe cookie-consent archive entry '%1': flags=%2 mode=0%3")
                    .arg(zipDisplayName(item.path), issues.join(QLatin1Char(',')), QString::number(item.mode, 8)));
        }
        // Path and size must match the walk exactly, so both readings of the archive agree before
        // any data is unpacked.
        if (!item.sizeKnown || item.size < 0 || !walked.contains(item.path) ||
            walked.value(item.path) != quint64(item.size))
            return refuse(QStringLiteral(
                "Cookie-consent ZIP metadata disagreement: entry name or size differs from central directory"));
        const qint64 entryLimit = policy.maxEntryBytes(item.path);
        if (entryLimit < 0 || item.size > entryLimit || quint64(item.size) > policy.maxTotalBytes - sum)
            return refuse(ZipBoundsMessage);
        sum += quint64(item.size);
        accepted.insert(item.path.toCaseFolded());
    }
    if (accepted.size() != walked.size())
        return refuse(
            QStringLiteral("Cookie-consent ZIP metadata disagreement: entry set differs from central directory"));

    // Extraction pass: each item into a buffer of its checked size.
    ZipHandle extraction = zipOpen(bytes, &reason);
    // A reader only moves forward and the listing one has reached the end, so the data needs a
    // second reader over the same bytes.
    if (!extraction)
        return refuse(ZipReadMessage + reason);
    QMap<QString, QByteArray> entries;
    for (const ZipItem& item : items) {
        archive_entry* entry = nullptr;
        if (archive_read_next_header(extraction.get(), &entry) != ARCHIVE_OK)
            return refuse(ZipReadMessage + QString::fromUtf8(archive_error_string(extraction.get())));
        const char* name = archive_entry_pathname_utf8(entry);
        QString path = QString::fromUtf8(name ? name : "");
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // The second pass runs in step with the listed items; a differing path would pair the data
        // with another entry's checked size.
        if (path != item.path)
            return refuse(QStringLiteral(
                "Cookie-consent ZIP metadata disagreement: entry name or size differs from central directory"));
        // The size has passed the limits, so the allocation is bounded. Leaving the buffer
        // unfilled is fine because it is returned only once every byte has been written.
        QByteArray content(item.size, Qt::Uninitialized);
        qint64 filled = 0;
        // One call may deliver less than asked, so reading goes on until the buffer is full or 0
        // signals the end of the entry. An empty entry skips the loop.
        while (filled < item.size) {
            const la_ssize_t read =
                archive_read_data(extraction.get(), content.data() + filled, size_t(item.size - filled));
            if (read < 0)
                return refuse(ZipReadMessage + QString::fromUtf8(archive_error_string(extraction.get())));
            if (read == 0)
                break;
            filled += read;
        }
        char extra = 0;
        // Asks for one byte past the recorded size: an entry recorded as 10 bytes that unpacks to
        // 12 yields 1 here and is refused. A short entry skips this read and fails on filled
        // instead.
        const la_ssize_t beyond = filled == item.size ? archive_read_data(extraction.get(), &extra, 1) : 0;
        if (beyond < 0)
            return refuse(ZipReadMessage + QString::fromUtf8(archive_error_string(extraction.get())));
        if (filled != item.size || beyond != 0)
            return refuse(ZipReadMessage + QStringLiteral("entry data differs from its recorded size"));
        // Duplicates were refused in the checking pass, so no insert overwrites an earlier entry.
        entries.insert(path, content);
    }
    return entries;
}

} // namespace RulePackageSupport
