#pragma once

#include "velmo_lib_export.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

// Text forms of time: the raw UTC form inside identifiers and file names, the long
// form of hash lists, summaries and reports, and the display forms that follow the
// process-wide display time zone.
class VELMO_LIB_EXPORT TimeStamp
{
public:
    TimeStamp() = delete;

    static const QString _format; // "yyyyMMdd-HHmmsszzz"

    static QString RawUTC();
    static QDateTime FromRawUTC(const QString& raw);
    static QString ForFileName(const QString& prefix);
    static QString ForFileName(const QString& prefix, const QString& raw);
    static QDateTime FromFileName(const QString& prefix, const QString& name);
    // True for prefix, the 18 characters of a valid raw form and "UTC", nothing else.
    static bool IsIdentifier(const QString& prefix, const QString& text);

    // A moment as the records store it (ISO 8601 with its zone,
    // "2026-12-30T22:30:15.980Z"); invalid for any other text, a date alone or
    // a time without its zone included.
    static QDateTime FromStored(const QString& stored);
    // A valid moment in that stored form, in UTC; empty for an invalid one.
    static QString ForStored(const QDateTime& moment);
    // A moment as the chain of custody's texts name it, in UTC to the
    // millisecond with its zone ("2027-01-02 07:34:28.827 UTC"); empty for an
    // invalid one. Read back by FromCustody, which takes nothing else.
    static QString ForCustody(const QDateTime& moment);
    static QDateTime FromCustody(const QString& text);

    static QString ForGUI(const QDateTime& dateTime);
    static QString ForGUIShort(const QDateTime& dateTime);
    static QString ForGUIUTC(const QDateTime& dateTime, bool withZone);
    static QString ForGUIDisplay(const QDateTime& dateTime, bool withZone);
    // What of a moment a window shows. Every window writes a moment in one
    // pattern, "2027-01-01 02:19:10.836 UTC": the date, the time and the name
    // of its zone once after it, in Latin digits in every language.
    enum class MomentForm {
        Whole,                // to the millisecond: a recorded moment
        Seconds,              // to the second: a clock, or a narrow cell whose tool tip holds the whole
        Minutes,              // to the minute without the zone: the shortest form of a narrow cell
        Time,                 // the time of day to the second: a tick beside a date shown apart
        TimeWithMilliseconds, // the time of day to the millisecond
    };
    // The zone a window shows a moment in: the display time zone, or UTC for
    // the records that keep their moments in UTC and say so.
    enum class MomentZone { Display, UTC };
    // The moment in the form, converted to the zone; empty for an invalid one.
    static QString ForWindow(const QDateTime& moment, MomentForm form, MomentZone zone = MomentZone::Display);
    // The forms shorter than the whole one that a narrow cell shows in its
    // place, longest first: to the second, then to the minute; none for an
    // invalid moment.
    static QStringList ShorterForWindow(const QDateTime& moment, MomentZone zone = MomentZone::Display);
    static QString DurationForGUI(const QTime& duration);
    static QString formatMilliseconds(qint64 milliseconds);

    static QString DisplayTimeZoneId();
    static QString DisplayTimeZoneName();
    static void SetDisplayTimeZone(const QString& id);
};
