/*
 * Converts between Unix timestamps and written dates, and formats a given time for display.
 * transform() checks the operation and the text, then sends operations 0 to 3 to the timestamp
 * path and 4 to 7 to the date path. Both paths start from the same base map and fill it in, so a
 * view finds the base keys after a failure too. A text that can be read in more than one way still
 * gets a result, along with flags and a description of the other readings. No state is kept
 * between calls.
 */
#include "core/textsecurity/SecurityTimeParser.h"

#include "core/textsecurity/SecurityDateTimeParsing.h"
#include "core/textsecurity/TimeCompat.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <limits>

namespace {

using namespace SecurityDateTimeParsing;

// The messages are filed under the context "Controller", which is not this class's name; changing
// it here alone would lose their translations.
QString controllerTr(const char* text)
{
    return QCoreApplication::translate("Controller", text);
}

// Seconds whose milliseconds still fit in 64 bits.
constexpr qint64 MaximumUnixSeconds = 9223372036854775;

// Accepts both "de-DE" and "de_DE". An empty name means the system's locale.
QLocale conversionLocale(const QString& localeName)
{
    QString name = localeName.trimmed();
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (name.isEmpty())
        return QLocale::system();
    const QLocale locale(name);
    // QLocale falls back to the C locale for a name it does not know. That is told apart from a
    // request for "C" itself, so an unknown name gets the system's locale instead of C formats.
    if (locale.language() == QLocale::C && name.compare(QLatin1String("C"), Qt::CaseInsensitive) != 0)
        return QLocale::system();
    return locale;
}

// Holds the defaults of a failed conversion; the two paths overwrite what they find out. A
// suggestedOperation of -1 stands for no suggestion.
SecurityResultMap timeBaseResponse(const QLocale& locale)
{
    return {{SecurityResult::Valid, false},
            {SecurityResult::Result, QString()},
            {SecurityResult::Error, QString()},
            {SecurityResult::ErrorCode, QString()},
            {QStringLiteral("inputKind"), QString()},
            {QStringLiteral("interpretation"), QString()},
            {QStringLiteral("detectedFormat"), QString()},
            {QStringLiteral("locale"), locale.bcp47Name()},
            {QStringLiteral("localeRelevant"), false},
            {QStringLiteral("timeZone"), QString()},
            {QStringLiteral("zoneSource"), QString()},
            {QStringLiteral("dateOrder"), QString()},
            {QStringLiteral("dateOrderAmbiguous"), false},
            {QStringLiteral("unixUnitAmbiguous"), false},
            {QStringLiteral("timeTransitionAmbiguous"), false},
            {QStringLiteral("ambiguous"), false},
            {QStringLiteral("ambiguityKinds"), QStringList()},
            {QStringLiteral("candidates"), QVariantList()},
            {QStringLiteral("alternatives"), QString()},
            {QStringLiteral("recommended"), false},
            {QStringLiteral("suggestedOperation"), -1}};
}

// Takes the map by value, so the caller's base map stays unchanged.
SecurityResultMap failed(SecurityResultMap map, const QString& error, const QString& errorCode = QString())
{
    map.insert(SecurityResult::Error, error);
    map.insert(SecurityResult::ErrorCode, errorCode);
    return map;
}

// Reads the value as seconds or milliseconds since the epoch, in UTC, and leaves *out alone when
// it does not fit.
bool unixDateTime(qint64 value, bool milliseconds, QDateTime* out)
{
    // Guards the multiplication below: 9223372036854775 seconds times 1000 still fits in 64 bits,
    // one second more does not. Milliseconds need no scaling, so just the lowest 64-bit value is
    // refused.
    if (milliseconds ? value == std::numeric_limits<qint64>::min()
                     : (value < -MaximumUnixSeconds || value > MaximumUnixSeconds))
        return false;
    const QDateTime dateTime = QDateTime::fromMSecsSinceEpoch(milliseconds ? value : value * 1000, Qt::UTC);
    if (!dateTime.isValid())
        return false;
    *out = dateTime;
    return true;
}

QString unitLabel(bool milliseconds)
{
    return milliseconds ? controllerTr(QT_TRANSLATE_NOOP("Controller", "Unix milliseconds"))
                        : controllerTr(QT_TRANSLATE_NOOP("Controller", "Unix seconds"));
}

// Describes one reading of an ambiguous number. The interpretation is given in UTC whatever the
// caller asked for, so the two candidates can be compared directly.
QVariantMap unixCandidate(const QDateTime& instant, bool milliseconds, int operation)
{
    const QDateTime utc = instant.toUTC();
    return {{QStringLiteral("kind"), QStringLiteral("unix-unit")},
            {QStringLiteral("inputKind"),
             milliseconds ? QStringLiteral("unixMilliseconds") : QStringLiteral("unixSeconds")},
            {QStringLiteral("label"), unitLabel(milliseconds)},
            {QStringLiteral("operation"), operation},
            {QStringLiteral("interpretation"), interpretation(utc)},
            {QStringLiteral("epochSeconds"), QString::number(TimeCompat::secondsSinceEpoch(utc))},
            {QStringLiteral("epochMilliseconds"), QString::number(utc.toMSecsSinceEpoch())}};
}

// Describes one of the two instants that share a wall-clock time when clocks are set back. The
// epoch values tell them apart, by 3600 seconds for a one-hour change.
QVariantMap foldCandidate(const QDateTime& instant, bool before)
{
    return {
        {QStringLiteral("kind"), QStringLiteral("dst-fold")},
        {QStringLiteral("choice"), before ? QStringLiteral("before-transition") : QStringLiteral("after-transition")},
        {QStringLiteral("label"),
         before ? controllerTr(QT_TRANSLATE_NOOP("Controller", "Before daylight-saving transition"))
                : controllerTr(QT_TRANSLATE_NOOP("Controller", "After daylight-saving transition"))},
        {QStringLiteral("interpretation"), interpretation(instant)},
        {QStringLiteral("epochSeconds"), QString::number(TimeCompat::secondsSinceEpoch(instant))},
        {QStringLiteral("epochMilliseconds"), QString::number(instant.toMSecsSinceEpoch())}};
}

// Operations 0 and 1 read the number as seconds, 2 and 3 as milliseconds; 0 and 2 show local time,
// 1 and 3 show UTC.
SecurityResultMap transformUnix(const QString& text, int operation, const QLocale& locale)
{
    const SecurityResultMap base = timeBaseResponse(locale);
    // Checked before the conversion so that "12a" and a number too long for 64 bits get different
    // messages.
    static const QRegularExpression integerExpression(QStringLiteral("^[+-]?[0-9]+$"));
    if (!integerExpression.match(text).hasMatch())
        return failed(base,
                      controllerTr(QT_TRANSLATE_NOOP("Controller", "Enter a signed whole-number Unix timestamp.")));
    bool converted = false;
    const qint64 value = text.toLongLong(&converted);
    if (!converted)
        return failed(base,
                      controllerTr(QT_TRANSLATE_NOOP("Controller", "Unix timestamp is outside the supported range.")));

    QDateTime seconds;
    QDateTime milliseconds;
    // Both units are tried whatever the operation, because the ambiguity flag further down needs
    // both outcomes.
    const bool secondsValid = unixDateTime(value, false, &seconds);
    const bool millisecondsValid = unixDateTime(value, true, &milliseconds);
    const bool askMilliseconds = operation == 2 || operation == 3;
    const QString outOfRange =
        controllerTr(QT_TRANSLATE_NOOP("Controller", "Unix timestamp is outside the supported date range."));
    // Only the unit that was asked for can make the call fail; the other one merely removes the
    // ambiguity.
    if (askMilliseconds ? !millisecondsValid : !secondsValid)
        return failed(base, outOfRange, QStringLiteral("unix-out-of-range"));
    const bool toLocal = operation == 0 || operation == 2;
    const QDateTime reading = askMilliseconds ? milliseconds : seconds;
    // The reading is already in UTC, so the UTC operations show it as it is.
    const QDateTime shown = toLocal ? reading.toLocalTime() : reading;
    const QString result = interpretation(shown);
    if (!shown.isValid() || result.isEmpty())
        return failed(base, outOfRange);

    // Ambiguity means that both units give a valid time, not that both are plausible. 1700000000
    // is a moment in 2023 as seconds and one in January 1970 as milliseconds, so it is flagged.
    // 9223372036854776 is too large for seconds, so as milliseconds it is unambiguous.
    const bool ambiguous = secondsValid && millisecondsValid;
    SecurityResultMap map = base;
    map.insert(SecurityResult::Valid, true);
    map.insert(SecurityResult::Result, result);
    map.insert(QStringLiteral("inputKind"),
               askMilliseconds ? QStringLiteral("unixMilliseconds") : QStringLiteral("unixSeconds"));
    map.insert(QStringLiteral("interpretation"), unitLabel(askMilliseconds));
    map.insert(QStringLiteral("detectedFormat"),
               askMilliseconds ? QStringLiteral("Unix milliseconds") : QStringLiteral("Unix seconds"));
    map.insert(QStringLiteral("timeZone"), zoneLabel(shown));
    map.insert(QStringLiteral("zoneSource"), toLocal ? QStringLiteral("output-local") : QStringLiteral("output-utc"));
    map.insert(QStringLiteral("unixUnitAmbiguous"), ambiguous);
    map.insert(QStringLiteral("ambiguous"), ambiguous);
    map.insert(QStringLiteral("recommended"), !ambiguous);
    // An ambiguous number gets no suggestion, as the user has to choose the unit from the
    // candidates.
    map.insert(QStringLiteral("suggestedOperation"), ambiguous ? -1 : (askMilliseconds ? 2 : 0));
    if (ambiguous) {
        // The candidates carry operations 0 and 2, the local-time ones, even when the caller asked
        // for UTC output.
        const QVariantMap secondsCandidate = unixCandidate(seconds, false, 0);
        const QVariantMap millisecondsCandidate = unixCandidate(milliseconds, true, 2);
        map.insert(QStringLiteral("ambiguityKinds"), QStringList{QStringLiteral("unix-unit")});
        map.insert(QStringLiteral("candidates"), QVariantList{secondsCandidate, millisecondsCandidate});
        // The four texts go into one arg() call, which fills the places in a single pass, so a "%"
        // in a label or time is not taken for a placeholder.
        map.insert(QStringLiteral("alternatives"),
                   QStringLiteral("%1 = %2; %3 = %4")
                       .arg(secondsCandidate.value(QStringLiteral("label")).toString(),
                            secondsCandidate.value(QStringLiteral("interpretation")).toString(),
                            millisecondsCandidate.value(QStringLiteral("label")).toString(),
                            millisecondsCandidate.value(QStringLiteral("interpretation")).toString()));
    }
    return map;
}

// Operation 4 gives epoch seconds, 5 epoch milliseconds, 6 UTC and the remaining one, 7, local
// time.
SecurityResultMap transformDateTime(const QString& text, int operation, const QLocale& locale, int dateOrderOverride)
{
    const SecurityResultMap base = timeBaseResponse(locale);
    // The parsers run in a fixed order and the first that recognises the text ends the chain, even
    // if it finds the value invalid. Its specific error then reaches the user instead of being
    // replaced by a later parser's. Moving a parser can change how a text that fits two formats is
    // read.
    ParsedDateTime parsed = parseGeneratedDateTime(text, locale);
    if (!parsed.recognized && !parsed.valid)
        parsed = parseIsoDateTime(text, locale);
    if (!parsed.recognized && !parsed.valid)
        parsed = parseCompactDate(text, locale);
    // The one parser that takes the date order override; the others work from the text and the
    // locale, so the override has no effect on them.
    if (!parsed.recognized && !parsed.valid)
        parsed = parseSeparatedDate(text, locale, dateOrderOverride);
    if (!parsed.recognized && !parsed.valid)
        parsed = parseLocalizedDate(text, locale);
    if (!parsed.valid) {
        // A parser's own message wins; the general one is for text that came back without any
        // message.
        const QString message =
            parsed.errorMessage.isEmpty()
                ? controllerTr(QT_TRANSLATE_NOOP("Controller", "Enter a supported date/time value."))
                : parsed.errorMessage;
        return failed(base, message, parsed.errorCode);
    }

    QString result;
    // Stays empty for operations 4 and 5, since an epoch number has no zone.
    QString outputTimeZone;
    if (operation == 4) {
        result = QString::number(TimeCompat::secondsSinceEpoch(parsed.value));
    } else if (operation == 5) {
        result = QString::number(parsed.value.toMSecsSinceEpoch());
    } else {
        const QDateTime converted = operation == 6 ? parsed.value.toUTC() : parsed.value.toLocalTime();
        result = interpretation(converted);
        if (!converted.isValid() || result.isEmpty())
            return failed(base,
                          controllerTr(QT_TRANSLATE_NOOP("Controller", "Date/time is outside the supported range.")),
                          QStringLiteral("date-time-out-of-range"));
        outputTimeZone = zoneLabel(converted);
    }

    // The two kinds are independent and can both apply, for example to a date with unclear day and
    // month whose time falls in a clock change.
    QStringList kinds;
    if (parsed.dateOrderAmbiguous)
        kinds << QStringLiteral("date-order");
    QVariantList candidates;
    QStringList alternatives;
    // An unclear date order is described in the parser's text alone; unlike a repeated hour, it
    // adds no entries to the candidates.
    if (!parsed.alternatives.isEmpty())
        alternatives << parsed.alternatives;
    if (parsed.transitionAmbiguous) {
        kinds << QStringLiteral("dst-fold");
        const QVariantMap before = foldCandidate(parsed.beforeTransition, true);
        const QVariantMap after = foldCandidate(parsed.afterTransition, false);
        candidates << before << after;
        alternatives << QStringLiteral("%1 = %2 ms; %3 = %4 ms")
                            .arg(before.value(QStringLiteral("label")).toString(),
                                 before.value(QStringLiteral("epochMilliseconds")).toString(),
                                 after.value(QStringLiteral("label")).toString(),
                                 after.value(QStringLiteral("epochMilliseconds")).toString());
    }
    const bool ambiguous = !kinds.isEmpty();
    SecurityResultMap map = base;
    map.insert(SecurityResult::Valid, true);
    map.insert(SecurityResult::Result, result);
    map.insert(QStringLiteral("inputKind"), QStringLiteral("dateTime"));
    // Shows the date as it was understood, before conversion, whereas the result holds the
    // converted value. In the same way, timeZone belongs to the input and outputTimeZone to the
    // result.
    map.insert(QStringLiteral("interpretation"), interpretation(parsed.value));
    map.insert(QStringLiteral("detectedFormat"), parsed.detectedFormat);
    // Replaces the base map's locale with the one the parser reports.
    map.insert(QStringLiteral("locale"), parsed.locale);
    map.insert(QStringLiteral("localeRelevant"), parsed.localeRelevant);
    map.insert(QStringLiteral("timeZone"), zoneLabel(parsed.value));
    map.insert(QStringLiteral("zoneSource"), parsed.zoneSource);
    // Not among the base map's keys, so it is missing from failed answers and from the timestamp
    // path; a reader has to allow for that.
    map.insert(QStringLiteral("outputTimeZone"), outputTimeZone);
    map.insert(QStringLiteral("dateOrder"), parsed.dateOrder);
    map.insert(QStringLiteral("dateOrderAmbiguous"), parsed.dateOrderAmbiguous);
    map.insert(QStringLiteral("timeTransitionAmbiguous"), parsed.transitionAmbiguous);
    map.insert(QStringLiteral("ambiguous"), ambiguous);
    map.insert(QStringLiteral("ambiguityKinds"), kinds);
    map.insert(QStringLiteral("candidates"), candidates);
    map.insert(QStringLiteral("alternatives"), alternatives.join(QLatin1String("; ")));
    map.insert(QStringLiteral("recommended"), !ambiguous);
    // Unlike the timestamp path, this suggests the conversion to epoch seconds even when the date
    // is ambiguous.
    map.insert(QStringLiteral("suggestedOperation"), 4);
    return map;
}

} // namespace

// An unsupported operation is reported before empty text. dateOrderOverride has no effect on
// operations 0 to 3.
SecurityResultMap SecurityTimeParser::transform(const QString& text, int operation, const QString& localeName,
                                                int dateOrderOverride)
{
    const QLocale locale = conversionLocale(localeName);
    if (operation < 0 || operation > 7)
        return failed(timeBaseResponse(locale),
                      controllerTr(QT_TRANSLATE_NOOP("Controller", "Unsupported time conversion.")));
    // The trimmed text is what both paths get; the anchored number pattern would refuse
    // surrounding spaces.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return failed(timeBaseResponse(locale),
                      controllerTr(QT_TRANSLATE_NOOP("Controller", "Enter a date/time or Unix timestamp.")));
    if (operation <= 3)
        return transformUnix(trimmed, operation, locale);
    return transformDateTime(trimmed, operation, locale, dateOrderOverride);
}

// The format numbers are a list of their own, unrelated to the operations of transform(). An
// invalid time or an unknown format gives an empty string.
QString SecurityTimeParser::formatCurrentTime(const QDateTime& dateTime, int format)
{
    if (!dateTime.isValid())
        return QString();
    const QDateTime utc = dateTime.toUTC();
    const QDateTime local = dateTime.toLocalTime();
    switch (format) {
    case 0:
        // Local formats contain the zone field "ttt" and go through TimeCompat::toString(). The
        // UTC formats write their zone as fixed text, so QDateTime's own toString() is enough.
        return TimeCompat::toString(local, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz ttt"));
    case 1:
        return utc.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz 'UTC'"));
    case 2:
        // The quotes make "T" and "Z" literal text. The fixed "Z" is correct only because the
        // value was converted to UTC above.
        return utc.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
    case 3:
        return QString::number(TimeCompat::secondsSinceEpoch(utc));
    case 4:
        return QString::number(utc.toMSecsSinceEpoch());
    case 5:
        return TimeCompat::toString(local, QStringLiteral("yyyy-MM-dd HH:mm:ss ttt"));
    case 6:
        return utc.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'"));
    case 7:
        return TimeCompat::toString(local, QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzzttt"));
    default:
        return QString();
    }
}
