import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The actions of the selected rule in their order; a click selects one.
Rectangle {
    required property Item view
    Layout.preferredHeight: Math.max(92, view.actions.length * 42 + 10)
    color: view.panelSoft
    border.color: view.borderMuted
    radius: 5
    Column {
        anchors.fill: parent
        anchors.margins: 6
        spacing: 5
        Repeater {
            model: view.actions.length
            delegate: Rectangle {
                id: actionRow
                required property int index
                readonly property var modelData: view.actions[index] || {}
                objectName: "actionRow" + index
                width: parent ? parent.width : 0
                height: 36
                radius: 4
                color: index === view.selectedActionIndex ? view.controlHover : view.panelBg
                border.color: index === view.selectedActionIndex ? view.accent : view.borderMuted
                Text {
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    verticalAlignment: Text.AlignVCenter
                    text: (actionRow.index + 1) + ". " + (actionRow.modelData.type ? actionRow.modelData.type : qsTr("Action"))
                    font.pixelSize: 13
                    color: view.textMain
                    elide: Text.ElideRight
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: view.selectAction(actionRow.index)
                }
            }
        }
    }
}
