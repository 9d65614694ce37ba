import QtQuick
import QtQuick.Controls

// A control of the rule manager: its colours are those of the RuleManagerView
// ("view") it is created in.
SpinBox {
    id: spin
    implicitWidth: 116
    implicitHeight: 34
    leftPadding: 0
    rightPadding: 0
    font.pixelSize: 12
    contentItem: TextInput {
        leftPadding: 10
        rightPadding: 30
        text: spin.displayText
        font: spin.font
        color: spin.enabled ? view.textMain : view.textDisabled
        selectionColor: view.accent
        selectedTextColor: view.windowBg
        horizontalAlignment: Qt.AlignLeft
        verticalAlignment: Qt.AlignVCenter
        readOnly: !spin.editable
        validator: spin.validator
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        onEditingFinished: {
            var number = Number.fromLocaleString(spin.locale, text)
            if (!isNaN(number) && number !== spin.value) {
                spin.value = number
                spin.valueModified()
            }
        }
    }
    up.indicator: Rectangle {
        x: spin.width - width
        width: 24
        height: spin.height / 2
        color: spin.up.pressed ? view.controlPressed : "transparent"
        Text { anchors.centerIn: parent; text: "+"; font.pixelSize: 11; color: spin.enabled ? view.accent : view.textDisabled }
    }
    down.indicator: Rectangle {
        x: spin.width - width
        y: spin.height / 2
        width: 24
        height: spin.height / 2
        color: spin.down.pressed ? view.controlPressed : "transparent"
        Text { anchors.centerIn: parent; text: "-"; font.pixelSize: 11; color: spin.enabled ? view.accent : view.textDisabled }
    }
    background: Rectangle {
        radius: 4
        color: spin.enabled ? view.controlBg : view.disabledControlBg
        border.color: spin.activeFocus ? view.accent : view.borderMuted
    }
}
