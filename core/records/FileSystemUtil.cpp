/*
 * Builds the paths of per-user and shipped files, and reads, writes, measures, clears and copies
 * files and folders. The user paths join UserDataDir with the service domain held by SystemVars,
 * so both must be set before those paths are used. copyDefaultUserFiles relies on this to seed a
 * user's folder from the shipped "jsons" folder. readFile logs a failed open, whereas the two
 * write helpers return silently, so their callers get no sign of it.
 */
#include "core/records/FileSystemUtil.h"

#include "core/process/PrivateFiles.h"
#include "core/records/SystemVars.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTextStream>

// Empty until start-up sets it; until then getUserFileName would give a path that begins at the
// root.
QString FileSystemUtil::UserDataDir;
QString FileSystemUtil::AppDataDir;

const QString FileSystemUtil::ConfigDirName = QStringLiteral("config");
const QString FileSystemUtil::ConfigFileName = QStringLiteral("config.json");
const QString FileSystemUtil::CustomReportFileName = QStringLiteral("custom-report-logo.png");
const QString FileSystemUtil::DatabaseFileName = QStringLiteral("db.sqlite");
const QString FileSystemUtil::ThemeDarkFileName = QStringLiteral("theme-dark.json");
const QString FileSystemUtil::ThemeLightFileName = QStringLiteral("theme-light.json");
const QString FileSystemUtil::ThemeBlueFileName = QStringLiteral("theme-blue.json");
const QString FileSystemUtil::QXVDesignFileName = QStringLiteral("design.json");
const QString FileSystemUtil::QXVDomainFileName = QStringLiteral("domains_settings.json");
const QString FileSystemUtil::QXVOsintUserFileName = QStringLiteral("osint.user.json");
const QString FileSystemUtil::DomainInfoFileName = QStringLiteral("domain_info.json");
const QString FileSystemUtil::OSINTSupportFileName = QStringLiteral("osint_support.sqlite");
const QString FileSystemUtil::BookmarkletsBuiltInDir = QStringLiteral("Built-in Scripts");
const QString FileSystemUtil::BookmarkletsUserDir = QStringLiteral("User Scripts");
const QString FileSystemUtil::BulkWebListsBuiltInDir = QStringLiteral("Built-in Bulk Web Lists");
const QString FileSystemUtil::BulkWebListsUserDir = QStringLiteral("User Bulk Web Lists");
const QString FileSystemUtil::GenericScriptsDir = QStringLiteral("Generic Scripts");
const QString FileSystemUtil::GenericScript = QStringLiteral("Generic.py");

// The domain is looked up on every call, so a path kept by a caller does not follow a later change
// of domain.
QString FileSystemUtil::getUserFileName(const QString& name)
{
    return UserDataDir + QLatin1Char('/') + SystemVars::GetInstance()->domain + QLatin1Char('/') + name;
}

// From the working folder "/opt/app", "db.sqlite" gives "/opt/app/jsons/db.sqlite". The three
// texts go into one arg() call, so a "%1" inside the folder name is not replaced again.
QString FileSystemUtil::getInstallDirJsonPath(const QString& name)
{
    return QStringLiteral("%1%2jsons%2%3").arg(QDir::currentPath(), QStringLiteral("/"), name);
}

QByteArray FileSystemUtil::readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical().noquote() << "Couldn't find file " + path;
        // An empty file gives the same result, so the caller cannot tell the two cases apart.
        return QByteArray("");
    }
    return file.readAll();
}

void FileSystemUtil::writeToFile(const QString& path, const QString& text, bool append)
{
    QFile file(path);
    // Text mode turns "\n" into "\r\n" on Windows; writeToBinFile leaves its bytes as they are.
    const QIODevice::OpenMode mode =
        QIODevice::WriteOnly | QIODevice::Text | (append ? QIODevice::Append : QIODevice::Truncate);
    if (!file.open(mode))
        return;
    // Declared after file and so destroyed before it, which flushes the buffered text while the
    // file is still open.
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    stream << text;
}

void FileSystemUtil::writeToBinFile(const QString& path, const QByteArray& bytes, bool append)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | (append ? QIODevice::Append : QIODevice::Truncate)))
        return;
    file.write(bytes);
}

qint64 FileSystemUtil::getDirSize(const QString& folder)
{
    qint64 total = 0;
    QDirIterator it(folder, QDir::AllEntries | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

// Works on the top level alone: subfolders and their contents stay, and so do hidden files, which
// the filter does not list.
void FileSystemUtil::deleteDirFiles(const QString& folder)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QString& name : names)
        QFile::remove(dir.filePath(name));
}

// Merges into the destination: files there without a counterpart in the source are kept.
void FileSystemUtil::copyAndReplaceFolderContents(const QString& source, const QString& destination, bool removeSource)
{
    const QString root = QFileInfo(source).absoluteFilePath();
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo entry = it.fileInfo();
        // The part after the root is appended: with root "/a/src" and destination "/b",
        // "/a/src/x/y.txt" goes to "/b/x/y.txt". Both sides are absolute, so the cut by length
        // fits.
        const QString target = destination + entry.absoluteFilePath().mid(root.size());
        if (entry.isDir()) {
            QDir().mkpath(target);
        } else {
            // Clears the way for the copy, so that an older file of that name is replaced.
            QFile::remove(target);
            PrivateFiles::copy(entry.absoluteFilePath(), target);
        }
    }
    if (removeSource)
        QDir(root).removeRecursively();
}

void FileSystemUtil::copyDefaultUserFile(const QString& name)
{
    const QString target = getUserFileName(name);
    // A file already there may hold the user's own settings or data, so it is never overwritten by
    // the default.
    if (QFileInfo::exists(target))
        return;
    // The domain's folder may not exist yet on first use.
    QDir().mkpath(QFileInfo(target).absolutePath());
    PrivateFiles::copy(getInstallDirJsonPath(name), target);
}

void FileSystemUtil::copyDefaultUserFiles()
{
    copyDefaultUserFile(ConfigFileName);
    copyDefaultUserFile(DatabaseFileName);
}
