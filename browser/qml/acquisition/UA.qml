import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The user-agent dialog: one free-text field, filled with the user agent last
// applied to the browser. It hands the text, exactly as typed, to its opener.
DialogFrame {
    id: dialog
    objectName: "userAgentDialog"

    property string title: qsTr("Change User Agent")
    property string placeHolder: qsTr("type in Your User Agent")
    property string currentValue: ""
    property string hint: qsTr("Press OK to change User Agent, or press Cancel to return to the case overview.")

    signal go(string url)

    function confirm() {
        dialog.go(agent.text)
        dialog.close()
    }

    contentItem: ColumnLayout {
        spacing: 16

        Text {
            Layout.fillWidth: true
            text: dialog.title
            textFormat: Text.PlainText
            color: "#EAF2FF"
            font.pixelSize: 16
            font.bold: true
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        }

        OutlinedTextField {
            id: agent
            objectName: "userAgentDialogField"
            Layout.fillWidth: true
            caption: dialog.placeHolder
            text: dialog.currentValue
            Keys.onReturnPressed: dialog.confirm()
            Keys.onEnterPressed: dialog.confirm()
        }

        Text {
            Layout.fillWidth: true
            text: dialog.hint
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            color: "#7FA2D0"
            font.pixelSize: 12
            wrapMode: Text.WordWrap
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 20

            ZOLTDialogButton {
                objectName: "userAgentDialogCancelButton"
                text: qsTr("CANCEL")
                onClicked: dialog.close()
            }
            ZOLTDialogButton {
                objectName: "userAgentDialogOkButton"
                text: qsTr("OK")
                primary: true
                onClicked: dialog.confirm()
            }
        }
    }
}
