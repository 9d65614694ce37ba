// Report times: display texts against python3 zoneinfo (offsets with seconds
// included), UTC texts, and the moments named by evidence identifiers.

#include "core/records/TimeStamp.h"
#include "core/reports/ReportTimes.h"

#include <QProcess>
#include <QTest>

namespace {

// The moment (UTC, milliseconds since the epoch) in the zone, as python3 zoneinfo gives it.
QString zoneinfoDisplay(const QString& zone, qint64 milliseconds)
{
    // The offset is taken apart from its absolute value because Python's floor division would
    // round a negative one away from zero: -2670 seconds gives 0 hours, 44 minutes and 30 seconds,
    // printed as UTC-00:44:30. The seconds appear only when they are not zero. Adding a timedelta
    // to the epoch also handles moments before 1970, whose milliseconds are negative.
    const QString script = QStringLiteral(
        "import sys\n"
        "from datetime import datetime, timezone, timedelta\n"
        "from zoneinfo import ZoneInfo\n"
        "t = datetime(1970, 1, 1, tzinfo=timezone.utc) + timedelta(milliseconds=int(sys.argv[2]))\n"
        "l = t.astimezone(ZoneInfo(sys.argv[1]))\n"
        "o = int(l.utcoffset().total_seconds())\n"
        "a = abs(o)\n"
        "s = 'UTC%s%02d:%02d' % ('-' if o < 0 else '+', a // 3600, a // 60 % 60)\n"
        "s += ':%02d' % (a % 60) if a % 60 else ''\n"
        "print('%s.%03d %s %s' % (l.strftime('%Y-%m-%d %H:%M:%S'), l.microsecond // 1000, sys.argv[1], s))\n");
    QProcess python;
    // After -c, sys.argv[0] is "-c" itself, so the zone arrives as argv[1] and the milliseconds as
    // argv[2]. No shell takes part, so the script's quotes need no escaping.
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, zone, QString::number(milliseconds)});
    // A python3 that cannot start or takes over 30 seconds ends here too. The returned text
    // matches no expected display, so the caller's comparison fails and shows the error output.
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return QStringLiteral("python3 failed: ") + QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

} // namespace

class TestReportTimes : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and each data row, even one that failed early, so
    // a zone set by one row cannot reach the next.
    void cleanup() { TimeStamp::SetDisplayTimeZone(QStringLiteral("UTC")); }

    void display_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDateTime>("moment");
        // 23:59:59.123 UTC is 00:59:59.123 on 1 February at UTC+01:00, so day and month both roll
        // over.
        QTest::newRow("Rome, next day") << "Europe/Rome"
                                        << QDateTime(QDate(2024, 1, 31), QTime(23, 59, 59, 123), Qt::UTC);
        QTest::newRow("Rome, summer") << "Europe/Rome" << QDateTime(QDate(2024, 7, 1), QTime(10, 0), Qt::UTC);
        // A moment before the epoch, with 5 milliseconds that must be padded to .005.
        QTest::newRow("Amsterdam mean time")
            << "Europe/Amsterdam" << QDateTime(QDate(1900, 6, 1), QTime(12, 0, 0, 5), Qt::UTC);
        // At UTC-00:44:30, noon UTC reads 11:15:30.
        QTest::newRow("Monrovia, behind with seconds")
            << "Africa/Monrovia" << QDateTime(QDate(1960, 6, 1), QTime(12, 0), Qt::UTC);
        QTest::newRow("Kolkata") << "Asia/Kolkata" << QDateTime(QDate(2024, 3, 1), QTime(20, 0), Qt::UTC);
    }

    void display()
    {
        QFETCH(QString, zone);
        QFETCH(QDateTime, moment);
        TimeStamp::SetDisplayTimeZone(zone);
        // Constructed after the zone is set, since it takes no zone argument of its own.
        const LocalReportTimeZone displayZone;
        QCOMPARE(displayZone.label, zone);
        QCOMPARE(displayZone.display(moment), zoneinfoDisplay(zone, moment.toMSecsSinceEpoch()));
    }

    // The system zone is labelled with its own id; an unknown id falls back to UTC.
    void labels()
    {
        const QDateTime moment(QDate(2024, 3, 1), QTime(20, 0), Qt::UTC);
        TimeStamp::SetDisplayTimeZone(QStringLiteral("system"));
        const LocalReportTimeZone system;
        const QString systemId = QString::fromUtf8(QTimeZone::systemTimeZone().id());
        QCOMPARE(system.label, QStringLiteral("System (%1)").arg(systemId));
        QCOMPARE(system.display(moment), zoneinfoDisplay(systemId, moment.toMSecsSinceEpoch())
                                             .replace(systemId, QStringLiteral("System (%1)").arg(systemId)));

        TimeStamp::SetDisplayTimeZone(QStringLiteral("Mars/Olympus_Mons"));
        const LocalReportTimeZone unknown;
        QCOMPARE(unknown.label, QStringLiteral("UTC"));
        // The fallback text ends in plain UTC without an offset, unlike the zoneinfo form, so it
        // is written out here.
        QCOMPARE(unknown.display(moment), QStringLiteral("2024-03-01 20:00:00.000 UTC"));
        QCOMPARE(unknown.display(QDateTime()), QString());
    }

    void evidenceInstant_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("utc");
        QTest::newRow("end of month") << "E-20240131-235959123UTC"
                                      << "2024-01-31 23:59:59.123";
        // The digit count is right but the month is out of range, so matching the shape alone is
        // not enough.
        QTest::newRow("month 13") << "E-20241331-235959123UTC"
                                  << "";
        QTest::newRow("hour 24") << "E-20240131-245959123UTC"
                                 << "";
        QTest::newRow("acquisition prefix") << "A-20240131-235959123UTC"
                                            << "";
        QTest::newRow("lower-case zone word") << "E-20240131-235959123utc"
                                              << "";
        // Guards against a pattern whose end anchor also matches before a final newline.
        QTest::newRow("trailing text") << "E-20240131-235959123UTC\n"
                                       << "";
        QTest::newRow("short time") << "E-20240131-23595912UTC"
                                    << "";
    }

    // Identifiers of another form give an invalid moment and empty texts.
    void evidenceInstant()
    {
        QFETCH(QString, id);
        QFETCH(QString, utc);
        const QDateTime moment = localEvidenceUtcInstant(id);
        // An empty expected text doubles as the expectation of an invalid moment.
        QCOMPARE(moment.isValid(), !utc.isEmpty());
        QCOMPARE(localReportUtcTime(moment, false), utc);
        QCOMPARE(localReportUtcTime(moment, true), utc.isEmpty() ? QString() : utc + QStringLiteral(" UTC"));
        // Checked only for valid moments, as a default QDateTime reports local time.
        if (moment.isValid())
            QCOMPARE(moment.timeSpec(), Qt::UTC);
    }
};

QTEST_GUILESS_MAIN(TestReportTimes)
#include "tst_report_times.moc"
