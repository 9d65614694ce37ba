import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A control of the rule manager: its colours are those of the RuleManagerView
// ("view") it is created in.
Dialog {
    id: small
    property string heading: ""
    property string message: ""
    default property alias buttons: buttonRow.data
    modal: true
    padding: 0
    anchors.centerIn: parent
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Overlay.modal: RuleDialogOverlay {}
    background: Rectangle {
        color: view.panelBg
        border.color: view.borderStrong
        radius: 8
    }
    contentItem: ColumnLayout {
        spacing: 0
        Label {
            Layout.fillWidth: true
            Layout.leftMargin: 18
            Layout.rightMargin: 18
            Layout.topMargin: 18
            text: small.heading
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: view.textMain
            elide: Text.ElideRight
        }
        Label {
            objectName: "dialogMessage"
            Layout.fillWidth: true
            Layout.margins: 18
            text: small.message
            font.pixelSize: 13
            wrapMode: Text.Wrap
            color: view.textMain
        }
        RowLayout {
            id: buttonRow
            Layout.fillWidth: true
            Layout.leftMargin: 18
            Layout.rightMargin: 18
            Layout.bottomMargin: 18
            spacing: 10
        }
    }
}
