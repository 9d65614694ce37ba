.pragma library

// The palette of the browser's scroll bars, the same for all three. The first
// state that holds decides: screenshot mode, pressed, hovered, at rest.

function trackFill(screenshot) {
    return screenshot ? "white" : "#071426"
}

function trackBorder(screenshot) {
    return screenshot ? "black" : "#315783"
}

function thumbFill(screenshot, pressed, hovered) {
    return screenshot ? "#9A9A9A" : pressed ? "#F9C712" : hovered ? "#7FA2D0" : "#4F6F9A"
}

function thumbBorder(screenshot, pressed, hovered) {
    return screenshot ? "#6D6D6D" : pressed ? "#FFE066" : hovered ? "#9CB9DE" : "#315783"
}
