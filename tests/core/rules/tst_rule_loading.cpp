// Loading the rules file: each refusal with its exact reason, a refused file
// leaving the rules in force, the signals and their order, the defaults of
// lenient members and the order of the rules.

#include "core/rules/ZOLTRuleEngine.h"
#include "tests/core/rules/RuleFixtures.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Names of the engine's signals in the order they came.
class SignalOrder : public QObject
{
public:
    explicit SignalOrder(ZOLTRuleEngine* engine)
    {
        connect(engine, &ZOLTRuleEngine::rulesChanged, this, [this] { names << "rulesChanged"; });
        connect(engine, &ZOLTRuleEngine::lastMatchedRuleChanged, this, [this] { names << "lastMatchedRuleChanged"; });
        connect(engine, &ZOLTRuleEngine::loadStateChanged, this, [this] { names << "loadStateChanged"; });
        connect(engine, &ZOLTRuleEngine::loadFailed, this, [this](const QString& message) {
            names << "loadFailed";
            failure = message;
        });
    }
    QStringList names;
    QString failure;
};

QStringList ruleIds(const ZOLTRuleEngine& engine)
{
    QStringList ids;
    for (const QVariant& row : engine.ruleRows())
        ids << row.toMap().value("id").toString();
    return ids;
}

ZOLTRuleDefinition loadedRule(const ZOLTRuleEngine& engine, ZOLTRuleScope scope, const QString& id)
{
    for (const ZOLTRuleDefinition& rule : engine.rulesForScope(scope)) {
        if (rule.id == id)
            return rule;
    }
    return {};
}

// A match of a Click event: which rules are in force.
QStringList clickMatches(ZOLTRuleEngine& engine)
{
    QStringList ids;
    for (const ZOLTRuleMatch& match : engine.evaluate(ZOLTRuleScope::Click, ZOLTRuleDirection::Both, {}))
        ids << match.ruleId;
    return ids;
}

} // namespace

class TestRuleLoading : public QObject
{
    Q_OBJECT

private slots:
    // Each row's file is loaded over good rules with an override: a refusal
    // names the file and the first fault, leaves the good rules, the override
    // and the matched state in force and reports loadStateChanged before
    // loadFailed; an accepted file replaces them all.
    void fixtureFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("rules");
        const auto refused = [](const char* file, const QString& reason) {
            QTest::newRow(file) << QString::fromLatin1(file) << reason << -1;
        };
        const auto loads = [](const char* file, int rules) {
            QTest::newRow(file) << QString::fromLatin1(file) << QString() << rules;
        };
        refused("invalid-json.json", "invalid JSON: unterminated array");
        refused("root-array.json", "invalid JSON: no error occurred");
        refused("rules-missing.json", "root property 'rules' must be an array");
        refused("rules-object.json", "root property 'rules' must be an array");
        refused("version-two.json", "unsupported rules format version");
        refused("version-fraction.json", "unsupported rules format version");
        refused("version-text.json", "unsupported rules format version");
        refused("rule-not-object.json", "rule 2 must be an object");
        refused("third-rule-no-id.json", "rule 3 has an empty id");
        refused("id-not-text.json", "rule 1 has an empty id");
        refused("duplicate-trimmed-id.json", "duplicate rule id 'a'");
        refused("unknown-scope.json", "rule 'r1' uses an unsupported scope 'Requests'");
        refused("websocket-scope.json", "rule 'r1' uses an unsupported scope 'WebSocket'");
        refused("scope-missing.json", "rule 'r1' uses an unsupported scope ''");
        refused("request-no-direction.json", "rule 'r1' has invalid direction '' for scope 'Request'");
        refused("wrong-direction.json", "rule 'r1' has invalid direction 'out bound' for scope 'Response'");
        refused("conditions-null.json", "rule 'r1' conditions must be an object");
        refused("rule-cooldown-text.json", "rule 'r1' cooldown_seconds must be a non-negative integer");
        refused("rule-cooldown-negative.json", "rule 'r1' cooldown_seconds must be a non-negative integer");
        refused("no-actions.json", "rule 'r1' has no actions");
        refused("actions-missing.json", "rule 'r1' has no actions");
        refused("unknown-action.json", "rule 'r1' has an unknown action at position 2");
        refused("action-without-type.json", "rule 'r1' has an unknown action at position 1");
        refused("block-on-console.json", "rule 'r1' action 'Block' is not supported for scope 'Console'");
        refused("redirect-by-method.json",
                "rule 'r1' action 'RedirectToUrl' is not supported by all of its condition properties");
        refused("cooldown-on-block.json", "rule 'r1' action 'Block' does not support cooldown_seconds");
        refused("action-cooldown-too-large.json",
                "rule 'r1' action 'Log' cooldown_seconds must be a non-negative integer");
        refused("redirect-without-url.json", "rule 'r1' RedirectToUrl action requires an absolute target URL");
        refused("redirect-relative-url.json", "rule 'r1' RedirectToUrl action requires an absolute target URL");
        refused("screenshot-format.json", "rule 'r1' TakeScreenshot action has unsupported format 'gif'");
        refused("log-level-trace.json", "rule 'r1' Log action has unsupported level 'trace'");
        refused("alert-severity.json", "rule 'r1' Alert action has unsupported severity 'urgent'");
        refused("create-event-no-name.json", "rule 'r1' CreateEvent action requires a name");
        refused("create-event-severity.json", "rule 'r1' CreateEvent action has unsupported severity 'extreme'");
        refused("translate-empty-match.json", "rule 'r1' action 'TranslateOnReceive' is invalid: regex patterns that "
                                              "match an empty string are not supported");
        refused("translate-no-pattern.json",
                "rule 'r1' action 'TranslateBeforeUpload' is invalid: pattern must be a string");
        // Qt keeps a lone surrogate escaped; the JSON library refuses it.
        refused("conditions-lone-surrogate.json",
                "rule 'r1' conditions could not be compiled: [json.exception.parse_error.101] parse error at line 1, "
                "column 27: syntax error while parsing value - invalid string: surrogate U+D800..U+DBFF must be "
                "followed by U+DC00..U+DFFF; last read: '\"\\ud800\"'");
        // An id is outside input: its "%" signs stay text.
        refused("id-with-placeholders.json", "rule '%2 %1' has an unknown action at position 2");
        loads("no-version.json", 1);
        loads("version-one-point-zero.json", 1);
        loads("empty-rules.json", 0);
        loads("ids-differ-in-case.json", 2);
        loads("lenient.json", 9);
        loads("priorities.json", 6);
    }
    void fixtureFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        QFETCH(int, rules);
        QTemporaryDir folder;
        const QString path = folder.filePath("rules.json");
        QVERIFY(QFile::copy(RuleFixtures::rulesFixture("load/good.json"), path));
        ZOLTRuleEngine engine(path, nullptr);
        QVERIFY(engine.load());
        QVERIFY(engine.setRuleRuntimeEnabled("good-a", false));
        QCOMPARE(clickMatches(engine), QStringList({"good-b"}));

        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::copy(RuleFixtures::rulesFixture("load/" + file), path));
        SignalOrder order(&engine);
        QSignalSpy failed(&engine, &ZOLTRuleEngine::loadFailed);
        const bool loaded = engine.load();
        QCOMPARE(loaded, reason.isEmpty());
        if (!loaded) {
            const QString message = path + ": " + reason;
            QCOMPARE(engine.lastLoadError(), message);
            QVERIFY(engine.hasLoadError());
            QCOMPARE(engine.property("lastLoadError").toString(), message);
            QCOMPARE(order.names, QStringList({"loadStateChanged", "loadFailed"}));
            QCOMPARE(order.failure, message);
            QCOMPARE(failed.count(), 1);
            QCOMPARE(engine.ruleCount(), 2);
            QCOMPARE(engine.matchedRuleBatchesSince(0).size(), 1);
            QCOMPARE(engine.lastMatchedRule().value("id").toString(), "good-b");
            QCOMPARE(clickMatches(engine), QStringList({"good-b"}));
            QVERIFY(engine.ruleRows().at(1).toMap().value("overridden").toBool());
        } else {
            QCOMPARE(engine.lastLoadError(), QString());
            QVERIFY(!engine.hasLoadError());
            QCOMPARE(order.names, QStringList({"rulesChanged", "lastMatchedRuleChanged", "loadStateChanged"}));
            QCOMPARE(engine.ruleCount(), rules);
            for (const QVariant& row : engine.ruleRows())
                QVERIFY(!row.toMap().value("overridden").toBool());
            QVERIFY(engine.lastMatchedRule().isEmpty());
            QVERIFY(engine.matchedRuleBatchesSince(0).isEmpty());
        }
    }

    // A missing file loads no rules and refuses nothing; also over earlier rules.
    void missingFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("rules.json");
        QVERIFY(QFile::copy(RuleFixtures::rulesFixture("load/good.json"), path));
        ZOLTRuleEngine engine(path, nullptr);
        QVERIFY(engine.load());
        QCOMPARE(engine.ruleCount(), 2);
        QVERIFY(QFile::remove(path));
        SignalOrder order(&engine);
        QVERIFY(engine.load());
        QCOMPARE(engine.ruleCount(), 0);
        QCOMPARE(engine.lastLoadError(), QString());
        QCOMPARE(order.names, QStringList({"rulesChanged", "lastMatchedRuleChanged", "loadStateChanged"}));
        QVERIFY(clickMatches(engine).isEmpty());
    }

    // A path that names a folder exists but cannot be read as a file.
    void unreadablePath()
    {
        QTemporaryDir folder;
        ZOLTRuleEngine engine(folder.path(), nullptr);
        QVERIFY(!engine.load());
        QVERIFY2(engine.lastLoadError().startsWith(folder.path() + ": could not be opened: "),
                 qPrintable(engine.lastLoadError()));
    }

    void lenientMembers()
    {
        ZOLTRuleEngine engine(RuleFixtures::rulesFixture("load/lenient.json"), nullptr);
        QVERIFY(engine.load());
        const ZOLTRuleDefinition textFalse = loadedRule(engine, ZOLTRuleScope::Click, "text-false");
        QCOMPARE(textFalse.id, "text-false");
        QVERIFY(textFalse.enabled);
        QCOMPARE(textFalse.priority, 100);
        const ZOLTRuleDefinition textPriority = loadedRule(engine, ZOLTRuleScope::Click, "text-priority");
        QCOMPARE(textPriority.priority, 100);
        QCOMPARE(textPriority.domain, "*");
        QCOMPARE(textPriority.url, "*");
        QCOMPARE(textPriority.actions.first().type, ZOLTRuleActionType::TakeScreenshot);
        QVERIFY(textPriority.actions.first().options.isEmpty());
        const ZOLTRuleDefinition body = loadedRule(engine, ZOLTRuleScope::ResponseBody, "body-scope");
        QCOMPARE(body.direction, ZOLTRuleDirection::Inbound);
        const ZOLTRuleDefinition click = loadedRule(engine, ZOLTRuleScope::Click, "click-no-direction");
        QCOMPARE(click.direction, ZOLTRuleDirection::Both);
        QCOMPARE(click.actions.size(), 1);
        QVERIFY(click.event.isEmpty() && click.transform.isEmpty() && click.mapping.isEmpty());
        const ZOLTRuleDefinition single = loadedRule(engine, ZOLTRuleScope::Request, "single-action");
        QCOMPARE(single.actions.size(), 1);
        QCOMPARE(single.actions.first().type, ZOLTRuleActionType::Block);

        // A rule's own cooldown goes to the actions that have none, not over an own 0.
        const ZOLTRuleDefinition cooled = loadedRule(engine, ZOLTRuleScope::Click, "rule-cooldown");
        QCOMPARE(cooled.actions.size(), 3);
        QCOMPARE(cooled.actions.at(0).cooldownSeconds, 30);
        QCOMPARE(cooled.actions.at(0).options.value("cooldown_seconds").toInt(), 30);
        QCOMPARE(cooled.actions.at(1).cooldownSeconds, 0);
        QCOMPARE(cooled.actions.at(1).options.value("cooldown_seconds").toInt(), 0);
        QCOMPARE(cooled.actions.at(2).cooldownSeconds, 30);

        const ZOLTRuleDefinition kept = loadedRule(engine, ZOLTRuleScope::PageLoad, "kept-members");
        QCOMPARE(kept.raw.value("extra").toObject().value("kept").toBool(), true);
        QCOMPARE(kept.event.value("name").toString(), "page");
        QCOMPARE(kept.mapping.size(), 1);
        QCOMPARE(kept.transform.value("t").toInt(), 1);
        QCOMPARE(kept.actions.first().options.value("reason").toString(), "editor option");
        // Empty conditions need no compiled form and match every event of the target.
        QCOMPARE(engine.evaluate(ZOLTRuleScope::PageLoad, ZOLTRuleDirection::Both, {}).size(), 1);
    }

    // Ascending priority, file order among equals; no priority is 100.
    void ruleOrder()
    {
        ZOLTRuleEngine engine(RuleFixtures::rulesFixture("load/priorities.json"), nullptr);
        QVERIFY(engine.load());
        const QStringList order{"negative", "zero", "p5a", "p5b", "p100a", "p100b"};
        QCOMPARE(ruleIds(engine), order);
        QCOMPARE(clickMatches(engine), order);
    }
};

QTEST_GUILESS_MAIN(TestRuleLoading)

#include "tst_rule_loading.moc"
