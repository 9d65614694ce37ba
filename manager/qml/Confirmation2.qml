import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Stand-in for the confirmation pop-up: a title, a text and two buttons.
Popup {
    id: confirmation
    objectName: "confirmation2"
    property string confirmationTitle: qsTr("CONFIRMATION")
    property string confirmationText
    property string okTitle: qsTr("OK")
    property string cancelTitle: qsTr("CANCEL")
    signal ok
    signal cancel
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    width: 420
    contentItem: ColumnLayout {
        Label { text: confirmation.confirmationTitle; font.bold: true }
        Label { text: confirmation.confirmationText; wrapMode: Text.WordWrap; Layout.fillWidth: true }
        RowLayout {
            Button {
                objectName: "confirmationCancel"
                text: confirmation.cancelTitle
                onClicked: { confirmation.cancel(); confirmation.close() }
            }
            Button {
                objectName: "confirmationOk"
                text: confirmation.okTitle
                onClicked: { confirmation.ok(); confirmation.close() }
            }
        }
    }
}
