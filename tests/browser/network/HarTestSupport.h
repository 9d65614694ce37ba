/*
 * Builds request, response and body records that agree on capture id and redirect index, so a test
 * can script a whole exchange from a few arguments. The body bytes themselves live in files: a
 * reader maps the key of a body to a path and hands out chunks, correctly or with a chosen fault.
 * Two helpers run outside programs, jq among them, to examine the written result. Fixed times and
 * headers keep the output repeatable.
 */
#pragma once

// Scripted events and stored bodies for the HAR recorder and writer tests.

#include "browser/network/HarRecorder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QMutex>
#include <QProcess>
#include <QString>

namespace HarTest {

// The same capture id with a higher redirect index describes the next hop of a redirected request.
// The raw headers are fixed and do not follow the url argument.
inline HarRecorder::RequestMetadata request(const QString& captureId, qint64 redirectIndex, quint64 requestId = 1,
                                            const QString& url = QStringLiteral("https://example.test/"))
{
    HarRecorder::RequestMetadata metadata;
    metadata.captureId = captureId;
    metadata.redirectIndex = redirectIndex;
    metadata.requestId = requestId;
    metadata.startedMs = 1700000000000;
    metadata.method = QStringLiteral("GET");
    metadata.url = QUrl(url);
    metadata.headersRaw = QStringLiteral("GET / HTTP/1.1\r\nHost: example.test\r\n\r\n");
    return metadata;
}

// Pairs with request() through the capture id, redirect index and request id. Both times are in
// microseconds, so the defaults lie 1 ms apart.
inline HarRecorder::ResponseMetadata response(const QString& captureId, qint64 redirectIndex, quint64 requestId = 1,
                                              qint64 requestTimeUs = 1000, qint64 responseTimeUs = 2000)
{
    HarRecorder::ResponseMetadata metadata;
    metadata.captureId = captureId;
    metadata.redirectIndex = redirectIndex;
    metadata.requestId = requestId;
    metadata.mimeType = QStringLiteral("text/plain");
    metadata.headersRaw = QStringLiteral("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n");
    metadata.requestTimeUs = requestTimeUs;
    metadata.responseTimeUs = responseTimeUs;
    return metadata;
}

inline QString sha256Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Size and digest come from the bytes given. Three bytes in state Complete give captured 3 and
// total 3; in another state the total is -1, for unknown, while the digest still covers the three
// captured bytes.
inline HarRecorder::BodyReference body(const QString& captureId, HarRecorder::BodyDirection direction,
                                       qint64 redirectIndex = 0, qint64 attempt = 0,
                                       const QByteArray& bytes = QByteArray(),
                                       HarRecorder::BodyCaptureState state = HarRecorder::BodyCaptureState::Complete)
{
    HarRecorder::BodyReference reference;
    reference.captureId = captureId;
    reference.direction = direction;
    reference.redirectIndex = redirectIndex;
    reference.attempt = attempt;
    reference.capturedSize = bytes.size();
    reference.totalSize = state == HarRecorder::BodyCaptureState::Complete ? bytes.size() : -1;
    reference.state = state;
    reference.sha256 = sha256Hex(bytes);
    reference.delivery = QStringLiteral("client");
    return reference;
}

inline HarRecorder::BodyReference
responseBody(const QString& captureId, qint64 redirectIndex = 0, const QByteArray& bytes = QByteArray(),
             HarRecorder::BodyCaptureState state = HarRecorder::BodyCaptureState::Complete)
{
    return body(captureId, HarRecorder::BodyDirection::Response, redirectIndex, 0, bytes, state);
}

// Joins the four key fields into one string such as "cap/1/0/0", so that two attempts or two
// redirect hops of one capture stay apart in the reader's hash.
inline QString keyText(const HarRecorder::BodyKey& key)
{
    return QStringLiteral("%1/%2/%3/%4")
        .arg(key.captureId)
        .arg(int(key.direction))
        .arg(key.redirectIndex)
        .arg(key.attempt);
}

// Serves stored bodies from files, and can misbehave the way a broken store
// could: gaps, oversized chunks, early ends, errors, no progress.
class FileChunkReader : public HarRecorder::BodyChunkReader
{
public:
    enum class Fault { None, Gap, Oversized, EarlyEnd, Error, NoProgress, NeverFinished };

    void add(const HarRecorder::BodyKey& key, const QString& path) { m_files.insert(keyText(key), path); }
    void setChunkSize(qint64 bytes) { m_chunkSize = bytes; }
    // The fault strikes at the first read at or after `atOffset`.
    void setFault(Fault fault, qint64 atOffset = 0)
    {
        m_fault = fault;
        m_faultOffset = atOffset;
    }
    // Takes the mutex because reads may be counted in another thread than the one that asks.
    int reads() const
    {
        QMutexLocker lock(&m_mutex);
        return m_reads;
    }

    HarRecorder::BodyChunk readChunk(const HarRecorder::BodyKey& key, qint64 offset, qint64 maxLength) override
    {
        QMutexLocker lock(&m_mutex);
        ++m_reads;
        HarRecorder::BodyChunk chunk;
        chunk.offset = offset;
        // A key that was never added gives an empty path, so the open fails and the read ends as
        // "no such body".
        QFile file(m_files.value(keyText(key)));
        if (!file.open(QIODevice::ReadOnly)) {
            chunk.error = QStringLiteral("no such body");
            return chunk;
        }
        // Depends on the requested offset alone, so once past the limit the fault recurs on each
        // such read.
        const bool strike = m_fault != Fault::None && offset >= m_faultOffset;
        const qint64 length = qMin(maxLength, m_chunkSize);
        if (strike && m_fault == Fault::Error) {
            chunk.error = QStringLiteral("chunk digest mismatch");
            return chunk;
        }
        // Neither data, error nor end: a caller that simply repeats the read would loop forever.
        if (strike && m_fault == Fault::NoProgress)
            return chunk;
        // Claims the end without handing over the bytes from this offset on.
        if (strike && m_fault == Fault::EarlyEnd) {
            chunk.finished = true;
            return chunk;
        }
        // A gap skips one byte and says so: a read at 100 returns data from 101, with 101 as its
        // offset.
        const qint64 start = strike && m_fault == Fault::Gap ? offset + 1 : offset;
        file.seek(start);
        chunk.offset = start;
        // The oversized read ignores the chunk size and exceeds the caller's limit by one byte,
        // provided the file has that many left.
        chunk.data = file.read(strike && m_fault == Fault::Oversized ? maxLength + 1 : length);
        // With 100000 bytes and the default chunk size, the first read stops at 65536 unfinished,
        // and the second brings 34464 and finishes. NeverFinished suppresses the end mark at all
        // offsets, regardless of the fault offset.
        chunk.finished = m_fault != Fault::NeverFinished && start + chunk.data.size() >= file.size();
        return chunk;
    }

private:
    mutable QMutex m_mutex;
    QHash<QString, QString> m_files;
    qint64 m_chunkSize = 65536;
    Fault m_fault = Fault::None;
    qint64 m_faultOffset = 0;
    int m_reads = 0;
};

// Runs a program with the arguments, standard input given; its standard output.
inline QByteArray run(const QString& program, const QStringList& arguments, const QByteArray& input = QByteArray(),
                      int* exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForStarted();
    process.write(input);
    // Signals the end of input; a program that reads standard input to its end would otherwise
    // wait until the timeout.
    process.closeWriteChannel();
    process.waitForFinished(120000);
    // A crash is reported as -1, which keeps it apart from an ordinary exit code.
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

// `jq -c <filter>` over a file, its output trimmed.
inline QByteArray jq(const QString& filter, const QString& file)
{
    return run(QStringLiteral("/usr/bin/jq"), {QStringLiteral("-c"), filter, file}).trimmed();
}

} // namespace HarTest
