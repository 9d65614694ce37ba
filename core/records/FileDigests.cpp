#include "core/records/FileDigests.h"

#include <QFile>
#include <QThreadPool>

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace {

constexpr qint64 BlockSize = 1024 * 1024;
constexpr int RingSize = 8; // 8 MiB in flight at most
// Below this size starting threads costs more than it saves (measured: a file of
// 1 MiB takes half the time on the reader and two workers).
constexpr qint64 ParallelThreshold = 256 * 1024;

const EVP_MD* evpDigest(QCryptographicHash::Algorithm algorithm)
{
    switch (algorithm) {
    case QCryptographicHash::Md4:
        return EVP_get_digestbyname("MD4");
    case QCryptographicHash::Md5:
        return EVP_md5();
    case QCryptographicHash::Sha1:
        return EVP_sha1();
    case QCryptographicHash::Sha224:
        return EVP_sha224();
    case QCryptographicHash::Sha256:
        return EVP_sha256();
    case QCryptographicHash::Sha384:
        return EVP_sha384();
    case QCryptographicHash::Sha512:
        return EVP_sha512();
    case QCryptographicHash::Sha3_224:
        return EVP_sha3_224();
    case QCryptographicHash::Sha3_256:
        return EVP_sha3_256();
    case QCryptographicHash::Sha3_384:
        return EVP_sha3_384();
    case QCryptographicHash::Sha3_512:
        return EVP_sha3_512();
    case QCryptographicHash::Blake2b_512:
        return EVP_blake2b512();
    case QCryptographicHash::Blake2s_256:
        return EVP_blake2s256();
    default:
        return nullptr; // Keccak and the short BLAKE2 forms: Qt's own code
    }
}

std::atomic<FileDigests::ReadObserver> readObserver{nullptr};

QString hex(const unsigned char* digest, unsigned int size)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), int(size)).toHex());
}

// One libcrypto digest context.
class Context
{
public:
    explicit Context(const EVP_MD* md) : m_context(EVP_MD_CTX_new()) { EVP_DigestInit_ex(m_context, md, nullptr); }
    ~Context() { EVP_MD_CTX_free(m_context); }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    void update(const char* data, qint64 size) { EVP_DigestUpdate(m_context, data, size_t(size)); }
    QString hexResult()
    {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int size = 0;
        EVP_DigestFinal_ex(m_context, digest, &size);
        return hex(digest, size);
    }

private:
    EVP_MD_CTX* m_context;
};

bool finishedCleanly(const QFile& file)
{
    return file.error() == QFileDevice::NoError && file.atEnd();
}

using BlockCallback = std::function<bool(const char*, qint64, qint64)>;

bool digestSequentially(QFile& file, std::array<Context*, 3> contexts, const BlockCallback& onBlock)
{
    std::vector<char> block(BlockSize);
    qint64 total = 0;
    for (;;) {
        const qint64 read = file.read(block.data(), BlockSize);
        if (read <= 0)
            return read == 0 && finishedCleanly(file);
        for (Context* context : contexts)
            context->update(block.data(), read);
        total += read;
        if (onBlock && !onBlock(block.data(), read, total))
            return false;
    }
}

QThreadPool& digestPool()
{
    // Two workers per file being digested; room for two files at a time. A call
    // whose workers wait for free threads only waits for an earlier call to end.
    static QThreadPool* pool = [] {
        auto* created = new QThreadPool;
        created->setMaxThreadCount(4);
        return created;
    }();
    return *pool;
}

// The calling thread reads blocks into a ring and feeds its own digests; each
// worker thread feeds every block, in order, to its digests. A slot is refilled
// once every worker is done with it.
bool digestInParallel(QFile& file, const std::vector<Context*>& own, const std::vector<std::vector<Context*>>& groups,
                      const BlockCallback& onBlock)
{
    struct Slot
    {
        std::vector<char> data = std::vector<char>(BlockSize);
        qint64 size = 0;
        int pending = 0;
    };
    // As many slots as the file has blocks (and one to see its end), at most RingSize.
    const qint64 blocks = (file.size() + BlockSize - 1) / BlockSize + 1;
    const qint64 ringSize = std::clamp<qint64>(blocks, 1, RingSize);
    std::vector<Slot> ring(static_cast<std::size_t>(ringSize));
    std::mutex mutex;
    std::condition_variable changed;
    qint64 produced = 0;
    bool finished = false;

    auto consume = [&](const std::vector<Context*>& contexts) {
        for (qint64 index = 0;; ++index) {
            Slot& slot = ring[size_t(index % ringSize)];
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return produced > index || finished; });
                if (produced <= index)
                    return;
            }
            for (Context* context : contexts)
                context->update(slot.data.data(), slot.size);
            std::lock_guard lock(mutex);
            if (--slot.pending == 0)
                changed.notify_all();
        }
    };
    // The workers come from a pool of their own: a thread started per file
    // costs more than the digests of a small file.
    int running = int(groups.size());
    for (const std::vector<Context*>& group : groups)
        digestPool().start([&, group = &group] {
            consume(*group);
            std::lock_guard lock(mutex);
            --running;
            changed.notify_all();
        });

    qint64 lastRead = 0;
    qint64 total = 0;
    bool stopped = false;
    for (qint64 index = 0;; ++index) {
        Slot& slot = ring[size_t(index % ringSize)];
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return slot.pending == 0; });
        }
        lastRead = file.read(slot.data.data(), BlockSize);
        {
            std::lock_guard lock(mutex);
            if (lastRead <= 0) {
                finished = true;
                changed.notify_all();
                break;
            }
            slot.size = lastRead;
            slot.pending = int(groups.size());
            ++produced;
            changed.notify_all();
        }
        for (Context* context : own)
            context->update(slot.data.data(), slot.size);
        total += slot.size;
        if (onBlock && !onBlock(slot.data.data(), slot.size, total)) {
            std::lock_guard lock(mutex);
            stopped = finished = true;
            changed.notify_all();
            break;
        }
    }
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return running == 0; });
    }
    return !stopped && lastRead == 0 && finishedCleanly(file);
}

} // namespace

namespace FileDigests {

void setReadObserver(ReadObserver observer)
{
    readObserver.store(observer);
}

void tellReadObserver(const QFile& file)
{
    if (const ReadObserver observer = readObserver.load())
        observer(file.fileName());
}

bool digestFile(QFile& file, Triple& result)
{
    return digestFile(file, result, {});
}

bool digestFile(QFile& file, Triple& result, const std::function<bool(qint64)>& onBlock)
{
    if (!onBlock)
        return digestFileBlocks(file, result, {});
    return digestFileBlocks(file, result, [&onBlock](const char*, qint64, qint64 total) { return onBlock(total); });
}

bool digestFileBlocks(QFile& file, Triple& result, const std::function<bool(const char*, qint64, qint64)>& onBlock)
{
    tellReadObserver(file);
    Context md5(EVP_md5());
    Context sha3(EVP_sha3_256());
    Context sha2(EVP_sha256());
    const std::array<Context*, 3> contexts{&md5, &sha3, &sha2};
    // SHA3-256 and MD5 each take a thread; the fast SHA-256 stays with the reader.
    const bool complete = file.size() < ParallelThreshold ? digestSequentially(file, contexts, onBlock)
                                                          : digestInParallel(file, {&sha2}, {{&sha3}, {&md5}}, onBlock);
    if (!complete)
        return false;
    result.md5 = md5.hexResult();
    result.sha3_256 = sha3.hexResult();
    result.sha2_256 = sha2.hexResult();
    return true;
}

Digest::Digest(QCryptographicHash::Algorithm algorithm)
{
    if (const EVP_MD* md = evpDigest(algorithm)) {
        auto* context = EVP_MD_CTX_new();
        if (context && EVP_DigestInit_ex(context, md, nullptr) == 1) {
            m_context = context;
            return;
        }
        EVP_MD_CTX_free(context);
    }
    m_fallback = new QCryptographicHash(algorithm);
}

Digest::~Digest()
{
    EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(m_context));
    delete m_fallback;
}

void Digest::addData(const char* data, qsizetype size)
{
    if (m_context)
        EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(m_context), data, size_t(size));
    else
        m_fallback->addData(QByteArrayView(data, size));
}

QString Digest::hexResult()
{
    if (!m_context)
        return QString::fromLatin1(m_fallback->result().toHex());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(m_context), digest, &size);
    return hex(digest, size);
}

} // namespace FileDigests
