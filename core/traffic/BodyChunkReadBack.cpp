/*
 * Reads stored body chunks back over a Firebird connection of its own, through the C API. open()
 * attaches, starts one read-only transaction and prepares one statement, which both read() and the
 * stepwise comparison execute; a comparison still going is therefore ended before either starts.
 * beginComparison() opens the cursor and each compareStep() advances it by one row or one blob
 * segment. An engine error while reading or comparing detaches the connection and drops the
 * Engine, after which open() is needed again.
 */
#include "core/traffic/BodyChunkReadBack.h"

#include <QFile>

#include <ibase.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The column order must match ReadBackColumn, since values are picked by position. The ordering by
// sequence lets a comparison walk the rows and the expected chunks side by side.
const char* const SelectStoredChunks =
    R"(SELECT "SequenceNo", "ByteOffset", "ByteLength", "ChunkSHA256", RDB$RECORD_VERSION, "Data" )"
    R"(FROM "RRBodyChunk" WHERE "BodyId" = ? AND "SequenceNo" >= ? ORDER BY "SequenceNo")";

enum ReadBackColumn : short {
    SequenceColumn,
    OffsetColumn,
    LengthColumn,
    Sha256Column,
    VersionColumn,
    DataColumn,
    ReadBackColumns
};
constexpr short ReadBackParameters = 2;
// The largest segment that one call hands out.
constexpr unsigned short ReadBackSegmentBytes = 65535;

struct FreeReadBackDescriptor
{
    void operator()(XSQLDA* descriptor) const { std::free(descriptor); }
};
using ReadBackDescriptor = std::unique_ptr<XSQLDA, FreeReadBackDescriptor>;

// An XSQLDA ends in an array of variables, so its size depends on their number; sqln tells the
// engine how many fit. The result is null when memory runs out, which open() tests.
ReadBackDescriptor newReadBackDescriptor(short variables)
{
    ReadBackDescriptor descriptor(static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(variables))));
    if (descriptor) {
        descriptor->version = SQLDA_VERSION1;
        descriptor->sqln = variables;
    }
    return descriptor;
}

// The lowest bit of sqltype only marks a nullable column, so it is masked off. A non-zero scale
// would mean a decimal number stored as a scaled integer.
bool isReadBackBigint(const XSQLVAR& variable)
{
    return (variable.sqltype & ~1) == SQL_INT64 && variable.sqlscale == 0;
}

} // namespace

// The handles, buffers and comparison state of one connection. The descriptors hold raw pointers
// into columns, columnNull, parameters and parameterNull, so once open() has bound them the Engine
// must not move and the column buffers must not be resized.
struct BodyChunkReadBack::Engine
{
    ISC_STATUS_ARRAY status = {};
    isc_db_handle database = 0;
    isc_tr_handle transaction = 0;
    isc_stmt_handle statement = 0;
    ReadBackDescriptor output = newReadBackDescriptor(ReadBackColumns);
    ReadBackDescriptor input = newReadBackDescriptor(ReadBackParameters);
    std::vector<std::vector<char>> columns;
    short columnNull[ReadBackColumns] = {};
    ISC_INT64 parameters[ReadBackParameters] = {};
    short parameterNull[ReadBackParameters] = {};
    std::vector<char> segment = std::vector<char>(ReadBackSegmentBytes);
    // The comparison going: the chunks, the next one, the data being
    // compared and how much of it was, and the versions of the rows found equal.
    std::vector<Expected> compared;
    size_t next = 0;
    bool cursorOpen = false;
    isc_blob_handle blob = 0;
    qint64 blobAt = 0;
    qint64 blobVersion = 0;
    std::vector<qint64> versions;

    QString statusText() const
    {
        QString text;
        const ISC_STATUS* vector = status;
        char part[512];
        // fb_interpret moves `vector` on by one message per call and returns 0 at the end; the
        // messages are joined with "; ".
        while (fb_interpret(part, sizeof part, &vector) > 0)
            text += (text.isEmpty() ? QString() : QStringLiteral("; ")) + QString::fromLocal8Bit(part);
        return text.isEmpty() ? QStringLiteral("engine error") : text;
    }

    // A null column reads as -1, which no chunk length equals. The value is copied out because a
    // char buffer gives no typed access to it.
    qint64 bigint(ReadBackColumn column) const
    {
        if (columnNull[column])
            return -1;
        ISC_INT64 value;
        std::memcpy(&value, columns[column].data(), sizeof value);
        return value;
    }
};

BodyChunkReadBack::BodyChunkReadBack() = default;

BodyChunkReadBack::~BodyChunkReadBack()
{
    close();
}

// Replaces an earlier connection. On failure it returns false with the reason in m_errorText and
// everything acquired so far released.
bool BodyChunkReadBack::open(const QString& databasePath, const QString& userName, const QString& password)
{
    close();
    m_errorText.clear();
    engine = std::make_unique<Engine>();
    Engine& e = *engine;
    auto fail = [this](const QString& context) {
        // The status vector lives in the Engine, so its text is taken before close() destroys it.
        m_errorText = QStringLiteral("%1: %2").arg(context, engine->statusText());
        close();
        return false;
    };
    if (!e.output || !e.input) {
        m_errorText = QStringLiteral("out of memory");
        close();
        return false;
    }

    // The parameter block is a version byte followed by a tag, a length byte and the value for
    // each entry: a two-letter user name adds four bytes. The single length byte is why values
    // over 255 bytes are refused.
    QByteArray parameters(1, char(isc_dpb_version1));
    for (const auto& [tag, value] :
         {std::pair{isc_dpb_user_name, userName.toUtf8()}, std::pair{isc_dpb_password, password.toUtf8()}}) {
        if (value.isEmpty())
            continue;
        if (value.size() > 255) {
            m_errorText = QStringLiteral("the database user name or password is too long");
            close();
            return false;
        }
        parameters.append(char(tag)).append(char(value.size())).append(value);
    }
    const QByteArray path = QFile::encodeName(databasePath);
    if (isc_attach_database(e.status, 0, path.constData(), &e.database, short(parameters.size()),
                            parameters.constData()))
        return fail(QStringLiteral("attach the traffic database"));
    // Read committed lets this one transaction serve every later query: each execution sees the
    // chunks committed by then. With record versions, a row that another transaction is changing
    // is read in its last committed form instead of causing a conflict.
    static const char readOnlyReadCommitted[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed,
                                                 isc_tpb_rec_version, isc_tpb_nowait};
    if (isc_start_transaction(e.status, &e.transaction, 1, &e.database, short(sizeof readOnlyReadCommitted),
                              readOnlyReadCommitted))
        return fail(QStringLiteral("start the read-back transaction"));
    if (isc_dsql_allocate_statement(e.status, &e.database, &e.statement) ||
        isc_dsql_prepare(e.status, &e.transaction, &e.statement, 0, SelectStoredChunks, SQL_DIALECT_V6,
                         e.output.get()) ||
        isc_dsql_describe_bind(e.status, &e.statement, SQLDA_VERSION1, e.input.get()))
        return fail(QStringLiteral("prepare the chunk read-back"));

    XSQLDA& output = *e.output;
    XSQLDA& input = *e.input;
    // The buffers and the 8-byte copies in bigint() rely on these types. The column count is
    // tested first, so sqlvar entries are examined only when the expected number was described.
    const bool shaped =
        output.sqld == ReadBackColumns && isReadBackBigint(output.sqlvar[SequenceColumn]) &&
        isReadBackBigint(output.sqlvar[OffsetColumn]) && isReadBackBigint(output.sqlvar[LengthColumn]) &&
        (output.sqlvar[Sha256Column].sqltype & ~1) == SQL_VARYING && isReadBackBigint(output.sqlvar[VersionColumn]) &&
        (output.sqlvar[DataColumn].sqltype & ~1) == SQL_BLOB && input.sqld == ReadBackParameters &&
        isReadBackBigint(input.sqlvar[0]) && isReadBackBigint(input.sqlvar[1]);
    if (!shaped) {
        m_errorText = QStringLiteral("the chunk table does not have the columns it is read back with");
        close();
        return false;
    }
    e.columns.resize(ReadBackColumns);
    for (short i = 0; i < ReadBackColumns; ++i) {
        XSQLVAR& variable = output.sqlvar[i];
        const bool varying = (variable.sqltype & ~1) == SQL_VARYING;
        // A VARCHAR arrives with a two-byte length in front of its characters, which sqllen leaves
        // out: a sqllen of 64 needs 66 bytes.
        e.columns[i].assign(size_t(variable.sqllen) + (varying ? sizeof(short) : 0), 0);
        variable.sqldata = e.columns[i].data();
        variable.sqlind = &e.columnNull[i];
    }
    for (short i = 0; i < ReadBackParameters; ++i) {
        input.sqlvar[i].sqldata = reinterpret_cast<char*>(&e.parameters[i]);
        input.sqlvar[i].sqlind = &e.parameterNull[i];
    }
    return true;
}

// Visits the rows from `fromSequence` on in sequence order, passing only sequence and record
// version; chunk data is not opened. A visitor that returns false ends the visit early, which
// still counts as success.
bool BodyChunkReadBack::read(qint64 bodyId, qint64 fromSequence, const Visitor& visitor)
{
    if (!engine || failed()) {
        if (m_errorText.isEmpty())
            m_errorText = QStringLiteral("the read-back connection is closed");
        return false;
    }
    endComparison();
    // Ending a comparison closes its cursor, and a failure there drops the Engine.
    if (!engine)
        return false;
    Engine& e = *engine;
    QString failure;

    e.parameters[0] = bodyId;
    e.parameters[1] = fromSequence;
    if (isc_dsql_execute(e.status, &e.transaction, &e.statement, SQLDA_VERSION1, e.input.get())) {
        failure = QStringLiteral("read back the chunks of body %1: %2").arg(bodyId).arg(e.statusText());
    } else {
        for (;;) {
            const ISC_STATUS fetched = isc_dsql_fetch(e.status, &e.statement, SQLDA_VERSION1, e.output.get());
            // A fetch returns 100 when no row is left; other non-zero codes are errors.
            if (fetched == 100)
                break;
            if (fetched != 0) {
                failure = QStringLiteral("fetch the chunks of body %1: %2").arg(bodyId).arg(e.statusText());
                break;
            }
            Row row;
            row.sequence = e.bigint(SequenceColumn);
            row.recordVersion = e.bigint(VersionColumn);
            if (!visitor(row))
                break;
        }
        // The cursor must be closed, also after an early stop, before the statement can be
        // executed again. After a failure this is skipped, as failedWith() detaches anyway.
        if (failure.isEmpty() && isc_dsql_free_statement(e.status, &e.statement, DSQL_close))
            failure = QStringLiteral("close the chunk read-back: %1").arg(e.statusText());
    }
    if (failure.isEmpty())
        return true;
    failedWith(failure);
    return false;
}

// The reference points into the Engine: the next beginComparison() clears the list, and a dropped
// Engine takes it along. Rows found equal before a difference stay listed.
const std::vector<qint64>& BodyChunkReadBack::versions() const
{
    static const std::vector<qint64> none;
    return engine ? engine->versions : none;
}

BodyChunkReadBack::Comparison BodyChunkReadBack::beginComparison(qint64 bodyId, std::vector<Expected> expected)
{
    if (!engine || failed()) {
        if (m_errorText.isEmpty())
            m_errorText = QStringLiteral("the read-back connection is closed");
        return Comparison::Failed;
    }
    endComparison();
    Engine& e = *engine;
    e.compared = std::move(expected);
    e.next = 0;
    e.versions.clear();
    // Nothing expected is equal without a query, and front() below needs at least one chunk.
    if (e.compared.empty())
        return Comparison::Equal;
    e.parameters[0] = bodyId;
    e.parameters[1] = e.compared.front().sequence;
    if (isc_dsql_execute(e.status, &e.transaction, &e.statement, SQLDA_VERSION1, e.input.get()))
        return failedWith(QStringLiteral("read back the chunks of body %1: %2").arg(bodyId).arg(e.statusText()));
    e.cursorOpen = true;
    return Comparison::Going;
}

// Does one small piece of work per call, so the caller can do other things in between. A chunk
// stored in segments of 65535 and 1 bytes takes four calls: one for its row, two for data and one
// for the end of the blob. The caller goes on while the answer is Going.
BodyChunkReadBack::Comparison BodyChunkReadBack::compareStep()
{
    if (!engine || !engine->cursorOpen)
        return failed() ? Comparison::Failed : Comparison::Different;
    Engine& e = *engine;
    const Expected& chunk = e.compared[e.next];
    if (!e.blob) {
        const ISC_STATUS fetched = isc_dsql_fetch(e.status, &e.statement, SQLDA_VERSION1, e.output.get());
        if (fetched != 0 && fetched != 100)
            return failedWith(QStringLiteral("fetch stored chunks: %1").arg(e.statusText()));
        // The cheap columns are compared before the blob is opened. A missing row shows up as a
        // wrong sequence: with 5 and 6 expected but 5 and 7 stored, the second fetch gives 7. Rows
        // after the last expected chunk are not looked at.
        if (fetched == 100 || e.columnNull[SequenceColumn] || e.columnNull[Sha256Column] || e.columnNull[DataColumn] ||
            e.bigint(SequenceColumn) != chunk.sequence || e.bigint(OffsetColumn) != chunk.offset ||
            e.bigint(LengthColumn) != chunk.bytes.size()) {
            endComparison();
            return Comparison::Different;
        }
        short length;
        const char* varying = e.columns[Sha256Column].data();
        std::memcpy(&length, varying, sizeof length);
        // Stored and expected digest texts are compared as they are; no digest is computed from
        // the data here.
        if (QByteArrayView(varying + sizeof length, length) != chunk.sha256) {
            endComparison();
            return Comparison::Different;
        }
        ISC_QUAD id;
        // The column buffer of a blob holds its id, not its content.
        std::memcpy(&id, e.columns[DataColumn].data(), sizeof id);
        if (isc_open_blob2(e.status, &e.database, &e.transaction, &e.blob, &id, 0, nullptr)) {
            // A non-zero handle means that a chunk is partly compared, so it must be zero when
            // none is open.
            e.blob = 0;
            return failedWith(QStringLiteral("open a stored chunk: %1").arg(e.statusText()));
        }
        e.blobAt = 0;
        e.blobVersion = e.bigint(VersionColumn);
        return Comparison::Going;
    }
    unsigned short got = 0;
    const ISC_STATUS code = isc_get_segment(e.status, &e.blob, &got, ReadBackSegmentBytes, e.segment.data());
    // isc_segment means that the segment was longer than the buffer; the bytes handed out are
    // valid and the next call gives the rest.
    if (code != 0 && code != isc_segment && code != isc_segstr_eof)
        return failedWith(QStringLiteral("read a stored chunk: %1").arg(e.statusText()));
    if (code == isc_segstr_eof) {
        if (isc_close_blob(e.status, &e.blob))
            return failedWith(QStringLiteral("close a stored chunk: %1").arg(e.statusText()));
        e.blob = 0;
        // All bytes so far matched, but a stored chunk that ends early is still different.
        if (e.blobAt != chunk.bytes.size()) {
            endComparison();
            return Comparison::Different;
        }
        e.versions.push_back(e.blobVersion);
        if (++e.next < e.compared.size())
            return Comparison::Going;
        endComparison();
        return Comparison::Equal;
    }
    // The length is tested first, so memcmp stays within the expected bytes: with 60 of 100 bytes
    // matched, a segment of 50 exceeds the remaining 40 and differs.
    if (got > chunk.bytes.size() - e.blobAt ||
        std::memcmp(e.segment.data(), chunk.bytes.constData() + e.blobAt, got) != 0) {
        endComparison();
        return Comparison::Different;
    }
    e.blobAt += got;
    return Comparison::Going;
}

// Can be called at any time, also with nothing open. The versions collected are kept for
// versions().
void BodyChunkReadBack::endComparison()
{
    if (!engine)
        return;
    Engine& e = *engine;
    ISC_STATUS_ARRAY status = {};
    if (e.blob)
        isc_close_blob(status, &e.blob);
    e.blob = 0;
    // The chunks compared are not held beyond their comparison.
    e.compared.clear();
    if (e.cursorOpen && isc_dsql_free_statement(e.status, &e.statement, DSQL_close))
        failedWith(QStringLiteral("close the chunk read-back: %1").arg(e.statusText()));
    // failedWith() may just have destroyed the Engine, so `e` cannot be used here and the pointer
    // is tested again.
    if (engine)
        engine->cursorOpen = false;
}

// Destroys the Engine, so references into it are dead once this returns; callers build the message
// from its status first. It returns Failed so that a caller can pass the answer straight on.
BodyChunkReadBack::Comparison BodyChunkReadBack::failedWith(const QString& failure)
{
    // Nothing more runs on a connection the engine failed on: it is only detached.
    m_errorText = failure;
    if (engine) {
        ISC_STATUS_ARRAY detaching = {};
        isc_detach_database(detaching, &engine->database);
        engine.reset();
    }
    return Comparison::Failed;
}

// Releases the statement, then the transaction, then the attachment they depend on. Errors are
// ignored, and m_errorText is left as it was unless closing an open cursor fails.
void BodyChunkReadBack::close()
{
    endComparison();
    if (!engine)
        return;
    Engine& e = *engine;
    ISC_STATUS_ARRAY status = {};
    if (e.statement)
        isc_dsql_free_statement(status, &e.statement, DSQL_drop);
    // Read only: its end writes nothing.
    if (e.transaction)
        isc_commit_transaction(status, &e.transaction);
    if (e.database)
        isc_detach_database(status, &e.database);
    engine.reset();
}
