/*
 * Sorts and describes the files of a yt-dlp download by their names, with the metadata JSON as a
 * second source for subtitles. Control files are dropped first, the rest are grouped with their
 * video by download stamp or base name, and each file is then given a type, the flags that created
 * it and whether it is the video itself. For a subtitle the language is found first, and the
 * metadata's manual and automatic lists for that language then decide the flag. None of it opens a
 * file.
 */
#include "browser/controller/YtDlpArtifactMetadata.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace YtDlpArtifactMetadata {

namespace {

const QStringList SubtitleFormats{QStringLiteral("ass"),  QStringLiteral("json3"), QStringLiteral("lrc"),
                                  QStringLiteral("smi"),  QStringLiteral("srt"),   QStringLiteral("srv1"),
                                  QStringLiteral("srv2"), QStringLiteral("srv3"),  QStringLiteral("ssa"),
                                  QStringLiteral("ttml"), QStringLiteral("vtt")};
const QString WriteSubs = QStringLiteral("--write-subs");
const QString WriteAutoSubs = QStringLiteral("--write-auto-subs");

bool endsWith(const QString& name, const QString& ending)
{
    return name.endsWith(ending, Qt::CaseInsensitive);
}

// Longer codes are tried first, since a short one can also fit the end of a longer one:
// "v.a.en.vtt" ends with both ".en.vtt" and ".a.en.vtt". Codes of equal length keep their order.
QStringList byDecreasingLength(QStringList codes)
{
    std::stable_sort(codes.begin(), codes.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return codes;
}

} // namespace

bool isControlFile(const QString& path)
{
    // The pattern is in lower case because the name is lowered before the match.
    // "20240131-101530123UTC.f137.mp4" is a single stream and matches; the same name without
    // ".f137" does not.
    static const QRegularExpression intermediateStream(QStringLiteral("[0-9]{8}-[0-9]{9}utc\\.f[^.]+\\."));
    const QString name = QFileInfo(path).fileName().toLower();
    return name == QLatin1String("url.txt") || name == QLatin1String("cks") || name == QLatin1String("cks.txt") ||
           name.endsWith(QLatin1String(".part")) || name.contains(QLatin1String(".part-frag")) ||
           intermediateStream.match(name).hasMatch() || name.endsWith(QLatin1String(".ytdl")) ||
           name.endsWith(QLatin1String("-summary.json"));
}

QString downloadTimestamp(const QString& path)
{
    // "E-20240131-101530123UTC.en.vtt" gives "20240131-101530123UTC". A name in which a hyphen
    // follows the stamp gives an empty text, as does one without a stamp.
    static const QRegularExpression timestampExpression(QStringLiteral("(?:^|-)([0-9]{8}-[0-9]{9}UTC)(?=\\.|$)"));
    return timestampExpression.match(QFileInfo(path).fileName()).captured(1);
}

QStringList relatedArtifactPaths(const QString& videoPath, const QStringList& candidates)
{
    const QFileInfo video(videoPath);
    const QString folder = video.absolutePath();
    const QString stamp = downloadTimestamp(videoPath);
    // Used only for a video without a stamp: "clip.mp4" gives "clip.", which takes "clip.en.vtt"
    // but not "clip2.en.vtt". Only the last suffix is cut, so "a.b.mp4" gives "a.b.".
    const QString prefix = video.completeBaseName() + QLatin1Char('.');
    QStringList related;
    for (const QString& candidate : candidates) {
        if (isControlFile(candidate))
            continue;
        const QFileInfo file(candidate);
        if (file.absolutePath() != folder)
            continue;
        // A stamped video takes files by the equal stamp alone, whatever the rest of their names.
        // The video itself is in the result when it is among the candidates.
        if (!stamp.isEmpty()) {
            if (downloadTimestamp(candidate) == stamp)
                related.append(candidate);
        } else if (file.fileName().startsWith(prefix, Qt::CaseInsensitive)) {
            related.append(candidate);
        }
    }
    return related;
}

bool isDumpJsonFileName(const QString& fileName)
{
    return fileName.compare(QLatin1String("yt-dlp-dump.json"), Qt::CaseInsensitive) == 0 ||
           endsWith(fileName, QStringLiteral(".yt-dlp-dump.json"));
}

bool formatsContainRequest(const QJsonArray& formats, const QJsonObject& request)
{
    const QString url = request.value(QStringLiteral("url")).toString();
    const QString ext = request.value(QStringLiteral("ext")).toString();
    for (const QJsonValue& value : formats) {
        const QJsonObject format = value.toObject();
        // A request with a URL is matched by the URL alone; the extension counts only when there
        // is no URL, as it is shared by many formats. A request with neither matches nothing.
        if (!url.isEmpty()) {
            if (format.value(QStringLiteral("url")).toString() == url)
                return true;
        } else if (!ext.isEmpty() && format.value(QStringLiteral("ext")).toString() == ext) {
            return true;
        }
    }
    return false;
}

// Looks for the language in the requested subtitles first, then in all the listed ones. Empty when
// no code fits the name.
QString subtitleLanguage(const QString& path, const QJsonObject& metadata)
{
    const QFileInfo file(path);
    const QString name = file.fileName();
    const QString suffix = file.suffix();
    const QJsonObject requested = metadata.value(QStringLiteral("requested_subtitles")).toObject();
    for (const QString& code : byDecreasingLength(requested.keys())) {
        const QJsonObject entry = requested.value(code).toObject();
        // Only the file names are compared, so an entry still fits after its file was moved to
        // another folder.
        for (const QString& key : {QStringLiteral("filepath"), QStringLiteral("filename")}) {
            const QString named = entry.value(key).toString();
            if (!named.isEmpty() && QFileInfo(named).fileName().compare(name, Qt::CaseInsensitive) == 0)
                return code;
        }
        // With the code "en" and the suffix "vtt", the name must end with ".en.vtt".
        if (endsWith(name, QLatin1Char('.') + code + QLatin1Char('.') + suffix))
            return code;
    }
    // A language listed as both manual and automatic is tried once.
    QStringList codes = metadata.value(QStringLiteral("subtitles")).toObject().keys() +
                        metadata.value(QStringLiteral("automatic_captions")).toObject().keys();
    codes.removeDuplicates();
    for (const QString& code : byDecreasingLength(codes)) {
        if (endsWith(name, QLatin1Char('.') + code + QLatin1Char('.') + suffix))
            return code;
    }
    return QString();
}

// Tells manual from automatic subtitles by the strongest sign at hand: the stage in the file name,
// then the only list that has the language, then the list that holds the requested format. Both
// flags are returned when none of these decides.
QStringList subtitleCreatorFlags(const QString& path, const QJsonObject& metadata)
{
    // "20240131-101530123UTC.auto.en.vtt" names its stage, so the metadata is not needed.
    static const QRegularExpression stageSuffix(QStringLiteral("[0-9]{8}-[0-9]{9}UTC\\.(manual|auto)\\."));
    const QRegularExpressionMatch stage = stageSuffix.match(QFileInfo(path).fileName());
    if (stage.hasMatch())
        return {stage.captured(1) == QLatin1String("manual") ? WriteSubs : WriteAutoSubs};
    const QString language = subtitleLanguage(path, metadata);
    if (language.isEmpty())
        return {WriteSubs, WriteAutoSubs};
    const QJsonObject manual = metadata.value(QStringLiteral("subtitles")).toObject();
    const QJsonObject automatic = metadata.value(QStringLiteral("automatic_captions")).toObject();
    const bool m = manual.contains(language);
    const bool a = automatic.contains(language);
    if (m && !a)
        return {WriteSubs};
    if (a && !m)
        return {WriteAutoSubs};
    // Both lists have the language here, so the format that was requested for it is looked up in
    // each. Found in both or in neither, the origin stays open.
    const QJsonObject request =
        metadata.value(QStringLiteral("requested_subtitles")).toObject().value(language).toObject();
    const bool inManual = formatsContainRequest(manual.value(language).toArray(), request);
    const bool inAutomatic = formatsContainRequest(automatic.value(language).toArray(), request);
    if (inManual && !inAutomatic)
        return {WriteSubs};
    if (inAutomatic && !inManual)
        return {WriteAutoSubs};
    return {WriteSubs, WriteAutoSubs};
}

// Goes from the most specific ending to the catch-all: a name that fits no side file is taken as
// the video and marked primary. Later steps embed and delete whatever is not primary, so a new
// kind of side file needs its own branch before the last one.
Artifact describeArtifact(const QString& path, const QJsonObject& metadata)
{
    Artifact artifact;
    artifact.path = path;
    const QString name = QFileInfo(path).fileName();
    // The status file gets no creator flags, which later steps must expect to be empty.
    if (endsWith(name, QStringLiteral(".yt-dlp-status.json"))) {
        artifact.artifactType = QStringLiteral("yt-dlp collection status");
    } else if (isDumpJsonFileName(name)) {
        artifact.artifactType = QStringLiteral("yt-dlp metadata dump");
        artifact.creatorFlags = {QStringLiteral("--dump-json")};
    } else if (endsWith(name, QStringLiteral(".info.json"))) {
        artifact.artifactType = QStringLiteral("yt-dlp information JSON");
        artifact.creatorFlags = {QStringLiteral("--write-info-json")};
    } else if (endsWith(name, QStringLiteral(".description"))) {
        artifact.artifactType = QStringLiteral("Video description");
        artifact.creatorFlags = {QStringLiteral("--write-description")};
    } else if (name.contains(QLatin1Char('.')) &&
               SubtitleFormats.contains(name.mid(name.lastIndexOf(QLatin1Char('.')) + 1).toLower())) {
        artifact.creatorFlags = subtitleCreatorFlags(path, metadata);
        // The type follows from the flags, so two flags give the neutral name.
        if (artifact.creatorFlags == QStringList{WriteSubs})
            artifact.artifactType = QStringLiteral("Manual subtitles");
        else if (artifact.creatorFlags == QStringList{WriteAutoSubs})
            artifact.artifactType = QStringLiteral("Automatic subtitles");
        else
            artifact.artifactType = QStringLiteral("Subtitles");
    } else {
        artifact.artifactType = QStringLiteral("Downloaded video");
        artifact.creatorFlags = {QStringLiteral("--no-simulate")};
        artifact.primary = true;
    }
    return artifact;
}

// Takes the first text that is not blank of title, full title and fallback, else the file's own
// name.
QString originalFileName(const Artifact& artifact, const QJsonObject& metadata, const QString& fallback)
{
    QString title = metadata.value(QStringLiteral("title")).toString();
    if (title.trimmed().isEmpty())
        title = metadata.value(QStringLiteral("fulltitle")).toString();
    if (title.trimmed().isEmpty())
        title = fallback;
    if (title.trimmed().isEmpty())
        return QFileInfo(artifact.path).fileName();
    const QString suffix = QFileInfo(artifact.path).suffix();
    // The title "Clip" for "x.mp4" becomes "Clip.mp4"; "Clip.MP4" stays as it is, since the ending
    // is compared without regard to case.
    if (!suffix.isEmpty() && !endsWith(title, QLatin1Char('.') + suffix))
        title += QLatin1Char('.') + suffix;
    return title;
}

} // namespace YtDlpArtifactMetadata
