// The JsonLogic evaluator under the rule engine: the standard operators with
// the published JsonLogic results, the three operations the engine adds, the
// errors of unusable expressions, and how the engine reads a result as a match.

#include "core/rules/JsonLogic.h"
#include "core/rules/ZOLTRuleEngine.h"
#include "tests/core/rules/RuleFixtures.h"

#include <QTemporaryDir>
#include <QTest>

#include <nlohmann/json.hpp>

#include <stdexcept>

using nlohmann::json;

namespace {

// Both texts must be valid JSON, since json::parse throws on anything else. The evaluator is one
// shared instance, so an operation added by one test stays in place for the tests after it.
json evaluated(const QString& logic, const QString& data)
{
    return json_logic::JsonLogic::GetInstance().Apply(json::parse(logic.toStdString()),
                                                      json::parse(data.toStdString()));
}

// The bytes are decoded as UTF-8, so a row may hold characters beyond ASCII, as the "nï" row does.
// QTest::addColumn must already have declared three QString columns in this order: logic, data,
// expected.
void addRow(const char* name, const char* logic, const char* data, const char* expected)
{
    QTest::newRow(name) << QString::fromUtf8(logic) << QString::fromUtf8(data) << QString::fromUtf8(expected);
}

// A "regex" row built as JSON: patterns full of parentheses stay out of raw
// string literals, which moc misreads.
void regexRow(const char* name, const char* text, const char* pattern, bool expected)
{
    // The inner braces become a JSON list and the outer pair an object with one key. dump() then
    // escapes what JSON requires: the pattern (a)\1 is written as {"regex":["aa","(a)\\1"]} and
    // parses back unchanged.
    const std::string logic = json{{"regex", {text, pattern}}}.dump();
    // The data is null because the operands are constants. The expected boolean is stored as JSON
    // text, because the test parses that column like any other.
    QTest::newRow(name) << QString::fromStdString(logic) << QStringLiteral("null")
                        << QString::fromLatin1(expected ? "true" : "false");
}

} // namespace

// Table tests for the shared evaluator, followed by one test through a whole rule engine. QTest
// runs each slot ending in _data before the slot it is named after and repeats that slot for each
// row. The slots run in declaration order, so initTestCase has added the engine's operations
// before a row needs them.
class TestJsonLogic : public QObject
{
    Q_OBJECT

private slots:
    // The engine is destroyed when this slot returns, but the operations it added stay in the
    // shared evaluator. extendedOperations depends on that, as it creates no engine of its own.
    void initTestCase()
    {
        // The first engine adds "starts_with", "ends_with" and "regex".
        ZOLTRuleEngine engine;
    }

    void standardOperators_data()
    {
        // The names and types must agree with the QFETCH lines in standardOperators, which look
        // columns up by name while the test runs.
        QTest::addColumn<QString>("logic");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("expected");
        // Loose equality coerces as JavaScript does.
        addRow("== numbers", R"({})", "null", "true");
        addRow("== number and text", R"({})", "null", "true");
        addRow("== decimal text", R"({})", "null", "true");
        addRow("== zero and false", R"({})", "null", "true");
        // Empty text converts to the number 0, which is why it equals zero here although it is a
        // text.
        addRow("== empty text and zero", R"({})", "null", "true");
        addRow("== true and text one", R"({})", "null", "true");
        // The boolean becomes 1, while the letters "true" convert to no number, and NaN equals
        // nothing. The text "1" in the row above does convert to 1 and is equal.
        addRow("== text true and true", R"({})", "null", "false");
        // Null is not converted to 0 for loose equality; it equals null only. The ordering
        // operators differ: "< null as zero" below does count it as 0.
        addRow("== null and false", R"({})", "null", "false");
        addRow("== null and null", R"({})", "null", "true");
        addRow("== letters and number", R"({})", "null", "false");
        addRow("== missing var and null", R"({})", "{}", "true");
        addRow("!= coerces", R"({})", "null", "false");
        addRow("!= differs", R"({})", "null", "true");
        addRow("=== types", R"({})", "null", "false");
        // The JSON library stores integers and floating numbers as different types, but JavaScript
        // has a single number type. Strict equality must therefore not tell 1 from 1.0.
        addRow("=== integer and float", R"({})", "null", "true");
        addRow("!== types", R"({})", "null", "true");
        // Truthiness: [] is false, "0" is true.
        addRow("!! empty list", R"({})", "null", "false");
        addRow("!! text zero", R"({})", "null", "true");
        addRow("!! zero", R"({})", "null", "false");
        addRow("!! empty text", R"({})", "null", "false");
        addRow("!! null", R"({})", "null", "false");
        addRow("! empty list", R"({})", "null", "true");
        // An operand written without a list around it counts as a list of one.
        addRow("! unwrapped operand", R"({})", "null", "false");
        addRow("! of an operation", R"({})", "null", "true");
        // var: dotted paths, list positions, defaults.
        addRow("var", R"({})", R"({})", "1");
        addRow("var missing", R"({})", R"({})", "null");
        addRow("var default", R"({})", R"({})", "26");
        // The default stands in for a field that is absent. A field that is present with the value
        // null keeps its null.
        addRow("var present null keeps null", R"({})", R"({})", "null");
        addRow("var dotted", R"({})", R"({})", "\"x\"");
        addRow("var dotted missing with default", R"({})", R"({})", "9");
        // A path that meets null before its last part gives null and raises no error.
        addRow("var through null", R"({})", R"({})", "null");
        addRow("var list position", R"({})", R"({})", "\"banana\"");
        addRow("var list position text", R"({})", R"({})", "\"x\"");
        addRow("var empty name is data", R"({})", R"({})", R"({})");
        addRow("var no name is data", R"({})", "[1, 2]", "[1, 2]");
        // Only the dot splits a name. A key that contains a slash is looked up whole, which the
        // block rules need for their "ssl/https" member.
        addRow("var slash is no separator", R"({})", R"({})", "true");
        addRow("var evaluated name", R"({})", R"({})", "3");
        // in: substring of a text, member of a list (strict), nothing else.
        addRow("in text", R"({})", "null", "true");
        addRow("in text absent", R"({})", "null", "false");
        addRow("in list", R"({})", "null", "true");
        addRow("in list is strict", R"({})", "null", "false");
        // The searched value is turned into text first when the other operand is a text. Members
        // of a list get no such conversion, as the row above shows.
        addRow("in number as text", R"({})", "null", "true");
        addRow("in null", R"({})", "null", "false");
        addRow("in number", R"({})", "null", "false");
        // and / or give back an operand.
        addRow("and last", R"({})", "null", "3");
        addRow("and first false", R"({})", "null", "\"\"");
        addRow("and empty", R"({})", "null", "null");
        addRow("or first true", R"({})", "null", "\"a\"");
        addRow("or last", R"({})", "null", "0");
        // An empty list is false here, unlike in JavaScript itself, so "or" moves on to the next
        // operand.
        addRow("or skips empty list", R"({})", "null", "\"x\"");
        // Comparisons: numbers, texts by their characters, between.
        addRow("> numbers", R"({})", "null", "true");
        addRow("> text and number", R"({})", "null", "true");
        // Letters convert to NaN, and every ordering comparison with NaN is false.
        addRow("> letters and number", R"({})", "null", "false");
        addRow("< texts", R"({})", "null", "true");
        // Two texts are compared character by character even when both hold digits. By that rule
        // "10" is below "9", because "1" sorts before "9".
        addRow("< digit texts", R"({})", "null", "true");
        addRow("< number and text", R"({})", "null", "false");
        addRow("< null as zero", R"({})", "null", "true");
        addRow("< between", R"({})", "null", "true");
        // With three operands the middle one must lie strictly between the outer two, so a value
        // equal to a bound fails for "<" and passes for "<=".
        addRow("< between edge", R"({})", "null", "false");
        addRow("<= between edge", R"({})", "null", "true");
        addRow(">= equal", R"({})", "null", "true");
        addRow("<= var", R"({})", R"({})", "true");
        // if chains.
        addRow("if then", R"({})", "null", "\"yes\"");
        addRow("if else", R"({})", "null", "\"no\"");
        addRow("if chain else", R"({})", "null", "3");
        // The operands are read as pairs of condition and value, and the first true condition
        // picks its value. A single operand left at the end is the else value; without one the
        // result is null.
        addRow("if chain second", R"({})", "null", "2");
        addRow("if no else", R"({})", "null", "null");
        addRow("if empty", R"({})", "null", "null");
        addRow("if empty list is false", R"({})", "null", "\"b\"");
        addRow("ternary", R"({})", "null", "1");
        // Arithmetic.
        addRow("+ coerces", R"({})", "null", "3");
        addRow("+ one operand", R"({})", "null", "3.14");
        addRow("+ none", R"({})", "null", "0");
        // This is the double nearest to 0.1 + 0.2. The comparison is exact, so a sum that was
        // rounded for display would fail.
        addRow("+ floating", R"({})", "null", "0.30000000000000004");
        addRow("* coerces", R"({})", "null", "6");
        addRow("- two", R"({})", "null", "3");
        addRow("- negation", R"({})", "null", "-2");
        addRow("/", R"({})", "null", "2");
        // JavaScript would give Infinity here, which JSON cannot express, so the result is null.
        addRow("/ by zero has no JSON number", R"({})", "null", "null");
        addRow("%", R"({})", "null", "1");
        addRow("max", R"({})", "null", "3");
        addRow("min", R"({})", "null", "-1");
        // Texts.
        addRow("cat", R"({})", "null", "\"I love pie\"");
        addRow("cat values", R"({})", "null", "\"a1nulltrue1.5\"");
        // A list is joined with commas as JavaScript does it. The comma at the end comes from a
        // last element that is written as nothing.
        addRow("cat list", R"({})", "null", "\"1,2,\"");
        // Numbers follow JavaScript's notation: an exponent from 1e21 upwards and below 1e-6,
        // plain decimals in between.
        addRow("cat large number", R"({})", "null", "\"1e+21 1e-7 123.456\"");
        addRow("substr from", R"({})", "null", "\"logic\"");
        addRow("substr from end", R"({})", "null", "\"logic\"");
        addRow("substr length", R"({})", "null", "\"son\"");
        // A negative length leaves that many characters off the end: "logic" without its last two
        // is "log".
        addRow("substr negative length", R"({})", "null", "\"log\"");
        // Positions count characters, not bytes. The result has two characters but takes three
        // bytes in UTF-8, so cutting by bytes would split the ï.
        addRow("substr characters", R"({})", "null", "\"nï\"");
        // Lists.
        addRow("merge", R"({})", "null", "[1, 2, 3, 4]");
        addRow("map", R"({})", R"({})", "[2, 4, 6]");
        addRow("filter", R"({})", R"({})", "[1, 3]");
        addRow("reduce", R"({})", R"({})", "6");
        addRow("all", R"({})", "null", "true");
        // An empty list gives false, although in logic a statement about all members of nothing
        // holds.
        addRow("all of none", R"({})", "null", "false");
        addRow("some", R"({})", "null", "true");
        addRow("none", R"({})", "null", "true");
        addRow("map of no list", R"({})", "null", "[]");
        addRow("missing", R"({})", R"({})", R"({})");
        addRow("missing empty text", R"({})", R"({})", R"({})");
        addRow("missing_some enough", R"({})", R"({})", "[]");
        addRow("missing_some short", R"({})", R"({})", R"({})");
        // Literals.
        addRow("literal text", R"({})", "null", "\"plain\"");
        addRow("list of expressions", R"({})", R"({})", "[1, 2]");
        // Only an object with exactly one key is read as an operation, so this one comes back as
        // it is.
        addRow("two-key object is a value", R"({})", "null", R"({})");
        addRow("log returns operand", R"({})", "null", "\"x\"");
        // The operators that the rule editor writes, as it writes them.
        addRow("editor contains", R"({})", R"({})", "true");
        addRow("editor not in", R"({})", R"({})", "true");
        addRow("editor is false", R"({})", R"({})", "true");
        addRow("editor greater or equal", R"({})", R"({})", "true");
        addRow("editor any of", R"({})", R"({})", "true");
    }
    void standardOperators()
    {
        QFETCH(QString, logic);
        QFETCH(QString, data);
        QFETCH(QString, expected);
        const json result = evaluated(logic, data);
        // The comparison is between JSON values, not their texts, so a result of 3.0 equals an
        // expected 3. The dump shows the actual result when a row fails.
        QVERIFY2(result == json::parse(expected.toStdString()), result.dump().c_str());
    }

    void extendedOperations_data()
    {
        QTest::addColumn<QString>("logic");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("expected");
        addRow("starts_with", R"({})", "null", "true");
        addRow("starts_with longer prefix", R"({})", "null", "false");
        addRow("starts_with empty prefix", R"({})", "null", "true");
        addRow("starts_with missing field", R"({})", "{}", "false");
        // The added text operations convert nothing: a number as either operand gives false,
        // unlike with "in" or "cat".
        addRow("starts_with number", R"({})", "null", "false");
        addRow("starts_with number prefix", R"({})", "null", "false");
        // A wrong number of operands gives false instead of an error, so such a condition simply
        // does not match.
        addRow("starts_with one operand", R"({})", "null", "false");
        addRow("starts_with three operands", R"({})", "null", "false");
        addRow("ends_with whole", R"({})", "null", "true");
        addRow("ends_with case", R"({})", "null", "false");
        addRow("ends_with empty suffix", R"({})", "null", "true");
        addRow("ends_with longer suffix", R"({})", "null", "false");
        addRow("ends_with field", R"({})", R"({})", "true");
        addRow("ends_with one operand", R"({})", "null", "false");
        addRow("regex one operand", R"({})", "null", "false");
        addRow("regex", R"({})", R"({})", "true");
        regexRow("regex inline option", "xABCx", "(?i)abc", true);
        addRow("regex number", R"({})", "null", "false");
        // A pattern that does not compile gives false; the exception or error must not reach the
        // caller.
        regexRow("regex invalid", "abc", "(abc", false);
        // A backtracking engine would match "aa" here, so false shows that back-references are not
        // supported.
        regexRow("regex back-reference", "aa", "(a)\\1", false);
        // The guard refuses a quantified group that is quantified again.
        regexRow("guard (a+)+", "aaaa", "(a+)+", false);
        // In the guard rows the text would match if the pattern were run, so false can only come
        // from the refusal.
        regexRow("guard (a*)*", "aaaa", "(a*)*", false);
        regexRow("guard (x+){2,}", "xxxx", "(x+){2,}", false);
        regexRow("guard (x+){3}", "xxxx", "(x+){3}", false);
        regexRow("guard (?:a+)+", "aaaa", "(?:a+)+", false);
        // The space between the group and the plus does not hide the repetition from the guard.
        // Run as written, the pattern would match this text.
        regexRow("guard (a+) +", "aa  ", "(a+) +", false);
        regexRow("guard (a+b)*c", "abc", "(a+b)*c", false);
        // The guard looks at the characters alone: escaped parentheses count as a group although
        // they stand for literal ones.
        regexRow("guard escaped parentheses", "(aa)", "\\(a+\\)+", false);
        regexRow("passes (a|aa)+", "aaa", "(a|aa)+", true);
        regexRow("passes ((a+))+", "aa", "((a+))+", true);
        // A question mark allows the group at most once, so it is no repetition. The pattern
        // matches the empty text before "b".
        regexRow("passes (a+)?", "b", "(a+)?", true);
        // Without a lower bound the braces are literal characters, so the text has to contain {,3}
        // itself.
        regexRow("passes (a+){,3}", "a{,3}", "(a+){,3}", true);
        regexRow("passes (ab)+", "abab", "(ab)+", true);
    }
    // The rows come from extendedOperations_data, since QFETCH reads the table of the running
    // slot. This works because both tables use the same column names.
    void extendedOperations() { standardOperators(); }

    // Pattern length in bytes, and the first 65,536 bytes of the text only.
    void regexBounds()
    {
        const auto regex = [](const std::string& text, const std::string& pattern) {
            return json_logic::JsonLogic::GetInstance().Apply(json{{"regex", {text, pattern}}}, json());
        };
        const std::string a1024(1024, 'a');
        QVERIFY(regex(a1024, a1024) == json(true));
        // One byte above the limit of 1,024 is refused, even though text and pattern are
        // identical.
        QVERIFY(regex(a1024 + "a", a1024 + "a") == json(false));
        std::string wide;
        for (int i = 0; i < 600; ++i)
            wide += "\xc3\xa9";
        // 600 characters of two bytes each make 1,200 bytes. A limit counted in characters would
        // let this pattern through.
        QVERIFY(regex(wide, wide) == json(false));
        QVERIFY(regex(std::string(1000, 'x') + "needle", "needle") == json(true));
        // 65,530 + 6 = 65,536, so the needle ends exactly on the last byte that is searched. One
        // more byte in front, as in the next line, cuts off its final letter.
        QVERIFY(regex(std::string(65530, 'x') + "needle", "needle") == json(true));
        QVERIFY(regex(std::string(65531, 'x') + "needle", "needle") == json(false));
        QVERIFY(regex(std::string(70000, 'x') + "needle", "needle") == json(false));
    }

    // Added operations get their operands as written; a standard name can be
    // taken over; unknown operators and runaway nesting are errors, not crashes.
    void operationTableAndErrors()
    {
        json_logic::JsonLogic& logic = json_logic::JsonLogic::GetInstance();
        // Returning the operands untouched shows what the evaluator hands over. An added operation
        // has to evaluate them itself if it needs their values.
        logic.AddOperation("test_operands", [](const json& arguments, const json&) { return arguments; });
        QVERIFY(logic.Apply(json::parse(R"({})"), json{{"a", 1}}) == json::parse(R"({})"));
        // Calls the evaluator while an outer Apply is still running, as an operation must do to
        // evaluate its operands. Apply therefore has to allow nested calls.
        logic.AddOperation("test_reentrant", [](const json& arguments, const json& data) {
            return json_logic::JsonLogic::GetInstance().Apply(arguments.at(0), data);
        });
        QVERIFY(logic.Apply(json::parse(R"({})"), json{{"a", 7}}) == json(7));

        QVERIFY_THROWS_EXCEPTION(std::runtime_error, logic.Apply(json::parse(R"({})"), json()));
        json deep = true;
        // 300 nested operations exceed the allowed depth, and the evaluator must throw before the
        // call stack runs out.
        for (int i = 0; i < 300; ++i)
            deep = json{{"!", deep}};
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, logic.Apply(deep, json()));
        json deepTexts = "a";
        // The same depth, but reached through an added operation. The limit has to hold there too,
        // not only for standard operators.
        for (int i = 0; i < 300; ++i)
            deepTexts = json{{"starts_with", {deepTexts, ""}}};
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, logic.Apply(deepTexts, json()));
        // The evaluator is usable again after an error.
        QVERIFY(logic.Apply(json::parse(R"({})"), json()) == json(true));
    }

    // How the engine reads a result: 0, "", [], {} and null do not match.
    void resultTruth_data()
    {
        QTest::addColumn<QString>("conditions");
        QTest::addColumn<bool>("matches");
        QTest::newRow("zero") << R"({})" << false;
        QTest::newRow("empty text") << R"({})" << false;
        QTest::newRow("empty list") << R"({})" << false;
        QTest::newRow("null") << R"({})" << false;
        QTest::newRow("false") << R"({})" << false;
        QTest::newRow("empty object") << R"({})" << false;
        QTest::newRow("text") << R"({})" << true;
        QTest::newRow("number") << R"({})" << true;
        QTest::newRow("object") << R"({})" << true;
        // The evaluator throws for an unknown operator, but the engine turns that into a rule that
        // does not match.
        QTest::newRow("unknown operator fails the rule") << R"({})" << false;
    }
    void resultTruth()
    {
        QFETCH(QString, conditions);
        QFETCH(bool, matches);
        QTemporaryDir folder;
        // The condition is pasted into the file as JSON text, so the row must hold valid JSON or
        // load() fails.
        const QString rules = QStringLiteral(R"({"rules": [{"id": "t", "scope": "Click", "conditions": %1,
                                                "actions": ["Log"]}]})")
                                  .arg(conditions);
        ZOLTRuleEngine engine(RuleFixtures::writeFile(folder.filePath("rules.json"), rules.toUtf8()), nullptr);
        QVERIFY(engine.load());
        // Gives conditions an empty object and a filled one to read by name.
        const QJsonObject context{{"empty", QJsonObject()}, {"full", QJsonObject{{"a", 1}}}};
        // The file holds a single rule, so the number of matches is 1 or 0.
        QCOMPARE(engine.evaluate(ZOLTRuleScope::Click, ZOLTRuleDirection::Both, context).size(), matches ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(TestJsonLogic)

#include "tst_json_logic.moc"
