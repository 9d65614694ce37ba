// Checksum lists of the tool runtime's releases (sha256sum's format, from the
// publishers' sites). The first byte gives the length of the file name (modulo
// 32) that follows it; the rest is the list. A digest is only ever returned as
// 64 lower-case hexadecimal digits that stand on a line of the list before the
// name, and a failure is one of the two fixed messages.

#include "fuzz/FuzzTarget.h"

#include "forensics/tools/UnixToolRuntime.h"

#include <stdexcept>

QUORVEX_FUZZ_TARGET(fuzzToolChecksum)
{
    if (size < 1)
        return 0;
    const size_t nameLength = qMin<size_t>(data[0] % 32, size - 1);
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(nameLength));
    const QByteArray list(reinterpret_cast<const char*>(data + 1 + nameLength), qsizetype(size - 1 - nameLength));
    try {
        const QString digest = UnixToolRuntime::checksum(list, name);
        FUZZ_CHECK(digest.size() == 64, "a digest of 64 digits");
        for (const QChar c : digest)
            FUZZ_CHECK((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                           (c >= QLatin1Char('a') && c <= QLatin1Char('f')),
                       "a lower-case hexadecimal digest");
        FUZZ_CHECK(QString::fromUtf8(list).toLower().contains(digest), "the digest stands in the list");
    } catch (const std::runtime_error& error) {
        const QString message = QString::fromUtf8(error.what());
        FUZZ_CHECK(message == QLatin1String("Missing package checksum") ||
                       message == QLatin1String("Ambiguous package checksum"),
                   "a fixed failure message");
    }
    return 0;
}
