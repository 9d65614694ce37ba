import QtQuick
import QtTest
import "qrc:/" as BrowserUi
import "qrc:/TextDirection.js" as TextDirection

// The evidence browser panel over a model of the evidence review model's shape
// whose scan ends on the next turn of the event loop (or when told): sorting
// that keeps both selections, the first file, the hidden tab, keys, the
// information rows and the save button.
Item {
    id: root
    width: 1150
    height: 680

    Component {
        id: modelComponent
        QtObject {
            property var evidences: []
            property var files: []
            property string selectedEvidenceId: ""
            property bool loading: false
            property string lastError: ""
            property var filesOf: ({})
            property int scans: 0
            property bool holdScans: false

            function selectEvidence(uid) {
                ++scans
                files = []
                selectedEvidenceId = uid
                loading = true
                if (!holdScans)
                    Qt.callLater(finishScan)
            }
            function finishScan() {
                files = filesOf[selectedEvidenceId] || []
                loading = false
            }
        }
    }

    Component {
        id: panelComponent
        BrowserUi.EvidenceBrowserPanel {
            anchors.fill: parent
        }
    }

    Component {
        id: mirroredHolder
        Item {
            anchors.fill: parent
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
        }
    }

    function file(name, kind, size, available) {
        return {name: name, displayName: "", relativePath: "Evidences/E/" + name, path: "/acq/Evidences/E/" + name,
                url: "file:///acq/Evidences/E/" + name, kind: kind, sizeDisplay: size + " B", sizeBytes: size,
                available: available !== false}
    }

    TestCase {
        name: "EvidenceBrowserPanel"
        when: windowShown

        function makePanel(active, holder) {
            const model = createTemporaryObject(modelComponent, root)
            model.evidences = [{uid: "E-3", type: "Video", timeStamp: "t3", domain: "c.test", url: "",
                                comment: "  ", commentAvailable: true},
                               {uid: "E-2", type: "Pageshot", timeStamp: "t2", domain: "b.test", url: "https://b.test/",
                                comment: "line one\nline two", commentAvailable: true},
                               {uid: "E-1", type: "Screenshot", timeStamp: "t1", domain: "a.test", url: "https://a.test/",
                                comment: "hidden", commentAvailable: false}]
            model.filesOf = {
                "E-3": [root.file("notes.txt", "text", 30), root.file("doc.pdf", "pdf", 20),
                        root.file("shot.png", "image", 10)],
                "E-2": [root.file("b.TXT", "text", 5), root.file("a.png", "image", 7, false),
                        root.file("c.txt", "text", 9)],
                "E-1": []
            }
            const panel = createTemporaryObject(panelComponent, holder ? holder : root, {reviewModel: model,
                                                                                    active: active})
            return panel
        }

        function uids(rows) {
            return rows.map(row => row.uid)
        }

        function names(rows) {
            return rows.map(row => row.name)
        }

        // Opening the tab selects the first evidence, then its preferred file.
        function test_firstChoices() {
            const panel = makePanel(true)
            compare(uids(panel.evidenceRows), ["E-3", "E-2", "E-1"])
            tryCompare(panel, "modelEvidenceId", "E-3")
            tryVerify(() => panel.selectedFile !== null)
            compare(panel.selectedFile.name, "shot.png")
            compare(names(panel.visibleFiles), ["doc.pdf", "notes.txt", "shot.png"])
            compare(findChild(panel, "evidenceBrowserPreviewTitle").title, "E-3")
            compare(findChild(panel, "evidenceBrowserEvidenceUrl").text, "\u2014")
            verify(!findChild(panel, "evidenceBrowserEvidenceCommentRow").visible)
            verify(!findChild(panel, "evidenceBrowserSaveFile").visible)
            compare(findChild(panel, "evidenceBrowserPreviewEmpty").text, "Preview is not available.")
        }

        function sceneSpan(item) {
            const left = item.mapToItem(root, 0, 0).x
            const right = item.mapToItem(root, item.width, 0).x
            return {left: Math.min(left, right), right: Math.max(left, right)}
        }

        // No layout of the item or below it waits for its next polish (a list
        // places its rows there, a split view its panes): the places read now
        // are the ones drawn, on a busy machine too.
        function laidOut(item) {
            if (isPolishScheduled(item))
                return false
            for (let i = 0; i < item.children.length; ++i) {
                if (!laidOut(item.children[i]))
                    return false
            }
            return true
        }

        // The rows stand beside the lists' scroll bars, on whichever side a
        // mirrored window puts them, and an information label stands whole.
        function test_rowsBesideTheScrollBars_data() {
            return [{tag: "left to right", mirrored: false}, {tag: "mirrored", mirrored: true}]
        }

        function test_rowsBesideTheScrollBars(data) {
            const holder = data.mirrored ? createTemporaryObject(mirroredHolder, root) : null
            const panel = makePanel(true, holder)
            tryVerify(() => panel.selectedFile !== null)
            for (const pair of [["evidenceBrowserEvidenceRow", "evidenceBrowserEvidenceScrollBar"],
                                ["evidenceBrowserFileRow", "evidenceBrowserFileScrollBar"]]) {
                // The row on the side of the bar's start: beside it, never under it.
                const beside = function () {
                    const rowItem = findChild(panel, pair[0])
                    const barItem = findChild(panel, pair[1])
                    if (!rowItem || !barItem)
                        return false
                    const row = sceneSpan(rowItem)
                    const bar = sceneSpan(barItem)
                    return data.mirrored ? bar.right <= row.left : row.right <= bar.left
                }
                tryVerify(() => laidOut(panel) && beside(), 5000, pair[0] + " beside " + pair[1])
            }
            const label = findChild(panel, "evidenceBrowserEvidenceUrlLabel")
            label.text = "عنوان URL الطويل:"
            tryVerify(() => !label.truncated)
            // An address, the evidence's identifier and a file name stand at the
            // start of their rows, beside their labels, in a mirrored window too.
            const start = data.mirrored ? Text.AlignRight : Text.AlignLeft
            panel.selectEvidenceAt(1)
            const url = findChild(panel, "evidenceBrowserEvidenceUrl")
            tryCompare(url, "text", "https://b.test/")
            compare(url.effectiveHorizontalAlignment, start)
            const title = findChild(findChild(panel, "evidenceBrowserPreviewTitle"), "paneTitleText")
            compare(title.text, "E-2")
            compare(title.effectiveHorizontalAlignment, start)
            tryVerify(() => panel.selectedFile !== null)
            compare(findChild(panel, "evidenceBrowserPreviewFileInfo").effectiveHorizontalAlignment, start)
        }

        // A hidden tab chooses nothing; showing it chooses.
        function test_hiddenTab() {
            const panel = makePanel(false)
            wait(0)
            compare(panel.modelEvidenceId, "")
            compare(panel.selectedFile, null)
            compare(findChild(panel, "evidenceBrowserFileEmpty").text, "Select evidence to see its files.")
            panel.active = true
            tryVerify(() => panel.selectedFile !== null)
            panel.active = false
            panel.reviewModel.holdScans = true
            panel.selectEvidenceAt(1)
            compare(findChild(panel, "evidenceBrowserFileEmpty").text, "Loading files...")
            compare(findChild(panel, "evidenceBrowserPreviewEmpty").text, "Loading evidence files...")
            panel.reviewModel.finishScan()
            compare(panel.selectedFile, null)
            compare(panel.visibleFiles.length, 3)
            panel.active = true
            compare(panel.selectedFile.name, "b.TXT")
        }

        // Re-sorting keeps the very same row selected, and the evidence.
        function test_resortKeepsTheSelection() {
            const panel = makePanel(true)
            tryVerify(() => panel.selectedFile !== null)
            const selected = panel.selectedFile
            panel.sortFiles("sizeBytes")
            compare(names(panel.visibleFiles), ["shot.png", "doc.pdf", "notes.txt"])
            verify(panel.selectedFile === selected)
            panel.sortFiles("sizeBytes")
            compare(names(panel.visibleFiles), ["notes.txt", "doc.pdf", "shot.png"])
            compare(panel.selectedFileIndex, 2)
            const arrow = findChild(findChild(panel, "evidenceBrowserSortFileSize"), "evidenceBrowserSortArrow")
            verify(arrow.visible)
            compare(arrow.text, "\u2193")
            panel.sortEvidences("type")
            compare(uids(panel.evidenceRows), ["E-2", "E-1", "E-3"])
            compare(panel.modelEvidenceId, "E-3")
            panel.sortEvidences("bogus")
            compare(panel.evidenceSortColumn, "type")
        }

        function test_selectingTheSelectedEvidenceScansNot() {
            const panel = makePanel(true)
            tryVerify(() => panel.selectedFile !== null)
            const scans = panel.reviewModel.scans
            panel.selectEvidenceAt(0)
            compare(panel.reviewModel.scans, scans)
            panel.selectEvidenceAt(7)
            compare(panel.reviewModel.scans, scans)
        }

        // An unavailable picture loses to an available text; the comment's
        // breaks become blanks in its row and stay in its value.
        function test_secondEvidence() {
            const panel = makePanel(true)
            tryVerify(() => panel.selectedFile !== null)
            panel.selectEvidenceAt(1)
            tryVerify(() => panel.selectedFile !== null)
            compare(panel.selectedFile.name, "b.TXT")
            compare(findChild(panel, "evidenceBrowserEvidenceComment").text, "line one line two")
            verify(findChild(panel, "evidenceBrowserEvidenceCommentRow").visible)
            const save = findChild(panel, "evidenceBrowserSaveFile")
            verify(save.visible && save.enabled)
            panel.selectFileAt(0)
            compare(panel.selectedFile.name, "a.png")
            verify(!save.visible)
            compare(findChild(panel, "evidenceBrowserEvidenceUrl").text, "https://b.test/")
            panel.selectEvidenceAt(2)
            tryVerify(() => !panel.modelLoading)
            verify(!findChild(panel, "evidenceBrowserEvidenceCommentRow").visible)
            compare(findChild(panel, "evidenceBrowserFileEmpty").text, "No files are available for this evidence.")
        }

        // The line of a picture of the engine's error page stands whole on its
        // lines, its address and reason in view (it was one line that cut both).
        function test_errorPageShownWhole() {
            const panel = makePanel(true)
            tryVerify(() => panel.selectedFile !== null)
            const page = "ScreenShot taken (PNG) of the engine's error page for \u2068https://127.0.0.1:18723/cases/of/this/week/tls_page.html?from=review"
                    + "\u2069: the page did not load: \u2068net::ERR_CERT_AUTHORITY_INVALID (-202)\u2069."
            const evidences = panel.reviewModel.evidences.slice()
            evidences[1] = Object.assign({}, evidences[1], {errorPage: page})
            panel.reviewModel.evidences = evidences
            panel.selectEvidenceAt(1)
            const row = findChild(panel, "evidenceBrowserEvidenceErrorPageRow")
            const value = findChild(panel, "evidenceBrowserEvidenceErrorPage")
            tryVerify(() => row.visible && row.width > 0 && value.width > 0)
            compare(value.text, page)
            // Wider than its line, it goes on to the next, inside its row.
            tryVerify(() => value.lineCount > 1 && value.x + value.width <= row.width)
            tryVerify(() => row.height >= value.contentHeight + value.topPadding)
            const url = findChild(panel, "evidenceBrowserEvidenceUrlRow")
            verify(url.y + url.height <= row.y, "the rows stand one under the other")
        }

        // A download is listed under its stored name with the name it was
        // offered under beside it: in its row, its tool tip and the preview's
        // header; sorted by the stored name.
        function test_originalNameBeside() {
            const panel = makePanel(true)
            tryVerify(() => panel.selectedFile !== null)
            const download = root.file("20261230-125215496UTC.bin", "unsupported", 3)
            download.originalName = "zz-blob.bin"
            panel.reviewModel.filesOf["E-1"] = [root.file("a.txt", "text", 1), download]
            panel.selectEvidenceAt(2)
            tryVerify(() => panel.selectedFile !== null)
            compare(names(panel.visibleFiles), ["20261230-125215496UTC.bin", "a.txt"])
            panel.selectFileAt(0)
            const shown = "20261230-125215496UTC.bin (original name: zz-blob.bin)"
            const fileList = findChild(panel, "evidenceBrowserFileList")
            tryVerify(() => fileList.itemAtIndex(0) !== null)
            const row = fileList.itemAtIndex(0)
            compare(TextDirection.withoutIsolates(findChild(row, "evidenceBrowserFileName").text), shown)
            compare(TextDirection.withoutIsolates(row.toolTipText), shown)
            compare(TextDirection.withoutIsolates(findChild(panel, "evidenceBrowserPreviewFileInfo").text), shown)
            tryVerify(() => fileList.itemAtIndex(1) !== null, 5000, "the second row")
            compare(findChild(fileList.itemAtIndex(1), "evidenceBrowserFileName").text, "a.txt")
        }

        // A size in a language of long unit words shows whole, beside a name
        // that gives way.
        function test_longSizeShowsWhole() {
            const panel = makePanel(true)
            tryVerify(() => panel.selectedFile !== null)
            const big = root.file("a-rather-long-archive-name.zip", "archive", 200550)
            big.sizeDisplay = "195.85 \u0643\u064A\u0628\u064A\u0628\u0627\u064A\u062A"
            panel.reviewModel.filesOf["E-1"] = [big]
            panel.selectEvidenceAt(2)
            tryVerify(() => panel.visibleFiles.length === 1)
            const whole = function () {
                const size = findChild(panel, "evidenceBrowserFileSize")
                const name = findChild(panel, "evidenceBrowserFileName")
                return size !== null && name !== null && size.width > 0 && !size.truncated && name.width > 0
            }
            tryVerify(() => laidOut(panel) && whole(), 5000, "the size whole beside its name")
        }

        function test_keys() {
            const panel = makePanel(true)
            tryVerify(() => panel.selectedFile !== null)
            const list = findChild(panel, "evidenceBrowserFileList")
            list.forceActiveFocus()
            panel.resetFiles()
            keyClick(Qt.Key_Down)
            compare(panel.selectedFile.name, "doc.pdf")
            keyClick(Qt.Key_End)
            compare(panel.selectedFile.name, "shot.png")
            keyClick(Qt.Key_PageDown)
            compare(panel.selectedFile.name, "shot.png")
            keyClick(Qt.Key_Home)
            compare(panel.selectedFile.name, "doc.pdf")
            const evidences = findChild(panel, "evidenceBrowserEvidenceList")
            evidences.forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(panel.modelEvidenceId, "E-2")
            tryVerify(() => panel.selectedFile !== null)
        }

        function test_emptyAcquisition() {
            const model = createTemporaryObject(modelComponent, root)
            const panel = createTemporaryObject(panelComponent, root, {reviewModel: model, active: true})
            compare(findChild(panel, "evidenceBrowserEvidenceEmpty").text, "No evidence in this acquisition.")
            compare(findChild(panel, "evidenceBrowserFileEmpty").text, "Select evidence to see its files.")
            compare(findChild(panel, "evidenceBrowserPreviewTitle").title, "EVIDENCES")
            verify(!findChild(panel, "evidenceBrowserSaveFile").enabled)
            model.lastError = "The unpacked acquisition folder is not available."
            verify(findChild(panel, "evidenceBrowserError").visible)
        }
    }
}
