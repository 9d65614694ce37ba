#pragma once

#include "core/archive/Bit7zWrapper.h"
#include "core/integrity/IntegrityCheck.h"

#include <functional>

namespace IntegrityCheck::Steps {

// The archive layer as the check uses it, with the free-space probe of the
// extraction (the available bytes at a folder, -1 when unknown).
class VELMO_LIB_EXPORT ArchiveAccess
{
public:
    ArchiveAccess();
    bool usable() const { return archives.isInitialized(); }

    Bit7zWrapper archives;
    std::function<qint64(const QString&)> freeSpace;
};

} // namespace IntegrityCheck::Steps
