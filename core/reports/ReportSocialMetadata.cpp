/*
 * Cuts social metadata records down to bounded JSON copies, and turns such a copy into label and
 * value rows for a report. Compacting goes by fixed key lists and the field catalogues, so a key
 * that neither names is dropped. The row half reads only the compact form, counters of omitted
 * entries included, so key names and the choice of collection have to agree in both halves.
 * Report::socialMetadataRows runs the two in turn for a single record. No state is kept between
 * calls.
 */
#include "core/reports/ReportSocialMetadata.h"

#include "core/reports/SocialMetadataFields.h"

#include <QCoreApplication>
#include <QJsonValue>

#include <limits>

namespace {

// The list caps come first, then the text limits, which count UTF-16 units and leave out the
// truncation marker. Sources, candidates, items and diagnostics get a counter when cut; records
// and path steps are cut without one.
constexpr int SocialMaxRecords = 2;
constexpr int SocialMaxCandidates = 4;
constexpr int SocialMaxSources = 4;
constexpr int SocialMaxPathSteps = 64;
constexpr int SocialMaxItems = 64;
constexpr int SocialMaxDiagnostics = 16;
constexpr int SocialStatusLimit = 64;
constexpr int SocialAnnotationLimit = 128;
constexpr int SocialPathStepLimit = 256;
constexpr int SocialSourceTextLimit = 512;
constexpr int SocialValueLimit = 1024;
constexpr int SocialArtifactPathLimit = 512;

// Added after the cut, so a shortened text is longer than its limit by the length of this marker.
const QString SocialTruncationMarker = QString::fromUtf8("\u2026 [truncated; see metadata artifact]");

template <std::size_t N> using SocialCatalog = std::array<SocialMetadataFields::Field, N>;

QString socialKey(const char* key)
{
    return QString::fromLatin1(key);
}

// Gives the text of a boolean, a whole number or a string. Null, missing, array and object values,
// as well as fractions, become an empty string, which callers treat as no value.
QString socialScalar(const QJsonValue& value)
{
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.isDouble()) {
        // Integral and inside the signed 64-bit range: both defaults are ignored.
        const qint64 first = value.toInteger(0);
        // toInteger returns its default when the number is not a whole 64-bit value. For 2.5 the
        // calls give 0 and 1, which differ, so the result is empty; for 7 both give 7. One call
        // alone could not tell a real 0 from the default.
        const qint64 second = value.toInteger(1);
        return first == second ? QString::number(first) : QString();
    }
    if (value.isString())
        return value.toString();
    return QString();
}

QString socialBound(QString text, int limit)
{
    if (text.size() <= limit)
        return text;
    text.truncate(limit);
    // The cut may fall between the two halves of a surrogate pair. The lone first half is removed,
    // so the kept part can be one unit shorter than the limit.
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    return text + SocialTruncationMarker;
}

// Accepts strings only; a number or boolean gives an empty string here, while socialScalarText
// writes it out.
QString socialText(const QJsonValue& value, int limit)
{
    return value.isString() ? socialBound(value.toString(), limit) : QString();
}

QString socialScalarText(const QJsonValue& value, int limit)
{
    return socialBound(socialScalar(value), limit);
}

// Returns 0 for anything that is not a whole 64-bit number, so callers that must tell a missing
// value from a real 0 check the type or the key first.
qint64 socialInteger(const QJsonValue& value)
{
    if (!value.isDouble())
        return 0;
    const qint64 first = value.toInteger(0);
    return first == value.toInteger(1) ? first : 0;
}

bool socialBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// Copies the first four sources, keeping only the listed keys and only where the type fits. An
// entry that is not an object still yields an empty object, so the number of copied entries
// follows the input.
QJsonArray socialSources(const QJsonArray& sources)
{
    static const char* const texts[] = {"kind",    "snapshotProperty", "snapshotFile",  "scriptId",
                                        "adapter", "sourceUrl",        "capturedAtUtc", "sourceKind"};
    static const char* const integers[] = {"scriptIndex", "segmentIndex", "segmentByteOffset"};
    QJsonArray compact;
    for (qsizetype i = 0; i < std::min<qsizetype>(sources.size(), SocialMaxSources); ++i) {
        const QJsonObject source = sources.at(i).toObject();
        QJsonObject out;
        for (const char* key : texts) {
            const QJsonValue value = source.value(QLatin1String(key));
            if (value.isString())
                out.insert(QLatin1String(key), socialBound(value.toString(), SocialSourceTextLimit));
        }
        for (const char* key : integers) {
            const QJsonValue value = source.value(QLatin1String(key));
            if (value.isDouble())
                out.insert(QLatin1String(key), socialInteger(value));
        }
        const QJsonArray path = source.value(QLatin1String("jsonPath")).toArray();
        QJsonArray steps;
        // Path steps are names or indexes, and their JSON type is kept so that the two stay
        // distinguishable. Steps of other types are left out.
        for (qsizetype s = 0; s < std::min<qsizetype>(path.size(), SocialMaxPathSteps); ++s) {
            const QJsonValue step = path.at(s);
            if (step.isString())
                steps.append(socialBound(step.toString(), SocialPathStepLimit));
            else if (step.isDouble())
                steps.append(socialInteger(step));
        }
        if (!steps.isEmpty())
            out.insert(QLatin1String("jsonPath"), steps);
        compact.append(out);
    }
    return compact;
}

// The provenance list is written even when empty, the counter only past the cap: six sources give
// four copies and an omittedSourceCount of 2.
void socialSourceCounts(QJsonObject& out, const QJsonArray& sources)
{
    out.insert(QLatin1String("provenance"), socialSources(sources));
    if (sources.size() > SocialMaxSources)
        out.insert(QLatin1String("omittedSourceCount"), qint64(sources.size() - SocialMaxSources));
}

// A candidate counts when its status is found or unresolved and its value or raw value holds more
// than white space. An entry that is not an object arrives here empty and fails on the status.
bool socialEligible(const QJsonObject& candidate)
{
    const QJsonValue status = candidate.value(QLatin1String("status"));
    if (status != QJsonValue(QLatin1String("found")) && status != QJsonValue(QLatin1String("unresolved")))
        return false;
    return !socialBlank(socialScalar(candidate.value(QLatin1String("value")))) ||
           !socialBlank(socialScalar(candidate.value(QLatin1String("rawValue"))));
}

QJsonObject socialCandidate(const QJsonObject& candidate)
{
    QJsonObject out;
    // Copied only if present, so a missing key stays missing, while a present null becomes an
    // empty string. Whole numbers and booleans are stored as text, which lets the display code
    // read these keys as strings. Only the value gets the longer limit.
    for (const char* key : {"status", "value", "rawValue", "unit", "precision", "utc"}) {
        const QLatin1String name(key);
        if (candidate.contains(name))
            out.insert(name,
                       socialScalarText(candidate.value(name),
                                        name == QLatin1String("value") ? SocialValueLimit : SocialAnnotationLimit));
    }
    const QJsonArray sources = candidate.value(QLatin1String("provenance")).toArray();
    out.insert(QLatin1String("provenance"), socialSources(sources));
    if (candidate.contains(QLatin1String("fractionalDigits")))
        out.insert(QLatin1String("fractionalDigits"),
                   socialInteger(candidate.value(QLatin1String("fractionalDigits"))));
    if (sources.size() > SocialMaxSources)
        out.insert(QLatin1String("omittedSourceCount"), qint64(sources.size() - SocialMaxSources));
    return out;
}

// Walks the catalogue, not the input, so unknown fields never reach the copy. A field is kept if
// it has a found value or is an open case with something to show. QJsonObject sorts its keys, so
// catalogue order is lost here and the row code walks the catalogue again to restore it.
template <std::size_t N> QJsonObject compactSocialFields(const QJsonObject& fields, const SocialCatalog<N>& catalog)
{
    QJsonObject compact;
    for (const SocialMetadataFields::Field& entry : catalog) {
        const QString key = socialKey(entry.name);
        if (SocialMetadataFields::isMediaInfo(key))
            continue;
        const QJsonObject field = fields.value(key).toObject();
        const QString status = field.value(QLatin1String("status")).toString();
        QJsonArray eligible;
        for (const QJsonValue& candidate : field.value(QLatin1String("candidates")).toArray()) {
            if (socialEligible(candidate.toObject()))
                eligible.append(candidate);
        }
        // A found field needs a value of its own; candidates do not make up for a blank one.
        const bool found =
            status == QLatin1String("found") && !socialBlank(socialScalar(field.value(QLatin1String("value"))));
        // Conflict and unresolved fields are kept for their eligible candidates, or failing those
        // for the field's own raw value. With neither, the field is dropped.
        const bool open = (status == QLatin1String("conflict") || status == QLatin1String("unresolved")) &&
                          (!eligible.isEmpty() || !socialBlank(socialScalar(field.value(QLatin1String("rawValue")))));
        if (!found && !open)
            continue;

        QJsonObject out;
        out.insert(QLatin1String("status"), socialBound(status, SocialStatusLimit));
        // Written for open fields too, where it may be an empty string; readers go by the status
        // first.
        out.insert(QLatin1String("value"), socialScalarText(field.value(QLatin1String("value")), SocialValueLimit));
        socialSourceCounts(out, field.value(QLatin1String("provenance")).toArray());
        for (const char* name : {"rawValue", "unit", "precision", "utc"}) {
            if (field.contains(QLatin1String(name)))
                out.insert(QLatin1String(name), socialText(field.value(QLatin1String(name)), SocialAnnotationLimit));
        }
        if (field.contains(QLatin1String("fractionalDigits")))
            out.insert(QLatin1String("fractionalDigits"),
                       socialInteger(field.value(QLatin1String("fractionalDigits"))));
        QJsonArray candidates;
        // The cap applies after filtering: of ten candidates with six eligible, four are copied
        // and omittedCandidateCount is 2. The four that were not eligible are not counted.
        for (qsizetype i = 0; i < std::min<qsizetype>(eligible.size(), SocialMaxCandidates); ++i)
            candidates.append(socialCandidate(eligible.at(i).toObject()));
        if (!candidates.isEmpty())
            out.insert(QLatin1String("candidates"), candidates);
        if (eligible.size() > SocialMaxCandidates)
            out.insert(QLatin1String("omittedCandidateCount"), qint64(eligible.size() - SocialMaxCandidates));
        compact.insert(key, out);
    }
    return compact;
}

// Leaves the key out when the input is blank or not a string, so a key present in the copy has
// visible text.
void socialCopyText(QJsonObject& out, const QJsonObject& in, const char* key)
{
    const QJsonValue value = in.value(QLatin1String(key));
    if (value.isString() && !socialBlank(value.toString()))
        out.insert(QLatin1String(key), socialBound(value.toString(), SocialValueLimit));
}

// Accepts a relative path with forward slashes. The colon test turns down drive letters and URL
// schemes, and the split compares whole segments, so "a/../b" fails while "a..b/c" passes. A path
// that is too long is refused instead of shortened, since a cut path would name something else.
bool socialArtifactPath(const QJsonValue& value)
{
    if (!value.isString())
        return false;
    const QString path = value.toString();
    return !path.isEmpty() && path.size() <= SocialArtifactPathLimit && !path.startsWith(QLatin1Char('/')) &&
           !path.contains(QLatin1Char('\\')) && !path.contains(QLatin1Char(':')) &&
           !path.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

// The same key names the list and, with a suffix, its counter: 20 entries under "diagnostics" give
// 16 copies and a "diagnosticsOmittedCount" of 4. The code is written even when empty, so each
// copied entry has one.
void socialDiagnostics(QJsonObject& out, const QJsonObject& in, const QString& key)
{
    const QJsonArray entries = in.value(key).toArray();
    QJsonArray compact;
    for (qsizetype i = 0; i < std::min<qsizetype>(entries.size(), SocialMaxDiagnostics); ++i) {
        const QJsonObject entry = entries.at(i).toObject();
        QJsonObject diagnostic;
        diagnostic.insert(QLatin1String("code"), socialText(entry.value(QLatin1String("code")), SocialStatusLimit));
        for (const char* name : {"scriptIndex", "segmentIndex", "segmentByteOffset"}) {
            const QJsonValue value = entry.value(QLatin1String(name));
            if (value.isDouble())
                diagnostic.insert(QLatin1String(name), socialInteger(value));
        }
        compact.append(diagnostic);
    }
    if (!compact.isEmpty())
        out.insert(key, compact);
    if (entries.size() > SocialMaxDiagnostics)
        out.insert(key + QStringLiteral("OmittedCount"), qint64(entries.size() - SocialMaxDiagnostics));
}

// Builds the bounded copy of one record. The target is compacted first, because its type decides
// which fields and which collection are taken.
QJsonObject compactSocialRecord(const QJsonObject& record)
{
    QJsonObject out;
    // Set here for the compact form and not copied from the record.
    out.insert(QLatin1String("schemaVersion"), 1);
    for (const char* key :
         {"platform", "side", "status", "ruleVersion", "observedAtUtc", "documentUrl", "sourceStatus"})
        socialCopyText(out, record, key);

    const QJsonObject target = record.value(QLatin1String("target")).toObject();
    QJsonObject compactTarget;
    for (const char* key : {"id", "shortcode", "type", "url"})
        socialCopyText(compactTarget, target, key);
    // Read from the compacted target, as compactSocialRows does later, so both reach the same
    // answer. Anything but exactly "profile", a missing type included, is handled as a post with
    // reactions.
    const bool profile = compactTarget.value(QLatin1String("type")) == QJsonValue(QLatin1String("profile"));
    if (profile)
        socialCopyText(compactTarget, target, "username");
    compactTarget.insert(QLatin1String("provenance"),
                         socialSources(target.value(QLatin1String("provenance")).toArray()));
    out.insert(QLatin1String("target"), compactTarget);

    QJsonObject fields =
        compactSocialFields(record.value(QLatin1String("fields")).toObject(), SocialMetadataFields::Catalog);
    // The keys are a separate list, so removing from the object while looping does not disturb the
    // loop. A profile keeps only profile fields; another target loses those meant for profiles
    // alone.
    for (const QString& key : fields.keys()) {
        if (profile ? !SocialMetadataFields::profileField(key) : SocialMetadataFields::profileOnly(key))
            fields.remove(key);
    }
    out.insert(QLatin1String("fields"), fields);

    // Just one collection is taken over. The other is neither copied nor counted.
    const QString collection = profile ? QStringLiteral("profileDetails") : QStringLiteral("reactions");
    const QJsonArray items = record.value(QLatin1String("collections")).toObject().value(collection).toArray();
    QJsonArray kept;
    // The cap counts input items before the checks below, so fewer than 64 may be kept. With 70
    // items the omitted counter is 6, whatever was skipped among the first 64.
    for (qsizetype i = 0; i < std::min<qsizetype>(items.size(), SocialMaxItems); ++i) {
        const QJsonObject item = items.at(i).toObject();
        const QString identity = socialText(item.value(QLatin1String("identity")), SocialPathStepLimit);
        // An item needs a text identity and at least one field left after compacting; otherwise it
        // would give no usable entry.
        if (socialBlank(identity))
            continue;
        const QJsonObject itemFields = item.value(QLatin1String("fields")).toObject();
        const QJsonObject compactFields =
            profile ? compactSocialFields(itemFields, SocialMetadataFields::ProfileDetailsCatalog)
                    : compactSocialFields(itemFields, SocialMetadataFields::ReactionCatalog);
        if (compactFields.isEmpty())
            continue;
        kept.append(QJsonObject{{QLatin1String("identity"), identity}, {QLatin1String("fields"), compactFields}});
    }
    if (!kept.isEmpty())
        out.insert(QLatin1String("collections"), QJsonObject{{collection, kept}});
    if (items.size() > SocialMaxItems)
        out.insert(QLatin1String("collectionOmittedItemCount"),
                   QJsonObject{{collection, qint64(items.size() - SocialMaxItems)}});
    // This count comes from the record itself and is carried over, not worked out here. Missing or
    // malformed input reads as 0 and is left out.
    const qint64 observations =
        socialInteger(record.value(QLatin1String("collectionOmittedObservations")).toObject().value(collection));
    if (observations > 0)
        out.insert(QLatin1String("collectionOmittedObservations"), QJsonObject{{collection, observations}});

    const QJsonObject artifacts = record.value(QLatin1String("artifacts")).toObject();
    QJsonObject compactArtifacts;
    for (const char* key : {"snapshot", "rules", "metadata"}) {
        // A path that does not pass is left out, while the artifacts object itself is written even
        // if empty.
        const QJsonValue path = artifacts.value(QLatin1String(key));
        if (socialArtifactPath(path))
            compactArtifacts.insert(QLatin1String(key), path);
    }
    out.insert(QLatin1String("artifacts"), compactArtifacts);

    socialDiagnostics(out, record, QStringLiteral("diagnostics"));
    socialDiagnostics(out, record, QStringLiteral("captureDiagnostics"));
    return out;
}

// Gives the one-line text of a field, or an empty string when there is nothing to list. A found
// field shows its value; a conflict or unresolved one shows its alternatives behind a prefix;
// other statuses show nothing.
QString socialFieldDisplay(const QJsonObject& field)
{
    const QString status = field.value(QLatin1String("status")).toString();
    if (status == QLatin1String("found")) {
        QString text = socialScalar(field.value(QLatin1String("value")));
        if (socialBlank(text))
            return QString();
        const QJsonArray sources = field.value(QLatin1String("provenance")).toArray();
        // Starts false for an empty list, as the loop alone would call a field without sources one
        // taken from the URL. One source of another kind is enough to drop the suffix.
        bool fromUrl = !sources.isEmpty();
        for (const QJsonValue& source : sources)
            fromUrl = fromUrl && source.toObject().value(QLatin1String("kind")) == QJsonValue(QLatin1String("url"));
        return fromUrl ? text + QCoreApplication::translate("Report", " (from URL)") : text;
    }
    if (status != QLatin1String("conflict") && status != QLatin1String("unresolved"))
        return QString();
    QStringList parts;
    // Each candidate gives its value or, if that is blank, its raw value. The field's own raw
    // value is used only if no candidate gave a text.
    for (const QJsonValue& value : field.value(QLatin1String("candidates")).toArray()) {
        const QJsonObject candidate = value.toObject();
        QString part = socialScalar(candidate.value(QLatin1String("value")));
        if (socialBlank(part))
            part = socialScalar(candidate.value(QLatin1String("rawValue")));
        if (!socialBlank(part))
            parts << part;
    }
    if (parts.isEmpty()) {
        const QString raw = socialScalar(field.value(QLatin1String("rawValue")));
        if (!socialBlank(raw))
            parts << raw;
    }
    if (parts.isEmpty())
        return QString();
    // Two candidates 10 and 12 with three more omitted read "Conflict: 10 | 12 | 3 further
    // candidates; see metadata artifact". A missing counter reads as 0 and adds nothing.
    QString text = (status == QLatin1String("conflict") ? QCoreApplication::translate("Report", "Conflict: ")
                                                        : QCoreApplication::translate("Report", "Unresolved: ")) +
                   parts.join(QStringLiteral(" | "));
    const qint64 omitted = socialInteger(field.value(QLatin1String("omittedCandidateCount")));
    if (omitted != 0)
        text += QCoreApplication::translate("Report", " | %1 further candidates; see metadata artifact").arg(omitted);
    return text;
}

// Lists the raw values behind a field with their status, unit and precision. Raw value 1700,
// status found, unit s and precision whole_second give "1700 (found, s, whole second)". Candidates
// without a raw value are skipped, and the field's bare raw value stands in when none is left.
QString socialPublicationRawValue(const QJsonObject& field)
{
    QStringList parts;
    for (const QJsonValue& value : field.value(QLatin1String("candidates")).toArray()) {
        const QJsonObject candidate = value.toObject();
        const QString raw = candidate.value(QLatin1String("rawValue")).toString();
        if (socialBlank(raw))
            continue;
        QString part =
            raw + QStringLiteral(" (") + candidate.value(QLatin1String("status")).toString() + QStringLiteral(", ") +
            candidate.value(QLatin1String("unit")).toString() + QStringLiteral(", ") +
            candidate.value(QLatin1String("precision")).toString().replace(QLatin1Char('_'), QLatin1Char(' '));
        if (candidate.contains(QLatin1String("fractionalDigits")))
            part += QCoreApplication::translate("Report", ", %1 fractional digits")
                        .arg(socialInteger(candidate.value(QLatin1String("fractionalDigits"))));
        parts << part + QLatin1Char(')');
    }
    if (parts.isEmpty()) {
        const QString raw = field.value(QLatin1String("rawValue")).toString();
        if (!socialBlank(raw))
            parts << raw;
    }
    return parts.join(QStringLiteral(" | "));
}

template <std::size_t N>
void socialItemRows(Report::Rows& rows, const QString& prefix, const QJsonObject& fields,
                    const SocialCatalog<N>& catalog)
{
    // Rows follow the catalogue's order, and a field missing from the item gives an empty display
    // and so no row.
    for (const SocialMetadataFields::Field& entry : catalog) {
        const QString value = socialFieldDisplay(fields.value(socialKey(entry.name)).toObject());
        if (!socialBlank(value))
            rows.append({prefix + socialKey(entry.label), value});
    }
}

} // namespace

// Takes the first two records and gives one entry for each, even for an element that is not an
// object. Further records are dropped without a counter.
QJsonArray compactSocialRecords(const QJsonArray& records)
{
    QJsonArray compact;
    for (qsizetype i = 0; i < std::min<qsizetype>(records.size(), SocialMaxRecords); ++i)
        compact.append(compactSocialRecord(records.at(i).toObject()));
    return compact;
}

// Expects the output of compactSocialRecord and lists it in a fixed order: addresses, fields,
// collection items, omitted counts, then rule version and observation time.
Report::Rows compactSocialRows(const QJsonObject& compact)
{
    Report::Rows rows;
    const auto add = [&rows](const QString& label, const QString& value) {
        if (!socialBlank(value))
            rows.append({label, value});
    };
    const QJsonObject target = compact.value(QLatin1String("target")).toObject();
    add(QCoreApplication::translate("Report", "Platform"), compact.value(QLatin1String("platform")).toString());
    add(QCoreApplication::translate("Report", "Document URL"), compact.value(QLatin1String("documentUrl")).toString());
    add(QCoreApplication::translate("Report", "Target URL"), target.value(QLatin1String("url")).toString());

    const QJsonObject fields = compact.value(QLatin1String("fields")).toObject();
    for (const SocialMetadataFields::Field& entry : SocialMetadataFields::Catalog) {
        const QString key = socialKey(entry.name);
        if (SocialMetadataFields::isMediaInfo(key))
            continue;
        add(socialKey(entry.label), socialFieldDisplay(fields.value(key).toObject()));
        // The raw value row comes straight after the publication time, so the shown time can be
        // compared with what it was read from.
        if (key == QLatin1String("publishedAt"))
            add(QCoreApplication::translate("Report", "Publication raw value"),
                socialPublicationRawValue(fields.value(key).toObject()));
    }

    // Has to choose the collection just as compactSocialRecord does, or the items and their
    // counters would not be found under this name.
    const bool profile = target.value(QLatin1String("type")) == QJsonValue(QLatin1String("profile"));
    const QString collection = profile ? QStringLiteral("profileDetails") : QStringLiteral("reactions");
    const QJsonArray items = compact.value(QLatin1String("collections")).toObject().value(collection).toArray();
    for (qsizetype k = 0; k < items.size(); ++k) {
        // Numbers follow the compacted list. If the first source item was skipped for lack of an
        // identity, the second appears as "Reaction 1 - ".
        const QString prefix = QStringLiteral("%1 %2 - ")
                                   .arg(profile ? QCoreApplication::translate("Report", "Profile detail")
                                                : QCoreApplication::translate("Report", "Reaction"))
                                   .arg(k + 1);
        const QJsonObject itemFields = items.at(k).toObject().value(QLatin1String("fields")).toObject();
        if (profile)
            socialItemRows(rows, prefix, itemFields, SocialMetadataFields::ProfileDetailsCatalog);
        else
            socialItemRows(rows, prefix, itemFields, SocialMetadataFields::ReactionCatalog);
    }
    const qint64 omittedItems =
        socialInteger(compact.value(QLatin1String("collectionOmittedItemCount")).toObject().value(collection));
    if (omittedItems > 0)
        add(profile ? QCoreApplication::translate("Report", "Profile details omitted")
                    : QCoreApplication::translate("Report", "Reaction items omitted"),
            QString::number(omittedItems));
    const qint64 omittedObservations =
        socialInteger(compact.value(QLatin1String("collectionOmittedObservations")).toObject().value(collection));
    if (omittedObservations > 0)
        add(profile ? QCoreApplication::translate("Report", "Profile detail observations omitted")
                    : QCoreApplication::translate("Report", "Reaction observations omitted"),
            QString::number(omittedObservations));

    add(QCoreApplication::translate("Report", "Rule version"), compact.value(QLatin1String("ruleVersion")).toString());
    add(QCoreApplication::translate("Report", "Observed at UTC"),
        compact.value(QLatin1String("observedAtUtc")).toString());
    return rows;
}

Report::Rows Report::socialMetadataRows(const QJsonObject& record)
{
    // A list of one record gives a list of exactly one entry, so first() has an element to return.
    const QJsonArray compact = compactSocialRecords(QJsonArray{record});
    return compactSocialRows(compact.first().toObject());
}
