import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The page-shot mode dialog: WYSIWYG, Print to PDF or Experimental; ok
// carries 0, 1 or 2. Only its two buttons close it.
DialogFrame {
    id: dialog
    objectName: "pageShotOptionsExperimental"

    signal ok(int type)

    width: 360
    closePolicy: Popup.NoAutoClose

    contentItem: ColumnLayout {
        spacing: 16

        Text {
            Layout.fillWidth: true
            text: qsTr("Page Shot Mode")
            color: "#EAF2FF"
            font.pixelSize: 16
            font.bold: true
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 10

            ZOLTRadioButton {
                text: qsTr("WYSIWYG")
                checked: true
            }
            ZOLTRadioButton {
                id: pdfButton
                objectName: "pageShotOptionsExperimentalPdf"
                text: qsTr("Print to PDF")
            }
            ZOLTRadioButton {
                id: experimentalButton
                objectName: "pageShotOptionsExperimentalMode"
                text: qsTr("Experimental")
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Item {
                Layout.fillWidth: true
            }
            ZOLTDialogButton {
                objectName: "pageShotOptionsExperimentalCancel"
                text: qsTr("CANCEL")
                onClicked: dialog.close()
            }
            ZOLTDialogButton {
                objectName: "pageShotOptionsExperimentalOk"
                text: qsTr("OK")
                primary: true
                onClicked: {
                    dialog.ok(experimentalButton.checked ? 2 : pdfButton.checked ? 1 : 0)
                    dialog.close()
                }
            }
        }
    }
}
