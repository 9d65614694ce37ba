/*
 * Times one encrypted ZIP write and one read of the result through libarchive. The write pass
 * streams the source into a single entry of a newly created file; the read pass runs only after a
 * successful write and compares the bytes that come back with the source's size. Both report
 * failure through the caller's error string. The two times are filled in together, after both
 * passes succeed, and the ZIP path is removed on every outcome.
 */
#include "bench/case-package/LibraryPass.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <archive.h>
#include <archive_entry.h>

#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

constexpr qsizetype LibraryPassBuffer = 1 << 20;

struct LibraryPassWriteFree
{
    void operator()(archive* handle) const { archive_write_free(handle); }
};
struct LibraryPassReadFree
{
    void operator()(archive* handle) const { archive_read_free(handle); }
};

// libarchive gives a null text when the handle has recorded no error; the message is then a fixed
// one, as in "library read: unknown archive error".
QString libraryPassError(archive* handle, const char* what)
{
    const char* text = archive_error_string(handle);
    return QString::fromLatin1(what) + QStringLiteral(": ") +
           (text ? QString::fromUtf8(text) : QStringLiteral("unknown archive error"));
}

// The options of the archive layer's writer: stored, UTF-8 names, AES-256,
// libarchive's block padding off.
bool libraryPassWrite(const QString& source, const QString& zipPath, const QString& password, QString* error)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + source;
        return false;
    }
    const std::unique_ptr<archive, LibraryPassWriteFree> handle(archive_write_new());
    archive* zip = handle.get();
    const QByteArray target = QFile::encodeName(zipPath);
    const int fd = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = QStringLiteral("cannot create ") + zipPath;
        return false;
    }
    // The format comes first because the options address it by name, and the open comes last so
    // that it starts with all of them set. The chain stops at the first call that does not return
    // ARCHIVE_OK, so a warning counts as failure too.
    bool ok = archive_write_set_format_zip(zip) == ARCHIVE_OK &&
              archive_write_set_format_option(zip, "zip", "compression", "store") == ARCHIVE_OK &&
              archive_write_set_format_option(zip, "zip", "hdrcharset", "UTF-8") == ARCHIVE_OK &&
              archive_write_set_format_option(zip, "zip", "encryption", "aes256") == ARCHIVE_OK &&
              archive_write_set_passphrase(zip, password.toUtf8().constData()) == ARCHIVE_OK &&
              archive_write_set_bytes_per_block(zip, 0) == ARCHIVE_OK && archive_write_open_fd(zip, fd) == ARCHIVE_OK;
    if (ok) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname_utf8(entry, QFileInfo(source).fileName().toUtf8().constData());
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_perm(entry, 0644);
        archive_entry_set_size(entry, input.size());
        archive_entry_set_mtime(entry, QFileInfo(source).lastModified().toSecsSinceEpoch(), 0);
        ok = archive_write_header(zip, entry) == ARCHIVE_OK;
        archive_entry_free(entry);
    }
    QByteArray buffer(LibraryPassBuffer, Qt::Uninitialized);
    while (ok) {
        const qint64 count = input.read(buffer.data(), buffer.size());
        if (count <= 0) {
            // A count of 0 at the end of the input is the normal finish, so an empty source gives
            // an empty entry. A negative count is a read error and fails the pass.
            ok = count == 0 && input.atEnd();
            break;
        }
        ok = archive_write_data(zip, buffer.constData(), size_t(count)) == count;
    }
    // Closing writes the ZIP's central directory, so the pass succeeds only once this has worked.
    // It has to come before the descriptor is closed below.
    ok = ok && archive_write_finish_entry(zip) == ARCHIVE_OK && archive_write_close(zip) == ARCHIVE_OK;
    if (!ok)
        *error = libraryPassError(zip, "library write");
    ::close(fd);
    return ok;
}

// Every entry read to its end, as a test or an extraction reads it.
bool libraryPassRead(const QString& zipPath, const QString& password, qint64 expected, QString* error)
{
    const std::unique_ptr<archive, LibraryPassReadFree> handle(archive_read_new());
    archive* zip = handle.get();
    archive_read_support_format_zip_seekable(zip);
    archive_read_set_options(zip, "zip:hdrcharset=UTF-8");
    archive_read_add_passphrase(zip, password.toUtf8().constData());
    qint64 total = 0;
    bool ok = archive_read_open_filename(zip, QFile::encodeName(zipPath).constData(), LibraryPassBuffer) == ARCHIVE_OK;
    archive_entry* entry = nullptr;
    int status = ARCHIVE_OK;
    while (ok && (status = archive_read_next_header(zip, &entry)) == ARCHIVE_OK) {
        const void* block = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        int data = ARCHIVE_OK;
        while ((data = archive_read_data_block(zip, &block, &size, &offset)) == ARCHIVE_OK)
            total += qint64(size);
        // A failed check of the data comes as a warning.
        ok = data == ARCHIVE_EOF;
    }
    // The loop also ends on a header error or warning; only the end of the archive counts as
    // success.
    ok = ok && status == ARCHIVE_EOF;
    if (!ok)
        *error = libraryPassError(zip, "library read");
    else if (total != expected) {
        *error = QStringLiteral("library read: %1 bytes of %2").arg(total).arg(expected);
        ok = false;
    }
    return ok;
}

} // namespace

LibraryPassSeconds libraryAesPassSeconds(const QString& source, const QString& zipPath, const QString& password,
                                         QString* error)
{
    LibraryPassSeconds seconds;
    QElapsedTimer timer;
    timer.start();
    const bool written = libraryPassWrite(source, zipPath, password, error);
    const double writeSeconds = timer.nsecsElapsed() / 1e9;
    if (written) {
        timer.restart();
        // A failed read also leaves the write time at -1, so testing the read time alone tells
        // whether both passes worked.
        if (libraryPassRead(zipPath, password, QFileInfo(source).size(), error)) {
            seconds.read = timer.nsecsElapsed() / 1e9;
            seconds.write = writeSeconds;
        }
    }
    QFile::remove(zipPath);
    return seconds;
}
