// A sealed acquisition's chain of custody against its package: every file that
// a row names is packed with the row's digest, and every file of an evidence is
// named by a row.

#include "core/integrity/IntegrityCheck.h"

#include "core/db/ScopedReadOnlyDatabase.h"
#include "core/db/TableChainOfCustody.h"
#include "core/records/BlockChain.h"
#include "core/records/FileDigests.h"
#include "core/records/RecordTexts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>

namespace IntegrityCheck::Steps {

namespace {

bool custodyCancelled(const CancelFlag& cancel)
{
    return cancel && cancel->load();
}

// A row's file as a path of the package: the rows keep it relative to the
// acquisition folder with a leading separator.
QString custodyPath(const QString& stored)
{
    QString path = normalized(stored);
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    return path;
}

// The SHA-256 of a packed file, read once per record; empty when it cannot be read.
QString custodyDigest(const QString& location, Record& record)
{
    const QString absolute = QFileInfo(location).absoluteFilePath();
    const auto known = record.digested.constFind(absolute);
    if (known != record.digested.cend())
        return known.value();
    QFile file(location);
    FileDigests::Triple digests;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !FileDigests::digestFile(file, digests))
        return QString();
    const QString sha256 = digests.sha2_256.toLower();
    record.digested.insert(absolute, sha256);
    return sha256;
}

// The row in the log's detail, in no language's words: "#<id> <description>".
QString rowDetail(const CustodyFile& row)
{
    return QStringLiteral("#%1 %2").arg(row.row).arg(row.description);
}

} // namespace

bool chainOfCustodyFiles(const QString& databasePath, QList<CustodyFile>* files, bool* kept)
{
    files->clear();
    *kept = false;
    const QFileInfo file(databasePath);
    if (!file.isFile() || file.isSymLink())
        return false;
    const ScopedReadOnlyDatabase connection(databasePath);
    const TableChainOfCustody table;
    if (!connection.errorText.isEmpty())
        return false;
    const QStringList tables = connection.database.tables();
    if (connection.database.lastError().isValid())
        return false;
    if (!tables.contains(table.TableName))
        return true;
    *kept = true;
    QSqlDatabase database = connection.database;
    QList<TableChainOfCustody::NamedFile> named;
    QString error;
    if (!table.NamedFiles(database, &named, &error))
        return false;
    for (const TableChainOfCustody::NamedFile& row : std::as_const(named)) {
        const QString path = custodyPath(row.relativePath);
        if (!path.isEmpty())
            files->append({row.id, row.description, path, row.sha2_256.trimmed().toLower()});
    }
    return true;
}

void readCustodyRows(const QString& databasePath, Record& record)
{
    QList<CustodyFile> rows;
    bool kept = false;
    if (!chainOfCustodyFiles(databasePath, &rows, &kept))
        return;
    for (const CustodyFile& row : std::as_const(rows)) {
        if (CustodyText::isEvidenceFileRemoval(row.description))
            record.custodyRows.remove(row.path);
        else
            record.custodyRows.insert(row.path, {QString::number(row.row), row.description});
    }
}

void addPackedFolder(PackedFiles& packed, const QString& folder, const QString& prefix, bool evidence,
                     const QString& within)
{
    const QDir root(folder);
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString location = files.next();
        if (QFileInfo(location).isSymLink())
            continue;
        QString relative = normalized(root.relativeFilePath(location));
        if (!within.isEmpty() && relative.startsWith(within + QLatin1Char('/')))
            relative.remove(0, within.size() + 1);
        PackedFile& entry = packed[prefix + relative];
        entry.locations.append(location);
        entry.evidence = entry.evidence || evidence;
    }
}

bool summaryStampArtifact(const QString& evidenceId, const QString& fileName)
{
    const QString summary = evidenceId + summarySuffix;
    if (fileName == evidenceId + BlockChain::RawFileSuffix)
        return true;
    for (const char* suffix : {".tsq", ".tsq_text", ".tsr", ".tsq_validate"})
        if (fileName == summary + QLatin1String(suffix))
            return true;
    return false;
}

void compareChainOfCustody(const QString& databasePath, const PackedFiles& packed, Record& record,
                           const CancelFlag& cancel)
{
    const QFileInfo database(databasePath);
    if (!database.exists() && !database.isSymLink())
        return;
    QList<CustodyFile> rows;
    bool kept = false;
    if (!chainOfCustodyFiles(databasePath, &rows, &kept)) {
        record.add(Status::Incomplete, QStringLiteral("custody-unreadable"), database.fileName());
        return;
    }
    if (!kept)
        return;
    // The record of each file is the last row that names it; a file whose last
    // row is a removal is not expected.
    QMap<QString, CustodyFile> last;
    for (const CustodyFile& row : std::as_const(rows))
        last.insert(row.path, row);
    QSet<QString> named;
    for (auto it = last.cbegin(); it != last.cend() && !custodyCancelled(cancel); ++it) {
        const CustodyFile& row = it.value();
        named.insert(row.path);
        if (CustodyText::isEvidenceFileRemoval(row.description))
            continue;
        const QStringList values{QString::number(row.row), row.description};
        const auto found = packed.constFind(row.path);
        if (found == packed.cend()) {
            record.add(Status::Incomplete, QStringLiteral("custody-file-missing"), row.path, rowDetail(row), values);
            continue;
        }
        // A row without a digest names a file that could not be read then: its
        // presence is all it records.
        if (row.sha256.isEmpty())
            continue;
        for (const QString& location : found.value().locations) {
            if (custodyCancelled(cancel))
                return;
            const QString actual = custodyDigest(location, record);
            if (actual.isEmpty()) {
                record.add(Status::Incomplete, QStringLiteral("read-error"), row.path);
            } else if (actual != row.sha256) {
                const QString name = digestName(Sha2Key);
                record.add(Status::Altered, QStringLiteral("custody-hash-mismatch"), row.path,
                           name + QStringLiteral(": ") + row.sha256 + QStringLiteral(" / ") + actual +
                               QStringLiteral(", ") + rowDetail(row),
                           QStringList{name, row.sha256, actual} + values);
                break;
            }
        }
    }
    for (auto it = packed.cbegin(); it != packed.cend() && !custodyCancelled(cancel); ++it)
        if (it.value().evidence && !named.contains(it.key()))
            record.add(Status::Incomplete, QStringLiteral("unrecorded-evidence-file"), it.key());
}

} // namespace IntegrityCheck::Steps
