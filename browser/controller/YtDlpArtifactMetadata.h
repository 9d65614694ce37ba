#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// The files that a yt-dlp download leaves in the evidence's video folder:
// control files told from results, the files of one video grouped by their
// download stamp and described, and the side files folded into the video's
// "-summary.json" (with their hashes) before they are removed.
namespace YtDlpArtifactMetadata {

struct Artifact
{
    QString path;
    QString artifactType;
    QStringList creatorFlags;
    bool primary = false;
};

// By the name alone: "url.txt", cookie files, partial downloads, per-format
// streams, yt-dlp state files and summaries.
bool isControlFile(const QString& path);
// "yyyyMMdd-HHmmsszzzUTC" at the start of the name or after a hyphen, before a dot or the end.
QString downloadTimestamp(const QString& path);
QStringList relatedArtifactPaths(const QString& videoPath, const QStringList& candidates);
Artifact describeArtifact(const QString& path, const QJsonObject& metadata);
QString originalFileName(const Artifact& artifact, const QJsonObject& metadata, const QString& fallback);

bool isDumpJsonFileName(const QString& fileName);
QStringList subtitleCreatorFlags(const QString& path, const QJsonObject& metadata);
QString subtitleLanguage(const QString& path, const QJsonObject& metadata);
bool formatsContainRequest(const QJsonArray& formats, const QJsonObject& request);

// The first non-empty ".info.json", else metadata dump, of the paths.
QJsonObject loadMetadata(const QStringList& paths, QString* sourcePath = nullptr);
QJsonObject selectedMetadata(const QJsonObject& metadata);
// One entry per supplementary artifact, keeping its bytes: as "Content" in
// "UTF-8 text", or in Base64 ("Content" of a "Base64" format, or
// "Content (Base64)" beside the parsed "JSON"); false with the warnings when
// one could not be read or parsed.
bool embeddedArtifactResults(const QList<Artifact>& artifacts, QJsonArray* results, QString* error = nullptr);
// The bytes of a side file from its entry; false when the entry keeps none.
bool embeddedBytes(const QJsonObject& entry, QByteArray* bytes);
// Writes the "YT-DLP Information" block into the summary, replacing an older one.
bool enrichSummary(const QString& summaryPath, const Artifact& artifact, const QJsonObject& metadata,
                   const QJsonArray& embeddedResults, const QString& sourceUrl, QString* error = nullptr);
bool removeSupplementalArtifacts(const QList<Artifact>& artifacts, QString* error = nullptr);

} // namespace YtDlpArtifactMetadata
