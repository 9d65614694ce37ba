/*
 * Picks the folder a dialog starts in by trying candidates in turn, and keeps the last chosen
 * folder in one string in memory, guarded by a mutex. A remembered folder is tested when it is
 * used, not when it is stored, so one that was deleted or became read-only since then is passed
 * over.
 */
#include "core/process/SaveFolder.h"

#include "core/process/PrivateFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

namespace {

QMutex rememberedLock;
QString remembered;

bool writableFolder(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QFileInfo info(folder);
    // Creating a file in a folder takes the right to search it as well as the right to write it.
    return info.isDir() && info.isWritable() && info.isExecutable();
}

// Makes the missing download folder inside its existing parent, with the modes
// a folder of the user's own gets.
void makeMissingDownloadFolder(const QString& folder)
{
    const QFileInfo info(folder);
    // The parent must be there because makeUserFolder would otherwise make the whole missing
    // chain.
    if (info.exists() || info.isSymLink() || !info.dir().exists())
        return;
    PrivateFiles::makeUserFolder(info.absoluteFilePath());
}

} // namespace

QString SaveFolder::choose(const QString& rememberedFolder, const QString& downloads, const QString& home)
{
    if (writableFolder(rememberedFolder))
        return QDir::cleanPath(QFileInfo(rememberedFolder).absoluteFilePath());
    if (!downloads.isEmpty()) {
        makeMissingDownloadFolder(downloads);
        if (writableFolder(downloads))
            return QDir::cleanPath(QFileInfo(downloads).absoluteFilePath());
    }
    // The last resort, returned without a test.
    return home;
}

QString SaveFolder::start()
{
    QString folder;
    {
        // The lock covers only the copy of the string: choose goes to the file system, and a slow
        // disk would otherwise hold up other threads.
        const QMutexLocker lock(&rememberedLock);
        folder = remembered;
    }
    return choose(folder, QStandardPaths::writableLocation(QStandardPaths::DownloadLocation), QDir::homePath());
}

void SaveFolder::makeDownloadFolder()
{
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (!downloads.isEmpty())
        makeMissingDownloadFolder(downloads);
}

QString SaveFolder::proposal(const QString& fileName)
{
    return QDir(start()).filePath(fileName);
}

void SaveFolder::rememberFile(const QString& path)
{
    if (!path.isEmpty())
        rememberFolder(QFileInfo(path).absolutePath());
}

void SaveFolder::rememberFolder(const QString& folder)
{
    if (folder.isEmpty())
        return;
    const QMutexLocker lock(&rememberedLock);
    // Stored as an absolute path, so a later change of the working folder does not move it.
    remembered = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}
