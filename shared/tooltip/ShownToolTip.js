.pragma library

// The tool tips of the program that show or wait for their delay: one shows at
// a time. A tip that opens hides the others until the pointer enters their
// anchors again, unless one of them is the tip of a control inside its anchor
// (a tab's close button inside the tab): the inner one stays, and the tip that
// opens hides instead, whichever delay is longer.
const waiting = []

function wants(tip) {
    if (waiting.indexOf(tip) < 0)
        waiting.push(tip)
}

function leaves(tip) {
    const at = waiting.indexOf(tip)
    if (at >= 0)
        waiting.splice(at, 1)
}

function inside(item, container) {
    for (let up = item ? item.parent : null; up; up = up.parent) {
        if (up === container)
            return true
    }
    return false
}

function opens(tip) {
    const others = waiting.filter(other => other !== tip)
    if (others.some(other => other.opened && inside(other.anchorItem, tip.anchorItem))) {
        // Once it has shown: hidden while it shows, it would show all the same.
        Qt.callLater(tip.dismiss)
        return
    }
    for (const other of others)
        other.dismiss()
}
