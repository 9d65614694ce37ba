.pragma library
.import "ReviewWindowLogic.js" as ReviewWindow
.import "TextDirection.js" as TextDirection

// What the evidence browser panel decides without its items: the text of a row's
// field, a file's identity, shown name and type, the display order of both
// lists, the file chosen first and the row a navigation key leads to.

function text(row, key) {
    if (row === undefined || row === null)
        return ""
    const value = row[key]
    return value === undefined || value === null ? "" : String(value)
}

function fileDisplayName(row) {
    const shown = text(row, "displayName")
    return shown !== "" ? shown : text(row, "name")
}

// The shown name with the name the file was downloaded under, where that differs.
function fileListedName(row) {
    return ReviewWindow.fileNameWithOriginal(fileDisplayName(row), text(row, "originalName"))
}

function fileKey(row) {
    for (const key of ["relativePath", "path", "url", "name"]) {
        const value = text(row, key)
        if (value !== "")
            return value
    }
    return ""
}

function fileType(row) {
    const name = text(row, "name")
    const dot = name.lastIndexOf(".")
    if (dot >= 0 && dot < name.length - 1)
        return name.substring(dot + 1).toUpperCase()
    return text(row, "kind").toUpperCase()
}

// Line breaks of every kind become one blank each.
function oneLine(value) {
    return String(value).replace(/\r\n|\r|\n|\u2028|\u2029/g, " ")
}

function commentShown(row) {
    return row !== undefined && row !== null && row.commentAvailable !== false && text(row, "comment").trim() !== ""
}

// The stored values (id, moment, domain, address) each in a left-to-right
// isolate: a right-to-left tip keeps a moment's date, time and zone in order.
function evidenceToolTip(row) {
    const lines = ["uid", "type", "timeStamp", "domain", "url"].map(
                key => key === "type" ? text(row, key) : TextDirection.leftToRight(text(row, key)))
    if (commentShown(row))
        lines.push(qsTr("Comment:") + " " + oneLine(text(row, "comment")))
    return lines.join("\n")
}

function knownSize(row) {
    if (row === undefined || row === null || row.available === false)
        return false
    const size = row.sizeBytes
    return typeof size === "number" && isFinite(size) && size >= 0
}

function sortText(row, column, evidence) {
    if (!evidence && column === "type")
        return fileType(row)
    if (!evidence && column === "name")
        return fileDisplayName(row)
    return text(row, column)
}

// Negative, 0 or positive, ascending; a file without a known size is never
// compared as zero bytes: it stays after every known size in both directions.
function compareRows(a, b, column, evidence) {
    if (!evidence && column === "sizeBytes") {
        const knownA = knownSize(a)
        const knownB = knownSize(b)
        if (knownA !== knownB)
            return { value: knownA ? -1 : 1, fixed: true }
        if (!knownA)
            return { value: 0, fixed: true }
        return { value: a.sizeBytes < b.sizeBytes ? -1 : a.sizeBytes > b.sizeBytes ? 1 : 0, fixed: false }
    }
    const left = sortText(a, column, evidence).toLowerCase()
    const right = sortText(b, column, evidence).toLowerCase()
    return { value: left.localeCompare(right), fixed: false }
}

// The rows in display order, stable in both directions; the input is kept.
function sortedRows(rows, column, ascending, evidence) {
    if (!rows)
        return []
    if (column === "")
        return rows
    const pairs = []
    for (let i = 0; i < rows.length; ++i)
        pairs.push({ row: rows[i], position: i })
    pairs.sort((x, y) => {
                   const result = compareRows(x.row, y.row, column, evidence)
                   const value = result.value < 0 ? -1 : result.value > 0 ? 1 : 0
                   if (value !== 0)
                       return ascending || result.fixed ? value : -value
                   return x.position - y.position
               })
    return pairs.map(pair => pair.row)
}

function kindRank(row) {
    const kind = text(row, "kind").toLowerCase()
    let rank = kind === "image" || kind === "video" ? 0 : kind === "pdf" ? 1 : kind === "text" ? 2 : 3
    if (row && row.available === false)
        rank += 10
    return rank
}

// The first row of the lowest rank; -1 without rows.
function preferredIndex(rows) {
    let best = -1
    let bestRank = 0
    for (let i = 0; i < rows.length; ++i) {
        const rank = kindRank(rows[i])
        if (best < 0 || rank < bestRank) {
            best = i
            bestRank = rank
        }
    }
    return best
}

// The row a navigation key leads to from the current one (-1: none selected),
// or -1 when the key is not one of the six navigation keys.
function navigationTarget(key, current, count, page) {
    const last = count - 1
    switch (key) {
    case Qt.Key_Up:
        return Math.max(0, current - 1)
    case Qt.Key_Down:
        return Math.min(last, current + 1)
    case Qt.Key_Home:
        return 0
    case Qt.Key_End:
        return last
    case Qt.Key_PageUp:
        return Math.max(0, current - page)
    case Qt.Key_PageDown:
        return Math.min(last, current + page)
    default:
        return -1
    }
}
