import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/" as BrowserUi
import "../../support/probe.js" as Probe

// The captioned combo box: its outline with the caption's gap, the list popup,
// the entries' colours and both palettes. Opening by real clicks and a window
// screenshot are in tst_browser_controls_input.
Rectangle {
    id: root
    width: 400
    height: 300
    color: "#000000"

    ListModel {
        id: labelledModel
        ListElement { label: "All domains"; value: "" }
        ListElement { label: "example.org"; value: "example.org" }
        ListElement { label: "example.net"; value: "example.net" }
    }

    Component {
        id: comboComponent
        BrowserUi.KalventCombo {
            x: 20
            y: 20
            width: 200
            model: labelledModel
            textRole: "label"
            valueRole: "value"
            placeholderText: "Domain"
        }
    }

    TestCase {
        name: "KalventCombo"
        when: windowShown

        function init() {
            mouseMove(root, 390, 290)
        }

        function make(properties) {
            return createTemporaryObject(comboComponent, root, properties)
        }

        function field(combo) {
            return findChild(combo, "kalventComboField")
        }

        // The outline's top edge, row 8 of the field, at x: drawn or not.
        function edgeDrawn(combo, x) {
            return Probe.near(fieldPixel(combo, x, 8), "#355D93", 40)
        }

        function fieldPixel(combo, x, y) {
            return Probe.pixelAt(grabImage(root), root, field(combo), x, y)
        }

        function test_geometry() {
            const combo = make({})
            compare(combo.implicitHeight, 42)
            compare(combo.height, 42)
            compare([combo.topInset, combo.bottomInset], [6, 6])
            const f = field(combo)
            compare(f.implicitHeight, 42)
            compare(f.topPadding, 14)
            compare(f.x, 0)
            compare(f.width, combo.width - combo.indicator.width - combo.spacing)
            compare(combo.indicator.x, combo.width - combo.indicator.width)
            const caption = findChild(combo, "kalventComboCaption")
            compare([caption.x, caption.y, caption.z], [18, 0, 2])
            compare(caption.font.pixelSize, 11)
            compare(f.text, "All domains")
        }

        function test_outline_gap_data() {
            return [
                {tag: "caption", caption: "Domain"},
                {tag: "no caption", caption: ""},
                {tag: "caption past the right corner", caption: "A caption much longer than this small field is"}
            ]
        }

        function test_outline_gap(data) {
            const combo = make({placeholderText: data.caption})
            const f = field(combo)
            const caption = findChild(combo, "kalventComboCaption")
            const right = f.width - 8
            tryVerify(() => edgeDrawn(combo, 9), 2000)
            verify(edgeDrawn(combo, 11))
            if (data.caption.length === 0) {
                verify(!caption.visible)
                for (const x of [14, 20, 40, right - 2])
                    verify(edgeDrawn(combo, x), "x " + x)
                return
            }
            const gapEnd = 24 + caption.implicitWidth
            // The gap from x 12 to 24 + the caption's width. The caption is hidden from
            // the grab (still visible to the outline), so that no glyph of any font
            // reads as the edge's colour.
            caption.opacity = 0
            verify(!edgeDrawn(combo, 14))
            verify(!edgeDrawn(combo, Math.min(gapEnd, right) - 2))
            if (gapEnd < right - 4) {
                verify(edgeDrawn(combo, gapEnd + 2))
                verify(edgeDrawn(combo, right - 2))
            }
        }

        function test_active_outline() {
            const combo = make({})
            const outline = findChild(combo, "kalventComboOutline")
            verify(!outline.activeFrame)
            verify(Qt.colorEqual(outline.lineColor, "#355D93"))
            combo.forceActiveFocus()
            verify(outline.activeFrame)
            verify(Qt.colorEqual(outline.lineColor, "#F9C712"))
            tryVerify(() => Probe.near(fieldPixel(combo, 10, 8), "#F9C712", 40), 2000,
                      Probe.describe(fieldPixel(combo, 10, 8)))
            combo.popup.open()
            combo.focus = false
            root.forceActiveFocus()
            verify(outline.activeFrame)
            combo.popup.close()
            tryVerify(() => !outline.activeFrame)
        }

        function test_popup_position_data() {
            return [{tag: "not editable", editable: false, y: 0}, {tag: "editable", editable: true, y: 37}]
        }

        function test_popup_position(data) {
            const combo = make({editable: data.editable})
            combo.popup.open()
            tryVerify(() => combo.popup.opened)
            compare(combo.popup.y, data.y)
            compare(combo.popup.x, 0)
            compare(combo.popup.width, field(combo).width)
            compare([combo.popup.topMargin, combo.popup.bottomMargin], [12, 12])
            compare(combo.popup.topPadding, 8)
            compare(combo.popup.height, combo.popup.contentItem.implicitHeight + 16)
            combo.popup.close()
            tryVerify(() => !combo.popup.visible)
        }

        function test_long_list_is_capped_and_scrolls() {
            const entries = []
            for (let i = 0; i < 40; ++i)
                entries.push("profile " + i)
            const combo = make({model: entries, textRole: "", placeholderText: "Profile"})
            compare(field(combo).text, "profile 0")
            combo.popup.open()
            tryVerify(() => combo.popup.opened)
            compare(combo.popup.height, root.height - 24)
            const list = combo.popup.contentItem
            verify(list.clip)
            verify(list.contentHeight > list.height)
            // Plain strings: the entries show the strings themselves.
            compare(list.itemAtIndex(3).text, "profile 3")
            combo.popup.close()
            tryVerify(() => !combo.popup.visible)
        }

        function test_entries_data() {
            return [
                {tag: "selected and highlighted", current: 1, highlighted: 1, label: "#F9C712", bold: true,
                    fill: "#284A79"},
                {tag: "highlighted", current: 0, highlighted: 1, label: "#EAF2FF", bold: false, fill: "#284A79"},
                {tag: "selected", current: 1, highlighted: 2, label: "#F9C712", bold: true, fill: "#1A355A"},
                {tag: "neither", current: 0, highlighted: 2, label: "#D8E5F7", bold: false, fill: "#142A4B"}
            ]
        }

        function test_entries(data) {
            const combo = make({currentIndex: data.current})
            combo.popup.open()
            tryVerify(() => combo.popup.opened)
            const list = combo.popup.contentItem
            // The pointer highlights the entry under it.
            const target = list.itemAtIndex(data.highlighted)
            mouseMove(target, 40, target.height / 2)
            tryCompare(combo, "highlightedIndex", data.highlighted)
            const entry = list.itemAtIndex(1)
            compare(entry.implicitHeight >= 34, true)
            verify(Qt.colorEqual(entry.background.color, data.fill), String(entry.background.color))
            const label = entry.contentItem.children[0]
            verify(Qt.colorEqual(label.color, data.label), String(label.color))
            compare(label.font.bold, data.bold)
            compare(label.font.pixelSize, 12)
            compare(label.x, 18)
            compare(label.text, "example.org")
            combo.popup.close()
            tryVerify(() => !combo.popup.visible)
        }

        function test_palettes_data() {
            return [
                {tag: "normal", screenshot: false, caption: "#7FA2D0", text: "#EAF2FF", popup: "#142A4B",
                    border: "#315783", shadow: true},
                {tag: "screenshot", screenshot: true, caption: "#333333", text: "#000000", popup: "#F1F1F1",
                    border: "#000000", shadow: false}
            ]
        }

        function test_palettes(data) {
            const combo = make({screenshotMode: data.screenshot})
            verify(Qt.colorEqual(findChild(combo, "kalventComboCaption").color, data.caption))
            verify(Qt.colorEqual(field(combo).color, data.text))
            verify(Qt.colorEqual(combo.indicator.color, data.screenshot ? "#000000" : "#F9C712"))
            const frame = combo.popup.background
            verify(Qt.colorEqual(frame.color, data.popup))
            verify(Qt.colorEqual(frame.border.color, data.border))
            compare(frame.radius, 8)
            compare(frame.layer.enabled, data.shadow)
            const outline = findChild(combo, "kalventComboOutline")
            verify(Qt.colorEqual(outline.lineColor, data.screenshot ? "#000000" : "#355D93"))
            // Switching repaints the outline at once.
            combo.screenshotMode = !data.screenshot
            tryVerify(() => Probe.near(fieldPixel(combo, 10, 8),
                                       data.screenshot ? "#355D93" : "#000000", 40), 2000)
        }

        function test_disabled() {
            const combo = make({enabled: false})
            verify(Qt.colorEqual(field(combo).color, "#6F819D"))
            verify(Qt.colorEqual(combo.indicator.color, "#6F819D"))
            verify(!field(combo).enabled)
            verify(!combo.popup.background.layer.enabled)
        }

        function test_mirrored_layout() {
            const combo = make({})
            combo.LayoutMirroring.enabled = true
            verify(combo.mirrored)
            compare(combo.indicator.x, combo.padding)
            compare(field(combo).x, combo.indicator.width + combo.spacing)
            // The text and the caption keep their start inside the field: at its right.
            compare(field(combo).rightPadding, 16)
            // A left-to-right entry, which starts at the left, keeps off the edge
            // too: no glyph in the field's first 16 pixels, some after them.
            const fill = findChild(combo, "kalventComboFill").color
            const image = grabImage(root)
            const inked = (from, to) => {
                for (let x = from; x < to; ++x)
                    for (let y = 16; y < 36; ++y)
                        if (!Probe.near(Probe.pixelAt(image, root, field(combo), x, y), fill, 40))
                            return true
                return false
            }
            verify(!inked(3, 16))
            verify(inked(16, 60))
            const caption = findChild(combo, "kalventComboCaption")
            compare(caption.x + caption.implicitWidth, field(combo).width - 18)
            // The outline draws its edge at the left and leaves its gap at the
            // caption (hidden from the grab, as in test_outline_gap).
            caption.opacity = 0
            tryVerify(() => edgeDrawn(combo, 24), 2000)
            verify(!edgeDrawn(combo, field(combo).width - 18 - caption.implicitWidth / 2))
            caption.opacity = 1
            combo.popup.open()
            tryVerify(() => combo.popup.opened)
            compare(combo.popup.x, 0)
            compare(combo.popup.width, field(combo).width)
            combo.popup.close()
            tryVerify(() => !combo.popup.visible)
        }

        function test_without_indicator() {
            const combo = make({})
            combo.indicator.visible = false
            compare(combo.leftPadding, combo.padding)
            compare(combo.rightPadding, combo.padding)
        }

        function test_editable_field() {
            const combo = make({editable: true})
            const f = field(combo)
            verify(f.autoScroll)
            verify(!f.readOnly)
            combo.popup.open()
            tryVerify(() => combo.down)
            verify(f.readOnly)
            combo.popup.close()
            tryVerify(() => !combo.popup.visible)
        }

        function test_writing_text() {
            const combo = make({})
            combo.text = "typed"
            compare(field(combo).text, "typed")
            combo.currentIndex = 2
            compare(field(combo).text, "typed")
        }
    }
}
