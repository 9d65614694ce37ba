#pragma once

#include "velmo_forensics_export.h"

#include <QString>

// yt-dlp's output and the addresses of downloads made fit for the log: no
// cookie rows, credentials, private query values or terminal codes. Stage
// records keep the raw output; only log lines pass through here.
namespace DiagnosticLog {

inline constexpr int TextLimit = 8192;

// Terminal sequences removed, lines with credentials or cookie rows replaced
// whole, URLs replaced, control characters turned into spaces, cut to the last
// TextLimit characters behind a mark.
VELMO_FORENSICS_EXPORT QString text(QString output);
// Scheme, host, port, path and the public "v" and "video_id" items of the
// query; "[invalid or local URL]" when there is no host.
VELMO_FORENSICS_EXPORT QString sourceUrl(const QString& url);

} // namespace DiagnosticLog
