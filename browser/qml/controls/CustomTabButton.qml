import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Tab of a fixed width that neither a tab bar nor a layout can change.
TabButton {
    id: control

    property int fixedTabWidth: 108

    width: fixedTabWidth
    implicitWidth: fixedTabWidth
    Layout.preferredWidth: fixedTabWidth
    Layout.minimumWidth: fixedTabWidth
    Layout.maximumWidth: fixedTabWidth
    implicitHeight: 30
    padding: 0
    hoverEnabled: true
    font.pointSize: 8

    leftInset: 2
    rightInset: 2
    topInset: 2
    bottomInset: 2

    // No look of its own while disabled (Qt delivers hover to disabled controls too).
    readonly property bool hoverLook: hovered && enabled

    background: Rectangle {
        radius: 8
        border.width: 1
        color: control.checked ? "#F9C712" : control.hoverLook ? "#213C66" : Style.tabBackgroundColor
        border.color: control.checked ? "#FFE066" : control.hoverLook ? "#4A90E2" : "#315783"
    }

    contentItem: KalventText {
        text: control.text
        font.bold: true
        font.pointSize: control.font.pointSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: control.checked ? "#06111F" : "#D8E5F7"
    }
}
