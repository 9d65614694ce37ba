#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Reversible scrambling of short secrets: an XOR stream driven by a 64-bit key,
// with a random first byte, optional compression and an optional integrity value
// behind a two-byte versioned header. Not a cipher: it keeps stored passwords
// from being read at a glance.
class VELMO_LIB_EXPORT SimpleCrypt
{
public:
    enum CompressionMode { CompressionAuto = 0, CompressionAlways = 1, CompressionNever = 2 };
    enum IntegrityProtectionMode { ProtectionNone = 0, ProtectionChecksum = 1, ProtectionHash = 2 };
    enum Error { ErrorNoError = 0, ErrorNoKeySet = 1, ErrorUnknownVersion = 2, ErrorIntegrityFailed = 3 };
    enum CryptoFlag {
        CryptoFlagNone = 0,
        CryptoFlagCompression = 0x01,
        CryptoFlagChecksum = 0x02,
        CryptoFlagHash = 0x04
    };

    static constexpr char Version = 3;

    // Uses the configured default key (ScramblingKey).
    SimpleCrypt();
    explicit SimpleCrypt(quint64 key);

    static SimpleCrypt CreateForBinary();

    void setKey(quint64 key);
    bool hasKey() const { return !m_keyParts.isEmpty(); }

    void setCompressionMode(CompressionMode mode) { m_compressionMode = mode; }
    CompressionMode compressionMode() const { return m_compressionMode; }
    void setIntegrityProtectionMode(IntegrityProtectionMode mode) { m_protectionMode = mode; }
    IntegrityProtectionMode integrityProtectionMode() const { return m_protectionMode; }
    Error lastError() const { return m_lastError; }

    QByteArray encryptToByteArray(const QByteArray& plain);
    QByteArray encryptToByteArray(const QString& plain);
    QString encryptToString(const QByteArray& plain);
    QString encryptToString(const QString& plain);

    QByteArray decryptToByteArray(const QByteArray& cypher);
    QByteArray decryptToByteArray(const QString& cypher);
    QString decryptToString(const QByteArray& cypher);
    QString decryptToString(const QString& cypher);

    void encryptFile(const QString& sourcePath, const QString& targetPath);
    void decryptFile(const QString& sourcePath, const QString& targetPath);

private:
    void splitKey();

    quint64 m_key = 0;
    QList<char> m_keyParts;
    CompressionMode m_compressionMode = CompressionAuto;
    IntegrityProtectionMode m_protectionMode = ProtectionChecksum;
    Error m_lastError = ErrorNoError;
};
