// The integrity check's readers of package files: the hash list and the summary.
// The first byte chooses: bit 0 clear, the rest is a hash list checked against a
// folder of two files (bit 1: as an evidence package's prefixed list); bit 0 set,
// the rest is the summary of a package archive, compared with the archive and
// with the report that it records beside it. Every finding must be an issue of
// the record, and a record never keeps more issues than it may.

#include "fuzz/FuzzTarget.h"

#include "core/integrity/IntegrityCheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

QUORVEX_FUZZ_TARGET(fuzzIntegrityManifest)
{
    if (size < 1)
        return 0;
    static QTemporaryDir folder;
    static const bool prepared = [] {
        QFile a(folder.filePath(QStringLiteral("a.txt")));
        QFile b(folder.filePath(QStringLiteral("B-archive.zip")));
        return a.open(QIODevice::WriteOnly) && a.write("alpha\n") == 6 && b.open(QIODevice::WriteOnly) &&
               b.write("PK") == 2;
    }();
    FUZZ_CHECK(prepared, "the fuzz folder could not be prepared");
    const bool summary = data[0] & 1;
    const QString name = summary ? QStringLiteral("B-summary.json") : QStringLiteral("B-hashlist.txt");
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1)) != qint64(size - 1))
        return 0;
    file.close();
    IntegrityCheck::Record record;
    const auto cancel = std::make_shared<std::atomic_bool>(false);
    if (summary)
        IntegrityCheck::Steps::compareSummary(folder.path(), QStringLiteral("B"), record, cancel, {});
    else
        IntegrityCheck::verifyHashList(folder.path(), name, true, data[0] & 2, record, cancel, {}, {});
    FUZZ_CHECK(record.issues.size() <= IntegrityCheck::maxKeptIssues, "a record keeps too many issues");
    FUZZ_CHECK(record.issueCount >= record.issues.size(), "issues kept but not counted");
    FUZZ_CHECK((record.status == IntegrityCheck::Status::Verified) == (record.issueCount == 0),
               "a status that does not follow the issues");
    return 0;
}
