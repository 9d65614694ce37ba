import QtQuick
import QtTest
import "qrc:/" as BrowserUi

// The browser's table over a small mail list: column widths of both styles,
// sorting from the header, keys, the check-box cells that write to the mail
// controller's list, and the columns, texts, scroll bar and tool tips in
// either direction.
Item {
    id: root
    width: 1000
    height: 400

    BrowserUi.Table {
        id: table
        width: 824
        height: 300
        model: mailTable
    }

    // A table in a window of either direction, too low for its rows, shown
    // only by the test of the directions. It lives as long as the other: a
    // header view destroyed over a model that lives on is still told of the
    // model's changes.
    Item {
        id: directedHolder
        property bool shown: false
        property bool mirrored: false
        x: 20
        y: 20
        width: 700
        height: 110
        visible: shown
        LayoutMirroring.enabled: mirrored
        LayoutMirroring.childrenInherit: true

        BrowserUi.Table {
            id: directed
            anchors.fill: parent
            model: directedHolder.shown ? mailTable : null
        }
    }

    SignalSpy {
        id: selections
        target: table
        signalName: "selectionChanged"
    }

    SignalSpy {
        id: sorts
        target: table
        signalName: "sort"
    }

TestCase {
    name: "Table"
    when: windowShown

    function setWidths(widths) {
        for (let column = 0; column < widths.length; ++column)
            mailTable.setColumnWidth(column, widths[column])
    }

    function grid() {
        return findChild(table, "tableGrid")
    }

    function cleanup() {
        directedHolder.shown = false
        directedHolder.width = 700
        directedHolder.height = 110
        // The plain style's rows again, as the next test expects them.
        table.reviewStyle = false
        grid().forceLayout()
    }

    function init() {
        table.reviewStyle = false
        table.selectedRow = -1
        table.sortIndex = 0
        selections.clear()
        sorts.clear()
    }

    function test_plainWidths() {
        setWidths([100, 150, 150, 150, 150, -1])
        table.width = 824
        compare(grid().width, 800)
        compare(grid().widthFor(5), 100)
        compare(mailTable.headerData(5, Qt.Horizontal, Qt.SizeHintRole), 100)
        table.width = 674
        compare(grid().widthFor(5), 50)
        compare(mailTable.headerData(5, Qt.Horizontal, Qt.SizeHintRole), -50)
        table.width = 824
        setWidths([100, 150, -1, 150, 150, -1])
        fuzzyCompare(grid().widthFor(2), 800 / 6, 0.0001)
        compare(mailTable.headerData(2, Qt.Horizontal, Qt.SizeHintRole), 133)
    }

    function test_reviewWidths() {
        table.reviewStyle = true
        setWidths([150, 100, 100, 150, 100, -1])
        table.width = 924
        compare(grid().widthFor(5), 300)
        table.width = 524
        compare(grid().widthFor(5), Math.max(50, 500 / 6))
        // A stored width below the minimum counts as automatic.
        setWidths([20, 100, 100, 150, 100, -1])
        compare(grid().widthFor(0), Math.max(50, 500 / 6))
        table.width = 824
    }

    function test_headerSort() {
        const order = []
        table.selectionChanged.connect(row => order.push("selection " + row + " sortIndex " + table.sortIndex))
        table.sort.connect(col => order.push("sort " + col + " sortIndex " + table.sortIndex))
        table.selectedRow = 2
        table.sortBy(3)
        compare(order, ["selection -1 sortIndex 0", "sort 3 sortIndex 0"])
        compare(table.sortIndex, 3)
        compare(table.selectedRow, -1)
    }

    function test_keys() {
        table.select(3)
        keyClick(Qt.Key_Down)
        compare(table.selectedRow, 3)
        table.select(0)
        keyClick(Qt.Key_Up)
        compare(table.selectedRow, 0)
        keyClick(Qt.Key_Down)
        compare(table.selectedRow, 1)
        table.resetSelection()
        selections.clear()
        keyClick(Qt.Key_Down)
        compare(table.selectedRow, -1)
        compare(selections.count, 0)
    }

    // Where an item is drawn in the root's coordinates, whatever mirrors it:
    // its left and right edges and whether its content runs left to right.
    function drawn(item) {
        const start = item.mapToItem(root, 0, 0).x
        const end = item.mapToItem(root, item.width, 0).x
        return {left: Math.min(start, end), right: Math.max(start, end), leftToRight: start < end}
    }

    // Where a text's first line is drawn, in the root's coordinates.
    function drawnSpan(text) {
        const left = text.effectiveHorizontalAlignment === Text.AlignRight ? text.width - text.contentWidth : 0
        const start = text.mapToItem(root, left, 0).x
        return {left: start, right: start + Math.min(text.contentWidth, text.width)}
    }

    function namedBelow(item, name) {
        const found = []
        const pending = [item]
        while (pending.length > 0) {
            const next = pending.shift()
            if (next.objectName === name)
                found.push(next)
            for (let i = 0; i < next.children.length; ++i)
                pending.push(next.children[i])
        }
        return found
    }

    // The columns run from the window's start, the right when mirrored, the
    // header's cells over their columns; each text reads left to right from
    // its column's start; the vertical scroll bar stands at the end, clear of
    // the rows; a moment shown shorter has its whole in a tool tip under its
    // cell as the table draws it.
    function test_columnsFollowTheDirection_data() {
        return [{tag: "plain, left to right", review: false, mirrored: false},
                {tag: "plain, right to left", review: false, mirrored: true},
                {tag: "review, left to right", review: true, mirrored: false},
                {tag: "review, right to left", review: true, mirrored: true}]
    }

    function test_columnsFollowTheDirection(data) {
        setWidths([100, 150, 100, 100, 100, -1])
        directedHolder.mirrored = data.mirrored
        directed.reviewStyle = data.review
        directedHolder.shown = true
        const body = findChild(directed, "tableGrid")
        const header = findChild(directed, "tableHeader")
        tryVerify(() => body.itemAtCell(Qt.point(5, 0)) !== null && header.itemAtCell(Qt.point(5, 0)) !== null)
        waitForRendering(directed)
        const frame = drawn(directed)
        let previous = null
        let cellsLeft = frame.right
        let cellsRight = frame.left
        for (let column = 0; column < 6; ++column) {
            const cell = body.itemAtCell(Qt.point(column, 0))
            const place = drawn(cell)
            cellsLeft = Math.min(cellsLeft, place.left)
            cellsRight = Math.max(cellsRight, place.right)
            if (previous)
                verify(data.mirrored ? place.right <= previous.left + 1 : place.left >= previous.right - 1,
                       "column " + column + " after the one before")
            previous = place
            const headerPlace = drawn(header.itemAtCell(Qt.point(column, 0)))
            verify(Math.abs(headerPlace.left - place.left) <= 1 && Math.abs(headerPlace.right - place.right) <= 1,
                   "column " + column + "'s title over its cells")
            for (const title of namedBelow(header.itemAtCell(Qt.point(column, 0)), "tableHeaderText"))
                verify(drawn(title).leftToRight, title.text)
            if (column === 0)
                continue
            const label = findChild(cell, "tableCellText")
            verify(drawn(label).leftToRight, label.text)
            const span = drawnSpan(label)
            if (data.mirrored)
                fuzzyCompare(span.right, place.right, 1)
            else
                fuzzyCompare(span.left, place.left, 1)
        }
        compare(Math.round(data.mirrored ? frame.right - drawn(body.itemAtCell(Qt.point(0, 0))).right
                                         : drawn(body.itemAtCell(Qt.point(0, 0))).left - frame.left), 10)
        const bar = findChild(directed, "tableVerticalBar")
        verify(bar.visible)
        const barPlace = drawn(bar)
        verify(data.mirrored ? barPlace.right <= cellsLeft : barPlace.left >= cellsRight,
               "the bar " + barPlace.left + ".." + barPlace.right + ", the rows " + cellsLeft + ".." + cellsRight)
        verify(data.mirrored ? barPlace.left - frame.left < 4 : frame.right - barPlace.right < 4)

        const momentCell = body.itemAtCell(Qt.point(1, 0))
        const moment = findChild(momentCell, "tableCellText")
        compare(moment.text, "\u206818 Dec 2026 10:00:00 UTC\u2069")
        const tip = findChild(momentCell, "tableCellToolTip")
        mouseMove(moment, moment.width / 2, moment.height / 2)
        tryCompare(tip, "opened", true)
        compare(tip.text, "18 December 2026 - 10:00:00.123 UTC")
        const plate = tip.background
        waitForItemPolished(plate.parent)
        // Centred under the cell, pushed only as far as the window and the
        // part of it that the screen shows ask.
        const window = root.Window.window
        const low = Math.max(0, root.Screen.virtualX - window.x) + 6
        const high = Math.min(window.width, root.Screen.virtualX + root.Screen.width - window.x) - 6
        const shown = drawn(momentCell)
        const expected = Math.max(low, Math.min((shown.left + shown.right - plate.width) / 2, high - plate.width))
        const tipLeft = plate.mapToItem(root, 0, 0).x
        verify(Math.abs(tipLeft - expected) <= 1,
               "the tip at " + tipLeft + ", " + expected + " asked, the cell at " + shown.left + ".." + shown.right)
        verify(plate.mapToItem(root, 0, 0).y >= momentCell.mapToItem(root, 0, momentCell.height).y - 1)
        mouseMove(root, 990, 390)
        tryCompare(tip, "visible", false)
    }

    // A column of either style follows its edge as the pointer drags it,
    // wider and narrower, never below 50 (the mail window's Sender column
    // could not be widened); in a mirrored table the edge is dragged towards
    // the left to widen it.
    function test_columnFollowsItsDraggedEdge_data() {
        return [{tag: "plain", review: false, mirrored: false},
                {tag: "review", review: true, mirrored: false},
                {tag: "plain, right to left", review: false, mirrored: true}]
    }

    function test_columnFollowsItsDraggedEdge(data) {
        setWidths([100, 150, 150, 100, 100, -1])
        const target = data.mirrored ? directed : table
        if (data.mirrored) {
            directedHolder.mirrored = true
            directedHolder.shown = true
            directedHolder.width = 824
            directedHolder.height = 300
        }
        target.reviewStyle = data.review
        const body = findChild(target, "tableGrid")
        body.forceLayout()
        const header = findChild(target, "tableHeader")
        tryVerify(() => header.itemAtCell(Qt.point(2, 0)) !== null)
        waitForRendering(target)
        const cell = header.itemAtCell(Qt.point(2, 0))
        compare(cell.width, 150)
        const sign = data.mirrored ? -1 : 1
        const drag = function (distance) {
            // The edge as the table draws it: the right one, the left when mirrored.
            const edge = cell.mapToItem(root, cell.width - 7, cell.height / 2)
            mousePress(root, edge.x, edge.y)
            const step = distance > 0 ? 2 : -2
            for (let moved = step; Math.abs(moved) <= Math.abs(distance); moved += step)
                mouseMove(root, edge.x + sign * moved, edge.y)
            mouseRelease(root, edge.x + sign * distance, edge.y)
        }
        drag(60)
        compare(mailTable.headerData(2, Qt.Horizontal, Qt.SizeHintRole), 210)
        tryCompare(cell, "width", 210)
        drag(-200)
        compare(mailTable.headerData(2, Qt.Horizontal, Qt.SizeHintRole), 50)
        // The plain style does not scroll sideways: the last column keeps its
        // least width in view.
        if (!data.review) {
            drag(1000)
            compare(mailTable.headerData(2, Qt.Horizontal, Qt.SizeHintRole), body.width - 100 - 150 - 100 - 100 - 50)
            compare(body.widthFor(5), 50)
        }
    }


    // A text cut at its column's end shows whole in its tool tip (a long
    // sender or subject in the mail window); one that fits shows none.
    function test_cutTextHasItsToolTip() {
        setWidths([100, 150, 150, 150, 150, -1])
        waitForRendering(table)
        const body = grid()
        tryVerify(() => body.itemAtCell(Qt.point(2, 0)) !== null)
        const cut = body.itemAtCell(Qt.point(2, 0))
        const label = findChild(cut, "tableCellText")
        verify(label.truncated)
        const tip = findChild(cut, "tableCellToolTip")
        mouseMove(label, label.width / 2, label.height / 2)
        tryCompare(tip, "opened", true)
        compare(tip.text, "Hans-Joachim Müller-Lüdenscheidt <hans-joachim.mueller@example.org>")
        const whole = body.itemAtCell(Qt.point(2, 1))
        const wholeLabel = findChild(whole, "tableCellText")
        verify(!wholeLabel.truncated)
        mouseMove(wholeLabel, wholeLabel.width / 2, wholeLabel.height / 2)
        tryCompare(tip, "visible", false)
        wait(50)
        verify(!findChild(whole, "tableCellToolTip").visible)
        mouseMove(root, 990, 390)
    }

    // A click on a mark writes the opposite of what it shows to the mail list
    // and selects the row; a click on a text cell only selects.
    function test_markCell() {
        setWidths([100, 150, 150, 150, 150, -1])
        waitForRendering(table)
        compare(mailTable.data(mailTable.index(1, 0), Qt.DisplayRole), "1")
        mouseClick(table, 10 + 50, 32 + 1 * 24 + 12)
        tryCompare(table, "selectedRow", 1)
        compare(mailTable.data(mailTable.index(1, 0), Qt.DisplayRole), "0")
        mouseClick(table, 10 + 50, 32 + 1 * 24 + 12)
        compare(mailTable.data(mailTable.index(1, 0), Qt.DisplayRole), "1")
        mouseClick(table, 10 + 100 + 60, 32 + 2 * 24 + 12)
        compare(table.selectedRow, 2)
        compare(mailTable.data(mailTable.index(2, 0), Qt.DisplayRole), "0")
    }
}
}
