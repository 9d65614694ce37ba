import QtQuick
import QtQuick.Controls

// A button of the security dialogs in the primary or secondary style of their
// palette.
Button {
    id: button

    required property var dialogPalette
    property bool primary: false
    property int captionPixelSize: 12

    readonly property bool lit: hovered || visualFocus || activeFocus

    implicitWidth: 100
    implicitHeight: 32
    hoverEnabled: true

    contentItem: Text {
        text: button.text
        font.pixelSize: button.captionPixelSize
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: button.primary ? button.dialogPalette.primaryButtonText(button.enabled)
                              : button.dialogPalette.secondaryButtonText(button.enabled)
    }

    background: Rectangle {
        radius: 8
        color: button.primary ? button.dialogPalette.primaryButtonFill(button.enabled, button.down, button.lit)
                              : button.dialogPalette.secondaryButtonFill(button.enabled, button.down, button.lit)
        border.width: button.activeFocus ? 2 : 1
        border.color: button.primary
                      ? button.dialogPalette.primaryButtonBorder(button.enabled, button.activeFocus, button.hovered)
                      : button.dialogPalette.secondaryButtonBorder(button.enabled, button.activeFocus, button.hovered)
    }
}
