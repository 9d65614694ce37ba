import QtQuick
import QtTest
import "qrc:/" as BrowserUi
import "qrc:/TextDirection.js" as TextDirection

// The COOKIES and CERTIFICATES tabs on the real review models: paging, the
// filters against an independent filter of the file, the empty and error
// states, the details pane with COPY ALL, and the layout limits.
Item {
    id: root
    width: 1100
    height: 640

    Component {
        id: cookieView
        BrowserUi.CookieReview {
            width: root.width
            height: root.height
        }
    }
    Component {
        id: certificateView
        BrowserUi.TlsCertificateReview {
            width: root.width
            height: root.height
        }
    }

    Component {
        id: mirroredHolder
        Item {
            anchors.fill: parent
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
        }
    }

    TestCase {
        id: testCase
        name: "TimelineReviews"
        when: windowShown

        function certificates(file) {
            return createTemporaryObject(certificateView, root, {
                                             "reviewModel": file === null ? null : fixtures.certificates(file)
                                         })
        }

        function cookies(file) {
            return createTemporaryObject(cookieView, root, {
                                             "reviewModel": file === null ? null : fixtures.cookies(file)
                                         })
        }

        function named(parent, name) {
            if (!parent)
                return null
            if (parent.objectName === name)
                return parent
            const children = parent.children
            for (let i = 0; i < children.length; ++i) {
                const found = named(children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function caption(view) {
            return named(view, "listCaption").text
        }

        // Scrolls the list to its end until the caption reads the text.
        function scrollUntil(view, text) {
            tryVerify(function () {
                view.list.positionViewAtEnd()
                return caption(view) === text
            }, 5000, caption(view))
        }

        // The first row whose summary member holds the value.
        function rowOf(view, member, value) {
            for (let i = 0; i < view.reviewModel.count; ++i) {
                if (String(view.reviewModel.get(i)[member]) === String(value))
                    return i
            }
            return -1
        }

        function initTestCase() {
            verify(fixturesReady, "the fixture files were made")
        }

        function test_certificatePages() {
            const view = certificates("tls-600")
            tryCompare(view, "hasSelection", true)
            compare(caption(view), "250 of 600 records loaded")
            compare(view.list.currentIndex, 0)
            // The list reads the next pages only when scrolled to its end.
            view.list.currentIndex = 3
            const identity = view.selectedIdentity
            wait(0) // the new selection's viewport reset
            verify(view.detailsFlick.contentHeight > view.detailsFlick.height + 40)
            view.detailsFlick.contentY = 40
            scrollUntil(view, "500 of 600 records loaded")
            scrollUntil(view, "600 of 600 records loaded")
            // No further page: the caption and the count stay.
            view.list.positionViewAtEnd()
            wait(50)
            compare(view.reviewModel.count, 600)
            compare(view.list.currentIndex, 3)
            compare(view.selectedIdentity, identity)
            compare(view.detailsFlick.contentY, 40)
        }

        // The status of a row and of its details is the live panel's: how the
        // load ended, then the engine's status when it is not 0.
        function test_certificateStatus_data() {
            return [{tag: "refused certificate", row: 0, text: "FAILED", error: true},
                    {tag: "accepted with a status", row: 1, text: "SUCCEEDED \u00B7 4", error: true},
                    {tag: "stopped", row: 2, text: "STOPPED", error: false},
                    {tag: "no load status", row: 3, text: "16", error: true}]
        }

        function test_certificateStatus(data) {
            const view = certificates("tls-status")
            tryCompare(view, "hasSelection", true)
            view.list.currentIndex = data.row
            tryVerify(function () { return Number(view.selectedRecord.sequence) === 4 - data.row })
            const field = view.summaryFields[2]
            compare(field.label, "Status")
            compare(field.value, data.text)
            compare(field.color, data.error ? "#FF9B96" : "#D8E5F7")
            const row = view.list.itemAtIndex(data.row)
            compare(named(row, "rowStatus").text, "\u2066TLS 1.3\u2069 \u00B7 " + data.text)
            compare(row.accessibleName.endsWith(", " + data.text), true)
        }

        function test_cookiePages() {
            const view = cookies("cookies-251")
            tryCompare(view, "hasSelection", true)
            compare(caption(view), "250 of 251 records loaded")
            scrollUntil(view, "251 of 251 records loaded")
        }

        // Hosts that differ in letter case are one entry; a choice applies at once.
        function test_hostFilter() {
            const view = certificates("tls-600")
            tryCompare(view, "hasSelection", true)
            const labels = []
            for (let i = 0; i < view.hostFilterModel.count; ++i)
                labels.push(view.hostFilterModel.get(i).label)
            compare(labels, ["All hosts", "broken.test", "HOST.TEST", "other.test"])
            verify(view.hostFilter.enabled)
            view.hostFilter.forceActiveFocus()
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(view.hostFilterValue, "HOST.TEST")
            compare(view.reviewModel.filteredTotalCount, fixtures.expectedCount("tls-600", "tls", "", "", "", "host.test"))
            compare(caption(view), "250 of " + view.reviewModel.filteredTotalCount + " matching records loaded")
            // A new host list keeps the chosen host when it is listed again.
            view.rebuildHostFilterModel()
            compare(view.hostFilterValue, "HOST.TEST")
        }

        function test_searchDebounce() {
            const view = certificates("tls-600")
            tryCompare(view, "hasSelection", true)
            const resets = createTemporaryObject(spyComponent, testCase, {
                                                     "target": view.reviewModel,
                                                     "signalName": "modelReset"
                                                 })
            view.searchField.forceActiveFocus()
            keyClick("a")
            keyClick("_")
            keyClick("b")
            verify(view.filterApplyTimer.running)
            compare(resets.count, 0)
            tryCompare(resets, "count", 1, 2000)
            wait(300)
            compare(resets.count, 1)
            compare(view.reviewModel.filteredTotalCount, fixtures.expectedCount("tls-600", "tls", "a_b", "", "", ""))
            // Escape clears the text; a second Escape changes nothing.
            keyClick(Qt.Key_Escape)
            compare(view.searchField.text, "")
            keyClick(Qt.Key_Escape)
            compare(view.searchField.text, "")
        }

        function test_filters_data() {
            return [{
                        "tag": "certificates, nothing",
                        "file": "tls-600",
                        "search": "",
                        "event": 0,
                        "profile": 0
                    }, {
                        "tag": "certificates, percent literally",
                        "file": "tls-600",
                        "search": "a%b",
                        "event": 0,
                        "profile": 0
                    }, {
                        "tag": "certificates, underscore literally",
                        "file": "tls-600",
                        "search": "  A_B ",
                        "event": 2,
                        "profile": 1
                    }, {
                        "tag": "certificates, changed in split",
                        "file": "tls-600",
                        "search": "",
                        "event": 3,
                        "profile": 2
                    }, {
                        "tag": "certificates, port missing",
                        "file": "tls-600",
                        "search": " -1 ",
                        "event": 0,
                        "profile": 0
                    }, {
                        "tag": "certificates, fingerprint",
                        "file": "tls-600",
                        "search": "00000000000000000000000000000000000000000000000000000000000000ff",
                        "event": 0,
                        "profile": 0
                    }, {
                        "tag": "cookies, nothing",
                        "file": "cookies-251",
                        "search": "",
                        "event": 0,
                        "profile": 0
                    }, {
                        "tag": "cookies, percent literally",
                        "file": "cookies-251",
                        "search": "a%b",
                        "event": 0,
                        "profile": 0
                    }, {
                        "tag": "cookies, underscore literally",
                        "file": "cookies-251",
                        "search": "a_b",
                        "event": 1,
                        "profile": 1
                    }, {
                        "tag": "cookies, startup snapshot with existing",
                        "file": "cookies-251",
                        "search": "",
                        "event": 5,
                        "profile": 0
                    }, {
                        "tag": "cookies, unchanged in split",
                        "file": "cookies-251",
                        "search": "VALUE1",
                        "event": 4,
                        "profile": 2
                    }, {
                        "tag": "cookies, matches nothing",
                        "file": "cookies-251",
                        "search": "no such text",
                        "event": 0,
                        "profile": 0
                    }]
        }

        function test_filters(data) {
            const certificate = data.file.indexOf("tls") === 0
            const view = certificate ? certificates(data.file) : cookies(data.file)
            tryCompare(view, "hasSelection", true)
            view.eventFilter.currentIndex = data.event
            view.profileFilter.currentIndex = data.profile
            view.searchField.text = data.search
            view.applyFilters()
            const expected = fixtures.expectedCount(data.file, certificate ? "tls" : "cookie", data.search,
                                                    view.eventFilterValue, view.profileFilterValue, "")
            verify(expected >= 0)
            compare(view.reviewModel.filteredTotalCount, expected)
            compare(view.filtersActive, data.search.trim() !== "" || data.event > 0 || data.profile > 0)
            if (expected === 0) {
                tryCompare(view, "hasSelection", false)
                verify(!view.list.visible)
                compare(named(view, "emptyTitle").text, certificate ? "NO TLS CERTIFICATES IN VIEW"
                                                                    : "NO COOKIE EVENTS IN VIEW")
                compare(caption(view), "0 of 0 matching records loaded")
            } else {
                tryCompare(view, "hasSelection", true)
                compare(view.list.currentIndex, 0)
            }
        }

        function test_emptyStates_data() {
            return [{
                        "tag": "no certificate model",
                        "certificate": true,
                        "file": null,
                        "title": "CERTIFICATE REVIEW MODEL UNAVAILABLE",
                        "description": "The TLS certificate review model is not connected.",
                        "red": true
                    }, {
                        "tag": "no certificate file",
                        "certificate": true,
                        "file": "tls-missing",
                        "title": "CERTIFICATE EVIDENCE NOT COLLECTED",
                        "description": "This acquisition does not contain a TLS certificate evidence database.",
                        "red": true
                    }, {
                        "tag": "cookie file as the certificate file",
                        "certificate": true,
                        "file": "tls-cookies",
                        "title": "CERTIFICATE EVIDENCE COULD NOT BE READ",
                        "description": "has invalid artifact metadata",
                        "red": true
                    }, {
                        "tag": "damaged certificate file",
                        "certificate": true,
                        "file": "tls-damaged",
                        "title": "CERTIFICATE EVIDENCE COULD NOT BE READ",
                        "description": "tls-damaged.sqlite",
                        "red": true
                    }, {
                        "tag": "empty certificate file",
                        "certificate": true,
                        "file": "tls-empty",
                        "title": "NO TLS CERTIFICATE OBSERVATIONS",
                        "description": "The evidence database is valid but contains no TLS certificate observations.",
                        "red": false
                    }, {
                        "tag": "no cookie model",
                        "certificate": false,
                        "file": null,
                        "title": "COOKIE EVIDENCE UNAVAILABLE",
                        "description": "Cookie review model is not available.",
                        "red": true
                    }, {
                        "tag": "no cookie file",
                        "certificate": false,
                        "file": "cookies-missing",
                        "title": "COOKIE EVIDENCE UNAVAILABLE",
                        "description": "Cookie review database does not exist: '" + fixtures.path("cookies-missing") + "'",
                        "red": true
                    }, {
                        "tag": "empty cookie file",
                        "certificate": false,
                        "file": "cookies-empty",
                        "title": "NO COOKIE EVENTS",
                        "description": "The database is valid but contains no semantic cookie events.",
                        "red": false
                    }]
        }

        function test_emptyStates(data) {
            const view = data.certificate ? certificates(data.file) : cookies(data.file)
            wait(0)
            verify(!view.list.visible)
            verify(!view.hasSelection)
            const title = named(view, "emptyTitle")
            compare(title.text, data.title)
            verify(named(view, "emptyDescription").text.indexOf(data.description) >= 0,
                   named(view, "emptyDescription").text)
            compare(String(title.color), data.red ? "#ff7b72" : "#8aa0bf")
            verify(!view.keyFilter.enabled)
            if (data.red)
                compare(caption(view), data.certificate ? "Certificate evidence unavailable"
                                                        : "Cookie evidence unavailable")
            else
                compare(caption(view), "0 of 0 records loaded")
            // The details pane shows only its prompt.
            verify(named(view, "selectionHint").visible)
            verify(!named(view, "detailsContent").visible)
            // For a person to look at, beside the test program.
            grabImage(view).save("empty-state-" + data.tag.replace(/ /g, "-") + ".png")
        }

        // COPY ALL copies every record of the list under its filters, the pages
        // not yet loaded too, in the list's order, each as the tab copies a
        // record (without direction marks), one that could not be read whole
        // with its reason after it; its message counts them (it once put the
        // selected record of three on the clipboard). The filters wait for it.
        function test_copyAll_data() {
            return [{
                        "tag": "certificates",
                        "certificate": true,
                        "file": "tls-600",
                        "search": "",
                        "incomplete": 1
                    }, {
                        "tag": "cookies",
                        "certificate": false,
                        "file": "cookies-251",
                        "search": "",
                        "incomplete": 1
                    }, {
                        "tag": "cookies found by a search",
                        "certificate": false,
                        "file": "cookies-251",
                        "search": "other.test",
                        "incomplete": 0
                    }]
        }

        function test_copyAll(data) {
            const view = data.certificate ? certificates(data.file) : cookies(data.file)
            tryCompare(view, "hasSelection", true)
            view.searchField.text = data.search
            view.applyFilters()
            tryCompare(view, "hasSelection", true)
            const total = view.reviewModel.filteredTotalCount
            compare(total, fixtures.expectedCount(data.file, data.certificate ? "tls" : "cookie", data.search, "", "",
                                                  ""))
            verify(total > 1)
            verify(data.search !== "" || view.reviewModel.count < total, "pages still to be read")
            view.list.currentIndex = 2
            compare(view.selectedRecord.detailAvailable, true)
            tryCompare(view.copyAllButton, "enabled", true)
            view.detailsTextEdit.select(3, 12)
            mouseClick(view.copyAllButton)
            verify(view.copyingAll)
            verify(!view.searchField.enabled && !view.eventFilter.enabled && !view.copyAllButton.enabled)
            tryCompare(view, "copyingAll", false, 20000)
            compare(view.reviewModel.count, total)
            const copied = fixtures.clipboardText
            verify(!/[\u2066-\u2069]/.test(copied))
            const sequences = []
            const pattern = /^Sequence: (.*)$/mg
            for (let found = pattern.exec(copied); found; found = pattern.exec(copied))
                sequences.push(found[1])
            const listed = []
            for (let row = 0; row < total; ++row)
                listed.push(String(view.reviewModel.get(row)[data.certificate ? "sequence" : "sequenceText"]))
            compare(sequences, listed)
            compare((copied.match(/^Complete record unavailable: \S/mg) || []).length, data.incomplete)
            // The selected record as the tab copies it, whole.
            verify(copied.indexOf(view.copyTextOf(view.selectedRecord)) >= 0)
            compare(view.detailsTextEdit.selectedText, "")
            verify(view.detailsTextEdit.activeFocus)
            const status = named(view, "detailStatus")
            const kind = data.certificate ? "TLS certificate" : "cookie"
            compare(status.text, data.incomplete > 0
                    ? total + " " + kind + " evidence records copied to clipboard; 1 of them without their complete record."
                    : total + " complete " + kind + " evidence records copied to clipboard.")
            compare(String(status.color), "#4dbd8b")
            compare(view.actionMessageTimer.interval, 4000)
            verify(view.actionMessageTimer.running)
            verify(view.searchField.enabled)
            // Another selection takes the message away at once.
            view.list.currentIndex = 3
            compare(status.text, "")
        }

        // What COPY ALL says stands whole beside the section's title, on more
        // lines where it is longer than its room (the German message was cut,
        // "…in die Zwischenablage kop…").
        function test_longCopyMessageShownWhole() {
            const view = cookies("cookies-251")
            tryCompare(view, "hasSelection", true)
            view.actionMessage = "251 vollständige Cookie-Beweisdatensätze in die Zwischenablage kopiert; 3 davon "
                    + "ohne ihren vollständigen Datensatz, der nicht gelesen werden konnte."
            const status = named(view, "detailStatus")
            tryVerify(() => status.lineCount > 1)
            verify(!status.truncated)
            tryVerify(() => status.parent.height >= status.y + status.contentHeight)
            verify(status.mapToItem(view, 0, status.height).y <= view.detailsFlick.mapToItem(view, 0, 0).y,
                   "above the record's text")
        }

        // A record that is no JSON object: its summary shows and the model's
        // reason stands in red (COPY ALL copies it with the reason).
        function test_invalidRecord_data() {
            return [{
                        "tag": "certificate",
                        "certificate": true,
                        "reason": "TLS certificate record contains invalid JSON"
                    }, {
                        "tag": "cookie",
                        "certificate": false,
                        "reason": "has invalid evidence JSON"
                    }]
        }

        function test_invalidRecord(data) {
            const view = data.certificate ? certificates("tls-600") : cookies("cookies-251")
            tryCompare(view, "hasSelection", true)
            const row = rowOf(view, data.certificate ? "host" : "domain", "broken.test")
            verify(row >= 0)
            view.list.currentIndex = row
            compare(view.selectedRecord.detailAvailable, false)
            const status = named(view, "detailStatus")
            verify(status.text.indexOf(data.reason) >= 0, status.text)
            compare(String(status.color), "#ff7b72")
            compare(named(view, "detailTitle").text, "broken.test")
        }

        function test_cookieAdditionReport() {
            const view = cookies("cookies-251")
            tryCompare(view, "hasSelection", true)
            compare(view.selectedRecord.sequenceText, "1000")
            const shown = view.selectedDetailText
            // Stored values stand in their own direction, placeholders do not.
            verify(shown.indexOf("Derived partition key: \u2066https://top.test\u2069\n") >= 0, shown)
            verify(shown.indexOf("Source type: <unavailable>\n") >= 0, shown)
            verify(shown.indexOf("Details:\n\u2066first line\u2069\n\u2066second line\u2069\n") >= 0, shown)
            const text = TextDirection.withoutIsolates(shown)
            compare(view.copyTextOf(view.selectedRecord), text)
            verify(text.indexOf("Previous value (full):\n<unavailable>\n\n") >= 0, text)
            // How the recorder derived the event stays in the stored JSON.
            verify(text.indexOf("RECORDER DETAILS\n================\nDetails:\nfirst line\nsecond line\n\n") >= 0,
                   text)
            verify(text.indexOf("Derived partition key: https://top.test\n") >= 0)
            verify(text.indexOf("Source type: <unavailable>\n") >= 0)
            verify(text.indexOf("Session cookie: true\n") >= 0)
            verify(text.indexOf("Site opaque: <unavailable>\n") >= 0)
            const heading = "EVIDENCE RECORD JSON (FORMATTED)\n" + "=".repeat(32) + "\n"
            const json = text.substring(text.indexOf(heading) + heading.length)
            compare(fixtures.sortedJson(json), fixtures.sortedJson(fixtures.storedCookieRecord(1000)))
            compare(named(view, "detailTitle").text, "full.test")
            compare(named(view, "detailIdentity").text, "#1000 \u00B7 ADDED \u00B7 sid")
        }

        function test_layout_data() {
            return [{
                        "tag": "cookie",
                        "certificate": false,
                        "wide": 560,
                        "minimum": 420
                    }, {
                        "tag": "certificate",
                        "certificate": true,
                        "wide": 620,
                        "minimum": 440
                    }]
        }

        function test_layout(data) {
            const view = data.certificate ? certificates("tls-600") : cookies("cookies-251")
            tryCompare(view, "hasSelection", true)
            const grid = view.summaryGrid
            // The pane's width follows the view's; find the widths around the switch.
            const outside = view.width - grid.width
            view.width = data.wide + outside
            tryCompare(grid, "width", data.wide)
            compare(grid.columns, 4)
            view.width = data.wide - 1 + outside
            tryCompare(grid, "width", data.wide - 1)
            compare(grid.columns, 2)
            // The handle dragged far to the right stops at the pane's minimum.
            view.width = 820
            wait(0)
            const handleX = view.listPane.x + view.listPane.width + 6
            const mapped = view.listPane.parent.mapToItem(view, handleX, 100)
            mouseDrag(view, mapped.x, mapped.y, 600, 0)
            tryVerify(function () {
                return view.detailsPane.width === data.minimum
            }, 2000, "details pane " + view.detailsPane.width)
        }

        // In a mirrored window a value written left to right stands beside its
        // label, at the right of its cell.
        function test_mirroredValuesBesideTheirLabels() {
            const holder = createTemporaryObject(mirroredHolder, root)
            const view = createTemporaryObject(cookieView, holder, {"reviewModel": fixtures.cookies("cookies-251")})
            tryCompare(view, "hasSelection", true)
            let values = 0
            const visit = function (item) {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (child.objectName === "summaryValue") {
                        ++values
                        compare(child.effectiveHorizontalAlignment, Text.AlignRight, child.text)
                    }
                    visit(child)
                }
            }
            visit(view.summaryGrid)
            verify(values > 0)
        }

        // A mirrored window has the list on the right of the details; a row
        // reads from the right with its event word at its left end, and the
        // details' title stands at the right.
        function test_listAtTheStart_data() {
            return [{tag: "cookies", certificate: false, mirrored: false},
                    {tag: "cookies mirrored", certificate: false, mirrored: true},
                    {tag: "certificates", certificate: true, mirrored: false},
                    {tag: "certificates mirrored", certificate: true, mirrored: true}]
        }

        function test_listAtTheStart(data) {
            const holder = data.mirrored ? createTemporaryObject(mirroredHolder, root) : root
            const view = createTemporaryObject(data.certificate ? certificateView : cookieView, holder, {
                                                   "reviewModel": data.certificate ? fixtures.certificates("tls-600")
                                                                                   : fixtures.cookies("cookies-251")
                                               })
            tryCompare(view, "hasSelection", true)
            const at = item => item.mapToItem(view, 0, 0).x
            compare(at(view.listPane) > at(view.detailsPane), data.mirrored)
            let row = null
            tryVerify(() => (row = view.list.itemAtIndex(0)) !== null)
            const endpoint = named(row, "rowEndpoint")
            const start = data.mirrored ? Text.AlignRight : Text.AlignLeft
            compare(endpoint.effectiveHorizontalAlignment, start)
            compare(named(row, data.certificate ? "rowSubject" : "rowName").effectiveHorizontalAlignment, start)
            compare(at(named(row, "rowEvent")) < at(endpoint), data.mirrored)
            compare(named(view, "detailTitle").effectiveHorizontalAlignment, start)
            compare(named(view, "detailIdentity").effectiveHorizontalAlignment, start)
        }

        // Many openings change neither file and leave nothing beside them.
        function test_filesUnchanged() {
            const before = fixtures.folderDigests()
            verify(before.indexOf("tls-600.sqlite") > 0)
            for (let i = 0; i < 10; ++i) {
                const tls = certificates("tls-600")
                const cookie = cookies("cookies-251")
                tryCompare(tls, "hasSelection", true)
                tryCompare(cookie, "hasSelection", true)
                tls.reviewModel.closeDatabase()
                cookie.reviewModel.closeDatabase()
                tryCompare(tls, "hasSelection", false)
            }
            compare(fixtures.folderDigests(), before)
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
