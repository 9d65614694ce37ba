#pragma once

#include "core/library/SessionVariables.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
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

// "READY {"ciso2":"…","ip":"…"}\n"
inline QByteArray readyMessage(const QString& country, const QString& ip)
{
    QJsonObject object;
    object.insert(QStringLiteral("ciso2"), country);
    object.insert(QStringLiteral("ip"), ip);
    return QByteArray(ReadyPrefix) + QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace AcquisitionStartupProtocol
