#include "core/traffic/BodyStoreVerifier.h"

#include "core/records/Sha256.h"
#include "core/traffic/BodyChunkReadBack.h"

#include <QDebug>
#include <QtConcurrentRun>

#include <cstring>

namespace {

// More than a batch of the default size: the copies that one commit lets go
// of serve the next batch's, instead of memory that the system hands out anew.
constexpr size_t MostIdleBuffers = 160;

} // namespace

struct BodyStoreVerifier::Body
{
    // The chunks not yet both taken into the digest and proven.
    std::deque<Chunk> kept;
    qint64 appended = 0;
    qint64 appendedBytes = 0;
    qint64 committed = 0;
    bool inUncommitted = false;
    bool toCompare = false;
    // The digest of the first `digested` chunks, taken on the digest thread
    // while a batch commits, and the chunks read back equal with the record
    // version of each.
    Sha256 digest;
    qint64 digested = 0;
    qint64 digesting = 0;
    qint64 proven = 0;
    std::vector<qint64> versions;
};

BodyStoreVerifier::BodyStoreVerifier(const QString& databasePath, const QString& userName, const QString& password)
    : databasePath(databasePath), userName(userName), password(password)
{
    digestThread.setMaxThreadCount(1);
}

BodyStoreVerifier::~BodyStoreVerifier()
{
    close();
}

BodyStoreVerifier::Kept BodyStoreVerifier::keep(const QByteArray& bytes)
{
    if (bytes.isDetached())
        return {bytes, false};
    Kept kept{QByteArray(), true};
    {
        QMutexLocker lock(&buffersMutex);
        if (!buffers.empty()) {
            kept.bytes = std::move(buffers.back());
            buffers.pop_back();
        }
    }
    kept.bytes.resize(bytes.size());
    std::memcpy(kept.bytes.data(), bytes.constData(), size_t(bytes.size()));
    return kept;
}

void BodyStoreVerifier::recycle(Kept& kept)
{
    if (!kept.copied || !kept.bytes.isDetached())
        return;
    QMutexLocker lock(&buffersMutex);
    if (buffers.size() < MostIdleBuffers)
        buffers.push_back(std::move(kept.bytes));
}

void BodyStoreVerifier::appended(qint64 bodyId, qint64 sequence, qint64 offset, const Kept& kept,
                                 const QByteArray& sha256)
{
    if (ended)
        return;
    auto entry = bodies.find(bodyId);
    if (entry == bodies.end()) {
        if (sequence != 0)
            return;
        entry = bodies.insert(bodyId, std::make_shared<Body>());
    }
    Body& body = **entry;
    if (sequence != body.appended || offset != body.appendedBytes) {
        drop(bodyId);
        return;
    }
    body.kept.push_back({sequence, offset, kept, sha256});
    ++body.appended;
    body.appendedBytes += kept.bytes.size();
    if (!body.inUncommitted) {
        body.inUncommitted = true;
        uncommitted.push_back(bodyId);
    }
}

void BodyStoreVerifier::committing()
{
    // What is left of the last batch's proof is done first, so that at most
    // that batch and this one are kept.
    settle();
    std::vector<std::pair<BodyPointer, std::vector<QByteArray>>> work;
    for (const qint64 bodyId : uncommitted) {
        const BodyPointer body = bodies.value(bodyId);
        if (!body || body->digested == body->appended)
            continue;
        std::vector<QByteArray> bytes;
        for (const Chunk& chunk : body->kept) {
            if (chunk.sequence >= body->digested)
                bytes.push_back(chunk.kept.bytes);
        }
        body->digesting = body->appended;
        work.emplace_back(body, std::move(bytes));
    }
    if (work.empty())
        return;
    digests = QtConcurrent::run(&digestThread, [work = std::move(work)]() mutable {
        for (const auto& [body, bytes] : work) {
            for (const QByteArray& part : bytes)
                body->digest.addData(part);
        }
        // The chunks are not held beyond their digest.
        work.clear();
    });
}

void BodyStoreVerifier::digestsTaken()
{
    if (!digests.isValid())
        return;
    digests.waitForFinished();
    digests = QFuture<void>();
    for (const BodyPointer& body : std::as_const(bodies)) {
        if (body->digesting > body->digested)
            body->digested = body->digesting;
    }
}

void BodyStoreVerifier::committed()
{
    for (const qint64 bodyId : std::exchange(uncommitted, {})) {
        const BodyPointer body = bodies.value(bodyId);
        if (!body)
            continue;
        body->inUncommitted = false;
        body->committed = body->appended;
        if (!body->toCompare) {
            body->toCompare = true;
            toCompare.push_back(bodyId);
        }
    }
}

bool BodyStoreVerifier::proveSome()
{
    while (comparing < 0) {
        if (toCompare.empty() || !connection())
            return false;
        const qint64 bodyId = toCompare.front();
        toCompare.pop_front();
        const BodyPointer body = bodies.value(bodyId);
        if (!body)
            continue;
        body->toCompare = false;
        std::vector<BodyChunkReadBack::Expected> expected;
        for (const Chunk& chunk : body->kept) {
            if (chunk.sequence >= body->proven && chunk.sequence < body->committed)
                expected.push_back({chunk.sequence, chunk.offset, chunk.kept.bytes, chunk.sha256});
        }
        comparing = bodyId;
        comparingThrough = body->committed;
        settleComparison(readBackConnection->beginComparison(bodyId, std::move(expected)));
        return true;
    }
    settleComparison(readBackConnection->compareStep());
    return true;
}

void BodyStoreVerifier::settleComparison(BodyChunkReadBack::Comparison outcome)
{
    using Comparison = BodyChunkReadBack::Comparison;
    if (outcome == Comparison::Going)
        return;
    const qint64 bodyId = std::exchange(comparing, -1);
    if (outcome == Comparison::Failed) {
        end(readBackConnection->errorText());
        return;
    }
    const BodyPointer body = bodies.value(bodyId);
    if (!body)
        return;
    // A row that is missing or differs from what was appended: no proof.
    if (outcome == Comparison::Different) {
        drop(bodyId);
        return;
    }
    const std::vector<qint64>& versions = readBackConnection->versions();
    body->versions.insert(body->versions.end(), versions.begin(), versions.end());
    body->proven = comparingThrough;
}

void BodyStoreVerifier::settle()
{
    while (proveSome()) {
    }
    digestsTaken();
    for (const BodyPointer& body : std::as_const(bodies)) {
        while (!body->kept.empty() && body->kept.front().sequence < qMin(body->digested, body->proven)) {
            recycle(body->kept.front().kept);
            body->kept.pop_front();
        }
    }
}

void BodyStoreVerifier::failed()
{
    settle();
    for (const qint64 bodyId : std::exchange(uncommitted, {}))
        drop(bodyId);
}

BodyStoreVerifier::Proof BodyStoreVerifier::finish(qint64 bodyId)
{
    settle();
    const BodyPointer body = bodies.take(bodyId);
    Proof proof;
    if (!body || body->inUncommitted || body->proven != body->appended || body->digested != body->appended ||
        !connection())
        return proof;
    // Every row once more, without its data: each must be the version that
    // was compared, and no row may follow.
    qint64 next = 0;
    bool same = true;
    const bool read = readBackConnection->read(bodyId, 0, [&](const BodyChunkReadBack::Row& row) {
        same = row.sequence == next && next < body->appended && row.recordVersion == body->versions[size_t(next)];
        ++next;
        return same;
    });
    if (!read) {
        end(readBackConnection->errorText());
        return proof;
    }
    if (same && next == body->appended) {
        proof.proven = true;
        proof.chunks = body->appended;
        proof.bytes = body->appendedBytes;
        proof.sha256 = body->digest.hexResult();
    }
    return proof;
}

void BodyStoreVerifier::forget(qint64 bodyId)
{
    drop(bodyId);
}

void BodyStoreVerifier::close()
{
    digestsTaken();
    bodies.clear();
    uncommitted.clear();
    toCompare.clear();
    comparing = -1;
    if (readBackConnection)
        readBackConnection->close();
}

bool BodyStoreVerifier::connection()
{
    if (ended)
        return false;
    if (readBackConnection)
        return true;
    readBackConnection = std::make_unique<BodyChunkReadBack>();
    if (readBackConnection->open(databasePath, userName, password))
        return true;
    end(readBackConnection->errorText());
    return false;
}

void BodyStoreVerifier::end(const QString& reason)
{
    if (!ended)
        qWarning() << "RR body proofs at the commits ended; finished bodies are scanned:" << reason;
    ended = true;
    digestsTaken();
    bodies.clear();
    uncommitted.clear();
    toCompare.clear();
    comparing = -1;
}

void BodyStoreVerifier::drop(qint64 bodyId)
{
    bodies.remove(bodyId);
}
