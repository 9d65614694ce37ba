import QtQuick
import QtQuick.Controls

// The scrolling frame of the detail panels: clipped, both ways, stopping at its
// bounds, with two thin scroll bars shown only while the content overflows.
// Right to left the labels stand at the content's right end: the view keeps its
// distance from that end whenever it or its content changes width, as it keeps
// its distance from the left end left to right; startX places a content column
// that far from the content's start.
Flickable {
    id: flick

    readonly property bool mirrored: LayoutMirroring.enabled
    // Right to left, how far the view's right edge stands from the content's right end.
    property real distanceFromEnd: 0
    property bool keepingEnd: false

    // The x of a content column of that width, margin from the content's start.
    function startX(columnWidth, margin) {
        return mirrored ? contentWidth - columnWidth - margin : margin
    }
    function keepEnd() {
        if (!mirrored)
            return
        keepingEnd = true
        contentX = originX + Math.max(0, contentWidth - width - distanceFromEnd)
        keepingEnd = false
    }
    // Back to the top and to the content's start.
    function resetScrollPosition() {
        cancelFlick()
        distanceFromEnd = 0
        keepingEnd = true
        contentX = mirrored ? originX + Math.max(0, contentWidth - width) : originX
        keepingEnd = false
        contentY = originY
    }

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.HorizontalAndVerticalFlick
    onWidthChanged: keepEnd()
    onContentWidthChanged: keepEnd()
    onMirroredChanged: resetScrollPosition()
    onContentXChanged: {
        if (mirrored && !keepingEnd)
            distanceFromEnd = Math.max(0, contentWidth - width - (contentX - originX))
    }

    component DetailScrollBar: ScrollBar {
        id: bar
        padding: 1
        minimumSize: 0.08
        focusPolicy: Qt.NoFocus
        contentItem: Rectangle {
            implicitWidth: 8
            implicitHeight: 8
            radius: 4
            color: bar.pressed || bar.hovered ? "#7FA2D0" : "#4F6F9A"
            border.width: 1
            border.color: bar.pressed || bar.hovered ? "#F9C712" : "#315783"
        }
        background: Rectangle {
            radius: 5
            color: "#071426"
            border.width: 1
            border.color: "#253B5A"
        }
    }

    ScrollBar.vertical: DetailScrollBar {
        width: 10
        policy: flick.contentHeight > flick.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        visible: flick.contentHeight > flick.height
    }
    ScrollBar.horizontal: DetailScrollBar {
        height: 10
        policy: flick.contentWidth > flick.width ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        visible: flick.contentWidth > flick.width
    }
}
