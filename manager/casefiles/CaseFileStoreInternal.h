#pragma once

// Shared steps of the case file operations; each check that fails throws
// CaseFileFailure with a message for the user.

#include "manager/casefiles/CaseFileStore.h"

#include <QDateTime>
#include <QFile>
#include <QJsonObject>
#include <QLockFile>

#include <memory>

struct CaseFileFailure
{
    QString message;
};

struct CaseFileHashes
{
    QString md5;
    QString sha256;
    QString sha3_256;
    qint64 size = 0;
};

namespace CaseFileStoreDetail {

inline const QString FilesFolderName = QStringLiteral("files");
inline const QString SummarySuffix = QStringLiteral("-summary.json");
inline const QString ArchiveSuffix = QStringLiteral(".zip");
inline const QString ReceiptSuffix = QStringLiteral(".bchain.json");

// Throws a failure with the message unless the condition holds.
void require(bool condition, const QString& message);

QString absolute(const QString& path);
bool within(const QString& root, const QString& path);
bool safeAncestors(const QString& path);
bool lexists(const QString& path);
bool isRegularFile(const QString& path); // follows links

QString caseRoot(const CaseFileStore::Context& context);
QString filesRoot(const QString& caseFolder, bool create);
inline QString archiveName(const QString& name)
{
    return name + ArchiveSuffix;
}
inline QString summaryName(const QString& name)
{
    return name + SummarySuffix;
}
inline QString receiptName(const QString& name)
{
    return name + ReceiptSuffix;
}
// Every entry of a folder but "." and "..": hidden, system and dangling ones too.
QStringList folderEntries(const QString& folder);
void requireFreeNames(const QString& filesFolder, const QString& name, bool allowSummary);

QString fileIdentity(const QFile& file);
bool publishFile(const QString& source, const QString& target);
QByteArray readSmallFile(const QString& path);
QByteArray serializeSummary(const QJsonObject& object);
void writeJson(const QString& path, const QJsonObject& object);
QJsonObject fileInformation(const QString& name, const CaseFileHashes& hashes, const QDateTime& time);

// The case's lock, taken in one attempt; released (and its file removed) when the
// returned object goes.
std::unique_ptr<QLockFile> takeLock(const QString& caseFolder);

QVariantMap loadRecord(const CaseFileStore::Context& context, const QString& filesFolder, const QString& name);

} // namespace CaseFileStoreDetail
