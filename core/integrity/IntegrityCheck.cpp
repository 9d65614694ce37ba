// The run of the integrity check over a case and its acquisitions.

#include "core/integrity/IntegrityCheck.h"

#include "core/integrity/IntegrityArchiveAccess.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace IntegrityCheck {

namespace {

// A null flag means that the run cannot be cancelled.
bool runCancelled(const CancelFlag& cancel)
{
    return cancel && cancel->load();
}

// Holds what one run shares between its steps.
class CheckRun
{
public:
    // Apart from the flag, which is copied, the arguments are held by reference, so the object
    // must not outlive the call of run() that made it.
    CheckRun(const Request& request, const CancelFlag& cancel, const FileProgressCallback& onFileProgress,
             const ReportCallback& onReport, const std::function<void(const Record&)>& onRecord, Result& result)
        : request(request), cancel(cancel), onFileProgress(onFileProgress), onReport(onReport), onRecord(onRecord),
          result(result)
    {}

    Record newRecord(const QString& name) const
    {
        Record record;
        record.name = name;
        record.reporter = onReport;
        return record;
    }

    // Hands a record over: first to onRecord, then to the result. Call it once per record, as a
    // second call would append it again. Cancellation is noted before the reporter is taken away,
    // and the stored record keeps no callback of the run.
    void finish(Record& record)
    {
        if (runCancelled(cancel))
            record.add(Status::Incomplete, QStringLiteral("cancelled"), QString());
        record.reporter = nullptr;
        record.digested.clear();
        if (onRecord)
            onRecord(record);
        result.records.append(record);
    }

    // Needs access, which run() sets before checkCase; a record made earlier, for a missing work
    // folder, must not come here.
    bool extract(const QString& archive, const QString& destination, const QString& password, Record& record)
    {
        return Steps::extract(*access, archive, destination, password, record, cancel, onFileProgress);
    }

    // False when the case package could not be extracted: then no acquisition is checked.
    bool checkCase(const QString& work);
    bool checkAcquisition(const Package& package, const QString& work);
    void checkAcquisitionSummary(const Package& package, const QString& home, Record& record);
    // The evidence summaries lying in the acquisition's Evidences folder, and the
    // packed replies of the chain of custody that no evidence summary answered.
    void checkEvidenceStamps(const QString& folder, const QStringList& packed, QStringList& seen, Record& record);
    // Whether the case's records say that the reply of baseName's summary was made.
    bool stampRecorded(const QString& baseName, const QStringList& more = {}) const
    {
        // checkEvidenceStamps undoes this naming by cutting both suffixes off again, so the two
        // must change together.
        const QString reply = baseName + summarySuffix + replySuffix;
        return request.recordedTimestamps.contains(reply) || more.contains(reply);
    }

    const Request& request;
    CancelFlag cancel;
    const FileProgressCallback& onFileProgress;
    const ReportCallback& onReport;
    const std::function<void(const Record&)>& onRecord;
    Result& result;
    std::unique_ptr<Steps::ArchiveAccess> access;
    QString sealedFolder; // the extracted inner archive of the case package
};

// Works on the sealed package, or on the hash list of the case folder alone, or on neither. It
// answers false just where one of the two extractions fails; a mismatch is recorded and the
// acquisitions are still checked.
bool CheckRun::checkCase(const QString& work)
{
    Record record = newRecord(request.caseId);
    // Tells the end of the method whether the record was handed over already, since finish() must
    // not run twice on it.
    bool finished = false;
    if (request.verifyCasePackage) {
        const QString outer = Steps::workDirectory(work);
        // The package lies beside the case folder: "/c/K1" gives "/c/K1.zip". The folder's path
        // must therefore not end in a slash.
        const QString casePackage = request.caseDirectory + QStringLiteral(".zip");
        // The package file itself, where the case's records hold its digests: a
        // change that no extraction notices (its central directory, its comment)
        // is a change all the same.
        const Package& sealed = request.sealedPackage;
        // A negative size stands for none recorded; with neither size nor digests there is nothing
        // to compare the package with.
        if (sealed.size >= 0 || !sealed.hashes.isEmpty())
            Steps::compareFile(casePackage, sealed.size, sealed.hashes, record, cancel, onFileProgress,
                               QFileInfo(casePackage).fileName());
        // The case package's entries are named as it holds them.
        record.showFolderAs(outer, QString());
        // The request's password is used for this extraction alone; the archives inside are
        // extracted without it.
        if (extract(casePackage, outer, request.password, record)) {
            Steps::compareFile(outer + QLatin1Char('/') + request.caseId + archiveSuffix, request.casePackage.size,
                               request.casePackage.hashes, record, cancel, onFileProgress, QString());
            Steps::compareSummary(outer, request.caseId, record, cancel, onFileProgress);
            // The case's summary and receipt beside its folder are what the windows show.
            Steps::compareCopies(outer, QFileInfo(request.caseDirectory).absolutePath(), request.caseId, record,
                                 cancel);
            if (request.verifyTimestamps)
                Steps::verifySummaryTimestamp(outer, request.caseId, request.timestampRuntime, record, cancel,
                                              stampRecorded(request.caseId), true);
            const QString inner = Steps::workDirectory(work);
            record.showFolderAs(inner, QString());
            if (extract(outer + QLatin1Char('/') + request.caseId + archiveSuffix, inner, QString(), record)) {
                // The acquisition packages of a closed case are the ones sealed in it.
                sealedFolder = inner;
                // Without the hash list check the record stays unfinished here and is dealt with
                // at the end of the method.
                if (request.verifyCaseHashList) {
                    verifyHashList(inner, request.caseId + manifestSuffix, true, false, record, cancel, onFileProgress,
                                   {});
                    finish(record);
                    finished = true;
                }
            } else {
                finish(record);
                return false;
            }
        } else {
            // Tells the caller whether a password would help. The last issue counts, because the
            // comparison of the package file may have added others before the extraction did. This
            // has to be read before finish(), which can add an issue of its own. A password is
            // reported as required just when the request gave none.
            const bool onlyPassword = record.status == Status::Incomplete && !record.issues.isEmpty();
            result.passwordRefused = onlyPassword && record.issues.last().code == WrongPasswordCode;
            result.passwordRequired =
                onlyPassword && request.password.isEmpty() && record.issues.last().code == PasswordCode;
            finish(record);
            return false;
        }
    } else if (request.verifyCaseHashList) {
        verifyHashList(request.caseDirectory, request.caseId + manifestSuffix, false, false, record, cancel,
                       onFileProgress, {});
        finish(record);
        finished = true;
    }
    // A record that is still Verified and was not finished is dropped: a sound package checked
    // without its hash list yields no record for the case, and onRecord is not called for it.
    if (!finished && record.status != Status::Verified)
        finish(record);
    return true;
}

// Answers whether the check ran to its end uncancelled, not whether the package is sound: one with
// mismatches, or one that cannot be extracted, still counts as completed. The record is finished
// either way.
bool CheckRun::checkAcquisition(const Package& package, const QString& work)
{
    Record record = newRecord(package.id);
    // A closed case's acquisition packages are the sealed copies in its package;
    // its case folder keeps none once the closure trimmed it.
    const QString sealed = sealedFolder.isEmpty() ? QString() : sealedFolder + QLatin1Char('/') + package.id;
    // The sealed copy wins only when its archive is there as a file. An acquisition that the case
    // package does not hold is looked for in the case folder, even if the case is sealed.
    const QString home =
        !sealed.isEmpty() && QFileInfo(sealed + archiveSuffix).isFile() ? sealedFolder : request.caseDirectory;
    const QString archive = home + QLatin1Char('/') + package.id + archiveSuffix;
    // The sealed copies of the archive, its summary and report are named by
    // their path in the case package, inside its case archive: the check's own
    // copies are gone once it ends.
    if (home != request.caseDirectory)
        record.showFolderAs(home, request.caseId + archiveSuffix);
    // The outcome does not gate what follows: an archive with the wrong digest is still extracted,
    // so that the record can show more than the mismatch.
    Steps::compareFile(archive, package.size, package.hashes, record, cancel, onFileProgress, QString());
    // The summary and receipt that the case folder keeps of a sealed copy.
    Steps::compareCopies(home, request.caseDirectory, package.id, record, cancel);
    checkAcquisitionSummary(package, home, record);
    const QString folder = Steps::workDirectory(work);
    record.showFolderAs(folder, QString());
    if (extract(archive, folder, QString(), record)) {
        Steps::readCustodyRows(folder + QLatin1Char('/') + package.id + databaseSuffix, record);
        Steps::compareEvidenceCopies(folder, request.caseDirectory + QLatin1Char('/') + package.id, record, cancel);
        // Unpacked evidence files by key, for the hash list check after the loop. A file name met
        // again replaces the earlier path here, while packed keeps each location.
        QMap<QString, QString> alternates;
        // The evidence time stamps that the acquisition's chain of custody records as packed.
        const QStringList packedStamps =
            request.verifyTimestamps
                ? Steps::chainOfCustodyReplies(folder + QLatin1Char('/') + package.id + databaseSuffix)
                : QStringList();
        // The evidence whose stamps the loop has dealt with; checkEvidenceStamps skips these
        // names.
        QStringList stamped;
        Steps::PackedFiles packed;
        Steps::addPackedFolder(packed, folder, QString(), false);
        const QFileInfoList evidence = QDir(folder + QLatin1Char('/') + evidenceFolder)
                                           .entryInfoList({evidencePattern}, QDir::Files, QDir::NoSort);
        // Inside the loop, package is the evidence file and hides the acquisition of the same
        // name; after the loop, package.id is the acquisition's again.
        for (const QFileInfo& package : evidence) {
            if (runCancelled(cancel))
                break;
            if (!package.isFile() || package.isSymLink())
                continue;
            const QString fileName = package.fileName();
            // There are two layouts. A name with the archive suffix holds the evidence files and
            // their hash list directly; any other package holds a summary and an inner archive,
            // which takes a second extraction. In the second case only the last extension goes:
            // "E-1.b.c" gives "E-1.b".
            const bool flat = fileName.endsWith(archiveSuffix);
            const QString base =
                flat ? fileName.left(fileName.size() - archiveSuffix.size()) : package.completeBaseName();
            // alternates and packed keep paths into this folder, so it must stay until the
            // comparisons after the loop are done.
            const QString unpacked = Steps::workDirectory(work);
            // The files of an evidence archive, as its folder held them.
            const QString evidencePrefix = evidenceKeyPrefix + base + QLatin1Char('/');
            // An evidence package's files lie beside it.
            record.showFolderAs(unpacked, flat ? evidencePrefix.chopped(1) : evidenceFolder);
            // Skips this package alone. Its name does not get into stamped, so a reply packed for
            // it can still be reported as missing.
            if (!extract(package.absoluteFilePath(), unpacked, QString(), record))
                continue;
            if (flat) {
                // No stamp is verified for this layout here; checkEvidenceStamps looks for the
                // summary among the files of the evidence folder.
                verifyHashList(unpacked, base + manifestSuffix, false, true, record, cancel, onFileProgress, {});
                Steps::addPackedFolder(packed, unpacked, evidencePrefix, true, base);
                continue;
            }
            const QFileInfoList inside = QDir(unpacked).entryInfoList(QDir::Files, QDir::NoSort);
            for (const QFileInfo& file : inside) {
                if (!file.isFile() || file.isSymLink())
                    continue;
                alternates.insert(evidenceKeyPrefix + file.fileName(), file.absoluteFilePath());
                Steps::PackedFile& entry = packed[evidenceKeyPrefix + file.fileName()];
                entry.locations.append(file.absoluteFilePath());
                // The flag only rises: a file name that belongs to the stamp in one package and is
                // evidence in another stays evidence, whatever the order of the packages.
                entry.evidence = entry.evidence || !Steps::summaryStampArtifact(base, file.fileName());
            }
            Steps::compareSummary(unpacked, base, record, cancel, onFileProgress);
            if (request.verifyTimestamps) {
                // Noted before the verification and whatever its outcome, so that a stamp that
                // fails is not examined a second time.
                stamped.append(base);
                Steps::verifySummaryTimestamp(unpacked, base, request.timestampRuntime, record, cancel,
                                              stampRecorded(base, packedStamps));
            }
            const QString innerFolder = Steps::workDirectory(work);
            record.showFolderAs(innerFolder, evidencePrefix.chopped(1));
            if (extract(unpacked + QLatin1Char('/') + base + archiveSuffix, innerFolder, QString(), record)) {
                verifyHashList(innerFolder, base + manifestSuffix, false, true, record, cancel, onFileProgress, {});
                Steps::addPackedFolder(packed, innerFolder, evidencePrefix, true, base);
            }
        }
        // This and the two checks below need the loop to have seen all packages. After a
        // cancellation stamped, alternates and packed may be partly filled, and files not reached
        // yet could pass for missing ones.
        if (request.verifyTimestamps && !runCancelled(cancel))
            checkEvidenceStamps(folder, packedStamps, stamped, record);
        if (!runCancelled(cancel))
            verifyHashList(folder, package.id + manifestSuffix, true, false, record, cancel, onFileProgress,
                           alternates);
        if (!runCancelled(cancel))
            Steps::compareChainOfCustody(folder + QLatin1Char('/') + package.id + databaseSuffix, packed, record,
                                         cancel);
    }
    const bool completed = !runCancelled(cancel);
    finish(record);
    return completed;
}

// Goes from the summaries to their stamps, then from the recorded replies back to the summaries.
// seen carries over from the caller and grows in the first pass, so the second reports just the
// replies that neither the packages nor the folder accounted for.
void CheckRun::checkEvidenceStamps(const QString& folder, const QStringList& packed, QStringList& seen, Record& record)
{
    QDirIterator summaries(folder + QLatin1Char('/') + evidenceFolder, {QStringLiteral("E-*") + summarySuffix},
                           QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (summaries.hasNext() && !runCancelled(cancel)) {
        const QFileInfo summary(summaries.next());
        const QString base = summary.fileName().chopped(summarySuffix.size());
        // Summaries of the same name in several subfolders count once; the first one found is
        // verified.
        if (summary.isSymLink() || seen.contains(base))
            continue;
        seen.append(base);
        // The summary's own folder is passed, as the search goes into subfolders.
        Steps::verifySummaryTimestamp(summary.absolutePath(), base, request.timestampRuntime, record, cancel,
                                      stampRecorded(base, packed));
    }
    for (const QString& reply : packed) {
        // Cuts by length, so each recorded reply must end in both suffixes. A reply made of "E-7"
        // and the two suffixes gives "E-7" back.
        const QString base = reply.chopped(summarySuffix.size() + replySuffix.size());
        if (!seen.contains(base) && !runCancelled(cancel))
            record.add(Status::Incomplete, QStringLiteral("missing-timestamp"), reply);
    }
}

// The acquisition's summary beside its archive, when there is one: it must record
// the digests the case recorded (compared without hashing the archive again, or
// the archive is compared with it when the case recorded none), the report it
// records must be as it was, and its time stamp must verify.
void CheckRun::checkAcquisitionSummary(const Package& package, const QString& home, Record& record)
{
    const QString summaryPath = home + QLatin1Char('/') + package.id + summarySuffix;
    // exists() follows links and is false for a dangling one; the second test lets readSummary
    // deal with that too.
    const bool summarizedHere = QFileInfo::exists(summaryPath) || QFileInfo(summaryPath).isSymLink();
    Steps::Summary summary;
    if (summarizedHere && Steps::readSummary(home, package.id, record, &summary)) {
        // Entries with empty digests count as none recorded, so the archive is then compared with
        // the summary.
        const bool anyRecorded = std::any_of(package.hashes.cbegin(), package.hashes.cend(),
                                             [](const QString& digest) { return !digest.isEmpty(); });
        if (!anyRecorded) {
            Steps::compareFile(home + QLatin1Char('/') + package.id + archiveSuffix, summary.archive.size,
                               summary.archive.digests, record, cancel, onFileProgress, QString());
        } else {
            // A digest that the case lacks is skipped, but one that only the summary lacks is a
            // mismatch. Case is ignored: "AB12" equals "ab12".
            for (const QString& key : {Md5Key, Sha2Key, Sha3Key}) {
                const QString recorded = package.hashes.value(key);
                if (!recorded.isEmpty() &&
                    recorded.compare(summary.archive.digests.value(key), Qt::CaseInsensitive) != 0)
                    addDigestMismatch(record, QStringLiteral("hash-mismatch"), summaryPath, key, recorded,
                                      summary.archive.digests.value(key));
            }
        }
        Steps::compareSummaryReport(home, package.id, summary, record, cancel, onFileProgress);
    }
    // Stands outside the block above, so it also runs when no summary was found; stampRecorded
    // then tells whether the case knows of a reply.
    if (request.verifyTimestamps)
        Steps::verifySummaryTimestamp(home, package.id, request.timestampRuntime, record, cancel,
                                      stampRecorded(package.id), true);
}

} // namespace

// Sets up a work folder, checks the case and then its acquisitions in the request's order, and
// removes the folder again. An exception from the checks becomes an archive-error record, so the
// caller still gets the records finished before it.
Result run(const Request& request, const CancelFlag& cancel, const FileProgressCallback& onFileProgress,
           const ReportCallback& onReport, const std::function<void(const AcquisitionProgress&)>& onAcquisition,
           const std::function<void(const Record&)>& onRecord)
{
    Result result;
    const int total = int(request.acquisitions.size());
    if (onAcquisition)
        onAcquisition({QString(), 0, total, 0});
    CheckRun check(request, cancel, onFileProgress, onReport, onRecord, result);

    std::unique_ptr<QTemporaryDir> work;
    // The parents are tested before mkpath, so that nothing is created under a root that is
    // refused. Automatic removal is off because the end of this function removes the folder and
    // reports a leftover.
    if (Steps::safeParents(request.workRoot) && QDir().mkpath(request.workRoot)) {
        work = std::make_unique<QTemporaryDir>(request.workRoot + QLatin1Char('/') + workFolderTemplate);
        work->setAutoRemove(false);
    }
    if (!work || !work->isValid()) {
        Record record = check.newRecord(request.caseId);
        record.add(Status::Incomplete, QStringLiteral("write-error"), request.workRoot);
        check.finish(record);
        return result;
    }
    const QString workPath = work->path();

    bool stopped = false;
    try {
        // Created inside the try block, so that a failure here, or a layer that is not usable,
        // ends in a record like other exceptions.
        check.access = std::make_unique<Steps::ArchiveAccess>();
        if (!check.access->usable())
            throw std::runtime_error("the archive layer is not available");
        stopped = !check.checkCase(workPath);
        int completed = 0;
        // With three acquisitions the second is announced as 2 of 3 with 1 completed, then
        // reported as 2 of 3 with 2 completed. One that is cancelled gets no second call.
        for (int i = 0; !stopped && i < total && !runCancelled(cancel); ++i) {
            const Package& package = request.acquisitions.at(i);
            if (onAcquisition)
                onAcquisition({package.id, completed + 1, total, completed});
            if (check.checkAcquisition(package, workPath)) {
                ++completed;
                if (onAcquisition)
                    onAcquisition({package.id, completed, total, completed});
            }
        }
    } catch (const std::exception& failure) {
        // Starts a fresh record, as the one being filled was lost when the exception left its
        // method. It bears the case's name even if an acquisition was being checked.
        Record record = check.newRecord(request.caseId);
        record.add(Status::Incomplete, QStringLiteral("archive-error"), QString(), QString::fromUtf8(failure.what()));
        check.finish(record);
    } catch (...) {
        Record record = check.newRecord(request.caseId);
        record.add(Status::Incomplete, QStringLiteral("archive-error"), QString(),
                   QStringLiteral("unexpected failure"));
        check.finish(record);
    }
    // Read once the checks have ended, so a cancellation that arrives after the last of them still
    // marks the result.
    result.cancelled = runCancelled(cancel);
    // The path is looked at again after the removal, dangling link included, so that whatever
    // remains of the extracted data is named to the caller.
    if (!Steps::removeWorkFolder(workPath) || QFileInfo::exists(workPath) || QFileInfo(workPath).isSymLink())
        result.leftoverDirectory = workPath;
    return result;
}

} // namespace IntegrityCheck
