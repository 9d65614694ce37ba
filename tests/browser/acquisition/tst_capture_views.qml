import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/" as BrowserUi

// The capture flows of the acquisition view against the recording controller:
// the evidence comment, the screenshot, page-shot and region actions, the
// region selector's drawing, hit tests and memory, the options menu's rows,
// corridors and switches, the menus right to left, the capture menu's scan and
// video row on the fixture site, the progress pop-ups and the renderer-crash
// notice.
Item {
    id: root
    width: 1400
    height: 900

    Item {
        id: hostContent
        width: 1400
        height: 900
    }

    QtObject {
        id: hostStandIn
        property Item contentItem: hostContent
        function attachSession(content, backend, withVideo) {
        }
    }

    Component {
        id: viewComponent
        BrowserUi.Container {
            hostWindow: hostStandIn
        }
    }

    Component {
        id: mirroredViewComponent
        BrowserUi.Container {
            hostWindow: hostStandIn
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
        }
    }

    Component {
        id: mirroredDeviceMenuComponent
        Item {
            width: 1400
            height: 900
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
            property alias menu: deviceMenu
            BrowserUi.DeviceCaptureOptions {
                id: deviceMenu
                centerX: 105
                centerY: 300
            }
        }
    }

    // The Capture button of the mail and mobile windows beside their capture menu.
    Component {
        id: deviceRailComponent
        Item {
            property bool mirrored: false
            width: 1400
            height: 900
            LayoutMirroring.enabled: mirrored
            LayoutMirroring.childrenInherit: true
            BrowserUi.RailMenuButton {
                objectName: "captureButton"
                anchors.left: parent.left
                anchors.leftMargin: 5
                anchors.verticalCenter: parent.verticalCenter
                width: 100
                height: 52
                visualImageSource: "qrc:/svg/camera"
                menu: deviceMenu
            }
            BrowserUi.DeviceCaptureOptions {
                id: deviceMenu
                objectName: "captureOptions"
                centerX: 115
            }
        }
    }

    Component {
        id: commentComponent
        BrowserUi.Comment {}
    }

    TestCase {
        id: test
        name: "CaptureViews"
        when: windowShown

        property var view: null

        function init() {
            kalvent.reset()
            kalvent.isBusy = false
            kalvent.isDualShown = false
            kalvent.isURLShown = false
            kalvent.isUAShown = false
            kalvent.evidenceComment = ""
            kalvent.busyText = ""
            kalvent.videoDownloadActive = false
            kalvent.videoDownloadCancelling = false
            kalvent.answersReady = true
            config.ask4Comment = true
            config.isWeb = true
            config.i2pEnabled = false
            config.isVideoEnabled = false
            config.isAutoTestEnabled = false
            config.InitialPage = "about:blank"
            config.deepCookiesCollectionEnabled = false
            config.certificatesCollectionEnabled = false
        }

        function cleanup() {
            view = null
            hostContent.width = 1400
            hostContent.height = 900
        }

        function makeView(url) {
            if (url !== undefined)
                config.InitialPage = url
            view = createTemporaryObject(viewComponent, root)
            verify(view)
            view.startAcquisition()
            tryVerify(function () {
                return findChild(view, "mainBrowser").currentTab() !== 0
            })
            return view
        }

        function capture() {
            return findChild(view, "captureOptions")
        }

        function commentDialog() {
            return findChild(root, "evidenceCommentDialog")
        }

        // The message boxes open in the window's overlay.
        function openMessages() {
            const found = []
            const children = root.Overlay.overlay.children
            for (let i = 0; i < children.length; ++i) {
                if (findChild(children[i], "messageText") !== null && children[i].visible)
                    found.push(children[i])
            }
            return found
        }

        // A menu's panel once its rows are laid out.
        function laidOut(menu, name) {
            const panel = findChild(menu, name)
            tryVerify(function () {
                return panel.height > 0
            })
            return panel
        }

        function clickItem(item) {
            mouseClick(item, item.width / 2, item.height / 2)
        }

        function longComment() {
            let text = ""
            while (text.length < 250)
                text += "line of the comment\n"
            return text.substring(0, 250)
        }

        // --- Evidence comment dialog ---

        function test_commentDialog() {
            const dialog = createTemporaryObject(commentComponent, root)
            const accepted = []
            dialog.ok.connect(function (comment, again) {
                accepted.push([comment, again])
            })
            dialog.open()
            tryVerify(function () {
                return dialog.opened
            })
            const field = findChild(dialog, "evidenceCommentField")
            compare(field.text, "")
            compare(findChild(dialog, "evidenceCommentCounter").text, "0/200")
            verify(!findChild(dialog, "evidenceCommentDontAskAgain").checked)
            verify(findChild(dialog, "evidenceCommentCancelButton").visible)
            tryVerify(function () {
                return field.activeFocus
            })
            // Pasted text: the breaks become blanks and the rest is cut at 200.
            field.text = "two\r\nwords"
            compare(field.text, "two words")
            field.text = longComment()
            compare(field.text.length, 200)
            verify(field.text.indexOf("\n") < 0)
            compare(findChild(dialog, "evidenceCommentCounter").text, "200/200")
            keyClick("x")
            compare(field.text.length, 200, "a 201st character is refused")
            keyClick(Qt.Key_Escape)
            verify(dialog.opened, "Escape leaves it open")
            mouseClick(root, 5, 5)
            verify(dialog.opened, "a click outside leaves it open")
            field.text = ""
            keyClick(Qt.Key_Return)
            compare(accepted, [["", false]])
            tryVerify(function () {
                return !dialog.visible
            })
        }

        // --- Screenshot, page shot and the comment flow ---

        function test_screenshotWithComment() {
            makeView()
            const current = findChild(view, "mainBrowser").currentTab()
            capture().screenshot()
            const dialog = commentDialog()
            verify(dialog)
            compare(kalvent.callsOf("userAction").length, 0, "nothing is recorded while the dialog is open")
            findChild(dialog, "evidenceCommentField").text = "first\nsecond\r\nthird " + "y".repeat(240)
            clickItem(findChild(dialog, "evidenceCommentOkButton"))
            tryVerify(function () {
                return kalvent.callsOf("screenshot").length === 1
            })
            compare(kalvent.names().filter(function (name) {
                return name === "userAction" || name === "screenshot"
            }), ["userAction", "screenshot"])
            compare(kalvent.callsOf("userAction")[0].args, ["User pressed Screenshot", current, null])
            compare(kalvent.callsOf("screenshot")[0].args, [findChild(view, "captureArea"), current, 0, -1])
            compare(kalvent.evidenceComment.length, 200)
            verify(kalvent.evidenceComment.indexOf("first second third y") === 0)
            tryVerify(function () {
                return commentDialog() === null
            }, 3000, "the dialog is destroyed before the capture")
        }

        function test_cancelRecordsNothing() {
            makeView()
            kalvent.evidenceComment = "stale"
            capture().manualScreenshot()
            clickItem(findChild(commentDialog(), "evidenceCommentCancelButton"))
            tryVerify(function () {
                return commentDialog() === null
            })
            compare(kalvent.callsOf("userAction").length, 0)
            compare(kalvent.evidenceComment, "")
            verify(!capture().inAction)
            verify(!findChild(view, "rectangleSelector").visible)
        }

        function test_doNotAskAgain() {
            makeView()
            capture().pageshot()
            const dialog = commentDialog()
            findChild(dialog, "evidenceCommentField").text = "kept"
            findChild(dialog, "evidenceCommentDontAskAgain").checked = true
            clickItem(findChild(dialog, "evidenceCommentOkButton"))
            tryVerify(function () {
                return kalvent.callsOf("pageshot").length === 1
            })
            verify(!config.ask4Comment)
            compare(kalvent.callsOf("userAction")[0].args[0], "User pressed Pageshot")
            const current = findChild(view, "mainBrowser").currentTab()
            compare(kalvent.callsOf("pageshot")[0].args, [current, 0, findChild(view, "captureArea"), 2, false])
            compare(kalvent.evidenceComment, "kept")
            tryVerify(function () {
                return commentDialog() === null
            })
            capture().screenshot()
            compare(commentDialog(), null, "the next capture asks nothing")
            compare(kalvent.callsOf("screenshot").length, 1)
            compare(kalvent.evidenceComment, "")
        }

        function test_busyWhileTheDialogIsOpen() {
            makeView()
            capture().screenshot()
            kalvent.evidenceComment = ""
            kalvent.isBusy = true
            findChild(commentDialog(), "evidenceCommentField").text = "late"
            clickItem(findChild(commentDialog(), "evidenceCommentOkButton"))
            tryVerify(function () {
                return commentDialog() === null
            })
            compare(kalvent.callsOf("userAction").length, 0)
            compare(kalvent.callsOf("screenshot").length, 0)
            compare(kalvent.evidenceComment, "")
        }

        function test_shortcutOpensTheComment() {
            makeView()
            view.forceActiveFocus()
            keyClick(Qt.Key_S, Qt.ControlModifier | Qt.AltModifier)
            tryVerify(function () {
                return commentDialog() !== null
            })
            clickItem(findChild(commentDialog(), "evidenceCommentCancelButton"))
            tryVerify(function () {
                return commentDialog() === null
            })
        }

        function test_failureSignalsEndTheAction() {
            makeView()
            capture().inAction = true
            kalvent.evidenceComment = "pending"
            kalvent.videoEvidenceFailed("Video evidence failed: no video was downloaded.")
            verify(!capture().inAction)
            compare(kalvent.evidenceComment, "")
            tryVerify(function () {
                return openMessages().length === 1
            })
            const box = openMessages()[0]
            compare(findChild(box, "messageText").text, "Video evidence failed: no video was downloaded.")
            clickItem(findChild(box, "messageOkButton"))
        }

        // --- Region selector ---

        function openRegion() {
            config.ask4Comment = false
            capture().manualScreenshot()
            const selector = findChild(view, "rectangleSelector")
            verify(selector.visible)
            verify(capture().inAction)
            return selector
        }

        function test_regionTakenAndRemembered() {
            makeView()
            const current = findChild(view, "mainBrowser").currentTab()
            const selector = openRegion()
            compare(selector.selectionTargets, [current])
            compare(kalvent.callsOf("userAction")[0].args, ["User pressed Manual Screenshot", current, null])
            const area = findChild(selector, "selectionMouseArea")
            const corner = current.mapToItem(selector, 0, 0)
            mousePress(area, corner.x + 20, corner.y + 30)
            mouseMove(area, corner.x + 60, corner.y + 70)
            mouseMove(area, corner.x + 140, corner.y + 100)
            mouseRelease(area, corner.x + 140, corner.y + 100)
            verify(selector.finishing)
            compare(selector.highlightItem.width, 120)
            compare(selector.highlightItem.height, 70)
            // The numbers as read, fractions included.
            selector.highlightItem.x = corner.x + 10.6
            selector.highlightItem.y = corner.y + 50
            selector.highlightItem.width = 120.9
            selector.highlightItem.height = 40.2
            keyClick(Qt.Key_Escape)
            keyClick(Qt.Key_Return)
            verify(selector.visible, "Escape and Enter leave it open")
            const take = findChild(selector, "takeEvidenceButton")
            verify(take.visible)
            clickItem(take)
            verify(!selector.visible)
            verify(!capture().inAction)
            const call = kalvent.callsOf("manualScreenshotWeb")
            compare(call.length, 1)
            compare(call[0].args, [findChild(view, "captureArea"), current, corner.x + 10.6, corner.y + 50, 120.9,
                                   40.2])
            selector.visible = true
            verify(selector.finishing, "the region comes back finished")
            compare(selector.highlightItem.x, corner.x + 10.6)
            compare(selector.highlightItem.width, 120.9)
            clickItem(findChild(selector, "deleteAreaButton"))
            verify(!selector.visible)
            selector.visible = true
            compare(selector.highlightItem, null, "after Delete it opens empty")
            selector.visible = false
        }

        function test_dismissedRegionDropsTheComment() {
            makeView()
            capture().manualScreenshot()
            findChild(commentDialog(), "evidenceCommentField").text = "for the region"
            clickItem(findChild(commentDialog(), "evidenceCommentOkButton"))
            const selector = findChild(view, "rectangleSelector")
            tryVerify(function () {
                return selector.visible
            })
            compare(kalvent.evidenceComment, "for the region")
            const area = findChild(selector, "selectionMouseArea")
            mouseDrag(area, 300, 300, 100, 80)
            verify(selector.finishing)
            clickItem(findChild(selector, "deleteAreaButton"))
            compare(kalvent.evidenceComment, "", "a later evidence gets no comment")
            compare(kalvent.callsOf("manualScreenshotWeb").length, 0)
        }

        function test_regionOperations_data() {
            return [{tag: "left band outside", x: -8, y: 30, operation: "left"},
                    {tag: "top-left inside", x: 3, y: 3, operation: "top-left"},
                    {tag: "centre", x: 50, y: 30, operation: "move"},
                    {tag: "too far left", x: -9, y: 30, operation: ""},
                    {tag: "bottom-right corner", x: 101, y: 61, operation: "bottom-right"},
                    {tag: "right edge", x: 100, y: 30, operation: "right"},
                    {tag: "bottom band", x: 50, y: 55, operation: "bottom"}]
        }

        function test_regionOperations(data) {
            makeView()
            const selector = openRegion()
            selector.selectionTargets = []
            selector.activeSelectionTarget = selector
            selector.createSelection(200, 200, 100, 60)
            selector.finishing = true
            compare(selector.selectionOperationAt(200 + data.x, 200 + data.y), data.operation)
            selector.visible = false
        }

        function test_regionResizeNeverFlips() {
            makeView()
            const selector = openRegion()
            const current = findChild(view, "mainBrowser").currentTab()
            const corner = current.mapToItem(selector, 0, 0)
            const area = findChild(selector, "selectionMouseArea")
            mouseDrag(area, corner.x + 100, corner.y + 100, 100, 60)
            verify(selector.finishing)
            // The left edge dragged past the right one stops 4 short of it.
            mousePress(area, corner.x + 101, corner.y + 130)
            mouseMove(area, corner.x + 200, corner.y + 130)
            mouseMove(area, corner.x + 400, corner.y + 130)
            mouseRelease(area, corner.x + 400, corner.y + 130)
            compare(selector.highlightItem.width, 4)
            compare(selector.highlightItem.x + selector.highlightItem.width, current.mapToItem(selector, 0, 0).x + 200)
            // A move against the view's edge stops there, the size unchanged.
            mousePress(area, corner.x + 198, corner.y + 130)
            mouseMove(area, corner.x - 100, corner.y - 500)
            mouseMove(area, corner.x - 500, corner.y - 900)
            mouseRelease(area, corner.x - 500, corner.y - 900)
            const edge = current.mapToItem(selector, 0, 0)
            compare(selector.highlightItem.x, edge.x)
            compare(selector.highlightItem.y, edge.y)
            compare(selector.highlightItem.width, 4)
            // A press outside the target draws nothing.
            clickItem(findChild(selector, "redefineAreaButton"))
            verify(!selector.highlightItem)
            mousePress(area, 5, 5)
            mouseRelease(area, 5, 5)
            compare(selector.highlightItem, null)
            selector.visible = false
        }

        // --- Options menu ---

        function openOptions() {
            const menu = findChild(view, "appOptions")
            menu.centerY = 400
            mouseMove(root, menu.centerX - 50, menu.centerY)
            menu.visible = true
            return menu
        }

        // The pointer moved in small steps from a point of the view onto a
        // rail button, as a hand moves it.
        function glide(from, to) {
            const steps = Math.max(1, Math.ceil(Math.max(Math.abs(to.x - from.x), Math.abs(to.y - from.y)) / 6))
            for (let i = 0; i <= steps; ++i)
                mouseMove(root, from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps)
        }

        function centreOf(name) {
            const item = findChild(view, name)
            return item.mapToItem(root, item.width / 2, item.height / 2)
        }

        // Each rail menu opens however the pointer comes onto its button (from
        // the page, along the rail, from the window's margin beside the rail,
        // from the other menu, right to left too) and stays open while the
        // pointer moves over the button, its outer edge included.
        function test_railMenusOpenUnderThePointer_data() {
            return [{tag: "options from the page", button: "optionsButton", menu: "appOptions", from: "page"},
                    {tag: "options from the margin", button: "optionsButton", menu: "appOptions", from: "margin"},
                    {tag: "options from the stop button", button: "optionsButton", menu: "appOptions", from: "stopButton"},
                    {tag: "options from the capture menu", button: "optionsButton", menu: "appOptions",
                        from: "captureButton"},
                    {tag: "capture from the page", button: "captureButton", menu: "captureOptions", from: "page"},
                    {tag: "capture from the margin", button: "captureButton", menu: "captureOptions", from: "margin"},
                    {tag: "capture from the options menu", button: "captureButton", menu: "captureOptions",
                        from: "optionsButton"},
                    {tag: "right to left: options from the margin", button: "optionsButton", menu: "appOptions",
                        from: "margin", mirrored: true},
                    {tag: "right to left: capture from the page", button: "captureButton", menu: "captureOptions",
                        from: "page", mirrored: true}]
        }

        function test_railMenusOpenUnderThePointer(data) {
            root.width = 1600
            view = createTemporaryObject(data.mirrored ? mirroredViewComponent : viewComponent, root)
            verify(view)
            const button = findChild(view, data.button)
            const target = centreOf(data.button)
            // The button's edge away from the page: the window's margin lies beyond it.
            const edge = button.mapToItem(root, data.mirrored ? button.width - 2 : 2, button.height / 2)
            const page = findChild(view, "commandRail").mapToItem(root, 0, 0).x + (data.mirrored ? -600 : 600)
            let start = null
            if (data.from === "page")
                start = Qt.point(page, target.y - 150)
            else if (data.from === "margin")
                start = Qt.point(data.mirrored ? root.width - 2 : 2, target.y)
            else
                start = centreOf(data.from)
            mouseMove(root, start.x, start.y)
            if (data.from === "captureButton" || data.from === "optionsButton") {
                const other = findChild(view, data.from === "captureButton" ? "captureOptions" : "appOptions")
                tryVerify(function () {
                    return other.visible
                }, 3000, "the other menu, open")
            }
            glide(start, target)
            const menu = findChild(view, data.menu)
            tryVerify(function () {
                return menu.visible
            }, 3000, data.menu + " open")
            for (const point of [edge, target, edge]) {
                mouseMove(root, point.x, point.y)
                verify(menu.visible, "open with the pointer on its button at " + point.x)
            }
            menu.visible = false
            root.width = 1400
        }

        // A click on a rail button whose menu the pointer's entry opened keeps
        // the menu open; the next click closes it, and it stays closed while
        // the pointer moves on the button; the click after opens it again, and
        // so does the next entry. Every rail button alike, right to left and in
        // a smaller window too.
        function test_railButtonsOpenTheirMenusByAClick_data() {
            return [{tag: "capture", button: "captureButton", menu: "captureOptions"},
                    {tag: "options", button: "optionsButton", menu: "appOptions"},
                    {tag: "device capture", button: "captureButton", menu: "captureOptions", device: true},
                    {tag: "right to left: capture", button: "captureButton", menu: "captureOptions", mirrored: true},
                    {tag: "right to left: options", button: "optionsButton", menu: "appOptions", mirrored: true},
                    {tag: "right to left: device capture", button: "captureButton", menu: "captureOptions",
                        device: true, mirrored: true},
                    {tag: "small window: capture", button: "captureButton", menu: "captureOptions", small: true},
                    {tag: "small window, right to left: options", button: "optionsButton", menu: "appOptions",
                        small: true, mirrored: true}]
        }

        function test_railButtonsOpenTheirMenusByAClick(data) {
            hostContent.width = data.small ? 1000 : 1400
            hostContent.height = data.small ? 640 : 900
            const mirrored = data.mirrored === true
            if (data.device)
                view = createTemporaryObject(deviceRailComponent, root, {mirrored: mirrored})
            else
                view = createTemporaryObject(mirrored ? mirroredViewComponent : viewComponent, root)
            verify(view)
            waitForRendering(view)
            const button = findChild(view, data.button)
            const menu = findChild(view, data.menu)
            const target = centreOf(data.button)
            const away = Qt.point(target.x + (mirrored ? -500 : 500), target.y - 150)
            // A click as a hand gives it, with a small move on the button after it.
            const click = function () {
                mouseClick(root, target.x, target.y)
                mouseMove(root, target.x + 3, target.y + 2)
                mouseMove(root, target.x, target.y)
            }
            mouseMove(root, away.x, away.y)
            glide(away, target)
            tryVerify(function () {
                return menu.visible
            }, 3000, "opened by the entry")
            click()
            verify(menu.visible, "kept open by the first click")
            verify(button.activeVisualState, "the button lit while its menu is open")
            click()
            verify(!menu.visible, "closed by the second click")
            click()
            verify(menu.visible, "opened by the third click")
            click()
            verify(!menu.visible, "closed by the fourth click")
            glide(target, away)
            glide(away, target)
            tryVerify(function () {
                return menu.visible
            }, 3000, "opened by the next entry")
            menu.visible = false
        }

        function test_optionsRowsAndCorridor() {
            makeView()
            const menu = openOptions()
            const panel = laidOut(menu, "appOptionsPanel")
            compare(panel.height, 250, "five rows")
            verify(!findChild(menu, "appOptionLabel5").parent.visible)
            const right = panel.x + panel.width
            mouseMove(menu, right + 25, panel.y + 10)
            verify(menu.visible)
            mouseMove(menu, right + 26, panel.y + 10)
            verify(!menu.visible)
            mouseMove(root, menu.centerX - 50, menu.centerY)
            menu.visible = true
            mouseMove(menu, menu.centerX - 100, menu.centerY + 30)
            verify(menu.visible)
            // Below the Options button, off the corridor's far end.
            mouseMove(menu, menu.centerX - 101, menu.centerY + 25)
            verify(!menu.visible)
            config.deepCookiesCollectionEnabled = true
            config.certificatesCollectionEnabled = true
            mouseMove(root, menu.centerX - 50, menu.centerY)
            menu.visible = true
            tryCompare(panel, "height", 350)
            menu.visible = false
        }

        function test_optionsRowHidesBeforeItsSignal() {
            makeView()
            const menu = openOptions()
            laidOut(menu, "appOptionsPanel")
            let seen = null
            menu.url.connect(function () {
                seen = menu.visible
            })
            clickItem(findChild(menu, "appOptionLabel0").parent)
            compare(seen, false)
            verify(kalvent.isURLShown)
        }

        function test_dualShowsTheSplitBrowserAndItsRows() {
            makeView()
            view.webArchiveShown = true
            const menu = openOptions()
            laidOut(menu, "appOptionsPanel")
            clickItem(findChild(menu, "appOptionLabel2").parent)
            verify(kalvent.isDualShown)
            verify(kalvent.isUAShown)
            verify(kalvent.isURLShown)
            verify(!view.webArchiveShown, "the side panels make room")
            const split = findChild(view, "splitBrowser")
            tryVerify(function () {
                return split.width > 0
            })
        }

        // Leaving the split view hides the rows that it showed, and only
        // those: a row switched on before it, or switched meanwhile, stays as
        // the person left it (the address row went with the split view).
        function test_leavingTheSplitKeepsTheRowsSwitchedOn_data() {
            return [{tag: "address row on before", before: [0], during: [], address: true, agent: false},
                    {tag: "both on before", before: [0, 1], during: [], address: true, agent: true},
                    {tag: "none on before", before: [], during: [], address: false, agent: false},
                    {tag: "agent row switched off and on meanwhile", before: [], during: [1, 1], address: false,
                        agent: true},
                    {tag: "address row switched off meanwhile", before: [0], during: [0], address: false,
                        agent: false}]
        }

        function test_leavingTheSplitKeepsTheRowsSwitchedOn(data) {
            makeView()
            const press = function (label) {
                const menu = openOptions()
                laidOut(menu, "appOptionsPanel")
                clickItem(findChild(menu, "appOptionLabel" + label).parent)
                menu.visible = false
            }
            for (const row of data.before)
                press(row)
            press(2)
            verify(kalvent.isDualShown)
            verify(kalvent.isURLShown && kalvent.isUAShown)
            for (const row of data.during)
                press(row)
            press(2)
            verify(!kalvent.isDualShown)
            compare(kalvent.isURLShown, data.address)
            compare(kalvent.isUAShown, data.agent)
        }

        function test_fixedMenusCorridor_data() {
            return [{tag: "browser: corridor end", name: "browserOptions", x: 5, y: 300, open: true},
                    {tag: "browser: beyond corridor", name: "browserOptions", x: 4, y: 300, open: false},
                    {tag: "browser: corridor edge", name: "browserOptions", x: 50, y: 330, open: true},
                    {tag: "browser: above corridor", name: "browserOptions", x: 50, y: 331, open: false},
                    {tag: "browser: right limit", name: "browserOptions", x: 255, y: 300, open: true},
                    {tag: "browser: beyond right", name: "browserOptions", x: 256, y: 300, open: false},
                    {tag: "browser: lower limit", name: "browserOptions", x: 150, y: 400, open: true},
                    {tag: "browser: below", name: "browserOptions", x: 150, y: 401, open: false},
                    {tag: "support: right of it", name: "supportOptions", x: 225, y: 300, open: true},
                    {tag: "support: 26 right", name: "supportOptions", x: 231, y: 300, open: false},
                    {tag: "support: above, right of its edge", name: "supportOptions", x: 215, y: 269, open: true},
                    {tag: "support: above, left of it", name: "supportOptions", x: 50, y: 269, open: false}]
        }

        function test_fixedMenusCorridor(data) {
            makeView()
            const menu = findChild(view, data.name)
            menu.centerX = 105
            menu.centerY = 300
            mouseMove(root, 60, 300)
            menu.visible = true
            mouseMove(menu, data.x, data.y)
            compare(menu.visible, data.open)
            menu.visible = false
        }

        // Right to left the rail stands at the right: each menu opens left of
        // it, stays open along its corridor from the rail button and closes past
        // its far side, all mirrored.
        function test_mirroredMenusOpenBesideTheRail_data() {
            return [{tag: "options", name: "appOptions", panel: "appOptionsPanel", corridor: 100,
                        label: "appOptionLabel0"},
                    {tag: "capture", name: "captureOptions", panel: "captureMenuPanel", corridor: 120,
                        label: "captureLabel0"},
                    {tag: "browser", name: "browserOptions", panel: "", corridor: 100, label: ""}]
        }

        function test_mirroredMenusOpenBesideTheRail(data) {
            config.InitialPage = "about:blank"
            view = createTemporaryObject(mirroredViewComponent, root)
            verify(view)
            const menu = findChild(view, data.name)
            menu.centerY = 400
            const anchor = menu.width - menu.centerX
            mouseMove(menu, anchor + 50, menu.centerY)
            menu.visible = true
            let left = anchor - menu.rectWidth
            let right = anchor
            if (data.panel !== "") {
                const panel = laidOut(menu, data.panel)
                left = panel.x
                right = panel.x + panel.width
                compare(right, anchor, "the panel ends at the mirrored anchor")
            }
            if (data.label !== "") {
                const label = findChild(menu, data.label)
                const row = label.parent
                verify(row.iconItem.x > row.width / 2, "the row's icon at its start, on the right")
                verify(label.x + label.width <= row.iconItem.x, "the label before the icon")
            }
            mouseMove(menu, anchor + data.corridor - 1, menu.centerY)
            verify(menu.visible, "along the corridor from the rail")
            mouseMove(menu, (left + right) / 2, menu.centerY)
            verify(menu.visible, "over the panel")
            mouseMove(menu, left - 25, menu.centerY)
            verify(menu.visible, "25 px beyond its far side")
            mouseMove(menu, left - 40, menu.centerY)
            verify(!menu.visible, "further beyond its far side")
        }

        // The capture menu of the mail and mobile windows, right to left.
        function test_mirroredDeviceMenuOpensBesideTheRail() {
            const host = createTemporaryObject(mirroredDeviceMenuComponent, root)
            const menu = host.menu
            const anchor = menu.width - menu.centerX
            mouseMove(menu, anchor + 50, menu.centerY)
            menu.visible = true
            const panel = findChild(menu, "captureOptionsPanel")
            compare(panel.x + panel.width, anchor)
            mouseMove(menu, anchor + 109, menu.centerY)
            verify(menu.visible, "along the corridor from the rail")
            mouseMove(menu, panel.x - 24, menu.centerY)
            verify(menu.visible, "24 px beyond its far side")
            mouseMove(menu, panel.x - 30, menu.centerY)
            verify(!menu.visible, "further beyond its far side")
        }

        function test_supportRowEmitsItsTitle() {
            makeView()
            const menu = findChild(view, "supportOptions")
            menu.centerX = 105
            menu.centerY = 300
            mouseMove(root, 60, 300)
            menu.visible = true
            const titles = []
            menu.ok.connect(function (title) {
                titles.push(title)
            })
            clickItem(findChild(menu, "supportOptionBug"))
            compare(titles, ["Report Bug"])
            verify(!menu.visible)
        }

        // --- Capture menu ---

        function openCapture() {
            const menu = capture()
            menu.centerY = 300
            mouseMove(root, menu.centerX - 50, menu.centerY)
            menu.visible = true
            laidOut(menu, "captureMenuPanel")
            return menu
        }

        // The tip of a menu row, open under the pointer.
        function hoveredTip(row) {
            mouseMove(row, row.width / 2, row.height / 2)
            mouseMove(row, row.width / 2 + 1, row.height / 2)
            const tip = findChild(row, "rrToolTip")
            tryVerify(function () {
                return tip.opened
            })
            return tip
        }

        function test_captureMenuRecommendsTheElement() {
            makeView(custody.site + "/element")
            const tab = findChild(view, "mainBrowser").currentTab()
            tryVerify(function () {
                return !tab.loading && tab.title === "element"
            }, 10000)
            const menu = openCapture()
            // The scan may already have answered on an idle machine.
            if (menu.discoveryPending)
                verify(!findChild(menu, "captureElementMouse").enabled, "disabled while the scan runs")
            tryVerify(function () {
                return !menu.discoveryPending
            }, 2000)
            compare(menu.autoScrollRecommendation, "element")
            verify(findChild(menu, "captureElementMouse").enabled)
            verify(findChild(menu, "capturePageMouse").enabled)
            compare(String(findChild(menu, "captureLabel3").color), "#52647d", "the page label is dimmed")
            compare(String(findChild(menu, "capturePageIconTint").color), "#d8e5f7", "its icon stays bright")
            const traced = kalvent.callsOf("traceElementAutoscroll").map(function (call) {
                return call.args[0]
            })
            verify(traced.indexOf("scan-raw") >= 0 && traced.indexOf("scan-filtered") >= 0)
            menu.visible = false
            compare(menu.autoScrollRecommendation, "neutral")
        }

        function test_captureMenuRecommendsThePage() {
            makeView(custody.site + "/long")
            const tab = findChild(view, "mainBrowser").currentTab()
            tryVerify(function () {
                return !tab.loading && tab.title === "long"
            }, 10000)
            logLines.clear()
            const menu = openCapture()
            tryVerify(function () {
                return !menu.discoveryPending
            }, 2000)
            compare(menu.autoScrollRecommendation, "page")
            compare(logLines.count("autoscroll recommendation page elements 0"), 1)
            const elementRow = findChild(menu, "captureElementMouse").parent
            verify(!findChild(menu, "captureElementMouse").enabled)
            verify(findChild(menu, "capturePageMouse").enabled)
            compare(hoveredTip(elementRow).text, "The page has no scrollable element to capture.",
                    "the unavailable row says why")
            menu.visible = false
        }

        function test_reopenedMenuLetsOnlyTheSecondScanDecide() {
            makeView(custody.site + "/element")
            const tab = findChild(view, "mainBrowser").currentTab()
            tryVerify(function () {
                return !tab.loading && tab.title === "element"
            }, 10000)
            const menu = capture()
            mouseMove(root, menu.centerX - 50, menu.centerY)
            // Closed and opened again in the same turn: the first scan cannot answer in time.
            menu.visible = true
            menu.visible = false
            menu.visible = true
            tryVerify(function () {
                return !menu.discoveryPending
            }, 2000)
            compare(menu.autoScrollRecommendation, "element")
            const raw = kalvent.callsOf("traceElementAutoscroll").filter(function (call) {
                return call.args[0] === "scan-raw"
            })
            compare(raw.length, 1, "the first scan's answers are dropped")
            menu.visible = false
        }

        function test_captureMenuWithoutAPage() {
            makeView("about:blank")
            const menu = openCapture()
            tryVerify(function () {
                return !menu.discoveryPending
            }, 2000)
            verify(findChild(menu, "capturePageMouse").enabled)
            verify(!findChild(menu, "captureElementMouse").enabled)
            menu.visible = false
        }

        function test_captureRowHidesAndActs() {
            makeView()
            config.ask4Comment = false
            const menu = openCapture()
            clickItem(findChild(menu, "captureLabel0").parent)
            verify(!menu.visible)
            compare(kalvent.callsOf("screenshot").length, 1)
            const panelMenu = openCapture()
            const panel = findChild(panelMenu, "captureMenuPanel")
            mouseMove(panelMenu, panel.x + panel.width + 25, panel.y + 5)
            verify(panelMenu.visible)
            mouseMove(panelMenu, panelMenu.centerX - 120, panelMenu.centerY + 20)
            verify(panelMenu.visible)
            mouseMove(panelMenu, panelMenu.centerX - 60, panelMenu.centerY + 21)
            verify(!panelMenu.visible)
        }

        function test_videoRow() {
            makeView(custody.site + "/p")
            config.ask4Comment = false
            const menu = openCapture()
            const label = findChild(menu, "captureLabel6")
            compare(label.text, "Check Video")
            const tabItem = findChild(view, "mainBrowser").tabStack.currentTab
            clickItem(label.parent)
            verify(menu.visible, "the check keeps the menu open")
            compare(kalvent.callsOf("userAction")[0].args[0], "User pressed check video ")
            verify(tabItem.forensicsVideo.checked)
            // The check asks the site with the agent of the page's requests.
            compare(tabItem.forensicsVideo.userAgent, "agent of " + tabItem.url)
            // Without a cookie exporter the check finds nothing.
            tryVerify(function () {
                return label.text === "No Video"
            }, 5000)
            clickItem(label.parent)
            compare(kalvent.callsOf("userAction").length, 1, "No Video does nothing")
            tabItem.forensicsVideo.available = true
            tryCompare(label, "text", "Download Video", 5000)
            clickItem(label.parent)
            verify(!menu.visible)
            compare(kalvent.callsOf("userAction")[1].args[0], "User pressed download video ")
            const download = kalvent.callsOf("downloadVideo")
            compare(download.length, 1)
            compare(download[0].args, [findChild(view, "captureArea"), findChild(view, "mainBrowser").currentTab(), 0])
            config.i2pEnabled = true
            openCapture()
            verify(!label.parent.enabled, "over I2P the row is disabled")
            compare(hoveredTip(label.parent).text, "Videos are not checked or downloaded over I2P.")
            menu.visible = false
        }

        // --- Progress pop-ups and the crash notice ---

        function test_trackedPopupsBlockTheView() {
            makeView()
            view.openPageShotProgress()
            view.openCrawlerProgress()
            compare(view.modalProgressPopupCount, 2)
            verify(view.mainFormBlocked)
            verify(findChild(view, "modalInputBlocker").visible)
            view.closePageShotProgress()
            tryVerify(function () {
                return view.modalProgressPopupCount === 1
            })
            verify(view.mainFormBlocked)
            view.closeCrawlerProgress()
            tryVerify(function () {
                return view.modalProgressPopupCount === 0
            })
            view.closeCrawlerProgress()
            compare(view.modalProgressPopupCount, 0)
            verify(!view.mainFormBlocked)
        }

        function test_pageShotStopOnce() {
            makeView()
            kalvent.forensics.doScreenshots = true
            kalvent.forensics.imagesTaken = 12
            kalvent.forensics.rendererCrashed = true
            view.openPageShotProgress()
            const popup = view.pageShotProgress
            verify(popup.detailText.indexOf("Images Taken: 12 (stopped)") >= 0)
            popup.stopRequested()
            popup.stopRequested()
            compare(kalvent.callsOf("userAction").length, 1)
            compare(kalvent.callsOf("userAction")[0].args, ["Autoscroll interrupted by the user", null, null])
            verify(kalvent.forensics.pageShotCancelled)
            compare(popup.stopText, "STOPPING...")
            view.closePageShotProgress()
            kalvent.forensics.pageShotCancelled = false
            kalvent.forensics.rendererCrashed = false
        }

        function test_recorderWaitEndsOnce() {
            makeView()
            const tabs = findChild(view, "mainBrowser").tabStack
            view.openVideoProgress()
            verify(view.mainFormBlocked)
            view.closeVideoProgress()
            tryVerify(function () {
                return !view.mainFormBlocked
            })
            compare(tabs.count, 2, "the first page opens once more, after the wait")
            view.closeVideoProgressWithError()
            compare(tabs.count, 2)
            compare(openMessages().length, 0)
        }

        function test_videoDownloadPopup() {
            makeView()
            kalvent.busyText = "Downloading\nVideo"
            kalvent.videoDownloadActive = true
            kalvent.videoDownloadStateChanged()
            const popup = findChild(view, "videoDownloadProgress")
            tryVerify(function () {
                return popup.opened
            })
            verify(view.mainFormBlocked)
            compare(popup.title, "Downloading Video")
            compare(popup.stopText, "Cancel")
            keyClick(Qt.Key_Escape)
            verify(popup.visible, "Escape is ignored")
            popup.stopRequested()
            compare(kalvent.callsOf("cancelVideoDownload").length, 1)
            verify(!popup.stopEnabled)
            kalvent.videoDownloadActive = false
            kalvent.videoDownloadStateChanged()
            tryVerify(function () {
                return !popup.visible
            })
            verify(!view.mainFormBlocked)
        }

        function test_rendererCrashNotice() {
            makeView()
            const notice = findChild(view, "rendererCrashMessage")
            kalvent.rendererCrashMessageRequested("The page stopped.")
            tryVerify(function () {
                return notice.opened
            })
            compare(notice.message, "The page stopped.")
            clickItem(findChild(notice, "messageOkButton"))
            tryVerify(function () {
                return !notice.visible
            })
            kalvent.rendererCrashMessageRequested("Again.")
            tryVerify(function () {
                return notice.opened
            })
            clickItem(findChild(notice, "messageOkButton"))
        }
    }
}
