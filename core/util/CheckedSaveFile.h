#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCryptographicHash>
#include <QSaveFile>
#include <QString>

// A QSaveFile written and published whole or not at all. Qt 6.4's commit()
// publishes a file whose last buffered write came up short (a full disk, a
// quota, a file size limit), even after flush() returned false: here every
// write must take all its bytes, the flush and the written size are checked
// before the commit, and any failure cancels the file. Evidence (what is
// sealed or hashed) is read back once published: its size, and its SHA-256
// where it is known; a copy that differs is removed again.
class VELMO_LIB_EXPORT CheckedSaveFile
{
public:
    enum class Content {
        Plain,
        // Read back after the commit.
        Evidence,
    };

    explicit CheckedSaveFile(const QString& path, Content content = Content::Plain);
    // An uncommitted file is cancelled.
    ~CheckedSaveFile();
    CheckedSaveFile(const CheckedSaveFile&) = delete;
    CheckedSaveFile& operator=(const CheckedSaveFile&) = delete;

    // The file, for its modes and for writers over it (a text stream, a PDF
    // writer); what they write is checked by the commit as well.
    QSaveFile& device() { return m_file; }
    QString fileName() const { return m_file.fileName(); }

    bool open(QIODevice::OpenMode mode = QIODevice::WriteOnly);
    // All the bytes, or false and the file cancelled.
    bool write(QByteArrayView bytes);
    // Hands what is buffered to the file system and checks that the file holds
    // every byte written; false and the file cancelled when it does not. The
    // commit does it first.
    bool flush();
    // Publishes the file when everything written is on it. An Evidence file is
    // then read back: its size, and its SHA-256 (lower-case hexadecimal) against
    // sha256Hex, or against what write() was given when every byte came
    // through it. False, and nothing left at the path, on any failure.
    bool commit(const QByteArray& sha256Hex = QByteArray());
    void cancel();

    // The errno of the step that failed; 0 when none did or the system gave none.
    int errorNumber() const { return m_errorNumber; }
    // The system's words for the failure (English, for logs and records).
    QString errorString() const;
    // The sentence with the failure's reason in the interface language on a
    // line of its own.
    QString withReason(const QString& sentence) const;

    // Writes and publishes the bytes; the system's words of a failure go to *error.
    static bool writeFile(const QString& path, QByteArrayView bytes, Content content, QString* error = nullptr);

private:
    bool fail(int errorNumber, const QString& text = QString());
    bool readBack(qint64 size, const QByteArray& sha256Hex);

    QSaveFile m_file;
    Content m_content;
    QCryptographicHash m_digest{QCryptographicHash::Sha256};
    qint64 m_digested = 0;
    bool m_failed = false;
    bool m_committed = false;
    int m_errorNumber = 0;
    QString m_errorText;
};
