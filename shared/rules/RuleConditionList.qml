import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "RuleEditorLogic.js" as Logic

// The condition rows of the selected rule: field, operator and value of each,
// edited in place through the view.
Rectangle {
    required property Item view
    Layout.preferredHeight: view.conditionRows.length === 0 ? 46 : Math.max(54, view.conditionRows.length * 44 + 10)
    color: view.panelSoft
    border.color: view.borderMuted
    radius: 5
    Label {
        objectName: "conditionsPlaceholder"
        anchors.centerIn: parent
        visible: view.conditionRows.length === 0
        text: view.advancedConditions ? qsTr("Advanced conditions") : qsTr("No conditions")
        font.pixelSize: 12
        color: view.textMuted
    }
    Column {
        anchors.fill: parent
        anchors.margins: 6
        spacing: 6
        Repeater {
            // By count, so that an edit of a row keeps its
            // fields (and the focus) in place.
            model: view.conditionRows.length
            delegate: RowLayout {
                id: conditionRow
                required property int index
                readonly property var modelData: view.conditionRows[index] || {field: "", operator: "", value: ""}
                objectName: "conditionRow" + index
                width: parent ? parent.width : 0
                height: 38
                spacing: 6
                readonly property string fieldType: Logic.conditionFieldType(modelData.field)
                readonly property bool takesValue: Logic.conditionValueRequired(modelData.operator)
                AppComboBox {
                    objectName: "conditionField"
                    Layout.preferredWidth: 150
                    model: Logic.conditionFieldOptions(view.currentScope, conditionRow.modelData.field)
                    currentIndex: view.comboIndexOrNone(model, conditionRow.modelData.field)
                    onActivated: view.updateCondition(conditionRow.index, "field", currentText)
                }
                AppComboBox {
                    objectName: "conditionOperator"
                    Layout.preferredWidth: 138
                    translateOperators: true
                    model: Logic.conditionOperatorsForField(conditionRow.modelData.field)
                    currentIndex: view.comboIndexOrNone(model, conditionRow.modelData.operator)
                    onActivated: view.updateCondition(conditionRow.index, "operator", currentText)
                }
                AppTextField {
                    objectName: "conditionValue"
                    Layout.fillWidth: true
                    visible: conditionRow.takesValue && conditionRow.fieldType !== "boolean" && conditionRow.fieldType !== "enum"
                    text: conditionRow.modelData.value
                    placeholderText: Logic.conditionListValueRequired(conditionRow.modelData.operator) ? qsTr("comma-separated values")
                                   : conditionRow.modelData.operator === "Regex" ? qsTr("regex pattern")
                                   : conditionRow.fieldType === "number" ? qsTr("number") : qsTr("value")
                    onTextEdited: view.updateCondition(conditionRow.index, "value", text)
                }
                AppComboBox {
                    objectName: "conditionValueChoice"
                    Layout.fillWidth: true
                    visible: conditionRow.takesValue && conditionRow.fieldType === "enum"
                    model: Logic.conditionFieldValues(conditionRow.modelData.field)
                    currentIndex: view.comboIndexOrNone(model, conditionRow.modelData.value)
                    onActivated: view.updateCondition(conditionRow.index, "value", currentText)
                }
                Label {
                    Layout.fillWidth: true
                    visible: !conditionRow.takesValue
                    text: qsTr("no value")
                    font.pixelSize: 12
                    color: view.textMuted
                }
                DangerButton {
                    objectName: "removeConditionButton"
                    text: "X"
                    implicitWidth: 42
                    Layout.preferredWidth: 42
                    onClicked: view.removeCondition(conditionRow.index)
                }
            }
        }
    }
}
