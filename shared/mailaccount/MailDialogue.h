#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

#include <atomic>
#include <memory>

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

// Set from any thread to end the waits of a transport: each wait looks at it
// every StopPollMs and then fails with the reason MailFailureText::Stopped.
using StopFlag = std::shared_ptr<const std::atomic_bool>;
inline constexpr int StopPollMs = 50;

// Whether the flag is given and set.
inline bool stopped(const StopFlag& stop)
{
    return stop && stop->load();
}

// A connected socket, plain or TLS, until the deadline or the stop. Limits
// the socket's own read buffer to one line.
class SocketTransport : public Transport
{
public:
    SocketTransport(QAbstractSocket& socket, const QDeadlineTimer& deadline, StopFlag stop = {});
    bool receive(QByteArray* buffer, qsizetype maxBytes, QString* error) override;
    bool send(const QByteArray& bytes, QString* error) override;
    // A new deadline, for the next command of a longer session.
    void setDeadline(const QDeadlineTimer& deadline) { m_deadline = deadline; }

private:
    // How long the next wait may last: what is left of the deadline, in
    // pieces of StopPollMs where a stop can be asked.
    int waitMs() const;
    // A wait that ended without the event: true where only its piece ran out
    // and the next may follow.
    bool onlyPieceEnded() const;

    QAbstractSocket& m_socket;
    QDeadlineTimer m_deadline;
    const StopFlag m_stop;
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
