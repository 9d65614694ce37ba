import QtQuick
import QtWebEngine

// The session's web view inside the acquisition window.
WebEngineView {
    objectName: "mainWebView"
    anchors.fill: parent
    z: 1
}
