import QtQuick

// The browser's tool tip, in the panel colours; black on white while the window
// is captured.
DismissibleToolTip {
    id: toolTip
    objectName: "rrToolTip"

    property bool screenshotMode: false
    readonly property ForensicPanelTheme panelTheme: ForensicPanelTheme {
        screenshotMode: toolTip.screenshotMode
    }

    textColor: panelTheme.primaryText
    plateColor: panelTheme.controlSurface
    frameColor: panelTheme.accent
}
