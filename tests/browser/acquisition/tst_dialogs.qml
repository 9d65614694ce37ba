import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import "qrc:/" as BrowserUi

// The address and user-agent dialogs: what each of their actions hands the
// opener, the address dialog's keyboard focus, that only Escape and their
// buttons close them, their width and the outline of their field.
Item {
    id: root
    width: 1000
    height: 700

    Component {
        id: goComponent
        BrowserUi.Go {}
    }
    Component {
        id: agentComponent
        BrowserUi.UA {}
    }

    // The page behind the dialogs, which can take the keyboard.
    Item {
        id: page
        anchors.fill: parent
        focus: false
    }

    // A notice that opens over a dialog and takes the keyboard, as the
    // acquisition window's notices do.
    Component {
        id: noticeComponent
        Popup {
            parent: Overlay.overlay
            modal: true
            focus: true
            contentItem: Button {
                text: "OK"
                focus: true
            }
        }
    }

    SignalSpy {
        id: goSpy
        signalName: "go"
    }

    TestCase {
        name: "Dialogs"
        when: windowShown

        function open(component, properties) {
            const dialog = createTemporaryObject(component, root, properties)
            verify(dialog)
            goSpy.target = dialog
            goSpy.clear()
            dialog.open()
            tryCompare(dialog, "opened", true)
            return dialog
        }

        function named(dialog, name) {
            return findChild(dialog.contentItem, name)
        }

        function test_addressActions_data() {
            return [{tag: "first OK hands the typed text", key: 0, button: "addressDialogOkButton", typed: "example.test/p",
                        i: -1, url: "example.test/p"},
                    {tag: "Return in the field", key: Qt.Key_Return, field: "addressDialogField", typed: " spaced ",
                        i: -1, url: " spaced "},
                    {tag: "keypad Enter in the field", key: Qt.Key_Enter, field: "addressDialogField", typed: "a",
                        i: -1, url: "a"},
                    {tag: "empty field", key: 0, button: "addressDialogOkButton", typed: "", i: -1, url: ""},
                    {tag: "second OK hands the chosen application", key: 0, button: "webApplicationOkButton",
                        typed: "ignored", i: 0, url: "app.example.test"},
                    {tag: "Return on the choice", key: Qt.Key_Return, field: "webApplicationChoice", typed: "x",
                        i: 0, url: "app.example.test"}]
        }

        function test_addressActions(data) {
            const dialog = open(goComponent, {currentUrl: "https://shown.example.test/"})
            const field = named(dialog, "addressDialogField")
            compare(field.text, "https://shown.example.test/")
            compare(named(dialog, "webApplicationChoice").currentIndex, 0)
            field.text = data.typed
            if (data.key) {
                named(dialog, data.field).forceActiveFocus()
                keyClick(data.key)
            } else {
                named(dialog, data.button).clicked()
            }
            compare(goSpy.count, 1)
            compare(goSpy.signalArguments[0][0], data.i)
            compare(goSpy.signalArguments[0][1], data.url)
            tryCompare(dialog, "visible", false)
        }

        // Typed at once, without a click, the keys replace the shown address,
        // or fill the empty field of a new tab.
        function test_typingReplacesTheShownAddress_data() {
            return [{tag: "a page's address", shown: "https://shown.example.test/"},
                    {tag: "a new tab", shown: ""}]
        }

        function test_typingReplacesTheShownAddress(data) {
            const dialog = open(goComponent, {currentUrl: data.shown})
            const field = named(dialog, "addressDialogField")
            tryVerify(function () {
                return field.activeFocus
            }, 3000, "the address field's keyboard focus")
            compare(field.selectedText, data.shown)
            compare(field.outlineColor, "#f9c712")
            for (const key of "new.test")
                keyClick(key)
            keyClick(Qt.Key_Return)
            compare(goSpy.count, 1)
            compare(goSpy.signalArguments[0][0], -1)
            compare(goSpy.signalArguments[0][1], "new.test")
        }

        // The keyboard taken from the field, by a notice over the dialog or by
        // the page behind it, takes the field's selection with it: given back
        // before anything was typed (by the notice's end, or by a click in the
        // field), the field selects the shown address again, so that the keys
        // replace it; what was typed stays as typed.
        function test_keyboardTakenFromTheField_data() {
            return [{tag: "a notice, nothing typed", notice: true, typed: "", url: "new.test"},
                    {tag: "a notice, typed before", notice: true, typed: "a.test/", url: "a.test/new.test"},
                    {tag: "the page, then a click", notice: false, typed: "", url: "new.test"}]
        }

        function test_keyboardTakenFromTheField(data) {
            const shown = "https://shown.example.test/cookies.html"
            const dialog = open(goComponent, {currentUrl: shown})
            const field = named(dialog, "addressDialogField")
            tryVerify(function () {
                return field.activeFocus
            }, 3000, "the address field's keyboard focus")
            for (const key of data.typed)
                keyClick(key)
            if (data.notice) {
                const notice = createTemporaryObject(noticeComponent, root)
                notice.open()
                tryCompare(notice, "opened", true)
                verify(!field.activeFocus)
                notice.close()
            } else {
                page.forceActiveFocus()
                verify(!field.activeFocus)
                compare(field.selectedText, "")
                mouseClick(field, field.width / 2, field.height / 2)
            }
            tryVerify(function () {
                return field.activeFocus
            }, 3000, "the keyboard back in the address field")
            compare(field.selectedText, data.typed === "" ? shown : "")
            for (const key of "new.test")
                keyClick(key)
            keyClick(Qt.Key_Return)
            compare(goSpy.count, 1)
            compare(goSpy.signalArguments[0][1], data.url)
        }

        function test_onlyEscapeAndButtonsClose_data() {
            return [{tag: "address dialog", component: goComponent, cancel: "addressDialogCancelButton"},
                    {tag: "user-agent dialog", component: agentComponent, cancel: "userAgentDialogCancelButton"}]
        }

        function test_onlyEscapeAndButtonsClose(data) {
            const dialog = open(data.component, {})
            mouseClick(root, 10, 10)
            verify(dialog.opened)
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
            dialog.open()
            tryCompare(dialog, "opened", true)
            named(dialog, data.cancel).clicked()
            tryCompare(dialog, "visible", false)
            compare(goSpy.count, 0)
        }

        function test_userAgentHandsTheTextAsTyped_data() {
            return [{tag: "unedited", typed: null, expected: "Agent/7 (X11)"},
                    {tag: "edited with blanks", typed: "  Other/2  ", expected: "  Other/2  "},
                    {tag: "empty", typed: "", expected: ""}]
        }

        function test_userAgentHandsTheTextAsTyped(data) {
            const dialog = open(agentComponent, {currentValue: "Agent/7 (X11)"})
            const field = named(dialog, "userAgentDialogField")
            compare(field.text, "Agent/7 (X11)")
            compare(field.caption, "type in Your User Agent")
            if (data.typed !== null)
                field.text = data.typed
            named(dialog, "userAgentDialogOkButton").clicked()
            compare(goSpy.count, 1)
            compare(goSpy.signalArguments[0][0], data.expected)
            tryCompare(dialog, "visible", false)
        }

        function test_widthAndOutline() {
            const dialog = open(goComponent, {})
            compare(dialog.width, 600)
            const window = root.Window.window
            window.width = 600
            tryCompare(dialog, "width", 520)
            compare(dialog.x, Math.round((dialog.parent.width - dialog.width) / 2))
            window.width = 1000
            tryCompare(dialog, "width", 600)
            const field = named(dialog, "addressDialogField")
            named(dialog, "webApplicationChoice").forceActiveFocus()
            compare(field.outlineColor, "#355d93")
            mouseClick(field)
            verify(field.activeFocus)
            compare(field.outlineColor, "#f9c712")
            // Reached with Tab, the address is taken whole, to be typed over.
            field.text = "https://old.example.test/"
            field.focus = false
            dialog.contentItem.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(field.activeFocus)
            compare(field.selectedText, "https://old.example.test/")
        }

        function test_noWebApplications() {
            const saved = kalvent.forensics.webApps
            kalvent.forensics.webApps = []
            const dialog = open(goComponent, {currentUrl: "https://shown.example.test/"})
            named(dialog, "webApplicationOkButton").clicked()
            compare(goSpy.count, 1)
            compare(goSpy.signalArguments[0][1], "")
            kalvent.forensics.webApps = saved
        }
    }
}
