// Temporary and cache folders below the application data folder of the service domain.

#include "core/records/FileSystemUtil.h"
#include "core/records/SystemVars.h"
#include "core/records/TimeStamp.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

namespace {

// Every folder built here starts with this path: with "/data" as AppDataDir and "x" as the domain
// it is "/data/x". The domain is read anew at each call, so a path kept from before a change of
// the domain still names the earlier folder.
QString domainFolder()
{
    return FileSystemUtil::AppDataDir + QLatin1Char('/') + SystemVars::GetInstance()->domain;
}

QString created(const QString& path)
{
    // Missing parents are made as well, and a folder that exists already counts as success.
    QDir().mkpath(path);
    return path;
}

// A folder that cannot be removed must not keep the caller waiting.
constexpr int EraseAttempts = 3;

} // namespace

QString FileSystemUtil::CreateTempRootDirectory()
{
    return created(domainFolder() + QLatin1Char('/') + SystemVars::GetInstance()->tempDirName);
}

QString FileSystemUtil::CreateTempDirectory()
{
    return created(domainFolder() + QLatin1Char('/') + SystemVars::GetInstance()->tempDirName + QLatin1Char('/') +
                   TimeStamp::RawUTC());
}

QString FileSystemUtil::CreateCacheDirectory()
{
    return created(domainFolder() + QLatin1String("/cache"));
}

QString FileSystemUtil::GetCacheDirectory(const QString& name, bool workspace)
{
    // Composes the path and creates nothing: the name "a" gives "/w/a" for a workspace, else
    // "/s/a", below the domain folder.
    return domainFolder() + (workspace ? QLatin1String("/w/") : QLatin1String("/s/")) + name;
}

QString FileSystemUtil::CreateCacheDirectory(const QString& name, const QString& subName, bool workspace)
{
    // A workspace has one folder per name, so subName goes unused here.
    if (workspace)
        return created(GetCacheDirectory(name, true));
    return created(GetCacheDirectory(name, false) + QLatin1Char('/') + subName);
}

void FileSystemUtil::EraseCacheDirs()
{
    for (const QLatin1String cache : {QLatin1String("/w"), QLatin1String("/s")}) {
        const QString path = domainFolder() + cache;
        // The test before each attempt ends the loop as soon as the folder is gone, and a folder
        // that was never there costs no attempt.
        for (int attempt = 0; attempt < EraseAttempts && QFileInfo::exists(path); ++attempt)
            QDir(path).removeRecursively();
        if (QFileInfo::exists(path))
            qWarning().noquote() << "cache folder could not be removed:" << path;
    }
}
