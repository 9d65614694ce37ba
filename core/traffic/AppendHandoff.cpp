#include "core/traffic/AppendHandoff.h"

#include <QMetaType>
#include <QString>

#include <chrono>
#include <thread>

namespace {

// About a 64 KiB chunk's digest on a CPU without SHA instructions.
constexpr std::chrono::microseconds DigestSpin{200};
// A few times a chunk's insert into the engine's cache.
constexpr std::chrono::microseconds AnswerSpin{300};

// A digest that a bound value converts to text once it is given.
struct PendingSha256
{
    AppendHandoff* handoff = nullptr;
};

// Waits for `ready` without sleeping for at most `bound`, then sleeping on
// `semaphore` (released along with `ready`).
template <typename Ready> void waitFor(Ready&& ready, QSemaphore& semaphore, std::chrono::microseconds bound)
{
    const auto until = std::chrono::steady_clock::now() + bound;
    while (!ready()) {
        if (std::chrono::steady_clock::now() >= until) {
            semaphore.acquire();
            return;
        }
        std::this_thread::yield();
    }
}

} // namespace

void AppendHandoff::setSha256(QByteArray hex)
{
    digest = std::move(hex);
    digestReady.store(true, std::memory_order_release);
    digestGiven.release();
}

QByteArray AppendHandoff::sha256()
{
    waitFor([this] { return digestReady.load(std::memory_order_acquire); }, digestGiven, DigestSpin);
    return digest;
}

QVariant AppendHandoff::sha256Text()
{
    [[maybe_unused]] static const bool converts = QMetaType::registerConverter<PendingSha256, QString>(
        [](const PendingSha256& pending) { return QString::fromLatin1(pending.handoff->sha256()); });
    return QVariant::fromValue(PendingSha256{this});
}

void AppendHandoff::answerNear()
{
    if (!nearGiven.exchange(true))
        near.release();
}

void AppendHandoff::answered()
{
    answerNear();
    answer.release();
}

void AppendHandoff::waitForAnswer()
{
    near.acquire();
    waitFor([this] { return answer.tryAcquire(); }, answer, AnswerSpin);
}
