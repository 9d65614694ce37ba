import QtQuick
import QtQuick.Layouts
import QtWebEngine
import Qt5Compat.GraphicalEffects

// Overlay panel with a web view and CLOSE. Its settings are made on the shared
// default profile: disk cache, downloads and storage in the controller's cache
// folder, cookies kept.
Item {
    id: panel
    objectName: "confirmationWeb"

    property alias url: view.url
    readonly property int panelMargin: width > 520 && height > 360 ? 18 : 0
    property int panelRadius: 14

    visible: false
    focus: true
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    Rectangle {
        id: card
        anchors.fill: parent
        anchors.margins: panel.panelMargin
        radius: panel.panelRadius
        clip: true
        border.width: 1
        border.color: "#42699A"
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#243A5C" }
            GradientStop { position: 1.0; color: "#071426" }
        }
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: card.width
                height: card.height
                radius: card.radius
            }
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 14

            Rectangle {
                id: frame
                Layout.fillWidth: true
                Layout.fillHeight: true
                radius: 10
                color: "#071426"
                border.width: 1
                border.color: "#315783"
                clip: true

                WebEngineView {
                    id: view
                    objectName: "confirmationWebView"
                    anchors.fill: parent
                    anchors.margins: 1
                    settings.pdfViewerEnabled: true
                    settings.pluginsEnabled: true
                    layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
                    layer.effect: OpacityMask {
                        maskSource: Rectangle {
                            width: view.width
                            height: view.height
                            radius: 9
                        }
                    }
                    Component.onCompleted: {
                        const cacheFolder = typeof controller !== "undefined" && controller && controller.cache ? controller.cache : ""
                        profile.httpCacheType = WebEngineProfile.DiskHttpCache
                        profile.offTheRecord = false
                        profile.persistentCookiesPolicy = WebEngineProfile.ForcePersistentCookies
                        profile.httpCacheMaximumSize = 0
                        if (cacheFolder.length > 0) {
                            profile.cachePath = cacheFolder
                            profile.downloadPath = cacheFolder
                            profile.persistentStoragePath = cacheFolder
                        }
                    }
                }
            }
            RowLayout {
                Layout.preferredHeight: 32
                Layout.alignment: Qt.AlignHCenter
                spacing: 18

                KalventButton {
                    objectName: "confirmationWebClose"
                    primary: true
                    Layout.preferredWidth: 160
                    Layout.preferredHeight: 32
                    text: qsTr("CLOSE")
                    onClicked: panel.visible = false
                }
            }
        }
    }
}
