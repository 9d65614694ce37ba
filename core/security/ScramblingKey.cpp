/*
 * Picks the 64-bit scrambling key for the whole process: a valid text setting wins, otherwise the
 * built-in key is used.
 */
#include "core/security/ScramblingKey.h"

#include "core/services/ServiceSettings.h"

#include <QJsonObject>
#include <QLoggingCategory>

namespace {

quint64 readKey()
{
    const QJsonValue setting = ServiceSettings::overrides().value(QLatin1String(ScramblingKey::SettingName));
    if (setting.isUndefined())
        return ScramblingKey::BuiltIn;
    bool ok = false;
    // Base 0 reads the radix from the prefix: "0x10" gives 16, "10" gives 10 and "010", as octal,
    // gives 8.
    const quint64 key = setting.toString().trimmed().toULongLong(&ok, 0);
    if (!setting.isString() || !ok) {
        // A number in JSON loses bits above 2^53; only a text is accepted.
        qWarning() << "scrambling key setting is not a 64-bit number text; the built-in key is used";
        return ScramblingKey::BuiltIn;
    }
    return key;
}

} // namespace

quint64 ScramblingKey::value()
{
    static const quint64 key = readKey();
    return key;
}
