import QtQuick
import QtQuick.Controls

// A control of the rule manager: its colours are those of the RuleManagerView
// ("view") it is created in.
Button {
    id: accentButton
    implicitHeight: 32
    implicitWidth: Math.max(82, accentText.implicitWidth + 28)
    font.pixelSize: 12
    contentItem: Text {
        id: accentText
        text: accentButton.text
        font: accentButton.font
        color: accentButton.enabled ? view.accentText : view.textDisabled
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: 4
        color: accentButton.enabled ? view.accent : view.disabledControlBg
        border.width: accentButton.enabled && (accentButton.hovered || accentButton.visualFocus) ? 2 : 1
        border.color: !accentButton.enabled ? view.accentDisabled
                                            : (accentButton.hovered || accentButton.visualFocus ? view.textMain : view.accentHover)
    }
}
