import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/" as BrowserUi
import "../../support/probe.js" as Probe

// The three scroll bars: thumb geometry, dragging, the two-way position of
// RRScrollBar, the visibility rule of DravoScrollBar and their palettes.
Rectangle {
    id: root
    width: 500
    height: 400
    color: "#000000"

    Component {
        id: flickComponent
        Item {
            property alias view: view
            property alias bar: bar
            property alias content: content
            x: 20
            y: 20
            width: 200
            height: 100
            Flickable {
                id: view
                anchors.fill: parent
                contentWidth: content.width
                contentHeight: content.height
                clip: true
                Rectangle {
                    id: content
                    width: 180
                    height: 1000
                    color: "#203957"
                }
            }
            BrowserUi.ReviewFlickScrollBar {
                id: bar
                target: view
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.bottom: parent.bottom
            }
        }
    }

    Component {
        id: headerListComponent
        Item {
            property alias view: view
            property alias bar: bar
            x: 20
            y: 20
            width: 200
            height: 100
            ListView {
                id: view
                anchors.fill: parent
                model: 50
                header: Item {
                    width: 10
                    height: 50
                }
                delegate: Item {
                    width: 10
                    height: 20
                }
            }
            BrowserUi.ReviewFlickScrollBar {
                id: bar
                target: view
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.bottom: parent.bottom
            }
        }
    }

    Component {
        id: horizontalComponent
        Item {
            property alias view: view
            property alias bar: bar
            x: 20
            y: 200
            width: 300
            height: 80
            Flickable {
                id: view
                anchors.fill: parent
                contentWidth: 3000
                contentHeight: 60
            }
            BrowserUi.ReviewFlickScrollBar {
                id: bar
                target: view
                orientation: Qt.Horizontal
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
            }
        }
    }

    Component {
        id: rrComponent
        Item {
            property alias view: view
            property alias bar: bar
            property alias content: content
            x: 260
            y: 20
            width: 200
            height: 200
            Flickable {
                id: view
                anchors.fill: parent
                contentHeight: content.height
                Rectangle {
                    id: content
                    width: 200
                    height: 1200
                }
                // On the view itself, not its content, as the event tables hold it.
                BrowserUi.RRScrollBar {
                    id: bar
                    parent: view
                    target: view
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                }
            }
        }
    }

    Component {
        id: dravoComponent
        BrowserUi.DravoScrollBar {
            x: 400
            y: 20
            height: 200
        }
    }

    Component {
        id: listComponent
        ListView {
            x: 20
            y: 20
            width: 200
            height: 200
            model: 1000
            delegate: Text {
                required property int index
                text: "row " + index
                height: 20
            }
            ScrollBar.vertical: BrowserUi.DravoScrollBar {}
        }
    }

    TestCase {
        name: "ReviewFlickScrollBar"
        when: windowShown

        function init() {
            mouseMove(root, 490, 390)
            kalvent.isScreenshot = false
        }

        function cleanup() {
            kalvent.isScreenshot = false
        }

        function thumb(bar) {
            return findChild(bar, "scrollThumb")
        }

        function test_thumb_size_data() {
            return [
                {tag: "content ten times the view", barLength: 100, content: 1000, size: 28},
                {tag: "content twice the view", barLength: 100, content: 200, size: 48},
                {tag: "bar shorter than 32", barLength: 20, content: 1000, size: 16},
                {tag: "bar of 4", barLength: 4, content: 1000, size: 1}
            ]
        }

        function test_thumb_size(data) {
            const box = createTemporaryObject(flickComponent, root, {height: data.barLength})
            box.content.height = data.content * data.barLength / 100
            compare(box.bar.thumbSize(), data.size)
            compare(thumb(box.bar).height, data.size)
            compare(thumb(box.bar).width, 6)
            compare(thumb(box.bar).x, 3)
            compare(thumb(box.bar).y, 2)
        }

        function test_settings() {
            const box = createTemporaryObject(flickComponent, root)
            compare([box.bar.width, box.bar.implicitHeight], [12, 100])
            compare(box.bar.z, 100)
            compare([box.bar.trackPadding, box.bar.trackRadius, box.bar.thumbRadius], [2, 6, 4])
            verify(box.bar.vertical)
            compare(findChild(box.bar, "scrollInput").cursorShape, Qt.SizeVerCursor)
        }

        function test_without_target() {
            const box = createTemporaryObject(flickComponent, root)
            box.bar.target = null
            verify(!box.bar.visible)
            compare(box.bar.thumbSize(), 28)
            compare(box.bar.thumbPosition(), 2)
            box.bar.moveTo(50)
        }

        function test_visibility_data() {
            return [{tag: "1 px longer", extra: 1, visible: false}, {tag: "1.5 px longer", extra: 1.5, visible: true}]
        }

        function test_visibility(data) {
            const box = createTemporaryObject(flickComponent, root)
            box.content.height = 100 + data.extra
            compare(box.bar.visible, data.visible)
        }

        function test_press_on_the_thumb_keeps_the_content() {
            const box = createTemporaryObject(flickComponent, root)
            box.view.contentY = 450
            const t = thumb(box.bar)
            const start = t.y
            compare(start, 36)
            mousePress(box.bar, 6, start + 5)
            compare(box.view.contentY, 450)
            compare(box.bar.dragOffset, 5)
            // Dragged by 10 px: the content follows by 10 of the track's 68.
            mouseMove(box.bar, 6, start + 15)
            fuzzyCompare(box.view.contentY, 450 + 10 / 68 * 900, 0.01)
            mouseRelease(box.bar, 6, start + 15)
            // The thumb's last pixel counts as on the thumb too.
            const end = t.y + t.height
            const before = box.view.contentY
            mousePress(box.bar, 6, end)
            fuzzyCompare(box.view.contentY, before, 0.01)
            mouseRelease(box.bar, 6, end)
        }

        function test_press_on_the_track_centres_the_thumb() {
            const box = createTemporaryObject(flickComponent, root)
            mousePress(box.bar, 6, 80)
            compare(box.bar.dragOffset, 14)
            fuzzyCompare(thumb(box.bar).y + 14, 80, 0.01)
            fuzzyCompare(box.view.contentY, (80 - 2 - 14) / 68 * 900, 0.01)
            mouseRelease(box.bar, 6, 80)
        }

        function test_drag_past_the_ends_and_outside() {
            const box = createTemporaryObject(flickComponent, root)
            mousePress(box.bar, 6, 10)
            mouseMove(root, 300, 390)
            compare(box.view.contentY, 900)
            mouseMove(root, 20, 0)
            compare(box.view.contentY, 0)
            mouseRelease(root, 20, 0)
        }

        // A list with a header starts its content above zero (originY -50).
        function test_origin() {
            const box = createTemporaryObject(headerListComponent, root)
            compare(box.view.originY, -50)
            compare(box.view.contentY, -50)
            compare(thumb(box.bar).y, 2)
            mousePress(box.bar, 6, 10)
            mouseMove(root, 300, 390)
            compare(box.view.contentY, -50 + box.view.contentHeight - box.view.height)
            mouseRelease(root, 300, 390)
        }

        function test_horizontal() {
            const box = createTemporaryObject(horizontalComponent, root)
            verify(!box.bar.vertical)
            compare([box.bar.implicitWidth, box.bar.height], [100, 12])
            compare(findChild(box.bar, "scrollInput").cursorShape, Qt.SizeHorCursor)
            const t = thumb(box.bar)
            compare([t.height, t.y, t.width], [6, 3, 29.6])
            mousePress(box.bar, 290, 6)
            compare(box.view.contentX, 2700)
            mouseRelease(box.bar, 290, 6)
        }

        function test_looks_data() {
            return [
                {tag: "at rest", hover: false, press: false, screenshot: false, track: "#071426",
                    trackBorder: "#315783", thumb: "#4F6F9A", thumbBorder: "#315783"},
                {tag: "hovered over the track", hover: true, press: false, screenshot: false, track: "#071426",
                    trackBorder: "#315783", thumb: "#7FA2D0", thumbBorder: "#9CB9DE"},
                {tag: "pressed", hover: true, press: true, screenshot: false, track: "#071426",
                    trackBorder: "#315783", thumb: "#F9C712", thumbBorder: "#FFE066"},
                {tag: "screenshot", hover: false, press: false, screenshot: true, track: "white",
                    trackBorder: "black", thumb: "#9A9A9A", thumbBorder: "#6D6D6D"},
                {tag: "screenshot, pressed", hover: true, press: true, screenshot: true, track: "white",
                    trackBorder: "black", thumb: "#9A9A9A", thumbBorder: "#6D6D6D"}
            ]
        }

        function test_looks(data) {
            const box = createTemporaryObject(flickComponent, root)
            kalvent.isScreenshot = data.screenshot
            if (data.hover)
                mouseMove(box.bar, 6, 90)
            if (data.press)
                mousePress(box.bar, 6, 10)
            const track = findChild(box.bar, "scrollTrack")
            const t = thumb(box.bar)
            verify(Qt.colorEqual(track.color, data.track))
            verify(Qt.colorEqual(track.border.color, data.trackBorder))
            verify(Qt.colorEqual(t.color, data.thumb), String(t.color))
            verify(Qt.colorEqual(t.border.color, data.thumbBorder))
            const image = grabImage(root)
            const thumbPixel = Probe.pixelAt(image, root, box.bar, 6, t.y + t.height / 2)
            verify(Probe.near(thumbPixel, data.thumb), Probe.describe(thumbPixel))
            verify(Probe.near(Probe.pixelAt(image, root, box.bar, 0, 50), data.trackBorder, 30))
            if (data.press)
                mouseRelease(box.bar, 6, 10)
        }

        function test_wheel_is_left_to_the_flickable() {
            const box = createTemporaryObject(flickComponent, root)
            mouseWheel(box.bar, 6, 50, 0, -120)
            compare(box.view.contentY, 0)
        }
    }

    TestCase {
        name: "RRScrollBar"
        when: windowShown

        function test_position_data() {
            return [
                {tag: "half", value: 0.5, position: 0.5, contentY: 500},
                {tag: "above one", value: 2, position: 1, contentY: 1000},
                {tag: "below zero", value: -1, position: 0, contentY: 0}
            ]
        }

        function test_position(data) {
            const box = createTemporaryObject(rrComponent, root)
            box.bar.position = data.value
            compare(box.bar.position, data.position)
            compare(box.view.contentY, data.contentY)
            verify(!box.bar.syncing)
        }

        function test_follows_the_target() {
            const box = createTemporaryObject(rrComponent, root)
            compare(box.bar.width, 12)
            compare(box.bar.z, 100)
            box.view.contentY = 250
            compare(box.bar.position, 0.25)
            const t = findChild(box.bar, "scrollThumb")
            compare(t.width, 6)
            compare(t.x, 3)
            compare(t.radius, 3)
            fuzzyCompare(t.height, 196 / 6, 0.01)
            fuzzyCompare(t.y, 2 + (196 - t.height) * 0.25, 0.01)
            // Content that shrinks until it fits keeps the last position.
            box.content.height = 150
            compare(box.bar.position, 0.25)
            verify(!box.bar.visible)
            // A write while the content fits leaves the table alone.
            box.view.contentY = 0
            box.bar.position = 0.8
            compare(box.bar.position, 0.8)
            compare(box.view.contentY, 0)
        }

        function test_drag() {
            const box = createTemporaryObject(rrComponent, root)
            mousePress(box.bar, 6, 150)
            const t = findChild(box.bar, "scrollThumb")
            fuzzyCompare(t.y + t.height / 2, 150, 0.5)
            verify(box.view.contentY > 0)
            mouseMove(root, 300, 390)
            compare(box.view.contentY, 1000)
            compare(box.bar.position, 1)
            mouseRelease(root, 300, 390)
        }
    }

    TestCase {
        name: "DravoScrollBar"
        when: windowShown

        function cleanup() {
            kalvent.isScreenshot = false
        }

        function test_visibility_data() {
            return [
                {tag: "all fits", policy: ScrollBar.AsNeeded, size: 1, visible: false},
                {tag: "0.9995", policy: ScrollBar.AsNeeded, size: 0.9995, visible: false},
                {tag: "0.998", policy: ScrollBar.AsNeeded, size: 0.998, visible: true},
                {tag: "size 0", policy: ScrollBar.AsNeeded, size: 0, visible: false},
                {tag: "size 0, always on", policy: ScrollBar.AlwaysOn, size: 0, visible: true},
                {tag: "always off", policy: ScrollBar.AlwaysOff, size: 0.5, visible: false}
            ]
        }

        function test_visibility(data) {
            const bar = createTemporaryObject(dravoComponent, root, {policy: data.policy, size: data.size})
            compare(bar.visible, data.visible)
        }

        function test_settings() {
            const bar = createTemporaryObject(dravoComponent, root)
            compare(bar.focusPolicy, Qt.NoFocus)
            compare(bar.minimumSize, 0.08)
            compare(bar.padding, 0)
            compare(bar.implicitWidth, 12)
            compare(bar.background.radius, 6)
            compare(bar.contentItem.radius, 3)
            verify(bar.hoverEnabled)
        }

        function test_on_a_long_list() {
            const list = createTemporaryObject(listComponent, root)
            const bar = list.ScrollBar.vertical
            verify(bar.visible)
            // A hundred times longer than the view: the handle keeps 8 %.
            fuzzyCompare(bar.contentItem.height, 200 * 0.08, 0.5)
            compare(bar.contentItem.width, 12)
            verify(Qt.colorEqual(bar.contentItem.color, "#4F6F9A"))
            mouseMove(bar, 6, 5)
            tryVerify(() => Qt.colorEqual(bar.contentItem.color, "#7FA2D0"))
            mousePress(bar, 6, 5)
            verify(Qt.colorEqual(bar.contentItem.color, "#F9C712"))
            verify(Qt.colorEqual(bar.contentItem.border.color, "#FFE066"))
            mouseMove(bar, 6, 100)
            verify(list.contentY > 0)
            verify(!bar.activeFocus)
            kalvent.isScreenshot = true
            verify(Qt.colorEqual(bar.contentItem.color, "#9A9A9A"))
            verify(Qt.colorEqual(bar.contentItem.border.color, "#6D6D6D"))
            verify(Qt.colorEqual(bar.background.color, "white"))
            mouseRelease(bar, 6, 100)
        }
    }
}
