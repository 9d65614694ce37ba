#pragma once

#include "velmo_lib_export.h"

#include <QList>
#include <QPair>
#include <QString>

// One finished file moved into place: the candidate, its final name, and the
// backup that holds the file previously there until the batch is committed.
struct VELMO_LIB_EXPORT FilePublication
{
    QString source;
    QString target;
    QString backup; // target + ".replaced-" + the batch's UUID
    bool backupCreated = false;
    bool published = false;
};

using FilePublicationBatch = QList<FilePublication>;

// Moves every existing target aside and every candidate to its target. True when
// all candidates are in place (the batch is then in *out); false when nothing was
// published or all of it was rolled back (*out empty).
VELMO_LIB_EXPORT bool beginFilePublications(const QList<QPair<QString, QString>>& pairs, const QString& label,
                                            FilePublicationBatch* out, bool warningOnly);
// Removes the backups of a published batch.
VELMO_LIB_EXPORT void commitFilePublications(const FilePublicationBatch& batch, const QString& label);
// Removes the new files and puts the previous ones back; true when every step succeeded.
VELMO_LIB_EXPORT bool rollbackPublications(const FilePublicationBatch& batch, const QString& label);
