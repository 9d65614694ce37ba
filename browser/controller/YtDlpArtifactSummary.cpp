// The summary half of the yt-dlp artifacts: metadata read and selected, side
// files embedded with their size and hash, the block written into the video's
// summary, and the side files removed once they are in it.

#include "browser/controller/YtDlpArtifactMetadata.h"

#include "core/util/CheckedSaveFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <algorithm>
#include <utility>

namespace YtDlpArtifactMetadata {

namespace {

// Left the member in yt-dlp's metadata, right the key it is stored under in the summary. The order
// here does not show in the output, as QJsonObject keeps its keys sorted.
const std::pair<const char*, const char*> fields[] = {
    {"id", "ID"},
    {"title", "Title"},
    {"fulltitle", "Full title"},
    {"description", "Description"},
    {"uploader", "Uploader"},
    {"uploader_id", "Uploader ID"},
    {"channel", "Channel"},
    {"channel_id", "Channel ID"},
    {"channel_url", "Channel URL"},
    {"webpage_url", "Webpage URL"},
    {"original_url", "Original URL"},
    {"extractor", "Extractor"},
    {"extractor_key", "Extractor key"},
    {"duration", "Duration"},
    {"duration_string", "Duration text"},
    {"timestamp", "Timestamp"},
    {"upload_date", "Upload date"},
    {"release_date", "Release date"},
    {"live_status", "Live status"},
    {"availability", "Availability"},
    {"view_count", "View count"},
    {"like_count", "Like count"},
    {"comment_count", "Comment count"},
    {"age_limit", "Age limit"},
    {"language", "Language"},
    {"categories", "Categories"},
    {"tags", "Tags"},
    {"format_id", "Format ID"},
    {"format", "Format"},
    {"ext", "Extension"},
    {"resolution", "Resolution"},
    {"width", "Width"},
    {"height", "Height"},
    {"fps", "FPS"},
    {"vcodec", "Video codec"},
    {"acodec", "Audio codec"},
    {"filesize", "File size"},
    {"filesize_approx", "Approximate file size"},
    {"protocol", "Protocol"},
};

// Must stay equal to the type that describeArtifact sets: the status file has no creator flag, so
// this text is all it is recognised by, both when it is embedded and when its attempts are
// collected.
const QString StatusType = QStringLiteral("yt-dlp collection status");

// Gives an empty object for a file that cannot be opened or parsed, so callers need only one test.
// Of an array the first element counts: [{"id":"a"},{"id":"b"}] gives {"id":"a"}.
QJsonObject readJsonObject(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        return {};
    if (document.isObject())
        return document.object();
    const QJsonArray array = document.array();
    return array.isEmpty() ? QJsonObject() : array.first().toObject();
}

// Reduces a map of languages to its codes, sorted without regard to case: the keys "en" and "DE"
// give ["DE","en"]. A member that is absent or no object gives an empty list.
QJsonArray languageList(const QJsonObject& metadata, const QString& member)
{
    QStringList keys = metadata.value(member).toObject().keys();
    std::sort(keys.begin(), keys.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return QJsonArray::fromStringList(keys);
}

// A single flag is stored as a text under the singular key; several, or none, as an array under
// the plural key. Readers of the entry have to look for both keys.
void insertCreatorFlags(QJsonObject& object, const QStringList& flags)
{
    if (flags.size() == 1)
        object.insert(QStringLiteral("Created by flag"), flags.first());
    else
        object.insert(QStringLiteral("Created by flags"), QJsonArray::fromStringList(flags));
}

// Decides whether a side file is embedded as parsed JSON. The status file is known by its type,
// and "json3" subtitles by their suffix, because their flags are the same as those of text
// subtitles.
bool isJsonKind(const Artifact& artifact)
{
    return artifact.creatorFlags.contains(QStringLiteral("--dump-json")) ||
           artifact.creatorFlags.contains(QStringLiteral("--write-info-json")) || artifact.artifactType == StatusType ||
           QFileInfo(artifact.path).suffix().compare(QLatin1String("json3"), Qt::CaseInsensitive) == 0;
}

} // namespace

QJsonObject loadMetadata(const QStringList& paths, QString* sourcePath)
{
    if (sourcePath)
        sourcePath->clear();
    // Goes through the paths in their given order and passes over files that yield no object, so
    // an empty or broken file does not hide a good one after it. The source path is set only for
    // the file whose content is returned.
    const auto first = [&](const auto& accept) {
        for (const QString& path : paths) {
            if (!accept(QFileInfo(path).fileName()))
                continue;
            const QJsonObject object = readJsonObject(path);
            if (!object.isEmpty()) {
                if (sourcePath)
                    *sourcePath = path;
                return object;
            }
        }
        return QJsonObject();
    };
    const QJsonObject info =
        first([](const QString& name) { return name.endsWith(QLatin1String(".info.json"), Qt::CaseInsensitive); });
    // The dump is read only when no information file gave an object.
    return info.isEmpty() ? first(isDumpJsonFileName) : info;
}

QJsonObject selectedMetadata(const QJsonObject& metadata)
{
    QJsonObject selected;
    for (const auto& [member, key] : fields) {
        // Only absent and null members are left out. A zero, a false or an empty text is a
        // statement of the metadata and is kept: "view_count": 0 becomes "View count": 0.
        const QJsonValue value = metadata.value(QLatin1String(member));
        if (!value.isUndefined() && !value.isNull())
            selected.insert(QLatin1String(key), value);
    }
    // For these members only the language codes go into the summary, not the formats listed under
    // each code.
    const std::pair<const char*, const char*> languages[] = {
        {"subtitles", "Available manual subtitle languages"},
        {"automatic_captions", "Available automatic subtitle languages"},
        {"requested_subtitles", "Requested subtitle languages"}};
    for (const auto& [member, key] : languages) {
        const QJsonArray list = languageList(metadata, QLatin1String(member));
        if (!list.isEmpty())
            selected.insert(QLatin1String(key), list);
    }
    return selected;
}

// Builds the entries from which embeddedBytes can later restore the side files. A file that fails
// still gets an entry, with its warning, and the loop goes on; so the results are filled even when
// false is returned. The primary artifact is passed over, as the video is not embedded.
bool embeddedArtifactResults(const QList<Artifact>& artifacts, QJsonArray* results, QString* error)
{
    if (!results) {
        if (error)
            *error = QStringLiteral("Embedded result destination is null");
        return false;
    }
    *results = QJsonArray();
    QStringList warnings;
    for (const Artifact& artifact : artifacts) {
        if (artifact.primary)
            continue;
        QJsonObject entry{{QStringLiteral("File name"), QFileInfo(artifact.path).fileName()},
                          {QStringLiteral("Artifact type"), artifact.artifactType}};
        if (artifact.creatorFlags.isEmpty())
            entry.insert(QStringLiteral("Generator"), QStringLiteral("Quorvex"));
        else
            insertCreatorFlags(entry, artifact.creatorFlags);
        // Records a warning twice: in the file's own entry, and in the list that makes up the
        // error text and the return value.
        const auto warn = [&](const QString& warning) {
            warnings.append(warning);
            entry.insert(QStringLiteral("Warning"), warning);
        };
        QFile file(artifact.path);
        if (!file.open(QIODevice::ReadOnly)) {
            warn(QStringLiteral("Cannot read '%1': %2").arg(artifact.path, file.errorString()));
            results->append(entry);
            continue;
        }
        const QByteArray content = file.readAll();
        // readAll() returns what it got even when reading broke off. Without this check a part of
        // the file would be hashed and embedded as if it were the whole.
        if (file.error() != QFileDevice::NoError) {
            warn(QStringLiteral("Cannot finish reading '%1': %2").arg(artifact.path, file.errorString()));
            results->append(entry);
            continue;
        }
        // The size is stored as a text, not as a JSON number.
        entry.insert(QStringLiteral("File size (in bytes)"), QString::number(content.size()));
        entry.insert(QStringLiteral("SHA2_256 HASH"),
                     QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex()));
        // The file is removed once embedded: what the entry keeps must give
        // back its bytes, those that the hash above was taken of.
        if (!isJsonKind(artifact)) {
            const QString text = QString::fromUtf8(content);
            // Decoding replaces invalid bytes, so only a text that encodes back to the same bytes
            // is kept as text. A lone byte FF would come back as EF BF BD, and the file therefore
            // goes into Base64.
            if (text.toUtf8() == content) {
                entry.insert(QStringLiteral("Content format"), QStringLiteral("UTF-8 text"));
                entry.insert(QStringLiteral("Content"), text);
            } else {
                entry.insert(QStringLiteral("Content format"), QStringLiteral("Base64"));
                entry.insert(QStringLiteral("Content"), QString::fromLatin1(content.toBase64()));
            }
        } else {
            QJsonParseError parse;
            const QJsonDocument document = QJsonDocument::fromJson(content, &parse);
            if (parse.error == QJsonParseError::NoError && (document.isObject() || document.isArray())) {
                // Parsed for reading; written again, JSON would not be the same bytes.
                entry.insert(QStringLiteral("Content format"), QStringLiteral("JSON"));
                entry.insert(QStringLiteral("Content"),
                             document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array()));
                entry.insert(QStringLiteral("Content (Base64)"), QString::fromLatin1(content.toBase64()));
            } else {
                // Content that cannot be parsed still keeps its bytes, but the warning makes the
                // whole call return false.
                warn(QStringLiteral("Cannot parse JSON result '%1': %2").arg(artifact.path, parse.errorString()));
                entry.insert(QStringLiteral("Content format"), QStringLiteral("Base64 (invalid JSON)"));
                entry.insert(QStringLiteral("Content"), QString::fromLatin1(content.toBase64()));
            }
        }
        results->append(entry);
    }
    if (error)
        *error = warnings.join(QLatin1Char('\n'));
    return warnings.isEmpty();
}

// The counterpart of embeddedArtifactResults: picks the member that holds the exact bytes by the
// entry's format. The target must not be null, and it is written only on success.
bool embeddedBytes(const QJsonObject& entry, QByteArray* bytes)
{
    const QString format = entry.value(QStringLiteral("Content format")).toString();
    const QJsonValue content = entry.value(QStringLiteral("Content"));
    const auto decoded = [bytes](const QJsonValue& value) {
        if (!value.isString())
            return false;
        // Strict decoding: a damaged text is reported as a failure, where the lenient form would
        // skip the bad characters and give back other bytes.
        const QByteArray::FromBase64Result result =
            QByteArray::fromBase64Encoding(value.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!result)
            return false;
        *bytes = *result;
        return true;
    };
    if (format == QLatin1String("UTF-8 text") && content.isString()) {
        *bytes = content.toString().toUtf8();
        return true;
    }
    // The prefix covers both "Base64" and "Base64 (invalid JSON)", which keep their bytes in the
    // same member.
    if (format.startsWith(QLatin1String("Base64")))
        return decoded(content);
    // "Content" holds the parsed value here, which cannot give back the original spacing and order
    // of keys, so the copy beside it is decoded.
    if (format == QLatin1String("JSON"))
        return decoded(entry.value(QStringLiteral("Content (Base64)")));
    return false;
}

// Reads the summary, adds one block and writes the file again. Each check comes before the single
// write at the end, so a summary that cannot be read or parsed is left as it was.
bool enrichSummary(const QString& summaryPath, const Artifact& artifact, const QJsonObject& metadata,
                   const QJsonArray& embeddedResults, const QString& sourceUrl, QString* error)
{
    const auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    QFile input(summaryPath);
    if (!input.open(QIODevice::ReadOnly))
        return fail(input.errorString());
    const QByteArray text = input.readAll();
    // Closed before the same path is written below; an open handle can block replacing a file on
    // Windows.
    input.close();
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parse);
    if (parse.error != QJsonParseError::NoError)
        return fail(parse.errorString());
    if (!document.isObject())
        return fail(QStringLiteral("The summary is not a JSON object"));
    QJsonObject block{{QStringLiteral("Generator"), QStringLiteral("yt-dlp")},
                      {QStringLiteral("Artifact type"), artifact.artifactType}};
    insertCreatorFlags(block, artifact.creatorFlags);
    // The caller's address goes first; the page named in the metadata is used when that one is
    // blank. With neither, the key is left out.
    QString source = sourceUrl.trimmed();
    if (source.isEmpty())
        source = metadata.value(QStringLiteral("webpage_url")).toString();
    if (!source.isEmpty())
        block.insert(QStringLiteral("Source URL"), source);
    // A fixed list, the same for every artifact, unlike the creator flags above, which belong to
    // this one.
    block.insert(QStringLiteral("Requested output flags"),
                 QJsonArray{QStringLiteral("--dump-json"), QStringLiteral("--write-info-json"),
                            QStringLiteral("--write-subs"), QStringLiteral("--write-auto-subs"),
                            QStringLiteral("--write-description")});
    // The video's summary carries the selected metadata and the embedded side files. Any other
    // artifact gets only the id and title, enough to tell which video it belongs to.
    if (artifact.primary) {
        const QJsonObject selected = selectedMetadata(metadata);
        if (!selected.isEmpty())
            block.insert(QStringLiteral("Metadata"), selected);
        if (!embeddedResults.isEmpty())
            block.insert(QStringLiteral("Embedded flag results"), embeddedResults);
        QJsonArray attempts;
        // Lifts the attempts out of the embedded status file to the top of the block. If several
        // entries have some, the last one counts. A status file that could not be parsed has a
        // Base64 text as its content, which reads as an empty object here and adds nothing.
        for (const QJsonValue& value : embeddedResults) {
            const QJsonObject entry = value.toObject();
            if (entry.value(QStringLiteral("Artifact type")).toString() != StatusType)
                continue;
            const QJsonArray found =
                entry.value(QStringLiteral("Content")).toObject().value(QStringLiteral("Attempts")).toArray();
            if (!found.isEmpty())
                attempts = found;
        }
        if (!attempts.isEmpty())
            block.insert(QStringLiteral("Collection attempts"), attempts);
    } else {
        const QString id = metadata.value(QStringLiteral("id")).toString();
        const QString title = metadata.value(QStringLiteral("title")).toString();
        if (!id.isEmpty())
            block.insert(QStringLiteral("Video ID"), id);
        if (!title.isEmpty())
            block.insert(QStringLiteral("Video title"), title);
    }
    QJsonObject root = document.object();
    // The other keys of the summary are carried over; a second run leaves one block, not two.
    root.insert(QStringLiteral("YT-DLP Information"), block);
    const QByteArray output = QJsonDocument(root).toJson(QJsonDocument::Indented);
    return CheckedSaveFile::writeFile(summaryPath, output, CheckedSaveFile::Content::Evidence, error);
}

// Deletes the side files without looking at whether they were embedded, so it belongs after
// embedding and writing the summary have both succeeded. It stops at the first file that cannot be
// removed; those before it are gone by then.
bool removeSupplementalArtifacts(const QList<Artifact>& artifacts, QString* error)
{
    for (const Artifact& artifact : artifacts) {
        // A missing file counts as removed, so the call can be repeated after a failure. The video
        // itself is kept.
        if (artifact.primary || !QFileInfo::exists(artifact.path))
            continue;
        if (!QFile::remove(artifact.path)) {
            if (error)
                *error = QStringLiteral("Cannot remove embedded yt-dlp result '%1'").arg(artifact.path);
            return false;
        }
    }
    if (error)
        error->clear();
    return true;
}

} // namespace YtDlpArtifactMetadata
