import QtQuick
import QtQuick.Controls.Basic

// The cross button of the live timeline panels and their pop-ups. A pop-up that
// opens under the pointer sets suppressHoverUntilExit, so that the button shows
// no hover look and no tool tip until the pointer has left it once.
ToolButton {
    id: button

    required property ForensicPanelTheme theme
    property string label: ""
    property bool suppressHoverUntilExit: false
    readonly property bool visualHovered: hovered && !suppressHoverUntilExit
    readonly property bool marked: down || visualHovered || visualFocus

    implicitWidth: 28
    implicitHeight: 28
    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.name: label
    Accessible.role: Accessible.Button
    onHoveredChanged: {
        if (!hovered)
            suppressHoverUntilExit = false
    }

    background: Rectangle {
        radius: 6
        color: button.down ? button.theme.pressedSurface
                           : (button.visualHovered || button.visualFocus) ? button.theme.hoverSurface : "transparent"
        border.width: button.marked ? 1 : 0
        border.color: button.theme.accent
    }
    contentItem: Item {
        Repeater {
            model: [45, -45]
            Rectangle {
                required property int modelData
                anchors.centerIn: parent
                width: 14
                height: 2
                radius: 1
                rotation: modelData
                color: button.marked ? button.theme.accent : button.theme.secondaryText
            }
        }
    }

    RRToolTip {
        visible: button.visualHovered
        text: button.label
        delay: 750
        below: true
        screenshotMode: button.theme.screenshotMode
    }
}
