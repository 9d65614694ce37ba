/*
 * Stateless helpers turn DevTools JSON messages into raw header text, resource types, error
 * numbers, addresses and times. They work on their arguments alone; an absent JSON field reads as
 * an empty string or zero, which several of them take as the sign to fall back to another source.
 * Header objects become text through appendHeaderLines, and setCookieLinesOf picks lines out of
 * such text again. takeResponseExtraFor pairs a response with its extra event by status and
 * Location; the empty object it gives when nothing fits makes responseHeadersRaw use the
 * response's own data.
 */
#include "browser/webengine/NetworkCaptureMessages.h"

#include <QHash>

#include <cmath>

namespace NetworkCaptureMessages {

QWebEngineUrlRequestInfo::ResourceType resourceTypeOf(const QString& type, bool mainFrame)
{
    using Info = QWebEngineUrlRequestInfo;
    // Documents are left out of the table because they alone depend on mainFrame; for the other
    // types the flag is ignored.
    if (type == QLatin1String("Document"))
        return mainFrame ? Info::ResourceTypeMainFrame : Info::ResourceTypeSubFrame;
    static const QHash<QString, Info::ResourceType> types{
        {QStringLiteral("Stylesheet"), Info::ResourceTypeStylesheet},
        {QStringLiteral("Image"), Info::ResourceTypeImage},
        {QStringLiteral("Media"), Info::ResourceTypeMedia},
        {QStringLiteral("Font"), Info::ResourceTypeFontResource},
        {QStringLiteral("Script"), Info::ResourceTypeScript},
        {QStringLiteral("XHR"), Info::ResourceTypeXhr},
        {QStringLiteral("Fetch"), Info::ResourceTypeXhr},
        {QStringLiteral("Prefetch"), Info::ResourceTypePrefetch},
        {QStringLiteral("Ping"), Info::ResourceTypePing},
        {QStringLiteral("CSPViolationReport"), Info::ResourceTypeCspReport},
        {QStringLiteral("Preflight"), Info::ResourceTypeSubResource},
        {QStringLiteral("WebSocket"), Info::ResourceTypeSubResource},
        {QStringLiteral("Manifest"), Info::ResourceTypeSubResource},
        {QStringLiteral("TextTrack"), Info::ResourceTypeMedia},
        {QStringLiteral("EventSource"), Info::ResourceTypeXhr},
    };
    // The lookup is case-sensitive, so "xhr" gives Unknown while "XHR" gives Xhr.
    return types.value(type, Info::ResourceTypeUnknown);
}

// Chromium's net error names as DevTools reports them, with their numbers.
qint64 netErrorCode(const QString& errorText)
{
    static const QHash<QString, qint64> codes{
        {QStringLiteral("net::ERR_FAILED"), -2},
        {QStringLiteral("net::ERR_ABORTED"), -3},
        {QStringLiteral("net::ERR_TIMED_OUT"), -7},
        {QStringLiteral("net::ERR_BLOCKED_BY_CLIENT"), -20},
        {QStringLiteral("net::ERR_CONNECTION_CLOSED"), -100},
        {QStringLiteral("net::ERR_CONNECTION_RESET"), -101},
        {QStringLiteral("net::ERR_CONNECTION_REFUSED"), -102},
        {QStringLiteral("net::ERR_NAME_NOT_RESOLVED"), -105},
        {QStringLiteral("net::ERR_CERT_AUTHORITY_INVALID"), -202},
        {QStringLiteral("net::ERR_EMPTY_RESPONSE"), -324},
        {QStringLiteral("net::ERR_CONTENT_LENGTH_MISMATCH"), -354},
        {QStringLiteral("net::ERR_INCOMPLETE_CHUNKED_ENCODING"), -355},
    };
    // An empty text also gives -2, so the number alone does not tell a failure from no failure.
    return codes.value(errorText, -2);
}

QString requestTarget(const QUrl& url)
{
    QString target = url.path(QUrl::FullyEncoded);
    if (target.isEmpty())
        target = QStringLiteral("/");
    // A query that is present but empty keeps its question mark, and a fragment is left out:
    // "/a?b=1#c" gives "/a?b=1".
    if (url.hasQuery())
        target += QLatin1Char('?') + url.query(QUrl::FullyEncoded);
    return target;
}

// Header objects of DevTools join repeated headers with a line feed.
void appendHeaderLines(QString& text, const QJsonObject& headers)
{
    // QJsonObject iterates by sorted key, so the lines come out in name order, not in the order
    // sent.
    for (auto it = headers.begin(); it != headers.end(); ++it) {
        // Names with a leading colon are HTTP/2 pseudo-headers such as ":method"; they have no
        // place in HTTP/1.1 style text.
        if (it.key().startsWith(QLatin1Char(':')))
            continue;
        // "a=1\nb=2" under Set-Cookie becomes two Set-Cookie lines. An empty value still yields
        // one line, since splitting an empty string gives one empty part.
        const QStringList values = it.value().toString().split(QLatin1Char('\n'));
        for (const QString& value : values)
            text += it.key() + QStringLiteral(": ") + value + QStringLiteral("\r\n");
    }
}

QString requestHeadersRaw(const QJsonObject& request, const QJsonObject& extra)
{
    // The request line says HTTP/1.1 whatever protocol carried the request.
    const QUrl url(request.value(QStringLiteral("url")).toString());
    QString text = request.value(QStringLiteral("method")).toString() + QLatin1Char(' ') + requestTarget(url) +
                   QStringLiteral(" HTTP/1.1\r\n");
    // The extra headers replace the request's own as a whole; the two sets are not merged, so no
    // header appears twice.
    const QJsonObject extraHeaders = extra.value(QStringLiteral("headers")).toObject();
    appendHeaderLines(text,
                      extraHeaders.isEmpty() ? request.value(QStringLiteral("headers")).toObject() : extraHeaders);
    return text + QStringLiteral("\r\n");
}

QString responseHeadersRaw(const QJsonObject& response, const QJsonObject& extra)
{
    // Ready-made header text wins, the extra event's before the response's, and is returned
    // unchanged; the rest of the function runs when both are empty.
    QString text = extra.value(QStringLiteral("headersText")).toString();
    if (text.isEmpty())
        text = response.value(QStringLiteral("headersText")).toString();
    if (!text.isEmpty())
        return text;
    // "http/1.0" becomes "HTTP/1.0", while "h2" or an absent protocol is written as HTTP/1.1.
    // Status and reason come from the response even when the header lines below come from the
    // extra event.
    const QString protocol = response.value(QStringLiteral("protocol")).toString().toUpper();
    text = (protocol.startsWith(QLatin1String("HTTP/")) ? protocol : QStringLiteral("HTTP/1.1")) + QLatin1Char(' ') +
           QString::number(response.value(QStringLiteral("status")).toInt()) + QLatin1Char(' ') +
           response.value(QStringLiteral("statusText")).toString() + QStringLiteral("\r\n");
    const QJsonObject extraHeaders = extra.value(QStringLiteral("headers")).toObject();
    appendHeaderLines(text,
                      extraHeaders.isEmpty() ? response.value(QStringLiteral("headers")).toObject() : extraHeaders);
    return text + QStringLiteral("\r\n");
}

QStringList setCookieLinesOf(const QString& headersRaw)
{
    QStringList lines;
    for (const QString& line : headersRaw.split(QStringLiteral("\r\n"))) {
        // The 11 below is the length of "set-cookie:". "Set-Cookie: a=1; Path=/" gives "a=1;
        // Path=/", attributes included.
        if (line.startsWith(QLatin1String("set-cookie:"), Qt::CaseInsensitive))
            lines.append(line.mid(11).trimmed());
    }
    return lines;
}

QString remoteAddressOf(const QJsonObject& response)
{
    const QString ip = response.value(QStringLiteral("remoteIPAddress")).toString();
    if (ip.isEmpty())
        return {};
    const int port = response.value(QStringLiteral("remotePort")).toInt();
    // An IPv6 address contains colons, so it is bracketed to keep the port apart: "::1" with 443
    // gives "[::1]:443". An absent port shows as 0.
    return (ip.contains(QLatin1Char(':')) ? QLatin1Char('[') + ip + QLatin1Char(']') : ip) + QLatin1Char(':') +
           QString::number(port);
}

// A certificate's validity time in seconds since the epoch; an invalid time
// when the value does not fit.
QDateTime secondsSinceEpoch(const QJsonValue& value)
{
    const double seconds = value.toDouble();
    constexpr double kLargestSeconds = 9.2e15; // far beyond any date, and its milliseconds fit in qint64
    // This must come before the cast below, because converting a double that is out of range to
    // qint64 is undefined behaviour.
    if (!std::isfinite(seconds) || std::fabs(seconds) > kLargestSeconds)
        return {};
    return QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::UTC);
}

// The first name that matches in any letter case wins. A repeated header comes back whole, with
// its line feeds; an absent one gives an empty string.
QString headerValue(const QJsonObject& headers, const QString& name)
{
    for (auto it = headers.begin(); it != headers.end(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value().toString();
    }
    return {};
}

// The status and Location of an extra-information event, from its fields or,
// where they are missing, from its raw header text.
std::pair<int, QString> responseExtraStatusAndLocation(const QJsonObject& extra)
{
    int status = extra.value(QStringLiteral("statusCode")).toInt();
    QString location = headerValue(extra.value(QStringLiteral("headers")).toObject(), QStringLiteral("Location"));
    const QStringList lines = extra.value(QStringLiteral("headersText")).toString().split(QStringLiteral("\r\n"));
    // Zero stands for an absent statusCode. From "HTTP/1.1 302 Found" the second space-separated
    // field gives 302; without header text the status stays 0.
    if (status == 0 && !lines.isEmpty())
        status = lines.constFirst().section(QLatin1Char(' '), 1, 1).toInt();
    if (location.isEmpty()) {
        for (const QString& line : lines) {
            // The 9 below is the length of "location:". If several lines match, the last one is
            // kept.
            if (line.startsWith(QLatin1String("location:"), Qt::CaseInsensitive))
                location = line.mid(9).trimmed();
        }
    }
    return {status, location};
}

// The extra information of a redirect chain shares the chain's network id and may
// come late for its hop: it belongs to a response only with the same status and,
// for a redirect, the same Location.
bool responseExtraMatches(const QJsonObject& extra, const QJsonObject& response)
{
    const auto [wireStatus, wireLocation] = responseExtraStatusAndLocation(extra);
    const int status = response.value(QStringLiteral("status")).toInt();
    // A revalidated cache entry is a 200 to the page and a 304 on the wire.
    if (wireStatus != status && !(wireStatus == 304 && status == 200))
        return false;
    // Two 302 hops to /a and /b are told apart here. Without a redirect both sides are empty and
    // therefore equal; the comparison is exact, so a differently written address does not match.
    return wireLocation ==
           headerValue(response.value(QStringLiteral("headers")).toObject(), QStringLiteral("Location"));
}

QJsonObject takeResponseExtraFor(QList<QJsonObject>& extras, const QJsonObject& response)
{
    // The first match in list order is removed as it is returned, so a later hop with the same
    // status and Location cannot claim it again.
    for (qsizetype i = 0; i < extras.size(); ++i) {
        if (responseExtraMatches(extras.at(i), response))
            return extras.takeAt(i);
    }
    return {};
}

} // namespace NetworkCaptureMessages
