import QtQuick
import QtQuick.Controls

// Push button in the caller's colours. A mouse area over the whole button takes
// every press: the button shows no pressed look, and clicked() comes from it.
Button {
    id: control

    property string backgroundColor
    property string borderColor

    font.pointSize: 8
    hoverEnabled: false

    background: Rectangle {
        radius: 5
        // Unset colours fall back to a grey face with a black frame, on which
        // the black label stays readable.
        color: !control.enabled ? Style.greyButtonColor
                                : control.backgroundColor.length > 0 ? control.backgroundColor
                                                                     : Style.darkGreyBackgroundColor
        border.color: control.borderColor.length > 0 ? control.borderColor : Style.blackTextColor
        border.width: control.enabled && pointerArea.containsMouse ? 2 : 1
    }

    contentItem: Text {
        text: control.text
        font: control.font
        color: "black"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    MouseArea {
        id: pointerArea
        objectName: "kalventButtonPointer"
        anchors.fill: parent
        hoverEnabled: true
        onClicked: control.clicked()
    }
}
