import QtQuick
import QtTest
import QtWebEngine
import "qrc:/ReviewWindowLogic.js" as Logic

// The review's chain-of-custody page, as the logger writes it, shown in the
// window's language: the event types and descriptions that the window's texts
// have their own words for are replaced in the page, each in the direction of
// its text and aligned with its column's title; the rest stand as written, and
// the file keeps its English. Right to left the page reads from the right.
Item {
    id: root
    width: 1000
    height: 400

    WebEngineView {
        id: view
        anchors.fill: parent
    }

    Component {
        id: viewComponent
        WebEngineView {
            anchors.fill: parent
        }
    }

    // The window's texts in small: a German description, prefixed types.
    readonly property var texts: ({
                                      "custodyEventType": type => "Typ " + type,
                                      "recordText": text => text === "Page load succeeded"
                                                            ? "Seite erfolgreich geladen"
                                                            : text === "Started At: 2027-01-03 16:30:03.837 UTC"
                                                              ? "Gestartet am: \u20662027-01-03\u00a016:30:03.837\u00a0UTC"
                                                                + "\u2069"
                                                              : text === "Acquisition ID: A-20270103-164617044UTC"
                                                                ? "Sicherungs-ID: \u2068A-20270103-164617044UTC\u2069"
                                                                : text
                                  })

    TestCase {
        name: "CustodyPage"
        when: windowShown

        // The page's cells, read back from the page: [text, dir, alignment] of
        // each cell of each row, and the column titles.
        function cells() {
            let result = null
            view.runJavaScript("(function(){return {rows:Array.from(document.querySelectorAll('tbody tr'),"
                               + "function(tr){return Array.from(tr.cells,function(td){return [td.textContent,"
                               + "td.dir,td.style.textAlign];});}),titles:Array.from(document.querySelectorAll("
                               + "'thead th'),function(th){return th.textContent;})};})()", function (value) {
                                   result = value
                               })
            tryVerify(() => result !== null, 10000, "the page's cells")
            return result
        }

        // Where the cells of the first row stand and how they read:
        // [class, left, right, text-align, direction] of each, and the page's
        // direction.
        function firstRowLayout(page) {
            let result = null
            page.runJavaScript("(function(){return {dir:document.documentElement.dir,cells:Array.from("
                               + "document.querySelectorAll('tbody tr:first-child td'),function(td){"
                               + "const box=td.getBoundingClientRect();const style=getComputedStyle(td);"
                               + "return [td.classList[0],box.left,box.right,style.textAlign,style.direction];}),"
                               + "titles:Array.from(document.querySelectorAll('thead th'),function(th){"
                               + "return getComputedStyle(th).textAlign;})};})()", function (value) {
                                   result = value
                               })
            tryVerify(() => result !== null, 10000, "the page's layout")
            return result
        }

        // Right to left the page reads from the right as the live table does:
        // its first column (the time) at the right, each column left of the one
        // before, every title and cell aligned to its right, the times, names,
        // hashes and addresses left to right in their cells; left to right it
        // stays as written.
        function test_rightToLeftReadsFromTheRight() {
            const page = createTemporaryObject(viewComponent, root)
            page.url = custody.custodyPage([["Exception", "Page load succeeded"]])
            tryCompare(page, "loadProgress", 100, 20000)
            tryCompare(page, "loading", false, 20000)
            compare(firstRowLayout(page).dir, "")
            Logic.showCustodyPage(page, texts, true)
            tryVerify(() => firstRowLayout(page).dir === "rtl", 10000, "the page mirrored")
            const layout = firstRowLayout(page)
            compare(layout.cells.map(cell => cell[0]), ["col-timestamp", "col-type", "col-description", "col-filename",
                                                        "col-hash", "col-url"])
            for (let i = 1; i < layout.cells.length; ++i)
                verify(layout.cells[i][2] <= layout.cells[i - 1][1] + 1, layout.cells[i][0] + " left of the one before")
            for (const cell of layout.cells) {
                compare(cell[3], "right", cell[0])
                if (["col-type", "col-description"].indexOf(cell[0]) < 0)
                    compare(cell[4], "ltr", cell[0])
            }
            compare(layout.titles, ["right", "right", "right", "right", "right", "right"])
            // Showing it again changes nothing more.
            Logic.showCustodyPage(page, texts, true)
            compare(firstRowLayout(page), layout)
        }

        // The table's box and its rows as they stand: [scrollWidth, clientWidth,
        // scrollLeft, the rightmost right edge of a cell relative to the box's,
        // the leftmost left edge likewise, the description's height].
        function boxLayout(page) {
            let result = null
            page.runJavaScript("(function(){const box=document.querySelector('.container');"
                               + "const edge=box.getBoundingClientRect();let right=-1e9;let left=1e9;"
                               + "for(const td of document.querySelectorAll('tbody td')){"
                               + "const cell=td.getBoundingClientRect();right=Math.max(right,cell.right-edge.right);"
                               + "left=Math.min(left,cell.left-edge.left);}"
                               + "const description=document.querySelector('tbody td.col-description');"
                               + "return [box.scrollWidth,box.clientWidth,box.scrollLeft,right,left,"
                               + "description.getBoundingClientRect().height];})()", function (value) {
                                   result = value
                               })
            tryVerify(() => result !== null, 10000, "the table's box")
            return result
        }

        // Every column stands in the view, its long description, path and
        // hash wrapped (the page's one line per row made the table about four
        // views wide, its File Name column a dozen Shift+wheel steps away);
        // narrower than the table's least width, Shift and the wheel scroll it
        // sideways towards the end of its rows, in either direction.
        function test_everyColumnInTheView_data() {
            return [{tag: "left to right", rightToLeft: false}, {tag: "right to left", rightToLeft: true}]
        }

        function test_everyColumnInTheView(data) {
            const sentence = "Automatic cookie consent: Accept all; search timeout: 5 seconds; scope: acquisition "
                       + "domain; the banner of the page was found in a frame of another origin and answered there "
                       + "after the page had loaded its scripts and styles, as the rules of its package ask"
            const path = "Pages-Source-Code/E-20270103-082818671UTC-https-www.example.test-a-rather-long-page-name"
                       + "-with-several-parts-index.html"
            const address = custody.custodyPage([["User", sentence, path], ["Exception", "Page load succeeded"]])
            const page = createTemporaryObject(viewComponent, root)
            page.url = address
            tryCompare(page, "loadProgress", 100, 20000)
            tryCompare(page, "loading", false, 20000)
            const asWritten = boxLayout(page)
            verify(asWritten[0] > asWritten[1] * 1.5, "the page as written is wider than its view: " + asWritten)
            Logic.showCustodyPage(page, texts, data.rightToLeft)
            tryVerify(() => boxLayout(page)[0] <= boxLayout(page)[1] + 1, 10000, "the table fits its view")
            const fitted = boxLayout(page)
            verify(fitted[3] <= 1 && fitted[4] >= -1, "every cell inside the view: " + fitted)
            verify(fitted[5] > 40, "the description wraps: " + fitted)

            const narrow = createTemporaryObject(viewComponent, root, {"width": 420})
            narrow.anchors.fill = undefined
            narrow.width = 420
            narrow.height = 300
            narrow.url = address
            tryCompare(narrow, "loadProgress", 100, 20000)
            tryCompare(narrow, "loading", false, 20000)
            Logic.showCustodyPage(narrow, texts, data.rightToLeft)
            tryVerify(() => boxLayout(narrow)[0] > boxLayout(narrow)[1], 10000, "the table wider than its view")
            compare(boxLayout(narrow)[2], 0)
            mouseWheel(narrow, 200, 150, 0, -120, Qt.NoButton, Qt.ShiftModifier)
            tryVerify(() => data.rightToLeft ? boxLayout(narrow)[2] < 0 : boxLayout(narrow)[2] > 0, 10000,
                      "Shift and the wheel scroll sideways: " + boxLayout(narrow))
        }

        // How many lines each column title and each moment of the page takes.
        function titleAndMomentLines(page) {
            let result = null
            page.runJavaScript("(function(){const lines=function(cell){const range=document.createRange();"
                               + "range.selectNodeContents(cell);return new Set(Array.from(range.getClientRects(),"
                               + "function(box){return Math.round(box.top);})).size;};"
                               + "return Array.from(document.querySelectorAll('thead th, tbody td.col-timestamp'),"
                               + "function(cell){return cell.textContent+': '+lines(cell);});})()",
                               function (value) {
                                   result = value
                               })
            tryVerify(() => result !== null, 10000, "the lines of the titles and moments")
            return result
        }

        // Each moment and each column title stands on one line, every column
        // still in the view (a moment took two lines at the review's size and
        // the digest's title wrapped), the description wrapping.
        function test_momentsAndTitlesOnOneLine_data() {
            return [{tag: "left to right", rightToLeft: false}, {tag: "right to left", rightToLeft: true}]
        }

        function test_momentsAndTitlesOnOneLine(data) {
            const sentence = "Automatic cookie consent: Accept all; search timeout: 5 seconds; scope: acquisition "
                       + "domain; the banner of the page was found in a frame of another origin and answered there"
            const page = createTemporaryObject(viewComponent, root)
            page.url = custody.custodyPage([["User", sentence, "Evidences/E-1/E-1-Screenshot.png"],
                                            ["Exception", "Page load succeeded"]])
            tryCompare(page, "loadProgress", 100, 20000)
            tryCompare(page, "loading", false, 20000)
            Logic.showCustodyPage(page, texts, data.rightToLeft)
            tryVerify(() => boxLayout(page)[0] <= boxLayout(page)[1] + 1, 10000, "the table fits its view")
            const lines = titleAndMomentLines(page)
            compare(lines.length, 8)
            for (const line of lines)
                verify(line.endsWith(": 1"), line)
            const fitted = boxLayout(page)
            verify(fitted[3] <= 1 && fitted[4] >= -1, "every cell inside the view: " + fitted)
            verify(fitted[5] > 40, "the description wraps: " + fitted)
        }

        // A shown text's values stand in elements of their direction, without
        // the marks of the window's texts (a copy from the page held U+2066
        // and U+2069 around a moment), a moment and an identifier each whole
        // on its line (an identifier was parted at a hyphen).
        function test_shownValuesWithoutMarks_data() {
            return [{tag: "moment", stored: "Started At: 2027-01-03 16:30:03.837 UTC",
                     shown: "Gestartet am: 2027-01-03 16:30:03.837 UTC", dir: "ltr"},
                    {tag: "identifier", stored: "Acquisition ID: A-20270103-164617044UTC",
                     shown: "Sicherungs-ID: A-20270103-164617044UTC", dir: ""}]
        }

        function test_shownValuesWithoutMarks(data) {
            const page = createTemporaryObject(viewComponent, root)
            page.url = custody.custodyPage([["Exception", data.stored]])
            tryCompare(page, "loadProgress", 100, 20000)
            tryCompare(page, "loading", false, 20000)
            Logic.showCustodyPage(page, texts, false)
            let cell = null
            tryVerify(() => {
                          page.runJavaScript("(function(){const td=document.querySelector('tbody td.col-description');"
                                             + "const value=td.querySelector('bdi');getSelection().selectAllChildren(td);"
                                             + "return [td.textContent,getSelection().toString(),value?value.dir:null,"
                                             + "value?getComputedStyle(value).display:null];})()",
                                             function (value) {
                                                 cell = value
                                             })
                          return cell !== null && cell[0] !== data.stored
                      }, 10000, "the description in the window's language")
            compare(cell[0], data.shown)
            compare(cell[1], cell[0])
            verify(!/[\u00a0\u2060\u2066-\u2069]/.test(cell[1]), cell[1])
            compare(cell[2], data.dir)
            compare(cell[3], "inline-block")
        }

        // The stored texts in the window's language; a file's path, which the
        // rows keep with a leading separator, without it ("/Evidences/..." was
        // shown as stored).
        function test_storedTextsInTheWindowsLanguage() {
            const picture = "Evidences/E-1/E-1-Screenshot.png"
            const page = custody.custodyPage([["Exception", "Page load succeeded"],
                                              ["User", "constructor"], ["User", "A text of no row"],
                                              ["User", "ScreenShot taken (PNG)", picture]])
            const stored = custody.fileText(page)
            verify(stored.indexOf("/" + picture) >= 0, "the row keeps its leading separator")
            view.url = page
            tryCompare(view, "loadProgress", 100, 20000)
            tryCompare(view, "loading", false, 20000)
            tryCompare(cells().rows, "length", 4)
            compare(cells().rows[3][3][0], "/" + picture)

            Logic.showCustodyPage(view, texts)
            tryVerify(() => cells().rows[0][2][0] === "Seite erfolgreich geladen", 10000,
                      "the description in the window's language")
            const shown = cells()
            compare(shown.rows[0][1], ["Typ Exception", "auto", "left"])
            compare(shown.rows[0][2], ["Seite erfolgreich geladen", "auto", "left"])
            // A text the window has no other words for stands as written, even
            // one that names a member of every object.
            compare(shown.rows[1][2], ["constructor", "", ""])
            compare(shown.rows[2][2], ["A text of no row", "", ""])
            compare(shown.rows[2][1], ["Typ User", "auto", "left"])
            compare(shown.rows[3][3][0], picture)
            compare(shown.rows[0][3][0], "—")
            // The English titles are the window's in English.
            compare(shown.titles, ["Timestamp", "Type", "Description", "File Name", "SHA2_256 File Hash", "URL"])
            compare(custody.fileText(page), stored)
            verify(stored.indexOf("Page load succeeded") >= 0)
            verify(stored.indexOf("Seite") < 0)
        }
    }
}
