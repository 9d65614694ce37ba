// Password-protected 7z archives holding exactly one file, made and read by 7zz.

#include "core/archive/ArchiveLibrary.h"
#include "core/archive/ArchiveSupport.h"
#include "core/archive/Bit7zWrapper.h"
#include "core/archive/SevenZipListing.h"
#include "core/archive/SevenZipProcess.h"
#include "core/records/CheckedFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Entry names are plain file names; control characters are refused as well, so
// that a name can never break the program's listing into extra lines.
bool isSafeEntryName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return std::none_of(name.cbegin(), name.cend(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20 ||
               c.unicode() == 0x7f;
    });
}

// The password travels as one line to the program's prompt.
bool isAcceptedPassword(const QString& password)
{
    return !password.isEmpty() && !password.contains(QChar(0)) && !password.contains(QLatin1Char('\n')) &&
           !password.contains(QLatin1Char('\r'));
}

bool isPlainFile(const QString& path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() && !info.isSymLink();
}

bool hasSingleSafeDownloadEntry(const SevenZipListing& listing)
{
    if (listing.type != QLatin1String("7z") || listing.items.size() != 1)
        return false;
    const SevenZipListedItem& item = listing.items.first();
    return !item.folder && !item.link && !item.special && item.size >= 0 && isSafeEntryName(item.path);
}

// Opening without a password must fail because the header is encrypted.
bool hasEncryptedHeader(const QString& program, const QString& archivePath)
{
    SevenZipProcess process(program);
    if (process.run(
            {QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-p"), QStringLiteral("--"), archivePath},
            nullptr))
        return false;
    return (process.output + process.errors).contains("Cannot open encrypted archive");
}

bool listWithPassword(const QString& program, const QString& archivePath, const QString& password,
                      SevenZipListing* listing)
{
    SevenZipProcess process(program);
    if (!process.run({QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("--"), archivePath}, &password))
        return false;
    return SevenZipListing::parse(process.output, listing, nullptr);
}

// Percentages of the program's progress display ("-bsp1") as processed bytes.
std::function<bool(const QByteArray&)> progressReader(const Bit7zWrapper::ProgressCallback& progress, quint64 total)
{
    return [progress, total](const QByteArray& chunk) {
        if (!progress)
            return true;
        const int last = SevenZipProcess::lastPercent(chunk);
        if (last < 0)
            return true;
        return progress(total * quint64(last) / 100);
    };
}

} // namespace

bool Bit7zWrapper::compressSecureFile(const QString& archivePath, const QString& sourcePath, const QString& entryName,
                                      const QString& password, const ProgressCallback& progress)
{
    return compressSecureInput(archivePath, sourcePath, nullptr, entryName, password, progress);
}

bool Bit7zWrapper::compressSecureData(const QString& archivePath, const QByteArray& data, const QString& entryName,
                                      const QString& password, const ProgressCallback& progress)
{
    return compressSecureInput(archivePath, QString(), &data, entryName, password, progress);
}

bool Bit7zWrapper::compressSecureInput(const QString& archivePath, const QString& sourcePath, const QByteArray* data,
                                       const QString& entryName, const QString& password,
                                       const ProgressCallback& progress)
{
    const QString archive = QFileInfo(pathPrefix + archivePath).absoluteFilePath();
    const QFileInfo archiveInfo(archive);
    if (!library || !isAcceptedPassword(password) || !isSafeEntryName(entryName) || archivePath.isEmpty() ||
        archiveInfo.exists() || archiveInfo.isSymLink())
        return false;
    if (!data && !isPlainFile(pathPrefix + sourcePath))
        return false;

    // The content reaches 7zz as a descriptor it inherits: a memory file for
    // in-memory content (never written to disk in the clear) or the opened source.
    // A link named after the entry, in a private folder, points at the descriptor.
    int fd = -1;
    quint64 contentSize = 0;
    if (data) {
        fd = ArchiveSupport::memoryFile(*data, "secure-download");
        contentSize = quint64(data->size());
    } else {
        fd = ArchiveSupport::openSourceFile(pathPrefix + sourcePath);
        struct stat info
        {
        };
        if (fd >= 0 && ::fstat(fd, &info) == 0)
            contentSize = quint64(info.st_size);
    }
    bool created = false;
    auto finish = [&](bool success) {
        if (fd >= 0)
            ::close(fd);
        if (!success) {
            qWarning() << "Secure download archive creation or verification failed";
            if (created)
                QFile::remove(archive);
        }
        return success;
    };
    QTemporaryDir staging;
    if (fd < 0 || !staging.isValid() ||
        !QFile::link(QStringLiteral("/proc/self/fd/%1").arg(SevenZipProcess::ChildDescriptor),
                     staging.filePath(entryName)))
        return finish(false);

    SevenZipProcess writer(library->sevenZipProgram);
    writer.workingDirectory = staging.path();
    writer.inheritedDescriptor = fd;
    writer.outputSink = progressReader(progress, contentSize);
    created = true;
    if (!writer.run({QStringLiteral("a"), QStringLiteral("-t7z"), QStringLiteral("-mx=3"), QStringLiteral("-mhe=on"),
                     QStringLiteral("-p"), QStringLiteral("-spd"), QStringLiteral("-bso0"), QStringLiteral("-bsp1"),
                     QStringLiteral("--"), archive, entryName},
                    &password))
        return finish(false);
    if (progress && !progress(0))
        return finish(false);

    SevenZipListing listing;
    if (!hasEncryptedHeader(library->sevenZipProgram, archive) ||
        !listWithPassword(library->sevenZipProgram, archive, password, &listing) ||
        listing.type != QLatin1String("7z") || listing.items.size() != 1)
        return finish(false);
    const SevenZipListedItem& item = listing.items.first();
    if (item.folder || item.link || item.special || (!item.encrypted && item.size != 0) ||
        item.size != qint64(contentSize) || item.path != entryName)
        return finish(false);
    SevenZipProcess tester(library->sevenZipProgram);
    tester.outputSink = progressReader(progress, contentSize);
    if (!tester.run(
            {QStringLiteral("t"), QStringLiteral("-bso0"), QStringLiteral("-bsp1"), QStringLiteral("--"), archive},
            &password))
        return finish(false);
    return finish(progress ? progress(0) : true);
}

bool Bit7zWrapper::checkSecureFilePassword(const QString& archivePath, const QString& password)
{
    const QString archive = pathPrefix + archivePath;
    if (!library || !isAcceptedPassword(password) || !isPlainFile(archive))
        return false;
    if (!hasEncryptedHeader(library->sevenZipProgram, archive))
        return false;
    SevenZipListing listing;
    return listWithPassword(library->sevenZipProgram, archive, password, &listing) &&
           hasSingleSafeDownloadEntry(listing);
}

bool Bit7zWrapper::exportSecureFile(const QString& archivePath, const QString& destinationPath, const QString& password,
                                    const ProgressCallback& progress)
{
    const QString archive = pathPrefix + archivePath;
    const QString destination = pathPrefix + destinationPath;
    if (!library || !isAcceptedPassword(password) || !isPlainFile(archive) || destinationPath.isEmpty() ||
        QFileInfo(destination).isSymLink() ||
        QFileInfo(archive).canonicalFilePath() == QFileInfo(destination).canonicalFilePath())
        return false;
    if (!hasEncryptedHeader(library->sevenZipProgram, archive))
        return false;
    SevenZipListing listing;
    if (!listWithPassword(library->sevenZipProgram, archive, password, &listing) ||
        !hasSingleSafeDownloadEntry(listing))
        return false;
    const qint64 expected = listing.items.first().size;

    QString space;
    if (!ArchiveSupport::hasSpaceFor(destination, quint64(std::max<qint64>(expected, 0)), &space)) {
        qWarning().noquote() << "Secure download export refused" << destination << space;
        return false;
    }

    // Checked writes: a short write must not publish a truncated file.
    CheckedFileWriter file(destination);
    if (!file.open())
        return false;
    qint64 written = 0;
    SevenZipProcess reader(library->sevenZipProgram);
    reader.outputSink = [&](const QByteArray& chunk) {
        if (written + chunk.size() > expected || !file.write(chunk))
            return false;
        written += chunk.size();
        return !progress || progress(quint64(written));
    };
    if (!reader.run({QStringLiteral("e"), QStringLiteral("-so"), QStringLiteral("-bso0"), QStringLiteral("-bsp0"),
                     QStringLiteral("--"), archive},
                    &password)) {
        qWarning() << "Secure download export failed" << file.errorString();
        return false;
    }
    if (written != expected || (progress && !progress(0)))
        return false;
    if (!file.commit()) {
        qWarning().noquote() << "Secure download export could not be written" << file.errorString();
        return false;
    }
    return true;
}
