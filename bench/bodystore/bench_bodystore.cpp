// Appends 1 GiB of bodies in 64 KiB chunks to the body store, hands the same
// bodies over whole, and exports them again, beside dd writing the same bytes
// to the same disk, sha256sum reading them, and the engine alone writing the
// same chunks. Prints the ratios; the last line is the append ratio to dd.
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

#include <cstdio>
#include <unistd.h>

namespace {

constexpr qint64 ChunkBytes = 65536;
constexpr qint64 BodyBytes = 16 * 1024 * 1024;
constexpr int BodyCount = 64; // 1 GiB in all

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty(FirebirdEmbedded::SeedVariable))
        qputenv(FirebirdEmbedded::SeedVariable, QUORVEX_BENCH_SEED);
    // Beside the build, on the disk the acquisitions would use.
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench-bodystore-XXXXXX"));
    if (!dir.isValid())
        return 1;
    const QString database = dir.filePath(QStringLiteral("traffic.FDB"));
    if (!QFile::copy(FirebirdEmbedded::seedDatabase(), database)) {
        std::fprintf(stderr, "no seed database at %s\n", qPrintable(FirebirdEmbedded::seedDatabase()));
        return 1;
    }
    QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);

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
        // On disk before any timing, so that its write-back is charged to no one.
        if (!file.flush() || ::fsync(file.handle()) != 0)
            return 1;
    }

    using Store = RequestResponseBodyStore;
    double appendSeconds = 0;
    double wholeSeconds = 0;
    double exportSeconds = 0;
    {
        Store store(database, FirebirdEmbedded::user(), FirebirdEmbedded::password());
        if (!store.isReady()) {
            std::fprintf(stderr, "store not ready: %s\n", qPrintable(store.lastError()));
            return 1;
        }
        QElapsedTimer timer;
        timer.start();
        for (int b = 0; b < BodyCount; ++b) {
            Store::BodyKey key;
            key.captureId = QStringLiteral("bench-%1").arg(b);
            if (!store.beginBody(key, BodyBytes, QString()).ok())
                return 1;
            for (qint64 offset = 0, sequence = 0; offset < BodyBytes; offset += ChunkBytes, ++sequence) {
                const QByteArray chunk = QByteArray::fromRawData(body.constData() + offset, ChunkBytes);
                const Store::Result appended = store.appendChunk(key, sequence, offset, chunk);
                if (!appended.ok()) {
                    std::fprintf(stderr, "append failed: %s\n", qPrintable(appended.errorText));
                    return 1;
                }
            }
            if (!store.finishBody(key, Store::State::Complete, BodyBytes, QByteArray(), QString()).ok())
                return 1;
        }
        store.flush();
        appendSeconds = timer.elapsed() / 1000.0;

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
        timer.restart();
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
            key.captureId = QStringLiteral("bench-%1").arg(b);
            const QString out = dir.filePath(QStringLiteral("export.bin"));
            const Store::Result exported = store.exportBody(key, out);
            if (!exported.ok()) {
                std::fprintf(stderr, "export failed: %s\n", qPrintable(exported.errorText));
                return 1;
            }
        }
        exportSeconds = timer.elapsed() / 1000.0;
    }

    // The engine alone, on a fresh copy that has the store's tables.
    const QString floorDatabase = dir.filePath(QStringLiteral("floor.FDB"));
    if (!QFile::copy(FirebirdEmbedded::seedDatabase(), floorDatabase))
        return 1;
    QFile::setPermissions(floorDatabase, QFile::ReadOwner | QFile::WriteOwner);
    {
        Store schema(floorDatabase, FirebirdEmbedded::user(), FirebirdEmbedded::password());
        if (!schema.isReady())
            return 1;
    }
    QString floorError;
    const double floorSeconds = measureEngineFloor(floorDatabase, body, BodyCount, ChunkBytes,
                                                   int(Store::Options().maxBatchChunks), &floorError);
    if (floorSeconds < 0) {
        std::fprintf(stderr, "engine floor: %s\n", qPrintable(floorError));
        return 1;
    }
    QFile::remove(floorDatabase);

    const double ddSeconds = timedProcessSeconds(
        QStringLiteral("dd"), {QStringLiteral("if=") + input, QStringLiteral("of=") + dir.filePath("dd.out"),
                               QStringLiteral("bs=64K"), QStringLiteral("conv=fsync"), QStringLiteral("status=none")});
    const double shaSeconds = timedProcessSeconds(QStringLiteral("sha256sum"), {input});
    if (ddSeconds < 0 || shaSeconds < 0)
        return 1;

    const double appendRatio = appendSeconds / ddSeconds;
    const double exportRatio = exportSeconds / shaSeconds;
    std::printf("append 1 GiB in 64 KiB chunks: %.2f s; dd: %.2f s; append ratio: %.2f (target 3)\n", appendSeconds,
                ddSeconds, appendRatio);
    std::printf("engine alone (its C API, the same chunks, commits and syncs, no checks): %.2f s; ratio to dd: %.2f\n",
                floorSeconds, floorSeconds / ddSeconds);
    std::printf("append to engine alone: %.2f (target 2.0)\n", appendSeconds / floorSeconds);
    std::printf("whole bodies handed over (1 GiB, proven at finish): %.2f s; to engine alone: %.2f\n", wholeSeconds,
                wholeSeconds / floorSeconds);
    std::printf("export 1 GiB: %.2f s; sha256sum: %.2f s; export ratio: %.2f (target 2)\n", exportSeconds, shaSeconds,
                exportRatio);
    std::printf("ratio: %.2f\n", appendRatio);
    return 0;
}
