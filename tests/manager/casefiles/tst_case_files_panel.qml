import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/" as KalventUi

Item {
    id: root
    width: 1024
    height: 768

    Component {
        id: panelComponent
        KalventUi.CaseFilesPanel {
            anchors.fill: parent
        }
    }

    // The case form that holds the panel.
    Component {
        id: hostComponent
        Popup {
            closePolicy: Popup.NoAutoClose
        }
    }

    Component {
        id: listComponent
        KalventUi.BlockChainItem {
            width: 800
        }
    }

    Component {
        id: selectionComponent
        KalventUi.BlockchainPreviewSelection {}
    }

    Component {
        id: detailExplorer
        KalventUi.Bchain {
            width: 800
            height: 520
            visible: false
        }
    }

    Component {
        id: viewerStandIn
        Item {
            property url url
            visible: false
        }
    }

    SignalSpy {
        id: finishedSpy
        signalName: "operationFinished"
    }

    TestCase {
        name: "CaseFilesPanel"
        when: windowShown

        function find(item, name) {
            return findChild(item, name)
        }

        // Every item below the given one with the object name, in child order.
        function findAll(item, name, found) {
            found = found || []
            if (item.objectName === name)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                findAll(item.children[i], name, found)
            return found
        }

        function makePanel() {
            fixture.reset()
            finishedSpy.target = fixture.store
            finishedSpy.clear()
            return createTemporaryObject(panelComponent, root, {fileStore: fixture.store})
        }

        function waitFinished(count) {
            tryVerify(function () { return finishedSpy.count >= count }, 60000)
        }

        function initTestCase() {
            verify(fixture.ready)
        }

        // Three dropped files are offered one by one in drop order; CANCEL on
        // the second drops the rest of the batch.
        function test_dropOffersFilesInOrder() {
            const panel = makePanel()
            const urls = [fixture.source("one.txt", "1"), fixture.source("two words%.txt", "2"),
                          fixture.source("three.txt", "3")]
            verify(fixture.dragUrls(find(panel, "caseFilesFrame"), urls.map(String), true))
            const prompt = find(panel, "caseFileImportPrompt")
            tryVerify(function () { return prompt.opened })
            compare(find(prompt.contentItem, "caseFileImportName").text, "one.txt")
            compare(panel.pendingUrls.length, 2)
            find(prompt.contentItem, "caseFileImportComment").text = "first"
            find(prompt.contentItem, "caseFileImportAccept").clicked()
            waitFinished(1)
            compare(finishedSpy.signalArguments[0][0], true)
            tryVerify(function () { return prompt.opened })
            compare(find(prompt.contentItem, "caseFileImportName").text, "two words%.txt")
            compare(find(prompt.contentItem, "caseFileImportComment").text, "")
            find(prompt.contentItem, "caseFileImportCancel").clicked()
            tryVerify(function () { return !prompt.visible })
            compare(panel.pendingUrls.length, 0)
            wait(50)
            verify(!prompt.visible)
            compare(fixture.entries(), ["one.txt-summary.json", "one.txt.bchain.json", "one.txt.zip"])
            compare(fixture.store.files[0].comment, "first")
            compare(find(panel, "caseFileRow").visible, true)
        }

        // A drag that carries a web address is refused as a whole.
        function test_webAddressRefused() {
            const panel = makePanel()
            const frame = find(panel, "caseFilesFrame")
            verify(!fixture.dragUrls(frame, [String(fixture.source("a.txt", "a")), "https://example.org/x"], false))
            compare(String(frame.border.color), "#315783")
            fixture.leaveDrag(frame)
            verify(!fixture.dragUrls(frame, [String(fixture.source("a.txt", "a")), "https://example.org/x"], true))
            verify(!find(panel, "caseFileImportPrompt").visible)
            verify(fixture.dragUrls(frame, [String(fixture.source("a.txt", "a"))], false))
            compare(String(frame.border.color), "#f9c712")
            fixture.leaveDrag(frame)
        }

        // Each prompt takes the place of the form that holds the panel, which
        // is seen again once the prompt has closed: one pop-up at a time.
        function test_promptsAndEscape() {
            const panel = makePanel()
            const form = createTemporaryObject(hostComponent, root)
            panel.hostPopup = form
            form.open()
            verify(fixture.addDirect("kept.txt", "k"))
            panel.enqueueFiles([fixture.source("b.txt", "b")])
            const importPrompt = find(panel, "caseFileImportPrompt")
            tryVerify(function () { return importPrompt.opened })
            compare(form.opacity, 0)
            keyClick(Qt.Key_Escape)
            wait(50)
            verify(importPrompt.visible)
            // While the prompt is open nothing new is queued.
            verify(!panel.enqueueFiles([fixture.source("c.txt", "c")]))
            find(importPrompt.contentItem, "caseFileImportCancel").clicked()
            tryVerify(function () { return !importPrompt.visible })
            compare(form.opacity, 1)

            panel.requestRemoval(fixture.store.files[0])
            const removePrompt = find(panel, "caseFileRemovePrompt")
            tryVerify(function () { return removePrompt.opened })
            compare(form.opacity, 0)
            compare(find(removePrompt.contentItem, "caseFileRemoveDescription").source,
                    "Permanently delete the case copy of \"\u2066kept.txt\u2069\"? The original source file is not "
                    + "affected.")
            keyClick(Qt.Key_Escape)
            tryVerify(function () { return !removePrompt.visible })
            compare(form.opacity, 1)
            compare(fixture.entries().length, 3)

            // DELETE, which Return presses, removes the case copy; no import
            // prompt follows.
            panel.requestRemoval(fixture.store.files[0])
            tryVerify(function () { return removePrompt.opened })
            tryVerify(function () { return find(removePrompt.contentItem, "caseFileRemoveAccept").activeFocus })
            keyClick(Qt.Key_Return)
            waitFinished(1)
            compare(finishedSpy.signalArguments[0][0], true)
            compare(fixture.entries(), [])
            // The feedback line tells that the removal is recorded.
            compare(find(panel, "caseFilesMessage").text,
                    "The case copy of \"kept.txt\" was permanently deleted. Its removal is recorded in the case, "
                    + "and the case report lists it.")
            wait(50)
            verify(!importPrompt.visible)
            compare(find(panel, "caseFilesEmpty").visible, true)
        }

        // The file dialog of ADD FILES, a dialog of QtQuick.Dialogs with no
        // `closed` of its own, takes the form's place too until it closes.
        function test_filePickerTakesTheFormsPlace() {
            const panel = makePanel()
            const form = createTemporaryObject(hostComponent, root)
            panel.hostPopup = form
            form.open()
            tryVerify(function () { return form.opened })
            const picker = find(panel, "caseFilesPicker")
            verify(picker)
            panel.openFilePicker()
            tryVerify(function () { return picker.visible })
            compare(form.opacity, 0)
            picker.reject()
            tryVerify(function () { return !picker.visible })
            compare(form.opacity, 1)
            verify(form.opened)
        }

        // The delete prompt's file name stands whole on one line, never parted
        // at a hyphen or a dot ("…-" | "hashlist.txt"); one wider than the
        // prompt is cut in the middle, whole in its tool tip.
        function test_removePromptKeepsTheNameWhole_data() {
            const name = "A-20261231-010721841UTC-E-20261231-010731000UTC-hashlist.txt"
            const wide = "A-20261231-010721841UTC-".repeat(8) + "hashlist.txt"
            return [
                {tag: "on a line of its own", name: name, cut: false},
                {tag: "wider than the prompt", name: wide, cut: true}
            ]
        }

        function test_removePromptKeepsTheNameWhole(data) {
            const panel = makePanel()
            panel.requestRemoval({id: "none", fileName: data.name})
            const removePrompt = find(panel, "caseFileRemovePrompt")
            tryVerify(function () { return removePrompt.opened })
            const description = find(removePrompt.contentItem, "caseFileRemoveDescription")
            tryVerify(function () { return description.width > 0 && description.text.indexOf("\u2066") > 0 })
            const shown = description.text
            const start = shown.indexOf("\u2066")
            const end = shown.indexOf("\u2069", start)
            const value = shown.substring(start + 1, end).replace(/\u2060/g, "")
            if (data.cut)
                verify(value.indexOf("\u2026") > 0 && value.startsWith("A-2") && value.endsWith(".txt"), value)
            else
                compare(value, data.name)
            // From its first character to its last on one line, the sentence's
            // start on the line before.
            const first = description.positionToRectangle(start + 1)
            compare(description.positionToRectangle(end - 1).y, first.y, JSON.stringify(shown))
            verify(first.y > description.positionToRectangle(0).y, JSON.stringify(shown))
            if (data.cut) {
                // The first move enters the window, the second hovers.
                mouseMove(description, first.x + 1, first.y + first.height / 2)
                wait(50)
                mouseMove(description, first.x + 2, first.y + first.height / 2)
                const tip = findChild(description, "fittedValueToolTip")
                tryVerify(function () { return tip.visible }, 5000, "the whole name's tool tip")
                compare(tip.text, data.name)
                mouseMove(root, 1, 1)
                tryVerify(function () { return !tip.visible })
            }
            keyClick(Qt.Key_Escape)
            tryVerify(function () { return !removePrompt.visible })
        }

        // Progress and cancel of a running add; the rest of the batch is dropped.
        function test_cancelDuringAdd() {
            const panel = makePanel()
            const big = fixture.source("big.txt", "x".repeat(48 * 1024 * 1024))
            panel.enqueueFiles([big, fixture.source("next.txt", "n")])
            const prompt = find(panel, "caseFileImportPrompt")
            tryVerify(function () { return prompt.opened })
            find(prompt.contentItem, "caseFileImportAccept").clicked()
            verify(find(panel, "caseFilesProgress").visible)
            find(panel, "caseFilesCancelOperation").clicked()
            compare(panel.pendingUrls.length, 0)
            waitFinished(1)
            wait(50)
            verify(!prompt.visible)
            verify(!find(panel, "caseFilesProgress").visible)
            compare(find(panel, "caseFilesMessage").text, fixture.store.errorText)
        }

        function test_sizeText_data() {
            return [
                {tag: "-1", bytes: -1, text: "Unavailable"},
                {tag: "NaN", bytes: NaN, text: "Unavailable"},
                {tag: "infinity", bytes: Infinity, text: "Unavailable"},
                {tag: "text", bytes: "12", text: "Unavailable"},
                {tag: "0", bytes: 0, text: "0 bytes"},
                {tag: "1023", bytes: 1023, text: "1023 bytes"},
                {tag: "1024", bytes: 1024, text: "1.00 KiB"},
                {tag: "1048575", bytes: 1048575, text: "1024.00 KiB"},
                {tag: "1048576", bytes: 1048576, text: "1.00 MiB"},
                {tag: "TiB", bytes: Math.pow(1024, 4), text: "1.00 TiB"},
                {tag: "PiB", bytes: Math.pow(1024, 5), text: "1.00 PiB"}
            ]
        }

        // A size stands in its own isolate, so that its unit keeps its side of
        // the number in a right-to-left line.
        function test_sizeText(data) {
            const panel = createTemporaryObject(panelComponent, root, {fileStore: null})
            const shown = panel.sizeText(data.bytes)
            compare(shown, data.text === "Unavailable" ? data.text : "\u2068" + data.text + "\u2069")
        }

        // Unknown values end the list in both directions; ties keep the store's order.
        function test_sorting_data() {
            const rows = [
                {id: "a", fileName: "b", comment: "Note", sizeBytes: 5, addedAt: "2024-03-05T14:03:07.123Z"},
                {id: "b", fileName: "A", comment: "note", sizeBytes: 900, addedAt: "", available: false},
                {id: "c", fileName: "c", comment: "x", sizeBytes: 5, addedAt: "2024-03-06T00:00:00.000Z"},
                {id: "d", fileName: "d", sizeBytes: 1, addedAt: "garbage"}
            ]
            return [
                {tag: "size up", rows: rows, column: "sizeBytes", ascending: true, ids: ["d", "a", "c", "b"]},
                {tag: "size down", rows: rows, column: "sizeBytes", ascending: false, ids: ["a", "c", "d", "b"]},
                {tag: "added up", rows: rows, column: "addedAt", ascending: true, ids: ["a", "c", "b", "d"]},
                {tag: "added down", rows: rows, column: "addedAt", ascending: false, ids: ["c", "a", "b", "d"]},
                {tag: "comment up", rows: rows, column: "comment", ascending: true, ids: ["d", "a", "b", "c"]},
                {tag: "comment down", rows: rows, column: "comment", ascending: false, ids: ["c", "a", "b", "d"]},
                {tag: "name up", rows: rows, column: "fileName", ascending: true, ids: ["b", "a", "c", "d"]},
                {tag: "store order", rows: rows, column: "", ascending: true, ids: ["a", "b", "c", "d"]}
            ]
        }

        function test_sorting(data) {
            const panel = createTemporaryObject(panelComponent, root, {fileStore: null})
            compare(panel.sortedRows(data.rows, data.column, data.ascending).map(function (r) { return r.id }),
                    data.ids)
        }

        function test_sortHeaders() {
            const panel = makePanel()
            const name = find(panel, "caseFilesSortName")
            const size = find(panel, "caseFilesSortSize")
            mouseClick(name)
            compare(panel.sortColumn, "fileName")
            compare(find(name, "caseFilesSortArrow").text, "↑")
            mouseClick(name)
            compare(find(name, "caseFilesSortArrow").text, "↓")
            mouseClick(size)
            compare(panel.sortColumn, "sizeBytes")
            compare(panel.sortAscending, true)
            verify(!find(name, "caseFilesSortArrow").visible)
        }

        function test_rowTexts() {
            const panel = makePanel()
            compare(panel.commentLine("a\n\nb\r\nc\u2028d"), "a  b c d")
            compare(panel.addedText(""), "—")
            // A moment as every moment of the window reads; a text that is none as it is.
            compare(panel.addedText("2024-03-05T23:59:59.123Z"), "2024-03-05 23:59:59.123 UTC")
            compare(panel.addedText("garbage"), "garbage")
            verify(fixture.addDirect("listed.txt", "l"))
            tryVerify(function () { return find(panel, "caseFileRow") !== null })
            compare(find(panel, "caseFileName").text, "listed.txt")
            // Its column shows the longest form that fits, the whole in its tool tip.
            const added = find(panel, "caseFileAdded")
            verify(/^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} UTC$/.test(added.whole), added.whole)
            verify([added.whole, added.whole.substring(0, 19) + " UTC", added.whole.substring(0, 16)]
                   .indexOf(added.text) >= 0, added.text)
            compare(find(added, "caseFileAddedToolTip").text, added.whole)
            verify(find(panel, "caseFileOpen").enabled)
            compare(find(panel, "caseFilesEmpty").visible, false)
        }

        // The time-stamp dialog shows the receipt of the stand-in; View opens one
        // embedded explorer that loads the transaction page once.
        function test_timestampDialogExplorer() {
            fixture.setDisplayTimeZone("Asia/Kolkata")
            const panel = makePanel()
            verify(fixture.addDirect("proof.txt", "p"))
            tryVerify(function () { return find(panel, "caseFileTimestamp") !== null })
            const record = fixture.store.files[0]
            compare(record.blockchain.status, "timestamped")
            find(panel, "caseFileTimestamp").clicked()
            const dialog = find(panel, "caseFileTimestampDialog")
            tryVerify(function () { return dialog.opened })
            compare(find(dialog.contentItem, "caseFileTimestampFilename").text, "proof.txt")
            // The file's own digest (sha256sum of "p"), beside the stamp of its summary.
            compare(find(dialog.contentItem, "caseFileTimestampSha256").text,
                    "148de9c5a7a44d19e56cd9ae1a554bf67847afb0c58f6e12fa29ac7ddfca9940")
            verify(record.blockchain.submittedHash !== find(dialog.contentItem, "caseFileTimestampSha256").text)
            // The service's time of the stamp, in the display time zone (one
            // without summer time: 5 h 30 ahead of UTC).
            const stamped = Date.parse(record.blockchain.stampedAt)
            verify(Math.abs(stamped - Date.now()) < 120000)
            const shown = new Date(stamped + 19800000).toISOString().replace("T", " ").replace(/\.\d+Z$/, " Asia/Kolkata")
            compare(find(dialog.contentItem, "caseFileStampedAt").text, "Timestamped at: \u2066" + shown + "\u2069")
            const explorer = find(dialog.contentItem, "caseFileTimestampExplorer")
            verify(!explorer.active)
            const transaction = record.blockchain.transactions[0]
            const page = "timestamp/tx/" + transaction.id
            compare(transaction.url, fixture.standinUrl(page))
            find(dialog.contentItem, "caseFileTransactionOpen").clicked(null)
            tryVerify(function () { return explorer.status === Loader.Ready })
            compare(String(explorer.item.url), transaction.url)
            // The embedded web view loads the stand-in's page of the transaction, once.
            const web = find(explorer.item, "bchainWebView")
            tryVerify(function () { return web.title === "Transaction " + transaction.id }, 30000)
            compare(fixture.requestCount("GET /" + page), 1)

            // Copy reaches the host with the transaction id.
            const copied = []
            panel.copyRequested.connect(function (text) { copied.push(text) })
            find(dialog.contentItem, "caseFileTransactionCopy").clicked(null)
            compare(copied, [transaction.id])

            // A re-read of the list closes the dialog and drops the explorer.
            fixture.store.refresh()
            tryVerify(function () { return !dialog.visible })
            compare(dialog.fileRecord, null)
            verify(!explorer.active)
            fixture.setDisplayTimeZone("UTC")
        }

        // View on one row and then on another leaves one inline explorer, the
        // stand-in's page of the opened transaction loaded once.
        function test_oneInlinePreview() {
            const selection = createTemporaryObject(selectionComponent, root)
            const base = fixture.standinUrl("timestamp/tx/")
            const list = createTemporaryObject(listComponent, root, {
                previewSelection: selection,
                model: [{name: "Chain", id: "first", url: base, submittedHash: "h1"},
                        {name: "Chain", id: "second", url: base, submittedHash: "h2"}]
            })
            tryVerify(function () { return findAll(list, "blockchainTransaction").length === 2 })
            const rows = findAll(list, "blockchainTransaction")
            compare(list.submittedHash, "h2")
            find(rows[0], "blockchainTransactionOpen").clicked(null)
            tryVerify(function () { return find(rows[0], "inlineBlockchainViewer").status === Loader.Ready })
            find(rows[1], "blockchainTransactionOpen").clicked(null)
            tryVerify(function () { return find(rows[1], "inlineBlockchainViewer").status === Loader.Ready })
            verify(!find(rows[0], "inlineBlockchainViewer").active)
            compare(selection.current, find(rows[1], "inlineBlockchainPreview"))
            const viewer = find(rows[1], "inlineBlockchainViewer").item
            compare(String(viewer.url), base + "second")
            tryVerify(function () { return find(viewer, "bchainWebView").title === "Transaction second" }, 30000)
            compare(fixture.requestCount("GET /timestamp/tx/second"), 1)
            tryVerify(function () { return findAll(list, "bchainWebView").length === 1 })

            // Copy puts exactly the transaction id on the desktop's clipboard.
            find(rows[1], "blockchainTransactionCopy").clicked(null)
            compare(fixture.copied, "second")
            compare(fixture.clipboardFromXclip(), "second")

            // Another model never shows the former hash; the open row goes with it.
            list.model = []
            compare(list.submittedHash, "")
            tryVerify(function () { return selection.current === null })
            compare(selection.visible, false)
        }

        // A service that gave no time stamp left its reason where a transaction's
        // id stands: shown whole on its lines (it was cut in the middle,
        // "Blockchain …efusedError"), with nothing to copy or view.
        function test_failedStampShownWhole() {
            const reason = "Blockchain timestamp API is unavailable: the server refused the connection"
            const list = createTemporaryObject(listComponent, root, {
                width: 420,
                model: [{name: "Blockchain timestamp API", id: reason, shownId: reason, url: "", submittedHash: "h5"}]
            })
            tryVerify(function () { return findAll(list, "blockchainTransaction").length === 1 })
            const row = findAll(list, "blockchainTransaction")[0]
            const id = find(row, "blockchainTransactionId")
            tryVerify(function () { return id.width > 0 })
            verify(!id.truncated)
            compare(find(id, "detailValueText").text, reason)
            verify(find(id, "detailValueText").lineCount > 1)
            verify(row.height >= find(id, "detailValueText").contentHeight)
            verify(!find(row, "blockchainTransactionCopy").visible)
            verify(!find(row, "blockchainTransactionOpen").visible)
        }

        // The detail panels' hidden explorer makes its web view only when a
        // transaction is opened in it; a second one loads in the same view.
        function test_detailExplorerMadeWhenOpened() {
            const viewer = createTemporaryObject(detailExplorer, root)
            const base = fixture.standinUrl("timestamp/tx/")
            const list = createTemporaryObject(listComponent, root, {
                bchain: viewer,
                model: [{name: "Chain", id: "third", url: base, submittedHash: "h3"},
                        {name: "Chain", id: "fourth", url: base, submittedHash: "h4"}]
            })
            tryVerify(function () { return findAll(list, "blockchainTransaction").length === 2 })
            compare(findAll(viewer, "bchainWebView").length, 0)
            const rows = findAll(list, "blockchainTransaction")
            find(rows[0], "blockchainTransactionOpen").clicked(null)
            verify(viewer.visible)
            const web = find(viewer, "bchainWebView")
            verify(web !== null)
            tryVerify(function () { return web.title === "Transaction third" }, 30000)
            compare(String(viewer.url), base + "third")
            compare(fixture.requestCount("GET /timestamp/tx/third"), 1)
            find(rows[1], "blockchainTransactionOpen").clicked(null)
            tryVerify(function () { return web.title === "Transaction fourth" }, 30000)
            compare(findAll(viewer, "bchainWebView"), [web])
            compare(String(viewer.url), base + "fourth")
            compare(fixture.requestCount("GET /timestamp/tx/fourth"), 1)
            compare(fixture.requestCount("GET /timestamp/tx/third"), 1)
        }

        // Explorer addresses from outside open only as web pages with a host.
        function test_unsafeExplorerAddress_data() {
            return [
                {tag: "javascript", url: "javascript:alert(1)//"},
                {tag: "file", url: "file:///etc/"},
                {tag: "user information", url: "https://user@explorer.example/tx/"},
                {tag: "no host", url: "https:///tx/"},
                {tag: "no authority", url: "https:explorer.example/tx/"}
            ]
        }

        function test_unsafeExplorerAddress(data) {
            const selection = createTemporaryObject(selectionComponent, root)
            selection.viewerSource = Qt.resolvedUrl("ExplorerStandIn.qml")
            const viewer = createTemporaryObject(viewerStandIn, root)
            for (const withSelection of [true, false]) {
                const list = createTemporaryObject(listComponent, root, {
                    previewSelection: withSelection ? selection : null,
                    bchain: viewer,
                    model: [{name: "Chain", id: "abc", url: data.url, submittedHash: "h"}]
                })
                tryVerify(function () { return find(list, "blockchainTransactionOpen") !== null })
                find(list, "blockchainTransactionOpen").clicked(null)
                wait(20)
                compare(selection.current, null)
                verify(!viewer.visible)
                compare(String(viewer.url), "")
            }
        }
    }
}
