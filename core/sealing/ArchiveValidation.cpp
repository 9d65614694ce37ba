/*
 * Ties an archive's digests to the exact file they were taken from. captureArchiveFileIdentity
 * records paths, size and times, a token carries them beside the hashes, and archiveMatchesToken
 * later compares them with the disk without reading the archive again. Any change to the file
 * therefore calls for a new capture.
 */
#include "core/sealing/ArchiveValidation.h"

#include "core/records/FileDigests.h"

#include <QDir>
#include <QFile>

namespace {

QString cleanedAbsolutePath(const QFileInfo& file)
{
    return QDir::cleanPath(file.absoluteFilePath());
}

QFileInfo fresh(const QFileInfo& file)
{
    QFileInfo info(file.absoluteFilePath());
    // Without caching, each query asks the file system, so a QFileInfo filled earlier by the
    // caller cannot supply old sizes or times.
    info.setCaching(false);
    return info;
}

} // namespace

ArchiveFileIdentity ArchiveValidationToken::identity() const
{
    ArchiveFileIdentity result;
    result.absolutePath = absolutePath;
    result.canonicalPath = canonicalPath;
    result.size = size;
    result.modified = modified;
    result.metadataChanged = metadataChanged;
    result.birth = birth;
    result.valid = valid;
    return result;
}

// Leaves the token's own valid flag untouched; identity() copies that flag, so it must be set
// separately before a match can succeed.
void ArchiveValidationToken::setIdentity(const ArchiveFileIdentity& identity)
{
    absolutePath = identity.absolutePath;
    canonicalPath = identity.canonicalPath;
    size = identity.size;
    modified = identity.modified;
    metadataChanged = identity.metadataChanged;
    birth = identity.birth;
}

ArchiveFileIdentity captureArchiveFileIdentity(const QFileInfo& file)
{
    ArchiveFileIdentity identity;
    const QFileInfo info = fresh(file);
    const QString canonical = info.canonicalFilePath();
    // A folder, an empty file or an unresolvable path yields the default identity, whose valid is
    // false and which matches nothing.
    if (!info.isFile() || info.size() <= 0 || canonical.isEmpty())
        return identity;
    identity.absolutePath = cleanedAbsolutePath(info);
    identity.canonicalPath = canonical;
    identity.size = info.size();
    identity.modified = info.lastModified();
    identity.metadataChanged = info.metadataChangeTime();
    identity.birth = info.birthTime();
    identity.valid = true;
    return identity;
}

bool archiveFileIdentityMatches(const QFileInfo& file, const ArchiveFileIdentity& identity)
{
    if (!identity.valid)
        return false;
    const QFileInfo info = fresh(file);
    return cleanedAbsolutePath(info) == identity.absolutePath && info.canonicalFilePath() == identity.canonicalPath &&
           info.isFile() && info.size() == identity.size && info.lastModified() == identity.modified &&
           info.metadataChangeTime() == identity.metadataChanged && info.birthTime() == identity.birth;
}

bool calculateArchiveFileHashes(const QString& path, ArchiveFileHashes* out)
{
    QFile file(path);
    // The null test comes first, so no file is opened without a place for the result.
    if (!out || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    FileDigests::Triple digests;
    if (!FileDigests::digestFile(file, digests))
        return false;
    if (digests.md5.isEmpty() || digests.sha3_256.isEmpty() || digests.sha2_256.isEmpty())
        return false;
    out->md5 = digests.md5;
    out->sha3_256 = digests.sha3_256;
    out->sha256 = digests.sha2_256;
    return true;
}

bool archiveMatchesToken(const QString& archivePath, const ArchiveValidationToken& token)
{
    // Hashes are only tested for presence here; the identity comparison stands in for hashing
    // again.
    if (token.md5.isEmpty() || token.sha3_256.isEmpty() || token.sha256.isEmpty())
        return false;
    return archiveFileIdentityMatches(QFileInfo(archivePath), token.identity());
}
