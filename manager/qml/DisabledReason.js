.pragma library

// Why an item is disabled by one around it: the disabledReason of the nearest
// disabled item above it that gives one (a page that takes no command while a
// job runs), else "". Read in a binding, it follows those items.
function inherited(item) {
    for (let up = item ? item.parent : null; up; up = up.parent) {
        if (!up.enabled && typeof up.disabledReason === "string" && up.disabledReason.length > 0)
            return up.disabledReason
    }
    return ""
}
