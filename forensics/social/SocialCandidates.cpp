/*
 * Collects what field rules find in JSON objects and settles each field on one value or an
 * explicit status. collectFields expands a rule's path, passes each match to candidateValue and
 * merges the result through addCandidate; collectCollections does the same for list items, grouped
 * by identity. Limits and counts live in the shared Extraction record, so they hold across calls.
 * resolveField comes last, once all candidates of a field are gathered, and does not choose
 * between values that disagree.
 */
#include "forensics/social/SocialCandidates.h"

#include "core/reports/SocialMetadataFields.h"
#include "forensics/social/SocialProfileCredibility.h"
#include "forensics/social/SocialValueChecks.h"

namespace {

const QString SocialProvenanceKey = QStringLiteral("provenance");
const QString SocialFieldsKey = QStringLiteral("fields");
const QString SocialIdentityKey = QStringLiteral("identity");

bool socialProfilePage(const SocialMetadata::Extraction& record)
{
    return record.classification.value(QStringLiteral("status")) == QJsonValue(QStringLiteral("profile"));
}

QString socialPagePlatform(const SocialMetadata::Extraction& record)
{
    return record.classification.value(QStringLiteral("platform")).toString();
}

// A member missing from both objects counts as the same, so candidates without a rawValue or unit
// can still match.
bool socialSameMember(const QJsonObject& a, const QJsonObject& b, const QString& key)
{
    return a.contains(key) == b.contains(key) && a.value(key) == b.value(key);
}

// The item's identity: its value at the identity path as a string identifier.
QString socialItemIdentity(const QJsonObject& item, const QJsonObject& rule, const QString& platform)
{
    // Judged by the "stringId" rules, so the number 42, the text "0" and a text with a space give
    // no identity.
    const QJsonValue value = SocialMetadata::atPath(item, rule.value(QStringLiteral("identityPath")).toArray());
    const QJsonObject identifier{{QStringLiteral("format"), QStringLiteral("stringId")}};
    return SocialMetadata::candidateValue(value, identifier, QJsonObject(), platform)
        .value(QStringLiteral("value"))
        .toString();
}

qsizetype socialItemIndex(const QJsonArray& items, const QString& identity)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i).toObject().value(SocialIdentityKey).toString() == identity)
            return i;
    }
    return -1;
}

} // namespace

namespace SocialMetadata {

// Linear search by value; false tells the caller that an equal entry was already there.
bool appendUnique(QJsonArray& array, const QJsonValue& entry)
{
    if (array.contains(entry))
        return false;
    array.append(entry);
    return true;
}

// Describes where a value was found. Optional members are added only when they pass their check,
// so a missing key means absent or refused, not empty.
QJsonObject provenance(const QJsonObject& snapshot, int scriptIndex, const QJsonObject& source, const QString& adapter,
                       const QJsonArray& path)
{
    const bool captured = source.value(QStringLiteral("sourceKind")) == QJsonValue(QStringLiteral("captured_response"));
    QJsonObject entry{
        {QStringLiteral("kind"), captured ? QStringLiteral("captured_response_json") : QStringLiteral("script_json")},
        {QStringLiteral("scriptIndex"), scriptIndex},
        {QStringLiteral("adapter"), adapter},
        {QStringLiteral("jsonPath"), path}};
    const QString id = source.value(QStringLiteral("id")).toString();
    // An id beyond the limit, 512 characters for captured responses and 256 for scripts, is left
    // out and not cut, since a shortened id could point to another source.
    if (!id.isEmpty() && id.size() <= (captured ? 512 : 256))
        entry.insert(QStringLiteral("scriptId"), id);
    const QString file = portableReference(snapshot.value(QStringLiteral("snapshotFile")));
    if (!file.isEmpty())
        entry.insert(QStringLiteral("snapshotFile"), file);
    for (const QString& key : {QStringLiteral("segmentIndex"), QStringLiteral("segmentByteOffset")}) {
        if (source.contains(key))
            entry.insert(key, source.value(key));
    }
    if (captured) {
        entry.insert(QStringLiteral("sourceKind"), QStringLiteral("captured_response"));
        const QString url = safeSourceUrl(source.value(QStringLiteral("sourceUrl")));
        if (!url.isEmpty())
            entry.insert(QStringLiteral("sourceUrl"), url);
        const QString time = exactIsoUtc(source.value(QStringLiteral("capturedAtUtc")).toString());
        if (!time.isEmpty())
            entry.insert(QStringLiteral("capturedAtUtc"), time);
    }
    return entry;
}

// An equal candidate adds its provenance to the one already there, so a value seen in three places
// is one candidate with three sources. An empty candidate, candidateValue's sign for "none", is
// ignored.
void addCandidate(QJsonObject& map, const QString& field, const QJsonObject& candidate)
{
    if (candidate.isEmpty())
        return;
    QJsonArray candidates = map.value(field).toArray();
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        QJsonObject existing = candidates.at(i).toObject();
        bool same = true;
        // rawValue is compared as well: the times "0" and "00" give the same UTC value but stay
        // two candidates, each with its own raw text.
        for (const QString& key :
             {QStringLiteral("value"), QStringLiteral("rawValue"), QStringLiteral("unit"), QStringLiteral("status")})
            same = same && socialSameMember(existing, candidate, key);
        if (!same)
            continue;
        QJsonArray sources = existing.value(SocialProvenanceKey).toArray();
        for (const QJsonValue& entry : candidate.value(SocialProvenanceKey).toArray())
            appendUnique(sources, entry);
        existing.insert(SocialProvenanceKey, sources);
        // JSON values are copies, so the changed candidate must be put back into the array and the
        // array back into the map.
        candidates.replace(i, existing);
        map.insert(field, candidates);
        return;
    }
    candidates.append(candidate);
    map.insert(field, candidates);
}

// Applies each rule to one object and adds to map. path is the object's own place in the document
// and goes in front of each match, so provenance gives the full path. adapterFields is true for an
// adapter's own fields and false for the fields of collection items.
void collectFields(const QJsonObject& object, const QJsonArray& path, const QJsonArray& rules, int scriptIndex,
                   const QJsonObject& source, const QString& adapter, QJsonObject& map, Extraction& record,
                   bool adapterFields)
{
    const bool profilePage = socialProfilePage(record);
    const QString platform = socialPagePlatform(record);
    for (const QJsonValue& entry : rules) {
        const QJsonObject rule = entry.toObject();
        const QString name = rule.value(QStringLiteral("name")).toString();
        const QJsonArray rulePath = rule.value(QStringLiteral("path")).toArray();
        if (adapterFields && SocialMetadataFields::isMediaInfo(name))
            continue;
        // On a profile page, nestedProfileAllowed decides for this object and path whether the
        // rule may be used at all.
        if (profilePage && !nestedProfileAllowed(object, rulePath))
            continue;
        bool suppressed = false;
        if (rule.contains(QStringLiteral("fallbackUnless"))) {
            QJsonObject numeric = rule;
            numeric.insert(QStringLiteral("format"), QStringLiteral("numericId"));
            const QJsonValue guard = atPath(object, rule.value(QStringLiteral("fallbackUnless")).toArray());
            // A fallback rule gives way when its guard path holds a usable numeric id. The guard
            // is judged by the same identifier checks as a real candidate, so "0" or "12_3" there
            // does not suppress the fallback.
            suppressed = !candidateValue(guard, numeric, QJsonObject(), platform).isEmpty();
        }
        const bool mediaIdentifier =
            adapterFields && rule.value(QStringLiteral("format")) == QJsonValue(QStringLiteral("instagramMediaId"));
        for (const PathValue& match : expandedPath(object, rulePath, record.fieldPathLimit)) {
            const QJsonArray fullPath = joined(path, match.path);
            const QJsonObject where = provenance(record.snapshot, scriptIndex, source, adapter, fullPath);
            const QString raw = scalar(match.value);
            // Evidence is noted before the suppression and format checks, so an identifier that
            // yields no candidate still leaves a trace.
            if (mediaIdentifier && !raw.isEmpty() && raw.size() <= 4096) {
                QJsonObject evidence{{QStringLiteral("kind"), QStringLiteral("instagram_id")},
                                     {QStringLiteral("rawValue"), raw},
                                     {SocialProvenanceKey, QJsonArray{where}}};
                // A value such as "123_456" is marked as composite; candidateValue then refuses it
                // as a media id because it is not all digits.
                if (raw.contains(QLatin1Char('_')))
                    evidence.insert(QStringLiteral("interpretation"), QStringLiteral("composite_not_numeric_media_id"));
                appendUnique(record.identityEvidence, evidence);
            }
            if (suppressed)
                continue;
            QJsonObject candidate = candidateValue(match.value, rule, where, platform);
            if (candidate.isEmpty())
                continue;
            // Lowercased before merging, so "Anna" and "anna" become one candidate and not a
            // conflict.
            if (profilePage && name == QLatin1String("username"))
                candidate.insert(QStringLiteral("value"),
                                 candidate.value(QStringLiteral("value")).toString().toLower());
            // Counts before merging, so repeated values use up the limit too. The candidate that
            // passes it is not stored, while those already in map stay.
            if (++record.candidateCount > MaximumCandidates) {
                record.candidateLimit = true;
                return;
            }
            addCandidate(map, name, candidate);
        }
    }
}

// Merges list items by identity, also across calls, because it starts from what the record already
// holds for the collection.
void collectCollections(const QJsonObject& object, const QJsonArray& path, const QJsonObject& adapter, int scriptIndex,
                        const QJsonObject& source, Extraction& record)
{
    const bool profilePage = socialProfilePage(record);
    const QString platform = socialPagePlatform(record);
    const QString adapterName = adapter.value(QStringLiteral("name")).toString();
    for (const QJsonValue& entry : adapter.value(QStringLiteral("collections")).toArray()) {
        const QJsonObject rule = entry.toObject();
        const QString name = rule.value(QStringLiteral("name")).toString();
        const QJsonArray rulePath = rule.value(QStringLiteral("path")).toArray();
        if (name == QLatin1String("media"))
            continue;
        if (profilePage && !nestedProfileAllowed(object, rulePath))
            continue;
        QJsonArray items = record.collections.value(name).toArray();
        const QJsonArray fieldRules = rule.value(SocialFieldsKey).toArray();
        for (const PathValue& match : expandedPath(object, rulePath, record.fieldPathLimit)) {
            if (!match.value.isObject())
                continue;
            const QJsonObject item = match.value.toObject();
            const QString identity = socialItemIdentity(item, rule, platform);
            // Without an identity the item could not be matched with later sightings, so it is
            // skipped.
            if (identity.isEmpty())
                continue;
            const qsizetype index = socialItemIndex(items, identity);
            // A full collection refuses new identities only; items already in it can still gain
            // fields. Each refused sighting is counted under the collection's name, so one item
            // seen twice adds two.
            if (index < 0 && items.size() >= MaximumCollectionItems) {
                record.collectionLimit = true;
                record.omittedObservations.insert(name, record.omittedObservations.value(name).toInteger(0) + 1);
                continue;
            }
            // A new item starts with its identity and no fields; a known one is continued from its
            // stored copy.
            QJsonObject kept = index < 0 ? QJsonObject{{SocialIdentityKey, identity}, {SocialFieldsKey, QJsonObject()}}
                                         : items.at(index).toObject();
            QJsonObject fields = kept.value(SocialFieldsKey).toObject();
            collectFields(item, joined(path, match.path), fieldRules, scriptIndex, source, adapterName, fields, record,
                          false);
            // Ends before items is stored, so the record keeps this collection as it stood before
            // the call.
            if (record.candidateLimit)
                return;
            kept.insert(SocialFieldsKey, fields);
            if (index < 0)
                items.append(kept);
            else
                items.replace(index, kept);
        }
        // Stored even when nothing matched, so the collection then appears as an empty array.
        record.collections.insert(name, items);
    }
}

// Values "a" and "a" give found with "a"; "a" and "b" give conflict, as does "a" beside an
// unresolved candidate; unresolved ones alone give unresolved. The value stays empty except for
// found, and the candidates are kept so that a reader can see why.
QJsonObject resolveField(const QJsonArray& candidates)
{
    QJsonObject record{{QStringLiteral("status"), QStringLiteral("not_found")},
                       {QStringLiteral("value"), QString()},
                       {SocialProvenanceKey, QJsonArray()}};
    if (candidates.isEmpty())
        return record;
    record.insert(QStringLiteral("candidates"), candidates);
    QStringList found;
    bool unresolved = false;
    QJsonArray sources;
    for (const QJsonValue& entry : candidates) {
        const QJsonObject candidate = entry.toObject();
        if (candidate.value(QStringLiteral("status")) == QJsonValue(QStringLiteral("found"))) {
            const QString value = candidate.value(QStringLiteral("value")).toString();
            // Compared by value only, so candidates that differ just in their raw text still agree
            // here.
            if (!found.contains(value))
                found.append(value);
        } else {
            unresolved = true;
        }
        for (const QJsonValue& source : candidate.value(SocialProvenanceKey).toArray())
            appendUnique(sources, source);
    }
    record.insert(SocialProvenanceKey, sources);
    if (found.isEmpty()) {
        record.insert(QStringLiteral("status"), QStringLiteral("unresolved"));
    } else if (found.size() > 1 || unresolved) {
        record.insert(QStringLiteral("status"), QStringLiteral("conflict"));
    } else {
        record.insert(QStringLiteral("status"), QStringLiteral("found"));
        record.insert(QStringLiteral("value"), found.first());
        // The raw text and time details belong to one candidate. When several agree on the value,
        // copying one set would hide the others, so they remain in the candidates list only.
        if (candidates.size() == 1) {
            const QJsonObject only = candidates.first().toObject();
            for (const QString& key : {QStringLiteral("rawValue"), QStringLiteral("unit"), QStringLiteral("precision"),
                                       QStringLiteral("fractionalDigits"), QStringLiteral("utc")}) {
                if (only.contains(key))
                    record.insert(key, only.value(key));
            }
        }
    }
    return record;
}

} // namespace SocialMetadata
