import QtQuick
import QtTest
import "qrc:/TlsCertificateDetails.js" as CertificateDetails
import "qrc:/AcquisitionTimelineDetails.js" as TimelineDetails
import "qrc:/CookieDetailText.js" as CookieDetailText

// The TLS observation report alone, in its three input forms (live row, review
// map, timeline adapter) and without a row: which value each line takes, the
// placeholders and their translations, the chains and certificates, and the
// JSON section.
TestCase {
    name: "TlsCertificateDetails"

    readonly property var certificate: ({
                                            chainIndex: 0,
                                            sha256: "aa".repeat(32),
                                            sha1: "bb".repeat(20),
                                            version: 3,
                                            serialHex: "2001",
                                            subjectDisplayName: "Quorvex Fixture",
                                            issuerDisplayName: "Quorvex Test Intermediate",
                                            effectiveUtc: "2026-01-01T00:00:00.000Z",
                                            expiryUtc: "2026-02-01T00:00:00.000Z",
                                            isBlacklisted: false,
                                            isSelfSigned: false,
                                            subjectAttributes: {O: ["Quorvex Fixture"], OU: ["Timeline"]},
                                            issuerAttributes: {CN: ["Quorvex Test Intermediate"]},
                                            alternativeNames: {dns: ["localhost"], email: [], ip: ["127.0.0.1"]},
                                            publicKey: {algorithm: "RSA", length: 2048, type: "public",
                                                pem: "-----BEGIN PUBLIC KEY-----\nMIIB\n-----END PUBLIC KEY-----",
                                                derBase64: "MIIB"},
                                            extensions: [{oid: "2.5.29.19", critical: false, value: "CA:FALSE"}],
                                            pem: "-----BEGIN CERTIFICATE-----\nMIIC\n-----END CERTIFICATE-----",
                                            derBase64: "MIIC"
                                        })

    function record() {
        return {
            schemaVersion: 1,
            recordType: "TLS_CERTIFICATE_OBSERVATION",
            runId: "run-1",
            sequence: 7,
            eventType: "CHANGED",
            profileId: "split",
            observedAtUtc: "2026-12-19T10:00:00.000Z",
            url: "https://record.test/",
            scheme: "https",
            host: "record.test",
            port: 8443,
            terminalStatus: "SUCCEEDED",
            leafSha256: "cc".repeat(32),
            verifiedChainSha256: "dd".repeat(32),
            receivedChainSha256: "ee".repeat(32),
            previousLeafSha256: "",
            previousChainSha256: null,
            tlsVersionId: null,
            navigationId: 12,
            connectionInfo: "",
            publicKeyHashes: ["sha256/AQ=="],
            publicKeyHashesSha256: [{base64: "AQ==", hex: "01"}],
            signedCertificateTimestamps: [],
            connection: {
                certificateStatus: 4,
                certificateHasError: true,
                tlsProtocol: "TLS 1.2",
                tlsVersionId: 772,
                connectionInfo: "from connection",
                cipherSuite: 4865,
                aead: true,
                handshakeType: "FULL"
            },
            verifiedChain: [certificate],
            receivedChain: []
        }
    }

    function liveRow(evidence) {
        return {
            sequence: 42,
            eventType: "FIRST_OBSERVED",
            profileId: "main",
            observedAtUtc: "2026-12-19T11:00:00.000Z",
            url: "https://live.test/",
            host: "live.test",
            port: 443,
            certificateStatus: 0,
            certificateHasError: false,
            tlsProtocol: "TLS 1.3",
            leafSha256: "ff".repeat(32),
            evidenceRecordJson: evidence
        }
    }

    // The value of the first line "label: value" of the report.
    function field(report, label) {
        const lines = report.split("\n")
        for (let i = 0; i < lines.length; ++i) {
            if (lines[i].indexOf(label + ": ") === 0)
                return lines[i].substring(label.length + 2)
        }
        return "<no line " + label + ">"
    }

    // The lines that follow the line `first`, up to the next empty line.
    function linesAfter(report, first) {
        const lines = report.split("\n")
        const start = lines.indexOf(first)
        if (start < 0)
            return ["<no line " + first + ">"]
        const end = lines.indexOf("", start + 1)
        return lines.slice(start + 1, end < 0 ? lines.length : end)
    }

    function lastSection(report) {
        const marker = "EVIDENCE RECORD JSON (FORMATTED)\n" + "=".repeat(32) + "\n"
        return report.substring(report.indexOf(marker) + marker.length)
    }

    function test_fields_data() {
        const json = JSON.stringify(record())
        const nullStatus = liveRow(json)
        nullStatus.certificateStatus = null
        nullStatus.tlsProtocol = undefined
        const review = liveRow(json)
        delete review.certificateHasError
        return [
                    // Without a row every value is missing and the record is empty.
                    {tag: "no row", row: null, fields: [["Schema version", "<unavailable>"], ["Sequence", "<unavailable>"],
                            ["Host", "<unavailable>"], ["Certificate status", "<unavailable>"],
                            ["Certificate has error", "<unavailable>"], ["AEAD", "<unavailable>"],
                            ["Public-key hashes", "<unavailable>"], ["Leaf SHA-256", "<unavailable>"]]},
                    // A live row: identity from the row, the rest from the record and its connection.
                    {tag: "live row", row: liveRow(json), fields: [["Schema version", "1"], ["Run ID", "run-1"],
                            ["Sequence", "42"], ["Event type", "FIRST_OBSERVED"], ["Host", "live.test"], ["Port", "443"],
                            ["Scheme", "https"], ["Certificate status", "0"], ["Certificate has error", "false"],
                            ["TLS protocol", "TLS 1.3"], ["Cipher suite", "4865"], ["AEAD", "true"],
                            ["TLS 1.3", "<unavailable>"], ["Handshake type", "FULL"], ["TLS version ID", "772"],
                            ["Navigation ID", "12"], ["Connection info", "<empty>"],
                            ["Leaf SHA-256", "ff".repeat(32)], ["Previous leaf SHA-256", "<empty>"],
                            ["Previous chain SHA-256", "<unavailable>"], ["Signed certificate timestamps", "[]"]]},
                    // A null row value is printed as missing; an undefined one takes the connection's.
                    {tag: "null and undefined row values", row: nullStatus, fields: [["Certificate status", "<unavailable>"],
                            ["TLS protocol", "TLS 1.2"]]},
                    {tag: "review map without the error flag", row: review, fields: [["Certificate has error", "true"]]},
                    // The timeline adapter hands in the parsed record.
                    {tag: "timeline adapter", row: {sequence: 9, eventType: "REOBSERVED", host: "adapter.test",
                            evidenceRecordJson: record()}, fields: [["Run ID", "run-1"], ["Sequence", "9"],
                            ["Host", "adapter.test"], ["URL", "<unavailable>"], ["Certificate status", "4"]]},
                    // Unparsable evidence leaves the record empty.
                    {tag: "unparsable evidence", row: liveRow("{not json"), fields: [["Sequence", "42"],
                            ["Schema version", "<unavailable>"], ["Cipher suite", "<unavailable>"],
                            ["TLS protocol", "TLS 1.3"], ["Verified chain SHA-256", "<unavailable>"]]}
                ]
    }

    function test_fields(data) {
        const report = CertificateDetails.buildDetails(data.row)
        for (let i = 0; i < data.fields.length; ++i)
            compare(field(report, data.fields[i][0]), data.fields[i][1], data.fields[i][0])
    }

    function test_lastSection_data() {
        return [
                    {tag: "no row", row: null, expected: "{}"},
                    {tag: "unparsable text", row: liveRow("{not json"), expected: "{not json"},
                    {tag: "empty text", row: liveRow(""), expected: "<empty>"},
                    {tag: "review map without a record", row: {sequence: 1}, expected: "<unavailable>"},
                    {tag: "compact text", row: liveRow("{\"a\":{\"b\":[1,\"x\"]},\"c\":{}}"),
                        expected: "{\n  \"a\": {\n    \"b\": [\n      1,\n      \"x\"\n    ]\n  },\n  \"c\": {}\n}"},
                    {tag: "parsed record", row: {evidenceRecordJson: {z: 1, a: "\"q\""}},
                        expected: "{\n  \"z\": 1,\n  \"a\": \"\\\"q\\\"\"\n}"}
                ]
    }

    function test_lastSection(data) {
        const report = CertificateDetails.buildDetails(data.row)
        compare(lastSection(report), data.expected)
        verify(report.charAt(report.length - 1) !== "\n" || data.expected.endsWith("\n"))
    }

    function test_chains_data() {
        const noIndex = JSON.parse(JSON.stringify(certificate))
        delete noIndex.chainIndex
        noIndex.subjectAttributes = {}
        delete noIndex.issuerAttributes
        noIndex.extensions = []
        const noExtensions = JSON.parse(JSON.stringify(certificate))
        delete noExtensions.extensions
        return [
                    {tag: "missing chains", verified: undefined, received: undefined,
                        verifiedLines: ["<unavailable>"], receivedLines: ["<unavailable>"]},
                    {tag: "empty chains", verified: [], received: [], verifiedLines: ["<unavailable>"],
                        receivedLines: ["<unavailable>"]},
                    {tag: "certificates", verified: [certificate, noIndex], received: [noExtensions, "not an object"],
                        verifiedLines: [], receivedLines: []}
                ]
    }

    function test_chains(data) {
        const r = record()
        r.verifiedChain = data.verified
        r.receivedChain = data.received
        const report = CertificateDetails.buildDetails(liveRow(JSON.stringify(r)))
        const lines = report.split("\n")
        const verified = lines.indexOf("VERIFIED CERTIFICATE CHAIN")
        const received = lines.indexOf("RECEIVED CERTIFICATE CHAIN")
        verify(verified > 0 && received > verified)
        compare(lines[verified - 1], "")
        compare(lines[verified + 1], "=".repeat(26))
        if (data.verifiedLines.length) {
            compare(lines[verified + 2], data.verifiedLines[0])
            compare(lines[received + 2], data.receivedLines[0])
            return
        }
        // The verified chain: a full certificate, then one without chain index,
        // attributes or extensions.
        compare(lines[verified + 3], "CERTIFICATE 1 (chain index 0)")
        compare(lines[verified + 4], "-".repeat(48))
        compare(linesAfter(report, "CERTIFICATE 1 (chain index 0)").slice(1, 11),
                ["SHA-256: " + "aa".repeat(32), "SHA-1: " + "bb".repeat(20), "Version: 3", "Serial (hex): 2001",
                 "Subject display name: Quorvex Fixture", "Issuer display name: Quorvex Test Intermediate",
                 "Effective: 2026-01-01 00:00:00.000 UTC", "Expiry: 2026-02-01 00:00:00.000 UTC",
                 "Blacklisted: false", "Self-signed: false"])
        const first = linesAfter(report, "CERTIFICATE 1 (chain index 0)")
        const subject = first.indexOf("Subject attributes:")
        compare(first.slice(subject, subject + 9),
                ["Subject attributes:", "  O: [", "    \"Quorvex Fixture\"", "  ]", "  OU: [", "    \"Timeline\"", "  ]",
                 "Issuer attributes:", "  CN: ["])
        compare(field(first.join("\n"), "Alternative DNS names"), "[")
        compare(field(first.join("\n"), "Alternative email names"), "[]")
        const pem = first.indexOf("Public key PEM:")
        compare(first.slice(pem, pem + 6), ["Public key PEM:", "-----BEGIN PUBLIC KEY-----", "MIIB",
                                            "-----END PUBLIC KEY-----", "Public key DER (Base64):", "MIIB"])
        const extensions = first.indexOf("Extensions:")
        compare(first.slice(extensions, extensions + 7),
                ["Extensions:", "  Extension 1:", "  {", "    \"oid\": \"2.5.29.19\",", "    \"critical\": false,",
                 "    \"value\": \"CA:FALSE\"", "  }"])
        compare(first.slice(-6), ["Certificate PEM:", "-----BEGIN CERTIFICATE-----", "MIIC",
                                  "-----END CERTIFICATE-----", "Certificate DER (Base64):", "MIIC"])
        const second = linesAfter(report, "CERTIFICATE 2 (chain index 1)")
        compare(second[second.indexOf("Subject attributes:") + 1], "  <empty>")
        compare(second[second.indexOf("Issuer attributes:") + 1], "  <unavailable>")
        compare(second[second.indexOf("Extensions:") + 1], "  []")
        // The received chain: no extensions, then a certificate that is no object.
        const receivedPart = lines.slice(received)
        compare(receivedPart[receivedPart.indexOf("Extensions:") + 1], "  <unavailable>")
        const broken = receivedPart.indexOf("CERTIFICATE 2 (chain index 1)")
        verify(broken > 0)
        compare(receivedPart[broken + 2], "SHA-256: <unavailable>")
        compare(receivedPart[receivedPart.indexOf("Alternative DNS names: <unavailable>", broken)],
                "Alternative DNS names: <unavailable>")
    }

    // The placeholders of a missing and an empty value follow the language, as
    // the browser's catalogue gives them, with the labels; values stay as they are.
    function cleanup() {
        feed.useCatalogue("")
    }

    function test_placeholdersFollowTheLanguage_data() {
        return [
                    {tag: "German", language: "de", unavailable: "<nicht verfügbar>", empty: "<leer>"},
                    {tag: "Arabic", language: "ar", unavailable: "<غير متاح>", empty: "<فارغ>"}
                ]
    }

    function test_placeholdersFollowTheLanguage(data) {
        const r = record()
        const bare = JSON.parse(JSON.stringify(certificate))
        bare.subjectAttributes = {}
        delete bare.issuerAttributes
        r.verifiedChain = [bare]
        verify(feed.useCatalogue(data.language))
        const report = CertificateDetails.buildDetails(liveRow(JSON.stringify(r)))
        const summary = CertificateDetails.completeText("")
        const label = text => qsTranslate("RecordDetails", text)
        const labels = [label("Previous chain SHA-256"), label("Connection info"), label("Host"),
                        label("RECEIVED CERTIFICATE CHAIN"), label("Subject attributes"), label("Issuer attributes")]
        verify(feed.useCatalogue(""))
        compare(field(report, labels[0]), data.unavailable)
        compare(field(report, "TLS 1.3"), data.unavailable)
        compare(field(report, labels[1]), data.empty)
        compare(field(report, labels[2]), "live.test")
        compare(summary, data.empty)
        const lines = report.split("\n")
        compare(lines[lines.indexOf(labels[3]) + 2], data.unavailable)
        compare(lines[lines.indexOf(labels[4] + ":") + 1], "  " + data.empty)
        compare(lines[lines.indexOf(labels[5] + ":") + 1], "  " + data.unavailable)
    }

    // A signed number of a record reads with its sign in front in an Arabic
    // window: the live and review reports of an observation and of a cookie.
    function test_signedNumbersKeepTheirSign_data() {
        const observation = function (change) {
            const r = record()
            change(r)
            const row = liveRow(JSON.stringify(r))
            row.port = r.port
            return CertificateDetails.buildDetails(row, true)
        }
        return [
                    {tag: "network error", context: "RecordDetails", label: "Network error code", value: "-202",
                        build: () => observation(r => r.netErrorCode = -202)},
                    {tag: "port", context: "RecordDetails", label: "Port", value: "-1",
                        build: () => observation(r => r.port = -1)},
                    {tag: "cookie source port", context: "CookieDetailText", label: "Source port", value: "-1",
                        build: () => CookieDetailText.build({sourcePort: -1}, CertificateDetails, true)},
                    {tag: "timeline cookie source port", context: "CookieDetailText", label: "Source port",
                        value: "-1",
                        build: () => TimelineDetails.buildCookieDetails({record: {cookie: {sourcePort: -1}}}, true)}
                ]
    }

    function test_signedNumbersKeepTheirSign(data) {
        verify(feed.useCatalogue("ar"))
        const report = data.build()
        const label = qsTranslate(data.context, data.label)
        verify(feed.useCatalogue(""))
        verify(label !== data.label, "the label is translated")
        const line = report.split("\n").find(shown => shown.startsWith(label + ": "))
        verify(line !== undefined, report)
        const drawn = feed.drawnLeftToRight(line)
        verify(drawn.startsWith(data.value), drawn)
    }

    // The section headings, underlines and empty lines in their order.
    function test_layout() {
        const report = CertificateDetails.buildDetails(liveRow(JSON.stringify(record())))
        const lines = report.split("\n")
        const headings = ["OBSERVATION IDENTITY", "TLS CONNECTION", "CERTIFICATE FINGERPRINTS",
                          "VERIFIED CERTIFICATE CHAIN", "RECEIVED CERTIFICATE CHAIN",
                          "EVIDENCE RECORD JSON (FORMATTED)"]
        let previous = -1
        for (let i = 0; i < headings.length; ++i) {
            const at = lines.indexOf(headings[i])
            verify(at > previous, headings[i])
            compare(lines[at + 1], "=".repeat(headings[i].length))
            previous = at
        }
        compare(lines[0], "OBSERVATION IDENTITY")
        compare(lines[lines.indexOf("TLS CONNECTION") - 1], "")
        compare(lines[lines.indexOf("TLS CONNECTION") - 2], "Source TLS info schema version: <unavailable>")
        compare(lines.length, lines.indexOf("EVIDENCE RECORD JSON (FORMATTED)") + 2
                + CertificateDetails.formattedEvidence(JSON.stringify(record())).split("\n").length)
        compare(CertificateDetails.completeText(0), "0")
        compare(CertificateDetails.completeText(""), "<empty>")
        compare(CertificateDetails.booleanText(0), "false")
        compare(CertificateDetails.text(null, "x"), "x")
        compare(CertificateDetails.text("", "x"), "x")
        compare(CertificateDetails.valueOr({a: null}, "a", 5), 5)
        compare(CertificateDetails.parseEvidence(""), null)
    }
}
