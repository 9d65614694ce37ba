#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

class Bit7zWrapper;
class QFileInfo;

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

        QString caseFolder() const { return userFolder + QLatin1Char('/') + caseId; }
        QString work(const QString& suffix) const { return workFolder + QLatin1Char('/') + caseId + suffix; }
    };

    struct Outcome
    {
        bool success = false;
        bool integrityOk = true;
        QString errorTitle; // empty: keep the current title
        QString error;
    };

    using Percent = std::function<void(int)>;
    // Whether the package matches its summary: summary, report, archive, query, reply.
    using HashCheck =
        std::function<bool(const QString&, const QString&, const QString&, const QString&, const QString&)>;

    static QString caseIdOf(const QString& packagePath);
    // A plan with an empty case id when the package names no case.
    static Plan plan(const QString& packagePath, const QString& userFolder, const QString& tempFolder);

    // Stage one: the required and optional entries into the working folder (which
    // exists and is empty). False, with the working folder removed, for a package
    // that cannot be read with the password, lacks an entry or holds a root entry
    // that would replace a file of the user folder that is not the case's own.
    static bool extractPackage(const Plan& plan, const QString& password, const Percent& percent);

    // Stage two: the case folder, its case files and acquisition files, the
    // package's files in the user folder and its copy, the case state.
    static Outcome restore(const Plan& plan, const QString& password, const HashCheck& checkHash,
                           const Percent& percent);

    // The database and the evidence metadata of one acquisition package extracted
    // into the case folder; the packages themselves are removed.
    static bool processImport(Bit7zWrapper* wrapper, const QString& caseFolder, const QFileInfo& entry);

    // Whether a top-level name of the user folder belongs to the case: the id
    // itself or the id followed by "-" or ".".
    static bool ownName(const QString& caseId, const QString& name);
};
