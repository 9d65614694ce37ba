/*
 * Maps names in a case folder to acquisitions and keeps the operations of one case apart with a
 * lock file. Matching works on names alone, as plain text, so no entry found here is opened. An id
 * that is no plain name ends the listing before a folder is read.
 */
#include "manager/casefiles/CaseFolders.h"

#include "core/records/Acquisition.h"
#include "core/records/TimeStamp.h"

#include <QDir>

namespace CaseFolders {

bool isPlainName(const QString& id)
{
    return !id.isEmpty() && id != QLatin1String(".") && id != QLatin1String("..") && !id.contains(QLatin1Char('/')) &&
           !id.contains(QLatin1Char('\\'));
}

QStringList acquisitionEntries(const QString& caseFolder, const QString& acquisitionId)
{
    QStringList entries;
    if (!isPlainName(acquisitionId))
        return entries;
    const QDir folder(caseFolder);
    // No name filter, which would read the id as a pattern and ignore case. Links
    // are listed, never followed; broken ones count as system entries.
    const QStringList names =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        if (!name.startsWith(acquisitionId))
            continue;
        // With id "A-1", "A-1.zip" leaves ".zip" and belongs, while "A-12" leaves "2" and is
        // skipped.
        const QStringView rest = QStringView(name).mid(acquisitionId.size());
        if (rest.isEmpty() || rest.startsWith(QLatin1Char('-')) || rest.startsWith(QLatin1Char('.')))
            entries.append(folder.filePath(name));
    }
    return entries;
}

QString runRecordAcquisition(const QString& relativePath)
{
    if (!relativePath.endsWith(QLatin1String(RunRecordSuffix)))
        return {};
    const QString id = relativePath.chopped(int(qstrlen(RunRecordSuffix)));
    return TimeStamp::IsIdentifier(Acquisition::Prefix, id) ? id : QString();
}

QString lockPath(const QString& caseFolder)
{
    // Joined without a slash, which puts the lock beside the folder; caseFolder must not end in
    // one.
    return caseFolder + QStringLiteral(".case-files.lock");
}

std::unique_ptr<QLockFile> tryLock(const QString& caseFolder)
{
    auto lock = std::make_unique<QLockFile>(lockPath(caseFolder));
    lock->setStaleLockTime(0);
    // The returned object holds the lock and releases it when destroyed, so the caller keeps it
    // for the whole operation.
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

} // namespace CaseFolders
