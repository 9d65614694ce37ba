import QtQuick
import QtTest
import "qrc:/"

// The investigation dialog with the real facade: previews, presets, OPEN
// handing the link to the host, and DNS look-ups against the private name
// service of the test (records shown; a name whose queries are dropped times
// out and the request is cancelled at the facade).
Item {
    id: root
    width: 1000
    height: 900

    Component {
        id: dialogComponent
        VelmoSecurityInvestigationDialog {
            securityTools: facade
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    SignalSpy {
        id: deliveriesSpy
        target: facade
        signalName: "securityDnsLookupFinished"
    }

    TestCase {
        name: "SecurityInvestigationDialog"
        when: windowShown

        property var dialog: null

        function init() {
            facade.reset()
            root.width = 1000
            root.height = 900
            dialog = createTemporaryObject(dialogComponent, root)
        }

        function child(name) {
            const found = findChild(dialog.contentItem, name)
            verify(found, "no " + name)
            return found
        }

        function requireDns() {
            if (testHelper.dnsAvailable)
                return
            if (testHelper.dnsRequired)
                fail("no private name service: " + testHelper.dnsUnavailableReason)
            skip("no private name service: " + testHelper.dnsUnavailableReason)
        }

        function test_presets_data() {
            return [
                {tag: "7", option: 7, operation: 7},
                {tag: "text 7", option: "7", operation: 7},
                {tag: "7.9", option: 7.9, operation: 7},
                {tag: "11", option: 11, operation: 0},
                {tag: "-1", option: -1, operation: 0},
                {tag: "no number", option: "Shodan", operation: 0}
            ]
        }

        function test_presets(data) {
            root.height = 400 // the option list scrolls
            compare(dialog.openPreset("8.8.8.8", data.option), true)
            compare(dialog.selectedOption, data.operation)
            const option = child("option" + data.operation)
            verify(option.checked)
            tryVerify(() => option.activeFocus)
            const flickable = child("optionFlickable")
            const top = option.mapToItem(flickable.contentItem, 0, 0).y
            verify(top >= flickable.contentY && top + option.height <= flickable.contentY + flickable.height,
                   "option not scrolled into view")
        }

        function test_previewTexts() {
            dialog.openInvestigation("   ")
            compare(dialog.resultText, "Enter text to investigate.")
            compare(dialog.statusText, "Input cannot be empty.")
            verify(!child("actionButton").enabled)

            dialog.openPreset("https://bad.example/a", 10)
            compare(dialog.statusText,
                    "Opening sends this URL to Browserling, whose remote browser may request the target.")
            dialog.openPreset("8.8.8.8", 7)
            compare(dialog.statusText, "Opening sends this value to Shodan.")
            compare(child("actionButton").text, "OPEN")
            mouseClick(child("option2"))
            compare(child("actionButton").text, "RUN")
            compare(dialog.resultText, "Enter a hostname; use Reverse DNS for an IP address.")
            verify(!child("actionButton").enabled)
            mouseClick(child("option3"))
            compare(dialog.resultText, "Ready to perform a reverse DNS lookup for 8.8.8.8.")
            compare(dialog.statusText, "DNS queries send this value to the configured resolver.")
            verify(child("actionButton").enabled)
        }

        // OPEN closes the dialog first, then hands the shown link to the host.
        function test_openHandsTheLinkToTheHost() {
            const requests = createTemporaryObject(spyComponent, root, {target: dialog, signalName: "openRequested"})
            let openWhenEmitted = true
            dialog.openRequested.connect(() => openWhenEmitted = dialog.visible)
            dialog.openInvestigation("8.8.8.8")
            const shown = dialog.resultText
            compare(shown, facade.securityInvestigationPreview("8.8.8.8", 0).result)
            waitForRendering(dialog.contentItem)
            mouseClick(child("actionButton"))
            compare(requests.count, 1)
            compare(requests.signalArguments[0][0], shown)
            verify(!openWhenEmitted)
            verify(!dialog.visible)

            // Return does the same; an invalid text does nothing.
            dialog.openPreset("8.8.8.8", 4)
            tryVerify(() => child("option4").activeFocus)
            keyClick(Qt.Key_Return)
            compare(requests.count, 2)
            compare(requests.signalArguments[1][0], "https://www.abuseipdb.com/check/8.8.8.8")
            dialog.openPreset("8.8.8.8", 10)
            dialog.activatePrimaryAction()
            compare(requests.count, 2)
            verify(dialog.visible)
        }

        function test_runShowsTheRecords() {
            requireDns()
            dialog.openPreset(testHelper.dnsHost, 2)
            waitForRendering(dialog.contentItem)
            mouseClick(child("actionButton"))
            verify(dialog.busy)
            compare(dialog.statusText, "DNS lookup in progress...")
            verify(!child("actionButton").enabled)
            tryVerify(() => !dialog.busy, 20000)
            verify(!dialog.resultError, dialog.resultText)
            verify(dialog.resultText.startsWith("Hostname: " + testHelper.dnsHost), dialog.resultText)
            verify(dialog.resultText.indexOf("A records:\n") >= 0)
            verify(dialog.resultText.indexOf(testHelper.dnsHostAddress) >= 0)
            verify(dialog.resultText.indexOf("10 a.records.test") >= 0)
            compare(dialog.statusText, "DNS lookup completed. Queries are sent to the configured resolver.")
            verify(child("actionButton").enabled)

            mouseClick(child("option3"))
            dialog.sourceText = testHelper.dnsHostAddress
            dialog.runLookup()
            tryVerify(() => !dialog.busy, 20000)
            compare(dialog.resultText, "IP address: " + testHelper.dnsHostAddress + "\n\nHost name: " + testHelper.dnsHost)
        }

        function test_droppedQueriesTimeOut() {
            requireDns()
            compare(dialog.lookupTimeoutMs, 10000)
            dialog.lookupTimeoutMs = 500 // the resolver gives up after 2 s
            dialog.openPreset(testHelper.dnsSilentHost, 2)
            dialog.runLookup()
            verify(dialog.busy)
            const requestId = dialog.activeRequestId
            verify(requestId >= 1000000000)
            tryVerify(() => !dialog.busy, 5000)
            compare(dialog.resultText, "DNS lookup timed out.")
            compare(dialog.statusText, "DNS lookup timed out. You can run it again.")
            verify(dialog.resultError && dialog.statusError)
            verify(facade.cancelledRequests.indexOf(requestId) >= 0, "the facade was not asked to cancel")
            tryVerify(() => facade.pendingDnsLookupCount() === 0, 1000, "the record look-ups were not dropped")
            verify(child("actionButton").enabled)

            // Editing the text while a look-up runs cancels it at the facade.
            dialog.lookupTimeoutMs = 10000
            dialog.runLookup()
            const second = dialog.activeRequestId
            dialog.sourceText = testHelper.dnsHost
            verify(!dialog.busy)
            verify(facade.cancelledRequests.indexOf(second) >= 0)
            compare(dialog.resultText, "Ready to resolve " + testHelper.dnsHost + ".")
        }

        function test_lookupThatCannotStart() {
            const deliveries = deliveriesSpy
            deliveries.clear()
            dialog.openPreset("host.example", 2)
            // The facade refuses under a limit set after the preview.
            facade.configureStartupLimits({"security.limit.dnsHostnameCharacters": 3})
            dialog.runLookup()
            compare(dialog.resultText, "Unable to start DNS lookup.")
            compare(dialog.activeRequestId, -1)
            verify(!dialog.busy)
            // Its later refusal, under a negative number, changes nothing.
            tryVerify(() => deliveries.count === 1)
            verify(deliveries.signalArguments[0][0] < 0)
            compare(dialog.resultText, "Unable to start DNS lookup.")
        }

        function test_geometryAndColours() {
            dialog.openInvestigation("8.8.8.8")
            compare(dialog.width, 620)
            compare(dialog.height, 712)
            compare(dialog.x, 190)
            compare(dialog.y, 94)
            root.width = 500
            root.height = 400
            compare(dialog.width, 468)
            compare(dialog.height, 368)
            compare(dialog.x, 16)
            compare(dialog.y, 16)
            root.width = 1000
            root.height = 900
            const scene = root.Window.window.contentItem
            waitForRendering(scene)
            const image = grabImage(scene)
            if (testHelper.screenshotPath("investigation-dialog") !== "")
                image.save(testHelper.screenshotPath("investigation-dialog"))
            const button = child("actionButton")
            const inside = button.mapToItem(scene, 8, button.height - 6)
            verify(Qt.colorEqual(image.pixel(inside.x, inside.y), "#F9C712"), "OPEN " + image.pixel(inside.x, inside.y))
            const checked = child("option0")
            const ring = checked.mapToItem(scene, checked.leftPadding + 9, checked.height / 2)
            verify(Qt.colorEqual(image.pixel(ring.x, ring.y), "#F9C712"), "checked dot " + image.pixel(ring.x, ring.y))
        }
    }
}
