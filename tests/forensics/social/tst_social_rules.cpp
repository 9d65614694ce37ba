// Rules documents of the social post metadata extraction: the closed format,
// post and profile adapters, the byte and tree bounds before and after
// parsing, and the one diagnostic of a refused document.

#include "forensics/social/SocialBoundedJson.h"
#include "forensics/social/SocialPostMetadata.h"
#include "forensics/social/SocialRulesValidation.h"
#include "tests/forensics/social/SocialJsonText.h"
#include "tests/support/TestSupport.h"

#include <QJsonDocument>
#include <QTest>

namespace {

using SocialJsonText::object;

// Adapters that are valid on their own, as JSON texts to vary.
const char* const InstagramPost =
    R"({"name":"ig","platform":"instagram","identities":[{"path":["code"],"kind":"shortcode"}],"guards":[],"fields":[]})";
// A Facebook post adapter needs the type guard beside its identity: with the guards emptied, the
// row "facebook post_id only" below is refused although post_id still stands.
const char* const FacebookPost =
    R"({"name":"fb","platform":"facebook","identities":[{"path":["post_id"],"kind":"id"}],)"
    R"("guards":[{"path":["__typename"],"op":"equals","value":"Story"}],"fields":[]})";
// The locations, the guard and the profileUrl identity are each required here. Rows further down
// take away one at a time and expect a refusal.
const char* const FacebookProfile =
    R"({"name":"fbp","platform":"facebook","targetType":"profile",)"
    R"("locations":[["result","result","data","user","profile_header_renderer","user"]],)"
    R"("identities":[{"path":["id"],"kind":"profileId"},{"path":["url"],"kind":"profileUrl"}],)"
    R"("guards":[{"path":["__typename"],"op":"equals","value":"User"}],"fields":[]})";
// Unlike the Facebook profile, this one is valid with an empty guards array. The guards member
// itself still has to be written out.
const char* const InstagramProfile =
    R"({"name":"igp","platform":"instagram","targetType":"profile","locations":[["data","user"]],)"
    R"("identities":[{"path":["pk"],"kind":"profileId"},{"path":["username"],"kind":"username"}],"guards":[],"fields":[]})";
// Both identity paths start with "user" because they are read inside the userInfo object the
// locations lead to. Two steps are fine here, whereas the post identity rows refuse them.
const char* const TiktokProfile =
    R"({"name":"ttp","platform":"tiktok","targetType":"profile",)"
    R"("locations":[["userInfo"],["__DEFAULT_SCOPE__","webapp.user-detail","userInfo"]],)"
    R"("identities":[{"path":["user","id"],"kind":"profileId"},{"path":["user","uniqueId"],"kind":"username"}],)"
    R"("guards":[{"path":["user"],"op":"object"}],"fields":[]})";

// The adapter text with members replaced (a null value removes the member).
QByteArray adapterWith(const char* adapter, const QByteArray& members)
{
    // Replacement works on top-level members only. A variation that gives "guards" or "identities"
    // replaces the whole array, so it must repeat any entry it wants to keep.
    QJsonObject result = object(adapter);
    const QJsonObject changes = object(members);
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it) {
        // Because null means removal, this helper cannot produce a member whose value is null. The
        // row "target null" edits the text instead for that reason.
        if (it.value().isNull())
            result.remove(it.key());
        else
            result.insert(it.key(), it.value());
    }
    // QJsonObject keeps its members sorted by key, so the result may order them differently from
    // the constant. Rows must not depend on the order of members.
    return QJsonDocument(result).toJson(QJsonDocument::Compact);
}

// The version is pasted in as raw JSON, with its own quotes, so that a row can also pass the bare
// number 1. The adapters are a comma-separated list, and an empty text gives an empty array.
QByteArray document(const QByteArray& adapters, const QByteArray& version = "\"1.0.0.0\"")
{
    return R"({"schemaVersion":1,"version":)" + version + R"(,"adapters":[)" + adapters + "]}";
}

// A field rule in an adapter of the platform ("collection" names a post
// collection of reactions or media around it).
QByteArray withField(const char* adapter, const QByteArray& field)
{
    // The adapter's fields array is replaced by this single rule, so a refusal of an otherwise
    // valid adapter comes from the rule or from its pairing with the platform and target type.
    return adapterWith(adapter, R"({"fields":[)" + field + "]}");
}

// Gives balanced arrays with nothing in them: nested(2) is [[]]. The text is well-formed at any
// depth, so a row built from it exercises the depth check and then the demand for an object at the
// top.
QByteArray nested(int levels)
{
    return QByteArray(levels, '[') + QByteArray(levels, ']');
}

} // namespace

// Qt Test calls parse() once for each row of parse_data(). bounds() needs no document and checks
// the shared limit functions directly, at values just inside and just outside each limit.
class TestSocialRules : public QObject
{
    Q_OBJECT

private slots:
    // Rows usually start from a valid adapter and change one thing, so that a failing row points
    // at one rule. Limits come as pairs where possible, the last accepted value next to the first
    // refused one.
    void parse_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("code");
        // A null string stands for "accepted": parse() tests the code with isEmpty(), so a valid
        // row expects a true result and no diagnostic at all.
        const QString valid;
        // The three codes mark how far a document got. A text over the byte or nesting bound is
        // rules_limit, one that does not give a JSON object is rules_malformed, and an object that
        // breaks a rule of the format is rules_invalid.
        const QString invalid = QStringLiteral("rules_invalid");
        const QString malformed = QStringLiteral("rules_malformed");
        const QString limit = QStringLiteral("rules_limit");
        // These copies are QByteArray so that the + operator can join them with literals below.
        // Two plain C strings cannot be added.
        const QByteArray ig = InstagramPost;
        const QByteArray fb = FacebookPost;

        QTest::newRow("minimal") << document(ig) << valid;
        // JSON has one number type, so 1.0 is the same schema version as 1. The text "1" in the
        // next row is a different type and is refused.
        QTest::newRow("schema 1.0") << QByteArray(R"({"schemaVersion":1.0,"version":"1.0.0.0","adapters":[)" + ig +
                                                  "]}")
                                    << valid;
        QTest::newRow("schema text") << QByteArray(R"({"schemaVersion":"1","version":"1.0.0.0","adapters":[)" + ig +
                                                   "]}")
                                     << invalid;
        QTest::newRow("schema 2") << QByteArray(R"({"schemaVersion":2,"version":"1.0.0.0","adapters":[)" + ig + "]}")
                                  << invalid;
        QTest::newRow("schema missing") << QByteArray(R"({"version":"1.0.0.0","adapters":[)" + ig + "]}") << invalid;
        // The format is closed: an unknown member is refused at the top level even if its value is
        // an empty string. The adapter, identity and field rows repeat this check further down.
        QTest::newRow("top key") << QByteArray(R"({"schemaVersion":1,"version":"1.0.0.0","comment":"","adapters":[)" +
                                               ig + "]}")
                                 << invalid;
        QTest::newRow("no adapters") << document("") << invalid;
        // The names run from a0 to a64, all different, so the rule against a repeated name cannot
        // be what refuses this document. Its size is also far below the byte bound, which leaves
        // the number of adapters.
        QByteArray many;
        for (int i = 0; i < 65; ++i)
            many += (i ? "," : "") + adapterWith(InstagramPost, R"({"name":"a)" + QByteArray::number(i) + R"("})");
        QTest::newRow("65 adapters") << document(many) << invalid;

        // A version has exactly four decimal parts, each from 0 to 65535. These two rows sit on
        // both ends of the range in all four parts.
        for (const char* version : {"65535.65535.65535.65535", "0.0.0.0"})
            QTest::newRow(version) << document(ig, QByteArray("\"") + version + "\"") << valid;
        // The refused forms are too few or too many parts, a leading zero, a trailing blank,
        // values past 65535, and letters. The trailing blank shows that the text is not trimmed
        // before the check.
        for (const char* version :
             {"1.0.0", "1.0.0.0.0", "01.0.0.0", "1.0.0.0 ", "65536.0.0.0", "100000.0.0.0", "a.b.c.d"})
            QTest::newRow(qPrintable(QStringLiteral("version %1").arg(QLatin1String(version))))
                << document(ig, QByteArray("\"") + version + "\"") << invalid;
        QTest::newRow("version number") << document(ig, "1") << invalid;

        QTest::newRow("adapter key") << document(adapterWith(InstagramPost, R"({"comment":"x"})")) << invalid;
        QTest::newRow("adapter not object") << document("[]") << invalid;
        // Names are compared with case: ig, IG and Ig may stand side by side, while the next row
        // repeats ig exactly and is refused.
        QTest::newRow("names a and A") << document(ig + "," + adapterWith(InstagramPost, R"({"name":"IG"})") + "," +
                                                   adapterWith(InstagramPost, R"({"name":"Ig"})"))
                                       << valid;
        QTest::newRow("name twice") << document(ig + "," + ig) << invalid;
        // The name is plain ASCII, so bytes and characters give the same count. 257 is refused and
        // 256 in the next row is accepted.
        QTest::newRow("name 257") << document(adapterWith(InstagramPost, "{\"name\":\"" + QByteArray(257, 'a') + "\"}"))
                                  << invalid;
        QTest::newRow("name 256") << document(adapterWith(InstagramPost, "{\"name\":\"" + QByteArray(256, 'a') + "\"}"))
                                  << valid;
        QTest::newRow("name blank") << document(adapterWith(InstagramPost, R"({"name":"a b"})")) << invalid;
        // In the raw string \n is a JSON escape, so the text stays well-formed and the parsed name
        // ends in a real line feed. The name rule refuses it, hence rules_invalid and not
        // rules_malformed.
        QTest::newRow("name line break") << document(adapterWith(InstagramPost, R"({"name":"a\n"})")) << invalid;
        QTest::newRow("platform") << document(adapterWith(InstagramPost, R"({"platform":"Instagram"})")) << invalid;
        // The null drops the member. guards and fields must be present even when they are empty,
        // as the empty arrays of InstagramPost show.
        QTest::newRow("guards missing") << document(adapterWith(InstagramPost, R"({"guards":null})")) << invalid;
        QTest::newRow("fields missing") << document(adapterWith(InstagramPost, R"({"fields":null})")) << invalid;
        QTest::newRow("identities empty") << document(adapterWith(InstagramPost, R"({"identities":[]})")) << invalid;
        // The target type is optional, and a post adapter may leave it out or write "post". The
        // value is compared with case, so "Post" is refused.
        QTest::newRow("target post") << document(adapterWith(InstagramPost, R"({"targetType":"post"})")) << valid;
        QTest::newRow("target Post") << document(adapterWith(InstagramPost, R"({"targetType":"Post"})")) << invalid;
        // The null has to be written into the text, since adapterWith would remove the member and
        // leave a valid post adapter. A member that is present but null is not treated as absent.
        QTest::newRow("target null") << QByteArray(
                                            document(ig).replace(R"("name":"ig")", R"("name":"ig","targetType":null)"))
                                     << invalid;

        // The shortcode identity stays in front, so the demands on an Instagram post are still met
        // and only the added entry can cause a refusal.
        const auto identity = [](const QByteArray& extra) {
            return adapterWith(InstagramPost, R"({"identities":[{"path":["code"],"kind":"shortcode"},)" + extra + "]}");
        };
        QTest::newRow("identity two steps") << document(identity(R"({"path":["a","b"],"kind":"id"})")) << invalid;
        QTest::newRow("identity wildcard") << document(identity(R"({"path":["*"],"kind":"id"})")) << invalid;
        // A single array index is accepted as an identity path. The rule is one definite step,
        // which rules out both the wildcard and the two-step path above.
        QTest::newRow("identity index") << document(identity(R"({"path":[0],"kind":"id"})")) << valid;
        // profileId is an identity kind of profile adapters, so a post adapter may not use it even
        // with a path that is otherwise fine.
        QTest::newRow("identity kind") << document(identity(R"({"path":["a"],"kind":"profileId"})")) << invalid;

        // InstagramPost is valid without guards, so these rows test the form of the added guard
        // and not a requirement of the platform.
        const auto guard = [](const QByteArray& g) { return adapterWith(InstagramPost, "{\"guards\":[" + g + "]}"); };
        QTest::newRow("guard object") << document(guard(R"({"path":["author"],"op":"object"})")) << valid;
        // Nine values are one too many for the list. All nine are distinct strings, so neither
        // type nor repetition is at fault.
        QTest::newRow("guard oneOf nine")
            << document(guard(R"({"path":["a"],"op":"oneOf","value":["1","2","3","4","5","6","7","8","9"]})"))
            << invalid;
        QTest::newRow("guard oneOf none") << document(guard(R"({"path":["a"],"op":"oneOf"})")) << invalid;
        // Every entry of a oneOf list must be a string. One number after a proper string is enough
        // to refuse the document.
        QTest::newRow("guard oneOf number")
            << document(guard(R"({"path":["a"],"op":"oneOf","value":["1",2]})")) << invalid;
        QTest::newRow("guard equals number") << document(guard(R"({"path":["a"],"op":"equals","value":5})")) << invalid;
        QTest::newRow("guard op") << document(guard(R"({"path":["a"],"op":"contains","value":"x"})")) << invalid;

        const auto locations = [](const char* adapter, const QByteArray& l) {
            return adapterWith(adapter, "{\"locations\":" + l + "}");
        };
        // A location may hold two wildcards, here next to each other. The next row has three,
        // spread out, which shows that the total counts and not their position.
        QTest::newRow("location two wildcards") << document(locations(InstagramPost, R"([["a","*","*"]])")) << valid;
        QTest::newRow("location three wildcards")
            << document(locations(InstagramPost, R"([["*","a","*","*"]])")) << invalid;
        QTest::newRow("location itemList nested")
            << document(locations(InstagramPost, R"([["data","itemList","*"]])")) << invalid;

        // Reading itemList entries asks for object guards on both author and video, and it has to
        // be the only location. The following rows drop the video guard and add a second location,
        // and each is refused.
        const QByteArray tiktokItems =
            R"({"name":"tt","platform":"tiktok","locations":[["itemList","*"]],"identities":[{"path":["id"],"kind":"id"}],)"
            R"("guards":[{"path":["author"],"op":"object"},{"path":["video"],"op":"object"}],"fields":[]})";
        QTest::newRow("tiktok itemList") << document(tiktokItems) << valid;
        QTest::newRow("tiktok itemList without video guard")
            << document(adapterWith(tiktokItems, R"({"guards":[{"path":["author"],"op":"object"}]})")) << invalid;
        QTest::newRow("tiktok itemList second location")
            << document(adapterWith(tiktokItems, R"({"locations":[["itemList","*"],["a","itemStruct"]]})")) << invalid;
        QTest::newRow("facebook itemList")
            << document(adapterWith(tiktokItems, R"({"platform":"facebook"})")) << invalid;

        QTest::newRow("facebook type guard") << document(fb) << valid;
        // The post_id identity is still there, so this refusal shows that the type guard is
        // mandatory and not an alternative to the identity.
        QTest::newRow("facebook post_id only") << document(adapterWith(FacebookPost, R"({"guards":[]})")) << invalid;
        // The type may be read from @type as well as from __typename, and a oneOf list is fine as
        // long as each value in it is an accepted post type.
        QTest::newRow("facebook oneOf types")
            << document(adapterWith(FacebookPost,
                                    R"({"guards":[{"path":["@type"],"op":"oneOf","value":["Video","Post"]}]})"))
            << valid;
        // Video alone would do, but the User beside it would let a profile object through as a
        // post. One foreign type spoils the whole list.
        QTest::newRow("facebook oneOf other type")
            << document(adapterWith(FacebookPost,
                                    R"({"guards":[{"path":["__typename"],"op":"oneOf","value":["Video","User"]}]})"))
            << invalid;
        QTest::newRow("instagram code") << document(ig) << valid;
        // A permalink does not suffice as the only identity of an Instagram post, while the
        // shortcode of the row above does.
        QTest::newRow("instagram permalink only")
            << document(adapterWith(InstagramPost, R"({"identities":[{"path":["url"],"kind":"permalink"}]})"))
            << invalid;
        // With no guards, a TikTok post adapter is vouched for by its locations: each must end in
        // itemStruct or in ItemModule and a wildcard. The row after next adds a location ["c"] and
        // is refused although the first two still fit.
        const QByteArray tiktok =
            R"({"name":"tt","platform":"tiktok","identities":[{"path":["id"],"kind":"id"}],"guards":[],"fields":[],)"
            R"("locations":[["a","itemStruct"],["b","ItemModule","*"]]})";
        QTest::newRow("tiktok item locations") << document(tiktok) << valid;
        QTest::newRow("tiktok other location")
            << document(adapterWith(tiktok, R"({"locations":[["a","itemStruct"],["b","ItemModule","*"],["c"]]})"))
            << invalid;
        QTest::newRow("tiktok no locations") << document(adapterWith(tiktok, R"({"locations":null})")) << invalid;
        // The one way shown here to do without locations: a guard that the type equals VideoObject
        // takes their place. Without it the row above is refused.
        QTest::newRow("tiktok type guard")
            << document(adapterWith(
                   tiktok, R"({"locations":null,"guards":[{"path":["@type"],"op":"equals","value":"VideoObject"}]})"))
            << valid;

        // One step more than the limit of 16. The steps are all the same valid key, so only the
        // length of the path can refuse it.
        const QByteArray path17 = R"(["a","a","a","a","a","a","a","a","a","a","a","a","a","a","a","a","a"])";
        const QByteArray path16 = R"(["a","a","a","a","a","a","a","a","a","a","a","a","a","a","a","a"])";
        // The name and format are a valid pair for a post, so the outcome depends on the path
        // alone.
        const auto fieldPath = [](const QByteArray& path) {
            return withField(InstagramPost, R"({"name":"postText","format":"text","path":)" + path + "}");
        };
        QTest::newRow("path 16") << document(fieldPath(path16)) << valid;
        QTest::newRow("path 17") << document(fieldPath(path17)) << invalid;
        QTest::newRow("path empty key") << document(fieldPath(R"([""])")) << invalid;
        // A key in a path has 1 to 128 characters. The empty key, 128 and 129 cover both ends.
        QTest::newRow("path key 128") << document(fieldPath("[\"" + QByteArray(128, 'k') + "\"]")) << valid;
        QTest::newRow("path key 129") << document(fieldPath("[\"" + QByteArray(129, 'k') + "\"]")) << invalid;
        // An array index is a whole number from 0 to 100000. The rows after it go one past the
        // top, below zero and between two integers.
        QTest::newRow("path index 100000") << document(fieldPath("[100000]")) << valid;
        QTest::newRow("path index 100001") << document(fieldPath("[100001]")) << invalid;
        QTest::newRow("path index -1") << document(fieldPath("[-1]")) << invalid;
        QTest::newRow("path index 1.5") << document(fieldPath("[1.5]")) << invalid;
        QTest::newRow("path empty") << document(fieldPath("[]")) << invalid;
        // The field's own path is valid here, so the refusal comes from the wildcard in
        // fallbackUnless, which has to name one definite place.
        QTest::newRow("fallbackUnless wildcard")
            << document(withField(InstagramPost,
                                  R"({"name":"postText","format":"text","path":["a"],"fallbackUnless":["*"]})"))
            << invalid;
        QTest::newRow("field key") << document(withField(InstagramPost,
                                                         R"({"name":"postText","format":"text","path":["a"],"x":1})"))
                                   << invalid;

        // The path stays fixed at ["a"]. What varies is the pairing of name and format, and
        // whether the adapter's platform and target type allow it.
        const auto field = [](const char* adapter, const char* name, const char* format) {
            return withField(adapter,
                             QByteArray(R"({"path":["a"],"name":")") + name + R"(","format":")" + format + "\"}");
        };
        // profileBiography belongs to profile adapters and postText to post adapters, and each is
        // refused on the other side. profileUrl, username and displayName are accepted on a post
        // as well.
        QTest::newRow("post profileBiography") << document(field(InstagramPost, "profileBiography", "text")) << invalid;
        QTest::newRow("post profileUrl") << document(field(InstagramPost, "profileUrl", "profileUrl")) << valid;
        QTest::newRow("post username") << document(field(InstagramPost, "username", "text")) << valid;
        QTest::newRow("post displayName") << document(field(InstagramPost, "displayName", "text")) << valid;
        QTest::newRow("profile postText") << document(field(InstagramProfile, "postText", "text")) << invalid;
        QTest::newRow("profile profileBiography")
            << document(field(InstagramProfile, "profileBiography", "text")) << valid;
        // instagramMediaId is bound to the postId field of an Instagram adapter. The next two rows
        // change first the platform and then the field, and both are refused.
        QTest::newRow("instagram media id") << document(field(InstagramPost, "postId", "instagramMediaId")) << valid;
        QTest::newRow("facebook media id") << document(field(FacebookPost, "postId", "instagramMediaId")) << invalid;
        QTest::newRow("media id other field")
            << document(field(InstagramPost, "authorId", "instagramMediaId")) << invalid;
        // Each field name admits certain formats only. A count cannot be text, and publishedAt
        // takes rawTime but not stringId, although stringId is a known format that videoId
        // accepts.
        QTest::newRow("likeCount text") << document(field(InstagramPost, "likeCount", "text")) << invalid;
        QTest::newRow("publishedAt stringId") << document(field(InstagramPost, "publishedAt", "stringId")) << invalid;
        QTest::newRow("publishedAt rawTime") << document(field(InstagramPost, "publishedAt", "rawTime")) << valid;
        QTest::newRow("videoId stringId") << document(field(InstagramPost, "videoId", "stringId")) << valid;
        QTest::newRow("unknown field") << document(field(InstagramPost, "likes", "unsignedInteger")) << invalid;

        const auto collection = [](const QByteArray& c) {
            return adapterWith(InstagramPost, "{\"collections\":[" + c + "]}");
        };
        // The valid field rule of the collection rows. Where one of them is refused, the cause
        // lies in the collection around it.
        const QByteArray reactionField = R"({"name":"count","path":["n"],"format":"unsignedInteger"})";
        QTest::newRow("reactions") << document(collection(
                                          R"({"name":"reactions","path":["r","*"],"identityPath":["id"],"fields":[)" +
                                          reactionField + "]}"))
                                   << valid;
        // The postId and instagramMediaId pair that is valid among the fields of an Instagram post
        // is refused inside this collection.
        QTest::newRow("media in collection")
            << document(collection(R"({"name":"media","path":["m","*"],"identityPath":["id"],"fields":[)"
                                   R"({"name":"postId","path":["n"],"format":"instagramMediaId"}]})"))
            << invalid;
        // profileDetails is a collection of profile adapters. The Facebook profile rows below
        // accept the same name, with a longer path.
        QTest::newRow("post profileDetails")
            << document(collection(R"({"name":"profileDetails","path":["r"],"identityPath":["id"],"fields":[)"
                                   R"({"name":"text","path":["n"],"format":"text"}]})"))
            << invalid;
        // An adapter may have an empty fields array, but a collection may not.
        QTest::newRow("collection no fields")
            << document(collection(R"({"name":"reactions","path":["r"],"identityPath":["id"],"fields":[]})"))
            << invalid;
        QByteArray seventeen;
        for (int i = 0; i < 17; ++i)
            seventeen += (i ? "," : "") + reactionField;
        QTest::newRow("collection 17 fields")
            << document(collection(R"({"name":"reactions","path":["r"],"identityPath":["id"],"fields":[)" + seventeen +
                                   "]}"))
            << invalid;
        // The wildcard is allowed in the path of a collection, where it walks the items, as in the
        // row "reactions". The identity path is read within one item and must not branch.
        QTest::newRow("collection identity wildcard")
            << document(collection(R"({"name":"reactions","path":["r"],"identityPath":["*"],"fields":[)" +
                                   reactionField + "]}"))
            << invalid;

        // Profile adapters.
        QTest::newRow("facebook profile") << document(FacebookProfile) << valid;
        QTest::newRow("facebook profile without url identity")
            << document(adapterWith(FacebookProfile, R"({"identities":[{"path":["id"],"kind":"profileId"}]})"))
            << invalid;
        // User and Page are both accepted types of a Facebook profile. The row "profile oneOf
        // Group" further down shows that the list is closed.
        QTest::newRow("facebook profile oneOf")
            << document(adapterWith(FacebookProfile,
                                    R"({"guards":[{"path":["__typename"],"op":"oneOf","value":["User","Page"]}]})"))
            << valid;
        QTest::newRow("facebook profile no guard")
            << document(adapterWith(FacebookProfile, R"({"guards":[]})")) << invalid;
        QTest::newRow("facebook profile no locations")
            << document(adapterWith(FacebookProfile, R"({"locations":null})")) << invalid;
        QTest::newRow("instagram profile") << document(InstagramProfile) << valid;
        // Both the kind and the path of an Instagram profile identity are checked: another key
        // than username is refused even with the right kind.
        QTest::newRow("instagram profile username_for_profile")
            << document(adapterWith(
                   InstagramProfile,
                   R"({"identities":[{"path":["pk"],"kind":"profileId"},{"path":["username_for_profile"],"kind":"username"}]})"))
            << invalid;
        // The presence of the member is enough for a refusal: on an Instagram profile an empty
        // collections array is not the same as none.
        QTest::newRow("instagram profile collections")
            << document(adapterWith(InstagramProfile, R"({"collections":[]})")) << invalid;
        QTest::newRow("tiktok profile") << document(TiktokProfile) << valid;
        // An object guard tests a type, so a value beside it has no meaning and is refused and not
        // ignored.
        QTest::newRow("tiktok profile guard value")
            << document(adapterWith(TiktokProfile, R"({"guards":[{"path":["user"],"op":"object","value":"x"}]})"))
            << invalid;
        // Repeating a location is harmless, as the next row shows with two, so this refusal is
        // about the number three.
        QTest::newRow("tiktok profile third location")
            << document(adapterWith(TiktokProfile, R"({"locations":[["userInfo"],["userInfo"],["userInfo"]]})"))
            << invalid;
        QTest::newRow("tiktok profile same location twice")
            << document(adapterWith(TiktokProfile, R"({"locations":[["userInfo"],["userInfo"]]})")) << valid;
        // TikTok profile locations must match the known ones, so a deeper path below userInfo is
        // refused too, even though it starts out right.
        QTest::newRow("tiktok profile location userInfo user")
            << document(adapterWith(TiktokProfile, R"({"locations":[["userInfo","user"]]})")) << invalid;
        QTest::newRow("tiktok profile location wildcard")
            << document(adapterWith(TiktokProfile, R"({"locations":[["data","*"]]})")) << invalid;
        // The identity paths are tied to the platform: TikTok wants ["user","id"], and the next
        // row shows that the same path is refused on Instagram, which wants its own key.
        QTest::newRow("tiktok profile id identity")
            << document(adapterWith(
                   TiktokProfile,
                   R"({"identities":[{"path":["id"],"kind":"profileId"},{"path":["user","uniqueId"],"kind":"username"}]})"))
            << invalid;
        QTest::newRow("instagram profile user id identity")
            << document(adapterWith(
                   InstagramProfile,
                   R"({"identities":[{"path":["user","id"],"kind":"profileId"},{"path":["username"],"kind":"username"}]})"))
            << invalid;
        QTest::newRow("instagram profile url identity")
            << document(adapterWith(
                   InstagramProfile,
                   R"({"identities":[{"path":["pk"],"kind":"profileId"},{"path":["username"],"kind":"username"},{"path":["url"],"kind":"profileUrl"}]})"))
            << invalid;
        QTest::newRow("profile identity extra key")
            << document(adapterWith(
                   InstagramProfile,
                   R"({"identities":[{"path":["pk"],"kind":"profileId","x":1},{"path":["username"],"kind":"username"}]})"))
            << invalid;
        const auto profileGuard = [](const QByteArray& g) {
            return adapterWith(FacebookProfile, "{\"guards\":[" + g + "]}");
        };
        // All nine entries are the accepted type User, so no foreign type can be the reason for
        // the refusal.
        QTest::newRow("profile oneOf nine users")
            << document(profileGuard(
                   R"({"path":["__typename"],"op":"oneOf","value":["User","User","User","User","User","User","User","User","User"]})"))
            << invalid;
        QTest::newRow("profile oneOf Group")
            << document(profileGuard(R"({"path":["__typename"],"op":"oneOf","value":["User","Group"]})")) << invalid;
        QTest::newRow("profile oneOf number")
            << document(profileGuard(R"({"path":["__typename"],"op":"oneOf","value":["User",1]})")) << invalid;
        // equals takes one string. An array is refused even if it holds just the right value,
        // since lists belong to oneOf.
        QTest::newRow("profile equals array")
            << document(profileGuard(R"({"path":["__typename"],"op":"equals","value":["User"]})")) << invalid;
        QTest::newRow("profile equals no value")
            << document(profileGuard(R"({"path":["__typename"],"op":"equals"})")) << invalid;
        // Builds a collection with the given number of field rules, alternating text for even
        // positions and kind for odd ones. With 3 fields the names are text, kind, text.
        const auto details = [](const QByteArray& path, int fields, const char* name = "profileDetails") {
            QByteArray rules;
            for (int i = 0; i < fields; ++i)
                rules += QByteArray(i ? "," : "") + (i % 2 ? R"({"name":"kind","path":["k"],"format":"text"})"
                                                           : R"({"name":"text","path":["t"],"format":"text"})");
            return adapterWith(FacebookProfile,
                               "{\"collections\":[{\"name\":\"" + QByteArray(name) + "\",\"path\":" + path +
                                   R"(,"identityPath":["profile_field_type"],"fields":[)" + rules + "]}]}");
        };
        const QByteArray detailPath =
            R"(["header_top_row","profile_user","profile_intro_card","context_items","edges","*","node"])";
        // The 16 rules repeat two names eight times each and are accepted, so the refusal of 17 in
        // the next row comes from the count and not from the repetition.
        QTest::newRow("profile details 16") << document(details(detailPath, 16)) << valid;
        QTest::newRow("profile details 17") << document(details(detailPath, 17)) << invalid;
        QTest::newRow("profile details empty") << document(details(detailPath, 0)) << invalid;
        // The path differs from detailPath only by the missing wildcard between edges and node,
        // and that alone makes it invalid.
        QTest::newRow("profile details path without wildcard")
            << document(details(
                   R"(["header_top_row","profile_user","profile_intro_card","context_items","edges","node"])", 1))
            << invalid;
        QTest::newRow("profile details named media") << document(details(detailPath, 1, "media")) << invalid;

        // Ties the rules file in the fixtures to the same checks. If the format gets stricter,
        // this row fails until the fixture follows.
        QTest::newRow("fixture rules") << TestSupport::readBytes(
                                              TestSupport::fixture(QStringLiteral("social/rules.json")))
                                       << valid;

        // Before and at the parser.
        QTest::newRow("empty bytes") << QByteArray() << malformed;
        QTest::newRow("bare number") << QByteArray("5") << malformed;
        // Well-formed JSON, but a rules document has to be an object. This counts as malformed and
        // not as invalid, which the nesting rows below rely on.
        QTest::newRow("top-level array") << QByteArray("[]") << malformed;
        QTest::newRow("trailing comma") << QByteArray(R"({"a":1,})") << malformed;
        // 20 levels pass the depth bound and are refused only for being an array at the top. At 21
        // the depth bound acts first, and the code changes to rules_limit.
        QTest::newRow("20 levels") << nested(20) << malformed;
        QTest::newRow("21 levels") << nested(21) << limit;
        // Brackets within a string must not count as nesting. If they did, or if the escaped quote
        // in the middle were taken as the end of the string, more than 20 levels would be found
        // and the code would be rules_limit.
        QTest::newRow("brackets in strings")
            << QByteArray("[\"" + QByteArray(30, '[') + "\\\"" + QByteArray(30, '{') + "\"]") << malformed;
        QByteArray padded = document(ig);
        // JSON allows blanks after the document, so the padding changes nothing but the size. It
        // is filled up to exactly 262144 bytes, and one more blank in the last row crosses the
        // bound.
        padded.append(QByteArray(262144 - padded.size(), ' '));
        QTest::newRow("262144 bytes") << padded << valid;
        QTest::newRow("262145 bytes") << QByteArray(padded + ' ') << limit;
    }

    // Every document gets exactly its one diagnostic (none when valid); a
    // refused one leaves an empty rules object whatever was there before, and
    // the diagnostics array holds only this call's.
    void parse()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, code);
        // Both outputs start with leftovers, so a call that appends to them, or returns without
        // clearing them, fails the comparisons below.
        QJsonObject rules{{QStringLiteral("earlier"), true}};
        QJsonArray diagnostics{QJsonObject{{QStringLiteral("code"), QStringLiteral("earlier")}}};
        const bool ok = SocialPostMetadata::parseRules(bytes, &rules, &diagnostics);
        QCOMPARE(ok, code.isEmpty());
        if (code.isEmpty()) {
            QVERIFY(diagnostics.isEmpty());
            // An accepted document is handed over as it was parsed, with nothing added, dropped or
            // normalized.
            QCOMPARE(rules, QJsonDocument::fromJson(bytes).object());
        } else {
            // Compares the whole array, so a second entry or an extra member next to "code" would
            // fail. The parentheses keep the commas within the braces from splitting the macro
            // arguments.
            QCOMPARE(diagnostics, (QJsonArray{QJsonObject{{QStringLiteral("code"), code}}}));
            QVERIFY(rules.isEmpty());
        }
        // The outputs are optional. Without them the verdict must be the same.
        QCOMPARE(SocialPostMetadata::parseRules(bytes), ok);
    }

    // The value tree bound counts every value (keys not) and allows 64 levels
    // below the root; the path check allows two wildcards only where asked.
    void bounds()
    {
        // Starts with one empty array and wraps it 64 times. That gives 65 nested arrays, with the
        // innermost 64 levels below the root, the deepest place allowed.
        QJsonValue deep = QJsonArray();
        for (int i = 0; i < 64; ++i)
            deep = QJsonArray{deep};
        int counter = 0;
        QVERIFY(SocialMetadata::boundedTree(deep, 0, counter));
        QCOMPARE(counter, 65);
        // The function adds to the counter it is given, so it is set back before each call.
        // Otherwise the values of the previous tree would count too.
        counter = 0;
        // One more wrapper puts the innermost array at level 65. With only 66 values in the tree,
        // the depth must be the reason for the refusal.
        QVERIFY(!SocialMetadata::boundedTree(QJsonArray{deep}, 0, counter));

        // The array itself counts as a value, so 99999 numbers make 100000, which is exactly the
        // limit. The number appended afterwards goes over it.
        QJsonArray wide;
        for (int i = 0; i < 99999; ++i)
            wide.append(i);
        counter = 0;
        QVERIFY(SocialMetadata::boundedTree(wide, 0, counter));
        QCOMPARE(counter, 100000);
        wide.append(0);
        counter = 0;
        QVERIFY(!SocialMetadata::boundedTree(wide, 0, counter));
        counter = 0;
        // The four values are the object, the 1 under "a", the array under "b" and the 1 in that
        // array.
        QVERIFY(SocialMetadata::boundedTree(QJsonObject{{QStringLiteral("a"), 1}, {QStringLiteral("b"), QJsonArray{1}}},
                                            0, counter));
        QCOMPARE(counter, 4);

        const QJsonArray two = SocialMetadata::keyPath({"a", "*", "*"});
        QVERIFY(SocialMetadata::validPath(two, true));
        QVERIFY(!SocialMetadata::validPath(two, false));
        // The flag raises the number of allowed wildcards to two and does not lift the limit.
        QVERIFY(!SocialMetadata::validPath(SocialMetadata::keyPath({"*", "*", "*"}), true));
        // A step is a key or an index. Booleans and null are refused whatever the flag says.
        QVERIFY(!SocialMetadata::validPath(QJsonArray{true}, true));
        QVERIFY(!SocialMetadata::validPath(QJsonArray{QJsonValue::Null}, true));

        // The scanned text is {"a":"\\"}: the string holds one escaped backslash, so the quote
        // after it does close the string.
        QVERIFY(SocialMetadata::depthBounded("{\"a\":\"\\\\\"}", 1));
        // Tells a right scan from a wrong one. If the backslash pair were misread as escaping the
        // quote, the [ would seem to lie in the string and pass. Read rightly, it opens a second
        // level and exceeds the bound of 1.
        QVERIFY(!SocialMetadata::depthBounded("{\"a\":\"\\\\\"[]}", 1));
        // The scan judges depth, not form: four closing brackets without an opening one are no
        // reason to refuse, and the pair after them stays within one level.
        QVERIFY(SocialMetadata::depthBounded("]]]][]", 1));
    }
};

// The tests need no windows, so this main function sets up a QCoreApplication only. The moc file
// is included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSocialRules)
#include "tst_social_rules.moc"
