#include "shared/mailaccount/MailDialogue.h"

#include "shared/mailaccount/MailAccountCheck.h"
#include "shared/mailaccount/MailRefusal.h"

#include <QSslSocket>
#include <QStringList>

namespace {

// The server's lines one by one, each and each reply within its bound.
class LineReader
{
public:
    explicit LineReader(MailDialogue::Transport& transport) : m_transport(transport) {}

    void beginReply() { m_replyBytes = 0; }

    // One line without its line end; false with the error report set.
    bool readLine(QString* line, QString* error)
    {
        for (;;) {
            const qsizetype end = m_buffer.indexOf('\n');
            if (end >= 0) {
                m_replyBytes += end + 1;
                if (m_replyBytes > MailDialogue::MaxReplyBytes)
                    return tooLong(error);
                *line = QString::fromUtf8(m_buffer.first(end)).trimmed();
                m_buffer.remove(0, end + 1);
                return true;
            }
            if (m_buffer.size() >= MailDialogue::MaxLineBytes)
                return tooLong(error);
            if (!m_transport.receive(&m_buffer, MailDialogue::MaxLineBytes - m_buffer.size(), error))
                return false;
        }
    }

    bool send(const QByteArray& command, QString* error) { return m_transport.send(command, error); }

private:
    static bool tooLong(QString* error)
    {
        *error = MailDialogue::element("SocketError", QStringLiteral("The server's answer is too long"));
        return false;
    }

    MailDialogue::Transport& m_transport;
    QByteArray m_buffer;
    qsizetype m_replyBytes = 0;
};

// An IMAP quoted string; the caller has refused line breaks.
QByteArray imapQuoted(const QString& text)
{
    QByteArray quoted = text.toUtf8();
    quoted.replace('\\', "\\\\");
    quoted.replace('"', "\\\"");
    return '"' + quoted + '"';
}

QString checkImap(LineReader& reader, const QString& user, const QString& password, MailRefusal* refusal)
{
    QString line;
    QString error;
    if (!reader.readLine(&line, &error))
        return error;
    if (!line.startsWith(QLatin1String("* OK")) && !line.startsWith(QLatin1String("* PREAUTH")))
        return MailDialogue::element("ImapCmdResp", line);
    const QByteArray tag = QByteArray(MailAccountCheck::ImapLoginTag) + ' ';
    if (!reader.send(tag + "LOGIN " + imapQuoted(user) + ' ' + imapQuoted(password) + "\r\n", &error))
        return error;
    reader.beginReply();
    for (;;) {
        if (!reader.readLine(&line, &error))
            return error;
        if (!line.toUtf8().startsWith(tag))
            continue; // untagged data
        const QString status = line.mid(tag.size());
        if (!status.startsWith(QLatin1String("OK"))) {
            *refusal = MailRefusal::fromImap(status.toUtf8());
            return MailDialogue::element("ImapCmdResp", line);
        }
        break;
    }
    reader.send("aaac LOGOUT\r\n", &error);
    return {};
}

QString checkPop3(LineReader& reader, const QString& user, const QString& password, MailRefusal* refusal)
{
    QString line;
    QString error;
    // A refused USER or PASS is a refused login.
    const auto exchange = [&](const QByteArray& command, bool login = false) -> bool {
        if (!command.isEmpty() && !reader.send(command, &error))
            return false;
        reader.beginReply();
        if (!reader.readLine(&line, &error))
            return false;
        if (!line.startsWith(QLatin1String("+OK"))) {
            if (login)
                *refusal = MailRefusal::fromPop3(line.toUtf8());
            error = MailDialogue::element("PopCmdResp", line);
            return false;
        }
        return true;
    };
    if (!exchange(QByteArray()) || !exchange("USER " + user.toUtf8() + "\r\n", true) ||
        !exchange("PASS " + password.toUtf8() + "\r\n", true) || !exchange("STAT\r\n"))
        return error;
    reader.send("QUIT\r\n", &error);
    return {};
}

} // namespace

namespace MailDialogue {

QString element(const char* name, const QString& text)
{
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(name), text);
}

QString socketError(const QAbstractSocket& socket, const QString& what)
{
    QString text = what;
    const auto* secure = qobject_cast<const QSslSocket*>(&socket);
    if (secure && !secure->sslHandshakeErrors().isEmpty()) {
        QStringList errors;
        for (const QSslError& error : secure->sslHandshakeErrors())
            errors.append(error.errorString());
        text += QStringLiteral(": ") + errors.join(QStringLiteral("; "));
    } else if (socket.error() != QAbstractSocket::UnknownSocketError) {
        text += QStringLiteral(": ") + socket.errorString();
    }
    return element("SocketError", text);
}

SocketTransport::SocketTransport(QAbstractSocket& socket, const QDeadlineTimer& deadline)
    : m_socket(socket), m_deadline(deadline)
{
    m_socket.setReadBufferSize(MaxLineBytes);
}

bool SocketTransport::receive(QByteArray* buffer, qsizetype maxBytes, QString* error)
{
    while (m_socket.bytesAvailable() <= 0) {
        if (m_deadline.hasExpired() || !m_socket.waitForReadyRead(int(qMax<qint64>(1, m_deadline.remainingTime())))) {
            *error = socketError(m_socket, m_deadline.hasExpired() ? QStringLiteral("The server did not answer in time")
                                                                   : QStringLiteral("The connection failed"));
            return false;
        }
    }
    buffer->append(m_socket.read(maxBytes));
    return true;
}

bool SocketTransport::send(const QByteArray& bytes, QString* error)
{
    m_socket.write(bytes);
    while (m_socket.bytesToWrite() > 0) {
        if (m_deadline.hasExpired() ||
            !m_socket.waitForBytesWritten(int(qMax<qint64>(1, m_deadline.remainingTime())))) {
            *error = socketError(m_socket, QStringLiteral("The command could not be sent"));
            return false;
        }
    }
    return true;
}

bool BufferTransport::receive(QByteArray* buffer, qsizetype maxBytes, QString* error)
{
    if (m_offset >= m_bytes.size() || maxBytes <= 0) {
        *error = element("SocketError", QStringLiteral("The connection failed"));
        return false;
    }
    const QByteArray piece = m_bytes.mid(m_offset, qMin(maxBytes, m_piece));
    m_offset += piece.size();
    buffer->append(piece);
    return true;
}

QString check(Transport& transport, const QString& user, const QString& password, const QString& type,
              MailRefusal* refusal)
{
    LineReader reader(transport);
    MailRefusal found;
    const QString report = type == QLatin1String("IMAP") ? checkImap(reader, user, password, &found)
                                                         : checkPop3(reader, user, password, &found);
    if (refusal)
        *refusal = found;
    return report;
}

} // namespace MailDialogue
