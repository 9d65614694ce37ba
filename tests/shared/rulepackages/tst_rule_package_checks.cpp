// The checks of both rule-package kinds: packages written by
// tests/fixtures/rule-packages/make-packages.py, each with one property that
// zipinfo shows, give exactly their message; the strict JSON reader refuses a
// member name twice as Python's json does; the consent overrides refuse
// selectors by text or position, deep scopes and bad text fallbacks.

#include "shared/rulepackages/ConsentRulePackage.h"
#include "shared/rulepackages/ConsentRuleValidation.h"
#include "shared/rulepackages/RulePackageSupport.h"
#include "shared/rulepackages/SocialMetadataPackage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The output of a program that succeeded, else a null byte array.
QByteArray run(const QString& program, const QStringList& arguments, const QByteArray& input = QByteArray())
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(30000))
        return QByteArray();
    // The input is written in full and the channel then closed, so a program that reads standard
    // input to its end, as the Python check in strictObject does, sees the end. Left open, it
    // would wait until the 60 seconds ran out and the run would count as failed.
    process.write(input);
    process.closeWriteChannel();
    // A timeout, a crash and a non-zero exit code all end as the null array, with the program's
    // error output in the log.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning().noquote() << program << arguments << process.readAllStandardError();
        return QByteArray();
    }
    const QByteArray output = process.readAllStandardOutput();
    // Null is kept for failure alone: a program that succeeds and prints nothing gives an empty
    // array that is not null. initTestCase tests with isNull() and so accepts a silent script.
    return output.isNull() ? QByteArray("") : output;
}

// Well-formed JSON of the given depth, with nothing in the innermost array: depth 2 gives "[[]]".
QByteArray nestedArrays(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

// A scope whose child filters nest levels deep below it.
QJsonObject nestedScope(int levels)
{
    QJsonObject scope{{"selector", "div.cmp"}};
    // Built from the inside out: each pass makes the scope so far the target of a new outer one.
    // The count is of child filters, not scopes, so 0 gives a bare scope and 16 gives 17 scopes in
    // one another.
    for (int i = 0; i < levels; ++i)
        scope = QJsonObject{{"selector", "div.cmp"}, {"childFilter", QJsonObject{{"target", scope}}}};
    return scope;
}

} // namespace

// Qt Test runs each "_data" function before the test of the same name, which then runs once per
// row and reads the columns by name and exact type. Only the packages test uses the temporary
// folder; the others work on values held in their rows.
class TestRulePackageChecks : public QObject
{
    Q_OBJECT

    QTemporaryDir m_packages;

private slots:
    // Runs before all tests; a failure here keeps them from running, so no row of packages meets a
    // half-written folder.
    void initTestCase()
    {
        QVERIFY(m_packages.isValid());
        QVERIFY(!run("python3", {QUORVEX_RULE_PACKAGES_SCRIPT, m_packages.path(),
                                 ConsentRulePackage::UpstreamRepository, QUORVEX_SOCIAL_FIXTURE_RULES})
                     .isNull());
    }

    // The rows for both kinds of package. Those with a property pattern expect the refusal of the
    // ZIP directory; those without one have an archive in order and are judged by their content.
    void packages_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("property"); // what zipinfo -v shows of the archive; empty: content only
        QTest::addColumn<QString>("message");  // empty: accepted

        // Not a pattern like the other properties but a marker: packages() recognises this exact
        // text and compares offsets instead.
        const QString trailing = QStringLiteral("trailing byte");
        for (const QString& kind : {QStringLiteral("cookie-consent"), QStringLiteral("social-metadata")}) {
            const bool consent = kind == QLatin1String("cookie-consent");
            const QString directory = consent ? QStringLiteral("Unsafe or unsupported consent ZIP directory")
                                              : QStringLiteral("Unsafe or unsupported social-metadata ZIP directory");
            const QString manifest = consent ? QStringLiteral("Cookie-consent manifest identity mismatch")
                                             : QStringLiteral("Social-metadata manifest identity mismatch");
            // The name serves twice, as part of the row's tag and as the folder in which
            // packages() looks for the archive, so it must match what the script writes. The
            // property is a regular expression, hence the doubled backslashes.
            const auto row = [&](const char* name, const QString& property, const QString& message) {
                QTest::addRow("%s %s", qPrintable(kind), name)
                    << kind << QString::fromLatin1(name) << property << message;
            };
            row("valid", QString(), QString());
            row("bytes-after-comment", trailing, directory);
            row("1025-entries", "central directory contains 1025 entries", directory);
            row("lzma-entry", "compression method:\\s+LZMA", directory);
            row("encrypted-entry", "file security status:\\s+encrypted", directory);
            row("executable-mode", "\\(100755 octal\\):\\s+-rwxr-xr-x", directory);
            row("symbolic-link", "\\(120777 octal\\):\\s+lrwxrwxrwx", directory);
            // The match is case-sensitive, so it is found only if the entry with the upper-case
            // spelling is really in the archive.
            row("names-equal-but-for-case", consent ? "rules/TEST\\.json" : "RULES\\.json", directory);
            // The regular expression's \xFF means the character U+00FF. It can match the raw byte
            // 0xFF only because packages() decodes the listing as Latin-1, which maps each byte to
            // the character of the same number; as UTF-8 the byte would be lost.
            row("name-not-utf-8", consent ? "rules/t\\xFFst\\.json" : "rul\\xFFs\\.json", directory);
            row("escaped-duplicate-key", QString(), manifest);
            if (consent) {
                // The two sides of the nesting limit: 128 arrays in one another pass and one more
                // is refused. strictObject_data has the same pair for the reader alone.
                row("128-nested-arrays", QString(), QString());
                row("129-nested-arrays", QString(), manifest);
                row("other-repository", QString(), "Invalid cookie-consent provenance");
                row("blank-licence", QString(), "Invalid cookie-consent license/overrides");
                row("positional-selector", QString(), "Invalid cookie-consent license/overrides");
                row("only-a-schema", QString(), "Invalid cookie-consent detector definitions");
            } else {
                row("rules-the-parser-refuses", QString(), "Invalid social-metadata rules or version mismatch");
            }
        }
    }

    void packages()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, property);
        QFETCH(QString, message);
        // For the row "valid" of the first kind this gives
        // cookie-consent/valid/cookie-consent-1.0.0.1.zip below the temporary folder.
        const QString folder = m_packages.filePath(kind + QLatin1Char('/') + name);
        const QString archive = folder + QLatin1Char('/') + kind + QStringLiteral("-1.0.0.1.zip");
        // Checked first, so that a name the script does not know fails here and not as a puzzling
        // difference between messages.
        QVERIFY(QFileInfo::exists(archive));

        // The archive has the property its name says.
        if (!property.isEmpty()) {
            const QString listing = QString::fromLatin1(run("zipinfo", {"-v", archive}));
            // Also catches a zipinfo that failed, since its null output becomes an empty string.
            QVERIFY(!listing.isEmpty());
            if (property == QLatin1String("trailing byte")) {
                // A pattern that does not match gives 0. If zipinfo worded both lines otherwise,
                // the comparison below would be 0 against 23 and fail, so it cannot pass by
                // accident.
                const auto number = [&](const char* pattern) {
                    return QRegularExpression(QString::fromLatin1(pattern)).match(listing).captured(1).toLongLong();
                };
                // The record that ends a ZIP archive takes 22 bytes when it has no comment. With
                // the record at offset 1000, a file of 1023 bytes has exactly one byte too many.
                QCOMPARE(number("Zip archive file size:\\s+(\\d+)"),
                         number("Actual end-cent-dir record offset:\\s+(\\d+)") + 22 + 1);
                // Needed for the 22 above to hold: the extra byte is not declared as an archive
                // comment but belongs to nothing.
                QVERIFY(listing.contains("There is no zipfile comment."));
            } else {
                QVERIFY2(QRegularExpression(property).match(listing).hasMatch(), qPrintable(property));
            }
        }

        const bool consent = kind == QLatin1String("cookie-consent");
        const auto result = consent ? ConsentRulePackage::loadDirectory(folder, QString()).error
                                    : SocialMetadataPackage::loadDirectory(folder, QString()).error;
        // The whole text is compared, so a package refused for another reason than the row's fails
        // too. An accepted package has an empty error.
        QCOMPARE(result, message);
        // Reached only after the comparison above has shown an empty error, which the use of the
        // snapshot relies on.
        if (!consent && message.isEmpty()) {
            const auto social = SocialMetadataPackage::loadDirectory(folder, QString());
            QCOMPARE(social.snapshot->rules.value("version"), QJsonValue("1.0.0.1"));
            // The snapshot holds the rules both parsed and as bytes; the two must describe the
            // same object.
            QCOMPARE(social.snapshot->rules, QJsonDocument::fromJson(social.snapshot->rulesBytes).object());
        }
    }

    void strictObject_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("oracle"); // Python's json with a duplicate check agrees

        QTest::newRow("plain") << QByteArray(R"({"a": 1, "b": [1, {"c": null}]})") << true << true;
        QTest::newRow("name twice") << QByteArray(R"({"a": 1, "a": 1})") << false << true;
        QTest::newRow("name twice, one escaped") << QByteArray(R"({"a": 1, "\u0061": 2})") << false << true;
        // One name in two spellings: the JSON escape for U+00E9 and its two UTF-8 bytes C3 A9.
        QTest::newRow("escaped and literal UTF-8") << QByteArray("{\"\\u00e9\": 1, \"\xc3\xa9\": 2}") << false << true;
        QTest::newRow("escaped quote in a name") << QByteArray(R"({"a\"": 1, "a": 2, "a\u0022": 3})") << false << true;
        QTest::newRow("twice in a nested object") << QByteArray(R"({"a": {"c": 1, "c": 2}})") << false << true;
        // Names need to be unique within one object only; siblings and, in the next row, nested
        // objects may reuse them.
        QTest::newRow("twice in an array's objects") << QByteArray(R"({"a": [{"c": 1}, {"c": 1}]})") << true << true;
        QTest::newRow("parent's name reused") << QByteArray(R"({"a": {"a": {"a": 1}}})") << true << true;
        // Neither the brace nor the escaped quote ends anything inside a string, and the value "a"
        // does not count as a second name.
        QTest::newRow("brace in a string") << QByteArray(R"({"a": "}\"{", "b": "a"})") << true << true;
        QTest::newRow("128 nested arrays") << "{\"a\": " + nestedArrays(128) + "}" << true << false;
        // No oracle here: Python takes this depth without complaint and would print "unique" for a
        // text the reader refuses.
        QTest::newRow("129 nested arrays") << "{\"a\": " + nestedArrays(129) + "}" << false << false;
        // The script prints "duplicate" for every ValueError, syntax and decoding errors included.
        // Its verdict on this row or on invalid UTF-8 would agree without proving anything, so
        // they do without it.
        QTest::newRow("trailing text") << QByteArray(R"({"a": 1} x)") << false << false;
        QTest::newRow("trailing white space") << QByteArray("{\"a\": 1} \t\r\n") << true << false;
        QTest::newRow("invalid UTF-8") << QByteArray("{\"a\": \"\xff\"}") << false << false;
        // Valid JSON, but the reader wants an object at the top.
        QTest::newRow("an array") << QByteArray("[1]") << false << false;
    }

    void strictObject()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, accepted);
        QFETCH(bool, oracle);
        // The result is an optional, so this asks whether the text was accepted, not whether the
        // object has members.
        QCOMPARE(bool(RulePackageSupport::object(text, 65536)), accepted);
        if (!oracle)
            return;
        // The hook gets every object's name and value pairs before they become a dict, which would
        // silently keep the last of two equal names. If Python fails, the null output equals
        // neither verdict and the row fails.
        const QByteArray verdict = run("python3",
                                       {"-c", "import json, sys\n"
                                              "def pairs(items):\n"
                                              "    names = [name for name, _ in items]\n"
                                              "    if len(names) != len(set(names)):\n"
                                              "        raise ValueError('duplicate')\n"
                                              "    return dict(items)\n"
                                              "try:\n"
                                              "    json.loads(sys.stdin.buffer.read().decode('utf-8'),"
                                              " object_pairs_hook=pairs)\n"
                                              "    print('unique')\n"
                                              "except ValueError:\n"
                                              "    print('duplicate')\n"},
                                       text);
        QCOMPARE(verdict.trimmed(), accepted ? QByteArray("unique") : QByteArray("duplicate"));
    }

    void selectors_data()
    {
        // The column holds a JSON value, not a string, so that the last row can pass a number.
        QTest::addColumn<QJsonValue>("selector");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("class") << QJsonValue("button.accept") << true;
        QTest::newRow("descendant") << QJsonValue("#cmp .reject-all") << true;
        QTest::newRow("plain attribute") << QJsonValue("button[data-role=accept]") << true;
        QTest::newRow("has-text") << QJsonValue("a:has-text(OK)") << false;
        QTest::newRow("nth-child") << QJsonValue("li:nth-child(2)") << false;
        // CSS compares the names of pseudo-classes without regard to case, so the refusal must do
        // so as well.
        QTest::newRow("NTH-CHILD") << QJsonValue("li:NTH-CHILD(2)") << false;
        // Attributes as such are allowed, as in the row with data-role; this one carries text for
        // the user, like the title in the next row, which a space after the bracket must not hide.
        QTest::newRow("aria-label") << QJsonValue("button[aria-label=Accept]") << false;
        QTest::newRow("spaced title") << QJsonValue("a[ title=x]") << false;
        QTest::newRow("text prefix") << QJsonValue("text=Accept") << false;
        QTest::newRow("xpath prefix") << QJsonValue(" xpath = //button") << false;
        // A CSS escape can spell a name in another way, so the backslash is refused even where, as
        // here, it only precedes a colon.
        QTest::newRow("backslash") << QJsonValue("#a\\:b") << false;
        QTest::newRow("comment") << QJsonValue("a/* x */") << false;
        QTest::newRow("tab") << QJsonValue("a\tb") << false;
        QTest::newRow("delete") << QJsonValue("a\x7f") << false;
        QTest::newRow("spaces") << QJsonValue("   ") << false;
        QTest::newRow("number") << QJsonValue(1) << false;
    }

    void selectors()
    {
        QFETCH(QJsonValue, selector);
        QFETCH(bool, accepted);
        QCOMPARE(ConsentRulePackage::structuralSelector(selector), accepted);
    }

    void overrides_data()
    {
        QTest::addColumn<QByteArray>("overrides");
        QTest::addColumn<bool>("accepted");
        // Returns text and not an object, so these rows go through the reader like the literal
        // ones. 17 levels make 38 JSON objects in one another: 4 down to the outermost scope and 2
        // for each level. That is far below the reader's limit of 128 arrays.
        const auto scope = [](int levels) {
            return QJsonDocument(
                       QJsonObject{{"rules", QJsonObject{{"r", QJsonObject{{"scope", nestedScope(levels)}}}}}})
                .toJson();
        };
        QTest::newRow("empty rules") << QByteArray(R"({"rules": {}})") << true;
        QTest::newRow("empty override") << QByteArray(R"({"rules": {"r": {}}})") << true;
        QTest::newRow("second member") << QByteArray(R"({"rules": {}, "x": 1})") << false;
        QTest::newRow("rules an array") << QByteArray(R"({"rules": []})") << false;
        QTest::newRow("blank rule name") << QByteArray(R"({"rules": {" ": {}}})") << false;
        QTest::newRow("Accept") << QByteArray(R"({"rules": {"r": {"Accept": "a"}}})") << false;
        // Uses every scope member that these rows accept. Of the child filter's two, the target is
        // required, as a later row shows.
        QTest::newRow("scope") << QByteArray("{\"rules\": {\"r\": {\"scope\": {\"selector\": \"#c\", "
                                             "\"displayFilter\": true, \"childFilter\": {\"target\": {\"selector\": "
                                             "\"b\"}, \"parent\": {\"selector\": \"p\"}}}}}}")
                               << true;
        QTest::newRow("scope without selector") << QByteArray(R"({"rules": {"r": {"scope": {}}}})") << false;
        QTest::newRow("filter as text")
            << QByteArray(R"({"rules": {"r": {"scope": {"selector": "a", "displayFilter": "true"}}}})") << false;
        QTest::newRow("scope member unknown")
            << QByteArray(R"({"rules": {"r": {"scope": {"selector": "a", "text": "x"}}}})") << false;
        QTest::newRow("child filter without target")
            << QByteArray(R"({"rules": {"r": {"scope": {"selector": "a", "childFilter": {}}}}})") << false;
        // The limit counts the steps from a scope to its child filter's target, so the 17 scopes
        // of this row pass.
        QTest::newRow("16 nested targets") << scope(16) << true;
        QTest::newRow("17 nested targets") << scope(17) << false;
    }

    void overrides()
    {
        QFETCH(QByteArray, overrides);
        QFETCH(bool, accepted);
        const std::optional<QJsonObject> object = RulePackageSupport::object(overrides, 65536);
        // Must precede the dereference below, and keeps the cases apart: the text has to be
        // readable JSON, so that a refusal comes from the check of the overrides.
        QVERIFY(object);
        QCOMPARE(ConsentRulePackage::overridesObject(*object), accepted);
    }

    void textFallbacks_data()
    {
        QTest::addColumn<QJsonValue>("fallback");
        QTest::addColumn<bool>("accepted");
        const auto list = [](const QString& member, const QStringList& phrases) {
            return QJsonValue(QJsonObject{{member, QJsonArray::fromStringList(phrases)}});
        };
        QStringList many;
        // The phrases "0" to "256", all different, so that only their number can be the reason for
        // a refusal.
        for (int i = 0; i < 257; ++i)
            many << QString::number(i);
        // This character lies outside the basic plane and takes two UTF-16 units. The string has
        // 256 code points but a size() of 512, so the first row below fails if the limit is
        // measured with size().
        const QString astral = QString::fromUcs4(U"\U0001F36A").repeated(256);
        QTest::newRow("both lists") << QJsonValue(QJsonObject{{"accept", QJsonArray{"OK", "Accept all"}},
                                                              {"reject", QJsonArray{"Reject all"}}})
                                    << true;
        QTest::newRow("256 astral code points") << list("accept", {astral}) << true;
        QTest::newRow("257 code points") << list("accept", {astral + "x"}) << false;
        QTest::newRow("empty object") << QJsonValue(QJsonObject()) << false;
        QTest::newRow("other member") << list("ok", {"OK"}) << false;
        QTest::newRow("empty list") << list("accept", {}) << false;
        QTest::newRow("257 phrases") << list("accept", many) << false;
        // Without the "0" at the front, 256 phrases are left, which is just allowed.
        QTest::newRow("256 phrases") << list("accept", many.mid(1)) << true;
        QTest::newRow("number") << QJsonValue(QJsonObject{{"accept", QJsonArray{1}}}) << false;
        // U+3000, the ideographic space, counts as white space like the tab.
        QTest::newRow("only white space") << list("accept", {QString::fromUtf8(" \u3000\t")}) << false;
        // Phrases are compared with outer white space dropped and inner runs taken as one space,
        // the no-break space U+00A0 included. Both phrases here come down to "Accept all".
        QTest::newRow("twice but for white space") << list("accept", {"Accept all", "\tAccept \u00a0 all "}) << false;
        // The same accented letter, once as the single character U+00E9 and once as e with the
        // combining accent U+0301. The two must count as equal.
        QTest::newRow("twice but for composition")
            << list("accept", {QString::fromUtf8("Accept\u00e9"), QString::fromUtf8("Accepte\u0301")}) << false;
        // Uniqueness holds across the two lists together, again without regard to outer white
        // space.
        QTest::newRow("in both lists") << QJsonValue(
                                              QJsonObject{{"accept", QJsonArray{"OK"}}, {"reject", QJsonArray{" OK"}}})
                                       << false;
    }

    void textFallbacks()
    {
        QFETCH(QJsonValue, fallback);
        QFETCH(bool, accepted);
        QCOMPARE(ConsentRulePackage::textFallbackObject(fallback), accepted);
    }

    void rulesFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("accepted");
        // A matcher may stand alone as an object or in an array, and a null in the array is let
        // through.
        QTest::newRow("css matcher and a null one")
            << QByteArray(R"({"r": {"detectors": [{"presentMatcher": {"type": "css"}, "showingMatcher": [null]}]}})")
            << true;
        // The "$schema" member does not count as a rule, so a file with nothing else is refused.
        QTest::newRow("only a schema") << QByteArray(R"({"$schema": "x"})") << false;
        QTest::newRow("no detectors") << QByteArray(R"({"r": {"detectors": []}})") << false;
        QTest::newRow("empty detector") << QByteArray(R"({"r": {"detectors": [{}]}})") << false;
        QTest::newRow("unknown type") << QByteArray(R"({"r": {"detectors": [{"presentMatcher": {"type": "xpath"}}]}})")
                                      << false;
        // The type's name alone is not enough; a matcher has to be an object with a "type" member.
        QTest::newRow("matcher a string")
            << QByteArray(R"({"r": {"detectors": [{"showingMatcher": ["css"]}]}})") << false;
        QTest::newRow("rule not an object") << QByteArray(R"({"r": []})") << false;
    }

    void rulesFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, accepted);
        const std::optional<QJsonObject> object = RulePackageSupport::object(file, 65536);
        // Every row, the refused ones too, must be JSON the strict reader accepts, or the test
        // ends here before ruleObject is asked.
        QVERIFY(object);
        QCOMPARE(ConsentRulePackage::ruleObject(*object), accepted);
    }
};

// Runs with a QCoreApplication, so these tests need no display; starting processes and reading
// JSON do without one.
QTEST_GUILESS_MAIN(TestRulePackageChecks)
#include "tst_rule_package_checks.moc"
