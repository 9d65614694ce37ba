#include "forensics/social/SocialValueChecks.h"

#include "core/services/ServiceSettings.h"
#include "forensics/social/SocialBoundedJson.h"

#include <QDateTime>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

#include <array>

namespace {

// The three platforms in their order, with the settings of their web domains.
struct SocialPlatformDomain
{
    const char* platform;
    const char* setting;
};

constexpr std::array<SocialPlatformDomain, 3> SocialPlatformDomains{{
    {"facebook", ServiceSettings::SocialFacebookDomain},
    {"instagram", ServiceSettings::SocialInstagramDomain},
    {"tiktok", ServiceSettings::SocialTiktokDomain},
}};

bool socialControlCharacter(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

} // namespace

namespace SocialMetadata {

QRegularExpression compiledPattern(const QString& pattern)
{
    QRegularExpression expression(pattern);
    expression.optimize();
    return expression;
}

bool token(const QString& text)
{
    static const QRegularExpression pattern = compiledPattern(QStringLiteral("\\A[A-Za-z0-9_.-]+\\z"));
    return !text.isEmpty() && text.size() <= 256 && pattern.match(text).hasMatch();
}

bool digits(const QString& text)
{
    static const QRegularExpression pattern = compiledPattern(QStringLiteral("\\A[0-9]+\\z"));
    return !text.isEmpty() && text.size() <= 128 && pattern.match(text).hasMatch();
}

QString exactIsoUtc(const QString& text)
{
    static const QRegularExpression pattern =
        compiledPattern(QStringLiteral("\\A([0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2})(?:\\.([0-9]{1,9}))?"
                                       "(Z|[+-][0-9]{2}:[0-9]{2})\\z"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return QString();
    const QDateTime parsed = QDateTime::fromString(match.captured(1) + match.captured(3), Qt::ISODate);
    if (!parsed.isValid())
        return QString();
    const QDateTime utc = parsed.toUTC();
    // Only four-digit years have the written form (Qt counts no year 0).
    if (utc.date().year() < 1 || utc.date().year() > 9999)
        return QString();
    QString fraction = match.captured(2);
    while (fraction.size() > 3 && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    while (fraction.size() < 3)
        fraction.append(QLatin1Char('0'));
    return utc.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + QLatin1Char('.') + fraction + QLatin1Char('Z');
}

QString platformForHost(const QString& host)
{
    const QString lower = host.toLower();
    for (const SocialPlatformDomain& entry : SocialPlatformDomains) {
        const QString domain = ServiceSettings::value(entry.setting).toLower();
        if (domain.isEmpty())
            continue;
        if (lower == domain || lower.endsWith(QLatin1Char('.') + domain))
            return QString::fromLatin1(entry.platform);
    }
    return QString();
}

QString safeUrl(const QString& url, bool keepPostQuery)
{
    if (url.size() > 8192)
        return QString();
    QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid())
        return QString();
    const QString scheme = parsed.scheme();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        return QString();
    if (!parsed.userInfo().isEmpty())
        return QString();
    const QString platform = platformForHost(parsed.host(QUrl::FullyDecoded));
    if (platform.isEmpty())
        return QString();
    const int port = parsed.port();
    if (port != -1 && port != 80 && port != 443)
        return QString();
    QStringList kept;
    if (keepPostQuery && platform == QLatin1String("facebook")) {
        const QUrlQuery query(parsed);
        for (const char* key : {"story_fbid", "v", "id"}) {
            const QStringList values = query.allQueryItemValues(QLatin1String(key), QUrl::FullyDecoded);
            if (values.isEmpty())
                continue;
            for (const QString& value : values) {
                if (value != values.first())
                    return QString();
            }
            kept << QLatin1String(key) + QLatin1Char('=') +
                        QString::fromLatin1(QUrl::toPercentEncoding(values.first()));
        }
    }
    parsed.setFragment(QString());
    if (kept.isEmpty())
        parsed.setQuery(QString());
    else
        parsed.setQuery(kept.join(QLatin1Char('&')), QUrl::StrictMode);
    return parsed.toString(QUrl::FullyEncoded);
}

QString safeSourceUrl(const QJsonValue& url)
{
    const QUrl lenient(url.toString(), QUrl::TolerantMode);
    return safeUrl(lenient.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toString(), false);
}

QString portableReference(const QJsonValue& value)
{
    const QString text = value.toString();
    if (text.isEmpty() || text.size() > 512 || text.startsWith(QLatin1Char('/')))
        return QString();
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char(':') || c == QLatin1Char('?') || c == QLatin1Char('#'))
            return QString();
    }
    if (text.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return QString();
    for (const QChar c : text) {
        if (socialControlCharacter(c))
            return QString();
    }
    return text;
}

QString scalar(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    qint64 number = 0;
    if (wholeNumber(value, &number))
        return QString::number(number);
    return QString();
}

} // namespace SocialMetadata
