import QtQuick
import QtQuick.Templates as T

T.CheckBox {
    id: control

    // A label longer than the box's room goes on to a next line where the
    // user of the box lets it grow (Text.WordWrap); one line by default.
    property alias wrapMode: label.wrapMode

    implicitWidth: indicator.implicitWidth + spacing + contentItem.implicitWidth
    implicitHeight: Math.max(indicator.implicitHeight, contentItem.implicitHeight)
    padding: 0
    spacing: 8

    indicator: Rectangle {
        implicitWidth: 18
        implicitHeight: 18
        // Right to left the box is on the right, before the label.
        x: control.mirrored ? control.width - width - control.rightPadding : control.leftPadding
        y: Math.round((control.height - height) / 2)
        radius: 4
        color: control.enabled ? "#D80A1628" : "#0B1728"
        border.width: 1
        border.color: !control.enabled ? "#253B5A" : control.checked ? "#F9C712" : control.hovered ? "#7FA2D0" : "#355D93"

        Canvas {
            id: checkMark
            width: 12
            height: 12
            anchors.centerIn: parent
            visible: control.checked

            // Repainted when shown and when the enabled state changes while shown,
            // so the colour of the mark always matches that state.
            readonly property bool controlEnabled: control.enabled
            onControlEnabledChanged: {
                if (visible)
                    requestPaint()
            }
            onVisibleChanged: {
                if (visible)
                    requestPaint()
            }
            onPaint: {
                const context = getContext("2d")
                context.clearRect(0, 0, width, height)
                context.strokeStyle = control.enabled ? "#F9C712" : "#6F819D"
                context.lineWidth = 2
                context.lineCap = "round"
                context.lineJoin = "round"
                context.beginPath()
                context.moveTo(2, 6)
                context.lineTo(5, 9)
                context.lineTo(10, 3)
                context.stroke()
            }
        }
    }

    contentItem: Text {
        id: label
        text: control.text
        leftPadding: control.mirrored ? 0 : control.indicator.implicitWidth + control.spacing
        rightPadding: control.mirrored ? control.indicator.implicitWidth + control.spacing : 0
        verticalAlignment: Text.AlignVCenter
        color: control.enabled ? "#EAF2FF" : "#52647D"
        font.pointSize: Style.selectionTextPointSize
        font.pixelSize: Style.selectionTextPixelSize
    }
}
