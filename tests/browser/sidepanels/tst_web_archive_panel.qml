import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/" as BrowserUi

// The web archive panel with the real search model against the two loopback
// archives: the date rules, the checks typed with real keys, the requests each
// archive receives, Escape, the calendar, the date fields right to left, and
// the results with LOAD MORE, OPEN and COMPARE; a picture of the panel with
// results in both palettes.
Item {
    id: root
    width: 520
    height: 900

    Component {
        id: panelComponent
        BrowserUi.WebArchivePanel {
            width: 520
            height: 900
            archiveModel: webArchiveModel
        }
    }

    Component {
        id: mirroredPanelComponent
        BrowserUi.WebArchivePanel {
            width: 520
            height: 900
            archiveModel: webArchiveModel
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
        }
    }

    SignalSpy {
        id: searchSpy
        signalName: "searchRequested"
    }
    SignalSpy {
        id: closeSpy
        signalName: "closeRequested"
    }
    SignalSpy {
        id: openSpy
        signalName: "snapshotActivated"
    }
    SignalSpy {
        id: compareSpy
        signalName: "snapshotCompareRequested"
    }

    TestCase {
        name: "WebArchivePanel"
        when: windowShown

        property var panel: null

        function cdx(stamps, resumeKey) {
            const rows = [["timestamp", "original", "statuscode", "mimetype", "digest"]]
            for (let i = 0; i < stamps.length; ++i)
                rows.push([stamps[i], "https://example.org/p", i === 0 ? "404" : "200", i === 1 ? "" : "text/html",
                           "digest" + stamps[i]])
            if (resumeKey)
                rows.push([], [resumeKey])
            return JSON.stringify(rows)
        }

        function init() {
            wayback.reset()
            arquivo.reset()
            webArchiveModel.clear()
            panel = createTemporaryObject(panelComponent, root)
            verify(panel)
            for (const spy of [searchSpy, closeSpy, openSpy, compareSpy]) {
                spy.clear()
                spy.target = panel
            }
        }

        function field(name) {
            return findChild(panel, name)
        }

        function typeInto(name, text) {
            const item = field(name)
            item.forceActiveFocus()
            item.selectAll()
            keyClick(Qt.Key_Backspace)
            for (let i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        function expectedRange() {
            const now = new Date()
            return [panel.utcDateMonthsAgo(now, 3), panel.utcDateText(now)]
        }

        function test_monthsAgo_data() {
            return [{tag: "leap February", at: "2024-05-31T12:00:00Z", from: "2024-02-29"},
                    {tag: "common February", at: "2023-05-31T12:00:00Z", from: "2023-02-28"},
                    {tag: "year before", at: "2024-01-15T12:00:00Z", from: "2023-10-15"},
                    {tag: "December", at: "2024-03-31T00:30:00Z", from: "2023-12-31"}]
        }

        function test_monthsAgo(data) {
            compare(panel.utcDateMonthsAgo(new Date(data.at), 3), data.from)
        }

        function test_dateCheck_data() {
            return [{tag: "leap day", text: "2024-02-29", valid: true},
                    {tag: "no leap day", text: "2023-02-29", valid: false},
                    {tag: "31 April", text: "2024-04-31", valid: false},
                    {tag: "short parts", text: "2024-2-5", valid: false},
                    {tag: "year 99", text: "0099-12-31", valid: false},
                    {tag: "month 13", text: "2024-13-01", valid: false},
                    {tag: "day 0", text: "2024-01-00", valid: false},
                    {tag: "blank around", text: " 2024-01-01", valid: false},
                    {tag: "script", text: "2024-01-01');alert(1);('", valid: false}]
        }

        function test_dateCheck(data) {
            compare(panel.isValidDate(data.text), data.valid)
        }

        // Typed with real keys; nothing reaches an archive.
        function test_refusedInputs_data() {
            return [{tag: "short date", url: "https://example.org/p", from: "2024-2-5", to: "2024-03-01",
                        message: "Enter both dates in YYYY-MM-DD format."},
                    {tag: "from after to", url: "https://example.org/p", from: "2024-03-02", to: "2024-03-01",
                        message: "The From date cannot be later than the To date."},
                    {tag: "not a web page", url: "ftp://example.org/p", from: "2024-03-01", to: "2024-03-01",
                        message: "Enter a valid HTTP or HTTPS page URL."}]
        }

        function test_refusedInputs(data) {
            typeInto("urlField", data.url)
            typeInto("fromDateField", data.from)
            typeInto("toDateField", data.to)
            keyClick(Qt.Key_Return)
            compare(panel.displayedError, data.message)
            compare(findChild(panel, "resultsMessage").text, data.message)
            compare(searchSpy.count, 0)
            wait(0)
            compare(wayback.requestCount, 0)
        }

        function test_equalDatesSearchOneDay() {
            typeInto("urlField", "https://example.org/p")
            typeInto("fromDateField", "2024-03-01")
            typeInto("toDateField", "2024-03-01")
            wayback.answer(cdx([]))
            keyClick(Qt.Key_Return)
            tryCompare(wayback, "requestCount", 1)
            compare(wayback.query(0, "from"), "20240301")
            compare(wayback.query(0, "to"), "20240301")
        }

        // The window's opening search: one CDX request for the page, three
        // months back to today (UTC), and the display name in the signal.
        function test_currentPageSearch() {
            wayback.answer(cdx(["20240101000000"]))
            panel.showCurrentPage("https://Example.org/p#top", true)
            tryCompare(wayback, "requestCount", 1)
            compare(wayback.path(0), "/cdx/search/cdx")
            compare(wayback.query(0, "url"), "https://example.org/p")
            const range = expectedRange()
            compare(wayback.query(0, "from"), range[0].replace(/-/g, ""))
            compare(wayback.query(0, "to"), range[1].replace(/-/g, ""))
            compare(searchSpy.count, 1)
            compare(searchSpy.signalArguments[0][0], "Wayback Machine")
            compare(searchSpy.signalArguments[0][1], "https://example.org/p")
            compare(searchSpy.signalArguments[0][2], range[0])
            compare(arquivo.requestCount, 0)
        }

        function test_unsearchablePage() {
            panel.showCurrentPage("about:blank", true)
            compare(field("urlField").text, "about:blank")
            compare(panel.displayedError, "The current page cannot be searched with Wayback Machine.")
            wait(0)
            compare(searchSpy.count, 0)
        }

        // The Portuguese archive is searched at its own address with its id.
        function test_arquivoProvider() {
            compare(panel.archiveProviderModel[1].displayName, "arquivo.test")
            panel.selectProvider("arquivo.test")
            compare(panel.selectedProviderName, "arquivo.test")
            arquivo.answer(JSON.stringify({response_items: []}))
            panel.showCurrentPage("https://example.org/p", true)
            tryCompare(arquivo, "requestCount", 1)
            compare(arquivo.path(0), "/textsearch")
            compare(arquivo.query(0, "versionHistory"), "https://example.org/p")
            compare(wayback.requestCount, 0)
            compare(searchSpy.signalArguments[0][0], "arquivo.test")
        }

        function test_escapeCancelsThenCloses() {
            panel.showCurrentPage("https://example.org/p", true)
            tryCompare(wayback, "requestCount", 1)
            verify(panel.modelBusy, "the fake holds its answer")
            compare(field("searchButton").text, "CANCEL SEARCH")
            panel.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            verify(!panel.modelBusy)
            compare(closeSpy.count, 0)
            keyClick(Qt.Key_Escape)
            compare(closeSpy.count, 1)
        }

        function test_calendar() {
            const button = field("fromDatePickerButton")
            mouseClick(button)
            let picker = null
            tryVerify(function () {
                picker = findChild(panel, "datePicker")
                return picker !== null && picker.opened
            })
            compare(picker.minimumYear, 1996)
            compare(picker.maximumYear, new Date().getUTCFullYear())
            picker.ok(new Date(2003, 6, 9, 12, 0, 0))
            compare(field("fromDateField").text, "2003-07-09")
            picker.close()
            tryVerify(function () {
                return findChild(panel, "datePicker") === null
            }, 5000, "a closed calendar is destroyed")
            // An invalid text opens on the current UTC day, at local noon.
            const today = new Date()
            const preset = panel.dateForPicker("2024-2-5")
            compare(preset.getDate(), today.getUTCDate())
            compare(preset.getHours(), 12)
            compare(panel.pickerDateText(new Date(NaN)), "")
        }

        // In both directions a date field's text keeps clear of its picker
        // button, which stands at the field's end.
        function test_datesClearOfTheirPickers_data() {
            return [{tag: "left to right", mirrored: false}, {tag: "right to left", mirrored: true}]
        }

        function test_datesClearOfTheirPickers(data) {
            const shown = data.mirrored ? createTemporaryObject(mirroredPanelComponent, root) : panel
            for (const name of ["fromDate", "toDate"]) {
                const date = findChild(shown, name + "Field")
                const button = findChild(shown, name + "PickerButton")
                verify(date.text.length === 10, date.text)
                // Positions count from the text's area, inside the paddings.
                const first = date.positionToRectangle(0).x + date.leftPadding
                const last = date.positionToRectangle(date.text.length).x + date.leftPadding
                const start = Math.min(first, last)
                const end = Math.max(first, last)
                const buttonLeft = button.mapToItem(date, 0, 0).x
                verify(end <= buttonLeft || start >= buttonLeft + button.width,
                       name + ": text " + start + "-" + end + ", button at " + buttonLeft)
            }
        }

        function test_captureTexts_data() {
            return [{tag: "UTC", value: "2024-01-02T03:04:05Z", date: "2024-01-02", time: "03:04:05 UTC"},
                    {tag: "fraction cut", value: "2024-01-02T03:04:05.999Z", date: "2024-01-02", time: "03:04:05 UTC"},
                    {tag: "offset", value: "2024-01-02T23:30:00-02:00", date: "2024-01-03", time: "01:30:00 UTC"},
                    {tag: "empty", value: "", date: "", time: ""},
                    {tag: "no date", value: "pending", date: "pending", time: ""}]
        }

        function test_captureTexts(data) {
            compare(panel.captureDate(data.value), data.date)
            compare(panel.captureTime(data.value), data.time)
        }

        function test_resultsLoadMoreOpenCompare() {
            wayback.answer(cdx(["20240103000000", "20240101000000", "20240102000000"], "next-key"))
            panel.showCurrentPage("https://example.org/p", true)
            tryCompare(panel, "modelResultCount", 3)
            tryCompare(panel, "modelBusy", false)
            compare(findChild(panel, "resultsCount").text, "3 snapshots")
            verify(findChild(panel, "resultsOrder").visible)
            verify(findChild(panel, "resultsMore").visible)
            const list = findChild(panel, "resultsList")
            tryVerify(function () {
                return findChild(list, "loadMoreButton") !== null
            })
            const rows = []
            tryVerify(function () {
                rows.length = 0
                const children = list.contentItem.children
                for (let i = 0; i < children.length; ++i) {
                    if (children[i].objectName === "snapshotRow")
                        rows.push(children[i])
                }
                return rows.length === 3
            })
            rows.sort(function (a, b) {
                return a.index - b.index
            })
            compare(findChild(rows[0], "captureDate").text, "2024-01-01")
            compare(findChild(rows[0], "snapshotType").text, "Archived page")
            compare(findChild(rows[2], "statusChip").visible, true)
            compare(findChild(rows[1], "snapshotType").text, "text/html")
            // A picture of the results in both palettes, kept with the output.
            grabImage(panel).save("web-archive-panel-dark.png")
            panel.screenshotMode = true
            wait(50)
            grabImage(panel).save("web-archive-panel-screenshot.png")
            panel.screenshotMode = false

            wayback.answer(cdx(["20240104000000"]))
            mouseClick(findChild(list, "loadMoreButton"))
            tryCompare(wayback, "requestCount", 2)
            compare(wayback.query(1, "resumeKey"), "next-key")
            tryCompare(panel, "modelResultCount", 4)
            tryCompare(panel, "canLoadMore", false)

            mouseClick(findChild(rows[0], "openSnapshotButton"))
            compare(openSpy.count, 1)
            compare(openSpy.signalArguments[0][0], "Wayback Machine")
            compare(openSpy.signalArguments[0][1], "https://example.org/p")
            compare(openSpy.signalArguments[0][2], "2024-01-01T00:00:00Z")
            compare(openSpy.signalArguments[0][3], wayback.origin + "/web/20240101000000/https://example.org/p")
            mouseClick(findChild(rows[1], "compareSnapshotButton"))
            compare(compareSpy.count, 1)
            compare(compareSpy.signalArguments[0][2], "2024-01-02T00:00:00Z")
        }

        function test_nothingFound() {
            wayback.answer(cdx([]))
            panel.showCurrentPage("https://example.org/p", true)
            tryCompare(wayback, "requestCount", 1)
            tryCompare(panel, "modelBusy", false)
            compare(findChild(panel, "resultsCount").text, "0 snapshots")
            compare(findChild(panel, "resultsMessage").text, "No snapshots were found in this date range.")
        }

        // A search that failed showed "0 snapshots" above its failure, as if
        // the archive had answered that it holds none.
        function test_failedSearchShowsItsFailureAlone() {
            wayback.answer("{}", 500)
            panel.showCurrentPage("https://example.org/p", true)
            tryCompare(wayback, "requestCount", 1)
            tryCompare(panel, "modelBusy", false)
            verify(panel.displayedError !== "")
            compare(findChild(panel, "resultsMessage").text, panel.displayedError)
            verify(findChild(panel, "resultsMessage").visible)
            verify(!findChild(panel, "resultsSummary").visible)
        }
    }
}
