// The stored name of a download from the file name a web page suggests: the
// first byte picks one of a few stamps (valid and not), the rest is the name.
// The result is the stamp, or the stamp and one plain extension, and never a
// path.

#include "fuzz/FuzzTarget.h"

#include "core/records/DownloadedFileNaming.h"

QUORVEX_FUZZ_TARGET(fuzzDownloadFileName)
{
    if (size < 1)
        return 0;
    static const QStringList stamps{QStringLiteral("20240101-100000000UTC"), QStringLiteral("20241231-235959999UTC"),
                                    QStringLiteral("2024"), QString(), QStringLiteral("../20240101-100000000UTC")};
    const QString stamp = stamps.at(data[0] % stamps.size());
    const QString name =
        QString::fromUtf8(QByteArrayView(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));

    const QString stored = DownloadedFileNaming::shortFileName(stamp, name);
    if (stored.isEmpty())
        return 0;
    FUZZ_CHECK(stored.startsWith(stamp), "a stored name that does not start with its stamp");
    FUZZ_CHECK(!stored.contains(QLatin1Char('/')) && !stored.contains(QLatin1Char('\\')) &&
                   !stored.contains(QLatin1String("..")),
               "a stored name that is a path");
    for (const QChar c : stored)
        FUZZ_CHECK(c.unicode() > 0x20 && c.unicode() < 0x7f, "a stored name with a character beyond plain ASCII");
    FUZZ_CHECK(stored.size() == stamp.size() || stored.at(stamp.size()) == QLatin1Char('.'),
               "an extension not after a dot");
    FUZZ_CHECK(DownloadedFileNaming::shortFileName(stamp, stored) == stored, "the stored name not stable");
    return 0;
}
