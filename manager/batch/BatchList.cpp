/*
 * Splits batch text into URL lines and keeps a line's done state in the text itself, as a leading
 * plus sign.
 */
#include "manager/batch/BatchList.h"

namespace BatchList {

QStringList normalizedLines(const QString& text)
{
    QStringList lines;
    for (const QString& part : text.split(QLatin1Char('\n'))) {
        QString line = part.trimmed();
        if (line.isEmpty())
            continue;
        // A path such as "C:\x" stays as it is, since it holds ":\".
        if (!line.contains(QLatin1String(":/")) && !line.contains(QLatin1String(":\\")))
            line.prepend(QLatin1String("http://"));
        lines.append(line);
    }
    return lines;
}

QString markedDone(const QString& line)
{
    return QLatin1Char('+') + line;
}

bool isDone(const QString& line)
{
    return line.startsWith(QLatin1Char('+'));
}

} // namespace BatchList
