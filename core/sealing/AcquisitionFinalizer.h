#pragma once

#include "core/sealing/ArchiveValidation.h"
#include "velmo_lib_export.h"

#include <QString>
#include <QStringList>

#include <functional>

class Acquisition;
class KnownDigests;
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

    // One step of the sealing that reads, writes, packs, copies or removes files
    // or waits for a time stamp, and its answer. A runner runs each step and gives
    // its answer: a caller on the interface thread runs it on a worker while its
    // events go on; the records (the acquisition and its files' records) are
    // changed between steps, on the caller's thread, and only read by a step.
    using Step = std::function<bool()>;
    using StepRunner = std::function<bool(const Step&)>;

    // True when the report and summary were published and the archive still matched
    // its validation afterwards. A null token makes it validate the archive itself.
    // Without a runner every step runs in place. The report takes the digests of
    // the acquisition's files from the known ones when given.
    static bool Finalize(Acquisition* acquisition, SessionInfo* session, Storage* storage, Telemetry* telemetry,
                         const QString& copyFolder, const bool& timeStamps, const QString& disabledText,
                         const QString& reportLogo, const QString& reportTitle, const QString& reportSubtitle,
                         const ArchiveValidationToken* token, Outcome* outcome = nullptr, const StepRunner& runner = {},
                         KnownDigests* known = nullptr);
    static bool Finalize(Acquisition* acquisition, SessionInfo* session, Storage* storage, Telemetry* telemetry,
                         const QString& copyFolder, const bool& timeStamps, const QString& disabledText,
                         const QString& reportLogo, const QString& reportTitle, const QString& reportSubtitle);
};
