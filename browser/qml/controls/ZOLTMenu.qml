import QtQuick
import QtQuick.Controls

// Pop-up menu in a rounded dark frame without a shadow; the frame stays inside
// the pop-up under any style.
Menu {
    padding: 6
    margins: 4
    clip: true
    leftInset: 0
    topInset: 0
    rightInset: 0
    bottomInset: 0

    background: Rectangle {
        implicitWidth: 220
        radius: 8
        color: "#08172B"
        border.width: 1
        border.color: "#315783"
    }
}
