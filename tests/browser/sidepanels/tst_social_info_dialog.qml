import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import "qrc:/" as BrowserUi

// The social info dialog over a model of the social information's shape: its
// size and place, the busy row, rows shown as plain text, the error text, its
// columns in either direction, and the closings that cancel the model (Escape,
// the buttons, invalidated).
Item {
    id: root
    width: 1000
    height: 800

    QtObject {
        id: socialModel
        property bool available: true
        property bool busy: false
        property string error: ""
        property var rows: []
        property int cancels: 0
        signal invalidated
        signal stateChanged
        function cancel() {
            cancels += 1
        }
    }

    // The dialog sizes itself against its parent, the window's overlay in the
    // program; here an item of the size under test.
    Item {
        id: stage
        width: 1000
        height: 800
    }

    Component {
        id: dialogComponent
        BrowserUi.SocialInfoDialog {
            socialInfoModel: socialModel
        }
    }

    TestCase {
        name: "SocialInfoDialog"
        when: windowShown

        function init() {
            T.Overlay.overlay.LayoutMirroring.enabled = false
            stage.width = 1000
            stage.height = 800
            socialModel.busy = false
            socialModel.error = ""
            socialModel.rows = []
            socialModel.cancels = 0
        }

        function openDialog() {
            const dialog = createTemporaryObject(dialogComponent, root)
            verify(dialog)
            dialog.open()
            tryCompare(dialog, "opened", true)
            return dialog
        }

        // The value texts of the rows, in order (the rows are the repeater's).
        function valueTexts(dialog) {
            const column = findChild(dialog, "socialInfoRows").contentItem.children[0]
            const values = []
            for (let i = 0; i < column.children.length; ++i) {
                const row = column.children[i]
                for (let j = 0; j < row.children.length; ++j) {
                    if (row.children[j].objectName === "socialInfoValue")
                        values.push(row.children[j])
                }
            }
            return values
        }

        function test_geometry_data() {
            return [{tag: "1000 x 800", w: 1000, h: 800, dw: 760, dh: 620, x: 120, y: 90},
                    {tag: "700 x 500", w: 700, h: 500, dw: 668, dh: 468, x: 16, y: 16},
                    {tag: "801 wide", w: 801, h: 800, dw: 760, dh: 620, x: 21, y: 90},
                    {tag: "32 wide", w: 32, h: 800, dw: 0, dh: 620, x: 16, y: 90}]
        }

        function test_geometry(data) {
            stage.width = data.w
            stage.height = data.h
            const dialog = openDialog()
            dialog.parent = stage
            compare(dialog.width, data.dw)
            compare(dialog.height, data.dh)
            compare(dialog.x, data.x)
            compare(dialog.y, data.y)
        }

        function test_rowsArePlainTextAndAlternate() {
            socialModel.busy = true
            socialModel.rows = [{field: "Platform", value: "Facebook"}]
            const dialog = openDialog()
            verify(findChild(dialog, "socialInfoBusy").running)
            compare(valueTexts(dialog).length, 0, "no rows while busy")
            socialModel.error = "No matching social post metadata was found."
            verify(!findChild(dialog, "socialInfoError").visible)
            socialModel.rows = [{field: "Platform", value: "<b>Facebook</b>"},
                                {field: "Document URL", value: "https://www.facebook.test/" + "x".repeat(300)}]
            socialModel.busy = false
            const error = findChild(dialog, "socialInfoError")
            verify(error.visible)
            compare(error.text, "No matching social post metadata was found.")
            tryCompare(valueTexts(dialog), "length", 2)
            const value = valueTexts(dialog)[0]
            compare(value.text, "<b>Facebook</b>")
            compare(value.textFormat, TextEdit.PlainText)
            verify(value.readOnly)
            verify(!findChild(dialog, "socialInfoScrollBar").visible, "two rows do not overflow")
            const table = findChild(dialog, "socialInfoTable")
            compare(table.width, 728)
            compare(table.fieldWidth, 160)
            grabImage(dialog.contentItem).save("social-info-dark.png")
            dialog.screenshotMode = true
            wait(50)
            grabImage(dialog.contentItem).save("social-info-screenshot.png")
        }

        function named(dialog, name) {
            const found = []
            const pending = [dialog.contentItem]
            while (pending.length > 0) {
                const item = pending.shift()
                if (item.objectName === name)
                    found.push(item)
                for (let i = 0; i < item.children.length; ++i)
                    pending.push(item.children[i])
            }
            return found
        }

        // Where a text's first line is drawn, in the dialog's coordinates.
        function drawnSpan(text) {
            const left = text.effectiveHorizontalAlignment === Text.AlignRight ? text.width - text.contentWidth
                                                                                : 0
            const start = text.mapToItem(null, left, 0).x
            return {"left": start, "right": start + Math.min(text.contentWidth, text.width)}
        }

        // The field stands at the start of its row and each text at its
        // column's start: at the right of the value, from its right edge, in a
        // mirrored window.
        function test_columnsFollowTheDirection_data() {
            return [{tag: "left to right", mirrored: false}, {tag: "right to left", mirrored: true}]
        }

        function test_columnsFollowTheDirection(data) {
            socialModel.rows = [{field: "Platform", value: "Facebook"},
                                {field: "المنصة", value: "https://www.facebook.test/p/1"}]
            // A mirrored window mirrors its overlay, the dialog's parent.
            const overlay = T.Overlay.overlay
            overlay.LayoutMirroring.enabled = data.mirrored
            overlay.LayoutMirroring.childrenInherit = true
            const dialog = openDialog()
            compare(dialog.mirrored, data.mirrored)
            tryCompare(valueTexts(dialog), "length", 2)
            const pairs = [[findChild(dialog, "socialInfoFieldTitle"), findChild(dialog, "socialInfoValueTitle")]]
            const fields = named(dialog, "socialInfoField")
            const values = named(dialog, "socialInfoValue")
            compare(fields.length, 2)
            for (let i = 0; i < fields.length; ++i)
                pairs.push([fields[i], values[i]])
            const frame = findChild(dialog, "socialInfoTable")
            const frameLeft = frame.mapToItem(null, 0, 0).x
            for (const pair of pairs) {
                const field = drawnSpan(pair[0])
                const value = drawnSpan(pair[1])
                const columnStart = function (text) {
                    const at = text.mapToItem(null, 0, 0).x
                    return data.mirrored ? at + text.width : at
                }
                if (data.mirrored) {
                    verify(field.left >= value.right, pair[0].text + " " + field.left + " " + value.right)
                    fuzzyCompare(field.right, columnStart(pair[0]), 1)
                    fuzzyCompare(value.right, columnStart(pair[1]), 1)
                } else {
                    verify(field.right <= value.left, pair[0].text + " " + field.right + " " + value.left)
                    fuzzyCompare(field.left, columnStart(pair[0]), 1)
                    fuzzyCompare(value.left, columnStart(pair[1]), 1)
                }
                verify(field.left >= frameLeft && value.right <= frameLeft + frame.width)
            }
            // The rows keep clear of the scroll bar's side.
            const column = findChild(dialog, "socialInfoRows").contentItem.children[0]
            const rowsArea = findChild(dialog, "socialInfoRows")
            compare(column.mapToItem(rowsArea, 0, 0).x, data.mirrored ? rowsArea.width - column.width : 0)
        }

        function test_closingCancels_data() {
            return [{tag: "Escape", how: "escape"}, {tag: "dismiss", how: "dismiss"}, {tag: "Close", how: "close"},
                    {tag: "invalidated", how: "invalidated"}]
        }

        function test_closingCancels(data) {
            const dialog = openDialog()
            if (data.how === "escape")
                keyClick(Qt.Key_Escape)
            else if (data.how === "dismiss")
                mouseClick(findChild(dialog, "socialInfoDismiss"))
            else if (data.how === "close")
                mouseClick(findChild(dialog, "socialInfoClose"))
            else
                socialModel.invalidated()
            tryCompare(dialog, "visible", false)
            verify(socialModel.cancels >= 1)
        }

        function test_pressOutsideKeepsItOpen() {
            const dialog = openDialog()
            mouseClick(root, 5, 5)
            verify(dialog.visible)
            compare(socialModel.cancels, 0)
        }
    }
}
