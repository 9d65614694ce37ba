import QtQuick

// An entry that opens a nested security menu, on a click or as soon as the
// pointer comes over it, and shows how many of its actions are available.
VelmoSecurityMenuItem {
    id: entry

    // The nested menu's entries.
    default property alias menuItems: nested.menuItems
    property string label: ""
    property int actionCount: 0
    property int subMenuWidth: 250
    readonly property alias nestedMenu: nested

    // Repeats the nested menu's actionTriggered when it is the top of its tree.
    signal menuActionTriggered

    closeMenuOnClick: false
    text: label + " (" + actionCount + ")  >"

    function showSubMenu() {
        const holder = parent && parent.menuRoot !== undefined ? parent.menuRoot : null
        if (holder)
            holder.openSubMenu(nested, entry)
    }

    // The nested menu as a menu of its own, in parentItem's coordinates.
    function openStandaloneAt(parentItem, position) {
        if (!parentItem)
            return
        nested.parentMenu = null
        nested.parent = parentItem
        nested.openAt(position)
    }

    function closeStandalone() {
        nested.closeBranch()
    }

    onTriggered: showSubMenu()
    onHoveredChanged: {
        if (hovered && enabled)
            showSubMenu()
    }

    VelmoSecurityMenu {
        id: nested
        menuWidth: entry.subMenuWidth
        menuDesign: entry.effectiveMenuDesign
        menuDarkTheme: entry.effectiveMenuDarkTheme
        onActionTriggered: entry.menuActionTriggered()
    }
}
