#include "forensics/social/SocialPostMetadata.h"

#include "core/services/ServiceSettings.h"

#include <QUrl>

#include <array>
#include <utility>

namespace {

bool socialHostOnDomain(const QString& host, const QString& domain)
{
    return !domain.isEmpty() && (host == domain || host.endsWith(QLatin1Char('.') + domain));
}

} // namespace

QJsonObject SocialPostMetadata::classifyUrl(const QString& url)
{
    QJsonObject classification{{QStringLiteral("status"), QStringLiteral("unsupported")}};
    const QUrl parsed(url, QUrl::StrictMode);
    const QString scheme = parsed.scheme();
    if (!parsed.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")) ||
        !parsed.userInfo().isEmpty())
        return classification;
    const QString host = parsed.host(QUrl::FullyDecoded).toLower();
    const std::array<std::pair<const char*, const char*>, 3> platforms{{
        {"facebook", ServiceSettings::SocialFacebookDomain},
        {"instagram", ServiceSettings::SocialInstagramDomain},
        {"tiktok", ServiceSettings::SocialTiktokDomain},
    }};
    for (const auto& [platform, setting] : platforms) {
        if (!socialHostOnDomain(host, ServiceSettings::value(setting).toLower()))
            continue;
        classification.insert(QStringLiteral("status"), QStringLiteral("direct"));
        classification.insert(QStringLiteral("platform"), QString::fromLatin1(platform));
        classification.insert(QStringLiteral("url"), parsed.adjusted(QUrl::RemoveFragment).toString());
        break;
    }
    return classification;
}
