#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

// Digests of bytes and files as lower-case hexadecimal text, and the CRC-32 text
// that names per-user folders and named objects.
class VELMO_LIB_EXPORT Hash
{
public:
    Hash() = delete;

    static QString Checksum(const QByteArray& bytes, QCryptographicHash::Algorithm algorithm);
    // Digest of the whole file; the digest of no bytes for an empty file, and an
    // empty text when the file cannot be opened or read to its end.
    static QString FileChecksum(const QString& path, QCryptographicHash::Algorithm algorithm);
    // CRC-32 of the UTF-8 bytes, lower-case hexadecimal without leading zeros.
    static QString crc(const QString& text);
};
