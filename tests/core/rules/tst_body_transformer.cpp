// The body transformer: the options of the translate actions, the text
// types, transforms of texts, and of files streamed in 262,144-byte reads
// against Python's replacement over the whole file.

#include "core/rules/ZOLTBodyTransformer.h"
#include "core/rules/ZOLTRuleEngine.h"
#include "tests/core/rules/RuleFixtures.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr qsizetype Read = ZOLTBodyTransformer::ReadBytes;

ZOLTBodyTransformSpec spec(const QString& pattern, const QString& replacement,
                           ZOLTBodyTransformSpec::Mode mode = ZOLTBodyTransformSpec::Exact, bool caseSensitive = true)
{
    ZOLTBodyTransformSpec made;
    made.ruleId = QStringLiteral("r");
    made.action = QStringLiteral("TranslateOnReceive");
    made.mode = mode;
    made.pattern = pattern;
    made.replacement = replacement;
    made.caseSensitive = caseSensitive;
    return made;
}

QJsonObject options(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

// The transforms applied by Python to the whole file; -1 when it failed.
qint64 pythonTransform(const QString& input, const QString& output, const QList<ZOLTBodyTransformSpec>& specs)
{
    QJsonArray list;
    for (const ZOLTBodyTransformSpec& one : specs)
        list.append(QJsonObject{{"mode", one.mode == ZOLTBodyTransformSpec::Regex ? "regex" : "exact"},
                                {"pattern", one.pattern},
                                {"replacement", one.replacement},
                                {"case_sensitive", one.caseSensitive}});
    int exitCode = -1;
    const QByteArray printed =
        TestSupport::runWithInput("python3",
                                  {RuleFixtures::rulesFixture("transform-oracle.py"), input, output,
                                   QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact))},
                                  {}, &exitCode);
    return exitCode == 0 ? printed.trimmed().toLongLong() : -1;
}

bool sameFiles(const QString& first, const QString& second)
{
    return TestSupport::runProgram("cmp", {"-s", first, second}, QProcessEnvironment::systemEnvironment(), 60000) == 0;
}

QStringList leftWorkspaces()
{
    return QDir(QDir::tempPath()).entryList({"zolt-body-transform-*"}, QDir::AllEntries | QDir::Hidden);
}

} // namespace

class TestBodyTransformer : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_temporary;

private slots:
    void initTestCase()
    {
        // The workspaces go under the test's own temporary folder.
        QVERIFY(m_temporary.isValid());
        qputenv("TMPDIR", QFile::encodeName(m_temporary.path()));
        QCOMPARE(QDir::tempPath(), m_temporary.path());
    }

    void validation_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        QTest::newRow("exact by default") << QByteArray("{\"pattern\": \"a\"}") << QString();
        QTest::newRow("mode no text") << QByteArray("{\"mode\": 1, \"pattern\": \"a\"}") << "mode must be a string";
        QTest::newRow("mode null") << QByteArray("{\"mode\": null, \"pattern\": \"a\"}") << "mode must be a string";
        QTest::newRow("unknown mode") << QByteArray("{\"mode\": \"fuzzy\", \"pattern\": \"a\"}")
                                      << "mode must be exact or regex";
        QTest::newRow("mode in capitals with blanks")
            << QByteArray("{\"mode\": \" REGEX \", \"pattern\": \"a+\"}") << QString();
        QTest::newRow("no pattern") << QByteArray("{}") << "pattern must be a string";
        QTest::newRow("pattern null") << QByteArray("{\"pattern\": null}") << "pattern must be a string";
        QTest::newRow("empty pattern") << QByteArray("{\"pattern\": \"\"}") << "pattern must not be empty";
        QTest::newRow("pattern of blanks") << QByteArray("{\"pattern\": \"   \"}") << QString();
        QTest::newRow("replacement no text")
            << QByteArray("{\"pattern\": \"a\", \"replacement\": 3}") << "replacement must be a string";
        QTest::newRow("case_sensitive as text")
            << QByteArray("{\"pattern\": \"a\", \"case_sensitive\": \"true\"}") << "case_sensitive must be a boolean";
        QTest::newRow("regex of optional parts") << QByteArray("{\"mode\": \"regex\", \"pattern\": \"a?b*\"}")
                                                 << "regex patterns that match an empty string are not supported";
        QTest::newRow("unbalanced parenthesis") << QByteArray("{\"mode\": \"regex\", \"pattern\": \"(ab\"}")
                                                << "regex is invalid: missing closing parenthesis";
        QTest::newRow("caseSensitive is no option")
            << QByteArray("{\"pattern\": \"a\", \"caseSensitive\": 7}") << QString();
    }

    void validation()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        QString message = QStringLiteral("untouched");
        QCOMPARE(ZOLTBodyTransformer::validateOptions(options(json), &message), error.isEmpty());
        QCOMPARE(message, error.isEmpty() ? QStringLiteral("untouched") : error);
        QCOMPARE(ZOLTBodyTransformer::validateOptions(options(json)), error.isEmpty());
    }

    void specFromMatch()
    {
        const ZOLTRuleMatch match{"rule-1", "Rule one", 40, {}, {}};
        ZOLTRuleAction action = ZOLTRuleEngine::parseAction(
            QJsonDocument::fromJson("{\"type\": \"TranslateBeforeUpload\", \"mode\": \"Regex\", \"pattern\": \"a+\","
                                    " \"caseSensitive\": false}")
                .object());
        QString error;
        QVERIFY(!ZOLTBodyTransformer::parseSpec(match, action, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Transform output is unavailable"));
        ZOLTBodyTransformSpec made;
        QVERIFY(ZOLTBodyTransformer::parseSpec(match, action, &made, &error));
        QCOMPARE(ZOLTBodyTransformer::toVariantList({made}),
                 QVariantList({QVariantMap{{"ruleId", "rule-1"},
                                           {"ruleName", "Rule one"},
                                           {"action", "TranslateBeforeUpload"},
                                           {"priority", 40},
                                           {"mode", "regex"},
                                           {"pattern", "a+"},
                                           {"replacement", ""},
                                           {"caseSensitive", true}}}));
        action.options.insert("pattern", "");
        QVERIFY(!ZOLTBodyTransformer::parseSpec(match, action, &made, &error));
        QCOMPARE(error, QStringLiteral("pattern must not be empty"));
    }

    void textTypes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("text");
        QTest::newRow("capital text with charset") << "TEXT/HTML; charset=UTF-8" << true;
        QTest::newRow("ld+json") << "application/ld+json" << true;
        QTest::newRow("svg") << "image/svg+xml" << true;
        QTest::newRow("x-javascript") << "application/x-javascript" << true;
        QTest::newRow("form with charset") << " application/x-www-form-urlencoded ; charset=utf-8" << true;
        QTest::newRow("graphql") << "application/graphql" << true;
        QTest::newRow("json only in a parameter") << "application/octet-stream; note=json" << false;
        QTest::newRow("multipart") << "multipart/form-data; boundary=x" << false;
        QTest::newRow("octet-stream") << "application/octet-stream" << false;
        QTest::newRow("empty") << "" << false;
    }

    void textTypes()
    {
        QFETCH(QString, type);
        QFETCH(bool, text);
        QCOMPARE(ZOLTBodyTransformer::isTextContentType(type), text);
    }

    void texts()
    {
        QString output = QStringLiteral("untouched");
        ZOLTBodyTransformResult result = ZOLTBodyTransformer::transformText(QStringLiteral("é-x"), {}, &output);
        QVERIFY(result.ok);
        QVERIFY(!result.changed);
        QCOMPARE(output, QStringLiteral("é-x"));
        QCOMPARE(result.inputBytes, 4);
        QCOMPARE(result.outputBytes, 4);

        // Two specs in order; the replacement taken literally, also in regex mode.
        result = ZOLTBodyTransformer::transformText("Abc abc ABC x1y",
                                                    {spec("abc", "$1", ZOLTBodyTransformSpec::Exact, false),
                                                     spec("x(\\d)y", "\\1", ZOLTBodyTransformSpec::Regex)},
                                                    &output);
        QVERIFY(result.ok);
        QCOMPARE(output, QStringLiteral("$1 $1 $1 \\1"));
        QCOMPARE(result.replacements, 4);

        // A replacement equal to the match changes nothing but counts.
        result = ZOLTBodyTransformer::transformText("aXa", {spec("X", "X")}, &output);
        QVERIFY(result.ok);
        QVERIFY(!result.changed);
        QCOMPARE(result.replacements, 1);

        // An empty match inside the text, after a spec that completed.
        output = QStringLiteral("untouched");
        result = ZOLTBodyTransformer::transformText(
            "a b", {spec("a", "c"), spec("\\b", "|", ZOLTBodyTransformSpec::Regex)}, &output);
        QVERIFY(!result.ok);
        QCOMPARE(result.error, QStringLiteral("Regex patterns that match an empty string are not supported"));
        QCOMPARE(result.replacements, 1);
        QCOMPARE(result.outputBytes, 0);
        QCOMPARE(output, QStringLiteral("untouched"));

        result = ZOLTBodyTransformer::transformText("a", {spec("", "x")}, &output);
        QCOMPARE(result.error, QStringLiteral("Transform pattern must not be empty"));
        result = ZOLTBodyTransformer::transformText("a", {spec("a", "x")}, nullptr);
        QCOMPARE(result.error, QStringLiteral("Transform output is unavailable"));
        QCOMPARE(result.inputBytes, 1);
    }

    // Two exact specs over 10 MiB of bytes whose matches straddle the reads:
    // the bytes of Python's replacement, and no workspace left behind.
    void largeFileTwoExactSpecs()
    {
        QTemporaryDir folder;
        QByteArray data(10 * 1024 * 1024, Qt::Uninitialized);
        QRandomGenerator random(7);
        for (qsizetype i = 0; i < data.size(); ++i)
            data[i] = char(random.bounded(256));
        const QByteArray first = "NEEDLE-ONE";
        const QByteArray second = "needle-two";
        for (qsizetype boundary = Read; boundary + 64 < data.size(); boundary += Read) {
            const qsizetype shift = random.bounded(1, int(first.size()));
            data.replace(boundary - shift, first.size(), first);
            data.replace(boundary + 20 - random.bounded(1, int(second.size())), second.size(), second);
        }
        const QString input = RuleFixtures::writeFile(folder.filePath("body.bin"), data);
        const QString output = folder.filePath("out.bin");
        const QString expected = folder.filePath("expected.bin");
        const QList<ZOLTBodyTransformSpec> specs{spec("NEEDLE-ONE", "<needle-two>"), spec("needle-two", "2")};
        const ZOLTBodyTransformResult result =
            ZOLTBodyTransformer::transformFile(input, output, "application/octet-stream", specs);
        QVERIFY2(result.ok, qPrintable(result.error));
        const qint64 pythonCount = pythonTransform(input, expected, specs);
        QVERIFY(pythonCount > 70);
        QVERIFY(sameFiles(output, expected));
        QCOMPARE(result.replacements, pythonCount);
        QVERIFY(result.changed);
        QCOMPARE(result.inputBytes, data.size());
        QCOMPARE(result.outputBytes, QFileInfo(output).size());
        QCOMPARE(leftWorkspaces(), QStringList());
    }

    // Text passes over read boundaries: a case-insensitive word, a greedy run
    // and a four-byte character cut by a read come out as over the whole text.
    void textPassAcrossReads()
    {
        QTemporaryDir folder;
        // Each cut falls into the input of the stage whose spec it tests: the
        // stages before shorten the text by 1 and 20 characters.
        const QByteArray text = QByteArray(Read - 3, 'x') + "hELlo" + QByteArray(Read - 10, 'y') + QByteArray(21, 'a') +
                                QByteArray(Read + 6, 'z') + "𝄞-end";
        const QString input = RuleFixtures::writeFile(folder.filePath("body.txt"), text);
        const QList<ZOLTBodyTransformSpec> specs{spec("Hello", "[hi]", ZOLTBodyTransformSpec::Exact, false),
                                                 spec("a+", "A", ZOLTBodyTransformSpec::Regex),
                                                 spec("𝄞", "clef", ZOLTBodyTransformSpec::Regex)};
        const QString output = folder.filePath("out.txt");
        const ZOLTBodyTransformResult result =
            ZOLTBodyTransformer::transformFile(input, output, "text/plain; charset=utf-8", specs);
        QVERIFY2(result.ok, qPrintable(result.error));
        const QString expected = folder.filePath("expected.txt");
        QCOMPARE(result.replacements, pythonTransform(input, expected, specs));
        QCOMPARE(result.replacements, 3);
        QVERIFY(sameFiles(output, expected));
    }

    void fileFailures()
    {
        QTemporaryDir folder;
        const QString input = RuleFixtures::writeFile(folder.filePath("image.png"), QByteArray("\x89PNG\xff\xfe abc"));
        const QString output = folder.filePath("out");
        ZOLTBodyTransformResult result = ZOLTBodyTransformer::transformFile(input, output, "image/png", {});
        QCOMPARE(result.error, QStringLiteral("No body transforms were provided"));
        QCOMPARE(result.inputBytes, 10);
        result = ZOLTBodyTransformer::transformFile(input, output, "image/png",
                                                    {spec("abc", "x", ZOLTBodyTransformSpec::Regex)});
        QCOMPARE(result.error, QStringLiteral("Regex transform requires a UTF-8 text content type"));
        result = ZOLTBodyTransformer::transformFile(input, output, "image/png",
                                                    {spec("abc", "x", ZOLTBodyTransformSpec::Exact, false)});
        QCOMPARE(result.error, QStringLiteral("Case-insensitive transform requires a UTF-8 text content type"));
        QVERIFY(!QFileInfo::exists(output));

        // Bytes that are no UTF-8: refused by a text pass, passed by the byte pass.
        result = ZOLTBodyTransformer::transformFile(input, output, "text/plain",
                                                    {spec("abc", "x", ZOLTBodyTransformSpec::Regex)});
        QCOMPARE(result.error, QStringLiteral("Body is not valid UTF-8 text"));
        result = ZOLTBodyTransformer::transformFile(input, output, "image/png", {spec("zzz", "x")});
        QVERIFY(result.ok);
        QVERIFY(!result.changed);
        QCOMPARE(TestSupport::readBytes(output), TestSupport::readBytes(input));

        // A UTF-8 sequence cut off at the end of the file.
        const QString cut = RuleFixtures::writeFile(folder.filePath("cut.txt"), QByteArray("abc\xe2\x82"));
        result = ZOLTBodyTransformer::transformFile(cut, output, "text/plain",
                                                    {spec("b", "x", ZOLTBodyTransformSpec::Exact, false)});
        QCOMPARE(result.error, QStringLiteral("Body is not valid UTF-8 text"));

        // A replacement that is half a surrogate pair cannot be written as UTF-8,
        // inside the text or at its end.
        const QString plain = RuleFixtures::writeFile(folder.filePath("plain.txt"), QByteArray("abc"));
        for (const char* pattern : {"b", "c"}) {
            result = ZOLTBodyTransformer::transformFile(
                plain, output, "text/plain",
                {spec(pattern, QString(QChar(0xd800)), ZOLTBodyTransformSpec::Exact, false)});
            QCOMPARE(result.error, QStringLiteral("Could not encode transformed UTF-8 text"));
        }

        const QString empty = RuleFixtures::writeFile(folder.filePath("empty"), QByteArray());
        result = ZOLTBodyTransformer::transformFile(empty, output, "", {spec("a", "b")});
        QVERIFY(result.ok);
        QVERIFY(!result.changed);
        QCOMPARE(QFileInfo(output).size(), 0);

        result = ZOLTBodyTransformer::transformFile(folder.filePath("missing"), output, "", {spec("a", "b")});
        QVERIFY(!result.ok);
        QVERIFY(result.error.contains("No such file"));
        QCOMPARE(leftWorkspaces(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestBodyTransformer)

#include "tst_body_transformer.moc"
