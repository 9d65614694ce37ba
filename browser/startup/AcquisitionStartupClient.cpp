/*
 * Sends one message over a local socket and turns the bytes that come back into a yes or no.
 * exchange runs a nested event loop in which the socket's signals and one timer compete, and
 * readReply judges the bytes gathered so far. The verdict starts as false, so an ending without an
 * accepted reply counts as a refusal.
 */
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
    // "CONTINU" is still incomplete, while "CONTINUE\r\n" is refused because its first line
    // differs. Without a line feed, 128 bytes may still grow but 129 are refused.
    const qsizetype end = received.indexOf('\n');
    if (end < 0)
        return received.size() > LongestReplyBytes ? Reply::Refused : Reply::Incomplete;
    if (end >= LongestReplyBytes || received.first(end + 1) != AcquisitionStartupProtocol::ContinueMessage)
        return Reply::Refused;
    return AcquisitionStartupProtocol::beginsSessionLine(received.sliced(end + 1)) ? Reply::Accepted : Reply::Refused;
}

bool AcquisitionStartupClient::exchange(const QString& serverName, const QByteArray& message, QString* errorText,
                                        int timeoutMs)
{
    return exchange(serverName, message, errorText, timeoutMs, nullptr, nullptr);
}

bool AcquisitionStartupClient::exchange(const QString& serverName, const QByteArray& message, QString* errorText,
                                        int timeoutMs, std::unique_ptr<QLocalSocket>* kept, QByteArray* rest)
{
    if (serverName.isEmpty())
        return true;

    auto socket = std::make_unique<QLocalSocket>();
    QByteArray reply;
    bool verdict = false;
    bool decided = false;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);

    // Sets the verdict and ends the wait; error, disconnect and time-out only quit the loop and
    // leave the verdict false.
    const auto finish = [&](bool value) {
        verdict = value;
        decided = true;
        loop.quit();
    };

    QObject::connect(socket.get(), &QLocalSocket::connected, &loop, [&] {
        if (socket->write(message) != message.size()) {
            socket->abort();
            finish(false);
            return;
        }
        socket->flush();
    });
    QObject::connect(socket.get(), &QLocalSocket::readyRead, &loop, [&] {
        // Once decided, later bytes stay in the socket for whoever keeps the connection.
        if (decided)
            return;
        // One byte past the longest answer is enough to refuse it.
        reply += socket->read(LongestReplyBytes + 1 - reply.size());
        const Reply read = readReply(reply);
        if (read != Reply::Incomplete)
            finish(read == Reply::Accepted);
    });
    QObject::connect(socket.get(), &QLocalSocket::errorOccurred, &loop, [&] { loop.quit(); });
    QObject::connect(socket.get(), &QLocalSocket::disconnected, &loop, [&] { loop.quit(); });
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] { loop.quit(); });

    timer.start(timeoutMs > 0 ? timeoutMs : 1);
    socket->connectToServer(serverName, QIODevice::ReadWrite);
    // Connecting can fail or finish at once, before the loop runs. A quit() sent then has no
    // effect, so entering the loop would wait for the whole time-out.
    if (!decided && socket->state() != QLocalSocket::UnconnectedState)
        loop.exec();

    timer.stop();
    // The slots refer to locals of this call, and a kept socket outlives it. Cutting them off
    // first also keeps abort() from triggering them.
    socket->disconnect(&loop);
    if (verdict) {
        if (kept && rest) {
            *rest = reply.sliced(reply.indexOf('\n') + 1);
            *kept = std::move(socket);
        } else {
            socket->abort();
        }
        return true;
    }
    socket->abort();
    if (errorText)
        *errorText = notConfirmedText();
    return false;
}
