import QtQuick
import QtQuick.Controls

// Menu entry; takes no height while hidden, so a menu shows no gap for it.
MenuItem {
    id: control

    implicitWidth: Math.max(190, contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: 30
    height: visible ? implicitHeight : 0
    leftPadding: 12
    rightPadding: 12
    topPadding: 0
    bottomPadding: 0

    contentItem: Text {
        text: control.text
        font.pixelSize: 12
        font.bold: control.highlighted
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: !control.enabled ? "#6E7E96" : control.highlighted ? "#FFFFFF" : "#D8E5F7"
    }

    background: Rectangle {
        radius: 6
        color: !control.enabled ? "transparent"
                                : control.down ? "#1B2D48" : control.highlighted ? "#284A79" : "transparent"
        border.width: control.enabled && control.highlighted ? 1 : 0
        border.color: "#F9C712"
    }
}
