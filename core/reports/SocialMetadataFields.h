#pragma once

// The catalogs of social-media metadata fields shared by the report generator
// and the social post metadata extraction: each entry's name (used in rules and
// results), display label and value class, in the order reports list them.
// Header-only, so that both libraries carry the same definition.

#include <QLatin1StringView>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace SocialMetadataFields {

// Value class of a field; a value outside 0 to 5 is treated like UnsignedInteger.
enum class Kind : std::int32_t {
    Identifier = 0,
    Time = 1,
    Text = 2,
    StringIdentifier = 3,
    UnsignedInteger = 4,
    Boolean = 5,
};

// ASCII texts: the name is never empty.
struct Field
{
    const char* name;
    const char* label;
    Kind kind;
};

// Post and profile fields.
inline constexpr std::array<Field, 84> Catalog{{
    Field{"postId", "Post ID", Kind::Identifier},
    Field{"postShortcode", "Post shortcode", Kind::Identifier},
    Field{"authorId", "Author ID", Kind::Identifier},
    Field{"authorSecondaryId", "Author secondary ID", Kind::Identifier},
    Field{"username", "Username", Kind::Identifier},
    Field{"displayName", "Display name", Kind::Identifier},
    Field{"profileUrl", "Profile URL", Kind::Identifier},
    Field{"publishedAt", "Publication UTC", Kind::Time},
    Field{"postText", "Post text", Kind::Text},
    Field{"textLanguage", "Text language", Kind::Text},
    Field{"isAd", "Advertisement", Kind::Boolean},
    Field{"privateItem", "Private post", Kind::Boolean},
    Field{"duetEnabled", "Duet enabled", Kind::Boolean},
    Field{"stitchEnabled", "Stitch enabled", Kind::Boolean},
    Field{"shareEnabled", "Sharing enabled", Kind::Boolean},
    Field{"authorSignature", "Author signature", Kind::Text},
    Field{"authorVerified", "Author verified", Kind::Boolean},
    Field{"authorPrivate", "Author private account", Kind::Boolean},
    Field{"likeCount", "Post likes (count)", Kind::UnsignedInteger},
    Field{"commentCount", "Post comments (count)", Kind::UnsignedInteger},
    Field{"shareCount", "Post shares (count)", Kind::UnsignedInteger},
    Field{"viewCount", "Post views (count)", Kind::UnsignedInteger},
    Field{"saveCount", "Post saves (count)", Kind::UnsignedInteger},
    Field{"repostCount", "Post reposts (count)", Kind::UnsignedInteger},
    Field{"authorFollowerCount", "Author followers (count)", Kind::UnsignedInteger},
    Field{"authorFollowingCount", "Author following (count)", Kind::UnsignedInteger},
    Field{"authorFriendCount", "Author friends (count)", Kind::UnsignedInteger},
    Field{"authorReceivedLikeCount", "Author received likes (count)", Kind::UnsignedInteger},
    Field{"authorVideoCount", "Author videos (count)", Kind::UnsignedInteger},
    Field{"authorLikedPostCount", "Author liked posts (count)", Kind::UnsignedInteger},
    Field{"videoId", "Video ID", Kind::StringIdentifier},
    Field{"videoDuration", "Video duration (seconds)", Kind::UnsignedInteger},
    Field{"videoWidth", "Video width (pixels)", Kind::UnsignedInteger},
    Field{"videoHeight", "Video height (pixels)", Kind::UnsignedInteger},
    Field{"videoFormat", "Video format", Kind::Text},
    Field{"videoCodec", "Video codec", Kind::Text},
    Field{"videoBitrate", "Video bitrate (bits/second)", Kind::UnsignedInteger},
    Field{"videoRatio", "Video ratio", Kind::Text},
    Field{"videoQuality", "Video quality", Kind::Text},
    Field{"videoSize", "Video size (bytes)", Kind::UnsignedInteger},
    Field{"musicId", "Music ID", Kind::StringIdentifier},
    Field{"musicTitle", "Music title", Kind::Text},
    Field{"musicAuthor", "Music author", Kind::Text},
    Field{"musicDuration", "Music duration (seconds)", Kind::UnsignedInteger},
    Field{"musicOriginal", "Original music", Kind::Boolean},
    Field{"musicCopyrighted", "Copyrighted music", Kind::Boolean},
    Field{"audience", "Audience", Kind::Text},
    Field{"reactionCount", "Post reactions (count)", Kind::UnsignedInteger},
    Field{"attachmentCount", "Attachments reported by platform (count)", Kind::UnsignedInteger},
    Field{"originalWidth", "Post source width (pixels)", Kind::UnsignedInteger},
    Field{"originalHeight", "Post source height (pixels)", Kind::UnsignedInteger},
    Field{"carouselMediaCount", "Carousel media (count)", Kind::UnsignedInteger},
    Field{"mediaTypeCode", "Media type (raw platform code)", Kind::UnsignedInteger},
    Field{"productType", "Product type", Kind::Text},
    Field{"accessibilityCaption", "Accessibility caption", Kind::Text},
    Field{"captionEdited", "Caption edited", Kind::Boolean},
    Field{"paidPartnership", "Paid partnership", Kind::Boolean},
    Field{"shareCountDisabled", "Share count disabled", Kind::Boolean},
    Field{"mediaSharingDisabled", "Media sharing disabled", Kind::Boolean},
    Field{"likeAndViewCountsDisabled", "Like and view counts disabled", Kind::Boolean},
    Field{"profileId", "Profile ID", Kind::StringIdentifier},
    Field{"profileSecondaryId", "Profile secondary ID", Kind::StringIdentifier},
    Field{"profileBiography", "Biography", Kind::Text},
    Field{"profileVerified", "Profile verified", Kind::Boolean},
    Field{"profilePrivate", "Private profile", Kind::Boolean},
    Field{"profileFollowerCount", "Profile followers (count)", Kind::UnsignedInteger},
    Field{"profileFollowingCount", "Profile following (count)", Kind::UnsignedInteger},
    Field{"profileFriendCount", "Profile friends (count)", Kind::UnsignedInteger},
    Field{"profileReceivedLikeCount", "Profile received likes (count)", Kind::UnsignedInteger},
    Field{"profileVideoCount", "Profile videos (count)", Kind::UnsignedInteger},
    Field{"profileLikedPostCount", "Profile liked posts (count)", Kind::UnsignedInteger},
    Field{"profileFavoritesPublic", "Favorites visibility flag", Kind::Boolean},
    Field{"profilePostCount", "Profile posts (count)", Kind::UnsignedInteger},
    Field{"profileReelCount", "Profile reels (count)", Kind::UnsignedInteger},
    Field{"profileAccountType", "Profile account type (raw platform code)", Kind::UnsignedInteger},
    Field{"profileBusiness", "Business profile", Kind::Boolean},
    Field{"profileProfessional", "Professional profile", Kind::Boolean},
    Field{"profileCategory", "Profile category", Kind::Text},
    Field{"profileExternalUrl", "External website (observed text)", Kind::Text},
    Field{"profileStreet", "Profile street", Kind::Text},
    Field{"profileCity", "Profile city", Kind::Text},
    Field{"profilePostalCode", "Profile postal code", Kind::Text},
    Field{"profileAlternateName", "Alternate name", Kind::Text},
    Field{"profileStatusText", "Profile status", Kind::Text},
}};

// Fields of one item of the "media" collection.
inline constexpr std::array<Field, 9> MediaCatalog{{
    Field{"mediaId", "ID", Kind::StringIdentifier},
    Field{"mediaType", "Type (raw platform name)", Kind::Text},
    Field{"mediaTypeCode", "Type (raw platform code)", Kind::UnsignedInteger},
    Field{"accessibilityCaption", "Accessibility caption", Kind::Text},
    Field{"width", "Image width (pixels)", Kind::UnsignedInteger},
    Field{"height", "Image height (pixels)", Kind::UnsignedInteger},
    Field{"originalWidth", "Source width (pixels)", Kind::UnsignedInteger},
    Field{"originalHeight", "Source height (pixels)", Kind::UnsignedInteger},
    Field{"ownerId", "Owner ID", Kind::StringIdentifier},
}};

// Fields of one item of the "reactions" collection.
inline constexpr std::array<Field, 3> ReactionCatalog{{
    Field{"reactionId", "ID", Kind::StringIdentifier},
    Field{"name", "Name", Kind::Text},
    Field{"count", "Count", Kind::UnsignedInteger},
}};

// Fields of one item of the "profileDetails" collection.
inline constexpr std::array<Field, 2> ProfileDetailsCatalog{{
    Field{"kind", "Kind (raw platform name)", Kind::Text},
    Field{"text", "Text", Kind::Text},
}};

// The 84 names of Catalog, in catalog order.
inline QStringList names()
{
    QStringList all;
    all.reserve(qsizetype(Catalog.size()));
    for (const Field& entry : Catalog)
        all.append(QLatin1StringView(entry.name));
    return all;
}

namespace Detail {

template <std::size_t N> const Field* findIn(const std::array<Field, N>& catalog, const QString& name)
{
    for (const Field& entry : catalog) {
        if (name == QLatin1StringView(entry.name))
            return &entry;
    }
    return nullptr;
}

} // namespace Detail

// The entry of the main catalog with exactly this name, or null.
inline const Field* find(const QString& name)
{
    return Detail::findIn(Catalog, name);
}

// The entry named so in the catalog of the collection "media", "reactions" or
// "profileDetails"; null for any other collection or name.
inline const Field* findCollection(const QString& collection, const QString& name)
{
    if (collection == QLatin1StringView("media"))
        return Detail::findIn(MediaCatalog, name);
    if (collection == QLatin1StringView("reactions"))
        return Detail::findIn(ReactionCatalog, name);
    if (collection == QLatin1StringView("profileDetails"))
        return Detail::findIn(ProfileDetailsCatalog, name);
    return nullptr;
}

// The media-information names, which results and reports never show.
inline bool isMediaInfo(const QString& key)
{
    // Built once, on first use; the initialisation of a function-local static is thread-safe.
    static const QSet<QString> keys{
        QStringLiteral("videoId"),
        QStringLiteral("videoDuration"),
        QStringLiteral("videoWidth"),
        QStringLiteral("videoHeight"),
        QStringLiteral("videoFormat"),
        QStringLiteral("videoCodec"),
        QStringLiteral("videoBitrate"),
        QStringLiteral("videoRatio"),
        QStringLiteral("videoQuality"),
        QStringLiteral("videoSize"),
        QStringLiteral("musicId"),
        QStringLiteral("musicTitle"),
        QStringLiteral("musicAuthor"),
        QStringLiteral("musicDuration"),
        QStringLiteral("musicOriginal"),
        QStringLiteral("musicCopyrighted"),
        QStringLiteral("originalWidth"),
        QStringLiteral("originalHeight"),
        QStringLiteral("attachmentCount"),
        QStringLiteral("carouselMediaCount"),
        QStringLiteral("mediaTypeCode"),
        QStringLiteral("productType"),
        QStringLiteral("accessibilityCaption"),
        QStringLiteral("mediaSharingDisabled"),
    };
    return keys.contains(key);
}

// Keys that describe the profile itself: "profile..." except "profileUrl".
inline bool profileOnly(const QString& key)
{
    return key.startsWith(QLatin1StringView("profile")) && key != QLatin1StringView("profileUrl");
}

// Keys kept for a profile record: "profile..." (with "profileUrl"), "username" and "displayName".
inline bool profileField(const QString& key)
{
    return key.startsWith(QLatin1StringView("profile")) || key == QLatin1StringView("username") ||
           key == QLatin1StringView("displayName");
}

} // namespace SocialMetadataFields
