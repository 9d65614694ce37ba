#include "browser/social/SocialPostCapture.h"

#include "browser/consent/ConsentFrame.h"
#include "forensics/social/SocialPostMetadata.h"

#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QtWebEngineQuick/private/qquickwebengineview_p.h>

#include <utility>

namespace {

// A classification without a status reads as an empty string and so counts as unsupported.
bool socialPageSupported(const QJsonObject& classification)
{
    const QString status = classification.value(QStringLiteral("status")).toString();
    return status == QLatin1String("direct") || status == QLatin1String("share") || status == QLatin1String("profile");
}

} // namespace

// An error and a snapshot can come back together: the error is then only logged and the snapshot
// is still used. Only a missing snapshot gives "rules_unavailable", with the rules left empty.
SocialPostCapture::FrozenRules SocialPostCapture::freezeRules(const SocialMetadataPackage::Directories& directories)
{
    FrozenRules frozen;
    const SocialMetadataPackage::Result result = SocialMetadataPackage::loadBest(directories);
    if (!result.error.isEmpty())
        qWarning().noquote() << "Social metadata acquisition:" << result.error;
    if (result.snapshot) {
        // The shared pointer keeps the loaded package alive for as long as a copy of the frozen
        // rules exists.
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
    // The rules' own version wins whenever it is a string, even an empty one. A number such as 7
    // is not a string, so the manifest's version is used instead.
    const QJsonValue version = rules.rules.value(QStringLiteral("version"));
    return version.isString() ? version.toString() : rules.manifest.value(QStringLiteral("version")).toString();
}

QString SocialPostCapture::snapshotFileName(const QString& evidenceId, const QString& side)
{
    // Evidence "E1" and side "left" give "social-metadata/E1-social-media-left-snapshot.json".
    return QStringLiteral("social-metadata/") + evidenceId + QStringLiteral("-social-media-") + side +
           QStringLiteral("-snapshot.json");
}

// The returned ticket is never null. A refused capture comes back as a ticket already completed
// with its reason, so the caller handles both cases by waiting on it.
QSharedPointer<SocialPostCapture::Ticket> SocialPostCapture::start(QQuickWebEngineView* view, const QUrl& pageUrl,
                                                                   QObject* owner, int timeoutMs)
{
    auto ticket = QSharedPointer<Ticket>::create(pageUrl, timeoutMs);
    const auto refuse = [&](const QString& code) {
        ticket->complete(code, unavailableSnapshot(pageUrl, code));
        return ticket;
    };
    if (!socialPageSupported(SocialPostMetadata::classifyUrl(pageUrl.toString())))
        return refuse(QStringLiteral("unsupported"));
    QThread* current = QThread::currentThread();
    // The null tests come first because thread() is called on both objects. The watchers become
    // children of the owner, and Qt requires a child to be created in its parent's thread.
    if (!view || !owner || view->thread() != current || owner->thread() != current)
        return refuse(QStringLiteral("view_unavailable"));
    const ConsentFrame frame = ConsentFrame::mainFrame(view);
    // A view that has moved on or is still loading would give a snapshot of some other document
    // than the one asked for.
    if (view->url() != pageUrl || view->isLoading() || !frame.isValid())
        return refuse(QStringLiteral("document_unavailable"));

    // The capture's watchers live in a context owned by the owner: deleting
    // it (the answer came, a watcher fired, or the owner went) drops them all.
    auto* context = new QObject(owner);
    auto* timer = new QTimer(context);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    // The script's answer may arrive after the context and its timer are gone, so the callbacks
    // hold guarded pointers that turn null.
    const QPointer<QObject> guardedContext(context);
    const QPointer<QTimer> guardedTimer(timer);
    // Ends the capture with a failure code. The ticket is completed before the context goes,
    // because the context's destruction reports "capture_cancelled" and would otherwise hide the
    // real reason. deleteLater is needed since this runs inside slots whose connections the
    // context carries.
    const auto finish = [ticket, guardedContext, guardedTimer](const QString& code) {
        ticket->complete(code, unavailableSnapshot(ticket->url(), code));
        if (guardedTimer)
            guardedTimer->stop();
        if (guardedContext)
            guardedContext->deleteLater();
    };
    QObject::connect(timer, &QTimer::timeout, context, [finish] { finish(QStringLiteral("capture_timeout")); });
    QObject::connect(view, &QQuickWebEngineView::urlChanged, context,
                     [finish] { finish(QStringLiteral("document_changed")); });
    // Only the start of a load counts, which also catches a reload that leaves the address
    // unchanged and so emits no urlChanged.
    QObject::connect(view, &QQuickWebEngineView::loadingChanged, context, [finish](const QWebEngineLoadingInfo& info) {
        if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
            finish(QStringLiteral("document_changed"));
    });
    QObject::connect(view, &QQuickWebEngineView::renderProcessTerminated, context,
                     [finish] { finish(QStringLiteral("renderer_terminated")); });
    QObject::connect(view, &QObject::destroyed, context, [finish] { finish(QStringLiteral("view_destroyed")); });
    // Runs inside the context's destructor and covers the owner going away before an answer, so
    // that a waiting worker is released. After an ordinary ending the ticket is already complete
    // and this changes nothing.
    QObject::connect(
        context, &QObject::destroyed, context,
        [ticket] {
            ticket->complete(QStringLiteral("capture_cancelled"),
                             unavailableSnapshot(ticket->url(), QStringLiteral("capture_cancelled")));
        },
        Qt::DirectConnection);
    // The same clamp as the ticket's own deadline: 5000 becomes 2500, and 0 becomes 1.
    timer->start(Ticket::clampTimeout(timeoutMs));

    const QPointer<QQuickWebEngineView> guardedView(view);
    frame.runJavaScript(SnapshotWorld, snapshotScript(), context,
                        [ticket, guardedView, guardedContext, finish](const QVariant& result, const QUrl&) {
                            if (!guardedContext || ticket->finished())
                                return;
                            // The script ran asynchronously, so the document is checked again: an
                            // answer is accepted only while the view still shows the ticket's
                            // address.
                            if (!guardedView || guardedView->url() != ticket->url() || guardedView->isLoading()) {
                                finish(QStringLiteral("document_changed"));
                                return;
                            }
                            // The limit counts UTF-8 bytes, not characters: a text of accented
                            // letters takes about twice its length. An answer of exactly the
                            // maximum size still passes.
                            const QByteArray answer = result.toString().toUtf8();
                            if (answer.size() > Ticket::MaximumSnapshotBytes) {
                                finish(QStringLiteral("snapshot_size_limit"));
                                return;
                            }
                            // The text is handed over undecoded; take() parses it on the waiting
                            // thread, which keeps that work off the interface thread.
                            ticket->completeSerialized(answer);
                            guardedContext->deleteLater();
                        });
    return ticket;
}

// Builds a record from the address alone. The reason appears twice, as the record's status and as
// its single diagnostic code.
QJsonObject SocialPostCapture::unavailableRecord(const QUrl& pageUrl, const QString& reason, const QString& ruleVersion)
{
    const QJsonObject classification = SocialPostMetadata::classifyUrl(pageUrl.toString());
    const QString status = classification.value(QStringLiteral("status")).toString();
    const bool profile = status == QLatin1String("profile");
    QJsonObject record;
    record.insert(QStringLiteral("schemaVersion"), 1);
    // Each pair names the classification's key and the record's key. A key the classification
    // lacks is left out rather than written as null.
    for (const auto& [from, to] : {std::pair{"platform", "platform"}, std::pair{"url", "documentUrl"}}) {
        if (classification.contains(QLatin1String(from)))
            record.insert(QLatin1String(to), classification.value(QLatin1String(from)));
    }
    QJsonObject target;
    // Only a direct post or a profile is identified by its address. Any other status, "share"
    // included, leaves the target an empty object.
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
    // Present but empty, because no page was observed for this record.
    record.insert(QStringLiteral("observedAtUtc"), QString());
    record.insert(QStringLiteral("status"), reason);
    record.insert(QStringLiteral("sourceStatus"), QStringLiteral("unavailable"));
    // Profiles and posts have different field sets. Each name is written as "not_found" with an
    // empty value, so a reader meets the expected fields even when the capture failed.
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
