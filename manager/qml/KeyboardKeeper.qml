import QtQuick
import QtQuick.Controls

// Keeps the keyboard in a password dialog while it is open and its field is
// shown: active focus that goes to the window behind the dialog (a click
// there, a control there that takes it) or nowhere comes back to the field,
// so that what is typed next reaches it. Focus that stays on the pop-ups'
// layer (the dialog's own controls, a menu of the field, a question opened
// over the dialog) is left where it is.
QtObject {
    id: keeper

    required property Popup popup
    required property Item field

    readonly property bool holding: popup.opened && field.visible && field.enabled
    readonly property var window: field.Window.window

    // Whether the item lies on the window's layer of pop-ups.
    function onPopupLayer(item) {
        const layer = field.Overlay.overlay
        for (let up = item; up; up = up.parent) {
            if (up === layer)
                return true
        }
        return false
    }

    // Run once the focus change that called it has ended.
    function takeBack() {
        if (!holding || !window || !window.active || field.activeFocus)
            return
        const item = window.activeFocusItem
        if (item && onPopupLayer(item))
            return
        field.forceActiveFocus()
    }

    property Connections windowFocus: Connections {
        target: keeper.window
        enabled: keeper.holding

        function onActiveFocusItemChanged() {
            Qt.callLater(keeper.takeBack)
        }
        function onActiveChanged() {
            Qt.callLater(keeper.takeBack)
        }
    }
}
