/*
 * Records the cookies of the profiles attached as "main" and "split" and shows the kept event rows
 * as a flat list model. Construction appends SESSION_START; attaching connects the live signal,
 * appends its control records and then asks for the complete list, whose reply comes back through
 * the relay. Finalization closes the record sequence in a fixed order and stores its result for
 * later calls. Rejected attachments and a failed finalization both report through
 * handleWriterError(), and the state they share lives in the private object.
 */
#include "browser/timelines/CookieTimelineRecorder.h"

#include "browser/timelines/CookieEvidenceWriter.h"
#include "browser/timelines/CookieSource.h"
#include "browser/timelines/CookieTimelineRecorderPrivate.h"
#include "browser/timelines/ThreadRelay.h"
#include "browser/timelines/TimelineText.h"

#include <QFileInfo>
#include <QQuickWebEngineProfile>

namespace {

// Serves name, value and previous value alike, so that the same bytes read the same in all three
// columns.
QString cookieRowText(const QByteArray& bytes)
{
    return TimelineText::byteStringForDisplay(bytes);
}

// The field of the snapshot that a role gives, under the name a record's
// "unavailableFields" lists it; null for a role whose field it never lists.
const char* cookieUnavailableFieldOf(int role)
{
    using Field = CookieTimelineRecorder::Private::UnavailableField;
    // A role that falls to the default skips the availability test in data(), which then gives
    // whatever the snapshot stores. A new role for a field that can be listed as unavailable
    // therefore needs its own case here.
    switch (role) {
    case CookieTimelineRecorder::PathBase64Role:
        return Field::PathBytes;
    case CookieTimelineRecorder::CreationUtcRole:
        return Field::CreationTime;
    case CookieTimelineRecorder::LastAccessUtcRole:
        return Field::LastAccessTime;
    case CookieTimelineRecorder::LastUpdateUtcRole:
        return Field::LastUpdateTime;
    case CookieTimelineRecorder::CreationTimeMicrosecondsRole:
        return Field::CreationMicroseconds;
    case CookieTimelineRecorder::ExpirationTimeMicrosecondsRole:
        return Field::ExpirationMicroseconds;
    case CookieTimelineRecorder::LastAccessTimeMicrosecondsRole:
        return Field::LastAccessMicroseconds;
    case CookieTimelineRecorder::LastUpdateTimeMicrosecondsRole:
        return Field::LastUpdateMicroseconds;
    case CookieTimelineRecorder::EffectiveSecureRole:
        return Field::EffectiveSecure;
    case CookieTimelineRecorder::SameSiteRole:
        return Field::SameSite;
    case CookieTimelineRecorder::PriorityRole:
        return Field::Priority;
    case CookieTimelineRecorder::SourceSchemeRole:
        return Field::SourceScheme;
    case CookieTimelineRecorder::SourcePortRole:
        return Field::SourcePort;
    case CookieTimelineRecorder::SourceTypeRole:
        return Field::SourceType;
    case CookieTimelineRecorder::EquivalenceKeyRole:
        return Field::EquivalenceKey;
    case CookieTimelineRecorder::StrictUniqueKeyRole:
        return Field::StrictUniqueKey;
    default:
        return nullptr;
    }
}

} // namespace

// The one source of this text for both the SESSION_START record and the captureFidelity property,
// so an edit changes what new evidence files say as well as the panel.
QString CookieTimelineRecorder::Private::captureFidelityText()
{
    return QStringLiteral("BEST-EFFORT QT COOKIE SIGNALS \u00B7 Reduced cookie metadata from Qt cookie signals and "
                          "DevTools snapshots, identity by domain, path and name, deterministic snapshot completion "
                          "and inferred change causes; creation, access and update times are the times the cookie "
                          "was seen. Snapshot/live overlap is reconciled without replacing newer live state.");
}

CookieTimelineRecorder::CookieTimelineRecorder(const QString& sqliteOutputPath, QObject* parent, int rowCapacity)
    : QAbstractListModel(parent), d(std::make_unique<Private>(this, sqliteOutputPath, rowCapacity))
{
    // The details are evaluated before the call, so "continuedFromSequence" holds the last
    // sequence as it stood before this record is appended.
    d->appendControlRecord(QStringLiteral("SESSION_START"), QString(),
                           {
                               {QStringLiteral("format"), QStringLiteral("SQLite")},
                               {QStringLiteral("sqliteSchemaVersion"), CookieEvidenceWriter::UserVersion},
                               {QStringLiteral("sqliteFileName"), QFileInfo(sqliteOutputPath).fileName()},
                               {QStringLiteral("semanticDerivation"), QStringLiteral("best-effort-qt-cookie-signals")},
                               {QStringLiteral("canonicalCookieApi"), false},
                               {QStringLiteral("startupSnapshotAvailable"), true},
                               {QStringLiteral("captureFidelity"), Private::captureFidelityText()},
                               {QStringLiteral("continuedExistingFile"), d->continuedExistingFile},
                               {QStringLiteral("continuedFromSequence"), qint64(d->lastSequence)},
                               {QStringLiteral("guiRowCapacity"), rowCapacity},
                           });
    // Set without statusChanged, because no caller can have connected to the recorder before its
    // constructor returns.
    d->status = QStringLiteral("recording");
}

CookieTimelineRecorder::~CookieTimelineRecorder()
{
    // Snapshot callbacks share ownership of the relay but hold the recorder as a bare pointer, so
    // the relay is closed before anything is torn down. finalize() still works on the private
    // state, which is why the reset comes last; after an earlier finalize() the call only returns
    // the stored result.
    d->relay->close();
    finalize();
    d.reset();
}

bool CookieTimelineRecorder::attachProfile(QQuickWebEngineProfile* profile, const QString& profileId)
{
    // A null profile and a profile without a cookie store both give a null source. Neither is
    // rejected here: attach() reports each with its own message.
    WebEngineCookieSource* source = profile ? WebEngineCookieSource::of(profile) : nullptr;
    return attach(profile, source, profileId, profile ? profile->persistentStoragePath() : QString(),
                  profile && profile->isOffTheRecord());
}

bool CookieTimelineRecorder::attachCookieSource(CookieSource* source, const QString& profileId,
                                                const QString& persistentStoragePath, bool offTheRecord)
{
    // The source stands in for the profile too, so its identity decides whether a second
    // attachment is the same one, and its destroyed signal ends the attachment.
    return attach(source, source, profileId, persistentStoragePath, offTheRecord);
}

bool CookieTimelineRecorder::attach(QObject* profile, CookieSource* source, const QString& profileId,
                                    const QString& persistentStoragePath, bool offTheRecord)
{
    // The checks run before any state changes, so a refused call leaves the attached profiles as
    // they were. Each refusal goes through handleWriterError() and so also turns the status to
    // "error".
    if (d->finalized) {
        handleWriterError(QStringLiteral("Cannot attach a profile after cookie timeline finalization"));
        return false;
    }
    if (!profile) {
        handleWriterError(QStringLiteral("Cannot attach a null WebEngine profile"));
        return false;
    }
    if (profileId != QLatin1String("main") && profileId != QLatin1String("split")) {
        handleWriterError(
            QStringLiteral("Cookie timeline profile id must be 'main' or 'split', got '%1'").arg(profileId));
        return false;
    }
    if (d->profiles.contains(profileId)) {
        const Private::ProfileState& attached = d->profiles[profileId];
        // Attaching the same object again under its id succeeds without a second listener, record
        // or snapshot request. Another object under a taken id is refused until the first one is
        // destroyed.
        if (attached.profile && attached.profile == profile)
            return true;
        handleWriterError(
            QStringLiteral("Cookie timeline profile id '%1' is already attached to another profile").arg(profileId));
        return false;
    }
    if (!source) {
        handleWriterError(QStringLiteral("WebEngine profile '%1' has no cookie store").arg(profileId));
        return false;
    }

    Private::ProfileState state;
    state.profile = profile;
    state.cookieStore = source;
    state.snapshotPending = true;
    // The live listener comes first, so that no change falls before the snapshot.
    state.connections.append(connect(source, &CookieSource::cookieChanged, this,
                                     [this, profileId](const WebEngineCookie& cookie, int cause) {
                                         d->handleCanonicalCookieChanged(profileId, cookie, cause);
                                     }));
    // The destroyed signal comes from the QObject destructor, when the derived part of the profile
    // is already gone. The handler therefore gets only the id and never touches the object.
    state.connections.append(
        connect(profile, &QObject::destroyed, this, [this, profileId] { handleProfileDestroyed(profileId); }));
    // The map takes a copy of the state, so later changes must go through the map entry and not
    // through the local variable. The entry is in place before the records and the request, since
    // the destroyed handler finds its profile by id.
    d->profiles.insert(profileId, state);

    d->appendControlRecord(QStringLiteral("PROFILE_ATTACHED"), profileId,
                           {{QStringLiteral("persistentStoragePath"), persistentStoragePath},
                            {QStringLiteral("offTheRecord"), offTheRecord}});
    // The sequence of this record names the request. It is kept in the profile's state and also
    // travels with the callback, so a reply can be matched to its request: if "main" asked under
    // 7, was destroyed and was attached again with request 12, a late reply still carries 7 while
    // the state holds 12.
    const quint64 requestSequence =
        d->appendControlRecord(QStringLiteral("STARTUP_SNAPSHOT_REQUESTED"), profileId,
                               {{QStringLiteral("available"), true},
                                {QStringLiteral("api"), QStringLiteral("QWebEngineCookieStore::getAllCookies")},
                                {QStringLiteral("completionDeterministic"), true},
                                {QStringLiteral("liveListenerRegisteredFirst"), true}});
    d->profiles[profileId].snapshotRequestSequence = requestSequence;
    // The reply may come on any thread; it is handled on this one, later.
    source->getAllCookies([relay = d->relay, recorder = this, profileId,
                           requestSequence](const QList<WebEngineCookie>& cookies, bool success) {
        // The list is captured by value because the callback's reference need not outlive the
        // callback, while the posted work runs later. The recorder pointer is only passed along
        // here and is first used inside the posted work.
        relay->post([recorder, profileId, requestSequence, cookies, success] {
            recorder->d->handleCanonicalSnapshot(profileId, requestSequence, cookies, success);
        });
    });
    // A failure stays visible: if the snapshot of "main" failed and "split" is attached
    // afterwards, the status remains "failed" and does not go back to "pending".
    if (d->snapshotStatus != QLatin1String("failed"))
        d->setSnapshotStatus(QStringLiteral("pending"));
    return true;
}

void CookieTimelineRecorder::handleProfileDestroyed(const QString& profileId)
{
    // Nothing may follow SESSION_END, so a profile that dies after finalization leaves no record.
    if (d->finalized)
        return;
    auto it = d->profiles.find(profileId);
    if (it == d->profiles.end())
        return;
    // The state that a reply would be matched with is erased below, so a snapshot still awaited at
    // this point counts as failed.
    if (it->snapshotPending)
        d->setSnapshotStatus(QStringLiteral("failed"));
    d->appendControlRecord(QStringLiteral("PROFILE_DESTROYED"), profileId, {});
    // The id can be attached again: nothing of this profile may reach it.
    for (const QMetaObject::Connection& connection : std::as_const(it->connections))
        disconnect(connection);
    // Erasing frees the id, so attach() accepts a new object under it. Only the per-profile state
    // goes: counters, rows and the waiting removals are kept outside it.
    d->profiles.erase(it);
}

bool CookieTimelineRecorder::finalize()
{
    // The private state belongs to the recorder's thread, so a call from elsewhere is carried over
    // and waits. That thread must be running its event loop and must not be waiting for the
    // caller, or both stand still. Capturing the local result by reference works because the call
    // blocks; if it cannot be delivered, the result stays false.
    if (QThread::currentThread() != thread()) {
        bool result = false;
        QMetaObject::invokeMethod(
            this, [this, &result] { result = finalize(); }, Qt::BlockingQueuedConnection);
        return result;
    }
    if (d->finalized)
        return d->finalizeResult;

    // The order matters. Incomplete snapshots are recorded while the profiles are still known,
    // then the connections are cut so that no new change can come in, and only then are the
    // removals flushed that still wait for a replacement. SESSION_END follows, so that these
    // records stand before it.
    d->recordIncompleteSnapshotsAtFinalization();
    d->disconnectProfiles();
    d->flushPendingRemovals();
    d->appendControlRecord(QStringLiteral("SESSION_END"), QString(), {});

    // Both flags start as false, so a writer that reports nothing counts as failed. Overall
    // success and the state of the SQLite file are separate outcomes and are kept apart below.
    bool succeeded = false, sqliteFinalized = false;
    QString error, sqliteError;
    d->finalizeWriter(&succeeded, &sqliteFinalized, &error, &sqliteError);
    d->sqliteFinalizedSuccessfully = sqliteFinalized;
    // Set before any signal goes out, so a slot that calls finalize() from statusChanged gets the
    // stored result instead of starting the sequence again.
    d->finalized = true;
    d->finalizeResult = succeeded;
    d->sqliteLastError = sqliteError;
    d->moveWriterAndStopThread();

    if (succeeded) {
        // This also replaces an "error" left by an earlier report, such as a refused attachment.
        // The text of that report remains in lastError.
        d->status = QStringLiteral("finalized");
    } else {
        if (!error.isEmpty())
            handleWriterError(error);
        // handleWriterError() is skipped for an empty message, so the status is set here for a
        // failure without text as well.
        d->status = QStringLiteral("error");
    }
    emit statusChanged();
    return d->finalizeResult;
}

bool CookieTimelineRecorder::sqliteFinalizedSuccessfully() const
{
    // False until finalize() has run, whatever the state of the file.
    return d->finalized && d->sqliteFinalizedSuccessfully;
}

QString CookieTimelineRecorder::sqliteLastError() const
{
    // Filled by finalize() from the writer's own report; separate from lastError, which also takes
    // errors that have nothing to do with SQLite.
    return d->sqliteLastError;
}

qulonglong CookieTimelineRecorder::totalEventCount() const
{
    return d->totalEventCount;
}

qulonglong CookieTimelineRecorder::addedCount() const
{
    return d->addedCount;
}

qulonglong CookieTimelineRecorder::updatedCount() const
{
    return d->updatedCount;
}

qulonglong CookieTimelineRecorder::removedCount() const
{
    return d->removedCount;
}

qulonglong CookieTimelineRecorder::unchangedCount() const
{
    return d->unchangedCount;
}

qulonglong CookieTimelineRecorder::existingCount() const
{
    return d->existingCount;
}

QStringList CookieTimelineRecorder::domains() const
{
    // Sorted anew on each call from the values of the map, not its keys; the caller gets its own
    // list and learns of changes through domainsChanged.
    return TimelineText::sortedNames(d->domains.values());
}

QString CookieTimelineRecorder::sqliteOutputPath() const
{
    return d->sqlitePath;
}

QString CookieTimelineRecorder::captureFidelity() const
{
    return Private::captureFidelityText();
}

QString CookieTimelineRecorder::snapshotStatus() const
{
    return d->snapshotStatus;
}

QString CookieTimelineRecorder::status() const
{
    return d->status;
}

QString CookieTimelineRecorder::lastError() const
{
    return d->lastError;
}

void CookieTimelineRecorder::clearView()
{
    // Clears only the rows on display: counters, domains and the evidence file are untouched, so
    // totalEventCount can be far above the number of rows. An empty list returns early to spare
    // the views a reset.
    if (d->rows.isEmpty())
        return;
    beginResetModel();
    d->rows.clear();
    endResetModel();
}

void CookieTimelineRecorder::handleWriterError(const QString& message)
{
    if (message.isEmpty())
        return;
    // Both comparisons are made before the members change, and both members are set before the
    // first signal, so a slot sees the new message and the new status together. The same message
    // reported twice in a row gives lastErrorChanged once but writeError twice.
    const bool errorChanged = d->lastError != message;
    const bool statusChanged = d->status != QLatin1String("error");
    d->lastError = message;
    d->status = QStringLiteral("error");
    if (errorChanged)
        emit lastErrorChanged();
    // The local flag hides the signal of the same name, hence the explicit this.
    if (statusChanged)
        emit this->statusChanged();
    emit writeError(message);
}

int CookieTimelineRecorder::rowCount(const QModelIndex& parent) const
{
    // A list has no children: a valid parent is a row, and a row has none below it.
    return parent.isValid() ? 0 : int(d->rows.size());
}

QVariant CookieTimelineRecorder::data(const QModelIndex& index, int role) const
{
    // Views may ask with an index from before a reset, so the row is checked against the current
    // size.
    if (!index.isValid() || index.row() < 0 || index.row() >= d->rows.size())
        return {};
    const Private::EventRow& row = d->rows.at(index.row());
    const Private::CookieSnapshot& c = row.cookie;
    // A row gives what its sealed record holds: no value where the record has
    // none (the engine-only values of a reduced snapshot, the partition key of
    // an unpartitioned cookie, the previous value of an event without a
    // previous cookie, the cause of a snapshot event) or names the field
    // unavailable, whatever stand-in it stores for it.
    if (const char* field = cookieUnavailableFieldOf(role); field && c.unavailableFields.contains(QLatin1String(field)))
        return {};
    // Two guards for the cases below. engineValue passes a value only for a canonical snapshot, so
    // a reduced one with a stored port of -1 gives no value instead of -1. partitionValue does the
    // same for an unpartitioned cookie, where a plain false would read as a statement about a key
    // that does not exist.
    const bool canonical = Private::isCanonical(c);
    const auto engineValue = [canonical](const QVariant& value) { return canonical ? value : QVariant(); };
    const auto partitionValue = [&c](const QVariant& value) { return c.partitioned ? value : QVariant(); };
    switch (role) {
    case Qt::DisplayRole:
        // The three-argument form fills all places in one pass, so a cookie text such as "a%3" is
        // not taken for a placeholder. Chained calls would put the domain into it.
        return QStringLiteral("%1 %2 (%3)").arg(row.eventType, cookieRowText(c.name), c.domain);
    case SequenceRole:
        return qulonglong(row.sequence);
    case EventTypeRole:
        return row.eventType;
    case ProfileIdRole:
        return row.profileId;
    case ObservedAtUtcRole:
        return row.observedAtUtc;
    case NameRole:
        return cookieRowText(c.name);
    case ValueRole:
        return cookieRowText(c.value);
    case DomainRole:
        return c.domain;
    case PathRole:
        return c.path;
    case ExpiresUtcRole:
        // Has no engineValue guard and no unavailable field, unlike the expiration in
        // microseconds, so a reduced snapshot shows its expiry here while the other role stays
        // empty.
        return TimelineText::utcString(c.expirationTime);
    case SessionCookieRole:
        return c.sessionCookie;
    case SecureRole:
        return c.secureAttribute;
    case HttpOnlyRole:
        return c.httpOnly;
    case SameSiteRole:
        return c.sameSite;
    case PreviousValueRole:
        // Tells an empty previous value from none: a cookie that was empty before gives an empty
        // string, an event without a previous cookie gives no value.
        return row.previousValue ? QVariant(cookieRowText(*row.previousValue)) : QVariant();
    case DetailsRole:
        return row.details;
    case ChangeCauseRole:
        return row.cause.isEmpty() ? QVariant() : QVariant(row.cause);
    case PriorityRole:
        return c.priority;
    case SourceSchemeRole:
        return c.sourceScheme;
    case SourcePortRole:
        return engineValue(c.sourcePort);
    case SourceTypeRole:
        return c.sourceType;
    case PartitionedRole:
        return c.partitioned;
    case PartitionKeyRole:
        // Prefers the top-level site and falls back to the debug string when the site is empty.
        // The two roles further down give each of them without the fallback.
        return partitionValue(c.partitionKeyTopLevelSite.isEmpty() ? c.partitionKeySiteDebugString
                                                                   : c.partitionKeyTopLevelSite);
    case PartitionKeyOpaqueRole:
        return partitionValue(c.partitionKeySiteOpaque);
    case PartitionKeyCrossSiteAncestorRole:
        return partitionValue(c.partitionKeyCrossSiteAncestor);
    case PartitionKeyNonceRole:
        return partitionValue(c.partitionKeyNonce);
    case PartitionKeyFromScriptRole:
        return partitionValue(c.partitionKeyFromScript);
    case CreationUtcRole:
        return TimelineText::utcString(c.creationTime);
    case LastAccessUtcRole:
        return TimelineText::utcString(c.lastAccessTime);
    case LastUpdateUtcRole:
        return TimelineText::utcString(c.lastUpdateTime);
    case EquivalenceKeyRole:
        // The key is raw bytes that need not form text, so it leaves as Base64, which is plain
        // ASCII and survives the Latin-1 conversion unchanged. The strict key and the path bytes
        // are treated the same way.
        return QString::fromLatin1(c.equivalenceKey.toBase64());
    case StrictUniqueKeyRole:
        return QString::fromLatin1(c.strictUniqueKey.toBase64());
    case EffectiveSecureRole:
        return engineValue(c.effectiveSecure);
    case PersistentRole:
        return c.persistent;
    case DomainCookieRole:
        return c.domainCookie;
    case HostCookieRole:
        return c.hostCookie;
    case CreationTimeMicrosecondsRole:
        return engineValue(qlonglong(c.creationMicroseconds));
    case ExpirationTimeMicrosecondsRole:
        return engineValue(qlonglong(c.expirationMicroseconds));
    case LastAccessTimeMicrosecondsRole:
        return engineValue(qlonglong(c.lastAccessMicroseconds));
    case LastUpdateTimeMicrosecondsRole:
        return engineValue(qlonglong(c.lastUpdateMicroseconds));
    case PartitionKeyTopLevelSiteRole:
        return partitionValue(c.partitionKeyTopLevelSite);
    case PartitionKeySiteDebugStringRole:
        return partitionValue(c.partitionKeySiteDebugString);
    case PartitionKeyHasNonceRole:
        return partitionValue(c.partitionKeyHasNonce);
    case PartitionKeySerializableRole:
        return partitionValue(c.partitionKeySerializable);
    case PartitionKeyForbidsUnpartitionedAccessRole:
        return partitionValue(c.partitionKeyForbidsUnpartitionedAccess);
    case MetadataFidelityRole:
        return c.metadataFidelity;
    case PathBase64Role:
        return QString::fromLatin1(c.pathBytes.toBase64());
    case EvidenceRecordJsonRole:
        return row.json;
    default:
        return {};
    }
}

QHash<int, QByteArray> CookieTimelineRecorder::roleNames() const
{
    // QML delegates bind to these names, so renaming one breaks its bindings without a compile
    // error. A new role needs an entry here as well as a case in data(). The table is built once,
    // on the first call.
    static const QHash<int, QByteArray> names{
        {SequenceRole, "sequence"},
        {EventTypeRole, "eventType"},
        {ProfileIdRole, "profileId"},
        {ObservedAtUtcRole, "observedAtUtc"},
        {NameRole, "name"},
        {ValueRole, "value"},
        {DomainRole, "domain"},
        {PathRole, "path"},
        {ExpiresUtcRole, "expiresUtc"},
        {SessionCookieRole, "sessionCookie"},
        {SecureRole, "secure"},
        {HttpOnlyRole, "httpOnly"},
        {SameSiteRole, "sameSite"},
        {PreviousValueRole, "previousValue"},
        {DetailsRole, "details"},
        {ChangeCauseRole, "changeCause"},
        {PriorityRole, "priority"},
        {SourceSchemeRole, "sourceScheme"},
        {SourcePortRole, "sourcePort"},
        {SourceTypeRole, "sourceType"},
        {PartitionedRole, "partitioned"},
        {PartitionKeyRole, "partitionKey"},
        {PartitionKeyOpaqueRole, "partitionKeyOpaque"},
        {PartitionKeyCrossSiteAncestorRole, "partitionKeyCrossSiteAncestor"},
        {PartitionKeyNonceRole, "partitionKeyNonce"},
        {PartitionKeyFromScriptRole, "partitionKeyFromScript"},
        {CreationUtcRole, "creationUtc"},
        {LastAccessUtcRole, "lastAccessUtc"},
        {LastUpdateUtcRole, "lastUpdateUtc"},
        {EquivalenceKeyRole, "equivalenceKey"},
        {StrictUniqueKeyRole, "strictUniqueKey"},
        {EffectiveSecureRole, "effectiveSecure"},
        {PersistentRole, "persistent"},
        {DomainCookieRole, "domainCookie"},
        {HostCookieRole, "hostCookie"},
        {CreationTimeMicrosecondsRole, "creationTimeMicroseconds"},
        {ExpirationTimeMicrosecondsRole, "expirationTimeMicroseconds"},
        {LastAccessTimeMicrosecondsRole, "lastAccessTimeMicroseconds"},
        {LastUpdateTimeMicrosecondsRole, "lastUpdateTimeMicroseconds"},
        {PartitionKeyTopLevelSiteRole, "partitionKeyTopLevelSite"},
        {PartitionKeySiteDebugStringRole, "partitionKeySiteDebugString"},
        {PartitionKeyHasNonceRole, "partitionKeyHasNonce"},
        {PartitionKeySerializableRole, "partitionKeySerializable"},
        {PartitionKeyForbidsUnpartitionedAccessRole, "partitionKeyForbidsUnpartitionedAccess"},
        {MetadataFidelityRole, "metadataFidelity"},
        {PathBase64Role, "pathBase64"},
        {EvidenceRecordJsonRole, "evidenceRecordJson"},
    };
    return names;
}
