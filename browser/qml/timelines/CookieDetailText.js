.pragma library
.import "RecordWords.js" as RecordWords
.import "TextDirection.js" as TextDirection

// The members of a stored cookie that hold the fields its "unavailableFields"
// names under other names; every other field is the member of its own name.
const unavailableMembers = {
    "pathBytes": "pathBase64",
    "creationTime": "creationUtc",
    "lastAccessTime": "lastAccessUtc",
    "lastUpdateTime": "lastUpdateUtc",
    "creationMicroseconds": "creationTimeMicrosecondsSinceUnixEpoch",
    "expirationMicroseconds": "expirationTimeMicrosecondsSinceUnixEpoch",
    "lastAccessMicroseconds": "lastAccessTimeMicrosecondsSinceUnixEpoch",
    "lastUpdateMicroseconds": "lastUpdateTimeMicrosecondsSinceUnixEpoch",
    "equivalenceKey": "equivalenceKeyBase64",
    "strictUniqueKey": "strictUniqueKeyBase64"
}

// A stored cookie (the "cookie" of a sealed record) as its record holds it: a
// copy without the fields that its "unavailableFields" names, whatever
// stand-in it stores for them, as the live recorder gives none for them; an
// empty object for no cookie.
function heldCookie(cookie) {
    if (cookie === undefined || cookie === null || typeof cookie !== "object" || Array.isArray(cookie))
        return {}
    const held = Object.assign({}, cookie)
    const unavailable = Array.isArray(cookie.unavailableFields) ? cookie.unavailableFields : []
    for (let i = 0; i < unavailable.length; ++i) {
        const field = String(unavailable[i])
        delete held[unavailableMembers.hasOwnProperty(field) ? unavailableMembers[field] : field]
    }
    return held
}

// The values that build() takes, of a sealed cookie event: `event` names the
// event as its reader gives it (sequence, eventType, profileId,
// observedAtUtc, changeCause), `record` is its parsed evidence record and
// `formattedJson` that record's formatted JSON. The review's cookie tab and
// the timeline give one event this way, so that their records are the live
// panel's text. A field that the record names unavailable is not available.
function sealedValues(event, record, formattedJson) {
    const held = record !== undefined && record !== null && typeof record === "object" ? record : {}
    const cookie = heldCookie(held.cookie)
    const key = cookie.partitionKey !== undefined && cookie.partitionKey !== null
              && typeof cookie.partitionKey === "object" ? cookie.partitionKey : {}
    const previous = held.previousCookie !== null && typeof held.previousCookie === "object"
                   ? held.previousCookie : null
    return {
        "sequence": event.sequence,
        "eventType": event.eventType,
        "profileId": event.profileId,
        "observedAtUtc": event.observedAtUtc,
        "changeCause": event.changeCause,
        "metadataFidelity": cookie.metadataFidelity,
        "name": cookie.name,
        "value": cookie.value,
        "previousValue": previous ? previous.value : undefined,
        "domain": cookie.domain,
        "path": cookie.path,
        "pathBase64": cookie.pathBase64,
        "equivalenceKey": cookie.equivalenceKeyBase64,
        "strictUniqueKey": cookie.strictUniqueKeyBase64,
        "sessionCookie": cookie.sessionCookie,
        "persistent": cookie.persistent,
        "secure": cookie.secureAttribute,
        "effectiveSecure": cookie.effectiveSecure,
        "httpOnly": cookie.httpOnly,
        "sameSite": cookie.sameSite,
        "priority": cookie.priority,
        "domainCookie": cookie.domainCookie,
        "hostCookie": cookie.hostCookie,
        "creationUtc": cookie.creationUtc,
        "creationTimeMicroseconds": cookie.creationTimeMicrosecondsSinceUnixEpoch,
        "expiresUtc": cookie.expiresUtc,
        "expirationTimeMicroseconds": cookie.expirationTimeMicrosecondsSinceUnixEpoch,
        "lastAccessUtc": cookie.lastAccessUtc,
        "lastAccessTimeMicroseconds": cookie.lastAccessTimeMicrosecondsSinceUnixEpoch,
        "lastUpdateUtc": cookie.lastUpdateUtc,
        "lastUpdateTimeMicroseconds": cookie.lastUpdateTimeMicrosecondsSinceUnixEpoch,
        "sourceScheme": cookie.sourceScheme,
        "sourcePort": cookie.sourcePort,
        "sourceType": cookie.sourceType,
        "partitioned": cookie.partitioned,
        "partitionKey": key.topLevelSite ? key.topLevelSite : key.siteDebugString,
        "partitionKeyTopLevelSite": key.topLevelSite,
        "partitionKeySiteDebugString": key.siteDebugString,
        "partitionKeyOpaque": key.siteOpaque,
        "partitionKeyCrossSiteAncestor": key.hasCrossSiteAncestor,
        "partitionKeyHasNonce": key.hasNonce,
        "partitionKeyNonce": key.nonce,
        "partitionKeyFromScript": key.fromScript,
        "partitionKeySerializable": key.serializable,
        "partitionKeyForbidsUnpartitionedAccess": key.forbidsUnpartitionedCookieAccess,
        "details": held.details,
        "evidenceRecordJson": formattedJson
    }
}

// The complete plain-text record of one cookie event, shared by the live panel
// and the review tab, which give one event the same text line by line.
// `values` carries the fields under the live row's names, without those the
// record names unavailable; `view` is the component whose completeText and
// booleanText give the texts of missing and empty values: a value the record
// does not hold (undefined or null) is "<unavailable>", one it holds empty
// "<empty>". The record is in the interface's language: its labels,
// placeholders, flags and stored words (event type, profile, cookie
// attributes, change cause, the recorder's explanation); its values as
// stored, and in the copy its stored words too, as the English copy has them. The recorder's derivation and signal layer stay in the stored JSON:
// the event type, the metadata fidelity and the explanation say them in
// words; its moments read in the form of every shown moment. Built for the
// screen (`shown`) each stored value stands in its own direction; for the copy
// the text has no marks. Lines are joined by line feeds, with nothing added at
// the end.
function build(values, view, shown) {
    const lines = []
    const heading = function (title) {
        lines.push(title)
        lines.push("=".repeat(title.length))
    }
    // A stored value's text as shown or as copied; a placeholder as translated text.
    const valueText = function (value) {
        const text = view.completeText(value)
        if (shown !== true || value === undefined || value === null || String(value) === "")
            return text
        return TextDirection.isolated(text)
    }
    // A stored word in the interface's language; as the copy has it, without marks.
    const wordText = function (value, translate) {
        if (value === undefined || value === null || String(value) === "")
            return view.completeText(value)
        const word = RecordWords.recordWord(value, translate)
        return shown === true ? word : TextDirection.withoutIsolates(word)
    }
    const field = function (label, value) {
        lines.push(label + ": " + valueText(value))
    }
    // A stored moment in the form of every shown moment.
    const moment = function (label, value) {
        field(label, value === undefined || value === null ? value : RecordWords.moment(value))
    }
    // A stored word (a protocol's or the recorder's): the copy holds it as
    // stored, in every language.
    const word = function (label, value, translate) {
        const stored = shown !== true && value !== undefined && value !== null && String(value) !== ""
        lines.push(label + ": " + (stored ? String(value) : wordText(value, translate)))
    }
    const block = function (label, value) {
        lines.push(label + ":")
        lines.push(valueText(value))
        lines.push("")
    }
    // A stored sentence of the recorder's: in the interface's language, or in
    // its own direction where the language has none for it.
    const sentence = function (label, value) {
        lines.push(label + ":")
        const text = wordText(value, RecordWords.stored)
        lines.push(shown === true && value !== undefined && value !== null && text === String(value)
                   ? TextDirection.isolated(text) : text)
        lines.push("")
    }
    const flag = function (label, value) {
        lines.push(label + ": " + (value === undefined || value === null ? view.booleanText(value)
                                                                        : RecordWords.flag(value)))
    }
    heading(qsTr("EVENT IDENTITY"))
    field(qsTr("Sequence"), values.sequence)
    word(qsTr("Event type"), values.eventType, RecordWords.cookieEvent)
    word(qsTr("Profile"), values.profileId, RecordWords.profile)
    moment(qsTr("Observed"), values.observedAtUtc)
    word(qsTr("Chromium change cause"), values.changeCause, RecordWords.changeCause)
    word(qsTr("Metadata fidelity"), values.metadataFidelity, RecordWords.stored)
    lines.push("")
    heading(qsTr("COOKIE IDENTITY AND PAYLOAD"))
    block(qsTr("Name (full)"), values.name)
    block(qsTr("Current value (full)"), values.value)
    block(qsTr("Previous value (full)"), values.previousValue)
    field(qsTr("Domain"), values.domain)
    field(qsTr("Path"), values.path)
    field(qsTr("Path bytes (Base64)"), values.pathBase64)
    block(qsTr("Equivalence key (Base64)"), values.equivalenceKey)
    block(qsTr("Strict unique key (Base64)"), values.strictUniqueKey)
    heading(qsTr("COOKIE ATTRIBUTES"))
    flag(qsTr("Session cookie"), values.sessionCookie)
    flag(qsTr("Persistent"), values.persistent)
    flag(qsTr("Secure attribute"), values.secure)
    flag(qsTr("Effective secure"), values.effectiveSecure)
    flag(qsTr("HttpOnly"), values.httpOnly)
    word(qsTr("SameSite"), values.sameSite, RecordWords.cookieAttribute)
    word(qsTr("Priority"), values.priority, RecordWords.cookieAttribute)
    flag(qsTr("Domain cookie"), values.domainCookie)
    flag(qsTr("Host cookie"), values.hostCookie)
    lines.push("")
    heading(qsTr("TIMESTAMPS"))
    moment(qsTr("Created"), values.creationUtc)
    field(qsTr("Created microseconds since Unix epoch"), values.creationTimeMicroseconds)
    moment(qsTr("Expires"), values.expiresUtc)
    field(qsTr("Expires microseconds since Unix epoch"), values.expirationTimeMicroseconds)
    moment(qsTr("Last access"), values.lastAccessUtc)
    field(qsTr("Last access microseconds since Unix epoch"), values.lastAccessTimeMicroseconds)
    moment(qsTr("Last update"), values.lastUpdateUtc)
    field(qsTr("Last update microseconds since Unix epoch"), values.lastUpdateTimeMicroseconds)
    lines.push("")
    heading(qsTr("SOURCE"))
    word(qsTr("Source scheme"), values.sourceScheme, RecordWords.cookieAttribute)
    field(qsTr("Source port"), values.sourcePort)
    word(qsTr("Source type"), values.sourceType, RecordWords.cookieAttribute)
    lines.push("")
    heading(qsTr("PARTITION KEY"))
    flag(qsTr("Partitioned"), values.partitioned)
    field(qsTr("Derived partition key"), values.partitionKey)
    field(qsTr("Top-level site"), values.partitionKeyTopLevelSite)
    field(qsTr("Site debug string"), values.partitionKeySiteDebugString)
    flag(qsTr("Site opaque"), values.partitionKeyOpaque)
    flag(qsTr("Has cross-site ancestor"), values.partitionKeyCrossSiteAncestor)
    flag(qsTr("Has nonce"), values.partitionKeyHasNonce)
    field(qsTr("Nonce"), values.partitionKeyNonce)
    flag(qsTr("From script"), values.partitionKeyFromScript)
    flag(qsTr("Serializable"), values.partitionKeySerializable)
    flag(qsTr("Forbids unpartitioned access"), values.partitionKeyForbidsUnpartitionedAccess)
    lines.push("")
    heading(qsTr("RECORDER DETAILS"))
    sentence(qsTr("Details"), values.details)
    heading(qsTr("EVIDENCE RECORD JSON (FORMATTED)"))
    const json = values.evidenceRecordJson
    lines.push(shown === true && json !== undefined && json !== null && String(json) !== ""
               ? TextDirection.isolated(String(json)) : view.completeText(json))
    return lines.join("\n")
}
