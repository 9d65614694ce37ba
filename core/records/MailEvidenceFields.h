#pragma once

#include "velmo_lib_export.h"

#include <QDateTime>
#include <QString>

// The fields of a mail's evidence as its evidence row stores them, each text
// naming its field: the server's id and the mail's date (the URL column), its
// sender (the user agent's) and its subject (the page title's). Written once
// by the mail's download, read back by the review and the reports.
namespace MailEvidenceFields {

// %1 the server's id of the mail (MailClient::MailId::text, no blank in it),
// %2 its date as "yyyy-MM-dd HH:mm:ss.zzz UTC", " UTC" for a mail without one.
inline constexpr char ServerLine[] = "Email Server ID: %1 Email Timestamp: %2";
inline constexpr char SenderLine[] = "Sender: %1";
inline constexpr char SubjectLine[] = "Email Subject: %1";

struct Fields
{
    QString serverId;
    QDateTime date;   // UTC; invalid for a mail without a date
    QString dateText; // the date as stored
    QString sender;
    QString subject;
    // Which texts are in their form; one that is not gives its fields empty.
    bool hasServerLine = false;
    bool hasSender = false;
    bool hasSubject = false;
};

// The fields of the stored texts; a text not in its form gives its field empty.
VELMO_LIB_EXPORT Fields read(const QString& url, const QString& userAgent, const QString& pageTitle);

// The stored server line (the URL column) with its labels in the window's
// language, its values as stored, as the report writes it; a text in no form
// as it is.
VELMO_LIB_EXPORT QString shownServerLine(const QString& url);

} // namespace MailEvidenceFields
