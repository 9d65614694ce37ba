import QtQuick

// The grip on the top edge of the acquisition view's footer: dragged up, it
// gives the chain-of-custody table more rows, down to its own height again; a
// double click gives it that height back. Nothing moves while the controller
// captures (a capture resizes the page's view itself) and nothing of the grip
// shows in the window's evidence pictures.
Item {
    id: handle
    objectName: "footerResizeHandle"

    // The footer's height, which the handle writes, and its bounds.
    required property int footerHeight
    required property int minimumHeight
    required property int maximumHeight
    signal resized(int height)

    readonly property bool active: !kalvent.isBusy && !kalvent.isScreenshot

    height: 8
    enabled: active

    function clampedHeight(value) {
        return Math.round(Math.max(minimumHeight, Math.min(maximumHeight, value)))
    }

    Rectangle {
        objectName: "footerResizeLine"
        anchors.centerIn: parent
        width: 80
        height: drag.pressed || drag.containsMouse ? 4 : 2
        radius: height / 2
        visible: handle.active
        color: drag.pressed ? "#F9C712" : drag.containsMouse ? "#4A90E2" : "#315783"
    }

    MouseArea {
        id: drag
        objectName: "footerResizeArea"

        property real pressY: 0
        property int pressHeight: 0

        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        cursorShape: Qt.SizeVerCursor
        onPressed: function (mouse) {
            pressY = mapToItem(null, mouse.x, mouse.y).y
            pressHeight = handle.footerHeight
        }
        onPositionChanged: function (mouse) {
            if (!pressed)
                return
            const y = mapToItem(null, mouse.x, mouse.y).y
            handle.resized(handle.clampedHeight(pressHeight - (y - pressY)))
        }
        onDoubleClicked: handle.resized(handle.minimumHeight)
    }
}
