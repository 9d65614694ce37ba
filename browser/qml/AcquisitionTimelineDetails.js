.pragma library
.import "TlsCertificateDetails.js" as CertificateDetails
.import "CookieDetailText.js" as CookieDetailText
.import "TextDirection.js" as TextDirection
.import "RecordWords.js" as RecordWords
.import Quorvex.Display 1.0 as Display

// The plain-text report of one event of the acquisition timeline, built from the
// detail map that the timeline model gives for it: one builder per source, for
// a cookie event the record of the live cookie panel and the COOKIES tab
// (CookieDetailText), and for a TLS certificate event an adapter to the
// observation report of TlsCertificateDetails. Stateless; every value missing
// from the detail reads "<unavailable>" in the interface's language. The
// report is in that language: its labels (English, marked in the
// "RecordDetails" context), placeholders, flags and stored words (event types,
// profiles, cookie attributes and causes, evidence types, the recorder's
// explanations, an evidence's stored description as the chain of custody
// shows it); its values as stored, its moments in the form of every shown
// moment. Built for the screen (`shown`) each value stands in its own
// direction; for the copy the text has no marks.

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
        return CertificateDetails.unavailableText()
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

function addHeading(lines, title, shown) {
    CertificateDetails.addHeading(lines, title, "=", shown)
}

function addField(lines, label, value, shown) {
    CertificateDetails.addField(lines, label, value, shown)
}

function addBlock(lines, label, value, shown) {
    CertificateDetails.addBlock(lines, label, value, shown)
    lines.push("")
}

// A stored sentence of the program's (the recorder's, an evidence's
// description): in the interface's language, or in its own direction where the
// language has none for it.
function addSentence(lines, label, value, shown) {
    if (value === undefined || value === null || String(value) === "" || isObject(value)) {
        addBlock(lines, label, isObject(value) ? stringify(value) : value, shown)
        return
    }
    const text = RecordWords.stored(value)
    lines.push(CertificateDetails.label(label) + ":")
    lines.push(text !== String(value) ? (shown === true ? text : TextDirection.withoutIsolates(text))
                                      : (shown === true ? TextDirection.isolated(text) : text))
    lines.push("")
}

// A text of its own line: a missing one as the placeholder, a stored one
// isolated on the screen.
function textLine(value, shown) {
    if (value === undefined || value === null || value === CertificateDetails.unavailableText())
        return CertificateDetails.unavailableText()
    return shown === true ? TextDirection.isolated(value) : value
}

// The lines as one text. The model's formatted records end with a line feed;
// a report of this file's own never does.
function reportText(lines) {
    return lines.join("\n").replace(/[\r\n]+$/, "")
}

function member(object, key) {
    return isObject(object) ? object[key] : undefined
}

function objectOrEmpty(value) {
    return CertificateDetails.objectOrEmpty(value)
}

// A stored evidence type in the interface's language.
function evidenceType(value) {
    return Display.DisplayValues.evidenceType(String(value))
}

// Adds the rows of a report in order: ["heading", title], ["field", label,
// value], ["moment", label, value] (a stored moment, in the form of every
// shown moment), ["present", label, value] (a field only where there is a
// value), ["word", label, value, translate] (a stored word, translated),
// ["sentence", label, value] (a block of a stored sentence of the program's,
// translated), ["text", line] and [""] for an empty line.
function addRows(lines, rows, shown) {
    for (let i = 0; i < rows.length; ++i) {
        const row = rows[i]
        switch (row[0]) {
        case "heading":
            addHeading(lines, row[1], shown)
            break
        case "field":
            addField(lines, row[1], row[2], shown)
            break
        case "moment":
            CertificateDetails.addMoment(lines, row[1], row[2], shown)
            break
        case "present":
            if (row[2] !== undefined && row[2] !== null && String(row[2]) !== "")
                addField(lines, row[1], row[2], shown)
            break
        case "word":
            CertificateDetails.addWord(lines, row[1], row[2], shown, row[3])
            break
        case "sentence":
            addSentence(lines, row[1], row[2], shown)
            break
        case "text":
            lines.push(textLine(row[1], shown))
            break
        default:
            lines.push("")
        }
    }
}

// The texts of missing and empty values and of flags, for the cookie record.
const cookieRecordView = {
    "completeText": completeText,
    "booleanText": booleanText
}

// The cookie event's record as the live cookie panel and the review's COOKIES
// tab give it, line by line and to its end (CookieDetailText.build).
function buildCookieDetails(detail, shown) {
    const d = objectOrEmpty(detail)
    const record = objectOrEmpty(d.record)
    const stored = first(detail, ["formattedRecordJson", "formattedEvidenceJson", "evidenceRecordJson"], "")
    const json = stored !== "" || isObject(d.record) ? formattedRecord(detail) : undefined
    return CookieDetailText.build(CookieDetailText.sealedValues({
                                                                    "sequence": d.sequence,
                                                                    "eventType": d.subtype,
                                                                    "profileId": d.profile,
                                                                    "observedAtUtc": d.timestampUtc,
                                                                    "changeCause": first(record, ["chromiumChangeCause",
                                                                                                  "changeCause"])
                                                                }, record, json), cookieRecordView, shown === true)
}

function buildEvidenceDetails(detail, shown) {
    const hasDetail = isObject(detail)
    const record = objectOrEmpty(hasDetail ? detail.record : undefined)
    const custody = objectOrEmpty(hasDetail ? detail.chainOfCustody : undefined)
    const lookup = function (detailKeys, recordKeys) {
        return first(detail, detailKeys, first(record, recordKeys))
    }
    const lines = []
    addRows(lines, [
        ["heading", QT_TRANSLATE_NOOP("RecordDetails", "EVIDENCE IDENTITY")],
        ["field", QT_TRANSLATE_NOOP("RecordDetails", "Stable ID"), member(detail, "stableId")],
        ["field", QT_TRANSLATE_NOOP("RecordDetails", "Evidence row ID"), lookup(["evidenceRowId"], ["id", "ID"])],
        ["field", QT_TRANSLATE_NOOP("RecordDetails", "Evidence ID"), lookup(["evidenceId"], ["evidenceId", "Evidence_ID"])],
        ["field", QT_TRANSLATE_NOOP("RecordDetails", "Chain-of-custody event ID"), lookup(["cocEventId"], ["eventId", "Event_ID"])],
        ["word", QT_TRANSLATE_NOOP("RecordDetails", "Evidence type"), hasDetail ? detail.subtype : first(record, ["type", "Type"]),
         evidenceType],
        ["moment", QT_TRANSLATE_NOOP("RecordDetails", "Observed"), member(detail, "timestampUtc")],
        ["word", QT_TRANSLATE_NOOP("RecordDetails", "Parent type"), lookup(["parentType"], ["parentType", "ParentType"]),
         evidenceType],
        [""],
        ["heading", QT_TRANSLATE_NOOP("RecordDetails", "EVIDENCE ARTIFACT")],
        ["sentence", QT_TRANSLATE_NOOP("RecordDetails", "Description"), lookup(["description"], ["description", "Description"])],
        ["field", QT_TRANSLATE_NOOP("RecordDetails", "File name"), lookup(["fileName"], ["fileName", "FileName"])],
        ["present", QT_TRANSLATE_NOOP("RecordDetails", "Original file name"), member(detail, "originalName")],
        ["field", QT_TRANSLATE_NOOP("RecordDetails", "File path"), lookup(["filePath"], ["filePath", "FilePath"])],
        ["field", "URL", lookup(["url"], ["url", "URL"])],
        ["field", QT_TRANSLATE_NOOP("RecordDetails", "URL 2"), lookup(["url2"], ["url2", "URL2"])],
        ["field", QT_TRANSLATE_NOOP("RecordDetails", "Page title"), lookup(["pageTitle"], ["pageTitle", "PageTitle"])],
        ["field", QT_TRANSLATE_NOOP("RecordDetails", "Page title 2"), lookup(["pageTitle2"], ["pageTitle2", "PageTitle2"])],
        ["field", QT_TRANSLATE_NOOP("RecordDetails", "User agent"), lookup(["ua"], ["ua", "UA"])],
        ["field", QT_TRANSLATE_NOOP("RecordDetails", "User agent 2"), lookup(["ua2"], ["ua2", "UA2"])],
        [""],
        ["heading", QT_TRANSLATE_NOOP("RecordDetails", "INTEGRITY")],
        ["field", "MD5", lookup(["md5"], ["md5", "MD5"])],
        ["field", "SHA2_256", lookup(["sha2_256", "sha2_256Hash"], ["sha2256", "sha2_256", "SHA2_256"])],
        ["field", "SHA3_256", lookup(["sha3_256", "sha3_256Hash"], ["sha3256", "sha3_256", "SHA3_256"])],
        [""],
        ["heading", QT_TRANSLATE_NOOP("RecordDetails", "CHAIN OF CUSTODY")],
        ["text", Object.keys(custody).length === 0 ? undefined : stringify(custody)],
        [""],
        ["heading", QT_TRANSLATE_NOOP("RecordDetails", "DATABASE RECORD (FORMATTED)")],
        ["text", formattedRecord(detail)]
    ], shown)
    return reportText(lines)
}

// The chain-of-custody row of a recording boundary without its empty columns.
function buildVideoDetails(detail, shownForm) {
    const d = objectOrEmpty(detail)
    const record = objectOrEmpty(d.record)
    const custody = d.chainOfCustody ? d.chainOfCustody : (record.chainOfCustody ? record.chainOfCustody : {})
    const keys = isObject(custody) ? Object.keys(custody) : []
    const kept = {}
    for (let i = 0; i < keys.length; ++i) {
        const value = custody[keys[i]]
        if (value === undefined || value === null || (typeof value === "string" && value.trim() === ""))
            continue
        kept[keys[i]] = value
    }
    const lines = []
    addHeading(lines, QT_TRANSLATE_NOOP("RecordDetails", "CHAIN OF CUSTODY"), shownForm)
    lines.push(textLine(keys.length === 0 ? undefined : stringify(kept), shownForm))
    return reportText(lines)
}

function buildGenericDetails(detail, shown) {
    const d = objectOrEmpty(detail)
    const lines = []
    addRows(lines, [
        ["heading", QT_TRANSLATE_NOOP("RecordDetails", "TIMELINE EVENT")],
        ["field", QT_TRANSLATE_NOOP("RecordDetails", "Stable ID"), d.stableId],
        ["field", QT_TRANSLATE_NOOP("RecordDetails", "Source"), d.source],
        ["field", QT_TRANSLATE_NOOP("RecordDetails", "Type"), d.subtype],
        ["moment", QT_TRANSLATE_NOOP("RecordDetails", "Observed"), d.timestampUtc],
        ["field", QT_TRANSLATE_NOOP("RecordDetails", "Title"), d.title],
        ["field", QT_TRANSLATE_NOOP("RecordDetails", "Details"), d.secondary],
        [""],
        ["heading", QT_TRANSLATE_NOOP("RecordDetails", "SOURCE RECORD")],
        ["text", formattedRecord(detail)]
    ], shown)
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
