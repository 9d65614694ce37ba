import QtQuick
import QtQuick.Controls

// A light popup menu of the security tools: its entries stand in one column,
// it keeps itself inside its parent item and opens nested menus beside an
// entry. Without a design object it draws in the built-in dark blue.
Popup {
    id: menu

    // Whatever is declared inside the menu lands, in order, in its entry column.
    default property alias menuItems: entryColumn.data
    property var parentMenu: null
    property var activeSubMenu: null
    property var menuDesign: null
    property bool menuDarkTheme: true
    property int menuWidth: 220

    readonly property bool designed: menuDesign !== null && menuDesign !== undefined

    // Emitted by the top menu of a tree when a click on an entry closed the tree.
    signal actionTriggered

    padding: 0
    margins: 4
    modal: false
    focus: true
    // A press inside an open submenu lies outside this menu: while one is
    // open, the submenu decides (it closes first and releases this menu).
    closePolicy: activeSubMenu ? Popup.CloseOnEscape : (Popup.CloseOnEscape | Popup.CloseOnPressOutside)
    implicitWidth: menuWidth
    implicitHeight: entryColumn.implicitHeight + 12
    background: null

    // The panel: as wide as the menu, as high as its entries plus 12; the popup
    // gives it its size.
    contentItem: Rectangle {
        id: panel
        implicitWidth: menu.menuWidth
        implicitHeight: entryColumn.implicitHeight + 12
        radius: 8
        border.width: 1
        clip: true
        color: menu.designed ? Qt.lighter(menu.menuDesign.contextBackground, 1.15) : "#08172B"
        border.color: menu.designed ? Qt.darker(menu.menuDesign.contextBackground, 1.12) : "#315783"

        Column {
            id: entryColumn
            // How an entry finds the menu that holds it.
            readonly property var menuRoot: menu
            anchors.fill: parent
            anchors.margins: 6
            spacing: 0
        }
    }

    function popup(position) {
        openAt(position)
    }

    // Opens at a point of the parent item, moved to stay 4 px inside it. The
    // entries take their room only once the menu is shown, so it is measured
    // after opening, before anything is drawn.
    function openAt(position) {
        const px = position ? position.x : 0
        const py = position ? position.y : 0
        open()
        entryColumn.forceLayout()
        const host = menu.parent
        const availableWidth = host && host.width > 0 ? host.width : px + implicitWidth + 4
        const availableHeight = host && host.height > 0 ? host.height : py + implicitHeight + 4
        x = Math.max(4, Math.min(px, availableWidth - implicitWidth - 4))
        y = Math.max(4, Math.min(py, availableHeight - implicitHeight - 4))
    }

    function closeBranch() {
        closeActiveSubMenu()
        close()
    }

    function closeActiveSubMenu() {
        if (!activeSubMenu)
            return
        const subMenu = activeSubMenu
        activeSubMenu = null
        subMenu.closeBranch()
    }

    function closeTree() {
        let current = menu
        while (current) {
            const above = current.parentMenu
            current.closeBranch()
            current = above
        }
    }

    function closeTreeAfterAction() {
        let top = menu
        while (top.parentMenu)
            top = top.parentMenu
        top.closeBranch()
        top.actionTriggered()
    }

    // Beside the source entry, overlapping its right edge by 2 px, or its left
    // edge where the right side has no room.
    function openSubMenu(subMenu, sourceItem) {
        if (!subMenu || !sourceItem || !sourceItem.enabled)
            return
        if (activeSubMenu && activeSubMenu !== subMenu)
            closeActiveSubMenu()
        activeSubMenu = subMenu
        subMenu.parentMenu = menu
        subMenu.parent = menu.parent
        const host = menu.parent
        const right = sourceItem.mapToItem(host, sourceItem.width - 2, -6)
        let subX = right.x
        if (host && host.width > 0 && right.x + subMenu.implicitWidth + subMenu.margins > host.width)
            subX = sourceItem.mapToItem(host, -subMenu.implicitWidth + 2, -6).x
        subMenu.openAt(Qt.point(subX, right.y))
    }

    onClosed: {
        closeActiveSubMenu()
        if (parentMenu && parentMenu.activeSubMenu === menu)
            parentMenu.activeSubMenu = null
    }
}
