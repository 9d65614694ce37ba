import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/" as BrowserUi
import "../../support/probe.js" as Probe

// The rail icon button and the tool button: geometry, colours per state (a
// solid square icon, probed in a grab), tool tips and clicks.
Rectangle {
    id: root
    width: 500
    height: 300
    color: "#000000"

    readonly property string solidIcon: Qt.resolvedUrl("../../fixtures/manager-ui/solid")

    // An object declared inside another that is no child item (a pop-up).
    function dataChild(owner, name) {
        for (let i = 0; i < owner.data.length; ++i) {
            if (owner.data[i].objectName === name)
                return owner.data[i]
        }
        return null
    }

    Component {
        id: customComponent
        BrowserUi.CustomButton {
            x: 40
            y: 40
        }
    }
    Component {
        id: toolComponent
        BrowserUi.WebToolButton {
            x: 40
            y: 40
        }
    }

    SignalSpy {
        id: clickedSpy
        signalName: "clicked"
    }
    SignalSpy {
        id: enterSpy
        signalName: "mouseEnter"
    }

    TestCase {
        name: "CustomButton"
        when: windowShown

        function init() {
            mouseMove(root, 490, 290)
            kalvent.isScreenshot = false
        }

        function cleanup() {
            kalvent.isScreenshot = false
        }

        function makeButton(properties) {
            const button = createTemporaryObject(customComponent, root, properties)
            clickedSpy.target = button
            clickedSpy.clear()
            enterSpy.target = button
            enterSpy.clear()
            return button
        }

        function test_geometry_data() {
            return [
                {tag: "rail 100 x 35", w: 100, h: 35, size: 32, icon: 31, x: 35, y: 2, plate: 39},
                {tag: "control panel 28 x 28, size 20", w: 28, h: 28, size: 20, icon: 20, x: 4, y: 4, plate: 28},
                {tag: "search bar 20 x 20, size 20", w: 20, h: 20, size: 20, icon: 16, x: 2, y: 2, plate: 24},
                {tag: "select all 35 x 20, size 20", w: 35, h: 20, size: 20, icon: 16, x: 10, y: 2, plate: 24},
                {tag: "size 10 wins", w: 100, h: 35, size: 10, icon: 10, x: 45, y: 13, plate: 18},
                {tag: "tiny button keeps the floor of 12", w: 8, h: 8, size: 32, icon: 12, x: -2, y: -2, plate: 20}
            ]
        }

        function test_geometry(data) {
            const button = makeButton({width: data.w, height: data.h, size: data.size,
                                          visualImageSource: root.solidIcon})
            const icon = findChild(button, "customButtonIcon")
            compare(button.iconSize, data.icon)
            compare([icon.width, icon.height], [data.icon, data.icon])
            compare(icon.sourceSize.width, Math.trunc(data.icon))
            compare([icon.x, icon.y], [data.x, data.y])
            const plate = findChild(button, "customButtonPlate")
            compare([plate.width, plate.height], [data.plate, data.plate])
            fuzzyCompare(plate.x + plate.width / 2, data.w / 2, 0.5)
            fuzzyCompare(plate.y + plate.height / 2, data.h / 2, 0.5)
        }

        function test_caption_geometry_data() {
            return [
                {tag: "review rail 72 x 64", w: 72, h: 64, visualWidth: 0, hover: true, captionX: 4, captionW: 64,
                    plateW: 64, plateH: 60},
                {tag: "square plate", w: 72, h: 64, visualWidth: 0, hover: false, captionX: 4, captionW: 64,
                    plateW: 0, plateH: 0},
                {tag: "wider visual width", w: 72, h: 64, visualWidth: 100, hover: true, captionX: -10,
                    captionW: 92, plateW: 92, plateH: 60},
                {tag: "negative visual width", w: 72, h: 64, visualWidth: -5, hover: true, captionX: 4,
                    captionW: 64, plateW: 64, plateH: 60}
            ]
        }

        function test_caption_geometry(data) {
            const button = makeButton({width: data.w, height: data.h, size: 34, textPointSize: 9,
                                          includeTextInHover: data.hover, visualWidth: data.visualWidth,
                                          buttonText: "SUPPORT", visualImageSource: root.solidIcon})
            const caption = findChild(button, "customButtonCaption")
            const icon = findChild(button, "customButtonIcon")
            verify(caption.implicitHeight <= 20)
            compare(button.iconSize, 34)
            compare(caption.x, data.captionX)
            compare(caption.width, data.captionW)
            compare(caption.y, icon.y + 34 + 3)
            compare(icon.y, Math.max(4, Math.round((64 - 34 - caption.implicitHeight - 4) / 2)))
            compare(caption.font.pointSize, 9)
            compare(caption.elide, Text.ElideNone)
            const plate = findChild(button, "customButtonPlate")
            if (data.hover)
                compare([plate.width, plate.height], [data.plateW, data.plateH])
            else
                compare([plate.width, plate.height], [42, 42])
            // Centred on the button, not on the icon.
            compare(plate.y + plate.height / 2, 32)
        }

        function test_hidden_caption_still_places_the_icon() {
            const shown = makeButton({width: 72, height: 64, size: 40, buttonText: "EXIT",
                                         visualImageSource: root.solidIcon})
            const hidden = makeButton({width: 72, height: 64, size: 40, buttonText: "EXIT", textVisible: false,
                                          visualImageSource: root.solidIcon})
            verify(!findChild(hidden, "customButtonCaption").visible)
            verify(hidden.hasText)
            compare(hidden.iconSize, shown.iconSize)
            compare(findChild(hidden, "customButtonIcon").y, findChild(shown, "customButtonIcon").y)
        }

        function test_looks_data() {
            return [
                {tag: "idle", enabled: true, hover: false, checked: false, screenshot: false, icon: "#D8E5F7",
                    plate: "#000000"},
                {tag: "hovered", enabled: true, hover: true, checked: false, screenshot: false, icon: "#F9C712",
                    plate: "#284A79"},
                {tag: "checked", enabled: true, hover: false, checked: true, screenshot: false, icon: "#F9C712",
                    plate: "#284A79"},
                {tag: "disabled and checked", enabled: false, hover: true, checked: true, screenshot: false,
                    icon: "#6F86A6", plate: "#000000"},
                {tag: "screenshot, idle", enabled: true, hover: false, checked: false, screenshot: true,
                    icon: "#000000", plate: "#000000"},
                {tag: "screenshot, disabled", enabled: false, hover: false, checked: false, screenshot: true,
                    icon: "#6D6D6D", plate: "#000000"},
                {tag: "screenshot, active", enabled: true, hover: true, checked: false, screenshot: true,
                    icon: "#F9C712", plate: "#284A79"}
            ]
        }

        function test_looks(data) {
            kalvent.isScreenshot = data.screenshot
            const button = makeButton({width: 100, height: 35, enabled: data.enabled, isChecked: data.checked,
                                          visualImageSource: root.solidIcon})
            if (data.hover)
                mouseMove(button, 50, 17)
            // The icon spans x 35..66; the plate x 30.5..69.5 and y -2..37.
            tryVerify(() => Probe.near(grabImage(button).pixel(50, 17), data.icon), 2000,
                      Probe.describe(grabImage(button).pixel(50, 17)))
            const plate = grabImage(button).pixel(33, 17)
            verify(Probe.near(plate, data.plate), Probe.describe(plate))
            compare(button.activeVisualState, data.enabled && (data.hover || data.checked))
        }

        function test_screenshot_mode_switches_at_once() {
            const button = makeButton({width: 100, height: 35, visualImageSource: root.solidIcon})
            verify(Qt.colorEqual(button.iconColor, "#D8E5F7"))
            kalvent.isScreenshot = true
            verify(Qt.colorEqual(button.iconColor, "black"))
            kalvent.isScreenshot = false
            verify(Qt.colorEqual(button.iconColor, "#D8E5F7"))
        }

        function test_pointer_and_signals() {
            const button = makeButton({width: 100, height: 35, visualImageSource: root.solidIcon})
            mouseMove(button, 50, 17)
            verify(button.containsMouse)
            compare(enterSpy.count, 1)
            mousePress(button, 50, 17)
            verify(button.isPressed)
            mouseRelease(button, 50, 17)
            verify(!button.isPressed)
            compare(clickedSpy.count, 1)
            compare(clickedSpy.signalArguments[0][0], button)
            // A double click emits one clicked, for its first click.
            clickedSpy.clear()
            mouseDoubleClickSequence(button, 50, 17)
            compare(clickedSpy.count, 1)
            // Right clicks are ignored.
            mouseClick(button, 50, 17, Qt.RightButton)
            compare(clickedSpy.count, 1)
            mouseMove(root, 490, 290)
            verify(!button.containsMouse)
            mouseMove(button, 50, 17)
            compare(enterSpy.count, 2)
        }

        // A user binds isPressed to its menu; the button's own press replaces it.
        function test_is_pressed_as_input() {
            const button = makeButton({width: 100, height: 35, isPressed: true, visualImageSource: root.solidIcon})
            verify(button.activeVisualState)
            mouseClick(button, 50, 17)
            verify(!button.isPressed)
        }

        function test_disabled() {
            const button = makeButton({width: 100, height: 35, enabled: false, toolTipText: "Capture",
                                          visualImageSource: root.solidIcon})
            mouseMove(button, 50, 17)
            mouseClick(button, 50, 17)
            verify(!button.containsMouse)
            compare(enterSpy.count, 0)
            compare(clickedSpy.count, 0)
        }

        function test_tool_tip_data() {
            return [{tag: "with text", text: "Capture", shows: true}, {tag: "empty", text: "", shows: false}]
        }

        function test_tool_tip(data) {
            const button = makeButton({width: 100, height: 35, toolTipText: data.text,
                                          visualImageSource: root.solidIcon})
            const tip = root.dataChild(button, "rrToolTip")
            verify(tip)
            compare(tip.below, true)
            mouseMove(button, 50, 17)
            if (data.shows) {
                tryVerify(() => tip.opened, 3000)
                compare(tip.y, 35 + 6)
                // The click dismisses it until the pointer enters again.
                mouseClick(button, 50, 17)
                tryVerify(() => !tip.visible)
            } else {
                wait(700)
                verify(!tip.visible)
            }
        }
    }

    TestCase {
        name: "WebToolButton"
        when: windowShown

        function init() {
            mouseMove(root, 490, 290)
        }

        function makeButton(properties) {
            const button = createTemporaryObject(toolComponent, root, properties)
            clickedSpy.target = button
            clickedSpy.clear()
            return button
        }

        function test_plate_data() {
            return [
                {tag: "28 x 28", w: 28, h: 28, plate: 24},
                {tag: "30 x 30", w: 30, h: 30, plate: 26},
                {tag: "40 x 28 stays square", w: 40, h: 28, plate: 24},
                {tag: "3 x 3", w: 3, h: 3, plate: 0}
            ]
        }

        function test_plate(data) {
            const button = makeButton({width: data.w, height: data.h, source: root.solidIcon})
            const plate = findChild(button, "webToolPlate")
            compare([plate.width, plate.height], [data.plate, data.plate])
            const centre = plate.mapToItem(button, plate.width / 2, plate.height / 2)
            fuzzyCompare(centre.x, data.w / 2, 0.5)
            fuzzyCompare(centre.y, data.h / 2, 0.5)
            compare(plate.radius, 7)
            const icon = findChild(button, "webToolIcon")
            compare([icon.width, icon.height, icon.sourceSize.width, icon.sourceSize.height], [16, 16, 32, 32])
            const iconCentre = icon.mapToItem(button, 8, 8)
            fuzzyCompare(iconCentre.x, data.w / 2, 0.5)
            fuzzyCompare(iconCentre.y, data.h / 2, 0.5)
        }

        function test_settings() {
            const button = makeButton({})
            compare([button.implicitWidth, button.implicitHeight], [28, 28])
            compare(button.padding, 0)
            verify(button.hoverEnabled)
        }

        function test_looks_data() {
            return [
                {tag: "idle", hover: false, down: false, active: false, fill: "#000000", border: 0, icon: "#D8E5F7"},
                {tag: "hovered", hover: true, down: false, active: false, fill: "#284A79", border: 1, icon: "#F9C712"},
                {tag: "held without hover", hover: false, down: true, active: false, fill: "#000000", border: 1,
                    icon: "#F9C712"},
                {tag: "active", hover: false, down: false, active: true, fill: "#000000", border: 0, icon: "#F9C712"}
            ]
        }

        function test_looks(data) {
            const button = makeButton({source: root.solidIcon, active: data.active})
            if (data.hover)
                mouseMove(button, 14, 14)
            if (data.down)
                button.down = true
            const plate = findChild(button, "webToolPlate")
            compare(plate.border.width, data.border)
            verify(Qt.colorEqual(plate.border.color, "#F9C712"))
            tryVerify(() => Probe.near(grabImage(button).pixel(14, 14), data.icon), 2000,
                      Probe.describe(grabImage(button).pixel(14, 14)))
            const fill = grabImage(button).pixel(4, 14)
            verify(Probe.near(fill, data.fill), Probe.describe(fill))
        }

        function test_tool_tip_from_the_attached_text() {
            const button = makeButton({source: root.solidIcon})
            button.ToolTip.text = "Zoom In"
            const tip = root.dataChild(button, "rrToolTip")
            verify(tip)
            compare(tip.text, "Zoom In")
            mouseMove(button, 14, 14)
            tryVerify(() => tip.opened, 3000)
            compare(tip.y, 28 + 6)
            verify(!button.ToolTip.visible)
            mousePress(button, 14, 14)
            tryVerify(() => !tip.visible)
            mouseRelease(button, 14, 14)
            compare(clickedSpy.count, 1)
        }

        function test_empty_tool_tip_never_shows() {
            const button = makeButton({source: root.solidIcon})
            const tip = root.dataChild(button, "rrToolTip")
            mouseMove(button, 14, 14)
            wait(700)
            verify(!tip.visible)
        }

        function test_disabled() {
            const button = makeButton({source: root.solidIcon, enabled: false, active: true})
            mouseMove(button, 14, 14)
            mouseClick(button, 14, 14)
            compare(findChild(button, "webToolPlate").border.width, 0)
            verify(Qt.colorEqual(findChild(button, "webToolPlate").color, "transparent"))
            compare(clickedSpy.count, 0)
            tryVerify(() => Probe.near(grabImage(button).pixel(14, 14), "#F9C712"), 2000)
        }
    }
}
