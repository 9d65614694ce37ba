import QtQuick
import QtQuick.Controls

// A control of the rule manager: its colours are those of the RuleManagerView
// ("view") it is created in.
Flickable {
    id: jsonFlick
    property alias text: jsonText.text
    property alias readOnly: jsonText.readOnly
    property alias textFormat: jsonText.textFormat
    property alias textDocument: jsonText.textDocument
    property alias selectedText: jsonText.selectedText
    property alias cursorPosition: jsonText.cursorPosition
    readonly property bool needsVerticalScroll: contentHeight > height + 1
    readonly property bool needsHorizontalScroll: contentWidth > width + 1
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: jsonText.implicitWidth
    contentHeight: jsonText.implicitHeight
    ScrollBar.vertical: AppScrollBar { policy: jsonFlick.needsVerticalScroll ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }
    ScrollBar.horizontal: AppScrollBar { policy: jsonFlick.needsHorizontalScroll ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }
    TextArea.flickable: TextArea {
        id: jsonText
        wrapMode: TextEdit.NoWrap
        selectByMouse: true
        persistentSelection: true
        color: view.textMain
        font.family: view.monospaceFamily
        font.pixelSize: 12
        leftPadding: 8
        topPadding: 8
        rightPadding: jsonFlick.needsVerticalScroll ? 18 : 8
        bottomPadding: jsonFlick.needsHorizontalScroll ? 18 : 8
        background: Rectangle {
            color: view.panelSoft
            border.color: view.borderMuted
            radius: 4
        }
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onPressed: function (mouse) {
                jsonText.forceActiveFocus()
                jsonText.cursorPosition = jsonText.positionAt(mouse.x, mouse.y)
                jsonMenu.popup()
            }
        }
        Menu {
            id: jsonMenu
            width: 176
            padding: 6
            background: Rectangle {
                color: view.panelBg
                radius: 8
                border.color: view.borderStrong
            }
            ContextMenuItem { text: qsTr("Undo"); enabled: !jsonText.readOnly && jsonText.canUndo; onTriggered: jsonText.undo() }
            ContextMenuItem { text: qsTr("Redo"); enabled: !jsonText.readOnly && jsonText.canRedo; onTriggered: jsonText.redo() }
            ContextMenuSeparator {}
            ContextMenuItem { text: qsTr("Cut"); enabled: !jsonText.readOnly && jsonText.selectedText.length > 0; onTriggered: jsonText.cut() }
            ContextMenuItem { text: qsTr("Copy"); enabled: jsonText.selectedText.length > 0; onTriggered: jsonText.copy() }
            ContextMenuItem { text: qsTr("Paste"); enabled: !jsonText.readOnly && jsonText.canPaste; onTriggered: jsonText.paste() }
            ContextMenuItem { text: qsTr("Delete"); enabled: !jsonText.readOnly && jsonText.selectedText.length > 0; onTriggered: jsonText.remove(jsonText.selectionStart, jsonText.selectionEnd) }
            ContextMenuSeparator {}
            ContextMenuItem { text: qsTr("Select All"); enabled: jsonText.length > 0; onTriggered: jsonText.selectAll() }
        }
    }
}
