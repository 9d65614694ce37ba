#pragma once

#include <QString>
#include <QStringList>

class Bit7zWrapper;

// The RFC 3161 time stamps of an imported case's acquisitions and evidence,
// checked in the import's working folder before anything is published: every
// reply found must verify against its summary, and every reply that the case's
// records name (the case hash list for the acquisitions, each acquisition's chain
// of custody for its evidence) must be there. Each problem names its file.
namespace CaseImportTimestamps {

// The replies ("<prefix>…-summary.json.tsr") of an archive, at its root only or
// at any depth, each verified against the summary beside it; the file names of
// the replies found are added to *found. The entries are extracted below the
// check folder, which the caller removes.
void verifyArchive(Bit7zWrapper& wrapper, const QString& archive, const QString& prefix, bool rootOnly,
                   const QString& checkFolder, QStringList* found, QStringList* problems);
// The replies that a case hash list names at its root.
QStringList hashListReplies(const QString& hashList);
// A problem for each named reply that was not found.
void requireNamed(const QStringList& named, const QStringList& found, QStringList* problems);

} // namespace CaseImportTimestamps
