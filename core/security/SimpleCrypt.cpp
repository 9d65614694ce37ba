/*
 * Scrambles bytes, texts and files through one pair of byte-array routines; the other overloads
 * just convert around them. Scrambling compresses, then takes the integrity value of the resulting
 * payload, puts a random byte in front and runs a chained XOR over all of it, behind a plain
 * version byte and flags byte. Unscrambling undoes these steps in reverse order and learns them
 * from the stored flags, not from the modes set on the object. Only the key has to be the same on
 * both sides.
 */
#include "core/security/SimpleCrypt.h"

#include "core/security/ScramblingKey.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QIODevice>
#include <QLoggingCategory>

#include <cstdlib>

namespace {

// Lengths of the CRC-16 and SHA-1 values that encryptToByteArray puts before the payload;
// decryptToByteArray strips just as many bytes.
constexpr int ChecksumSize = 2;
constexpr int HashSize = 20;
constexpr int FileStreamVersion = 19;

QByteArray readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void writeWholeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(data);
}

} // namespace

SimpleCrypt::SimpleCrypt() : SimpleCrypt(ScramblingKey::value()) {}

SimpleCrypt::SimpleCrypt(quint64 key) : m_key(key)
{
    std::srand(uint(QDateTime::currentMSecsSinceEpoch() & 0xFFFF));
    splitKey();
}

SimpleCrypt SimpleCrypt::CreateForBinary()
{
    SimpleCrypt crypt;
    // These modes matter for writing only; an instance with other modes but the same key can read
    // the result.
    crypt.setCompressionMode(CompressionAlways);
    crypt.setIntegrityProtectionMode(ProtectionHash);
    return crypt;
}

void SimpleCrypt::setKey(quint64 key)
{
    m_key = key;
    splitKey();
}

void SimpleCrypt::splitKey()
{
    // Least significant byte first: key 0x0102030405060708 gives 08, 07 and so on to 01. Stored
    // data depends on this order.
    m_keyParts.clear();
    m_keyParts.resize(8);
    for (int i = 0; i < 8; ++i)
        m_keyParts[i] = char((m_key >> (8 * i)) & 0xFF);
}

QByteArray SimpleCrypt::encryptToByteArray(const QByteArray& plain)
{
    if (m_keyParts.isEmpty()) {
        qWarning() << "No key set.";
        m_lastError = ErrorNoKeySet;
        return {};
    }

    QByteArray payload = plain;
    char flags = CryptoFlagNone;
    if (m_compressionMode == CompressionAlways) {
        payload = qCompress(payload, 9);
        flags |= CryptoFlagCompression;
    } else if (m_compressionMode == CompressionAuto) {
        const QByteArray compressed = qCompress(payload, 9);
        // qCompress adds a length prefix and zlib framing, so a short text often grows; it then
        // stays uncompressed and the flag stays off.
        if (compressed.size() < payload.size()) {
            payload = compressed;
            flags |= CryptoFlagCompression;
        }
    }

    QByteArray integrity;
    if (m_protectionMode == ProtectionChecksum) {
        flags |= CryptoFlagChecksum;
        const quint16 checksum = qChecksum(QByteArrayView(payload), Qt::ChecksumIso3309);
        integrity.append(char(checksum >> 8));
        integrity.append(char(checksum & 0xFF));
    } else if (m_protectionMode == ProtectionHash) {
        flags |= CryptoFlagHash;
        integrity = QCryptographicHash::hash(payload, QCryptographicHash::Sha1);
    }

    QByteArray body;
    body.reserve(1 + integrity.size() + payload.size());
    // Chaining carries this byte into all that follow, so the same text can give different output
    // each time.
    body.append(char(std::rand() & 0xFF));
    body.append(integrity);
    body.append(payload);

    char previous = 0;
    for (qsizetype i = 0; i < body.size(); ++i) {
        // The chain uses the scrambled byte, not the plain one. With key bytes 10 20 (hex), 41 42
        // becomes 41^10 = 51, then 42^20^51 = 33.
        body[i] = char(body.at(i) ^ m_keyParts.at(i % 8) ^ previous);
        previous = body.at(i);
    }

    QByteArray result;
    result.reserve(2 + body.size());
    result.append(Version);
    result.append(flags);
    result.append(body);
    m_lastError = ErrorNoError;
    return result;
}

QByteArray SimpleCrypt::encryptToByteArray(const QString& plain)
{
    return encryptToByteArray(plain.toUtf8());
}

QString SimpleCrypt::encryptToString(const QByteArray& plain)
{
    return QString::fromLatin1(encryptToByteArray(plain).toBase64());
}

QString SimpleCrypt::encryptToString(const QString& plain)
{
    return encryptToString(plain.toUtf8());
}

QByteArray SimpleCrypt::decryptToByteArray(const QByteArray& cypher)
{
    if (m_keyParts.isEmpty()) {
        qWarning() << "No key set.";
        m_lastError = ErrorNoKeySet;
        return {};
    }
    if (cypher.size() < 3)
        return {};
    if (cypher.at(0) != Version) {
        m_lastError = ErrorUnknownVersion;
        qWarning() << "Invalid version or not a cyphertext.";
        return {};
    }

    const char flags = cypher.at(1);
    QByteArray body = cypher.mid(2);
    char previous = 0;
    for (qsizetype i = 0; i < body.size(); ++i) {
        // Kept before the overwrite, as the next byte needs the scrambled value: 33^51^20 gives 42
        // back.
        const char current = body.at(i);
        body[i] = char(current ^ previous ^ m_keyParts.at(i % 8));
        previous = current;
    }
    body.remove(0, 1); // the random byte

    bool intact = true;
    if (flags & CryptoFlagChecksum) {
        if (body.size() < ChecksumSize) {
            intact = false;
        } else {
            // Without the quint8 casts a byte of 0x80 or more could be sign-extended and fill the
            // upper bits with ones.
            const quint16 stored = quint16((quint8(body.at(0)) << 8) | quint8(body.at(1)));
            body.remove(0, ChecksumSize);
            intact = stored == qChecksum(QByteArrayView(body), Qt::ChecksumIso3309);
        }
    } else if (flags & CryptoFlagHash) {
        if (body.size() < HashSize) {
            intact = false;
        } else {
            const QByteArray stored = body.left(HashSize);
            // The digest was taken over the payload alone, before unpacking, so it is cut off
            // first and qUncompress waits until the check has passed.
            body.remove(0, HashSize);
            intact = stored == QCryptographicHash::hash(body, QCryptographicHash::Sha1);
        }
    }
    if (!intact) {
        m_lastError = ErrorIntegrityFailed;
        return {};
    }

    if (flags & CryptoFlagCompression)
        body = qUncompress(body);
    m_lastError = ErrorNoError;
    return body;
}

QByteArray SimpleCrypt::decryptToByteArray(const QString& cypher)
{
    return decryptToByteArray(QByteArray::fromBase64(cypher.toLatin1()));
}

QString SimpleCrypt::decryptToString(const QByteArray& cypher)
{
    return QString::fromUtf8(decryptToByteArray(cypher));
}

QString SimpleCrypt::decryptToString(const QString& cypher)
{
    return QString::fromUtf8(decryptToByteArray(cypher));
}

void SimpleCrypt::encryptFile(const QString& sourcePath, const QString& targetPath)
{
    QByteArray serialised;
    {
        QDataStream stream(&serialised, QIODevice::WriteOnly);
        stream.setVersion(FileStreamVersion);
        // The stream writes a four-byte length before the content, so 5 bytes become 9;
        // decryptFile detects a short block by it.
        stream << readWholeFile(sourcePath);
    }
    writeWholeFile(targetPath, encryptToByteArray(serialised));
}

void SimpleCrypt::decryptFile(const QString& sourcePath, const QString& targetPath)
{
    // A refused block comes back empty, and reading from it sets the stream status to ReadPastEnd.
    const QByteArray serialised = decryptToByteArray(readWholeFile(sourcePath));
    QDataStream stream(serialised);
    stream.setVersion(FileStreamVersion);
    QByteArray content;
    stream >> content;
    // A block that does not unscramble leaves the target as it was.
    if (m_lastError != ErrorNoError || stream.status() != QDataStream::Ok)
        return;
    writeWholeFile(targetPath, content);
}
