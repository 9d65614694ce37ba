#include "core/textsecurity/SecurityDateTimeParsing.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace SecurityDateTimeParsing {

namespace {

using TimeCompat::Zone;

QString controllerText(const char* text)
{
    return QCoreApplication::translate("Controller", text);
}

const char* const FractionalPrecisionMessage =
    QT_TRANSLATE_NOOP("Controller", "Fractional seconds may contain at most three digits.");

// The time part that follows a date.
struct ParsedTimeTail
{
    bool valid = false;
    QTime time;
    Zone zone = Zone::system();
    QString zoneSource = QStringLiteral("assumed-local");
    QString errorCode;
    QString errorMessage;
};

QString localeName(const QLocale& locale)
{
    return locale.bcp47Name();
}

ParsedDateTime recognizedInvalid()
{
    ParsedDateTime parsed;
    parsed.recognized = true;
    return parsed;
}

// "p.m." and " PM " both read "PM".
QString normalizedMarker(const QString& text)
{
    return text.trimmed().toUpper().remove(QLatin1Char('.'));
}

bool parseZoneToken(const QString& token, Zone* zone, QString* zoneSource)
{
    const QString trimmed = token.trimmed();
    const QString upper = trimmed.toUpper();
    if (upper == QLatin1String("Z") || upper == QLatin1String("UTC") || upper == QLatin1String("GMT")) {
        *zone = Zone::utc();
        *zoneSource = QStringLiteral("explicit-utc");
        return true;
    }
    static const QRegularExpression offsetExpression(QStringLiteral("^(?:UTC|GMT)?([+-])([0-9]{2}):?([0-9]{2})$"),
                                                     QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch offset = offsetExpression.match(trimmed);
    if (offset.hasMatch()) {
        const int minutes = offset.captured(3).toInt();
        const int seconds = (offset.captured(2).toInt() * 3600 + minutes * 60) * (offset.captured(1) == u'-' ? -1 : 1);
        if (minutes > 59 || qAbs(seconds) > TimeCompat::MaximumOffsetSeconds)
            return false;
        *zone = Zone::fixedOffset(seconds);
        *zoneSource = QStringLiteral("explicit-offset");
        return true;
    }
    static const QRegularExpression ianaExpression(QStringLiteral("^[A-Za-z_+-]+(?:/[A-Za-z0-9_+-]+)+$"));
    if (ianaExpression.match(trimmed).hasMatch()) {
        const QTimeZone named(trimmed.toUtf8());
        if (!named.isValid())
            return false;
        *zone = Zone::named(named);
        *zoneSource = QStringLiteral("explicit-zone");
        return true;
    }
    return false;
}

ParsedTimeTail parseTimeTail(const QString& timePart, const QLocale& locale)
{
    ParsedTimeTail tail;
    if (timePart.trimmed().isEmpty()) {
        tail.valid = true;
        tail.time = QTime(0, 0);
        return tail;
    }
    // The markers and the zone after the time are split off in code: a lazy
    // remainder between white space runs would backtrack quadratically.
    static const QRegularExpression timeExpression(
        QStringLiteral("^(?:T|\\s+)([0-9]{1,2}):([0-9]{2})(?::([0-9]{2})(?:[.,]([0-9]+))?)?(.*)$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = timeExpression.match(timePart);
    if (!match.hasMatch())
        return tail;
    const QString fraction = match.captured(4);
    if (fraction.size() > 3) {
        tail.errorCode = QStringLiteral("fractional-precision");
        tail.errorMessage = controllerText(FractionalPrecisionMessage);
        return tail;
    }
    int hour = match.captured(1).toInt();
    const int minutes = match.captured(2).toInt();
    const int seconds = match.captured(3).toInt();
    const int milliseconds = fraction.isEmpty() ? 0 : fraction.leftJustified(3, QLatin1Char('0')).toInt();

    const QString am = normalizedMarker(locale.amText());
    const QString pm = normalizedMarker(locale.pmText());
    enum class Marker { None, Am, Pm } marker = Marker::None;
    bool zoneRead = false;
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    const QStringList tokens = match.captured(5).trimmed().split(whiteSpace, Qt::SkipEmptyParts);
    for (const QString& token : tokens) {
        if (marker == Marker::None) {
            const QString normalized = normalizedMarker(token);
            if (normalized == QLatin1String("AM") || (!am.isEmpty() && normalized == am)) {
                marker = Marker::Am;
                continue;
            }
            if (normalized == QLatin1String("PM") || (!pm.isEmpty() && normalized == pm)) {
                marker = Marker::Pm;
                continue;
            }
        }
        if (zoneRead || !parseZoneToken(token, &tail.zone, &tail.zoneSource))
            return ParsedTimeTail();
        zoneRead = true;
    }
    if (marker != Marker::None) {
        if (hour < 1 || hour > 12)
            return ParsedTimeTail();
        hour %= 12;
        if (marker == Marker::Pm)
            hour += 12;
    }
    tail.time = QTime(hour, minutes, seconds, milliseconds);
    tail.valid = tail.time.isValid() && tail.zone.isValid();
    return tail;
}

ParsedDateTime resolveParsedDateTime(const QDate& date, const QTime& time, const Zone& zone, const QString& zoneSource,
                                     const QLocale& locale, const QString& detectedFormat, DateOrder order,
                                     bool localeRelevant, bool dateOrderAmbiguous, const QString& alternatives)
{
    ParsedDateTime parsed = recognizedInvalid();
    if (!date.isValid() || !time.isValid() || !zone.isValid())
        return parsed;
    const Zone::Resolution resolution = zone.resolve(date, time);
    switch (resolution.kind) {
    case Zone::Kind::Unique:
        parsed.value = resolution.earlier;
        break;
    case Zone::Kind::Fold:
        parsed.value = resolution.earlier;
        parsed.beforeTransition = resolution.earlier;
        parsed.afterTransition = resolution.later;
        parsed.transitionAmbiguous = true;
        break;
    case Zone::Kind::Gap:
        parsed.errorCode = QStringLiteral("dst-gap");
        parsed.errorMessage = controllerText(QT_TRANSLATE_NOOP(
            "Controller", "The selected local time does not exist because of a daylight-saving transition."));
        return parsed;
    }
    parsed.valid = true;
    parsed.detectedFormat = detectedFormat;
    parsed.dateOrder = dateOrderName(order);
    parsed.locale = localeName(locale);
    parsed.zoneSource = zoneSource;
    parsed.localeRelevant = localeRelevant;
    parsed.dateOrderAmbiguous = dateOrderAmbiguous;
    parsed.alternatives = alternatives;
    return parsed;
}

ParsedDateTime makeParsedDateTime(const QDate& date, const QString& timePart, const QLocale& locale,
                                  const QString& detectedFormat, DateOrder order, bool localeRelevant,
                                  bool dateOrderAmbiguous, const QString& alternatives)
{
    if (!date.isValid())
        return recognizedInvalid();
    const ParsedTimeTail tail = parseTimeTail(timePart, locale);
    if (!tail.valid) {
        ParsedDateTime parsed = recognizedInvalid();
        parsed.errorCode = tail.errorCode;
        parsed.errorMessage = tail.errorMessage;
        return parsed;
    }
    return resolveParsedDateTime(date, tail.time, tail.zone, tail.zoneSource, locale, detectedFormat, order,
                                 localeRelevant, dateOrderAmbiguous, alternatives);
}

} // namespace

ParsedDateTime parseGeneratedDateTime(const QString& text, const QLocale& locale)
{
    struct Candidate
    {
        const char* pattern;
        const char* detectedFormat;
        const char* zoneSource;
    };
    static const Candidate candidates[] = {
        {"yyyy-MM-dd HH:mm:ss.zzz ttt", "ZOLT Local Date/Time", "explicit-offset"},
        {"yyyy-MM-dd HH:mm:ss ttt", "ZOLT Local Date/Time", "explicit-offset"},
        {"yyyy-MM-dd HH:mm:ss.zzz 'UTC'", "ZOLT UTC Date/Time", "explicit-utc"},
        {"yyyy-MM-dd HH:mm:ss 'UTC'", "ZOLT UTC Date/Time", "explicit-utc"},
    };
    for (const Candidate& candidate : candidates) {
        const QDateTime value = TimeCompat::fromString(text, QString::fromLatin1(candidate.pattern));
        if (!value.isValid())
            continue;
        ParsedDateTime parsed;
        parsed.recognized = true;
        parsed.valid = true;
        parsed.value = value;
        parsed.detectedFormat = QString::fromLatin1(candidate.detectedFormat);
        parsed.dateOrder = dateOrderName(DateOrder::YearMonthDay);
        parsed.locale = localeName(locale);
        parsed.zoneSource = QString::fromLatin1(candidate.zoneSource);
        return parsed;
    }
    return ParsedDateTime();
}

ParsedDateTime parseIsoDateTime(const QString& text, const QLocale& locale)
{
    static const QRegularExpression isoPrefix(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}T"));
    if (!isoPrefix.match(text).hasMatch() || text.contains(QLatin1String("T24:")))
        return ParsedDateTime();
    static const QRegularExpression fractionExpression(QStringLiteral("T[0-9]{2}:[0-9]{2}:[0-9]{2}[.,]([0-9]+)"));
    const QRegularExpressionMatch fraction = fractionExpression.match(text);
    if (fraction.hasMatch() && fraction.capturedLength(1) > 3) {
        ParsedDateTime parsed = recognizedInvalid();
        parsed.errorCode = QStringLiteral("fractional-precision");
        parsed.errorMessage = controllerText(FractionalPrecisionMessage);
        return parsed;
    }
    static const QRegularExpression offsetSuffix(QStringLiteral("[+-][0-9]{2}:?[0-9]{2}$"));
    const bool endsWithZ = text.endsWith(u'Z') || text.endsWith(u'z');
    const bool explicitZone = endsWithZ || offsetSuffix.match(text).hasMatch();
    const QString working = explicitZone ? text : text + QLatin1Char('Z');
    QDateTime value = QDateTime::fromString(working, Qt::ISODateWithMs);
    if (!value.isValid())
        value = QDateTime::fromString(working, Qt::ISODate);
    if (!value.isValid())
        return ParsedDateTime();
    if (!explicitZone) {
        return resolveParsedDateTime(value.date(), value.time(), Zone::system(), QStringLiteral("assumed-local"),
                                     locale, QStringLiteral("ISO 8601"), DateOrder::YearMonthDay, false, false,
                                     QString());
    }
    ParsedDateTime parsed;
    parsed.recognized = true;
    parsed.valid = true;
    parsed.value = value;
    parsed.detectedFormat = QStringLiteral("ISO 8601");
    parsed.dateOrder = dateOrderName(DateOrder::YearMonthDay);
    parsed.locale = localeName(locale);
    parsed.zoneSource = endsWithZ ? QStringLiteral("explicit-utc") : QStringLiteral("explicit-offset");
    return parsed;
}

ParsedDateTime parseCompactDate(const QString& text, const QLocale& locale)
{
    static const QRegularExpression compactExpression(QStringLiteral("^([0-9]{4})([0-9]{2})([0-9]{2})(.*)$"));
    const QRegularExpressionMatch match = compactExpression.match(text);
    if (!match.hasMatch())
        return ParsedDateTime();
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    return makeParsedDateTime(date, match.captured(4), locale, QStringLiteral("YYYYMMDD"), DateOrder::YearMonthDay,
                              false, false, QString());
}

ParsedDateTime parseSeparatedDate(const QString& text, const QLocale& locale, int dateOrderOverride)
{
    static const QRegularExpression separatedExpression(
        QStringLiteral("^([0-9]{1,4})([./-])([0-9]{1,2})\\2([0-9]{1,4})(.*)$"));
    const QRegularExpressionMatch match = separatedExpression.match(text);
    if (!match.hasMatch())
        return ParsedDateTime();
    const int a = match.captured(1).toInt();
    const int b = match.captured(3).toInt();
    const int c = match.captured(4).toInt();
    const QString rest = match.captured(5);
    const qsizetype firstLength = match.capturedLength(1);
    if (firstLength == 4) {
        const QString format = QStringLiteral("YYYY%1MM%1DD").arg(match.captured(2));
        return makeParsedDateTime(QDate(a, b, c), rest, locale, format, DateOrder::YearMonthDay, false, false,
                                  QString());
    }
    if (firstLength == 3 || match.capturedLength(4) != 4)
        return recognizedInvalid();

    const QDate dayFirst(c, b, a);
    const QDate monthFirst(c, a, b);
    const auto readingOf = [&](DateOrder order) { return order == DateOrder::DayMonthYear ? dayFirst : monthFirst; };
    DateOrder order;
    if (dateOrderOverride == 1) {
        order = DateOrder::DayMonthYear;
    } else if (dateOrderOverride == 2) {
        order = DateOrder::MonthDayYear;
    } else {
        order = localeYearLastOrder(locale);
        if (!readingOf(order).isValid() && dateOrderOverride == 0)
            order = order == DateOrder::DayMonthYear ? DateOrder::MonthDayYear : DateOrder::DayMonthYear;
    }
    const QDate chosen = readingOf(order);
    if (!chosen.isValid())
        return recognizedInvalid();
    const bool ambiguous = dayFirst.isValid() && monthFirst.isValid() && dayFirst != monthFirst;
    const QString alternatives = ambiguous ? QStringLiteral("DD/MM = %1; MM/DD = %2")
                                                 .arg(dayFirst.toString(QStringLiteral("yyyy-MM-dd")),
                                                      monthFirst.toString(QStringLiteral("yyyy-MM-dd")))
                                           : QString();
    return makeParsedDateTime(chosen, rest, locale, dateOrderName(order), order, true, ambiguous, alternatives);
}

ParsedDateTime parseLocalizedDate(const QString& text, const QLocale& locale)
{
    static const QRegularExpression fourDigitYear(QStringLiteral("(?:^|[^0-9])[0-9]{4}(?:[^0-9]|$)"));
    if (!fourDigitYear.match(text).hasMatch())
        return ParsedDateTime();
    static const struct
    {
        QLocale::FormatType type;
        const char* label;
    } types[] = {{QLocale::ShortFormat, "Locale short date/time"}, {QLocale::LongFormat, "Locale long date/time"}};
    for (const auto& type : types) {
        // The appended zone makes the fields read in UTC, as written.
        QDateTime value =
            locale.toDateTime(text + QLatin1String(" UTC"), locale.dateTimeFormat(type.type) + QLatin1String(" t"));
        if (!value.isValid()) {
            const QDate date = locale.toDate(text, type.type);
            if (date.isValid())
                value = QDateTime(date, QTime(0, 0), Qt::UTC);
        }
        if (value.isValid())
            return resolveParsedDateTime(value.date(), value.time(), Zone::system(), QStringLiteral("assumed-local"),
                                         locale, QString::fromLatin1(type.label), localeYearLastOrder(locale), true,
                                         false, QString());
    }
    return ParsedDateTime();
}

QString dateOrderName(DateOrder order)
{
    switch (order) {
    case DateOrder::YearMonthDay:
        return QStringLiteral("YYYY/MM/DD");
    case DateOrder::DayMonthYear:
        return QStringLiteral("DD/MM/YYYY");
    case DateOrder::MonthDayYear:
        return QStringLiteral("MM/DD/YYYY");
    }
    return QString();
}

DateOrder localeYearLastOrder(const QLocale& locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype month = format.indexOf(u'M');
    const qsizetype day = format.indexOf(u'd');
    const qsizetype year = format.indexOf(u'y');
    if (month >= 0 && day >= 0 && month < day && (year < 0 || year > month))
        return DateOrder::MonthDayYear;
    return DateOrder::DayMonthYear;
}

QString interpretation(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return QString();
    if (TimeCompat::isUtc(dateTime))
        return dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz 'UTC'"));
    return TimeCompat::toString(dateTime, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz ttt"));
}

QString zoneLabel(const QDateTime& dateTime)
{
    if (TimeCompat::isUtc(dateTime))
        return QStringLiteral("UTC");
    if (dateTime.isValid()) {
        const QString identifier = QString::fromUtf8(dateTime.timeZone().id());
        if (!identifier.isEmpty())
            return identifier;
        const QString offset = TimeCompat::offsetText(dateTime);
        if (!offset.isEmpty())
            return offset;
    }
    return controllerText(QT_TRANSLATE_NOOP("Controller", "Local time"));
}

} // namespace SecurityDateTimeParsing
