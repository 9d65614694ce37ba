import QtQuick

// The colours of the browser's panels: a dark palette for normal display and a
// black, white and grey one for the captures of the window (screenshotMode).
// Each control creates its own instance and binds screenshotMode to its flag.
QtObject {
    property bool screenshotMode: false

    // Surfaces
    readonly property color panelBackground: screenshotMode ? "#FFFFFF" : "#0A182B"
    readonly property color gradientStart: screenshotMode ? "#FFFFFF" : "#162B47"
    readonly property color gradientEnd: screenshotMode ? "#FFFFFF" : "#06111F"
    readonly property color surface: screenshotMode ? "#FFFFFF" : "#071426"
    readonly property color buttonSurface: screenshotMode ? "#FFFFFF" : "#0A1628"
    readonly property color snapshotButtonSurface: screenshotMode ? "#FFFFFF" : "#0C1C31"
    readonly property color card: screenshotMode ? "#FFFFFF" : "#10233D"
    readonly property color controlSurface: screenshotMode ? "#FFFFFF" : "#10233C"
    readonly property color raisedSurface: screenshotMode ? "#F1F1F1" : "#142A4B"
    readonly property color headerSurface: screenshotMode ? "#ECECEC" : "#1A3151"
    readonly property color selectedSurface: screenshotMode ? "#E0E0E0" : "#1A355A"
    readonly property color fieldBackground: screenshotMode ? "#FFFFFF" : "#D80A1628"
    readonly property color translucentSurface: screenshotMode ? "#FFFFFF" : "#A60A1628"
    readonly property color alternateRow: screenshotMode ? "#F7F7F7" : "#09192C"
    readonly property color hoverSurface: screenshotMode ? "#E7E7E7" : "#284A79"
    readonly property color rowHoverSurface: screenshotMode ? "#E7E7E7" : "#163152"
    readonly property color timelineRowHoverSurface: screenshotMode ? "#E7E7E7" : "#162F50"
    readonly property color pressedSurface: screenshotMode ? "#D8D8D8" : "#1B2D48"
    readonly property color primaryPressedSurface: screenshotMode ? "#D8D8D8" : "#D9AD0F"
    readonly property color primaryHoverSurface: screenshotMode ? "#E7E7E7" : "#FFE066"

    // Texts
    readonly property color primaryText: screenshotMode ? "#000000" : "#EAF2FF"
    readonly property color accentText: screenshotMode ? "#000000" : "#06111F"
    readonly property color secondaryText: screenshotMode ? "#111111" : "#D8E5F7"
    readonly property color tertiaryText: screenshotMode ? "#222222" : "#B7C8DE"
    readonly property color snapshotButtonText: screenshotMode ? "#222222" : "#AFC1D9"
    readonly property color valueText: screenshotMode ? "#222222" : "#B8C8DE"
    readonly property color mutedText: screenshotMode ? "#333333" : "#9FB5D2"
    readonly property color mutedTextAlt: screenshotMode ? "#333333" : "#9CB9DE"
    readonly property color faintText: screenshotMode ? "#444444" : "#8AA0BF"
    readonly property color subtleText: screenshotMode ? "#555555" : "#7187A5"
    readonly property color blueMutedText: screenshotMode ? "#555555" : "#7893B8"
    readonly property color disabledText: screenshotMode ? "#707070" : "#6F819D"

    // Lines, accent and selection
    readonly property color accent: screenshotMode ? "#000000" : "#F9C712"
    readonly property color border: screenshotMode ? "#000000" : "#42699A"
    readonly property color softBorder: screenshotMode ? "#000000" : "#315783"
    readonly property color fieldBorder: screenshotMode ? "#000000" : "#355D93"
    readonly property color snapshotButtonBorder: screenshotMode ? "#000000" : "#355476"
    readonly property color divider: screenshotMode ? "#777777" : "#203957"
    readonly property color selection: screenshotMode ? "#D8D8D8" : "#4A90E2"
    readonly property color selectedText: screenshotMode ? "#000000" : "#EAF2FF"

    // Scroll bars
    readonly property color scrollThumb: screenshotMode ? "#666666" : "#4F6F9A"
    readonly property color scrollThumbHover: screenshotMode ? "#444444" : "#7FA2D0"

    // Status
    readonly property color successBackground: screenshotMode ? "#FFFFFF" : "#183B39"
    readonly property color successBorder: screenshotMode ? "#000000" : "#4DBD8B"
    readonly property color successText: screenshotMode ? "#000000" : "#A9E3CB"
    readonly property color errorBackground: screenshotMode ? "#FFFFFF" : "#3A1825"
    readonly property color errorBorder: screenshotMode ? "#000000" : "#8D3E52"
    readonly property color errorText: screenshotMode ? "#000000" : "#F06A73"
    readonly property color certificateErrorText: screenshotMode ? "#000000" : "#FF9B96"
    readonly property color errorTextSoft: screenshotMode ? "#000000" : "#FFB4AB"
    readonly property color errorTextBright: screenshotMode ? "#000000" : "#FFC2C8"

    // Overlays: none while the window is captured, so an open dialog dims nothing.
    readonly property color modalOverlay: screenshotMode ? "transparent" : "#B306111F"
    readonly property color strongModalOverlay: screenshotMode ? "transparent" : "#9906111F"
}
