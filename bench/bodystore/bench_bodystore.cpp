// Appends 1 GiB of bodies in 64 KiB chunks to the body store, beside the
// engine alone writing the same chunks and dd writing the same bytes to the
// same disk, in each of ten runs on fresh copies of one database: on a disk
// that others share, one run is not a measurement. Then hands the same bodies
// over whole to another copy, and exports them again beside sha256sum reading
// them. Prints each run's ratios; the last line is the worst run's ratio of
// the append to the engine alone.
#include "bench/bodystore/EngineFloor.h"
#include "bench/support/TimedProcess.h"
#include "core/firebird/FirebirdEmbedded.h"
#include "core/traffic/RequestResponseBodyStore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

using Store = RequestResponseBodyStore;

constexpr qint64 ChunkBytes = 65536;
constexpr qint64 BodyBytes = 16 * 1024 * 1024;
constexpr int BodyCount = 64; // 1 GiB in all
constexpr int Runs = 10;
constexpr double EngineTarget = 2.0;
constexpr double DdTarget = 3.0;

// What earlier steps left to write goes to disk before a timed one begins, so
// that its write-back is charged to no one.
bool settle(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::syncfs(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    return synced;
}

bool copyDatabase(const QString& from, const QString& to)
{
    QFile::remove(to);
    return QFile::copy(from, to) && QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
}

// The store's append of the bodies with the store already open: begun,
// appended chunk by chunk, finished, flushed. Seconds, or -1 on a failure.
double appendSeconds(Store& store, const QByteArray& body)
{
    QElapsedTimer timer;
    timer.start();
    for (int b = 0; b < BodyCount; ++b) {
        Store::BodyKey key;
        key.captureId = QStringLiteral("bench-%1").arg(b);
        if (!store.beginBody(key, BodyBytes, QString()).ok())
            return -1;
        for (qint64 offset = 0, sequence = 0; offset < BodyBytes; offset += ChunkBytes, ++sequence) {
            const QByteArray chunk = QByteArray::fromRawData(body.constData() + offset, ChunkBytes);
            const Store::Result appended = store.appendChunk(key, sequence, offset, chunk);
            if (!appended.ok()) {
                std::fprintf(stderr, "append failed: %s\n", qPrintable(appended.errorText));
                return -1;
            }
        }
        const Store::Result finished =
            store.finishBody(key, Store::State::Complete, BodyBytes, QByteArray(), QString());
        if (!finished.ok()) {
            std::fprintf(stderr, "finish failed: %s\n", qPrintable(finished.errorText));
            return -1;
        }
    }
    if (!store.flush().ok())
        return -1;
    return timer.elapsed() / 1000.0;
}

struct Run
{
    double append = 0;
    double engine = 0;
    double dd = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (qEnvironmentVariableIsEmpty(FirebirdEmbedded::SeedVariable))
        qputenv(FirebirdEmbedded::SeedVariable, QUORVEX_BENCH_SEED);
    // Beside the build, on the disk the acquisitions would use.
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench-bodystore-XXXXXX"));
    if (!dir.isValid())
        return 1;
    // One copy of the seed with the store's tables, copied for every run.
    const QString schema = dir.filePath(QStringLiteral("schema.FDB"));
    if (!copyDatabase(FirebirdEmbedded::seedDatabase(), schema)) {
        std::fprintf(stderr, "no seed database at %s\n", qPrintable(FirebirdEmbedded::seedDatabase()));
        return 1;
    }
    {
        Store store(schema, FirebirdEmbedded::user(), FirebirdEmbedded::password());
        if (!store.isReady()) {
            std::fprintf(stderr, "store not ready: %s\n", qPrintable(store.lastError()));
            return 1;
        }
    }

    // One body of random bytes, stored 64 times under different keys.
    QByteArray body(BodyBytes, Qt::Uninitialized);
    QRandomGenerator generator(42);
    generator.fillRange(reinterpret_cast<quint32*>(body.data()), body.size() / 4);
    const QString input = dir.filePath(QStringLiteral("input.bin"));
    {
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        for (int i = 0; i < BodyCount; ++i)
            file.write(body);
        if (!file.flush() || ::fsync(file.handle()) != 0)
            return 1;
    }

    const QString database = dir.filePath(QStringLiteral("traffic.FDB"));
    const QString floorDatabase = dir.filePath(QStringLiteral("floor.FDB"));
    const QString ddOutput = dir.filePath(QStringLiteral("dd.out"));
    std::vector<Run> runs;
    for (int r = 0; r < Runs; ++r) {
        Run run;
        if (!copyDatabase(schema, database) || !copyDatabase(schema, floorDatabase))
            return 1;
        // Each timed step starts with what the others wrote on disk and gone
        // from the file cache, but the input: the kernel's taking back of
        // cached pages is not charged to the step after a 1 GiB write.
        auto store = [&] {
            if (!settle(dir.path()))
                return false;
            {
                Store opened(database, FirebirdEmbedded::user(), FirebirdEmbedded::password());
                run.append = opened.isReady() ? appendSeconds(opened, body) : -1;
            }
            QFile::remove(database);
            return run.append >= 0;
        };
        auto engine = [&] {
            QString error;
            run.engine = settle(dir.path()) ? measureEngineFloor(floorDatabase, body, BodyCount, ChunkBytes,
                                                                 int(Store::Options().maxBatchChunks), &error)
                                            : -1;
            if (run.engine < 0)
                std::fprintf(stderr, "engine alone: %s\n", qPrintable(error));
            QFile::remove(floorDatabase);
            return run.engine >= 0;
        };
        // The store and the engine alone take turns at going first.
        if (!(r % 2 == 0 ? store() && engine() : engine() && store()))
            return 1;
        QFile::remove(ddOutput);
        if (!settle(dir.path()))
            return 1;
        run.dd =
            timedProcessSeconds(QStringLiteral("dd"), {QStringLiteral("if=") + input, QStringLiteral("of=") + ddOutput,
                                                       QStringLiteral("bs=64K"), QStringLiteral("conv=fsync"),
                                                       QStringLiteral("status=none")});
        QFile::remove(ddOutput);
        if (run.dd <= 0)
            return 1;
        std::printf("run %d: append 1 GiB in 64 KiB chunks %.2f s, engine alone %.2f s, dd %.2f s; "
                    "append to engine alone %.2f, to dd %.2f\n",
                    r + 1, run.append, run.engine, run.dd, run.append / run.engine, run.append / run.dd);
        runs.push_back(run);
    }

    std::vector<double> toEngine;
    std::vector<double> toDd;
    for (const Run& run : runs) {
        toEngine.push_back(run.append / run.engine);
        toDd.push_back(run.append / run.dd);
    }
    std::sort(toEngine.begin(), toEngine.end());
    std::sort(toDd.begin(), toDd.end());
    const auto within =
        std::count_if(toEngine.begin(), toEngine.end(), [](double ratio) { return ratio <= EngineTarget; });
    std::printf("runs: %d\n", Runs);
    std::printf("append to engine alone (its C API, the same chunks, commits and syncs, no checks): best %.2f, "
                "median %.2f, worst %.2f; within %.1f in %d of %d runs (target: every run)\n",
                toEngine.front(), toEngine[toEngine.size() / 2], toEngine.back(), EngineTarget, int(within), Runs);
    std::printf("append to dd (the disk's floor): best %.2f, median %.2f, worst %.2f (target %.0f)\n", toDd.front(),
                toDd[toDd.size() / 2], toDd.back(), DdTarget);

    double wholeSeconds = 0;
    double exportSeconds = 0;
    if (!copyDatabase(schema, database))
        return 1;
    {
        Store store(database, FirebirdEmbedded::user(), FirebirdEmbedded::password());
        if (!store.isReady())
            return 1;
        // The same bodies handed over whole, as the capture layer hands them:
        // begun, cut, stored and proven on the store thread, in its batches.
        int reported = 0;
        bool wholeFailed = false;
        QObject::connect(&store, &Store::wholeBodyStored, &app,
                         [&](const Store::BodyKey& key, const Store::Result& result) {
                             ++reported;
                             if (!result.ok() || !result.committed) {
                                 wholeFailed = true;
                                 std::fprintf(stderr, "whole body %s: %s\n", qPrintable(key.captureId),
                                              qPrintable(result.errorText));
                             }
                         });
        const QByteArray digest = QCryptographicHash::hash(body, QCryptographicHash::Sha256);
        if (!settle(dir.path()))
            return 1;
        QElapsedTimer timer;
        timer.start();
        for (int b = 0; b < BodyCount; ++b) {
            Store::BodyKey key;
            key.captureId = QStringLiteral("whole-%1").arg(b);
            store.storeWholeBody(key, QString(), body, digest);
        }
        store.flush();
        while (reported < BodyCount)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        wholeSeconds = timer.elapsed() / 1000.0;
        if (wholeFailed)
            return 1;

        timer.restart();
        for (int b = 0; b < BodyCount; ++b) {
            Store::BodyKey key;
            key.captureId = QStringLiteral("whole-%1").arg(b);
            const Store::Result exported = store.exportBody(key, dir.filePath(QStringLiteral("export.bin")));
            if (!exported.ok()) {
                std::fprintf(stderr, "export failed: %s\n", qPrintable(exported.errorText));
                return 1;
            }
        }
        exportSeconds = timer.elapsed() / 1000.0;
    }
    const double shaSeconds = timedProcessSeconds(QStringLiteral("sha256sum"), {input});
    if (shaSeconds < 0)
        return 1;
    std::printf("whole bodies handed over (1 GiB, proven at finish): %.2f s; to the last run's engine alone: %.2f\n",
                wholeSeconds, wholeSeconds / runs.back().engine);
    std::printf("export 1 GiB: %.2f s; sha256sum: %.2f s; export ratio: %.2f (target 2)\n", exportSeconds, shaSeconds,
                exportSeconds / shaSeconds);
    std::printf("the ratio below: the worst run's append to the engine alone\n");
    std::printf("ratio: %.2f\n", toEngine.back());
    return 0;
}
