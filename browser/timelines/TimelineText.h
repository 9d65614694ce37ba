#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// The text forms of times and raw bytes that the cookie and TLS timelines write.
namespace TimelineText {

// ISO 8601 in UTC with milliseconds and "Z" (2025-03-01T09:15:02.041Z); empty
// for an invalid time.
QString utcString(const QDateTime& time);

// The bytes as text when they are valid UTF-8 (decoding and encoding again gives
// the same bytes), else "base64:" followed by their standard Base64.
QString byteStringForDisplay(const QByteArray& bytes);

// The names sorted case-insensitively; names equal but for case in plain order.
QStringList sortedNames(QStringList names);

} // namespace TimelineText
