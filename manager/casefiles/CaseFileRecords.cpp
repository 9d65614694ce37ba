// Reading case files back as records and listing a case's files.

#include "manager/casefiles/CaseFileStore.h"
#include "manager/casefiles/CaseFileStoreInternal.h"
#include "manager/casefiles/CaseFileTimestamp.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <sys/stat.h>

using namespace CaseFileStoreDetail;

namespace {

// Tries the ISO form with milliseconds first, then the plain one. Empty or unreadable text gives
// an invalid time, not an error: loadRecord refuses a summary over it, while listFiles sorts such
// a record last.
QDateTime caseFileRecordTime(const QString& text)
{
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid())
        time = QDateTime::fromString(text, Qt::ISODate);
    return time;
}

// A missing group or key reads as an empty string, which fails the fixed lengths, so all three
// digests must be present. One bad digest rejects the whole summary.
bool caseFileHashesValid(const QJsonObject& group)
{
    // \A and \z pin the whole text; a $ at the end would also let a trailing newline through.
    static const QRegularExpression sha(QStringLiteral("\\A[0-9a-fA-F]{64}\\z"));
    static const QRegularExpression md5(QStringLiteral("\\A[0-9a-fA-F]{32}\\z"));
    return sha.match(group.value(QStringLiteral("SHA2_256 HASH")).toString()).hasMatch() &&
           sha.match(group.value(QStringLiteral("SHA3_256 HASH")).toString()).hasMatch() &&
           md5.match(group.value(QStringLiteral("MD5 HASH")).toString()).hasMatch();
}

// A decimal size stored as a JSON string; false for numbers and other values.
bool caseFileSize(const QJsonObject& group, qint64 minimum, qint64* size)
{
    const QJsonValue value = group.value(QStringLiteral("File Size (in bytes)"));
    if (!value.isString())
        return false;
    // Base 10 is explicit, so "0x10" is refused. The parsed value is stored even when the range
    // check fails: "0" with a minimum of 1 sets *size to 0 and returns false, so callers must go
    // by the return value.
    bool ok = false;
    *size = value.toString().toLongLong(&ok, 10);
    return ok && *size >= minimum;
}

// Joins problems with single newlines, none at the start or end. A null text means the caller
// wants no messages, which lets listFiles pass its optional error pointer straight through.
void appendProblem(QString* text, const QString& line)
{
    if (!text)
        return;
    if (!text->isEmpty())
        text->append(QLatin1Char('\n'));
    text->append(line);
}

} // namespace

namespace CaseFileStoreDetail {

// Builds the record in stages and returns one even on failure. A CaseFileFailure thrown on the way
// ends up in "error", and the fields not yet reached keep their defaults, so callers must look at
// "available" before relying on the archive.
QVariantMap loadRecord(const CaseFileStore::Context& context, const QString& filesFolder, const QString& name)
{
    const QString archivePath = filesFolder + QLatin1Char('/') + archiveName(name);
    const QString summaryPath = filesFolder + QLatin1Char('/') + summaryName(name);
    QVariantMap record{
        {QStringLiteral("id"), name},
        {QStringLiteral("fileName"), name},
        {QStringLiteral("comment"), QString()},
        {QStringLiteral("sizeBytes"), qint64(0)},
        {QStringLiteral("addedAt"), QString()},
        {QStringLiteral("archivePath"), archivePath},
        {QStringLiteral("summaryPath"), summaryPath},
        {QStringLiteral("sha256"), QString()},
        {QStringLiteral("available"), false},
        {QStringLiteral("error"), QString()},
        {QStringLiteral("blockchain"), QVariantMap{{QStringLiteral("status"), QStringLiteral("missing")},
                                                   {QStringLiteral("transactions"), QVariantList()}}},
    };
    try {
        // The name is checked before any file is read, because both paths above are built from it.
        require(CaseFileStore::isSupportedFileName(name) && QFileInfo(filesFolder).isDir() &&
                    safeAncestors(filesFolder),
                CaseFileStore::tr("Unrecognized or linked case file entry: %1").arg(filesFolder));
        const QByteArray bytes = readSmallFile(summaryPath);
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
        require(parseError.error == QJsonParseError::NoError && document.isObject(),
                CaseFileStore::tr("Invalid case file summary: %1").arg(summaryPath));
        const QJsonObject summary = document.object();
        const QJsonObject caseInfo = summary.value(QStringLiteral("Case Information")).toObject();
        const QJsonObject packageInfo = summary.value(QStringLiteral("File information")).toObject();
        const QJsonObject originalInfo = summary.value(QStringLiteral("Original file information")).toObject();
        // Ties the summary to this case and this name, so that one copied from another case or
        // renamed on disk is not taken as this file's record.
        require(caseInfo.value(QStringLiteral("Case ID")).toString() == context.caseId &&
                    caseInfo.value(QStringLiteral("File ID")).toString() == name,
                CaseFileStore::tr("Case file summary identity/schema does not match: %1").arg(summaryPath));
        require(caseFileHashesValid(packageInfo) && caseFileHashesValid(originalInfo),
                CaseFileStore::tr("Missing or invalid hashes in summary: %1").arg(summaryPath));
        qint64 packageSize = 0;
        qint64 originalSize = 0;
        const QJsonValue comment = summary.value(QStringLiteral("Comment"));
        const QString addedAt = summary.value(QStringLiteral("Added at UTC")).toString();
        // The minimums differ on purpose: an empty original file is valid with size 0, but its
        // archive must hold at least one byte. The comment may be empty, yet it has to be a JSON
        // string.
        require(caseFileSize(packageInfo, 1, &packageSize) && caseFileSize(originalInfo, 0, &originalSize) &&
                    packageInfo.value(QStringLiteral("File Name")).toString() == archiveName(name) &&
                    originalInfo.value(QStringLiteral("File Name")).toString() == name && comment.isString() &&
                    caseFileRecordTime(addedAt).isValid(),
                CaseFileStore::tr("Invalid case file metadata: %1").arg(summaryPath));
        // Hashes the bytes as read, not the parsed JSON, so even a change of whitespace gives
        // another digest. The same digest is passed on for the receipt's inspection below.
        const QString summarySha256 =
            QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
        record.insert(QStringLiteral("fileName"), originalInfo.value(QStringLiteral("File Name")).toString());
        record.insert(QStringLiteral("comment"), comment.toString());
        record.insert(QStringLiteral("sizeBytes"), originalSize);
        record.insert(QStringLiteral("addedAt"), addedAt);
        // "sha256" is the digest of the archive, and that of the file itself goes under
        // "originalSha256". The latter exists only once the summary has passed every check, and
        // caseFileRemoval uses its presence to tell whether the size is known.
        record.insert(QStringLiteral("sha256"), packageInfo.value(QStringLiteral("SHA2_256 HASH")).toString());
        record.insert(QStringLiteral("originalSha256"), originalInfo.value(QStringLiteral("SHA2_256 HASH")).toString());
        record.insert(QStringLiteral("summarySha256"), summarySha256);

        const QString receiptPath = filesFolder + QLatin1Char('/') + receiptName(name);
        if (lexists(receiptPath)) {
            // Set before the receipt is read, so a CaseFileFailure below leaves "invalid" in
            // place. With no receipt at all the default "missing" stays, and an empty one counts
            // as "unavailable".
            record.insert(QStringLiteral("blockchain"),
                          QVariantMap{{QStringLiteral("status"), QStringLiteral("invalid")},
                                      {QStringLiteral("transactions"), QVariantList()}});
            // The inner try keeps a receipt that cannot be read from reaching the outer catch,
            // where it would make an otherwise good case file unavailable.
            try {
                const QByteArray receipt = readSmallFile(receiptPath);
                record.insert(QStringLiteral("blockchain"),
                              receipt.isEmpty()
                                  ? QVariantMap{{QStringLiteral("status"), QStringLiteral("unavailable")},
                                                {QStringLiteral("transactions"), QVariantList()}}
                                  : CaseFileTimestamp::inspect(
                                        receipt, CaseFileTimestamp::requestIdForSummary(summarySha256), summarySha256));
            } catch (const CaseFileFailure&) {
            }
        }
        // lstat does not follow a link, so a symbolic link in place of the archive fails S_ISREG.
        // The size on disk must equal the one in the summary; the archive's content is not hashed
        // here.
        struct stat info;
        require(
            safeAncestors(archivePath) && ::lstat(QFile::encodeName(archivePath).constData(), &info) == 0 &&
                S_ISREG(info.st_mode) && qint64(info.st_size) == packageSize,
            CaseFileStore::tr("Case file archive is missing, linked or has an unexpected size: %1").arg(archivePath));
        record.insert(QStringLiteral("available"), true);
    } catch (const CaseFileFailure& failure) {
        // The summary's fields survive a failure that comes after them: with only the archive
        // missing, the record still carries its comment, size and digests beside the error.
        record.insert(QStringLiteral("error"), failure.message);
    }
    return record;
}

} // namespace CaseFileStoreDetail

// Returns what could be listed and gathers the problems in error, one per line. A non-empty error
// therefore does not mean an empty list; only a failure to find the files folder ends the listing
// early.
QVariantList CaseFileStore::listFiles(const Context& context, QString* error)
{
    if (error)
        error->clear();
    QString filesFolder;
    try {
        filesFolder = filesRoot(caseRoot(context), false);
    } catch (const CaseFileFailure& failure) {
        if (error)
            *error = failure.message;
        return {};
    }
    QStringList entries = folderEntries(filesFolder);
    // Sorting makes "met first" below the same on each run, whatever order the folder lists its
    // entries in.
    std::sort(entries.begin(), entries.end());
    QMap<QString, QString> names; // folded name -> the form met first
    for (const QString& entry : std::as_const(entries)) {
        const QString path = filesFolder + QLatin1Char('/') + entry;
        // Stays empty when the entry is no regular file or ends in none of the three suffixes;
        // such entries go through the same name check as the rest.
        QString name;
        if (isRegularFile(path)) {
            for (const QString& suffix : {SummarySuffix, ArchiveSuffix, ReceiptSuffix}) {
                if (entry.endsWith(suffix)) {
                    name = entry.left(entry.size() - suffix.size());
                    break;
                }
            }
        }
        if (!isSupportedFileName(name)) {
            appendProblem(error, tr("Unsupported case file entry was left unchanged: %1").arg(path));
            continue;
        }
        const QString folded = name.toCaseFolded();
        const auto known = names.constFind(folded);
        // The stored files of one case file give the same name up to three times and must yield
        // one record. With "A.txt" and "a.txt" the first one sorted, "A.txt", is kept, and the
        // other is reported without a record of its own.
        if (known == names.constEnd())
            names.insert(folded, name);
        else if (*known != name)
            appendProblem(error,
                          tr("Case file names differ only by letter case and cannot be used safely: %1").arg(name));
    }
    QVariantList records;
    for (const QString& name : std::as_const(names)) {
        const QVariantMap record = loadRecord(context, filesFolder, name);
        // An unavailable case file is reported and still listed, so that the caller can show it.
        if (!record.value(QStringLiteral("available")).toBool())
            appendProblem(error, record.value(QStringLiteral("error")).toString());
        records.append(record);
    }
    // Newest first, with unreadable times at the end: 10:00, unreadable and 12:00 come out as
    // 12:00, 10:00, unreadable. Two unreadable times compare as equal, which keeps the ordering
    // consistent for the sort, and equal records stay in the order of their folded names.
    std::stable_sort(records.begin(), records.end(), [](const QVariant& left, const QVariant& right) {
        const QDateTime a = caseFileRecordTime(left.toMap().value(QStringLiteral("addedAt")).toString());
        const QDateTime b = caseFileRecordTime(right.toMap().value(QStringLiteral("addedAt")).toString());
        if (a.isValid() != b.isValid())
            return a.isValid();
        return a.isValid() && a > b;
    });
    return records;
}
