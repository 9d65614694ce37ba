import QtQuick
import QtQuick.Window
import QtTest
import "qrc:/" as BrowserUi

// The tool tip's geometry, palettes and dismissal rules that need no real
// pointer; the pointer itself is in tst_browser_controls_input.
Item {
    id: root
    width: 600
    height: 400

    Component {
        id: anchorComponent
        Rectangle {
            property alias toolTip: tip
            property alias area: area
            x: 200
            y: 150
            width: 120
            height: 30
            color: "#14243A"
            MouseArea {
                id: area
                anchors.fill: parent
                hoverEnabled: true
            }
            // Shorter than the default, which tst_browser_controls_input measures.
            BrowserUi.RRToolTip {
                id: tip
                text: "Capture"
                visible: area.containsMouse
                delay: 50
            }
        }
    }

    // A plain item, without pressed or clicked signals.
    Component {
        id: plainAnchorComponent
        Item {
            property alias toolTip: tip
            x: 20
            y: 20
            width: 100
            height: 30
            HoverHandler {
                id: hover
            }
            BrowserUi.RRToolTip {
                id: tip
                text: "Plain"
                visible: hover.hovered
                delay: 50
            }
        }
    }

    Component {
        id: detachedComponent
        BrowserUi.RRToolTip {
            anchorItem: null
            text: "Nowhere"
            visible: true
        }
    }

    Component {
        id: narrowWindowComponent
        Window {
            property alias toolTip: tip
            property alias anchor: anchor
            width: 200
            height: 200
            visible: true
            Rectangle {
                id: anchor
                x: 150
                y: 100
                width: 40
                height: 30
                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                }
                BrowserUi.RRToolTip {
                    id: tip
                    text: "A rather long explanation of this small button at the right edge of the window"
                    visible: area.containsMouse
                    delay: 50
                }
            }
        }
    }

    TestCase {
        name: "RRToolTip"
        when: windowShown

        function init() {
            mouseMove(root, 590, 390)
        }

        function hoverAndWait(anchor, toolTip) {
            mouseMove(anchor, anchor.width / 2, anchor.height / 2)
            tryVerify(() => toolTip.opened, 3000)
        }

        function test_settings() {
            const tip = createTemporaryObject(detachedComponent, root, {visible: false})
            compare(tip.delay, 500)
            const anchor = createTemporaryObject(anchorComponent, root)
            tip.anchorItem = anchor
            compare(tip.objectName, "rrToolTip")
            compare(tip.timeout, -1)
            compare(tip.margins, 6)
            compare([tip.topPadding, tip.bottomPadding, tip.leftPadding, tip.rightPadding], [7, 7, 10, 10])
            compare(tip.maxTextWidth, 320)
            compare(tip.textFormat, Text.AutoText)
            compare(anchor.toolTip.anchorItem, anchor)
            // The observer moves with the anchor.
            compare(tip.interactionObserver.parent, anchor)
            compare(tip.interactionObserver.objectName, "rrToolTipObserver")
            compare(tip.interactionObserver.z, 1)
        }

        function test_width_data() {
            return [
                {tag: "one word", text: "Capture", wraps: false},
                {tag: "long text", text: "This explanation is much longer than the three hundred and twenty pixels "
                      + "that a tool tip gives its text before it wraps", wraps: true},
                {tag: "long unbroken string", text: "https://example.org/" + "a".repeat(120), wraps: true}
            ]
        }

        function test_width(data) {
            const anchor = createTemporaryObject(anchorComponent, root)
            anchor.toolTip.text = data.text
            hoverAndWait(anchor, anchor.toolTip)
            const tip = anchor.toolTip
            const content = tip.contentItem
            if (data.wraps) {
                compare(tip.width, 340)
                compare(content.width, 320)
                verify(content.lineCount > 1)
            } else {
                fuzzyCompare(tip.width, content.implicitWidth + 20, 1)
                compare(content.lineCount, 1)
            }
            compare(tip.height, content.implicitHeight + 14)
        }

        function test_placement_data() {
            return [{tag: "above", below: false}, {tag: "below", below: true}]
        }

        function test_placement(data) {
            const anchor = createTemporaryObject(anchorComponent, root)
            anchor.toolTip.below = data.below
            hoverAndWait(anchor, anchor.toolTip)
            const tip = anchor.toolTip
            compare(tip.x, Math.round((anchor.width - tip.width) / 2))
            if (data.below)
                compare(tip.y, anchor.height + 6)
            else
                compare(tip.y, -tip.height - 6)
        }

        function test_palettes_data() {
            return [
                {tag: "normal", screenshot: false, text: "#EAF2FF", fill: "#10233C", border: "#F9C712"},
                {tag: "screenshot", screenshot: true, text: "#000000", fill: "#FFFFFF", border: "#000000"}
            ]
        }

        function test_palettes(data) {
            const anchor = createTemporaryObject(anchorComponent, root)
            anchor.toolTip.screenshotMode = data.screenshot
            hoverAndWait(anchor, anchor.toolTip)
            const tip = anchor.toolTip
            verify(Qt.colorEqual(tip.contentItem.color, data.text))
            compare(tip.contentItem.font.pixelSize, 11)
            verify(tip.contentItem.font.bold)
            verify(Qt.colorEqual(tip.background.color, data.fill))
            verify(Qt.colorEqual(tip.background.border.color, data.border))
            compare(tip.background.border.width, 1)
            compare(tip.background.radius, 7)
        }

        function test_plain_text() {
            const anchor = createTemporaryObject(anchorComponent, root)
            anchor.toolTip.textFormat = Text.PlainText
            anchor.toolTip.text = "<b>page title</b>"
            hoverAndWait(anchor, anchor.toolTip)
            compare(anchor.toolTip.contentItem.textFormat, Text.PlainText)
            verify(anchor.toolTip.contentItem.implicitWidth > 80)
        }

        // In a window narrower than the text: the overlay's width less the margins.
        function test_narrow_window() {
            const window = createTemporaryObject(narrowWindowComponent, root)
            waitForRendering(window.contentItem)
            mouseMove(window.anchor, 20, 15)
            tryVerify(() => window.toolTip.opened, 3000)
            compare(window.toolTip.width, 188)
        }

        function test_anchor_disabled_or_hidden_data() {
            return [{tag: "disabled", property: "enabled"}, {tag: "hidden", property: "visible"}]
        }

        // Hidden at once, and not back when the anchor returns: only the next
        // hover brings it.
        function test_anchor_disabled_or_hidden(data) {
            const anchor = createTemporaryObject(anchorComponent, root)
            hoverAndWait(anchor, anchor.toolTip)
            anchor[data.property] = false
            tryVerify(() => !anchor.toolTip.visible)
            verify(anchor.toolTip.dismissedUntilNextHover)
            anchor[data.property] = true
            wait(200)
            verify(!anchor.toolTip.visible)
            mouseMove(root, 590, 390)
            hoverAndWait(anchor, anchor.toolTip)
        }

        function test_dismiss_and_rehover() {
            const anchor = createTemporaryObject(anchorComponent, root)
            hoverAndWait(anchor, anchor.toolTip)
            anchor.toolTip.dismiss()
            tryVerify(() => !anchor.toolTip.visible)
            mouseMove(anchor, 30, 10)
            wait(200)
            verify(!anchor.toolTip.visible)
            mouseMove(root, 590, 390)
            hoverAndWait(anchor, anchor.toolTip)
        }

        function test_plain_anchor_item() {
            const anchor = createTemporaryObject(plainAnchorComponent, root)
            hoverAndWait(anchor, anchor.toolTip)
            mousePress(anchor, 50, 15)
            tryVerify(() => !anchor.toolTip.visible)
            mouseRelease(anchor, 50, 15)
        }

        function test_without_anchor() {
            const tip = createTemporaryObject(detachedComponent, root, {delay: 50})
            wait(200)
            verify(!tip.visible)
            compare(tip.x, 0)
            compare(tip.y, 0)
        }
    }
}
