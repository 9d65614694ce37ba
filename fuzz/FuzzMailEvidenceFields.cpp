// The fields of a mail's evidence row, whose texts come from the acquisition
// database (of another machine, for an imported case). The input is cut at
// line feeds into the URL, user agent and page title columns and read; its
// first line's words and the other lines, written in the row's forms, read
// back as they were.

#include "fuzz/FuzzTarget.h"

#include "core/records/MailEvidenceFields.h"
#include "core/records/TimeStamp.h"

QUORVEX_FUZZ_TARGET(fuzzMailEvidenceFields)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList columns = text.split(QLatin1Char('\n'));
    const QString url = columns.value(0);
    const QString userAgent = columns.value(1);
    const QString title = columns.value(2);
    const MailEvidenceFields::Fields read = MailEvidenceFields::read(url, userAgent, title);
    FUZZ_CHECK(read.sender.size() <= userAgent.size() && read.subject.size() <= title.size(),
               "a field longer than its column");
    FUZZ_CHECK(!read.date.isValid() || read.date.timeSpec() == Qt::UTC, "a date in another zone");

    // What the download writes reads back whole.
    const QString id = url.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(qint64(size % 100000) * 86400123, Qt::UTC);
    const MailEvidenceFields::Fields written = MailEvidenceFields::read(
        QString::fromLatin1(MailEvidenceFields::ServerLine).arg(id, TimeStamp::ForGUIUTC(date, true)),
        QString::fromLatin1(MailEvidenceFields::SenderLine).arg(userAgent),
        QString::fromLatin1(MailEvidenceFields::SubjectLine).arg(title));
    FUZZ_CHECK(written.serverId == id, "another server id");
    FUZZ_CHECK(written.date == date, "another date");
    FUZZ_CHECK(written.sender == userAgent && written.subject == title, "another sender or subject");
    FUZZ_CHECK(written.hasServerLine && written.hasSender && written.hasSubject, "a written text not in its form");
    FUZZ_CHECK((read.hasSender || read.sender.isEmpty()) && (read.hasServerLine || read.serverId.isEmpty()),
               "a field of a text not in its form");
    return 0;
}
