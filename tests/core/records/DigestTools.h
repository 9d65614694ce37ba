#pragma once

// Digests of a file as printed by md5sum, sha256sum and openssl, and files of
// known pseudo-random content.

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QString>

namespace DigestTools {

// The hexadecimal digest printed by the tool (first word of md5sum/sha256sum,
// last word of "openssl dgst").
inline QString toolDigest(const QString& program, QStringList arguments, const QString& path)
{
    arguments << path;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed>").arg(program);
    const QString output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    return program == QLatin1String("openssl") ? output.section(QLatin1Char(' '), -1)
                                               : output.section(QLatin1Char(' '), 0, 0);
}

inline QString md5sum(const QString& path)
{
    return toolDigest(QStringLiteral("md5sum"), {}, path);
}

inline QString sha256sum(const QString& path)
{
    return toolDigest(QStringLiteral("sha256sum"), {}, path);
}

inline QString sha3sum(const QString& path)
{
    return toolDigest(QStringLiteral("openssl"), {QStringLiteral("dgst"), QStringLiteral("-sha3-256")}, path);
}

// Writes size pseudo-random bytes (fixed seed) to path.
inline bool writeRandomFile(const QString& path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QRandomGenerator generator(20261217);
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (qint64 written = 0; written < size;) {
        const qint64 chunk = qMin<qint64>(block.size(), size - written);
        generator.fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
        if (file.write(block.constData(), chunk) != chunk)
            return false;
        written += chunk;
    }
    return true;
}

} // namespace DigestTools
