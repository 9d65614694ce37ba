import QtQuick
import QtTest
import QtWebEngine
import "qrc:/ReviewWindowLogic.js" as Logic

// The review's chain-of-custody page, as the logger writes it, shown in the
// window's language: the event types and descriptions that the window's texts
// have their own words for are replaced in the page, each in the direction of
// its text and aligned with its column's title; the rest stand as written, and
// the file keeps its English.
Item {
    id: root
    width: 1000
    height: 400

    WebEngineView {
        id: view
        anchors.fill: parent
    }

    // The window's texts in small: a German description, prefixed types.
    readonly property var texts: ({
                                      "custodyEventType": type => "Typ " + type,
                                      "recordText": text => text === "Page load succeeded"
                                                            ? "Seite erfolgreich geladen" : text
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

        function test_storedTextsInTheWindowsLanguage() {
            const page = custody.custodyPage([["Exception", "Page load succeeded"],
                                              ["User", "constructor"], ["User", "A text of no row"]])
            const stored = custody.fileText(page)
            view.url = page
            tryCompare(view, "loadProgress", 100, 20000)
            tryCompare(view, "loading", false, 20000)
            tryCompare(cells().rows, "length", 3)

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
            // The English titles are the window's in English.
            compare(shown.titles, ["Timestamp", "Type", "Description", "File Name", "SHA2_256 File Hash", "URL"])
            compare(custody.fileText(page), stored)
            verify(stored.indexOf("Page load succeeded") >= 0)
            verify(stored.indexOf("Seite") < 0)
        }
    }
}
