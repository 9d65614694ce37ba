import QtQuick
import QtQuick.Controls
import QtQuick.Window

ApplicationWindow {
    id: mainWindow
    objectName: "mainWindow"
    width: 1024
    height: 680
    visible: true
    title: "Quorvex"

    Label {
        anchors.centerIn: parent
        text: qsTr("Quorvex case manager")
        font.pixelSize: 24
    }
}
