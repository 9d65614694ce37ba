#pragma once

#include "core/sealing/ArchiveValidation.h"
#include "velmo_lib_export.h"

#include <QString>
#include <QStringList>

class Acquisition;
class SessionInfo;
class Storage;
class Telemetry;

// Seals an acquisition whose archive exists: checks the archive against its
// validation, records it, writes the report and summary into a staging folder,
// publishes both in one batch, removes the archived sources (unless packaging
// raised a warning) and time-stamps the summary (RFC 3161 and blockchain).
// Before it publishes anything it records the sealing in progress (SealingState),
// so that a rerun after an interruption at any point finishes that sealing; a
// rerun on a sealed acquisition changes nothing and reports it as done.
class VELMO_LIB_EXPORT AcquisitionFinalizer
{
public:
    AcquisitionFinalizer() = delete;

    // What happened besides the result. The time stamps do not change the result;
    // their failures are listed here and in "acquisition-packaging-errors.json"
    // beside the sources, so that the caller can warn the user.
    struct Outcome
    {
        bool sourcesRemoved = false;
        bool timeStampRequested = false;
        bool timeStampOk = false;      // RFC 3161 token obtained and verified
        QString blockchainResult;      // the submission's result code
        QStringList timeStampProblems; // one sentence per failed stamp
        bool resumed = false;          // an interrupted finalisation was finished
        bool alreadySealed = false;    // sealed before: nothing was changed
        QString problem;               // why it failed or refused, in words for the user
    };

    // True when the report and summary were published and the archive still matched
    // its validation afterwards. A null token makes it validate the archive itself.
    static bool Finalize(Acquisition* acquisition, SessionInfo* session, Storage* storage, Telemetry* telemetry,
                         const QString& copyFolder, const bool& timeStamps, const QString& disabledText,
                         const QString& reportLogo, const QString& reportTitle, const QString& reportSubtitle,
                         const ArchiveValidationToken* token, Outcome* outcome = nullptr);
    static bool Finalize(Acquisition* acquisition, SessionInfo* session, Storage* storage, Telemetry* telemetry,
                         const QString& copyFolder, const bool& timeStamps, const QString& disabledText,
                         const QString& reportLogo, const QString& reportTitle, const QString& reportSubtitle);
};
