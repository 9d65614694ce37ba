import QtQuick
import QtTest
import "qrc:/" as BrowserUi

// The panel theme in both palettes and the fixed style values.
Item {
    id: root
    width: 200
    height: 100

    // Two panels that follow the controller's flag, as the windows bind them.
    BrowserUi.ForensicPanelTheme {
        id: boundTheme
        screenshotMode: kalvent.isScreenshot
    }
    BrowserUi.ForensicPanelTheme {
        id: otherBoundTheme
        screenshotMode: kalvent.isScreenshot
    }

    Component {
        id: themeComponent
        BrowserUi.ForensicPanelTheme {}
    }

    TestCase {
        name: "ForensicPanelTheme"

        function cleanup() {
            kalvent.isScreenshot = false
        }

        // Every colour with its normal and its screenshot value, as declared.
        readonly property var colours: [
            ["panelBackground", "#0A182B", "#FFFFFF"], ["gradientStart", "#162B47", "#FFFFFF"],
            ["gradientEnd", "#06111F", "#FFFFFF"], ["surface", "#071426", "#FFFFFF"],
            ["buttonSurface", "#0A1628", "#FFFFFF"], ["snapshotButtonSurface", "#0C1C31", "#FFFFFF"],
            ["card", "#10233D", "#FFFFFF"], ["controlSurface", "#10233C", "#FFFFFF"],
            ["raisedSurface", "#142A4B", "#F1F1F1"], ["headerSurface", "#1A3151", "#ECECEC"],
            ["selectedSurface", "#1A355A", "#E0E0E0"], ["fieldBackground", "#D80A1628", "#FFFFFF"],
            ["translucentSurface", "#A60A1628", "#FFFFFF"], ["alternateRow", "#09192C", "#F7F7F7"],
            ["hoverSurface", "#284A79", "#E7E7E7"], ["rowHoverSurface", "#163152", "#E7E7E7"],
            ["timelineRowHoverSurface", "#162F50", "#E7E7E7"], ["pressedSurface", "#1B2D48", "#D8D8D8"],
            ["primaryPressedSurface", "#D9AD0F", "#D8D8D8"], ["primaryHoverSurface", "#FFE066", "#E7E7E7"],
            ["primaryText", "#EAF2FF", "#000000"], ["accentText", "#06111F", "#000000"],
            ["secondaryText", "#D8E5F7", "#111111"], ["tertiaryText", "#B7C8DE", "#222222"],
            ["snapshotButtonText", "#AFC1D9", "#222222"], ["valueText", "#B8C8DE", "#222222"],
            ["mutedText", "#9FB5D2", "#333333"], ["mutedTextAlt", "#9CB9DE", "#333333"],
            ["faintText", "#8AA0BF", "#444444"], ["subtleText", "#7187A5", "#555555"],
            ["blueMutedText", "#7893B8", "#555555"], ["disabledText", "#6F819D", "#707070"],
            ["accent", "#F9C712", "#000000"], ["border", "#42699A", "#000000"],
            ["softBorder", "#315783", "#000000"], ["fieldBorder", "#355D93", "#000000"],
            ["snapshotButtonBorder", "#355476", "#000000"], ["divider", "#203957", "#777777"],
            ["selection", "#4A90E2", "#D8D8D8"], ["selectedText", "#EAF2FF", "#000000"],
            ["scrollThumb", "#4F6F9A", "#666666"], ["scrollThumbHover", "#7FA2D0", "#444444"],
            ["successBackground", "#183B39", "#FFFFFF"], ["successBorder", "#4DBD8B", "#000000"],
            ["successText", "#A9E3CB", "#000000"], ["errorBackground", "#3A1825", "#FFFFFF"],
            ["errorBorder", "#8D3E52", "#000000"], ["errorText", "#F06A73", "#000000"],
            ["certificateErrorText", "#FF9B96", "#000000"], ["errorTextSoft", "#FFB4AB", "#000000"],
            ["errorTextBright", "#FFC2C8", "#000000"], ["modalOverlay", "#B306111F", "transparent"],
            ["strongModalOverlay", "#9906111F", "transparent"]
        ]

        // The colour properties the object really has, whatever the table says.
        function colourNames(theme) {
            const names = []
            for (const key in theme) {
                const value = theme[key]
                if (value !== null && typeof value === "object" && value.hslHue !== undefined)
                    names.push(key)
            }
            return names.sort()
        }

        function test_every_colour_in_both_palettes() {
            const theme = createTemporaryObject(themeComponent, root)
            compare(colourNames(theme), colours.map(row => row[0]).sort())
            compare(colours.length, 53)
            for (const [name, normal, screenshot] of colours) {
                verify(Qt.colorEqual(theme[name], normal), name + " normal: " + theme[name])
                theme.screenshotMode = true
                verify(Qt.colorEqual(theme[name], screenshot), name + " screenshot: " + theme[name])
                theme.screenshotMode = false
            }
        }

        // What a capture must never show: a colour, or a dimmed window behind a
        // dialog. Read from the object, so a colour added later is checked too.
        function test_screenshot_mode_is_black_white_and_grey() {
            const theme = createTemporaryObject(themeComponent, root, {screenshotMode: true})
            for (const name of colourNames(theme)) {
                const c = theme[name]
                const grey = c.r === c.g && c.g === c.b && c.a === 1
                verify(grey || c.a === 0, name + " is " + c)
            }
            verify(Qt.colorEqual(theme.accent, "#000000"))
            compare(theme.modalOverlay.a, 0)
            compare(theme.strongModalOverlay.a, 0)
            compare(theme.fieldBackground.a, 1)
            compare(theme.translucentSurface.a, 1)
        }

        function test_normal_display_translucency() {
            const theme = createTemporaryObject(themeComponent, root)
            compare(Math.round(theme.fieldBackground.a * 255), 216)
            compare(Math.round(theme.translucentSurface.a * 255), 166)
            compare(Math.round(theme.modalOverlay.a * 255), 179)
            compare(Math.round(theme.strongModalOverlay.a * 255), 153)
            verify(theme.strongModalOverlay.a < theme.modalOverlay.a)
        }

        function test_panels_follow_the_controller_together() {
            verify(Qt.colorEqual(boundTheme.panelBackground, "#0A182B"))
            kalvent.isScreenshot = true
            verify(Qt.colorEqual(boundTheme.panelBackground, "#FFFFFF"))
            verify(Qt.colorEqual(otherBoundTheme.accent, "#000000"))
            kalvent.isScreenshot = false
            verify(Qt.colorEqual(boundTheme.panelBackground, "#0A182B"))
            verify(Qt.colorEqual(otherBoundTheme.accent, "#F9C712"))
        }
    }

    TestCase {
        name: "Style"

        function test_values() {
            const expected = {
                redTextColor: "#F9C712", whiteTextColor: "#f0eded", childBackgroundColor: "#071426",
                darkGreyTextColor: "#8AA0BF", lightGreyTextColor: "#B8C8DE", greenButtonColor: "#45c045",
                greyButtonColor: "#142A4B", tabBackgroundColor: "#10213A", blackTextColor: "black",
                darkGreyBackgroundColor: "#999999", tableCellBorder: "#253B5A", slectedTableCellText: "#F9C712",
                tableHeaderBackground: "#142A4B"
            }
            for (const name in expected)
                verify(Qt.colorEqual(BrowserUi.Style[name], expected[name]), name + ": " + BrowserUi.Style[name])
            compare(BrowserUi.Style.controlPanelTextSize, 9)
        }
    }
}
