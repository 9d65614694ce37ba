import QtQuick
import QtQuick.Controls

// A control of the rule manager: its colours are those of the RuleManagerView
// ("view") it is created in.
Item {
    id: titleButton
    property string symbol: ""
    property url iconSource
    property string toolTipText: ""
    property int iconSize: 16
    property int symbolSize: 14
    property bool suppressHoverUntilExit: false
    readonly property bool visualHovered: buttonArea.containsMouse && !suppressHoverUntilExit
    signal clicked()

    implicitWidth: 28
    implicitHeight: 28
    opacity: enabled ? 1.0 : 0.38

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: buttonArea.pressed ? view.controlPressed : (titleButton.visualHovered ? view.controlHover : "transparent")
        border.width: titleButton.visualHovered || buttonArea.pressed ? 1 : 0
        border.color: view.accent
    }
    TintedIcon {
        anchors.centerIn: parent
        visible: titleButton.iconSource.toString().length > 0
        source: titleButton.iconSource
        size: titleButton.iconSize
        tint: titleButton.visualHovered ? view.accent : view.textMain
    }
    Text {
        anchors.centerIn: parent
        visible: titleButton.iconSource.toString().length === 0
        text: titleButton.symbol
        font.bold: true
        font.pixelSize: titleButton.symbolSize
        color: titleButton.visualHovered ? view.accent : view.textMain
    }
    MouseArea {
        id: buttonArea
        anchors.fill: parent
        hoverEnabled: true
        onPressed: titleButton.suppressHoverUntilExit = false
        onExited: titleButton.suppressHoverUntilExit = false
        onClicked: {
            titleButton.clicked()
            titleButton.suppressHoverUntilExit = true
        }
    }
    ToolTip.visible: buttonArea.containsMouse && toolTipText.length > 0
    ToolTip.delay: 450
    ToolTip.text: toolTipText
}
