import QtQuick

// The Copy menu of a read-only text that can be selected with the mouse. A right
// press opens it at the pointer, first selecting the whole text when nothing is
// selected; the selection stays drawn while the menu is open, and Copy copies it
// through the text item (rich text keeps its formatting).
ZOLTMenu {
    id: menu
    objectName: "readOnlyCopyMenu"

    property Item target: parent
    property bool keepSelection: false
    readonly property bool available: target !== null && target.enabled && target.visible && target.readOnly
                                      && target.selectByMouse

    // Over the target's own content, so that the right press reaches neither its
    // cursor nor its selection; left presses pass through to the text.
    property MouseArea pointerHandler: MouseArea {
        objectName: "readOnlyCopyPointer"
        parent: menu.target
        anchors.fill: parent
        z: 1000
        acceptedButtons: Qt.RightButton
        preventStealing: true
        enabled: menu.available
        onPressed: mouse => menu.openAt(mouse.x, mouse.y)
    }

    property Binding selectionHold: Binding {
        target: menu.target
        property: "persistentSelection"
        value: true
        when: menu.keepSelection && menu.target !== null
        restoreMode: Binding.RestoreBindingOrValue
    }

    function openAt(x, y) {
        if (!available)
            return
        keepSelection = true
        if (target.selectionStart === target.selectionEnd)
            target.selectAll()
        popup(target, x, y)
    }

    onAvailableChanged: {
        if (!available && visible)
            close()
    }
    onTargetChanged: {
        if (visible)
            close()
    }
    // One turn later: the menu may close before its entry's triggered handler
    // runs, and the copy must still find the selection held.
    onClosed: Qt.callLater(() => {
                               if (menu && !menu.visible)
                                   menu.keepSelection = false
                           })

    ZOLTMenuItem {
        objectName: "readOnlyCopyAction"
        text: qsTranslate("BrowserContextMenu", "Copy")
        enabled: menu.available && menu.target.selectionStart !== menu.target.selectionEnd
        onTriggered: {
            if (enabled)
                menu.target.copy()
        }
    }
}
