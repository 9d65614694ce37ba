import QtQuick
import QtQuick.Templates as T
import Quorvex.Ui 1.0

// Push button of the dialogs and forms, in a normal and a primary look. The hover
// guard keeps the hover look off after an activation (a modal window opening over
// the button) until the pointer really leaves the button or the window.
T.Button {
    id: control

    property var backgroundColor: Style.greyButtonColor
    property var borderColor: Style.tableCellBorder
    property bool primary: false
    property int textPixelSize: Style.isMac ? Style.buttonTextPixelSize : 0
    readonly property bool visualHovered: enabled && visible && cursorHover.hovered && !hoverGuard.suppressed
    // As wide as the text needs to stand whole, with its margins: a fixed
    // width that a longer language's text exceeds takes this instead.
    readonly property real wholeTextWidth: Math.ceil(contentItem.implicitWidth) + 24

    hoverEnabled: true
    implicitWidth: 100
    implicitHeight: 32
    opacity: enabled ? 1 : 0.55

    HoverHandler {
        id: cursorHover
        cursorShape: control.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    ButtonHoverGuard {
        id: hoverGuard
        objectName: "buttonHoverGuard"
        target: control
        hovered: cursorHover.hovered
    }

    Connections {
        target: control
        function onPressed() {
            hoverGuard.suppress()
        }
        function onClicked() {
            hoverGuard.suppress()
        }
    }

    // Handled on the button itself: a Connections object has an enabled
    // property of its own, whose change handler would clash.
    onEnabledChanged: {
        if (!enabled)
            hoverGuard.suppress()
    }
    onVisibleChanged: {
        if (!visible)
            hoverGuard.suppress()
    }

    background: Rectangle {
        radius: 8
        border.width: 1
        color: control.primary ? (control.down ? "#D9AD0F" : control.visualHovered ? "#FFE066" : "#F9C712")
                               : (control.down ? "#1B2D48" : control.visualHovered ? "#284A79" : "#14243A")
        // A button that Tab gave the keyboard to shows it.
        border.color: control.visualFocus ? (control.primary ? "#FFFFFF" : "#F9C712")
                                          : control.primary ? "#FFE066" : control.visualHovered ? "#4A90E2" : "#355D93"
    }

    contentItem: Text {
        text: control.text
        color: control.primary ? "#071426" : "#D8E5F7"
        font.family: control.font.family
        font.pixelSize: control.textPixelSize > 0 ? control.textPixelSize
                                                  : control.font.pixelSize > 0 ? control.font.pixelSize : 12
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
