// The archive of one evidence's social metadata: the snapshot of each side and
// the metadata file, staged in a folder of the evidence and published as
// "social-metadata" by one rename, or placeholders when that fails.

#include "browser/social/SocialPostCapture.h"

#include "core/util/CheckedSaveFile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

namespace {

const QString SocialArchiveFolder = QStringLiteral("social-metadata");

QByteArray socialCompactJson(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString socialMetadataFileName(const QString& evidenceId)
{
    return evidenceId + QStringLiteral("-social-media-metadata.json");
}

// The staging folder becomes the target, never replacing anything there (an
// empty folder included, which a plain rename would replace).
bool socialPublishFolder(const QString& staging, const QString& target)
{
    return ::renameat2(AT_FDCWD, QFile::encodeName(staging).constData(), AT_FDCWD,
                       QFile::encodeName(target).constData(), RENAME_NOREPLACE) == 0;
}

SocialPostCapture::Bundle socialRefused(const QString& status)
{
    return SocialPostCapture::Bundle{QJsonArray(), QStringList(), status};
}

// Why the sides cannot be archived; empty when they can.
QString socialArchiveRefusal(bool idValid, const QStringList& sides)
{
    if (sides.isEmpty())
        return QStringLiteral("not_applicable");
    if (!idValid)
        return QStringLiteral("evidence_id_invalid");
    if (sides.size() > 2)
        return QStringLiteral("capture_scope_invalid");
    QSet<QString> seen;
    for (const QString& side : sides) {
        if ((side != QLatin1String("left") && side != QLatin1String("right")) || seen.contains(side))
            return QStringLiteral("capture_scope_invalid");
        seen.insert(side);
    }
    return QString();
}

} // namespace

bool SocialPostCapture::safeArchiveEvidenceId(const QString& evidenceId)
{
    static const QRegularExpression pattern = [] {
        QRegularExpression expression(QStringLiteral("\\A[A-Za-z0-9][A-Za-z0-9._-]{0,127}\\z"));
        expression.optimize();
        return expression;
    }();
    return pattern.match(evidenceId).hasMatch() && !evidenceId.contains(QLatin1String("..")) &&
           !evidenceId.endsWith(QLatin1Char('.'));
}

SocialPostCapture::Bundle SocialPostCapture::archiveFrozen(const QString& evidenceFolder, const QString& evidenceId,
                                                           const FrozenRules& rules,
                                                           const QList<Evaluation>& evaluations)
{
    Bundle bundle;
    QStringList sides;
    for (const Evaluation& evaluation : evaluations)
        sides << evaluation.record.value(QStringLiteral("side")).toString();
    const QString refusal = socialArchiveRefusal(safeArchiveEvidenceId(evidenceId), sides);
    if (!refusal.isEmpty())
        return socialRefused(refusal);
    for (const Evaluation& evaluation : evaluations) {
        if (socialCompactJson(evaluation.snapshot).size() > Ticket::MaximumSnapshotBytes)
            return socialRefused(QStringLiteral("capture_scope_invalid"));
    }
    const QString version = ruleVersion(rules);

    const QString metadataPath = QStringLiteral("social-metadata/") + socialMetadataFileName(evidenceId);
    QMap<QString, QByteArray> outputs;
    for (const Evaluation& evaluation : evaluations) {
        const QString side = evaluation.record.value(QStringLiteral("side")).toString();
        const QString path = snapshotFileName(evidenceId, side);
        const QString named = evaluation.snapshot.value(QStringLiteral("snapshotFile")).toString();
        if (!named.isEmpty() && named != path)
            return socialRefused(QStringLiteral("snapshot_scope_invalid"));
        QJsonObject snapshot = evaluation.snapshot;
        snapshot.insert(QStringLiteral("snapshotFile"), path);
        QByteArray bytes = socialCompactJson(snapshot);
        if (bytes.size() > Ticket::MaximumSnapshotBytes)
            return socialRefused(QStringLiteral("snapshot_size_limit"));
        outputs.insert(path.mid(SocialArchiveFolder.size() + 1), bytes);
        QJsonObject record = evaluation.record;
        record.insert(QStringLiteral("artifacts"),
                      QJsonObject{{QStringLiteral("snapshot"), path}, {QStringLiteral("metadata"), metadataPath}});
        record.insert(QStringLiteral("side"), side);
        bundle.records.append(record);
    }
    outputs.insert(socialMetadataFileName(evidenceId),
                   socialCompactJson(
                       QJsonObject{{QStringLiteral("schemaVersion"), 1}, {QStringLiteral("records"), bundle.records}}));

    const QString target = QDir(evidenceFolder).filePath(SocialArchiveFolder);
    QTemporaryDir staging(QDir(evidenceFolder).filePath(QStringLiteral(".social-metadata-XXXXXX")));
    bool published = staging.isValid() && !QFileInfo::exists(target) && !QFileInfo(target).isSymLink();
    for (auto output = outputs.cbegin(); published && output != outputs.cend(); ++output)
        published = CheckedSaveFile::writeFile(QDir(staging.path()).filePath(output.key()), output.value(),
                                               CheckedSaveFile::Content::Evidence);
    published = published && socialPublishFolder(staging.path(), target);
    if (published) {
        staging.setAutoRemove(false);
        for (auto output = outputs.cbegin(); output != outputs.cend(); ++output)
            bundle.files << QDir(target).filePath(output.key());
        bundle.status = QStringLiteral("saved");
        return bundle;
    }

    bundle.records = QJsonArray();
    for (const Evaluation& evaluation : evaluations) {
        const QUrl url(evaluation.snapshot.value(QStringLiteral("url")).toString(), QUrl::TolerantMode);
        QJsonObject record = unavailableRecord(url, QStringLiteral("artifact_save_failed"), version);
        record.insert(QStringLiteral("side"), evaluation.record.value(QStringLiteral("side")));
        bundle.records.append(record);
    }
    bundle.status = QStringLiteral("artifact_save_failed");
    return bundle;
}

SocialPostCapture::Bundle SocialPostCapture::archive(const QString& evidenceFolder, const QString& evidenceId,
                                                     const FrozenRules& rules, const QList<Page>& pages,
                                                     const ResponseReader& reader)
{
    QStringList sides;
    for (const Page& page : pages)
        sides << (page.ticket ? page.side : QString());
    const QString refusal = socialArchiveRefusal(safeArchiveEvidenceId(evidenceId), sides);
    if (!refusal.isEmpty())
        return socialRefused(refusal);
    QList<Evaluation> evaluations;
    for (const Page& page : pages)
        evaluations << evaluate(rules, page, reader, snapshotFileName(evidenceId, page.side));
    return archiveFrozen(evidenceFolder, evidenceId, rules, evaluations);
}
