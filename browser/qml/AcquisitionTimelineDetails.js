.pragma library
.import "TlsCertificateDetails.js" as CertificateDetails

// The plain-text report of one event of the acquisition timeline, built from the
// detail map that the timeline model gives for it: one builder per source, and
// for a TLS certificate event an adapter to the observation report of
// TlsCertificateDetails. Stateless; every value missing from the detail reads
// "<unavailable>". The texts are fixed English.

// The candidate, or the fallback (the empty text when none is given) when the
// candidate is missing or null.
function valueOr(candidate, fallback) {
    if (candidate === undefined || candidate === null)
        return fallback === undefined ? "" : fallback
    return candidate
}

function text(candidate, fallback) {
    return CertificateDetails.text(candidate, fallback)
}

function completeText(value) {
    return CertificateDetails.completeText(value)
}

function booleanText(value) {
    return CertificateDetails.booleanText(value)
}

function isObject(value) {
    return value !== undefined && value !== null && typeof value === "object"
}

// A value as JSON indented by two spaces (members without a value as null), a
// scalar as its complete text.
function stringify(value) {
    if (value === undefined || value === null)
        return "<unavailable>"
    if (!isObject(value))
        return completeText(value)
    try {
        const result = JSON.stringify(value, function (key, member) {
            return member === undefined ? null : member
        }, 2)
        return result === undefined ? completeText(value) : result
    } catch (error) {
        return completeText(value)
    }
}

function first(object, keys, fallback) {
    if (!isObject(object))
        return fallback
    for (let i = 0; i < keys.length; ++i) {
        const value = object[keys[i]]
        if (value !== undefined && value !== null)
            return value
    }
    return fallback
}

function formattedRecord(detail) {
    const stored = first(detail, ["formattedRecordJson", "formattedEvidenceJson", "evidenceRecordJson"], "")
    if (stored !== "")
        return stringify(stored)
    return stringify(isObject(detail) ? detail.record : undefined)
}

function addHeading(lines, title) {
    CertificateDetails.addHeading(lines, title)
}

function addField(lines, label, value) {
    CertificateDetails.addField(lines, label, value)
}

function addBlock(lines, label, value) {
    CertificateDetails.addBlock(lines, label, value)
    lines.push("")
}

function addBoolean(lines, label, value) {
    lines.push(label + ": " + booleanText(value))
}

// The lines as one text. The model's formatted records end with a line feed;
// a report never does.
function reportText(lines) {
    return lines.join("\n").replace(/[\r\n]+$/, "")
}

function member(object, key) {
    return isObject(object) ? object[key] : undefined
}

function objectOrEmpty(value) {
    return CertificateDetails.objectOrEmpty(value)
}

function buildCookieDetails(detail) {
    const d = objectOrEmpty(detail)
    const record = objectOrEmpty(d.record)
    const cookie = objectOrEmpty(record.cookie)
    const previous = isObject(record.previousCookie) ? record.previousCookie : undefined
    const partition = objectOrEmpty(cookie.partitionKey)
    const lines = []

    addHeading(lines, "EVENT IDENTITY")
    addField(lines, "Stable ID", d.stableId)
    addField(lines, "Run ID", d.runId)
    addField(lines, "Sequence", d.sequence)
    addField(lines, "Event type", d.subtype)
    addField(lines, "Profile", d.profile)
    addField(lines, "Observed UTC", d.timestampUtc)
    addField(lines, "Chromium change cause", first(record, ["chromiumChangeCause", "changeCause"]))
    addField(lines, "Metadata fidelity", cookie.metadataFidelity)
    lines.push("")

    addHeading(lines, "COOKIE IDENTITY AND PAYLOAD")
    addBlock(lines, "Name (full)", cookie.name)
    addBlock(lines, "Current value (full)", cookie.value)
    addBlock(lines, "Previous value (full)", member(previous, "value"))
    addField(lines, "Domain", cookie.domain)
    addField(lines, "Path", cookie.path)
    addField(lines, "Path bytes (Base64)", cookie.pathBase64)
    addBlock(lines, "Equivalence key (Base64)", cookie.equivalenceKeyBase64)
    addBlock(lines, "Strict unique key (Base64)", cookie.strictUniqueKeyBase64)

    addHeading(lines, "COOKIE ATTRIBUTES")
    addBoolean(lines, "Session cookie", cookie.sessionCookie)
    addBoolean(lines, "Persistent", cookie.persistent)
    addBoolean(lines, "Secure attribute", cookie.secureAttribute)
    addBoolean(lines, "Effective secure", cookie.effectiveSecure)
    addBoolean(lines, "HttpOnly", cookie.httpOnly)
    addField(lines, "SameSite", cookie.sameSite)
    addField(lines, "Priority", cookie.priority)
    addBoolean(lines, "Domain cookie", cookie.domainCookie)
    addBoolean(lines, "Host cookie", cookie.hostCookie)
    lines.push("")

    addHeading(lines, "TIMESTAMPS")
    addField(lines, "Created UTC", cookie.creationUtc)
    addField(lines, "Created microseconds since Unix epoch", cookie.creationTimeMicrosecondsSinceUnixEpoch)
    addField(lines, "Expires UTC", cookie.expiresUtc)
    addField(lines, "Expires microseconds since Unix epoch", cookie.expirationTimeMicrosecondsSinceUnixEpoch)
    addField(lines, "Last access UTC", cookie.lastAccessUtc)
    addField(lines, "Last access microseconds since Unix epoch", cookie.lastAccessTimeMicrosecondsSinceUnixEpoch)
    addField(lines, "Last update UTC", cookie.lastUpdateUtc)
    addField(lines, "Last update microseconds since Unix epoch", cookie.lastUpdateTimeMicrosecondsSinceUnixEpoch)
    lines.push("")

    addHeading(lines, "SOURCE")
    addField(lines, "Source scheme", cookie.sourceScheme)
    addField(lines, "Source port", cookie.sourcePort)
    addField(lines, "Source type", cookie.sourceType)
    lines.push("")

    addHeading(lines, "PARTITION KEY")
    addBoolean(lines, "Partitioned", cookie.partitioned)
    addField(lines, "Derived partition key",
             partition.topLevelSite ? partition.topLevelSite : partition.siteDebugString)
    addField(lines, "Top-level site", partition.topLevelSite)
    addField(lines, "Site debug string", partition.siteDebugString)
    addBoolean(lines, "Site opaque", partition.siteOpaque)
    addBoolean(lines, "Has cross-site ancestor", partition.hasCrossSiteAncestor)
    addBoolean(lines, "Has nonce", partition.hasNonce)
    addField(lines, "Nonce", partition.nonce)
    addBoolean(lines, "From script", partition.fromScript)
    addBoolean(lines, "Serializable", partition.serializable)
    addBoolean(lines, "Forbids unpartitioned access", partition.forbidsUnpartitionedCookieAccess)
    lines.push("")

    addHeading(lines, "RECORDER DETAILS")
    addField(lines, "Derivation", record.derivation)
    addField(lines, "Source signal layer", record.sourceSignalLayer)
    addBlock(lines, "Details", stringify(record.details))

    addHeading(lines, "EVIDENCE RECORD JSON (FORMATTED)")
    lines.push(formattedRecord(detail))
    return reportText(lines)
}

function buildEvidenceDetails(detail) {
    const hasDetail = isObject(detail)
    const record = objectOrEmpty(hasDetail ? detail.record : undefined)
    const custody = objectOrEmpty(hasDetail ? detail.chainOfCustody : undefined)
    const lookup = function (detailKeys, recordKeys) {
        return first(detail, detailKeys, first(record, recordKeys))
    }
    const lines = []

    addHeading(lines, "EVIDENCE IDENTITY")
    addField(lines, "Stable ID", member(detail, "stableId"))
    addField(lines, "Evidence row ID", lookup(["evidenceRowId"], ["id", "ID"]))
    addField(lines, "Evidence ID", lookup(["evidenceId"], ["evidenceId", "Evidence_ID"]))
    addField(lines, "Chain-of-custody event ID", lookup(["cocEventId"], ["eventId", "Event_ID"]))
    addField(lines, "Evidence type", hasDetail ? detail.subtype : first(record, ["type", "Type"]))
    addField(lines, "Observed UTC", member(detail, "timestampUtc"))
    addField(lines, "Parent type", lookup(["parentType"], ["parentType", "ParentType"]))
    lines.push("")

    addHeading(lines, "EVIDENCE ARTIFACT")
    addBlock(lines, "Description", lookup(["description"], ["description", "Description"]))
    addField(lines, "File name", lookup(["displayName", "fileName"], ["fileName", "FileName"]))
    addField(lines, "File path", lookup(["filePath"], ["filePath", "FilePath"]))
    addField(lines, "URL", lookup(["url"], ["url", "URL"]))
    addField(lines, "URL 2", lookup(["url2"], ["url2", "URL2"]))
    addField(lines, "Page title", lookup(["pageTitle"], ["pageTitle", "PageTitle"]))
    addField(lines, "Page title 2", lookup(["pageTitle2"], ["pageTitle2", "PageTitle2"]))
    addField(lines, "User agent", lookup(["ua"], ["ua", "UA"]))
    addField(lines, "User agent 2", lookup(["ua2"], ["ua2", "UA2"]))
    lines.push("")

    addHeading(lines, "INTEGRITY")
    addField(lines, "MD5", lookup(["md5"], ["md5", "MD5"]))
    addField(lines, "SHA2-256", lookup(["sha2_256", "sha2_256Hash"], ["sha2256", "sha2_256", "SHA2_256"]))
    addField(lines, "SHA3-256", lookup(["sha3_256", "sha3_256Hash"], ["sha3256", "sha3_256", "SHA3_256"]))
    lines.push("")

    addHeading(lines, "CHAIN OF CUSTODY")
    lines.push(Object.keys(custody).length === 0 ? "<unavailable>" : stringify(custody))
    lines.push("")

    addHeading(lines, "DATABASE RECORD (FORMATTED)")
    lines.push(formattedRecord(detail))
    return reportText(lines)
}

// The chain-of-custody row of a recording boundary without its empty columns.
function buildVideoDetails(detail) {
    const d = objectOrEmpty(detail)
    const record = objectOrEmpty(d.record)
    const custody = d.chainOfCustody ? d.chainOfCustody : (record.chainOfCustody ? record.chainOfCustody : {})
    const keys = isObject(custody) ? Object.keys(custody) : []
    const shown = {}
    for (let i = 0; i < keys.length; ++i) {
        const value = custody[keys[i]]
        if (value === undefined || value === null || (typeof value === "string" && value.trim() === ""))
            continue
        shown[keys[i]] = value
    }
    const lines = []
    addHeading(lines, "CHAIN OF CUSTODY")
    lines.push(keys.length === 0 ? "<unavailable>" : stringify(shown))
    return reportText(lines)
}

function buildGenericDetails(detail) {
    const d = objectOrEmpty(detail)
    const lines = []
    addHeading(lines, "TIMELINE EVENT")
    addField(lines, "Stable ID", d.stableId)
    addField(lines, "Source", d.source)
    addField(lines, "Type", d.subtype)
    addField(lines, "Observed UTC", d.timestampUtc)
    addField(lines, "Title", d.title)
    addField(lines, "Details", d.secondary)
    lines.push("")
    addHeading(lines, "SOURCE RECORD")
    lines.push(formattedRecord(detail))
    return reportText(lines)
}

// The row that TlsCertificateDetails.buildDetails reports, with the record as an
// object.
function certificateAdapter(detail) {
    const hasDetail = isObject(detail)
    const record = objectOrEmpty(hasDetail ? detail.record : undefined)
    const connection = objectOrEmpty(record.connection)
    const fromDetail = function (detailKey, recordKey) {
        return hasDetail ? detail[detailKey] : record[recordKey]
    }
    return {
        sequence: fromDetail("sequence", "sequence"),
        eventType: fromDetail("subtype", "eventType"),
        profileId: fromDetail("profile", "profileId"),
        observedAtUtc: fromDetail("timestampUtc", "observedAtUtc"),
        url: record.url,
        host: fromDetail("domainOrHost", "host"),
        port: record.port,
        tlsProtocol: connection.tlsProtocol,
        leafSubject: record.leafSubject,
        leafIssuer: record.leafIssuer,
        leafSha256: record.leafSha256,
        validFromUtc: record.validFromUtc,
        validToUtc: record.validToUtc,
        certificateStatus: connection.certificateStatus,
        certificateHasError: connection.certificateHasError,
        evidenceRecordJson: record
    }
}
