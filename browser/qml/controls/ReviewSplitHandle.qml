import QtQuick
import QtQuick.Controls

// The handle of the review views' horizontal split views: a dark bar with a thin
// line that thickens and lights up while hovered or dragged. The split view
// itself drags and resizes.
Item {
    id: handle

    property color backgroundColor: "#071426"
    property color normalColor: "#315783"
    property color hoverColor: "#4A90E2"
    property color pressedColor: "#F9C712"

    implicitWidth: 12
    implicitHeight: 12

    Rectangle {
        objectName: "splitHandleBar"
        anchors.fill: parent
        radius: 6
        color: handle.backgroundColor
    }

    Rectangle {
        objectName: "splitHandleLine"
        width: handle.SplitHandle.hovered || handle.SplitHandle.pressed ? 4 : 2
        height: Math.max(0, handle.height - 8)
        y: 4
        anchors.horizontalCenter: parent.horizontalCenter
        radius: width / 2
        color: handle.SplitHandle.pressed ? handle.pressedColor
                                          : handle.SplitHandle.hovered ? handle.hoverColor : handle.normalColor
    }
}
