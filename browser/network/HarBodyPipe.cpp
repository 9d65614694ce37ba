/*
 * Passes body chunks from a reader thread to a consumer through a bounded queue. run feeds put,
 * take empties the queue, and one mutex and one condition variable serve both directions, so each
 * state change wakes all waiters and each waiter tests its own condition again.
 */
#include "browser/network/HarBodyPipe.h"

#include <exception>

namespace {

// Chunks held between the reader and the writer (of at most 64 KiB each).
constexpr std::size_t HarPipeChunks = 32;

} // namespace

// m_thread is the last member declared, so the mutex, queue and flags exist before run can touch
// them.
HarBodyPipe::HarBodyPipe(std::shared_ptr<HarRecorder::BodyChunkReader> reader, const HarRecorder::BodyKey& key,
                         qint64 maxLength)
    : m_thread([this, reader = std::move(reader), key, maxLength] { run(reader, key, maxLength); })
{}

HarBodyPipe::~HarBodyPipe()
{
    {
        std::lock_guard lock(m_mutex);
        m_released = true;
    }
    // Wakes a put that is blocked on a full queue; without this the join would never return.
    m_changed.notify_all();
    m_thread.join();
}

bool HarBodyPipe::put(const HarRecorder::BodyChunk& chunk)
{
    std::unique_lock lock(m_mutex);
    // Holds the reader back at 32 waiting chunks, about 2 MiB at 64 KiB each.
    m_changed.wait(lock, [this] { return m_released || m_chunks.size() < HarPipeChunks; });
    if (m_released)
        return false;
    m_chunks.push_back(chunk);
    m_changed.notify_all();
    // After an error or the end the writer needs nothing more.
    return chunk.error.isEmpty() && !chunk.finished;
}

void HarBodyPipe::run(const std::shared_ptr<HarRecorder::BodyChunkReader>& reader, const HarRecorder::BodyKey& key,
                      qint64 maxLength)
{
    try {
        reader->readBody(key, maxLength, [this](const HarRecorder::BodyChunk& chunk) { return put(chunk); });
    } catch (const std::exception& exception) {
        // An exception leaving a thread function would terminate the program, so it travels to the
        // consumer as an error chunk.
        HarRecorder::BodyChunk failed;
        failed.error = QString::fromLocal8Bit(exception.what());
        put(failed);
    } catch (...) {
        HarRecorder::BodyChunk failed;
        failed.error = QStringLiteral("the body reader failed");
        put(failed);
    }
    std::lock_guard lock(m_mutex);
    m_readerDone = true;
    m_changed.notify_all();
}

HarRecorder::BodyChunk HarBodyPipe::take()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_readerDone || !m_chunks.empty(); });
    // Empty here means that the reader is done, so further calls keep returning this end chunk at
    // the same offset.
    if (m_chunks.empty()) {
        HarRecorder::BodyChunk end;
        end.offset = m_next;
        return end;
    }
    HarRecorder::BodyChunk chunk = std::move(m_chunks.front());
    m_chunks.pop_front();
    m_next = chunk.offset + chunk.data.size();
    m_changed.notify_all();
    return chunk;
}
