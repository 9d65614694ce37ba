#include "browser/startup/AcquisitionStartupClient.h"

#include "shared/startupchannel/AcquisitionStartupProtocol.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLocalSocket>
#include <QTimer>

namespace {
constexpr qsizetype LongestReplyBytes = 128;
}

QString AcquisitionStartupClient::notConfirmedText()
{
    return QCoreApplication::translate("AcquisitionStartupClient",
                                       "The acquisition manager did not confirm startup readiness.");
}

AcquisitionStartupClient::Reply AcquisitionStartupClient::readReply(const QByteArray& received)
{
    if (received.size() > LongestReplyBytes)
        return Reply::Refused;
    if (!received.contains('\n'))
        return Reply::Incomplete;
    return received == AcquisitionStartupProtocol::ContinueMessage ? Reply::Accepted : Reply::Refused;
}

bool AcquisitionStartupClient::exchange(const QString& serverName, const QByteArray& message, QString* errorText,
                                        int timeoutMs)
{
    if (serverName.isEmpty())
        return true;

    QLocalSocket socket;
    QByteArray reply;
    bool verdict = false;
    bool decided = false;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);

    const auto finish = [&](bool value) {
        verdict = value;
        decided = true;
        loop.quit();
    };

    QObject::connect(&socket, &QLocalSocket::connected, &loop, [&] {
        if (socket.write(message) != message.size()) {
            socket.abort();
            finish(false);
            return;
        }
        socket.flush();
    });
    QObject::connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
        if (decided)
            return;
        // One byte past the longest answer is enough to refuse it.
        reply += socket.read(LongestReplyBytes + 1 - reply.size());
        const Reply read = readReply(reply);
        if (read != Reply::Incomplete)
            finish(read == Reply::Accepted);
    });
    QObject::connect(&socket, &QLocalSocket::errorOccurred, &loop, [&] { loop.quit(); });
    QObject::connect(&socket, &QLocalSocket::disconnected, &loop, [&] { loop.quit(); });
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] { loop.quit(); });

    timer.start(timeoutMs > 0 ? timeoutMs : 1);
    socket.connectToServer(serverName, QIODevice::ReadWrite);
    if (!decided && socket.state() != QLocalSocket::UnconnectedState)
        loop.exec();

    timer.stop();
    socket.disconnect(&loop);
    socket.abort();
    if (verdict)
        return true;
    if (errorText)
        *errorText = notConfirmedText();
    return false;
}
