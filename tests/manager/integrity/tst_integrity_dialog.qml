import QtQuick
import QtTest
import "qrc:/" as KalventUi

Item {
    id: root
    width: 1024
    height: 768

    Component {
        id: dialogComponent
        KalventUi.IntegrityDialog {}
    }

    TestCase {
        name: "IntegrityDialog"
        when: windowShown

        function find(dialog, name) {
            return findChild(dialog.contentItem, name)
        }

        // A shown text without the marks of its values.
        function plain(text) {
            return text.replace(/[\u200b\u2060\u2066-\u2069]/g, "")
        }

        function waitForRun(dialog) {
            tryVerify(function () { return !dialog.verifier.busy }, 240000)
        }

        function initTestCase() {
            verify(testController.fixtureReady)
        }

        function test_states_data() {
            return [
                {tag: "pending", state: "pending", word: "Pending", color: "#a5b7cd"},
                {tag: "checking", state: "checking", word: "Checking...", color: "#f9c712"},
                {tag: "not-checked", state: "not-checked", word: "Not checked", color: "#a5b7cd"},
                {tag: "verified", state: "verified", word: "Verified", color: "#7dd3a6"},
                {tag: "altered", state: "altered", word: "Altered", color: "#ff7777"},
                {tag: "cancelled", state: "cancelled", word: "Cancelled", color: "#a5b7cd"},
                {tag: "incomplete", state: "incomplete", word: "Incomplete", color: "#ffb76b"},
                {tag: "untrusted", state: "untrusted", word: "Untrusted authority", color: "#ffb76b"},
                {tag: "unstamped", state: "unstamped", word: "No time stamp", color: "#ffb76b"},
                {tag: "unknown", state: "odd", word: "Incomplete", color: "#a5b7cd"}
            ]
        }

        function test_states(data) {
            const dialog = createTemporaryObject(dialogComponent, root, {controller: testController})
            compare(dialog.stateText(data.state), data.word)
            compare(String(dialog.stateColor(data.state)).toLowerCase(), data.color)
        }

        function test_refusedStartShowsTheStartError() {
            testController.refuse = true
            const dialog = createTemporaryObject(dialogComponent, root, {controller: testController})
            dialog.show(false, "A-1", false)
            compare(dialog.started, false)
            compare(dialog.startError,
                    "Verification could not start. Close any active acquisition or review and try again.")
            verify(find(dialog, "integrityVerify").visible)
            verify(!find(dialog, "integrityOutcome").visible)
            testController.refuse = false
            find(dialog, "integrityVerify").clicked()
            verify(dialog.started)
            compare(dialog.startError, "")
            waitForRun(dialog)
            dialog.close()
        }

        function test_closedCaseWaitsForThePasswordAndShowsTheTable() {
            const dialog = createTemporaryObject(dialogComponent, root, {controller: testController})
            compare(dialog.width, 760)
            compare(dialog.height, 620)
            dialog.show(true, "C-1", true)
            const password = find(dialog, "integrityPassword")
            verify(password.visible)
            compare(password.text, "")
            verify(!dialog.started)
            verify(!dialog.verifier.busy)
            password.text = "pw"
            find(dialog, "integrityVerify").clicked()
            compare(testController.lastPassword, "pw")
            compare(password.text, "")
            verify(dialog.started)
            verify(!password.visible)
            verify(find(dialog, "integrityCancel").visible)
            verify(!find(dialog, "integrityClose").visible)
            waitForRun(dialog)
            verify(password.visible)
            const outcome = find(dialog, "integrityOutcome")
            compare(outcome.text, "Verified")
            compare(find(dialog, "integrityAcquisitionCount").text, "Acquisitions checked: 3 of 3")
            compare(find(dialog, "integrityProgress").value, 100)
            const list = find(dialog, "integrityCaseResults")
            compare(list.count, 4)
            list.forceLayout()
            const first = list.itemAtIndex(0)
            compare(findChild(first, "integrityCaseResultId").text, "Case Package: C-1")
            compare(findChild(first, "integrityCaseResultStatus").text, "Verified")
            compare(String(first.color).toLowerCase(), "#0b1728")
            findChild(first, "integrityCaseResultDetails").clicked()
            const details = findChild(dialog, "integrityResultDetails")
            tryVerify(function () { return details.opened })
            verify(details.recordText.startsWith("\u2066C-1\u2069: Verified\nFiles checked: "))
            keyClick(Qt.Key_Escape)
            tryVerify(function () { return !details.visible })
            verify(dialog.opened)
        }

        // The password field has the focus when the dialog opens, so what the
        // user types goes to it; Enter and the keypad's Enter in it start the
        // verification with the password, as Verify does; Escape closes the
        // dialog while it waits for the password.
        // A finished run fills the bar from the leading edge, also right to left.
        function test_progressFillsFromTheLeadingEdge_data() {
            return [{tag: "left to right", mirrored: false}, {tag: "right to left", mirrored: true}]
        }

        function test_progressFillsFromTheLeadingEdge(data) {
            const dialog = createTemporaryObject(dialogComponent, root, {controller: testController})
            dialog.show(true, "C-1", true)
            find(dialog, "integrityPassword").text = "pw"
            find(dialog, "integrityVerify").clicked()
            waitForRun(dialog)
            const bar = find(dialog, "integrityProgress")
            // As the window's mirroring reaches it in a right-to-left language.
            bar.LayoutMirroring.enabled = data.mirrored
            compare(bar.mirrored, data.mirrored)
            compare(bar.value, 100)
            const fill = findChild(bar, "integrityProgressFill")
            compare(fill.width, fill.parent.width)
            compare(fill.x, 0)
            verify(fill.parent.width > 0)
            dialog.close()
        }

        // A result's details read in the window's direction: mirrored, each
        // line from the right, "C-1: Verified" with its identifier first. They
        // take the dialog's place while they are open: one pop-up at a time.
        function test_resultDetailsReadInTheWindowDirection_data() {
            return [{tag: "left to right", mirrored: false}, {tag: "right to left", mirrored: true}]
        }

        function test_resultDetailsReadInTheWindowDirection(data) {
            const dialog = createTemporaryObject(dialogComponent, root, {controller: testController})
            // As the window's mirroring reaches it in a right-to-left language.
            find(dialog, "integrityContent").LayoutMirroring.enabled = data.mirrored
            dialog.show(true, "C-1", true)
            find(dialog, "integrityPassword").text = "pw"
            find(dialog, "integrityVerify").clicked()
            waitForRun(dialog)
            const list = find(dialog, "integrityCaseResults")
            list.forceLayout()
            findChild(list.itemAtIndex(0), "integrityCaseResultDetails").clicked()
            const details = findChild(dialog, "integrityResultDetails")
            tryVerify(function () { return details.opened })
            compare(dialog.opacity, 0)
            const mark = data.mirrored ? "\u200F" : ""
            verify(details.recordText.startsWith(mark + "\u2066C-1\u2069: Verified\n" + mark + "Files checked: "),
                   JSON.stringify(details.recordText))
            const text = findChild(details.contentItem, "integrityResultDetailsText")
            compare(text.effectiveHorizontalAlignment, data.mirrored ? TextEdit.AlignRight : TextEdit.AlignLeft)
            keyClick(Qt.Key_Escape)
            tryVerify(function () { return !details.visible })
            verify(dialog.opened)
            compare(dialog.opacity, 1)
            dialog.close()
        }

        // The archive's path in a result reads as one run in either direction:
        // whole on its line where it fits; in a narrow dialog cut in the
        // middle, the whole path in a tool tip under it while hovered.
        function test_resultPathsStayOneRun_data() {
            return [{tag: "left to right", mirrored: false}, {tag: "right to left", mirrored: true}]
        }

        function test_resultPathsStayOneRun(data) {
            const dialog = createTemporaryObject(dialogComponent, root, {controller: testController})
            find(dialog, "integrityContent").LayoutMirroring.enabled = data.mirrored
            // Of a case not known closed the run starts at once, and its package
            // asks for a password that none was given.
            dialog.show(false, "A-1", false)
            waitForRun(dialog)
            const entry = find(dialog, "integrityResults").itemAt(0)
            const details = entry.modelData.details
            const path = details.substring(details.indexOf("\u2066") + 1, details.indexOf("\u2069"))
            verify(path.startsWith("/") && path.endsWith("C-1.zip"), details)
            const shown = () => entry.text.replace(/\u2060/g, "").replace(/\u00a0/g, " ")
            verify(shown().indexOf("\u2066" + path + "\u2069") >= 0, JSON.stringify(entry.text))
            // Each line of the path's run starts outside it.
            const start = entry.text.indexOf("\u2066", entry.text.indexOf("required"))
            const end = entry.text.indexOf("\u2069", start)
            compare(entry.positionToRectangle(start + 1).y, entry.positionToRectangle(end - 1).y)

            dialog.width = 240
            // First the layout narrows the result, then the path is cut: a
            // failure says which of the two did not come.
            tryVerify(() => entry.width < 240, 20000, "the result narrowed with the dialog")
            tryVerify(() => shown().indexOf(path) < 0, 5000, "the path cut")
            const cutStart = entry.text.indexOf("\u2066", entry.text.indexOf("required"))
            const cutEnd = entry.text.indexOf("\u2069", cutStart)
            const cut = entry.text.substring(cutStart + 1, cutEnd).replace(/\u2060/g, "")
            verify(cut.indexOf("\u2026") > 0 && cut.startsWith("/") && cut.endsWith(".zip"), cut)
            compare(entry.positionToRectangle(cutStart + 1).y, entry.positionToRectangle(cutEnd - 1).y)
            const place = entry.positionToRectangle(cutStart + 3)
            // The first move enters the window, the second, once that is
            // delivered, hovers.
            mouseMove(entry, place.x + 1, place.y + place.height / 2)
            wait(50)
            mouseMove(entry, place.x + 2, place.y + place.height / 2)
            const tip = findChild(entry, "fittedValueToolTip")
            tryVerify(() => tip.visible, 5000, "the whole path's tool tip")
            compare(tip.text, path)
            mouseMove(root, 1, 1)
            tryVerify(() => !tip.visible)
            dialog.close()
        }

        function test_passwordKeys_data() {
            return [
                {tag: "Enter", key: Qt.Key_Return, modifiers: Qt.NoModifier, starts: true},
                {tag: "keypad Enter", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier, starts: true},
                {tag: "Escape", key: Qt.Key_Escape, modifiers: Qt.NoModifier, starts: false}
            ]
        }

        function test_passwordKeys(data) {
            testController.lastPassword = ""
            const dialog = createTemporaryObject(dialogComponent, root, {controller: testController})
            dialog.show(true, "C-1", true)
            const password = find(dialog, "integrityPassword")
            // What the user types goes to the field: it has the focus from the start.
            tryVerify(function () { return password.activeFocus })
            // The right password: a wrong one could be refused, and the run
            // ended, before the first look.
            for (const letter of "pw")
                keyClick(letter)
            compare(password.text, "pw")
            keyClick(data.key, data.modifiers)
            compare(dialog.started, data.starts)
            compare(testController.lastPassword, data.starts ? "pw" : "")
            if (data.starts)
                waitForRun(dialog)
            else
                tryVerify(function () { return !dialog.visible })
            dialog.close()
        }

        // Once a run ended, Return and the keypad's Enter close the dialog as
        // Escape does, wherever the keyboard is: on Verify after its click, in
        // the emptied password field of a closed case, or after a result's
        // details, which they close first. A run of its own Return does not
        // start again (it left the dialog open).
        function test_returnClosesOnceTheRunEnded_data() {
            return [{tag: "open case", closedCase: false, focus: "", details: false, key: Qt.Key_Return},
                    {tag: "open case, keypad Enter", closedCase: false, focus: "", details: false, key: Qt.Key_Enter},
                    {tag: "Verify clicked again", closedCase: false, focus: "integrityVerify", details: false,
                        key: Qt.Key_Return},
                    {tag: "closed case, its field emptied", closedCase: true, focus: "", details: false,
                        key: Qt.Key_Return},
                    {tag: "after the details", closedCase: true, focus: "", details: true, key: Qt.Key_Return}]
        }

        function test_returnClosesOnceTheRunEnded(data) {
            const dialog = createTemporaryObject(dialogComponent, root, {controller: testController})
            dialog.show(data.closedCase, data.closedCase ? "C-1" : "A-1", data.closedCase)
            tryVerify(function () { return dialog.opened })
            if (data.closedCase) {
                tryVerify(function () { return find(dialog, "integrityPassword").activeFocus })
                for (const letter of "pw")
                    keyClick(letter)
                keyClick(Qt.Key_Return)
                verify(dialog.started)
            }
            waitForRun(dialog)
            if (data.focus !== "") {
                const button = find(dialog, data.focus)
                mouseClick(button)
                waitForRun(dialog)
                tryVerify(function () { return button.activeFocus })
            }
            if (data.details) {
                const list = find(dialog, "integrityCaseResults")
                list.forceLayout()
                findChild(list.itemAtIndex(0), "integrityCaseResultDetails").clicked()
                const details = findChild(dialog, "integrityResultDetails")
                tryVerify(function () { return details.opened })
                keyClick(Qt.Key_Return)
                tryVerify(function () { return !details.visible })
                tryVerify(function () { return dialog.opacity === 1 })
                verify(dialog.opened)
            }
            testController.lastPassword = "none"
            keyClick(data.key)
            tryVerify(function () { return !dialog.visible })
            compare(testController.lastPassword, "none")
        }

        // Verify without the password of a closed case says that it is needed
        // and asks for it, its field focused, nothing of the run shown; with it
        // the acquisition is checked, each file once in the log.
        function test_closedCaseWithoutPasswordAsksForItAndOneAcquisitionLogs_data() {
            return [{tag: "whole case", whole: true, target: "C-1"}, {tag: "one acquisition", whole: false, target: "A-1"}]
        }

        function test_closedCaseWithoutPasswordAsksForItAndOneAcquisitionLogs(data) {
            const dialog = createTemporaryObject(dialogComponent, root, {controller: testController})
            dialog.show(data.whole, data.target, true)
            const password = find(dialog, "integrityPassword")
            const notice = find(dialog, "integrityPasswordNotice")
            find(dialog, "integrityVerify").clicked()
            waitForRun(dialog)
            verify(dialog.verifier.passwordRequired)
            verify(!dialog.started)
            verify(notice.visible)
            compare(notice.text, "The case package is protected by a password: type it to verify the case.")
            verify(password.visible)
            tryVerify(function () { return password.activeFocus })
            verify(!find(dialog, "integrityOutcome").visible)
            verify(!find(dialog, "integrityCaseResults").count)
            const log = find(dialog, "integrityFileLog")
            compare(log.text, "")
            if (data.whole)
                return

            password.text = "pw"
            find(dialog, "integrityVerify").clicked()
            verify(!notice.visible)
            waitForRun(dialog)
            verify(!dialog.verifier.passwordRequired)
            const summary = find(dialog, "integrityResults")
            compare(find(dialog, "integrityOutcome").text, "Verified")
            verify(plain(log.text).indexOf("[Verified] A-1 / page.html | SHA2_256 / SHA3_256 / MD5") >= 0)
            verify(plain(log.text).indexOf("[Checking...]") < 0, log.text)
            // The copy of the log holds its names and paths without their marks.
            testHelper.clipboardText = ""
            log.forceActiveFocus()
            log.selectAll()
            keySequence(StandardKey.Copy)
            compare(testHelper.clipboardText, plain(log.text))
            verify(testHelper.clipboardText.indexOf("[Verified] A-1 / page.html") >= 0)
            log.deselect()
            // A case package that matched is no result of a one-acquisition run.
            compare(summary.count, 1)
            verify(summary.itemAt(0).text.startsWith("\u2066A-1\u2069: Verified\nFiles checked: "))
        }

        // A wrong password is asked again, saying so, its field empty and
        // focused, nothing of the refused run shown; the right one then checks
        // the case; Escape closes the dialog that asks again.
        function test_wrongPasswordIsAskedAgain_data() {
            return [{tag: "whole case", whole: true, target: "C-1", end: "Acquisitions checked: 3 of 3"},
                    {tag: "one acquisition", whole: false, target: "A-1", end: ""}]
        }

        function test_wrongPasswordIsAskedAgain(data) {
            const dialog = createTemporaryObject(dialogComponent, root, {controller: testController})
            dialog.show(data.whole, data.target, true)
            const password = find(dialog, "integrityPassword")
            const notice = find(dialog, "integrityPasswordNotice")
            verify(!notice.visible)
            tryVerify(function () { return password.activeFocus })
            for (const letter of "pW")
                keyClick(letter)
            testController.lastPassword = ""
            keyClick(Qt.Key_Return)
            // Started with it (a refusal may end the run at once).
            compare(testController.lastPassword, "pW")
            waitForRun(dialog)
            verify(dialog.verifier.passwordRefused)
            verify(!dialog.started)
            verify(notice.visible)
            compare(notice.text, "The password was wrong. Type it again.")
            verify(password.visible)
            compare(password.text, "")
            tryVerify(function () { return password.activeFocus })
            verify(!find(dialog, "integrityOutcome").visible)
            compare(find(dialog, "integrityFileLog").text, "")
            verify(find(dialog, "integrityVerify").visible)

            for (const letter of "pw")
                keyClick(letter)
            keyClick(Qt.Key_Return)
            verify(!notice.visible)
            waitForRun(dialog)
            verify(!dialog.verifier.passwordRefused)
            compare(find(dialog, "integrityOutcome").text, "Verified")
            if (data.whole)
                compare(find(dialog, "integrityAcquisitionCount").text, data.end)

            find(dialog, "integrityPassword").text = "pW"
            find(dialog, "integrityVerify").clicked()
            waitForRun(dialog)
            tryVerify(function () { return password.activeFocus })
            keyClick(Qt.Key_Escape)
            tryVerify(function () { return !dialog.visible })
        }

        function test_logFollowsTheEndUnlessScrolledUpOrSelected() {
            const dialog = createTemporaryObject(dialogComponent, root, {controller: testController})
            dialog.show(false, "A-1", false)
            verify(dialog.started)
            waitForRun(dialog)
            const log = find(dialog, "integrityFileLog")
            const scroll = find(dialog, "integrityLogScroll")
            function lines(from) {
                let text = []
                for (let i = 0; i < 60; ++i)
                    text.push("[Verified] A-1 / file-" + (from + i) + " | SHA2_256 / SHA3_256 / MD5")
                return text.join("\n")
            }
            function bottom() { return Math.max(0, scroll.contentHeight - scroll.height) }

            // At the end: the log follows what is appended.
            dialog.verifier.logAppended(lines(0))
            tryVerify(function () { return bottom() > 0 && scroll.contentY === bottom() })
            dialog.verifier.logAppended(lines(60))
            tryVerify(function () { return scroll.contentY === bottom() && log.text.indexOf("file-119") >= 0 })

            // Scrolled up: the position is kept.
            scroll.contentY = 10
            dialog.verifier.logAppended(lines(120))
            verify(log.text.indexOf("file-179") >= 0)
            wait(50)
            compare(scroll.contentY, 10)

            // At the end with text selected: the position and the selection are kept.
            scroll.contentY = bottom()
            const kept = scroll.contentY
            log.select(3, 11)
            dialog.verifier.logAppended(lines(180))
            wait(50)
            compare(scroll.contentY, kept)
            verify(bottom() > kept)
            compare(log.selectionStart, 3)
            compare(log.selectionEnd, 11)

            // A new run empties the log and goes back to the top.
            log.deselect()
            dialog.verify()
            compare(scroll.contentY, 0)
            verify(log.text.indexOf("file-") < 0)
            waitForRun(dialog)
            dialog.close()
        }
    }
}
