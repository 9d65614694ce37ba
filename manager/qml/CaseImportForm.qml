import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Password prompt of a sealed case package. OK (or Enter in the field) signals
// before the prompt closes, so that the handler still reads the password; Escape
// cancels. What the password is for stands under the title, a notice (a
// refused password) below the field.
Popup {
    id: popup
    objectName: "caseImportForm"

    property alias password: passwordField.text
    property string purpose: ""
    property string notice: ""
    property int labelWidth: 140
    property int firstPanelWidth: 400
    property int formGap: 8
    property int formRowHeight: 32

    signal onOk

    // The dialog is closed first, so that what the confirmation starts (a busy
    // pop-up, a long job) never has the dialog open under it; the handler
    // still reads the dialog, which its owner destroys only later.
    function accept() {
        close()
        onOk()
    }

    parent: Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: 560
    // Taller by what the purpose and the notice need on their lines.
    height: 220 + (purposeText.visible ? purposeText.implicitHeight + column.spacing : 0)
            + (noticeText.visible ? noticeText.implicitHeight : 0)
    padding: 18
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape

    background: Rectangle {
        radius: 14
        color: Style.panelBackgroundColor
        border.width: 1
        border.color: Style.panelBorderColor
    }

    KeyboardKeeper {
        popup: popup
        field: passwordField
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 12
        // Set here, not only inherited: mirroring that reaches the rows after
        // they were laid out moves them only at their next layout (when a
        // field takes the focus).
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true

        KalventText {
            Layout.margins: 5
            text: qsTr("PASSWORD NEEDED")
            font.pointSize: 20
            font.bold: true
            color: Style.whiteTextColor
        }
        KalventText {
            id: purposeText
            objectName: "passwordPurpose"
            Layout.fillWidth: true
            Layout.leftMargin: 5
            Layout.rightMargin: 5
            visible: popup.purpose !== ""
            text: popup.purpose
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Style.whiteTextColor
        }
        ColumnLayout {
            Layout.preferredWidth: popup.firstPanelWidth + popup.labelWidth + 20
            Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
            spacing: popup.formGap

            RowLayout {
                Layout.fillWidth: true
                KalventText {
                    objectName: "passwordLabel"
                    Layout.preferredWidth: popup.labelWidth
                    Layout.preferredHeight: popup.formRowHeight
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("Password")
                }
                KalventTextField {
                    id: passwordField
                    objectName: "passwordField"
                    Layout.fillWidth: true
                    Layout.preferredHeight: popup.formRowHeight
                    placeholderText: qsTr("type in Password")
                    echoMode: TextInput.Password
                    focus: true
                    onAccepted: popup.accept()
                }
            }
            KalventText {
                id: noticeText
                objectName: "passwordNotice"
                Layout.fillWidth: true
                Layout.leftMargin: popup.labelWidth + 5
                visible: popup.notice !== ""
                text: popup.notice
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Style.redTextColor
            }
        }
        Item {
            Layout.fillHeight: true
        }
        RowLayout {
            Layout.preferredHeight: popup.formRowHeight
            Layout.maximumHeight: popup.formRowHeight
            Layout.topMargin: 4
            Layout.bottomMargin: 5
            Layout.alignment: Qt.AlignHCenter

            // CANCEL leads and OK follows, as in every form of the window.
            KalventButton {
                objectName: "passwordCancel"
                Layout.preferredWidth: 250
                Layout.preferredHeight: 25
                Layout.rightMargin: 10
                text: qsTr("CANCEL")
                onClicked: popup.close()
            }
            KalventButton {
                objectName: "passwordOk"
                primary: true
                Layout.preferredWidth: 250
                Layout.preferredHeight: 25
                Layout.leftMargin: 10
                text: qsTr("OK")
                onClicked: popup.accept()
            }
        }
    }
}
