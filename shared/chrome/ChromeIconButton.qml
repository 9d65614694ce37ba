import QtQuick
import QtQuick.Controls.impl

// Small square chrome button: a tinted icon, a drawn cross or a bold symbol on a
// rounded background that lights up under the pointer. After a click the
// highlight stays off until the pointer leaves or presses again.
Item {
    id: button

    property string iconSource: ""
    property string symbol: ""
    property string toolTipText: ""
    // What the tool tip of the disabled button says: why it is disabled.
    property string disabledToolTipText: ""
    property int iconSize: 16
    // Drawn mirrored, as a pointing icon is in a right-to-left window.
    property bool mirrorIcon: false
    property int symbolSize: 14
    property int symbolOffsetX: 0
    property int symbolOffsetY: 0
    property bool suppressHoverUntilExit: false
    readonly property bool visualHovered: pointerArea.containsMouse && !suppressHoverUntilExit
    readonly property bool showsIcon: iconSource.length > 0
    readonly property bool showsCross: !showsIcon && symbol === "X"
    readonly property color tint: visualHovered || (pointerArea.pressed && pointerArea.containsMouse)
                                  ? "#F9C712" : "#D8E5F7"

    signal clicked

    implicitWidth: 28
    implicitHeight: 28
    opacity: enabled ? 1.0 : 0.38

    Rectangle {
        objectName: "chromeBackground"
        anchors.fill: parent
        radius: 6
        color: pointerArea.pressed ? "#1B2D48" : button.visualHovered ? "#284A79" : "transparent"
        border.width: button.visualHovered || pointerArea.pressed ? 1 : 0
        border.color: "#F9C712"
    }

    ColorImage {
        objectName: "chromeIcon"
        anchors.centerIn: parent
        visible: button.showsIcon
        width: button.iconSize
        height: button.iconSize
        sourceSize.width: button.iconSize
        sourceSize.height: button.iconSize
        fillMode: Image.PreserveAspectFit
        smooth: true
        antialiasing: true
        source: button.iconSource
        mirror: button.mirrorIcon
        color: button.tint
    }

    Canvas {
        id: cross
        objectName: "chromeCross"
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: button.symbolOffsetX
        anchors.verticalCenterOffset: button.symbolOffsetY
        width: button.symbolSize
        height: button.symbolSize
        visible: button.showsCross
        onPaint: {
            const context = getContext("2d")
            const pad = 2
            context.clearRect(0, 0, width, height)
            context.beginPath()
            context.lineWidth = 1.8
            context.lineCap = "round"
            context.strokeStyle = button.visualHovered ? "#F9C712" : "#D8E5F7"
            context.moveTo(pad, pad)
            context.lineTo(width - pad, height - pad)
            context.moveTo(width - pad, pad)
            context.lineTo(pad, height - pad)
            context.stroke()
        }
    }

    Text {
        objectName: "chromeSymbol"
        width: button.width
        height: button.height
        x: button.symbolOffsetX
        y: button.symbolOffsetY
        visible: !button.showsIcon && !button.showsCross
        text: button.symbol
        font.bold: true
        font.pixelSize: button.symbolSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: button.tint
    }

    RRToolTip {
        id: tip
        anchorItem: button
        below: true
        text: button.enabled ? button.toolTipText : button.disabledToolTipText
        visible: button.enabled ? button.visualHovered && button.toolTipText.length > 0
                                : button.disabledToolTipText.length > 0 && tip.hoveredWhileDisabled
    }

    MouseArea {
        id: pointerArea
        anchors.fill: parent
        hoverEnabled: true
        enabled: button.enabled
        onPressed: button.suppressHoverUntilExit = false
        onClicked: {
            button.clicked()
            button.suppressHoverUntilExit = true
        }
        onContainsMouseChanged: {
            if (!containsMouse)
                button.suppressHoverUntilExit = false
            cross.requestPaint()
        }
        onPressedChanged: cross.requestPaint()
    }

    onSymbolSizeChanged: cross.requestPaint()
    onSymbolOffsetXChanged: cross.requestPaint()
    onSymbolOffsetYChanged: cross.requestPaint()
    onVisualHoveredChanged: cross.requestPaint()
}
