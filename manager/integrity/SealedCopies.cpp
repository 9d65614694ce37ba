#include "manager/integrity/SealedCopies.h"

#include "manager/integrity/IntegrityVerifier.h"

#include "core/records/BlockChain.h"
#include "core/records/Hash.h"
#include "core/util/DisplayText.h"

#include <QDir>
#include <QFileInfo>

QList<IntegrityCheck::ComparedCopy> SealedCopies::differing(const QList<IntegrityCheck::ComparedCopy>& compared)
{
    QList<IntegrityCheck::ComparedCopy> found;
    for (const IntegrityCheck::ComparedCopy& copy : compared) {
        const QFileInfo file(copy.path);
        const QString now =
            file.isFile() ? Hash::FileChecksum(copy.path, QCryptographicHash::Sha256).toLower() : QString();
        // A copy that cannot be read is not shown as sealed either.
        if (file.isFile() && now != copy.sealed)
            found.append({copy.path, copy.sealed, now.isEmpty() ? QStringLiteral("?") : now});
        else if (copy.actual != copy.sealed)
            found.append(copy);
    }
    return found;
}

QList<IntegrityCheck::ComparedCopy> SealedCopies::ofEvidence(const QList<IntegrityCheck::ComparedCopy>& copies,
                                                             const QString& evidenceFolder, const QString& evidenceId)
{
    const QString folder = QDir::cleanPath(evidenceFolder);
    const QStringList names{evidenceId + IntegrityCheck::summarySuffix, evidenceId + BlockChain::RawFileSuffix};
    QList<IntegrityCheck::ComparedCopy> own;
    for (const IntegrityCheck::ComparedCopy& copy : copies) {
        const QFileInfo file(copy.path);
        if (QDir::cleanPath(file.absolutePath()) == folder && names.contains(file.fileName()))
            own.append(copy);
    }
    return own;
}

QString SealedCopies::note(const QList<IntegrityCheck::ComparedCopy>& differing, const QString& folder)
{
    if (differing.isEmpty())
        return {};
    QStringList lines;
    for (const IntegrityCheck::ComparedCopy& copy : differing)
        lines << IntegrityVerifier::issueText(QStringLiteral("copy-mismatch")) + QStringLiteral(": ") +
                     DisplayText::leftToRight(QDir(folder).relativeFilePath(copy.path))
              << DisplayText::leftToRight(IntegrityCheck::Sha2Key + QStringLiteral(": ") + copy.sealed +
                                          QStringLiteral(" / ") + copy.actual);
    lines << tr("The values shown here are read from the copy in the case folder, not from the sealed package.");
    return lines.join(QLatin1Char('\n'));
}
