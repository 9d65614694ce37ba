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
    // The chunks not yet proven: those from sequence `proven` on.
    std::deque<Chunk> kept;
    qint64 appended = 0;
    qint64 appendedBytes = 0;
    bool inUncommitted = false;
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
    digestsTaken();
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
    digests = QtConcurrent::run(&digestThread, [work = std::move(work)] {
        for (const auto& [body, bytes] : work) {
            for (const QByteArray& part : bytes)
                body->digest.addData(part);
        }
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
    if (uncommitted.empty())
        return;
    // The read-back goes on beside the digests.
    const std::vector<qint64> batch = std::exchange(uncommitted, {});
    for (const qint64 bodyId : batch) {
        const BodyPointer body = bodies.value(bodyId);
        if (!body)
            continue;
        body->inUncommitted = false;
        if (!connection())
            break;
        if (!readBack(bodyId, *body))
            drop(bodyId);
    }
    digestsTaken();
    for (const BodyPointer& body : std::as_const(bodies)) {
        while (!body->kept.empty() && body->kept.front().sequence < qMin(body->digested, body->proven)) {
            recycle(body->kept.front().kept);
            body->kept.pop_front();
        }
    }
}

bool BodyStoreVerifier::readBack(qint64 bodyId, Body& body)
{
    const qint64 from = body.proven;
    const qint64 to = body.appended;
    if (from >= to)
        return true;
    const qint64 first = body.kept.front().sequence;
    qint64 next = from;
    const bool read = readBackConnection->read(
        bodyId, from, [&](const BodyChunkReadBack::Row& row, BodyChunkReadBack::Data& data) {
            const Chunk& chunk = body.kept[size_t(next - first)];
            if (row.sequence != next || row.offset != chunk.offset || row.length != chunk.kept.bytes.size() ||
                row.sha256 != chunk.sha256 || !data.equals(chunk.kept.bytes))
                return false;
            body.versions.push_back(row.recordVersion);
            return ++next < to;
        });
    if (!read) {
        end(readBackConnection->errorText());
        return false;
    }
    body.proven = next;
    // A row that is missing or differs from what was appended: no proof.
    return next == to;
}

void BodyStoreVerifier::failed()
{
    digestsTaken();
    for (const qint64 bodyId : uncommitted)
        drop(bodyId);
    uncommitted.clear();
}

BodyStoreVerifier::Proof BodyStoreVerifier::finish(qint64 bodyId)
{
    digestsTaken();
    const BodyPointer body = bodies.take(bodyId);
    Proof proof;
    if (!body || body->inUncommitted || body->proven != body->appended || body->digested != body->appended ||
        !connection())
        return proof;
    // Every row once more, without its data: each must be the version that
    // was compared, and no row may follow.
    qint64 next = 0;
    bool same = true;
    const bool read =
        readBackConnection->read(bodyId, 0, [&](const BodyChunkReadBack::Row& row, BodyChunkReadBack::Data&) {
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
    digestsTaken();
    drop(bodyId);
}

void BodyStoreVerifier::close()
{
    digestsTaken();
    bodies.clear();
    uncommitted.clear();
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
}

void BodyStoreVerifier::drop(qint64 bodyId)
{
    bodies.remove(bodyId);
}
