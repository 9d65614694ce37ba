/*
 * Writes and reads ZIP archives through libarchive. The writer creates a new file, takes one entry
 * after another and syncs the file in finish(); until that succeeds the file counts as partial and
 * is removed by discard() or the destructor. The reader opens an archive, steps through its
 * entries with next() and streams the current one through readData(). copyTo() builds on
 * readData() to fill a descriptor under a size limit and to tell why a copy stopped. Failures
 * become a text and, for reading, a ZipFailure kind derived from libarchive's message.
 */
#include "core/archive/ZipIO.h"

#include "core/archive/ArchiveSupport.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

#include <archive.h>
#include <archive_entry.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One mebibyte, used for reading sources, for libarchive's own reads and for the zeros that fill
// holes.
constexpr qsizetype BufferSize = 1 << 20;

// libarchive's text ("Write error") with the system's cause when it has one.
QString archiveError(archive* handle)
{
    const char* text = handle ? archive_error_string(handle) : nullptr;
    // Some of its texts end with a line break.
    QString message = text ? QString::fromUtf8(text).trimmed() : QStringLiteral("unknown archive error");
    const int code = handle ? archive_errno(handle) : 0;
    // libarchive uses a negative code where no system error lies behind the failure, so only
    // positive ones are put into words.
    if (code > 0)
        message += QStringLiteral(" (") + QString::fromLocal8Bit(strerror(code)) + QLatin1Char(')');
    return message;
}

// libarchive gives no failure codes for these cases; its ZIP reader's texts are
// stable and name them.
ZipFailure classifyZipFailure(archive* handle)
{
    // The tests run from the specific to the general: password words first, then the size message,
    // then the error code, and last a list of words that merely hint at damage.
    const char* text = handle ? archive_error_string(handle) : nullptr;
    const QString message = text ? QString::fromUtf8(text) : QString();
    if (message.contains(QLatin1String("passphrase"), Qt::CaseInsensitive) ||
        message.contains(QLatin1String("decryption"), Qt::CaseInsensitive))
        return ZipFailure::WrongPassword;
    // An entry that inflates beyond its declared size, as a bomb does; one that
    // ends before it declares a size it does not hold, which is damage.
    static const QRegularExpression wrongSize(QStringLiteral("wrong size \\(read (\\d+), expected (\\d+)\\)"));
    const QRegularExpressionMatch size = wrongSize.match(message);
    // "wrong size (read 2000, expected 1000)" gives Oversized, "wrong size (read 500, expected
    // 1000)" gives Damaged.
    if (size.hasMatch())
        return size.captured(1).toULongLong() > size.captured(2).toULongLong() ? ZipFailure::Oversized
                                                                               : ZipFailure::Damaged;
    // libarchive reports an unrecognised or invalid format as EILSEQ on Linux.
    if (handle && archive_errno(handle) == EILSEQ)
        return ZipFailure::Damaged;
    static const char* const damage[] = {"crc",      "truncated",      "damaged",       "corrupt",      "invalid",
                                         "bad ",     "inflate",        "decompression", "unrecognized", "premature",
                                         "checksum", "authentication", "end of"};
    for (const char* word : damage)
        if (message.contains(QLatin1String(word), Qt::CaseInsensitive))
            return ZipFailure::Damaged;
    return ZipFailure::Other;
}

} // namespace

// Works for any source that has readData(). The sink can only answer yes or no, so it leaves the
// cause of a no in stop.
bool ZipEntrySource::copyTo(int fd, qint64 limit, const std::function<bool(qint64)>& written, ZipCopyStop* stop,
                            QString* writeError)
{
    *stop = ZipCopyStop::None;
    qint64 total = 0;
    const bool read = readData([&](const char* data, qsizetype size) {
        // The block is refused whole before it is written: with a limit of 100 and 80 bytes done,
        // a block of 30 adds nothing and the descriptor keeps its 80.
        if (total + size > limit) {
            *stop = ZipCopyStop::Oversized;
            return false;
        }
        if (!ArchiveSupport::writeAll(fd, data, size, writeError)) {
            *stop = ZipCopyStop::WriteFailed;
            return false;
        }
        total += size;
        if (written && !written(size)) {
            *stop = ZipCopyStop::Stopped;
            return false;
        }
        return true;
    });
    // The read failed and the sink gave no cause, so the fault lies with the source.
    if (!read && *stop == ZipCopyStop::None)
        *stop = ZipCopyStop::ReadFailed;
    return read;
}

ZipWriter::~ZipWriter()
{
    discard();
}

// Reads the message from the handle, so it must run before the handle is freed.
bool ZipWriter::fail(const QString& context)
{
    error = context + QStringLiteral(": ") + archiveError(handle);
    return false;
}

bool ZipWriter::create(const QString& path, Compression compression)
{
    archivePath = path;
    const QByteArray encoded = QFile::encodeName(path);
    // With O_EXCL a file that already exists makes the open fail. The created flag then stays
    // false, so discard() won't delete what belongs to someone else.
    fileDescriptor = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fileDescriptor < 0) {
        error = QStringLiteral("cannot create archive: ") + QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    // Set before libarchive is prepared, so that a failure in any later step still has the new
    // file removed.
    created = true;
    handle = archive_write_new();
    if (!handle) {
        error = QStringLiteral("cannot set up the archive writer");
        return false;
    }
    if (archive_write_set_format_zip(handle) != ARCHIVE_OK)
        return fail(QStringLiteral("zip format"));
    const char* method = compression == Compression::Store ? "store" : "deflate";
    if (archive_write_set_format_option(handle, "zip", "compression", method) != ARCHIVE_OK)
        return fail(QStringLiteral("compression"));
    if (archive_write_set_format_option(handle, "zip", "hdrcharset", "UTF-8") != ARCHIVE_OK)
        return fail(QStringLiteral("name encoding"));
    // Zero turns off blocking: the output isn't gathered into fixed blocks.
    archive_write_set_bytes_per_block(handle, 0);
    // libarchive doesn't close a descriptor opened this way; finish() and discard() do it.
    if (archive_write_open_fd(handle, fileDescriptor) != ARCHIVE_OK)
        return fail(QStringLiteral("open"));
    return true;
}

bool ZipWriter::writeHeader(const QString& entryName, qint64 size, qint64 mtime, int mode)
{
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname_utf8(entry, entryName.toUtf8().constData());
    archive_entry_set_filetype(entry, AE_IFREG);
    // Drops the file type bits of st_mode, which were given by the call above: 0100644 becomes
    // 0644.
    archive_entry_set_perm(entry, mode & 07777);
    archive_entry_set_size(entry, size);
    archive_entry_set_mtime(entry, mtime, 0);
    const int status = archive_write_header(handle, entry);
    // Freed before the status is looked at, so both ways out release it. A mere warning counts as
    // a failure here as well.
    archive_entry_free(entry);
    if (status != ARCHIVE_OK)
        return fail(QStringLiteral("entry ") + entryName);
    return true;
}

// Copies an open regular file into a new entry. SourceFailed with sourceErrno means trouble with
// the source, Failed means trouble with the archive. Once the header is out, a return other than
// Ok leaves the entry begun but not finished.
ZipWriter::Status ZipWriter::addFile(int fd, const QString& entryName)
{
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        sourceErrno = errno ? errno : EINVAL;
        error = QString::fromLocal8Bit(strerror(sourceErrno));
        return Status::SourceFailed;
    }
    if (!writeHeader(entryName, info.st_size, info.st_mtime, info.st_mode))
        return Status::Failed;
    QByteArray buffer(BufferSize, Qt::Uninitialized);
    // The header has promised the size seen by fstat, so exactly that many bytes are read; what is
    // appended to the file meanwhile is left out.
    qint64 remaining = info.st_size;
    while (remaining > 0) {
        const ssize_t count = ::read(fd, buffer.data(), std::min<qint64>(remaining, BufferSize));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            // A file that shrank while it was read counts as a read error.
            sourceErrno = count < 0 ? errno : EIO;
            error = QString::fromLocal8Bit(strerror(sourceErrno));
            return Status::SourceFailed;
        }
        // Catches an error, which is negative, and a short write alike.
        if (archive_write_data(handle, buffer.constData(), size_t(count)) != count) {
            fail(QStringLiteral("write ") + entryName);
            return Status::Failed;
        }
        remaining -= count;
        processed += quint64(count);
        startWriteBack(quint64(count));
        // processed runs on over all entries of this writer, so the callback sees a total and not
        // the share of this file.
        if (progress && !progress(processed)) {
            error = QStringLiteral("cancelled");
            return Status::Cancelled;
        }
    }
    if (archive_write_finish_entry(handle) != ARCHIVE_OK) {
        fail(QStringLiteral("finish ") + entryName);
        return Status::Failed;
    }
    return Status::Ok;
}

// Stores bytes from memory as a file entry with the present time and mode 0644. Empty data gives
// an entry with a header and no content.
ZipWriter::Status ZipWriter::addData(const QByteArray& data, const QString& entryName)
{
    if (!writeHeader(entryName, data.size(), QDateTime::currentSecsSinceEpoch(), 0644))
        return Status::Failed;
    if (!data.isEmpty() && archive_write_data(handle, data.constData(), size_t(data.size())) != data.size()) {
        fail(QStringLiteral("write ") + entryName);
        return Status::Failed;
    }
    if (archive_write_finish_entry(handle) != ARCHIVE_OK) {
        fail(QStringLiteral("finish ") + entryName);
        return Status::Failed;
    }
    processed += quint64(data.size());
    if (progress && !progress(processed)) {
        error = QStringLiteral("cancelled");
        return Status::Cancelled;
    }
    return Status::Ok;
}

void ZipWriter::startWriteBack(quint64 bytes)
{
    // The archive is synced when it is finished; starting the write-back of what
    // is written so far lets the disk work while the sources are still read.
    unsyncedBytes += bytes;
    // Counts bytes of source data, not of compressed output, so the file may have grown by less
    // than the step.
    if (unsyncedBytes >= WriteBackStep) {
        // An offset and a length of zero cover the whole file up to its end. The call only starts
        // the writing and ignores its result; what makes the data durable is the fsync in
        // finish().
        unsyncedBytes = 0;
        ::sync_file_range(fileDescriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
    }
}

bool ZipWriter::finish()
{
    // Nothing was created, or the archive is already finished or discarded.
    if (!handle)
        return false;
    // Closing writes the central directory. If it fails, the handle stays set and discard() frees
    // it.
    if (archive_write_close(handle) != ARCHIVE_OK)
        return fail(QStringLiteral("close"));
    archive_write_free(handle);
    handle = nullptr;
    const bool synced = ::fsync(fileDescriptor) == 0;
    // Saved at once, because the close that follows may overwrite errno. The close is done even
    // when the sync failed, and the sync error is the one reported if both fail.
    const int syncError = errno;
    const bool closed = ::close(fileDescriptor) == 0;
    const int closeError = errno;
    // Cleared before the result is judged, so that discard() can't close the same number again.
    // After a failure created is still true and the file gets removed.
    fileDescriptor = -1;
    if (!synced || !closed) {
        error = QStringLiteral("cannot write archive: ") +
                QString::fromLocal8Bit(strerror(!synced ? syncError : closeError));
        return false;
    }
    created = false; // complete: kept from now on
    return true;
}

// Can be called at any time and more than once, since each step clears its own mark. After a
// successful finish() nothing is left to do and the file stays.
bool ZipWriter::discard()
{
    if (handle) {
        // Free without writing the central directory of an unfinished archive.
        archive_write_fail(handle);
        archive_write_free(handle);
        handle = nullptr;
    }
    if (fileDescriptor >= 0) {
        ::close(fileDescriptor);
        fileDescriptor = -1;
    }
    if (!created)
        return true;
    created = false;
    // A file that is already gone counts as removed.
    return ::unlink(QFile::encodeName(archivePath).constData()) == 0 || errno == ENOENT;
}

ZipReader::~ZipReader()
{
    if (handle)
        archive_read_free(handle);
}

// Meant for one archive per reader, as next() keeps counting from there. A wrong password doesn't
// show here: libarchive tries it only when the data of an encrypted entry is read.
bool ZipReader::open(const QString& path, const QString& password)
{
    handle = archive_read_new();
    if (!handle) {
        error = QStringLiteral("cannot set up the archive reader");
        return false;
    }
    archive_read_support_format_zip_seekable(handle);
    archive_read_set_options(handle, "zip:hdrcharset=UTF-8");
    if (!password.isEmpty())
        archive_read_add_passphrase(handle, password.toUtf8().constData());
    if (archive_read_open_filename(handle, QFile::encodeName(path).constData(), BufferSize) != ARCHIVE_OK) {
        setError();
        return false;
    }
    return true;
}

// Takes text and kind from the same state of the handle, so it has to come right after the call
// that failed.
void ZipReader::setError()
{
    error = archiveError(handle);
    failureKind = classifyZipFailure(handle);
}

// Gives 1 with an entry, 0 at the end and -1 on failure. Data of the previous entry that wasn't
// read is passed over by libarchive.
int ZipReader::next(ZipEntryInfo* info)
{
    archive_entry* entry = nullptr;
    const int status = archive_read_next_header(handle, &entry);
    if (status == ARCHIVE_EOF)
        return 0;
    // Failure codes lie below ARCHIVE_WARN, so an entry that only raised a warning is still
    // delivered.
    if (status < ARCHIVE_WARN) {
        setError();
        return -1;
    }
    // Null when the name can't be given as UTF-8; the raw bytes are then read in the local
    // encoding.
    const char* utf8 = archive_entry_pathname_utf8(entry);
    info->path = utf8 ? QString::fromUtf8(utf8) : QString::fromLocal8Bit(archive_entry_pathname(entry));
    // The index follows the order of the entries, which is what ties a selection made from list()
    // to a later read.
    info->index = nextIndex++;
    const auto type = archive_entry_filetype(entry);
    info->isHardLink = archive_entry_hardlink(entry) != nullptr;
    // A hard link can carry the type of a regular file, so it is marked as a link first and kept
    // out of the two flags below.
    info->isLink = type == AE_IFLNK || info->isHardLink;
    info->isDirectory = type == AE_IFDIR && !info->isLink;
    info->isFile = type == AE_IFREG && !info->isLink;
    info->size = archive_entry_size_is_set(entry) ? archive_entry_size(entry) : 0;
    info->encrypted = archive_entry_is_encrypted(entry);
    // Covers only the entries met so far; the answer holds for the archive once next() has
    // returned 0.
    encryptedSeen = encryptedSeen || info->encrypted;
    return 1;
}

bool ZipReader::readData(const std::function<bool(const char*, qsizetype)>& sink)
{
    const void* block = nullptr;
    size_t size = 0;
    la_int64_t offset = 0;
    la_int64_t position = 0;
    static const QByteArray zeros(BufferSize, '\0');
    for (;;) {
        // The block belongs to libarchive and is valid only until the next call, so a sink must
        // copy what it wants to keep.
        const int status = archive_read_data_block(handle, &block, &size, &offset);
        if (status == ARCHIVE_EOF)
            return true;
        // A checksum or authentication mismatch comes as a warning: it is an error here.
        if (status != ARCHIVE_OK) {
            setError();
            return false;
        }
        // Holes of sparse entries are written out as zeros.
        while (position < offset) {
            // A hole of 2.5 MiB goes out as 1, 1 and 0.5 MiB, all from the one block of zeros.
            const qsizetype gap = qsizetype(std::min<la_int64_t>(offset - position, BufferSize));
            if (!sink(zeros.constData(), gap)) {
                // A sink that refuses sets the text only; failureKind isn't touched.
                error = QStringLiteral("stopped");
                return false;
            }
            position += gap;
        }
        if (size > 0 && !sink(static_cast<const char*>(block), qsizetype(size))) {
            error = QStringLiteral("stopped");
            return false;
        }
        position += la_int64_t(size);
    }
}

// Walks all headers without reading any content. If it breaks off midway it returns false, yet
// entries and encrypted hold what was found up to there.
bool ZipReader::list(const QString& path, QList<ZipEntryInfo>* entries, bool* encrypted, QString* error,
                     ZipFailure* failure)
{
    entries->clear();
    *encrypted = false;
    ZipReader reader;
    const auto failed = [&] {
        *error = reader.errorString();
        *failure = reader.failure();
        return false;
    };
    // No password is needed, as ZIP encryption of this kind covers the contents and leaves names
    // and sizes readable.
    if (!reader.open(path, QString()))
        return failed();
    ZipEntryInfo entry;
    int status = 0;
    while ((status = reader.next(&entry)) == 1)
        entries->append(entry);
    *encrypted = reader.hasEncryptedEntries();
    if (status < 0)
        return failed();
    error->clear();
    *failure = ZipFailure::None;
    return true;
}
