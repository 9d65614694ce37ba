import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl

// Square tool button: a tinted 16 px icon on a rounded plate under the pointer,
// and the attached ToolTip.text shown by the browser's own tool tip below it.
ToolButton {
    id: control

    property bool active: false
    property alias source: image.source
    property bool isImage: false
    // What the tool tip of the disabled button says: why it is disabled.
    property string disabledToolTipText: ""

    implicitWidth: 28
    implicitHeight: 28
    padding: 0
    hoverEnabled: true
    // The attached tool tip only carries the text.
    ToolTip.visible: false
    // Qt delivers hover to disabled controls too; a disabled button shows no hover.
    readonly property bool hoverLook: hovered && enabled

    background: Item {
        Rectangle {
            objectName: "webToolPlate"
            anchors.centerIn: parent
            width: Math.max(0, Math.min(control.width, control.height) - 4)
            height: width
            radius: 7
            color: control.hoverLook ? "#284A79" : "transparent"
            border.width: control.hoverLook || control.down ? 1 : 0
            border.color: "#F9C712"
        }
    }

    contentItem: Item {
        ColorImage {
            id: image
            objectName: "webToolIcon"
            anchors.centerIn: parent
            width: 16
            height: 16
            sourceSize.width: 32
            sourceSize.height: 32
            color: control.down || control.hoverLook || control.active ? "#F9C712" : "#D8E5F7"
        }
    }

    RRToolTip {
        id: tip
        anchorItem: control
        below: true
        text: control.enabled ? control.ToolTip.text : control.disabledToolTipText
        visible: text.length > 0 && (control.enabled ? control.hoverLook : tip.hoveredWhileDisabled)
    }
}
