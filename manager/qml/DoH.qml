import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "." as KalventUi
import "PopupStack.js" as PopupStack

// How the acquisition browser resolves host names: the system resolver, DNS over
// HTTPS with fallback, or DNS over HTTPS only. A confirmed choice goes into the
// configuration and the acquisition record.
Popup {
    id: selector
    objectName: "dohSelector"

    property var acquisition: null

    function confirm() {
        if (!systemButton.checked && !controller.checkDoH(serversField.text)) {
            if (typeof kalventWindow !== "undefined" && kalventWindow)
                PopupStack.giveWay(selector, kalventWindow.showMessage(qsTr("ATTENTION"),
                                                                       qsTr("DoH setting error, please check Your servers!")))
            return
        }
        configuration.dohServers = serversField.text
        configuration.dohType = systemButton.checked ? 0 : fallbackButton.checked ? 1 : 2
        if (acquisition) {
            acquisition.dnsOverHttps = configuration.dohType
            acquisition.dnsOverHttpsServers = configuration.dohServers
        }
        close()
    }

    parent: Overlay.overlay
    width: 520
    height: 270
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    padding: 0
    modal: true
    // Undimmed, and no pointer reaches what is behind it.
    Overlay.modal: PointerShield {}
    focus: true
    closePolicy: Popup.CloseOnEscape

    background: Rectangle {
        radius: 14
        color: "#10233C"
        border.width: 1
        border.color: "#42699A"
    }

    contentItem: ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 10

        Text {
            Layout.bottomMargin: 6
            text: qsTr("DNS over HTTPS")
            font.pointSize: 18
            font.bold: true
            color: "#EAF2FF"
        }
        RowLayout {
            Layout.preferredHeight: 28
            spacing: 18
            KalventUi.RadioButton {
                id: systemButton
                objectName: "dohSystem"
                text: qsTr("System")
                checked: true
            }
            KalventUi.RadioButton {
                id: fallbackButton
                objectName: "dohSecureWithFallback"
                text: qsTr("Secure With Fallback")
            }
            KalventUi.RadioButton {
                id: secureOnlyButton
                objectName: "dohSecureOnly"
                text: qsTr("Secure Only")
            }
        }
        KalventUi.TextArea {
            id: serversField
            objectName: "dohServers"
            Layout.fillWidth: true
            Layout.preferredHeight: 75
            wrapMode: TextEdit.Wrap
            placeholderText: qsTr("type in DNS Servers")
            enabled: !systemButton.checked
            Component.onCompleted: text = configuration.dohServers
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            Layout.preferredHeight: 32
            spacing: 20
            KalventUi.KalventButton {
                objectName: "dohCancel"
                Layout.preferredWidth: 150
                Layout.preferredHeight: 32
                text: qsTr("CANCEL")
                backgroundColor: Style.darkGreyBackgroundColor
                borderColor: "black"
                palette.buttonText: "white"
                onClicked: selector.close()
            }
            KalventUi.KalventButton {
                objectName: "dohOk"
                Layout.preferredWidth: 150
                Layout.preferredHeight: 32
                text: qsTr("OK")
                primary: true
                backgroundColor: "#1c365e"
                borderColor: "black"
                palette.buttonText: "white"
                onClicked: selector.confirm()
            }
        }
    }
}
