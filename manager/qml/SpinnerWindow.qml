import QtQuick
import QtQuick.Controls
import QtQuick.Window

// Splash window of the start: a framed animation that stays above other windows.
ApplicationWindow {
    id: spinnerWindow
    objectName: "spinnerWindow"

    // A right-to-left interface language mirrors the window, its pop-ups included.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    function closeWindow() {
        spinnerWindow.close()
    }

    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    title: "Quorvex"
    width: 400
    height: 200
    visible: false
    color: "transparent"

    Rectangle {
        anchors.fill: parent
        color: "white"
        radius: 15
        border.width: 5
        border.color: "#1c365e"

        AnimatedImage {
            objectName: "splashAnimation"
            anchors.fill: parent
            anchors.leftMargin: 15
            anchors.rightMargin: 15
            anchors.topMargin: 5
            anchors.bottomMargin: 5
            source: typeof splash !== "undefined" ? splash : ""
            // The closed splash window stays in the engine: its animation stops with it.
            playing: spinnerWindow.visible
        }
    }
}
