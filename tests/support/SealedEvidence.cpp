/*
 * Unpacks an evidence package in two stages: the outer zip into a temporary folder, then the
 * archive found inside it into a folder named after the evidence below the destination. Each
 * failure ends in an empty path and a reason, which unpackOrWarn() logs.
 */
#include "tests/support/SealedEvidence.h"

#include "core/archive/Bit7zWrapper.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace SealedEvidence {

QString packagePath(const QString& evidenceRoot, const QString& evidenceId)
{
    return QDir(evidenceRoot).filePath(evidenceId + QStringLiteral(".zip"));
}

QString unpackFolder(const QString& evidenceRoot, const QString& evidenceId, const QString& destination, QString* error)
{
    // The caller may pass null for the error and go by the empty path alone.
    const auto failed = [error](const QString& reason) {
        if (error)
            *error = reason;
        return QString();
    };
    const QString package = packagePath(evidenceRoot, evidenceId);
    if (!QFileInfo(package).isFile())
        return failed(QStringLiteral("no evidence package ") + package);
    const QString folder = QDir(destination).filePath(evidenceId);
    // An existing folder is refused, so files of an earlier unpacking never mix with these; a
    // second call with the same id and destination fails.
    if (QFileInfo::exists(folder))
        return failed(QStringLiteral("already unpacked: ") + folder);
    // Must come before the temporary folder, which is made inside the destination and does not
    // create its parents.
    if (!QDir().mkpath(destination))
        return failed(QStringLiteral("cannot create ") + destination);

    // The package's own entries only for as long as the archive is read.
    QTemporaryDir outer(QDir(destination).filePath(QStringLiteral(".package-XXXXXX")));
    if (!outer.isValid())
        return failed(QStringLiteral("cannot create a folder in ") + destination);
    Bit7zWrapper wrapper;
    ArchiveReadError readError;
    if (!wrapper.extractAll(package, outer.path(), QString(), {}, &readError))
        return failed(QStringLiteral("cannot unpack %1: %2").arg(package, readError.message));
    // For the id "E1", E1.zip must hold E1-archive.zip at its top level.
    const QString archive = outer.filePath(evidenceId + QStringLiteral("-archive.zip"));
    if (!QFileInfo(archive).isFile())
        return failed(QStringLiteral("the package %1 holds no evidence archive").arg(package));
    if (!wrapper.extractAll(archive, folder, QString(), {}, &readError))
        return failed(QStringLiteral("cannot unpack the evidence archive of %1: %2").arg(package, readError.message));
    return folder;
}

QString unpackOrWarn(const QString& evidenceRoot, const QString& evidenceId, const QString& destination)
{
    QString error;
    const QString folder = unpackFolder(evidenceRoot, evidenceId, destination, &error);
    if (folder.isEmpty())
        qWarning().noquote() << error;
    return folder;
}

} // namespace SealedEvidence
