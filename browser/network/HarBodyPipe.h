#pragma once

#include "browser/network/HarRecorder.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

// Reads one stored body on a thread of its own while the writer encodes what
// came before: the reader's chunks wait in a queue of a few chunks, and the
// reading stops once the writer lets go of the pipe.
class HarBodyPipe
{
public:
    HarBodyPipe(std::shared_ptr<HarRecorder::BodyChunkReader> reader, const HarRecorder::BodyKey& key,
                qint64 maxLength);
    // Ends the reading and waits for its thread.
    ~HarBodyPipe();
    HarBodyPipe(const HarBodyPipe&) = delete;
    HarBodyPipe& operator=(const HarBodyPipe&) = delete;

    // The next chunk, waiting for it. After the reader's last chunk: an empty,
    // unfinished one.
    HarRecorder::BodyChunk take();

private:
    bool put(const HarRecorder::BodyChunk& chunk);
    void run(const std::shared_ptr<HarRecorder::BodyChunkReader>& reader, const HarRecorder::BodyKey& key,
             qint64 maxLength);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<HarRecorder::BodyChunk> m_chunks;
    qint64 m_next = 0; // where the chunk after the last one taken begins
    bool m_readerDone = false;
    bool m_released = false;
    std::thread m_thread;
};
