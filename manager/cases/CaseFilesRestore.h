#pragma once

#include <QString>

class Bit7zWrapper;

// The case attachments inside a closed case's archive: the entries below its
// top-level "files" folder (NAME.zip, NAME-summary.json, optional
// NAME.bchain.json) and their restore into a case folder at import. Nothing that
// exists is overwritten and nothing is published before it was verified.
class CaseFileArchive
{
public:
    CaseFileArchive() = delete;

    static constexpr qint64 MaxSummaryBytes = 4 * 1024 * 1024;

    // Whether an entry path belongs to the case files (lenient: every such entry
    // must then pass the strict checks of the restore).
    static bool isCaseFilesEntry(const QString& entryPath);
    static QString normalized(const QString& path);
    // The folder and every existing ancestor is a real folder (no link).
    static bool safeDirectory(const QString& path);
    // An existing regular file, not a link, in a safe folder.
    static bool regularFile(const QString& path);

    // Checks every case-file entry of the archive the way the restore does,
    // writing nothing. False with the reason in *error.
    static bool inspect(Bit7zWrapper* wrapper, const QString& archive, QString* error);

    // Restores the case files of the archive into destination/files, holding the
    // case-files lock. False with the message of the first failure in *error.
    static bool restoreCaseFiles(Bit7zWrapper* wrapper, const QString& archive, const QString& destination,
                                 QString* error);
};
