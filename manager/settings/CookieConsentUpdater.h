#pragma once

#include "manager/settings/RulePackageUpdater.h"
#include "shared/rulepackages/ConsentRulePackage.h"

#include <QLoggingCategory>

// The start-up update of the cookie-consent rule package from
// "cookie-consent/latest.json" of the content service.
class CookieConsentUpdater : public RulePackageUpdater
{
    Q_OBJECT

public:
    // timeoutMs: per request, kept within 1 to 15,000.
    CookieConsentUpdater(ConsentRulePackage::Directories directories, const QUrl& baseUrl, QObject* parent = nullptr,
                         QNetworkAccessManager* manager = nullptr, int timeoutMs = 15000);

private:
    static Operations operations(const ConsentRulePackage::Directories& directories);
};

// "quorvex.startup", every level enabled.
Q_DECLARE_LOGGING_CATEGORY(consentUpdateLog)
