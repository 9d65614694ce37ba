#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// The display time zones that the settings offer: "UTC", "system", then one
// choice per geographic zone of the time-zone database, ordered by offset and
// name. Each choice is a map with "id", "name" ("(UTC+01:00) Rome") and
// "offsetSeconds". Stateless.
class DisplayTimeZoneOptions
{
public:
    DisplayTimeZoneOptions() = delete;

    // The whole list at now; selectedId gets a choice of its own when it is a
    // valid zone that the regional choices do not hold.
    static QVariantList available(const QDateTime& now, const QString& systemLabel, const QString& selectedId,
                                  const QString& utcLabel);
    // One choice per zone of the ten areas, with its standard offset at now.
    static QVariantList regionalOptions(const QDateTime& now);
    static QVariantMap option(const QString& id, const QString& name, int offsetSeconds);
    // "Argentina, Buenos Aires" for America/Argentina/Buenos_Aires; empty outside the areas.
    static QString locationName(const QByteArray& zoneId);
    // "UTC+05:30", "UTC-00:00:01".
    static QString utcOffset(int seconds);
    static bool represents(const QVariantMap& option, const QString& id);
};
