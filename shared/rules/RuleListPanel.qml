import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The list of the rules of the open file with the buttons that add,
// duplicate and remove rules.
Rectangle {
    required property Item view

    color: view.panelBg
    border.color: view.borderStrong
    radius: 6

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 8

        Label {
            text: qsTr("Rules")
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: view.textMain
        }
        ListView {
            id: ruleList
            objectName: "ruleList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 6
            model: view.rules
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: AppScrollBar { id: ruleListBar }
            delegate: Rectangle {
                id: card
                required property var modelData
                required property int index
                objectName: "ruleCard" + index
                width: Math.max(1, ruleList.width - ruleListBar.width - 2)
                height: 58
                radius: 5
                color: index === view.selectedIndex ? view.controlHover : view.panelSoft
                border.color: index === view.selectedIndex ? view.accent : view.borderMuted
                Column {
                    anchors.fill: parent
                    anchors.margins: 8
                    spacing: 4
                    Text {
                        width: parent.width
                        text: card.modelData.id ? String(card.modelData.id) : qsTr("rule")
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: view.textMain
                        elide: Text.ElideRight
                    }
                    Text {
                        width: parent.width
                        text: String(card.modelData.scope || "") + " / " + String(card.modelData.direction || "")
                        font.pixelSize: 12
                        color: view.textMuted
                        elide: Text.ElideRight
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: view.selectRule(card.index)
                }
            }
        }
        RowLayout {
            spacing: 6
            AppButton {
                objectName: "addRuleButton"
                text: qsTr("Add")
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                onClicked: view.addRule()
            }
            AppButton {
                objectName: "duplicateRuleButton"
                text: qsTr("Duplicate")
                enabled: view.ruleSelected
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                onClicked: view.duplicateRule()
            }
            DangerButton {
                objectName: "removeRuleButton"
                text: qsTr("Remove")
                enabled: view.ruleSelected
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                onClicked: view.requestRuleRemoval()
            }
        }
    }
}
