import QtQuick
import QtQuick.Controls

// A control of the rule manager: its colours are those of the RuleManagerView
// ("view") it is created in.
CheckBox {
    id: box
    implicitWidth: 24
    implicitHeight: 24
    padding: 1
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    indicator: Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: 3
        color: box.enabled ? view.checkboxBackground : view.disabledControlBg
        border.width: 2
        border.color: box.checked || box.hovered || box.activeFocus
                      ? view.checkboxOn : view.checkboxOff
        Rectangle {
            anchors.centerIn: parent
            width: 14
            height: 14
            radius: 2
            color: view.checkboxOn
            visible: box.checked
        }
    }
    contentItem: Item {}
}
