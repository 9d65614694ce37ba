#pragma once

#include "velmo_forensics_export.h"

#include <QString>
#include <QStringList>

// The names of the files of one yt-dlp download: every file shares a stem. In
// evidence naming the names start with the stem; in title naming the media is
// the title, a hyphen and the stem.
namespace YtDlpDownloadNames {

VELMO_FORENSICS_EXPORT QString outputTemplate(const QString& folder, const QString& stem, bool evidenceNaming);
// Six arguments: the first playlist item only, no playlist files, and the
// source record "<stem>.source.json" written before the download.
VELMO_FORENSICS_EXPORT QStringList evidenceArguments(const QString& folder, const QString& stem);
VELMO_FORENSICS_EXPORT QString dumpJsonPath(const QString& folder, const QString& stem, bool evidenceNaming);
// Reserves the stem in the folder by creating "<stem>.yt-dlp-status.json"
// holding "{}"; empty when the stem is malformed, the folder is missing or any
// entry of it starts with the stem. Safe across threads.
VELMO_FORENSICS_EXPORT QString reserveEvidenceStem(const QString& folder, const QString& stem);

} // namespace YtDlpDownloadNames
