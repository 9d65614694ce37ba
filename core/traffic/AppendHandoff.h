#pragma once

#include "core/traffic/BodyStoreVerifier.h"

#include <QByteArray>
#include <QSemaphore>
#include <QVariant>

#include <atomic>
#include <functional>

// What the calling thread and the store thread hand each other during one
// append. The caller takes the chunk's SHA-256 (64 lower-case hexadecimal
// characters) while the store thread takes up the call, which asks for it only
// when it is about to insert the chunk, and then the chunk as the verifier
// keeps it beyond the call, which the store thread asks for once the chunk is
// inserted. The store thread says when only the insert is left before its
// answer: the caller, asleep until then, wakes while the chunk is inserted and
// waits out the rest without sleeping, so that its wake-up does not follow the
// answer. A short wait that does not sleep ends in a sleeping one once it
// lasts longer than such waits should.
class AppendHandoff
{
public:
    // Calling thread, once each, in this order.
    void setSha256(QByteArray hex);
    void setKept(BodyStoreVerifier::Kept bytes);
    // Calling thread: waits for answered().
    void waitForAnswer();

    // Store thread: waits for setSha256(), or for setKept().
    QByteArray sha256();
    BodyStoreVerifier::Kept kept();
    // Store thread: the digest as a value to bind to the chunk's insert, text
    // that the driver asks for (and so waits for) only when it reaches it.
    QVariant sha256Text();
    // Store thread: only a short piece of work is left before the answer.
    void answerNear();
    // Store thread: a step of other work that waits for no one, done instead
    // of waiting idle for the caller; answers whether there was one.
    void setIdleWork(std::function<bool()> work);
    // Store thread, once, last: the answer is there. Nothing of the handoff
    // may be touched after it.
    void answered();

    // Store thread, after an answer: a caller appending a body in chunks
    // queues its next append at once. Waits a little without sleeping for
    // `posted`, the appends queued so far, to pass `answered`, so that the
    // next one finds the store thread awake: neither thread then pays for
    // waking the other.
    static void waitForNextCall(const std::atomic<quint64>& posted, quint64 answered,
                                const std::function<bool()>& idleWork);

private:
    std::atomic<bool> digestReady{false};
    QByteArray digest;
    QSemaphore digestGiven;
    std::atomic<bool> keptReady{false};
    BodyStoreVerifier::Kept keptBytes;
    QSemaphore keptGiven;
    std::function<bool()> idleWork;
    std::atomic<bool> nearGiven{false};
    QSemaphore near;
    QSemaphore answer;
};
