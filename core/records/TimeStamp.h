#pragma once

#include "velmo_lib_export.h"

#include <QDateTime>
#include <QString>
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

    static QString ForGUI(const QDateTime& dateTime);
    static QString ForGUIShort(const QDateTime& dateTime);
    static QString ForGUIUTC(const QDateTime& dateTime, bool withZone);
    static QString ForGUIDisplay(const QDateTime& dateTime, bool withZone);
    static QString ForGUIClock(const QDateTime& dateTime);
    static QString ForGrid(const QDateTime& dateTime);
    // The grid form with the month named in English whatever the interface
    // language: for texts that records keep (the chain of custody's start time).
    static QString ForGridRecord(const QDateTime& dateTime);
    // A time in the form of ForGridRecord in the form of ForGrid, in the time
    // zone it was kept in: its month named in the interface language. A text
    // of another form as it is.
    static QString ForGridShown(const QString& recorded);
    static QString DurationForGUI(const QTime& duration);
    static QString formatMilliseconds(qint64 milliseconds);

    static QString DisplayTimeZoneId();
    static QString DisplayTimeZoneName();
    static void SetDisplayTimeZone(const QString& id);
};
