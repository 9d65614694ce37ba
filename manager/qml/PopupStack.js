.pragma library

// One pop-up at a time: a pop-up opened from another one takes its place. The
// one below stays open with what was typed into it, unseen (the one above is
// modal and takes the pointer and the keys), and is seen again once the one
// above has closed. The restore is connected to `closed` now, so it runs
// before the handlers of `closed` connected after this call: one of them may
// open the next pop-up from the one below, or close it. A dialog of
// QtQuick.Dialogs (a file dialog) has no `closed`: it closes when it turns
// invisible, before its `accepted` or `rejected`; it gives way once open.
function giveWay(below, above) {
    if (!below || !above || below === above)
        return
    const popup = above.closed !== undefined
    if (!popup && !above.visible)
        return
    const closing = popup ? above.closed : above.visibleChanged
    below.opacity = 0
    const back = function () {
        if (!popup && above.visible)
            return
        closing.disconnect(back)
        // A pop-up below that has been destroyed meanwhile reads no opacity.
        if (below && typeof below.opacity === "number")
            below.opacity = 1
    }
    closing.connect(back)
}
