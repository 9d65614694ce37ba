// Comparison of files with their recorded size and digests, of archives with
// their summaries, and of folders with their hash lists.

#include "core/integrity/IntegrityCheck.h"
#include "core/records/FileDigests.h"
#include "core/sealing/AcquisitionHashList.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace IntegrityCheck {

namespace {

// Largest summary that is read into memory: 64 MiB. readSummary holds this bound twice, on the
// file's size and again on the bytes really read.
constexpr qint64 compareSummaryLimit = 64LL * 1024 * 1024;
// Longest hash list line kept, 1 MiB, counted in bytes before the text is decoded.
constexpr qint64 compareLineLimit = 1 << 20;

// A null flag means that the run cannot be cancelled, so callers may pass an empty CancelFlag.
bool compareCancelled(const CancelFlag& cancel)
{
    return cancel && cancel->load();
}

// Whether a recorded digest can be compared at all: 32 hexadecimal digits for MD5, 64 for both SHA
// keys, in either case. An empty or cut value fails here, which lets compareFile report it as
// missing instead of as a mismatch.
bool compareValidHash(const QString& key, const QString& value)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]+$"));
    const int length = key == Md5Key ? 32 : 64;
    return value.size() == length && hex.match(value).hasMatch();
}

// Restores the record's current item when a check ends.
class CompareItemScope
{
public:
    // Takes the previous item before replacing it, so nested scopes unwind in order. The scope
    // keeps a reference: the record must outlive it.
    CompareItemScope(Record& record, const QString& item) : record(record), previous(record.currentItem)
    {
        record.currentItem = item;
    }
    // Runs on every way out of a check, which is why compareFile can return early at any point
    // without resetting the item itself.
    ~CompareItemScope() { record.currentItem = previous; }

private:
    Record& record;
    QString previous;
};

// The column heading of a digest in a hash list, such as "MD5 At The Time Of Acquisition (from
// DB)". It uses the key's own spelling, "SHA2-256", where a summary writes "SHA2_256 HASH".
QString compareHeaderKey(const QString& key)
{
    return key + QStringLiteral(" At The Time Of Acquisition (from DB)");
}

// One line of at most compareLineLimit characters without its line end; false at the end.
bool compareReadLine(QFile& file, QString* line)
{
    if (file.atEnd())
        return false;
    // One byte more than the limit leaves room for the line feed of a line of exactly that length.
    // A result of limit + 1 bytes without a line feed is thus known to be over-long.
    QByteArray bytes = file.readLine(compareLineLimit + 1);
    if (bytes.isEmpty() && file.atEnd())
        return false;
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    else if (bytes.size() > compareLineLimit) {
        // The rest of an over-long line is passed over.
        bytes.truncate(compareLineLimit);
        // Reads on in pieces up to the line feed, so that the next call starts at a true line and
        // not in the middle of this one. The kept beginning is still returned as a line.
        while (!file.atEnd()) {
            const QByteArray rest = file.readLine(compareLineLimit + 1);
            if (rest.isEmpty() || rest.endsWith('\n'))
                break;
        }
    }
    // Lists with Windows line ends leave a carriage return, which would otherwise become part of
    // the last column, its heading or digest.
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    *line = QString::fromUtf8(bytes);
    return true;
}

// The name that a line lists. The acquisition and case lists (headed "Full Path &
// Filename") escape their names as their writer does, so a backslash there starts
// an escape; a field not of that form, and every field of another list, stand as
// they are.
QString compareListedName(const QString& field, bool escaped)
{
    QString name;
    if (escaped && AcquisitionHashList::readListedName(field, &name))
        return name;
    return field;
}

// What an object of a summary ("File information", "Report information")
// records of its file; a size that is no whole number is none.
Steps::RecordedFile compareRecordedFile(const QJsonObject& information)
{
    // Starts with size -1, which stays when the object holds no usable size; compareFile then
    // skips the size comparison.
    Steps::RecordedFile file;
    file.fileName = information.value(QStringLiteral("File Name")).toString();
    const QJsonValue sizeValue = information.value(QStringLiteral("File Size (in bytes)"));
    if (sizeValue.isDouble()) {
        const double number = sizeValue.toDouble();
        // The range is tested first because converting a double outside qint64 is undefined. The
        // round trip then refuses fractions: 1024.0 gives 1024, while 1024.5 differs from 1024.0
        // and leaves -1.
        if (number >= -9.2e18 && number <= 9.2e18 && number == double(qint64(number)))
            file.size = qint64(number);
    } else if (sizeValue.isString()) {
        bool ok = false;
        const qint64 parsed = sizeValue.toString().trimmed().toLongLong(&ok);
        if (ok)
            file.size = parsed;
    }
    // An absent key yields an empty string rather than a missing entry. compareSummaryReport
    // relies on that to see that no digest was recorded, and compareFile reports each empty one as
    // "missing-hash".
    file.digests = {{Sha2Key, information.value(QStringLiteral("SHA2_256 HASH")).toString()},
                    {Sha3Key, information.value(QStringLiteral("SHA3_256 HASH")).toString()},
                    {Md5Key, information.value(QStringLiteral("MD5 HASH")).toString()}};
    return file;
}

} // namespace

namespace Steps {

// Compares one file with its record in a fixed order: presence, size, then one reading for all
// three digests. A wrong size does not end the check, so the digests are still reported. Nothing
// is compared by digest unless the file was read whole and stayed unchanged meanwhile.
void compareFile(const QString& path, qint64 expectedSize, const QMap<QString, QString>& expected, Record& record,
                 const CancelFlag& cancel, const FileProgressCallback& onFileProgress, const QString& displayName)
{
    if (compareCancelled(cancel))
        return;
    const QString fileName = QFileInfo(path).fileName();
    const CompareItemScope scope(record, displayName.isEmpty() ? fileName : displayName);
    // The counter and not the length of the issue list, since that list stops growing at
    // maxKeptIssues.
    const qint64 issuesBefore = record.issueCount;
    record.report(Status::Incomplete, QStringLiteral("checking-hash"), path);

    QFileInfo info(path);
    // Without caching, the size and time come from the file system and not from an earlier query.
    info.setCaching(false);
    if (!info.isFile()) {
        record.add(Status::Altered, QStringLiteral("missing-file"), path);
        return;
    }
    if (expectedSize >= 0 && expectedSize != info.size())
        record.add(Status::Altered, QStringLiteral("size-mismatch"), path,
                   QStringLiteral("%1 / %2").arg(expectedSize).arg(info.size()));

    // Tells of a cancellation that came during the check, as a progress code that leaves the
    // record unchanged. It does nothing when the run goes on, so the error paths can end with it
    // too.
    auto finishCancelled = [&] {
        if (compareCancelled(cancel))
            record.report(Status::Incomplete, QStringLiteral("cancelled"), path);
    };
    // Size and time are taken anew just before opening: they are the state that the file must
    // still have after the reading.
    info.refresh();
    const qint64 size = info.size();
    const QDateTime modified = info.lastModified();
    // isFile follows links, so a link to a regular file passes the first test and is refused here,
    // as is a file reached through a linked parent folder. Both count as missing, because the
    // bytes would come from elsewhere.
    if (!info.isFile() || info.isSymLink() || !safeParents(info.absolutePath())) {
        record.add(Status::Altered, QStringLiteral("missing-file"), path);
        return finishCancelled();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        record.add(Status::Incomplete, QStringLiteral("read-error"), path, file.errorString());
        return finishCancelled();
    }
    // The three digests run on their own threads; the callback, on this one, reports
    // progress and stops the reading when the run is cancelled.
    qint64 total = 0;
    // No percentage is -1, so the first one is always reported; after that only a change is. An
    // empty file counts as 100, which also avoids a division by zero; 100 of 400 bytes give 25.
    int lastPercent = -1;
    FileDigests::Triple digests;
    const bool complete = FileDigests::digestFile(file, digests, [&](qint64 read) {
        total = read;
        if (compareCancelled(cancel))
            return false;
        const int percent = size <= 0 ? 100 : int(std::clamp(double(total) * 100.0 / double(size), 0.0, 100.0));
        if (onFileProgress && percent != lastPercent) {
            lastPercent = percent;
            onFileProgress(record.name, fileName, percent);
        }
        return true;
    });
    // Must come before the test of complete: a cancelled reading is stopped by the callback and
    // would otherwise be recorded as a read error.
    if (compareCancelled(cancel))
        return finishCancelled();
    if (!complete) {
        record.add(Status::Incomplete, QStringLiteral("read-error"), path, file.errorString());
        return finishCancelled();
    }
    QFileInfo after(path);
    after.setCaching(false);
    // The byte count and size show a file that grew or shrank, the modification time one rewritten
    // at the same length. Digests of such a reading may mix two states, so the result is
    // Incomplete and no mismatch is claimed.
    if (total != size || after.size() != size || after.lastModified() != modified) {
        record.add(Status::Incomplete, QStringLiteral("changed-during-check"), path);
        return finishCancelled();
    }
    ++record.checkedFiles;
    // Kept whether or not the digests match the record: it states what the file holds, for later
    // steps that would otherwise read it again.
    record.digested.insert(QFileInfo(path).absoluteFilePath(), digests.sha2_256.toLower());
    const QMap<QString, QString> computed{
        {Md5Key, digests.md5}, {Sha2Key, digests.sha2_256}, {Sha3Key, digests.sha3_256}};
    if (compareCancelled(cancel))
        return finishCancelled();
    // Each digest is judged by itself. With a valid SHA2-256, a wrong MD5 and no SHA3-256, the
    // file gets one "hash-mismatch" and one "missing-hash".
    for (const QString& key : {Md5Key, Sha2Key, Sha3Key}) {
        const QString recorded = expected.value(key);
        if (!compareValidHash(key, recorded))
            record.add(Status::Incomplete, QStringLiteral("missing-hash"), path, digestName(key));
        else if (recorded.compare(computed.value(key), Qt::CaseInsensitive) != 0)
            addDigestMismatch(record, QStringLiteral("hash-mismatch"), path, key, recorded, computed.value(key));
    }
    // A size mismatch found earlier also holds this back, even when all digests agree.
    if (record.issueCount == issuesBefore)
        record.report(Status::Verified, QStringLiteral("hashes"), path);
}

bool readSummary(const QString& folder, const QString& baseName, Record& record, Summary* summary)
{
    const QString summaryPath = folder + QLatin1Char('/') + baseName + summarySuffix;
    QFile file(summaryPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > compareSummaryLimit) {
        record.add(Status::Incomplete, QStringLiteral("missing-hash"), summaryPath);
        return false;
    }
    // The size was asked before the reading; taking one byte more than allowed shows a file that
    // has grown past the limit since.
    const QByteArray content = file.read(compareSummaryLimit + 1);
    if (content.size() > compareSummaryLimit) {
        record.add(Status::Incomplete, QStringLiteral("missing-hash"), summaryPath);
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(content, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        record.add(Status::Incomplete, QStringLiteral("invalid-manifest"), summaryPath);
        return false;
    }
    *summary = {};
    // A missing "File information" becomes an empty object, hence no size and empty digests. The
    // summary still reads as usable, and the gaps surface as "missing-hash" when the archive is
    // compared.
    summary->archive = compareRecordedFile(document.object().value(QStringLiteral("File information")).toObject());
    const QJsonValue report = document.object().value(QStringLiteral("Report information"));
    summary->reportRecorded = report.isObject();
    if (summary->reportRecorded)
        summary->report = compareRecordedFile(report.toObject());
    return true;
}

void compareSummaryReport(const QString& folder, const QString& baseName, const Summary& summary, Record& record,
                          const CancelFlag& cancel, const FileProgressCallback& onFileProgress)
{
    if (!summary.reportRecorded || compareCancelled(cancel))
        return;
    const QString& name = summary.report.fileName;
    // The report lies beside its summary, named by it.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        !safeRelativePath(name)) {
        record.add(Status::Incomplete, QStringLiteral("invalid-manifest"),
                   folder + QLatin1Char('/') + baseName + summarySuffix, QStringLiteral("Report information"));
        return;
    }
    const QString path = folder + QLatin1Char('/') + name;
    // A summary made when its report file was not there records no digest of it.
    const bool noneRecorded = std::all_of(summary.report.digests.cbegin(), summary.report.digests.cend(),
                                          [](const QString& digest) { return digest.isEmpty(); });
    // exists() is false for a link whose target is gone, so links are asked for separately and go
    // on to compareFile, which refuses them. A report that is there without recorded digests goes
    // on as well and yields "missing-hash".
    if (noneRecorded && !QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return;
    compareFile(path, summary.report.size, summary.report.digests, record, cancel, onFileProgress, QString());
}

void compareSummary(const QString& folder, const QString& baseName, Record& record, const CancelFlag& cancel,
                    const FileProgressCallback& onFileProgress)
{
    Summary summary;
    // Without a usable summary there is nothing to compare with; readSummary has already added the
    // issue.
    if (!readSummary(folder, baseName, record, &summary))
        return;
    compareFile(folder + QLatin1Char('/') + baseName + archiveSuffix, summary.archive.size, summary.archive.digests,
                record, cancel, onFileProgress, QString());
    compareSummaryReport(folder, baseName, summary, record, cancel, onFileProgress);
}

} // namespace Steps

// Reads the list row by row, turns each name into a location below root and hands it to
// compareFile. A faulty row adds an issue and the next row is read; only an unusable list or
// header ends the check at once. With reportUnrecorded, a second pass looks for files that no row
// named.
void verifyHashList(const QString& root, const QString& hashListName, bool reportUnrecorded, bool prefixed,
                    Record& record, const CancelFlag& cancel, const FileProgressCallback& onFileProgress,
                    const QMap<QString, QString>& alternates)
{
    const QString listPath = root + QLatin1Char('/') + hashListName;
    // Asked before isFile, which would follow the link and accept a list lying elsewhere.
    if (QFileInfo(listPath).isSymLink()) {
        record.add(Status::Altered, QStringLiteral("invalid-manifest"), hashListName);
        return;
    }
    QFile list(listPath);
    if (!QFileInfo(listPath).isFile() || !list.open(QIODevice::ReadOnly)) {
        record.add(Status::Incomplete, QStringLiteral("missing-manifest"), hashListName);
        return;
    }
    QString headerLine;
    compareReadLine(list, &headerLine);
    const QStringList header = headerLine.split(QLatin1Char('\t'));
    // Columns are found by their headings, so their order is free, except that the name must come
    // first. A heading that occurs twice is refused because its values would be ambiguous. An
    // empty list gives one empty heading and fails here too.
    const int sizeColumn = int(header.indexOf(QStringLiteral("File Size Bytes")));
    const bool escapedNames = header.first() == QLatin1String("Full Path & Filename");
    bool headerOk = sizeColumn >= 0 && header.count(QStringLiteral("File Size Bytes")) == 1 &&
                    (escapedNames || header.first() == QLatin1String("Path & Filename"));
    QMap<QString, int> digestColumns;
    for (const QString& key : {Sha2Key, Sha3Key, Md5Key}) {
        const QString name = compareHeaderKey(key);
        const int column = int(header.indexOf(name));
        if (column < 0 || header.count(name) != 1)
            headerOk = false;
        digestColumns.insert(key, column);
    }
    if (!headerOk) {
        record.add(Status::Incomplete, QStringLiteral("invalid-manifest"), hashListName);
        return;
    }
    // The list's name without its suffix: "A-1-hashlist.txt" gives "A-1". When prefixed is set,
    // rows may begin with it as a folder.
    const QString prefix = hashListName.left(hashListName.size() - manifestSuffix.size());
    QSet<QString> listed;
    bool indexBuilt = false;
    QHash<QString, QStringList> nameIndex;
    QString line;
    while (!compareCancelled(cancel) && compareReadLine(list, &line)) {
        if (line.isEmpty())
            continue;
        const QStringList columns = line.split(QLatin1Char('\t'));
        // Equal counts also keep the column lookups below within range.
        if (columns.size() != header.size()) {
            record.add(Status::Incomplete, QStringLiteral("invalid-manifest"), hashListName);
            continue;
        }
        // Then laid out as the extraction lays out the entry of that name.
        QString path = Steps::normalized(compareListedName(columns.first(), escapedNames));
        // One leading slash is dropped, "/a/b.txt" becoming "a/b.txt". A name with two stays as it
        // is for safeRelativePath to judge.
        if (path.startsWith(QLatin1Char('/')) && !path.startsWith(QLatin1String("//")))
            path.remove(0, 1);
        // With the prefix "A-1", "A-1/x.bin" becomes "x.bin" and is flat: the row gives no folder,
        // so the file may lie anywhere below root. "A-1/sub/x.bin" becomes "sub/x.bin" and names
        // its place.
        bool flat = false;
        if (prefixed && path.startsWith(prefix + QLatin1Char('/'))) {
            path.remove(0, prefix.size() + 1);
            flat = !path.contains(QLatin1Char('/'));
        }
        if (!safeRelativePath(path)) {
            record.add(Status::Altered, QStringLiteral("invalid-manifest"), hashListName, path);
            continue;
        }
        // Case is folded, so "Photo.jpg" and "photo.JPG" are the same entry. A repeated flat name
        // is only Incomplete, since files of different folders can share it; a repeated full path
        // is Altered.
        const QString folded = path.toCaseFolded();
        if (listed.contains(folded)) {
            record.add(flat ? Status::Incomplete : Status::Altered, QStringLiteral("invalid-manifest"), hashListName,
                       path);
            continue;
        }
        // Entered before the size is parsed, so a row with a bad size still counts as naming its
        // file and the last pass does not report that file as unrecorded.
        listed.insert(folded);
        bool sizeOk = false;
        const qint64 size = columns.at(sizeColumn).toLongLong(&sizeOk, 10);
        if (!sizeOk || size < 0) {
            record.add(Status::Incomplete, QStringLiteral("invalid-manifest"), hashListName, path);
            continue;
        }
        QMap<QString, QString> expected;
        for (auto it = digestColumns.cbegin(); it != digestColumns.cend(); ++it)
            expected.insert(it.key(), columns.at(it.value()));
        QString location = root + QLatin1Char('/') + path;
        if (flat) {
            if (compareCancelled(cancel))
                return;
            // The tree is walked once, at the first flat row, and later flat rows use the same
            // index. Lists without such rows never pay for it.
            if (!indexBuilt) {
                indexBuilt = true;
                QDirIterator files(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
                while (files.hasNext()) {
                    const QString found = files.next();
                    nameIndex[QFileInfo(found).fileName().toCaseFolded()].append(found);
                }
            }
            const QStringList hits = nameIndex.value(folded);
            // Several files of that name leave open which one the row means, so none is compared.
            // With no hit, the location directly below root stays and the file is found missing
            // there, unless an alternate stands in.
            if (hits.size() > 1) {
                record.add(Status::Incomplete, QStringLiteral("invalid-manifest"), hashListName, path);
                continue;
            }
            if (hits.size() == 1)
                location = hits.first();
        }
        const QFileInfo at(location);
        // An alternate serves only where nothing lies at the location. A dangling link counts as
        // something, so it is not replaced but reported by compareFile. The lookup uses the path's
        // exact case.
        if (!at.exists() && !at.isSymLink() && alternates.contains(path))
            location = alternates.value(path);
        // Built from the place where the file was found, so a flat row "A-1/x.bin" found in "sub"
        // is shown as "A-1/sub/x.bin".
        const QString displayName = prefixed ? prefix + QLatin1Char('/') + QDir(root).relativeFilePath(location) : path;
        Steps::compareFile(location, size, expected, record, cancel, onFileProgress, displayName);
    }
    // A failed read can end the loop just as the end of the list does; without this test the rows
    // after it would go unchecked unnoticed.
    if (list.error() != QFileDevice::NoError)
        record.add(Status::Incomplete, QStringLiteral("read-error"), hashListName, list.errorString());
    if (!reportUnrecorded)
        return;
    QDirIterator files(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (!compareCancelled(cancel) && files.hasNext()) {
        const QString relative = Steps::normalized(QDir(root).relativeFilePath(files.next()));
        // Neither the list nor the recovery file is expected to be listed. The whole relative path
        // is compared, so a file of the same name in a subfolder is still reported.
        if (relative == hashListName || relative == recoveryName)
            continue;
        // Folded like the entries of listed; otherwise a file whose name differs only in case from
        // its row would be reported.
        if (!listed.contains(relative.toCaseFolded()))
            record.add(Status::Altered, QStringLiteral("unrecorded-file"), relative);
    }
}

} // namespace IntegrityCheck
