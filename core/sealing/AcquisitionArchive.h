#pragma once

#include "core/sealing/ArchiveValidation.h"
#include "velmo_lib_export.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class Storage;
struct ArchiveRecoveryReport;

// Packs a finished acquisition folder into its ZIP archive under a temporary name,
// publishes it, proves it sound, optionally places a verified copy elsewhere and
// fills the token that the finalisation checks again later.
class VELMO_LIB_EXPORT AcquisitionArchive
{
    Q_DECLARE_TR_FUNCTIONS(Acquisition)

public:
    AcquisitionArchive() = delete;

    using Progress = std::function<bool(quint64)>;

    // Packs the acquisition folder, unless an earlier sealing left an archive: that
    // one is checked and used instead (ResumeArchive); when the acquisition was
    // sealed before and its archive is gone, nothing is packed and false returned.
    // The reason of a failure is in the token's problem.
    static bool CreateArchive(const Storage* storage, const Progress& progress, ArchiveValidationToken* token,
                              const QString& copyFolder, ArchiveRecoveryReport* report);
    static bool CreateArchive(const Storage* storage, const Progress& progress);
    // Checks the archive an earlier sealing left: every entry reads back with its
    // checksum and every file of the hash list inside it is there with the listed
    // size and SHA-256 (an archive with packaging warnings, whose sources are never
    // removed, may lack them). Fills the token like the creation, with resumed set;
    // the archive itself is never changed. The copy is made when it is missing.
    static bool ResumeArchive(const Storage* storage, ArchiveValidationToken* token, const QString& copyFolder);
};
