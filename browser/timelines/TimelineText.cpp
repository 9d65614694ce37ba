#include "browser/timelines/TimelineText.h"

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
    if (text.toUtf8() == bytes)
        return text;
    return QStringLiteral("base64:") + QString::fromLatin1(bytes.toBase64());
}

} // namespace TimelineText
