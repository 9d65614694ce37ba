#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

// The files that an investigator attaches to an open case, kept in the case
// folder's "files" folder as sealed packages: NAME.zip (a stored ZIP of the copy
// and its summary), NAME-summary.json (the published summary with the hashes of
// the original and of the package) and optionally NAME.bchain.json (the raw
// blockchain receipt; empty when a time stamp was attempted and is unavailable).
// A class of static operations without state; adding and removing run on a worker
// and hold the case's lock file "<case folder>.case-files.lock".
class CaseFileStore
{
    Q_DECLARE_TR_FUNCTIONS(CaseFileStore)

public:
    // Takes the request id, the summary's SHA-256 (hexadecimal), the summary's path
    // and a work path; returns the raw receipt, empty when there is none.
    using TimestampRequest = std::function<QByteArray(const QString&, const QString&, const QString&, const QString&)>;
    // Phase text, amount done, amount total; false asks the operation to stop.
    using Progress = std::function<bool(const QString&, qint64, qint64)>;

    struct Context
    {
        QString caseDirectory;
        QString caseId;
        QString addedBy;
        TimestampRequest requestBlockchainTimestamp;
    };

    struct Result
    {
        bool success = false;
        QString error;
        QString warning;
        // What a successful operation tells the user beside its warning (a
        // removal, that it is recorded).
        QString notice;
        QVariantMap record;
    };

    static constexpr qint64 MaxSummaryBytes = 4 * 1024 * 1024;
    static constexpr int MaxCommentLength = 1024 * 1024;
    static constexpr int MaxFileNameLength = 242;

    static bool isSupportedFileName(const QString& name);
    // The package of case file NAME; empty with the reason in *error when it is
    // not a safe regular file.
    static QString archivePath(const Context& context, const QString& name, QString* error = nullptr);
    // The lock file shared by every operation that must not run beside a case file
    // change of the case.
    static QString lockPath(const QString& caseDirectory);

    static Result addFile(const Context& context, const QUrl& source, const QString& comment, bool removeOriginal,
                          const Progress& progress);
    // Records newest first; one line per problem in *error.
    static QVariantList listFiles(const Context& context, QString* error = nullptr);
    // Deletes the stored files of case file NAME and records the removal in the
    // case database (CaseFileRemovals); deletes nothing that it could not record.
    static Result removeFile(const Context& context, const QString& name);
};
