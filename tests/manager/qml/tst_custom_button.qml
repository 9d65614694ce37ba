import QtQuick
import QtTest
import "qrc:/" as KalventUi
import "../../support/probe.js" as Probe

Rectangle {
    id: root
    width: 400
    height: 300
    color: "#000000"

    readonly property url solidIcon: Qt.resolvedUrl("../../fixtures/manager-ui/solid")

    Component {
        id: buttonComponent
        KalventUi.CustomButton {
            x: 20
            y: 20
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
        id: test
        name: "CustomButton"
        when: windowShown

        function makeButton(properties) {
            const button = createTemporaryObject(buttonComponent, root, properties)
            verify(button)
            clickedSpy.clear()
            clickedSpy.target = button
            enterSpy.clear()
            enterSpy.target = button
            return button
        }

        function test_geometry_data() {
            return [
                {tag: "detail without caption 35 x 36", isDetails: true, text: "", w: 35, h: 36, size: 32,
                    icon: 23, plateW: 31, plateH: 31},
                {tag: "detail with a two-line caption 112 x 36", isDetails: true, text: "Close\nCase", w: 112, h: 36,
                    size: 32, icon: 22, plateW: 108, plateH: 32},
                {tag: "detail without caption 20 x 20", isDetails: true, text: "", w: 20, h: 20, size: 32, icon: 18,
                    plateW: 16, plateH: 16},
                {tag: "detail without caption 20 x 20, size 16", isDetails: true, text: "", w: 20, h: 20, size: 16,
                    icon: 16, plateW: 16, plateH: 16},
                {tag: "detail with caption, small button keeps the floor", isDetails: true, text: "Add", w: 60,
                    h: 26, size: 32, icon: 18, plateW: 56, plateH: 22},
                {tag: "panel 72 high", isDetails: false, text: "About", w: 75, h: 72, size: 32, icon: 32, plateW: 65,
                    plateH: 62},
                {tag: "panel narrower than 10 px", isDetails: false, text: "", w: 8, h: 72, size: 32, icon: 32,
                    plateW: 0, plateH: 62}
            ]
        }

        function test_geometry(data) {
            const button = makeButton({isDetails: data.isDetails, buttonText: data.text, width: data.w,
                                          height: data.h, size: data.size, visualImageSource: root.solidIcon})
            const plate = findChild(button, "plate")
            compare(plate.width, data.plateW)
            compare(plate.height, data.plateH)
            // Centred, on whole pixels.
            fuzzyCompare(plate.x, (data.w - data.plateW) / 2, 0.5)
            fuzzyCompare(plate.y, (data.h - data.plateH) / 2, 0.5)
            const icon = findChild(button, data.isDetails ? "detailImage" : "sideImage")
            compare(icon.width, data.icon)
            compare(icon.height, data.icon)
            compare(icon.sourceSize.width, Math.trunc(data.icon))
            if (data.isDetails && data.text.length === 0 && data.icon <= data.w - 12) {
                // Without a caption the icon sits in the middle of the button.
                const centre = icon.mapToItem(button, icon.width / 2, icon.height / 2)
                fuzzyCompare(centre.x, data.w / 2, 0.51)
                fuzzyCompare(centre.y, data.h / 2, 0.51)
            }
        }

        function test_panel_contents_keep_9px_from_the_edges() {
            const button = makeButton({width: 75, height: 72, buttonText: "Case\nManager",
                                          visualImageSource: root.solidIcon})
            const layout = findChild(button, "panelLayout")
            compare(layout.x, 9)
            compare(layout.y, 9)
            compare(layout.width, 75 - 18)
            compare(layout.height, 72 - 18)
            const icon = findChild(button, "sideImage")
            compare(icon.y, 0)
            fuzzyCompare(icon.x + icon.width / 2, layout.width / 2, 0.5)
        }

        function test_detail_caption_size_data() {
            return [{tag: "6 points", size: 6, expected: 8}, {tag: "8 points", size: 8, expected: 8},
                    {tag: "10 points", size: 10, expected: 10}]
        }

        function test_detail_caption_size(data) {
            const button = makeButton({isDetails: true, width: 112, height: 36, buttonText: "Close\nCase",
                                          fontPointSize: data.size, visualImageSource: root.solidIcon})
            const caption = findChild(button, "detailCaption")
            compare(caption.font.pointSize, data.expected)
            compare(caption.lineCount, 2)
            compare(caption.elide, Text.ElideNone)
        }

        // Colours drawn for each state, probed in a grab: the plate between its
        // border and the icon, the border, the icon (a solid square icon).
        function test_looks_data() {
            return [
                {tag: "idle", active: false, enabled: true, hover: false, normal: "",
                    plate: "#000000", border: "#000000", icon: "#D8E5F7", caption: "#D8E5F7"},
                {tag: "hovered", active: false, enabled: true, hover: true, normal: "",
                    plate: "#284A79", border: "#F9C712", icon: "#F9C712", caption: "#F9C712"},
                {tag: "active", active: true, enabled: true, hover: false, normal: "",
                    plate: "#142A4B", border: "#355D93", icon: "#F9C712", caption: "#F9C712"},
                {tag: "active and hovered", active: true, enabled: true, hover: true, normal: "",
                    plate: "#284A79", border: "#F9C712", icon: "#F9C712", caption: "#F9C712"},
                {tag: "disabled", active: false, enabled: false, hover: true, normal: "",
                    plate: "#000000", border: "#000000", icon: "#6F819D", caption: "#7B8EA8"},
                {tag: "disabled and active", active: true, enabled: false, hover: false, normal: "",
                    plate: Probe.blend("#142A4B", 0.72, "#000000"), border: Probe.blend("#355D93", 0.72, "#000000"),
                    icon: "#6F819D", caption: "#7B8EA8"},
                {tag: "fixed normal colour, idle", active: false, enabled: true, hover: false, normal: "#00FF00",
                    plate: "#000000", border: "#000000", icon: "#00FF00", caption: "#D8E5F7"},
                {tag: "fixed normal colour, hovered", active: false, enabled: true, hover: true, normal: "#00FF00",
                    plate: "#284A79", border: "#F9C712", icon: "#F9C712", caption: "#F9C712"},
                {tag: "fixed normal colour, active", active: true, enabled: true, hover: false, normal: "#00FF00",
                    plate: "#142A4B", border: "#355D93", icon: "#F9C712", caption: "#F9C712"},
                {tag: "fixed normal colour, disabled", active: false, enabled: false, hover: false, normal: "#00FF00",
                    plate: "#000000", border: "#000000", icon: "#6F819D", caption: "#7B8EA8"}
            ]
        }

        function test_looks(data) {
            const properties = {isDetails: true, buttonText: "Open", width: 120, height: 36, size: 16,
                isActive: data.active, enabled: data.enabled, visualImageSource: root.solidIcon}
            if (data.normal.length > 0)
                properties.normalColor = data.normal
            const button = makeButton(properties)
            if (data.hover)
                mouseMove(button, 60, 18)
            else
                mouseMove(root, 390, 290)
            const icon = findChild(button, "detailImage")
            tryVerify(() => icon.status === Image.Ready)
            waitForRendering(button)
            const image = grabImage(button)
            // Plate from (2, 2) to (118, 34); icon from x 5 in the detail row.
            const plateProbe = image.pixel(60, 4)
            const borderProbe = image.pixel(60, 2)
            const iconCentre = icon.mapToItem(button, icon.width / 2, icon.height / 2)
            const iconProbe = image.pixel(Math.floor(iconCentre.x), Math.floor(iconCentre.y))
            verify(Probe.near(plateProbe, data.plate), "plate " + Probe.describe(plateProbe))
            verify(Probe.near(borderProbe, data.border), "border " + Probe.describe(borderProbe))
            verify(Probe.near(iconProbe, data.icon), "icon " + Probe.describe(iconProbe))
            verify(Qt.colorEqual(findChild(button, "detailCaption").color, data.caption))
            compare(findChild(button, "plate").opacity, data.enabled ? 1.0 : 0.72)
        }

        function test_click_clears_the_hover_until_the_pointer_enters_again() {
            const button = makeButton({isDetails: true, width: 120, height: 36, buttonText: "Verify",
                                          toolTipText: "Verify the case", visualImageSource: root.solidIcon})
            const toolTip = findChild(button, "rrToolTip")
            mouseMove(button, 60, 18)
            compare(enterSpy.count, 1)
            tryVerify(() => toolTip.opened, 3000)
            mouseClick(button, 60, 18)
            compare(clickedSpy.count, 1)
            compare(clickedSpy.signalArguments[0][0], button)
            compare(button.containsMouse, false)
            compare(button.isHover, false)
            compare(button.isPressed, false)
            verify(Qt.colorEqual(findChild(button, "plate").color, "transparent"))
            verify(Qt.colorEqual(findChild(button, "detailImage").color, "#D8E5F7"))
            verify(Qt.colorEqual(findChild(button, "detailCaption").color, "#D8E5F7"))
            tryVerify(() => !toolTip.visible)
            // Moving within the button and out changes nothing.
            mouseMove(button, 70, 20)
            compare(button.containsMouse, false)
            mouseMove(root, 390, 290)
            compare(button.containsMouse, false)
            compare(enterSpy.count, 1)
            // Entering again brings the hover look back, once, and the tool tip.
            mouseMove(button, 60, 18)
            compare(button.containsMouse, true)
            compare(enterSpy.count, 2)
            verify(Qt.colorEqual(findChild(button, "plate").color, "#284A79"))
            tryVerify(() => toolTip.opened, 3000)
        }

        function test_double_click_emits_one_clicked() {
            const button = makeButton({isDetails: true, width: 40, height: 36, visualImageSource: root.solidIcon})
            mouseDoubleClickSequence(button, 20, 18)
            compare(clickedSpy.count, 1)
        }

        function test_press_dragged_out_is_no_click() {
            const button = makeButton({isDetails: true, width: 120, height: 36, buttonText: "Delete",
                                          visualImageSource: root.solidIcon})
            mousePress(button, 60, 18)
            compare(button.isPressed, true)
            mouseMove(root, 390, 290)
            compare(button.containsMouse, false)
            verify(Qt.colorEqual(findChild(button, "detailImage").color, "#F9C712"))
            verify(Qt.colorEqual(findChild(button, "plate").color, "transparent"))
            mouseRelease(root, 390, 290)
            compare(clickedSpy.count, 0)
            compare(button.isPressed, false)
            verify(Qt.colorEqual(findChild(button, "detailImage").color, "#D8E5F7"))
        }

        function test_disabled_button_takes_no_pointer() {
            const button = makeButton({isDetails: true, width: 120, height: 36, buttonText: "Delete",
                                          toolTipText: "Delete the case", enabled: false,
                                          visualImageSource: root.solidIcon})
            mouseMove(button, 60, 18)
            mouseClick(button, 60, 18)
            compare(clickedSpy.count, 0)
            compare(enterSpy.count, 0)
            compare(button.containsMouse, false)
            wait(700)
            verify(!findChild(button, "rrToolTip").visible)
        }

        // A disabled button takes no pointer but says why it is disabled in
        // its tool tip; enabled again, it shows its own tip.
        function test_disabled_button_says_why() {
            const button = makeButton({isDetails: true, width: 120, height: 36, buttonText: "Delete",
                                          toolTipText: "Delete the case", enabled: false,
                                          disabledToolTipText: "A closed case cannot be deleted.",
                                          visualImageSource: root.solidIcon})
            const toolTip = findChild(button, "rrToolTip")
            mouseMove(button, 60, 18)
            tryVerify(() => toolTip.opened, 3000)
            compare(toolTip.text, "A closed case cannot be deleted.")
            mouseClick(button, 60, 18)
            compare(clickedSpy.count, 0)
            mouseMove(root, 390, 290)
            tryVerify(() => !toolTip.visible)
            // Back over it, the reason shows again.
            mouseMove(button, 50, 18)
            tryVerify(() => toolTip.opened, 3000)
            mouseMove(root, 390, 290)
            tryVerify(() => !toolTip.visible)
            button.enabled = true
            mouseMove(button, 60, 18)
            tryVerify(() => toolTip.opened, 3000)
            compare(toolTip.text, "Delete the case")
        }

        function test_tool_tip_needs_a_text() {
            const button = makeButton({isDetails: true, width: 120, height: 36, buttonText: "Open",
                                          visualImageSource: root.solidIcon})
            mouseMove(button, 60, 18)
            wait(700)
            verify(!findChild(button, "rrToolTip").visible)
        }

        function test_tool_tip_opens_below() {
            const button = makeButton({isDetails: true, width: 120, height: 36, buttonText: "Open",
                                          toolTipText: "Open", visualImageSource: root.solidIcon})
            mouseMove(button, 60, 18)
            const toolTip = findChild(button, "rrToolTip")
            tryVerify(() => toolTip.opened, 3000)
            compare(toolTip.y, 36 + 6)
        }

        function test_missing_icon_leaves_the_button_working() {
            const button = makeButton({isDetails: true, width: 120, height: 36, buttonText: "Open"})
            compare(findChild(button, "detailImage").source.toString(), ".svg")
            mouseClick(button, 60, 18)
            compare(clickedSpy.count, 1)
        }
    }
}
