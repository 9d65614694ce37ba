#include "tests/support/SealedRecords.h"

#include "core/archive/ArchiveRecoveryReport.h"
#include "core/integrity/IntegrityCheck.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/sealing/AcquisitionArchive.h"
#include "core/sealing/AcquisitionHashList.h"
#include "core/sealing/ArchiveValidation.h"
#include "tests/support/SqliteProgram.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>

namespace SealedRecords {

namespace {

QString sha256Of(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? QString::fromLatin1(hash.result().toHex())
                                                                 : QString();
}

bool unzip(const QString& archive, const QString& folder)
{
    int code = -1;
    TestSupport::runMerged(QStringLiteral("7zz"),
                           {QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-o") + folder, archive}, &code);
    return code == 0;
}

// Every file below the folder by its path relative to it.
QHash<QString, QString> filesBelow(const QString& folder)
{
    QHash<QString, QString> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), path);
    }
    return files;
}

// The file names that an evidence's hash list lists, without their evidence's folder.
QSet<QString> listedNames(const QString& list, const QString& evidenceId)
{
    QSet<QString> names;
    const QList<QByteArray> lines = TestSupport::readBytes(list).split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString name = QString::fromUtf8(lines.at(i)).section(QLatin1Char('\t'), 0, 0);
        if (!name.isEmpty())
            names.insert(name.startsWith(evidenceId + QLatin1Char('/')) ? name.mid(evidenceId.size() + 1) : name);
    }
    return names;
}

} // namespace

QString seal(const QString& acquisitionFolder, const QString& email, QString* error)
{
    const QFileInfo folder(QDir::cleanPath(QFileInfo(acquisitionFolder).absoluteFilePath()));
    const QFileInfo caseFolder(folder.path());
    SessionInfo session{QString(), QString()};
    session.setUserEmail(email);
    session.setCaseId(caseFolder.fileName());
    session.setAcquisitionId(folder.fileName());
    const Storage storage(&session, QFileInfo(caseFolder.path()).path(), false);
    if (QDir::cleanPath(storage.AcquisitionDirecotry()) != folder.filePath()) {
        *error = QStringLiteral("%1 is no acquisition folder of %2").arg(folder.filePath(), email);
        return QString();
    }
    // As the case manager packs an ended acquisition.
    ArchiveRecoveryReport report;
    report.root = folder.filePath();
    ArchiveValidationToken token;
    if (!AcquisitionHashList::TryCreateHashList(storage.AcquisitionTreeFile(), true, {}, &report) ||
        !AcquisitionArchive::CreateArchive(&storage, {}, &token, QString(), &report)) {
        *error = QStringLiteral("%1 was not packed: %2").arg(folder.filePath(), token.problem);
        return QString();
    }
    return storage.AcquisitionArchive();
}

QStringList disagreements(const QString& archive, const QString& scratch)
{
    QStringList found;
    const QString id = QFileInfo(archive).fileName().chopped(IntegrityCheck::archiveSuffix.size());
    const QString unpacked = scratch + QStringLiteral("/sealed");
    if (!unzip(archive, unpacked))
        return {QStringLiteral("7zz cannot unpack ") + archive};
    // Each packed file by the path that the chain of custody gives it, with
    // whether a row must name it: the files of each evidence archive and package.
    QHash<QString, QStringList> packed;
    QSet<QString> evidenceFiles;
    const QHash<QString, QString> top = filesBelow(unpacked);
    for (auto it = top.cbegin(); it != top.cend(); ++it)
        packed[it.key()].append(it.value());
    const QStringList packages =
        QDir(unpacked + QStringLiteral("/Evidences")).entryList({QStringLiteral("E-*UTC.zip")}, QDir::Files);
    for (const QString& name : packages) {
        const QString evidenceId = name.chopped(4);
        const QString package = scratch + QLatin1Char('/') + evidenceId;
        const QString inner = package + QStringLiteral("-archive");
        if (!unzip(unpacked + QStringLiteral("/Evidences/") + name, package) ||
            !unzip(package + QLatin1Char('/') + evidenceId + IntegrityCheck::archiveSuffix, inner)) {
            found.append(QStringLiteral("7zz cannot unpack the evidence package ") + name);
            continue;
        }
        const QHash<QString, QString> parts = filesBelow(package);
        for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
            const QString path = QStringLiteral("Evidences/") + it.key();
            packed[path].append(it.value());
            const bool stamp = it.key() == evidenceId + QStringLiteral("-summary-json-timestamp.json") ||
                               it.key().startsWith(evidenceId + QStringLiteral("-summary.json.ts"));
            if (!stamp)
                evidenceFiles.insert(path);
        }
        const QString list = evidenceId + Storage::hashListSuffix;
        const QSet<QString> listed = listedNames(inner + QLatin1Char('/') + list, evidenceId);
        const QHash<QString, QString> own = filesBelow(inner);
        for (auto it = own.cbegin(); it != own.cend(); ++it) {
            const QString path = QStringLiteral("Evidences/%1/%2").arg(evidenceId, it.key());
            packed[path].append(it.value());
            evidenceFiles.insert(path);
            // The list names each file by its evidence and its own name.
            if (it.key() != list && !listed.contains(QFileInfo(it.key()).fileName()))
                found.append(QStringLiteral("not in its evidence's hash list: ") + path);
        }
    }
    // The last row that names a file is its record.
    const QString rows = SqliteProgram::run(
        unpacked + QLatin1Char('/') + id + QStringLiteral("-DB.sqlite"),
        QStringLiteral("SELECT ID || char(9) || Evidence_Filename || char(9) || Evidence_Hash_SHA2_256 || char(9) || "
                       "Event_Description FROM ChainOfCustody WHERE Evidence_Filename != '' ORDER BY ID;"));
    QMap<QString, QStringList> last;
    for (const QString& line : rows.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() >= 4)
            last.insert(QDir::fromNativeSeparators(fields.at(1)).mid(1), fields);
    }
    for (auto it = last.cbegin(); it != last.cend(); ++it) {
        evidenceFiles.remove(it.key());
        if (it.value().at(3).startsWith(QLatin1String("Evidence File Removed: ")))
            continue;
        const QStringList locations = packed.value(it.key());
        if (locations.isEmpty())
            found.append(QStringLiteral("row %1 names a file not packed: %2").arg(it.value().at(0), it.key()));
        for (const QString& location : locations)
            if (sha256Of(location) != it.value().at(2))
                found.append(QStringLiteral("row %1 names another SHA-256 of %2").arg(it.value().at(0), it.key()));
    }
    for (const QString& path : std::as_const(evidenceFiles))
        found.append(QStringLiteral("no row names ") + path);
    found.sort();
    return found;
}

QStringList integrityIssues(const QString& archive, const QString& work)
{
    const QFileInfo sealed(archive);
    IntegrityCheck::Request request;
    request.caseDirectory = sealed.path();
    request.caseId = QFileInfo(request.caseDirectory).fileName();
    request.workRoot = work;
    IntegrityCheck::Package package;
    package.id = sealed.fileName().chopped(IntegrityCheck::archiveSuffix.size());
    package.size = sealed.size();
    QFile file(archive);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read ") + archive};
    QCryptographicHash md5(QCryptographicHash::Md5), sha2(QCryptographicHash::Sha256),
        sha3(QCryptographicHash::Sha3_256);
    while (!file.atEnd()) {
        const QByteArray block = file.read(1 << 20);
        md5.addData(block);
        sha2.addData(block);
        sha3.addData(block);
    }
    package.hashes = {{IntegrityCheck::Md5Key, QString::fromLatin1(md5.result().toHex())},
                      {IntegrityCheck::Sha2Key, QString::fromLatin1(sha2.result().toHex())},
                      {IntegrityCheck::Sha3Key, QString::fromLatin1(sha3.result().toHex())}};
    request.acquisitions = {package};
    const IntegrityCheck::Result result =
        IntegrityCheck::run(request, std::make_shared<std::atomic_bool>(false), {}, {}, {}, {});
    QStringList issues;
    for (const IntegrityCheck::Record& record : result.records)
        for (const IntegrityCheck::Issue& issue : record.issues)
            issues.append(issue.code + QLatin1Char(' ') + issue.path);
    if (result.records.size() != 1)
        issues.append(QStringLiteral("%1 records").arg(result.records.size()));
    return issues;
}

QStringList sealAndReadBack(const QString& acquisitionFolder, const QString& email, const QString& scratch)
{
    QString error;
    const QString archive = seal(acquisitionFolder, email, &error);
    if (archive.isEmpty())
        return {error};
    return disagreements(archive, scratch + QStringLiteral("/records")) +
           integrityIssues(archive, scratch + QStringLiteral("/check"));
}

} // namespace SealedRecords
