import QtQuick

// The notice of a failed network capture or traffic store, or of a capture
// that could not be stored: opens with the text of each notice that its
// backend asks for; one that comes while it is open is added below the one
// shown.
Message {
    id: notice
    objectName: "captureProblemMessage"

    required property var backend

    Connections {
        target: notice.backend
        function onMessageRequested(text) {
            notice.message = notice.opened && notice.message !== "" ? notice.message + "\n\n" + text : text
            notice.open()
        }
    }
}
