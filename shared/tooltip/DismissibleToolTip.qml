import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Quorvex.Display

// The tool tip of both programs; each program's RRToolTip gives it its colours.
// Centred above or below its anchor after the delay, never timing out, its width
// limited to maxTextWidth and to the window, bold 11 px text on a rounded plate.
// A press on the anchor (any button), its click, the anchor disabled or hidden,
// or its window deactivated hides the tip until the pointer enters the anchor
// again; over a disabled anchor, hoveredWhileDisabled says the pointer is
// there. Its text and frame are made when it first shows: views hold many tips
// that never do.
T.ToolTip {
    id: toolTip

    property Item anchorItem: parent
    property bool dismissedUntilNextHover: false
    property bool below: false
    property int maxTextWidth: 320
    property int textFormat: Text.AutoText
    property color textColor
    property color plateColor
    property color frameColor
    readonly property real availableWindowWidth: Overlay.overlay && Overlay.overlay.width > 0
                                                 ? Math.max(1, Overlay.overlay.width - Math.max(0, leftMargin)
                                                               - Math.max(0, rightMargin))
                                                 : maxTextWidth + leftPadding + rightPadding

    // Lives on the anchor, not in the pop-up's content: content would be created
    // at once, also for the many tips that never open.
    property Item interactionObserver: Item {
        objectName: "rrToolTipObserver"
        parent: toolTip.anchorItem
        anchors.fill: parent
        z: 1

        // Watched here: a Connections object's own enabled property would clash
        // with a handler of the anchor's enabledChanged.
        readonly property bool anchorEnabled: toolTip.anchorItem !== null && toolTip.anchorItem.enabled
        readonly property bool anchorVisible: toolTip.anchorItem !== null && toolTip.anchorItem.visible
        readonly property bool windowActive: Window.active
        onAnchorEnabledChanged: {
            if (!anchorEnabled && toolTip.anchorItem)
                toolTip.dismiss()
        }
        onAnchorVisibleChanged: {
            if (!anchorVisible && toolTip.anchorItem)
                toolTip.dismiss()
        }
        onWindowActiveChanged: {
            if (!windowActive && toolTip.anchorItem)
                toolTip.dismiss()
        }

        // Held false also cancels a tip still waiting for its delay.
        Binding {
            target: toolTip
            property: "visible"
            value: false
            when: toolTip.dismissedUntilNextHover || !toolTip.anchorItem || !toolTip.anchorItem.visible
            restoreMode: Binding.RestoreBindingOrValue
        }

        // On the anchor itself, so that a mouse area of the anchor does not hide
        // the hover from it.
        HoverHandler {
            parent: toolTip.anchorItem
            enabled: toolTip.anchorItem !== null && toolTip.anchorItem.visible
            onHoveredChanged: {
                if (hovered)
                    toolTip.dismissedUntilNextHover = false
            }
        }

        // Sees a press of any button without taking it from the anchor.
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
    }

    function dismiss() {
        dismissedUntilNextHover = true
    }

    // A disabled anchor takes no pointer: the events of its window tell when
    // the pointer is over it, for a tip that says why it is disabled. Entering
    // it undoes an earlier dismissal.
    readonly property bool hoveredWhileDisabled: disabledPointer.over
    onHoveredWhileDisabledChanged: {
        if (hoveredWhileDisabled)
            dismissedUntilNextHover = false
    }
    property PointerOverItem disabledPointer: PointerOverItem {
        target: toolTip.anchorItem
        active: toolTip.anchorItem !== null && !toolTip.anchorItem.enabled && toolTip.anchorItem.visible
    }

    delay: 500
    timeout: -1
    margins: 6
    padding: 7
    leftPadding: 10
    rightPadding: 10

    // The width limit sits on the pop-up, which sizes its text to it; the text
    // then wraps inside.
    implicitWidth: Math.min((contentCreated ? contentItem.naturalWidth : 0) + leftPadding + rightPadding,
                            maxTextWidth + leftPadding + rightPadding, availableWindowWidth)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    x: anchorItem ? Math.round((anchorItem.width - width) / 2) : 0
    y: anchorItem ? (below ? anchorItem.height + 6 : -height - 6) : 0

    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent

    // Set on the first showing (reading contentItem earlier would create an
    // empty one). The text and plate belong to the tip's observer item, which
    // lives as long as the tip (made without an owner, the engine's garbage
    // collector would destroy them, and the tip would open empty from then
    // on); the pop-up takes them into its own item only when they stand in
    // none.
    property bool contentCreated: false
    function ownedItem(component) {
        const made = component.createObject(interactionObserver)
        made.parent = null
        return made
    }
    onAboutToShow: {
        if (contentCreated)
            return
        contentCreated = true
        contentItem = ownedItem(textComponent)
        background = ownedItem(plateComponent)
    }

    readonly property Component textComponent: Component {
        Text {
            id: label
            text: toolTip.text
            textFormat: toolTip.textFormat
            color: toolTip.textColor
            font.pixelSize: 11
            font.bold: true
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // The unwrapped width, from a copy that the tip's width does not
            // reach: a wrapped text's own implicit width moves by a pixel when
            // its width is set, which would feed back into the tip's width.
            readonly property real naturalWidth: natural.implicitWidth

            Text {
                id: natural
                visible: false
                text: label.text
                textFormat: label.textFormat
                font: label.font
            }
        }
    }

    readonly property Component plateComponent: Component {
        Rectangle {
            radius: 7
            color: toolTip.plateColor
            border.width: 1
            border.color: toolTip.frameColor
        }
    }
}
