#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <system_error>

struct ArchiveRecoveryReport;
struct ArchiveLibrary;

// One entry of a ZIP archive as listed, before anything is extracted.
struct ArchiveItem
{
    QString path; // raw, as stored
    bool isFolder = false;
    bool isSymLink = false;
    bool isHardLink = false;
    bool encrypted = false;
    qint64 size = 0; // uncompressed, as listed
};

// Why reading or extracting an archive failed.
struct ArchiveReadError
{
    enum Kind {
        None,
        Damaged,       // CRC, data or header error, unexpected end, invalid archive; for an
                       // encrypted archive only where its password was proven right
        WrongPassword, // missing or incorrect password
        UnsafePath,    // an entry would land outside the destination, is absolute or invalid, is a
                       // link or shares its output path with another entry
        TooLarge,      // the archive declares more than the destination can take, or an entry
                       // holds more data than it declares
        Cancelled,
        Other
    };
    Kind kind = None;
    QString message;
};

// One file entry of an archive read through: its path as stored, size and SHA-256.
struct ArchiveEntryDigest
{
    QString path;
    qint64 size = 0;
    QString sha256;
};

// The one place through which the system reads and writes archives. Plain ZIP
// archives go through libarchive; ZIP archives with a password (AES-256 entries)
// and 7z archives through the 7zz program (its absolute path is the setting
// "sevenZipProgram"), the password on its standard input. Every operation answers
// false (an empty list, no archive) on failure and logs its reasons; nothing
// throws out of the class.
// One instance serves one operation at a time, on the thread that calls it.
class VELMO_LIB_EXPORT Bit7zWrapper : public QObject
{
    Q_OBJECT

public:
    // Receives a percentage (or processed bytes for the secure 7z operations);
    // returning false cancels the operation.
    using ProgressCallback = std::function<bool(quint64)>;
    // Receives an entry path relative to the archived folder ("/" separators);
    // true leaves the entry out (a folder left out is not descended).
    using ExclusionFilter = std::function<bool(const QString&)>;
    using ExtractionPredicate = std::function<bool(const QString&)>;

    static constexpr const char* SevenZipProgramSetting = "sevenZipProgram";
    static constexpr const char* DefaultSevenZipProgram = "/usr/bin/7zz";

    explicit Bit7zWrapper(const QString& label = QString(), QObject* parent = nullptr);
    ~Bit7zWrapper() override;

    bool isInitialized() const { return library != nullptr; }

    // Plain compression (stored entries; AES-256 through 7zz when a password is
    // given). Nothing may exist at the archive's path.
    bool compressFiles(const QString& archivePath, const QStringList& files, const QString& password,
                       const ProgressCallback& progress);
    bool compressDirectory(const QString& directory, const QString& archivePath, const QString& password,
                           const ProgressCallback& progress, const ExclusionFilter& filter);
    bool compressDirectory(const QString& directory, const QString& archivePath, const QString& password,
                           const ProgressCallback& progress);
    // A deflated ZIP of one in-memory entry named after the file name's last part,
    // written beside that file as "<time stamp>-<base name>.zip". The written path
    // is stored in archivePath when given.
    bool zipByteArray(const QByteArray& data, const QString& password, const QString& fileName,
                      QString* archivePath = nullptr);

    // Compression that leaves unreadable sources out and records them in the report.
    bool compressDirectoryRecoverable(const QString& directory, const QString& archivePath,
                                      ArchiveRecoveryReport* report, const QString& password,
                                      const ProgressCallback& progress, const ExclusionFilter& filter);
    static bool isRecoverableSourceError(const std::error_code& error);

    // Password-protected 7z archives holding one file, with encrypted headers.
    bool compressSecureFile(const QString& archivePath, const QString& sourcePath, const QString& entryName,
                            const QString& password, const ProgressCallback& progress);
    bool compressSecureData(const QString& archivePath, const QByteArray& data, const QString& entryName,
                            const QString& password, const ProgressCallback& progress);
    bool compressSecureInput(const QString& archivePath, const QString& sourcePath, const QByteArray* data,
                             const QString& entryName, const QString& password, const ProgressCallback& progress);
    // Why a check or an export failed goes to *error when given: a wrong password
    // only where 7zz cannot decrypt the header with it; once it could, a failed
    // read is damage and a failed write is the destination's.
    bool checkSecureFilePassword(const QString& archivePath, const QString& password,
                                 ArchiveReadError* error = nullptr);
    bool exportSecureFile(const QString& archivePath, const QString& destinationPath, const QString& password,
                          const ProgressCallback& progress, ArchiveReadError* error = nullptr);

    // Test, listing and extraction of ZIP archives.
    bool testArchive(const QString& archivePath, const QString& password);
    QList<QPair<QString, quint32>> getFileList(const QString& archivePath);
    bool extractFiles(const QString& archivePath, const QList<quint32>& indices, const QString& destination,
                      const QString& password, const ProgressCallback& progress);
    bool extractFile(const QString& archivePath, const QString& entryName, const QString& destination,
                     const QString& password, const ProgressCallback& progress);
    bool extractDirectory(const QString& archivePath, const QString& destination, const QString& password,
                          const ProgressCallback& progress, const ExtractionPredicate& exclude, quint64* excludedCount);
    bool extractDirectory(const QString& archivePath, const QString& destination, const QString& password,
                          const ProgressCallback& progress);
    // Reads every file entry to its end (checksums checked) and gives its size and
    // SHA-256 in archive order; the bytes of the entries named in keepContent (each
    // at most maxContentBytes) go to *contents. False (logged) on any read error.
    bool digestEntries(const QString& archivePath, const QString& password, QList<ArchiveEntryDigest>* entries,
                       const QStringList& keepContent, QHash<QString, QByteArray>* contents, qint64 maxContentBytes);

    // The entries of a ZIP archive in archive order, and whether any is encrypted.
    bool listItems(const QString& archivePath, const QString& password, QList<ArchiveItem>* items, bool* encrypted,
                   ArchiveReadError* error);
    // Extracts every entry of a ZIP archive below the destination in one pass,
    // never following a link and refusing link entries and paths that would leave
    // the destination. The progress receives the bytes written so far; false stops.
    bool extractAll(const QString& archivePath, const QString& destination, const QString& password,
                    const ProgressCallback& bytesWritten, ArchiveReadError* error);

    // Why the last extractFiles, extractFile or extractDirectory failed; kind None
    // after one that succeeded.
    ArchiveReadError lastError() const { return lastFailure; }
    // Why the last compressDirectory failed, in the writer's words ("write
    // a.png: Write error (No space left on device)"); empty after one that
    // succeeded.
    QString lastCompressionError() const { return lastCompressionFailure; }

private:
    std::unique_ptr<ArchiveLibrary> library;
    QString pathPrefix;
    quint64 progressTotal = 0;
    ArchiveReadError lastFailure;
    QString lastCompressionFailure;
};
