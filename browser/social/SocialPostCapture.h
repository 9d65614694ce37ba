#pragma once

#include "shared/rulepackages/SocialMetadataPackage.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWaitCondition>

#include <functional>
#include <memory>

class QObject;
class QQuickWebEngineView;

// Social post metadata of the pages on screen: the rule set frozen once per
// acquisition, a bounded page snapshot taken by a script in the page and
// handed from the interface thread to a worker, its evaluation against the
// frozen rules together with the platform responses captured for the page,
// and the archive of the evaluations beside the evidence, published whole or
// not at all.
class SocialPostCapture
{
public:
    SocialPostCapture() = delete;

    // The rules frozen for a whole acquisition; never changed once frozen.
    struct FrozenRules
    {
        QByteArray rulesBytes;
        QJsonObject rules;
        QJsonObject manifest; // of the selected package; its "version" is the rule version
        QString status;       // "valid" or "rules_unavailable"; empty only when never frozen
        std::shared_ptr<const SocialMetadataPackage::Snapshot> package;
    };

    // The hand-over of one page snapshot: completed once on the interface
    // thread, waited for on a worker, never longer than its deadline.
    class Ticket
    {
    public:
        struct Outcome
        {
            QString status;
            QJsonObject snapshot;
        };

        static constexpr int MaximumTimeoutMs = 2500;
        static constexpr qsizetype MaximumSnapshotBytes = 8388608;

        // The time-out is clamped to 1..2500 ms.
        Ticket(const QUrl& pageUrl, int timeoutMs);
        Ticket(const Ticket&) = delete;
        Ticket& operator=(const Ticket&) = delete;

        static int clampTimeout(int timeoutMs);

        // True when this call completed the ticket. A "captured" arriving after the
        // deadline is stored as "capture_timeout".
        bool complete(const QString& status, const QJsonObject& snapshot);
        // Completes with the page script's answer (UTF-8 JSON text).
        bool completeSerialized(const QByteArray& serialized);
        // Waits until done or the deadline; decodes the answer on the calling thread.
        Outcome take();
        bool finished() const;
        QUrl url() const { return m_url; }

    private:
        void timeOut();

        const QUrl m_url;
        const QDeadlineTimer m_deadline;
        mutable QMutex m_mutex;
        QWaitCondition m_condition;
        bool m_done = false;
        QString m_status;
        QJsonObject m_snapshot;
        QByteArray m_serialized;
    };

    struct Page
    {
        QString side; // "left" or "right"
        QSharedPointer<Ticket> ticket;
    };

    struct Evaluation
    {
        QJsonObject snapshot;
        QJsonObject record;
    };

    // The archive of one evidence's evaluations.
    struct Bundle
    {
        QJsonArray records;
        QStringList files; // published paths, ascending by file name; empty unless saved
        QString status;    // "saved" or why not
    };

    using ResponseReader = std::function<QJsonArray(const QUrl&)>;

    // The script world of the page snapshot, apart from the page's own scripts.
    static constexpr quint32 SnapshotWorld = 42;
    // The running size up to which scripts and responses are kept in a snapshot.
    static constexpr qsizetype MergeBudgetBytes = 8372224;
    static constexpr qsizetype MaximumEntryTextBytes = 2097152;
    static constexpr int MaximumEntries = 128;

    static FrozenRules freezeRules(const SocialMetadataPackage::Directories& directories);
    // Starts the snapshot of the view's page; the ticket may be complete at once.
    // The owner bounds the capture.
    static QSharedPointer<Ticket> start(QQuickWebEngineView* view, const QUrl& pageUrl, QObject* owner, int timeoutMs);
    // Waits for the page's ticket and gives the page's snapshot and record (with
    // "side"); any thread.
    static Evaluation evaluate(const FrozenRules& rules, const Page& page, const ResponseReader& reader,
                               const QString& snapshotFile);
    // The in-page expression whose value is the snapshot's JSON text; the
    // platform domains come from the service settings.
    static QString snapshotScript();
    // Merges the captured responses into the snapshot's "scripts": entries
    // naming the page's post or profile first, then responses, then page
    // scripts, within the entry count and size budget; drops are recorded in
    // "captureDiagnostics".
    static void appendResponses(QJsonObject& snapshot, const QJsonArray& responses);
    // Publishes the evaluations as the evidence folder's "social-metadata";
    // any thread.
    static Bundle archiveFrozen(const QString& evidenceFolder, const QString& evidenceId, const FrozenRules& rules,
                                const QList<Evaluation>& evaluations);
    // Evaluates the pages (blocking on their tickets) and archives them.
    static Bundle archive(const QString& evidenceFolder, const QString& evidenceId, const FrozenRules& rules,
                          const QList<Page>& pages, const ResponseReader& reader);
    static QJsonObject unavailableSnapshot(const QUrl& pageUrl, const QString& code);
    static QJsonObject unavailableRecord(const QUrl& pageUrl, const QString& reason, const QString& ruleVersion);
    // The rule version of frozen rules ("version" of the rules; empty when none).
    static QString ruleVersion(const FrozenRules& rules);
    // The archive file of a side's snapshot, relative to the evidence folder.
    static QString snapshotFileName(const QString& evidenceId, const QString& side);

private:
    static bool containsTargetToken(const QString& text, const QString& token);
    static void reason(QJsonObject& snapshot, const QString& code);
    static bool safeArchiveEvidenceId(const QString& evidenceId);
};
