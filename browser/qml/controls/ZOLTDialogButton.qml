import QtQuick

// Push button of the dialogs and panels, in a normal and a primary (accent
// filled) look; black on white while the window is captured. No keyboard focus.
Item {
    id: button

    property alias text: label.text
    property bool primary: false
    property bool screenshotMode: false
    readonly property bool hovered: pointerArea.containsMouse
    readonly property bool down: pointerArea.pressed
    readonly property ForensicPanelTheme panelTheme: ForensicPanelTheme {
        screenshotMode: button.screenshotMode
    }

    signal clicked

    implicitWidth: 100
    implicitHeight: 32
    opacity: enabled ? 1 : 0.55

    Rectangle {
        objectName: "dialogButtonFrame"
        anchors.fill: parent
        radius: 8
        border.width: 1
        color: {
            const theme = button.panelTheme
            if (button.screenshotMode)
                return button.down ? theme.pressedSurface : button.hovered ? theme.hoverSurface : theme.surface
            if (button.primary)
                return button.down ? theme.primaryPressedSurface
                                   : button.hovered ? theme.primaryHoverSurface : theme.accent
            return button.down ? theme.pressedSurface : button.hovered ? theme.hoverSurface : "#14243A"
        }
        border.color: button.screenshotMode ? button.panelTheme.border
                                            : button.primary ? button.panelTheme.primaryHoverSurface
                                                             : button.hovered ? "#4A90E2" : "#355D93"
    }

    Text {
        id: label
        anchors.fill: parent
        font.pixelSize: 12
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: button.screenshotMode ? button.panelTheme.primaryText : button.primary ? "#071426" : "#D8E5F7"
    }

    MouseArea {
        id: pointerArea
        anchors.fill: parent
        enabled: button.enabled
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
