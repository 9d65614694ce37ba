import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.impl
import "DisabledReason.js" as DisabledReason

// Square tool button: a tinted icon, a frame under the pointer or while pressed,
// and a tool tip below it.
ToolButton {
    id: control

    property bool isBrowser: false
    property bool isImage: false
    property bool isVideo: false
    property string toolTipText: ""
    // What the tool tip of the disabled button says: why it is disabled. A
    // page around it that takes no command now says why in its place.
    property string disabledToolTipText: ""
    readonly property string shownDisabledReason: enabled ? ""
                                                          : DisabledReason.inherited(control) || disabledToolTipText
    property alias source: image.source
    // The attached tool tip text, read here where the button is the scope.
    readonly property string attachedToolTipText: ToolTip.text

    implicitWidth: 28
    implicitHeight: 28
    padding: 0
    hoverEnabled: true
    font.bold: true
    font.pointSize: 8

    // The control sizes its background to itself; the square sits inside.
    background: Item {
        Rectangle {
            id: backgroundRectangle
            objectName: "backgroundRectangle"
            width: Math.max(0, Math.min(control.width, control.height) - 4)
            height: width
            anchors.centerIn: parent
            radius: 7
            color: control.hovered ? "#284A79" : "transparent"
            border.width: control.hovered || control.down ? 1 : 0
            border.color: control.hovered ? "#F9C712" : "#355D93"
        }
    }

    contentItem: Item {
        ColorImage {
            id: image
            anchors.centerIn: parent
            width: 16
            height: 16
            sourceSize.width: 32
            sourceSize.height: 32
            color: control.hovered || control.down ? "#F9C712" : "#D8E5F7"
        }
    }

    RRToolTip {
        id: tip
        anchorItem: control
        below: true
        text: !control.enabled ? control.shownDisabledReason
                               : control.toolTipText.length > 0 ? control.toolTipText : control.attachedToolTipText
        visible: text.length > 0 && (control.enabled ? control.hovered : tip.hoveredWhileDisabled)
    }
}
