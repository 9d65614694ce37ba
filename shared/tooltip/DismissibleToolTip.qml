import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Quorvex.Display
import "ShownToolTip.js" as ShownToolTip

// The tool tip of both programs; each program's RRToolTip gives it its colours.
// Centred above or below its anchor after the delay (as the window draws the
// anchor, also mirrored), inside the window and the screen, never timing out,
// its width limited to maxTextWidth and to the window, bold 11 px text on a
// rounded plate.
// A press on the anchor (any button), its click, the anchor disabled or hidden,
// or its window deactivated hides the tip until the pointer enters the anchor
// again; over a disabled anchor, hoveredWhileDisabled says the pointer is
// there. One tip of the program shows at a time: the one that opens hides the
// others as a press would. Its text and frame are made when it first shows:
// views hold many tips that never do.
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
        readonly property var hostWindow: Window.window
        readonly property real screenLeft: Screen.virtualX
        readonly property real screenWidth: Screen.width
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

    // Shown or waiting for its delay, it is one of the tips that a tip that
    // opens hides.
    onVisibleChanged: visible ? ShownToolTip.wants(toolTip) : ShownToolTip.leaves(toolTip)
    Component.onDestruction: ShownToolTip.leaves(toolTip)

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

    // The tip's size and place come from copies of its text that none of the
    // tip's own geometry reaches, and from the anchor and the window: the
    // pop-up's positioner may push the tip inside the window, flip it or resize
    // it, and nothing of that feeds back into what it is asked for, so that no
    // showing can ask for another layout (a polish loop). A size that is not a
    // number (no text to measure) counts as none: a place that is not a number
    // never settles. The width is limited to maxTextWidth and to the window,
    // and the text wraps inside it.
    readonly property real textWidth: contentCreated && isFinite(contentItem.naturalWidth) ? contentItem.naturalWidth : 0
    readonly property real textHeight: contentCreated && isFinite(contentItem.wrappedHeight) ? contentItem.wrappedHeight
                                                                                            : 0
    readonly property real tipWidth: Math.min(textWidth + leftPadding + rightPadding,
                                              maxTextWidth + leftPadding + rightPadding, availableWindowWidth)
    readonly property real tipHeight: textHeight + topPadding + bottomPadding
    implicitWidth: tipWidth
    implicitHeight: tipHeight

    x: {
        if (!anchorItem || !isFinite(anchorItem.width))
            return 0
        const centred = Math.round((anchorItem.width - tipWidth) / 2)
        const window = interactionObserver.hostWindow
        if (!visible || !window)
            return centred
        // Centred under the anchor as the window shows it, and on the part of
        // the window that the screen shows (a window wider than its screen, or
        // moved), measured anew at each showing. An anchor drawn mirrored (a
        // right-to-left table turned by a transform) runs its x the other way:
        // the tip's x maps to its left edge through the anchor.
        const start = anchorItem.mapToItem(null, 0, 0).x
        const step = anchorItem.mapToItem(null, 1, 0).x - start
        if (!isFinite(start) || !isFinite(step) || Math.abs(step) < 0.01)
            return centred
        const shownLeft = start + Math.min(0, step * anchorItem.width)
        let low = Math.max(0, leftMargin)
        let high = window.width - Math.max(0, rightMargin)
        const screenLeft = interactionObserver.screenLeft
        const screenWidth = interactionObserver.screenWidth
        if (screenWidth > 0) {
            low = Math.max(low, screenLeft - window.x + Math.max(0, leftMargin))
            high = Math.min(high, screenLeft + screenWidth - window.x - Math.max(0, rightMargin))
        }
        const wanted = shownLeft + (Math.abs(step) * anchorItem.width - tipWidth) / 2
        const placed = Math.max(low, Math.min(wanted, high - tipWidth))
        return Math.round((placed - start) / step)
    }
    y: anchorItem && isFinite(anchorItem.height) ? (below ? anchorItem.height + 6 : -tipHeight - 6) : 0

    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent

    // Set on the first showing (reading contentItem earlier would create an
    // empty one), once the text is in place: the sizes read it.
    property bool contentCreated: false
    onAboutToShow: {
        ShownToolTip.opens(toolTip)
        if (contentCreated)
            return
        contentItem = ownedObject(textComponent)
        background = ownedObject(plateComponent)
        contentCreated = true
    }

    // The observer owns the text and the frame: made without an owner, they
    // would belong to the script engine, whose garbage collector deletes them
    // while the tip still shows them. The pop-up places them itself once they
    // have no parent item.
    function ownedObject(component) {
        const made = component.createObject(interactionObserver)
        made.parent = null
        return made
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
            // The unwrapped width and the wrapped height, from copies that the
            // tip's geometry does not reach: a wrapped text's own implicit width
            // moves by a pixel when its width is set, and its height follows the
            // width the positioner gives it.
            readonly property real naturalWidth: natural.implicitWidth
            readonly property real wrappedHeight: wrapped.implicitHeight

            Text {
                id: natural
                visible: false
                text: label.text
                textFormat: label.textFormat
                font: label.font
            }
            Text {
                id: wrapped
                visible: false
                width: Math.max(0, toolTip.tipWidth - toolTip.leftPadding - toolTip.rightPadding)
                text: label.text
                textFormat: label.textFormat
                font: label.font
                wrapMode: label.wrapMode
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
