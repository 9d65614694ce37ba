import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The address dialog: an address typed by the investigator or one of the
// special web applications of the domain settings. It hands its opener the
// pair (choice index, text) and navigates nothing itself: -1 and the typed text,
// or the chosen entry's index and text. It opens with the keyboard in the
// address field and the shown address selected, so that what is typed
// replaces it; the field selects it again whenever it takes the keyboard back
// before anything was typed (a notice that opened over the dialog and closed
// takes the selection with it).
DialogFrame {
    id: dialog
    objectName: "addressDialog"

    property string title: qsTr("Navigate to your desired webpage or special web application")
    property string currentUrl: ""
    property string hint: qsTr("Press OK to open your choice, or press Cancel to return to the acquisition.")

    signal go(int i, string url)

    // The investigator has typed into the address field.
    property bool addressEdited: false

    onOpened: {
        address.forceActiveFocus()
        address.selectAll()
    }

    function chooseAddress() {
        dialog.go(-1, address.text)
        dialog.close()
    }

    function chooseWebApplication() {
        dialog.go(webApplication.currentIndex, webApplication.currentIndex >= 0 ? webApplication.currentText : "")
        dialog.close()
    }

    Connections {
        target: address
        function onActiveFocusChanged() {
            if (address.activeFocus && dialog.opened && !dialog.addressEdited)
                address.selectAll()
        }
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

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            OutlinedTextField {
                id: address
                objectName: "addressDialogField"
                Layout.fillWidth: true
                caption: qsTr("type in your URL")
                text: dialog.currentUrl
                onTextEdited: dialog.addressEdited = true
                Keys.onReturnPressed: dialog.chooseAddress()
                Keys.onEnterPressed: dialog.chooseAddress()
            }
            ZOLTDialogButton {
                objectName: "addressDialogOkButton"
                text: qsTr("OK")
                primary: true
                onClicked: dialog.chooseAddress()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            KalventCombo {
                id: webApplication
                objectName: "webApplicationChoice"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                model: kalvent.forensics.webApps
                editable: false
                placeholderText: qsTr("choose special web application")
                currentIndex: 0
                displayText: currentIndex >= 0 ? currentText : dialog.currentUrl
                selectTextByMouse: true
                Keys.onReturnPressed: dialog.chooseWebApplication()
                Keys.onEnterPressed: dialog.chooseWebApplication()
            }
            ZOLTDialogButton {
                objectName: "webApplicationOkButton"
                text: qsTr("OK")
                primary: true
                onClicked: dialog.chooseWebApplication()
            }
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
                objectName: "addressDialogCancelButton"
                text: qsTr("CANCEL")
                onClicked: dialog.close()
            }
        }
    }
}
