#include "manager/settings/SocialMetadataUpdater.h"

#include "core/logging/LogCategories.h"

Q_LOGGING_CATEGORY(socialMetadataUpdateLog, LogCategories::Startup, QtDebugMsg)

SocialMetadataUpdater::SocialMetadataUpdater(SocialMetadataPackage::Directories directories, const QUrl& baseUrl,
                                             QObject* parent, QNetworkAccessManager* manager, int timeoutMs)
    : RulePackageUpdater(Words{"social-metadata/latest.json", "Social metadata: ", "Social metadata startup selected",
                               "External social metadata package is current; archive download skipped",
                               "Installed external social metadata package ", "Unsafe social metadata update URL",
                               "Social metadata update request timed out",
                               "Social metadata update response exceeds size limit",
                               "Social metadata update body exceeds size limit",
                               "Social metadata update request failed (HTTP %1): %2", socialMetadataUpdateLog},
                         operations(directories), baseUrl, parent, manager, timeoutMs)
{}

RulePackageUpdater::Operations SocialMetadataUpdater::operations(const SocialMetadataPackage::Directories& directories)
{
    using namespace SocialMetadataPackage;
    const auto selection = [](const Result& result) {
        Selection value;
        if (result.snapshot)
            value.package = Package{result.snapshot->version, result.snapshot->sha256, result.snapshot->directory};
        value.message = result.error;
        return value;
    };
    Operations operations;
    operations.select = [directories, selection] {
        Result result = loadBest(directories);
        QString reason;
        if (result.snapshot && !install(result.snapshot, directories, &reason))
            result.error = result.error.isEmpty() ? reason : result.error + QLatin1Char(' ') + reason;
        return selection(result);
    };
    operations.parseIndex = [](const QByteArray& body, QString* error) -> std::optional<RemoteIndex> {
        const std::optional<Index> index = parseIndex(body, error);
        if (!index)
            return std::nullopt;
        return RemoteIndex{index->version, index->filename, index->sha256, index->size};
    };
    operations.compareVersions = [](const QString& a, const QString& b) { return compareVersions(a, b); };
    operations.install = [directories, selection](const QByteArray& index, const QByteArray& archive) {
        Result result = validate(index, archive, directories.runtimeLibrary);
        if (result.snapshot && !install(result.snapshot, directories, &result.error))
            result.snapshot = nullptr;
        return selection(result);
    };
    return operations;
}
