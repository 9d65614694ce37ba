import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvent.Acquisition 1.0
import "." as KalventUi
import "PopupStack.js" as PopupStack

// Prepares a mail acquisition: the account must pass CHECK before START, and any
// change of a connection value withdraws the passed test, so that the
// acquisition always carries the tested settings.
Popup {
    id: form
    objectName: "mailAcquisitionForm"

    property int labelWidth: 132
    property int formGap: 8
    property int fieldHeight: 32
    property int descriptionHeight: 84
    property int fieldWidth: 420
    property int portWidth: 80
    property int optionRowHeight: 26
    readonly property bool videoRecordingAvailable: Style.isMac || controller.screenRecordingSupported()
    // The record of a passed test; the start button follows it.
    property bool tested: false

    signal onOk

    function getAcquisition() {
        return acquisition
    }

    function mainWindow() {
        return typeof kalventWindow !== "undefined" ? kalventWindow : null
    }

    function attention(text, field) {
        const window = mainWindow()
        if (window)
            PopupStack.giveWay(form, window.showMessage(qsTr("ATTENTION"), text))
        field.forceActiveFocus()
    }

    // The empty account value that stops a check or a start, as a message.
    function accountComplete() {
        if (serverField.text.length === 0) {
            attention(qsTr("Please enter mail server!"), serverField)
            return false
        }
        if (userField.text.length === 0) {
            attention(qsTr("Please enter mail user!"), userField)
            return false
        }
        if (passwordField.text.length === 0) {
            attention(qsTr("Please enter mail password!"), passwordField)
            return false
        }
        return true
    }

    function check() {
        if (!accountComplete())
            return
        const window = mainWindow()
        if (window) {
            window.openSpinner()
            PopupStack.giveWay(form, window.spinner)
        }
        acquisition.mailType = imapButton.checked ? "IMAP" : "POP3"
        acquisition.mailPort = parseInt(imapButton.checked ? imapPortField.text : pop3PortField.text) || 0
        const result = controller.checkMail(serverField.text, userField.text, passwordField.text,
                                            acquisition.mailType, acquisition.mailPort)
        if (result.length > 0) {
            // The error stands over the form, which stays in view: the values
            // the server refused are read beside what it answered.
            const component = Qt.createComponent("qrc:/Confirmation.qml")
            const popup = component.status === Component.Ready
                        ? component.createObject(window ? window : form.parent, {
                                                     "errorTitle": qsTr("ERROR"),
                                                     "errorDescription": result
                                                 }) : null
            if (popup) {
                popup.closed.connect(function () {
                    popup.destroy()
                })
                popup.open()
            }
            tested = false
            // The server that refused the login was reached: that is no failed connection.
            statusLine.text = controller.mailCheckLoginRefused ? qsTr("Login Refused") : qsTr("Connection Failed")
            statusLine.color = "red"
            return
        }
        tested = true
        statusLine.text = qsTr("Connection Successful")
        statusLine.color = "green"
    }

    // A changed connection value withdraws the passed test and its line.
    function withdraw() {
        tested = false
        statusLine.text = ""
    }

    function start() {
        if (!accountComplete())
            return
        // The form is closed first, so that what the confirmation starts (a
        // busy pop-up, a long job) never has the form open under it; the
        // handler still reads the form, which its owner destroys only later.
        close()
        onOk()
    }

    // Where the desktop cannot be recorded the unchecked box is what happens.
    Acquisition {
        id: acquisition
        type: 2
        mailType: "POP3"
        doVideoRecording: form.videoRecordingAvailable
    }

    parent: Overlay.overlay
    width: parent ? Math.min(900, parent.width - 128) : 900
    height: 510
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    padding: 0
    modal: true
    // Undimmed, and no pointer reaches what is behind it.
    Overlay.modal: PointerShield {}
    focus: true
    closePolicy: Popup.NoAutoClose

    Component.onCompleted: {
        const window = mainWindow()
        console.debug("popup x/y =", x, y)
        console.debug("popup scale =", scale)
        console.debug("parent scale =", parent ? parent.scale : "n/a")
        console.debug("screen DPR =", window && window.screen ? window.screen.devicePixelRatio : "n/a")
    }

    background: Rectangle {
        radius: 14
        color: "#10233C"
        border.width: 1
        border.color: "#42699A"
    }

    contentItem: ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 8

        Text {
            Layout.bottomMargin: 8
            text: qsTr("NEW MAIL ACQUISITION (BETA)")
            font.pointSize: 20
            font.bold: true
            color: "#EAF2FF"
        }

        RowLayout {
            spacing: 16
            Layout.alignment: Qt.AlignTop

            ColumnLayout {
                Layout.preferredWidth: form.labelWidth + form.fieldWidth + 24
                Layout.alignment: Qt.AlignTop
                spacing: form.formGap

                RowLayout {
                    Layout.preferredHeight: form.fieldHeight
                    KalventUi.KalventText {
                        Layout.preferredWidth: form.labelWidth
                        text: qsTr("Acquisition ID")
                    }
                    KalventUi.KalventTextField {
                        Layout.preferredWidth: form.fieldWidth
                        Layout.preferredHeight: form.fieldHeight
                        enabled: false
                        placeholderText: qsTr("type in Acquisition ID")
                        text: acquisition.uid
                        onTextEdited: acquisition.uid = text
                    }
                }
                RowLayout {
                    Layout.preferredHeight: form.fieldHeight
                    KalventUi.KalventText {
                        Layout.preferredWidth: form.labelWidth
                        text: qsTr("Investigator")
                    }
                    KalventUi.KalventTextField {
                        objectName: "mailInvestigatorField"
                        Layout.preferredWidth: form.fieldWidth
                        Layout.preferredHeight: form.fieldHeight
                        enabled: false
                        placeholderText: qsTr("type in Investigator")
                        text: acquisition.investigator
                    }
                }
                RowLayout {
                    Layout.preferredHeight: form.fieldHeight
                    KalventUi.KalventText {
                        Layout.preferredWidth: form.labelWidth
                        text: qsTr("Acquisition Name")
                    }
                    KalventUi.KalventTextField {
                        objectName: "mailNameField"
                        Layout.preferredWidth: form.fieldWidth
                        Layout.preferredHeight: form.fieldHeight
                        placeholderText: qsTr("type in Acquisition Name")
                        text: acquisition.name
                        onTextChanged: acquisition.name = text
                    }
                }
                RowLayout {
                    Layout.preferredHeight: form.descriptionHeight
                    KalventUi.KalventText {
                        Layout.preferredWidth: form.labelWidth
                        Layout.alignment: Qt.AlignTop
                        text: qsTr("Description")
                    }
                    KalventUi.TextArea {
                        objectName: "mailDescriptionField"
                        Layout.preferredWidth: form.fieldWidth
                        Layout.preferredHeight: form.descriptionHeight
                        wrapMode: TextEdit.Wrap
                        placeholderText: qsTr("type in Comment")
                        text: acquisition.comment
                        onTextChanged: {
                            if (acquisition.comment !== text)
                                acquisition.comment = text
                        }
                    }
                }
                RowLayout {
                    Layout.preferredHeight: form.fieldHeight
                    KalventUi.KalventText {
                        Layout.preferredWidth: form.labelWidth
                        text: qsTr("Type")
                    }
                    KalventUi.RadioButton {
                        id: pop3Button
                        objectName: "mailPop3"
                        text: "POP3"
                        checked: true
                        onCheckedChanged: form.withdraw()
                    }
                    KalventUi.RadioButton {
                        id: imapButton
                        objectName: "mailImap"
                        text: "IMAP"
                        onCheckedChanged: form.withdraw()
                    }
                }
                RowLayout {
                    Layout.preferredHeight: form.fieldHeight
                    KalventUi.KalventText {
                        Layout.preferredWidth: form.labelWidth
                        text: qsTr("Server")
                    }
                    KalventUi.KalventTextField {
                        id: serverField
                        objectName: "mailServerField"
                        Layout.preferredWidth: form.fieldWidth - form.portWidth - 48
                        Layout.preferredHeight: form.fieldHeight
                        placeholderText: qsTr("type in server")
                        onTextChanged: {
                            acquisition.mailServer = text
                            form.withdraw()
                        }
                    }
                    KalventUi.KalventText {
                        Layout.preferredWidth: 40
                        text: qsTr("Port")
                    }
                    KalventUi.KalventTextField {
                        id: pop3PortField
                        objectName: "mailPop3PortField"
                        visible: pop3Button.checked
                        Layout.preferredWidth: form.portWidth
                        Layout.preferredHeight: form.fieldHeight
                        placeholderText: qsTr("type in port")
                        text: "995"
                        onTextChanged: form.withdraw()
                    }
                    KalventUi.KalventTextField {
                        id: imapPortField
                        objectName: "mailImapPortField"
                        visible: imapButton.checked
                        Layout.preferredWidth: form.portWidth
                        Layout.preferredHeight: form.fieldHeight
                        placeholderText: qsTr("type in port")
                        text: "993"
                        onTextChanged: form.withdraw()
                    }
                }
                RowLayout {
                    Layout.preferredHeight: form.fieldHeight
                    KalventUi.KalventText {
                        Layout.preferredWidth: form.labelWidth
                        text: qsTr("User Name")
                    }
                    KalventUi.KalventTextField {
                        id: userField
                        objectName: "mailUserField"
                        Layout.preferredWidth: form.fieldWidth
                        Layout.preferredHeight: form.fieldHeight
                        placeholderText: qsTr("type in user name")
                        onTextChanged: {
                            acquisition.mailUser = text
                            form.withdraw()
                        }
                    }
                }
                RowLayout {
                    Layout.preferredHeight: form.fieldHeight
                    KalventUi.KalventText {
                        Layout.preferredWidth: form.labelWidth
                        text: qsTr("Password")
                    }
                    KalventUi.KalventTextField {
                        id: passwordField
                        objectName: "mailPasswordField"
                        Layout.preferredWidth: form.fieldWidth
                        Layout.preferredHeight: form.fieldHeight
                        echoMode: TextInput.Password
                        placeholderText: qsTr("type in password")
                        onTextChanged: {
                            acquisition.mailPassword.plainPassword = text
                            form.withdraw()
                        }
                    }
                }
                RowLayout {
                    Layout.preferredHeight: form.fieldHeight
                    Item {
                        Layout.preferredWidth: form.labelWidth
                    }
                    KalventUi.KalventButton {
                        objectName: "mailCheckButton"
                        Layout.preferredWidth: 180
                        Layout.preferredHeight: form.fieldHeight
                        text: qsTr("CHECK")
                        backgroundColor: Style.darkGreyBackgroundColor
                        borderColor: "black"
                        palette.buttonText: "white"
                        onClicked: form.check()
                    }
                    Text {
                        id: statusLine
                        objectName: "mailCheckStatus"
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        color: "#D8E5F7"
                    }
                }
            }

            Pane {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 260
                topPadding: 20
                leftPadding: 12
                rightPadding: 12
                bottomPadding: 12
                background: Rectangle {
                    radius: 8
                    color: "#071426"
                    border.width: 1
                    border.color: "#315783"
                    Rectangle {
                        // The title stands at the frame's start: its left, right to left its right.
                        x: LayoutMirroring.enabled ? parent.width - width - 12 : 12
                        y: -6
                        height: 20
                        width: mailOptionsTitle.implicitWidth + 12
                        radius: 4
                        color: "#071426"
                        Text {
                            id: mailOptionsTitle
                            anchors.centerIn: parent
                            text: qsTr("Acquisition options:")
                            font.bold: true
                            color: "#EAF2FF"
                        }
                    }
                }

                ColumnLayout {
                    width: parent.width
                    spacing: 5
                    KalventUi.CheckBox {
                        objectName: "mailVideoCheck"
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.max(form.optionRowHeight, implicitHeight)
                        wrapMode: Text.WordWrap
                        text: qsTr("Video Recording")
                        enabled: form.videoRecordingAvailable
                        checked: enabled ? acquisition.doVideoRecording : false
                        onCheckedChanged: {
                            if (enabled)
                                acquisition.doVideoRecording = checked
                        }
                    }
                    KalventUi.CheckBox {
                        id: mailOnlineBox
                        objectName: "mailOnlineReportsCheck"
                        Layout.fillWidth: true
                        // A long name goes on to a next line, whole.
                        Layout.preferredHeight: Math.max(form.optionRowHeight, implicitHeight)
                        wrapMode: Text.WordWrap
                        text: qsTr("Save each Evidence Report Online")
                        Component.onCompleted: checked = acquisition.doOnlineReports
                        onCheckedChanged: acquisition.doOnlineReports = checked
                        HoverHandler {
                            id: mailOnlineHover
                        }
                        KalventUi.RRToolTip {
                            delay: 1000
                            visible: mailOnlineHover.hovered
                            text: qsTr("When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.\nThe Evidence Report includes the Evidence Owner As selected in your online user profile.\nThis option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.\nOnce the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence")
                        }
                    }
                    KalventUi.CheckBox {
                        objectName: "mailRealtimeTimestampCheck"
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.max(form.optionRowHeight, implicitHeight)
                        wrapMode: Text.WordWrap
                        text: qsTr("Realtime Evidence Timestamp")
                        checked: acquisition.doRealtimeEvidenceTimestamp
                        onCheckedChanged: acquisition.doRealtimeEvidenceTimestamp = checked
                        HoverHandler {
                            id: mailTimestampHover
                        }
                        KalventUi.RRToolTip {
                            below: true
                            visible: mailTimestampHover.hovered
                            text: qsTr("Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.")
                        }
                    }
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 36
            spacing: 12
            KalventUi.KalventButton {
                objectName: "mailCancelButton"
                Layout.preferredWidth: 180
                Layout.preferredHeight: 32
                text: qsTr("CANCEL")
                backgroundColor: Style.darkGreyBackgroundColor
                borderColor: "black"
                palette.buttonText: "white"
                onClicked: form.close()
            }
            KalventUi.KalventButton {
                objectName: "mailStartButton"
                Layout.preferredWidth: Math.max(220, wholeTextWidth)
                Layout.preferredHeight: 32
                text: qsTr("START NEW ACQUISITION")
                primary: true
                backgroundColor: "#1c365e"
                borderColor: "black"
                palette.buttonText: "white"
                enabled: form.tested
                onClicked: form.start()
            }
        }
    }
}
