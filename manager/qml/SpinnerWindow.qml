import QtQuick
import QtQuick.Window

// The splash: a frameless window with the start-up picture and the busy picture.
Window {
    id: spinnerWindow
    objectName: "spinnerWindow"
    width: 480
    height: 330
    visible: false
    flags: Qt.SplashScreen | Qt.FramelessWindowHint
    title: "Quorvex start-up"
    color: "#0d1117"

    function closeWindow() {
        spinnerWindow.close()
    }

    Column {
        anchors.centerIn: parent
        spacing: 8

        AnimatedImage {
            anchors.horizontalCenter: parent.horizontalCenter
            source: splash
            width: 480
            height: 270
            fillMode: Image.PreserveAspectFit
        }
        AnimatedImage {
            anchors.horizontalCenter: parent.horizontalCenter
            source: loader
            width: 48
            height: 48
        }
    }
}
