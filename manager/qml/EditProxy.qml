import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "." as KalventUi
import "PopupStack.js" as PopupStack

// Adds or modifies a saved proxy. The fields are copies of the record; it is
// stored only after a connection test through the typed values has passed, with
// the public IP and country that test saw.
Popup {
    id: editor
    objectName: "editProxy"

    property bool isNew: false
    property var proxy: null
    property var caller: null
    readonly property var appController: typeof controller !== "undefined" ? controller : null
    readonly property int status: appController ? appController.connectionStatus : -1

    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: 600
    height: 540
    padding: 18
    modal: true
    // Undimmed, and no pointer reaches what is behind it.
    Overlay.modal: PointerShield {}
    focus: true
    closePolicy: Popup.CloseOnEscape

    background: Rectangle {
        color: "#10233C"
        radius: 14
        border.width: 1
        border.color: "#42699A"
    }

    function testConnection() {
        if (appController)
            appController.checkConnectionWithParams(ipField.text, portField.text, userField.text, passwordField.text,
                                                    typeBox.currentText)
    }

    function showMessage(text) {
        const component = Qt.createComponent("qrc:/Confirmation.qml")
        const host = caller ? caller : editor.parent
        const popup = component.status === Component.Ready
                    ? component.createObject(host, {errorTitle: qsTr("ATTENTION"), errorDescription: text}) : null
        if (!popup)
            return
        PopupStack.giveWay(editor, popup)
        popup.closed.connect(function () {
            // Also reported while the page itself is being destroyed.
            if (typeof popup.destroy === "function")
                popup.destroy()
        })
        popup.open()
    }

    function differsBeyondCase(a, b) {
        return String(a).toLowerCase() !== String(b).toLowerCase()
    }

    function accept() {
        let missing = false
        for (const field of [portField, ipField, nameField]) {
            if (field.text.length === 0) {
                field.showError()
                missing = true
            }
        }
        if (missing || !appController)
            return
        const checkName = isNew || !proxy || differsBeyondCase(nameField.text, proxy.name)
        if (checkName && appController.hasDuplicate(nameField.text, appController.proxies)) {
            showMessage(qsTr("This name already exists. Please enter a non-existing name."))
            return
        }
        okButton.closeOnConnected = true
        testConnection()
    }

    function store() {
        close()
        if (isNew || !proxy) {
            appController.addProxy(nameField.text, ipField.text, portField.text, userField.text, passwordField.text,
                                   typeBox.currentText, countryField.text, publicIpField.text)
            return
        }
        proxy.name = nameField.text
        proxy.ip = ipField.text
        proxy.port = portField.text
        proxy.userName = userField.text
        proxy.password.setPassword(passwordField.text)
        proxy.type = typeBox.currentText
        proxy.publicIP = publicIpField.text
        proxy.country = countryField.text
        appController.updateProxy(proxy)
    }

    Connections {
        target: editor.appController
        function onConnectionStatusChanged() {
            if (editor.appController.connectionStatus === 1 && okButton.closeOnConnected)
                editor.store()
        }
    }

    component LabelledRow: RowLayout {
        property alias label: rowLabel.text
        default property alias content: holder.data
        Layout.fillWidth: true
        Layout.preferredHeight: 36
        KalventText {
            id: rowLabel
            Layout.preferredWidth: 100
            color: "#EAF2FF"
            verticalAlignment: Text.AlignVCenter
        }
        Item {
            id: holder
            Layout.fillWidth: true
            Layout.preferredHeight: 32
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        KalventText {
            objectName: "editProxyTitle"
            Layout.fillWidth: true
            Layout.preferredHeight: 42
            text: editor.isNew ? qsTr("ADD NEW PROXY") : qsTr("MODIFY PROXY")
            font.pointSize: 18
            font.bold: true
            color: "#EAF2FF"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        LabelledRow {
            label: qsTr("Name:")
            KalventTextField {
                id: nameField
                objectName: "proxyNameField"
                anchors.fill: parent
                maximumLength: 25
                placeholderText: qsTr("Proxy Name")
                text: editor.proxy ? editor.proxy.name : ""
            }
        }
        LabelledRow {
            label: qsTr("Proxy IP:")
            KalventTextField {
                id: ipField
                objectName: "proxyIpField"
                anchors.fill: parent
                placeholderText: qsTr("Proxy IP")
                text: editor.proxy ? editor.proxy.ip : ""
            }
        }
        LabelledRow {
            label: qsTr("Proxy Port")
            KalventTextField {
                id: portField
                objectName: "proxyPortField"
                anchors.fill: parent
                placeholderText: qsTr("Proxy Port")
                text: editor.proxy ? editor.proxy.port : ""
            }
        }
        LabelledRow {
            label: qsTr("Proxy Username")
            KalventTextField {
                id: userField
                objectName: "proxyUserField"
                anchors.fill: parent
                placeholderText: qsTr("Proxy Username")
                text: editor.proxy ? editor.proxy.userName : ""
            }
        }
        LabelledRow {
            label: qsTr("Proxy Password")
            KalventTextField {
                id: passwordField
                objectName: "proxyPasswordField"
                anchors.fill: parent
                echoMode: TextInput.Password
                placeholderText: qsTr("Proxy Password")
                text: editor.proxy ? editor.proxy.password.plainPassword : ""
            }
        }
        LabelledRow {
            label: qsTr("Proxy Type")
            KalventUi.ComboBox {
                id: typeBox
                objectName: "proxyTypeBox"
                anchors.fill: parent
                model: ["HTTP", "SOCKS"]
                currentIndex: editor.proxy && editor.proxy.type === "SOCKS" ? 1 : 0
            }
        }
        LabelledRow {
            label: qsTr("Public IP")
            KalventTextField {
                id: publicIpField
                objectName: "proxyPublicIpField"
                anchors.fill: parent
                enabled: false
                text: editor.appController ? editor.appController.proxy.publicIP : ""
            }
        }
        LabelledRow {
            label: qsTr("Exit Country")
            KalventTextField {
                id: countryField
                objectName: "proxyCountryField"
                anchors.fill: parent
                enabled: false
                text: editor.appController ? editor.appController.proxy.country : ""
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            KalventButton {
                objectName: "proxyTestConnection"
                text: qsTr("Test Connection")
                Layout.preferredWidth: 150
                Layout.preferredHeight: 32
                backgroundColor: Style.greyButtonColor
                borderColor: "#42699A"
                onClicked: {
                    okButton.closeOnConnected = false
                    editor.testConnection()
                }
            }
            KalventText {
                objectName: "proxyStatusText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                visible: editor.status !== -1
                text: editor.status === -2 ? qsTr("Checking...")
                                           : editor.status === 0 ? qsTr("Connection Failed")
                                                                 : editor.status === 1 ? qsTr("Connection Passed") : ""
                color: editor.status === -2 ? "#D8E5F7" : editor.status === 0 ? "#FF6B6B" : "#6DDC86"
            }
        }

        Item {
            Layout.fillHeight: true
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 20
            KalventButton {
                objectName: "proxyCancel"
                text: qsTr("CANCEL")
                Layout.preferredWidth: 150
                Layout.preferredHeight: 32
                backgroundColor: Style.darkGreyBackgroundColor
                borderColor: "#42699A"
                palette.buttonText: "white"
                onClicked: editor.close()
            }
            KalventButton {
                id: okButton
                objectName: "proxyOk"
                property bool closeOnConnected: false
                text: qsTr("OK")
                primary: true
                Layout.preferredWidth: 150
                Layout.preferredHeight: 32
                backgroundColor: Style.greyButtonColor
                borderColor: "#42699A"
                palette.buttonText: "white"
                onClicked: editor.accept()
            }
        }
    }
}
