#include "core/traffic/BodyChunkDigest.h"

#include "core/records/Sha256.h"

#include <QFuture>
#include <QMutex>
#include <QThreadPool>
#include <QWaitCondition>
#include <QtConcurrentRun>

#include <deque>

namespace {

// 1 MiB of 64 KiB chunks to a group; at most 8 groups read ahead of the
// digest, the reader going on once half of them are in.
constexpr qsizetype GroupChunks = 16;
constexpr size_t MostGroupsWaiting = 8;

} // namespace

struct BodyChunkDigest::State
{
    struct Group
    {
        QList<QByteArray> data;
        // How many of the group's chunks, from its first, passed their proof.
        QFuture<qsizetype> passed;
        bool proven = false;
    };

    QMutex mutex;
    QWaitCondition progressed;
    std::deque<Group> waiting;
    bool running = false;
    bool failed = false;
    qint64 chunks = 0;
    qint64 bytes = 0;
    // Touched only by the one running task, and after it by finish().
    Sha256 digest;

    // The task that takes the waiting groups in, one after the other, until
    // none waits or a proof failed.
    static void takeIn(const std::shared_ptr<State>& state)
    {
        QMutexLocker lock(&state->mutex);
        while (!state->waiting.empty() && !state->failed) {
            Group group = std::move(state->waiting.front());
            state->waiting.pop_front();
            lock.unlock();
            const qsizetype passed = group.proven ? group.data.size() : group.passed.result();
            qint64 bytes = 0;
            for (qsizetype i = 0; i < passed; ++i) {
                state->digest.addData(group.data.at(i));
                bytes += group.data.at(i).size();
            }
            lock.relock();
            state->chunks += passed;
            state->bytes += bytes;
            if (passed < group.data.size()) {
                state->failed = true;
                state->waiting.clear();
            }
            state->progressed.wakeAll();
        }
        state->running = false;
        state->progressed.wakeAll();
    }
};

BodyChunkDigest::BodyChunkDigest(bool prove) : prove(prove), state(std::make_shared<State>())
{
    groupData.reserve(GroupChunks);
}

BodyChunkDigest::~BodyChunkDigest()
{
    // A scan that ended early leaves nothing running behind it.
    QMutexLocker lock(&state->mutex);
    state->waiting.clear();
    while (state->running)
        state->progressed.wait(&state->mutex);
}

QThreadPool& BodyChunkDigest::pool()
{
    // Its own threads: a task of another part of the program never holds up a
    // proof, and every task here ends without waiting for anything but a
    // proof of this pool, which a waiting thread runs itself when no thread
    // has taken it yet.
    static QThreadPool* threads = new QThreadPool;
    return *threads;
}

bool BodyChunkDigest::add(const QByteArray& data, const QByteArray& storedSha256)
{
    groupData.append(data);
    if (prove)
        groupSha256.append(storedSha256);
    return groupData.size() < GroupChunks || submit();
}

bool BodyChunkDigest::submit()
{
    if (groupData.isEmpty())
        return true;
    State::Group group;
    group.data = std::exchange(groupData, {});
    groupData.reserve(GroupChunks);
    group.proven = !prove;
    if (prove) {
        group.passed = QtConcurrent::run(&pool(), [data = group.data, sha256 = std::exchange(groupSha256, {})] {
            qsizetype passed = 0;
            while (passed < data.size() && Sha256::hex(data.at(passed)) == sha256.at(passed))
                ++passed;
            return passed;
        });
    }
    QMutexLocker lock(&state->mutex);
    if (state->failed)
        return false;
    state->waiting.push_back(std::move(group));
    if (!state->running) {
        state->running = true;
        pool().start([state = state] { State::takeIn(state); });
    }
    if (state->waiting.size() >= MostGroupsWaiting) {
        while (state->waiting.size() > MostGroupsWaiting / 2)
            state->progressed.wait(&state->mutex);
    }
    return !state->failed;
}

bool BodyChunkDigest::finish()
{
    if (finished)
        return allPassed;
    finished = true;
    submit();
    QMutexLocker lock(&state->mutex);
    while (state->running)
        state->progressed.wait(&state->mutex);
    acceptedChunks = state->chunks;
    acceptedBytes = state->bytes;
    digest = state->digest.hexResult();
    allPassed = !state->failed;
    return allPassed;
}
