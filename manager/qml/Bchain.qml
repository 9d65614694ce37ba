import QtQuick
import QtQuick.Layouts
import QtWebEngine
import Qt5Compat.GraphicalEffects
import "." as KalventUi

// A blockchain explorer page inside the program: a read-only address field above
// an embedded web view with the frame's rounded corners.
Item {
    id: viewer

    property alias url: webView.url

    implicitHeight: 520

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        KalventUi.KalventTextField {
            Layout.fillWidth: true
            Layout.preferredHeight: 32
            readOnly: true
            text: webView.url.toString()
        }

        Rectangle {
            id: webFrame
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 360
            Layout.preferredHeight: 460
            radius: 8
            color: "#071426"
            border.width: 1
            border.color: "#315783"
            clip: true

            Item {
                id: webLayer
                anchors.fill: parent
                anchors.margins: 1
                layer.enabled: true
                layer.effect: OpacityMask {
                    maskSource: Rectangle {
                        width: webFrame.width - 2
                        height: webFrame.height - 2
                        radius: Math.max(0, webFrame.radius - 1)
                    }
                }

                WebEngineView {
                    id: webView
                    objectName: "bchainWebView"
                    anchors.fill: parent
                }
            }
        }
    }
}
