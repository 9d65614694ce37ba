import QtQuick
import QtQuick.Controls

// A control of the rule manager: its colours are those of the RuleManagerView
// ("view") it is created in.
Item {
    id: split
    signal saveClicked()
    signal saveAsClicked()
    implicitWidth: 52
    implicitHeight: 28
    readonly property int menuWidth: 22

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: view.accent
        border.color: view.accentHover
    }
    Rectangle {
        x: 0; width: split.width - split.menuWidth; height: split.height
        radius: 4
        color: saveArea.pressed ? view.controlPressed : (saveArea.containsMouse ? view.accentHover : "transparent")
    }
    Rectangle {
        x: split.width - split.menuWidth; width: split.menuWidth; height: split.height
        radius: 4
        color: menuArea.pressed ? view.controlPressed : (menuArea.containsMouse ? view.accentHover : "transparent")
    }
    Rectangle {
        x: split.width - split.menuWidth; y: 0; width: 1; height: split.height
        color: view.accentText
        opacity: 0.35
    }
    TintedIcon {
        x: Math.round((split.width - split.menuWidth - 17) / 2)
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/img/rule-save.svg"
        size: 17
        tint: view.accentText
    }
    TintedIcon {
        x: split.width - 6 - 10
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/img/rule-save-menu.svg"
        size: 10
        tint: view.accentText
    }
    MouseArea {
        id: saveArea
        objectName: "savePart"
        x: 0; width: split.width - split.menuWidth; height: split.height
        hoverEnabled: true
        onClicked: split.saveClicked()
        ToolTip.visible: containsMouse
        ToolTip.delay: 450
        ToolTip.text: qsTr("Save rules file")
    }
    MouseArea {
        id: menuArea
        objectName: "saveMenuPart"
        x: split.width - split.menuWidth; width: split.menuWidth; height: split.height
        hoverEnabled: true
        onClicked: saveMenu.open()
        ToolTip.visible: containsMouse && !saveMenu.visible
        ToolTip.delay: 450
        ToolTip.text: qsTr("Save As")
    }
    Menu {
        id: saveMenu
        objectName: "saveMenu"
        x: split.width - width
        y: split.height + 4
        width: 96
        padding: 4
        background: Rectangle {
            color: view.panelBg
            border.color: view.borderStrong
            radius: 4
        }
        MenuItem {
            id: saveAsItem
            objectName: "saveAsItem"
            text: qsTr("Save As")
            implicitHeight: 30
            contentItem: Text {
                text: saveAsItem.text
                font.pixelSize: 12
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: saveAsItem.highlighted ? view.accent : view.textMain
            }
            background: Rectangle {
                color: "transparent"
                radius: 3
                border.width: saveAsItem.highlighted ? 1 : 0
                border.color: view.accent
            }
            onTriggered: split.saveAsClicked()
        }
    }
}
