#pragma once

#include <QString>

// Where a sealed evidence keeps its files: the package "<id>.zip" in the
// evidence root holds the evidence archive "<id>-archive.zip" (beside the
// reports and the summary), and that archive holds the evidence's folder.
namespace SealedEvidence {

// The package that seals the evidence.
QString packagePath(const QString& evidenceRoot, const QString& evidenceId);

// Unpacks the evidence's folder from its package to "<destination>/<id>", read
// with the archive kit (checksums checked), and returns that folder; empty, with
// the reason in *error, when the package or the archive in it is missing or
// cannot be read, or when that folder exists already.
QString unpackFolder(const QString& evidenceRoot, const QString& evidenceId, const QString& destination,
                     QString* error = nullptr);

// The same, with the reason of an empty answer in the test's log.
QString unpackOrWarn(const QString& evidenceRoot, const QString& evidenceId, const QString& destination);

} // namespace SealedEvidence
