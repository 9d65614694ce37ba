import QtQuick
import Quorvex.Display

// The Copy menu of a read-only, mouse-selectable text: a right press selects the
// whole text when nothing is selected and offers Copy, which copies the text
// without the isolates of its shown values; the selection is held while the
// menu is open. The Copy key and the system's selection (a drag, a double
// click) hold the text without those marks too.
Menu {
    id: menu
    objectName: "readOnlyCopyMenu"

    property Item target: parent
    // Copies the target's selection; by default its text without the isolates.
    property var copy: function () {
        DisplayValues.copyShown(menu.target.selectedText)
    }
    // The text that the Copy key and the system's selection take of the
    // target's selection, where it is more than the selection without its
    // marks (a value cut in the middle, copied whole).
    property var copied: null
    property bool keepSelection: false
    readonly property bool available: target !== null && target.enabled && target.visible && target.readOnly
                                      && target.selectByMouse

    // Above the target's content, so that a right press never reaches the text
    // (no cursor move, no lost selection).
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
        target: menu.available ? menu.target : null
        copy: menu.copied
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
    // Deferred, so that the copy of the entry still finds the selection held
    // whichever of closing and triggering comes first.
    onClosed: Qt.callLater(() => {
                               if (menu && !menu.visible)
                                   menu.keepSelection = false
                           })

    MenuItem {
        objectName: "readOnlyCopyAction"
        text: qsTranslate("KalventTextField", "Copy")
        enabled: menu.available && menu.target.selectionStart !== menu.target.selectionEnd
        onTriggered: {
            if (enabled)
                menu.copy()
        }
    }
}
