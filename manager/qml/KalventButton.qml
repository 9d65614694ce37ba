import QtQuick
import QtQuick.Controls
import Quorvex.Ui 1.0

// The main button: its hover colours show only while the pointer really rests on it,
// not again after a dialog it opened closes or after it was disabled or hidden.
Button {
    id: control

    property color normalColor: "#1f6feb"
    property color hoverColor: "#58a6ff"
    readonly property bool hoverShown: control.enabled && control.visible && hover.hovered && !guard.suppressed

    HoverHandler {
        id: hover
    }

    ButtonHoverGuard {
        id: guard
        target: control
        hovered: hover.hovered
    }

    background: Rectangle {
        implicitWidth: 120
        implicitHeight: 36
        radius: 4
        color: control.hoverShown ? control.hoverColor : control.normalColor
    }

    contentItem: Text {
        text: control.text
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    onPressed: guard.suppress()
    onClicked: guard.suppress()
    onEnabledChanged: if (!enabled) guard.suppress()
    onVisibleChanged: if (!visible) guard.suppress()
}
