import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "." as KalventUi

// The case manager's own proxy, edited in place: typed values reach the record
// at once, the configuration file only through "USE THIS PROXY", and an enabled
// proxy only after a passed test.
Popup {
    id: dialog
    objectName: "externalProxy"

    property int labelWidth: 150
    property bool okPressed: false
    readonly property var record: typeof proxy !== "undefined" ? proxy : null
    readonly property var appController: typeof controller !== "undefined" ? controller : null
    readonly property int status: appController ? appController.connectionStatus : -1

    parent: Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: 500
    height: 450
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose

    function saveAndClose() {
        appController.saveProxy()
        appController.getIP()
        close()
    }

    function useThisProxy() {
        if (!record || !appController)
            return
        record.enabled = enabledBox.checked
        if (record.enabled && appController.connectionStatus !== 1) {
            appController.checkConnection()
            okPressed = true
            return
        }
        saveAndClose()
    }

    Connections {
        target: dialog.appController
        function onConnectionStatusChanged() {
            if (!dialog.okPressed)
                return
            if (dialog.appController.connectionStatus === 1)
                dialog.saveAndClose()
            else
                dialog.okPressed = false
        }
    }

    component FormRow: RowLayout {
        property alias label: formLabel.text
        default property alias content: holder.data
        Layout.fillWidth: true
        KalventText {
            id: formLabel
            Layout.preferredWidth: dialog.labelWidth
            Layout.margins: 5
            verticalAlignment: Text.AlignVCenter
        }
        Item {
            id: holder
            Layout.fillWidth: true
            Layout.preferredHeight: 30
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        Text {
            Layout.fillWidth: true
            text: qsTr("External Proxy Settings:")
            font.pointSize: 18
            color: "#1c365e"
            horizontalAlignment: Text.AlignHCenter
        }

        KalventUi.CheckBox {
            id: enabledBox
            objectName: "externalProxyEnabled"
            text: qsTr("Enabled")
            checked: dialog.record ? dialog.record.enabled : false
        }
        FormRow {
            label: qsTr("Proxy IP:")
            KalventTextField {
                objectName: "externalProxyIp"
                anchors.fill: parent
                placeholderText: qsTr("Proxy IP")
                text: dialog.record ? dialog.record.ip : ""
                onTextEdited: dialog.record.ip = text
            }
        }
        FormRow {
            label: qsTr("Proxy Port")
            KalventTextField {
                objectName: "externalProxyPort"
                anchors.fill: parent
                inputMethodHints: Qt.ImhDigitsOnly
                placeholderText: qsTr("type in Proxy Port")
                text: dialog.record ? dialog.record.port : ""
                onTextEdited: dialog.record.port = text
            }
        }
        FormRow {
            label: qsTr("Proxy User Name")
            KalventTextField {
                objectName: "externalProxyUserName"
                anchors.fill: parent
                placeholderText: qsTr("type in Proxy User Name")
                text: dialog.record ? dialog.record.userName : ""
                onTextEdited: dialog.record.userName = text
            }
        }
        FormRow {
            label: qsTr("Proxy Password")
            KalventTextField {
                objectName: "externalProxyPassword"
                anchors.fill: parent
                echoMode: TextInput.Password
                placeholderText: qsTr("type in Proxy Password")
                text: dialog.record ? dialog.record.password.plainPassword : ""
                onTextEdited: dialog.record.password.plainPassword = text
            }
        }
        FormRow {
            label: qsTr("Proxy Type")
            KalventUi.ComboBox {
                objectName: "externalProxyType"
                anchors.fill: parent
                model: ["HTTP", "SOCKS"]
                currentIndex: dialog.record && dialog.record.type === "HTTP" ? 0 : 1
                onActivated: dialog.record.type = currentText
            }
        }

        RowLayout {
            Layout.fillWidth: true
            KalventButton {
                objectName: "externalProxyTest"
                text: qsTr("Test Connection")
                Layout.preferredWidth: 150
                backgroundColor: "#1c365e"
                borderColor: "black"
                enabled: dialog.status !== -2
                onClicked: dialog.appController.checkConnection()
            }
            Text {
                objectName: "externalProxyStatus"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                visible: dialog.status !== -1
                text: dialog.status === -2 ? qsTr("Checking...")
                                           : dialog.status === 0 ? qsTr("Connection Failed") : qsTr("Connection Passed")
                color: dialog.status === -2 ? "black" : dialog.status === 0 ? "red" : "green"
            }
        }

        Item {
            Layout.fillHeight: true
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            KalventButton {
                objectName: "externalProxyCancel"
                text: qsTr("CANCEL")
                Layout.preferredWidth: 200
                Layout.preferredHeight: 25
                backgroundColor: "#1c365e"
                borderColor: "black"
                enabled: dialog.status !== -2
                onClicked: dialog.close()
            }
            KalventButton {
                objectName: "externalProxyUse"
                text: qsTr("USE THIS PROXY")
                Layout.preferredWidth: 200
                Layout.preferredHeight: 25
                backgroundColor: "#1c365e"
                borderColor: "black"
                enabled: dialog.status !== -2
                onClicked: dialog.useThisProxy()
            }
        }
    }
}
