import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The overlay that shows the outcome of a security action: a short toast at
// the bottom centre that fades by itself, or a modal error pop-up that stays
// until the user dismisses it.
Item {
    id: feedback

    readonly property bool errorVisible: errorPopup.visible
    property var feedbackDesign: null
    property bool feedbackDarkTheme: true
    property string errorText: ""
    property string successText: ""

    function isBlank(message) {
        return message === undefined || message === null || String(message) === ""
    }

    function showCopied() {
        showSuccess(qsTr("Copied"))
    }

    function showSuccess(message) {
        toastAnimation.stop()
        successText = isBlank(message) ? qsTr("Done") : String(message)
        toast.opacity = 1
        toast.visible = true
        toastAnimation.restart()
    }

    function showError(message) {
        toastAnimation.stop()
        toast.visible = false
        toast.opacity = 0
        errorText = isBlank(message) ? qsTr("The Security action failed.") : String(message)
        if (!errorPopup.visible)
            errorPopup.open()
        else
            Qt.callLater(() => okButton.forceActiveFocus())
    }

    function dismissError() {
        errorPopup.close()
    }

    VelmoSecurityDialogPalette {
        id: colours
        design: feedback.feedbackDesign
        darkTheme: feedback.feedbackDarkTheme
    }

    Rectangle {
        id: toast
        objectName: "toast"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        z: 2
        width: toastLabel.implicitWidth + 32
        height: 34
        radius: 10
        border.width: 1
        color: colours.backgroundColor
        border.color: colours.borderColor
        visible: false
        opacity: 0

        Text {
            id: toastLabel
            anchors.centerIn: parent
            text: feedback.successText
            color: colours.titleTextColor
            font.pixelSize: 12
            font.bold: true
        }
    }

    SequentialAnimation {
        id: toastAnimation
        PauseAnimation {
            duration: 700
        }
        NumberAnimation {
            target: toast
            property: "opacity"
            to: 0
            duration: 300
            easing.type: Easing.OutCubic
        }
        PropertyAction {
            target: toast
            property: "visible"
            value: false
        }
    }

    Popup {
        id: errorPopup
        objectName: "errorPopup"
        parent: feedback
        width: Math.min(460, feedback.width - 32)
        height: Math.min(feedback.height - 32, Math.max(180, messageText.implicitHeight + 116))
        x: Math.max(16, (feedback.width - width) / 2)
        y: Math.max(16, (feedback.height - height) / 2)
        z: 1000
        modal: true
        focus: true
        closePolicy: Popup.NoAutoClose
        padding: 0

        Overlay.modal: Rectangle {
            color: colours.overlayColor
        }

        background: Rectangle {
            radius: 14
            color: colours.backgroundColor
            border.width: 1
            border.color: colours.errorColor
        }

        contentItem: Item {
            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 16
                spacing: 10

                Text {
                    Layout.fillWidth: true
                    text: qsTr("Security action failed")
                    color: colours.titleTextColor
                    font.pixelSize: 16
                    font.bold: true
                }

                Text {
                    id: messageText
                    objectName: "errorMessage"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    text: feedback.errorText
                    color: colours.errorColor
                    font.pixelSize: 12
                    wrapMode: Text.Wrap
                    verticalAlignment: Text.AlignTop
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 32

                    Item {
                        Layout.fillWidth: true
                    }

                    VelmoSecurityDialogButton {
                        id: okButton
                        objectName: "errorOkButton"
                        dialogPalette: colours
                        primary: true
                        text: qsTr("OK")
                        onClicked: feedback.dismissError()
                    }
                }
            }

            // Inside the pop-up: window shortcuts outside a modal pop-up are blocked.
            Shortcut {
                sequence: "Return"
                enabled: errorPopup.visible
                onActivated: feedback.dismissError()
            }
            Shortcut {
                sequence: "Enter"
                enabled: errorPopup.visible
                onActivated: feedback.dismissError()
            }
        }

        onOpened: okButton.forceActiveFocus()
        onClosed: feedback.errorText = ""
    }
}
