#include "core/sealing/AcquisitionArchive.h"
#include "core/sealing/SealingPaths.h"

#include "core/archive/Bit7zWrapper.h"
#include "core/records/FileInfo.h"
#include "core/records/Storage.h"
#include "core/sealing/AcquisitionCleanup.h"
#include "core/sealing/ActionAudit.h"
#include "core/sealing/ArchiveRecoveryReport.h"
#include "core/sealing/BlockChain.h"
#include "core/sealing/FilePublication.h"
#include "core/sealing/TS.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QUuid>

#include <thread>

namespace {

QString freshUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void removeCandidate(const QString& path, const char* reason)
{
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink())
        ActionAudit::remove(path, QString::fromLatin1(reason), false, SealingPaths::AuditOrigin);
}

bool sameFile(const QString& a, const QString& b)
{
    if (QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath()))
        return true;
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    return !ca.isEmpty() && !cb.isEmpty() && ca == cb;
}

bool copyFile(const QString& source, const QString& destination)
{
    QFile in(source);
    QFile out(destination);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    QByteArray block;
    while (!(block = in.read(1 << 20)).isEmpty())
        if (out.write(block) != block.size())
            return false;
    return in.error() == QFileDevice::NoError && in.atEnd() && out.flush();
}

} // namespace

bool AcquisitionArchive::CreateArchive(const Storage* storage, const Progress& progress, ArchiveValidationToken* token,
                                       const QString& copyFolder, ArchiveRecoveryReport* report)
{
    if (token)
        *token = ArchiveValidationToken();
    const QString folder = storage->AcquisitionDirecotry();
    const QString archive = storage->AcquisitionArchive();

    QString evidencePrefix = QDir(folder).relativeFilePath(storage->EvidenceRootDirectory());
    evidencePrefix.replace(QLatin1Char('\\'), QLatin1Char('/'));
    evidencePrefix = QDir::cleanPath(evidencePrefix);
    if (evidencePrefix.isEmpty() || evidencePrefix == QLatin1String(".") || evidencePrefix == QLatin1String("..") ||
        evidencePrefix.startsWith(QLatin1String("../")) || QDir::isAbsolutePath(evidencePrefix)) {
        qCritical().noquote() << "Acquisition archive creation stopped because the evidence root alias is unsafe"
                              << evidencePrefix;
        return false;
    }
    evidencePrefix += QLatin1Char('/');

    QString staleHashList;
    if (report) {
        for (const QJsonValue& issue : std::as_const(report->issues)) {
            if (issue.toObject().value(QStringLiteral("stage")).toString() == QLatin1String("hash-list")) {
                staleHashList = QFileInfo(folder).fileName() + Storage::hashListSuffix;
                break;
            }
        }
    }
    const bool withReport = report != nullptr;
    const Bit7zWrapper::ExclusionFilter exclude = [=](const QString& path) {
        if (isTemporaryDomainCachePath(path))
            return true;
        if (!staleHashList.isEmpty() && path == staleHashList)
            return true;
        if (withReport || !path.startsWith(evidencePrefix))
            return false;
        if (path.endsWith(FileInfo::SummarySuffix, Qt::CaseInsensitive) ||
            path.endsWith(BlockChain::RawFileSuffix, Qt::CaseInsensitive))
            return true;
        return TS::isTimestampArtifactPath(path);
    };

    const QString candidate = archive + QStringLiteral(".creating-") + freshUuid();
    Bit7zWrapper wrapper;
    const bool compressed =
        report ? wrapper.compressDirectoryRecoverable(folder, candidate, report, QString(), progress, exclude)
               : wrapper.compressDirectory(folder, candidate, QString(), progress, exclude);
    if (!compressed || !SealingPaths::isNonEmptyRegularFile(candidate)) {
        removeCandidate(candidate, "invalid_acquisition_archive_candidate_cleanup");
        return false;
    }

    const QString archiveLabel = QStringLiteral("Acquisition archive");
    FilePublicationBatch archiveBatch;
    if (!beginFilePublications({{candidate, archive}}, archiveLabel, &archiveBatch, false)) {
        qCritical().noquote() << "Acquisition archive could not be published; existing output was preserved" << archive;
        removeCandidate(candidate, "unpublished_acquisition_archive_candidate_cleanup");
        return false;
    }

    // The test and the hashes read the same published file; they run side by side
    // and both must succeed before the identity is checked again.
    const ArchiveFileIdentity first = captureArchiveFileIdentity(QFileInfo(archive));
    ArchiveFileHashes hashes;
    bool hashed = false;
    std::thread hashing;
    const bool wantHashes = first.valid && (token || !copyFolder.isEmpty());
    if (wantHashes)
        hashing = std::thread([&] { hashed = calculateArchiveFileHashes(archive, &hashes); });
    const bool tested = first.valid && wrapper.testArchive(archive, QString());
    if (hashing.joinable())
        hashing.join();
    if (!tested) {
        qCritical().noquote() << "Acquisition archive failed validation; previous output was restored" << archive;
        rollbackPublications(archiveBatch, archiveLabel);
        return false;
    }
    if (wantHashes && !hashed) {
        qCritical().noquote() << "Acquisition archive hashes could not be calculated; previous output was restored"
                              << archive;
        rollbackPublications(archiveBatch, archiveLabel);
        return false;
    }
    const ArchiveFileIdentity second = captureArchiveFileIdentity(QFileInfo(archive));
    if (!archiveFileIdentityMatches(QFileInfo(archive), first) || !second.valid) {
        qCritical().noquote() << "Acquisition archive changed during validation; previous output was restored"
                              << archive;
        rollbackPublications(archiveBatch, archiveLabel);
        return false;
    }

    QString copyWarning;
    FilePublicationBatch copyBatch;
    const QString copyLabel = QStringLiteral("Acquisition archive copy");
    if (!copyFolder.isEmpty()) {
        const QString copyTarget = QDir(copyFolder).filePath(QFileInfo(archive).fileName());
        if (!QFileInfo(copyFolder).isDir()) {
            copyWarning = tr("The additional acquisition copy directory is unavailable: %1")
                              .arg(QDir::toNativeSeparators(copyFolder));
        } else if (!sameFile(copyTarget, archive)) {
            const QString copyCandidate = copyTarget + QStringLiteral(".copying-") + freshUuid();
            if (!copyFile(archive, copyCandidate)) {
                removeCandidate(copyCandidate, "invalid_acquisition_copy_candidate_cleanup");
                copyWarning = tr("The additional acquisition copy could not be written: %1")
                                  .arg(QDir::toNativeSeparators(copyTarget));
            } else if (!beginFilePublications({{copyCandidate, copyTarget}}, copyLabel, &copyBatch, true)) {
                removeCandidate(copyCandidate, "unpublished_acquisition_copy_candidate_cleanup");
                copyWarning = tr("The additional acquisition copy could not be published: %1")
                                  .arg(QDir::toNativeSeparators(copyTarget));
            } else {
                const ArchiveFileIdentity copyIdentity = captureArchiveFileIdentity(QFileInfo(copyTarget));
                ArchiveFileHashes copyHashes;
                const bool verified = copyIdentity.valid && copyIdentity.size == second.size &&
                                      calculateArchiveFileHashes(copyTarget, &copyHashes) &&
                                      copyHashes.sha256 == hashes.sha256 &&
                                      archiveFileIdentityMatches(QFileInfo(copyTarget), copyIdentity);
                if (!verified) {
                    const bool restored = rollbackPublications(copyBatch, copyLabel);
                    copyBatch.clear();
                    copyWarning = tr("The additional acquisition copy failed integrity validation: %1")
                                      .arg(QDir::toNativeSeparators(copyTarget));
                    if (!restored)
                        copyWarning += tr(" Its previous copy could not be fully restored; check the destination "
                                          "and its .replaced-* backup files.");
                }
            }
        }
    }
    if (!copyWarning.isEmpty())
        qWarning().noquote() << "Continuing with the validated local acquisition archive despite an "
                                "additional-copy failure:"
                             << copyWarning;

    if (!archiveFileIdentityMatches(QFileInfo(archive), second)) {
        qCritical().noquote() << "Acquisition archive changed while its verified copy was created" << archive;
        if (!copyBatch.isEmpty())
            rollbackPublications(copyBatch, copyLabel);
        rollbackPublications(archiveBatch, archiveLabel);
        return false;
    }

    ArchiveValidationToken filled;
    if (token) {
        filled.valid = true;
        filled.setIdentity(second);
        filled.md5 = hashes.md5;
        filled.sha3_256 = hashes.sha3_256;
        filled.sha256 = hashes.sha256;
        filled.copyWarning = copyWarning;
        if (report && (!report->issues.isEmpty() || !report->previousAttempts.isEmpty()))
            filled.packagingWarning =
                tr("The acquisition was archived with packaging warnings. See %1 inside the ZIP for affected "
                   "files, reasons and previous attempts. Original source files were retained for recovery.")
                    .arg(ArchiveRecoveryReport::FileName);
        filled.hasPackagingReport = report != nullptr;
    }
    if (!copyBatch.isEmpty())
        commitFilePublications(copyBatch, copyLabel);
    commitFilePublications(archiveBatch, archiveLabel);
    if (token)
        *token = filled;
    return true;
}

bool AcquisitionArchive::CreateArchive(const Storage* storage, const Progress& progress)
{
    return CreateArchive(storage, progress, nullptr, QString(), nullptr);
}
