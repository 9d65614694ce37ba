#pragma once

#include "browser/webengine/WebEngineUrlRequestInfo.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <utility>

// What the network capture reads out of the Network domain's messages: raw
// header texts, addresses, times, the matching of extra information to its hop.
namespace NetworkCaptureMessages {

QWebEngineUrlRequestInfo::ResourceType resourceTypeOf(const QString& type, bool mainFrame);
// Chromium's net error number of a DevTools error text (-2, ERR_FAILED, when unknown).
qint64 netErrorCode(const QString& errorText);
QString requestTarget(const QUrl& url);
// Header objects of DevTools join repeated headers with a line feed.
void appendHeaderLines(QString& text, const QJsonObject& headers);
// The request line and headers: those of the extra information (the ones sent)
// when there is one, else the page's own.
QString requestHeadersRaw(const QJsonObject& request, const QJsonObject& extra);
QString responseHeadersRaw(const QJsonObject& response, const QJsonObject& extra);
QStringList setCookieLinesOf(const QString& headersRaw);
QString remoteAddressOf(const QJsonObject& response);
// A certificate's validity time in seconds since the epoch; an invalid time
// when the value does not fit.
QDateTime secondsSinceEpoch(const QJsonValue& value);
QString headerValue(const QJsonObject& headers, const QString& name);
// The status and Location of an extra-information event, from its fields or,
// where they are missing, from its raw header text.
std::pair<int, QString> responseExtraStatusAndLocation(const QJsonObject& extra);
// The extra information of a redirect chain shares the chain's network id and may
// come late for its hop: it belongs to a response only with the same status and,
// for a redirect, the same Location.
bool responseExtraMatches(const QJsonObject& extra, const QJsonObject& response);
QJsonObject takeResponseExtraFor(QList<QJsonObject>& extras, const QJsonObject& response);

} // namespace NetworkCaptureMessages
