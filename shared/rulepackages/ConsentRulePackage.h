#pragma once

#include "shared/rulepackages/RulePackageRecords.h"
#include "shared/rulepackages/RulePackageSupport.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <memory>
#include <optional>

// The cookie-consent rule package: a folder holding the index "latest.json" and
// the versioned ZIP archive it names, checked by size and SHA-256. The writable
// cache in the application data folder receives newer packages; the seed beside
// the program is only read. Free functions without state, safe on any thread.
namespace ConsentRulePackage {

using Directories = RulePackageDirectories;
using Index = RulePackageIndex;
// A validated package with what the consent reactor is built from.
struct Snapshot : RulePackageSnapshot
{
    QJsonObject rules;     // the detector rules of every rules file, merged
    QJsonObject overrides; // "overrides.json" as stored
    QString commit;        // the upstream commit the manifest names
};
using Result = RulePackageResult<Snapshot>;

inline constexpr qint64 MaxArchiveBytes = 16777216;
// The upstream rules project whose detector rules a package carries; a package
// that names another source in its manifest is refused.
inline constexpr char UpstreamRepository[] = "https://github.com/cavi-au/Consent-O-Matic";

using RulePackageSupport::compareVersions;
using RulePackageSupport::runtimeLibrary;
using RulePackageSupport::validVersion;
std::optional<Index> parseIndex(const QByteArray& bytes, QString* error = nullptr);
// The check of one package held in memory: index, archive size and digest,
// archive entries and the manifest's list of them.
Result validate(const QByteArray& indexBytes, const QByteArray& archiveBytes, const QString& library);
// The entry points of this kind; the folder and cache steps behind them are
// RulePackageFolders', shared with the social-metadata package.
Result loadDirectory(const QString& folder, const QString& library);
// The better of the cache and the seed package.
Result loadBest(const Directories& directories);
// Makes the package the cache's current one (archive first, then the index),
// under the cache's lock file; never replaces a newer package or one of the
// same version with another digest.
bool install(const std::shared_ptr<const Snapshot>& snapshot, const Directories& directories, QString* error = nullptr);

} // namespace ConsentRulePackage
