// The copies of sealed files that a case folder keeps beside its packages, which
// the windows read in place of the sealed files: compared with what is sealed.

#include "core/integrity/IntegrityCheck.h"

#include "core/records/BlockChain.h"
#include "core/records/Hash.h"

#include <QDir>
#include <QFileInfo>

namespace IntegrityCheck::Steps {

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
    const QString expected = Hash::FileChecksum(sealed, QCryptographicHash::Sha256);
    if (expected.isEmpty()) {
        record.add(Status::Incomplete, QStringLiteral("read-error"), sealed);
        return;
    }
    const QString actual = Hash::FileChecksum(copy, QCryptographicHash::Sha256);
    if (actual.isEmpty()) {
        record.add(Status::Incomplete, QStringLiteral("read-error"), copy);
        return;
    }
    // A copy read whole counts as checked, matching or not, as a sealed file does.
    ++record.checkedFiles;
    record.copies.append({copy, expected, actual});
    if (actual != expected) {
        addDigestMismatch(record, QStringLiteral("copy-mismatch"), copy, Sha2Key, expected, actual);
        return;
    }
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
