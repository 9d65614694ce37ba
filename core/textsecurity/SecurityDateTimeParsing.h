#pragma once

// The reading of date and time texts for the time conversion: five parsers
// tried in a fixed order (the system's own forms, ISO 8601, compact, separated
// numeric and the locale's forms), the time part after a date, the choice
// between day-first and month-first, and wall-clock times that a daylight-saving
// transition repeats or skips. Internal to the library; no state.

#include "core/textsecurity/TimeCompat.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace SecurityDateTimeParsing {

enum class DateOrder { YearMonthDay = 0, DayMonthYear = 1, MonthDayYear = 2 };

// What a parser made of a text. Both flags false: not this parser's form.
// Recognised and not valid: a rejection, reported without trying another parser.
struct ParsedDateTime
{
    bool recognized = false;
    bool valid = false;
    QDateTime value; // in the zone the text named, or the system time zone
    QString detectedFormat;
    QString dateOrder;
    QString locale;     // BCP 47 name, parts joined by "-"
    QString zoneSource; // "explicit-utc", "explicit-offset", "explicit-zone" or "assumed-local"
    bool localeRelevant = false;
    bool dateOrderAmbiguous = false;
    QString alternatives;
    bool transitionAmbiguous = false; // a fold: the wall-clock time occurs twice
    QDateTime beforeTransition;
    QDateTime afterTransition;
    QString errorCode; // "fractional-precision" or "dst-gap"
    QString errorMessage;
};

// Reads back the forms the system writes: "yyyy-MM-dd HH:mm:ss[.zzz] +01:00"
// and "yyyy-MM-dd HH:mm:ss[.zzz] UTC".
ParsedDateTime parseGeneratedDateTime(const QString& text, const QLocale& locale);
// ISO 8601 with the "T" separator; without a zone, in the system time zone.
ParsedDateTime parseIsoDateTime(const QString& text, const QLocale& locale);
// Eight digits YYYYMMDD and an optional time part.
ParsedDateTime parseCompactDate(const QString& text, const QLocale& locale);
// Numeric dates with ".", "/" or "-": year first, or year last in the order of
// the override (0 the locale's, 1 day first, 2 month first).
ParsedDateTime parseSeparatedDate(const QString& text, const QLocale& locale, int dateOrderOverride);
// The locale's short and long date-time and date formats.
ParsedDateTime parseLocalizedDate(const QString& text, const QLocale& locale);

// "YYYY/MM/DD", "DD/MM/YYYY", "MM/DD/YYYY".
QString dateOrderName(DateOrder order);
// Month first when the locale's short date format puts "M" before "d" and no
// "y" before "M"; day first otherwise.
DateOrder localeYearLastOrder(const QLocale& locale);
// "yyyy-MM-dd HH:mm:ss.zzz UTC" for a date-time in UTC, else with its offset
// "yyyy-MM-dd HH:mm:ss.zzz +01:00".
QString interpretation(const QDateTime& dateTime);
// "UTC", the zone's identifier, the offset "+01:00", or "Local time".
QString zoneLabel(const QDateTime& dateTime);

} // namespace SecurityDateTimeParsing
