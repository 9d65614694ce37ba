#pragma once

#include <QByteArray>
#include <QList>

#include <memory>

class QThreadPool;

// The proof of a body's chunks, read in order from the store, against the
// SHA-256 stored with each, and the SHA-256 of the accepted chunks as one
// body, both taken on pool threads beside the reading. Chunks go out in
// groups: each group is proven by a task of its own, and a single task takes
// the proven groups into the whole digest, in order, for as long as groups
// are waiting; a scan so wakes a pool thread about once per group, not twice
// per chunk. The digest ends before the first chunk that fails its proof; the
// chunks after it are dropped.
class BodyChunkDigest
{
public:
    // With `prove` false, the caller proves each chunk before adding it.
    explicit BodyChunkDigest(bool prove);
    ~BodyChunkDigest();
    BodyChunkDigest(const BodyChunkDigest&) = delete;
    BodyChunkDigest& operator=(const BodyChunkDigest&) = delete;

    // Adds the next chunk with the lower-case hexadecimal SHA-256 stored with
    // it (unused when not proving). False once a chunk is known to have
    // failed its proof: nothing more needs reading.
    bool add(const QByteArray& data, const QByteArray& storedSha256);
    // Waits until every chunk added is proven and taken in; false when one
    // failed its proof. Then chunks(), bytes() and hexDigest() describe the
    // chunks accepted.
    bool finish();
    qint64 chunks() const { return acceptedChunks; }
    qint64 bytes() const { return acceptedBytes; }
    QByteArray hexDigest() const { return digest; }

private:
    struct State;
    // The threads of every body store's proofs and digests.
    static QThreadPool& pool();
    bool submit();

    const bool prove;
    std::shared_ptr<State> state;
    QList<QByteArray> groupData;
    QList<QByteArray> groupSha256;
    qint64 acceptedChunks = 0;
    qint64 acceptedBytes = 0;
    QByteArray digest;
    bool finished = false;
    bool allPassed = false;
};
