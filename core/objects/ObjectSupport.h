#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Small helpers of the named objects that stand in for the file, hash and time
// helpers of the records area until those offer them.
namespace ObjectSupport {

// Whole file content; a file that cannot be read gives empty bytes and a critical
// log line.
QByteArray readFile(const QString& path);
// CRC-32 (zlib) of the text's UTF-8 bytes, lower-case hexadecimal without leading zeros.
QString crc(const QString& text);
// "yyyy-MM-dd HH:mm:ss.zzz" of the date-time as it stands; empty when invalid.
QString forGui(const QDateTime& dateTime);

} // namespace ObjectSupport
