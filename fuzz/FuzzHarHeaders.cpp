// The conversion of the raw header texts and URLs that web servers and pages
// control into the header, cookie and query arrays of the HAR file. The first
// byte chooses request (even) or response (odd) headers; the rest is the raw
// header text, and also the query of a URL.

#include "fuzz/FuzzTarget.h"

#include "browser/network/HarConversion.h"

#include <QJsonObject>

namespace {

bool harHeadersTrimmed(const QString& text)
{
    return text == text.trimmed();
}

} // namespace

QUORVEX_FUZZ_TARGET(fuzzHarHeaders)
{
    using namespace HarConversion;
    if (size < 1)
        return 0;
    const HeaderKind kind = (data[0] & 1) ? HeaderKind::Response : HeaderKind::Request;
    const QString raw = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const ParsedHeaders parsed = parseHeaders(raw, kind);
    for (const Header& header : parsed.headers) {
        FUZZ_CHECK(!header.name.isEmpty(), "a header without a name");
        FUZZ_CHECK(harHeadersTrimmed(header.name) && harHeadersTrimmed(header.value), "an untrimmed header");
        FUZZ_CHECK(!header.name.contains(QLatin1Char('\n')) && !header.value.contains(QLatin1Char('\n')),
                   "a header across lines");
    }
    FUZZ_CHECK(parsed.headers.size() <= raw.size(), "more headers than characters");

    // NUL bytes separate lines as line feeds do.
    QString nulSeparated = raw;
    nulSeparated.replace(QLatin1Char('\n'), QChar(0));
    const ParsedHeaders again = parseHeaders(nulSeparated, kind);
    FUZZ_CHECK(again.headers.size() == parsed.headers.size() && again.httpVersion == parsed.httpVersion &&
                   again.statusCode == parsed.statusCode && again.statusText == parsed.statusText,
               "NUL and line feed separate lines differently");

    FUZZ_CHECK(headersToJson(parsed.headers).size() == parsed.headers.size(), "a header lost in JSON");
    for (const QJsonArray& cookies : {requestCookiesToJson(parsed.headers), responseCookiesToJson(parsed.headers)}) {
        for (const QJsonValue& cookie : cookies)
            FUZZ_CHECK(!cookie.toObject().value(QStringLiteral("name")).toString().isEmpty(),
                       "a cookie without a name");
    }
    const QUrl url(QStringLiteral("https://example.test/?") + raw);
    for (const QJsonValue& item : queryToJson(url))
        FUZZ_CHECK(item.toObject().contains(QStringLiteral("name")) &&
                       item.toObject().contains(QStringLiteral("value")),
                   "a query item without name or value");
    return 0;
}
