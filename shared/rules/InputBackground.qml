import QtQuick
import QtQuick.Controls

// A control of the rule manager: its colours are those of the RuleManagerView
// ("view") it is created in.
Rectangle {
    implicitHeight: 34
    color: view.panelSoft
    border.color: view.borderMuted
    radius: 4
}
