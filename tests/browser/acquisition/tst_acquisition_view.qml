import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/" as BrowserUi

// The acquisition view against the recording controller and a stand-in host
// window: its attachment, the A4 area, the first tab, the address and
// user-agent flows, the split view's address rows typed into, the
// controller's failure signals, the recorder wait, the header in both
// palettes, the notifications with a long title, the Stop button and the
// guards.
Item {
    id: root
    width: 1920
    height: 1080

    Item {
        id: hostContent
        width: 1920
        height: 1080
    }

    QtObject {
        id: hostStandIn
        property Item contentItem: hostContent
        property var attached: []
        function attachSession(content, backend, withVideo) {
            attached = attached.concat([[content, backend, withVideo]])
        }
    }

    Component {
        id: viewComponent
        BrowserUi.Container {
            hostWindow: hostStandIn
        }
    }

    Component {
        id: notificationBoxComponent
        BrowserUi.NotificationBox {}
    }

    // A web view as the address dialog flow sees its destination.
    Component {
        id: destinationComponent
        QtObject {
            property var url: "https://shown.example.test/page"
            property string title: "shown page"
        }
    }

    TestCase {
        name: "AcquisitionView"
        when: windowShown

        function init() {
            kalvent.reset()
            kalvent.isBusy = false
            kalvent.isScreenshot = false
            kalvent.isDualShown = false
            kalvent.isURLShown = false
            kalvent.answersReady = false
            config.isVideoEnabled = false
            config.isAutoTestEnabled = false
            config.autoTestUrls = []
            config.InitialPage = "https://start.example.test/"
            config.lastDefaultAgent = "Main/1"
            config.lastSplitAgent = "Split/1"
            config.defaultAgent = "Main/1"
            config.splitAgent = "Split/1"
            hostStandIn.attached = []
            hostContent.width = 1920
            hostContent.height = 1080
        }

        function makeView() {
            const view = createTemporaryObject(viewComponent, root)
            verify(view)
            return view
        }

        function mainBrowser(view) {
            return findChild(view, "mainBrowser")
        }

        // The view's dialogs are its children, drawn in the window's overlay.
        function overlayChild(name) {
            return findChild(root, name)
        }

        function openMessages() {
            const found = []
            const children = root.Overlay.overlay.children
            for (let i = 0; i < children.length; ++i) {
                if (findChild(children[i], "messageText") !== null)
                    found.push(children[i])
            }
            return found
        }

        function test_attachesItselfWhenComplete() {
            config.isVideoEnabled = true
            const view = makeView()
            compare(hostStandIn.attached.length, 1)
            compare(hostStandIn.attached[0][0], view)
            compare(hostStandIn.attached[0][1], kalvent)
            compare(hostStandIn.attached[0][2], true)
            compare(view.parent, hostContent)
            compare(mainBrowser(view).tabStack.count, 0, "the first tab waits for the start")
        }

        function test_keepA4_data() {
            return [{tag: "1920 x 1080", width: 1920, height: 1080, widthMargin: 199, heightMargin: 0},
                    {tag: "1280 x 1024", width: 1280, height: 1024, widthMargin: 0, heightMargin: 56},
                    {tag: "1366 x 768", width: 1366, height: 768, widthMargin: 143, heightMargin: 0}]
        }

        function test_keepA4(data) {
            const view = makeView()
            hostContent.width = data.width
            hostContent.height = data.height
            const content = findChild(view, "acquisitionContent")
            compare(content.widthMargin, data.widthMargin)
            compare(content.heightMargin, data.heightMargin)
            compare(content.x, data.widthMargin)
            compare(content.width, data.width - 2 * data.widthMargin)
        }

        function test_startOpensTheFirstTab_data() {
            return [{tag: "initial page", auto: false, urls: [], initial: "https://start.example.test/", index: -1},
                    {tag: "automatic test run", auto: true, urls: ["https://one.test/", "https://two.test/"],
                        initial: "https://one.test/", index: 0},
                    {tag: "test run without addresses", auto: true, urls: [], initial: "https://start.example.test/",
                        index: -1}]
        }

        function test_startOpensTheFirstTab(data) {
            config.isAutoTestEnabled = data.auto
            config.autoTestUrls = data.urls
            const view = makeView()
            view.startAcquisition()
            const browser = mainBrowser(view)
            compare(browser.tabStack.count, 1)
            compare(browser.tabStack.currentTab.initialUrl, data.initial)
            compare(browser.tabStack.currentTab.test_index, data.index)
            // Its button is drawn although it came before the strip had a width.
            const button = findChild(browser, "tabStrip").itemAt(0)
            tryVerify(function () {
                const at = button.mapToItem(root, button.width - 40, button.height - 6)
                const pixel = grabImage(root).pixel(Math.round(at.x), Math.round(at.y))
                return Math.abs(pixel.r - 0x18 / 255) < 0.03 && Math.abs(pixel.g - 0x37 / 255) < 0.03
                        && Math.abs(pixel.b - 0x62 / 255) < 0.03
            }, 3000, "the selected tab's fill")
        }

        function test_addressDialogFlow_data() {
            return [{tag: "bare host and path", i: -1, typed: "example.test/p", opened: "http://example.test/p"},
                    {tag: "web address", i: -1, typed: "https://example.test/", opened: "https://example.test/"},
                    {tag: "file address", i: -1, typed: "file:///tmp/x.html", opened: "file:///tmp/x.html"},
                    {tag: "drive path", i: -1, typed: "D:\\page.html", opened: "D:\\page.html"},
                    {tag: "about:blank", i: -1, typed: "about:blank", opened: "http://about:blank"},
                    {tag: "special web application", i: 0, typed: "app.example.test",
                        opened: "https://app.example.test/start"},
                    {tag: "application without an entry", i: 1, typed: "other.example.test",
                        opened: "http://other.example.test"}]
        }

        function test_addressDialogFlow(data) {
            const view = makeView()
            view.startAcquisition()
            const current = mainBrowser(view).currentTab()
            const destination = createTemporaryObject(destinationComponent, root)
            view.changeURL(destination, true)
            const action = kalvent.callsOf("userAction")
            compare(action.length, 1)
            compare(action[0].args, ["User pressed Go To URL", current, null])
            const dialog = overlayChild("addressDialog")
            verify(dialog)
            compare(dialog.currentUrl, "https://shown.example.test/page")
            dialog.go(data.i, "")
            compare(kalvent.callsOf("navigationChanged").length, 0)
            dialog.go(data.i, data.typed)
            const navigation = kalvent.callsOf("navigationChanged")
            compare(navigation.length, 1)
            compare(navigation[0].args, [data.opened, true, "shown page", true])
            compare(kalvent.callsOf("userOpenedTab").length, 0, "the address opens in the tab")
            compare(destination.url.toString(), data.opened)
            compare(mainBrowser(view).tabStack.count, 1)
            dialog.close()
            tryVerify(function () {
                return overlayChild("addressDialog") === null
            })
        }

        // The dialog opens on the destination's address, selected to be typed
        // over; a blank page gives an empty field.
        function test_addressDialogStartsFromThePage_data() {
            return [{tag: "a page", url: "https://shown.example.test/page", shown: "https://shown.example.test/page"},
                    {tag: "a blank page", url: "about:blank", shown: ""},
                    {tag: "a marked blank page", url: "about:blank#q1", shown: ""}]
        }

        function test_addressDialogStartsFromThePage(data) {
            const view = makeView()
            view.startAcquisition()
            const destination = createTemporaryObject(destinationComponent, root, {url: data.url})
            view.changeURL(destination, false)
            const dialog = overlayChild("addressDialog")
            compare(dialog.currentUrl, data.shown)
            const field = findChild(dialog.contentItem, "addressDialogField")
            tryVerify(function () {
                return field.activeFocus
            }, 3000, "the address field's keyboard focus")
            compare(field.selectedText, data.shown)
            dialog.close()
            tryVerify(function () {
                return overlayChild("addressDialog") === null
            })
        }

        function test_addressWithoutATabOpensOne() {
            kalvent.isDualShown = true
            const view = makeView()
            const destination = createTemporaryObject(destinationComponent, root)
            view.changeURL(destination, false)
            compare(kalvent.callsOf("userAction")[0].args[1], 0)
            overlayChild("addressDialog").go(-1, "example.test")
            compare(kalvent.callsOf("navigationChanged").length, 0)
            compare(kalvent.callsOf("userOpenedTab").map(function (call) {
                return call.args
            }), [["http://example.test", false]])
            compare(mainBrowser(view).tabStack.count, 1)
            compare(mainBrowser(view).tabStack.currentTab.deferredUrl, "http://example.test")
            overlayChild("addressDialog").close()
        }

        // In the split view each side's address row takes a typed address:
        // a click selects the shown one, typing replaces it and Return opens
        // it in that side, through the dialog's checks; Escape and a click
        // elsewhere give the shown address back.
        function test_addressRowsOpenWhatIsTypedInTheirSide() {
            verify(custody.site !== "", "the fixture site runs")
            kalvent.answersReady = true
            kalvent.isDualShown = true
            kalvent.isURLShown = true
            config.InitialPage = custody.site + "/tab?n=20"
            const view = makeView()
            view.startAcquisition()
            const split = findChild(view, "splitBrowser")
            tryCompare(split.tabStack, "count", 1, 3000)
            // The first page on the left, the split side's own blank page on the right.
            const settled = function (browser, address) {
                const page = browser.tabStack.currentTab.webEngineView
                return page.url.toString() === address && !page.loading
            }
            tryVerify(function () {
                return settled(mainBrowser(view), config.InitialPage) && settled(split, "about:blank")
            }, 20000, "both sides showed their first page")
            const sides = [{browser: mainBrowser(view), split: false, typed: custody.site.replace("http://", "")
                               + "/tab?n=21", opened: custody.site + "/tab?n=21", title: "tab 21"},
                           {browser: split, split: true, typed: custody.site + "/tab?n=22",
                               opened: custody.site + "/tab?n=22", title: "tab 22"}]
            for (const side of sides) {
                const tab = side.browser.tabStack.currentTab
                const page = tab.webEngineView
                const other = (side.split ? sides[0] : sides[1]).browser.tabStack.currentTab.webEngineView
                const otherUrl = other.url.toString()
                const field = findChild(tab, "addressField")
                tryVerify(function () {
                    return field.visible && field.width > 100 && !page.loading
                }, 20000, "the address row of the shown page")
                const shown = field.text
                kalvent.reset()
                mouseClick(field, field.width / 2, field.height / 2)
                verify(field.activeFocus)
                compare(field.selectedText, shown, "the click selects the shown address")
                keyClick("x")
                keyClick(Qt.Key_Escape)
                compare(field.text, shown, "Escape gives the shown address back")
                for (const letter of side.typed)
                    keyClick(letter)
                compare(field.text, side.typed)
                keyClick(Qt.Key_Return)
                tryVerify(function () {
                    return page.url.toString() === side.opened && page.title === side.title && !page.loading
                }, 20000, "loaded " + side.opened)
                const navigation = kalvent.callsOf("navigationChanged")
                compare(navigation[0].args, [side.opened, side.split, navigation[0].args[2], true])
                compare(kalvent.callsOf("userAction").length, 0)
                compare(other.url.toString(), otherUrl, "the other side stays")
                verify(!field.activeFocus, "the page takes the keyboard")
                compare(field.text, side.opened)
                // Typed, then left: the row shows its page's address again.
                mouseClick(field, field.width / 2, field.height / 2)
                keyClick("y")
                mouseClick(page, 20, 200)
                compare(field.text, side.opened)
            }
            // A capture shows the page's address, not what was typed, and the
            // row takes nothing while it runs.
            const field = findChild(mainBrowser(view).tabStack.currentTab, "addressField")
            kalvent.reset()
            mouseClick(field, field.width / 2, field.height / 2)
            keyClick("z")
            compare(field.text, "z")
            kalvent.isBusy = true
            compare(field.text, sides[0].opened)
            verify(field.readOnly)
            keyClick(Qt.Key_Return)
            compare(kalvent.callsOf("navigationChanged").length, 0)
            kalvent.isBusy = false
            verify(!field.readOnly)
        }

        function test_userAgentDialogFlow_data() {
            return [{tag: "split browser", split: true, shown: "Split/1"},
                    {tag: "main browser", split: false, shown: "Main/1"}]
        }

        function test_userAgentDialogFlow(data) {
            const view = makeView()
            view.changeUserAgent(data.split)
            compare(kalvent.callsOf("userAction")[0].args[0], "User pressed Change UA")
            const dialog = overlayChild("userAgentDialog")
            compare(dialog.currentValue, data.shown)
            compare(dialog.title, "Change User Agent")
            compare(dialog.hint, "Press OK to change User Agent, or press Cancel to return to the case overview.")
            dialog.go("Agent/9")
            if (data.split) {
                compare([config.splitAgent, config.lastSplitAgent], ["Agent/9", "Agent/9"])
                compare([config.defaultAgent, config.lastDefaultAgent], ["Main/1", "Main/1"])
            } else {
                compare([config.defaultAgent, config.lastDefaultAgent], ["Agent/9", "Agent/9"])
                compare([config.splitAgent, config.lastSplitAgent], ["Split/1", "Split/1"])
            }
            dialog.close()
            tryVerify(function () {
                return overlayChild("userAgentDialog") === null
            })
            // The next opening starts from the agent applied last.
            view.changeUserAgent(data.split)
            compare(overlayChild("userAgentDialog").currentValue, "Agent/9")
            overlayChild("userAgentDialog").close()
        }

        function test_failureSignalsShowOneMessageEach() {
            const view = makeView()
            kalvent.evidenceComment = "pending comment"
            const before = openMessages().length
            kalvent.pageCapturePreparationFailed("The page is no longer available. Please try again.")
            kalvent.videoEvidenceFailed("Video evidence failed: no video was downloaded.")
            compare(kalvent.evidenceComment, "")
            const shown = openMessages()
            compare(shown.length, before + 2)
            const texts = shown.map(function (box) {
                return findChild(box, "messageText").text
            })
            verify(texts.indexOf("The page is no longer available. Please try again.") >= 0)
            verify(texts.indexOf("Video evidence failed: no video was downloaded.") >= 0)
            for (const box of shown)
                findChild(box, "messageOkButton").clicked()
            tryVerify(function () {
                return openMessages().length === before
            })
        }

        // The capture's notices reach the view: the first opens the notice, a
        // second while it is open is added below it.
        function test_captureProblemsShowOneNotice() {
            const view = makeView()
            const before = openMessages().length
            const closedBefore = kalvent.captureProblems.noticesClosed
            kalvent.captureProblems.messageRequested("Capture failed at 10:00.")
            kalvent.captureProblems.messageRequested("The traffic store stopped at 10:05.")
            const shown = openMessages()
            compare(shown.length, before + 1)
            const notice = shown[shown.length - 1]
            compare(findChild(notice, "messageText").text,
                    "Capture failed at 10:00.\n\nThe traffic store stopped at 10:05.")
            findChild(notice, "messageOkButton").clicked()
            tryVerify(function () {
                return openMessages().length === before
            })
            // The controller hears that the notice was read, once.
            compare(kalvent.captureProblems.noticesClosed, closedBefore + 1)
        }

        function test_recorderWaitStartsTheFirstPageOnce_data() {
            return [{tag: "recorder started", first: "closeVideoProgress", message: 0},
                    {tag: "recorder failed", first: "closeVideoProgressWithError", message: 1}]
        }

        function test_recorderWaitStartsTheFirstPageOnce(data) {
            const view = makeView()
            const before = openMessages().length
            view.openVideoProgress()
            compare(mainBrowser(view).tabStack.count, 0)
            view[data.first]()
            compare(mainBrowser(view).tabStack.count, 1)
            view.closeVideoProgressWithError()
            view.closeVideoProgress()
            compare(mainBrowser(view).tabStack.count, 1)
            compare(openMessages().length, before + data.message)
            for (const box of openMessages())
                findChild(box, "messageOkButton").clicked()
        }

        function test_durationText() {
            const view = makeView()
            compare(view.durationText(3725 * 1000), "01:02:05")
            compare(view.durationText(100 * 3600000), "100:00:00")
            compare(view.durationText(0), "00:00:00")
            // Without a recording the header shows the session's running time from its first page.
            const duration = findChild(view, "videoDurationText")
            compare(duration.text, "", "before the session starts")
            view.startAcquisition()
            compare(duration.text, "00:00:00")
            tryCompare(duration, "text", "00:00:01", 3000)
        }

        // The busy picture keeps inside its box whatever the box's shape, and
        // the box draws nothing outside itself.
        function test_busyPictureInsideItsBox_data() {
            return [{tag: "narrow and tall", width: 60, height: 300},
                    {tag: "wide and low", width: 400, height: 40},
                    {tag: "as in the footer", width: 220, height: 160}]
        }

        function test_busyPictureInsideItsBox(data) {
            kalvent.busyText = "Taking\nScreenshot"
            kalvent.isBusy = true
            const box = createTemporaryObject(notificationBoxComponent, root, {width: data.width, height: data.height})
            verify(box)
            const indicator = findChild(box, "acquisitionNotificationBusyIndicator")
            verify(indicator.visible)
            const content = findChild(box, "notificationsContent")
            verify(content.clip)
            const at = indicator.mapToItem(content, 0, 0)
            verify(at.x >= 0 && at.y >= 0, JSON.stringify(at))
            verify(at.x + indicator.width <= content.width && at.y + indicator.height <= content.height,
                   JSON.stringify([at.x, at.y, indicator.width, content.width, content.height]))
            kalvent.isBusy = false
        }

        // The acquisition id and the investigator's names break only between
        // words: in a narrow box the id is drawn smaller, then cut with its tool tip.
        function test_welcomeValuesWhole_data() {
            return [{tag: "narrow", width: 60, cut: true},
                    {tag: "as in the footer", width: 220, cut: false}]
        }

        function test_welcomeValuesWhole(data) {
            const box = createTemporaryObject(notificationBoxComponent, root, {width: data.width, height: 160})
            verify(box)
            const content = findChild(box, "notificationsContent")
            const id = findChild(box, "welcomeAcquisitionId")
            const welcome = findChild(box, "welcomeText")
            compare(id.text, "A-20261217-100000000UTC")
            tryVerify(function () {
                return id.lineCount === 1 && id.truncated === data.cut
            })
            verify(id.contentWidth <= id.width + 1, JSON.stringify([id.contentWidth, id.width]))
            const at = id.mapToItem(content, 0, 0)
            verify(at.x >= 0 && at.x + id.width <= content.width)
            compare(findChild(id, "welcomeAcquisitionIdToolTip").text, id.text)
            compare(welcome.lineCount, 3)
            verify(welcome.contentWidth <= welcome.width + 1, JSON.stringify([welcome.contentWidth, welcome.width]))
        }

        function test_headerOutsideAndDuringACapture() {
            const view = makeView()
            compare(findChild(view, "versionText").text, "V 6.4.6110.4")
            compare(findChild(view, "identityLabel").text, "ACQ ID: ")
            compare(findChild(view, "identityValue").text, "A-20261217-100000000UTC")
            compare(findChild(view, "identityValue").color, "#f9c712")
            compare(findChild(view, "publicAddressValue").text, "192.0.2.7")
            // The values share the row: the acquisition id is shown whole.
            tryVerify(function () {
                return !findChild(view, "identityValue").truncated
            })
            // During a capture the header names the evidence; the window,
            // whose pages alone are pictured, keeps its colours.
            kalvent.isScreenshot = true
            compare(findChild(view, "identityLabel").text, "EVIDENCE ID: ")
            compare(findChild(view, "identityValue").text, kalvent.EvidenceId)
            compare(findChild(view, "identityValue").color, "#f9c712")
            compare(findChild(view, "identityLabel").color, "#d8e5f7")
            compare(findChild(view, "captureArea").color, "#00000000")
            compare(findChild(view, "controlChain").background.color, "#0a1628")
            compare(findChild(view, "controlNotifi").screenshotMode, false)
            compare(findChild(view, "captureButton").iconColor, "#d8e5f7")
            kalvent.isScreenshot = false
        }

        function test_notificationsAndBlocking() {
            const view = makeView()
            verify(findChild(view, "welcomeText").visible)
            compare(findChild(view, "welcomeText").text, "Welcome\nAda\nLovelace")
            verify(!findChild(view, "acquisitionNotificationBusyIndicator").visible)
            kalvent.busyText = "Taking\nScreenshot"
            kalvent.isBusy = true
            verify(!findChild(view, "welcomeText").visible)
            verify(findChild(view, "acquisitionNotificationBusyIndicator").visible)
            compare(findChild(view, "busyText").text, "Taking\nScreenshot")
            for (const name of ["captureButton", "optionsButton", "stopButton"])
                verify(!findChild(view, name).enabled, name)
            verify(!mainBrowser(view).enabled)
            for (const name of ["screenshotShortcut", "pageAutoscrollShortcut"])
                verify(!findChild(view, name).enabled, name)
            kalvent.isBusy = false
            view.modalProgressPopupCount = 1
            verify(view.mainFormBlocked)
            verify(!findChild(view, "acquisitionContent").enabled)
            verify(findChild(view, "modalInputBlocker").visible)
            verify(!findChild(view, "welcomeText").visible)
            verify(!findChild(view, "crawlerShortcut").enabled)
            view.modalProgressPopupCount = 0
            verify(findChild(view, "acquisitionContent").enabled)
            verify(!findChild(view, "modalInputBlocker").visible)
            verify(findChild(view, "crawlerShortcut").enabled)
        }

        // Every icon button of the view shows its tool tip on hover, also hovered
        // again after the engine collected its garbage; while a capture runs the
        // disabled ones say why, also behind an autoscroll's progress panel,
        // which no pointer passes.
        function test_iconButtonsShowTheirTips_data() {
            return [{tag: "idle", busy: false, progress: false}, {tag: "capture running", busy: true, progress: false},
                    {tag: "autoscroll with its progress", busy: true, progress: true}]
        }

        function test_iconButtonsShowTheirTips(data) {
            const view = makeView()
            view.startAcquisition()
            kalvent.isBusy = data.busy
            if (data.progress) {
                view.openPageShotProgress()
                verify(findChild(view, "modalInputBlocker").visible)
            }
            waitForRendering(view)
            // Capture and Options open their menus beside the rail under the pointer.
            compare(iconButtonTips.faults(view, ["captureButton", "optionsButton"]), [])
            const checked = iconButtonTips.checked().join("\n")
            for (const name of ["stopButton", "tabReloadButton", "newTabButton", "tabBackButton", "tabForwardButton",
                                "tabCloseButton"])
                verify(checked.indexOf(name) >= 0, name + " among " + checked)
            if (data.progress)
                view.closePageShotProgress()
        }

        function cleanup() {
            // The test cases of the other files start from an idle controller.
            kalvent.isBusy = false
        }

        // The notification box's title stands whole inside its frame in every
        // language of the catalogues; a title longer than any of them is cut
        // there and shows whole in a tool tip.
        function test_notificationsTitleStaysInItsFrame() {
            const languages = catalogue.languages()
            verify(languages.indexOf("de") >= 0, languages.join(" "))
            const cut = []
            for (const language of languages) {
                verify(catalogue.use(language), language)
                const view = makeView()
                const title = findChild(view, "notificationsTitle")
                waitForRendering(view)
                verify(title.x >= 0 && title.x + title.width <= title.parent.width, language + ": within its frame")
                if (title.truncated)
                    cut.push(language + ": " + title.text)
                view.destroy()
            }
            verify(catalogue.use(""))
            compare(cut, [])
            const view = makeView()
            const title = findChild(view, "notificationsTitle")
            const frame = title.parent
            const tip = findChild(title, "notificationsTitleToolTip")
            verify(!title.truncated)
            title.text = "Benachrichtigungseinstellungen"
            tryVerify(function () {
                return title.truncated
            })
            verify(title.x >= 0 && title.x + title.width <= frame.width, "within its frame")
            compare(tip.text, "Benachrichtigungseinstellungen")
        }

        // Hidden, the split side has no room, no input and no shortcut but stays
        // visible to the engine, its empty tab too.
        function test_splitSideTakesRoomOnlyWhenShown() {
            const view = makeView()
            const split = findChild(view, "splitBrowser")
            tryCompare(split.tabStack, "count", 1, 3000)
            verify(split.visible)
            verify(split.tabStack.currentTab.visible)
            verify(!split.tabStack.currentTab.shown)
            compare(split.width, 0)
            compare(split.opacity, 0)
            verify(!split.enabled)
            compare(split.newTabAction.shortcut, "")
            kalvent.isDualShown = true
            tryVerify(function () {
                return split.width > 0 && Math.abs(split.width - mainBrowser(view).width) <= 1
            }, 3000, "the two sides share the row")
            compare(split.opacity, 1)
            verify(split.enabled)
            verify(split.tabStack.currentTab.shown)
            verify(split.newTabAction.shortcut !== "")
        }

        // The social scraper's page lies under the whole view: it stays visible
        // to the engine, so that it loads, and takes no click that a panel
        // above it lets through.
        function test_scraperPageTakesNoInput() {
            const view = makeView()
            const scraper = findChild(view, "socialScrapperView")
            verify(scraper.visible)
            verify(!scraper.enabled)
        }

        // The chain-of-custody table gets more rows when its footer is dragged
        // open, within half the capture area, and none while a capture runs.
        function test_footerOpensForMoreRows() {
            const view = makeView()
            const area = findChild(view, "footerResizeArea")
            const box = findChild(view, "controlChain")
            compare(view.footHeight, 135)
            // The footer less the box's margins, its title (the box's top
            // padding), the table's margins and its header.
            const chrome = 10 + box.topPadding + 10 + 35
            tryCompare(box.table, "height", 135 - chrome, 5000)
            const drag = function (dy) {
                mousePress(area, area.width / 2, area.height / 2)
                for (let step = 1; step <= 4; ++step)
                    mouseMove(area, area.width / 2, area.height / 2 + dy * step / 4)
                mouseRelease(area, area.width / 2, area.height / 2 + dy)
            }
            drag(-200)
            compare(view.footHeight, 335)
            tryCompare(box.table, "height", 335 - chrome, 3000, "the table takes the room")
            drag(-2000)
            compare(view.footHeight, view.footHeightMaximum)
            verify(view.footHeightMaximum <= findChild(view, "captureArea").height / 2 + 1)
            drag(2000)
            compare(view.footHeight, 135)
            drag(-100)
            mouseDoubleClickSequence(area, area.width / 2, area.height / 2)
            compare(view.footHeight, 135)
            kalvent.isBusy = true
            verify(!findChild(view, "footerResizeHandle").enabled)
            kalvent.isBusy = false
        }

        function test_stopButtonEndsTheSession() {
            kalvent.isDualShown = true
            const view = makeView()
            view.startAcquisition()
            tryCompare(findChild(view, "splitBrowser").tabStack, "count", 1, 3000)
            const main = mainBrowser(view).currentTab()
            const split = findChild(view, "splitBrowser").currentTab()
            kalvent.reset()
            findChild(view, "stopButton").clicked(findChild(view, "stopButton"))
            compare(kalvent.names(), ["userAction", "endSession"])
            compare(kalvent.calls[0].args, ["User pressed Stop Acquisition", main, split])
            compare(kalvent.calls[1].args, [0])
        }

        function test_controllerCallsReachTheMainSide() {
            const view = makeView()
            view.startAcquisition()
            const tab = mainBrowser(view).tabStack.currentTab
            kalvent.webViewReady(tab.webEngineView)
            view.go2Url("about:blank")
            tryCompare(tab.webEngineView, "url", "about:blank")
            compare(view.getGrid(), findChild(view, "captureArea"))
        }
    }
}
