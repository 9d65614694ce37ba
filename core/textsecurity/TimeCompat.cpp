/*
 * Turns wall-clock dates and times into instants and converts date-times to and from text with
 * explicit offsets. A Zone is built by one of the factory functions, and resolve() is where its
 * three types part: UTC and fixed offsets go straight to QDateTime, while a database zone is
 * searched for the offsets that fit. The free functions are independent of Zone but use the same
 * MaximumOffsetSeconds limit when reading, so an offset rejected by Zone::isValid() is rejected in
 * text too.
 */
#include "core/textsecurity/TimeCompat.h"

#include <QList>
#include <QRegularExpression>

#include <algorithm>

namespace TimeCompat {

Zone Zone::utc()
{
    return Zone();
}

Zone Zone::fixedOffset(int offsetSeconds)
{
    Zone zone;
    // Zero keeps the default Utc type, so a zone of type Offset made here has a non-zero offset.
    if (offsetSeconds != 0) {
        zone.m_type = Type::Offset;
        zone.m_offsetSeconds = offsetSeconds;
    }
    return zone;
}

Zone Zone::named(const QTimeZone& timeZone)
{
    Zone zone;
    zone.m_type = Type::Named;
    zone.m_zone = timeZone;
    return zone;
}

Zone Zone::system()
{
    const QTimeZone timeZone = QTimeZone::systemTimeZone();
    return timeZone.isValid() ? named(timeZone) : utc();
}

bool Zone::isValid() const
{
    switch (m_type) {
    case Type::Utc:
        return true;
    case Type::Offset:
        // The range is symmetric: 57600 and -57600 seconds pass, 57601 does not. fixedOffset()
        // stores what it is given, so this is where an excessive offset is caught.
        return qAbs(m_offsetSeconds) <= MaximumOffsetSeconds;
    case Type::Named:
        return m_zone.isValid();
    }
    return false;
}

// An invalid date, time or zone gives the default Resolution, the same Gap with two invalid
// date-times as a skipped time.
Zone::Resolution Zone::resolve(const QDate& date, const QTime& time) const
{
    Resolution resolution;
    if (!date.isValid() || !time.isValid() || !isValid())
        return resolution;
    if (m_type != Type::Named) {
        resolution.earlier = m_type == Type::Utc ? QDateTime(date, time, Qt::UTC)
                                                 : QDateTime(date, time, Qt::OffsetFromUTC, m_offsetSeconds);
        resolution.kind = resolution.earlier.isValid() ? Kind::Unique : Kind::Gap;
        return resolution;
    }

    // Every offset the zone has within three days of the wall-clock time (more
    // than any transition moves a clock); an offset fits when the instant it
    // gives shows that offset, and so the requested date and time.
    const QDateTime wall(date, time, Qt::UTC);
    if (!wall.isValid())
        return resolution;
    const qint64 wallMs = wall.toMSecsSinceEpoch();
    constexpr qint64 windowMs = 3 * 24 * 3600 * qint64(1000);
    const QDateTime from = QDateTime::fromMSecsSinceEpoch(wallMs - windowMs, Qt::UTC);
    const QDateTime to = QDateTime::fromMSecsSinceEpoch(wallMs + windowMs, Qt::UTC);
    // The three sampled offsets serve zones without transition data; repeated offsets do no harm,
    // since equal instants are kept once.
    QList<int> offsets{m_zone.offsetFromUtc(from), m_zone.offsetFromUtc(wall), m_zone.offsetFromUtc(to)};
    if (m_zone.hasTransitions()) {
        for (const QTimeZone::OffsetData& transition : m_zone.transitions(from, to))
            offsets << transition.offsetFromUtc;
    }
    QList<qint64> instants;
    for (const int offset : std::as_const(offsets)) {
        const qint64 instantMs = wallMs - qint64(offset) * 1000;
        const QDateTime candidate = QDateTime::fromMSecsSinceEpoch(instantMs, m_zone);
        // In Europe/Berlin, 02:30 on 2024-10-27 fits both +2 h (00:30 UTC) and +1 h (01:30 UTC), a
        // fold. On 2024-03-31 the same time fits neither: 00:30 UTC shows 01:30 and 01:30 UTC
        // shows 03:30, a gap.
        if (candidate.isValid() && candidate.date() == date && candidate.time() == time &&
            !instants.contains(instantMs))
            instants << instantMs;
    }
    // Offsets were collected in no order of instants; sorting makes front() the earlier and back()
    // the later.
    std::sort(instants.begin(), instants.end());
    if (instants.isEmpty())
        return resolution;
    resolution.earlier = QDateTime::fromMSecsSinceEpoch(instants.front(), m_zone);
    if (instants.size() == 1) {
        resolution.kind = Kind::Unique;
    } else {
        resolution.kind = Kind::Fold;
        resolution.later = QDateTime::fromMSecsSinceEpoch(instants.back(), m_zone);
    }
    return resolution;
}

bool isUtc(const QDateTime& dateTime)
{
    return dateTime.timeSpec() == Qt::UTC ||
           (dateTime.timeSpec() == Qt::TimeZone && dateTime.timeZone() == QTimeZone::utc());
}

QString offsetText(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return QString();
    const int offset = dateTime.offsetFromUtc();
    // The sign is written apart from the digits, so -1800 gives "-00:30" although its hour part is
    // zero; -19800 gives "-05:30".
    const int magnitude = qAbs(offset);
    return QStringLiteral("%1%2:%3")
        .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(magnitude / 3600, 2, 10, QLatin1Char('0'))
        .arg(magnitude % 3600 / 60, 2, 10, QLatin1Char('0'));
}

QString toString(const QDateTime& dateTime, const QString& pattern)
{
    if (pattern.endsWith(QLatin1String("ttt")))
        return dateTime.toString(pattern.chopped(3)) + offsetText(dateTime);
    return dateTime.toString(pattern);
}

QDateTime fromString(const QString& text, const QString& pattern)
{
    // The fields are read in UTC (" t" reading the appended "UTC"), where every
    // wall-clock time exists, and then given the zone the text names.
    const auto readFields = [](const QString& fields, const QString& fieldPattern) {
        return QDateTime::fromString(fields + QLatin1String(" UTC"), fieldPattern + QLatin1String(" t"));
    };
    if (pattern.endsWith(QLatin1String("ttt"))) {
        static const QRegularExpression offsetEnd(QStringLiteral("([+-])([0-9]{2}):([0-9]{2})$"));
        const QRegularExpressionMatch match = offsetEnd.match(text);
        if (!match.hasMatch())
            return QDateTime();
        const int minutes = match.captured(3).toInt();
        const int offset = (match.captured(2).toInt() * 3600 + minutes * 60) * (match.captured(1) == u'-' ? -1 : 1);
        // The pattern admits any two digits, so the ranges are tested here: "+01:75" and "+16:01"
        // fail, "+16:00" passes.
        if (minutes > 59 || qAbs(offset) > MaximumOffsetSeconds)
            return QDateTime();
        const QDateTime fields = readFields(text.left(match.capturedStart()), pattern.chopped(3));
        if (!fields.isValid())
            return QDateTime();
        return offset == 0 ? QDateTime(fields.date(), fields.time(), Qt::UTC)
                           : QDateTime(fields.date(), fields.time(), Qt::OffsetFromUTC, offset);
    }
    static const QString utcLiteral = QStringLiteral("'UTC'");
    if (pattern.endsWith(utcLiteral)) {
        if (!text.endsWith(QLatin1String("UTC")))
            return QDateTime();
        const QDateTime fields = readFields(text.chopped(3), pattern.chopped(utcLiteral.size()));
        return fields.isValid() ? QDateTime(fields.date(), fields.time(), Qt::UTC) : QDateTime();
    }
    return QDateTime::fromString(text, pattern);
}

qint64 secondsSinceEpoch(const QDateTime& dateTime)
{
    const qint64 milliseconds = dateTime.toMSecsSinceEpoch();
    // Division truncates toward zero, so negative values are shifted first: -1000 gives -1 and
    // -1001 gives -2. Adding 1 before negating also keeps the smallest qint64 from overflowing.
    return milliseconds >= 0 ? milliseconds / 1000 : -((-(milliseconds + 1)) / 1000) - 1;
}

} // namespace TimeCompat
