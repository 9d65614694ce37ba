/*
 * Converts raw header text and URLs into the lists and JSON arrays of a HAR entry. parseHeaders
 * produces the header list that the lookup and cookie functions read, and both cookie functions
 * split name and value through cookiePair. Nothing is kept between calls except compiled
 * expressions. Malformed pieces are dropped without an error, so a short result does not show that
 * something was skipped.
 */
#include "browser/network/HarConversion.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QUrlQuery>

namespace HarConversion {

namespace {

// The reason phrase is optional: "HTTP/1.1 404 Not Found" gives the version, 404 and "Not Found",
// while "HTTP/2 200" matches with an empty third group.
const QRegularExpression& statusLineExpression()
{
    static const QRegularExpression expression(QStringLiteral("^(HTTP/[^\\s]+)\\s+(\\d{3})(?:\\s+(.*))?$"),
                                               QRegularExpression::CaseInsensitiveOption);
    return expression;
}

// Needs exactly three parts, as in "GET /index HTTP/1.1", and captures only the version.
const QRegularExpression& requestLineExpression()
{
    static const QRegularExpression expression(QStringLiteral("^[^\\s]+\\s+[^\\s]+\\s+(HTTP/[^\\s]+)$"),
                                               QRegularExpression::CaseInsensitiveOption);
    return expression;
}

} // namespace

ParsedHeaders parseHeaders(const QString& raw, HeaderKind kind)
{
    ParsedHeaders parsed;
    QString text = raw;
    // NUL characters, CRLF pairs and lone carriage returns all become line feeds, so one split
    // handles each form of input.
    text.replace(QChar(0), QLatin1Char('\n'));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = text.split(QLatin1Char('\n'));

    bool startLineTried = false;
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        // Only the first non-blank line can be a start line. If it does not match, it falls
        // through and is read as a header, so input without a start line loses nothing.
        if (!startLineTried) {
            startLineTried = true;
            if (kind == HeaderKind::Response) {
                const QRegularExpressionMatch match = statusLineExpression().match(trimmed);
                if (match.hasMatch()) {
                    parsed.httpVersion = match.captured(1);
                    parsed.statusCode = match.captured(2).toInt();
                    parsed.statusText = match.captured(3).trimmed();
                    continue;
                }
            } else {
                const QRegularExpressionMatch match = requestLineExpression().match(trimmed);
                if (match.hasMatch()) {
                    parsed.httpVersion = match.captured(1);
                    continue;
                }
            }
        }
        // A line that begins with white space continues the header before it: "X-Note: one"
        // followed by " two" gives "one two". With no header yet, it is read as an ordinary line.
        if (!parsed.headers.isEmpty() && line.front().isSpace()) {
            Header& last = parsed.headers.last();
            // A continuation of an empty value is the value itself.
            if (!last.value.isEmpty())
                last.value += QLatin1Char(' ');
            last.value += trimmed;
            continue;
        }
        // Names such as ":status" begin with a colon, so the search starts after it: ":status:
        // 200" splits into ":status" and "200". Splitting at the first colon would leave an empty
        // name and drop the header.
        const qsizetype colon =
            line.startsWith(QLatin1Char(':')) ? line.indexOf(QLatin1Char(':'), 1) : line.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        Header header{line.left(colon).trimmed(), line.mid(colon + 1).trimmed()};
        if (header.name.isEmpty())
            continue;
        // Used only while no status line has supplied a code. The pseudo-header itself stays in
        // the list.
        if (parsed.statusCode == 0 && header.name.compare(QLatin1String(":status"), Qt::CaseInsensitive) == 0)
            parsed.statusCode = header.value.toInt();
        parsed.headers.append(header);
    }
    return parsed;
}

// Returns the first match, ignoring case, so later headers of the same name are not seen. A null
// string means that the header is absent.
QString headerValue(const QList<Header>& headers, const QString& name)
{
    for (const Header& header : headers) {
        if (header.name.compare(name, Qt::CaseInsensitive) == 0)
            return header.value;
    }
    return QString();
}

QJsonArray headersToJson(const QList<Header>& headers)
{
    QJsonArray array;
    for (const Header& header : headers)
        array.append(QJsonObject{{QStringLiteral("name"), header.name}, {QStringLiteral("value"), header.value}});
    return array;
}

// Splits at the first equals sign, so "a=b=c" gives the name "a" and the value "b=c". An empty
// object tells the caller to skip the piece.
QJsonObject cookiePair(const QString& piece)
{
    const qsizetype equals = piece.indexOf(QLatin1Char('='));
    // Covers both a missing equals sign (-1) and an empty name (0).
    if (equals <= 0)
        return {};
    const QString name = piece.left(equals).trimmed();
    if (name.isEmpty())
        return {};
    return {{QStringLiteral("name"), name}, {QStringLiteral("value"), piece.mid(equals + 1).trimmed()}};
}

// Cookies from several Cookie headers end up in one array, in order: "a=1; b=2" adds two objects.
QJsonArray requestCookiesToJson(const QList<Header>& headers)
{
    QJsonArray cookies;
    for (const Header& header : headers) {
        if (header.name.compare(QLatin1String("Cookie"), Qt::CaseInsensitive) != 0)
            continue;
        for (const QString& piece : header.value.split(QLatin1Char(';'))) {
            const QJsonObject cookie = cookiePair(piece);
            if (!cookie.isEmpty())
                cookies.append(cookie);
        }
    }
    return cookies;
}

namespace {

// An RFC 2822 date; the zone names "GMT" and "UT" (obsolete in RFC 2822, and
// what every Set-Cookie date carries) stand for +0000, which Qt 6.4's parser
// refuses.
QDateTime cookieExpiry(const QString& value)
{
    static const QRegularExpression universalZone(QStringLiteral("\\s(?:GMT|UT)$"),
                                                  QRegularExpression::CaseInsensitiveOption);
    QString text = value;
    // For example, "07:28:00 GMT" becomes "07:28:00 +0000". Text without such a zone name is
    // parsed unchanged.
    text.replace(universalZone, QStringLiteral(" +0000"));
    return QDateTime::fromString(text, Qt::RFC2822Date);
}

} // namespace

QJsonArray responseCookiesToJson(const QList<Header>& headers)
{
    QJsonArray cookies;
    for (const Header& header : headers) {
        if (header.name.compare(QLatin1String("Set-Cookie"), Qt::CaseInsensitive) != 0)
            continue;
        const QStringList pieces = header.value.split(QLatin1Char(';'));
        // split returns at least one piece even for an empty value, so first() has an element to
        // read.
        QJsonObject cookie = cookiePair(pieces.first());
        if (cookie.isEmpty())
            continue;
        for (qsizetype i = 1; i < pieces.size(); ++i) {
            const QString piece = pieces.at(i).trimmed();
            const qsizetype equals = piece.indexOf(QLatin1Char('='));
            // Flags such as Secure have no equals sign, so the whole piece is the name.
            const QString name = equals >= 0 ? piece.left(equals).trimmed() : piece;
            const QString value = equals >= 0 ? piece.mid(equals + 1).trimmed() : QString();
            // Attribute names are compared without case. Unknown ones are ignored, and a repeated
            // one overwrites the earlier value.
            const auto is = [&name](const char* attribute) {
                return name.compare(QLatin1String(attribute), Qt::CaseInsensitive) == 0;
            };
            if (is("Path")) {
                cookie.insert(QStringLiteral("path"), value);
            } else if (is("Domain")) {
                cookie.insert(QStringLiteral("domain"), value);
            } else if (is("Expires")) {
                // A date that cannot be parsed leaves "expires" out, while the cookie itself is
                // kept.
                const QDateTime expires = cookieExpiry(value);
                if (expires.isValid())
                    cookie.insert(QStringLiteral("expires"), expires.toUTC().toString(Qt::ISODateWithMs));
            } else if (is("HttpOnly")) {
                cookie.insert(QStringLiteral("httpOnly"), true);
            } else if (is("Secure")) {
                cookie.insert(QStringLiteral("secure"), true);
            } else if (is("SameSite")) {
                // HAR reserves names with a leading underscore for custom fields, which is why
                // this one and _maxAge carry it.
                cookie.insert(QStringLiteral("_sameSite"), value);
            } else if (is("Max-Age")) {
                cookie.insert(QStringLiteral("_maxAge"), value);
            }
        }
        cookies.append(cookie);
    }
    return cookies;
}

QJsonArray queryToJson(const QUrl& url)
{
    QJsonArray items;
    if (!url.hasQuery())
        return items;
    const QUrlQuery query(url);
    // Items keep their order and repeated names. Percent escapes are decoded but a plus sign is
    // not: "q=a%20b" gives "a b", while "q=a+b" stays "a+b".
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded))
        items.append(QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("value"), value}});
    return items;
}

} // namespace HarConversion
