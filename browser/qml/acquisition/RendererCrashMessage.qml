import QtQuick

// The renderer-crash notice: opens with the text of each notice that its
// backend asks for, and stays for the next one after OK.
Message {
    id: notice
    objectName: "rendererCrashMessage"

    required property var backend

    Connections {
        target: notice.backend
        function onRendererCrashMessageRequested(text) {
            notice.message = text
            notice.open()
        }
    }
}
