#pragma once

#include "core/library/SessionVariables.h"

#include <QByteArray>
#include <QDebug>
#include <QLocalSocket>
#include <QObject>
#include <QString>

#include <functional>

// The review close channel: the case manager opens a local server for a review
// browser, names it in the browser's environment and sends one line to ask the
// review to end; the browser never writes to it.
namespace ReviewWindowProtocol {

inline constexpr const char* ServerEnvironmentVariable = SessionVariables::ReviewCloseServer;
inline constexpr const char* CloseCommand = "close-review\n";
// The case manager's server: this prefix and a new UUID in its 36-character form.
inline constexpr const char* ServerNamePrefix = "quorvex-review-";
// Longest line the browser reads at once; a longer one arrives in pieces.
inline constexpr qint64 MaximumLineBytes = 64;

// Connects to the server named in the environment (nothing when disabled or
// unnamed). The exact line "close-review\n" disconnects and calls onClose once;
// every other line is dropped. The socket lives as long as the context.
inline void connectClient(bool enabled, QObject* context, std::function<void()> onClose)
{
    const QString name = qEnvironmentVariable(ServerEnvironmentVariable);
    if (!enabled || name.isEmpty() || !context)
        return;
    auto* socket = new QLocalSocket(context);
    socket->setReadBufferSize(MaximumLineBytes);
    QObject::connect(socket, &QLocalSocket::readyRead, context, [socket, onClose = std::move(onClose)] {
        if (!socket->canReadLine())
            return;
        const QByteArray line = socket->readLine(MaximumLineBytes);
        if (line != CloseCommand)
            return;
        socket->blockSignals(true);
        socket->disconnectFromServer();
        qInfo() << "Acquisition review close requested by the main window";
        if (onClose)
            onClose();
    });
    socket->connectToServer(name, QIODevice::ReadWrite);
}

} // namespace ReviewWindowProtocol
