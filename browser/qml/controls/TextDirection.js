.pragma library

// Values that read left to right whatever the text around them: dates,
// addresses, paths, numbers, hashes and encoded texts. In a right-to-left
// sentence or window a bare "2026-12-30" would be laid out as "30-12-2026" and
// "127.0.0.1/" as "/127.0.0.1".

// The text in a left-to-right isolate (U+2066 ... U+2069); an empty text stays empty.
function leftToRight(value) {
    const text = value === undefined || value === null ? "" : String(value)
    return text === "" ? "" : "\u2066" + text + "\u2069"
}
