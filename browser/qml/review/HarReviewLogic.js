.pragma library
.import Quorvex.Display 1.0 as Display

// The HAR view's cell texts and bar ratios, without its items.

function finite(value) {
    const number = Number(value)
    return value !== undefined && value !== null && value !== "" && isFinite(number) ? number : NaN
}

// Halves upwards, as the view rounds everywhere.
function fixed(value, decimals) {
    const scale = Math.pow(10, decimals)
    return (Math.floor(value * scale + 0.5) / scale).toFixed(decimals)
}

function formatBytes(value) {
    const bytes = finite(value)
    if (isNaN(bytes) || bytes < 0)
        return "Unknown"
    // In the binary units of every shown size, with the language's separator.
    return Display.DisplayValues.shortBinarySize(bytes, 1)
}

function formatDuration(value) {
    const ms = finite(value)
    if (isNaN(ms) || ms < 0)
        return "Unknown"
    if (ms < 1000)
        return Math.floor(ms + 0.5) + " ms"
    return fixed(ms / 1000, ms < 10000 ? 2 : 1) + " s"
}

function clampRatio(value) {
    const ratio = finite(value)
    if (isNaN(ratio))
        return 0
    return Math.max(0, Math.min(1, ratio))
}

// The request bar of a waterfall cell of width w: its left edge and width.
function barGeometry(startRatio, widthRatio, w) {
    const x = clampRatio(startRatio) * Math.max(0, w - 2)
    return {
        "x": x,
        "width": Math.min(Math.max(0, w - x), Math.max(2, clampRatio(widthRatio) * w))
    }
}

function statusText(status) {
    const code = Number(status)
    return !isFinite(code) || code <= 0 ? "ERR" : String(Math.trunc(code))
}

function statusColour(status, failed) {
    if (failed)
        return "#FF8A80"
    return Number(status) >= 300 ? "#FFD166" : "#81C784"
}
