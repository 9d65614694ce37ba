import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/" as KalventUi
import "../../support/probe.js" as Probe

Rectangle {
    id: root
    width: 400
    height: 300
    color: "#000000"

    Component {
        id: buttonComponent
        KalventUi.KalventButton {
            x: 50
            y: 50
            text: "Confirm"
        }
    }

    // A button that opens a modal dialog over itself, as the forms do.
    Component {
        id: dialogButtonComponent
        Item {
            property alias button: button
            property alias dialog: dialog
            anchors.fill: parent
            KalventUi.KalventButton {
                id: button
                x: 50
                y: 50
                text: "Open"
                onClicked: dialog.open()
            }
            Popup {
                id: dialog
                modal: true
                dim: false
                x: 200
                y: 200
                width: 100
                height: 60
                closePolicy: Popup.NoAutoClose
            }
        }
    }

    TestCase {
        name: "KalventButton"
        when: windowShown

        function init() {
            mouseMove(root, 390, 290)
        }

        function probe(button) {
            waitForRendering(button)
            const image = grabImage(button)
            return {fill: image.pixel(50, 4), border: image.pixel(50, 0)}
        }

        function expectLook(button, fill, border) {
            const look = probe(button)
            verify(Probe.near(look.fill, fill), "fill " + Probe.describe(look.fill) + ", expected " + fill)
            verify(Probe.near(look.border, border), "border " + Probe.describe(look.border) + ", expected " + border)
        }

        function test_looks_data() {
            return [
                {tag: "normal, idle", primary: false, state: "idle", fill: "#14243A", border: "#355D93",
                    label: "#D8E5F7"},
                {tag: "normal, hovered", primary: false, state: "hovered", fill: "#284A79", border: "#4A90E2",
                    label: "#D8E5F7"},
                // The press has already suppressed the hover look.
                {tag: "normal, pressed", primary: false, state: "pressed", fill: "#1B2D48", border: "#355D93",
                    label: "#D8E5F7"},
                {tag: "primary, idle", primary: true, state: "idle", fill: "#F9C712", border: "#FFE066",
                    label: "#071426"},
                {tag: "primary, hovered", primary: true, state: "hovered", fill: "#FFE066", border: "#FFE066",
                    label: "#071426"},
                {tag: "primary, pressed", primary: true, state: "pressed", fill: "#D9AD0F", border: "#FFE066",
                    label: "#071426"}
            ]
        }

        function test_looks(data) {
            const button = createTemporaryObject(buttonComponent, root, {primary: data.primary})
            compare(button.width, 100)
            compare(button.height, 32)
            if (data.state !== "idle")
                mouseMove(button, 50, 16)
            if (data.state === "pressed")
                mousePress(button, 50, 16)
            expectLook(button, data.fill, data.border)
            verify(Qt.colorEqual(button.contentItem.color, data.label))
            if (data.state === "pressed")
                mouseRelease(button, 50, 16)
        }

        function test_caller_colours_change_nothing() {
            const button = createTemporaryObject(buttonComponent, root,
                                                 {backgroundColor: "#FF0000", borderColor: "#00FF00"})
            expectLook(button, "#14243A", "#355D93")
        }

        function test_click_holds_the_hover_look_off_until_the_pointer_moves_off() {
            const button = createTemporaryObject(buttonComponent, root)
            mouseMove(button, 50, 16)
            verify(button.visualHovered)
            mouseClick(button, 50, 16)
            verify(!button.visualHovered)
            // Moving within the button does not end it.
            mouseMove(button, 60, 20)
            mouseMove(button, 30, 10)
            verify(!button.visualHovered)
            expectLook(button, "#14243A", "#355D93")
            mouseMove(root, 390, 290)
            mouseMove(button, 50, 16)
            verify(button.visualHovered)
            expectLook(button, "#284A79", "#4A90E2")
        }

        function test_modal_dialog_leaves_no_hover_look() {
            const holder = createTemporaryObject(dialogButtonComponent, root)
            const button = holder.button
            mouseMove(button, 50, 16)
            verify(button.visualHovered)
            mouseClick(button, 50, 16)
            tryVerify(() => holder.dialog.opened)
            verify(!button.visualHovered)
            expectLook(button, "#14243A", "#355D93")
            // The pointer rests on the button while the dialog closes.
            holder.dialog.close()
            tryVerify(() => !holder.dialog.visible)
            mouseMove(button, 52, 17)
            verify(!button.visualHovered)
            expectLook(button, "#14243A", "#355D93")
            mouseMove(root, 390, 290)
            mouseMove(button, 50, 16)
            verify(button.visualHovered)
        }

        // Disabled while hovered, enabled again under a resting pointer.
        function test_disabled() {
            const button = createTemporaryObject(buttonComponent, root)
            mouseMove(button, 50, 16)
            verify(button.visualHovered)
            button.enabled = false
            compare(button.opacity, 0.55)
            verify(!button.visualHovered)
            compare(findChild(button, "buttonHoverGuard").suppressed, true)
            button.enabled = true
            mouseMove(button, 52, 17)
            verify(!button.visualHovered)
            mouseMove(root, 390, 290)
            mouseMove(button, 50, 16)
            verify(button.visualHovered)
        }

        function test_label_size_data() {
            return [
                {tag: "default", properties: {}, pixels: 12},
                {tag: "caller's pixel size", properties: {"font.pixelSize": 15}, pixels: 15},
                {tag: "text pixel size wins", properties: {"font.pixelSize": 15, textPixelSize: 17}, pixels: 17}
            ]
        }

        function test_label_size(data) {
            const button = createTemporaryObject(buttonComponent, root)
            for (const key in data.properties) {
                if (key === "font.pointSize")
                    button.font.pointSize = data.properties[key]
                else if (key === "font.pixelSize")
                    button.font.pixelSize = data.properties[key]
                else
                    button[key] = data.properties[key]
            }
            compare(button.contentItem.font.pixelSize, data.pixels)
            compare(button.contentItem.font.bold, true)
        }

        function test_long_text_is_elided() {
            const button = createTemporaryObject(buttonComponent, root,
                                                 {text: "Update every installed outside tool now"})
            verify(button.contentItem.truncated)
        }
    }
}
