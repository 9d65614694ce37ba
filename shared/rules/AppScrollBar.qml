import QtQuick
import QtQuick.Controls

// A control of the rule manager: its colours are those of the RuleManagerView
// ("view") it is created in.
ScrollBar {
    id: bar
    policy: ScrollBar.AsNeeded
    visible: policy === ScrollBar.AlwaysOn || (policy === ScrollBar.AsNeeded && size < 1.0)
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    minimumSize: 0.08
    padding: 2
    implicitWidth: orientation === Qt.Vertical ? 10 : 80
    implicitHeight: orientation === Qt.Vertical ? 80 : 10
    background: Rectangle {
        x: 1; y: 1
        width: bar.width - 2
        height: bar.height - 2
        radius: Math.min(width, height) / 2
        color: view.scrollTrack
        border.color: view.scrollTrackBorder
        visible: bar.size < 1.0
    }
    contentItem: Item {
        implicitWidth: 6
        implicitHeight: 6
        Rectangle {
            anchors.centerIn: parent
            width: bar.orientation === Qt.Vertical ? 4 : parent.width
            height: bar.orientation === Qt.Vertical ? parent.height : 4
            radius: 2
            color: bar.pressed || bar.hovered || bar.active ? view.scrollThumbHover : view.scrollThumb
        }
    }
}
