#pragma once

#include "velmo_forensics_export.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// Which yt-dlp runs, with which search path and page address, and how its
// JSON output is judged and read.
namespace YtDlpRules {

// The yt-dlp program: with the tool runtime active, the selected runtime's
// (empty when none is valid); otherwise the absolute path in QUORVEX_YT_DLP,
// else the program folder's "YT-DLP/yt-dlp" when it is a file, else
// /usr/bin/yt-dlp. The working folder and the search path are never looked
// in: a program planted there would run with the session's cookies.
VELMO_FORENSICS_EXPORT QString ytDlpPath();
// The application's own program, "YT-DLP/yt-dlp" in the program folder, which
// "-U" updates; whether it exists or not.
VELMO_FORENSICS_EXPORT QString bundledYtDlpPath();
// The folders put in front of the child's search path: the program's own
// folder and the program folder's "YT-DLP", without duplicates; never the
// working folder.
VELMO_FORENSICS_EXPORT QString ytDlpToolPathPrefix(const QString& program);
// A YouTube watch, short or embed address in its canonical watch form with
// only "v"; any other text unchanged.
VELMO_FORENSICS_EXPORT QString normalizedYouTubeVideoUrl(const QString& url);
VELMO_FORENSICS_EXPORT bool describesVideo(const QJsonObject& object);
// The argument of "--match-filters": no page-resource extension, a video codec.
VELMO_FORENSICS_EXPORT QString videoDownloadFilter();
// The JSON objects standing one per line in the output, in order; other lines
// (progress, warnings, arrays) are skipped.
VELMO_FORENSICS_EXPORT QList<QJsonObject> dumpedJsonObjects(const QByteArray& output);
// Why yt-dlp failed, as its error output says: its last "ERROR:" line in its
// own words, without that prefix, the extractor's tag and item, the repeated
// cause and the advice to report it, fit for the records (no credentials,
// cookie rows or addresses, at most ReasonLimit characters); empty without one.
inline constexpr qsizetype ReasonLimit = 500;
VELMO_FORENSICS_EXPORT QString failureReason(const QByteArray& standardError);

} // namespace YtDlpRules
