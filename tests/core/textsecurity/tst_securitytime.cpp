// The time conversion of the security tools: Unix time stamps both ways, the
// reading of date and time texts with their zones, date orders and
// daylight-saving folds and gaps, and the current-time formats. Run under
// three system time zones (TZ); confirmed by `date` and Python's zoneinfo.

#include "core/textsecurity/SecurityTimeParser.h"
#include "core/textsecurity/SecurityTools.h"
#include "tests/core/textsecurity/TextSecurityTestSupport.h"

#include <QTest>
#include <QTimeZone>

#include <cmath>

using namespace TextSecurityTestSupport;

namespace {

// Feeds texts, an operation number, a date order and a locale to SecurityTimeParser::transform and
// checks the result map that comes back, against fixed values or against `date` and Python's
// zoneinfo run under the same TZ. Data functions supply rows, and the test functions push them
// through convert() and compare single keys or the whole key list. The key list below is compared
// element by element with keys(), so it must stay in ascending order, and a key added to the map
// has to be added here too.
const QStringList BaseKeys{"alternatives",
                           "ambiguityKinds",
                           "ambiguous",
                           "candidates",
                           "dateOrder",
                           "dateOrderAmbiguous",
                           "detectedFormat",
                           "error",
                           "errorCode",
                           "inputKind",
                           "interpretation",
                           "locale",
                           "localeRelevant",
                           "recommended",
                           "result",
                           "suggestedOperation",
                           "timeTransitionAmbiguous",
                           "timeZone",
                           "unixUnitAmbiguous",
                           "valid",
                           "zoneSource"};

// Puts the locale last so that most rows can leave it out, while transform takes it before the
// date order. Operations 0 and 1 read Unix seconds into local and UTC text, 2 and 3 do the same
// for milliseconds; 4 and 5 turn a date text into seconds and milliseconds, 6 and 7 into UTC and
// local text. Date order 0 follows the locale, 1 forces day first, 2 forces month first. The
// default en_US makes 03/04/2024 the fourth of March.
SecurityResultMap convert(const QString& text, int operation, int dateOrder = 0,
                          const QString& locale = QStringLiteral("en_US"))
{
    return SecurityTimeParser::transform(text, operation, locale, dateOrder);
}

// Returns an empty string when TZ is unset, which initTestCase() turns into a failure. The tests
// compare this text with the reported zone name, so TZ has to hold a zone name in the spelling Qt
// reports.
QString zoneName()
{
    return QString::fromUtf8(qgetenv("TZ"));
}

// `date` writing the instant of seconds since the epoch, in UTC or the system zone.
QString dateTool(qint64 seconds, bool utc, const QString& milliseconds = QStringLiteral("000"))
{
    // The milliseconds are pasted into the format string and not computed by `date`, so the caller
    // must pass the three digits that belong to the whole second. The offset is written with a
    // colon by %:z, as in +01:00, a GNU extension. For 0 in UTC the result is 1970-01-01
    // 00:00:00.000 UTC.
    QStringList arguments;
    if (utc)
        arguments << QStringLiteral("-u");
    // The @ prefix makes `date` take the number as seconds since the epoch, negative ones
    // included, so no time zone enters into reading the input. Without -u the output follows TZ.
    arguments << QStringLiteral("-d") << QStringLiteral("@%1").arg(seconds)
              << (utc ? QStringLiteral("+%Y-%m-%d %H:%M:%S.") + milliseconds + QStringLiteral(" UTC")
                      : QStringLiteral("+%Y-%m-%d %H:%M:%S.") + milliseconds + QStringLiteral(" %:z"));
    // `date` ends its output with a newline, which would make every comparison fail if it were not
    // trimmed.
    return QString::fromUtf8(output(QStringLiteral("date"), arguments, QByteArray())).trimmed();
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name with _data first,
// then the test once per row. The tests keep no shared state in the class, so they can be run
// singly; what they all depend on is the TZ variable, checked in initTestCase().
class TestSecurityTime : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before the other slots and skips them when it fails, so a wrongly set up
    // zone gives one clear failure and not a long list of wrong times.
    void initTestCase()
    {
        QVERIFY2(!zoneName().isEmpty(), "the test runs with TZ set");
        // Qt and the `date` command each find the system zone by themselves. If Qt did not follow
        // TZ, the local expectations would come from a different zone than the parser's results.
        QCOMPARE(QString::fromUtf8(QTimeZone::systemTimeZoneId()), zoneName());
    }

    // Pins the whole map for one number that makes sense in both units. Read as milliseconds,
    // 1700000000 is 1700000 seconds, which is 19 days and 58400 seconds, hence 1970-01-20
    // 16:13:20.
    void unixSecondsAmbiguity()
    {
        const SecurityResultMap map = convert(QStringLiteral("1700000000"), 1);
        QCOMPARE(map.keys(), BaseKeys);
        QCOMPARE(map.value("valid"), QVariant(true));
        QCOMPARE(map.value("result").toString(), QStringLiteral("2023-11-14 22:13:20.000 UTC"));
        QCOMPARE(map.value("result").toString(), dateTool(1700000000, true));
        QCOMPARE(map.value("inputKind"), QVariant("unixSeconds"));
        QCOMPARE(map.value("interpretation"), QVariant("Unix seconds"));
        QCOMPARE(map.value("detectedFormat"), QVariant("Unix seconds"));
        QCOMPARE(map.value("timeZone"), QVariant("UTC"));
        QCOMPARE(map.value("zoneSource"), QVariant("output-utc"));
        // The requested operation decides the result, yet the ambiguity is still reported because
        // the other unit gives a date in range as well. In that case nothing is recommended and
        // the suggested operation is -1.
        QCOMPARE(map.value("unixUnitAmbiguous"), QVariant(true));
        QCOMPARE(map.value("ambiguous"), QVariant(true));
        QCOMPARE(map.value("recommended"), QVariant(false));
        QCOMPARE(map.value("suggestedOperation"), QVariant(-1));
        QCOMPARE(map.value("ambiguityKinds").toStringList(), QStringList{"unix-unit"});
        QCOMPARE(map.value("alternatives").toString(),
                 QStringLiteral("Unix seconds = 2023-11-14 22:13:20.000 UTC; "
                                "Unix milliseconds = 1970-01-20 16:13:20.000 UTC"));
        const QVariantList candidates = map.value("candidates").toList();
        QCOMPARE(candidates.size(), 2);
        // The operation in a candidate is the local-time one of its unit, 0 for seconds and 2 for
        // milliseconds, although operation 1 was asked for; the interpretation text does follow
        // the UTC output. Both epoch values are strings, so a comparison with numbers would fail.
        QCOMPARE(candidates.at(0).toMap(), (QVariantMap{{"kind", "unix-unit"},
                                                        {"inputKind", "unixSeconds"},
                                                        {"label", "Unix seconds"},
                                                        {"operation", 0},
                                                        {"interpretation", "2023-11-14 22:13:20.000 UTC"},
                                                        {"epochSeconds", "1700000000"},
                                                        {"epochMilliseconds", "1700000000000"}}));
        QCOMPARE(candidates.at(1).toMap(), (QVariantMap{{"kind", "unix-unit"},
                                                        {"inputKind", "unixMilliseconds"},
                                                        {"label", "Unix milliseconds"},
                                                        {"operation", 2},
                                                        {"interpretation", "1970-01-20 16:13:20.000 UTC"},
                                                        {"epochSeconds", "1700000"},
                                                        {"epochMilliseconds", "1700000000"}}));
        QCOMPARE(candidates.at(1).toMap().value("interpretation").toString(), dateTool(1700000, true));
    }

    void unixAgainstDate_data()
    {
        QTest::addColumn<qint64>("seconds");
        // The values sit on edges: the epoch and the second before it, the last second of the
        // first day, 29 February 2000, the start of 1900 and of 2100, and the last second of 9999.
        // 1711846800 is the moment Rome's clocks go forward in 2024, and 1729989000 lies in its
        // repeated autumn hour. The last value is 2 January of year 1 in UTC, so local time in a
        // zone behind UTC still falls in year 1.
        for (const qint64 seconds :
             {qint64(0), qint64(-1), qint64(86399), qint64(951782400), qint64(1711846800), qint64(1729989000),
              qint64(4102444800), qint64(-2208988800), qint64(253402300799), qint64(-62135510400)})
            QTest::addRow("%lld", seconds) << seconds;
    }

    // Seconds and milliseconds, in UTC and in the system zone, as `date` writes them.
    void unixAgainstDate()
    {
        QFETCH(qint64, seconds);
        QCOMPARE(convert(QString::number(seconds), 1).value("result").toString(), dateTool(seconds, true));
        const SecurityResultMap local = convert(QString::number(seconds), 0);
        QCOMPARE(local.value("result").toString(), dateTool(seconds, false));
        QCOMPARE(local.value("zoneSource"), QVariant("output-local"));
        QCOMPARE(local.value("timeZone").toString(), zoneName());
        // Adding 250 also holds for times before the epoch: second -1 gives -750 ms, which is 250
        // ms after that second began. `date` can therefore be asked for the unchanged second with
        // .250 as its fraction.
        const QString milliseconds = QString::number(seconds * 1000 + 250);
        QCOMPARE(convert(milliseconds, 3).value("result").toString(), dateTool(seconds, true, QStringLiteral("250")));
        QCOMPARE(convert(milliseconds, 2).value("result").toString(), dateTool(seconds, false, QStringLiteral("250")));
    }

    void unixRefusals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("errorCode");
        const QString notWhole = QStringLiteral("Enter a signed whole-number Unix timestamp.");
        // The text is empty as well, so this row also fixes the order of the checks: the operation
        // is refused before the text is looked at.
        QTest::newRow("operation 8, empty text") << "" << 8 << "Unsupported time conversion."
                                                 << "";
        QTest::newRow("operation -1") << "5" << -1 << "Unsupported time conversion."
                                      << "";
        QTest::newRow("empty") << "" << 0 << "Enter a date/time or Unix timestamp."
                               << "";
        QTest::newRow("blank") << " \n\t" << 0 << "Enter a date/time or Unix timestamp."
                               << "";
        QTest::newRow("fraction") << "5.0" << 0 << notWhole << "";
        // These three texts are numbers to a lenient reader. The parser has to refuse them whole,
        // because reading the leading digits would turn 1e9 or 1 700 000 000 into second 1.
        QTest::newRow("exponent") << "1e9" << 1 << notWhole << "";
        QTest::newRow("inner space") << "1 700 000 000" << 1 << notWhole << "";
        QTest::newRow("thousands separator") << "1,700,000,000" << 1 << notWhole << "";
        // One more than the largest signed 64-bit value, 9223372036854775807, so the number itself
        // cannot be held. This failure has its own message and an empty error code, unlike the
        // rows below, whose numbers fit but give no supported date.
        QTest::newRow("past 64 bits") << "9223372036854775808" << 3 << "Unix timestamp is outside the supported range."
                                      << "";
        // The number fits in 64 bits, but times 1000 it is 9223372036854776000, which is 193 more
        // than the largest 64-bit value. Taken as milliseconds the same digits are accepted in
        // unixAccepted_data(), so the operation's unit alone decides here.
        QTest::newRow("seconds out of range")
            << "9223372036854776" << 0 << "Unix timestamp is outside the supported date range."
            << "unix-out-of-range";
        QTest::newRow("smallest milliseconds")
            << "-9223372036854775808" << 3 << "Unix timestamp is outside the supported date range."
            << "unix-out-of-range";
    }

    // A refusal still returns the full set of keys, so a caller can read any of them without first
    // looking at valid. The expected result is an empty text, never a partial one.
    void unixRefusals()
    {
        QFETCH(QString, text);
        QFETCH(int, operation);
        const SecurityResultMap map = convert(text, operation);
        QCOMPARE(map.keys(), BaseKeys);
        QCOMPARE(map.value("valid"), QVariant(false));
        QCOMPARE(map.value("result"), QVariant(QString()));
        // QTEST compares with the column of the given name in the current row, which is why the
        // error columns are not fetched above.
        QTEST(map.value("error").toString(), "error");
        QTEST(map.value("errorCode").toString(), "errorCode");
        QCOMPARE(map.value("suggestedOperation"), QVariant(-1));
        // The locale is resolved and reported even when the conversion is refused, in its BCP 47
        // form and not as it was passed in. locales() relies on this too.
        QCOMPARE(map.value("locale"), QVariant(QLocale(QStringLiteral("en_US")).bcp47Name()));
    }

    void unixAccepted_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("ambiguous");
        QTest::newRow("+5") << "+5" << 1 << "1970-01-01 00:00:05.000 UTC" << true;
        // Covers the blanks around the number as well as the sign: they are trimmed before
        // reading, while a blank inside the number is refused in unixRefusals_data().
        QTest::newRow("-5") << " -5 " << 1 << "1969-12-31 23:59:55.000 UTC" << true;
        // Leading zeros do not switch to octal or to a date reading; the value is plain 5.
        QTest::newRow("0005") << "0005" << 1 << "1970-01-01 00:00:05.000 UTC" << true;
        // Only the milliseconds reading is in range: valid and not ambiguous
        // (date -u -d @9223372036854 writes the same second).
        QTest::newRow("large milliseconds") << "9223372036854776" << 3 << "294247-01-10 04:00:54.776 UTC" << false;
    }

    void unixAccepted()
    {
        QFETCH(QString, text);
        QFETCH(int, operation);
        QFETCH(bool, ambiguous);
        const SecurityResultMap map = convert(text, operation);
        QCOMPARE(map.value("valid"), QVariant(true));
        QTEST(map.value("result").toString(), "result");
        QCOMPARE(map.value("unixUnitAmbiguous").toBool(), ambiguous);
        QCOMPARE(map.value("recommended").toBool(), !ambiguous);
        // With one reading left, the suggestion is the local-time operation of the unit that was
        // asked for: 0 after operations 0 and 1, and 2 after 2 and 3. The large-milliseconds row
        // uses operation 3 and so expects 2.
        QCOMPARE(map.value("suggestedOperation").toInt(), ambiguous ? -1 : (operation < 2 ? 0 : 2));
        // Candidates are listed only when there is a choice to make; a single valid reading gives
        // an empty list, not a list of one.
        QCOMPARE(map.value("candidates").toList().size(), ambiguous ? 2 : 0);
    }

    // Each text carries its own zone, so the expected values are constants that hold under every
    // TZ. Many rows are variations of 2024-01-02 10:00 UTC, which is 1704189600, so a wrong result
    // shows its error as a difference in seconds.
    void dateTimes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("dateOrder");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("detectedFormat");
        QTest::addColumn<QString>("zoneSource");

        QTest::newRow("epoch") << "1970-01-01T00:00:00Z" << 4 << 0 << "0"
                               << "ISO 8601"
                               << "explicit-utc";
        QTest::newRow("last millisecond of 1969") << "1969-12-31T23:59:59.999Z" << 5 << 0 << "-1"
                                                  << "ISO 8601"
                                                  << "explicit-utc";
        // Seconds are rounded down, as `date +%s` counts them.
        QTest::newRow("last millisecond of 1969 in seconds") << "1969-12-31T23:59:59.999z" << 4 << 0 << "-1"
                                                             << "ISO 8601"
                                                             << "explicit-utc";
        QTest::newRow("ISO with offset") << "2024-01-02T10:00:00+05:30" << 6 << 0 << "2024-01-02 04:30:00.000 UTC"
                                         << "ISO 8601"
                                         << "explicit-offset";
        // An offset is subtracted to reach UTC: 10:00 at -01:30 is 11:30 UTC, 5400 seconds after
        // 1704189600.
        QTest::newRow("ISO with compact offset") << "2024-01-02T10:00:00-0130" << 4 << 0 << "1704195000"
                                                 << "ISO 8601"
                                                 << "explicit-offset";
        QTest::newRow("ISO three fraction digits") << "2024-01-02T10:00:00.123Z" << 5 << 0 << "1704189600123"
                                                   << "ISO 8601"
                                                   << "explicit-utc";
        // The forms that formatCurrentTime() writes are recognised under names of their own before
        // the general year-first reading, which would report YYYY-MM-DD for the same text.
        QTest::newRow("generated local form") << "2024-03-05 14:07:09.042 +01:00" << 5 << 0 << "1709644029042"
                                              << "ZOLT Local Date/Time"
                                              << "explicit-offset";
        QTest::newRow("generated local form, seconds") << "2024-03-05 14:07:09 -05:00" << 4 << 0 << "1709665629"
                                                       << "ZOLT Local Date/Time"
                                                       << "explicit-offset";
        QTest::newRow("generated UTC form") << "2024-03-05 13:07:09.042 UTC" << 5 << 0 << "1709644029042"
                                            << "ZOLT UTC Date/Time"
                                            << "explicit-utc";
        // A UTC text whose wall-clock time lies in a local gap still reads.
        QTest::newRow("generated UTC form in a local gap") << "2024-03-31 02:30:00 UTC" << 4 << 0 << "1711852200"
                                                           << "ZOLT UTC Date/Time"
                                                           << "explicit-utc";
        QTest::newRow("separated year first, time and zone") << "2024-01-02 22:00 +0530" << 4 << 0 << "1704213000"
                                                             << "YYYY-MM-DD"
                                                             << "explicit-offset";
        QTest::newRow("dots") << "2024.01.02 10:00 UTC" << 4 << 0 << "1704189600"
                              << "YYYY.MM.DD"
                              << "explicit-utc";
        QTest::newRow("time then Z") << "2024/01/02 10:00Z" << 4 << 0 << "1704189600"
                                     << "YYYY/MM/DD"
                                     << "explicit-utc";
        // The fraction is a decimal part and not a count of milliseconds: .25 is 250 ms, where
        // reading the digits as a number would give 25. The PM moves 10:15:30 to 22:15:30.
        QTest::newRow("PM with fraction") << "2024-01-02 10:15:30.25 PM GMT" << 5 << 0 << "1704233730250"
                                          << "YYYY-MM-DD"
                                          << "explicit-utc";
        // Three things combine: the dotted marker makes 9:05 into 21:05, Rome is at +01:00 in
        // January, and so the instant is 20:05 UTC. A named zone is reported as explicit-zone,
        // apart from a numeric offset.
        QTest::newRow("p.m. and a named zone") << "2024-01-02 9:05 p.m. Europe/Rome" << 4 << 0 << "1704225900"
                                               << "YYYY-MM-DD"
                                               << "explicit-zone";
        // Twelve is the special case of the 12-hour clock: 12:00 AM is 00:00 and, in the next row,
        // 12:30 PM stays 12:30. Adding 12 for PM without this exception would give hour 24.
        QTest::newRow("12 AM") << "2024-01-02 12:00 AM UTC" << 4 << 0 << "1704153600"
                               << "YYYY-MM-DD"
                               << "explicit-utc";
        QTest::newRow("12:30 PM") << "2024-01-02 12:30 PM UTC" << 4 << 0 << "1704198600"
                                  << "YYYY-MM-DD"
                                  << "explicit-utc";
        // Marker and zone may come in either order, so a reader that strips the zone from the end
        // must still find a marker behind it.
        QTest::newRow("zone before marker") << "2024-01-02 10:00 UTC PM" << 4 << 0 << "1704232800"
                                            << "YYYY-MM-DD"
                                            << "explicit-utc";
        // Sixteen hours is the largest offset accepted, in both directions; +16:01 is refused in
        // dateTimeRefusals_data(). Here 10:00 becomes 18:00 UTC on the day before.
        QTest::newRow("offset +16:00") << "2024-01-02 10:00 +16:00" << 4 << 0 << "1704132000"
                                       << "YYYY-MM-DD"
                                       << "explicit-offset";
        QTest::newRow("offset -1600") << "2024-01-02 10:00 UTC-1600" << 4 << 0 << "1704247200"
                                      << "YYYY-MM-DD"
                                      << "explicit-offset";
        // A zero offset behind GMT is still reported as an explicit offset, while a bare GMT or
        // UTC counts as explicit UTC.
        QTest::newRow("offset zero") << "2024-01-02 10:00 GMT+00:00" << 6 << 0 << "2024-01-02 10:00:00.000 UTC"
                                     << "YYYY-MM-DD"
                                     << "explicit-offset";
        QTest::newRow("compact with time") << "20240102 10:00 UTC" << 4 << 0 << "1704189600"
                                           << "YYYYMMDD"
                                           << "explicit-utc";
        QTest::newRow("month first") << "03/04/2024 12:00 UTC" << 4 << 0 << "1709553600"
                                     << "MM/DD/YYYY"
                                     << "explicit-utc";
        // The same text as the row above with day first forced: 3 April instead of 4 March,
        // 2592000 seconds or 30 days later.
        QTest::newRow("forced day first") << "03/04/2024 12:00 UTC" << 4 << 1 << "1712145600"
                                          << "DD/MM/YYYY"
                                          << "explicit-utc";
        // Month first is tried for en_US, but there is no month 13, so the other order is used.
        // The reported format is written with slashes even though the text has dashes; year-first
        // dates keep their own separator in the name.
        QTest::newRow("day first fallback") << "13-04-2024 12:00 UTC" << 4 << 0 << "1713009600"
                                            << "DD/MM/YYYY"
                                            << "explicit-utc";
        QTest::newRow("named zone to UTC")
            << "2024-07-01 12:00 America/Argentina/Buenos_Aires" << 6 << 0 << "2024-07-01 15:00:00.000 UTC"
            << "YYYY-MM-DD"
            << "explicit-zone";
    }

    // Checks the error text before valid, so that a failing row shows the parser's message and not
    // just a false.
    void dateTimes()
    {
        QFETCH(QString, text);
        QFETCH(int, operation);
        QFETCH(int, dateOrder);
        const SecurityResultMap map = convert(text, operation, dateOrder);
        QCOMPARE(map.value("error"), QVariant(QString()));
        QCOMPARE(map.value("valid"), QVariant(true));
        QTEST(map.value("result").toString(), "result");
        QTEST(map.value("detectedFormat").toString(), "detectedFormat");
        QTEST(map.value("zoneSource").toString(), "zoneSource");
        QCOMPARE(map.value("inputKind"), QVariant("dateTime"));
        QCOMPARE(map.value("suggestedOperation"), QVariant(4));
        // The output zone is a property of text results: UTC for operation 6, and an empty string
        // for the numeric operations 4 and 5. The key itself is present in all three cases.
        QCOMPARE(map.value("outputTimeZone").toString(), operation == 6 ? QStringLiteral("UTC") : QString());
        QStringList keys = BaseKeys;
        keys << QStringLiteral("outputTimeZone");
        // The appended key would stand last, while keys() is expected in ascending order, so the
        // list is sorted again before the comparison.
        keys.sort();
        QCOMPARE(map.keys(), keys);
    }

    void dateTimeRefusals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("dateOrder");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("errorCode");
        const QString generic = QStringLiteral("Enter a supported date/time value.");
        const QString precision = QStringLiteral("Fractional seconds may contain at most three digits.");
        QTest::newRow("four fraction digits, ISO")
            << "2024-01-02T10:00:00.1234Z" << 0 << precision << "fractional-precision";
        // Getting the precision message and not the general one shows that the comma was
        // understood as a decimal separator. More than three digits are refused and not rounded,
        // since the result holds milliseconds.
        QTest::newRow("four fraction digits, time part")
            << "2024-01-02 10:00:00,1234" << 0 << precision << "fractional-precision";
        QTest::newRow("hour 24") << "2024-01-02T24:00:00" << 0 << generic << "";
        QTest::newRow("no such date") << "2024-02-30 10:00" << 0 << generic << "";
        // Years need four digits here; this text could otherwise be read in several orders, and
        // the next rows guard the same rule with other separators.
        QTest::newRow("two-digit years") << "10/11/12" << 0 << generic << "";
        QTest::newRow("01/02/24") << "01/02/24" << 0 << generic << "";
        QTest::newRow("1.2.3") << "1.2.3" << 0 << generic << "";
        QTest::newRow("three-digit first field") << "202/01/2024" << 0 << generic << "";
        // The counterpart of the fallback row in dateTimes_data(): an explicitly chosen order is
        // binding, so 13/04 with month first is an error and is not quietly read as 13 April.
        QTest::newRow("forced month first, no month 13") << "13/04/2024" << 2 << generic << "";
        // A date operation does not guess that a bare number is a Unix time stamp; eight digits
        // are read as a compact date, ten are not.
        QTest::newRow("ten digits") << "1700000000" << 0 << generic << "";
        QTest::newRow("compact then T1000") << "20240102T1000" << 0 << generic << "";
        // With a marker the hour runs from 1 to 12, so midnight has to be written as 12:30 AM.
        QTest::newRow("0:30 AM") << "2024-01-02 0:30 AM" << 0 << generic << "";
        QTest::newRow("PM PM") << "2024-01-02 10:00 PM PM" << 0 << generic << "";
        QTest::newRow("two zones") << "2024-01-02 10:00 UTC +01:00" << 0 << generic << "";
        QTest::newRow("offset +16:01") << "2024-01-02 10:00 +16:01" << 0 << generic << "";
        QTest::newRow("offset +05:60") << "2024-01-02 10:00 +05:60" << 0 << generic << "";
        QTest::newRow("unknown zone") << "2024-01-02 10:00 Mars/Olympus" << 0 << generic << "";
        QTest::newRow("word") << "yesterday" << 0 << generic << "";
        // Rome's clocks jump from 02:00 to 03:00 on that day, so 02:30 never shows. The zone is
        // named in the text, which gives the same refusal under each TZ.
        QTest::newRow("spring gap in a named zone") << "2024-03-31 02:30 Europe/Rome" << 0
                                                    << "The selected local time does not exist because of a "
                                                       "daylight-saving transition."
                                                    << "dst-gap";
    }

    void dateTimeRefusals()
    {
        QFETCH(QString, text);
        QFETCH(int, dateOrder);
        // Reading comes before the choice of output, so one bad text has to give the same error
        // for all four date operations. A refused date also lacks the outputTimeZone key, hence
        // the plain key list.
        for (const int operation : {4, 5, 6, 7}) {
            const SecurityResultMap map = convert(text, operation, dateOrder);
            QCOMPARE(map.keys(), BaseKeys);
            QCOMPARE(map.value("valid"), QVariant(false));
            QCOMPARE(map.value("result"), QVariant(QString()));
            QTEST(map.value("error").toString(), "error");
            QTEST(map.value("errorCode").toString(), "errorCode");
        }
    }

    // The wall-clock fields of a text without a zone are read in the system
    // time zone: `date` gives the same instant.
    void assumedLocal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("detectedFormat");
        QTest::addColumn<QString>("wall");
        // A date without a time means midnight at the start of that day in the system zone.
        QTest::newRow("year first") << "2024-01-02"
                                    << "YYYY-MM-DD"
                                    << "2024-01-02 00:00:00";
        QTest::newRow("ISO without zone") << "2024-01-02T10:00:00"
                                          << "ISO 8601"
                                          << "2024-01-02 10:00:00";
        QTest::newRow("ISO time part") << "2024-07-02T10:15:30"
                                       << "ISO 8601"
                                       << "2024-07-02 10:15:30";
        QTest::newRow("compact") << "20240102"
                                 << "YYYYMMDD"
                                 << "2024-01-02 00:00:00";
        QTest::newRow("compact and time") << "20240702 10:00"
                                          << "YYYYMMDD"
                                          << "2024-07-02 10:00:00";
        // The marker takes this out of the ISO form, so it is read as a separated date with a T
        // before the time and reported as YYYY-MM-DD. The expected wall time leaves out the half
        // second, because operation 4 rounds down to whole seconds.
        QTest::newRow("separated T time") << "2024-07-02T10:15:30.5 PM"
                                          << "YYYY-MM-DD"
                                          << "2024-07-02 22:15:30";
        // The long form depends on the default en_US locale of convert(): the names of the weekday
        // and month are English.
        QTest::newRow("locale long date") << "Tuesday, March 5, 2024"
                                          << "Locale long date/time"
                                          << "2024-03-05 00:00:00";
    }

    void assumedLocal()
    {
        QFETCH(QString, text);
        QFETCH(QString, wall);
        const SecurityResultMap map = convert(text, 4);
        QCOMPARE(map.value("error"), QVariant(QString()));
        QTEST(map.value("detectedFormat").toString(), "detectedFormat");
        QCOMPARE(map.value("zoneSource"), QVariant("assumed-local"));
        QCOMPARE(map.value("timeZone").toString(), zoneName());
        // Here `date` parses the wall-clock text itself, with no zone given, so it applies TZ just
        // as the parser should. Its seconds then serve as the reference for the UTC and local
        // texts below.
        const QString expected = QString::fromUtf8(output("date", {"-d", wall, "+%s"}, QByteArray())).trimmed();
        QCOMPARE(map.value("result").toString(), expected);
        // Operation 6 gives its UTC reading, 7 its local one.
        const SecurityResultMap utc = convert(text, 6);
        QCOMPARE(utc.value("outputTimeZone"), QVariant("UTC"));
        // The first 19 characters run from the year to the seconds. Milliseconds are left out
        // because the reference is whole seconds, while one row has a fraction of .5.
        QCOMPARE(utc.value("result").toString().left(19), dateTool(expected.toLongLong(), true).left(19));
        const SecurityResultMap local = convert(text, 7);
        QCOMPARE(local.value("outputTimeZone").toString(), zoneName());
        QCOMPARE(local.value("result").toString().left(19), wall);
        // The last six characters are the offset, such as +02:00. Checking it apart from the wall
        // time catches a result that repeats the input fields but carries the wrong season's
        // offset.
        QCOMPARE(local.value("result").toString().right(6), dateTool(expected.toLongLong(), false).right(6));
    }

    void dateOrder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("dateOrder");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("order");
        QTest::addColumn<bool>("ambiguous");
        QTest::newRow("month-first locale") << "03/04/2024"
                                            << "en_US" << 0 << "2024-03-04"
                                            << "MM/DD/YYYY" << true;
        // Locale names with a dash and with an underscore must lead to the same date order.
        QTest::newRow("dashed locale name") << "03/04/2024"
                                            << "en-US" << 0 << "2024-03-04"
                                            << "MM/DD/YYYY" << true;
        QTest::newRow("day-first locale") << "03/04/2024"
                                          << "en_GB" << 0 << "2024-04-03"
                                          << "DD/MM/YYYY" << true;
        // Forcing an order picks the result but does not clear the ambiguity mark, because the
        // text itself still allows both readings.
        QTest::newRow("forced day first") << "03/04/2024"
                                          << "en_US" << 1 << "2024-04-03"
                                          << "DD/MM/YYYY" << true;
        QTest::newRow("forced month first") << "03.04.2024"
                                            << "de_DE" << 2 << "2024-03-04"
                                            << "MM/DD/YYYY" << true;
        QTest::newRow("falls back to day first") << "13/04/2024"
                                                 << "en_US" << 0 << "2024-04-13"
                                                 << "DD/MM/YYYY" << false;
        // Both orders give 12 December, so there is nothing to choose and no ambiguity is
        // reported, although both readings are valid.
        QTest::newRow("both readings the same") << "12/12/2024"
                                                << "en_US" << 0 << "2024-12-12"
                                                << "MM/DD/YYYY" << false;
    }

    void dateOrder()
    {
        QFETCH(QString, text);
        QFETCH(QString, locale);
        QFETCH(int, dateOrder);
        QFETCH(QString, date);
        QFETCH(bool, ambiguous);
        // Noon with an explicit UTC zone keeps the system zone and its transitions out of the
        // test, so the expected date depends on the order alone.
        const SecurityResultMap map = convert(text + QStringLiteral(" 12:00 UTC"), 6, dateOrder, locale);
        QCOMPARE(map.value("error"), QVariant(QString()));
        QCOMPARE(map.value("result").toString(), date + QStringLiteral(" 12:00:00.000 UTC"));
        QTEST(map.value("dateOrder").toString(), "order");
        QCOMPARE(map.value("detectedFormat"), map.value("dateOrder"));
        QCOMPARE(map.value("localeRelevant"), QVariant(true));
        QCOMPARE(map.value("dateOrderAmbiguous").toBool(), ambiguous);
        QCOMPARE(map.value("ambiguityKinds").toStringList(), ambiguous ? QStringList{"date-order"} : QStringList());
        QCOMPARE(map.value("recommended").toBool(), !ambiguous);
        // The alternatives name day first and then month first, whichever was chosen, so one text
        // serves all the ambiguous rows; those are the ones that begin with 03.
        QCOMPARE(map.value("alternatives").toString(), ambiguous && text.startsWith("03")
                                                           ? QStringLiteral("DD/MM = 2024-04-03; MM/DD = 2024-03-04")
                                                           : QString());
        // QString::replace changes the fetched copy in place, so this has to come after the call
        // that passes the locale as the row spelled it.
        QCOMPARE(map.value("locale").toString(), QLocale(locale.replace('-', '_')).bcp47Name());
    }

    // 27 October 2024, 02:30 in Rome happens twice: the earlier instant and both
    // candidates (in the system zone when it is Rome, else named in the text).
    void autumnFold()
    {
        // Under Rome's own zone the text goes without a name and tests the assumed-local path;
        // under the other zones it names Rome and tests the explicit-zone path. The instants must
        // be the same either way.
        const bool rome = zoneName() == QLatin1String("Europe/Rome");
        const QString text = QStringLiteral("2024-10-27 02:30") + (rome ? QString() : QStringLiteral(" Europe/Rome"));
        const SecurityResultMap map = convert(text, 4);
        QCOMPARE(map.value("valid"), QVariant(true));
        // 02:30 at +02:00 is 00:30 UTC, or 1729989000; at +01:00 it is 01:30 UTC, 3600 seconds
        // later. The earlier one is the result, and the other is offered as a candidate.
        QCOMPARE(map.value("result"), QVariant("1729989000"));
        QCOMPARE(map.value("zoneSource").toString(),
                 rome ? QStringLiteral("assumed-local") : QStringLiteral("explicit-zone"));
        QCOMPARE(map.value("timeZone"), QVariant("Europe/Rome"));
        QCOMPARE(map.value("interpretation"), QVariant("2024-10-27 02:30:00.000 +02:00"));
        QCOMPARE(map.value("timeTransitionAmbiguous"), QVariant(true));
        QCOMPARE(map.value("ambiguous"), QVariant(true));
        QCOMPARE(map.value("recommended"), QVariant(false));
        QCOMPARE(map.value("ambiguityKinds").toStringList(), QStringList{"dst-fold"});
        QCOMPARE(map.value("alternatives").toString(),
                 QStringLiteral("Before daylight-saving transition = 1729989000000 ms; "
                                "After daylight-saving transition = 1729992600000 ms"));
        const QVariantList candidates = map.value("candidates").toList();
        QCOMPARE(candidates.size(), 2);
        // Fold candidates carry a choice where the Unix-unit candidates carry an input kind and an
        // operation. The whole map is compared, so an added or missing field fails the test.
        QCOMPARE(candidates.at(0).toMap(), (QVariantMap{{"kind", "dst-fold"},
                                                        {"choice", "before-transition"},
                                                        {"label", "Before daylight-saving transition"},
                                                        {"interpretation", "2024-10-27 02:30:00.000 +02:00"},
                                                        {"epochSeconds", "1729989000"},
                                                        {"epochMilliseconds", "1729989000000"}}));
        QCOMPARE(candidates.at(1).toMap(), (QVariantMap{{"kind", "dst-fold"},
                                                        {"choice", "after-transition"},
                                                        {"label", "After daylight-saving transition"},
                                                        {"interpretation", "2024-10-27 02:30:00.000 +01:00"},
                                                        {"epochSeconds", "1729992600"},
                                                        {"epochMilliseconds", "1729992600000"}}));
    }

    // Complements the named-zone row of dateTimeRefusals_data(): when TZ is Rome, the gap has to
    // be found through the system zone as well.
    void springGap()
    {
        const bool rome = zoneName() == QLatin1String("Europe/Rome");
        const SecurityResultMap map =
            convert(QStringLiteral("2024-03-31 02:30") + (rome ? QString() : QStringLiteral(" Europe/Rome")), 4);
        QCOMPARE(map.value("valid"), QVariant(false));
        QCOMPARE(map.value("errorCode"), QVariant("dst-gap"));
    }

    // A year-last date that is ambiguous and in a fold: both kinds, the date
    // order text first.
    void dateOrderAndFold()
    {
        // The fold is looked for in the reading that was chosen: month first gives 3 November,
        // when New York repeats the hour from 01:00. The day-first reading, 11 March, has no fold
        // and appears only among the date-order alternatives.
        const SecurityResultMap map = convert(QStringLiteral("11/03/2024 01:30 America/New_York"), 5);
        QCOMPARE(map.value("valid"), QVariant(true));
        QCOMPARE(map.value("ambiguityKinds").toStringList(), (QStringList{"date-order", "dst-fold"}));
        QCOMPARE(map.value("alternatives").toString(),
                 QStringLiteral("DD/MM = 2024-03-11; MM/DD = 2024-11-03; "
                                "Before daylight-saving transition = 1730611800000 ms; "
                                "After daylight-saving transition = 1730615400000 ms"));
        // The earlier instant wins here too: 01:30 at -04:00 is 05:30 UTC, one hour before the
        // second candidate.
        QCOMPARE(map.value("result"), QVariant("1730611800000"));
    }

    // For every half hour of 2024 in the system zone, the fold and gap
    // decisions and the instants equal those of Python's zoneinfo.
    void everyHalfHourOf2024()
    {
        bool ran = false;
        // The script steps through wall-clock times, so hours that do not exist are visited too.
        // It takes the instants for fold 0 and 1, drops duplicates, and keeps those that show the
        // same wall time when converted back: none is a gap, two a fold. In Rome's gap, 02:30
        // comes back as 03:30 and 01:30, so neither stays. Sorting puts the earlier instant first,
        // the order the parser's candidates are compared in.
        const QByteArray expected =
            runPython(QStringLiteral("import datetime, os, zoneinfo\n"
                                     "zone = zoneinfo.ZoneInfo(os.environ['TZ'])\n"
                                     "start = datetime.datetime(2024, 1, 1)\n"
                                     "def ms(d): return int(round(d.timestamp() * 1000))\n"
                                     "def shows(t, naive): return datetime.datetime.fromtimestamp(t / 1000, "
                                     "zone).replace(tzinfo=None) == naive\n"
                                     "for i in range(366 * 48):\n"
                                     "    naive = start + datetime.timedelta(minutes=30 * i)\n"
                                     "    t = sorted({ms(naive.replace(tzinfo=zone, fold=f)) for f in (0, 1)})\n"
                                     "    real = [x for x in t if shows(x, naive)]\n"
                                     "    kind = 'gap' if not real else ('fold' if len(real) == 2 else 'unique')\n"
                                     "    print(naive.strftime('%Y-%m-%d %H:%M'), kind, *real)\n"),
                      {}, &ran);
        QVERIFY(ran);
        const QList<QByteArray> lines = expected.trimmed().split('\n');
        // 2024 is a leap year, which makes 17568 half hours. A script that stopped early would
        // otherwise pass with fewer comparisons.
        QCOMPARE(lines.size(), 366 * 48);
        int folds = 0;
        int gaps = 0;
        QStringList differences;
        for (const QByteArray& line : lines) {
            const QStringList words = QString::fromUtf8(line).split(QLatin1Char(' '));
            const QString text = words.at(0) + QLatin1Char(' ') + words.at(1);
            const QString kind = words.at(2);
            const SecurityResultMap map = convert(text, 5);
            QString ours;
            // The map is turned into the words the script prints: gap, fold with two instants, or
            // unique with one. Any other refusal ends up in the last branch with an empty result
            // and so shows as a difference.
            if (map.value("errorCode") == QLatin1String("dst-gap")) {
                ours = QStringLiteral("gap");
            } else if (map.value("timeTransitionAmbiguous").toBool()) {
                const QVariantList candidates = map.value("candidates").toList();
                ours = QStringLiteral("fold ") + candidates.value(0).toMap().value("epochMilliseconds").toString() +
                       QLatin1Char(' ') + candidates.value(1).toMap().value("epochMilliseconds").toString();
                // The candidates could match while the result picked the later one, so the text is
                // spoiled on purpose to make the comparison below fail.
                if (map.value("result") != candidates.value(0).toMap().value("epochMilliseconds"))
                    ours += QStringLiteral(" (not the earlier)");
            } else {
                ours = QStringLiteral("unique ") + map.value("result").toString();
            }
            const QString theirs = words.mid(2).join(QLatin1Char(' '));
            // Differences are collected and not checked one at a time, so that a failure can show
            // the pattern of the first ten in a single message.
            if (ours != theirs)
                differences << text + QStringLiteral(": ") + ours + QStringLiteral(" / ") + theirs;
            folds += kind == QLatin1String("fold") ? 1 : 0;
            gaps += kind == QLatin1String("gap") ? 1 : 0;
        }
        QVERIFY2(differences.isEmpty(), qPrintable(differences.mid(0, 10).join(QLatin1Char('\n'))));
        // Each of the three zones has daylight-saving time in 2024.
        QVERIFY(folds > 0);
        // Without these counts, a zone that keeps one offset all year would pass while testing
        // neither decision.
        QVERIFY(gaps > 0);
    }

    void currentTimeFormats_data()
    {
        QTest::addColumn<int>("format");
        // Formats 3 and 4 are left out because they write bare Unix numbers, which operation 4
        // does not read as dates; currentTimeTexts() checks their text.
        for (const int format : {0, 1, 2, 5, 6, 7})
            QTest::addRow("format %d", format) << format;
    }

    // What the system writes it reads back to the same second, summer and
    // winter; the facade writes the current time.
    void currentTimeFormats()
    {
        QFETCH(int, format);
        // One instant in March, one in July with .999 that must not round up to the next second,
        // and one before the epoch.
        for (const qint64 milliseconds : {qint64(1709644029042), qint64(1720000000999), qint64(-86400001)}) {
            const QDateTime instant = QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC);
            const QString text = SecurityTimeParser::formatCurrentTime(instant, format);
            const SecurityResultMap back = convert(text, 4);
            QCOMPARE(back.value("error"), QVariant(QString()));
            // Division must round down, also below zero: -86400001 ms is -86400.001 seconds and
            // belongs to second -86401, where integer division would give -86400.
            QCOMPARE(back.value("result").toLongLong(), qint64(std::floor(milliseconds / 1000.0)));
            if (format == 0 || format == 5)
                QCOMPARE(back.value("detectedFormat"), QVariant("ZOLT Local Date/Time"));
            if (format == 1 || format == 6)
                QCOMPARE(back.value("detectedFormat"), QVariant("ZOLT UTC Date/Time"));
            if (format == 2 || format == 7)
                QCOMPARE(back.value("detectedFormat"), QVariant("ISO 8601"));
        }
        SecurityTools tools;
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        const QString now = tools.securityCurrentTime(format);
        const qint64 after = QDateTime::currentSecsSinceEpoch();
        const qint64 read = convert(now, 4).value("result").toLongLong();
        // The clock moves on while the test runs, so the time read back is checked against the
        // seconds taken before and after the call. A text that cannot be read gives 0 and fails as
        // well.
        QVERIFY2(read >= before && read <= after, qPrintable(now));
    }

    void currentTimeTexts()
    {
        const QDateTime instant = QDateTime::fromMSecsSinceEpoch(1709644029042, Qt::UTC);
        const QString local = dateTool(1709644029, false, QStringLiteral("042"));
        QCOMPARE(SecurityTimeParser::formatCurrentTime(instant, 0), local);
        QCOMPARE(SecurityTimeParser::formatCurrentTime(instant, 1), QStringLiteral("2024-03-05 13:07:09.042 UTC"));
        QCOMPARE(SecurityTimeParser::formatCurrentTime(instant, 2), QStringLiteral("2024-03-05T13:07:09.042Z"));
        QCOMPARE(SecurityTimeParser::formatCurrentTime(instant, 3), QStringLiteral("1709644029"));
        QCOMPARE(SecurityTimeParser::formatCurrentTime(instant, 4), QStringLiteral("1709644029042"));
        // The local text without milliseconds is put together from its first 19 characters and the
        // last seven, which include the blank before the offset.
        QCOMPARE(SecurityTimeParser::formatCurrentTime(instant, 5), local.left(19) + local.right(7));
        QCOMPARE(SecurityTimeParser::formatCurrentTime(instant, 6), QStringLiteral("2024-03-05 13:07:09 UTC"));
        // The ISO form is built from the same text: date, T, the 12 characters of the time with
        // milliseconds, and the offset without its blank. Under Rome's zone that is
        // 2024-03-05T14:07:09.042+01:00.
        QCOMPARE(SecurityTimeParser::formatCurrentTime(instant, 7),
                 local.left(10) + QLatin1Char('T') + local.mid(11, 12) + local.right(6));
        // An unknown format number on either side of 0 to 7 and an invalid time both give an empty
        // text.
        QCOMPARE(SecurityTimeParser::formatCurrentTime(instant, 8), QString());
        QCOMPARE(SecurityTimeParser::formatCurrentTime(instant, -1), QString());
        QCOMPARE(SecurityTimeParser::formatCurrentTime(QDateTime(), 1), QString());
    }

    void locales_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("name");
        QTest::newRow("Qt name") << "it_IT"
                                 << "it";
        // Blanks around the name are trimmed, and the region is dropped in the short BCP 47 name
        // because Brazil is the default region for Portuguese. In the next row GB stays, as plain
        // en stands for the United States.
        QTest::newRow("BCP 47 name") << " pt-BR "
                                     << "pt";
        QTest::newRow("region only differs") << "en-GB"
                                             << "en-GB";
        QTest::newRow("C") << "c" << QLocale::c().bcp47Name();
    }

    void locales()
    {
        QFETCH(QString, locale);
        QFETCH(QString, name);
        // The text x is no date, so the conversion is refused; the row is about the locale, which
        // is reported all the same.
        const SecurityResultMap map = SecurityTimeParser::transform(QStringLiteral("x"), 4, locale, 0);
        QCOMPARE(map.value("locale").toString(), QLocale(locale.trimmed().replace('-', '_')).bcp47Name());
        QTEST(map.value("locale").toString(), "name");
        // An unknown name reads in the system locale.
        QCOMPARE(SecurityTimeParser::transform(QStringLiteral("x"), 4, QStringLiteral("zz_QQ"), 0).value("locale"),
                 QVariant(QLocale::system().bcp47Name()));
    }
};

// Starts the tests with a core application and no GUI, so no display is needed. The moc file is
// included at the end because the Q_OBJECT class is defined in this source file and its generated
// code needs the full definition.
QTEST_GUILESS_MAIN(TestSecurityTime)

#include "tst_securitytime.moc"
