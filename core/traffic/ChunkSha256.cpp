#include "core/traffic/ChunkSha256.h"

#include <chrono>
#include <thread>

namespace {

// About a 64 KiB chunk's digest on a CPU without SHA instructions.
constexpr std::chrono::microseconds SpinFor{200};

} // namespace

void ChunkSha256::set(QByteArray hex)
{
    value = std::move(hex);
    ready.store(true, std::memory_order_release);
    given.release();
}

QByteArray ChunkSha256::get()
{
    const auto until = std::chrono::steady_clock::now() + SpinFor;
    while (!ready.load(std::memory_order_acquire)) {
        if (std::chrono::steady_clock::now() >= until) {
            given.acquire();
            break;
        }
        std::this_thread::yield();
    }
    return value;
}
