// Display time zone choices: the two fixed choices first, one per geographic zone
// with its standard offset (checked against Python's zoneinfo at the same
// instant), ordered by offset and name, and the selected zone added when no
// regional choice carries it.

#include "manager/settings/DisplayTimeZoneOptions.h"

#include <QProcess>
#include <QTest>
#include <QTimeZone>

// Tests DisplayTimeZoneOptions with fixed instants in 2026, so daylight saving doesn't depend on
// the day of the run. The helper functions are compared with literal texts, the regional offsets
// with a Python process, and the complete list with its ordering rules. A slot ending in _data
// fills a table, and Qt Test runs the slot of the same name once per row. The machine still
// matters: its system zone, locale and time zone data feed the expected values.
class TestDisplayTimeZones : public QObject
{
    Q_OBJECT

    static QVariantList list(const QDateTime& now, const QString& selected)
    {
        // Both labels reappear inside expected texts, such as "System time (" and "Coordinated
        // Universal Time -05:00", so a change here must be repeated there.
        return DisplayTimeZoneOptions::available(now, "System time", selected, "Coordinated Universal Time");
    }

private slots:
    void utcOffset_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "UTC+00:00";
        QTest::newRow("india") << 19800 << "UTC+05:30";
        // 12600 seconds are 3 hours 30 minutes; the sign belongs to the whole offset and is
        // printed once, not again on the minutes.
        QTest::newRow("newfoundland") << -12600 << "UTC-03:30";
        // Seconds appear only when they aren't zero: 3601 is one hour and one second.
        QTest::newRow("seconds") << 3601 << "UTC+01:00:01";
        // The hour part is 0 here, so the minus sign can't be taken from it.
        QTest::newRow("minus one second") << -1 << "UTC-00:00:01";
        QTest::newRow("fourteen hours") << 50400 << "UTC+14:00";
    }

    void utcOffset()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(DisplayTimeZoneOptions::utcOffset(seconds), text);
    }

    void locationName_data()
    {
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("rome") << QByteArray("Europe/Rome") << "Rome";
        // The area is dropped, the remaining slash becomes a comma and a space, and underscores
        // become spaces.
        QTest::newRow("nested") << QByteArray("America/Argentina/Buenos_Aires") << "Argentina, Buenos Aires";
        QTest::newRow("area only") << QByteArray("Europe") << "";
        // This id and the next have a part after the slash and still give no name, so the area
        // decides as well as the shape of the id.
        QTest::newRow("etc") << QByteArray("Etc/GMT+5") << "";
        QTest::newRow("legacy") << QByteArray("US/Eastern") << "";
    }

    void locationName()
    {
        QFETCH(QByteArray, id);
        QFETCH(QString, name);
        QCOMPARE(DisplayTimeZoneOptions::locationName(id), name);
    }

    // Every regional offset is the zone's standard offset at that instant.
    void regionalOffsetsMatchZoneinfo()
    {
        // Summer time in the two hemispheres falls on opposite sides of the year, so an offset
        // that wrongly included it would show at one of these instants.
        for (const QDateTime& now : {QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC),
                                     QDateTime(QDate(2026, 7, 15), QTime(12, 0), Qt::UTC)}) {
            const QVariantList options = DisplayTimeZoneOptions::regionalOptions(now);
            // Without this an empty list would pass, because the comparisons below would have
            // nothing to compare.
            QVERIFY(options.size() > 300);
            QStringList ids;
            for (const QVariant& option : options)
                ids.append(option.toMap().value("id").toString());

            QProcess python;
            // The script takes the instant as its argument and the ids on standard input, and
            // prints "id seconds" lines. For Europe/Rome on 15 July it steps outwards to 25
            // October, 102 days ahead, and prints 3600 rather than the summer 7200.
            python.start(
                "/usr/bin/python3",
                {"-c",
                 // zoneinfo's dst() is a guess for some zones: the standard
                 // offset is the offset of the nearest moment without
                 // daylight saving time.
                 "import sys, datetime, zoneinfo\n"
                 "now = datetime.datetime.fromtimestamp(int(sys.argv[1]), datetime.timezone.utc)\n"
                 "for name in sys.stdin.read().split():\n"
                 "    zone = zoneinfo.ZoneInfo(name)\n"
                 "    for days in range(0, 367):\n"
                 "        moments = [(now + datetime.timedelta(days=d)).astimezone(zone) for d in (-days, days)]\n"
                 "        plain = [m for m in moments if not m.dst()]\n"
                 "        if plain:\n"
                 "            print(name, int(plain[0].utcoffset().total_seconds()))\n"
                 "            break\n",
                 QString::number(now.toSecsSinceEpoch())});
            python.write(ids.join('\n').toUtf8());
            // The script reads until end of input, so it would never finish while this channel
            // stayed open.
            python.closeWriteChannel();
            QVERIFY(python.waitForFinished(60000));
            // An id that zoneinfo doesn't know raises an exception in the script and ends it with
            // a non-zero code.
            QCOMPARE(python.exitCode(), 0);
            QHash<QString, int> expected;
            for (const QByteArray& line : python.readAllStandardOutput().split('\n')) {
                const QList<QByteArray> parts = line.split(' ');
                // The last newline leaves an empty piece after the split, which has one part and
                // is skipped.
                if (parts.size() == 2)
                    expected.insert(QString::fromUtf8(parts.at(0)), parts.at(1).toInt());
            }
            // A missing id would read as offset 0 from the hash below, and a repeated id would
            // collapse into one entry; equal sizes rule out both.
            QCOMPARE(expected.size(), ids.size());
            for (const QVariant& option : options) {
                const QVariantMap map = option.toMap();
                const QString id = map.value("id").toString();
                QVERIFY2(map.value("offsetSeconds").toInt() == expected.value(id),
                         qPrintable(id + " " + map.value("name").toString()));
                QCOMPARE(map.value("name").toString(), "(" + DisplayTimeZoneOptions::utcOffset(expected.value(id)) +
                                                           ") " + DisplayTimeZoneOptions::locationName(id.toUtf8()));
            }
        }
    }

    void fixedChoicesFirstThenOrdered()
    {
        const QDateTime now(QDate(2026, 7, 15), QTime(12, 0), Qt::UTC);
        const QVariantList options = list(now, "UTC");
        QVERIFY(options.size() > 300);
        QCOMPARE(options.at(0).toMap().value("id"), "UTC");
        QCOMPARE(options.at(0).toMap().value("name"), "(UTC+00:00) UTC");
        const QVariantMap system = options.at(1).toMap();
        QCOMPARE(system.value("id"), "system");
        QTimeZone zone = QTimeZone::systemTimeZone();
        // Mirrors the expected fallback: without a valid system zone the choice shows UTC.
        if (!zone.isValid())
            zone = QTimeZone::utc();
        // The system choice shows the offset in force at that instant, daylight saving included,
        // unlike the regional choices with their standard offset.
        QCOMPARE(system.value("name").toString(), "(" + DisplayTimeZoneOptions::utcOffset(zone.offsetFromUtc(now)) +
                                                      ") System time (" + QString::fromUtf8(zone.id()) + ")");
        // Starts at 3 so that the first pair is entries 2 and 3; the two fixed choices take no
        // part in the ordering.
        for (int i = 3; i < options.size(); ++i) {
            const QVariantMap before = options.at(i - 1).toMap();
            const QVariantMap after = options.at(i).toMap();
            const int a = before.value("offsetSeconds").toInt();
            const int b = after.value("offsetSeconds").toInt();
            QVERIFY(a < b || (a == b && QString::localeAwareCompare(before.value("name").toString(),
                                                                    after.value("name").toString()) <= 0));
        }
        // The same list whatever the fixed selection.
        QCOMPARE(list(now, "system").size(), options.size());
    }

    void selectedZoneAdded_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("added"); // empty: nothing added

        QTest::newRow("regional") << "America/New_York"
                                  << "";
        QTest::newRow("unknown") << "Nowhere/Atlantis"
                                 << "";
        // Etc ids have the reversed POSIX sign: GMT+5 is five hours behind UTC. The name is built
        // from the UTC label passed by list().
        QTest::newRow("etc") << "Etc/GMT+5"
                             << "(UTC-05:00) Coordinated Universal Time -05:00";
        // The long name depends on the locale and on Qt's zone data, so it's asked from Qt instead
        // of being written out.
        const QTimeZone eastern("US/Eastern");
        QTest::newRow("legacy") << "US/Eastern"
                                << "(UTC-05:00) " +
                                       eastern.displayName(QTimeZone::GenericTime, QTimeZone::LongName, QLocale());
    }

    void selectedZoneAdded()
    {
        QFETCH(QString, selected);
        QFETCH(QString, added);
        const QDateTime now(QDate(2026, 7, 15), QTime(12, 0), Qt::UTC);
        // UTC is a fixed choice and adds nothing, which makes this list the baseline for the size.
        const QVariantList base = list(now, "UTC");
        const QVariantList options = list(now, selected);
        QCOMPARE(options.size(), base.size() + (added.isEmpty() ? 0 : 1));
        if (added.isEmpty())
            return;
        QVariantMap extra;
        // If no option matches, the map stays empty and the name comparison ends the test before
        // this index is used.
        int index = -1;
        for (int i = 2; i < options.size(); ++i) {
            if (DisplayTimeZoneOptions::represents(options.at(i).toMap(), selected)) {
                extra = options.at(i).toMap();
                index = i;
            }
        }
        QCOMPARE(extra.value("name").toString(), added);
        // Five hours behind UTC, the standard offset of both added zones, although the instant is
        // in July.
        QCOMPARE(extra.value("offsetSeconds").toInt(), -18000);
        // Placed among the options of its offset.
        QCOMPARE(options.at(index - 1).toMap().value("offsetSeconds").toInt() <= -18000, true);
        QCOMPARE(options.at(index + 1).toMap().value("offsetSeconds").toInt() >= -18000, true);
    }
};

QTEST_GUILESS_MAIN(TestDisplayTimeZones)
#include "tst_display_time_zones.moc"
