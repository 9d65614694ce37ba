import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvent.Case 1.0
import "." as KalventUi

// Confirmation of a case closure with the choices of the sealing: the password of
// the package, the online report and the case viewer.
Popup {
    id: popup
    objectName: "caseClosure"

    property alias password: passwordField.text
    property alias addViewer: viewerBox.checked
    property int labelWidth: 140
    property int firstPanelWidth: 400
    property int formGap: 8
    property int formRowHeight: 32

    signal onOk

    // The dialog is closed first, so that what the confirmation starts (a busy
    // pop-up, a long job) never has the dialog open under it; the handler
    // still reads the dialog, which its owner destroys only later.
    function accept() {
        close()
        onOk()
    }

    function getCase() {
        return closingCase
    }

    Case {
        id: closingCase
    }

    parent: Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: 750
    height: 350
    padding: 18
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape

    background: Rectangle {
        radius: 14
        color: Style.panelBackgroundColor
        border.width: 1
        border.color: Style.panelBorderColor
    }

    KeyboardKeeper {
        popup: popup
        field: passwordField
    }

    component FormLabel: KalventText {
        Layout.preferredWidth: popup.labelWidth
        Layout.preferredHeight: popup.formRowHeight
        verticalAlignment: Text.AlignVCenter
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12
        // Set here, not only inherited: mirroring that reaches the rows after
        // they were laid out moves them only at their next layout (when a
        // field takes the focus).
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true

        KalventText {
            Layout.margins: 5
            text: qsTr("CLOSE THE CASE")
            font.pointSize: 20
            font.bold: true
            color: Style.whiteTextColor
        }
        ColumnLayout {
            Layout.preferredWidth: popup.firstPanelWidth + popup.labelWidth + 20
            Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
            spacing: popup.formGap

            RowLayout {
                Layout.fillWidth: true
                FormLabel {
                    text: qsTr("Internal Case ID")
                }
                KalventTextField {
                    objectName: "closureCaseId"
                    Layout.fillWidth: true
                    Layout.preferredHeight: popup.formRowHeight
                    enabled: false
                    text: closingCase.internalId
                    placeholderText: qsTr("type in Internal Case ID")
                }
            }
            RowLayout {
                Layout.fillWidth: true
                FormLabel {
                    text: qsTr("Internal Case Name")
                }
                KalventTextField {
                    objectName: "closureCaseName"
                    Layout.fillWidth: true
                    Layout.preferredHeight: popup.formRowHeight
                    enabled: false
                    text: closingCase.internalName
                    placeholderText: qsTr("type in Internal Case Name")
                }
            }
            RowLayout {
                Layout.fillWidth: true
                FormLabel {
                    objectName: "closurePasswordLabel"
                    text: qsTr("Password")
                }
                KalventTextField {
                    id: passwordField
                    objectName: "closurePassword"
                    Layout.fillWidth: true
                    Layout.preferredHeight: popup.formRowHeight
                    echoMode: TextInput.Password
                    placeholderText: qsTr("type in Password")
                    focus: true
                    onAccepted: popup.accept()
                }
            }
            KalventUi.CheckBox {
                id: onlineBox
                objectName: "closureOnlineReport"
                Layout.fillWidth: true
                Layout.preferredHeight: popup.formRowHeight
                text: qsTr("Save Report Online")
                // Taken once from the record; from then on the box writes it.
                Component.onCompleted: checked = closingCase.doOnlineReports
                onCheckedChanged: closingCase.doOnlineReports = checked

                RRToolTip {
                    delay: 1000
                    text: qsTr("When enabled generated Report will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.")
                    visible: onlineBox.hovered
                }
            }
            KalventUi.CheckBox {
                id: viewerBox
                objectName: "closureAddViewer"
                Layout.fillWidth: true
                Layout.preferredHeight: popup.formRowHeight
                text: qsTr("Add Viewer")
            }
        }
        Item {
            Layout.fillHeight: true
        }
        RowLayout {
            Layout.preferredHeight: popup.formRowHeight
            Layout.maximumHeight: popup.formRowHeight
            Layout.topMargin: 4
            Layout.bottomMargin: 5
            Layout.alignment: Qt.AlignHCenter

            // CANCEL leads and the confirmation follows, as in every form of
            // the window: right to left, the confirmation stands at the left.
            KalventButton {
                objectName: "closureCancel"
                Layout.preferredWidth: 250
                Layout.preferredHeight: 25
                Layout.rightMargin: 10
                text: qsTr("CANCEL")
                onClicked: popup.close()
            }
            KalventButton {
                objectName: "closureConfirm"
                primary: true
                Layout.preferredWidth: 250
                Layout.preferredHeight: 25
                Layout.leftMargin: 10
                text: qsTr("CLOSE THE CASE")
                onClicked: popup.accept()
            }
        }
    }
}
