// The semantic layer of the cookie timeline: live changes and the startup
// snapshot of a profile become ADDED, UPDATED, REMOVED, UNCHANGED and
// PRESENT_IN_STARTUP_SNAPSHOT events.
//
// The web-engine layer reports changes from Qt's cookie signals and pairs a
// removal with the addition that replaces it; its causes are inferred, so the
// explanatory texts say what the signals showed, never that a cause is exact.

#include "browser/timelines/CookieTimelineRecorderPrivate.h"
#include "browser/timelines/TimelineText.h"
#include "core/records/RecordTexts.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace {

namespace CookieText = CookieRecordText;

// Compared with the result of causeName(), and joined with '+' to form the cause of a paired
// event.
const QString cookieOverwrite = QLatin1String(CookieRecordText::CauseOverwrite);
const QString cookieInserted = QLatin1String(CookieRecordText::CauseInserted);
const QString cookieInsertedNoChange = QLatin1String(CookieRecordText::CauseInsertedNoChange);

} // namespace

// An overwrite signal is only the first half of a replacement, so it is held in pendingRemovals
// and gives no event yet. The next signal for the same profile and cookie key settles it: an
// insertion makes it UPDATED, an insertion without change UNCHANGED, another removal REMOVED. An
// overwrite with raw number 7 followed by an insertion with raw number 9 gives one UPDATED event
// whose sources are [7, 9].
void CookieTimelineRecorder::Private::handleCanonicalCookieChanged(const QString& profileId,
                                                                   const WebEngineCookie& cookie, int cause)
{
    if (finalized || !cookie.isValid())
        return;
    auto stateIt = profiles.find(profileId);
    if (stateIt == profiles.end())
        return;
    ProfileState& state = *stateIt;

    const CookieSnapshot described = snapshot(cookie);
    const QByteArray key = cookieKey(described);
    // pendingRemovals is shared by the profiles, so the profile id in front keeps the same cookie
    // in two profiles apart.
    const QByteArray pendingKey = profileId.toUtf8() + '\x1e' + key;
    const QString observedAt = TimelineText::utcString(QDateTime::currentDateTimeUtc());
    const QString name = causeName(cause);
    // Marked for each cause, removals included: handleCanonicalSnapshot() must not bring back a
    // cookie that a live signal has already changed or removed.
    state.liveKeys.insert(key);
    // Recorded before any branch, so that a held overwrite has its raw record too and the events
    // can cite its number.
    const quint64 raw = appendRawSignal(profileId, QStringLiteral("cookieChanged"), described, observedAt, name);

    if (name == cookieOverwrite) {
        // Two overwrites without an insertion between them: the older one would be lost when its
        // entry is replaced, so it goes out as REMOVED with its own time, number and cause.
        if (pendingRemovals.contains(pendingKey)) {
            const PendingRemoval older = pendingRemovals.take(pendingKey);
            appendSemantic(QStringLiteral("REMOVED"), older.profileId, older.cookie, older.observedAtUtc,
                           older.rawSequence, QLatin1String(CookieText::SecondOverwrite), std::nullopt, 0, older.cause,
                           false);
        }
        state.cookies.remove(key);
        pendingRemovals.insert(pendingKey, PendingRemoval{described, profileId, key, observedAt, raw, name});
        return;
    }
    if (name == cookieInserted) {
        if (pendingRemovals.contains(pendingKey)) {
            const PendingRemoval removal = pendingRemovals.take(pendingKey);
            state.cookies.insert(key, described);
            appendSemantic(QStringLiteral("UPDATED"), profileId, described, observedAt, raw,
                           QLatin1String(CookieText::Updated), removal.cookie, removal.rawSequence,
                           cookieOverwrite + QLatin1Char('+') + cookieInserted, false);
            return;
        }
        // Read before the insert below, which would make it true in every case. It picks the
        // explanatory text only; the event stays ADDED.
        const bool overtaken = state.cookies.contains(key);
        state.cookies.insert(key, described);
        appendSemantic(QStringLiteral("ADDED"), profileId, described, observedAt, raw,
                       QLatin1String(overtaken ? CookieText::AddedOvertaken : CookieText::AddedNew), std::nullopt, 0,
                       cookieInserted, false);
        return;
    }
    if (name == cookieInsertedNoChange) {
        if (pendingRemovals.contains(pendingKey)) {
            const PendingRemoval removal = pendingRemovals.take(pendingKey);
            state.cookies.insert(key, described);
            appendSemantic(QStringLiteral("UNCHANGED"), profileId, described, observedAt, raw,
                           QLatin1String(CookieText::Unchanged), removal.cookie, removal.rawSequence,
                           cookieOverwrite + QLatin1Char('+') + cookieInsertedNoChange, false);
            return;
        }
        // No removal signal was held, so the previous cookie comes from the stored state and the
        // paired number is 0. A cookie not known before is stored and has no previous cookie.
        std::optional<CookieSnapshot> stored;
        if (state.cookies.contains(key))
            stored = state.cookies.value(key);
        else
            state.cookies.insert(key, described);
        appendSemantic(QStringLiteral("UNCHANGED"), profileId, described, observedAt, raw,
                       QLatin1String(CookieText::Unchanged), stored, 0, cookieInsertedNoChange, false);
        return;
    }

    // Every other cause removes the cookie.
    const QString details = QLatin1String(CookieText::Removed).arg(name);
    // The held overwrite and this removal become one event that shows the cookie from the earlier
    // signal and cites both numbers. The key left state.cookies when the overwrite was held.
    if (pendingRemovals.contains(pendingKey)) {
        const PendingRemoval removal = pendingRemovals.take(pendingKey);
        appendSemantic(QStringLiteral("REMOVED"), profileId, removal.cookie, observedAt, raw, details, std::nullopt,
                       removal.rawSequence, name, false);
        return;
    }
    state.cookies.remove(key);
    appendSemantic(QStringLiteral("REMOVED"), profileId, described, observedAt, raw, details, std::nullopt, 0, name,
                   false);
}

void CookieTimelineRecorder::Private::handleCanonicalSnapshot(const QString& profileId, quint64 snapshotRequestSequence,
                                                              const QList<WebEngineCookie>& cookies, bool success)
{
    if (finalized)
        return;
    auto stateIt = profiles.find(profileId);
    // A reply to an earlier attachment of the same id (whose profile is gone)
    // belongs to no profile attached now.
    if (stateIt == profiles.end() || stateIt->snapshotRequestSequence != snapshotRequestSequence)
        return;
    ProfileState& state = *stateIt;
    // Cleared before the success test, since a failed request is no longer awaited either.
    state.snapshotPending = false;

    if (!success) {
        setSnapshotStatus(QStringLiteral("failed"));
        appendControlRecord(QStringLiteral("STARTUP_SNAPSHOT_FAILED"), profileId,
                            {{QStringLiteral("snapshotRequestSequence"), qint64(snapshotRequestSequence)},
                             {QStringLiteral("success"), false},
                             {QStringLiteral("reason"), QLatin1String(CookieText::SnapshotFailed)}});
        return;
    }

    QList<CookieSnapshot> described;
    for (const WebEngineCookie& cookie : cookies) {
        if (cookie.isValid())
            described.append(snapshot(cookie));
    }
    std::sort(described.begin(), described.end(), &Private::snapshotLess);
    const QString observedAt = TimelineText::utcString(QDateTime::currentDateTimeUtc());
    qint64 overlapCount = 0;
    for (const CookieSnapshot& cookie : std::as_const(described)) {
        const QByteArray key = cookieKey(cookie);
        // Live signals take precedence over the snapshot, so an overlapping cookie is reported but
        // not stored. For five cookies of which two had live signals, five events are written,
        // three cookies are stored, and the closing record says 5 and 2.
        const bool overlaps = state.liveKeys.contains(key);
        if (overlaps)
            ++overlapCount;
        else
            state.cookies.insert(key, cookie);
        // The snapshot item takes the place of the raw signal: its number becomes the event's
        // rawSequence.
        const quint64 item = appendSnapshotItem(profileId, cookie, observedAt, snapshotRequestSequence);
        appendSemantic(QStringLiteral("PRESENT_IN_STARTUP_SNAPSHOT"), profileId, cookie, observedAt, item,
                       QLatin1String(overlaps ? CookieText::SnapshotOverlap : CookieText::SnapshotItem), std::nullopt,
                       0, QString(), true);
    }
    appendControlRecord(QStringLiteral("STARTUP_SNAPSHOT_COMPLETED"), profileId,
                        {{QStringLiteral("snapshotRequestSequence"), qint64(snapshotRequestSequence)},
                         {QStringLiteral("success"), true},
                         {QStringLiteral("cookieCount"), qint64(described.size())},
                         {QStringLiteral("liveOverlapCount"), overlapCount},
                         {QStringLiteral("orderingNote"), QLatin1String(CookieText::OrderingNote)}});

    // A failure is final for the overall status here: a later success of another profile does not
    // replace it. Without one, the status changes only when no attached profile still waits for
    // its reply.
    const bool anyPending = std::any_of(profiles.cbegin(), profiles.cend(),
                                        [](const ProfileState& profile) { return profile.snapshotPending; });
    if (snapshotStatus != QLatin1String("failed") && !anyPending)
        setSnapshotStatus(QStringLiteral("succeeded"));
}

// Gives one event its number and sends it two ways: as a JSON record to enqueue() and as a row to
// the Qt model. pairedSequence is the raw number of the held overwrite, or 0 for none; with
// fromSnapshot set it is not used and rawSequence names a snapshot item.
void CookieTimelineRecorder::Private::appendSemantic(const QString& eventType, const QString& profileId,
                                                     const CookieSnapshot& cookie, const QString& observedAtUtc,
                                                     quint64 rawSequence, const QString& details,
                                                     const std::optional<CookieSnapshot>& previousCookie,
                                                     quint64 pairedSequence, const QString& cause, bool fromSnapshot)
{
    const quint64 sequence = ++lastSequence;
    EventRow row;
    row.sequence = sequence;
    row.eventType = eventType;
    row.profileId = profileId;
    row.observedAtUtc = observedAtUtc;
    row.cookie = cookie;
    if (previousCookie)
        row.previousValue = previousCookie->value;
    row.cause = cause;
    row.details = details;

    const bool canonical = isCanonical(cookie);
    QJsonObject record = baseRecord(QStringLiteral("SEMANTIC_COOKIE_EVENT"), profileId, observedAtUtc, sequence);
    record.insert(QStringLiteral("eventType"), eventType);
    record.insert(QStringLiteral("rawSequence"), qint64(rawSequence));
    if (fromSnapshot) {
        record.insert(QStringLiteral("sourceSnapshotSequence"), qint64(rawSequence));
        record.insert(QStringLiteral("sourceSignalLayer"), QLatin1String(CookieRecordText::LayerSnapshot));
        record.insert(QStringLiteral("derivation"), QLatin1String(CookieRecordText::DerivationSnapshot));
    } else {
        QJsonArray sources;
        // The held overwrite came first, so its number stands first.
        if (pairedSequence != 0)
            sources.append(qint64(pairedSequence));
        sources.append(qint64(rawSequence));
        record.insert(QStringLiteral("sourceQtSignalSequences"), sources);
        record.insert(QStringLiteral("sourceSignalLayer"),
                      QLatin1String(canonical ? CookieRecordText::LayerCanonical : CookieRecordText::LayerPublic));
        record.insert(QStringLiteral("derivation"), QLatin1String(canonical ? CookieRecordText::DerivationExact
                                                                            : CookieRecordText::DerivationBestEffort));
    }
    // An empty cause, as snapshots pass, becomes JSON null here and an empty array below; a paired
    // cause is split at '+' into its two names.
    record.insert(QStringLiteral("chromiumChangeCause"), cause.isEmpty() ? QJsonValue(QJsonValue::Null) : cause);
    record.insert(QStringLiteral("chromiumChangeCauses"),
                  QJsonArray::fromStringList(cause.split(QLatin1Char('+'), Qt::SkipEmptyParts)));
    record.insert(QStringLiteral("cookie"), snapshotJson(cookie));
    if (previousCookie)
        record.insert(QStringLiteral("previousCookie"), snapshotJson(*previousCookie));
    record.insert(QStringLiteral("details"), details);
    row.json = QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Indented));
    enqueue(record);

    // Counted whether or not the event stays in rows, so the totals may exceed the number of rows
    // shown.
    ++totalEventCount;
    if (eventType == QLatin1String("ADDED"))
        ++addedCount;
    else if (eventType == QLatin1String("UPDATED"))
        ++updatedCount;
    else if (eventType == QLatin1String("REMOVED"))
        ++removedCount;
    else if (eventType == QLatin1String("UNCHANGED"))
        ++unchangedCount;
    else if (eventType == QLatin1String("PRESENT_IN_STARTUP_SNAPSHOT") ||
             eventType == QLatin1String("EXISTING_AT_SESSION_START"))
        ++existingCount;

    // Keyed by the case-folded domain while the first spelling is kept: "Example.com" and then
    // "example.COM" give one entry and one signal.
    if (!cookie.domain.isEmpty()) {
        const QString folded = cookie.domain.toCaseFolded();
        if (!domains.contains(folded)) {
            domains.insert(folded, cookie.domain);
            emit recorder->domainsChanged();
        }
    }
    // Keeps the newest events. With a capacity of 3 and three rows held, row 0 goes and the new
    // event becomes row 2. The removal must end before the insertion begins, since a Qt model
    // reports one structural change at a time; a capacity of 0 or less keeps no rows.
    if (guiRowCapacity > 0) {
        if (rows.size() >= guiRowCapacity) {
            recorder->beginRemoveRows(QModelIndex(), 0, 0);
            rows.removeFirst();
            recorder->endRemoveRows();
        }
        recorder->beginInsertRows(QModelIndex(), int(rows.size()), int(rows.size()));
        rows.append(row);
        recorder->endInsertRows();
    }
    emit recorder->countsChanged();
}

// Settles the overwrites whose second half has not come, for all profiles: each stands as a
// REMOVED event with the time, number and cause of its own signal.
void CookieTimelineRecorder::Private::flushPendingRemovals()
{
    QList<PendingRemoval> removals = pendingRemovals.values();
    // Emptied first, so a further call emits no event twice.
    pendingRemovals.clear();
    // Oldest first, so that the flushed events follow the order of their signals.
    std::sort(removals.begin(), removals.end(),
              [](const PendingRemoval& a, const PendingRemoval& b) { return a.rawSequence < b.rawSequence; });
    for (const PendingRemoval& removal : std::as_const(removals)) {
        appendSemantic(QStringLiteral("REMOVED"), removal.profileId, removal.cookie, removal.observedAtUtc,
                       removal.rawSequence, QLatin1String(CookieText::UnpairedAtFinalization), std::nullopt, 0,
                       removal.cause, false);
    }
}
