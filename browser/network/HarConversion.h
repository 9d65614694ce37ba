#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>

// The raw header texts and URLs of recorded exchanges turned into the header,
// cookie and query arrays of a HAR file. Nothing here fails: text that does not
// fit is skipped or kept as it is.
namespace HarConversion {

struct Header
{
    QString name;
    QString value;
};

struct ParsedHeaders
{
    QList<Header> headers;
    QString httpVersion; // empty when no start line was found
    int statusCode = 0;  // 0 when none was found
    QString statusText;
};

enum class HeaderKind { Request, Response };

ParsedHeaders parseHeaders(const QString& raw, HeaderKind kind);
// The value of the first header of that name (letter case ignored), or a null text.
QString headerValue(const QList<Header>& headers, const QString& name);
QJsonArray headersToJson(const QList<Header>& headers);
QJsonArray requestCookiesToJson(const QList<Header>& headers);
QJsonArray responseCookiesToJson(const QList<Header>& headers);
// One "name=value" piece of a cookie header; empty when the piece is no cookie.
QJsonObject cookiePair(const QString& piece);
QJsonArray queryToJson(const QUrl& url);

} // namespace HarConversion
