import QtQuick

// A column title of a live timeline table; one that does not fit its column
// shows in full in a tool tip while hovered.
Text {
    id: cell
    objectName: "timelineHeaderCell"

    required property ForensicPanelTheme theme

    height: 34
    leftPadding: 10
    rightPadding: 8
    color: theme.mutedTextAlt
    font.pixelSize: 10
    font.bold: true
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight

    HoverHandler {
        id: hover
    }

    RRToolTip {
        visible: hover.hovered && cell.text !== "" && cell.truncated
        text: cell.text
        textFormat: Text.PlainText
        screenshotMode: cell.theme.screenshotMode
    }
}
