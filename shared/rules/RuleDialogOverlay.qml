import QtQuick
import QtQuick.Controls

// A control of the rule manager: its colours are those of the RuleManagerView
// ("view") it is created in.
Rectangle {
    color: view.modalOverlayColor
    radius: 8
}
