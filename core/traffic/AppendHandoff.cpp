#include "core/traffic/AppendHandoff.h"

#include <QMetaType>
#include <QString>

#include <chrono>
#include <thread>

namespace {

// Longer than a 64 KiB chunk's digest, and than its insert into the engine's
// cache, take with SHA instructions on an idle core. Not much longer: a
// thread that waits without sleeping keeps a core from the others, the
// store's own and the engine's among them, which on a machine of two cores
// holds up the very work it waits for by a time slice of the scheduler.
constexpr std::chrono::microseconds DigestSpin{60};
constexpr std::chrono::microseconds AnswerSpin{60};
// A few times what a caller takes from an answer to its next append.
constexpr std::chrono::microseconds NextCallSpin{30};

// A digest that a bound value converts to text once it is given.
struct PendingSha256
{
    AppendHandoff* handoff = nullptr;
};

// Waits for `ready` doing `idleWork` while it has some, then without sleeping
// for at most `bound`, then sleeping on `semaphore` (released along with `ready`).
template <typename Ready>
void waitFor(Ready&& ready, QSemaphore& semaphore, std::chrono::microseconds bound,
             const std::function<bool()>& idleWork = {})
{
    auto until = std::chrono::steady_clock::now() + bound;
    while (!ready()) {
        if (idleWork && idleWork()) {
            until = std::chrono::steady_clock::now() + bound;
            continue;
        }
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

void AppendHandoff::setKept(BodyStoreVerifier::Kept bytes)
{
    keptBytes = std::move(bytes);
    keptReady.store(true, std::memory_order_release);
    keptGiven.release();
}

BodyStoreVerifier::Kept AppendHandoff::kept()
{
    waitFor([this] { return keptReady.load(std::memory_order_acquire); }, keptGiven, DigestSpin, idleWork);
    return keptBytes;
}

QByteArray AppendHandoff::sha256()
{
    waitFor([this] { return digestReady.load(std::memory_order_acquire); }, digestGiven, DigestSpin, idleWork);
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

void AppendHandoff::setIdleWork(std::function<bool()> work)
{
    idleWork = std::move(work);
}

void AppendHandoff::waitForNextCall(const std::atomic<quint64>& posted, quint64 answered,
                                    const std::function<bool()>& idleWork)
{
    auto until = std::chrono::steady_clock::now() + NextCallSpin;
    while (posted.load(std::memory_order_acquire) == answered) {
        if (idleWork && idleWork()) {
            until = std::chrono::steady_clock::now() + NextCallSpin;
            continue;
        }
        if (std::chrono::steady_clock::now() >= until)
            return;
        std::this_thread::yield();
    }
}

void AppendHandoff::waitForAnswer()
{
    near.acquire();
    waitFor([this] { return answer.tryAcquire(); }, answer, AnswerSpin);
}
