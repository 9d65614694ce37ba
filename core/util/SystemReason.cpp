/*
 * Puts errno values into words for the interface and probes folders to learn why a file cannot be
 * stored there. text() and withReason() give translated text, while missingFolderCause(),
 * closedFolderCause() and storeRefusal() fill the StoredReason forms untranslated, with the
 * system's own words as values. A probe that meets no obstacle returns an empty string.
 * storeRefusal() asks missingFolderCause() for a closer cause when its trial file fails with
 * ENOENT.
 */
#include "core/util/SystemReason.h"

#include "core/util/DisplayText.h"
#include "core/util/StoredReasons.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

struct SystemReasonEntry
{
    int errorNumber;
    const char* text;
};

// What making a folder or a file, or writing one, can give, in the system's own
// English words, marked for translation.
constexpr SystemReasonEntry SystemReasons[] = {
    {EACCES, QT_TRANSLATE_NOOP("SystemReason", "Permission denied")},
    {EPERM, QT_TRANSLATE_NOOP("SystemReason", "Operation not permitted")},
    {EROFS, QT_TRANSLATE_NOOP("SystemReason", "Read-only file system")},
    {ENOSPC, QT_TRANSLATE_NOOP("SystemReason", "No space left on device")},
    {EDQUOT, QT_TRANSLATE_NOOP("SystemReason", "Disk quota exceeded")},
    {EFBIG, QT_TRANSLATE_NOOP("SystemReason", "File too large")},
    {EEXIST, QT_TRANSLATE_NOOP("SystemReason", "File exists")},
    {ENOENT, QT_TRANSLATE_NOOP("SystemReason", "No such file or directory")},
    {ENOTDIR, QT_TRANSLATE_NOOP("SystemReason", "Not a directory")},
    {EISDIR, QT_TRANSLATE_NOOP("SystemReason", "Is a directory")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("SystemReason", "File name too long")},
    {ELOOP, QT_TRANSLATE_NOOP("SystemReason", "Too many levels of symbolic links")},
    {EMLINK, QT_TRANSLATE_NOOP("SystemReason", "Too many links")},
    {EIO, QT_TRANSLATE_NOOP("SystemReason", "Input/output error")},
};

QString systemReasonLine(const QString& sentence, const QString& reason)
{
    return sentence + QLatin1Char('\n') + QCoreApplication::translate("SystemReason", "Reason: %1").arg(reason);
}

// The system's words for why the folder takes no new entry; empty when it takes one.
QString folderRefusal(const QString& folder)
{
    // A new entry in a folder needs both write and search permission on it, hence the two bits
    // together.
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0)
        return {};
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

QString SystemReason::text(int errorNumber)
{
    // ENOSPC is found here and translated; a number outside the table, such as EBUSY, falls
    // through to the strerror() words in an isolate.
    for (const SystemReasonEntry& reason : SystemReasons) {
        if (reason.errorNumber == errorNumber)
            return QCoreApplication::translate("SystemReason", reason.text);
    }
    return DisplayText::firstStrong(QString::fromLocal8Bit(std::strerror(errorNumber)));
}

QString SystemReason::withReason(const QString& sentence, int errorNumber)
{
    return systemReasonLine(sentence, text(errorNumber));
}

QString SystemReason::withReason(const QString& sentence, const QString& reason)
{
    // A reason of nothing but white space counts as empty, so no bare "Reason:" line appears.
    if (reason.trimmed().isEmpty())
        return sentence;
    return systemReasonLine(sentence, DisplayText::firstStrong(reason));
}

QString SystemReason::missingFolderCause(const QString& path)
{
    QString folder = QFileInfo(path).absolutePath();
    QString missing;
    // Climbs to the nearest folder that exists, keeping the last one that did not. For /a/b/c/f
    // with only /a present, `missing` ends as /a/b and `folder` as /a, the one whose permissions
    // decide.
    while (!QFileInfo::exists(folder)) {
        missing = folder;
        const QString parent = QFileInfo(folder).absolutePath();
        // The root is its own parent; without this check the climb could go on for ever.
        if (parent == folder)
            return {};
        folder = parent;
    }
    const QString refusal = missing.isEmpty() ? QString() : folderRefusal(folder);
    // Both values go in with one arg() call, so a "%2" inside a path is not taken for a place to
    // fill.
    return refusal.isEmpty() ? QString() : QString::fromLatin1(StoredReason::CannotCreateFolder).arg(missing, refusal);
}

QString SystemReason::closedFolderCause(const QString& folder)
{
    const QString refusal = folderRefusal(folder);
    return refusal.isEmpty() ? QString() : QString::fromLatin1(StoredReason::FolderTakesNoFile).arg(folder, refusal);
}

QString SystemReason::storeRefusal(const QString& folder, const QString& named, qint64 bytes)
{
    // A trial file of its own name, then removed. The file systems of Linux
    // refuse the blocks they cannot hold at the write, not only at a sync,
    // which the interface thread that asks does not wait for.
    const QString trial =
        folder + QStringLiteral("/.store-check-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QByteArray path = QFile::encodeName(trial);
    // O_EXCL makes the open fail on a name that exists, so the unlink below removes a file created
    // here.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Saved at once, as the file checks in missingFolderCause() can overwrite errno.
        const int code = errno;
        const QString cause = code == ENOENT ? missingFolderCause(trial) : QString();
        return QString::fromLatin1(StoredReason::CannotCreate)
            .arg(named, cause.isEmpty() ? QString::fromLocal8Bit(std::strerror(code)) : cause);
    }
    // Holds at most 65536 bytes, so 150000 bytes go out as 65536, 65536 and 18928 when each write
    // is complete. With a size of 0 the loop is skipped and creating the file is the whole test.
    const QByteArray block(qsizetype(qMin<qint64>(bytes, 1 << 16)), '\0');
    int code = 0;
    for (qint64 left = bytes; left > 0 && code == 0;) {
        const ssize_t count = ::write(fd, block.constData(), size_t(qMin<qint64>(left, block.size())));
        if (count < 0 && errno == EINTR)
            continue;
        // A write that takes nothing sets no errno and would repeat endlessly, so it counts as
        // EIO. A short write just lowers `left`.
        if (count <= 0)
            code = count < 0 ? errno : EIO;
        else
            left -= count;
    }
    ::close(fd);
    ::unlink(path.constData());
    return code == 0
               ? QString()
               : QString::fromLatin1(StoredReason::CannotWrite).arg(named, QString::fromLocal8Bit(std::strerror(code)));
}
