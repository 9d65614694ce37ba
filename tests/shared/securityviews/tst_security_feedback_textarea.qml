import QtQuick
import QtTest
import "qrc:/"

// The security text area's clipboard policy on the keys and its menu (the
// clipboard read by xclip), and the action feedback's toast and error pop-up.
Item {
    id: root
    width: 1000
    height: 800

    Component {
        id: areaComponent
        VelmoSecurityTextArea {
            x: 20
            y: 20
            width: 400
            height: 120
            text: "secret evidence"
        }
    }

    Component {
        id: feedbackComponent
        VelmoSecurityActionFeedback {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "SecurityFeedbackAndTextArea"
        when: windowShown

        function clipboard() {
            testHelper.readClipboard()
            tryVerify(() => testHelper.clipboardRead, 10000, "xclip did not read the clipboard")
            return testHelper.clipboardText
        }

        function selectedArea(copyAllowed) {
            const area = createTemporaryObject(areaComponent, root, {clipboardCopyAllowed: copyAllowed})
            area.editor.forceActiveFocus()
            area.editor.selectAll()
            return area
        }

        // The platform's Copy and Cut keys copy and remove nothing while
        // copying is off; the text and its selection stay.
        function test_copyKeysBlocked() {
            testHelper.setClipboard("earlier clipboard")
            const area = selectedArea(false)
            const keys = [[Qt.Key_C, Qt.ControlModifier], [Qt.Key_Insert, Qt.ControlModifier],
                          [Qt.Key_X, Qt.ControlModifier], [Qt.Key_Delete, Qt.ShiftModifier]]
            for (const [key, modifiers] of keys) {
                keyClick(key, modifiers)
                compare(area.text, "secret evidence")
                compare(area.editor.selectedText, "secret evidence")
            }
            compare(clipboard(), "earlier clipboard")
            // Typing still works.
            area.editor.cursorPosition = area.text.length
            keyClick(Qt.Key_S)
            compare(area.text, "secret evidences")

            // Allowed, the same key copies: the check above can see a copy.
            const allowed = selectedArea(true)
            keyClick(Qt.Key_C, Qt.ControlModifier)
            compare(clipboard(), "secret evidence")
        }

        function test_pasteKeysBlocked() {
            testHelper.setClipboard(" pasted")
            const area = createTemporaryObject(areaComponent, root, {clipboardPasteAllowed: false})
            area.editor.forceActiveFocus()
            area.editor.cursorPosition = area.text.length
            keyClick(Qt.Key_V, Qt.ControlModifier)
            keyClick(Qt.Key_Insert, Qt.ShiftModifier)
            compare(area.text, "secret evidence")
            verify(!area.contextMenu.menuItems[1].enabled)
            area.clipboardPasteAllowed = true
            verify(area.contextMenu.menuItems[1].enabled)
            keyClick(Qt.Key_V, Qt.ControlModifier)
            compare(area.text, "secret evidence pasted")
        }

        // A right click opens the menu at the pointer and keeps the selection.
        function test_contextMenu() {
            const area = createTemporaryObject(areaComponent, root, {clipboardCopyAllowed: false})
            area.editor.forceActiveFocus()
            area.editor.select(7, 15)
            waitForRendering(area)
            mouseClick(area.editor, 60, 12, Qt.RightButton)
            const menu = area.contextMenu
            tryVerify(() => menu.opened)
            compare(area.editor.selectionStart, 7)
            compare(area.editor.selectionEnd, 15)
            const copy = menu.menuItems[0]
            compare(copy.text, "Copy")
            verify(!copy.enabled)
            compare(menu.x, 60) // at the pointer, in the text area's coordinates
            keyClick(Qt.Key_Escape)
            tryVerify(() => !menu.opened)

            area.clipboardCopyAllowed = true
            testHelper.setClipboard("before")
            mouseClick(area.editor, 60, 12, Qt.RightButton)
            tryVerify(() => menu.opened)
            verify(copy.enabled)
            mouseClick(copy)
            tryVerify(() => !menu.opened)
            compare(clipboard(), "evidence")
        }

        function test_toast() {
            const feedback = createTemporaryObject(feedbackComponent, root)
            const toast = findChild(feedback, "toast")
            for (const [message, shown] of [["", "Done"], [null, "Done"], [undefined, "Done"], [0, "0"],
                                             ["Copied", "Copied"]]) {
                feedback.showSuccess(message)
                compare(feedback.successText, shown)
                verify(toast.visible)
                compare(toast.opacity, 1)
            }
            feedback.showCopied()
            compare(feedback.successText, "Copied")
            tryVerify(() => !toast.visible, 3000)
            compare(toast.opacity, 0)
            // An error ends the toast at once.
            feedback.showSuccess("Exported")
            feedback.showError("")
            verify(!toast.visible)
            compare(feedback.errorText, "The Security action failed.")
            feedback.dismissError()
        }

        function test_errorPopup() {
            const feedback = createTemporaryObject(feedbackComponent, root)
            const popup = findChild(feedback, "errorPopup")
            feedback.showError("The export failed: disk full.")
            tryVerify(() => feedback.errorVisible)
            compare(popup.width, 460)
            compare(popup.height, 180)
            compare(popup.x, (1000 - 460) / 2)
            const ok = findChild(popup.contentItem, "errorOkButton")
            tryVerify(() => ok.activeFocus)
            // Neither Escape nor a click outside closes it.
            keyClick(Qt.Key_Escape)
            mouseClick(root, 5, 5)
            verify(feedback.errorVisible)
            // A second message replaces the first and gives OK the focus again.
            ok.focus = false
            feedback.showError("Second")
            compare(feedback.errorText, "Second")
            tryVerify(() => ok.activeFocus)

            const scene = root.Window.window.contentItem
            waitForRendering(scene)
            const image = grabImage(scene)
            if (testHelper.screenshotPath("error-popup") !== "")
                image.save(testHelper.screenshotPath("error-popup"))
            verify(Qt.colorEqual(image.pixel(popup.x + popup.width / 2, popup.y), "#C9828C"),
                   "error border " + image.pixel(popup.x + popup.width / 2, popup.y))
            verify(Qt.colorEqual(image.pixel(popup.x + 20, popup.y + popup.height / 2), "#071426"))

            keyClick(Qt.Key_Return)
            tryVerify(() => !feedback.errorVisible)
            compare(feedback.errorText, "")
            feedback.showError("again")
            tryVerify(() => feedback.errorVisible)
            keyClick(Qt.Key_Enter, Qt.KeypadModifier)
            tryVerify(() => !feedback.errorVisible)
        }

        function test_errorPopupInASmallItem() {
            root.width = 300
            root.height = 200
            const feedback = createTemporaryObject(feedbackComponent, root)
            const popup = findChild(feedback, "errorPopup")
            feedback.showError("A long message ".repeat(40))
            tryVerify(() => feedback.errorVisible)
            compare(popup.width, 268)
            compare(popup.height, 168)
            compare(popup.x, 16)
            compare(popup.y, 16)
            feedback.dismissError()
            root.width = 1000
            root.height = 800
        }
    }
}
