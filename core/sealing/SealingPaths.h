#pragma once

#include <QFileInfo>
#include <QString>

// Path tests and the audit origin shared by the sealing steps.
namespace SealingPaths {

// Origin of the audit records the sealing writes.
inline const QString AuditOrigin = QStringLiteral("program");

// True for anything at the path, a dangling symbolic link included.
inline bool present(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// A regular file of at least one byte, read from the disk at the call.
inline bool isNonEmptyRegularFile(const QString& path)
{
    QFileInfo info(path);
    info.setCaching(false);
    return info.isFile() && info.size() > 0;
}

} // namespace SealingPaths
