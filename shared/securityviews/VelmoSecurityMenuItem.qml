import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl

// An entry of a security menu: an optional icon tinted with the text colour,
// a text and an action. A click closes the whole menu tree unless
// closeMenuOnClick is false.
MenuItem {
    id: entry

    property bool closeMenuOnClick: true
    property url iconSource: ""
    property int iconSize: 16
    property var menuDesign: null
    property bool menuDarkTheme: true

    readonly property bool hasIcon: iconSource.toString() !== ""
    readonly property var menuRoot: containingMenu()
    readonly property bool ownDesign: menuDesign !== null && menuDesign !== undefined
    readonly property var effectiveMenuDesign: ownDesign ? menuDesign
                                                         : (menuRoot && menuRoot.menuDesign ? menuRoot.menuDesign : null)
    readonly property bool effectiveMenuDarkTheme: ownDesign ? menuDarkTheme : (menuRoot ? menuRoot.menuDarkTheme : true)
    readonly property bool lit: enabled && (hovered || highlighted)
    readonly property var entryDesign: effectiveMenuDesign

    property color textColor: !enabled ? (entryDesign ? entryDesign.contextDisabledText : "#6E7E96")
                                       : lit ? (entryDesign ? (effectiveMenuDarkTheme ? entryDesign.hover
                                                                                       : entryDesign.contextText)
                                                            : "#FFFFFF")
                                             : (entryDesign ? entryDesign.contextText : "#D8E5F7")

    function containingMenu() {
        return parent && parent.menuRoot !== undefined ? parent.menuRoot : null
    }

    hoverEnabled: true
    height: visible ? 30 : 0
    width: parent ? parent.width : implicitWidth
    implicitWidth: Math.max(190, contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: 30
    leftPadding: 12
    rightPadding: 12
    topPadding: 0
    bottomPadding: 0
    indicator: null
    arrow: null

    contentItem: Item {
        clip: true
        implicitWidth: label.implicitWidth + (entry.hasIcon ? entry.iconSize + 8 : 0)
        implicitHeight: Math.max(label.implicitHeight, entry.hasIcon ? entry.iconSize : 0)

        IconImage {
            visible: entry.hasIcon
            width: entry.iconSize
            height: entry.iconSize
            anchors.verticalCenter: parent.verticalCenter
            source: entry.iconSource
            sourceSize: Qt.size(entry.iconSize, entry.iconSize)
            fillMode: Image.PreserveAspectFit
            smooth: true
            color: entry.textColor
            opacity: entry.enabled ? 1.0 : 0.45
        }

        Text {
            id: label
            x: entry.hasIcon ? entry.iconSize + 8 : 0
            width: parent.width - x
            height: parent.height
            text: entry.text
            color: entry.textColor
            font.pixelSize: 12
            font.bold: entry.highlighted
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
        }
    }

    background: Rectangle {
        radius: 6
        color: !entry.enabled ? "transparent"
             : entry.down ? (entry.entryDesign ? entry.entryDesign.contextHoverBackground : "#1B2D48")
             : entry.lit ? (entry.entryDesign ? entry.entryDesign.contextHoverBackground : "#284A79")
             : "transparent"
        border.width: !entry.entryDesign && entry.lit ? 1 : 0
        border.color: "#F9C712"
    }

    onTriggered: {
        if (!closeMenuOnClick)
            return
        const holder = containingMenu()
        if (!holder)
            return
        if (holder.closeTreeAfterAction)
            holder.closeTreeAfterAction()
        else if (holder.closeTree)
            holder.closeTree()
        else
            holder.close()
    }

    // Moving onto a plain entry closes an open sibling submenu.
    onHoveredChanged: {
        if (!hovered || !enabled || !closeMenuOnClick)
            return
        const holder = containingMenu()
        if (holder && holder.closeActiveSubMenu)
            holder.closeActiveSubMenu()
    }
}
