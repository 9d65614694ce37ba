#include "manager/settings/DisplayTimeZoneOptions.h"

#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <cstdlib>

namespace {

const QString TimeZoneIdKey = QStringLiteral("id");
const QString TimeZoneNameKey = QStringLiteral("name");
const QString TimeZoneOffsetKey = QStringLiteral("offsetSeconds");

const QSet<QString>& timeZoneAreas()
{
    static const QSet<QString> areas{
        QStringLiteral("Africa"), QStringLiteral("America"),  QStringLiteral("Antarctica"), QStringLiteral("Arctic"),
        QStringLiteral("Asia"),   QStringLiteral("Atlantic"), QStringLiteral("Australia"),  QStringLiteral("Europe"),
        QStringLiteral("Indian"), QStringLiteral("Pacific")};
    return areas;
}

bool timeZoneOptionBefore(const QVariant& a, const QVariant& b)
{
    const QVariantMap left = a.toMap();
    const QVariantMap right = b.toMap();
    const int leftOffset = left.value(TimeZoneOffsetKey).toInt();
    const int rightOffset = right.value(TimeZoneOffsetKey).toInt();
    if (leftOffset != rightOffset)
        return leftOffset < rightOffset;
    return QString::localeAwareCompare(left.value(TimeZoneNameKey).toString(),
                                       right.value(TimeZoneNameKey).toString()) < 0;
}

} // namespace

QVariantList DisplayTimeZoneOptions::available(const QDateTime& now, const QString& systemLabel,
                                               const QString& selectedId, const QString& utcLabel)
{
    QVariantList list{option(QStringLiteral("UTC"), QStringLiteral("UTC"), 0)};
    QTimeZone system = QTimeZone::systemTimeZone();
    if (!system.isValid())
        system = QTimeZone::utc();
    list.append(option(QStringLiteral("system"),
                       QStringLiteral("%1 (%2)").arg(systemLabel, QString::fromUtf8(system.id())),
                       system.offsetFromUtc(now)));

    QVariantList regional = regionalOptions(now);
    bool found = selectedId == QLatin1String("UTC") || selectedId == QLatin1String("system");
    for (const QVariant& entry : std::as_const(regional)) {
        if (found)
            break;
        found = represents(entry.toMap(), selectedId);
    }
    const QTimeZone selected(selectedId.toUtf8());
    if (!found && selected.isValid()) {
        const int offset = selected.standardTimeOffset(now);
        QString name = locationName(selected.id());
        // Fixed-offset zones report transitions here too; only a zone with an
        // actual transition has a descriptive name of its own.
        const bool transitions = selected.hasTransitions() && (selected.nextTransition(now).atUtc.isValid() ||
                                                               selected.previousTransition(now).atUtc.isValid());
        if (name.isEmpty() && transitions)
            name = selected.displayName(QTimeZone::GenericTime, QTimeZone::LongName, QLocale());
        if (name.isEmpty())
            name = utcLabel + QLatin1Char(' ') + utcOffset(offset).mid(3);
        regional.append(option(selectedId, name, offset));
    }
    std::sort(regional.begin(), regional.end(), timeZoneOptionBefore);
    return list + regional;
}

QVariantList DisplayTimeZoneOptions::regionalOptions(const QDateTime& now)
{
    QVariantList list;
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
        const QString name = locationName(id);
        if (name.isEmpty())
            continue;
        const QTimeZone zone(id);
        if (!zone.isValid())
            continue;
        list.append(option(QString::fromUtf8(id), name, zone.standardTimeOffset(now)));
    }
    return list;
}

QVariantMap DisplayTimeZoneOptions::option(const QString& id, const QString& name, int offsetSeconds)
{
    return {{TimeZoneIdKey, id},
            {TimeZoneNameKey, QStringLiteral("(%1) %2").arg(utcOffset(offsetSeconds), name)},
            {TimeZoneOffsetKey, offsetSeconds}};
}

QString DisplayTimeZoneOptions::locationName(const QByteArray& zoneId)
{
    const QString id = QString::fromUtf8(zoneId);
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    if (!timeZoneAreas().contains(id.left(slash)))
        return {};
    if (slash < 0)
        return {};
    QString location = id.mid(slash + 1);
    location.replace(QLatin1Char('_'), QLatin1Char(' '));
    location.replace(QLatin1Char('/'), QLatin1String(", "));
    return location;
}

QString DisplayTimeZoneOptions::utcOffset(int seconds)
{
    const QChar sign = seconds < 0 ? QLatin1Char('-') : QLatin1Char('+');
    const int absolute = std::abs(seconds);
    QString text = QStringLiteral("UTC%1%2:%3")
                       .arg(sign)
                       .arg(absolute / 3600, 2, 10, QLatin1Char('0'))
                       .arg((absolute % 3600) / 60, 2, 10, QLatin1Char('0'));
    if (absolute % 60 != 0)
        text += QStringLiteral(":%1").arg(absolute % 60, 2, 10, QLatin1Char('0'));
    return text;
}

bool DisplayTimeZoneOptions::represents(const QVariantMap& option, const QString& id)
{
    return option.value(TimeZoneIdKey).toString() == id;
}
