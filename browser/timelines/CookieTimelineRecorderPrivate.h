/*
 * Holds the recorder's working state: the cookies known for each profile, removals waiting for
 * their replacement, the rows on display, the counters, and the writer with its thread. Cookies
 * arrive as WebEngineCookie in the two handlers, while the append operations take the copied
 * CookieSnapshot. Records share one sequence, by which they refer to each other, as a snapshot
 * item does to its request. Finalization has to stop the writer thread before this object is
 * destroyed.
 */
#pragma once

#include "browser/timelines/CookieTimelineRecorder.h"
#include "browser/webengine/WebEngineCookie.h"
#include "core/records/RecordTexts.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>

#include <memory>
#include <optional>

class CookieEvidenceWriter;
class ThreadRelay;

// The state of the cookie timeline recorder and the operations that build,
// classify and hand over its records. Lives on the recorder's thread.
class CookieTimelineRecorder::Private
{
public:
    // One cookie as the timeline keeps it; nothing is read from the platform
    // cookie again after the copy.
    struct CookieSnapshot
    {
        // Name and value are bytes, since a cookie need not hold valid text; conversion for
        // reading happens only when a row is shown.
        QByteArray name;
        QByteArray value;
        QString domain;
        QString path;
        QByteArray pathBytes;
        QDateTime creationTime;
        QDateTime expirationTime;
        QDateTime lastAccessTime;
        QDateTime lastUpdateTime;
        // Zero here is a default and not a point in time. The model gives the microsecond values
        // only for canonical snapshots.
        qint64 creationMicroseconds = 0;
        qint64 expirationMicroseconds = 0;
        qint64 lastAccessMicroseconds = 0;
        qint64 lastUpdateMicroseconds = 0;
        bool persistent = false;
        bool sessionCookie = true;
        // The attribute is shown for every snapshot; effectiveSecure only for a canonical one that
        // does not list it as unavailable.
        bool secureAttribute = false;
        bool effectiveSecure = false;
        bool httpOnly = false;
        bool domainCookie = false;
        bool hostCookie = false;
        QString sameSite;
        QString priority;
        QString sourceScheme;
        // The default lies outside the range of port numbers, so it cannot be mistaken for a real
        // port.
        int sourcePort = -1;
        QString sourceType;
        // The partition fields below carry meaning only when this is true; otherwise the model
        // gives no value for them, whatever their defaults.
        bool partitioned = false;
        QString partitionKeyTopLevelSite;
        QString partitionKeySiteDebugString;
        bool partitionKeySiteOpaque = false;
        bool partitionKeyCrossSiteAncestor = false;
        bool partitionKeyHasNonce = false;
        QString partitionKeyNonce;
        bool partitionKeyFromScript = false;
        bool partitionKeySerializable = false;
        bool partitionKeyForbidsUnpartitionedAccess = false;
        QByteArray equivalenceKey;
        QByteArray strictUniqueKey;
        QByteArray networkCookieRawForm;
        // Starts as reduced, so a snapshot counts as canonical only after it has been marked so.
        QString metadataFidelity = QLatin1String(CookieRecordText::FidelityReduced);
        // Holds names from UnavailableField; the model compares them by exact spelling before it
        // gives a value.
        QStringList unavailableFields;
    };

    // The names of the fields that a record's "unavailableFields" lists: the
    // fields of a reduced snapshot that the web-engine layer cannot take from
    // the engine.
    struct UnavailableField
    {
        static constexpr const char* PathBytes = "pathBytes";
        static constexpr const char* CreationTime = "creationTime";
        static constexpr const char* LastAccessTime = "lastAccessTime";
        static constexpr const char* LastUpdateTime = "lastUpdateTime";
        static constexpr const char* CreationMicroseconds = "creationMicroseconds";
        static constexpr const char* ExpirationMicroseconds = "expirationMicroseconds";
        static constexpr const char* LastAccessMicroseconds = "lastAccessMicroseconds";
        static constexpr const char* LastUpdateMicroseconds = "lastUpdateMicroseconds";
        static constexpr const char* EffectiveSecure = "effectiveSecure";
        static constexpr const char* SameSite = "sameSite";
        static constexpr const char* Priority = "priority";
        static constexpr const char* SourceScheme = "sourceScheme";
        static constexpr const char* SourcePort = "sourcePort";
        static constexpr const char* SourceType = "sourceType";
        static constexpr const char* EquivalenceKey = "equivalenceKey";
        static constexpr const char* StrictUniqueKey = "strictUniqueKey";
    };

    struct ProfileState
    {
        // Turns null when the object dies, so a new profile that happens to get the same address
        // is not taken for the attached one.
        QPointer<QObject> profile;
        QPointer<CookieSource> cookieStore;
        QHash<QByteArray, CookieSnapshot> cookies;
        QSet<QByteArray> liveKeys;
        bool snapshotPending = true;
        // The sequence of the snapshot request record whose reply is awaited.
        quint64 snapshotRequestSequence = 0;
        // Cut when the profile is destroyed. A web profile emits destroyed before its child source
        // is deleted, so without this the source could still report under an id that is free
        // again.
        QList<QMetaObject::Connection> connections;
    };

    // An OVERWRITE removal waiting for the insertion that replaces it.
    struct PendingRemoval
    {
        CookieSnapshot cookie;
        QString profileId;
        QByteArray key;
        QString observedAtUtc;
        // Time, raw sequence and cause are kept with the cookie because the signal is long over
        // when the removal is finally recorded, at the latest by the flush during finalization.
        quint64 rawSequence = 0;
        QString cause;
    };

    // A full copy of one event, so a row stays as it was when the profile's cookies change or the
    // profile goes away.
    struct EventRow
    {
        quint64 sequence = 0;
        QString eventType;
        QString profileId;
        QString observedAtUtc;
        CookieSnapshot cookie;
        // The value of the cookie before the event, when the event has a previous cookie.
        std::optional<QByteArray> previousValue;
        QString cause;
        QString details;
        QString json;
    };

    static constexpr const char* CanonicalFidelity = CookieRecordText::FidelityCanonical;
    static constexpr const char* ReducedFidelity = CookieRecordText::FidelityReduced;

    Private(CookieTimelineRecorder* recorder, const QString& sqlitePath, int guiRowCapacity);
    ~Private();

    // Cookie snapshot, identity and order.
    static CookieSnapshot snapshot(const WebEngineCookie& cookie);
    // Takes no profile, so the same cookie under "main" and "split" has the same key; the separate
    // maps in ProfileState keep the two apart.
    static QByteArray cookieKey(const CookieSnapshot& cookie);
    // Whether the snapshot holds the engine's own metadata; the record of a
    // reduced one has none of its engine-only values.
    static bool isCanonical(const CookieSnapshot& cookie);
    // Has the form of a sort predicate, which must give false in both directions for equal
    // cookies.
    static bool snapshotLess(const CookieSnapshot& a, const CookieSnapshot& b);
    static QString causeName(int cause);

    // Records.
    QJsonObject baseRecord(const QString& recordType, const QString& profileId, const QString& observedAtUtc,
                           quint64 sequence) const;
    static QJsonObject snapshotJson(const CookieSnapshot& cookie);
    quint64 appendControlRecord(const QString& controlType, const QString& profileId, const QJsonObject& details);
    quint64 appendSnapshotItem(const QString& profileId, const CookieSnapshot& cookie, const QString& observedAtUtc,
                               quint64 snapshotRequestSequence);
    quint64 appendRawSignal(const QString& profileId, const QString& signalName, const CookieSnapshot& cookie,
                            const QString& observedAtUtc, const QString& cause);
    void enqueue(const QJsonObject& record);

    // Classification.
    void handleCanonicalCookieChanged(const QString& profileId, const WebEngineCookie& cookie, int cause);
    void handleCanonicalSnapshot(const QString& profileId, quint64 snapshotRequestSequence,
                                 const QList<WebEngineCookie>& cookies, bool success);
    void appendSemantic(const QString& eventType, const QString& profileId, const CookieSnapshot& cookie,
                        const QString& observedAtUtc, quint64 rawSequence, const QString& details,
                        const std::optional<CookieSnapshot>& previousCookie, quint64 pairedSequence,
                        const QString& cause, bool fromSnapshot);
    void flushPendingRemovals();

    // Lifecycle.
    void setSnapshotStatus(const QString& status);
    void recordIncompleteSnapshotsAtFinalization();
    void disconnectProfiles();
    void finalizeWriter(bool* succeeded, bool* sqliteFinalized, QString* lastError, QString* lastSqliteError);
    void moveWriterAndStopThread();

    static QString captureFidelityText();

    // Not owned: the recorder owns this object and destroys it in its own destructor, so the
    // pointer stays valid throughout.
    CookieTimelineRecorder* recorder;
    QString sqlitePath;
    QString runId;
    QString status;
    QString snapshotStatus;
    QString lastError;
    int guiRowCapacity = 0;
    int guiRowCapacityArgument = 0;
    // Views follow this list, so each change needs the matching begin and end calls of the model,
    // as in clearView().
    QList<EventRow> rows;
    QMap<QString, QString> domains;
    QHash<QString, ProfileState> profiles;
    // One hash for all profiles, which is why each entry names its profile and key.
    QHash<QByteArray, PendingRemoval> pendingRemovals;
    QElapsedTimer clock;
    // Qt ends the program when a QThread is destroyed while still running, so the thread must have
    // stopped before this member goes.
    QThread writerThread;
    CookieEvidenceWriter* writer = nullptr;
    // Shared with the snapshot callbacks, so a reply that comes after the recorder is gone still
    // finds a relay, by then closed.
    std::shared_ptr<ThreadRelay> relay;
    quint64 lastSequence = 0;
    quint64 totalEventCount = 0;
    quint64 addedCount = 0;
    quint64 updatedCount = 0;
    quint64 removedCount = 0;
    quint64 unchangedCount = 0;
    quint64 existingCount = 0;
    bool continuedExistingFile = false;
    // Once true, it stays so: attaching is refused, profile destruction is ignored, and finalize()
    // returns finalizeResult, which has no meaning before.
    bool finalized = false;
    bool finalizeResult = false;
    bool sqliteFinalizedSuccessfully = false;
    QString sqliteLastError;
};
