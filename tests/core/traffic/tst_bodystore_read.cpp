/*
 * Reads bodies back from Firebird files that were damaged or filled outside the store, and pins
 * down the error, delivered bytes and files that result. Each test creates its own database,
 * prepares it with one store inside an inner scope, alters the data through isql or direct row
 * inserts, then opens a second store for the checks. The temporary directory and the file counter
 * are the only state shared between tests, so no test depends on the rows of another.
 */
#include "tests/core/traffic/BodyStoreTestSupport.h"

#include <QTemporaryDir>
#include <QTest>

using namespace BodyStoreTestSupport;
using namespace FirebirdTestSupport;

class TestBodyStoreRead : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    // Raised before each use, so the first database is read-1.fdb and no two tests open the same
    // file.
    int counter = 0;

    // An empty string means the database could not be created. The script adds the RequestResponse
    // table but none of the body tables, which appear when a store first opens the file.
    QString newDatabase()
    {
        const QString path = dir.filePath(QStringLiteral("read-%1.fdb").arg(++counter));
        return createDatabase(path, requestResponseTableScript()) ? path : QString();
    }

    // Ownership goes to the caller, so the end of the caller's scope closes the store. The tests
    // rely on this to finish with one store before isql touches the file.
    static std::unique_ptr<Store> open(const QString& path)
    {
        return std::make_unique<Store>(path, FirebirdEmbedded::user(), FirebirdEmbedded::password());
    }

    // Returns the path even when the file cannot be opened, so that a call can stand inside an
    // argument list. The bytes are flushed when the local QFile is destroyed.
    static QString writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }

    // A missing file and an empty one both give an empty array, so checks for absence use
    // QFile::exists instead.
    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    // When this check fails, Qt Test runs none of the test functions below.
    void initTestCase() { QVERIFY(dir.isValid()); }

    void corruptedChunkFailsReadsAndKeepsDestination()
    {
        const QString path = newDatabase();
        // At 65536 bytes per chunk this input becomes chunk 0 with 65536 bytes and chunk 1 with
        // the remaining 34464.
        const QByteArray input = randomBytes(100000, 3);
        const Store::BodyKey k = key(QStringLiteral("corrupt"));
        {
            auto store = open(path);
            QVERIFY(storeBody(*store, k, input, 65536).ok());
        }
        // The second chunk's bytes change behind the store's back, its length stays.
        int exitCode = -1;
        // 34464 is exactly the size of chunk 1, so a length check still passes and only the hash
        // can reveal the change. The database holds a single body, which is why SequenceNo alone
        // selects the right row.
        const QString output = runIsql(
            QStringLiteral("UPDATE \"RRBodyChunk\" c SET c.\"Data\" = (SELECT SUBSTRING(f.\"Data\" FROM 1 FOR "
                           "34464) FROM \"RRBodyChunk\" f WHERE f.\"SequenceNo\" = 0) WHERE c.\"SequenceNo\" = 1;\n"
                           "COMMIT;\n"),
            path, &exitCode);
        // The exit code starts at -1, so a run that never sets it fails here too, before the reads
        // could pass or fail for the wrong reason.
        QVERIFY2(exitCode == 0, qPrintable(output));

        auto store = open(path);
        // The destination must exist beforehand: chunk 0 is valid, so an export that wrote
        // straight into the file would have replaced its content before reaching the bad chunk.
        const QString destination = writeFile(dir.filePath(QStringLiteral("existing.bin")), "keep me");
        const Store::Result exported = store->exportBody(k, destination);
        QCOMPARE(exported.code, Code::IntegrityError);
        QCOMPARE(exported.errorText, QStringLiteral("body chunk SHA-256 mismatch"));
        QCOMPARE(readFile(destination), QByteArray("keep me"));

        qint64 delivered = 0;
        const Store::Result streamed = store->streamBody(k, [&](qint64, qint64, QByteArrayView bytes) {
            delivered += bytes.size();
            return true;
        });
        QCOMPARE(streamed.code, Code::IntegrityError);
        QCOMPARE(delivered, 65536); // only the proven first chunk
        // Offset 70000 lies 4464 bytes into chunk 1, so this read meets the damaged data. The
        // range below, 0 to 99, stays within chunk 0 and succeeds.
        QCOMPARE(store->readChunk(k, 70000, 100).result.errorText,
                 QStringLiteral("body chunk failed length or SHA-256 validation"));
        QVERIFY(store->readChunk(k, 0, 100).result.ok());
        // A preview that needs only the first chunk still works.
        QVERIFY(store->previewBody(k, 100).result.ok());
        // The limit exceeds the 100000 byte body, so both chunks are needed. The preview counts as
        // truncated although the limit was large enough, because the failure cuts it short.
        const Store::PreviewResult whole = store->previewBody(k, 200000);
        QCOMPARE(whole.result.code, Code::IntegrityError);
        QVERIFY(whole.truncated);
    }

    void gapsAndWrongBodyHash()
    {
        const QString path = newDatabase();
        const Store::BodyKey gap = key(QStringLiteral("gap"));
        const Store::BodyKey hash = key(QStringLiteral("hash"));
        const Store::BodyKey empty = key(QStringLiteral("empty"));
        {
            auto store = open(path);
            // 30 bytes in chunks of 10 give sequences 0, 1 and 2 at offsets 0, 10 and 20.
            QVERIFY(storeBody(*store, gap, randomBytes(30), 10).ok());
            QVERIFY(storeBody(*store, hash, randomBytes(30), 10).ok());
            QVERIFY(storeBody(*store, empty, QByteArray(), 10).ok());
        }
        // Each statement changes one body: "gap" loses its middle chunk, "empty" gets its hash in
        // upper case, and "hash" gets 64 zeros as its whole-body hash while its chunk hashes stay
        // valid.
        runIsql(QStringLiteral("DELETE FROM \"RRBodyChunk\" c WHERE c.\"SequenceNo\" = 1 AND c.\"BodyId\" = "
                               "(SELECT \"ID\" FROM \"RRBody\" WHERE \"CaptureId\" = 'gap');\n"
                               "UPDATE \"RRBody\" SET \"SHA256\" = UPPER(\"SHA256\") WHERE \"CaptureId\" = 'empty';\n"
                               "UPDATE \"RRBody\" SET \"SHA256\" = '%1' WHERE \"CaptureId\" = 'hash';\nCOMMIT;\n")
                    .arg(QString(64, QLatin1Char('0'))),
                path);
        auto store = open(path);
        int chunks = 0;
        const Store::Result gapped = store->streamBody(gap, [&](qint64, qint64, QByteArrayView) {
            ++chunks;
            return true;
        });
        QCOMPARE(gapped.errorText, QStringLiteral("body chunk order or offset is not contiguous"));
        // Chunk 0 is delivered, then sequence 2 at offset 20 turns up where sequence 1 at offset
        // 10 is due. The consumer must not see the bytes after the gap.
        QCOMPARE(chunks, 1);
        // Every chunk passes its own check here, so the mismatch shows only once the hash over all
        // 30 bytes is complete. By then no file may have appeared at the destination.
        QCOMPARE(store->exportBody(hash, dir.filePath(QStringLiteral("hash.bin"))).errorText,
                 QStringLiteral("logical body SHA-256 does not match its chunks"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("hash.bin"))));
        // An empty body with an upper-case hash of empty input streams nothing.
        QVERIFY(store->streamBody(empty, [](qint64, qint64, QByteArrayView) { return false; }).ok());
        QCOMPARE(store->exportBody(empty, QString()).code, Code::InvalidArgument);
        // A path that is present but cannot be written is a storage failure, unlike the empty path
        // above. Its text is only required to be non-empty.
        const Store::Result noFolder = store->exportBody(empty, dir.filePath(QStringLiteral("missing/out.bin")));
        QCOMPARE(noFolder.code, Code::StorageError);
        QVERIFY(!noFolder.errorText.isEmpty());
        // The consumer is required even for a body with no chunks to deliver.
        QCOMPARE(store->streamBody(empty, {}).errorText, QStringLiteral("chunk consumer is required"));
    }

    void legacyColumnsAreReadInPieces()
    {
        const QString path = newDatabase();
        const QByteArray big = randomBytes(150000, 9);
        {
            auto store = open(path); // adds the capture columns
        }
        // The last two arguments are the response bytes and their recorded length. Row 1 is
        // consistent, row 2 has no length, row 3 claims 10 bytes for 12, and rows 4 and 5 have a
        // NULL BLOB with lengths 5 and 0.
        QVERIFY(insertRow(path, 1, QVariant(), QVariant(), big, qint64(big.size())));
        QVERIFY(insertRow(path, 2, QVariant(), QVariant(), QByteArray(12, 'x'), QVariant()));
        QVERIFY(insertRow(path, 3, QVariant(), QVariant(), QByteArray(12, 'x'), qint64(10)));
        QVERIFY(insertRow(path, 4, QVariant(), QVariant(), QVariant(QMetaType(QMetaType::QByteArray)), qint64(5)));
        QVERIFY(insertRow(path, 5, QVariant(), QVariant(), QVariant(QMetaType(QMetaType::QByteArray)), qint64(0)));
        auto store = open(path);

        QList<qint64> offsets;
        QByteArray streamed;
        const Store::Result result =
            store->streamLinkedBody(1, Store::Direction::Response, [&](qint64, qint64 offset, QByteArrayView bytes) {
                offsets << offset;
                streamed.append(bytes);
                return true;
            });
        QVERIFY2(result.ok(), qPrintable(result.errorText));
        // 150000 bytes arrive as two pieces of 65536 and one of 18928, hence these three offsets.
        QCOMPARE(offsets, (QList<qint64>{0, 65536, 131072}));
        QCOMPARE(streamed, big);
        // The bytes sit in the row itself and have no entry in RRBody, so there is no body ID to
        // report.
        QCOMPARE(result.bodyId, -1);
        QCOMPARE(result.committedSize, 150000);

        const Store::PreviewResult preview = store->previewLinkedBody(1, Store::Direction::Response, 100000);
        QVERIFY(preview.result.ok());
        // The limit falls inside the second piece: 65536 bytes from the first and 34464 from the
        // second.
        QCOMPARE(preview.data, big.first(100000));
        QVERIFY(preview.truncated && preview.legacy);
        QCOMPARE(preview.body.id, 1);
        QCOMPARE(preview.body.state, Store::State::Complete);

        const QString exportPath = dir.filePath(QStringLiteral("legacy.bin"));
        QVERIFY(store->exportLinkedBody(1, Store::Direction::Response, exportPath).ok());
        QCOMPARE(readFile(exportPath), big);

        // Without a recorded length the size comes from the BLOB, and the 12 bytes come back
        // whole.
        QCOMPARE(store->previewLinkedBody(2, Store::Direction::Response, -1).data.size(), 12);
        QCOMPARE(store->previewLinkedBody(3, Store::Direction::Response, -1).result.errorText,
                 QStringLiteral("legacy body length mismatch: metadata 10, BLOB 12"));
        QCOMPARE(store->previewLinkedBody(4, Store::Direction::Response, -1).result.errorText,
                 QStringLiteral("legacy body length is 5 but its BLOB is NULL"));
        // A NULL BLOB is a valid empty body when the length is 0. Only a positive length, as in
        // row 4, makes it an error.
        const Store::PreviewResult empty = store->previewLinkedBody(5, Store::Direction::Response, -1);
        QVERIFY(empty.result.ok() && empty.data.isEmpty() && !empty.truncated);
        QCOMPARE(store->previewLinkedBody(99, Store::Direction::Response, -1).result.errorText,
                 QStringLiteral("RequestResponse row was not found"));
        // A negative ID has its own error, distinct from the one for a row that does not exist,
        // such as 99 above.
        QCOMPARE(store->previewLinkedBody(-5, Store::Direction::Response, -1).result.errorText,
                 QStringLiteral("request-response ID is outside the legacy INTEGER range"));
        QCOMPARE(store->previewLinkedBody(1, static_cast<Store::Direction>(2), -1).result.errorText,
                 QStringLiteral("body direction must be request or response"));
    }
};

QTEST_GUILESS_MAIN(TestBodyStoreRead)
#include "tst_bodystore_read.moc"
