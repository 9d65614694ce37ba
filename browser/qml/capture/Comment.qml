import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The evidence comment dialog: one line of at most 200 characters for the next
// evidence and the "Do not ask again" choice. It only collects and normalises
// the text; its opener stores it. Only its two buttons (or Return) close it.
// The field is cut at 200 after its line breaks are joined, so that a pasted
// text keeps its first 200 characters however its lines end.
DialogFrame {
    id: dialog
    objectName: "evidenceCommentDialog"

    property bool canCancel: true

    signal ok(string comment, bool doNotAskAgain)

    function sanitize(value) {
        return String(value === undefined || value === null ? "" : value).replace(/[\r\n]+/g, " ").substring(0, 200)
    }

    function accept() {
        dialog.ok(sanitize(field.text), dontAskAgain.checked)
        dialog.close()
    }

    width: parent ? Math.min(parent.width - 80, 460) : 460
    closePolicy: Popup.NoAutoClose

    onOpened: {
        field.forceActiveFocus()
        field.selectAll()
    }

    contentItem: ColumnLayout {
        spacing: 14

        Text {
            Layout.fillWidth: true
            text: qsTr("Evidence comment")
            color: "#EAF2FF"
            font.pixelSize: 16
            font.bold: true
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        }

        OutlinedTextField {
            id: field
            objectName: "evidenceCommentField"
            Layout.fillWidth: true
            caption: qsTr("Enter a comment")
            topPadding: 16
            onTextChanged: {
                const clean = dialog.sanitize(text)
                if (clean !== text)
                    text = clean
            }
            Keys.onReturnPressed: okButton.clicked()
            Keys.onEnterPressed: okButton.clicked()
        }

        Text {
            text: qsTr("Enter - close dialog")
            color: "#7FA2D0"
            font.pixelSize: 11
        }

        RowLayout {
            Layout.fillWidth: true

            ZOLTCheckBox {
                id: dontAskAgain
                objectName: "evidenceCommentDontAskAgain"
                text: qsTr("Do not ask again")
            }
            Item {
                Layout.fillWidth: true
            }
            Text {
                objectName: "evidenceCommentCounter"
                text: field.length + "/200"
                color: "#7FA2D0"
                font.pixelSize: 11
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8

            ZOLTDialogButton {
                objectName: "evidenceCommentCancelButton"
                text: qsTr("Cancel")
                visible: dialog.canCancel
                onClicked: dialog.close()
            }
            ZOLTDialogButton {
                id: okButton
                objectName: "evidenceCommentOkButton"
                text: qsTr("OK")
                primary: true
                onClicked: dialog.accept()
            }
        }
    }
}
