import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/" as BrowserUi
import "../../support/probe.js" as Probe

// The date picker created from its resource path as the views create it: the
// normalised date and years, its size, closing and both palettes. Choosing days
// with the real pointer and keys is in tst_browser_controls_input.
Item {
    id: root
    width: 1000
    height: 500

    Item {
        id: host
        width: 1000
        height: 500
    }

    TestCase {
        name: "DateTimePick"
        when: windowShown

        property var chosen: []

        function openPicker(parentItem, properties) {
            const component = Qt.createComponent("qrc:/DateTimePick.qml")
            compare(component.status, Component.Ready, component.errorString())
            const picker = component.createObject(parentItem, properties)
            verify(picker)
            chosen = []
            picker.ok.connect(date => chosen.push(date))
            picker.open()
            tryVerify(() => picker.opened)
            return picker
        }

        // The picker names none of its parts: found by what they are.
        function descendants(item) {
            const found = []
            const pending = [item]
            while (pending.length > 0) {
                const next = pending.shift()
                found.push(next)
                for (let i = 0; i < next.children.length; ++i)
                    pending.push(next.children[i])
            }
            return found
        }

        function boxes(picker) {
            const all = descendants(picker.contentItem)
            return {month: all.find(item => item.count === 12 && item.textRole === ""),
                year: all.find(item => item.textRole === "yearVal"),
                grid: all.find(item => item.month !== undefined && item.year !== undefined
                                       && item.source !== undefined)}
        }

        // The day cells of the grid, in their order.
        function cells(picker) {
            const found = []
            const pending = [boxes(picker).grid]
            while (pending.length > 0) {
                const item = pending.shift()
                if (item.inMonth !== undefined)
                    found.push(item)
                else
                    for (let i = 0; i < item.children.length; ++i)
                        pending.push(item.children[i])
            }
            return found
        }

        function years(picker) {
            const b = boxes(picker)
            const list = []
            for (let i = 0; i < b.year.count; ++i)
                list.push(Number(b.year.textAt(i)))
            return list
        }

        function test_normalised_start_data() {
            const now = new Date()
            return [
                {tag: "defaults", date: new Date(2015, 2, 15, 10, 30), min: undefined, max: undefined,
                    expected: new Date(2015, 2, 15, 10, 30), first: 1970, last: 2015, month: "Mar"},
                {tag: "29 February into a range ending 2023", date: new Date(2024, 1, 29, 9, 0), min: 1996,
                    max: 2023, expected: new Date(2023, 1, 28, 9, 0), first: 1996, last: 2023, month: "Feb"},
                {tag: "before the range", date: new Date(1980, 5, 10), min: 1996, max: 2026,
                    expected: new Date(1996, 5, 10), first: 1996, last: 2026, month: "Jun"},
                {tag: "maximum below minimum", date: new Date(2001, 8, 3), min: 1996, max: 1990,
                    expected: new Date(1996, 8, 3), first: 1996, last: 1996, month: "Sept"},
                {tag: "an invalid date", date: new Date(NaN), min: undefined, max: undefined, expected: now,
                    first: 1970, last: now.getFullYear(), month: undefined},
                {tag: "null", date: null, min: undefined, max: undefined, expected: now, first: 1970,
                    last: now.getFullYear(), month: undefined},
                {tag: "a text", date: "2020-01-01", min: undefined, max: undefined, expected: now, first: 1970,
                    last: now.getFullYear(), month: undefined}
            ]
        }

        function test_normalised_start(data) {
            const properties = {currentDate: data.date}
            if (data.min !== undefined)
                properties.minimumYear = data.min
            if (data.max !== undefined)
                properties.maximumYear = data.max
            const picker = openPicker(host, properties)
            const d = picker.currentDate
            if (data.month === undefined) {
                // Replaced by the moment of creation.
                verify(Math.abs(d.getTime() - data.expected.getTime()) < 60000, String(d))
            } else {
                compare(d.getTime(), data.expected.getTime())
            }
            const list = years(picker)
            compare(list[0], data.first)
            compare(list[list.length - 1], data.last)
            compare(list.length, data.last - data.first + 1)
            const b = boxes(picker)
            compare(Number(b.year.currentText), d.getFullYear())
            compare(b.month.currentIndex, d.getMonth())
            if (data.month !== undefined)
                compare(b.month.currentText, data.month)
            compare(b.grid.month, d.getMonth())
            compare(b.grid.year, d.getFullYear())
            picker.destroy()
        }

        function test_month_names() {
            const picker = openPicker(host, {currentDate: new Date(2020, 0, 1)})
            const month = boxes(picker).month
            const names = []
            for (let i = 0; i < month.count; ++i)
                names.push(month.textAt(i))
            compare(names, ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sept", "Oct", "Nov", "Dec"])
            picker.destroy()
        }

        // The narrow parent lies inside the window: Qt keeps pop-ups inside it.
        function test_size_data() {
            return [
                {tag: "1000 wide", width: 1000, expected: 560, x: 220},
                {tag: "500 wide", width: 500, expected: 420, x: 40},
                {tag: "300 wide", width: 300, expected: 320, x: -10}
            ]
        }

        function test_size(data) {
            host.width = data.width
            host.x = data.width < 1000 ? 100 : 0
            const picker = openPicker(host, {currentDate: new Date(2020, 0, 1)})
            compare(picker.width, data.expected)
            compare(picker.height, 360)
            compare(picker.x, data.x)
            compare(picker.y, 70)
            compare(picker.padding, 14)
            verify(picker.modal)
            picker.destroy()
            host.width = 1000
            host.x = 0
        }

        function test_escape_closes_without_ok() {
            const picker = openPicker(host, {currentDate: new Date(2020, 0, 1)})
            keyClick(Qt.Key_Escape)
            tryVerify(() => !picker.visible)
            compare(chosen.length, 0)
            picker.destroy()
        }

        function test_outside_press_closes_without_ok() {
            const picker = openPicker(host, {currentDate: new Date(2020, 0, 1)})
            mouseClick(host, 5, 5)
            tryVerify(() => !picker.visible)
            compare(chosen.length, 0)
            picker.destroy()
        }

        function test_later_date_moves_only_the_highlight() {
            const picker = openPicker(host, {currentDate: new Date(2015, 2, 15), minimumYear: 2010})
            picker.currentDate = new Date(2015, 2, 20)
            picker.minimumYear = 2000
            const b = boxes(picker)
            compare(years(picker)[0], 2010)
            compare(b.month.currentIndex, 2)
            verify(picker.sameDay(picker.currentDate, new Date(2015, 2, 20, 23, 59)))
            verify(!picker.sameDay(picker.currentDate, new Date(2015, 2, 21)))
            verify(!picker.sameDay(null, new Date()))
            picker.destroy()
        }

        // WCAG's contrast ratio of two colours, 1 (alike) to 21.
        function contrast(a, b) {
            const luminance = function (color) {
                const linear = c => c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4)
                return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b)
            }
            const la = luminance(a)
            const lb = luminance(b)
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
        }

        // Each entry of the month and the year list is drawn in a colour that
        // stands out from its row and from the list's frame, in both palettes:
        // the style's list drew white text on white, only the value in the box
        // was readable.
        function test_lists_readable_data() {
            return [
                {tag: "months", box: "month", screenshotMode: false},
                {tag: "years", box: "year", screenshotMode: false},
                {tag: "months in a capture", box: "month", screenshotMode: true},
                {tag: "years in a capture", box: "year", screenshotMode: true}
            ]
        }

        function test_lists_readable(data) {
            const picker = openPicker(host, {currentDate: new Date(2020, 5, 10), minimumYear: 2015,
                                             screenshotMode: data.screenshotMode})
            const box = boxes(picker)[data.box]
            box.popup.open()
            tryVerify(() => box.popup.opened && box.popup.opacity === 1 && box.popup.scale === 1)
            const list = box.popup.contentItem
            const frame = box.popup.background
            tryVerify(() => list.itemAtIndex(box.currentIndex) !== null)
            const image = grabImage(root)
            for (const index of [box.currentIndex, box.currentIndex === 0 ? 1 : 0]) {
                const entry = list.itemAtIndex(index)
                if (!entry || !entry.visible)
                    continue
                const label = entry.contentItem
                const row = entry.background.color
                verify(contrast(label.color, row) >= 4.5, label.text + " " + label.color + " on " + row)
                verify(contrast(label.color, frame.color) >= 4.5, label.text + " " + label.color + " on " + frame.color)
                // As drawn: the row's colour beside the text, and the text's colour
                // in its letters.
                const top = entry.mapToItem(root, 0, 0)
                if (top.y < 0 || top.y + entry.height > root.height)
                    continue
                verify(Probe.near(Probe.pixelAt(image, root, entry, entry.width - 4, entry.height / 2), row, 8),
                       Probe.describe(Probe.pixelAt(image, root, entry, entry.width - 4, entry.height / 2)))
                let inked = false
                for (let x = label.leftPadding; x < label.leftPadding + label.contentWidth && !inked; ++x) {
                    for (let y = 0; y < entry.height && !inked; ++y)
                        inked = Probe.near(Probe.pixelAt(image, root, entry, x, y), label.color, 48)
                }
                verify(inked, label.text + " is not drawn in " + label.color)
            }
            box.popup.close()
            picker.destroy()
        }

        function test_palettes() {
            const picker = openPicker(host, {currentDate: new Date(2020, 5, 10)})
            verify(Qt.colorEqual(picker.background.color, "#071426"))
            verify(Qt.colorEqual(picker.background.border.color, "#315783"))
            compare(picker.background.radius, 8)
            // The dimming layer: the overlay's child that has a colour (beside the
            // pop-up's own item).
            const layers = picker.parent.Overlay.overlay.children
            let modal = null
            for (let i = 0; i < layers.length; ++i) {
                if (layers[i].color !== undefined)
                    modal = layers[i]
            }
            verify(modal)
            verify(Qt.colorEqual(modal.color, "#9906111F"))
            const selected = cells(picker).filter(cell => cell.selected)
            compare(selected.length, 1)
            verify(Qt.colorEqual(selected[0].color, "#F9C712"))
            compare(cells(picker).filter(cell => !cell.inMonth)[0].opacity, 0.4)
            picker.screenshotMode = true
            verify(Qt.colorEqual(selected[0].color, "#D8D8D8"))
            verify(Qt.colorEqual(picker.background.color, "#FFFFFF"))
            verify(Qt.colorEqual(picker.background.border.color, "#000000"))
            compare(modal.color.a, 0)
            picker.destroy()
        }
    }
}
