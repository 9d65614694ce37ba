.pragma library

// What the views show and compare of a page address: a blank page is
// "about:blank" whatever fragment it carries (the capture layer marks each new
// page with one before its first navigation).

function isBlank(address) {
    const text = address ? address.toString() : ""
    return text === "about:blank" || text.startsWith("about:blank#")
}

function shown(address) {
    const text = address ? address.toString() : ""
    return isBlank(text) ? "about:blank" : text
}

// A typed address without ":/" or ":\" is taken as a web address.
function withScheme(address) {
    return address.indexOf(":/") < 0 && address.indexOf(":\\") < 0 ? "http://" + address : address
}
