#include "forensics/social/SocialExtractionDriver.h"

#include "core/reports/SocialMetadataFields.h"
#include "forensics/social/SocialBoundedJson.h"
#include "forensics/social/SocialCandidates.h"
#include "forensics/social/SocialPostMetadata.h"
#include "forensics/social/SocialRulesValidation.h"
#include "forensics/social/SocialSegments.h"
#include "forensics/social/SocialTreeWalk.h"
#include "forensics/social/SocialValueChecks.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QUrl>

namespace {

// The field names of post and of profile results, in vocabulary order; built
// when the library is loaded.
QStringList socialResultFields(bool profile)
{
    QStringList names;
    for (const QString& name : SocialMetadataFields::names()) {
        if (SocialMetadataFields::isMediaInfo(name))
            continue;
        if (profile ? SocialMetadataFields::profileField(name) : !SocialMetadataFields::profileOnly(name))
            names.append(name);
    }
    return names;
}

const QStringList SocialPostResultFields = socialResultFields(false);
const QStringList SocialProfileResultFields = socialResultFields(true);

const QString SocialStatus = QStringLiteral("status");
const QString SocialPlatform = QStringLiteral("platform");
const QString SocialUrl = QStringLiteral("url");
const QString SocialId = QStringLiteral("id");
const QString SocialShortcode = QStringLiteral("shortcode");
const QString SocialUsername = QStringLiteral("username");
const QString SocialDiagnostics = QStringLiteral("diagnostics");

// Sets "platform" from the classification, or leaves it out when it has none.
void socialTakePlatform(QJsonObject& result, const QJsonObject& classification)
{
    if (classification.contains(SocialPlatform))
        result.insert(SocialPlatform, classification.value(SocialPlatform));
    else
        result.remove(SocialPlatform);
}

QJsonObject socialUrlCandidate(const QJsonValue& value, const QJsonObject& documentSource)
{
    return QJsonObject{{SocialStatus, QStringLiteral("found")},
                       {QStringLiteral("value"), value.toString()},
                       {QStringLiteral("provenance"), QJsonArray{documentSource}}};
}

bool socialRulesUsable(const QJsonObject& rules)
{
    int values = 0;
    if (!SocialMetadata::boundedTree(rules, 0, values))
        return false;
    const QByteArray compact = QJsonDocument(rules).toJson(QJsonDocument::Compact);
    return compact.size() <= SocialMetadata::MaximumRulesBytes &&
           SocialMetadata::depthBounded(compact, SocialMetadata::MaximumRulesDepth) &&
           SocialMetadata::validateRules(rules);
}

// The canonical and og URLs compared with the document URL; candidates of a
// post document's own platform are collected.
QJsonArray socialCanonicalCandidates(const QJsonObject& snapshot, const QJsonObject& document, QJsonArray& diagnostics)
{
    QJsonArray candidates;
    const QString status = document.value(SocialStatus).toString();
    for (const QString& member : {QStringLiteral("canonicalUrl"), QStringLiteral("ogUrl")}) {
        const QJsonObject c = SocialPostMetadata::classifyUrl(snapshot.value(member).toString());
        const QString cStatus = c.value(SocialStatus).toString();
        const bool samePlatform = c.value(SocialPlatform) == document.value(SocialPlatform);
        if (status == QLatin1String("profile")) {
            if (cStatus != QLatin1String("profile") && cStatus != QLatin1String("direct"))
                continue;
            if (!samePlatform)
                SocialMetadata::diagnostic(diagnostics, QStringLiteral("canonical_platform_mismatch"), -1);
            else if (!SocialMetadata::sameTarget(document, c))
                SocialMetadata::diagnostic(diagnostics, QStringLiteral("canonical_target_conflict"), -1);
            continue;
        }
        if (cStatus != QLatin1String("direct"))
            continue;
        if (!samePlatform) {
            SocialMetadata::diagnostic(diagnostics, QStringLiteral("canonical_platform_mismatch"), -1);
            continue;
        }
        if (status == QLatin1String("direct") && !SocialMetadata::sameTarget(document, c))
            SocialMetadata::diagnostic(diagnostics, QStringLiteral("canonical_target_conflict"), -1);
        candidates.append(QJsonObject{{QStringLiteral("source"), member}, {QStringLiteral("target"), c}});
    }
    return candidates;
}

// Vets the entries of "scripts" and splits them into segments; false when any
// entry or segment was refused.
bool socialSegments(const QJsonArray& scripts, const QString& platform, QList<SocialMetadata::Segment>& segments,
                    int& nodeTotal, QJsonArray& diagnostics)
{
    bool complete = true;
    for (qsizetype i = 0; i < scripts.size(); ++i) {
        const int index = int(i);
        const QJsonValue entryValue = scripts.at(i);
        const QJsonObject entry = entryValue.toObject();
        const auto refuse = [&](const char* code) {
            SocialMetadata::diagnostic(diagnostics, QLatin1String(code), index);
            complete = false;
        };
        if (!entryValue.isObject() || !entry.value(QStringLiteral("text")).isString() ||
            !entry.value(SocialId).isString() || !entry.value(QStringLiteral("type")).isString()) {
            refuse("script_shape");
            continue;
        }
        const QString kind = entry.value(QStringLiteral("sourceKind")).toString();
        const bool captured = kind == QLatin1String("captured_response");
        if (!captured && !kind.isEmpty() && kind != QLatin1String("page_script")) {
            refuse("script_source_shape");
            continue;
        }
        if (captured) {
            if (SocialMetadata::portableReference(entry.value(SocialId)).isEmpty() ||
                entry.value(QStringLiteral("type")) != QJsonValue(QStringLiteral("application/json"))) {
                refuse("script_source_shape");
                continue;
            }
            const QString url = SocialMetadata::safeSourceUrl(entry.value(QStringLiteral("sourceUrl")));
            if (url.isEmpty() ||
                SocialMetadata::platformForHost(QUrl(url, QUrl::TolerantMode).host(QUrl::FullyDecoded)) != platform) {
                refuse("captured_source_url_invalid");
                continue;
            }
            if (SocialMetadata::exactIsoUtc(entry.value(QStringLiteral("capturedAtUtc")).toString()).isEmpty())
                refuse("captured_time_not_exact");
        }
        const QByteArray text = entry.value(QStringLiteral("text")).toString().toUtf8();
        if (text.size() > SocialMetadata::MaximumScriptBytes) {
            refuse("script_limit");
            continue;
        }
        if (!SocialMetadata::parseSegments(text, entry, index, segments, nodeTotal, diagnostics))
            complete = false;
    }
    return complete;
}

// The resolved records of an item's or the result's candidate map over names.
QJsonObject socialResolved(const QJsonObject& candidates, const QStringList& names, bool& conflict)
{
    QJsonObject fields;
    for (const QString& name : names) {
        const QJsonObject record = SocialMetadata::resolveField(candidates.value(name).toArray());
        conflict = conflict || record.value(SocialStatus) == QJsonValue(QStringLiteral("conflict"));
        fields.insert(name, record);
    }
    return fields;
}

} // namespace

namespace SocialMetadata {

QJsonObject emptyResult(const QString& status, bool profile)
{
    QJsonObject fields;
    const QJsonObject missing{{SocialStatus, QStringLiteral("not_found")},
                              {QStringLiteral("value"), QString()},
                              {QStringLiteral("provenance"), QJsonArray()}};
    for (const QString& name : profile ? SocialProfileResultFields : SocialPostResultFields)
        fields.insert(name, missing);
    return QJsonObject{{QStringLiteral("schemaVersion"), 1},
                       {SocialPlatform, QString()},
                       {QStringLiteral("documentUrl"), QString()},
                       {QStringLiteral("ruleVersion"), QString()},
                       {QStringLiteral("observedAtUtc"), QString()},
                       {QStringLiteral("target"), QJsonObject()},
                       {SocialStatus, status},
                       {SocialDiagnostics, QJsonArray()},
                       {QStringLiteral("fields"), fields}};
}

} // namespace SocialMetadata

QJsonObject SocialPostMetadata::extractSnapshot(const QJsonObject& rules, const QByteArray& snapshot)
{
    QJsonObject result = SocialMetadata::emptyResult(QStringLiteral("invalid_snapshot"), false);
    QJsonArray diagnostics;
    if (snapshot.size() > SocialMetadata::MaximumSnapshotBytes) {
        SocialMetadata::diagnostic(diagnostics, QStringLiteral("snapshot_too_large"), -1);
    } else if (!SocialMetadata::depthBounded(snapshot, SocialMetadata::MaximumSnapshotDepth)) {
        SocialMetadata::diagnostic(diagnostics, QStringLiteral("snapshot_too_deep"), -1);
    } else {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(snapshot, &error);
        if (error.error == QJsonParseError::NoError && document.isObject())
            return extract(rules, document.object());
        SocialMetadata::diagnostic(diagnostics, QStringLiteral("snapshot_malformed"), -1);
    }
    result.insert(SocialDiagnostics, diagnostics);
    return result;
}

QJsonObject SocialPostMetadata::extract(const QJsonObject& rules, const QJsonObject& snapshot)
{
    const QString url = snapshot.value(SocialUrl).toString();
    const QJsonObject document = classifyUrl(url);
    const bool profile = document.value(SocialStatus) == QJsonValue(QStringLiteral("profile"));
    QJsonObject result = SocialMetadata::emptyResult(QStringLiteral("invalid_rules"), profile);
    QJsonArray diagnostics;
    const auto finish = [&result, &diagnostics] {
        result.insert(SocialDiagnostics, diagnostics);
        return result;
    };

    if (!socialRulesUsable(rules)) {
        SocialMetadata::diagnostic(diagnostics, QStringLiteral("rules_invalid"), -1);
        return finish();
    }
    result.insert(QStringLiteral("ruleVersion"), rules.value(QStringLiteral("version")));
    result.insert(SocialStatus, QStringLiteral("invalid_snapshot"));

    int nodeTotal = 0;
    if (!SocialMetadata::boundedTree(snapshot, 0, nodeTotal) ||
        QJsonDocument(snapshot).toJson(QJsonDocument::Compact).size() > SocialMetadata::MaximumSnapshotBytes) {
        SocialMetadata::diagnostic(diagnostics, QStringLiteral("snapshot_limit"), -1);
        return finish();
    }
    const QJsonValue scriptsValue = snapshot.value(QStringLiteral("scripts"));
    if (!snapshot.value(SocialUrl).isString() || !scriptsValue.isArray() ||
        scriptsValue.toArray().size() > SocialMetadata::MaximumScripts) {
        SocialMetadata::diagnostic(diagnostics, QStringLiteral("snapshot_shape"), -1);
        return finish();
    }

    result.insert(QStringLiteral("documentUrl"), SocialMetadata::safeUrl(url, true));
    const QString observed = SocialMetadata::exactIsoUtc(snapshot.value(QStringLiteral("observedAtUtc")).toString());
    result.insert(QStringLiteral("observedAtUtc"), observed);
    if (observed.isEmpty())
        SocialMetadata::diagnostic(diagnostics, QStringLiteral("observed_time_not_exact"), -1);

    QJsonObject effective = document;
    QString sourceName = SocialUrl;
    const QJsonArray canonical = socialCanonicalCandidates(snapshot, document, diagnostics);
    if (document.value(SocialStatus) == QJsonValue(QStringLiteral("share")) && !canonical.isEmpty()) {
        const QJsonObject first = canonical.first().toObject();
        effective = first.value(QStringLiteral("target")).toObject();
        sourceName = first.value(QStringLiteral("source")).toString();
        for (const QJsonValue& candidate : canonical) {
            if (SocialMetadata::sameTarget(effective, candidate.toObject().value(QStringLiteral("target")).toObject()))
                continue;
            result.insert(SocialStatus, QStringLiteral("conflict"));
            socialTakePlatform(result, document);
            result.insert(QStringLiteral("targetCandidates"), canonical);
            SocialMetadata::diagnostic(diagnostics, QStringLiteral("canonical_target_conflict"), -1);
            return finish();
        }
    }
    const QString effectiveStatus = effective.value(SocialStatus).toString();
    if (effectiveStatus != QLatin1String("direct") && effectiveStatus != QLatin1String("profile")) {
        result.insert(SocialStatus, QStringLiteral("unsupported"));
        socialTakePlatform(result, document);
        SocialMetadata::diagnostic(diagnostics, QStringLiteral("unsupported_document_url"), -1);
        return finish();
    }
    if (!canonical.isEmpty())
        result.insert(QStringLiteral("canonicalCandidates"), canonical);

    QJsonObject target{{SocialUrl, effective.value(SocialUrl)},
                       {QStringLiteral("type"), effective.value(QStringLiteral("type"))},
                       {QStringLiteral("source"), sourceName}};
    for (const QString& key : {SocialId, SocialShortcode}) {
        if (effective.contains(key))
            target.insert(key, effective.value(key));
    }
    if (profile && effective.contains(SocialUsername))
        target.insert(SocialUsername, effective.value(SocialUsername));
    socialTakePlatform(result, effective);

    SocialMetadata::Extraction record;
    record.adapters = rules.value(QStringLiteral("adapters")).toArray();
    record.classification = effective;
    record.snapshot = snapshot;

    QJsonObject documentSource{{QStringLiteral("kind"), SocialUrl},
                               {QStringLiteral("snapshotProperty"), sourceName},
                               {SocialUrl, effective.value(SocialUrl)}};
    const QString snapshotFile = SocialMetadata::portableReference(snapshot.value(QStringLiteral("snapshotFile")));
    if (!snapshotFile.isEmpty())
        documentSource.insert(QStringLiteral("snapshotFile"), snapshotFile);
    target.insert(QStringLiteral("provenance"), QJsonArray{documentSource});
    result.insert(QStringLiteral("target"), target);

    for (const auto& [key, field] : {std::pair{SocialShortcode, QStringLiteral("postShortcode")},
                                     std::pair{SocialUsername, QStringLiteral("username")}}) {
        if (!effective.value(key).toString().isEmpty())
            SocialMetadata::addCandidate(record.candidates, field,
                                         socialUrlCandidate(effective.value(key), documentSource));
    }

    QList<SocialMetadata::Segment> segments;
    bool degraded = !socialSegments(scriptsValue.toArray(), effective.value(SocialPlatform).toString(), segments,
                                    nodeTotal, diagnostics);
    for (const SocialMetadata::Segment& segment : std::as_const(segments)) {
        SocialMetadata::Extraction trial = record;
        SocialMetadata::visit(segment.document, QJsonArray(), segment.scriptIndex, segment.source, trial);
        if (trial.candidateLimit) {
            SocialMetadata::diagnostic(diagnostics, QStringLiteral("candidate_limit"), segment.scriptIndex);
            degraded = true;
        } else {
            record = trial;
        }
    }
    if (!snapshot.value(QStringLiteral("dom")).toArray().isEmpty())
        SocialMetadata::diagnostic(diagnostics, QStringLiteral("dom_fallback_not_enabled"), -1);
    for (const auto& [set, code] :
         {std::pair{record.sourcePathLimit, "source_path_limit"}, std::pair{record.fieldPathLimit, "field_path_limit"},
          std::pair{record.collectionLimit, "collection_limit"}}) {
        if (!set)
            continue;
        SocialMetadata::diagnostic(diagnostics, QLatin1String(code), -1);
        degraded = true;
    }
    if (!profile && record.candidates.value(QStringLiteral("postId")).toArray().isEmpty() &&
        !effective.value(SocialId).toString().isEmpty())
        SocialMetadata::addCandidate(record.candidates, QStringLiteral("postId"),
                                     socialUrlCandidate(effective.value(SocialId), documentSource));

    bool conflict = false;
    result.insert(
        QStringLiteral("fields"),
        socialResolved(record.candidates, profile ? SocialProfileResultFields : SocialPostResultFields, conflict));
    result.insert(QStringLiteral("matchedSources"), record.matchedSources);

    QJsonObject collections;
    for (auto it = record.collections.constBegin(); it != record.collections.constEnd(); ++it) {
        if (it.key() == QLatin1String("media"))
            continue;
        QJsonArray items;
        for (const QJsonValue& entry : it.value().toArray()) {
            const QJsonObject item = entry.toObject();
            const QJsonObject candidates = item.value(QStringLiteral("fields")).toObject();
            items.append(
                QJsonObject{{QStringLiteral("identity"), item.value(QStringLiteral("identity"))},
                            {QStringLiteral("fields"), socialResolved(candidates, candidates.keys(), conflict)}});
        }
        if (!items.isEmpty())
            collections.insert(it.key(), items);
    }
    if (!collections.isEmpty())
        result.insert(QStringLiteral("collections"), collections);
    if (!record.omittedObservations.isEmpty())
        result.insert(QStringLiteral("collectionOmittedObservations"), record.omittedObservations);
    result.insert(QStringLiteral("identityEvidence"), record.identityEvidence);
    result.insert(QStringLiteral("sourceStatus"), degraded ? QStringLiteral("partial") : QStringLiteral("complete"));
    const QString status = conflict                 ? QStringLiteral("conflict")
                           : degraded               ? QStringLiteral("partial")
                           : record.matchCount != 0 ? QStringLiteral("matched")
                                                    : QStringLiteral("not_found");
    result.insert(SocialStatus, status);
    return finish();
}
