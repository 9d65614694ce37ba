// A reviewed acquisition's database beyond its evidence list, whose text comes
// from earlier sessions and other machines: event times, evidence comments and
// the stored digests of evidence files. The input is cut at line feeds into
// rows and each row at tabs; the row's first byte picks its table ('T' an
// event with its time, 'M' an evidence comment: id, comment, anything else an
// evidence file: path, MD5, SHA3-256, SHA2-256, event id).

#include "fuzz/FuzzTarget.h"

#include "core/db/AcquisitionDatabase.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

struct AcquisitionRecordsFixture
{
    QTemporaryDir folder{Fuzz::scratchTemplate(QStringLiteral("acquisition"))};
    QString path;
    bool ready = false;

    AcquisitionRecordsFixture()
    {
        if (!folder.isValid())
            return;
        path = folder.filePath(QStringLiteral("A-1-DB.sqlite"));
        AcquisitionDatabase::create(path, QStringLiteral("A-1"), 0, false).reset();
        QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzz-records"));
        writer.setDatabaseName(path);
        QSqlQuery query(writer);
        ready = writer.open() && query.exec(QStringLiteral("PRAGMA synchronous = OFF")) &&
                query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS EvidenceMeta (Evidence_ID TEXT, Comment TEXT)"));
    }
};

} // namespace

QUORVEX_FUZZ_TARGET(fuzzAcquisitionRecords)
{
    Fuzz::ensureApplication();
    Fuzz::quietLog();
    static AcquisitionRecordsFixture fixture;
    if (!fixture.ready)
        std::abort();
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("fuzz-records")));
    for (const char* table : {"ChainOfCustody", "EvidenceMeta", "Evidence"})
        if (!query.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))))
            std::abort();
    QStringList paths;
    QStringList comments;
    const QList<QByteArray> rows = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\n');
    for (qsizetype row = 0; row < rows.size() && row < 16; ++row) {
        const QByteArray& line = rows.at(row);
        if (line.isEmpty())
            continue;
        const QList<QByteArray> fields = line.mid(1).split('\t');
        const auto field = [&fields](int index) { return QString::fromUtf8(fields.value(index)); };
        const char table = line.at(0);
        const QString statement =
            table == 'T'   ? QStringLiteral("INSERT INTO ChainOfCustody (TimeStamp_UTC) VALUES (?)")
            : table == 'M' ? QStringLiteral("INSERT INTO EvidenceMeta (Evidence_ID, Comment) VALUES (?, ?)")
                           : QStringLiteral("INSERT INTO Evidence (FilePath, MD5, SHA3_256, SHA2_256, Event_ID, "
                                            "Case_ID, Acquisition_ID) VALUES (?, ?, ?, ?, ?, 'C-1', 'A-1')");
        if (!query.prepare(statement))
            std::abort();
        const int columns = table == 'T' ? 1 : table == 'M' ? 2 : 5;
        for (int column = 0; column < columns; ++column)
            query.bindValue(column, field(column));
        // A row the schema refuses is left out.
        if (!query.exec())
            continue;
        if (table == 'M')
            comments.append(field(0));
        else if (table != 'T')
            paths.append(field(0));
    }
    query.finish();

    auto database = AcquisitionDatabase::create(fixture.path, QStringLiteral("A-1"), 0, true);
    if (!database->isReady())
        std::abort();
    (void)database->GetLastEventTimeStamp();
    for (const QString& path : std::as_const(paths))
        (void)database->FindStoredEvidence(path);
    for (const QString& id : std::as_const(comments)) {
        QString comment;
        QString error;
        FUZZ_CHECK(database->TryGetEvidenceComment(id, &comment, &error) && error.isEmpty(),
                   "a stored comment that cannot be read");
    }
    return 0;
}
