/*
 * Attaches to a Firebird database through its C API and times the writing of body rows and their
 * chunk blobs. An Engine holds the API handles and its own descriptor on the database file;
 * commitAndSync pushes a batch to disk, and failed turns the shared status vector into text.
 * Attaching, preparing and binding come before the timer starts, so the seconds cover the inserts,
 * commits and syncs. A failure returns -1 with its reason in error, and the Engine's destructor
 * releases what had been opened by then.
 */
#include "bench/bodystore/EngineFloor.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

#include <fcntl.h>
#include <ibase.h>
#include <unistd.h>

#include <vector>

namespace {

class Engine
{
public:
    // An unfinished transaction is rolled back first, because Firebird refuses to detach while one
    // is active. A handle still 0, or an fd still -1, was not obtained and is skipped, so an early
    // return at any stage can rely on this.
    ~Engine()
    {
        if (transaction)
            isc_rollback_transaction(status, &transaction);
        if (statement)
            isc_dsql_free_statement(status, &statement, DSQL_drop);
        if (database)
            isc_detach_database(status, &database);
        if (fd >= 0)
            ::close(fd);
    }

    // fb_interpret moves the vector pointer on with each message and returns 0 at the end, so a
    // chain of errors is joined by spaces. The text comes from status, not from code, so this must
    // run before another API call overwrites the vector.
    bool failed(ISC_STATUS code, QString* error)
    {
        if (code == 0)
            return false;
        char text[512];
        const ISC_STATUS* vector = status;
        QString message;
        while (fb_interpret(text, sizeof text, &vector) > 0)
            message += QString::fromLocal8Bit(text) + QLatin1Char(' ');
        *error = message.trimmed();
        return true;
    }

    // Retaining keeps the transaction handle usable for the next batch. The sync follows the
    // commit so that it covers the pages the commit wrote; fdatasync acts on the file, so it
    // reaches writes made through the engine's own descriptor too.
    bool commitAndSync(QString* error)
    {
        if (failed(isc_commit_retaining(status, &transaction), error))
            return false;
        if (::fdatasync(fd) != 0) {
            *error = QStringLiteral("fdatasync failed");
            return false;
        }
        return true;
    }

    ISC_STATUS_ARRAY status = {};
    isc_db_handle database = 0;
    isc_tr_handle transaction = 0;
    isc_stmt_handle statement = 0;
    int fd = -1;
};

} // namespace

double measureEngineFloor(const QString& databasePath, const QByteArray& body, int bodyCount, qint64 chunkBytes,
                          int chunksPerBatch, QString* error)
{
    Engine engine;
    const QByteArray path = QFile::encodeName(databasePath);
    const QByteArray user =
        qgetenv("QUORVEX_FIREBIRD_USER").isEmpty() ? QByteArray("SYSDBA") : qgetenv("QUORVEX_FIREBIRD_USER");
    QByteArray dpb;
    // After the version byte, an item is a tag, a one-byte length and the value: SYSDBA goes in as
    // the user name tag, 6 and the six letters.
    dpb.append(char(isc_dpb_version1)).append(char(isc_dpb_user_name)).append(char(user.size())).append(user);
    if (engine.failed(isc_attach_database(engine.status, 0, path.constData(), &engine.database, short(dpb.size()),
                                          dpb.constData()),
                      error))
        return -1;
    engine.fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (engine.fd < 0) {
        *error = QStringLiteral("cannot open the database file for syncing");
        return -1;
    }
    if (engine.failed(isc_start_transaction(engine.status, &engine.transaction, 1, &engine.database, 0, nullptr),
                      error) ||
        engine.failed(isc_dsql_allocate_statement(engine.status, &engine.database, &engine.statement), error) ||
        engine.failed(isc_dsql_prepare(engine.status, &engine.transaction, &engine.statement, 0,
                                       R"(INSERT INTO "RRBodyChunk" ("BodyId", "SequenceNo", "ByteOffset", )"
                                       R"("ByteLength", "ChunkSHA256", "Data") VALUES (?, ?, ?, ?, ?, ?))",
                                       SQL_DIALECT_V6, nullptr),
                      error))
        return -1;

    // XSQLDA ends in a variable number of sqlvar entries, so its space is sized for the six
    // placeholders; sqln tells the engine that capacity.
    std::vector<char> sqldaSpace(XSQLDA_LENGTH(6));
    auto* parameters = reinterpret_cast<XSQLDA*>(sqldaSpace.data());
    parameters->version = SQLDA_VERSION1;
    parameters->sqln = 6;
    if (engine.failed(isc_dsql_describe_bind(engine.status, &engine.statement, SQLDA_VERSION1, parameters), error))
        return -1;
    // The statement is bound to the addresses of these variables. Each execute reads their current
    // values, so the loops below only assign to them and never bind again; they must outlive the
    // last execute.
    ISC_INT64 bodyId = 0, sequence = 0, offset = 0, length = chunkBytes;
    // SQL_VARYING data is a two-byte length followed by the text, and sqllen counts the text
    // alone.
    struct
    {
        short size = 64;
        char text[64];
    } sha;
    std::fill(std::begin(sha.text), std::end(sha.text), '0');
    ISC_QUAD blobId;
    short notNull = 0;
    void* values[] = {&bodyId, &sequence, &offset, &length, &sha, &blobId};
    const short types[] = {SQL_INT64, SQL_INT64, SQL_INT64, SQL_INT64, SQL_VARYING, SQL_BLOB};
    for (int i = 0; i < 6; ++i) {
        parameters->sqlvar[i].sqldata = static_cast<char*>(values[i]);
        // The added 1 marks the type as nullable, which makes the engine read sqlind; the shared
        // indicator stays 0, meaning a value is present.
        parameters->sqlvar[i].sqltype = short(types[i] + 1);
        parameters->sqlvar[i].sqlind = &notNull;
    }
    parameters->sqlvar[4].sqllen = 64;

    QElapsedTimer timer;
    timer.start();
    qint64 chunks = 0;
    for (int b = 0; b < bodyCount; ++b) {
        const QByteArray row =
            QStringLiteral(R"(INSERT INTO "RRBody" ("ID", "CaptureId", "Direction", "RedirectIndex", "Attempt", )"
                           R"("State", "CapturedSize", "NextSequence", "CreatedUtc", "UpdatedUtc") VALUES )"
                           R"((%1, 'floor-%1', 1, 0, 0, 'open', 0, 0, 0, 0))")
                .arg(1000000 + b)
                .toLatin1();
        // The body row is committed before its chunks, and this commit also takes in chunks left
        // over from the body before.
        if (engine.failed(isc_dsql_execute_immediate(engine.status, &engine.database, &engine.transaction, 0,
                                                     row.constData(), SQL_DIALECT_V6, nullptr),
                          error) ||
            !engine.commitAndSync(error))
            return -1;
        bodyId = 1000000 + b;
        // These loop variables are themselves bound parameters. A 16 MiB body in 64 KiB chunks
        // gives sequence 0 to 255.
        for (sequence = 0, offset = 0; offset < body.size(); offset += chunkBytes, ++sequence) {
            isc_blob_handle blob = 0;
            if (engine.failed(
                    isc_create_blob2(engine.status, &engine.database, &engine.transaction, &blob, &blobId, 0, nullptr),
                    error))
                return -1;
            // A segment's length is an unsigned short, so 64 KiB cannot go in one call and takes
            // two segments. Full segments are read each time: chunkBytes must be a multiple of
            // 32768, and the body a multiple of chunkBytes.
            for (qint64 put = 0; put < chunkBytes; put += 32768) {
                if (engine.failed(isc_put_segment(engine.status, &blob, 32768, body.constData() + offset + put), error))
                    return -1;
            }
            // The blob must be closed before the insert stores the id that isc_create_blob2 left
            // in blobId.
            if (engine.failed(isc_close_blob(engine.status, &blob), error) ||
                engine.failed(
                    isc_dsql_execute(engine.status, &engine.transaction, &engine.statement, SQLDA_VERSION1, parameters),
                    error))
                return -1;
            // The count runs on across bodies: with batches of 100 and 256 chunks per body, the
            // third batch commit falls at the second body's 44th chunk.
            if (++chunks % chunksPerBatch == 0 && !engine.commitAndSync(error))
                return -1;
        }
    }
    if (engine.failed(isc_commit_transaction(engine.status, &engine.transaction), error))
        return -1;
    // With the handle at 0 the destructor has no transaction to roll back.
    engine.transaction = 0;
    if (::fdatasync(engine.fd) != 0) {
        *error = QStringLiteral("fdatasync failed");
        return -1;
    }
    return timer.elapsed() / 1000.0;
}
