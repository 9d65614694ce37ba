#include "core/sealing/AcquisitionArchive.h"
#include "core/sealing/SealingPaths.h"

#include "core/archive/ArchiveRecoveryReport.h"
#include "core/archive/Bit7zWrapper.h"
#include "core/records/BlockChain.h"
#include "core/records/CheckedFile.h"
#include "core/records/FileInfo.h"
#include "core/records/Storage.h"
#include "core/sealing/AcquisitionCleanup.h"
#include "core/sealing/AcquisitionHashList.h"
#include "core/sealing/ActionAudit.h"
#include "core/sealing/FilePublication.h"
#include "core/sealing/SealingState.h"
#include "core/sealing/TS.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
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

QString packagingWarningText()
{
    return AcquisitionArchive::tr("The acquisition was archived with packaging warnings. See %1 inside the ZIP for "
                                  "affected files, reasons and previous attempts. Original source files were "
                                  "retained for recovery.")
        .arg(ArchiveRecoveryReport::FileName);
}

// Places a verified copy of the archive in the copy folder; the publication stays
// open in *batch for the caller to commit. Returns the copy warning (empty when the
// copy is in place or none was needed).
QString makeVerifiedCopy(const QString& archive, const ArchiveFileIdentity& identity, const ArchiveFileHashes& hashes,
                         const QString& copyFolder, FilePublicationBatch* batch)
{
    const QString copyLabel = QStringLiteral("Acquisition archive copy");
    const QString copyTarget = QDir(copyFolder).filePath(QFileInfo(archive).fileName());
    if (!QFileInfo(copyFolder).isDir())
        return AcquisitionArchive::tr("The additional acquisition copy directory is unavailable: %1")
            .arg(QDir::toNativeSeparators(copyFolder));
    if (sameFile(copyTarget, archive))
        return QString();
    const QString copyCandidate = copyTarget + QStringLiteral(".copying-") + freshUuid();
    if (!copyFile(archive, copyCandidate)) {
        removeCandidate(copyCandidate, "invalid_acquisition_copy_candidate_cleanup");
        return AcquisitionArchive::tr("The additional acquisition copy could not be written: %1")
            .arg(QDir::toNativeSeparators(copyTarget));
    }
    if (!beginFilePublications({{copyCandidate, copyTarget}}, copyLabel, batch, true)) {
        removeCandidate(copyCandidate, "unpublished_acquisition_copy_candidate_cleanup");
        return AcquisitionArchive::tr("The additional acquisition copy could not be published: %1")
            .arg(QDir::toNativeSeparators(copyTarget));
    }
    const ArchiveFileIdentity copyIdentity = captureArchiveFileIdentity(QFileInfo(copyTarget));
    ArchiveFileHashes copyHashes;
    const bool verified = copyIdentity.valid && copyIdentity.size == identity.size &&
                          calculateArchiveFileHashes(copyTarget, &copyHashes) && copyHashes.sha256 == hashes.sha256 &&
                          archiveFileIdentityMatches(QFileInfo(copyTarget), copyIdentity);
    if (verified)
        return QString();
    const bool restored = rollbackPublications(*batch, copyLabel);
    batch->clear();
    QString warning = AcquisitionArchive::tr("The additional acquisition copy failed integrity validation: %1")
                          .arg(QDir::toNativeSeparators(copyTarget));
    if (!restored)
        warning += AcquisitionArchive::tr(" Its previous copy could not be fully restored; check the destination "
                                          "and its .replaced-* backup files.");
    return warning;
}

// Logs the refusal and keeps its words for the caller.
bool refuse(ArchiveValidationToken* token, const char* logText, const QString& path, const QString& problem)
{
    qCritical().noquote() << logText << path << problem;
    if (token)
        token->problem = problem;
    return false;
}

} // namespace

bool AcquisitionArchive::ResumeArchive(const Storage* storage, ArchiveValidationToken* token, const QString& copyFolder)
{
    ArchiveValidationToken local;
    ArchiveValidationToken& filled = token ? *token : local;
    filled = ArchiveValidationToken();
    const QString archive = storage->AcquisitionArchive();
    const QString refusal = QStringLiteral("Acquisition archive of an earlier sealing was not used");
    const QFileInfo info(archive);
    if (info.isSymLink() || !info.isFile() || info.size() < 1)
        return refuse(token, qPrintable(refusal), archive,
                      tr("An earlier sealing left something other than an archive at %1. It was left unchanged and "
                         "nothing was packed again.")
                          .arg(QDir::toNativeSeparators(archive)));

    const ArchiveFileIdentity first = captureArchiveFileIdentity(info);
    const QString hashListName = QFileInfo(storage->AcquisitionTreeFile()).fileName();
    Bit7zWrapper wrapper;
    QList<ArchiveEntryDigest> entries;
    QHash<QString, QByteArray> contents;
    constexpr qint64 MaxDocumentBytes = 256 << 20;
    ArchiveFileHashes hashes;
    if (!first.valid ||
        !wrapper.digestEntries(archive, QString(), &entries, {hashListName, ArchiveRecoveryReport::FileName}, &contents,
                               MaxDocumentBytes) ||
        entries.isEmpty() || !calculateArchiveFileHashes(archive, &hashes))
        return refuse(token, qPrintable(refusal), archive,
                      tr("The archive of an earlier sealing, %1, cannot be read completely. It was left unchanged "
                         "and nothing was packed again; the remaining source files were kept.")
                          .arg(QDir::toNativeSeparators(archive)));

    QString packagingWarning;
    if (contents.contains(ArchiveRecoveryReport::FileName)) {
        const QJsonObject report = QJsonDocument::fromJson(contents.value(ArchiveRecoveryReport::FileName)).object();
        if (!report.value(QLatin1String("issues")).toArray().isEmpty() ||
            !report.value(QLatin1String("previousAttempts")).toArray().isEmpty())
            packagingWarning = packagingWarningText();
    }

    // Every file the hash list names must be in the archive with its size and
    // SHA-256; without a list only an archive with packaging warnings (whose
    // sources are never removed) is used.
    QStringList mismatches;
    if (contents.contains(hashListName)) {
        QList<AcquisitionHashList::Line> lines;
        if (!AcquisitionHashList::parse(contents.value(hashListName), &lines)) {
            mismatches << hashListName;
        } else {
            QHash<QString, const ArchiveEntryDigest*> byPath;
            for (const ArchiveEntryDigest& entry : std::as_const(entries))
                byPath.insert(entry.path, &entry);
            for (const AcquisitionHashList::Line& line : std::as_const(lines)) {
                if (line.sha256.isEmpty())
                    continue;
                const ArchiveEntryDigest* entry = byPath.value(line.name.mid(1));
                if (!entry || entry->size != line.size || entry->sha256 != line.sha256)
                    mismatches << line.name.mid(1);
            }
        }
    } else if (packagingWarning.isEmpty()) {
        mismatches << hashListName;
    }
    if (!mismatches.isEmpty()) {
        if (packagingWarning.isEmpty())
            return refuse(token, qPrintable(refusal), archive,
                          tr("The archive of an earlier sealing, %1, does not match its hash list (%2). It was left "
                             "unchanged and nothing was packed again; the remaining source files were kept.")
                              .arg(QDir::toNativeSeparators(archive), mismatches.mid(0, 5).join(QLatin1String(", "))));
        qWarning().noquote() << "Acquisition archive of an earlier sealing differs from its hash list; its sources "
                                "stay because of its packaging warnings"
                             << archive << mismatches;
    }

    const ArchiveFileIdentity second = captureArchiveFileIdentity(QFileInfo(archive));
    if (!archiveFileIdentityMatches(QFileInfo(archive), first) || !second.valid)
        return refuse(token, qPrintable(refusal), archive,
                      tr("The archive of an earlier sealing, %1, changed while it was checked. Nothing was packed "
                         "again.")
                          .arg(QDir::toNativeSeparators(archive)));

    QString copyWarning;
    FilePublicationBatch copyBatch;
    if (!copyFolder.isEmpty()) {
        const QString copyTarget = QDir(copyFolder).filePath(QFileInfo(archive).fileName());
        ArchiveFileHashes copyHashes;
        const bool present = QFileInfo(copyTarget).isFile() && !QFileInfo(copyTarget).isSymLink() &&
                             calculateArchiveFileHashes(copyTarget, &copyHashes) && copyHashes.sha256 == hashes.sha256;
        if (!present)
            copyWarning = makeVerifiedCopy(archive, second, hashes, copyFolder, &copyBatch);
        if (!copyWarning.isEmpty())
            qWarning().noquote() << "Continuing with the validated local acquisition archive despite an "
                                    "additional-copy failure:"
                                 << copyWarning;
        if (!copyBatch.isEmpty())
            commitFilePublications(copyBatch, QStringLiteral("Acquisition archive copy"));
    }

    qWarning().noquote() << "Acquisition archive of an earlier sealing matches its hash list; the sealing goes on "
                            "with it instead of packing again"
                         << archive;
    filled.valid = true;
    filled.setIdentity(second);
    filled.md5 = hashes.md5;
    filled.sha3_256 = hashes.sha3_256;
    filled.sha256 = hashes.sha256;
    filled.copyWarning = copyWarning;
    filled.packagingWarning = packagingWarning;
    filled.hasPackagingReport = contents.contains(ArchiveRecoveryReport::FileName);
    filled.resumed = true;
    return true;
}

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

    // A sealing never packs again over what an earlier one left: an archive is
    // checked and used, a summary or an interrupted finalisation without one is refused.
    SealingState::removeSealingLeftovers(storage);
    if (SealingPaths::present(archive))
        return ResumeArchive(storage, token, copyFolder);
    const QString summary = storage->AcquisitionDirecotry() + FileInfo::SummarySuffix;
    const QString journal = SealingState::journalPath(storage);
    if (SealingPaths::present(summary) || SealingPaths::present(journal))
        return refuse(
            token, "Acquisition archive creation refused: the acquisition was sealed before and its archive is missing",
            archive,
            tr("This acquisition was sealed before (%1 exists), but its archive %2 is missing. Nothing "
               "was packed, so that the sealed record is not replaced by an incomplete one.")
                .arg(QDir::toNativeSeparators(SealingPaths::present(summary) ? summary : journal),
                     QDir::toNativeSeparators(archive)));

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

    const QString candidate = archive + CheckedFileWriter::TemporaryInfix + freshUuid();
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
    if (!copyFolder.isEmpty())
        copyWarning = makeVerifiedCopy(archive, second, hashes, copyFolder, &copyBatch);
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
            filled.packagingWarning = packagingWarningText();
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
