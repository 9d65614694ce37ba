import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/" as BrowserUi

// The copy menu's rules without a real pointer: when it opens, what Copy takes,
// when it closes by itself. The clipboard as another program reads it is in
// tst_browser_controls_input.
Item {
    id: root
    width: 500
    height: 300

    Component {
        id: textComponent
        TextEdit {
            property alias menu: menu
            x: 20
            y: 20
            width: 300
            height: 30
            readOnly: true
            selectByMouse: true
            text: "Cookie id=42 set by example.org"
            BrowserUi.ReadOnlyCopyMenu {
                id: menu
            }
        }
    }

    TestCase {
        name: "ReadOnlyCopyMenu"
        when: windowShown

        function copyAction(menu) {
            return menu.itemAt(0)
        }

        // Copy chosen with the keys, as a user may (the pointer's choice is in
        // tst_browser_controls_input).
        function chooseCopy() {
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
        }

        function test_settings() {
            const text = createTemporaryObject(textComponent, root)
            const menu = text.menu
            compare(menu.objectName, "readOnlyCopyMenu")
            compare(menu.target, text)
            verify(menu.available)
            compare(menu.pointerHandler.parent, text)
            compare(menu.pointerHandler.objectName, "readOnlyCopyPointer")
            compare(menu.pointerHandler.z, 1000)
            compare(menu.pointerHandler.acceptedButtons, Qt.RightButton)
            verify(menu.pointerHandler.preventStealing)
            compare(menu.count, 1)
            compare(copyAction(menu).objectName, "readOnlyCopyAction")
            compare(copyAction(menu).text, "Copy")
        }

        function test_availability_data() {
            return [
                {tag: "read-only", property: "readOnly", value: true, available: true},
                {tag: "editable", property: "readOnly", value: false, available: false},
                {tag: "disabled", property: "enabled", value: false, available: false},
                {tag: "hidden", property: "visible", value: false, available: false},
                {tag: "not selectable", property: "selectByMouse", value: false, available: false}
            ]
        }

        function test_availability(data) {
            const text = createTemporaryObject(textComponent, root)
            text[data.property] = data.value
            compare(text.menu.available, data.available)
            compare(text.menu.pointerHandler.enabled, data.available)
            text.menu.openAt(10, 10)
            compare(text.menu.visible, data.available)
            text.menu.close()
        }

        // Copy through the text item: the selection, or the whole text.
        function test_copy_data() {
            return [{tag: "whole text", start: 0, end: 0, copied: "Cookie id=42 set by example.org"},
                    {tag: "selection", start: 7, end: 12, copied: "id=42"}]
        }

        function test_copy(data) {
            const text = createTemporaryObject(textComponent, root)
            text.select(data.start, data.end)
            testHelper.clipboardText = "before"
            mousePress(text, 60, 15, Qt.RightButton)
            mouseRelease(text, 60, 15, Qt.RightButton)
            tryVerify(() => text.menu.opened)
            verify(text.menu.keepSelection)
            verify(text.persistentSelection)
            compare(text.selectedText, data.copied)
            chooseCopy()
            tryVerify(() => !text.menu.visible)
            compare(testHelper.clipboardText, data.copied)
            // The hold ends a turn after closing; the text's own setting returns.
            tryVerify(() => !text.menu.keepSelection)
            verify(!text.persistentSelection)
        }

        function test_empty_text_offers_copy_disabled() {
            const text = createTemporaryObject(textComponent, root, {text: ""})
            text.menu.openAt(10, 10)
            tryVerify(() => text.menu.opened)
            verify(!copyAction(text.menu).enabled)
            testHelper.clipboardText = "before"
            chooseCopy()
            compare(testHelper.clipboardText, "before")
            text.menu.close()
        }

        function test_closes_when_the_target_changes_data() {
            return [{tag: "made editable", property: "readOnly", value: false},
                    {tag: "disabled", property: "enabled", value: false}]
        }

        function test_closes_when_the_target_changes(data) {
            const text = createTemporaryObject(textComponent, root)
            text.menu.openAt(10, 10)
            tryVerify(() => text.menu.opened)
            text[data.property] = data.value
            tryVerify(() => !text.menu.visible)
        }

        // Left presses stay the text's own: a double click selects a word.
        function test_left_button_selects_as_usual() {
            const text = createTemporaryObject(textComponent, root)
            mouseDoubleClickSequence(text, 30, 15)
            verify(text.selectedText.length > 0)
            verify(text.text.indexOf(text.selectedText) >= 0)
            verify(!text.menu.visible)
        }
    }
}
