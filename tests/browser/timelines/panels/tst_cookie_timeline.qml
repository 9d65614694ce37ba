import QtQuick
import QtTest
import "qrc:/" as BrowserUi

// The live cookie panel on the real cookie recorder: rows and their cells, the
// filters and the search, follow-live with the unseen counter and the row
// capacity, CLEAR VIEW against the file, the details pop-up with COPY ALL, the
// layout switch and the light palette of screenshots.
Item {
    id: root
    width: 1500
    height: 1000

    Component {
        id: panelComponent
        BrowserUi.CookieTimeline {
            width: 1400
            height: 900
            timeline: feed.cookies
        }
    }

    TestCase {
        id: testCase
        name: "CookieTimeline"
        when: windowShown

        property var panel: null

        function init() {
            verify(feed.newCookieRecorder(2000, ["boot=1@snapshot.test"]))
            panel = createTemporaryObject(panelComponent, root)
            verify(panel)
            tryCompare(panel.timelineList, "count", 1)
            // The panel takes a new model over once the creation's events are done.
            wait(0)
        }

        function rowItem(index) {
            panel.timelineList.positionViewAtIndex(index, 0)
            return panel.timelineList.itemAtIndex(index)
        }

        function child(item, name) {
            return findChild(item, name)
        }

        // A value as the panel shows it: in a left-to-right isolate.
        function ltr(text) {
            return "\u2066" + text + "\u2069"
        }

        // A label with its value as the flags line shows them in a
        // left-to-right window: one run, each part in its own direction.
        function pair(label, separator, value) {
            return "\u2066\u2068" + label + "\u2069" + separator + "\u2068" + value + "\u2069\u2069"
        }

        // The text without its direction marks.
        function plain(text) {
            return text.replace(/[\u2066-\u2069]/g, "")
        }

        function select(combo, value) {
            for (let i = 0; i < combo.count; ++i) {
                if (combo.valueAt(i) === value) {
                    combo.currentIndex = i
                    return
                }
            }
            fail("no entry " + value)
        }

        function waitForDeferred() {
            wait(0)
            wait(0)
        }

        // Added, updated and removed cookies of both profiles in the order they came.
        function test_rows() {
            feed.cookie("main", "add", "a=1@Example.test")
            feed.cookie("main", "update", "a=2@example.test")
            feed.cookie("split", "add", "s=x@split.test")
            feed.cookie("main", "remove", "a=2@example.test")
            tryCompare(panel.timelineList, "count", 5)
            const expected = [["SNAPSHOT", "SNAPSHOT.TEST", "boot", "1"], ["ADDED", "main", "a", "1"],
                              ["UPDATED", "main", "a", "2"], ["ADDED", "split", "s", "x"],
                              ["REMOVED", "main", "a", "2"]]
            for (let i = 1; i < expected.length; ++i) {
                const row = rowItem(i)
                verify(row, "row " + i)
                compare(child(row, "eventBadgeLabel").text, expected[i][0])
                compare(row.profileId, expected[i][1])
                compare(row.name, expected[i][2])
                compare(child(row, "valueCell").text, ltr(expected[i][3]))
            }
            const added = child(rowItem(1), "eventBadge")
            compare(String(added.border.color), "#4dbd8b")
            compare(String(child(rowItem(1), "eventBadgeLabel").color), "#4dbd8b")
            compare(String(child(rowItem(2), "eventBadgeLabel").color), "#d8e5f7")
            compare(child(rowItem(0), "eventBadgeLabel").text, "SNAPSHOT")
            verify(child(rowItem(1), "attributeCell").text.indexOf("Session") > 0)
            // A value wider than its cell shows whole in a tool tip while hovered, as text.
            const markup = "<img src='http://192.0.2.1/x.png'>" + "v".repeat(300)
            feed.cookie("main", "add", "long=" + markup + "@example.test")
            tryCompare(panel.timelineList, "count", 6)
            const cell = child(rowItem(5), "valueCell")
            waitForRendering(cell)
            mouseMove(cell, cell.width / 2, cell.height / 2)
            const tip = child(cell, "rrToolTip")
            tryVerify(() => tip.opened)
            compare(tip.text, ltr(markup))
            compare(tip.textFormat, Text.PlainText)
            mouseMove(root, 1, 1)
            tryVerify(() => !tip.visible)
        }

        function test_formatting_data() {
            return [
                        {tag: "added lower case", type: "added", label: "ADDED", color: "#4DBD8B"},
                        {tag: "unknown type", type: "SOME_TYPE", label: "SOME TYPE", color: "#8AA0BF"},
                        {tag: "existing", type: "EXISTING_AT_SESSION_START", label: "EXISTING", color: "#73A9E6"},
                        {tag: "empty", type: "", label: "", color: "#8AA0BF"}
                    ]
        }

        // The recorded words as the window's language shows them, in the rows
        // and their flags; the stored attribute words too.
        function test_wordsFollowTheLanguage_data() {
            return [{tag: "German", language: "de", added: "HINZUGEFÜGT", main: "HAUPT", split: "GETEILT",
                        words: ["Sicher", "SameSite=GELOCKERT", "=MITTEL", "=NICHT GESETZT"]},
                    {tag: "Arabic", language: "ar", added: "مُضاف", main: "الرئيسي", split: "المنقسم",
                        words: ["آمن", "SameSite=متساهل", "=متوسطة", "=غير مُعيَّن"]}]
        }

        function test_wordsFollowTheLanguage(data) {
            verify(feed.useCatalogue(data.language))
            const shown = [panel.eventLabel("ADDED"), panel.profileLabel("main"), panel.profileLabel("split")]
            const flags = panel.cookieFlags(false, true, false, false, "LAX", "", "MEDIUM", false, "UNSET", -1)
            verify(feed.useCatalogue(""))
            compare(shown, [data.added, data.main, data.split])
            compare(panel.profileLabel("main"), "MAIN")
            for (const word of data.words)
                verify(plain(flags).indexOf(word) >= 0, word + " in " + flags)
            for (const english of ["Secure", "LAX", "MEDIUM", "UNSET"])
                verify(flags.indexOf(english) < 0, english + " in " + flags)
        }

        // In a right-to-left line each label stays beside its own value: the
        // Arabic word of SameSite's value never reads as HttpOnly's, and the
        // translated labels stand at the right of their values.
        function test_flagsKeepEachLabelWithItsValue() {
            verify(feed.useCatalogue("ar"))
            const rightToLeft = Qt.application.layoutDirection === Qt.RightToLeft
            const flags = panel.cookieFlags(true, false, false, true, "UNSPECIFIED", "", "MEDIUM", false, "SECURE",
                                            -1)
            verify(feed.useCatalogue(""))
            verify(rightToLeft)
            const drawn = feed.drawnLeftToRight(flags)
            verify(drawn.indexOf("HttpOnly=") < 0 && drawn.indexOf("=HttpOnly") < 0, drawn)
            const arabic = /[\u0600-\u06FF]/
            const sameSite = drawn.indexOf("=SameSite")
            verify(sameSite > 0 && arabic.test(drawn.charAt(sameSite - 1)), drawn)
            // Each pair is one run: between a label and its value stands only
            // the separator, whatever the neighbours are.
            const pairs = plain(flags).split("  \u00B7  ").filter(item => item.indexOf("=") >= 0)
            compare(pairs.length, 3, flags)
            const shown = feed.drawnLeftToRight(flags)
            for (const item of pairs) {
                const parts = item.split("=")
                compare(parts.length, 2, item)
                const label = feed.drawnLeftToRight(parts[0])
                const value = feed.drawnLeftToRight(parts[1])
                verify(shown.indexOf(value + "=" + label) >= 0, item + " in " + shown)
            }
        }

        function test_formatting(data) {
            compare(panel.eventLabel(data.type), data.label)
            compare(panel.eventColor(data.type), data.color)
            compare(panel.displayTimestamp("2025-03-04T05:06:07.089Z"), "2025-03-04 05:06:07.089 UTC")
            compare(panel.displayTimestamp("not a time"), "not a time")
            compare(panel.displayTimestamp(""), "Unknown time")
            compare(panel.displayedValue("", "old", "removed"), "old")
            compare(panel.displayedValue("new", "old", "UPDATED"), "new")
            compare(panel.displayedValue("", "old", "UNCHANGED"), "")
            compare(panel.cookieFlags(false, true, true, true, "LAX", "2026-01-02T03:04:05.006Z", "MEDIUM", false,
                                      "SECURE", 443),
                    "Persistent  ·  Secure  ·  HttpOnly  ·  " + pair("SameSite", "=", "LAX") + "  ·  "
                    + pair("Priority", "=", "MEDIUM") + "  ·  " + pair("Source", "=", "SECURE:" + ltr("443"))
                    + "  ·  " + pair("Expires", " ", ltr("2026-01-02 03:04:05.006 UTC")))
            compare(panel.cookieFlags(true, false, true, false, "", "2026-01-02T03:04:05.006Z", "", true, "SECURE", -1),
                    "Session  ·  Effective secure  ·  Partitioned  ·  " + pair("Source", "=", "SECURE"))
            compare(panel.cookieFlags(false, false, false, false, "", "", "", false, "", 0), "Persistent")
        }

        function test_filters_data() {
            return [
                        {tag: "needle of type and profile", needle: "  UPDATED split ", event: "", profile: "",
                            domain: "", names: ["u"]},
                        {tag: "needle of a type, any letter case", needle: " added ", event: "", profile: "",
                            domain: "", names: ["a", "v", "u"]},
                        {tag: "needle across two fields", needle: "case.test / v", event: "", profile: "", domain: "",
                            names: ["v"]},
                        {tag: "startup snapshot", needle: "", event: "PRESENT_IN_STARTUP_SNAPSHOT", profile: "",
                            domain: "", names: ["boot"]},
                        {tag: "profile", needle: "", event: "", profile: "split", domain: "", names: ["u", "u"]},
                        {tag: "domain in other letter case", needle: "", event: "", profile: "", domain: "case.test",
                            names: ["a", "v"]},
                        {tag: "spaces only", needle: "   ", event: "", profile: "", domain: "",
                            names: ["boot", "a", "v", "u", "u"]}
                    ]
        }

        function test_filters(data) {
            feed.cookie("main", "add", "a=1@Case.TEST")
            feed.cookie("main", "add", "v=added@case.test")
            feed.cookie("split", "add", "u=1@split.test")
            feed.cookie("split", "update", "u=2@split.test")
            tryCompare(panel.timelineList, "count", 5)
            child(panel, "searchField").text = data.needle
            if (data.event !== "")
                select(child(panel, "eventFilter"), data.event)
            if (data.profile !== "")
                select(child(panel, "profileFilter"), data.profile)
            if (data.domain !== "")
                select(child(panel, "domainFilter"), data.domain === "case.test" ? "Case.TEST" : data.domain)
            const names = []
            for (let i = 0; i < panel.filteredTimeline.count; ++i)
                names.push(rowItem(i).name)
            compare(names, data.names)
            compare(child(panel, "emptyState").visible, false)
        }

        function test_emptyStates() {
            compare(child(panel, "emptyTitle").text, "NO COOKIE EVENTS IN VIEW")
            child(panel, "searchField").text = "nothing like this"
            tryCompare(panel.timelineList, "count", 0)
            tryVerify(() => child(panel, "emptyState").visible)
            compare(child(panel, "emptyHint").text, "Change or clear the active filters to see other events.")
            verify(!child(panel, "clearViewButton").enabled)
            child(panel, "searchField").text = ""
            panel.timeline = null
            tryCompare(child(panel, "emptyTitle"), "text", "COOKIE RECORDER NOT CONNECTED")
            compare(child(panel, "emptyHint").text, "Pass the cookieTimeline model when showing this panel.")
            panel.clearView()
            compare(child(panel, "statusText").text, "Clear view is not available for this recorder model.")
        }

        // Paused, only rows that pass the filters count; a click follows again.
        function test_followLive() {
            for (let i = 0; i < 20; ++i)
                feed.cookie("main", "add", "fill" + i + "=1@example.test")
            tryCompare(panel.timelineList, "count", 21)
            select(child(panel, "profileFilter"), "main")
            const button = child(panel, "followLiveButton")
            compare(button.text, "PAUSE AUTO-SCROLL")
            mouseClick(button)
            compare(button.text, "FOLLOW LIVE")
            verify(button.primary)
            waitForDeferred()
            for (let j = 0; j < 3; ++j)
                feed.cookie("main", "add", "new" + j + "=1@example.test")
            feed.cookie("split", "add", "other=1@example.test")
            tryCompare(panel, "unseenEventCount", 3)
            compare(button.text, "FOLLOW LIVE (3)")
            mouseClick(button)
            compare(button.text, "PAUSE AUTO-SCROLL")
            compare(panel.unseenEventCount, 0)
            tryVerify(() => panel.timelineList.atYEnd)
            // A filter change resets the counter at once.
            mouseClick(button)
            feed.cookie("main", "add", "late=1@example.test")
            tryCompare(panel, "unseenEventCount", 1)
            child(panel, "searchField").text = "late"
            compare(panel.unseenEventCount, 0)
            waitForDeferred()
            compare(panel.previousFilteredCount, 1)
            // Hidden and shown again, the cookie panel forgets the unseen rows but lists them.
            panel.visible = false
            feed.cookie("main", "add", "late2=1@example.test")
            tryCompare(panel, "unseenEventCount", 1)
            panel.visible = true
            compare(panel.unseenEventCount, 0)
            compare(panel.filteredTimeline.count, 2)
        }

        // At the capacity each new row drops the oldest; paused, the counter grows.
        function test_capacity() {
            verify(feed.newCookieRecorder(5))
            panel.timeline = feed.cookies
            for (let i = 0; i < 5; ++i)
                feed.cookie("main", "add", "c" + i + "=1@example.test")
            tryCompare(panel.timelineList, "count", 5)
            mouseClick(child(panel, "followLiveButton"))
            for (let j = 5; j < 8; ++j)
                feed.cookie("main", "add", "c" + j + "=1@example.test")
            tryCompare(panel, "unseenEventCount", 3)
            compare(panel.timelineList.count, 5)
            compare(rowItem(0).name, "c3")
            compare(child(panel, "followLiveButton").text, "FOLLOW LIVE (3)")
        }

        // CLEAR VIEW empties the list only: the domains, their selection and the file stay.
        function test_clearView() {
            feed.cookie("main", "add", "a=1@one.test")
            feed.cookie("split", "add", "b=1@two.test")
            tryCompare(panel.timelineList, "count", 3)
            tryVerify(() => feed.cookieFileEvents() >= 3)
            const stored = feed.cookieFileEvents()
            const domainFilter = child(panel, "domainFilter")
            select(domainFilter, "two.test")
            tryCompare(panel.timelineList, "count", 1)
            panel.actionMessageDuration = 300
            mouseClick(child(panel, "clearViewButton"))
            compare(panel.timeline.rowCount(), 0)
            compare(panel.timelineList.count, 0)
            compare(child(panel, "statusText").text, "View cleared. The append-only evidence timeline was not deleted.")
            verify(child(panel, "statusBar").visible)
            compare(domainFilter.count, 4)
            compare(domainFilter.currentValue, "two.test")
            compare(feed.cookieFileEvents(), stored)
            feed.cookie("split", "add", "c=1@two.test")
            tryCompare(panel.timelineList, "count", 1)
            tryCompare(child(panel, "statusBar"), "visible", false)
        }

        function test_details() {
            feed.cookie("main", "add", "a=1@example.test")
            tryCompare(panel.timelineList, "count", 2)
            const row = rowItem(1)
            const shownText = panel.buildCookieDetailText(row, true)
            const expected = panel.buildCookieDetailText(row)
            const summary = "#" + row.sequence + " - " + ltr("example.test") + " - ADDED"
            const json = row.evidenceRecordJson
            mouseClick(row)
            const dialog = panel.cookieDetailsDialog
            tryCompare(dialog, "opened", true)
            compare(dialog.width, 1040)
            compare(dialog.height, 820)
            compare(dialog.x, Math.round((root.width - 1040) / 2))
            compare(panel.selectedDetailSummary, summary)
            // Shown with its values in their own direction, copied as stored.
            compare(dialog.textArea.text, shownText)
            verify(shownText.indexOf(ltr("example.test")) >= 0)
            compare(dialog.textArea.selectedText, "")
            dialog.textArea.select(3, 9)
            mouseClick(child(dialog.contentItem, "copyAllButton"))
            compare(feed.clipboardText, expected)
            verify(!/[\u2066-\u2069]/.test(feed.clipboardText))
            compare(dialog.textArea.selectedText, "")
            compare(panel.detailActionMessage, "Complete cookie details copied to clipboard.")
            const marker = "EVIDENCE RECORD JSON (FORMATTED)\n" + "=".repeat(32) + "\n"
            const section = feed.clipboardText.substring(feed.clipboardText.indexOf(marker) + marker.length)
            compare(section, json)
            compare(JSON.stringify(JSON.parse(section)), JSON.stringify(JSON.parse(json)))
            // Escape closes only the pop-up and empties its state.
            const closed = signalSpy.createObject(testCase, {target: panel, signalName: "closeRequested"})
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "opened", false)
            compare(closed.count, 0)
            compare(panel.selectedDetailText, "")
            compare(panel.detailActionMessage, "")
            child(panel, "searchField").forceActiveFocus()
            keyClick(Qt.Key_Escape)
            compare(closed.count, 1)
            // Hiding the panel closes an open pop-up.
            panel.openCookieDetails(row)
            tryCompare(dialog, "opened", true)
            panel.visible = false
            tryCompare(dialog, "opened", false)
            compare(panel.selectedDetailSummary, "")
        }

        function test_detailMessageTimer() {
            feed.cookie("main", "add", "a=1@example.test")
            tryCompare(panel.timelineList, "count", 2)
            panel.openCookieDetails(rowItem(1))
            tryCompare(panel.cookieDetailsDialog, "opened", true)
            // A second copy restarts the time the message stays.
            panel.detailMessageDuration = 400
            panel.copyAllCookieDetails()
            wait(250)
            panel.copyAllCookieDetails()
            wait(250)
            compare(panel.detailActionMessage, "Complete cookie details copied to clipboard.")
            tryCompare(panel, "detailActionMessage", "")
            panel.cookieDetailsDialog.close()
        }

        function test_detailText() {
            const text = panel.buildCookieDetailText({sequence: 0, eventType: "REMOVED", domain: "", name: "n",
                                                         value: "v\nw", sessionCookie: undefined, httpOnly: true,
                                                         evidenceRecordJson: "{\n}\n"})
            const lines = text.split("\n")
            compare(lines.slice(0, 3), ["EVENT IDENTITY", "==============", "Sequence: 0"])
            compare(lines[lines.indexOf("Name (full):") + 1], "n")
            compare(lines.slice(lines.indexOf("Current value (full):"), lines.indexOf("Current value (full):") + 4),
                    ["Current value (full):", "v", "w", ""])
            compare(lines[lines.indexOf("Previous value (full):") + 1], "<unavailable>")
            verify(lines.indexOf("Domain: <empty>") > 0)
            // A flag the record does not hold is not shown as false.
            verify(lines.indexOf("Session cookie: <unavailable>") > 0)
            verify(lines.indexOf("HttpOnly: true") > 0)
            compare(lines[lines.indexOf("COOKIE ATTRIBUTES") - 1], "")
            compare(lines[lines.indexOf("COOKIE ATTRIBUTES") - 2], "<unavailable>")
            compare(lines[lines.indexOf("RECORDER DETAILS") + 1], "=".repeat(16))
            verify(lines.indexOf("Derivation: <unavailable>") < 0)
            verify(text.endsWith("=".repeat(32) + "\n{\n}\n"))
            compare(panel.completeText(""), "<empty>")
            compare(panel.completeText(null), "<unavailable>")
        }

        // Beside the browser at 1920 px the panel is about 700 px wide: each
        // column of a set width still shows its whole title.
        function test_columnTitlesFit() {
            panel.width = 700
            verify(panel.compactLayout)
            const fixed = ["OBSERVED", "EVENT", "PROFILE"]
            let found = 0
            const visit = function (item) {
                const kids = item.children || []
                for (let i = 0; i < kids.length; ++i) {
                    const cell = kids[i]
                    if (cell.objectName === "timelineHeaderCell" && fixed.indexOf(cell.text) >= 0) {
                        ++found
                        tryVerify(function () {
                            return cell.width > 0 && !cell.truncated
                        }, 3000, cell.text)
                    }
                    visit(cell)
                }
            }
            visit(panel)
            compare(found, fixed.length)
        }

        // Beside the browser a longer language's event and profile words still show whole.
        function test_wordsShowWholeBesideTheBrowser_data() {
            return [{tag: "German", language: "de"}, {tag: "Arabic", language: "ar"}]
        }

        function test_wordsShowWholeBesideTheBrowser(data) {
            feed.cookie("split", "add", "s=x@split.test")
            tryCompare(panel.timelineList, "count", 2)
            verify(feed.useCatalogue(data.language))
            try {
                // The program starts in its language: a panel made in it.
                panel = createTemporaryObject(panelComponent, root, {width: 700})
                tryCompare(panel.timelineList, "count", 2)
                verify(panel.compactLayout)
                let row = null
                tryVerify(() => (row = rowItem(1)) !== null)
                const profile = child(row, "profileCell")
                tryVerify(() => profile.width > 0)
                verify(!profile.truncated, profile.text)
                const label = child(row, "eventBadgeLabel")
                verify(child(row, "eventBadge").width >= label.implicitWidth + 16, label.text)
            } finally {
                verify(feed.useCatalogue(""))
            }
        }

        // Beside the browser the panel is narrow: an observed time still shows
        // whole, its date and zone included, in every row.
        function test_timesShowWhole() {
            panel.width = 700
            verify(panel.compactLayout)
            const cell = child(rowItem(0), "cookieObservedCell")
            verify(cell)
            tryVerify(() => cell.width > 0)
            verify(!cell.truncated, cell.text)
            verify(/\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} UTC/.test(cell.text), cell.text)
        }

        function test_layoutSwitch() {
            panel.width = 1139
            verify(panel.compactLayout)
            tryCompare(child(panel, "filterBar"), "height", 174)
            compare(panel.background.radius, 8)
            panel.width = 1140
            verify(!panel.compactLayout)
            tryCompare(child(panel, "filterBar"), "height", 42)
            compare(panel.background.radius, 16)
        }

        // Both palettes, with the pop-up open; in screenshot mode only greys.
        function test_screenshots() {
            feed.cookie("main", "add", "session=abc@example.test")
            feed.cookie("split", "update", "boot=2@snapshot.test")
            tryCompare(panel.timelineList, "count", 3)
            for (const light of [false, true]) {
                panel.screenshotMode = light
                const name = light ? "cookie-panel-light" : "cookie-panel-dark"
                waitForRendering(panel)
                verify(feed.saveWindow(panel.Window.window, name + ".png"))
                panel.openCookieDetails(rowItem(1))
                tryCompare(panel.cookieDetailsDialog, "opened", true)
                waitForRendering(panel.cookieDetailsDialog.contentItem)
                verify(feed.saveWindow(panel.Window.window, name + "-details.png"))
                if (light)
                    verify(feed.onlyGreys(name + "-details.png"))
                panel.cookieDetailsDialog.close()
                tryCompare(panel.cookieDetailsDialog, "visible", false)
            }
            panel.screenshotMode = false
        }
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
