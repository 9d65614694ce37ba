import QtQuick

// A column title of a live timeline table.
Text {
    required property ForensicPanelTheme theme

    height: 34
    leftPadding: 10
    rightPadding: 8
    color: theme.mutedTextAlt
    font.pixelSize: 10
    font.bold: true
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
}
