// Streamed body inspection: the matcher's verdicts over chunked bodies against
// grep and Python over the whole bodies, the resolution of body predicates,
// request bodies inspected across calls, and response bodies in memory and in
// files.

#include "core/rules/StreamedBodyMatcher.h"
#include "core/rules/ZOLTRuleEngine.h"
#include "tests/core/rules/RuleFixtures.h"
#include "tests/support/TestSupport.h"

#include <QJsonArray>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The plain form of a reference, with the name as a text and not in a list. The name must be ASCII
// or Latin-1, because it is converted with QLatin1String.
QJsonObject var(const char* name)
{
    return {{"var", QLatin1String(name)}};
}

// The operand order is kept, and it matters: "in" takes the needle first and the body second,
// while "starts_with", "ends_with" and "regex" take the body first.
QJsonObject op(const QString& name, const QJsonValue& first, const QJsonValue& second)
{
    return {{name, QJsonArray{first, second}}};
}

QJsonObject body()
{
    return var("request_body");
}

// The verdict of one condition over the chunks, or "unsupported".
QString verdict(const QJsonValue& condition, const QList<QByteArray>& chunks)
{
    // The order is fixed: register, consume, resolve. The matcher keeps only what the registered
    // predicates need, so a predicate registered after a chunk would miss that chunk.
    StreamedBodyMatcher matcher;
    registerBodyPredicates(condition, QStringLiteral("request_body"), &matcher);
    for (const QByteArray& chunk : chunks)
        matcher.consume(chunk);
    bool ok = true;
    // Each body predicate is replaced by its boolean, and operators around it stay for the
    // evaluator. The flag turns false when the body is used in a way that cannot be answered from
    // the stream.
    const QJsonValue resolved = resolveBodyPredicates(condition, QStringLiteral("request_body"), matcher, &ok);
    if (!ok)
        return QStringLiteral("unsupported");
    // A JSON document needs a list or an object at its root, so the value is wrapped in a list. A
    // plain true is therefore written as [true].
    return QString::fromUtf8(QJsonDocument(QJsonArray{resolved}).toJson(QJsonDocument::Compact));
}

// Splits the body into random chunks of 1 to maxChunk bytes.
QList<QByteArray> chunked(const QByteArray& bytes, qsizetype maxChunk, QRandomGenerator* random)
{
    QList<QByteArray> chunks;
    // An empty body gives no chunks at all, so the matcher must also answer without a single
    // consume call.
    for (qsizetype offset = 0; offset < bytes.size();) {
        // The upper bound of bounded() is excluded, hence the + 1. The minimum trims the last
        // chunk to what is left. maxChunk must be at least 1.
        const qsizetype size = std::min(bytes.size() - offset, qsizetype(random->bounded(1, int(maxChunk) + 1)));
        chunks.append(bytes.mid(offset, size));
        offset += size;
    }
    return chunks;
}

// Text of the body alphabet: letters, digits, the needles' pieces and
// characters of two, three and four UTF-8 bytes.
QString randomText(qsizetype length, QRandomGenerator* random)
{
    // Whole needles and parts of them are mixed, so that some matches come from one piece and
    // others only form where two pieces meet.
    static const QStringList pieces{"a", "b",      "c", "e", "d", "l",  "n",  "x",   "y",  "z",  "1",  "7",
                                    " ", "needle", "é", "€", "𝄞", "\n", "ab", "abc", "né", "€𝄞", "ee", "a€"};
    QString text;
    // Length counts UTF-16 units, and whole pieces are added, so the text can end up to five units
    // too long: "needle" may follow when one unit is missing.
    while (text.size() < length)
        text += pieces.at(random->bounded(int(pieces.size())));
    return text;
}

// The first or last characters, never half of a surrogate pair.
QString wholeLeft(const QString& text, qsizetype count)
{
    // For "a𝄞", which has three units, a count of 2 would end after the high surrogate. The count
    // drops to 1 and the result is "a". Half a pair would turn into a replacement character in
    // UTF-8 and match nothing in the body.
    if (count > 0 && count < text.size() && text.at(count - 1).isHighSurrogate())
        --count;
    return text.left(count);
}

// The mirror of wholeLeft. For "𝄞a" a count of 2 would begin at the low surrogate, so it drops to
// 1 and gives "a".
QString wholeRight(const QString& text, qsizetype count)
{
    if (count > 0 && count < text.size() && text.at(text.size() - count).isLowSurrogate())
        --count;
    return text.right(count);
}

// No needle may contain a line break, because grep compares line by line and reads a line break in
// its pattern as a separator between patterns.
const QStringList& oracleNeedles()
{
    static const QStringList needles{"needle", "abcab", "€𝄞", "zz", "aé", "x7y", "ccc"};
    return needles;
}

// Each pattern is run by the matcher and by Python, so it must mean the same in both syntaxes.
// "€.𝄞" checks that the dot takes a whole character and not one byte.
const QStringList& oraclePatterns()
{
    static const QStringList patterns{"ne+dle", "a[bc]{3,}", "€.𝄞", "x\\d+y", "é+b", "needle[^\\n]*abc", "z{3}"};
    return patterns;
}

// Finishing also closes the inspection, so this works once for each begin call with the same id.
QList<ZOLTRuleMatch> finishAndEvaluate(ZOLTRuleEngine* engine, quint32 id)
{
    return engine->finishRequestBodyInspection(id, true).matches;
}

// Keeps the order of the matches, so comparing the list also checks the order in which rules are
// reported.
QStringList ids(const QList<ZOLTRuleMatch>& matches)
{
    QStringList list;
    for (const ZOLTRuleMatch& match : matches)
        list << match.ruleId;
    return list;
}

} // namespace

// Tests in two layers. The first uses StreamedBodyMatcher directly through verdict(), with
// hand-written rows and then with random bodies judged by outside programs. The second goes
// through ZOLTRuleEngine, where a request body is inspected in begin, consume and finish steps
// under an id, and a response body is passed in a single call from memory or from a file.
class TestBodyMatcher : public QObject
{
    Q_OBJECT

private slots:
    void predicates_data()
    {
        QTest::addColumn<QJsonValue>("condition");
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QString>("expected");
        using Chunks = QList<QByteArray>;
        // No chunks means that consume is never called, unlike the list of two empty chunks used
        // in a row below.
        const Chunks none;
        const Chunks abc{"abc"};
        // One byte of the needle is in each chunk, so the matcher has to carry the end of a chunk
        // over to the next one.
        QTest::newRow("needle across a chunk border")
            << QJsonValue(op("in", "bc", body())) << Chunks{"ab", "cd"} << "[true]";
        QTest::newRow("empty needle, empty body") << QJsonValue(op("in", "", body())) << none << "[true]";
        // A reference on its own asks whether the body has content. Empty chunks add none, so the
        // answer stays false.
        QTest::newRow("empty body, bare reference") << QJsonValue(body()) << Chunks{"", ""} << "[false]";
        QTest::newRow("empty body equals empty text") << QJsonValue(op("==", body(), "")) << none << "[true]";
        QTest::newRow("empty body, != empty text") << QJsonValue(op("!=", "", body())) << none << "[false]";
        QTest::newRow("empty body starts with empty") << QJsonValue(op("starts_with", body(), "")) << none << "[true]";
        QTest::newRow("empty body ends with empty") << QJsonValue(op("ends_with", body(), "")) << none << "[true]";
        QTest::newRow("empty body, needle") << QJsonValue(op("in", "x", body())) << none << "[false]";
        // The pattern a* could match empty text, yet an empty body gives false for "regex". The
        // text predicates above differ: with an empty constant they hold for an empty body.
        QTest::newRow("empty body, regex of empty text") << QJsonValue(op("regex", body(), "a*")) << none << "[false]";
        // The start of the body agrees with the constant, so the total size has to be compared as
        // well.
        QTest::newRow("abc == ab") << QJsonValue(op("==", body(), "ab")) << abc << "[false]";
        QTest::newRow("abc == abc") << QJsonValue(op("==", "abc", body())) << Chunks{"a", "bc"} << "[true]";
        QTest::newRow("abc != abc") << QJsonValue(op("!=", body(), "abc")) << abc << "[false]";
        QTest::newRow("abc starts with abcd") << QJsonValue(op("starts_with", body(), "abcd")) << abc << "[false]";
        QTest::newRow("abc ends with bc")
            << QJsonValue(op("ends_with", body(), "bc")) << Chunks{"a", "b", "c"} << "[true]";
        // After the first chunk the two are equal; the later byte must take that answer back.
        QTest::newRow("longer body, == its start")
            << QJsonValue(op("==", body(), "ab")) << Chunks{"ab", "c"} << "[false]";
        // The anchors leave room for exactly one character. Decoding each chunk separately would
        // give two replacement characters and no match.
        QTest::newRow("two-byte character cut")
            << QJsonValue(op("regex", body(), "^é$")) << Chunks{"\xc3", "\xa9"} << "[true]";
        QTest::newRow("three-byte character cut")
            << QJsonValue(op("regex", body(), "x€y")) << Chunks{"x\xe2", "\x82\xac", "y"} << "[true]";
        QTest::newRow("four-byte character cut")
            << QJsonValue(op("regex", body(), "𝄞")) << Chunks{"\xf0\x9d", "\x84\x9e"} << "[true]";
        QTest::newRow("nested quantifiers refused")
            << QJsonValue(op("regex", body(), "(a+)+")) << Chunks{"aaa"} << "[false]";
        // The body is long enough for the pattern to match, so false comes from the length limit.
        // The next row shows that 1,024 is still accepted.
        QTest::newRow("pattern of 1025 units refused")
            << QJsonValue(op("regex", body(), QString(1025, u'a'))) << Chunks{QByteArray(2000, 'a')} << "[false]";
        QTest::newRow("pattern of 1024 units")
            << QJsonValue(op("regex", body(), QString(1024, u'a'))) << Chunks{QByteArray(2000, 'a')} << "[true]";
        QTest::newRow("pattern that does not compile") << QJsonValue(op("regex", body(), "(")) << abc << "[false]";
        // The body is 5 × 262,144 = 1,310,720 bytes without any "b", so no real match exists. The
        // first "a" keeps a possible match open beyond the text the matcher carries along, and the
        // answer is then true rather than false.
        QTest::newRow("carry window outgrown counts as match")
            << QJsonValue(op("regex", body(), "a.*b")) << QList<QByteArray>(5, QByteArray(262144, 'a')) << "[true]";
        // Here the whole body would be the needle, which needs all of its bytes. The matcher does
        // not hold them, so the expression is reported as unsupported.
        QTest::newRow("body on the left of in") << QJsonValue(op("in", body(), "abc")) << abc << "unsupported";
        QTest::newRow("!! of the body") << QJsonValue(QJsonObject{{"!!", QJsonArray{body()}}}) << abc << "unsupported";
        // The operator stays and only the reference is replaced: "abc" is not empty, so it becomes
        // true, and the negation is left to the evaluator.
        QTest::newRow("! of the body") << QJsonValue(QJsonObject{{"!", QJsonArray{body()}}}) << abc
                                       << "[{\"!\":[true]}]";
        // For "abc" the needle "b" is found, the bare reference is true and equality with "x" is
        // false. The structure around the three answers is unchanged.
        QTest::newRow("and, or, if over predicates")
            << QJsonValue(
                   QJsonObject{{"if", QJsonArray{op("in", "b", body()), QJsonObject{{"or", QJsonArray{body(), false}}},
                                                 op("==", body(), "x")}}})
            << abc << "[{\"if\":[true,{\"or\":[true,false]},false]}]";
        // Only the plain form counts as a body reference. The list form is passed on unchanged and
        // does not make the expression unsupported.
        QTest::newRow("var with a default is no reference")
            << QJsonValue(QJsonObject{{"var", QJsonArray{"request_body", "x"}}}) << abc
            << "[{\"var\":[\"request_body\",\"x\"]}]";
        // Body predicates compare with texts only; a number is not converted.
        QTest::newRow("== with a number") << QJsonValue(op("==", body(), 5)) << abc << "unsupported";
        QTest::newRow("other variable untouched")
            << QJsonValue(QJsonObject{{"and", QJsonArray{body(), op("==", var("method"), "POST")}}}) << abc
            << "[{\"and\":[true,{\"==\":[{\"var\":\"method\"},\"POST\"]}]}]";
        QTest::newRow("regex under or") << QJsonValue(QJsonObject{{"or", QJsonArray{op("regex", body(), "b"), false}}})
                                        << abc << "[{\"or\":[true,false]}]";
    }

    void predicates()
    {
        QFETCH(QJsonValue, condition);
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QString, expected);
        QCOMPARE(verdict(condition, chunks), expected);
    }

    // Registration shares one state per needle and pattern, and a predicate
    // never registered reads "in" as false and "==" as false.
    void sharedAndUnregisteredStates()
    {
        StreamedBodyMatcher matcher;
        // Two equal needles and two equal patterns are registered on purpose, to show that
        // repeated conditions cost no extra state.
        registerBodyPredicates(QJsonArray{op("in", "ab", body()), op("in", "ab", body()), op("regex", body(), "b"),
                                          op("regex", body(), "b"), op("==", body(), "abcdef")},
                               QStringLiteral("request_body"), &matcher);
        QCOMPARE(matcher.containsStates.size(), 1);
        QCOMPARE(matcher.regexStates.size(), 1);
        // The limit is the length of the longest constant compared with the start of the body,
        // here the six bytes of "abcdef".
        QCOMPARE(matcher.prefixLimit, 6);
        matcher.consume("abc");
        bool ok = true;
        const QString name = QStringLiteral("request_body");
        // The body does contain "c", but this needle was not registered before the body was
        // consumed, so nothing was recorded for it.
        QCOMPARE(resolveBodyPredicates(op("in", "c", body()), name, matcher, &ok), QJsonValue(false));
        // This constant was not registered either, but its three bytes lie within the six that are
        // kept, and the body size matches too. The answer is therefore true.
        QCOMPARE(resolveBodyPredicates(op("==", body(), "abc"), name, matcher, &ok), QJsonValue(true));
        // Seven bytes are more than the kept start of six, yet the texts count as different, so
        // "!=" holds.
        QCOMPARE(resolveBodyPredicates(op("!=", body(), "abcdefg"), name, matcher, &ok), QJsonValue(true));
        // An unregistered predicate is answered and does not count as unsupported.
        QVERIFY(ok);
    }

    // 1,000 bodies, each whole and in three random chunkings of 1 byte to
    // 256 KiB: "in" answers as grep -F over the whole body, "starts_with",
    // "ends_with", "==" and "regex" as Python.
    void randomChunkingsAgreeWithWholeBodies()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The fixed seed makes each run use the same bodies and chunks, so a failure can be
        // repeated. Adding or moving a draw changes all the data after it.
        QRandomGenerator random(20240611);
        constexpr int BodyCount = 1000;
        QList<QString> texts;
        QJsonArray cases;
        QStringList files;
        for (int index = 0; index < BodyCount; ++index) {
            // Mostly small bodies; one in twenty up to 600 KiB.
            const qsizetype length =
                index % 20 == 0 ? random.bounded(65536, 600000) : qsizetype(random.bounded(0, 8192));
            // Body 1 is always empty, so that case does not depend on chance.
            const QString text = index == 1 ? QString() : randomText(length, &random);
            texts.append(text);
            const QString file = folder.filePath(QStringLiteral("body-%1").arg(index, 4, 10, QLatin1Char('0')));
            QVERIFY(TestSupport::writeBytes(file, text.toUtf8()));
            files << file;
            // The cut is at most 39 units and stays below the text length. An empty text is
            // handled apart because bounded() needs a range that is not empty.
            const qsizetype cut = text.isEmpty() ? 0 : random.bounded(int(std::min<qsizetype>(text.size(), 40)));
            // A random text may still agree with the body by accident, so its expected answer also
            // comes from Python and is not assumed to be false.
            const QString other = randomText(random.bounded(1, 6), &random);
            const QString head = wholeLeft(text, cut);
            // The head and the tail are constants that should match, and the others mostly should
            // not. Only a body below 200 units is compared with its full text, which keeps large
            // constants out of the case file.
            cases.append(QJsonObject{{"file", file},
                                     {"starts", QJsonArray{head, other, head + other}},
                                     {"ends", QJsonArray{wholeRight(text, cut), other}},
                                     {"equals", QJsonArray{text.size() < 200 ? text : head, other, ""}},
                                     {"patterns", QJsonArray::fromStringList(oraclePatterns())}});
        }
        const QString casesFile = folder.filePath("cases.json");
        QVERIFY(TestSupport::writeBytes(casesFile, QJsonDocument(cases).toJson(QJsonDocument::Compact)));
        int exitCode = -1;
        const QByteArray oracleText = TestSupport::runWithInput(
            "python3", {RuleFixtures::rulesFixture("body-oracle.py"), casesFile}, {}, &exitCode);
        QCOMPARE(exitCode, 0);
        const QJsonArray oracle = QJsonDocument::fromJson(oracleText).array();
        // Answers are matched to bodies by index, so a short list would assign them wrongly or
        // leave them empty.
        QCOMPARE(oracle.size(), BodyCount);

        // grep -F -c counts the matching lines of each file: above 0 is found.
        QHash<QString, QSet<QString>> found;
        for (const QString& needle : oracleNeedles()) {
            QProcess grep;
            grep.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
            // -F takes the needle literally, -a treats each file as text, and -H puts the file
            // name before the count. The double dash ends the options, so a needle cannot be taken
            // for one.
            grep.start("grep", QStringList{"-F", "-c", "-a", "-H", "--", needle} + files);
            QVERIFY(grep.waitForFinished(120000));
            for (const QByteArray& line : grep.readAllStandardOutput().split('\n')) {
                // The count follows the last colon, so a colon in the folder path does no harm.
                // The empty piece after the final line break has no colon and is skipped.
                const qsizetype colon = line.lastIndexOf(':');
                if (colon > 0 && line.mid(colon + 1).toInt() > 0)
                    found[needle].insert(QString::fromUtf8(line.left(colon)));
            }
        }
        int foundCount = 0;
        int regexCount = 0;
        for (int index = 0; index < BodyCount; ++index) {
            const QJsonObject testCase = cases.at(index).toObject();
            const QJsonObject answers = oracle.at(index).toObject();
            QJsonArray conditions;
            QJsonArray expected;
            for (const QString& needle : oracleNeedles()) {
                conditions.append(op("in", needle, body()));
                const bool inBody = found.value(needle).contains(testCase.value("file").toString());
                expected.append(inBody);
                foundCount += inBody ? 1 : 0;
            }
            // Appends a condition and its expected answer together, so both lists stay in step.
            // bodyFirst decides on which side of the operator the body stands.
            const auto add = [&](const char* key, const QString& name, bool bodyFirst) {
                const QJsonArray constants = testCase.value(QLatin1String(key)).toArray();
                const QJsonArray results = answers.value(QLatin1String(key)).toArray();
                for (qsizetype i = 0; i < constants.size(); ++i) {
                    conditions.append(bodyFirst ? op(name, body(), constants.at(i))
                                                : op(name, constants.at(i), body()));
                    expected.append(results.at(i));
                }
            };
            add("starts", "starts_with", true);
            add("ends", "ends_with", true);
            // Equality has no fixed operand order, so even bodies are tested with the reference on
            // the left and odd ones with it on the right.
            add("equals", "==", index % 2 == 0);
            add("patterns", "regex", true);
            for (const QJsonValue result : answers.value("patterns").toArray())
                regexCount += result.toBool() ? 1 : 0;

            const QByteArray bytes = texts.at(index).toUtf8();
            const QString wanted =
                QString::fromUtf8(QJsonDocument(QJsonArray{expected}).toJson(QJsonDocument::Compact));
            // All 22 conditions go through one matcher at once: 7 needles, 3 starts, 2 ends, 3
            // equalities and 7 patterns. The body is first passed as a single chunk, so a failure
            // here has nothing to do with chunk borders.
            QCOMPARE(verdict(conditions, {bytes}), wanted);
            for (int chunking = 0; chunking < 3; ++chunking) {
                // Log-uniform bounds from 1 byte to 256 KiB; large bodies in
                // chunks of at least 8 KiB, which bounds the regex rescans.
                qsizetype maxChunk = qsizetype(1) << random.bounded(0, 19);
                // The shift gives a power of two from 1 to 262,144, and this raises values that
                // are too small. For a body of 100,000 bytes a drawn 32 becomes 8,192, which means
                // about a dozen or more chunks instead of thousands.
                if (bytes.size() > 65536)
                    maxChunk = std::max<qsizetype>(maxChunk, 8192);
                else if (bytes.size() > 4096)
                    maxChunk = std::max<qsizetype>(maxChunk, 16);
                const QString chunkedVerdict = verdict(conditions, chunked(bytes, maxChunk, &random));
                // Compared by hand so that the failure message can name the body and the chunk
                // bound, which are needed to repeat the case.
                if (chunkedVerdict != wanted)
                    QFAIL(qPrintable(QStringLiteral("body %1 in chunks of up to %2 bytes: %3, expected %4")
                                         .arg(index)
                                         .arg(maxChunk)
                                         .arg(chunkedVerdict, wanted)));
            }
        }
        // Both answers occur often enough for the comparison to mean something.
        QVERIFY2(foundCount > 200, qPrintable(QString::number(foundCount)));
        // If nearly all answers were false, a matcher that never finds anything would pass almost
        // unnoticed.
        QVERIFY2(regexCount > 200, qPrintable(QString::number(regexCount)));
    }

    // Chunks of 40,000 and 30,000 bytes: a size of 70,000, a head of 65,536
    // bytes on the result and on the exchange, a needle in the last bytes found.
    void requestBodyAcrossCalls()
    {
        ZOLTRuleEngine engine(RuleFixtures::rulesFixture("bodies/request.json"), nullptr);
        QVERIFY(engine.load());
        QVERIFY(engine.hasEnabledRequestBodyInspectionRules());
        const auto exchange = RuleFixtures::loginExchange();
        // Without an exchange there is nothing to store the body on, so the inspection is not
        // opened.
        QVERIFY(!engine.beginRequestBodyInspection(1, nullptr));
        QVERIFY(engine.beginRequestBodyInspection(7, exchange.get()));
        // An id that is still open cannot be opened again; it becomes free when the inspection is
        // finished.
        QVERIFY(!engine.beginRequestBodyInspection(7, exchange.get()));
        const QByteArray first(40000, 'x');
        // The marker has 13 bytes, so the chunk is exactly 30,000 bytes long and the marker begins
        // at byte 69,987 of the whole body, well past the stored head.
        const QByteArray second = QByteArray(30000 - 13, 'y') + "END-OF-UPLOAD";
        // A null pointer is accepted together with size 0. The call adds nothing and returns the
        // running total.
        QCOMPARE(engine.consumeRequestBodyInspection(7, nullptr, 0), 0);
        QCOMPARE(engine.consumeRequestBodyInspection(7, first.constData(), first.size()), 40000);
        // Bytes are announced but not given, which is an error. The total of 70,000 further down
        // shows that the refused calls changed nothing.
        QCOMPARE(engine.consumeRequestBodyInspection(7, nullptr, 5), -1);
        QCOMPARE(engine.consumeRequestBodyInspection(7, first.constData(), -1), -1);
        QCOMPARE(engine.consumeRequestBodyInspection(8, first.constData(), 1), -1);
        QCOMPARE(engine.consumeRequestBodyInspection(7, second.constData(), second.size()), 70000);
        QCOMPARE(engine.consumeRequestBodyInspection(7, nullptr, 0), 70000);

        const ZOLTRequestBodyInspectionResult result = engine.finishRequestBodyInspection(7, true);
        QVERIFY(result.evaluated);
        QCOMPARE(result.bodySize, 70000);
        // The head holds the 40,000 bytes of the first chunk and 25,536 of the second. The marker
        // is not in it, so the rule "tail" can match only because the stream itself was searched.
        QCOMPARE(result.bodyHead, (first + second).left(65536));
        QCOMPARE(exchange->requestBody(), result.bodyHead);
        QCOMPARE(exchange->requestBodySize(), 70000);
        QCOMPARE(ids(result.matches), QStringList({"tail", "head", "method-and-body"}));
        // Finishing closed the id, so later bytes are refused and a second finish evaluates
        // nothing.
        QCOMPARE(engine.consumeRequestBodyInspection(7, first.constData(), 1), -1);
        QVERIFY(!engine.finishRequestBodyInspection(7, true).evaluated);

        // Finishing without evaluation still hands the head and size on.
        QVERIFY(engine.beginRequestBodyInspection(7, exchange.get()));
        QCOMPARE(engine.consumeRequestBodyInspection(7, "abc", 3), 3);
        const ZOLTRequestBodyInspectionResult quiet = engine.finishRequestBodyInspection(7, false);
        QVERIFY(!quiet.evaluated);
        QVERIFY(quiet.matches.isEmpty());
        // The three new bytes replace the 65,536 stored by the earlier inspection of the same
        // exchange.
        QCOMPARE(exchange->requestBody(), QByteArray("abc"));

        // An empty body: no RequestBody rule, the Request rules with has_body false.
        QVERIFY(engine.beginRequestBodyInspection(9, exchange.get()));
        QCOMPARE(ids(finishAndEvaluate(&engine, 9)), QStringList());
        // The size of 3 from the inspection before is replaced by 0, not left standing.
        QCOMPARE(exchange->requestBodySize(), 0);

        // Runtime overrides decide which rules read bodies.
        for (const char* id : {"tail", "head", "method-and-body"})
            QVERIFY(engine.setRuleRuntimeEnabled(id, false));
        // The answer follows the switches set while the engine runs, not just what the rule file
        // says.
        QVERIFY(!engine.hasEnabledRequestBodyInspectionRules());
    }

    // An unusable body expression skips its rule with a warning; the others
    // are evaluated.
    void unsupportedBodyExpression()
    {
        ZOLTRuleEngine engine(RuleFixtures::rulesFixture("bodies/unsupported.json"), nullptr);
        QVERIFY(engine.load());
        const auto exchange = RuleFixtures::loginExchange();
        QVERIFY(engine.beginRequestBodyInspection(1, exchange.get()));
        QCOMPARE(engine.consumeRequestBodyInspection(1, "5", 1), 1);
        // The message has to be announced before the call that logs it. It must agree to the
        // letter, and the test also fails if the warning does not appear.
        QTest::ignoreMessage(QtWarningMsg, "ZOLT streamed body rule uses an unsupported body expression: rule=number "
                                           "name=N scope=RequestBody");
        QCOMPARE(ids(finishAndEvaluate(&engine, 1)), QStringList({"plain"}));
    }

    // Response bodies: the ResponseBody rules, the Response rules that read
    // the body and, for a script, the ScriptDownload rules, in that order.
    void responseBodies()
    {
        ZOLTRuleEngine engine(RuleFixtures::rulesFixture("bodies/response.json"), nullptr);
        QVERIFY(engine.load());
        const auto script = RuleFixtures::scriptExchange();
        const QByteArray content = script->responseBody();
        QCOMPARE(ids(engine.evaluateResponseBodyStream(script.get(), content.constData(), content.size())),
                 QStringList({"body", "response", "script"}));
        QVERIFY(engine.evaluateResponseBodyStream(nullptr, content.constData(), content.size()).isEmpty());
        // A null pointer with a size above zero gives no matches and is not read.
        QVERIFY(engine.evaluateResponseBodyStream(script.get(), nullptr, 4).isEmpty());
        const auto page = RuleFixtures::pageExchange();
        // The same bytes are passed for a page, and the script rule no longer matches. The
        // exchange decides whether the body counts as a script, not the content.
        QCOMPARE(ids(engine.evaluateResponseBodyStream(page.get(), content.constData(), content.size())),
                 QStringList({"body", "response"}));

        QTemporaryDir folder;
        // Starts with a text so that the test can see it replaced on failure and cleared on
        // success.
        QString error = "stale";
        // A path of blanks counts as no path and gets the engine's own message, while a missing
        // file below gets the system's.
        QVERIFY(engine.evaluateResponseBodyFile(script.get(), "  ", &error).isEmpty());
        QCOMPARE(error, QStringLiteral("Response body file is unavailable"));
        QVERIFY(engine.evaluateResponseBodyFile(script.get(), folder.filePath("missing"), &error).isEmpty());
        QVERIFY(error.contains("No such file"));
        const QString file = RuleFixtures::writeFile(folder.filePath("body.js"), content);
        QCOMPARE(ids(engine.evaluateResponseBodyFile(script.get(), file, &error)),
                 QStringList({"body", "response", "script"}));
        // A successful call clears the message left by the failed one before it, so callers may
        // reuse the same string.
        QVERIFY(error.isEmpty());
        QCOMPARE(script->responseBodySize(), content.size());
        const QString empty = RuleFixtures::writeFile(folder.filePath("empty"), QByteArray());
        QCOMPARE(ids(engine.evaluateResponseBodyFile(script.get(), empty, &error)), QStringList());
        // The size is set from the empty file too, replacing that of the file read before,
        // although no rule matches.
        QCOMPARE(script->responseBodySize(), 0);
    }
};

QTEST_GUILESS_MAIN(TestBodyMatcher)

#include "tst_body_matcher.moc"
