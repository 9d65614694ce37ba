import QtQuick
import QtQuick.Controls

// Radio button of the option dialogs: a dark ring, yellow when checked, with a
// yellow dot, before its text (at its right in a right-to-left window, so that
// the rings of a column line up whatever their texts' widths).
RadioButton {
    id: control

    spacing: 8

    indicator: Rectangle {
        implicitWidth: 17
        implicitHeight: 17
        x: control.mirrored ? control.width - width - control.rightPadding : control.leftPadding
        y: control.height / 2 - height / 2
        radius: 9
        color: control.enabled ? "#D80A1628" : "#141F30"
        border.width: 1
        border.color: control.checked ? "#F9C712" : control.hovered && control.enabled ? "#7FA2D0" : "#355D93"

        Rectangle {
            objectName: "zoltRadioDot"
            width: 7
            height: 7
            radius: 4
            anchors.centerIn: parent
            color: "#F9C712"
            visible: control.checked
        }
    }

    contentItem: Text {
        text: control.text
        leftPadding: control.mirrored ? 0 : control.indicator.width + control.spacing
        rightPadding: control.mirrored ? control.indicator.width + control.spacing : 0
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 12
        color: control.enabled ? "#EAF2FF" : "#6F819D"
    }
}
