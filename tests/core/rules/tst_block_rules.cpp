// The block rules of "request.config.json" and "response.config.json": the
// data objects their conditions read, the gate between header and body stage,
// blocking through the live request list, and conditions that give no boolean.

#include "core/objects/Alerts.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/RequestResponse.h"
#include "core/records/SystemVars.h"
#include "core/rules/RRLive.h"
#include "core/rules/Rules.h"
#include "tests/core/rules/RuleFixtures.h"

#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

using nlohmann::json;

// A login posted over HTTPS with a cookie and a referrer, answered 404 with
// two Set-Cookie lines; header blocks as the capture layer stores them.
std::unique_ptr<RequestResponse> postExchange(const QString& method = QStringLiteral("POST"))
{
    auto exchange = std::make_unique<RequestResponse>(
        31,
        method + QStringLiteral(" /login HTTP/1.1\r\nHost: accounts.example.test\r\nCookie: session=sess-9f8e7d6c\r\n"
                                "Referer: https://accounts.example.test/start\r\nAuthorization: Bearer tok-1\r\n"),
        0, 0, method, QUrl(QStringLiteral("https://accounts.example.test/login")), QUrl(), QUrl(), 0, 0, QString(),
        QString());
    exchange->setRequestBody(QByteArrayLiteral("user=alice&pass=\xff"));
    exchange->setResponseRawHeaders(
        RuleFixtures::nulSeparated({"HTTP/1.1 404 Not Found", "Content-Type: text/html",
                                    "Set-Cookie: session=fresh; HttpOnly", "Set-Cookie: b=2"}));
    exchange->setResponseMimeType(QStringLiteral("text/html"));
    exchange->setResponseBody(QByteArrayLiteral("<html>gone</html>"));
    exchange->setRemoteAddress(QUrl(QStringLiteral("https://198.51.100.4:443")));
    return exchange;
}

} // namespace

class TestBlockRules : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_userData;

    void writeRules(const char* fileName, const QByteArray& text)
    {
        QVERIFY(!RuleFixtures::writeFile(FileSystemUtil::getUserFileName(QLatin1String(fileName)), text).isEmpty());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_userData.isValid());
        FileSystemUtil::UserDataDir = m_userData.path();
        SystemVars::GetInstance()->domain = QStringLiteral("zolt");
        QVERIFY(QDir().mkpath(m_userData.filePath("zolt")));
    }

    void cleanup()
    {
        QFile::remove(FileSystemUtil::getUserFileName(QLatin1String(Rules::RequestFileName)));
        QFile::remove(FileSystemUtil::getUserFileName(QLatin1String(Rules::ResponseFileName)));
    }

    // The request and response of one exchange as the conditions see them:
    // the response's own header text; cookie and referer from the request.
    void dataObjects()
    {
        const auto exchange = postExchange();
        const json request = Rules::requestData(exchange.get());
        QCOMPARE(request.size(), size_t(5));
        QCOMPARE(request.at("cookie").get<std::string>(), std::string("session=sess-9f8e7d6c"));
        QCOMPARE(request.at("referer").get<std::string>(), std::string("https://accounts.example.test/start"));
        QCOMPARE(request.at("remote").dump(), std::string("{\"hostname\":\"accounts.example.test\"}"));
        QCOMPARE(request.at("request").at("body").get<std::string>(), std::string("user=alice&pass=\xef\xbf\xbd"));
        QCOMPARE(request.at("request").at("headers").get<std::string>(), exchange->requestRawHeaders().toStdString());
        QCOMPARE(request.at("request").at("method").get<std::string>(), std::string("POST"));
        QCOMPARE(request.at("ssl/https").get<bool>(), true);
        const json response = Rules::responseData(exchange.get());
        QCOMPARE(response.at("response").at("headers").get<std::string>(),
                 exchange->responseRawHeaders().toStdString());
        QCOMPARE(response.at("response").at("status_code").get<std::string>(), std::string("404"));
        QCOMPARE(response.at("response").at("mimetype").get<std::string>(), std::string("text/html"));
        QCOMPARE(response.at("remote").at("ip").get<std::string>(), std::string("https://198.51.100.4:443"));
        QCOMPARE(response.at("cookie").get<std::string>(), std::string("session=sess-9f8e7d6c"));
        QCOMPARE(response.size(), size_t(5));
        exchange->setRequestUrl(QUrl(QStringLiteral("http://accounts.example.test/login")));
        QCOMPARE(Rules::requestData(exchange.get()).at("ssl/https").get<bool>(), false);
    }

    // A POST rule blocks a POST with the reason "request": the exchange moves
    // to the blocked list and one alert is raised.
    void postRuleBlocks()
    {
        writeRules(Rules::RequestFileName,
                   "{\"rules\": [{\"name\": \"posts\", \"conditions\": {\"==\": [{\"var\": \"request.method\"}, "
                   "\"POST\"]}}, {\"conditions\": {\"==\": [{\"var\": \"request.method\"}, \"POST\"]}}]}");
        QObject owner;
        Alerts alerts;
        auto* live = new RRLive(&alerts, &owner);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Couldn't find file .*response.config.json"));
        Rules rules(live);
        const auto post = postExchange();
        const auto get = postExchange(QStringLiteral("GET"));
        live->addRequest(post.get());
        live->addRequest(get.get());
        QVERIFY(!rules.blockRequest(post.get(), false));
        QSignalSpy enabled(&rules, &Rules::enabledChanged);
        rules.setEnabled(true);
        rules.setEnabled(true);
        QCOMPARE(enabled.size(), 1);
        QVERIFY(!rules.blockRequest(post.get(), true));
        QVERIFY(rules.blockRequest(post.get(), false));
        QVERIFY(!rules.blockRequest(get.get(), false));
        QVERIFY(post->blocked());
        QCOMPARE(post->blockedReason(), QStringLiteral("request"));
        QVERIFY(!get->blocked());
        live->setShowPassed(false);
        QCOMPARE(live->requests(), QList<RequestResponse*>{post.get()});
        live->setShowPassed(true);
        live->setShowBlocked(false);
        QCOMPARE(live->requests(), QList<RequestResponse*>{get.get()});
        QCOMPARE(alerts.alerts().size(), 1);
        QVERIFY(!rules.blockResponse(post.get(), false));
        delete live;
    }

    // A response rule reads the response's own headers; of two rules that
    // match only the first is applied.
    void responseRulesSeeResponseHeaders()
    {
        writeRules(Rules::ResponseFileName,
                   "{\"rules\": [{\"conditions\": {\"in\": [\"Authorization\", {\"var\": \"response.headers\"}]}},"
                   " {\"conditions\": {\"in\": [\"Set-Cookie: session=fresh\", {\"var\": \"response.headers\"}]}},"
                   " {\"conditions\": {\"==\": [{\"var\": \"response.status_code\"}, \"404\"]}}]}");
        Alerts alerts;
        RRLive live(&alerts);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Couldn't find file .*request.config.json"));
        Rules rules(&live);
        rules.setEnabled(true);
        const auto exchange = postExchange();
        // No file mentions a body: both sides decide at the header stage.
        QVERIFY(!rules.needToProcessBlockRequest(true));
        QVERIFY(rules.needToProcessBlockRequest(false));
        QVERIFY(!rules.blockResponse(exchange.get(), true));
        QVERIFY(rules.blockResponse(exchange.get(), false));
        QCOMPARE(exchange->blockedReason(), QStringLiteral("response"));
        QCOMPARE(alerts.alerts().size(), 1);
    }

    // A condition that gives no boolean ends the evaluation with the
    // evaluator's type error, which reaches the caller; nothing is marked.
    // A file that mentions the body, even in an ignored member, is decided at
    // the body stage only; a reload applies new rules and keeps the switch.
    void typeErrorAndStages()
    {
        writeRules(Rules::RequestFileName,
                   "{\"note\": \"request.body\", \"rules\": [{\"conditions\": {\"var\": \"request.url\"}}]}");
        RRLive live(nullptr);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Couldn't find file .*response.config.json"));
        Rules rules(&live);
        rules.setEnabled(true);
        const auto exchange = postExchange();
        QVERIFY(!rules.blockRequest(exchange.get(), false));
        QString message;
        try {
            rules.blockRequest(exchange.get(), true);
        } catch (const json::type_error& error) {
            message = QString::fromUtf8(error.what());
        }
        QVERIFY2(message.endsWith("type must be boolean, but is string"), qPrintable(message));
        QVERIFY(!exchange->blocked());

        writeRules(Rules::RequestFileName, "{\"rules\": [{\"conditions\": {\"starts_with\": [{\"var\": "
                                           "\"request.url\"}, \"https://accounts.\"]}}, 7]}");
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Couldn't find file .*response.config.json"));
        rules.load();
        QVERIFY(rules.enabled());
        QVERIFY(rules.blockRequest(exchange.get(), false));

        // Not JSON: no rules.
        writeRules(Rules::RequestFileName, "{\"rules\": [");
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Couldn't find file .*response.config.json"));
        rules.load();
        QVERIFY(!rules.blockRequest(postExchange().get(), false));
    }
};

QTEST_GUILESS_MAIN(TestBlockRules)

#include "tst_block_rules.moc"
