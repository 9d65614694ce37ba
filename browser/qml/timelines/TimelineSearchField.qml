import QtQuick
import QtQuick.Controls.Basic

// The search field of a live timeline panel, with its clear button at the right
// while it holds text.
TextField {
    id: field

    required property ForensicPanelTheme theme
    property string clearAccessibleName: ""
    readonly property alias clearButton: clearSearchButton

    leftPadding: 13
    rightPadding: clearSearchButton.visible ? 38 : 13
    topPadding: 0
    bottomPadding: 0
    color: theme.primaryText
    placeholderTextColor: theme.disabledText
    selectionColor: theme.selection
    selectedTextColor: theme.selectedText
    selectByMouse: true
    verticalAlignment: TextInput.AlignVCenter
    font.pixelSize: 12

    background: Rectangle {
        radius: 8
        color: field.theme.fieldBackground
        border.width: 1
        border.color: field.activeFocus ? field.theme.accent : field.theme.fieldBorder
    }

    ToolButton {
        id: clearSearchButton
        objectName: "clearSearchButton"
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 26
        height: 26
        visible: field.text.length > 0
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        Accessible.name: field.clearAccessibleName
        Accessible.role: Accessible.Button
        onClicked: field.clear()
        background: null
        contentItem: Text {
            text: "\u00D7"
            font.pixelSize: 18
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: clearSearchButton.hovered ? field.theme.accent : field.theme.faintText
        }
    }
}
