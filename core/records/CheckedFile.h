#pragma once

#include "velmo_lib_export.h"

#include "core/records/Sha256.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

#include <memory>

// A file written under a temporary name beside its final one,
// "<name>.creating-<uuid>", and renamed into place only when every byte is on
// disk: each write and the sync are checked, the size is compared and the content
// is read back before the rename, so a short write never publishes a truncated
// file (QSaveFile of Qt 6.4 can). An uncommitted file is removed again.
class VELMO_LIB_EXPORT CheckedFileWriter
{
public:
    static const QString TemporaryInfix; // ".creating-"

    explicit CheckedFileWriter(const QString& path);
    ~CheckedFileWriter();
    CheckedFileWriter(const CheckedFileWriter&) = delete;
    CheckedFileWriter& operator=(const CheckedFileWriter&) = delete;

    bool open();
    bool write(const QByteArray& bytes);
    // Syncs and checks the file, renames it over the final name (a file there is
    // replaced) and syncs the folder. False (and nothing published) when any step fails.
    bool commit();
    void discard();

    QString path() const { return m_path; }
    QString errorString() const { return m_error; }
    // The errno of the step that failed; 0 while none did.
    int errorNumber() const { return m_errorNumber; }
    // Lower-case hexadecimal SHA-256 of the committed content; empty before a commit.
    QByteArray sha256Hex() const { return m_committedSha256; }

    // Writes the whole file through a writer; the reason of a failure goes to *error.
    static bool writeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);
    // True when fileName is a temporary name of targetName: "<targetName>.creating-<uuid>".
    static bool isTemporaryNameOf(const QString& fileName, const QString& targetName);

private:
    // Records the words ("cannot write %1: %2") with the path and the reason
    // (the errno's text when none is given), and discards.
    bool fail(const char* words, int code, const QString& reason = QString());

    QString m_path;
    QString m_temporary;
    QString m_error;
    int m_errorNumber = 0;
    int m_fd = -1;
    qint64 m_written = 0;
    std::unique_ptr<Sha256> m_digest;
    QByteArray m_committedSha256;
};

// Makes the entries of a folder durable (renames and removals in it); false when
// the folder cannot be opened or synced.
VELMO_LIB_EXPORT bool syncFolder(const QString& folder);

// A small record of this user's read back whole: a regular file (no link is
// followed) that the user owns, of at most maxBytes.
struct OwnFileRead
{
    enum class Outcome { Read, Absent, Unreadable, TooLarge };
    Outcome outcome = Outcome::Absent;
    QByteArray bytes;
    QString problem; // Unreadable: why, in the system's words or ours
};
VELMO_LIB_EXPORT OwnFileRead readOwnFile(const QString& path, qint64 maxBytes);
