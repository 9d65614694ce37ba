import QtQuick
import QtQuick.Controls

// A control of the rule manager: its colours are those of the RuleManagerView
// ("view") it is created in.
Label {
    font.pixelSize: 14
    font.weight: Font.DemiBold
    color: view.textMain
}
