/*
 * Builds a plain-text description and attaches it to a finished ZIP as the comment of its
 * end-of-central-directory (EOCD) record, undoing the write when it cannot be verified. format
 * makes the bytes, passing its text values through escaped. appendToFreshArchive opens the file
 * and hands it to detail::appendToFreshDevice, which checks the footer with singleDiskFooter,
 * writes, reads back and if necessary rolls back. Both append functions reset the optional outputs
 * at entry, so originalPreserved reads true for any failure that comes before the first write.
 */
#include "manager/cases/CaseZipComment.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QtEndian>

#include <limits>

namespace {

constexpr quint32 zipCommentEocdSignature = 0x06054B50;
constexpr quint32 zipCommentLocatorSignature = 0x07064B50;
constexpr quint32 zipCommentZip64Signature = 0x06064B50;
constexpr qint64 zipCommentEocdSize = 22;
constexpr qint64 zipCommentLocatorSize = 20;
constexpr qint64 zipCommentZip64FixedSize = 56;

// The three readers check no bounds: the caller must have made sure that the bytes reach past the
// offset. ZIP fields are little-endian and may lie at odd addresses, which qFromLittleEndian copes
// with.
quint16 zipCommentU16(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

quint32 zipCommentU32(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

quint64 zipCommentU64(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint64>(bytes.constData() + offset);
}

// The time is converted to UTC, so 14:00 at UTC+2 reads 12:00:00.000Z.
QString zipCommentDate(const QDateTime& date)
{
    if (!date.isValid())
        return QStringLiteral("Unknown");
    return date.toUTC().toString(Qt::ISODateWithMs);
}

QString zipCommentCount(qint64 count)
{
    return count < 0 ? QStringLiteral("Unknown") : QString::number(count);
}

void zipCommentReset(QString* error, bool* originalPreserved)
{
    if (error)
        error->clear();
    if (originalPreserved)
        *originalPreserved = true;
}

// The result is always false, so a caller can report and return in one statement.
// originalPreserved is left as it stands, since its value depends on how far the caller got.
bool zipCommentFail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

namespace CaseZipComment {

QByteArray format(const Metadata& metadata)
{
    using detail::escaped;
    // A line break inside a value would start a line of its own that could pass for another label,
    // hence the escaping. The algorithm name is fixed text, so payloadSha256 has to be a SHA-256
    // digest; it fills both hash lines.
    const QStringList lines{
        QStringLiteral("Quorvex Version: ") + escaped(metadata.applicationVersion),
        QStringLiteral("Case id: ") + escaped(metadata.caseId),
        QStringLiteral("Case creation date: ") + zipCommentDate(metadata.creationDate),
        QStringLiteral("Case closure date: ") + zipCommentDate(metadata.closureDate),
        QStringLiteral("Payload name: ") + escaped(metadata.payloadName),
        QStringLiteral("Payload size: ") + QString::number(metadata.payloadSize),
        QStringLiteral("Hash algorithm: SHA-256"),
        QStringLiteral("Hash value: ") + escaped(metadata.payloadSha256),
        QStringLiteral("Payload sha256: ") + escaped(metadata.payloadSha256),
        QStringLiteral("Acquisitions count: ") + zipCommentCount(metadata.acquisitionsCount),
        QStringLiteral("Evidence count: ") + zipCommentCount(metadata.evidenceCount),
    };
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

bool appendToFreshArchive(const QString& path, const QByteArray& comment, QString* error, bool* originalPreserved)
{
    zipCommentReset(error, originalPreserved);
    const QFileInfo info(path);
    QFile file(path);
    // isFile() follows links, so a symbolic link needs its own test. Unbuffered keeps Qt from
    // holding data back, so the later read-back does not come from a QFile buffer.
    if (info.isSymLink() || !info.isFile() || !file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return zipCommentFail(error, QStringLiteral("Could not open the fresh ZIP candidate for its comment: ") + path);
    // QIODevice offers neither resize nor flush, so both are passed in as functions bound to this
    // file.
    return detail::appendToFreshDevice(
        file, comment, [&file](qint64 size) { return file.resize(size); }, [&file] { return file.flush(); }, error,
        originalPreserved);
}

namespace detail {

// A failed seek or read gives an empty array and the end of the device a short one, so callers
// compare the size or the content of what they get.
QByteArray readAt(QIODevice& device, qint64 offset, qint64 length)
{
    if (offset < 0 || length < 0 || !device.seek(offset))
        return {};
    return device.read(length);
}

bool writeAt(QIODevice& device, qint64 offset, const QByteArray& bytes)
{
    if (offset < 0 || !device.seek(offset))
        return false;
    qint64 written = 0;
    // A device may take fewer bytes than offered; the loop goes on from where it stopped. A step
    // of 0 counts as failure, otherwise the loop could run forever.
    while (written < bytes.size()) {
        const qint64 step = device.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0)
            return false;
        written += step;
    }
    return true;
}

QString escaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit == u'\\') {
            out += QStringLiteral("\\\\");
        } else if (unit == u'\n') {
            out += QStringLiteral("\\n");
        } else if (unit == u'\r') {
            out += QStringLiteral("\\r");
        } else if (unit == u'\t') {
            out += QStringLiteral("\\t");
        } else if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || unit == 0x2028 ||
                   unit == 0x2029) {
            out += QStringLiteral("\\u%1").arg(uint(unit), 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out;
}

bool singleDiskFooter(QIODevice& device, const QByteArray& eocd, qint64 eocdOffset)
{
    if (eocd.size() < zipCommentEocdSize)
        return false;
    const quint16 disk = zipCommentU16(eocd, 4);
    const quint16 directoryDisk = zipCommentU16(eocd, 6);
    const quint16 entriesOnDisk = zipCommentU16(eocd, 8);
    const quint16 entriesTotal = zipCommentU16(eocd, 10);
    const quint32 directorySize = zipCommentU32(eocd, 12);
    const quint32 directoryOffset = zipCommentU32(eocd, 16);
    if ((disk != 0 && disk != 0xFFFF) || (directoryDisk != 0 && directoryDisk != 0xFFFF))
        return false;
    // A field filled with ones means that the real value stands in the ZIP64 record, so such a
    // footer cannot be accepted without one.
    const bool needsZip64 = disk == 0xFFFF || directoryDisk == 0xFFFF || entriesOnDisk == 0xFFFF ||
                            entriesTotal == 0xFFFF || directorySize == 0xFFFFFFFF || directoryOffset == 0xFFFFFFFF;

    // A ZIP64 locator, if there is one, lies directly before the EOCD record. Once its signature
    // is found the ZIP64 record must be valid, even if no EOCD field refers to it.
    if (eocdOffset >= zipCommentLocatorSize) {
        const QByteArray locator = readAt(device, eocdOffset - zipCommentLocatorSize, zipCommentLocatorSize);
        if (locator.size() == zipCommentLocatorSize && zipCommentU32(locator, 0) == zipCommentLocatorSignature) {
            if (zipCommentU32(locator, 4) != 0 || zipCommentU32(locator, 16) != 1)
                return false;
            const quint64 recordOffset = zipCommentU64(locator, 8);
            const quint64 locatorOffset = quint64(eocdOffset - zipCommentLocatorSize);
            // The record must fit whole before the locator. This also keeps the unsigned
            // subtractions below from wrapping around.
            if (recordOffset > locatorOffset || locatorOffset - recordOffset < quint64(zipCommentZip64FixedSize))
                return false;
            const QByteArray record = readAt(device, qint64(recordOffset), zipCommentZip64FixedSize);
            if (record.size() != zipCommentZip64FixedSize || zipCommentU32(record, 0) != zipCommentZip64Signature)
                return false;
            const quint64 recordSize = zipCommentU64(record, 4);
            const quint32 recordDisk = zipCommentU32(record, 16);
            const quint32 recordDirectoryDisk = zipCommentU32(record, 20);
            const quint64 recordEntriesOnDisk = zipCommentU64(record, 24);
            const quint64 recordEntriesTotal = zipCommentU64(record, 32);
            const quint64 recordDirectorySize = zipCommentU64(record, 40);
            const quint64 recordDirectoryOffset = zipCommentU64(record, 48);
            // The size field leaves out its own 8 bytes and the 4 of the signature; with the 20 of
            // the locator that makes 32. A record at 1000 with the EOCD at 1076 must therefore
            // state 44. The directory's end is tested by subtraction because adding two 64-bit
            // values could overflow.
            if (recordSize != quint64(eocdOffset) - recordOffset - 32 || recordDisk != 0 || recordDirectoryDisk != 0 ||
                recordEntriesOnDisk != recordEntriesTotal || recordDirectoryOffset > recordOffset ||
                recordOffset - recordDirectoryOffset < recordDirectorySize)
                return false;
            // An EOCD field that is not filled with ones holds a real value and has to agree with
            // the ZIP64 record.
            if (entriesOnDisk != 0xFFFF && entriesOnDisk != recordEntriesOnDisk)
                return false;
            if (entriesTotal != 0xFFFF && entriesTotal != recordEntriesTotal)
                return false;
            if (directorySize != 0xFFFFFFFF && directorySize != recordDirectorySize)
                return false;
            if (directoryOffset != 0xFFFFFFFF && directoryOffset != recordDirectoryOffset)
                return false;
            return true;
        }
    }
    // Both values are 32-bit, so their 64-bit sum cannot overflow.
    return !needsZip64 && entriesOnDisk == entriesTotal &&
           quint64(directoryOffset) + quint64(directorySize) <= quint64(eocdOffset);
}

bool appendToFreshDevice(QIODevice& device, const QByteArray& comment, const std::function<bool(qint64)>& truncate,
                         const std::function<bool()>& flush, QString* error, bool* originalPreserved)
{
    zipCommentReset(error, originalPreserved);
    // Must precede the cast to quint16 below, which would silently cut a longer length.
    if (comment.size() > MaximumLength)
        return zipCommentFail(error, QStringLiteral("ZIP comment exceeds the 65,535-byte limit."));
    if (!device.isOpen() || !device.isReadable() || !device.isWritable() || device.isSequential() || !truncate ||
        !flush)
        return zipCommentFail(error, QStringLiteral("ZIP comment requires a writable, seekable candidate archive."));
    const qint64 size = device.size();
    if (size <= zipCommentEocdSize - 1 || size > std::numeric_limits<qint64>::max() - comment.size())
        return zipCommentFail(error, QStringLiteral("Invalid candidate ZIP size."));
    const qint64 eocdOffset = size - zipCommentEocdSize;
    const QByteArray eocd = readAt(device, eocdOffset, zipCommentEocdSize);
    // The record is looked for at exactly 22 bytes before the end, which holds only while its
    // comment length is 0.
    if (eocd.size() != zipCommentEocdSize || zipCommentU32(eocd, 0) != zipCommentEocdSignature ||
        zipCommentU16(eocd, 20) != 0)
        return zipCommentFail(error, QStringLiteral("Candidate ZIP must end with an uncommented EOCD record."));
    if (!singleDiskFooter(device, eocd, eocdOffset))
        return zipCommentFail(error, QStringLiteral("Candidate ZIP has an invalid or multi-disk footer."));
    if (comment.isEmpty())
        return true;

    // The expected end of the file: the old record with the new length, then the comment. For a
    // 1000-byte archive and a 300-byte comment, the comment goes to 1000 and the length bytes 2C
    // 01 to 998; the file must end up 1300 bytes long.
    QByteArray tail = eocd;
    qToLittleEndian<quint16>(quint16(comment.size()), tail.data() + 20);
    tail += comment;
    if (originalPreserved)
        *originalPreserved = false;

    // The comment goes in before the length field announces it.
    if (writeAt(device, size, comment) && writeAt(device, size - 2, tail.mid(20, 2)) && flush() &&
        device.size() == size + comment.size() &&
        readAt(device, eocdOffset, zipCommentEocdSize + comment.size()) == tail)
        return true;

    // The old record is put back before the file is cut to its old size. Success counts only after
    // the size and the record have been read again; otherwise originalPreserved stays false.
    const bool restored = writeAt(device, eocdOffset, eocd) && truncate(size) && flush() && device.size() == size;
    if (restored && readAt(device, eocdOffset, zipCommentEocdSize) == eocd) {
        if (originalPreserved)
            *originalPreserved = true;
        return zipCommentFail(
            error, QStringLiteral("Could not add ZIP comment; the original archive was restored and verified."));
    }
    return zipCommentFail(
        error, QStringLiteral("Could not add ZIP comment or verify rollback; do not publish this candidate."));
}

} // namespace detail
} // namespace CaseZipComment
