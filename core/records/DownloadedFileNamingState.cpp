// The one copy of the download naming state in the process: every program and
// library that compiles the naming functions reaches it through these entries.

#include "core/records/DownloadedFileNaming.h"

namespace DownloadedFileNaming::Detail {

QMutex& reservationMutex()
{
    static QMutex mutex;
    return mutex;
}

qint64& lastReserved()
{
    static qint64 last = 0;
    return last;
}

// Anchored with \A and \z: "$" would also accept a trailing line feed, which
// would then end up in a stored file name.
const QRegularExpression& timestampPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\A[0-9]{8}-[0-9]{9}UTC\\z"));
    return pattern;
}

const QRegularExpression& suffixPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\A[A-Za-z0-9][A-Za-z0-9_-]{0,31}\\z"));
    return pattern;
}

QMutex& cacheMutex()
{
    static QMutex mutex;
    return mutex;
}

QCache<QString, CacheEntry>& cache()
{
    static QCache<QString, CacheEntry> entries(256);
    return entries;
}

} // namespace DownloadedFileNaming::Detail
