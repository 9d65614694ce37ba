import QtQuick

// The colours of the security dialogs and of their primary and secondary
// buttons: the design object's roles when one is set, else the built-in ones.
QtObject {
    property var design: null
    property bool darkTheme: true
    readonly property bool themed: design !== null && design !== undefined

    readonly property color overlayColor: themed ? design.overlayModal : "#4D000000"
    readonly property color backgroundColor: themed ? design.popupBackground : "#071426"
    readonly property color borderColor: themed ? design.controlBorder : "#42699A"
    readonly property color titleTextColor: themed ? design.popupText : "#EAF2FF"
    readonly property color labelTextColor: themed ? design.popupText : "#9CB0CC"
    readonly property color mutedTextColor: themed ? design.contextDisabledText : "#8FA8C8"
    readonly property color inputBackgroundColor: themed ? design.inputBackground : "#071426"
    readonly property color inputTextColor: themed ? design.inputText : "#DCEBFF"
    readonly property color inputBorderColor: themed ? design.controlBorder : "#315783"
    readonly property color activeBorderColor: themed ? design.activeBorder : "#F9C712"
    readonly property color radioAccentColor: themed ? design.radioOn : "#F9C712"
    readonly property color disabledTextColor: themed ? design.inputDisabledText : "#63748E"
    readonly property color disabledBackgroundColor: themed ? design.inputDisabledBackground : "#283242"
    readonly property color errorColor: themed ? design.statusError : "#C9828C"
    readonly property color warningColor: themed ? (darkTheme ? design.active : design.normal) : "#E8B85A"
    readonly property color scrollTrackColor: themed ? design.scrollTrack : "#071426"
    readonly property color scrollTrackBorderColor: themed ? design.scrollTrackBorder : "#315783"
    readonly property color scrollThumbColor: themed ? design.scrollThumb : "#4F6F9A"
    readonly property color scrollThumbHoverColor: themed ? design.scrollThumbHover : "#7FA2D0"
    readonly property color selectionColor: themed ? design.selectionBackground : "#5477A5"
    readonly property color selectedTextColor: themed ? design.selectionText : "#FFFFFF"

    function radioBorderColor(checked, focused, hovered) {
        return checked || focused || hovered ? radioAccentColor : inputBorderColor
    }

    function secondaryButtonFill(enabled, down, hovered) {
        if (themed)
            return enabled ? design.popupButtonBackground : disabledBackgroundColor
        if (!enabled)
            return "#142033"
        if (down)
            return "#1B2D48"
        if (hovered)
            return "#284A79"
        return "#14243A"
    }

    function secondaryButtonText(enabled) {
        if (themed)
            return enabled ? design.tileButtonText : disabledTextColor
        return enabled ? "#D8E5F7" : "#63748E"
    }

    function secondaryButtonBorder(enabled, focused, hovered) {
        if (themed)
            return !enabled ? disabledTextColor : (focused || hovered) ? design.hover : design.popupButtonBorder
        if (focused)
            return "#F9C712"
        return enabled ? "#355D93" : "#2B3D55"
    }

    function primaryButtonFill(enabled, down, hovered) {
        if (themed)
            return !enabled ? disabledBackgroundColor : darkTheme ? design.active : design.normal
        if (!enabled)
            return "#283242"
        if (down)
            return "#D9AD0F"
        if (hovered)
            return "#FFD84D"
        return "#F9C712"
    }

    function primaryButtonText(enabled) {
        if (themed)
            return enabled ? design.normalInverse : disabledTextColor
        return enabled ? "#071426" : "#6E7B8D"
    }

    function primaryButtonBorder(enabled, focused, hovered) {
        if (themed)
            return !enabled ? disabledTextColor : (focused || hovered) ? design.hover : design.popupButtonBorder
        if (focused)
            return "#FFFFFF"
        return enabled ? "#FFE066" : "#46546A"
    }
}
