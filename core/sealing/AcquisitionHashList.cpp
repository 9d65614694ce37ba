#include "core/sealing/AcquisitionHashList.h"

#include "core/archive/ArchiveRecoveryReport.h"
#include "core/records/FileDigests.h"
#include "core/records/TimeStamp.h"
#include "core/sealing/AcquisitionCleanup.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

const QString AcquisitionHashList::Header = QStringLiteral(
    "Full Path & Filename\tCreated Time UTC\tLast Modified Time UTC\tFile Size Bytes\tAcquisition Hash "
    "Timestamp UTC\tSHA2-256 At The Time Of Acquisition (from DB)\tSHA3-256 At The Time Of Acquisition (from "
    "DB)\tMD5 At The Time Of Acquisition (from DB)");

namespace {

QString utcText(const QDateTime& time)
{
    return time.isValid() ? TimeStamp::ForGUI(time.toUTC()) : QString();
}

// The three digests of one file (all empty when it could not be read completely)
// and the moment they were taken.
struct FileHashes
{
    FileDigests::Triple digests;
    QDateTime hashedAt;
};

FileHashes hashFile(const QString& path)
{
    FileHashes result;
    QFile file(path);
    FileDigests::Triple digests;
    if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) && FileDigests::digestFile(file, digests))
        result.digests = digests;
    result.hashedAt = QDateTime::currentDateTimeUtc();
    return result;
}

} // namespace

QString AcquisitionHashList::listedName(const QString& absolutePath, const QString& folderPath)
{
    QString name = absolutePath;
    if (!folderPath.isEmpty() && name.startsWith(folderPath))
        name.remove(0, folderPath.size());
    QString escaped;
    escaped.reserve(name.size());
    for (const QChar c : name) {
        switch (c.unicode()) {
        case '\\':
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
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                escaped += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                escaped += c;
        }
    }
    return escaped;
}

bool AcquisitionHashList::TryCreateHashList(const QString& path, const bool& recursive, const Progress& progress,
                                            ArchiveRecoveryReport* report)
{
    const QString folder = QFileInfo(path).absolutePath();
    QStringList files;
    collectRegularFilesSafely(folder, QString(), recursive, isTemporaryDomainCachePath, &files);
    const QString ownPath = QFileInfo(path).absoluteFilePath();
    const QString reportPath = QDir(folder).filePath(ArchiveRecoveryReport::FileName);
    files.removeIf([&](const QString& file) {
        return file.compare(ownPath, Qt::CaseInsensitive) == 0 ||
               (report && file.compare(reportPath, Qt::CaseInsensitive) == 0);
    });

    QSaveFile output(path);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qCritical().noquote() << "Acquisition::CreateHashList could not open output" << path << output.errorString();
        return false;
    }
    QTextStream stream(&output);
    stream.setEncoding(QStringConverter::Utf8);
    stream << Header << '\n';

    // Files are hashed by a pool of this call (its threads start from this one and
    // so share its credentials); lines are written in listing order as they come.
    QThreadPool pool;
    pool.setMaxThreadCount(qMax(1, QThread::idealThreadCount()));
    QFuture<FileHashes> hashing = QtConcurrent::mapped(&pool, files, hashFile);
    const qsizetype count = files.size();
    for (qsizetype i = 0; i < count; ++i) {
        if (progress)
            progress(int((i * 100) / count));
        const QString& file = files.at(i);
        const FileHashes hashes = hashing.resultAt(int(i));
        if (report && hashes.digests.sha2_256.isEmpty())
            report->add(QStringLiteral("hashing"), file,
                        QStringLiteral("File could not be read completely; no file hash was produced."),
                        QStringLiteral("hash-unavailable"));
        QFileInfo info(file);
        info.setCaching(false);
        stream << listedName(file, folder) << '\t' << utcText(info.birthTime()) << '\t' << utcText(info.lastModified())
               << '\t' << info.size() << '\t' << TimeStamp::ForGUI(hashes.hashedAt) << '\t' << hashes.digests.sha2_256
               << '\t' << hashes.digests.sha3_256 << '\t' << hashes.digests.md5 << '\n';
        if (stream.status() != QTextStream::Ok)
            break;
    }
    hashing.cancel();
    hashing.waitForFinished();

    stream.flush();
    if (stream.status() != QTextStream::Ok || output.error() != QFileDevice::NoError) {
        qCritical().noquote() << "Acquisition::CreateHashList could not write output" << path << output.errorString();
        output.cancelWriting();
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
    return TryCreateHashList(path, recursive, progress, nullptr);
}
