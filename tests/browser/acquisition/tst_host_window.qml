import QtQuick
import QtQuick.Window
import QtTest
import "qrc:/" as BrowserUi

// The host window: its connection strip before the session (routed start-ups
// only), the closing rules before and after the view attaches, the one start
// of the session, the full-screen lock and the paper's A4 proportions.
Item {
    id: root
    width: 400
    height: 300

    Component {
        id: windowComponent
        BrowserUi.WebAcquisitionWindow {}
    }

    // The acquisition view as the window sees it.
    Component {
        id: contentComponent
        Item {
            property var calls: []
            function startAcquisition() {
                calls = calls.concat(["startAcquisition"])
            }
            function openVideoProgress() {
                calls = calls.concat(["openVideoProgress"])
            }
        }
    }

    SignalSpy {
        id: retrySpy
        signalName: "retryRequested"
    }

    TestCase {
        name: "HostWindow"
        when: windowShown

        function init() {
            kalvent.reset()
            kalvent.isScreenshot = false
        }

        function makeWindow(properties) {
            const window = createTemporaryObject(windowComponent, root, properties)
            verify(window)
            retrySpy.target = window
            retrySpy.clear()
            return window
        }

        function panel(window) {
            return findChild(window.contentItem, "connectionPanel") || findChild(window, "connectionPanel")
        }

        function item(window, name) {
            return findChild(window.contentItem, name) || findChild(window.Overlay.overlay, name)
        }

        function screen() {
            return Qt.application.screens[0]
        }

        function test_routedStartShowsTheConnectionStrip() {
            const window = makeWindow({route: "HTTP", screenIndex: 5})
            tryCompare(window, "visible", true)
            tryCompare(window, "visibility", Window.FullScreen)
            compare(window.acquisitionScreen, screen(), "an index without a screen falls back to the first")
            compare(window.width, screen().width)
            compare(window.height, screen().height)
            const strip = panel(window)
            verify(strip.opened)
            compare(strip.title, "Connecting via HTTP...")
            compare(strip.stopText, "Close")
            verify(strip.stopEnabled)
            compare(strip.retryText, "")
            compare(strip.loaderSource.toString(), "qrc:/loader.gif")
            verify(findChild(window.contentItem, "connectionPaper").visible)
            compare(strip.progressHost, findChild(window.contentItem, "connectionFooter"))
        }

        function test_failedCheckOffersRetryWhileItMayCancel() {
            const window = makeWindow({route: "Tor"})
            tryCompare(window, "visible", true)
            const strip = panel(window)
            window.errorMessage = "Could not load startup configuration: HTTP error 500."
            compare(strip.title, "Unable to start acquisition")
            compare(strip.detailText, window.errorMessage)
            compare(strip.loaderSource.toString(), "")
            compare(strip.retryText, "Retry")
            const retry = item(window, "acquisitionProgressRetryButton")
            verify(retry.visible)
            retry.clicked()
            compare(retrySpy.count, 1)
            window.errorMessage = ""
            compare(strip.title, "Connecting via Tor...")

            // The check passed: no Retry, Close disabled, close requests refused.
            window.canCancel = false
            window.errorMessage = "Handshake failed"
            compare(strip.retryText, "")
            verify(!item(window, "acquisitionProgressStopButton").enabled)
            window.close()
            wait(50)
            verify(window.visible)
            // Before that, Close closes the window, which cancels the start-up.
            window.canCancel = true
            item(window, "acquisitionProgressStopButton").clicked()
            tryCompare(window, "visible", false)
        }

        function test_directStartShowsNothingAndNeverRefuses() {
            const window = makeWindow({route: ""})
            wait(50)
            verify(!window.visible)
            verify(!findChild(window.contentItem, "connectionPaper").visible)
            verify(!panel(window).opened)
            window.canCancel = false
            window.show()
            window.close()
            tryCompare(window, "visible", false)
        }

        function test_attachedSessionStartsOnceAndEndsOnClose_data() {
            return [{tag: "without video", video: false, call: "startAcquisition"},
                    {tag: "with video", video: true, call: "openVideoProgress"}]
        }

        function test_attachedSessionStartsOnceAndEndsOnClose(data) {
            const window = makeWindow({route: "SOCKS5"})
            tryCompare(window, "visible", true)
            window.canCancel = false
            const content = createTemporaryObject(contentComponent, root)
            window.attachSession(content, kalvent, data.video)
            compare(window.sessionContent, content)
            verify(!panel(window).opened)
            verify(!findChild(window.contentItem, "connectionPaper").visible)
            window.startWhenVisible()
            window.hide()
            window.showNormal()
            tryCompare(window, "visibility", Window.FullScreen)
            compare(content.calls, [data.call])
            compare(kalvent.callsOf("setWindow").length, 1)
            compare(kalvent.callsOf("setWindow")[0].args[0], window)
            verify(kalvent.callsOf("hideWindowFromTaskbar").length >= 1)
            const recording = kalvent.callsOf("startRecording")
            compare(recording.length, 1)
            compare(recording[0].args, [window, screen().virtualX, screen().virtualY])
            const names = kalvent.names()
            verify(names.indexOf("setWindow") < names.indexOf("startRecording"))

            // Once attached, a close request ends the session in order, as
            // the window's close.
            window.close()
            wait(50)
            verify(window.visible)
            compare(kalvent.callsOf("endSessionByWindowClose").length, 1)
            compare(kalvent.callsOf("endSession").length, 0)
        }

        function test_attachedBeforeVisibleStartsWhenShown() {
            const window = makeWindow({route: ""})
            const content = createTemporaryObject(contentComponent, root)
            window.sessionContent = content
            window.kalvent = kalvent
            window.startWhenVisible()
            compare(content.calls, [])
            window.present()
            tryCompare(window, "visible", true)
            tryVerify(function () {
                return content.calls.length === 1
            })
            compare(content.calls, ["startAcquisition"])
        }

        function test_lockUndoesMovesAndResizes() {
            const window = makeWindow({route: "HTTP"})
            tryCompare(window, "visibility", Window.FullScreen)
            window.showNormal()
            tryCompare(window, "visibility", Window.FullScreen)
            window.width = 500
            window.x = 40
            tryCompare(window, "width", screen().width)
            tryCompare(window, "x", screen().virtualX)
        }

        function test_minimumSizeFollowsTheScreen() {
            const window = makeWindow({route: ""})
            compare(window.minimumWidth, Math.min(1000, screen().width))
            compare(window.minimumHeight, Math.min(700, screen().height))
        }

        function test_paperKeepsA4_data() {
            return [{tag: "limited by the height", width: 1600, height: 900, paperWidth: 895 * 297 / 210, paperHeight: 895},
                    {tag: "limited by the width", width: 1000, height: 900, paperWidth: 1000, paperHeight: 1000 * 210 / 297}]
        }

        function test_paperKeepsA4(data) {
            const window = makeWindow({route: ""})
            window.minimumWidth = 0
            window.minimumHeight = 0
            window.width = data.width
            window.height = data.height
            const paper = findChild(window.contentItem, "connectionPaper")
            fuzzyCompare(paper.width, data.paperWidth, 0.01)
            fuzzyCompare(paper.height, data.paperHeight, 0.01)
        }

        // A capture pictures the pages alone: the window keeps its look.
        function test_captureKeepsTheLook() {
            const window = makeWindow({route: ""})
            window.kalvent = kalvent
            kalvent.isScreenshot = true
            compare(window.color, "#06111f")
            verify(window.background.visible)
            kalvent.isScreenshot = false
            compare(window.color, "#06111f")
            verify(window.background.visible)
        }
    }
}
