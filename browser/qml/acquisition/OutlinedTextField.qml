import QtQuick
import QtQuick.Controls

// The text field of the address and user-agent dialogs: an outline, amber while
// the field has the keyboard focus, with the caption set into a gap of its top
// edge.
TextField {
    id: field

    property string caption: ""
    readonly property color outlineColor: activeFocus ? "#F9C712" : "#355D93"

    implicitHeight: 42
    color: "#EAF2FF"
    selectionColor: "#4A90E2"
    selectedTextColor: "#EAF2FF"
    selectByMouse: true
    topPadding: 14
    placeholderText: ""

    // Reached with the keyboard, the whole text is taken, ready to be typed over.
    onActiveFocusChanged: {
        if (activeFocus && (focusReason === Qt.TabFocusReason || focusReason === Qt.BacktabFocusReason))
            selectAll()
    }

    cursorDelegate: Rectangle {
        width: 1
        color: "#F9C712"
        visible: field.cursorVisible
    }

    background: Item {
        Rectangle {
            y: 8
            width: parent.width
            height: parent.height - 8
            radius: 8
            color: "#D80A1628"
        }
        Canvas {
            id: outline
            anchors.fill: parent
            onPaint: {
                const context = getContext("2d")
                const top = 8.5
                const r = 8
                const w = width - 0.5
                const h = height - 0.5
                const gapStart = captionText.x - 6
                const gapEnd = captionText.x + captionText.width + 6
                context.clearRect(0, 0, width, height)
                context.lineWidth = 1
                context.strokeStyle = field.outlineColor
                context.beginPath()
                context.moveTo(r, top)
                context.lineTo(Math.max(r, gapStart), top)
                context.moveTo(Math.min(w - r, gapEnd), top)
                context.lineTo(w - r, top)
                context.quadraticCurveTo(w, top, w, top + r)
                context.lineTo(w, h - r)
                context.quadraticCurveTo(w, h, w - r, h)
                context.lineTo(r, h)
                context.quadraticCurveTo(0.5, h, 0.5, h - r)
                context.lineTo(0.5, top + r)
                context.quadraticCurveTo(0.5, top, r, top)
                context.stroke()
            }
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
            Connections {
                target: field
                function onOutlineColorChanged() {
                    outline.requestPaint()
                }
            }
        }
        Text {
            id: captionText
            objectName: "fieldCaption"
            x: 18
            y: 0
            text: field.caption
            textFormat: Text.PlainText
            color: "#7FA2D0"
            font.pixelSize: 11
            onWidthChanged: outline.requestPaint()
        }
    }
}
