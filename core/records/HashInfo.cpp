/*
 * Holds three digests as properties and signals their changes. Each load() gets them in its own
 * way, from bytes in memory, from one pass over a file or from the shared KnownDigests, and hands
 * them to the setters, which store and signal only a differing value. The file overloads reach the
 * setters only once the whole read has succeeded.
 */
#include "core/records/HashInfo.h"

#include "core/records/FileDigests.h"
#include "core/records/Hash.h"
#include "core/records/KnownDigests.h"

#include <QFile>
#include <QLoggingCategory>

HashInfo::HashInfo(QObject* parent) : QObject(parent) {}

void HashInfo::load(const QByteArray& bytes)
{
    setMd5(Hash::Checksum(bytes, QCryptographicHash::Md5));
    setSha3_256(Hash::Checksum(bytes, QCryptographicHash::Sha3_256));
    setSha2_256(Hash::Checksum(bytes, QCryptographicHash::Sha256));
}

void HashInfo::load(const QFileInfo& fileInfo)
{
    QFile file(fileInfo.filePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return;
    FileDigests::Triple digests;
    if (!FileDigests::digestFile(file, digests))
        return;
    setMd5(digests.md5);
    setSha3_256(digests.sha3_256);
    setSha2_256(digests.sha2_256);
}

void HashInfo::load(const QFileInfo& fileInfo, KnownDigests* known)
{
    if (!known) {
        load(fileInfo);
        return;
    }
    KnownDigests::Digests read;
    if (!known->digest(fileInfo.filePath(), &read))
        return;
    setMd5(read.digests.md5);
    setSha3_256(read.digests.sha3_256);
    setSha2_256(read.digests.sha2_256);
}

void HashInfo::setMd5(const QString& value)
{
    if (m_md5 == value)
        return;
    m_md5 = value;
    emit md5Changed();
}

void HashInfo::setSha3_256(const QString& value)
{
    if (m_sha3_256 == value)
        return;
    m_sha3_256 = value;
    emit sha3_256Changed();
}

void HashInfo::setSha2_256(const QString& value)
{
    if (m_sha2_256 == value)
        return;
    m_sha2_256 = value;
    // The short form derives from this digest, so it changes along with it; both signals follow
    // the store, and a slot reads the new value.
    emit sha2_256TruncatedChanged();
    emit sha2_256Changed();
}

QString HashInfo::sha2_256Truncated() const
{
    // From nine characters on something is left out: "abcdefghi" becomes "abcd...fghi".
    if (m_sha2_256.size() < 9)
        return m_sha2_256;
    return m_sha2_256.left(4) + QLatin1String("...") + m_sha2_256.right(4);
}

void HashInfo::setSha2_256Truncated(const QString&)
{
    // The full digest cannot be regained from its short form, so nothing is stored.
    qCritical() << "HashInfo::setSha2_256Truncated use setSha2_256";
}
