import QtQuick
import QtTest
import "qrc:/AcquisitionTimelineDetails.js" as TimelineDetails
import "qrc:/TlsCertificateDetails.js" as CertificateDetails

// The certificate, evidence and timeline records as the review shows them in
// Arabic and German: headings and labels translated, each stored value in a
// left-to-right isolate; the copy is the English text without marks, whatever
// the language, but for the placeholders of missing and empty values, which are
// translated in both, as in the cookie record. A count of records takes the
// plural form of its number.
TestCase {
    name: "RecordLanguages"

    readonly property string lri: "\u2066"
    readonly property string pdi: "\u2069"

    function certificate(shown) {
        return CertificateDetails.buildDetails({
                                                   "sequence": 7,
                                                   "eventType": "FIRST_OBSERVED",
                                                   "observedAtUtc": "2026-12-30T10:00:00.000Z",
                                                   "url": "https://127.0.0.1:8443/",
                                                   "host": "127.0.0.1",
                                                   "port": 8443,
                                                   "evidenceRecordJson": {
                                                       "runId": "run-1",
                                                       "connection": {
                                                           "tlsProtocol": "TLS 1.3"
                                                       },
                                                       "verifiedChain": [{
                                                               "sha256": "ab12",
                                                               "subjectAttributes": {
                                                                   "CN": "127.0.0.1"
                                                               }
                                                           }]
                                                   }
                                               }, shown)
    }

    function evidence(shown) {
        return TimelineDetails.buildEvidenceDetails({
                                                        "stableId": "evidence:1",
                                                        "subtype": "Screenshot",
                                                        "timestampUtc": "2026-12-30T10:00:01.000Z",
                                                        "filePath": "/Evidences/E-1/Screenshot-A4.png",
                                                        "md5": "Lw==",
                                                        "record": {}
                                                    }, shown)
    }

    function generic(shown) {
        return TimelineDetails.buildGenericDetails({
                                                       "stableId": "mark:2",
                                                       "source": "mark",
                                                       "timestampUtc": "2026-12-30T10:00:02.000Z",
                                                       "title": "%D8%B9%D8%B1%D8%A8%D9%8A",
                                                       "record": {
                                                           "a": 1
                                                       }
                                                   }, shown)
    }

    function video(shown) {
        return TimelineDetails.buildVideoDetails({
                                                     "chainOfCustody": {
                                                         "Event_ID": "20261230-100003"
                                                     }
                                                 }, shown)
    }

    // Each record with a heading and a "Label: value" line it must have.
    function records() {
        return [{
                    "tag": "certificate",
                    "build": certificate,
                    "heading": "OBSERVATION IDENTITY",
                    "lines": [["Observed UTC", "2026-12-30T10:00:00.000Z"], ["Port", "8443"],
                        ["Host", "127.0.0.1"]],
                    "stored": [["Event type", "FIRST_OBSERVED", "TlsCertificateTimeline", "FIRST OBSERVED"]],
                    "words": ["CERTIFICATE FINGERPRINTS", "VERIFIED CERTIFICATE CHAIN"]
                }, {
                    "tag": "evidence",
                    "build": evidence,
                    "heading": "EVIDENCE IDENTITY",
                    "lines": [["File path", "/Evidences/E-1/Screenshot-A4.png"]],
                    "stored": [["Evidence type", "Screenshot", "EvidenceType", "Screenshot"]],
                    "words": ["INTEGRITY", "DATABASE RECORD (FORMATTED)"]
                }, {
                    "tag": "timeline event",
                    "build": generic,
                    "heading": "TIMELINE EVENT",
                    "lines": [["Title", "%D8%B9%D8%B1%D8%A8%D9%8A"], ["Observed UTC", "2026-12-30T10:00:02.000Z"]],
                    "stored": [],
                    "words": ["SOURCE RECORD"]
                }, {
                    "tag": "video",
                    "build": video,
                    "heading": "CHAIN OF CUSTODY",
                    "lines": [],
                    "stored": [],
                    "words": []
                }]
    }

    function test_records_data() {
        const rows = []
        const languages = ["ar", "de"]
        for (let l = 0; l < languages.length; ++l) {
            const all = records()
            for (let i = 0; i < all.length; ++i) {
                all[i].language = languages[l]
                all[i].tag = languages[l] + " " + all[i].tag
                rows.push(all[i])
            }
        }
        return rows
    }

    function test_records(data) {
        verify(catalogue.use("en"))
        const english = data.build(true)
        verify(catalogue.use(data.language))
        const shown = data.build(true)
        const translatedCopy = data.build(false)
        const unavailable = CertificateDetails.unavailableText()
        const empty = CertificateDetails.emptyText()
        verify(catalogue.use("en"))
        verify(unavailable !== "<unavailable>")
        const copy = translatedCopy.split(unavailable).join("<unavailable>").split(empty).join("<empty>")

        // The copy is the English text, unchanged by the language, without marks.
        compare(copy, data.build(false))
        compare(copy, english.split(lri).join("").split(pdi).join(""))
        verify(copy.indexOf(lri) < 0 && copy.indexOf(pdi) < 0)
        verify(copy.startsWith(data.heading + "\n"), copy)

        verify(catalogue.use(data.language))
        const heading = qsTranslate("RecordDetails", data.heading)
        const words = data.words.map(word => qsTranslate("RecordDetails", word))
        const labels = data.lines.map(line => qsTranslate("RecordDetails", line[0]))
        // A stored word reads in the language, as a word of the window, not in an isolate.
        const stored = data.stored.map(word => qsTranslate("RecordDetails", word[0]) + ": "
                                       + qsTranslate(word[2], word[3]))
        verify(catalogue.use("en"))
        for (let k = 0; k < stored.length; ++k)
            verify(shown.split("\n").indexOf(stored[k]) >= 0, stored[k] + "\n" + shown)
        verify(heading !== data.heading, heading)
        verify(shown.startsWith(heading + "\n" + "=".repeat(heading.length) + "\n"), shown)
        for (let w = 0; w < words.length; ++w) {
            verify(words[w] !== data.words[w], words[w])
            verify(shown.indexOf(words[w] + "\n") >= 0, words[w])
        }
        for (let i = 0; i < data.lines.length; ++i) {
            const line = labels[i] + ": " + lri + data.lines[i][1] + pdi
            verify(shown.split("\n").indexOf(line) >= 0, line + "\n" + shown)
        }
        // A heading or a label never stands in an isolate; the placeholders are
        // no values either.
        verify(shown.indexOf(lri + heading) < 0)
        verify(shown.indexOf(lri + "<") < 0, shown)
    }

    // The timeline reviews' caption counts records with the form of the total.
    function test_recordCounts_data() {
        return [{
                    "tag": "Arabic one",
                    "language": "ar",
                    "total": 1,
                    "word": "سجل"
                }, {
                    "tag": "Arabic two",
                    "language": "ar",
                    "total": 2,
                    "word": "سجلين"
                }, {
                    "tag": "Arabic four",
                    "language": "ar",
                    "total": 4,
                    "word": "سجلات"
                }, {
                    "tag": "Arabic eleven",
                    "language": "ar",
                    "total": 11,
                    "word": "سجلًا"
                }, {
                    "tag": "German one",
                    "language": "de",
                    "total": 1,
                    "word": "Datensatz"
                }, {
                    "tag": "German four",
                    "language": "de",
                    "total": 4,
                    "word": "Datensätzen"
                }]
    }

    function test_recordCounts(data) {
        verify(catalogue.use(data.language))
        const counts = ["CookieReview", "TlsCertificateReview"].map(context => qsTranslate(context,
                                                                                           "%1 of %n records loaded",
                                                                                           "", data.total).arg(
                                                                                 data.total))
        verify(catalogue.use("en"))
        for (const caption of counts) {
            const words = caption.split(" ")
            verify(words.indexOf(String(data.total)) >= 0, caption)
            verify(words.indexOf(data.word) >= 0, caption)
        }
    }
}
