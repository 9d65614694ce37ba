// The copies of sealed files that a case folder keeps beside its packages, which
// the windows read in place of the sealed files: compared with what is sealed.

#include "core/integrity/IntegrityCheck.h"

#include "core/records/BlockChain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace IntegrityCheck::Steps {

namespace {

// A summary or a receipt; a larger file is not one of them.
constexpr qint64 copyLimit = 64LL * 1024 * 1024;

// The SHA-256 of the file in lower-case hexadecimal; empty when it cannot be read whole.
QString copyDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > copyLimit)
        return {};
    const QByteArray bytes = file.read(copyLimit + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > copyLimit)
        return {};
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace

void compareCopy(const QString& sealed, const QString& copy, Record& record, const CancelFlag& cancel)
{
    if ((cancel && cancel->load()) || QFileInfo(sealed).absoluteFilePath() == QFileInfo(copy).absoluteFilePath())
        return;
    // What is not a file is nothing that a window shows; what is not sealed has
    // nothing to differ from.
    const QFileInfo copyInfo(copy);
    const QFileInfo sealedInfo(sealed);
    if (!copyInfo.isFile() || !sealedInfo.isFile() || sealedInfo.isSymLink())
        return;
    const QString expected = copyDigest(sealed);
    if (expected.isEmpty()) {
        record.add(Status::Incomplete, QStringLiteral("read-error"), sealed);
        return;
    }
    const QString actual = copyDigest(copy);
    if (actual.isEmpty()) {
        record.add(Status::Incomplete, QStringLiteral("read-error"), copy);
        return;
    }
    if (actual != expected) {
        record.add(Status::Altered, QStringLiteral("copy-mismatch"), copy,
                   Sha2Key + QStringLiteral(": ") + expected + QStringLiteral(" / ") + actual);
        return;
    }
    ++record.checkedFiles;
    record.report(Status::Verified, QStringLiteral("copy"), copy);
}

void compareCopies(const QString& sealedFolder, const QString& copyFolder, const QString& baseName, Record& record,
                   const CancelFlag& cancel)
{
    for (const QString& suffix : {summarySuffix, BlockChain::RawFileSuffix})
        compareCopy(sealedFolder + QLatin1Char('/') + baseName + suffix,
                    copyFolder + QLatin1Char('/') + baseName + suffix, record, cancel);
}

void compareEvidenceCopies(const QString& sealedFolder, const QString& acquisitionFolder, Record& record,
                           const CancelFlag& cancel)
{
    const QString sealed = sealedFolder + QLatin1Char('/') + evidenceFolder;
    const QString copies = acquisitionFolder + QLatin1Char('/') + evidenceFolder;
    const QFileInfoList files = QDir(sealed).entryInfoList(
        {QStringLiteral("E-*") + summarySuffix, QStringLiteral("E-*") + BlockChain::RawFileSuffix},
        QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& file : files)
        compareCopy(file.absoluteFilePath(), copies + QLatin1Char('/') + file.fileName(), record, cancel);
}

} // namespace IntegrityCheck::Steps
