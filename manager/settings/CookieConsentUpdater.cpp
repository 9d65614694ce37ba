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

RulePackageUpdater::Operations CookieConsentUpdater::operations(const ConsentRulePackage::Directories& directories)
{
    using namespace ConsentRulePackage;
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
