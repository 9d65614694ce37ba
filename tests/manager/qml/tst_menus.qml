import QtQuick
import QtTest
import "qrc:/" as KalventUi

Item {
    id: root
    width: 500
    height: 400

    Component {
        id: menuComponent
        KalventUi.Menu {
            KalventUi.MenuItem {
                text: "Open"
            }
            KalventUi.MenuItem {
                text: "Delete"
                enabled: false
            }
            KalventUi.MenuItem {
                text: "Export the acquisition together with every evidence file and its time stamps"
            }
        }
    }

    Component {
        id: itemComponent
        KalventUi.MenuItem {}
    }

    Component {
        id: readOnlyTextComponent
        TextEdit {
            x: 20
            y: 20
            width: 300
            text: "Case 2024-17: seized phone"
            readOnly: true
            selectByMouse: true
            font.pixelSize: 14
            KalventUi.ReadOnlyCopyMenu {}
        }
    }

    Component {
        id: persistentAreaComponent
        KalventUi.TextArea {
            x: 20
            y: 20
            width: 300
            text: "Integrity verified"
            readOnly: true
            persistentSelection: true
        }
    }

    TestCase {
        name: "Menus"
        when: windowShown

        function menuOf(target) {
            return findChild(target, "readOnlyCopyMenu")
        }

        function copyEntry(target) {
            return findChild(menuOf(target), "readOnlyCopyAction")
        }

        function test_menu_geometry_and_scrolling() {
            const menu = createTemporaryObject(menuComponent, root)
            menu.popup(root, 10, 10)
            tryVerify(() => menu.opened)
            compare(menu.padding, 6)
            compare(menu.margins, 0)
            const list = menu.contentItem
            compare(list.spacing, 2)
            compare(list.contentHeight, 3 * 34 + 2 * 2)
            compare(menu.height, list.contentHeight + 12)
            verify(!list.interactive)
            // Entries that do not fit into the menu's height scroll.
            menu.height = 60
            verify(list.interactive)
            menu.close()
        }

        function test_long_entry_is_elided() {
            const menu = createTemporaryObject(menuComponent, root)
            menu.width = 180
            menu.popup(root, 10, 10)
            tryVerify(() => menu.opened)
            const entry = menu.itemAt(2)
            compare(entry.width, 180 - 12)
            verify(entry.contentItem.truncated)
            menu.close()
        }

        function test_entry_looks_data() {
            return [
                {tag: "normal", enabled: true, highlighted: false, text: "#D8E5F7", bold: false,
                    fill: "transparent", border: 0},
                {tag: "highlighted", enabled: true, highlighted: true, text: "#F9C712", bold: true, fill: "#284A79",
                    border: 1},
                {tag: "disabled", enabled: false, highlighted: false, text: "#6F819D", bold: false,
                    fill: "transparent", border: 0}
            ]
        }

        function test_entry_looks(data) {
            const entry = createTemporaryObject(itemComponent, root, {text: "Copy", enabled: data.enabled,
                                                    highlighted: data.highlighted})
            compare(entry.implicitWidth, 170)
            compare(entry.implicitHeight, 34)
            compare(entry.leftPadding, 12)
            compare(entry.rightPadding, 12)
            verify(Qt.colorEqual(entry.contentItem.color, data.text))
            compare(entry.contentItem.font.bold, data.bold)
            compare(entry.contentItem.font.pixelSize, 12)
            verify(Qt.colorEqual(entry.background.color, data.fill))
            compare(entry.background.border.width, data.border)
            compare(entry.background.radius, 6)
        }

        function test_right_press_without_selection_offers_the_whole_text() {
            const text = createTemporaryObject(readOnlyTextComponent, root)
            mousePress(text, 40, 8, Qt.RightButton)
            const menu = menuOf(text)
            tryVerify(() => menu.opened)
            compare(text.selectedText, text.text)
            verify(copyEntry(text).enabled)
            verify(menu.keepSelection)
            mouseRelease(text, 40, 8, Qt.RightButton)
            testHelper.clipboardText = "before"
            mouseClick(copyEntry(text))
            tryVerify(() => !menu.visible)
            compare(testHelper.clipboardText, text.text)
            tryVerify(() => !menu.keepSelection)
        }

        function test_right_press_keeps_a_selection() {
            const text = createTemporaryObject(readOnlyTextComponent, root)
            text.select(5, 12)
            const cursor = text.cursorPosition
            mousePress(text, 200, 8, Qt.RightButton)
            mouseRelease(text, 200, 8, Qt.RightButton)
            const menu = menuOf(text)
            tryVerify(() => menu.opened)
            compare(text.selectedText, "2024-17")
            compare(text.cursorPosition, cursor)
            mouseClick(copyEntry(text))
            compare(testHelper.clipboardText, "2024-17")
            // The selection is still the user's after the menu has closed.
            tryVerify(() => !menu.keepSelection)
            compare(text.selectedText, "2024-17")
        }

        function test_empty_text_offers_a_disabled_copy() {
            const text = createTemporaryObject(readOnlyTextComponent, root, {text: ""})
            text.width = 300
            text.height = 20
            mousePress(text, 40, 8, Qt.RightButton)
            mouseRelease(text, 40, 8, Qt.RightButton)
            tryVerify(() => menuOf(text).opened)
            verify(!copyEntry(text).enabled)
            menuOf(text).close()
        }

        function test_no_menu_data() {
            return [
                {tag: "editable", property: "readOnly", value: false},
                {tag: "disabled", property: "enabled", value: false},
                {tag: "not mouse-selectable", property: "selectByMouse", value: false}
            ]
        }

        function test_no_menu(data) {
            const text = createTemporaryObject(readOnlyTextComponent, root)
            text[data.property] = data.value
            const menu = menuOf(text)
            verify(!menu.available)
            verify(!findChild(text, "readOnlyCopyPointer").enabled)
            mousePress(text, 40, 8, Qt.RightButton)
            mouseRelease(text, 40, 8, Qt.RightButton)
            wait(100)
            verify(!menu.visible)
            compare(text.selectedText, "")
        }

        function test_menu_closes_when_unavailable_data() {
            return [
                {tag: "becomes editable", property: "readOnly", value: false},
                {tag: "becomes disabled", property: "enabled", value: false},
                {tag: "becomes hidden", property: "visible", value: false}
            ]
        }

        function test_menu_closes_when_unavailable(data) {
            const text = createTemporaryObject(readOnlyTextComponent, root)
            menuOf(text).openAt(30, 8)
            tryVerify(() => menuOf(text).opened)
            text[data.property] = data.value
            tryVerify(() => !menuOf(text).visible)
        }

        function test_selection_hold_restores_the_targets_own_value_data() {
            return [
                {tag: "text edit without persistent selection", component: readOnlyTextComponent, own: false},
                {tag: "text area with persistent selection", component: persistentAreaComponent, own: true}
            ]
        }

        function test_selection_hold_restores_the_targets_own_value(data) {
            const text = createTemporaryObject(data.component, root)
            const menu = menuOf(text)
            menu.openAt(30, 8)
            tryVerify(() => menu.opened)
            compare(text.persistentSelection, true)
            menu.close()
            tryVerify(() => !menu.keepSelection)
            compare(text.persistentSelection, data.own)
        }

        function test_left_button_selects_as_before() {
            const text = createTemporaryObject(readOnlyTextComponent, root)
            mouseDrag(text, 2, 8, 60, 0)
            verify(text.selectedText.length > 0)
            verify(!menuOf(text).visible)
        }
    }
}
