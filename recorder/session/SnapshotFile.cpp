/*
 * Encodes the image to PNG in memory before touching the disk, so an image that cannot be encoded
 * leaves no file behind. The bytes then go to a newly created descriptor, and a failure after that
 * point closes and unlinks the file.
 */
#include "recorder/session/SnapshotFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QDebug>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SnapshotFile {

bool write(const QString& path, const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        qWarning() << "Recorder snapshot could not be encoded" << path;
        return false;
    }
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        qWarning() << "Recorder snapshot file could not be created" << path << std::strerror(errno);
        return false;
    }
    // The umask can take bits away from the mode given to open(); fchmod() sets it regardless of
    // the umask.
    bool written = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    // A write may take only part of the bytes, so the offset advances by what was accepted; an
    // interrupted call is repeated.
    for (qsizetype offset = 0; written && offset < png.size();) {
        const ssize_t count = ::write(fd, png.constData() + offset, size_t(png.size() - offset));
        if (count < 0 && errno == EINTR)
            continue;
        written = count > 0;
        offset += count > 0 ? count : 0;
    }
    const int error = written ? 0 : errno;
    // close() can report a delayed write error, so its failure counts too.
    if (::close(fd) != 0 && written) {
        written = false;
    }
    if (!written) {
        ::unlink(name.constData());
        qWarning() << "Recorder snapshot file could not be written" << path << std::strerror(error ? error : errno);
    }
    return written;
}

} // namespace SnapshotFile
