import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/" as KalventUi
import "../../support/probe.js" as Probe

Rectangle {
    id: root
    width: 400
    height: 500
    color: "#000000"

    Component {
        id: comboComponent
        KalventUi.ComboBox {
            x: 20
            y: 20
        }
    }

    // A modal dialog holding a combo box, as the settings window holds its own.
    Component {
        id: modalDialogComponent
        Popup {
            property alias combo: dialogCombo
            width: 360
            height: 420
            modal: true
            dim: false
            closePolicy: Popup.NoAutoClose
            KalventUi.ComboBox {
                id: dialogCombo
                y: 10
            }
        }
    }

    Component {
        id: listModelComponent
        ListModel {
            ListElement {
                text: "Direct"
            }
            ListElement {
                text: "Tor"
            }
        }
    }

    Component {
        id: focusTaker
        Item {
            focus: true
        }
    }

    TestCase {
        name: "ComboBox"
        when: windowShown

        function childNamed(item, name) {
            for (let i = 0; i < item.children.length; ++i) {
                if (item.children[i].objectName === name)
                    return item.children[i]
            }
            return null
        }

        function rows(count) {
            const list = []
            for (let i = 0; i < count; ++i)
                list.push("Row " + i)
            return list
        }

        function test_geometry() {
            const combo = createTemporaryObject(comboComponent, root, {model: ["Europe/Rome"]})
            compare(combo.width, 180)
            compare(combo.height, 34)
            compare(combo.leftPadding, 8)
            compare(combo.rightPadding, 34)
            compare(combo.font.pointSize, 8)
            // Text from 16 px after the left edge to 68 px before the right one.
            compare(combo.contentItem.x + combo.contentItem.leftPadding, 16)
            compare(combo.width - (combo.contentItem.x + combo.contentItem.width - combo.contentItem.rightPadding),
                    68)
            compare(combo.indicator.x + combo.indicator.width, 180 - 12)
            compare(combo.indicator.y, Math.round((34 - 7) / 2))
        }

        function test_popup_data() {
            return [
                {tag: "no rows", count: 0, height: 2, scrolls: false},
                {tag: "3 rows", count: 3, height: 104, scrolls: false},
                {tag: "7 rows", count: 7, height: 240, scrolls: false},
                {tag: "8 rows", count: 8, height: 240, scrolls: true},
                {tag: "20 rows", count: 20, height: 240, scrolls: true}
            ]
        }

        function test_popup(data) {
            const combo = createTemporaryObject(comboComponent, root, {model: rows(data.count)})
            combo.popup.open()
            tryVerify(() => combo.popup.opened)
            compare(combo.popup.height, data.height)
            compare(combo.popup.y, 34 + 2)
            compare(combo.popup.width, 180)
            const list = combo.popup.contentItem
            compare(list.height, data.height - 2)
            // A scroll bar shows exactly while rows are hidden.
            const bar = childNamed(list, "comboListScrollBar")
            verify(bar)
            compare(bar.visible, data.scrolls)
            // A wheel turn over the list moves it only when rows are hidden.
            mouseWheel(list, 40, 40, 0, -240)
            if (data.scrolls)
                tryVerify(() => list.contentY > 0)
            else {
                wait(300)
                compare(list.contentY, 0)
            }
            combo.popup.close()
            tryVerify(() => !combo.popup.visible)
            // The rows exist only while the list is shown.
            compare(list.model, null)
        }

        // Over a modal dialog the list still takes the wheel, down to its last
        // row; a modal pop-up opened above the list takes it away again.
        function test_wheel_over_a_modal_dialog() {
            const dialog = createTemporaryObject(modalDialogComponent, root)
            dialog.open()
            tryVerify(() => dialog.opened)
            const combo = dialog.combo
            combo.model = rows(11)
            combo.popup.open()
            tryVerify(() => combo.popup.opened)
            const list = combo.popup.contentItem
            for (let turn = 0; turn < 6 && list.contentY < list.contentHeight - list.height; ++turn) {
                mouseWheel(list, 40, 40, 0, -120)
                tryVerify(() => !list.moving)
            }
            compare(list.contentY, list.contentHeight - list.height)
            const lastRow = list.itemAtIndex(10)
            verify(lastRow.mapToItem(list, 0, 0).y + lastRow.height <= list.height)

            const above = createTemporaryObject(modalDialogComponent, root, {x: 200, y: 300, width: 100, height: 50})
            above.open()
            tryVerify(() => above.opened)
            mouseWheel(list, 40, 40, 0, 240)
            wait(300)
            compare(list.contentY, list.contentHeight - list.height)
            above.close()
            combo.popup.close()
            dialog.close()
            tryVerify(() => !dialog.visible)
        }

        function test_row_texts_data() {
            return [
                {tag: "strings", model: ["One", "Two"], textRole: "", texts: ["One", "Two"]},
                // Only the rows: the closed box shows what the template makes of it.
                {tag: "strings with a text role", model: ["One", "Two"], textRole: "name", texts: ["One", "Two"],
                    rowsOnly: true},
                {tag: "objects", model: [{name: "Light", id: 1}, {name: "Dark", id: 2}], textRole: "name",
                    texts: ["Light", "Dark"]},
                {tag: "item model", model: "listModel", textRole: "text", texts: ["Direct", "Tor"]}
            ]
        }

        function test_row_texts(data) {
            const model = data.model === "listModel" ? createTemporaryObject(listModelComponent, root) : data.model
            const combo = createTemporaryObject(comboComponent, root, {textRole: data.textRole, model: model})
            combo.popup.open()
            tryVerify(() => combo.popup.opened)
            const list = combo.popup.contentItem
            tryCompare(list, "count", data.texts.length)
            for (let i = 0; i < data.texts.length; ++i) {
                const row = list.itemAtIndex(i)
                verify(row)
                compare(row.optionText, data.texts[i])
                compare(row.height, 34)
                compare(row.width, list.width)
            }
            if (!data.rowsOnly)
                compare(combo.displayText, data.texts[0])
            combo.popup.close()
        }

        function test_highlighted_row() {
            const combo = createTemporaryObject(comboComponent, root, {model: rows(3), currentIndex: 1})
            combo.popup.open()
            tryVerify(() => combo.popup.opened)
            const list = combo.popup.contentItem
            const current = list.itemAtIndex(1)
            const other = list.itemAtIndex(0)
            verify(current.highlighted)
            verify(Qt.colorEqual(current.contentItem.color, "#F9C712"))
            verify(current.contentItem.font.bold)
            compare(current.contentItem.font.pixelSize, 12)
            verify(Qt.colorEqual(current.background.color, "#284A79"))
            verify(Qt.colorEqual(current.background.border.color, "#F9C712"))
            compare(current.background.x, 2)
            compare(current.background.width, current.width - 4)
            verify(!other.highlighted)
            verify(Qt.colorEqual(other.contentItem.color, "#D8E5F7"))
            compare(other.background.border.width, 0)
            combo.popup.close()
        }

        // A name in another script stands on the line of the others, its row
        // highlighted or not, in the list as in the closed box: under the
        // Arabic interface's font (DejaVu Sans) "हिन्दी" came from a taller
        // fallback font and sat at its row's top.
        function test_names_share_one_baseline() {
            const names = ["Italiano", "हिन्दी", "العربية", "中文"]
            const combo = createTemporaryObject(comboComponent, root, {model: names, currentIndex: 1})
            combo.popup.open()
            tryVerify(() => combo.popup.opened)
            const list = combo.popup.contentItem
            const baselines = []
            for (let i = 0; i < names.length; ++i) {
                const row = list.itemAtIndex(i)
                verify(row)
                row.contentItem.font.family = "DejaVu Sans"
                baselines.push(row.contentItem.mapToItem(row, 0, row.contentItem.baselineOffset).y)
            }
            for (let i = 1; i < names.length; ++i)
                verify(Math.abs(baselines[i] - baselines[0]) <= 0.5, names[i] + ": " + baselines)
            // About the middle of its row: as a Latin name's stands.
            verify(Math.abs(baselines[0] - list.itemAtIndex(0).height / 2 - 4) <= 2, baselines[0])
            combo.popup.close()
            combo.contentItem.font.family = "DejaVu Sans"
            const closed = combo.contentItem.mapToItem(combo, 0, combo.contentItem.baselineOffset).y
            combo.currentIndex = 0
            const latin = combo.contentItem.mapToItem(combo, 0, combo.contentItem.baselineOffset).y
            verify(Math.abs(closed - latin) <= 0.5, closed + " " + latin)
        }

        function test_no_current_row_shows_no_text() {
            const combo = createTemporaryObject(comboComponent, root, {model: rows(3), currentIndex: -1})
            compare(combo.displayText, "")
            compare(combo.contentItem.text, "")
        }

        function test_disabled_greys_text_and_arrow() {
            const combo = createTemporaryObject(comboComponent, root, {model: ["Europe/Rome"]})
            // A grab renders the scene as it is; the polls below wait for the repaint.
            const arrowAt = () => grabImage(combo).pixel(combo.indicator.x + 5, combo.indicator.y + 2)
            tryVerify(() => Probe.near(arrowAt(), "#F9C712", 30))
            combo.enabled = false
            verify(Qt.colorEqual(combo.contentItem.color, "#6F819D"))
            tryVerify(() => Probe.near(arrowAt(), "#6F819D", 30))
            verify(Qt.colorEqual(combo.background.color, "#071426"))
            verify(Qt.colorEqual(combo.background.border.color, "#355D93"))
        }

        function test_border_gold_while_open_without_focus() {
            const combo = createTemporaryObject(comboComponent, root, {model: rows(2)})
            const other = createTemporaryObject(focusTaker, root)
            other.forceActiveFocus()
            verify(!combo.activeFocus)
            verify(Qt.colorEqual(combo.background.border.color, "#355D93"))
            combo.popup.open()
            tryVerify(() => combo.popup.visible)
            verify(!combo.activeFocus)
            verify(Qt.colorEqual(combo.background.border.color, "#F9C712"))
            combo.popup.close()
            tryVerify(() => !combo.popup.visible)
            mouseMove(combo, 90, 17)
            verify(Qt.colorEqual(combo.background.border.color, "#7FA2D0"))
            mouseMove(root, 390, 490)
        }

        function test_choosing_a_row() {
            const combo = createTemporaryObject(comboComponent, root, {model: rows(4)})
            mouseClick(combo, 90, 17)
            tryVerify(() => combo.popup.opened)
            const row = combo.popup.contentItem.itemAtIndex(2)
            mouseClick(row, 40, 17)
            tryVerify(() => !combo.popup.visible)
            compare(combo.currentIndex, 2)
            compare(combo.displayText, "Row 2")
        }
    }
}
