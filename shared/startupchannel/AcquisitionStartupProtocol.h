#pragma once

#include "core/library/SessionVariables.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QString>

// Wire format of the start-up channel between the case manager (server) and the
// browser (client): the browser sends "READY " with a compact JSON object of its
// country code and public IP and a line feed, later "RECORDING\n" in screen
// acquisitions; the case manager answers each with "CONTINUE\n".
namespace AcquisitionStartupProtocol {

inline constexpr const char* ServerEnvironmentVariable = SessionVariables::AcquisitionStartupServer;
inline constexpr const char* ReadyPrefix = "READY ";
inline constexpr const char* ContinueMessage = "CONTINUE\n";
inline constexpr const char* RecordingStartedMessage = "RECORDING\n";
// The case manager refuses a longer READY line.
inline constexpr int MaximumReadyLineBytes = 1024;
// The case manager's server: this prefix and a new UUID as 32 hexadecimal digits.
inline constexpr const char* ServerNamePrefix = "qxv-acq-";

// "READY {"ciso2":"…","ip":"…"}\n"
inline QByteArray readyMessage(const QString& country, const QString& ip)
{
    QJsonObject object;
    object.insert(QStringLiteral("ciso2"), country);
    object.insert(QStringLiteral("ip"), ip);
    return QByteArray(ReadyPrefix) + QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// Checks one READY line: at most MaximumReadyLineBytes, "READY " first, one line
// feed as the last byte, then a JSON object whose "ip" and "ciso2" are strings
// (other members are ignored). Hands back "ciso2" and "ip" on success.
inline bool parseReadyMessage(const QByteArray& line, QString* country, QString* ip)
{
    if (line.size() > MaximumReadyLineBytes || !line.startsWith(ReadyPrefix) || !line.endsWith('\n'))
        return false;
    if (line.indexOf('\n') != line.size() - 1)
        return false;
    const qsizetype prefix = qsizetype(qstrlen(ReadyPrefix));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line.mid(prefix, line.size() - prefix - 1), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject object = document.object();
    if (!object.value(QStringLiteral("ip")).isString() || !object.value(QStringLiteral("ciso2")).isString())
        return false;
    if (country)
        *country = object.value(QStringLiteral("ciso2")).toString();
    if (ip)
        *ip = object.value(QStringLiteral("ip")).toString();
    return true;
}

} // namespace AcquisitionStartupProtocol
