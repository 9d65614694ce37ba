import QtQuick
import QtTest
import "qrc:/AcquisitionTimelineDetails.js" as TimelineDetails
import "qrc:/TlsCertificateDetails.js" as CertificateDetails

// The event reports of the timeline over the real model's detail maps of the
// fixture acquisition, checked against sqlite3 and jq; the Part's edge cases on
// hand-made details.
TestCase {
    name: "TimelineDetails"

    readonly property var model: fixture.model

    function events(source) {
        const all = model.eventsInRange(0, 8640000000000000)
        return all.filter(function (event) {
            return event.source === source
        })
    }

    function detailOf(source) {
        const found = events(source)
        verify(found.length > 0, "no " + source + " event")
        const detail = model.detail(found[0].stableId)
        verify(detail.detailAvailable, detail.detailError)
        return detail
    }

    // The headings of a report: each line followed by a line of "=" only.
    function headings(report) {
        const lines = report.split("\n")
        const found = []
        for (let i = 0; i + 1 < lines.length; ++i) {
            if (/^=+$/.test(lines[i + 1]) && lines[i] !== "") {
                compare(lines[i + 1].length, lines[i].length, "underline of " + lines[i])
                found.push(lines[i])
            }
        }
        return found
    }

    // What follows the heading's underline up to the next heading or the end.
    function section(report, title) {
        const start = report.indexOf(title + "\n" + "=".repeat(title.length) + "\n")
        verify(start >= 0, "no section " + title)
        const body = report.substring(start + 2 * title.length + 2)
        const next = body.search(/\n[A-Z][A-Z0-9 ()-]+\n=+\n/)
        return next < 0 ? body : body.substring(0, next)
    }

    function field(report, label) {
        const lines = report.split("\n")
        for (let i = 0; i < lines.length; ++i) {
            if (lines[i].startsWith(label + ": "))
                return lines[i].substring(label.length + 2)
        }
        return undefined
    }

    function jq(json, filter) {
        return fixture.jq(json, filter === undefined ? "." : filter)
    }

    function initTestCase() {
        verify(model.available, fixture.error + " " + model.error)
    }

    function test_cookieReport() {
        const detail = detailOf("cookie")
        compare(detail.subtype, "ADDED")
        const report = TimelineDetails.buildCookieDetails(detail)
        compare(headings(report), ["EVENT IDENTITY", "COOKIE IDENTITY AND PAYLOAD", "COOKIE ATTRIBUTES",
                                   "TIMESTAMPS", "SOURCE", "PARTITION KEY", "RECORDER DETAILS",
                                   "EVIDENCE RECORD JSON (FORMATTED)"])
        const lines = report.split("\n")
        const previous = lines.indexOf("Previous value (full):")
        verify(previous > 0)
        compare(lines[previous + 1], "<unavailable>")
        compare(lines[previous + 2], "")
        compare(lines[lines.indexOf("Current value (full):") + 1], "<b>value</b>")
        // The record of the live panel and the COOKIES tab: no timeline ids,
        // and the formatted JSON's own line feed at its end.
        compare(field(report, "Stable ID"), undefined)
        compare(field(report, "Run ID"), undefined)
        compare(field(report, "Event type"), "ADDED")
        verify(report.endsWith("}\n"))
        const stored = fixture.sqliteJson("cookies", "SELECT evidence_json FROM timeline_records WHERE run_id='"
                                          + detail.runId + "' AND sequence=" + detail.sequence + ";")
        const json = jq(stored, ".[0].evidence_json | fromjson")
        verify(json.length > 2)
        compare(jq(section(report, "EVIDENCE RECORD JSON (FORMATTED)")), json)
    }

    function test_evidenceReport() {
        const linked = model.detail("evidence:1")
        verify(linked.detailAvailable, linked.detailError)
        const report = TimelineDetails.buildEvidenceDetails(linked)
        compare(headings(report), ["EVIDENCE IDENTITY", "EVIDENCE ARTIFACT", "INTEGRITY", "CHAIN OF CUSTODY",
                                   "DATABASE RECORD (FORMATTED)"])
        const row = JSON.parse(fixture.sqliteJson("database", "SELECT * FROM Evidence WHERE ID=1;"))[0]
        compare(field(report, "MD5"), row.MD5)
        compare(field(report, "SHA2_256"), row.SHA2_256)
        compare(field(report, "SHA3_256"), row.SHA3_256)
        compare(field(report, "URL"), row.URL)
        compare(field(report, "File path"), row.FilePath)
        compare(field(report, "Evidence row ID"), "1")
        compare(jq(section(report, "CHAIN OF CUSTODY")),
                jq(fixture.sqliteJson("database", "SELECT * FROM ChainOfCustody WHERE ID=1;"), ".[0]"))
        verify(!report.endsWith("\n"))

        const unlinked = TimelineDetails.buildEvidenceDetails(model.detail("evidence:2"))
        compare(section(unlinked, "CHAIN OF CUSTODY"), "<unavailable>\n")
        compare(field(unlinked, "MD5"), "<unavailable>")
    }

    function test_videoReport() {
        const starts = events("video").filter(function (event) {
            return event.subtype === "STARTED"
        })
        compare(starts.length, 1)
        const detail = model.detail(starts[0].stableId)
        verify(detail.detailAvailable, detail.detailError)
        const report = TimelineDetails.buildVideoDetails(detail)
        const lines = report.split("\n")
        compare(lines[0], "CHAIN OF CUSTODY")
        compare(lines[1], "================")
        const expected = jq(fixture.sqliteJson("database", "SELECT * FROM ChainOfCustody WHERE ID="
                                               + detail.cocEventId + ";"),
                            ".[0] | with_entries(select(.value != null and ((.value | type) != \"string\""
                            + " or (.value | test(\"^\\\\s*$\") | not))))")
        verify(expected.indexOf("Source_IP") < 0 && expected.indexOf("Event_Description") > 0, expected)
        compare(jq(lines.slice(2).join("\n")), expected)
    }

    function test_certificateReport() {
        const detail = detailOf("certificate")
        const row = TimelineDetails.certificateAdapter(detail)
        const report = CertificateDetails.buildDetails(row)
        const leaf = fixture.leafFingerprint()
        compare(leaf.length, 64)
        compare(field(report, "Leaf SHA-256"), leaf)
        const stored = fixture.sqliteJson("certificates", "SELECT record_json FROM timeline_records WHERE run_id='"
                                          + detail.runId + "' AND sequence=" + detail.sequence + ";")
        compare(jq(section(report, "EVIDENCE RECORD JSON (FORMATTED)")), jq(stored, ".[0].record_json | fromjson"))
    }

    // Marks written under a Lithuanian interface give both video rows and clips
    // at the ends of the 60 s recording; a description that no table or
    // catalogue holds gives no row.
    function test_recordingMarks() {
        const video = events("video")
        compare(video.length, 2)
        compare(video.map(function (event) {
            return event.subtype + " " + event.title.trim()
        }), ["STARTED " + lithuanianStarted, "ENDED " + lithuanianEnded])
        compare(fixture.recordingDurationMs(), 60000)
        const start = model.videoClip(video[0].stableId, 5000)
        verify(start.available, start.error)
        compare([start.clipStartMs, start.clipEndMs], [0, 5000])
        const end = model.videoClip(video[1].stableId, 5000)
        verify(end.available, end.error)
        compare([end.clipStartMs, end.clipEndMs], [55000, 60000])
        compare(model.detail("video:coc:4").detailAvailable, false)
    }

    function test_edgeCases_data() {
        const record = {cookie: {name: "n", value: "", sessionCookie: "false", persistent: 0,
                                 secureAttribute: false, partitionKey: {topLevelSite: "",
                                     siteDebugString: "https://debug.test"}}}
        return [
            {tag: "empty formattedRecordJson stops the lookup", build: "cookie",
             detail: {formattedRecordJson: "", formattedEvidenceJson: "stored", record: {a: 1}},
             last: "{\n  \"a\": 1\n}"},
            {tag: "stored text shown as stored", build: "generic",
             detail: {formattedEvidenceJson: "  {\"b\":2}"}, last: "  {\"b\":2}"},
            {tag: "no record", build: "generic", detail: {}, last: "<unavailable>"},
            {tag: "no previous cookie", build: "cookie", detail: {record: record},
             after: ["Previous value (full):", "<unavailable>", ""]},
            {tag: "empty current value", build: "cookie", detail: {record: record},
             after: ["Current value (full):", "<empty>"]},
            {tag: "boolean stored as text", build: "cookie", detail: {record: record},
             fields: {"Session cookie": "true", "Persistent": "false", "Secure attribute": "false",
                 "HttpOnly": "<unavailable>"}},
            {tag: "partition key from the debug string", build: "cookie", detail: {record: record},
             fields: {"Derived partition key": "https://debug.test", "Top-level site": "<empty>"}},
            {tag: "evidence with an empty custody object", build: "evidence", detail: {chainOfCustody: {}},
             after: ["CHAIN OF CUSTODY", "================", "<unavailable>", ""]},
            {tag: "evidence custody with null columns", build: "evidence",
             detail: {chainOfCustody: {ID: 4, URL: null}},
             after: ["CHAIN OF CUSTODY", "================", "{\n  \"ID\": 4,\n  \"URL\": null\n}", ""]},
            {tag: "evidence value from the record", build: "evidence",
             detail: {record: {MD5: "m", ID: 9}, md5: null}, fields: {"MD5": "m", "Evidence row ID": "9"}},
            {tag: "video custody all blank", build: "video",
             detail: {chainOfCustody: {ID: null, Event_Description: "  ", URL: ""}},
             text: "CHAIN OF CUSTODY\n================\n{}"},
            {tag: "video custody from the record", build: "video",
             detail: {chainOfCustody: false, record: {chainOfCustody: {ID: 2, URL: " "}}},
             text: "CHAIN OF CUSTODY\n================\n{\n  \"ID\": 2\n}"},
            {tag: "video without custody", build: "video", detail: {},
             text: "CHAIN OF CUSTODY\n================\n<unavailable>"},
            {tag: "video of no detail", build: "video", detail: undefined,
             text: "CHAIN OF CUSTODY\n================\n<unavailable>"},
            {tag: "generic of no detail", build: "generic", detail: null,
             fields: {"Stable ID": "<unavailable>", "Source": "<unavailable>", "Details": "<unavailable>"}},
            {tag: "heading of 32 characters", build: "cookie", detail: {},
             after: ["EVIDENCE RECORD JSON (FORMATTED)", "=".repeat(32), "<unavailable>"]},
            {tag: "cookie of markup", build: "cookie",
             detail: {record: {cookie: {name: "<img src=x>"}, details: "<b>seen</b>"}},
             after: ["Name (full):", "<img src=x>", "", "Current value (full):"]}
        ]
    }

    function test_edgeCases(data) {
        const builders = {
            cookie: TimelineDetails.buildCookieDetails,
            evidence: TimelineDetails.buildEvidenceDetails,
            video: TimelineDetails.buildVideoDetails,
            generic: TimelineDetails.buildGenericDetails
        }
        const report = builders[data.build](data.detail)
        verify(!report.endsWith("\n"))
        if (data.text !== undefined)
            compare(report, data.text)
        if (data.last !== undefined)
            verify(report.endsWith("\n" + data.last), report)
        if (data.after !== undefined)
            verify(("\n" + report + "\n").indexOf("\n" + data.after.join("\n") + "\n") >= 0, report)
        if (data.fields !== undefined) {
            for (const label in data.fields)
                compare(field(report, label), data.fields[label], label)
        }
    }

    function test_adapterRows_data() {
        const record = {sequence: 3, eventType: "OBSERVED", profileId: "split", observedAtUtc: "t", host: "h",
                        url: "https://h/", port: 443, leafSha256: "ab", connection: {tlsProtocol: "TLS 1.3",
                            certificateStatus: 0, certificateHasError: false}}
        return [
            {tag: "detail", detail: {sequence: 7, subtype: "CHANGED", profile: "main", timestampUtc: "u",
                     domainOrHost: "d", record: record},
             row: [7, "CHANGED", "main", "u", "https://h/", "d", 443, "TLS 1.3", "ab", 0, false]},
            {tag: "no detail", detail: undefined,
             row: [undefined, undefined, undefined, undefined, undefined, undefined, undefined, undefined,
                   undefined, undefined, undefined]}
        ]
    }

    function test_adapterRows(data) {
        const row = TimelineDetails.certificateAdapter(data.detail)
        compare(Object.keys(row), ["sequence", "eventType", "profileId", "observedAtUtc", "url", "host", "port",
                                   "tlsProtocol", "leafSubject", "leafIssuer", "leafSha256", "validFromUtc",
                                   "validToUtc", "certificateStatus", "certificateHasError", "evidenceRecordJson"])
        compare([row.sequence, row.eventType, row.profileId, row.observedAtUtc, row.url, row.host, row.port,
                 row.tlsProtocol, row.leafSha256, row.certificateStatus, row.certificateHasError], data.row)
        const report = CertificateDetails.buildDetails(row)
        verify(report.startsWith("OBSERVATION IDENTITY\n===================="))
        verify(!report.endsWith("\n"))
    }
}
