import QtQuick
import QtQuick.Controls as Controls
import QtTest
import "qrc:/" as KalventUi
import "../../support/probe.js" as Probe

Rectangle {
    id: root
    width: 400
    height: 300
    color: "#000000"

    Component {
        id: radioComponent
        KalventUi.RadioButton {}
    }
    Component {
        id: zoltRadioComponent
        KalventUi.ZOLTRadioButton {}
    }
    Component {
        id: zoltCheckComponent
        KalventUi.ZOLTCheckBox {}
    }
    Component {
        id: checkComponent
        KalventUi.CheckBox {}
    }
    Component {
        id: mirroredCheckComponent
        KalventUi.CheckBox {
            LayoutMirroring.enabled: true
        }
    }
    Component {
        id: plainText
        Text {
            font.pixelSize: 12
        }
    }
    Component {
        id: controlsRadioComponent
        Controls.RadioButton {}
    }

    Component {
        id: groupComponent
        Row {
            property alias first: first
            property alias second: second
            property alias third: third
            KalventUi.RadioButton {
                id: first
                text: "System"
                checked: true
            }
            KalventUi.RadioButton {
                id: second
                text: "Secure With Fallback"
            }
            KalventUi.RadioButton {
                id: third
                text: "Secure Only"
            }
        }
    }

    TestCase {
        name: "SelectionControls"
        when: windowShown

        function init() {
            mouseMove(root, 390, 290)
        }

        function components() {
            return {radio: radioComponent, check: zoltCheckComponent, formCheck: checkComponent}
        }

        function test_layout_data() {
            const rows = []
            for (const kind of ["radio", "check", "formCheck"]) {
                rows.push({tag: kind + ", empty text", kind: kind, text: ""})
                rows.push({tag: kind + ", with text", kind: kind, text: "Enable Debug Mode"})
            }
            return rows
        }

        // Right to left the form's check box puts its box on the right and
        // the label before it, at the same 26 px.
        function test_form_check_mirrored() {
            const control = createTemporaryObject(mirroredCheckComponent, root, {text: "Enable Debug Mode"})
            const plain = createTemporaryObject(checkComponent, root, {text: "Enable Debug Mode"})
            compare(control.implicitWidth, plain.implicitWidth)
            compare(control.indicator.x, control.width - control.indicator.width)
            compare(control.contentItem.leftPadding, 0)
            compare(control.contentItem.rightPadding, 26)
        }

        // Implicit width is the text width plus 52; the text starts at 26.
        function test_layout(data) {
            const control = createTemporaryObject(components()[data.kind], root, {text: data.text})
            const reference = createTemporaryObject(plainText, root, {text: data.text})
            compare(control.implicitWidth, reference.implicitWidth + 52)
            compare(control.implicitHeight, Math.max(18, control.contentItem.implicitHeight))
            compare(control.contentItem.x, 0)
            compare(control.contentItem.leftPadding, 26)
            compare(control.indicator.x, 0)
            compare(control.indicator.y, 0)
            control.height = 25
            compare(control.indicator.y, 4)
            // The label's font: 12 px on Linux, whatever the control's font says.
            control.font.pixelSize = 30
            compare(control.contentItem.font.pixelSize, 12)
            compare(control.contentItem.elide, Text.ElideNone)
            compare(control.contentItem.wrapMode, Text.NoWrap)
        }

        function test_indicator_stays_left_under_right_to_left() {
            const control = createTemporaryObject(radioComponent, root, {text: "IMAP", width: 200})
            control.LayoutMirroring.enabled = true
            compare(control.indicator.x, 0)
        }

        // The second radio button derives from the Qt Quick Controls one of the
        // style in force, not from this folder's RadioButton.
        function test_zolt_radio_button() {
            const control = createTemporaryObject(zoltRadioComponent, root, {text: "POP3", height: 24})
            const stock = createTemporaryObject(controlsRadioComponent, root, {text: "POP3"})
            compare(control.padding, stock.padding)
            compare(control.indicator.width, 17)
            compare(control.indicator.y, 3.5)
            compare(control.indicator.x, control.leftPadding)
            compare(control.contentItem.leftPadding, 25)
            control.checked = true
            const dot = control.indicator.children[0]
            compare(dot.width, 7)
            compare(dot.x, 5)
            compare(dot.y, 5)
            verify(dot.visible)
        }

        // Fill, border, mark and label per state; probes of a grab at the
        // indicator's fill (1, 9), its border (9, 0) and the middle of the mark.
        function test_looks_data() {
            return [
                {tag: "radio, enabled", kind: "radio", enabled: true, checked: false, hover: false,
                    fill: "#D80A1628", border: "#355D93", mark: null, label: "#EAF2FF"},
                {tag: "radio, enabled, hovered", kind: "radio", enabled: true, checked: false, hover: true,
                    fill: "#D80A1628", border: "#7FA2D0", mark: null, label: "#EAF2FF"},
                {tag: "radio, checked, hovered", kind: "radio", enabled: true, checked: true, hover: true,
                    fill: "#D80A1628", border: "#F9C712", mark: "#F9C712", label: "#EAF2FF"},
                {tag: "radio, disabled", kind: "radio", enabled: false, checked: false, hover: false,
                    fill: "#141F30", border: "#355D93", mark: null, label: "#6F819D"},
                {tag: "radio, disabled, checked", kind: "radio", enabled: false, checked: true, hover: false,
                    fill: "#141F30", border: "#F9C712", mark: "#F9C712", label: "#6F819D"},
                {tag: "check, enabled", kind: "check", enabled: true, checked: false, hover: false,
                    fill: "#D80A1628", border: "#355D93", mark: null, label: "#EAF2FF"},
                {tag: "check, hovered", kind: "check", enabled: true, checked: false, hover: true,
                    fill: "#D80A1628", border: "#7FA2D0", mark: null, label: "#EAF2FF"},
                {tag: "check, checked, hovered", kind: "check", enabled: true, checked: true, hover: true,
                    fill: "#D80A1628", border: "#F9C712", mark: "#F9C712", label: "#EAF2FF"},
                {tag: "check, disabled", kind: "check", enabled: false, checked: false, hover: true,
                    fill: "#0B1728", border: "#253B5A", mark: null, label: "#52647D"},
                {tag: "check, disabled, checked", kind: "check", enabled: false, checked: true, hover: false,
                    fill: "#0B1728", border: "#253B5A", mark: "#6F819D", label: "#52647D"},
                {tag: "form check, disabled, checked", kind: "formCheck", enabled: false, checked: true,
                    hover: false, fill: "#0B1728", border: "#253B5A", mark: "#6F819D", label: "#52647D"},
                {tag: "form check, checked", kind: "formCheck", enabled: true, checked: true, hover: false,
                    fill: "#D80A1628", border: "#F9C712", mark: "#F9C712", label: "#EAF2FF"}
            ]
        }

        function markProbe(kind) {
            // The dot's centre, or the middle stroke of the check mark ((5, 9) of
            // the canvas lies on the path from (2, 6) to (5, 9)).
            return kind === "radio" ? {x: 9, y: 9} : {x: 3 + 4, y: 3 + 7}
        }

        function test_looks(data) {
            const control = createTemporaryObject(components()[data.kind], root,
                                                  {x: 20, y: 20, text: "Label", checked: data.checked,
                                                      enabled: data.enabled})
            if (data.hover)
                mouseMove(control, 9, 9)
            waitForRendering(control)
            const image = grabImage(control)
            // "#D80A1628" is drawn at 85 % over the black background.
            const expectedFill = Probe.blend(data.fill, Qt.color(data.fill).a, "#000000")
            const fill = image.pixel(2, 9)
            verify(Probe.near(fill, expectedFill), "fill " + Probe.describe(fill))
            const border = image.pixel(9, 0)
            // The top of a circle is partly covered: blended with the black.
            verify(Probe.near(border, data.border, data.kind === "radio" ? 16 : 2), "border " + Probe.describe(border))
            const probe = markProbe(data.kind)
            const mark = image.pixel(probe.x, probe.y)
            if (data.mark)
                verify(Probe.near(mark, data.mark, 40), "mark " + Probe.describe(mark))
            else
                verify(Probe.near(mark, expectedFill), "no mark " + Probe.describe(mark))
            verify(Qt.colorEqual(control.contentItem.color, data.label))
        }

        // The mark is repainted on every change of the enabled state and from a
        // cleared canvas on every new check.
        function test_check_mark_follows_the_enabled_state() {
            const control = createTemporaryObject(zoltCheckComponent, root, {x: 20, y: 20, checked: true})
            const probe = markProbe("check")
            // A grab renders the scene as it is; the polls wait for the canvas's repaint.
            const markAt = () => grabImage(control).pixel(probe.x, probe.y)
            tryVerify(() => Probe.near(markAt(), "#F9C712", 40))
            control.enabled = false
            tryVerify(() => Probe.near(markAt(), "#6F819D", 40))
            control.enabled = true
            tryVerify(() => Probe.near(markAt(), "#F9C712", 40))
            control.checked = false
            tryVerify(() => !Probe.near(markAt(), "#F9C712", 40))
            control.enabled = false
            control.checked = true
            tryVerify(() => Probe.near(markAt(), "#6F819D", 40))
        }

        function test_partially_checked_is_not_checked() {
            const control = createTemporaryObject(checkComponent, root, {tristate: true})
            control.checkState = Qt.PartiallyChecked
            verify(!control.checked)
            verify(!control.indicator.children[0].visible)
            verify(Qt.colorEqual(control.indicator.border.color, "#355D93"))
        }

        function test_check_box_toggles_on_click() {
            const control = createTemporaryObject(zoltCheckComponent, root, {x: 20, y: 20, text: "Enable Debug Mode"})
            mouseClick(control, 9, 9)
            verify(control.checked)
            mouseClick(control, 40, 9)
            verify(!control.checked)
        }

        function test_radio_buttons_of_one_parent_are_exclusive() {
            const group = createTemporaryObject(groupComponent, root)
            mouseClick(group.third, 9, group.third.height / 2)
            verify(group.third.checked)
            verify(!group.first.checked)
            mouseClick(group.third, 9, group.third.height / 2)
            verify(group.third.checked)
            verify(!group.first.checked && !group.second.checked)
        }
    }
}
