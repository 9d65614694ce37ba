import QtQuick
import QtQuick.Layouts
import QtWebEngine
import Qt5Compat.GraphicalEffects
import "." as KalventUi

// A blockchain explorer page inside the program: a read-only address field above
// an embedded web view with the frame's rounded corners. The web view, and with
// it the web engine, is made with the first address: the detail panels hold a
// hidden explorer from the start.
Item {
    id: viewer

    // The page shown; it follows the page's own navigation.
    property url url

    implicitHeight: 520

    onUrlChanged: {
        if (webView.item && webView.item.url.toString() !== url.toString())
            webView.item.url = url
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        KalventUi.KalventTextField {
            Layout.fillWidth: true
            Layout.preferredHeight: 32
            readOnly: true
            text: viewer.url.toString()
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

                Loader {
                    id: webView
                    anchors.fill: parent
                    active: viewer.url.toString().length > 0
                    sourceComponent: WebEngineView {
                        objectName: "bchainWebView"
                        Component.onCompleted: url = viewer.url
                        onUrlChanged: {
                            if (viewer.url.toString() !== url.toString())
                                viewer.url = url
                        }
                    }
                }
            }
        }
    }
}
