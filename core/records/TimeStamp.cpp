/*
 * Turns moments into text and back for identifiers, stored records, custody texts and windows. The
 * parsers check length, separators or zone themselves and answer an invalid QDateTime for text
 * that does not fit, so callers test isValid(). One piece of state is shared by the whole process,
 * the id of the display zone: SetDisplayTimeZone writes it, and ForGUIDisplay and ForWindow read
 * it through displayZone(), which builds a QTimeZone from the id at each use.
 */
#include "core/records/TimeStamp.h"

#include "core/records/RecordTexts.h"

#include <QCoreApplication>
#include <QList>
#include <QReadWriteLock>
#include <QRegularExpression>
#include <QTimeZone>

namespace {

const QString LongForm = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");
const QString SystemZoneId = QStringLiteral("system");
const QString UtcZoneId = QStringLiteral("UTC");

// Guards displayTimeZoneId. Readers copy the id out under the lock and build their zone after
// releasing it.
QReadWriteLock displayTimeZoneLock;
// UtcZoneId has to stay defined above this line: the statics of one source file are initialised in
// the order they are written.
QString displayTimeZoneId = UtcZoneId;

QTimeZone selectedTimeZone(const QString& id)
{
    // "system" is no name of the zone database, so it is tested before a QTimeZone is built from
    // the id. An id that gives no valid zone falls back to UTC.
    const QTimeZone zone = id == SystemZoneId ? QTimeZone::systemTimeZone() : QTimeZone(id.toUtf8());
    return zone.isValid() ? zone : QTimeZone::utc();
}

QTimeZone displayZone()
{
    return selectedTimeZone(TimeStamp::DisplayTimeZoneId());
}

// The zone's name after a shown moment: UTC by any of its names in the zone
// database reads "UTC", as the moments kept in UTC name it.
QString windowZoneName(const QTimeZone& zone)
{
    static const QList<QByteArray> utcNames{"UTC",      "Etc/UTC", "Etc/UCT",   "Etc/Universal",
                                            "Etc/Zulu", "UCT",     "Universal", "Zulu"};
    const QByteArray id = zone.id();
    return utcNames.contains(id) ? QStringLiteral("UTC") : QString::fromUtf8(id);
}

} // namespace

const QString TimeStamp::_format = QStringLiteral("yyyyMMdd-HHmmsszzz");

QString TimeStamp::RawUTC()
{
    return QDateTime::currentDateTimeUtc().toString(_format);
}

// Splits the text at fixed places: "20270102-073428827" gives 2027-01-02 and 07:34:28.827. The
// right shape with an impossible date, such as 20270231, is still answered with an invalid moment.
QDateTime TimeStamp::FromRawUTC(const QString& raw)
{
    // Read as UTC directly, so that no local zone rule (a DST gap) can shift it.
    if (raw.size() != 18 || raw.at(8) != QLatin1Char('-'))
        return {};
    const QDate date = QDate::fromString(raw.left(8), QStringLiteral("yyyyMMdd"));
    const QTime time = QTime::fromString(raw.mid(9), QStringLiteral("HHmmsszzz"));
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, Qt::UTC);
}

QString TimeStamp::ForFileName(const QString& prefix)
{
    return ForFileName(prefix, RawUTC());
}

QString TimeStamp::ForFileName(const QString& prefix, const QString& raw)
{
    return QStringLiteral("%1%2UTC").arg(prefix, raw);
}

// Takes the prefix and "UTC" out wherever they occur, not only at the ends, and leaves the check
// of the rest to FromRawUTC. A file extension has to be gone before: with ".pdf" left on, 22
// characters remain and the result is invalid.
QDateTime TimeStamp::FromFileName(const QString& prefix, const QString& name)
{
    QString raw = name;
    if (!prefix.isEmpty())
        raw.remove(prefix, Qt::CaseSensitive);
    raw.remove(QStringLiteral("UTC"), Qt::CaseSensitive);
    return FromRawUTC(raw);
}

bool TimeStamp::IsIdentifier(const QString& prefix, const QString& text)
{
    // \z matches only at the very end, where $ would also accept a line break after "UTC".
    static const QRegularExpression form(QStringLiteral("\\A[0-9]{8}-[0-9]{9}UTC\\z"));
    if (!text.startsWith(prefix))
        return false;
    const QString rest = text.mid(prefix.size());
    // The pattern alone would accept a month 13, so the 18 raw characters are parsed as well.
    return form.match(rest).hasMatch() && FromRawUTC(rest.left(18)).isValid();
}

QDateTime TimeStamp::FromStored(const QString& stored)
{
    // A date alone would parse as ISO 8601 and pass for midnight.
    if (!stored.contains(QLatin1Char('T')))
        return {};
    const QDateTime time = QDateTime::fromString(stored, Qt::ISODateWithMs);
    // Text without "Z" or an offset is parsed as local time, which would mean another moment on
    // another machine.
    return time.isValid() && time.timeSpec() != Qt::LocalTime ? time : QDateTime();
}

QString TimeStamp::ForStored(const QDateTime& moment)
{
    return moment.isValid() ? moment.toUTC().toString(Qt::ISODateWithMs) : QString();
}

QString TimeStamp::ForCustody(const QDateTime& moment)
{
    return moment.isValid() ? moment.toUTC().toString(QLatin1String(StoredMomentFormat)) : QString();
}

QDateTime TimeStamp::FromCustody(const QString& text)
{
    // 23 characters of the long form and 4 of " UTC": only texts of exactly 27 characters go on,
    // which keeps the fixed positions below inside the text.
    const QString zone = QStringLiteral(" UTC");
    if (text.size() != LongForm.size() + zone.size() || !text.endsWith(zone))
        return {};
    // Date and time apart, read as UTC: no local zone rule (a DST gap) can shift it.
    if (text.at(10) != QLatin1Char(' '))
        return {};
    const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(text.mid(11, 12), QStringLiteral("HH:mm:ss.zzz"));
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, Qt::UTC);
}

// Writes the moment in the zone it already carries; ForGUIUTC and ForGUIDisplay convert it first.
QString TimeStamp::ForGUI(const QDateTime& dateTime)
{
    return dateTime.toString(LongForm);
}

QString TimeStamp::ForGUIShort(const QDateTime& dateTime)
{
    return dateTime.toString(QStringLiteral("dd/MM/yy HH:mm"));
}

QString TimeStamp::ForGUIUTC(const QDateTime& dateTime, bool withZone)
{
    const QString text = ForGUI(dateTime.toUTC());
    return withZone ? text + QLatin1String(" UTC") : text;
}

QString TimeStamp::ForGUIDisplay(const QDateTime& dateTime, bool withZone)
{
    const QString text = ForGUI(dateTime.toTimeZone(displayZone()));
    return withZone ? text + QLatin1Char(' ') + DisplayTimeZoneName() : text;
}

QString TimeStamp::ForWindow(const QDateTime& moment, MomentForm form, MomentZone zone)
{
    if (!moment.isValid())
        return {};
    // Resolved once, so the time and the zone name after it agree even if the display zone is
    // changed meanwhile.
    const QTimeZone timeZone = zone == MomentZone::UTC ? QTimeZone::utc() : displayZone();
    QString pattern;
    switch (form) {
    case MomentForm::Whole:
        pattern = LongForm;
        break;
    case MomentForm::Seconds:
        pattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");
        break;
    case MomentForm::Minutes:
        // Its tool tip names the zone.
        return moment.toTimeZone(timeZone).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    case MomentForm::Time:
        pattern = QStringLiteral("HH:mm:ss");
        break;
    case MomentForm::TimeWithMilliseconds:
        pattern = QStringLiteral("HH:mm:ss.zzz");
        break;
    }
    // QDateTime's own formatting: Latin digits in every interface language.
    return moment.toTimeZone(timeZone).toString(pattern) + QLatin1Char(' ') + windowZoneName(timeZone);
}

QStringList TimeStamp::ShorterForWindow(const QDateTime& moment, MomentZone zone)
{
    if (!moment.isValid())
        return {};
    return {ForWindow(moment, MomentForm::Seconds, zone), ForWindow(moment, MomentForm::Minutes, zone)};
}

QString TimeStamp::DurationForGUI(const QTime& duration)
{
    return QCoreApplication::translate("SystemVars", "%1 hours and %2 minutes and %3 seconds")
        .arg(duration.hour())
        .arg(duration.minute())
        .arg(duration.second());
}

// Whole seconds, the rest cut off. Hours are not wrapped at 24: 90061000 ms gives "25:01:01".
QString TimeStamp::formatMilliseconds(qint64 milliseconds)
{
    const qint64 hours = milliseconds / 3600000;
    const qint64 minutes = (milliseconds / 60000) % 60;
    const qint64 seconds = (milliseconds / 1000) % 60;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}

QString TimeStamp::DisplayTimeZoneId()
{
    QReadLocker locker(&displayTimeZoneLock);
    return displayTimeZoneId;
}

QString TimeStamp::DisplayTimeZoneName()
{
    // One read of the id serves the test and the name, so a change in between cannot mix two
    // zones.
    const QString id = DisplayTimeZoneId();
    if (id == SystemZoneId)
        return QStringLiteral("System (%1)").arg(QString::fromUtf8(selectedTimeZone(id).id()));
    return QString::fromUtf8(selectedTimeZone(id).id());
}

void TimeStamp::SetDisplayTimeZone(const QString& id)
{
    QWriteLocker locker(&displayTimeZoneLock);
    const QString trimmed = id.trimmed();
    // Any spelling of "system" is stored as the constant, because selectedTimeZone compares
    // exactly. An id without a valid zone is stored as UTC, so DisplayTimeZoneId names the zone
    // really in use.
    if (trimmed.compare(SystemZoneId, Qt::CaseInsensitive) == 0)
        displayTimeZoneId = SystemZoneId;
    else if (trimmed.isEmpty())
        displayTimeZoneId = UtcZoneId;
    else
        displayTimeZoneId = QTimeZone(trimmed.toUtf8()).isValid() ? trimmed : UtcZoneId;
}
