#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Exports of a sealed case or acquisition into a folder the user chose: the copy
// of a closed case's package, and a fresh flat package of one acquisition (taken
// out of the case package when the case is closed). Stateless; runs on a pool
// worker. Failures are logged and answered with a short text for the user.
class CaseExport
{
    Q_DECLARE_TR_FUNCTIONS(CaseExport)

public:
    CaseExport() = delete;

    struct AcquisitionRequest
    {
        QString caseFolder;    // user folder / case id
        QString acquisitionId; // the selected acquisition's uid
        QString toDir;         // the chosen folder
        QString password;      // of the case package, when the case is closed
        QString backupFolder;  // the storage's temporary folder
        QString timestampTool; // "ts/ts.rar" of the working folder
    };

    struct Result
    {
        bool success = false;
        bool passwordRequired = false; // the case package could not be opened with the password
        QString error;                 // a short text for the user
        QString target;                // the written copy
    };

    // What the user is told of an export folder that takes no file: the place
    // whole and the system's reason in the interface language.
    static QString folderRefusal(const QString& folder, int errorNumber);

    // Appends the path when a file or folder is there.
    static void addArchiveEntry(const QString& path, QStringList& entries);

    // The closed case's package copied into toDir/<case id>/ under its own name,
    // never over an existing file, and checked byte for byte.
    static Result copyCasePackage(const QString& casePackage, const QString& caseId, const QString& toDir);

    static Result exportAcquisition(const AcquisitionRequest& request);
};
