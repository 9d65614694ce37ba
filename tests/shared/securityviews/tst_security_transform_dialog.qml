import QtQuick
import QtTest
import "qrc:/"

// The transform dialog with the real facade: presets, the result and its copy,
// the indicators CSV export through the save dialog (read back with Python's
// csv module), the clipboard policy, geometry and colours.
Item {
    id: root
    width: 900
    height: 700

    readonly property string jwt: "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9."
                                  + "eyJzdWIiOiIxMjM0NTY3ODkwIiwibmFtZSI6IkpvaG4gRG9lIiwiaWF0IjoxNTE2MjM5MDIyfQ."
                                  + "SflKxwRJSMeKKF2QT4fwpMeJf36POk6yJV_adQssw5c"
    readonly property string report: "Seen at hxxps://evil[.]example/login from 203.0.113.9, "
                                     + "mail from bad@phish.example, dropper 44d88612fea8a8f36de82e1278abb02f"

    Component {
        id: dialogComponent
        VelmoSecurityTransformDialog {
            securityTools: facade
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "SecurityTransformDialog"
        when: windowShown

        property var dialog: null

        function init() {
            facade.reset()
            facade.useDownloadFolder(testHelper.folder())
            root.width = 900
            root.height = 700
            dialog = createTemporaryObject(dialogComponent, root)
        }

        // Laid out and drawn, as before a person can click. An opening hands focus
        // to an option a turn later; a press before that would lose its release.
        // Another mode's options are new items, which the layouts place at their
        // next polish: a frame already on its way when they came does not place
        // them, and a click at a place read before would hit another option.
        function drawn() {
            tryVerify(() => dialog.pendingFocus.length === 0)
            tryVerify(() => laidOut(dialog.contentItem), 5000, "the dialog's layouts did not settle")
            waitForRendering(dialog.contentItem)
        }

        function laidOut(item) {
            if (isPolishScheduled(item))
                return false
            for (let i = 0; i < item.children.length; ++i) {
                if (!laidOut(item.children[i]))
                    return false
            }
            return true
        }

        function spy(signalName) {
            return createTemporaryObject(spyComponent, root, {target: dialog, signalName: signalName})
        }

        function child(name) {
            const found = findChild(dialog.contentItem, name)
            verify(found, "no " + name)
            return found
        }

        function clipboard() {
            testHelper.readClipboard()
            tryVerify(() => testHelper.clipboardRead, 10000, "xclip did not read the clipboard")
            return testHelper.clipboardText
        }

        function test_openPreset_data() {
            return [
                {tag: "2.9", option: 2.9, expected: 2},
                {tag: "2", option: 2, expected: 2},
                {tag: "text 1", option: "1", expected: 1},
                {tag: "-1", option: -1, expected: 0},
                {tag: "3 of three", option: 3, expected: 0},
                {tag: "NaN", option: NaN, expected: 0},
                {tag: "no number", option: "JWT", expected: 0}
            ]
        }

        function test_openPreset(data) {
            verify(dialog.openPreset("analyze", root.jwt, data.option))
            verify(dialog.opened)
            compare(dialog.transformMode, "analyze")
            compare(dialog.dialogTitle, "Analyze Advanced")
            compare(dialog.selectedOption, data.expected)
            const option = child("option" + data.expected)
            verify(option.checked)
            tryVerify(() => option.activeFocus)
            const expected = facade.securityAnalyzeTransform(root.jwt, data.expected)
            compare(dialog.resultValid, expected.valid)
            compare(dialog.resultText, expected.valid ? expected.result : expected.error)
            if (data.expected === 2)
                compare(option.text, "Decode JWT")
        }

        function test_openPresetRefusesOtherModes() {
            dialog.openHash("abc")
            for (const mode of ["currentTime", "bogus", null, undefined]) {
                compare(dialog.openPreset(mode, "x", 1), false)
                compare(dialog.transformMode, "hash")
                compare(dialog.sourceText, "abc")
            }
        }

        // OK copies the result and closes; Return does the same from an option.
        function test_copyTheResult() {
            const copies = spy("copySucceeded")
            dialog.openHash("abc")
            tryVerify(() => child("option0").activeFocus)
            drawn()
            mouseClick(child("option2"))
            compare(dialog.selectedOption, 2)
            compare(dialog.resultText, facade.securityHashTransform("abc", 2).result)
            mouseClick(child("okButton"))
            compare(copies.count, 1)
            verify(!dialog.opened)
            compare(clipboard(), facade.securityHashTransform("abc", 2).result)

            dialog.openCopy("hxxp://a[.]example")
            drawn()
            mouseClick(child("option1"))
            verify(child("option1").checked)
            keyClick(Qt.Key_Return)
            compare(copies.count, 2)
            compare(clipboard(), "http://a.example")

            // In the source editor Return is a line break.
            dialog.openDecode("aGk=")
            drawn()
            mouseClick(child("sourceArea"))
            keyClick(Qt.Key_Return)
            verify(dialog.opened)
            compare(copies.count, 2)
            verify(dialog.sourceText.indexOf("\n") >= 0)
        }

        function test_clipboardPolicy() {
            const errors = spy("actionErrorRequested")
            dialog.openHash("abc")
            facade.canCopy = false
            verify(!child("okButton").enabled)
            compare(child("policyNote").text, "Clipboard access is disabled by policy.")
            dialog.acceptResult()
            compare(errors.signalArguments[0][0], "Clipboard access is disabled by policy.")
            verify(dialog.opened)
            dialog.openPreset("analyze", root.report, 0)
            compare(child("policyNote").text, "Clipboard access is disabled; CSV export remains available.")
            verify(!child("copyAllButton").enabled)
            verify(child("exportButton").enabled)
            facade.canCopy = true
            compare(child("policyNote").text, "")
            verify(child("copyAllButton").enabled)
        }

        // EXPORT CSV... opens the save dialog; accepting it writes the file.
        function test_exportIndicators() {
            const exported = spy("actionSucceeded")
            const errors = spy("actionErrorRequested")
            verify(dialog.openPreset("analyze", root.report, 0))
            verify(dialog.extractIndicatorsSelected)
            verify(!child("okButton").visible)
            verify(dialog.indicatorActionsReady)
            drawn()
            mouseClick(child("exportButton"))
            const saveDialog = child("indicatorsSaveDialog")
            tryVerify(() => saveDialog.visible)
            // The proposed file, in the download folder, is taken as it is.
            const destination = testHelper.fileUrl("indicators.csv")
            compare(String(facade.securityIndicatorsExportDefaultUrl()), String(destination))
            verify(!testHelper.fileExists(destination))
            saveDialog.accept()
            verify(testHelper.fileExists(destination))
            compare(errors.count, 0, errors.count ? errors.signalArguments[0][0] : "")
            compare(exported.count, 1)
            compare(exported.signalArguments[0][0], "Exported")
            verify(!dialog.opened)
            const rows = testHelper.csvRows(destination)
            const analysis = facade.securityAnalyzeTransform(root.report, 0)
            compare(rows.length, analysis.count + 1)
            compare(rows[0].length, 3)
            const values = rows.slice(1).map(row => row[1])
            verify(values.indexOf("https://evil.example/login") >= 0, values.join(", "))
            verify(values.indexOf("203.0.113.9") >= 0)
            verify(values.indexOf("44d88612fea8a8f36de82e1278abb02f") >= 0)
        }

        function test_cancelledSaveDialogLeavesTheDialogOpen() {
            const exported = spy("actionSucceeded")
            dialog.openPreset("analyze", root.report, 0)
            dialog.beginIndicatorsCsvExport()
            const saveDialog = child("indicatorsSaveDialog")
            tryVerify(() => saveDialog.visible)
            saveDialog.reject()
            verify(dialog.opened)
            tryVerify(() => child("exportButton").activeFocus)
            compare(exported.count, 0)

            // No indicators: nothing to export, and the buttons are off.
            const errors = spy("actionErrorRequested")
            dialog.openPreset("analyze", "nothing to see", 0)
            verify(!child("exportButton").enabled)
            dialog.beginIndicatorsCsvExport()
            compare(errors.count, 1)
            verify(!saveDialog.visible)
        }

        function test_timeMode() {
            dialog.openTime("2024-03-05T10:20:30Z", "en_US")
            compare(dialog.selectedOption, 4)
            compare(dialog.resultText, facade.securityTimeTransform("2024-03-05T10:20:30Z", 4, "en_US", 0).result)
            verify(child("timeInformation").text.indexOf("  \u00B7  ") > 0 || child("timeInformation").text !== "")
            dialog.openTime("", "en_US")
            verify(!dialog.resultValid)
            compare(child("timeInformation").text, "Unrecognized date/time format")
            verify(!child("okButton").enabled)
        }

        function test_geometryAndColours() {
            dialog.openHash("abc")
            compare(dialog.width, 620)
            compare(dialog.height, 560)
            compare(dialog.x, (900 - 620) / 2)
            root.width = 600
            root.height = 500
            compare(dialog.width, 600 - 32)
            compare(dialog.x, 16)
            compare(dialog.height, 500 - 32)
            compare(dialog.y, 16)
            root.width = 900
            root.height = 700
            // A failing result draws its border in the error colour.
            dialog.openDecode("%%%")
            verify(!dialog.resultValid)
            const scene = root.Window.window.contentItem
            waitForRendering(scene)
            const image = grabImage(scene)
            if (testHelper.screenshotPath("transform-dialog") !== "")
                image.save(testHelper.screenshotPath("transform-dialog"))
            const result = child("resultArea")
            const corner = result.mapToItem(scene, 0, result.height / 2)
            verify(Qt.colorEqual(image.pixel(corner.x - 1, corner.y), "#C9828C"), "" + image.pixel(corner.x - 1, corner.y))
            const ok = child("okButton")
            const middle = ok.mapToItem(scene, 8, ok.height - 6)
            verify(Qt.colorEqual(image.pixel(middle.x, middle.y), "#283242"), "disabled OK " + image.pixel(middle.x, middle.y))
            verify(Qt.colorEqual(image.pixel(dialog.x + 6, dialog.y + dialog.height / 2), "#071426"))
        }
    }
}
