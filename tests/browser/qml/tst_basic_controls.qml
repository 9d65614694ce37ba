import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/" as BrowserUi
import "../../support/probe.js" as Probe

// The basic controls: push, radio, tab and check buttons, menus, the busy
// indicator and the label. None of them follows screenshot mode.
Rectangle {
    id: root
    width: 600
    height: 400
    color: "#000000"

    Component {
        id: kalventButtonComponent
        BrowserUi.KalventButton {
            x: 20
            y: 20
            width: 120
            height: 32
            text: "Start"
            backgroundColor: "#45c045"
            borderColor: "#FFFFFF"
        }
    }
    Component {
        id: kalventRadioComponent
        BrowserUi.KalventRadioButton {
            x: 20
            y: 20
            text: "Option"
        }
    }
    Component {
        id: zoltRadioComponent
        BrowserUi.ZOLTRadioButton {
            x: 20
            y: 20
            text: "Crawler"
        }
    }
    Component {
        id: checkBoxComponent
        BrowserUi.ZOLTCheckBox {
            x: 20
            y: 20
            text: "Do not ask again"
        }
    }
    Component {
        id: tabBarComponent
        TabBar {
            x: 10
            y: 10
            width: 500
            property alias first: first
            property alias hidden: hidden
            property alias last: last
            BrowserUi.CustomTabButton {
                id: first
                text: "Screenshots"
            }
            BrowserUi.CustomTabButton {
                id: hidden
                text: "Hidden"
                fixedTabWidth: 0
            }
            BrowserUi.CustomTabButton {
                id: last
                text: "Videos"
                fixedTabWidth: 85
                font.pointSize: 7.5
            }
        }
    }
    Component {
        id: menuComponent
        BrowserUi.ZOLTMenu {
            property alias link: link
            property alias separator: separator
            property alias copy: copy
            BrowserUi.ZOLTMenuItem {
                id: link
                text: "Open link in a new tab"
            }
            BrowserUi.ZOLTMenuSeparator {
                id: separator
            }
            BrowserUi.ZOLTMenuItem {
                id: copy
                text: "Copy"
            }
        }
    }
    Component {
        id: busyComponent
        BrowserUi.AcquisitionBusyIndicator {}
    }
    Component {
        id: textComponent
        BrowserUi.KalventText {
            width: 60
            text: "A label much wider than sixty pixels"
        }
    }

    SignalSpy {
        id: clickedSpy
        signalName: "clicked"
    }

    TestCase {
        name: "BasicControls"
        when: windowShown

        function init() {
            mouseMove(root, 590, 390)
            kalvent.isScreenshot = false
        }

        function cleanup() {
            kalvent.isScreenshot = false
        }

        function pixel(item, x, y) {
            const image = grabImage(item)
            return image.pixel(x, y)
        }

        function test_kalvent_button_looks_data() {
            return [
                {tag: "at rest", enabled: true, hover: false, fill: "#45c045", borderWidth: 1},
                {tag: "hovered", enabled: true, hover: true, fill: "#45c045", borderWidth: 2},
                {tag: "disabled", enabled: false, hover: true, fill: "#142A4B", borderWidth: 1}
            ]
        }

        function test_kalvent_button_looks(data) {
            const button = createTemporaryObject(kalventButtonComponent, root, {enabled: data.enabled})
            if (data.hover)
                mouseMove(button, 60, 16)
            compare(button.background.border.width, data.borderWidth)
            verify(Qt.colorEqual(button.background.color, data.fill))
            compare(button.background.radius, 5)
            compare(button.font.pointSize, 8)
            verify(Qt.colorEqual(button.contentItem.color, "black"))
            const image = grabImage(button)
            verify(Probe.near(image.pixel(60, 4), data.fill), Probe.describe(image.pixel(60, 4)))
        }

        function test_kalvent_button_clicks_only_while_enabled() {
            const button = createTemporaryObject(kalventButtonComponent, root)
            clickedSpy.target = button
            clickedSpy.clear()
            mouseClick(button, 60, 16)
            compare(clickedSpy.count, 1)
            // The covering mouse area takes the press: no pressed look.
            mousePress(button, 60, 16)
            verify(!button.down)
            mouseRelease(button, 60, 16)
            compare(clickedSpy.count, 2)
            button.enabled = false
            mouseClick(button, 60, 16)
            compare(clickedSpy.count, 2)
            // A right click is no click.
            button.enabled = true
            mouseClick(button, 60, 16, Qt.RightButton)
            compare(clickedSpy.count, 2)
        }

        function test_kalvent_radio_button() {
            const button = createTemporaryObject(kalventRadioComponent, root)
            const disc = button.indicator
            compare(disc.width, 16)
            compare(disc.height, 16)
            compare(disc.x, button.leftPadding)
            fuzzyCompare(disc.y + disc.height / 2, button.height / 2, 0.5)
            verify(Qt.colorEqual(disc.color, "white"))
            compare(disc.border.width, 1)
            verify(Qt.colorEqual(disc.border.color, "black"))
            const mark = findChild(disc, "kalventRadioMark")
            verify(!mark.visible)
            mouseClick(button)
            verify(button.checked)
            verify(mark.visible)
            compare([mark.x, mark.y, mark.width, mark.height], [5, 5, 6, 6])
            const centre = grabImage(button).pixel(disc.x + 8, disc.y + 8)
            verify(Probe.near(centre, "#000000"), Probe.describe(centre))
        }

        function test_zolt_radio_button_data() {
            return [
                {tag: "unchecked", checked: false, hover: false, enabled: true, ring: "#355D93", dot: false},
                {tag: "unchecked, hovered", checked: false, hover: true, enabled: true, ring: "#7FA2D0", dot: false},
                {tag: "checked", checked: true, hover: false, enabled: true, ring: "#F9C712", dot: true},
                {tag: "checked, hovered", checked: true, hover: true, enabled: true, ring: "#F9C712", dot: true},
                {tag: "disabled, checked", checked: true, hover: false, enabled: false, ring: "#F9C712", dot: true},
                {tag: "disabled, hovered", checked: false, hover: true, enabled: false, ring: "#355D93", dot: false}
            ]
        }

        function test_zolt_radio_button(data) {
            const button = createTemporaryObject(zoltRadioComponent, root,
                                                 {checked: data.checked, enabled: data.enabled})
            if (data.hover)
                mouseMove(button, button.width / 2, button.height / 2)
            const ring = button.indicator
            compare([ring.width, ring.height], [17, 17])
            verify(Qt.colorEqual(ring.border.color, data.ring), String(ring.border.color))
            verify(Qt.colorEqual(ring.color, data.enabled ? "#D80A1628" : "#141F30"))
            const dot = findChild(ring, "zoltRadioDot")
            compare(dot.visible, data.dot)
            compare([dot.width, dot.height], [7, 7])
            verify(Qt.colorEqual(button.contentItem.color, data.enabled ? "#EAF2FF" : "#6F819D"))
            compare(button.contentItem.font.pixelSize, 12)
            compare(button.contentItem.leftPadding, 25)
        }

        function test_check_box_data() {
            return [
                {tag: "unchecked", checked: false, hover: false, enabled: true, border: "#355D93",
                    fill: "#D80A1628", label: "#EAF2FF"},
                {tag: "hovered", checked: false, hover: true, enabled: true, border: "#7FA2D0",
                    fill: "#D80A1628", label: "#EAF2FF"},
                {tag: "checked", checked: true, hover: true, enabled: true, border: "#F9C712",
                    fill: "#D80A1628", label: "#EAF2FF"},
                {tag: "disabled, hovered", checked: false, hover: true, enabled: false, border: "#355D93",
                    fill: "#141F30", label: "#6F819D"},
                {tag: "disabled, checked", checked: true, hover: false, enabled: false, border: "#F9C712",
                    fill: "#141F30", label: "#6F819D"}
            ]
        }

        function test_check_box(data) {
            const box = createTemporaryObject(checkBoxComponent, root, {checked: data.checked, enabled: data.enabled})
            if (data.hover)
                mouseMove(box, 9, box.height / 2)
            const indicator = box.indicator
            compare([indicator.width, indicator.height, indicator.radius], [18, 18, 4])
            compare(indicator.x, 0)
            compare(indicator.y, Math.round((box.height - 18) / 2))
            verify(Qt.colorEqual(indicator.color, data.fill))
            verify(Qt.colorEqual(indicator.border.color, data.border), String(indicator.border.color))
            verify(Qt.colorEqual(box.contentItem.color, data.label))
            compare(box.contentItem.leftPadding, 26)
            compare(box.implicitWidth, 18 + 8 + box.contentItem.implicitWidth)
            compare(box.implicitHeight, Math.max(18, box.contentItem.implicitHeight))
            const tick = findChild(indicator, "zoltCheckTick")
            compare(tick.visible, data.checked)
            if (data.checked) {
                // The tick's long stroke, painted in the accent colour.
                tryVerify(() => Probe.near(grabImage(box).pixel(indicator.x + 3 + 7, indicator.y + 3 + 6), "#F9C712",
                                           40), 2000, Probe.describe(grabImage(box).pixel(indicator.x + 10,
                                                                                          indicator.y + 9)))
            }
        }

        function test_tab_buttons_keep_their_width() {
            const bar = createTemporaryObject(tabBarComponent, root)
            compare(bar.first.width, 108)
            compare(bar.first.implicitHeight, 30)
            compare(bar.hidden.width, 0)
            compare(bar.last.width, 85)
            // The hidden tab takes no room: the third starts where the first ends.
            compare(bar.last.x, bar.first.x + 108 + bar.spacing * 2)
            compare(bar.first.contentItem.font.bold, true)
            compare(bar.first.contentItem.font.pointSize, 8)
            compare(bar.last.contentItem.font.pointSize, 7.5)
            compare(bar.first.background.width, 104)
            compare(bar.first.background.height, bar.first.height - 4)
            compare(bar.first.background.x, 2)
        }

        function test_tab_button_looks_data() {
            return [
                {tag: "checked", index: 0, hover: false, enabled: true, fill: "#F9C712", border: "#FFE066",
                    label: "#06111F"},
                {tag: "hovered", index: 2, hover: true, enabled: true, fill: "#213C66", border: "#4A90E2",
                    label: "#D8E5F7"},
                {tag: "at rest", index: 2, hover: false, enabled: true, fill: "#10213A", border: "#315783",
                    label: "#D8E5F7"},
                {tag: "disabled, hovered", index: 2, hover: true, enabled: false, fill: "#10213A",
                    border: "#315783", label: "#D8E5F7"},
                {tag: "disabled, checked", index: 0, hover: false, enabled: false, fill: "#F9C712",
                    border: "#FFE066", label: "#06111F"}
            ]
        }

        function test_tab_button_looks(data) {
            const bar = createTemporaryObject(tabBarComponent, root)
            const tab = data.index === 0 ? bar.first : bar.last
            tab.enabled = data.enabled
            if (data.hover)
                mouseMove(tab, tab.width / 2, tab.height / 2)
            verify(Qt.colorEqual(tab.background.color, data.fill), String(tab.background.color))
            verify(Qt.colorEqual(tab.background.border.color, data.border))
            verify(Qt.colorEqual(tab.contentItem.color, data.label))
            compare(tab.background.radius, 8)
        }

        function test_menu_frame_and_entries() {
            const menu = createTemporaryObject(menuComponent, root)
            menu.popup(root, 20, 20)
            tryVerify(() => menu.opened)
            compare([menu.leftPadding, menu.topPadding, menu.rightPadding, menu.bottomPadding], [6, 6, 6, 6])
            compare(menu.margins, 4)
            verify(menu.clip)
            compare([menu.leftInset, menu.topInset, menu.rightInset, menu.bottomInset], [0, 0, 0, 0])
            compare(menu.background.implicitWidth, 220)
            verify(Qt.colorEqual(menu.background.color, "#08172B"))
            verify(Qt.colorEqual(menu.background.border.color, "#315783"))
            compare(menu.copy.height, 30)
            compare(menu.copy.implicitWidth, 190)
            compare(menu.separator.height, 9)
            verify(Qt.colorEqual(menu.separator.contentItem.color, "#315783"))
            compare(menu.separator.contentItem.opacity, 0.75)
            // Hidden entries take no height: no gap in the menu.
            tryVerify(() => menu.copy.y >= 39)
            const below = menu.copy.y
            menu.link.visible = false
            menu.separator.visible = false
            compare(menu.link.height, 0)
            compare(menu.separator.height, 0)
            tryCompare(menu.copy, "y", below - 39)
            menu.close()
        }

        function test_menu_item_states_data() {
            return [
                {tag: "at rest", enabled: true, hover: false, press: false, fill: "transparent", label: "#D8E5F7",
                    bold: false, border: 0},
                {tag: "highlighted", enabled: true, hover: true, press: false, fill: "#284A79", label: "#FFFFFF",
                    bold: true, border: 1},
                {tag: "pressed", enabled: true, hover: true, press: true, fill: "#1B2D48", label: "#FFFFFF",
                    bold: true, border: 1},
                {tag: "disabled", enabled: false, hover: true, press: false, fill: "transparent", label: "#6E7E96",
                    bold: false, border: 0}
            ]
        }

        function test_menu_item_states(data) {
            const menu = createTemporaryObject(menuComponent, root)
            menu.copy.enabled = data.enabled
            menu.popup(root, 20, 20)
            tryVerify(() => menu.opened && menu.copy.y >= 39)
            const item = menu.copy
            if (data.hover)
                mouseMove(item, 40, 15)
            if (data.press)
                mousePress(item, 40, 15)
            verify(Qt.colorEqual(item.background.color, data.fill), String(item.background.color))
            verify(Qt.colorEqual(item.contentItem.color, data.label), String(item.contentItem.color))
            compare(item.contentItem.font.bold, data.bold)
            compare(item.background.border.width, data.border)
            if (data.border)
                verify(Qt.colorEqual(item.background.border.color, "#F9C712"))
            if (data.press)
                mouseRelease(item, 40, 15)
            menu.close()
        }

        function test_long_menu_item_text() {
            const menu = createTemporaryObject(menuComponent, root)
            menu.copy.text = "Copy the address of the image under the pointer to the clipboard"
            const label = menu.copy.contentItem
            verify(label.implicitWidth > 190)
            compare(menu.copy.implicitWidth, label.implicitWidth + 24)
            menu.copy.width = 150
            compare(label.elide, Text.ElideRight)
            verify(label.truncated)
        }

        function test_busy_indicator() {
            const indicator = createTemporaryObject(busyComponent, root)
            compare([indicator.implicitWidth, indicator.implicitHeight], [32, 32])
            const artwork = findChild(indicator, "acquisitionBusyArtwork")
            verify(artwork)
            compare(artwork.status, Image.Null)
            compare(artwork.fillMode, Image.PreserveAspectFit)
            verify(artwork.asynchronous)
            verify(artwork.playing)
            indicator.running = false
            verify(!artwork.playing)
            indicator.running = true
            indicator.visible = false
            verify(!artwork.playing)
        }

        function test_label_elides() {
            const label = createTemporaryObject(textComponent, root)
            compare(label.font.pointSize, 8)
            compare(label.elide, Text.ElideRight)
            verify(label.truncated)
            compare(label.lineCount, 1)
        }

        // The basic controls keep their colours while the window is captured.
        function test_screenshot_mode_changes_nothing() {
            const button = createTemporaryObject(kalventButtonComponent, root)
            const bar = createTemporaryObject(tabBarComponent, root, {y: 100})
            const box = createTemporaryObject(checkBoxComponent, root, {y: 200})
            const before = [button.background.color, bar.last.background.color, box.indicator.color,
                            box.contentItem.color].map(String)
            kalvent.isScreenshot = true
            compare([button.background.color, bar.last.background.color, box.indicator.color,
                     box.contentItem.color].map(String), before)
        }
    }
}
