/*
 * Finds out whether a folder takes a file by really creating one: missing folders are made, a file
 * with a unique name is created and deleted, and the first step that fails supplies the errno and
 * text of the result. The outermost missing folder is noted before anything is made, since
 * afterwards nothing would tell new folders from old ones. Clean-up climbs from the path up to
 * that folder and no further.
 */
#include "core/process/DestinationCheck.h"

#include "core/process/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

DestinationCheck::Result destinationRefused(const QString& step, int errorNumber)
{
    DestinationCheck::Result result;
    result.errorNumber = errorNumber;
    result.failure = QStringLiteral("%1: %2").arg(step, QString::fromLocal8Bit(std::strerror(errorNumber)));
    return result;
}

// The outermost folder of the path that is missing; empty when the path is there.
QString destinationOutermostMissing(const QString& path)
{
    QString missing;
    QString folder = path;
    // A broken link does not exist for QFileInfo but still occupies its name, so it ends the climb
    // too. With only /a there, /a/b/c sets missing to /a/b/c, then to /a/b, and stops at /a.
    while (!QFileInfo(folder).exists() && !QFileInfo(folder).isSymLink()) {
        missing = folder;
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            break;
        folder = parent;
    }
    return missing;
}

// Removes the folders from the path up to and with `outermost`, those that
// were made and are empty.
void destinationRemoveMade(const QString& path, const QString& outermost)
{
    for (QString folder = path;; folder = QFileInfo(folder).absolutePath()) {
        // rmdir takes only empty folders, so one that was filled meanwhile stays and ends the
        // climb. ENOENT continues it: when the making failed midway, the inner folders are absent
        // while outer ones may be there.
        if ((::rmdir(QFile::encodeName(folder).constData()) != 0 && errno != ENOENT) || folder == outermost)
            return;
    }
}

} // namespace

DestinationCheck::Result DestinationCheck::check(const QString& folder, MadeFolders made)
{
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString outermost = destinationOutermostMissing(path);
    QString error;
    int errorNumber = 0;
    if (!PrivateFiles::makeUserFolder(path, &error, &errorNumber)) {
        Result result;
        // A result with errno 0 would count as taking a file, so a failure without a number
        // becomes EIO.
        result.errorNumber = errorNumber != 0 ? errorNumber : EIO;
        result.failure = QStringLiteral("cannot create the folder ") + error;
        result.folderNotMade = true;
        if (!outermost.isEmpty())
            destinationRemoveMade(path, outermost);
        return result;
    }
    const QString probe = path + QStringLiteral("/.quorvex-probe-") + QUuid::createUuid().toString(QUuid::Id128);
    const QByteArray probeName = QFile::encodeName(probe);
    Result result;
    const int fd = ::open(probeName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int code = errno;
        result = destinationRefused(QStringLiteral("cannot create a file in ") + path, code);
    } else {
        // The error of close comes first and that of unlink counts only after a good close, but
        // unlink runs either way so that the file does not stay behind.
        int code = ::close(fd) == 0 ? 0 : errno;
        if (::unlink(probeName.constData()) != 0 && code == 0)
            code = errno;
        if (code != 0)
            result = destinationRefused(QStringLiteral("cannot write a file in ") + path, code);
    }
    if (!outermost.isEmpty()) {
        if (made == MadeFolders::Remove || !result.takesFile())
            destinationRemoveMade(path, outermost);
        else
            result.made = true;
    }
    return result;
}
