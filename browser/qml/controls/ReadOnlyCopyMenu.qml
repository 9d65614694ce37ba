import QtQuick
import Quorvex.Display

// The Copy menu of a read-only text that can be selected with the mouse. A right
// press opens it at the pointer, first selecting the whole text when nothing is
// selected; the selection stays drawn while the menu is open, and Copy copies it
// through the text item (rich text keeps its formatting). A text that the view
// marks (`marked`: isolates and joiners that keep its values whole and in
// their direction) copies without the marks, by the menu, the Copy key and the
// system's selection alike; a text of the evidence's own copies as it is.
ZOLTMenu {
    id: menu
    objectName: "readOnlyCopyMenu"

    property Item target: parent
    property bool marked: false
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

    property SelectionCopy selectionCopy: SelectionCopy {
        target: menu.marked && menu.available ? menu.target : null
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
            if (!enabled)
                return
            if (menu.marked)
                DisplayValues.copyShown(menu.target.selectedText)
            else
                menu.target.copy()
        }
    }
}
