#pragma once

#include <QFileInfo>
#include <QString>

// Removal of every file and folder of one evidence that could not be
// completed (a cancelled video, a failed download) from the evidence root: the
// entries named by the evidence id, or beginning with it and "-" or ".".
// Linked paths are never followed nor removed.
namespace VideoEvidenceCleanup {

// False (nothing removed) for an id that is not an evidence id, or a root that
// is no real folder; otherwise true when every matching entry was removed.
bool removeFiles(const QString& evidenceRoot, const QString& evidenceId);
// Whether the name of an entry of the evidence root is one of the evidence's.
bool belongsTo(const QString& name, const QString& evidenceId);
bool removeTree(const QFileInfo& entry);

} // namespace VideoEvidenceCleanup
