import QtQuick
import QtQuick.Controls

// Radio button with a white disc and a black mark; label and behaviour are the
// style's.
RadioButton {
    id: control

    indicator: Rectangle {
        implicitWidth: 16
        implicitHeight: 16
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: 13
        color: "white"
        border.width: 1
        border.color: "black"

        Rectangle {
            objectName: "kalventRadioMark"
            x: 5
            y: 5
            width: 6
            height: 6
            radius: 3
            color: "black"
            visible: control.checked
        }
    }
}
