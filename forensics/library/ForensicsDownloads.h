#pragma once

#include "velmo_forensics_export.h"

#include <QString>

namespace ForensicsDownloads {

// The download time stamp that a file the library downloads into the folder
// takes (its video downloads). The reservation is the process-wide one of the
// browser's downloads, so stamps stay strictly increasing across both.
VELMO_FORENSICS_EXPORT QString nextTimestamp(const QString& folder);

} // namespace ForensicsDownloads
