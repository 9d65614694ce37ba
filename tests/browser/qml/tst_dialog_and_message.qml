import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import "qrc:/" as BrowserUi
import "../../support/probe.js" as Probe

// The dialog button and the message box, created at run time as the views do.
Rectangle {
    id: root
    width: 600
    height: 400
    color: "#000000"

    Component {
        id: buttonComponent
        BrowserUi.ZOLTDialogButton {
            x: 20
            y: 20
            text: "OK"
        }
    }

    Component {
        id: windowComponent
        ApplicationWindow {
            width: 600
            height: 400
            visible: true
        }
    }

    SignalSpy {
        id: clickedSpy
        signalName: "clicked"
    }

    TestCase {
        name: "ZOLTDialogButton"
        when: windowShown

        function init() {
            mouseMove(root, 590, 390)
        }

        function makeButton(properties) {
            const button = createTemporaryObject(buttonComponent, root, properties)
            clickedSpy.target = button
            clickedSpy.clear()
            return button
        }

        function frame(button) {
            return findChild(button, "dialogButtonFrame")
        }

        function test_looks_data() {
            const rows = []
            const looks = [
                {look: "normal", primary: false, screenshot: false, rest: "#14243A", hover: "#284A79",
                    down: "#1B2D48", border: "#355D93", hoverBorder: "#4A90E2", label: "#D8E5F7"},
                {look: "primary", primary: true, screenshot: false, rest: "#F9C712", hover: "#FFE066",
                    down: "#D9AD0F", border: "#FFE066", hoverBorder: "#FFE066", label: "#071426"},
                {look: "normal, screenshot", primary: false, screenshot: true, rest: "#FFFFFF", hover: "#E7E7E7",
                    down: "#D8D8D8", border: "#000000", hoverBorder: "#000000", label: "#000000"},
                {look: "primary, screenshot", primary: true, screenshot: true, rest: "#FFFFFF", hover: "#E7E7E7",
                    down: "#D8D8D8", border: "#000000", hoverBorder: "#000000", label: "#000000"}
            ]
            for (const look of looks) {
                for (const state of ["rest", "hover", "down"]) {
                    rows.push({tag: look.look + ", " + state, primary: look.primary, screenshot: look.screenshot,
                                  state: state, fill: look[state],
                                  border: state === "rest" ? look.border : look.hoverBorder, label: look.label})
                }
            }
            return rows
        }

        function test_looks(data) {
            const button = makeButton({primary: data.primary, screenshotMode: data.screenshot})
            if (data.state !== "rest")
                mouseMove(button, 50, 16)
            if (data.state === "down")
                mousePress(button, 50, 16)
            verify(Qt.colorEqual(frame(button).color, data.fill), String(frame(button).color))
            verify(Qt.colorEqual(frame(button).border.color, data.border), String(frame(button).border.color))
            const image = grabImage(button)
            verify(Probe.near(image.pixel(50, 4), data.fill), Probe.describe(image.pixel(50, 4)))
            verify(Probe.near(image.pixel(50, 0), data.border, 24), Probe.describe(image.pixel(50, 0)))
            if (data.state === "down")
                mouseRelease(button, 50, 16)
        }

        function test_settings() {
            const button = makeButton({})
            compare([button.implicitWidth, button.implicitHeight], [100, 32])
            compare(frame(button).radius, 8)
            compare(frame(button).border.width, 1)
            compare(button.activeFocusOnTab, false)
            mouseMove(button, 50, 16)
            verify(button.hovered)
            mousePress(button, 50, 16)
            verify(button.down)
            mouseRelease(button, 50, 16)
            compare(clickedSpy.count, 1)
        }

        function test_disabled() {
            const button = makeButton({enabled: false, primary: true})
            compare(button.opacity, 0.55)
            mouseMove(button, 50, 16)
            mouseClick(button, 50, 16)
            verify(!button.hovered)
            verify(!button.down)
            compare(clickedSpy.count, 0)
            verify(Qt.colorEqual(frame(button).color, "#F9C712"))
        }

        function test_press_moved_out_is_no_click() {
            const button = makeButton({})
            mousePress(button, 50, 16)
            verify(Qt.colorEqual(frame(button).color, "#1B2D48"))
            mouseMove(root, 400, 300)
            mouseRelease(root, 400, 300)
            compare(clickedSpy.count, 0)
        }

        function test_long_label_elides() {
            const button = makeButton({text: "A caption much longer than the button"})
            compare(button.width, 100)
            let label = null
            for (let i = 0; i < button.children.length; ++i) {
                if (button.children[i].elide !== undefined)
                    label = button.children[i]
            }
            compare(label.elide, Text.ElideRight)
            verify(label.truncated)
        }
    }

    TestCase {
        name: "Message"
        when: windowShown

        property var events: []

        function openMessage(window, properties) {
            const component = Qt.createComponent("qrc:/Message.qml")
            compare(component.status, Component.Ready, component.errorString())
            const box = component.createObject(window, properties)
            verify(box)
            events = []
            box.ok.connect(() => events.push("ok"))
            box.closed.connect(() => events.push("closed"))
            box.open()
            tryVerify(() => box.opened)
            return box
        }

        function test_width_and_centring_data() {
            return [
                {tag: "wide window", width: 800, expected: 460},
                {tag: "540 px window", width: 540, expected: 460},
                {tag: "narrow window", width: 500, expected: 420},
                {tag: "very narrow window", width: 300, expected: 220}
            ]
        }

        function test_width_and_centring(data) {
            const window = createTemporaryObject(windowComponent, root, {width: data.width})
            waitForRendering(window.contentItem)
            const box = openMessage(window, {message: "The video recorder did not start."})
            compare(box.parent, window.contentItem.Overlay.overlay)
            compare(box.width, data.expected)
            compare(box.x, Math.round((data.width - data.expected) / 2))
            compare(box.y, Math.round((400 - box.height) / 2))
            // Centred again after the window is resized.
            window.width = 700
            window.height = 500
            tryCompare(box, "x", Math.round((700 - 460) / 2))
            compare(box.width, 460)
            tryCompare(box, "y", Math.round((500 - box.height) / 2))
            box.destroy()
        }

        // A path in a left-to-right isolate stands whole on its line: the box
        // widens for it, up to the window less its margin, past which it wraps.
        // So does one in a first-strong isolate inside another, as a stored
        // reason shows a path.
        function test_isolated_path_widens_the_box_data() {
            const path = "/home/investigator/Downloads/" + "deno-x86_64-unknown-linux-gnu-".repeat(3) + "release.zip"
            const nested = "\u2068cannot create \u2068" + path + "\u2069: \u2068Permission denied\u2069\u2069"
            return [
                {tag: "wide window", width: 1400, lines: 2, value: "\u2066" + path + "\u2069"},
                {tag: "narrow window", width: 600, lines: 3, value: "\u2066" + path + "\u2069"},
                {tag: "wide window, nested in a reason", width: 1400, lines: 3, value: nested},
                {tag: "wide window, in brackets", width: 1400, lines: 2,
                    value: "(\u2068https://files.example/" + "get?name=report-cut.bin&size=8388608".repeat(3) + "\u2069)."}
            ]
        }

        function test_isolated_path_widens_the_box(data) {
            const window = createTemporaryObject(windowComponent, root, {width: data.width})
            waitForRendering(window.contentItem)
            const box = openMessage(window, {message: "The unencrypted file was written to:\n" + data.value})
            const text = findChild(box.contentItem, "messageText")
            verify(box.width > 460)
            verify(box.width <= data.width - 80)
            tryVerify(() => data.width > 1000 ? text.lineCount === data.lines : text.lineCount >= data.lines,
                      1000, "lines: " + text.lineCount)
            box.destroy()
        }

        function test_settings() {
            const window = createTemporaryObject(windowComponent, root)
            const box = openMessage(window, {message: "No element lies under the mouse pointer."})
            compare([box.leftPadding, box.topPadding, box.rightPadding, box.bottomPadding], [18, 18, 18, 22])
            verify(box.modal)
            compare(box.closePolicy, Popup.NoAutoClose)
            compare(box.background.radius, 14)
            verify(Qt.colorEqual(box.background.border.color, "#42699A"))
            const text = findChild(box.contentItem, "messageText")
            verify(Qt.colorEqual(text.color, "#EAF2FF"))
            compare(text.font.pixelSize, 13)
            compare(box.height, box.contentItem.implicitHeight + 18 + 22)
            // Only OK, at the right edge.
            const ok = findChild(box.contentItem, "messageOkButton")
            const cancel = findChild(box.contentItem, "messageCancelButton")
            verify(ok.visible)
            verify(!cancel.visible)
            verify(ok.primary)
            compare([ok.width, ok.height], [100, 32])
            compare(ok.mapToItem(box.contentItem, 0, 0).x + ok.width, box.contentItem.width)
            box.destroy()
        }

        function test_long_text_grows() {
            const window = createTemporaryObject(windowComponent, root)
            const box = openMessage(window, {message: "short"})
            const before = box.height
            box.message = "An unsupported version of the web application was opened; ".repeat(8)
                    + "https://example.org/" + "x".repeat(200)
            const text = findChild(box.contentItem, "messageText")
            verify(text.lineCount > 4)
            verify(text.width <= box.availableWidth)
            tryVerify(() => box.height > before + 60)
            box.destroy()
        }

        function test_escape_and_outside_presses_leave_it_open() {
            const window = createTemporaryObject(windowComponent, root)
            const box = openMessage(window, {message: "Preparing the capture failed."})
            keyClick(Qt.Key_Escape)
            mouseClick(window.contentItem, 5, 5)
            wait(100)
            verify(box.visible)
            compare(events, [])
            box.destroy()
        }

        function test_buttons_data() {
            return [
                {tag: "OK", button: "messageOkButton", expected: ["ok", "closed"]},
                {tag: "CANCEL", button: "messageCancelButton", expected: ["closed"]}
            ]
        }

        function test_buttons(data) {
            const window = createTemporaryObject(windowComponent, root)
            const box = openMessage(window, {message: "Continue with the supported version?", canCancel: true})
            const button = findChild(box.contentItem, data.button)
            verify(button.visible)
            mouseClick(button)
            tryVerify(() => events.indexOf("closed") >= 0)
            compare(events, data.expected)
            verify(!box.visible)
            box.destroy()
        }

        // Return, Enter and Space take OK, as its click does (the mail
        // download's early end and the notice of a mail acquired already
        // stayed open on Space); without OK they leave the box open.
        function test_keys_take_ok_data() {
            return [
                {tag: "Return", key: Qt.Key_Return, ok: true, expected: ["ok", "closed"]},
                {tag: "Enter", key: Qt.Key_Enter, ok: true, expected: ["ok", "closed"]},
                {tag: "Space", key: Qt.Key_Space, ok: true, expected: ["ok", "closed"]},
                {tag: "Return without OK", key: Qt.Key_Return, ok: false, expected: []},
                {tag: "Space without OK", key: Qt.Key_Space, ok: false, expected: []}
            ]
        }

        function test_keys_take_ok(data) {
            root.Window.window.requestActivate()
            tryVerify(() => root.Window.active)
            const box = openMessage(root, {message: "The downloaded file could not be saved.",
                                           okButtonVisible: data.ok, canCancel: !data.ok})
            try {
                keyClick(data.key)
                if (data.ok)
                    tryVerify(() => events.indexOf("closed") >= 0)
                else
                    wait(100)
                compare(events, data.expected)
                compare(box.visible, !data.ok)
            } finally {
                box.destroy()
            }
        }

        function test_ok_button_hidden() {
            const window = createTemporaryObject(windowComponent, root)
            const box = openMessage(window, {message: "Working", okButtonVisible: false, canCancel: true})
            verify(!findChild(box.contentItem, "messageOkButton").visible)
            verify(findChild(box.contentItem, "messageCancelButton").visible)
            box.destroy()
        }
    }
}
