import QtQuick
import QtQuick.Controls

// Separator line of a menu; takes no height while hidden.
MenuSeparator {
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    height: visible ? implicitHeight : 0
    topPadding: 4
    bottomPadding: 4
    leftPadding: 8
    rightPadding: 8

    contentItem: Rectangle {
        implicitHeight: 1
        color: "#315783"
        opacity: 0.75
    }

    background: Item {}
}
