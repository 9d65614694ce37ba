/*
 * Writes the inventory of a folder as tab-separated text and reads such a list back. Writing first
 * stops if the folder's archive exists, then clears leftovers, collects the file paths, hashes
 * them on a thread pool and writes one row per file in collection order, publishing through the
 * writer's commit at the end. Rows and parser share a contract: the exact header text, eight
 * fields, and names escaped so that a raw tab or newline is always a separator. A file that cannot
 * be hashed keeps its row with empty digests, so reading accepts an empty SHA-256.
 */
#include "core/sealing/AcquisitionHashList.h"

#include "core/archive/ArchiveRecoveryReport.h"
#include "core/records/CheckedFile.h"
#include "core/records/FileDigests.h"
#include "core/records/FileInfo.h"
#include "core/records/KnownDigests.h"
#include "core/records/Storage.h"
#include "core/records/TimeStamp.h"
#include "core/sealing/AcquisitionCleanup.h"
#include "core/sealing/SealingState.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

// The parser compares the whole first row with this text, so rewording it makes lists written
// earlier unreadable. The column order must also match the row built in TryCreateHashList and the
// indices 0, 3 and 5 used in parse.
const QString AcquisitionHashList::Header = QStringLiteral(
    "Full Path & Filename\tCreated Time UTC\tLast Modified Time UTC\tFile Size Bytes\tAcquisition Hash "
    "Timestamp UTC\tSHA2-256 At The Time Of Acquisition (from DB)\tSHA3-256 At The Time Of Acquisition (from "
    "DB)\tMD5 At The Time Of Acquisition (from DB)");

namespace {

QString utcText(const QDateTime& time)
{
    // An invalid time, such as a birth time the file system does not provide, becomes an empty
    // field, which keeps the column count intact.
    return time.isValid() ? TimeStamp::ForGUI(time.toUTC()) : QString();
}

// The three digests of one file (all empty when it could not be read completely)
// and the moment they were taken.
struct FileHashes
{
    FileDigests::Triple digests;
    // Also set when hashing failed; it is then the moment of the failed attempt.
    QDateTime hashedAt;
};

// Runs on several pool threads at once with the same known pointer, so digest must tolerate
// concurrent calls.
FileHashes hashFile(const QString& path, KnownDigests* known)
{
    FileHashes result;
    if (known) {
        KnownDigests::Digests read;
        if (known->digest(path, &read)) {
            result.digests = read.digests;
            result.hashedAt = read.takenAt;
        } else {
            result.hashedAt = QDateTime::currentDateTimeUtc();
        }
        return result;
    }
    QFile file(path);
    FileDigests::Triple digests;
    // Digests go into a local first and are taken over only on success, so a read error halfway
    // cannot leave partial values in the result.
    if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) && FileDigests::digestFile(file, digests))
        result.digests = digests;
    result.hashedAt = QDateTime::currentDateTimeUtc();
    return result;
}

// Names that would end a line for some reader besides the control characters.
bool isLineSeparator(char16_t c)
{
    // U+0085 lies above 0x7f, so the control character test in listedName does not catch it.
    return c == 0x2028 || c == 0x2029 || c == 0x0085;
}

} // namespace

QString AcquisitionHashList::listedName(const QString& absolutePath, const QString& folderPath)
{
    QString name = absolutePath;
    // Only the folder is cut off, so the separator stays: "/data/E/sub/a.txt" listed for "/data/E"
    // becomes "/sub/a.txt". parse relies on that leading slash. A path outside the folder is kept
    // whole.
    if (!folderPath.isEmpty() && name.startsWith(folderPath))
        name.remove(0, folderPath.size());
    QString escaped;
    escaped.reserve(name.size());
    for (const QChar c : name) {
        switch (c.unicode()) {
        case '\\':
            // The backslash itself must be doubled, or a file really named with a backslash and a
            // "t" would read back as a tab.
            escaped += QLatin1String("\\\\");
            break;
        case '\t':
            escaped += QLatin1String("\\t");
            break;
        case '\n':
            escaped += QLatin1String("\\n");
            break;
        case '\r':
            escaped += QLatin1String("\\r");
            break;
        default:
            // Codes have a fixed width, two hex digits here and four below, so the reader knows
            // where an escape ends even if the name goes on with a digit: 0x1b followed by "5"
            // gives "\x1b5".
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                escaped += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else if (isLineSeparator(c.unicode()))
                escaped += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                escaped += c;
        }
    }
    return escaped;
}

bool AcquisitionHashList::readListedName(const QString& field, QString* name)
{
    name->clear();
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field.at(i);
        if (c != QLatin1Char('\\')) {
            *name += c;
            continue;
        }
        // A backslash at the very end yields a null character here, which matches no escape and is
        // refused below.
        const QChar kind = i + 1 < field.size() ? field.at(i + 1) : QChar();
        if (kind == QLatin1Char('\\') || kind == QLatin1Char('t') || kind == QLatin1Char('n') ||
            kind == QLatin1Char('r')) {
            *name += kind == QLatin1Char('\\')  ? QChar(u'\\')
                     : kind == QLatin1Char('t') ? QChar(u'\t')
                     : kind == QLatin1Char('n') ? QChar(u'\n')
                                                : QChar(u'\r');
            ++i;
            continue;
        }
        // For an unknown letter digits stays 0 and the field is refused. The size check catches a
        // code cut short, such as "\x1" at the end of a field, which toUInt alone would accept.
        const int digits = kind == QLatin1Char('x') ? 2 : kind == QLatin1Char('u') ? 4 : 0;
        bool ok = false;
        const uint code = field.mid(i + 2, digits).toUInt(&ok, 16);
        if (digits == 0 || !ok || field.mid(i + 2, digits).size() != digits)
            return false;
        *name += QChar(char16_t(code));
        // Together with the loop's own step this passes the backslash, the letter and the digits:
        // four characters for "\x1b".
        i += 1 + digits;
    }
    return true;
}

// On false, lines may still hold the rows read before the bad one, so use them only after true. A
// list of just the header is valid and gives no lines.
bool AcquisitionHashList::parse(const QByteArray& text, QList<Line>* lines)
{
    lines->clear();
    // Each row is written with its newline, so a missing last one means that the text was cut off.
    if (!text.endsWith('\n'))
        return false;
    const QList<QByteArray> rows = text.chopped(1).split('\n');
    if (QString::fromUtf8(rows.value(0)) != Header)
        return false;
    static const QRegularExpression hex64(QStringLiteral("^[0-9a-f]{64}$"));
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const QStringList fields = QString::fromUtf8(rows.at(i)).split(QLatin1Char('\t'));
        if (fields.size() != 8)
            return false;
        Line line;
        bool sized = false;
        line.size = fields.at(3).toLongLong(&sized);
        line.sha256 = fields.at(5);
        // The digest must be 64 lowercase hex digits or empty, the latter marking a file that
        // could not be hashed.
        if (!readListedName(fields.at(0), &line.name) || !line.name.startsWith(QLatin1Char('/')) || !sized ||
            line.size < 0 || (!line.sha256.isEmpty() && !hex64.match(line.sha256).hasMatch()))
            return false;
        lines->append(line);
    }
    return true;
}

bool AcquisitionHashList::TryCreateHashList(const QString& path, const bool& recursive, const Progress& progress,
                                            ArchiveRecoveryReport* report)
{
    // Passing a function as the fifth argument selects the overload with the exclusion, which does
    // the work.
    return TryCreateHashList(path, recursive, progress, report, isTemporaryDomainCachePath);
}

bool AcquisitionHashList::TryCreateHashList(const QString& path, const bool& recursive, const Progress& progress,
                                            ArchiveRecoveryReport* report, KnownDigests* known)
{
    return TryCreateHashList(path, recursive, progress, report, isTemporaryDomainCachePath, known);
}

bool AcquisitionHashList::TryCreateHashList(const QString& path, const bool& recursive, const Progress& progress,
                                            ArchiveRecoveryReport* report,
                                            const std::function<bool(const QString&)>& exclude, KnownDigests* known)
{
    const QString folder = QFileInfo(path).absolutePath();
    const QString archive = folder + Storage::archiveSuffix;
    // exists follows links and is false for a dangling one, so the link test is needed to count
    // that as an archive too.
    if (QFileInfo::exists(archive) || QFileInfo(archive).isSymLink()) {
        qWarning().noquote() << "Acquisition::CreateHashList kept the list of record inside the existing archive"
                             << archive;
        return true;
    }
    const QString ownPath = QFileInfo(path).absoluteFilePath();
    const QString reportPath = QDir(folder).filePath(ArchiveRecoveryReport::FileName);
    // Temporary files of interrupted earlier writes would otherwise be listed.
    QStringList ownNames{QFileInfo(path).fileName()};
    if (report)
        ownNames << ArchiveRecoveryReport::FileName;
    // Must run before the folder is walked, and only for the names this call owns.
    SealingState::removeTemporaryLeftovers(folder, ownNames);

    QStringList files;
    collectRegularFilesSafely(folder, QString(), recursive, exclude, &files);
    // Only the list itself and the report beside it are left out, by their exact paths.
    files.removeIf([&](const QString& file) { return file == ownPath || (report && file == reportPath); });

    // Opened after the walk, so that a file the writer creates in the folder cannot enter its own
    // list.
    CheckedFileWriter output(path);
    if (!output.open()) {
        qCritical().noquote() << "Acquisition::CreateHashList could not open output" << path << output.errorString();
        return false;
    }
    bool written = output.write(Header.toUtf8() + '\n');

    // Files are hashed by a pool of this call (its threads start from this one and
    // so share its credentials); lines are written in listing order as they come.
    QThreadPool pool;
    pool.setMaxThreadCount(qMax(1, QThread::idealThreadCount()));
    // Results keep the index of their input whatever order the threads finish in, so resultAt(i)
    // below belongs to files.at(i) and blocks until that file is done.
    QFuture<FileHashes> hashing =
        QtConcurrent::mapped(&pool, files, [known](const QString& file) { return hashFile(file, known); });
    const qsizetype count = files.size();
    // An empty folder skips the loop, so count is never a zero divisor. Progress is reported
    // before each file and stays below 100: three files give 0, 33 and 66.
    for (qsizetype i = 0; written && i < count; ++i) {
        if (progress)
            progress(int((i * 100) / count));
        const QString& file = files.at(i);
        const FileHashes hashes = hashing.resultAt(int(i));
        if (report && hashes.digests.sha2_256.isEmpty())
            report->add(QStringLiteral("hashing"), file,
                        QStringLiteral("File could not be read completely; no file hash was produced."),
                        QStringLiteral("hash-unavailable"));
        QFileInfo info(file);
        // Without caching, size and times are asked from the file system here, after the hashing,
        // and not taken from an earlier query.
        info.setCaching(false);
        const QString line = listedName(file, folder) + QLatin1Char('\t') + utcText(info.birthTime()) +
                             QLatin1Char('\t') + utcText(info.lastModified()) + QLatin1Char('\t') +
                             QString::number(info.size()) + QLatin1Char('\t') + TimeStamp::ForGUI(hashes.hashedAt) +
                             QLatin1Char('\t') + hashes.digests.sha2_256 + QLatin1Char('\t') + hashes.digests.sha3_256 +
                             QLatin1Char('\t') + hashes.digests.md5 + QLatin1Char('\n');
        written = output.write(line.toUtf8());
    }
    // After a failed write this drops the files not yet started; the wait then ensures that no
    // worker still uses known once the call returns.
    hashing.cancel();
    hashing.waitForFinished();

    if (!written) {
        qCritical().noquote() << "Acquisition::CreateHashList could not write output" << path << output.errorString();
        output.discard();
        return false;
    }
    if (!output.commit()) {
        qCritical().noquote() << "Acquisition::CreateHashList could not publish output" << path << output.errorString();
        return false;
    }
    return true;
}

bool AcquisitionHashList::CreateHashList(const QString& path, const bool& recursive, const Progress& progress)
{
    // Without a report, an unreadable file shows only through the empty digests of its row.
    return TryCreateHashList(path, recursive, progress, nullptr);
}

bool AcquisitionHashList::readFile(const QString& path, QList<Line>* lines)
{
    constexpr qint64 limit = 256LL * 1024 * 1024;
    const QFileInfo info(path);
    QFile file(path);
    // The checks run left to right, so an oversized file is refused before it is opened and loaded
    // into memory. isFile follows links, hence the separate link test. If a check fails, parse is
    // not reached and lines keeps its former content.
    return info.isFile() && !info.isSymLink() && info.size() <= limit && file.open(QIODevice::ReadOnly) &&
           parse(file.readAll(), lines);
}
