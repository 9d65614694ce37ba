import QtQuick
import QtQuick.Controls
import QtTest
import QtWebEngine
import "qrc:/" as BrowserUi

// A browser side with real web views on the fixture site, against the
// recording controller: a tab's start once its view is ready, what it reports
// for address changes and loads (a load refused for its certificate among
// them, on the HTTPS fixture site), its per-domain JavaScript, the refused web
// client, printing and console messages; the tab stack and tab bar (current
// index after a close, strip geometry, arrows, shapes), the new-tab action and
// the automatic test run. The root stands in for the acquisition view (its
// `window`, `grid`, `changeURL` and `changeUserAgent`).
Item {
    id: window
    width: 1300
    height: 700

    property var changeRequests: []

    function changeURL(view, split) {
        changeRequests = changeRequests.concat([{name: "changeURL", view: view, split: split}])
    }
    function changeUserAgent(split) {
        changeRequests = changeRequests.concat([{name: "changeUserAgent", split: split}])
    }

    Item {
        id: grid
        objectName: "grid"
    }

    Component {
        id: browserComponent
        BrowserUi.WebBrowser {
            width: 1000
            height: 600
        }
    }

    Component {
        id: mirroredBrowserComponent
        BrowserUi.WebBrowser {
            width: 1000
            height: 600
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
        }
    }

    Component {
        id: loadSpy
        SignalSpy {
            signalName: "loadingChanged"
        }
    }

    TestCase {
        name: "WebBrowser"
        when: windowShown

        function init() {
            kalvent.reset()
            kalvent.answersReady = true
            kalvent.isBusy = false
            kalvent.isScreenshot = false
            kalvent.canNavigate = true
            kalvent.isURLShown = false
            kalvent.isUAShown = false
            kalvent.forensics.scriptlessHosts = []
            kalvent.crawler.isWaiting = false
            kalvent.crawler.isCanceled = false
            config.isBatch = false
            config.autoTestUrls = []
            config.InitialPage = ""
            window.changeRequests = []
            verify(custody.site !== "", "the fixture site runs")
        }

        function makeBrowser(properties) {
            const browser = createTemporaryObject(browserComponent, window, properties || {})
            verify(browser)
            return browser
        }

        function page(path, host) {
            return custody.site.replace("127.0.0.1", host || "127.0.0.1") + path
        }

        function loadsOf(view, address) {
            return kalvent.callsOf("loadSucceeded").filter(function (call) {
                return call.args[0] === address
            }).length
        }

        // Waits until the view has loaded the address once more than `before`.
        function waitLoaded(view, address, before) {
            tryVerify(function () {
                return view.url.toString() === address && !view.loading && loadsOf(view, address) > (before || 0)
            }, 20000, "loaded " + address)
        }

        // Sends the tab to the address and waits for the load.
        function load(tab, address) {
            const before = loadsOf(tab.webEngineView, address)
            tab.url = address
            waitLoaded(tab.webEngineView, address, before)
        }

        // Waits until the tab has shown the blank page that it opened of its
        // own, once that page's load has ended.
        function waitOwnBlankShown(tab) {
            tryVerify(function () {
                const view = tab.webEngineView
                return !tab.ownBlankPending && view.url.toString() === "about:blank" && !view.loading
            }, 20000, "showed about:blank")
        }

        // The navigations and loads of "about:blank" reported.
        function blankRows() {
            return calls("navigationChanged").concat(calls("loadSucceeded")).filter(function (call) {
                return call.args[0] === "about:blank"
            }).length
        }

        function openTab(browser, address) {
            const tab = browser.createNewTab({url: address})
            waitLoaded(tab.webEngineView, address)
            return tab
        }

        function calls(name, predicate) {
            return kalvent.callsOf(name).filter(predicate || function () {
                return true
            })
        }

        function messagesShown(text) {
            const box = findChild(window, "unsupportedClientMessage")
            return box && box.message === text ? [box] : []
        }

        function bar(browser) {
            return browser.tabBar
        }

        function named(browser, name) {
            return findChild(browser, name)
        }

        function test_initialNavigationWaitsForTheReadyView() {
            kalvent.answersReady = false
            const browser = makeBrowser()
            const address = page("/p")
            const tab = browser.createNewTab({initialUrl: address})
            const view = tab.webEngineView
            compare(calls("initBrowser").length, 1)
            compare(calls("initBrowser")[0].args, [view, grid, false])
            wait(300)
            compare(view.url.toString(), "")
            verify(!view.initialized)
            kalvent.webViewReady(view)
            verify(view.initialized)
            waitLoaded(view, address)
            tab.startInitialNavigation()
            kalvent.webViewReady(view)
            const assigned = calls("logBrowserStartup", function (call) {
                return call.args[1] === "initial-url-assigned"
            })
            compare(assigned.length, 1)
            compare(assigned[0].args[2], address)
            const stages = calls("logBrowserStartup").map(function (call) {
                return call.args[1]
            })
            compare(stages[0], "view-component-completed")
            compare(calls("navigationChanged", function (call) {
                return call.args[0] === address
            }).length, 1)
            compare(calls("navigationChanged")[0].args[3], false, "a browser navigation, not the user's")
            tryVerify(function () {
                return calls("loadSucceeded", function (call) {
                    return call.args[0] === address && call.args[2] === "plain p"
                }).length === 1
            })
            tryVerify(function () {
                return calls("takeSource").length === 1
            })
            compare(calls("takeSource")[0].args, [view, 0, false, false])
        }

        function test_titleAndIcon() {
            const browser = makeBrowser()
            const blank = browser.createNewTab({url: "about:blank"})
            waitOwnBlankShown(blank)
            compare(blank.title, "New tab")
            compare(blank.favicon, "qrc:/svg/quorvex_logo.svg")
            compare(blankRows(), 0, "the tab's own blank page is asked for by nobody")
            load(blank, page("/p"))
            tryCompare(blank, "title", "plain p")
            blank.url = "data:text/html,<p>untitled</p>"
            tryVerify(function () {
                return !blank.loading && blank.url.toString().startsWith("data:")
            })
            // Without a title of its own the page is titled by its address.
            tryVerify(function () {
                return blank.title.indexOf("untitled") >= 0
            })
            // The two pages' sources (the data page's once its load ended), none of the blank page.
            tryVerify(function () {
                return calls("takeSource", function (call) {
                    return call.args[0] === blank.webEngineView
                }).length === 2
            }, 5000, "a blank page keeps no source")
            // A blank page asked for later is a navigation and a load like any other.
            load(blank, "about:blank")
            compare(blankRows(), 2)
        }

        function test_addressChangesResetTheVideoFlagsOfTheMainSide() {
            const main = makeBrowser()
            const tab = openTab(main, page("/p"))
            tab.forensicsVideo.available = true
            tab.forensicsVideo.checked = true
            load(tab, page("/tab?n=1"))
            verify(!tab.forensicsVideo.available)
            verify(!tab.forensicsVideo.checked)

            const split = makeBrowser({isSplit: true})
            const other = openTab(split, page("/p"))
            compare(calls("initBrowser", function (call) {
                return call.args[0] === other.webEngineView
            })[0].args[2], true)
            other.forensicsVideo.available = true
            load(other, page("/tab?n=2"))
            verify(other.forensicsVideo.available)
            compare(calls("navigationChanged", function (call) {
                return call.args[0] === page("/tab?n=2")
            })[0].args[1], true)
        }

        // A load that the engine refuses (an untrusted certificate) is one
        // navigation, recorded as it is asked for; neither the earlier address,
        // which the engine puts back, nor the error page that then commits
        // under the refused address is another. The next navigation, to the
        // earlier address, is.
        function test_refusedLoadIsTheOnlyNavigation() {
            verify(custody.untrustedSite !== "", "the HTTPS fixture site runs")
            const browser = makeBrowser()
            const before = page("/p")
            const tab = openTab(browser, before)
            const view = tab.webEngineView
            const refused = custody.untrustedSite + "/plain.html"
            const loads = createTemporaryObject(loadSpy, window, {target: view})
            kalvent.reset()
            tab.url = refused
            tryVerify(function () {
                for (let i = 0; i < loads.count; ++i) {
                    const info = loads.signalArguments[i][0]
                    if (info.status === WebEngineView.LoadFailedStatus && info.url.toString() === refused)
                        return true
                }
                return false
            }, 20000, "the refused load ended")
            compare(calls("navigationChanged").map(function (call) {
                return call.args[0]
            }), [refused])
            load(tab, before)
            compare(calls("navigationChanged", function (call) {
                return call.args[0] === before
            }).length, 1)
        }

        function test_javascriptFollowsTheDomainSettings() {
            kalvent.forensics.scriptlessHosts = ["localhost"]
            const browser = makeBrowser()
            const tab = openTab(browser, page("/script", "localhost"))
            compare(tab.title, "script off")
            verify(!tab.webEngineView.settings.javascriptEnabled)
            load(tab, page("/script"))
            tryCompare(tab, "title", "script ran")
            verify(tab.webEngineView.settings.javascriptEnabled)
            // While a capture runs, navigations are left as they are.
            kalvent.canNavigate = false
            kalvent.reset()
            load(tab, page("/script", "localhost"))
            tryCompare(tab, "title", "script ran")
            compare(calls("getDomainSettings").length, 0)
        }

        function test_unsupportedWebClientIsRefused() {
            const browser = makeBrowser()
            const tab = openTab(browser, page("/p"))
            const text = "Telegram K is not supported by this version of Quorvex, please use Telegram A"
            tab.url = kalvent.unsupportedWebClient + "#/chat"
            tryVerify(function () {
                return messagesShown(text).length === 1
            })
            tryCompare(tab, "url", page("/p"))
            const box = messagesShown(text)[0]
            verify(box.opened)
            verify(!box.canCancel)
            box.close()
            tryVerify(function () {
                return messagesShown(text).length === 0
            })
            // Not while a capture runs.
            kalvent.canNavigate = false
            tab.url = kalvent.unsupportedWebClient
            wait(300)
            compare(messagesShown(text).length, 0)
        }

        function test_loadsDuringCapturesCrawlsAndTestRuns() {
            const browser = makeBrowser()
            const tab = openTab(browser, page("/p"))
            const view = tab.webEngineView
            const sources = function () {
                return calls("takeSource").length
            }
            compare(sources(), 1)
            kalvent.isBusy = true
            load(tab, page("/tab?n=3"))
            compare(sources(), 1, "no source while busy")
            kalvent.isBusy = false

            // A load that finds a crawler step cancelled meanwhile only asks for
            // the next step (a reload: no address change takes the step first).
            kalvent.crawler.isWaiting = true
            kalvent.crawler.isCanceled = true
            kalvent.reset()
            view.reload()
            tryVerify(function () {
                return calls("crawler.next").length === 1
            })
            verify(!kalvent.crawler.isWaiting)
            compare(calls("pageshot").length, 0)
            compare(calls("takeSource").length, 0)
            // An address change takes it first: the crawl timer runs its step.
            kalvent.crawler.isWaiting = true
            kalvent.crawler.isCrawling = true
            kalvent.reset()
            load(tab, page("/tab?n=4"))
            verify(!kalvent.crawler.isWaiting)
            tryVerify(function () {
                return calls("crawler.next").length === 1
            }, 6000)
            compare(calls("takeSource").length, 1, "the load took its ordinary path")
            kalvent.crawler.isCrawling = false
            kalvent.crawler.isCanceled = false

            // The automatic test run captures every page that loaded; one that
            // did not is told to the controller, which captures nothing of it.
            tab.test_index = 2
            kalvent.reset()
            load(tab, page("/tab?n=5"))
            tryVerify(function () {
                return calls("screenshot").length === 1
            })
            compare(calls("screenshot")[0].args, [grid, view, 0, 2])
            config.isBatch = true
            load(tab, page("/tab?n=6"))
            tryVerify(function () {
                return calls("pageshot").length === 1
            })
            compare(calls("pageshot")[0].args, [view, 0, grid, 2, true])
            for (const batch of [false, true]) {
                config.isBatch = batch
                tab.url = batch ? "http://127.0.0.1:9/unreachable-batch" : "http://127.0.0.1:9/unreachable"
                tryVerify(function () {
                    return calls("testPageNotLoaded").length === (batch ? 2 : 1)
                })
                compare(calls("testPageNotLoaded")[batch ? 1 : 0].args, [view])
            }
            config.isBatch = false
            compare(calls("screenshot").length, 1)
            compare(calls("pageshot").length, 1)
        }

        function test_printAndConsoleGoToTheController() {
            const browser = makeBrowser()
            const tab = openTab(browser, page("/print"))
            tab.webEngineView.runJavaScript("console.log('first line\\nsecond line')")
            mouseClick(tab.webEngineView, 40, 30)
            tryVerify(function () {
                return calls("showMessage").length === 1
            })
            compare(calls("showMessage")[0].args, ["This function is disabled."])
            tryVerify(function () {
                return calls("logPageConsoleMessage", function (call) {
                    return call.args[0] === "first line\nsecond line"
                }).length === 1
            })
        }

        function test_closingTabsMovesTheCurrentOne() {
            const browser = makeBrowser()
            for (let i = 0; i < 3; ++i)
                browser.createNewTab({url: page("/tab?n=" + i)})
            compare(bar(browser).currentIndex, 2)
            compare(browser.tabStack.currentTab.index, 2)
            bar(browser).currentIndex = 1
            const first = browser.tabStack.model.get(0)
            browser.closeTab(1)
            compare(browser.tabStack.count, 2)
            compare(bar(browser).currentIndex, 0, "the left neighbour")
            compare(browser.tabStack.currentTab, first)
            verify(first.shown)
            compare(first.opacity, 1)
            browser.closeTab(0)
            compare(bar(browser).currentIndex, 0, "the next one moved up")
            compare(browser.tabStack.currentTab.index, 0)
            // Closing a tab other than the current one keeps the current one.
            browser.createNewTab({url: page("/tab?n=9")})
            const current = browser.tabStack.currentTab
            browser.closeTab(0)
            compare(browser.tabStack.currentTab, current)
            browser.closeTab(0)
            compare(browser.tabStack.count, 0)
            compare(browser.currentTab(), 0)
            for (const name of ["tabBackButton", "tabForwardButton", "tabReloadButton", "tabGoButton"])
                verify(!named(browser, name).enabled, name)
            verify(named(browser, "newTabButton").enabled)
            compare(named(browser, "baselineLeft").width, bar(browser).width)
            compare(named(browser, "baselineRight").width, 0)
        }

        // A page's new window is a tab of its own, whose view takes the window
        // over for the capture with its opener named; a tab that only carried a
        // download closes and the tab of its opener is shown again, not the
        // neighbour the bar would pick.
        function test_newWindowTabAndTheDownloadItCarried() {
            const browser = makeBrowser()
            const opener = openTab(browser, page("/opener"))
            openTab(browser, page("/tab?n=1"))
            bar(browser).currentIndex = 0
            opener.webEngineView.runJavaScript("document.getElementById('child').click()")
            tryCompare(browser.tabStack, "count", 3)
            const carrier = browser.tabStack.model.get(2)
            compare(browser.tabStack.currentTab, carrier)
            compare(carrier.openerView, opener.webEngineView)
            const adopted = calls("windowAdopted")
            compare(adopted.length, 1)
            compare(adopted[0].args[0], carrier.webEngineView)
            compare(adopted[0].args[1], opener.webEngineView)
            // Its opening is told before the view takes the window over.
            const opening = calls("windowOpening")
            compare(opening.length, 1)
            compare(opening[0].args, [carrier.webEngineView, opener.webEngineView, page("/child"), false])
            verify(kalvent.names().indexOf("windowOpening") < kalvent.names().indexOf("windowAdopted"))
            // The word for another view closes no tab.
            kalvent.downloadWindowDone(window, null)
            compare(browser.tabStack.count, 3)
            kalvent.downloadWindowDone(carrier.webEngineView, opener.webEngineView)
            compare(browser.tabStack.count, 2)
            compare(browser.tabStack.currentTab, opener)
            compare(bar(browser).currentIndex, 0)
        }

        function test_tabStripGeometry() {
            const browser = makeBrowser()
            const strip = named(browser, "tabStripList")
            for (let i = 0; i < 2; ++i)
                browser.createNewTab({url: ""})
            compare(strip.contentWidth, 203 * 2 + 1)
            verify(!named(browser, "tabScrollLeftButton").visible)
            verify(!bar(browser).tabsOverflow)
            const fit = Math.floor((strip.width - 1) / 203)
            const widthBefore = strip.width
            for (let i = 2; i <= fit; ++i)
                browser.createNewTab({url: ""})
            tryVerify(function () {
                return bar(browser).tabsOverflow
            })
            compare(strip.contentWidth, 203 * (fit + 1) + 1)
            verify(named(browser, "tabScrollLeftButton").visible)
            verify(named(browser, "tabScrollRightButton").visible)
            tryCompare(strip, "width", widthBefore - 2 * (28 + 4), 1000, "the arrows take their room from the strip")
            // The new current tab is scrolled into view, 40 px from the end where
            // the list's ends allow (here it is the last one: at the end).
            const button = bar(browser).activeTabItem
            tryCompare(strip, "contentX", Math.min(button.x + button.width - strip.width + 40,
                                                   strip.contentWidth - strip.width))
            bar(browser).currentIndex = 1
            const second = bar(browser).activeTabItem
            tryCompare(strip, "contentX", second.x - 40)
            bar(browser).currentIndex = fit
            // The arrows move a tenth of the content, within the ends.
            const content = strip.contentWidth
            named(browser, "tabScrollRightButton").clicked()
            fuzzyCompare(strip.contentX / content, (content - strip.width) / content, 0.001)
            named(browser, "tabScrollLeftButton").clicked()
            fuzzyCompare(strip.contentX / content, Math.max(0, (content - strip.width) / content - 0.1), 0.001)
            for (let i = 0; i < 12; ++i)
                named(browser, "tabScrollLeftButton").clicked()
            compare(strip.contentX, 0)
            // Closing tabs until the rest fits hides the arrows again.
            browser.closeTab(0)
            browser.closeTab(0)
            tryVerify(function () {
                return !bar(browser).tabsOverflow
            })
            verify(!named(browser, "tabScrollRightButton").visible)
        }

        // Buttons that fit the strip only without the arrows: a tab more (a
        // window that only carried a download) brings the arrows, and once it
        // closes they go and every button stands whole in the strip again; they
        // stayed, and the first title was cut.
        function test_arrowsGoOnceTheTabsFitAgain() {
            const browser = makeBrowser()
            const strip = named(browser, "tabStripList")
            const tabs = named(browser, "tabStrip")
            const fitting = 3
            browser.createNewTab({url: ""})
            // As wide as the buttons and 10 px: narrower than them beside the arrows.
            const room = 203 * fitting + 1 + 10
            browser.width += room - strip.width
            tryCompare(strip, "width", room)
            for (let i = 1; i < fitting; ++i)
                browser.createNewTab({url: ""})
            verify(!bar(browser).tabsOverflow)
            browser.createNewTab({url: ""})
            tryVerify(() => bar(browser).tabsOverflow)
            tryCompare(strip, "width", room - 2 * (28 + 4))
            verify(named(browser, "tabScrollLeftButton").visible)
            browser.closeTab(fitting)
            tryVerify(() => !bar(browser).tabsOverflow)
            tryCompare(strip, "width", room)
            verify(!named(browser, "tabScrollLeftButton").visible)
            verify(!named(browser, "tabScrollRightButton").visible)
            tryCompare(strip, "contentX", strip.originX)
            for (let i = 0; i < fitting; ++i) {
                const button = tabs.itemAt(i)
                const left = button.mapToItem(strip, 0, 0).x
                verify(left >= 0 && left + button.width <= strip.width + 0.5, "button " + i + " at " + left)
            }
        }

        // Right to left the strip starts at the right: each arrow stands at one
        // end, points out of the strip and shows the tabs beyond its end.
        function test_mirroredTabArrowsPointOut() {
            const browser = createTemporaryObject(mirroredBrowserComponent, window)
            const strip = named(browser, "tabStripList")
            const fit = Math.floor((strip.width - 1) / 203)
            for (let i = 0; i <= fit + 1; ++i)
                browser.createNewTab({url: ""})
            tryVerify(function () {
                return bar(browser).tabsOverflow
            })
            const right = named(browser, "tabScrollLeftButton")
            const left = named(browser, "tabScrollRightButton")
            // Once the arrows have taken their room from the strip.
            tryVerify(function () {
                return right.width === 28 && left.width === 28
                        && right.mapToItem(browser, 0, 0).x > strip.mapToItem(browser, 0, 0).x + strip.width - 1
                        && left.mapToItem(browser, 0, 0).x + left.width < strip.mapToItem(browser, 0, 0).x + 1
            })
            compare(right.symbol, ">")
            compare(left.symbol, "<")
            compare(right.toolTipText, "Scroll tabs right")
            compare(left.toolTipText, "Scroll tabs left")
            // The last tab stands at the left end and is in view.
            bar(browser).currentIndex = fit + 1
            tryVerify(function () {
                const tab = bar(browser).activeTabItem
                return tab && tab.mapToItem(strip, 0, 0).x >= 0 && tab.mapToItem(strip, tab.width, 0).x <= strip.width
            })
            let before = strip.contentX
            right.clicked()
            verify(strip.contentX > before, "the right arrow shows the tabs at the right")
            before = strip.contentX
            left.clicked()
            verify(strip.contentX < before, "the left arrow shows the tabs at the left")
        }

        function test_tabShapes() {
            const browser = makeBrowser()
            const firstTab = browser.createNewTab({url: ""})
            const strip = named(browser, "tabStrip")
            const single = strip.itemAt(0)
            verify(single.selected)
            compare(single.leftPadding, 32)
            compare(single.rightPadding, 24)
            compare(findChild(single, "tabShape").width, single.width)
            compare(bar(browser).activeBaselineRight - bar(browser).activeBaselineLeft, single.width)

            browser.createNewTab({url: ""})
            browser.createNewTab({url: ""})
            bar(browser).currentIndex = 1
            const left = strip.itemAt(0)
            const middle = strip.itemAt(1)
            const right = strip.itemAt(2)
            verify(middle.selected)
            compare(middle.leftPadding, 12)
            compare(middle.rightPadding, 10)
            compare(middle.leftCanvasOverflow, 24)
            compare(middle.rightCanvasOverflow, 24)
            compare(findChild(middle, "tabShape").width, middle.width + 48)
            verify(middle.z > left.z && middle.z > right.z)
            compare(left.inactiveBaselineRightInset, 19)
            compare(left.inactiveBaselineLeftInset, 0)
            compare(right.inactiveBaselineLeftInset, 19)
            compare(bar(browser).activeBaselineLeft, bar(browser).activeTabLeft - 19)
            compare(bar(browser).activeBaselineRight, bar(browser).activeTabLeft + middle.width + 19)
        }

        function test_rowsAndTheirButtons() {
            const browser = makeBrowser({isSplit: true})
            const tab = openTab(browser, page("/p"))
            compare(tab.webContentTopInset, 0)
            const before = browser.webContentTopInset
            kalvent.isURLShown = true
            compare(tab.webContentTopInset, 30)
            compare(browser.webContentTopInset, before + 30)
            kalvent.isUAShown = true
            compare(tab.webContentTopInset, 60)
            compare(findChild(tab, "addressField").text, page("/p"))
            compare(findChild(tab, "userAgentField").text, "Split/1")
            findChild(tab, "addressButton").clicked()
            findChild(tab, "userAgentButton").clicked()
            compare(window.changeRequests.length, 2)
            compare(window.changeRequests[0].view, tab.webEngineView)
            compare(window.changeRequests[0].split, true)
            compare(window.changeRequests[1].name, "changeUserAgent")
            compare(window.changeRequests[1].split, true)
            named(browser, "tabGoButton").clicked()
            compare(window.changeRequests[2].name, "changeURL")
        }

        // A user agent longer than its row shows from its start, elided, whole
        // in a tool tip; read in the field, it is the field's own text.
        function test_longRowTextIsElidedFromItsStart() {
            const agent = "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) "
                    + "Chrome/142.0.0.0 Safari/537.36 " + "Extension/1.0 ".repeat(20)
            config.lastSplitAgent = agent
            const browser = makeBrowser({isSplit: true})
            const tab = openTab(browser, page("/p"))
            kalvent.isUAShown = true
            const field = findChild(tab, "userAgentField")
            const shown = findChild(tab, "userAgentShown")
            compare(field.text, agent)
            tryVerify(function () {
                return shown.visible && shown.truncated
            })
            compare(shown.text, agent)
            compare(shown.elide, Text.ElideRight)
            compare(field.color, Qt.rgba(0, 0, 0, 0))
            field.forceActiveFocus()
            verify(!shown.visible)
            compare(field.color, Qt.color("white"))
            field.focus = false
            verify(shown.visible)
            config.lastSplitAgent = "Split/1"
        }

        function test_automaticTestRun_data() {
            return [{tag: "test run", batch: false, ends: 0}, {tag: "batch run", batch: true, ends: 1}]
        }

        function test_automaticTestRun(data) {
            config.isBatch = data.batch
            config.autoTestUrls = [page("/tab?n=0"), page("/tab?n=1"), page("/tab?n=2")]
            config.InitialPage = page("/p")
            const browser = makeBrowser()
            const tab = browser.createNewTab({initialUrl: config.autoTestUrls[0], test_index: 0})
            waitLoaded(tab.webEngineView, config.autoTestUrls[0])
            browser.nextTest()
            compare(tab.test_index, 1)
            waitLoaded(tab.webEngineView, config.autoTestUrls[1])
            browser.nextTest()
            waitLoaded(tab.webEngineView, config.autoTestUrls[2])
            kalvent.isBusy = true
            kalvent.isScreenshot = true
            browser.nextTest()
            compare(tab.test_index, -1)
            // A test run shows its initial page again; a batch, whose initial
            // page is the address it has taken, ends without loading it again.
            if (!data.batch)
                waitLoaded(tab.webEngineView, page("/p"))
            verify(!kalvent.isBusy)
            verify(!kalvent.isScreenshot)
            compare(calls("endSession").length, data.ends)
            if (data.ends) {
                compare(calls("endSession")[0].args, [1])
                compare(tab.url.toString(), config.autoTestUrls[2])
            }
        }

        function test_newTabAction_data() {
            return [{tag: "typed without scheme", i: -1, typed: "example.test/x", opened: "http://example.test/x"},
                    {tag: "typed with a scheme", i: -1, typed: "https://example.test/", opened: "https://example.test/"},
                    {tag: "drive path", i: -1, typed: "C:\\cases\\x.html", opened: "C:\\cases\\x.html"},
                    {tag: "about:blank gains the prefix", i: -1, typed: "about:blank", opened: "http://about:blank"},
                    {tag: "a web application", i: 0, typed: "app.example.test", opened: "https://app.example.test/start"},
                    {tag: "an application without an entry", i: 1, typed: "other.example.test",
                        opened: "http://other.example.test"}]
        }

        function test_newTabAction(data) {
            const browser = makeBrowser()
            kalvent.answersReady = false
            kalvent.isBusy = true
            browser.newTabAction.trigger()
            browser.openNewTab()
            compare(findChild(window, "addressDialog"), null)
            kalvent.isBusy = false
            browser.newTabAction.trigger()
            const dialog = findChild(window, "addressDialog")
            verify(dialog)
            compare(dialog.currentUrl, "")
            tryVerify(function () {
                return findChild(dialog.contentItem, "addressDialogField").activeFocus
            }, 3000, "the address field's keyboard focus")
            dialog.go(data.i, "")
            compare(browser.tabStack.count, 0, "an empty address does nothing")
            compare(calls("userOpenedTab").length, 0)
            dialog.go(data.i, data.typed)
            compare(browser.tabStack.count, 1)
            compare(calls("userOpenedTab").map(function (call) {
                return call.args
            }), [[data.opened, false]])
            compare(browser.tabStack.currentTab.deferredUrl, data.opened)
            compare(bar(browser).currentIndex, 0)
            dialog.close()
            tryVerify(function () {
                return findChild(window, "addressDialog") === null
            })
        }

        function test_splitSideOpensAnEmptyTab() {
            const split = makeBrowser({isSplit: true})
            compare(split.tabStack.count, 0)
            tryCompare(split.tabStack, "count", 1, 3000)
            waitOwnBlankShown(split.tabStack.currentTab)
            compare(blankRows(), 0, "nobody asked for the blank page")
        }

        function test_busyShieldsTheSideAndHiddenTabsHaveNoShortcut() {
            const browser = makeBrowser()
            const first = browser.createNewTab({url: ""})
            const second = browser.createNewTab({url: ""})
            verify(!first.shown)
            // Not shown, yet visible to the engine: transparent, below and without input.
            verify(first.visible)
            compare(first.opacity, 0)
            verify(!first.enabled)
            verify(first.z < second.z)
            compare(first.closeAction.shortcut, "")
            verify(second.closeAction.shortcut !== "")
            verify(!named(browser, "inputShield").visible)
            kalvent.isBusy = true
            verify(named(browser, "inputShield").visible)
            verify(!second.closeAction.enabled)
            verify(!browser.newTabAction.enabled)
            kalvent.isBusy = false
        }

        function test_statusBubbleWidth() {
            const browser = makeBrowser()
            const tab = browser.createNewTab({url: ""})
            const bubble = findChild(tab, "statusBubble")
            verify(!bubble.visible)
            tab.webEngineView.linkHovered("http://a.test/")
            verify(bubble.visible)
            compare(bubble.width, 260)
            tab.webEngineView.linkHovered("http://a.test/" + "x".repeat(400))
            compare(bubble.width, browser.width - 20)
            tab.webEngineView.linkHovered("")
            verify(!bubble.visible)
        }
    }
}
