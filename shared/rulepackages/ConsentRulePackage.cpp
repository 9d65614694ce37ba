/*
 * Checks a cookie-consent rule package and turns it into a snapshot of merged detector rules,
 * overrides and the upstream commit. validate() does the main work: it reads the index, unpacks
 * the archive under consentPolicy(), and holds the manifest against the index and the files found
 * before it reads a rule. Finding and storing packages is left to the RulePackageFolders template,
 * which gets this package's limits, functions and message texts through ConsentKind. A failed
 * check ends validate() with a null snapshot and a message.
 */
#include "shared/rulepackages/ConsentRulePackage.h"

#include "shared/rulepackages/ConsentRuleValidation.h"
#include "shared/rulepackages/RulePackageFolders.h"
#include "shared/rulepackages/RulePackageSupport.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

namespace Support = RulePackageSupport;

const QString ConsentManifestName = QStringLiteral("manifest.json");
const QString ConsentLicenseName = QStringLiteral("LICENSE");
const QString ConsentOverridesName = QStringLiteral("overrides.json");
const QString ConsentRulesFolder = QStringLiteral("rules/");
// In bytes: 512 KiB for the manifest and 2 MiB for an entry of another name.
constexpr qint64 ConsentManifestLimit = 524288;
constexpr qint64 ConsentEntryLimit = 2097152;

// Used on the index and again on the manifest inside the archive, so both must carry the same
// format name and the same two version numbers. The isDouble() tests accept JSON numbers only: a
// schemaVersion of "1" in quotes is refused.
bool consentIdentity(const QJsonObject& object)
{
    const QJsonValue schema = object.value(QLatin1String("schemaVersion"));
    const QJsonValue api = object.value(QLatin1String("rulesApiVersion"));
    const QJsonValue version = object.value(QLatin1String("version"));
    return object.value(QLatin1String("format")) == QJsonValue(QStringLiteral("quorvex-cookie-consent")) &&
           schema.isDouble() && schema.toDouble() == 1 && api.isDouble() && api.toDouble() == 3 && version.isString() &&
           Support::validVersion(version.toString());
}

// "manifest.json", "LICENSE", "overrides.json" and "rules/<name>.json" with a
// plain name that is no reserved device name.
bool consentAllowed(const QString& name)
{
    if (name == ConsentManifestName || name == ConsentLicenseName || name == ConsentOverridesName)
        return true;
    if (!name.startsWith(ConsentRulesFolder))
        return false;
    // The prefix is cut off first, so the 128-character limit counts the file name alone. The
    // plain pattern has no slash, which keeps out subfolders such as "rules/a/b.json".
    const QString file = name.mid(ConsentRulesFolder.size());
    static const QRegularExpression plain(QStringLiteral("\\A[A-Za-z0-9][A-Za-z0-9._-]*\\.json\\z"));
    static const QRegularExpression reserved(QStringLiteral("\\A(?:CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])\\z"),
                                             QRegularExpression::CaseInsensitiveOption);
    // The device name is looked for before the first dot, in either case: "con.extra.json" gives
    // "con" and is refused, while "console.json" passes. A double dot is tested separately because
    // the plain pattern would let "a..json" through.
    return file.size() <= 128 && !file.contains(QLatin1String("..")) && plain.match(file).hasMatch() &&
           !reserved.match(file.section(QLatin1Char('.'), 0, 0)).hasMatch();
}

// The limits work together: an entry may stay below its own limit and still take the archive past
// the total of 32 MiB or 1,024 entries.
Support::ZipPolicy consentPolicy()
{
    Support::ZipPolicy policy;
    policy.maxArchiveBytes = ConsentRulePackage::MaxArchiveBytes;
    policy.maxTotalBytes = 33554432;
    policy.maxEntries = 1024;
    policy.allowed = consentAllowed;
    policy.maxEntryBytes = [](const QString& name) {
        return name == ConsentManifestName ? ConsentManifestLimit : ConsentEntryLimit;
    };
    policy.label = QStringLiteral("cookie-consent");
    policy.directoryError = QStringLiteral("Unsafe or unsupported consent ZIP directory");
    return policy;
}

// The null snapshot is what marks a refusal; a success carries a snapshot and an empty message.
ConsentRulePackage::Result consentRefused(const QString& message)
{
    return ConsentRulePackage::Result{nullptr, message};
}

// The set of types, limits, functions and texts with which the shared folder code is instantiated
// for this kind of package.
struct ConsentKind
{
    using Directories = ConsentRulePackage::Directories;
    using Index = ConsentRulePackage::Index;
    using Snapshot = ConsentRulePackage::Snapshot;
    using Result = ConsentRulePackage::Result;
    static constexpr qint64 MaxArchiveBytes = ConsentRulePackage::MaxArchiveBytes;

    static constexpr auto parseIndex = &ConsentRulePackage::parseIndex;
    static constexpr auto validate = &ConsentRulePackage::validate;
    // A cached archive of the same name with other bytes is replaced.
    static bool validPresentArchive(const QByteArray&, const QByteArray&, const QString&) { return false; }
    // The texts are matched to their messages by position alone, so one moved or left out shifts
    // the meaning of those after it. The empty one holds its place for that reason.
    static inline const RulePackageFolderWords words{
        QStringLiteral("Unsafe or absent consent package directory"),
        QStringLiteral("No valid external cookie-consent package; restore the consent seed or update online"),
        QStringLiteral("Refusing absent consent cache update"),
        QStringLiteral("Refusing incomplete consent cache update"),
        QStringLiteral("Cannot create safe consent cache"),
        QStringLiteral("Unsafe consent cache lock"),
        QStringLiteral("Consent cache is busy; retry on next startup"),
        QStringLiteral("A newer consent package is already available; no downgrade"),
        QStringLiteral("Same-version consent hash conflict; no replacement"),
        QString(),
        QStringLiteral("Cannot write consent cache archive; previous index retained"),
        QStringLiteral("Cannot activate consent cache index; previous index retained"),
    };
};

using ConsentFolders = RulePackageFolders<ConsentKind>;

} // namespace

namespace ConsentRulePackage {

// Each refusal gives the same message, whichever check failed; validate() passes that message on
// as its own.
std::optional<Index> parseIndex(const QByteArray& bytes, QString* error)
{
    const auto refuse = [error] {
        return refuseRulePackageIndex<Index>(error, QStringLiteral("Invalid or unsupported cookie-consent index"));
    };
    const std::optional<QJsonObject> object = rulePackageIndexObject(bytes);
    if (!object || !consentIdentity(*object) || !object->value(QLatin1String("archive")).isObject())
        return refuse();
    const QJsonObject archive = object->value(QLatin1String("archive")).toObject();
    // The fields are copied before they are judged, so the index must not be returned until
    // indexArchiveValid() has accepted it.
    const Index index = Support::indexFields(*object, archive, MaxArchiveBytes);
    if (!Support::indexArchiveValid(index, archive.value(QLatin1String("size")), QStringLiteral("cookie-consent-"),
                                    MaxArchiveBytes))
        return refuse();
    return index;
}

// The order of the checks matters: the index says what the archive must be, the manifest says what
// each file must be, and only content that matched both is parsed as overrides and rules.
Result validate(const QByteArray& indexBytes, const QByteArray& archiveBytes, const QString& library)
{
    QString reason;
    const std::optional<Index> index = parseIndex(indexBytes, &reason);
    if (!index)
        return consentRefused(reason);
    const auto files =
        Support::readIndexedArchive(*index, archiveBytes, library, consentPolicy(),
                                    QStringLiteral("Cookie-consent archive size/hash mismatch"), &reason);
    if (!files)
        return consentRefused(reason);

    const std::optional<QJsonObject> manifest =
        Support::object(files->value(ConsentManifestName), ConsentManifestLimit);
    // Ties the archive to its index: an index of version 1.4.0 with a manifest of 1.4.1 is
    // refused, even though each is valid by itself.
    if (!manifest || !consentIdentity(*manifest) ||
        manifest->value(QLatin1String("version")) != QJsonValue(index->version) ||
        !manifest->value(QLatin1String("files")).isArray())
        return consentRefused(QStringLiteral("Cookie-consent manifest identity mismatch"));
    const QJsonObject upstream = manifest->value(QLatin1String("upstream")).toObject();
    const QString commit = upstream.value(QLatin1String("commit")).toString();
    // A missing "upstream" reads as an empty object, so it fails here on the repository and needs
    // no check of its own.
    if (upstream.value(QLatin1String("repository")) != QJsonValue(QLatin1String(UpstreamRepository)) ||
        !Support::hex(commit, 40))
        return consentRefused(QStringLiteral("Invalid cookie-consent provenance"));

    const QString payloadMismatch = QStringLiteral("Cookie-consent payload manifest/hash mismatch");
    QSet<QString> listed;
    for (const QJsonValue& element : manifest->value(QLatin1String("files")).toArray()) {
        if (!element.isObject())
            return consentRefused(QStringLiteral("Invalid cookie-consent file manifest"));
        const QJsonObject entry = element.toObject();
        const QString path = entry.value(QLatin1String("path")).toString();
        // The manifest cannot list itself, since it cannot hold its own hash. Refusing a path
        // listed twice also keeps the count after the loop meaningful.
        if (path == ConsentManifestName || !files->contains(path) || listed.contains(path))
            return consentRefused(payloadMismatch);
        const QByteArray content = files->value(path);
        const QJsonValue size = entry.value(QLatin1String("size"));
        const QString sha256 = entry.value(QLatin1String("sha256")).toString();
        // sizeValue() stands first so that the conversion to qint64 is reached only by a size it
        // has accepted.
        if (!Support::sizeValue(size, ConsentEntryLimit) || qint64(size.toDouble()) != content.size() ||
            !Support::hex(sha256, 64) || sha256 != Support::hash(content))
            return consentRefused(payloadMismatch);
        listed.insert(path);
    }
    // The listed paths are distinct and present in the archive, so equal counts prove that no file
    // is unlisted. The 1 is the manifest itself: an archive of five files needs four listed.
    if (listed.size() + 1 != files->size())
        return consentRefused(QStringLiteral("Incomplete cookie-consent payload manifest"));
    const std::optional<QJsonObject> overrides = Support::object(files->value(ConsentOverridesName), ConsentEntryLimit);
    // An archive may lack the licence or the overrides as far as the loop above can tell; here
    // both become required.
    if (!listed.contains(ConsentLicenseName) || !listed.contains(ConsentOverridesName) ||
        !licenceText(files->value(ConsentLicenseName)) || !overrides || !overridesObject(*overrides))
        return consentRefused(QStringLiteral("Invalid cookie-consent license/overrides"));

    // Rules files merge in case-insensitive path order; a later file's rule
    // replaces an earlier one of the same name.
    QStringList rulesFiles;
    for (const QString& path : files->keys()) {
        if (path.startsWith(ConsentRulesFolder))
            rulesFiles.append(path);
    }
    // Plain character order would put "rules/B.json" before "rules/a.json". Here a.json comes
    // first, so for a rule name in both files the one of B.json wins.
    std::sort(rulesFiles.begin(), rulesFiles.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    QJsonObject rules;
    for (const QString& path : std::as_const(rulesFiles)) {
        const std::optional<QJsonObject> file = Support::object(files->value(path), ConsentEntryLimit);
        if (!file || !ruleObject(*file))
            return consentRefused(QStringLiteral("Invalid cookie-consent detector definitions"));
        for (auto member = file->constBegin(); member != file->constEnd(); ++member) {
            // "$schema" is no rule. Copied along, it would also make a package without rules pass
            // the empty check below.
            if (member.key() != QLatin1String("$schema"))
                rules.insert(member.key(), member.value());
        }
    }
    if (rules.isEmpty())
        return consentRefused(QStringLiteral("No cookie-consent detector rules"));

    // Built only after the last check, so a caller never gets a partly filled snapshot.
    auto snapshot = std::make_shared<Snapshot>();
    snapshot->rules = rules;
    snapshot->overrides = *overrides;
    snapshot->commit = commit;
    Support::fillSnapshot(*snapshot, *index, indexBytes, archiveBytes);
    return Result{snapshot, QString()};
}

// This and the two functions below keep the template out of the header's callers; the folder rules
// are the shared ones, with the texts of ConsentKind.
Result loadDirectory(const QString& folder, const QString& library)
{
    return ConsentFolders::loadDirectory(folder, library);
}

Result loadBest(const Directories& directories)
{
    return ConsentFolders::loadBest(directories);
}

bool install(const std::shared_ptr<const Snapshot>& snapshot, const Directories& directories, QString* error)
{
    return ConsentFolders::install(snapshot, directories, error);
}

} // namespace ConsentRulePackage
