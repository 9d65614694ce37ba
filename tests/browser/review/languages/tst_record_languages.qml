import QtQuick
import QtTest
import Quorvex.Display 1.0
import "qrc:/AcquisitionTimelineDetails.js" as TimelineDetails
import "qrc:/TlsCertificateDetails.js" as CertificateDetails
import "qrc:/CookieDetailText.js" as CookieDetailText

// The certificate, cookie, evidence and timeline records as the review and the
// live panels show them: headings, labels, placeholders, flags and the stored
// words of the program (event and record types, profiles, causes, the
// recorder's explanations) in the window's language, each stored value in a
// left-to-right isolate; the copy is the same text in the same language
// without the marks, its stored words as stored (as in English). A count of
// records takes the plural form of its number.
TestCase {
    name: "RecordLanguages"

    readonly property string lri: "\u2066"
    readonly property string fsi: "\u2068"
    readonly property string pdi: "\u2069"
    readonly property var languages: ["ar", "de", "es", "fr", "hi", "it", "lt", "pt", "ro", "zh"]

    function withoutMarks(text) {
        return text.split(lri).join("").split(fsi).join("").split(pdi).join("")
    }

    function certificate(shown) {
        return CertificateDetails.buildDetails({
                                                   "sequence": 7,
                                                   "eventType": "FIRST_OBSERVED",
                                                   "profileId": "main",
                                                   "observedAtUtc": "2026-12-30T10:00:00.000Z",
                                                   "url": "https://127.0.0.1:8443/",
                                                   "host": "127.0.0.1",
                                                   "port": 8443,
                                                   "certificateHasError": false,
                                                   "evidenceRecordJson": {
                                                       "recordType": "TLS_CERTIFICATE_OBSERVATION",
                                                       "runId": "run-1",
                                                       "terminalStatus": "SUCCEEDED",
                                                       "connection": {
                                                           "tlsProtocol": "TLS 1.3",
                                                           "aead": true,
                                                           "tls13": true
                                                       },
                                                       "verifiedChain": [{
                                                               "sha256": "ab12",
                                                               "isSelfSigned": true,
                                                               "publicKey": {
                                                                   "algorithm": "EC",
                                                                   "type": "PUBLIC"
                                                               },
                                                               "subjectAttributes": {
                                                                   "CN": "127.0.0.1"
                                                               }
                                                           }]
                                                   }
                                               }, shown)
    }

    // The cookie record of the review's timeline.
    function cookie(shown) {
        return TimelineDetails.buildCookieDetails({
                                                      "stableId": "cookie:run:3",
                                                      "runId": "run",
                                                      "sequence": 3,
                                                      "subtype": "ADDED",
                                                      "profile": "main",
                                                      "timestampUtc": "2026-12-30T10:00:03.000Z",
                                                      "record": {
                                                          "chromiumChangeCause": "OVERWRITE+INSERTED",
                                                          "derivation": "exact-chromium-change-cause",
                                                          "sourceSignalLayer": "QWebEngineCookieStore-canonical-api",
                                                          "details": "The cookie signals reported the INSERTED cause for a new cookie identity.",
                                                          "cookie": {
                                                              "name": "a",
                                                              "value": "1",
                                                              "domain": "example.test",
                                                              "metadataFidelity": "chromium-canonical-cookie",
                                                              "sessionCookie": true,
                                                              "persistent": false,
                                                              "sameSite": "LAX",
                                                              "priority": "MEDIUM",
                                                              "sourceScheme": "SECURE",
                                                              "sourceType": "SCRIPT",
                                                              "sourcePort": 443,
                                                              "unavailableFields": ["sourceType", "sourcePort"]
                                                          }
                                                      }
                                                  }, shown)
    }

    // The cookie record of the live panel and the review's cookie tab.
    function liveCookie(shown) {
        const view = {
            "completeText": function (value) {
                return value === undefined || value === null ? CertificateDetails.unavailableText()
                                                             : String(value) === "" ? CertificateDetails.emptyText()
                                                                                    : String(value)
            },
            "booleanText": function (value) {
                return CertificateDetails.booleanText(value)
            }
        }
        return CookieDetailText.build({
                                          "sequence": 4,
                                          "eventType": "REMOVED",
                                          "profileId": "split",
                                          "observedAtUtc": "2026-12-30T10:00:04.000Z",
                                          "changeCause": "EXPLICIT",
                                          "metadataFidelity": "reduced-qt-qnetworkcookie",
                                          "name": "a",
                                          "value": "",
                                          "domain": "example.test",
                                          "sessionCookie": false,
                                          "persistent": true,
                                          "httpOnly": true,
                                          "sameSite": "STRICT",
                                          "priority": "HIGH",
                                          "sourceScheme": "NON_SECURE",
                                          "sourceType": "OTHER",
                                          "derivation": "best-effort-qt-cookie-signals",
                                          "sourceSignalLayer": "QWebEngineCookieStore-public-api",
                                          "details": "The cookie signals reported a cookie removal classified as EXPLICIT.",
                                          "evidenceRecordJson": "{\"eventType\": \"REMOVED\"}"
                                      }, view, shown)
    }

    function evidence(shown) {
        return TimelineDetails.buildEvidenceDetails({
                                                        "stableId": "evidence:1",
                                                        "subtype": "Screenshot",
                                                        "timestampUtc": "2026-12-30T10:00:01.000Z",
                                                        "filePath": "/Evidences/E-1/Screenshot-A4.png",
                                                        "description": "ScreenShot taken (PNG)",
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

    // Each record with a heading and a "Label: value" line it must have; a
    // stored moment reads in the form of every shown moment, its zone once.
    function records() {
        return [{
                    "tag": "certificate",
                    "build": certificate,
                    "heading": "OBSERVATION IDENTITY",
                    "lines": [["Observed", "2026-12-30 10:00:00.000 UTC"], ["Port", "8443"],
                        ["Host", "127.0.0.1"]],
                    "stored": [["Event type", "FIRST_OBSERVED", "TlsCertificateTimeline", "FIRST OBSERVED"]],
                    "words": ["CERTIFICATE FINGERPRINTS", "VERIFIED CERTIFICATE CHAIN"],
                    "sentences": [],
                    "missing": []
                }, {
                    "tag": "cookie",
                    "build": cookie,
                    // The timeline's cookie record is the live panel's text.
                    "context": "CookieDetailText",
                    "heading": "EVENT IDENTITY",
                    "lines": [["Observed", "2026-12-30 10:00:03.000 UTC"], ["Domain", "example.test"]],
                    "stored": [["Event type", "ADDED", "CookieTimeline", "ADDED"]],
                    "words": ["COOKIE ATTRIBUTES", "RECORDER DETAILS"],
                    "sentences": [],
                    // Fields the record names unavailable, whatever it stores for them.
                    "missing": ["Source type", "Source port"]
                }, {
                    "tag": "evidence",
                    "build": evidence,
                    "heading": "EVIDENCE IDENTITY",
                    "lines": [["File path", "/Evidences/E-1/Screenshot-A4.png"]],
                    "stored": [["Evidence type", "Screenshot", "EvidenceType", "Screenshot"]],
                    "words": ["INTEGRITY", "DATABASE RECORD (FORMATTED)"],
                    // The stored description as the chain of custody shows it.
                    "sentences": [["Description", "CustodyEvent", "ScreenShot taken (PNG)"]],
                    "missing": []
                }, {
                    "tag": "timeline event",
                    "build": generic,
                    "heading": "TIMELINE EVENT",
                    "lines": [["Title", "%D8%B9%D8%B1%D8%A8%D9%8A"], ["Observed", "2026-12-30 10:00:02.000 UTC"]],
                    "stored": [],
                    "words": ["SOURCE RECORD"],
                    "sentences": [],
                    "missing": []
                }, {
                    "tag": "video",
                    "build": video,
                    "heading": "CHAIN OF CUSTODY",
                    "lines": [],
                    "stored": [],
                    "words": [],
                    "sentences": [],
                    "missing": []
                }]
    }

    function test_records_data() {
        const rows = []
        for (const language of ["ar", "de"]) {
            const all = records()
            for (let i = 0; i < all.length; ++i) {
                all[i].language = language
                all[i].tag = language + " " + all[i].tag
                rows.push(all[i])
            }
        }
        return rows
    }

    function test_records(data) {
        verify(catalogue.use(data.language))
        const shown = data.build(true)
        const copy = data.build(false)
        const context = data.context || "RecordDetails"
        const heading = qsTranslate(context, data.heading)
        const words = data.words.map(word => qsTranslate(context, word))
        const labels = data.lines.map(line => qsTranslate(context, line[0]))
        // A stored word reads in the language, as a word of the window, not in an isolate.
        const stored = data.stored.map(word => qsTranslate(context, word[0]) + ": " + qsTranslate(word[2], word[3]))
        const unavailable = CertificateDetails.unavailableText()
        const missing = data.missing.map(line => qsTranslate(context, line) + ": " + unavailable)
        const sentences = data.sentences.map(sentence => [qsTranslate(context, sentence[0]) + ":",
                                                          qsTranslate(sentence[1], sentence[2])])
        const copiedStored = data.stored.map(word => qsTranslate(context, word[0]) + ": " + word[1])
        verify(catalogue.use("en"))
        verify(unavailable !== "<unavailable>")

        // The copy is the shown text without its marks, in the window's
        // language, but for its stored words, which it holds as stored.
        const shownLines = withoutMarks(shown).split("\n")
        const copyLines = copy.split("\n")
        compare(copyLines.length, shownLines.length)
        for (let i = 0; i < copyLines.length; ++i) {
            if (copyLines[i] === shownLines[i])
                continue
            const label = shownLines[i].substring(0, shownLines[i].indexOf(": ") + 2)
            verify(label !== "" && copyLines[i].startsWith(label), shownLines[i] + "\n" + copyLines[i])
            verify(storedValues.indexOf(copyLines[i].substring(label.length)) >= 0, copyLines[i])
        }
        for (const line of copiedStored)
            verify(copyLines.indexOf(line) >= 0, line + "\n" + copy)
        verify(copy.indexOf(lri) < 0 && copy.indexOf(fsi) < 0 && copy.indexOf(pdi) < 0, copy)
        verify(copy.indexOf("<unavailable>") < 0, copy)
        for (let k = 0; k < stored.length; ++k)
            verify(shown.split("\n").indexOf(stored[k]) >= 0, stored[k] + "\n" + shown)
        for (const text of [shown, copy]) {
            verify(text.startsWith(heading + "\n" + "=".repeat(heading.length) + "\n"), text)
            for (const line of missing)
                verify(text.split("\n").indexOf(line) >= 0, line + "\n" + text)
            for (const sentence of sentences) {
                const lines = text.split("\n")
                const at = lines.indexOf(sentence[0])
                verify(at >= 0 && sentence[1] !== data.sentences[0][2], sentence[0] + "\n" + text)
                compare(withoutMarks(lines[at + 1]), sentence[1])
            }
        }
        verify(heading !== data.heading, heading)
        for (let w = 0; w < words.length; ++w) {
            verify(words[w] !== data.words[w], words[w])
            verify(shown.indexOf(words[w] + "\n") >= 0, words[w])
        }
        for (let i = 0; i < data.lines.length; ++i) {
            const line = labels[i] + ": " + lri + data.lines[i][1] + pdi
            verify(shown.split("\n").indexOf(line) >= 0, line + "\n" + shown)
            verify(copy.split("\n").indexOf(labels[i] + ": " + data.lines[i][1]) >= 0, line + "\n" + copy)
            // A moment names its zone once: its label names none.
            if (data.lines[i][1].endsWith(" UTC"))
                compare(line.split("UTC").length, 2, line)
        }
        // A heading or a label never stands in an isolate; the placeholders are
        // no values either.
        verify(shown.indexOf(lri + heading) < 0)
        verify(shown.indexOf(lri + "<") < 0, shown)
    }

    // The English words and sentences that the records store, each with where
    // the window's language has its own for it: no record shows one in
    // English above its stored JSON where the language writes it otherwise.
    readonly property var storedWords: [["CookieTimeline", "ADDED"], ["CookieTimeline", "REMOVED"],
        ["CookieTimeline", "MAIN"], ["CookieTimeline", "SPLIT"], ["TlsCertificateTimeline", "FIRST OBSERVED"],
        ["TlsCertificateTimeline", "SUCCEEDED"], ["RecordWords", "LAX"], ["RecordWords", "STRICT"],
        ["RecordWords", "MEDIUM"], ["RecordWords", "HIGH"], ["RecordWords", "SECURE"], ["RecordWords", "NON-SECURE"],
        ["RecordWords", "SCRIPT"], ["RecordWords", "OTHER"], ["TlsCertificateDetails", "<unavailable>"],
        ["TlsCertificateDetails", "<empty>"], ["", "TLS_CERTIFICATE_OBSERVATION"], ["", "PUBLIC"], ["", "INSERTED"],
        ["", "OVERWRITE"], ["", "EXPLICIT"], ["", "true"], ["", "false"], ["", "chromium-canonical-cookie"],
        ["", "reduced-qt-qnetworkcookie"], ["", "exact-chromium-change-cause"], ["", "best-effort-qt-cookie-signals"],
        ["", "QWebEngineCookieStore-canonical-api"], ["", "QWebEngineCookieStore-public-api"],
        ["", "The cookie signals reported the INSERTED cause for a new cookie identity."],
        ["", "The cookie signals reported a cookie removal classified as %1."]]
    // Stored words never shown as stored, in any language.
    readonly property var rawWords: ["FIRST_OBSERVED", "NON_SECURE"]
    // The stored words of the records above, as their copies hold them.
    readonly property var storedValues: ["FIRST_OBSERVED", "SUCCEEDED", "main", "split", "ADDED", "REMOVED",
        "OVERWRITE+INSERTED", "EXPLICIT", "chromium-canonical-cookie", "reduced-qt-qnetworkcookie", "LAX", "STRICT",
        "MEDIUM", "HIGH", "SECURE", "NON_SECURE", "SCRIPT", "OTHER", "TLS_CERTIFICATE_OBSERVATION", "PUBLIC", "EC",
        "Screenshot"]

    // Whether the word stands in the text with no letter, "_" or "-" joined to it.
    function containsWord(text, word) {
        const joined = function (character) {
            return character !== undefined && (character === "_" || character === "-"
                                               || character.toLowerCase() !== character.toUpperCase())
        }
        for (let at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
            if (!joined(text[at - 1]) && !joined(text[at + word.length]))
                return true
        }
        return false
    }

    // What each record's copy holds of its stored words: [context, label, word].
    readonly property var certificateCopied: [["RecordDetails", "Event type", "FIRST_OBSERVED"],
        ["RecordDetails", "Profile", "main"]]
    readonly property var cookieCopied: [["CookieDetailText", "Profile", "main"],
        ["CookieDetailText", "SameSite", "LAX"], ["CookieDetailText", "Priority", "MEDIUM"]]
    readonly property var liveCookieCopied: [["CookieDetailText", "Profile", "split"],
        ["CookieDetailText", "SameSite", "STRICT"], ["CookieDetailText", "Source scheme", "NON_SECURE"]]

    function test_recordWordsInEveryLanguage_data() {
        const rows = []
        for (const language of languages) {
            rows.push({"tag": language + " certificate", "language": language, "build": certificate,
                          "copied": certificateCopied})
            rows.push({"tag": language + " cookie", "language": language, "build": cookie, "copied": cookieCopied})
            rows.push({"tag": language + " live cookie", "language": language, "build": liveCookie,
                          "copied": liveCookieCopied})
        }
        return rows
    }

    // On the screen a stored word reads in the window's language; the copy
    // holds it as stored, as the English copy does.
    function test_recordWordsInEveryLanguage(data) {
        verify(catalogue.use(data.language))
        const texts = [data.build(true)]
        const copyLines = data.build(false).split("\n")
        const copied = data.copied.map(word => (word[0] === "" ? word[1] : qsTranslate(word[0], word[1])) + ": "
                                       + word[2])
        const headings = [qsTranslate("RecordDetails", "EVIDENCE RECORD JSON (FORMATTED)"),
                          qsTranslate("CookieDetailText", "EVIDENCE RECORD JSON (FORMATTED)")]
        // A word whose translation is the English word itself (a loanword) may stand.
        const english = []
        for (const word of storedWords) {
            const source = word[1].split("%1")[0]
            const translated = word[0] === "" ? DisplayValues.recordText(word[1]) : qsTranslate(word[0], word[1])
            if (translated.indexOf(source) < 0)
                english.push(source)
        }
        verify(catalogue.use("en"))
        verify(english.length > storedWords.length / 2, english)
        for (const line of copied)
            verify(copyLines.indexOf(line) >= 0, line + "\n" + copyLines.join("\n"))
        for (const text of texts) {
            const ends = headings.map(heading => text.indexOf("\n" + heading + "\n")).filter(at => at > 0)
            verify(ends.length > 0, text)
            const shown = text.substring(0, ends[0])
            for (const word of english.concat(rawWords))
                verify(!containsWord(shown, word), word + " in\n" + shown)
        }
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
