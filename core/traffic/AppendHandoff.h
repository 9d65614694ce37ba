#pragma once

#include <QByteArray>
#include <QSemaphore>
#include <QVariant>

#include <atomic>

// What the calling thread and the store thread hand each other during one
// append. The caller takes the chunk's SHA-256 (64 lower-case hexadecimal
// characters) while the store thread takes up the call, which asks for it only
// when it is about to insert the chunk. The store thread says when only the
// insert is left before its answer: the caller, asleep until then, wakes
// while the chunk is inserted and waits out the rest without sleeping, so
// that its wake-up does not follow the answer. A short wait that does not
// sleep ends in a sleeping one once it lasts longer than such waits should.
class AppendHandoff
{
public:
    // Calling thread, once.
    void setSha256(QByteArray hex);
    // Calling thread: waits for answered().
    void waitForAnswer();

    // Store thread: waits for setSha256().
    QByteArray sha256();
    // Store thread: the digest as a value to bind to the chunk's insert, text
    // that the driver asks for (and so waits for) only when it reaches it.
    QVariant sha256Text();
    // Store thread: only a short piece of work is left before the answer.
    void answerNear();
    // Store thread, once, last: the answer is there. Nothing of the handoff
    // may be touched after it.
    void answered();

private:
    std::atomic<bool> digestReady{false};
    QByteArray digest;
    QSemaphore digestGiven;
    std::atomic<bool> nearGiven{false};
    QSemaphore near;
    QSemaphore answer;
};
