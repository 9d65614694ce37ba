#include "manager/settings/CookieConsentUpdater.h"

#include <algorithm>

CookieConsentUpdater::CookieConsentUpdater(ConsentRulePackage::Directories directories, const QUrl& baseUrl,
                                           QObject* parent, QNetworkAccessManager* network, int timeoutMs)
    : QObject(parent), m_directories(std::move(directories)), m_network(network),
      m_timeoutMs(std::clamp(timeoutMs, 1, MaximumTimeoutMs))
{
    const QUrl index = baseUrl.resolved(QUrl(QStringLiteral("cookie-consent/latest.json")));
    if (index.isValid() && index.scheme() == QLatin1String("https") && !index.host().isEmpty())
        m_indexUrl = index;
}

void CookieConsentUpdater::start()
{
    m_started = true;
}
