/*
 * Logs in to a mail server over IMAP or POP3 and turns whatever goes wrong into a short tagged
 * error report. check() wraps the transport in a LineReader and runs one of the two dialogues,
 * which send a command and read lines until its answer is complete. The transports only move bytes
 * and give a plain reason on failure; LineReader puts that reason into a SocketError element,
 * while an answer the server itself gave goes into ImapCmdResp or PopCmdResp. An empty report
 * means success, so each step returns at the first failure.
 */
#include "shared/mailaccount/MailDialogue.h"

#include "shared/mailaccount/MailAccountCheck.h"
#include "shared/mailaccount/MailRefusal.h"

#include "core/records/RecordTexts.h"

#include <QSslSocket>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// The server's lines one by one, each and each reply within its bound.
class LineReader
{
public:
    // Keeps only a reference, so the transport must outlive the reader. Bytes received beyond one
    // line stay in the buffer for the next call, so one reader has to serve the whole dialogue.
    explicit LineReader(MailDialogue::Transport& transport) : m_transport(transport) {}

    // Starts a new count for MaxReplyBytes. Without it the lines of earlier replies would count
    // against the next one.
    void beginReply() { m_replyBytes = 0; }

    // One line without its line end; false with the error report set.
    bool readLine(QString* line, QString* error)
    {
        for (;;) {
            const qsizetype end = m_buffer.indexOf('\n');
            if (end >= 0) {
                // The count takes in the line end: of "* OK hi\r\nab" nine bytes are counted and
                // removed, and "ab" stays as the start of the next line.
                m_replyBytes += end + 1;
                if (m_replyBytes > MailDialogue::MaxReplyBytes)
                    return tooLong(error);
                *line = QString::fromUtf8(m_buffer.first(end)).trimmed();
                m_buffer.remove(0, end + 1);
                return true;
            }
            // No line end in a full buffer means the line is over its bound. The test also keeps
            // the size asked for below at one byte or more, and the buffer can never grow past
            // MaxLineBytes.
            if (m_buffer.size() >= MailDialogue::MaxLineBytes)
                return tooLong(error);
            if (!m_transport.receive(&m_buffer, MailDialogue::MaxLineBytes - m_buffer.size(), error)) {
                *error = MailDialogue::element("SocketError", *error);
                return false;
            }
        }
    }

    bool send(const QByteArray& command, QString* error)
    {
        if (m_transport.send(command, error))
            return true;
        *error = MailDialogue::element("SocketError", *error);
        return false;
    }

private:
    static bool tooLong(QString* error)
    {
        *error = MailDialogue::element("SocketError", QString::fromLatin1(MailFailureText::AnswerTooLong));
        return false;
    }

    MailDialogue::Transport& m_transport;
    QByteArray m_buffer;
    qsizetype m_replyBytes = 0;
};

// An IMAP quoted string; the caller has refused line breaks.
QByteArray imapQuoted(const QString& text)
{
    // Backslashes go first: the other way round, the backslash put before a quote would itself be
    // doubled. The text a"b becomes "a\"b" with its outer quotes.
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
    // The space belongs to the match: it keeps a longer tag that begins with the same letters from
    // passing for ours.
    const QByteArray tag = QByteArray(MailAccountCheck::ImapLoginTag) + ' ';
    if (!reader.send(tag + "LOGIN " + imapQuoted(user) + ' ' + imapQuoted(password) + "\r\n", &error))
        return error;
    reader.beginReply();
    for (;;) {
        if (!reader.readLine(&line, &error))
            return error;
        // Skipped lines still count towards the reply, so a server that sends untagged data
        // without end runs into MaxReplyBytes.
        if (!line.toUtf8().startsWith(tag))
            continue; // untagged data
        const QString status = line.mid(tag.size());
        // Any tagged status but OK, NO and BAD alike, is handed on as a refused login. A bad
        // greeting returns earlier and leaves `refusal` as it was.
        if (!status.startsWith(QLatin1String("OK"))) {
            *refusal = MailRefusal::fromImap(status.toUtf8());
            return MailDialogue::element("ImapCmdResp", line);
        }
        break;
    }
    // The login has already succeeded, so neither a failed send nor the server's answer changes
    // the result.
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
    // The chain stops at the first step that fails, so PASS is not sent after a refused USER. A
    // refused greeting or STAT fails the check too, but without setting `refusal`.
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
    // Both values go in with one arg() call, so a "%1" within the server's text stays as it is.
    // Two chained calls would replace it.
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(name), text);
}

QString socketReason(const QAbstractSocket& socket)
{
    // Null for a plain socket, which goes straight to the socket's own error. Certificate problems
    // come first, as the socket's error would only say that the handshake failed.
    const auto* secure = qobject_cast<const QSslSocket*>(&socket);
    if (secure && !secure->sslHandshakeErrors().isEmpty()) {
        const QList<QSslError> errors = secure->sslHandshakeErrors();
        // Whether any of the handshake errors is of one of these kinds. The order of the tests
        // below decides, not that of the list: a certificate both expired and issued for another
        // name is reported as expired.
        const auto has = [&errors](std::initializer_list<QSslError::SslError> kinds) {
            return std::any_of(errors.cbegin(), errors.cend(), [kinds](const QSslError& error) {
                return std::find(kinds.begin(), kinds.end(), error.error()) != kinds.end();
            });
        };
        // The first that applies of what a person can act on.
        if (has({QSslError::NoPeerCertificate}))
            return QString::fromLatin1(MailFailureText::NoCertificate);
        if (has({QSslError::SelfSignedCertificate}))
            return QString::fromLatin1(MailFailureText::SelfSigned);
        if (has({QSslError::UnableToGetIssuerCertificate, QSslError::UnableToGetLocalIssuerCertificate,
                 QSslError::UnableToVerifyFirstCertificate, QSslError::SelfSignedCertificateInChain,
                 QSslError::CertificateUntrusted, QSslError::CertificateRejected}))
            return QString::fromLatin1(MailFailureText::UntrustedIssuer);
        if (has({QSslError::CertificateExpired}))
            return QString::fromLatin1(MailFailureText::Expired);
        if (has({QSslError::CertificateNotYetValid}))
            return QString::fromLatin1(MailFailureText::NotYetValid);
        if (has({QSslError::CertificateRevoked}))
            return QString::fromLatin1(MailFailureText::Revoked);
        if (has({QSslError::HostNameMismatch}))
            return QString::fromLatin1(MailFailureText::OtherName).arg(secure->peerName());
        return QString::fromLatin1(MailFailureText::CertificateRefused).arg(errors.constFirst().errorString());
    }
    switch (socket.error()) {
    case QAbstractSocket::ConnectionRefusedError:
        return QString::fromLatin1(MailFailureText::Refused);
    case QAbstractSocket::RemoteHostClosedError:
        return QString::fromLatin1(MailFailureText::Closed);
    case QAbstractSocket::HostNotFoundError:
        return QString::fromLatin1(MailFailureText::HostNotFound);
    case QAbstractSocket::SocketTimeoutError:
        return QString::fromLatin1(MailFailureText::TimedOut);
    case QAbstractSocket::NetworkError:
        return QString::fromLatin1(MailFailureText::Unreachable);
    case QAbstractSocket::SslHandshakeFailedError:
        return QString::fromLatin1(MailFailureText::Handshake);
    case QAbstractSocket::UnknownSocketError:
        return QString::fromLatin1(MailFailureText::NoReason);
    default:
        // Qt's own words, of errors that a mail session rarely meets.
        return socket.errorString();
    }
}

QString socketError(const QAbstractSocket& socket, const char* stage)
{
    // `stage` needs a %1, which is where the reason goes.
    return QString::fromLatin1(stage).arg(socketReason(socket));
}

// The socket is borrowed and must outlive the transport. The shared pointer keeps the stop flag
// alive for as long as the transport is.
SocketTransport::SocketTransport(QAbstractSocket& socket, const QDeadlineTimer& deadline, StopFlag stop)
    : m_socket(socket), m_deadline(deadline), m_stop(std::move(stop))
{
    m_socket.setReadBufferSize(MaxLineBytes);
}

int SocketTransport::waitMs() const
{
    // At least 1, since Qt takes a wait of -1 as one without end, and at most what an int holds,
    // so the cast cannot overflow. With 30000 ms left the wait is 50 ms where a stop flag is given
    // and 30000 ms without one; with 20 ms left it is 20 ms either way.
    const int left = int(qBound<qint64>(1, m_deadline.remainingTime(), qint64(std::numeric_limits<int>::max())));
    return m_stop ? qMin(left, StopPollMs) : left;
}

bool SocketTransport::onlyPieceEnded() const
{
    // A piece that ran out leaves the socket connected (its error is not
    // always set: a TLS record may have come in part); a failure closes it.
    return m_stop && !m_deadline.hasExpired() && m_socket.state() == QAbstractSocket::ConnectedState;
}

bool SocketTransport::receive(QByteArray* buffer, qsizetype maxBytes, QString* error)
{
    // Bytes that have already arrived are handed out even after the stop or the deadline; both
    // matter only when there is something to wait for.
    while (m_socket.bytesAvailable() <= 0) {
        if (stopped(m_stop)) {
            *error = QString::fromLatin1(MailFailureText::Stopped);
            return false;
        }
        if (m_deadline.hasExpired() || !m_socket.waitForReadyRead(waitMs())) {
            // Back to the loop's start, where the stop flag is looked at again before the next
            // piece.
            if (onlyPieceEnded())
                continue;
            *error = m_deadline.hasExpired() ? QString::fromLatin1(MailFailureText::NoAnswer)
                                             : socketError(m_socket, MailFailureText::ConnectionLost);
            return false;
        }
    }
    buffer->append(m_socket.read(maxBytes));
    return true;
}

bool SocketTransport::send(const QByteArray& bytes, QString* error)
{
    // Looked at before the write, so that no command is begun once the stop is set.
    if (stopped(m_stop)) {
        *error = QString::fromLatin1(MailFailureText::Stopped);
        return false;
    }
    m_socket.write(bytes);
    // write() only queues the bytes; the command counts as sent when none are left to write.
    while (m_socket.bytesToWrite() > 0) {
        if (stopped(m_stop)) {
            *error = QString::fromLatin1(MailFailureText::Stopped);
            return false;
        }
        if (m_deadline.hasExpired() || !m_socket.waitForBytesWritten(waitMs())) {
            if (onlyPieceEnded())
                continue;
            *error = m_deadline.hasExpired() && m_socket.state() == QAbstractSocket::ConnectedState
                         ? QString::fromLatin1(MailFailureText::NotSent).arg(QLatin1String(MailFailureText::TimedOut))
                         : socketError(m_socket, MailFailureText::NotSent);
            return false;
        }
    }
    return true;
}

bool BufferTransport::receive(QByteArray* buffer, qsizetype maxBytes, QString* error)
{
    // The end of the bytes reads as a server that closed the connection, so a dialogue cut short
    // ends with an error.
    if (m_offset >= m_bytes.size() || maxBytes <= 0) {
        *error = QString::fromLatin1(MailFailureText::ConnectionLost).arg(QLatin1String(MailFailureText::Closed));
        return false;
    }
    // Ten bytes in pieces of 4 come as 4, 4 and 2, so a line can be split anywhere, as on a
    // network.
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
    // Written on success as well, so a refusal the caller kept from an earlier check does not
    // remain.
    if (refusal)
        *refusal = found;
    return report;
}

} // namespace MailDialogue
