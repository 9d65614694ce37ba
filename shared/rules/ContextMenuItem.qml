import QtQuick
import QtQuick.Controls

// A control of the rule manager: its colours are those of the RuleManagerView
// ("view") it is created in.
MenuItem {
    id: contextItem
    implicitWidth: 176
    implicitHeight: 36
    contentItem: Text {
        leftPadding: 12
        rightPadding: 12
        text: contextItem.text
        font.pixelSize: 13
        color: contextItem.enabled ? view.textMain : view.textDisabled
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: 6
        color: contextItem.highlighted ? view.controlHover : "transparent"
        border.width: contextItem.highlighted ? 1 : 0
        border.color: view.accent
    }
}
