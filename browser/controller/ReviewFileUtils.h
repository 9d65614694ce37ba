#pragma once

#include <QString>

// Path rules of the review role.
namespace ReviewFileUtils {
// The local path of a file URL or a plain path (backslashes as slashes); empty
// for an empty text and for a URL of any other scheme.
QString localFilePath(const QString& text);
} // namespace ReviewFileUtils
