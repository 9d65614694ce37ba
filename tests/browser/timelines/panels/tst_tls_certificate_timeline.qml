import QtQuick
import QtTest
import "qrc:/" as BrowserUi

// The live TLS certificate panel on the real recorder: rows, the counters line,
// a CHANGED observation after the intermediate changed, the filters and the
// search, follow-live across hiding, CLEAR VIEW, the pop-up against openssl and
// COPY ALL by pointer and keys, the same record live and sealed, the layout
// switch and the screenshot palette.
Item {
    id: root
    width: 1500
    height: 1000

    Component {
        id: panelComponent
        BrowserUi.TlsCertificateTimeline {
            width: 1400
            height: 900
            timeline: feed.certificates
        }
    }

    Component {
        id: reviewComponent
        BrowserUi.TlsCertificateReview {
            width: 1400
            height: 900
        }
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }

    TestCase {
        id: testCase
        name: "TlsCertificateTimeline"
        when: windowShown

        property var panel: null

        function init() {
            verify(feed.newCertificateRecorder(2000))
            panel = createTemporaryObject(panelComponent, root)
            verify(panel)
            verify(feed.observe("main", "https://Site.test:8443/a"))
            verify(feed.observe("main", "https://site.test:8443/b"))
            verify(feed.observe("main", "https://site.test:8443/c", "b"))
            verify(feed.observe("split", "https://other.test/"))
            tryCompare(panel.certificateList, "count", 4)
            // The panel takes a new model over once the creation's events are done.
            wait(0)
        }

        // A case that failed in another language leaves the next in English.
        function cleanup() {
            verify(feed.useCatalogue(""))
        }

        function rowItem(index) {
            panel.certificateList.positionViewAtIndex(index, 0)
            return panel.certificateList.itemAtIndex(index)
        }

        function child(item, name) {
            return findChild(item, name)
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

        function field(report, label) {
            const lines = report.split("\n")
            for (let i = 0; i < lines.length; ++i) {
                if (lines[i].indexOf(label + ": ") === 0)
                    return lines[i].substring(label.length + 2)
            }
            return "<no line " + label + ">"
        }

        // A value as the panel shows it: in a left-to-right isolate.
        function ltr(text) {
            return "\u2066" + text + "\u2069"
        }

        function test_rowsAndCounters() {
            const types = []
            for (let i = 0; i < 4; ++i)
                types.push(rowItem(i).eventType)
            compare(types, ["FIRST_OBSERVED", "REOBSERVED", "CHANGED", "FIRST_OBSERVED"])
            compare(child(rowItem(0), "hostCell").text, ltr("site.test:8443"))
            compare(child(rowItem(3), "hostCell").text, ltr("other.test:443"))
            compare(child(rowItem(0), "statusCell").text, "SUCCEEDED")
            compare(child(rowItem(0), "detailCell").text,
                    ltr("TLS 1.3") + " · Issuer: " + ltr("Quorvex Test Intermediate") + " · ")
            compare(child(rowItem(0), "fingerprintCell").text, "SHA-256 " + ltr(feed.leaf("sha256")))
            compare(rowItem(0).Accessible.name, "site.test, " + rowItem(0).observedAtUtc + ", SUCCEEDED")
            compare(child(panel, "countersText").text,
                    "4 captured · 2 first observed · 1 reobserved · 1 changed · recording")
            mouseClick(child(panel, "clearViewButton"))
            compare(panel.certificateList.count, 0)
            compare(child(panel, "countersText").text,
                    "4 captured · 2 first observed · 1 reobserved · 1 changed · recording")
            compare(child(panel, "statusText").text, "View cleared. The certificate evidence was not deleted.")
            // Nothing to scroll: no scroll bar.
            tryVerify(() => !child(panel, "tableScrollBar").visible)
            compare(child(panel, "hostFilter").count, 3)
            compare(panel.eventLabel("first_observed"), "FIRST OBSERVED")
        }

        // The recorded words as the window's language shows them, the
        // engine's number left to right.
        function test_wordsFollowTheLanguage_data() {
            return [{tag: "German", language: "de", failed: "FEHLGESCHLAGEN", succeeded: "ERFOLGREICH",
                        first: "ERSTMALS BEOBACHTET", main: "HAUPT"},
                    {tag: "Arabic", language: "ar", failed: "فشل", succeeded: "نجح", first: "أول رصد",
                        main: "الرئيسي"}]
        }

        function test_wordsFollowTheLanguage(data) {
            verify(feed.useCatalogue(data.language))
            const shown = [panel.statusLabel("FAILED", "FAILED"), panel.statusLabel("SUCCEEDED · 4", "SUCCEEDED"),
                           panel.eventLabel("FIRST_OBSERVED"), panel.profileLabel("main")]
            verify(feed.useCatalogue(""))
            compare(shown, [data.failed, data.succeeded + " · " + ltr("4"), data.first, data.main])
        }

        // Beside the browser a longer language's words still show whole.
        function test_wordsShowWholeBesideTheBrowser_data() {
            return [{tag: "German", language: "de"}, {tag: "Arabic", language: "ar"}]
        }

        function test_wordsShowWholeBesideTheBrowser(data) {
            verify(feed.useCatalogue(data.language))
            try {
                // The program starts in its language: a panel made in it.
                panel = createTemporaryObject(panelComponent, root, {width: 700})
                tryCompare(panel.certificateList, "count", 4)
                verify(panel.compactLayout)
                const row = rowItem(0)
                for (const name of ["eventCell", "profileCell", "statusCell"]) {
                    const cell = child(row, name)
                    tryVerify(() => cell.width > 0)
                    verify(!cell.truncated, name + " " + cell.text)
                }
            } finally {
                verify(feed.useCatalogue(""))
            }
        }

        // The row's second line lists what the observation has, without a
        // leading separator for a missing protocol.
        function test_detailLine_data() {
            return [{tag: "whole", protocol: "TLS 1.2", issuer: "CA", sha: "ab",
                        text: ltr("TLS 1.2") + " · Issuer: " + ltr("CA") + " · SHA-256 " + ltr("ab")},
                    {tag: "no protocol", protocol: "", issuer: "CA", sha: "ab",
                        text: "Issuer: " + ltr("CA") + " · SHA-256 " + ltr("ab")},
                    {tag: "fingerprint only", protocol: "", issuer: "", sha: "ab", text: "SHA-256 " + ltr("ab")},
                    {tag: "no fingerprint", protocol: "TLS 1.3", issuer: "", sha: "", text: ltr("TLS 1.3")}]
        }

        function test_detailLine(data) {
            compare(panel.detailLine(data.protocol, data.issuer, data.sha) + panel.fingerprintText(data.sha), data.text)
        }

        // A row too narrow for its second line cuts the fingerprint in its
        // middle, keeping its start and end, and shows it whole in the tool
        // tip; with room for both, neither is cut.
        function test_fingerprintCutInTheMiddle_data() {
            return [{tag: "wide", width: 1400, cut: false, mirrored: false},
                    {tag: "narrow", width: 560, cut: true, mirrored: false},
                    {tag: "narrow, mirrored", width: 560, cut: true, mirrored: true}]
        }

        // Where the drawn text of a cell starts and ends in the root's coordinates.
        function drawnText(cell) {
            const text = child(cell, "elidedCellText")
            const left = text.effectiveHorizontalAlignment === Text.AlignRight
                       ? text.width - text.rightPadding - text.contentWidth : text.leftPadding
            const start = text.mapToItem(root, left, 0).x
            return {left: start, right: start + text.contentWidth}
        }

        function test_fingerprintCutInTheMiddle(data) {
            panel.LayoutMirroring.enabled = data.mirrored
            panel.LayoutMirroring.childrenInherit = true
            panel.width = data.width
            const row = rowItem(0)
            const cell = child(row, "fingerprintCell")
            const detail = child(row, "detailCell")
            const sha = row.leafSha256
            compare(sha.length, 64)
            tryVerify(() => cell.width > 0 && row.width > 0 && row.width <= data.width)
            compare(cell.truncated, data.cut)
            const shown = child(cell, "elidedCellText").text
            verify(shown.indexOf("SHA-256 ") >= 0, shown)
            verify(shown.indexOf(sha.substring(0, 4)) >= 0, shown)
            verify(shown.indexOf(sha.substring(60)) >= 0, shown)
            compare(shown.indexOf("\u2026") >= 0, data.cut)
            verify(detail.width + cell.width <= row.width - panel.timeColumnWidth + 1)
            // Laid out in the row once it has polished; the fingerprint stands
            // beside the issuer and its separator, on its side of the line.
            tryVerify(() => cell.x + cell.width <= row.width + 1)
            tryVerify(() => data.mirrored ? drawnText(cell).right <= drawnText(detail).left + 1
                                          : drawnText(detail).right <= drawnText(cell).left + 1)
            const gap = data.mirrored ? drawnText(detail).left - drawnText(cell).right
                                      : drawnText(cell).left - drawnText(detail).right
            verify(gap < 8, "a gap of " + gap + " px between the issuer and the fingerprint")
            compare(cell.toolTipText.replace(/[\u2066\u2069]/g, ""), sha)
            if (!data.cut)
                return
            // The whole digest in the tool tip, on one line.
            const tip = child(cell, "rrToolTip")
            mouseMove(cell, cell.width / 2, cell.height / 2)
            tryCompare(tip, "visible", true)
            compare(tip.contentItem.lineCount, 1)
            mouseMove(panel, 5, 5)
        }

        // The status column tells how the load ended, as the details do: a
        // refused certificate's load FAILED while the engine's status is 0.
        function test_statusColumn_data() {
            return [
                        {tag: "refused certificate", load: "FAILED", status: 0, error: true, text: "FAILED", found: 1},
                        {tag: "accepted with a status", load: "SUCCEEDED", status: 4, error: true,
                            text: "SUCCEEDED · \u20664\u2069", found: 5},
                        {tag: "stopped", load: "STOPPED", status: 0, error: false, text: "STOPPED", found: 1},
                        {tag: "no load status", load: "", status: 16, error: true, text: "\u206616\u2069", found: 0}
                    ]
        }

        function test_statusColumn(data) {
            verify(feed.observe("main", "https://refused.test/", "a", data.load, data.status, data.error))
            tryCompare(panel.certificateList, "count", 5)
            const row = rowItem(4)
            const cell = child(row, "statusCell")
            compare(cell.text, data.text)
            compare(cell.color, data.error ? panel.panelTheme.certificateErrorText : panel.panelTheme.secondaryText)
            compare(row.Accessible.name, "refused.test, " + row.observedAtUtc + ", " + data.text.replace(/[\u2066\u2069]/g, ""))
            mouseClick(row)
            tryCompare(panel.certificateDetailsDialog, "opened", true)
            compare(field(panel.selectedDetailText, "Terminal status"), data.load === "" ? "<empty>" : data.load)
            panel.certificateDetailsDialog.close()
            tryCompare(panel.certificateDetailsDialog, "visible", false)
            // The search finds the load status too.
            if (data.found > 0) {
                child(panel, "searchField").text = data.load.toLowerCase()
                compare(panel.certificateList.count, data.found)
            }
        }

        function test_filters_data() {
            return [
                        {tag: "needle of type and profile", needle: "REOBSERVED main", host: "", event: "", rows: 1},
                        {tag: "changed", needle: "", host: "", event: "CHANGED", rows: 1},
                        {tag: "host in other letter case", needle: "", host: "SITE.TEST", event: "", rows: 3},
                        {tag: "needle in the URL", needle: "8443/c", host: "", event: "", rows: 1},
                        {tag: "needle in the protocol", needle: "tls 1.3", host: "", event: "", rows: 4},
                        {tag: "no match", needle: "nothing", host: "", event: "", rows: 0}
                    ]
        }

        function test_filters(data) {
            child(panel, "searchField").text = data.needle
            if (data.event !== "")
                select(child(panel, "eventFilter"), data.event)
            if (data.host !== "")
                panel.filteredTimeline.selectedKey = data.host
            compare(panel.certificateList.count, data.rows)
            if (data.rows === 0)
                compare(child(panel, "emptyHint").text, "Change or clear the active filters to see other observations.")
        }

        // Hidden and shown again while paused, the counter keeps the rows that came.
        function test_followLiveAcrossHiding() {
            const button = child(panel, "followLiveButton")
            mouseClick(button)
            compare(button.text, "FOLLOW LIVE")
            compare(button.Accessible.name, "Follow live certificate observations")
            panel.visible = false
            verify(feed.observe("main", "https://site.test:8443/d"))
            verify(feed.observe("split", "https://third.test/"))
            tryCompare(panel, "unseenEventCount", 2)
            panel.visible = true
            wait(0)
            compare(panel.unseenEventCount, 2)
            compare(button.text, "FOLLOW LIVE (2)")
            select(child(panel, "hostFilter"), "third.test")
            compare(panel.unseenEventCount, 0)
        }

        function test_details() {
            const row = rowItem(2)
            compare(row.eventType, "CHANGED")
            mouseClick(row)
            const dialog = panel.certificateDetailsDialog
            tryCompare(dialog, "opened", true)
            compare(dialog.width, 1080)
            compare(dialog.height, 840)
            compare(panel.selectedDetailSummary, "#" + row.sequence + " · " + ltr("site.test") + " · CHANGED")
            // Shown with its values in their own direction; COPY ALL copies the
            // record as shown, without the marks.
            const shown = dialog.textArea.text
            verify(shown.indexOf("Host: " + ltr("site.test")) >= 0)
            const copy = child(dialog.contentItem, "detailCopyButton")
            copy.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            const report = feed.clipboardText
            verify(!/[\u2066-\u2069]/.test(report))
            compare(field(report, "Leaf SHA-256"), feed.leaf("sha256"))
            compare(field(report, "Subject display name"), "Quorvex Fixture")
            compare(field(report, "Issuer display name"), "Quorvex Test Intermediate")
            compare(field(report, "Effective").substring(0, 10), rowItem(2).validFromUtc.substring(0, 10))
            const lines = report.split("\n")
            const der = lines[lines.indexOf("Certificate DER (Base64):") + 1]
            compare(feed.derFingerprint(der), feed.leaf("sha256"))
            // Its moments in the form of every shown moment.
            const instant = function (shownMoment) {
                verify(/^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} UTC$/.test(shownMoment), shownMoment)
                return new Date(shownMoment.replace(" ", "T").replace(" UTC", "Z")).getTime()
            }
            compare(instant(field(report, "Expiry")), new Date(feed.leaf("enddate")).getTime())
            compare(instant(field(report, "Effective")), new Date(feed.leaf("startdate")).getTime())
            // COPY ALL by keys: Tab reaches it, Space copies.
            compare(panel.detailActionMessage, "Complete TLS certificate evidence copied to clipboard.")
            const marker = "EVIDENCE RECORD JSON (FORMATTED)\n" + "=".repeat(32) + "\n"
            const section = report.substring(report.indexOf(marker) + marker.length)
            compare(JSON.stringify(JSON.parse(section)), JSON.stringify(JSON.parse(rowItem(2).evidenceRecordJson)))
            const closed = signalSpy.createObject(testCase, {target: panel, signalName: "closeRequested"})
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "opened", false)
            compare(closed.count, 0)
            compare(panel.selectedDetailText, "")
        }

        // The live record reads in the window's language, its stored words
        // too; COPY ALL copies it in that language, without the marks, its
        // stored words as stored (as the English copy has them).
        function test_detailsInTheWindowsLanguage() {
            const row = rowItem(2)
            verify(feed.useCatalogue("de"))
            panel.openCertificateDetails(row)
            const dialog = panel.certificateDetailsDialog
            tryCompare(dialog, "opened", true)
            const shown = dialog.textArea.text
            compare(panel.selectedDetailSummary, "#" + row.sequence + " · " + ltr("site.test") + " · GEÄNDERT")
            verify(shown.startsWith("BEOBACHTUNGSIDENTITÄT\n"), shown.substring(0, 40))
            verify(shown.indexOf("Ereignistyp: GEÄNDERT\n") >= 0)
            panel.copyAllDetails()
            verify(feed.useCatalogue(""))
            const shownLines = shown.replace(/[\u2066\u2068\u2069]/g, "").split("\n")
            const copied = feed.clipboardText.split("\n")
            compare(copied.length, shownLines.length)
            for (let i = 0; i < copied.length; ++i) {
                if (copied[i] !== shownLines[i])
                    compare(copied[i].split(": ")[0], shownLines[i].split(": ")[0])
            }
            verify(feed.clipboardText.startsWith("BEOBACHTUNGSIDENTITÄT\n"))
            verify(copied.indexOf("Ereignistyp: CHANGED") >= 0)
            verify(copied.indexOf("Profil: main") >= 0)
            verify(feed.clipboardText.indexOf("Event type") < 0)
            dialog.close()
            tryCompare(dialog, "opened", false)
        }

        // One observation copied whole from the live pop-up and from the
        // review's certificate tab over the file the recorder sealed: one text,
        // line by line, in each language; a failed load with the engine's
        // error among them. The review's COPY ALL copies all of them, in its
        // list's order.
        function test_sameRecordLiveAndSealed_data() {
            return [{tag: "English", language: ""}, {tag: "German", language: "de"},
                    {tag: "Arabic", language: "ar"}]
        }

        function test_sameRecordLiveAndSealed(data) {
            verify(feed.observe("split", "https://failed.test/x", "b", "FAILED", 5, true))
            tryCompare(panel.certificateList, "count", 5)
            verify(feed.useCatalogue(data.language))
            const live = {}
            for (let i = 0; i < panel.certificateList.count; ++i) {
                const row = rowItem(i)
                verify(row, "row " + i)
                panel.openCertificateDetails(row)
                tryCompare(panel.certificateDetailsDialog, "opened", true)
                panel.copyAllDetails()
                live[String(row.sequence)] = feed.clipboardText
                panel.certificateDetailsDialog.close()
                tryCompare(panel.certificateDetailsDialog, "opened", false)
            }
            const model = feed.sealedCertificates()
            verify(model, "the sealed file opens in the review")
            const review = createTemporaryObject(reviewComponent, root, {"reviewModel": model})
            verify(review)
            tryCompare(review.reviewModel, "count", 5)
            const inOrder = []
            for (let i = 0; i < review.reviewModel.count; ++i) {
                review.list.currentIndex = i
                const sequence = String(review.reviewModel.get(i).sequence)
                tryVerify(() => String(review.selectedRecord.sequence) === sequence)
                compare(review.selectedRecord.detailAvailable, true, review.selectedRecord.detailError)
                const reviewLines = review.copyTextOf(review.selectedRecord).split("\n")
                const liveLines = live[sequence].split("\n")
                for (let k = 0; k < Math.max(liveLines.length, reviewLines.length); ++k)
                    compare(reviewLines[k], liveLines[k], "observation " + sequence + ", line " + (k + 1))
                inOrder.push(live[sequence])
            }
            review.copyAllDetails()
            tryCompare(review, "copyingAll", false)
            compare(feed.clipboardText, inOrder.join("\n\n"))
        }

        function test_smallWindowPopup() {
            const window = panel.Window.window
            window.width = 500
            window.height = 400
            panel.openCertificateDetails(rowItem(0))
            const dialog = panel.certificateDetailsDialog
            tryCompare(dialog, "opened", true)
            tryCompare(dialog.parent, "width", 500)
            compare(dialog.width, 520)
            compare(dialog.height, 520)
            dialog.close()
            window.width = 1500
            window.height = 1000
        }

        // Beside the browser at 1920 px the panel is about 700 px wide: each
        // column of a set width still shows its whole title.
        function test_columnTitlesFit() {
            panel.width = 700
            verify(panel.compactLayout)
            const fixed = ["OBSERVED", "EVENT", "PROFILE", "HOST", "STATUS"]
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

        // Beside the browser the panel is narrow: an observed time still shows
        // whole, its date and zone included, in every row.
        function test_timesShowWhole() {
            panel.width = 700
            verify(panel.compactLayout)
            const cell = child(rowItem(0), "certificateObservedCell")
            verify(cell)
            tryVerify(() => cell.width > 0)
            verify(!cell.truncated, cell.text)
            verify(/\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} UTC/.test(cell.text), cell.text)
        }

        function test_layoutSwitch() {
            panel.width = 1119
            verify(panel.compactLayout)
            tryCompare(child(panel, "filterBar"), "height", 176)
            panel.width = 1120
            verify(!panel.compactLayout)
            tryCompare(child(panel, "filterBar"), "height", 42)
        }

        function test_screenshots() {
            for (const light of [false, true]) {
                panel.screenshotMode = light
                const name = light ? "tls-panel-light" : "tls-panel-dark"
                waitForRendering(panel)
                verify(feed.saveWindow(panel.Window.window, name + ".png"))
                panel.openCertificateDetails(rowItem(2))
                tryCompare(panel.certificateDetailsDialog, "opened", true)
                waitForRendering(panel.certificateDetailsDialog.contentItem)
                verify(feed.saveWindow(panel.Window.window, name + "-details.png"))
                if (light)
                    verify(feed.onlyGreys(name + "-details.png"))
                panel.certificateDetailsDialog.close()
                tryCompare(panel.certificateDetailsDialog, "visible", false)
            }
            panel.screenshotMode = false
        }
    }
}
