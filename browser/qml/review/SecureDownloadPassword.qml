import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts

// Asks for the password of a secure-download archive. The password lives only in
// the field while the dialog is open and leaves it only through confirmed; every
// hiding clears the field and the path. Opened again after a refused password,
// it says so.
Popup {
    id: popup

    property string sourcePath: ""
    property bool refused: false

    signal confirmed(string path, string password)

    function openForFile(path) {
        passwordField.clear()
        sourcePath = path
        refused = false
        open()
    }

    // After a refused password: the same, saying so.
    function askAgain(path) {
        openForFile(path)
        refused = true
    }

    function submit() {
        if (!visible || sourcePath === "" || passwordField.text.length === 0)
            return
        const path = sourcePath
        const password = passwordField.text
        close()
        confirmed(path, password)
    }

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    // Halves go up, as Math.round does.
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: parent ? Math.max(0, Math.min(parent.width - 32, 460)) : 460
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    height: implicitHeight
    leftPadding: 18
    topPadding: 18
    rightPadding: 18
    bottomPadding: 22

    onOpened: passwordField.forceActiveFocus()
    onAboutToHide: {
        passwordField.clear()
        sourcePath = ""
    }

    background: Rectangle {
        radius: 14
        border.width: 1
        border.color: "#42699A"
        gradient: Gradient {
            GradientStop {
                position: 0.0
                color: "#243A5C"
            }
            GradientStop {
                position: 1.0
                color: "#071426"
            }
        }
    }

    // Enter or the keypad's Enter accepts wherever the focus is in the dialog,
    // Escape cancels.
    contentItem: ColumnLayout {
        spacing: 18
        Keys.onReturnPressed: event => {
                                  event.accepted = true
                                  popup.submit()
                              }
        Keys.onEnterPressed: event => {
                                 event.accepted = true
                                 popup.submit()
                             }
        Keys.onEscapePressed: event => {
                                  event.accepted = true
                                  popup.close()
                              }

        Text {
            Layout.fillWidth: true
            text: qsTranslate("Kalvent", "Download unencrypted")
            color: "#EAF2FF"
            font.pixelSize: 16
            font.bold: true
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8

            Text {
                Layout.fillWidth: true
                text: qsTranslate("Kalvent", "Password:")
                color: "#D8E5F7"
                font.pixelSize: 13
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            }

            TextField {
                id: passwordField
                objectName: "secureDownloadPasswordField"
                Layout.fillWidth: true
                implicitHeight: 36
                echoMode: TextInput.Password
                inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                selectByMouse: true
                color: "#EAF2FF"
                selectionColor: "#4A90E2"
                selectedTextColor: "#EAF2FF"
                font.pixelSize: 14
                background: Rectangle {
                    radius: 8
                    color: "#D80A1628"
                    border.width: 1
                    border.color: passwordField.activeFocus ? "#F9C712" : "#355D93"
                }
                onAccepted: popup.submit()
            }

            Text {
                objectName: "secureDownloadPasswordNotice"
                Layout.fillWidth: true
                visible: popup.refused
                text: qsTranslate("Kalvent", "The password was wrong. Type it again.")
                color: "#FF8A8A"
                font.pixelSize: 13
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Item {
                Layout.fillWidth: true
            }
            ZOLTDialogButton {
                objectName: "secureDownloadPasswordCancel"
                text: qsTranslate("Message", "CANCEL")
                onClicked: popup.close()
            }
            ZOLTDialogButton {
                objectName: "secureDownloadPasswordOk"
                text: qsTranslate("Message", "OK")
                primary: true
                enabled: popup.sourcePath !== "" && passwordField.text.length > 0
                onClicked: popup.submit()
            }
        }
    }
}
