#pragma once

#include <QString>
#include <QtGlobal>

// The free-space probe of long page shots: a capture goes on only while the
// volume of the acquisition folder has three times the folder's size free.
namespace CaptureDiskSpace {

struct Snapshot
{
    bool valid = false;
    quint64 requiredBytes = 0;
    qint64 availableBytes = -1; // -1 until measured
};

enum class Choice { Retry = 0, Cancel = 1 };

// Three times the folder size, or the largest value when the triple does not fit.
quint64 requiredBytesFor(quint64 folderBytes);
// Measures the volume of the folder and the folder's size; logs the check on
// "quorvex.browser.capture".
Snapshot measure(const QString& folder);
bool hasEnoughSpace(const Snapshot& snapshot);

} // namespace CaptureDiskSpace
