/*
 * Packs evidence files into an archive and measures what such a packing costs. The packing itself
 * is passed in as a function, so the fallback logic decides only which files go in and how often
 * it is tried. An archive is built under a unique staging name and takes its final name through
 * the finalization guard. The measurement writes a throwaway archive and reports its time and
 * sizes.
 */
#include "browser/evidence/finalization/EvidencePackage.h"

#include "browser/evidence/finalization/EvidenceFinalizationGuard.h"
#include "core/archive/Bit7zWrapper.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace {

// Stops at the first path that is not a regular file of at least one byte; an empty list passes.
bool packageRequiredFilesPresent(const QStringList& required)
{
    for (const QString& path : required) {
        const QFileInfo info(path);
        if (!info.isFile() || info.size() < 1)
            return false;
    }
    return true;
}

} // namespace

// Makes at most two attempts. If a required file is missing, the result reports failure with zero
// attempts, although packagedFiles already names the full list.
EvidencePackageCompression::Result
EvidencePackageCompression::compressWithRequiredOnlyFallback(const QStringList& required, const QStringList& optional,
                                                             const std::function<bool(const QStringList&)>& compress)
{
    Result result;
    result.packagedFiles = required + optional;
    if (!packageRequiredFilesPresent(required))
        return result;
    result.compressionAttemptCount = 1;
    result.succeeded = compress(result.packagedFiles);
    if (result.succeeded || optional.isEmpty())
        return result;
    // The required files are checked again because they may have changed during the first attempt.
    // If one is gone, the result stays at one attempt with no fallback marked.
    if (!packageRequiredFilesPresent(required))
        return result;
    result.requiredOnlyFallbackAttempted = true;
    result.packagedFiles = required;
    result.compressionAttemptCount = 2;
    result.succeeded = compress(required);
    // Attempted and used differ when the second packing fails too: attempted is then true and used
    // false.
    result.requiredOnlyFallbackUsed = result.succeeded;
    return result;
}

bool publishArchiveCandidate(const QString& staging, const QString& final)
{
    QString error;
    if (EvidenceFinalizationGuard::publishNewArchive(staging, final, &error))
        return true;
    qCritical().noquote() << error;
    return false;
}

QString archiveStagingPath(const QString& final)
{
    // A staging file for case.zip is named case.zip.creating- plus the UUID, so it lies in the
    // same folder and two runs do not share a name.
    return final + QStringLiteral(".creating-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QStringList withoutFiles(QStringList paths, const QStringList& dropped)
{
    paths.removeIf([&dropped](const QString& path) { return dropped.contains(path, Qt::CaseSensitive); });
    return paths;
}

PackageCounterfactualResult measurePackageCounterfactual(Bit7zWrapper& wrapper, const QString& temporaryFolder,
                                                         const QString& variant, const QStringList& inputs)
{
    PackageCounterfactualResult result;
    result.variant = variant;
    result.temporaryOutputPath = temporaryFolder + QLatin1Char('/') + variant + QStringLiteral(".zip");
    result.inputFileCount = qint32(inputs.size());
    for (const QString& path : inputs) {
        const QFileInfo info(path);
        // A missing input adds no bytes but is still part of inputFileCount.
        result.inputBytes += info.isFile() ? info.size() : 0;
    }
    result.attempted = true;
    QElapsedTimer timer;
    timer.start();
    const bool compressed = wrapper.compressFiles(result.temporaryOutputPath, inputs, QString(), {});
    result.elapsedNs = timer.nsecsElapsed();
    const QFileInfo output(result.temporaryOutputPath);
    result.outputBytes = output.isFile() ? output.size() : 0;
    result.compressionSucceeded = compressed && output.isFile() && output.size() >= 1;
    result.success = result.compressionSucceeded;
    // The size was read above, before the removal. A failed removal leaves success untouched and
    // shows in temporaryOutputRemoved; only after a good compression does it change the status as
    // well.
    if (output.exists() && !QFile::remove(result.temporaryOutputPath)) {
        result.temporaryOutputRemoved = false;
        result.status = result.compressionSucceeded ? QStringLiteral("success_with_cleanup_failure")
                                                    : QStringLiteral("compression_failed");
    } else {
        result.temporaryOutputRemoved = true;
        result.status = result.compressionSucceeded ? QStringLiteral("success") : QStringLiteral("compression_failed");
    }
    return result;
}
