import QtQuick
import QtQuick.Controls

// The Qt Quick Controls radio button of the style in force (the explicit import
// takes precedence over this folder's RadioButton) with our indicator and label.
RadioButton {
    id: control

    // The indicator stays at the left edge, the label after it, in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    spacing: 8

    indicator: Rectangle {
        implicitWidth: 17
        implicitHeight: 17
        x: control.leftPadding
        y: control.height / 2 - height / 2
        radius: 9
        color: control.enabled ? "#D80A1628" : "#141F30"
        border.width: 1
        border.color: control.checked ? "#F9C712" : control.hovered ? "#7FA2D0" : "#355D93"

        Rectangle {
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
        leftPadding: control.indicator.width + control.spacing
        verticalAlignment: Text.AlignVCenter
        color: control.enabled ? "#EAF2FF" : "#6F819D"
        font.pointSize: Style.selectionTextPointSize
        font.pixelSize: Style.selectionTextPixelSize
    }
}
