import QtQuick
import QtQuick.Controls

// A control of the rule manager: its colours are those of the RuleManagerView
// ("view") it is created in.
TextField {
    font.pixelSize: 12
    color: enabled ? view.textMain : view.textDisabled
    placeholderTextColor: view.textMuted
    selectByMouse: true
    selectionColor: view.accent
    selectedTextColor: view.windowBg
    background: InputBackground {}
}
