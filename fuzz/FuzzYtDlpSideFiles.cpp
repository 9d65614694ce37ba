// The side files of a yt-dlp download folded into the video's summary, as the
// browser program does once a video is in: embedded, the summary enriched, the
// embedded files removed. The input is a list of files, each a kind byte (the
// name's ending, from the table below), a length byte and that many bytes of
// content. Every removed side file can be had back from the summary: its
// entry gives its bytes, which hash to the recorded digest; a file kept is
// unchanged.

#include "fuzz/FuzzTarget.h"

#include "browser/controller/YtDlpArtifactMetadata.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMap>
#include <QTemporaryDir>

namespace {

// The first byte of each input entry picks an ending, modulo the ten in this table, so byte 12
// gives index 2, ".live_chat.json". Reordering or extending the table changes which files a stored
// input describes.
const char* const fuzzSideFileEndings[] = {
    ".description", ".en.vtt",       ".live_chat.json",     ".info.json", ".yt-dlp-dump.json",
    ".de.srt",      ".auto.fr.ttml", ".yt-dlp-status.json", ".en.json3",  ".manual.it.vtt",
};

} // namespace

// The bytes kept in contents are the reference: after embedding, enriching and removing, each file
// written must either be on disk with those bytes or come back from the summary with them. A
// scratch folder or write that fails aborts the run, since the checks would then prove nothing.
QUORVEX_FUZZ_TARGET(fuzzYtDlpSideFiles)
{
    namespace Artifacts = YtDlpArtifactMetadata;
    Fuzz::quietLog();
    static QTemporaryDir scratch(Fuzz::scratchTemplate(QStringLiteral("yt-dlp-side-files")));
    if (!scratch.isValid())
        std::abort();
    const QString folder = scratch.path();
    // The folder is static and serves every run of the process, so the files of the previous run
    // go first; a leftover could be taken for a side file that was kept.
    for (const QString& stale : Fuzz::entriesBelow(folder))
        QFile::remove(stale);

    const QString stem = folder + QStringLiteral("/20261217-100000000UTC");
    const QString video = stem + QStringLiteral(".mp4");
    if (!Fuzz::writeFile(video, QByteArray(64, 'v')))
        std::abort();
    QMap<QString, QByteArray> contents;
    QStringList paths{video};
    size_t at = 0;
    // An entry needs its two header bytes, which also keeps size - at - 2 from wrapping below
    // zero. A length beyond the input is cut: with the bytes 1, 5, 'a', 'b' the ".en.vtt" file
    // gets the two bytes that remain.
    while (at + 2 <= size && contents.size() < 6) {
        const QString path = stem + QLatin1String(fuzzSideFileEndings[data[at] % std::size(fuzzSideFileEndings)]);
        const size_t length = qMin<size_t>(data[at + 1], size - at - 2);
        const QByteArray content(reinterpret_cast<const char*>(data + at + 2), qsizetype(length));
        // Moving on before the duplicate test lets a repeated ending skip its content too; the
        // first file of a name wins.
        at += 2 + length;
        if (contents.contains(path))
            continue;
        if (!Fuzz::writeFile(path, content))
            std::abort();
        contents.insert(path, content);
        paths.append(path);
    }

    const QStringList related = Artifacts::relatedArtifactPaths(video, paths);
    const QJsonObject metadata = Artifacts::loadMetadata(related);
    QList<Artifacts::Artifact> artifacts;
    for (const QString& path : related)
        artifacts.append(Artifacts::describeArtifact(path, metadata));
    QJsonArray results;
    QString error;
    const bool embedded = Artifacts::embeddedArtifactResults(artifacts, &results, &error);
    const QString summary = video + QStringLiteral("-summary.json");
    if (!Fuzz::writeFile(summary, "{\"File information\":{}}"))
        std::abort();
    const bool enriched = Artifacts::enrichSummary(summary, Artifacts::describeArtifact(video, metadata), metadata,
                                                   results, QString(), &error);
    // Removal is tried only when both embedding and enriching succeeded; otherwise each side file
    // has to be still on disk, which the loop below checks.
    if (embedded && enriched)
        FUZZ_CHECK(Artifacts::removeSupplementalArtifacts(artifacts, &error), "a side file that stays");

    QFile written(summary);
    if (!written.open(QIODevice::ReadOnly))
        std::abort();
    const QJsonArray entries = QJsonDocument::fromJson(written.readAll())
                                   .object()
                                   .value(QStringLiteral("YT-DLP Information"))
                                   .toObject()
                                   .value(QStringLiteral("Embedded flag results"))
                                   .toArray();
    for (auto it = contents.cbegin(); it != contents.cend(); ++it) {
        QFile kept(it.key());
        if (kept.exists()) {
            FUZZ_CHECK(kept.open(QIODevice::ReadOnly) && kept.readAll() == it.value(), "a kept side file changed");
            continue;
        }
        FUZZ_CHECK(embedded && enriched, "a side file removed that was not embedded");
        const QString name = QFileInfo(it.key()).fileName();
        bool found = false;
        // The search goes on after a match, so each entry under the same name has to give the same
        // bytes and digest.
        for (const QJsonValue& value : entries) {
            const QJsonObject entry = value.toObject();
            if (entry.value(QStringLiteral("File name")).toString() != name)
                continue;
            found = true;
            QByteArray bytes;
            FUZZ_CHECK(Artifacts::embeddedBytes(entry, &bytes), "a removed side file without its bytes");
            FUZZ_CHECK(bytes == it.value(), "a removed side file that the summary gives back otherwise");
            FUZZ_CHECK(entry.value(QStringLiteral("SHA2_256 HASH")).toString() ==
                           QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()),
                       "a digest of other bytes");
        }
        FUZZ_CHECK(found, "a removed side file without an entry");
    }
    return 0;
}
