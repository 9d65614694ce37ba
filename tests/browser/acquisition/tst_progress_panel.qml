import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/" as BrowserUi

// The progress panel over its host, its bars, texts and buttons, that nothing
// behind it takes the pointer while it is open, and the storage status's
// monitoring registrations, counted by a model that records each begin and
// end.
Item {
    id: root
    width: 900
    height: 400

    Rectangle {
        anchors.fill: parent
        color: "#1C365E"
    }

    MouseArea {
        id: below
        anchors.fill: parent
        hoverEnabled: true
        property int clicks: 0
        onClicked: clicks += 1
    }

    // Two buttons beside the panel's host: one enabled, one disabled that
    // says why.
    BrowserUi.CustomButton {
        id: enabledButton
        x: 700
        y: 40
        width: 100
        height: 35
        visualImageSource: "qrc:/svg/camera"
        toolTipText: "Capture"
    }
    BrowserUi.CustomButton {
        id: disabledButton
        x: 700
        y: 120
        width: 100
        height: 35
        enabled: false
        visualImageSource: "qrc:/svg/settings"
        toolTipText: "Options"
        disabledToolTipText: "Not now"
    }

    Item {
        id: host
        x: 100
        y: 200
        width: 500
        height: 115
    }

    Component {
        id: panelComponent
        BrowserUi.AcquisitionProgressPanel {
            progressHost: host
        }
    }

    Component {
        id: statusComponent
        BrowserUi.AcquisitionStorageStatus {}
    }

    // What the readout uses of the acquisition information model.
    Component {
        id: modelComponent
        QtObject {
            property var log: []
            property bool storageMetricsReady: false
            property string totalSize: "12.5 MiB"
            property string diskSpaceLeft: "3.2 GiB"
            function beginStorageMonitoring() {
                log = log.concat(["begin"])
            }
            function endStorageMonitoring() {
                log = log.concat(["end"])
            }
        }
    }

    Component {
        id: displayOnlyComponent
        QtObject {
            property bool storageMetricsReady: true
            property string totalSize: "1 B"
            property string diskSpaceLeft: "2 B"
        }
    }

    TestCase {
        name: "AcquisitionProgressPanel"
        when: windowShown

        function makePanel(properties) {
            const panel = createTemporaryObject(panelComponent, root, properties)
            verify(panel)
            return panel
        }

        function named(panel, name) {
            return findChild(panel.contentItem, name)
        }

        function test_coversItsHostExactly() {
            const panel = makePanel({title: "Capturing page evidence"})
            panel.open()
            tryCompare(panel, "opened", true)
            const origin = panel.background.mapToItem(root, 0, 0)
            compare(origin.x, host.x)
            compare(origin.y, host.y)
            compare(panel.width, host.width)
            compare(panel.height, host.height)
            host.width = 640
            host.height = 90
            compare(panel.width, 640)
            compare(panel.height, 90)
            host.width = 500
            host.height = 115
            verify(panel.clip)
        }

        // The bars fill from the leading edge, the right one right to left,
        // by their clamped value.
        function test_barsClampTheirValues_data() {
            const rows = []
            for (const mirrored of [false, true]) {
                const side = mirrored ? ", right to left" : ""
                rows.push({tag: "above 1" + side, value: 1.7, fill: 1, mirrored: mirrored},
                          {tag: "below 0" + side, value: -0.4, fill: 0, mirrored: mirrored},
                          {tag: "a third" + side, value: 0.3, fill: 0.3, mirrored: mirrored})
            }
            return rows
        }

        function test_barsClampTheirValues(data) {
            const panel = makePanel({progressVisible: true, progressValue: data.value})
            panel.open()
            tryCompare(panel, "opened", true)
            const bar = named(panel, "acquisitionProgressBar")
            verify(bar.visible)
            // As the window's mirroring reaches it in a right-to-left language.
            bar.LayoutMirroring.enabled = data.mirrored
            compare(bar.mirrored, data.mirrored)
            const fill = findChild(bar, "progressFill")
            fuzzyCompare(fill.width, bar.width * data.fill, 0.5)
            fuzzyCompare(fill.x, data.mirrored ? bar.width - fill.width : 0, 0.5)
        }

        function test_detailElidesWithoutRetryAndWrapsWithIt() {
            const longText = "The start-up configuration could not be read from the service; ".repeat(6)
            const panel = makePanel({title: "Unable to start acquisition", detailText: longText})
            panel.open()
            tryCompare(panel, "opened", true)
            const detail = named(panel, "acquisitionProgressDetail")
            compare(detail.lineCount, 1)
            verify(detail.truncated)
            panel.retryText = "Retry"
            tryVerify(function () {
                return detail.lineCount > 1
            })
            verify(detail.height <= panel.availableHeight)
            verify(named(panel, "acquisitionProgressRetryButton").visible)
        }

        function test_secondaryRow() {
            const panel = makePanel({secondaryText: "Waiting for content to load: 2 active spinners ".repeat(3)})
            panel.open()
            tryCompare(panel, "opened", true)
            const row = named(panel, "acquisitionProgressSecondaryRow")
            const text = named(panel, "acquisitionProgressSecondaryText")
            verify(row.visible)
            verify(!named(panel, "acquisitionSecondaryProgressBar").visible)
            compare(text.width, row.width)
            panel.secondaryProgressVisible = true
            tryVerify(function () {
                return text.width <= 180
            })
            verify(named(panel, "acquisitionSecondaryProgressBar").visible)
            panel.secondaryText = ""
            verify(row.visible)
            panel.secondaryProgressVisible = false
            verify(!row.visible)
        }

        function test_storageStatusWidth_data() {
            return [{tag: "500 px panel", width: 500, expected: 0.28 * 484},
                    {tag: "wide panel", width: 900, expected: 240}]
        }

        function test_storageStatusWidth(data) {
            const model = createTemporaryObject(modelComponent, root)
            host.width = data.width
            const panel = makePanel({acquisitionInformationModel: model})
            panel.open()
            tryCompare(panel, "opened", true)
            const status = named(panel, "acquisitionStorageStatus")
            verify(status.visible)
            verify(status.compact)
            tryVerify(function () {
                return Math.abs(status.width - data.expected) < 0.01
            }, 1000, "width " + status.width)
            host.width = 500
        }

        function test_textsArePlain() {
            const panel = makePanel({title: "<b>bold</b> &amp;", detailText: "<i>x</i>"})
            panel.open()
            tryCompare(panel, "opened", true)
            compare(named(panel, "acquisitionProgressTitle").textFormat, Text.PlainText)
            compare(named(panel, "acquisitionProgressTitle").text, "<b>bold</b> &amp;")
            compare(named(panel, "acquisitionProgressDetail").textFormat, Text.PlainText)
        }

        function test_modalWithoutEscape() {
            const panel = makePanel({title: "Connecting via Tor...", stopVisible: true, stopText: "Close"})
            const undimmed = grabImage(root).pixel(850, 50)
            panel.open()
            tryCompare(panel, "opened", true)
            compare(grabImage(root).pixel(850, 50), undimmed, "what lies behind is not dimmed")
            below.clicks = 0
            mouseMove(root, 840, 40)
            mouseMove(root, 850, 50)
            verify(!below.containsMouse, "no hover reaches what lies behind")
            mouseClick(root, 850, 50)
            compare(below.clicks, 0)
            keyClick(Qt.Key_Escape)
            verify(panel.opened)
            panel.close()
            tryCompare(panel, "visible", false)
            mouseClick(root, 850, 50)
            compare(below.clicks, 1)
        }

        function tipOf(button) {
            for (let i = 0; i < button.data.length; ++i) {
                if (button.data[i].objectName === "rrToolTip")
                    return button.data[i]
            }
            return null
        }

        // While the panel is open the pointer reaches nothing behind it: no
        // button highlights and no enabled one shows its tool tip; a disabled
        // one, disabled for the capture, still says why.
        function test_nothingBehindTakesThePointer() {
            const panel = makePanel({title: "Capturing page evidence"})
            mouseMove(enabledButton, 50, 17)
            verify(enabledButton.containsMouse)
            tryVerify(() => tipOf(enabledButton).opened, 3000, "the enabled button's tool tip")
            mouseMove(disabledButton, 50, 17)
            verify(tipOf(disabledButton).hoveredWhileDisabled)
            tryVerify(() => tipOf(disabledButton).opened, 3000, "the disabled button's reason")
            mouseMove(root, 850, 380)
            tryVerify(() => !tipOf(enabledButton).visible && !tipOf(disabledButton).visible)
            panel.open()
            tryCompare(panel, "opened", true)
            for (const button of [enabledButton, disabledButton]) {
                mouseMove(button, 40, 10)
                mouseMove(button, 50, 17)
                verify(!button.containsMouse, button.toolTipText + ": hovered behind the panel")
                verify(!button.activeVisualState, button.toolTipText + ": highlighted behind the panel")
            }
            verify(!tipOf(enabledButton).visible, "the enabled button's tool tip behind the panel")
            verify(tipOf(disabledButton).hoveredWhileDisabled, "the disabled button's reason behind the panel")
            tryVerify(() => tipOf(disabledButton).opened, 3000, "the disabled button's reason behind the panel")
            compare(tipOf(disabledButton).contentItem.text, "Not now")
            mouseMove(root, 850, 380)
            tryVerify(() => !tipOf(disabledButton).visible)
            panel.close()
            tryCompare(panel, "visible", false)
            mouseMove(disabledButton, 40, 10)
            verify(tipOf(disabledButton).hoveredWhileDisabled, "the pointer reaches it again")
        }

        // As in every dialog, what stops or leaves comes first and Retry after
        // it: right to left, Stop at the right of Retry.
        function test_buttonsAndLoader_data() {
            return [{tag: "left to right", mirrored: false}, {tag: "right to left", mirrored: true}]
        }

        function test_buttonsAndLoader(data) {
            const panel = makePanel({stopVisible: true, stopText: "STOP", stopEnabled: false, loaderSource: ""})
            panel.open()
            tryCompare(panel, "opened", true)
            verify(!named(panel, "acquisitionProgressBusyIndicator").visible)
            verify(!named(panel, "acquisitionProgressRetryButton").visible)
            const stop = named(panel, "acquisitionProgressStopButton")
            verify(stop.visible)
            verify(!stop.enabled)
            panel.loaderSource = "qrc:/loader.gif"
            verify(named(panel, "acquisitionProgressBusyIndicator").visible)
            // As the window's mirroring reaches the row in a right-to-left language.
            stop.parent.LayoutMirroring.enabled = data.mirrored
            panel.retryText = "Retry"
            const retry = named(panel, "acquisitionProgressRetryButton")
            tryVerify(function () {
                const retryX = retry.mapToItem(root, 0, 0).x
                const stopX = stop.mapToItem(root, 0, 0).x
                return retry.visible && (data.mirrored ? stopX > retryX : stopX < retryX)
            }, 5000, "Stop before Retry")
        }

        function test_reopeningBeginsAndEndsOnce() {
            const model = createTemporaryObject(modelComponent, root)
            const panel = panelComponent.createObject(root, {acquisitionInformationModel: model})
            compare(model.log, [])
            panel.open()
            tryCompare(panel, "opened", true)
            panel.close()
            tryCompare(panel, "visible", false)
            panel.open()
            tryCompare(panel, "opened", true)
            compare(model.log, ["begin", "end", "begin"])
            panel.destroy()
            tryCompare(model, "log", ["begin", "end", "begin", "end"])
        }

        function test_replacedModelEndsBeforeTheNewBegins() {
            const first = createTemporaryObject(modelComponent, root)
            const second = createTemporaryObject(modelComponent, root)
            const status = createTemporaryObject(statusComponent, root, {acquisitionInformationModel: first, active: true})
            compare(first.log, ["begin"])
            status.acquisitionInformationModel = second
            compare(first.log, ["begin", "end"])
            compare(second.log, ["begin"])
            status.acquisitionInformationModel = second
            compare(second.log, ["begin"])
            status.active = false
            compare(second.log, ["begin", "end"])
            status.active = false
            compare(second.log, ["begin", "end"])
        }

        function test_valuesShowOnlyWhenReady() {
            const model = createTemporaryObject(modelComponent, root)
            const status = createTemporaryObject(statusComponent, root, {acquisitionInformationModel: model, active: true})
            const total = findChild(status, "storageTotalCell").children[1]
            const left = findChild(status, "storageLeftCell").children[1]
            compare(total.text, "\u2014")
            compare(left.text, "\u2014")
            model.storageMetricsReady = true
            compare(total.text, "12.5 MiB")
            compare(left.text, "3.2 GiB")
            compare(findChild(status, "storageTotalCell").children[0].text, "Total disk usage")
            status.acquisitionInformationModel = null
            verify(!status.visible)
        }

        function test_modelWithoutMonitoringIsShown() {
            const model = createTemporaryObject(displayOnlyComponent, root)
            const status = createTemporaryObject(statusComponent, root, {acquisitionInformationModel: model, active: true})
            verify(status.visible)
            compare(status.monitoredModel, null)
            compare(findChild(status, "storageLeftCell").children[1].text, "2 B")
        }
    }
}
