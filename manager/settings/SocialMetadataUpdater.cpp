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
    return packageOperations(directories, &SocialMetadataPackage::loadBest, &SocialMetadataPackage::install,
                             &SocialMetadataPackage::parseIndex, &SocialMetadataPackage::validate,
                             &SocialMetadataPackage::compareVersions);
}
