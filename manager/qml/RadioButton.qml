import QtQuick
import QtQuick.Templates as T

T.RadioButton {
    id: control

    // The indicator stays at the left edge, the label after it, in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    implicitWidth: indicator.implicitWidth + spacing + contentItem.implicitWidth
    implicitHeight: Math.max(indicator.implicitHeight, contentItem.implicitHeight)
    padding: 0
    spacing: 8

    indicator: Rectangle {
        implicitWidth: 18
        implicitHeight: 18
        x: control.leftPadding
        y: Math.round((control.height - height) / 2)
        radius: 9
        color: control.enabled ? "#D80A1628" : "#141F30"
        border.width: 1
        border.color: control.checked ? "#F9C712" : control.hovered ? "#7FA2D0" : "#355D93"

        Rectangle {
            width: 8
            height: 8
            radius: 4
            anchors.centerIn: parent
            color: "#F9C712"
            visible: control.checked
        }
    }

    contentItem: Text {
        text: control.text
        leftPadding: control.indicator.implicitWidth + control.spacing
        verticalAlignment: Text.AlignVCenter
        color: control.enabled ? "#EAF2FF" : "#6F819D"
        font.pointSize: Style.selectionTextPointSize
        font.pixelSize: Style.selectionTextPixelSize
    }
}
