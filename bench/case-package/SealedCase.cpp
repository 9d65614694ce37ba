/*
 * Builds a case folder of sealed acquisitions from generated data. The case database comes first,
 * then the captures go to the scratch folder, and each is packed with a small summary into its own
 * ZIP. Each acquisition's packages and database are then packed into its archive, after which the
 * report and the summary drawn from both files are written. Captures are dealt out by index modulo
 * the number of acquisitions, so at least one acquisition is needed. The first failure ends the
 * run and leaves what was already written in place.
 */
#include "bench/case-package/SealedCase.h"

#include "bench/support/MixedFiles.h"
#include "core/archive/Bit7zWrapper.h"
#include "core/records/FileInfo.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

// Creates missing parent folders and replaces an existing file. A short write counts as failure.
bool sealedWrite(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QString sealedEvidenceId(int index)
{
    // The index is padded to nine digits: 7 gives E-20260101-000000007UTC.
    return QStringLiteral("E-20260101-%1UTC").arg(index, 9, 10, QLatin1Char('0'));
}

// The case's own database with its one row, as closure and import update it.
bool sealedCaseDatabase(const QString& path, const QString& caseId, QString* error)
{
    // Qt keeps connections by name across the process, and adding one under a used name replaces
    // the earlier one; the UUID keeps each call apart.
    const QString connection = QStringLiteral("bench-case-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool ok = false;
    {
        // The inner scope ends the lives of the query and the database object before
        // removeDatabase, which needs the connection to be out of use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        QSqlQuery query(db);
        // The table must not exist yet, since a plain CREATE TABLE fails on a second run over the
        // same file.
        ok = db.open() &&
             query.exec(QStringLiteral("CREATE TABLE Cases (ID INTEGER PRIMARY KEY, Case_ID text UNIQUE, "
                                       "CreationDate INTEGER, ClosureDate INTEGER, Status text)")) &&
             query.prepare(QStringLiteral("INSERT INTO Cases (Case_ID, CreationDate, ClosureDate, Status) "
                                          "VALUES (?, 1767254400000, 0, 'Open')"));
        if (ok) {
            query.addBindValue(caseId);
            ok = query.exec();
        }
        // A failed open is recorded on the connection and a failed statement on the query, so both
        // texts are joined.
        if (!ok)
            *error = QStringLiteral("case database: ") + query.lastError().text() + db.lastError().text();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

// The acquisition's summary as its sealing writes it: what it records of its
// archive and of its report, which the closure compares with them.
bool sealedSummary(const QString& base)
{
    // Both files have to be complete on disk by now, because their records are taken from them
    // here.
    const FileInfo archive(QFileInfo(base + QStringLiteral("-archive.zip")), nullptr);
    const FileInfo report(QFileInfo(base + QStringLiteral("-report.pdf")), nullptr);
    return sealedWrite(
        base + QStringLiteral("-summary.json"),
        QJsonDocument(QJsonObject{{QStringLiteral("File information"), FileInfo::createFileInfo(&archive, {})},
                                  {QStringLiteral("Report information"), FileInfo::createFileInfo(&report, {})}})
            .toJson());
}

} // namespace

bool SealedCase::write(QString* error) const
{
    const int acquisitions = int(acquisitionIds.size());
    const auto scratchOf = [this](int acquisition) {
        return scratchFolder + QLatin1Char('/') + acquisitionIds.at(acquisition);
    };
    QStringList captureFiles;
    if (!QDir().mkpath(caseFolder) ||
        !sealedCaseDatabase(caseFolder + QLatin1Char('/') + caseId + QStringLiteral("-DB.sqlite"), caseId, error))
        return false;
    // With three acquisitions, index 4 goes to the second one (4 % 3 = 1), as capture-4.bin in the
    // folder of E-20260101-000000004UTC. The paths collected in captureFiles are looked up by the
    // same index below.
    if (!writeMixedFiles(
            captures, captureBytes, 36,
            [&](int index) {
                return scratchOf(index % acquisitions) + QStringLiteral("/capture/") + sealedEvidenceId(index) +
                       QStringLiteral("/capture-%1.bin").arg(index);
            },
            &captureFiles)) {
        *error = QStringLiteral("captures not written in ") + scratchFolder;
        return false;
    }

    Bit7zWrapper packer;
    // One sealed package per capture in the acquisition's Evidences folder, its
    // summary kept beside it in the acquisition folder.
    for (int index = 0; index < captures; ++index) {
        const QString acquisition = acquisitionIds.at(index % acquisitions);
        const QString evidence = sealedEvidenceId(index);
        const QString capture = captureFiles.at(index);
        const QString summary =
            QFileInfo(capture).path() + QLatin1Char('/') + evidence + QStringLiteral("-summary.json");
        const QByteArray summaryBytes = "{\"Evidence\": \"" + evidence.toUtf8() + "\"}";
        const QString package =
            scratchOf(index % acquisitions) + QStringLiteral("/archive/Evidences/") + evidence + QStringLiteral(".zip");
        const QString kept = caseFolder + QLatin1Char('/') + acquisition + QStringLiteral("/Evidences/") + evidence +
                             QLatin1Char('/') + evidence + QStringLiteral("-summary.json");
        // The same summary bytes go into the package and the case folder, so the two copies agree.
        // The package's folder is made before packing.
        if (!sealedWrite(summary, summaryBytes) || !sealedWrite(kept, summaryBytes) ||
            !QDir().mkpath(QFileInfo(package).path()) ||
            !packer.compressFiles(package, {capture, summary}, QString(), {})) {
            *error = QStringLiteral("evidence package not made: ") + package;
            return false;
        }
        // The package now holds both files, so dropping them keeps the scratch folder from
        // carrying every capture twice.
        QFile::remove(capture);
        QFile::remove(summary);
    }

    for (int acquisition = 0; acquisition < acquisitions; ++acquisition) {
        const QString id = acquisitionIds.at(acquisition);
        const QString base = caseFolder + QLatin1Char('/') + id;
        // 64 KiB of one letter, a different one for each acquisition: 'a' for the first, 'b' for
        // the second.
        const QByteArray database(65536, char('a' + acquisition));
        const QString archiveFolder = scratchOf(acquisition) + QStringLiteral("/archive");
        // The order matters: the database must be in the archive folder before that folder is
        // packed, and the archive and report must exist before sealedSummary describes them.
        if (!sealedWrite(archiveFolder + QLatin1Char('/') + id + QStringLiteral("-DB.sqlite"), database) ||
            !sealedWrite(base + QLatin1Char('/') + id + QStringLiteral("-DB.sqlite"), database) ||
            !packer.compressDirectory(archiveFolder, base + QStringLiteral("-archive.zip"), QString(), {}) ||
            !sealedWrite(base + QStringLiteral("-report.pdf"),
                         "%PDF-1.4 acquisition report\n" + QByteArray(20000, ' ')) ||
            !sealedSummary(base) ||
            !sealedWrite(base + QStringLiteral("-summary-json-timestamp.json"), "{\"receipt\": 1}")) {
            *error = QStringLiteral("acquisition not sealed: ") + id;
            return false;
        }
        QDir(scratchOf(acquisition)).removeRecursively();
    }
    return true;
}
