.pragma library

// Colour probes of grabbed images: channels compared in 0..255 steps.
function channels(color) {
    return [Math.round(color.r * 255), Math.round(color.g * 255), Math.round(color.b * 255)]
}

// Whether a grabbed pixel shows the expected colour within a tolerance (default
// 2 steps per channel: rounding of blended edges and opacity).
function near(actual, expected, tolerance) {
    const limit = tolerance === undefined ? 2 : tolerance
    const a = channels(actual)
    const e = channels(Qt.color(expected))
    for (let i = 0; i < 3; ++i) {
        if (Math.abs(a[i] - e[i]) > limit)
            return false
    }
    return true
}

function describe(color) {
    const c = channels(color)
    return "#" + c.map(v => (v < 16 ? "0" : "") + v.toString(16)).join("").toUpperCase()
}

// The colour of a fill at the given opacity over a background.
function blend(fill, opacity, background) {
    const f = Qt.color(fill)
    const b = Qt.color(background)
    return Qt.rgba(f.r * opacity + b.r * (1 - opacity), f.g * opacity + b.g * (1 - opacity),
                   f.b * opacity + b.b * (1 - opacity), 1)
}

// The pixel at (x, y) of an item in a grab of the test's root item. (grabImage
// crops by the item's own x and y, which hold only for the root's children.)
function pixelAt(image, root, item, x, y) {
    const p = item.mapToItem(root, x, y)
    return image.pixel(Math.floor(p.x), Math.floor(p.y))
}
