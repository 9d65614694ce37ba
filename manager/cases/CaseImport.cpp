// Import of a closed case's package: working-folder extraction, then the case
// folder with its files, acquisition metadata and recorded state.

#include "manager/cases/CaseImport.h"

#include "core/archive/Bit7zWrapper.h"
#include "core/records/Hash.h"
#include "core/sealing/ActionAudit.h"
#include "manager/cases/CaseFilesRestore.h"
#include "manager/cases/CaseFolders.h"
#include "manager/cases/CaseStatePersistence.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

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

// The first component of an entry path as it would land below a folder.
QString importTopName(const QString& entryPath)
{
    QString text = entryPath;
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = QDir::cleanPath(text).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? QString() : parts.first();
}

// Through libcrypto: Qt's own SHA-256 takes several times as long on a package.
QByteArray importSha256(const QString& path)
{
    return Hash::FileChecksum(path, QCryptographicHash::Sha256).toLatin1();
}

// The package's root entries that have no place in the user folder.
QStringList importRemovedAfter(const QString& caseId)
{
    QStringList names;
    for (const char* suffix : {"-report.pdf", "-report.json", "-summary.json.tsr", "-summary.json.tsq",
                               "-summary.json.tsq_text", "-archive.zip"})
        names.append(caseId + QLatin1String(suffix));
    return names;
}

// The package copy in the user folder, checked byte for byte against its source.
bool importCopyPackage(const QString& source, const QString& target)
{
    if (!QFile::copy(source, target)) {
        qCritical().noquote() << "Case package copy failed" << source << target;
        return false;
    }
    const QByteArray expected = importSha256(source);
    if (QFileInfo(target).size() != QFileInfo(source).size() || expected.isEmpty() ||
        importSha256(target) != expected) {
        qCritical().noquote() << "Case package copy does not match its source" << target;
        return false;
    }
    return true;
}

} // namespace

QString CaseImport::caseIdOf(const QString& packagePath)
{
    QString name = QFileInfo(packagePath).fileName();
    name.remove(QStringLiteral(".zip"));
    return name;
}

bool CaseImport::ownName(const QString& caseId, const QString& name)
{
    return name == caseId || name.startsWith(caseId + QLatin1Char('-')) || name.startsWith(caseId + QLatin1Char('.'));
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
    plan.required = {id + QStringLiteral("-summary.json"), id + QStringLiteral("-report.pdf"),
                     id + QStringLiteral("-archive.zip")};
    plan.optional = {id + QStringLiteral("-summary.json.tsq"), id + QStringLiteral("-summary.json.tsr")};
    plan.caseArchive = plan.workFolder + QLatin1Char('/') + id + QStringLiteral("-archive.zip");
    return plan;
}

bool CaseImport::extractPackage(const Plan& plan, const QString& password, const Percent& percent)
{
    bool result = false;
    try {
        Bit7zWrapper wrapper;
        QList<quint32> taken;
        int count = 0;
        bool foreign = false;
        for (const auto& [path, index] : wrapper.getFileList(plan.packagePath)) {
            if (plan.required.contains(path)) {
                taken.append(index);
                ++count;
            } else if (plan.optional.contains(path)) {
                taken.append(index);
            }
            // The whole package lands in the user folder later: a root name that is
            // not the case's own must not replace anything there.
            const QString top = importTopName(path);
            if (!ownName(plan.caseId, top) && importPresent(plan.userFolder + QLatin1Char('/') + top)) {
                qCritical().noquote() << "Case package entry would replace a file of another case" << path;
                foreign = true;
            }
        }
        qDebug().noquote() << "extr" << taken;
        if (!foreign && count == plan.required.size() && !taken.isEmpty()) {
            result = wrapper.extractFiles(plan.packagePath, taken, plan.workFolder, password, [percent](quint64 value) {
                if (percent)
                    percent(int(value));
                return true;
            });
        }
        for (const QString& name : plan.required)
            result = result && importNonEmptyFile(plan.workFolder + QLatin1Char('/') + name);
    } catch (const std::exception& error) {
        qCritical().noquote() << "Import extraction error:" << error.what();
        result = false;
    } catch (...) {
        qCritical().noquote() << "Import extraction error";
        result = false;
    }
    if (!result)
        ActionAudit::remove(plan.workFolder, importTaskReason, true, importProgram);
    return result;
}

CaseImport::Outcome CaseImport::restore(const Plan& plan, const QString& password, const HashCheck& checkHash,
                                        const Percent& percent)
{
    Outcome outcome;
    const QString invalid = tr("Invalid Case Archive");
    const QString caseFolder = plan.caseFolder();
    const QString caseDb = caseFolder + QLatin1Char('/') + plan.caseId + QStringLiteral("-DB.sqlite");
    // A case folder that this import makes is removed again when it fails.
    const bool caseFolderExisted = importPresent(caseFolder);
    // So are the package's files that it puts into the user folder.
    QStringList madeInUserFolder;
    bool finished = false;
    const auto rollBack = qScopeGuard([&] {
        if (finished)
            return;
        if (!caseFolderExisted && importPresent(caseFolder))
            ActionAudit::remove(caseFolder, importTaskReason, true, importProgram);
        for (const QString& path : std::as_const(madeInUserFolder)) {
            if (importPresent(path))
                ActionAudit::remove(path, importTaskReason, true, importProgram);
        }
    });
    const auto fail = [&](const QString& error, const QString& title = QString()) {
        outcome.error = error;
        outcome.errorTitle = title;
        return outcome;
    };
    try {
        qDebug() << "continue import 1";
        if (checkHash &&
            !checkHash(plan.work(QStringLiteral("-summary.json")), plan.work(QStringLiteral("-report.pdf")),
                       plan.caseArchive, plan.work(QStringLiteral("-summary.json.tsq")),
                       plan.work(QStringLiteral("-summary.json.tsr")))) {
            outcome.integrityOk = false;
            outcome.errorTitle = tr("Integrity Check Error");
            outcome.error = tr("ATTENTION! The case was imported correctly but the Evidence Integrity check failed due "
                               "to hashes mismatch.");
        }
        qDebug() << "continue import 2";
        Bit7zWrapper wrapper;
        if (!importNonEmptyFile(plan.caseArchive)) {
            qCritical() << "Invalid Case Archive casearchiveFound not found";
            ActionAudit::remove(plan.workFolder, importTaskReason, true, importProgram);
            return fail(invalid);
        }
        // The case files are checked before anything is written beside the
        // working folder.
        QString filesError;
        if (!CaseFileArchive::inspect(&wrapper, plan.caseArchive, &filesError)) {
            qCritical().noquote() << "Case attachment import failed" << plan.caseArchive << filesError;
            return fail(filesError, tr("Case Files Import Error"));
        }
        const QString dbName = QFileInfo(caseDb).fileName();
        if (!QDir().mkpath(caseFolder) ||
            !wrapper.extractFile(plan.caseArchive, dbName, caseFolder, QString(), [percent](quint64 value) {
                qDebug() << "Extracting" << value;
                if (percent)
                    percent(int(value));
                return true;
            })) {
            qCritical().noquote() << "Case import stopped because the case database could not be extracted" << dbName;
            return fail(invalid);
        }
        if (!CaseFileArchive::restoreCaseFiles(&wrapper, plan.caseArchive, caseFolder, &filesError)) {
            qCritical().noquote() << "Case attachment import failed" << plan.caseArchive << filesError;
            return fail(filesError, tr("Case Files Import Error"));
        }
        QList<quint32> indices;
        QList<QFileInfo> noted;
        for (const auto& [path, index] : wrapper.getFileList(plan.caseArchive)) {
            if (CaseFileArchive::isCaseFilesEntry(path))
                continue;
            const QString name = QFileInfo(path).fileName();
            if (!name.endsWith(QLatin1String("-summary.json")) &&
                !name.endsWith(QLatin1String("-summary-json-timestamp.json")) &&
                !name.endsWith(QLatin1String("-archive.zip")))
                continue;
            qDebug().noquote() << "analyzing caseEntry" << path << "extract " << name;
            indices.append(index);
            noted.append(QFileInfo(caseFolder + QLatin1Char('/') + name));
        }
        if (!indices.isEmpty()) {
            qDebug().noquote() << caseFolder << indices;
            if (!wrapper.extractFiles(plan.caseArchive, indices, caseFolder, QString(), {})) {
                qCritical().noquote() << "Case import stopped because required case entries could not be extracted"
                                      << caseFolder;
                return fail(invalid);
            }
        }
        for (const QFileInfo& entry : std::as_const(noted)) {
            if (!processImport(&wrapper, caseFolder, entry)) {
                qCritical().noquote() << "Case import stopped because a nested archive could not be extracted"
                                      << entry.fileName();
                return fail(invalid);
            }
        }
        for (const auto& [path, index] : wrapper.getFileList(plan.packagePath)) {
            Q_UNUSED(index)
            const QString made = plan.userFolder + QLatin1Char('/') + importTopName(path);
            if (!importTopName(path).isEmpty() && !importPresent(made) && !madeInUserFolder.contains(made))
                madeInUserFolder.append(made);
        }
        const QString copy = plan.userFolder + QLatin1Char('/') + QFileInfo(plan.packagePath).fileName();
        if (!importPresent(copy))
            madeInUserFolder.append(copy);
        // What the import removes from the user folder once it is done is not
        // written there in the first place.
        const QStringList removedAfter = importRemovedAfter(plan.caseId);
        quint64 leftOut = 0;
        if (!wrapper.extractDirectory(
                plan.packagePath, plan.userFolder, password, {},
                [&removedAfter](const QString& path) { return removedAfter.contains(path); }, &leftOut)) {
            qCritical().noquote() << "Case import stopped because the final package could not be extracted"
                                  << plan.packagePath;
            return fail(invalid);
        }
        if (!importCopyPackage(plan.packagePath, copy))
            return fail(invalid);
        QString stateError;
        if (!CaseStatePersistence::write(caseDb, plan.caseId, QStringLiteral("Closed"), std::nullopt, &stateError)) {
            qCritical().noquote() << "Imported case state could not be persisted" << plan.caseId << stateError;
            return fail(invalid);
        }
        finished = true;
        for (const QString& name : removedAfter) {
            const QString path = plan.userFolder + QLatin1Char('/') + name;
            if (importPresent(path))
                ActionAudit::remove(path, importTaskReason, false, importProgram);
        }
        ActionAudit::remove(plan.workFolder, importTaskReason, true, importProgram);
        outcome.success = true;
        if (outcome.integrityOk) {
            outcome.error.clear();
            outcome.errorTitle.clear();
        }
        return outcome;
    } catch (const std::exception& error) {
        qCritical().noquote() << "Import case error:" << error.what();
    } catch (...) {
        qCritical().noquote() << "Import case error";
    }
    ActionAudit::remove(plan.workFolder, importTaskReason, true, importProgram);
    return fail(invalid);
}

bool CaseImport::processImport(Bit7zWrapper* wrapper, const QString& caseFolder, const QFileInfo& entry)
{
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

    QList<quint32> taken;
    QStringList evidencePackages;
    for (const auto& [path, index] : wrapper->getFileList(package)) {
        if (path.endsWith(QLatin1String("-DB.sqlite"))) {
            qDebug().noquote() << "analyzing acqEntry as db" << path;
            taken.append(index);
        } else if (path.startsWith(QLatin1String("Evidences")) && path.endsWith(QLatin1String("-archive.zip"))) {
            qDebug().noquote() << "analyzing acqEntry as evidence" << path;
            taken.append(index);
            evidencePackages.append(evidenceFolder + QLatin1Char('/') + QFileInfo(path).fileName());
        }
    }
    if (taken.isEmpty() || !QDir().mkpath(acquisitionFolder) ||
        !wrapper->extractFiles(package, taken, acquisitionFolder, QString(), {}))
        return false;
    for (const QString& evidence : std::as_const(evidencePackages)) {
        if (!importNonEmptyFile(evidence))
            return false;
        const auto listing = wrapper->getFileList(evidence);
        if (listing.isEmpty())
            return false;
        QList<quint32> metadata;
        for (const auto& [path, index] : listing) {
            const QString file = QFileInfo(path).fileName();
            if (file.endsWith(QLatin1String("-summary.json"), Qt::CaseInsensitive) ||
                file.endsWith(QLatin1String("-summary-json-timestamp.json"), Qt::CaseInsensitive))
                metadata.append(index);
        }
        if (!metadata.isEmpty()) {
            qDebug().noquote() << "Extracting optional evidence metadata to" << evidenceFolder << metadata;
            if (!wrapper->extractFiles(evidence, metadata, evidenceFolder, QString(), {}))
                return false;
        }
    }
    for (const QString& evidence : std::as_const(evidencePackages))
        ActionAudit::remove(evidence, reason, false, importProgram);
    ActionAudit::remove(package, reason, false, importProgram);
    return true;
}
