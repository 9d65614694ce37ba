#pragma once

#include "velmo_forensics_export.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The library's own yt-dlp extractor plug-in for Facebook pages: installed
// into the cache folder in yt-dlp's plug-in layout, one folder per content.
namespace YtDlpFacebookPlugin {

inline constexpr const char* Resource = ":/yt-dlp/quorvex_facebook.py";

// An http or https address on the platform's domain or a sub-domain of it.
VELMO_FORENSICS_EXPORT bool appliesTo(const QString& url);
// "--no-plugin-dirs", "--plugin-dirs" and the plug-in root, after the module
// is in place below the cache root (empty: the application's cache folder);
// empty when the plug-in does not apply or cannot be prepared.
VELMO_FORENSICS_EXPORT QStringList arguments(const QString& url, const QString& cacheRoot);
// Whether the program's "--help" offers "--plugin-dirs"; asked once per program.
VELMO_FORENSICS_EXPORT bool knowsPluginDirectories(const QString& program);
// The plug-in for one run of the program: its arguments when the program
// knows them, else the plug-in's package folder in front of PYTHONPATH, from
// which such a yt-dlp loads its plug-ins. Nothing when it does not apply.
VELMO_FORENSICS_EXPORT QStringList prepare(const QString& program, const QString& url,
                                           QProcessEnvironment& environment);

} // namespace YtDlpFacebookPlugin
