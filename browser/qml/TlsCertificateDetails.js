.pragma library
.import "TextDirection.js" as TextDirection
.import "RecordWords.js" as RecordWords

// The plain-text report of one TLS certificate observation: identity, every
// recorded parameter of the connection, fingerprints, both chains with every
// certificate in full, and the evidence record as indented JSON. Stateless and
// shared by the live pop-up, the review pane and the timeline view. `row` is a
// live recorder row, a review model map or a timeline adapter whose
// evidenceRecordJson is already parsed; without a row the report still has
// every line. The report is in the interface's language: its labels (English,
// marked for translation in the "RecordDetails" context), placeholders, flags
// and stored words (event and record type, profile, load status, key type);
// its values as stored, its moments in the form of every shown moment. Built
// for the screen (`shown`) each value stands in its own direction; for the
// copy the text has no marks, and its stored words stand as stored.

function valueOr(object, key, fallback) {
    if (object === undefined || object === null)
        return fallback
    const value = object[key]
    return value === undefined || value === null ? fallback : value
}

function text(value, fallback) {
    const empty = fallback === undefined ? "" : fallback
    if (value === undefined || value === null)
        return empty
    const result = String(value)
    return result === "" ? empty : result
}

function unavailableText() {
    return qsTr("<unavailable>")
}

function emptyText() {
    return qsTr("<empty>")
}

function completeText(value) {
    if (value === undefined || value === null)
        return unavailableText()
    const result = String(value)
    return result === "" ? emptyText() : result
}

function booleanText(value) {
    if (value === undefined || value === null)
        return unavailableText()
    return RecordWords.flag(value)
}

function isStructured(value) {
    return value !== null && typeof value === "object"
}

function parseEvidence(value) {
    if (value === undefined || value === null || value === "")
        return null
    if (isStructured(value))
        return value
    try {
        return JSON.parse(String(value))
    } catch (error) {
        return null
    }
}

function indentedJson(value) {
    return JSON.stringify(value, null, 2)
}

function formattedEvidence(value) {
    const parsed = parseEvidence(value)
    if (parsed !== null) {
        try {
            const result = indentedJson(parsed)
            if (result !== undefined)
                return result
        } catch (error) {
            // Falls back to the value as text.
        }
    }
    return completeText(value)
}

// A label in the interface's language, on the screen and in the copy.
function label(text) {
    return qsTranslate("RecordDetails", text)
}

// A value's text (a placeholder when it has none, indented JSON when it is
// structured) as the report shows it.
function shownText(value, shown) {
    const result = isStructured(value) ? scalarOrJson(value) : completeText(value)
    if (shown !== true || value === undefined || value === null || String(value) === "")
        return result
    return TextDirection.isolated(result)
}

function addHeading(lines, title, marker, shown) {
    const shownTitle = label(title, shown)
    lines.push(shownTitle)
    lines.push((marker === undefined || marker === null ? "=" : marker).repeat(shownTitle.length))
}

function addField(lines, name, value, shown) {
    lines.push(label(name, shown) + ": " + shownText(value, shown))
}

// A stored moment in the form of every shown moment.
function addMoment(lines, name, value, shown) {
    addField(lines, name, value === undefined || value === null ? value : RecordWords.moment(value), shown)
}

// A stored word (an event type, a profile) in the interface's language through
// `translate`; the copy holds it as stored, in every language.
function addWord(lines, name, value, shown, translate) {
    if (value === undefined || value === null || String(value) === "") {
        addField(lines, name, value, shown)
        return
    }
    lines.push(label(name, shown) + ": " + (shown === true ? RecordWords.recordWord(value, translate) : String(value)))
}

function addBoolean(lines, name, value, shown) {
    lines.push(label(name, shown) + ": " + booleanText(value))
}

function addBlock(lines, name, value, shown) {
    lines.push(label(name, shown) + ":")
    lines.push(shownText(value, shown))
}

function scalarOrJson(value) {
    if (value === undefined || value === null)
        return unavailableText()
    if (!isStructured(value))
        return completeText(value)
    try {
        const result = indentedJson(value)
        return result === undefined ? completeText(value) : result
    } catch (error) {
        return completeText(value)
    }
}

function indentLines(value) {
    return value.split("\n").join("\n  ")
}

function addNamedObject(lines, name, object, shown) {
    lines.push(label(name, shown) + ":")
    if (!isStructured(object) || Array.isArray(object)) {
        lines.push("  " + unavailableText())
        return
    }
    const keys = Object.keys(object)
    if (keys.length === 0) {
        lines.push("  " + emptyText())
        return
    }
    for (let i = 0; i < keys.length; ++i)
        lines.push("  " + shownText(keys[i], shown) + ": " + indentLines(shownText(object[keys[i]], shown)))
}

function objectOrEmpty(value) {
    return isStructured(value) && !Array.isArray(value) ? value : {}
}

function appendCertificate(lines, certificate, ordinal, shown) {
    const c = objectOrEmpty(certificate)
    const names = objectOrEmpty(c.alternativeNames)
    const key = objectOrEmpty(c.publicKey)
    const chainIndex = c.chainIndex === undefined || c.chainIndex === null ? ordinal - 1 : c.chainIndex
    lines.push("")
    const title = QT_TRANSLATE_NOOP("RecordDetails", "CERTIFICATE %1 (chain index %2)")
    lines.push(label(title, shown).arg(shownText(ordinal, shown)).arg(shownText(chainIndex, shown)))
    lines.push("-".repeat(48))
    addField(lines, "SHA-256", c.sha256, shown)
    addField(lines, "SHA-1", c.sha1, shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Version"), c.version, shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Serial (hex)"), c.serialHex, shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Subject display name"), c.subjectDisplayName, shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Issuer display name"), c.issuerDisplayName, shown)
    addMoment(lines, QT_TRANSLATE_NOOP("RecordDetails", "Effective"), c.effectiveUtc, shown)
    addMoment(lines, QT_TRANSLATE_NOOP("RecordDetails", "Expiry"), c.expiryUtc, shown)
    addBoolean(lines, QT_TRANSLATE_NOOP("RecordDetails", "Blacklisted"), c.isBlacklisted, shown)
    addBoolean(lines, QT_TRANSLATE_NOOP("RecordDetails", "Self-signed"), c.isSelfSigned, shown)
    addNamedObject(lines, QT_TRANSLATE_NOOP("RecordDetails", "Subject attributes"), c.subjectAttributes, shown)
    addNamedObject(lines, QT_TRANSLATE_NOOP("RecordDetails", "Issuer attributes"), c.issuerAttributes, shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Alternative DNS names"), names.dns, shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Alternative email names"), names.email, shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Alternative IP addresses"), names.ip, shown)
    addWord(lines, QT_TRANSLATE_NOOP("RecordDetails", "Public key algorithm"), key.algorithm, shown,
            RecordWords.stored)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Public key length"), key.length, shown)
    addWord(lines, QT_TRANSLATE_NOOP("RecordDetails", "Public key type"), key.type, shown, RecordWords.stored)
    addBlock(lines, QT_TRANSLATE_NOOP("RecordDetails", "Public key PEM"), key.pem, shown)
    addBlock(lines, QT_TRANSLATE_NOOP("RecordDetails", "Public key DER (Base64)"), key.derBase64, shown)
    lines.push(label(QT_TRANSLATE_NOOP("RecordDetails", "Extensions"), shown) + ":")
    if (Array.isArray(c.extensions) && c.extensions.length > 0) {
        for (let k = 0; k < c.extensions.length; ++k) {
            const extension = QT_TRANSLATE_NOOP("RecordDetails", "Extension %1")
            lines.push("  " + label(extension, shown).arg(shownText(k + 1, shown)) + ":")
            lines.push("  " + indentLines(shownText(c.extensions[k], shown)))
        }
    } else {
        lines.push("  " + shownText(c.extensions, shown))
    }
    addBlock(lines, QT_TRANSLATE_NOOP("RecordDetails", "Certificate PEM"), c.pem, shown)
    addBlock(lines, QT_TRANSLATE_NOOP("RecordDetails", "Certificate DER (Base64)"), c.derBase64, shown)
}

function appendChain(lines, title, chain, shown) {
    lines.push("")
    addHeading(lines, title, "=", shown)
    if (!Array.isArray(chain) || chain.length === 0) {
        lines.push(unavailableText())
        return
    }
    for (let i = 0; i < chain.length; ++i)
        appendCertificate(lines, chain[i], i + 1, shown)
}

function buildDetails(row, shown) {
    const hasRow = row !== undefined && row !== null
    const parsed = parseEvidence(hasRow ? row.evidenceRecordJson : undefined)
    const record = isStructured(parsed) && !Array.isArray(parsed) ? parsed : {}
    const connection = objectOrEmpty(record.connection)
    const fromRow = function (name) {
        return hasRow ? row[name] : record[name]
    }
    const rowOrConnection = function (name) {
        return hasRow && row[name] !== undefined ? row[name] : connection[name]
    }
    const recordOrConnection = function (name) {
        return valueOr(record, name, connection[name])
    }
    const lines = []

    addHeading(lines, QT_TRANSLATE_NOOP("RecordDetails", "OBSERVATION IDENTITY"), "=", shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Schema version"), record.schemaVersion, shown)
    addWord(lines, QT_TRANSLATE_NOOP("RecordDetails", "Record type"), record.recordType, shown, RecordWords.stored)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Run ID"), record.runId, shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Sequence"), fromRow("sequence"), shown)
    addWord(lines, QT_TRANSLATE_NOOP("RecordDetails", "Event type"), fromRow("eventType"), shown,
            RecordWords.certificateEvent)
    addWord(lines, QT_TRANSLATE_NOOP("RecordDetails", "Profile"), fromRow("profileId"), shown, RecordWords.profile)
    addMoment(lines, QT_TRANSLATE_NOOP("RecordDetails", "Observed"), fromRow("observedAtUtc"), shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "URL"), fromRow("url"), shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Scheme"), record.scheme, shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Host"), fromRow("host"), shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Port"), fromRow("port"), shown)
    addWord(lines, QT_TRANSLATE_NOOP("RecordDetails", "Terminal status"), record.terminalStatus, shown,
            RecordWords.loadStatus)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Source TLS info schema version"), recordOrConnection("sourceTlsInfoSchemaVersion"), shown)
    lines.push("")

    addHeading(lines, QT_TRANSLATE_NOOP("RecordDetails", "TLS CONNECTION"), "=", shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Certificate status"), rowOrConnection("certificateStatus"), shown)
    addBoolean(lines, QT_TRANSLATE_NOOP("RecordDetails", "Certificate has error"), rowOrConnection("certificateHasError"), shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "TLS protocol"), rowOrConnection("tlsProtocol"), shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Cipher suite"), connection.cipherSuite, shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "TLS version ID"), recordOrConnection("tlsVersionId"), shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Key exchange"), connection.keyExchange, shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Cipher"), connection.cipher, shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Message authentication"), connection.messageAuthentication, shown)
    addBoolean(lines, "AEAD", connection.aead, shown)
    addBoolean(lines, "TLS 1.3", connection.tls13, shown)
    addBoolean(lines, QT_TRANSLATE_NOOP("RecordDetails", "Issued by known root"), connection.issuedByKnownRoot, shown)
    addBoolean(lines, QT_TRANSLATE_NOOP("RecordDetails", "Public-key pinning bypassed"), connection.pkpBypassed, shown)
    addBoolean(lines, QT_TRANSLATE_NOOP("RecordDetails", "Client certificate sent"), connection.clientCertificateSent, shown)
    addBoolean(lines, QT_TRANSLATE_NOOP("RecordDetails", "Encrypted ClientHello"), connection.encryptedClientHello, shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Handshake type"), connection.handshakeType, shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Handshake type (raw)"), recordOrConnection("handshakeTypeRaw"), shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Key exchange group"), connection.keyExchangeGroup, shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Key exchange group (raw)"), recordOrConnection("keyExchangeGroupRaw"), shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Peer signature algorithm"), connection.peerSignatureAlgorithm, shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Peer signature algorithm (raw)"), recordOrConnection("peerSignatureAlgorithmRaw"), shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Navigation ID"), recordOrConnection("navigationId"), shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Network error code"), recordOrConnection("netErrorCode"), shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Connection info"), recordOrConnection("connectionInfo"), shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Connection info (raw)"), recordOrConnection("connectionInfoRaw"), shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Connection status"), recordOrConnection("connectionStatus"), shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Remote endpoint"), recordOrConnection("remoteEndpoint"), shown)
    addBoolean(lines, QT_TRANSLATE_NOOP("RecordDetails", "Navigation committed"), recordOrConnection("committed"), shown)
    addBoolean(lines, QT_TRANSLATE_NOOP("RecordDetails", "Error page"), recordOrConnection("errorPage"), shown)
    addBoolean(lines, QT_TRANSLATE_NOOP("RecordDetails", "Response cached"), recordOrConnection("responseCached"), shown)
    addBoolean(lines, QT_TRANSLATE_NOOP("RecordDetails", "Fatal certificate error"), recordOrConnection("fatalCertificateError"), shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Public-key hashes"), recordOrConnection("publicKeyHashes"), shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Public-key SHA-256 hashes"), recordOrConnection("publicKeyHashesSha256"), shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Signed certificate timestamps"), recordOrConnection("signedCertificateTimestamps"), shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "CT policy compliance"), recordOrConnection("ctPolicyCompliance"), shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "OCSP response status"), recordOrConnection("ocspResponseStatus"), shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "OCSP revocation status"), recordOrConnection("ocspRevocationStatus"), shown)
    lines.push("")

    addHeading(lines, QT_TRANSLATE_NOOP("RecordDetails", "CERTIFICATE FINGERPRINTS"), "=", shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Leaf SHA-256"), fromRow("leafSha256"), shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Verified chain SHA-256"), record.verifiedChainSha256, shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Received chain SHA-256"), record.receivedChainSha256, shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Previous leaf SHA-256"), record.previousLeafSha256, shown)
    addField(lines, QT_TRANSLATE_NOOP("RecordDetails", "Previous chain SHA-256"), record.previousChainSha256, shown)
    appendChain(lines, QT_TRANSLATE_NOOP("RecordDetails", "VERIFIED CERTIFICATE CHAIN"), record.verifiedChain, shown)
    appendChain(lines, QT_TRANSLATE_NOOP("RecordDetails", "RECEIVED CERTIFICATE CHAIN"), record.receivedChain, shown)
    lines.push("")

    addHeading(lines, QT_TRANSLATE_NOOP("RecordDetails", "EVIDENCE RECORD JSON (FORMATTED)"), "=", shown)
    const evidence = formattedEvidence(hasRow ? row.evidenceRecordJson : record)
    lines.push(shown === true && parseEvidence(hasRow ? row.evidenceRecordJson : record) !== null
               ? TextDirection.isolated(evidence) : evidence)
    return lines.join("\n")
}
