import QtQuick
import "scrollbarcolours.js" as Colours

// Vertical scroll bar of the chain-of-custody tables: drives its target's
// contentY like ReviewFlickScrollBar and also offers the scroll position as a
// writable fraction, position (0 at the top, 1 at the bottom).
Item {
    id: bar

    property Flickable target: null
    property real position: 0
    property bool syncing: false
    property int trackPadding: 2
    property real dragOffset: 0

    // Read at the call, never from a binding that may not have caught up with a
    // change that the target is reporting right now.
    function scrollable() {
        return target !== null && target.contentHeight > target.height
    }

    function maxPosition() {
        return scrollable() ? 1 : 0
    }

    function setPosition(value) {
        if (!scrollable())
            return
        const next = Math.max(0, Math.min(maxPosition(), value))
        syncing = true
        position = next
        syncing = false
        target.contentY = next * Math.max(0, target.contentHeight - target.height)
    }

    function syncFromTarget() {
        if (!scrollable())
            return
        syncing = true
        position = target.contentY / Math.max(1, target.contentHeight - target.height)
        syncing = false
    }

    function thumbSize() {
        if (!target)
            return 28
        const trackSpace = Math.max(1, height - 2 * trackPadding)
        const ratio = Math.max(0, Math.min(1, target.visibleArea.heightRatio))
        return Math.min(trackSpace, Math.max(28, trackSpace * ratio))
    }

    function thumbPosition() {
        if (!target)
            return trackPadding
        const available = Math.max(0, height - 2 * trackPadding - thumb.height)
        const range = Math.max(1, target.contentHeight - target.height)
        return trackPadding + Math.max(0, Math.min(available, available * target.contentY / range))
    }

    function moveTo(mouseY) {
        if (!target)
            return
        const available = Math.max(1, height - 2 * trackPadding - thumb.height)
        const thumbOffset = Math.max(0, Math.min(available, mouseY - trackPadding - dragOffset))
        const range = Math.max(0, target.contentHeight - target.height)
        target.contentY = Math.max(0, Math.min(range, thumbOffset / available * range))
    }

    onPositionChanged: {
        if (!syncing)
            setPosition(position)
    }

    width: 12
    visible: target !== null && target.contentHeight > target.height + 1
    z: 100

    Connections {
        target: bar.target
        function onContentYChanged() {
            bar.syncFromTarget()
        }
        function onContentHeightChanged() {
            bar.syncFromTarget()
        }
        function onHeightChanged() {
            bar.syncFromTarget()
        }
    }

    Rectangle {
        objectName: "scrollTrack"
        anchors.fill: parent
        border.width: 1
        color: Colours.trackFill(kalvent.isScreenshot)
        border.color: Colours.trackBorder(kalvent.isScreenshot)
    }

    Rectangle {
        id: thumb
        objectName: "scrollThumb"
        width: 6
        anchors.horizontalCenter: parent.horizontalCenter
        // Bound: the functions read the sizes and positions they depend on.
        height: bar.thumbSize()
        y: bar.thumbPosition()
        radius: 3
        border.width: 1
        color: Colours.thumbFill(kalvent.isScreenshot, pointerArea.pressed, pointerArea.containsMouse)
        border.color: Colours.thumbBorder(kalvent.isScreenshot, pointerArea.pressed, pointerArea.containsMouse)
    }

    MouseArea {
        id: pointerArea
        objectName: "scrollInput"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        hoverEnabled: true
        preventStealing: true

        onPressed: mouse => {
                       bar.dragOffset = mouse.y >= thumb.y && mouse.y <= thumb.y + thumb.height ? mouse.y - thumb.y
                                                                                                : thumb.height / 2
                       bar.moveTo(mouse.y)
                   }
        onPositionChanged: mouse => {
                               if (pressed)
                                   bar.moveTo(mouse.y)
                           }
    }
}
