import QtQuick
import QtQuick.Controls

// A control of the rule manager: its colours are those of the RuleManagerView
// ("view") it is created in.
AppButton {
    textColour: enabled ? view.danger : view.textDisabled
}
