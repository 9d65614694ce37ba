#pragma once

#include "velmo_lib_export.h"

#include <QFileInfo>
#include <QList>
#include <QString>

#include <optional>

class Acquisition;

// One download recorded with a video evidence (Evidence table columns FileName,
// FilePath, SHA2_256 and URL). filePath is relative to the acquisition folder.
struct ReportDownload
{
    QString fileName;
    QString filePath;
    QString sha256;
    QString url;
};

// What a download's summary tells; a present record may have empty fields.
struct ReportDownloadMetadata
{
    QString title;
    QString videoUrl;
    QString originalFileName;
    QString secureArchiveName;
    QString archivePassword;
};

enum class VideoSummaryField : int {
    Title = 0,
    VideoUrl = 1,
};

// The name (its last path component) has one of the video file extensions.
VELMO_LIB_EXPORT bool isReportVideoFile(const QString& fileName);

// The downloads recorded with the evidence under the type name, from the
// acquisition database when the acquisition holds it open, else (and after a
// failed read, with a warning) from the acquisition's evidence objects.
VELMO_LIB_EXPORT QList<ReportDownload> reportDownloads(Acquisition* acquisition, const QString& evidenceId,
                                                       const QString& typeName);

// The metadata of one summary file that lies inside the root folder and names the file.
VELMO_LIB_EXPORT std::optional<ReportDownloadMetadata>
downloadMetadataFromSummary(const QString& summaryPath, const QString& rootFolder, const QString& fileName);

// The metadata of one download: from the summary beside the file, else (or when
// the field asked for is empty there) from the summary inside the evidence archive.
VELMO_LIB_EXPORT std::optional<ReportDownloadMetadata> reportDownloadMetadata(const QString& acquisitionFolder,
                                                                              const QString& evidenceId,
                                                                              QString filePath, const QString& fileName,
                                                                              std::optional<VideoSummaryField> field);

// The title or video address of one download; empty when unknown.
VELMO_LIB_EXPORT QString reportVideoValue(const QString& acquisitionFolder, const QString& evidenceId,
                                          const QString& filePath, const QString& fileName, VideoSummaryField field);

// A regular file, not a symbolic link, whose canonical path lies under the canonical root.
VELMO_LIB_EXPORT bool reportPathWithinRoot(const QFileInfo& file, const QString& root);
