import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The separator between the buttons of the command rail.
ToolSeparator {
    Layout.preferredWidth: 80
    Layout.leftMargin: 10
    Layout.rightMargin: 10
    orientation: Qt.Horizontal
    contentItem: Rectangle {
        implicitWidth: 24
        implicitHeight: 1
        color: "grey"
    }
}
