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

// Adds the rows of a report in order: ["heading", title], ["field", label,
// value], ["boolean", label, value], ["block", label, value] (a block is
// followed by an empty line), ["text", line] and [""] for an empty line.
function addRows(lines, rows) {
    for (let i = 0; i < rows.length; ++i) {
        const row = rows[i]
        switch (row[0]) {
        case "heading":
            addHeading(lines, row[1])
            break
        case "field":
            addField(lines, row[1], row[2])
            break
        case "boolean":
            addBoolean(lines, row[1], row[2])
            break
        case "block":
            addBlock(lines, row[1], row[2])
            break
        case "text":
            lines.push(row[1])
            break
        default:
            lines.push("")
        }
    }
}

function buildCookieDetails(detail) {
    const d = objectOrEmpty(detail)
    const record = objectOrEmpty(d.record)
    const cookie = objectOrEmpty(record.cookie)
    const previous = isObject(record.previousCookie) ? record.previousCookie : undefined
    const partition = objectOrEmpty(cookie.partitionKey)
    const lines = []
    addRows(lines, [
        ["heading", "EVENT IDENTITY"],
        ["field", "Stable ID", d.stableId],
        ["field", "Run ID", d.runId],
        ["field", "Sequence", d.sequence],
        ["field", "Event type", d.subtype],
        ["field", "Profile", d.profile],
        ["field", "Observed UTC", d.timestampUtc],
        ["field", "Chromium change cause", first(record, ["chromiumChangeCause", "changeCause"])],
        ["field", "Metadata fidelity", cookie.metadataFidelity],
        [""],
        ["heading", "COOKIE IDENTITY AND PAYLOAD"],
        ["block", "Name (full)", cookie.name],
        ["block", "Current value (full)", cookie.value],
        ["block", "Previous value (full)", member(previous, "value")],
        ["field", "Domain", cookie.domain],
        ["field", "Path", cookie.path],
        ["field", "Path bytes (Base64)", cookie.pathBase64],
        ["block", "Equivalence key (Base64)", cookie.equivalenceKeyBase64],
        ["block", "Strict unique key (Base64)", cookie.strictUniqueKeyBase64],
        ["heading", "COOKIE ATTRIBUTES"],
        ["boolean", "Session cookie", cookie.sessionCookie],
        ["boolean", "Persistent", cookie.persistent],
        ["boolean", "Secure attribute", cookie.secureAttribute],
        ["boolean", "Effective secure", cookie.effectiveSecure],
        ["boolean", "HttpOnly", cookie.httpOnly],
        ["field", "SameSite", cookie.sameSite],
        ["field", "Priority", cookie.priority],
        ["boolean", "Domain cookie", cookie.domainCookie],
        ["boolean", "Host cookie", cookie.hostCookie],
        [""],
        ["heading", "TIMESTAMPS"],
        ["field", "Created UTC", cookie.creationUtc],
        ["field", "Created microseconds since Unix epoch", cookie.creationTimeMicrosecondsSinceUnixEpoch],
        ["field", "Expires UTC", cookie.expiresUtc],
        ["field", "Expires microseconds since Unix epoch", cookie.expirationTimeMicrosecondsSinceUnixEpoch],
        ["field", "Last access UTC", cookie.lastAccessUtc],
        ["field", "Last access microseconds since Unix epoch", cookie.lastAccessTimeMicrosecondsSinceUnixEpoch],
        ["field", "Last update UTC", cookie.lastUpdateUtc],
        ["field", "Last update microseconds since Unix epoch", cookie.lastUpdateTimeMicrosecondsSinceUnixEpoch],
        [""],
        ["heading", "SOURCE"],
        ["field", "Source scheme", cookie.sourceScheme],
        ["field", "Source port", cookie.sourcePort],
        ["field", "Source type", cookie.sourceType],
        [""],
        ["heading", "PARTITION KEY"],
        ["boolean", "Partitioned", cookie.partitioned],
        ["field", "Derived partition key",
         partition.topLevelSite ? partition.topLevelSite : partition.siteDebugString],
        ["field", "Top-level site", partition.topLevelSite],
        ["field", "Site debug string", partition.siteDebugString],
        ["boolean", "Site opaque", partition.siteOpaque],
        ["boolean", "Has cross-site ancestor", partition.hasCrossSiteAncestor],
        ["boolean", "Has nonce", partition.hasNonce],
        ["field", "Nonce", partition.nonce],
        ["boolean", "From script", partition.fromScript],
        ["boolean", "Serializable", partition.serializable],
        ["boolean", "Forbids unpartitioned access", partition.forbidsUnpartitionedCookieAccess],
        [""],
        ["heading", "RECORDER DETAILS"],
        ["field", "Derivation", record.derivation],
        ["field", "Source signal layer", record.sourceSignalLayer],
        ["block", "Details", stringify(record.details)],
        ["heading", "EVIDENCE RECORD JSON (FORMATTED)"],
        ["text", formattedRecord(detail)]
    ])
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
    addRows(lines, [
        ["heading", "EVIDENCE IDENTITY"],
        ["field", "Stable ID", member(detail, "stableId")],
        ["field", "Evidence row ID", lookup(["evidenceRowId"], ["id", "ID"])],
        ["field", "Evidence ID", lookup(["evidenceId"], ["evidenceId", "Evidence_ID"])],
        ["field", "Chain-of-custody event ID", lookup(["cocEventId"], ["eventId", "Event_ID"])],
        ["field", "Evidence type", hasDetail ? detail.subtype : first(record, ["type", "Type"])],
        ["field", "Observed UTC", member(detail, "timestampUtc")],
        ["field", "Parent type", lookup(["parentType"], ["parentType", "ParentType"])],
        [""],
        ["heading", "EVIDENCE ARTIFACT"],
        ["block", "Description", lookup(["description"], ["description", "Description"])],
        ["field", "File name", lookup(["displayName", "fileName"], ["fileName", "FileName"])],
        ["field", "File path", lookup(["filePath"], ["filePath", "FilePath"])],
        ["field", "URL", lookup(["url"], ["url", "URL"])],
        ["field", "URL 2", lookup(["url2"], ["url2", "URL2"])],
        ["field", "Page title", lookup(["pageTitle"], ["pageTitle", "PageTitle"])],
        ["field", "Page title 2", lookup(["pageTitle2"], ["pageTitle2", "PageTitle2"])],
        ["field", "User agent", lookup(["ua"], ["ua", "UA"])],
        ["field", "User agent 2", lookup(["ua2"], ["ua2", "UA2"])],
        [""],
        ["heading", "INTEGRITY"],
        ["field", "MD5", lookup(["md5"], ["md5", "MD5"])],
        ["field", "SHA2-256", lookup(["sha2_256", "sha2_256Hash"], ["sha2256", "sha2_256", "SHA2_256"])],
        ["field", "SHA3-256", lookup(["sha3_256", "sha3_256Hash"], ["sha3256", "sha3_256", "SHA3_256"])],
        [""],
        ["heading", "CHAIN OF CUSTODY"],
        ["text", Object.keys(custody).length === 0 ? "<unavailable>" : stringify(custody)],
        [""],
        ["heading", "DATABASE RECORD (FORMATTED)"],
        ["text", formattedRecord(detail)]
    ])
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
    addRows(lines, [
        ["heading", "TIMELINE EVENT"],
        ["field", "Stable ID", d.stableId],
        ["field", "Source", d.source],
        ["field", "Type", d.subtype],
        ["field", "Observed UTC", d.timestampUtc],
        ["field", "Title", d.title],
        ["field", "Details", d.secondary],
        [""],
        ["heading", "SOURCE RECORD"],
        ["text", formattedRecord(detail)]
    ])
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
