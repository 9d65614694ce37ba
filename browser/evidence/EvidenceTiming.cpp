#include "browser/evidence/EvidenceTiming.h"

#include <QDebug>
#include <QFileInfo>

bool isNonEmptyArtifact(const QString& path, const QString& label)
{
    const QFileInfo info(path);
    if (info.isFile() && info.size() >= 1)
        return true;
    qCritical().noquote() << QStringLiteral("AcquisitionEvidence failed to create %1: %2").arg(label, path);
    return false;
}
