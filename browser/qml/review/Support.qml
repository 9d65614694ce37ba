import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtWebEngine
import Qt5Compat.GraphicalEffects

// The service's support page in a modal pop-up under a heading, with CLOSE. Each
// host creates one from "qrc:/Support.qml", opens it and destroys it on closed,
// so every opening loads the page afresh.
Popup {
    id: support
    objectName: "supportPopup"

    property var title: ""

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 0
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: parent ? Math.min(parent.width - 96, 980) : 980
    height: parent ? Math.min(parent.height - 80, 720) : 720

    // The window behind stays undimmed and takes no input.
    Overlay.modal: Rectangle {
        color: "transparent"
    }

    background: Rectangle {
        radius: 18
        color: "#10213A"
        border.width: 1
        border.color: "#315783"
    }

    contentItem: ColumnLayout {
        spacing: 18

        KalventText {
            objectName: "supportTitle"
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 24
            text: support.title === undefined || support.title === null ? "" : String(support.title)
            textFormat: Text.PlainText
            color: "#EAF2FF"
            font.bold: true
            font.pointSize: 24
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
        }

        Item {
            id: webFrame
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            layer.enabled: true
            layer.smooth: true
            layer.effect: OpacityMask {
                maskSource: Rectangle {
                    width: webFrame.width
                    height: webFrame.height
                    radius: 10
                }
            }

            Rectangle {
                anchors.fill: parent
                radius: 10
                color: "#071426"
            }
            WebEngineView {
                objectName: "supportWebView"
                anchors.fill: parent
                url: kalvent.support
            }
            Rectangle {
                anchors.fill: parent
                radius: 10
                color: "transparent"
                border.width: 1
                border.color: "#315783"
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 24

            Item {
                Layout.fillWidth: true
            }
            Rectangle {
                objectName: "supportCloseButton"
                Layout.preferredWidth: 240
                Layout.preferredHeight: 42
                radius: 8
                border.width: 1
                border.color: "#FFE066"
                color: closeArea.pressed ? "#DDAE0A" : closeArea.containsMouse ? "#FFE066" : "#F9C712"

                KalventText {
                    anchors.fill: parent
                    text: qsTr("CLOSE")
                    color: "#06111F"
                    font.bold: true
                    font.pointSize: 11
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                MouseArea {
                    id: closeArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: support.close()
                }
            }
            Item {
                Layout.fillWidth: true
            }
        }
    }
}
