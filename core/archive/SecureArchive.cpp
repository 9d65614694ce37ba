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
    // compressSecureInput also uses the name for a link inside its staging folder, so a separator
    // would lead out of that folder. Dots are refused only as the whole name: "a..b" passes.
    return std::none_of(name.cbegin(), name.cend(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20 ||
               c.unicode() == 0x7f;
    });
}

// The password travels as one line to the program's prompt.
bool isAcceptedPassword(const QString& password)
{
    // A line break would end the password early at the prompt. Writing and opening share this
    // test, so a password refused for one is refused for the other too.
    return !password.isEmpty() && !password.contains(QChar(0)) && !password.contains(QLatin1Char('\n')) &&
           !password.contains(QLatin1Char('\r'));
}

bool isPlainFile(const QString& path)
{
    const QFileInfo info(path);
    // isFile() follows links and is true for a link to a file, so the link itself has to be ruled
    // out separately.
    return !path.isEmpty() && info.isFile() && !info.isSymLink();
}

bool hasSingleSafeDownloadEntry(const SevenZipListing& listing)
{
    if (listing.type != QLatin1String("7z") || listing.items.size() != 1)
        return false;
    const SevenZipListedItem& item = listing.items.first();
    return !item.folder && !item.link && !item.special && item.size >= 0 && isSafeEntryName(item.path);
}

// Percentages of the program's progress display ("-bsp1") as processed bytes.
std::function<bool(const QByteArray&)> progressReader(const Bit7zWrapper::ProgressCallback& progress, quint64 total)
{
    // The sink's answer decides whether the program goes on, so a chunk without a percentage must
    // answer true. With a total of 2000000 bytes, a last percentage of 37 is reported as 740000.
    return [progress, total](const QByteArray& chunk) {
        if (!progress)
            return true;
        const int last = SevenZipProcess::lastPercent(chunk);
        if (last < 0)
            return true;
        return progress(total * quint64(last) / 100);
    };
}

// Records the kind and reason of a failure (or of none) when asked for; false.
bool secureFailure(ArchiveReadError* error, ArchiveReadError::Kind kind, const QString& message)
{
    // The constant false lets callers record a reason and leave in one statement. Successful paths
    // call it with None and ignore the result, which clears whatever an earlier call left in the
    // caller's struct.
    if (error) {
        error->kind = kind;
        error->message = message;
    }
    return false;
}

// 7zz's answer to a header it could not decrypt: without a password, or with a
// wrong one.
bool refusedAsEncrypted(const SevenZipProcess& process)
{
    return process.exitSignal == 0 && (process.output + process.errors).contains("Cannot open encrypted archive");
}

// A failed read that the archive is to blame for, or one of the program's own.
ArchiveReadError::Kind secureReadFailure(const SevenZipProcess& process)
{
    // An exit code of 2 without a signal counts as Damaged; a process ended by a signal, or one
    // without a positive exit code, says nothing about the archive and becomes Other.
    return process.exitSignal == 0 && process.exitCode > 0 ? ArchiveReadError::Damaged : ArchiveReadError::Other;
}

// Opens a secure download with the password: its header encrypted (nothing can be
// listed without the password) and its one entry a plain file. A wrong password
// is only what 7zz names so: a header it cannot decrypt.
bool openSecureArchive(const QString& program, const QString& archive, const QString& password,
                       SevenZipListing* listing, ArchiveReadError* error)
{
    // A password that no secure download is made with.
    if (!isAcceptedPassword(password))
        return secureFailure(error, ArchiveReadError::WrongPassword, QString());
    if (!isPlainFile(archive))
        return secureFailure(error, ArchiveReadError::Other, QStringLiteral("not a file: %1").arg(archive));
    // This first listing gets no password and is expected to fail. Success would mean that anyone
    // can read the entry's name, and a failure other than the encryption refusal is reported
    // before the password is tried at all.
    SevenZipProcess blind(program);
    if (blind.run({QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-p"), QStringLiteral("--"), archive},
                  nullptr))
        return secureFailure(error, ArchiveReadError::Other, QStringLiteral("the archive's header is not encrypted"));
    if (!refusedAsEncrypted(blind))
        return secureFailure(error, secureReadFailure(blind), blind.failureText());
    // The same refusal means something else now: a password was supplied, so a header that still
    // cannot be decrypted makes it a wrong one.
    SevenZipProcess reader(program);
    if (!reader.run({QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("--"), archive}, &password))
        return secureFailure(error,
                             refusedAsEncrypted(reader) ? ArchiveReadError::WrongPassword : secureReadFailure(reader),
                             reader.failureText());
    QString why;
    if (!SevenZipListing::parse(reader.output, listing, &why))
        return secureFailure(error, ArchiveReadError::Damaged, why);
    if (!hasSingleSafeDownloadEntry(*listing))
        return secureFailure(error, ArchiveReadError::Other, QStringLiteral("the archive holds no single plain file"));
    return true;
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
    // The address is non-null even for an empty array, so empty content still takes the in-memory
    // branch and yields an entry of 0 bytes. A null pointer is what selects the source file.
    return compressSecureInput(archivePath, QString(), &data, entryName, password, progress);
}

bool Bit7zWrapper::compressSecureInput(const QString& archivePath, const QString& sourcePath, const QByteArray* data,
                                       const QString& entryName, const QString& password,
                                       const ProgressCallback& progress)
{
    // The writer runs with the staging folder as its working directory, so a relative archive path
    // would end up in there and vanish with it.
    const QString archive = QFileInfo(pathPrefix + archivePath).absoluteFilePath();
    const QFileInfo archiveInfo(archive);
    // exists() follows links and is false for a dangling one, hence the extra isSymLink(). Because
    // nothing is at the path beforehand, the cleanup below removes only what this call has made.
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
    // Once the descriptor may be open, every return goes through here so that it is closed exactly
    // once. The archive is removed on failure only if the writer was started.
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
    // /proc/self is resolved by whichever process opens the link, so the target is the child's
    // descriptor number and not the value of fd in this process.
    QTemporaryDir staging;
    if (fd < 0 || !staging.isValid() ||
        !QFile::link(QStringLiteral("/proc/self/fd/%1").arg(SevenZipProcess::ChildDescriptor),
                     staging.filePath(entryName)))
        return finish(false);

    SevenZipProcess writer(library->sevenZipProgram);
    writer.workingDirectory = staging.path();
    writer.inheritedDescriptor = fd;
    writer.outputSink = progressReader(progress, contentSize);
    // Set before the run, since a writer that fails or is cancelled halfway may already have left
    // a partial archive behind.
    created = true;
    // -mhe=on encrypts the header, without which openSecureArchive would refuse the result. -spd
    // turns wildcard matching off, so an entry name with * or ? is taken literally, and -- keeps a
    // name with a leading dash from being read as a switch.
    if (!writer.run({QStringLiteral("a"), QStringLiteral("-t7z"), QStringLiteral("-mx=3"), QStringLiteral("-mhe=on"),
                     QStringLiteral("-p"), QStringLiteral("-spd"), QStringLiteral("-bso0"), QStringLiteral("-bsp1"),
                     QStringLiteral("--"), archive, entryName},
                    &password))
        return finish(false);
    // Zero bytes serve as a pure question whether to go on. The test pass below then counts up
    // from the start again.
    if (progress && !progress(0))
        return finish(false);

    SevenZipListing listing;
    if (!openSecureArchive(library->sevenZipProgram, archive, password, &listing, nullptr))
        return finish(false);
    // The listing must match what was handed in: if the source measured 1000 bytes and 1200 were
    // stored, the archive is dropped. An entry without encryption is accepted only at size 0,
    // where there is no content to protect.
    const SevenZipListedItem& item = listing.items.first();
    if (item.folder || item.link || item.special || (!item.encrypted && item.size != 0) ||
        item.size != qint64(contentSize) || item.path != entryName)
        return finish(false);
    // Listing has decrypted only the header; this pass reads the content itself back and checks it
    // with the same password.
    SevenZipProcess tester(library->sevenZipProgram);
    tester.outputSink = progressReader(progress, contentSize);
    if (!tester.run(
            {QStringLiteral("t"), QStringLiteral("-bso0"), QStringLiteral("-bsp1"), QStringLiteral("--"), archive},
            &password))
        return finish(false);
    // The last chance to cancel: a false answer here still removes the finished and tested
    // archive.
    return finish(progress ? progress(0) : true);
}

bool Bit7zWrapper::checkSecureFilePassword(const QString& archivePath, const QString& password, ArchiveReadError* error)
{
    SevenZipListing listing;
    if (!library)
        return secureFailure(error, ArchiveReadError::Other, QStringLiteral("the archive layer is not available"));
    // Only the header is read, so success proves the password but not that the content is intact.
    if (!openSecureArchive(library->sevenZipProgram, pathPrefix + archivePath, password, &listing, error))
        return false;
    secureFailure(error, ArchiveReadError::None, QString());
    return true;
}

bool Bit7zWrapper::exportSecureFile(const QString& archivePath, const QString& destinationPath, const QString& password,
                                    const ProgressCallback& progress, ArchiveReadError* error)
{
    const QString archive = pathPrefix + archivePath;
    const QString destination = pathPrefix + destinationPath;
    if (!library)
        return secureFailure(error, ArchiveReadError::Other, QStringLiteral("the archive layer is not available"));
    // canonicalFilePath() resolves links and relative parts, so the archive is recognised under
    // another spelling of its path too. It is empty for a path that does not exist, so a new
    // destination differs from any existing archive.
    if (destinationPath.isEmpty() || QFileInfo(destination).isSymLink() ||
        QFileInfo(archive).canonicalFilePath() == QFileInfo(destination).canonicalFilePath())
        return secureFailure(error, ArchiveReadError::UnsafePath,
                             QStringLiteral("refused destination: %1").arg(destination));
    SevenZipListing listing;
    if (!openSecureArchive(library->sevenZipProgram, archive, password, &listing, error))
        return false;
    const qint64 expected = listing.items.first().size;

    // From here on the password is proven right: the header was decrypted with it.
    QString space;
    if (!ArchiveSupport::hasSpaceFor(destination, quint64(std::max<qint64>(expected, 0)), &space)) {
        qWarning().noquote() << "Secure download export refused" << destination << space;
        return secureFailure(error, ArchiveReadError::TooLarge, space);
    }

    // Checked writes: a short write must not publish a truncated file.
    CheckedFileWriter file(destination);
    if (!file.open())
        return secureFailure(error, ArchiveReadError::Other, file.errorString());
    qint64 written = 0;
    bool writeFailed = false;
    bool cancelled = false;
    SevenZipProcess reader(library->sevenZipProgram);
    // The size is checked before writing: with 1000 bytes expected and 900 written, a chunk of 200
    // stops the run and nothing of it reaches the file. The two flags remember why the sink
    // refused, which the program's own failure cannot tell.
    reader.outputSink = [&](const QByteArray& chunk) {
        if (written + chunk.size() > expected)
            return false;
        if (!file.write(chunk)) {
            writeFailed = true;
            return false;
        }
        written += chunk.size();
        cancelled = progress && !progress(quint64(written));
        return !cancelled;
    };
    // -so sends the content to standard output, so messages (-bso0) and progress (-bsp0) are
    // switched off to keep them from mixing with the file's bytes.
    if (!reader.run({QStringLiteral("e"), QStringLiteral("-so"), QStringLiteral("-bso0"), QStringLiteral("-bsp0"),
                     QStringLiteral("--"), archive},
                    &password)) {
        qWarning().noquote() << "Secure download export failed" << file.errorString() << reader.failureText();
        // The sink's own reasons come first, as stopping the program makes the run fail as well.
        // With neither flag set, the password being proven, the archive is blamed.
        if (writeFailed)
            return secureFailure(error, ArchiveReadError::Other, file.errorString());
        if (cancelled)
            return secureFailure(error, ArchiveReadError::Cancelled, QString());
        return secureFailure(error, ArchiveReadError::Damaged, reader.failureText());
    }
    // The sink catches only too much data; too little, such as 990 of 1000 bytes after a
    // successful run, shows up here.
    if (written != expected)
        return secureFailure(error, ArchiveReadError::Damaged,
                             QStringLiteral("the entry holds %1 bytes, the listing %2").arg(written).arg(expected));
    // Asked before commit(), so that a cancelled export does not publish the file.
    if (progress && !progress(0))
        return secureFailure(error, ArchiveReadError::Cancelled, QString());
    if (!file.commit()) {
        qWarning().noquote() << "Secure download export could not be written" << file.errorString();
        return secureFailure(error, ArchiveReadError::Other, file.errorString());
    }
    secureFailure(error, ArchiveReadError::None, QString());
    return true;
}
