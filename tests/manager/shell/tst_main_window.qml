import QtQuick
import QtQuick.Window
import QtTest
import Kalvent.Case 1.0

// The real main window with a recording controller: start, clock, close
// handling, modality, the review prompt, the busy pop-up, the batch prompt,
// imports and drops, password prompts, the case closure dialog and About.
Item {
    id: root
    width: 200
    height: 200

    Component {
        id: caseComponent
        Case {}
    }
    Component {
        id: visibilitySpy
        SignalSpy {}
    }

    TestCase {
        id: test
        name: "MainWindow"
        when: windowShown

        property var win: null

        function popupNamed(name) {
            const popup = findChild(win, name)
            return popup && popup.opened ? popup : null
        }

        function waitPopup(name) {
            tryVerify(function () { return popupNamed(name) !== null }, 5000, name + " opens")
            return popupNamed(name)
        }

        // Closes an open pop-up and waits until it is gone.
        function closePopup(popup) {
            popup.close()
            tryVerify(function () { return !popup || !popup.visible }, 5000)
            wait(0)
        }

        function child(popup, name) {
            return findChild(popup.contentItem, name)
        }

        // Whether the pop-up was still shown when the busy pop-up opened: one
        // pop-up at a time, the busy one never over the question that started it.
        function watchShownUnderSpinner(popup) {
            const seen = {shown: null}
            const record = function () {
                if (win.spinner && seen.shown === null)
                    seen.shown = popup.visible
            }
            win.spinnerChanged.connect(record)
            seen.stop = function () {
                win.spinnerChanged.disconnect(record)
            }
            return seen
        }

        function calls(name) {
            return controller.callsOf(name)
        }

        function init() {
            controller.clearCalls()
            controller.status = ""
            controller.importReplies = []
            controller.importError = ""
            controller.caseFiles.busy = false
            controller.evidenceExportInProgress = false
            controller.acquisitionBrowserShown = false
            controller.endsAtOnce = true
            controller.reviewCleanupInProgress = false
            controller.reviewWindowControl.active = false
            controller.reviewWindowControl.closing = false
            controller.reviewWindowControl.closeRequests = 0
            session.userName = "Ada"
            session.userSurname = "Lovelace"
            const component = Qt.createComponent("qrc:/Welcome.qml")
            verify(component.status === Component.Ready, component.errorString())
            win = createTemporaryObject(component, null)
            verify(win)
            tryVerify(function () { return win.visible })
            win.requestActivate()
            tryVerify(function () { return win.active }, 5000)
        }

        function test_startRegistersTheWindowAndShowsTheHeader() {
            const registered = calls("setWindow")
            compare(registered.length, 1)
            verify(registered[0][0] === win)
            compare(win.title, "QUORVEX - Ver. 6.4.1.2")
            compare(findChild(win, "titleText").text, "QUORVEX - Ver. 6.4.1.2")
            compare(findChild(win, "userNameText").text, "Ada Lovelace")
            compare(win.width, 1250)
            compare(win.height, 700)
            compare(win.frameMargin, 6)
            compare(findChild(win, "page").currentIndex, 0)
            verify(findChild(win, "caseManagerButton").isActive)
            verify(findChild(win, "resizeArea").visible)
        }

        function test_clockStartsEmptyAndTicks() {
            const clock = findChild(win, "systemTimeText")
            compare(clock.text, "")
            tryVerify(function () { return clock.text.length > 0 }, 3000)
            verify(/^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2} UTC$/.test(clock.text), clock.text)
            const first = clock.text
            tryVerify(function () { return clock.text !== first }, 3000)
        }

        // An event loop kept busy, 30 to 80 ms of work between its events,
        // delays each tick by a turn or two of that work, never by a second:
        // the clock shows every second once, soon after the second's start.
        function test_clockShowsEverySecondUnderABusyEventLoop() {
            const clock = findChild(win, "systemTimeText")
            tryVerify(function () { return clock.text.length > 0 }, 3000)
            const changes = []
            const note = function () { changes.push({text: clock.text, at: Date.now()}) }
            clock.textChanged.connect(note)
            let busy = true
            const work = function () {
                const until = Date.now() + 30 + Math.random() * 50
                while (Date.now() < until) {}
                if (busy)
                    Qt.callLater(work)
            }
            work()
            wait(30000)
            busy = false
            clock.textChanged.disconnect(note)
            const seen = changes.map(function (change) { return change.text + " +" + change.at % 1000 }).join(", ")
            verify(changes.length >= 29, seen)
            for (let i = 0; i < changes.length; ++i) {
                const second = changes[i].at - changes[i].at % 1000
                compare(changes[i].text, configuration.formatDisplayTime(new Date(second)), seen)
                verify(changes[i].at - second < 200, seen)
                if (i > 0)
                    compare(second - (changes[i - 1].at - changes[i - 1].at % 1000), 1000, seen)
            }
        }

        // Nothing of the window is seen while an acquisition's browser covers
        // it or while it is hidden or minimised: the clock and the busy
        // pop-up's animation stand still, while the status still shows. The
        // clock's time is not drawn meanwhile (the window's last frame is what
        // the screen shows of it once uncovered, before it wakes), and a frame
        // drawn meanwhile (the status, in the window that the browser covers)
        // holds the current second; seen again, the clock shows the time at
        // once, before its next tick.
        function test_restsWhileNotSeen_data() {
            return [
                {tag: "acquisition browser", drawn: true, rest: function () { controller.acquisitionBrowserShown = true },
                    wake: function () { controller.acquisitionBrowserShown = false }},
                {tag: "minimised", rest: function () { win.showMinimized() }, wake: function () { win.showNormal() }},
                {tag: "hidden", rest: function () { win.hide() }, wake: function () { win.show() }}
            ]
        }

        function test_restsWhileNotSeen(data) {
            const clock = findChild(win, "systemTimeText")
            const clockTimer = findChild(win, "clockTimer")
            tryVerify(function () { return clock.text.length > 0 }, 3000)
            win.openSpinner()
            const spinner = waitPopup("spinner")
            const animation = child(spinner, "spinnerAnimation")
            verify(animation.playing)
            verify(!win.resting)

            compare(clock.opacity, 1)
            data.rest()
            tryVerify(function () { return win.resting }, 5000)
            verify(!clockTimer.running)
            verify(!animation.playing)
            compare(clock.opacity, 0)
            const shown = clock.text
            wait(1100)
            compare(clock.text, shown)
            const status = child(spinner, "spinnerStatus")
            controller.status = "Taking Acquisition"
            compare(status.text, "Taking Acquisition")
            if (data.drawn) {
                verify(waitForRendering(status, 3000))
                verify(clock.text !== shown, clock.text)
            }

            data.wake()
            tryVerify(function () { return !win.resting }, 5000)
            verify(clock.text !== shown, clock.text)
            compare(clock.opacity, 1)
            verify(clockTimer.running)
            verify(animation.playing)
            win.closeSpinner()
            tryVerify(function () { return win.spinner === null })
        }

        function test_maximisedFrameHasNoMargin() {
            win.showMaximized()
            tryCompare(win, "frameMargin", 0)
            verify(!findChild(win, "resizeArea").visible)
            compare(findChild(win, "mainFrame").radius, 0)
            win.showNormal()
            tryCompare(win, "frameMargin", 6)
        }

        // A change of screen restores a maximised window, places it on the
        // screen and maximises it again; a windowed one is left alone.
        function test_screenChangeRemaximises() {
            const windowed = Qt.rect(win.x, win.y, win.width, win.height)
            win.requestRemaximizeForCurrentScreen()
            wait(300)
            verify(!win.screenRemaximizeInProgress)
            compare(win.visibility, Window.Windowed)
            compare(Qt.rect(win.x, win.y, win.width, win.height), windowed)

            win.showMaximized()
            tryCompare(win, "visibility", Window.Maximized)
            const changes = visibilitySpy.createObject(win, {target: win, signalName: "visibilityChanged"})
            win.requestRemaximizeForCurrentScreen()
            // Restored, then maximised again.
            tryVerify(function () { return changes.count >= 2 }, 2000)
            tryCompare(win, "visibility", Window.Maximized)
            verify(!win.screenRemaximizeInProgress)
            compare(win.x, win.screen.virtualX)
            compare(win.y, win.screen.virtualY)
            win.showNormal()
        }

        // A close of the window or the Close command while work runs that must
        // not be cut short.
        function test_closeRefusedWhileWorkRuns_data() {
            return [
                {tag: "case files, window close", busy: "files", viaWindow: true},
                {tag: "case files, Close command", busy: "files", viaWindow: false},
                {tag: "evidence export, window close", busy: "export", viaWindow: true}
            ]
        }

        function test_closeRefusedWhileWorkRuns(data) {
            if (data.busy === "files")
                controller.caseFiles.busy = true
            else
                controller.evidenceExportInProgress = true
            if (data.viaWindow)
                win.close()
            else
                findChild(win, "closeButton").clicked(null)
            const message = waitPopup("confirmation")
            compare(message.errorTitle, "PLEASE WAIT")
            compare(message.errorDescription, "Please finish or cancel the case file operation before closing Quorvex.")
            verify(win.visible)
            verify(win.visibility !== Window.Minimized)
            verify(!win.canClose)
            compare(calls("endSession").length, 0)
            closePopup(message)
        }

        function test_closeWithNothingRunningMinimisesAndEndsTheSession() {
            win.close()
            tryCompare(win, "visibility", Window.Minimized)
            verify(win.canClose)
            compare(calls("endSession").length, 1)
            // The controller quits the program; a later close is accepted.
            win.close()
            tryVerify(function () { return !win.visible })
            compare(calls("endSession").length, 1)
        }

        // A browser runs or an acquisition is sealed: the controller ends it
        // first, and the window stays to show it until the program ends.
        function test_closeWhileTheControllerEndsWhatRunsKeepsTheWindow() {
            controller.endsAtOnce = false
            win.close()
            compare(calls("endSession").length, 1)
            verify(win.visible)
            verify(win.visibility !== Window.Minimized)
            verify(!win.canClose)
            win.close()
            compare(calls("endSession").length, 2)
            verify(win.visible)
        }

        function test_twoMessagesBlockUntilBothClose() {
            win.showMessage("First", "one")
            win.showMessage("Second", "two")
            compare(win.modalPopupCount, 2)
            verify(!findChild(win, "mainFrame").enabled)
            verify(!findChild(win, "dropArea").enabled)
            closePopup(waitPopup("confirmation"))
            compare(win.modalPopupCount, 1)
            verify(!findChild(win, "mainFrame").enabled)
            const second = waitPopup("confirmation")
            compare(second.errorTitle, "Second")
            closePopup(second)
            compare(win.modalPopupCount, 0)
            verify(findChild(win, "mainFrame").enabled)
            verify(findChild(win, "dropArea").enabled)
        }

        // A message of one line, of a few and of more than the window holds:
        // its text stands between the title and OK, never over them.
        function test_messageTextBetweenTitleAndOk_data() {
            const line = "RFC 3161 time stamp does not verify: A-20261229-193411209UTC-summary.json.tsr"
            return [
                {tag: "one line", text: "text", lines: 1},
                {tag: "a few lines", text: line, lines: 6},
                {tag: "more than the window", text: line, lines: 200}
            ]
        }

        function test_messageTextBetweenTitleAndOk(data) {
            win.showMessage("Integrity Check Error", Array(data.lines).fill(data.text).join("\n"))
            const message = waitPopup("confirmation")
            const title = findChild(message.contentItem, "confirmationTitle")
            const view = findChild(message.contentItem, "confirmationTextView")
            const ok = findChild(message.contentItem, "confirmationOk")
            tryVerify(function () { return view.height > 0 })
            wait(50)
            const titleBottom = title.mapToItem(null, 0, title.height).y
            const viewTop = view.mapToItem(null, 0, 0).y
            const viewBottom = view.mapToItem(null, 0, view.height).y
            const okTop = ok.mapToItem(null, 0, 0).y
            verify(titleBottom <= viewTop, titleBottom + " > " + viewTop)
            verify(viewBottom <= okTop, viewBottom + " > " + okTop)
            verify(message.height <= win.height)
            if (data.lines < 200)
                verify(view.contentHeight <= view.height + 1, "a short text is shown whole")
            else
                verify(view.contentHeight > view.height, "a long text scrolls")
            closePopup(message)
        }

        // The digests of an import's warning stand whole: a German box cut its
        // SHA-256 and SHA3-256 in the middle.
        function test_importDigestsStandWhole() {
            const digests = ["f2022ce6aabbbd79536f7104f00a88c61ac1b3a2d5c3e1bfb8d7f7c0bc88bd25fc543c10bf2656c9633"
                             .substring(0, 64), "0319c84972073efa1f982bb476e4809629730d16fd8fb71f85aaa3eb6ad09be5",
                             "c3b0621325cb96f95c4179fc05b4b8f3848648a93d44bfa569f6fff4759ee51f",
                             "cd99401cf0764388339620f1a3e2ee16eb8659ca5c7815886f5a1b8d623e73ff"]
            const text = "ACHTUNG! Der Fall wurde importiert, aber Dateien davon weichen vom Versiegelten ab:\n"
                    + "Hash-Abweichung (erfasst / tatsächlich): \u2066A-20270103-225411209UTC-archive.zip\u2069\n"
                    + "SHA2_256 erfasst: \u2066" + digests[0] + "\u2069\n"
                    + "SHA2_256 tatsächlich: \u2066" + digests[1] + "\u2069\n"
                    + "SHA3_256 erfasst: \u2066" + digests[2] + "\u2069\n"
                    + "SHA3_256 tatsächlich: \u2066" + digests[3] + "\u2069"
            win.showMessage("Fehler bei der Integritätsprüfung", text)
            const message = waitPopup("confirmation")
            const shown = findChild(message.contentItem, "confirmationText")
            tryVerify(function () { return shown.width > 0 })
            wait(50)
            for (const digest of digests)
                verify(shown.text.indexOf(digest) >= 0, shown.text)
            verify(shown.text.indexOf("\u2026") < 0, shown.text)
            closePopup(message)
        }

        // A title wider than the box stands whole on more lines.
        function test_longTitleStandsWhole() {
            win.showMessage("BEWEISMITTELEXPORT FEHLGESCHLAGEN UND NOCH EINMAL FEHLGESCHLAGEN", "text")
            const message = waitPopup("confirmation")
            const title = findChild(message.contentItem, "confirmationTitle")
            tryVerify(function () { return title.width > 0 && title.lineCount > 1 })
            verify(!title.truncated)
            closePopup(message)
        }

        function test_messageIgnoresEscape() {
            win.showMessage("Title", "text")
            const message = waitPopup("confirmation")
            shellInput.key(win, Qt.Key_Escape)
            wait(50)
            verify(message.opened)
            closePopup(message)
        }

        function test_reviewWaitsForOpenPopupsAndKeepsTheLaterIds() {
            win.showMessage("Packaged", "with warnings")
            win.showReview("C-1", "A-1")
            win.showReview("C-2", "A-2")
            verify(win.pendingReviewPrompt)
            compare(win.pendingReviewCaseId, "C-2")
            compare(win.pendingReviewAcquisitionId, "A-2")
            verify(popupNamed("confirmation2") === null)

            closePopup(popupNamed("confirmation"))
            const prompt = waitPopup("confirmation2")
            verify(!win.pendingReviewPrompt)
            compare(prompt.confirmationTitle, "Review required before use")
            compare(prompt.okTitle, "Review Now")
            compare(prompt.cancelTitle, "Review Later")
            compare(prompt.width, 500)
            compare(prompt.height, 230)

            const underSpinner = watchShownUnderSpinner(prompt)
            child(prompt, "confirmation2Ok").clicked()
            compare(controller.status, "Preparing Acquisition Review")
            compare(calls("openAcquisitionById"), [["C-2", "A-2"]])
            const spinner = waitPopup("spinner")
            underSpinner.stop()
            compare(underSpinner.shown, false)
            verify(win.spinner === spinner)
            verify(spinner.cancellable)
            const cancel = child(spinner, "cancelPreparationButton")
            verify(cancel.visible)
            cancel.clicked()
            verify(!cancel.enabled)
            compare(calls("cancelOpenAcquisition").length, 1)
            win.closeSpinner()
            tryVerify(function () { return win.spinner === null })
            compare(win.modalPopupCount, 0)
        }

        // The prompt names what was noted of the acquisition (the lines come in
        // the window's language), also when it waited for another pop-up, with
        // room for them; without any it asks as of every acquisition.
        function test_reviewNamesWhatWasNoted() {
            const noted = "Video recorded without sound: no sound server\nPCAP Error: no capture"
            win.showMessage("Packaged", "with warnings")
            win.showReview("C-3", "A-3", noted)
            compare(win.pendingReviewReasons, noted)
            closePopup(popupNamed("confirmation"))
            const prompt = waitPopup("confirmation2")
            compare(win.pendingReviewReasons, "")
            verify(prompt.confirmationText.indexOf("completed with these issues:\n" + noted + "\n\n") > 0,
                   prompt.confirmationText)
            const view = child(prompt, "confirmation2TextView")
            tryVerify(function () {
                return view.height > 0 && child(prompt, "confirmation2Text").implicitHeight <= view.height + 1
            }, 5000, "the whole text is shown")
            verify(prompt.height <= win.height)
            closePopup(prompt)
            win.showReview("C-4", "A-4", "")
            const plain = waitPopup("confirmation2")
            compare(plain.height, 230)
            verify(plain.confirmationText.indexOf("This acquisition may contain unexpected issues") === 0)
            closePopup(plain)
        }

        // The prompt's lines keep to their start edge, unjustified (Qt justifies
        // by widening the gaps between words): the left, or the right in a
        // right-to-left language.
        function test_reviewPromptKeepsToItsStartEdge_data() {
            return [
                {tag: "left to right", direction: Qt.LeftToRight, alignment: Text.AlignLeft},
                {tag: "right to left", direction: Qt.RightToLeft, alignment: Text.AlignRight}
            ]
        }

        function test_reviewPromptKeepsToItsStartEdge(data) {
            shellInput.setLayoutDirection(data.direction)
            try {
                for (const noted of ["", "Video recorded without sound: no sound server"]) {
                    win.showReview("C-5", "A-5", noted)
                    const prompt = waitPopup("confirmation2")
                    const text = child(prompt, "confirmation2Text")
                    compare(text.effectiveHorizontalAlignment, data.alignment, noted)
                    verify(text.lineCount > 1, text.lineCount)
                    closePopup(prompt)
                    tryCompare(win, "modalPopupCount", 0)
                }
            } finally {
                shellInput.setLayoutDirection(Qt.LeftToRight)
            }
        }

        // The part of an item that is drawn, in the window's coordinates.
        function sceneRect(item) {
            const corner = item.mapToItem(null, 0, 0)
            return Qt.rect(corner.x, corner.y, item.width, item.height)
        }

        // Where the box's title, its list and its buttons stand: each inside
        // the box, the list between the title and the buttons, the box inside
        // the window; empty when they stand so.
        function misplaced(popup, titleName, listName, buttonNames) {
            const box = sceneRect(popup.background)
            const title = sceneRect(child(popup, titleName))
            const list = sceneRect(child(popup, listName))
            const faults = []
            if (box.y < 0 || box.y + box.height > win.height)
                faults.push("box " + box.y + ".." + (box.y + box.height) + " outside the window of " + win.height)
            for (const [name, part] of [[titleName, title], [listName, list]]) {
                if (part.x < box.x || part.x + part.width > box.x + box.width)
                    faults.push(name + " " + part.x + "+" + part.width + " beside the box " + box.x + "+" + box.width)
            }
            if (title.y < box.y)
                faults.push("title above the box")
            if (list.height <= 0 || list.y < title.y + title.height)
                faults.push("list at " + list.y + " over the title's end " + (title.y + title.height))
            for (const name of buttonNames) {
                const button = sceneRect(child(popup, name))
                if (button.y < list.y + list.height)
                    faults.push(name + " at " + button.y + " over the list's end " + (list.y + list.height))
                if (button.y + button.height > box.y + box.height)
                    faults.push(name + " below the box")
            }
            return faults.join("; ")
        }

        function waitApart(popup, titleName, listName, buttonNames) {
            let faults = "never laid out"
            tryVerify(function () {
                faults = misplaced(popup, titleName, listName, buttonNames)
                return faults === ""
            }, 5000, faults)
            verify(faults === "", faults)
        }

        // The boxes that list what was noted of an acquisition, its completion
        // with warnings and its review prompt, grow with their list up to the
        // window's height, then scroll it: the title, the list and the buttons
        // stand apart, in each language.
        function test_longListsStandApartFromTitleAndButtons_data() {
            const lines = {
                "": ["Capture Error: the screenshot E-20270102-125729136-Screenshot-000%1.png of evidence E-20270102-125729136 could not be saved: cannot create the folder /home/investigator/Evidences/E-20270102-125729136: Operation not permitted.",
                     "PCAP Error: tshark refused the capture at the start (exit code 2): You don't have permission to capture on that device.",
                     "Video recorded without sound: no sound server answered."],
                "de": ["Erfassungsfehler: Der Screenshot E-20270102-125729136-Screenshot-000%1.png des Beweismittels E-20270102-125729136 konnte nicht gespeichert werden: Der Ordner /home/investigator/Evidences/E-20270102-125729136 kann nicht erstellt werden: Operation not permitted.",
                       "PCAP-Fehler: tshark hat die Aufzeichnung beim Start abgelehnt (Exit-Code 2): You don't have permission to capture on that device.",
                       "Video ohne Ton aufgezeichnet: Kein Soundserver hat geantwortet."],
                "ar": ["خطأ في الالتقاط: تعذّر حفظ لقطة الشاشة E-20270102-125729136-Screenshot-000%1.png للدليل E-20270102-125729136: لا يمكن إنشاء المجلد /home/investigator/Evidences/E-20270102-125729136: Operation not permitted.",
                       "خطأ PCAP: رفض tshark الالتقاط عند البدء (رمز الخروج 2): You don't have permission to capture on that device.",
                       "سُجّل الفيديو دون صوت: لم يُجب أي خادم صوت."]
            }
            const rows = []
            for (const language of ["", "de", "ar"]) {
                for (const count of [1, 6, 30])
                    rows.push({tag: (language || "en") + " " + count, language: language, count: count,
                               lines: lines[language]})
            }
            // A window as high as a 1920 x 1080 screen gives the boxes its height.
            rows.push({tag: "en 60 on a 1080 high window", language: "", count: 60, lines: lines[""], height: 1080})
            return rows
        }

        function test_longListsStandApartFromTitleAndButtons(data) {
            verify(shellInput.setLanguage(data.language), "the catalogue of " + data.language)
            const height = win.height
            if (data.height) {
                win.height = data.height
                tryCompare(win, "height", data.height)
            }
            try {
                const noted = []
                for (let i = 0; i < data.count; ++i)
                    noted.push(data.lines[i % data.lines.length].replace("%1", i + 1))
                const reasons = noted.join("\n")
                win.showAcquisitionWarnings("ACQUISITION COMPLETED WITH WARNINGS",
                                            "Acquisition: A-7\n\nSaved archive:\n/home/investigator/A-7.zip\n\n"
                                            + reasons)
                win.showReview("C-7", "A-7", reasons)

                const warnings = waitPopup("acquisitionWarnings")
                const scroll = child(warnings, "warningsScroll")
                const text = child(warnings, "warningsText")
                verify(scroll.clip)
                // The text is fitted to its width once laid out; the box follows it.
                if (data.count < 30) {
                    tryVerify(function () { return text.height > 0 && text.height <= scroll.availableHeight + 1 }, 5000,
                              "the whole list is shown")
                    verify(warnings.height < win.height - 64, "the box is no taller than its text needs")
                } else {
                    tryVerify(function () { return warnings.height === win.height - 64 }, 5000, "the box grew to the window")
                    verify(text.height > scroll.availableHeight + 1, "a long list scrolls")
                }
                // Its scroll bar is seen, unmoved, exactly when the list goes on
                // beyond the view.
                const bar = findChild(scroll, "warningsScrollBar")
                const barSeen = function () { return bar.visible && bar.contentItem.opacity > 0 && bar.size < 1 }
                if (data.count < 30) {
                    wait(300)
                    verify(!barSeen(), "a list shown whole has no scroll bar")
                } else {
                    tryVerify(barSeen, 5000, "a list that scrolls shows its scroll bar")
                }
                waitApart(warnings, "warningsTitle", "warningsScroll", ["warningsOk"])
                closePopup(warnings)

                const prompt = waitPopup("confirmation2")
                if (data.language)
                    verify(prompt.confirmationTitle !== "Review required before use", prompt.confirmationTitle)
                verify(prompt.confirmationText.indexOf(noted[data.count - 1]) > 0)
                const view = child(prompt, "confirmation2TextView")
                const question = child(prompt, "confirmation2Text")
                verify(view.clip)
                verify(question.lineCount > data.count, question.lineCount)
                verify(!child(prompt, "confirmation2Title").truncated)
                if (data.count < 30) {
                    // Shown whole, inside its view.
                    tryVerify(function () { return question.implicitHeight <= view.height + 1 }, 5000,
                              "the whole list is shown")
                    waitApart(prompt, "confirmation2Title", "confirmation2TextView",
                              ["confirmation2Cancel", "confirmation2Ok"])
                    const textRect = sceneRect(question)
                    const viewRect = sceneRect(view)
                    verify(textRect.y >= viewRect.y && textRect.y + textRect.height <= viewRect.y + viewRect.height + 1)
                    verify(prompt.height < win.height - 40, "the box is no taller than its text needs")
                } else {
                    tryVerify(function () { return prompt.height === win.height - 40 }, 5000, "the box grew to the window")
                    verify(view.contentHeight > view.height, "a long list scrolls")
                    // Its end can be scrolled to, and stays inside the view.
                    view.contentY = view.contentHeight - view.height
                    waitApart(prompt, "confirmation2Title", "confirmation2TextView",
                              ["confirmation2Cancel", "confirmation2Ok"])
                }
                closePopup(prompt)
                tryCompare(win, "modalPopupCount", 0)
            } finally {
                win.height = height
                shellInput.setLanguage("")
            }
        }

        // Messages and warnings of acquisitions that ended one after another (a
        // batch's) open in the order they came, one at a time, each after the
        // earlier has closed; the review prompt waits for them all.
        function test_messagesOpenInTheirOrder() {
            win.showAcquisitionWarnings("ACQUISITION COMPLETED WITH WARNINGS", "first")
            win.showMessage("ACQUISITION FINALIZATION FAILED", "second")
            win.showAcquisitionWarnings("ACQUISITION COMPLETED WITH WARNINGS", "third")
            win.showReview("C-8", "A-8")
            compare(win.modalPopupCount, 3)
            const first = waitPopup("acquisitionWarnings")
            compare(first.warningText, "first")
            verify(popupNamed("confirmation") === null)
            closePopup(first)
            const second = waitPopup("confirmation")
            compare(second.errorDescription, "second")
            verify(popupNamed("acquisitionWarnings") === null)
            closePopup(second)
            const third = waitPopup("acquisitionWarnings")
            compare(third.warningText, "third")
            verify(popupNamed("confirmation2") === null)
            closePopup(third)
            closePopup(waitPopup("confirmation2"))
            tryCompare(win, "modalPopupCount", 0)
            // The next message opens at once.
            win.showMessage("Title", "alone")
            closePopup(waitPopup("confirmation"))
        }

        function test_reviewWithoutIdsDoesNothing_data() {
            return [
                {tag: "no case", caseId: "", acquisitionId: "A-1"},
                {tag: "no acquisition", caseId: "C-1", acquisitionId: ""},
                {tag: "undefined", caseId: undefined, acquisitionId: "A-1"}
            ]
        }

        function test_reviewWithoutIdsDoesNothing(data) {
            win.showMessage("Open", "")
            win.showReview("C-9", "A-9")
            win.showReview(data.caseId, data.acquisitionId)
            compare(win.pendingReviewCaseId, "C-9")
            compare(win.pendingReviewAcquisitionId, "A-9")
            win.pendingReviewPrompt = false
            closePopup(popupNamed("confirmation"))
            win.showReview(data.caseId, data.acquisitionId)
            wait(50)
            verify(popupNamed("confirmation2") === null)
        }

        // Return and keypad Enter answer the prompt as the button that has the
        // keyboard, else as Review Now: also once the warnings before it were
        // closed with Return, and after a click on its text (the prompt once
        // ignored Return).
        function test_reviewPromptAnswersReturn_data() {
            return [
                {tag: "Return", key: Qt.Key_Return, focus: "", review: true},
                {tag: "keypad Enter", key: Qt.Key_Enter, focus: "", review: true},
                {tag: "Return after a click on the text", key: Qt.Key_Return, focus: "confirmation2Text", review: true},
                {tag: "Return on Review Later", key: Qt.Key_Return, focus: "confirmation2Cancel", review: false},
                {tag: "Return on Review Now", key: Qt.Key_Return, focus: "confirmation2Ok", review: true}
            ]
        }

        function test_reviewPromptAnswersReturn(data) {
            win.showMessage("Packaged", "with warnings")
            win.showReview("C-1", "A-1", "PCAP Error: no capture")
            const message = waitPopup("confirmation")
            shellInput.key(win, Qt.Key_Return)
            tryVerify(function () { return !message.visible }, 5000)
            const prompt = waitPopup("confirmation2")
            if (data.focus === "confirmation2Text") {
                const text = child(prompt, data.focus)
                const at = text.mapToItem(win.contentItem, 4, 4)
                shellInput.click(win, at.x, at.y)
                tryVerify(function () { return text.activeFocus }, 5000)
            } else if (data.focus !== "") {
                child(prompt, data.focus).forceActiveFocus()
            }
            shellInput.key(win, data.key)
            tryVerify(function () { return !prompt.visible }, 5000)
            compare(calls("openAcquisitionById"), data.review ? [["C-1", "A-1"]] : [])
            if (data.review) {
                waitPopup("spinner")
                win.closeSpinner()
                tryVerify(function () { return win.spinner === null })
            }
            tryCompare(win, "modalPopupCount", 0)
        }

        function test_reviewLaterOnlyCloses() {
            win.showReview("C-1", "A-1")
            const prompt = waitPopup("confirmation2")
            child(prompt, "confirmation2Cancel").clicked()
            tryCompare(win, "modalPopupCount", 0)
            compare(calls("openAcquisitionById").length, 0)
            verify(win.spinner === null)
        }

        // Both buttons of the review prompt stand whole in every language
        // (French "Examiner plus …" and "Examiner mai…" were cut).
        function test_reviewPromptButtonsStandWhole_data() {
            return [{tag: "en", language: ""}, {tag: "de", language: "de"}, {tag: "fr", language: "fr"},
                    {tag: "ar", language: "ar"}]
        }

        function test_reviewPromptButtonsStandWhole(data) {
            verify(shellInput.setLanguage(data.language), "the catalogue of " + data.language)
            try {
                win.showReview("C-1", "A-1")
                const prompt = waitPopup("confirmation2")
                for (const name of ["confirmation2Cancel", "confirmation2Ok"]) {
                    const button = child(prompt, name)
                    tryVerify(function () {
                        const label = button.contentItem
                        return !label.truncated && label.contentWidth <= label.width + 0.5
                    }, 5000, button.text + " whole")
                }
                waitApart(prompt, "confirmation2Title", "confirmation2TextView", ["confirmation2Cancel", "confirmation2Ok"])
                closePopup(prompt)
                tryCompare(win, "modalPopupCount", 0)
            } finally {
                shellInput.setLanguage("")
            }
        }

        function test_busyPopupWithoutCommands() {
            win.openSpinner()
            const spinner = waitPopup("spinner")
            verify(!child(spinner, "cancelPreparationButton").visible)
            verify(!child(spinner, "closeReviewButton").visible)
            controller.status = "Importing Case"
            compare(child(spinner, "spinnerStatus").text, "Importing Case")
            controller.status = "Closing Case"
            compare(child(spinner, "spinnerStatus").text, "Closing Case")
            shellInput.key(win, Qt.Key_Escape)
            wait(50)
            verify(spinner.opened)
            compare(spinner.width, 420)
            win.closeSpinner()
            tryVerify(function () { return win.spinner === null })
            // Nothing open: both do nothing.
            win.closeSpinner()
            win.disableSpinnerCancel()
            compare(win.modalPopupCount, 0)
        }

        function test_reviewBusyPopupFollowsTheReviewBrowser() {
            win.openReviewSpinner()
            const spinner = waitPopup("spinner")
            const cancel = child(spinner, "cancelPreparationButton")
            const closeReview = child(spinner, "closeReviewButton")
            const animation = child(spinner, "spinnerAnimation")
            verify(cancel.visible)
            verify(!closeReview.visible)
            verify(animation.playing)
            // The review package is ready and the browser starts: the pop-up
            // waits for the person, its animation at rest.
            win.disableSpinnerCancel()
            controller.reviewWindowControl.active = true
            controller.reviewWindowControl.changed()
            verify(!cancel.visible)
            verify(closeReview.visible)
            verify(closeReview.enabled)
            verify(!animation.playing)
            closeReview.clicked()
            compare(controller.reviewWindowControl.closeRequests, 1)
            controller.reviewWindowControl.closing = true
            controller.reviewWindowControl.changed()
            verify(!closeReview.enabled)
            compare(child(spinner, "spinnerStatus").text, "Closing review window...")
            win.closeSpinner()
            tryVerify(function () { return win.spinner === null })
        }

        function test_secondBusyPopupReplacesTheFirst() {
            win.openSpinner()
            const first = waitPopup("spinner")
            win.openSpinner()
            tryVerify(function () { return !first || !first.visible })
            verify(win.spinner !== null && win.spinner.opened)
            compare(win.modalPopupCount, 1)
            win.closeSpinner()
            tryCompare(win, "modalPopupCount", 0)
            verify(findChild(win, "mainFrame").enabled)
        }

        function test_batchCountsDownThenContinues() {
            win.showBatchGui("PROCESSED 1 of 3 next url: http://example.test/2")
            const batch = waitPopup("batch")
            compare(child(batch, "batchText").text, "PROCESSED 1 of 3 next url: http://example.test/2")
            const button = child(batch, "batchCancel")
            compare(button.text, "CANCEL")
            tryCompare(button, "text", "Cancel (1)", 1600)
            tryCompare(button, "text", "Cancel (0)", 1600)
            tryVerify(function () { return calls("continueBatchNext").length === 1 }, 1600)
            compare(controller.status, "Taking Acquisition")
            verify(win.spinner !== null && win.spinner.opened)
            compare(calls("clearBatch").length, 0)
            tryVerify(function () { return popupNamed("batch") === null })
            win.closeSpinner()
        }

        // A batch acquisition's warnings, its review prompt and the batch's
        // prompt of the next address, one at a time in that order: the batch's
        // countdown, which starts the next run, waits for both, also for the
        // review that its prompt opened.
        function test_batchPromptWaitsForWarningsAndReview_data() {
            return [{tag: "review later", review: false}, {tag: "review now", review: true}]
        }

        function test_batchPromptWaitsForWarningsAndReview(data) {
            win.showAcquisitionWarnings("ACQUISITION COMPLETED WITH WARNINGS", "PCAP Error: refused")
            win.showReview("C-3", "A-3", "PCAP Error: refused")
            win.showBatchGui("PROCESSED 1 of 3 next url: http://example.test/2")
            const warnings = waitPopup("acquisitionWarnings")
            wait(2500)
            verify(popupNamed("batch") === null)
            verify(popupNamed("confirmation2") === null)
            closePopup(warnings)
            const prompt = waitPopup("confirmation2")
            verify(popupNamed("batch") === null)
            if (data.review) {
                child(prompt, "confirmation2Ok").clicked()
                compare(calls("openAcquisitionById"), [["C-3", "A-3"]])
                waitPopup("spinner")
                wait(2500)
                verify(popupNamed("batch") === null)
                win.closeSpinner()
            } else {
                child(prompt, "confirmation2Cancel").clicked()
            }
            const batch = waitPopup("batch")
            compare(child(batch, "batchText").text, "PROCESSED 1 of 3 next url: http://example.test/2")
            compare(calls("continueBatchNext").length, 0)
            child(batch, "batchCancel").clicked()
            tryCompare(win, "modalPopupCount", 0)
        }

        function test_batchButtonClearsTheBatch() {
            win.showBatchGui("PROCESSED 1 of 2 next url: http://example.test/2")
            const batch = waitPopup("batch")
            child(batch, "batchCancel").clicked()
            compare(calls("clearBatch").length, 1)
            tryCompare(win, "modalPopupCount", 0)
            wait(3500)
            compare(calls("continueBatchNext").length, 0)
            verify(win.spinner === null)
        }

        function test_batchEscapeCallsNothing() {
            win.showBatchGui("PROCESSED 1 of 2 next url: http://example.test/2")
            waitPopup("batch")
            shellInput.key(win, Qt.Key_Escape)
            tryCompare(win, "modalPopupCount", 0)
            wait(3500)
            compare(calls("continueBatchNext").length, 0)
            compare(calls("clearBatch").length, 0)
        }

        // Import, by drop or by the page's command: the replies of the controller
        // decide the prompt that follows.
        function test_import_data() {
            return [
                {tag: "imported at once", replies: [{result: true}], passwords: [],
                    end: "Import Successful", text: "Case Successfully Imported"},
                {tag: "password, empty again, then right", passwords: ["", "secret"],
                    replies: [{result: true, needPassword: true}, {result: true, needPassword: true}, {result: true}],
                    end: "Import Successful", text: "Case Successfully Imported"},
                {tag: "wrong password, then right", passwords: ["wrong", "secret"],
                    replies: [{result: true, needPassword: true},
                        {result: true, needPassword: true, refused: true}, {result: true}],
                    notices: ["", "The password was wrong. Type it again."],
                    end: "Import Successful", text: "Case Successfully Imported"},
                {tag: "damaged package with a password", passwords: ["secret"],
                    replies: [{result: true, needPassword: true}, {result: false, error: "The case package was refused"}],
                    end: "Import Error", text: "The case package was refused"},
                // Imported all the same, the warning is what the import says.
                {tag: "imported with a warning", passwords: ["secret"], end: "Integrity Check Error",
                    text: "Files of it differ.",
                    replies: [{result: true, needPassword: true},
                        {result: true, title: "Integrity Check Error", error: "Files of it differ."}]},
                {tag: "refused without text", replies: [{result: false}], passwords: [], end: "", text: ""},
                {tag: "exists", passwords: [], end: "Import Error", text: "The case exists.",
                    replies: [{result: false, error: "The case exists."}]}
            ]
        }

        function test_import(data) {
            controller.importReplies = data.replies
            win.importDropped([Qt.resolvedUrl("file:///tmp/case.zip")])
            compare(calls("selectImportCase"), [["file:///tmp/case.zip"]])
            for (let i = 0; i < data.passwords.length; ++i) {
                const prompt = waitPopup("caseImportForm")
                // Asked again after a wrong password, the prompt says so, its field empty and focused.
                compare(prompt.notice, data.notices ? data.notices[i] : "")
                compare(prompt.password, "")
                tryVerify(function () { return child(prompt, "passwordField").activeFocus })
                prompt.password = data.passwords[i]
                child(prompt, "passwordOk").clicked()
                tryVerify(function () { return !prompt || !prompt.visible })
                wait(0)
            }
            compare(calls("importCase"), data.passwords.map(function (p) { return [p] }))
            if (data.end === "") {
                wait(50)
                compare(win.modalPopupCount, 0)
                return
            }
            const message = waitPopup("confirmation")
            compare(message.errorTitle, data.end)
            compare(message.errorDescription, data.text)
            compare(win.modalPopupCount, 1)
            closePopup(message)
        }

        function test_dropsOfNoneOrSeveralFiles() {
            controller.importReplies = [{result: false}]
            win.importDropped([])
            compare(calls("selectImportCase"), [[""]])
            win.importDropped([Qt.resolvedUrl("file:///tmp/a.zip"), Qt.resolvedUrl("file:///tmp/b.zip")])
            compare(calls("selectImportCase").length, 1)
            closePopup(waitPopup("confirmation"))
        }

        function test_dropRefused_data() {
            return [
                {tag: "pop-up open", state: "popup"},
                {tag: "About visible", state: "about"},
                {tag: "review clean-up", state: "cleanup"},
                {tag: "case-file operation", state: "files"}
            ]
        }

        function test_dropRefused(data) {
            const drop = findChild(win, "dropArea")
            verify(drop.enabled)
            if (data.state === "popup")
                win.showMessage("Open", "")
            else if (data.state === "about")
                win.about()
            else if (data.state === "cleanup")
                controller.reviewCleanupInProgress = true
            else
                controller.caseFiles.busy = true
            verify(!drop.enabled)
            if (data.state === "popup")
                closePopup(waitPopup("confirmation"))
            if (data.state === "about")
                findChild(win, "aboutPopup").close()
        }

        function test_passwordPrompts_data() {
            return [
                {tag: "review", ask: "askOpenPassword", args: [], call: "openAcuisition", expected: ["pw-1"]},
                {tag: "acquisition download", ask: "askDownloadPassword", args: ["/tmp/out"],
                    call: "downloadAcquisition", expected: ["/tmp/out", "pw-1"]},
                {tag: "evidence download", ask: "askEvidenceDownloadPassword", args: ["/tmp/e.zip", "E-1"],
                    call: "downloadEvidence", expected: ["/tmp/e.zip", "pw-1", "E-1"]}
            ]
        }

        function test_passwordPrompts(data) {
            win[data.ask].apply(win, data.args)
            let prompt = waitPopup("caseImportForm")
            compare(prompt.password, "")
            // CANCEL calls nothing.
            child(prompt, "passwordCancel").clicked()
            tryCompare(win, "modalPopupCount", 0)
            compare(calls(data.call).length, 0)

            win[data.ask].apply(win, data.args)
            prompt = waitPopup("caseImportForm")
            compare(prompt.password, "")
            prompt.password = "pw-1"
            child(prompt, "passwordOk").clicked()
            compare(calls(data.call), [data.expected])
            if (data.call === "openAcuisition") {
                compare(controller.status, "Preparing Acquisition Review")
                const spinner = waitPopup("spinner")
                verify(spinner.cancellable)
                win.closeSpinner()
            }
            tryCompare(win, "modalPopupCount", 0)
        }

        // Each prompt says what the password is for (it said only "PASSWORD
        // NEEDED"); one that asks again after a refused password says so, its
        // field focused and empty; the first ask says nothing of a refusal.
        // Both texts stand whole inside the prompt, above its buttons.
        function test_refusedPasswordIsSaid_data() {
            const rows = []
            const asks = [{name: "review", ask: "askOpenPassword", args: [],
                              purpose: "The case was closed with a password: type it to open the acquisition for review."},
                          {name: "import", ask: "askImportPassword", args: [],
                              purpose: "The case package was closed with a password: type it to import the case."},
                          {name: "acquisition download", ask: "askDownloadPassword", args: ["/tmp/out"],
                              purpose: "The case was closed with a password: type it to export the acquisition."},
                          {name: "evidence download", ask: "askEvidenceDownloadPassword", args: ["/tmp/e.zip", "E-1"],
                              purpose: "The case was closed with a password: type it to export the evidence."}]
            for (const ask of asks) {
                rows.push({tag: ask.name + ", first ask", ask: ask.ask, args: ask.args, refused: undefined,
                              purpose: ask.purpose})
                rows.push({tag: ask.name + ", refused", ask: ask.ask, args: ask.args, refused: true,
                              purpose: ask.purpose})
            }
            rows.push({tag: "review, asked again", ask: "askOpenPassword", args: [], refused: false,
                          purpose: asks[0].purpose})
            return rows
        }

        function test_refusedPasswordIsSaid(data) {
            win[data.ask].apply(win, data.args.concat([data.refused]))
            const prompt = waitPopup("caseImportForm")
            const notice = child(prompt, "passwordNotice")
            compare(notice.visible, data.refused === true)
            compare(notice.text, data.refused === true ? "The password was wrong. Type it again." : "")
            const purpose = child(prompt, "passwordPurpose")
            verify(purpose.visible)
            compare(purpose.text, data.purpose)
            compare(prompt.password, "")
            tryVerify(function () { return child(prompt, "passwordField").activeFocus })
            const ok = child(prompt, "passwordOk")
            const field = child(prompt, "passwordField")
            const purposeBottom = purpose.mapToItem(prompt.contentItem, 0, purpose.height).y
            verify(!purpose.truncated)
            verify(purposeBottom <= field.mapToItem(prompt.contentItem, 0, 0).y, "the purpose above the field")
            const shown = data.refused === true ? notice : field
            verify(shown.mapToItem(prompt.contentItem, 0, shown.height).y <= ok.mapToItem(prompt.contentItem, 0, 0).y,
                   "the field and its notice above the buttons")
            verify(ok.mapToItem(prompt.contentItem, 0, ok.height).y <= prompt.availableHeight, "the buttons inside")
            closePopup(prompt)
            tryCompare(win, "modalPopupCount", 0)
        }

        function test_caseClosureConfirmed() {
            const selected = createTemporaryObject(caseComponent, test)
            selected.internalId = "C-7"
            selected.internalName = "Case seven"
            selected.doOnlineReports = true
            controller.selectedCase = selected
            win.closeSelectedCase()
            const dialog = waitPopup("caseClosure")
            const id = child(dialog, "closureCaseId")
            compare(id.text, "C-7")
            verify(!id.enabled)
            compare(child(dialog, "closureCaseName").text, "Case seven")
            verify(!child(dialog, "closureCaseName").enabled)
            // The online box starts unchecked whatever the case held.
            verify(!child(dialog, "closureOnlineReport").checked)

            dialog.password = "secret"
            child(dialog, "closureAddViewer").checked = true
            const underSpinner = watchShownUnderSpinner(dialog)
            child(dialog, "closureConfirm").clicked()
            verify(!selected.doOnlineReports)
            compare(controller.status, "Closing Case")
            compare(calls("closeCase"), [["secret", true]])
            verify(win.spinner !== null)
            underSpinner.stop()
            compare(underSpinner.shown, false)
            win.closeSpinner()
            tryCompare(win, "modalPopupCount", 0)
            controller.selectedCase = null
        }

        function test_caseClosureWithOnlineReportAndEmptyPassword() {
            const selected = createTemporaryObject(caseComponent, test)
            controller.selectedCase = selected
            win.closeSelectedCase()
            const dialog = waitPopup("caseClosure")
            child(dialog, "closureOnlineReport").checked = true
            child(dialog, "closureConfirm").clicked()
            verify(selected.doOnlineReports)
            compare(calls("closeCase"), [["", false]])
            win.closeSpinner()
            tryCompare(win, "modalPopupCount", 0)
            controller.selectedCase = null
        }

        function test_caseClosureCancelled() {
            const selected = createTemporaryObject(caseComponent, test)
            selected.doOnlineReports = true
            controller.selectedCase = selected
            win.closeSelectedCase()
            const dialog = waitPopup("caseClosure")
            child(dialog, "closureOnlineReport").checked = false
            child(dialog, "closureCancel").clicked()
            tryCompare(win, "modalPopupCount", 0)
            verify(selected.doOnlineReports)
            compare(calls("closeCase").length, 0)
            compare(controller.status, "")
            controller.selectedCase = null
        }

        // Enter and the keypad's Enter in the password field accept a password
        // dialog with the typed password, as its OK does; Escape cancels it.
        function test_passwordDialogKeys_data() {
            const rows = []
            const keys = [
                {name: "Enter", key: Qt.Key_Return, modifiers: Qt.NoModifier, accepts: true},
                {name: "keypad Enter", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier, accepts: true},
                {name: "Escape", key: Qt.Key_Escape, modifiers: Qt.NoModifier, accepts: false}
            ]
            const dialogs = [
                {name: "import", ask: "askImportPassword", popup: "caseImportForm", field: "passwordField",
                    call: "importCase", expected: ["pw-1"]},
                {name: "acquisition download", ask: "askDownloadPassword", popup: "caseImportForm",
                    field: "passwordField", call: "downloadAcquisition", expected: ["/tmp/out", "pw-1"]},
                {name: "case closure", ask: "closeSelectedCase", popup: "caseClosure", field: "closurePassword",
                    call: "closeCase", expected: ["pw-1", false]}
            ]
            for (const dialog of dialogs)
                for (const key of keys)
                    rows.push({tag: dialog.name + ", " + key.name, dialog: dialog, key: key})
            return rows
        }

        function test_passwordDialogKeys(data) {
            const selected = createTemporaryObject(caseComponent, test)
            controller.selectedCase = selected
            controller.importReplies = [{result: true}]
            if (data.dialog.ask === "askDownloadPassword")
                win.askDownloadPassword("/tmp/out")
            else
                win[data.dialog.ask]()
            const dialog = waitPopup(data.dialog.popup)
            const field = child(dialog, data.dialog.field)
            // The password is the field that has the focus when the dialog opens.
            tryVerify(function () { return field.activeFocus })
            field.text = "pw-1"
            shellInput.key(win, data.key.key, data.key.modifiers)
            tryVerify(function () { return !dialog || !dialog.visible })
            compare(calls(data.dialog.call), data.key.accepts ? [data.dialog.expected] : [])
            if (win.spinner)
                win.closeSpinner()
            const message = popupNamed("confirmation")
            if (message)
                closePopup(message)
            tryCompare(win, "modalPopupCount", 0)
            controller.selectedCase = null
        }

        // A password dialog keeps the keyboard while it is open: after a click
        // outside it on the window behind, or once the window behind (a
        // control there) took the keyboard, what is typed next goes into its
        // password field. Focus on the dialog's own controls, or on a menu of
        // its field, stays there.
        function test_passwordDialogsKeepTheKeyboard_data() {
            const rows = []
            const dialogs = [
                {name: "review", open: function () { win.askOpenPassword() }, popup: "caseImportForm",
                    field: "passwordField", control: "passwordOk"},
                {name: "case closure", open: function () { win.closeSelectedCase() }, popup: "caseClosure",
                    field: "closurePassword", control: "closureAddViewer"},
                {name: "integrity", open: function () { findChild(win, "integrityDialog").show(true, "C-1", true) },
                    popup: "integrityDialog", field: "integrityPassword", control: "integrityVerify"}
            ]
            const takers = [
                {name: "a click behind", take: function () { shellInput.click(win, win.width * 0.1, win.height * 0.5) }},
                {name: "the page behind", take: function () { findChild(win, "caseManager").forceActiveFocus() }}
            ]
            for (const dialog of dialogs)
                for (const taker of takers)
                    rows.push({tag: dialog.name + ", " + taker.name, dialog: dialog, taker: taker})
            return rows
        }

        function test_passwordDialogsKeepTheKeyboard(data) {
            controller.selectedCase = createTemporaryObject(caseComponent, test)
            try {
                data.dialog.open()
                const dialog = waitPopup(data.dialog.popup)
                const field = child(dialog, data.dialog.field)
                tryVerify(function () { return field.activeFocus })
                waitForRendering(dialog.contentItem)
                data.taker.take()
                tryVerify(function () { return field.activeFocus }, 3000, "the field has the keyboard again")
                shellInput.key(win, Qt.Key_A)
                shellInput.key(win, Qt.Key_B)
                compare(field.text, "ab")

                const control = child(dialog, data.dialog.control)
                control.forceActiveFocus()
                wait(50)
                verify(control.activeFocus, "the dialog's own control keeps the keyboard")
                const menu = findChild(field, "editableTextMenu")
                menu.popup(field, 4, 4)
                tryVerify(function () { return menu.opened })
                wait(50)
                verify(!field.activeFocus, "the field's menu keeps the keyboard")
                menu.close()
                tryVerify(function () { return field.activeFocus })
                verify(dialog.opened)
                closePopup(dialog)
                tryCompare(win, "modalPopupCount", 0)
            } finally {
                controller.selectedCase = null
            }
        }

        // Right to left the password row of the review prompt and of the case
        // closure stands mirrored from the start, its label right of its field,
        // and stays so when the field takes the focus.
        function test_mirroredPasswordRowsKeepTheirPlaces_data() {
            return [
                {tag: "review", ask: "askOpenPassword", popup: "caseImportForm", label: "passwordLabel",
                    field: "passwordField"},
                {tag: "case closure", ask: "closeSelectedCase", popup: "caseClosure",
                    label: "closurePasswordLabel", field: "closurePassword"}
            ]
        }

        function test_mirroredPasswordRowsKeepTheirPlaces(data) {
            shellInput.setLayoutDirection(Qt.RightToLeft)
            try {
                win[data.ask]()
                const dialog = waitPopup(data.popup)
                const label = child(dialog, data.label)
                const field = child(dialog, data.field)
                waitForRendering(dialog.contentItem)
                const places = function () {
                    return [label.mapToItem(null, 0, 0).x, field.mapToItem(null, 0, 0).x]
                }
                const before = places()
                verify(before[0] > before[1], "label " + before[0] + " right of its field " + before[1])
                field.forceActiveFocus()
                tryVerify(function () { return field.activeFocus })
                waitForRendering(dialog.contentItem)
                compare(places(), before)
                closePopup(dialog)
                tryCompare(win, "modalPopupCount", 0)
            } finally {
                shellInput.setLayoutDirection(Qt.LeftToRight)
            }
        }

        function test_aboutBlocksWithoutCountingAndClosesOnEscapeOnly() {
            findChild(win, "aboutButton").clicked(null)
            const about = findChild(win, "aboutPopup")
            tryVerify(function () { return about.opened })
            verify(win.mainFormBlocked)
            compare(win.modalPopupCount, 0)
            verify(!findChild(win, "mainFrame").enabled)
            compare(child(about, "aboutTitle").text, "Quorvex Version 6.4.1.2")
            compare(child(about, "aboutOperatingSystem").text, "Operating System: Test OS 1")
            compare(child(about, "aboutResolution").text, "Screen Resolution: 1920x1080")
            compare(child(about, "aboutHostId").text, "HostID: host-1")
            controller.noproxy.publicIP = "ACQUIRING..."
            compare(child(about, "aboutIpAddress").text, "IP Address: ACQUIRING...")
            controller.noproxy.publicIP = "192.0.2.1"
            compare(child(about, "aboutIpAddress").text, "IP Address: 192.0.2.1")

            child(about, "logsFolderButton").clicked()
            child(about, "thirdPartyButton").clicked()
            compare(calls("openLogsFolder").length, 1)
            compare(calls("openLicenseFolder").length, 1)
            verify(about.opened)

            configuration.logEnabled = false
            const debug = child(about, "debugModeBox")
            verify(!debug.checked)
            debug.toggle()
            debug.clicked()
            verify(configuration.logEnabled)

            // A press beside the dialog does not close it; Escape does.
            shellInput.click(win, 30, 650)
            wait(50)
            verify(about.opened)
            shellInput.key(win, Qt.Key_Escape)
            tryVerify(function () { return !about.visible })
            verify(!win.mainFormBlocked)
            verify(findChild(win, "mainFrame").enabled)
        }

        function test_updateCheck_data() {
            return [
                {tag: "none found", version: "", exclamation: true, text: "Update not found.", updates: 0},
                {tag: "found", version: "6.5.0.1", exclamation: false,
                    text: "Do You want to update to new version '6.5.0.1'?", updates: 1}
            ]
        }

        function test_updateCheck(data) {
            controller.updateVersion = data.version
            win.about()
            const about = findChild(win, "aboutPopup")
            verify(!child(about, "checkUpdatesButton").visible)
            about.checkForUpdate()
            compare(calls("checkUpdate").length, 1)
            const confirmation = waitPopup("confirmation2")
            compare(confirmation.confirmationTitle, "UPDATER")
            compare(confirmation.isExclamation, data.exclamation)
            compare(confirmation.confirmationText, data.text)
            child(confirmation, "confirmation2Ok").clicked()
            compare(calls("update").length, data.updates)
            tryVerify(function () { return popupNamed("confirmation2") === null })
            about.close()
            controller.updateVersion = ""
        }

        function test_supportButtonLoadsTheSupportAddressEachTime() {
            findChild(win, "supportButton").clicked(null)
            const page = findChild(win, "page")
            compare(page.currentIndex, 1)
            const support = findChild(win, "support")
            compare(support.url.toString(), "about:blank")
            verify(findChild(win, "supportButton").isActive)
            verify(!findChild(win, "caseManagerButton").isActive)
            findChild(win, "caseManagerButton").clicked(null)
            compare(page.currentIndex, 0)
            findChild(win, "aboutButton").clicked(null)
            compare(page.currentIndex, 0)
            findChild(win, "aboutPopup").close()
        }

        function test_acquisitionWarningsTakeTheWindowWidthAndPlainText() {
            win.showAcquisitionWarnings("<b>Warnings</b>", "line <i>one</i>\nline two")
            const warnings = waitPopup("acquisitionWarnings")
            compare(warnings.width, 800)
            const text = child(warnings, "warningsText")
            verify(text.readOnly)
            compare(text.textFormat, TextEdit.PlainText)
            compare(text.text, "line <i>one</i>\nline two")
            shellInput.key(win, Qt.Key_Escape)
            wait(50)
            verify(warnings.opened)
            closePopup(warnings)
            compare(win.modalPopupCount, 0)
        }

        // OK is the box's default button: Return, Enter and Space take it,
        // also once the text was clicked to select from it; other keys leave
        // it open. So do the message boxes (an export's end and the import's
        // untrusted authority stayed open on Return, the completion on Space).
        function test_acquisitionWarningsCloseOnReturnAndEnter_data() {
            return [{tag: "Return", key: Qt.Key_Return, intoText: false, message: ""},
                    {tag: "Enter", key: Qt.Key_Enter, intoText: false, message: ""},
                    {tag: "Space", key: Qt.Key_Space, intoText: false, message: ""},
                    {tag: "Return after a click into the text", key: Qt.Key_Return, intoText: true, message: ""},
                    {tag: "Space after a click into the text", key: Qt.Key_Space, intoText: true, message: ""},
                    {tag: "export's message, Return", key: Qt.Key_Return, intoText: false,
                        message: "EXPORT FINISHED"},
                    {tag: "import's message, Enter", key: Qt.Key_Enter, intoText: false,
                        message: "Untrusted Time-Stamp Authority"},
                    {tag: "export's message, Space", key: Qt.Key_Space, intoText: false,
                        message: "EXPORT FINISHED"}]
        }

        function test_acquisitionWarningsCloseOnReturnAndEnter(data) {
            const name = data.message ? "confirmation" : "acquisitionWarnings"
            if (data.message)
                win.showMessage(data.message, "The case package was written to:\n\u2066/tmp/C-1.zip\u2069")
            else
                win.showAcquisitionWarnings("ACQUISITION COMPLETED WITH WARNINGS", "line one\nline two")
            const warnings = waitPopup(name)
            tryVerify(function () { return warnings.opened })
            if (data.intoText) {
                const text = child(warnings, "warningsText")
                const point = text.mapToItem(null, 20, 12)
                shellInput.click(win, point.x, point.y)
                tryVerify(function () { return text.activeFocus })
            }
            shellInput.key(win, Qt.Key_A)
            shellInput.key(win, Qt.Key_Escape)
            wait(50)
            verify(warnings.opened)
            shellInput.key(win, data.key)
            tryVerify(function () { return popupNamed(name) === null }, 5000, "closed")
            tryCompare(win, "modalPopupCount", 0)
        }

        function test_warningsThenReviewPrompt() {
            win.showAcquisitionWarnings("Packaged with warnings", "w")
            win.showReview("C-3", "A-3")
            verify(popupNamed("confirmation2") === null)
            closePopup(waitPopup("acquisitionWarnings"))
            const prompt = waitPopup("confirmation2")
            closePopup(prompt)
        }
    }
}
