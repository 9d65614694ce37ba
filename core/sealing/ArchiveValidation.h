#pragma once

#include "velmo_lib_export.h"

#include <QDateTime>
#include <QFileInfo>
#include <QString>

// Which file was validated: its cleaned absolute and canonical paths, size and times.
struct VELMO_LIB_EXPORT ArchiveFileIdentity
{
    QString absolutePath;
    QString canonicalPath;
    qint64 size = -1;
    QDateTime modified;
    QDateTime metadataChanged;
    QDateTime birth;
    bool valid = false;
};

struct VELMO_LIB_EXPORT ArchiveFileHashes
{
    QString md5;
    QString sha3_256;
    QString sha256;
};

// Proof that one exact archive file was built, published and validated; passed from
// the archive creation to the finalisation.
struct VELMO_LIB_EXPORT ArchiveValidationToken
{
    bool valid = false;
    QString absolutePath;
    QString canonicalPath;
    qint64 size = -1;
    QDateTime modified;
    QDateTime metadataChanged;
    QDateTime birth;
    QString md5;
    QString sha3_256;
    QString sha256;
    QString copyWarning;
    QString packagingWarning;
    bool hasPackagingReport = false;
    // The archive was left by an earlier, interrupted sealing and was checked against
    // its own hash list instead of being packed again.
    bool resumed = false;
    // Why the archive creation failed or refused, in words for the user; empty on success.
    QString problem;

    ArchiveFileIdentity identity() const;
    void setIdentity(const ArchiveFileIdentity& identity);
};

VELMO_LIB_EXPORT ArchiveFileIdentity captureArchiveFileIdentity(const QFileInfo& file);
VELMO_LIB_EXPORT bool archiveFileIdentityMatches(const QFileInfo& file, const ArchiveFileIdentity& identity);
// One pass with three digests; *out is changed only on success.
VELMO_LIB_EXPORT bool calculateArchiveFileHashes(const QString& path, ArchiveFileHashes* out);
// The token's hashes are present and the archive is still the file it names.
VELMO_LIB_EXPORT bool archiveMatchesToken(const QString& archivePath, const ArchiveValidationToken& token);
