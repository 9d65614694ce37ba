.pragma library

// The plain-text report of one TLS certificate observation: identity, every
// recorded parameter of the connection, fingerprints, both chains with every
// certificate in full, and the evidence record as indented JSON. Stateless and
// shared by the live pop-up, the review pane and the timeline view. `row` is a
// live recorder row, a review model map or a timeline adapter whose
// evidenceRecordJson is already parsed; without a row the report still has
// every line. The texts are fixed English but for the two placeholders of a
// missing and an empty value, which are translated.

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
    return value ? "true" : "false"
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

function addHeading(lines, title, marker) {
    lines.push(title)
    lines.push((marker === undefined ? "=" : marker).repeat(title.length))
}

function addField(lines, label, value) {
    lines.push(label + ": " + completeText(value))
}

function addBoolean(lines, label, value) {
    lines.push(label + ": " + booleanText(value))
}

function addBlock(lines, label, value) {
    lines.push(label + ":")
    lines.push(completeText(value))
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

function addNamedObject(lines, label, object) {
    lines.push(label + ":")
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
        lines.push("  " + keys[i] + ": " + indentLines(scalarOrJson(object[keys[i]])))
}

function objectOrEmpty(value) {
    return isStructured(value) && !Array.isArray(value) ? value : {}
}

function appendCertificate(lines, certificate, ordinal) {
    const c = objectOrEmpty(certificate)
    const names = objectOrEmpty(c.alternativeNames)
    const key = objectOrEmpty(c.publicKey)
    const chainIndex = c.chainIndex === undefined || c.chainIndex === null ? ordinal - 1 : c.chainIndex
    lines.push("")
    lines.push("CERTIFICATE " + ordinal + " (chain index " + completeText(chainIndex) + ")")
    lines.push("-".repeat(48))
    addField(lines, "SHA-256", c.sha256)
    addField(lines, "SHA-1", c.sha1)
    addField(lines, "Version", c.version)
    addField(lines, "Serial (hex)", c.serialHex)
    addField(lines, "Subject display name", c.subjectDisplayName)
    addField(lines, "Issuer display name", c.issuerDisplayName)
    addField(lines, "Effective UTC", c.effectiveUtc)
    addField(lines, "Expiry UTC", c.expiryUtc)
    addBoolean(lines, "Blacklisted", c.isBlacklisted)
    addBoolean(lines, "Self-signed", c.isSelfSigned)
    addNamedObject(lines, "Subject attributes", c.subjectAttributes)
    addNamedObject(lines, "Issuer attributes", c.issuerAttributes)
    addField(lines, "Alternative DNS names", scalarOrJson(names.dns))
    addField(lines, "Alternative email names", scalarOrJson(names.email))
    addField(lines, "Alternative IP addresses", scalarOrJson(names.ip))
    addField(lines, "Public key algorithm", key.algorithm)
    addField(lines, "Public key length", key.length)
    addField(lines, "Public key type", key.type)
    addBlock(lines, "Public key PEM", key.pem)
    addBlock(lines, "Public key DER (Base64)", key.derBase64)
    lines.push("Extensions:")
    if (Array.isArray(c.extensions) && c.extensions.length > 0) {
        for (let k = 0; k < c.extensions.length; ++k) {
            lines.push("  Extension " + (k + 1) + ":")
            lines.push("  " + indentLines(scalarOrJson(c.extensions[k])))
        }
    } else {
        lines.push("  " + scalarOrJson(c.extensions))
    }
    addBlock(lines, "Certificate PEM", c.pem)
    addBlock(lines, "Certificate DER (Base64)", c.derBase64)
}

function appendChain(lines, title, chain) {
    lines.push("")
    addHeading(lines, title)
    if (!Array.isArray(chain) || chain.length === 0) {
        lines.push(unavailableText())
        return
    }
    for (let i = 0; i < chain.length; ++i)
        appendCertificate(lines, chain[i], i + 1)
}

function buildDetails(row) {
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

    addHeading(lines, "OBSERVATION IDENTITY")
    addField(lines, "Schema version", record.schemaVersion)
    addField(lines, "Record type", record.recordType)
    addField(lines, "Run ID", record.runId)
    addField(lines, "Sequence", fromRow("sequence"))
    addField(lines, "Event type", fromRow("eventType"))
    addField(lines, "Profile", fromRow("profileId"))
    addField(lines, "Observed UTC", fromRow("observedAtUtc"))
    addField(lines, "URL", fromRow("url"))
    addField(lines, "Scheme", record.scheme)
    addField(lines, "Host", fromRow("host"))
    addField(lines, "Port", fromRow("port"))
    addField(lines, "Terminal status", record.terminalStatus)
    addField(lines, "Source TLS info schema version", recordOrConnection("sourceTlsInfoSchemaVersion"))
    lines.push("")

    addHeading(lines, "TLS CONNECTION")
    addField(lines, "Certificate status", rowOrConnection("certificateStatus"))
    addBoolean(lines, "Certificate has error", rowOrConnection("certificateHasError"))
    addField(lines, "TLS protocol", rowOrConnection("tlsProtocol"))
    addField(lines, "Cipher suite", connection.cipherSuite)
    addField(lines, "TLS version ID", recordOrConnection("tlsVersionId"))
    addField(lines, "Key exchange", connection.keyExchange)
    addField(lines, "Cipher", connection.cipher)
    addField(lines, "Message authentication", connection.messageAuthentication)
    addBoolean(lines, "AEAD", connection.aead)
    addBoolean(lines, "TLS 1.3", connection.tls13)
    addBoolean(lines, "Issued by known root", connection.issuedByKnownRoot)
    addBoolean(lines, "Public-key pinning bypassed", connection.pkpBypassed)
    addBoolean(lines, "Client certificate sent", connection.clientCertificateSent)
    addBoolean(lines, "Encrypted ClientHello", connection.encryptedClientHello)
    addField(lines, "Handshake type", connection.handshakeType)
    addField(lines, "Handshake type (raw)", recordOrConnection("handshakeTypeRaw"))
    addField(lines, "Key exchange group", connection.keyExchangeGroup)
    addField(lines, "Key exchange group (raw)", recordOrConnection("keyExchangeGroupRaw"))
    addField(lines, "Peer signature algorithm", connection.peerSignatureAlgorithm)
    addField(lines, "Peer signature algorithm (raw)", recordOrConnection("peerSignatureAlgorithmRaw"))
    addField(lines, "Navigation ID", recordOrConnection("navigationId"))
    addField(lines, "Network error code", recordOrConnection("netErrorCode"))
    addField(lines, "Connection info", recordOrConnection("connectionInfo"))
    addField(lines, "Connection info (raw)", recordOrConnection("connectionInfoRaw"))
    addField(lines, "Connection status", recordOrConnection("connectionStatus"))
    addField(lines, "Remote endpoint", recordOrConnection("remoteEndpoint"))
    addBoolean(lines, "Navigation committed", recordOrConnection("committed"))
    addBoolean(lines, "Error page", recordOrConnection("errorPage"))
    addBoolean(lines, "Response cached", recordOrConnection("responseCached"))
    addBoolean(lines, "Fatal certificate error", recordOrConnection("fatalCertificateError"))
    addField(lines, "Public-key hashes", scalarOrJson(recordOrConnection("publicKeyHashes")))
    addField(lines, "Public-key SHA-256 hashes", scalarOrJson(recordOrConnection("publicKeyHashesSha256")))
    addField(lines, "Signed certificate timestamps", scalarOrJson(recordOrConnection("signedCertificateTimestamps")))
    addField(lines, "CT policy compliance", recordOrConnection("ctPolicyCompliance"))
    addField(lines, "OCSP response status", recordOrConnection("ocspResponseStatus"))
    addField(lines, "OCSP revocation status", recordOrConnection("ocspRevocationStatus"))
    lines.push("")

    addHeading(lines, "CERTIFICATE FINGERPRINTS")
    addField(lines, "Leaf SHA-256", fromRow("leafSha256"))
    addField(lines, "Verified chain SHA-256", record.verifiedChainSha256)
    addField(lines, "Received chain SHA-256", record.receivedChainSha256)
    addField(lines, "Previous leaf SHA-256", record.previousLeafSha256)
    addField(lines, "Previous chain SHA-256", record.previousChainSha256)
    appendChain(lines, "VERIFIED CERTIFICATE CHAIN", record.verifiedChain)
    appendChain(lines, "RECEIVED CERTIFICATE CHAIN", record.receivedChain)
    lines.push("")

    addHeading(lines, "EVIDENCE RECORD JSON (FORMATTED)")
    lines.push(formattedEvidence(hasRow ? row.evidenceRecordJson : record))
    return lines.join("\n")
}
