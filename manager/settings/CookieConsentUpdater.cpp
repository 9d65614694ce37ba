/*
 * Fits the general rule package updater to cookie consent by giving its base class the index path,
 * the message texts, the log category and the ConsentRulePackage functions; it adds no update
 * steps of its own. The texts are matched by position, so two swapped strings would still compile
 * and only show up as wrong messages.
 */
#include "manager/settings/CookieConsentUpdater.h"

#include "core/logging/LogCategories.h"

Q_LOGGING_CATEGORY(consentUpdateLog, LogCategories::Startup, QtDebugMsg)

CookieConsentUpdater::CookieConsentUpdater(ConsentRulePackage::Directories directories, const QUrl& baseUrl,
                                           QObject* parent, QNetworkAccessManager* manager, int timeoutMs)
    : RulePackageUpdater(Words{"cookie-consent/latest.json", "Cookie consent: ", "Cookie consent startup selected",
                               "External consent package is current; archive download skipped",
                               "Installed external consent package ", "Unsafe consent update URL",
                               "Consent update request timed out", "Consent update response exceeds size limit",
                               "Consent update body exceeds size limit", "Consent update request failed (HTTP %1): %2",
                               consentUpdateLog},
                         operations(directories), baseUrl, parent, manager, timeoutMs)
{}

// Static because the constructor calls it while preparing the base class arguments, before any
// part of the object exists.
RulePackageUpdater::Operations CookieConsentUpdater::operations(const ConsentRulePackage::Directories& directories)
{
    return packageOperations(directories, &ConsentRulePackage::loadBest, &ConsentRulePackage::install,
                             &ConsentRulePackage::parseIndex, &ConsentRulePackage::validate,
                             &ConsentRulePackage::compareVersions);
}
