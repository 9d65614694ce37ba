#pragma once

// The services of the sealing tests: the local stand-in with the time-stamp
// authority, the blockchain time-stamp service and the telemetry endpoint, the
// settings file that points at it and the openssl run-time folder of its CA.

#include "core/records/SystemVars.h"
#include "tests/support/StandinServer.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace SealingTest {

inline const QString BlockchainKey = QStringLiteral("test-blockchain-key-23ch");
inline const QString TelemetryKey = QStringLiteral("test-telemetry-key-23chr");

inline bool writeJson(const QString& path, const QJsonObject& object)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(QJsonDocument(object).toJson()) > 0;
}

// The openssl run-time folder of a time-stamp client that trusts the authority
// of the stand-in with that data folder (and no other).
inline bool trustAuthority(const QString& standinData, const QString& runtime)
{
    QDir().mkpath(runtime);
    QFile::remove(runtime + QStringLiteral("/cacert.pem"));
    QFile::remove(runtime + QStringLiteral("/tsa.crt"));
    if (!QFile::copy(standinData + QStringLiteral("/ca.pem"), runtime + QStringLiteral("/cacert.pem")) ||
        !QFile::copy(standinData + QStringLiteral("/tsa.pem"), runtime + QStringLiteral("/tsa.crt")))
        return false;
    QFile config(runtime + QStringLiteral("/openssl.cfg"));
    if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        config.write("# time-stamp client configuration\n") <= 0)
        return false;
    return true;
}

// The data folder of a stand-in that plays another time-stamp authority than the
// one of startServices, with keys of its own (started once to make them); empty
// when it did not start.
inline QString makeOtherAuthority(const QString& folder, QString* error)
{
    StandinServer other;
    other.setAuthoritySet(StandinServer::OtherAuthoritySet);
    const QString data = QDir(folder).filePath(QStringLiteral("other-standin"));
    if (!other.start(data, error))
        return {};
    other.stop();
    return data;
}

// Starts the stand-in and writes the settings file. Must run before anything reads
// the service settings (they are read once per process).
inline bool startServices(const QString& folder, StandinServer& standin, QString* error, QJsonObject extraSettings = {})
{
    const QString settings = QDir(folder).filePath(QStringLiteral("services.json"));
    // No case manager of these tests waits out its splash window's minimum.
    QJsonObject values{{QStringLiteral("blockchainApiKey"), BlockchainKey},
                       {QStringLiteral("blockchainApiKeyOther"), QStringLiteral("other-key-16chrs")},
                       {QStringLiteral("telemetryApiKey"), TelemetryKey},
                       {QStringLiteral("splashMinimumMs"), QStringLiteral("0")}};
    if (!writeJson(settings, values))
        return false;
    qputenv("QUORVEX_SERVICES_FILE", QFile::encodeName(settings));
    const QString data = QDir(folder).filePath(QStringLiteral("standin"));
    if (!standin.start(data, error))
        return false;

    const QString runtime = QDir(folder).filePath(QStringLiteral("ts-runtime"));
    if (!trustAuthority(data, runtime))
        return false;

    values.insert(QStringLiteral("timeStampAuthority"), standin.url(QStringLiteral("tsa")).toString());
    values.insert(QStringLiteral("timeStampRuntimeDirectory"), runtime);
    for (auto it = extraSettings.constBegin(); it != extraSettings.constEnd(); ++it)
        values.insert(it.key(), it.value());
    if (!writeJson(settings, values))
        return false;
    SystemVars::GetInstance()->appType = 2;
    SystemVars::GetInstance()->timestampService = standin.url(QStringLiteral("timestamp/")).toString();
    SystemVars::GetInstance()->telemetryEndpoint = standin.url(QStringLiteral("telemetry")).toString();
    return true;
}

// Adds to the settings file that startServices wrote in the folder what a case
// manager started on it needs (the start-up document's domain, the stand-in's
// content service and connectivity check) and the further values.
inline bool addManagerServices(const QString& folder, const StandinServer& standin, const QString& domain,
                               const QJsonObject& extraSettings = {})
{
    const QString settings = QDir(folder).filePath(QStringLiteral("services.json"));
    QFile read(settings);
    if (!read.open(QIODevice::ReadOnly))
        return false;
    QJsonObject values = QJsonDocument::fromJson(read.readAll()).object();
    read.close();
    values.insert(QStringLiteral("defaultDomain"), domain);
    values.insert(QStringLiteral("contentServer"), standin.url().toString() + QStringLiteral("%1/"));
    values.insert(QStringLiteral("connectivityCheck"), standin.url().toString());
    for (auto it = extraSettings.constBegin(); it != extraSettings.constEnd(); ++it)
        values.insert(it.key(), it.value());
    return writeJson(settings, values);
}

} // namespace SealingTest
