// Matching page data against the rules: profile credibility, candidates with
// provenance and their merging and resolution, collections with their bounds,
// and the walk over one segment with its adapter, match and key limits.

#include "forensics/social/SocialCandidates.h"
#include "forensics/social/SocialPostMetadata.h"
#include "forensics/social/SocialProfileCredibility.h"
#include "forensics/social/SocialTreeWalk.h"
#include "tests/forensics/social/SocialJsonText.h"

#include <QJsonDocument>
#include <QTest>

class TestSocialWalk : public QObject
{
    Q_OBJECT

private slots:
    void credibility_data();
    void credibility();
    void nestedProfile();
    void resolution();
    void provenanceEntries();
    void fields();
    void collections();
    void walk_data();
    void walk();
    void walkLimits();
};

// moc of Qt 6.4 misreads "//" inside raw string literals: it need not see the definitions.
#ifndef Q_MOC_RUN

namespace {

using SocialJsonText::array;
using SocialJsonText::object;

const QJsonObject PageSource{{QStringLiteral("id"), QStringLiteral("page")},
                             {QStringLiteral("segmentIndex"), 0},
                             {QStringLiteral("segmentByteOffset"), 0}};

// A record for the page URL with the adapters.
SocialMetadata::Extraction record(const QString& url, const QByteArray& adapters)
{
    SocialMetadata::Extraction extraction;
    extraction.classification = SocialPostMetadata::classifyUrl(url);
    extraction.adapters = array(adapters);
    extraction.snapshot = QJsonObject{{QStringLiteral("snapshotFile"), QStringLiteral("social/left.json")}};
    return extraction;
}

QJsonObject candidate(const QString& value, const QJsonObject& where, const char* extra = "{}")
{
    QJsonObject result = object(extra);
    result.insert(QStringLiteral("value"), value);
    result.insert(QStringLiteral("status"), result.value(QStringLiteral("status")).toString(QStringLiteral("found")));
    result.insert(QStringLiteral("provenance"), QJsonArray{where});
    return result;
}

} // namespace

void TestSocialWalk::credibility_data()
{
    QTest::addColumn<QByteArray>("candidate");
    QTest::addColumn<QString>("target"); // a profile URL
    QTest::addColumn<bool>("credible");
    const QString tiktok = QStringLiteral("https://tiktok.test/@some.user");
    QTest::newRow("tt") << QByteArray(R"({"user":{"id":"681","uniqueId":"Some.User","nickname":"n"}})") << tiktok
                        << true;
    QTest::newRow("tt other user") << QByteArray(R"({"user":{"id":"681","uniqueId":"Other.User","nickname":"n"}})")
                                   << tiktok << false;
    QTest::newRow("tt id 0123") << QByteArray(R"({"user":{"id":"0123","uniqueId":"Some.User","nickname":"n"}})")
                                << tiktok << false;
    QTest::newRow("tt id number") << QByteArray(R"({"user":{"id":681,"uniqueId":"Some.User","nickname":"n"}})")
                                  << tiktok << false;
    QTest::newRow("tt no nickname") << QByteArray(R"({"user":{"id":"681","uniqueId":"Some.User"}})") << tiktok << false;
    QTest::newRow("tt no user") << QByteArray(R"({"id":"681","uniqueId":"Some.User","nickname":"n"})") << tiktok
                                << false;

    const QString instagram = QStringLiteral("https://instagram.test/some_user");
    QTest::newRow("ig") << QByteArray(R"({"pk":"123","id":"123","username":"Some_User","full_name":"S"})") << instagram
                        << true;
    QTest::newRow("ig ids disagree") << QByteArray(R"({"pk":"123","id":"124","username":"Some_User","full_name":"S"})")
                                     << instagram << false;
    QTest::newRow("ig pk number") << QByteArray(R"({"pk":123,"username":"Some_User","full_name":"S"})") << instagram
                                  << false;
    QTest::newRow("ig id null") << QByteArray(R"({"pk":"5","id":null,"username":"Some_User","full_name":"S"})")
                                << instagram << true;
    QTest::newRow("ig empty username") << QByteArray(R"({"pk":"5","username":"","full_name":"S"})") << instagram
                                       << false;
    QTest::newRow("ig other username") << QByteArray(R"({"pk":"5","username":"other_user","full_name":"S"})")
                                       << instagram << false;
    QTest::newRow("ig full_name null") << QByteArray(R"({"pk":"5","username":"Some_User","full_name":null})")
                                       << instagram << false;
    QTest::newRow("ig no username") << QByteArray(R"({"pk":"5","full_name":"S"})") << instagram << false;

    const QString named = QStringLiteral("https://facebook.test/some.name");
    const QByteArray fb =
        R"({"id":"100","name":"N","username_for_profile":"Some.Name","url":"https://facebook.test/some.name"})";
    QTest::newRow("fb") << fb << named << true;
    QTest::newRow("fb without username") << QByteArray(
                                                R"({"id":"100","name":"N","url":"https://facebook.test/some.name"})")
                                         << named << true;
    QTest::newRow("fb url other name") << QByteArray(
                                              R"({"id":"100","name":"N","url":"https://facebook.test/other.name"})")
                                       << named << false;
    QTest::newRow("fb url post") << QByteArray(
                                        R"({"id":"100","name":"N","url":"https://facebook.test/some.name/posts/1"})")
                                 << named << false;
    QTest::newRow("fb no name") << QByteArray(R"({"id":"100","url":"https://facebook.test/some.name"})") << named
                                << false;
    QTest::newRow("fb no url") << QByteArray(R"({"id":"100","name":"N"})") << named << false;
    QTest::newRow("fb numeric url for named target")
        << QByteArray(R"({"id":"100","name":"N","url":"https://facebook.test/profile.php?id=100"})") << named << false;
    const QString numbered = QStringLiteral("https://facebook.test/profile.php?id=100");
    QTest::newRow("fb by number") << QByteArray(
                                         R"({"id":"100","name":"N","url":"https://facebook.test/profile.php?id=100"})")
                                  << numbered << true;
    QTest::newRow("fb by number other id")
        << QByteArray(R"({"id":"101","name":"N","url":"https://facebook.test/profile.php?id=101"})") << numbered
        << false;
    QTest::newRow("fb by number other url id")
        << QByteArray(R"({"id":"100","name":"N","url":"https://facebook.test/profile.php?id=101"})") << numbered
        << false;
}

void TestSocialWalk::credibility()
{
    QFETCH(QByteArray, candidate);
    QFETCH(QString, target);
    QFETCH(bool, credible);
    const QJsonObject classification = SocialPostMetadata::classifyUrl(target);
    QCOMPARE(classification.value(QStringLiteral("status")).toString(), QStringLiteral("profile"));
    QCOMPARE(SocialMetadata::credibleProfile(object(candidate), classification), credible);
}

void TestSocialWalk::nestedProfile()
{
    const QJsonArray below{"header_top_row", "profile_user", "name"};
    QVERIFY(SocialMetadata::nestedProfileAllowed(
        object(R"({"id":"100","header_top_row":{"profile_user":{"id":"100"}}})"), below));
    for (const char* nested : {R"("200")", "100", "null"})
        QVERIFY(!SocialMetadata::nestedProfileAllowed(
            object(QByteArray(R"({"id":"100","header_top_row":{"profile_user":{"id":)") + nested + "}}}"), below));
    QVERIFY(
        !SocialMetadata::nestedProfileAllowed(object(R"({"id":"100","header_top_row":{"profile_user":{}}})"), below));
    for (const QJsonArray& path :
         {QJsonArray{"header_top_row"}, QJsonArray{"profile_user", "header_top_row"}, QJsonArray{"name"}})
        QVERIFY(SocialMetadata::nestedProfileAllowed(QJsonObject(), path));
}

// Equal candidates merge their provenance; candidates that differ in
// "rawValue" stay apart; resolution gives found, conflict, unresolved or
// not found, copying the time members only from a single candidate.
void TestSocialWalk::resolution()
{
    const QJsonObject first{{QStringLiteral("kind"), QStringLiteral("script_json")},
                            {QStringLiteral("jsonPath"), QJsonArray{"a"}}};
    const QJsonObject second{{QStringLiteral("kind"), QStringLiteral("script_json")},
                             {QStringLiteral("jsonPath"), QJsonArray{"b"}}};
    QJsonObject map;
    SocialMetadata::addCandidate(map, QStringLiteral("postText"), candidate(QStringLiteral("x"), first));
    SocialMetadata::addCandidate(map, QStringLiteral("postText"), candidate(QStringLiteral("x"), second));
    SocialMetadata::addCandidate(map, QStringLiteral("postText"), candidate(QStringLiteral("x"), first));
    SocialMetadata::addCandidate(map, QStringLiteral("postText"), QJsonObject());
    QCOMPARE(map.value(QStringLiteral("postText")).toArray().size(), 1);
    const QJsonObject merged = SocialMetadata::resolveField(map.value(QStringLiteral("postText")).toArray());
    QCOMPARE(merged.value(QStringLiteral("status")).toString(), QStringLiteral("found"));
    QCOMPARE(merged.value(QStringLiteral("provenance")).toArray(), (QJsonArray{first, second}));

    const char* unix =
        R"({"rawValue":"1700000000","unit":"unixSeconds","precision":"second","utc":"2023-11-14T22:13:20.000Z"})";
    const char* iso =
        R"({"rawValue":"2023-11-14T22:13:20Z","unit":"iso8601","precision":"second","utc":"2023-11-14T22:13:20.000Z"})";
    QJsonObject times;
    SocialMetadata::addCandidate(times, QStringLiteral("publishedAt"),
                                 candidate(QStringLiteral("2023-11-14T22:13:20.000Z"), first, unix));
    const QJsonObject single = SocialMetadata::resolveField(times.value(QStringLiteral("publishedAt")).toArray());
    QCOMPARE(single.value(QStringLiteral("rawValue")).toString(), QStringLiteral("1700000000"));
    QCOMPARE(single.value(QStringLiteral("unit")).toString(), QStringLiteral("unixSeconds"));
    SocialMetadata::addCandidate(times, QStringLiteral("publishedAt"),
                                 candidate(QStringLiteral("2023-11-14T22:13:20.000Z"), second, iso));
    const QJsonArray two = times.value(QStringLiteral("publishedAt")).toArray();
    QCOMPARE(two.size(), 2);
    const QJsonObject same = SocialMetadata::resolveField(two);
    QCOMPARE(same.value(QStringLiteral("status")).toString(), QStringLiteral("found"));
    QCOMPARE(same.value(QStringLiteral("value")).toString(), QStringLiteral("2023-11-14T22:13:20.000Z"));
    QVERIFY(!same.contains(QStringLiteral("rawValue")));
    QCOMPARE(same.value(QStringLiteral("candidates")).toArray(), two);

    const QJsonObject unresolved = candidate(QString(), second, R"({"status":"unresolved","rawValue":"soon"})");
    QCOMPARE(
        SocialMetadata::resolveField(QJsonArray{two.first(), unresolved}).value(QStringLiteral("status")).toString(),
        QStringLiteral("conflict"));
    const QJsonObject onlyUnresolved = SocialMetadata::resolveField(QJsonArray{unresolved});
    QCOMPARE(onlyUnresolved.value(QStringLiteral("status")).toString(), QStringLiteral("unresolved"));
    QCOMPARE(onlyUnresolved.value(QStringLiteral("value")).toString(), QString());
    QCOMPARE(SocialMetadata::resolveField(
                 QJsonArray{candidate(QStringLiteral("123"), first), candidate(QStringLiteral("0123"), second)})
                 .value(QStringLiteral("status"))
                 .toString(),
             QStringLiteral("conflict"));
    QCOMPARE(SocialMetadata::resolveField(QJsonArray()),
             object(R"({"status":"not_found","value":"","provenance":[]})"));
}

void TestSocialWalk::provenanceEntries()
{
    const QJsonObject snapshot{{QStringLiteral("snapshotFile"), QStringLiteral("../outside.json")}};
    QJsonObject captured =
        object(R"({"id":"","sourceKind":"captured_response","sourceUrl":"https://www.tiktok.test/api/x?a=1#f",)"
               R"("capturedAtUtc":"2026-01-01T01:00:00+01:00","segmentIndex":2,"segmentByteOffset":40})");
    captured.insert(QStringLiteral("id"), QString(300, QLatin1Char('r')));
    const QJsonObject entry =
        SocialMetadata::provenance(snapshot, 4, captured, QStringLiteral("tt"), QJsonArray{"a", 0});
    QCOMPARE(entry.value(QStringLiteral("kind")).toString(), QStringLiteral("captured_response_json"));
    QCOMPARE(entry.value(QStringLiteral("sourceUrl")).toString(), QStringLiteral("https://www.tiktok.test/api/x"));
    QCOMPARE(entry.value(QStringLiteral("capturedAtUtc")).toString(), QStringLiteral("2026-01-01T00:00:00.000Z"));
    QCOMPARE(entry.value(QStringLiteral("scriptId")).toString().size(), 300);
    QCOMPARE(entry.value(QStringLiteral("segmentByteOffset")).toInt(), 40);
    QCOMPARE(entry.value(QStringLiteral("scriptIndex")).toInt(), 4);
    QVERIFY(!entry.contains(QStringLiteral("snapshotFile")));

    QJsonObject page{{QStringLiteral("id"), QString(300, QLatin1Char('p'))},
                     {QStringLiteral("sourceUrl"), QStringLiteral("https://www.tiktok.test/")}};
    const QJsonObject script =
        SocialMetadata::provenance(QJsonObject{{QStringLiteral("snapshotFile"), QStringLiteral("s/a.json")}}, 0, page,
                                   QStringLiteral("tt"), QJsonArray());
    QCOMPARE(script.keys(), (QStringList{"adapter", "jsonPath", "kind", "scriptIndex", "snapshotFile"}));
    QCOMPARE(script.value(QStringLiteral("kind")).toString(), QStringLiteral("script_json"));
}

// Field gathering at a matched object: fallback suppression, media
// information skipped, identity evidence kept once, profile user names
// lower-cased.
void TestSocialWalk::fields()
{
    SocialMetadata::Extraction post = record(QStringLiteral("https://instagram.test/p/Cx1/"), "[]");
    const QJsonArray rules = array(R"([
        {"name":"authorId","path":["owner","id"],"format":"id","fallbackUnless":["owner","pk"]},
        {"name":"videoId","path":["video_id"],"format":"stringId"},
        {"name":"postId","path":["pk"],"format":"instagramMediaId"},
        {"name":"username","path":["user"],"format":"text"}])");
    QJsonObject map;
    for (int i = 0; i < 2; ++i)
        SocialMetadata::collectFields(
            object(R"({"owner":{"id":"7","pk":"9"},"video_id":"v","pk":"3141_17","user":"Some_User"})"),
            QJsonArray{"m"}, rules, 0, PageSource, QStringLiteral("ig"), map, post, true);
    QCOMPARE(map.keys(), QStringList{QStringLiteral("username")});
    QCOMPARE(
        map.value(QStringLiteral("username")).toArray().first().toObject().value(QStringLiteral("value")).toString(),
        QStringLiteral("Some_User"));
    QCOMPARE(post.identityEvidence.size(), 1);
    const QJsonObject evidence = post.identityEvidence.first().toObject();
    QCOMPARE(evidence.value(QStringLiteral("interpretation")).toString(),
             QStringLiteral("composite_not_numeric_media_id"));
    QCOMPARE(evidence.value(QStringLiteral("rawValue")).toString(), QStringLiteral("3141_17"));
    QCOMPARE(post.candidateCount, 2);

    for (const char* guard : {"", R"(,"pk":"0")", R"(,"pk":"-3")", R"(,"pk":"x")"}) {
        QJsonObject fallback;
        SocialMetadata::collectFields(object(QByteArray(R"({"owner":{"id":"7")") + guard + "}}"), QJsonArray(), rules,
                                      0, PageSource, QStringLiteral("ig"), fallback, post, true);
        QVERIFY2(fallback.contains(QStringLiteral("authorId")), guard);
    }

    SocialMetadata::Extraction profile = record(QStringLiteral("https://instagram.test/some_user"), "[]");
    QJsonObject lowered;
    SocialMetadata::collectFields(object(R"({"user":"Some_User"})"), QJsonArray(), rules, 0, PageSource,
                                  QStringLiteral("igp"), lowered, profile, true);
    QCOMPARE(lowered.value(QStringLiteral("username"))
                 .toArray()
                 .first()
                 .toObject()
                 .value(QStringLiteral("value"))
                 .toString(),
             QStringLiteral("some_user"));
}

// 70 reaction identities keep 64 items and count 6 omitted observations
// (repeats of a dropped identity count again); kept identities still
// gather; a media collection yields nothing; refused identities are skipped.
void TestSocialWalk::collections()
{
    QJsonArray edges;
    for (int i = 0; i < 70; ++i)
        edges.append(QJsonObject{{"id", QString::number(1000 + i)}, {"n", i}});
    edges.append(QJsonObject{{"id", "1069"}, {"n", 1}});
    edges.append(QJsonObject{{"id", "1000"}, {"n", 99}});
    for (const QJsonValue& refused : {QJsonValue(5), QJsonValue(QStringLiteral("-1")),
                                      QJsonValue(QStringLiteral("0000")), QJsonValue(QStringLiteral("a b"))})
        edges.append(QJsonObject{{"id", refused}, {"n", 1}});
    const QJsonObject adapter = object(R"({"name":"fb","collections":[
        {"name":"media","path":["r","*"],"identityPath":["id"],"fields":[{"name":"mediaId","path":["id"],"format":"stringId"}]},
        {"name":"reactions","path":["r","*"],"identityPath":["id"],"fields":[{"name":"count","path":["n"],"format":"unsignedInteger"}]}]})");
    SocialMetadata::Extraction post = record(QStringLiteral("https://facebook.test/page/posts/1"), "[]");
    SocialMetadata::collectCollections(QJsonObject{{"r", edges}}, QJsonArray{"node"}, adapter, 2, PageSource, post);
    QCOMPARE(post.collections.keys(), QStringList{QStringLiteral("reactions")});
    const QJsonArray items = post.collections.value(QStringLiteral("reactions")).toArray();
    QCOMPARE(items.size(), 64);
    QVERIFY(post.collectionLimit);
    QCOMPARE(post.omittedObservations, (QJsonObject{{"reactions", 7}}));
    const QJsonObject firstItem = items.first().toObject();
    QCOMPARE(firstItem.value(QStringLiteral("identity")).toString(), QStringLiteral("1000"));
    QCOMPARE(firstItem.value(QStringLiteral("fields")).toObject().value(QStringLiteral("count")).toArray().size(), 2);
    const QJsonObject where = firstItem.value(QStringLiteral("fields"))
                                  .toObject()
                                  .value(QStringLiteral("count"))
                                  .toArray()
                                  .first()
                                  .toObject()
                                  .value(QStringLiteral("provenance"))
                                  .toArray()
                                  .first()
                                  .toObject();
    QCOMPARE(where.value(QStringLiteral("jsonPath")).toArray(), (QJsonArray{"node", "r", 0, "n"}));
    QCOMPARE(where.value(QStringLiteral("adapter")).toString(), QStringLiteral("fb"));
}

void TestSocialWalk::walk_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("adapters");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("matches");
    QTest::addColumn<QByteArray>("identityPaths"); // of the first match

    const QByteArray profileAdapter =
        R"([{"name":"igp","platform":"instagram","targetType":"profile","locations":[["data","user"]],)"
        R"("identities":[{"path":["pk"],"kind":"profileId"},{"path":["username"],"kind":"username"}],"guards":[],"fields":[]}])";
    const QByteArray profileData = R"({"data":{"user":{"pk":"5","username":"Some_User","full_name":"S"}}})";
    QTest::newRow("profile adapter on profile") << "https://instagram.test/some_user" << profileAdapter << profileData
                                                << 1 << QByteArray(R"([["data","user","username"]])");
    QTest::newRow("profile adapter on post")
        << "https://instagram.test/p/Cx1" << profileAdapter << profileData << 0 << QByteArray();
    QTest::newRow("profile elsewhere")
        << "https://instagram.test/some_user" << profileAdapter
        << QByteArray(R"({"x":{"data":{"user":{"pk":"5","username":"Some_User","full_name":"S"}}}})") << 0
        << QByteArray();
    const QByteArray postAdapter =
        R"([{"name":"igx","platform":"instagram","identities":[{"path":["code"],"kind":"shortcode"}],"guards":[],"fields":[]}])";
    QTest::newRow("post adapter on profile")
        << "https://instagram.test/some_user" << postAdapter
        << QByteArray(R"({"code":"some_user","username":"some_user"})") << 0 << QByteArray();
    QTest::newRow("post adapter on other platform")
        << "https://tiktok.test/@a/video/1" << postAdapter << QByteArray(R"({"code":"1"})") << 0 << QByteArray();

    const QByteArray oneOf =
        R"([{"name":"tt","platform":"tiktok","identities":[{"path":["id"],"kind":"id"}],)"
        R"("guards":[{"path":["@type"],"op":"oneOf","value":["Video","VideoObject"]}],"fields":[]}])";
    QTest::newRow("oneOf array element") << "https://tiktok.test/@a/video/123" << oneOf
                                         << QByteArray(R"({"@type":["Thing","VideoObject"],"id":123})") << 1
                                         << QByteArray(R"([["id"]])");
    QTest::newRow("oneOf none listed") << "https://tiktok.test/@a/video/123" << oneOf
                                       << QByteArray(R"({"@type":["Thing"],"id":"123"})") << 0 << QByteArray();
    QTest::newRow("number 123.5") << "https://tiktok.test/@a/video/123" << oneOf
                                  << QByteArray(R"({"@type":"Video","id":123.5})") << 0 << QByteArray();
    QTest::newRow("nested in arrays") << "https://tiktok.test/@a/video/123" << oneOf
                                      << QByteArray(R"([[{"@type":"Video","id":"123"}],{"@type":"Video","id":"123"}])")
                                      << 2 << QByteArray(R"([[0,0,"id"]])");
    const QByteArray permalink =
        R"([{"name":"fb","platform":"facebook","identities":[{"path":["url"],"kind":"permalink"},{"path":["post_id"],"kind":"id"}],)"
        R"("guards":[{"path":["__typename"],"op":"equals","value":"Story"}],"fields":[]}])";
    QTest::newRow("permalink and id")
        << "https://facebook.test/page/posts/77" << permalink
        << QByteArray(R"({"s":{"__typename":"Story","url":"https://www.facebook.test/other/posts/77","post_id":77}})")
        << 1 << QByteArray(R"([["s","url"],["s","post_id"]])");
    QTest::newRow("guard fails") << "https://facebook.test/page/posts/77" << permalink
                                 << QByteArray(R"({"__typename":"Video","post_id":"77"})") << 0 << QByteArray();
    const QByteArray items =
        R"([{"name":"tti","platform":"tiktok","locations":[["itemList","*"]],"identities":[{"path":["id"],"kind":"id"}],)"
        R"("guards":[{"path":["author"],"op":"object"},{"path":["video"],"op":"object"}],"fields":[]}])";
    QTest::newRow("item id number") << "https://tiktok.test/@a/video/9" << items
                                    << QByteArray(R"({"itemList":[{"id":9,"author":{},"video":{}}]})") << 0
                                    << QByteArray();
    QTest::newRow("item id text") << "https://tiktok.test/@a/video/9" << items
                                  << QByteArray(R"({"itemList":[{"id":"9","author":{},"video":{}}]})") << 1
                                  << QByteArray(R"([["itemList",0,"id"]])");
}

void TestSocialWalk::walk()
{
    QFETCH(QString, url);
    QFETCH(QByteArray, adapters);
    QFETCH(QByteArray, data);
    QFETCH(int, matches);
    QFETCH(QByteArray, identityPaths);
    SocialMetadata::Extraction extraction = record(url, adapters);
    SocialMetadata::visit(QJsonDocument::fromJson(data).isArray() ? QJsonValue(array(data)) : QJsonValue(object(data)),
                          QJsonArray(), 1, PageSource, extraction);
    QCOMPARE(extraction.matchCount, matches);
    QCOMPARE(extraction.matchedSources.size(), matches);
    if (matches > 0) {
        const QJsonObject first = extraction.matchedSources.first().toObject();
        QCOMPARE(first.value(QStringLiteral("identityPaths")).toArray(), array(identityPaths));
        QCOMPARE(first.value(QStringLiteral("scriptIndex")).toInt(), 1);
    }
}

// The 257th match raises the candidate limit and stops the walk; a key of
// 257 characters is skipped while its siblings are walked.
void TestSocialWalk::walkLimits()
{
    const QByteArray adapter = R"([{"name":"tt","platform":"tiktok","identities":[{"path":["id"],"kind":"id"}],)"
                               R"("guards":[{"path":["@type"],"op":"equals","value":"Video"}],"fields":[]}])";
    QJsonArray many;
    for (int i = 0; i < 300; ++i)
        many.append(QJsonObject{{"@type", "Video"}, {"id", "5"}});
    SocialMetadata::Extraction extraction = record(QStringLiteral("https://tiktok.test/@a/video/5"), adapter);
    SocialMetadata::visit(many, QJsonArray(), 0, PageSource, extraction);
    QVERIFY(extraction.candidateLimit);
    QCOMPARE(extraction.matchCount, 257);
    QCOMPARE(extraction.matchedSources.size(), 256);

    SocialMetadata::Extraction keys = record(QStringLiteral("https://tiktok.test/@a/video/5"), adapter);
    const QJsonObject match{{"@type", "Video"}, {"id", "5"}};
    SocialMetadata::visit(QJsonObject{{QString(257, QLatin1Char('k')), match},
                                      {QStringLiteral("ok"), match},
                                      {QStringLiteral("a\u0001"), match},
                                      {QString(), match}},
                          QJsonArray(), 0, PageSource, keys);
    QVERIFY(keys.sourcePathLimit);
    QVERIFY(!keys.candidateLimit);
    QCOMPARE(keys.matchCount, 2);
}

#endif

QTEST_GUILESS_MAIN(TestSocialWalk)
#include "tst_social_walk.moc"
