/*
 * Unpacks nested archives from the outside in: the sealed case package yields the case archive,
 * that yields the acquisition archive, and that yields the packages of evidence and mail, which
 * hold inner archives of their own. The order matters, because each step opens a file that the
 * step before it wrote. One Bit7zWrapper serves the whole run, so its last error has to be read
 * before the next extraction. Failures gather in the Result: a refused package stops the run,
 * while a damaged evidence package stops it only if the acquisition carries no recovery report.
 * Copying the retained files into the acquisition folder comes last.
 */
#include "manager/review/ReviewExtraction.h"

#include "core/archive/ArchiveRecoveryReport.h"
#include "core/archive/Bit7zWrapper.h"
#include "core/logging/LogCategories.h"
#include "core/logging/LogName.h"
#include "core/records/Storage.h"
#include "core/sealing/ActionAudit.h"
#include "manager/cases/CaseImportChecks.h"
#include "manager/cases/CaseImportRefusal.h"
#include "manager/review/AcquisitionReviewArchivePolicy.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Handed to ActionAudit::remove as the reason when a retained file's old copy makes way for the
// new one.
const QString ReviewRemovalReason = QStringLiteral("KalventController::openAcuisition(const QString&)::<lambda()>");

// A zero-byte file counts as missing, so an inner archive that was created but never filled is
// handled as a failed one instead of being opened.
bool reviewIsNonEmptyFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() > 0;
}

// Why the archive is refused for its names (the import's check), or empty. One
// that cannot be listed is left to its extraction, which fails and says why.
QString reviewNamesRefused(Bit7zWrapper& archives, const QString& archive, const QString& password)
{
    QList<ArchiveItem> items;
    bool encrypted = false;
    ArchiveReadError error;
    if (!archives.listItems(archive, password, &items, &encrypted, &error))
        return QString();
    QString why;
    return CaseImportChecks::entriesSafe(items, &why) ? QString() : why;
}

// Why the last extraction refused the archive for what it holds, or empty.
QString reviewExtractionRefused(const Bit7zWrapper& archives)
{
    // Only these two kinds mean that the content itself was refused. A wrong password or a damaged
    // archive gives an empty text, and the caller then treats it as an ordinary failure.
    const ArchiveReadError error = archives.lastError();
    return error.kind == ArchiveReadError::UnsafePath || error.kind == ArchiveReadError::TooLarge ? error.message
                                                                                                  : QString();
}

} // namespace

// The result must be a fresh one: the run clears reviewOk and appends issues, but never sets
// reviewOk back to true or empties the list. The hooks are called without a test, so all three
// must be set. A cancelled run returns with reviewOk still true, so the caller has to recognise it
// by its own cancel state.
void ReviewExtraction::run(const Storage* storage, const QString& uid, const QStringList& evidenceIds,
                           const QStringList& mailIds, const QString& password, const Hooks& hooks, Result* result)
{
    const auto& cancelled = hooks.cancelled;
    const auto& status = hooks.status;
    bool* reviewOk = &result->reviewOk;
    bool* packagingWarnings = &result->packagingWarnings;
    QStringList* issues = &result->issues;
    // Notes a package that may fail without ending the review; reviewOk is left as it is.
    const auto recordIssue = [issues](const QString& path, const QString& reason) {
        qWarning().noquote() << "Incomplete acquisition review; original source preserved"
                             << "path" << logName(path) << "reason" << reason;
        issues->append(path + QStringLiteral(": ") + reason);
    };
    // A package refused for what it holds stops the review, whatever the
    // packaging report says: no packaging problem explains such an entry.
    const auto refuse = [reviewOk, result](const QString& archive, const QString& reason) {
        *reviewOk = false;
        qCritical().noquote() << "Acquisition review refused a package" << logName(archive) << reason;
        result->refusal = tr("The package %1 was refused and nothing of it was unpacked: %2")
                              .arg(logName(QFileInfo(archive).fileName()), CaseImportRefusal::shown(reason));
    };

    const QString caseFolder = storage->CaseDirecotry();
    const QString acquisitionFolder = storage->AcquisitionDirecotry();
    // The names carry the acquisition id, so id "A1" gives "A1-report.pdf". The same list serves
    // twice: to pick entries out of the case archive, and at the end to copy the files into the
    // acquisition folder.
    const QStringList retained = {uid + QStringLiteral("-report.pdf"),
                                  uid + QStringLiteral("-summary.json"),
                                  uid + QStringLiteral("-summary-json-timestamp.json"),
                                  uid + QStringLiteral("-summary.json.tsq"),
                                  uid + QStringLiteral("-summary.json.tsq_text"),
                                  uid + QStringLiteral("-summary.json.tsr")};
    const QString caseArchive = storage->CaseArchive();
    const QString acquisitionArchive = storage->AcquisitionArchive();

    Bit7zWrapper archives;
    // Builds the progress callback for one label. It returns false once the user has cancelled, to
    // end the extraction, and otherwise fills in the percentage: at 40 the acquisition label shows
    // "40%" on its second line. The hooks are captured by copy, so the callback does not depend on
    // this scope.
    const auto labelled = [&](const QString& label) {
        return [cancelled, status, label](quint64 percent) {
            if (cancelled())
                return false;
            status(label.arg(percent));
            return true;
        };
    };

    const QString casePackage = storage->CaseFinalArchive();
    // Without a sealed case package this whole block is skipped, and the acquisition archive must
    // already be in place.
    if (QFileInfo::exists(casePackage)) {
        QString refused = reviewNamesRefused(archives, casePackage, password);
        if (!refused.isEmpty())
            return refuse(casePackage, refused);
        // Only the case archive is taken out, by its file name. It has to land at the path
        // CaseArchive() gives, because the next steps open it there.
        const bool caseOut =
            archives.extractFile(casePackage, QFileInfo(caseArchive).fileName(), storage->UserDirecotry(), password,
                                 labelled(tr("Extracting Case\n%1")));
        // Cancelling also makes the extraction fail, so this test comes first; otherwise a
        // cancelled run would end in a request for the password.
        if (cancelled())
            return;
        if (!caseOut) {
            // The password is asked for again only where it may be the cause.
            refused = reviewExtractionRefused(archives);
            if (!refused.isEmpty())
                return refuse(casePackage, refused);
            *reviewOk = false;
            const ArchiveReadError error = archives.lastError();
            // Refused takes both a password that was given and the WrongPassword error. Every
            // other failure that gets here ends as Needed, so an empty password gives Needed even
            // when the error is WrongPassword.
            const bool wrong = !password.isEmpty() && error.kind == ArchiveReadError::WrongPassword;
            result->password = wrong ? PasswordRequest::Refused : PasswordRequest::Needed;
            if (wrong)
                logPasswordRefused(QStringLiteral("Acquisition review"),
                                   QStringLiteral("the sealed case package ") + logName(casePackage));
            else if (password.isEmpty())
                qInfo().noquote() << "Acquisition review asks for the password of the sealed case package"
                                  << logName(casePackage);
            else
                qWarning().noquote() << "Acquisition review could not open the sealed case package"
                                     << logName(casePackage) << error.message;
            return;
        }
        // From here on the archives are opened with an empty password; the given one belongs to
        // the outer case package alone.
        refused = reviewNamesRefused(archives, caseArchive, QString());
        if (!refused.isEmpty())
            return refuse(caseArchive, refused);
        if (!archives.extractFile(caseArchive, QFileInfo(acquisitionArchive).fileName(), caseFolder, QString(), {})) {
            *reviewOk = false;
            qCritical().noquote() << "Acquisition review stopped because the acquisition archive could not be extracted"
                                  << QFileInfo(acquisitionArchive).fileName();
            refused = reviewExtractionRefused(archives);
            if (!refused.isEmpty())
                refuse(caseArchive, refused);
            return;
        }
        if (cancelled())
            return;
        // The list is read first so that only names the archive really holds are extracted. An
        // acquisition without time-stamp files, for example, causes no failed extraction here, and
        // the copy loop at the end merely warns about them.
        const QList<QPair<QString, quint32>> entries = archives.getFileList(caseArchive);
        for (const QString& name : retained) {
            for (const auto& entry : entries) {
                if (entry.first == name) {
                    archives.extractFile(caseArchive, name, caseFolder, QString(), {});
                    break;
                }
            }
        }
    }

    // Reached with or without a case package. If the archive is not there, the view is told to ask
    // for the password, since the sealed package may be what is needed to obtain it.
    if (!QFileInfo::exists(acquisitionArchive)) {
        *reviewOk = false;
        qCritical().noquote() << "NOT FOUND " + logName(acquisitionArchive);
        result->password = PasswordRequest::Needed;
        return;
    }
    if (const QString refused = reviewNamesRefused(archives, acquisitionArchive, QString()); !refused.isEmpty())
        return refuse(acquisitionArchive, refused);

    const QString database = storage->AcquisitionDbFile();
    Bit7zWrapper::ExtractionPredicate exclude;
    // A database file already in place must not be overwritten, so the archive's copy is skipped.
    // If there is none, exclude stays empty and the archive's database is unpacked with everything
    // else.
    if (QFileInfo(database).isFile()) {
        int matches = 0;
        for (const auto& entry : archives.getFileList(acquisitionArchive)) {
            if (AcquisitionReviewArchivePolicy::isRootDatabaseEntry(entry.first, database))
                ++matches;
        }
        // With no match the archive has no counterpart to the database being kept, and with two
        // the predicate below would skip both. Either way the run stops before anything is
        // expanded.
        if (matches != 1) {
            *reviewOk = false;
            qCritical().noquote() << "Acquisition review stopped because the archive does not contain exactly one root "
                                     "database"
                                  << logName(acquisitionArchive) << "database" << QFileInfo(database).fileName()
                                  << "matches" << matches;
            return;
        }
        qInfo().noquote() << "Acquisition review preserving the open root database" << logName(database);
        // This is the same test as in the count above, so the single match found there must show
        // up as exactly one excluded entry.
        exclude = [database](const QString& entry) {
            return AcquisitionReviewArchivePolicy::isRootDatabaseEntry(entry, database);
        };
    }
    quint64 excluded = 0;
    const bool expanded =
        exclude ? archives.extractDirectory(acquisitionArchive, acquisitionFolder, QString(),
                                            labelled(tr("Extracting Acquisition\n%1%")), exclude, &excluded)
                : archives.extractDirectory(acquisitionArchive, acquisitionFolder, QString(),
                                            labelled(tr("Extracting Acquisition\n%1%")));
    if (cancelled())
        return;
    // A successful extraction is still rejected when the excluded count is not 1: with a count of
    // 0, the kept database was not passed over as intended.
    if (!expanded || (exclude && excluded != 1)) {
        *reviewOk = false;
        qCritical().noquote() << "Acquisition review stopped because the acquisition archive could not be expanded"
                              << logName(acquisitionArchive) << "excludedRootDatabases" << excluded;
        // The last error is consulted only if the extraction itself failed; with a wrong exclusion
        // count there is no failed extraction for it to describe.
        if (const QString refused = expanded ? QString() : reviewExtractionRefused(archives); !refused.isEmpty())
            refuse(acquisitionArchive, refused);
        return;
    }
    *packagingWarnings = QFileInfo(QDir(acquisitionFolder).filePath(ArchiveRecoveryReport::FileName)).isFile();

    // The wording that differs between evidence and mail. The log texts are plain literals, while
    // the label and the reasons are translated because they reach the user.
    struct PackageTexts
    {
        QString label;
        const char* packageLog;
        const char* innerLog;
        QString packageReason;
        QString innerReason;
    };
    // Unpacks each record's package and then the inner archive found in it. A return in here
    // leaves only this lambda, which is why the caller tests reviewOk after each call.
    const auto unpackAll = [&](const QStringList& records, const PackageTexts& texts) {
        int index = 0;
        for (const QString& evidenceId : records) {
            if (cancelled())
                return;
            // Must come before the storage is asked for any evidence path, since those paths
            // follow the current evidence id. Without it the previous record's package would be
            // opened again.
            hooks.setEvidenceId(evidenceId);
            const QString package = storage->EvidenceFinalArchive();
            QString refused =
                QFileInfo(package).isFile() ? reviewNamesRefused(archives, package, QString()) : QString();
            if (!refused.isEmpty())
                return refuse(package, refused);
            const bool unpacked = archives.extractDirectory(package, storage->EvidenceRootDirectory(), QString(),
                                                            [cancelled](quint64) { return !cancelled(); });
            if (cancelled())
                return;
            if (!unpacked) {
                refused = reviewExtractionRefused(archives);
                if (!refused.isEmpty())
                    return refuse(package, refused);
                // The flag was set from the recovery report in the expanded acquisition. With it a
                // failed package becomes a recorded issue and the inner archive is still tried, so
                // one record can add two issues; without it the first failure ends the review.
                if (!*packagingWarnings) {
                    *reviewOk = false;
                    qCritical().noquote() << texts.packageLog << logName(package);
                    return;
                }
                recordIssue(package, texts.packageReason);
            }
            // Counts from 1 for the status line: the second of three records at 40 percent reads
            // "2 of 3 - 40%".
            ++index;
            const QString inner = storage->EvidenceArchive();
            const int total = int(records.size());
            refused = reviewIsNonEmptyFile(inner) ? reviewNamesRefused(archives, inner, QString()) : QString();
            if (!refused.isEmpty())
                return refuse(inner, refused);
            // The size test comes first, so a missing or empty inner archive is never opened and
            // simply counts as not unpacked.
            const bool innerOut = reviewIsNonEmptyFile(inner) &&
                                  archives.extractDirectory(inner, storage->EvidenceDirectory(), QString(),
                                                            [cancelled, status, &texts, index, total](quint64 percent) {
                                                                if (cancelled())
                                                                    return false;
                                                                status(texts.label.arg(index).arg(total).arg(percent));
                                                                return true;
                                                            });
            if (cancelled())
                return;
            if (!innerOut) {
                refused = reviewExtractionRefused(archives);
                // The file is tested again because a missing inner archive was never opened: the
                // last error then still belongs to the outer package and must not be blamed on the
                // inner one.
                if (reviewIsNonEmptyFile(inner) && !refused.isEmpty())
                    return refuse(inner, refused);
            }
            // The inner archive stays beside its unpacked files: it is a sealed
            // file of the evidence, which the review lists and opens.
            if (innerOut)
                continue;
            if (!*packagingWarnings) {
                *reviewOk = false;
                qCritical().noquote() << texts.innerLog << logName(inner);
                return;
            }
            recordIssue(inner, texts.innerReason);
        }
    };
    unpackAll(evidenceIds,
              {tr("Extracting Evidence\n%1 of %2 - %3%"),
               "Acquisition review preserved an evidence package that could not be extracted",
               "Acquisition review preserved an inner evidence archive that could not be extracted",
               tr("The evidence package could not be extracted. Available retained files will still be shown."),
               tr("The inner evidence archive could not be extracted. Its preview or files may be unavailable.")});
    // Mail is not started once an evidence package has stopped the review.
    if (!*reviewOk)
        return;
    unpackAll(mailIds,
              {tr("Extracting Mail\n%1 of %2 - %3%"),
               "Acquisition review preserved a mail evidence package that could not be extracted",
               "Acquisition review preserved an inner mail evidence archive that could not be extracted",
               tr("The mail evidence package could not be extracted. Available retained files will still be shown."),
               tr("The inner mail evidence archive could not be extracted. Its preview or files may be unavailable.")});
    if (!*reviewOk)
        return;

    // Trouble with a retained file is only logged. It changes neither reviewOk nor the issues, and
    // the loop goes on to the next name.
    for (const QString& name : retained) {
        const QString source = QDir(caseFolder).filePath(name);
        const QString target = QDir(acquisitionFolder).filePath(name);
        if (!QFileInfo(source).isFile()) {
            qWarning().noquote() << "Acquisition review file not found" << logName(source);
            continue;
        }
        // exists() follows links and is false for one whose target is gone, so links are tested
        // separately. The old entry has to go first because QFile::copy does not overwrite; if it
        // cannot be removed, it stays and this name is skipped.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
            if (!ActionAudit::remove(target, ReviewRemovalReason, false, QStringLiteral("program"))) {
                qWarning().noquote() << "Unable to replace acquisition review file" << logName(target);
                continue;
            }
        }
        if (!QFile::copy(source, target))
            qWarning().noquote() << "Unable to copy acquisition review file" << logName(source) << logName(target);
    }
}
