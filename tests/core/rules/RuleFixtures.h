#pragma once

// Recorded exchanges and rules files shared by the rule engine's tests.

#include "core/records/RequestResponse.h"
#include "tests/support/TestSupport.h"

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryFile>
#include <QTest>
#include <QUrl>
#include <QVariant>

#include <memory>

namespace RuleFixtures {

inline QString rulesFixture(const QString& name)
{
    return TestSupport::fixture(QStringLiteral("rules/") + name);
}

inline QString nulSeparated(std::initializer_list<const char*> lines)
{
    QString text;
    for (const char* line : lines) {
        if (!text.isEmpty())
            text += QChar(u'\0');
        text += QString::fromUtf8(line);
    }
    return text;
}

// A script of another host than its page, answered 200 with a body; its
// header blocks NUL-separated as the capture layer stores them, with two
// Cookie and two Set-Cookie lines, from browser tab " 42 ".
inline std::unique_ptr<RequestResponse> scriptExchange()
{
    auto exchange = std::make_unique<RequestResponse>(
        7,
        nulSeparated({"GET /lib/app.js?v=2 HTTP/1.1", "Host: cdn.example.test", "User-Agent: FixtureAgent/1.0",
                      "Referer: https://www.example.test/index.html", "Cookie: sid=abc123", "Cookie: theme=dark",
                      "Cache-Control: no-cache", "X-Request-ID: req-7"}),
        3, 0, QStringLiteral("GET"), QUrl(QStringLiteral("https://cdn.example.test/lib/app.js?v=2")),
        QUrl(QStringLiteral("https://www.example.test/index.html")), QUrl(QStringLiteral("https://www.example.test/")),
        0, 0, QString(), QString());
    exchange->setResponseRawHeaders(
        nulSeparated({"HTTP/1.1 200 OK", "Content-Type: application/javascript; charset=utf-8", "Content-Length: 27",
                      "Set-Cookie: cdn_a=1; Path=/", "Set-Cookie: cdn_b=2; Secure; HttpOnly",
                      "Cache-Control: max-age=60", "X-Request-ID: resp-7"}));
    exchange->setResponseMimeType(QStringLiteral("application/javascript"));
    exchange->setResponseBody(QByteArrayLiteral("console.log('fixture app');"));
    exchange->setRemoteAddress(QUrl(QStringLiteral("http://203.0.113.7:443")));
    exchange->setProperty("zolt_rule_tab_id", QStringLiteral(" 42 "));
    return exchange;
}

// A main-frame page answered 404 with a reason phrase of its own and an HTML
// body whose upper-case title holds markup and a line break; the remote
// address is a bare IP (no host part).
inline std::unique_ptr<RequestResponse> pageExchange()
{
    auto exchange = std::make_unique<RequestResponse>(
        8,
        QStringLiteral("GET /missing?q=1 HTTP/1.1\r\nHost: www.example.test\r\nReferer: https://www.example.test/\r\n"
                       "User-Agent: FixtureAgent/1.0\r\nAccept: text/html\r\n"),
        0, 0, QStringLiteral("GET"), QUrl(QStringLiteral("https://www.example.test/missing?q=1")), QUrl(), QUrl(), 0, 0,
        QString(), QString());
    exchange->setResponseRawHeaders(
        nulSeparated({"HTTP/1.1 404 Not Quite Found", "Content-Type: text/html; charset=utf-8",
                      "Location: https://www.example.test/elsewhere", "X-Request-ID: resp-8"}));
    exchange->setResponseMimeType(QStringLiteral("text/html"));
    exchange->setResponseBody(
        QByteArrayLiteral("<html><head><TITLE>Missing <b>page</b>\n here</TITLE></head><body>gone</body></html>"));
    exchange->setRemoteAddress(QUrl(QStringLiteral("198.51.100.9")));
    return exchange;
}

// A login form posted with its password, a session cookie and a bearer token;
// answered with two Set-Cookie lines that carry session secrets.
inline const char* const LoginPassword = "hunter2-Pa55";
inline const char* const LoginCookie = "sess-9f8e7d6c";
inline const char* const LoginToken = "tok-1a2b3c4d5e";
inline const char* const LoginSetCookie = "fresh-5e6f7a8b";

inline std::unique_ptr<RequestResponse> loginExchange()
{
    auto exchange = std::make_unique<RequestResponse>(
        21,
        nulSeparated({"POST /login HTTP/1.1", "Host: accounts.example.test",
                      "Content-Type: application/x-www-form-urlencoded", "Cookie: session=sess-9f8e7d6c",
                      "Authorization: Bearer tok-1a2b3c4d5e"}),
        0, 0, QStringLiteral("POST"), QUrl(QStringLiteral("https://accounts.example.test/login")), QUrl(), QUrl(), 0, 0,
        QString(), QString());
    exchange->setRequestBody(QByteArrayLiteral("username=alice&password=hunter2-Pa55&remember=1"));
    exchange->setResponseRawHeaders(
        nulSeparated({"HTTP/1.1 302 Found", "Location: https://accounts.example.test/home",
                      "Set-Cookie: session=fresh-5e6f7a8b; HttpOnly", "Set-Cookie: csrf=fresh-5e6f7a8b; Secure"}));
    exchange->setResponseBody(QByteArrayLiteral("{\"password_hint\":\"hunter2-Pa55\"}"));
    return exchange;
}

// A rules file written at test time.
inline QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// Both objects sorted and printed by jq, equal; and equal member by member,
// which names the first member that differs.
inline bool sameJson(const QJsonObject& actual, const QString& expectedPath, QString* difference)
{
    QFile expectedFile(expectedPath);
    if (!expectedFile.open(QIODevice::ReadOnly)) {
        *difference = QStringLiteral("no expected file ") + expectedPath;
        return false;
    }
    const QJsonObject expected = QJsonDocument::fromJson(expectedFile.readAll()).object();
    QStringList keys = actual.keys() + expected.keys();
    keys.removeDuplicates();
    for (const QString& key : keys) {
        if (actual.value(key) != expected.value(key)) {
            *difference = key + QStringLiteral(": ") +
                          QString::fromUtf8(QJsonDocument(QJsonObject{{key, actual.value(key)}}).toJson()) +
                          QStringLiteral(" expected ") +
                          QString::fromUtf8(QJsonDocument(QJsonObject{{key, expected.value(key)}}).toJson());
            return false;
        }
    }
    QTemporaryFile actualFile;
    if (!actualFile.open()) {
        *difference = QStringLiteral("no temporary file");
        return false;
    }
    actualFile.write(QJsonDocument(actual).toJson());
    actualFile.flush();
    const auto sorted = [](const QString& path) {
        QProcess jq;
        jq.start(QStringLiteral("jq"), {QStringLiteral("-S"), QStringLiteral("."), path});
        jq.waitForFinished(30000);
        return jq.exitCode() == 0 ? jq.readAllStandardOutput() : QByteArray();
    };
    const QByteArray actualSorted = sorted(actualFile.fileName());
    const QByteArray expectedSorted = sorted(expectedPath);
    if (actualSorted.isEmpty() || actualSorted != expectedSorted) {
        *difference = QStringLiteral("jq -S differs:\n") + QString::fromUtf8(actualSorted);
        return false;
    }
    return true;
}

} // namespace RuleFixtures
