// Reading an acquisition's evidence rows back from its database, whose text
// comes from earlier sessions and other programs. The input is cut at line
// feeds into rows, each row at tab characters into Evidence_ID, Type, URL,
// FileName, FilePath and TimeStamp_UTC; both the full lists and the case
// manager's short form are read, with summary documents waiting inside and
// beside the evidence folder.

#include "fuzz/FuzzTarget.h"

#include "core/db/AcquisitionDatabase.h"
#include "core/records/Acquisition.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

struct EvidenceReadFixture
{
    // On memory where the machine has it: every input rewrites the rows.
    QTemporaryDir folder{(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath()) +
                         QStringLiteral("/quorvex-fuzz-evidence-XXXXXX")};
    SessionInfo* session = nullptr;
    QSharedPointer<Storage> storage;
    QString path;
    bool ready = false;

    EvidenceReadFixture()
    {
        if (!folder.isValid())
            return;
        session = new SessionInfo(QStringLiteral("6.4"), QStringLiteral("2026-01-01"));
        session->setCaseId(QStringLiteral("C-1"));
        session->setAcquisitionId(QStringLiteral("A-1"));
        storage.reset(new Storage(session, folder.path(), true));
        const QString root = storage->EvidenceRootDirectory();
        if (!QDir().mkpath(root))
            return;
        path = storage->AcquisitionDbFile();
        AcquisitionDatabase::create(path, QStringLiteral("A-1"), 0, false).reset();
        for (const QString& summary : {root + QStringLiteral("/E-20240101-100000000UTC-summary.json"),
                                       root + QStringLiteral("/../E-20240101-100100000UTC-summary.json"),
                                       folder.filePath(QStringLiteral("E-3-summary.json"))}) {
            QFile file(summary);
            if (!file.open(QIODevice::WriteOnly))
                return;
            file.write("{\"File information\":{\"File Name\":\"x\",\"File Size (in bytes)\":\"12\"}}");
        }
        QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzz-writer"));
        writer.setDatabaseName(path);
        ready = writer.open() && QSqlQuery(writer).exec(QStringLiteral("PRAGMA synchronous = OFF"));
    }
};

} // namespace

QUORVEX_FUZZ_TARGET(fuzzEvidenceRead)
{
    Fuzz::ensureApplication();
    static EvidenceReadFixture fixture;
    if (!fixture.ready)
        std::abort();
    QSqlDatabase writer = QSqlDatabase::database(QStringLiteral("fuzz-writer"));
    QSqlQuery query(writer);
    if (!query.exec(QStringLiteral("DELETE FROM Evidence")))
        std::abort();
    if (!query.prepare(
            QStringLiteral("INSERT INTO Evidence (Evidence_ID, Type, URL, FileName, FilePath, "
                           "TimeStamp_UTC, Case_ID, Acquisition_ID) VALUES (?, ?, ?, ?, ?, ?, 'C-1', 'A-1')")))
        std::abort();
    const QList<QByteArray> rows = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\n');
    for (qsizetype row = 0; row < rows.size() && row < 16; ++row) {
        const QList<QByteArray> fields = rows[row].split('\t');
        for (int column = 0; column < 6; ++column)
            query.bindValue(column, QString::fromUtf8(fields.value(column)));
        if (!query.exec())
            std::abort();
    }
    query.finish();

    auto database = AcquisitionDatabase::create(fixture.path, QStringLiteral("A-1"), 0, true);
    if (!database->isReady())
        std::abort();
    {
        Acquisition acquisition;
        database->GetEvidences(&acquisition, fixture.storage);
    }
    {
        Acquisition acquisition;
        (void)database->TryGetEvidences4Manager(&acquisition, fixture.storage);
    }
    return 0;
}
