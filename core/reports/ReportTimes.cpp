/*
 * Turns moments into report text, in the display zone or in UTC, and reads a UTC moment back out
 * of an evidence identifier. The zone and its label are taken once at construction, so a later
 * change of the setting does not reach an existing object. Invalid input gives an empty string or
 * an invalid QDateTime.
 */
#include "core/reports/ReportTimes.h"

#include "core/records/Evidence.h"
#include "core/records/TimeStamp.h"

#include <QRegularExpression>

namespace {

const QString ReportTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");
const QString ReportSystemZoneId = QStringLiteral("system");

} // namespace

LocalReportTimeZone::LocalReportTimeZone()
{
    const QString id = TimeStamp::DisplayTimeZoneId();
    const bool system = id == ReportSystemZoneId;
    zone = system ? QTimeZone::systemTimeZone() : QTimeZone(id.toUtf8());
    if (!zone.isValid())
        zone = QTimeZone::utc();
    // Read after the fallback, so the label names the zone really used: an unknown id shows as
    // UTC, not as the id from the settings.
    const QString own = QString::fromUtf8(zone.id());
    label = system ? QStringLiteral("System (%1)").arg(own) : own;
}

QString LocalReportTimeZone::display(const QDateTime& moment) const
{
    if (!moment.isValid())
        return QString();
    const QDateTime local = moment.toTimeZone(zone);
    const int offset = local.offsetFromUtc();
    // The sign is written separately, so the divisions work on the magnitude: -12600 seconds gives
    // 3 and 30, hence "UTC-03:30".
    const int a = offset < 0 ? -offset : offset;
    QString offsetText = QStringLiteral("UTC%1%2:%3")
                             .arg(offset < 0 ? QStringLiteral("-") : QStringLiteral("+"))
                             .arg(a / 3600, 2, 10, QLatin1Char('0'))
                             .arg((a / 60) % 60, 2, 10, QLatin1Char('0'));
    // Zones on local mean time can have seconds in their offset: 4772 seconds becomes
    // "UTC+01:19:32".
    if (a % 60 != 0)
        offsetText += QStringLiteral(":%1").arg(a % 60, 2, 10, QLatin1Char('0'));
    // UTC names its own offset.
    if (label == QLatin1String("UTC") && offset == 0)
        return QStringLiteral("%1 %2").arg(local.toString(ReportTimeFormat), label);
    return QStringLiteral("%1 %2 %3").arg(local.toString(ReportTimeFormat), label, offsetText);
}

QDateTime localEvidenceUtcInstant(const QString& evidenceId)
{
    static const QRegularExpression pattern(
        QStringLiteral("\\A%1([0-9]{8})-([0-9]{9})UTC\\z").arg(QRegularExpression::escape(Evidence::Prefix)));
    const QRegularExpressionMatch match = pattern.match(evidenceId);
    if (!match.hasMatch())
        return QDateTime();
    // The pattern checks only the digits; a month 13 or an hour 25 passes it and is rejected by
    // the validity test below.
    const QDate date = QDate::fromString(match.captured(1), QStringLiteral("yyyyMMdd"));
    const QTime time = QTime::fromString(match.captured(2), QStringLiteral("HHmmsszzz"));
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

QString localReportUtcTime(const QDateTime& moment, bool withSuffix)
{
    if (!moment.isValid())
        return QString();
    const QString text = moment.toUTC().toString(ReportTimeFormat);
    return withSuffix ? QStringLiteral("%1 UTC").arg(text) : text;
}
