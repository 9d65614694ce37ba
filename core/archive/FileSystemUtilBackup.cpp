// Backup of the settings into a ZIP archive, defined beside the archive kit.

#include "core/archive/Bit7zWrapper.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SystemVars.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>

// Packs the configuration file and the database file of the current domain into one ZIP without a
// password, in a Backup folder below the domain's own folder. The result is that of compressFiles,
// and a failure is also logged with the archive's path.
bool FileSystemUtil::backup()
{
    const QString base = UserDataDir + QLatin1Char('/') + SystemVars::GetInstance()->domain;
    const QString backupFolder = base + QLatin1String("/Backup");
    QDir().mkpath(backupFolder);
    const QStringList files{base + QLatin1Char('/') + ConfigFileName, base + QLatin1Char('/') + DatabaseFileName};

    QString applicationName = SystemVars::GetInstance()->appTitle.trimmed();
    if (applicationName.isEmpty())
        applicationName = QStringLiteral("Application");
    static const QRegularExpression reserved(QStringLiteral("[\\\\/:*?\"<>|]"));
    // The title becomes part of a file name, so "Sales/Ops: EU" turns into "Sales_Ops_ EU"; a
    // slash left in would name another folder.
    applicationName.replace(reserved, QStringLiteral("_"));

    // The time stamp goes down to the second, and compressFiles wants nothing at this path, so a
    // second backup within the same second fails.
    const QString archivePath = backupFolder + QLatin1Char('/') +
                                QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) +
                                QStringLiteral("-%1-Backup.zip").arg(applicationName);
    Bit7zWrapper wrapper;
    const bool written = wrapper.compressFiles(archivePath, files, QString(), {});
    if (!written)
        qWarning().noquote() << "settings backup failed:" << archivePath;
    return written;
}
