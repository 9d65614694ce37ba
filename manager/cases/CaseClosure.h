#pragma once

#include "core/integrity/IntegrityCheck.h"
#include "manager/cases/CaseZipComment.h"

#include <QByteArray>
#include <QDateTime>
#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>

class Case;
class FileInfo;
class SessionInfo;
class Storage;

// What a closure step running on the pool hands to the interface thread; the
// caller makes both calls queued.
struct CaseClosureView
{
    std::function<void(const QString&)> status;
    std::function<void()> closeSpinner;
    // The closure stopped: the reason, for the person who asked for it.
    std::function<void(const QString&)> failed;
};

// The files of one closure, fixed when it starts so that no later change of the
// session's ids can move them.
struct CaseClosurePaths
{
    QString caseId;
    QString caseFolder;     // C
    QString userFolder;     // U
    QString tempFolder;     // T
    QString caseDatabase;   // C/<id>-DB.sqlite
    QString hashList;       // C/<id>-hashlist.txt
    QString stagingFolder;  // T/case-archive-XXXXXX, named after the case, made by the closure
    QString innerArchive;   // staging folder/<id>-archive.zip
    QString reportPdf;      // C-report.pdf
    QString reportJson;     // C-report.json
    QString summary;        // C-summary.json
    QString query;          // summary.tsq
    QString reply;          // summary.tsr
    QString blockchainFile; // C-summary-json-timestamp.json
    QString lockFile;       // C.case-files.lock
    QString packageFolder;  // T/<id>
    QString finalPackage;   // C.zip
    QString journal;        // C-closure.json, the record of a closure in progress

    // All paths of the case below the user folder and temporary folder.
    static CaseClosurePaths of(const QString& userFolder, const QString& tempFolder, const QString& caseId);
};

// The state of one closure call, shared by the interface thread and the steps
// that run after one another on the pool.
struct CaseClosureRecord
{
    QString previousStatus;
    QDateTime previousClosureDate;
    QPointer<FileInfo> previousArchive;
    QPointer<FileInfo> previousSummary;
    bool persisted = false;
    bool committed = false;
    bool archived = false;
    bool timestamped = false;
    // Why the case report was not made, empty when it was.
    QString reportFailure;
    QFileInfo summaryFile;
    QString summarySha256;
    CaseZipComment::Metadata metadata;
    QByteArray comment;
    QString commentWarning;
};

namespace CaseClosure {

// The reason of the audited removals of a closure's own intermediate files.
inline const QString RemovalReason =
    QStringLiteral("KalventController::closeCase(const QString&, const bool&)::<lambda()>");

// Whether a stored case status means open (the spellings an open case was stored with).
inline bool isOpenState(const QString& status)
{
    return status == QLatin1String("Open") || status == QLatin1String("Apri") || status == QLatin1String("Aperto");
}
// The closure staging folder (private to this user); false when it cannot be made.
bool makeStagingFolder(const CaseClosurePaths& paths);
// The closure staging folder with what is left in it, audited; nothing when absent.
void removeStagingFolder(const CaseClosurePaths& paths);

// Megabytes of free space a closure needs for a case folder of that many bytes.
qint64 requiredMegabytes(qint64 caseFolderBytes);
// Acquisition and evidence counts of the comment from the case's loaded records.
void countPayload(const Case* closedCase, CaseZipComment::Metadata* metadata);
// True for an entry (relative to the case folder) left out of the inner archive
// whatever the case folder holds: the case manager's run records, the domain
// caches and the evidence summaries and time stamps in an acquisition's
// Evidences folder.
bool excludedFromInnerArchive(const QString& relativePath);
// The run records in the case folder whose acquisitions are not sealed: their
// browser runs, their sealing runs, or a case manager that ended left them for
// its next start to seal. A closure would pack their sources unsealed.
QStringList unsealedRunRecords(const QString& caseFolder);
// The acquisition folders of the case folder that hold copies of what their
// sealed archive gives again: the archive and the summary lie beside the folder
// and no packaging problem kept the folder's original sources. Besides the
// acquisition's own database, what a finished acquisition kept there
// (summaries, time stamps, timelines) and what a review unpacked or kept are
// copies; the inner archive and its hash list leave them out.
QSet<QString> sealedAcquisitionFolders(const QString& caseFolder);
// The exclusion of the inner archive and its hash list for this case folder.
std::function<bool(const QString&)> innerArchiveExclusion(const QString& caseFolder);
// Whether an import takes in the entries of the inner archive: false with the
// reason in *refusal.
bool innerArchiveImportable(const QString& innerArchive, QString* refusal);

// Each acquisition sealed in the case folder, whose summary beside its folder
// records the digests of its archive, compared with that summary as the
// integrity check compares it: its archive, then the report that it records.
// The records of those found altered, or that could not be compared, their
// files named by their paths; empty when every one matches. Those that match
// go to `matching`, when given, with the paths of the files compared.
QList<IntegrityCheck::Record> differingAcquisitions(const QString& caseFolder,
                                                    const IntegrityCheck::FileProgressCallback& progress,
                                                    QMap<QString, QStringList>* matching = nullptr);

// The cloud workspace's end page with the session, token and environment as
// percent-encoded query values. It holds the token: never log it.
QString endPageAddress(const QString& endPage, const QString& sessionId, const QString& token,
                       const QString& environment);

// Hash list of the case folder and the inner archive, tested. False (logged,
// status set, spinner closed) when either fails.
bool archiveCase(const CaseClosurePaths& paths, const CaseClosureView& view);
// Archive hashes, case report, summary and RFC 3161 time stamp. The archive
// record's hashes are filled; the record's summary fields are set. A report
// that could not be made (its cause in the record's reportFailure, logged)
// stops it before the summary.
void sealCase(const CaseClosurePaths& paths, Case* closedCase, FileInfo* archiveRecord, Storage* storage,
              SessionInfo* session, CaseClosureRecord* record, const CaseClosureView& view);

} // namespace CaseClosure
