import QtQuick
import QtTest
import "qrc:/TableWidths.js" as TableWidths

// The widths at which the case manager's tables show their columns: the last
// column takes the rest, no column is narrower than its title, and a column its
// texts do not fit is widened from the last, a column of marks down to the last
// column's least width, any other only from what the last column has beyond its
// own need.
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
             shown: [120, 80, 200]},
            // A title wider than its column: the column as wide as the title,
            // taken from the last; where the last has no room left the table
            // is wider than its view.
            {tag: "a title wider than its column", stored: [100, 100], needed: [130, 0, 0], marked: [],
             titles: [130, 60, 60], width: 500, shown: [130, 100, 270]},
            {tag: "titles beyond the table's width", stored: [100, 100], needed: [180, 0, 0], marked: [],
             titles: [180, 160, 70], width: 300, shown: [180, 160, 70]},
            {tag: "a title before the texts' share", stored: [100, 100], needed: [300, 0, 250],
             marked: [], titles: [140, 0, 0], width: 500, shown: [150, 100, 250]},
            {tag: "the last column's title", stored: [100, 100], needed: [0, 0, 0], marked: [],
             titles: [0, 0, 120], width: 250, shown: [100, 100, 120]},
            // Marks still take the last column down to its least width: its
            // title then makes the table wider than its view.
            {tag: "marks and the last column's title", stored: [100, 100], needed: [0, 190, 0],
             marked: [false, true], titles: [0, 0, 120], width: 300, shown: [100, 150, 120]},
            {tag: "texts short of the last column's title", stored: [100, 100], needed: [190, 0, 0],
             marked: [], titles: [0, 0, 120], width: 350, shown: [130, 100, 120]}
        ]
    }

    function test_shownWidths(data) {
        const stored = data.stored.slice()
        compare(TableWidths.shownWidths(data.stored, data.needed, data.marked, data.width, 50, data.titles), data.shown)
        // The stored widths are the model's: never changed.
        compare(data.stored, stored)
    }
}
