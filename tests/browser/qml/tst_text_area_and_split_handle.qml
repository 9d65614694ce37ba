import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/" as BrowserUi
import "../../support/probe.js" as Probe

// The scrolled text area (the copy menu itself, under real input, is in
// tst_browser_controls_input) and the split handle.
Rectangle {
    id: root
    width: 600
    height: 420
    color: "#000000"

    readonly property string longText: {
        let lines = []
        for (let i = 0; i < 60; ++i)
            lines.push("Content-Type: text/html; charset=utf-8 line " + i)
        return lines.join("\n")
    }

    Component {
        id: areaComponent
        BrowserUi.ScrolledTextArea {
            x: 10
            y: 10
            width: 300
            height: 150
        }
    }

    Component {
        id: splitComponent
        SplitView {
            x: 0
            y: 10
            width: 500
            height: 400
            orientation: Qt.Horizontal
            handle: BrowserUi.ReviewSplitHandle {}
            Rectangle {
                SplitView.preferredWidth: 200
                color: "#10233C"
            }
            Rectangle {
                SplitView.fillWidth: true
                color: "#10233C"
            }
        }
    }

    Component {
        id: handleComponent
        BrowserUi.ReviewSplitHandle {}
    }

    TestCase {
        name: "ScrolledTextArea"
        when: windowShown

        function cleanup() {
            kalvent.isScreenshot = false
        }

        function parts(area) {
            return {frame: findChild(area, "scrolledTextFrame"), view: findChild(area, "scrolledTextFlickable"),
                edit: findChild(area, "scrolledTextEdit"), bar: findChild(area, "scrolledTextScrollBar")}
        }

        function test_empty() {
            const area = createTemporaryObject(areaComponent, root)
            const p = parts(area)
            verify(area.clip)
            verify(!p.bar.visible)
            tryCompare(p.view, "width", 298)
            compare(p.edit.height, p.view.height)
            compare(p.frame.radius, 8)
            verify(Qt.colorEqual(p.frame.color, "#071426"))
            verify(Qt.colorEqual(p.frame.border.color, "#315783"))
        }

        function test_settings() {
            const area = createTemporaryObject(areaComponent, root, {text: "GET / HTTP/1.1"})
            const edit = parts(area).edit
            verify(edit.readOnly)
            verify(edit.selectByMouse)
            verify(edit.persistentSelection)
            compare(edit.font.pointSize, 10)
            compare([edit.leftPadding, edit.rightPadding, edit.topPadding, edit.bottomPadding], [8, 8, 6, 6])
            verify(Qt.colorEqual(edit.color, "#D8E5F7"))
            verify(Qt.colorEqual(edit.selectionColor, "#4A90E2"))
            verify(Qt.colorEqual(edit.selectedTextColor, "#EAF2FF"))
            compare(parts(area).view.boundsBehavior, Flickable.StopAtBounds)
            const menu = edit.data[0] && edit.data[0].objectName === "readOnlyCopyMenu" ? edit.data[0] : null
            verify(menu, "copy menu on the text")
            compare(menu.target, edit)
        }

        function test_markup_shows_literally() {
            const markup = "<b>bold</b> &amp; <i>not</i>"
            const area = createTemporaryObject(areaComponent, root, {text: markup})
            const edit = parts(area).edit
            compare(edit.textFormat, TextEdit.PlainText)
            compare(edit.getText(0, edit.length), markup)
            compare(area.text, markup)
        }

        function test_long_text_narrows_for_the_bar() {
            const area = createTemporaryObject(areaComponent, root, {text: "short"})
            const p = parts(area)
            tryCompare(p.view, "width", 298)
            const wide = p.view.width
            area.text = root.longText
            verify(p.bar.visible)
            tryCompare(p.view, "width", wide - 13)
            compare(p.edit.width, p.view.width)
            compare(p.bar.width, 12)
            compare(p.bar.y, 3)
            compare(p.bar.height, 150 - 6)
            compare(p.view.contentHeight, p.edit.contentHeight + 12)
            // Scrolled by the bar, stopping at the end.
            mousePress(p.bar, 6, p.bar.height - 2)
            compare(p.view.contentY, p.view.contentHeight - p.view.height)
            mouseRelease(p.bar, 6, p.bar.height - 2)
        }

        function test_long_word_breaks() {
            const area = createTemporaryObject(areaComponent, root, {text: "x".repeat(300)})
            verify(parts(area).edit.lineCount > 3)
        }

        function test_focus_border() {
            const area = createTemporaryObject(areaComponent, root, {text: "Set-Cookie: id=1"})
            const p = parts(area)
            mouseClick(p.edit, 40, 10)
            verify(p.edit.activeFocus)
            verify(Qt.colorEqual(p.frame.border.color, "#F9C712"))
            p.edit.select(0, 10)
            root.forceActiveFocus()
            verify(Qt.colorEqual(p.frame.border.color, "#315783"))
            compare(p.edit.selectedText, "Set-Cookie")
        }

        function test_screenshot_mode_changes_only_the_bar() {
            const area = createTemporaryObject(areaComponent, root, {text: root.longText})
            const p = parts(area)
            kalvent.isScreenshot = true
            verify(Qt.colorEqual(p.frame.color, "#071426"))
            verify(Qt.colorEqual(p.edit.color, "#D8E5F7"))
            verify(Qt.colorEqual(findChild(p.bar, "scrollTrack").color, "white"))
        }
    }

    TestCase {
        name: "ReviewSplitHandle"
        when: windowShown

        function init() {
            mouseMove(root, 590, 5)
        }

        function findHandle(split) {
            // The split view creates the handles among its own children.
            const pending = [split]
            while (pending.length > 0) {
                const item = pending.shift()
                if (findChild(item, "splitHandleLine") && item.objectName !== "splitHandleLine"
                        && item.normalColor !== undefined)
                    return item
                for (let i = 0; i < item.children.length; ++i)
                    pending.push(item.children[i])
            }
            return null
        }

        function test_looks() {
            const split = createTemporaryObject(splitComponent, root)
            const handle = findHandle(split)
            verify(handle)
            const line = findChild(handle, "splitHandleLine")
            compare([handle.width, handle.height], [12, 400])
            compare([line.x, line.y, line.width, line.height], [5, 4, 2, 392])
            verify(Qt.colorEqual(line.color, "#315783"))
            compare(line.radius, 1)
            verify(Qt.colorEqual(findChild(handle, "splitHandleBar").color, "#071426"))
            compare(findChild(handle, "splitHandleBar").radius, 6)
            mouseMove(handle, 6, 200)
            tryCompare(line, "width", 4)
            compare(line.x, 4)
            verify(Qt.colorEqual(line.color, "#4A90E2"))
            const hovered = Probe.pixelAt(grabImage(root), root, handle, 5, 200)
            verify(Probe.near(hovered, "#4A90E2"), Probe.describe(hovered))
            mousePress(handle, 6, 200)
            tryVerify(() => Qt.colorEqual(line.color, "#F9C712"))
            compare(line.width, 4)
            mouseRelease(handle, 6, 200)
        }

        function test_short_and_vertical() {
            const handle = createTemporaryObject(handleComponent, root, {width: 12, height: 8})
            compare(findChild(handle, "splitHandleLine").height, 0)
            handle.width = 300
            handle.height = 12
            const line = findChild(handle, "splitHandleLine")
            compare([line.width, line.height, line.x, line.y], [2, 4, 149, 4])
        }
    }
}
