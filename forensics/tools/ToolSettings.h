#pragma once

#include "velmo_forensics_export.h"

#include <QString>

// Where the outside tools of the forensics library are found.
namespace ToolSettings {

// The environment variable that names the yt-dlp program by an absolute path.
inline constexpr const char* YtDlpProgramVariable = "QUORVEX_YT_DLP";
// The program used when the variable is not set.
inline constexpr const char* DefaultYtDlpProgram = "/usr/bin/yt-dlp";

// The yt-dlp program: the variable's value when it is an absolute path, else
// the default; a relative value is refused (never looked up on the search path).
VELMO_FORENSICS_EXPORT QString ytDlpProgram();

} // namespace ToolSettings
