import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A control of the rule manager: its colours are those of the RuleManagerView
// ("view") it is created in.
Label {
    font.pixelSize: 12
    color: view.textMuted
    horizontalAlignment: Text.AlignRight
    verticalAlignment: Text.AlignVCenter
    Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
}
