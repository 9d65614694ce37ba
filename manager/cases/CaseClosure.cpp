/*
 * Derives the paths of one case closure, decides what its inner archive leaves out, then builds,
 * checks and seals that archive. The archive lies in the folder that makeStagingFolder creates,
 * archiveCase fills it and sealCase hashes it there, so they run in that order. One exclusion
 * function serves both the hash list and the archive. A failure in archiveCase reaches the view
 * through closureFail, while sealCase leaves its outcome in the shared CaseClosureRecord, which
 * the caller has to read.
 */
#include "manager/cases/CaseClosure.h"

#include "core/archive/ArchiveRecoveryReport.h"
#include "core/archive/Bit7zWrapper.h"
#include "core/records/Acquisition.h"
#include "core/records/BlockChain.h"
#include "core/records/Case.h"
#include "core/records/Evidence.h"
#include "core/records/FileInfo.h"
#include "core/records/HashInfo.h"
#include "core/records/NamespaceStep.h"
#include "core/records/Storage.h"
#include "core/records/TimeStamp.h"
#include "core/reports/Report.h"
#include "core/sealing/AcquisitionHashList.h"
#include "core/sealing/ActionAudit.h"
#include "core/sealing/LeftoverRemoval.h"
#include "core/sealing/SealingState.h"
#include "core/sealing/TS.h"
#include "manager/casefiles/CaseFileReport.h"
#include "manager/casefiles/CaseFileStore.h"
#include "manager/casefiles/CaseFolders.h"
#include "manager/cases/CaseClosureJournal.h"
#include "manager/cases/CaseFilesRestore.h"
#include "manager/cases/CaseImportChecks.h"
#include "shared/domaincache/AcquisitionDomainCache.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

#include <sys/stat.h>

namespace {

// Each callback may be unset and is then skipped. The reason goes out twice, first as the status
// text and last through failed, after the spinner was told to close.
void closureFail(const CaseClosureView& view, const QString& status)
{
    if (view.status)
        view.status(status);
    if (view.closeSpinner)
        view.closeSpinner();
    if (view.failed)
        view.failed(status);
}

} // namespace

// A path built with a slash after caseFolder lies inside the case folder, where the inner archive
// can take it in; one that appends a suffix directly lies beside it. For user folder "/u" and case
// "C1", the hash list goes into "/u/C1/" while the final package is "/u/C1.zip".
CaseClosurePaths CaseClosurePaths::of(const QString& userFolder, const QString& tempFolder, const QString& caseId)
{
    CaseClosurePaths paths;
    paths.caseId = caseId;
    paths.userFolder = userFolder;
    paths.tempFolder = tempFolder;
    paths.caseFolder = userFolder + QLatin1Char('/') + caseId;
    paths.caseDatabase = paths.caseFolder + QLatin1Char('/') + caseId + Storage::dbSuffix;
    paths.hashList = paths.caseFolder + QLatin1Char('/') + caseId + Storage::hashListSuffix;
    paths.reportPdf = paths.caseFolder + Storage::reportSuffix + QStringLiteral("pdf");
    paths.reportJson = paths.caseFolder + Storage::reportSuffix + QStringLiteral("json");
    paths.summary = paths.caseFolder + FileInfo::SummarySuffix;
    paths.query = paths.summary + QStringLiteral(".tsq");
    paths.reply = paths.summary + QStringLiteral(".tsr");
    paths.blockchainFile = paths.caseFolder + BlockChain::RawFileSuffix;
    paths.lockFile = CaseFolders::lockPath(paths.caseFolder);
    paths.packageFolder = tempFolder + QLatin1Char('/') + caseId;
    paths.finalPackage = paths.caseFolder + QStringLiteral(".zip");
    paths.journal = CaseClosureJournal::path(userFolder, caseId);
    // Named after the case, so that a later attempt knows what an interrupted one left.
    paths.stagingFolder =
        tempFolder + QLatin1Char('/') + LeftoverRemoval::derivedName(QStringLiteral("case-archive-"), caseId);
    paths.innerArchive = paths.stagingFolder + QLatin1Char('/') + caseId + Storage::archiveSuffix;
    return paths;
}

namespace CaseClosure {

bool makeStagingFolder(const CaseClosurePaths& paths)
{
    NamespaceStep::reached(NamespaceStep::Moment::Before, "mkdir", paths.stagingFolder);
    // mkdir fails when the name is already taken, so what an earlier attempt left must go through
    // removeStagingFolder first. The result is kept before the second NamespaceStep call, and mode
    // 0700 gives access to the owner alone.
    const bool made = ::mkdir(QFile::encodeName(paths.stagingFolder).constData(), 0700) == 0;
    NamespaceStep::reached(NamespaceStep::Moment::After, "mkdir", paths.stagingFolder);
    return made;
}

void removeStagingFolder(const CaseClosurePaths& paths)
{
    // exists() follows links and is false for a broken one. The second test catches that link,
    // which would otherwise stay and make the next mkdir fail.
    if (QFileInfo::exists(paths.stagingFolder) || QFileInfo(paths.stagingFolder).isSymLink())
        ActionAudit::remove(paths.stagingFolder, RemovalReason, true, QStringLiteral("program"));
}

qint64 requiredMegabytes(qint64 caseFolderBytes)
{
    // The division drops the remainder and the fixed 1000 is added on top: 5242880 bytes give 5 +
    // 1000 = 1005, and an empty folder still asks for 1000.
    return caseFolderBytes / 1048576 + 1000;
}

void countPayload(const Case* closedCase, CaseZipComment::Metadata* metadata)
{
    // -1 stands for an unknown count. It is set before anything can return, so each early exit
    // leaves "unknown" and no partial number.
    metadata->acquisitionsCount = -1;
    metadata->evidenceCount = -1;
    if (!closedCase)
        return;
    QSet<QString> acquisitionIds;
    QList<const Acquisition*> distinct;
    for (QObject* item : closedCase->acquisitions()) {
        const auto* acquisition = qobject_cast<const Acquisition*>(item);
        // One record without a usable id makes both counts unknown, since a total that skipped it
        // would be too low.
        if (!acquisition || acquisition->uid().isEmpty())
            return;
        // Records that repeat an id count once, and only the first of them adds evidence later:
        // ids X, X, Y give two acquisitions.
        if (acquisitionIds.contains(acquisition->uid()))
            continue;
        acquisitionIds.insert(acquisition->uid());
        distinct.append(acquisition);
    }
    // Set before the evidence is looked at, so the acquisition count stands even if the evidence
    // count turns out unknown.
    metadata->acquisitionsCount = distinct.size();

    qint64 evidence = 0;
    bool known = true;
    for (const Acquisition* acquisition : std::as_const(distinct)) {
        // The set is new for each acquisition, so an evidence id is unique only within its own:
        // {e1, e2} in one and {e2, e2} in another add up to 2 + 1 = 3.
        QSet<QString> evidenceIds;
        for (QObject* item : acquisition->evidencesArchive()) {
            const auto* record = qobject_cast<const Evidence*>(item);
            if (!record || record->uid().isEmpty()) {
                known = false;
                break;
            }
            evidenceIds.insert(record->uid());
        }
        // The break above leaves only the loop over evidence; this one ends the loop over
        // acquisitions as well.
        if (!known)
            break;
        // No evidence in a corrupted acquisition may mean that its list was lost, so zero is not
        // taken as a count. A corrupted one that still lists evidence is counted by what it lists.
        if (acquisition->corrupted() && evidenceIds.isEmpty()) {
            qWarning() << "Case ZIP comment evidence count unavailable for corrupted acquisition" << acquisition->uid();
            known = false;
            break;
        }
        evidence += evidenceIds.size();
    }
    if (known)
        metadata->evidenceCount = evidence;
}

bool excludedFromInnerArchive(const QString& relativePath)
{
    if (!CaseFolders::runRecordAcquisition(relativePath).isEmpty())
        return true;
    // Only "/" separates: a backslash belongs to the name that holds it.
    if (AcquisitionDomainCache::isCaseArchiveDomainCachePath(relativePath, QStringLiteral("A-")))
        return true;
    const QString evidences = Storage::evidencesDir;
    // Two tests are needed because a path that starts with the evidence folder has no slash before
    // it. The slashes also keep out folders whose names merely contain that name. The folder is
    // matched by exact case, the suffixes below in any case.
    if (!relativePath.contains(QLatin1Char('/') + evidences + QLatin1Char('/')) &&
        !relativePath.startsWith(evidences + QLatin1Char('/')))
        return false;
    return relativePath.endsWith(FileInfo::SummarySuffix, Qt::CaseInsensitive) ||
           relativePath.endsWith(BlockChain::RawFileSuffix, Qt::CaseInsensitive) ||
           TS::isTimestampArtifactPath(relativePath);
}

QSet<QString> sealedAcquisitionFolders(const QString& caseFolder)
{
    QSet<QString> sealed;
    const QFileInfoList folders =
        QDir(caseFolder).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& folder : folders) {
        const QString id = folder.fileName();
        // A linked folder never counts as sealed, so its id stays out of the set whatever lies
        // beside it.
        if (folder.isSymLink() || !TimeStamp::IsIdentifier(Acquisition::Prefix, id))
            continue;
        const QFileInfo archive(caseFolder + QLatin1Char('/') + id + Storage::archiveSuffix);
        const QFileInfo summary(caseFolder + QLatin1Char('/') + id + FileInfo::SummarySuffix);
        // isFile() follows links, hence the separate link tests. If the archive is missing, empty
        // or linked, or the summary is missing or linked, the folder is not treated as a copy and
        // its files remain in the case archive.
        if (!archive.isFile() || archive.isSymLink() || archive.size() <= 0 || !summary.isFile() || summary.isSymLink())
            continue;
        // Here the archive and summary exist, but a recorded recovery report says that packaging
        // had problems, so the folder is kept in full.
        if (ArchiveRecoveryReport::recordedFor(folder.filePath(), archive.filePath())) {
            qInfo().noquote() << "Case archive keeps the acquisition folder of an acquisition packaged with problems"
                              << id;
            continue;
        }
        sealed.insert(id);
    }
    return sealed;
}

QStringList unsealedRunRecords(const QString& caseFolder)
{
    QStringList unsealed;
    const QDir folder(caseFolder);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        const QString id = CaseFolders::runRecordAcquisition(name);
        if (id.isEmpty())
            continue;
        const QString acquisition = folder.filePath(id);
        // A broken link counts as present too, so a name that is taken is not mistaken for a free
        // one.
        const auto present = [](const QString& path) {
            const QFileInfo info(path);
            return info.exists() || info.isSymLink();
        };
        // Sealed, or nothing to seal: the next start lets the record go (or
        // shows the warnings it keeps).
        const bool sealed = present(acquisition + FileInfo::SummarySuffix) &&
                            !present(acquisition + QLatin1String(SealingState::JournalSuffix));
        if (!sealed && present(acquisition))
            unsealed.append(folder.filePath(name));
    }
    return unsealed;
}

QList<IntegrityCheck::Record> differingAcquisitions(const QString& caseFolder,
                                                    const IntegrityCheck::FileProgressCallback& progress,
                                                    QMap<QString, QStringList>* matching)
{
    QList<IntegrityCheck::Record> differing;
    const QFileInfoList summaries =
        QDir(caseFolder)
            .entryInfoList({Acquisition::Prefix + QLatin1Char('*') + FileInfo::SummarySuffix},
                           QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& summary : summaries) {
        // The wildcard accepts any text between prefix and suffix, so what remains after cutting
        // the suffix is checked as an identifier before it is used.
        const QString id = summary.fileName().chopped(FileInfo::SummarySuffix.size());
        if (!TimeStamp::IsIdentifier(Acquisition::Prefix, id))
            continue;
        IntegrityCheck::Record record;
        record.name = id;
        IntegrityCheck::Steps::Summary recorded;
        // A summary that records no digest of an archive seals none.
        if (IntegrityCheck::Steps::readSummary(caseFolder, id, record, &recorded) &&
            std::all_of(recorded.archive.digests.cbegin(), recorded.archive.digests.cend(),
                        [](const QString& digest) { return digest.isEmpty(); }))
            continue;
        // A record that reading the summary left in another status skips the comparison and goes
        // straight to the differing ones.
        if (record.status == IntegrityCheck::Status::Verified)
            IntegrityCheck::Steps::compareSummary(caseFolder, id, record, {}, progress);
        // Tested again because compareSummary receives the record and can change its status.
        if (record.status != IntegrityCheck::Status::Verified) {
            differing.append(record);
        } else if (matching) {
            QStringList compared{caseFolder + QLatin1Char('/') + id + IntegrityCheck::archiveSuffix};
            if (recorded.reportRecorded && !recorded.report.fileName.isEmpty())
                compared.append(caseFolder + QLatin1Char('/') + recorded.report.fileName);
            matching->insert(id, compared);
        }
    }
    return differing;
}

std::function<bool(const QString&)> innerArchiveExclusion(const QString& caseFolder)
{
    // Worked out once and copied into the returned function. The hash list and the archive
    // therefore get the same answer for a path, even if the folder changes between the two passes.
    const QSet<QString> sealed = sealedAcquisitionFolders(caseFolder);
    if (!sealed.isEmpty())
        qInfo().noquote() << "Case archive leaves out the copies in the folders of sealed acquisitions"
                          << QStringList(sealed.cbegin(), sealed.cend()).join(QLatin1Char(' '));
    return [sealed](const QString& relativePath) {
        if (excludedFromInnerArchive(relativePath))
            return true;
        // The first path part, or the whole path when it has no slash. A file beside the folder,
        // such as "A-1.pdf", yields its full name, which is not in the set, and so stays in.
        const QString id = relativePath.section(QLatin1Char('/'), 0, 0);
        // The acquisition's own database is the record the case manager keeps
        // (a review never replaces it): packed as the folder that holds it.
        return sealed.contains(id) && relativePath != id &&
               !relativePath.startsWith(id + QLatin1Char('/') + id + Storage::dbSuffix);
    };
}

bool innerArchiveImportable(const QString& innerArchive, QString* refusal)
{
    Bit7zWrapper archives;
    QList<ArchiveItem> items;
    bool encrypted = false;
    ArchiveReadError error;
    if (!archives.listItems(innerArchive, QString(), &items, &encrypted, &error)) {
        if (refusal)
            *refusal = QStringLiteral("the case archive cannot be listed: %1").arg(error.message);
        return false;
    }
    // Taken from the full list before the loop, since each entry is judged against the root names
    // of the whole archive.
    const QSet<QString> rootNames = CaseImportChecks::caseArchiveRootNames(items);
    for (const ArchiveItem& item : std::as_const(items)) {
        // Folders and entries of the attached case files are passed over here; only the remaining
        // files are put to the import's rule.
        if (item.isFolder || CaseFileArchive::isCaseFilesEntry(item.path))
            continue;
        // The first refused entry ends the check, and refusal then holds the reason for that entry
        // only.
        if (CaseImportChecks::caseArchiveEntry(item.path, rootNames, refusal) ==
            CaseImportChecks::CaseArchiveEntry::Refused)
            return false;
    }
    return true;
}

QString endPageAddress(const QString& endPage, const QString& sessionId, const QString& token,
                       const QString& environment)
{
    QUrl address(endPage);
    // Starts from the query that the end page already has, because setQuery replaces the whole
    // query and its parameters would otherwise be lost.
    QUrlQuery query(address);
    // Encoded beforehand because QUrlQuery leaves a "+" as it is and reads "%" sequences as
    // already encoded: "a+b" goes in as "a%2Bb". The encoded bytes are plain ASCII, so fromLatin1
    // loses nothing.
    const auto encoded = [](const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); };
    query.addQueryItem(QStringLiteral("sessionId"), encoded(sessionId));
    query.addQueryItem(QStringLiteral("token"), encoded(token));
    query.addQueryItem(QStringLiteral("duVuruzEnv"), encoded(environment));
    address.setQuery(query);
    return address.toString(QUrl::FullyEncoded);
}

// Blocks until the archive is built and tested. Each failing path calls closureFail once before
// returning false, so the caller need not report it again. Nothing in the case folder is removed
// here.
bool archiveCase(const CaseClosurePaths& paths, const CaseClosureView& view)
{
    const auto hashProgress = [&view](int percent) {
        if (view.status)
            view.status(QCoreApplication::translate("KalventController", "Creating File Hashes\n%1%").arg(percent));
    };
    // Every file that the inner archive holds is listed, at any depth, so that the
    // integrity check can name a changed or added one: both leave out the same.
    const std::function<bool(const QString&)> excluded = innerArchiveExclusion(paths.caseFolder);
    // Comes before compression because the list is written into the case folder that is packed
    // next. A failure ends the closure step before any archive is started.
    if (!AcquisitionHashList::TryCreateHashList(paths.hashList, true, hashProgress, nullptr, excluded)) {
        qCritical().noquote() << "Case hash list creation failed; original files were preserved" << paths.hashList;
        closureFail(view, QCoreApplication::translate(
                              "KalventController", "Case hash list creation failed. Original files were preserved."));
        return false;
    }

    Bit7zWrapper archiver;
    const auto archiveProgress = [&view](quint64 percent) {
        if (view.status)
            view.status(QCoreApplication::translate("KalventController", "Compressing Case\nArchive %1%").arg(percent));
        return true;
    };
    const bool compressed =
        archiver.compressDirectory(paths.caseFolder, paths.innerArchive, QString(), archiveProgress, excluded);
    const QFileInfo archive(paths.innerArchive);
    // The checks run from left to right, so the archive is tested only when compression reported
    // success and left a file that is not empty.
    if (compressed && archive.isFile() && archive.size() > 0 && archiver.testArchive(paths.innerArchive, QString())) {
        // An import takes the case in by these entries: what it would refuse
        // is no case archive.
        QString refusal;
        if (innerArchiveImportable(paths.innerArchive, &refusal))
            return true;
        qCritical().noquote() << "Case archive would be refused by an import; original files were preserved"
                              << paths.innerArchive << refusal;
        closureFail(view, QCoreApplication::translate("KalventController",
                                                      "Case archive creation failed: an import would refuse it (%1). "
                                                      "Original files were preserved.")
                              .arg(refusal));
        return false;
    }
    qCritical().noquote() << "Case archive creation failed; original files were preserved" << paths.innerArchive;
    closureFail(view, QCoreApplication::translate("KalventController",
                                                  "Case archive creation failed. Original files were preserved."));
    return false;
}

// Returns nothing: the caller reads the record. A filled reportFailure means that it stopped
// early, with timestamped and the summary fields as they were on entry. Otherwise these are set,
// and timestamped tells whether the stamp was obtained.
void sealCase(const CaseClosurePaths& paths, Case* closedCase, FileInfo* archiveRecord, Storage* storage,
              SessionInfo* session, CaseClosureRecord* record, const CaseClosureView& view)
{
    if (view.status)
        view.status(QCoreApplication::translate("KalventController", "Calculating Archive\nHash..."));
    // Done first because the summary is later written from this same record. The inner archive
    // must still lie in the staging folder.
    archiveRecord->loadHashInfo(QFileInfo(paths.innerArchive));

    if (view.status)
        view.status(QCoreApplication::translate("KalventController", "Creating Report..."));
    {
        // The case's files as the sealed archive holds them, and the removals
        // that its database records.
        CaseFileStore::Context files;
        files.caseDirectory = paths.caseFolder;
        files.caseId = paths.caseId;
        Report report(storage, session);
        record->reportFailure = report.CreateCaseReport(
            paths.reportPdf, paths.reportJson, closedCase, CaseFileReport::attached(CaseFileStore::listFiles(files)),
            CaseFileReport::removed(CaseFileRemovals::read(paths.caseDatabase)));
    }
    // Without its report the case is not closed: nothing of it is summarised
    // or stamped, and the log names the report's own cause.
    if (!record->reportFailure.isEmpty()) {
        qCritical().noquote() << "Case closure stopped because the case report could not be made:"
                              << record->reportFailure;
        return;
    }

    const QString summary = archiveRecord->saveSummaryJson(paths.caseFolder, paths.reportPdf, session, false, QString(),
                                                           QString(), QString(), QString(), false);
    // An empty result is logged but does not return. It keeps timestamped false below, where the
    // test for it stops doTS from being called.
    if (summary.isEmpty())
        qCritical().noquote() << "Case summary could not be written" << paths.summary;

    if (view.status)
        view.status(QCoreApplication::translate("KalventController", "Timestamping..."));
    record->timestamped = !summary.isEmpty() && TS::doTS(paths.summary, paths.query, paths.reply);

    // Read from the file on disk after the stamping step, so the hash kept in the record is that
    // of the summary as it lies beside the case folder.
    record->summaryFile = QFileInfo(paths.summary);
    HashInfo hashes;
    hashes.load(record->summaryFile);
    record->summarySha256 = hashes.sha2_256();
}

} // namespace CaseClosure
