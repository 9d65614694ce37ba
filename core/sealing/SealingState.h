#pragma once

#include "velmo_lib_export.h"

#include <QString>
#include <QStringList>

class Storage;

// What a sealing leaves on disk to be rerun safely: the record of a finalisation
// in progress ("<acquisition id>-sealing.json" in the case folder, written before
// anything is published or removed, gone once the sealing has ended) and the
// removal of what interrupted attempts left behind.
namespace SealingState {

inline constexpr const char* JournalSuffix = "-sealing.json";
inline constexpr const char* StagePublishing = "publishing";
inline constexpr const char* StagePublished = "published";

struct Journal
{
    enum class State { Absent, Present, Unreadable };
    State state = State::Absent;
    QString archiveSha256; // the archive the finalisation was sealing
    QString stage;         // StagePublishing or StagePublished
};

VELMO_LIB_EXPORT QString journalPath(const Storage* storage);
VELMO_LIB_EXPORT Journal readJournal(const QString& path);
// Written durably (synced, folder synced); false with the reason in *error.
VELMO_LIB_EXPORT bool writeJournal(const QString& path, const QString& archiveName, const QString& archiveSha256,
                                   const char* stage, QString* error);
VELMO_LIB_EXPORT bool removeJournal(const QString& path);

// The staging folder of the acquisition's finalisation in its case folder:
// ".acquisition-finalize-" and six characters derived from the acquisition id, so
// that a rerun knows the folder of an earlier attempt.
VELMO_LIB_EXPORT QString stagingFolderName(const QString& acquisitionId);

// Removes, in one folder, the regular files owned by this user whose names are
// temporary names ("<target>.creating-<uuid>") of one of the target names; links
// and other users' files are left. Each removal is audited. False when one stayed.
VELMO_LIB_EXPORT bool removeTemporaryLeftovers(const QString& folder, const QStringList& targetNames);
// Every leftover of earlier, interrupted sealings of the storage's acquisition: the
// temporary files of its archive, report, summary, time stamps, journal, hash list
// and packaging report, and its staging folder when it holds only files of this
// acquisition. False when one stayed.
VELMO_LIB_EXPORT bool removeSealingLeftovers(const Storage* storage);

} // namespace SealingState
