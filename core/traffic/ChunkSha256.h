#pragma once

#include <QByteArray>
#include <QSemaphore>

#include <atomic>

// The SHA-256 of a chunk being appended, as 64 lower-case hexadecimal
// characters, taken by the calling thread while the store thread takes up the
// append: the store thread asks for it only when it is about to insert the
// chunk, by which time the digest is done or nearly so.
class ChunkSha256
{
public:
    // Once, by the thread that takes the digest.
    void set(QByteArray hex);
    // Waits for set(): first for a short while without sleeping, since being
    // woken costs more than the rest of a digest under way, then blocked.
    QByteArray get();

private:
    std::atomic<bool> ready{false};
    QByteArray value;
    QSemaphore given;
};
