#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QString>

// Process-wide folders outside the case tree, the fixed names of the files the
// programs share, and helpers that read and write whole files.
class VELMO_LIB_EXPORT FileSystemUtil
{
public:
    FileSystemUtil() = delete;

    // Set once at start-up on the interface thread, read-only afterwards.
    static QString UserDataDir;
    static QString AppDataDir;

    static const QString ConfigDirName;
    static const QString ConfigFileName;
    static const QString CustomReportFileName;
    static const QString DatabaseFileName;
    static const QString ThemeDarkFileName;
    static const QString ThemeLightFileName;
    static const QString ThemeBlueFileName;
    static const QString QXVDesignFileName;
    static const QString QXVDomainFileName;
    static const QString QXVOsintUserFileName;
    static const QString DomainInfoFileName;
    static const QString OSINTSupportFileName;
    static const QString BookmarkletsBuiltInDir;
    static const QString BookmarkletsUserDir;
    static const QString BulkWebListsBuiltInDir;
    static const QString BulkWebListsUserDir;
    static const QString GenericScriptsDir;
    static const QString GenericScript;

    // UserDataDir/(service domain)/name.
    static QString getUserFileName(const QString& name);
    // (working folder)/jsons/name: the default copy shipped with the programs.
    static QString getInstallDirJsonPath(const QString& name);

    // The whole file; empty bytes (and a critical log line) when it cannot be read.
    static QByteArray readFile(const QString& path);
    static void writeToFile(const QString& path, const QString& text, bool append);
    static void writeToBinFile(const QString& path, const QByteArray& bytes, bool append);
    static qint64 getDirSize(const QString& folder);
    static void deleteDirFiles(const QString& folder);
    static void copyAndReplaceFolderContents(const QString& source, const QString& destination, bool removeSource);
    static void copyDefaultUserFile(const QString& name);
    static void copyDefaultUserFiles();

    // Temporary and cache folders below AppDataDir/(service domain).
    static QString CreateTempRootDirectory();
    static QString CreateTempDirectory();
    static QString CreateCacheDirectory();
    static QString GetCacheDirectory(const QString& name, bool workspace);
    static QString CreateCacheDirectory(const QString& name, const QString& subName, bool workspace);
    static void EraseCacheDirs();

    // ZIP of the configuration file and the settings database in
    // UserDataDir/(service domain)/Backup; false when the archive was not written.
    static bool backup();
};
