import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvex.Display
import "." as KalventUi
import "PopupStack.js" as PopupStack

// About pop-up of the main window: the version, facts about the machine, the log
// folder, the debug switch and the notices of other makers' software.
Popup {
    id: popup
    objectName: "about"

    readonly property var appController: typeof controller !== "undefined" ? controller : null
    readonly property var appConfiguration: typeof configuration !== "undefined" ? configuration : null
    readonly property bool viewerBuild: typeof QXV_VIEWER !== "undefined" && QXV_VIEWER === true
    readonly property int dimMargin: typeof frameMargin !== "undefined" ? frameMargin : 0

    function checkForUpdate() {
        const newVersion = appController ? appController.checkUpdate() : ""
        const found = newVersion.length > 0
        const component = Qt.createComponent(Qt.resolvedUrl("Confirmation2.qml"))
        const confirmation = component.createObject(kalventWindow, {
                                                        "confirmationTitle": qsTr("UPDATER"),
                                                        "isExclamation": !found,
                                                        "confirmationText": found
                                                            ? qsTr("Do You want to update to new version '%1'?").arg(newVersion)
                                                            : qsTr("Update not found.")
                                                    })
        if (!confirmation)
            return
        PopupStack.giveWay(popup, confirmation)
        confirmation.ok.connect(function () {
            if (found)
                popup.appController.update()
        })
        confirmation.closed.connect(function () {
            confirmation.destroy()
        })
        confirmation.open()
    }

    parent: Overlay.overlay
    x: parent ? Math.round((parent.width - 650) / 2) : 0
    y: parent ? Math.round((parent.height - 270) / 2) : 0
    width: 650
    height: 270
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    visible: false

    background: Rectangle {
        radius: 12
        color: Style.childBackgroundColor
        border.width: 1
        border.color: "#315783"
    }

    Overlay.modal: Item {
        Rectangle {
            objectName: "aboutDimming"
            anchors.fill: parent
            anchors.margins: popup.dimMargin
            radius: popup.dimMargin > 0 ? 14 : 0
            color: "#66000000"
        }
    }

    component Fact: KalventText {
        Layout.fillWidth: true
        color: "#EAF2FF"
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
    }

    ColumnLayout {
        anchors.fill: parent

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop

                KalventText {
                    objectName: "aboutTitle"
                    Layout.fillWidth: true
                    color: "#EAF2FF"
                    font.pointSize: 12
                    text: (popup.viewerBuild ? qsTr("Quorvex Viewer") : qsTr("Quorvex")) + " " + qsTr("Version") + " "
                          + (popup.appController ? popup.appController.version : "")
                }
                Fact {
                    objectName: "aboutOperatingSystem"
                    text: qsTr("Operating System:") + " " + (popup.appController ? popup.appController.operatingSystem : "")
                }
                Fact {
                    objectName: "aboutIpAddress"
                    visible: !popup.viewerBuild && !!popup.appController
                    text: qsTr("IP Address:") + " " + (!popup.viewerBuild && popup.appController && popup.appController.noproxy
                                                      ? qsTranslate("Proxy", popup.appController.noproxy.publicIP) : "")
                }
                Fact {
                    objectName: "aboutResolution"
                    text: qsTr("Screen Resolution:") + " " + (popup.appController ? popup.appController.resolution : "")
                }
                Fact {
                    objectName: "aboutTime"
                    // The moment in its own direction after the label.
                    text: qsTr("Actual Time:") + " "
                          + (popup.appController ? DisplayValues.leftToRight(popup.appController.timeNow) : "")
                }
                Fact {
                    objectName: "aboutHostId"
                    text: qsTr("HostID:") + " " + (popup.appController ? popup.appController.machineUniqueId : "")
                }
            }
            Item {
                Layout.fillWidth: true
            }
            ColumnLayout {
                objectName: "aboutActions"
                Layout.fillHeight: true
                visible: !popup.viewerBuild

                Item {
                    Layout.preferredHeight: 15
                }
                KalventButton {
                    objectName: "checkUpdatesButton"
                    Layout.preferredWidth: 100
                    Layout.preferredHeight: 25
                    Layout.alignment: Qt.AlignHCenter
                    visible: false
                    backgroundColor: Style.greyButtonColor
                    text: qsTr("Check Updates")
                    onClicked: popup.checkForUpdate()
                }
                KalventButton {
                    objectName: "logsFolderButton"
                    Layout.preferredWidth: 200
                    Layout.preferredHeight: 25
                    Layout.rightMargin: 20
                    Layout.alignment: Qt.AlignHCenter
                    backgroundColor: Style.greyButtonColor
                    text: qsTr("Logs folder")
                    onClicked: {
                        if (popup.appController)
                            popup.appController.openLogsFolder()
                    }
                }
                ZOLTCheckBox {
                    objectName: "debugModeBox"
                    Layout.preferredWidth: 200
                    Layout.preferredHeight: 25
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("Enable Debug Mode")
                    checked: popup.appConfiguration ? popup.appConfiguration.logEnabled : false
                    onClicked: {
                        if (popup.appConfiguration)
                            popup.appConfiguration.logEnabled = checked
                    }
                }
                Item {
                    Layout.fillHeight: true
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true

            KalventButton {
                objectName: "aboutCloseButton"
                Layout.preferredWidth: 100
                Layout.preferredHeight: 25
                Layout.alignment: Qt.AlignHCenter
                backgroundColor: Style.greyButtonColor
                text: qsTr("Close")
                onClicked: popup.close()
            }
            Item {
                Layout.fillWidth: true
            }
            KalventButton {
                objectName: "thirdPartyButton"
                Layout.preferredWidth: 200
                Layout.preferredHeight: 25
                Layout.rightMargin: 25
                Layout.alignment: Qt.AlignRight
                visible: !popup.viewerBuild
                backgroundColor: Style.greyButtonColor
                text: qsTr("3rd Party")
                onClicked: {
                    if (popup.appController)
                        popup.appController.openLicenseFolder()
                }
            }
        }
    }
}
