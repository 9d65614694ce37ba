#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// What the mail acquisition reads of a mail's bytes: the fields of its header
// (MailHeaderText) and, through GMime, its bodies. The bytes themselves are never
// changed; the evidence file is the server's bytes.
namespace MailContent {

struct HeaderFields
{
    QString fromAddress; // the first sender's address, empty without one
    QString from;        // the first sender as the To recipients, "Name <address>" or the address
    QStringList to;      // each To recipient, "Name <address>" or the address
    QString subject;     // decoded
    QDateTime date;      // UTC; invalid when the header has no readable date
};

// The fields of a header (or of a whole mail, whose header is read).
HeaderFields parseHeader(const QByteArray& bytes);

// The first HTML part that is not an attachment, decoded to text from its
// transfer encoding and charset; empty when the mail has none.
QString htmlBody(const QByteArray& mail);

// What a mail says in text: whether it has an HTML body, and its first plain
// text part that is not an attachment, decoded from its transfer encoding and
// charset, its line breaks as sent.
struct TextBody
{
    bool hasHtml = false;
    bool hasText = false;
    QString text;
};
TextBody textBody(const QByteArray& mail);

} // namespace MailContent
