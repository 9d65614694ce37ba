#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

#include <functional>

class QFile;

// Digests through OpenSSL's libcrypto. Internal to the library but for
// digestFileBlocks.
namespace FileDigests {

// MD5, SHA3-256 and SHA-256 of a file as lower-case hexadecimal text.
struct Triple
{
    QString md5;
    QString sha3_256;
    QString sha2_256;
};

// Reads the open file once to its end, feeding the three digests of every block
// (for large files the reading thread and two workers share the read blocks). False on a
// read error or when the file ends before its reported end.
bool digestFile(QFile& file, Triple& result);
// The same; onBlock sees the bytes read so far after every block, on the reading
// thread, and stops the reading (false is returned) when it answers false.
bool digestFile(QFile& file, Triple& result, const std::function<bool(qint64)>& onBlock);
// The same; onData sees every block in order (its bytes, their count and the
// bytes read so far), on the reading thread, and stops the reading when it
// answers false. Exported for the programs that copy while they digest.
VELMO_LIB_EXPORT bool digestFileBlocks(QFile& file, Triple& result,
                                       const std::function<bool(const char*, qint64, qint64)>& onData);

// Told of every file read for its digests (here and in Hash::FileChecksum), on the
// reading thread, before it is read; none when null. For tests that hold which
// files are read where; set before the reading starts.
using ReadObserver = void (*)(const QString& path);
VELMO_LIB_EXPORT void setReadObserver(ReadObserver observer);
void tellReadObserver(const QFile& file);

// One digest of any Qt hash algorithm, through libcrypto where it has one.
class Digest
{
public:
    explicit Digest(QCryptographicHash::Algorithm algorithm);
    ~Digest();
    Digest(const Digest&) = delete;
    Digest& operator=(const Digest&) = delete;

    void addData(const char* data, qsizetype size);
    QString hexResult();

private:
    void* m_context = nullptr; // EVP_MD_CTX
    QCryptographicHash* m_fallback = nullptr;
};

} // namespace FileDigests
