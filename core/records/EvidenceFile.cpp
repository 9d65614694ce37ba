/*
 * Ties a captured file's ids, type and paths to a FileInfo that is created, and normally hashed,
 * while the object is constructed.
 */
#include "core/records/EvidenceFile.h"

#include "core/records/Evidence.h"
#include "core/records/FileInfo.h"

EvidenceFile::EvidenceFile(const QString& path, const QString& base, Enums::EvidenceType type,
                           const QString& evidenceId, QObject* parent, KnownDigests* known)
    : QObject(parent), EvidenceId(evidenceId.isEmpty() ? Evidence::newIdentifier() : evidenceId), Type(type),
      Path(path), RelativePath(path)
{
    // With base "/case", "/case/a/x.png" becomes "/a/x.png"; the leading slash stays.
    if (!base.isEmpty())
        RelativePath.remove(base, Qt::CaseSensitive);
    PathInfo = QFileInfo(Path);
    m_fileInfo = known ? new FileInfo(PathInfo, this, known) : new FileInfo(PathInfo, this, false);
}

QString EvidenceFile::FileName() const
{
    return QFileInfo(Path).fileName();
}

QString EvidenceFile::FileNameWithoutExtension() const
{
    const QString name = FileName();
    // "page.tar.gz" gives "page", and ".profile" gives an empty text.
    const qsizetype stop = name.indexOf(QLatin1Char('.'));
    return stop < 0 ? name : name.left(stop);
}
