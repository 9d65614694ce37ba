#include "manager/settings/SocialMetadataUpdater.h"

#include <algorithm>

SocialMetadataUpdater::SocialMetadataUpdater(SocialMetadataPackage::Directories directories, const QUrl& baseUrl,
                                             QObject* parent, QNetworkAccessManager* network, int timeoutMs)
    : QObject(parent), m_directories(std::move(directories)), m_network(network),
      m_timeoutMs(std::clamp(timeoutMs, 1, MaximumTimeoutMs))
{
    const QUrl index = baseUrl.resolved(QUrl(QStringLiteral("social-metadata/latest.json")));
    if (index.isValid() && index.scheme() == QLatin1String("https") && !index.host().isEmpty())
        m_indexUrl = index;
}

void SocialMetadataUpdater::start()
{
    m_started = true;
}
