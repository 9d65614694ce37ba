// Previews of the evidence artifacts behind timeline events, their videos and
// the clip of the desktop recording around an event. Every artifact is located
// inside the extracted acquisition, read size-limited and checked against its
// stored digest before it is shown.

#include "browser/review/AcquisitionTimelineModel.h"

#include "browser/review/AcquisitionTimelineText.h"
#include "browser/review/EvidenceFileKind.h"
#include "browser/review/TextFileSniff.h"
#include "core/records/DownloadedFileNaming.h"
#include "core/records/Sha256.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QUrl>
#include <QtEndian>

#include <algorithm>

using namespace AcquisitionTimelineText;

namespace {

// The reply every lookup starts from, already in the shape of a refusal: not available, kind
// "none", integrity "unverified". The functions below overwrite fields as they learn them, so an
// early return still hands back a map with the full set of keys.
QVariantMap previewEmpty(const QString& stableId)
{
    return {{QStringLiteral("stableId"), stableId},
            {QStringLiteral("available"), false},
            {QStringLiteral("kind"), QStringLiteral("none")},
            {QStringLiteral("mimeType"), QString()},
            {QStringLiteral("dataUrl"), QString()},
            {QStringLiteral("text"), QString()},
            {QStringLiteral("fileName"), QString()},
            {QStringLiteral("byteCount"), qint64(0)},
            {QStringLiteral("returnedByteCount"), qint64(0)},
            {QStringLiteral("truncated"), false},
            {QStringLiteral("integrity"), QStringLiteral("unverified")},
            {QStringLiteral("error"), QString()}};
}

// Judged by the last suffix alone, whatever its case: "clip.MP4" gives video/mp4, "clip.avi" gives
// a null text. That null result doubles as the answer "not a supported video" for the callers
// here.
QString previewVideoMimeType(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().trimmed().toLower();
    if (suffix == QLatin1String("mp4"))
        return QStringLiteral("video/mp4");
    if (suffix == QLatin1String("mkv"))
        return QStringLiteral("video/x-matroska");
    if (suffix == QLatin1String("webm"))
        return QStringLiteral("video/webm");
    return {};
}

// Two conditions must hold: a stored type that can carry a video, and a video suffix on either the
// file name or the path. One of the two names is enough, so a download whose file name has no
// suffix is still recognised by its path.
bool previewIsVideoArtifact(const QString& type, const QString& fileName, const QString& filePath)
{
    const QString upper = type.trimmed().toUpper();
    if (upper != QLatin1String("VIDEO") && upper != QLatin1String("FILEDOWNLOAD") &&
        upper != QLatin1String("FILEDOWNLOADASPARTOFEVIDENCE"))
        return false;
    return !previewVideoMimeType(fileName).isEmpty() || !previewVideoMimeType(filePath).isEmpty();
}

// A comparison of texts that resolves no links, so both arguments should be canonical paths. The
// slash added to the root keeps out siblings with the same beginning: with root "/case/acq",
// "/case/acq/a.png" passes and "/case/acq2/a.png" does not.
bool previewIsWithin(const QString& path, const QString& root)
{
    const QString p = QDir::cleanPath(path);
    const QString r = QDir::cleanPath(root);
    return p == r || p.startsWith(r + QLatin1Char('/'));
}

// A SHA-256 digest in hex is 32 bytes, hence exactly 64 digits in either case. Anything else
// counts as no digest at all, which leads to "unverified" rather than to a mismatch.
bool previewValidDigest(const QString& text)
{
    static const QRegularExpression digest(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    return digest.match(text.trimmed()).hasMatch();
}

// Three outcomes, of which one blocks: a missing or malformed digest gives "unverified" and leaves
// ok true, an equal one gives "verified", and a different one sets ok to false. The caller must
// test ok, not the returned text, to decide whether to go on.
QString previewIntegrity(const QString& expected, const QByteArray& content, bool* ok)
{
    *ok = true;
    if (!previewValidDigest(expected))
        return QStringLiteral("unverified");
    const QString actual = QString::fromLatin1(Sha256::hex(content));
    if (actual.compare(expected.trimmed(), Qt::CaseInsensitive) == 0)
        return QStringLiteral("verified");
    *ok = false;
    return QStringLiteral("mismatch");
}

// Looks at the header and decodes no pixels, so a huge picture is refused before it reaches a
// decoder.
bool previewAcceptablePng(const QByteArray& content)
{
    // The length is passed explicitly here and for the chunk length below, because the latter
    // contains zero bytes that would otherwise end the literal.
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    // 33 bytes are the 8 of the signature plus a whole IHDR chunk: 4 for its length, 4 for its
    // name, 13 of data (the 0x0d tested here) and 4 of checksum. Testing the size first keeps the
    // reads at offsets 16 and 20 inside the buffer.
    if (content.size() < 33 || !content.startsWith(signature) ||
        content.mid(8, 4) != QByteArray("\x00\x00\x00\x0d", 4) || content.mid(12, 4) != QByteArray("IHDR"))
        return false;
    const quint32 width = qFromBigEndian<quint32>(content.constData() + 16);
    const quint32 height = qFromBigEndian<quint32>(content.constData() + 20);
    // Each side and the area are limited separately: 8000 by 5000 is exactly 40000000 pixels and
    // passes, while 16384 by 16384 fits both sides but fails on the area.
    return width >= 1 && width <= 16384 && height >= 1 && height <= 16384 && quint64(width) * height <= 40000000;
}

// The map comes in by value, so the reply keeps whatever the caller had filled in before the
// failure. The "errorCode" key is written only when a code is passed: artifactVideo and videoClip
// pass one, preview does not.
QVariantMap previewFailed(QVariantMap map, const QString& error, const QString& code = QString())
{
    if (!code.isNull())
        map.insert(QStringLiteral("errorCode"), code);
    map.insert(QStringLiteral("error"), error);
    return map;
}

} // namespace

// The checks run from the stored record to the file: row, metadata, type, path, location, format,
// digest. The video's bytes are not part of the reply; on success it gives the file's path and
// URL.
QVariantMap AcquisitionTimelineModel::artifactVideo(const QString& stableId) const
{
    QVariantMap map = previewEmpty(stableId);
    // These keys exist in a video reply only, and are set up front so that failures carry them
    // too.
    for (const char* key : {"filePath", "fileUrl", "expectedSha256", "errorCode"})
        map.insert(QLatin1String(key), QString());
    const std::optional<int> found = findRow(stableId);
    if (!found)
        return previewFailed(map, QStringLiteral("Timeline event '%1' is not available").arg(stableId),
                             QStringLiteral("event-not-found"));
    const SummaryRow& row = m_rows.at(*found);
    if (row.kind != SourceKind::Evidence)
        return previewFailed(map, QStringLiteral("The selected timeline event is not a video evidence artifact"),
                             QStringLiteral("unsupported-source"));
    // The digest column is optional in the table. Where it is absent a constant takes its place in
    // the SELECT, so the value positions read below stay the same.
    QSet<QString> columns;
    QString error;
    if (!tableColumns(m_evidenceDatabase, QStringLiteral("Evidence"), columns, error))
        return previewFailed(map, error, QStringLiteral("metadata-unavailable"));
    QSqlQuery query(m_evidenceDatabase);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT COALESCE(Type,''), COALESCE(FileName,''), COALESCE(FilePath,''), "
                                      "COALESCE(Evidence_ID,''), %1 FROM Evidence WHERE ID=?")
                           .arg(columns.contains(QStringLiteral("SHA2_256")) ? QStringLiteral("COALESCE(SHA2_256,'')")
                                                                             : QStringLiteral("''"))))
        return previewFailed(
            map, QStringLiteral("Cannot prepare evidence video artifact '%1': %2").arg(stableId, databaseError(query)),
            QStringLiteral("metadata-unavailable"));
    // The row id is bound as a value; the text put in for %1 is one of two fixed literals and
    // carries no data from the acquisition.
    query.addBindValue(row.evidenceRowId);
    if (!query.exec() || !query.next())
        return previewFailed(
            map, QStringLiteral("Cannot read evidence video artifact '%1': %2").arg(stableId, databaseError(query)),
            QStringLiteral("metadata-unavailable"));
    const QString type = query.value(0).toString();
    const QString fileName = query.value(1).toString();
    const QString filePath = query.value(2).toString();
    const QString evidenceId = query.value(3).toString();
    // Trimmed once here, since the comparison after hashing uses the text as it is.
    const QString expected = query.value(4).toString().trimmed();
    // The id must name a single record. With two matches it would be unclear which path and digest
    // belong to the event, so neither is used.
    if (query.next())
        return previewFailed(map, QStringLiteral("Evidence video artifact '%1' is not unique").arg(stableId),
                             QStringLiteral("metadata-not-unique"));
    // Stored before the type and path checks, so that a refusal further down can still name the
    // artifact and its digest.
    map.insert(QStringLiteral("fileName"), fileName);
    map.insert(QStringLiteral("expectedSha256"), expected);
    map.insert(QStringLiteral("originalName"), artifactOriginalName(filePath, evidenceId));
    if (!previewIsVideoArtifact(type, fileName, filePath))
        return previewFailed(map, QStringLiteral("The selected evidence is not a supported video artifact"),
                             QStringLiteral("not-video-artifact"));
    map.insert(QStringLiteral("kind"), QStringLiteral("video"));
    // Provisional, taken from the stored names for the failures below; on success it is replaced
    // by the type of the file actually found.
    const QString storedMime = previewVideoMimeType(fileName);
    map.insert(QStringLiteral("mimeType"), storedMime.isEmpty() ? previewVideoMimeType(filePath) : storedMime);
    QString relative;
    if (!evidenceArtifactPath(filePath, evidenceId, relative, error))
        return previewFailed(map, error, QStringLiteral("invalid-path"));
    // Artifact paths are relative to the folder that holds the evidence database. The root is made
    // canonical because it is compared with a canonical artifact path: if the acquisition were
    // reached through a link, the two would otherwise not share a beginning.
    const QString folder = QFileInfo(m_evidenceState.path).absoluteDir().absolutePath();
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty())
        return previewFailed(map, QStringLiteral("The extracted acquisition directory is not available"),
                             QStringLiteral("acquisition-unavailable"));
    const QFileInfo candidate(QDir(folder).absoluteFilePath(relative));
    // Asked before exists(), which follows links and reports false for a dangling one. In this
    // order such a link is reported as "symlink-rejected" and not as "not-present".
    if (candidate.isSymLink())
        return previewFailed(map, QStringLiteral("Evidence video artifact must not be a symbolic link"),
                             QStringLiteral("symlink-rejected"));
    if (!candidate.exists())
        return previewFailed(map, QStringLiteral("Evidence video artifact is not present in the extracted acquisition"),
                             QStringLiteral("not-present"));
    if (!candidate.isFile())
        return previewFailed(map, QStringLiteral("Evidence video artifact is not a regular file"),
                             QStringLiteral("not-regular-file"));
    // The link test above covers the last path element only. Resolving the whole path also exposes
    // a linked parent directory that leads out of the acquisition.
    const QString artifact = candidate.canonicalFilePath();
    if (artifact.isEmpty() || !previewIsWithin(artifact, root))
        return previewFailed(map, QStringLiteral("Evidence video artifact resolves outside the acquisition"),
                             QStringLiteral("outside-acquisition"));
    // The earlier type check accepts a suffix on either stored name, so the file itself is tested
    // again: a record named "clip.mp4" whose file ends in ".bin" gets this far and stops here.
    if (previewVideoMimeType(artifact).isEmpty())
        return previewFailed(map, QStringLiteral("Evidence video artifact has an unsupported file format"),
                             QStringLiteral("unsupported-format"));
    QFile file(artifact);
    if (!file.open(QIODevice::ReadOnly))
        return previewFailed(
            map, QStringLiteral("Cannot open evidence video artifact read-only: %1").arg(file.errorString()),
            QStringLiteral("unreadable-file"));
    // The size at opening is the reference for the hashing loop, which treats any other byte total
    // as a change.
    const qint64 size = file.size();
    if (size < 1)
        return previewFailed(map, QStringLiteral("Evidence video artifact is empty"), QStringLiteral("empty-file"));
    map.insert(QStringLiteral("byteCount"), size);
    // Without a well-formed digest the whole block is skipped: the video is still offered, with
    // its integrity left at "unverified".
    if (previewValidDigest(expected)) {
        const QString changed = QStringLiteral("Evidence video artifact changed during integrity verification");
        if (!file.seek(0))
            return previewFailed(map, QStringLiteral("Cannot seek evidence video artifact: %1").arg(file.errorString()),
                                 QStringLiteral("integrity-read-failed"));
        Sha256 hash;
        // Read in blocks of 1 MiB, so memory use does not grow with the length of the video.
        QByteArray buffer(1048576, Qt::Uninitialized);
        qint64 total = 0;
        for (;;) {
            // A negative count is a read error and zero is the end of the file. The two must stay
            // apart, or a failed read would be hashed as a shorter file.
            const qint64 read = file.read(buffer.data(), buffer.size());
            if (read < 0)
                return previewFailed(
                    map,
                    QStringLiteral("Cannot read evidence video artifact for integrity verification: %1")
                        .arg(file.errorString()),
                    QStringLiteral("integrity-read-failed"));
            if (read == 0)
                break;
            hash.addData(QByteArrayView(buffer.constData(), read));
            total += read;
            // Ends the loop as soon as the file yields more than it held at opening; a file that
            // keeps growing could otherwise hold it here without end.
            if (total > size)
                return previewFailed(map, changed, QStringLiteral("integrity-read-failed"));
        }
        // The first test catches a file that became shorter, the second one that changed its
        // length after the last read.
        if (total != size || file.size() != total)
            return previewFailed(map, changed, QStringLiteral("integrity-read-failed"));
        file.close();
        // Compared without regard to case, since the stored digest may be written in capitals.
        if (QString::fromLatin1(hash.hexResult()).compare(expected, Qt::CaseInsensitive) != 0) {
            map.insert(QStringLiteral("integrity"), QStringLiteral("mismatch"));
            return previewFailed(map, QStringLiteral("Evidence video artifact SHA2-256 integrity check failed"),
                                 QStringLiteral("integrity-mismatch"));
        }
        map.insert(QStringLiteral("integrity"), QStringLiteral("verified"));
    }
    file.close();
    const QString shownName = fileName.trimmed().isEmpty() ? QFileInfo(artifact).fileName() : fileName;
    map.insert(QStringLiteral("available"), true);
    // The path and the URL are filled in only here, after the checks, so a failed reply contains
    // neither of them.
    map.insert(QStringLiteral("filePath"), artifact);
    // Fully encoded, so that characters with a meaning in URLs survive: "clip 1.mp4" becomes
    // "clip%201.mp4".
    map.insert(QStringLiteral("fileUrl"), QUrl::fromLocalFile(artifact).toString(QUrl::FullyEncoded));
    map.insert(QStringLiteral("fileName"), shownName);
    map.insert(QStringLiteral("originalName"), DownloadedFileNaming::originalNameForPath(artifact));
    map.insert(QStringLiteral("mimeType"), previewVideoMimeType(artifact));
    return map;
}

// Settles first what the artifact is (video, picture, text or none), then loads its bytes from the
// database or the file, checks the digest over all of them, and only then shapes the reply.
QVariantMap AcquisitionTimelineModel::preview(const QString& stableId) const
{
    QVariantMap map = previewEmpty(stableId);
    const std::optional<int> found = findRow(stableId);
    if (!found)
        return previewFailed(map, QStringLiteral("Timeline event '%1' is not available").arg(stableId));
    const SummaryRow& row = m_rows.at(*found);
    // Having no preview is not an error: cookie, certificate and video rows get the untouched map,
    // with kind "none" and no error text.
    if (row.kind != SourceKind::Evidence)
        return map;
    QSet<QString> columns;
    QString error;
    if (!tableColumns(m_evidenceDatabase, QStringLiteral("Evidence"), columns, error))
        return previewFailed(map, error);
    QSqlQuery query(m_evidenceDatabase);
    query.setForwardOnly(true);
    // Asks for the length of the stored picture, not the picture, so that an oversized one can be
    // refused without loading it. A NULL picture or a table without that column counts as length
    // 0, which sends a picture to its file instead.
    if (!query.prepare(QStringLiteral("SELECT COALESCE(Type,''), COALESCE(FileName,''), COALESCE(FilePath,''), "
                                      "COALESCE(Evidence_ID,''), %1, %2 FROM Evidence WHERE ID=?")
                           .arg(columns.contains(QStringLiteral("SHA2_256")) ? QStringLiteral("COALESCE(SHA2_256,'')")
                                                                             : QStringLiteral("''"),
                                columns.contains(QStringLiteral("Image")) ? QStringLiteral("COALESCE(LENGTH(Image),0)")
                                                                          : QStringLiteral("0"))))
        return previewFailed(
            map, QStringLiteral("Cannot prepare evidence preview '%1': %2").arg(stableId, databaseError(query)));
    query.addBindValue(row.evidenceRowId);
    if (!query.exec() || !query.next())
        return previewFailed(
            map, QStringLiteral("Cannot read evidence preview '%1': %2").arg(stableId, databaseError(query)));
    const QString type = query.value(0).toString();
    const QString fileName = query.value(1).toString();
    const QString filePath = query.value(2).toString();
    const QString evidenceId = query.value(3).toString();
    const QString expected = query.value(4).toString();
    const qint64 imageLength = query.value(5).toLongLong();
    if (query.next())
        return previewFailed(map, QStringLiteral("Evidence preview '%1' is not unique").arg(stableId));
    map.insert(QStringLiteral("fileName"), fileName);
    map.insert(QStringLiteral("originalName"), artifactOriginalName(filePath, evidenceId));
    // Must come before the sorting into picture and text, as downloads appear in both.
    // artifactVideo looks the event up again and its reply replaces this map, so the result then
    // has the extra video keys.
    if (previewIsVideoArtifact(type, fileName, filePath))
        return artifactVideo(stableId);

    static const QStringList imageTypes{QStringLiteral("SCREENSHOT"), QStringLiteral("REGIONSHOT"),
                                        QStringLiteral("PAGESHOT"), QStringLiteral("AUTOSCROLLPAGESHOT"),
                                        QStringLiteral("DIVAUTOSCROLLPAGESHOT")};
    static const QStringList textTypes{QStringLiteral("ROBOTS"),
                                       QStringLiteral("SITEMAP"),
                                       QStringLiteral("WHOIS"),
                                       QStringLiteral("PAGESOURCE"),
                                       QStringLiteral("AUTOSCROLLPAGESOURCE"),
                                       QStringLiteral("DIVAUTOSCROLLPAGESOURCE")};
    // The artifact's file inside the extracted acquisition, links resolved; an
    // error text when there is none.
    const auto resolveArtifact = [&](QString* artifact) -> QString {
        // An empty return text means success, and only then may the caller use the path written to
        // artifact. Unlike artifactVideo, this accepts a link as long as its target lies inside
        // the acquisition.
        QString relative;
        QString pathError;
        if (!evidenceArtifactPath(filePath, evidenceId, relative, pathError))
            return pathError;
        const QString folder = QFileInfo(m_evidenceState.path).absoluteDir().absolutePath();
        const QFileInfo candidate(QDir(folder).absoluteFilePath(relative));
        if (!candidate.exists())
            return QStringLiteral("Evidence preview artifact is not present in the extracted acquisition");
        QString root = QFileInfo(folder).canonicalFilePath();
        if (root.isEmpty())
            root = folder;
        *artifact = candidate.canonicalFilePath();
        if (artifact->isEmpty() || !previewIsWithin(*artifact, root))
            return QStringLiteral("Evidence preview artifact resolves outside the acquisition");
        if (!QFileInfo(*artifact).isFile())
            return QStringLiteral("Evidence preview artifact is not a regular file");
        return QString();
    };

    const QString upper = type.trimmed().toUpper();
    // Stays false for text. The combined source-and-shot types are decided by the file name: one
    // ending in ".png" is a picture, any other is shown as text.
    bool image = false;
    if (imageTypes.contains(upper))
        image = true;
    else if (upper == QLatin1String("AUTOSCROLLPAGESOURCEPAGESHOT") ||
             upper == QLatin1String("DIVAUTOSCROLLPAGESOURCEPAGESHOT"))
        image = fileName.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
    else if (upper == QLatin1String("FILEDOWNLOAD") || upper == QLatin1String("FILEDOWNLOADASPARTOFEVIDENCE")) {
        // A downloaded file is shown as the evidence browser shows it: as a PNG
        // picture or as text by its name, or as text when its name has no
        // known type and its first bytes read as text.
        const QString named = QFileInfo(fileName).suffix().isEmpty() ? filePath : fileName;
        const QString kind = evidenceFileKind(named);
        // Only PNG is previewed as a picture, because the header check and the data URL below
        // handle no other format.
        image = kind == QLatin1String("image") && named.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
        if (!image && kind != QLatin1String("text")) {
            // The conditions are ordered so that the disk is touched last: a text name passes at
            // once, a name of another known type leaves with kind "none", and only an unknown name
            // has its file resolved and its beginning read.
            const TextFileSniff::NameType nameType = TextFileSniff::typeOfName(named);
            QString artifact;
            if (nameType != TextFileSniff::NameType::Text &&
                (nameType != TextFileSniff::NameType::Unknown || !resolveArtifact(&artifact).isEmpty() ||
                 !TextFileSniff::fileReadsAsText(artifact)))
                return map;
        }
    } else if (!textTypes.contains(upper))
        return map;
    // From here on the kind is known, so later failures tell the caller which sort of preview was
    // attempted.
    map.insert(QStringLiteral("kind"), image ? QStringLiteral("image") : QStringLiteral("text"));
    map.insert(QStringLiteral("mimeType"),
               image ? QStringLiteral("image/png") : QStringLiteral("text/plain; charset=utf-8"));

    QByteArray content;
    // A picture stored in the database takes precedence over its file. Text, and a picture with no
    // stored bytes, are read from the extracted acquisition.
    if (image && imageLength > 0) {
        if (imageLength > PreviewByteLimit) {
            map.insert(QStringLiteral("byteCount"), imageLength);
            return previewFailed(
                map, QStringLiteral("Evidence image preview exceeds the %1 byte limit").arg(PreviewByteLimit));
        }
        QSqlQuery picture(m_evidenceDatabase);
        picture.setForwardOnly(true);
        picture.prepare(QStringLiteral("SELECT Image FROM Evidence WHERE ID=?"));
        picture.addBindValue(row.evidenceRowId);
        if (!picture.exec() || !picture.next())
            return previewFailed(
                map,
                QStringLiteral("Cannot read evidence image preview '%1': %2").arg(stableId, databaseError(picture)));
        content = picture.value(0).toByteArray();
        if (picture.next())
            return previewFailed(map, QStringLiteral("Evidence image preview '%1' is not unique").arg(stableId));
        // Length and bytes come from two separate statements, so they are compared before the
        // content is used.
        if (content.size() != imageLength)
            return previewFailed(map, QStringLiteral("Evidence image preview has an invalid byte count"));
    } else {
        QString artifact;
        const QString unresolved = resolveArtifact(&artifact);
        if (!unresolved.isEmpty())
            return previewFailed(map, unresolved);
        const qint64 size = QFileInfo(artifact).size();
        if (size < 0 || size > PreviewByteLimit)
            return previewFailed(
                map, QStringLiteral("Evidence preview artifact exceeds the %1 byte limit").arg(PreviewByteLimit));
        QFile file(artifact);
        if (!file.open(QIODevice::ReadOnly))
            return previewFailed(
                map, QStringLiteral("Cannot open evidence preview artifact read-only: %1").arg(file.errorString()));
        // One byte more than the limit is requested so that an overrun shows: a file that has
        // grown past 33554432 bytes returns 33554433 and is refused, where a read of the bare
        // limit would look complete.
        content = file.read(PreviewByteLimit + 1);
        if (file.error() != QFileDevice::NoError)
            return previewFailed(map,
                                 QStringLiteral("Cannot read evidence preview artifact: %1").arg(file.errorString()));
        // The comparison with the size taken before opening also catches a file that grew or
        // shrank within the limit.
        if (content.size() > PreviewByteLimit || content.size() != size)
            return previewFailed(map, QStringLiteral("Evidence preview artifact changed or exceeded its read limit"));
    }

    map.insert(QStringLiteral("byteCount"), qint64(content.size()));
    bool intact = true;
    // The digest covers the complete content, so this has to precede the shortening of long text
    // below.
    map.insert(QStringLiteral("integrity"), previewIntegrity(expected, content, &intact));
    if (!intact)
        return previewFailed(map, QStringLiteral("Evidence preview SHA2-256 integrity check failed"));
    if (image) {
        if (!previewAcceptablePng(content))
            return previewFailed(map, QStringLiteral("Evidence image preview has an invalid PNG header or dimensions"));
        map.insert(QStringLiteral("available"), true);
        // The picture travels inside the reply itself. Base64 turns 3 bytes into 4 characters, so
        // a picture at the byte limit becomes about 44.7 million characters.
        map.insert(QStringLiteral("dataUrl"),
                   QStringLiteral("data:image/png;base64,") + QString::fromLatin1(content.toBase64()));
        map.insert(QStringLiteral("returnedByteCount"), qint64(content.size()));
        return map;
    }
    // Long text is cut, not refused: of 3000000 bytes the first 1048576 are shown, "truncated" is
    // true and "byteCount" still gives the full 3000000.
    const qint64 shown = std::min<qint64>(content.size(), PreviewTextLimit);
    QByteArray text = content.left(shown);
    // A UTF-8 byte order mark is dropped so that it does not appear as a character in the text.
    // "returnedByteCount" is taken before this and includes its three bytes.
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    map.insert(QStringLiteral("available"), true);
    map.insert(QStringLiteral("text"), QString::fromUtf8(text));
    map.insert(QStringLiteral("returnedByteCount"), shown);
    map.insert(QStringLiteral("truncated"), content.size() > shown);
    return map;
}

// Finds the event's position in the recording, then lays a window of the wanted length around it
// and shifts the window to stay within the recording. It reads the model's recording fields and
// opens no file.
QVariantMap AcquisitionTimelineModel::videoClip(const QString& stableId, qint64 clipDurationMs) const
{
    // Filled with the recording's own facts from the start, so that a refusal still tells where
    // the recording lies in time.
    QVariantMap map{{QStringLiteral("stableId"), stableId},
                    {QStringLiteral("available"), false},
                    {QStringLiteral("filePath"), m_recordingFilePath},
                    {QStringLiteral("mappingQuality"), m_mappingQuality},
                    {QStringLiteral("recordingStartUtcMs"), m_recordingStartUtcMs},
                    {QStringLiteral("durationMs"), m_recordingDurationMs},
                    {QStringLiteral("eventUtcMs"), qint64(0)},
                    {QStringLiteral("eventPositionMs"), qint64(0)},
                    {QStringLiteral("clipStartMs"), qint64(0)},
                    {QStringLiteral("clipEndMs"), qint64(0)},
                    {QStringLiteral("errorCode"), QString()},
                    {QStringLiteral("error"), QString()}};
    const std::optional<int> found = findRow(stableId);
    if (!found)
        return previewFailed(map, QStringLiteral("The selected timeline event no longer exists"),
                             QStringLiteral("event-not-found"));
    const SummaryRow& row = m_rows.at(*found);
    map.insert(QStringLiteral("eventUtcMs"), row.timestampUtcMs);
    if (!m_recordingAvailable)
        return previewFailed(map, m_recordingError, QStringLiteral("video-unavailable"));
    qint64 position = 0;
    // The start and end rows are pinned to the edges of the recording without using their
    // timestamps, so they get a clip even when their recorded time falls slightly outside the
    // mapped stretch.
    if (row.kind == SourceKind::Video && row.boundary == VideoBoundary::Started) {
        position = 0;
    } else if (row.kind == SourceKind::Video && row.boundary == VideoBoundary::Ended) {
        position = m_recordingDurationMs;
    } else if (row.timestampUtcMs >= m_recordingStartUtcMs &&
               row.timestampUtcMs - m_recordingStartUtcMs <= m_recordingDurationMs) {
        // Both edges count as inside: an event exactly at the recording's start has position 0,
        // and one exactly at its end has the full duration.
        position = row.timestampUtcMs - m_recordingStartUtcMs;
    } else {
        return previewFailed(map, QStringLiteral("The selected event is outside the desktop recording"),
                             QStringLiteral("event-outside-video"));
    }
    // A requested length of zero or less becomes 1 ms, and one above a minute becomes 60000 ms.
    qint64 width = std::clamp<qint64>(clipDurationMs, 1, 60000);
    qint64 latestStart = 0;
    // A recording no longer than the wanted clip is shown whole: with 3000 ms recorded and 5000
    // wanted, the width becomes 3000, the latest start stays 0 and the clip runs from 0 to 3000.
    if (width < m_recordingDurationMs)
        latestStart = m_recordingDurationMs - width;
    else
        width = m_recordingDurationMs;
    // Centred on the event, then pushed inwards at the edges with its length kept. In a recording
    // of 60000 ms with a clip of 5000, position 30000 gives 27500 to 32500, position 1000 gives 0
    // to 5000, and position 59000 gives 55000 to 60000.
    const qint64 clipStart = std::max<qint64>(0, std::min(position - width / 2, latestStart));
    const qint64 clipEnd = std::min(clipStart + width, m_recordingDurationMs);
    map.insert(QStringLiteral("available"), true);
    map.insert(QStringLiteral("eventPositionMs"), position);
    map.insert(QStringLiteral("clipStartMs"), clipStart);
    map.insert(QStringLiteral("clipEndMs"), clipEnd);
    return map;
}
