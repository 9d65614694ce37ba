import QtQuick
import QtTest

// The screen acquisition panel over a stand-in of the controller: its place,
// the start and the one end however many triggers come, the elapsed time, the
// status line, the screenshot flows with their selector, and the recording
// outline's geometry.
TestCase {
    id: test
    name: "ScreenPanel"
    when: windowShown

    QtObject {
        id: kalvent

        property int screen: 0
        property string loader: ""
        property bool isBusy: false
        property string busyText: ""
        property bool isScreenshot: false
        property var calls: []
        property bool available: true
        property rect recordingRegion: Qt.rect(0, 0, 0, 0)
        property rect screenshotRegion: Qt.rect(0, 0, 0, 0)
        property size pixelSize: Qt.size(-1, -1)
        property int regionScreen: -1

        signal screenSnapshotCapturing(bool active)
        signal screenSnapshotReady(url url)
        signal screenSnapshotFailed

        function record(text) {
            calls = calls.concat([text])
        }
        function setWindow(window) {
            record("setWindow")
        }
        function startRecording(window, x, y) {
            record("startRecording " + x + " " + y)
        }
        function screenRecordingRegion() {
            return recordingRegion
        }
        function screenScreenshotRegion() {
            return screenshotRegion
        }
        function screenRecordingRegionPixelSize() {
            return pixelSize
        }
        function screenRecordingRegionScreen() {
            return regionScreen
        }
        function screenCaptureTitle() {
            return "Target title"
        }
        function screenCaptureAvailable() {
            return available
        }
        function screenshotScreen(region, rect) {
            record("screenshotScreen " + region + (rect === undefined ? "" : " " + rect.x + "," + rect.y + ","
                                                                         + rect.width + "," + rect.height))
        }
        function finishScreenScreenshot(rect) {
            record("finishScreenScreenshot " + rect.x + "," + rect.y + "," + rect.width + "," + rect.height)
        }
        function endScreenAcquisition(reason) {
            record("endScreenAcquisition " + reason)
        }
    }

    QtObject {
        id: session
        property string acquisitionId: "A-20261217-100000000UTC"
    }

    property var panel: null

    function init() {
        kalvent.calls = []
        kalvent.screen = 0
        kalvent.isBusy = false
        kalvent.busyText = ""
        kalvent.available = true
        kalvent.recordingRegion = Qt.rect(0, 0, 0, 0)
        kalvent.screenshotRegion = Qt.rect(0, 0, 0, 0)
        kalvent.pixelSize = Qt.size(-1, -1)
        kalvent.regionScreen = -1
    }

    function cleanup() {
        if (panel !== null && panel.selector !== null)
            panel.selector.destroy()
        if (panel !== null)
            panel.destroy()
        panel = null
    }

    function openPanel() {
        const component = Qt.createComponent("qrc:/ContainerScreen.qml")
        compare(component.status, Component.Ready, component.errorString())
        panel = component.createObject(null)
        verify(panel !== null)
        tryVerify(function () { return panel.visible })
        return panel
    }

    function child(parent, name) {
        const items = parent.contentItem ? [parent.contentItem] : [parent]
        while (items.length > 0) {
            const item = items.shift()
            if (item.objectName === name)
                return item
            for (let i = 0; i < item.children.length; ++i)
                items.push(item.children[i])
        }
        return null
    }

    function statusText() {
        return child(panel, "screenAcquisitionStatus").text
    }

    function test_startsAndSitsAtTheTopCentre_data() {
        return [{ tag: "the acquisition screen", screen: 0 }, { tag: "no such screen", screen: 7 }]
    }
    function test_startsAndSitsAtTheTopCentre(data) {
        kalvent.screen = data.screen
        openPanel()
        const screen = Qt.application.screens[0]
        compare(panel.title, "QUORVEX")
        compare(panel.width, 420)
        compare(panel.height, 80)
        compare(panel.x, screen.virtualX + Math.round((screen.width - 420) / 2))
        compare(panel.y, screen.virtualY + 24)
        verify(panel.flags & Qt.WindowStaysOnTopHint)
        verify(panel.flags & Qt.Tool)
        compare(kalvent.calls, ["setWindow", "startRecording 0 0"])
        compare(statusText(), "Starting recording")
        verify(child(panel, "screenAcquisitionBusyIndicator").visible)
        verify(!child(panel, "screenScreenshotButton").enabled)
        verify(!child(panel, "screenRegionScreenshotButton").enabled)
        verify(child(panel, "screenStopButton").enabled)
        compare(panel.elapsed, "00:00:00")
    }

    // One end, whatever comes after it; the window stays open.
    function test_endsOnce_data() {
        return [
            { tag: "close request", trigger: "close", reason: 0 },
            { tag: "stop button", trigger: "stop", reason: 0 },
            { tag: "recording failed before it was reported", trigger: "error", reason: 1 }
        ]
    }
    function test_endsOnce(data) {
        openPanel()
        if (data.trigger === "close")
            panel.close()
        else if (data.trigger === "stop")
            mouseClick(child(panel, "screenStopButton"))
        else
            panel.closeVideoProgressWithError()
        verify(panel.visible)
        compare(kalvent.calls[kalvent.calls.length - 1], "endScreenAcquisition " + data.reason)
        panel.close()
        panel.stop(1)
        panel.closeVideoProgressWithError()
        panel.closeVideoProgress()
        compare(kalvent.calls.filter(function (call) { return call.startsWith("endScreenAcquisition") }).length, 1)
        verify(!panel.ready)
        compare(statusText(), "Finishing acquisition")
        verify(!child(panel, "screenStopButton").enabled)
        verify(!child(panel, "screenScreenshotButton").enabled)
    }

    function test_elapsedTime_data() {
        return [
            { tag: "an hour, two minutes and five seconds", seconds: 3725, text: "01:02:05" },
            { tag: "a hundred hours", seconds: 360000, text: "100:00:00" }
        ]
    }
    function test_elapsedTime(data) {
        openPanel()
        panel.closeVideoProgress()
        verify(panel.ready)
        compare(statusText(), "Target title")
        // Set right after a tick, read at the next one; a loaded machine may
        // deliver that tick late, which adds the late seconds to the time shown.
        tryVerify(function () { return panel.elapsed !== "00:00:00" }, 3000)
        const before = panel.elapsed
        const set = Date.now()
        panel.startedAt = set - data.seconds * 1000
        tryVerify(function () { return panel.elapsed !== before }, 3000)
        const parts = panel.elapsed.split(":").map(Number)
        const shown = parts[0] * 3600 + parts[1] * 60 + parts[2]
        const late = Math.ceil((Date.now() - set) / 1000)
        verify(shown >= data.seconds && shown <= data.seconds + late, panel.elapsed)
        if (shown === data.seconds)
            compare(panel.elapsed, data.text)
        else
            compare(panel.elapsed.length, data.text.length)
    }

    function test_targetGoneEndsAutomatically() {
        openPanel()
        panel.closeVideoProgress()
        kalvent.available = false
        tryVerify(function () { return panel.ending }, 3000)
        compare(kalvent.calls[kalvent.calls.length - 1], "endScreenAcquisition 1")
    }

    function test_statusLine_data() {
        return [
            { tag: "busy text on one line", busy: true, busyText: "Taking\nScreenshot", text: "Taking Screenshot" },
            { tag: "runs of blanks", busy: true, busyText: "  Closing \t\n Session  ", text: "Closing Session" },
            { tag: "busy without a text", busy: true, busyText: "", text: "Target title" },
            { tag: "not busy", busy: false, busyText: "Taking\nScreenshot", text: "Target title" }
        ]
    }
    function test_statusLine(data) {
        openPanel()
        panel.closeVideoProgress()
        kalvent.busyText = data.busyText
        kalvent.isBusy = data.busy
        compare(statusText(), data.text)
        compare(Qt.colorEqual(child(panel, "screenAcquisitionStatus").color, data.busy ? "#F9C712" : "#EAF2FF"), true)
        compare(child(panel, "screenScreenshotButton").enabled, !data.busy)
    }

    // Mirrored right to left, the panel reads from its right: the id and the
    // status (left-to-right values, which keep left unless their alignment is
    // set) at the right, the elapsed time and the buttons at the left.
    function test_mirroredFromTheRight_data() {
        return [{ tag: "left to right", mirrored: false }, { tag: "right to left", mirrored: true }]
    }
    function test_mirroredFromTheRight(data) {
        openPanel()
        panel.LayoutMirroring.enabled = data.mirrored
        panel.closeVideoProgress()
        const id = child(panel, "screenAcquisitionId")
        const status = child(panel, "screenAcquisitionStatus")
        const start = data.mirrored ? Text.AlignRight : Text.AlignLeft
        compare(id.effectiveHorizontalAlignment, start)
        compare(status.effectiveHorizontalAlignment, start)
        const centre = item => item.mapToItem(null, item.width / 2, 0).x
        const stop = child(panel, "screenStopButton")
        const elapsed = child(panel, "screenAcquisitionElapsed")
        // Once the row has been laid out again.
        tryVerify(() => (centre(stop) < centre(status)) === data.mirrored, 3000,
                  "stop at " + centre(stop) + ", status at " + centre(status))
        compare(centre(elapsed) < centre(id), data.mirrored)
    }

    // A failure names the last attempt only: the next attempt starts afresh.
    function test_failedScreenshotNamesTheLastAttempt() {
        openPanel()
        panel.closeVideoProgress()
        mouseClick(child(panel, "screenScreenshotButton"))
        compare(kalvent.calls[kalvent.calls.length - 1], "screenshotScreen false")
        kalvent.screenSnapshotFailed()
        compare(statusText(), "Screenshot failed")
        mouseClick(child(panel, "screenScreenshotButton"))
        compare(statusText(), "Target title")
    }

    function test_hiddenWhileASnapshotIsTaken() {
        kalvent.recordingRegion = Qt.rect(100, 50, 200, 100)
        kalvent.regionScreen = 0
        openPanel()
        panel.closeVideoProgress()
        let frame = null
        for (let i = 0; i < panel.data.length; ++i) {
            if (panel.data[i].objectName === "screenRecordingFrame")
                frame = panel.data[i]
        }
        verify(frame !== null)
        verify(frame.visible)
        kalvent.screenSnapshotCapturing(true)
        verify(!panel.visible)
        verify(!frame.visible)
        kalvent.screenSnapshotCapturing(false)
        verify(panel.visible)
        tryVerify(function () { return frame.visible }, 2000)
    }

    // A window target: the snapshot first, then the selector on it; taking,
    // cancelling, deleting and the end while it is open.
    function test_regionOnASnapshot_data() {
        return [
            { tag: "taken", action: "take", calls: ["finishScreenScreenshot 2,3,40,50"], last: "2,3,40,50" },
            { tag: "cancelled", action: "cancel", calls: ["finishScreenScreenshot 0,0,0,0"], last: "2,3,40,50" },
            { tag: "deleted", action: "delete", calls: ["finishScreenScreenshot 0,0,0,0"], last: "0,0,0,0" },
            { tag: "stopped", action: "stop",
              calls: ["finishScreenScreenshot 0,0,0,0", "endScreenAcquisition 0"], last: "2,3,40,50" }
        ]
    }
    function test_regionOnASnapshot(data) {
        openPanel()
        panel.closeVideoProgress()
        panel.lastRegion = Qt.rect(2, 3, 40, 50)
        mouseClick(child(panel, "screenRegionScreenshotButton"))
        compare(kalvent.calls[kalvent.calls.length - 1], "screenshotScreen true")
        verify(panel.selector === null)
        kalvent.screenSnapshotReady("file:///nonexistent/snapshot.png")
        const selector = panel.selector
        verify(selector !== null)
        compare(selector.liveSelection, false)
        compare(selector.confirmSelection, true)
        compare(selector.initialRegion, Qt.rect(2, 3, 40, 50))
        compare(selector.takeToolTip, "Take Evidence")
        verify(!child(panel, "screenScreenshotButton").enabled)
        const before = kalvent.calls.length
        if (data.action === "take")
            selector.selected(Qt.rect(2, 3, 40, 50))
        else if (data.action === "cancel")
            selector.cancelled()
        else if (data.action === "delete")
            child(selector, "deleteAreaButton").clicked()
        else
            panel.stop()
        compare(kalvent.calls.slice(before), data.calls)
        verify(panel.selector === null)
        const r = panel.lastRegion
        compare(r.x + "," + r.y + "," + r.width + "," + r.height, data.last)
    }

    // A region target: the selection is live, bounded by the capture area.
    function test_liveRegion() {
        kalvent.recordingRegion = Qt.rect(100, 50, 200, 100)
        kalvent.screenshotRegion = Qt.rect(100, 50, 200, 100)
        kalvent.pixelSize = Qt.size(200, 100)
        kalvent.regionScreen = 0
        openPanel()
        panel.closeVideoProgress()
        mouseClick(child(panel, "screenRegionScreenshotButton"))
        const selector = panel.selector
        verify(selector !== null)
        compare(selector.liveSelection, true)
        compare(selector.selectionBounds, Qt.rect(100, 50, 200, 100))
        compare(selector.selectionPixelSize, Qt.size(200, 100))
        const before = kalvent.calls.length
        selector.selected(Qt.rect(10, 20, 30, 40))
        compare(kalvent.calls.slice(before), ["screenshotScreen true 10,20,30,40"])
        verify(panel.selector === null)
        // Cancelling a live selection leaves nothing pending to drop.
        mouseClick(child(panel, "screenRegionScreenshotButton"))
        panel.selector.cancelled()
        compare(kalvent.calls.length, before + 1)
    }

    // The outline: one physical pixel clear of the region, outside it.
    function test_frameGeometry_data() {
        return [
            { tag: "whole pixels", region: Qt.rect(100, 50, 200, 100), outline: Qt.rect(97, 47, 206, 106) },
            { tag: "fractions", region: Qt.rect(10.25, 20.5, 100.5, 50), outline: Qt.rect(7, 17, 107, 57) },
            { tag: "whole screen", region: Qt.rect(0, 0, 800, 600), outline: Qt.rect(-3, -3, 806, 606) }
        ]
    }
    function test_frameGeometry(data) {
        const component = Qt.createComponent("qrc:/ScreenRecordingFrame.qml")
        compare(component.status, Component.Ready, component.errorString())
        const frame = component.createObject(null, { "screenIndex": 5, "recordingRegion": data.region })
        verify(frame !== null)
        compare(frame.screen.name, Qt.application.screens[0].name)
        compare(frame.width, Qt.application.screens[0].width)
        verify(frame.flags & Qt.WindowTransparentForInput)
        verify(frame.flags & Qt.WindowDoesNotAcceptFocus)
        const outline = child(frame, "recordingRegionOutline")
        compare(Qt.rect(outline.x, outline.y, outline.width, outline.height), data.outline)
        compare(outline.border.width, 2)
        verify(Qt.colorEqual(outline.border.color, "#F9C712"))
        frame.destroy()
    }
}
