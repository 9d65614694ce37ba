import QtQuick
import QtTest
import "qrc:/" as BrowserUi

// The chain-of-custody table over the program's own model: newest first, the
// shortened hash with the full one as tool tip, the column width rule and its
// resizing through the header, the table mirrored right to left,
// the wheel, the title's band, and the screenshot colours.
Item {
    id: root
    width: 1240
    height: 400

    Component {
        id: boxComponent
        BrowserUi.ChainOfCustodyBox {
            width: 1210
            height: 300
        }
    }

    readonly property string hash: "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"

    TestCase {
        name: "ChainOfCustodyTable"
        when: windowShown

        function init() {
            kalvent.isScreenshot = false
            custody.rightToLeft(false)
            custody.arabicTitles(false)
            custody.reset()
        }

        function cleanup() {
            custody.rightToLeft(false)
            custody.arabicTitles(false)
        }

        // A box whose table is exactly 1,200 px wide.
        function makeBox(withModel) {
            const box = createTemporaryObject(boxComponent, root, {eventModel: withModel ? custody.model : null})
            verify(box)
            compare(box.table.width, 1200)
            return box
        }

        function cell(box, row, column) {
            return box.table.itemAtCell(Qt.point(column, row))
        }

        function cellText(box, row, column) {
            const item = cell(box, row, column)
            return item ? item.children[0].text : undefined
        }

        function test_emptyBeforeTheModelIsPublished() {
            const box = makeBox(false)
            compare(box.columnWidth(0), 0)
            compare(box.columnWidth(5), 0)
            compare(box.table.rows, 0)
        }

        function test_newestFirstWithTheShortHash() {
            custody.add("older", "https://older.example.test/", "")
            custody.add("newer", "https://newer.example.test/", root.hash)
            const box = makeBox(true)
            tryVerify(function () {
                return cell(box, 1, 3) !== null
            })
            compare(cellText(box, 0, 3), "newer")
            compare(cellText(box, 1, 3), "older")
            compare(cellText(box, 0, 1), "\u20660123...cdef\u2069", "isolated left to right")
            compare(cell(box, 0, 1).tooltip, root.hash)
            compare(cellText(box, 1, 1), "")
            verify(!cell(box, 0, 0).tooltip)
            verify(!cell(box, 0, 3).tooltip)
            compare(cell(box, 0, 5).tooltip, "https://newer.example.test/")
            // Even and odd rows alternate, row 0 even.
            compare(cell(box, 0, 3).color, "#0b1b32")
            compare(cell(box, 1, 3).color, "#071426")
        }

        function test_columnWidthRule() {
            custody.add("entry", "", root.hash)
            const box = makeBox(true)
            tryVerify(function () {
                return cell(box, 0, 5) !== null
            })
            compare(box.table.columnWidth(0), 170)
            compare(box.table.columnWidth(3), 200, "automatic: the table's width over six columns")
            compare(box.table.columnWidth(4), 350)
            // The last column takes the rest, the automatic ones counted as
            // shown, short of the scroll bar's margin of 12 px.
            compare(box.table.columnWidth(5), 1200 - 170 - 70 - 70 - 200 - 350 - 12)
        }

        function test_headerHandlesResize() {
            custody.add("entry", "", root.hash)
            const box = makeBox(true)
            const header = findChild(box, "horizontalHeader")
            tryVerify(function () {
                return header.itemAtCell(Qt.point(4, 0)) !== null
            })
            const handle = function (column) {
                return findChild(header.itemAtCell(Qt.point(column, 0)), "columnResizeHandle")
            }
            // One move of 100 px to the left on the FileName handle.
            const fileName = handle(4)
            mousePress(fileName, 2, 10)
            mouseMove(fileName, -98, 10)
            mouseRelease(fileName, -98, 10)
            compare(custody.model.data(custody.model.index(0, 4), Qt.SizeHintRole), 250)
            compare(box.table.columnWidth(4), 250)
            // Not below 50 px.
            const type = handle(2)
            mousePress(type, 2, 10)
            mouseMove(type, -200, 10)
            mouseRelease(type, -200, 10)
            compare(box.table.columnWidth(2), 50)
            // The automatic column keeps its rule; the last column has no handle.
            const description = handle(3)
            mousePress(description, 2, 10)
            mouseMove(description, -80, 10)
            mouseRelease(description, -80, 10)
            compare(box.table.columnWidth(3), 200)
            verify(!handle(5).enabled)
            verify(handle(4).enabled)
        }

        function test_wheelScrollsTowardsTheNewest() {
            for (let i = 0; i < 40; ++i)
                custody.add("entry " + i, "", "")
            const box = makeBox(true)
            tryVerify(function () {
                return box.table.contentHeight > box.table.height
            })
            box.table.contentY = box.table.contentHeight - box.table.height
            const wheelArea = findChild(box, "eventTableWheel")
            const before = box.table.contentY
            mouseWheel(wheelArea, 100, 100, 0, 120)
            tryVerify(function () {
                return box.table.contentY < before - 20
            })
            box.table.cancelFlick()
            const top = box.table.contentY
            mouseWheel(wheelArea, 100, 100, 0, -120)
            tryVerify(function () {
                return box.table.contentY > top + 20
            })
        }

        // Where an item is drawn in the root's coordinates, whatever mirrors it:
        // its left and right edges and whether its content runs left to right.
        function drawn(item) {
            const start = item.mapToItem(root, 0, 0).x
            const end = item.mapToItem(root, item.width, 0).x
            return {left: Math.min(start, end), right: Math.max(start, end), leftToRight: start < end}
        }

        // Right to left the columns run from the right, their texts unmirrored
        // and standing 5 px from their cell's start; every title whole; values
        // isolated left to right; a cut row shows whole in a tool tip.
        function test_mirroredFromTheRight() {
            custody.arabicTitles(true)
            custody.rightToLeft(true)
            custody.reset()
            const longText = "Traffic store stopped writing at 2026-12-29 16:57:41 UTC " + "x".repeat(120)
            custody.add(longText, "http://127.0.0.1/", root.hash)
            const box = createTemporaryObject(boxComponent, root, {eventModel: custody.model})
            const header = findChild(box, "horizontalHeader")
            tryVerify(function () {
                return header.itemAtCell(Qt.point(5, 0)) !== null && cell(box, 0, 5) !== null
            })
            let previous = null
            for (let column = 0; column < 6; ++column) {
                const place = drawn(cell(box, 0, column))
                if (previous)
                    verify(place.right <= previous.left + 1, "column " + column + " left of the one before")
                previous = place
                const headerCell = header.itemAtCell(Qt.point(column, 0))
                const title = findChild(headerCell, "columnHeaderText")
                verify(!title.truncated, title.text)
                const text = drawn(title)
                verify(text.leftToRight, title.text)
                const contentRight = text.left + title.width
                compare(Math.round(drawn(headerCell).right - contentRight), 5, title.text)
                verify(drawn(findChild(cell(box, 0, column), "eventCellText")).leftToRight)
            }
            compare(drawn(cell(box, 0, 0)).right, drawn(box.table).right)
            compare(findChild(cell(box, 0, 5), "eventCellText").text, "\u2066http://127.0.0.1/\u2069")
            verify(findChild(cell(box, 0, 0), "eventCellText").text.startsWith("\u2066"))
            // The description: translated text, not isolated; cut, with its tool tip.
            const description = findChild(cell(box, 0, 3), "eventCellText")
            compare(description.text, longText)
            verify(description.truncated)
            const tip = findChild(cell(box, 0, 3), "eventCellToolTip")
            mouseMove(description, description.width / 2, description.height / 2)
            tryCompare(tip, "visible", true)
            compare(tip.text, longText)
            mouseMove(root, 600, 390)
            tryCompare(tip, "visible", false)
        }

        // A cell's own value in its tool tip (a file's path, a hash, an
        // address) is one run on one line, in either direction: a tip wrapped
        // at its usual width would part "…-Evidence-Report-" | "Redacted.json".
        function test_valueTipsOnOneLine_data() {
            return [{tag: "left to right", mirrored: false}, {tag: "right to left", mirrored: true}]
        }

        function test_valueTipsOnOneLine(data) {
            custody.rightToLeft(data.mirrored)
            custody.add("Evidence report saved (JSON)", "http://127.0.0.1:41873/a/long/address/of/the/page.html",
                        root.hash, "Evidences/E-20261231-010721841UTC-Evidence-Report-Redacted.json")
            const box = makeBox(true)
            tryVerify(function () {
                return cell(box, 0, 5) !== null
            })
            for (const column of [1, 4, 5]) {
                const valueCell = cell(box, 0, column)
                const tip = findChild(valueCell, "eventCellToolTip")
                const text = findChild(valueCell, "eventCellText")
                mouseMove(text, text.width / 2, text.height / 2)
                tryCompare(tip, "visible", true)
                verify(valueCell.tooltip.length > 30, valueCell.tooltip)
                compare(tip.text.replace(/[\u2060\u2066\u2069]/g, ""), valueCell.tooltip)
                compare(tip.contentItem.lineCount, 1, valueCell.tooltip)
                verify(tip.text.startsWith("\u2066"), "one left-to-right run")
                mouseMove(root, 600, 390)
                tryCompare(tip, "visible", false)
            }
        }

        // A path and an address that their column cuts keep their start and
        // their end, in either direction: a path cut at its end hides which
        // file of an evidence it names.
        function test_valuesCutInTheMiddle_data() {
            return [{tag: "left to right", mirrored: false}, {tag: "right to left", mirrored: true}]
        }

        function test_valuesCutInTheMiddle(data) {
            custody.rightToLeft(data.mirrored)
            const path = "Evidences/E-20270101-023402554UTC/E-20270101-023402554UTC-Evidence-Report-Redacted.json"
            const address = "http://127.0.0.1:41873/" + "a-long-address/".repeat(12) + "with-a-name-at-its-end.html"
            custody.add("Evidence report saved (JSON)", address, root.hash, path)
            const box = makeBox(true)
            box.setColumnWidth(1, 50)
            box.setColumnWidth(4, 220)
            tryVerify(function () {
                return cell(box, 0, 5) !== null && cell(box, 0, 4).width === 220
            })
            // The short hash stays whole at the narrowest width of its column.
            compare(findChild(cell(box, 0, 1), "eventCellText").text, "\u20660123...cdef\u2069")
            for (const column of [4, 5]) {
                const text = findChild(cell(box, 0, column), "eventCellText")
                const whole = cell(box, 0, column).tooltip
                verify(whole.endsWith(column === 4 ? "Redacted.json" : "end.html"), whole)
                const shown = text.text.replace(/[\u2066\u2069]/g, "")
                verify(shown.indexOf("\u2026") > 0, column + ": " + shown)
                verify(whole.startsWith(shown.substring(0, shown.indexOf("\u2026"))), column + ": " + shown)
                verify(whole.endsWith(shown.substring(shown.indexOf("\u2026") + 1)), column + ": " + shown)
                verify(shown.length > 6, column + ": " + shown)
                verify(text.contentWidth <= text.width, column + ": " + text.contentWidth + " > " + text.width)
                verify(!text.truncated, column + ": cut again at its end")
                verify(text.text.startsWith("\u2066"), "one left-to-right run")
            }
            // Its end is never under the scroll bar, in either direction.
            const bar = drawn(findChild(box, "custodyScrollBar"))
            const last = drawn(cell(box, 0, 5))
            verify(last.right <= bar.left + 1 || last.left >= bar.right - 1,
                   "the last column " + last.left + ".." + last.right + " under the bar " + bar.left + ".." + bar.right)
        }

        // A cell's tool tip stands centred under the cell as the table draws
        // it, mirrored or not, pushed only as far as the window and the part
        // of it that the screen shows ask: right to left a tip runs neither
        // off the screen nor away from its cell.
        function test_tipsStandUnderTheirCells_data() {
            return [{tag: "left to right", mirrored: false}, {tag: "right to left", mirrored: true}]
        }

        function test_tipsStandUnderTheirCells(data) {
            custody.rightToLeft(data.mirrored)
            custody.add("Evidence report saved (JSON), a description rather longer than its column",
                        "http://127.0.0.1:41873/a/long/address/of/the/page.html", root.hash,
                        "Evidences/E-20261231-010721841UTC-Evidence-Report-Redacted.json")
            const box = makeBox(true)
            tryVerify(function () {
                return cell(box, 0, 5) !== null
            })
            // A time cut by its narrowed column: a tip at the table's start.
            box.setColumnWidth(0, 60)
            const window = root.Window.window
            const low = Math.max(0, root.Screen.virtualX - window.x) + 6
            const high = Math.min(window.width, root.Screen.virtualX + root.Screen.width - window.x) - 6
            for (const column of [0, 1, 3, 4, 5]) {
                const valueCell = cell(box, 0, column)
                const tip = findChild(valueCell, "eventCellToolTip")
                const text = findChild(valueCell, "eventCellText")
                tryVerify(function () {
                    return text.truncated || valueCell.tooltip
                }, 3000, "column " + column)
                mouseMove(text, text.width / 2, text.height / 2)
                tryCompare(tip, "opened", true)
                const plate = tip.background
                waitForItemPolished(plate.parent)
                const shown = valueCell.mapToItem(null, Qt.rect(0, 0, valueCell.width, valueCell.height))
                const expected = Math.max(low, Math.min(shown.x + (shown.width - plate.width) / 2,
                                                        high - plate.width))
                const left = plate.mapToItem(null, 0, 0).x
                verify(Math.abs(left - expected) <= 1, "column " + column + ": the tip at " + left + ", "
                       + expected + " asked, the cell at " + shown.x + ".." + (shown.x + shown.width))
                verify(left >= low - 0.5 && left + plate.width <= high + 0.5, "column " + column)
                mouseMove(root, 600, 390)
                tryCompare(tip, "visible", false)
            }
        }

        // The title's band holds its text whole in every language, its border
        // lines clear of the letters, centred on the box's top edge and above
        // the column titles.
        function test_titleFitsItsBand_data() {
            return [
                        {tag: "English", title: "Chain of Custody"},
                        {tag: "German", title: "Beweismittelkette"},
                        {tag: "Arabic", title: "سلسلة الحيازة"},
                        {tag: "long", title: "Chaîne de conservation des éléments de preuve"}
                    ]
        }

        function test_titleFitsItsBand(data) {
            const box = makeBox(false)
            const band = findChild(box, "custodyTitleBand")
            const title = findChild(box, "custodyTitleText")
            title.text = data.title
            const inner = band.border.width
            verify(title.y >= inner && title.y + title.height <= band.height - inner,
                   "text " + title.y + ".." + (title.y + title.height) + " in a band of " + band.height)
            verify(title.x >= inner && title.x + title.contentWidth <= band.width - inner,
                   "text " + title.contentWidth + " wide in a band of " + band.width)
            compare(band.x, Math.round((box.width - band.width) / 2))
            verify(Math.abs(band.y + band.height / 2 - box.background.y) <= 1)
            const header = findChild(box, "horizontalHeader")
            verify(band.mapToItem(box, 0, band.height).y <= header.mapToItem(box, 0, 0).y)
        }

        function test_screenshotModeIsBlackOnWhite() {
            custody.add("entry", "", root.hash)
            const box = makeBox(true)
            tryVerify(function () {
                return cell(box, 0, 3) !== null
            })
            kalvent.isScreenshot = true
            compare(cell(box, 0, 3).color, "#ffffff")
            compare(cell(box, 0, 3).children[0].color, "#000000")
            compare(box.background.color, "#ffffff")
            compare(box.background.border.color, "#000000")
            kalvent.isScreenshot = false
        }
    }
}
