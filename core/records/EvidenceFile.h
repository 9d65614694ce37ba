#pragma once

#include "core/records/Enums.h"
#include "velmo_lib_export.h"

#include <QFileInfo>
#include <QObject>
#include <QString>

class FileInfo;
class KnownDigests;

// One file written by a capture: its evidence and event ids, its type, its full
// and relative paths and a hashed FileInfo (hashed on the constructing thread).
class VELMO_LIB_EXPORT EvidenceFile : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Path READ readPath WRITE writePath NOTIFY PathChanged)
    Q_PROPERTY(QString RelativePath READ readRelativePath WRITE writeRelativePath NOTIFY RelativePathChanged)

public:
    // Every occurrence of base is removed from path to give the relative path; an
    // empty evidence id gets a new evidence identifier. Hashed through the known
    // digests when given.
    EvidenceFile(const QString& path, const QString& base, Enums::EvidenceType type, const QString& evidenceId,
                 QObject* parent = nullptr, KnownDigests* known = nullptr);

    QString EvidenceId;
    // Chain-of-custody id of the recording event, as text; empty until a stored
    // file is found again.
    QString EventId;
    Enums::EvidenceType Type;
    QString Path;
    QString RelativePath;
    QFileInfo PathInfo;

    FileInfo* fileInfo() const { return m_fileInfo; }
    // Replaces the reference; the previous record stays a child until destruction.
    void setFileInfo(FileInfo* fileInfo) { m_fileInfo = fileInfo; }

    QString FileName() const;
    // The file name up to its first full stop.
    QString FileNameWithoutExtension() const;

    QString readPath() const { return Path; }
    void writePath(const QString& path) { Path = path; }
    QString readRelativePath() const { return RelativePath; }
    void writeRelativePath(const QString& path) { RelativePath = path; }

signals:
    void PathChanged();
    void RelativePathChanged();

private:
    FileInfo* m_fileInfo = nullptr;
};
