#pragma once

#include "manager/cases/CaseClosure.h"
#include "manager/cases/CaseClosureJournal.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// The last step of a case closure, on a pool worker: the sealed products (and
// optionally the case viewer) packed into the final package beside the case
// folder, commented, published, verified, and only then the case folder trimmed.
struct CasePackageInput
{
    CaseClosurePaths paths;
    bool timestamped = false;
    QString password;
    bool addViewer = false;
    QByteArray comment;
    QString workingFolder;        // holds the optional "ts/ts.rar"
    QString contentBase;          // the content service address, ending in "/"
    QString viewerCacheFolder;    // <application data>/installers
    int viewerTimeoutMs = 300000; // overall bound of both viewer downloads
    QString copyFolder;           // additional copy of the package; empty: none
    // Records the stage durably before the package moves into place (with the
    // candidate) and once it verified (with the published package); false stops
    // the closure before that step.
    std::function<bool(CaseClosureJournal::Stage, const QString&)> journal;
};

struct CasePackageResult
{
    bool committed = false;
    QString commentWarning; // set when the comment could not be written
};

namespace CasePackage {

// Appends the path when a file exists there.
void addArchiveEntry(QStringList* entries, const QString& path);
// True for a path relative to the case folder that belongs to the case files.
bool isCaseFilesEntry(const QString& relativePath);
// Builds, publishes and verifies the package; commits when all passed.
CasePackageResult run(const CasePackageInput& input, const CaseClosureView& view);
// After the commit: removes every file of the case folder that a closed case
// does not keep (databases, summaries, blockchain receipts, case files and the
// case manager's run records stay).
void trimCaseFolder(const QString& caseFolder);
// The steps after the commit: the additional copy (not over an existing one when
// resuming), the intermediate files and the trim of the case folder.
void commit(const CaseClosurePaths& paths, const QString& copyFolder, bool resuming, const CaseClosureView& view);

} // namespace CasePackage
