#pragma once

#include <QString>

// Path and name rules of the review role.
namespace ReviewFileUtils {
// The local path of a file URL or a plain path (backslashes as slashes); empty
// for an empty text and for a URL of any other scheme.
QString localFilePath(const QString& text);
// The fully encoded file URL of the local path; empty when there is none.
QString fileUrl(const QString& path);
// Whether the path, with links resolved (a missing file judged by its
// folder), is the directory or lies inside it.
bool isWithinDirectory(const QString& path, const QString& directory);
// A file name every file system accepts, at most 255 characters, from the
// preferred name or else the fallback (whose complete suffix a cut name keeps).
QString suggestedSaveFileName(const QString& preferred, const QString& fallback);
// The URL under which the review preview may load the file: network captures
// as their summary, ".csv" and ".json" files and every other text file (by
// its name's type, or by its first bytes for a name of no known type) as a
// text copy in the preview folder, others as themselves. Empty with *error set
// when it cannot.
QString webEngineUrl(const QString& file, const QString& previewFolder, const QString& networkCaptureSummary,
                     QString* error);
// The name the page proposed for a secure download archive of the acquisition,
// as its summary records it; empty for any other file.
QString secureDownloadOriginalName(const QString& path, const QString& acquisitionFolder);
} // namespace ReviewFileUtils
