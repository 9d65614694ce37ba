import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import "qrc:/" as BrowserUi

// The autoscroll and crawl flows of the acquisition view against the recording
// controller on the fixture site: the page autoscroll with its options, its
// refusals and the hand-back of a prepared capture, the element autoscroll
// with its scan, chooser, zoom check and traced stages, the page context menu,
// the crawler's link and picker modes with the click step, and the dialogs.
Item {
    id: root
    width: 1400
    height: 900

    Item {
        id: hostContent
        width: 1400
        height: 900
    }

    Component {
        id: choicesComponent
        ColumnLayout {
            x: 900
            width: 200
            BrowserUi.ZOLTRadioButton {
                text: "Smart"
                checked: true
            }
            BrowserUi.ZOLTRadioButton {
                text: "Up"
            }
            BrowserUi.ZOLTRadioButton {
                text: "A much longer direction"
            }
        }
    }

    Item {
        id: mirroredHost
        width: 1400
        height: 900
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
    }

    QtObject {
        id: hostStandIn
        property Item contentItem: hostContent
        property int x: 0
        property int y: 0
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
        id: optionsComponent
        BrowserUi.PageShotOptions {}
    }

    Component {
        id: crawlerOptionsComponent
        BrowserUi.CrawlerOptions {}
    }

    Component {
        id: segmentComponent
        BrowserUi.RadialItem {}
    }

    Component {
        id: radialComponent
        BrowserUi.PageShotRadial {
            width: 600
            height: 600
        }
    }

    TestCase {
        id: test
        name: "AutoscrollViews"
        when: windowShown

        property var view: null

        function init() {
            kalvent.reset()
            kalvent.isBusy = false
            kalvent.isScreenshot = false
            kalvent.isDualShown = false
            kalvent.evidenceComment = ""
            kalvent.autoclose = false
            kalvent.preparationAnswer = true
            kalvent.autoscrollAnswer = true
            kalvent.forensics.justScroll = 0
            kalvent.forensics.expandable = false
            kalvent.forensics.downloadable = false
            kalvent.crawler.isClicker = false
            kalvent.crawler.collectUrls = false
            kalvent.crawler.isWaiting = false
            config.ask4Comment = false
            config.isWeb = true
            config.isVideoEnabled = false
            config.isAutoTestEnabled = false
            config.InitialPage = "about:blank"
        }

        function cleanup() {
            view = null
        }

        // The view on the fixture page, once the page has its title.
        function makeView(path, title) {
            config.InitialPage = custody.site + path
            view = createTemporaryObject(viewComponent, root)
            verify(view)
            view.startAcquisition()
            let tab = 0
            tryVerify(function () {
                tab = findChild(view, "mainBrowser").currentTab()
                return tab !== 0 && !tab.loading && tab.title === title
            }, 15000)
            kalvent.reset()
            return tab
        }

        function capture() {
            return findChild(view, "captureOptions")
        }

        function clickItem(item) {
            mouseClick(item, item.width / 2, item.height / 2)
        }

        function argsOf(name) {
            const calls = kalvent.callsOf(name)
            return calls.length > 0 ? calls[calls.length - 1].args : null
        }

        function optionsDialog() {
            let dialog = null
            tryVerify(function () {
                dialog = findChild(root, "pageShotOptions")
                return dialog !== null && dialog.opened
            }, 5000)
            return dialog
        }

        function openMessage() {
            const children = root.Overlay.overlay.children
            for (let i = 0; i < children.length; ++i) {
                if (findChild(children[i], "messageText") !== null && children[i].visible)
                    return children[i]
            }
            return null
        }

        function stages() {
            return kalvent.callsOf("traceElementAutoscroll").map(function (call) {
                return call.args[0]
            })
        }

        // --- Page autoscroll ---

        function test_pageAutoscrollCapturesAfterItsOptions() {
            const tab = makeView("/long", "long")
            kalvent.forensics.downloadable = true
            config.ask4Comment = true
            capture().page()
            verify(capture().inAction)
            compare(kalvent.callsOf("userAction")[0].args, ["User pressed Page Auto-scroll", tab, null])
            const dialog = optionsDialog()
            verify(!findChild(dialog, "pageShotOptionsExpand").enabled)
            verify(findChild(dialog, "pageShotOptionsDownload").enabled)
            findChild(dialog, "pageShotOptionsAutoclose").checked = true
            clickItem(findChild(dialog, "pageShotOptionsOk"))
            compare(argsOf("recordAutoscrollOptions"), [tab, null, false, false, true, true, false, false, 0])
            verify(kalvent.autoclose)
            // The comment, then the engine's parameters, the preparation and the engine.
            let comment = null
            tryVerify(function () {
                comment = findChild(root, "evidenceCommentDialog")
                return comment !== null && comment.opened
            })
            findChild(comment, "evidenceCommentField").text = "whole page"
            clickItem(findChild(comment, "evidenceCommentOkButton"))
            tryVerify(function () {
                return kalvent.callsOf("fullPageshot").length === 1
            })
            compare(argsOf("setAutoScrollParameters"), [true, true, false, false, false, 0])
            compare(argsOf("prepareAutoscrollCapture").slice(0, 3), [tab, null, findChild(view, "captureArea")])
            compare(argsOf("fullPageshot"), [tab, null, findChild(view, "captureArea")])
            compare(kalvent.evidenceComment, "whole page")
            verify(!capture().inAction)
            verify(view.pageShotProgress !== null)
            compare(kalvent.callsOf("abandonCapture").length, 0)
            view.pageShotProgress.close()
        }

        function test_pageAutoscrollCancelChangesNothing() {
            makeView("/long", "long")
            kalvent.autoclose = true
            const before = view.pageAutoscrollRequest
            capture().page()
            const dialog = optionsDialog()
            findChild(dialog, "pageShotOptionsAutoclose").checked = false
            clickItem(findChild(dialog, "pageShotOptionsCancel"))
            tryVerify(function () {
                return !capture().inAction
            })
            verify(kalvent.autoclose, "CANCEL leaves the close-when-done flag")
            compare(view.pageAutoscrollRequest, before + 2)
            compare(kalvent.callsOf("recordAutoscrollOptions").length, 0)
            compare(kalvent.callsOf("prepareAutoscrollCapture").length, 0)
            // Ctrl+Alt+A refused while busy, and no tab refuses at once.
            kalvent.isBusy = true
            capture().page()
            compare(kalvent.callsOf("userAction").length, 1)
            kalvent.isBusy = false
        }

        // Every way a run ends after its comment: idle, the comment dropped,
        // a capture the controller holds prepared handed back.
        function test_pageAutoscrollEndsCleanly_data() {
            return [{tag: "not-ready", navigate: false, ready: false, abandoned: 0},
                    {tag: "ready-after-the-tab-navigated", navigate: true, ready: true, abandoned: 1}]
        }

        function test_pageAutoscrollEndsCleanly(data) {
            const tab = makeView("/long", "long")
            kalvent.autoscrollAnswer = "hold"
            capture().page()
            clickItem(findChild(optionsDialog(), "pageShotOptionsOk"))
            tryVerify(function () {
                return kalvent.heldAnswer !== null
            })
            capture().setEvidenceComment("handed over")
            if (data.navigate) {
                tab.url = custody.site + "/p"
                tryVerify(function () {
                    return String(tab.url).indexOf("/p") > 0
                })
            }
            const answer = kalvent.heldAnswer
            kalvent.heldAnswer = null
            answer(data.ready)
            verify(!capture().inAction)
            compare(kalvent.callsOf("abandonCapture").length, data.abandoned)
            compare(kalvent.callsOf("fullPageshot").length, 0)
            compare(kalvent.evidenceComment, "")
            compare(view.pageShotProgress, null)
        }

        function test_viewsCurrentTest() {
            const tab = makeView("/long", "long")
            const url = String(tab.url)
            verify(view.pageAutoscrollViewsCurrent(tab, null, url, null))
            verify(!view.pageAutoscrollViewsCurrent(tab, null, url + "#f", null), "a fragment counts")
            verify(!view.pageAutoscrollViewsCurrent(0, null, url, null))
            verify(!view.pageAutoscrollViewsCurrent(tab, null, null, null))
            const splitSide = findChild(view, "splitBrowser")
            if (splitSide.currentTab() === 0)
                splitSide.createNewTab({})
            tryVerify(function () {
                return splitSide.currentTab() !== 0
            })
            const split = splitSide.currentTab()
            kalvent.isDualShown = true
            verify(!view.pageAutoscrollViewsCurrent(tab, null, url, null), "dual mode turned on")
            verify(view.pageAutoscrollViewsCurrent(tab, split, url, String(split.url)))
            kalvent.isDualShown = false
            verify(!view.pageAutoscrollViewsCurrent(tab, split, url, String(split.url)), "dual mode turned off")
            compare(view.pageAutoscrollViewUrl(0), null)
            compare(view.pageAutoscrollViewUrl(tab), url)
        }

        // --- Element autoscroll ---

        // The chooser's areas once the options were accepted.
        function chooseAfterOptions(justScroll) {
            const dialog = optionsDialog()
            compare(findChild(dialog, "pageShotOptionsPageshot").visible, !justScroll)
            clickItem(findChild(dialog, "pageShotOptionsOk"))
            const chooser = findChild(view, "frameSelect")
            tryVerify(function () {
                return chooser.visible
            })
            return chooser
        }

        function test_elementAutoscrollCapturesTheChosenArea() {
            const tab = makeView("/nested", "nested")
            capture().frame(1)
            const attempt = view.elementAutoscrollAttempt
            verify(attempt > 0)
            compare(argsOf("preparePageCapture"), [tab, null, attempt])
            const chooser = chooseAfterOptions(false)
            compare(argsOf("recordAutoscrollOptions"), [tab, null, true, false, true, true, false, false, 0])
            compare(argsOf("setAutoScrollParameters"), [true, true, false, true, false, 0])
            // Both areas are drawn, the larger first; the inner one lies on top.
            const outer = findChild(chooser, "frameArea0")
            const inner = findChild(chooser, "frameArea1")
            verify(outer && inner)
            verify(outer.width * outer.height > inner.width * inner.height)
            compare(inner.width, 400)
            compare(inner.height, 250)
            clickItem(inner)
            verify(!chooser.visible)
            tryVerify(function () {
                return kalvent.callsOf("goScrollDiv").length === 1
            })
            const origin = tab.mapToItem(view, 0, 0)
            const info = argsOf("setDivScrollInfo")
            compare(info.slice(4), [inner.x - origin.x, inner.y - origin.y, 400, 250])
            compare(argsOf("goScrollDiv")[1], "")
            verify(kalvent.isBusy)
            verify(kalvent.isScreenshot)
            compare(kalvent.busyText, "Taking\nFull Pageshot")
            verify(!capture().inAction)
            compare(view.elementAutoscrollRunningAttempt, attempt)
            const traced = stages()
            const order = ["frame-requested", "comment-skipped", "scroll-entry", "scroll-prepared", "scan-started",
                           "scan-raw", "scan-filtered", "options-opened", "options-accepted", "options-closed",
                           "picker-shown", "picker-selection", "capture-dispatch", "picker-prepared"]
            let last = -1
            for (let i = 0; i < order.length; ++i) {
                const at = traced.indexOf(order[i], last + 1)
                verify(at > last, order[i] + " in order")
                last = at
            }
            view.pageShotProgress.close()
            tryVerify(function () {
                return view.elementAutoscrollAttempt === 0 && view.elementAutoscrollRunningAttempt === 0
            })
        }

        function test_elementWithoutAreas() {
            makeView("/long", "long")
            capture().frame(2)
            let box = null
            tryVerify(function () {
                box = openMessage()
                return box !== null
            }, 5000)
            compare(findChild(box, "messageText").text, "No Scrollable elements found on this page.")
            verify(capture().inAction)
            clickItem(findChild(box, "messageOkButton"))
            tryVerify(function () {
                return !capture().inAction
            })
            verify(stages().indexOf("no-elements-closed") >= 0)
            compare(findChild(root, "pageShotOptions"), null)
        }

        function test_elementZoomLeadsBackToTheOptions() {
            const tab = makeView("/nested", "nested")
            capture().frame(1)
            const chooser = chooseAfterOptions(false)
            tab.zoomFactor = 1.25
            clickItem(findChild(chooser, "frameArea1"))
            tryVerify(function () {
                return kalvent.callsOf("preparePageCapture").length === 2
            })
            verify(stages().indexOf("picker-reselection") >= 0)
            compare(kalvent.callsOf("prepareAutoscrollCapture").length, 0)
            verify(capture().inAction)
            tab.zoomFactor = 1.0
            const dialog = optionsDialog()
            clickItem(findChild(dialog, "pageShotOptionsCancel"))
            tryVerify(function () {
                return !capture().inAction
            })
        }

        function test_elementRefusedAtOnceTakesItsFlagsBack() {
            makeView("/nested", "nested")
            kalvent.autoscrollAnswer = "now-false"
            capture().frame(1)
            const chooser = chooseAfterOptions(false)
            capture().setEvidenceComment("for the area")
            clickItem(findChild(chooser, "frameArea0"))
            tryVerify(function () {
                return kalvent.callsOf("prepareAutoscrollCapture").length === 1
            })
            verify(!kalvent.isBusy)
            verify(!kalvent.isScreenshot)
            verify(!capture().inAction)
            compare(view.pageShotProgress, null)
            compare(kalvent.evidenceComment, "")
            compare(kalvent.callsOf("goScrollDiv").length, 0)
        }

        function test_clickBesideTheAreasEndsTheAttempt() {
            makeView("/nested", "nested")
            capture().frame(1)
            const chooser = chooseAfterOptions(false)
            mouseClick(chooser, chooser.width - 5, chooser.height - 5)
            verify(!chooser.visible)
            verify(!capture().inAction)
            compare(kalvent.callsOf("prepareAutoscrollCapture").length, 0)
        }

        // --- Page context menu ---

        function contextMenu(tab) {
            const menu = findChild(tab.parent.parent.parent, "browserContextMenu")
            verify(menu)
            return menu
        }

        function test_contextMenuOnPlainText() {
            const tab = makeView("/p", "plain p")
            const menu = contextMenu(tab)
            menu.contextMenuRequest = null
            menu.popup(tab, 20, 20)
            tryVerify(function () {
                return menu.opened
            })
            const shown = []
            let separators = 0
            for (let i = 0; i < menu.count; ++i) {
                const item = menu.itemAt(i)
                if (!item.visible)
                    continue
                if (item.text !== undefined)
                    shown.push(item.text)
                else
                    separators += 1
            }
            compare(shown, ["Back", "Forward", "Reload", "Copy", "Paste", "Scroll", "Scroll Element"])
            compare(separators, 2)
            verify(!findChild(menu, "contextBack").enabled)
            verify(findChild(menu, "contextReload").enabled)
            menu.close()
        }

        function test_contextScrollIsScrollOnly() {
            const tab = makeView("/long", "long")
            kalvent.forensics.expandable = true
            kalvent.autoclose = true
            contextMenu(tab).scrollPage()
            const dialog = optionsDialog()
            for (const name of ["pageShotOptionsPageshot", "pageShotOptionsSource", "pageShotOptionsDownload",
                                "pageShotOptionsAutoclose"])
                verify(!findChild(dialog, name).visible, name)
            verify(findChild(dialog, "pageShotOptionsExpand").enabled)
            findChild(dialog, "pageShotOptionsExpand").checked = true
            clickItem(findChild(dialog, "pageShotOptionsOk"))
            compare(argsOf("recordAutoscrollOptions"), [tab, null, false, true, false, false, true, false, 0])
            verify(!kalvent.autoclose)
            tryVerify(function () {
                return kalvent.callsOf("justScroll").length === 1
            })
            compare(argsOf("justScroll"), [tab, true])
        }

        function test_contextScrollElementIsScrollOnly() {
            const tab = makeView("/nested", "nested")
            contextMenu(tab).scrollElement()
            verify(stages().indexOf("context-entry") > stages().indexOf("frame-requested"))
            const chooser = chooseAfterOptions(true)
            compare(kalvent.forensics.justScroll, 1)
            clickItem(findChild(chooser, "frameArea1"))
            tryVerify(function () {
                return kalvent.callsOf("goScrollDiv").length === 1
            })
            verify(kalvent.isBusy)
            verify(!kalvent.isScreenshot, "a scroll keeps the normal colours")
            kalvent.isBusy = false
            view.pageShotProgress.close()
        }

        // --- Crawler ---

        function crawlerOptions(choice) {
            let dialog = null
            tryVerify(function () {
                dialog = findChild(root, "crawlerOptions")
                return dialog !== null && dialog.opened
            }, 5000)
            if (choice)
                findChild(dialog, choice).checked = true
            clickItem(findChild(dialog, "crawlerOptionsOk"))
        }

        function test_crawlerCollectsTheSiteLinks() {
            const tab = makeView("/links", "links")
            capture().crawl()
            compare(kalvent.callsOf("userAction")[0].args[0], "User pressed Web Crawler")
            crawlerOptions("crawlerOptionsLinks")
            tryVerify(function () {
                return kalvent.callsOf("crawler.crawl").length === 1
            })
            compare(argsOf("crawler.addUrls")[0], [custody.site + "/p", custody.site + "/tab?n=1"])
            compare(argsOf("crawler.addVisitedUrl"), [String(tab.url)])
            compare(argsOf("crawler.crawl"), [String(tab.url)])
            compare(argsOf("pageshot"), [tab, 0, findChild(view, "captureArea"), 2, false])
            verify(!capture().inAction)
        }

        function test_crawlerCancelStartsNothing() {
            makeView("/links", "links")
            capture().crawl()
            let dialog = null
            tryVerify(function () {
                dialog = findChild(root, "crawlerOptions")
                return dialog !== null && dialog.opened
            })
            findChild(dialog, "crawlerOptionsClicker").checked = true
            clickItem(findChild(dialog, "crawlerOptionsCancel"))
            tryVerify(function () {
                return !capture().inAction
            })
            verify(!kalvent.crawler.isClicker, "CANCEL writes no flag")
            compare(kalvent.names().filter(function (name) {
                return name.indexOf("crawler.") === 0 || name === "pageshot"
            }), [])
            // The row after the button's says that no crawl began.
            compare(argsOf("crawlNotStarted")[0], "options-cancelled")
        }

        // A comment cancelled after the options: no crawl, and the row says why.
        function test_crawlerCommentCancelledStartsNothing() {
            makeView("/links", "links")
            config.ask4Comment = true
            capture().crawl()
            crawlerOptions("crawlerOptionsLinks")
            let comment = null
            tryVerify(function () {
                comment = findChild(root, "evidenceCommentDialog")
                return comment !== null && comment.opened
            }, 5000)
            clickItem(findChild(comment, "evidenceCommentCancelButton"))
            tryVerify(function () {
                return !capture().inAction
            })
            compare(kalvent.callsOf("crawler.crawl").length, 0)
            compare(kalvent.callsOf("crawlNotStarted").length, 1)
            compare(argsOf("crawlNotStarted")[0], "comment-cancelled")
        }

        function test_multipageCrawlerPicksAndClicks() {
            const tab = makeView("/next?n=1", "next 1")
            capture().crawl()
            crawlerOptions("crawlerOptionsClicker")
            verify(kalvent.crawler.isClicker)
            verify(!kalvent.crawler.collectUrls)
            const picker = findChild(view, "elementPicker")
            tryVerify(function () {
                return picker.visible
            })
            // Empty space first: nothing found, no crawl, and the menu is free.
            mouseClick(picker, tab.mapToItem(picker, 0, 0).x + 600, tab.mapToItem(picker, 0, 0).y + 500)
            let box = null
            tryVerify(function () {
                box = openMessage()
                return box !== null
            }, 5000)
            compare(findChild(box, "messageText").text, "Element not found under the mouse pointer")
            tryVerify(function () {
                return !picker.visible && !capture().inAction
            })
            clickItem(findChild(box, "messageOkButton"))
            compare(kalvent.callsOf("crawler.click").length, 0)
            compare(argsOf("crawlNotStarted")[0], "nothing-picked")
            // A new crawl starts normally; the pick names the button as the page holds it.
            capture().crawl()
            crawlerOptions("crawlerOptionsClicker")
            tryVerify(function () {
                return picker.visible
            })
            const origin = tab.mapToItem(picker, 0, 0)
            mouseClick(picker, origin.x + 20, origin.y + 60)
            tryVerify(function () {
                return kalvent.callsOf("crawler.click").length === 1
            }, 5000)
            const click = argsOf("crawler.click")
            compare(click[1], "next\rpager")
            verify(click[2].indexOf("'on'") > 0 && click[2].indexOf("\\") > 0, click[2])
            verify(!picker.visible)
            // The click step reaches page 2 with that text.
            view.crawlClicker(click[1], click[2])
            tryVerify(function () {
                return tab.title === "next 2"
            }, 10000)
            compare(kalvent.callsOf("crawler.finishClicker").length, 0)
        }

        function test_clickStepThatFindsNothingFinishes_data() {
            return [{tag: "no-such-text", className: "next\rpager", text: "elsewhere"},
                    {tag: "invalid-selector", className: "a[b", text: "x"},
                    {tag: "carriage-return-and-quotes", className: "next\r'pager\\", text: "\r'\"\\"}]
        }

        function test_clickStepThatFindsNothingFinishes(data) {
            makeView("/next?n=1", "next 1")
            kalvent.crawler.isClicker = true
            view.crawlClicker(data.className, data.text)
            tryVerify(function () {
                return kalvent.callsOf("crawler.finishClicker").length === 1
            }, 5000)
            verify(!kalvent.crawler.isWaiting)
        }

        // --- Dialogs and the radial menu ---

        function test_pageShotOptionsDefaults() {
            const dialog = createTemporaryObject(optionsComponent, root, {commentEnabled: false})
            const answers = []
            dialog.ok.connect(function (a, b, c, d, e) {
                answers.push([a, b, c, d, e])
            })
            dialog.open()
            tryVerify(function () {
                return dialog.opened
            })
            verify(findChild(dialog, "pageShotOptionsPageshot").checked)
            verify(findChild(dialog, "pageShotOptionsSource").checked)
            verify(findChild(dialog, "pageShotOptionsSmart").checked)
            findChild(dialog, "pageShotOptionsExpand").checked = true
            findChild(dialog, "pageShotOptionsUp").checked = true
            keyClick(Qt.Key_Escape)
            verify(dialog.opened, "Escape leaves it open")
            clickItem(findChild(dialog, "pageShotOptionsOk"))
            compare(answers, [[true, true, false, false, -1]])
        }

        // Right to left a column of choices (the scroll directions) has its
        // rings at the right of their texts, one above the other, whatever the
        // texts' widths.
        function test_mirroredChoicesLineUp() {
            const column = createTemporaryObject(choicesComponent, mirroredHost)
            const rings = []
            for (let i = 0; i < column.children.length; ++i) {
                const button = column.children[i]
                verify(button.mirrored, button.text)
                const ring = button.indicator.mapToItem(null, 0, 0)
                const text = button.contentItem.mapToItem(null, button.contentItem.width
                                                          - button.contentItem.rightPadding, 0)
                verify(ring.x >= text.x, button.text + ": the ring stands after the text's right end")
                rings.push(ring.x)
            }
            compare(rings.length, 3)
            compare(rings[1], rings[0])
            compare(rings[2], rings[0])
        }

        // Each dialog puts CANCEL first and OK after it, as every dialog does:
        // right to left, CANCEL at the right of OK.
        function test_dialogButtonSides_data() {
            const rows = []
            for (const mirrored of [false, true]) {
                const side = mirrored ? ", right to left" : ""
                rows.push({tag: "page shot options" + side, component: optionsComponent,
                              cancel: "pageShotOptionsCancel", ok: "pageShotOptionsOk", mirrored: mirrored},
                          {tag: "crawler options" + side, component: crawlerOptionsComponent,
                              cancel: "crawlerOptionsCancel", ok: "crawlerOptionsOk", mirrored: mirrored})
            }
            return rows
        }

        function test_dialogButtonSides(data) {
            const dialog = createTemporaryObject(data.component, root)
            // As the window's mirroring reaches it in a right-to-left language.
            dialog.contentItem.LayoutMirroring.enabled = data.mirrored
            dialog.contentItem.LayoutMirroring.childrenInherit = true
            dialog.open()
            tryVerify(function () {
                return dialog.opened
            })
            const cancel = findChild(dialog, data.cancel)
            const ok = findChild(dialog, data.ok)
            tryVerify(function () {
                const cancelX = cancel.mapToItem(null, cancel.width / 2, 0).x
                const okX = ok.mapToItem(null, ok.width / 2, 0).x
                return data.mirrored ? cancelX > okX : cancelX < okX
            }, 5000, "CANCEL before OK")
            dialog.close()
        }

        // Return and the keypad's Enter take OK, also once a choice was
        // clicked and has the keyboard (the crawl's choice was deaf to them).
        function test_dialogsTakeReturn_data() {
            const rows = []
            for (const key of [Qt.Key_Return, Qt.Key_Enter]) {
                const name = key === Qt.Key_Return ? "Return" : "Enter"
                rows.push({tag: "page shot options, " + name, component: optionsComponent,
                              choice: "pageShotOptionsUp", key: key},
                          {tag: "crawler options, " + name, component: crawlerOptionsComponent,
                              choice: "crawlerOptionsClicker", key: key})
            }
            return rows
        }

        function test_dialogsTakeReturn(data) {
            kalvent.crawler.isClicker = false
            const dialog = createTemporaryObject(data.component, root)
            const answers = []
            dialog.ok.connect(function () {
                answers.push(Array.prototype.slice.call(arguments))
            })
            dialog.open()
            tryVerify(function () {
                return dialog.opened
            })
            mouseClick(findChild(dialog, data.choice))
            verify(findChild(dialog, data.choice).checked)
            keyClick(data.key)
            compare(answers.length, 1)
            tryCompare(dialog, "visible", false)
            if (data.component === crawlerOptionsComponent)
                verify(kalvent.crawler.isClicker)
            else
                compare(answers[0][4], -1, "the clicked direction")
        }

        function test_crawlerOptionsFlags_data() {
            return [{tag: "links", choice: "crawlerOptionsLinks", clicker: false, collect: false},
                    {tag: "multipage", choice: "crawlerOptionsClicker", clicker: true, collect: false},
                    {tag: "products", choice: "crawlerOptionsCollect", clicker: true, collect: true}]
        }

        function test_crawlerOptionsFlags(data) {
            kalvent.crawler.isClicker = true
            kalvent.crawler.collectUrls = true
            const dialog = createTemporaryObject(crawlerOptionsComponent, root)
            dialog.open()
            tryVerify(function () {
                return dialog.opened
            })
            verify(findChild(dialog, "crawlerOptionsLinks").checked, "every opening starts at Crawler")
            findChild(dialog, data.choice).checked = true
            clickItem(findChild(dialog, "crawlerOptionsOk"))
            compare(kalvent.crawler.isClicker, data.clicker)
            compare(kalvent.crawler.collectUrls, data.collect)
        }

        function test_radialMenuCorridor_data() {
            return [{tag: "corridor-end", x: 0, y: 300, open: true},
                    {tag: "past-the-corridor", x: -1, y: 300, open: false},
                    {tag: "corridor-edge", x: 50, y: 330, open: true},
                    {tag: "below-the-corridor", x: 50, y: 331, open: false},
                    {tag: "box-corner", x: 250, y: 375, open: true},
                    {tag: "right-of-the-box", x: 251, y: 300, open: false},
                    {tag: "below-the-box", x: 200, y: 376, open: false}]
        }

        function test_radialMenuCorridor(data) {
            const menu = createTemporaryObject(radialComponent, root, {centerX: 100, centerY: 300})
            compare(menu.outside(data.x, data.y), !data.open)
        }

        function test_radialMenuEntries() {
            const menu = createTemporaryObject(radialComponent, root, {centerX: 100, centerY: 300})
            const emitted = []
            menu.page.connect(function () {
                emitted.push(["page", menu.visible])
            })
            menu.frame.connect(function () {
                emitted.push(["frame", menu.visible])
            })
            menu.visible = true
            clickItem(findChild(menu, "pageShotRadialElement"))
            compare(emitted, [["frame", false]])
        }

        // Four segments turned about one centre make a whole disc.
        function test_radialSegments() {
            const corners = []
            for (const turn of [0, 90, 180, 270]) {
                const segment = createTemporaryObject(segmentComponent, root, {rotation: turn, color: "red"})
                verify(segment)
                compare(segment.width, 150)
                compare(segment.rectHeight, 300)
                const corner = segment.mapToItem(root, 0, 0)
                corners.push([Math.round(corner.x), Math.round(corner.y)])
            }
            compare(corners, [[0, 0], [300, 0], [300, 300], [0, 300]])
        }
    }
}
