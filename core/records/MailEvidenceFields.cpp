#include "core/records/MailEvidenceFields.h"

#include "core/records/TimeStamp.h"

namespace MailEvidenceFields {

namespace {

// The text after the constant start of a form of one value; empty when the
// text does not begin with it.
QString valueOf(const char* form, const QString& text)
{
    const QString start = QString::fromLatin1(form).section(QStringLiteral("%1"), 0, 0);
    return text.startsWith(start) ? text.mid(start.size()) : QString();
}

} // namespace

Fields read(const QString& url, const QString& userAgent, const QString& pageTitle)
{
    Fields fields;
    fields.sender = valueOf(SenderLine, userAgent);
    fields.subject = valueOf(SubjectLine, pageTitle);
    // The id holds no blank: the date's label is the first one after it.
    const QString server = valueOf(ServerLine, url);
    const QString dateLabel =
        QString::fromLatin1(ServerLine).section(QStringLiteral("%1"), 1).section(QStringLiteral("%2"), 0, 0);
    const qsizetype at = server.indexOf(dateLabel);
    if (at >= 0) {
        fields.serverId = server.left(at);
        fields.date = TimeStamp::FromCustody(server.mid(at + dateLabel.size()));
    }
    return fields;
}

} // namespace MailEvidenceFields
