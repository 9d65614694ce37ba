#include "browser/mail/MailMessage.h"

#include "core/records/TimeStamp.h"

MailMessage::MailMessage(const QString& uid, const QString& folder, const QString& sender, const QString& receiver,
                         const QString& subject, const QDateTime& date, QObject* parent)
    : QObject(parent), folder(folder), sender(sender), receiver(receiver.trimmed()), subject(subject),
      date(date.isValid() ? date.toUTC() : QDateTime()),
      dateText(date.isValid() ? TimeStamp::ForGUIUTC(date, true) : QString()), uid(uid)
{}
