/*
 * Brings the evidence summaries and blockchain receipts of one acquisition archive into the case
 * folder, comparing each with the hash list that the same archive carries. restoreMetadata drives
 * the work: it picks entries by name, extracts them together with the hash list into the scratch
 * folder, and renames the matching ones into place. A file that fails the comparison is reported
 * and skipped, while a failed extraction or move ends the call with false.
 */
#include "manager/cases/CaseImportEvidence.h"

#include "core/archive/Bit7zWrapper.h"
#include "core/logging/LogName.h"
#include "core/records/BlockChain.h"
#include "core/records/Evidence.h"
#include "core/records/FileInfo.h"
#include "core/records/Hash.h"
#include "core/records/Storage.h"
#include "core/records/TimeStamp.h"
#include "core/sealing/AcquisitionHashList.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace CaseImportEvidence {

namespace {

// The lines of the hash list by their names without the leading "/"; false when
// the list is missing or not of its form.
bool readHashList(const QString& path, QHash<QString, AcquisitionHashList::Line>* lines)
{
    QList<AcquisitionHashList::Line> parsed;
    if (!AcquisitionHashList::readFile(path, &parsed))
        return false;
    // Drops the first character of the listed name, so "/Evidences/x" is stored as "Evidences/x",
    // the form in which restoreMetadata looks entries up. Of two lines with one name the later
    // wins.
    for (const AcquisitionHashList::Line& line : std::as_const(parsed))
        lines->insert(line.name.mid(1), line);
    return true;
}

bool matchesLine(const QString& path, const AcquisitionHashList::Line& line)
{
    const QFileInfo info(path);
    // isFile() follows links, so links need their own test. The size is compared before the hash
    // to spare reading a file that cannot match, and a line without a SHA-256 matches nothing.
    return info.isFile() && !info.isSymLink() && info.size() == line.size && !line.sha256.isEmpty() &&
           Hash::FileChecksum(path, QCryptographicHash::Sha256) == line.sha256;
}

} // namespace

bool isEvidenceMetadataEntry(const QString& path)
{
    const QString folder = Storage::evidencesDir + QLatin1Char('/');
    if (!path.startsWith(folder))
        return false;
    const QString name = path.mid(folder.size());
    for (const QString& suffix : {FileInfo::SummarySuffix, BlockChain::RawFileSuffix}) {
        if (name.endsWith(suffix) && TimeStamp::IsIdentifier(Evidence::Prefix, name.chopped(suffix.size())))
            return true;
    }
    return false;
}

bool restoreMetadata(Bit7zWrapper& wrapper, const QString& archive, const QString& acquisitionId,
                     const QString& acquisitionFolder, const QString& scratchFolder, QStringList* unmatched)
{
    const QString hashListName = acquisitionId + Storage::hashListSuffix;
    QList<quint32> taken;
    QStringList entries;
    for (const auto& [path, index] : wrapper.getFileList(archive)) {
        // The hash list is extracted but not added to entries, so it stays in the scratch folder.
        if (path == hashListName) {
            taken.append(index);
        } else if (isEvidenceMetadataEntry(path)) {
            taken.append(index);
            entries.append(path);
        }
    }
    if (entries.isEmpty())
        return true;
    if (!QDir().mkpath(scratchFolder) || !wrapper.extractFiles(archive, taken, scratchFolder, QString(), {})) {
        qCritical().noquote() << "Case import could not take out the evidence summaries of" << logName(archive);
        return false;
    }
    QHash<QString, AcquisitionHashList::Line> lines;
    // Not a reason to stop: lines stays empty, so each entry below fails its lookup and is
    // reported as unmatched.
    if (!readHashList(scratchFolder + QLatin1Char('/') + hashListName, &lines))
        qCritical().noquote() << "Case import found no readable hash list in" << logName(archive);
    const QString evidenceFolder = acquisitionFolder + QLatin1Char('/') + Storage::evidencesDir;
    if (!QDir().mkpath(evidenceFolder))
        return false;
    for (const QString& entry : std::as_const(entries)) {
        const QString extracted = scratchFolder + QLatin1Char('/') + entry;
        const auto line = lines.constFind(entry);
        if (line == lines.constEnd() || !matchesLine(extracted, *line)) {
            qCritical().noquote() << "Case import left out an evidence file that does not match the hash list of"
                                  << logName(archive) << logName(entry);
            if (unmatched)
                unmatched->append(acquisitionId + QLatin1Char('/') + entry);
            continue;
        }
        const QString target = acquisitionFolder + QLatin1Char('/') + entry;
        // QFile::rename does not replace an existing file, so a target that is already there ends
        // the call with false. Files moved before that stay in place.
        if (!QFile::rename(extracted, target)) {
            qCritical().noquote() << "Case import could not place" << logName(target);
            return false;
        }
    }
    return true;
}

} // namespace CaseImportEvidence
