#include "browser/social/SocialPostCapture.h"

#include "forensics/social/SocialPostMetadata.h"

#include <QJsonDocument>
#include <QThread>
#include <QtWebEngineQuick/private/qquickwebengineview_p.h>

#include <utility>

namespace {

bool socialPageSupported(const QJsonObject& classification)
{
    const QString status = classification.value(QStringLiteral("status")).toString();
    return status == QLatin1String("direct") || status == QLatin1String("share") || status == QLatin1String("profile");
}

} // namespace

SocialPostCapture::FrozenRules SocialPostCapture::freezeRules(const SocialMetadataPackage::Directories& directories)
{
    FrozenRules frozen;
    const SocialMetadataPackage::Result result = SocialMetadataPackage::loadBest(directories);
    if (!result.error.isEmpty())
        qWarning().noquote() << "Social metadata acquisition:" << result.error;
    if (result.snapshot) {
        frozen.package = result.snapshot;
        frozen.rulesBytes = result.snapshot->rulesBytes;
        frozen.rules = result.snapshot->rules;
        frozen.manifest = QJsonObject{{QStringLiteral("version"), result.snapshot->version}};
        frozen.status = QStringLiteral("valid");
        qInfo() << "Social metadata acquisition selected" << result.snapshot->directory << "version"
                << result.snapshot->version << "SHA256" << result.snapshot->sha256;
    } else {
        frozen.status = QStringLiteral("rules_unavailable");
    }
    return frozen;
}

QString SocialPostCapture::ruleVersion(const FrozenRules& rules)
{
    return rules.manifest.value(QStringLiteral("version")).toString();
}

QSharedPointer<SocialPostCapture::Ticket> SocialPostCapture::start(QQuickWebEngineView* view, const QUrl& pageUrl,
                                                                   QObject* owner, int timeoutMs)
{
    auto ticket = QSharedPointer<Ticket>::create(pageUrl, timeoutMs);
    const auto finish = [&](const QString& code) {
        ticket->complete(code, unavailableSnapshot(pageUrl, code));
        return ticket;
    };
    if (!socialPageSupported(SocialPostMetadata::classifyUrl(pageUrl.toString())))
        return finish(QStringLiteral("unsupported"));
    QThread* current = QThread::currentThread();
    if (!view || !owner || view->thread() != current || owner->thread() != current)
        return finish(QStringLiteral("view_unavailable"));
    if (view->url() != pageUrl || view->isLoading())
        return finish(QStringLiteral("document_unavailable"));
    // No page snapshot script yet: the page gives no snapshot.
    return finish(QStringLiteral("snapshot_unavailable"));
}

SocialPostCapture::Evaluation SocialPostCapture::evaluate(const FrozenRules& rules, const Page& page,
                                                          const ResponseReader&, const QString& snapshotFile)
{
    const QUrl url = page.ticket ? page.ticket->url() : QUrl();
    Ticket::Outcome outcome =
        page.ticket ? page.ticket->take() : Ticket::Outcome{QStringLiteral("capture_cancelled"), QJsonObject()};
    QJsonObject snapshot = outcome.snapshot.isEmpty() ? unavailableSnapshot(url, outcome.status) : outcome.snapshot;
    const QString snapshotFileKey = QStringLiteral("snapshotFile");
    snapshot.remove(snapshotFileKey);
    if (!snapshotFile.isEmpty())
        snapshot.insert(snapshotFileKey, snapshotFile);
    const QString version = ruleVersion(rules);
    const QString reason = rules.status != QLatin1String("valid") ? rules.status : outcome.status;
    QJsonObject record = unavailableRecord(url, reason, version);
    if (QJsonDocument(snapshot).toJson(QJsonDocument::Compact).size() > Ticket::MaximumSnapshotBytes) {
        const QString limit = QStringLiteral("snapshot_size_limit");
        snapshot = unavailableSnapshot(url, limit);
        if (!snapshotFile.isEmpty())
            snapshot.insert(snapshotFileKey, snapshotFile);
        record = unavailableRecord(url, limit, version);
    }
    record.insert(QStringLiteral("side"), page.side);
    return Evaluation{snapshot, record};
}

QJsonObject SocialPostCapture::unavailableRecord(const QUrl& pageUrl, const QString& reason, const QString& ruleVersion)
{
    const QJsonObject classification = SocialPostMetadata::classifyUrl(pageUrl.toString());
    const QString status = classification.value(QStringLiteral("status")).toString();
    const bool profile = status == QLatin1String("profile");
    QJsonObject record;
    record.insert(QStringLiteral("schemaVersion"), 1);
    for (const auto& [from, to] : {std::pair{"platform", "platform"}, std::pair{"url", "documentUrl"}}) {
        if (classification.contains(QLatin1String(from)))
            record.insert(QLatin1String(to), classification.value(QLatin1String(from)));
    }
    QJsonObject target;
    if (status == QLatin1String("direct") || profile) {
        QStringList keys{QStringLiteral("url"), QStringLiteral("id"), QStringLiteral("shortcode"),
                         QStringLiteral("type")};
        if (profile)
            keys << QStringLiteral("username");
        for (const QString& key : keys) {
            if (classification.contains(key))
                target.insert(key, classification.value(key));
        }
        target.insert(QStringLiteral("provenance"),
                      QJsonArray{QJsonObject{{QStringLiteral("kind"), QStringLiteral("url")},
                                             {QStringLiteral("snapshotProperty"), QStringLiteral("url")},
                                             {QStringLiteral("url"), classification.value(QStringLiteral("url"))}}});
    }
    record.insert(QStringLiteral("target"), target);
    record.insert(QStringLiteral("ruleVersion"), ruleVersion);
    record.insert(QStringLiteral("observedAtUtc"), QString());
    record.insert(QStringLiteral("status"), reason);
    record.insert(QStringLiteral("sourceStatus"), QStringLiteral("unavailable"));
    const QStringList fieldNames = profile
                                       ? QStringList{QStringLiteral("profileId"), QStringLiteral("username"),
                                                     QStringLiteral("displayName"), QStringLiteral("profileUrl")}
                                       : QStringList{QStringLiteral("postId"),     QStringLiteral("postShortcode"),
                                                     QStringLiteral("authorId"),   QStringLiteral("authorSecondaryId"),
                                                     QStringLiteral("username"),   QStringLiteral("displayName"),
                                                     QStringLiteral("profileUrl"), QStringLiteral("publishedAt")};
    QJsonObject fields;
    for (const QString& name : fieldNames) {
        fields.insert(name, QJsonObject{{QStringLiteral("status"), QStringLiteral("not_found")},
                                        {QStringLiteral("value"), QString()},
                                        {QStringLiteral("provenance"), QJsonArray()}});
    }
    record.insert(QStringLiteral("fields"), fields);
    record.insert(QStringLiteral("diagnostics"), QJsonArray{QJsonObject{{QStringLiteral("code"), reason}}});
    return record;
}
