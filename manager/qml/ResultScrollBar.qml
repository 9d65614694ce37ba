import QtQuick
import QtQuick.Templates as T

// The slim scroll bar of the dialogs: shown only while the content does not fit.
T.ScrollBar {
    id: bar

    implicitWidth: 12
    implicitHeight: 12
    minimumSize: 0.08
    padding: 3
    policy: T.ScrollBar.AsNeeded
    visible: size < 1
    hoverEnabled: true
    interactive: true
    z: 1

    contentItem: Rectangle {
        implicitWidth: 6
        implicitHeight: 28
        radius: 4
        color: bar.pressed ? "#F9C712" : bar.hovered ? "#7FA2D0" : "#4F6F9A"
    }
    background: Rectangle {
        radius: 6
        color: Style.inputBackgroundColor
    }
}
