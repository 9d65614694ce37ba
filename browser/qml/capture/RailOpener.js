.pragma library

// The rail button that opened a rail menu. A menu opens when the pointer enters
// its button and stays open while the pointer is on that button: closed there,
// it would not open again until the pointer left the button and came back, as
// the button sees no second entry.

// Whether the point (x, y) of the item `from` lies on the opener.
function covers(opener, from, x, y) {
    if (!opener || !opener.visible || !from)
        return false
    return opener.contains(opener.mapFromItem(from, x, y))
}

// The vertical centre of the opener in the menu's coordinates, where the menu
// centres its panel and its corridor.
function centreY(opener, menu) {
    return Math.round(opener.mapToItem(menu, 0, opener.height / 2).y)
}
