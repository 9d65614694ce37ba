import QtQuick
import QtQuick.Window
import QtWebEngine

// The guide page shown full screen at the end of an acquisition in a cloud workspace.
Window {
    id: webWindow
    objectName: "webWindow"
    visibility: Window.FullScreen
    visible: true
    title: "Quorvex"

    WebEngineView {
        anchors.fill: parent
        url: controller.guideAcqendPage
    }
}
