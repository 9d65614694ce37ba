#pragma once

#include "manager/settings/RulePackageUpdater.h"
#include "shared/rulepackages/SocialMetadataPackage.h"

#include <QLoggingCategory>

// The start-up update of the social-metadata rule package from
// "social-metadata/latest.json" of the content service.
class SocialMetadataUpdater : public RulePackageUpdater
{
    Q_OBJECT

public:
    // timeoutMs: per request, kept within 1 to 15,000.
    SocialMetadataUpdater(SocialMetadataPackage::Directories directories, const QUrl& baseUrl,
                          QObject* parent = nullptr, QNetworkAccessManager* manager = nullptr, int timeoutMs = 15000);

private:
    static Operations operations(const SocialMetadataPackage::Directories& directories);
};

// "quorvex.startup", every level enabled.
Q_DECLARE_LOGGING_CATEGORY(socialMetadataUpdateLog)
