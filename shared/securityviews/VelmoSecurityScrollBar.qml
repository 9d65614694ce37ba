import QtQuick

// A slim vertical scroll bar for a flickable view: the thumb follows the
// view, a press on the thumb drags it without a jump and a press on the track
// centres the thumb on the pointer.
Item {
    id: bar

    property Flickable target
    property color trackColor: "#071426"
    property color trackBorderColor: "#315783"
    property color thumbColor: "#4F6F9A"
    property color thumbHoverColor: "#7FA2D0"
    property color thumbPressedColor: "#F9C712"
    property color thumbBorderColor: "#315783"
    property color thumbHoverBorderColor: "#9CB9DE"
    property color thumbPressedBorderColor: "#FFE066"
    property real position: 0
    property bool syncing: false
    property int trackPadding: 2
    property real dragOffset: 0

    readonly property bool scrollable: !!target && target.contentHeight > target.height + 1
    readonly property bool contentExceedsView: !!target && target.contentHeight > target.height

    width: 12
    z: 100
    visible: scrollable

    function maxPosition() {
        return contentExceedsView ? 1 : 0
    }

    function viewRange() {
        return Math.max(0, target.contentHeight - target.height)
    }

    function setPosition(value) {
        if (!contentExceedsView)
            return
        syncing = true
        position = Math.max(0, Math.min(maxPosition(), value))
        syncing = false
        target.contentY = position * viewRange()
    }

    function syncFromTarget() {
        if (!contentExceedsView)
            return
        syncing = true
        position = target.contentY / Math.max(1, target.contentHeight - target.height)
        syncing = false
    }

    function thumbSize() {
        if (!target)
            return 28
        const space = Math.max(1, height - 2 * trackPadding)
        const ratio = Math.max(0, Math.min(1, target.visibleArea.heightRatio))
        return Math.min(space, Math.max(28, space * ratio))
    }

    function thumbPosition() {
        if (!target)
            return trackPadding
        const available = Math.max(0, height - 2 * trackPadding - thumbSize())
        const range = Math.max(1, target.contentHeight - target.height)
        return trackPadding + Math.max(0, Math.min(available, available * target.contentY / range))
    }

    function moveTo(mouseY) {
        if (!target)
            return
        const available = Math.max(1, height - 2 * trackPadding - thumbSize())
        const top = Math.max(0, Math.min(available, mouseY - trackPadding - dragOffset))
        const range = viewRange()
        target.contentY = Math.max(0, Math.min(range, top / available * range))
    }

    onPositionChanged: {
        if (!syncing)
            setPosition(position)
    }

    Connections {
        target: bar.target
        function onContentYChanged() { bar.syncFromTarget() }
        function onContentHeightChanged() { bar.syncFromTarget() }
        function onHeightChanged() { bar.syncFromTarget() }
    }

    Rectangle {
        id: track
        anchors.fill: parent
        radius: width / 2
        antialiasing: true
        color: bar.trackColor
        border.width: 1
        border.color: bar.trackBorderColor
    }

    Rectangle {
        id: thumb
        anchors.horizontalCenter: parent.horizontalCenter
        width: 6
        radius: 3
        border.width: 1
        y: bar.thumbPosition()
        height: bar.thumbSize()
        color: area.pressed ? bar.thumbPressedColor : area.containsMouse ? bar.thumbHoverColor : bar.thumbColor
        border.color: area.pressed ? bar.thumbPressedBorderColor
                    : area.containsMouse ? bar.thumbHoverBorderColor : bar.thumbBorderColor
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        acceptedButtons: Qt.LeftButton
        onPressed: mouse => {
            const top = bar.thumbPosition()
            const size = bar.thumbSize()
            bar.dragOffset = mouse.y >= top && mouse.y <= top + size ? mouse.y - top : size / 2
            bar.moveTo(mouse.y)
        }
        onPositionChanged: mouse => {
            if (pressed)
                bar.moveTo(mouse.y)
        }
        onWheel: wheel => wheel.accepted = false
    }
}
