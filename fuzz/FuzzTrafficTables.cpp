// The review side's read-back of a reviewed acquisition's traffic file: the
// exchange rows of "RequestResponse" and the body store's bodies, chunks and
// links, which come from another machine's acquisition. The input is cut at
// line feeds into rows and each row at tabs; the row's first byte picks its
// table ('R' an exchange, 'B' a body, 'C' a chunk, 'L' a link; see `trafficTables`).
// A field of the single byte 0x7f is NULL; a chunk digest of "=" is the real
// digest of its data, so that reads get past the chunk check. Whatever the
// rows hold, every read answers, never hands out more than it was asked for,
// and a body read whole equals its preview and its exported file.

#include "fuzz/FuzzTarget.h"

#include "core/firebird/FirebirdEmbedded.h"
#include "core/records/RequestResponse.h"
#include "core/traffic/TableRequestResponse.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <array>
#include <memory>

namespace {

using Store = RequestResponseBodyStore;

// Column kinds: 'i' integer, 't' text, 'b' bytes.
struct TrafficTable
{
    char tag;
    const char* name;
    std::array<const char*, 21> columns;
    const char* kinds;
};

const std::array<TrafficTable, 4> trafficTables{{
    {'R',
     "RequestResponse",
     {"ID",
      "TimeStamp_UTC",
      "Request_Id",
      "Request_Raw_Headers",
      "Request_Resource_Type_id",
      "Request_Navigation_Type_id",
      "Request_Request_Method",
      "Request_Url",
      "Request_First_Party_Url",
      "Request_Initiator",
      "Response_Raw_Headers",
      "Response_Mime_Type",
      "Response_Remote_Endpoint",
      "Response_Data",
      "Response_Data_Length",
      "Request_Data",
      "Request_Data_Length",
      "Request_Time",
      "Response_Time",
      "Capture_Id",
      "Redirect_Index"},
     "iiitiitttttttbibiiiti"},
    {'B',
     "RRBody",
     {"ID", "CaptureId", "Direction", "RedirectIndex", "Attempt", "Delivery", "State", "ExpectedSize", "CapturedSize",
      "NextSequence", "SHA256", "ErrorText", "CreatedUtc", "UpdatedUtc", "CompletedUtc"},
     "itiiittiiittiii"},
    {'C', "RRBodyChunk", {"BodyId", "SequenceNo", "ByteOffset", "ByteLength", "ChunkSHA256", "Data"}, "iiiitb"},
    {'L', "RRBodyLink", {"RequestResponseId", "Direction", "BodyId"}, "iii"},
}};

struct TrafficTablesFixture
{
    QTemporaryDir folder{Fuzz::scratchTemplate(QStringLiteral("traffic"))};
    QSqlDatabase writer;
    std::unique_ptr<TableRequestResponse> table;
    bool ready = false;

    TrafficTablesFixture()
    {
        if (!folder.isValid())
            return;
        qputenv(FirebirdEmbedded::SeedVariable, QByteArrayLiteral(QUORVEX_FUZZ_TRAFFIC_SEED));
        QSqlDatabase acquisition = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzz-rr"));
        acquisition.setDatabaseName(folder.filePath(QStringLiteral("T-1-DB.sqlite")));
        if (!acquisition.open())
            return;
        // The acquisition makes the file and its schema; the review reads it.
        {
            int mode = 2;
            TableRequestResponse live(acquisition, mode);
            if (!live.hasBodyStore())
                return;
            live.stop();
        }
        int mode = 1;
        table = std::make_unique<TableRequestResponse>(acquisition, mode);
        writer = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("fuzz-rr-writer"));
        writer.setDatabaseName(folder.filePath(QStringLiteral("T-1-DB.FDB")));
        writer.setUserName(FirebirdEmbedded::user());
        writer.setPassword(FirebirdEmbedded::password());
        ready = table->hasBodyStore() && writer.open();
    }

    // Runs before the engine's own exit handlers, which were set at the first
    // connection: no Firebird connection may outlive them.
    ~TrafficTablesFixture()
    {
        table.reset();
        writer.close();
        writer = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("fuzz-rr-writer"));
    }
};

} // namespace

#ifdef QUORVEX_LIBFUZZER
// LeakSanitizer cannot walk the embedded engine's threads (its tracer faults),
// and the engine keeps its caches for the process's life: the address and
// undefined-behaviour checks stay, the leak check is off for this target.
extern "C" int __lsan_is_turned_off()
{
    return 1;
}
#endif

namespace {

QVariant fieldValue(char kind, const QByteArray& field)
{
    if (field == "\x7f")
        return QVariant();
    if (kind == 'b')
        return field;
    if (kind == 'i') {
        bool number = false;
        const qlonglong value = field.toLongLong(&number);
        if (number)
            return value;
    }
    return QString::fromUtf8(field);
}

void insertRows(QSqlDatabase& writer, const uint8_t* data, size_t size)
{
    for (const Fuzz::TaggedRow& row : Fuzz::taggedRows(data, size, 24)) {
        const TrafficTable* table = Fuzz::tableOf(trafficTables, row.tag);
        if (!table)
            continue;
        const QList<QByteArray>& fields = row.fields;
        QStringList names;
        QStringList marks;
        const int count = int(qstrlen(table->kinds));
        for (int column = 0; column < count; ++column) {
            names.append(QLatin1Char('"') + QLatin1String(table->columns.at(column)) + QLatin1Char('"'));
            marks.append(QStringLiteral("?"));
        }
        QSqlQuery query(writer);
        if (!query.prepare(
                QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                    .arg(QLatin1String(table->name), names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))))
            std::abort();
        for (int column = 0; column < count; ++column) {
            QByteArray field = fields.value(column);
            if (table->tag == 'C' && column == 4 && field == "=")
                field = QCryptographicHash::hash(fields.value(5), QCryptographicHash::Sha256).toHex();
            query.bindValue(column, fieldValue(table->kinds[column], field));
        }
        // A row the schema refuses is left out.
        (void)query.exec();
    }
}

// A read that answers with bytes never answers more than it was asked for.
void checkPreview(const Store::PreviewResult& preview, qint64 limit)
{
    if (!preview.result.ok())
        return;
    FUZZ_CHECK(limit < 0 || preview.data.size() <= limit, "a preview longer than its limit");
}

} // namespace

QUORVEX_FUZZ_TARGET(fuzzTrafficTables)
{
    Fuzz::ensureApplication();
    Fuzz::quietLog();
    static TrafficTablesFixture fixture;
    if (!fixture.ready)
        std::abort();
    // The rows are in place, and the writer holds no transaction, before any read.
    if (!fixture.writer.transaction())
        std::abort();
    {
        QSqlQuery clear(fixture.writer);
        for (const char* name : {"RRBodyLink", "RRBodyChunk", "RRBody", "RequestResponse"})
            if (!clear.exec(QStringLiteral("DELETE FROM \"%1\"").arg(QLatin1String(name))))
                std::abort();
    }
    insertRows(fixture.writer, data, size);
    if (!fixture.writer.commit())
        std::abort();

    TableRequestResponse& table = *fixture.table;
    QList<QObject*> records;
    table.loadQuorvex(nullptr, records);
    QTemporaryDir exports(fixture.folder.filePath(QStringLiteral("export-XXXXXX")));
    if (!exports.isValid())
        std::abort();
    for (QObject* object : std::as_const(records)) {
        auto* record = qobject_cast<RequestResponse*>(object);
        FUZZ_CHECK(record, "a row that is no exchange");
        for (const Store::Direction direction : {Store::Direction::Request, Store::Direction::Response}) {
            for (const qint64 limit : {qint64(0), qint64(5), qint64(-1)})
                checkPreview(table.previewLinkedRequestResponseBody(record->storedRowId, direction, limit), limit);
            QByteArray streamed;
            qint64 expectedOffset = 0;
            const Store::Result whole = table.streamLinkedRequestResponseBody(
                record->storedRowId, direction, [&](qint64, qint64 offset, QByteArrayView bytes) {
                    FUZZ_CHECK(offset == expectedOffset, "a chunk handed out of place");
                    expectedOffset += bytes.size();
                    streamed.append(bytes);
                    return true;
                });
            const QString path = exports.filePath(QStringLiteral("body-%1").arg(int(direction)));
            const Store::Result exported = table.exportLinkedRequestResponseBody(record->storedRowId, direction, path);
            if (whole.ok() && exported.ok()) {
                QFile file(path);
                FUZZ_CHECK(file.open(QIODevice::ReadOnly) && file.readAll() == streamed,
                           "an exported body that differs from the streamed one");
            }
            const Store::PreviewResult all = table.previewLinkedRequestResponseBody(record->storedRowId, direction, -1);
            if (whole.ok() && all.result.ok() && !all.truncated)
                FUZZ_CHECK(all.data == streamed, "a preview that differs from the streamed body");
        }
        const QByteArray body = table.getResponseData(fixture.writer, record);
        (void)body;
        table.loadResponseData(fixture.writer, record);
        (void)table.getDataFile(record, exports.path());
    }
    for (const QString& entry : Fuzz::entriesBelow(exports.path()))
        FUZZ_CHECK(QFileInfo(entry).isFile() && !QFileInfo(entry).isSymLink(), "an export that is not a plain file");
    qDeleteAll(records);
    return 0;
}
