import QtQuick
import QtTest
import "qrc:/" as BrowserUi

// The acquisition information panel: without a model, with the real model over
// an acquisition made by the test (rows as sqlite3 lists them), and the
// refreshes that chain-of-custody rows, the controller and the periodic timer
// ask for; its cards right to left; pictures in both palettes.
Item {
    id: root
    width: 560
    height: 760

    Component {
        id: panelComponent
        BrowserUi.AcquisitionInformationPanel {
            width: 560
            height: 760
        }
    }

    Component {
        id: mirroredPanelComponent
        BrowserUi.AcquisitionInformationPanel {
            width: 560
            height: 760
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
        }
    }

    // Counts the panel's refreshes; a list without rows with the members of
    // the information model.
    ListModel {
        id: countingModel
        property int refreshes: 0
        property bool loading: false
        property string lastError: ""
        property int evidenceCount: 0
        property string acquisitionId: "A-counting"
        property string totalSize: "1 KiB"
        property string diskSpaceLeft: "2 GiB"
        function refresh() {
            refreshes += 1
        }
    }

    SignalSpy {
        id: closeSpy
        signalName: "closeRequested"
    }

    TestCase {
        name: "AcquisitionInformationPanel"
        when: windowShown

        function init() {
            kalvent.isBusy = false
            countingModel.refreshes = 0
            countingModel.loading = false
            countingModel.lastError = ""
        }

        function makePanel(model) {
            const panel = createTemporaryObject(panelComponent, root, {acquisitionInformationModel: model})
            verify(panel)
            return panel
        }

        function metric(panel, name) {
            return findChild(findChild(panel, name), "metricValue").text
        }

        function rows(panel) {
            const list = findChild(panel, "evidenceList")
            const found = []
            const children = list.contentItem.children
            for (let i = 0; i < children.length; ++i) {
                if (children[i].objectName === "evidenceRow" && children[i].visible)
                    found.push(children[i])
            }
            return found.sort(function (a, b) {
                return a.index - b.index
            })
        }

        function test_withoutModel() {
            const panel = makePanel(null)
            compare(metric(panel, "totalSizeMetric"), "0 B")
            compare(metric(panel, "diskSpaceMetric"), "0 B")
            compare(metric(panel, "evidenceCountMetric"), "0")
            compare(findChild(panel, "acquisitionIdText").text, "")
            verify(findChild(panel, "emptyEvidenceText").visible)
            verify(!findChild(panel, "informationBusy").visible)
            panel.refresh()
        }

        // Right to left a card's value stands under its caption at the card's
        // right, whatever the script of the value.
        function test_mirroredValuesUnderTheirCaptions() {
            const panel = createTemporaryObject(mirroredPanelComponent, root, {acquisitionInformationModel: countingModel})
            verify(panel)
            for (const name of ["totalSizeMetric", "diskSpaceMetric"]) {
                const value = findChild(findChild(panel, name), "metricValue")
                const caption = value.parent.children[0]
                const drawnRight = function (text) {
                    const right = text.effectiveHorizontalAlignment === Text.AlignRight
                            ? text.width : Math.min(text.contentWidth, text.width)
                    return text.mapToItem(panel, right, 0).x
                }
                tryVerify(function () {
                    return value.text !== "" && value.contentWidth > 0
                })
                compare(drawnRight(value), drawnRight(caption), name)
            }
        }

        function test_errorAndLoadingHideTheEmptyText() {
            const panel = makePanel(countingModel)
            const empty = findChild(panel, "emptyEvidenceText")
            verify(empty.visible)
            countingModel.loading = true
            verify(!empty.visible)
            verify(!findChild(panel, "refreshButton").enabled)
            countingModel.loading = false
            countingModel.lastError = "The acquisition database could not be read."
            verify(!empty.visible)
            verify(findChild(panel, "informationError").visible)
        }

        // Two screenshots: "Evidences" reads 2 and the rows are the ids of the
        // database, newest first, with their types.
        function test_realModelRows() {
            verify(information.reset())
            verify(information.addEvidence("E-1", "Screenshot", 1000, 1000))
            verify(information.addEvidence("E-12", "Screenshot", 2048, 2000))
            const panel = makePanel(information.model)
            panel.refresh()
            tryCompare(panel, "modelEvidenceCount", 2, 10000)
            tryCompare(panel, "modelLoading", false)
            compare(metric(panel, "evidenceCountMetric"), "2")
            compare(findChild(panel, "acquisitionIdText").text, information.model.acquisitionId)
            verify(!findChild(panel, "emptyEvidenceText").visible)
            const expected = information.evidenceIds()
            compare(expected, ["E-12", "E-1"])
            let shown = []
            tryVerify(function () {
                shown = rows(panel)
                return shown.length === 2
            })
            compare(findChild(shown[0], "evidenceIdText").text, expected[0])
            compare(findChild(shown[1], "evidenceIdText").text, expected[1])
            compare(findChild(shown[0], "evidenceTypeText").text, "Screenshot")
            compare(shown[0].Accessible.name, "E-12, Screenshot")
            verify(metric(panel, "totalSizeMetric") !== "0 B")
            grabImage(panel).save("acquisition-information-dark.png")
            panel.screenshotMode = true
            wait(50)
            grabImage(panel).save("acquisition-information-screenshot.png")
        }

        // Three chain-of-custody rows 100 ms apart give one refresh, 450 ms
        // after the third; while hidden, none.
        function test_debounce() {
            const panel = makePanel(countingModel)
            for (let i = 0; i < 3; ++i) {
                information.addEvent("row " + i)
                wait(100)
            }
            compare(countingModel.refreshes, 0)
            const start = Date.now()
            tryCompare(countingModel, "refreshes", 1, 2000)
            verify(Date.now() - start >= 300, "the refresh waits for the last row")
            wait(500)
            compare(countingModel.refreshes, 1)

            panel.visible = false
            information.addEvent("hidden")
            kalvent.isBusy = true
            kalvent.isBusy = false
            wait(600)
            compare(countingModel.refreshes, 1)
        }

        function test_busyEndsWithARefresh() {
            makePanel(countingModel)
            kalvent.isBusy = true
            wait(600)
            compare(countingModel.refreshes, 0)
            kalvent.isBusy = false
            tryCompare(countingModel, "refreshes", 1, 2000)
        }

        function test_periodicRefreshOnlyWhileIdle() {
            const panel = makePanel(countingModel)
            panel.periodicRefreshInterval = 200
            tryCompare(countingModel, "refreshes", 1, 2000)
            kalvent.isBusy = true
            const during = countingModel.refreshes
            wait(500)
            compare(countingModel.refreshes, during)
        }

        function test_escapeAndCloseButton() {
            const panel = makePanel(countingModel)
            closeSpy.target = panel
            closeSpy.clear()
            panel.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            compare(closeSpy.count, 1)
            mouseClick(findChild(panel, "closeButton"))
            compare(closeSpy.count, 2)
        }

        function test_socialInfoButton() {
            const panel = makePanel(countingModel)
            const button = findChild(panel, "socialInfoButton")
            verify(!button.enabled)
            panel.socialInfoEnabled = true
            verify(button.enabled)
            let asked = 0
            panel.socialInfoRequested.connect(function () {
                asked += 1
            })
            mouseClick(button)
            compare(asked, 1)
        }
    }
}
