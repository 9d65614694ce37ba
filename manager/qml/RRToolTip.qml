import QtQuick
import QtQuick.Controls

// Tool tip centred above or below its anchor; hidden from a press, a click, a
// disabled or hidden anchor or an inactive window until the pointer enters the
// anchor again.
ToolTip {
    id: toolTip
    objectName: "rrToolTip"

    property Item anchorItem: parent
    property bool dismissedUntilNextHover: false
    property bool below: false
    property int maxTextWidth: 320
    readonly property real availableWindowWidth: Overlay.overlay && Overlay.overlay.width > 0
                                                 ? Math.max(1, Overlay.overlay.width - Math.max(0, leftMargin)
                                                               - Math.max(0, rightMargin))
                                                 : maxTextWidth + leftPadding + rightPadding

    // Held in a property rather than declared as content: content would create
    // the pop-up's deferred items also for tool tips that never open.
    property Item interactionObserver: Item {
        objectName: "rrToolTipObserver"
        parent: toolTip.anchorItem
        anchors.fill: parent
        z: 1

        // The anchor disabled or hidden dismisses the tip. (Not through the
        // Connections below: its own enabled property clashes with the handler.)
        readonly property bool anchorEnabled: toolTip.anchorItem !== null && toolTip.anchorItem.enabled
        readonly property bool anchorVisible: toolTip.anchorItem !== null && toolTip.anchorItem.visible
        onAnchorEnabledChanged: {
            if (!anchorEnabled && toolTip.anchorItem)
                toolTip.dismiss()
        }
        onAnchorVisibleChanged: {
            if (!anchorVisible && toolTip.anchorItem)
                toolTip.dismiss()
        }

        Binding {
            target: toolTip
            property: "visible"
            value: false
            when: toolTip.dismissedUntilNextHover || !toolTip.anchorItem || !toolTip.anchorItem.visible
            restoreMode: Binding.RestoreBindingOrValue
        }

        HoverHandler {
            parent: toolTip.anchorItem
            enabled: toolTip.anchorItem !== null && toolTip.anchorItem.visible
            onHoveredChanged: {
                if (hovered)
                    toolTip.dismissedUntilNextHover = false
            }
        }

        // Sees every press inside the anchor without taking it from the anchor's
        // own mouse areas.
        PointHandler {
            acceptedButtons: Qt.AllButtons
            onActiveChanged: {
                if (active)
                    toolTip.dismiss()
            }
        }

        Connections {
            target: toolTip.anchorItem
            ignoreUnknownSignals: true
            function onPressed() {
                toolTip.dismiss()
            }
            function onClicked() {
                toolTip.dismiss()
            }
        }

        // The observer lies in the anchor's window.
        readonly property bool windowActive: Window.active
        onWindowActiveChanged: {
            if (!windowActive)
                toolTip.dismiss()
        }
    }

    function dismiss() {
        dismissedUntilNextHover = true
    }

    delay: 500
    timeout: -1
    margins: 6
    padding: 7
    leftPadding: 10
    rightPadding: 10

    // The limit sits on the tool tip: the pop-up sizes its content to fit it and
    // the text wraps inside.
    implicitWidth: Math.min(implicitContentWidth + leftPadding + rightPadding, maxTextWidth + leftPadding + rightPadding,
                            availableWindowWidth)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    x: anchorItem ? Math.round((anchorItem.width - width) / 2) : 0
    y: anchorItem ? (below ? anchorItem.height + 6 : -height - 6) : 0

    contentItem: Text {
        text: toolTip.text
        color: "#EAF2FF"
        font.pixelSize: 11
        font.bold: true
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: 7
        color: "#10233C"
        border.width: 1
        border.color: "#F9C712"
    }
}
