#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QJsonArray>
#include <QString>

// The problems met while one acquisition is packaged. Written as
// "acquisition-packaging-errors.json" into the acquisition archive and, as a local
// copy, into the folder it describes. Used by one packaging run on one thread.
struct VELMO_LIB_EXPORT ArchiveRecoveryReport
{
    static const QString FileName; // "acquisition-packaging-errors.json"

    QString root;                // folder the report describes; may be empty
    QJsonArray issues;           // one object per problem, in recording order
    QJsonArray previousAttempts; // reports of earlier attempts found in the folder

    // Records one problem and logs it.
    void add(const QString& stage, const QString& sourcePath, const QString& reason, const QString& action);
    // The document as indented UTF-8 JSON.
    QByteArray toJson() const;
    // Writes the document into root; true when written or when there is nothing to write.
    bool saveCopy() const;

    // Whether the acquisition was packaged with problems, so that its folder keeps
    // its original sources: the report lies in the folder, or at the root of the
    // archive (any letter case), or the archive lists nothing (missing, unreadable).
    // The archive is only listed.
    static bool recordedFor(const QString& acquisitionFolder, const QString& acquisitionArchive);
};
