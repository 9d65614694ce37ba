import QtQuick
import QtTest
import "qrc:/" as BrowserUi

// The snapshot comparison view with a real web view on the fixture site: its
// set-up through the controller, the header texts and heights, and what it
// records of its address changes and loads.
Item {
    id: root
    width: 900
    height: 700

    Item {
        id: grid
    }

    Component {
        id: viewComponent
        BrowserUi.ArchiveComparisonView {
            width: 900
            height: 700
            contentTopInset: 60
        }
    }

    SignalSpy {
        id: expandSpy
        signalName: "expandArchiveRequested"
    }

    TestCase {
        name: "ArchiveComparisonView"
        when: windowShown

        function init() {
            kalvent.reset()
            kalvent.isBusy = false
            kalvent.isScreenshot = false
            kalvent.isURLShown = false
            kalvent.isUAShown = false
            kalvent.answersReady = true
        }

        function makeView(properties) {
            const view = createTemporaryObject(viewComponent, root, properties || {})
            verify(view)
            return view
        }

        function page(path) {
            verify(information.site !== "", "the fixture site runs")
            return information.site + path
        }

        function test_setUpOnTheMainProfile_data() {
            return [{tag: "profile control", control: true}, {tag: "itself", control: false}]
        }

        function test_setUpOnTheMainProfile(data) {
            const view = makeView(data.control ? {profileControl: grid} : {})
            const calls = kalvent.callsOf("initBrowser")
            compare(calls.length, 1)
            compare(calls[0].args[0], view.webEngineView)
            compare(calls[0].args[1], data.control ? grid : view)
            compare(calls[0].args[2], false)
        }

        function test_captureDate_data() {
            return [{tag: "UTC", value: "2024-01-02T03:04:05Z", shown: "2024-01-02 03:04:05 UTC"},
                    {tag: "blanks", value: "  2024-01-02T03:04:05Z ", shown: "2024-01-02 03:04:05 UTC"},
                    {tag: "fraction and zone", value: "2024-01-02T03:04:05.123+02:00", shown: "2024-01-02 03:04:05 UTC"},
                    {tag: "blank joined", value: "2024-01-02 03:04:05Z", shown: "2024-01-02 03:04:05Z"},
                    {tag: "short", value: " 2024-01-02 ", shown: "2024-01-02"},
                    {tag: "empty", value: "   ", shown: ""}]
        }

        function test_captureDate(data) {
            const view = makeView()
            view.prepareSnapshot("Wayback Machine", "https://example.org/p", data.value, "")
            compare(view.displayCaptureDate, data.shown)
            compare(findChild(view, "captureDate").visible, data.shown !== "")
        }

        function test_headerHeights_data() {
            return [{tag: "no rows", inset: 60, url: false, ua: false, metadata: 60},
                    {tag: "both rows", inset: 60, url: true, ua: true, metadata: 0},
                    {tag: "address row", inset: 69, url: true, ua: false, metadata: 39},
                    {tag: "no inset", inset: -5, url: false, ua: false, metadata: 0},
                    {tag: "above the view", inset: 900, url: false, ua: false, metadata: 700}]
        }

        function test_headerHeights(data) {
            kalvent.isURLShown = data.url
            kalvent.isUAShown = data.ua
            const view = makeView({contentTopInset: data.inset})
            compare(view.metadataAreaHeight, data.metadata)
            compare(findChild(view, "comparisonHeader").visible, data.inset > 0)
            compare(view.webEngineView.y, Math.min(700, Math.max(0, data.inset)))
        }

        // The title is the archived page's address until the requested replay
        // has loaded; the load and the address change are recorded, a blank
        // page is not, and a load while hidden only by its address change.
        function test_replayTitleAndRecords() {
            const view = makeView({archivePanelCollapsed: true, expandAccessibleName: "Expand Web Archive"})
            const replay = page("/p")
            view.prepareSnapshot("Wayback Machine", "https://example.org/p", "2024-01-02T03:04:05Z", replay)
            compare(findChild(view, "providerText").text, "Wayback Machine")
            compare(view.displayPageTitle, "https://example.org/p")
            kalvent.reset()
            view.url = replay
            tryCompare(view, "displayPageTitle", "plain p", 15000)
            compare(kalvent.callsOf("navigationChanged").length, 1)
            compare(kalvent.callsOf("navigationChanged")[0].args[0], replay)
            compare(kalvent.callsOf("navigationChanged")[0].args[3], false)
            tryCompare(kalvent.callsOf("loadSucceeded"), "length", 1)
            compare(kalvent.callsOf("loadSucceeded")[0].args[0], replay)

            // Another page than the requested replay: the address again.
            view.url = page("/child")
            tryCompare(view.webEngineView, "loading", false, 15000)
            compare(view.displayPageTitle, "https://example.org/p")

            kalvent.reset()
            view.shown = false
            view.url = page("/tab?n=2")
            tryCompare(view.webEngineView, "loading", false, 15000)
            tryCompare(view.webEngineView, "title", "tab 2")
            compare(kalvent.callsOf("navigationChanged").length, 1)
            compare(kalvent.callsOf("loadSucceeded").length, 0)

            kalvent.reset()
            view.url = "about:blank"
            tryCompare(view.webEngineView, "loading", false, 15000)
            compare(kalvent.callsOf("navigationChanged").length, 0)
            compare(kalvent.callsOf("loadSucceeded").length, 0)
            view.clearSnapshotMetadata()
            compare(view.requestedReplayUrl, "")
            verify(!findChild(view, "providerText").parent.visible)
        }

        function test_expandButton() {
            const view = makeView()
            const button = findChild(view, "expandArchiveButton")
            verify(!button.visible)
            view.archivePanelCollapsed = true
            verify(button.visible)
            expandSpy.target = view
            expandSpy.clear()
            mouseClick(button)
            compare(expandSpy.count, 1)
        }
    }
}
