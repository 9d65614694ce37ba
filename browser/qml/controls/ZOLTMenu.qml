import QtQuick
import QtQuick.Controls

// Pop-up menu in a rounded dark frame without a shadow; the frame stays inside
// the pop-up under any style.
Menu {
    id: menu

    // What a chosen item asked for, run once the menu has closed.
    property var pendingAction: null

    // Closes the menu and runs `action` on the next turn of the event loop, so
    // that a dialog it opens (a modal one runs its own loop) never has the menu,
    // still open and highlighted, drawn over it.
    function afterClosing(action) {
        pendingAction = action
        if (visible)
            close()
        else
            Qt.callLater(runPendingAction)
    }

    function runPendingAction() {
        const action = pendingAction
        pendingAction = null
        if (typeof action === "function")
            action()
    }

    onClosed: if (pendingAction)
                  Qt.callLater(runPendingAction)

    padding: 6
    margins: 4
    clip: true
    leftInset: 0
    topInset: 0
    rightInset: 0
    bottomInset: 0

    background: Rectangle {
        implicitWidth: 220
        radius: 8
        color: "#08172B"
        border.width: 1
        border.color: "#315783"
    }
}
