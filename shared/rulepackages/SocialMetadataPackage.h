#pragma once

#include "shared/rulepackages/RulePackageRecords.h"
#include "shared/rulepackages/RulePackageSupport.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <memory>
#include <optional>

// The social-metadata rule package: a folder holding the index "latest.json" and
// the versioned ZIP archive it names, checked by size and SHA-256. The writable
// cache in the application data folder receives newer packages; the seed beside
// the program is only read. Free functions without state, safe on any thread.
namespace SocialMetadataPackage {

using Directories = RulePackageDirectories;

// A parsed "latest.json".
struct Index : RulePackageIndex
{
    int rulesApiVersion = 1; // 1 or 2
};

// A validated package, shared read-only.
struct Snapshot : RulePackageSnapshot
{
    QJsonObject rules;     // the rules as the extraction's rule parser returned them
    QByteArray rulesBytes; // exact bytes of "rules.json"
};

using Result = RulePackageResult<Snapshot>;

inline constexpr qint64 MaxArchiveBytes = 524288;

using RulePackageSupport::compareVersions;
using RulePackageSupport::runtimeLibrary;
using RulePackageSupport::validVersion;
std::optional<Index> parseIndex(const QByteArray& bytes, QString* error = nullptr);
// The check of one package held in memory: index, archive size and digest,
// archive entries, the manifest and the rules' version.
Result validate(const QByteArray& indexBytes, const QByteArray& archiveBytes, const QString& library);
// The entry points of this kind; the folder and cache steps behind them are
// RulePackageFolders', shared with the cookie-consent package.
Result loadDirectory(const QString& folder, const QString& library);
// The better of the cache and the seed package.
Result loadBest(const Directories& directories);
// Makes the package the cache's current one (archive first, then the index),
// under the cache's lock file; never replaces a newer package or one of the
// same version with another digest.
bool install(const std::shared_ptr<const Snapshot>& snapshot, const Directories& directories, QString* error = nullptr);

} // namespace SocialMetadataPackage
