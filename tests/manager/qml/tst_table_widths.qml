import QtQuick
import QtTest
import "qrc:/TableWidths.js" as TableWidths

// The widths at which the case manager's tables show their columns: the last
// column takes the rest, and a column its texts do not fit is widened from it,
// a column of marks down to the last column's least width, any other only from
// what the last column has beyond its own need.
TestCase {
    name: "TableWidths"

    function test_shownWidths_data() {
        return [
            {tag: "texts fit: the last takes the rest", stored: [100, 100], needed: [60, 90, 40], marked: [],
             width: 500, shown: [100, 100, 300]},
            {tag: "a cut column widened from the last's spare", stored: [100, 100], needed: [150, 0, 100],
             marked: [], width: 500, shown: [150, 100, 250]},
            {tag: "the spare only, never the last's own need", stored: [100, 100], needed: [300, 0, 250],
             marked: [], width: 500, shown: [150, 100, 250]},
            {tag: "the column short by least first", stored: [100, 100], needed: [200, 130, 0], marked: [],
             width: 330, shown: [150, 130, 50]},
            {tag: "every cut column whole where the spare holds", stored: [100, 100], needed: [200, 130, 0],
             marked: [], width: 400, shown: [200, 130, 70]},
            {tag: "a column of marks down to the last's least width", stored: [100, 100], needed: [0, 180, 400],
             marked: [false, true], width: 400, shown: [100, 180, 120]},
            {tag: "marks before the other cut columns", stored: [100, 100], needed: [140, 200, 0],
             marked: [false, true], width: 350, shown: [100, 200, 50]},
            {tag: "no room at all", stored: [100, 100], needed: [300, 300, 300], marked: [true, true],
             width: 250, shown: [100, 100, 50]},
            {tag: "a table narrower than its columns", stored: [100, 100], needed: [0, 0, 0], marked: [],
             width: 150, shown: [100, 100, 50]},
            {tag: "not measured yet", stored: [120, 80], needed: [], marked: [], width: 400,
             shown: [120, 80, 200]}
        ]
    }

    function test_shownWidths(data) {
        const stored = data.stored.slice()
        compare(TableWidths.shownWidths(data.stored, data.needed, data.marked, data.width, 50), data.shown)
        // The stored widths are the model's: never changed.
        compare(data.stored, stored)
    }
}
