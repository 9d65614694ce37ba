// Text forms of time and the display time zone.

#include "core/records/SystemVars.h"
#include "core/records/TimeStamp.h"

#include <QScopeGuard>
#include <QTest>
#include <QTimeZone>

// windowForms_data() stores these two enums in test columns and QFETCH reads them back through
// QVariant, which works only for types known to the metatype system. The declaration has to stand
// at file scope, ahead of the class whose functions use the columns.
Q_DECLARE_METATYPE(TimeStamp::MomentForm)
Q_DECLARE_METATYPE(TimeStamp::MomentZone)

class TestTimeStamp : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the first test, so the shared instance has been asked for
    // before any test depends on it. windowForms() later changes the locale of this same object.
    void initTestCase() { SystemVars::GetInstance(); }
    // Runs after each test and after each data row. The display zone belongs to TimeStamp as a
    // whole and not to an object, so a row that sets Asia/Tokyo would otherwise decide what the
    // next row shows.
    void cleanup() { TimeStamp::SetDisplayTimeZone("UTC"); }

    // The identifier form reads back to the same UTC instant, whatever the machine's zone.
    void identifierRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("machineZone");
        QTest::newRow("UTC machine") << QByteArray("UTC");
        QTest::newRow("Rome machine") << QByteArray("Europe/Rome");
        QTest::newRow("New York machine, DST gap day") << QByteArray("America/New_York");
    }

    void identifierRoundTrip()
    {
        QFETCH(QByteArray, machineZone);
        // TZ is state of the whole process. Its value is kept here and put back at the end,
        // because displayZone() later asks Qt for the system zone.
        const QByteArray previous = qgetenv("TZ");
        qputenv("TZ", machineZone);
        const QDateTime instant(QDate(2024, 1, 31), QTime(23, 59, 59, 123), Qt::UTC);
        const QString id = TimeStamp::ForFileName("E-", instant.toString(TimeStamp::_format));
        // Prefix, 8 date digits, a hyphen, then hours, minutes, seconds and milliseconds without a
        // break: 23:59:59.123 becomes 235959123.
        QCOMPARE(id, "E-20240131-235959123UTC");
        // Two QDateTime values are equal when they name the same instant. A reader that took the
        // digits as local time on the Rome machine would give 22:59:59.123 UTC and fail here.
        QCOMPARE(TimeStamp::FromFileName("E-", id), instant);
        QVERIFY(TimeStamp::IsIdentifier("E-", id));
        // 02:30 local does not exist in New York on 2024-03-10; as UTC it is fine.
        const QDateTime gap(QDate(2024, 3, 10), QTime(2, 30), Qt::UTC);
        QCOMPARE(TimeStamp::FromRawUTC("20240310-023000000"), gap);
        qputenv("TZ", previous);
    }

    void rawForm()
    {
        const QString raw = TimeStamp::RawUTC();
        // 8 digits of date, the hyphen, 6 of time and 3 of milliseconds make 18.
        QCOMPARE(raw.size(), 18);
        QVERIFY(TimeStamp::FromRawUTC(raw).isValid());
        QCOMPARE(TimeStamp::FromRawUTC(raw).timeSpec(), Qt::UTC);
        const QString id = TimeStamp::ForFileName("A-");
        QVERIFY2(TimeStamp::IsIdentifier("A-", id), qPrintable(id));
        // The prefix adds 2 characters and the ending UTC adds 3 to the 18 of the raw form.
        QCOMPARE(id.size(), 23);
    }

    void unreadable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("month 13") << "20241301-000000000";
        // 17 characters: the milliseconds have two digits where the form wants three. The row
        // below has the right length and fails on its separator alone.
        QTest::newRow("short") << "20240131-23595912";
        QTest::newRow("no hyphen") << "20240131 235959123";
    }

    void unreadable()
    {
        QFETCH(QString, text);
        QVERIFY(!TimeStamp::FromRawUTC(text).isValid());
        // Between a right prefix and a right ending the bad digits must still be found, so
        // checking only the two ends of an identifier is not enough.
        QVERIFY(!TimeStamp::IsIdentifier("A-", "A-" + text + "UTC"));
        // An invalid moment leaves the time part empty, but the zone asked for is still added with
        // its leading space. ForWindow() differs: windowForms() expects an empty text from it.
        QCOMPARE(TimeStamp::ForGUIUTC(TimeStamp::FromRawUTC(text), true), " UTC");
    }

    void identifierForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("acquisition id") << "A-20221029-152129692UTC" << true;
        // Well formed, but with the prefix C- where the test asks for A-.
        QTest::newRow("case id") << "C-20221029-152129692UTC" << false;
        QTest::newRow("empty") << "" << false;
        // The whole text has to match: a right identifier with more text behind it is refused.
        QTest::newRow("path") << "A-20221029-152129692UTC/.." << false;
        QTest::newRow("lower-case utc") << "A-20221029-152129692utc" << false;
    }

    void identifierForm()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(TimeStamp::IsIdentifier("A-", text), valid);
    }

    void guiForms()
    {
        // Rome is two hours ahead of UTC in July, so 12:00:00.005 there is 10:00:00.005 UTC.
        // ForGUI() and ForGUIShort() write the clock reading that the value carries; ForGUIUTC()
        // converts first, and its flag only decides whether the zone is named.
        const QDateTime rome(QDate(2024, 7, 1), QTime(12, 0, 0, 5), QTimeZone("Europe/Rome"));
        QCOMPARE(TimeStamp::ForGUI(rome), "2024-07-01 12:00:00.005"); // wall clock, no zone
        QCOMPARE(TimeStamp::ForGUIShort(rome), "01/07/24 12:00");
        QCOMPARE(TimeStamp::ForGUIUTC(rome, true), "2024-07-01 10:00:00.005 UTC");
        QCOMPARE(TimeStamp::ForGUIUTC(rome, false), "2024-07-01 10:00:00.005");
    }

    void displayZone_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("displayed"); // ForGUIDisplay of 2024-07-01 10:00 UTC with the zone
        QTest::newRow("UTC") << "UTC"
                             << "UTC"
                             << "2024-07-01 10:00:00.000 UTC";
        // The word is recognised without regard to case or outer spaces. The last column stays
        // empty because the text depends on the machine; displayZone() works it out when it runs.
        QTest::newRow("system, capitals, spaces") << "  SYSTEM "
                                                  << "system"
                                                  << "";
        // Tokyo is nine hours ahead, so 10:00 UTC shows as 19:00.
        QTest::newRow("IANA id between spaces") << " Asia/Tokyo "
                                                << "Asia/Tokyo"
                                                << "2024-07-01 19:00:00.000 Asia/Tokyo";
        // An id that names no zone falls back to UTC, and the stored id changes with it. A blank
        // setting ends the same way.
        QTest::newRow("unknown id") << "Mars/Olympus"
                                    << "UTC"
                                    << "2024-07-01 10:00:00.000 UTC";
        QTest::newRow("blank") << "   "
                               << "UTC"
                               << "2024-07-01 10:00:00.000 UTC";
    }

    void displayZone()
    {
        QFETCH(QString, setting);
        QFETCH(QString, stored);
        QFETCH(QString, displayed);
        TimeStamp::SetDisplayTimeZone(setting);
        QCOMPARE(TimeStamp::DisplayTimeZoneId(), stored);
        const QDateTime instant(QDate(2024, 7, 1), QTime(10, 0), Qt::UTC);
        if (stored == "system") {
            const QString systemId = QString::fromUtf8(QTimeZone::systemTimeZone().id());
            QCOMPARE(TimeStamp::DisplayTimeZoneName(), "System (" + systemId + ")");
            QCOMPARE(TimeStamp::ForGUIDisplay(instant, true),
                     TimeStamp::ForGUI(instant.toTimeZone(QTimeZone::systemTimeZone())) + " System (" + systemId + ")");
        } else {
            QCOMPARE(TimeStamp::ForGUIDisplay(instant, true), displayed);
        }
    }

    // Every window writes a moment in one pattern whatever the interface
    // language (Latin digits, no month names), converted to its zone across
    // the day's end, the zone named once after it.
    void windowForms_data()
    {
        using Form = TimeStamp::MomentForm;
        using Zone = TimeStamp::MomentZone;
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("displayZone");
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<Form>("form");
        QTest::addColumn<Zone>("zone");
        QTest::addColumn<QString>("shown");
        // One moment lies just before midnight and one shortly after, so that a zone can move
        // either into another day and year. Berlin, one hour ahead, turns 23:59:59.836 into
        // 00:59:59.836 of 1 January; New York, five hours behind, turns 02:19:10.005 into
        // 21:19:10.005 of 31 December.
        const QDateTime lastSecond(QDate(2026, 12, 31), QTime(23, 59, 59, 836), QTimeZone::utc());
        const QDateTime afterMidnight(QDate(2027, 1, 1), QTime(2, 19, 10, 5), QTimeZone::utc());
        QTest::newRow("en, whole") << "en"
                                   << "UTC" << lastSecond << Form::Whole << Zone::Display
                                   << "2026-12-31 23:59:59.836 UTC";
        QTest::newRow("de, into the next day")
            << "de"
            << "Europe/Berlin" << lastSecond << Form::Whole << Zone::Display << "2027-01-01 00:59:59.836 Europe/Berlin";
        QTest::newRow("ar, back to the day before") << "ar"
                                                    << "America/New_York" << afterMidnight << Form::Whole
                                                    << Zone::Display << "2026-12-31 21:19:10.005 America/New_York";
        // The shorter forms cut and do not round: 59.836 seconds show as 59.
        QTest::newRow("ar, to the second")
            << "ar"
            << "Asia/Tokyo" << lastSecond << Form::Seconds << Zone::Display << "2027-01-01 08:59:59 Asia/Tokyo";
        // The form to the minute names no zone, even though the row asks for the display zone.
        QTest::newRow("de, to the minute, no zone")
            << "de"
            << "Europe/Berlin" << lastSecond << Form::Minutes << Zone::Display << "2027-01-01 00:59";
        QTest::newRow("ar, time of day") << "ar"
                                         << "UTC" << lastSecond << Form::Time << Zone::Display << "23:59:59 UTC";
        QTest::newRow("en, time of day with milliseconds")
            << "en"
            << "UTC" << afterMidnight << Form::TimeWithMilliseconds << Zone::Display << "02:19:10.005 UTC";
        QTest::newRow("de, kept in UTC whatever the display zone")
            << "de"
            << "Asia/Tokyo" << lastSecond << Form::Whole << Zone::UTC << "2026-12-31 23:59:59.836 UTC";
        // Etc/UTC is a zone id of its own, yet the label comes out as plain UTC.
        QTest::newRow("en, UTC by another name")
            << "en"
            << "Etc/UTC" << lastSecond << Form::Seconds << Zone::Display << "2026-12-31 23:59:59 UTC";
        // 00:30 in Rome in winter is 23:30 UTC of the day before. The zone a moment carries does
        // not show; only the zone asked for does.
        QTest::newRow("ar, a moment of another zone")
            << "ar"
            << "UTC" << QDateTime(QDate(2027, 1, 1), QTime(0, 30), QTimeZone("Europe/Rome")) << Form::Whole
            << Zone::Display << "2026-12-31 23:30:00.000 UTC";
        QTest::newRow("de, invalid") << "de"
                                     << "UTC" << QDateTime() << Form::Whole << Zone::Display << "";
        QTest::newRow("ar, invalid to the minute") << "ar"
                                                   << "UTC" << QDateTime() << Form::Minutes << Zone::UTC << "";
    }

    void windowForms()
    {
        QFETCH(QString, language);
        QFETCH(QString, displayZone);
        QFETCH(QDateTime, moment);
        QFETCH(TimeStamp::MomentForm, form);
        QFETCH(TimeStamp::MomentZone, zone);
        QFETCH(QString, shown);
        SystemVars* vars = SystemVars::GetInstance();
        const QLocale before = vars->locale;
        // QCOMPARE leaves the function when it fails, so the locale is put back by a guard and not
        // by a last statement. The display zone needs no guard, since cleanup() resets it.
        const auto restore = qScopeGuard([vars, before] { vars->locale = before; });
        vars->setLocale(language);
        TimeStamp::SetDisplayTimeZone(displayZone);
        QCOMPARE(TimeStamp::ForWindow(moment, form, zone), shown);
    }

    // A narrow cell's forms: to the second with the zone, then to the minute.
    void shorterWindowForms()
    {
        TimeStamp::SetDisplayTimeZone("Asia/Tokyo");
        const QDateTime moment(QDate(2026, 12, 31), QTime(23, 59, 59, 836), QTimeZone::utc());
        QCOMPARE(TimeStamp::ShorterForWindow(moment),
                 QStringList({"2027-01-01 08:59:59 Asia/Tokyo", "2027-01-01 08:59"}));
        QCOMPARE(TimeStamp::ShorterForWindow(moment, TimeStamp::MomentZone::UTC),
                 QStringList({"2026-12-31 23:59:59 UTC", "2026-12-31 23:59"}));
        QVERIFY(TimeStamp::ShorterForWindow(QDateTime()).isEmpty());
    }

    // The stored form of a moment reads back as the same instant.
    void storedForm()
    {
        // Rome is one hour ahead in January: 00:30:00.007 there is stored as 23:30:00.007Z of the
        // day before, and reading that back gives an equal instant although the zone differs.
        const QDateTime rome(QDate(2027, 1, 1), QTime(0, 30, 0, 7), QTimeZone("Europe/Rome"));
        QCOMPARE(TimeStamp::ForStored(rome), "2026-12-31T23:30:00.007Z");
        QCOMPARE(TimeStamp::FromStored(TimeStamp::ForStored(rome)), rome);
        QCOMPARE(TimeStamp::ForStored(QDateTime()), QString());
    }

    void durations_data()
    {
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << qint64(0) << "00:00:00";
        // 5025999 ms hold 5025 whole seconds, which are 3600 + 23 * 60 + 45; the remaining 999 ms
        // are dropped.
        QTest::newRow("1h 23m 45.999s") << qint64(5025999) << "01:23:45";
        // Hours are not wrapped at a day: 90000000 ms are 25 hours and show as 25.
        QTest::newRow("25 hours") << qint64(90000000) << "25:00:00";
        QTest::newRow("negative") << qint64(-5000) << "00:00:-5";
    }

    void durations()
    {
        QFETCH(qint64, milliseconds);
        QFETCH(QString, expected);
        QCOMPARE(TimeStamp::formatMilliseconds(milliseconds), expected);
    }

    void durationText() { QCOMPARE(TimeStamp::DurationForGUI(QTime(1, 2, 3)), "1 hours and 2 minutes and 3 seconds"); }
};

// Nothing here draws, so an application object without a GUI is enough. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestTimeStamp)
#include "tst_timestamp.moc"
