// The controller's integrity operations: verifying the selected case or
// acquisition and marking altered cases and acquisitions, and those of an
// authority that this machine does not trust, in the tables.

#include "manager/control/KalventController.h"

#include "core/integrity/IntegrityCheck.h"
#include "core/records/FileInfo.h"
#include "core/records/HashInfo.h"
#include "core/records/Storage.h"
#include "manager/cases/CaseSealRecord.h"

#include <QDebug>
#include <QDir>
#include <QSet>

namespace {

// The recorded archive facts of a case or an acquisition.
IntegrityCheck::Package snapshot(const QString& id, const FileInfo* archive)
{
    IntegrityCheck::Package package;
    package.id = id;
    const HashInfo* hashes = archive ? archive->hashInfo() : nullptr;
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
    return QDir(storage.UserDirecotry()).absoluteFilePath(caseId);
}

} // namespace

bool KalventController::verifyIntegrity(bool wholeCase, const QString& password)
{
    if (!m_integrity || !m_selectedCase || !m_storage || !m_session)
        return false;
    if (m_integrity->busy() || m_reviewCleanupInProgress)
        return false;
    if (m_browserProcess.state() != QProcess::NotRunning)
        return false;
    if (rejectIfCaseFileBusy(QStringLiteral("verifyIntegrity")))
        return false;
    if (!wholeCase && !m_selectedAcquisition)
        return false;

    const bool closed = m_selectedCase->state() == QLatin1String("Closed");
    IntegrityCheck::Request request;
    request.caseId = m_selectedCase->internalId();
    request.caseDirectory = integrityCaseFolder(*m_storage, request.caseId);
    request.workRoot = m_storage->TempDirectory();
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
        if (seal.known() && seal.packageName == request.caseId + QStringLiteral(".zip")) {
            request.sealedPackage.id = seal.packageName;
            request.sealedPackage.size = seal.packageSize;
            request.sealedPackage.hashes = {{IntegrityCheck::Sha2Key, seal.sha2_256},
                                            {IntegrityCheck::Sha3Key, seal.sha3_256},
                                            {IntegrityCheck::Md5Key, seal.md5}};
        }
        request.recordedTimestamps = seal.replies;
    }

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
    taken.insert(request.caseId);
    for (const QString& id : std::as_const(taken)) {
        if (!IntegrityCheck::safeRelativePath(id) || id.contains(QLatin1Char('/')) || id.contains(QLatin1Char('\\'))) {
            qCritical() << "Integrity verification rejected an unsafe package identifier" << id;
            return false;
        }
    }
    return m_integrity->start(request);
}

void KalventController::refreshIntegrityStates()
{
    if (!m_integrity || !m_caseTable || !m_storage)
        return;
    for (QObject* row : std::as_const(m_caseTable->GetTableModel()->rows)) {
        auto* record = qobject_cast<Case*>(row);
        if (!record)
            continue;
        const QString folder = integrityCaseFolder(*m_storage, record->internalId());
        record->setProperty("integrityAltered", m_integrity->altered(folder, record->internalId()));
        record->setProperty("integrityUntrusted", m_integrity->untrusted(folder, record->internalId()));
        for (QObject* object : record->acquisitions()) {
            if (auto* acquisition = qobject_cast<Acquisition*>(object)) {
                acquisition->setProperty("integrityAltered", m_integrity->altered(folder, acquisition->uid()));
                acquisition->setProperty("integrityUntrusted", m_integrity->untrusted(folder, acquisition->uid()));
            }
        }
    }
    m_caseTable->RefreshData();
    if (m_acquisitionTable)
        m_acquisitionTable->RefreshData();
}
