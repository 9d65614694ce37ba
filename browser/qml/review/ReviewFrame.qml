import QtQuick
import Qt5Compat.GraphicalEffects

// A rounded surface of the review pages: its content clipped to 8 px corners,
// the border drawn over it.
Item {
    id: frame

    default property alias content: inner.data

    Item {
        id: inner
        anchors.fill: parent
        layer.enabled: true
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: inner.width
                height: inner.height
                radius: 8
            }
        }

        Rectangle {
            anchors.fill: parent
            color: window.reviewSurface
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: "transparent"
        border.width: 1
        border.color: window.reviewBorder
    }
}
