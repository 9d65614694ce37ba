// The files of a yt-dlp download: control files, stamps, grouping and the
// kinds of artifact by name and metadata; the side files embedded into the
// video's summary with their hashes (against sha256sum of copies taken before
// removal) and then removed.

#include "browser/controller/YtDlpArtifactMetadata.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The download stamp shared by the tests: date, hyphen, nine digits and "UTC" in capitals. The
// grouping test also uses one whose last digit differs, to show that near is not equal.
const QString S = QStringLiteral("20261217-100000000UTC");

// Broken text or an array at the top gives an empty object, the same as "{}".
QJsonObject json(const QByteArray& text)
{
    return QJsonDocument::fromJson(text).object();
}

// A hash computed outside the tested code. The program prints 64 hex digits before the file name;
// if it cannot run, the result is empty and the comparison fails.
QByteArray sha256sum(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("sha256sum"), {path});
    process.waitForFinished(60000);
    return process.readAllStandardOutput().left(64);
}

} // namespace

// Checks the handling of a yt-dlp download from file names to the finished summary. The first
// slots use paths under /v/ as mere text, since control files, stamps, groups and names are judged
// without reading a file. The later ones write real files to temporary folders and run the whole
// chain: load the metadata, group the files, describe each, embed the results, enrich the summary
// and remove the side files. The slots share nothing but the constant stamp, so each can run
// alone.
class TestYtDlpArtifacts : public QObject
{
    Q_OBJECT

private slots:
    // Control files are working files that do not count as artifacts. The rows fix that case does
    // not matter ("clip.mp4.YTDL") and that fragments of a partial file count too.
    void controlFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("control");
        QTest::newRow("URL.TXT") << QStringLiteral("URL.TXT") << true;
        QTest::newRow("Cks") << QStringLiteral("Cks") << true;
        QTest::newRow("cks.txt") << QStringLiteral("cks.txt") << true;
        QTest::newRow("part") << QStringLiteral("clip.mp4.part") << true;
        QTest::newRow("fragment") << QStringLiteral("clip.f137.mp4.part-frag3") << true;
        QTest::newRow("summary") << QStringLiteral("x-summary.json") << true;
        QTest::newRow("ytdl") << QStringLiteral("clip.mp4.YTDL") << true;
        // Only the ".f137" between stamp and suffix separates this stream from the merged video in
        // the next row.
        QTest::newRow("intermediate stream") << (QStringLiteral("clip-") + S + QStringLiteral(".f137.mp4")) << true;
        QTest::newRow("merged video") << (QStringLiteral("clip-") + S + QStringLiteral(".mp4")) << false;
        // The status file is kept as an artifact, although a name ending in "-summary.json" is a
        // control file.
        QTest::newRow("status") << QStringLiteral("a.yt-dlp-status.json") << false;
    }

    void controlFiles()
    {
        QFETCH(QString, name);
        QFETCH(bool, control);
        QCOMPARE(YtDlpArtifactMetadata::isControlFile(QStringLiteral("/v/") + name), control);
    }

    // A stamp counts at the start of the name or after a hyphen, and only if a dot or the end of
    // the name follows. In the other rows the result is an empty string.
    void timestamps_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stamp");
        QTest::newRow("after a hyphen") << (QStringLiteral("clip-") + S + QStringLiteral(".mp4")) << S;
        QTest::newRow("at the start") << (S + QStringLiteral(".info.json")) << S;
        QTest::newRow("lower-case utc") << QStringLiteral("clip-20261217-100000000utc.mp4") << QString();
        // The letter directly before the date makes the stamp part of a longer word, so it is not
        // taken.
        QTest::newRow("glued") << (QStringLiteral("x") + S + QStringLiteral(".mp4")) << QString();
        QTest::newRow("followed by underscore")
            << (QStringLiteral("clip-") + S + QStringLiteral("_b.mp4")) << QString();
        QTest::newRow("at the end") << (QStringLiteral("clip-") + S) << S;
    }

    void timestamps()
    {
        QFETCH(QString, name);
        QFETCH(QString, stamp);
        QCOMPARE(YtDlpArtifactMetadata::downloadTimestamp(QStringLiteral("/v/") + name), stamp);
    }

    // The kind follows from the name first; the metadata is needed only for subtitles whose name
    // does not say whether they are manual or automatic.
    void kinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("metadata");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<bool>("primary");
        // The answer when the origin of a subtitle stays open: either flag may have created it.
        const QStringList both{QStringLiteral("--write-subs"), QStringLiteral("--write-auto-subs")};
        QTest::newRow("info in capitals")
            << QStringLiteral("VIDEO-X.INFO.JSON") << QByteArray("{}") << QStringLiteral("yt-dlp information JSON")
            << QStringList{QStringLiteral("--write-info-json")} << false;
        QTest::newRow("dump") << (QStringLiteral("video-") + S + QStringLiteral(".yt-dlp-dump.json"))
                              << QByteArray("{}") << QStringLiteral("yt-dlp metadata dump")
                              << QStringList{QStringLiteral("--dump-json")} << false;
        // Has no creating flag, because no yt-dlp option is credited with this file.
        QTest::newRow("status") << QStringLiteral("a.yt-dlp-status.json") << QByteArray("{}")
                                << QStringLiteral("yt-dlp collection status") << QStringList() << false;
        QTest::newRow("description") << QStringLiteral("a.description") << QByteArray("{}")
                                     << QStringLiteral("Video description")
                                     << QStringList{QStringLiteral("--write-description")} << false;
        // A name that fits no other kind is taken for the video itself, even with an image suffix
        // or, as in the next row, with none.
        QTest::newRow("jpg") << QStringLiteral("clip.jpg") << QByteArray("{}") << QStringLiteral("Downloaded video")
                             << QStringList{QStringLiteral("--no-simulate")} << true;
        QTest::newRow("no suffix") << QStringLiteral("clip") << QByteArray("{}") << QStringLiteral("Downloaded video")
                                   << QStringList{QStringLiteral("--no-simulate")} << true;
        // The stage in the file name outweighs the metadata: "en" is listed only under the
        // automatic captions, yet ".manual." decides.
        QTest::newRow("manual stage") << (QStringLiteral("clip-") + S + QStringLiteral(".manual.en.vtt"))
                                      << QByteArray("{\"automatic_captions\":{\"en\":[]}}")
                                      << QStringLiteral("Manual subtitles")
                                      << QStringList{QStringLiteral("--write-subs")} << false;
        QTest::newRow("auto stage") << (QStringLiteral("clip-") + S + QStringLiteral(".auto.en.vtt"))
                                    << QByteArray("{}") << QStringLiteral("Automatic subtitles")
                                    << QStringList{QStringLiteral("--write-auto-subs")} << false;
        QTest::newRow("no stage, no metadata")
            << QStringLiteral("clip.en.srt") << QByteArray("{}") << QStringLiteral("Subtitles") << both << false;
        // "de" is in both lists, so the requested entry is compared with their formats: its url
        // "a" is that of the automatic one, while the manual one has "m".
        QTest::newRow("both lists, url among automatic")
            << QStringLiteral("clip.de.vtt")
            << QByteArray("{\"subtitles\":{\"de\":[{\"url\":\"m\",\"ext\":\"vtt\"}]},\"automatic_captions\":{\"de\":[{"
                          "\"url\":\"a\",\"ext\":\"vtt\"}]},"
                          "\"requested_subtitles\":{\"de\":{\"url\":\"a\",\"ext\":\"vtt\"}}}")
            << QStringLiteral("Automatic subtitles") << QStringList{QStringLiteral("--write-auto-subs")} << false;
        // Without urls the ext decides: the requested "vtt" is offered by the manual list, the
        // automatic one has only "srv3".
        QTest::newRow("both lists, ext decides")
            << QStringLiteral("clip.de.vtt")
            << QByteArray(
                   "{\"subtitles\":{\"de\":[{\"ext\":\"vtt\"}]},\"automatic_captions\":{\"de\":[{\"ext\":\"srv3\"}]},"
                   "\"requested_subtitles\":{\"de\":{\"ext\":\"vtt\"}}}")
            << QStringLiteral("Manual subtitles") << QStringList{QStringLiteral("--write-subs")} << false;
        // An empty request matches neither list, so the type stays general and both flags are
        // named.
        QTest::newRow("both lists, no request")
            << QStringLiteral("clip.de.vtt")
            << QByteArray(
                   "{\"subtitles\":{\"de\":[]},\"automatic_captions\":{\"de\":[]},\"requested_subtitles\":{\"de\":{}}}")
            << QStringLiteral("Subtitles") << both << false;
        // "clip.vtt" carries no language code. The requested entry's filepath supplies "de"; only
        // its file name is compared, without folder or case. "de" is then found in the manual list
        // alone.
        QTest::newRow("filepath names the file")
            << QStringLiteral("clip.vtt")
            << QByteArray("{\"subtitles\":{\"de\":[]},\"requested_subtitles\":{\"de\":{\"filepath\":\"/elsewhere/"
                          "CLIP.vtt\"}}}")
            << QStringLiteral("Manual subtitles") << QStringList{QStringLiteral("--write-subs")} << false;
        // The name fits "en-US", and that wins although the filepath of "en" names this very file.
        // With "en" first the result would be manual subtitles, as "en" is in the other list.
        QTest::newRow("longer code first")
            << QStringLiteral("clip.en-US.vtt")
            << QByteArray("{\"automatic_captions\":{\"en-US\":[]},\"subtitles\":{\"en\":[]},"
                          "\"requested_subtitles\":{\"en\":{\"filepath\":\"clip.en-US.vtt\"},\"en-US\":{}}}")
            << QStringLiteral("Automatic subtitles") << QStringList{QStringLiteral("--write-auto-subs")} << false;
    }

    void kinds()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, metadata);
        QFETCH(QString, type);
        QFETCH(QStringList, flags);
        QFETCH(bool, primary);
        // Nothing exists at this path: the description comes from the name and the metadata alone.
        const YtDlpArtifactMetadata::Artifact artifact =
            YtDlpArtifactMetadata::describeArtifact(QStringLiteral("/v/") + name, json(metadata));
        QCOMPARE(artifact.path, QStringLiteral("/v/") + name);
        QCOMPARE(artifact.artifactType, type);
        QCOMPARE(artifact.creatorFlags, flags);
        QCOMPARE(artifact.primary, primary);
    }

    // With a stamp, files belong together if they share folder and stamp, whatever the start of
    // the name; without one, the base name has to match.
    void grouping()
    {
        const QString stamped = QStringLiteral("/v/clip-") + S + QStringLiteral(".mp4");
        // Of these five, the second lies in another folder, the third has another stamp and the
        // last is an intermediate stream. The video stays, and so does the dump, although its name
        // starts with "video-".
        const QStringList candidates{stamped, QStringLiteral("/v/sub/clip-") + S + QStringLiteral(".info.json"),
                                     QStringLiteral("/v/clip-20261217-100000001UTC.info.json"),
                                     QStringLiteral("/v/video-") + S + QStringLiteral(".yt-dlp-dump.json"),
                                     QStringLiteral("/v/clip-") + S + QStringLiteral(".f137.mp4")};
        QCOMPARE(YtDlpArtifactMetadata::relatedArtifactPaths(stamped, candidates),
                 (QStringList{stamped, QStringLiteral("/v/video-") + S + QStringLiteral(".yt-dlp-dump.json")}));
        // "clip.en.vtt" joins "Clip.mp4" despite the case; "Clip2.mp4" only begins with the same
        // letters and stays out.
        const QStringList plain{QStringLiteral("/v/Clip.mp4"), QStringLiteral("/v/clip.en.vtt"),
                                QStringLiteral("/v/Clip2.mp4")};
        QCOMPARE(YtDlpArtifactMetadata::relatedArtifactPaths(plain.first(), plain), plain.first(2));
    }

    // The name is sought in this order: title, full title, the caller's fallback, the file's own
    // name.
    void originalName_data()
    {
        QTest::addColumn<QByteArray>("metadata");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        // The title is not trimmed, and the suffix is added in the case the file has it.
        QTest::newRow("spaces kept, suffix added") << QByteArray("{\"title\":\"  Talk  \"}") << QString()
                                                   << QStringLiteral("/v/a.MP4") << QStringLiteral("  Talk  .MP4");
        // ".mp4" in the title counts as the file's ".MP4", so no second suffix is added.
        QTest::newRow("suffix present") << QByteArray("{\"title\":\"My video.mp4\"}") << QString()
                                        << QStringLiteral("/v/a.MP4") << QStringLiteral("My video.mp4");
        // A title of blanks only is passed over. The slash in the full title stays, so the result
        // is a label and not fit to be used as a path.
        QTest::newRow("full title") << QByteArray("{\"title\":\" \",\"fulltitle\":\"F/G\"}") << QString()
                                    << QStringLiteral("/v/a.mp4") << QStringLiteral("F/G.mp4");
        // The file has no suffix, so none is added.
        QTest::newRow("fallback") << QByteArray("{}") << QStringLiteral("Page") << QStringLiteral("/v/a")
                                  << QStringLiteral("Page");
        QTest::newRow("nothing") << QByteArray("{}") << QString() << QStringLiteral("/v/a.mp4")
                                 << QStringLiteral("a.mp4");
    }

    void originalName()
    {
        QFETCH(QByteArray, metadata);
        QFETCH(QString, fallback);
        QFETCH(QString, path);
        QFETCH(QString, name);
        YtDlpArtifactMetadata::Artifact artifact;
        artifact.path = path;
        QCOMPARE(YtDlpArtifactMetadata::originalFileName(artifact, json(metadata), fallback), name);
    }

    void metadataLoaded()
    {
        QTemporaryDir folder;
        const QString info = folder.filePath(QStringLiteral("a.info.json"));
        const QString dump = folder.filePath(QStringLiteral("a.yt-dlp-dump.json"));
        // Valid JSON, but an empty array holds no object to use, so loading goes on to the dump.
        QVERIFY(TestSupport::writeBytes(info, "[]"));
        QVERIFY(TestSupport::writeBytes(dump, "{\"id\":\"d\"}"));
        // Preset to show that the call overwrites the source with the file it really used.
        QString source = QStringLiteral("stale");
        QCOMPARE(YtDlpArtifactMetadata::loadMetadata({info, dump}, &source).value(QStringLiteral("id")).toString(),
                 QStringLiteral("d"));
        QCOMPARE(source, dump);
        // From an array the first object is taken, "i" and not "j". The dump is listed first in
        // the call below and the info JSON still wins, so the kind of file decides and not its
        // position.
        QVERIFY(TestSupport::writeBytes(info, "[{\"id\":\"i\"},{\"id\":\"j\"}]"));
        QCOMPARE(YtDlpArtifactMetadata::loadMetadata({dump, info}, &source).value(QStringLiteral("id")).toString(),
                 QStringLiteral("i"));
        // With no files the source is cleared; it does not keep the path of the call before.
        QVERIFY(YtDlpArtifactMetadata::loadMetadata({}, &source).isEmpty());
        QVERIFY(source.isEmpty());
        // null means no value and is dropped, while 0 and false are values and stay. The languages
        // come out as De, en, fr, though the input starts with fr.
        const QJsonObject selected = YtDlpArtifactMetadata::selectedMetadata(
            json("{\"like_count\":null,\"view_count\":0,\"age_limit\":false,\"title\":\"T\","
                 "\"subtitles\":{\"fr\":[],\"De\":[],\"en\":[]},\"unknown\":1}"));
        QVERIFY(!selected.contains(QStringLiteral("Like count")));
        QCOMPARE(selected.value(QStringLiteral("View count")).toInt(-1), 0);
        QCOMPARE(selected.value(QStringLiteral("Age limit")).toBool(true), false);
        QCOMPARE(selected.value(QStringLiteral("Available manual subtitle languages")).toArray(),
                 (QJsonArray{QStringLiteral("De"), QStringLiteral("en"), QStringLiteral("fr")}));
        // View count, age limit, title and the manual languages; the null field and the unknown
        // key are not among them.
        QCOMPARE(selected.size(), 4);
    }

    // A download's side files go into the summary with their hashes and are
    // removed; a broken info JSON keeps them all.
    void sideFilesEmbedded_data()
    {
        QTest::addColumn<QByteArray>("info");
        QTest::addColumn<bool>("embedded");
        QTest::newRow("valid") << QByteArray(
                                      "{\"id\":\"vid\",\"title\":\"Clip\",\"webpage_url\":\"https://p.example/\"}")
                               << true;
        // Cut off after the key, so the file cannot be parsed, while its bytes must still reach
        // the summary.
        QTest::newRow("broken info") << QByteArray("{\"id\":") << false;
    }

    // Runs the chain on nine real files, once with a valid info JSON and once with a broken one.
    // The broken one makes the embedding report failure, but the entries and the enriched summary
    // are still checked in full; only the removal is left out.
    void sideFilesEmbedded()
    {
        QFETCH(QByteArray, info);
        QFETCH(bool, embedded);
        QTemporaryDir folder;
        QTemporaryDir copies;
        const QString video = folder.filePath(S + QStringLiteral(".mp4"));
        // The contents cover each way of storing: JSON, UTF-8 text, bytes that are not UTF-8
        // ("\xff", "\xe4") and an empty file.
        const QList<std::pair<QString, QByteArray>> files{
            {video, QByteArray(4096, 'v')},
            {folder.filePath(S + QStringLiteral(".info.json")), info},
            {folder.filePath(S + QStringLiteral(".yt-dlp-dump.json")), "{\"id\":\"vid\",\"title\":\"Dump\"}"},
            {folder.filePath(S + QStringLiteral(".description")), "Beschreibung \xff"},
            {folder.filePath(S + QStringLiteral(".manual.en.vtt")), "WEBVTT\n"},
            // Latin-1, no UTF-8: the summary keeps the bytes in Base64.
            {folder.filePath(S + QStringLiteral(".manual.de.vtt")), "WEBVTT\n\n00:01.000 --> 00:02.000\nB\xe4r\n"},
            {folder.filePath(S + QStringLiteral(".auto.en.JSON3")), "{\"events\":[]}"},
            {folder.filePath(S + QStringLiteral(".yt-dlp-status.json")), "{\"Attempts\":[{\"Stage\":\"video\"}]}"},
            {folder.filePath(S + QStringLiteral(".empty.srt")), QByteArray()},
        };
        QStringList paths;
        for (const auto& [path, content] : files) {
            QVERIFY(TestSupport::writeBytes(path, content));
            // The copies are the reference for hash, size and content, so the expected values do
            // not depend on the files being processed.
            QVERIFY(QFile::copy(path, copies.filePath(QFileInfo(path).fileName())));
            paths.append(path);
        }
        // If the info JSON is broken, the metadata comes from the dump, which has an id and a
        // title but no page address.
        const QJsonObject metadata = YtDlpArtifactMetadata::loadMetadata(paths);
        QList<YtDlpArtifactMetadata::Artifact> artifacts;
        for (const QString& path : YtDlpArtifactMetadata::relatedArtifactPaths(video, paths))
            artifacts.append(YtDlpArtifactMetadata::describeArtifact(path, metadata));
        // All nine share the stamp and none is a control file, so grouping must not lose one.
        QCOMPARE(artifacts.size(), files.size());
        QJsonArray results;
        QString error;
        // Returns false for the broken info JSON but fills the results all the same.
        QCOMPARE(YtDlpArtifactMetadata::embeddedArtifactResults(artifacts, &results, &error), embedded);
        // Eight of nine: the video is the primary artifact and is not embedded.
        QCOMPARE(results.size(), files.size() - 1);
        QCOMPARE(error.isEmpty(), embedded);
        for (const QJsonValue& value : results) {
            const QJsonObject entry = value.toObject();
            const QString name = entry.value(QStringLiteral("File name")).toString();
            // Compared as text, so the stored hash has to be in lower-case hex, as sha256sum
            // prints it.
            QCOMPARE(entry.value(QStringLiteral("SHA2_256 HASH")).toString().toLatin1(),
                     sha256sum(copies.filePath(name)));
            // The size is stored as a string; a JSON number would make toString() return an empty
            // one.
            QCOMPARE(entry.value(QStringLiteral("File size (in bytes)")).toString(),
                     QString::number(QFileInfo(copies.filePath(name)).size()));
            // The entry gives back the very bytes that were hashed.
            QByteArray kept;
            QVERIFY2(YtDlpArtifactMetadata::embeddedBytes(entry, &kept), qPrintable(name));
            QCOMPARE(kept, TestSupport::readBytes(copies.filePath(name)));
            const QString format = entry.value(QStringLiteral("Content format")).toString();
            // The suffix ".JSON3" is in capitals here and is still recognised as JSON.
            if (name.endsWith(QLatin1String(".JSON3")) || name.endsWith(QLatin1String("status.json")))
                QCOMPARE(format, QStringLiteral("JSON"));
            if (name.endsWith(QLatin1String(".en.vtt")))
                QCOMPARE(format, QStringLiteral("UTF-8 text"));
            if (name.endsWith(QLatin1String(".de.vtt")) || name.endsWith(QLatin1String(".description")))
                QCOMPARE(format, QStringLiteral("Base64"));
            // The broken file is kept as Base64 of its raw bytes with a warning beside it, so the
            // summary loses nothing of it.
            if (name.endsWith(QLatin1String(".info.json")) && !embedded) {
                QCOMPARE(format, QStringLiteral("Base64 (invalid JSON)"));
                QCOMPARE(entry.value(QStringLiteral("Content")).toString(), QString::fromLatin1(info.toBase64()));
                QVERIFY(entry.value(QStringLiteral("Warning"))
                            .toString()
                            .startsWith(QLatin1String("Cannot parse JSON result '")));
            }
            // The status file names a generator instead of a flag, in line with the empty flag
            // list in kinds_data().
            if (name.endsWith(QLatin1String("status.json"))) {
                QCOMPARE(entry.value(QStringLiteral("Generator")).toString(), QStringLiteral("Quorvex"));
                QVERIFY(!entry.contains(QStringLiteral("Created by flag")) &&
                        !entry.contains(QStringLiteral("Created by flags")));
            }
        }
        const QString summary = folder.filePath(S + QStringLiteral(".mp4-summary.json"));
        // The block already present stands for what a summary holds before; enriching has to add
        // to it and not replace it.
        QVERIFY(TestSupport::writeBytes(summary, "{\"File information\":{\"a\":1}}"));
        const YtDlpArtifactMetadata::Artifact primary = YtDlpArtifactMetadata::describeArtifact(video, metadata);
        // The second run has to replace the block of the first, not add another. The blank text
        // passed here does not count as a source address.
        for (int run = 0; run < 2; ++run)
            QVERIFY(YtDlpArtifactMetadata::enrichSummary(summary, primary, metadata, results, QStringLiteral("  "),
                                                         &error));
        const QJsonObject root = QJsonDocument::fromJson(TestSupport::readBytes(summary)).object();
        QCOMPARE(root.size(), 2);
        // Counted in the raw bytes, because parsing would hide a repeated key.
        QCOMPARE(TestSupport::readBytes(summary).count("YT-DLP Information"), 1);
        const QJsonObject block = root.value(QStringLiteral("YT-DLP Information")).toObject();
        // One flag is stored under the singular key as plain text.
        QCOMPARE(block.value(QStringLiteral("Created by flag")).toString(), QStringLiteral("--no-simulate"));
        // Taken from the "Attempts" list inside the embedded status file.
        QCOMPARE(block.value(QStringLiteral("Collection attempts")).toArray().size(), 1);
        QCOMPARE(block.value(QStringLiteral("Embedded flag results")).toArray(), results);
        // Present only when the info JSON could be read: its webpage_url is the one address in the
        // test data, and neither the dump nor the blank argument supplies one.
        QCOMPARE(block.contains(QStringLiteral("Source URL")), embedded);
        if (embedded) {
            // The list also contains the video, so the removal itself has to leave out the primary
            // artifact.
            QVERIFY(YtDlpArtifactMetadata::removeSupplementalArtifacts(artifacts, &error));
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
                     (QStringList{S + QStringLiteral(".mp4"), S + QStringLiteral(".mp4-summary.json")}));
            // Files that are already gone are no error, so the removal can be repeated.
            QVERIFY(YtDlpArtifactMetadata::removeSupplementalArtifacts(artifacts, &error));
        }
    }

    // Each failure must give its reason, and a summary that cannot be enriched must keep its old
    // bytes.
    void summaryFailures()
    {
        QTemporaryDir folder;
        YtDlpArtifactMetadata::Artifact video;
        video.path = folder.filePath(QStringLiteral("a.mp4"));
        video.primary = true;
        QString error;
        QVERIFY(!YtDlpArtifactMetadata::enrichSummary(folder.filePath(QStringLiteral("missing")), video, {}, {}, {},
                                                      &error));
        QVERIFY(!error.isEmpty());
        const QString scalar = folder.filePath(QStringLiteral("s-summary.json"));
        // Valid JSON with an array at the top: there is no object to add the block to, so the file
        // is refused and left alone.
        QVERIFY(TestSupport::writeBytes(scalar, "[1]"));
        QVERIFY(!YtDlpArtifactMetadata::enrichSummary(scalar, video, {}, {}, {}, &error));
        QCOMPARE(TestSupport::readBytes(scalar), QByteArray("[1]"));
        // An enriched summary that the file system takes only in part (a file
        // size limit, as a full disk) leaves the summary as it was, and says why.
        const QString summary = folder.filePath(QStringLiteral("v-summary.json"));
        const QByteArray before = "{\"File information\":{\"a\":1}}";
        QVERIFY(TestSupport::writeBytes(summary, before));
        {
            // The old summary has 28 bytes, so the limit is 44. The key "YT-DLP Information" with
            // its quotes alone takes 20, so the enriched text cannot fit. The inner braces end the
            // limit's life before the checks that follow.
            TestSupport::FileSizeLimit limit(before.size() + 16);
            QVERIFY(limit.isSet());
            QVERIFY(!YtDlpArtifactMetadata::enrichSummary(summary, video, {}, {}, {}, &error));
        }
        // The system's own text for a write beyond the size limit, passed on unchanged.
        QCOMPARE(error, QStringLiteral("File too large"));
        QCOMPARE(TestSupport::readBytes(summary), before);
        // The failed write must not leave a partial or temporary file in the folder.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), (QStringList{"s-summary.json", "v-summary.json"}));
        // A missing destination is reported as an error and not dereferenced.
        QVERIFY(!YtDlpArtifactMetadata::embeddedArtifactResults({video}, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Embedded result destination is null"));
        // Never written to disk. The unreadable file still gets an entry in the results, but one
        // without a hash, since no bytes were read.
        YtDlpArtifactMetadata::Artifact missing;
        missing.path = folder.filePath(QStringLiteral("gone.description"));
        missing.artifactType = QStringLiteral("Video description");
        QJsonArray results;
        QVERIFY(!YtDlpArtifactMetadata::embeddedArtifactResults({missing}, &results, &error));
        QVERIFY(error.startsWith(QStringLiteral("Cannot read '") + missing.path));
        QVERIFY(!results.first().toObject().contains(QStringLiteral("SHA2_256 HASH")));
    }
};

// Needs no display: the guiless main creates a QCoreApplication only.
QTEST_GUILESS_MAIN(TestYtDlpArtifacts)
#include "tst_ytdlp_artifacts.moc"
