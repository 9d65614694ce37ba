import QtQuick
import QtTest
import "qrc:/" as KalventUi
import "../../support/probe.js" as Probe

Rectangle {
    id: root
    width: 500
    height: 400
    color: "#000000"

    Component {
        id: fieldComponent
        KalventUi.KalventTextField {
            x: 20
            y: 20
            width: 200
            height: 30
        }
    }

    Component {
        id: areaComponent
        KalventUi.TextArea {
            x: 20
            y: 80
            width: 200
        }
    }

    // Something else to hold the focus.
    Component {
        id: otherComponent
        TextInput {
            x: 300
            y: 300
            width: 50
            height: 20
        }
    }

    TestCase {
        name: "TextInputs"
        when: windowShown

        function init() {
            mouseMove(root, 490, 390)
        }

        function editMenu(control) {
            return findChild(control, "editableTextMenu")
        }

        function entries(menu) {
            const result = {}
            for (let i = 0; i < menu.count; ++i)
                result[menu.itemAt(i).text] = menu.itemAt(i).enabled
            return result
        }

        function test_looks_data() {
            return [
                {tag: "field, enabled", component: fieldComponent, enabled: true, focus: false,
                    text: "#EAF2FF", placeholder: "#7FA2D0", fill: "#071426", border: "#355D93"},
                {tag: "field, focused", component: fieldComponent, enabled: true, focus: true,
                    text: "#EAF2FF", placeholder: "#7FA2D0", fill: "#071426", border: "#F9C712"},
                // Whatever its focus: the disabled look.
                {tag: "field, disabled and focused", component: fieldComponent, enabled: false, focus: true,
                    text: "#7B8EA8", placeholder: "#52647D", fill: "#0B1728", border: "#253B5A"},
                {tag: "area, enabled", component: areaComponent, enabled: true, focus: false,
                    text: "#EAF2FF", placeholder: "#7FA2D0", fill: "#071426", border: "#355D93"},
                {tag: "area, focused", component: areaComponent, enabled: true, focus: true,
                    text: "#EAF2FF", placeholder: "#7FA2D0", fill: "#071426", border: "#F9C712"},
                {tag: "area, disabled", component: areaComponent, enabled: false, focus: false,
                    text: "#7B8EA8", placeholder: "#52647D", fill: "#0B1728", border: "#253B5A"}
            ]
        }

        function test_looks(data) {
            const control = createTemporaryObject(data.component, root, {text: "Proxy"})
            if (data.focus)
                control.forceActiveFocus()
            control.enabled = data.enabled
            verify(Qt.colorEqual(control.color, data.text))
            verify(Qt.colorEqual(control.placeholderTextColor, data.placeholder))
            verify(Qt.colorEqual(control.selectionColor, "#4A90E2"))
            verify(Qt.colorEqual(control.selectedTextColor, "#FFFFFF"))
            compare(control.background.radius, 8)
            waitForRendering(control)
            const image = grabImage(control)
            const fill = image.pixel(control.width - 4, control.height / 2)
            const border = image.pixel(control.width / 2, 0)
            verify(Probe.near(fill, data.fill), "fill " + Probe.describe(fill))
            verify(Probe.near(border, data.border), "border " + Probe.describe(border))
        }

        function test_hovered_border() {
            const field = createTemporaryObject(fieldComponent, root)
            mouseMove(field, 100, 15)
            tryVerify(() => field.hovered)
            verify(Qt.colorEqual(field.background.border.color, "#7FA2D0"))
        }

        function test_paddings_data() {
            return [
                {tag: "field", component: fieldComponent, top: 4, bottom: 4},
                {tag: "area", component: areaComponent, top: 8, bottom: 8}
            ]
        }

        function test_paddings(data) {
            const control = createTemporaryObject(data.component, root)
            compare(control.leftPadding, 12)
            compare(control.rightPadding, 12)
            compare(control.topPadding, data.top)
            compare(control.bottomPadding, data.bottom)
            compare(control.font.pointSize, 8)
            verify(control.selectByMouse)
        }

        // What the edit menu offers for the state of the text.
        function test_edit_menu_data() {
            return [
                {tag: "field, empty", component: fieldComponent, text: "", select: false,
                    expected: {"Cut": false, "Copy": false, "Paste": true, "Select All": false}},
                {tag: "field, text without selection", component: fieldComponent, text: "8080", select: false,
                    expected: {"Cut": false, "Copy": false, "Paste": true, "Select All": true}},
                {tag: "field, selected text", component: fieldComponent, text: "8080", select: true,
                    expected: {"Cut": true, "Copy": true, "Paste": true, "Select All": true}},
                {tag: "area, selected text", component: areaComponent, text: "notes", select: true,
                    expected: {"Cut": true, "Copy": true, "Paste": true, "Select All": true}}
            ]
        }

        function test_edit_menu(data) {
            const other = createTemporaryObject(otherComponent, root)
            other.forceActiveFocus()
            const control = createTemporaryObject(data.component, root, {text: data.text})
            if (data.select)
                control.selectAll()
            mouseClick(control, 20, 10, Qt.RightButton)
            const menu = editMenu(control)
            tryVerify(() => menu.opened)
            compare(menu.count, 4)
            compare(entries(menu), data.expected)
            compare(findChild(control, "readOnlyCopyMenu").visible, false)
            menu.close()
            tryVerify(() => !menu.visible)
            // The tap gave the field the focus, back with it once the menu closes:
            // gold border.
            tryVerify(() => control.activeFocus)
            verify(Qt.colorEqual(control.background.border.color, "#F9C712"))
        }

        function test_edit_menu_acts_on_the_field() {
            const field = createTemporaryObject(fieldComponent, root, {text: "8080"})
            testHelper.clipboardText = "before"
            field.selectAll()
            mouseClick(field, 20, 10, Qt.RightButton)
            const menu = editMenu(field)
            tryVerify(() => menu.opened)
            mouseClick(menu.itemAt(0)) // Cut
            tryVerify(() => !menu.visible)
            compare(testHelper.clipboardText, "8080")
            compare(field.text, "")
            mouseClick(field, 20, 10, Qt.RightButton)
            tryVerify(() => menu.opened)
            mouseClick(menu.itemAt(2)) // Paste
            compare(field.text, "8080")
        }

        // The field takes the focus back when its menu closes, but not from a
        // field pressed while the menu was open.
        function test_press_on_another_field_keeps_the_focus_there() {
            const field = createTemporaryObject(fieldComponent, root, {text: "8080"})
            const other = createTemporaryObject(fieldComponent, root, {y: 300, text: "other"})
            mouseClick(field, 20, 10, Qt.RightButton)
            const menu = editMenu(field)
            tryVerify(() => menu.opened)
            mouseClick(other, 100, 15)
            tryVerify(() => !menu.visible)
            tryVerify(() => other.activeFocus)
            wait(100)
            verify(other.activeFocus)
            verify(!field.activeFocus)
        }

        function test_read_only_field_offers_copy_only() {
            const field = createTemporaryObject(fieldComponent, root, {text: "C-20240101-120000000UTC",
                                                    readOnly: true})
            mousePress(field, 20, 10, Qt.RightButton)
            mouseRelease(field, 20, 10, Qt.RightButton)
            const copyMenu = findChild(field, "readOnlyCopyMenu")
            tryVerify(() => copyMenu.opened)
            compare(field.selectedText, field.text)
            compare(copyMenu.count, 1)
            verify(!editMenu(field).visible)
            copyMenu.close()
        }

        function test_disabled_field_opens_nothing() {
            const field = createTemporaryObject(fieldComponent, root, {text: "8080", enabled: false})
            mouseClick(field, 20, 10, Qt.RightButton)
            wait(100)
            verify(!editMenu(field).visible)
            verify(!findChild(field, "readOnlyCopyMenu").visible)
        }

        function test_show_error_data() {
            return [
                {tag: "once", placeholder: "Proxy Port", calls: 1, expected: "Please enter Proxy Port"},
                {tag: "twice", placeholder: "Proxy Port", calls: 2, expected: "Please enter Please enter Proxy Port"},
                {tag: "empty placeholder", placeholder: "", calls: 1, expected: "Please enter "}
            ]
        }

        function test_show_error(data) {
            const field = createTemporaryObject(fieldComponent, root, {placeholderText: data.placeholder})
            for (let i = 0; i < data.calls; ++i)
                field.showError()
            compare(field.placeholderText, data.expected)
            verify(Qt.colorEqual(field.placeholderTextColor, "#F9C712"))
            verify(field.activeFocus)
            // Fixed from then on.
            field.enabled = false
            verify(Qt.colorEqual(field.placeholderTextColor, "#F9C712"))
        }

        function test_area_wraps_inside_a_long_word() {
            const area = createTemporaryObject(areaComponent, root)
            area.text = "short words that wrap at their boundaries"
            verify(area.lineCount > 1)
            area.text = "x".repeat(200)
            verify(area.lineCount > 1)
            verify(area.contentWidth <= area.width - 24)
        }

        // A focused field's cursor blinks while it is used and then stands
        // shown, asking for no more frames; a key wakes it again.
        function test_cursor_rests_data() {
            return [{tag: "field", component: fieldComponent}, {tag: "area", component: areaComponent}]
        }

        function test_cursor_rests(data) {
            const control = createTemporaryObject(data.component, root, {text: "Proxy"})
            control.forceActiveFocus()
            // Made as the field takes the focus.
            const cursor = findChild(control, "restingCursor")
            verify(cursor)
            cursor.blinkForMs = 1500
            cursor.wake()
            verify(cursor.blinking)
            tryVerify(function () { return !cursor.blinkShown }, 3000, "it blinks")
            tryVerify(function () { return !cursor.blinking }, 5000, "it rests")
            verify(cursor.visible && cursor.blinkShown)
            keyClick(Qt.Key_X)
            verify(cursor.blinking)
        }
    }
}
