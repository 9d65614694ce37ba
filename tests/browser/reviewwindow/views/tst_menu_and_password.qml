import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/" as BrowserUi

// The review file menu's snapshot and tests, and the password dialog of secure
// downloads, in a window of their own.
Item {
    id: root
    width: 600
    height: 400

    property var existing: ({})

    Component {
        id: menuComponent
        BrowserUi.ReviewFileMenu {
            fileExists: path => root.existing[path] === true
            canDownloadUnencrypted: path => path.endsWith(".7z")
        }
    }

    Component {
        id: plainMenuComponent
        BrowserUi.ZOLTMenu {
            signal chosen
            function choose() {
                afterClosing(() => chosen())
            }
            BrowserUi.ZOLTMenuItem {
                text: "Item"
            }
        }
    }

    Component {
        id: passwordComponent
        BrowserUi.SecureDownloadPassword {}
    }

    SignalSpy {
        id: downloads
        signalName: "downloadRequested"
    }
    SignalSpy {
        id: unencrypted
        signalName: "unencryptedDownloadRequested"
    }
    SignalSpy {
        id: confirmations
        signalName: "confirmed"
    }

    TestCase {
        name: "ReviewFileMenu"
        when: windowShown

        function makeMenu() {
            const menu = createTemporaryObject(menuComponent, root)
            downloads.target = menu
            unencrypted.target = menu
            downloads.clear()
            unencrypted.clear()
            return menu
        }

        function init() {
            root.existing = {"/a/file.txt": true, "/a/archive.7z": true}
        }

        // Only the boolean true counts as available.
        function test_availableMustBeTrue_data() {
            return [{tag: "number", available: 1}, {tag: "text", available: "true"}, {tag: "missing"}]
        }

        function test_availableMustBeTrue(data) {
            const menu = makeMenu()
            menu.openForFile("/a/file.txt", data.available, root, 10, 10, true)
            verify(!findChild(menu, "reviewFileDownload").enabled)
            verify(!findChild(menu, "reviewFileDownloadUnencrypted").visible)
            menu.downloadCurrentFile()
            compare(downloads.count, 0)
        }

        // Whether the menu was still on screen when each request came.
        function recordShownAtRequest(menu) {
            const shown = []
            const record = () => shown.push(menu.visible || menu.opened)
            menu.downloadRequested.connect(record)
            menu.unencryptedDownloadRequested.connect(record)
            return shown
        }

        // Each choice closes the menu before it asks for the file: the save
        // dialog it leads to, a modal one of its own event loop, never has the
        // menu drawn, highlighted, over it.
        function test_requestComesOnceClosed_data() {
            return [{tag: "download", item: "reviewFileDownload", spy: downloads, path: "/a/file.txt"},
                    {tag: "unencrypted", item: "reviewFileDownloadUnencrypted", spy: unencrypted,
                     path: "/a/archive.7z"}]
        }

        function test_requestComesOnceClosed(data) {
            const menu = makeMenu()
            const shown = recordShownAtRequest(menu)
            menu.openForFile(data.path, true, root, 10, 10, true)
            tryVerify(() => menu.opened)
            const entry = findChild(menu, data.item)
            verify(entry.visible && entry.enabled)
            // As the item does when chosen (the window's tests choose it with the pointer).
            entry.triggered()
            compare(data.spy.count, 0)
            tryCompare(data.spy, "count", 1)
            compare(data.spy.signalArguments[0][0], data.path)
            compare(shown, [false])
            verify(!menu.visible)
            // The snapshot lasts through the item's handler, then goes.
            tryCompare(menu, "sourcePath", "")
            compare(menu.sourceAvailable, false)
            wait(0)
            compare(downloads.count + unencrypted.count, 1)
        }

        // The menus' own step (the summary tree's menu takes it too): the
        // action runs once the menu is off the screen, also when it was closed.
        function test_afterClosing() {
            const menu = createTemporaryObject(plainMenuComponent, root)
            const shown = []
            menu.chosen.connect(() => shown.push(menu.visible || menu.opened))
            menu.popup(root, 10, 10)
            tryVerify(() => menu.opened)
            menu.choose()
            tryCompare(shown, "length", 1)
            compare(shown, [false])
            menu.choose()
            tryCompare(shown, "length", 2)
        }

        // A file removed after the opening: the trigger emits nothing.
        function test_fileGoneBeforeTheTrigger() {
            const menu = makeMenu()
            menu.openForFile("/a/file.txt", true, root, 10, 10)
            root.existing = {}
            menu.downloadCurrentFile()
            wait(0)
            compare(downloads.count, 0)
            verify(menu.visible)
        }

        function test_unencryptedOnlyWhenAllowed() {
            const menu = makeMenu()
            menu.openForFile("/a/archive.7z", true, root, 10, 10)
            verify(!menu.secureDownload)
            menu.close()
            menu.openForFile("/a/archive.7z", true, root, 10, 10, true)
            verify(menu.secureDownload)
            verify(findChild(menu, "reviewFileDownloadUnencrypted").visible)
            menu.downloadUnencryptedFile()
            tryCompare(unencrypted, "count", 1)
            compare(unencrypted.signalArguments[0][0], "/a/archive.7z")
            // A missing archive: hidden, because the plain download is part of the test.
            menu.close()
            root.existing = {}
            menu.openForFile("/a/archive.7z", true, root, 10, 10, true)
            verify(!menu.secureDownload)
        }

        function test_withoutTests() {
            const menu = makeMenu()
            menu.fileExists = null
            menu.openForFile("/a/archive.7z", true, root, 10, 10, true)
            verify(!findChild(menu, "reviewFileDownload").enabled)
            verify(!menu.secureDownload)
        }

        // Opened again before the deferred clearing: the new snapshot stays.
        function test_reopenedBeforeTheClearing() {
            const menu = makeMenu()
            menu.openForFile("/a/file.txt", true, root, 10, 10)
            tryVerify(() => menu.visible)
            menu.close()
            menu.openForFile("/a/archive.7z", true, root, 10, 10, true)
            wait(0)
            tryVerify(() => menu.visible)
            compare(menu.sourcePath, "/a/archive.7z")
            verify(menu.secureDownload)
        }
    }

    TestCase {
        name: "SecureDownloadPassword"
        when: windowShown

        function makeDialog() {
            const dialog = createTemporaryObject(passwordComponent, root)
            confirmations.target = dialog
            confirmations.clear()
            dialog.openForFile("/a/archive.7z")
            tryVerify(() => dialog.opened)
            return dialog
        }

        function test_width_data() {
            return [{tag: "narrow", overlay: 300, width: 268}, {tag: "wide", overlay: 492, width: 460},
                    {tag: "wider", overlay: 900, width: 460}, {tag: "tiny", overlay: 20, width: 0}]
        }

        function test_width(data) {
            const dialog = makeDialog()
            const overlay = dialog.parent
            const before = overlay.width
            root.Window.window.width = data.overlay
            tryCompare(dialog, "width", data.width)
            compare(dialog.x, Math.round((overlay.width - dialog.width) / 2))
            root.Window.window.width = before
        }

        function test_okFollowsTheField() {
            const dialog = makeDialog()
            const ok = findChild(dialog, "secureDownloadPasswordOk")
            const field = findChild(dialog, "secureDownloadPasswordField")
            tryVerify(() => field.activeFocus)
            verify(!ok.enabled)
            keyClick(Qt.Key_Return)
            verify(dialog.visible)
            compare(confirmations.count, 0)
            keyClick(Qt.Key_X)
            verify(ok.enabled)
            keyClick(Qt.Key_Backspace)
            verify(!ok.enabled)
        }

        // The copies go out after the close has cleared the dialog; spaces stay.
        function test_confirmCarriesThePassword() {
            const dialog = makeDialog()
            tryVerify(() => findChild(dialog, "secureDownloadPasswordField").activeFocus)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Enter)
            compare(confirmations.count, 1)
            compare(confirmations.signalArguments[0][0], "/a/archive.7z")
            compare(confirmations.signalArguments[0][1], " a ")
            compare(dialog.sourcePath, "")
            compare(findChild(dialog, "secureDownloadPasswordField").text, "")
        }

        // Enter and the keypad's Enter accept and Escape cancels, also when the
        // focus has left the field for the dialog itself.
        function test_keysAnywhereInTheDialog_data() {
            return [{tag: "return in field", key: Qt.Key_Return, onDialog: false, confirms: true},
                    {tag: "keypad enter in field", key: Qt.Key_Enter, onDialog: false, confirms: true},
                    {tag: "return on dialog", key: Qt.Key_Return, onDialog: true, confirms: true},
                    {tag: "keypad enter on dialog", key: Qt.Key_Enter, onDialog: true, confirms: true},
                    {tag: "escape on dialog", key: Qt.Key_Escape, onDialog: true, confirms: false}]
        }

        function test_keysAnywhereInTheDialog(data) {
            const dialog = makeDialog()
            const field = findChild(dialog, "secureDownloadPasswordField")
            tryVerify(() => field.activeFocus)
            keyClick(Qt.Key_P)
            if (data.onDialog) {
                dialog.contentItem.forceActiveFocus()
                verify(!field.activeFocus)
            }
            keyClick(data.key)
            tryVerify(() => !dialog.visible)
            compare(confirmations.count, data.confirms ? 1 : 0)
            if (data.confirms)
                compare(confirmations.signalArguments[0][1], "p")
            compare(field.text, "")
        }

        function test_escapeAndPressOutside() {
            const dialog = makeDialog()
            tryVerify(() => findChild(dialog, "secureDownloadPasswordField").activeFocus)
            keyClick(Qt.Key_A)
            mouseClick(root, 2, 2)
            verify(dialog.visible)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !dialog.visible)
            compare(confirmations.count, 0)
            dialog.openForFile("/a/other.7z")
            tryVerify(() => dialog.opened)
            compare(findChild(dialog, "secureDownloadPasswordField").text, "")
        }

        function test_emptyPathNeverConfirms() {
            const dialog = createTemporaryObject(passwordComponent, root)
            confirmations.target = dialog
            confirmations.clear()
            dialog.openForFile("")
            tryVerify(() => dialog.opened)
            keyClick(Qt.Key_A)
            verify(!findChild(dialog, "secureDownloadPasswordOk").enabled)
            keyClick(Qt.Key_Return)
            compare(confirmations.count, 0)
            verify(dialog.visible)
        }

        // Opened again after a refused password it says so, its field empty and
        // focused; Escape still cancels, and the next file's first ask is silent.
        function test_refusedPasswordIsSaid() {
            const dialog = makeDialog()
            const notice = findChild(dialog, "secureDownloadPasswordNotice")
            const field = findChild(dialog, "secureDownloadPasswordField")
            verify(!notice.visible)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Return)
            tryVerify(() => !dialog.visible)
            dialog.askAgain("/a/archive.7z")
            tryVerify(() => dialog.opened)
            verify(notice.visible)
            compare(notice.text, "The password was wrong. Type it again.")
            compare(field.text, "")
            tryVerify(() => field.activeFocus)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !dialog.visible)
            compare(confirmations.count, 1)
            dialog.openForFile("/a/other.7z")
            tryVerify(() => dialog.opened)
            verify(!notice.visible)
        }

        // Another file on an open dialog clears what was typed.
        function test_retarget() {
            const dialog = makeDialog()
            tryVerify(() => findChild(dialog, "secureDownloadPasswordField").activeFocus)
            keyClick(Qt.Key_A)
            dialog.openForFile("/a/second.7z")
            verify(dialog.visible)
            compare(dialog.sourcePath, "/a/second.7z")
            compare(findChild(dialog, "secureDownloadPasswordField").text, "")
        }
    }
}
