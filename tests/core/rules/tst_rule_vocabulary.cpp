// The rule engine's vocabulary: names of scopes, directions and actions, the
// direction rules, action parsing, the field reference test, the capability
// matrix, the options check of body transforms and the default rules path.

#include "core/records/FileSystemUtil.h"
#include "core/records/SystemVars.h"
#include "core/rules/RuleCapabilities.h"
#include "core/rules/ZOLTBodyTransformer.h"
#include "core/rules/ZOLTRuleEngine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

Q_DECLARE_METATYPE(ZOLTRuleScope)
Q_DECLARE_METATYPE(ZOLTRuleDirection)
Q_DECLARE_METATYPE(ZOLTRuleActionType)

namespace {

QJsonValue jsonValue(const char* text)
{
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().first();
}

QJsonObject jsonObject(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

class TestRuleVocabulary : public QObject
{
    Q_OBJECT

private slots:
    void scopeNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ZOLTRuleScope>("scope");
        QTest::newRow("underscore") << "Request_Header" << ZOLTRuleScope::RequestHeader;
        QTest::newRow("hyphen") << "request-header" << ZOLTRuleScope::RequestHeader;
        QTest::newRow("capitals, full stop, blanks") << "  REQUEST.HEADER " << ZOLTRuleScope::RequestHeader;
        QTest::newRow("slash") << "request/header" << ZOLTRuleScope::RequestHeader;
        QTest::newRow("space inside") << "page load" << ZOLTRuleScope::PageLoad;
        QTest::newRow("plural") << "Requests" << ZOLTRuleScope::Unknown;
        QTest::newRow("empty") << "" << ZOLTRuleScope::Unknown;
        QTest::newRow("tab inside stays") << "page\tload" << ZOLTRuleScope::Unknown;
        QTest::newRow("unknown word") << "Unknown" << ZOLTRuleScope::Unknown;
        QTest::newRow("not implemented is still a name") << "web_socket" << ZOLTRuleScope::WebSocket;
    }
    void scopeNames()
    {
        QFETCH(QString, text);
        QFETCH(ZOLTRuleScope, scope);
        QCOMPARE(ZOLTRuleEngine::scopeFromString(text), scope);
    }

    // Every text form reads back as its value; values outside the tables are "Unknown".
    void textFormsRoundTrip()
    {
        for (qint32 value = 0; value <= 26; ++value) {
            const QString text = ZOLTRuleEngine::scopeToString(ZOLTRuleScope(value));
            QCOMPARE(ZOLTRuleEngine::scopeFromString(text), ZOLTRuleScope(value));
        }
        for (qint32 value = 0; value <= 8; ++value) {
            const QString text = ZOLTRuleEngine::actionTypeToString(ZOLTRuleActionType(value));
            QCOMPARE(ZOLTRuleEngine::actionTypeFromString(text), ZOLTRuleActionType(value));
        }
        QCOMPARE(ZOLTRuleEngine::scopeToString(ZOLTRuleScope::DOMMutation), "DOMMutation");
        QCOMPARE(ZOLTRuleEngine::scopeToString(ZOLTRuleScope(27)), "Unknown");
        QCOMPARE(ZOLTRuleEngine::scopeToString(ZOLTRuleScope(-1)), "Unknown");
        QCOMPARE(ZOLTRuleEngine::directionToString(ZOLTRuleDirection(4)), "Unknown");
        QCOMPARE(ZOLTRuleEngine::actionTypeToString(ZOLTRuleActionType(9)), "Unknown");
    }

    void directionAndActionNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ZOLTRuleDirection>("direction");
        QTest::addColumn<ZOLTRuleActionType>("action");
        QTest::newRow("empty") << "" << ZOLTRuleDirection::Both << ZOLTRuleActionType::Unknown;
        QTest::newRow("blanks") << "   " << ZOLTRuleDirection::Both << ZOLTRuleActionType::Unknown;
        QTest::newRow("in") << "in" << ZOLTRuleDirection::Unknown << ZOLTRuleActionType::Unknown;
        QTest::newRow("inbound") << " InBound " << ZOLTRuleDirection::Inbound << ZOLTRuleActionType::Unknown;
        QTest::newRow("out-bound") << "out-bound" << ZOLTRuleDirection::Outbound << ZOLTRuleActionType::Unknown;
        QTest::newRow("take screenshot") << "Take Screenshot" << ZOLTRuleDirection::Unknown
                                         << ZOLTRuleActionType::TakeScreenshot;
        QTest::newRow("redirect-to-url") << "Redirect-To-URL" << ZOLTRuleDirection::Unknown
                                         << ZOLTRuleActionType::RedirectToUrl;
        QTest::newRow("translate_on_receive")
            << "translate_on_receive" << ZOLTRuleDirection::Unknown << ZOLTRuleActionType::TranslateOnReceive;
    }
    void directionAndActionNames()
    {
        QFETCH(QString, text);
        QFETCH(ZOLTRuleDirection, direction);
        QFETCH(ZOLTRuleActionType, action);
        QCOMPARE(ZOLTRuleEngine::directionFromString(text), direction);
        QCOMPARE(ZOLTRuleEngine::actionTypeFromString(text), action);
    }

    void directionRules()
    {
        using S = ZOLTRuleScope;
        using D = ZOLTRuleDirection;
        QVERIFY(ZOLTRuleEngine::directionAllowedForScope(S::Request, D::Outbound));
        QVERIFY(!ZOLTRuleEngine::directionAllowedForScope(S::Request, D::Both));
        QVERIFY(ZOLTRuleEngine::directionAllowedForScope(S::Response, D::Inbound));
        QVERIFY(ZOLTRuleEngine::directionAllowedForScope(S::PageLoad, D::Both));
        QVERIFY(!ZOLTRuleEngine::directionAllowedForScope(S::PageLoad, D::Outbound));
        QVERIFY(!ZOLTRuleEngine::directionAllowedForScope(S::Unknown, D::Both));
        QVERIFY(!ZOLTRuleEngine::directionAllowedForScope(S::Request, D::Unknown));
        QVERIFY(ZOLTRuleEngine::directionMatches(S::PageLoad, D::Inbound, D::Outbound));
        QVERIFY(!ZOLTRuleEngine::directionMatches(S::Request, D::Outbound, D::Unknown));
        QVERIFY(ZOLTRuleEngine::directionMatches(S::Request, D::Outbound, D::Outbound));
        QVERIFY(!ZOLTRuleEngine::directionMatches(S::Response, D::Outbound, D::Inbound));
        // Each scope admits exactly one direction; Unknown none.
        for (qint32 value = 0; value <= 26; ++value) {
            int admitted = 0;
            for (const D direction : {D::Unknown, D::Inbound, D::Outbound, D::Both})
                admitted += ZOLTRuleEngine::directionAllowedForScope(S(value), direction) ? 1 : 0;
            QCOMPARE(admitted, value == 0 ? 0 : 1);
        }
        QVERIFY(ZOLTRuleEngine::isBothOnlyScope(S::Error));
        QVERIFY(!ZOLTRuleEngine::isBothOnlyScope(S::Unknown));
        QVERIFY(ZOLTRuleEngine::isOutboundScope(S::Fetch));
        QVERIFY(ZOLTRuleEngine::isInboundScope(S::PermissionResponse));
    }

    void actionParsing()
    {
        ZOLTRuleAction log = ZOLTRuleEngine::parseAction(QJsonValue("Log"));
        QCOMPARE(log.type, ZOLTRuleActionType::Log);
        QCOMPARE(log.cooldownSeconds, 0);
        QVERIFY(log.options.isEmpty());

        const ZOLTRuleAction alert =
            ZOLTRuleEngine::parseAction(jsonValue(R"({"type": "alert", "cooldown_seconds": 30, "severity": "high"})"));
        QCOMPARE(alert.type, ZOLTRuleActionType::Alert);
        QCOMPARE(alert.cooldownSeconds, 30);
        QCOMPARE(alert.options, jsonObject(R"({"cooldown_seconds": 30, "severity": "high"})"));

        QCOMPARE(ZOLTRuleEngine::parseAction(QJsonValue(7)).type, ZOLTRuleActionType::Unknown);
        const ZOLTRuleAction fraction =
            ZOLTRuleEngine::parseAction(jsonValue(R"({"type": "Log", "cooldown_seconds": 1.5})"));
        QCOMPARE(fraction.cooldownSeconds, 0);
        QCOMPARE(ZOLTRuleEngine::parseAction(jsonValue(R"({"type": 2})")).type, ZOLTRuleActionType::Unknown);
    }

    void fieldReferences_data()
    {
        QTest::addColumn<QString>("conditions");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("references");
        const QStringList body{"request_body"};
        QTest::newRow("no fields, empty conditions") << "{}" << QStringList() << true;
        QTest::newRow("plain var") << R"({"==": [{"var": "request_body"}, ""]})" << body << true;
        QTest::newRow("var with default") << R"({"!": {"var": ["request_body", "x"]}})" << body << true;
        QTest::newRow("default is no reference") << R"({"var": ["other", "request_body"]})" << body << false;
        QTest::newRow("dotted path below the field") << R"({"var": "request_body.length"})" << body << false;
        QTest::newRow("three levels deep")
            << R"({"and": [{"or": [true, {"and": [{"var": "request_body"}]}]}]})" << body << true;
        QTest::newRow("case matters") << R"({"var": "Request_Body"})" << body << false;
        QTest::newRow("a text is no reference") << R"({"in": ["request_body", "x"]})" << body << false;
    }
    void fieldReferences()
    {
        QFETCH(QString, conditions);
        QFETCH(QStringList, fields);
        QFETCH(bool, references);
        const QJsonObject object = QJsonDocument::fromJson(conditions.toUtf8()).object();
        QCOMPARE(ZOLTRuleEngine::conditionsReferenceAnyField(object, fields), references);
    }

    void capabilityLists()
    {
        // The 23 implemented scopes in the matrix's own order.
        const QString scopes = "PageContext PageLoad Navigation Click FormSubmit Request RequestHeader RequestBody "
                               "Response ResponseHeader ResponseBody DOMMutation ScriptDownload CookieAccess "
                               "StorageAccess FileUpload FileDownload PermissionRequest PermissionResponse XHR Fetch "
                               "Console Error";
        QCOMPARE(RuleCapabilities::implementedScopeNames(), scopes.split(' '));
        QCOMPARE(RuleCapabilities::actionNames(),
                 QStringList({"Block", "RedirectToUrl", "CreateEvent", "TakeScreenshot", "Alert",
                              "TranslateBeforeUpload", "TranslateOnReceive", "Log"}));
        QVERIFY(RuleCapabilities::scopeImplemented(" XHR"));
        for (const char* scope : {"xhr", "JSExecution", "LLMChat", "WebSocket", ""})
            QVERIFY2(!RuleCapabilities::scopeImplemented(scope), scope);
        QVERIFY(!ZOLTRuleEngine::scopeImplemented(ZOLTRuleScope::Unknown));
        QVERIFY(ZOLTRuleEngine::scopeImplemented(ZOLTRuleScope::Error));
    }

    void scopeActions_data()
    {
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QStringList>("actions");
        const QStringList observe{"CreateEvent", "TakeScreenshot", "Alert", "Log"};
        QTest::newRow("Fetch") << "Fetch" << QStringList{"Block", "CreateEvent",           "TakeScreenshot",
                                                         "Alert", "TranslateBeforeUpload", "TranslateOnReceive",
                                                         "Log"};
        QTest::newRow("Click") << "Click" << observe;
        QTest::newRow("Unknown") << "Unknown" << QStringList();
        QTest::newRow("Request") << "Request"
                                 << QStringList{"Block", "RedirectToUrl",         "CreateEvent", "TakeScreenshot",
                                                "Alert", "TranslateBeforeUpload", "Log"};
        QTest::newRow("ScriptDownload") << "ScriptDownload"
                                        << QStringList{"Block", "CreateEvent", "TakeScreenshot", "Alert", "Log"};
        QTest::newRow("FileUpload") << "FileUpload"
                                    << QStringList{"CreateEvent", "TakeScreenshot", "Alert", "TranslateBeforeUpload",
                                                   "Log"};
        QTest::newRow("ResponseBody") << "ResponseBody" << QStringList{"Block", "CreateEvent",        "TakeScreenshot",
                                                                       "Alert", "TranslateOnReceive", "Log"};
    }
    void scopeActions()
    {
        QFETCH(QString, scope);
        QFETCH(QStringList, actions);
        QCOMPARE(RuleCapabilities::actionNamesForScope(scope), actions);
    }

    void propertyActions()
    {
        QVERIFY(!RuleCapabilities::actionAllowedForScope("Response", "TranslateBeforeUpload"));
        QVERIFY(RuleCapabilities::actionAllowedForScope("Request", "  RedirectToUrl "));
        QVERIFY(!RuleCapabilities::actionAllowedForScope("Request", "redirecttourl"));
        QCOMPARE(RuleCapabilities::actionNamesForProperties("Request", {}),
                 RuleCapabilities::actionNamesForScope("Request"));
        QVERIFY(RuleCapabilities::actionNamesForProperties("Request", {"Request.URL"}).contains("RedirectToUrl"));
        QVERIFY(!RuleCapabilities::actionNamesForProperties("Request", {"request.url", "request.method"})
                     .contains("RedirectToUrl"));
        QVERIFY(RuleCapabilities::actionNamesForProperties("XHR", {""}).contains("TranslateBeforeUpload"));
        QVERIFY(
            !RuleCapabilities::actionNamesForProperties("XHR", {"response_status"}).contains("TranslateBeforeUpload"));
        QCOMPARE(RuleCapabilities::actionNamesForProperties("Fetch", {"response_status"}),
                 QStringList({"CreateEvent", "TakeScreenshot", "Alert", "TranslateOnReceive", "Log"}));
        // Every property set stays within the scope's own set.
        for (const QString& scope : RuleCapabilities::implementedScopeNames()) {
            const QStringList scopeActions = RuleCapabilities::actionNamesForScope(scope);
            for (const char* property : {"", "request_url", "response_x", "page_url", "request.method"}) {
                for (const QString& action : RuleCapabilities::actionNamesForProperties(scope, {property}))
                    QVERIFY2(scopeActions.contains(action), qPrintable(scope + " " + action));
            }
        }
    }

    void conditionProperties()
    {
        const QJsonObject conditions = jsonObject(R"({"and": [
            {"==": [{"var": "  Request.METHOD "}, "GET"]},
            {"in": [{"var": ["request_url", "none"]}, ["a"]]},
            {"var": ""}, {"var": 5}, {"var": []}]})");
        QCOMPARE(RuleCapabilities::conditionProperties(conditions), QStringList({"request.method", "request_url"}));
        QVERIFY(
            RuleCapabilities::actionAllowedForConditions("Request", "RedirectToUrl", jsonObject(R"({"==": [1, 1]})")));
        QVERIFY(!RuleCapabilities::actionAllowedForConditions("Request", "RedirectToUrl", conditions));
        QVERIFY(ZOLTRuleEngine::actionAllowedForConditions(ZOLTRuleScope::Fetch, ZOLTRuleActionType::TranslateOnReceive,
                                                           jsonObject(R"({"var": "response_status"})")));
    }

    void transformOptions_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("error");
        QTest::newRow("exact") << R"({"pattern": "secret", "replacement": ""})"
                               << "";
        QTest::newRow("mode not text") << R"({"mode": 1, "pattern": "a"})"
                                       << "mode must be a string";
        QTest::newRow("mode unknown") << R"({"mode": "glob", "pattern": "a"})"
                                      << "mode must be exact or regex";
        QTest::newRow("mode with blanks and capitals") << R"({"mode": " Regex ", "pattern": "a+"})"
                                                       << "";
        QTest::newRow("pattern missing") << R"({"mode": "exact"})"
                                         << "pattern must be a string";
        QTest::newRow("pattern number") << R"({"pattern": 5})"
                                        << "pattern must be a string";
        QTest::newRow("pattern empty") << R"({"pattern": ""})"
                                       << "pattern must not be empty";
        QTest::newRow("pattern blank is content") << R"({"pattern": " "})"
                                                  << "";
        QTest::newRow("replacement not text") << R"({"pattern": "a", "replacement": null})"
                                              << "replacement must be a string";
        QTest::newRow("case flag not boolean") << R"({"pattern": "a", "case_sensitive": "false"})"
                                               << "case_sensitive must be a boolean";
        QTest::newRow("regex invalid") << "{\"mode\": \"regex\", \"pattern\": \"(abc\"}"
                                       << "regex is invalid: missing closing parenthesis";
        QTest::newRow("regex matches empty") << R"({"mode": "regex", "pattern": "a*"})"
                                             << "regex patterns that match an empty string are not supported";
        QTest::newRow("regex plus") << R"({"mode": "regex", "pattern": "a+", "case_sensitive": false})"
                                    << "";
    }
    void transformOptions()
    {
        QFETCH(QString, options);
        QFETCH(QString, error);
        QString message = QStringLiteral("untouched");
        const bool valid =
            ZOLTBodyTransformer::validateOptions(QJsonDocument::fromJson(options.toUtf8()).object(), &message);
        QCOMPARE(valid, error.isEmpty());
        if (!valid)
            QCOMPARE(message, error);
        QCOMPARE(ZOLTBodyTransformer::validateOptions(QJsonDocument::fromJson(options.toUtf8()).object()), valid);
    }

    // The default path follows the user data folder and the service domain;
    // a "/" joins them only after a non-empty user data folder.
    void rulesFilePaths()
    {
        const QString savedUserData = FileSystemUtil::UserDataDir;
        const QString savedDomain = SystemVars::GetInstance()->domain;
        FileSystemUtil::UserDataDir = "/home/investigator";
        SystemVars::GetInstance()->domain = "first.example";
        ZOLTRuleEngine engine;
        QCOMPARE(engine.rulesFilePath(), "/home/investigator/first.example/rules.json");
        QCOMPARE(engine.property("rulesFilePath").toString(), "/home/investigator/first.example/rules.json");
        SystemVars::GetInstance()->domain = "second.example";
        QCOMPARE(engine.rulesFilePath(), "/home/investigator/second.example/rules.json");
        FileSystemUtil::UserDataDir.clear();
        QCOMPARE(engine.rulesFilePath(), "second.example/rules.json");
        FileSystemUtil::UserDataDir = savedUserData;
        SystemVars::GetInstance()->domain = savedDomain;

        QCOMPARE(ZOLTRuleEngine("  /tmp/my rules.json \t", nullptr).rulesFilePath(), "/tmp/my rules.json");
        QCOMPARE(ZOLTRuleEngine("C:\\rules\\rules.json", nullptr).rulesFilePath(), "C:\\rules\\rules.json");
    }
};

QTEST_GUILESS_MAIN(TestRuleVocabulary)

#include "tst_rule_vocabulary.moc"
