import QtQuick
import QtQuick.Controls.impl

// Icon button of the rails and small tool bars: a tinted icon with an optional
// caption below it, a highlight plate while hovered, held or checked, and a tool
// tip below. The icon and caption turn black in screenshot mode, the plate not.
Item {
    id: button

    property int size: 32
    property alias buttonText: caption.text
    property alias textVisible: caption.visible
    property string toolTipText: ""
    // What the tool tip of the disabled button says: why it is disabled; by
    // default the capture that holds every action back.
    property string disabledToolTipText: kalvent.isBusy ? qsTr("A capture is running: wait until it ends.") : ""
    property string visualImageSource: ""
    property bool containsMouse: false
    property bool isPressed: false
    property bool isChecked: false
    property int textPointSize: 8
    property bool hasText: buttonText !== ""
    property bool includeTextInHover: false
    property real visualWidth: 0
    readonly property real effectiveVisualWidth: visualWidth > 0 ? visualWidth : width
    property real iconSize: hasText ? Math.min(size, Math.max(18, height - caption.implicitHeight - 10))
                                    : Math.min(size, Math.max(12, Math.min(width, height) - 4))
    property bool activeVisualState: enabled && (containsMouse || isPressed || isChecked)
    // A window whose captures picture only its pages keeps its colours: it sets this false.
    property bool screenshotMode: kalvent.isScreenshot
    property color iconColor: !enabled ? (screenshotMode ? "#6D6D6D" : "#6F86A6")
                                       : activeVisualState ? "#F9C712" : screenshotMode ? "black" : "#D8E5F7"

    signal clicked(var anObject)
    signal mouseEnter

    Rectangle {
        objectName: "customButtonPlate"
        anchors.centerIn: parent
        width: button.includeTextInHover && button.hasText ? Math.max(0, button.effectiveVisualWidth - 8)
                                                           : button.iconSize + 8
        height: button.includeTextInHover && button.hasText ? Math.max(0, button.height - 4) : button.iconSize + 8
        radius: 7
        color: button.activeVisualState ? "#284A79" : "transparent"
        border.width: button.activeVisualState ? 1 : 0
        border.color: "#F9C712"
    }

    ColorImage {
        id: icon
        objectName: "customButtonIcon"
        width: button.iconSize
        height: button.iconSize
        sourceSize.width: Math.trunc(button.iconSize)
        sourceSize.height: Math.trunc(button.iconSize)
        x: Math.round((button.width - button.iconSize) / 2)
        y: button.hasText ? Math.max(4, Math.round((button.height - button.iconSize - caption.implicitHeight - 4) / 2))
                          : Math.round((button.height - button.iconSize) / 2)
        source: button.visualImageSource
        color: button.iconColor
    }

    RRToolTip {
        id: tip
        text: button.enabled ? button.toolTipText : button.disabledToolTipText
        below: true
        visible: button.enabled ? button.toolTipText.length > 0 && button.containsMouse
                                : button.disabledToolTipText.length > 0 && tip.hoveredWhileDisabled
    }

    KalventText {
        id: caption
        objectName: "customButtonCaption"
        visible: text.length > 0
        width: button.effectiveVisualWidth - 8
        x: Math.round((button.width - button.effectiveVisualWidth) / 2) + 4
        y: icon.y + button.iconSize + 3
        height: implicitHeight
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        font.pointSize: button.textPointSize
        color: button.iconColor
    }

    MouseArea {
        id: pointerArea
        anchors.fill: parent
        hoverEnabled: true
        enabled: button.enabled
        onContainsMouseChanged: {
            button.containsMouse = containsMouse
            if (containsMouse)
                button.mouseEnter()
        }
        onPressedChanged: button.isPressed = pressed
        onClicked: button.clicked(button)
        // Handled, so that the second click of a double click emits no clicked.
        onDoubleClicked: {}
    }
}
