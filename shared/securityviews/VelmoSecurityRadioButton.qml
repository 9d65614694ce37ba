import QtQuick
import QtQuick.Controls

// A radio button of the security dialogs: a ring in the palette's input
// colours with an accent dot while checked.
RadioButton {
    id: radio

    required property var dialogPalette
    property int ringSize: 18
    property int dotSize: 8
    property int captionGap: 9
    property int captionPixelSize: 12

    readonly property bool focused: activeFocus || visualFocus

    hoverEnabled: true
    background: null

    indicator: Rectangle {
        x: radio.leftPadding
        y: (radio.height - height) / 2
        width: radio.ringSize
        height: radio.ringSize
        radius: width / 2
        color: radio.dialogPalette.inputBackgroundColor
        border.width: radio.checked || radio.focused ? 2 : 1
        border.color: radio.dialogPalette.radioBorderColor(radio.checked, radio.focused, radio.hovered)

        Rectangle {
            anchors.centerIn: parent
            visible: radio.checked
            width: radio.dotSize
            height: radio.dotSize
            radius: width / 2
            color: radio.dialogPalette.radioAccentColor
        }
    }

    contentItem: Text {
        leftPadding: radio.ringSize + radio.captionGap
        rightPadding: 4
        text: radio.text
        font.pixelSize: radio.captionPixelSize
        color: radio.enabled ? radio.dialogPalette.inputTextColor : radio.dialogPalette.disabledTextColor
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}
