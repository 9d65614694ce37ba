.pragma library

// The rail button that opened a rail menu (its opener). The menu's backdrop
// leaves the opener out while it takes input, so that the pointer on the
// button stays the button's: it keeps the button's hover, and its clicks reach
// the button.

// Whether the point (x, y) of the item `from` lies on the opener while the
// opener takes input.
function covers(opener, from, x, y) {
    if (!opener || !opener.visible || !opener.enabled || !from)
        return false
    return opener.contains(opener.mapFromItem(from, x, y))
}

// The vertical centre of the opener in the menu's coordinates, where the menu
// centres its panel and its corridor.
function centreY(opener, menu) {
    return Math.round(opener.mapToItem(menu, 0, opener.height / 2).y)
}
