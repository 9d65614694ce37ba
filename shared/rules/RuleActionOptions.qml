import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "RuleEditorLogic.js" as Logic

// The options of the selected action, each edited by the control its type
// asks for.
Rectangle {
    id: optionBox
    required property Item view
    readonly property string actionType: view.selectedActionType()
    readonly property var definitions: view.actionOptionDefinitions(actionType)
    readonly property bool hasAction: view.selectedActionIndex >= 0 && view.selectedActionIndex < view.actions.length
    Layout.preferredHeight: !hasAction ? 46 : Math.max(54, definitions.length * 44 + 10)
    color: view.panelSoft
    border.color: view.borderMuted
    radius: 5
    Label {
        anchors.centerIn: parent
        visible: !optionBox.hasAction || optionBox.definitions.length === 0
        text: !optionBox.hasAction ? qsTr("No action selected") : qsTr("No options for this action")
        font.pixelSize: 12
        color: view.textMuted
    }
    Column {
        anchors.fill: parent
        anchors.margins: 6
        spacing: 6
        visible: optionBox.hasAction
        Repeater {
            model: optionBox.hasAction ? optionBox.definitions : []
            delegate: RowLayout {
                id: optionRow
                required property var modelData
                objectName: "option_" + modelData.key
                width: parent ? parent.width : 0
                height: 38
                spacing: 8
                readonly property var shownValue: view.actionOptionDisplayValue(modelData)
                Label {
                    Layout.preferredWidth: 116
                    text: optionRow.modelData.label
                    horizontalAlignment: Text.AlignRight
                    font.pixelSize: 12
                    color: view.textMuted
                    elide: Text.ElideRight
                }
                AppTextField {
                    objectName: "optionText"
                    visible: optionRow.modelData.type === "string"
                    Layout.fillWidth: true
                    text: visible ? String(optionRow.shownValue) : ""
                    placeholderText: optionRow.modelData.placeholder || ""
                    onTextEdited: view.updateSelectedActionOption(optionRow.modelData, text)
                }
                AppSpinBox {
                    objectName: "optionNumber"
                    visible: optionRow.modelData.type === "number"
                    editable: true
                    from: optionRow.modelData.minimum !== undefined ? optionRow.modelData.minimum : 0
                    to: optionRow.modelData.maximum !== undefined ? optionRow.modelData.maximum : 2147483647
                    value: visible ? Number(optionRow.shownValue) : 0
                    onValueModified: view.updateSelectedActionOption(optionRow.modelData, value)
                }
                AppComboBox {
                    objectName: "optionChoice"
                    visible: optionRow.modelData.type === "enum" || optionRow.modelData.type === "boolean"
                    Layout.fillWidth: true
                    model: optionRow.modelData.type === "boolean" ? Logic.booleanValueModel : (optionRow.modelData.values || [])
                    currentIndex: view.comboIndex(model, String(optionRow.shownValue))
                    onActivated: view.updateSelectedActionOption(optionRow.modelData, currentText)
                }
            }
        }
    }
}
