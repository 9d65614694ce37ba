#pragma once

#include <QString>
#include <QStringList>

class Bit7zWrapper;

// What the case manager reads of each evidence of an imported acquisition: the
// evidence archive's summary and its blockchain receipt, which a finished
// acquisition keeps in its Evidences folder. They are taken from the
// acquisition's sealed archive, each checked against the archive's own hash
// list, so that nothing unchecked enters the case folder.
namespace CaseImportEvidence {

// Whether an entry of an acquisition archive is such a file:
// "Evidences/<evidence id>-summary.json" or
// "Evidences/<evidence id>-summary-json-timestamp.json".
bool isEvidenceMetadataEntry(const QString& path);

// Extracts the acquisition archive's evidence metadata and its hash list
// ("<acquisition id>-hashlist.txt" at its root) below the scratch folder, which
// the caller removes, and moves each file whose size and SHA-256 the list
// records into the Evidences folder of the acquisition folder. A file that the
// list does not name or that differs from it stays out; its path in the case
// folder ("<acquisition id>/<entry>") goes to *unmatched (all of them when the
// list is missing or unreadable). False when
// the entries could not be extracted or moved.
bool restoreMetadata(Bit7zWrapper& wrapper, const QString& archive, const QString& acquisitionId,
                     const QString& acquisitionFolder, const QString& scratchFolder, QStringList* unmatched);

} // namespace CaseImportEvidence
