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

// Both arguments are JSON text, so a malformed row throws from json::parse before the evaluator
// runs. GetInstance() hands back the shared evaluator, which is why operations that an engine
// registered earlier are known here without building an engine.
json evaluated(const QString& logic, const QString& data)
{
    return json_logic::JsonLogic::GetInstance().Apply(json::parse(logic.toStdString()),
                                                      json::parse(data.toStdString()));
}

// Streams in the order logic, data, expected; the calling _data function must have added three
// QString columns in that order first. fromUtf8 matters for rows with non-ASCII characters, such
// as the substr row on "ünïcode".
void addRow(const char* name, const char* logic, const char* data, const char* expected)
{
    QTest::newRow(name) << QString::fromUtf8(logic) << QString::fromUtf8(data) << QString::fromUtf8(expected);
}

// A "regex" row built as JSON: patterns full of parentheses stay out of raw
// string literals, which moc misreads.
void regexRow(const char* name, const char* text, const char* pattern, bool expected)
{
    // The inner pair starts with a text, so the braces build an object, {"regex": [text,
    // pattern]}. dump() escapes backslashes: the pattern (a)\1 is written as (a)\\1 and comes back
    // as (a)\1 when evaluated() parses the row.
    const std::string logic = json{{"regex", {text, pattern}}}.dump();
    QTest::newRow(name) << QString::fromStdString(logic) << QStringLiteral("null")
                        << QString::fromLatin1(expected ? "true" : "false");
}

} // namespace

// Mostly table-driven: QTest runs a _data function first, then the slot of the same name once per
// row. The slots share one evaluator, so whatever one slot registers on it stays there for the
// slots after it.
class TestJsonLogic : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before the test slots. The engine dies at the closing brace, but its
    // operations stay in the shared evaluator; without them the starts_with row in
    // standardOperators_data() would meet an unknown operator and throw.
    void initTestCase()
    {
        // The first engine adds "starts_with", "ends_with" and "regex".
        ZOLTRuleEngine engine;
    }

    // Expected values are JSON text too, so a text result carries its own quotes inside the C++
    // literal.
    void standardOperators_data()
    {
        // newRow() needs the columns to exist, so they come first; QFETCH later looks them up by
        // these names.
        QTest::addColumn<QString>("logic");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("expected");
        // Loose equality coerces as JavaScript does.
        addRow("== numbers", R"({"==": [1, 1]})", "null", "true");
        addRow("== number and text", R"({"==": [1, "1"]})", "null", "true");
        // As numbers both sides are 1; compared as texts, "1.0" and "1" would differ.
        addRow("== decimal text", R"({"==": ["1.0", 1]})", "null", "true");
        addRow("== zero and false", R"({"==": [0, false]})", "null", "true");
        addRow("== empty text and zero", R"({"==": ["", 0]})", "null", "true");
        addRow("== true and text one", R"({"==": [true, "1"]})", "null", "true");
        // The boolean becomes 1, but "true" is not numeric, so the two differ; the "1" in the row
        // above does convert.
        addRow("== text true and true", R"({"==": ["true", true]})", "null", "false");
        // Loose equality does not turn null into 0, although < does so further down.
        addRow("== null and false", R"({"==": [null, false]})", "null", "false");
        addRow("== null and null", R"({"==": [null, null]})", "null", "true");
        addRow("== letters and number", R"({"==": [1, "abc"]})", "null", "false");
        addRow("== missing var and null", R"({"==": [{"var": "nope"}, null]})", "{}", "true");
        addRow("!= coerces", R"({"!=": [1, "1"]})", "null", "false");
        addRow("!= differs", R"({"!=": [1, 2]})", "null", "true");
        addRow("=== types", R"({"===": [1, "1"]})", "null", "false");
        // nlohmann stores 1 and 1.0 as different number types, so strict equality has to go by the
        // value and not by the stored type.
        addRow("=== integer and float", R"({"===": [1, 1.0]})", "null", "true");
        addRow("!== types", R"({"!==": [1, "1"]})", "null", "true");
        // Truthiness: [] is false, "0" is true.
        addRow("!! empty list", R"({"!!": [[]]})", "null", "false");
        // Non-empty text is true, even when it would convert to the number 0.
        addRow("!! text zero", R"({"!!": ["0"]})", "null", "true");
        addRow("!! zero", R"({"!!": [0]})", "null", "false");
        addRow("!! empty text", R"({"!!": [""]})", "null", "false");
        addRow("!! null", R"({"!!": [null]})", "null", "false");
        addRow("! empty list", R"({"!": [[]]})", "null", "true");
        // A lone operand counts as a one-element list: {"!": true} means {"!": [true]}.
        addRow("! unwrapped operand", R"({"!": true})", "null", "false");
        // The inner operation is evaluated first: "x" is not in "abc", which gives false, and !
        // turns it into true.
        addRow("! of an operation", R"({"!": {"in": ["x", "abc"]}})", "null", "true");
        // var: dotted paths, list positions, defaults.
        addRow("var", R"({"var": "a"})", R"({"a": 1})", "1");
        addRow("var missing", R"({"var": "b"})", R"({"a": 1})", "null");
        addRow("var default", R"({"var": ["b", 26]})", R"({"a": 1})", "26");
        // The default replaces an absent path only; a key that holds null counts as found.
        addRow("var present null keeps null", R"({"var": ["a", 5]})", R"({"a": null})", "null");
        addRow("var dotted", R"({"var": "a.b.c"})", R"({"a": {"b": {"c": "x"}}})", "\"x\"");
        // The key a exists but q does not, so the walk ends there and the default stands in for
        // the whole path.
        addRow("var dotted missing with default", R"({"var": ["a.q.r", 9]})", R"({"a": {"b": 1}})", "9");
        addRow("var through null", R"({"var": "a.b"})", R"({"a": null})", "null");
        addRow("var list position", R"({"var": 1})", R"(["apple", "banana"])", "\"banana\"");
        addRow("var list position text", R"({"var": "list.0"})", R"({"list": ["x"]})", "\"x\"");
        // The list operators below rely on this form: there the data is the current element, so an
        // empty name reads the element itself.
        addRow("var empty name is data", R"({"var": ""})", R"({"a": 1})", R"({"a": 1})");
        addRow("var no name is data", R"({"var": []})", "[1, 2]", "[1, 2]");
        addRow("var slash is no separator", R"({"var": "ssl/https"})", R"({"ssl/https": true})", "true");
        // cat yields "a.b", which is then split at the dot like a literal name.
        addRow("var evaluated name", R"({"var": {"cat": ["a", ".b"]}})", R"({"a": {"b": 3}})", "3");
        // in: substring of a text, member of a list (strict), nothing else.
        addRow("in text", R"({"in": ["Spring", "Springfield"]})", "null", "true");
        addRow("in text absent", R"({"in": ["i", "team"]})", "null", "false");
        addRow("in list", R"({"in": ["Ringo", ["John", "Paul", "George", "Ringo"]]})", "null", "true");
        addRow("in list is strict", R"({"in": [1, ["1"]]})", "null", "false");
        addRow("in number as text", R"({"in": [5, "a5b"]})", "null", "true");
        addRow("in null", R"({"in": ["a", null]})", "null", "false");
        // A number is not searched as text, although "12" contains "1"; conversion applies to the
        // value looked for, as in the row with 5.
        addRow("in number", R"({"in": ["1", 12]})", "null", "false");
        // and / or give back an operand.
        addRow("and last", R"({"and": [true, "a", 3]})", "null", "3");
        // The first false operand comes back unchanged, as "" and not as the boolean false.
        addRow("and first false", R"({"and": [true, "", 3]})", "null", "\"\"");
        addRow("and empty", R"({"and": []})", "null", "null");
        addRow("or first true", R"({"or": [false, 0, "a"]})", "null", "\"a\"");
        addRow("or last", R"({"or": [false, 0]})", "null", "0");
        addRow("or skips empty list", R"({"or": [[], "x"]})", "null", "\"x\"");
        // Comparisons: numbers, texts by their characters, between.
        addRow("> numbers", R"({">": [2, 1]})", "null", "true");
        addRow("> text and number", R"({">": ["2", 1]})", "null", "true");
        // "abc" converts to no number, and a comparison with such a value is false.
        addRow("> letters and number", R"({">": ["abc", 1]})", "null", "false");
        addRow("< texts", R"({"<": ["a", "b"]})", "null", "true");
        // Two texts are compared character by character: '1' sorts before '2', so "11" < "2"
        // holds. With a number on one side, as in the next row, both become numbers and 11 < 2 is
        // false.
        addRow("< digit texts", R"({"<": ["11", "2"]})", "null", "true");
        addRow("< number and text", R"({"<": [11, "2"]})", "null", "false");
        addRow("< null as zero", R"({"<": [null, 1]})", "null", "true");
        // Three operands ask whether the middle one lies between the others: 1 < 2 and 2 < 3. In
        // the next row 1 < 1 fails, so the lower edge is excluded; <= lets it in.
        addRow("< between", R"({"<": [1, 2, 3]})", "null", "true");
        addRow("< between edge", R"({"<": [1, 1, 3]})", "null", "false");
        addRow("<= between edge", R"({"<=": [1, 1, 3]})", "null", "true");
        addRow(">= equal", R"({">=": [1, 1]})", "null", "true");
        addRow("<= var", R"({"<=": [{"var": "n"}, 404]})", R"({"n": 404})", "true");
        // if chains.
        addRow("if then", R"({"if": [true, "yes", "no"]})", "null", "\"yes\"");
        addRow("if else", R"({"if": [false, "yes", "no"]})", "null", "\"no\"");
        // Operands go in pairs of condition and value, and a last one without a partner is the
        // else: both conditions are false, so 3 is left.
        addRow("if chain else", R"({"if": [false, 1, false, 2, 3]})", "null", "3");
        addRow("if chain second", R"({"if": [false, 1, true, 2, 3]})", "null", "2");
        addRow("if no else", R"({"if": [false, 1]})", "null", "null");
        addRow("if empty", R"({"if": []})", "null", "null");
        addRow("if empty list is false", R"({"if": [[], "a", "b"]})", "null", "\"b\"");
        addRow("ternary", R"({"?:": [true, 1, 2]})", "null", "1");
        // Arithmetic.
        addRow("+ coerces", R"({"+": [1, "2"]})", "null", "3");
        // With one operand + is a conversion to a number, and the operand needs no list around it.
        addRow("+ one operand", R"({"+": "3.14"})", "null", "3.14");
        addRow("+ none", R"({"+": []})", "null", "0");
        // The exact double sum is expected; the comparison has no tolerance, so 0.3 would fail.
        addRow("+ floating", R"({"+": [0.1, 0.2]})", "null", "0.30000000000000004");
        addRow("* coerces", R"({"*": [2, "3"]})", "null", "6");
        addRow("- two", R"({"-": [5, 2]})", "null", "3");
        addRow("- negation", R"({"-": [2]})", "null", "-2");
        addRow("/", R"({"/": [4, 2]})", "null", "2");
        // The quotient is infinite, so the row expects null and not an exception.
        addRow("/ by zero has no JSON number", R"({"/": [1, 0]})", "null", "null");
        addRow("%", R"({"%": [7, 3]})", "null", "1");
        addRow("max", R"({"max": [1, 3, 2]})", "null", "3");
        addRow("min", R"({"min": [1, -1]})", "null", "-1");
        // Texts.
        addRow("cat", R"({"cat": ["I love", " pie"]})", "null", "\"I love pie\"");
        // As direct operands null and true are written as words. Inside a list, as in the next
        // row, null becomes empty text: [1, [2, null]] joins to "1,2," with a trailing comma.
        addRow("cat values", R"({"cat": ["a", 1, null, true, 1.5]})", "null", "\"a1nulltrue1.5\"");
        addRow("cat list", R"({"cat": [[1, [2, null]]]})", "null", "\"1,2,\"");
        // Numbers must print as JavaScript prints them: an exponent from 1e21 upwards, and 1e-7
        // without a padded exponent such as 1e-07.
        addRow("cat large number", R"({"cat": [1e21, " ", 1e-7, " ", 123.456]})", "null", "\"1e+21 1e-7 123.456\"");
        addRow("substr from", R"({"substr": ["jsonlogic", 4]})", "null", "\"logic\"");
        // A negative start counts from the end: 9 characters minus 5 gives index 4.
        addRow("substr from end", R"({"substr": ["jsonlogic", -5]})", "null", "\"logic\"");
        addRow("substr length", R"({"substr": ["jsonlogic", 1, 3]})", "null", "\"son\"");
        // A negative length leaves characters off the end: index 4 onwards is "logic", and
        // dropping 2 gives "log".
        addRow("substr negative length", R"({"substr": ["jsonlogic", 4, -2]})", "null", "\"log\"");
        // Positions count characters: ü takes two bytes in UTF-8, so starting at byte 1 would cut
        // it in half.
        addRow("substr characters", R"({"substr": ["ünïcode", 1, 2]})", "null", "\"nï\"");
        // Lists.
        addRow("merge", R"({"merge": [[1, 2], 3, [4]]})", "null", "[1, 2, 3, 4]");
        addRow("map", R"({"map": [{"var": "integers"}, {"*": [{"var": ""}, 2]}]})", R"({"integers": [1, 2, 3]})",
               "[2, 4, 6]");
        // The condition is read by truthiness: 1 % 2 = 1 keeps 1, 2 % 2 = 0 drops 2, 3 % 2 = 1
        // keeps 3.
        addRow("filter", R"({"filter": [{"var": "integers"}, {"%": [{"var": ""}, 2]}]})", R"({"integers": [1, 2, 3]})",
               "[1, 3]");
        // The last operand is the starting total: 0 + 1 = 1, then 1 + 2 = 3, then 3 + 3 = 6.
        addRow("reduce", R"({"reduce": [{"var": "i"}, {"+": [{"var": "current"}, {"var": "accumulator"}]}, 0]})",
               R"({"i": [1, 2, 3]})", "6");
        addRow("all", R"({"all": [[1, 2, 3], {">": [{"var": ""}, 0]}]})", "null", "true");
        // An empty list gives false here, unlike the usual reading in which a condition holds for
        // all of nothing.
        addRow("all of none", R"({"all": [[], {">": [{"var": ""}, 0]}]})", "null", "false");
        addRow("some", R"({"some": [[-1, 0, 1], {">": [{"var": ""}, 0]}]})", "null", "true");
        addRow("none", R"({"none": [[-3, -2], {">": [{"var": ""}, 0]}]})", "null", "true");
        addRow("map of no list", R"({"map": [5, {"var": ""}]})", "null", "[]");
        addRow("missing", R"({"missing": ["a", "b"]})", R"({"a": "x"})", R"(["b"])");
        // The names may arrive as one nested list. Empty text counts as missing, while 0 counts as
        // present.
        addRow("missing empty text", R"({"missing": [["a", "b"]]})", R"({"a": "", "b": 0})", R"(["a"])");
        addRow("missing_some enough", R"({"missing_some": [1, ["a", "b", "c"]]})", R"({"a": "x"})", "[]");
        // Two names are needed and only a is present, so the absent ones are returned. Once enough
        // are present, as in the row above, the result is empty even though b and c are absent.
        addRow("missing_some short", R"({"missing_some": [2, ["a", "b", "c"]]})", R"({"a": "x"})", R"(["b", "c"])");
        // Literals.
        addRow("literal text", R"("plain")", "null", "\"plain\"");
        addRow("list of expressions", R"([1, {"var": "a"}])", R"({"a": 2})", "[1, 2]");
        // One key makes an object an operation; with two keys it is returned as data, and "a" is
        // not looked up as an operator.
        addRow("two-key object is a value", R"({"a": 1, "b": 2})", "null", R"({"a": 1, "b": 2})");
        addRow("log returns operand", R"({"log": "x"})", "null", "\"x\"");
        // The operators that the rule editor writes, as it writes them.
        addRow("editor contains", R"({"in": ["admin", {"var": "request_url"}]})", R"({"request_url": "x.test/admin/"})",
               "true");
        addRow("editor not in", R"({"!": {"in": [{"var": "request_method"}, ["GET", "HEAD"]]}})",
               R"({"request_method": "POST"})", "true");
        addRow("editor is false", R"({"==": [{"var": "has_body"}, false]})", R"({"has_body": false})", "true");
        addRow("editor greater or equal", R"({">=": [{"var": "response_status_code"}, 400]})",
               R"({"response_status_code": 404})", "true");
        // 2 == 1 is false, so the second operand decides. It uses an operation that initTestCase()
        // must have registered.
        addRow("editor any of", R"({"or": [{"==": [{"var": "a"}, 1]}, {"starts_with": [{"var": "b"}, "x"]}]})",
               R"({"a": 2, "b": "xy"})", "true");
    }
    void standardOperators()
    {
        QFETCH(QString, logic);
        QFETCH(QString, data);
        QFETCH(QString, expected);
        const json result = evaluated(logic, data);
        // nlohmann compares integers and floats by value, so an expected 3 accepts 3.0 as well. A
        // failure prints the actual result.
        QVERIFY2(result == json::parse(expected.toStdString()), result.dump().c_str());
    }

    // Keeps the column names of standardOperators_data(), because extendedOperations() fetches its
    // rows through standardOperators().
    void extendedOperations_data()
    {
        QTest::addColumn<QString>("logic");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("expected");
        addRow("starts_with", R"({"starts_with": ["abc", "ab"]})", "null", "true");
        addRow("starts_with longer prefix", R"({"starts_with": ["ab", "abc"]})", "null", "false");
        addRow("starts_with empty prefix", R"({"starts_with": ["abc", ""]})", "null", "true");
        // The missing field is null. An empty prefix fits any text, so false shows that a non-text
        // operand is refused whatever the prefix is.
        addRow("starts_with missing field", R"({"starts_with": [{"var": "nope"}, ""]})", "{}", "false");
        addRow("starts_with number", R"({"starts_with": [5, ""]})", "null", "false");
        addRow("starts_with number prefix", R"({"starts_with": ["5", 5]})", "null", "false");
        // Exactly two operands are accepted; one or three give false, not an exception.
        addRow("starts_with one operand", R"({"starts_with": ["a"]})", "null", "false");
        addRow("starts_with three operands", R"({"starts_with": ["a", "a", "a"]})", "null", "false");
        addRow("ends_with whole", R"({"ends_with": ["abc", "abc"]})", "null", "true");
        addRow("ends_with case", R"({"ends_with": ["ABC", "c"]})", "null", "false");
        addRow("ends_with empty suffix", R"({"ends_with": ["abc", ""]})", "null", "true");
        addRow("ends_with longer suffix", R"({"ends_with": ["c", "abc"]})", "null", "false");
        addRow("ends_with field", R"({"ends_with": [{"var": "url"}, ".json"]})", R"({"url": "x.test/data.json"})",
               "true");
        addRow("ends_with one operand", R"({"ends_with": ["a"]})", "null", "false");
        addRow("regex one operand", R"({"regex": ["a"]})", "null", "false");
        addRow("regex", R"({"regex": [{"var": "t"}, "^ap+le$"]})", R"({"t": "apple"})", "true");
        regexRow("regex inline option", "xABCx", "(?i)abc", true);
        addRow("regex number", R"({"regex": [12, "1"]})", "null", "false");
        // The unclosed group makes the pattern unusable; the operation answers false and does not
        // throw.
        regexRow("regex invalid", "abc", "(abc", false);
        regexRow("regex back-reference", "aa", "(a)\\1", false);
        // The guard refuses a quantified group that is quantified again.
        regexRow("guard (a+)+", "aaaa", "(a+)+", false);
        // The refused patterns in this group would otherwise match their texts, so a false result
        // here comes from the guard and not from a failed match.
        regexRow("guard (a*)*", "aaaa", "(a*)*", false);
        regexRow("guard (x+){2,}", "xxxx", "(x+){2,}", false);
        regexRow("guard (x+){3}", "xxxx", "(x+){3}", false);
        regexRow("guard (?:a+)+", "aaaa", "(?:a+)+", false);
        // The + applies to the blank and not to the group, yet the guard looks past the blank and
        // refuses.
        regexRow("guard (a+) +", "aa  ", "(a+) +", false);
        regexRow("guard (a+b)*c", "abc", "(a+b)*c", false);
        // \( and \) are literal characters, so no group is repeated; the guard refuses the pattern
        // all the same.
        regexRow("guard escaped parentheses", "(aa)", "\\(a+\\)+", false);
        regexRow("passes (a|aa)+", "aaa", "(a|aa)+", true);
        regexRow("passes ((a+))+", "aa", "((a+))+", true);
        // ? does not repeat the group, so the guard lets it pass; on "b" the pattern matches the
        // empty text.
        regexRow("passes (a+)?", "b", "(a+)?", true);
        // {,3} lacks a lower bound and does not count as a repetition for the guard, unlike {2,}
        // and {3} above.
        regexRow("passes (a+){,3}", "a{,3}", "(a+){,3}", true);
        regexRow("passes (ab)+", "abab", "(ab)+", true);
    }
    // QFETCH reads the table of the slot that is running, so the shared body sees the extended
    // rows.
    void extendedOperations() { standardOperators(); }

    // Pattern length in bytes, and the first 65,536 bytes of the text only.
    void regexBounds()
    {
        const auto regex = [](const std::string& text, const std::string& pattern) {
            return json_logic::JsonLogic::GetInstance().Apply(json{{"regex", {text, pattern}}}, json());
        };
        const std::string a1024(1024, 'a');
        // 1,024 bytes is the longest pattern accepted; the next check adds one byte to both sides
        // and gets false although they are equal.
        QVERIFY(regex(a1024, a1024) == json(true));
        QVERIFY(regex(a1024 + "a", a1024 + "a") == json(false));
        std::string wide;
        // Each é is two bytes: 600 of them make 1,200 bytes, over the limit, while 600 characters
        // would be under it.
        for (int i = 0; i < 600; ++i)
            wide += "\xc3\xa9";
        QVERIFY(regex(wide, wide) == json(false));
        QVERIFY(regex(std::string(1000, 'x') + "needle", "needle") == json(true));
        // 65,530 + 6 = 65,536, so the needle ends on the last byte searched. One more x in the
        // next check pushes its final e out, and "needl" does not match.
        QVERIFY(regex(std::string(65530, 'x') + "needle", "needle") == json(true));
        QVERIFY(regex(std::string(65531, 'x') + "needle", "needle") == json(false));
        QVERIFY(regex(std::string(70000, 'x') + "needle", "needle") == json(false));
    }

    // Added operations get their operands as written; a standard name can be
    // taken over; unknown operators and runaway nesting are errors, not crashes.
    void operationTableAndErrors()
    {
        json_logic::JsonLogic& logic = json_logic::JsonLogic::GetInstance();
        // Hands its arguments back to show what the evaluator passes in. Evaluated operands would
        // give [1]; the check expects the var expression itself, wrapped in a list because it was
        // written without one.
        logic.AddOperation("test_operands", [](const json& arguments, const json&) { return arguments; });
        QVERIFY(logic.Apply(json::parse(R"({"test_operands": {"var": "a"}})"), json{{"a", 1}}) ==
                json::parse(R"([{"var": "a"}])"));
        // Calls Apply() while an outer Apply() is still running. Operations that receive raw
        // operands need this to resolve a var, so the evaluator must stay re-entrant.
        logic.AddOperation("test_reentrant", [](const json& arguments, const json& data) {
            return json_logic::JsonLogic::GetInstance().Apply(arguments.at(0), data);
        });
        QVERIFY(logic.Apply(json::parse(R"({"test_reentrant": [{"var": "a"}]})"), json{{"a", 7}}) == json(7));

        QVERIFY_THROWS_EXCEPTION(std::runtime_error, logic.Apply(json::parse(R"({"nope": [1]})"), json()));
        // 300 nested negations exceed the evaluator's depth limit, which has to end in an
        // exception before the stack runs out.
        json deep = true;
        for (int i = 0; i < 300; ++i)
            deep = json{{"!", deep}};
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, logic.Apply(deep, json()));
        // Here the nesting runs through starts_with, which gets its operands unevaluated. The
        // depth must add up across such inner evaluations; a count restarting in each of them
        // would stay small and not throw.
        json deepTexts = "a";
        for (int i = 0; i < 300; ++i)
            deepTexts = json{{"starts_with", {deepTexts, ""}}};
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, logic.Apply(deepTexts, json()));
        // The evaluator is usable again after an error.
        QVERIFY(logic.Apply(json::parse(R"({"==": [1, 1]})"), json()) == json(true));
    }

    // How the engine reads a result: 0, "", [], {} and null do not match.
    void resultTruth_data()
    {
        // The text is placed unquoted in a rule file by resultTruth(), so it must be valid JSON.
        QTest::addColumn<QString>("conditions");
        QTest::addColumn<bool>("matches");
        QTest::newRow("zero") << R"({"+": [0]})" << false;
        QTest::newRow("empty text") << R"({"cat": [""]})" << false;
        QTest::newRow("empty list") << R"({"merge": []})" << false;
        QTest::newRow("null") << R"({"var": "nothing"})" << false;
        QTest::newRow("false") << R"({"==": [1, 2]})" << false;
        // "empty" and "full" are keys of the context that resultTruth() builds.
        QTest::newRow("empty object") << R"({"var": "empty"})" << false;
        QTest::newRow("text") << R"({"cat": ["x"]})" << true;
        // The result is -0.5, which matches because it is not zero; cut to an integer it would be
        // 0 and fail.
        QTest::newRow("number") << R"({"-": [0.5]})" << true;
        QTest::newRow("object") << R"({"var": "full"})" << true;
        // Apply() throws for an unknown operator. The engine has to turn that into "no match",
        // since an exception leaving evaluate() would fail this row.
        QTest::newRow("unknown operator fails the rule") << R"({"nope": [1]})" << false;
    }
    void resultTruth()
    {
        QFETCH(QString, conditions);
        QFETCH(bool, matches);
        // Declared before the engine, so the folder with the rule file is removed after the engine
        // is gone.
        QTemporaryDir folder;
        // %1 is replaced by raw JSON, not by a quoted text, so the conditions arrive as an object.
        const QString rules = QStringLiteral(R"({"rules": [{"id": "t", "scope": "Click", "conditions": %1,
                                                "actions": ["Log"]}]})")
                                  .arg(conditions);
        ZOLTRuleEngine engine(RuleFixtures::writeFile(folder.filePath("rules.json"), rules.toUtf8()), nullptr);
        QVERIFY(engine.load());
        const QJsonObject context{{"empty", QJsonObject()}, {"full", QJsonObject{{"a", 1}}}};
        // One rule is loaded, so a match gives one entry and anything else gives none.
        QCOMPARE(engine.evaluate(ZOLTRuleScope::Click, ZOLTRuleDirection::Both, context).size(), matches ? 1 : 0);
    }
};

// Creates a QCoreApplication without a GUI, so no display is needed. Q_OBJECT inside a .cpp file
// needs the generated .moc included after the class.
QTEST_GUILESS_MAIN(TestJsonLogic)

#include "tst_json_logic.moc"
