// Evaluation: which rules the passes of a recorded exchange try and match,
// the filters of one scoped evaluation, rule rows with runtime overrides, and
// the matched-rule batches, also handed over from a worker thread.

#include "core/rules/ZOLTRuleEngine.h"
#include "tests/core/rules/RuleFixtures.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtConcurrentRun>

namespace {

QStringList ids(const QList<ZOLTRuleMatch>& matches)
{
    QStringList list;
    for (const ZOLTRuleMatch& match : matches)
        list << match.ruleId;
    return list;
}

QString writeRules(const QTemporaryDir& folder, const QByteArray& rules)
{
    return RuleFixtures::writeFile(folder.filePath("rules.json"), rules);
}

QVariantMap rowOf(const ZOLTRuleEngine& engine, const QString& id)
{
    for (const QVariant& row : engine.ruleRows()) {
        if (row.toMap().value("id").toString() == id)
            return row.toMap();
    }
    return {};
}

const QByteArray ClickRules = R"({"rules": [
    {"id": "a", "name": "  ", "scope": "Click", "actions": ["Log"]},
    {"id": "b", "name": " spaced name ", "scope": "Click", "enabled": false, "priority": 200, "actions": ["Log", "Alert"]},
    {"id": "c", "scope": "Click", "priority": 300, "conditions": {"==": [{"var": "button"}, 1]}, "actions": ["Log"]}]})";

} // namespace

class TestRuleEvaluation : public QObject
{
    Q_OBJECT

private slots:
    // The passes of one script exchange try each rule where its scope and the
    // fields its conditions read place it; matches come in rule order, a rule
    // that fails to evaluate does not stop the rules after it.
    void passesOfAnExchange()
    {
        ZOLTRuleEngine engine(RuleFixtures::rulesFixture("routing.json"), nullptr);
        QVERIFY(engine.load());
        const auto script = RuleFixtures::scriptExchange();
        const QRegularExpression brokenRule("ZOLT rule conditions failed to evaluate: rule=req-broken name= "
                                            "scope=Request error=Unrecognized operation no_such_operation");
        QTest::ignoreMessage(QtWarningMsg, brokenRule);
        QCOMPARE(ids(engine.evaluateRequest(script.get(), false)),
                 QStringList({"req-method", "req-plain", "reqhdr", "script-plain", "script-third-party"}));
        QCOMPARE(engine.matchedRuleBatchesSince(0).size(), 3);
        QCOMPARE(ids(engine.evaluateRequest(script.get(), true)), QStringList({"reqbody", "req-has-body", "req-body"}));
        QCOMPARE(ids(engine.evaluateResponse(script.get(), false)),
                 QStringList({"resp-plain", "resp-status", "resphdr", "script-mime"}));
        QCOMPARE(ids(engine.evaluateResponse(script.get(), true)),
                 QStringList({"respbody", "resp-has-body", "resp-body", "script-content", "script-hash",
                              "script-mime-and-content"}));
        QCOMPARE(engine.matchedRuleBatchesSince(0).size(), 11);

        // A page is no script: no ScriptDownload rows.
        const auto page = RuleFixtures::pageExchange();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("rule=req-broken"));
        QCOMPARE(ids(engine.evaluateRequest(page.get(), false)), QStringList({"req-method", "req-plain"}));
        QCOMPARE(ids(engine.evaluatePageLoad(page.get())), QStringList({"page-title"}));
        QCOMPARE(ids(engine.evaluatePageLoad(script.get())), QStringList());
        QCOMPARE(ids(engine.evaluate(ZOLTRuleScope::Console, ZOLTRuleDirection::Both, {})), QStringList());
    }

    // Without a body expected, a Response rule on "has_body" is tried in the
    // header pass, where has_body is false.
    void noBodyExpected()
    {
        QTemporaryDir folder;
        ZOLTRuleEngine engine(writeRules(folder, R"({"rules": [
            {"id": "no-body", "scope": "Response", "direction": "Inbound",
             "conditions": {"!": {"var": "has_body"}}, "actions": ["Log"]},
            {"id": "reads-body", "scope": "Response", "direction": "Inbound",
             "conditions": {"!=": [{"var": "response_body"}, ""]}, "actions": ["Log"]}]})"),
                              nullptr);
        QVERIFY(engine.load());
        const auto exchange = RuleFixtures::pageExchange();
        exchange->setRequestMethod("HEAD");
        exchange->setResponseBodySize(-1);
        QCOMPARE(ids(engine.evaluateResponse(exchange.get(), false)), QStringList({"no-body"}));
        // ... and again in the body pass, where has_body is still false.
        QCOMPARE(ids(engine.evaluateResponse(exchange.get(), true)), QStringList({"no-body", "reads-body"}));
    }

    void scopedFilters()
    {
        QTemporaryDir folder;
        ZOLTRuleEngine engine(writeRules(folder, R"({"rules": [
            {"id": "plain", "scope": "Request", "direction": "Outbound", "actions": ["Log"]},
            {"id": "page", "scope": "PageLoad", "actions": ["Log"]},
            {"id": "reads-x", "scope": "Request", "direction": "Outbound",
             "conditions": {"==": [{"var": "x"}, 1]}, "actions": ["Log"]},
            {"id": "off", "scope": "Request", "direction": "Outbound", "enabled": false, "actions": ["Log"]}]})"),
                              nullptr);
        ZOLTRuleEngine empty;
        QCOMPARE(empty.evaluate(ZOLTRuleScope::Request, ZOLTRuleDirection::Outbound, {}).size(), 0);
        QVERIFY(empty.lastMatchedRuleBatch().isEmpty());

        QVERIFY(engine.load());
        const QJsonObject context{{"x", 1}};
        using S = ZOLTRuleScope;
        using D = ZOLTRuleDirection;
        QCOMPARE(ids(engine.evaluateScoped(S::Request, D::Outbound, context, {"x"}, {})), QStringList({"reads-x"}));
        QCOMPARE(ids(engine.evaluateScoped(S::Request, D::Outbound, context, {}, {"x"})), QStringList({"plain"}));
        QCOMPARE(ids(engine.evaluateScoped(S::Request, D::Unknown, context, {}, {})), QStringList());
        QCOMPARE(ids(engine.evaluateScoped(S::PageLoad, D::Unknown, context, {}, {})), QStringList({"page"}));
        QCOMPARE(ids(engine.evaluateScoped(S::Request, D::Inbound, context, {}, {})), QStringList());

        // A rule disabled in the file takes part while an override enables it.
        QVERIFY(engine.setRuleRuntimeEnabled("off", true));
        QCOMPARE(ids(engine.evaluate(S::Request, D::Outbound, context)), QStringList({"plain", "reads-x", "off"}));
        const QVariantList rules = engine.lastMatchedRuleBatch().value("rules").toList();
        QCOMPARE(rules.last().toMap().value("overridden").toBool(), true);
        QCOMPARE(rules.last().toMap().value("jsonEnabled").toBool(), false);
        QCOMPARE(rules.first().toMap().value("overridden").toBool(), false);
        QCOMPARE(rules.first().toMap().value("matchedAt"), rules.last().toMap().value("matchedAt"));
        QVERIFY(
            QDateTime::fromString(rules.first().toMap().value("matchedAt").toString(), Qt::ISODateWithMs).isValid());
        QVERIFY(rules.first().toMap().value("matchedAt").toString().endsWith('Z'));

        // Every match carries the evaluated context with the page context merged in.
        engine.setPageContext({{"page_title", "Home"}, {"x", 2}});
        const QList<ZOLTRuleMatch> matches = engine.evaluate(S::Request, D::Outbound, context);
        QCOMPARE(matches.size(), 3);
        for (const ZOLTRuleMatch& match : matches) {
            QCOMPARE(match.context.value("x").toInt(), 1);
            QCOMPARE(match.context.value("page_title").toString(), "Home");
            QCOMPARE(match.context.value("page_context").toObject().value("x").toInt(), 2);
        }
        QCOMPARE(matches.first().actions.first().type, ZOLTRuleActionType::Log);
        QCOMPARE(matches.first().priority, 100);
    }

    // A resolver supplies the expression that is evaluated; one that marks it
    // unsupported fails the rule with a warning.
    void conditionResolvers()
    {
        QTemporaryDir folder;
        ZOLTRuleEngine engine(writeRules(folder, R"({"rules": [
            {"id": "streamed", "name": "Body rule", "scope": "RequestBody", "direction": "Outbound",
             "conditions": {"in": ["secret", {"var": "request_body"}]}, "actions": ["Block"]},
            {"id": "always", "scope": "RequestBody", "direction": "Outbound", "actions": ["Log"]}]})"),
                              nullptr);
        QVERIFY(engine.load());
        int calls = 0;
        const ZOLTConditionResolver found = [&calls](const QJsonValue& conditions, bool*) {
            ++calls;
            return QJsonValue(conditions.toObject().contains("in"));
        };
        QCOMPARE(ids(engine.evaluateScoped(ZOLTRuleScope::RequestBody, ZOLTRuleDirection::Outbound, {}, {}, {}, found)),
                 QStringList({"streamed", "always"}));
        QCOMPARE(calls, 1);
        const ZOLTConditionResolver unsupported = [](const QJsonValue&, bool* supported) {
            *supported = false;
            return QJsonValue(true);
        };
        QTest::ignoreMessage(QtWarningMsg, "ZOLT streamed body rule uses an unsupported body expression: "
                                           "rule=streamed name=Body rule scope=RequestBody");
        QCOMPARE(ids(engine.evaluateScoped(ZOLTRuleScope::RequestBody, ZOLTRuleDirection::Outbound, {}, {}, {},
                                           unsupported)),
                 QStringList({"always"}));
    }

    void rowsAndOverrides()
    {
        QTemporaryDir folder;
        ZOLTRuleEngine engine(writeRules(folder, ClickRules), nullptr);
        QVERIFY(engine.load());
        QSignalSpy rulesChanged(&engine, &ZOLTRuleEngine::rulesChanged);
        QSignalSpy lastChanged(&engine, &ZOLTRuleEngine::lastMatchedRuleChanged);
        QCOMPARE(rowOf(engine, "a").value("name").toString(), "a");
        QCOMPARE(rowOf(engine, "b").value("name").toString(), " spaced name ");
        const QVariantMap b = rowOf(engine, "b");
        QCOMPARE(b.value("scope").toString(), "Click");
        QCOMPARE(b.value("direction").toString(), "Both");
        QCOMPARE(b.value("priority").toInt(), 200);
        QCOMPARE(b.value("jsonEnabled").toBool(), false);
        QCOMPARE(b.value("runtimeEnabled").toBool(), false);
        QCOMPARE(b.value("overridden").toBool(), false);
        QCOMPARE(engine.property("ruleRows").toList().size(), 3);

        QVERIFY(!engine.setRuleRuntimeEnabled("  ", true));
        QVERIFY(!engine.setRuleRuntimeEnabled("B", true));
        QCOMPARE(rulesChanged.count(), 0);
        QVERIFY(engine.setRuleRuntimeEnabled(" b ", true));
        QCOMPARE(rowOf(engine, "b").value("runtimeEnabled").toBool(), true);
        QCOMPARE(rowOf(engine, "b").value("enabled").toBool(), true);
        QCOMPARE(rowOf(engine, "b").value("jsonEnabled").toBool(), false);
        QCOMPARE(rowOf(engine, "b").value("overridden").toBool(), true);
        QVERIFY(engine.setRuleRuntimeEnabled("a", true));
        QVERIFY(engine.setRuleRuntimeEnabled("a", true));
        QCOMPARE(rulesChanged.count(), 3);
        QCOMPARE(rowOf(engine, "a").value("overridden").toBool(), true);

        // The last matched rule follows overrides of its own rule only; stored batches keep their values.
        QCOMPARE(ids(engine.evaluate(ZOLTRuleScope::Click, ZOLTRuleDirection::Both, {})), QStringList({"a", "b"}));
        QCOMPARE(engine.lastMatchedRule().value("id").toString(), "b");
        lastChanged.clear();
        QVERIFY(engine.setRuleRuntimeEnabled("a", false));
        QCOMPARE(lastChanged.count(), 0);
        QVERIFY(engine.setRuleRuntimeEnabled("b", false));
        QCOMPARE(lastChanged.count(), 1);
        QCOMPARE(engine.lastMatchedRule().value("runtimeEnabled").toBool(), false);
        QCOMPARE(engine.lastMatchedRule().value("enabled").toBool(), false);
        QCOMPARE(engine.property("lastMatchedRule").toMap().value("overridden").toBool(), true);
        const QVariantMap stored = engine.lastMatchedRuleBatch().value("rules").toList().last().toMap();
        QCOMPARE(stored.value("runtimeEnabled").toBool(), true);

        rulesChanged.clear();
        lastChanged.clear();
        engine.clearRuleRuntimeOverrides();
        QCOMPARE(rulesChanged.count(), 1);
        QCOMPARE(lastChanged.count(), 1);
        QCOMPARE(engine.lastMatchedRule().value("runtimeEnabled").toBool(), false);
        QCOMPARE(engine.lastMatchedRule().value("overridden").toBool(), false);
        for (const QVariant& row : engine.ruleRows()) {
            QCOMPARE(row.toMap().value("runtimeEnabled"), row.toMap().value("jsonEnabled"));
            QCOMPARE(row.toMap().value("overridden").toBool(), false);
        }
        engine.clearRuleRuntimeOverrides();
        QCOMPARE(rulesChanged.count(), 1);

        QCOMPARE(engine.rulesForScope(ZOLTRuleScope::Click).size(), 3);
        QCOMPARE(engine.rulesForScope(ZOLTRuleScope::Request).size(), 0);
        QVERIFY(QMetaObject::invokeMethod(&engine, "setRuleRuntimeEnabled", Q_ARG(QString, "c"), Q_ARG(bool, false)));
        QCOMPARE(rowOf(engine, "c").value("enabled").toBool(), false);
    }

    // The last 512 batches are kept, numbered from 1 again after a reload.
    void batchHistory()
    {
        QTemporaryDir folder;
        ZOLTRuleEngine engine(writeRules(folder, ClickRules), nullptr);
        QVERIFY(engine.load());
        const QJsonObject button{{"button", 1}};
        QCOMPARE(ids(engine.evaluate(ZOLTRuleScope::Click, ZOLTRuleDirection::Both, button)), QStringList({"a", "c"}));
        QVariantMap first = engine.lastMatchedRuleBatch();
        QCOMPARE(first.value("sequence").toString(), "1");
        QCOMPARE(first.value("count").toLongLong(), 2);
        for (const QVariant& rule : first.value("rules").toList())
            QCOMPARE(rule.toMap().value("sequence").toString(), "1");
        QCOMPARE(engine.lastMatchedRule().value("id").toString(), "c");
        QCOMPARE(engine.matchedRuleBatchesSince(1).size(), 0);

        for (int i = 1; i < 513; ++i)
            engine.evaluate(ZOLTRuleScope::Click, ZOLTRuleDirection::Both, {});
        const QVariantList all = engine.matchedRuleBatchesSince(0);
        QCOMPARE(all.size(), 512);
        QCOMPARE(all.first().toMap().value("sequence").toString(), "2");
        QCOMPARE(all.last().toMap().value("sequence").toString(), "513");
        const QVariantList late = engine.matchedRuleBatchesSince(510);
        QCOMPARE(late.size(), 3);
        QCOMPARE(late.first().toMap().value("sequence").toString(), "511");
        QCOMPARE(engine.matchedRuleBatchesSince(513).size(), 0);
        QVariantList invoked;
        QVERIFY(QMetaObject::invokeMethod(&engine, "matchedRuleBatchesSince", Q_RETURN_ARG(QVariantList, invoked),
                                          Q_ARG(qulonglong, 512)));
        QCOMPARE(invoked.size(), 1);

        QVERIFY(engine.load());
        QCOMPARE(engine.matchedRuleBatchesSince(0).size(), 0);
        QVERIFY(engine.lastMatchedRuleBatch().isEmpty());
        engine.evaluate(ZOLTRuleScope::Click, ZOLTRuleDirection::Both, {});
        QCOMPARE(engine.lastMatchedRuleBatch().value("sequence").toString(), "1");
        QCOMPARE(engine.matchedRuleBatchesSince(510).size(), 0);
    }

    // A worker's batch reaches the engine's thread as a queued call.
    void workerHandOver()
    {
        QTemporaryDir folder;
        ZOLTRuleEngine engine(writeRules(folder, ClickRules), nullptr);
        QVERIFY(engine.load());
        QSignalSpy lastChanged(&engine, &ZOLTRuleEngine::lastMatchedRuleChanged);
        QThread* worker = nullptr;
        const QList<ZOLTRuleMatch> matches =
            QtConcurrent::run([&engine, &worker] {
                worker = QThread::currentThread();
                return engine.evaluate(ZOLTRuleScope::Click, ZOLTRuleDirection::Both, {});
            }).result();
        QVERIFY(worker != engine.thread());
        QCOMPARE(ids(matches), QStringList({"a"}));
        QVERIFY(engine.lastMatchedRule().isEmpty());
        QCOMPARE(lastChanged.count(), 0);
        QVERIFY(lastChanged.wait(10000));
        QCOMPARE(engine.lastMatchedRule().value("id").toString(), "a");
        QCOMPARE(engine.matchedRuleBatchesSince(0).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestRuleEvaluation)

#include "tst_rule_evaluation.moc"
