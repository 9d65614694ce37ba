#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

struct ArchiveRecoveryReport;
class KnownDigests;

// The forensic inventory of a sealed folder: one tab-separated line per regular
// file with its times, size, hashing moment and SHA-256, SHA3-256 and MD5.
class VELMO_LIB_EXPORT AcquisitionHashList
{
public:
    AcquisitionHashList() = delete;

    using Progress = std::function<void(int)>;

    static const QString Header;

    // Writes the list of the folder of path (recursively when asked) to path through
    // a checked file; unreadable files are listed with empty hashes and, with a
    // report, recorded. When the folder was packed already (its "<folder>-archive.zip"
    // exists), the list of record is the one in that archive: nothing is written.
    static bool TryCreateHashList(const QString& path, const bool& recursive, const Progress& progress,
                                  ArchiveRecoveryReport* report);
    // The same, each file's digests (and the moment they were taken) from the
    // known ones where the file is unchanged since they were.
    static bool TryCreateHashList(const QString& path, const bool& recursive, const Progress& progress,
                                  ArchiveRecoveryReport* report, KnownDigests* known);
    // The same with the entries left out (paths relative to the folder, "/"
    // separators; a folder left out is not entered) instead of the temporary
    // domain cache, so that the list names what an archive made with that
    // exclusion holds.
    static bool TryCreateHashList(const QString& path, const bool& recursive, const Progress& progress,
                                  ArchiveRecoveryReport* report, const std::function<bool(const QString&)>& exclude,
                                  KnownDigests* known = nullptr);
    static bool CreateHashList(const QString& path, const bool& recursive, const Progress& progress);

    // The "Full Path & Filename" field: the listed folder's path removed from the
    // start, and backslashes, control characters and Unicode line and paragraph
    // separators escaped, so that no name can break a line or a field.
    static QString listedName(const QString& absolutePath, const QString& folderPath);
    // The name that listedName wrote into a field, its escapes undone; false when a
    // backslash of the field starts none of them.
    static bool readListedName(const QString& field, QString* name);

    // One line of a list read back.
    struct Line
    {
        QString name; // unescaped, relative to the listed folder with a leading "/"
        qint64 size = -1;
        QString sha256; // empty when the file could not be hashed
    };
    // The lines of a list; false when the header or a line is not of this form.
    static bool parse(const QByteArray& text, QList<Line>* lines);
    // The lines of a list file: a regular file, no link, of at most 256 MiB;
    // false when it is none or not of this form.
    static bool readFile(const QString& path, QList<Line>* lines);
};
