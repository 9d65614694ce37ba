// Interrupted case closures: finished or rolled back from their journal, and the
// exact leftovers of earlier attempts removed.

#include "manager/cases/CaseClosureRecovery.h"

#include "core/records/BlockChain.h"
#include "core/records/FileInfo.h"
#include "core/records/NamespaceStep.h"
#include "core/records/Storage.h"
#include "core/sealing/ActionAudit.h"
#include "core/sealing/LeftoverRemoval.h"
#include "core/sealing/SealingPaths.h"
#include "manager/casefiles/CaseFolders.h"
#include "manager/cases/CaseClosureJournal.h"
#include "manager/cases/CaseClosureProof.h"
#include "manager/cases/CasePackage.h"
#include "manager/cases/CaseStatePersistence.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace CaseClosureRecovery {

namespace {

// Event and reason shared by the removals in this file, so that they can be found together in the
// audit. recoverAll() also uses them for a lock file left behind.
const LeftoverRemoval::Audit recoveryAudit{QStringLiteral("case_closure_leftover_removed"),
                                           QStringLiteral("interrupted_case_closure_leftover_cleanup")};

// Called once at the end of each way through recovery. The kind Nothing returns before the audit
// is written, so a case without a record leaves no trace there.
void recoveryAuditOutcome(const Outcome& outcome)
{
    QJsonObject details{{QStringLiteral("caseId"), outcome.caseId}};
    switch (outcome.kind) {
    case Outcome::Kind::Finished:
        details.insert(QStringLiteral("result"), QStringLiteral("finished"));
        break;
    case Outcome::Kind::RolledBack:
        details.insert(QStringLiteral("result"), QStringLiteral("rolled_back"));
        break;
    case Outcome::Kind::SetAside:
        details.insert(QStringLiteral("result"), QStringLiteral("set_aside"));
        details.insert(QStringLiteral("error"), outcome.error);
        break;
    case Outcome::Kind::Unreadable:
        details.insert(QStringLiteral("result"), QStringLiteral("unreadable"));
        details.insert(QStringLiteral("error"), outcome.error);
        break;
    case Outcome::Kind::Failed:
        details.insert(QStringLiteral("result"), QStringLiteral("failed"));
        details.insert(QStringLiteral("error"), outcome.error);
        break;
    case Outcome::Kind::Nothing:
        return;
    }
    ActionAudit::write(QStringLiteral("case_closure_recovered"), details);
    if (outcome.kind == Outcome::Kind::Finished || outcome.kind == Outcome::Kind::RolledBack)
        qInfo().noquote() << "Interrupted case closure" << outcome.caseId << details.value("result").toString();
    else
        qCritical().noquote() << "Interrupted case closure not acted on" << outcome.caseId
                              << details.value("result").toString() << outcome.error;
}

// Records the failure as well as returning it, so callers pass the result straight on and must not
// audit it again. The closure record stays in place on these ways out, which lets a later run try
// again.
Outcome recoveryFailed(Outcome outcome, const QString& error)
{
    outcome.kind = Outcome::Kind::Failed;
    outcome.error = error;
    recoveryAuditOutcome(outcome);
    return outcome;
}

// The backup of the package that publication moved aside, put back when the
// package is not there: only a backup of this case's exact name whose SHA-256 is
// the one the journal recorded for the replaced package.
void recoveryRestoreBackup(const CaseClosurePaths& paths, const QString& previousPackage)
{
    // A package at the final path is left alone. The rollback therefore has to remove an
    // unverified candidate before it calls this function, or the backup would not be put back.
    if (SealingPaths::present(paths.finalPackage))
        return;
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    // A backup is named after the package, followed by ".replaced-" and a UUID. Checking the rest
    // of the name against the pattern keeps out files that merely start the same way.
    const QString prefix = QFileInfo(paths.finalPackage).fileName() + QStringLiteral(".replaced-");
    QStringList backups;
    for (const QString& name : QDir(paths.tempFolder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name.startsWith(prefix) && uuid.match(name.mid(prefix.size())).hasMatch() &&
            LeftoverRemoval::ownRegularFile(paths.tempFolder + QLatin1Char('/') + name))
            backups.append(paths.tempFolder + QLatin1Char('/') + name);
    }
    if (backups.isEmpty())
        return;
    // The digest decides, not the name or the age. If several backups match, the last one listed
    // is taken, which makes no difference as their content is the same. Without a recorded
    // previous package none is chosen.
    QString backup;
    if (!previousPackage.isEmpty()) {
        for (const QString& candidate : std::as_const(backups))
            if (CaseClosureJournal::fileDigest(candidate) == previousPackage)
                backup = candidate;
    }
    if (backup.isEmpty()) {
        qWarning().noquote() << "Package backups that the interrupted closure did not record were left in place"
                             << backups;
        return;
    }
    NamespaceStep::reached(NamespaceStep::Moment::Before, "rename", paths.finalPackage);
    // QFile::rename() does not overwrite an existing file, and it falls back to copying when a
    // plain rename is not possible, as between two file systems.
    const bool restored = QFile::rename(backup, paths.finalPackage);
    NamespaceStep::reached(NamespaceStep::Moment::After, "rename", paths.finalPackage);
    QJsonObject details = ActionAudit::ids(paths.finalPackage);
    details.insert(QStringLiteral("artifact"), QFileInfo(paths.finalPackage).fileName());
    details.insert(QStringLiteral("backup"), QFileInfo(backup).fileName());
    details.insert(QStringLiteral("result"), restored ? QStringLiteral("restored") : QStringLiteral("failed"));
    ActionAudit::write(QStringLiteral("case_closure_package_restored"), details);
}

// The folders in which 7zz wrote an encrypted package candidate that was killed.
bool recoveryRemoveWriterFolders(const CaseClosurePaths& paths)
{
    return LeftoverRemoval::removeArchiveWriterFolders(paths.userFolder, {QFileInfo(paths.finalPackage).fileName()},
                                                       recoveryAudit);
}

// The journal removed: the closure has ended as the outcome says.
Outcome recoveryEnded(const CaseClosurePaths& paths, Outcome outcome, Outcome::Kind kind)
{
    // The last step of both ways out. As long as the record exists, an interruption leads to
    // another run, so nothing that still has to be done may come after its removal.
    if (!CaseClosureJournal::remove(paths.journal))
        return recoveryFailed(outcome,
                              QStringLiteral("The closure's journal could not be removed: %1").arg(paths.journal));
    outcome.kind = kind;
    recoveryAuditOutcome(outcome);
    return outcome;
}

// Completes a closure whose package was verified. The order is database, commit, cleanup, record:
// if the program stops in between, the record still says Verified and the next run starts from it
// again.
Outcome recoveryFinish(const CaseClosurePaths& paths, const CaseClosureJournal::Entry& entry, const QString& copyFolder,
                       Outcome outcome)
{
    QString error;
    // The time is the recorded one, not the current one. check() compares the database with
    // exactly this value, so a new time would make the record fail its proof on the next run.
    if (!CaseStatePersistence::write(paths.caseDatabase, paths.caseId, QStringLiteral("Closed"), entry.closureMs,
                                     &error))
        return recoveryFailed(outcome, QStringLiteral("The closed state could not be written: %1").arg(error));
    CasePackage::commit(paths, copyFolder, true, {});
    // The results of the cleanup are not evaluated: a leftover that stays does not turn a verified
    // closure into a failed one.
    LeftoverRemoval::removeTree(paths.tempFolder, paths.caseId, recoveryAudit);
    LeftoverRemoval::removeTemporaries(paths.userFolder, {QFileInfo(paths.finalPackage).fileName()}, recoveryAudit);
    recoveryRemoveWriterFolders(paths);
    return recoveryEnded(paths, outcome, Outcome::Kind::Finished);
}

// Undoes an unverified closure: first the package, then the database, then the attempt's files,
// and the record last. Each failure that returns early leaves the record for another run.
Outcome recoveryRollBack(const CaseClosurePaths& paths, const CaseClosureJournal::Entry& entry, Outcome outcome)
{
    // At Started nothing was published, so a package at the final path is an older one and is not
    // touched. At Publishing it is removed only if its digest is the candidate's; the package to
    // be replaced may still be lying there.
    if (entry.stage == CaseClosureJournal::Stage::Publishing) {
        // The candidate may have moved into place: it never verified.
        if (SealingPaths::present(paths.finalPackage) &&
            CaseClosureJournal::fileDigest(paths.finalPackage) == entry.package &&
            !LeftoverRemoval::removeFiles(paths.userFolder, {QFileInfo(paths.finalPackage).fileName()}, recoveryAudit))
            return recoveryFailed(
                outcome, QStringLiteral("The unverified package could not be removed: %1").arg(paths.finalPackage));
        // Has to follow the removal above, because it does nothing while a package is in place.
        recoveryRestoreBackup(paths, entry.previousPackage);
    }
    // The database is written back before the leftovers go. While it still holds the closed state,
    // check() demands the working folder; if that were removed first and the program stopped, the
    // next run would set the record aside instead of finishing the rollback.
    QString error;
    if (!CaseStatePersistence::write(paths.caseDatabase, paths.caseId, entry.previousStatus, entry.previousClosureMs,
                                     &error))
        return recoveryFailed(outcome, QStringLiteral("The previous state could not be written back: %1").arg(error));
    // A write of the values already there changes no page and leaves the
    // journal of a killed transaction in place.
    if (SealingPaths::present(paths.caseDatabase + QStringLiteral("-journal")) &&
        !CaseStatePersistence::settle(paths.caseDatabase, paths.caseId, &error))
        qWarning().noquote() << "The case database's journal of the interrupted closure stayed" << error;
    // The products beside the case folder are the attempt's: the case was open.
    removeLeftovers(paths);
    return recoveryEnded(paths, outcome, Outcome::Kind::RolledBack);
}

} // namespace

// The case must be open when this is called: the files are chosen by name, without a look at
// digests, and a closed case keeps its report, summary and receipts under these names. The
// rollback therefore writes the status back first.
bool removeLeftovers(const CaseClosurePaths& paths)
{
    const QString id = paths.caseId;
    const QString summary = id + FileInfo::SummarySuffix;
    const QString report = id + Storage::reportSuffix;
    // The ZIP is in this list of temporaries but not in the list of files below, so an earlier
    // package that the rollback has put back stays.
    bool ok = LeftoverRemoval::removeTemporaries(paths.userFolder,
                                                 {id + QStringLiteral(".zip"), report + QStringLiteral("pdf"),
                                                  report + QStringLiteral("json"), summary,
                                                  summary + QStringLiteral(".tsr"), id + BlockChain::RawFileSuffix,
                                                  id + QLatin1String(CaseClosureJournal::Suffix)},
                                                 recoveryAudit);
    // The products of an attempt that did not commit; an open case has none of its own.
    ok = LeftoverRemoval::removeFiles(paths.userFolder,
                                      {report + QStringLiteral("pdf"), report + QStringLiteral("json"), summary,
                                       summary + QStringLiteral(".tsq"), summary + QStringLiteral(".tsq_text"),
                                       summary + QStringLiteral(".tsr"), summary + QStringLiteral(".tsq_validate"),
                                       id + BlockChain::RawFileSuffix},
                                      recoveryAudit) &&
         ok;
    // The hash list lies in the case folder, not beside it, and so needs calls of its own. In all
    // these lines the call stands to the left of "&& ok", so that each removal runs even if an
    // earlier one failed.
    const QString hashList = QFileInfo(paths.hashList).fileName();
    ok = LeftoverRemoval::removeTemporaries(paths.caseFolder, {hashList}, recoveryAudit) && ok;
    ok = LeftoverRemoval::removeFiles(paths.caseFolder, {hashList}, recoveryAudit) && ok;
    ok = LeftoverRemoval::removeFlatFolder(paths.tempFolder, QFileInfo(paths.stagingFolder).fileName(), id,
                                           recoveryAudit) &&
         ok;
    ok = LeftoverRemoval::removeTree(paths.tempFolder, id, recoveryAudit) && ok;
    ok = recoveryRemoveWriterFolders(paths) && ok;
    return ok;
}

// Takes a record out of use without acting on it. The new name no longer ends in the journal's
// suffix, so recoverAll() does not take it for a journal again and the case's closures are no
// longer blocked by it.
Outcome setAside(const CaseClosurePaths& paths, const QString& reason, const QString& origin)
{
    Outcome outcome;
    outcome.caseId = paths.caseId;
    QString error;
    const QString aside = CaseClosureJournal::setAside(paths.journal, &error);
    // Filled in and written before the result is evaluated, so a failed attempt is audited too,
    // with the error in place of the new name.
    QJsonObject details = ActionAudit::ids(paths.journal);
    details.insert(QStringLiteral("origin"), origin);
    details.insert(QStringLiteral("reason"), reason);
    details.insert(QStringLiteral("artifact"), QFileInfo(paths.journal).fileName());
    if (!aside.isEmpty())
        details.insert(QStringLiteral("destinationArtifact"), QFileInfo(aside).fileName());
    details.insert(QStringLiteral("result"), aside.isEmpty() ? QStringLiteral("failed") : QStringLiteral("set_aside"));
    if (aside.isEmpty())
        details.insert(QStringLiteral("error"), error);
    ActionAudit::write(QStringLiteral("case_closure_record_set_aside"), details);
    if (aside.isEmpty())
        return recoveryFailed(outcome, QStringLiteral("The record of an interrupted closure could not be set aside "
                                                      "(%1): %2")
                                           .arg(error, paths.journal));
    outcome.kind = Outcome::Kind::SetAside;
    // For this kind the error holds the reason why the record was not accepted; the move itself
    // succeeded.
    outcome.error = reason;
    outcome.asidePath = aside;
    recoveryAuditOutcome(outcome);
    return outcome;
}

// Decides between leaving, setting aside, finishing and rolling back. recoverAll() calls it while
// holding the case's lock, so that no running closure changes the files between the proof and the
// steps that rely on it.
Outcome recover(const CaseClosurePaths& paths, const QString& copyFolder)
{
    Outcome outcome;
    outcome.caseId = paths.caseId;
    const CaseClosureJournal::Entry entry = CaseClosureJournal::read(paths.journal, paths.caseId);
    switch (entry.state) {
    case CaseClosureJournal::Entry::State::Absent:
        return outcome;
    // Unlike an invalid record, this one is not moved: what lies at the path could not be read, so
    // it is reported and stays where it is.
    case CaseClosureJournal::Entry::State::Unreadable:
        outcome.kind = Outcome::Kind::Unreadable;
        outcome.error = QStringLiteral("%1 cannot be read: %2").arg(QFileInfo(paths.journal).fileName(), entry.problem);
        recoveryAuditOutcome(outcome);
        return outcome;
    case CaseClosureJournal::Entry::State::Invalid:
        return setAside(paths, QStringLiteral("The record is not a closure record of this case: %1").arg(entry.problem),
                        QStringLiteral("program"));
    case CaseClosureJournal::Entry::State::Present:
        break;
    }
    // Nothing is touched unless the files and the case database bear the record out.
    const QString unproven = CaseClosureProof::check(paths, entry);
    // A contradiction leads neither forward nor back. The record is moved aside with the reason,
    // and the case's files and database stay as they are.
    if (!unproven.isEmpty())
        return setAside(paths, QStringLiteral("The record does not match the case: %1").arg(unproven),
                        QStringLiteral("program"));
    // Only the stage decides the direction. A Publishing record is rolled back even if the package
    // is in place and the database already says closed, because the package was not yet recorded
    // as verified.
    if (entry.stage == CaseClosureJournal::Stage::Verified)
        return recoveryFinish(paths, entry, copyFolder, outcome);
    return recoveryRollBack(paths, entry, outcome);
}

// First gathers the case ids from the names in the user folder, then handles the cases one by one
// under their locks. A case that fails does not keep the others from being handled.
QList<Outcome> recoverAll(const QString& userFolder, const QString& tempFolder, const QString& copyFolder)
{
    const QString journalSuffix = QLatin1String(CaseClosureJournal::Suffix);
    // The lock path of an empty folder path is just the part that is appended, which gives the
    // suffix without repeating it here.
    const QString lockSuffix = CaseFolders::lockPath(QString());
    QStringList ids;
    // Whatever lies at a journal's name counts, also what is no file (it blocks the case's closures).
    for (const QString& name :
         QDir(userFolder)
             .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name)) {
        // Three kinds of names lead to a case: its record, its lock file and an unfinished
        // temporary of the record. Both "C1-closure.json" and "C1-closure.json.creating-x" give
        // "C1".
        QString id;
        if (name.endsWith(journalSuffix))
            id = name.chopped(journalSuffix.size());
        else if (name.endsWith(lockSuffix))
            id = name.chopped(lockSuffix.size());
        else if (name.contains(journalSuffix + QStringLiteral(".creating-")))
            id = name.left(name.indexOf(journalSuffix + QStringLiteral(".creating-")));
        // The id comes from a file name and paths are built from it below, hence the check. A case
        // may have a record and a lock file at once, so ids already listed are passed over.
        if (CaseFolders::isPlainName(id) && !ids.contains(id))
            ids.append(id);
    }
    QList<Outcome> outcomes;
    for (const QString& id : std::as_const(ids)) {
        const CaseClosurePaths paths = CaseClosurePaths::of(userFolder, tempFolder, id);
        const QString lockFile = CaseFolders::lockPath(paths.caseFolder);
        // Must be looked up before tryLock(), because taking the lock creates the file and its
        // presence would then say nothing about an earlier program.
        const bool lockLeft = SealingPaths::present(lockFile);
        // Held until the end of this pass of the loop, where its destruction releases it, so the
        // whole recovery of the case runs under it.
        const std::unique_ptr<QLockFile> lock = CaseFolders::tryLock(paths.caseFolder);
        if (!lock)
            continue; // a running program works on the case
        // The file was there and yet the lock could be taken, so the program that made it no
        // longer holds it. This is audited like the other leftovers.
        if (lockLeft) {
            QJsonObject details = ActionAudit::ids(lockFile);
            details.insert(QStringLiteral("origin"), QStringLiteral("program"));
            details.insert(QStringLiteral("reason"), recoveryAudit.reason);
            details.insert(QStringLiteral("artifact"), QFileInfo(lockFile).fileName());
            details.insert(QStringLiteral("result"), QStringLiteral("removed"));
            ActionAudit::write(recoveryAudit.event, details);
        }
        Outcome outcome;
        outcome.caseId = id;
        // Without a record there is no closure to finish or undo, and just the unfinished
        // temporaries of the record itself are removed. The case's other files are not touched on
        // this way.
        if (SealingPaths::present(paths.journal))
            outcome = recover(paths, copyFolder);
        else
            LeftoverRemoval::removeTemporaries(userFolder, {QFileInfo(paths.journal).fileName()}, recoveryAudit);
        if (outcome.kind != Outcome::Kind::Nothing)
            outcomes.append(outcome);
    }
    return outcomes;
}

} // namespace CaseClosureRecovery
