// The reading of a produced file's summary document ("-summary.json") and of
// its blockchain time stamp beside it, as a record is read back from an
// acquisition folder. The bytes up to the first NUL byte are the summary, the
// rest the time-stamp document.

#include "fuzz/FuzzTarget.h"

#include "core/records/BlockChain.h"
#include "core/records/FileInfo.h"
#include "core/records/HashInfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

QUORVEX_FUZZ_TARGET(fuzzSummary)
{
    Fuzz::ensureApplication();
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/quorvex-fuzz-summary-XXXXXX"));
    if (!folder.isValid())
        std::abort();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = bytes.indexOf('\0');
    const QString base = folder.filePath(QStringLiteral("E-1"));
    if (!Fuzz::writeFile(base + FileInfo::SummarySuffix, split < 0 ? bytes : bytes.first(split)))
        std::abort();
    QFile::remove(base + BlockChain::RawFileSuffix);
    if (split >= 0 && !Fuzz::writeFile(base + BlockChain::RawFileSuffix, bytes.mid(split + 1)))
        std::abort();

    FileInfo info(base, nullptr);
    (void)info.hashInfo()->sha2_256();
    (void)info.birthTimeUTCString();
    (void)info.blockChain()->getByName(QStringLiteral("Bitcoin"));
    return 0;
}
