import QtQuick

// The notice of a failed network capture or traffic store, of a capture that
// could not be stored, or of the case manager's end: opens with the text of
// each notice that its backend asks for; one that comes while it is open is
// added below the one shown. Its close is told to the backend.
Message {
    id: notice
    objectName: "captureProblemMessage"

    required property var backend

    onClosed: notice.backend.noticeClosed()

    Connections {
        target: notice.backend
        function onMessageRequested(text) {
            notice.message = notice.opened && notice.message !== "" ? notice.message + "\n\n" + text : text
            notice.open()
        }
    }
}
