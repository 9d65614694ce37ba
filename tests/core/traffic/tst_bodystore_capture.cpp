/*
 * Drives a body store through begin, append, read and finish, and compares its answers with
 * independent witnesses: command line tools, Qt's own SHA-256 and a second database connection.
 * Tests that need no special options share one store and take fresh keys from a counter, while
 * tests of batching, triggers and shutdown open a store on a database of their own. What a second
 * connection sees is what was committed, which is how the tests tell a pending batch from a stored
 * one. The shared database is validated once its store is closed.
 */
#include "tests/core/traffic/BodyStoreTestSupport.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrentRun>

using namespace BodyStoreTestSupport;
using namespace FirebirdTestSupport;

class TestBodyStoreCapture : public QObject
{
    Q_OBJECT

private:
    // Holds the databases and files of the run. Declared before the store, so it is destroyed
    // after it and the directory is not removed under an open database.
    QTemporaryDir dir;
    QString path;
    // Shared by the tests that take their keys from nextKey(). State left by one test stays for
    // the next, so a key must not be reused by accident.
    std::unique_ptr<Store> store;
    // Raised by nextKey(), and also used as a seed for random input, so a new key brings new
    // bytes.
    int counter = 0;

    // Gives "capture-1", "capture-2" and so on, which keeps begins on the shared store from
    // colliding.
    Store::BodyKey nextKey() { return key(QStringLiteral("capture-%1").arg(++counter)); }

    // Returns what the program wrote to standard output. A caller that cares about success passes
    // exitCode, as the output alone does not tell.
    static QString runTool(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
    {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(30000);
        if (exitCode)
            *exitCode = process.exitCode();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // The body's stored columns, read by a connection of the test's own.
    static QVariantList bodyRow(const QString& path, const QString& captureId)
    {
        // A separate connection does not see the store's uncommitted work, so the values are the
        // committed ones.
        QSqlDatabase db = openConnection(path);
        QVariantList row;
        {
            // The list follows the SELECT: 0 state, 1 captured size, 2 next sequence, 3 digest, 4
            // error text. Callers index it by these numbers.
            QSqlQuery query(db);
            query.prepare(QStringLiteral(R"(SELECT "State", "CapturedSize", "NextSequence", "SHA256", "ErrorText" )"
                                         R"(FROM "RRBody" WHERE "CaptureId" = ?)"));
            query.addBindValue(captureId);
            // Without a matching row the list stays empty. value(i) then gives an invalid
            // QVariant, which reads as 0 or as empty text.
            if (query.exec() && query.next()) {
                for (int i = 0; i < 5; ++i)
                    row << query.value(i);
            }
        }
        closeConnection(db);
        return row;
    }

    // A store on a new database of its own whose batch commits only when full
    // or flushed; null when the store is not ready.
    std::unique_ptr<Store> batchingStore(const QString& name, qint64 maxBatchChunks)
    {
        // Callers that look at the file themselves build the same path from the same name, so the
        // two must agree.
        const QString batchPath = dir.filePath(name);
        if (!createDatabase(batchPath, requestResponseTableScript()))
            return {};
        Store::Options options;
        options.maxBatchChunks = maxBatchChunks;
        // With no timed flush, a test can assert that a batch is still pending without racing a
        // clock.
        options.flushIntervalMs = 0;
        auto store =
            std::make_unique<Store>(batchPath, FirebirdEmbedded::user(), FirebirdEmbedded::password(), options);
        // The move is needed: without it the conditional expression would have to copy the
        // unique_ptr, which does not compile.
        return store->isReady() ? std::move(store) : nullptr;
    }

private slots:
    // Qt Test runs this once before the tests, and a failure here skips them, so they may use the
    // store without checking it.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        path = dir.filePath(QStringLiteral("capture.fdb"));
        QVERIFY(createDatabase(path, requestResponseTableScript()));
        store = std::make_unique<Store>(path, FirebirdEmbedded::user(), FirebirdEmbedded::password());
        QVERIFY2(store->isReady(), qPrintable(store->lastError()));
    }

    // The store is closed first, so the validation sees a database that its last commit has
    // reached. This checks the combined leftovers of the tests on the shared store, including the
    // chunks altered behind its back.
    void cleanupTestCase()
    {
        store.reset();
        // Starts at a failing value, so a validation that never sets it cannot pass.
        int exitCode = -1;
        const QString report = validate(path, &exitCode);
        QCOMPARE(exitCode, 0);
        QVERIFY2(report.isEmpty(), qPrintable(report));
    }

    // Takes one body of two chunks through its whole life, with sha256sum and cmp as judges that
    // share no code with the store. The reads after it probe the edges of offsets and limits.
    void bodyRoundTripMatchesStandardTools()
    {
        const QByteArray input = randomBytes(100000);
        const QString inputPath = dir.filePath(QStringLiteral("input.bin"));
        QFile inputFile(inputPath);
        QVERIFY(inputFile.open(QIODevice::WriteOnly));
        inputFile.write(input);
        // Closing writes out the buffered bytes, which sha256sum and cmp need to find in the file.
        inputFile.close();

        const Store::BodyKey k = nextKey();
        // Size -1 means not known yet; the finish below supplies 100000.
        QVERIFY(store->beginBody(k, -1, QStringLiteral("network")).ok());
        // 65536 bytes is the largest chunk accepted. The rest, 100000 - 65536 = 34464 bytes,
        // becomes the second chunk.
        Store::Result result = store->appendChunk(k, 0, 0, input.first(65536));
        QVERIFY(result.ok());
        // The result names the piece expected next and separates what was taken from what is
        // durable: 65536 bytes captured, 0 committed.
        QCOMPARE(result.nextSequence, 1);
        QCOMPARE(result.capturedSize, 65536);
        QCOMPARE(result.committedSize, 0);
        QVERIFY(!result.committed);
        QVERIFY(store->appendChunk(k, 1, 65536, input.sliced(65536)).ok());
        // sha256sum prints the digest before the file name, so the first 64 characters are the hex
        // digest.
        const QByteArray expectedSha = runTool(QStringLiteral("sha256sum"), {inputPath}).left(64).toLatin1();
        // Handed over in upper case on purpose: the comparison ignores case, and the digest read
        // back below is in lower case.
        result = store->finishBody(k, Store::State::Complete, 100000, expectedSha.toUpper(), QString());
        QVERIFY2(result.ok(), qPrintable(result.errorText));
        QCOMPARE(result.capturedSize, 100000);
        QCOMPARE(result.nextSequence, 2);

        const Store::BodyInfoResult info = store->bodyInfo(k);
        QVERIFY(info.result.ok());
        QCOMPARE(info.body.sha256, expectedSha);
        QCOMPARE(info.body.state, Store::State::Complete);
        QCOMPARE(info.body.delivery, QStringLiteral("network"));
        QVERIFY(info.body.completedUtc > 0);

        const QString exportPath = dir.filePath(QStringLiteral("export.bin"));
        QVERIFY(store->exportBody(k, exportPath).ok());
        int cmpExit = -1;
        runTool(QStringLiteral("cmp"), {inputPath, exportPath}, &cmpExit);
        QCOMPARE(cmpExit, 0);

        // Piecewise reads never cross a chunk.
        const Store::ReadChunkResult piece = store->readChunk(k, 70000, 65536);
        // Offset 70000 lies in the second chunk, which ends at 100000, so a request for 65536
        // bytes returns the remaining 30000 and reports the end.
        QVERIFY(piece.result.ok());
        QCOMPARE(piece.data, input.sliced(70000));
        QVERIFY(piece.endOfBody);
        // Reading exactly at the size is a valid empty read at the end, so a reader can loop until
        // endOfBody. One byte further is an offset error, and a negative offset or a zero length
        // is a bad argument.
        const Store::ReadChunkResult end = store->readChunk(k, 100000, 10);
        QVERIFY(end.result.ok() && end.data.isEmpty() && end.endOfBody);
        QCOMPARE(store->readChunk(k, 100001, 10).result.code, Code::OffsetMismatch);
        QCOMPARE(store->readChunk(k, -1, 10).result.code, Code::InvalidArgument);
        QCOMPARE(store->readChunk(k, 0, 0).result.code, Code::InvalidArgument);

        // Unlike a single read, a preview joins chunks: 65536 bytes of the first and 4464 of the
        // second. capturedSize still tells the full size.
        const Store::PreviewResult preview = store->previewBody(k, 70000);
        QVERIFY(preview.result.ok());
        QCOMPARE(preview.data, input.first(70000));
        QVERIFY(preview.truncated);
        QCOMPARE(preview.result.capturedSize, 100000);
        // A limit of 0 asks for no bytes and counts as truncated, while -1 means no limit.
        const Store::PreviewResult none = store->previewBody(k, 0);
        QVERIFY(none.result.ok() && none.data.isEmpty() && none.truncated);
        const Store::PreviewResult whole = store->previewBody(k, -1);
        QCOMPARE(whole.data, input);
        QVERIFY(!whole.truncated);

        int cancelledAt = -1;
        // A callback that returns false ends the stream. It is called for chunk 0 and not again,
        // and the caller gets Cancelled rather than Ok.
        const Store::Result cancelled = store->streamBody(k, [&](qint64 index, qint64, QByteArrayView) {
            cancelledAt = int(index);
            return false;
        });
        QCOMPARE(cancelled.code, Code::Cancelled);
        QCOMPARE(cancelledAt, 0);
    }

    // The body under test holds one chunk of 10 bytes, so a correct append would be sequence 1 at
    // offset 10 with 5 bytes. Most rows depart from that in one value, which ties the expected
    // code to that value.
    void refusedArguments_data()
    {
        QTest::addColumn<QString>("captureId");
        QTest::addColumn<int>("direction");
        QTest::addColumn<qint64>("redirectIndex");
        QTest::addColumn<qint64>("sequence");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        const QString c = QStringLiteral("refusals");
        QTest::newRow("sequence gap") << c << 1 << qint64(0) << qint64(2) << qint64(10) << 5
                                      << int(Code::SequenceMismatch) << "expected sequence 1, received 2";
        QTest::newRow("wrong offset") << c << 1 << qint64(0) << qint64(1) << qint64(11) << 5
                                      << int(Code::OffsetMismatch) << "expected offset 10, received 11";
        // One byte above the limit; the round trip test covers a chunk of exactly 65536.
        QTest::newRow("oversized") << c << 1 << qint64(0) << qint64(1) << qint64(10) << 65537
                                   << int(Code::ChunkTooLarge) << "chunk is 65537 bytes; maximum is 65536 bytes";
        QTest::newRow("empty") << c << 1 << qint64(0) << qint64(1) << qint64(10) << 0 << int(Code::InvalidArgument)
                               << "sequence and offset must be non-negative and chunk must not be empty";
        QTest::newRow("negative sequence")
            << c << 1 << qint64(0) << qint64(-1) << qint64(10) << 5 << int(Code::InvalidArgument)
            << "sequence and offset must be non-negative and chunk must not be empty";
        // No body has this id, yet the answer is InvalidArgument and not NotFound: arguments are
        // checked before the body is looked up.
        QTest::newRow("long id") << QString(129, QLatin1Char('x')) << 1 << qint64(0) << qint64(1) << qint64(10) << 5
                                 << int(Code::InvalidArgument) << "capture ID must contain 1 to 128 characters";
        QTest::newRow("empty id") << QString() << 1 << qint64(0) << qint64(1) << qint64(10) << 5
                                  << int(Code::InvalidArgument) << "capture ID must contain 1 to 128 characters";
        // The number is cast to the enum unchecked, so the store itself has to refuse a direction
        // outside its two.
        QTest::newRow("direction 2") << c << 2 << qint64(0) << qint64(1) << qint64(10) << 5
                                     << int(Code::InvalidArgument) << "body direction must be request or response";
        QTest::newRow("redirect -1") << c << 1 << qint64(-1) << qint64(1) << qint64(10) << 5
                                     << int(Code::InvalidArgument) << "redirect index and attempt must be non-negative";
        // These arguments are well formed for a first chunk, so the lookup is what fails.
        QTest::newRow("unknown body") << QStringLiteral("nobody") << 1 << qint64(0) << qint64(0) << qint64(0) << 5
                                      << int(Code::NotFound) << "capture body was not found";
    }

    void refusedArguments()
    {
        QFETCH(QString, captureId);
        QFETCH(int, direction);
        QFETCH(qint64, redirectIndex);
        QFETCH(qint64, sequence);
        QFETCH(qint64, offset);
        QFETCH(int, size);
        QFETCH(int, code);
        QFETCH(QString, text);
        const Store::BodyKey good = key(QStringLiteral("refusals"));
        // The rows share one body on the shared store. The first row to run creates it, and later
        // rows find it unchanged, which also lets a single row be run alone.
        if (!store->bodyInfo(good).result.ok()) {
            QVERIFY(store->beginBody(good, -1, QString()).ok());
            QVERIFY(store->appendChunk(good, 0, 0, QByteArray(10, 'a')).ok());
        }
        Store::BodyKey k = key(captureId, static_cast<Store::Direction>(direction), redirectIndex);
        const Store::Result refused = store->appendChunk(k, sequence, offset, QByteArray(size, 'b'));
        QCOMPARE(int(refused.code), code);
        QCOMPARE(refused.errorText, text);
        // Nothing changed: the body goes on where it was.
        const Store::BodyInfoResult info = store->bodyInfo(good);
        QCOMPARE(info.body.capturedSize, 10);
        QCOMPARE(info.body.nextSequence, 1);
    }

    // Walks one body through its states: begun, refused a second begin, refused two bad finishes,
    // finished, then closed to further calls. The order matters, since a refused finish must leave
    // the body open for the good one.
    void beginAndFinishRules()
    {
        const Store::BodyKey k = nextKey();
        // A delivery text of 64 characters is the longest accepted; the 65 below are refused.
        QVERIFY(store->beginBody(k, 5, QString(64, QLatin1Char('d'))).ok());
        // The refusal still carries a body id, so a caller can tell that a row exists under the
        // key.
        const Store::Result twice = store->beginBody(k, 5, QString());
        QCOMPARE(twice.code, Code::AlreadyExists);
        QVERIFY(twice.bodyId > 0);
        // Fresh keys keep these two refusals about the argument; with k the answer could be
        // AlreadyExists.
        QCOMPARE(store->beginBody(nextKey(), 5, QString(65, QLatin1Char('d'))).code, Code::InvalidArgument);
        QCOMPARE(store->beginBody(nextKey(), -2, QString()).errorText,
                 QStringLiteral("expected size must be -1 or non-negative"));
        QVERIFY(store->appendChunk(k, 0, 0, "hello").ok());
        // 31 bytes fit neither form of a digest, so the finish is refused before anything is
        // compared.
        QCOMPARE(store->finishBody(k, Store::State::Complete, -1, QByteArray(31, 'a'), QString()).errorText,
                 QStringLiteral("expected SHA-256 must be 32 raw or 64 hex bytes"));
        // Open is not a state a body can end in.
        QCOMPARE(store->finishBody(k, Store::State::Open, -1, QByteArray(), QString()).code, Code::InvalidArgument);
        // The size given at the start is compared; the raw digest is accepted.
        const QByteArray raw = QCryptographicHash::hash("hello", QCryptographicHash::Sha256);
        QVERIFY(store->finishBody(k, Store::State::Complete, -1, raw, QString()).ok());
        // A finish is final: another state cannot replace the first outcome.
        const Store::Result again = store->finishBody(k, Store::State::Incomplete, -1, QByteArray(), QString());
        QCOMPARE(again.code, Code::Conflict);
        QCOMPARE(again.errorText, QStringLiteral("body has already been finalized"));
        // Sequence 1 and offset 5 would be right for the next chunk after "hello", so the refusal
        // comes from the state alone.
        QCOMPARE(store->appendChunk(k, 1, 5, "more").errorText, QStringLiteral("body is not open"));
    }

    // The rows finish the same body, 99 bytes of 'z'. The code is what the caller gets, and the
    // last two columns are what the body row then says.
    void finishOutcomes_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<qint64>("expectedSize");
        QTest::addColumn<QByteArray>("sha");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("storedState");
        QTest::addColumn<QString>("storedError");
        // toHex(':') puts a colon between the byte pairs, 64 digits and 31 colons in upper case.
        // The store must accept this form as the same digest.
        const QByteArray colons =
            QCryptographicHash::hash(QByteArray(99, 'z'), QCryptographicHash::Sha256).toHex(':').toUpper();
        QTest::newRow("size mismatch") << int(Store::State::Complete) << qint64(100) << QByteArray()
                                       << int(Code::IntegrityError) << "storage-error"
                                       << "body size mismatch: expected 100, captured 99";
        // The size is right and the digest has a valid form, so a difference in content is what
        // fails.
        QTest::newRow("sha mismatch") << int(Store::State::Complete) << qint64(99) << QByteArray(64, 'a')
                                      << int(Code::IntegrityError) << "storage-error"
                                      << "body SHA-256 mismatch";
        QTest::newRow("colon sha") << int(Store::State::Complete) << qint64(99) << colons << int(Code::Ok) << "complete"
                                   << "";
        // The caller asks for this state, so the result is Ok although the body is not complete.
        // The error text passed is empty, and the store records a text of its own.
        QTest::newRow("incomplete") << int(Store::State::Incomplete) << qint64(-1) << QByteArray() << int(Code::Ok)
                                    << "incomplete"
                                    << "capture incomplete";
        QTest::newRow("storage error") << int(Store::State::StorageError) << qint64(-1) << QByteArray() << int(Code::Ok)
                                       << "storage-error"
                                       << "body capture storage error";
    }

    void finishOutcomes()
    {
        QFETCH(int, state);
        QFETCH(qint64, expectedSize);
        QFETCH(QByteArray, sha);
        QFETCH(int, code);
        QFETCH(QString, storedState);
        QFETCH(QString, storedError);
        const Store::BodyKey k = nextKey();
        QVERIFY(store->beginBody(k, -1, QString()).ok());
        QVERIFY(store->appendChunk(k, 0, 0, QByteArray(99, 'z')).ok());
        const Store::Result result =
            store->finishBody(k, static_cast<Store::State>(state), expectedSize, sha, QString());
        QCOMPARE(int(result.code), code);
        // Holds for the mismatch rows too: a failed check is itself an outcome that is written and
        // committed.
        QVERIFY(result.committed);
        const Store::BodyInfoResult info = store->bodyInfo(k);
        QCOMPARE(Store::stateName(info.body.state), storedState);
        QCOMPARE(info.body.errorText, storedError);
        // The captured bytes keep their count whatever the outcome.
        QCOMPARE(info.body.capturedSize, 99);
    }

    // Sequence numbers of the chunk to alter, counted from 0 in a body of 40 chunks; -1 leaves the
    // body alone.
    void finishProvesEveryStoredChunk_data()
    {
        QTest::addColumn<int>("changed");
        QTest::newRow("none") << -1;
        QTest::newRow("first chunk") << 0;
        QTest::newRow("seventeenth chunk") << 16;
        QTest::newRow("eighteenth chunk") << 17;
        QTest::newRow("last chunk") << 39;
    }

    // A stored chunk that changed after its append fails the finish; what is
    // recorded is the part before it, with that part's digest.
    void finishProvesEveryStoredChunk()
    {
        QFETCH(int, changed);
        const Store::BodyKey k = nextKey();
        // nextKey() above has just raised the counter, so each row gets bytes of its own.
        const QByteArray input = randomBytes(40 * 10, quint32(counter));
        QVERIFY(storeBody(*store, k, input, 10, false).ok());
        // Commits the chunks while the body stays open. Without it the other connection would find
        // no row to change.
        QVERIFY(store->flush().ok());
        if (changed >= 0) {
            QSqlDatabase other = openConnection(path);
            QVERIFY(other.transaction());
            QSqlQuery query(other);
            query.prepare(QStringLiteral(R"(UPDATE "RRBodyChunk" SET "Data" = ? WHERE "SequenceNo" = ? AND )"
                                         R"("BodyId" = (SELECT "ID" FROM "RRBody" WHERE "CaptureId" = ?))"));
            // Ten bytes, as before, so the length still fits and the digest is what gives the
            // change away.
            query.addBindValue(QByteArray(10, 'x'));
            query.addBindValue(changed);
            query.addBindValue(k.captureId);
            QVERIFY(query.exec());
            // Proves that the change took place; an update that hit no row would leave the test
            // checking an intact body.
            QCOMPARE(query.numRowsAffected(), 1);
            QVERIFY(other.commit());
            // Releases the statement, as the connection must not be closed with a query still
            // using it.
            query = QSqlQuery();
            closeConnection(other);
        }
        const Store::Result finished = store->finishBody(k, Store::State::Complete, input.size(), QByteArray(), {});
        // True for the damaged bodies as well, since their failure is recorded.
        QVERIFY(finished.committed);
        const QVariantList row = bodyRow(path, k.captureId);
        if (changed < 0) {
            QVERIFY2(finished.ok(), qPrintable(finished.errorText));
            QCOMPARE(row.value(0).toString(), QStringLiteral("complete"));
            QCOMPARE(row.value(3).toByteArray(), QCryptographicHash::hash(input, QCryptographicHash::Sha256).toHex());
            // An intact body must also stream back byte for byte, over all its chunks.
            QByteArray streamed;
            QVERIFY(store
                        ->streamBody(k,
                                     [&](qint64, qint64, QByteArrayView bytes) {
                                         streamed += bytes;
                                         return true;
                                     })
                        .ok());
            QCOMPARE(streamed, input);
            return;
        }
        QCOMPARE(finished.code, Code::IntegrityError);
        QCOMPARE(finished.errorText, QStringLiteral("body chunk SHA-256 mismatch"));
        QCOMPARE(row.value(0).toString(), QStringLiteral("storage-error"));
        QCOMPARE(row.value(4).toString(), QStringLiteral("body chunk SHA-256 mismatch"));
        // With chunk 16 altered, chunks 0 to 15 are good: 160 bytes captured, next sequence 16,
        // and the digest of the first 160 bytes. With chunk 0 altered there is no good part to
        // compare, so this is left out.
        if (changed > 0) {
            QCOMPARE(finished.capturedSize, changed * 10);
            QCOMPARE(row.value(1).toLongLong(), changed * 10);
            QCOMPARE(row.value(2).toLongLong(), changed);
            QCOMPARE(row.value(3).toByteArray(),
                     QCryptographicHash::hash(input.first(changed * 10), QCryptographicHash::Sha256).toHex());
        }
    }

    // Each change is the body of a trigger that fires before a chunk row is inserted.
    // recordedChunks counts the leading chunks that are still good, which is also the sequence
    // number where the scan stops.
    void finishProvesRowsStoredOtherThanAppended_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("recordedChunks");
        // 40 chunks of 10 bytes in batches of 8: the first batches are read
        // back beside the writing, the last one at the finish.
        QTest::newRow("as appended") << QString() << QString() << 40;
        // The data changes but the digest column keeps the value computed for the appended bytes.
        QTest::newRow("data of the first batch") << R"(IF (NEW."SequenceNo" = 3) THEN NEW."Data" = 'xxxxxxxxxx';)"
                                                 << "body chunk SHA-256 mismatch" << 3;
        // The reverse case: the data is intact and its stored digest is replaced. Chunk 20 belongs
        // to the third batch, 16 to 23.
        QTest::newRow("digest of a middle batch")
            << R"(IF (NEW."SequenceNo" = 20) THEN NEW."ChunkSHA256" = LPAD('', 64, '0');)"
            << "body chunk SHA-256 mismatch" << 20;
        // The stored length says 9 for a BLOB of 10 bytes. Chunk 37 is in the last batch, 32 to
        // 39.
        QTest::newRow("length in the last batch")
            << R"(IF (NEW."SequenceNo" = 37) THEN NEW."ByteLength" = NEW."ByteLength" - 1;)"
            << "body chunk length does not match its BLOB" << 37;
        // Adds a row 41 that was never appended. All 40 real chunks are good, so 40 are recorded,
        // but the scan expects 40 next and meets 41. The inner insert fires the trigger again with
        // 41, which does not match 39, so it does not repeat itself.
        QTest::newRow("row after the last") << R"(IF (NEW."SequenceNo" = 39) THEN
              INSERT INTO "RRBodyChunk" ("BodyId", "SequenceNo", "ByteOffset", "ByteLength", "ChunkSHA256", "Data")
              VALUES (NEW."BodyId", 41, 410, NEW."ByteLength", NEW."ChunkSHA256", NEW."Data");)"
                                            << "body chunk order or offset is not contiguous" << 40;
        // Chunk 5 was committed with the first batch and is altered while the third is written. A
        // check made when the first batch was stored cannot see this, so the finish has to notice
        // it.
        QTest::newRow("row of a committed batch changed") << R"(IF (NEW."SequenceNo" = 20) THEN
              UPDATE "RRBodyChunk" SET "Data" = 'xxxxxxxxxx' WHERE "BodyId" = NEW."BodyId" AND "SequenceNo" = 5;)"
                                                          << "body chunk SHA-256 mismatch" << 5;
        // After chunk 4 the scan meets 6, so the five chunks 0 to 4 are recorded.
        QTest::newRow("row of a committed batch gone") << R"(IF (NEW."SequenceNo" = 20) THEN
              DELETE FROM "RRBodyChunk" WHERE "BodyId" = NEW."BodyId" AND "SequenceNo" = 5;)"
                                                       << "body chunk order or offset is not contiguous" << 5;
    }

    // A stored row that differs from what was appended (a trigger of the
    // test's own changes it as it is written) fails the finish with what the
    // scan of the stored chunks finds, whether the row was read back beside
    // the writing or at the finish.
    void finishProvesRowsStoredOtherThanAppended()
    {
        QFETCH(QString, change);
        QFETCH(QString, error);
        QFETCH(int, recordedChunks);
        // Each row needs a database of its own, because the trigger stays in it. The tag "as
        // appended" gives "stored-as-appended.fdb".
        const QString name =
            QStringLiteral("stored-%1.fdb").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
        const QString changedPath = dir.filePath(name);
        QVERIFY(createDatabase(changedPath, requestResponseTableScript()));
        {
            // Opened and closed before the trigger is created, which needs the chunk table to
            // exist. The block ends this store before another connection alters the schema.
            Store schemaOnly(changedPath, FirebirdEmbedded::user(), FirebirdEmbedded::password());
            QVERIFY(schemaOnly.isReady());
        }
        if (!change.isEmpty()) {
            QSqlDatabase other = openConnection(changedPath);
            QSqlQuery query(other);
            QVERIFY2(query.exec(QStringLiteral(R"(CREATE TRIGGER "ChangeChunk" FOR "RRBodyChunk" BEFORE INSERT )"
                                               R"(POSITION 0 AS BEGIN %1 END)")
                                    .arg(change)),
                     qPrintable(query.lastError().text()));
            query = QSqlQuery();
            closeConnection(other);
        }
        // 40 chunks fill five batches of 8 exactly, so the appends leave no partly filled batch.
        Store::Options options;
        options.maxBatchChunks = 8;
        options.flushIntervalMs = 0;
        // Opened after the trigger exists, so the trigger acts on the rows this store writes.
        Store changed(changedPath, FirebirdEmbedded::user(), FirebirdEmbedded::password(), options);
        QVERIFY(changed.isReady());
        const Store::BodyKey k = key(QStringLiteral("stored"));
        const QByteArray input = randomBytes(40 * 10, 40);
        QVERIFY(storeBody(changed, k, input, 10, false).ok());
        const Store::Result finished = changed.finishBody(k, Store::State::Complete, input.size(), QByteArray(), {});
        QVERIFY(finished.committed);
        const QVariantList row = bodyRow(changedPath, k.captureId);
        // The part before the first bad chunk: for a change at 37 it is 370 bytes. For the
        // unchanged row it is the whole input, so the same two checks serve both.
        const QByteArray recorded = input.first(recordedChunks * 10);
        QCOMPARE(row.value(1).toLongLong(), recorded.size());
        QCOMPARE(row.value(3).toByteArray(), QCryptographicHash::hash(recorded, QCryptographicHash::Sha256).toHex());
        if (error.isEmpty()) {
            QVERIFY2(finished.ok(), qPrintable(finished.errorText));
            QCOMPARE(row.value(0).toString(), QStringLiteral("complete"));
            return;
        }
        QCOMPARE(finished.code, Code::IntegrityError);
        QCOMPARE(finished.errorText, error);
        QCOMPARE(row.value(0).toString(), QStringLiteral("storage-error"));
    }

    // A batch of three chunks is followed from both sides: the results the store returns and the
    // row another connection reads must agree on when the bytes became durable.
    void batchesCommitAndAreVisibleToOtherConnections()
    {
        const QString batchPath = dir.filePath(QStringLiteral("batch.fdb"));
        // This local store hides the shared member of the same name for the rest of the test.
        const auto store = batchingStore(QStringLiteral("batch.fdb"), 3);
        QVERIFY(store);
        Store& batching = *store;
        const Store::BodyKey k = key(QStringLiteral("batch"));
        QVERIFY(batching.beginBody(k, -1, QString()).ok());
        QVERIFY(!batching.appendChunk(k, 0, 0, "aa").committed);
        const Store::Result second = batching.appendChunk(k, 1, 2, "bb");
        QVERIFY(!second.committed);
        QCOMPARE(second.committedSize, 0);
        // Not committed yet: another connection sees the body at size 0.
        QCOMPARE(bodyRow(batchPath, QStringLiteral("batch")).value(1).toLongLong(), 0);
        // The third chunk fills the batch, so this append commits all three: 3 times 2 bytes are
        // 6.
        const Store::Result third = batching.appendChunk(k, 2, 4, "cc");
        QVERIFY(third.committed);
        QCOMPARE(third.committedSize, 6);
        QCOMPARE(bodyRow(batchPath, QStringLiteral("batch")).value(1).toLongLong(), 6);
        // Opens a new batch with a single chunk, which stays pending until the explicit flush.
        QVERIFY(!batching.appendChunk(k, 3, 6, "dd").committed);
        QVERIFY(batching.flush().committed);
        // The flush has committed the fourth chunk, so the next sequence on disk is 4.
        QCOMPARE(bodyRow(batchPath, QStringLiteral("batch")).value(2).toLongLong(), 4);
    }

    // Two bodies fill one batch of five chunks. Refused appends must not count toward the five, or
    // the commit would come too early.
    void interleavedBodiesShareOneBatch()
    {
        const QString batchPath = dir.filePath(QStringLiteral("interleaved.fdb"));
        const auto store = batchingStore(QStringLiteral("interleaved.fdb"), 5);
        QVERIFY(store);
        Store& batching = *store;
        const Store::BodyKey a = key(QStringLiteral("left"));
        const Store::BodyKey b = key(QStringLiteral("right"));
        QVERIFY(batching.beginBody(a, -1, QString()).ok());
        QVERIFY(batching.beginBody(b, -1, QString()).ok());
        QVERIFY(batching.appendChunk(a, 0, 0, "aaa").ok());
        QVERIFY(batching.appendChunk(b, 0, 0, "b").ok());
        // A body already in the batch still refuses a repeated or skipped piece.
        const Store::Result repeated = batching.appendChunk(a, 0, 0, "aaa");
        QCOMPARE(repeated.code, Code::SequenceMismatch);
        QCOMPARE(repeated.nextSequence, 1);
        // Body a ends at 3, so offset 4 would leave a gap of one byte. The sequence is right,
        // which singles out the offset.
        QCOMPARE(batching.appendChunk(a, 1, 4, "aaa").code, Code::OffsetMismatch);
        QCOMPARE(batching.appendChunk(a, 1, 3, "aaa").committedSize, 0);
        QVERIFY(batching.appendChunk(b, 1, 1, "bb").ok());
        // The fifth accepted chunk, after two of a and two of b. It commits both bodies, and the
        // result reports the size of a: 3 + 3 + 1 = 7.
        const Store::Result fifth = batching.appendChunk(a, 2, 6, "a");
        QVERIFY(fifth.committed);
        QCOMPARE(fifth.committedSize, 7);
        // mid(1, 2) takes captured size and next sequence: 7 bytes in 3 chunks here, 1 + 2 = 3
        // bytes in 2 chunks for b, although the commit came from an append to a.
        QCOMPARE(bodyRow(batchPath, QStringLiteral("left")).mid(1, 2), (QVariantList{7, 3}));
        QCOMPARE(bodyRow(batchPath, QStringLiteral("right")).mid(1, 2), (QVariantList{3, 2}));
        // The next batch starts from the committed sizes.
        QCOMPARE(batching.appendChunk(b, 2, 3, "bbb").committedSize, 3);
        QVERIFY(batching.finishBody(a, Store::State::Complete, 7, QByteArray(), QString()).ok());
        QVERIFY(batching.finishBody(b, Store::State::Complete, 6, QByteArray(), QString()).ok());
        // The digest covers "b", "bb" and "bbb" in order, unaffected by the chunks of a in
        // between.
        QCOMPARE(batching.bodyInfo(b).body.sha256,
                 QCryptographicHash::hash("bbbbbb", QCryptographicHash::Sha256).toHex());
    }

    // The store must not write over a body row that no longer holds what it last committed. One
    // chunk is committed, a second waits in the batch, and the row is altered between the two.
    void rowChangedByAnotherWriterFailsTheBatch()
    {
        const QString batchPath = dir.filePath(QStringLiteral("changed.fdb"));
        // The default batch size is kept, so two small chunks do not fill it and the flushes
        // decide when to commit.
        const auto store = batchingStore(QStringLiteral("changed.fdb"), Store::Options().maxBatchChunks);
        QVERIFY(store);
        Store& batching = *store;
        const Store::BodyKey k = key(QStringLiteral("changed"));
        QVERIFY(batching.beginBody(k, -1, QString()).ok());
        QVERIFY(batching.appendChunk(k, 0, 0, "first").ok());
        QVERIFY(batching.flush().committed);
        // Stays pending; its commit is what the change below has to upset.
        QVERIFY(batching.appendChunk(k, 1, 5, "second").ok());
        {
            QSqlDatabase other = openConnection(batchPath);
            QVERIFY(other.transaction());
            QSqlQuery query(other);
            // The committed size is 5, the length of "first". Setting it to 1 makes the row
            // disagree with what the pending batch builds on.
            QVERIFY(
                query.exec(QStringLiteral(R"(UPDATE "RRBody" SET "CapturedSize" = 1 WHERE "CaptureId" = 'changed')")));
            // Committed before the flush, so the store meets a finished change and not a lock.
            QVERIFY(other.commit());
            query = QSqlQuery();
            closeConnection(other);
        }
        const Store::Result flushed = batching.flush();
        QCOMPARE(flushed.code, Code::StorageError);
        QVERIFY2(flushed.errorText.contains(QLatin1String("logical body")), qPrintable(flushed.errorText));
        QVERIFY(!flushed.committed);
        // The batch's chunk is not stored.
        QCOMPARE(batching.bodyInfo(k).body.nextSequence, 1);
    }

    // Covers the two commits that no caller asks for: the one by timer and the one when the store
    // is destroyed. Both stores use the same file, one after the other.
    void timerCommitsAndShutdownCommits()
    {
        const QString timedPath = dir.filePath(QStringLiteral("timed.fdb"));
        QVERIFY(createDatabase(timedPath));
        {
            Store::Options options;
            // One chunk of 4 bytes does not fill the batch and nobody calls flush, so the timer is
            // what commits it.
            options.flushIntervalMs = 50;
            Store timed(timedPath, FirebirdEmbedded::user(), FirebirdEmbedded::password(), options);
            const Store::BodyKey k = key(QStringLiteral("timed"));
            QVERIFY(timed.beginBody(k, -1, QString()).ok());
            QVERIFY(timed.appendChunk(k, 0, 0, "tick").ok());
            // Polls instead of sleeping a fixed time, because the commit comes at some moment
            // after the interval.
            QTRY_COMPARE(bodyRow(timedPath, QStringLiteral("timed")).value(1).toLongLong(), 4);
        }
        {
            Store::Options options;
            // No timer here, so the chunk is still pending when the block ends and the destructor
            // has to commit it.
            options.flushIntervalMs = 0;
            Store closing(timedPath, FirebirdEmbedded::user(), FirebirdEmbedded::password(), options);
            const Store::BodyKey k = key(QStringLiteral("closing"));
            QVERIFY(closing.beginBody(k, -1, QString()).ok());
            QVERIFY(closing.appendChunk(k, 0, 0, "bye").ok());
        }
        const QVariantList row = bodyRow(timedPath, QStringLiteral("closing"));
        // Shutdown stores the bytes but does not finish the body: it stays open with its 3 bytes.
        QCOMPARE(row.value(0).toString(), QStringLiteral("open"));
        QCOMPARE(row.value(1).toLongLong(), 3);
    }

    // Two threads append to different bodies through one store. Each body must come out as if its
    // thread had been alone, with no sequence or offset disturbed by the other.
    void callsFromTwoThreadsAreServedInTurn()
    {
        const Store::BodyKey first = nextKey();
        const Store::BodyKey second = nextKey();
        QVERIFY(store->beginBody(first, -1, QString()).ok());
        QVERIFY(store->beginBody(second, -1, QString()).ok());
        // The key is taken by value, so each thread works on its own copy. Failures come back as
        // false and are checked on the test's thread.
        auto fill = [this](Store::BodyKey k) {
            for (int i = 0; i < 40; ++i) {
                // Chunk i starts at i * 100, and its letter repeats after 26 chunks, so
                // neighbouring chunks differ.
                if (!store->appendChunk(k, i, i * 100, QByteArray(100, char('a' + i % 26))).ok())
                    return false;
            }
            // 40 chunks of 100 bytes make the 4000 expected; a lost or doubled chunk would fail
            // the finish.
            return store->finishBody(k, Store::State::Complete, 4000, QByteArray(), QString()).ok();
        };
        QFuture<bool> a = QtConcurrent::run(fill, first);
        QFuture<bool> b = QtConcurrent::run(fill, second);
        // result() blocks until the thread is done, so the checks below read finished bodies.
        QVERIFY(a.result());
        QVERIFY(b.result());
        QCOMPARE(store->bodyInfo(first).body.capturedSize, 4000);
        QCOMPARE(store->bodyInfo(second).body.nextSequence, 40);
    }
};

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestBodyStoreCapture)
#include "tst_bodystore_capture.moc"
