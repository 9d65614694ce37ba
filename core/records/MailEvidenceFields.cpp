#include "core/records/MailEvidenceFields.h"

#include "core/records/TimeStamp.h"

#include <QCoreApplication>

namespace MailEvidenceFields {

namespace {

// The text after the constant start of a form of one value, `found` telling
// whether the text begins with it; empty when it does not.
QString valueOf(const char* form, const QString& text, bool* found)
{
    const QString start = QString::fromLatin1(form).section(QStringLiteral("%1"), 0, 0);
    *found = text.startsWith(start);
    return *found ? text.mid(start.size()) : QString();
}

} // namespace

Fields read(const QString& url, const QString& userAgent, const QString& pageTitle)
{
    Fields fields;
    fields.sender = valueOf(SenderLine, userAgent, &fields.hasSender);
    fields.subject = valueOf(SubjectLine, pageTitle, &fields.hasSubject);
    // The id holds no blank: the date's label is the first one after it.
    bool server = false;
    const QString line = valueOf(ServerLine, url, &server);
    const QString dateLabel =
        QString::fromLatin1(ServerLine).section(QStringLiteral("%1"), 1).section(QStringLiteral("%2"), 0, 0);
    const qsizetype at = server ? line.indexOf(dateLabel) : -1;
    if (at >= 0) {
        fields.hasServerLine = true;
        fields.serverId = line.left(at);
        fields.dateText = line.mid(at + dateLabel.size());
        fields.date = TimeStamp::FromCustody(fields.dateText);
    }
    return fields;
}

QString shownServerLine(const QString& url)
{
    const Fields fields = read(url, QString(), QString());
    if (!fields.hasServerLine)
        return url;
    return QCoreApplication::translate("Report", "Email Server ID:") + QLatin1Char(' ') + fields.serverId +
           QLatin1Char(' ') + QCoreApplication::translate("Report", "Email Timestamp:") + QLatin1Char(' ') +
           fields.dateText;
}

} // namespace MailEvidenceFields
