#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Bit7zWrapper;

// Building the final evidence package: all files first, the required ones
// alone when the optional time-stamp artifacts make the package fail.
namespace EvidencePackageCompression {

struct Result
{
    bool succeeded = false;
    bool requiredOnlyFallbackAttempted = false;
    bool requiredOnlyFallbackUsed = false;
    int compressionAttemptCount = 0;
    QStringList packagedFiles;
};

Result compressWithRequiredOnlyFallback(const QStringList& required, const QStringList& optional,
                                        const std::function<bool(const QStringList&)>& compress);

} // namespace EvidencePackageCompression

// Moves a tested staging archive to its final name without replacing anything;
// the guard's refusal is logged at critical level.
bool publishArchiveCandidate(const QString& staging, const QString& final);

// The staging name beside a final archive: path, ".creating-" and a new UUID.
QString archiveStagingPath(const QString& final);

// The paths without every entry exactly equal to one of the dropped ones, in order.
QStringList withoutFiles(QStringList paths, const QStringList& dropped);

// One timed packing of the package contents into a temporary folder.
struct PackageCounterfactualResult
{
    QString variant;
    QString temporaryOutputPath;
    QString status = QStringLiteral("not_attempted");
    qint64 elapsedNs = 0;
    qint64 inputBytes = 0;
    qint64 outputBytes = 0;
    qint32 inputFileCount = 0;
    qint32 sequenceIndex = -1;
    bool attempted = false;
    bool compressionSucceeded = false;
    bool success = false;
    bool temporaryOutputRemoved = true;
};

PackageCounterfactualResult measurePackageCounterfactual(Bit7zWrapper& wrapper, const QString& temporaryFolder,
                                                         const QString& variant, const QStringList& inputs);
