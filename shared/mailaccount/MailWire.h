#pragma once

#include "shared/mailaccount/MailDialogue.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The server's side of an IMAP or POP3 dialogue read byte for byte from a
// transport: lines with their line ends, IMAP responses with their literals
// and POP3 multi-line answers without their dot-stuffing. Every line, literal
// and answer is bounded, so a server that sends without end ends the
// dialogue with an error.
namespace MailWire {

// Longest literal or multi-line answer: one whole mail.
inline constexpr qsizetype MaxMailBytes = 256 * 1024 * 1024;

class Reader
{
public:
    explicit Reader(MailDialogue::Transport& transport) : m_transport(transport) {}

    // One line with its line end as sent; false with the reason set.
    bool readLine(QByteArray* line, QString* error);
    // Exactly `count` bytes.
    bool readBytes(qsizetype count, QByteArray* bytes, QString* error);
    bool send(const QByteArray& bytes, QString* error);
    // Whether the transport failed (nothing more came, or a command could not
    // be sent) and the reason it gave: the dialogue cannot go on.
    bool broken() const { return !m_breakReason.isEmpty(); }
    QString breakReason() const { return m_breakReason; }

private:
    bool fill(QString* error);
    bool broke(QString* error);

    MailDialogue::Transport& m_transport;
    QByteArray m_buffer;
    QString m_breakReason;
};

// One IMAP response: its text with each literal replaced by "{}" and the
// literals in order.
struct ImapResponse
{
    QByteArray text;
    QList<QByteArray> literals;
};

// Reads one response, following every "{n}" at a line end with its n bytes;
// the literals together stay within `maxBytes`.
bool readImapResponse(Reader& reader, ImapResponse* response, QString* error, qsizetype maxBytes = MaxMailBytes);

// Reads a POP3 multi-line answer after its status line up to the line of a
// single dot: the lines with their line ends, a leading dot of a stuffed line
// removed; at most `maxBytes`.
bool readPop3Lines(Reader& reader, QByteArray* body, QString* error, qsizetype maxBytes = MaxMailBytes);

// IMAP mailbox names: modified UTF-7 on the wire (RFC 3501 5.1.3), UTF-8
// inside. A name that is not valid modified UTF-7 is taken as UTF-8, so two
// wire names can show alike: the wire name is the folder's identity, the
// decoded one only its display.
QString decodeMailboxName(const QByteArray& wire);
QByteArray encodeMailboxName(const QString& name);

// An IMAP quoted string of the bytes; the caller has refused line breaks.
QByteArray imapQuoted(const QByteArray& bytes);

// The parts of a "* LIST (flags) delimiter name" response; false for any
// other response.
struct ListEntry
{
    QByteArray name; // as on the wire
    bool selectable = true;
};
bool parseList(const ImapResponse& response, ListEntry* entry);

// The numbers of a "* SEARCH" response; false for any other response.
bool parseSearch(const QByteArray& text, QList<quint32>* numbers);

// The count of a "* n EXISTS" response; false for any other response.
bool parseExists(const QByteArray& text, qint64* count);

// The value of a "* OK [UIDVALIDITY n]" response; false for any other
// response.
bool parseUidValidity(const QByteArray& text, quint32* value);

// A server's id of a mail as text for the investigator and the records: as
// sent when it is printable ASCII without blanks (what POP3 allows);
// otherwise every byte outside that range and the backslash written
// "\xHH", so that ids that differ in their bytes read differently.
QString printableId(const QByteArray& id);

// The UID and the first literal (the section asked for) of a "* n FETCH"
// response; false for any other response. A section sent as NIL or "" gives
// an empty one.
bool parseFetch(const ImapResponse& response, quint32* uid, QByteArray* section);

} // namespace MailWire
