// The sealing operations of an acquisition record, implemented by the sealing classes.

#include "core/archive/ArchiveRecoveryReport.h"
#include "core/records/Acquisition.h"
#include "core/sealing/AcquisitionArchive.h"
#include "core/sealing/AcquisitionCleanup.h"
#include "core/sealing/AcquisitionFinalizer.h"
#include "core/sealing/AcquisitionHashList.h"
#include "core/sealing/ArchiveValidation.h"

bool Acquisition::Finalize(SessionInfo* session, Storage* storage, Telemetry* telemetry, const QString& copyFolder,
                           const bool& timeStamps, const QString& disabledText, const QString& reportLogo,
                           const QString& reportTitle, const QString& reportSubtitle,
                           const ArchiveValidationToken* token)
{
    // Outcome, runner and known digests keep their defaults here: every step runs in place on the
    // calling thread, and the caller learns only true or false. Call AcquisitionFinalizer directly
    // to get the reason for a failure or to keep an interface responsive.
    return AcquisitionFinalizer::Finalize(this, session, storage, telemetry, copyFolder, timeStamps, disabledText,
                                          reportLogo, reportTitle, reportSubtitle, token);
}

bool Acquisition::CreateArchive(const Storage* storage, const std::function<bool(quint64)>& progress,
                                ArchiveValidationToken* token, const QString& copyFolder)
{
    return AcquisitionArchive::CreateArchive(storage, progress, token, copyFolder, nullptr);
}

bool Acquisition::TryCreateHashList(const QString& path, const bool& recursive,
                                    const std::function<void(int)>& progress)
{
    // The null report means that unreadable files are listed with empty hashes but recorded
    // nowhere else, and the result can still be true.
    return AcquisitionHashList::TryCreateHashList(path, recursive, progress, nullptr);
}

void Acquisition::eraseAcquisitionDir(const Storage* storage)
{
    // Only the storage is handed over, so what is erased does not depend on this record's fields.
    AcquisitionCleanup::eraseAcquisitionDir(storage);
}
