#pragma once

#include "core/records/Enums.h"
#include "velmo_lib_export.h"

#include <QByteArray>
#include <QNetworkRequest>
#include <QString>

// Usage events (start, close, crashes, new cases, acquisitions, evidence, time
// stamps) posted to the telemetry service; its address is the start-up document's
// "telemetry" value and its API key the setting "telemetryApiKey". Failures are
// logged only. One object per program run, not changed after construction.
class VELMO_LIB_EXPORT Telemetry
{
public:
    Telemetry(const bool enabled, const QString& hashMain, const QString& hashBrowser, const QString& hashLauncher,
              const QString& version, const QString& machineId, const QString& sessionId);

    void send(const Enums::TelemetryActionTypes action, const QString& actionDetails, const QString& crashDetails,
              const bool asynchronous) const;

    // The request and body of one event (also used by the tests).
    QNetworkRequest buildRequest(Enums::TelemetryActionTypes action) const;
    static QByteArray buildBody(const QString& actionDetails, const QString& crashDetails);
    static QString domainCodeFor(int appType);

    QString sessionId;
    QString hashMain;
    QString hashLauncher;
    QString hashBrowser;
    QString domainCode;
    QString version;
    QString machineId;
    bool enabled = false;
    Enums::AppTypes appType = Enums::AppTypes::Quorvex;

    static constexpr int DeadlineMs = 15000;
};
