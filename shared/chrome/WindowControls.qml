import QtQuick
import QtQuick.Layouts
import QtQuick.Window

// Minimise, maximise/restore and close buttons of a frameless window.
Item {
    id: controls

    property var targetWindow
    property string closeToolTipText: qsTr("Close window")

    function isMaximized() {
        return !!controls.targetWindow && controls.targetWindow.visibility === Window.Maximized
    }

    function toggleMaximized() {
        if (!controls.targetWindow)
            return
        if (isMaximized())
            controls.targetWindow.showNormal()
        else
            controls.targetWindow.showMaximized()
    }

    implicitWidth: 92
    implicitHeight: 28

    RowLayout {
        anchors.fill: parent
        spacing: 4

        ChromeIconButton {
            objectName: "windowMinimizeButton"
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
            symbol: "-"
            symbolSize: 16
            toolTipText: qsTr("Minimize window")
            onClicked: {
                if (controls.targetWindow)
                    controls.targetWindow.showMinimized()
            }
        }
        ChromeIconButton {
            objectName: "windowMaximizeButton"
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
            iconSource: controls.isMaximized() ? Qt.resolvedUrl("svg/window-restore.svg")
                                               : Qt.resolvedUrl("svg/window-square.svg")
            iconSize: 14
            toolTipText: controls.isMaximized() ? qsTr("Restore window") : qsTr("Maximize window")
            onClicked: controls.toggleMaximized()
        }
        ChromeIconButton {
            objectName: "windowCloseButton"
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
            symbol: "X"
            symbolSize: 12
            toolTipText: controls.closeToolTipText
            onClicked: {
                if (controls.targetWindow)
                    controls.targetWindow.close()
            }
        }
    }
}
