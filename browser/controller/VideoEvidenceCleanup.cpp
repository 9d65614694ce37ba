/*
 * Deletes the entries of an evidence root whose names belong to one evidence id. The id's form and
 * the root are checked first; then the root's direct entries are matched by name, and each match
 * goes to a recursive delete that empties a folder before removing it. A failure does not stop the
 * work: the other entries are still tried, and the result turns false.
 */
#include "browser/controller/VideoEvidenceCleanup.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Hidden and system entries are listed too, since rmdir fails on a folder that still holds one.
constexpr QDir::Filters CleanupEntries = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

bool cleanupIsLink(const QFileInfo& entry)
{
    return entry.isSymLink() || entry.isJunction();
}

} // namespace

bool VideoEvidenceCleanup::removeTree(const QFileInfo& entry)
{
    if (cleanupIsLink(entry)) {
        qWarning().noquote() << "Cancelled video cleanup refuses linked path" << entry.absoluteFilePath();
        return false;
    }
    if (entry.isDir()) {
        bool ok = true;
        const QFileInfoList children = QDir(entry.absoluteFilePath()).entryInfoList(CleanupEntries);
        // The call stands left of "&&" so that it runs even after an earlier child has failed.
        for (const QFileInfo& child : children)
            ok = removeTree(child) && ok;
        if (!ok)
            return false;
        if (!QDir().rmdir(entry.absoluteFilePath())) {
            qWarning().noquote() << "Cancelled video cleanup could not remove directory" << entry.absoluteFilePath();
            return false;
        }
        return true;
    }
    // A file that went meanwhile is removed too: the web engine deletes a
    // cancelled download's partial file on its own thread.
    QFile file(entry.absoluteFilePath());
    // exists() follows links, so a link without a target needs the second test to count as still
    // present.
    if (!file.remove() && (QFileInfo::exists(file.fileName()) || QFileInfo(file.fileName()).isSymLink())) {
        qWarning().noquote() << "Cancelled video cleanup could not remove" << entry.fileName() << file.errorString();
        return false;
    }
    return true;
}

bool VideoEvidenceCleanup::removeFiles(const QString& evidenceRoot, const QString& evidenceId)
{
    static const QRegularExpression pattern(QStringLiteral("^E-[0-9]{8}-[0-9]{9}UTC$"));
    if (!pattern.match(evidenceId).hasMatch())
        return false;
    const QFileInfo root(evidenceRoot);
    // An absent root leaves nothing to remove and succeeds; a link without a target goes on to the
    // refusal below.
    if (!root.exists() && !root.isSymLink())
        return true;
    if (!root.isDir() || cleanupIsLink(root))
        return false;
    const QString cleanedRoot = QDir::cleanPath(root.absoluteFilePath());
    bool ok = true;
    for (const QFileInfo& entry : QDir(cleanedRoot).entryInfoList(CleanupEntries)) {
        if (!belongsTo(entry.fileName(), evidenceId))
            continue;
        if (QDir::cleanPath(entry.absolutePath()) != cleanedRoot) {
            ok = false;
            continue;
        }
        ok = removeTree(entry) && ok;
    }
    return ok;
}

bool VideoEvidenceCleanup::belongsTo(const QString& name, const QString& evidenceId)
{
    // The separator keeps longer ids apart: for "E-1", "E-1.mp4" and "E-1-a" match, "E-10.mp4"
    // does not.
    return !evidenceId.isEmpty() && (name == evidenceId || name.startsWith(evidenceId + QLatin1Char('-')) ||
                                     name.startsWith(evidenceId + QLatin1Char('.')));
}
