// Script segments and rule paths of the social post metadata extraction:
// framing prefixes, JSON lines of captured responses with their byte offsets,
// the nesting and node bounds, and path evaluation, location matching and
// target comparison.

#include "forensics/social/SocialExtractionRecord.h"
#include "forensics/social/SocialSegments.h"
#include "tests/forensics/social/SocialJsonText.h"

#include <QJsonDocument>
#include <QTest>

namespace {

using SocialJsonText::value;

// The script entries differ in sourceKind, and this decides how a text is read: a captured
// response may hold one JSON document per line, a page script must be a single document.
const QJsonObject PageScript{{QStringLiteral("id"), QStringLiteral("s")}};
const QJsonObject Captured{{QStringLiteral("id"), QStringLiteral("response-1-2-3")},
                           {QStringLiteral("sourceKind"), QStringLiteral("captured_response")}};

// The innermost array is empty, so the number of levels equals the number of opening brackets.
QByteArray nestedArrays(int levels)
{
    return QByteArray(levels, '[') + QByteArray(levels, ']');
}

} // namespace

// segments() and locations() run once per row of their data functions. The other slots call the
// functions directly, as they carry state between calls or compare single values.
class TestSocialSegments : public QObject
{
    Q_OBJECT

private slots:
    void segments_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("captured");
        QTest::addColumn<QList<qint64>>("offsets");  // of the accepted segments
        QTest::addColumn<QList<int>>("indexes");     // their segment indexes
        QTest::addColumn<QByteArray>("diagnostics"); // the entries appended
        // Typed empty lists, because the type streamed into a row must match the type of its
        // column.
        const QList<qint64> none;
        const QList<int> noIndex;

        QTest::newRow("object") << QByteArray(R"({"a":1})") << false << QList<qint64>{0} << QList<int>{0}
                                << QByteArray("[]");
        // The prefix "for (;;);" is 9 bytes long, so the JSON text starts at offset 9. Offsets
        // refer to the original text and not to what is left after the prefix.
        QTest::newRow("for prefix") << QByteArray(R"(for (;;);{"a":1})") << false << QList<qint64>{9} << QList<int>{0}
                                    << QByteArray("[]");
        QTest::newRow("bracket prefix") << QByteArray(R"()]}',{"a":1})") << false << QList<qint64>{5} << QList<int>{0}
                                        << QByteArray("[]");
        // In a page script the prefix must be at the very first byte. One blank in front makes the
        // whole text malformed, reported at offset 0.
        QTest::newRow("blank before prefix")
            << QByteArray(R"( for (;;);{"a":1})") << false << none << noIndex
            << QByteArray(R"([{"code":"segment_malformed","scriptIndex":3,"segmentIndex":0,"segmentByteOffset":0}])");
        // Each line would be valid by itself, but a page script is not split, so the two objects
        // together are one malformed segment.
        QTest::newRow("page script of two lines")
            << QByteArray("{\"a\":1}\n{\"b\":2}") << false << none << noIndex
            << QByteArray(R"([{"code":"segment_malformed","scriptIndex":3,"segmentIndex":0,"segmentByteOffset":0}])");
        // A bare number is valid JSON, yet a segment has to be an object or an array.
        QTest::newRow("page script number")
            << QByteArray("5") << false << none << noIndex
            << QByteArray(R"([{"code":"segment_malformed","scriptIndex":3,"segmentIndex":0,"segmentByteOffset":0}])");
        // The first line takes 7 bytes and a line feed, so the second starts at 8. That one takes
        // 3 bytes and two for the line end, so the third starts at 13.
        QTest::newRow("three lines") << QByteArray("{\"a\":1}\n[2]\r\n{\"c\":3}") << true << QList<qint64>{0, 8, 13}
                                     << QList<int>{0, 1, 2} << QByteArray("[]");
        // The blank line moves the offset, 8 plus 3 gives 11, but uses up no segment index.
        QTest::newRow("blank line between") << QByteArray("{\"a\":1}\n  \n{\"c\":3}\n") << true << QList<qint64>{0, 11}
                                            << QList<int>{0, 1} << QByteArray("[]");
        // A prefix is recognized on later lines too: the second line starts at 8, and the 9 bytes
        // of "while(1);" put its JSON text at 17.
        QTest::newRow("line prefix") << QByteArray("{\"a\":1}\nwhile(1);{\"b\":2}") << true << QList<qint64>{0, 17}
                                     << QList<int>{0, 1} << QByteArray("[]");
        // Past a prefix after blanks, the offset is where the JSON text begins.
        QTest::newRow("blanks and line prefix") << QByteArray("{}\n  while(1);{\"b\":2}") << true
                                                << QList<qint64>{0, 14} << QList<int>{0, 1} << QByteArray("[]");
        // Unlike a blank line, a broken one keeps its index: it is reported as 1 and the next line
        // is 2. The good lines around it are still taken.
        QTest::newRow("broken middle line")
            << QByteArray("{\"a\":1}\n{\"b\":\n{\"c\":3}") << true << QList<qint64>{0, 14} << QList<int>{0, 2}
            << QByteArray(R"([{"code":"segment_malformed","scriptIndex":3,"segmentIndex":1,"segmentByteOffset":8}])");
        // A line such as { is no document by itself, so a captured text that is one document as a
        // whole must not be cut into lines. It gives a single segment.
        QTest::newRow("one document over lines")
            << QByteArray("{\n\"a\":\n1\n}") << true << QList<qint64>{0} << QList<int>{0} << QByteArray("[]");
        // The rows are numbered because an empty body or line breaks would make poor row names.
        // These texts have no usable start, and the {} after "abc" does not rescue the second
        // line. The diagnostic therefore names the script and no segment.
        int framing = 0;
        for (const char* body : {"", "   \n ", "abc\n{}", "for (;;);  x"})
            QTest::newRow(qPrintable(QStringLiteral("framing %1").arg(++framing)))
                << QByteArray(body) << true << none << noIndex
                << QByteArray(R"([{"code":"script_framing_unsupported","scriptIndex":3}])");
        QTest::newRow("64 levels") << nestedArrays(64) << false << QList<qint64>{0} << QList<int>{0}
                                   << QByteArray("[]");
        // The text is well-formed, so the extra level alone refuses it, with its own code and not
        // as malformed.
        QTest::newRow("65 levels")
            << nestedArrays(65) << false << none << noIndex
            << QByteArray(R"([{"code":"segment_too_deep","scriptIndex":3,"segmentIndex":0,"segmentByteOffset":0}])");
        QTest::newRow("brackets in strings") << QByteArray("[\"" + QByteArray(70, '[') + "\"]") << false
                                             << QList<qint64>{0} << QList<int>{0} << QByteArray("[]");
        // Each line "{}" with its line feed is 3 bytes, so the expected offsets are 0, 3, 6 and so
        // on up to 381 for index 127. The 129th line is written but gets no expectation.
        QByteArray lines;
        QList<qint64> offsets;
        QList<int> indexes;
        for (int i = 0; i < 129; ++i) {
            if (i < 128) {
                offsets.append(lines.size());
                indexes.append(i);
            }
            lines += "{}\n";
        }
        // Reaching the limit does not discard what was read: the first 128 segments stay, and one
        // diagnostic for the script reports the cut.
        QTest::newRow("129 lines") << lines << true << offsets << indexes
                                   << QByteArray(R"([{"code":"segment_count_limit","scriptIndex":3}])");
    }

    void segments()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, captured);
        QFETCH(QList<qint64>, offsets);
        QFETCH(QList<int>, indexes);
        QFETCH(QByteArray, diagnostics);
        QList<SocialMetadata::Segment> list;
        int total = 0;
        QJsonArray found;
        // The script index 3 is passed in from outside and must come back in each segment and
        // diagnostic, which is why the expected entries above carry it.
        const bool complete =
            SocialMetadata::parseSegments(text, captured ? Captured : PageScript, 3, list, total, found);
        QCOMPARE(found, QJsonDocument::fromJson(diagnostics).array());
        // The result is true only if nothing was reported. After a broken middle line it is false
        // although the list holds usable segments, so a caller must not take false as "no
        // segments".
        QCOMPARE(complete, found.isEmpty());
        // The sizes are compared first because the loop reads offsets and indexes by the position
        // in the list. QCOMPARE leaves the function on a mismatch.
        QCOMPARE(list.size(), offsets.size());
        for (qsizetype i = 0; i < list.size(); ++i) {
            const SocialMetadata::Segment& segment = list.at(i);
            QCOMPARE(segment.scriptIndex, 3);
            QCOMPARE(segment.source.value(QStringLiteral("segmentByteOffset")).toInteger(), offsets.at(i));
            QCOMPARE(segment.source.value(QStringLiteral("segmentIndex")).toInt(), indexes.at(i));
            // The source of a segment extends that of its script entry: the id is carried over
            // next to the offset and index.
            QCOMPARE(segment.source.value(QStringLiteral("id")),
                     (captured ? Captured : PageScript).value(QStringLiteral("id")));
            QVERIFY(segment.document.isObject() || segment.document.isArray());
            // The segment's text starts at its offset.
            const QByteArray rest = text.mid(offsets.at(i));
            QVERIFY(rest.startsWith('{') || rest.startsWith('['));
        }
    }

    // The node total spans entries: a segment that does not fit is refused and
    // leaves it unchanged, a later one that fits is still taken.
    void nodeTotal()
    {
        QList<SocialMetadata::Segment> list;
        QJsonArray found;
        // Leaves room for 10 nodes below the limit of 100000. The first array counts itself and
        // ten numbers, 11 in all, and is refused. The second has 10 and fits exactly.
        int total = 99990;
        QVERIFY(!SocialMetadata::parseSegments("[1,2,3,4,5,6,7,8,9,10]", PageScript, 0, list, total, found));
        QCOMPARE(total, 99990);
        QCOMPARE(found, (QJsonArray{QJsonObject{{"code", "segment_node_limit"}, {"scriptIndex", 0}}}));
        // found still holds the entry of the first call, yet the result is true: it speaks of this
        // call alone.
        QVERIFY(SocialMetadata::parseSegments("[1,2,3,4,5,6,7,8,9]", PageScript, 1, list, total, found));
        QCOMPARE(total, 100000);
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().scriptIndex, 1);
    }

    void paths()
    {
        const QJsonValue data = value(R"({"a":[10,{"b":"x"}],"*":"star","n":null})");
        QCOMPARE(SocialMetadata::atPath(data, QJsonArray{"a", 1, "b"}), QJsonValue(QStringLiteral("x")));
        QCOMPARE(SocialMetadata::atPath(data, QJsonArray()), data);
        // atPath has no wildcard. The step "*" is an ordinary key here, and only expandedPath
        // below gives it a meaning.
        QCOMPARE(SocialMetadata::atPath(data, QJsonArray{"*"}), QJsonValue(QStringLiteral("star")));
        // A member that is present with null gives null, while a missing one gives undefined.
        // Callers can tell the two apart.
        QVERIFY(SocialMetadata::atPath(data, QJsonArray{"n"}).isNull());
        // The array has two items, so 2 is just past its end. The text "0" is a key and does not
        // serve as an index.
        for (const QJsonValue& step : {QJsonValue(1.5), QJsonValue(-1), QJsonValue(2), QJsonValue(QStringLiteral("0"))})
            QVERIFY(SocialMetadata::atPath(data, QJsonArray{"a", step}).isUndefined());
        QVERIFY(SocialMetadata::atPath(data, QJsonArray{"missing", "deeper"}).isUndefined());

        bool limit = false;
        // The second item has no "v" and is left out, while the null of the third counts as a
        // value. The resulting paths name the real positions, 0 and 2, and not a running number.
        const QList<SocialMetadata::PathValue> found = SocialMetadata::expandedPath(
            value(R"({"l":[{"v":1},{"w":2},{"v":null}]})"), QJsonArray{"l", "*", "v"}, limit);
        QCOMPARE(found.size(), 2);
        QCOMPARE(found.at(0).path, (QJsonArray{"l", 0, "v"}));
        QCOMPARE(found.at(1).path, (QJsonArray{"l", 2, "v"}));
        QVERIFY(found.at(1).value.isNull());
        QVERIFY(!limit);

        // Of 200 items the first 128 are returned in order, up to the value 127, and the flag
        // tells the caller that the rest was cut.
        QJsonArray many;
        for (int i = 0; i < 200; ++i)
            many.append(i);
        const QList<SocialMetadata::PathValue> cut =
            SocialMetadata::expandedPath(QJsonObject{{"m", many}}, QJsonArray{"m", "*"}, limit);
        QCOMPARE(cut.size(), 128);
        QCOMPARE(cut.last().value.toInt(), 127);
        QVERIFY(limit);
        // The flag was set by the cut above, so it is cleared to show that an expansion without
        // matches does not raise it.
        limit = false;
        QVERIFY(SocialMetadata::expandedPath(QJsonObject{{"m", 1}}, QJsonArray{"m", "*"}, limit).isEmpty());
        QVERIFY(!limit);
    }

    void locations_data()
    {
        QTest::addColumn<QJsonArray>("path");
        QTest::addColumn<QJsonArray>("locations");
        QTest::addColumn<bool>("matches");
        const QJsonArray dataNode{QJsonArray{"data", "*", "node"}};
        const QJsonArray itemList{QJsonArray{"itemList", "*"}};
        // A location is compared with the end of the path: data, 3, node fits data, *, node, and
        // the leading x does not matter.
        QTest::newRow("suffix") << QJsonArray{"x", "data", 3, "node"} << dataNode << true;
        QTest::newRow("too short") << QJsonArray{"data", 3} << dataNode << false;
        // An empty list restricts nothing, so any path matches. It does not mean that no place is
        // allowed.
        QTest::newRow("empty locations") << QJsonArray{"a"} << QJsonArray() << true;
        // The wildcard stands for an array position. The number 5 fits, while the key "5" in the
        // next row does not.
        QTest::newRow("item position") << QJsonArray{"itemList", 5} << itemList << true;
        QTest::newRow("item key") << QJsonArray{"itemList", "5"} << itemList << false;
        // One fitting location is enough, and it need not be the first.
        QTest::newRow("second location") << QJsonArray{"b"} << QJsonArray{QJsonArray{"a"}, QJsonArray{"b"}} << true;
        // Steps are compared with their type, so index 1 and key "1" are different places.
        QTest::newRow("number against key") << QJsonArray{"a", 1} << QJsonArray{QJsonArray{"a", "1"}} << false;
    }

    void locations()
    {
        QFETCH(QJsonArray, path);
        QFETCH(QJsonArray, locations);
        QFETCH(bool, matches);
        QCOMPARE(SocialMetadata::locationMatches(path, locations), matches);
    }

    void targets()
    {
        const auto c = [](const QByteArray& text) { return value(text).toObject(); };
        // The equal shortcodes settle it, and the different ids do not count against the match.
        QVERIFY(
            SocialMetadata::sameTarget(c(R"({"status":"direct","platform":"instagram","shortcode":"A","id":"1"})"),
                                       c(R"({"status":"direct","platform":"instagram","shortcode":"A","id":"2"})")));
        QVERIFY(!SocialMetadata::sameTarget(c(R"({"status":"direct","platform":"instagram","shortcode":"A"})"),
                                            c(R"({"status":"direct","platform":"instagram","shortcode":"B"})")));
        // A type given on one side only is no contradiction. The equal ids on the same platform
        // decide.
        QVERIFY(SocialMetadata::sameTarget(c(R"({"status":"direct","platform":"facebook","id":"1"})"),
                                           c(R"({"status":"direct","platform":"facebook","id":"1","type":"video"})")));
        QVERIFY(!SocialMetadata::sameTarget(c(R"({"status":"direct","platform":"facebook","id":"1"})"),
                                            c(R"({"status":"direct","platform":"tiktok","id":"1"})")));
        // Two identical share targets are still not the same target, since neither carries an id
        // or shortcode that names the post.
        QVERIFY(!SocialMetadata::sameTarget(c(R"({"status":"share","platform":"facebook"})"),
                                            c(R"({"status":"share","platform":"facebook"})")));
        // For profiles the id outranks the name: different ids separate the two although the
        // usernames agree.
        QVERIFY(
            !SocialMetadata::sameTarget(c(R"({"status":"profile","platform":"facebook","id":"1","username":"a"})"),
                                        c(R"({"status":"profile","platform":"facebook","id":"2","username":"a"})")));
        // Without ids the usernames decide, and they are compared without regard to case.
        QVERIFY(SocialMetadata::sameTarget(c(R"({"status":"profile","platform":"tiktok","username":"Some.User"})"),
                                           c(R"({"status":"profile","platform":"tiktok","username":"some.user"})")));
        // One side has only an id and the other only a username. With nothing in common to
        // compare, the answer is no.
        QVERIFY(!SocialMetadata::sameTarget(c(R"({"status":"profile","platform":"facebook","id":"1"})"),
                                            c(R"({"status":"profile","platform":"facebook","username":"a"})")));
        // The same number as a profile id and as a post id does not make one target, so the status
        // has to agree as well.
        QVERIFY(!SocialMetadata::sameTarget(c(R"({"status":"profile","platform":"facebook","id":"1"})"),
                                            c(R"({"status":"direct","platform":"facebook","id":"1"})")));
        QCOMPARE(SocialMetadata::joined(QJsonArray{"a", 1}, QJsonArray{"b"}), (QJsonArray{"a", 1, "b"}));
    }
};

QTEST_GUILESS_MAIN(TestSocialSegments)
#include "tst_social_segments.moc"
