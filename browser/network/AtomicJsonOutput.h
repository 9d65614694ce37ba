#pragma once

#include "core/traffic/Sha256.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

class CheckedFileWriter;

// The one output every byte of a HAR document goes through: counts the bytes
// and digests them as they are written, and keeps the first failure. Bytes are
// handed to the file in blocks of about 1 MiB; flush() hands over the rest.
class AtomicJsonOutput
{
public:
    explicit AtomicJsonOutput(CheckedFileWriter* file);

    // True when every byte was taken.
    bool write(const QByteArray& bytes);
    bool flush();

    qint64 bytesWritten() const { return m_bytesWritten; }
    // Lower-case hexadecimal of every byte written; ends the digest.
    QByteArray sha256Hex() { return m_hash.hexResult(); }
    QString error() const { return m_error; }

private:
    CheckedFileWriter* m_file; // not owned
    Sha256 m_hash;
    QByteArray m_buffer;
    qint64 m_bytesWritten = 0;
    QString m_error;
};

// The compact JSON text of the object without its outer braces: its members
// separated by commas; empty for an empty object.
QByteArray jsonObjectMembers(const QJsonObject& object);
