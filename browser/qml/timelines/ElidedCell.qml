import QtQuick

// A table cell of the live timeline panels: plain text elided at the right that
// shows its full text in a tool tip while hovered when it does not fit.
Text {
    id: cell

    required property ForensicPanelTheme theme
    property bool screenshotMode: theme.screenshotMode
    property string toolTipText: text

    height: 25
    leftPadding: 10
    rightPadding: 8
    color: theme.secondaryText
    font.pixelSize: 11
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
    textFormat: Text.PlainText

    HoverHandler {
        id: hover
    }

    RRToolTip {
        visible: hover.hovered && cell.toolTipText !== "" && cell.implicitWidth > cell.width
        text: cell.toolTipText
        // Page data, never markup.
        textFormat: Text.PlainText
        screenshotMode: cell.screenshotMode
    }
}
