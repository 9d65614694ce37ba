#pragma once

#include <QByteArray>
#include <QString>

// The browser's half of the start-up channel: sends one line to the case
// manager's local server and waits for the one accepted reply, "CONTINUE\n".
class AcquisitionStartupClient
{
public:
    AcquisitionStartupClient() = delete;

    // True when the server answered exactly "CONTINUE\n" within the time-out (one
    // budget for connecting, writing and waiting). An empty server name passes
    // without any exchange. Waits in a nested event loop.
    static bool exchange(const QString& serverName, const QByteArray& message, QString* errorText, int timeoutMs);

    static QString notConfirmedText();
};
