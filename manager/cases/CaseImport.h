#pragma once

#include "core/integrity/IntegrityCheck.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class Bit7zWrapper;
class QFileInfo;

namespace CaseImportTimestamps {
struct Findings;
}

// Import of a closed case's package into a user folder, in two stages that run on
// a pool worker: the package's own entries into a working folder, then the case
// folder, the case files and the user-folder files. No controller state.
class CaseImport
{
    Q_DECLARE_TR_FUNCTIONS(CaseImport)

public:
    // The names one import derives from the package's file name.
    struct Plan
    {
        QString packagePath;
        QString caseId; // the file name with every ".zip" removed
        QString userFolder;
        QString workFolder;
        QString caseArchive; // inside the working folder
        QStringList required;
        QStringList optional;
        QStringList ownNames; // every root name a package of this case may hold for it

        QString caseFolder() const { return userFolder + QLatin1Char('/') + caseId; }
        QString work(const QString& suffix) const { return workFolder + QLatin1Char('/') + caseId + suffix; }
    };

    struct Outcome
    {
        bool success = false;
        bool integrityOk = true;
        QString errorTitle; // empty: keep the current title
        QString error;
        // Why the package was refused: what it holds (names, links, ids, sizes,
        // damage) or why an archive of it could not be read, as the log names it;
        // empty for every other failure (the user folder, the case state).
        QString refusal;
        // What the import found of the case and of each acquisition, by id: the
        // verdict each starts from until it is checked again.
        QMap<QString, IntegrityCheck::Status> verdicts;
        // The files found altered in each package so judged, by their names
        // in the package.
        QMap<QString, QStringList> alteredFiles;
    };

    using Percent = std::function<void(int)>;

    static QString caseIdOf(const QString& packagePath);
    // A plan with an empty case id when the package names no case.
    static Plan plan(const QString& packagePath, const QString& userFolder, const QString& tempFolder);

    // The import's checks of the package's entries, which unpack nothing: its
    // file name names the case, its entries are safe, the case's own names (or
    // names of no case), every required one there and not empty. A listing
    // needs no password; an empty one is fine. The indices of the required and
    // optional entries go to *taken. False with the reason in *refusal, which the
    // caller logs once, empty when only the password is at fault. Stage one and the export share it.
    static bool checkPackage(const Plan& plan, const QString& password, QList<quint32>* taken, QString* refusal);

    // Stage one: the required and optional entries into the working folder (which
    // exists and is empty). False, with the working folder removed, for a package
    // that cannot be read with the password, lacks an entry, holds an unsafe entry,
    // two entries that differ only in letter case, or a root entry named for
    // another case (whether or not it exists). Every failure but a missing or
    // wrong password gets its reason in *refusal (the entries above, links, paths
    // out of the folder, entries that hold more or less than they declare or more
    // than the disk holds, damage); it is empty only when the password is at fault.
    static bool extractPackage(const Plan& plan, const QString& password, const Percent& percent,
                               QString* refusal = nullptr);

    // folder/baseName-summary.json against every file it records there (of a
    // case, its archive and report), as the integrity check compares them;
    // each finding is logged with its file and both digests after `logged`
    // (what the summary is of). Its findings name the files by their names there.
    static IntegrityCheck::Record compareWithSummary(const QString& folder, const QString& baseName,
                                                     const QString& logged);

    // Stage two: the case folder with its case files and acquisition files is
    // built and checked in the working folder (the package against its summary,
    // every id of its databases against its form), then moved into the user
    // folder with the case's summary, blockchain receipt and the package copy,
    // none of which may exist there. The working folder is removed on every exit,
    // and what a failed stage two put into the user folder is taken back. A file
    // that differs from what was sealed is named in the integrity warning with
    // both digests. A package without the time stamp of its summary, or with an
    // acquisition sealed without its own, is imported with the warning naming
    // the missing stamps, and its case records require the case's stamp of every
    // later integrity check.
    static Outcome restore(const Plan& plan, const QString& password, const Percent& percent);

    // The database and the evidence metadata of one acquisition package extracted
    // into the case folder, its ids checked; the packages themselves are removed.
    // The evidence metadata are those its hash list vouches for; the entries of
    // the others go to *unmatched. The package and the report beside it are
    // compared with the acquisition's summary there first: the findings of one
    // that differs go to *altered. With a check folder, the evidence time stamps
    // are verified there first; what does not hold goes to *stampFindings, each
    // naming its file, and the acquisition is judged intact or altered by its
    // summary and hash list. A package refused for what it holds gets the reason
    // in *refusal.
    static bool processImport(Bit7zWrapper* wrapper, const QString& caseFolder, const QFileInfo& entry,
                              const QString& checkFolder = QString(),
                              CaseImportTimestamps::Findings* stampFindings = nullptr, QString* refusal = nullptr,
                              QStringList* unmatched = nullptr, QStringList* altered = nullptr);
};
