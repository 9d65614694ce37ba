#pragma once

// The write lock of an index directory. Lucene++'s native lock keeps two
// writers of one index apart only inside one process (it keeps the held locks
// in a set of its own and takes no lock of the system: measured); here the
// lock is the system's exclusive flock on "write.lock", which keeps apart
// writers of one process and of different processes alike and goes with its
// holder when that ends, however it ends. Every index directory of the plug-in
// is opened through openIndexDirectory.

// Lucene.h first: the other headers of Lucene++ rely on it.
#include <lucene++/Lucene.h>

#include <lucene++/FSDirectory.h>
#include <lucene++/Lock.h>
#include <lucene++/LockFactory.h>

#include <filesystem>
#include <string>

namespace Lucene {

class FlockLock : public Lock
{
public:
    explicit FlockLock(std::string path);
    ~FlockLock() override;

    LUCENE_CLASS(FlockLock);

    bool obtain() override;
    void release() override;
    bool isLocked() override;

private:
    std::string path;
    int descriptor = -1;
};

class FlockLockFactory : public LockFactory
{
public:
    explicit FlockLockFactory(std::filesystem::path directory);
    ~FlockLockFactory() override;

    LUCENE_CLASS(FlockLockFactory);

    // The lock of the file of that name in the directory.
    LockPtr makeLock(const String& lockName) override;
    // Nothing: removing the file of a held lock would let a second holder in.
    void clearLock(const String& lockName) override;

private:
    std::filesystem::path directory;
};

} // namespace Lucene

namespace FtsUDR {

// The index directory with its system write lock.
Lucene::FSDirectoryPtr openIndexDirectory(const std::filesystem::path& path);

} // namespace FtsUDR
