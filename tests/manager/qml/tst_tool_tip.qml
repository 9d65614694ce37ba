import QtQuick
import QtQuick.Window
import QtTest
import "qrc:/" as KalventUi

Item {
    id: root
    width: 600
    height: 400

    // An anchor with a mouse area of its own, as the views build them.
    Component {
        id: anchorComponent
        Rectangle {
            id: anchor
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
            KalventUi.RRToolTip {
                id: tip
                text: "Delete the selected case"
                visible: area.containsMouse
            }
        }
    }

    // A plain item without pressed or clicked signals.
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
            KalventUi.RRToolTip {
                id: tip
                text: "Plain"
                visible: hover.hovered
            }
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
                KalventUi.RRToolTip {
                    id: tip
                    text: "A rather long explanation of this small button at the right edge of the window"
                    visible: area.containsMouse
                }
            }
        }
    }

    // An anchor placed anywhere in a window of its own, which may be resized
    // while the tip shows (as a window that is maximised).
    Component {
        id: edgeWindowComponent
        Window {
            property alias toolTip: tip
            property alias anchor: anchor
            property alias anchorX: anchor.x
            property alias anchorY: anchor.y
            width: 320
            height: 220
            visible: true
            Rectangle {
                id: anchor
                width: 35
                height: 40
                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                }
                KalventUi.RRToolTip {
                    id: tip
                    visible: area.containsMouse
                }
            }
        }
    }

    // A tab with its title's tip and a close button inside it with its own,
    // as the browser's tab strip has them; a tip of its own beside them.
    Component {
        id: nestedComponent
        Item {
            property alias outerTip: outerTip
            property alias innerTip: innerTip
            property alias besideTip: besideTip
            property alias inner: inner
            property alias beside: beside
            x: 100
            y: 100
            width: 200
            height: 40
            HoverHandler {
                id: outerHover
            }
            KalventUi.RRToolTip {
                id: outerTip
                text: "A page's title"
                delay: 1000
                visible: outerHover.hovered
            }
            Item {
                id: inner
                x: 170
                y: 10
                width: 20
                height: 20
                HoverHandler {
                    id: innerHover
                }
                KalventUi.RRToolTip {
                    id: innerTip
                    text: "Close"
                    visible: innerHover.hovered
                }
            }
            Item {
                id: beside
                x: 0
                y: 60
                width: 40
                height: 20
                KalventUi.RRToolTip {
                    id: besideTip
                    text: "Beside"
                    delay: 0
                }
            }
        }
    }

    // A window reaching beyond the right edge of its screen, an anchor at
    // its right edge.
    Component {
        id: beyondScreenWindowComponent
        Window {
            property alias toolTip: tip
            property alias anchor: anchor
            width: 400
            height: 200
            visible: true
            Rectangle {
                id: anchor
                x: 360
                y: 20
                width: 30
                height: 30
                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                }
                KalventUi.RRToolTip {
                    id: tip
                    text: "Fit the complete acquisition"
                    below: true
                    visible: area.containsMouse
                }
            }
        }
    }

    Component {
        id: otherWindowComponent
        Window {
            width: 100
            height: 100
            visible: true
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

        function test_opens_after_the_delay_and_never_times_out() {
            const anchor = createTemporaryObject(anchorComponent, root)
            compare(anchor.toolTip.delay, 500)
            compare(anchor.toolTip.timeout, -1)
            mouseMove(anchor, 60, 15)
            // Waiting for its delay: not shown yet.
            verify(!anchor.toolTip.opened)
            tryVerify(() => anchor.toolTip.opened, 3000)
            wait(800)
            verify(anchor.toolTip.opened)
        }

        function test_width_data() {
            return [
                {tag: "short text", text: "Copy", wraps: false},
                {tag: "long text", text: "This explanation is much longer than the three hundred and twenty pixels "
                      + "that a tool tip gives its text before it wraps", wraps: true}
            ]
        }

        function test_width(data) {
            const anchor = createTemporaryObject(anchorComponent, root)
            anchor.toolTip.text = data.text
            hoverAndWait(anchor, anchor.toolTip)
            const toolTip = anchor.toolTip
            const content = toolTip.contentItem
            if (data.wraps) {
                compare(toolTip.width, 340)
                compare(content.width, 320)
                verify(content.lineCount > 1)
            } else {
                fuzzyCompare(toolTip.width, content.implicitWidth + 20, 1)
                compare(content.lineCount, 1)
            }
            compare(toolTip.height, content.implicitHeight + 14)
            compare(content.font.pixelSize, 11)
            compare(content.font.bold, true)
            verify(Qt.colorEqual(content.color, "#EAF2FF"))
            verify(Qt.colorEqual(toolTip.background.color, "#10233C"))
            verify(Qt.colorEqual(toolTip.background.border.color, "#F9C712"))
            compare(toolTip.background.radius, 7)
        }

        function test_placement_data() {
            return [{tag: "above", below: false}, {tag: "below", below: true}]
        }

        function test_placement(data) {
            const anchor = createTemporaryObject(anchorComponent, root)
            anchor.toolTip.below = data.below
            hoverAndWait(anchor, anchor.toolTip)
            const toolTip = anchor.toolTip
            compare(toolTip.x, Math.round((anchor.width - toolTip.width) / 2))
            compare(toolTip.y, data.below ? anchor.height + 6 : -toolTip.height - 6)
        }

        // In a narrow window the tip is at most the window less its margins wide
        // and stays 6 px inside it, also for an anchor at the right edge.
        function test_narrow_window_keeps_the_tip_inside() {
            const window = createTemporaryObject(narrowWindowComponent, root)
            tryVerify(() => window.active || window.visible)
            waitForRendering(window.contentItem)
            mouseMove(window.anchor, 20, 15)
            tryVerify(() => window.toolTip.opened, 3000)
            const toolTip = window.toolTip
            compare(toolTip.availableWindowWidth, 188)
            compare(toolTip.width, 188)
            compare(toolTip.contentItem.width, 168)
            const left = toolTip.background.mapToItem(window.contentItem, 0, 0).x
            verify(left >= 6, "left " + left)
            verify(left + toolTip.width <= 194, "right " + (left + toolTip.width))
        }

        // Wherever its anchor is, the tip stays inside the window, also while the
        // window is resized under it; what the positioner does to it (pushed
        // in, flipped, narrowed) asks for no new size or place, so that no
        // layout pass asks for another.
        function test_tip_near_the_edges_asks_for_no_new_layout_data() {
            const longText = "A rather long explanation of why this small button next to the edge of the "
                       + "window cannot be used at the moment, long enough to wrap on several lines"
            const rows = []
            const places = [
                {name: "top left", x: 0, y: 0}, {name: "top right", x: 285, y: 0},
                {name: "bottom left", x: 0, y: 180}, {name: "bottom right", x: 285, y: 180},
                {name: "middle", x: 140, y: 90}, {name: "right edge", x: 300, y: 90}
            ]
            for (const place of places) {
                for (const below of [false, true]) {
                    for (const text of ["Close", longText])
                        rows.push({tag: place.name + (below ? ", below" : ", above") + (text === longText ? ", long" : ""),
                                   x: place.x, y: place.y, below: below, text: text})
                }
            }
            return rows
        }

        function test_tip_near_the_edges_asks_for_no_new_layout(data) {
            failOnWarning(/polish\(\) loop|Binding loop/)
            const window = createTemporaryObject(edgeWindowComponent, root)
            tryVerify(() => window.visible)
            waitForRendering(window.contentItem)
            window.anchorX = data.x
            window.anchorY = data.y
            window.toolTip.below = data.below
            window.toolTip.text = data.text
            mouseMove(window.anchor, 17, 20)
            tryVerify(() => window.toolTip.opened, 3000)
            const toolTip = window.toolTip
            const popupItem = toolTip.background.parent
            for (const size of [{w: 320, h: 220}, {w: 900, h: 700}, {w: 340, h: 240}, {w: 320, h: 220}]) {
                window.width = size.w
                window.height = size.h
                tryVerify(() => window.contentItem.width === size.w && window.contentItem.height === size.h)
                waitForItemPolished(popupItem)
                // What the tip asks for follows its text and the window alone.
                verify(toolTip.tipWidth <= window.width - 12, "width " + toolTip.tipWidth)
                compare(toolTip.implicitWidth, toolTip.tipWidth)
                compare(toolTip.implicitHeight, toolTip.tipHeight)
                compare(toolTip.contentItem.lineCount > 1, data.text !== "Close")
                const plate = popupItem.mapToItem(window.contentItem, 0, 0)
                verify(plate.x >= 6 && plate.x + popupItem.width <= window.width - 6 + 0.5,
                       "left " + plate.x + ", width " + popupItem.width + ", window " + window.width)
                verify(plate.y >= 0 && plate.y + popupItem.height <= window.height + 0.5,
                       "top " + plate.y + ", height " + popupItem.height + ", window " + window.height)
            }
        }

        // The text and frame made on the first showing stay the tip's through
        // the script engine's garbage collection: without them the tip would
        // have no size, and a place that never settles.
        function test_content_outlives_garbage_collection() {
            failOnWarning(/polish\(\) loop|Binding loop/)
            const anchor = createTemporaryObject(anchorComponent, root)
            hoverAndWait(anchor, anchor.toolTip)
            mouseMove(root, 590, 390)
            tryVerify(() => !anchor.toolTip.visible)
            // Nothing of the test holds the text or the frame meanwhile.
            gc()
            hoverAndWait(anchor, anchor.toolTip)
            gc()
            // A window resized (maximised) has the tip measure itself again.
            const window = root.Window.window
            const width = window.width
            window.width = width + 40
            tryVerify(() => window.contentItem.width === width + 40)
            compare(anchor.toolTip.contentItem.text, "Delete the selected case")
            verify(Qt.colorEqual(anchor.toolTip.background.color, "#10233C"))
            verify(isFinite(anchor.toolTip.x) && isFinite(anchor.toolTip.width) && anchor.toolTip.width > 20,
                   "x " + anchor.toolTip.x + ", width " + anchor.toolTip.width)
            waitForItemPolished(anchor.toolTip.background.parent)
            window.width = width
        }

        function test_press_dismisses_until_the_pointer_enters_again() {
            const anchor = createTemporaryObject(anchorComponent, root)
            const pressedSpy = createTemporaryObject(pressSpyComponent, root, {target: anchor.area})
            hoverAndWait(anchor, anchor.toolTip)
            mousePress(anchor, 60, 15)
            // The anchor's own mouse area still got the press.
            compare(pressedSpy.count, 1)
            verify(!anchor.toolTip.visible)
            compare(anchor.toolTip.dismissedUntilNextHover, true)
            mouseRelease(anchor, 60, 15)
            mouseMove(anchor, 70, 16)
            wait(700)
            verify(!anchor.toolTip.visible)
            // Out and in again: shown after the delay.
            mouseMove(root, 590, 390)
            mouseMove(anchor, 60, 15)
            tryVerify(() => anchor.toolTip.opened, 3000)
        }

        function test_anchor_signals_dismiss_data() {
            return [{tag: "disabled", property: "enabled"}, {tag: "hidden", property: "visible"}]
        }

        function test_anchor_signals_dismiss(data) {
            const anchor = createTemporaryObject(anchorComponent, root)
            hoverAndWait(anchor, anchor.toolTip)
            anchor[data.property] = false
            verify(!anchor.toolTip.visible)
            anchor[data.property] = true
            mouseMove(anchor, 60, 16)
            wait(700)
            // Still dismissed: the pointer has not entered anew.
            verify(!anchor.toolTip.visible)
        }

        function test_plain_anchor_without_press_signals() {
            failOnWarning(/.*/)
            const anchor = createTemporaryObject(plainAnchorComponent, root)
            hoverAndWait(anchor, anchor.toolTip)
            mousePress(anchor, 10, 10)
            verify(!anchor.toolTip.visible)
            mouseRelease(anchor, 10, 10)
        }

        // A tip stays on the part of its window that the screen shows.
        function test_window_beyond_its_screen_keeps_the_tip_on_the_screen() {
            const window = createTemporaryObject(beyondScreenWindowComponent, root)
            tryVerify(() => window.visible)
            const screenRight = window.screen.virtualX + window.screen.width
            window.x = screenRight - 300
            tryVerify(() => window.x === screenRight - 300)
            waitForRendering(window.contentItem)
            mouseMove(window.anchor, 15, 15)
            tryVerify(() => window.toolTip.opened, 3000)
            const plate = window.toolTip.background.parent
            waitForItemPolished(plate)
            const right = window.x + plate.mapToItem(window.contentItem, plate.width, 0).x
            verify(right <= screenRight - 6 + 0.5, "right " + right + ", screen " + screenRight)
        }

        // One tip at a time: the tip of a button inside another anchor hides
        // the outer one, whichever opened first and whatever their delays; a
        // tip that opens elsewhere hides the one that showed.
        function test_one_tip_at_a_time_data() {
            return [{tag: "outer first", outerFirst: true}, {tag: "inner at once", outerFirst: false}]
        }

        function test_one_tip_at_a_time(data) {
            const tab = createTemporaryObject(nestedComponent, root)
            if (data.outerFirst) {
                mouseMove(tab, 40, 20)
                tryVerify(() => tab.outerTip.opened, 3000)
            }
            mouseMove(tab.inner, 10, 10)
            tryVerify(() => tab.innerTip.opened, 3000)
            // The outer tip's longer delay has passed.
            wait(1200)
            verify(tab.innerTip.opened)
            verify(!tab.outerTip.visible, "the title's tip beside the close button's")
            tab.besideTip.visible = true
            tryVerify(() => tab.besideTip.opened, 3000)
            verify(!tab.innerTip.visible, "two tips at once")
            verify(!tab.outerTip.visible, "two tips at once")
        }

        function test_another_active_window_dismisses() {
            const anchor = createTemporaryObject(anchorComponent, root)
            root.Window.window.requestActivate()
            tryVerify(() => root.Window.window.active)
            hoverAndWait(anchor, anchor.toolTip)
            // Without a parent: a transient of the test's window would count as
            // active with it.
            const other = createTemporaryObject(otherWindowComponent, null)
            other.requestActivate()
            tryVerify(() => other.active)
            verify(!anchor.toolTip.visible)
            root.Window.window.requestActivate()
            tryVerify(() => root.Window.window.active)
            mouseMove(root, 590, 390)
            mouseMove(anchor, 60, 15)
            tryVerify(() => anchor.toolTip.opened, 3000)
        }
    }

    Component {
        id: pressSpyComponent
        SignalSpy {
            signalName: "pressed"
        }
    }
}
