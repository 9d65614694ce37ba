// Social metadata rendering: JSON records in, compact records and display rows
// out; bounds of texts, lists and candidates, target filters and the catalogs.

#include "core/reports/ReportSocialMetadata.h"
#include "core/reports/SocialMetadataFields.h"

#include <QJsonDocument>
#include <QSet>
#include <QTest>

namespace {

// Fixture JSON written with single quotes.
QJsonObject json(const char* text)
{
    // Every apostrophe becomes a double quote, so fixture values cannot contain one. A syntax
    // error ends the program through qFatal(), since a broken fixture says nothing about the code
    // under test. Valid JSON whose top level is an array would pass and give an empty object.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text).replace('\'', '"'), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("fixture JSON: %s", qPrintable(error.errorString()));
    return document.object();
}

// Wraps the record in an array of one and takes the first result. first() needs a non-empty array,
// so this relies on a single record being kept, even an empty one.
QJsonObject compact(const QJsonObject& record)
{
    return compactSocialRecords(QJsonArray{record}).first().toObject();
}

// Joins each row into one string, so that QCOMPARE on the lists names the first index that differs
// and prints both texts.
QStringList rowTexts(const Report::Rows& rows)
{
    QStringList texts;
    for (const auto& [label, value] : rows)
        texts << label + QStringLiteral(" = ") + value;
    return texts;
}

// Appended to a cut text on top of the limit, not counted within it: a text cut at 1024 units ends
// up 1024 + 36 = 1060 units long. The ellipsis is a single UTF-16 unit.
const QString Marker = QString::fromUtf8("\u2026 [truncated; see metadata artifact]");

} // namespace

// Most tests pass a hand-built record through compact() and compare the compact object, the rows
// made from it, or both. They share no state, so their order does not matter.
class TestReportSocial : public QObject
{
    Q_OBJECT

private slots:
    // Each row holds a raw record, the exact compact object and the exact display rows in order.
    // Whatever is missing from the expected object must have been dropped, so an extra key fails
    // as well.
    void records_data()
    {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QJsonObject>("expected");
        QTest::addColumn<QStringList>("rows");

        // The compact form has a fixed skeleton: the schema version, a target with a provenance
        // list, and the fields and artifacts objects are there without any input. None of them
        // yields a display row.
        QTest::newRow("empty record") << QJsonObject()
                                      << json("{'schemaVersion': 1, 'target': {'provenance': []}, 'fields': {}, "
                                              "'artifacts': {}}")
                                      << QStringList();

        // Of the eight candidates the rejected one and the fractional number 3.5 are not eligible
        // and are not counted either. That leaves a, b, c, d, e and f: the first four are kept and
        // 6 - 4 = 2 are reported as omitted. The third has a blank value but counts through its
        // raw value, which the row shows as "c". The field itself had no value, so it gets an
        // empty one.
        QTest::newRow("six eligible candidates")
            << json("{'fields': {'postId': {'status': 'conflict', 'candidates': [ "
                    "{'status': 'found', 'value': 'a'}, {'status': 'found', 'value': 'b'}, "
                    "{'status': 'unresolved', 'value': ' ', 'rawValue': 'c'}, {'status': 'found', 'value': 'd'}, "
                    "{'status': 'found', 'value': 3.5}, {'status': 'rejected', 'value': 'r'}, "
                    "{'status': 'found', 'value': 'e'}, {'status': 'found', 'value': 'f'}]}}}")
            << json("{'schemaVersion': 1, 'target': {'provenance': []}, 'artifacts': {}, 'fields': {'postId': { "
                    "'status': 'conflict', 'value': '', 'provenance': [], 'omittedCandidateCount': 2, 'candidates': [ "
                    "{'status': 'found', 'value': 'a', 'provenance': []}, "
                    "{'status': 'found', 'value': 'b', 'provenance': []}, "
                    "{'status': 'unresolved', 'value': ' ', 'rawValue': 'c', 'provenance': []}, "
                    "{'status': 'found', 'value': 'd', 'provenance': []}]}}}")
            << QStringList{QStringLiteral("Post ID = Conflict: a | b | c | d | 2 further candidates; see metadata "
                                          "artifact")};

        // The target type decides what survives: for a profile, postText and the reactions go,
        // while the profile fields and profileDetails stay. The target keeps its username "u", yet
        // the row shows "name" from the username field. Both identical sources stay in the compact
        // provenance, but the row says "from URL" once.
        QTest::newRow("profile record")
            << json("{'platform': 'instagram', 'target': {'type': 'profile', 'username': 'u', 'url': 'https://t'}, "
                    "'fields': {'profileBiography': {'status': 'found', 'value': 'bio'}, "
                    "'username': {'status': 'found', 'value': 'name'}, "
                    "'postText': {'status': 'found', 'value': 'text'}, "
                    "'profileUrl': {'status': 'found', 'value': 'https://p', "
                    "'provenance': [{'kind': 'url'}, {'kind': 'url'}]}}, "
                    "'collections': {'profileDetails': [{'identity': 'd1', 'fields': { "
                    "'text': {'status': 'found', 'value': 'hello'}}}], "
                    "'reactions': [{'identity': 'r1', 'fields': { "
                    "'name': {'status': 'found', 'value': 'like'}}}]}}")
            << json("{'schemaVersion': 1, 'platform': 'instagram', 'artifacts': {}, "
                    "'target': {'type': 'profile', 'username': 'u', 'url': 'https://t', 'provenance': []}, "
                    "'fields': {'profileBiography': {'status': 'found', 'value': 'bio', 'provenance': []}, "
                    "'username': {'status': 'found', 'value': 'name', 'provenance': []}, "
                    "'profileUrl': {'status': 'found', 'value': 'https://p', "
                    "'provenance': [{'kind': 'url'}, {'kind': 'url'}]}}, "
                    "'collections': {'profileDetails': [{'identity': 'd1', 'fields': { "
                    "'text': {'status': 'found', 'value': 'hello', 'provenance': []}}}]}}")
            << QStringList{QStringLiteral("Platform = instagram"), QStringLiteral("Target URL = https://t"),
                           QStringLiteral("Username = name"),      QStringLiteral("Profile URL = https://p (from URL)"),
                           QStringLiteral("Biography = bio"),      QStringLiteral("Profile detail 1 - Text = hello")};

        // For a post, the target's username and profileBiography go while profileUrl stays. Blank
        // texts, the not_found language and the miscased PostId are dropped, and so is videoId
        // although it was found. Numbers and booleans become text, so 42 and 42.0 both give "42".
        // The boolean in jsonPath is removed and its neighbours close up. A candidate's utc of
        // true becomes "true", but the unresolved field's own becomes empty. The rows follow their
        // own order, not that of the JSON, and print "fractional_second" with a space.
        QTest::newRow("post record values")
            << json("{'ruleVersion': '7', 'observedAtUtc': '2024-05-01T09:00:00Z', 'side': '  ', "
                    "'target': {'type': 'post', 'username': 'u', 'provenance': [{'kind': 'url', 'scriptIndex': 2, "
                    "'jsonPath': ['a', 0, true, 'b']}]}, "
                    "'fields': {'postText': {'status': 'found', 'value': '   '}, "
                    "'textLanguage': {'status': 'not_found', 'value': 'en'}, "
                    "'likeCount': {'status': 'found', 'value': 42}, "
                    "'commentCount': {'status': 'found', 'value': 42.0}, "
                    "'isAd': {'status': 'found', 'value': true}, "
                    "'profileBiography': {'status': 'found', 'value': 'bio'}, "
                    "'profileUrl': {'status': 'found', 'value': 'https://p'}, "
                    "'videoId': {'status': 'found', 'value': 'v'}, "
                    "'PostId': {'status': 'found', 'value': 'z'}, "
                    "'authorId': {'status': 'found', 'value': 'a1', 'provenance': [{'kind': 'url'}]}, "
                    "'publishedAt': {'status': 'unresolved', 'utc': true, 'candidates': [ "
                    "{'status': 'found', 'value': '2024-01-01T00:00:00.123Z', 'rawValue': 'R1', "
                    "'unit': 'iso8601', 'precision': 'fractional_second', 'fractionalDigits': 3, "
                    "'utc': true}, "
                    "{'status': 'found', 'value': 'x', 'rawValue': 'R2', 'unit': 'unixSeconds', "
                    "'precision': 'second'}]}}}")
            << json("{'schemaVersion': 1, 'ruleVersion': '7', 'observedAtUtc': '2024-05-01T09:00:00Z', "
                    "'artifacts': {}, "
                    "'target': {'type': 'post', 'provenance': [{'kind': 'url', 'scriptIndex': 2, "
                    "'jsonPath': ['a', 0, 'b']}]}, "
                    "'fields': {'likeCount': {'status': 'found', 'value': '42', 'provenance': []}, "
                    "'commentCount': {'status': 'found', 'value': '42', 'provenance': []}, "
                    "'isAd': {'status': 'found', 'value': 'true', 'provenance': []}, "
                    "'profileUrl': {'status': 'found', 'value': 'https://p', 'provenance': []}, "
                    "'authorId': {'status': 'found', 'value': 'a1', 'provenance': [{'kind': 'url'}]}, "
                    "'publishedAt': {'status': 'unresolved', 'value': '', 'utc': '', 'provenance': [], "
                    "'candidates': [ "
                    "{'status': 'found', 'value': '2024-01-01T00:00:00.123Z', 'rawValue': 'R1', "
                    "'unit': 'iso8601', 'precision': 'fractional_second', 'fractionalDigits': 3, "
                    "'utc': 'true', 'provenance': []}, "
                    "{'status': 'found', 'value': 'x', 'rawValue': 'R2', 'unit': 'unixSeconds', "
                    "'precision': 'second', 'provenance': []}]}}}")
            << QStringList{QStringLiteral("Author ID = a1 (from URL)"),
                           QStringLiteral("Profile URL = https://p"),
                           QStringLiteral("Publication UTC = Unresolved: 2024-01-01T00:00:00.123Z | x"),
                           QStringLiteral("Publication raw value = R1 (found, iso8601, fractional second, 3 fractional "
                                          "digits) | R2 (found, unixSeconds, second)"),
                           QStringLiteral("Advertisement = true"),
                           QStringLiteral("Post likes (count) = 42"),
                           QStringLiteral("Post comments (count) = 42"),
                           QStringLiteral("Rule version = 7"),
                           QStringLiteral("Observed at UTC = 2024-05-01T09:00:00Z")};
    }

    void records()
    {
        QFETCH(QJsonObject, record);
        QFETCH(QJsonObject, expected);
        QFETCH(QStringList, rows);
        const QJsonObject result = compact(record);
        // Objects compare without regard to key order, arrays element by element in order. On a
        // mismatch the whole result is printed, as the expected object is found in the row's data.
        QVERIFY2(result == expected, QJsonDocument(result).toJson().constData());
        QCOMPARE(rowTexts(compactSocialRows(result)), rows);
        // The second call starts from the raw record, so it must reach the same rows as compacting
        // first and rendering afterwards.
        QCOMPARE(rowTexts(Report::socialMetadataRows(record)), rows);
    }

    // Texts are cut at 1024 code units, never between the halves of a surrogate pair.
    void boundedTexts()
    {
        // One character outside the basic plane: four UTF-8 bytes that turn into two UTF-16 units,
        // so QString counts it as 2.
        const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
        QJsonObject record;
        // 1023 + 2 = 1025 units, one over the limit. A cut at 1024 would keep the first half of
        // the pair alone, so the cut moves back to 1023 and the whole pair is lost.
        record.insert(QStringLiteral("platform"), QString(1023, QLatin1Char('p')) + pair);
        // Exactly at the limit, so it has to come back unchanged and without the marker; the next
        // text is one unit longer and loses that unit.
        record.insert(QStringLiteral("documentUrl"), QString(1024, QLatin1Char('d')));
        record.insert(QStringLiteral("ruleVersion"), QString(1025, QLatin1Char('r')));
        const QJsonObject result = compact(record);
        QCOMPARE(result.value(QStringLiteral("platform")).toString(), QString(1023, QLatin1Char('p')) + Marker);
        QCOMPARE(result.value(QStringLiteral("documentUrl")).toString(), QString(1024, QLatin1Char('d')));
        QCOMPARE(result.value(QStringLiteral("ruleVersion")).toString(), QString(1024, QLatin1Char('r')) + Marker);
        QCOMPARE(Marker.size(), 36);
    }

    // 65 reactions: 64 considered, the blank identity dropped and the rest numbered
    // without a gap; the omitted counts are listed.
    void reactions()
    {
        QJsonArray items;
        for (int i = 1; i <= 65; ++i) {
            // Only the second identity is blank. The names carry the original number, which lets
            // the rows show which item ended up in which place.
            items.append(
                QJsonObject{{QStringLiteral("identity"), i == 2 ? QStringLiteral(" ") : QStringLiteral("r%1").arg(i)},
                            {QStringLiteral("fields"),
                             QJsonObject{{QStringLiteral("name"),
                                          QJsonObject{{QStringLiteral("status"), QStringLiteral("found")},
                                                      {QStringLiteral("value"), QStringLiteral("name %1").arg(i)}}}}}});
        }
        // The count for media has to disappear from the result, while the one for reactions is
        // passed on.
        QJsonObject record{{QStringLiteral("collections"), QJsonObject{{QStringLiteral("reactions"), items}}},
                           {QStringLiteral("collectionOmittedObservations"),
                            QJsonObject{{QStringLiteral("reactions"), 5}, {QStringLiteral("media"), 9}}}};
        const QJsonObject result = compact(record);
        const QJsonArray kept =
            result.value(QStringLiteral("collections")).toObject().value(QStringLiteral("reactions")).toArray();
        // 65 items less the last one, beyond the limit of 64, less the blank one gives 63. The
        // omitted count is 1 and not 2, because it covers the item past the limit but not the
        // dropped blank one.
        QCOMPARE(kept.size(), 63);
        QCOMPARE(result.value(QStringLiteral("collectionOmittedItemCount")).toObject(),
                 QJsonObject({{QStringLiteral("reactions"), 1}}));
        QCOMPARE(result.value(QStringLiteral("collectionOmittedObservations")).toObject(),
                 QJsonObject({{QStringLiteral("reactions"), 5}}));
        const QStringList rows = rowTexts(compactSocialRows(result));
        // 63 reactions with one field each, then the two count rows: 63 + 2 = 65, so the counts
        // sit at indexes 63 and 64.
        QCOMPARE(rows.size(), 65);
        QCOMPARE(rows.at(0), QStringLiteral("Reaction 1 - Name = name 1"));
        // The second place goes to the third item: numbering follows the kept items and not their
        // position in the input.
        QCOMPARE(rows.at(1), QStringLiteral("Reaction 2 - Name = name 3"));
        QCOMPARE(rows.at(63), QStringLiteral("Reaction items omitted = 1"));
        QCOMPARE(rows.at(64), QStringLiteral("Reaction observations omitted = 5"));
    }

    // Sources, artifacts and diagnostics keep their bounded, safe parts.
    void provenanceArtifactsDiagnostics()
    {
        // The list starts with a bare number in place of an object, followed by five proper
        // sources, which makes six entries. Each proper one also has a fractional index and a path
        // holding nothing but null.
        QJsonArray sources{7};
        for (int i = 0; i < 5; ++i)
            sources.append(QJsonObject{{QStringLiteral("adapter"), QStringLiteral("a%1").arg(i)},
                                       {QStringLiteral("segmentIndex"), 1.5},
                                       {QStringLiteral("jsonPath"), QJsonArray{QJsonValue()}}});
        // One more than the 16 that are kept.
        QJsonArray diagnostics;
        for (int i = 0; i < 17; ++i)
            diagnostics.append(QJsonObject{{QStringLiteral("code"), QStringLiteral("c%1").arg(i)},
                                           {QStringLiteral("scriptIndex"), i}});
        // Of the three artifact paths only the absolute one is refused; the doubled slash in the
        // last is accepted.
        const QJsonObject record{
            {QStringLiteral("fields"),
             QJsonObject{{QStringLiteral("postId"), QJsonObject{{QStringLiteral("status"), QStringLiteral("found")},
                                                                {QStringLiteral("value"), QStringLiteral("p")},
                                                                {QStringLiteral("provenance"), sources}}}}},
            {QStringLiteral("artifacts"),
             QJsonObject{{QStringLiteral("snapshot"), QStringLiteral("social-metadata/a.json")},
                         {QStringLiteral("rules"), QStringLiteral("/social-metadata/r.json")},
                         {QStringLiteral("metadata"), QStringLiteral("social-metadata//m.json")}}},
            {QStringLiteral("diagnostics"), diagnostics},
            {QStringLiteral("captureDiagnostics"), QJsonArray{QStringLiteral("not an object")}}};
        const QJsonObject result = compact(record);
        const QJsonObject field =
            result.value(QStringLiteral("fields")).toObject().value(QStringLiteral("postId")).toObject();
        const QJsonArray kept = field.value(QStringLiteral("provenance")).toArray();
        // The limit of four applies to entries, not to usable ones: the number takes the first
        // place as an empty object, a0 to a2 fill the rest, and 6 - 4 = 2 are counted as omitted.
        QCOMPARE(kept.size(), 4);
        QCOMPARE(kept.at(0).toObject(), QJsonObject());
        // The fractional index 1.5 comes out as 0 and is neither rounded nor dropped, whereas a
        // path left with no usable part loses its key altogether.
        QCOMPARE(kept.at(1).toObject(),
                 QJsonObject({{QStringLiteral("adapter"), QStringLiteral("a0")}, {QStringLiteral("segmentIndex"), 0}}));
        QCOMPARE(field.value(QStringLiteral("omittedSourceCount")).toInteger(), 2);
        QCOMPARE(result.value(QStringLiteral("artifacts")).toObject(),
                 QJsonObject({{QStringLiteral("snapshot"), QStringLiteral("social-metadata/a.json")},
                              {QStringLiteral("metadata"), QStringLiteral("social-metadata//m.json")}}));
        QCOMPARE(result.value(QStringLiteral("diagnostics")).toArray().size(), 16);
        QCOMPARE(result.value(QStringLiteral("diagnosticsOmittedCount")).toInteger(), 1);
        QCOMPARE(result.value(QStringLiteral("captureDiagnostics")).toArray(),
                 QJsonArray({QJsonObject{{QStringLiteral("code"), QString()}}}));
        // Where nothing was left out the count is absent rather than 0, so a reader has to treat a
        // missing key as none.
        QVERIFY(!result.contains(QStringLiteral("captureDiagnosticsOmittedCount")));

        // Records are limited too: of three, two remain. An empty input gives an empty array and
        // not a skeleton record.
        const QJsonArray many{record, record, record};
        QCOMPARE(compactSocialRecords(many).size(), 2);
        QVERIFY(compactSocialRecords(QJsonArray()).isEmpty());
    }

    // The rows cover the form of the path only; no file has to exist. The last two sit on either
    // side of the length limit: 512 units pass, 513 do not.
    void artifactPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("kept");
        QTest::newRow("relative") << "social-metadata/m.json" << true;
        QTest::newRow("empty segment") << "social-metadata//m.json" << true;
        QTest::newRow("absolute") << "/social-metadata/m.json" << false;
        QTest::newRow("backslash") << "social-metadata\\m.json" << false;
        QTest::newRow("colon") << "c:social-metadata/m.json" << false;
        QTest::newRow("dot-dot") << "social-metadata/../m.json" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("512 units") << QString(512, QLatin1Char('m')) << true;
        QTest::newRow("513 units") << QString(513, QLatin1Char('m')) << false;
    }

    // Checks only whether the key survives. A refused path is left out whole, and one that is too
    // long is not cut and marked in the way boundedTexts() expects of other texts.
    void artifactPaths()
    {
        QFETCH(QString, path);
        QFETCH(bool, kept);
        const QJsonObject record{{QStringLiteral("artifacts"), QJsonObject{{QStringLiteral("metadata"), path}}}};
        QCOMPARE(compact(record).value(QStringLiteral("artifacts")).toObject().contains(QStringLiteral("metadata")),
                 kept);
    }

    // The catalogs: 84, 3 and 2 entries, no name or label twice among them, the 24
    // media-information names among the post fields; the media catalog's 9 names
    // repeat four of them without being media information; names() lists the
    // main catalog in order; findCollection looks only into the named collection.
    void catalogs()
    {
        // Both sets and the counter are shared by the three take() calls, so a name repeated in
        // another catalog is noticed just like one repeated within the same catalog.
        QSet<QString> keys;
        QSet<QString> labels;
        int media = 0;
        const auto take = [&](const auto& catalog) {
            for (const SocialMetadataFields::Field& entry : catalog) {
                keys.insert(QString::fromLatin1(entry.name));
                labels.insert(QString::fromLatin1(entry.label));
                media += SocialMetadataFields::isMediaInfo(QString::fromLatin1(entry.name)) ? 1 : 0;
            }
        };
        take(SocialMetadataFields::Catalog);
        // Has to come directly after the first take(), because the later calls add to the same
        // counter and this number is meant for the main catalog alone.
        QCOMPARE(media, 24);
        take(SocialMetadataFields::ReactionCatalog);
        take(SocialMetadataFields::ProfileDetailsCatalog);
        // 84 + 3 + 2 = 89. A set swallows duplicates, so one repeated name or label would make its
        // size 88.
        QCOMPARE(keys.size(), 89);
        QCOMPARE(labels.size(), 89);
        QVERIFY(!SocialMetadataFields::isMediaInfo(QStringLiteral("VideoId")));
        // The two predicates differ: profileUrl belongs to a profile without being exclusive to
        // it, which is why records() expects it in the post record too, where profileBiography is
        // dropped.
        QVERIFY(SocialMetadataFields::profileOnly(QStringLiteral("profileCity")));
        QVERIFY(!SocialMetadataFields::profileOnly(QStringLiteral("profileUrl")));
        QVERIFY(SocialMetadataFields::profileField(QStringLiteral("profileUrl")));
        QVERIFY(SocialMetadataFields::profileField(QStringLiteral("displayName")));
        QVERIFY(!SocialMetadataFields::profileField(QStringLiteral("Profile")));

        QCOMPARE(SocialMetadataFields::MediaCatalog.size(), 9u);
        QCOMPARE(SocialMetadataFields::names().size(), 84);
        QCOMPARE(SocialMetadataFields::names().first(), QStringLiteral("postId"));
        QCOMPARE(SocialMetadataFields::names().last(), QStringLiteral("profileStatusText"));
        // Pins a place in the middle of the order, counted from 0. Adding or removing an entry
        // ahead of videoId shifts it, even if the first and last names stay the same.
        QCOMPARE(SocialMetadataFields::names().indexOf(QStringLiteral("videoId")), 30);
        // Turns a null result into an empty string, so that a miss can be compared like a label.
        // The lookups below that expect QString() are therefore the ones that must find nothing.
        const auto found = [](const char* collection, const char* name) {
            const SocialMetadataFields::Field* entry =
                SocialMetadataFields::findCollection(QLatin1String(collection), QLatin1String(name));
            return entry ? QString::fromLatin1(entry->label) : QString();
        };
        QCOMPARE(found("media", "mediaTypeCode"), QStringLiteral("Type (raw platform code)"));
        QCOMPARE(found("media", "ownerId"), QStringLiteral("Owner ID"));
        QCOMPARE(found("reactions", "count"), QStringLiteral("Count"));
        QCOMPARE(found("profileDetails", "text"), QStringLiteral("Text"));
        // "text" exists under profileDetails, so finding it here would mean that the lookup
        // strayed into another collection. The next lines do the same for a miscased collection,
        // an empty one, which does not stand for the main catalog, and a main-catalog name asked
        // of media.
        QCOMPARE(found("reactions", "text"), QString());
        QCOMPARE(found("Media", "mediaId"), QString());
        QCOMPARE(found("", "postId"), QString());
        QCOMPARE(found("media", "postId"), QString());
        // Counted apart from the sets above, since names that the media catalog shares with the
        // main one would break the check for duplicates.
        int mediaInformation = 0;
        for (const SocialMetadataFields::Field& entry : SocialMetadataFields::MediaCatalog)
            mediaInformation += SocialMetadataFields::isMediaInfo(QString::fromLatin1(entry.name)) ? 1 : 0;
        QCOMPARE(mediaInformation, 4);
        // Lookup by name is case-sensitive, in line with the miscased PostId that records()
        // expects to be dropped.
        QVERIFY(SocialMetadataFields::find(QStringLiteral("likeCount")));
        QVERIFY(!SocialMetadataFields::find(QStringLiteral("LikeCount")));
    }
};

// Runs with a core application only: nothing here draws, so no display platform is needed.
QTEST_GUILESS_MAIN(TestReportSocial)
#include "tst_report_social.moc"
