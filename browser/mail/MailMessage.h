#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

// One mail listed by a mail search: where it was found, its header fields and
// whether the investigator marked it for download.
class MailMessage : public QObject
{
    Q_OBJECT

public:
    // The date is taken as UTC; an invalid one leaves the date text empty.
    MailMessage(const QString& uid, const QString& folder, const QString& sender, const QString& receiver,
                const QString& subject, const QDateTime& date, QObject* parent = nullptr);

    QString folder;
    QString sender;
    QString receiver;
    QString subject;
    QDateTime date;
    QString dateText; // "yyyy-MM-dd HH:mm:ss.zzz UTC"
    QString uid;      // the server's id of the mail
    bool marked = false;
};
