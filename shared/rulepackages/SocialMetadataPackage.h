#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// The social-metadata rule package: a folder holding the index "latest.json" and
// the versioned ZIP archive it names, checked by size and SHA-256. The writable
// cache in the application data folder receives newer packages; the seed beside
// the program is only read. Free functions without state, safe on any thread.
namespace SocialMetadataPackage {

struct Directories
{
    QString cache;          // writable cache folder; empty: no cache
    QString seed;           // read-only seed folder
    QString runtimeLibrary; // archive runtime library path (runtimeLibrary())
};

// A parsed "latest.json".
struct Index
{
    QString version;
    QString filename;
    QString sha256;
    qint64 size = 0;
    int rulesApiVersion = 1; // 1 or 2
};

// A validated package, shared read-only.
struct Snapshot
{
    QString version;
    QString sha256;        // of the archive, as the index gives it
    QString directory;     // folder it was loaded from; empty when validated from bytes
    QByteArray indexBytes; // exact bytes of "latest.json"
    QByteArray archiveBytes;
    QByteArray rulesBytes; // exact bytes of "rules.json"
};

// A snapshot (null when refused) and a message: the reason of a refusal, or a
// note beside a snapshot.
struct Result
{
    std::shared_ptr<const Snapshot> snapshot;
    QString error;
};

inline constexpr qint64 MaxArchiveBytes = 524288;

QString runtimeLibrary(const QString& folder);
bool validVersion(const QString& version);
int compareVersions(const QString& a, const QString& b);
std::optional<Index> parseIndex(const QByteArray& bytes, QString* error = nullptr);
// The check of one package held in memory: index, archive size and digest,
// archive entries, the manifest and the rules' version.
Result validate(const QByteArray& indexBytes, const QByteArray& archiveBytes, const QString& library);
Result loadDirectory(const QString& folder, const QString& library);
// The better of the cache and the seed package.
Result loadBest(const Directories& directories);
// Makes the package the cache's current one (archive first, then the index),
// under the cache's lock file; never replaces a newer package or one of the
// same version with another digest.
bool install(const std::shared_ptr<const Snapshot>& snapshot, const Directories& directories, QString* error = nullptr);

} // namespace SocialMetadataPackage
