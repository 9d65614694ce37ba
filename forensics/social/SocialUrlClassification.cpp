#include "forensics/social/SocialUrlClassification.h"

#include "forensics/social/SocialPostMetadata.h"
#include "forensics/social/SocialValueChecks.h"

#include <QSet>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QString SocialClassStatus = QStringLiteral("status");

// One-segment paths that never name a profile.
const QSet<QString>& socialReservedFacebook()
{
    static const QSet<QString> names{
        QStringLiteral("login"),         QStringLiteral("logout"),      QStringLiteral("watch"),
        QStringLiteral("reel"),          QStringLiteral("reels"),       QStringLiteral("share"),
        QStringLiteral("groups"),        QStringLiteral("marketplace"), QStringLiteral("settings"),
        QStringLiteral("notifications"), QStringLiteral("messages"),    QStringLiteral("search"),
        QStringLiteral("home"),          QStringLiteral("friends"),     QStringLiteral("pages"),
        QStringLiteral("people"),        QStringLiteral("events"),      QStringLiteral("gaming"),
        QStringLiteral("business"),      QStringLiteral("help"),        QStringLiteral("privacy"),
        QStringLiteral("policies"),      QStringLiteral("recover"),     QStringLiteral("checkpoint"),
        QStringLiteral("dialog"),        QStringLiteral("plugins"),     QStringLiteral("ajax"),
        QStringLiteral("api"),           QStringLiteral("graphql"),     QStringLiteral("photo"),
        QStringLiteral("photos"),        QStringLiteral("video"),       QStringLiteral("videos"),
        QStringLiteral("stories"),       QStringLiteral("about"),       QStringLiteral("ads"),
        QStringLiteral("ad_center"),     QStringLiteral("saved"),       QStringLiteral("memories"),
        QStringLiteral("bookmarks"),     QStringLiteral("connect"),     QStringLiteral("reg"),
        QStringLiteral("robots.txt"),    QStringLiteral("favicon.ico"),
    };
    return names;
}

const QSet<QString>& socialReservedInstagram()
{
    static const QSet<QString> names{
        QStringLiteral("accounts"),   QStringLiteral("explore"),     QStringLiteral("direct"),
        QStringLiteral("p"),          QStringLiteral("reel"),        QStringLiteral("reels"),
        QStringLiteral("tv"),         QStringLiteral("stories"),     QStringLiteral("about"),
        QStringLiteral("developer"),  QStringLiteral("developers"),  QStringLiteral("api"),
        QStringLiteral("graphql"),    QStringLiteral("oauth"),       QStringLiteral("web"),
        QStringLiteral("challenge"),  QStringLiteral("privacy"),     QStringLiteral("terms"),
        QStringLiteral("legal"),      QStringLiteral("directory"),   QStringLiteral("static"),
        QStringLiteral("robots.txt"), QStringLiteral("favicon.ico"),
    };
    return names;
}

// A post found by the path rules of its platform.
struct SocialPostMatch
{
    QString id;
    QString shortcode;
    QString username;
    QString type;
};

bool socialFacebookIdentifier(const QString& id)
{
    return SocialMetadata::digits(id) || (id.startsWith(QLatin1String("pfbid")) && SocialMetadata::token(id));
}

SocialPostMatch socialFacebookPost(const QStringList& segments, const QUrlQuery& query)
{
    const auto value = [&query](const char* key) {
        return query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
    };
    const qsizetype n = segments.size();
    QString id;
    QString type;
    if (n == 3 && segments[1] == QLatin1String("posts") && SocialMetadata::token(segments[0])) {
        id = segments[2];
        type = QStringLiteral("post");
    } else if (n == 4 && segments[0] == QLatin1String("groups") && SocialMetadata::token(segments[1]) &&
               (segments[2] == QLatin1String("posts") || segments[2] == QLatin1String("permalink"))) {
        id = segments[3];
        type = QStringLiteral("group_post");
    } else if (n == 1 && (segments[0] == QLatin1String("permalink.php") || segments[0] == QLatin1String("story.php"))) {
        id = value("story_fbid");
        type = QStringLiteral("post");
    } else if (n == 1 && segments[0] == QLatin1String("watch")) {
        id = value("v");
        type = QStringLiteral("video");
    } else if ((n == 1 && segments[0] == QLatin1String("video.php")) ||
               (n == 2 && segments[0] == QLatin1String("video") && segments[1] == QLatin1String("video.php"))) {
        id = value("v");
        type = QStringLiteral("video");
    } else if (n == 2 && segments[0] == QLatin1String("reel")) {
        id = segments[1];
        type = QStringLiteral("reel");
    } else if (n == 3 && segments[1] == QLatin1String("videos") && SocialMetadata::token(segments[0])) {
        id = segments[2];
        type = QStringLiteral("video");
    }
    if (!socialFacebookIdentifier(id))
        return {};
    return SocialPostMatch{id, QString(), QString(), type};
}

SocialPostMatch socialInstagramPost(const QStringList& segments)
{
    if (segments.size() != 2 || !SocialMetadata::token(segments[1]))
        return {};
    const QString& first = segments[0];
    const QString type = first == QLatin1String("p")      ? QStringLiteral("post")
                         : first == QLatin1String("reel") ? QStringLiteral("reel")
                         : first == QLatin1String("tv")   ? QStringLiteral("video")
                                                          : QString();
    if (type.isEmpty())
        return {};
    return SocialPostMatch{QString(), segments[1], QString(), type};
}

SocialPostMatch socialTiktokPost(const QStringList& segments)
{
    if (segments.size() != 3 || !segments[0].startsWith(QLatin1Char('@')) ||
        !SocialMetadata::token(segments[0].mid(1)) ||
        (segments[1] != QLatin1String("video") && segments[1] != QLatin1String("photo")) ||
        !SocialMetadata::digits(segments[2]))
        return {};
    return SocialPostMatch{segments[2], QString(), segments[0].mid(1), segments[1]};
}

// Whether the one-segment path names a profile; sets "username" or "id".
bool socialProfile(QJsonObject& classification, const QString& platform, const QString& segment, const QUrlQuery& query)
{
    const QString lower = segment.toLower();
    const bool tiktok = platform == QLatin1String("tiktok");
    if (tiktok && segment.startsWith(QLatin1Char('@'))) {
        if (!SocialMetadata::profileUsername(segment.mid(1), platform))
            return false;
        classification.insert(QStringLiteral("username"), segment.mid(1).toLower());
        return true;
    }
    if (platform == QLatin1String("facebook") && lower == QLatin1String("profile.php")) {
        const QString id = query.queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded);
        if (SocialMetadata::digits(id) && !id.startsWith(QLatin1Char('0'))) {
            classification.insert(QStringLiteral("id"), id);
            return true;
        }
    }
    if (tiktok || !SocialMetadata::profileUsername(segment, platform))
        return false;
    if (platform == QLatin1String("facebook") &&
        (socialReservedFacebook().contains(lower) || lower.endsWith(QLatin1String(".php")) ||
         query.hasQueryItem(QStringLiteral("story_fbid")) || query.hasQueryItem(QStringLiteral("v"))))
        return false;
    if (platform == QLatin1String("instagram") && socialReservedInstagram().contains(lower))
        return false;
    classification.insert(QStringLiteral("username"), lower);
    return true;
}

} // namespace

namespace SocialMetadata {

bool profileUsername(const QString& name, const QString& platform)
{
    static const QRegularExpression facebook =
        compiledPattern(QStringLiteral("\\A[A-Za-z0-9](?:[A-Za-z0-9.]{0,62}[A-Za-z0-9])?\\z"));
    static const QRegularExpression instagram =
        compiledPattern(QStringLiteral("\\A[A-Za-z0-9_](?:[A-Za-z0-9_.]{0,28}[A-Za-z0-9_])?\\z"));
    static const QRegularExpression tiktok = compiledPattern(QStringLiteral("\\A[A-Za-z0-9_.-]+\\z"));
    if (platform == QLatin1String("tiktok"))
        return !name.isEmpty() && name.size() <= 256 && tiktok.match(name).hasMatch();
    if (name.contains(QLatin1String("..")))
        return false;
    if (platform == QLatin1String("facebook"))
        return !digits(name) && facebook.match(name).hasMatch();
    if (platform == QLatin1String("instagram"))
        return instagram.match(name).hasMatch();
    return false;
}

} // namespace SocialMetadata

QJsonObject SocialPostMetadata::classifyUrl(const QString& url)
{
    QJsonObject classification{{SocialClassStatus, QStringLiteral("unsupported")}};
    const QString sanitised = SocialMetadata::safeUrl(url, true);
    if (sanitised.isEmpty())
        return classification;
    const QUrl parsed(sanitised, QUrl::TolerantMode);
    const QString platform = SocialMetadata::platformForHost(parsed.host(QUrl::FullyDecoded));
    classification.insert(QStringLiteral("platform"), platform);
    classification.insert(QStringLiteral("url"), sanitised);

    const QString path = parsed.path(QUrl::FullyDecoded);
    const QStringList segments = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QUrlQuery query(parsed);
    SocialPostMatch post;
    if (platform == QLatin1String("facebook"))
        post = socialFacebookPost(segments, query);
    else if (platform == QLatin1String("instagram"))
        post = socialInstagramPost(segments);
    else
        post = socialTiktokPost(segments);
    if (!post.id.isEmpty())
        classification.insert(QStringLiteral("id"), post.id);
    if (!post.shortcode.isEmpty())
        classification.insert(QStringLiteral("shortcode"), post.shortcode);
    if (!post.username.isEmpty())
        classification.insert(QStringLiteral("username"), post.username);

    const qsizetype n = segments.size();
    if (!post.id.isEmpty() || !post.shortcode.isEmpty()) {
        classification.insert(SocialClassStatus, QStringLiteral("direct"));
        classification.insert(QStringLiteral("type"), post.type);
        return classification;
    }
    if (n >= 1 && (segments[0] == QLatin1String("share") ||
                   (platform == QLatin1String("tiktok") && n == 2 && segments[0] == QLatin1String("t")))) {
        classification.insert(SocialClassStatus, QStringLiteral("share"));
        return classification;
    }
    if (n == 1 &&
        (path == QLatin1Char('/') + segments[0] || path == QLatin1Char('/') + segments[0] + QLatin1Char('/')) &&
        socialProfile(classification, platform, segments[0], query)) {
        classification.insert(SocialClassStatus, QStringLiteral("profile"));
        classification.insert(QStringLiteral("type"), QStringLiteral("profile"));
    }
    return classification;
}
