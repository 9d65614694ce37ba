#include "core/firebird/FirebirdFileSync.h"
#include "tests/core/traffic/BodyStoreTestSupport.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QProcess>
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

bool setAsyncWrites(const QString& path)
{
    FirebirdEmbedded::prepare();
    QProcess gfix;
    gfix.start(QStringLiteral("gfix"), {QStringLiteral("-user"), FirebirdEmbedded::user(), QStringLiteral("-write"),
                                        QStringLiteral("async"), path});
    return gfix.waitForFinished(60000) && gfix.exitCode() == 0;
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

    // A process killed right after a reported batch commit loses none of the
    // committed chunks; the chunks after it are gone, not half there.
    void crashAfterReportedCommitLosesNothing()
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
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == WriterArgument)
        return runWriter(QString::fromLocal8Bit(argv[2]));
    TestBodyStoreDurability test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bodystore_durability.moc"
