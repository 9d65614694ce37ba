/*
 * Decides whether an index and an archive form a valid social metadata package, and passes folder
 * loading, choosing and installing to the shared template. In validate each step pins the next:
 * the index gives the archive's size and digest, the archive holds a manifest, and the manifest
 * gives the size and digest of the rules. SocialKind connects parseIndex and validate to
 * RulePackageFolders, so a package read from a folder passes the same checks as one validated from
 * memory. The first failed step supplies the message, and a snapshot is built only after the last
 * one passes.
 */
#include "shared/rulepackages/SocialMetadataPackage.h"

#include "shared/rulepackages/RulePackageFolders.h"
#include "shared/rulepackages/RulePackageSupport.h"

#include "forensics/social/SocialPostMetadata.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

namespace Support = RulePackageSupport;

const QString SocialManifestName = QStringLiteral("manifest.json");
const QString SocialRulesName = QStringLiteral("rules.json");
constexpr qint64 SocialManifestLimit = 65536;
constexpr qint64 SocialRulesLimit = 262144;
// Used for both JSON reads in validate. It must not fall below SocialRulesLimit, or a rules file
// of the largest permitted size would be extracted and then refused as JSON.
constexpr qint64 SocialJsonLimit = 262144;

// 1 or 2 for a JSON number 1 or 2, else 0.
int socialApiLevel(const QJsonValue& value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    return number == 1 ? 1 : number == 2 ? 2 : 0;
}

// Checks the members that the index and the manifest have in common, so both are held to the same
// format, schema and version syntax. A missing member is an undefined value and fails its
// comparison or type test.
bool socialIdentity(const QJsonObject& object)
{
    const QJsonValue schema = object.value(QLatin1String("schemaVersion"));
    const QJsonValue version = object.value(QLatin1String("version"));
    return object.value(QLatin1String("format")) == QJsonValue(QStringLiteral("quorvex-social-metadata")) &&
           schema.isDouble() && schema.toDouble() == 1 &&
           socialApiLevel(object.value(QLatin1String("rulesApiVersion"))) != 0 && version.isString() &&
           Support::validVersion(version.toString());
}

// The object's member names are exactly these.
bool socialKeys(const QJsonObject& object, QStringList names)
{
    // Sorting both lists makes the order irrelevant, so a missing name and an additional name each
    // cause a mismatch.
    QStringList present = object.keys();
    present.sort();
    names.sort();
    return present == names;
}

Support::ZipPolicy socialPolicy()
{
    Support::ZipPolicy policy;
    policy.maxArchiveBytes = SocialMetadataPackage::MaxArchiveBytes;
    // The sum of the two entry limits: 65536 for the manifest and 262144 for the rules make
    // 327680. Change it together with them.
    policy.maxTotalBytes = 327680;
    policy.maxEntries = 2;
    policy.allowed = [](const QString& name) { return name == SocialManifestName || name == SocialRulesName; };
    policy.maxEntryBytes = [](const QString& name) {
        return name == SocialManifestName ? SocialManifestLimit : SocialRulesLimit;
    };
    policy.label = QStringLiteral("social-metadata");
    policy.directoryError = QStringLiteral("Unsafe or unsupported social-metadata ZIP directory");
    return policy;
}

// The rules need API level 2 when an adapter reads TikTok profiles.
int socialRequiredLevel(const QJsonObject& rules)
{
    // A missing "adapters" member, or one that is not an array, reads as an empty array and gives
    // level 1. One matching adapter is enough for level 2.
    for (const QJsonValue& adapter : rules.value(QLatin1String("adapters")).toArray()) {
        const QJsonObject object = adapter.toObject();
        if (object.value(QLatin1String("platform")) == QJsonValue(QStringLiteral("tiktok")) &&
            object.value(QLatin1String("targetType")) == QJsonValue(QStringLiteral("profile")))
            return 2;
    }
    return 1;
}

SocialMetadataPackage::Result socialRefused(const QString& message)
{
    return SocialMetadataPackage::Result{nullptr, message};
}

// Adapts this package kind to RulePackageFolders. parseIndex and validate are constant pointers to
// the public functions, so the template calls those directly and no second set of rules exists.
struct SocialKind
{
    using Directories = SocialMetadataPackage::Directories;
    using Index = SocialMetadataPackage::Index;
    using Snapshot = SocialMetadataPackage::Snapshot;
    using Result = SocialMetadataPackage::Result;
    static constexpr qint64 MaxArchiveBytes = SocialMetadataPackage::MaxArchiveBytes;

    static constexpr auto parseIndex = &SocialMetadataPackage::parseIndex;
    static constexpr auto validate = &SocialMetadataPackage::validate;
    // Whether the archive already cached under the package's name is itself a
    // complete package of that name (then it is never replaced).
    static bool validPresentArchive(const QByteArray& indexBytes, const QByteArray& present, const QString& library)
    {
        // Takes the new package's index and puts in the size and digest of the file already
        // present, so that validate judges the file by its contents. With the index unchanged, a
        // file with other bytes would fail at the digest and look invalid. Version and file name
        // stay, so the manifest inside must still carry the same version.
        QJsonObject index = QJsonDocument::fromJson(indexBytes).object();
        QJsonObject archive = index.value(QLatin1String("archive")).toObject();
        archive.insert(QStringLiteral("size"), double(present.size()));
        archive.insert(QStringLiteral("sha256"), Support::hash(present));
        index.insert(QStringLiteral("archive"), archive);
        return bool(validate(QJsonDocument(index).toJson(QJsonDocument::Compact), present, library).snapshot);
    }
    // The strings are matched to the fields of RulePackageFolderWords by position, and since each
    // is a QString, a swapped pair would compile unnoticed. The tenth, archiveHashConflict, is not
    // empty, which turns on the validPresentArchive test in install.
    static inline const RulePackageFolderWords words{
        QStringLiteral("Unsafe or absent social metadata package directory"),
        QStringLiteral("No valid external social-metadata package; restore the social metadata seed or update online"),
        QStringLiteral("Refusing absent social metadata cache update"),
        QStringLiteral("Refusing incomplete social metadata cache update"),
        QStringLiteral("Cannot create safe social metadata cache"),
        QStringLiteral("Unsafe social metadata cache lock"),
        QStringLiteral("Social metadata cache is busy; retry on next startup"),
        QStringLiteral("A newer social metadata package is already available; no downgrade"),
        QStringLiteral("Same-version social metadata hash conflict; no replacement"),
        QStringLiteral("Same-version social metadata archive hash conflict; no replacement"),
        QStringLiteral("Cannot write social metadata cache archive; previous index retained"),
        QStringLiteral("Cannot activate social metadata cache index; previous index retained"),
    };
};

using SocialFolders = RulePackageFolders<SocialKind>;

} // namespace

namespace SocialMetadataPackage {

// Gives one message for every refusal, whichever test failed. The error pointer may be null, as it
// is when install calls this.
std::optional<Index> parseIndex(const QByteArray& bytes, QString* error)
{
    const auto refuse = [error] {
        return refuseRulePackageIndex<Index>(error, QStringLiteral("Invalid or unsupported social-metadata index"));
    };
    const std::optional<QJsonObject> object = rulePackageIndexObject(bytes);
    if (!object || !socialIdentity(*object) ||
        !socialKeys(*object,
                    {QStringLiteral("format"), QStringLiteral("schemaVersion"), QStringLiteral("rulesApiVersion"),
                     QStringLiteral("version"), QStringLiteral("archive")}) ||
        !object->value(QLatin1String("archive")).isObject())
        return refuse();
    const QJsonObject archive = object->value(QLatin1String("archive")).toObject();
    Index index;
    // Assigns only the base part of the index; the API level belongs to the derived type and is
    // set separately on the next line.
    static_cast<RulePackageIndex&>(index) = Support::indexFields(*object, archive, MaxArchiveBytes);
    index.rulesApiVersion = socialApiLevel(object->value(QLatin1String("rulesApiVersion")));
    // Unlike the consent index, no member beyond the named ones is allowed.
    if (!socialKeys(archive, {QStringLiteral("filename"), QStringLiteral("size"), QStringLiteral("sha256")}) ||
        !Support::indexArchiveValid(index, archive.value(QLatin1String("size")), QStringLiteral("social-metadata-"),
                                    MaxArchiveBytes))
        return refuse();
    return index;
}

// The order matters: later steps use values that earlier ones have checked, such as the index
// version against which the manifest and the rules are compared.
Result validate(const QByteArray& indexBytes, const QByteArray& archiveBytes, const QString& library)
{
    QString reason;
    const std::optional<Index> index = parseIndex(indexBytes, &reason);
    if (!index)
        return socialRefused(reason);
    const auto files =
        Support::readIndexedArchive(*index, archiveBytes, library, socialPolicy(),
                                    QStringLiteral("Social-metadata archive size/hash mismatch"), &reason);
    if (!files)
        return socialRefused(reason);
    // The policy limits which names and how many entries may occur, but an archive with just one
    // of the two files would fit those limits, so the presence of both is tested here.
    if (files->size() != 2 || !files->contains(SocialRulesName) || !files->contains(SocialManifestName))
        return socialRefused(QStringLiteral("Incomplete social-metadata ZIP"));

    const std::optional<QJsonObject> manifest = Support::object(files->value(SocialManifestName), SocialJsonLimit);
    // The manifest must repeat the index's version and API level exactly. Requiring one element in
    // "files" also means that first() below is never called on an empty array.
    if (!manifest || !socialIdentity(*manifest) ||
        manifest->value(QLatin1String("version")) != QJsonValue(index->version) ||
        socialApiLevel(manifest->value(QLatin1String("rulesApiVersion"))) != index->rulesApiVersion ||
        !socialKeys(*manifest,
                    {QStringLiteral("format"), QStringLiteral("schemaVersion"), QStringLiteral("rulesApiVersion"),
                     QStringLiteral("version"), QStringLiteral("files")}) ||
        manifest->value(QLatin1String("files")).toArray().size() != 1)
        return socialRefused(QStringLiteral("Social-metadata manifest identity mismatch"));

    const QByteArray rulesBytes = files->value(SocialRulesName);
    const QJsonObject entry = manifest->value(QLatin1String("files")).toArray().first().toObject();
    const QJsonValue size = entry.value(QLatin1String("size"));
    const QString sha256 = entry.value(QLatin1String("sha256")).toString();
    // sizeValue comes before the conversion to qint64, since converting a double that is out of
    // range is undefined. The digest is computed last, after the cheaper tests have passed.
    if (!socialKeys(entry, {QStringLiteral("path"), QStringLiteral("size"), QStringLiteral("sha256")}) ||
        entry.value(QLatin1String("path")) != QJsonValue(SocialRulesName) ||
        !Support::sizeValue(size, SocialRulesLimit) || qint64(size.toDouble()) != rulesBytes.size() ||
        !Support::hex(sha256, 64) || sha256 != Support::hash(rulesBytes))
        return socialRefused(QStringLiteral("Social-metadata payload manifest/hash mismatch"));

    const QString rulesMismatch = QStringLiteral("Invalid social-metadata rules or version mismatch");
    // The strict reader runs first because it refuses repeated names and invalid UTF-8. Its object
    // serves for the level test, while the snapshot keeps what parseRules produces.
    const std::optional<QJsonObject> rules = Support::object(rulesBytes, SocialJsonLimit);
    if (!rules)
        return socialRefused(rulesMismatch);
    // Rules with a TikTok profile adapter under an index that declares level 1 give 2 > 1 and are
    // refused. Declaring level 2 without such an adapter gives 1 > 2, which is false, and passes.
    if (socialRequiredLevel(*rules) > index->rulesApiVersion)
        return socialRefused(QStringLiteral("Social-metadata rules require a newer API declaration"));
    QJsonObject parsed;
    if (!SocialPostMetadata::parseRules(rulesBytes, &parsed) ||
        parsed.value(QLatin1String("version")) != QJsonValue(index->version))
        return socialRefused(rulesMismatch);

    // The directory stays empty here, and loadDirectory fills it in on a copy. The exact rules
    // bytes are kept beside the parsed object, as they are what the manifest's digest covers.
    auto snapshot = std::make_shared<Snapshot>();
    Support::fillSnapshot(*snapshot, *index, indexBytes, archiveBytes);
    snapshot->rules = parsed;
    snapshot->rulesBytes = rulesBytes;
    return Result{snapshot, QString()};
}

Result loadDirectory(const QString& folder, const QString& library)
{
    return SocialFolders::loadDirectory(folder, library);
}

// With an empty cache path the cache load is refused at once, and a valid seed is returned without
// a note.
Result loadBest(const Directories& directories)
{
    return SocialFolders::loadBest(directories);
}

// Validates the snapshot's bytes again even if they came from validate, so an install costs at
// least one more full archive check.
bool install(const std::shared_ptr<const Snapshot>& snapshot, const Directories& directories, QString* error)
{
    return SocialFolders::install(snapshot, directories, error);
}

} // namespace SocialMetadataPackage
