// The rule manager's backend: its scope, direction and action answers and
// paths, the rule list check with its exact messages, loading with the
// migration of old cooldowns, and the save: the exact document (compared with
// cmp and read by jq), a failed save that leaves the old file as it was, and
// every saved file accepted by a real rule engine with the same matches.

#include "RuleFixtures.h"

#include "core/rules/RuleManagerBackend.h"
#include "core/rules/ZOLTRuleEngine.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

namespace {

QVariantList rulesFromJson(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad test row: %s: %s", json.constData(), qPrintable(error.errorString()));
    return document.array().toVariantList();
}

// A valid Request rule with one Log action; the row's own members replace its.
QByteArray requestRule(const QByteArray& members = {})
{
    QJsonObject rule =
        QJsonDocument::fromJson(R"({"id":"r","scope":"Request","direction":"Outbound","actions":[{"type":"Log"}]})")
            .object();
    const QJsonObject extra = QJsonDocument::fromJson("{" + members + "}").object();
    for (auto it = extra.begin(); it != extra.end(); ++it)
        rule.insert(it.key(), it.value());
    return QJsonDocument(rule).toJson(QJsonDocument::Compact);
}

// A rules file whose only rule has the given action.
QByteArray withAction(const QByteArray& action, const QByteArray& scope = "Request",
                      const QByteArray& direction = "Outbound")
{
    return R"([{"id":"r","scope":")" + scope + R"(","direction":")" + direction + R"(","actions":[)" + action + "]}]";
}

// The value jq gives for the filter over the file, compact.
QByteArray jq(const QString& filter, const QString& path)
{
    int code = 0;
    const QByteArray out =
        TestSupport::runWithInput(QStringLiteral("jq"), {QStringLiteral("-c"), filter, path}, {}, &code);
    return code == 0 ? out.trimmed() : QByteArray("jq failed");
}

QStringList matchIds(const QList<ZOLTRuleMatch>& matches)
{
    QStringList ids;
    for (const ZOLTRuleMatch& match : matches)
        ids.append(match.ruleId);
    return ids;
}

// The ids of the matches of every pass of the two recorded exchanges, in order.
QStringList recordedMatches(const QString& rulesPath, QString* error)
{
    ZOLTRuleEngine engine(rulesPath, nullptr);
    if (!engine.load()) {
        *error = engine.lastLoadError();
        return {};
    }
    const auto script = RuleFixtures::scriptExchange();
    const auto page = RuleFixtures::pageExchange();
    QStringList ids;
    for (const bool body : {false, true}) {
        ids << QStringLiteral("request") << matchIds(engine.evaluateRequest(script.get(), body));
        ids << QStringLiteral("response") << matchIds(engine.evaluateResponse(script.get(), body));
    }
    ids << QStringLiteral("page") << matchIds(engine.evaluatePageLoad(page.get()));
    return ids;
}

} // namespace

class TestRuleManagerBackend : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    RuleManagerBackend m_backend{QStringLiteral("/srv/rules/rules.json"), QStringLiteral("Title"), nullptr};

    QString writeRulesFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        if (!TestSupport::writeBytes(path, bytes))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // The saved document with its generation time replaced by the stored one's.
    QByteArray withStoredTime(const QByteArray& text)
    {
        QString copy = QString::fromUtf8(text);
        copy.replace(QRegularExpression(QStringLiteral(R"("generated_at": "\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ")")),
                     QStringLiteral(R"("generated_at": "2026-01-31T08:05:09Z")"));
        return copy.toUtf8();
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void directions_data()
    {
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QString>("defaultDirection");
        QTest::newRow("Request Outbound") << "Request"
                                          << "Outbound" << true << "Outbound";
        QTest::newRow("lower-case direction") << "Request"
                                              << "outbound" << false << "Outbound";
        QTest::newRow("Request Both") << "Request"
                                      << "Both" << false << "Outbound";
        QTest::newRow("direction with a blank") << "Request"
                                                << " Outbound" << false << "Outbound";
        QTest::newRow("scope with a blank") << " Request"
                                            << "Outbound" << false << "Both";
        QTest::newRow("PageLoad Both") << "PageLoad"
                                       << "Both" << true << "Both";
        QTest::newRow("Fetch Inbound") << "Fetch"
                                       << "Inbound" << false << "Outbound";
        QTest::newRow("FileDownload Inbound") << "FileDownload"
                                              << "Inbound" << true << "Inbound";
        QTest::newRow("unknown scope Both") << "Nowhere"
                                            << "Both" << false << "Both";
        QTest::newRow("empty scope") << ""
                                     << "Both" << false << "Both";
    }

    void directions()
    {
        QFETCH(QString, scope);
        QFETCH(QString, direction);
        QFETCH(bool, allowed);
        QFETCH(QString, defaultDirection);
        QCOMPARE(m_backend.directionAllowedForScope(scope, direction), allowed);
        QCOMPARE(m_backend.defaultDirectionForScope(scope), defaultDirection);
    }

    // Lists, classes and the constructor without a path.
    void capabilities()
    {
        QCOMPARE(m_backend.directionNames(), QStringList({"Inbound", "Outbound", "Both"}));
        QCOMPARE(m_backend.scopeNames().size(), 23);
        QCOMPARE(m_backend.actionNames().first(), QStringLiteral("Block"));
        // Every scope admits exactly one direction, and each class matches its table.
        for (const QString& scope : m_backend.scopeNames()) {
            int allowed = 0;
            for (const QString& direction : m_backend.directionNames())
                allowed += m_backend.directionAllowedForScope(scope, direction) ? 1 : 0;
            QCOMPARE(allowed, 1);
            QCOMPARE(int(RuleManagerBackend::isOutboundScope(scope)) + int(RuleManagerBackend::isInboundScope(scope)) +
                         int(RuleManagerBackend::isBothOnlyScope(scope)),
                     1);
        }
        QVERIFY(!RuleManagerBackend::isBothOnlyScope(QStringLiteral("Nowhere")));

        QCOMPARE(m_backend.actionNamesForConditionProperties(QStringLiteral("Request"), {}),
                 m_backend.actionNamesForScope(QStringLiteral("Request")));
        // "url", " url " and "" count as the single property "url", which does
        // not allow a redirect where request_url does.
        const QStringList forUrl = m_backend.actionNamesForConditionProperties(
            QStringLiteral("Request"), {QStringLiteral("url"), QStringLiteral(" url "), QString()});
        QCOMPARE(forUrl, m_backend.actionNamesForConditionProperties(QStringLiteral("Request"), {"url"}));
        QVERIFY(!forUrl.contains(QStringLiteral("RedirectToUrl")));
        QVERIFY(m_backend.actionNamesForConditionProperties(QStringLiteral("Request"), {"request_url"})
                    .contains(QStringLiteral("RedirectToUrl")));

        const RuleManagerBackend plain;
        QCOMPARE(plain.defaultFilePath(), QDir::toNativeSeparators(QDir::homePath() + "/zolt/rules.json"));
        QCOMPARE(plain.applicationTitle(), QStringLiteral("ZOLT Rule Manager - 0.0.0.0"));
        QCOMPARE(m_backend.applicationTitle(), QStringLiteral("Title"));
    }

    void paths()
    {
        QCOMPARE(m_backend.folderUrlForPath(QString()), QUrl::fromLocalFile(QStringLiteral("/srv/rules")));
        QCOMPARE(m_backend.folderUrlForPath(m_dir.path()), QUrl::fromLocalFile(m_dir.path()));
        const QString existing = writeRulesFile(QStringLiteral("exists.json"), "{}");
        QCOMPARE(m_backend.folderUrlForPath(existing), QUrl::fromLocalFile(m_dir.path()));
        QCOMPARE(m_backend.folderUrlForPath(m_dir.filePath(QStringLiteral("later/none.json"))),
                 QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("later"))));
        QCOMPARE(m_backend.folderUrlForPath(QStringLiteral("relative.json")), QUrl::fromLocalFile(QDir::currentPath()));
        QCOMPARE(m_backend.pathFromUrl(QUrl::fromLocalFile(QStringLiteral("/a b/c.json"))),
                 QStringLiteral("/a b/c.json"));
        QCOMPARE(m_backend.pathFromUrl(QUrl(QStringLiteral("https://example.com/rules.json"))), QString());
    }

    void validation_data()
    {
        QTest::addColumn<QByteArray>("rules");
        QTest::addColumn<QString>("message");
        const QString valid = QStringLiteral("Rules file is valid");
        QTest::newRow("empty list") << QByteArray("[]") << valid;
        QTest::newRow("valid rule") << "[" + requestRule() + "]" << valid;
        QTest::newRow("third rule: blank id and text cooldown")
            << "[" + requestRule(R"("id":"a")") + "," + requestRule(R"("id":"b")") + "," +
                   requestRule(R"("id":"  ","cooldown_seconds":"5")") + "]"
            << "Rule 3 cooldown_seconds must be a non-negative integer";
        QTest::newRow("third rule: blank id") << "[" + requestRule(R"("id":"a")") + "," + requestRule(R"("id":"b")") +
                                                     "," + requestRule(R"("id":"  ")") + "]"
                                              << "Rule 3 has empty id";
        QTest::newRow("id missing") << "[" + requestRule() + R"(,{"scope":"Request"}])"
                                    << "Rule 2 has empty id";
        QTest::newRow("rule not an object") << QByteArray(R"(["Request"])") << "Rule 1 has empty id";
        QTest::newRow("duplicate after trimming")
            << "[" + requestRule(R"("id":"a")") + "," + requestRule(R"("id":" a ")") + "]"
            << "Duplicate rule id: a";
        QTest::newRow("conditions array") << "[" + requestRule(R"("conditions":[])") + "]"
                                          << "Rule r conditions must be an object";
        QTest::newRow("conditions text") << "[" + requestRule(R"("id":"","conditions":"x")") + "]"
                                         << "Rule 1 conditions must be an object";
        QTest::newRow("conditions null") << "[" + requestRule(R"("conditions":null)") + "]" << valid;
        QTest::newRow("lower-case scope") << "[" + requestRule(R"("scope":"request")") + "]"
                                          << "Rule r has invalid scope: request";
        QTest::newRow("Request Both") << "[" + requestRule(R"("direction":"Both")") + "]"
                                      << "Rule r has invalid direction Both for scope Request";
        QTest::newRow("direction missing in a Both scope")
            << QByteArray(R"([{"id":"r","scope":"Click","actions":[{"type":"Log"}]}])")
            << "Rule r has invalid direction  for scope Click";
        QTest::newRow("single action member")
            << QByteArray(R"([{"id":"r","scope":"Request","direction":"Outbound","action":{"type":"Log"}}])")
            << "Rule r has no actions";
        QTest::newRow("second action Block on Click")
            << withAction(R"({"type":"Log"},{"type":"Block"})", "Click", "Both")
            << "Rule r has invalid action Block for scope Click at position 2";
        QTest::newRow("bare action name")
            << withAction(R"("Log")") << "Rule r has invalid action  for scope Request at position 1";
        QTest::newRow("Log level number")
            << withAction(R"({"type":"Log","level":3})") << "Rule r Log action has unsupported level 3";
        QTest::newRow("Log level null") << withAction(R"({"type":"Log","level":null})")
                                        << "Rule r Log action has unsupported level ";
        QTest::newRow("Alert severity null")
            << withAction(R"({"type":"Alert","severity":null})") << "Rule r Alert action has unsupported severity ";
        QTest::newRow("CreateEvent numeric name") << withAction(R"({"type":"CreateEvent","name":5})") << valid;
        QTest::newRow("Log cooldown 30") << withAction(R"({"type":"Log","cooldown_seconds":30})") << valid;
        QTest::newRow("Log cooldown 1.0") << withAction(R"({"type":"Log","cooldown_seconds":1.0})") << valid;
        QTest::newRow("Log cooldown 2^31") << withAction(R"({"type":"Log","cooldown_seconds":2147483648})")
                                           << "Rule r action Log cooldown_seconds must be a non-negative integer";
        QTest::newRow("Log cooldown -1") << withAction(R"({"type":"Log","cooldown_seconds":-1})")
                                         << "Rule r action Log cooldown_seconds must be a non-negative integer";
        QTest::newRow("redirect cooldown")
            << withAction(R"({"type":"RedirectToUrl","url":"https:\/\/example.com\/","cooldown_seconds":30})")
            << "Rule r action RedirectToUrl does not support cooldown_seconds";
        QTest::newRow("Alert cooldown 2.5") << withAction(R"({"type":"Alert","cooldown_seconds":2.5})")
                                            << "Rule r action Alert cooldown_seconds must be a non-negative integer";
        QTest::newRow("Log with blanks passes") << withAction(R"({"type":" Log ","level":"nonsense"})") << valid;
        QTest::newRow("Log with blanks and a cooldown") << withAction(R"({"type":" Log ","cooldown_seconds":1})")
                                                        << "Rule r action  Log  does not support cooldown_seconds";
        QTest::newRow("screenshot JPEG") << withAction(R"({"type":"TakeScreenshot","format":" JPEG "})") << valid;
        QTest::newRow("screenshot gif") << withAction(R"({"type":"TakeScreenshot","format":"gif"})")
                                        << "Rule r TakeScreenshot action has unsupported format gif";
        QTest::newRow("screenshot no format") << withAction(R"({"type":"TakeScreenshot"})") << valid;
        QTest::newRow("redirect bare host") << withAction(R"({"type":"RedirectToUrl","url":"example.com"})")
                                            << "Rule r RedirectToUrl action requires an absolute target URL";
        QTest::newRow("redirect relative") << withAction(R"({"type":"RedirectToUrl","url":"/a/b"})")
                                           << "Rule r RedirectToUrl action requires an absolute target URL";
        QTest::newRow("redirect missing") << withAction(R"({"type":"RedirectToUrl"})")
                                          << "Rule r RedirectToUrl action requires an absolute target URL";
        QTest::newRow("redirect about:blank") << withAction(R"({"type":"RedirectToUrl","url":"about:blank"})") << valid;
        QTest::newRow("redirect on a url condition")
            << QByteArray(
                   R"([{"id":"r","scope":"Request","direction":"Outbound","conditions":{"in":["x",{"var":"url"}]},
                              "actions":[{"type":"RedirectToUrl","url":"https:\/\/example.com\/"}]}])")
            << "Rule r action RedirectToUrl is not valid for all condition properties";
        QTest::newRow("CreateEvent blank name and bad severity")
            << withAction(R"({"type":"CreateEvent","name":"  ","severity":"x"})")
            << "Rule r CreateEvent action requires a name";
        QTest::newRow("CreateEvent bad severity") << withAction(R"({"type":"CreateEvent","name":"n","severity":"x"})")
                                                  << "Rule r CreateEvent action has unsupported severity x";
        QTest::newRow("translate regex matching empty")
            << withAction(R"({"type":"TranslateOnReceive","mode":"Regex ","pattern":"a*"})", "Response", "Inbound")
            << "Rule r TranslateOnReceive action is invalid: regex patterns that match an empty string are not "
               "supported";
        QTest::newRow("translate exact blank")
            << withAction(R"({"type":"TranslateBeforeUpload","pattern":" "})") << valid;
        QTest::newRow("translate no pattern")
            << withAction(R"({"type":"TranslateBeforeUpload"})")
            << "Rule r TranslateBeforeUpload action is invalid: pattern must be a string";
        QTest::newRow("translate mode number")
            << withAction(R"({"type":"TranslateBeforeUpload","mode":1,"pattern":"a"})")
            << "Rule r TranslateBeforeUpload action is invalid: mode must be a string";
        // Hostile ids stay literal in the message.
        QTest::newRow("percent in the id")
            << QByteArray(R"([{"id":"%1%2","scope":"x"}])") << "Rule %1%2 has invalid scope: x";
    }

    void validation()
    {
        QFETCH(QByteArray, rules);
        QFETCH(QString, message);
        const QVariantMap result = m_backend.validateRules(rulesFromJson(rules));
        QCOMPARE(result.value("message").toString(), message);
        QCOMPARE(result.value("ok").toBool(), message == QLatin1String("Rules file is valid"));
        QCOMPARE(result.size(), 2);
    }

    void invalidRegexNamesTheEngineError()
    {
        const QVariantMap result = m_backend.validateRules(rulesFromJson(withAction(
            "{\"type\":\"TranslateOnReceive\",\"mode\":\"regex\",\"pattern\":\"(\"}", "Response", "Inbound")));
        QVERIFY(!result.value("ok").toBool());
        const QString message = result.value("message").toString();
        QVERIFY2(message.startsWith("Rule r TranslateOnReceive action is invalid: regex is invalid: ") &&
                     message.size() > 63,
                 qPrintable(message));
    }

    void load_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        QTest::newRow("top level array") << QByteArray("[]") << false << "Invalid rules JSON: no error occurred";
        QTest::newRow("not JSON") << QByteArray("{\"rules\": [") << false << "Invalid rules JSON: unterminated array";
        QTest::newRow("empty file") << QByteArray() << false << "Invalid rules JSON: illegal value";
        QTest::newRow("rules object") << QByteArray(R"({"rules":{}})") << false
                                      << "Invalid rules JSON: root property 'rules' must be an array";
        QTest::newRow("rules missing") << QByteArray(R"({"version":1})") << false
                                       << "Invalid rules JSON: root property 'rules' must be an array";
        QTest::newRow("version 2") << QByteArray(R"({"version":2,"rules":[]})") << false
                                   << "Unsupported rules format version";
        QTest::newRow("version text") << QByteArray(R"({"version":"1","rules":[]})") << false
                                      << "Unsupported rules format version";
        QTest::newRow("version 1.5") << QByteArray(R"({"version":1.5,"rules":[]})") << false
                                     << "Unsupported rules format version";
        QTest::newRow("version null") << QByteArray(R"({"version":null,"rules":[]})") << false
                                      << "Unsupported rules format version";
        QTest::newRow("version 1.0") << QByteArray(R"({"version":1.0,"rules":[]})") << true << "Loaded 0 rules";
        QTest::newRow("no version") << "{\"rules\":[" + requestRule() + "]}" << true << "Loaded 1 rules";
        QTest::newRow("invalid rule") << "{\"rules\":[" + requestRule(R"("scope":"x")") + "]}" << false
                                      << "Rule r has invalid scope: x";
    }

    void load()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        const QVariantMap result = m_backend.loadRules(writeRulesFile(QStringLiteral("load.json"), bytes));
        QCOMPARE(result.value("message").toString(), message);
        QCOMPARE(result.value("ok").toBool(), ok);
        QCOMPARE(result.contains("rules"), ok);
    }

    void loadMissingAndUnreadable()
    {
        const QString missing = m_dir.filePath(QStringLiteral("missing/rules.json"));
        QVariantMap result = m_backend.loadRules(missing);
        QVERIFY(result.value("ok").toBool());
        QCOMPARE(result.value("message").toString(),
                 QStringLiteral("File does not exist yet. Empty rules file is ready."));
        QCOMPARE(result.value("rules").toList(), QVariantList());
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("missing"))));

        result = m_backend.loadRules(m_dir.path());
        QVERIFY(!result.value("ok").toBool());
        QVERIFY2(result.value("message").toString().startsWith("Could not open " + m_dir.path() + ": "),
                 qPrintable(result.value("message").toString()));
    }

    // Old files kept one cooldown per rule: it moves into the actions that
    // take one and have none, on load and in the saved file.
    void cooldownMigration()
    {
        const QByteArray file = R"({"rules":[
            {"id":"old","scope":"Request","direction":"Outbound","cooldown_seconds":60,
             "actions":[{"type":"Log"},{"type":"Alert","cooldown_seconds":5},{"type":"Block","reason":"x"}]},
            {"id":"shot","scope":"PageLoad","direction":"Both","actions":[{"type":"TakeScreenshot"}]}]})";
        const QVariantMap result = m_backend.loadRules(writeRulesFile(QStringLiteral("legacy.json"), file));
        QVERIFY(result.value("ok").toBool());
        QCOMPARE(result.value("message").toString(), QStringLiteral("Loaded 2 rules"));
        const QVariantList rules = result.value("rules").toList();
        const QJsonArray expected = QJsonDocument::fromJson(R"([
            [{"type":"Log","cooldown_seconds":60},{"type":"Alert","cooldown_seconds":5},{"type":"Block","reason":"x"}],
            [{"type":"TakeScreenshot","cooldown_seconds":0}]])")
                                        .array();
        for (int index = 0; index < 2; ++index) {
            const QVariantMap rule = rules.at(index).toMap();
            QVERIFY(!rule.contains("cooldown_seconds"));
            QCOMPARE(QJsonArray::fromVariantList(rule.value("actions").toList()), expected.at(index).toArray());
        }

        // The same holds in a file saved straight from the old list.
        const QString saved = m_dir.filePath(QStringLiteral("legacy-saved.json"));
        QVERIFY(m_backend
                    .saveRules(saved,
                               rulesFromJson(QJsonDocument(QJsonDocument::fromJson(file)["rules"].toArray()).toJson()))
                    .value("ok")
                    .toBool());
        QCOMPARE(jq(QStringLiteral("[.rules[] | has(\"cooldown_seconds\")]"), saved), QByteArray("[false,false]"));
        QCOMPARE(jq(QStringLiteral("[.rules[].actions[] | .cooldown_seconds]"), saved), QByteArray("[60,5,null,0]"));
    }

    // The exact document of a save, the stored file's generation time aside,
    // then the round trip and the engine's acceptance.
    void savedDocument()
    {
        QVariantList rules;
        rules.append(m_backend.defaultRule(rules));
        QCOMPARE(rules.first().toMap().value("id").toString(), QStringLiteral("rule-1"));
        QVariantMap second = m_backend.defaultRule(rules);
        second.insert("name", QStringLiteral("Ünïcode \"quoted\" <b>"));
        second.insert("scope", QStringLiteral("PageLoad"));
        second.insert("direction", QStringLiteral("Both"));
        second.insert("priority", 7);
        second.insert("conditions", QVariantMap{{"in", QVariantList{"login", QVariantMap{{"var", "page_url"}}}}});
        second.insert("extra", QVariantList{1.5, true, QVariant::fromValue(nullptr)});
        rules.append(second);

        const QString path = m_dir.filePath(QStringLiteral("new/deeper/rules.json"));
        QSignalSpy saved(&m_backend, &RuleManagerBackend::rulesSaved);
        const QVariantMap result = m_backend.saveRules(path, rules);
        QCOMPARE(result.value("message").toString(), "Saved 2 rules to " + path);
        QVERIFY(result.value("ok").toBool());
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.first().first().toString(), QDir::toNativeSeparators(path));

        const QByteArray written = TestSupport::readBytes(path);
        QVERIFY(QRegularExpression(QStringLiteral(R"("generated_at": "\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ",\n)"))
                    .match(QString::fromUtf8(written))
                    .hasMatch());
        const QString comparable = writeRulesFile(QStringLiteral("comparable.json"), withStoredTime(written));
        int code = 0;
        const QByteArray difference = TestSupport::runWithInput(
            QStringLiteral("cmp"), {comparable, RuleFixtures::rulesFixture(QStringLiteral("manager/saved.json"))}, {},
            &code);
        QVERIFY2(code == 0, difference.constData());
        QCOMPARE(withStoredTime(m_backend.previewJson(rules).toUtf8()), withStoredTime(written));

        const QVariantMap loaded = m_backend.loadRules(path);
        QVERIFY(loaded.value("ok").toBool());
        QCOMPARE(QJsonArray::fromVariantList(loaded.value("rules").toList()), QJsonArray::fromVariantList(rules));

        ZOLTRuleEngine engine(path, nullptr);
        QVERIFY2(engine.load(), qPrintable(engine.lastLoadError()));
        QCOMPARE(engine.ruleCount(), 2);
    }

    void previewOfAnEmptyList()
    {
        const QString preview = m_backend.previewJson({});
        QVERIFY2(QRegularExpression(
                     QStringLiteral("\\A\\{\n    \"generated_at\": \"[0-9T:-]{19}Z\",\n    \"rules\": \\[\n    \\],\n"
                                    "    \"version\": 1\n\\}\n\\z"))
                     .match(preview)
                     .hasMatch(),
                 qPrintable(preview));
    }

    void nextIds_data()
    {
        QTest::addColumn<QByteArray>("rules");
        QTest::addColumn<QString>("id");
        QTest::newRow("empty") << QByteArray("[]") << "rule-1";
        QTest::newRow("rule-3 and x") << QByteArray(R"([{"id":"rule-3"},{"id":"x"}])") << "rule-4";
        QTest::newRow("rule-3 and rule-4") << QByteArray(R"([{"id":"rule-3"},{"id":"rule-4"}])") << "rule-5";
        QTest::newRow("ids are not trimmed") << QByteArray(R"([{"id":" rule-2"}])") << "rule-2";
        QTest::newRow("not maps") << QByteArray(R"([1,null])") << "rule-3";
    }

    void nextIds()
    {
        QFETCH(QByteArray, rules);
        QFETCH(QString, id);
        QCOMPARE(m_backend.defaultRule(rulesFromJson(rules)).value("id").toString(), id);
    }

    // The manager accepts null conditions; the engine refuses a file holding
    // them, so every rule stopped applying after a save that said it worked.
    void nullConditionsAreSavedAsNone()
    {
        const QVariantList rules = rulesFromJson("[" + requestRule(R"("conditions":null)") + "]");
        const QString path = m_dir.filePath(QStringLiteral("null-conditions.json"));
        QVERIFY(m_backend.saveRules(path, rules).value("ok").toBool());
        QCOMPARE(jq(QStringLiteral(".rules[0].conditions"), path), QByteArray("{}"));
        QVERIFY(m_backend.previewJson(rules).contains("\"conditions\": {\n"));
        ZOLTRuleEngine engine(path, nullptr);
        QVERIFY2(engine.load(), qPrintable(engine.lastLoadError()));
        QCOMPARE(engine.ruleCount(), 1);
    }

    void invalidListWritesNothing()
    {
        const QString path = writeRulesFile(QStringLiteral("kept.json"), "old content");
        const QVariantMap result = m_backend.saveRules(path, rulesFromJson(R"([{"id":"","scope":"Request"}])"));
        QVERIFY(!result.value("ok").toBool());
        QCOMPARE(result.value("message").toString(), QStringLiteral("Rule 1 has empty id"));
        QCOMPARE(TestSupport::readBytes(path), QByteArray("old content"));
        QCOMPARE(QDir(m_dir.path()).entryList({"kept.json*"}, QDir::Files | QDir::Hidden), QStringList{"kept.json"});

        const QString blocked = writeRulesFile(QStringLiteral("a-file"), "x");
        const QVariantMap folder = m_backend.saveRules(blocked + "/sub/rules.json", {});
        QCOMPARE(folder.value("message").toString(), "Could not create folder " + blocked + "/sub");
    }

    // A save on a full file system reports it and leaves the old file whole.
    void fullFileSystemKeepsTheOldFile()
    {
        const QString mountPoint = m_dir.filePath(QStringLiteral("full"));
        QVERIFY(QDir().mkpath(mountPoint));
        int code = 0;
        TestSupport::runWithInput(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=256k", "tmpfs", mountPoint}, {},
                                  &code);
        if (code != 0)
            QSKIP("a small tmpfs cannot be mounted here (needs root)");
        const auto unmount =
            qScopeGuard([&] { TestSupport::runWithInput(QStringLiteral("umount"), {mountPoint}, {}, &code); });

        const QString path = mountPoint + QStringLiteral("/rules.json");
        QVariantList rules;
        rules.append(m_backend.defaultRule(rules));
        QVERIFY(m_backend.saveRules(path, rules).value("ok").toBool());
        const QByteArray old = TestSupport::readBytes(path);
        {
            QFile filler(mountPoint + QStringLiteral("/filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, '\0');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }
        // More than fits in what may be left (at most one block).
        for (int index = 0; index < 40; ++index) {
            QVariantMap rule = m_backend.defaultRule(rules);
            rule.insert("name", QString(200, QLatin1Char('n')));
            rules.append(rule);
        }
        QSignalSpy saved(&m_backend, &RuleManagerBackend::rulesSaved);
        const QVariantMap result = m_backend.saveRules(path, rules);
        QVERIFY(!result.value("ok").toBool());
        const QString message = result.value("message").toString();
        QVERIFY2(message.startsWith("Could not write all data to " + path + ": ") ||
                     message.startsWith("Could not write " + path + ": "),
                 qPrintable(message));
        QVERIFY2(message.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))), qPrintable(message));
        QCOMPARE(saved.size(), 0);
        QCOMPARE(TestSupport::readBytes(path), old);
        QCOMPARE(QDir(mountPoint).entryList(QDir::Files | QDir::Hidden), QStringList({"filler", "rules.json"}));
    }

    // Fifty rules of several scopes, loaded and saved without edits, give the
    // engine the same matches in the same order on the recorded exchanges.
    void unchangedRoundTripKeepsTheMatches()
    {
        QJsonArray rules;
        const QStringList scopes{"Request", "Response", "PageLoad", "RequestBody", "ResponseBody"};
        const QStringList directions{"Outbound", "Inbound", "Both", "Outbound", "Inbound"};
        const QStringList fields{"request_url", "response_status_code", "page_title", "request_body", "response_body"};
        for (int index = 0; index < 50; ++index) {
            const int kind = index % 5;
            QJsonObject rule{{"id", QStringLiteral("r%1").arg(index, 2, 10, QLatin1Char('0'))},
                             {"name", QStringLiteral("rule %1").arg(index)},
                             {"scope", scopes.at(kind)},
                             {"direction", directions.at(kind)},
                             {"priority", (index * 37) % 11 + 1},
                             {"enabled", index % 13 != 0},
                             {"actions", QJsonArray{QJsonObject{{"type", "Log"}}}}};
            if (index % 3 == 0)
                rule.insert("cooldown_seconds", index);
            if (index % 4 == 1)
                rule.insert("domain", index % 8 == 1 ? "*.example.test" : "other.test");
            if (index % 2 == 0) {
                const QJsonObject var{{"var", fields.at(kind)}};
                rule.insert("conditions", kind == 1
                                              ? QJsonObject{{">=", QJsonArray{var, 200 + index}}}
                                              : QJsonObject{{"in", QJsonArray{index % 4 == 0 ? "e" : "zz", var}}});
            }
            rules.append(rule);
        }
        const QString original =
            writeRulesFile(QStringLiteral("fifty.json"), QJsonDocument(QJsonObject{{"rules", rules}}).toJson());
        const QVariantMap loaded = m_backend.loadRules(original);
        QCOMPARE(loaded.value("message").toString(), QStringLiteral("Loaded 50 rules"));
        const QString saved = m_dir.filePath(QStringLiteral("fifty-saved.json"));
        QVERIFY(m_backend.saveRules(saved, loaded.value("rules").toList()).value("ok").toBool());

        QString error;
        const QStringList before = recordedMatches(original, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QStringList after = recordedMatches(saved, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(after, before);
        QVERIFY2(before.size() > 20, qPrintable(before.join(' ')));
    }
};

QTEST_GUILESS_MAIN(TestRuleManagerBackend)
#include "tst_rule_manager_backend.moc"
