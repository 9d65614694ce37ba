/*
 * Judges whether a volume has room for a capture: measure reads the disk into a Snapshot, and
 * hasEnoughSpace decides from that snapshot alone, so a new decision needs a new measurement.
 */
#include "browser/controller/CaptureDiskSpace.h"

#include "browser/logging/BrowserLogCategories.h"
#include "core/records/FileSystemUtil.h"

#include <QStorageInfo>

#include <algorithm>
#include <limits>

quint64 CaptureDiskSpace::requiredBytesFor(quint64 folderBytes)
{
    constexpr quint64 largest = std::numeric_limits<quint64>::max();
    // Divides before multiplying, since a product that is too large would wrap round to a small
    // requirement.
    return folderBytes > largest / 3 ? largest : folderBytes * 3;
}

CaptureDiskSpace::Snapshot CaptureDiskSpace::measure(const QString& folder)
{
    QStorageInfo volume(folder);
    volume.refresh();
    Snapshot snapshot;
    snapshot.valid = volume.isValid() && volume.isReady();
    snapshot.availableBytes = volume.bytesAvailable();
    // A negative size counts as 0; cast to unsigned, it would become an enormous one.
    snapshot.requiredBytes = requiredBytesFor(quint64(std::max<qint64>(0, FileSystemUtil::getDirSize(folder))));
    if (browserCaptureLog().isInfoEnabled())
        qCInfo(browserCaptureLog) << "Capture disk space check"
                                  << "availableBytes" << snapshot.availableBytes << "requiredBytes"
                                  << snapshot.requiredBytes << "valid" << (snapshot.valid ? "true" : "false");
    return snapshot;
}

bool CaptureDiskSpace::hasEnoughSpace(const Snapshot& snapshot)
{
    // The sign is tested before the cast: -1 would turn into the largest unsigned value and pass
    // as plenty of space.
    return snapshot.valid && snapshot.availableBytes >= 0 && snapshot.requiredBytes <= quint64(snapshot.availableBytes);
}
