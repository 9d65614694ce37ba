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

    static bool CreateArchive(const Storage* storage, const Progress& progress, ArchiveValidationToken* token,
                              const QString& copyFolder, ArchiveRecoveryReport* report);
    static bool CreateArchive(const Storage* storage, const Progress& progress);
};
