import QtQuick
import QtQuick.Templates as T

// Check box with an 18 px box and a yellow tick.
T.CheckBox {
    id: control

    implicitWidth: indicator.implicitWidth + spacing + contentItem.implicitWidth
    implicitHeight: Math.max(indicator.implicitHeight, contentItem.implicitHeight)
    padding: 0
    spacing: 8

    indicator: Rectangle {
        implicitWidth: 18
        implicitHeight: 18
        x: control.leftPadding
        y: control.topPadding + Math.round((control.availableHeight - height) / 2)
        radius: 4
        color: control.enabled ? "#D80A1628" : "#141F30"
        border.width: 1
        border.color: control.checked ? "#F9C712" : control.hovered && control.enabled ? "#7FA2D0" : "#355D93"

        Canvas {
            objectName: "zoltCheckTick"
            width: 12
            height: 12
            anchors.centerIn: parent
            visible: control.checked
            onVisibleChanged: requestPaint()
            onPaint: {
                const context = getContext("2d")
                context.clearRect(0, 0, width, height)
                context.strokeStyle = "#F9C712"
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
        text: control.text
        leftPadding: control.indicator.implicitWidth + control.spacing
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 12
        color: control.enabled ? "#EAF2FF" : "#6F819D"
    }
}
