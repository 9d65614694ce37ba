import QtQuick
import QtTest
import "qrc:/" as BrowserUi

// The browser's table over a small mail list: column widths of both styles,
// sorting from the header, keys, and the check-box cells that write to the mail
// controller's list.
Item {
    width: 1000
    height: 400

    BrowserUi.Table {
        id: table
        width: 824
        height: 300
        model: mailTable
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
