import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/" as BrowserUi

// The side panels in the acquisition view against the recording controller,
// the real archive search model and the fixture site: one panel (or the split
// browser) at a time, the web archive's opening search and closing, the
// snapshot comparison with its request numbering, opening a snapshot in the
// tab, the social info offer, the panels' tool tips over the hidden replay,
// and toggles ignored while a capture runs.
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
        function attachSession(content, backend, withVideo) {
        }
    }

    QtObject {
        id: socialModel
        property bool available: true
        property bool busy: false
        property string error: ""
        property var rows: []
        property int cancels: 0
        property var inspected: null
        signal invalidated
        signal stateChanged
        function inspect(view) {
            inspected = view
            busy = true
            return true
        }
        function cancel() {
            cancels += 1
        }
    }

    Component {
        id: viewComponent
        BrowserUi.Container {
            hostWindow: hostStandIn
        }
    }

    Component {
        id: panelComponent
        Item {
            property var timeline: null
            property bool screenshotMode: false
            signal closeRequested
        }
    }

    TestCase {
        name: "SidePanelHost"
        when: windowShown

        property var view: null
        property var host: null
        property var tab: null

        function page(path) {
            verify(information.site !== "", "the fixture site runs")
            return information.site + path
        }

        function init() {
            kalvent.reset()
            kalvent.isBusy = false
            kalvent.isScreenshot = false
            kalvent.isDualShown = false
            kalvent.answersReady = true
            kalvent.socialInfoModel = socialModel
            config.deepCookiesCollectionEnabled = true
            config.certificatesCollectionEnabled = true
            config.isAutoTestEnabled = false
            config.InitialPage = page("/p")
            socialModel.busy = false
            socialModel.cancels = 0
            socialModel.inspected = null
            wayback.reset()
            webArchiveModel.clear()
            view = createTemporaryObject(viewComponent, root)
            verify(view)
            host = findChild(view, "sidePanelHost")
            view.startAcquisition()
            tryVerify(function () {
                const current = findChild(view, "mainBrowser").currentTab()
                return current && current.url.toString() === page("/p") && !current.loading
            }, 20000)
            tab = findChild(view, "mainBrowser").currentTab()
            kalvent.reset()
        }

        function userActions() {
            return kalvent.callsOf("userAction").map(function (call) {
                return call.args[0]
            })
        }

        function test_onePanelAtATime() {
            kalvent.isDualShown = true
            view.toggleCookieTimeline()
            verify(!kalvent.isDualShown, "the split browser hides")
            verify(findChild(view, "cookieTimelineSlot").visible)
            tryVerify(function () {
                return host.width > 0 && Math.abs(host.width - findChild(view, "mainBrowser").width) <= 1
            }, 5000, "page and panel get half each")
            view.toggleAcquisitionInformation()
            verify(!view.cookieTimelineShown)
            verify(findChild(view, "acquisitionInformationPanel").visible)
            compare(userActions(), ["User opened Acquisition Information"])
            view.toggleWebArchive()
            verify(!view.acquisitionInformationShown, "the web archive closes the information panel")
            verify(findChild(view, "webArchivePanel").visible)
            compare(userActions()[1], "User opened Web Archive")
            view.toggleTlsCertificateTimeline()
            verify(!view.webArchiveShown)
            verify(findChild(view, "tlsCertificateTimelineSlot").visible)
            view.toggleTlsCertificateTimeline()
            verify(!host.shown)
            tryCompare(host, "width", 0)
            config.deepCookiesCollectionEnabled = false
            view.toggleCookieTimeline()
            verify(!view.cookieTimelineShown)
        }

        // A panel of its own in a slot: bound to the controller and answered.
        // A capture leaves its look alone: the capture pictures the pages only.
        function test_slotTakesAnyPanel() {
            const panel = createTemporaryObject(panelComponent, root)
            host.cookiePanel = panel
            compare(panel.parent, findChild(view, "cookieTimelineSlot"))
            kalvent.isScreenshot = true
            verify(!panel.screenshotMode)
            verify(!findChild(view, "archiveReplayView").shot)
            kalvent.isScreenshot = false
            view.toggleCookieTimeline()
            verify(view.cookieTimelineShown)
            panel.closeRequested()
            verify(!view.cookieTimelineShown)
        }

        // Over the hidden replay of the archive comparison, the panels' cells
        // still see the pointer: a value cut beside the page shows whole in its
        // tool tip.
        // The TLS panel's fingerprints are cut beside the page (the cookie
        // panel's cells are the same kind of cell).
        function test_cutValueShowsItsToolTip_data() {
            return [
                        {tag: "TLS certificates", toggle: "toggleTlsCertificateTimeline",
                            slot: "tlsCertificateTimelineSlot"}
                    ]
        }

        // A cell of a row that its column cuts.
        function cutCell(item) {
            if (item.truncated === true && item.toolTipText !== undefined && item.width > 0)
                return item
            const kids = item.children || []
            for (let i = 0; i < kids.length; ++i) {
                const found = cutCell(kids[i])
                if (found)
                    return found
            }
            return null
        }

        function test_cutValueShowsItsToolTip(data) {
            view[data.toggle]()
            const slot = findChild(view, data.slot)
            let cell = null
            // Once page and panel have their halves.
            tryVerify(function () {
                cell = cutCell(slot)
                return cell !== null && Math.abs(host.width - findChild(view, "mainBrowser").width) <= 1
            }, 10000)
            mouseMove(cell, cell.width / 2, cell.height / 2)
            mouseMove(cell, cell.width / 2 + 1, cell.height / 2)
            const tip = findChild(cell, "rrToolTip")
            tryVerify(function () {
                return tip.opened
            })
            // The cell's whole value, which its text holds.
            compare(tip.text, cell.toolTipText)
            verify(cell.text.indexOf(tip.text) >= 0, tip.text + " of " + cell.text)
            mouseMove(root, 5, 5)
            view[data.toggle]()
        }

        function test_togglesIgnoredWhileBusy() {
            kalvent.isBusy = true
            view.toggleWebArchive()
            view.toggleAcquisitionInformation()
            view.toggleCookieTimeline()
            view.toggleTlsCertificateTimeline()
            view.compareArchivedSnapshot("Wayback Machine", "https://example.org/p", "2024-01-01T00:00:00Z",
                                         page("/child"))
            verify(!host.shown)
            compare(userActions().length, 0)
            kalvent.isBusy = false
        }

        // Opening searches the current page; a second toggle closes the panel,
        // blanks a running comparison and cancels a search; nothing recorded.
        function test_webArchiveOpensSearchesAndCloses() {
            view.toggleWebArchive()
            tryCompare(wayback, "requestCount", 1)
            compare(wayback.query(0, "url"), page("/p"))
            tryVerify(function () {
                return userActions().length === 2
            })
            compare(userActions()[0], "User opened Web Archive")
            verify(userActions()[1].startsWith("User searched Wayback Machine | Provider: Wayback Machine | "
                                               + "Original URL: " + page("/p") + " | From UTC: "))
            verify(webArchiveModel.busy, "the fake holds its answer")
            view.compareArchivedSnapshot("Wayback Machine", page("/p"), "2024-01-01T00:00:00Z", page("/child"))
            const replay = view.archiveComparisonView()
            tryCompare(replay, "loading", false, 15000)
            kalvent.reset()
            view.toggleWebArchive()
            verify(!view.webArchiveShown)
            verify(!webArchiveModel.busy, "the search is cancelled")
            compare(replay.url.toString(), "about:blank")
            compare(view.archiveComparisonView(), null)
            compare(userActions().length, 0)
        }

        // COMPARE: the split browser hides, one navigation and one user action,
        // the replay beside the live page; expanding returns the panel.
        function test_compare() {
            wayback.answer(JSON.stringify([["timestamp", "original", "statuscode", "mimetype", "digest"],
                                           ["20240101000000", page("/p"), "200", "text/html", "d1"]]))
            wayback.answer("<title>archived p</title><h1>The archived copy</h1>", 200, "text/html")
            view.toggleWebArchive()
            tryCompare(wayback, "requestCount", 1)
            tryCompare(webArchiveModel, "resultCount", 1)
            kalvent.isDualShown = true
            kalvent.reset()
            const replayUrl = webArchiveModel.get(0).replayUrl
            compare(replayUrl, wayback.origin + "/web/20240101000000/" + page("/p"))
            view.compareArchivedSnapshot("Wayback Machine", page("/p"), "2024-01-01T00:00:00Z", replayUrl)
            verify(!kalvent.isDualShown)
            verify(view.webArchiveCollapsed)
            const comparison = findChild(view, "archiveReplayView")
            verify(comparison.shown)
            verify(!findChild(view, "webArchivePanel").visible)
            const replay = view.archiveComparisonView()
            tryVerify(function () {
                return replay.url.toString() === replayUrl
            })
            const navigations = kalvent.callsOf("navigationChanged").filter(function (call) {
                return call.args[3] === true
            })
            compare(navigations.length, 1)
            compare(navigations[0].args[0], replayUrl)
            compare(navigations[0].args[2], "Wayback Machine | 2024-01-01T00:00:00Z")
            const actions = kalvent.callsOf("userAction")
            compare(actions.length, 1)
            compare(actions[0].args[0], "User compared the current page with an archived snapshot | Provider: "
                    + "Wayback Machine | Original URL: " + page("/p") + " | Capture: 2024-01-01T00:00:00Z"
                    + " | Replay URL: " + replayUrl)
            compare(actions[0].args[1], tab)
            compare(actions[0].args[2], replay)
            tryCompare(replay, "title", "archived p", 15000)
            compare(wayback.path(1), "/web/20240101000000/" + page("/p"))
            wait(100)
            grabImage(root).save("archive-comparison.png")

            mouseClick(findChild(comparison, "expandArchiveButton"))
            verify(!view.webArchiveCollapsed)
            verify(findChild(view, "webArchivePanel").visible)
            verify(!comparison.shown)
            compare(replay.url.toString(), replayUrl, "the replay stays loaded")
        }

        function test_secondCompareLoadsOnlyTheSecond() {
            view.toggleWebArchive()
            kalvent.reset()
            view.compareArchivedSnapshot("Wayback Machine", page("/p"), "2024-01-01T00:00:00Z", page("/child"))
            view.compareArchivedSnapshot("Wayback Machine", page("/p"), "2024-01-02T00:00:00Z", page("/tab?n=2"))
            const replay = view.archiveComparisonView()
            tryVerify(function () {
                return replay.url.toString() === page("/tab?n=2")
            })
            wait(50)
            compare(userActions().filter(function (text) {
                return text.startsWith("User compared")
            }).length, 1)
            compare(kalvent.callsOf("navigationChanged").filter(function (call) {
                return call.args[0] === page("/child")
            }).length, 0)
        }

        function test_openSnapshotInTheTab() {
            view.toggleWebArchive()
            view.compareArchivedSnapshot("Wayback Machine", page("/p"), "2024-01-01T00:00:00Z", page("/child"))
            kalvent.reset()
            const panel = findChild(view, "webArchivePanel")
            panel.snapshotActivated("Wayback Machine", page("/p"), "2024-01-01T00:00:00Z", page("/tab?n=3"))
            verify(!view.webArchiveComparisonShown)
            compare(tab.url.toString(), page("/tab?n=3"))
            const actions = userActions()
            compare(actions.length, 1)
            verify(actions[0].startsWith("User opened an archived snapshot | Provider: Wayback Machine"))
            compare(kalvent.callsOf("navigationChanged").filter(function (call) {
                return call.args[3] === true
            }).length, 1)
        }

        function test_socialInfo() {
            view.toggleAcquisitionInformation()
            tryCompare(view, "socialInfoEnabled", true)
            const button = findChild(view, "socialInfoButton")
            verify(button.enabled)
            const infoPanel = findChild(view, "acquisitionInformationPanel")
            // The tools row at the panel's foot once the panel is laid out.
            tryVerify(function () {
                return button.width === 36 && button.mapToItem(infoPanel, 0, 0).y > infoPanel.height / 2
            })
            mouseClick(button)
            compare(socialModel.inspected, tab)
            const dialog = host.socialInfoDialog
            tryCompare(dialog, "opened", true)
            verify(view.mainFormBlocked)
            socialModel.busy = false
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
            verify(socialModel.cancels >= 1)
            verify(!view.mainFormBlocked)

            socialModel.available = false
            verify(!view.socialInfoEnabled)
            socialModel.available = true
            tab.url = "about:blank"
            tryCompare(view, "socialInfoEnabled", false)
        }
    }
}
