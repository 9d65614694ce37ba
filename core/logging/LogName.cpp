#include "core/logging/LogName.h"

QString logName(const QString& name)
{
    QString text;
    text.reserve(name.size());
    for (const QChar c : name) {
        const char16_t unit = c.unicode();
        switch (unit) {
        case u'\\':
            text += QLatin1String("\\\\");
            continue;
        case u'\n':
            text += QLatin1String("\\n");
            continue;
        case u'\r':
            text += QLatin1String("\\r");
            continue;
        case u'\t':
            text += QLatin1String("\\t");
            continue;
        default:
            break;
        }
        const bool control = unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
        if (control)
            text += QStringLiteral("\\x%1").arg(uint(unit), 2, 16, QLatin1Char('0'));
        else if (unit == 0x2028 || unit == 0x2029)
            text += QStringLiteral("\\u%1").arg(uint(unit), 4, 16, QLatin1Char('0'));
        else
            text += c;
    }
    return text;
}
