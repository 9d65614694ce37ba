// The databases of a case package from another machine, as the import checks
// them before anything of the package reaches the user folder. The input is
// cut at semicolons into rows; a row's first byte picks its table ('C' the
// case database's Cases, 'A' an acquisition's AcquisitionMeta, anything else
// its Evidence) and the rest is the id. A database passes only when it holds
// the package's own case alone, and evidence ids in their exact form or the
// acquisition's own id (its logs, the HAR and the timelines, are recorded
// under it).

#include "fuzz/FuzzTarget.h"

#include "manager/cases/CaseImportChecks.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

struct CaseImportDatabasesFixture
{
    QTemporaryDir folder{Fuzz::scratchTemplate(QStringLiteral("import-db"))};
    QString path;
    bool ready = false;

    CaseImportDatabasesFixture()
    {
        if (!folder.isValid())
            return;
        path = folder.filePath(QStringLiteral("A-20240101-100000000UTC-DB.sqlite"));
        QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzz-import"));
        writer.setDatabaseName(path);
        QSqlQuery query(writer);
        ready = writer.open() && query.exec(QStringLiteral("PRAGMA synchronous = OFF")) &&
                query.exec(QStringLiteral("CREATE TABLE Cases (Case_ID TEXT)")) &&
                query.exec(QStringLiteral("CREATE TABLE AcquisitionMeta (AcquisitionID TEXT)")) &&
                query.exec(QStringLiteral("CREATE TABLE Evidence (Evidence_ID TEXT)"));
    }
};

} // namespace

QUORVEX_FUZZ_TARGET(fuzzCaseImportDatabases)
{
    Fuzz::ensureApplication();
    Fuzz::quietLog();
    static CaseImportDatabasesFixture fixture;
    if (!fixture.ready)
        std::abort();
    {
        QSqlQuery query(QSqlDatabase::database(QStringLiteral("fuzz-import")));
        for (const char* table : {"Cases", "AcquisitionMeta", "Evidence"})
            if (!query.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))))
                std::abort();
        const QList<QByteArray> rows = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split(';');
        for (qsizetype row = 0; row < rows.size() && row < 16; ++row) {
            const QByteArray& line = rows.at(row);
            if (line.isEmpty())
                continue;
            const QString statement = line.at(0) == 'C'   ? QStringLiteral("INSERT INTO Cases VALUES (?)")
                                      : line.at(0) == 'A' ? QStringLiteral("INSERT INTO AcquisitionMeta VALUES (?)")
                                                          : QStringLiteral("INSERT INTO Evidence VALUES (?)");
            if (!query.prepare(statement))
                std::abort();
            query.bindValue(0, QString::fromUtf8(line.mid(1)));
            if (!query.exec())
                std::abort();
        }
    }

    QString why;
    if (CaseImportChecks::caseDatabaseOwnOnly(fixture.path, QStringLiteral("C-1"), &why)) {
        QSqlQuery cases(QSqlDatabase::database(QStringLiteral("fuzz-import")));
        FUZZ_CHECK(cases.exec(QStringLiteral("SELECT Case_ID FROM Cases")) && cases.next() &&
                       cases.value(0).toString() == QLatin1String("C-1") && !cases.next(),
                   "a case database of other cases accepted");
    }
    if (!CaseImportChecks::acquisitionDatabaseOwnOnly(fixture.path, QStringLiteral("A-20240101-100000000UTC"), &why))
        return 0;
    static const QRegularExpression evidenceId(QStringLiteral("\\AE-[0-9]{8}-[0-9]{9}UTC\\z"));
    QSqlQuery evidence(QSqlDatabase::database(QStringLiteral("fuzz-import")));
    FUZZ_CHECK(evidence.exec(QStringLiteral("SELECT Evidence_ID FROM Evidence")), "the evidence rows unreadable");
    while (evidence.next()) {
        const QString id = evidence.value(0).toString();
        FUZZ_CHECK(id == QLatin1String("A-20240101-100000000UTC") || evidenceId.match(id).hasMatch(),
                   "an evidence id off its form accepted");
    }
    QSqlQuery acquisitions(QSqlDatabase::database(QStringLiteral("fuzz-import")));
    FUZZ_CHECK(acquisitions.exec(QStringLiteral("SELECT AcquisitionID FROM AcquisitionMeta")),
               "the acquisition rows unreadable");
    while (acquisitions.next())
        FUZZ_CHECK(acquisitions.value(0).toString() == QLatin1String("A-20240101-100000000UTC"),
                   "a record of another acquisition accepted");
    return 0;
}
