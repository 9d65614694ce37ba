/*
 * Fills the listed mail's fields; the constructor for a server listing delegates to the plain one
 * and then adds what the header knows besides.
 */
#include "browser/evidence/MailMessage.h"

#include "core/records/TimeStamp.h"
#include "shared/mailaccount/MailContent.h"

// dateText reads this->date, the converted member and not the parameter of that name, so date must
// stay declared before dateText.
MailMessage::MailMessage(const QString& uid, const QString& folder, const QString& sender, const QString& receiver,
                         const QString& subject, const QDateTime& date, QObject* parent)
    : QObject(parent), folder(folder), sender(sender), senderShown(sender), receiver(receiver.trimmed()),
      subject(subject), date(date.isValid() ? date.toUTC() : QDateTime()),
      dateText(TimeStamp::ForGUIUTC(this->date, true)), uid(uid)
{}

MailMessage::MailMessage(const MailClient::MailId& id, const QString& folder, const MailContent::HeaderFields& header,
                         QObject* parent)
    : MailMessage(id.text(), folder, header.fromAddress, header.to.join(QStringLiteral(", ")), header.subject,
                  header.date, parent)
{
    serverId = id;
    if (!header.from.isEmpty())
        senderShown = header.from;
}
