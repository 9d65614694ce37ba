// Raw header texts and URLs turned into the header, cookie and query arrays of
// the HAR file: hostile and unusual inputs are skipped or kept, never fatal.

#include "browser/network/HarConversion.h"

#include <QJsonDocument>
#include <QTest>

using namespace HarConversion;

namespace {

// Turns an array into one line of JSON so that a whole result is compared at once. QJsonObject
// keeps its members sorted by name, so the expected texts list them alphabetically (httpOnly,
// name, path, value), while array items stay in the order the converter gave them.
QByteArray compact(const QJsonArray& array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// Builds the parsed list that the lookup and cookie tests start from. It parses as a request even
// for Set-Cookie lines, because the kind matters only for a start line and these inputs have none.
QList<Header> headers(const QStringList& lines)
{
    return parseHeaders(lines.join(QStringLiteral("\r\n")), HeaderKind::Request).headers;
}

} // namespace

// Most tests here have a data function whose rows give the raw input and the exact JSON expected,
// and a function of the same name that runs once per row. An extra, missing or reordered item
// therefore fails the row.
class TestHarConversion : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<bool>("response");
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("statusText");
        QTest::addColumn<QByteArray>("headersJson");

        // The length 26 is given because the text holds NUL bytes, at which a plain C string would
        // end: 15 characters of status line, two headers of 4 and three NULs.
        QTest::newRow("NUL separated like line feeds")
            << QString::fromLatin1("HTTP/1.1 200 OK\0A: 1\0B: 2\0", 26) << true << "HTTP/1.1" << 200 << "OK"
            << QByteArray(R"([{"name":"A","value":"1"},{"name":"B","value":"2"}])");
        // Three line endings are mixed in one text, and each of them ends exactly one line,
        // without an empty header in between.
        QTest::newRow("bare CR and CRLF") << "HTTP/1.1 200 OK\rA: 1\r\nB: 2\n"
                                          << true << "HTTP/1.1" << 200 << "OK"
                                          << QByteArray(R"([{"name":"A","value":"1"},{"name":"B","value":"2"}])");
        // The version is handed on as it was written, not brought to capitals, and the missing
        // reason phrase gives an empty text.
        QTest::newRow("no reason phrase, lower case") << "http/1.1 200\r\n"
                                                      << true << "http/1.1" << 200 << "" << QByteArray("[]");
        // Blanks around the line and after the number are dropped, but the run of spaces inside
        // the reason phrase stays.
        QTest::newRow("reason phrase with spaces") << "  HTTP/2 404   Not   Found  \r\n"
                                                   << true << "HTTP/2" << 404 << "Not   Found" << QByteArray("[]");
        // The status comes from the first :status, here 204, yet both lines remain in the header
        // list, so nothing received is lost.
        QTest::newRow(":status header, a second ignored")
            << ":status: 204\r\n:status: 500\r\n"
            << true << "" << 204 << ""
            << QByteArray(R"([{"name":":status","value":"204"},{"name":":status","value":"500"}])");
        // A status that cannot be read leaves the code at 0, and the header itself is still kept.
        QTest::newRow(":status not a number")
            << ":status: abc\r\n"
            << true << "" << 0 << "" << QByteArray(R"([{"name":":status","value":"abc"}])");
        // Only the version is taken from a request line; the status stays 0 and the line does not
        // appear among the headers.
        QTest::newRow("request line") << "POST /a?b HTTP/1.1\r\nHost: h\r\n"
                                      << false << "HTTP/1.1" << 0 << ""
                                      << QByteArray(R"([{"name":"Host","value":"h"}])");
        // A start line counts only in first place. The later GET line is treated like a header
        // line and, having no colon, is dropped.
        QTest::newRow("first line is a header")
            << "Host: h\r\nGET / HTTP/1.1\r\n"
            << false << "" << 0 << "" << QByteArray(R"([{"name":"Host","value":"h"}])");
        QTest::newRow("status line only tried first")
            << "A: 1\r\nHTTP/1.1 200 OK\r\n"
            << true << "" << 0 << "" << QByteArray(R"([{"name":"A","value":"1"}])");
        // A line that begins with a blank continues the value before it. Each piece is trimmed,
        // also of the no-break space, and joined with one space, so three lines give "first second
        // part third".
        QTest::newRow("folded line") << "X-Long: first\r\n\tsecond part \r\n \u00a0third\r\n"
                                     << false << "" << 0 << ""
                                     << QByteArray(R"([{"name":"X-Long","value":"first second part third"}])");
        // There is no earlier header to continue, so the indented line is read as a header of its
        // own.
        QTest::newRow("indented line before any header")
            << "  X: 1\r\n"
            << false << "" << 0 << "" << QByteArray(R"([{"name":"X","value":"1"}])");
        // An empty value is valid, but a line without a colon or without a name is skipped. Only
        // the first colon separates, so A:b:c gives the value b:c.
        QTest::newRow("empty value, no colon, no name")
            << "Empty:\r\nno colon here\r\n: value\r\nA:b:c\r\n"
            << false << "" << 0 << "" << QByteArray(R"([{"name":"Empty","value":""},{"name":"A","value":"b:c"}])");
        QTest::newRow("duplicates kept in order")
            << "A: 1\r\nA: 2\r\n"
            << false << "" << 0 << "" << QByteArray(R"([{"name":"A","value":"1"},{"name":"A","value":"2"}])");
        QTest::newRow("empty text") << "" << true << "" << 0 << "" << QByteArray("[]");
    }
    void parse()
    {
        QFETCH(QString, raw);
        QFETCH(bool, response);
        QFETCH(QString, version);
        QFETCH(int, status);
        QFETCH(QString, statusText);
        QFETCH(QByteArray, headersJson);
        // The kind decides which start line is looked for: a status line in a response, a request
        // line in a request.
        const ParsedHeaders parsed = parseHeaders(raw, response ? HeaderKind::Response : HeaderKind::Request);
        QCOMPARE(parsed.httpVersion, version);
        QCOMPARE(parsed.statusCode, status);
        QCOMPARE(parsed.statusText, statusText);
        QCOMPARE(compact(headersToJson(parsed.headers)), headersJson);
    }

    // The lookup ignores case and returns the first match. Callers can tell an absent header, a
    // null string, from one that is present with an empty value.
    void headerLookup()
    {
        const QList<Header> list = headers({QStringLiteral("content-TYPE: a"), QStringLiteral("Content-Type: b")});
        QCOMPARE(headerValue(list, QStringLiteral("Content-Type")), QStringLiteral("a"));
        QVERIFY(headerValue(list, QStringLiteral("Location")).isNull());
        QVERIFY(!headerValue(headers({QStringLiteral("Location:")}), QStringLiteral("location")).isNull());
    }

    void requestCookies_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("cookies");
        // Only a and d survive: b has no equals sign and the third piece has no name. The first
        // equals sign splits, so d gets the value e=f.
        QTest::newRow("pieces without name or equals") << QStringList{"Cookie: a=1; b; =c; d=e=f"}
                                                       << QByteArray(R"([{"name":"a","value":"1"},)"
                                                                     R"({"name":"d","value":"e=f"}])");
        // Cookies of several Cookie headers form one list in header order. Blanks around name and
        // value are trimmed and the empty pieces after the semicolons are ignored.
        QTest::newRow("several headers in order")
            << QStringList{"cookie: x=1", "Other: y=2", "COOKIE:  z = 3 ;;"}
            << QByteArray(R"([{"name":"x","value":"1"},{"name":"z","value":"3"}])");
        QTest::newRow("empty value") << QStringList{"Cookie: e="} << QByteArray(R"([{"name":"e","value":""}])");
    }
    void requestCookies()
    {
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, cookies);
        QCOMPARE(compact(requestCookiesToJson(headers(lines))), cookies);
    }

    void responseCookies_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("cookies");
        QTest::newRow("two headers in order") << QStringList{"Set-Cookie: a=1", "set-cookie: b=2"}
                                              << QByteArray(R"([{"name":"a","value":"1"},{"name":"b","value":"2"}])");
        // Without a name there is no cookie to carry the attributes, so the whole header gives
        // nothing.
        QTest::newRow("nameless cookie skipped whatever follows")
            << QStringList{"Set-Cookie: =x; Path=/; Secure"} << QByteArray("[]");
        // The second Path replaces the first. A flag such as httponly counts by being present, so
        // its value false still gives true.
        QTest::newRow("later attribute wins, unknown ignored")
            << QStringList{"Set-Cookie: s=v; path=/a; Path=/b; Priority=High; ; httponly=false"}
            << QByteArray(R"([{"httpOnly":true,"name":"s","path":"/b","value":"v"}])");
        QTest::newRow("Max-Age kept as text") << QStringList{"Set-Cookie: m=1; Max-Age=3600"}
                                              << QByteArray(R"([{"_maxAge":"3600","name":"m","value":"1"}])");
        // An unreadable date drops only the expires member; the cookie and its Domain remain.
        QTest::newRow("invalid Expires left out") << QStringList{"Set-Cookie: e=1; Expires=soon; Domain=d.test"}
                                                  << QByteArray(R"([{"domain":"d.test","name":"e","value":"1"}])");
        // The date is converted to UTC: 09:28 at two hours ahead becomes 07:28, written with
        // milliseconds.
        QTest::newRow("Expires with zone offset") << QStringList{"Set-Cookie: e=1; Expires=Wed, 21 Oct 2015 "
                                                                 "09:28:00 +0200"}
                                                  << QByteArray(R"([{"expires":"2015-10-21T07:28:00.000Z",)"
                                                                R"("name":"e","value":"1"}])");
    }
    void responseCookies()
    {
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, cookies);
        QCOMPARE(compact(responseCookiesToJson(headers(lines))), cookies);
    }

    void query_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QByteArray>("items");
        QTest::newRow("no query") << "https://h.test/p" << QByteArray("[]");
        // The query is split before it is decoded. Decoding first would turn %26 into a separator
        // and cut the value of b short. An item without an equals sign gets an empty value, and c
        // keeps its second equals sign.
        QTest::newRow("decoded, in order, value-less item")
            << "https://h.test/?b=%C3%A4%26x&a&c=1=2"
            << QByteArray("[{\"name\":\"b\",\"value\":\"\xc3\xa4&x\"},{\"name\":\"a\",\"value\":\"\"},"
                          "{\"name\":\"c\",\"value\":\"1=2\"}]");
    }
    void query()
    {
        QFETCH(QString, url);
        QFETCH(QByteArray, items);
        QCOMPARE(compact(queryToJson(QUrl(url))), items);
    }
};

QTEST_GUILESS_MAIN(TestHarConversion)
#include "tst_har_conversion.moc"
