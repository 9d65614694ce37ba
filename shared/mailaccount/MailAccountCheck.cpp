#include "shared/mailaccount/MailAccountCheck.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QSslSocket>
#include <QStringList>

namespace {

QString mailElement(const char* name, const QString& text)
{
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(name), text);
}

QString mailSocketError(const QSslSocket& socket, const QString& what)
{
    QString text = what;
    if (!socket.sslHandshakeErrors().isEmpty()) {
        QStringList errors;
        for (const QSslError& error : socket.sslHandshakeErrors())
            errors.append(error.errorString());
        text += QStringLiteral(": ") + errors.join(QStringLiteral("; "));
    } else if (socket.error() != QAbstractSocket::UnknownSocketError) {
        text += QStringLiteral(": ") + socket.errorString();
    }
    return mailElement("SocketError", text);
}

// One line of the server without its line end; empty with the error set on
// failure or when the deadline passed.
class MailLineReader
{
public:
    MailLineReader(QSslSocket& socket, const QDeadlineTimer& deadline) : m_socket(socket), m_deadline(deadline) {}

    bool readLine(QString* line, QString* error)
    {
        while (!m_socket.canReadLine()) {
            if (m_deadline.hasExpired() ||
                !m_socket.waitForReadyRead(int(qMax<qint64>(1, m_deadline.remainingTime())))) {
                *error = mailSocketError(m_socket, m_deadline.hasExpired()
                                                       ? QStringLiteral("The server did not answer in time")
                                                       : QStringLiteral("The connection failed"));
                return false;
            }
        }
        *line = QString::fromUtf8(m_socket.readLine()).trimmed();
        return true;
    }

    bool send(const QByteArray& command, QString* error)
    {
        m_socket.write(command);
        while (m_socket.bytesToWrite() > 0) {
            if (m_deadline.hasExpired() ||
                !m_socket.waitForBytesWritten(int(qMax<qint64>(1, m_deadline.remainingTime())))) {
                *error = mailSocketError(m_socket, QStringLiteral("The command could not be sent"));
                return false;
            }
        }
        return true;
    }

private:
    QSslSocket& m_socket;
    QDeadlineTimer m_deadline;
};

// An IMAP quoted string; the caller has refused line breaks.
QByteArray imapQuoted(const QString& text)
{
    QByteArray quoted = text.toUtf8();
    quoted.replace('\\', "\\\\");
    quoted.replace('"', "\\\"");
    return '"' + quoted + '"';
}

QString checkImap(MailLineReader& reader, const QString& user, const QString& password)
{
    QString line;
    QString error;
    if (!reader.readLine(&line, &error))
        return error;
    if (!line.startsWith(QLatin1String("* OK")) && !line.startsWith(QLatin1String("* PREAUTH")))
        return mailElement("ImapCmdResp", line);
    const QByteArray tag = QByteArray(MailAccountCheck::ImapLoginTag) + ' ';
    if (!reader.send(tag + "LOGIN " + imapQuoted(user) + ' ' + imapQuoted(password) + "\r\n", &error))
        return error;
    for (;;) {
        if (!reader.readLine(&line, &error))
            return error;
        if (!line.toUtf8().startsWith(tag))
            continue; // untagged data
        const QString status = line.mid(tag.size());
        if (!status.startsWith(QLatin1String("OK")))
            return mailElement("ImapCmdResp", line);
        break;
    }
    reader.send("aaac LOGOUT\r\n", &error);
    return {};
}

QString checkPop3(MailLineReader& reader, const QString& user, const QString& password)
{
    QString line;
    QString error;
    const auto exchange = [&](const QByteArray& command) -> bool {
        if (!command.isEmpty() && !reader.send(command, &error))
            return false;
        if (!reader.readLine(&line, &error))
            return false;
        if (!line.startsWith(QLatin1String("+OK"))) {
            error = mailElement("PopCmdResp", line);
            return false;
        }
        return true;
    };
    if (!exchange(QByteArray()) || !exchange("USER " + user.toUtf8() + "\r\n") ||
        !exchange("PASS " + password.toUtf8() + "\r\n") || !exchange("STAT\r\n"))
        return error;
    reader.send("QUIT\r\n", &error);
    return {};
}

} // namespace

namespace MailAccountCheck {

QString run(const QString& server, const QString& user, const QString& password, const QString& type, int port,
            int connectTimeoutMs, int overallTimeoutMs)
{
    // A line break would end the command early and start another one.
    for (const QString* text : {&server, &user, &password}) {
        if (text->contains(QLatin1Char('\r')) || text->contains(QLatin1Char('\n')) || text->contains(QLatin1Char('\0')))
            return mailElement("error", QStringLiteral("The server, user name or password holds a line break"));
    }
    if (server.isEmpty() || port <= 0 || port > 65535)
        return mailElement("error", QStringLiteral("The server or port is not valid"));

    const QDeadlineTimer deadline(overallTimeoutMs);
    QSslSocket socket;
    socket.setPeerVerifyMode(QSslSocket::VerifyPeer);
    socket.connectToHostEncrypted(server, quint16(port));
    if (!socket.waitForEncrypted(qMin<int>(connectTimeoutMs, int(qMax<qint64>(1, deadline.remainingTime())))))
        return mailSocketError(socket, QStringLiteral("The secure connection could not be made"));
    MailLineReader reader(socket, deadline);
    const QString report =
        type == QLatin1String("IMAP") ? checkImap(reader, user, password) : checkPop3(reader, user, password);
    socket.disconnectFromHost();
    if (socket.state() != QAbstractSocket::UnconnectedState)
        socket.waitForDisconnected(1000);
    return report;
}

QString parseCkErr(const QString& report)
{
    const auto between = [&report](const QString& element, bool last) {
        const QStringList parts = report.split(element);
        const QString part = last ? parts.last() : parts.value(1);
        return part.split(QStringLiteral("</")).first();
    };
    if (report.contains(QLatin1String("<ImapCmdResp>")))
        return between(QStringLiteral("<ImapCmdResp>"), false).remove(QStringLiteral("aaab "));
    if (report.contains(QLatin1String("<PopCmdResp>")))
        return between(QStringLiteral("<PopCmdResp>"), true);
    if (report.contains(QLatin1String("<SocketError>")))
        return between(QStringLiteral("<SocketError>"), false);
    if (report.contains(QLatin1String("<error>")))
        return between(QStringLiteral("<error>"), false);
    return QStringLiteral("Unknown error, see logs for detail");
}

} // namespace MailAccountCheck
