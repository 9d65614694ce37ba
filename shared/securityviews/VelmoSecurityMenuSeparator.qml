import QtQuick
import QtQuick.Controls

// A thin line between groups of security menu entries.
MenuSeparator {
    readonly property var menuRoot: parent && parent.menuRoot !== undefined ? parent.menuRoot : null
    readonly property var menuDesign: menuRoot ? menuRoot.menuDesign : null

    width: parent ? parent.width : implicitWidth
    height: visible ? 9 : 0
    topPadding: 4
    bottomPadding: 4
    leftPadding: 8
    rightPadding: 8
    background: null
    contentItem: Rectangle {
        implicitHeight: 1
        color: menuDesign ? menuDesign.contextBorder : "#315783"
        opacity: 0.75
    }
}
