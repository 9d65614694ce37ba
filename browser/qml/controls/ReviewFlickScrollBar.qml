import QtQuick
import "scrollbarcolours.js" as Colours

// A vertical or horizontal scroll bar beside a flickable (target) that drives
// its content position directly. Dragging keeps the point where the thumb was
// grabbed; a press on the track moves the middle of the thumb to the pointer.
// Neither the wheel nor keys: the flickable handles those.
Item {
    id: bar

    property Flickable target: null
    property int orientation: Qt.Vertical
    property int trackPadding: 2
    property real dragOffset: 0
    property int trackRadius: 6
    property int thumbRadius: 4
    readonly property bool vertical: orientation === Qt.Vertical

    // Along the bar's axis: the track length, the view and the content.
    readonly property real trackLength: vertical ? height : width
    readonly property real viewLength: !target ? 0 : vertical ? target.height : target.width
    readonly property real contentLength: !target ? 0 : vertical ? target.contentHeight : target.contentWidth
    readonly property real contentOffset: !target ? 0 : vertical ? target.contentY - target.originY
                                                                 : target.contentX - target.originX

    function thumbSize() {
        if (!target)
            return 28
        const trackSpace = Math.max(1, trackLength - 2 * trackPadding)
        const viewport = Math.max(1, viewLength)
        const content = Math.max(viewport, contentLength)
        const ratio = Math.max(0, Math.min(1, viewport / content))
        return Math.min(trackSpace, Math.max(28, trackSpace * ratio))
    }

    function thumbPosition() {
        if (!target)
            return trackPadding
        const available = Math.max(0, trackLength - 2 * trackPadding - thumbSize())
        const range = Math.max(1, contentLength - viewLength)
        return trackPadding + Math.max(0, Math.min(available, available * contentOffset / range))
    }

    function moveTo(mousePosition) {
        if (!target)
            return
        const available = Math.max(1, trackLength - 2 * trackPadding - thumbSize())
        const thumbOffset = Math.max(0, Math.min(available, mousePosition - trackPadding - dragOffset))
        const range = Math.max(0, contentLength - viewLength)
        const value = Math.max(0, Math.min(range, thumbOffset / available * range))
        if (vertical)
            target.contentY = target.originY + value
        else
            target.contentX = target.originX + value
    }

    visible: target !== null && contentLength > viewLength + 1
    z: 100
    implicitWidth: vertical ? 12 : 100
    implicitHeight: vertical ? 100 : 12

    Rectangle {
        objectName: "scrollTrack"
        anchors.fill: parent
        radius: bar.trackRadius
        border.width: 1
        color: Colours.trackFill(kalvent.isScreenshot)
        border.color: Colours.trackBorder(kalvent.isScreenshot)
    }

    Rectangle {
        id: thumb
        objectName: "scrollThumb"
        // Bound: the functions read the sizes and positions they depend on.
        readonly property real length: bar.thumbSize()
        readonly property real start: bar.thumbPosition()
        readonly property real across: Math.round(((bar.vertical ? bar.width : bar.height) - 6) / 2)
        x: bar.vertical ? across : start
        y: bar.vertical ? start : across
        width: bar.vertical ? 6 : length
        height: bar.vertical ? length : 6
        radius: bar.thumbRadius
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
        cursorShape: bar.vertical ? Qt.SizeVerCursor : Qt.SizeHorCursor

        function along(mouse) {
            return bar.vertical ? mouse.y : mouse.x
        }

        onPressed: mouse => {
                       const p = along(mouse)
                       const thumbStart = bar.vertical ? thumb.y : thumb.x
                       const thumbLength = bar.vertical ? thumb.height : thumb.width
                       bar.dragOffset = p >= thumbStart && p <= thumbStart + thumbLength ? p - thumbStart
                                                                                          : thumbLength / 2
                       bar.moveTo(p)
                   }
        onPositionChanged: mouse => {
                               if (pressed)
                                   bar.moveTo(along(mouse))
                           }
    }
}
