/*
 * Turns text from outside into text that fits on one log line, with one character loop serving two
 * modes. logName always runs the loop; logRecordText scans first and runs it only when some
 * character needs an escape.
 */
#include "core/logging/LogName.h"

namespace {

// A name escapes its backslashes and tabs too; a record keeps them.
enum class Escapes { Name, Record };

QString escaped(const QString& name, Escapes escapes)
{
    QString text;
    text.reserve(name.size());
    for (const QChar c : name) {
        const char16_t unit = c.unicode();
        switch (unit) {
        case u'\\':
            text += escapes == Escapes::Name ? QLatin1String("\\\\") : QLatin1String("\\");
            continue;
        case u'\n':
            text += QLatin1String("\\n");
            continue;
        case u'\r':
            text += QLatin1String("\\r");
            continue;
        case u'\t':
            text += escapes == Escapes::Name ? QLatin1String("\\t") : QLatin1String("\t");
            continue;
        default:
            break;
        }
        const bool control = unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
        // Two lowercase hex digits, padded with zero: the unit 0x07 becomes \x07 and 0x1B becomes
        // \x1b.
        if (control)
            text += QStringLiteral("\\x%1").arg(uint(unit), 2, 16, QLatin1Char('0'));
        else if (unit == 0x2028 || unit == 0x2029)
            text += QStringLiteral("\\u%1").arg(uint(unit), 4, 16, QLatin1Char('0'));
        else
            text += c;
    }
    return text;
}

} // namespace

QString logName(const QString& name)
{
    return escaped(name, Escapes::Name);
}

QString logRecordText(const QString& text)
{
    // This test has to cover every character that escaped() changes in Record mode, as one left
    // out here would pass through unescaped when it comes alone.
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if ((unit < 0x20 && unit != u'\t') || (unit >= 0x7F && unit <= 0x9F) || unit == 0x2028 || unit == 0x2029)
            return escaped(text, Escapes::Record);
    }
    return text;
}
