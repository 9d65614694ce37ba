// Packs a 1 GiB tree of mixed files into a stored ZIP and tests it, against
// "7zz a -tzip -mx0" plus "7zz t" on the same tree. Our archive is synced to disk
// as evidence needs, so the reference syncs too ("sync" of the archive and its
// folder, the same two syncs); the same comparison without the durable write runs with both archives
// on a memory file system. Prints "ratio: ours/reference" (both durable) last.

#include "core/archive/Bit7zWrapper.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <limits>
#include <linux/magic.h>
#include <memory>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

constexpr qint64 TreeBytes = qint64(1) << 30;

// Files of 4 KiB to 64 MiB, half random (incompressible), half text, in nested folders.
bool makeTree(const QString& root)
{
    QRandomGenerator generator(20240501);
    const QList<qint64> sizes{4 << 10, 64 << 10, 1 << 20, 8 << 20, 64 << 20};
    QByteArray random(1 << 20, Qt::Uninitialized);
    generator.fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
    const QByteArray text =
        QByteArray("evidence line with some repeated text 0123456789\n").repeated(21000).left(1 << 20);
    qint64 written = 0;
    for (int index = 0; written < TreeBytes; ++index) {
        const qint64 size = std::min(sizes.at(index % sizes.size()), TreeBytes - written);
        const QString folder = root + QStringLiteral("/d%1/e%2").arg(index % 7).arg(index % 3);
        if (!QDir().mkpath(folder))
            return false;
        QFile file(folder + QStringLiteral("/f%1.bin").arg(index));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        const QByteArray& block = index % 2 ? random : text;
        for (qint64 left = size; left > 0;) {
            const qint64 chunk = std::min<qint64>(left, block.size());
            if (file.write(block.constData(), chunk) != chunk)
                return false;
            left -= chunk;
        }
        written += size;
    }
    return true;
}

// Runs 7zz (or another tool) to its end with its output dropped; the
// milliseconds it took, or -1 when it failed.
qint64 runTool(const QString& program, const QStringList& arguments, const QString& workingDirectory)
{
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "%s %s failed\n", qPrintable(program), qPrintable(arguments.join(QLatin1Char(' '))));
        return -1;
    }
    return timer.elapsed();
}

qint64 runSevenZip(const QStringList& arguments, const QString& workingDirectory)
{
    return runTool(QStringLiteral("/usr/bin/7zz"), arguments, workingDirectory);
}

bool isMemoryFileSystem(const QString& path)
{
    struct statfs info
    {
    };
    return ::statfs(QFile::encodeName(path).constData(), &info) == 0 && info.f_type == TMPFS_MAGIC;
}

struct Stages
{
    qint64 pack = 0;
    qint64 sync = 0;
    qint64 test = 0;
    qint64 total() const { return pack + sync + test; }
};

// The fastest round of each side.
struct Best
{
    static constexpr qint64 None = std::numeric_limits<qint64>::max();
    Stages ours{None, 0, 0};
    Stages theirs{None, 0, 0};
    qint64 theirsUnsynced = None;
};

double ratio(qint64 ours, qint64 theirs)
{
    return double(ours) / double(std::max<qint64>(theirs, 1));
}

// Three alternating rounds, the archives written to the folder; dirty pages are
// flushed before every timed run so that no run pays for the one before it.
bool measure(const QString& tree, const QString& folder, bool syncReference, Best* best)
{
    Bit7zWrapper wrapper;
    const QString ours = folder + QStringLiteral("/ours.zip");
    const QString theirs = folder + QStringLiteral("/7zz.zip");
    QElapsedTimer timer;
    for (int round = 0; round < 3; ++round) {
        ::sync();
        Stages our;
        timer.start();
        if (!wrapper.compressDirectory(tree, ours, QString(), {}))
            return false;
        our.pack = timer.restart();
        if (!wrapper.testArchive(ours, QString()))
            return false;
        our.test = timer.elapsed();
        QFile::remove(ours);
        if (our.total() < best->ours.total())
            best->ours = our;

        ::sync();
        Stages their;
        their.pack = runSevenZip(
            {QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-mx0"), theirs, QStringLiteral(".")}, tree);
        if (their.pack < 0)
            return false;
        if (syncReference) {
            their.sync = runTool(QStringLiteral("/usr/bin/sync"), {theirs, folder}, folder);
            if (their.sync < 0)
                return false;
        }
        their.test = runSevenZip({QStringLiteral("t"), theirs}, tree);
        if (their.test < 0)
            return false;
        QFile::remove(theirs);
        if (their.total() < best->theirs.total())
            best->theirs = their;
        best->theirsUnsynced = std::min(best->theirsUnsynced, their.pack + their.test);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    QCoreApplication app(argc, argv);
    QTemporaryDir work;
    if (!work.isValid())
        return 1;
    const QString tree = work.filePath(QStringLiteral("tree"));
    std::printf("making a 1 GiB tree in %s\n", qPrintable(work.path()));
    if (!makeTree(tree))
        return 1;

    // Warm the page cache once so that neither side pays for the first read.
    const QString warm = work.filePath(QStringLiteral("warm.zip"));
    if (runSevenZip({QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-mx0"), warm, QStringLiteral(".")},
                    tree) < 0)
        return 1;
    QFile::remove(warm);

    // The product syncs every archive it writes, as evidence needs; the reference
    // pays the same through "sync" of the archive and its folder.
    Best durable;
    if (!measure(tree, work.path(), true, &durable))
        return 1;
    // Without the durable write: both archives on a memory file system, where a
    // sync has nothing to wait for.
    Best memory;
    std::unique_ptr<QTemporaryDir> memoryFolder;
    if (isMemoryFileSystem(QStringLiteral("/dev/shm"))) {
        memoryFolder = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/bench-archive-XXXXXX"));
        if (!memoryFolder->isValid() || !measure(tree, memoryFolder->path(), false, &memory))
            return 1;
    }

    std::printf("Bit7zWrapper compressDirectory (archive synced) + testArchive: %lld ms (pack %lld, test %lld)\n",
                durable.ours.total(), durable.ours.pack, durable.ours.test);
    std::printf("7zz a -tzip -mx0 + sync + 7zz t: %lld ms (a %lld, sync %lld, t %lld)\n", durable.theirs.total(),
                durable.theirs.pack, durable.theirs.sync, durable.theirs.test);
    std::printf("7zz a -tzip -mx0 + 7zz t, not synced: %lld ms; ratio to it: %.2f\n", durable.theirsUnsynced,
                ratio(durable.ours.total(), durable.theirsUnsynced));
    if (memoryFolder)
        std::printf(
            "without the durable write (archives on /dev/shm): ours %lld ms (pack %lld, test %lld), 7zz %lld ms "
            "(a %lld, t %lld); ratio %.2f\n",
            memory.ours.total(), memory.ours.pack, memory.ours.test, memory.theirs.total(), memory.theirs.pack,
            memory.theirs.test, ratio(memory.ours.total(), memory.theirs.total()));
    else
        std::printf("without the durable write: no memory file system at /dev/shm, not measured\n");
    std::printf("ratio: %.2f\n", ratio(durable.ours.total(), durable.theirs.total()));
    return 0;
}
