#pragma once

// Reads a HAR file of any size in one pass with bounded memory: the file is
// hashed while an event parser picks out the few fields of each entry that the
// review lists (each under a byte and character cap), or pipes the response
// text of one entry into a body consumer. No document tree is built.

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <atomic>
#include <memory>

class StreamBodyConsumer;

using HarCancelFlag = std::shared_ptr<std::atomic_bool>;

// An integer member as the file gave it.
struct HarStreamInteger
{
    bool present = false;
    bool valid = false; // a whole number in the signed 64-bit range
    qint64 value = 0;
};

// The collected fields of one entry; texts are bounded display texts.
struct HarStreamEntry
{
    int index = 0;
    QString method;
    QString url;
    QString statusText;
    QString mimeType;
    QString startedDateTime;
    QString requestHeaders;
    QString responseHeaders;
    QString captureState;
    QString truncationReason;
    QString contentEncoding;
    HarStreamInteger status;
    HarStreamInteger capturedSize;
    HarStreamInteger size;
    HarStreamInteger bodySize;
    HarStreamInteger omittedBytes;
    // What arrived of an answer that the engine took as a download
    // (content._download.receivedBytes): its body went to the downloaded file.
    HarStreamInteger downloadedBytes;
    // blocked, dns, connect, send, wait, receive, ssl
    std::array<double, 7> timings{-1, -1, -1, -1, -1, -1, -1};
    double time = -1;
    bool timePresent = false;
    bool hasRequest = false;
    bool hasResponse = false;
    bool hasContent = false;
    bool contentTextSeen = false;
    bool contentTruncated = false;
    bool incomplete = false;
    bool correlationAmbiguous = false;
    bool truncated = false;
};

struct HarStreamResult
{
    QByteArray sha256; // lower-case hexadecimal of every byte read
    QString error;
    bool cancelled = false;
};

// What a read for one entry met in the file.
struct HarStreamTarget
{
    bool entrySeen = false;
    bool contentSeen = false;
    bool textSeen = false;
};

namespace HarStreamReader {

constexpr int MaximumEntries = 100000;

// Every entry of the file, in file order.
HarStreamResult collectEntries(const QString& path, const HarCancelFlag& cancel, QList<HarStreamEntry>* entries);
// The response text of the entry at targetIndex goes to the consumer. With an
// expected digest, a file that is no longer the one read before fails with
// changedMessage (or a text of its own when that is empty).
HarStreamResult readTargetBody(const QString& path, int targetIndex, StreamBodyConsumer* consumer,
                               const QByteArray& expectedDigest, const QString& changedMessage,
                               const HarCancelFlag& cancel, HarStreamTarget* target);

// Milliseconds since the epoch of an ISO 8601 time; -1 when it is none.
qint64 startedUtcMilliseconds(const QString& text);
// A header name or value for the header block: cut to limit, line breaks
// shown as \r and \n, bounded.
QString headerFieldText(const QString& text, qint64 limit, bool* truncated);

} // namespace HarStreamReader
