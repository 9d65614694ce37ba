// The names and metadata of the files that yt-dlp leaves in the video folder.
// The first byte gives the length of the file name (modulo 64) that follows;
// the rest is the metadata JSON. A stamp is always a well-formed one, a file
// is a downloaded video exactly when it is primary, and a display name is
// never empty.

#include "fuzz/FuzzTarget.h"

#include "browser/controller/YtDlpArtifactMetadata.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>

QUORVEX_FUZZ_TARGET(fuzzYtDlpNames)
{
    if (size < 1)
        return 0;
    const size_t nameLength = qMin<size_t>(data[0] % 64, size - 1);
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(nameLength));
    const QByteArray json(reinterpret_cast<const char*>(data + 1 + nameLength), qsizetype(size - 1 - nameLength));
    const QJsonObject metadata = QJsonDocument::fromJson(json).object();
    const QString path = QStringLiteral("/evidence/video/") + name;

    namespace Artifacts = YtDlpArtifactMetadata;
    Artifacts::isControlFile(path);
    static const QRegularExpression stamp(QStringLiteral("^[0-9]{8}-[0-9]{9}UTC$"));
    const QString found = Artifacts::downloadTimestamp(path);
    FUZZ_CHECK(found.isEmpty() || stamp.match(found).hasMatch(), "a well-formed stamp");
    const Artifacts::Artifact artifact = Artifacts::describeArtifact(path, metadata);
    FUZZ_CHECK(artifact.path == path, "the path as given");
    FUZZ_CHECK(artifact.primary == (artifact.artifactType == QLatin1String("Downloaded video")), "primary videos");
    FUZZ_CHECK(!artifact.artifactType.isEmpty(), "a kind");
    const QString display = Artifacts::originalFileName(artifact, metadata, QString());
    FUZZ_CHECK(!display.isEmpty() || QFileInfo(path).fileName().isEmpty(), "a display name");
    const QStringList related = Artifacts::relatedArtifactPaths(path, {path, path + QStringLiteral(".info.json")});
    FUZZ_CHECK(related.size() <= 2, "only candidates are related");
    Artifacts::selectedMetadata(metadata);
    return 0;
}
