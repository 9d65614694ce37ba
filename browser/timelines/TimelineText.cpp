/*
 * Gives times, raw bytes and name lists one fixed text form, so that equal input reads the same
 * wherever it is written.
 */
#include "browser/timelines/TimelineText.h"

#include <algorithm>

namespace TimelineText {

QString utcString(const QDateTime& time)
{
    if (!time.isValid())
        return {};
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QString byteStringForDisplay(const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    // The byte FF decodes to a replacement character, which encodes to other bytes, so it is shown
    // as "base64:/w==".
    if (text.toUtf8() == bytes)
        return text;
    return QStringLiteral("base64:") + QString::fromLatin1(bytes.toBase64());
}

QStringList sortedNames(QStringList names)
{
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        // The tie-break fixes the order of names equal but for case: "b", "a", "A" become "A",
        // "a", "b".
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

} // namespace TimelineText
