// The controller's integrity operations: verifying the selected case or
// acquisition and marking altered cases, acquisitions and evidence, those sealed
// without a time stamp and those of an authority that this machine does not
// trust, in the tables and details.

#include "manager/control/KalventController.h"

#include "core/integrity/IntegrityCheck.h"
#include "core/process/TemporaryRunFolder.h"
#include "core/records/Evidence.h"
#include "core/records/FileInfo.h"
#include "core/records/HashInfo.h"
#include "core/records/Storage.h"
#include "manager/cases/CaseSealRecord.h"
#include "manager/integrity/SealedCopies.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

// The recorded archive facts of a case or an acquisition.
IntegrityCheck::Package snapshot(const QString& id, const FileInfo* archive)
{
    IntegrityCheck::Package package;
    package.id = id;
    const HashInfo* hashes = archive ? archive->hashInfo() : nullptr;
    // Without an archive, or with one that has no hashes, the package goes out with its id alone:
    // the check then knows which package is meant but gets no recorded size or digest for it. A
    // recorded size of zero or less is handed over as -1, so an unset size does not pass for that
    // of an empty file.
    if (!hashes)
        return package;
    package.size = archive->size() > 0 ? archive->size() : -1;
    package.hashes = {{IntegrityCheck::Sha2Key, hashes->sha2_256()},
                      {IntegrityCheck::Sha3Key, hashes->sha3_256()},
                      {IntegrityCheck::Md5Key, hashes->md5()}};
    return package;
}

QString integrityCaseFolder(const Storage& storage, const QString& caseId)
{
    // The folder is named after the case id and lies directly in the user directory: /data/cases
    // and C1 give /data/cases/C1. Marks are looked up by this folder and an id, so each caller has
    // to build the path here.
    return QDir(storage.UserDirecotry()).absoluteFilePath(caseId);
}

// The ids of the case's acquisitions, also before they are listed.
QStringList integrityAcquisitionIds(const Case& record)
{
    QStringList ids;
    // While this property is set, the acquisition objects are not listed yet, so the ids come from
    // the last part of each folder path: /data/cases/C1/A7 gives A7. A path ending in a slash
    // would give an empty id.
    if (record.property("managerAcquisitionsPending").toBool()) {
        for (const QString& folder : record.acquisitionDirectories())
            ids << QFileInfo(folder).fileName();
        return ids;
    }
    for (QObject* object : record.acquisitions())
        if (const auto* acquisition = qobject_cast<const Acquisition*>(object))
            ids << acquisition->uid();
    return ids;
}

} // namespace

// Returns true once the check has started, which says nothing about its result. With wholeCase
// each acquisition of the selected case goes into the request, otherwise the selected one alone.
// Every refusal returns false before any member is changed.
bool KalventController::verifyIntegrity(bool wholeCase, const QString& password)
{
    if (!m_integrity || !m_selectedCase || !m_storage || !m_session)
        return false;
    if (m_integrity->busy() || m_reviewCleanupInProgress)
        return false;
    // A browser that is still starting is refused as well, since NotRunning is the one state that
    // passes.
    if (m_browserProcess.state() != QProcess::NotRunning)
        return false;
    if (rejectIfCaseFileBusy(QStringLiteral("verifyIntegrity")))
        return false;
    if (!wholeCase && !m_selectedAcquisition)
        return false;

    // The state decides what can be compared: the package and the seal are looked at for a closed
    // case alone. The hash list needs wholeCase too, so checking one acquisition of a closed case
    // covers the case package but not the list.
    const bool closed = m_selectedCase->state() == QLatin1String("Closed");
    IntegrityCheck::Request request;
    request.caseId = m_selectedCase->internalId();
    request.caseDirectory = integrityCaseFolder(*m_storage, request.caseId);
    // The check's copies lie in a folder of its own, which goes when it ends.
    std::unique_ptr<TemporaryRunFolder> work = operationFolder();
    QString folderError;
    request.workRoot = work->path(&folderError);
    // An empty path means that the folder could not be had. Leaving here also releases the folder
    // object, as it is still owned by the local pointer.
    if (request.workRoot.isEmpty()) {
        qCritical().noquote() << "Integrity verification has no working folder:" << folderError;
        return false;
    }
    request.verifyCasePackage = closed;
    request.verifyCaseHashList = wholeCase && closed;
    request.wholeCase = wholeCase;
    request.password = password;
    request.casePackage = snapshot(request.caseId, m_selectedCase->archive());
    // The time stamps of the summaries bind the recorded digests to their time:
    // a package rewritten together with its summaries does not verify.
    request.verifyTimestamps = true;
    // What the case's own records say its closure (or import) sealed.
    if (closed) {
        const CaseSealRecord::Seal seal =
            CaseSealRecord::read(request.caseDirectory + QLatin1Char('/') + request.caseId + Storage::dbSuffix);
        // The sealed size and digests count only if the seal names this case's own package, C1.zip
        // for case C1. Otherwise sealedPackage keeps its defaults, so the digests of another file
        // are not compared with this one.
        if (seal.known() && seal.packageName == request.caseId + QStringLiteral(".zip")) {
            request.sealedPackage.id = seal.packageName;
            request.sealedPackage.size = seal.packageSize;
            request.sealedPackage.hashes = {{IntegrityCheck::Sha2Key, seal.sha2_256},
                                            {IntegrityCheck::Sha3Key, seal.sha3_256},
                                            {IntegrityCheck::Md5Key, seal.md5}};
        }
        // The replies are passed on whether or not the package name matched.
        request.recordedTimestamps = seal.replies;
    }

    // The set has two uses: it keeps an acquisition that is listed twice from being requested
    // twice, and it gathers the ids that are validated before the start.
    QSet<QString> taken;
    const QList<QObject*> candidates =
        wholeCase ? m_selectedCase->acquisitions() : QList<QObject*>{m_selectedAcquisition.data()};
    for (QObject* candidate : candidates) {
        const auto* acquisition = qobject_cast<const Acquisition*>(candidate);
        if (!acquisition || taken.contains(acquisition->uid()))
            continue;
        taken.insert(acquisition->uid());
        request.acquisitions.append(snapshot(acquisition->uid(), acquisition->archive()));
    }
    // The case id joins the acquisition ids here so that the loop below holds it to the same rule.
    taken.insert(request.caseId);
    for (const QString& id : std::as_const(taken)) {
        // An id has to be a single path component, because it is used as the name of a folder or
        // file: A7 passes, while A7/x is refused for its slash. One bad id refuses the whole
        // request, not just its own acquisition.
        if (!IntegrityCheck::safeRelativePath(id) || id.contains(QLatin1Char('/')) || id.contains(QLatin1Char('\\'))) {
            qCritical() << "Integrity verification rejected an unsafe package identifier" << id;
            return false;
        }
    }
    // If the start fails, the local pointer removes its hold on the new folder and
    // m_integrityFolder stays as it was.
    if (!m_integrity->start(request))
        return false;
    // The request's workRoot points into this folder, so its owner has to outlive this method. The
    // move comes after the successful start, and the assignment releases a folder held from an
    // earlier check.
    m_integrityFolder = std::move(work);
    return true;
}

void KalventController::refreshIntegrityStates()
{
    if (!m_integrity || !m_caseTable || !m_storage)
        return;
    // What was last read at once, and what the disk holds once read.
    markListedCases();
    readShownFiles();
}

void KalventController::markListedCases()
{
    if (!m_integrity || !m_caseTable || !m_storage)
        return;
    // Marking only sets properties on the records. The tables are therefore refreshed once, after
    // the last row, rather than for each case.
    for (QObject* row : std::as_const(m_caseTable->GetTableModel()->rows))
        if (auto* record = qobject_cast<Case*>(row))
            markCaseIntegrity(record);
    showIntegrityMarks();
}

void KalventController::readShownFiles()
{
    if (!m_integrity || !m_caseTable || !m_storage)
        return;
    const auto paths = [](const QList<IntegrityCheck::ComparedCopy>& copies) {
        QStringList found;
        for (const IntegrityCheck::ComparedCopy& copy : copies)
            found << copy.path;
        return found;
    };
    // The request has two scopes: copies gathers paths from all listed cases, while watched and
    // records are filled from the selected case alone. With two cases of three and two paths, the
    // second one selected, all five go into copies and its two into watched.
    ShownFiles::Request request;
    for (QObject* row : std::as_const(m_caseTable->GetTableModel()->rows)) {
        auto* record = qobject_cast<Case*>(row);
        if (!record)
            continue;
        const QString folder = integrityCaseFolder(*m_storage, record->internalId());
        QStringList copies = paths(m_integrity->comparedCopies(folder, record->internalId()));
        // A case whose acquisitions are still pending contributes the paths of its own copies and
        // no acquisition.
        const bool listed = !record->property("managerAcquisitionsPending").toBool();
        for (QObject* object : listed ? record->acquisitions() : QList<QObject*>())
            if (auto* acquisition = qobject_cast<Acquisition*>(object))
                copies << paths(m_integrity->comparedCopies(folder, acquisition->uid()));
        request.copies << copies;
        // Rows are compared with the selection by pointer, so without a selected case watched and
        // records stay empty.
        if (record != m_selectedCase)
            continue;
        // The selected case's details, and those of what is listed of it.
        request.watched = copies;
        request.records << record;
        for (QObject* object : listed ? record->acquisitions() : QList<QObject*>()) {
            auto* acquisition = qobject_cast<Acquisition*>(object);
            if (!acquisition)
                continue;
            request.records << acquisition;
            // Evidence and mails are added only once they are listed; until then the acquisition
            // stands in records by itself.
            if (!acquisition->property("managerEvidencePending").toBool())
                request.records << acquisition->evidences() << acquisition->mails();
        }
    }
    m_shownFiles->read(request);
}

bool KalventController::shownValuesMayChange() const
{
    // One running operation is enough to make this false. Both m_integrity and m_caseFiles are
    // used without a null check, so they must exist before the first call.
    return !m_integrity->busy() && !m_caseFiles->busy() && !m_caseOperationInProgress && !m_caseImportInProgress &&
           !m_evidenceExportInProgress && !m_startupCompleting && !m_captureRestoring;
}

// Joins two sources: what the last check found, held by m_integrity, and how the copies compare
// with the digests last read by m_shownFiles. The caller makes sure that m_integrity and m_storage
// are set, and calls showIntegrityMarks afterwards to make the new marks visible.
void KalventController::markCaseIntegrity(Case* record)
{
    const QString id = record->internalId();
    const QString folder = integrityCaseFolder(*m_storage, id);
    const QList<SealedCopies::Copy> differing =
        SealedCopies::differing(m_integrity->comparedCopies(folder, id), m_shownFiles->digests());
    // Either source is enough for the mark, so a case whose last check found nothing is still
    // marked when one of its copies differs. The two marks below come from the check's results
    // alone.
    record->setProperty("integrityAltered", m_integrity->altered(folder, id) || !differing.isEmpty());
    record->setProperty("integrityUntrusted", m_integrity->untrusted(folder, id));
    record->setProperty("integrityUnstamped", m_integrity->unstamped(folder, id));
    // The case's summary and receipt stand beside its folder.
    record->setProperty(
        "integrityNote",
        SealedCopies::note(differing, SealedCopies::ofRecord(differing, QFileInfo(folder).absolutePath(), id)));
    // Something in the case is altered: one of its acquisitions, as the last
    // check of it found (of the case or of that acquisition alone), and, once
    // listed, as the copies of its acquisitions are now.
    bool differsNow = false;
    // The call has to stay on the right of |=, which does not short-circuit: each acquisition gets
    // its marks even after an earlier one has returned true. With || the later ones would keep
    // their old marks.
    if (!record->property("managerAcquisitionsPending").toBool())
        for (QObject* object : record->acquisitions())
            if (auto* acquisition = qobject_cast<Acquisition*>(object))
                differsNow |= markAcquisitionIntegrity(folder, acquisition);
    // The ids are available for pending acquisitions too, so findings of an earlier check show on
    // a case before its acquisitions are listed.
    record->setProperty("integrityContentAltered",
                        m_integrity->contentAltered(folder, integrityAcquisitionIds(*record)) || differsNow);
}

void KalventController::showIntegrityMarks()
{
    if (m_caseTable)
        m_caseTable->RefreshData();
    if (m_acquisitionTable)
        m_acquisitionTable->RefreshData();
    if (m_evidenceTable)
        m_evidenceTable->RefreshData();
    // Sent even if no table exists. The note getters read what marking stored on the selected
    // records, so this has to follow the marking.
    emit integrityNotesChanged();
}

// Returns whether a copy differs at present, which is narrower than the altered mark. A differing
// copy whose differsNow() is false marks the acquisition but does not by itself make the result
// true.
bool KalventController::markAcquisitionIntegrity(const QString& caseFolder, Acquisition* acquisition)
{
    const QString id = acquisition->uid();
    const QList<SealedCopies::Copy> differing =
        SealedCopies::differing(m_integrity->comparedCopies(caseFolder, id), m_shownFiles->digests());
    const bool altered = m_integrity->altered(caseFolder, id) || !differing.isEmpty();
    acquisition->setProperty("integrityAltered", altered);
    acquisition->setProperty("integrityUntrusted", m_integrity->untrusted(caseFolder, id));
    acquisition->setProperty("integrityUnstamped", m_integrity->unstamped(caseFolder, id));
    // The details read the acquisition's own summary: an evidence's copy that
    // differs is named, without saying the shown values come from it.
    acquisition->setProperty("integrityNote",
                             SealedCopies::note(differing, SealedCopies::ofRecord(differing, caseFolder, id)));
    const bool differsNow = std::any_of(differing.cbegin(), differing.cend(),
                                        [](const SealedCopies::Copy& copy) { return copy.differsNow(); });
    // The acquisition's own marks are complete at this point; only those of its evidence have to
    // wait until it is listed.
    if (acquisition->property("managerEvidencePending").toBool())
        return differsNow;
    const QString evidenceFolder =
        caseFolder + QLatin1Char('/') + id + QLatin1Char('/') + IntegrityCheck::evidenceFolder;
    for (const QList<QObject*>& listed : {acquisition->evidences(), acquisition->mails()}) {
        for (QObject* object : listed) {
            auto* evidence = qobject_cast<Evidence*>(object);
            if (!evidence)
                continue;
            // The acquisition's differences are narrowed to those of this evidence. An empty
            // result is stored as well, which clears a mark and note left by an earlier pass.
            const QList<SealedCopies::Copy> own = SealedCopies::ofRecord(differing, evidenceFolder, evidence->uid());
            evidence->setProperty("integrityAltered", !own.isEmpty());
            // Both arguments are the same list, since the differences passed here are already
            // limited to this evidence's own.
            evidence->setProperty("integrityNote", SealedCopies::note(own, own));
        }
    }
    return differsNow;
}

namespace {

QString integrityNoteOf(const QObject* record)
{
    // No selection and a record that was never marked both give an empty text, as an unset
    // property converts to an empty string.
    return record ? record->property("integrityNote").toString() : QString();
}

} // namespace

QString KalventController::selectedCaseIntegrityNote() const
{
    return integrityNoteOf(m_selectedCase);
}

QString KalventController::selectedAcquisitionIntegrityNote() const
{
    return integrityNoteOf(m_selectedAcquisition);
}

QString KalventController::selectedEvidenceIntegrityNote() const
{
    return integrityNoteOf(m_selectedEvidence);
}
