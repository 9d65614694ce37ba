#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// The fields of a mail's header as bytes and as text, read here rather than by
// GMime, whose version of the system joins adjacent encoded words before it
// decodes them and so loses the words after one that ends in base64 padding.
// Every value is read whole, its folded lines joined, and decoded as RFC 2047
// says: each encoded word (B or Q, any charset) decoded by itself from its
// charset's start state (the escapes of ISO-2022-JP and its kin are each
// word's own), adjacent ones joined without the white space between them;
// only the bytes of a character that a mailer split between two words of one
// charset are read together. ISO-8859-1 is read as windows-1252, which
// mailers label so. Text outside encoded words is read as UTF-8 where it holds
// a UTF-8 character beyond ASCII, else as the windows-1252 of a legacy Western
// mailer. A byte that is no character of its charset reads as U+FFFD (one for
// each maximal part of a bad UTF-8 sequence), as Python's email package reads
// it. A decoded value
// is one line: a line break (U+0085, U+2028 and U+2029 among them) or another
// control character reads as a space, a C1 control as U+FFFD.
namespace MailHeaderText {

// The value of the header's first field of that name (letter case aside), its
// folded lines joined and the white space at its ends removed; `found` tells
// whether the header has the field. The header ends at its first empty line.
QByteArray fieldValue(const QByteArray& header, QByteArrayView name, bool* found = nullptr);

// Unstructured text, a subject.
QString decodeText(QByteArrayView value);

struct Mailbox
{
    QString name;    // the display name, decoded; empty without one
    QString address; // the address as written, without its angle brackets
};

// The mailboxes of an address list (From, To) in order, the members of a
// group among them; an entry without an address is left out. A display name
// is a phrase, a quoted string or an old-style comment after the address; an
// encoded word is one word of it, whatever it holds (a comma, a quote).
QList<Mailbox> mailboxes(QByteArrayView value);

// The mailbox as a list shows it: "Name <address>", the name in quotes where
// it holds a character that a list of addresses gives a meaning of its own;
// the address alone without a name.
QString shown(const Mailbox& mailbox);

} // namespace MailHeaderText
