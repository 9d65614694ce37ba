#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

class MailRefusal;
class QAbstractSocket;

// The IMAP and POP3 dialogues of the account check over any byte transport:
// the check runs them on its TLS socket, the fuzz target on bytes alone. Every
// line and every reply of the server is bounded, so an endless answer ends the
// dialogue with an error instead of filling the memory.
namespace MailDialogue {

// Longest line of the server, its line end included.
inline constexpr qsizetype MaxLineBytes = 64 * 1024;
// Longest reply: the lines up to the IMAP tagged answer, untagged data included.
inline constexpr qsizetype MaxReplyBytes = 1024 * 1024;

// "<name>text</name>", an element of the check's error report.
QString element(const char* name, const QString& text);

// Why the socket failed, a stored reason (MailFailureText in RecordTexts.h):
// the first certificate problem of a refused TLS check, or the socket's error.
QString socketReason(const QAbstractSocket& socket);
// The stage's sentence (a MailFailureText with the reason as its %1) with the
// socket's reason.
QString socketError(const QAbstractSocket& socket, const char* stage);

class Transport
{
public:
    virtual ~Transport() = default;
    // Appends what the server sent next, at most maxBytes and at least one
    // byte; false with the reason set (a stored text) when nothing more comes.
    virtual bool receive(QByteArray* buffer, qsizetype maxBytes, QString* error) = 0;
    virtual bool send(const QByteArray& bytes, QString* error) = 0;
};

// A connected socket, plain or TLS, until the deadline. Limits the socket's
// own read buffer to one line.
class SocketTransport : public Transport
{
public:
    SocketTransport(QAbstractSocket& socket, const QDeadlineTimer& deadline);
    bool receive(QByteArray* buffer, qsizetype maxBytes, QString* error) override;
    bool send(const QByteArray& bytes, QString* error) override;
    // A new deadline, for the next command of a longer session.
    void setDeadline(const QDeadlineTimer& deadline) { m_deadline = deadline; }

private:
    QAbstractSocket& m_socket;
    QDeadlineTimer m_deadline;
};

// The server's bytes from memory, handed out in pieces of at most `piece`
// bytes; what is sent is dropped. For the fuzz targets and the tests.
class BufferTransport : public Transport
{
public:
    BufferTransport(const QByteArray& bytes, qsizetype piece) : m_bytes(bytes), m_piece(piece) {}
    bool receive(QByteArray* buffer, qsizetype maxBytes, QString* error) override;
    bool send(const QByteArray&, QString*) override { return true; }

private:
    QByteArray m_bytes;
    qsizetype m_piece;
    qsizetype m_offset = 0;
};

// Logs in over IMAP ("IMAP" exactly) or POP3 (any other type) from the
// server's greeting on and logs out; the error report, empty on success.
// `refusal`, when given, tells why the server refused the login, if it did.
QString check(Transport& transport, const QString& user, const QString& password, const QString& type,
              MailRefusal* refusal = nullptr);

} // namespace MailDialogue
