#pragma once

#include <QString>
#include <QStringList>

// A case folder as the sealing of its acquisitions leaves it: beside each
// acquisition folder (which keeps its database and evidence summaries) the
// acquisition archive (database and one evidence package per capture), its
// report, its summary (recording the archive's and the report's digests) and
// blockchain receipt; the case database with the case's row.
struct SealedCase
{
    QString caseId;
    QString caseFolder;
    QStringList acquisitionIds;
    int captures = 0;        // one evidence package each, shared out over the acquisitions
    qint64 captureBytes = 0; // all captures together
    QString scratchFolder;   // for the unpacked captures; emptied again

    // False with the reason when a file could not be written or packed.
    bool write(QString* error) const;
};
