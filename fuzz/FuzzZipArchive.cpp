// Listing, testing and extracting a ZIP archive of untrusted bytes through the
// archive kit, without and with a password. Whatever the archive holds, nothing
// may be written outside the destination folder.

#include "fuzz/FuzzTarget.h"

#include "core/archive/Bit7zWrapper.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A private folder for the run, on memory where the machine has it.
QTemporaryDir& workFolder()
{
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/quorvex-fuzz-zip-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/quorvex-fuzz-zip-XXXXXX"));
    return folder;
}

} // namespace

QUORVEX_FUZZ_TARGET(fuzzZipArchive)
{
    Fuzz::ensureApplication();
    QTemporaryDir& folder = workFolder();
    if (!folder.isValid())
        std::abort();
    const QString root = folder.path();
    const QString archive = root + QStringLiteral("/input.zip");
    const QString destination = root + QStringLiteral("/out/inner");
    {
        QFile file(archive);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            std::abort();
    }
    QDir(root + QStringLiteral("/out")).removeRecursively();

    Bit7zWrapper wrapper(QStringLiteral("fuzz"));
    (void)wrapper.getFileList(archive);
    (void)wrapper.testArchive(archive, QString());
    (void)wrapper.extractDirectory(archive, destination, QString(), {});
    (void)wrapper.extractFiles(archive, {0, 1}, destination + QStringLiteral("-chosen"), QString(), {});
    // With a password, an archive with encrypted entries is read through 7zz.
    (void)wrapper.testArchive(archive, QStringLiteral("fuzz"));
    (void)wrapper.extractDirectory(archive, destination + QStringLiteral("-chosen"), QStringLiteral("fuzz"), {});

    // Only the input and what lies below the two destinations may exist.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const bool allowed = path == archive || path == root + QStringLiteral("/out") ||
                             path.startsWith(destination + QLatin1Char('/')) || path == destination ||
                             path.startsWith(destination + QStringLiteral("-chosen"));
        if (!allowed)
            std::fprintf(stderr, "written outside the destination: %s\n", qPrintable(path));
        FUZZ_CHECK(allowed, "extraction wrote outside the destination");
    }
    return 0;
}
