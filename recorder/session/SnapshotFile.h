#pragma once

#include <QImage>
#include <QString>

// A snapshot PNG of the recording. The file holds evidence and lies in the
// shared temporary folder: it is created exclusively, never through a link
// (a name that exists already, as a file or a link, makes the write fail), and
// readable by its owner only (mode 0600).
namespace SnapshotFile {

// False, with a warning, when the file could not be created or written whole;
// a file this call created is then removed again.
bool write(const QString& path, const QImage& image);

} // namespace SnapshotFile
