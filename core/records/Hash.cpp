/*
 * Turns bytes, files and text into hexadecimal text. Byte arrays and files both go through a
 * FileDigests::Digest, a file in blocks of 1 MiB so that memory use does not grow with its size;
 * the CRC comes from zlib.
 */
#include "core/records/Hash.h"

#include "core/records/FileDigests.h"

#include <QFile>

#include <vector>
#include <zlib.h>

QString Hash::Checksum(const QByteArray& bytes, QCryptographicHash::Algorithm algorithm)
{
    FileDigests::Digest digest(algorithm);
    digest.addData(bytes.constData(), bytes.size());
    return digest.hexResult();
}

QString Hash::FileChecksum(const QString& path, QCryptographicHash::Algorithm algorithm)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    FileDigests::tellReadObserver(file);
    FileDigests::Digest digest(algorithm);
    constexpr qint64 BlockSize = 1024 * 1024;
    std::vector<char> block(BlockSize);
    for (;;) {
        const qint64 read = file.read(block.data(), BlockSize);
        if (read < 0)
            return {};
        if (read == 0)
            break;
        digest.addData(block.data(), read);
    }
    // A read of zero bytes alone does not prove the end, so the digest of a part is never given as
    // the file's.
    if (file.error() != QFileDevice::NoError || !file.atEnd())
        return {};
    return digest.hexResult();
}

QString Hash::crc(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // The inner call with Z_NULL yields zlib's start value.
    const uLong value =
        crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size()));
    return QString::number(quint32(value), 16);
}
