#include "ftsudr/support/IndexLock.h"

#include <lucene++/StringUtils.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace Lucene {

namespace {

// An exclusive lock on the file, or -1 when another holds it or the file cannot be opened.
int lockFile(const std::string& path)
{
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return -1;
    int result;
    do {
        result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

} // namespace

FlockLock::FlockLock(std::string path) : path(std::move(path)) {}

FlockLock::~FlockLock()
{
    release();
}

bool FlockLock::obtain()
{
    if (descriptor >= 0)
        return false;
    descriptor = lockFile(path);
    return descriptor >= 0;
}

void FlockLock::release()
{
    if (descriptor < 0)
        return;
    // Closing the last descriptor of the open file releases its lock; the
    // file stays, as Lucene's own lock files do.
    ::close(descriptor);
    descriptor = -1;
}

bool FlockLock::isLocked()
{
    if (descriptor >= 0)
        return true;
    const int probe = lockFile(path);
    if (probe < 0)
        return ::access(path.c_str(), F_OK) == 0;
    ::close(probe);
    return false;
}

FlockLockFactory::FlockLockFactory(std::filesystem::path directory) : directory(std::move(directory)) {}

FlockLockFactory::~FlockLockFactory() = default;

LockPtr FlockLockFactory::makeLock(const String& lockName)
{
    return newLucene<FlockLock>((directory / std::filesystem::path(lockName)).native());
}

void FlockLockFactory::clearLock(const String&) {}

} // namespace Lucene

namespace FtsUDR {

Lucene::FSDirectoryPtr openIndexDirectory(const std::filesystem::path& path)
{
    // The path's bytes are UTF-8: path::wstring() converts through the classic C++
    // locale, which throws on a folder name outside ASCII.
    return Lucene::FSDirectory::open(Lucene::StringUtils::toUnicode(path.native()),
                                     Lucene::newLucene<Lucene::FlockLockFactory>(path));
}

} // namespace FtsUDR
