import QtQuick
import QtQuick.Controls
import QtQuick.Window

MouseArea {
    property var targetWindow: null
    required property int resizeEdges
    acceptedButtons: Qt.LeftButton
    hoverEnabled: true
    preventStealing: true
    onPressed: function (mouse) {
        if (mouse.button === Qt.LeftButton && targetWindow)
            targetWindow.startSystemResize(resizeEdges)
    }
}
