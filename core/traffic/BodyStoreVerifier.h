#pragma once

#include "core/traffic/BodyChunkReadBack.h"

#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QThreadPool>

#include <deque>
#include <memory>
#include <vector>

// The proof of chunked bodies batch by batch, in place of a scan of all their
// stored chunks at their finish. Each chunk appended in this session is kept,
// with its SHA-256, until it is proven. As its batch commits, it is taken into
// the SHA-256 of its body's appended bytes on a thread of the verifier's own;
// once the batch has committed, it is read back from the database on a
// connection of the verifier's own (BodyChunkReadBack) and compared with what
// was appended: a step at a time in the pauses of the store thread (while it
// waits for a caller's digest or next append), and what is left of it before
// the next commit or the body's finish, so that at most two batches are kept.
// A finish reads the body's rows once more, without their data: every row
// must still be the version that was compared, so that a chunk changed since
// is caught. A body so proven holds exactly the bytes that were appended, in
// order: the SHA-256 of those bytes is the SHA-256 of what is stored. Any
// other body (begun in an earlier session, in a batch that failed, or whose
// stored rows differ in any way from what was appended) is not proven, and its
// finish scans it as before. A failure of the engine on the verifier's
// connection ends the proofs. All on the store thread, but for keep().
class BodyStoreVerifier
{
public:
    struct Proof
    {
        bool proven = false;
        qint64 chunks = 0;
        qint64 bytes = 0;
        // Lower-case hexadecimal.
        QByteArray sha256;
    };

    // Bytes that stay as they are for as long as they are kept.
    struct Kept
    {
        QByteArray bytes;
        // A copy of the verifier's own, whose memory serves the next copy.
        bool copied = false;
    };

    BodyStoreVerifier(const QString& databasePath, const QString& userName, const QString& password);
    ~BodyStoreVerifier();
    BodyStoreVerifier(const BodyStoreVerifier&) = delete;
    BodyStoreVerifier& operator=(const BodyStoreVerifier&) = delete;

    // Any thread: the caller's bytes as they can be kept beyond its call,
    // shared when nobody else holds them, otherwise copied.
    Kept keep(const QByteArray& bytes);

    // A chunk inserted in the open batch, with the digest inserted with it.
    // The first chunk of a body starts its proof.
    void appended(qint64 bodyId, qint64 sequence, qint64 offset, const Kept& kept, const QByteArray& sha256);
    // The open batch is about to commit: its chunks go into their digests
    // beside the commit.
    void committing();
    // The open batch is on disk: its chunks are to be read back.
    void committed();
    // One step of the read-back, if one is to be done; answers whether it was.
    bool proveSome();
    // The open batch failed: its bodies are no longer proven.
    void failed();
    // The proof of a body whose chunks are all committed, inside the
    // finish's transaction; the body is then forgotten.
    Proof finish(qint64 bodyId);
    void forget(qint64 bodyId);
    // Closes the connection.
    void close();

private:
    struct Chunk
    {
        qint64 sequence = 0;
        qint64 offset = 0;
        Kept kept;
        QByteArray sha256;
    };
    struct Body;
    using BodyPointer = std::shared_ptr<Body>;

    bool connection();
    void end(const QString& reason);
    // Waits for the digests of the batch that is committing.
    void digestsTaken();
    void settleComparison(BodyChunkReadBack::Comparison outcome);
    // Does what is left of the read-back and the digests, and lets go of the
    // chunks proven.
    void settle();
    void drop(qint64 bodyId);
    void recycle(Kept& kept);

    const QString databasePath;
    const QString userName;
    const QString password;
    QHash<qint64, BodyPointer> bodies;
    // The bodies with chunks in the open batch, those with committed chunks
    // to read back, and the one whose read-back is going, up to which chunk.
    std::vector<qint64> uncommitted;
    std::deque<qint64> toCompare;
    qint64 comparing = -1;
    qint64 comparingThrough = 0;
    std::unique_ptr<BodyChunkReadBack> readBackConnection;
    bool ended = false;
    QThreadPool digestThread;
    QFuture<void> digests;

    // The memory of copies let go of, for the next copies.
    QMutex buffersMutex;
    std::vector<QByteArray> buffers;
};
