import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/" as BrowserUi

// The social info dialog over a model of the social information's shape: its
// size and place, the busy row, rows shown as plain text, the error text, and
// the closings that cancel the model (Escape, the buttons, invalidated).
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
            root.width = 1000
            root.height = 800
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

        function test_geometry_data() {
            return [{tag: "1000 x 800", w: 1000, h: 800, dw: 760, dh: 620, x: 120, y: 90},
                    {tag: "700 x 500", w: 700, h: 500, dw: 668, dh: 468, x: 16, y: 16},
                    {tag: "801 wide", w: 801, h: 800, dw: 760, dh: 620, x: 21, y: 90},
                    {tag: "32 wide", w: 32, h: 800, dw: 0, dh: 620, x: 16, y: 90}]
        }

        function test_geometry(data) {
            root.width = data.w
            root.height = data.h
            const dialog = openDialog()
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
            compare(findChild(dialog, "socialInfoValue"), null, "no rows while busy")
            socialModel.error = "No matching social post metadata was found."
            verify(!findChild(dialog, "socialInfoError").visible)
            socialModel.rows = [{field: "Platform", value: "<b>Facebook</b>"},
                                {field: "Document URL", value: "https://www.facebook.test/" + "x".repeat(300)}]
            socialModel.busy = false
            const error = findChild(dialog, "socialInfoError")
            verify(error.visible)
            compare(error.text, "No matching social post metadata was found.")
            tryVerify(function () {
                return findChild(dialog, "socialInfoValue") !== null
            })
            const value = findChild(dialog, "socialInfoValue")
            compare(value.text, "<b>Facebook</b>")
            compare(value.textFormat, TextEdit.PlainText)
            verify(value.readOnly)
            const table = findChild(dialog, "socialInfoTable")
            compare(table.width, 728)
            compare(table.fieldWidth, 160)
            grabImage(dialog.contentItem).save("social-info-dark.png")
            dialog.screenshotMode = true
            wait(50)
            grabImage(dialog.contentItem).save("social-info-screenshot.png")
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
