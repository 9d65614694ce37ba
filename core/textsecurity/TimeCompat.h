#pragma once

// What the time tools need of Qt and Qt 6.4 lacks, in one place:
//  - the "ttt" offset form of date-time patterns (Qt 6.5): written and read
//    here as "+01:00";
//  - QDateTime::TransitionResolution (Qt 6.7): whether a wall-clock time of a
//    zone is unique, repeated (a fold) or skipped (a gap) is found from the
//    zone's offsets around it;
//  - QTimeZone of a fixed offset takes at most 14 hours in Qt 6.4; a fixed
//    offset up to 16 hours is kept as a QDateTime offset instead.
// Internal to the library.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QTimeZone>

namespace TimeCompat {

// A zone named by a text: UTC, a fixed offset from UTC, or a zone of the
// time-zone database (the system's when none is named).
class Zone
{
public:
    static Zone utc();
    // UTC for an offset of 0.
    static Zone fixedOffset(int offsetSeconds);
    static Zone named(const QTimeZone& zone);
    // The system time zone, UTC when it is not valid.
    static Zone system();

    bool isValid() const;

    // The wall-clock time in this zone: one instant, the two instants of a
    // fold, or none (a gap).
    enum class Kind { Unique, Fold, Gap };
    struct Resolution
    {
        Kind kind = Kind::Gap;
        QDateTime earlier; // the instant of a unique time, or the earlier of a fold
        QDateTime later;   // the later instant of a fold
    };
    Resolution resolve(const QDate& date, const QTime& time) const;

private:
    enum class Type { Utc, Offset, Named };
    Type m_type = Type::Utc;
    int m_offsetSeconds = 0;
    QTimeZone m_zone;
};

// The largest fixed offset, 16 hours.
constexpr int MaximumOffsetSeconds = 16 * 3600;

// True for a date-time in UTC (UTC time spec or the UTC zone).
bool isUtc(const QDateTime& dateTime);
// "+01:00" of the date-time's offset from UTC; empty for an invalid date-time.
QString offsetText(const QDateTime& dateTime);
// dateTime.toString(pattern) where a trailing "ttt" of the pattern writes the offset.
QString toString(const QDateTime& dateTime, const QString& pattern);
// QDateTime::fromString(text, pattern) where the pattern ends with "ttt" (the
// text ends with an offset such as +01:00, kept as the date-time's offset) or
// with 'UTC' (a date-time in UTC). The fields are read as written, never
// through local time, so a wall-clock time of a local gap still reads.
QDateTime fromString(const QString& text, const QString& pattern);
// Seconds since the epoch, rounded down (-1 for the last millisecond of 1969).
qint64 secondsSinceEpoch(const QDateTime& dateTime);

} // namespace TimeCompat
