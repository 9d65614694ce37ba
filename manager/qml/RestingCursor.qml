import QtQuick

// The text cursor of the case manager's fields: it blinks at the desktop's
// rate while the person types or moves it, and stands still once they have
// paused for a while, as desktops keep it. A still cursor asks for no frames:
// without a GPU every frame of the window is drawn anew in software, and a
// field left focused kept an idle window drawing twice a second.
Rectangle {
    id: cursor
    objectName: "restingCursor"

    // How long after the last key, move or focus the cursor goes on blinking.
    property int blinkForMs: 10000
    property bool blinkShown: true
    property double blinkUntil: 0
    readonly property bool blinking: blink.running
    readonly property Item input: parent

    width: 1
    height: input ? input.cursorRectangle.height : 0
    color: input ? input.color : "white"
    visible: !!input && input.cursorVisible && blinkShown

    function wake() {
        blinkShown = true
        blinkUntil = Date.now() + blinkForMs
        if (blink.interval > 0)
            blink.restart()
    }

    Timer {
        id: blink
        interval: Qt.styleHints.cursorFlashTime >= 2 ? Qt.styleHints.cursorFlashTime / 2 : 0
        repeat: true
        onTriggered: {
            if (!cursor.input || !cursor.input.activeFocus || Date.now() >= cursor.blinkUntil) {
                cursor.blinkShown = true
                stop()
                return
            }
            cursor.blinkShown = !cursor.blinkShown
        }
    }

    Connections {
        target: cursor.input
        function onCursorPositionChanged() {
            cursor.wake()
        }
        function onTextChanged() {
            cursor.wake()
        }
        function onActiveFocusChanged() {
            cursor.wake()
        }
    }

    Component.onCompleted: wake()
}
