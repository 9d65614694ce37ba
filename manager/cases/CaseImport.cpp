// Import of a closed case's package: working-folder extraction, then the case
// folder with its files, acquisition metadata and recorded state.

#include "manager/cases/CaseImport.h"

#include "core/archive/Bit7zWrapper.h"
#include "core/integrity/IntegrityCheck.h"
#include "core/logging/LogName.h"
#include "core/process/PrivateFiles.h"
#include "core/records/Acquisition.h"
#include "core/records/Evidence.h"
#include "core/records/Hash.h"
#include "core/records/TimeStamp.h"
#include "core/sealing/ActionAudit.h"
#include "core/util/DisplayText.h"
#include "manager/casefiles/CaseFolders.h"
#include "manager/cases/CaseFilesRestore.h"
#include "manager/cases/CaseImportChecks.h"
#include "manager/cases/CaseImportEvidence.h"
#include "manager/cases/CaseImportRefusal.h"
#include "manager/cases/CaseImportTimestamps.h"
#include "manager/cases/CaseSealRecord.h"
#include "manager/cases/CaseStatePersistence.h"
#include "manager/integrity/IntegrityFindings.h"
#include "manager/integrity/UntrustedStampText.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QUuid>

#include <exception>
#include <sys/stat.h>

namespace {

const QString importTaskReason = QStringLiteral("KalventController::importCase(const QString&)::<lambda()>");
const QString importProgram = QStringLiteral("program");

bool importPresent(const QString& path)
{
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

bool importNonEmptyFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink() && info.size() > 0;
}

// Through libcrypto: Qt's own SHA-256 takes several times as long on a package.
QByteArray importSha256(const QString& path)
{
    return Hash::FileChecksum(path, QCryptographicHash::Sha256).toLatin1();
}

// The package copy in the user folder, checked byte for byte against its source.
bool importCopyPackage(const QString& source, const QString& target)
{
    if (!PrivateFiles::copy(source, target)) {
        qCritical().noquote() << "Case package copy failed" << logName(source) << logName(target);
        return false;
    }
    const QByteArray expected = importSha256(source);
    if (QFileInfo(target).size() != QFileInfo(source).size() || expected.isEmpty() ||
        importSha256(target) != expected) {
        qCritical().noquote() << "Case package copy does not match its source" << logName(target);
        return false;
    }
    return true;
}

// Moves a file or folder of the working folder into the user folder; never over
// anything that is there.
bool importPublish(const QString& from, const QString& to)
{
    if (importPresent(to)) {
        qCritical().noquote() << "Case import refused to replace" << logName(to);
        return false;
    }
    if (!QFile::rename(from, to)) {
        qCritical().noquote() << "Case import could not move into the user folder" << logName(from) << logName(to);
        return false;
    }
    return true;
}

// The reason of a failed extraction for the user, as the log names it (names
// escaped); empty when only the password is at fault.
QString importFailureReason(const ArchiveReadError& failure, const QString& archive)
{
    if (failure.kind == ArchiveReadError::WrongPassword)
        return QString();
    return failure.message.isEmpty()
               ? QString::fromLatin1(CaseImportRefusal::NotExtracted).arg(logName(QFileInfo(archive).fileName()))
               : failure.message;
}

// The entries of an archive as listed, vetted for unsafe paths, links and
// letter-case twins; false when it cannot be listed or one is refused, the
// reason in *refusal (a listing needs no password: what stops it is in the
// archive), which the caller tells once; none for a wrong password.
bool importVetted(Bit7zWrapper& wrapper, const QString& archive, const QString& password, QList<ArchiveItem>* items,
                  QString* refusal)
{
    bool encrypted = false;
    ArchiveReadError error;
    if (!wrapper.listItems(archive, password, items, &encrypted, &error)) {
        if (error.kind != ArchiveReadError::WrongPassword)
            *refusal = QString::fromLatin1(CaseImportRefusal::Unreadable)
                           .arg(logName(QFileInfo(archive).fileName()), logName(error.message));
        return false;
    }
    return CaseImportChecks::entriesSafe(*items, refusal);
}

} // namespace

QString CaseImport::caseIdOf(const QString& packagePath)
{
    QString name = QFileInfo(packagePath).fileName();
    name.remove(QStringLiteral(".zip"));
    return name;
}

CaseImport::Plan CaseImport::plan(const QString& packagePath, const QString& userFolder, const QString& tempFolder)
{
    Plan plan;
    plan.packagePath = packagePath;
    plan.userFolder = userFolder;
    const QString id = caseIdOf(packagePath);
    // The id becomes a folder name: one plain name or nothing.
    if (!CaseFolders::isPlainName(id))
        return plan;
    plan.caseId = id;
    plan.workFolder = tempFolder + QLatin1Char('/') + id;
    const QString summary = id + QStringLiteral("-summary.json");
    plan.required = {summary, id + QStringLiteral("-report.pdf"), id + QStringLiteral("-archive.zip")};
    plan.optional = {summary + QStringLiteral(".tsq"), summary + QStringLiteral(".tsr"),
                     id + QStringLiteral("-summary-json-timestamp.json")};
    plan.ownNames = plan.required + plan.optional +
                    QStringList{id + QStringLiteral("-report.json"), summary + QStringLiteral(".tsq_text")};
    plan.caseArchive = plan.workFolder + QLatin1Char('/') + id + QStringLiteral("-archive.zip");
    return plan;
}

bool CaseImport::checkPackage(const Plan& plan, const QString& password, QList<quint32>* taken, QString* refusal)
{
    // The caller tells a refusal, once, with the package it refused.
    const auto refuse = [refusal](const QString& why) {
        if (refusal)
            *refusal = why;
        return false;
    };
    if (plan.caseId.isEmpty())
        return refuse(
            QString::fromLatin1(CaseImportRefusal::NoCaseName).arg(logName(QFileInfo(plan.packagePath).fileName())));
    Bit7zWrapper wrapper;
    // Nothing is extracted from a package that brings a name of another case,
    // an unsafe entry or two entries that differ only in letter case.
    QList<ArchiveItem> items;
    QString why;
    if (!importVetted(wrapper, plan.packagePath, password, &items, &why)) {
        if (refusal)
            *refusal = why;
        return false;
    }
    if (!CaseImportChecks::packageRootAllowed(items, plan.caseId, plan.ownNames, &why))
        return refuse(why);
    QStringList missing = plan.required;
    QStringList empty;
    for (const ArchiveItem& item : std::as_const(items)) {
        if (plan.required.contains(item.path) && !item.isFolder) {
            missing.removeOne(item.path);
            if (item.size <= 0)
                empty.append(item.path);
        }
    }
    // The names are read without the password: a package without its required
    // entries is no question of it.
    if (!missing.isEmpty()) {
        QStringList names;
        for (const QString& name : std::as_const(missing))
            names.append(logName(name));
        return refuse(QString::fromLatin1(CaseImportRefusal::Lacks).arg(names.join(QStringLiteral(", "))));
    }
    if (!empty.isEmpty())
        return refuse(QString::fromLatin1(CaseImportRefusal::EmptyEntry).arg(logName(empty.first())));
    if (taken) {
        for (const auto& [path, index] : wrapper.getFileList(plan.packagePath)) {
            if (plan.required.contains(path) || plan.optional.contains(path))
                taken->append(index);
        }
    }
    return true;
}

bool CaseImport::extractPackage(const Plan& plan, const QString& password, const Percent& percent, QString* refusal)
{
    bool result = false;
    QString refused;
    try {
        QList<quint32> taken;
        if (checkPackage(plan, password, &taken, &refused)) {
            qDebug().noquote() << "extr" << taken;
            Bit7zWrapper wrapper;
            result = wrapper.extractFiles(plan.packagePath, taken, plan.workFolder, password, [percent](quint64 value) {
                if (percent)
                    percent(int(value));
                return true;
            });
            // Only a missing or wrong password asks for the password again: links,
            // paths out of the folder, entries that hold more or less than they
            // declare or more than the disk holds, and damage are refused.
            if (!result)
                refused = importFailureReason(wrapper.lastError(), plan.packagePath);
        }
        for (const QString& name : plan.required) {
            if (result && !importNonEmptyFile(plan.workFolder + QLatin1Char('/') + name)) {
                refused = QString::fromLatin1(CaseImportRefusal::EmptyEntry).arg(logName(name));
                result = false;
            }
        }
    } catch (const std::exception& error) {
        qCritical().noquote() << "Import extraction error:" << logName(QString::fromLocal8Bit(error.what()));
        refused = QString::fromLatin1(CaseImportRefusal::PackageUnreadable);
        result = false;
    } catch (...) {
        qCritical().noquote() << "Import extraction error";
        refused = QString::fromLatin1(CaseImportRefusal::PackageUnreadable);
        result = false;
    }
    if (!result)
        ActionAudit::remove(plan.workFolder, importTaskReason, true, importProgram);
    if (refusal)
        *refusal = result ? QString() : refused;
    return result;
}

IntegrityCheck::Record CaseImport::compareWithSummary(const QString& folder, const QString& baseName,
                                                      const QString& logged)
{
    IntegrityCheck::Record record;
    record.name = baseName;
    record.showFolderAs(folder, QString());
    IntegrityCheck::Steps::compareSummary(folder, baseName, record, {}, {});
    for (const IntegrityCheck::Issue& issue : std::as_const(record.issues))
        qWarning().noquote() << logged << "differs from its summary or cannot be checked against it:" << issue.code
                             << logName(issue.path) << logName(issue.detail);
    return record;
}

CaseImport::Outcome CaseImport::restore(const Plan& plan, const QString& password, const Percent& percent)
{
    Q_UNUSED(password)
    Outcome outcome;
    const QString invalid = tr("Invalid Case Archive");
    // The case folder is built in the working folder and moved into the user
    // folder only once everything in it was checked.
    const QString staged = plan.workFolder + QLatin1Char('/') + plan.caseId;
    const QString stagedDb = staged + QLatin1Char('/') + plan.caseId + QStringLiteral("-DB.sqlite");
    const QString summaryName = plan.caseId + QStringLiteral("-summary.json");
    const QString receiptName = plan.caseId + QStringLiteral("-summary-json-timestamp.json");
    const QString copyName = QFileInfo(plan.packagePath).fileName();
    QStringList published;
    bool finished = false;
    const auto cleanUp = qScopeGuard([&] {
        if (!finished) {
            for (const QString& path : std::as_const(published))
                ActionAudit::remove(path, importTaskReason, true, importProgram);
        }
        if (importPresent(plan.workFolder))
            ActionAudit::remove(plan.workFolder, importTaskReason, true, importProgram);
    });
    const auto fail = [&](const QString& error, const QString& title = QString()) {
        outcome.error = error;
        outcome.errorTitle = title;
        return outcome;
    };
    // Refused for what the package holds: the reason goes to the user, and to
    // the log by the caller.
    const auto refuse = [&](const QString& why) {
        outcome.refusal = why;
        return fail(invalid);
    };
    // Imported, but files of it differ from what was sealed: each is named.
    QStringList differing;
    try {
        qDebug() << "continue import 1";
        // The case archive and the case report, by their names in the package.
        const IntegrityCheck::Record summaryCheck = compareWithSummary(
            plan.workFolder, plan.caseId, QStringLiteral("Case package %1").arg(logName(plan.packagePath)));
        const QString summaryFindings = IntegrityFindings::details(summaryCheck);
        const QStringList caseAltered = summaryCheck.alteredPaths();
        if (summaryCheck.status == IntegrityCheck::Status::Altered) {
            qWarning().noquote() << "Case package" << logName(plan.packagePath)
                                 << "is imported as altered: a file of it differs from its summary";
            outcome.verdicts.insert(plan.caseId, IntegrityCheck::Status::Altered);
            differing.append(summaryFindings);
        } else if (summaryCheck.status != IntegrityCheck::Status::Verified) {
            outcome.verdicts.insert(plan.caseId, IntegrityCheck::Status::Incomplete);
            outcome.integrityOk = false;
            outcome.errorTitle = tr("Integrity Check Error");
            outcome.error = tr("ATTENTION! The case was imported, but its summary cannot be read: the hashes "
                               "it records were not checked.") +
                            QLatin1Char('\n') + summaryFindings;
        }
        qDebug() << "continue import 2";
        Bit7zWrapper wrapper;
        if (!importNonEmptyFile(plan.caseArchive)) {
            qCritical() << "Invalid Case Archive casearchiveFound not found";
            return fail(invalid);
        }
        // Nothing of the case may be in the user folder yet: the import never
        // writes over what is there.
        for (const QString& name : {plan.caseId, summaryName, receiptName, copyName}) {
            if (importPresent(plan.userFolder + QLatin1Char('/') + name)) {
                qCritical().noquote() << "Case import refused: the user folder already holds" << logName(name);
                return fail(invalid);
            }
        }
        // The case files are checked before anything is written, then every entry.
        QString filesError;
        if (!CaseFileArchive::inspect(&wrapper, plan.caseArchive, &filesError)) {
            qCritical().noquote() << "Case attachment import failed" << logName(plan.caseArchive)
                                  << logName(filesError);
            return fail(filesError, tr("Case Files Import Error"));
        }
        QList<ArchiveItem> innerItems;
        QString why;
        if (!importVetted(wrapper, plan.caseArchive, QString(), &innerItems, &why))
            return refuse(why);
        const QString dbName = QFileInfo(stagedDb).fileName();
        if (!QDir().mkpath(staged)) {
            qCritical().noquote() << "Case import could not make the case folder" << logName(staged);
            return fail(invalid);
        }
        if (!wrapper.extractFile(plan.caseArchive, dbName, staged, QString(), [percent](quint64 value) {
                qDebug() << "Extracting" << value;
                if (percent)
                    percent(int(value));
                return true;
            })) {
            qCritical().noquote() << "Case import stopped because the case database could not be extracted"
                                  << logName(dbName);
            return refuse(importFailureReason(wrapper.lastError(), plan.caseArchive));
        }
        if (!CaseImportChecks::caseDatabaseOwnOnly(stagedDb, plan.caseId, &why))
            return refuse(why);
        if (!CaseFileArchive::restoreCaseFiles(&wrapper, plan.caseArchive, staged, &filesError)) {
            qCritical().noquote() << "Case attachment import failed" << logName(plan.caseArchive)
                                  << logName(filesError);
            return fail(filesError, tr("Case Files Import Error"));
        }
        QList<quint32> indices;
        QList<QFileInfo> noted;
        const QSet<QString> rootNames = CaseImportChecks::caseArchiveRootNames(innerItems);
        for (const auto& [path, index] : wrapper.getFileList(plan.caseArchive)) {
            if (CaseFileArchive::isCaseFilesEntry(path))
                continue;
            const CaseImportChecks::CaseArchiveEntry kind = CaseImportChecks::caseArchiveEntry(path, rootNames, &why);
            // An earlier closure packed the folder of a sealed acquisition with
            // what a review of it unpacked or kept: copies, the acquisition comes
            // from its archive.
            if (kind == CaseImportChecks::CaseArchiveEntry::Copy)
                qInfo().noquote() << "Case import skipped a copy in a sealed acquisition's folder" << logName(path);
            if (kind == CaseImportChecks::CaseArchiveEntry::Refused)
                return refuse(why);
            if (kind != CaseImportChecks::CaseArchiveEntry::Acquisition) {
                // An acquisition's report is compared with its summary, then
                // removed with its archive.
                if (kind == CaseImportChecks::CaseArchiveEntry::Other &&
                    CaseImportChecks::isAcquisitionReport(path, rootNames))
                    indices.append(index);
                continue;
            }
            const QString name = QFileInfo(path).fileName();
            qDebug().noquote() << "analyzing caseEntry" << logName(path) << "extract " << logName(name);
            indices.append(index);
            noted.append(QFileInfo(staged + QLatin1Char('/') + name));
        }
        if (!indices.isEmpty()) {
            qDebug().noquote() << logName(staged) << indices;
            if (!wrapper.extractFiles(plan.caseArchive, indices, staged, QString(), {})) {
                qCritical().noquote() << "Case import stopped because required case entries could not be extracted"
                                      << logName(staged);
                return refuse(importFailureReason(wrapper.lastError(), plan.caseArchive));
            }
        }
        // The case's own time stamp first: nothing else proves a package from
        // another machine, whose digests may all have been rewritten to match.
        // Then the acquisitions' time stamps at the root of the case archive,
        // which its hash list names, and each acquisition's evidence time stamps.
        CaseImportTimestamps::Findings stampFindings;
        const QString stamps = plan.workFolder + QStringLiteral("/timestamps");
        QStringList acquisitionArchives;
        for (const QFileInfo& entry : std::as_const(noted))
            acquisitionArchives.append(entry.fileName());
        CaseImportTimestamps::verifyCase(wrapper, plan.workFolder, plan.caseId, plan.caseArchive, stamps,
                                         acquisitionArchives, &stampFindings);
        QStringList unmatched;
        for (const QFileInfo& entry : std::as_const(noted)) {
            QString nested;
            if (!processImport(&wrapper, staged, entry, stamps, &stampFindings, &nested, &unmatched, &differing)) {
                if (!nested.isEmpty())
                    return refuse(nested);
                qCritical().noquote() << "Case import stopped because a nested archive could not be extracted"
                                      << logName(entry.fileName());
                return fail(invalid);
            }
        }
        const QStringList& stampProblems = stampFindings.problems;
        for (const QString& entry : std::as_const(unmatched))
            differing.append(tr("Evidence file that its acquisition's hash list does not vouch for, left out of the "
                                "case folder: %1")
                                 .arg(DisplayText::leftToRight(entry)));
        if (!differing.isEmpty()) {
            outcome.verdicts.insert(plan.caseId, IntegrityCheck::Status::Altered);
            outcome.integrityOk = false;
            outcome.errorTitle = tr("Integrity Check Error");
            const QString text =
                tr("ATTENTION! The case was imported, but files of it differ from what was sealed:\n%1")
                    .arg(differing.join(QLatin1Char('\n')));
            outcome.error = outcome.error.isEmpty() ? text : outcome.error + QLatin1Char('\n') + text;
        }
        stampFindings.judge(plan.caseId, outcome.verdicts.value(plan.caseId, IntegrityCheck::Status::Verified),
                            caseAltered);
        outcome.verdicts = stampFindings.verdicts;
        outcome.alteredFiles = stampFindings.alteredFiles;
        if (!stampProblems.isEmpty()) {
            constexpr int shown = 10;
            QStringList lines = stampProblems.mid(0, shown);
            if (stampProblems.size() > shown)
                lines.append(tr("and %1 more").arg(stampProblems.size() - shown));
            for (const auto& [authority, fingerprint] : std::as_const(stampFindings.authorities))
                lines.append(UntrustedStampText::advice(stampFindings.trustFile, authority, fingerprint));
            const QString stampText = tr("ATTENTION! The case was imported, but its time stamps do not prove it:\n%1")
                                          .arg(lines.join(QLatin1Char('\n')));
            // Stamps of an authority this machine does not trust are no alteration.
            const bool onlyUntrusted = outcome.integrityOk && stampFindings.untrusted == stampProblems.size();
            outcome.error = outcome.integrityOk ? stampText : outcome.error + QLatin1Char('\n') + stampText;
            outcome.integrityOk = false;
            outcome.errorTitle = onlyUntrusted ? tr("Untrusted Time-Stamp Authority") : tr("Integrity Check Error");
        }
        QString stateError;
        if (!CaseStatePersistence::write(stagedDb, plan.caseId, QStringLiteral("Closed"), std::nullopt, &stateError)) {
            qCritical().noquote() << "Imported case state could not be persisted" << logName(plan.caseId)
                                  << logName(stateError);
            return fail(invalid);
        }
        // What this package holds, for the later checks of the imported case; they
        // require the case's time stamp, whether or not the package brought it.
        CaseSealRecord::Seal seal = CaseSealRecord::describe(plan.packagePath, plan.caseArchive);
        const QString caseReply = summaryName + QStringLiteral(".tsr");
        if (!seal.replies.contains(caseReply))
            seal.replies.append(caseReply);
        if (!CaseSealRecord::write(stagedDb, seal, &stateError)) {
            qCritical().noquote() << "Imported case seal could not be recorded" << plan.caseId << stateError;
            return fail(invalid);
        }
        const QString stagedCopy = plan.workFolder + QLatin1Char('/') +
                                   QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".zip");
        if (!importCopyPackage(plan.packagePath, stagedCopy))
            return fail(invalid);

        // Into the user folder: the case folder, then the files beside it.
        if (!QDir().mkpath(plan.userFolder)) {
            qCritical().noquote() << "Case import could not make the user folder" << logName(plan.userFolder);
            return fail(invalid);
        }
        const QList<QPair<QString, QString>> moves{{staged, plan.caseId},
                                                   {plan.workFolder + QLatin1Char('/') + summaryName, summaryName},
                                                   {plan.workFolder + QLatin1Char('/') + receiptName, receiptName},
                                                   {stagedCopy, copyName}};
        for (const auto& [from, name] : moves) {
            if (!importPresent(from))
                continue;
            const QString to = plan.userFolder + QLatin1Char('/') + name;
            if (!importPublish(from, to))
                return fail(invalid);
            published.append(to);
        }
        finished = true;
        outcome.success = true;
        if (outcome.integrityOk) {
            outcome.error.clear();
            outcome.errorTitle.clear();
        }
        return outcome;
    } catch (const std::exception& error) {
        qCritical().noquote() << "Import case error:" << logName(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        qCritical().noquote() << "Import case error";
    }
    return fail(invalid);
}

bool CaseImport::processImport(Bit7zWrapper* wrapper, const QString& caseFolder, const QFileInfo& entry,
                               const QString& checkFolder, CaseImportTimestamps::Findings* stampFindings,
                               QString* refusal, QStringList* unmatched, QStringList* altered)
{
    QString why;
    const auto refuse = [&](const QString& reason) {
        if (refusal)
            *refusal = reason;
        return false;
    };
    const QString reason = QStringLiteral("bool KalventController::processImport(Bit7zWrapper*, const QFileInfo&)");
    const QString name = entry.fileName();
    if (!name.endsWith(QLatin1String("-archive.zip")))
        return true;
    QString acquisitionId = name;
    for (const QString& suffix : {QStringLiteral("-summary.json"), QStringLiteral("-summary-json-timestamp.json"),
                                  QStringLiteral("-archive.zip")})
        acquisitionId.remove(suffix);
    if (!CaseFolders::isPlainName(acquisitionId))
        return false;
    const QString acquisitionFolder = caseFolder + QLatin1Char('/') + acquisitionId;
    const QString evidenceFolder = acquisitionFolder + QStringLiteral("/Evidences");
    const QString package = caseFolder + QLatin1Char('/') + name;
    const qsizetype unmatchedBefore = unmatched ? unmatched->size() : 0;

    QList<ArchiveItem> items;
    if (!importVetted(*wrapper, package, QString(), &items, &why))
        return refuse(why);
    QList<quint32> taken;
    QStringList evidencePackages;
    for (const auto& [path, index] : wrapper->getFileList(package)) {
        if (path.endsWith(QLatin1String("-DB.sqlite"))) {
            qDebug().noquote() << "analyzing acqEntry as db" << logName(path);
            taken.append(index);
        } else if (path.startsWith(QLatin1String("Evidences")) && path.endsWith(QLatin1String("-archive.zip"))) {
            qDebug().noquote() << "analyzing acqEntry as evidence" << logName(path);
            taken.append(index);
            evidencePackages.append(evidenceFolder + QLatin1Char('/') + QFileInfo(path).fileName());
        }
    }
    if (taken.isEmpty())
        return refuse(QString::fromLatin1(CaseImportRefusal::AcquisitionPackageEmpty).arg(logName(name)));
    if (!QDir().mkpath(acquisitionFolder))
        return false;
    if (!wrapper->extractFiles(package, taken, acquisitionFolder, QString(), {}))
        return refuse(importFailureReason(wrapper->lastError(), package));
    const QString database = acquisitionFolder + QLatin1Char('/') + acquisitionId + QStringLiteral("-DB.sqlite");
    if (QFileInfo(database).isFile() && !CaseImportChecks::acquisitionDatabaseOwnOnly(database, acquisitionId, &why))
        return refuse(why);
    for (const QString& evidence : std::as_const(evidencePackages)) {
        const QString empty =
            QString::fromLatin1(CaseImportRefusal::EvidencePackageEmpty).arg(logName(QFileInfo(evidence).fileName()));
        QList<ArchiveItem> evidenceItems;
        if (!importNonEmptyFile(evidence))
            return refuse(empty);
        if (!importVetted(*wrapper, evidence, QString(), &evidenceItems, &why))
            return refuse(why);
        const auto listing = wrapper->getFileList(evidence);
        if (listing.isEmpty())
            return refuse(empty);
    }
    // What the case manager reads of each evidence, as the finished acquisition
    // kept it beside the evidence packages; the summaries inside an evidence
    // archive are its own files, which a review unpacks into its folder.
    QTemporaryDir scratch(QFileInfo(caseFolder).absolutePath() + QStringLiteral("/evidence-metadata-XXXXXX"));
    if (!scratch.isValid() || !CaseImportEvidence::restoreMetadata(*wrapper, package, acquisitionId, acquisitionFolder,
                                                                   scratch.path(), unmatched))
        return refuse(importFailureReason(wrapper->lastError(), package));
    if (stampFindings && !checkFolder.isEmpty()) {
        QStringList found;
        CaseImportTimestamps::verifyArchive(*wrapper, package, Evidence::Prefix, false, checkFolder, acquisitionId,
                                            &found, stampFindings);
        for (const QString& evidence : std::as_const(evidencePackages))
            CaseImportTimestamps::verifyArchive(*wrapper, evidence, Evidence::Prefix, false, checkFolder, acquisitionId,
                                                &found, stampFindings);
        CaseImportTimestamps::requireNamed(IntegrityCheck::Steps::chainOfCustodyReplies(database), found, acquisitionId,
                                           stampFindings);
    }
    // The acquisition's archive and report against its summary beside them, as
    // the integrity check of a case in place compares them.
    const IntegrityCheck::Record summaryCheck = compareWithSummary(
        caseFolder, acquisitionId, QStringLiteral("Acquisition %1 of the case package").arg(logName(acquisitionId)));
    const bool summaryAltered = summaryCheck.status == IntegrityCheck::Status::Altered;
    if (summaryAltered && altered)
        altered->append(IntegrityFindings::details(summaryCheck));
    // The acquisition starts as found intact, or as altered when a file of it
    // differs from its summary or its hash list.
    if (stampFindings) {
        QStringList files = summaryCheck.alteredPaths();
        if (unmatched)
            files += unmatched->mid(unmatchedBefore);
        stampFindings->judge(acquisitionId,
                             files.isEmpty() && !summaryAltered ? IntegrityCheck::Status::Verified
                                                                : IntegrityCheck::Status::Altered,
                             files);
    }
    for (const QString& evidence : std::as_const(evidencePackages))
        ActionAudit::remove(evidence, reason, false, importProgram);
    ActionAudit::remove(package, reason, false, importProgram);
    const QString report = caseFolder + QLatin1Char('/') + acquisitionId + QStringLiteral("-report.pdf");
    if (QFileInfo::exists(report))
        ActionAudit::remove(report, reason, false, importProgram);
    return true;
}
