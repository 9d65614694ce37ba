.pragma library
.import Quorvex.Display 1.0 as Display

// The stored words of the cookie and TLS certificate records (event types,
// browser sides, load states, cookie attributes, flags, change causes, record
// types and the recorder's explanations) in the interface's language, for the
// live panels and the review alike, on the screen and in the copy. A word
// these tables do not know is shown as stored; the records and the copies of
// their values keep their stored English.

function textOf(value) {
    return value === undefined || value === null ? "" : String(value)
}

function sameWord(first, second) {
    return textOf(first).toUpperCase().replace(/[_ -]/g, "") === textOf(second).toUpperCase().replace(/[_ -]/g, "")
}

// A stored word as a record shows it: in the interface's language through
// `translate`, or as stored where the language writes it the same (English),
// so that the record reads as its copy does.
function recordWord(value, translate) {
    const shown = translate(value)
    return sameWord(shown, value) ? textOf(value) : shown
}

// A stored word or sentence of the program's own (a record type, a source
// layer, an explanation of the recorder) through the records' table
// (core/records/RecordTexts); as stored where the table does not know it.
function stored(value) {
    return Display.DisplayValues.recordText(textOf(value))
}

// A stored moment (ISO 8601, "2026-12-31T14:29:54.816Z") in the form the
// windows show every moment, in UTC ("2026-12-31 14:29:54.816 UTC"); a text
// that is no moment as stored.
function moment(value) {
    return Display.DisplayValues.utcMoment(textOf(value))
}

// A recorded flag.
function flag(value) {
    return stored(value ? "true" : "false")
}

// Chromium's cause of a cookie change ("INSERTED", "OVERWRITE+INSERTED").
function changeCause(value) {
    return textOf(value).split("+").map(stored).join("+")
}

// A cookie event type ("ADDED", "EXISTING_AT_SESSION_START", ...).
function cookieEvent(value) {
    const type = textOf(value).toUpperCase()
    switch (type) {
    case "ADDED": return qsTranslate("CookieTimeline", "ADDED")
    case "UPDATED": return qsTranslate("CookieTimeline", "UPDATED")
    case "REMOVED": return qsTranslate("CookieTimeline", "REMOVED")
    case "UNCHANGED": return qsTranslate("CookieTimeline", "UNCHANGED")
    case "EXISTING_AT_SESSION_START": return qsTranslate("CookieTimeline", "EXISTING")
    case "PRESENT_IN_STARTUP_SNAPSHOT": return qsTranslate("CookieTimeline", "SNAPSHOT")
    default: return type.replace(/_/g, " ")
    }
}

// A TLS certificate observation's event type ("FIRST_OBSERVED", ...).
function certificateEvent(value) {
    const type = textOf(value).toUpperCase()
    switch (type) {
    case "FIRST_OBSERVED": return qsTranslate("TlsCertificateTimeline", "FIRST OBSERVED")
    case "REOBSERVED": return qsTranslate("TlsCertificateTimeline", "REOBSERVED")
    case "CHANGED": return qsTranslate("TlsCertificateTimeline", "CHANGED")
    default: return type.replace(/_/g, " ")
    }
}

// The browser side of a record ("main", "split").
function profile(value) {
    const side = textOf(value).toLowerCase()
    if (side === "main")
        return qsTranslate("CookieTimeline", "MAIN")
    if (side === "split")
        return qsTranslate("CookieTimeline", "SPLIT")
    return side.toUpperCase()
}

// How a page load ended ("SUCCEEDED", "FAILED", "STOPPED", "UNKNOWN").
function loadStatus(value) {
    const status = textOf(value)
    switch (status) {
    case "SUCCEEDED": return qsTranslate("TlsCertificateTimeline", "SUCCEEDED")
    case "FAILED": return qsTranslate("TlsCertificateTimeline", "FAILED")
    case "STOPPED": return qsTranslate("TlsCertificateTimeline", "STOPPED")
    case "UNKNOWN": return qsTranslate("TlsCertificateTimeline", "UNKNOWN")
    default: return status
    }
}

// A status as the recorder gives it ("FAILED", "SUCCEEDED · 4"): its load word
// in the interface's language, the rest as given.
function statusText(statusText, terminalStatus) {
    const text = textOf(statusText)
    const status = textOf(terminalStatus)
    if (status === "" || !text.startsWith(status))
        return text
    return loadStatus(status) + text.substring(status.length)
}

// A cookie's SameSite, priority, source scheme or source type word ("LAX",
// "MEDIUM", "UNSET", "SCRIPT", ...).
function cookieAttribute(value) {
    const word = textOf(value)
    switch (word) {
    case "UNSPECIFIED": return qsTranslate("CookieReview", "UNSPECIFIED")
    case "NONE": return qsTr("NONE")
    case "LAX": return qsTr("LAX")
    case "STRICT": return qsTr("STRICT")
    case "LOW": return qsTr("LOW")
    case "MEDIUM": return qsTr("MEDIUM")
    case "HIGH": return qsTr("HIGH")
    case "UNSET": return qsTr("UNSET")
    case "NON_SECURE": return qsTr("NON-SECURE")
    case "SECURE": return qsTr("SECURE")
    case "SCRIPT": return qsTr("SCRIPT")
    case "OTHER": return qsTr("OTHER")
    case "UNKNOWN": return qsTranslate("TlsCertificateTimeline", "UNKNOWN")
    default: return word
    }
}
