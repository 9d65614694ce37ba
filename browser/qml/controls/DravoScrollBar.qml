import QtQuick
import QtQuick.Controls
import "scrollbarcolours.js" as Colours

// The standard scroll bar in the browser's palette, attached to list and scroll
// views; it never takes keyboard focus and is shown by one rule, no animation.
ScrollBar {
    id: control

    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    policy: ScrollBar.AsNeeded
    minimumSize: 0.08
    padding: 0
    visible: policy === ScrollBar.AlwaysOn || (policy === ScrollBar.AsNeeded && size > 0 && size < 0.999)
    implicitWidth: orientation === Qt.Vertical ? 12 : 100
    implicitHeight: orientation === Qt.Horizontal ? 12 : 100

    background: Rectangle {
        implicitWidth: control.orientation === Qt.Vertical ? 12 : 100
        implicitHeight: control.orientation === Qt.Horizontal ? 12 : 100
        radius: 6
        border.width: 1
        color: Colours.trackFill(kalvent.isScreenshot)
        border.color: Colours.trackBorder(kalvent.isScreenshot)
    }

    contentItem: Rectangle {
        implicitWidth: control.orientation === Qt.Vertical ? 6 : 60
        implicitHeight: control.orientation === Qt.Horizontal ? 6 : 60
        radius: 3
        border.width: 1
        color: Colours.thumbFill(kalvent.isScreenshot, control.pressed, control.hovered || control.active)
        border.color: Colours.thumbBorder(kalvent.isScreenshot, control.pressed, control.hovered || control.active)
    }
}
