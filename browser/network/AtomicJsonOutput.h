#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

class CheckedFileWriter;

// The one output every byte of a HAR document goes through: counts the bytes
// and keeps the first failure. Bytes are gathered in blocks of about 1 MiB
// that a thread of the output hands to the file (which digests them) while the
// next block fills; flush() waits for that thread and hands over the rest. A
// failure of the file is reported by the first write or flush after it.
class AtomicJsonOutput
{
public:
    explicit AtomicJsonOutput(CheckedFileWriter* file);
    ~AtomicJsonOutput();
    AtomicJsonOutput(const AtomicJsonOutput&) = delete;
    AtomicJsonOutput& operator=(const AtomicJsonOutput&) = delete;

    // True when every byte was taken.
    bool write(QByteArrayView bytes);
    // Writes the base64 text of the bytes (padded at its end).
    bool writeBase64(QByteArrayView bytes);
    bool flush();
    // Waits until the file took its last block and ends the output's thread:
    // afterwards the file may be committed or discarded.
    void stop();

    qint64 bytesWritten() const { return m_bytesWritten; }
    QString error() const { return m_error; }

private:
    bool count(qint64 bytes);
    bool handOver();
    // Waits until the file took the block in hand; false after a failure.
    bool waitForFile();
    void runFile();

    CheckedFileWriter* m_file; // not owned
    QByteArray m_buffer;
    qint64 m_bytesWritten = 0;
    QString m_error;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::thread m_thread;
    QByteArray m_handed; // the block the thread writes while busy
    QString m_fileError;
    bool m_fileBusy = false;
    bool m_stopping = false;
};

// The compact JSON text of the object without its outer braces: its members
// separated by commas; empty for an empty object.
QByteArray jsonObjectMembers(const QJsonObject& object);
