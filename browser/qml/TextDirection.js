.pragma library

// Values in a text that mixes a translated label with stored values: each value
// stands in a left-to-right isolate, so that a right-to-left line keeps a date,
// an address, a path, a number or an encoded text in its own order ("Lw==" never
// reads "==Lw"). Copies leave the marks out.

const leftToRightIsolate = "\u2066"
const rightToLeftIsolate = "\u2067"
const firstStrongIsolate = "\u2068"
const popDirectionalIsolate = "\u2069"

// The value isolated, line by line; the empty text stays empty.
function isolated(value) {
    const text = value === undefined || value === null ? "" : String(value)
    if (text === "")
        return ""
    return text.split("\n").map(line => line === "" ? "" : leftToRightIsolate + line + popDirectionalIsolate).join(
                "\n")
}

// The text without the isolates (U+2066 to U+2069) that isolated, labelled and
// the shown stored texts (DisplayValues.recordText) added.
function withoutIsolates(value) {
    const text = value === undefined || value === null ? "" : String(value)
    return text.replace(/[\u2066-\u2069]/g, "")
}

// A label with its value as one run in the interface's direction ("SameSite=LAX",
// in a right-to-left window the label at the right), the label and the value
// each in the direction of their own first letter. Nothing of a neighbour's
// text comes between them.
function labelled(label, separator, value) {
    const outer = Qt.application.layoutDirection === Qt.RightToLeft ? rightToLeftIsolate : leftToRightIsolate
    return outer + firstStrongIsolate + label + popDirectionalIsolate + separator + firstStrongIsolate + value
            + popDirectionalIsolate + popDirectionalIsolate
}

// A plain-text report of "Label: value" lines, headings and value lines with
// each value isolated: the part after a line's first ": ", or the whole line.
function isolatedReport(value) {
    const text = value === undefined || value === null ? "" : String(value)
    return text.split("\n").map(function (line) {
        const colon = line.indexOf(": ")
        if (colon < 0)
            return isolated(line)
        const rest = line.substring(colon + 2)
        return line.substring(0, colon + 2) + isolated(rest)
    }).join("\n")
}

// The text in one left-to-right isolate, line breaks and all; the empty text
// stays empty. For a value of one piece, such as a table cell.
function leftToRight(value) {
    const text = value === undefined || value === null ? "" : String(value)
    return text === "" ? "" : leftToRightIsolate + text + popDirectionalIsolate
}
