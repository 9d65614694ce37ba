.pragma library

// The complete plain-text record of one cookie event, shared by the live panel
// and the review tab. `values` carries the fields under the live row's names;
// `view` is the component whose own completeText, booleanText, addDetailField
// and addDetailBlock write the lines, so the two keep their own placeholder
// rules. With `recorderLines` the derivation and the source signal layer of
// the stored record follow the recorder heading. Lines are joined by line
// feeds, with nothing added at the end.
function build(values, view, recorderLines) {
    const lines = []
    const heading = function (title, underline) {
        lines.push(title)
        lines.push("=".repeat(underline))
    }
    const field = function (label, value) {
        view.addDetailField(lines, label, value)
    }
    const block = function (label, value) {
        view.addDetailBlock(lines, label, value)
    }
    const flag = function (label, value) {
        view.addDetailField(lines, label, view.booleanText(value))
    }
    heading(qsTr("EVENT IDENTITY"), 14)
    field(qsTr("Sequence"), values.sequence)
    field(qsTr("Event type"), values.eventType)
    field(qsTr("Profile"), values.profileId)
    field(qsTr("Observed UTC"), values.observedAtUtc)
    field(qsTr("Chromium change cause"), values.changeCause)
    field(qsTr("Metadata fidelity"), values.metadataFidelity)
    lines.push("")
    heading(qsTr("COOKIE IDENTITY AND PAYLOAD"), 27)
    block(qsTr("Name (full)"), values.name)
    block(qsTr("Current value (full)"), values.value)
    block(qsTr("Previous value (full)"), values.previousValue)
    field(qsTr("Domain"), values.domain)
    field(qsTr("Path"), values.path)
    field(qsTr("Path bytes (Base64)"), values.pathBase64)
    block(qsTr("Equivalence key (Base64)"), values.equivalenceKey)
    block(qsTr("Strict unique key (Base64)"), values.strictUniqueKey)
    heading(qsTr("COOKIE ATTRIBUTES"), 17)
    flag(qsTr("Session cookie"), values.sessionCookie)
    flag(qsTr("Persistent"), values.persistent)
    flag(qsTr("Secure attribute"), values.secure)
    flag(qsTr("Effective secure"), values.effectiveSecure)
    flag("HttpOnly", values.httpOnly)
    field("SameSite", values.sameSite)
    field(qsTr("Priority"), values.priority)
    flag(qsTr("Domain cookie"), values.domainCookie)
    flag(qsTr("Host cookie"), values.hostCookie)
    lines.push("")
    heading(qsTr("TIMESTAMPS"), 10)
    field(qsTr("Created UTC"), values.creationUtc)
    field(qsTr("Created microseconds since Unix epoch"), values.creationTimeMicroseconds)
    field(qsTr("Expires UTC"), values.expiresUtc)
    field(qsTr("Expires microseconds since Unix epoch"), values.expirationTimeMicroseconds)
    field(qsTr("Last access UTC"), values.lastAccessUtc)
    field(qsTr("Last access microseconds since Unix epoch"), values.lastAccessTimeMicroseconds)
    field(qsTr("Last update UTC"), values.lastUpdateUtc)
    field(qsTr("Last update microseconds since Unix epoch"), values.lastUpdateTimeMicroseconds)
    lines.push("")
    heading(qsTr("SOURCE"), 6)
    field(qsTr("Source scheme"), values.sourceScheme)
    field(qsTr("Source port"), values.sourcePort)
    field(qsTr("Source type"), values.sourceType)
    lines.push("")
    heading(qsTr("PARTITION KEY"), 13)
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
    heading(qsTr("RECORDER DETAILS"), 16)
    if (recorderLines) {
        field(qsTr("Derivation"), values.derivation)
        field(qsTr("Source signal layer"), values.sourceSignalLayer)
    }
    block(qsTr("Details"), values.details)
    heading(qsTr("EVIDENCE RECORD JSON (FORMATTED)"), 32)
    lines.push(view.completeText(values.evidenceRecordJson))
    return lines.join("\n")
}
