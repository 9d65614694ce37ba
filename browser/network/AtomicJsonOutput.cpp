/*
 * Gathers bytes in m_buffer and swaps each full block into m_handed for a worker thread, so one
 * block is written while the next fills. The mutex guards the flags and the file error shared with
 * that thread; m_buffer, m_error and the byte count belong to the caller's side. Call flush()
 * before stop(), because stop() does not write what is still in m_buffer.
 */
#include "browser/network/AtomicJsonOutput.h"

#include "core/records/CheckedFile.h"

#include <QJsonDocument>

#include <openssl/evp.h>

#include <limits>

namespace {

constexpr qsizetype HarOutputBlockBytes = 1 << 20;
// Base64 is encoded straight into the block in runs of this many input bytes.
constexpr qsizetype HarOutputBase64Run = 3 * 16384;

} // namespace

AtomicJsonOutput::AtomicJsonOutput(CheckedFileWriter* file) : m_file(file)
{
    // The extra 128 KiB let a buffer one byte short of a block take a base64 run of 65536
    // characters and its NUL without reallocating.
    m_buffer.reserve(HarOutputBlockBytes + 128 * 1024);
}

AtomicJsonOutput::~AtomicJsonOutput()
{
    stop();
}

void AtomicJsonOutput::stop()
{
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

bool AtomicJsonOutput::count(qint64 bytes)
{
    if (!m_error.isEmpty())
        return false;
    // Compared by subtraction, since adding first could overflow the signed total.
    if (m_bytesWritten > std::numeric_limits<qint64>::max() - bytes) {
        m_error = QStringLiteral("HAR output size exceeded the supported 64-bit range.");
        return false;
    }
    m_bytesWritten += bytes;
    return true;
}

bool AtomicJsonOutput::write(QByteArrayView bytes)
{
    if (!m_error.isEmpty())
        return false;
    if (bytes.isEmpty())
        return true;
    if (!count(bytes.size()))
        return false;
    m_buffer.append(bytes);
    return m_buffer.size() < HarOutputBlockBytes || handOver();
}

bool AtomicJsonOutput::writeBase64(QByteArrayView bytes)
{
    if (!m_error.isEmpty())
        return false;
    while (!bytes.isEmpty()) {
        const QByteArrayView run = bytes.first(qMin(bytes.size(), HarOutputBase64Run));
        bytes = bytes.sliced(run.size());
        // Rounds up to whole groups: 4 bytes give 8 characters, a full run of 49152 gives 65536.
        // The run is a multiple of 3, so padding appears only at the end of the last run.
        const qsizetype encoded = (run.size() + 2) / 3 * 4;
        if (!count(encoded))
            return false;
        const qsizetype at = m_buffer.size();
        // EVP_EncodeBlock also writes a terminating NUL, which the resize drops.
        m_buffer.resize(at + encoded + 1);
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(m_buffer.data() + at),
                        reinterpret_cast<const unsigned char*>(run.data()), int(run.size()));
        m_buffer.resize(at + encoded);
        if (m_buffer.size() >= HarOutputBlockBytes && !handOver())
            return false;
    }
    return true;
}

void AtomicJsonOutput::runFile()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || m_fileBusy; });
        // Tested instead of m_stopping, so a block handed over just before the stop is still
        // written.
        if (!m_fileBusy)
            return;
        lock.unlock();
        // The block is the thread's alone while it is busy.
        const bool written = m_file->write(m_handed);
        lock.lock();
        if (!written && m_fileError.isEmpty())
            m_fileError = m_file->errorString();
        m_fileBusy = false;
        m_changed.notify_all();
        if (!written)
            return;
    }
}

bool AtomicJsonOutput::waitForFile()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_fileBusy; });
    if (!m_fileError.isEmpty() && m_error.isEmpty())
        m_error = m_fileError;
    return m_error.isEmpty();
}

bool AtomicJsonOutput::handOver()
{
    // The thread may still be reading m_handed; swapping before it is done would change the block
    // under it.
    if (!waitForFile())
        return false;
    if (!m_thread.joinable())
        m_thread = std::thread([this] { runFile(); });
    {
        std::lock_guard lock(m_mutex);
        // The block written last is filled again: its memory is reused.
        m_handed.swap(m_buffer);
        m_fileBusy = true;
    }
    m_changed.notify_all();
    m_buffer.resize(0);
    if (m_buffer.capacity() < HarOutputBlockBytes)
        m_buffer.reserve(HarOutputBlockBytes + 128 * 1024);
    return true;
}

bool AtomicJsonOutput::flush()
{
    if (!waitForFile())
        return false;
    if (m_buffer.isEmpty())
        return true;
    // The caller may write here itself because the thread is idle after waitForFile().
    if (!m_file->write(m_buffer)) {
        m_error = m_file->errorString();
        return false;
    }
    m_buffer.resize(0);
    return true;
}

QByteArray jsonObjectMembers(const QJsonObject& object)
{
    if (object.isEmpty())
        return {};
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Compact);
    // For {"a":1}, 7 bytes long, this takes 5 bytes from position 1: "a":1.
    return text.mid(1, text.size() - 2);
}
