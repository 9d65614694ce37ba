// Whole extractions: the fixture rule set over fixture snapshots of a post, a
// profile and a share link per platform, each found value followed back into
// the snapshot's script text with jq, the result's form checked against
// jq -S -c, and the driver's refusals, conflicts and limits.

#include "forensics/social/SocialPostMetadata.h"
#include "tests/forensics/social/SocialJsonText.h"
#include "tests/support/TestSupport.h"

#include <QJsonDocument>
#include <QTest>

#include <thread>
#include <vector>

class TestSocialExtraction : public QObject
{
    Q_OBJECT

private slots:
    void fixtures_data();
    void fixtures();
    void fixtureDetails();
    void refusals();
    void driver_data();
    void driver();
    void driverDetails();
    void candidateLimit();
    void concurrent();
};

// moc of Qt 6.4 misreads "//" inside raw string literals: it need not see the definitions.
#ifndef Q_MOC_RUN

namespace {

using SocialJsonText::object;

QJsonObject fixtureRules()
{
    return object(TestSupport::readBytes(TestSupport::fixture(QStringLiteral("social/rules.json"))));
}

QJsonObject fixtureSnapshot(const QString& name)
{
    return object(TestSupport::readBytes(TestSupport::fixture(QStringLiteral("social/snapshot-%1.json").arg(name))));
}

QByteArray compact(const QJsonObject& value)
{
    return QJsonDocument(value).toJson(QJsonDocument::Compact);
}

QStringList codes(const QJsonObject& result)
{
    QStringList all;
    for (const QJsonValue& entry : result.value(QStringLiteral("diagnostics")).toArray())
        all.append(entry.toObject().value(QStringLiteral("code")).toString());
    return all;
}

QString field(const QJsonObject& result, const char* name, const char* member = "value")
{
    return result.value(QStringLiteral("fields"))
        .toObject()
        .value(QLatin1String(name))
        .toObject()
        .value(QLatin1String(member))
        .toString();
}

// The members every result carries, and its field records: 27 for a profile
// document, 36 for any other.
void verifyAlways(const QJsonObject& result, bool profile)
{
    for (const char* member :
         {"schemaVersion", "status", "documentUrl", "observedAtUtc", "ruleVersion", "target", "fields", "diagnostics"})
        QVERIFY2(result.contains(QLatin1String(member)), member);
    QCOMPARE(result.value(QStringLiteral("schemaVersion")).toInt(), 1);
    const QJsonObject fields = result.value(QStringLiteral("fields")).toObject();
    QCOMPARE(fields.size(), profile ? 27 : 36);
    QCOMPARE(fields.contains(QStringLiteral("profileBiography")), profile);
    QVERIFY(!fields.contains(QStringLiteral("videoId")));
    for (const QJsonValue& record : fields)
        QVERIFY(record.toObject().contains(QStringLiteral("provenance")));
}

// The snapshot with members replaced.
QJsonObject changed(QJsonObject snapshot, const QJsonObject& members)
{
    for (auto it = members.constBegin(); it != members.constEnd(); ++it)
        snapshot.insert(it.key(), it.value());
    return snapshot;
}

QJsonObject pageScript(const QByteArray& text)
{
    return QJsonObject{{"id", "s"}, {"type", "application/json"}, {"text", QString::fromUtf8(text)}};
}

} // namespace

void TestSocialExtraction::fixtures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("source");    // of the target
    QTest::addColumn<QByteArray>("values"); // found field values

    const QByteArray facebookPost =
        R"({"postId":"1234567890","postText":"Hello from the page","publishedAt":"2023-11-14T22:13:20.000Z",)"
        R"("authorId":"42","reactionCount":"7"})";
    QTest::newRow("facebook post") << "facebook-post"
                                   << "matched"
                                   << "url" << facebookPost;
    QTest::newRow("facebook share") << "facebook-share"
                                    << "matched"
                                    << "canonicalUrl" << facebookPost;
    QTest::newRow("facebook profile") << "facebook-profile"
                                      << "matched"
                                      << "url"
                                      << QByteArray(
                                             R"({"profileId":"100","displayName":"Some Name","username":"some.name",)"
                                             R"("profileUrl":"https://www.facebook.test/some.name"})");
    const QByteArray instagramPost =
        R"({"postShortcode":"Cx1y2Z","postId":"3141592653","username":"Some_User","likeCount":"12",)"
        R"("publishedAt":"2023-11-14T22:13:20.000Z"})";
    QTest::newRow("instagram post") << "instagram-post"
                                    << "matched"
                                    << "url" << instagramPost;
    QTest::newRow("instagram share") << "instagram-share"
                                     << "matched"
                                     << "ogUrl" << instagramPost;
    QTest::newRow("instagram profile") << "instagram-profile"
                                       << "matched"
                                       << "url"
                                       << QByteArray(
                                              R"({"username":"some_user","profileId":"123","profileBiography":"Notes",)"
                                              R"("profileFollowerCount":"5"})");
    const QByteArray tiktokPost =
        R"({"postId":"987","postText":"Clip","publishedAt":"2023-11-14T22:13:20.000Z","username":"Some.User",)"
        R"("viewCount":"99"})";
    QTest::newRow("tiktok post") << "tiktok-post"
                                 << "matched"
                                 << "url"
                                 << QByteArray(R"({"postId":"987","postText":"Clip","username":"Some.User",)"
                                               R"("viewCount":"99","likeCount":"3"})");
    QTest::newRow("tiktok share") << "tiktok-share"
                                  << "matched"
                                  << "canonicalUrl" << tiktokPost;
    QTest::newRow("tiktok profile") << "tiktok-profile"
                                    << "matched"
                                    << "url"
                                    << QByteArray(
                                           R"({"username":"some.user","profileId":"681","profileFollowerCount":"10"})");
}

// Status and values as expected; every found value, followed from its
// provenance into the script text with jq, is the raw value seen; the
// written result is what jq -S -c makes of it.
void TestSocialExtraction::fixtures()
{
    QFETCH(QString, name);
    QFETCH(QString, status);
    QFETCH(QString, source);
    QFETCH(QByteArray, values);
    const QJsonObject snapshot = fixtureSnapshot(name);
    QVERIFY(!snapshot.isEmpty());
    const QJsonObject result = SocialPostMetadata::extractSnapshot(fixtureRules(), compact(snapshot));
    const bool profile = name.endsWith(QLatin1String("profile"));
    verifyAlways(result, profile);
    QVERIFY2(result.value(QStringLiteral("status")).toString() == status, compact(result).left(2000));
    QCOMPARE(result.value(QStringLiteral("sourceStatus")).toString(), QStringLiteral("complete"));
    QCOMPARE(codes(result), QStringList());
    QCOMPARE(result.value(QStringLiteral("ruleVersion")).toString(), QStringLiteral("1.2.0.0"));
    QCOMPARE(result.value(QStringLiteral("observedAtUtc")).toString(), QStringLiteral("2026-12-19T09:00:00.000Z"));
    const QJsonObject target = result.value(QStringLiteral("target")).toObject();
    QCOMPARE(target.value(QStringLiteral("source")).toString(), source);
    const QJsonObject documentSource = target.value(QStringLiteral("provenance")).toArray().first().toObject();
    QCOMPARE(documentSource.value(QStringLiteral("snapshotProperty")).toString(), source);
    QCOMPARE(documentSource.value(QStringLiteral("snapshotFile")).toString(),
             QStringLiteral("social-metadata/left.json"));
    QVERIFY(!result.value(QStringLiteral("matchedSources")).toArray().isEmpty());

    const QJsonObject wanted = object(values);
    const QJsonObject fields = result.value(QStringLiteral("fields")).toObject();
    for (auto it = wanted.constBegin(); it != wanted.constEnd(); ++it) {
        const QJsonObject record = fields.value(it.key()).toObject();
        QVERIFY2(record.value(QStringLiteral("status")).toString() == QLatin1String("found"), qPrintable(it.key()));
        QCOMPARE(record.value(QStringLiteral("value")), it.value());
    }

    const QJsonArray scripts = snapshot.value(QStringLiteral("scripts")).toArray();
    int followed = 0;
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
        const QJsonObject record = it.value().toObject();
        if (record.value(QStringLiteral("status")).toString() != QLatin1String("found"))
            continue;
        for (const QJsonValue& entry : record.value(QStringLiteral("provenance")).toArray()) {
            const QJsonObject where = entry.toObject();
            if (where.value(QStringLiteral("kind")).toString() == QLatin1String("url"))
                continue;
            const QByteArray text = scripts.at(where.value(QStringLiteral("scriptIndex")).toInt())
                                        .toObject()
                                        .value(QStringLiteral("text"))
                                        .toString()
                                        .toUtf8();
            const QByteArray path =
                QJsonDocument(where.value(QStringLiteral("jsonPath")).toArray()).toJson(QJsonDocument::Compact);
            int exitCode = -1;
            const QByteArray raw = TestSupport::runWithInput(
                QStringLiteral("jq"),
                {QStringLiteral("-n"), QStringLiteral("-c"), QStringLiteral("--argjson"), QStringLiteral("p"),
                 QString::fromUtf8(path), QStringLiteral("input | getpath($p) | tostring")},
                text.mid(where.value(QStringLiteral("segmentByteOffset")).toInteger()), &exitCode);
            QCOMPARE(exitCode, 0);
            const QString seen = QJsonDocument::fromJson("[" + raw + "]").array().first().toString();
            const QString value = record.value(QStringLiteral("value")).toString();
            QVERIFY2(seen == value || seen.toLower() == value ||
                         seen == record.value(QStringLiteral("rawValue")).toString() ||
                         record.value(QStringLiteral("candidates"))
                                 .toArray()
                                 .first()
                                 .toObject()
                                 .value(QStringLiteral("rawValue"))
                                 .toString() == seen,
                     qPrintable(it.key() + QLatin1String(": ") + seen + QLatin1String(" / ") + value));
            ++followed;
        }
    }
    QVERIFY(followed >= 3);

    int exitCode = -1;
    const QByteArray sorted = TestSupport::runWithInput(
        QStringLiteral("jq"), {QStringLiteral("-S"), QStringLiteral("-c"), QStringLiteral(".")}, compact(result),
        &exitCode);
    QCOMPARE(exitCode, 0);
    QCOMPARE(sorted.trimmed(), compact(result));
}

// What each fixture adds beyond field values: collections, evidence and
// provenance of captured responses.
void TestSocialExtraction::fixtureDetails()
{
    const QJsonObject rules = fixtureRules();
    const QJsonObject facebook = SocialPostMetadata::extract(rules, fixtureSnapshot(QStringLiteral("facebook-post")));
    const QJsonArray reactions =
        facebook.value(QStringLiteral("collections")).toObject().value(QStringLiteral("reactions")).toArray();
    QCOMPARE(reactions.size(), 2);
    QCOMPARE(reactions.first().toObject().value(QStringLiteral("identity")).toString(),
             QStringLiteral("1635855486666999"));
    QCOMPARE(reactions.first()
                 .toObject()
                 .value(QStringLiteral("fields"))
                 .toObject()
                 .value(QStringLiteral("count"))
                 .toObject()
                 .value(QStringLiteral("value"))
                 .toString(),
             QStringLiteral("5"));
    QCOMPARE(field(facebook, "publishedAt", "unit"), QStringLiteral("unixSeconds"));
    QCOMPARE(field(facebook, "publishedAt", "rawValue"), QStringLiteral("1700000000"));

    const QJsonObject profile = SocialPostMetadata::extract(rules, fixtureSnapshot(QStringLiteral("facebook-profile")));
    const QJsonArray details =
        profile.value(QStringLiteral("collections")).toObject().value(QStringLiteral("profileDetails")).toArray();
    QCOMPARE(details.size(), 1);
    QCOMPARE(details.first().toObject().value(QStringLiteral("identity")).toString(), QStringLiteral("work"));

    const QJsonObject instagram = SocialPostMetadata::extract(rules, fixtureSnapshot(QStringLiteral("instagram-post")));
    QVERIFY(!instagram.contains(QStringLiteral("collections")));
    const QJsonArray evidence = instagram.value(QStringLiteral("identityEvidence")).toArray();
    QCOMPARE(evidence.size(), 1);
    QCOMPARE(evidence.first().toObject().value(QStringLiteral("rawValue")).toString(), QStringLiteral("3141592653"));
    QVERIFY(!evidence.first().toObject().contains(QStringLiteral("interpretation")));
    // The shortcode seen in the URL and in the page is one candidate with both sources.
    QCOMPARE(instagram.value(QStringLiteral("fields"))
                 .toObject()
                 .value(QStringLiteral("postShortcode"))
                 .toObject()
                 .value(QStringLiteral("provenance"))
                 .toArray()
                 .size(),
             2);

    const QJsonObject tiktok = SocialPostMetadata::extract(rules, fixtureSnapshot(QStringLiteral("tiktok-post")));
    const QJsonObject likes = tiktok.value(QStringLiteral("fields"))
                                  .toObject()
                                  .value(QStringLiteral("likeCount"))
                                  .toObject()
                                  .value(QStringLiteral("provenance"))
                                  .toArray()
                                  .first()
                                  .toObject();
    QCOMPARE(likes.value(QStringLiteral("kind")).toString(), QStringLiteral("captured_response_json"));
    QCOMPARE(likes.value(QStringLiteral("sourceUrl")).toString(),
             QStringLiteral("https://www.tiktok.test/api/item_list/"));
    QCOMPARE(likes.value(QStringLiteral("capturedAtUtc")).toString(), QStringLiteral("2026-12-19T09:00:01.250Z"));
    QCOMPARE(likes.value(QStringLiteral("segmentIndex")).toInt(), 0);
    QCOMPARE(likes.value(QStringLiteral("jsonPath")).toArray(), (QJsonArray{"itemList", 0, "stats", "diggCount"}));
    QCOMPARE(tiktok.value(QStringLiteral("matchedSources")).toArray().size(), 2);
}

// Refused inputs: the result keeps every member marked always, with the
// field records of the document kind that was known then.
void TestSocialExtraction::refusals()
{
    const QJsonObject rules = fixtureRules();
    const QByteArray post = compact(fixtureSnapshot(QStringLiteral("facebook-post")));
    const QByteArray profile = compact(fixtureSnapshot(QStringLiteral("instagram-profile")));

    const QJsonObject badRules = SocialPostMetadata::extractSnapshot(QJsonObject{{"schemaVersion", 1}}, profile);
    verifyAlways(badRules, true);
    QCOMPARE(badRules.value(QStringLiteral("status")).toString(), QStringLiteral("invalid_rules"));
    QCOMPARE(codes(badRules), QStringList{QStringLiteral("rules_invalid")});
    QCOMPARE(badRules.value(QStringLiteral("ruleVersion")).toString(), QString());
    QCOMPARE(badRules.value(QStringLiteral("platform")).toString(), QString());
    QCOMPARE(badRules.value(QStringLiteral("target")).toObject(), QJsonObject());
    QCOMPARE(field(badRules, "username", "status"), QStringLiteral("not_found"));

    // Rules beyond their bounds are refused at extraction too.
    QJsonObject deepRules = rules;
    QJsonValue deep = QJsonArray();
    for (int i = 0; i < 25; ++i)
        deep = QJsonArray{deep};
    deepRules.insert(QStringLiteral("adapters"), QJsonArray{deep});
    QCOMPARE(codes(SocialPostMetadata::extractSnapshot(deepRules, post)), QStringList{QStringLiteral("rules_invalid")});

    const QList<std::pair<QByteArray, QString>> bytes{
        {QByteArray(8388609, ' '), QStringLiteral("snapshot_too_large")},
        {QByteArray(65, '[') + QByteArray(65, ']'), QStringLiteral("snapshot_too_deep")},
        {QByteArray("[]"), QStringLiteral("snapshot_malformed")},
        {QByteArray("{\"url\":"), QStringLiteral("snapshot_malformed")},
        {profile.left(profile.size() - 1), QStringLiteral("snapshot_malformed")},
    };
    for (const auto& [input, code] : bytes) {
        const QJsonObject result = SocialPostMetadata::extractSnapshot(rules, input);
        verifyAlways(result, false);
        QCOMPARE(result.value(QStringLiteral("status")).toString(), QStringLiteral("invalid_snapshot"));
        QCOMPARE(codes(result), QStringList{code});
    }

    QJsonArray scripts;
    for (int i = 0; i < 129; ++i)
        scripts.append(pageScript("{}"));
    const QJsonObject tooMany = SocialPostMetadata::extract(
        rules, changed(fixtureSnapshot(QStringLiteral("facebook-post")), {{"scripts", scripts}}));
    verifyAlways(tooMany, false);
    QCOMPARE(tooMany.value(QStringLiteral("status")).toString(), QStringLiteral("invalid_snapshot"));
    QCOMPARE(codes(tooMany), QStringList{QStringLiteral("snapshot_shape")});
    QCOMPARE(tooMany.value(QStringLiteral("ruleVersion")).toString(), QStringLiteral("1.2.0.0"));
    for (const QJsonObject& shape : {QJsonObject{{"url", 5}}, QJsonObject{{"scripts", QJsonObject()}}})
        QCOMPARE(
            codes(SocialPostMetadata::extract(rules, changed(fixtureSnapshot(QStringLiteral("facebook-post")), shape))),
            QStringList{QStringLiteral("snapshot_shape")});

    const QJsonObject empty =
        SocialPostMetadata::extract(rules, changed(fixtureSnapshot(QStringLiteral("facebook-post")), {{"url", ""}}));
    QCOMPARE(empty.value(QStringLiteral("status")).toString(), QStringLiteral("unsupported"));
    QVERIFY(!empty.contains(QStringLiteral("platform")));
    QCOMPARE(codes(empty), (QStringList{QStringLiteral("unsupported_document_url")}));
}

void TestSocialExtraction::driver_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QJsonObject>("members"); // replaced in the fixture snapshot
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("sourceStatus");
    QTest::addColumn<QStringList>("codes");

    const QJsonArray noScripts;
    QTest::newRow("other post as canonical")
        << "facebook-post" << QJsonObject{{"canonicalUrl", "https://www.facebook.test/somepage/posts/555"}} << "matched"
        << "complete" << QStringList{"canonical_target_conflict"};
    QTest::newRow("canonical of other platform")
        << "facebook-post" << QJsonObject{{"ogUrl", "https://www.instagram.test/p/Cx1/"}} << "matched"
        << "complete" << QStringList{"canonical_platform_mismatch"};
    QTest::newRow("share canonicals disagree")
        << "facebook-share" << QJsonObject{{"ogUrl", "https://www.facebook.test/somepage/posts/555"}} << "conflict"
        << "" << QStringList{"canonical_target_conflict"};
    QTest::newRow("share without canonical") << "tiktok-share" << QJsonObject{{"canonicalUrl", ""}} << "unsupported"
                                             << "" << QStringList{"unsupported_document_url"};
    QTest::newRow("profile canonical of other profile")
        << "instagram-profile" << QJsonObject{{"canonicalUrl", "https://www.instagram.test/other_user/"}} << "matched"
        << "complete" << QStringList{"canonical_target_conflict"};
    QTest::newRow("inexact observation") << "facebook-post" << QJsonObject{{"observedAtUtc", "2026-12-19 09:00:00"}}
                                         << "matched"
                                         << "complete" << QStringList{"observed_time_not_exact"};
    QTest::newRow("dom") << "facebook-post" << QJsonObject{{"dom", QJsonArray{1}}} << "matched"
                         << "complete" << QStringList{"dom_fallback_not_enabled"};
    QTest::newRow("no scripts") << "tiktok-post" << QJsonObject{{"scripts", noScripts}} << "not_found"
                                << "complete" << QStringList();
    const QJsonObject tiktok = fixtureSnapshot(QStringLiteral("tiktok-post"));
    QJsonObject otherPlatform = tiktok.value(QStringLiteral("scripts")).toArray().at(1).toObject();
    otherPlatform.insert(QStringLiteral("sourceUrl"), QStringLiteral("https://www.instagram.test/api/"));
    QTest::newRow("response of other platform")
        << "tiktok-post"
        << QJsonObject{{"scripts", QJsonArray{tiktok.value(QStringLiteral("scripts")).toArray().at(0), otherPlatform}}}
        << "partial"
        << "partial" << QStringList{"captured_source_url_invalid"};
    QJsonObject inexact = tiktok.value(QStringLiteral("scripts")).toArray().at(1).toObject();
    inexact.insert(QStringLiteral("capturedAtUtc"), QStringLiteral("now"));
    QTest::newRow("response time inexact")
        << "tiktok-post" << QJsonObject{{"scripts", QJsonArray{inexact}}} << "partial"
        << "partial" << QStringList{"captured_time_not_exact"};
    QJsonObject notJson = inexact;
    notJson.insert(QStringLiteral("type"), QStringLiteral("text/html"));
    QJsonObject otherKind = pageScript("{}");
    otherKind.insert(QStringLiteral("sourceKind"), QStringLiteral("dom"));
    QJsonObject pageKind = pageScript("{}");
    pageKind.insert(QStringLiteral("sourceKind"), QStringLiteral("page_script"));
    QTest::newRow("entry shapes")
        << "tiktok-post"
        << QJsonObject{{"scripts", QJsonArray{QJsonObject{{"id", "x"}, {"text", "{}"}}, 5, notJson, otherKind, pageKind,
                                              pageScript("{\"a\":"), pageScript(QByteArray(2097153, ' '))}}}
        << "partial"
        << "partial" << QStringList{"script_shape",        "script_shape",      "script_source_shape",
                                    "script_source_shape", "segment_malformed", "script_limit"};
}

void TestSocialExtraction::driver()
{
    QFETCH(QString, fixture);
    QFETCH(QJsonObject, members);
    QFETCH(QString, status);
    QFETCH(QString, sourceStatus);
    QFETCH(QStringList, codes);
    const QJsonObject result = SocialPostMetadata::extract(fixtureRules(), changed(fixtureSnapshot(fixture), members));
    verifyAlways(result, fixture.endsWith(QLatin1String("profile")));
    QVERIFY2(result.value(QStringLiteral("status")).toString() == status, compact(result).left(3000));
    QCOMPARE(result.value(QStringLiteral("sourceStatus")).toString(), sourceStatus);
    QCOMPARE(::codes(result), codes);
}

void TestSocialExtraction::driverDetails()
{
    const QJsonObject rules = fixtureRules();
    const QJsonObject post = fixtureSnapshot(QStringLiteral("facebook-post"));
    const QJsonObject conflicting = SocialPostMetadata::extract(
        rules, changed(post, {{"canonicalUrl", "https://www.facebook.test/somepage/posts/555"}}));
    QCOMPARE(conflicting.value(QStringLiteral("target")).toObject().value(QStringLiteral("id")).toString(),
             QStringLiteral("1234567890"));
    QCOMPARE(conflicting.value(QStringLiteral("canonicalCandidates"))
                 .toArray()
                 .first()
                 .toObject()
                 .value(QStringLiteral("target"))
                 .toObject()
                 .value(QStringLiteral("id"))
                 .toString(),
             QStringLiteral("555"));

    const QJsonObject share = fixtureSnapshot(QStringLiteral("facebook-share"));
    const QJsonObject disagreeing =
        SocialPostMetadata::extract(rules, changed(share, {{"ogUrl", "https://www.facebook.test/somepage/posts/555"}}));
    QCOMPARE(disagreeing.value(QStringLiteral("targetCandidates")).toArray().size(), 2);
    QCOMPARE(disagreeing.value(QStringLiteral("platform")).toString(), QStringLiteral("facebook"));
    QCOMPARE(disagreeing.value(QStringLiteral("target")).toObject(), QJsonObject());
    const QJsonObject agreeing =
        SocialPostMetadata::extract(rules, changed(share, {{"ogUrl", "https://facebook.test/other/posts/1234567890"}}));
    QCOMPARE(agreeing.value(QStringLiteral("status")).toString(), QStringLiteral("matched"));
    QCOMPARE(agreeing.value(QStringLiteral("target")).toObject().value(QStringLiteral("source")).toString(),
             QStringLiteral("canonicalUrl"));

    // A post URL without scripts: its identity comes from the URL alone.
    const QJsonObject bare = SocialPostMetadata::extract(
        rules, changed(fixtureSnapshot(QStringLiteral("tiktok-post")), {{"scripts", QJsonArray()}}));
    QCOMPARE(field(bare, "postId"), QStringLiteral("987"));
    QCOMPARE(field(bare, "username"), QStringLiteral("Some.User"));
    const QJsonObject documentSource = bare.value(QStringLiteral("fields"))
                                           .toObject()
                                           .value(QStringLiteral("postId"))
                                           .toObject()
                                           .value(QStringLiteral("provenance"))
                                           .toArray()
                                           .first()
                                           .toObject();
    QCOMPARE(documentSource.value(QStringLiteral("kind")).toString(), QStringLiteral("url"));
    QCOMPARE(documentSource.value(QStringLiteral("snapshotProperty")).toString(), QStringLiteral("url"));
    QCOMPARE(bare.value(QStringLiteral("matchedSources")).toArray(), QJsonArray());
    QCOMPARE(bare.value(QStringLiteral("identityEvidence")).toArray(), QJsonArray());

    // Profile usernames that differ only in case name the same profile.
    const QJsonObject upper =
        SocialPostMetadata::extract(rules, changed(fixtureSnapshot(QStringLiteral("instagram-profile")),
                                                   {{"url", "https://www.instagram.test/SOME_USER"},
                                                    {"canonicalUrl", "https://instagram.test/some_user"}}));
    QCOMPARE(upper.value(QStringLiteral("status")).toString(), QStringLiteral("matched"));
    QCOMPARE(::codes(upper), QStringList());
    QCOMPARE(field(upper, "username"), QStringLiteral("some_user"));
}

// The 2,049th candidate drops its whole segment with "candidate_limit";
// what earlier segments found stays, and later segments are still walked.
void TestSocialExtraction::candidateLimit()
{
    QJsonObject rules = object(R"({"schemaVersion":1,"version":"1.0.0.0","adapters":[{"name":"tt","platform":"tiktok",
        "identities":[{"path":["id"],"kind":"id"}],"guards":[{"path":["@type"],"op":"equals","value":"Video"}],
        "fields":[{"name":"postText","path":["l","*"],"format":"text"}]}]})");
    QVERIFY(SocialPostMetadata::parseRules(compact(rules)));
    QJsonArray scripts;
    for (int s = 0; s < 17; ++s) {
        QJsonArray texts;
        for (int i = 0; i < 128; ++i)
            texts.append(QStringLiteral("t%1").arg(s * 128 + i));
        scripts.append(pageScript(compact(QJsonObject{{"@type", "Video"}, {"id", "5"}, {"l", texts}})));
    }
    scripts.append(pageScript(R"({"@type":"Video","id":"5"})"));
    const QJsonObject snapshot{
        {"url", "https://www.tiktok.test/@a/video/5"}, {"observedAtUtc", "2026-12-19T09:00:00Z"}, {"scripts", scripts}};
    const QJsonObject result = SocialPostMetadata::extractSnapshot(rules, compact(snapshot));
    QCOMPARE(result.value(QStringLiteral("diagnostics")).toArray(),
             (QJsonArray{QJsonObject{{"code", "candidate_limit"}, {"scriptIndex", 16}}}));
    QCOMPARE(result.value(QStringLiteral("sourceStatus")).toString(), QStringLiteral("partial"));
    QCOMPARE(result.value(QStringLiteral("matchedSources")).toArray().size(), 17);
    const QJsonObject text =
        result.value(QStringLiteral("fields")).toObject().value(QStringLiteral("postText")).toObject();
    QCOMPARE(text.value(QStringLiteral("candidates")).toArray().size(), 2048);
    QCOMPARE(text.value(QStringLiteral("status")).toString(), QStringLiteral("conflict"));
    QCOMPARE(result.value(QStringLiteral("status")).toString(), QStringLiteral("conflict"));
}

// Extractions and rule checks on several threads at once give what they give
// one by one.
void TestSocialExtraction::concurrent()
{
    const QJsonObject rules = fixtureRules();
    const QByteArray rulesBytes = compact(rules);
    QList<QByteArray> snapshots;
    QList<QJsonObject> expected;
    for (const char* name : {"facebook-post", "facebook-profile", "instagram-share", "tiktok-post", "tiktok-profile"}) {
        snapshots.append(compact(fixtureSnapshot(QLatin1String(name))));
        expected.append(SocialPostMetadata::extractSnapshot(rules, snapshots.last()));
    }
    std::vector<QList<QJsonObject>> results(6);
    // One byte each: the threads write their own at once (std::vector<bool>
    // packs them into shared words, where one write can undo another).
    std::vector<char> parsed(6, false);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < results.size(); ++t) {
        threads.emplace_back([&, t] {
            bool ok = true;
            for (int round = 0; round < 4; ++round) {
                for (const QByteArray& snapshot : std::as_const(snapshots))
                    results[t].append(SocialPostMetadata::extractSnapshot(rules, snapshot));
                ok = SocialPostMetadata::parseRules(rulesBytes) && ok;
            }
            parsed[t] = ok;
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (std::size_t t = 0; t < results.size(); ++t) {
        QVERIFY(parsed[t]);
        QCOMPARE(results[t].size(), 4 * expected.size());
        for (qsizetype i = 0; i < results[t].size(); ++i)
            QVERIFY(results[t].at(i) == expected.at(i % expected.size()));
    }
}
#endif

QTEST_GUILESS_MAIN(TestSocialExtraction)
#include "tst_social_extraction.moc"
