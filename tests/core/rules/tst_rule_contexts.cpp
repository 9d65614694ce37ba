// The event contexts of recorded exchanges (against stored expected JSON), the
// header lookups and status texts behind them, the body expectation, page
// titles, body previews and the redaction of what goes to the debug log.

#include "core/rules/RuleLogText.h"
#include "core/rules/ZOLTRuleEngine.h"
#include "tests/core/rules/RuleFixtures.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

namespace {

std::unique_ptr<RequestResponse> bareExchange(const QString& method = QStringLiteral("GET"))
{
    return std::make_unique<RequestResponse>(1, QString(), 4, 0, method, QUrl(QStringLiteral("https://a.test/x")),
                                             QUrl(), QUrl(), 0, 0, QString(), QString());
}

QJsonValue redacted(const char* key, const QJsonValue& value)
{
    return ZOLTRuleText::redactedForLog(value, QString::fromUtf8(key));
}

} // namespace

class TestRuleContexts : public QObject
{
    Q_OBJECT

private slots:
    void storedContexts_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("builder");
        QTest::addColumn<bool>("page");
        QTest::newRow("request, headers") << "script-request-headers.json"
                                          << "request" << false;
        QTest::newRow("request, body") << "script-request-body.json"
                                       << "request" << false;
        QTest::newRow("script, headers") << "script-download-headers.json"
                                         << "script" << false;
        QTest::newRow("script, body") << "script-download-body.json"
                                      << "script" << false;
        QTest::newRow("response, headers") << "script-response-headers.json"
                                           << "response" << false;
        QTest::newRow("response, body") << "page-response-body.json"
                                        << "response" << true;
        QTest::newRow("page load") << "page-load.json"
                                   << "pageload" << true;
    }
    void storedContexts()
    {
        QFETCH(QString, expected);
        QFETCH(QString, builder);
        QFETCH(bool, page);
        const auto exchange = page ? RuleFixtures::pageExchange() : RuleFixtures::scriptExchange();
        const bool body = expected.contains("body");
        QJsonObject context;
        if (builder == "request")
            context = ZOLTRuleEngine::requestContext(exchange.get(), body);
        else if (builder == "script")
            context = ZOLTRuleEngine::scriptDownloadContext(exchange.get(), body);
        else if (builder == "response")
            context = ZOLTRuleEngine::responseContext(exchange.get(), body);
        else
            context = ZOLTRuleEngine::pageLoadContext(exchange.get());
        QString difference;
        QVERIFY2(RuleFixtures::sameJson(context, RuleFixtures::rulesFixture("contexts/" + expected), &difference),
                 qPrintable(difference));
    }

    void noExchange()
    {
        QVERIFY(ZOLTRuleEngine::requestContext(nullptr, true).isEmpty());
        QVERIFY(ZOLTRuleEngine::scriptDownloadContext(nullptr, true).isEmpty());
        QVERIFY(ZOLTRuleEngine::responseContext(nullptr, false).isEmpty());
        QVERIFY(ZOLTRuleEngine::pageLoadContext(nullptr).isEmpty());
        ZOLTRuleEngine engine;
        QVERIFY(!engine.hasPotentialResponseBodyTransforms(nullptr));
    }

    // The size decides "has_body" of a request in both phases; an unknown size is no body.
    void requestBodyFlag()
    {
        const auto exchange = bareExchange(QStringLiteral("POST"));
        QCOMPARE(ZOLTRuleEngine::requestContext(exchange.get(), false).value("has_body").toBool(), false);
        exchange->setRequestBodySize(12);
        const QJsonObject headers = ZOLTRuleEngine::requestContext(exchange.get(), false);
        QCOMPARE(headers.value("has_body").toBool(), true);
        QCOMPARE(headers.value("request_body").toString(), QString());
        QCOMPARE(headers.value("request").toObject().value("body").toString(), QString());
    }

    void headerLookups()
    {
        const auto exchange = bareExchange();
        exchange->setRequestRawHeaders(RuleFixtures::nulSeparated(
            {"GET /x HTTP/1.1", "  USER-agent :  Spaced/1 ", "cookie: first=1", "Cookie: second=2", "X-Folded: a",
             " continued", "http/1.1 nothing: here", ":no-name"}));
        exchange->setResponseRawHeaders(
            "HTTP/1.1 200 OK\nContent-Type: text/plain\nSET-COOKIE: a=1\nset-cookie: b=2\nHTTP/1.1: not a header");
        const QJsonObject request = ZOLTRuleEngine::requestContext(exchange.get(), false);
        QCOMPARE(request.value("request_user_agent").toString(), "Spaced/1");
        QCOMPARE(request.value("request_cookie").toString(), "first=1");
        QCOMPARE(request.value("cookie").toString(), "first=1");
        const QJsonObject response = ZOLTRuleEngine::responseContext(exchange.get(), false);
        QCOMPARE(response.value("response_set_cookie").toString(), "a=1\nb=2");
        QCOMPARE(response.value("cookie").toString(), "a=1\nb=2");
        QCOMPARE(response.value("response_content_type").toString(), "text/plain");
        QCOMPARE(response.value("response_mimetype").toString(), QString());
    }

    void statusTexts_data()
    {
        QTest::addColumn<QString>("headers");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QJsonValue>("code");
        QTest::newRow("own reason phrase") << "HTTP/1.1 404   Not  Quite Found"
                                           << ""
                                           << "Not Quite Found" << QJsonValue(404);
        QTest::newRow("version and code only") << "HTTP/2 404"
                                               << ""
                                               << "Not Found" << QJsonValue(404);
        QTest::newRow("lower-case version") << "http/1.0 503 Busy"
                                            << ""
                                            << "Busy" << QJsonValue(503);
        QTest::newRow("code without text") << "HTTP/1.1 418"
                                           << ""
                                           << "" << QJsonValue(418);
        QTest::newRow("no status line") << "Content-Type: text/plain"
                                        << "418"
                                        << "" << QJsonValue(418);
        QTest::newRow("status not a number") << "HTTP/1.1 2xx"
                                             << ""
                                             << "" << QJsonValue(QJsonValue::Null);
        QTest::newRow("status beyond 32 bits") << "HTTP/1.1 4294967297"
                                               << ""
                                               << "" << QJsonValue(QJsonValue::Null);
        QTest::newRow("nothing recorded") << ""
                                          << ""
                                          << "" << QJsonValue(QJsonValue::Null);
    }
    void statusTexts()
    {
        QFETCH(QString, headers);
        QFETCH(QString, status);
        QFETCH(QString, text);
        QFETCH(QJsonValue, code);
        const auto exchange = bareExchange();
        exchange->setResponseRawHeaders(headers);
        if (!status.isEmpty())
            exchange->setStatusCode(status);
        const QJsonObject context = ZOLTRuleEngine::responseContext(exchange.get(), false);
        QCOMPARE(context.value("response_status_text").toString(), text);
        QCOMPARE(context.value("response_status_code"), code);
        QCOMPARE(context.value("response").toObject().value("status_code"), code);
        QCOMPARE(ZOLTRuleEngine::pageLoadContext(exchange.get()).value("page_status_code"), code);
    }

    void bodyExpectation_data()
    {
        QTest::addColumn<qlonglong>("size");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("headers");
        QTest::addColumn<bool>("expected");
        QTest::newRow("size known") << 10LL << "GET"
                                    << "HTTP/1.1 204" << true;
        QTest::newRow("size zero") << 0LL << "GET"
                                   << "HTTP/1.1 200\nContent-Length: 10" << false;
        QTest::newRow("204") << -1LL << "GET"
                             << "HTTP/1.1 204\nContent-Length: 10" << false;
        QTest::newRow("304") << -1LL << "GET"
                             << "HTTP/1.1 304\nContent-Length: 10" << false;
        QTest::newRow("1xx") << -1LL << "GET"
                             << "HTTP/1.1 101\nContent-Length: 10" << false;
        QTest::newRow("HEAD") << -1LL << "head"
                              << "HTTP/1.1 200\nContent-Length: 10" << false;
        QTest::newRow("length 0") << -1LL << "GET"
                                  << "HTTP/1.1 200\nContent-Length: 0" << false;
        QTest::newRow("length 10") << -1LL << "GET"
                                   << "HTTP/1.1 200\nContent-Length: 10" << true;
        QTest::newRow("chunked") << -1LL << "GET"
                                 << "HTTP/1.1 200\nTransfer-Encoding: chunked" << true;
        QTest::newRow("neither") << -1LL << "GET"
                                 << "HTTP/1.1 200" << false;
        QTest::newRow("length not a number") << -1LL << "GET"
                                             << "HTTP/1.1 200\nContent-Length: ten\nTransfer-Encoding: chunked" << true;
    }
    void bodyExpectation()
    {
        QFETCH(qlonglong, size);
        QFETCH(QString, method);
        QFETCH(QString, headers);
        QFETCH(bool, expected);
        const auto exchange = bareExchange(method);
        exchange->setResponseRawHeaders(headers);
        exchange->setResponseBodySize(size);
        QCOMPARE(ZOLTRuleEngine::responseContext(exchange.get(), false).value("has_body").toBool(), expected);
        QCOMPARE(ZOLTRuleEngine::responseContext(exchange.get(), true).value("has_body").toBool(), size > 0);
    }

    // The page of a script: its first-party URL, else its parent's URL, else none.
    void scriptPage()
    {
        const auto page = RuleFixtures::pageExchange();
        auto script = std::make_unique<RequestResponse>(9, QString(), 3, 0, "GET", QUrl("https://cdn.other.test/s.js"),
                                                        QUrl(), QUrl(), 0, 0, QString(), QString());
        QJsonObject context = ZOLTRuleEngine::scriptDownloadContext(script.get(), true);
        QCOMPARE(context.value("page_url").toString(), QString());
        QCOMPARE(context.value("is_third_party").toBool(), false);
        QCOMPARE(context.value("has_body").toBool(), false);
        QCOMPARE(context.value("script_content_hash").toString(), QString());
        script->setParent(page.get());
        context = ZOLTRuleEngine::scriptDownloadContext(script.get(), true);
        QCOMPARE(context.value("page_url").toString(), "https://www.example.test/missing?q=1");
        QCOMPARE(context.value("page_domain").toString(), "www.example.test");
        QCOMPARE(context.value("is_third_party").toBool(), true);
    }

    void pageTitles()
    {
        const auto exchange = bareExchange();
        QCOMPARE(ZOLTRuleEngine::pageLoadContext(exchange.get()).value("page_title").toString(), QString());
        QByteArray late(1048576 - 3, ' ');
        late += "<title>Late</title>";
        exchange->setResponseBody(late);
        QCOMPARE(ZOLTRuleEngine::pageLoadContext(exchange.get()).value("page_title").toString(), QString());
        exchange->setResponseBody("<title data-x=\"1\">  A\t<i>b</i>\r\n c </title><title>second</title>");
        const QJsonObject context = ZOLTRuleEngine::pageLoadContext(exchange.get());
        QCOMPARE(context.value("page_title").toString(), "A b c");
        QCOMPARE(context.value("page_load").toObject().value("title").toString(), "A b c");
    }

    // Bodies enter contexts cut to 65,536 bytes (no variable set in tests); the
    // script hash and size cover the whole body.
    void bodyPreviews()
    {
        QCOMPARE(ZOLTRuleText::maximumRuleBodyPreviewBytes(), 65536);
        QCOMPARE(ZOLTRuleText::ruleBodyPreview(QByteArray(65537, 'a')).size(), 65536);
        QCOMPARE(ZOLTRuleText::ruleBodyPreview(QByteArray(65536, 'a')).size(), 65536);
        const auto exchange = bareExchange(QStringLiteral("POST"));
        const QByteArray body(70000, 'b');
        exchange->setRequestBody(body);
        exchange->setResponseBody(body);
        exchange->resourceTypeId = 3;
        QCOMPARE(ZOLTRuleEngine::requestContext(exchange.get(), true).value("request_body").toString().size(), 65536);
        const QJsonObject script = ZOLTRuleEngine::scriptDownloadContext(exchange.get(), true);
        QCOMPARE(script.value("script_content").toString().size(), 65536);
        QCOMPARE(script.value("script_size_bytes").toInteger(), 70000);
        QCOMPARE(script.value("script_content_hash").toString(),
                 QString::fromLatin1(QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex()));
    }

    // Tab ids are trimmed text; remote addresses without a host are their text.
    void tabIdsAndRemoteAddresses()
    {
        const auto exchange = bareExchange();
        QVERIFY(!ZOLTRuleEngine::requestContext(exchange.get(), false).contains("_zolt_tab_id"));
        exchange->setProperty("zolt_rule_tab_id", 17);
        QCOMPARE(ZOLTRuleEngine::responseContext(exchange.get(), false).value("_zolt_tab_id").toString(), "17");
        exchange->setProperty("zolt_rule_tab_id", "   ");
        QVERIFY(!ZOLTRuleEngine::scriptDownloadContext(exchange.get(), false).contains("_zolt_tab_id"));
        QCOMPARE(ZOLTRuleEngine::requestContext(exchange.get(), false).value("remote_ip").toString(), QString());
        exchange->setRemoteAddress(QUrl("192.0.2.4"));
        QCOMPARE(ZOLTRuleEngine::requestContext(exchange.get(), false).value("remote_ip").toString(), "192.0.2.4");
        exchange->setRemoteAddress(QUrl("http://[2001:db8::1]:443"));
        QCOMPARE(ZOLTRuleEngine::requestContext(exchange.get(), false).value("remote_ip").toString(), "2001:db8::1");
    }

    void potentialBodyTransforms()
    {
        QTemporaryDir folder;
        const QByteArray rules = R"({"rules": [
            {"id": "translate", "scope": "Response", "direction": "Inbound", "domain": "*.example.test",
             "conditions": {"==": [1, 2]},
             "actions": [{"type": "TranslateOnReceive", "pattern": "a", "replacement": "b"}]},
            {"id": "upload", "scope": "Request", "direction": "Outbound",
             "actions": [{"type": "TranslateBeforeUpload", "pattern": "a"}]}]})";
        ZOLTRuleEngine engine(RuleFixtures::writeFile(folder.filePath("rules.json"), rules), nullptr);
        QVERIFY(engine.load());
        const auto page = RuleFixtures::pageExchange();
        QVERIFY(engine.hasPotentialResponseBodyTransforms(page.get()));
        QVERIFY(engine.setRuleRuntimeEnabled("translate", false));
        QVERIFY(!engine.hasPotentialResponseBodyTransforms(page.get()));
        QVERIFY(engine.setRuleRuntimeEnabled("translate", true));
        QVERIFY(!engine.hasPotentialResponseBodyTransforms(bareExchange().get()));
    }

    void redaction()
    {
        const QJsonValue redactedText("[redacted]");
        QCOMPARE(redacted("Set-Cookie", "a=1"), redactedText);
        QCOMPARE(redacted("X-Auth-Token", QJsonObject{{"a", 1}}), redactedText);
        QCOMPARE(redacted("client_secret_id", QJsonArray{1, 2}), redactedText);
        QCOMPARE(redacted("headers", QJsonArray{QJsonObject{{"name", "Host"}, {"cookie", "x"}}}),
                 QJsonValue(QJsonArray{QJsonObject{{"name", "Host"}, {"cookie", "[redacted]"}}}));
        const QString headerText = QString("Host: a.test") + QChar(u'\0') + "Cookie: s=1\nno colon line\nX-Api-Token:t";
        QCOMPARE(redacted("request_headers", headerText),
                 QJsonValue("Host: a.test\nCookie: [redacted]\nno colon line\nX-Api-Token: [redacted]"));
        const QString longText(600, 'x');
        QCOMPARE(redacted("bodies", QJsonArray{longText}), QJsonValue(QJsonArray{longText}));
        const QJsonValue cut = redacted("response_body", QString(513, 'y'));
        QCOMPARE(cut.toString().size(), 526);
        QVERIFY(cut.toString().endsWith("y...<truncated>"));
        QCOMPARE(redacted("response_body", QString(512, 'y')), QJsonValue(QString(512, 'y')));
        QCOMPARE(redacted("response_body", 513), QJsonValue(513));
        QCOMPARE(redacted("", QJsonObject{{"n", 1}, {"password", 2}}),
                 QJsonValue(QJsonObject{{"n", 1}, {"password", "[redacted]"}}));
    }

    // A body that names a secret field carries its value: none of it is logged,
    // however short, whichever case the name is written in.
    void bodyWithSecretRedactedWhole_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("logged");
        QTest::newRow("login form") << "request_body"
                                    << "user=a&password=hunter2"
                                    << "[redacted]";
        QTest::newRow("JSON body") << "body"
                                   << R"({"Client_Secret":"s3"})"
                                   << "[redacted]";
        QTest::newRow("token in a long body") << "response_body" << QString(700, 'z') + "access_token=x"
                                              << "[redacted]";
        QTest::newRow("authorization") << "script_body"
                                       << "AUTHORIZATION=basic"
                                       << "[redacted]";
        QTest::newRow("cookie") << "body"
                                << "cookie=abc"
                                << "[redacted]";
        QTest::newRow("harmless body") << "request_body"
                                       << "q=shoes"
                                       << "q=shoes";
        QTest::newRow("harmless key and secret word") << "request_url"
                                                      << "?password=x"
                                                      << "?password=x";
    }
    void bodyWithSecretRedactedWhole()
    {
        QFETCH(QString, key);
        QFETCH(QString, body);
        QFETCH(QString, logged);
        QCOMPARE(ZOLTRuleText::redactedForLog(body, key), QJsonValue(logged));
    }

    void trimming()
    {
        QCOMPARE(ZOLTRuleText::trimmedForLog(QString(6001, 'a')), QString(6000, 'a') + "...<truncated 1 chars>");
        QCOMPARE(ZOLTRuleText::trimmedForLog(QString(6000, 'a')), QString(6000, 'a'));
        QCOMPARE(ZOLTRuleText::trimmedForLog(QString(9000, 'a')).right(25), "...<truncated 3000 chars>");
    }
};

QTEST_GUILESS_MAIN(TestRuleContexts)

#include "tst_rule_contexts.moc"
