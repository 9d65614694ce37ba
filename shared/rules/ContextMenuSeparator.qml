import QtQuick
import QtQuick.Controls

// A control of the rule manager: its colours are those of the RuleManagerView
// ("view") it is created in.
MenuSeparator {
    topPadding: 6
    bottomPadding: 6
    contentItem: Rectangle { implicitHeight: 1; color: view.borderMuted }
    background: Item {}
}
