import QtQuick
import QtQuick.Controls as Controls
import "." as KalventUi

Controls.TextArea {
    id: control

    // What Copy of a read-only text's menu does (ReadOnlyCopyMenu's copy),
    // and what its Copy key and the system's selection take (its copied).
    property alias readOnlyCopy: readOnlyMenu.copy
    property alias readOnlyCopied: readOnlyMenu.copied

    selectByMouse: true
    font.pointSize: Style.defaultTextPointSize
    wrapMode: TextEdit.Wrap
    leftPadding: 12
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8
    color: enabled ? "#EAF2FF" : "#7B8EA8"
    placeholderTextColor: enabled ? "#7FA2D0" : "#52647D"
    selectedTextColor: "#FFFFFF"
    selectionColor: "#4A90E2"
    // Blinks while the field is in use, then stands still (RestingCursor).
    cursorDelegate: KalventUi.RestingCursor {}

    background: Rectangle {
        radius: 8
        color: control.enabled ? "#071426" : "#0B1728"
        border.width: 1
        border.color: !control.enabled ? "#253B5A"
                                       : control.activeFocus ? "#F9C712" : control.hovered ? "#7FA2D0" : "#355D93"
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        enabled: control.enabled && !control.readOnly
        onTapped: eventPoint => {
                      control.forceActiveFocus()
                      editMenu.popup(control, eventPoint.position.x, eventPoint.position.y)
                  }
    }

    KalventUi.ReadOnlyCopyMenu {
        id: readOnlyMenu
        target: control
    }

    KalventUi.Menu {
        id: editMenu
        objectName: "editableTextMenu"
        // The menu opens inside the window and takes the focus meanwhile; the
        // field that the tap focused gets it back.
        onClosed: control.forceActiveFocus()

        KalventUi.MenuItem {
            text: qsTr("Cut")
            enabled: !control.readOnly && control.selectedText.length > 0
            onTriggered: control.cut()
        }
        KalventUi.MenuItem {
            text: qsTr("Copy")
            enabled: control.selectedText.length > 0
            onTriggered: control.copy()
        }
        KalventUi.MenuItem {
            text: qsTr("Paste")
            enabled: !control.readOnly
            onTriggered: control.paste()
        }
        KalventUi.MenuItem {
            text: qsTr("Select All")
            enabled: control.text.length > 0
            onTriggered: control.selectAll()
        }
    }
}
