#include "core/firebird/FirebirdFileSync.h"
#include "tests/core/traffic/BodyStoreTestSupport.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace BodyStoreTestSupport;
using namespace FirebirdTestSupport;

namespace {

constexpr qint64 ChunkBytes = 65536;
const QString WriterArgument = QStringLiteral("--writer");

QByteArray chunkBytes(qint64 sequence)
{
    return randomBytes(ChunkBytes, quint32(sequence + 1));
}

// The child: appends chunks until a batch commit is reported, appends two more
// that stay uncommitted, reports the committed size and waits to be killed.
int runWriter(const QString& path)
{
    Store::Options options;
    options.maxBatchChunks = 3;
    options.flushIntervalMs = 0;
    Store store(path, FirebirdEmbedded::user(), FirebirdEmbedded::password(), options);
    const Store::BodyKey k = key(QStringLiteral("crash"));
    if (!store.isReady() || !store.beginBody(k, -1, QString()).ok())
        return 2;
    qint64 committedSize = -1;
    for (qint64 sequence = 0; sequence < 5; ++sequence) {
        const Store::Result appended = store.appendChunk(k, sequence, sequence * ChunkBytes, chunkBytes(sequence));
        if (!appended.ok())
            return 3;
        if (appended.committed)
            committedSize = appended.capturedSize;
    }
    std::printf("committed %lld\n", static_cast<long long>(committedSize));
    std::fflush(stdout);
    char line[16];
    while (std::fgets(line, sizeof line, stdin)) {
    }
    return 0;
}

const QString FillerArgument = QStringLiteral("--fill");
constexpr int FillBodies = 40;
constexpr qint64 FillBodyBytes = 1024 * 1024;

QByteArray fillBody(int index)
{
    return randomBytes(FillBodyBytes, quint32(1000 + index));
}

// The child of the full-disk test: hands over more whole bodies than the disk
// holds, prints "stored <capture id>" for each one reported on disk and
// "stopped <reason>" once writing ends, answers "alive" to a line on its input
// after that, and ends when its input closes.
int runFiller(const QString& path, qint64 minimumFreeBytes)
{
    Store::Options options;
    options.flushIntervalMs = 0;
    options.minimumFreeBytes = minimumFreeBytes;
    auto store = std::make_unique<Store>(path, FirebirdEmbedded::user(), FirebirdEmbedded::password(), options);
    if (!store->isReady())
        return 2;
    int outcomes = 0;
    QString stopReason;
    QObject::connect(store.get(), &Store::writingStopped, store.get(),
                     [&stopReason](const QString& reason) { stopReason = reason; });
    QObject::connect(store.get(), &Store::wholeBodyStored, store.get(),
                     [&outcomes](const Store::BodyKey& key, const Store::Result& result) {
                         ++outcomes;
                         if (result.ok() && result.committed)
                             std::printf("stored %s\n", qPrintable(key.captureId));
                     });
    for (int i = 0; i < FillBodies; ++i) {
        const QByteArray body = fillBody(i);
        store->storeWholeBody(key(QStringLiteral("fill-%1").arg(i)), QString(), body,
                              QCryptographicHash::hash(body, QCryptographicHash::Sha256));
    }
    store->flush();
    while (outcomes < FillBodies)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    QCoreApplication::processEvents();
    std::printf("stopped %s\n", qPrintable(stopReason));
    std::fflush(stdout);
    char line[16];
    while (std::fgets(line, sizeof line, stdin)) {
        std::printf("alive %d\n", store->isReady());
        std::fflush(stdout);
    }
    store.reset();
    return 0;
}

bool runCommand(const QString& program, const QStringList& arguments, QString* output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool ok =
        process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (output)
        *output = QString::fromLocal8Bit(process.readAll()).trimmed();
    return ok;
}

} // namespace

class TestBodyStoreDurability : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

private slots:
    void fileSyncFollowsWriteMode_data()
    {
        QTest::addColumn<bool>("async");
        QTest::addColumn<bool>("active");
        QTest::newRow("forced writes") << false << false;
        QTest::newRow("async writes") << true << true;
    }

    // Syncing is needed, and done, exactly where the engine's writes are asynchronous.
    void fileSyncFollowsWriteMode()
    {
        QFETCH(bool, async);
        QFETCH(bool, active);
        const QString path = dir.filePath(QStringLiteral("mode-%1.FDB").arg(async));
        QVERIFY(createDatabase(path));
        if (async)
            QVERIFY(setAsyncWrites(path));
        QSqlDatabase db = openConnection(path);
        QVERIFY(db.isOpen());
        {
            FirebirdFileSync sync;
            QVERIFY2(sync.attach(db), qPrintable(sync.errorText()));
            QCOMPARE(sync.active(), active);
            QVERIFY(sync.sync());
        }
        closeConnection(db);
    }

    // A process crash (SIGKILL) right after a reported batch commit loses none
    // of the committed chunks; the chunks after it are gone, not half there.
    // (What a power loss does is beyond a test: the store syncs each commit
    // before it reports it.)
    void processCrashAfterReportedCommitLosesNothing()
    {
        const QString path = dir.filePath(QStringLiteral("crash.FDB"));
        QVERIFY(createDatabase(path));
        QVERIFY(setAsyncWrites(path));

        QProcess writer;
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start(QCoreApplication::applicationFilePath(), {WriterArgument, path});
        QVERIFY(writer.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(writer.canReadLine() || writer.state() == QProcess::NotRunning, 60000);
        const QByteArray line = writer.readLine().trimmed();
        writer.kill(); // SIGKILL: no shutdown, no commit of the open batch
        QVERIFY(writer.waitForFinished(30000));
        QCOMPARE(line, QByteArray("committed ") + QByteArray::number(3 * ChunkBytes));

        Store store(path, FirebirdEmbedded::user(), FirebirdEmbedded::password());
        QVERIFY2(store.isReady(), qPrintable(store.lastError()));
        const Store::BodyKey k = key(QStringLiteral("crash"));
        const Store::BodyInfoResult found = store.bodyInfo(k);
        QVERIFY(found.result.ok());
        const Store::BodyInfo& info = found.body;
        QCOMPARE(info.state, Store::State::Open);
        QCOMPARE(info.capturedSize, 3 * ChunkBytes);
        QCOMPARE(info.nextSequence, 3);
        QByteArray expected;
        for (qint64 sequence = 0; sequence < 3; ++sequence)
            expected += chunkBytes(sequence);
        QByteArray streamed;
        const Store::Result result = store.streamBody(k, [&streamed](qint64, qint64, QByteArrayView bytes) {
            streamed += bytes;
            return true;
        });
        QVERIFY2(result.ok(), qPrintable(result.errorText));
        QVERIFY(streamed == expected);
        // The body goes on where the committed part ends.
        QVERIFY(store.appendChunk(k, 3, 3 * ChunkBytes, chunkBytes(3)).ok());
        expected += chunkBytes(3);
        const Store::Result finished =
            store.finishBody(k, Store::State::Complete, expected.size(),
                             QCryptographicHash::hash(expected, QCryptographicHash::Sha256), QString());
        QVERIFY2(finished.ok(), qPrintable(finished.errorText));
    }

    void fullDiskEndsWritingWithTheProcessAlive_data()
    {
        QTest::addColumn<qint64>("minimumFreeBytes");
        QTest::addColumn<QString>("reason");
        // The store's own check stops writing while the engine still has room.
        QTest::newRow("free-space check") << qint64(12 * 1024 * 1024) << "not enough disk space";
        // Without the check the engine meets the full disk: no rollback on
        // its connection (Firebird 3 crashes there), the error is reported.
        QTest::newRow("engine I/O error") << qint64(0) << "traffic database I/O error";
    }

    // Whole bodies into a 24 MB file system: writing ends with the reason, the
    // process lives on and ends normally, every body reported on disk reads
    // back with its SHA-256, and gfix finds nothing wrong with the file.
    void fullDiskEndsWritingWithTheProcessAlive()
    {
        QFETCH(qint64, minimumFreeBytes);
        QFETCH(QString, reason);
        const QString mountPoint = dir.filePath(QStringLiteral("full-%1").arg(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(mountPoint));
        QString mountOutput;
        if (!runCommand(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=24m", "tmpfs", mountPoint}, &mountOutput))
            QSKIP(qPrintable(QStringLiteral("a 24 MB tmpfs cannot be mounted here (needs root): ") + mountOutput));
        const auto unmount = qScopeGuard([&] { runCommand(QStringLiteral("umount"), {mountPoint}); });
        // Room the test gives back before the child ends: the engine cannot
        // close a database on a full disk cleanly.
        const QString filler = mountPoint + QStringLiteral("/filler");
        QVERIFY(runCommand(QStringLiteral("dd"), {"if=/dev/zero", "of=" + filler, "bs=1M", "count=2", "status=none"}));
        const QString path = mountPoint + QStringLiteral("/traffic.FDB");
        QVERIFY(createDatabase(path));
        QVERIFY(setAsyncWrites(path));

        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {FillerArgument, path, QString::number(minimumFreeBytes)});
        QVERIFY(child.waitForStarted());
        QStringList stored;
        QString stopLine;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                while (child.canReadLine()) {
                    const QString line = QString::fromUtf8(child.readLine()).trimmed();
                    if (line.startsWith(QLatin1String("stored ")))
                        stored << line.mid(7);
                    else if (line.startsWith(QLatin1String("stopped ")))
                        stopLine = line.mid(8);
                }
                return !stopLine.isEmpty() || child.state() == QProcess::NotRunning;
            }(),
            120000);
        QVERIFY2(stopLine.startsWith(reason), qPrintable(stopLine));
        QVERIFY(!stored.isEmpty());
        QVERIFY(stored.size() < FillBodies);
        // Alive after the error, and answering.
        child.write("ping\n");
        QVERIFY(child.waitForReadyRead(30000));
        QVERIFY(child.readLine().startsWith("alive"));
        QFile::remove(filler);
        child.closeWriteChannel();
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);

        Store::Options options;
        options.minimumFreeBytes = 0;
        {
            Store store(path, FirebirdEmbedded::user(), FirebirdEmbedded::password(), options);
            QVERIFY2(store.isReady(), qPrintable(store.lastError()));
            for (const QString& captureId : std::as_const(stored)) {
                const QByteArray expected = fillBody(captureId.mid(5).toInt());
                const Store::BodyInfoResult info = store.bodyInfo(key(captureId));
                QCOMPARE(info.body.state, Store::State::Complete);
                QCOMPARE(info.body.sha256, QCryptographicHash::hash(expected, QCryptographicHash::Sha256).toHex());
                QByteArray streamed;
                QVERIFY(store
                            .streamBody(key(captureId),
                                        [&streamed](qint64, qint64, QByteArrayView bytes) {
                                            streamed += bytes;
                                            return true;
                                        })
                            .ok());
                QVERIFY(streamed == expected);
            }
        }
        int exitCode = -1;
        const QString report = validate(path, &exitCode);
        QCOMPARE(exitCode, 0);
        QVERIFY2(report.isEmpty(), qPrintable(report));
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == WriterArgument)
        return runWriter(QString::fromLocal8Bit(argv[2]));
    if (argc == 4 && QString::fromLocal8Bit(argv[1]) == FillerArgument)
        return runFiller(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toLongLong());
    TestBodyStoreDurability test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bodystore_durability.moc"
