.pragma library

// The widths at which a table shows its columns. The model stores a width for
// each column but the last, which takes the rest of the table. A column is
// never shown narrower than its title: a title is read whole, the table
// scrolling sideways where the columns take more than its width. A column whose
// texts need more than its width is widened from the last column: a column of
// marks (a verdict and the state it ends) down to the last column's least
// width, any other from what the last column has beyond its own texts' and
// title's need, so that a wider table widens its cut columns before the last.
// Among columns of one kind the one short by least is served first.
//
// stored: the stored widths of the columns before the last; needed: the width
// each column's texts need, the last's included; marked: whether a column's
// rows carry marks; width: the table's; minimum: the last column's least
// width; titles: the width each column's title needs, the last's included.
function shownWidths(stored, needed, marked, width, minimum, titles) {
    const title = column => Math.max(0, Number(titles ? titles[column] : 0) || 0)
    const widths = stored.map((value, column) => Math.max(0, Number(value) || 0, title(column)))
    const lastColumn = widths.length
    const need = column => Math.max(0, Number(needed[column]) || 0)
    let last = width - widths.reduce((sum, value) => sum + value, 0)
    const lastNeed = Math.max(minimum, title(lastColumn), need(lastColumn))
    const shortBy = column => Math.max(0, need(column) - widths[column])
    const widen = function (columns, floor) {
        columns.sort((a, b) => shortBy(a) - shortBy(b) || a - b)
        for (const column of columns) {
            const taken = Math.min(shortBy(column), Math.max(0, last - floor))
            widths[column] += taken
            last -= taken
        }
    }
    const cut = widths.map((value, column) => column).filter(column => shortBy(column) > 0)
    widen(cut.filter(column => marked[column] === true), minimum)
    widen(cut.filter(column => marked[column] !== true), lastNeed)
    widths.push(Math.max(minimum, title(lastColumn), last))
    return widths
}
