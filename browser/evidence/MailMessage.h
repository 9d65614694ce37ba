#pragma once

#include "shared/mailaccount/MailClient.h"

#include <QDateTime>
#include <QObject>
#include <QString>

namespace MailContent {
struct HeaderFields;
}

// One mail listed by a mail search: where it was found, its header fields and
// whether the investigator marked it for download.
class MailMessage : public QObject
{
    Q_OBJECT

public:
    // The date is taken as UTC; an invalid one gives the date text " UTC".
    MailMessage(const QString& uid, const QString& folder, const QString& sender, const QString& receiver,
                const QString& subject, const QDateTime& date, QObject* parent = nullptr);
    // Listed from a server: its id there and the header's fields, the To
    // recipients joined by ", ".
    MailMessage(const MailClient::MailId& id, const QString& folder, const MailContent::HeaderFields& header,
                QObject* parent = nullptr);

    QString folder;      // the folder's name for the investigator; empty for POP3
    QString sender;      // the sender's address, as the records name it
    QString senderShown; // the sender as the list shows it, "Name <address>" or the address
    QString receiver;
    QString subject;
    QDateTime date;
    QString dateText; // "yyyy-MM-dd HH:mm:ss.zzz UTC"
    QString uid;      // the server's id of the mail as text: the POP3 UIDL or the IMAP UID
    // The server's own name of the mail, which the download asks for.
    MailClient::MailId serverId;
    bool marked = false;
    // The evidence that the mail became in this acquisition and when; empty
    // while it is not acquired. An acquired mail is not marked again.
    QString evidenceId;
    QDateTime acquiredAt;
    bool acquired() const { return !evidenceId.isEmpty(); }
};
