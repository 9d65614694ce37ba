import QtQuick
import QtQuick.Controls

// A control of the rule manager: its colours are those of the RuleManagerView
// ("view") it is created in.
Button {
    id: appButton
    property color textColour: enabled ? view.textMain : view.textDisabled
    implicitHeight: 32
    implicitWidth: Math.max(82, buttonText.implicitWidth + 28)
    font.pixelSize: 12
    contentItem: Text {
        id: buttonText
        text: appButton.text
        font: appButton.font
        color: appButton.textColour
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: 4
        color: appButton.enabled ? view.controlBg : view.disabledControlBg
        border.width: appButton.enabled && (appButton.hovered || appButton.pressed || appButton.visualFocus) ? 2 : 1
        border.color: !appButton.enabled ? view.borderMuted
                                         : (appButton.hovered || appButton.pressed || appButton.visualFocus ? view.accent : view.borderStrong)
    }
}
