import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/" as KalventUi
import "../../support/probe.js" as Probe

Rectangle {
    id: root
    width: 500
    height: 300
    color: "#000000"

    readonly property url solidIcon: Qt.resolvedUrl("../../fixtures/manager-ui/solid.svg")

    // A row of tabs as the settings window builds it.
    Component {
        id: tabRowComponent
        Row {
            property alias first: first
            property alias second: second
            x: 10
            y: 10
            KalventUi.CustomTabButton {
                id: first
                text: "General"
                checked: true
            }
            KalventUi.CustomTabButton {
                id: second
                text: "Network"
            }
        }
    }

    Component {
        id: toolComponent
        KalventUi.WebToolButton {
            x: 50
            y: 50
            source: root.solidIcon
        }
    }

    TestCase {
        name: "CustomTabButton"
        when: windowShown

        function init() {
            mouseMove(root, 490, 290)
        }

        function test_looks_data() {
            return [
                {tag: "idle", checked: false, hover: false, fill: "#19345A", border: "#42699A", label: "#EAF2FF",
                    bold: false},
                {tag: "hovered", checked: false, hover: true, fill: "#284A79", border: "#7FA2D0", label: "#EAF2FF",
                    bold: false},
                {tag: "checked", checked: true, hover: false, fill: "#F9C712", border: "#FFE066", label: "#071426",
                    bold: true},
                {tag: "checked and hovered", checked: true, hover: true, fill: "#F9C712", border: "#FFE066",
                    label: "#071426", bold: true}
            ]
        }

        function test_looks(data) {
            const row = createTemporaryObject(tabRowComponent, root)
            const tab = row.second
            tab.checked = data.checked
            if (data.hover) {
                mouseMove(tab, tab.width / 2, tab.height / 2)
                tryVerify(() => tab.hovered)
            }
            verify(Qt.colorEqual(tab.background.color, data.fill))
            verify(Qt.colorEqual(tab.background.border.color, data.border))
            compare(tab.background.radius, 8)
            verify(Qt.colorEqual(tab.contentItem.color, data.label))
            compare(tab.contentItem.font.bold, data.bold)
            // No colour depends on the enabled state.
            tab.enabled = false
            verify(Qt.colorEqual(tab.background.color,
                                 tab.checked ? "#F9C712" : tab.hovered ? "#284A79" : "#19345A"))
            verify(Qt.colorEqual(tab.contentItem.color, data.label))
        }

        function test_label() {
            const row = createTemporaryObject(tabRowComponent, root)
            const tab = row.first
            tab.font.pointSize = 20
            compare(tab.contentItem.font.pointSize, 8)
            compare(tab.width, tab.implicitWidth)
            tab.width = 30
            tab.text = "Report customisation"
            verify(tab.contentItem.truncated)
        }

        function test_click_checks_and_unchecks_the_sibling() {
            const row = createTemporaryObject(tabRowComponent, root)
            mouseClick(row.second)
            verify(row.second.checked)
            verify(!row.first.checked)
        }
    }

    TestCase {
        name: "WebToolButton"
        when: windowShown

        function init() {
            mouseMove(root, 490, 290)
        }

        function test_looks_data() {
            return [
                {tag: "idle", hover: false, press: false, fill: "#000000", border: "#000000", icon: "#D8E5F7"},
                {tag: "hovered", hover: true, press: false, fill: "#284A79", border: "#F9C712", icon: "#F9C712"},
                {tag: "hovered and pressed", hover: true, press: true, fill: "#284A79", border: "#F9C712",
                    icon: "#F9C712"},
                {tag: "pressed without hover", hover: false, press: true, fill: "#000000", border: "#355D93",
                    icon: "#F9C712"}
            ]
        }

        function test_looks(data) {
            const button = createTemporaryObject(toolComponent, root)
            compare(button.width, 28)
            compare(button.height, 28)
            if (data.hover) {
                mouseMove(button, 14, 14)
                tryVerify(() => button.hovered)
            }
            if (data.press)
                button.down = true
            waitForRendering(button)
            const image = grabImage(button)
            // Background square from (2, 2) to (26, 26); icon 16 x 16 from (6, 6).
            const fill = image.pixel(4, 14)
            const border = image.pixel(14, 2)
            const icon = image.pixel(14, 14)
            verify(Probe.near(fill, data.fill), "fill " + Probe.describe(fill))
            verify(Probe.near(border, data.border), "border " + Probe.describe(border))
            verify(Probe.near(icon, data.icon), "icon " + Probe.describe(icon))
            compare(findChild(button, "backgroundRectangle").radius, 7)
        }

        function test_geometry_data() {
            return [
                {tag: "default", w: 28, h: 28, side: 24},
                {tag: "40 x 20", w: 40, h: 20, side: 16},
                {tag: "4 x 4", w: 4, h: 4, side: 0}
            ]
        }

        function test_geometry(data) {
            const button = createTemporaryObject(toolComponent, root, {width: data.w, height: data.h})
            const square = findChild(button, "backgroundRectangle")
            compare(square.width, data.side)
            compare(square.height, data.side)
            const corner = square.mapToItem(button, 0, 0)
            compare(corner.x, (data.w - data.side) / 2)
            compare(corner.y, (data.h - data.side) / 2)
            const icon = button.contentItem.children[0]
            compare(icon.width, 16)
            compare(icon.height, 16)
            compare(icon.sourceSize.width, 32)
            const centre = icon.mapToItem(button, 8, 8)
            compare(centre.x, data.w / 2)
            compare(centre.y, data.h / 2)
        }

        function test_tool_tip_text_data() {
            return [
                {tag: "neither", own: "", attached: "", shown: ""},
                {tag: "attached only", own: "", attached: "Zoom In", shown: "Zoom In"},
                {tag: "both", own: "Fit", attached: "Zoom In", shown: "Fit"}
            ]
        }

        function test_tool_tip_text(data) {
            const button = createTemporaryObject(toolComponent, root, {toolTipText: data.own})
            button.ToolTip.text = data.attached
            const toolTip = findChild(button, "rrToolTip")
            compare(toolTip.text, data.shown)
            mouseMove(button, 14, 14)
            if (data.shown.length > 0) {
                tryVerify(() => toolTip.opened, 3000)
                compare(toolTip.y, button.height + 6)
            } else {
                wait(700)
                verify(!toolTip.visible)
            }
            // The attached tool tip itself never shows.
            verify(!button.ToolTip.visible)
        }
    }
}
